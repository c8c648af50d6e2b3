// The pages of the framework over two divisions in two groups and three weeks, checked
// against pages written out by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"
#include "html/framework_staffeln.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Turns expected lines into the page's bytes. Seitenbild builds the page text from the lines, and
// Utf8ZuCp1252 re-encodes it. The framework writes its pages in that code page, and the tests
// compare them byte for byte, umlauts included.
std::string Bild(const std::vector<std::string>& zeilen) {
    return Utf8ZuCp1252(Seitenbild(zeilen));
}

// The week selection box. Its onchange hands the chosen option's value, a week page's file name,
// to the page script's Go, which is why week pages are built with the script head.
const std::string kAuswahl =
    "   <select name=\"Auswahl\" size=1 "
    "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)\">";

// The head lines come from KopfZeilen. mitSkript is true for the week pages, whose selection box
// needs the script, and false for the tables page.
std::vector<std::string> Kopf(const std::string& titel, bool mitSkript) {
    return KopfZeilen(titel, mitSkript);
}

// The footer every page here ends with: a date line and the program's credit, then the closing
// body and html tags.
std::vector<std::string> Fuss() {
    return {"<br>",
            "<div align=\"right\" class=\"kleinBold\">",
            "Stand vom 15.03.2026<br>",
            "Statistiken erstellt mit <a href=\"http://www.zemo-liga.de\" "
            "target=_Blank><font color=\"red\">ZEMO</Font></a>",
            "</div>",
            "</body>",
            "</html>"};
}

// The top of week k of the three weeks, without a group.
std::vector<std::string> WochenAnfang(int k) {
    // The three weeks the fixture's period yields once StartGeaendert and EndeGeaendert have moved
    // its Wednesday start back to a Monday and its Tuesday end forward to a Sunday. Entry k-1 is
    // week k's range and title text.
    const char* bereiche[] = {"05.01.2026-11.01.2026", "12.01.2026-18.01.2026",
                              "19.01.2026-25.01.2026"};
    // The title appears twice, in the page's head and as the heading above the division blocks.
    const std::string titel = std::string("Wochenübersicht ") + bereiche[k - 1];
    std::vector<std::string> z = Kopf(titel, true);
    Anhaengen(z, {"<body class=\"MainFrame\">", "<form>", "<div align=\"right\">", kAuswahl});
    // One option per week, and the current one gets " Selected" after the separating blank. Week
    // 2's own option therefore reads value="Week2.htm"  Selected> with two blanks, while the
    // others read value="Week1.htm" > with one.
    for (int j = 1; j <= 3; ++j)
        z.push_back("       <option value=\"Week" + std::to_string(j) + ".htm\" " +
                    (j == k ? " Selected" : "") + ">" + bereiche[j - 1]);
    Anhaengen(z, {"  </select>", "</div>",
                  "<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>", "<br>",
                  "<div align=\"center\">"});
    return z;
}

// Head of one division's block: a heading linking to the division's folder index, then the header
// row. The Hin head cell is added only when hin is set. Every byte, the missing blank between
// width and class included, must match what the framework writes.
std::vector<std::string> BlockKopf(const std::string& datei, const std::string& liga, bool hin) {
    std::vector<std::string> z = {"<div align=\"center\" class=\"Uberschrift2\"><a href=\"" +
                                      datei + "/index.htm\">" + liga + "</a></div>",
                                  "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                                  "  <tr>",
                                  "\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>",
                                  "\t<td width=\"130\"class=\"TabelleTop\">Datum</td>",
                                  "\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>",
                                  "\t<td width=\"150\"class=\"TabelleTop\">Heim</td>",
                                  "\t<td width=\"150\" class=\"TabelleTop\">Gast</td>",
                                  "\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>"};
    // Week 1 expects no Hin head cell even though its second row carries one, since the block's
    // first match is a Hinrunde match.
    if (hin) z.push_back("      <td width=\"30\" class=\"TabelleTop\">Hin</td>");
    z.push_back("  </tr>");
    return z;
}

