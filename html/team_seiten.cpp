/*
 * Writes the club index and each team's pages into the site folder's "Team" folder. A Lauf is
 * built once per run and holds what every page shares: the Rechnen work tables, the comment list,
 * the date order of each half, the league's doubles pairs and the game-system numbers. For each
 * occupied team, a TeamSeiten writes the season page, then the half pages, statistics page and
 * comparison page as the HTMLTeam entries ask. All of them reuse the Lauf's one buffer and
 * Rechnen, so each page recomputes what it shows before reading it. The season page must come
 * first, because the comparison page reuses its player rows.
 */
#include "html/team_seiten.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/team_nr_text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "html/bezeichnungen.h"
#include "html/ordner.h"
#include "html/spieler_seiten.h"
#include "html/spielplan_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/interne_stat.h"
#include "stats/liga_system.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Grey background of the Kampflos and Gesamt summary rows.
constexpr const char* Grau = " bgcolor=\"#D6D6D6\"";

// The pages of a team: v = 0 season, 1 Hinrunde, 2 Rueckrunde, 3 statistics, 4 comparison.
constexpr int kSaison = 0, kStatistik = 3, kVergleich = 4;

std::string Zahl(long long z) { return std::to_string(z); }

// Entry k of HTMLTeam. The entries read here are: 1 captain and hall, 2 player table, 3 half
// pages, 4 statistics, 5 comparison, 5 or 6 the closing form tag, 7 lineup overview, 8 address
// pages, and 10 player and pair pages.
bool Gesetzt(const LigaEinstellungen& e, int k) { return e.HTMLTeam[k] != 0; }

// Entries 3, 4 and 5 give a team more than one page: then its pages carry a selection box.
bool MitAuswahl(const LigaEinstellungen& e) {
    return Gesetzt(e, 3) || Gesetzt(e, 4) || Gesetzt(e, 5);
}

// Range check before a number is used to look up liga.spieler.
bool GueltigerSpieler(int p) { return p >= 1 && p <= kSpielerSlots; }

// Name plus suffix, the blank also before the empty suffix of team number 1.
std::string NameMitNumeral(const LigaDaten& liga, int t) {
    const TeamDaten& team = liga.team(t);
    return HtmlText(team.Name.get()) + " " + TeamNumeralAbZwei(liga, team.TeamNr);
}

// A balance without games shows a blank cell instead of 0 : 0; 3 wins and 1 loss give "3 : 1".
std::string Bilanz(long long siege, long long niederlagen) {
    if (siege == 0 && niederlagen == 0) return "&nbsp;";
    return Zahl(siege) + " : " + Zahl(niederlagen);
}

// A value in hundredths with two decimals and "," ("12,50").
std::string ZweiDezimalen(double wert) { return QuotientText(RundenGerade(wert * 100)); }

// The select line of the selection block, whose form lines are indented.
void SelectZeile(Seitenpuffer& puffer) {
    puffer.zeile(
        "   <select name=\"Auswahl\" size=1 "
        "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex]."
        "value)\">");
}

// A doubles pair by its two player numbers, in the order Rechnen listed them.
struct Paar {
    int a = 0, b = 0;
};

// What every page of the run shares: the league, the computation, the numbers of the league
// that do not change between the pages.
struct Lauf {
    Anwendung& a;
    const LigaDaten& liga;
    const LigaEinstellungen& e;
    Seitenumfeld umfeld;
    Seitenpuffer puffer;
    std::unique_ptr<Rechnen> r;  // the work tables are large; they live on the heap
    fs::path team;               // the folder "Team"
    int gruppen = 1;             // balance groups of the league's game system
    int doppel = 0;              // doubles of the league's game system
    int kampflosSpiele = 0;
    bool verlinken = false;         // player and pair pages are written
    std::vector<Paar> doppelListe;  // the league's pairs; index + 1 is a pair's page number
    Kommentare kommentare;          // the schedule rows mark the matches with a comment
    std::array<std::vector<int>, kRunden + 1> datumsFolge;  // per half

    // Members are built in declaration order, so liga, e and r are ready before the body runs. The
    // season-wide doubles balance is computed here once and copied into doppelListe, because each
    // team page later recomputes DoppelPaar for that team alone. The list stops at the first slot
    // without a first player.
    Lauf(Anwendung& anw, Zufallsquelle& zufall, const fs::path& ordner)
        : a(anw),
          liga(anw.L()),
          e(anw.L().Einstellungen),
          umfeld{anw.L(), anw.pfade, anw.uhr, zufall},
          puffer(anw.benutzer),
          r(std::make_unique<Rechnen>(anw)),
          team(UnterOrdner(ordner, "Team")),
          verlinken(Gesetzt(anw.L().Einstellungen, 10)),
          kommentare(anw) {
        // The date order of each half is made once and used by every team's Paarungen table.
        for (int h = 1; h <= kRunden; ++h) datumsFolge[h] = DatumsFolge(liga, h);
        const LigaSystemWerte system = LigaSystemLesen(a);
        gruppen = system.paarkreuze;
        doppel = system.doppel;
        kampflosSpiele = LigaKampflosSpiele(a.katalog, liga);
        r->DoppelBilanzBerechnen({.runde = Runde::Saison});
        for (int i = 1; i <= kDoppelPaare && r->DoppelPaar[i].SpielerA != 0; ++i)
            doppelListe.push_back({r->DoppelPaar[i].SpielerA, r->DoppelPaar[i].SpielerB});
    }

    // Gives the plain name when player pages are not written or the player has no page number (0).
    std::string SpielerLink(int p) const {
        const std::string name = SpielerVollname(liga, p);
        if (!verlinken) return name;
        const int q = SpielerSeitenNummer(liga, p);
        if (q == 0) return name;
        return "<a href=\"../Spieler/" + DreiStellen(q) + ".htm\">" + name + "</a>";
    }

    // The pair is found in either order of its players. Its page number is its position in
    // doppelListe plus one, so the third pair links to page 3. A pair not in the season list stays
    // unlinked.
    std::string PaarLink(int p1, int p2) const {
        const std::string namen = SpielerVollname(liga, p1) + " / " + SpielerVollname(liga, p2);
        if (!verlinken) return namen;
        for (std::size_t i = 0; i < doppelListe.size(); ++i) {
            const Paar& x = doppelListe[i];
            if ((x.a == p1 && x.b == p2) || (x.a == p2 && x.b == p1))
                return "<a href=\"../Doppel/" + DreiStellen(static_cast<int>(i) + 1) + ".htm\">" +
                       namen + "</a>";
        }
        return namen;
    }
};

// --- "Vereine.htm" ------------------------------------------------------------------------

