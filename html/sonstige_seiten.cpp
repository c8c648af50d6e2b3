/*
 * Writes the league's "other statistics" pages and the overview page "Sonst.htm" that links them.
 * The pages are the player lists (youth, substitutes, barred players), general statistics on the
 * matches, tables of the teams by pair-cross results, two birthday lists and the average age per
 * club. SonstigeSeitenSchreiben works out the chosen pages from the settings, and
 * SonstigeSeiten::schreiben then writes them in ascending page number, with the overview last.
 * Every page shares one Seitenpuffer and one Rechnen. Each page starts with Anfang, whose
 * Seitenkopf clears the buffer, and ends with schreiben or anhaengen followed by leeren. Long
 * lists reach the file in pieces: the page top by schreiben, then the rows by anhaengen.
 */
#include "html/sonstige_seiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "html/bezeichnungen.h"
#include "html/spieler_seiten.h"
#include "html/spielplan_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/interne_stat.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Page k uses entry k-1. The two texts are the same for every page but the pair-cross tables,
// whose overview link is shorter than its title.
struct SonstigeArt {
    const char* titel;  // title, heading and option text of the page
    const char* label;  // its link on the overview
};

// In the order of the entries of HTMLSonstige; page k is "Sonstige" + k + ".htm".
constexpr SonstigeArt kArten[8] = {
    {"Liste der Jugendspieler (JFG/JES)", "Liste der Jugendspieler (JFG/JES)"},
    {"Liste der Ersatzspieler", "Liste der Ersatzspieler"},
    {"Liste der Spieler mit Sperrvermerk", "Liste der Spieler mit Sperrvermerk"},
    {"Allgemeine Statistiken zur Liga", "Allgemeine Statistiken zur Liga"},
    {"Tabellen der Teams nach Paarkreuzergebnissen", "Tabelle nach Paarkreuzergebnissen"},
    {"Geburtstagsliste (Nach Alter sortiert)", "Geburtstagsliste (Nach Alter sortiert)"},
    {"Geburtstagsliste (Jahresübersicht)", "Geburtstagsliste (Jahresübersicht)"},
    {"Durchschnittsalter", "Durchschnittsalter"},
};

// Page numbers 1..8. Each one indexes kArten and HTMLSonstige at k-1 and names the file through
// Datei.
constexpr int kJugend = 1, kErsatz = 2, kSperre = 3, kAllgemein = 4, kPaarkreuz = 5, kNachAlter = 6,
              kJahr = 7, kSchnitt = 8;

// The list is flushed to the file after this many players.
constexpr int kZeilenJeStueck = 30;

// For example, Datei(4) gives "Sonstige4.htm".
std::string Datei(int k) { return "Sonstige" + std::to_string(k) + ".htm"; }

// The birthday lists and the average age need birth dates.
std::vector<int> GewaehlteSeiten(const LigaEinstellungen& e) {
    // Without mandatory birth dates only flags 1..5 are read, so pages 6..8 are left out even when
    // their flags are set. The result is in ascending k, and this order is used for writing, for
    // the selection box and for the overview.
    const int anzahl = e.GebDatumPflicht == 1 ? 8 : 5;
    std::vector<int> seiten;
    for (int k = 1; k <= anzahl; ++k)
        if (e.HTMLSonstige[k - 1] != 0) seiten.push_back(k);
    return seiten;
}

// For example, 12 wins and 7 losses give "12 : 7".
std::string Bilanz(long long siege, long long niederlagen) {
    return std::to_string(siege) + " : " + std::to_string(niederlagen);
}

// A positive difference gets a "+" in front. Zero stays "0", and a negative value keeps the minus
// from to_string: 3 gives "+3" and -2 gives "-2".
std::string MitVorzeichen(long long zahl) { return (zahl > 0 ? "+" : "") + std::to_string(zahl); }

// The team of a player on these pages: Name, a blank and the numeral, to its page.
std::string TeamLink(const LigaDaten& liga, int t) {
    // A slot out of range or not in use gives a non-breaking space, so the table cell still shows
    // a frame.
    if (t < 1 || t > kTeams || !liga.team(t).belegt()) return "&nbsp;";
    const TeamDaten& team = liga.team(t);
    return "<a href=\"Team/" + ZweiStellen(t) + ".htm\">" + HtmlText(team.Name.get()) + " " +
           TeamNumeralAbZwei(liga, team.TeamNr) + "</a>";
}

// The name links to the player's page when the site has player pages and one stands for him.
std::string SpielerLink(const LigaDaten& liga, int p) {
    const std::string name = SpielerVollname(liga, p);
    // A page number of 0 means no link, and the name then stays plain.
    const int seite = liga.Einstellungen.HTMLTeam[10] == 1 ? SpielerSeitenNummer(liga, p) : 0;
    if (seite == 0) return name;
    return "<a href=\"Spieler/" + DreiStellen(seite) + ".htm\">" + name + "</a>";
}

