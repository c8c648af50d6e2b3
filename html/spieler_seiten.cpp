/*
 * Writes the team and detail pages of a league site. It produces three line-up overviews (season,
 * Hinrunde, Rückrunde), one address page per titled address role, and one page per player and per
 * doubles pair. Each page is built in a Seitenpuffer: `schreiben` starts the file with the head,
 * then body chunks are added with `anhaengen`, and `leeren` empties the buffer between steps.
 * DetailSeiten computes the single and doubles balances of all three periods and the counted
 * matches once, in its constructor, and every SpielerSeite and PaarSeite call reuses them.
 * SeitenSpieler picks the slot a player's links point to, and it uses the same rules by which
 * Spielerseiten picks the pages to write.
 */
#include "html/spieler_seiten.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "html/bezeichnungen.h"
#include "html/ordner.h"
#include "html/spielplan_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/interne_stat.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

std::string Zahl(int z) { return std::to_string(z); }

// The " Selected" text preselects the option of the page being written; other options get nothing.
const char* Marke(bool gewaehlt) { return gewaehlt ? " Selected" : ""; }

// The select line of the boxes whose form lines are indented (overview and address pages).
void AuswahlZeile(Seitenpuffer& puffer) {
    // The value passed to Go is the chosen option's value, which the callers fill with a file name
    // of the same folder.
    puffer.zeile(
        "   <select name=\"Auswahl\" size=1 "
        "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex]."
        "value)\">");
}

// Linear search of the player list; true on the first entry holding slot p.
bool ImKader(const TeamDaten& team, int p) {
    for (const KaderEintrag& e : team.Kader)
        if (e.Spieler == p) return true;
    return false;
}

bool TeamBelegt(const LigaDaten& liga, int t) {
    // The range test runs first, so liga.team is only asked for numbers 1..kTeams, even when a
    // match stores 0 or a stray team number.
    return t >= 1 && t <= kTeams && liga.team(t).belegt();
}

// The team a player's page names: the team the rankings show beside him, else the first team
// whose list holds him at all; 0 when no team lists him.
int SeitenTeam(const LigaDaten& liga, int p) {
    // The ranking's team wins; the loop only runs when TeamDesSpielers gives 0, and then the
    // lowest occupied team listing p is chosen.
    if (const int t = TeamDesSpielers(liga, p); t != 0) return t;
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt() && ImKader(liga.team(t), p)) return t;
    return 0;
}

// The slot whose page stands for player p: his own, or, for the record a club change created,
// the record he came from, which keeps the page of both. 0 when no page is written for him.
int SeitenSpieler(const LigaDaten& liga, int p) {
    if (!EchterSpieler(liga, p)) return 0;
    const int wechsel = liga.spieler(p).Wechsel.get();
    // Example: record 12 with Wechsel -7, created by a club change from 7, gives ziel 7. Record 7
    // with Wechsel 12 keeps ziel 7. So both link to page 007.
    const int ziel = wechsel < 0 ? -wechsel : p;
    // An origin that is itself a change record (negative Wechsel) gets no page, matching
    // Spielerseiten, which skips such records.
    if (!EchterSpieler(liga, ziel) || liga.spieler(ziel).Wechsel.get() < 0) return 0;
    return SeitenTeam(liga, ziel) != 0 ? ziel : 0;
}

// The full name, linked to the player's page when there is one and links are wanted.
std::string SpielerVerweis(const LigaDaten& liga, int p, bool verlinkt) {
    const std::string name = SpielerVollname(liga, p);
    const int ziel = verlinkt ? SeitenSpieler(liga, p) : 0;
    if (ziel == 0) return name;
    // The file name uses DreiStellen, as SpielerSeite does when it names the file, so the link and
    // the written page agree.
    return "<a href=\"../Spieler/" + DreiStellen(ziel) + ".htm\">" + name + "</a>";
}

// Links upward into the Team folder, for pages written in the sibling Spieler and Doppel folders.
std::string TeamVerweis(const LigaDaten& liga, int t) {
    return "<a href=\"../Team/" + ZweiStellen(t) + ".htm\">" + TeamBezeichnung(liga, t) + "</a>";
}

// " (" + number + ")" when the league shows player numbers.
std::string Spielernummer(const LigaDaten& liga, int p) {
    // Only the exact value 1 turns numbers on.
    if (liga.Einstellungen.SplNummer != 1) return "";
    return " (" + HtmlText(liga.spieler(p).SpielerNr.get()) + ")";
}

// --- line-up overview ----------------------------------------------------------------------

struct Listenplatz {
    // The 1-based place in the list or line-up; hidden or empty places leave gaps rather than
    // renumbering.
    int position;
    int spieler;
};

// The players a team shows for period v (0 season, 1 Hinrunde, 2 Rückrunde): its display
// line-up of the period when that is in use, else its player list, in list order.
std::vector<Listenplatz> GezeigteSpieler(const LigaDaten& liga, const TeamDaten& team, int v) {
    std::vector<Listenplatz> liste;
    // AufstellungAktiv[v] == 1 switches the source to the period's display line-up. Both sources
    // are walked over the same kKaderPlaetze places.
    const bool aufstellung = team.AufstellungAktiv[v] == 1;
    for (int k = 0; k < kKaderPlaetze; ++k) {
        const int p = aufstellung ? team.Aufstellung[v][k].Spieler : team.Kader[k].Spieler;
        // Line-up places marked not to be shown are skipped, but k still counts them. Example:
        // with place 2 hidden, the list reads "1.", "3.".
        if (aufstellung && team.Aufstellung[v][k].Anzeigen != 1) continue;
        if (EchterSpieler(liga, p)) liste.push_back({k + 1, p});
    }
    return liste;
}