void VereineSchreiben(Lauf& l, const fs::path& ordner) {
    // Links the lineup overview (entry 7), then the address pages (entry 8 and a named role), then
    // every occupied team in slot order. The team links use the same two-digit slot name as the
    // files TeamSeiten writes.
    Seitenpuffer& p = l.puffer;
    Seitenkopf(p, l.umfeld, "Die Teams", "");
    p.zeile("<BODY class=\"MainFrame\">");
    p.zeile("<br>");
    p.zeile("<div align=\"center\" class=\"Uberschrift\">Vereine</div>");
    p.zeile("<br>");
    p.zeile("<div align=\"center\">");
    p.zeile(
        "<table border=\"5\" cellpadding=\"1\" cellspacing=\"0\" class=\"TabelleGros\"><tr><td "
        "align=\"center\"><br>");
    p.zeile("<table><tr><td width=\"20\"></td><td class=\"TabelleGros\"><div align=\"left\">");
    if (Gesetzt(l.e, 7))
        p.zeile("<li><a href=\"Team/Ubersicht.htm\">Mannschaftsaufstellungen</a></li><br><br>");
    // The address pages begin with the first role that has a name; without one there is none.
    if (const int rolle = ErsteAnschriftRolle(l.liga); Gesetzt(l.e, 8) && rolle != 0)
        p.zeile("<li><a href=\"Team/Anschriften" + std::to_string(rolle) +
                ".htm\">Anschriften und Adressen</a></li><br><br>");
    for (int t = 1; t <= kTeams; ++t)
        if (l.liga.team(t).belegt())
            p.zeile("<li><a href=\"Team/" + ZweiStellen(t) + ".htm\">" +
                    TeamBezeichnung(l.liga, t) + "</a></li>");
    p.zeile("</div></td><td width=\"20\"></td></tr></table><br>");
    p.zeile("</td></tr></table>");
    p.zeile("</div>");
    Seitenfuss(p, l.umfeld);
    p.schreiben(ordner / "Vereine.htm");
}

// --- the pages of one team ------------------------------------------------------------------

// One row of a team's player table: the position in its list and the player.
struct SpielerZeile {
    int position = 0;
    int spieler = 0;
};

// Returns the roster entry of player p, or nullptr when he is not on the roster, e.g. a player who
// only appears on a display list.
const KaderEintrag* KaderEintragVon(const TeamDaten& team, int p) {
    for (const KaderEintrag& k : team.Kader)
        if (k.Spieler == p) return &k;
    return nullptr;
}

// Writes the pages of one team. It keeps references into the Lauf and uses its buffer and Rechnen,
// so it must live only while the Lauf does, and its pages are written one after another.
class TeamSeiten {
public:
    TeamSeiten(Lauf& l, int t)
        : l_(l), liga_(l.liga), t_(t), team_(l.liga.team(t)), nn_(ZweiStellen(t)) {}

    // The season page always comes first, because Periode stores its player rows in saisonZeilen_
    // for Vergleich. The conditions here match the options Auswahlblock lists, so every option
    // points at a page that is written.
    void Schreiben() {
        const LigaEinstellungen& e = l_.e;
        Periode(kSaison);
        if (Gesetzt(e, 3)) {
            Periode(1);
            Periode(2);
        }
        if (Gesetzt(e, 4)) Statistik();
        if (Gesetzt(e, 5)) Vergleich();
    }

private:
    Lauf& l_;
    const LigaDaten& liga_;
    int t_;
    const TeamDaten& team_;
    std::string nn_;
    std::vector<SpielerZeile> saisonZeilen_;  // the season's rows, for the comparison page

    Seitenpuffer& p() { return l_.puffer; }
    Rechnen& r() { return *l_.r; }

    // --- head and selection block --------------------------------------------------------

    void Auswahlblock(int v) {
        const LigaEinstellungen& e = l_.e;
        const bool auswahl = MitAuswahl(e);
        if (auswahl) p().zeile("<table width=\"100%\"><tr><td>");
        ZurueckLink(p(), Einzug::ZweiLeer);
        p().zeile("");
        if (!auswahl) return;
        p().zeile("</td><td width=\"*\" align=\"right\">");
        p().zeile(" <form>");
        p().zeile("  <div align=\"right\">");
        SelectZeile(p());
        // An option's value is nn_ plus the page's suffix, the same name the page's own writer
        // uses, e.g. nn_ + "Sonst.htm" for the statistics page.
        const auto option = [&](const std::string& datei, int seite, const std::string& text) {
            p().zeile("       <option value=\"../Team/" + nn_ + datei + ".htm\" " +
                      (seite == v ? " Selected" : "") + ">" + text);
        };
        option("", kSaison, "Gesamt");
        if (Gesetzt(e, 3)) {
            option("H", 1, "Hinrunde");
            option("R", 2, "Rückrunde");
        }
        if (Gesetzt(e, 4)) option("Sonst", kStatistik, "Sonstige Statistiken");
        if (Gesetzt(e, 5)) option("Vergleich", kVergleich, "Gegenüberstellung");
        p().zeile("  </select>");
        p().zeile("  </div>");
        p().zeile("</td></tr></table>");
    }

    // Head, script, body and selection block of a team's page.
    void Kopf(const std::string& titel, int v, bool skript) {
        Seitenkopf(p(), l_.umfeld, titel, "../");
        if (skript) Auswahlskript(p());
        p().zeile("<BODY class=\"MainFrame\">");
        p().zeile("");
        Auswahlblock(v);
        p().zeile("");
    }

    // --- season and halves --------------------------------------------------------------

