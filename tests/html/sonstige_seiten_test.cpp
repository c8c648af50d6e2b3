// The other statistics pages, checked against pages written out by hand for a small league of
// four players a side in two pair crosses: one played match, two scores alone, a struck team,
// a club change, substitutes of both kinds, locked names and birth dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"
#include "html/kleine_liga.h"
#include "html/sonstige_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Vierer, balanced by pair cross: positions 1-2 and 3-4, two doubles.
SystemBau ViererPK() {
    // Starts from the Vierer system and sets bilanzwertung to 0, which the lists show as two
    // pair-cross columns, Ob.Pk and Un.Pk.
    SystemBau s = Vierer();
    s.bilanzwertung = 0;
    return s;
}

class SonstigeSeitenTest : public ::testing::Test {
protected:
    // b is built from u.a(), which works because u is declared before b.
    SonstigeSeitenTest() : b(u.a()) {
        // The pages go into an existing folder; the empty-selection case checks that this folder
        // stays empty.
        fs::create_directories(site);
        // The system is stored as number 1, and Spielsystem below selects that number.
        SystemEintragen(u.a(), 1, ViererPK());
        LigaEinstellungen& e = L().Einstellungen;
        e.Spielsystem = 1;
        e.SystemVariabel = 0;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.Saison.set(2025);
        e.SpielNrAnzeigen = 0;
        // With this at 6, the Rückrunde match in slot 2 appears as number 8 on the general
        // statistics page.
        e.LetzteHinSpiel = 6;
        e.SplNamen = 0;
        // Birth-date pages stay off unless a case switches them on.
        e.GebDatumPflicht = 0;
        // Every page choice starts cleared, so each case writes only the pages it picks.
        std::fill(std::begin(e.HTMLSpielplan), std::end(e.HTMLSpielplan), 0);
        std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
        std::fill(std::begin(e.HTMLSonstige), std::end(e.HTMLSonstige), 0);
        e.HTMLTeam[10] = 1;

        nord = b.Team("TTC Nord");
        // A second team of the same club; the average-age page counts both Nord teams as one club.
        zwei = b.Team("TTC Nord", "TTC Nord", 2);
        // Markup in a team name checks escaping on every page.
        ab = b.Team("A & B <i>");
        post = b.Team("Post SV");
        // The struck team is left out of the pair-cross tables.
        L().team(post).Gestrichen = 1;

        alt = b.Spieler(nord, "Alt", "Anna");
        berg = b.Spieler(nord, "Berg", "Ben");
        cox = b.Spieler(nord, "Cox", "Carl");
        dorn = b.Spieler(nord, "Dorn", "Dora");
        ernst = b.Spieler(zwei, "Ernst", "Emil");
        fink = b.Spieler(zwei, "Fink", "Fritz");
        gross = b.Spieler(zwei, "Groß", "Gerd");
        horn = b.Spieler(zwei, "Horn", "Hans", 1);
        // cox joins Nord II's roster as its fifth entry. The two Ersatz marks below go on horn's
        // entry and on this one.
        b.Kader(zwei, cox, 2);
        L().team(zwei).Kader[3].Ersatz.set("III/4");
        L().team(zwei).Kader[4].Ersatz.set("I/3");
        // Markup in a surname checks escaping of player names.
        ida = b.Spieler(ab, "<Iks>", "Ida", 1);
        L().team(ab).Kader[0].Ersatz.set("III/6");
        jung = b.Spieler(ab, "Jung", "Jan");
        // The same player under two records: kernAlt on the struck team and kern on A & B. The old
        // record points to the new one with a positive number, and the new one points back with a
        // negative one.
        kernAlt = b.Spieler(post, "Kern", "Kai");
        kern = b.Spieler(ab, "Kern", "Kai");
        L().spieler(kernAlt).Wechsel.set(static_cast<std::int16_t>(kern));
        L().spieler(kern).Wechsel.set(static_cast<std::int16_t>(-kernAlt));
        // A player on no roster.
        niemand = kern + 1;
        L().spieler(niemand).Nachname.set("Nobody");
        L().spieler(niemand).Vorname.set("Nils");

        // Jugend gives the mark JFG and JES the mark JES; Sperrvermerk gives SPV on the lock page.
        L().spieler(alt).Jugend = 1;
        L().spieler(ernst).JES = 1;
        L().spieler(berg).Sperrvermerk = 1;
        L().spieler(kern).Sperrvermerk = 1;
        L().spieler(alt).GebDatum.set("20.03.2010");
        L().spieler(berg).GebDatum.set("01.01.1980");
        L().spieler(ernst).GebDatum.set("15.03.1990");  // his birthday is today
        L().spieler(jung).GebDatum.set("10.10.1970");
        L().spieler(niemand).GebDatum.set("05.03.2000");
        L().spieler(fink).GebDatum.set("30.12.1899");  // the date field was switched off
        // One locked name with a team mark on Nord and one without a mark on A & B; the unused
        // first entry of A & B is not listed.
        L().team(nord).SperrName[0].set("Otto Ohm");
        L().team(nord).SperrKenn[0].set("II");
        L().team(ab).SperrName[1].set("Paul <P>");

        // Nord beats Nord II 6:4: both doubles split, then the singles of the game order.
        SpielDaten& m1 = b.Spiel(1, 1, nord, zwei, "06.09.2025");
        // Each side's line-up in position order; the doubles below pair these players.
        LigaBauer::Aufstellung(m1, 0, {alt, berg, cox, dorn});
        LigaBauer::Aufstellung(m1, 1, {ernst, fink, gross, horn});
        LigaBauer::Doppel(m1, 0, 1, alt, berg);
        LigaBauer::Doppel(m1, 0, 2, cox, dorn);
        LigaBauer::Doppel(m1, 1, 1, ernst, fink);
        LigaBauer::Doppel(m1, 1, 2, gross, horn);
        LigaBauer::Ergebnisse(m1, {1, 4, 1, 2, 5, 1, 2, 6, 3, 4});
        // Complete without line-ups: the scores count, nobody's balance does.
        LigaBauer::Ergebnisse(b.Spiel(1, 2, zwei, ab, "13.09.2025"),
                              {1, 1, 1, 1, 1, 1, 4, 4, 4, 4});
        // Counted as complete with 2:6 in the Rückrunde on the general statistics page.
        LigaBauer::Ergebnisse(b.Spiel(2, 2, ab, zwei, "17.01.2026"), {1, 1, 4, 4, 4, 4, 4, 4});
        // A score alone: it counts neither for balances nor in the general statistics.
        LigaBauer::Schnell(b.Spiel(2, 1, ab, nord, "10.01.2026"), 9, 1);
        // A match of the struck team without any result.
        b.Spiel(1, 3, post, ab, "20.09.2025");
    }