// A home or away cell linking to the team's page, Team/<nr>.htm under the division's folder, where
// nr is the two-digit team number.
std::string Team(const std::string& datei, const std::string& nr, const std::string& name) {
    return "     <td width=\"150\" class=\"TabelleFelder\"><a href=\"" + datei + "/Team/" + nr +
           ".htm\">" + name + "</a></td>";
}

// Closings of each division block and of a week page's body. The form end is there because week
// pages carry the selection form.
const std::vector<std::string> kBlockEnde = {" </table>", " <br>", " <br>"};
const std::vector<std::string> kSeitenEnde = {"</div>", "</form>"};

// Each test gets a fresh ZweiStaffeln, whose constructor writes both division files and leaves the
// open league unsaved before any framework is built.
class FrameworkSeitenTest : public ::testing::Test {
protected:
    ZweiStaffeln z;
};

// A match row: number, date cell, time, home and away cell, result and, for a Rueckrunde
// match, the Hin cell.
struct Spielzeile {
    const char* nr;
    const char* datum;
    const char* zeit;
    std::string heim, gast;
    const char* ergebnis;
    const char* hin;  // nullptr: no Hin cell
};

// Builds one expected match row from s. heim and gast are already whole cells from Team and go in
// as they are. hin adds its cell only when non-null, so an empty string still gives an empty Hin
// cell, as in week 2.
std::vector<std::string> Zeilen(const Spielzeile& s) {
    std::vector<std::string> z = {
        "  <tr>",
        std::string("     <td width=\"30\" class=\"TabelleFelderC\">") + s.nr + "</td>",
        std::string("     <td width=\"130\" class=\"TabelleFelder\">") + s.datum + "</td>",
        std::string("     <td width=\"50\" class=\"TabelleFelderC\">") + s.zeit + "</td>",
        s.heim,
        s.gast,
        std::string("     <td width=\"50\" class=\"TabelleFelderC\">") + s.ergebnis + "</td>"};
    if (s.hin)
        z.push_back(std::string("     <td width=\"30\" class=\"TabelleFelderC\">") + s.hin +
                    "</td>");
    z.push_back("  </tr>");
    return z;
}

// Builds the framework from the fixture's settings once, then checks each of the three week pages
// against its hand-written lines.
TEST_F(FrameworkSeitenTest, WochenseitenWieVonHandGeschrieben) {
    // ASSERT stops the test if building returned nothing, so the comparisons below never read
    // pages that were not written.
    ASSERT_FALSE(FrameworkErstellen(z.u.a(), z.Vorgaben()).empty());
    // Nord's two teams as ready cells. The team built with number 2 is shown with II after its
    // name.
    const std::string nord = Team("Nord", "01", "TTC Nord"), sued = Team("Nord", "02", "SV Süd II");
    // One expected week page. warum is the trace text, datei the division's folder, liga its
    // escaped league name, name the page file, hinKopf whether the head has the Hin cell, and
    // spiele the rows in order.
    struct Woche {
        const char* warum;
        const char* datei;
        const char* liga;
        const char* name;
        bool hinKopf;
        std::vector<Spielzeile> spiele;
    };
    // Week 1 holds the Hinrunde match won 9 to 5 and the unplayed return match, whose Hin cell
    // shows the first leg as 5:9 from the new home team's side. Week 2 holds only Sued's match,
    // with an empty Hin cell. Week 3 holds Nord's walkover as 0 : 4 * with the first leg's 5:9.
    const Woche wochen[] = {
        {"only Nord plays; its first match is in the Hinrunde, so no Hin head cell, although "
         "the Rueckrunde row after it carries its Hin cell (the first leg away first)",
         "Nord",
         "Kreisliga Nord",
         "Week1.htm",
         false,
         {{"1", "Samstag, 10.01.26", "19:30", nord, sued, "9 : 5", nullptr},
          {"2", "Sonntag, 11.01.26", "18:00", sued, nord, "", "5:9"}}},
        {"only Sued, whose first match is in the Rueckrunde; an empty time stays empty",
         "Sued",
         "Bezirksklasse &lt;Süd&gt;",
         "Week2.htm",
         true,
         {{"2", "Dienstag, 13.01.26", "", Team("Sued", "02", "TuS III"),
           Team("Sued", "01", "Post SV"), "8 : 2", ""}}},
        {"a walkover against the home team, W of the division's system",
         "Nord",
         "Kreisliga Nord",
         "Week3.htm",
         true,
         {{"3", "Mittwoch, 21.01.26", "", sued, nord, "0 : 4 *", "5:9"}}},
    };
    // k runs in step with the option WochenAnfang marks as selected and with the file names Week1
    // to Week3.
    for (int k = 1; k <= 3; ++k) {
        const Woche& w = wochen[k - 1];
        SCOPED_TRACE(w.warum);
        // Lines are appended in the order the framework writes them: start with the selection
        // form, one division block head, its rows, block end, page end and footer.
        std::vector<std::string> seite = WochenAnfang(k);
        Anhaengen(seite, BlockKopf(w.datei, w.liga, w.hinKopf));
        for (const Spielzeile& s : w.spiele) Anhaengen(seite, Zeilen(s));
        Anhaengen(seite, kBlockEnde);
        Anhaengen(seite, kSeitenEnde);
        Anhaengen(seite, Fuss());
        EXPECT_EQ(z.Seite(w.name), Bild(seite));
    }
    // The normalised period covers exactly 21 days, so a fourth week page must not exist.
    EXPECT_FALSE(fs::exists(z.Html() / "Week4.htm"));
}

