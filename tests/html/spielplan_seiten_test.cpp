// The schedule pages, checked against pages written out by hand for a small league.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "html/kleine_liga.h"
#include "html/spielplan_seiten.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// The opening lines of the header row shared by every schedule table, kept byte for byte as the
// page writes them; the closing "  </tr>" is left out so a test can first add the Hin header cell.
const std::vector<std::string> Kopfzeile = {
    "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
    "  <tr>",
    "\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>",
    "\t<td width=\"130\"class=\"TabelleTop\">Datum</td>",
    "\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>",
    "\t<td width=\"150\"class=\"TabelleTop\">Heim</td>",
    "\t<td width=\"150\" class=\"TabelleTop\">Gast</td>",
    "\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>",
};

// Builds the expected lines of one match row: "  <tr>", six cells and "  </tr>", so eight lines,
// or nine when a Hin cell is given.
std::vector<std::string> Zeile(const std::string& nr, const std::string& datum,
                               const std::string& zeit, const std::string& heim,
                               const std::string& gast, const std::string& ergebnis,
                               const std::string& hin = "") {
    std::vector<std::string> z = {
        "  <tr>",
        "     <td width=\"30\" class=\"TabelleFelderC\">" + nr + "</td>",
        "     <td width=\"130\" class=\"TabelleFelder\">" + datum + "</td>",
        "     <td width=\"50\" class=\"TabelleFelderC\">" + zeit + "</td>",
        "     <td width=\"150\" class=\"TabelleFelder\">" + heim + "</td>",
        "     <td width=\"150\" class=\"TabelleFelder\">" + gast + "</td>",
        "     <td width=\"50\" class=\"TabelleFelderC\">" + ergebnis + "</td>"};
    // An empty hin means the table has no Hin column at all, so a row in a table that has the
    // column must pass "&nbsp;" rather than "".
    if (!hin.empty())
        z.push_back("     <td width=\"30\" class=\"TabelleFelderC\">" + hin + "</td>");
    z.push_back("  </tr>");
    return z;
}

// Builds a row for a non-match entry such as an event, school holidays or a public holiday;
// colspan covers the columns after the blank, date and kind cells, so "3" fills a six-column table
// and "4" a seven-column one.
std::vector<std::string> Frei(const std::string& datum, const std::string& art,
                              const std::string& colspan, const std::string& name) {
    return {"  <tr><td class=\"TabelleFelder\">&nbsp;</td>",
            "      <td class=\"TabelleFelder\">" + datum + "</td>",
            "      <td class=\"TabelleFelder\">" + art + "</td>",
            "      <td class=\"TabelleFelder\" colspan=" + colspan + ">" + name + "</td>",
            "  </tr>"};
}

// The team name as it must appear in the page, with its ampersand and angle brackets escaped as
// HTML entities.
const std::string AB = "A &amp; B &lt;i&gt;";
// A name with a non-ASCII letter, used to check that the page stores it in the page's own
// encoding.
const std::string Sued = "SV Süd II";
const std::string Nord = "TTC Nord";

// Each test gets a fresh small league; SetUp creates its output folder before any page is written
// into it.
class SpielplanSeitenTest : public ::testing::Test {
protected:
    KleineLiga k;
    void SetUp() override { fs::create_directories(k.Ordner()); }
    // Writes every schedule page that the HTMLSpielplan entries select, into the league's folder.
    void Schreiben() { SpielplanSeitenSchreiben(k.u.a(), k.zufall, k.Ordner()); }
    // Tests set the settings through this reference before calling Schreiben, since the writer
    // reads them at that point.
    LigaEinstellungen& E() { return k.u.liga().Einstellungen; }
};