    LigaDaten& L() { return u.liga(); }
    // Entries are zero-based while pages count from one, so entry k writes Sonstige(k+1).htm.
    void Waehlen(std::initializer_list<int> eintraege) {
        for (int k : eintraege) L().Einstellungen.HTMLSonstige[k] = 1;
    }
    // Returns the path of the overview page, or nothing when no page was chosen.
    std::optional<fs::path> Schreiben() { return SonstigeSeitenSchreiben(u.a(), zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    // Lies under the environment's folder, so it is declared after u.
    fs::path site = u.ordner / "HTML" / "Kreisliga";
    int nord = 0, zwei = 0, ab = 0, post = 0;
    int alt = 0, berg = 0, cox = 0, dorn = 0, ernst = 0, fink = 0, gross = 0, horn = 0, ida = 0,
        jung = 0, kernAlt = 0, kern = 0, niemand = 0;
};

// First teams show a space after the name where a later team shows its numeral; the name is
// escaped inside the link.
const std::string Nord = "<a href=\"Team/01.htm\">TTC Nord </a>";
const std::string NordZwei = "<a href=\"Team/02.htm\">TTC Nord II</a>";
const std::string AB = "<a href=\"Team/03.htm\">A &amp; B &lt;i&gt; </a>";

// Links the player's page by the record number in three digits.
std::string Spieler(int p, const std::string& name) {
    return "<a href=\"Spieler/" + DreiStellen(p) + ".htm\">" + name + "</a>";
}

// Indexed by page number minus one.
const std::vector<std::string> Titel = {"Liste der Jugendspieler (JFG/JES)",
                                        "Liste der Ersatzspieler",
                                        "Liste der Spieler mit Sperrvermerk",
                                        "Allgemeine Statistiken zur Liga",
                                        "Tabellen der Teams nach Paarkreuzergebnissen",
                                        "Geburtstagsliste (Nach Alter sortiert)",
                                        "Geburtstagsliste (Jahresübersicht)",
                                        "Durchschnittsalter"};

// The frame down to the heading; `gewaehlt` are the page numbers of the selection box, none
// when only this page is written.
std::vector<std::string> Anfang(int k, const std::vector<int>& gewaehlt) {
    const std::string& titel = Titel[static_cast<std::size_t>(k - 1)];
    const bool box = gewaehlt.size() > 1;
    std::vector<std::string> z = KopfZeilen(titel, box);
    z.push_back("<BODY class=\"MainFrame\">");
    // With the box, the back link and the box share a one-row table.
    if (box) z.push_back("<table width=\"100%\"><tr><td>");
    z.push_back(
        "<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- Zur&uuml;ck</a></div>");
    if (box) {
        Anhaengen(z,
                  {"</td><td align=\"right\" width=\"*\">", "", "<form>", "<div align=\"right\">",
                   "   <select name=\"Auswahl\" size=1 "
                   "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options."
                   "selectedIndex].value)\">"});
        for (int j : gewaehlt)
            z.push_back("     <option value=\"Sonstige" + std::to_string(j) + ".htm\" " +
                        (j == k ? " Selected" : "") + ">" + Titel[static_cast<std::size_t>(j - 1)]);
        Anhaengen(z, {"  </select>", "</div>", "</td></tr></table>"});
    }
    Anhaengen(z, {"", "<div align=\"center\">", "<div class=\"Uberschrift\">" + titel + "</div>",
                  "<br>"});
    return z;
}

// A blank mark column, an optional birth-date column, player and team, then one column per balance
// label. An empty label list gives the header of the birthday lists.
std::vector<std::string> ListenKopf(bool geburtsdatum, std::vector<std::string> bilanzen) {
    std::vector<std::string> z = {"<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                                  "   <tr>",
                                  "     <td width=\"40\" class=\"TabelleTop\">&nbsp;</td>"};
    if (geburtsdatum) z.push_back("     <td width=\"90\" class=\"TabelleTop\">Geburtsdatum</td>");
    Anhaengen(z, {"     <td width=\"170\" class=\"TabelleTop\">Spieler</td>",
                  "     <td width=\"170\" class=\"TabelleTop\">Team</td>"});
    for (const std::string& k : bilanzen)
        z.push_back("\t<td width=\"45\" class=\"TabelleTop\">" + k + "</td>");
    z.push_back("   </tr>");
    return z;
}

// The date cell appears only for a non-empty date, so the same helper builds rows with and without
// birth dates.
std::vector<std::string> ListenZeile(const std::string& marke, const std::string& datum,
                                     const std::string& spieler, const std::string& team,
                                     std::vector<std::string> bilanzen) {
    std::vector<std::string> z = {"   <tr>",
                                  "\t<td width=\"60\" class=\"TabelleFelderC\">" + marke + "</td>"};
    if (!datum.empty())
        z.push_back("\t<td width=\"90\" class=\"TabelleFelderC\">" + datum + "</td>");
    Anhaengen(z, {"\t<td width=\"170\" class=\"TabelleFelderC\">" + spieler + "</td>",
                  "\t<td width=\"170\" class=\"TabelleFelderC\">" + team + "</td>"});
    for (const std::string& w : bilanzen)
        z.push_back("\t<td width=\"45\" class=\"TabelleFelderC\">" + w + "</td>");
    z.push_back("   </tr>");
    return z;
}

// The page as it lies on disk: the lines in Windows-1252 and the footer.
std::string Bild(const std::vector<std::string>& zeilen) { return Datei(zeilen) + Fuss(); }

// Entry 5 needs birth dates, which are off, so the box lists pages 1 to 5 and no sixth page is
// written. Only the two youth-marked players who played the full match show games: alt won both
// upper singles and ernst lost both.
TEST_F(SonstigeSeitenTest, YouthListWithTheSelectionBox) {
    Waehlen({0, 1, 2, 3, 4, 5});  // without birth dates the fifth entry counts for nothing
    ASSERT_EQ(Schreiben(), site / "Sonst.htm");

    std::vector<std::string> z = Anfang(1, {1, 2, 3, 4, 5});
    Anhaengen(z, ListenKopf(false, {"Ob.Pk", "Un.Pk"}));
    Anhaengen(z, ListenZeile("JFG", "", Spieler(alt, "Anna Alt"), Nord, {"2 : 0", "0 : 0"}));
    Anhaengen(z,
              ListenZeile("JES", "", Spieler(ernst, "Emil Ernst"), NordZwei, {"0 : 2", "0 : 0"}));
    z.push_back("</table>");
    EXPECT_EQ(Seite("Sonstige1.htm"), Bild(z));
    EXPECT_FALSE(fs::exists(site / "Sonstige6.htm"));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Rows follow team, then roster place. The mark is the roster entry's Ersatz text, and the team is
// the one whose roster holds the entry.
TEST_F(SonstigeSeitenTest, SubstitutesAloneWithTheirTeamBalance) {
    Waehlen({1});
    Schreiben();

    // Horn's games for Nord II in the lower pair cross; Cox played for his own team only.
    std::vector<std::string> z = Anfang(2, {2});
    Anhaengen(z, ListenKopf(false, {"Ob.Pk", "Un.Pk"}));
    Anhaengen(z,
              ListenZeile("III/4", "", Spieler(horn, "Hans Horn"), NordZwei, {"0 : 0", "2 : 0"}));
    Anhaengen(z, ListenZeile("I/3", "", Spieler(cox, "Carl Cox"), NordZwei, {"0 : 0", "0 : 0"}));
    Anhaengen(z, ListenZeile("III/6", "", Spieler(ida, "Ida &lt;Iks&gt;"), AB, {"0 : 0", "0 : 0"}));
    z.push_back("</table>");
    EXPECT_EQ(Seite("Sonstige2.htm"), Bild(z));
}

// Page 8 counts because birth dates are on, so the box lists pages 3 and 8. The locked-names table
// shows the club without numeral and &nbsp; where a name has no team mark.
TEST_F(SonstigeSeitenTest, LockMarksAndTheLockedNames) {
    Waehlen({2, 7});
    L().Einstellungen.GebDatumPflicht = 1;
    Schreiben();

    // Kern's new record links to the page of his old one.
    std::vector<std::string> z = Anfang(3, {3, 8});
    Anhaengen(z, ListenKopf(false, {"Ob.Pk", "Un.Pk"}));
    Anhaengen(z, ListenZeile("SPV", "", Spieler(berg, "Ben Berg"), Nord, {"1 : 1", "0 : 0"}));
    Anhaengen(z, ListenZeile("SPV", "", Spieler(kernAlt, "Kai Kern"), AB, {"0 : 0", "0 : 0"}));
    Anhaengen(z, {"</table>",
                  "<br>",
                  "<div class=\"Uberschrift2\">Für diese Liga gesperrte Spieler</div>",
                  "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                  "   <tr>",
                  "     <td width=\"170\" class=\"TabelleTop\">Spieler</td>",
                  "     <td width=\"170\" class=\"TabelleTop\">Verein</td>",
                  "     <td width=\"60\" class=\"TabelleTop\">Team</td>",
                  "   </tr>",
                  "   <tr>",
                  "\t<td width=\"170\" class=\"TabelleFelderC\">Otto Ohm</td>",
                  "\t<td width=\"170\" class=\"TabelleFelderC\">TTC Nord</td>",
                  "\t<td width=\"60\" class=\"TabelleFelderC\">II</td>",
                  "   </tr>",
                  "   <tr>",
                  "\t<td width=\"170\" class=\"TabelleFelderC\">Paul &lt;P&gt;</td>",
                  "\t<td width=\"170\" class=\"TabelleFelderC\">A &amp; B &lt;i&gt;</td>",
                  "\t<td width=\"60\" class=\"TabelleFelderC\">&nbsp;</td>",
                  "   </tr>",
                  "</table>"});
    EXPECT_EQ(Seite("Sonstige3.htm"), Bild(z));
}

// The columns follow the groups of the league's system; positions count as two pair crosses.
TEST_F(SonstigeSeitenTest, BalanceColumnsFollowTheGameSystem) {
    struct Fall {
        int bilanzwertung;
        std::vector<std::string> koepfe, alt;
    };
    const Fall faelle[] = {
        {0, {"Ob.Pk", "Un.Pk"}, {"2 : 0", "0 : 0"}},
        {2, {"Ergebnis"}, {"2 : 0"}},
        // Per position a game goes to the group of the opponent's position: Alt beat Fink
        // (2) and Ernst (1), both upper positions.
        {1, {"Ob.Pk", "Un.Pk"}, {"2 : 0", "0 : 0"}},
    };
    Waehlen({0});
    // Each round stores the changed system under number 1 again and rewrites the page. ernst's row
    // keeps as many cells as the header, with 0 : 2 in the first.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bilanzwertung);
        SystemBau s = ViererPK();
        s.bilanzwertung = f.bilanzwertung;
        SystemEintragen(u.a(), 1, s);
        Schreiben();
        std::vector<std::string> z = Anfang(1, {1});
        Anhaengen(z, ListenKopf(false, f.koepfe));
        Anhaengen(z, ListenZeile("JFG", "", Spieler(alt, "Anna Alt"), Nord, f.alt));
        std::vector<std::string> ernstWerte(f.alt.size(), "0 : 0");
        ernstWerte[0] = "0 : 2";
        Anhaengen(z, ListenZeile("JES", "", Spieler(ernst, "Emil Ernst"), NordZwei, ernstWerte));
        z.push_back("</table>");
        EXPECT_EQ(Seite("Sonstige1.htm"), Bild(z));
    }
}

// A schedule row of the general statistics: no time, no report link, no Hin column.
std::vector<std::string> Partie(const std::string& nr, const std::string& datum,
                                const std::string& heim, const std::string& gast,
                                const std::string& ergebnis) {
    return {"  <tr>",
            "     <td width=\"30\" class=\"TabelleFelderC\">" + nr + "</td>",
            "     <td width=\"130\" class=\"TabelleFelder\">" + datum + "</td>",
            "     <td width=\"50\" class=\"TabelleFelderC\">&nbsp;</td>",
            "     <td width=\"150\" class=\"TabelleFelder\">" + heim + "</td>",
            "     <td width=\"150\" class=\"TabelleFelder\">" + gast + "</td>",
            "     <td width=\"50\" class=\"TabelleFelderC\">" + ergebnis + "</td>",
            "  </tr>"};
}

std::vector<std::string> BilanzZeile(const std::string& text, int s, int u, int n,
                                     const std::string& spiele) {
    return {" <tr>",
            "     <td class=\"TabelleFelderC\">" + text + "</td>",
            "     <td class=\"TabelleFelderC\">" + std::to_string(s) + "</td>",
            "     <td class=\"TabelleFelderC\">" + std::to_string(u) + "</td>",
            "     <td class=\"TabelleFelderC\">" + std::to_string(n) + "</td>",
            "     <td class=\"TabelleFelderC\">" + spiele + "</td>",
            " </tr>"};
}

// From the home view the three complete matches, 6:4, 6:4 and 2:6, give 2 wins, 1 loss and 14 : 14
// games, while away sides won once. Games per match come to 28 / 3 = 9,33 in all and 14 / 3 = 4,67
// per side, with a decimal comma.
TEST_F(SonstigeSeitenTest, GeneralStatisticsOfTheCompleteMatches) {
    Waehlen({3});
    Schreiben();

    // Complete: 6:4 and 6:4 in the Hinrunde, 2:6 in the Rückrunde; the 9:1 was entered as
    // a score alone and counts nowhere here.
    std::vector<std::string> z = Anfang(4, {4});
    Anhaengen(z, {"<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                  " <tr><td colspan=\"5\" class=\"TabelleGros\">Bilanz</td></tr>", " <tr>",
                  "     <td class=\"TabelleTop\" width=\"210\">&nbsp;</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Sieg</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Unentsch.</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Niederlage</td>",
                  "     <td class=\"TabelleTop\" width=\"90\">Spiele</td>", " </tr>"});
    Anhaengen(z, BilanzZeile("Bilanz gesamte Saison (Heimteam)", 2, 0, 1, "14 : 14"));
    Anhaengen(z, BilanzZeile("Bilanz Hinrunde (Heimteam)", 2, 0, 0, "12 : 8"));
    Anhaengen(z, BilanzZeile("Bilanz Rückrunde (Heimteam)", 0, 0, 1, "2 : 6"));
    Anhaengen(z, BilanzZeile("Bilanz Heimspiele", 2, 0, 1, "14 : 14"));
    Anhaengen(z, BilanzZeile("Bilanz Auswärtsspiele", 1, 0, 2, "14 : 14"));
    Anhaengen(z,
              {"</table>",
               "<br>",
               "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
               " <tr><td colspan=\"3\" class=\"TabelleGros\">Spiele pro Punktspiele</td></tr>",
               " <tr>",
               "    <td class=\"TabelleFelderC\" width=\"170\">Gesamt : 9,33</td>",
               "    <td class=\"TabelleFelderC\" width=\"170\">Heimteam : 4,67</td>",
               "    <td class=\"TabelleFelderC\" width=\"170\">Auswärts : 4,67</td>",
               " </tr>",
               "</table>",
               "<br>",
               "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
               " <tr><td colspan=\"6\" class=\"TabelleGros\">Anzahl von Ergebnissen</td></tr>",
               " <tr>",
               " <td class=\"TabelleFelderC\" width=\"80\">2 mal 6:4</td>",
               " <td class=\"TabelleFelderC\" width=\"80\">1 mal 2:6</td>",
               " </tr>",
               "</table>",
               "<br>",
               "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
               " <tr><td colspan=\"6\" class=\"TabelleGros\">Besondere Spielergebnisse</td></tr>",
               " <tr><td colspan=\"6\" class=\"TabelleTop\">Höchste Heimssiege (maximal "
               "8)</td></tr>"});
    const auto m1 = Partie("1", "Samstag, 06.09.25", "TTC Nord", "TTC Nord II", "6 : 4");
    const auto m2 = Partie("2", "Samstag, 13.09.25", "TTC Nord II", "A &amp; B &lt;i&gt;", "6 : 4");
    const auto r2 = Partie("8", "Samstag, 17.01.26", "A &amp; B &lt;i&gt;", "TTC Nord II", "2 : 6");
    Anhaengen(z, m1);
    Anhaengen(z, m2);
    z.push_back(
        " <tr><td colspan=\"6\" class=\"TabelleTop\">Höchste Auswärtssiege (maximal 8)</td></tr>");
    Anhaengen(z, r2);
    // Equal sums keep the match order; the winners reached six in both.
    z.push_back(
        " <tr><td colspan=\"6\" class=\"TabelleTop\">Knappsten Spiele (maximal 10)</td></tr>");
    Anhaengen(z, m1);
    Anhaengen(z, m2);
    Anhaengen(z, r2);
    z.push_back("</table>");
    EXPECT_EQ(Seite("Sonstige4.htm"), Bild(z));
}

TEST_F(SonstigeSeitenTest, SpecialResultsOrderAndLimits) {
    // Nine home wins by 1..9 games and a 5:5 in which neither side reached the six that win.
    for (int m = 1; m <= kSpielSlots; ++m) L().spiel(1, m).HeimTeam = 0;
    for (int m = 1; m <= kSpielSlots; ++m) L().spiel(2, m).HeimTeam = 0;
    std::vector<int> abstaende = {3, 9, 1, 5, 7, 2, 8, 4, 6};
    int slot = 0;
    for (int d : abstaende) {
        SpielDaten& sp = b.Spiel(1, ++slot, nord, zwei, "06.09.2025");
        // Status 0 marks the match complete; only the score is set, with no line-ups.
        sp.Status = 0;
        sp.SpieleHeim = static_cast<u8>(d);
        sp.SpieleGast = 0;
    }
    SpielDaten& remis = b.Spiel(1, ++slot, zwei, nord, "06.09.2025");
    remis.Status = 0;
    remis.SpieleHeim = 5;
    remis.SpieleGast = 5;
    Waehlen({3});
    Schreiben();
    const std::string seite = Seite("Sonstige4.htm");

    // The match numbers in the order the page lists them.
    std::vector<int> nummern;
    // Only match rows have a first cell 30 wide, so the numbers come in page order.
    const std::regex nr("<td width=\"30\" class=\"TabelleFelderC\">(\\d+)</td>");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), nr);
         it != std::sregex_iterator(); ++it)
        nummern.push_back(std::stoi((*it)[1]));
    // Home wins: the eight largest margins; no away win. Closest: the 5:5 counts 10 + 1, a
    // win short of six games counts one more than its sum, so 6:0 and 5:0 tie at 6 and keep
    // the match order.
    const std::vector<int> erwartet = {2, 7, 5, 9, 4, 8, 1, 6, 10, 2, 7, 5, 4, 9, 8, 1, 6, 3};
    // Home wins by margin: 9, 8, 7, 6, 5, 4, 3 and 2 sit in slots 2, 7, 5, 9, 4, 8, 1 and 6, and
    // the 1:0 in slot 3 is ninth and dropped. Closest by key: slot 10 scores 11, slot 2 scores 9,
    // and slots 4 and 9 both score 6.
    EXPECT_EQ(nummern, erwartet);
}

