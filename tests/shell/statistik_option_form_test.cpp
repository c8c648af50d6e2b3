/*
 * Checks that the statistics options form fills its controls from the league settings, writes them
 * back only when FormClose runs, and keeps the HTML snippet in a file of its own named after the
 * league's file name. Each test builds the form on the fixture's environment, changes controls
 * through their click and choice methods, and then reads the settings or the files after closing.
 */
#include "shell/statistik_option_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;

class StatistikOptionFormTest : public ::testing::Test {
protected:
    // Teams in slots 1, 2 and 5 leave a gap, so the place lists count occupied teams and not the
    // highest slot number.
    StatistikOptionFormTest() {
        E().DateiName.set("Kreis");
        for (int t : {1, 2, 5}) {
            u.liga().team(t).Name.set("Team " + std::to_string(t));
            u.liga().team(t).Vereinsname.set("Verein " + std::to_string(t));
        }
    }
    LigaEinstellungen& E() { return u.liga().Einstellungen; }
    // The snippet lives in the files folder under the DateiName set in the constructor plus .inc.
    fs::path Snippet() { return u.a().pfade.Pfad_Files / "Kreis.inc"; }
    Umgebung u;
};

TEST_F(StatistikOptionFormTest, ZeigtDieWerteDerLigaUndSpeichertSieBeimSchliessen) {
    ASSERT_TRUE(u.liga().team(5).belegt());
    E().Farben[1].PlatzVon = 2;
    E().Farben[1].PlatzBis = 3;
    E().Farben[1].Farbe.set(0x0000FF);  // Windows red
    E().MinEinzel = 4;
    E().MinDoppelRueck = 2;
    E().MinManuell = 0;
    E().HTMLLinkAktiv = 1;
    const std::string langerText(70, 'x');  // longer than the field allows to type
    E().HTMLLinkText.set(langerText);

    StatistikOptionForm f(u.a());
    // "-" and one number per team.
    EXPECT_EQ(f.Farben[1].Von.Items, (std::vector<std::string>{"-", "1", "2", "3"}));
    // Index 0 holds "-", so an index equals the place: PlatzVon 2 gives index 2.
    EXPECT_EQ(f.Farben[1].Von.ItemIndex, 2);
    EXPECT_EQ(f.Farben[1].Bis.ItemIndex, 3);
    EXPECT_FALSE(f.Farben[0].MitBis);
    // The form shows colours with the byte order reversed against the stored value: stored
    // 0x0000FF appears as 0xFF0000.
    EXPECT_EQ(f.Farben[1].Wert, Farbe{0xFF0000});
    // Thirteen entries cover 0 to 12 games, each at the index equal to its count and with the
    // singular for one; the doubles box ends at 8.
    EXPECT_EQ(f.MinEinzel.Items.size(), 13u);
    EXPECT_EQ(f.MinEinzel.Items[4], "4 Spiele");
    EXPECT_EQ(f.MinDoppel.Items.back(), "8 Spiele");
    EXPECT_EQ(f.MinDoppel.Items[1], "1 Spiel");
    // MinManuell 0 selects automatic minimums, which keeps the manual boxes disabled until
    // MinManuellClick.
    EXPECT_TRUE(f.MinAutomatisch.Checked);
    EXPECT_FALSE(f.MinDoppelRueck.Enabled) << "the halves follow the season";
    EXPECT_TRUE(f.HTMLLinkCheck);

    f.Farben[4].Von.waehlen(1);
    f.Farben[4].Bis.waehlen(3);
    // The colour is reversed again on saving: 0x00FF80 becomes 0x80FF00.
    f.FarbeGewaehlt(4, Farbe{0x00FF80});
    f.MinManuellClick();
    EXPECT_TRUE(f.MinDoppelRueck.Enabled);
    f.MinDoppelRueck.waehlen(7);
    f.HTMLLinkCheckClick(false);
    f.HTMLinkLinkEdit.setzen("www.example.org/kreisliga");
    // Nothing reaches the settings before FormClose, so every check below reads the settings after
    // it.
    f.FormClose();
    EXPECT_TRUE(f.Geschlossen);

    EXPECT_EQ(E().Farben[4].PlatzVon, 1);
    EXPECT_EQ(E().Farben[4].PlatzBis, 3);
    EXPECT_EQ(E().Farben[4].Farbe.get(), 0x80FF00);  // blue in the high byte
    // The untouched row keeps its stored colour, so the two reversals cancel out.
    EXPECT_EQ(E().Farben[1].Farbe.get(), 0x0000FF);
    EXPECT_EQ(E().MinManuell, 1);
    EXPECT_EQ(E().MinDoppelRueck, 7);
    EXPECT_EQ(E().MinEinzel, 4);
    EXPECT_EQ(E().HTMLLinkAktiv, 0);
    EXPECT_EQ(E().HTMLLinkAdresse.get(), "www.example.org/kreisliga");
    EXPECT_EQ(E().HTMLLinkText.get(), langerText) << "a stored text is kept whole";
}

TEST_F(StatistikOptionFormTest, DasSnippetKommtAusSeinerDateiUndGehtDorthinZurueck) {
    // CRLF line ends in the file become LF in the memo and the final line break is dropped;
    // characters outside ASCII have a different byte form in the file than in the memo.
    DateiSchreiben(Snippet(),
                   "<meta name=\"x\">\r\n<!-- Gr\xFC\xDF"
                   "e -->\r\n");
    StatistikOptionForm f(u.a());
    EXPECT_EQ(f.HTMLScriptMemo, "<meta name=\"x\">\n<!-- Grüße -->");

    f.HTMLScriptCheckClick(true);
    f.HTMLScriptMemo = "<script src=\"a.js\"></script>\n<!-- Straße -->";
    f.FormClose();
    EXPECT_EQ(E().HTMLScriptAktiv, 1);
    // Writing reverses it: LF becomes CRLF and a closing CRLF is added.
    EXPECT_EQ(DateiInhalt(Snippet()),
              "<script src=\"a.js\"></script>\r\n<!-- Stra\xDF"
              "e -->\r\n");

    // An emptied field removes the file.
    StatistikOptionForm leer(u.a());
    // An empty memo deletes the snippet instead of writing an empty file, and logs nothing.
    leer.HTMLScriptMemo.clear();
    leer.FormClose();
    EXPECT_FALSE(fs::exists(Snippet()));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(StatistikOptionFormTest, EinNichtSchreibbaresSnippetWirdGemeldetUndDasAlteBleibt) {
    // A folder in the place of the file: the new text cannot be renamed over it.
    fs::create_directories(Snippet() / "inhalt");
    StatistikOptionForm f(u.a());
    f.HTMLScriptMemo = "<b>neu</b>";
    f.FormClose();
    // The failed write yields exactly one error message, which names the snippet file, and the
    // folder in its way is left as it was.
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_NE(u.benutzer.letzterText().find("Kreis.inc"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(Snippet() / "inhalt"));
}

}  // namespace
}  // namespace zemo