// Wins and losses per balance group as the computation books them (index g-1).
struct Gruppen {
    // Index 0 holds group 1. Both arrays are filled from the computation's per-group counters.
    std::array<long long, kGruppen> siege{};
    std::array<long long, kGruppen> niederlagen{};
};

// The columns a list shows for g groups: one for g = 1, the pair crosses for 2 and 3, and
// for the ranking by position the two upper and the two lower positions taken together.
std::vector<std::pair<long long, long long>> Spalten(const Gruppen& w, int g) {
    // Example for g = 4: wins {3,2,1,4} give the columns 5 (3+2) and 5 (1+4), and the losses are
    // added the same way. For g = 1..3 the first g groups are copied as they are.
    if (g == 4)
        return {{w.siege[0] + w.siege[1], w.niederlagen[0] + w.niederlagen[1]},
                {w.siege[2] + w.siege[3], w.niederlagen[2] + w.niederlagen[3]}};
    std::vector<std::pair<long long, long long>> spalten;
    for (int i = 0; i < g; ++i) spalten.push_back({w.siege[i], w.niederlagen[i]});
    return spalten;
}

// The default covers g = 2 and g = 4, which both give two columns in Spalten, so the headings
// match the cells.
std::vector<const char*> SpaltenKoepfe(int g) {
    switch (g) {
        case 1: return {"Ergebnis"};
        case 3: return {"Ob.Pk", "Mi.Pk", "Un.Pk"};
        default: return {"Ob.Pk", "Un.Pk"};
    }
}

// Wins, draws, losses and games of a set of matches, seen from one side.
struct Ausbeute {
    // Counts matches won, drawn or lost. eigene and gegner add up the games of those matches.
    int siege = 0, remis = 0, niederlagen = 0;
    long long eigene = 0, gegner = 0;
    // Each call raises exactly one of the three counters, because the three comparisons exclude
    // each other.
    void buchen(int eigen, int fremd) {
        if (eigen > fremd) ++siege;
        if (eigen == fremd) ++remis;
        if (eigen < fremd) ++niederlagen;
        eigene += eigen;
        gegner += fremd;
    }
};

// An average to two decimals, a half to the even neighbour; 0 when there is no match.
std::string Schnitt(long long summe, int anzahl) {
    // QuotientText gets the average in hundredths. For example, 95 games in 10 matches give 950.0,
    // and so 950. An exact half such as 12.5 is rounded to the even 12.
    if (anzahl == 0) return QuotientText(0);
    return QuotientText(RundenGerade(100.0 * static_cast<double>(summe) / anzahl));
}

// h is the half (1 Hinrunde, 2 Rückrunde) and m the match slot; together they are the arguments of
// liga_.spiel.
struct Partie {
    int h, m;
};

// Holds the state of one export of these pages. schreiben is its only entry point and must run
// once per object, because it sets gruppen_, doppel_, heute_ and saison_, which every page reads.
class SonstigeSeiten {
public:
    SonstigeSeiten(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner,
                   std::vector<int> gewaehlt)
        : a_(a),
          liga_(a.L()),
          umfeld_{a.L(), a.pfade, a.uhr, zufall},
          puffer_(a.benutzer),
          ordner_(ordner),
          gewaehlt_(std::move(gewaehlt)),
          r_(std::make_unique<Rechnen>(a)) {}

    void schreiben() {
        // The lists read the groups and doubles of the league's game system; the system the
        // caller applied is put back afterwards.
        const SystemParameter vorher = a_.system;
        // This sets a_.system to the league's game system, which gives Paarkreuze and DoppelAnzahl
        // below.
        SystemAnwenden(a_, liga_.Einstellungen.Spielsystem);
        // Clamped, so that every loop over groups stays inside the kGruppen-wide arrays; a value
        // of 0 becomes 1.
        gruppen_ = std::clamp(a_.system.Paarkreuze, 1, kGruppen);
        // At most three doubles numbers are shown. The arrays sized by doppel_ in Wertungen rely
        // on this bound.
        doppel_ = std::clamp(a_.system.DoppelAnzahl, 0, 3);
        // Today without its fraction: the ages and the date note on the average-age page are taken
        // against the whole day.
        heute_ = std::floor(a_.uhr.heute());
        // The season's balances of every player, once for the lists that show them.
        if (Gewaehlt(kJugend) || Gewaehlt(kSperre)) {
            // Only the youth and barred lists read season balances, through SaisonBilanz. The
            // whole array is copied because r_ is reused for other computations between and after
            // these lists.
            r_->BilanzBerechnen({.runde = Runde::Saison});
            saison_ = r_->SpielerBilanz;
        }
        // Pages are written in the ascending order of gewaehlt_. A number outside 1..8 would match
        // no case and write nothing.
        for (const int k : gewaehlt_) {
            switch (k) {
                case kJugend: Liste(k, SpielerListe::Jugend); break;
                case kErsatz: Liste(k, SpielerListe::Ersatz); break;
                case kSperre: Liste(k, SpielerListe::Sperrvermerk); break;
                case kAllgemein: Allgemein(); break;
                case kPaarkreuz: Paarkreuze(); break;
                case kNachAlter:
                case kJahr: Geburtstage(k); break;
                case kSchnitt: Durchschnittsalter(); break;
            }
        }
        // The overview comes last and links every chosen page by its file name.
        Uebersicht();
        a_.system = vorher;
    }

private:
    Anwendung& a_;
    const LigaDaten& liga_;
    Seitenumfeld umfeld_;
    Seitenpuffer puffer_;
    fs::path ordner_;
    std::vector<int> gewaehlt_;
    std::unique_ptr<Rechnen> r_;
    // Indexed by player slot 1..kSpielerSlots; element 0 is never read by SaisonBilanz for a valid
    // slot.
    std::array<SpielerBilanzZeile, kSpielerSlots + 1> saison_{};
    // gruppen_ is 1..kGruppen and doppel_ is 0..3, both set in schreiben before any page is built.
    int gruppen_ = 1, doppel_ = 0;
    double heute_ = 0;