// One small table: place, team link, won:lost and difference, all under the title Wertung plus the
// given name.
std::vector<std::string> Wertung(const std::string& titel,
                                 const std::vector<std::vector<std::string>>& zeilen) {
    std::vector<std::string> z = {
        "  <td valign=\"top\">", "    <table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
        "       <tr><td colspan=\"4\" class=\"TabelleGros\">Wertung " + titel + "</td></tr>"};
    for (const auto& r : zeilen)
        Anhaengen(z, {"       <tr>",
                      "         <td class=\"TabelleFelderC\" width=\"20\">" + r[0] + "</td>",
                      "         <td class=\"TabelleFelder\" width=\"160\">" + r[1] + "</td>",
                      "         <td class=\"TabelleFelderC\" width=\"50\">" + r[2] + "</td>",
                      "         <td class=\"TabelleFelderC\" width=\"30\">" + r[3] + "</td>",
                      "       </tr>"});
    Anhaengen(z, {"    </table>", "  </td>"});
    return z;
}

// Only the full match has line-ups, so only the two Nord teams get pair-cross games; A & B shows
// 0:0. Einzel gesamt adds the two pair crosses, so 3:1 and 2:2 give 5:3. A place shared with the
// row above shows &nbsp;, and the next row keeps its count, as in 3. Tables are set two to a row.
TEST_F(SonstigeSeitenTest, TablesByPairCrossLeaveTheStruckTeamOut) {
    Waehlen({4});
    Schreiben();

    std::vector<std::string> z = Anfang(5, {5});
    z.push_back("<table border=\"0\" cellpadding=\"1\" cellspacing=\"10\">");
    z.push_back("  <tr>");
    Anhaengen(z, Wertung("Einzel 1. Paarkreuz", {{"1.", Nord, "3:1", "+2"},
                                                 {"2.", AB, "0:0", "0"},
                                                 {"3.", NordZwei, "1:3", "-2"}}));
    // Equal balances share the place.
    Anhaengen(z, Wertung("Einzel 2. Paarkreuz", {{"1.", Nord, "2:2", "0"},
                                                 {"&nbsp;", NordZwei, "2:2", "0"},
                                                 {"3.", AB, "0:0", "0"}}));
    Anhaengen(z, {"  </tr>", "  <tr>"});
    Anhaengen(z, Wertung("Einzel gesamt", {{"1.", Nord, "5:3", "+2"},
                                           {"2.", AB, "0:0", "0"},
                                           {"3.", NordZwei, "3:5", "-2"}}));
    Anhaengen(z, Wertung("Doppel 1", {{"1.", Nord, "1:0", "+1"},
                                      {"&nbsp;", NordZwei, "1:0", "+1"},
                                      {"3.", AB, "0:0", "0"}}));
    Anhaengen(z, {"  </tr>", "  <tr>"});
    Anhaengen(z, Wertung("Doppel 2", {{"1.", AB, "0:0", "0"},
                                      {"2.", Nord, "0:1", "-1"},
                                      {"&nbsp;", NordZwei, "0:1", "-1"}}));
    Anhaengen(z, Wertung("Doppel gesamt", {{"1.", Nord, "1:1", "0"},
                                           {"&nbsp;", NordZwei, "1:1", "0"},
                                           {"3.", AB, "0:0", "0"}}));
    Anhaengen(z, {"  </tr>", "</table>"});
    EXPECT_EQ(Seite("Sonstige5.htm"), Bild(z));
}