// The tables page has no script head and no selection form, and one table per ticked division in
// the rows' order.
TEST_F(FrameworkSeitenTest, TabellenseiteWieVonHandGeschrieben) {
    FrameworkErstellen(z.u.a(), z.Vorgaben());
    std::vector<std::string> t = Kopf("Tabellen", false);
    Anhaengen(t, {"<body class=\"MainFrame\">",
                  "<div align=\"center\" class=\"Uberschrift\">Tabellenübersicht</div>", "<br>",
                  "<div align=\"center\">"});
    // Division heading and header row of the tables page. Its indents and padding differ from
    // BlockKopf's, so the two cannot share one builder.
    const auto kopf = [](const std::string& datei, const std::string& liga) {
        return std::vector<std::string>{
            "  <div class=\"Uberschrift2\"><a href=\"" + datei + "/index.htm\">" + liga +
                "</a></div>",
            "  <font size=\"1\"><br></font>",
            "  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
            "   <tr>",
            "       <td width=\"20\" class=\"TabelleTop\">Platz</td>",
            "  \t<td width=\"160\"class=\"TabelleTop\">Team</td>",
            "  \t<td width=\"40\" class=\"TabelleTop\">Spiele</td>",
            "  \t<td width=\"20\" class=\"TabelleTop\">S</td>",
            "  \t<td width=\"20\" class=\"TabelleTop\">U</td>",
            "  \t<td width=\"20\" class=\"TabelleTop\">N</td>",
            "  \t<td width=\"50\" class=\"TabelleTop\">Sätze</td>",
            "  \t<td width=\"70\" class=\"TabelleTop\">Spiele</td>",
            "  \t<td width=\"50\" class=\"TabelleTop\">+/-</td>",
            "  \t<td width=\"60\" class=\"TabelleTop\">Punkte</td>",
            "   </tr>"};
    };
    // rank, link, label, played, won, drawn, lost, sets, games, difference, points
    const auto zeile = [](const std::string& rang, const std::string& link, const std::string& name,
                          std::vector<std::string> zahlen) {
        std::vector<std::string> z = {
            "  <tr>",
            "      <td width=\"20\"class=\"TabelleFelder\" align=\"right\">" + rang + ".</td>",
            "\t<td width=\"160\"class=\"TabelleFelder\"><a href=\"" + link + "\">" + name +
                "</a></td>"};
        // Widths for the eight number columns after rank and team. zahlen must hold at most eight
        // entries, since i indexes this array.
        const char* breiten[] = {"40", "20", "20", "20", "50", "70", "50", "60"};
        for (std::size_t i = 0; i < zahlen.size(); ++i)
            z.push_back(std::string("\t<td width=\"") + breiten[i] +
                        "\" class=\"TabelleFelderC\">" + zahlen[i] + "</td>");
        z.push_back("  </tr>");
        return z;
    };
    Anhaengen(t, kopf("Nord", "Kreisliga Nord"));
    // The first team has team number 1: its name and one blank. The walkover credits the
    // winner W games and their sets (3 each); the quick score has no sets.
    Anhaengen(t, zeile("1", "Nord/Team/01.htm", "TTC Nord ",
                       {"2", "2", "0", "0", "+12", "13:5", "+8", "4:0"}));
    // The loser mirrors the winner: 2 played, 2 lost, sets -12, and games 5:13 from the 5:9 match
    // plus the 0:4 walkover. That gives a difference of -8 and 0:4 points.
    Anhaengen(t, zeile("2", "Nord/Team/02.htm", "SV Süd II",
                       {"2", "0", "0", "2", "-12", "5:13", "-8", "0:4"}));
    // The withdrawn team comes after the ranked ones, with no rank, its escaped name and one cell
    // spanning the eight number columns.
    Anhaengen(t, {"  <tr>", "     <td width=\"20\" class=\"TabelleFelder\">&nbsp;</td>",
                  "\t    <td width=\"160\" class=\"TabelleFelder\">A &amp; B &lt;i&gt; </td>",
                  "\t    <td colspan=\"8\" class=\"TabelleFelder\">Zurückgezogen</td>", "  </tr>",
                  "  </table>", " <br>"});
    Anhaengen(t, kopf("Sued", "Bezirksklasse &lt;Süd&gt;"));
    // Sued's only match, 8:2 by quick score: the winner has 1 played, 1 won, 0 sets, 8:2 games, +6
    // and 2:0 points, so a win counts 2 points.
    Anhaengen(t, zeile("1", "Sued/Team/02.htm", "TuS III",
                       {"1", "1", "0", "0", "0", "8:2", "+6", "2:0"}));
    Anhaengen(t, zeile("2", "Sued/Team/01.htm", "Post SV ",
                       {"1", "0", "0", "1", "0", "2:8", "-6", "0:2"}));
    Anhaengen(t, {"  </table>", " <br>", "</div>"});
    Anhaengen(t, Fuss());
    EXPECT_EQ(z.Seite("Tabellen.htm"), Bild(t));
}

