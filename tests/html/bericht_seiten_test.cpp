// The match report pages and the comment overview, checked against pages written out by
// hand for a small league.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text.h"
#include "html/bericht_seiten.h"
#include "html/kleine_liga.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// The home name ends in a space that the pages keep, so the title joins it as "TTC Nord  - " with
// two spaces.
const std::string Heim = "TTC Nord ";
// A non-ASCII away name; the expected lines hold it as UTF-8.
const std::string Gast = "Sportverein Süd II";

// Builds match 1 of round 1 in KleineLiga and holds the expected report page as blocks of lines,
// which each test puts together in page order.
class BerichtSeitenTest : public ::testing::Test {
protected:
    KleineLiga k;

    // Match 1 of the Hinrunde in full: line-ups with a walkover position on each side, a
    // doubles, sets, a game given as walkover and a game both sides gave without a player.
    void SetUp() override {
        LigaBauer& b = k.bau;
        const int anna = b.Spieler(k.nord, "Alt", "Anna");
        // Marks Anna as female, which the singles line-up shows as "(w)" after her name.
        k.u.liga().spieler(anna).Weiblich = 1;
        const int carl = b.Spieler(k.nord, "Cramer", "Carl");
        // Each side gets a Kampflos player at position 3, shown grey in both line-ups.
        const int kh = b.Kampflos(k.nord);
        const int bernd = b.Spieler(k.sued, "Bach", "Bernd");
        const int dora = b.Spieler(k.sued, "Dahl", "Dora");
        const int kg = b.Kampflos(k.sued);
        SpielDaten& sp = k.u.liga().spiel(1, 1);
        LigaBauer::Aufstellung(sp, 0, {anna, carl, kh});
        LigaBauer::Aufstellung(sp, 1, {bernd, dora, kg});
        LigaBauer::Doppel(sp, 0, 1, anna, carl);
        LigaBauer::Doppel(sp, 1, 1, bernd, dora);
        // Game 4 is Kampflos against Kampflos: it counts for nobody, so game 5 is shown too.
        LigaBauer::Ergebnisse(sp, {2, 4, 1, 0, 3});
        // The set page shows a stored value one step nearer zero, keeping its sign: 12 shows as
        // +11, -9 as -8, and 0 as an empty cell. Game 1 thus ends 3:1, game 2 ends 2:3, game 3
        // ends 3:0 and game 5 ends 3:2.
        const std::vector<std::vector<int>> saetze = {{12, -9, 10, 8, 0},
                                                      {5, -7, 6, -10, -12},
                                                      {12, 12, 12, 0, 0},
                                                      {0, 0, 0, 0, 0},
                                                      {12, -3, -12, 10, 12}};
        for (std::size_t g = 0; g < saetze.size(); ++g)
            for (std::size_t n = 0; n < 5; ++n) sp.Saetze[g][n] = static_cast<i8>(saetze[g][n]);
        // These totals match the sets above: home 3 + 2 + 3 + 0 + 3 = 11, away 1 + 3 + 0 + 0 + 2 =
        // 6, shown as "11 : 6" in Unten.
        sp.SaetzeHeim = 11;
        sp.SaetzeGast = 6;
        // Game 3 (index 2) is marked as given as a walkover. This adds the asterisk to its 3:0 and
        // the footnote under the totals.
        sp.SpielKampflos[2] = 1;
        // An own match number shows as "Spiel K-12" in the heading. Without one, the plain match
        // test expects a "Spiel Nr." heading.
        sp.SpielNr.set("12");
        // The comment comes with a Latin-1 byte for ä and CRLF line ends. The page shows it in
        // UTF-8, with & escaped and a <br> after each line. The red notice near the top appears
        // because a comment exists.
        k.Kommentar(1, 1, "Gutes Spiel & faire G\xE4ste\r\nZweite Zeile\r\n");
    }

