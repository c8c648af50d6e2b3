// The table pages of the site, checked against pages written out by hand for a small league:
// a walkover, a complete report and two quick scores, equal numbers on two places, withdrawn
// and struck teams, all five colour marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "html/seiten_hilfe.h"
#include "html/tabellen_seiten.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from the same eight-team league built in the constructor and writes the table
// pages into site. The expected pages are assembled from the free helper functions below and
// compared either byte for byte or by searching for a fragment.
class TabellenSeitenTest : public ::testing::Test {
protected:
    // The steps must run in this order. The system is registered before Spielsystem selects it,
    // and the teams exist before their flags are set by number. The matches come last because they
    // name the teams by the numbers b.Team hands out in creation order.
    TabellenSeitenTest() : b(u.a()) {
        SystemEintragen(u.a(), 1, Vierer());  // a walkover counts 10 games
        LigaEinstellungen& e = L().Einstellungen;
        e.Spielsystem = 1;
        e.DateiName.set("Kreisliga");
        e.Punkte = 1;
        e.Staffelleiter.Vorname.set("Uwe");
        e.Staffelleiter.Name.set("Groß");
        e.Staffelleiter.EMail.set("uwe@example.org");
        // Clearing both arrays means only the entries set below are switched on. With two table
        // variants ticked, the season page gets the selection box that the first test expects.
        std::fill(std::begin(e.HTMLTabelle), std::end(e.HTMLTabelle), 0);
        std::fill(std::begin(e.HTMLFrame), std::end(e.HTMLFrame), 0);
        e.HTMLTabelle[1] = 1;       // "Tabelle (Heimspiele)"
        e.HTMLTabelle[3] = 1;       // "Hinrundentabelle"
        // Farbe takes the mark index, the from-place, the to-place and the colour. The colour
        // integer is written low byte first, so 0x0000FF comes out as bgcolor #FF0000 and 0x123456
        // as #563412, which are the Rot and Braun strings below.
        Farbe(0, 1, 0, 0x0000FF);   // Meister: the first position
        Farbe(1, 2, 2, 0x00FF00);   // Aufsteiger
        Farbe(3, 3, 4, 0x123456);   // Relegation Abstieg
        // Marks 3 and 4 both cover place 4, and the expected page gives that row Hell, so the
        // later mark wins. Every row from place 4 on gets the same colour, including the withdrawn
        // and struck rows.
        Farbe(4, 4, 16, 0xABCDEF);  // Absteiger, overrides place 4
        // A from-place of 0 leaves this mark out, so no row on any page carries #777777.
        Farbe(2, 0, 0, 0x777777);   // Relegation Aufstieg unset

        // The second argument is the label the table prints, and the third adds the numeral seen
        // in "TTC Nord II" and "DJK West III". A team without a numeral is printed with a trailing
        // space.
        b.Team("TTC Nord");                   // 1
        b.Team("TTC Nord", "TTC Nord", 2);    // 2
        b.Team("A & B <i>");                  // 3
        b.Team("SV Süd", "Sportverein Süd");  // 4
        b.Team("Post SV");                    // 5 withdrawn
        b.Team("DJK West", "DJK West", 3);    // 6 withdrawn and struck
        b.Team("Eintracht & Co");             // 7 struck
        b.Team("Ohne Spiel");                 // 8
        L().team(5).Zurueckgezogen = 1;
        L().team(6).Zurueckgezogen = 1;
        // Team 6 is both withdrawn and struck, and the season table shows this as two rows, one
        // per reason.
        L().team(6).Gestrichen = 1;
        L().team(7).Gestrichen = 1;

        // 6:4, sets 23:18
        LigaBauer::Ergebnisse(b.Spiel(1, 1, 1, 2), {1, 2, 3, 1, 2, 3, 4, 5, 6, 4});
        // A quick score of 5:5 between teams 3 and 4 gives both teams a draw with games but no
        // sets, hence the Remis numbers.
        LigaBauer::Schnell(b.Spiel(1, 2, 3, 4), 5, 5);
        // Kampflos = 2 hands the match to home team 2. The walkover counts 10 games and 30 sets
        // for Nord II, which are the figures behind NordZwei.
        b.Spiel(2, 1, 2, 1).Kampflos = 2;  // lost by the away team TTC Nord

        // Every test writes into this folder, and the test without variants lists its contents
        // afterwards, so it must exist before Schreiben.
        fs::create_directories(site);
    }