// Birth dates are on, so pages 6 to 8 are written and listed in the box. Ages count on the clock's
// day: a birthday on that day already counts, one a few days later does not yet. Players without a
// date, and fink, are not listed.
TEST_F(SonstigeSeitenTest, BirthdayListsAndAverageAge) {
    L().Einstellungen.GebDatumPflicht = 1;
    Waehlen({5, 6, 7});
    Schreiben();
    const std::vector<int> drei = {6, 7, 8};

    // Today is 15.03.2026: Ernst turns 36 today, Alt is still 15. Nobody stands in no team,
    // so his name has no page to link to.
    const auto berg_ = ListenZeile("46", "01.01.1980", Spieler(berg, "Ben Berg"), Nord, {});
    const auto ernst_ = ListenZeile("36", "15.03.1990", Spieler(ernst, "Emil Ernst"), NordZwei, {});
    const auto jung_ = ListenZeile("55", "10.10.1970", Spieler(jung, "Jan Jung"), AB, {});
    const auto alt_ = ListenZeile("15", "20.03.2010", Spieler(alt, "Anna Alt"), Nord, {});
    const auto niemand_ = ListenZeile("26", "05.03.2000", "Nils Nobody", "&nbsp;", {});

    std::vector<std::string> z = Anfang(6, drei);
    Anhaengen(z, ListenKopf(true, {}));
    // Sorted by age, oldest first.
    for (const auto& r : {jung_, berg_, ernst_, niemand_, alt_}) Anhaengen(z, r);
    z.push_back("</table>");
    EXPECT_EQ(Seite("Sonstige6.htm"), Bild(z));

    z = Anfang(7, drei);
    Anhaengen(z, ListenKopf(true, {}));
    // The year overview groups by month and, within a month, by day, whatever the year.
    z.push_back("\t<tr><td colspan=\"4\" class=\"TabelleTop\">Januar</td></tr>");
    Anhaengen(z, berg_);
    z.push_back("\t<tr><td colspan=\"4\" class=\"TabelleTop\">März</td></tr>");
    for (const auto& r : {niemand_, ernst_, alt_}) Anhaengen(z, r);
    z.push_back("\t<tr><td colspan=\"4\" class=\"TabelleTop\">Oktober</td></tr>");
    Anhaengen(z, jung_);
    z.push_back("</table>");
    EXPECT_EQ(Seite("Sonstige7.htm"), Bild(z));

    // The two Nord teams are one club; Nobody belongs to none.
    const auto zeile = [](const std::string& verein, const std::string& schnitt,
                          const std::string& alt, const std::string& jung) {
        // One club row: name, average with a decimal comma, then the oldest and youngest age.
        return std::vector<std::string>{
            "   <tr>",
            "     <td width=\"190\" class=\"TabelleFelder\">" + verein + "</td>",
            "     <td width=\"80\" class=\"TabelleFelderC\">" + schnitt + "</td>",
            "     <td width=\"80\" class=\"TabelleFelderC\">" + alt + "</td>",
            "     <td width=\"80\" class=\"TabelleFelderC\">" + jung + "</td>",
            "   </tr>"};
    };
    // Nord's club averages three players: (46 + 36 + 15) / 3 = 32,33, shown as 32,3, while a whole
    // average like 55 shows no decimals. The league line counts only players in a team: (46 + 36 +
    // 15 + 55) / 4 = 38.
    z = Anfang(8, drei);
    Anhaengen(z, {"<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">", "   <tr>",
                  "     <td width=\"190\" class=\"TabelleTop\">Verein</td>",
                  "     <td width=\"80\" class=\"TabelleTop\">Durchschnitt</td>",
                  "     <td width=\"80\" class=\"TabelleTop\">Ältester</td>",
                  "     <td width=\"80\" class=\"TabelleTop\">Jüngster</td>", "   </tr>"});
    Anhaengen(z, zeile("TTC Nord", "32,3", "46", "15"));
    Anhaengen(z, zeile("A &amp; B &lt;i&gt;", "55", "55", "55"));
    Anhaengen(z, zeile("Gesamte Liga", "38", "55", "15"));
    Anhaengen(z, {"</table>", "<br>",
                  "<div class=\"kleinBold\">Werte wurden in Bezug auf das Erstellungsdatum "
                  "berechnet (15.03.2026)</div>"});
    EXPECT_EQ(Seite("Sonstige8.htm"), Bild(z));
}