TEST_F(SpielplanSeitenTest, HinrundeInDateOrderWithHolidaysSeparatorsAndMarks) {
    E().HTMLSpielplan[0] = 1;
    E().HTMLSpielplan[3] = 1;  // reports: complete matches link to theirs
    // A comment on match 1/1 is what puts the " B" mark after that match's score.
    k.Kommentar(1, 1, "Kommentar\r\n");
    Schreiben();

    // The false leaves out the selection box, since only one schedule page is written here.
    std::vector<std::string> s = KopfZeilen("Der Hinrundenspielplan", false);
    Anhaengen(s, {"<body class=\"MainFrame\">",
                  "<div align=\"center\" class=\"Uberschrift\">Spielplan Hinrunde</div>", "<br>",
                  "<div align=\"center\">"});
    Anhaengen(s, Kopfzeile);
    s.push_back("  </tr>");
    // Rows follow the date, not the match number: 1, 4, 2, then K-A7.
    Anhaengen(s, Zeile("1", "Freitag, 12.09.25", "19:30", Nord, Sued,
                       "<a href=\"Paarung/1_001.htm\">3 : 1</a> B"));
    Anhaengen(s, Frei("Samstag, 13.09.25", "Veranstaltung", "3", "Kreismeisterschaft"));
    // The separator comes before a Monday match that follows a Friday one, so it sits below the
    // Saturday event row and not directly after match 1.
    s.push_back("  <tr><td height=\"10\" colspan=\"6\"></td></tr>");  // Monday after Friday
    Anhaengen(s, Zeile("4", "Montag, 15.09.25", "19:00", Nord, AB, "7 : 3"));
    // A match without a time shows "&nbsp;", and the " *" marks a walkover result.
    Anhaengen(s, Zeile("2", "Samstag, 20.09.25", "&nbsp;", AB, Nord, "4 : 0 *"));
    Anhaengen(s, Frei("Donnerstag, 25.09.25", "Ferien", "3", "Herbstferien (bis 02.10.2025)"));
    Anhaengen(s, Frei("Freitag, 03.10.25", "Feiertag", "3", "Tag der Deutschen Einheit"));
    s.push_back("  <tr><td height=\"10\" colspan=\"6\"></td></tr>");  // same weekday, 14 days on
    // A postponed match with no result shows "Verlegt" in place of a score.
    Anhaengen(s, Zeile("K-A7", "Samstag, 04.10.25", "20:00", Sued, AB, "Verlegt"));
    // The walkover footnote is added because match 2 carries the "*" mark.
    Anhaengen(s, {"</table>",
                  "<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
                  "gewertet</div>",
                  "</div>", "</form>"});

    EXPECT_EQ(k.Seite("Spielplan.htm"), Datei(s) + Fuss());
    // The literal is split so that the hex escape ends before the letter d, which would otherwise
    // be read as one more hex digit.
    EXPECT_NE(k.Seite("Spielplan.htm")
                  .find("SV S\xFC"
                        "d II"),
              std::string::npos);
    // Only one half is selected, so no second schedule page is written.
    EXPECT_FALSE(fs::exists(k.Ordner() / "Spielplan2.htm"));
    // Writing this page must leave no entry in the user's log.
    EXPECT_TRUE(k.u.benutzer.protokoll.empty());
}