// The marks behind a name in the overview, each in parentheses of its own.
std::string UebersichtMarken(const LigaDaten& liga, const TeamDaten& team, int p) {
    const SpielerDaten& s = liga.spieler(p);
    bool ersatz = false;
    // Any entry of p with a non-empty Ersatz field marks him as a substitute.
    for (const KaderEintrag& e : team.Kader)
        ersatz = ersatz || (e.Spieler == p && !e.Ersatz.leer());
    // The marks appear in this fixed order, and several can stack. Example: a player with positive
    // Wechsel who is also a youth player gets " (HR) (JFG)".
    const std::pair<bool, const char*> marken[] = {
        {s.Wechsel.get() > 0, " (HR)"},
        {s.Wechsel.get() < 0, " (RR)"},
        {ersatz, " (ERS)"},
        {s.JES != 0, " (JES)"},
        {s.Jugend != 0, " (JFG)"},
        {s.Sperrvermerk != 0, " (SPV)"},
        {s.Reserve != 0, " (RES)"},
        {s.SES != 0, " (SES)"},
        {s.Weiblich != 0, " (w)"},
        {s.JuFo != 0, " (JFö)"},
        {s.WenigSpiele != 0, " (WSp)"},
    };
    std::string text;
    for (const auto& [gesetzt, marke] : marken)
        if (gesetzt) text += marke;
    return text;
}

void TeamBlock(Seitenpuffer& puffer, const LigaDaten& liga, int t, int v) {
    const TeamDaten& team = liga.team(t);
    // The HTMLTeam[10] setting decides whether names in the overview link to player pages.
    const bool verlinkt = liga.Einstellungen.HTMLTeam[10] != 0;
    puffer.zeile("  <table>");
    // The plain file name links to the team page in the same Team folder the overview is written
    // to.
    puffer.zeile("    <tr><td colspan=\"2\" class=\"TabelleTop\"><a href=\"" + ZweiStellen(t) +
                 ".htm\">" + TeamBezeichnung(liga, t) + "</a></td></tr>");
    for (const Listenplatz& platz : GezeigteSpieler(liga, team, v)) {
        puffer.zeile("    <tr><td class=\"TabelleFelder\" width=\"30\" align=\"right\">" +
                     Zahl(platz.position) + ".</td>");
        puffer.zeile("        <td class=\"TabelleFelder\" width=\"230\">" +
                     SpielerVerweis(liga, platz.spieler, verlinkt) +
                     Spielernummer(liga, platz.spieler) +
                     UebersichtMarken(liga, team, platz.spieler) + "</td></tr>");
    }
    // The "Gesperrte Spieler" heading is written once, just before the first non-empty lock name;
    // if all names are empty, no heading appears.
    bool gesperrteKopf = false;
    for (const auto& name : team.SperrName) {
        if (name.leer()) continue;
        if (!gesperrteKopf)
            puffer.zeile(
                "    <tr><td colspan=\"2\" class=\"TabelleFelderC\" "
                "style=\"background-color:#D1D1D1\">Gesperrte Spieler</td></tr>");
        gesperrteKopf = true;
        puffer.zeile(
            "    <tr><td class=\"TabelleFelder\" width=\"30\" align=\"right\">&nbsp;</td><td "
            "class=\"TabelleFelder\" width=\"230\">" +
            HtmlText(name.get()) + "</td></tr>");
    }
    puffer.zeile("  </table>");
}

void UebersichtSeite(const Anwendung& a, Zufallsquelle& zufall, const fs::path& teamOrdner, int v) {
    // All four tables are indexed by v, so v must be 0, 1 or 2.
    static const char* const Dateien[] = {"Ubersicht.htm", "UbersichtH.htm", "UbersichtR.htm"};
    static const char* const Titel[] = {"Teamübersicht", "Teamübersicht (Hinrunde)",
                                        "Teamübersicht (Rückrunde)"};
    static const char* const Optionen[] = {"Aufstellungen", "Aufstellungen (Hin)",
                                           "Aufstellungen (Rück)"};
    static const char* const Zusatz[] = {"", "(Hinrunde)", "(Rückrunde)"};
    const LigaDaten& liga = a.L();
    const Seitenumfeld umfeld{liga, a.pfade, a.uhr, zufall};
    const fs::path datei = teamOrdner / Dateien[v];
    Seitenpuffer puffer(a.benutzer);
    Seitenkopf(puffer, umfeld, Titel[v], "../");
    Auswahlskript(puffer);
    puffer.zeile("<BODY class=\"MainFrame\">");
    puffer.zeile("<table width=\"100%\"><tr><td>");
    ZurueckLink(puffer, Einzug::ZweiLeer);
    puffer.zeile("</td><td width=\"*\" align=\"right\">");
    puffer.zeile(" <form>");
    puffer.zeile("  <div align=\"right\">");
    AuswahlZeile(puffer);
    // One option per period; the page's own period is preselected.
    for (int k = 0; k < 3; ++k)
        puffer.zeile("       <option value=\"" + std::string(Dateien[k]) + "\" " + Marke(k == v) +
                     ">" + Optionen[k]);
    puffer.zeile("  </select>");
    puffer.zeile("  </div>");
    puffer.zeile(" </form>");
    puffer.zeile("</td></tr></table>");
    puffer.zeile("<div align=\"center\" class=\"Uberschrift\">Mannschaftsübersicht");
    // The season heading has no suffix, since Zusatz[0] is empty.
    if (v != 0) puffer.zeile(Zusatz[v]);
    puffer.zeile("</div>");
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"center\">");
    puffer.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
    // The head goes out first with schreiben, which starts the file; the team rows are added later
    // with anhaengen.
    puffer.schreiben(datei);
    puffer.leeren();
    int n = 0;
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        ++n;
        // Two teams per table row: an odd count opens a row and an even count closes it.
        if (n % 2 == 1) puffer.zeile("<tr>");
        puffer.zeile("  <td valign=\"top\">");
        TeamBlock(puffer, liga, t, v);
        puffer.zeile("  </td>");
        if (n % 2 == 0) puffer.zeile("</tr>");
        // After the eighth occupied team, the rows so far are appended and the buffer emptied.
        // Since 8 is even, the row is already closed at that point.
        if (n == 8) {
            puffer.anhaengen(datei);
            puffer.leeren();
        }
    }
    // An odd team count leaves the last row half full; an empty cell closes it. Example: 5 teams
    // give rows (1,2), (3,4), (5, empty).
    if (n % 2 == 1) {
        puffer.zeile("<td></td>");
        puffer.zeile("</tr>");
    }
    puffer.zeile("</table>");
    Seitenfuss(puffer, umfeld);
    puffer.anhaengen(datei);
}

