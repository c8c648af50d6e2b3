// The frame set of the site and the pages around it, checked against pages written out by
// hand, and which navigation links each option gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"
#include "html/frame_seiten.h"
#include "html/seiten_hilfe.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Registers a system in slot 3 and points the league at it. It fills in names, region, season and
// a complete manager address. The frame, team and cross-table options are cleared so each test
// enables only what it checks, and the site folder is created in advance for the writer.
class FrameSeitenTest : public ::testing::Test {
protected:
    FrameSeitenTest() {
        SystemBau system{"Werner-Scheffler", {{1, 1}}, 4, 2, 6};
        // The short text appears as the second line of the Spielsystem cell on Allgemein.htm.
        system.kurz = "4er Mannschaft";
        SystemEintragen(u.a(), 3, system);
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.Spielsystem = 3;
        e.DateiName.set("Kreisliga");
        e.Region.set("Bezirk Süd");
        e.Liga.set("Kreisliga A");
        // Season 2025 prints as 2025/2026 on Start.htm.
        e.Saison.set(2025);
        AnschriftDaten& s = e.Staffelleiter;
        s.Vorname.set("Uwe");
        s.Name.set("Groß");
        s.Strasse.set("Hauptstraße 1");
        s.Ort.set("12345 Dorf");
        s.Telefon.set("0123/45");
        s.Fax.set("0123/46");
        s.Mobil.set("0170/1");
        s.Dienst.set("0123/47");
        s.EMail.set("uwe@example.org");
        std::fill(std::begin(e.HTMLFrame), std::end(e.HTMLFrame), 0);
        std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
        std::fill(std::begin(e.HTMLKreuz), std::end(e.HTMLKreuz), 0);
        fs::create_directories(site);
    }