TEST_F(SpielplanSeitenTest, RueckrundeByTeamWithSelectionBoxAndHinColumn) {
    for (int e : {0, 1, 3, 7, 8}) E().HTMLSpielplan[e] = 1;
    // This comment gives match 8 (slot 2/4) its " B" mark.
    k.Kommentar(2, 4, "Kommentar\r\n");
    Schreiben();

    // The true adds the script and the selection box, because several schedule pages are written.
    std::vector<std::string> s = KopfZeilen("Der Rückrundenspielplan nach Teams sortiert", true);
    Anhaengen(
        s,
        {"<body class=\"MainFrame\">", "<form>", "<div align=\"right\">",
         "   <select name=\"Auswahl\" size=1 "
         "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)"
         "\">",
         // March 2026 is past the season's first year: the main page shows the Rueckrunde.
         "       <option value=\"Spielplan.htm\" >Rückrunde",
         "       <option value=\"Spielplan2.htm\">Hinrunde",
         "       <option value=\"SpielBerichte.htm\">Berichte",
         "       <option value=\"SpielplanTeam.htm\"  Selected>Rückrunde nach Teams",
         "       <option value=\"SpielplanTeam2.htm\" >Hinrunde nach Teams", "  </select>",
         "</div>",
         "<div align=\"center\" class=\"Uberschrift\">Spielplan Rückrunde nach Teams "
         "sortiert</div>",
         "<br>", "<div align=\"center\">"});
    Anhaengen(s, Kopfzeile);
    // The Hin header cell goes in before the header row is closed.
    s.push_back("      <td width=\"30\" class=\"TabelleTop\">Hin</td>");
    s.push_back("  </tr>");
    // The Hin cell reads the first half from this row's home team: a walkover against it.
    Anhaengen(s, Zeile("6", "Samstag, 17.01.26", "&nbsp;", Nord, AB, "&nbsp;", "0:4*"));
    // A separator spanning all seven columns comes where the home team changes from one row to the
    // next.
    s.push_back("  <tr><td height=\"10\" colspan=\"7\"></td></tr>");
    // In the Hinrunde, match 1 was Nord 3 : 1 Sued; with Sued at home here, the Hin cell reads 1:3
    // and links to that match's report.
    Anhaengen(s, Zeile("5", "Samstag, 10.01.26", "18:00", Sued, Nord, "&nbsp;",
                       "<a href=\"Paarung/1_001.htm\">1:3</a>"));
    Anhaengen(s, Frei("Dienstag, 20.01.26", "Veranstaltung", "4", "Karneval"));
    s.push_back("  <tr><td height=\"10\" colspan=\"7\"></td></tr>");
    // The Hinrunde meeting of these teams (K-A7) was postponed without a result, so the Hin cell
    // stays empty.
    Anhaengen(s, Zeile("7", "Samstag, 24.01.26", "19:30", AB, Sued, "5 : 5", "&nbsp;"));
    // In the Hinrunde, match 4 was Nord 7 : 3 AB; seen from AB at home, that gives 3:7.
    Anhaengen(s, Zeile("8", "Samstag, 31.01.26", "&nbsp;", AB, Nord,
                       "<a href=\"Paarung/2_004.htm\">2 : 4</a> B", "3:7"));
    Anhaengen(s, {"</table>",
                  "<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
                  "gewertet</div>",
                  "</div>", "</form>"});

    EXPECT_EQ(k.Seite("SpielplanTeam.htm"), Datei(s) + Fuss());
    // The main page carries the Rueckrunde and the second page the Hinrunde, each marking its own
    // option as Selected.
    const std::string haupt = k.Seite("Spielplan.htm");
    EXPECT_NE(haupt.find("<Title>Der R\xFC"
                         "ckrundenspielplan</Title>"),
              std::string::npos);
    EXPECT_NE(haupt.find("<option value=\"Spielplan.htm\"  Selected>R\xFC"
                         "ckrunde"),
              std::string::npos);
    const std::string zweite = k.Seite("Spielplan2.htm");
    EXPECT_NE(zweite.find("<Title>Der Hinrundenspielplan</Title>"), std::string::npos);
    EXPECT_NE(zweite.find("<option value=\"Spielplan2.htm\" Selected>Hinrunde"), std::string::npos);
    EXPECT_TRUE(fs::exists(k.Ordner() / "SpielplanTeam2.htm"));
}

// One case: the HTMLSpielplan entries to set, the clock date, the sorted file names expected in
// the folder, and the title expected on the main page.
struct WahlFall {
    std::vector<int> eintraege;
    double heute;
    std::vector<std::string> dateien;
    std::string titelVonSpielplan;  // empty when "Spielplan.htm" is not written
};

