// The common pieces of every page, checked against lines written out by hand.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hilfe/testhilfe.h"
#include "html/seite.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Hands out the numbers a test lines up.
struct FolgeZufall final : Zufallsquelle {
    // Numbers are handed out front first, one per call. A case must queue at least as many numbers
    // as its footers draw, since each footer draws one.
    std::deque<int> zahlen;
    // Takes the front number and drops it, so two calls on the queue {0, 95} return 0 and then 95.
    int ProzentZahl() override {
        const int z = zahlen.front();
        zahlen.pop_front();
        return z;
    }
};

// Each case gets a fresh environment, a scripted number source and one page buffer. The buffer
// reports write failures to the environment's user, whose log the cases read.
class SeiteTest : public ::testing::Test {
protected:
    Umgebung u;
    FolgeZufall zufall;
    // Declared after u so that u.benutzer exists when the buffer is built.
    Seitenpuffer puffer{u.benutzer};

    // Built anew on each call from the league, its paths, the environment's clock and the scripted
    // numbers.
    Seitenumfeld umfeld() { return {u.liga(), u.a().pfade, u.uhr, zufall}; }
    // This is where a head looks for its snippet: the league's file name plus ".inc" in the files
    // folder, matching the name SetUp gives the league.
    fs::path Snippet() { return u.a().pfade.Pfad_Files / "Kreisliga.inc"; }
    // The league needs a file name before any head is written, because the snippet's file name
    // comes from it.
    void SetUp() override { u.liga().Einstellungen.DateiName.set("Kreisliga"); }

    // The page as it reaches the disk.
    std::string Geschrieben() {
        // Each case writes to this one name, so a write replaces what an earlier call left there.
        const fs::path datei = u.ordner / "seite.htm";
        EXPECT_TRUE(puffer.schreiben(datei));
        return DateiInhalt(datei);
    }
};

// Only &, <, > and the double quote are replaced; apostrophes, commas and umlauts stay. An
// existing entity is escaped again ("&amp;" becomes "&amp;amp;"), so text must reach HtmlText
// unescaped. Empty text gives empty text.
TEST(HtmlText, EscapesTheFourMarkupCharactersAndNothingElse) {
    const std::map<std::string, std::string> faelle = {
        {"TTC Grün-Weiß Köln", "TTC Grün-Weiß Köln"},
        {"O'Neill-Straße 5, 3. OG", "O'Neill-Straße 5, 3. OG"},
        {"A & B <i>", "A &amp; B &lt;i&gt;"},
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"\" onmouseover=\"x", "&quot; onmouseover=&quot;x"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
    };
    // The streamed input names the failing case in the report.
    for (const auto& [text, html] : faelle) EXPECT_EQ(HtmlText(text), html) << text;
}

TEST(WebAdresse, HttpOnlyWhereTheAddressHasNoSchemeAndTheTextEscaped) {
    const std::pair<const char*, const char*> faelle[] = {
        {"www.ttc-nord.de", "http://www.ttc-nord.de"},
        {"http://www.ttc-nord.de", "http://www.ttc-nord.de"},
        {"HTTPS://ttc-nord.de/liga", "HTTPS://ttc-nord.de/liga"},
        {"httpx.de", "http://httpx.de"},
        {"a.de/?x=1&y=\"2\"", "http://a.de/?x=1&amp;y=&quot;2&quot;"},
        {"javascript:alert(1)", "http://javascript:alert(1)"},
    };
    for (const auto& [adresse, link] : faelle) EXPECT_EQ(WebAdresse(adresse), link) << adresse;
}