    // Everything from <HTML> down to the doubles table; both forms of the page share it.
    std::vector<std::string> Oben() {
        return {
            "<HTML>",
            "  <link rel=stylesheet type=\"text/css\" href=\"../Style.css\">",
            "<head>",
            "<Title>" + Heim + " - " + Gast + "</Title>",
            "</head>",
            "<body class=\"MainFrame\">",
            "<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- Zur&uuml;ck</a></div>",
            "<div align=\"center\" >",
            "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>",
            "  <td class=\"Uberschrift\" width=\"280\"><div align=\"right\"><a "
            "href=\"../Team/01.htm\">" +
                Heim + "</a></div></td>",
            "  <td class=\"Uberschrift2\" width=\"40\">vs.</td>",
            "  <td class=\"Uberschrift\" width=\"280\"><div align=\"left\"><a "
            "href=\"../Team/02.htm\">" +
                Gast + "</a></div></td>",
            "</tr></table>",
            "<div class=\"kleinBold\">Spiel K-12 (12.09.2025)</div>",
            "<br>",
            "<div class=\"kleinBold\"><font color=\"FF0000\">Es liegt ein Kommentar zum Spiel vor "
            "(siehe unten) !</font></div>",
            "</div>",
            "<br>",
            "<div align=\"center\" "
            "class=\"Uberschrift\">3&nbsp;&nbsp;&nbsp;:&nbsp;&nbsp;&nbsp;1</div>",
            "<br>",
            "<div align=\"center\">",
            " <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
            "  <tr>",
            "    <td width=\"460\" class=\"TabelleGros\" colspan=\"2\">Einzelspieler</td>",
            "  </tr>",
            "  <tr>",
            "    <td width=\"230\" class=\"TabelleTop\">" + Heim + "</td>",
            "    <td width=\"230\" class=\"TabelleTop\">" + Gast + "</td>",
            "  </tr>",
            "  <tr>",
            "    <td width=\"230\" class=\"TabelleFelder\" valign=\"top\">",
            "\t   1. Anna Alt (w)<br>",
            "\t   2. Carl Cramer<br>",
            "\t   3. <font color=\"gray\">Kampflos</font><br>",
            "\t</td>",
            "    <td width=\"230\" class=\"TabelleFelder\">",
            "\t   1. Bernd Bach<br>",
            "\t   2. Dora Dahl<br>",
            "\t   3. <font color=\"gray\">Kampflos</font><br>",
            "\t</td>",
            "  </tr>",
            "</table>",
            "",
            "<br>",
            "",
            "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
            "  <tr>",
            "    <td width=\"460\" class=\"TabelleGros\" colspan=\"3\">Doppelspieler</td>",
            "  </tr>",
            "  <tr>",
            "    <td width=\"220\" class=\"TabelleTop\">" + Heim + "</td>",
            "    <td width=\"16\" class=\"TabelleTop\">&nbsp;</td>",
            "    <td width=\"220\" class=\"TabelleTop\">" + Gast + "</td>",
            "  </tr>",
            "  <tr>",
            "    <td width=\"220\" class=\"TabelleFelder\">",
            "        Anna Alt<br>",
            "        Carl Cramer<br>",
            "\t</td>",
            "    <td width=\"16\" class=\"TabelleFelderC\">1</td>",
            "    <td width=\"220\" class=\"TabelleFelder\" align=\"right\">",
            "        Bernd Bach<br>",
            "        Dora Dahl<br>",
            "\t</td>",
            "  </tr>",
            "</table>",
            "<br>",
        };
    }

    // A link to the other form of the page, then the head of the games table up to the team
    // columns; each form appends its own further header cells.
    static std::vector<std::string> Wechsel(const std::string& datei, const std::string& text) {
        return {"<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">",
                "  <tr>",
                "    <td class=\"klein\"><a href=\"" + datei + "\">" + text + "</a></td>",
                "  </tr>",
                "</table>",
                "<br>",
                "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                "  <tr>",
                "    <td width=\"16\" class=\"TabelleTop\">Nr</td>",
                "    <td class=\"TabelleTop\">" + Heim + "</td>",
                "    <td class=\"TabelleTop\">" + Gast + "</td>"};
    }