TEST_F(SpielplanSeitenTest, WhichPagesTheOptionsAndTheDateGive) {
    // The date only decides the main page's half when both halves are selected: up to 31.12.2025
    // it is the Hinrunde, from 01.01.2026 it is the Rueckrunde.
    const std::vector<WahlFall> faelle = {
        {{0}, DatumWert(2026, 3, 15), {"Spielplan.htm"}, "Der Hinrundenspielplan"},
        {{1}, DatumWert(2025, 10, 1), {"Spielplan.htm"}, "Der Rückrundenspielplan"},
        {{8}, DatumWert(2026, 3, 15), {"SpielplanTeam.htm"}, ""},
        {{7, 8}, DatumWert(2026, 3, 15), {"SpielplanTeam.htm"}, ""},
        {{0, 1},
         DatumWert(2025, 12, 31),
         {"Spielplan.htm", "Spielplan2.htm"},
         "Der Hinrundenspielplan"},
        {{0, 1},
         DatumWert(2026, 1, 1),
         {"Spielplan.htm", "Spielplan2.htm"},
         "Der Rückrundenspielplan"},
        {{0, 8},
         DatumWert(2025, 12, 31),
         {"Spielplan.htm", "SpielplanTeam.htm"},
         "Der Hinrundenspielplan"},
    };
    for (const WahlFall& f : faelle) {
        // A fresh league per case, so no case sees the files written by another.
        KleineLiga liga;
        fs::create_directories(liga.Ordner());
        liga.u.uhr.stellen(f.heute);
        for (int e : f.eintraege) liga.u.liga().Einstellungen.HTMLSpielplan[e] = 1;
        SpielplanSeitenSchreiben(liga.u.a(), liga.zufall, liga.Ordner());
        std::vector<std::string> dateien;
        for (const auto& eintrag : fs::directory_iterator(liga.Ordner()))
            dateien.push_back(eintrag.path().filename().string());
        std::sort(dateien.begin(), dateien.end());
        EXPECT_EQ(dateien, f.dateien) << f.eintraege.size();
        // When no main page is expected, there is no title to check.
        if (f.titelVonSpielplan.empty()) continue;
        // The pages are stored in the single-byte code page, so the expected title is converted
        // the same way before searching.
        EXPECT_NE(liga.Seite("Spielplan.htm")
                      .find(Utf8ZuCp1252("<Title>" + f.titelVonSpielplan + "</Title>")),
                  std::string::npos)
            << f.titelVonSpielplan;
    }
}

TEST_F(SpielplanSeitenTest, TheTeamOrderWithTheOverviewAloneKeepsItsPageInTheBox) {
    // With only entries 7 and 8, the team page is the only schedule page, but it still gets the
    // script and a box that lists Berichte and itself.
    E().HTMLSpielplan[7] = 1;
    E().HTMLSpielplan[8] = 1;
    Schreiben();
    EXPECT_NE(k.Seite("SpielplanTeam.htm")
                  .find("<Title>Der Hinrundenspielplan nach Teams sortiert</Title>\r\n</head>\r\n"
                        "<SCRIPT LANGUAGE=\"javaScript\">"),
              std::string::npos);
    EXPECT_NE(k.Seite("SpielplanTeam.htm")
                  .find("       <option value=\"SpielBerichte.htm\">Berichte\r\n"
                        "       <option value=\"SpielplanTeam.htm\"  Selected>Hinrunde nach "
                        "Teams\r\n  </select>"),
              std::string::npos);
}

TEST_F(SpielplanSeitenTest, MonthlySeparatorsAndAnEmptyHalf) {
    E().HTMLSpielplan[0] = 1;
    // Setting 2 makes the separators mark a change of month.
    E().Trennlinie = 2;
    Schreiben();
    const std::string seite = k.Seite("Spielplan.htm");
    // Only the step from September to October.
    const std::string trenner = "<tr><td height=\"10\" colspan=\"6\"></td></tr>";
    // The separator is put before a match row whose month differs from the previous match's month,
    // so the holiday rows of 25.09 and 03.10 stay above it and the 04.10 match below.
    const std::size_t erster = seite.find(trenner);
    ASSERT_NE(erster, std::string::npos);
    EXPECT_EQ(seite.find(trenner, erster + 1), std::string::npos);
    EXPECT_LT(seite.find("Tag der Deutschen Einheit"), erster);
    EXPECT_GT(seite.find("04.10.25"), erster);

    // Clearing the home team of every Hinrunde slot leaves that half without matches, and the page
    // then shows a notice in place of rows.
    for (int m = 1; m <= kSpielSlots; ++m) k.u.liga().spiel(1, m).HeimTeam = 0;
    Schreiben();
    EXPECT_NE(k.Seite("Spielplan.htm")
                  .find("</table>\r\n<br><br><div class=\"NormalFett\">Es wurden noch keine "
                        "Spielpaarungen festgelegt</div>\r\n</div>\r\n</form>\r\n"),
              std::string::npos);
}