    void Periode(int v) {
        // v is 0 for the season, 1 for the Hinrunde and 2 for the Rueckrunde. It indexes Zusatz,
        // picks the file suffix "", "H" or "R", and is cast straight to Runde for the computation.
        static const char* const Zusatz[] = {"", " (Ergebnisse Hinrunde)",
                                             " (Ergebnisse Rückrunde)"};
        const LigaEinstellungen& e = l_.e;
        const fs::path datei = l_.team / (nn_ + (v == 1 ? "H" : v == 2 ? "R" : "") + ".htm");
        const std::string label = TeamBezeichnung(liga_, t_);
        Kopf(label, v, MitAuswahl(e));
        p().zeile("<div align=\"center\" class=\"Uberschrift\">" + label + Zusatz[v] + "</div>");
        p().zeile("<br>");
        if (!team_.Homepage.leer()) {
            const std::string seite = HtmlText(team_.Homepage.get());
            p().zeile("<div align=\"center\" class=\"NormalFett\">Homepage : <a href=\"" +
                      WebAdresse(team_.Homepage.get()) + "\" target=\"_blank\">" + seite +
                      "</a></div>");
            p().zeile("<br>");
        }
        p().zeile("<div align=\"center\">");
        if (team_.Zurueckgezogen) {
            p().zeile(
                "<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom "
                "Spielberieb zurückgezogen.</font></div>");
            p().zeile("<br>");
        }
        if (team_.Gestrichen) {
            p().zeile(
                "<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom "
                "Spielberieb gestrichen.</font></div>");
            p().zeile("<br>");
        }
        // Captain and hall appear only on the season page and only with entry 1.
        if (v == kSaison && Gesetzt(e, 1)) {
            Mannschaftsfuehrer();
            Sporthalle();
        }
        // The three computations must precede Zeilen: HatSpiele reads this team's SpielerBilanz
        // and DoppelPaar for the period. The team-wise DoppelBilanzBerechnen also replaces the
        // season pair list held in Rechnen; Lauf keeps its own copy.
        const Runde runde = static_cast<Runde>(v);
        r().BilanzBerechnen({.runde = runde, .team = t_});
        r().QuotientBerechnen(t_);
        r().DoppelBilanzBerechnen({.runde = runde, .team = t_, .nachTeam = true});
        const std::vector<SpielerZeile> zeilen = Zeilen(v);
        // Kept for the comparison page, which lists the season's players in every half table.
        if (v == kSaison) saisonZeilen_ = zeilen;
        if (Gesetzt(e, 2)) SpielerTabelle(zeilen);
        if (v == kSaison) GesperrteSpieler();
        DoppelTabelle();
        // The page is written in two parts: the part so far is written and the buffer emptied,
        // then the rest is collected and appended to the same file.
        p().schreiben(datei);
        p().leeren();

        // Withdrawn and struck teams get no match table.
        if (!team_.Zurueckgezogen && !team_.Gestrichen) Paarungen(v);
        if (Gesetzt(e, 5) || Gesetzt(e, 6)) p().zeile("</form>");
        if (v == kSaison) Vermerk();
        Seitenfuss(p(), l_.umfeld);
        p().anhaengen(datei);
        p().leeren();
    }

    // PersHTML picks the columns. 0 shows name with address, phones and mail; 1 the name only; 2
    // name and mail; 3 name, phones and mail; 4 name with address and mail.
    void Mannschaftsfuehrer() {
        const AnschriftDaten& mf = team_.Anschriften[0];
        const int pers = l_.e.PersHTML;
        p().zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        p().zeile(
            " <tr><td width=\"515\" class=\"TabelleGros\" "
            "colspan=\"3\">Mannschaftsf&uuml;hrer</td></tr>");
        p().zeile(" <tr>");
        std::string name = HtmlText(mf.Name.get());
        if (pers == 0 || pers == 4)
            name += "<br>" + HtmlText(mf.Strasse.get()) + "<br>" + HtmlText(mf.Ort.get());
        p().zeile("   <td width=\"150\" class=\"TabelleFelder\" valign=\"Top\">" + name + "</td>");
        if (pers == 0 || pers == 3)
            p().zeile("     <td width=\"150\" class=\"TabelleFelder\" valign=\"Top\">Tel. : " +
                      HtmlText(mf.Telefon.get()) + "<br>Fax : " + HtmlText(mf.Fax.get()) +
                      "<br>Dienst : " + HtmlText(mf.Dienst.get()) + "</td>");
        if (pers != 1) {
            const std::string mail = HtmlText(mf.EMail.get());
            p().zeile(
                "     <td width=\"200\" class=\"TabelleFelder\" valign=\"Top\">Email : <a "
                "href=\"mailto:" +
                mail + "\">" + mail + "</a><br>Mobil : " + HtmlText(mf.Mobil.get()) + "</td>");
        }
        p().zeile("    </tr>");
        p().zeile("</table>");
        p().zeile("<br>");
    }