    // The start of row g: its number, then the two sides in cells of width w, which is 170 on the
    // games form and 158 on the set form.
    static std::vector<std::string> Spieler(int g, const std::string& w, const std::string& heim,
                                            const std::string& gast) {
        return {"    <tr>",
                "      <td width=\"16\" class=\"TabelleFelder\" align=\"right\">" +
                    std::to_string(g) + ".</td>",
                "      <td width=\"" + w + "\" class=\"TabelleFelder\">" + heim + "</td>",
                "      <td width=\"" + w + "\" class=\"TabelleFelder\">" + gast + "</td>"};
    }

    // The totals, the walkover footnote, the comment block and the closing div, the same on both
    // forms.
    static std::vector<std::string> Unten() {
        return {" ",
                "</table>",
                " ",
                "<table border=\"0\"> ",
                "  <tr>",
                "    <td width=\"15\" class=\"TabelleFelderC\"></td>",
                "    <td width=\"345\" class=\"TabelleFelder\">Gesamt</td>",
                "    <td width=\"40\" class=\"TabelleFelderC\">11 : 6</td>",
                "    <td width=\"50\" class=\"TabelleFelderC\">3 : 1</td>",
                "  </tr> ",
                "</table> ",
                "",
                "<br>",
                "<div class=\"TabelleFelder\">* Das Spiel wurde kampflos gewertet.</div>",
                "<br>",
                "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                "  <tr>",
                "    <td class=\"TabelleGros\">Spielbericht</td>",
                "  </tr>",
                "  <tr>",
                "    <td width=\"465\" class=\"TabelleFelder\">",
                "Gutes Spiel &amp; faire Gäste<br>",
                "Zweite Zeile<br>",
                "  </td></tr>",
                "</table> ",
                "</div>"};
    }

    // Both forms go into Paarung/ as <round>_<three-digit match>.htm, and the set form adds _s
    // before the extension.
    fs::path Paarung() { return k.Ordner() / "Paarung"; }
};

// Cell text of a Kampflos player.
const std::string Grau = "<font color=\"gray\">Kampflos</font>";

TEST_F(BerichtSeitenTest, GameResultsForm) {
    BerichtSeitenSchreiben(k.u.a(), k.zufall, k.Ordner(), 1, 1);

    std::vector<std::string> s = Oben();
    Anhaengen(s, Wechsel("1_001_s.htm", "Zu den Satzergebnissen"));
    Anhaengen(s, {"    <td width=\"40\" class=\"TabelleTop\">S&auml;tze</td>",
                  "    <td width=\"50\" class=\"TabelleTop\">Punkte</td>", "  </tr>"});
    const auto ergebnis = [](const std::string& saetze, const std::string& punkte) {
        return std::vector<std::string>{
            "      <td width=\"40\" class=\"TabelleFelderC\">" + saetze + "</td>",
            "      <td width=\"50\" class=\"TabelleFelderC\">" + punkte + "</td>", "    </tr>"};
    };
    // As these rows show, result codes 2, 4, 1 and 3 from SetUp appear as 3:1, 2:3, 3:0 and 3:2.
    // The games won make the 3 : 1 in the heading and the totals.
    Anhaengen(s, Spieler(1, "170", "A.Alt / C.Cramer", "B.Bach / D.Dahl"));
    Anhaengen(s, ergebnis("3:1", "1:0"));
    Anhaengen(s, Spieler(2, "170", "Anna Alt", "Dora Dahl"));
    Anhaengen(s, ergebnis("2:3", "0:1"));
    Anhaengen(s, Spieler(3, "170", "Carl Cramer", "Bernd Bach"));
    Anhaengen(s, ergebnis("3:0*", "1:0"));
    Anhaengen(s, Spieler(4, "170", Grau, Grau));
    // Both players of game 4 are Kampflos, so both of its result cells are a grey 0:0 on one line.
    Anhaengen(s, {"      <td class=\"TabelleFelderC\"><font color=\"gray\">0:0</font></td><td "
                  "class=\"TabelleFelderC\"><font color=\"gray\">0:0</font></td>",
                  "    </tr>"});
    Anhaengen(s, Spieler(5, "170", "Anna Alt", "Bernd Bach"));
    Anhaengen(s, ergebnis("3:2", "1:0"));
    Anhaengen(s, Unten());

    EXPECT_EQ(DateiInhalt(Paarung() / "1_001.htm"), Datei(s) + Fuss());
    // Writing one match's pages asks the user nothing.
    EXPECT_TRUE(k.u.benutzer.protokoll.empty());
}

