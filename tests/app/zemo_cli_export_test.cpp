// The data exports from the command line: zemo-cli export on a copy of the sample league.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_lauf.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// Splits the output at newlines with getline, so a final newline adds no empty entry: "a\nb\n"
// gives two lines, and empty output gives none.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string z; std::getline(ein, z);) zeilen.push_back(z);
    return zeilen;
}

// Each test gets a fresh environment holding a copy of the sample league. The target folder `ziel`
// is never created here, so a test can tell from its mere existence whether a run wrote anything.
class ZemoCliExport : public ::testing::Test {
protected:
    ZemoCliExport() { fs::copy_file(fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga", datei); }

    // Puts the program folder and the subcommand in front. The caller supplies the export kind,
    // the league and that kind's options.
    Lauf Export(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"--programm", u.ordner.pfad().string(), "export"});
        return Starten(argumente);
    }

    Umgebung u;
    fs::path datei = u.ordner / "Files/Test.Lga";
    fs::path ziel = u.ordner / "Aus";
};

TEST_F(ZemoCliExport, JedeArtNenntDieGeschriebenenDateien) {
    struct Fall {
        std::vector<std::string> aufruf;
        std::size_t anzahl;
        const char* endung;
        fs::path ordner;
    };
    const std::string original = DateiInhalt(datei);
    for (const Fall& f : {
             // The MySQL export is expected to write four .sql files into the MySQL_Test subfolder
             // of the target. The other kinds write one file straight into the target.
             Fall{{"datenbank", datei.string()}, 1, ".sqlite", ziel},
             Fall{{"tabellenkalkulation", datei.string()}, 1, ".xlsx", ziel},
             Fall{{"mysql", datei.string(), "--staffel-id", "12"}, 4, ".sql", ziel / "MySQL_Test"},
             Fall{{"xml", datei.string(), "--liga-id", "4711"}, 1, ".xml", ziel},
         }) {
        SCOPED_TRACE(f.aufruf[0]);
        std::vector<std::string> aufruf = f.aufruf;
        // --ziel goes after the kind's own options, so every case writes below `ziel`.
        aufruf.insert(aufruf.end(), {"--ziel", ziel.string()});
        const Lauf l = Export(aufruf);
        ASSERT_EQ(l.code, 0) << l.fehler;
        // Each line on standard output names one file that was written.
        const std::vector<std::string> dateien = Zeilen(l.aus);
        EXPECT_EQ(dateien.size(), f.anzahl) << l.aus;
        for (const std::string& d : dateien) {
            EXPECT_EQ(fs::path(d).parent_path(), f.ordner) << d;
            EXPECT_TRUE(d.ends_with(f.endung)) << d;
            // file_size throws for a path that does not exist, so a named but unwritten file also
            // fails the test here.
            EXPECT_GT(fs::file_size(d), 0u) << d;
        }
    }
    // No export touches the league file.
    EXPECT_EQ(DateiInhalt(datei), original);
}

TEST_F(ZemoCliExport, DieRundeUndDerExportOrdner) {
    // Without --ziel the file goes to the program's export folder.
    const Lauf l = Export({"datenbank", datei.string(), "--runde", "2"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // at(0) throws if the run printed no line, which also fails the test.
    const fs::path geschrieben = Zeilen(l.aus).at(0);
    EXPECT_EQ(geschrieben.parent_path(), u.a().pfade.Pfad_Export);
    EXPECT_TRUE(geschrieben.filename().string().starts_with("Test_Rückrunde_"))
        << geschrieben.filename();
    EXPECT_TRUE(fs::is_regular_file(geschrieben));
}

// Exit code 2 marks a call error (an unknown kind, or a round outside 0..2). Code 1 marks a failed
// run (no or a non-numeric Staffel-ID, a missing league).
TEST_F(ZemoCliExport, FalscheAufrufeSchreibenNichts) {
    struct Fall {
        std::vector<std::string> aufruf;
        int code;
        const char* meldung;
    };
    for (const Fall& f : {
             Fall{{"access", datei.string()},
                  2,
                  "export erwartet mysql, xml, datenbank oder tabellenkalkulation."},
             Fall{{"datenbank", datei.string(), "--runde", "3"},
                  2,
                  "--runde erwartet eine Zahl von 0 bis 2."},
             Fall{{"mysql", datei.string()}, 1, "Bitte tragen sie zuvor die Staffel-ID ein !"},
             Fall{{"mysql", datei.string(), "--staffel-id", "12; DROP"},
                  1,
                  "Bitte tragen sie zuvor die Staffel-ID ein !"},
             Fall{{"datenbank", (u.ordner / "fehlt.Lga").string()}, 1, ""},
         }) {
        SCOPED_TRACE(f.aufruf[0]);
        std::vector<std::string> aufruf = f.aufruf;
        aufruf.insert(aufruf.end(), {"--ziel", ziel.string()});
        const Lauf l = Export(aufruf);
        EXPECT_EQ(l.code, f.code);
        // For the missing league the expected message is empty, and find("") always matches, so
        // only the check below that standard error is not empty applies to it.
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_FALSE(l.fehler.empty());
        EXPECT_EQ(l.aus, "");
        // The target folder must not even be created, which proves nothing was written for any
        // refused call.
        EXPECT_FALSE(fs::exists(ziel));
    }
}

}  // namespace
}  // namespace zemo