// --- address pages -------------------------------------------------------------------------

void AnschriftBlock(Seitenpuffer& puffer, const LigaDaten& liga, int t, int k) {
    const TeamDaten& team = liga.team(t);
    // k is the 1-based address role, so the record is Anschriften[k - 1].
    const AnschriftDaten& an = team.Anschriften[k - 1];
    // Writes a field line only when the field is non-empty. The name line at 257 is written even
    // when the name is empty.
    const auto zeile = [&](const char* vorn, const auto& feld) {
        if (!feld.leer()) puffer.zeile(vorn + HtmlText(feld.get()) + "<br>");
    };
    puffer.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
    puffer.zeile(" <tr class=\"TabelleTop\">");
    puffer.zeile("    <td colspan=2 align=\"center\">" +
                 HtmlText(team.Name.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr)) + "</td>");
    puffer.zeile(" </tr>");
    puffer.zeile(" <tr class=\"TabelleFelder\">");
    puffer.zeile("    <td valign=\"top\" width=\"260\">");
    puffer.zeile("    " + HtmlText(an.Name.get()) + "<br>");
    zeile("    ", an.Strasse);
    zeile("    ", an.Ort);
    puffer.zeile("    </td><td valign=\"top\" width=\"260\">");
    zeile("    Tel : ", an.Telefon);
    zeile("    Mobil :", an.Mobil);
    zeile("    Fax : ", an.Fax);
    if (!an.EMail.leer()) {
        const std::string mail = HtmlText(an.EMail.get());
        // The escaped address serves both as the mailto target and as the link text.
        puffer.zeile("    Email : <a href=\"mailto:" + mail + "\">" + mail + "</a><br>");
    }
    zeile("    Dienst :", an.Dienst);
    puffer.zeile("    </td>");
    puffer.zeile("</tr>");
    puffer.zeile("</table>");
    puffer.zeile("<br>");
}

// Example: role 3 gives "Anschriften3.htm". The same function names both the file and the select
// options, so they match.
std::string AnschriftDatei(int k) { return "Anschriften" + Zahl(k) + ".htm"; }

void AnschriftSeite(const Anwendung& a, Zufallsquelle& zufall, const fs::path& teamOrdner, int k) {
    const LigaDaten& liga = a.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    const Seitenumfeld umfeld{liga, a.pfade, a.uhr, zufall};
    const fs::path datei = teamOrdner / AnschriftDatei(k);
    // The escaped role title is used both in the page head and in the heading at 304.
    const std::string titel =
        "Anschriften und Adressen - " + HtmlText(e.AnschriftTitel[k - 1].get());
    Seitenpuffer puffer(a.benutzer);
    Seitenkopf(puffer, umfeld, titel, "../");
    Auswahlskript(puffer);
    puffer.zeile("<BODY class=\"MainFrame\">");
    puffer.zeile("");
    puffer.zeile("<table width=\"100%\"><tr><td>");
    ZurueckLink(puffer, Einzug::ZweiLeer);
    puffer.zeile("");
    puffer.zeile("</td><td width=\"*\" align=\"right\">");
    puffer.zeile(" <form>");
    puffer.zeile("  <div align=\"right\">");
    AuswahlZeile(puffer);
    // Only roles with a non-empty title are offered. AnschriftenSeitenSchreiben writes pages under
    // the same condition, so every option has a file.
    for (int j = 1; j <= kAnschriften; ++j)
        if (!e.AnschriftTitel[j - 1].leer())
            puffer.zeile("       <option value=\"" + AnschriftDatei(j) + "\" " + Marke(j == k) +
                         ">" + HtmlText(e.AnschriftTitel[j - 1].get()));
    puffer.zeile("  </select>");
    puffer.zeile("  </div>");
    puffer.zeile("</td></tr></table>");
    puffer.zeile("");
    puffer.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"center\">");
    puffer.schreiben(datei);
    puffer.leeren();
    for (int t = 1; t <= kTeams; ++t) {
        if (liga.team(t).belegt()) AnschriftBlock(puffer, liga, t, k);
        // The chunk boundary is slot number 8, counted over all slots whether occupied or not,
        // unlike the overview, which counts occupied teams.
        if (t == 8) {
            puffer.anhaengen(datei);
            puffer.leeren();
        }
    }
    Seitenfuss(puffer, umfeld);
    puffer.anhaengen(datei);
}