// The overview links exactly the pages written; birth-date pages only when dates are kept.
TEST_F(SonstigeSeitenTest, OverviewLinksTheWrittenPages) {
    struct Fall {
        int geburtsdaten;
        std::vector<int> eintraege;
        std::vector<int> seiten;
    };
    // The label for page 5 differs from that page's own title.
    const std::vector<std::string> label = {
        "Liste der Jugendspieler (JFG/JES)",  "Liste der Ersatzspieler",
        "Liste der Spieler mit Sperrvermerk", "Allgemeine Statistiken zur Liga",
        "Tabelle nach Paarkreuzergebnissen",  "Geburtstagsliste (Nach Alter sortiert)",
        "Geburtstagsliste (Jahresübersicht)", "Durchschnittsalter"};
    // Without birth dates, entries 5 to 7 are dropped and entries past 7 are ignored, so {4, 6, 9}
    // writes page 5 alone.
    const Fall faelle[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5}},
        {0, {4, 6, 9}, {5}},
        {1, {6}, {7}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.eintraege));
        // Clearing the folder makes the existence checks below see only this case's pages.
        fs::remove_all(site);
        fs::create_directories(site);
        std::fill(std::begin(L().Einstellungen.HTMLSonstige),
                  std::end(L().Einstellungen.HTMLSonstige), 0);
        L().Einstellungen.GebDatumPflicht = static_cast<u8>(f.geburtsdaten);
        for (int k : f.eintraege) L().Einstellungen.HTMLSonstige[k] = 1;
        ASSERT_EQ(Schreiben(), site / "Sonst.htm");

        std::vector<std::string> z = KopfZeilen("Sonstige Statistiken - Übersicht", false);
        Anhaengen(z, {"<BODY class=\"MainFrame\">", "<div align=\"center\">",
                      "<div class=\"Uberschrift\">Sonstige Statistiken</div>", "<br>",
                      "<table border=\"5\" cellpadding=\"1\" cellspacing=\"0\" width=\"450\" "
                      "class=\"TabelleGros\"><tr><td align=\"center\"><br>",
                      "<table><tr><td width=\"400\" class=\"TabelleGros\"><div align=\"left\">"});
        for (int k : f.seiten)
            z.push_back("        <li><a href=\"Sonstige" + std::to_string(k) + ".htm\">" +
                        label[static_cast<std::size_t>(k - 1)] + "</a></li><br>");
        Anhaengen(z, {"</div></td></tr></table><br>", "</td></tr></table>", "</div>"});
        EXPECT_EQ(Seite("Sonst.htm"), Bild(z));
        // A page must exist exactly when the overview lists it.
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(fs::exists(site / ("Sonstige" + std::to_string(k) + ".htm")),
                      std::count(f.seiten.begin(), f.seiten.end(), k) == 1)
                << k;
    }
}