    LigaDaten& L() { return u.liga(); }
    void Farbe(int i, int von, int bis, std::int32_t farbe) {
        L().Einstellungen.Farben[i].PlatzVon = static_cast<u8>(von);
        L().Einstellungen.Farben[i].PlatzBis = static_cast<u8>(bis);
        L().Einstellungen.Farben[i].Farbe.set(farbe);
    }
    // Returns the path the writer reports for the main page, which the first test expects to be
    // Tabelle.htm.
    fs::path Schreiben() { return TabellenSeitenSchreiben(u.a(), puffer, zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    // The buffer is built on u.benutzer, the same object whose protokoll the first test expects to
    // stay empty.
    Seitenpuffer puffer{u.benutzer};
    fs::path site = u.ordner / "HTML" / "Kreisliga";
};

// The head as KopfZeilen gives it with its second argument true, followed by the body tag that
// every table page opens with.
std::vector<std::string> Kopf(const std::string& titel) {
    std::vector<std::string> z = KopfZeilen(titel, true);
    z.push_back("<body class=\"MainFrame\">");
    return z;
}

// The blank missing in width="200"class and the different indentation of the place cell are part
// of the expected bytes and must stay.
std::vector<std::string> Spaltenkopf(bool mitPlatz) {
    std::vector<std::string> z = {"  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
                                  "   <tr>"};
    if (mitPlatz) z.push_back("       <td width=\"20\" class=\"TabelleTop\">Platz</td>");
    Anhaengen(z, {"  \t<td width=\"200\"class=\"TabelleTop\">Team</td>",
                  "  \t<td width=\"40\" class=\"TabelleTop\">Spiele</td>",
                  "  \t<td width=\"20\" class=\"TabelleTop\">S</td>",
                  "  \t<td width=\"20\" class=\"TabelleTop\">U</td>",
                  "  \t<td width=\"20\" class=\"TabelleTop\">N</td>",
                  "  \t<td width=\"45\" class=\"TabelleTop\">S\xE4tze</td>",
                  "  \t<td width=\"60\" class=\"TabelleTop\">Spiele</td>",
                  "  \t<td width=\"40\" class=\"TabelleTop\">+/-</td>",
                  "  \t<td width=\"50\" class=\"TabelleTop\">Punkte</td>", "   </tr>"});
    return z;
}

// One ranked row; an empty place leaves the place cell out.
std::vector<std::string> Zeile(const std::string& farbe, const std::string& platz,
                               const std::string& nn, const std::string& team,
                               std::vector<std::string> zahlen) {
    // farbe is either a complete bgcolor attribute from the constants below or empty. zahlen must
    // hold eight entries: seven go into the fixed-width cells listed in breiten, and the eighth,
    // the points, goes into the last cell with its own indentation.
    std::vector<std::string> z = {"  <tr" + farbe + ">"};
    if (!platz.empty())
        z.push_back("\t   <td width=\"20\"class=\"TabelleFelder\" align=\"right\">" + platz +
                    "</td>");
    z.push_back("\t<td width=\"200\"class=\"TabelleFelder\"><a href=\"Team/" + nn + ".htm\">" +
                team + "</a></td>");
    const char* breiten[] = {"40", "20", "20", "20", "45", "60", "40"};
    for (int i = 0; i < 7; ++i)
        z.push_back(std::string("\t<td width=\"") + breiten[i] + "\" class=\"TabelleFelderC\">" +
                    zahlen[static_cast<std::size_t>(i)] + "</td>");
    z.push_back("     <td width=\"50\" class=\"TabelleFelderC\">" + zahlen[7] + "</td>");
    z.push_back("  </tr>");
    return z;
}

// A row for a team out of the race: "--" in the place column when there is one, then the label,
// then the reason spanning the eight number columns.
std::vector<std::string> Ausgeschieden(const std::string& farbe, bool mitPlatz,
                                       const std::string& name, const std::string& text) {
    std::vector<std::string> z = {"  <tr" + farbe + ">"};
    if (mitPlatz) z.push_back("      <td width=\"20\"class=\"TabelleFelder\">--</td>");
    Anhaengen(z, {"  \t<td width=\"200\" class=\"TabelleFelder\">" + name + "</td>",
                  "  \t<td colspan=\"8\" class=\"TabelleFelder\">" + text + "</td>", "  </tr>"});
    return z;
}

const std::string Rot = " bgcolor=\"#FF0000\"", Gruen = " bgcolor=\"#00FF00\"",
                  Braun = " bgcolor=\"#563412\"", Hell = " bgcolor=\"#EFCDAB\"";

// Team labels and texts in Windows-1252.
const std::string AB = "A &amp; B &lt;i&gt; ";
const std::string Sued = std::string("Sportverein S\xFC") + "d ";
const std::string Zurueck = std::string("Zur\xFC") + "ckgezogen";

// The numbers of a row. TTC Nord II lost 4:6 (sets 18:23) and won by walkover 10:0 (sets
// 30:0); TTC Nord the mirror; a quick score brings no sets.
using Zahlen = std::vector<std::string>;
// The cells are, in order: matches, wins, draws, losses, set difference, games, game difference,
// points. For Nord II, sets 18+30 against 23+0 give +25, and games 4+10 against 6+0 give 14:6 and
// +8. One win and one loss give 2:2 under points scheme 1.
const Zahlen NordZwei = {"2", "1", "0", "1", "+25", "14:6", "+8", "2:2"};
const Zahlen Nord = {"2", "1", "0", "1", "-25", "6:14", "-8", "2:2"};
// The quick-scored draw has one match, 5:5 games and no sets, so a set difference of 0 and points
// of 1:1.
const Zahlen Remis = {"1", "0", "1", "0", "0", "5:5", "0", "1:1"};
const Zahlen Leer = {"0", "0", "0", "0", "0", "0:0", "0", "0:0"};

// A four-team page: no selection box, no place column, nobody out of the race.
std::vector<std::string> ViererSeite(const std::string& titel,
                                     const std::vector<std::vector<std::string>>& zeilen) {
    std::vector<std::string> z = Kopf(titel);
    Anhaengen(z, {"  <div align=\"center\" class=\"Uberschrift\">" + titel + "</div>", "  <br>",
                  "  <div align=\"center\">"});
    Anhaengen(z, Spaltenkopf(false));
    for (const std::vector<std::string>& zeile : zeilen) Anhaengen(z, zeile);
    Anhaengen(z, {"  </table>", "</form>"});
    Anhaengen(z, FussUweGross());
    return z;
}

// The writer must return the path of the season table, and writing it must leave no entry in the
// user's protokoll.
TEST_F(TabellenSeitenTest, SeasonTableByteForByte) {
    EXPECT_EQ(Schreiben(), site / "Tabelle.htm");

    std::vector<std::string> z = Kopf("Tabelle");
    Anhaengen(z, {"<form>", "<div align=\"right\">",
                  "   <select name=\"Auswahl\" size=1 "
                  "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options."
                  "selectedIndex].value)\">",
                  "       <option value=\"Tabelle.htm\"  Selected>Tabelle",
                  "       <option value=\"TabelleHe.htm\" >Tabelle (Heimspiele)",
                  "       <option value=\"TabelleHi.htm\" >Hinrundentabelle", "  </select>",
                  "</div>", "  <div align=\"center\" class=\"Uberschrift\">Tabelle</div>", "  <br>",
                  "  <div align=\"center\">"});
    Anhaengen(z, Spaltenkopf(true));
    Anhaengen(z, Zeile(Rot, "1.", "02", "TTC Nord II", NordZwei));
    Anhaengen(z, Zeile(Gruen, "2.", "01", "TTC Nord ", Nord));
    // The two draws give equal numbers: no second place 3.
    Anhaengen(z, Zeile(Braun, "3.", "03", AB, Remis));
    Anhaengen(z, Zeile(Hell, "&nbsp;", "04", Sued, Remis));
    // Above it stands a struck team, so the equal numbers do not hide its place.
    Anhaengen(z, Zeile(Hell, "5.", "08", "Ohne Spiel ", Leer));
    // Teams out of the race follow the ranked ones, with one row per reason.
    Anhaengen(z, Ausgeschieden(Hell, true, "Post SV ", Zurueck));
    Anhaengen(z, Ausgeschieden(Hell, true, "DJK West III", Zurueck));
    Anhaengen(z, Ausgeschieden(Hell, true, "DJK West III", "Gestrichen"));
    Anhaengen(z, Ausgeschieden(Hell, true, "Eintracht &amp; Co ", "Gestrichen"));
    Anhaengen(z, {"  </table>", "</form>"});
    Anhaengen(z, FussUweGross());
    EXPECT_EQ(Seite("Tabelle.htm"), Seitenbild(z));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(TabellenSeitenTest, BestAndLastFourByteForByte) {
    // Entries 6 and 7 of HTMLFrame switch on the pages for the best four and the last four teams.
    L().Einstellungen.HTMLFrame[6] = 1;
    L().Einstellungen.HTMLFrame[7] = 1;
    Schreiben();

    // On these pages the colours go by row position, not by table place. In the last four, TTC
    // Nord stands first and gets Rot, though it ranks second in the season table.
    EXPECT_EQ(Seite("Besten4.htm"),
              Seitenbild(ViererSeite(
                  "Vergleich der besten 4",
                  {Zeile(Rot, "", "02", "TTC Nord II", NordZwei),
                   Zeile(Gruen, "", "01", "TTC Nord ", Nord), Zeile(Braun, "", "03", AB, Remis),
                   Zeile(Hell, "", "04", Sued, Remis)})));
    // From the bottom: Ohne Spiel, then past the three teams out of the race to the draw
    // pair and TTC Nord; only the matches among these four count, in table order.
    EXPECT_EQ(
        Seite("Letzten4.htm"),
        Seitenbild(ViererSeite(
            "Vergleich der letzten 4",
            {Zeile(Rot, "", "01", "TTC Nord ", Leer), Zeile(Gruen, "", "03", AB, Remis),
             Zeile(Braun, "", "04", Sued, Remis), Zeile(Hell, "", "08", "Ohne Spiel ", Leer)})));
}

// The team page numbers of a page's rows in their order.
std::vector<std::string> Reihenfolge(const std::string& seite) {
    // Takes the two characters after each "Team/", so it relies on two-digit team numbers. The
    // selection box values contain no "Team/" and do not disturb the order.
    std::vector<std::string> nn;
    for (std::size_t i = seite.find("Team/"); i != std::string::npos;
         i = seite.find("Team/", i + 1))
        nn.push_back(seite.substr(i + 5, 2));
    return nn;
}

struct VariantenFall {
    int eintrag;
    std::string datei, titel;
    std::vector<std::string> reihenfolge;
};

// Two worked orders. The home table counts Nord II's home walkover and Nord's 6:4 at home, so 02
// and 01 lead. The away table puts Sued first with its away draw, then two teams with nothing,
// then Nord II with the 4:6 loss, and Nord last with the walkover loss.
TEST_F(TabellenSeitenTest, EachTickedVariantCountsItsOwnMatchesAndMarksItself) {
    const std::string ue = "\xFC";  // ü in Windows-1252
    const std::vector<VariantenFall> faelle = {
        {1, "TabelleHe.htm", "Tabelle (Heimspiele)", {"02", "01", "03", "04", "08"}},
        {2, "TabelleAu.htm", "Tabelle (Ausw\xE4rtsspiele)", {"04", "03", "08", "02", "01"}},
        {3, "TabelleHi.htm", "Hinrundentabelle", {"01", "03", "04", "08", "02"}},
        {4, "TabelleHiHe.htm", "Hinrundentabelle (Heimspiele)", {"01", "03", "02", "04", "08"}},
        {5,
         "TabelleHiAu.htm",
         "Hinrundentabelle (Ausw\xE4rtsspiele)",
         {"04", "01", "03", "08", "02"}},
        {6, "TabelleRu.htm", "R" + ue + "ckrundentabelle", {"02", "03", "04", "08", "01"}},
        {7,
         "TabelleRuHe.htm",
         "R" + ue + "ckrundentabelle (Heimspiele)",
         {"02", "01", "03", "04", "08"}},
        {8,
         "TabelleRuAu.htm",
         "R" + ue + "ckrundentabelle (Ausw\xE4rtsspiele)",
         {"02", "03", "04", "08", "01"}},
    };
    // Ticking every entry, index 0 included, writes all eight variant files besides the season
    // table.
    std::fill(std::begin(L().Einstellungen.HTMLTabelle), std::end(L().Einstellungen.HTMLTabelle),
              1);
    Schreiben();
    for (const VariantenFall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string seite = Seite(f.datei);
        EXPECT_NE(seite.find("<Title>" + f.titel + "</Title>"), std::string::npos);
        EXPECT_NE(seite.find("class=\"Uberschrift\">" + f.titel + "</div>"), std::string::npos);
        // The page's own option must be marked Selected with two blanks before it, and its line
        // ends in CRLF.
        EXPECT_NE(seite.find("<option value=\"" + f.datei + "\"  Selected>" + f.titel + "\r\n"),
                  std::string::npos);
        EXPECT_NE(seite.find("<option value=\"Tabelle.htm\" >Tabelle\r\n"), std::string::npos);
        // The page's own title must not appear a second time as an unselected option.
        EXPECT_EQ(seite.find("\" >" + f.titel + "\r\n"), std::string::npos);
        EXPECT_EQ(Reihenfolge(seite), f.reihenfolge);
    }
}

// With no variant ticked, the season page has neither the script nor an opening form tag, and the
// heading follows the body tag directly. No file other than Tabelle.htm is written into the
// folder.
TEST_F(TabellenSeitenTest, WithoutVariantsNoSelectionBoxAndOnlyTheSeasonTable) {
    L().Einstellungen.HTMLTabelle[1] = 0;
    L().Einstellungen.HTMLTabelle[3] = 0;
    Schreiben();
    const std::string seite = Seite("Tabelle.htm");
    EXPECT_EQ(seite.find("<SCRIPT"), std::string::npos);
    EXPECT_EQ(seite.find("<form>"), std::string::npos);
    EXPECT_NE(seite.find("</head>\r\n<body class=\"MainFrame\">\r\n  <div align=\"center\" "
                         "class=\"Uberschrift\">Tabelle</div>\r\n"),
              std::string::npos);
    EXPECT_NE(seite.find("  </table>\r\n</form>\r\n<br>\r\n"), std::string::npos);
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(site)) dateien.push_back(e.path().filename());
    EXPECT_EQ(dateien, std::vector<std::string>{"Tabelle.htm"});
}

// Only scheme 1 prints points as won:lost. For Nord II's one win and one loss, schemes 2 and 3
// print a single number, 3 and 4.
TEST_F(TabellenSeitenTest, PointsColumnHasOneNumberUnlessTheFirstScheme) {
    struct Fall {
        int punkte;
        std::string nordZwei;
    };
    for (const Fall& f : {Fall{1, "2:2"}, Fall{2, "3"}, Fall{3, "4"}}) {
        L().Einstellungen.Punkte = static_cast<u8>(f.punkte);
        Schreiben();
        const std::string seite = Seite("Tabelle.htm");
        // Cutting Nord II's row from its team link to the end of the row keeps the search from
        // matching another team's points cell.
        const std::size_t anfang = seite.find("Team/02.htm");
        const std::string zeile = seite.substr(anfang, seite.find("  </tr>", anfang) - anfang);
        EXPECT_NE(zeile.find("\r\n     <td width=\"50\" class=\"TabelleFelderC\">" + f.nordZwei +
                             "</td>"),
                  std::string::npos)
            << f.punkte;
    }
}

// Setting every mark to places 0 to 0, and then mark 1 to 0 to 3, checks that a from-place of 0
// disables a mark even when a to-place is given.
TEST_F(TabellenSeitenTest, UnsetColourMarksLeaveTheRowsPlain) {
    for (int i = 0; i < 5; ++i) Farbe(i, 0, 0, 0x0000FF);
    Farbe(1, 0, 3, 0x00FF00);  // "-" in the from-place box: no mark either
    Schreiben();
    EXPECT_EQ(Seite("Tabelle.htm").find("bgcolor"), std::string::npos);
}

}  // namespace
}  // namespace zemo::test