TEST_F(BerichtSeitenTest, SetResultsForm) {
    BerichtSeitenSchreiben(k.u.a(), k.zufall, k.Ordner(), 1, 1);

    std::vector<std::string> s = Oben();
    Anhaengen(s, Wechsel("1_001.htm", "Zu den Spielergebnissen"));
    for (int n = 1; n <= 5; ++n)
        s.push_back("    <td width=\"20\" class=\"TabelleTop\">S" + std::to_string(n) + "</td>");
    s.push_back("  </tr>");
    // A leading + gives a green cell, a leading - a red one, and an empty text a non-breaking
    // space.
    const auto saetze = [](const std::vector<std::string>& texte) {
        std::vector<std::string> z;
        for (const std::string& t : texte) {
            std::string zelle = "&nbsp;";
            if (!t.empty() && t[0] == '+') zelle = "<font color=\"Green\">" + t + "</font>";
            if (!t.empty() && t[0] == '-') zelle = "<font color=\"red\">" + t + "</font>";
            z.push_back("    <td width=\"20\" class=\"TabelleFelderC\">" + zelle + "</td>");
        }
        z.push_back("    </tr>");
        return z;
    };
    Anhaengen(s, Spieler(1, "158", "A.Alt / C.Cramer", "B.Bach / D.Dahl"));
    Anhaengen(s, saetze({"+11", "-8", "+9", "+7", ""}));
    Anhaengen(s, Spieler(2, "158", "Anna Alt", "Dora Dahl"));
    Anhaengen(s, saetze({"+4", "-6", "+5", "-9", "-11"}));
    Anhaengen(s, Spieler(3, "158", "Carl Cramer", "Bernd Bach"));
    Anhaengen(s, saetze({"+11", "+11", "+11", "", ""}));
    Anhaengen(s, Spieler(4, "158", Grau, Grau));
    // The Kampflos-against-Kampflos game has no sets, so all five of its cells are empty.
    Anhaengen(s, saetze({"", "", "", "", ""}));
    Anhaengen(s, Spieler(5, "158", "Anna Alt", "Bernd Bach"));
    Anhaengen(s, saetze({"+11", "-2", "-11", "+9", "+11"}));
    Anhaengen(s, Unten());

    EXPECT_EQ(DateiInhalt(Paarung() / "1_001_s.htm"), Datei(s) + Fuss());
}

TEST_F(BerichtSeitenTest, PlainMatchWithoutSetsCommentOrOwnNumber) {
    // Round 2, match 4 of KleineLiga as it comes, with no sets, no comment and no own number.
    BerichtSeitenSchreiben(k.u.a(), k.zufall, k.Ordner(), 2, 4);
    const std::string seite = DateiInhalt(Paarung() / "2_004.htm");
    // Without sets no set form is written, and the games form has no link to one.
    EXPECT_FALSE(fs::exists(Paarung() / "2_004_s.htm"));
    EXPECT_NE(seite.find("<div class=\"kleinBold\">Spiel Nr. 8 (31.01.2026)</div>\r\n<br>\r\n"
                         "</div>\r\n"),
              std::string::npos);
    EXPECT_EQ(seite.find("Zu den Satzergebnissen"), std::string::npos);
    EXPECT_EQ(seite.find("Spielbericht"), std::string::npos);
    EXPECT_EQ(seite.find("kampflos gewertet"), std::string::npos);
    // This match has six games: row 6 is there, row 7 is not.
    EXPECT_NE(seite.find("align=\"right\">6.</td>"), std::string::npos);
    EXPECT_EQ(seite.find("align=\"right\">7.</td>"), std::string::npos);
    // Team names are HTML-escaped in the title, trailing space included.
    EXPECT_NE(seite.find("<Title>A &amp; B &lt;i&gt;  - TTC Nord </Title>"), std::string::npos);
}