// With nothing to write, the call returns no path and tells the user once. The folder stays empty,
// without even an overview.
TEST_F(SonstigeSeitenTest, NothingChosenWritesNothing) {
    struct Fall {
        int geburtsdaten;
        std::vector<int> eintraege;
    };
    // Entries 5 to 7 need birth dates; entries from 8 on mean nothing.
    const Fall faelle[] = {{1, {}}, {0, {5, 6, 7}}, {1, {8, 9, 10, 11}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::PrintToString(f.eintraege));
        // Cleared so each case's single message is counted alone.
        u.benutzer.protokoll.clear();
        std::fill(std::begin(L().Einstellungen.HTMLSonstige),
                  std::end(L().Einstellungen.HTMLSonstige), 0);
        L().Einstellungen.GebDatumPflicht = static_cast<u8>(f.geburtsdaten);
        for (int k : f.eintraege) L().Einstellungen.HTMLSonstige[k] = 1;
        EXPECT_EQ(Schreiben(), std::nullopt);
        EXPECT_EQ(u.benutzer.texte(),
                  std::vector<std::string>{"Bitte wählen Sie mindestens eine Statistik aus !"});
        EXPECT_TRUE(fs::is_empty(site));
    }
}

TEST_F(SonstigeSeitenTest, LongListsArriveWhole) {
    // 65 youth players: the list reaches the file in three pieces and loses none of them.
    for (int i = 0; i < 65; ++i) {
        // The players are spread over the four team slots in turn.
        const int p = b.Spieler(1 + i % 4, "Jugend" + std::to_string(i), "J");
        L().spieler(p).Jugend = 1;
    }
    Waehlen({0});
    Schreiben();
    const std::string seite = Seite("Sonstige1.htm");
    // Equal counts of LF and CR show that every line, across the piece boundaries, ended in CR LF.
    EXPECT_EQ(std::count(seite.begin(), seite.end(), '\n'),
              std::count(seite.begin(), seite.end(), '\r'));
    for (int i = 0; i < 65; ++i)
        EXPECT_NE(seite.find(">J Jugend" + std::to_string(i) + "</a>"), std::string::npos) << i;
    // "</html>\r\n" is nine bytes, so the footer's closing line must be the last bytes of the
    // file.
    EXPECT_EQ(seite.rfind("</html>\r\n"), seite.size() - 9);
}