    // Empty hall parts are left out together with their separator: name "Halle", no street and
    // town "Ort" give "Halle, Ort". Spieltag2 is 0 for no second day; otherwise it is passed to
    // WochentagName less one.
    void Sporthalle() {
        const AnschriftDaten& halle = team_.Anschriften[1];
        std::string ort = HtmlText(halle.Name.get());
        const auto teil = [&](const std::string& vorne, const std::string& text) {
            if (!text.empty()) ort += vorne + HtmlText(text);
        };
        teil(", ", halle.Strasse.get());
        teil(", ", halle.Ort.get());
        teil(", Tel. : ", halle.Telefon.get());
        std::string tag =
            "Spieltag : " + WochentagName(team_.Spieltag) + ", " + HtmlText(team_.Zeit.get());
        if (team_.Spieltag2 != 0)
            tag += " (alternativ " + WochentagName(team_.Spieltag2 - 1) + ", " +
                   HtmlText(team_.Zeit2.get()) + ")";
        if (!team_.Ballfarbe.leer()) tag += " - Ballfarbe " + HtmlText(team_.Ballfarbe.get());
        p().zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" >");
        p().zeile(" <tr><td width=\"515\" class=\"TabelleGros\">Sporthalle</td></tr>");
        p().zeile(" <tr><td class=\"TabelleFelder\">" + ort + "&nbsp;</td>");
        p().zeile(" </tr>");
        p().zeile(" <tr><td class=\"TabelleFelder\">" + tag + "</td></tr>");
        p().zeile("</table>");
    }

    // Whether player p has games for this team in the period just computed.
    bool HatSpiele(int p) const {
        // Reads the balances of the last computation, so the answer belongs to the period Periode
        // just computed. Any participation, win or loss in any group counts, as does a listed pair
        // containing p that has games.
        const SpielerBilanzZeile& b = l_.r->SpielerBilanz[p];
        for (int g = 0; g < kGruppen; ++g)
            if (b.Teilnahmen[g] + b.Siege[g] + b.Niederlagen[g] > 0) return true;
        for (int i = 1; i <= kDoppelPaare && l_.r->DoppelPaar[i].SpielerA != 0; ++i) {
            const DoppelPaarZeile& d = l_.r->DoppelPaar[i];
            if ((d.SpielerA == p || d.SpielerB == p) && d.SiegeGesamt + d.NiederlagenGesamt > 0)
                return true;
        }
        return false;
    }

    // The players of the period's display list when it is in use, else of the roster; a
    // substitute only when he played in the period or is a youth player.
    std::vector<SpielerZeile> Zeilen(int v) const {
        // Only periods 0 to 2 can use a display list, and only when AufstellungAktiv says 1;
        // entries not marked Anzeigen 1 are left out. The position is the slot index plus one, so
        // skipped slots leave gaps: with slot 3 hidden, the rows read 1, 2, 4. A player with a
        // roster substitute mark stays only if he has games in this period or is Jugend or JES.
        std::vector<SpielerZeile> zeilen;
        const bool liste = v <= 2 && team_.AufstellungAktiv[v] == 1;
        for (int k = 0; k < kKaderPlaetze; ++k) {
            const int sp = liste ? team_.Aufstellung[v][k].Spieler : team_.Kader[k].Spieler;
            if (liste && team_.Aufstellung[v][k].Anzeigen != 1) continue;
            if (!EchterSpieler(liga_, sp)) continue;
            const KaderEintrag* eintrag = KaderEintragVon(team_, sp);
            const SpielerDaten& s = liga_.spieler(sp);
            if (eintrag && eintrag->ErsatzKenn != 0 && !HatSpiele(sp) && !s.Jugend && !s.JES)
                continue;
            zeilen.push_back({k + 1, sp});
        }
        return zeilen;
    }

    // The group columns of the balances: none with one group.
    int Spalten() const { return l_.gruppen > 1 ? l_.gruppen : 0; }

    // The balance cells of a row: the groups, the total, and the quotient cell when shown.
    void BilanzZellen(const std::string& zelle, const std::array<long long, kGruppen>& siege,
                      const std::array<long long, kGruppen>& niederlagen,
                      const std::string& quotient) {
        // The total sums only the league's groups, 0 to gruppen - 1. With two groups, wins {3, 1}
        // and losses {0, 2} give the cells "3 : 0" and "1 : 2" and the total "4 : 2". With one
        // group, only the total cell is written.
        long long s = 0, n = 0;
        for (int g = 0; g < l_.gruppen; ++g) {
            s += siege[g];
            n += niederlagen[g];
        }
        for (int g = 0; g < Spalten(); ++g)
            p().zeile(zelle + Bilanz(siege[g], niederlagen[g]) + "</td>");
        p().zeile(zelle + Bilanz(s, n) + "</td>");
        if (l_.e.ExtraQuotient != 0) p().zeile(zelle + quotient + "</td>");
    }

    void SpielerTabelle(const std::vector<SpielerZeile>& zeilen) {
        // Two groups get the headers Ob./Unt., three get Ob./Mit./Unt., and any other count gets
        // the four Platz labels. They are only used when Spalten is above 0.
        static const char* const Zwei[] = {"Ob. Pk", "Unt. Pk"};
        static const char* const Drei[] = {"Ob. Pk", "Mit. Pk", "Unt. Pk"};
        static const char* const Vier[] = {"Platz 1", "Platz 2", "Platz 3", "Platz 4"};
        const char* const* kopf = l_.gruppen == 2 ? Zwei : l_.gruppen == 3 ? Drei : Vier;
        p().zeile("<br>");
        p().zeile("");
        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\" >");
        p().zeile(" <tr><td width=\"520\" colspan=\"" + Zahl(Spalten() + 5) +
                  "\" class=\"TabelleGros\">Spieler</td></tr>");
        p().zeile(" <tr>");
        p().zeile("    <td class=\"TabelleTop\">Nr.</td>");
        p().zeile("    <td class=\"TabelleTop\">Spieler</td>");
        p().zeile("\t<td class=\"TabelleTop\">Bemerkung</td>");
        for (int g = 0; g < Spalten(); ++g)
            p().zeile(std::string("\t<td class=\"TabelleTop\">") + kopf[g] + "</td>");
        p().zeile("\t<td class=\"TabelleTop\">Gesamt</td>");
        if (l_.e.ExtraQuotient != 0) p().zeile("\t<td class=\"TabelleTop\">Quotient</td>");
        p().zeile(" </tr>");

        const QuotientArt art = QuotientArtDer(l_.e);
        const std::string zelle = "  \t<td class=\"TabelleFelderC\">";
        std::array<long long, kGruppen> summeS{}, summeN{};
        // The column totals run over every player slot, not only the rows shown, so players left
        // out of the table still count in Gesamt.
        for (int sp = 1; sp <= kSpielerSlots; ++sp)
            for (int g = 0; g < kGruppen; ++g) {
                summeS[g] += r().SpielerBilanz[sp].Siege[g];
                summeN[g] += r().SpielerBilanz[sp].Niederlagen[g];
            }
        for (const SpielerZeile& z : zeilen) {
            const SpielerBilanzZeile& b = r().SpielerBilanz[z.spieler];
            std::string marken = SpielerMarken(liga_, z.spieler);
            // The marks text loses its first two characters and its last one for the cell; no
            // marks give a blank cell.
            marken = marken.empty() ? "&nbsp;" : marken.substr(2, marken.size() - 3);
            p().zeile("  <tr>");
            p().zeile("   <td class=\"TabelleFelder\" align=\"right\">" + Zahl(z.position) +
                      "</td>");
            p().zeile("   <td class=\"TabelleFelder\">" + l_.SpielerLink(z.spieler) + "</td>");
            p().zeile(zelle + marken + "</td>");
            std::array<long long, kGruppen> s{}, n{};
            for (int g = 0; g < kGruppen; ++g) {
                s[g] = b.Siege[g];
                n[g] = b.Niederlagen[g];
            }
            BilanzZellen(zelle, s, n, QuotientAnzeige(b.Quotient, art, l_.e.QuotientBasis.get()));
            p().zeile("  </tr>");
        }
        const std::string grau = "  \t<td class=\"TabelleFelderC\"" + std::string(Grau) + ">";
        std::array<long long, kGruppen> ks{}, kn{};
        // The team's walkover balances per group form the Kampflos row and are added to the
        // totals, so Gesamt covers all players plus walkovers.
        for (int g = 0; g < kGruppen; ++g) {
            ks[g] = r().TeamPKBilanz[t_][g].Siege;
            kn[g] = r().TeamPKBilanz[t_][g].Niederlagen;
            summeS[g] += ks[g];
            summeN[g] += kn[g];
        }
        // Both summary rows are grey, with blank number, remark and quotient cells.
        for (const auto& [text, siege, niederlagen] :
             {std::tuple{"Kampflos", ks, kn}, std::tuple{"Gesamt", summeS, summeN}}) {
            p().zeile("  <tr>");
            p().zeile("   <td" + std::string(Grau) + " class=\"TabelleFelderC\">&nbsp;</td>");
            p().zeile("   <td class=\"TabelleFelder\"" + std::string(Grau) + ">" + text + "</td>");
            p().zeile(grau + "&nbsp;</td>");
            BilanzZellen(grau, siege, niederlagen, "&nbsp;");
            p().zeile("  </tr>");
        }
        p().zeile("");
        p().zeile("</table>");
    }

    void GesperrteSpieler() {
        std::vector<std::string> namen;
        // Takes up to ten blocked names. Empty slots are skipped, and a non-empty mark is added in
        // parentheses. No table is written when no name is set.
        for (int i = 0; i < 10; ++i) {
            if (team_.SperrName[i].leer()) continue;
            std::string name = HtmlText(team_.SperrName[i].get());
            if (!team_.SperrKenn[i].leer()) name += " (" + HtmlText(team_.SperrKenn[i].get()) + ")";
            namen.push_back(name);
        }
        if (namen.empty()) return;
        p().zeile("<br>");
        p().zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        p().zeile("   <tr>");
        p().zeile("\t<td class=\"TabelleGros\" width=\"520\">Gesperrte Spieler</td>");
        p().zeile("   </tr>");
        for (const std::string& name : namen)
            p().zeile("     <tr><td class=\"TabelleFelderC\">" + name + "</td></tr>");
        p().zeile("</table>");
    }

    void DoppelTabelle() {
        const Rechnen& rr = r();
        // Writes nothing when the game system has no doubles or the team's pair list, computed per
        // team in Periode, is empty. The pairs run until the first slot without a first player.
        if (l_.doppel == 0 || rr.DoppelPaar[1].SpielerA == 0) return;
        p().zeile("<br>");
        p().zeile("");
        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\" >");
        p().zeile(" <tr><td colspan=\"2\" width=\"525\" class=\"TabelleGros\">Doppel</td></tr>");
        long long siege = 0, niederlagen = 0;
        for (int i = 1; i <= kDoppelPaare && rr.DoppelPaar[i].SpielerA != 0; ++i) {
            const DoppelPaarZeile& d = rr.DoppelPaar[i];
            siege += d.SiegeGesamt;
            niederlagen += d.NiederlagenGesamt;
            p().zeile("  <tr>");
            p().zeile("  <td class=\"TabelleFelder\">" + l_.PaarLink(d.SpielerA, d.SpielerB) +
                      "</td>");
            p().zeile("  <td class=\"TabelleFelderC\">" + Zahl(d.SiegeGesamt) + " : " +
                      Zahl(d.NiederlagenGesamt) + "</td>");
            p().zeile("  </tr>");
        }
        // The team's doubles walkovers make the Kampflos row and join the totals.
        const TeamBilanz& k = rr.TeamDoppelBilanz[t_];
        siege += k.Siege;
        niederlagen += k.Niederlagen;
        for (const auto& [text, s, n] : {std::tuple{"Kampflos", static_cast<long long>(k.Siege),
                                                    static_cast<long long>(k.Niederlagen)},
                                         std::tuple{"Gesamt", siege, niederlagen}}) {
            p().zeile("  <tr>");
            p().zeile("  <td class=\"TabelleFelder\"" + std::string(Grau) + ">" + text + "</td>");
            p().zeile("  <td class=\"TabelleFelderC\"" + std::string(Grau) + ">" + Zahl(s) + " : " +
                      Zahl(n) + "</td>");
            p().zeile("  </tr>");
        }
        p().zeile("</table>");
    }

    // A match of this team is an occupied slot with the team as home or guest.
    bool SpieltMit(const SpielDaten& sp) const {
        return sp.belegt() && (sp.HeimTeam == t_ || sp.GastTeam == t_);
    }

    void Paarungen(int v) {
        p().zeile("");
        p().zeile("<br>");
        p().zeile("");
        p().zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        p().zeile("  <tr><td colspan=\"7\" class=\"TabelleGros\">Paarungen</td></tr>");
        p().zeile("  <tr>");
        p().zeile("\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>");
        p().zeile("\t<td width=\"130\"class=\"TabelleTop\">Datum</td>");
        p().zeile("\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>");
        p().zeile("\t<td width=\"150\"class=\"TabelleTop\">Heim</td>");
        p().zeile("\t<td width=\"150\" class=\"TabelleTop\">Gast</td>");
        p().zeile("\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>");
        p().zeile("  </tr>");
        // Rows link with "../" since the page lies in the Team folder. Each row showing a walkover
        // mark sets kampflosHinweis for the note below.
        ZeilenUmfeld zeile{l_.a, "../", l_.kampflosSpiele, false, &l_.kommentare};
        bool gezeigt = false;
        // Season pages take both halves in turn, a half page only its own. Within a half, the
        // matches follow the date order made in Lauf.
        for (int h = 1; h <= kRunden; ++h) {
            if (v != kSaison && v != h) continue;
            for (const int m : l_.datumsFolge[h]) {
                if (!SpieltMit(liga_.spiel(h, m))) continue;
                SpielplanZeile(p(), zeile, h, m, false);
                gezeigt = true;
            }
        }
        p().zeile("</table>");
        p().zeile("");
        p().zeile("<br>");
        // gezeigt stays false when the team has no occupied match in the chosen halves.
        if (!gezeigt)
            p().zeile(
                "<div class=\"NormalFett\">Es wurden noch keine Spielpaarungen festgelegt</div>");
        if (zeile.kampflosHinweis)
            p().zeile(
                "<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
                "gewertet</div>");
    }

    // The team's public note beside the league: every line as text.
    void Vermerk() {
        // The note file is Verein_<team number>_Off.txt in the league's folder below Pfad_Files.
        // Nothing is written when SichererLigaName rejects the league name or the file gives no
        // lines.
        const std::string name = liga_.Einstellungen.DateiName.get();
        if (!SichererLigaName(name)) return;
        const fs::path datei = l_.a.pfade.Pfad_Files / name / ("Verein_" + Zahl(t_) + "_Off.txt");
        const std::vector<std::string> zeilen = SeitenDateiZeilen(datei);
        if (zeilen.empty()) return;
        p().zeile("");
        p().zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        p().zeile("  <tr><td class=\"TabelleFelder\" width=\"550\">");
        for (const std::string& z : zeilen) p().zeile(HtmlText(z));
        p().zeile("  <td></tr>");
        p().zeile("</table>");
    }

    // --- team statistics ------------------------------------------------------------------

    struct Spiel {
        // A counted match seen from this team: its half and slot, whether it played at home, and
        // the games it and its opponent won.
        int h = 0, m = 0;
        bool heim = false;
        int eigene = 0, gegner = 0;
    };

    // Collects this team's occupied matches with Status 0, in half-then-slot order; with
    // auchSchnell, Status 5 matches are taken as well.
    std::vector<Spiel> Spiele(bool auchSchnell) const {
        std::vector<Spiel> spiele;
        for (int h = 1; h <= kRunden; ++h)
            for (int m = 1; m <= kSpielSlots; ++m) {
                const SpielDaten& sp = liga_.spiel(h, m);
                if (!SpieltMit(sp)) continue;
                if (!(sp.Status == 0 || (auchSchnell && sp.Status == 5))) continue;
                const bool heim = sp.HeimTeam == t_;
                spiele.push_back({h, m, heim, heim ? sp.SpieleHeim : sp.SpieleGast,
                                  heim ? sp.SpieleGast : sp.SpieleHeim});
            }
        return spiele;
    }

    // haelfte 0 takes both halves, otherwise only that half; heim 0 takes all matches, 1 home and
    // 2 away matches. Two matches 9:4 and 8:8 give 1 win, 1 draw, 0 losses and games 17 : 12.
    void BilanzZeile(const std::string& text, const std::vector<Spiel>& spiele, int haelfte,
                     int heim) {
        int s = 0, u = 0, n = 0, eigene = 0, gegner = 0;
        for (const Spiel& x : spiele) {
            if (haelfte != 0 && x.h != haelfte) continue;
            if (heim != 0 && x.heim != (heim == 1)) continue;
            if (x.eigene > x.gegner) ++s;
            if (x.eigene == x.gegner) ++u;
            if (x.eigene < x.gegner) ++n;
            eigene += x.eigene;
            gegner += x.gegner;
        }
        p().zeile(" <tr>");
        p().zeile("     <td class=\"TabelleFelderC\">" + text + "</td>");
        for (const int zahl : {s, u, n})
            p().zeile("     <td class=\"TabelleFelderC\">" + Zahl(zahl) + "</td>");
        p().zeile("     <td class=\"TabelleFelderC\">" + Zahl(eigene) + " : " + Zahl(gegner) +
                  "</td>");
        p().zeile(" </tr>");
    }

    // Up to three matches of a group, the best first; ties keep the match order.
    void Besondere(const std::string& text, std::vector<Spiel> spiele, ZeilenUmfeld& zeile,
                   bool (*gehoert)(const Spiel&), int (*wert)(const Spiel&)) {
        // spiele is a copy, so each group filters and sorts its own. stable_sort by descending
        // wert keeps the half-and-slot order among equal matches. For the closest matches, wert is
        // the smaller side's games, so 8:8 ranks above 9:7.
        p().zeile(" <tr><td colspan=\"6\" class=\"TabelleTop\">" + text + "</td></tr>");
        std::erase_if(spiele, [&](const Spiel& x) { return !gehoert(x); });
        std::stable_sort(spiele.begin(), spiele.end(),
                         [&](const Spiel& x, const Spiel& y) { return wert(x) > wert(y); });
        for (std::size_t i = 0; i < spiele.size() && i < 3; ++i)
            SpielplanZeile(p(), zeile, spiele[i].h, spiele[i].m, false);
    }

    void Statistik() {
        // Written in two parts like Periode: the head is written first and the tables are
        // appended. The balances and averages count only Status 0 matches; the special results
        // also take Status 5 ones.
        const fs::path datei = l_.team / (nn_ + "Sonst.htm");
        const std::string titel = "Sonstige Teamstatistiken " + NameMitNumeral(liga_, t_);
        Kopf(titel, kStatistik, true);
        p().zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
        p().zeile("<br>");
        p().zeile("<div align=\"center\">");
        p().schreiben(datei);
        p().leeren();

        const std::vector<Spiel> spiele = Spiele(false);
        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        p().zeile(" <tr><td colspan=\"5\" class=\"TabelleGros\">Bilanz</td></tr>");
        p().zeile(" <tr>");
        p().zeile("     <td class=\"TabelleTop\" width=\"210\">&nbsp;</td>");
        p().zeile("     <td class=\"TabelleTop\" width=\"70\">Sieg</td>");
        p().zeile("     <td class=\"TabelleTop\" width=\"70\">Unentsch.</td>");
        p().zeile("     <td class=\"TabelleTop\" width=\"70\">Niederlage</td>");
        p().zeile("     <td class=\"TabelleTop\" width=\"90\">Spiele</td>");
        p().zeile(" </tr>");
        BilanzZeile("Bilanz gesamte Saison", spiele, 0, 0);
        BilanzZeile("Bilanz Hinrunde", spiele, 1, 0);
        BilanzZeile("Bilanz Rückrunde", spiele, 2, 0);
        BilanzZeile("Bilanz Heimspiele", spiele, 0, 1);
        BilanzZeile("Bilanz Auswärtsspiele", spiele, 0, 2);
        p().zeile("</table>");
        p().zeile("<br>");

        double eigene = 0, gegner = 0;
        int siege = 0, remis = 0, niederlagen = 0;
        for (const Spiel& x : spiele) {
            eigene += x.eigene;
            gegner += x.gegner;
            siege += x.eigene > x.gegner;
            remis += x.eigene == x.gegner;
            niederlagen += x.eigene < x.gegner;
        }
        const double anzahl = static_cast<double>(spiele.size());
        // Averages per counted match, or 0 when there are none. With three matches and 27 own
        // games, Eigene shows 9 as "9,00"; two wins in three matches give 100 * 2 / 3, about 66.67
        // %.
        const auto schnitt = [&](double wert) {
            return ZweiDezimalen(anzahl > 0 ? wert / anzahl : 0);
        };
        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        p().zeile(" <tr><td colspan=\"3\" class=\"TabelleGros\">Spiele pro Punktspiele</td></tr>");
        p().zeile(" <tr>");
        p().zeile("    <td class=\"TabelleFelderC\" width=\"170\">Gesamt : " +
                  schnitt(eigene + gegner) + "</td>");
        p().zeile("    <td class=\"TabelleFelderC\" width=\"170\">Eigene : " + schnitt(eigene) +
                  "</td>");
        p().zeile("    <td class=\"TabelleFelderC\" width=\"170\">Gegner : " + schnitt(gegner) +
                  "</td>");
        p().zeile(" </tr>");
        p().zeile("</table>");
        p().zeile("<br>");

        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        p().zeile(" <tr><td colspan=\"3\" class=\"TabelleGros\">Prozentquote</td></tr>");
        p().zeile(" <tr>");
        p().zeile("  <td class=\"TabelleFelderC\" width=\"170\">Sieg : " + schnitt(100.0 * siege) +
                  " %</td>");
        p().zeile("  <td class=\"TabelleFelderC\" width=\"170\">Unentschieden : " +
                  schnitt(100.0 * remis) + " %</td>");
        p().zeile("  <td class=\"TabelleFelderC\" width=\"170\">Niederlage : " +
                  schnitt(100.0 * niederlagen) + " %</td>");
        p().zeile(" </tr>");
        p().zeile("</table>");
        p().zeile("<br>");

        const std::vector<Spiel> alle = Spiele(true);
        // A row setting of its own, with the Team folder prefix and the shared comment list.
        ZeilenUmfeld zeile{l_.a, "../", l_.kampflosSpiele, false, &l_.kommentare};
        p().zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        p().zeile(
            " <tr><td colspan=\"6\" class=\"TabelleGros\">Besondere Spielergebnisse</td></tr>");
        const auto abstand = [](const Spiel& x) { return x.eigene - x.gegner; };
        Besondere(
            "Höchste Heimssiege", alle, zeile,
            [](const Spiel& x) { return x.heim && x.eigene > x.gegner; }, abstand);
        Besondere(
            "Höchste Heimniederlagen", alle, zeile,
            [](const Spiel& x) { return x.heim && x.eigene < x.gegner; },
            [](const Spiel& x) { return x.gegner - x.eigene; });
        Besondere(
            "Höchste Auswärtssiege", alle, zeile,
            [](const Spiel& x) { return !x.heim && x.eigene > x.gegner; }, abstand);
        Besondere(
            "Höchste Auswärtsniederlagen", alle, zeile,
            [](const Spiel& x) { return !x.heim && x.eigene < x.gegner; },
            [](const Spiel& x) { return x.gegner - x.eigene; });
        Besondere(
            "Knappsten Spiele", alle, zeile, [](const Spiel&) { return true; },
            [](const Spiel& x) { return std::min(x.eigene, x.gegner); });
        p().zeile("</table>");
        p().zeile("</div>");
        Seitenfuss(p(), l_.umfeld);
        p().anhaengen(datei);
        p().leeren();
    }

    // --- comparison with the opponents --------------------------------------------------

    // The match of this team against team o in half h, in either orientation; 0 for none.
    int SpielGegen(int h, int o) const {
        // Finds the first occupied slot of half h that pairs the two teams in either orientation.
        // A result of 0 leaves that opponent's cells blank.
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga_.spiel(h, m);
            if (!sp.belegt()) continue;
            if ((sp.HeimTeam == t_ && sp.GastTeam == o) || (sp.HeimTeam == o && sp.GastTeam == t_))
                return m;
        }
        return 0;
    }

    const Spielsystem& SystemDes(int h, int m) const {
        // A match whose system the catalog lacks, or holds unoccupied, is read with Systeme[0].
        const Spielsystem* s = l_.a.katalog.system(SpielsystemDesSpiels(liga_, h, m));
        return s && s->belegt() ? *s : l_.a.katalog.Systeme[0];
    }

    // A valid player number whose player is a walkover placeholder.
    bool Pseudo(int p) const { return GueltigerSpieler(p) && liga_.spieler(p).kampflos(); }

    // The games of a complete match that count: the games played, and one more for every
    // single both sides gave without a player.
    int GelesenSpiele(const SpielDaten& sp, const Spielsystem& s) const {
        // Counts played games plus one for every single where both sides, at positions 1 to 6,
        // hold such placeholders, capped at kSpieleJeSpiel. A 9 : 4 with one such single gives 14.
        int n = sp.SpieleHeim + sp.SpieleGast;
        for (int k = 0; k < kSpieleJeSpiel; ++k) {
            const int hc = s.HeimPos[k], gc = s.GastPos[k];
            if (hc >= 1 && hc <= 6 && gc >= 1 && gc <= 6 && Pseudo(sp.Aufstellung[0][hc - 1]) &&
                Pseudo(sp.Aufstellung[1][gc - 1]))
                ++n;
        }
        return std::min(n, kSpieleJeSpiel);
    }

    // Player p's singles, or with p = 0 the side's doubles, in match (h, m): won:lost.
    std::string SpielBilanz(int h, int m, int p) const {
        // Only complete matches (Status 0) count, and only their first GelesenSpiele results are
        // read. A code from 1 to 6 is a result, and a code below 4 counts for the home side: as
        // home, code 2 is a win; as guest, a loss. With p = 0, the games the own side plays at
        // positions 11 to 13 count. Otherwise only singles count where p stands at the own
        // position, the game is not marked walkover and the other side's player is real.
        const SpielDaten& sp = liga_.spiel(h, m);
        if (sp.Status != 0) return "&nbsp;";
        const Spielsystem& s = SystemDes(h, m);
        const int seite = sp.HeimTeam == t_ ? 0 : 1;
        int siege = 0, niederlagen = 0;
        const int n = GelesenSpiele(sp, s);
        for (int k = 0; k < n; ++k) {
            const int c = sp.SpielErgebnis[k];
            if (c < 1 || c > 6) continue;
            const int eigen = seite == 0 ? s.HeimPos[k] : s.GastPos[k];
            const int andere = seite == 0 ? s.GastPos[k] : s.HeimPos[k];
            if (p == 0) {
                if (eigen < 11 || eigen > 13) continue;
            } else {
                if (eigen < 1 || eigen > 6 || andere < 1 || andere > 6) continue;
                if (sp.Aufstellung[seite][eigen - 1] != p || sp.SpielKampflos[k]) continue;
                if (!EchterSpieler(liga_, sp.Aufstellung[1 - seite][andere - 1])) continue;
            }
            ((seite == 0) == (c < 4) ? siege : niederlagen) += 1;
        }
        if (siege + niederlagen == 0) return "&nbsp;";
        return Zahl(siege) + ":" + Zahl(niederlagen);
    }

    // Walkover marks come first: 3 gives 0:0, 1 scores the home side 0 and 2 the guest side, read
    // from this team's side as 0:W or W:0. Other matches show the games, own first, when Status is
    // 0 or 5, and a blank otherwise.
    std::string Punkte(int h, int m) const {
        const SpielDaten& sp = liga_.spiel(h, m);
        const bool heim = sp.HeimTeam == t_;
        const std::string w = Zahl(l_.kampflosSpiele);
        if (sp.Kampflos == 3) return "0:0";
        if (sp.Kampflos == (heim ? 1 : 2)) return "0:" + w;
        if (sp.Kampflos == (heim ? 2 : 1)) return w + ":0";
        if (sp.Status != 0 && sp.Status != 5) return "&nbsp;";
        return heim ? Zahl(sp.SpieleHeim) + ":" + Zahl(sp.SpieleGast)
                    : Zahl(sp.SpieleGast) + ":" + Zahl(sp.SpieleHeim);
    }

    // Sets are shown only for complete matches without a walkover, own sets first.
    std::string Saetze(int h, int m) const {
        const SpielDaten& sp = liga_.spiel(h, m);
        if (sp.Status != 0 || sp.Kampflos != 0) return "&nbsp;";
        return sp.HeimTeam == t_ ? Zahl(sp.SaetzeHeim) + ":" + Zahl(sp.SaetzeGast)
                                 : Zahl(sp.SaetzeGast) + ":" + Zahl(sp.SaetzeHeim);
    }

    // A row of the comparison: its first cell, then one cell per opponent's match.
    template <typename F>
    void VergleichZeile(const std::string& erste, const std::vector<int>& spiele, F&& text) {
        // text is called only for a real match; a 0 in spiele gives a blank cell.
        p().zeile(" <tr>");
        p().zeile(erste);
        for (const int m : spiele)
            p().zeile("   <td class=\"TabelleFelderC\">" + (m == 0 ? "&nbsp;" : text(m)) + "</td>");
        p().zeile(" </tr>");
    }

    void Vergleich() {
        // Written in two parts like the other pages. The opponents are every other occupied team
        // in slot order, numbered from 1 in a legend of three per row; each half then gets one
        // column per opponent. The player rows come from the season page's saisonZeilen_, so
        // Periode(kSaison) must have run first.
        const fs::path datei = l_.team / (nn_ + "Vergleich.htm");
        const std::string label = TeamBezeichnung(liga_, t_);
        Kopf(label, kVergleich, true);
        p().zeile("<div align=\"center\" class=\"Uberschrift\">" + label + "</div>");
        p().zeile("<br>");
        p().zeile("<div align=\"center\">");
        p().schreiben(datei);
        p().leeren();

        std::vector<int> gegner;
        for (int o = 1; o <= kTeams; ++o)
            if (o != t_ && liga_.team(o).belegt()) gegner.push_back(o);
        p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        p().zeile(
            " <tr><td colspan=\"6\" class=\"TabelleTop\">Nummerierung der Mannschaften</td></tr>");
        for (std::size_t k = 0; k < gegner.size(); ++k) {
            // A row opens before every third opponent and closes after the third or the last one,
            // so five opponents make rows of three and two.
            if (k % 3 == 0) p().zeile(" <tr>");
            p().zeile(" <td class=\"TabelleFelderC\" width=\"20\">(" + Zahl(k + 1) + ")</td>");
            p().zeile(" <td class=\"TabelleFelder\" width=\"150\">" +
                      TeamBezeichnung(liga_, gegner[k]) + "</td>");
            if (k % 3 == 2 || k + 1 == gegner.size()) p().zeile(" </tr>");
        }
        p().zeile("</table>");
        p().zeile("<br>");

        const std::string anzahl = Zahl(static_cast<long long>(gegner.size()));
        for (int h = 1; h <= kRunden; ++h) {
            std::vector<int> spiele;
            for (const int o : gegner) spiele.push_back(SpielGegen(h, o));
            p().zeile(std::string("<div align=\"center\" class=\"Uberschrift2\">") +
                      (h == 1 ? "Hinrunde" : "Rückrunde") + "</div>");
            p().zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
            p().zeile(" <tr><td class=\"TabelleTop\" rowspan=\"2\">&nbsp;</td><td colspan=\"" +
                      anzahl + "\" class=\"TabelleTop\">Gegnermannschaft</td></tr>");
            p().zeile(" <tr>");
            for (std::size_t k = 0; k < gegner.size(); ++k)
                p().zeile("   <td width=38 class=\"TabelleTop\">" + Zahl(k + 1) + "</td>");
            p().zeile(" </tr>");
            VergleichZeile("   <td width=140 class=\"TabelleFelder\">Spiel-Nr.</td>", spiele,
                           [&](int m) { return Zahl(SpielNummer(liga_, h, m)); });
            VergleichZeile("   <td class=\"TabelleFelder\">Heim/Ausw</td>", spiele, [&](int m) {
                return std::string(liga_.spiel(h, m).HeimTeam == t_ ? "H" : "A");
            });
            VergleichZeile("   <td class=\"TabelleFelder\">Sätze/Diff.</td>", spiele,
                           [&](int m) { return Saetze(h, m); });
            VergleichZeile("   <td class=\"TabelleFelder\">Punkte</td>", spiele,
                           [&](int m) { return Punkte(h, m); });
            // The spacer spans the label column plus one column per opponent.
            p().zeile(" <tr><td height=\"5\" colspan=\"" + Zahl(gegner.size() + 1) +
                      "\" class=\"TabelleTop\"></td></tr>");
            for (const SpielerZeile& z : saisonZeilen_)
                VergleichZeile("   <td class=\"TabelleFelder\">" + Zahl(z.position) + ". " +
                                   SpielerVollname(liga_, z.spieler) + "</td>",
                               spiele, [&](int m) { return SpielBilanz(h, m, z.spieler); });
            VergleichZeile("   <td class=\"TabelleFelder\">Doppel</td>", spiele,
                           [&](int m) { return SpielBilanz(h, m, 0); });
            p().zeile("</table>");
            p().zeile("<br>");
        }
        p().zeile("</div>");
        Seitenfuss(p(), l_.umfeld);
        p().anhaengen(datei);
        p().leeren();
    }
};