TEST_F(BerichtSeitenTest, AGameAddedForADoubleWalkoverCanItselfBeOne) {
    LigaBauer& b = k.bau;
    const int x = b.Spieler(k.ab, "Xander", "Xaver");
    const int kab = b.Kampflos(k.ab);
    const int y = b.Spieler(k.nord, "Ypsilon", "Yvonne");
    const int knord = b.Kampflos(k.nord);
    SpielDaten& sp = k.u.liga().spiel(2, 4);
    // Home has Kampflos at positions 2 and 3, away at positions 1 and 3.
    LigaBauer::Aufstellung(sp, 0, {x, kab, kab});
    LigaBauer::Aufstellung(sp, 1, {knord, y, knord});
    // Three games scored; game 3 counts for nobody, and so does game 4 that stands in for it.
    LigaBauer::Ergebnisse(sp, {1, 4, 0, 0, 1});
    BerichtSeitenSchreiben(k.u.a(), k.zufall, k.Ordner(), 2, 4);
    const std::string seite = DateiInhalt(Paarung() / "2_004.htm");
    const std::string grau = "<font color=\"gray\">0:0</font></td><td";
    // A grey 0:0 must appear at least twice, once for game 3 and once for game 4, which stands in
    // for it; the rows then end at 5.
    const std::size_t erste = seite.find(grau);
    ASSERT_NE(erste, std::string::npos);
    EXPECT_NE(seite.find(grau, erste + 1), std::string::npos);
    EXPECT_NE(seite.find("align=\"right\">5.</td>"), std::string::npos);
    EXPECT_EQ(seite.find("align=\"right\">6.</td>"), std::string::npos);
}

TEST_F(BerichtSeitenTest, TheGroupAsksForTheCountAndSkipsWithdrawnTeams) {
    LigaDaten& L = k.u.liga();
    // Entries 0, 1 and 3 of the schedule settings are switched on, and the user confirms the count
    // asked about.
    for (int e : {0, 1, 3}) L.Einstellungen.HTMLSpielplan[e] = 1;
    L.spiel(1, 2).Status = 0;         // a walkover against a team that later withdrew
    L.team(k.ab).Zurueckgezogen = 1;  // and Rueckrunde 4 is theirs too
    k.u.benutzer.antworten = {Antwort::Ok};
    EXPECT_TRUE(SpielplanGruppeSchreiben(k.u.a(), k.zufall, k.Ordner()));
    ASSERT_EQ(k.u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(k.u.benutzer.protokoll[0].text, "Es werden jetzt 3 Spielberichte generiert !");
    // The count is asked with OK and Cancel before any report is written.
    EXPECT_EQ(k.u.benutzer.protokoll[0].knoepfe, Knoepfe::OkAbbrechen);
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(Paarung()))
        dateien.push_back(e.path().filename().string());
    std::sort(dateien.begin(), dateien.end());
    // The count says 3, yet only match 1 of round 1 gets its two pages; the walkover and the match
    // of the withdrawn team get none.
    EXPECT_EQ(dateien, (std::vector<std::string>{"1_001.htm", "1_001_s.htm"}));
    // The schedule page is written as well, here as Spielplan2.htm.
    EXPECT_TRUE(fs::exists(k.Ordner() / "Spielplan2.htm"));
}