// The played sample season: every balance the lists print is the computation's, and the
// pair-cross totals of each team add up to the games it won and lost in its complete matches.
class SonstigeMusterTest : public ::testing::Test {
protected:
    // Loads the sample season and chooses every page of this kind.
    void SetUp() override {
        MusterLigaLaden(u);
        // A failed load ends SetUp at once, so no settings are written into an unloaded league.
        if (HasFatalFailure()) return;
        LigaEinstellungen& e = u.liga().Einstellungen;
        // Entries past the eight pages are set as well; they are ignored.
        std::fill(std::begin(e.HTMLSonstige), std::end(e.HTMLSonstige), 1);
        e.HTMLTeam[10] = 1;
        fs::create_directories(site);
    }
    Umgebung u;
    ErsteAdresse zufall;
    fs::path site = u.ordner / "Seite";
};

// Each linked player row: the slot and the balances that follow it.
std::vector<std::pair<int, std::vector<std::pair<int, int>>>> Zeilen(const std::string& seite) {
    // Each match is a player link, the rest of its line, the team line after it, and any balance
    // cells that follow. Rows without a linked player, such as the locked-names table, are not
    // matched.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> zeilen;
    const std::regex zeile(
        "<a href=\"Spieler/(\\d{3})\\.htm\">[^\\n]*\\n(?:[^\\n]*\\n)"
        "((?:\t<td width=\"45\" class=\"TabelleFelderC\">\\d+ : \\d+</td>\\r\\n)*)");
    const std::regex bilanz("(\\d+) : (\\d+)");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), zeile);
         it != std::sregex_iterator(); ++it) {
        std::vector<std::pair<int, int>> werte;
        const std::string zellen = (*it)[2];
        for (auto b = std::sregex_iterator(zellen.begin(), zellen.end(), bilanz);
             b != std::sregex_iterator(); ++b)
            werte.push_back({std::stoi((*b)[1]), std::stoi((*b)[2])});
        zeilen.push_back({std::stoi((*it)[1]), werte});
    }
    return zeilen;
}