TEST_F(SpielplanSeitenTest, ARowWithAnUnreadableDateIsToldAndThePageGoesOn) {
    E().HTMLSpielplan[0] = 1;
    // 31 February is not a valid date, so the row for match 1/2 cannot be placed.
    k.u.liga().spiel(1, 2).Datum.set("31.02.2025");
    Schreiben();
    EXPECT_EQ(k.u.benutzer.texte(), std::vector<std::string>{"Fehler bei Spiel 1/2"});
    const std::string seite = k.Seite("Spielplan.htm");
    // The broken row ends right after its number cell, and the next row starts at once.
    EXPECT_NE(seite.find("<td width=\"30\" class=\"TabelleFelderC\">2</td>\r\n  <tr>"),
              std::string::npos);
    // Rows after the broken one are still written.
    EXPECT_NE(seite.find("04.10.25"), std::string::npos);
}

TEST_F(SpielplanSeitenTest, ResultCellForEveryKindOfMatch) {
    struct Fall {
        int kampflos, status, verlegt;
        bool berichte, kommentar;
        std::string text;
    };
    // Each case sets walkover kind, status and postponement on a 2 : 2 match; walkover kinds 1, 2
    // and 3 show 0 : 4, 4 : 0 and 0 : 0 whatever the games, and status 5 never links even with
    // reports on.
    const std::vector<Fall> faelle = {
        {1, 3, 0, true, false, "0 : 4 *"},
        {2, 0, 0, true, false, "4 : 0 *"},
        {3, 0, 0, true, false, "0 : 0 *"},
        {0, 5, 1, true, false, "2 : 2 Vlg"},
        {0, 0, 1, true, false, "<a href=\"../Paarung/2_001.htm\">2 : 2</a> Vlg"},
        {0, 0, 0, false, false, "2 : 2"},
        {0, 3, 1, true, false, "Verlegt"},
        {2, 3, 1, true, false, "4 : 0 * Vlg"},
        {0, 3, 0, true, true, "&nbsp; B"},
        {0, 5, 0, true, true, "2 : 2 B"},
    };
    // The same match is changed in place, so every field a case depends on is set again on each
    // pass; the two comment cases come last because a comment, once added, stays.
    SpielDaten& sp = k.u.liga().spiel(2, 1);
    E().HTMLSpielplan[1] = 1;  // the Rueckrunde's pages, and so its reports, are written
    for (const Fall& f : faelle) {
        sp.Kampflos = static_cast<u8>(f.kampflos);
        sp.Status = static_cast<u8>(f.status);
        sp.Verlegt = static_cast<u8>(f.verlegt);
        sp.SpieleHeim = sp.SpieleGast = 2;
        E().HTMLSpielplan[3] = f.berichte ? 1 : 0;
        // The report file is deleted before each case so that one left by an earlier case cannot
        // count toward this one.
        fs::remove(BerichtDatei(k.u.liga(), k.u.a().pfade, 2, 1));
        if (f.kommentar) k.Kommentar(2, 1, "x\r\n");
        Seitenpuffer puffer(k.u.benutzer);
        ZeilenUmfeld zeile{k.u.a(), "../", 4};
        SpielplanZeile(puffer, zeile, 2, 1, false);
        // Eight lines are expected: the row's opening tag, six cells and the closing tag, with the
        // result cell at index 6.
        ASSERT_EQ(puffer.zeilen().size(), 8u);
        EXPECT_EQ(puffer.zeilen()[6],
                  "     <td width=\"50\" class=\"TabelleFelderC\">" + f.text + "</td>")
            << f.text;
        // This flag is what makes the page add the walkover footnote below the table.
        EXPECT_EQ(zeile.kampflosHinweis, f.kampflos != 0) << f.text;
    }
    // Without the Rueckrunde's pages its reports are not written: no link leads to them.
    sp.Kampflos = sp.Status = sp.Verlegt = 0;
    E().HTMLSpielplan[3] = 1;
    E().HTMLSpielplan[1] = 0;
    fs::remove(BerichtDatei(k.u.liga(), k.u.a().pfade, 2, 1));
    Seitenpuffer puffer(k.u.benutzer);
    ZeilenUmfeld zeile{k.u.a(), "../", 4};
    SpielplanZeile(puffer, zeile, 2, 1, false);
    EXPECT_EQ(puffer.zeilen()[6], "     <td width=\"50\" class=\"TabelleFelderC\">2 : 2</td>");
}