// Link and mail are switched on with texts holding &, quotes and angle brackets, to check how each
// page escapes them.
TEST_F(FrameworkSeitenTest, RahmenStartseiteUndNavigationWieVonHandGeschrieben) {
    FrameworkVorgaben v = z.Vorgaben();
    v.linkAktiv = true;
    // Inside the href the & and the quotes must come out as &amp; and &quot;, as the expected Navi
    // page shows.
    v.linkAdresse = "http://bezirk.example/?a=1&b=\"2\"";
    v.linkTitel = "Zurück <zum> Bezirk";
    v.mailAktiv = true;
    v.mailAdresse = "wart@example.org";
    v.mailTitel = "Mail & mehr";
    FrameworkErstellen(z.u.a(), v);

    // index.htm is the frameset: Navi.htm in the 133-pixel left frame and Startseite.htm in
    // FrameworkMain, the frame the navigation links target. The title is escaped.
    EXPECT_EQ(
        z.Seite("index.htm"),
        Bild({"<HTML>", "<Head>", "\t<TITLE>Bezirk &lt;Mitte&gt;</TITLE>",
              "   <meta name=\"author\" content=\"ZEMO Master\">",
              "   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">",
              "   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga\">",
              "</Head>", "", "<frameset cols=\"133,*\" border=0 frameborder=0 framespacing=0>",
              "    <frame src=\"Navi.htm\" name=\"Framework\" frameborder=\"0\" "
              "framespacing=\"0\" noresize>",
              "    <frame src=\"Startseite.htm\" name=\"FrameworkMain\" frameborder=\"0\" "
              "framespacing=\"0\" noresize>",
              "</frameset>", "<BODY>", "Ihr Browser unterstützt leider keine Frames", "", "</BODY>",
              "</HTML>"}));

    // The start page repeats the escaped title as its main heading.
    EXPECT_EQ(z.Seite("Startseite.htm"),
              Bild({"<html>",
                    "<link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
                    "<head>",
                    "\t<title>Bezirk &lt;Mitte&gt;</title>",
                    "</head>",
                    "",
                    "<body class=\"MainFrame\">",
                    "<br><br>",
                    "<div align=\"center\" class=\"Uberschrift2\">",
                    "Herzlich Willkommen beim Ergebnisdienst des",
                    "</div>",
                    "<br>",
                    "<div align=\"center\" class=\"Uberschrift\">Bezirk &lt;Mitte&gt;</div>",
                    "<br><br><br>",
                    "<div align=\"center\" class=\"Normal\">",
                    "Bitte w&auml;hlen Sie aus der Navigationsleiste auf der linken<br>Seite "
                    "eine Liga aus.",
                    "</div>",
                    "",
                    "</body>",
                    "</html>"}));

    // Opens each navigation block: one for the Spiele and Tabellen links, then one per ticked
    // division, each closed and followed by a rule.
    const std::string tabelle =
        "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"126\">";
    // An empty link text shows the league's name.
    EXPECT_EQ(z.Seite("Navi.htm"),
              Bild({"<html>",
                    "<link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
                    "<head>",
                    "\t<title>Navigation</title>",
                    "</head>",
                    "",
                    "<BODY class=\"TopFrame\">",
                    "<div style=\"LEFT: 5px; POSITION: absolute; TOP: 5px; Width:125px;\">",
                    "<div align=\"center\" class=\"klein\"><font color=\"White\"><b>Bitte einen "
                    "Bereich wählen :<b></font></div>",
                    "<br>",
                    tabelle,
                    "<tr><td valign=\"top\">- <a href=\"Week1.htm\" target=\"FrameworkMain\" "
                    "class=\"klein\">Spiele</a></td></tr>",
                    "<tr><td valign=\"top\">- <a href=\"Tabellen.htm\" target=\"FrameworkMain\" "
                    "class=\"klein\">Tabellen</a></td></tr>",
                    "</table>",
                    "<hr width=\"120\">",
                    tabelle,
                    "<tr><td valign=\"top\">- <a href=\"Nord/index.htm\" target=\"FrameworkMain\" "
                    "class=\"klein\">Nord &amp; Co</a></td></tr>",
                    "</table>",
                    "<hr width=\"120\">",
                    tabelle,
                    "<tr><td valign=\"top\">- <a href=\"Sued/index.htm\" target=\"FrameworkMain\" "
                    "class=\"klein\">Sued</a></td></tr>",
                    "</table>",
                    "<hr width=\"120\">",
                    "<div align=\"center\" class=\"klein\">",
                    "<a href=\"http://bezirk.example/?a=1&amp;b=&quot;2&quot;\" "
                    "target=\"_top\">Zurück &lt;zum&gt; Bezirk</a><br>",
                    "<a href=\"mailto:wart@example.org\">Mail &amp; mehr</a><br>",
                    "</div>",
                    "</div>",
                    "</body>",
                    "</html>"}));
}