TEST_F(SonstigeMusterTest, ListBalancesAreTheComputedOnes) {
    ASSERT_TRUE(SonstigeSeitenSchreiben(u.a(), zufall, site));
    Rechnen r(u.a());
    // Applies the league's system so that u.a().system holds its pair-cross count before it is
    // read.
    SystemAnwenden(u.a(), u.liga().Einstellungen.Spielsystem);
    // Clamped to 1 to 4, since group indexes up to 3 are read below.
    const int g = std::clamp(u.a().system.Paarkreuze, 1, 4);
    r.BilanzBerechnen({.runde = Runde::Saison});
    int geprueft = 0;
    for (const char* name : {"Sonstige1.htm", "Sonstige3.htm"}) {
        for (const auto& [p, werte] : Zeilen(DateiInhalt(site / name))) {
            if (u.liga().spieler(p).Wechsel.get() != 0) continue;  // the row may be the new record
            // The computed balance of the record that the link's number names.
            const SpielerBilanzZeile& z = r.SpielerBilanz[p];
            std::vector<std::pair<int, int>> soll;
            // Four groups are positions and fold into two pair crosses, 0 plus 1 and 2 plus 3. A
            // player with 2 wins at position 1 and 1 at position 2 shows 3 in the upper column;
            // otherwise each group has its own column.
            if (g == 4)
                soll = {{z.Siege[0] + z.Siege[1], z.Niederlagen[0] + z.Niederlagen[1]},
                        {z.Siege[2] + z.Siege[3], z.Niederlagen[2] + z.Niederlagen[3]}};
            else
                for (int i = 0; i < g; ++i) soll.push_back({z.Siege[i], z.Niederlagen[i]});
            EXPECT_EQ(werte, soll) << name << " " << p;
            ++geprueft;
        }
    }
    // At least one row must have been checked, so an empty page cannot pass.
    EXPECT_GT(geprueft, 0);
}

TEST_F(SonstigeMusterTest, PairCrossTotalsAddUpToTheMatches) {
    ASSERT_TRUE(SonstigeSeitenSchreiben(u.a(), zufall, site));
    const LigaDaten& liga = u.liga();
    // Games won and lost per team in its complete matches, straight from the record. A
    // walkover credits games by the game order, so teams with one are left aside.
    std::map<int, std::pair<int, int>> spiele;
    std::set<int> kampflos;
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga.spiel(h, m);
            if (!sp.belegt()) continue;
            // The brace list inserts both teams of the walkover into the set.
            if (sp.Kampflos != 0) kampflos.insert({sp.HeimTeam, sp.GastTeam});
            // Only matches with Status 0 and no walkover add games.
            if (sp.Status != 0 || sp.Kampflos != 0) continue;
            spiele[sp.HeimTeam].first += sp.SpieleHeim;
            spiele[sp.HeimTeam].second += sp.SpieleGast;
            spiele[sp.GastTeam].first += sp.SpieleGast;
            spiele[sp.GastTeam].second += sp.SpieleHeim;
        }
    const std::string seite = DateiInhalt(site / "Sonstige5.htm");
    // The rows of one small table: team slot and won:lost.
    const auto tabelle = [&](const std::string& titel) {
        std::map<int, std::pair<int, int>> werte;
        const std::size_t von = seite.find("Wertung " + titel + "</td>");
        if (von == std::string::npos) return werte;
        const std::size_t bis = seite.find("</table>", von);
        const std::string teil = seite.substr(von, bis - von);
        const std::regex zeile("Team/(\\d\\d)\\.htm\"[^\\n]*\\n[^>]*>(\\d+):(\\d+)<");
        for (auto it = std::sregex_iterator(teil.begin(), teil.end(), zeile);
             it != std::sregex_iterator(); ++it)
            werte[std::stoi((*it)[1])] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
        return werte;
    };
    const auto einzel = tabelle("Einzel gesamt");
    const auto doppel = tabelle("Doppel gesamt");
    int geprueft = 0;
    for (const auto& [t, e] : einzel) {
        if (kampflos.count(t)) continue;
        ++geprueft;
        // A team without a doubles row adds 0:0.
        const std::pair<int, int> d = doppel.count(t) ? doppel.at(t) : std::pair<int, int>{};
        // A team's singles and doubles together must equal the games it won and lost in its
        // complete matches.
        EXPECT_EQ(std::make_pair(e.first + d.first, e.second + d.second), spiele[t]) << t;
    }
    // More than three teams must have been checked, so leaving out walkover teams cannot empty the
    // check.
    EXPECT_GT(geprueft, 3);
}

}  // namespace
}  // namespace zemo::test