    LigaEinstellungen& E() { return u.liga().Einstellungen; }
    // Writes the frame pages into site and returns the path of index.htm.
    fs::path Schreiben() { return FrameSeitenSchreiben(u.a(), puffer, zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    ErsteAdresse zufall;
    // Members are built in declaration order, so u already exists when puffer takes u.benutzer and
    // when site is built from u.ordner.
    Seitenpuffer puffer{u.benutzer};
    fs::path site = u.ordner / "HTML" / "Kreisliga";
};

// Builds the expected lines of Navi.htm: a fixed head, then the given link lines, then a fixed
// tail. The result goes to Seitenbild for comparison with the written page.
std::vector<std::string> NaviMit(const std::vector<std::string>& links) {
    std::vector<std::string> z = {
        "<HTML>",
        "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
        "  <STYLE type=text/css>",
        "  A:link {COLOR: red; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}",
        "  A:visited {COLOR: red; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}",
        "  A:hover {COLOR: blue; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}",
        "  .Normal {FONT-SIZE: 11pt; FONT-FAMILY: Arial}",
        "  </STYLE>",
        "",
        " <Head>",
        "\t<TITLE>Navigation</TITLE>",
        "</Head>",
        "",
        "<BODY class=\"MainFrame\" topmargin=\"4\">",
        "<div align=\"center\" class=\"normal\">"};
    Anhaengen(z, links);
    Anhaengen(z, {"</div>", "", "</BODY>", "</HTML>"});
    return z;
}

TEST_F(FrameSeitenTest, FramePagesByteForByte) {
    // The entries are set in the order 0, 2, 1, 8, but the bar lists Allgemein, Spielplan,
    // Tabelle, Matrix. Its order is fixed and does not follow the setting order. With no HTMLKreuz
    // entries the Matrix link goes to Kreuz.htm.
    for (int k : {0, 2, 1, 8}) E().HTMLFrame[k] = 1;
    EXPECT_EQ(Schreiben(), site / "index.htm");

    EXPECT_EQ(Seite("Navi.htm"),
              Seitenbild(NaviMit({"<a href=\"Allgemein.htm\" target=\"Main\">Allgemein</a>",
                                  "<a href=\"Spielplan.htm\" target=\"Main\">Spielplan</a>",
                                  "<a href=\"Tabelle.htm\" target=\"Main\">Tabelle</a>",
                                  "<a href=\"Kreuz.htm\" target=\"Main\">Matrix</a>"})));

    // The literals are split after \xFC and \xDF because a hex escape swallows every following hex
    // digit, and the next letters (d, e) are hex digits.
    EXPECT_EQ(Seite("Top.htm"),
              Seitenbild({"<HTML>", "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
                          "<head>",
                          "<Title>Bezirk S\xFC"
                          "d - Kreisliga A</Title>",
                          "</head>", "", "<body Class=\"TopFrame\">",
                          "<div align=\"center\" class=\"Uberschrift2\">Bezirk S\xFC"
                          "d - Kreisliga "
                          "A</div>",
                          "</body>", "</html>"}));

    // The region stands on its own line, followed by the league name with the season and the next
    // year.
    EXPECT_EQ(
        Seite("Start.htm"),
        Seitenbild(
            {"<HTML>",
             "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
             "<head>",
             "<Title>Startseite</Title>",
             "</head>",
             "<STYLE type=text/css>",
             "  A:link {COLOR: black; FONT-WEIGHT: bold; TEXT-DECORATION: underline}",
             "  A:visited {COLOR: black; FONT-WEIGHT: bold; TEXT-DECORATION: underline}",
             "  A:hover {COLOR: blue; FONT-WEIGHT: bold; TEXT-DECORATION: underline}",
             "</STYLE>",
             "",
             "<body class=\"MainFrame\">",
             "<br>",
             "<DIV style=\"text-align:center; font-size: 17pt; font-family:arial; font-weight: "
             "bold;\">",
             "Bezirk S\xFC"
             "d",
             "<br>",
             "<br>",
             "Kreisliga A 2025/2026",
             "</div>",
             "<div align=\"center\">",
             "<br>",
             "<br>",
             "<table class=\"Titel\" width=\"350\" height=\"80\" border=\"1\">",
             "  <tr><th width=\"350\" height=\"80\">",
             "<font color=\"Black\">Diese Statistiken wurden erstellt mit :<br><br>",
             "<a href=\"http://www.zemo-liga.de\" target=\"_blank\">ZEMO</a>",
             "</font>",
             "  </th></tr>",
             "</table>",
             "</div>",
             "</body>",
             "</html>"}));

    // The frameset stacks Top (40 rows), Navi (30 rows) and Start.htm in the Main frame, which the
    // bar's links target. The author meta ends with the region.
    EXPECT_EQ(
        Seite("index.htm"),
        Seitenbild(
            {"<HTML>", "<Head>",
             "<TITLE>Bezirk S\xFC"
             "d - Kreisliga A</TITLE>",
             "   <meta name=\"author\" content=\"ORBQ / Bezirk S\xFC"
             "d\">",
             "   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">",
             "   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga, "
             "Verwaltung\">",
             "</Head>", "", "<frameset rows=\"40,30,*\" border=0 frameborder=0 framespacing=0>",
             "    <frame src=\"Top.htm\" name=\"Top\" frameborder=\"0\" framespacing=\"0\" "
             "noresize scrolling=\"no\">",
             "    <frame src=\"Navi.htm\" name=\"Navi\" frameborder=\"0\" framespacing=\"0\" "
             "noresize scrolling=\"no\">",
             "    <frame src=\"Start.htm\" name=\"Main\" frameborder=\"0\" framespacing=\"0\" "
             "noresize>",
             "</frameset>", "<BODY>", "Ihr Browser unterst\xFCtzt leider keine Frames", "",
             "</BODY>", "</HTML>"}));

    // The page holds the manager's name and address, phone numbers and email link in one table,
    // then the system name and short text in another.
    EXPECT_EQ(
        Seite("Allgemein.htm"),
        Seitenbild(
            {"<HTML>",
             "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">",
             "<head>",
             "<Title>Allgemein</Title>",
             "</head>",
             "",
             "<BODY class=\"MainFrame\">",
             "<br>",
             "  <div align=\"center\" class=\"Uberschrift\">Allgemeines zur Liga</div>",
             "<br>",
             "<div align=\"center\">",
             "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" >",
             " <tr><td width=\"300\" class=\"TabelleTop\" colspan=\"2\">Staffelleiter</td></tr>",
             " <tr><td width=\"150\" class=\"TabelleFelder\">Uwe Gro\xDF<br>Hauptstra\xDF"
             "e 1<br>12345 Dorf</td>",
             "     <td width=\"150\" class=\"TabelleFelder\">Tel. : 0123/45<br>Fax : "
             "0123/46<br>Mobil : 0170/1<br>Dienst : 0123/47</td>",
             " </tr>",
             " <tr><td width=\"300\" class=\"TabelleFelderC\" colspan=\"2\">Email : <a "
             "href=\"mailto:uwe@example.org\">uwe@example.org</a></td></tr>",
             "</table>",
             "<br>",
             "<br>",
             "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" >",
             " <tr><td width=\"300\" class=\"TabelleTop\" >Spielsystem</td></tr>",
             " <tr><td width=\"305\" class=\"TabelleFelderC\">Werner-Scheffler<br>4er "
             "Mannschaft</td>",
             "</table>",
             "</div>",
             "</body>",
             "</html>"}));
    // A full run with every field filled logs no message.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// One PersHTML value, the expected person cell, and whether phone numbers and email appear.
struct PersFall {
    int pers;
    std::string person;
    bool telefon, mail;
};

// Address lines appear only for PersHTML 0 and 4; the others show the name alone. Phones appear
// only for 0 and 3, and email for every value but 1. Without phones, the person cell is followed
// directly by the row end.
TEST_F(FrameSeitenTest, GeneralPageShowsWhatTheManagerAgreedTo) {
    const std::string mitAnschrift =
        "Uwe Gro\xDF<br>Hauptstra\xDF"
        "e 1<br>12345 Dorf</td>";
    const std::string nurName = "Uwe Gro\xDF<br></td>";
    const std::vector<PersFall> faelle = {
        {0, mitAnschrift, true, true}, {1, nurName, false, false},     {2, nurName, false, true},
        {3, nurName, true, true},      {4, mitAnschrift, false, true},
    };
    E().HTMLFrame[0] = 1;
    for (const PersFall& f : faelle) {
        SCOPED_TRACE(f.pers);
        E().PersHTML = static_cast<u8>(f.pers);
        Schreiben();
        const std::string seite = Seite("Allgemein.htm");
        // Checks the person cell together with what follows it: the phone cell, or the closing row
        // when phones are hidden.
        EXPECT_NE(seite.find(" <tr><td width=\"150\" class=\"TabelleFelder\">" + f.person + "\r\n" +
                             (f.telefon ? "     <td" : " </tr>")),
                  std::string::npos);
        EXPECT_EQ(seite.find("Tel. : ") != std::string::npos, f.telefon);
        EXPECT_EQ(seite.find("Email : ") != std::string::npos, f.mail);
    }
}

TEST_F(FrameSeitenTest, HomepageLinkAndRecordTextsAreEscaped) {
    E().HTMLFrame[0] = 1;
    E().HTMLLinkAktiv = 1;
    E().HTMLLinkText.set("Verband <b>");
    E().HTMLLinkAdresse.set("www.tt.de/?a=1&b=\"2\"");
    E().Region.set("A & B <i>");
    E().Staffelleiter.Name.set("<script>");
    Schreiben();
    const std::string allgemein = Seite("Allgemein.htm");
    // The link table comes after the system table and right before the closing tags; its table tag
    // has no space before the >.
    EXPECT_NE(allgemein.find("</table>\r\n<br>\r\n<br>\r\n"
                             "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">\r\n"
                             " <tr><td width=\"300\" class=\"TabelleTop\" >Weitere Informationen "
                             "zur Staffel :</td></tr>\r\n"
                             " <tr><td width=\"305\" class=\"TabelleFelderC\"><a "
                             "href=\"http://www.tt.de/?a=1&amp;b=&quot;2&quot;\" "
                             "target=\"_blank\">Verband &lt;b&gt;</a></td>\r\n"
                             "</table>\r\n</div>\r\n</body>\r\n</html>\r\n"),
              std::string::npos);
    EXPECT_NE(allgemein.find(">Uwe &lt;script&gt;<br>"), std::string::npos);
    EXPECT_NE(Seite("Top.htm").find("<Title>A &amp; B &lt;i&gt; - Kreisliga A</Title>"),
              std::string::npos);
    EXPECT_NE(Seite("index.htm").find("content=\"ORBQ / A &amp; B &lt;i&gt;\""), std::string::npos);
    EXPECT_NE(Seite("Start.htm").find("\r\nA &amp; B &lt;i&gt;\r\n"), std::string::npos);
    // No raw <i> from the region may survive on any of the four pages.
    for (const char* seite : {"Allgemein.htm", "Top.htm", "index.htm", "Start.htm"})
        EXPECT_EQ(Seite(seite).find("<i>"), std::string::npos) << seite;
}

// With every frame entry on, plus HTMLTeam[7] and HTMLKreuz[0], the bar shows eleven links in its
// fixed order. Aufstellung points into the Team folder.
TEST_F(FrameSeitenTest, EveryOptionGivesItsLinkInTheBarsOrder) {
    std::fill(std::begin(E().HTMLFrame), std::end(E().HTMLFrame), 1);
    E().HTMLTeam[7] = 1;
    E().HTMLKreuz[0] = 1;
    Schreiben();
    EXPECT_EQ(Seite("Navi.htm"),
              Seitenbild(NaviMit({"<a href=\"Allgemein.htm\" target=\"Main\">Allgemein</a>",
                                  "<a href=\"Team/Ubersicht.htm\" target=\"Main\">Aufstellung</a>",
                                  "<a href=\"Vereine.htm\" target=\"Main\">Vereine</a>",
                                  "<a href=\"Spielplan.htm\" target=\"Main\">Spielplan</a>",
                                  "<a href=\"Tabelle.htm\" target=\"Main\">Tabelle</a>",
                                  "<a href=\"Einzel.htm\" target=\"Main\">Einzel</a>",
                                  "<a href=\"Doppel.htm\" target=\"Main\">Doppel</a>",
                                  "<a href=\"Besten4.htm\" target=\"Main\">Top4</a>",
                                  "<a href=\"Letzten4.htm\" target=\"Main\">Last4</a>",
                                  "<a href=\"Kreuz.htm\" target=\"Main\">Matrix</a>",
                                  "<a href=\"Sonst.htm\" target=\"Main\">Sonst</a>"})));
}

// The Matrix link goes to KreuzHR.htm only when HTMLKreuz entry 1 is set and entry 0 is not. Entry
// 2 does not change the target: the cases 0,1,1 and 0,0,1 show it.
TEST_F(FrameSeitenTest, MatrixLinksTheCrossTableTheExportWrites) {
    struct Fall {
        int gesamt, halb, zusammen;
        std::string ziel;
    };
    E().HTMLFrame[8] = 1;
    for (const Fall& f :
         {Fall{0, 0, 0, "Kreuz.htm"}, Fall{1, 1, 0, "Kreuz.htm"}, Fall{0, 1, 0, "KreuzHR.htm"},
          Fall{0, 0, 1, "Kreuz.htm"}, Fall{0, 1, 1, "KreuzHR.htm"}}) {
        E().HTMLKreuz[0] = static_cast<u8>(f.gesamt);
        E().HTMLKreuz[1] = static_cast<u8>(f.halb);
        E().HTMLKreuz[2] = static_cast<u8>(f.zusammen);
        Schreiben();
        EXPECT_EQ(Seite("Navi.htm"),
                  Seitenbild(NaviMit({"<a href=\"" + f.ziel + "\" target=\"Main\">Matrix</a>"})))
            << f.gesamt << f.halb << f.zusammen;
    }
}

// Without frame entry 0 there is no Allgemein.htm and the bar has no links, yet Top, Start and
// index are still written.
TEST_F(FrameSeitenTest, WithoutEntryZeroNoGeneralPageAndAnEmptyBar) {
    Schreiben();
    EXPECT_FALSE(fs::exists(site / "Allgemein.htm"));
    EXPECT_EQ(Seite("Navi.htm"), Seitenbild(NaviMit({})));
    for (const char* seite : {"Top.htm", "Start.htm", "index.htm"})
        EXPECT_TRUE(fs::exists(site / seite)) << seite;
}

// An existing index.htm is overwritten. With HTMLScriptAktiv, the league's .inc file from
// Pfad_Files is inserted into Start.htm after </head> under a marker comment, and Top.htm does not
// get it.
TEST_F(FrameSeitenTest, IndexReplacesTheTemplateCopyAndTheSnippetReachesTheStartPageOnly) {
    DateiSchreiben(site / "index.htm", "<html>Vorlage</html>\r\n");
    E().HTMLScriptAktiv = 1;
    DateiSchreiben(u.a().pfade.Pfad_Files / "Kreisliga.inc", "<meta name=\"x\" content=\"y\">\r\n");
    Schreiben();
    EXPECT_EQ(Seite("index.htm").find("Vorlage"), std::string::npos);
    EXPECT_NE(Seite("Start.htm")
                  .find("</head>\r\n\r\n<!-- Eingebettetes Benutzer-Script aus "
                        "ZEMO -->\r\n<meta name=\"x\" content=\"y\">\r\n\r\n"
                        "<STYLE type=text/css>\r\n"),
              std::string::npos);
    EXPECT_EQ(Seite("Top.htm").find("Benutzer-Script"), std::string::npos);
}

}  // namespace
}  // namespace zemo::test
