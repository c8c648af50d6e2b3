// The framework from the command line: zemo-cli framework over copies of the sample league.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_lauf.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// Two copies of the sample league under Ligen, named Nord and Sued, so the framework sees two
// divisions. The target folder Netz is left for the run to create.
class ZemoCliFramework : public ::testing::Test {
protected:
    ZemoCliFramework() {
        fs::create_directories(ligen);
        for (const char* name : {"Nord.Lga", "Sued.Lga"})
            fs::copy_file(fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga", ligen / name);
    }

    // --files and --ziel come first and the test's options follow, so a case can pass --files
    // again.
    Lauf Framework(std::vector<std::string> optionen) {
        optionen.insert(optionen.begin(), {"--programm", u.ordner.pfad().string(), "framework",
                                           "--files", ligen.string(), "--ziel", ziel.string()});
        return Starten(optionen);
    }

    Umgebung u;
    fs::path ligen = u.ordner / "Ligen";
    fs::path ziel = u.ordner / "Netz";
};

TEST_F(ZemoCliFramework, NenntJedeGeschriebeneDatei) {
    // A range of two weeks, which the expected output turns into Week1.htm and Week2.htm beside
    // the shared pages.
    const Lauf l = Framework({"--von", "01.09.2025", "--bis", "14.09.2025"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    std::string erwartet;
    for (const char* seite :
         {"Week1.htm", "Week2.htm", "Tabellen.htm", "index.htm", "Startseite.htm", "Navi.htm"})
        erwartet += (ziel / seite).string() + "\n";
    // The whole output is compared, so the order in which the pages are named is fixed too.
    EXPECT_EQ(l.aus, erwartet);
    // Without a framework file every division is taken.
    const std::string navi = DateiInhalt(ziel / "Navi.htm");
    EXPECT_NE(navi.find("href=\"Nord/index.htm\""), std::string::npos);
    EXPECT_NE(navi.find("href=\"Sued/index.htm\""), std::string::npos);
}

TEST_F(ZemoCliFramework, AlleStatistikenSchreibtJedeLigaUndUeberspringtKaputte) {
    // A file with the league extension but no league in it: the run must report it on standard
    // error and still succeed for the others.
    DateiSchreiben(ligen / "Kaputt.Lga", "kein Liga");
    const Lauf l = Framework({"--alle-statistiken", "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("!! FEHLER BEIM LADEN DER DATEI " + (ligen / "Kaputt.Lga").string()),
              std::string::npos);
    // With --alle-statistiken each league gets its own subfolder with its own index page.
    EXPECT_NE(l.aus.find((ziel / "Nord" / "index.htm").string() + "\n"), std::string::npos);
    EXPECT_NE(l.aus.find((ziel / "Sued" / "index.htm").string() + "\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(ziel / "Sued" / "Tabelle.htm"));
    // The week pages of the top level are not written in this mode.
    EXPECT_FALSE(fs::exists(ziel / "Week1.htm"));
}

// Each case is a call error with code 2: --von without --bis, a date that cannot be read, and an
// empty --files folder. None of them may leave a start page in the target.
TEST_F(ZemoCliFramework, FalscheAufrufe) {
    const std::vector<std::vector<std::string>> faelle = {
        {"--von", "01.09.2025"},
        {"--von", "gestern", "--bis", "01.09.2025"},
        {"--files", ""},
    };
    for (const auto& optionen : faelle) {
        const Lauf l = Framework(optionen);
        EXPECT_EQ(l.code, 2) << optionen[0];
        EXPECT_FALSE(l.fehler.empty());
        EXPECT_FALSE(fs::exists(ziel / "index.htm"));
    }
}

}  // namespace
}  // namespace zemo