    void z(std::string zeile) { puffer_.zeile(std::move(zeile)); }
    bool Gewaehlt(int k) const {
        return std::find(gewaehlt_.begin(), gewaehlt_.end(), k) != gewaehlt_.end();
    }

    // Head, back link, the selection box when more than one page is chosen, and the heading.
    void Anfang(int k) {
        const std::string titel = kArten[k - 1].titel;
        // With a single chosen page there is neither a selection box nor its script, and the back
        // link stands alone.
        const bool auswahl = gewaehlt_.size() > 1;
        Seitenkopf(puffer_, umfeld_, titel, "");
        if (auswahl) Auswahlskript(puffer_);
        z("<BODY class=\"MainFrame\">");
        if (auswahl) z("<table width=\"100%\"><tr><td>");
        ZurueckLink(puffer_, Einzug::Ohne);
        if (auswahl) {
            z("</td><td align=\"right\" width=\"*\">");
            z("");
            AuswahlAnfang(puffer_);
            for (const int j : gewaehlt_)
                z("     <option value=\"" + Datei(j) + "\" " + (j == k ? " Selected" : "") + ">" +
                  kArten[j - 1].titel);
            AuswahlEnde(puffer_);
            z("</td></tr></table>");
        }
        z("");
        z("<div align=\"center\">");
        z("<div class=\"Uberschrift\">" + titel + "</div>");
        z("<br>");
    }