// Counts the occupied team slots, the total for the progress display.
int BelegteTeams(const LigaDaten& liga) {
    int n = 0;
    for (int t = 1; t <= kTeams; ++t) n += liga.team(t).belegt() ? 1 : 0;
    return n;
}

}  // namespace

void TeamSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    // One Lauf serves all teams. Progress starts at 0 of the occupied teams, the club index is
    // written before the team pages, and the count rises after each team.
    Lauf lauf(a, zufall, ordner);
    const int anzahl = BelegteTeams(a.L());
    a.benutzer.Fortschritt(0, anzahl);
    VereineSchreiben(lauf, ordner);
    int geschrieben = 0;
    for (int t = 1; t <= kTeams; ++t) {
        if (!a.L().team(t).belegt()) continue;
        TeamSeiten(lauf, t).Schreiben();
        a.benutzer.Fortschritt(++geschrieben, anzahl);
    }
}

bool TeamGruppeSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    // The team pages link to player and pair pages under the same entry 10 that writes them here,
    // last. The result is that of SpielerSeitenSchreiben, or true when those pages are not asked
    // for.
    TeamSeitenSchreiben(a, zufall, ordner);
    const LigaEinstellungen& e = a.L().Einstellungen;
    if (Gesetzt(e, 7)) UebersichtSeitenSchreiben(a, zufall, ordner);
    if (Gesetzt(e, 8)) AnschriftenSeitenSchreiben(a, zufall, ordner);
    if (Gesetzt(e, 10)) return SpielerSeitenSchreiben(a, zufall, ordner);
    return true;
}

}  // namespace zemo