// Writing replaces the whole file and turns each UTF-8 line into Windows-1252. Every line ends in
// CR LF, so an empty line becomes a bare CR LF, and a leading tab stays.
TEST_F(SeiteTest, WriteGivesWindows1252WithCrLfAndReplacesTheOldContent) {
    const fs::path datei = u.ordner / "Tabelle.htm";
    // The old content is longer than the new page, so bytes left over from a write that did not
    // truncate would show at the end.
    DateiSchreiben(datei, "alter Inhalt, deutlich laenger als der neue\r\n");
    puffer.zeile("<td>Rückrunde</td>");
    puffer.zeile("");
    puffer.zeile("\t<TITLE>Sätze</TITLE>");
    ASSERT_TRUE(puffer.schreiben(datei));
    EXPECT_EQ(DateiInhalt(datei),
              "<td>R\xFC"
              "ckrunde</td>\r\n\r\n\t<TITLE>S\xE4tze</TITLE>\r\n");
}

// The first append creates the file and the second adds behind it. leeren is needed between them
// because writing does not empty the buffer; without it "<HTML>" would reach the file twice.
TEST_F(SeiteTest, AppendAddsBehindTheFileAndCreatesAMissingOne) {
    const fs::path datei = u.ordner / "Spielplan.htm";
    puffer.zeile("<HTML>");
    ASSERT_TRUE(puffer.anhaengen(datei));
    puffer.leeren();
    puffer.zeile("</table>");
    puffer.zeile("</HTML>");
    ASSERT_TRUE(puffer.anhaengen(datei));
    EXPECT_EQ(DateiInhalt(datei), "<HTML>\r\n</table>\r\n</HTML>\r\n");
    // Neither append reports anything to the user.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Two appends cannot succeed: one targets a file in a folder that does not exist, the other a path
// that is a folder. Each returns false and logs one message naming its path. The buffer stays
// usable, so the third append still writes its line.
TEST_F(SeiteTest, AFailedAppendIsToldAndTheNextPieceStillReachesItsFile) {
    const fs::path ohneOrdner = u.ordner / "fehlt" / "Paarung" / "1_001.htm";
    const fs::path ordnerStattDatei = u.ordner / "Team";
    // A folder under the page's name makes opening that path as a file fail.
    fs::create_directory(ordnerStattDatei);
    const fs::path gut = u.ordner / "Spielplan.htm";
    puffer.zeile("<tr><td>1</td></tr>");

    EXPECT_FALSE(puffer.anhaengen(ohneOrdner));
    EXPECT_FALSE(puffer.anhaengen(ordnerStattDatei));
    EXPECT_TRUE(puffer.anhaengen(gut));

    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{
                  "Fehler beim Schreiben in die Datei " + ohneOrdner.string(),
                  "Fehler beim Schreiben in die Datei " + ordnerStattDatei.string()}));
    EXPECT_EQ(DateiInhalt(gut), "<tr><td>1</td></tr>\r\n");
    // Appending creates no missing folders, not even the first level.
    EXPECT_FALSE(fs::exists(u.ordner / "fehlt"));
}

// HTMLScriptAktiv is left off, so the snippet file on disk is ignored and the head is the fixed
// five lines.
TEST_F(SeiteTest, HeadWithoutSnippet) {
    DateiSchreiben(Snippet(), "<meta name=\"x\">\r\n");  // present, but switched off
    // Seitenkopf starts from an empty buffer, so this line must not reach the file.
    puffer.zeile("wird geleert");
    Seitenkopf(puffer, umfeld(), "Die Teams", "");
    EXPECT_EQ(Geschrieben(),
              "<HTML>\r\n"
              "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">\r\n"
              "<head>\r\n"
              "<Title>Die Teams</Title>\r\n"
              "</head>\r\n");
}

// The prefix goes before the style-sheet name only. The title is placed as given, so "&amp;" stays
// and the trailing space is kept; callers pass it already escaped.
TEST_F(SeiteTest, HeadInASubFolderLinksTheStyleSheetOneUp) {
    Seitenkopf(puffer, umfeld(), "TSV Bad &amp; Gut II - SC Nord ", "../");
    EXPECT_EQ(puffer.zeilen(),
              (std::vector<std::string>{
                  "<HTML>", "  <link rel=stylesheet type=\"text/css\" href=\"../Style.css\">",
                  "<head>", "<Title>TSV Bad &amp; Gut II - SC Nord </Title>", "</head>"}));
}