// The settings' script lines go into the head of the pages the framework writes itself, but not
// into the navigation.
TEST_F(FrameworkSeitenTest, ScriptStehtImKopfJederEigenenSeite) {
    FrameworkVorgaben v = z.Vorgaben();
    v.script = {"<script>zaehlen();</script>", "<meta name=\"x\">"};
    FrameworkErstellen(z.u.a(), v);
    // In the tables page the script lines sit after the title between blank lines, right before
    // the head closes.
    const std::string kopf = Bild({"<Title>Tabellen</Title>", "", "<script>zaehlen();</script>",
                                   "<meta name=\"x\">", "", "</head>"});
    EXPECT_NE(z.Seite("Tabellen.htm").find(kopf), std::string::npos);
    // In the start page they follow a marker comment directly, with no blank lines.
    const std::string start = Bild({"<!-- Eingebettetes Benutzer-Script aus ZEMO -->",
                                    "<script>zaehlen();</script>", "<meta name=\"x\">", "</head>"});
    EXPECT_NE(z.Seite("Startseite.htm").find(start), std::string::npos);
    // Navi.htm gets no part of the script.
    EXPECT_EQ(z.Seite("Navi.htm").find("zaehlen"), std::string::npos);
}

}  // namespace
}  // namespace zemo::test