// --- player and pair pages -----------------------------------------------------------------

constexpr int kPerioden = 3;  // 0 season, 1 Hinrunde, 2 Rückrunde
// The balance columns in page order: Hinrunde, Rückrunde, Gesamt.
constexpr int kSpalten[] = {1, 2, 0};

using EinzelBilanzen = std::array<SpielerBilanzZeile, kSpielerSlots + 1>;
using DoppelBilanzen = std::array<DoppelPaarZeile, kDoppelPaare + 1>;

struct Bilanz {
    int siege = 0;
    int niederlagen = 0;
    // An empty balance (0:0) shows as a blank cell instead of "0:0".
    bool leer() const { return siege == 0 && niederlagen == 0; }
};

std::string BilanzZelle(const Bilanz& b) {
    return "<td class=\"TabelleFelderC\">" +
           (b.leer() ? std::string("&nbsp;") : Zahl(b.siege) + ":" + Zahl(b.niederlagen)) + "</td>";
}

std::string BilanzZeile(const std::string& titel, const std::array<Bilanz, kPerioden>& b) {
    std::string zeile = "<tr><td class=\"TabelleTop\">" + titel + "</td>";
    // b is indexed by period (0 season, 1 Hinrunde, 2 Rückrunde); kSpalten prints it as Hinrunde,
    // Rückrunde, Gesamt, matching the header written by Kopf.
    for (const int r : kSpalten) zeile += BilanzZelle(b[static_cast<std::size_t>(r)]);
    return zeile + "</tr>";
}