// With the snippet on, the head is followed by a blank line, a marker comment, the snippet lines
// and another blank line. The lines are not escaped. LF-only and unterminated last lines both end
// in CR LF, and high bytes pass through unchanged.
TEST_F(SeiteTest, HeadWithSnippetEmbedsItsLinesRawAndByteForByte) {
    u.liga().Einstellungen.HTMLScriptAktiv = 1;
    DateiSchreiben(Snippet(),
                   "<script src=\"zaehler.js\"></script>\r\n"
                   "<meta name=\"description\" content=\"Gr\xFC\xDF"
                   "e & mehr\">\n"
                   "\t<!-- \x80 \x81\x8D\x8F\x90\x9D\xFF -->");
    Seitenkopf(puffer, umfeld(), "Startseite", "");
    EXPECT_EQ(Geschrieben(),
              "<HTML>\r\n"
              "  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">\r\n"
              "<head>\r\n"
              "<Title>Startseite</Title>\r\n"
              "</head>\r\n"
              "\r\n"
              "<!-- Eingebettetes Benutzer-Script aus ZEMO -->\r\n"
              "<script src=\"zaehler.js\"></script>\r\n"
              "<meta name=\"description\" content=\"Gr\xFC\xDF"
              "e & mehr\">\r\n"
              "\t<!-- \x80 \x81\x8D\x8F\x90\x9D\xFF -->\r\n"
              "\r\n");
}

// Every head call starts from an empty buffer, so a count of five means the snippet added nothing.
// Three ways are checked: no file, the head variant that never reads one, and a league name with a
// parent step.
TEST_F(SeiteTest, SnippetSwitchedOnButMissingOrNotToBeUsedAddsNothing) {
    u.liga().Einstellungen.HTMLScriptAktiv = 1;
    Seitenkopf(puffer, umfeld(), "Allgemein", "");
    EXPECT_EQ(puffer.zeilen().size(), 5u);

    DateiSchreiben(Snippet(), "<meta name=\"x\">\r\n");
    SeitenkopfOhneSnippet(puffer, "Kreis - Liga", "");
    EXPECT_EQ(puffer.zeilen().size(), 5u);

    // A league name that would lead out of the files folder reads no snippet.
    DateiSchreiben(u.ordner / "fremd.inc", "<script>fremd()</script>\r\n");
    u.liga().Einstellungen.DateiName.set("../fremd");
    Seitenkopf(puffer, umfeld(), "Allgemein", "");
    EXPECT_EQ(puffer.zeilen().size(), 5u);
}

// The script defines Go, which the box's onchange calls with the chosen option's value. The option
// whose value equals the last argument gets " Selected". Labels are written as given, entities
// included.
TEST_F(SeiteTest, SelectionScriptAndBox) {
    Auswahlskript(puffer);
    Auswahlbox(
        puffer,
        {{"Einzel.htm", "Gesamt"}, {"EinzelH.htm", "Hinrunde"}, {"EinzelR.htm", "R&uuml;ck"}},
        "EinzelH.htm");
    EXPECT_EQ(Geschrieben(),
              "<SCRIPT LANGUAGE=\"javaScript\">\r\n"
              "<!--\r\n"
              "function Go(x)\r\n"
              "  { document.location.href = x; }\r\n"
              "//-->\r\n"
              "</SCRIPT>\r\n"
              "<form>\r\n"
              "<div align=\"right\">\r\n"
              "   <select name=\"Auswahl\" size=1 "
              "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex]."
              "value)\">\r\n"
              "       <option value=\"Einzel.htm\">Gesamt\r\n"
              "       <option value=\"EinzelH.htm\" Selected>Hinrunde\r\n"
              "       <option value=\"EinzelR.htm\">R&uuml;ck\r\n"
              "  </select>\r\n"
              "</div>\r\n");
}

