// The committed data files are what their programs write now, the text files keep the format
// of the program's text files, and the build stages them into the program folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "tools/werkzeuge/paarungsmatrix.h"
#include "tools/werkzeuge/systemkatalog.h"
#include "tools/werkzeuge/testliga.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::Quelldatei;

TEST(Datendateien, GleichenDerAusgabeIhrerProgramme) {
    const double tag = *TextZuDatum(ZEMO_TESTLIGA_DATUM);
    const struct {
        const char* datei;
        std::size_t groesse;
        std::function<std::string()> erzeugen;
    } faelle[] = {
        {"Files/SplSystem.ssy", 1840, werkzeuge::SystemkatalogBytes},
        {"Files/Original.Par", 742, werkzeuge::PaarungsMatrixBytes},
        {"Files/Test.Lga", 218056, [tag] { return werkzeuge::TestligaBytes(tag); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string erzeugt = f.erzeugen();
        EXPECT_EQ(erzeugt.size(), f.groesse);
        // Byte for byte; on a difference run the target daten-neu and commit the result.
        EXPECT_TRUE(DateiInhalt(Quelldatei(f.datei)) == erzeugt);
        // Nothing in the output depends on the run.
        EXPECT_TRUE(f.erzeugen() == erzeugt);
    }
}

// Text files beside the program: single-byte text, every line ended by CR LF.
TEST(Datendateien, TextdateienMitCrLf) {
    for (const char* datei : {"HTML/Style.css", "HTML/Vorlage/Style.css", "HTML/Vorlage/index.htm",
                              "Templates/README.txt"}) {
        SCOPED_TRACE(datei);
        const std::string text = DateiInhalt(Quelldatei(datei));
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.ends_with("\r\n"));
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "Byte " << i;
            }
            if (text[i] == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "Byte " << i;
            }
            EXPECT_NE(text[i], '\0');
        }
    }
}

// The pages rely on these classes of the style sheet and on nothing else.
TEST(Datendateien, StylesheetDefiniertAlleKlassen) {
    const char* klassen[] = {"MainFrame",  "TopFrame",      "Uberschrift",    "Uberschrift2",
                             "TabelleTop", "TabelleFelder", "TabelleFelderC", "TabelleGros",
                             "NormalFett", "klein",         "kleinBold",      "normal",
                             "Titel"};
    for (const char* datei : {"HTML/Style.css", "HTML/Vorlage/Style.css"}) {
        SCOPED_TRACE(datei);
        const std::string css = DateiInhalt(Quelldatei(datei));
        for (const char* klasse : klassen) {
            // The class as a selector with a rule: ".Name" not followed by more of a name.
            const std::regex selektor("\\." + std::string(klasse) +
                                      "(?![A-Za-z0-9_-])[^{}]*\\{[^}]*:[^}]*\\}");
            EXPECT_TRUE(std::regex_search(css, selektor)) << klasse;
        }
        // Balanced rules.
        EXPECT_EQ(std::count(css.begin(), css.end(), '{'), std::count(css.begin(), css.end(), '}'));
    }
    const std::string index = DateiInhalt(Quelldatei("HTML/Vorlage/index.htm"));
    EXPECT_NE(index.find("href=\"Style.css\""), std::string::npos);
}

// The build's program folder: the data files as they are in data/, and the empty working
// folders.
TEST(Programmordner, HaeltDieDatenUndDieArbeitsordner) {
    const fs::path ordner = ZEMO_PROGRAMM_DIR;
    for (const char* datei : {"Files/SplSystem.ssy", "Files/Original.Par", "Files/Test.Lga",
                              "Files/Hersteller.ini", "HTML/Style.css", "HTML/Vorlage/Style.css",
                              "HTML/Vorlage/index.htm", "Templates/README.txt"}) {
        SCOPED_TRACE(datei);
        ASSERT_TRUE(fs::is_regular_file(ordner / datei));
        EXPECT_TRUE(DateiInhalt(ordner / datei) == DateiInhalt(Quelldatei(datei)));
    }
    for (const char* unter : {"Export", "Temp", "Bericht", "Templates", "HTML/Vorlage"})
        EXPECT_TRUE(fs::is_directory(ordner / unter)) << unter;
}

}  // namespace
}  // namespace zemo