// The game result from one side: "3:0" .. "0:3" of the home side, turned for the away side.
std::string SatzErgebnis(int code, int seite) {
    static const char* const Ergebnisse[] = {"", "3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};
    // code 1..6 is the home view; the away side reads 7 - code. Example: code 2 ("3:1" for home)
    // gives 5, "1:3", for away. The callers pass only codes 1..6.
    return Ergebnisse[seite == 0 ? code : 7 - code];
}

// The match's own game system, as the balances apply it; a free slot reads as the first.
const Spielsystem& SystemDesSpiels(const Anwendung& a, const SpielDaten& sp) {
    // A match system of 0 falls back to the league's system. If the catalogue slot is missing or
    // unoccupied, the first catalogue system is used.
    const int n = sp.Spielsystem != 0 ? sp.Spielsystem : a.L().Einstellungen.Spielsystem;
    const Spielsystem* s = a.katalog.system(n);
    return s && s->belegt() ? *s : a.katalog.Systeme[0];
}

struct Begegnung {
    int h;
    int m;
};

// The matches whose games the balances count, per half in date order (equal dates by slot),
// dated before 1.1.2250.
std::array<std::vector<Begegnung>, 2> GewerteteSpiele(const LigaDaten& liga) {
    // Matches dated on or after this limit are left out, and so are matches whose date text does
    // not parse.
    const double grenze = DatumWert(2250, 1, 1);
    std::array<std::vector<Begegnung>, 2> folge;
    for (int h = 1; h <= kRunden; ++h) {
        std::vector<std::pair<double, int>> tage;
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga.spiel(h, m);
            if (!TeamBelegt(liga, sp.HeimTeam) || !TeamBelegt(liga, sp.GastTeam)) continue;
            if (sp.Status != kStatusKomplett) continue;
            // Walkovers with Kampflos 1..3 are left out unless the league counts their single
            // results (EinzelErgebWerten).
            if (sp.Kampflos != 0 && sp.Kampflos <= 3 && liga.Einstellungen.EinzelErgebWerten == 0)
                continue;
            const std::optional<double> tag = TextZuDatum(sp.Datum.get());
            if (!tag || *tag >= grenze) continue;
            tage.emplace_back(*tag, m);
        }
        // The entries are pushed in slot order and the sort is stable, so matches on the same day
        // keep slot order. Example: slots 4 and 2 on one date list as 2, 4.
        std::stable_sort(tage.begin(), tage.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        // Half h goes to folge[h - 1].
        for (const auto& [tag, m] : tage) folge[static_cast<std::size_t>(h - 1)].push_back({h, m});
    }
    return folge;
}

int ErsatzKennung(const TeamDaten& team, int p) {
    // Returns the ErsatzKenn of p's first list entry, or 0 when the team does not list him.
    for (const KaderEintrag& e : team.Kader)
        if (e.Spieler == p) return e.ErsatzKenn;
    return 0;
}

class DetailSeiten {
public:
    DetailSeiten(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner)
        : a_(a),
          liga_(a.L()),
          umfeld_{liga_, a.pfade, a.uhr, zufall},
          puffer_(a.benutzer),
          spieler_(UnterOrdner(ordner, "Spieler")),
          doppel_(UnterOrdner(ordner, "Doppel")) {
        // The balances must exist before Spielerseiten and Paarseiten run, because Paarseiten
        // reads the season pair list.
        Berechnen();
        spiele_ = GewerteteSpiele(liga_);
    }

    // The pages to write: players first, then pairs.
    std::vector<int> Spielerseiten() const {
        std::vector<int> seiten;
        for (int p = 1; p <= kSpielerSlots; ++p) {
            // Change records (negative Wechsel) get no page of their own; their origin's page
            // covers them via Slots.
            if (!EchterSpieler(liga_, p) || liga_.spieler(p).Wechsel.get() < 0) continue;
            if (SeitenTeam(liga_, p) == 0) {
                // A player with no team is reported and skipped, so the page count can be lower
                // than the occupied slots.
                a_.benutzer.Meldung("Der Spieler " + SpielerName(liga_, p) + " (Nr. " + Zahl(p) +
                                    ") konnte keinem Verein zugeordnet werden !");
                continue;
            }
            seiten.push_back(p);
        }
        return seiten;
    }
    std::vector<int> Paarseiten() const {
        std::vector<int> seiten;
        for (int i = 1; i <= kDoppelPaare; ++i)
            if ((*doppelBilanz_)[0][static_cast<std::size_t>(i)].SpielerA != 0) seiten.push_back(i);
        return seiten;
    }

    void SpielerSeite(int p) {
        // One or two slots; each balance row below adds up every slot of the person.
        const std::vector<int> slots = Slots(p);
        const fs::path datei = spieler_ / (DreiStellen(p) + ".htm");
        const std::string name =
            SpielerVollname(liga_, p) + Spielernummer(liga_, p) + SpielerMarken(liga_, p);
        std::string teams = TeamVerweis(liga_, SeitenTeam(liga_, p));
        // After a club change, the header links both the old and the new team, when the new record
        // has one.
        if (slots.size() > 1)
            if (const int neu = SeitenTeam(liga_, slots[1]); neu != 0)
                teams += " / " + TeamVerweis(liga_, neu);
        Kopf(name, teams);
        for (int g = 1; g <= gruppen_; ++g) {
            std::array<Bilanz, kPerioden> b{};
            bool gespielt = false;
            for (int r = 0; r < kPerioden; ++r)
                for (const int s : slots) {
                    const SpielerBilanzZeile& z = Einzel(r, s);
                    b[static_cast<std::size_t>(r)].siege +=
                        z.Siege[static_cast<std::size_t>(g - 1)];
                    b[static_cast<std::size_t>(r)].niederlagen +=
                        z.Niederlagen[static_cast<std::size_t>(g - 1)];
                    if (r == 0)
                        gespielt = gespielt || z.Teilnahmen[static_cast<std::size_t>(g - 1)] > 0;
                }
            // A group row appears when the player took part in that group during the season, or
            // holds a season balance there.
            if (gespielt || !b[0].leer()) puffer_.zeile(BilanzZeile(GruppenTitel(g), b));
        }
        // With a single group, GruppenTitel already calls that row "Gesamt", so the extra total
        // row only comes with two or more groups. It sums all kGruppen entries.
        if (gruppen_ > 1) {
            std::array<Bilanz, kPerioden> b{};
            for (int r = 0; r < kPerioden; ++r)
                for (const int s : slots)
                    for (int g = 0; g < kGruppen; ++g) {
                        b[static_cast<std::size_t>(r)].siege +=
                            Einzel(r, s).Siege[static_cast<std::size_t>(g)];
                        b[static_cast<std::size_t>(r)].niederlagen +=
                            Einzel(r, s).Niederlagen[static_cast<std::size_t>(g)];
                    }
            puffer_.zeile(BilanzZeile("Gesamt", b));
        }
        puffer_.zeile("</table>");
        // The balance table goes out first; each half's match blocks are then appended as a chunk
        // of their own.
        puffer_.schreiben(datei);
        puffer_.leeren();
        for (const std::vector<Begegnung>& haelfte : spiele_) {
            for (const Begegnung& b : haelfte) EinzelBlock(b, slots);
            puffer_.anhaengen(datei);
            puffer_.leeren();
        }
        Schluss(datei);
    }

    void PaarSeite(int i) {
        const DoppelPaarZeile& paar = Paar(0, i);
        const fs::path datei = doppel_ / (DreiStellen(i) + ".htm");
        const std::string name =
            SpielerVollname(liga_, paar.SpielerA) + " / " + SpielerVollname(liga_, paar.SpielerB);
        Kopf(name, TeamBelegt(liga_, paar.Team) ? TeamVerweis(liga_, paar.Team) : "");
        std::array<const DoppelPaarZeile*, kPerioden> zeilen{};
        for (int r = 0; r < kPerioden; ++r) {
            // Pair numbers differ between the period lists, so each period's row is found by its
            // two players. A period without the pair leaves a blank balance.
            const int k = PaarIndex(r, paar.SpielerA, paar.SpielerB);
            zeilen[static_cast<std::size_t>(r)] = k != 0 ? &Paar(r, k) : nullptr;
        }
        for (int d = 1; d <= 3; ++d) {
            const auto j = static_cast<std::size_t>(d - 1);
            // A doubles position gets a row only when the pair has season games there.
            if (paar.Siege[j] + paar.Niederlagen[j] == 0) continue;
            std::array<Bilanz, kPerioden> b{};
            for (int r = 0; r < kPerioden; ++r)
                if (const DoppelPaarZeile* z = zeilen[static_cast<std::size_t>(r)])
                    b[static_cast<std::size_t>(r)] = {z->Siege[j], z->Niederlagen[j]};
            puffer_.zeile(BilanzZeile("Als Doppel " + Zahl(d), b));
        }
        std::array<Bilanz, kPerioden> gesamt{};
        for (int r = 0; r < kPerioden; ++r)
            if (const DoppelPaarZeile* z = zeilen[static_cast<std::size_t>(r)])
                gesamt[static_cast<std::size_t>(r)] = {z->SiegeGesamt, z->NiederlagenGesamt};
        puffer_.zeile(BilanzZeile("Gesamt", gesamt));
        puffer_.zeile("</table>");
        puffer_.schreiben(datei);
        puffer_.leeren();
        for (const std::vector<Begegnung>& haelfte : spiele_) {
            for (const Begegnung& b : haelfte) DoppelBlock(b, paar.SpielerA, paar.SpielerB);
            puffer_.anhaengen(datei);
            puffer_.leeren();
        }
        Schluss(datei);
    }

private:
    void Berechnen() {
        static constexpr Runde Runden[kPerioden] = {Runde::Saison, Runde::Hinrunde,
                                                    Runde::Rueckrunde};
        // One Rechnen object computes all three periods. After each run its SpielerBilanz and
        // DoppelPaar results are copied out, before the next run replaces them.
        const auto rechnen = std::make_unique<Rechnen>(a_);
        einzelBilanz_ = std::make_unique<std::array<EinzelBilanzen, kPerioden>>();
        doppelBilanz_ = std::make_unique<std::array<DoppelBilanzen, kPerioden>>();
        for (int r = 0; r < kPerioden; ++r) {
            rechnen->BilanzBerechnen({.runde = Runden[r]});
            (*einzelBilanz_)[static_cast<std::size_t>(r)] = rechnen->SpielerBilanz;
            rechnen->DoppelBilanzBerechnen({.runde = Runden[r]});
            (*doppelBilanz_)[static_cast<std::size_t>(r)] = rechnen->DoppelPaar;
        }
        // The rows of the balance table follow the league's own system.
        SystemAnwenden(a_, liga_.Einstellungen.Spielsystem);
        // Example: Paarkreuze 0 gives 1 group, and a value above kGruppen gives kGruppen.
        gruppen_ = std::clamp(a_.system.Paarkreuze, 1, kGruppen);
    }

    const SpielerBilanzZeile& Einzel(int r, int p) const {
        return (*einzelBilanz_)[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)];
    }
    const DoppelPaarZeile& Paar(int r, int i) const {
        return (*doppelBilanz_)[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
    }

    // The pair of the two players in period r's list, in either order; 0 when they are none.
    int PaarIndex(int r, int p1, int p2) const {
        for (int i = 1; i <= kDoppelPaare; ++i) {
            const DoppelPaarZeile& z = Paar(r, i);
            // The list is read as packed: the first empty entry ends the search.
            if (z.SpielerA == 0) break;
            if ((z.SpielerA == p1 && z.SpielerB == p2) || (z.SpielerA == p2 && z.SpielerB == p1))
                return i;
        }
        return 0;
    }

    // The slots of one person: the page's own and, after a club change, the record that
    // continues at the new team.
    std::vector<int> Slots(int p) const {
        std::vector<int> slots{p};
        const int neu = liga_.spieler(p).Wechsel.get();
        // The continuing record is added only when Wechsel is positive, not the page's own slot,
        // and a real player.
        if (neu > 0 && neu != p && EchterSpieler(liga_, neu)) slots.push_back(neu);
        return slots;
    }

    std::string GruppenTitel(int g) const {
        static const char* const Drei[] = {"Oberes Paarkreuz", "Mittleres Paarkreuz",
                                           "Unteres Paarkreuz"};
        static const char* const Zwei[] = {"Oberes Paarkreuz", "Unteres Paarkreuz"};
        switch (gruppen_) {
            case 1: return "Gesamt";
            case 2: return Zwei[g - 1];
            case 3: return Drei[g - 1];
            // From four groups on, the rows are named by number, for example "Platz 4".
            default: return "Platz " + Zahl(g);
        }
    }

    // Writes the page head and opens the balance table with its header row. The table stays open
    // for the rows that follow.
    void Kopf(const std::string& name, const std::string& teams) {
        Seitenkopf(puffer_, umfeld_, name, "../");
        puffer_.zeile("<BODY class=\"MainFrame\">");
        ZurueckLink(puffer_, Einzug::Ohne);
        puffer_.zeile("");
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift\">" + name + "</div>");
        puffer_.zeile("<div align=\"center\" class=\"NormalFett\">" + teams + "</div>");
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\">");
        puffer_.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        puffer_.zeile("<tr>");
        puffer_.zeile("\t<td class=\"TabelleTop\" width=\"150\">&nbsp;</td>");
        puffer_.zeile("\t<td class=\"TabelleTop\" width=\"100\">Hinrunde</td>");
        puffer_.zeile("\t<td class=\"TabelleTop\" width=\"100\">Rückrunde</td>");
        puffer_.zeile("\t<td class=\"TabelleTop\" width=\"100\">Gesamt</td>");
        puffer_.zeile("</tr>");
    }

    // The balance table was already closed; this closes the centred div, adds the footer and
    // appends it to the file.
    void Schluss(const fs::path& datei) {
        puffer_.zeile("</div>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.anhaengen(datei);
        puffer_.leeren();
    }

    void SpielKopf(const Begegnung& b) {
        const SpielDaten& sp = liga_.spiel(b.h, b.m);
        std::string paarung =
            TeamBezeichnung(liga_, sp.HeimTeam) + " - " + TeamBezeichnung(liga_, sp.GastTeam);
        // The pairing links to the match report only when BerichtVerlinkt allows it.
        if (BerichtVerlinkt(liga_, b.h, sp))
            paarung = "<a href=\"" + BerichtSeite("../", b.h, b.m) + "\">" + paarung + "</a>";
        puffer_.zeile(" <br>");
        puffer_.zeile(" <table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        puffer_.zeile("  <tr>");
        puffer_.zeile("   <td width=\"310\" colspan=\"2\" class=\"TabelleTop\">" + paarung + " (" +
                      HtmlText(sp.Datum.get()) + ")</td>");
        puffer_.zeile("   <td width=\"50\" class=\"TabelleTop\">" + Zahl(sp.SpieleHeim) + ":" +
                      Zahl(sp.SpieleGast) + "</td>");
        // The table stays open: EinzelBlock or DoppelBlock adds the game rows and closes it.
        puffer_.zeile("  </tr>");
    }

    void SpielZeile(const std::string& gegner, int code, int seite) {
        // Home wins with codes 1..3 and away wins with codes 4..6. Example: code 5 from the away
        // side shows "3:1" and "1:0".
        const bool gewonnen = seite == 0 ? code < 4 : code > 3;
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"80\"></td>");
        puffer_.zeile("    <td width=\"250\" class=\"TabelleFelder\">" + gegner + "</td>");
        puffer_.zeile("    <td width=\"30\" class=\"TabelleFelderC\">" + SatzErgebnis(code, seite) +
                      "</td>");
        puffer_.zeile(std::string("    <td width=\"50\" class=\"TabelleFelderC\">") +
                      (gewonnen ? "1:0" : "0:1") + "</td>");
        puffer_.zeile("  </tr>");
    }

    // The match of a player who stood in one side's line-up, with a row for every single
    // game booked to him.
    void EinzelBlock(const Begegnung& b, const std::vector<int>& slots) {
        const SpielDaten& sp = liga_.spiel(b.h, b.m);
        // Matches either slot of the person, so games under the old and the new record both count.
        const auto seiner = [&](int q) {
            return std::find(slots.begin(), slots.end(), q) != slots.end();
        };
        int seite = -1;
        // The first side whose line-up holds him is taken, home before away.
        for (int s = 0; s < 2 && seite < 0; ++s)
            for (const u8 q : sp.Aufstellung[s])
                if (q != 0 && seiner(q)) seite = s;
        if (seite < 0) return;
        SpielKopf(b);
        const Spielsystem& system = SystemDesSpiels(a_, sp);
        const int team = seite == 0 ? sp.HeimTeam : sp.GastTeam;
        const bool ersatzOhne = liga_.Einstellungen.ErsatzPktWerten == 1;
        for (int k = 1; k <= GelesenEinzel(sp, system); ++k) {
            const int eigen = seite == 0 ? system.HeimPos[k - 1] : system.GastPos[k - 1];
            const int andere = seite == 0 ? system.GastPos[k - 1] : system.HeimPos[k - 1];
            // Only positions 1..6 on both sides are singles places; any other position value is
            // skipped.
            if (eigen < 1 || eigen > 6 || andere < 1 || andere > 6) continue;
            const int code = sp.SpielErgebnis[k - 1];
            const int p = sp.Aufstellung[seite][eigen - 1];
            const int gegner = sp.Aufstellung[1 - seite][andere - 1];
            // Rows are left out for result codes outside 1..6, for games lost by walkover and for
            // games not played by this person.
            if (code < 1 || code > 6 || sp.SpielKampflos[k - 1] != 0 || !seiner(p)) continue;
            if (!EchterSpieler(liga_, p) || !EchterSpieler(liga_, gegner)) continue;
            // When ErsatzPktWerten is 1, games of a player whose team entry has ErsatzKenn 2 are
            // left out.
            if (ersatzOhne && ErsatzKennung(liga_.team(team), p) == 2) continue;
            SpielZeile(SpielerVerweis(liga_, gegner, true), code, seite);
        }
        puffer_.zeile(" </table>");
    }

    // Games 1..n as the balances read them: the games won, plus every single in which both
    // line-up places hold the walkover pseudo-player.
    int GelesenEinzel(const SpielDaten& sp, const Spielsystem& system) const {
        // Example: a 9:3 match plus one single where both places hold the walkover pseudo-player
        // reads 13 games, capped at kSpieleJeSpiel.
        int n = sp.SpieleHeim + sp.SpieleGast;
        for (int k = 1; k <= kSpieleJeSpiel; ++k) {
            const int heim = system.HeimPos[k - 1], gast = system.GastPos[k - 1];
            if (heim < 1 || heim > 6 || gast < 1 || gast > 6) continue;
            if (Pseudo(sp.Aufstellung[0][heim - 1]) && Pseudo(sp.Aufstellung[1][gast - 1])) ++n;
        }
        return std::min(n, kSpieleJeSpiel);
    }

    // A pseudo-player is an occupied record whose kampflos() test holds.
    bool Pseudo(int p) const {
        return p >= 1 && p <= kSpielerSlots && liga_.spieler(p).belegt() &&
               liga_.spieler(p).kampflos();
    }

    // Order does not matter: (A,B) matches (B,A).
    static bool IstPaar(const u8 (&paar)[2], int p1, int p2) {
        return (paar[0] == p1 && paar[1] == p2) || (paar[0] == p2 && paar[1] == p1);
    }

    // The match of a pair that played a doubles for one side, with a row for every doubles
    // game booked to it.
    void DoppelBlock(const Begegnung& b, int p1, int p2) {
        const SpielDaten& sp = liga_.spiel(b.h, b.m);
        int seite = -1;
        for (int s = 0; s < 2 && seite < 0; ++s)
            for (const auto& paar : sp.Doppel[s])
                if (IstPaar(paar, p1, p2)) seite = s;
        if (seite < 0) return;
        SpielKopf(b);
        const Spielsystem& system = SystemDesSpiels(a_, sp);
        // Unlike singles, doubles read only as many games as were won, without counting the
        // walkover pseudo-player.
        const int n = std::min(sp.SpieleHeim + sp.SpieleGast, kSpieleJeSpiel);
        for (int k = 1; k <= n; ++k) {
            // Doubles positions are stored as 11..13; subtracting 10 gives the doubles number
            // 1..3.
            const int eigen = (seite == 0 ? system.HeimPos[k - 1] : system.GastPos[k - 1]) - 10;
            const int andere = (seite == 0 ? system.GastPos[k - 1] : system.HeimPos[k - 1]) - 10;
            if (eigen < 1 || eigen > 3 || andere < 1 || andere > 3) continue;
            const int code = sp.SpielErgebnis[k - 1];
            if (code < 1 || code > 6 || sp.SpielKampflos[k - 1] != 0) continue;
            if (!IstPaar(sp.Doppel[seite][eigen - 1], p1, p2)) continue;
            const int g1 = sp.Doppel[1 - seite][andere - 1][0];
            const int g2 = sp.Doppel[1 - seite][andere - 1][1];
            if (!EchterSpieler(liga_, p1) || !EchterSpieler(liga_, p2) ||
                !EchterSpieler(liga_, g1) || !EchterSpieler(liga_, g2))
                continue;
            std::string gegner = SpielerVollname(liga_, g1) + " / " + SpielerVollname(liga_, g2);
            // The opponent pair links by its season list index, the same index PaarSeite uses to
            // name its file.
            if (const int i = PaarIndex(0, g1, g2); i != 0)
                gegner = "<a href=\"../Doppel/" + DreiStellen(i) + ".htm\">" + gegner + "</a>";
            SpielZeile(gegner, code, seite);
        }
        puffer_.zeile(" </table>");
    }

    Anwendung& a_;
    const LigaDaten& liga_;
    Seitenumfeld umfeld_;
    Seitenpuffer puffer_;
    fs::path spieler_, doppel_;
    // Per period, the single balance rows indexed by player slot.
    std::unique_ptr<std::array<EinzelBilanzen, kPerioden>> einzelBilanz_;
    std::unique_ptr<std::array<DoppelBilanzen, kPerioden>> doppelBilanz_;
    // spiele_[0] holds the Hinrunde matches and spiele_[1] the Rückrunde matches, both in date
    // order.
    std::array<std::vector<Begegnung>, 2> spiele_;
    // Number of group rows on player pages, 1..kGruppen, set by Berechnen.
    int gruppen_ = 1;
};

}  // namespace

void UebersichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const fs::path team = UnterOrdner(ordner, "Team");
    // One page per period, 0 season, 1 Hinrunde and 2 Rückrunde, all in the Team folder.
    for (int v = 0; v < 3; ++v) UebersichtSeite(a, zufall, team, v);
}

int SpielerSeitenNummer(const LigaDaten& liga, int p) { return SeitenSpieler(liga, p); }

int ErsteAnschriftRolle(const LigaDaten& liga) {
    // The lowest role with a title, or 0 when no role has one.
    for (int k = 1; k <= kAnschriften; ++k)
        if (!liga.Einstellungen.AnschriftTitel[k - 1].leer()) return k;
    return 0;
}

void AnschriftenSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const fs::path team = UnterOrdner(ordner, "Team");
    for (int k = 1; k <= kAnschriften; ++k)
        if (!a.L().Einstellungen.AnschriftTitel[k - 1].leer()) AnschriftSeite(a, zufall, team, k);
}

bool SpielerSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    int belegt = 0;
    // The prompt counts occupied slots. Records that get no page are still counted here, so the
    // number can exceed the pages actually written.
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (a.L().spieler(p).belegt()) ++belegt;
    // Cancelling returns false before any balance is computed or any file is written.
    if (a.benutzer.Frage("Es werden jetzt " + Zahl(belegt) + " Spielerseiten generiert !",
                         Knoepfe::OkAbbrechen) == Antwort::Abbrechen)
        return false;
    DetailSeiten seiten(a, zufall, ordner);
    const std::vector<int> spieler = seiten.Spielerseiten();
    const std::vector<int> paare = seiten.Paarseiten();
    // The bar counts the pages written, so it ends full even when some players get none.
    const int anzahl = static_cast<int>(spieler.size() + paare.size());
    int geschrieben = 0;
    // The bar starts at 0 of the page total and advances after each written page.
    a.benutzer.Fortschritt(0, anzahl);
    for (const int p : spieler) {
        seiten.SpielerSeite(p);
        a.benutzer.Fortschritt(++geschrieben, anzahl);
    }
    for (const int i : paare) {
        seiten.PaarSeite(i);
        a.benutzer.Fortschritt(++geschrieben, anzahl);
    }
    return true;
}

}  // namespace zemo