    // The head of the table the player lists share.
    void ListenKopf(bool geburtsdatum, bool bilanzen) {
        z("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        z("   <tr>");
        z("     <td width=\"40\" class=\"TabelleTop\">&nbsp;</td>");
        if (geburtsdatum) z("     <td width=\"90\" class=\"TabelleTop\">Geburtsdatum</td>");
        z("     <td width=\"170\" class=\"TabelleTop\">Spieler</td>");
        z("     <td width=\"170\" class=\"TabelleTop\">Team</td>");
        if (bilanzen)
            for (const char* kopf : SpaltenKoepfe(gruppen_))
                z("\t<td width=\"45\" class=\"TabelleTop\">" + std::string(kopf) + "</td>");
        z("   </tr>");
    }

    // One table row, gathered before writing so that the rows can be flushed in pieces.
    struct ListenZeile {
        std::string marke;  // the first cell
        std::string datum;  // birthday lists only
        int spieler = 0;
        int team = 0;
        std::vector<std::pair<long long, long long>> bilanzen;
    };

    void Zeile(const ListenZeile& l) {
        z("   <tr>");
        z("\t<td width=\"60\" class=\"TabelleFelderC\">" + l.marke + "</td>");
        // Rows of the player lists have no date, so their cell is left out, as the head leaves out
        // its column.
        if (!l.datum.empty()) z("\t<td width=\"90\" class=\"TabelleFelderC\">" + l.datum + "</td>");
        z("\t<td width=\"170\" class=\"TabelleFelderC\">" + SpielerLink(liga_, l.spieler) +
          "</td>");
        z("\t<td width=\"170\" class=\"TabelleFelderC\">" + TeamLink(liga_, l.team) + "</td>");
        for (const auto& [siege, niederlagen] : l.bilanzen)
            z("\t<td width=\"45\" class=\"TabelleFelderC\">" + Bilanz(siege, niederlagen) +
              "</td>");
        z("   </tr>");
    }

    // The page top goes to the file first, then the rows in pieces of 30 players.
    void ListeSchreiben(int k, bool geburtsdatum, bool bilanzen,
                        const std::vector<ListenZeile>& zeilen) {
        const fs::path datei = ordner_ / Datei(k);
        Anfang(k);
        ListenKopf(geburtsdatum, bilanzen);
        puffer_.schreiben(datei);
        // The buffer still holds the top after schreiben; without this clear the top would be
        // appended a second time.
        puffer_.leeren();
        int n = 0;
        for (const ListenZeile& l : zeilen) {
            Zeile(l);
            if (++n % kZeilenJeStueck == 0) {
                puffer_.anhaengen(datei);
                puffer_.leeren();
            }
        }
        z("</table>");
        // The table of barred names is only on the barred-players page, after the player table and
        // before the footer.
        if (k == kSperre) GesperrteSpieler();
        Seitenfuss(puffer_, umfeld_);
        puffer_.anhaengen(datei);
        puffer_.leeren();
    }

    // Reads saison_, which schreiben fills only when the youth or barred list is chosen, and those
    // are the only lists that call this.
    Gruppen SaisonBilanz(int p) const {
        Gruppen w;
        for (int i = 0; i < kGruppen; ++i) {
            w.siege[i] = saison_[p].Siege[i];
            w.niederlagen[i] = saison_[p].Niederlagen[i];
        }
        return w;
    }

    // The substitute is measured in the matches of the team he stands in as one.
    Gruppen TeamBilanz(int t, int p) {
        // The substitute's balance is computed for this team alone, not for the season over all
        // teams.
        const SpielerTeamWerte w = r_->SpielerTeamBilanz({.team = t, .spieler = p});
        Gruppen g;
        for (int i = 0; i < kGruppen; ++i) {
            g.siege[i] = w.Siege[i];
            g.niederlagen[i] = w.Niederlagen[i];
        }
        return g;
    }

    void Liste(int k, SpielerListe liste) {
        std::vector<ListenZeile> zeilen;
        for (const ListenEintrag& e : SpielerListeEintraege(liga_, liste)) {
            const SpielerDaten& sp = liga_.spieler(e.spieler);
            ListenZeile l;
            l.spieler = e.spieler;
            l.team = e.team;
            switch (liste) {
                case SpielerListe::Jugend:
                    // Jugend 1 is shown as "JFG", and every other value as "JES".
                    l.marke = sp.Jugend == 1 ? "JFG" : "JES";
                    l.bilanzen = Spalten(SaisonBilanz(e.spieler), gruppen_);
                    break;
                case SpielerListe::Ersatz:
                    // e.position counts roster places from 1. The cell shows that place's
                    // substitute text, escaped.
                    l.marke = HtmlText(liga_.team(e.team).Kader[e.position - 1].Ersatz.get());
                    l.bilanzen = Spalten(TeamBilanz(e.team, e.spieler), gruppen_);
                    break;
                case SpielerListe::Sperrvermerk:
                    l.marke = "SPV";
                    l.bilanzen = Spalten(SaisonBilanz(e.spieler), gruppen_);
                    break;
            }
            zeilen.push_back(std::move(l));
        }
        ListeSchreiben(k, false, true, zeilen);
    }

    // The names each team has barred from playing for it in this league.
    void GesperrteSpieler() {
        z("<br>");
        z("<div class=\"Uberschrift2\">Für diese Liga gesperrte Spieler</div>");
        z("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        z("   <tr>");
        z("     <td width=\"170\" class=\"TabelleTop\">Spieler</td>");
        z("     <td width=\"170\" class=\"TabelleTop\">Verein</td>");
        z("     <td width=\"60\" class=\"TabelleTop\">Team</td>");
        z("   </tr>");
        // Every team in use lists its ten barred-name slots and skips the empty ones. The club
        // column falls back to the team name when no club name is set.
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = liga_.team(t);
            if (!team.belegt()) continue;
            const std::string verein =
                HtmlText(team.Vereinsname.leer() ? team.Name.get() : team.Vereinsname.get());
            for (int i = 0; i < 10; ++i) {
                if (team.SperrName[i].leer()) continue;
                const std::string kenn =
                    team.SperrKenn[i].leer() ? "&nbsp;" : HtmlText(team.SperrKenn[i].get());
                z("   <tr>");
                z("\t<td width=\"170\" class=\"TabelleFelderC\">" +
                  HtmlText(team.SperrName[i].get()) + "</td>");
                z("\t<td width=\"170\" class=\"TabelleFelderC\">" + verein + "</td>");
                z("\t<td width=\"60\" class=\"TabelleFelderC\">" + kenn + "</td>");
                z("   </tr>");
            }
        }
        z("</table>");
    }

    // Both birthday pages are built here. Only the year overview gets month heading rows. The
    // ranking by age keeps whatever order GeburtstagsFolge gives.
    void Geburtstage(int k) {
        const bool nachAlter = k == kNachAlter;
        std::vector<ListenZeile> zeilen;
        int monat = 0;
        // Example: players born in January, January and March give {(0,1),(2,3)}, so a heading
        // stands before row 0 and before row 2.
        std::vector<std::pair<std::size_t, int>> monate;  // row before which a month starts
        for (const int p : GeburtstagsFolge(liga_, nachAlter)) {
            const double datum = *Geburtsdatum(liga_.spieler(p));
            // A heading is recorded whenever the month differs from the previous player's; the
            // comparison starts from 0.
            if (!nachAlter && Kalender(datum).monat != monat) {
                monat = Kalender(datum).monat;
                monate.push_back({zeilen.size(), monat});
            }
            ListenZeile l;
            // The first cell holds the age in years on the day of the export.
            l.marke = std::to_string(Alter(datum, heute_));
            l.datum = DatumText(datum);
            l.spieler = p;
            l.team = TeamDesSpielers(liga_, p);
            zeilen.push_back(std::move(l));
        }
        const fs::path datei = ordner_ / Datei(k);
        Anfang(k);
        ListenKopf(true, false);
        puffer_.schreiben(datei);
        puffer_.leeren();
        std::size_t naechster = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // A month heading spans the four columns of a birthday row. Headings do not count
            // toward the 30 rows of a piece, which are counted by player rows only.
            if (naechster < monate.size() && monate[naechster].first == i)
                z("\t<tr><td colspan=\"4\" class=\"TabelleTop\">" +
                  std::string(MonatsName(monate[naechster++].second)) + "</td></tr>");
            Zeile(zeilen[i]);
            if ((i + 1) % kZeilenJeStueck == 0) {
                puffer_.anhaengen(datei);
                puffer_.leeren();
            }
        }
        z("</table>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.anhaengen(datei);
        puffer_.leeren();
    }

    // One row per club from AlterJeVerein, then a row for the whole league made from all the
    // clubs' ages. That last row only appears when at least one age was gathered.
    void Durchschnittsalter() {
        Anfang(kSchnitt);
        z("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        z("   <tr>");
        z("     <td width=\"190\" class=\"TabelleTop\">Verein</td>");
        z("     <td width=\"80\" class=\"TabelleTop\">Durchschnitt</td>");
        z("     <td width=\"80\" class=\"TabelleTop\">Ältester</td>");
        z("     <td width=\"80\" class=\"TabelleTop\">Jüngster</td>");
        z("   </tr>");
        const auto zeile = [&](const std::string& verein, const std::vector<int>& jahre) {
            z("   <tr>");
            z("     <td width=\"190\" class=\"TabelleFelder\">" + verein + "</td>");
            z("     <td width=\"80\" class=\"TabelleFelderC\">" + AlterSchnitt(jahre) + "</td>");
            z("     <td width=\"80\" class=\"TabelleFelderC\">" +
              std::to_string(*std::max_element(jahre.begin(), jahre.end())) + "</td>");
            z("     <td width=\"80\" class=\"TabelleFelderC\">" +
              std::to_string(*std::min_element(jahre.begin(), jahre.end())) + "</td>");
            z("   </tr>");
        };
        std::vector<int> alle;
        for (const VereinsAlter& v : AlterJeVerein(liga_, heute_)) {
            zeile(HtmlText(v.verein), v.jahre);
            alle.insert(alle.end(), v.jahre.begin(), v.jahre.end());
        }
        if (!alle.empty()) zeile("Gesamte Liga", alle);
        z("</table>");
        z("<br>");
        z("<div class=\"kleinBold\">Werte wurden in Bezug auf das Erstellungsdatum berechnet (" +
          DatumText(heute_) + ")</div>");
        Seitenfuss(puffer_, umfeld_);
        // This page is short and is written whole with one schreiben.
        puffer_.schreiben(ordner_ / Datei(kSchnitt));
        puffer_.leeren();
    }

    // --- general statistics -------------------------------------------------------------

    // The complete matches in match order: Hinrunde first, slot ascending.
    std::vector<Partie> Komplette() const {
        std::vector<Partie> liste;
        for (int h = 1; h <= 2; ++h)
            for (int m = 1; m <= kSpielSlots; ++m) {
                const SpielDaten& sp = liga_.spiel(h, m);
                // Matches with any other status are left out of all the general statistics.
                if (sp.belegt() && sp.Status == kStatusKomplett) liste.push_back({h, m});
            }
        return liste;
    }

    const SpielDaten& Spiel(const Partie& p) const { return liga_.spiel(p.h, p.m); }

    // The winning score comes from the match's own game system. When that system is missing or not
    // in use, it falls back to catalogue entry 0.
    int SiegGrenze(const Partie& p) const {
        const Spielsystem* s = a_.katalog.system(SpielsystemDesSpiels(liga_, p.h, p.m));
        if (!s || !s->belegt()) s = &a_.katalog.Systeme[0];
        return s->Siegpunkt;
    }

    // Every row is seen from the home team except the away row. "Heimspiele" shows the same counts
    // as the whole season, because each match is a home match for its home side.
    void BilanzTabelle(const std::vector<Partie>& partien) {
        Ausbeute saison, hin, rueck, gast;
        for (const Partie& p : partien) {
            const SpielDaten& sp = Spiel(p);
            saison.buchen(sp.SpieleHeim, sp.SpieleGast);
            (p.h == 1 ? hin : rueck).buchen(sp.SpieleHeim, sp.SpieleGast);
            // The away row has the sides swapped: its wins are the season's home losses, and its
            // games read away:home.
            gast.buchen(sp.SpieleGast, sp.SpieleHeim);
        }
        z("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        z(" <tr><td colspan=\"5\" class=\"TabelleGros\">Bilanz</td></tr>");
        z(" <tr>");
        z("     <td class=\"TabelleTop\" width=\"210\">&nbsp;</td>");
        z("     <td class=\"TabelleTop\" width=\"70\">Sieg</td>");
        z("     <td class=\"TabelleTop\" width=\"70\">Unentsch.</td>");
        z("     <td class=\"TabelleTop\" width=\"70\">Niederlage</td>");
        z("     <td class=\"TabelleTop\" width=\"90\">Spiele</td>");
        z(" </tr>");
        const std::pair<const char*, const Ausbeute*> zeilen[] = {
            {"Bilanz gesamte Saison (Heimteam)", &saison},
            {"Bilanz Hinrunde (Heimteam)", &hin},
            {"Bilanz Rückrunde (Heimteam)", &rueck},
            {"Bilanz Heimspiele", &saison},
            {"Bilanz Auswärtsspiele", &gast},
        };
        for (const auto& [text, w] : zeilen) {
            z(" <tr>");
            z("     <td class=\"TabelleFelderC\">" + std::string(text) + "</td>");
            for (const int zahl : {w->siege, w->remis, w->niederlagen})
                z("     <td class=\"TabelleFelderC\">" + std::to_string(zahl) + "</td>");
            z("     <td class=\"TabelleFelderC\">" + Bilanz(w->eigene, w->gegner) + "</td>");
            z(" </tr>");
        }
        z("</table>");
        z("<br>");

        z("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        z(" <tr><td colspan=\"3\" class=\"TabelleGros\">Spiele pro Punktspiele</td></tr>");
        z(" <tr>");
        // n is the number of complete matches; Schnitt shows 0 when there are none.
        const int n = static_cast<int>(partien.size());
        // Example: 10 matches with 60 home and 35 away games pass 950, 600 and 350 hundredths to
        // QuotientText.
        z("    <td class=\"TabelleFelderC\" width=\"170\">Gesamt : " +
          Schnitt(saison.eigene + saison.gegner, n) + "</td>");
        z("    <td class=\"TabelleFelderC\" width=\"170\">Heimteam : " + Schnitt(saison.eigene, n) +
          "</td>");
        z("    <td class=\"TabelleFelderC\" width=\"170\">Auswärts : " + Schnitt(saison.gegner, n) +
          "</td>");
        z(" </tr>");
        z("</table>");
        z("<br>");
    }

    // Every final score that occurred, the home side's highest first.
    void Ergebnisse(const std::vector<Partie>& partien) {
        // The home score is negated, so the map's ascending order puts the highest home score
        // first, with equal home scores ordered by ascending away score. For example, 9:1, 9:3 and
        // 8:8 come in that order.
        std::map<std::pair<int, int>, int> anzahl;
        for (const Partie& p : partien) ++anzahl[{-Spiel(p).SpieleHeim, Spiel(p).SpieleGast}];
        z("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        z(" <tr><td colspan=\"6\" class=\"TabelleGros\">Anzahl von Ergebnissen</td></tr>");
        // Six results per row. A row that is only partly filled is closed after the loop.
        int spalte = 0;
        for (const auto& [ergebnis, mal] : anzahl) {
            if (spalte == 0) z(" <tr>");
            z(" <td class=\"TabelleFelderC\" width=\"80\">" + std::to_string(mal) + " mal " +
              std::to_string(-ergebnis.first) + ":" + std::to_string(ergebnis.second) + "</td>");
            if (++spalte == 6) {
                z(" </tr>");
                spalte = 0;
            }
        }
        if (spalte != 0) z(" </tr>");
        z("</table>");
        z("<br>");
    }

    // Up to `hoechstens` matches of `auswahl`, the largest key first, equal keys in match order.
    template <typename Schluessel>
    std::vector<Partie> Beste(std::vector<Partie> auswahl, std::size_t hoechstens,
                              Schluessel schluessel) const {
        // Because the sort is stable and Komplette gives match order, matches with equal keys stay
        // in match order.
        std::stable_sort(auswahl.begin(), auswahl.end(), [&](const Partie& x, const Partie& y) {
            return schluessel(x) > schluessel(y);
        });
        if (auswahl.size() > hoechstens) auswahl.resize(hoechstens);
        return auswahl;
    }

    void Besondere(const std::vector<Partie>& partien) {
        std::vector<Partie> heimsiege, auswaertssiege;
        for (const Partie& p : partien) {
            if (Spiel(p).SpieleHeim > Spiel(p).SpieleGast) heimsiege.push_back(p);
            if (Spiel(p).SpieleHeim < Spiel(p).SpieleGast) auswaertssiege.push_back(p);
        }
        // Positive for a home win; for an away win it is negated below, so the largest margin
        // sorts first.
        const auto abstand = [&](const Partie& p) {
            return Spiel(p).SpieleHeim - Spiel(p).SpieleGast;
        };
        // A match in which neither side reached the winning score went the whole distance.
        const auto knapp = [&](const Partie& p) {
            const int heim = Spiel(p).SpieleHeim, gast = Spiel(p).SpieleGast;
            const int grenze = SiegGrenze(p);
            return heim + gast + (heim < grenze && gast < grenze ? 1 : 0);
        };
        // SpielplanZeile can set kampflosHinweis while it writes rows. The footnote below only
        // appears after that has happened.
        ZeilenUmfeld zeile{a_, "", LigaKampflosSpiele(a_.katalog, liga_)};
        const auto gruppe = [&](const char* titel, const std::vector<Partie>& auswahl) {
            z(" <tr><td colspan=\"6\" class=\"TabelleTop\">" + std::string(titel) + "</td></tr>");
            for (const Partie& p : auswahl) SpielplanZeile(puffer_, zeile, p.h, p.m, false);
        };
        z("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        z(" <tr><td colspan=\"6\" class=\"TabelleGros\">Besondere Spielergebnisse</td></tr>");
        gruppe("Höchste Heimssiege (maximal 8)", Beste(heimsiege, 8, abstand));
        gruppe("Höchste Auswärtssiege (maximal 8)",
               Beste(auswaertssiege, 8, [&](const Partie& p) { return -abstand(p); }));
        // Every complete match competes here, not only the won ones, so draws can be among the
        // closest.
        gruppe("Knappsten Spiele (maximal 10)", Beste(partien, 10, knapp));
        z("</table>");
        if (zeile.kampflosHinweis)
            z("<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
              "gewertet</div>");
    }

    void Allgemein() {
        const std::vector<Partie> partien = Komplette();
        Anfang(kAllgemein);
        BilanzTabelle(partien);
        Ergebnisse(partien);
        Besondere(partien);
        Seitenfuss(puffer_, umfeld_);
        puffer_.schreiben(ordner_ / Datei(kAllgemein));
        puffer_.leeren();
    }

    // --- tables by pair-cross results ---------------------------------------------------

    struct Wertung {
        std::string titel;
        std::vector<std::pair<int, std::pair<long long, long long>>> teams;  // team, won:lost
    };

    // The teams still in the race, each with its side of its matches: the players' games and
    // the games booked to the team.
    std::vector<Wertung> Wertungen() {
        std::vector<int> teams;
        for (int t = 1; t <= kTeams; ++t) {
            const TeamDaten& team = liga_.team(t);
            if (team.belegt() && !team.Zurueckgezogen && !team.Gestrichen) teams.push_back(t);
        }
        // The ranking by position shows two columns, as Spalten does. With 3 groups there are four
        // singles tables (three pair crosses and the total), and with 1 group only the total.
        const int spalten = gruppen_ == 4 ? 2 : gruppen_;
        std::vector<Wertung> einzel(static_cast<std::size_t>(spalten) + (spalten > 1 ? 1 : 0));
        // Example: doppel_ 0 gives no doubles table, 1 only the total, 2 gives three and 3 gives
        // four tables.
        std::vector<Wertung> doppel(doppel_ == 0 ? 0 : doppel_ + (doppel_ > 1 ? 1 : 0));
        for (const int t : teams) {
            r_->BilanzBerechnen({.runde = Runde::Saison, .team = t});
            Gruppen g;
            for (int i = 0; i < kGruppen; ++i) {
                g.siege[i] = r_->TeamPKBilanz[t][i].Siege;
                g.niederlagen[i] = r_->TeamPKBilanz[t][i].Niederlagen;
                for (int p = 1; p <= kSpielerSlots; ++p) {
                    g.siege[i] += r_->SpielerBilanz[p].Siege[i];
                    g.niederlagen[i] += r_->SpielerBilanz[p].Niederlagen[i];
                }
            }
            const auto spalte = Spalten(g, gruppen_);
            std::pair<long long, long long> summe{0, 0};
            for (std::size_t k = 0; k < spalte.size(); ++k) {
                if (spalten > 1) einzel[k].teams.push_back({t, spalte[k]});
                summe.first += spalte[k].first;
                summe.second += spalte[k].second;
            }
            // back() is the total table when there are several columns, and otherwise the only
            // table.
            einzel.back().teams.push_back({t, summe});

            if (doppel_ == 0) continue;
            r_->DoppelBilanzBerechnen({.runde = Runde::Saison, .team = t, .nachTeam = true});
            std::pair<long long, long long> gesamt{r_->TeamDoppelBilanz[t].Siege,
                                                   r_->TeamDoppelBilanz[t].Niederlagen};
            std::vector<std::pair<long long, long long>> nummer(static_cast<std::size_t>(doppel_));
            for (int i = 1; i <= kDoppelPaare; ++i) {
                const DoppelPaarZeile& d = r_->DoppelPaar[i];
                // Only pair rows in use (SpielerA not 0) that belong to this team count. The total
                // adds each pair's overall games to the team's own doubles balance.
                if (d.SpielerA == 0 || d.Team != t) continue;
                for (int n = 0; n < doppel_; ++n) {
                    nummer[n].first += d.Siege[n];
                    nummer[n].second += d.Niederlagen[n];
                }
                gesamt.first += d.SiegeGesamt;
                gesamt.second += d.NiederlagenGesamt;
            }
            if (doppel_ > 1)
                for (int n = 0; n < doppel_; ++n) doppel[n].teams.push_back({t, nummer[n]});
            doppel.back().teams.push_back({t, gesamt});
        }
        for (int k = 0; k < spalten && spalten > 1; ++k)
            einzel[k].titel = "Einzel " + std::to_string(k + 1) + ". Paarkreuz";
        einzel.back().titel = "Einzel gesamt";
        for (int n = 0; n < doppel_ && doppel_ > 1; ++n)
            doppel[n].titel = "Doppel " + std::to_string(n + 1);
        if (!doppel.empty()) doppel.back().titel = "Doppel gesamt";
        // The singles tables come first and the doubles after them, which is the order of the
        // page.
        einzel.insert(einzel.end(), doppel.begin(), doppel.end());
        return einzel;
    }

    // One small table: the teams by difference, then by wins; equal balances share a place.
    void WertungsTabelle(Wertung w) {
        std::stable_sort(w.teams.begin(), w.teams.end(), [](const auto& x, const auto& y) {
            const long long dx = x.second.first - x.second.second;
            const long long dy = y.second.first - y.second.second;
            return dx != dy ? dx > dy : x.second.first > y.second.first;
        });
        z("    <table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        z("       <tr><td colspan=\"4\" class=\"TabelleGros\">Wertung " + w.titel + "</td></tr>");
        for (std::size_t i = 0; i < w.teams.size(); ++i) {
            const auto& [t, bilanz] = w.teams[i];
            const bool gleich = i > 0 && w.teams[i - 1].second == bilanz;
            z("       <tr>");
            z("         <td class=\"TabelleFelderC\" width=\"20\">" +
              (gleich ? std::string("&nbsp;") : std::to_string(i + 1) + ".") + "</td>");
            z("         <td class=\"TabelleFelder\" width=\"160\">" + TeamLink(liga_, t) + "</td>");
            z("         <td class=\"TabelleFelderC\" width=\"50\">" + std::to_string(bilanz.first) +
              ":" + std::to_string(bilanz.second) + "</td>");
            z("         <td class=\"TabelleFelderC\" width=\"30\">" +
              MitVorzeichen(bilanz.first - bilanz.second) + "</td>");
            z("       </tr>");
        }
        z("    </table>");
    }

    void Paarkreuze() {
        const std::vector<Wertung> wertungen = Wertungen();
        Anfang(kPaarkreuz);
        // The tables go two to a row. After an odd count the last row is closed after its single
        // table.
        z("<table border=\"0\" cellpadding=\"1\" cellspacing=\"10\">");
        for (std::size_t i = 0; i < wertungen.size(); ++i) {
            if (i % 2 == 0) z("  <tr>");
            z("  <td valign=\"top\">");
            WertungsTabelle(wertungen[i]);
            z("  </td>");
            if (i % 2 == 1 || i + 1 == wertungen.size()) z("  </tr>");
        }
        z("</table>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.schreiben(ordner_ / Datei(kPaarkreuz));
        puffer_.leeren();
    }

    // Lists the chosen pages in the order they were written, each linked by its file with its
    // short label.
    void Uebersicht() {
        Seitenkopf(puffer_, umfeld_, "Sonstige Statistiken - Übersicht", "");
        z("<BODY class=\"MainFrame\">");
        z("<div align=\"center\">");
        z("<div class=\"Uberschrift\">Sonstige Statistiken</div>");
        z("<br>");
        z("<table border=\"5\" cellpadding=\"1\" cellspacing=\"0\" width=\"450\" "
          "class=\"TabelleGros\"><tr><td align=\"center\"><br>");
        z("<table><tr><td width=\"400\" class=\"TabelleGros\"><div align=\"left\">");
        for (const int k : gewaehlt_)
            z("        <li><a href=\"" + Datei(k) + "\">" + kArten[k - 1].label + "</a></li><br>");
        z("</div></td></tr></table><br>");
        z("</td></tr></table>");
        z("</div>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.schreiben(ordner_ / "Sonst.htm");
        puffer_.leeren();
    }
};

}  // namespace

// When no page is chosen, the user is told and nothing is written, and the result is empty.
// Otherwise the result is the path of the overview page.
std::optional<fs::path> SonstigeSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                                                const fs::path& ordner) {
    std::vector<int> gewaehlt = GewaehlteSeiten(a.L().Einstellungen);
    if (gewaehlt.empty()) {
        a.benutzer.Meldung("Bitte wählen Sie mindestens eine Statistik aus !");
        return std::nullopt;
    }
    SonstigeSeiten(a, zufall, ordner, std::move(gewaehlt)).schreiben();
    return ordner / "Sonst.htm";
}

}  // namespace zemo