TEST_F(BerichtSeitenTest, AbortingTheCountStopsTheGroup) {
    LigaDaten& L = k.u.liga();
    // With entries 0, 3 and 7 switched on, the count comes out as 1.
    for (int e : {0, 3, 7}) L.Einstellungen.HTMLSpielplan[e] = 1;
    k.u.benutzer.antworten = {Antwort::Abbrechen};
    EXPECT_FALSE(SpielplanGruppeSchreiben(k.u.a(), k.zufall, k.Ordner()));
    EXPECT_EQ(k.u.benutzer.texte(),
              std::vector<std::string>{"Es werden jetzt 1 Spielberichte generiert !"});
    // The schedule page exists even though the user cancelled, so it is written before the
    // question. No report pages and no report overview follow.
    EXPECT_TRUE(fs::exists(k.Ordner() / "Spielplan.htm"));
    EXPECT_FALSE(fs::exists(Paarung()));
    EXPECT_FALSE(fs::exists(k.Ordner() / "SpielBerichte.htm"));
}

// Commented matches are listed newest first, each as a block with match, pairing, result and date,
// followed by its comment lines.
TEST_F(BerichtSeitenTest, CommentOverviewNewestFirstWithTheScheduleBox) {
    LigaDaten& L = k.u.liga();
    for (int e : {0, 3, 7}) L.Einstellungen.HTMLSpielplan[e] = 1;
    k.Kommentar(2, 2, "Halle <b>gesperrt</b>\r\n");
    // Slot 9 of round 2 holds no match, so its comment does not show in the overview.
    k.Kommentar(2, 9, "Kein Spiel in diesem Platz\r\n");  // a free slot keeps no comment
    KommentarUebersichtSchreiben(k.u.a(), k.zufall, k.Ordner());

    const auto block = [](const std::string& spiel, const std::string& paarung,
                          const std::string& ergebnis, const std::string& datum,
                          const std::vector<std::string>& zeilen) {
        std::vector<std::string> b = {
            "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
            "  <tr>",
            "    <td width=\"60\" class=\"TabelleTop\">" + spiel + "</td>",
            "    <td width=\"300\" class=\"TabelleTop\">" + paarung + "</td>",
            "    <td width=\"50\" class=\"TabelleTop\">" + ergebnis + "</td>",
            "    <td width=\"70\" class=\"TabelleTop\">" + datum + "</td>",
            "  </tr>",
            "  <tr>",
            "    <td class=\"TabelleFelder\" colspan=\"4\">"};
        for (const std::string& z : zeilen) b.push_back(z + "<br>");
        Anhaengen(b, {"    </td>", "  </tr>", " </table>", " <br>"});
        return b;
    };
    // KopfZeilen gives the page head. The select box then offers the schedule, labelled Rückrunde,
    // and this reports page, which is selected.
    std::vector<std::string> s = KopfZeilen("Spielberichte in Textform", true);
    Anhaengen(
        s,
        {"<form>", "<div align=\"right\">",
         "   <select name=\"Auswahl\" size=1 "
         "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)"
         "\">",
         "       <option value=\"Spielplan.htm\" >Rückrunde",
         "       <option value=\"SpielBerichte.htm\" selected>Berichte", "  </select>", "</div>",
         "<div align=\"center\" class=\"Uberschrift\">Spielberichte in Textform</div>", "<br>",
         "<div align=\"center\">"});
    // Match 6 is listed without a link and with its comment HTML-escaped; match 1, listed below
    // it, links to its report page.
    Anhaengen(s, block("Spiel 6", "TTC Nord  - A &amp; B &lt;i&gt; ", "0 : 0", "17.01.2026",
                       {"Halle &lt;b&gt;gesperrt&lt;/b&gt;"}));
    Anhaengen(s, block("<a href=\"Paarung/1_001.htm\">Spiel 1</a>", Heim + " - " + Gast, "3 : 1",
                       "12.09.2025", {"Gutes Spiel &amp; faire Gäste", "Zweite Zeile"}));
    s.push_back("</div>");

    EXPECT_EQ(k.Seite("SpielBerichte.htm"), Datei(s) + Fuss());
}

}  // namespace
}  // namespace zemo::test