// Two footers go into one buffer: without an e-mail the manager's name is plain text, with one it
// becomes a mailto link. The queued 0 falls in the first share and picks address 0; 95 lies in 90
// to 99 and picks address 5. The name comes out in Windows-1252.
TEST_F(SeiteTest, FooterWithPlainNameAndWithMailLink) {
    AnschriftDaten& leiter = u.liga().Einstellungen.Staffelleiter;
    leiter.Vorname.set("Jürgen");
    leiter.Name.set("Weiß");
    // Each footer takes the next queued number.
    zufall.zahlen = {0, 95};

    Seitenfuss(puffer, umfeld());
    leiter.EMail.set("jw@example.org");
    Seitenfuss(puffer, umfeld());

    EXPECT_EQ(Geschrieben(),
              "<br>\r\n"
              "<div align=\"right\" class=\"kleinBold\">\r\n"
              "Stand vom 15.03.2026 (J\xFCrgen Wei\xDF)<br>\r\n"
              "Statistiken erstellt mit <a href=\"http://" +
                  std::string(Werbeadressen[0].adresse) +
                  "\" target=_Blank><font color=\"red\">ZEMO</Font></a>\r\n"
                  "</div>\r\n"
                  "</body>\r\n"
                  "</html>\r\n"
                  "<br>\r\n"
                  "<div align=\"right\" class=\"kleinBold\">\r\n"
                  "Stand vom 15.03.2026 (<a href=\"mailto:jw@example.org\">J\xFCrgen "
                  "Wei\xDF</a>)<br>\r\n"
                  "Statistiken erstellt mit <a href=\"http://" +
                  std::string(Werbeadressen[5].adresse) +
                  "\" target=_Blank><font color=\"red\">ZEMO</Font></a>\r\n"
                  "</div>\r\n"
                  "</body>\r\n"
                  "</html>\r\n");
}

// The stamp shows only the clock's day. Name, surname and address are all escaped, the address
// inside the href too.
TEST_F(SeiteTest, FooterStampFollowsTheClockAndEscapesTheManager) {
    AnschriftDaten& leiter = u.liga().Einstellungen.Staffelleiter;
    leiter.Vorname.set("<b>Max");
    leiter.Name.set("M & M");
    leiter.EMail.set("a\"b@example.org");
    // Most of a day is added to the date value, yet the stamp keeps the same day, so the time part
    // is dropped, not rounded.
    u.uhr.stellen(DatumWert(2027, 1, 2) + 0.99);
    zufall.zahlen = {50};
    Seitenfuss(puffer, umfeld());
    // Index 2 is the stamp line: a break and the opening div come before it.
    EXPECT_EQ(puffer.zeilen()[2],
              "Stand vom 02.01.2027 (<a href=\"mailto:a&quot;b@example.org\">&lt;b&gt;Max M "
              "&amp; M</a>)<br>");
}

// The boundaries 30, 50, 70, 80 and 90 split 0 to 99 into the six shares. Each case sits on one
// side of a boundary: 29 still picks address 0, while 30 already picks address 1.
TEST(Werbeadresse, EachNumberFallsIntoItsShare) {
    // Chances 30, 20, 20, 10, 10, 10 per cent of the numbers 0 to 99.
    const std::vector<std::pair<int, int>> faelle = {{0, 0},  {29, 0}, {30, 1}, {49, 1},
                                                     {50, 2}, {69, 2}, {70, 3}, {79, 3},
                                                     {80, 4}, {89, 4}, {90, 5}, {99, 5}};
    for (const auto& [zahl, index] : faelle)
        EXPECT_STREQ(WerbeadresseFuer(zahl), Werbeadressen[index].adresse) << zahl;
}

TEST(Werbeadresse, SixDifferentAddressesWithoutScheme) {
    std::set<std::string> adressen;
    for (const Werbeadresse& w : Werbeadressen) {
        adressen.insert(w.adresse);
        EXPECT_EQ(std::string(w.adresse).find("://"), std::string::npos);
    }
    EXPECT_EQ(adressen.size(), 6u);
}