// The printed schedules show the same score without the report link.
TEST_F(SpielplanSeitenTest, ScoreTextLinksOnlyWithAReportPrefix) {
    struct Fall {
        int kampflos, status, verlegt;
        std::string ohne, mit;
    };
    const std::string link = "<a href=\"../Paarung/2_001.htm\">2 : 2</a>";
    // Without a prefix the text never links; with one, only a completed match that has a report
    // links, and status 3 without postponement gives an empty text.
    const std::vector<Fall> faelle = {
        {0, 0, 0, "2 : 2", link},        {0, 0, 1, "2 : 2 Vlg", link + " Vlg"},
        {0, 5, 0, "2 : 2", "2 : 2"},  // a quick result has no report page
        {1, 0, 0, "0 : 4 *", "0 : 4 *"}, {3, 0, 1, "0 : 0 * Vlg", "0 : 0 * Vlg"},
        {0, 3, 1, "Verlegt", "Verlegt"}, {0, 3, 0, "", ""},
    };
    E().HTMLSpielplan[1] = 1;
    E().HTMLSpielplan[3] = 1;
    SpielDaten& sp = k.u.liga().spiel(2, 1);
    for (const Fall& f : faelle) {
        sp.Kampflos = static_cast<u8>(f.kampflos);
        sp.Status = static_cast<u8>(f.status);
        sp.Verlegt = static_cast<u8>(f.verlegt);
        sp.SpieleHeim = sp.SpieleGast = 2;
        EXPECT_EQ(SpielErgebnisText(k.u.liga(), 2, 1, 4, std::nullopt), f.ohne) << f.ohne;
        EXPECT_EQ(SpielErgebnisText(k.u.liga(), 2, 1, 4, "../"), f.mit) << f.mit;
    }
}

TEST_F(SpielplanSeitenTest, HinCellInTheSameOrientationAndWalkoverKinds) {
    // Only a Hinrunde match with the same home team: its score reads as it stands.
    LigaDaten& L = k.u.liga();
    // Clearing the first four Hinrunde slots leaves the match built in slot 9 as the only Hinrunde
    // match for this pairing.
    for (int m = 1; m <= 4; ++m) L.spiel(1, m).HeimTeam = 0;
    SpielDaten& hin = k.bau.Spiel(1, 9, k.sued, k.nord, "01.10.2025");
    struct Fall {
        int kampflos, heim, gast, status;
        std::string text;
    };
    // The score is written without spaces as stored, walkovers use the same 0:4, 4:0 and 0:0 as
    // the result cell, and status 3 without a walkover gives no text.
    const std::vector<Fall> faelle = {
        {0, 6, 4, 5, "6:4"},  {1, 0, 0, 3, "0:4*"}, {2, 0, 0, 3, "4:0*"},
        {3, 0, 0, 3, "0:0*"}, {0, 0, 0, 3, ""},
    };
    for (const Fall& f : faelle) {
        hin.Kampflos = static_cast<u8>(f.kampflos);
        hin.SpieleHeim = static_cast<u8>(f.heim);
        hin.SpieleGast = static_cast<u8>(f.gast);
        hin.Status = static_cast<u8>(f.status);
        Seitenpuffer puffer(k.u.benutzer);
        ZeilenUmfeld zeile{k.u.a(), "../", 4};
        SpielplanZeile(puffer, zeile, 2, 1, true);
        // With the Hin column the row has nine lines, and the Hin cell sits at index 7.
        ASSERT_EQ(puffer.zeilen().size(), 9u);
        EXPECT_EQ(puffer.zeilen()[7], "     <td width=\"30\" class=\"TabelleFelderC\">" +
                                          (f.text.empty() ? "&nbsp;" : f.text) + "</td>")
            << f.kampflos;
        EXPECT_EQ(zeile.kampflosHinweis, f.kampflos != 0);
    }
}

}  // namespace
}  // namespace zemo::test