// Two sources with the same seed must give identical credit lines, footer after footer. Over 20000
// footers each address must land within 1.5 points of its share. For the 30 per cent share the
// standard deviation is about 0.32 points, so the margin is over four deviations wide.
TEST(MersenneZufall, TheSeedFixesTheCreditLinesAndTheSharesHold) {
    Umgebung u;
    MersenneZufall a(20260315), b(20260315);
    const Seitenumfeld umfeldA{u.liga(), u.a().pfade, u.uhr, a};
    const Seitenumfeld umfeldB{u.liga(), u.a().pfade, u.uhr, b};
    // Both buffers report to the same user.
    Seitenpuffer pa(u.benutzer), pb(u.benutzer);
    std::map<std::string, int> gezogen;
    constexpr int kSeiten = 20000;
    for (int i = 0; i < kSeiten; ++i) {
        // Seitenfuss adds to what the buffer holds, so without emptying, index 3 would always be
        // the first footer's credit line.
        pa.leeren();
        pb.leeren();
        Seitenfuss(pa, umfeldA);
        Seitenfuss(pb, umfeldB);
        // Index 3 is the credit line; the first mismatch ends the case.
        ASSERT_EQ(pa.zeilen()[3], pb.zeilen()[3]);
        ++gezogen[pa.zeilen()[3]];
    }
    // All six addresses were drawn, so every share checked below has lines to count.
    ASSERT_EQ(gezogen.size(), 6u);
    for (const Werbeadresse& w : Werbeadressen) {
        const std::string zeile = "Statistiken erstellt mit <a href=\"http://" +
                                  std::string(w.adresse) +
                                  "\" target=_Blank><font color=\"red\">ZEMO</Font></a>";
        EXPECT_NEAR(gezogen[zeile] * 100.0 / kSeiten, w.prozent, 1.5) << w.adresse;
    }
}

// The Windows value keeps red in the lowest byte and blue in the third, the reverse of HTML order.
// Each byte becomes two upper-case hex digits: 0x123456 gives red 56, green 34, blue 12, so
// "#563412". 0x0A0B0C keeps its leading zeros as "#0C0B0A".
TEST(FarbText, RedGreenBlueFromTheWindowsValue) {
    const std::vector<std::pair<std::int32_t, std::string>> faelle = {
        {0x000000, "#000000"}, {0x0000FF, "#FF0000"}, {0x00FF00, "#00FF00"},
        {0xFF0000, "#0000FF"}, {0x123456, "#563412"}, {0x00C0FFEE, "#EEFFC0"},
        {0xFFFFFF, "#FFFFFF"}, {0x0A0B0C, "#0C0B0A"},
    };
    for (const auto& [farbe, text] : faelle) EXPECT_EQ(FarbText(farbe), text) << farbe;
}

TEST_F(SeiteTest, BackLinkPlainAndIndented) {
    // Ohne writes the line at column zero; ZweiLeer puts two spaces before it.
    ZurueckLink(puffer, Einzug::Ohne);
    ZurueckLink(puffer, Einzug::ZweiLeer);
    EXPECT_EQ(Geschrieben(),
              "<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- "
              "Zur&uuml;ck</a></div>\r\n"
              "  <div class=\"klein\"><a href=\"JavaScript:history.back();\"><- "
              "Zur&uuml;ck</a></div>\r\n");
}

// Numbers are padded with zeros to two or three digits; a number that already fills the width
// stays as it is.
TEST(Seitenteile, FileNumbers) {
    EXPECT_EQ(ZweiStellen(1), "01");
    EXPECT_EQ(ZweiStellen(16), "16");
    EXPECT_EQ(DreiStellen(7), "007");
    EXPECT_EQ(DreiStellen(42), "042");
    EXPECT_EQ(DreiStellen(140), "140");
}

}  // namespace
}  // namespace zemo::test
