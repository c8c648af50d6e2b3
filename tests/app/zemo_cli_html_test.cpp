// The statistics site from the command line: zemo-cli html on a copy of the sample league.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// Each test works on its own copy of the sample league. `site` is the folder that the league named
// Test is expected to get inside the target.
class ZemoCliHtml : public ::testing::Test {
protected:
    ZemoCliHtml() { fs::copy_file(fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga", datei); }

    Lauf Html(std::vector<std::string> optionen) {
        optionen.insert(optionen.begin(),
                        {"--programm", u.ordner.pfad().string(), "html", datei.string()});
        return Starten(optionen);
    }
    // Fixes --heute so the date on the stamp line is known. The test's own options follow.
    Lauf HtmlNach(const fs::path& ziel, std::vector<std::string> optionen = {}) {
        optionen.insert(optionen.begin(), {"--ziel", ziel.string(), "--heute", "15.03.2026"});
        return Html(optionen);
    }

    Umgebung u;
    fs::path datei = u.ordner / "Files/Test.Lga";
    fs::path ziel = u.ordner / "Netz";
    fs::path site = ziel / "Test";
};

TEST_F(ZemoCliHtml, FullGenerationWritesTheSiteAndNamesItsStartPage) {
    const Lauf l = HtmlNach(ziel);
    ASSERT_EQ(l.code, 0) << l.fehler;
    // A full run names only the start page of the site, followed by a newline.
    EXPECT_EQ(l.aus, (site / "index.htm").string() + "\n");
    for (const char* seite : {"index.htm", "Navi.htm", "Top.htm", "Start.htm", "Tabelle.htm",
                              "Spielplan.htm", "Style.css"})
        EXPECT_TRUE(fs::exists(site / seite)) << seite;
    // The frame set replaced the template's copy, and --heute reached the stamp line.
    EXPECT_NE(DateiInhalt(site / "index.htm").find("src=\"Navi.htm\""), std::string::npos);
    // The stamp line carries the date given with --heute.
    EXPECT_NE(DateiInhalt(site / "Tabelle.htm").find("Stand vom 15.03.2026 ("), std::string::npos);
    // Without --ziel the site goes to the program's HTML folder.
    const Lauf ohneZiel = Html({});
    ASSERT_EQ(ohneZiel.code, 0) << ohneZiel.fehler;
    // The default target is the HTML folder of the program folder.
    EXPECT_EQ(ohneZiel.aus, (u.ordner / "HTML/Test/index.htm").string() + "\n");
    EXPECT_TRUE(fs::exists(u.ordner / "HTML/Test/Tabelle.htm"));
}

TEST_F(ZemoCliHtml, EachCategoryWritesItsPagesAndNamesItsMainPage) {
    struct Fall {
        const char* kategorie;
        const char* seite;
        bool navi;
    };
    // Only the "frame" category is expected to write Navi.htm, and it names index.htm as its main
    // page. Every other category names its own page.
    const Fall faelle[] = {
        {"tabelle", "Tabelle.htm", false}, {"spielplan", "Spielplan.htm", false},
        {"einzel", "Einzel.htm", false},   {"doppel", "Doppel.htm", false},
        {"teams", "Vereine.htm", false},   {"kreuz", "Kreuz.htm", false},
        {"sonstiges", "Sonst.htm", false}, {"frame", "index.htm", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kategorie);
        // Each category writes to its own target, so one category's pages cannot show up in
        // another's check.
        const fs::path eigenesZiel = u.ordner / f.kategorie;
        const Lauf l = HtmlNach(eigenesZiel, {"--kategorie", f.kategorie, "--alle-optionen"});
        ASSERT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.aus, (eigenesZiel / "Test" / f.seite).string() + "\n");
        EXPECT_TRUE(fs::exists(eigenesZiel / "Test" / f.seite));
        EXPECT_EQ(fs::exists(eigenesZiel / "Test/Navi.htm"), f.navi);
    }
}

TEST_F(ZemoCliHtml, AllOptionsWriteMorePagesAndLeaveTheFileAsItWas) {
    const std::string vorher = DateiInhalt(datei);
    const Lauf l = HtmlNach(ziel, {"--alle-optionen"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // Ticking every option for the run must not change the league file.
    EXPECT_EQ(DateiInhalt(datei), vorher);
    // The sample league asks for neither; the run ticked them.
    EXPECT_TRUE(fs::exists(site / "Besten4.htm"));
    EXPECT_TRUE(fs::exists(site / "Paarung/1_001.htm"));
    // The count question was answered OK and shown.
    EXPECT_NE(l.fehler.find("Es werden jetzt "), std::string::npos) << l.fehler;
    // Asked how many match reports to generate, the command answers OK and shows both the question
    // and the answer on standard error.
    EXPECT_NE(l.fehler.find("Spielberichte generiert !\n-> OK"), std::string::npos) << l.fehler;

    // The same run without --alle-optionen writes neither the best-of page nor the report folder.
    const Lauf ohne = HtmlNach(u.ordner / "Ohne");
    ASSERT_EQ(ohne.code, 0) << ohne.fehler;
    EXPECT_FALSE(fs::exists(u.ordner / "Ohne/Test/Besten4.htm"));
    EXPECT_FALSE(fs::exists(u.ordner / "Ohne/Test/Paarung"));
}

TEST_F(ZemoCliHtml, EveryRelativeLinkOfTheSiteLeadsToAFile) {
    const Lauf l = HtmlNach(ziel, {"--alle-optionen"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    // Captures the double-quoted value of every href, src and option value, matching
    // case-insensitively.
    const std::regex verweis(R"re((?:href|src|option value)\s*=\s*"([^"]*)")re", std::regex::icase);
    // Skips links that start with a scheme such as http: or mailto:, and links that are only a
    // fragment.
    const std::regex fremd(R"(^(?:[a-z]+:|#))", std::regex::icase);
    const fs::path wurzel = fs::weakly_canonical(site);
    int geprueft = 0;
    std::vector<std::string> offen;
    for (const auto& eintrag : fs::recursive_directory_iterator(site)) {
        if (eintrag.path().extension() != ".htm") continue;
        const std::string seite = DateiInhalt(eintrag.path());
        for (std::sregex_iterator it(seite.begin(), seite.end(), verweis), ende; it != ende; ++it) {
            const std::string ziel = (*it)[1];
            if (std::regex_search(ziel, fremd)) continue;
            ++geprueft;
            // weakly_canonical resolves "..": "../Tabelle.htm" on a page in Paarung ends at
            // site/Tabelle.htm. A path relative to the site that starts with ".." leaves the site,
            // and it counts as broken even if the file exists.
            const fs::path datei = fs::weakly_canonical(eintrag.path().parent_path() / ziel);
            const std::string rel = fs::relative(datei, wurzel).generic_string();
            if (!fs::is_regular_file(datei) || rel.rfind("..", 0) == 0)
                offen.push_back(fs::relative(eintrag.path(), site).generic_string() + " -> " +
                                ziel);
        }
    }
    // A link repeated on many pages is reported once.
    std::sort(offen.begin(), offen.end());
    offen.erase(std::unique(offen.begin(), offen.end()), offen.end());
    EXPECT_EQ(offen, std::vector<std::string>{});
    // The walk saw the frame set, the navigation, the selection boxes and the report pages.
    EXPECT_GT(geprueft, 200);
}

TEST_F(ZemoCliHtml, AnUnsafeLeagueNameWritesNothing) {
    // The league's name is its file name without the extension. The sample league under
    // names that could lead out of the target, asking for the old site to be deleted first:
    // for ".." the site folder would be the parent of the target.
    u.a().LigaDatei = datei;
    // Loads the sample league and asks for the old site to be deleted before writing. It is then
    // saved again under each unsafe name.
    ASSERT_NE(LigaLaden(u.a(), false), LadeErgebnis::Fehlgeschlagen);
    u.liga().Einstellungen.HTMLLoeschen = 1;
    fs::create_directories(ziel);
    // Alt.htm lies in the parent of the target. Deleting a site folder named ".." would reach it.
    DateiSchreiben(u.ordner / "Alt.htm", "bleibt");
    for (const char* name : {"...Lga", ".Lga", "..\\Netz.Lga"}) {
        SCOPED_TRACE(name);
        const fs::path unsicher = u.ordner / "Files" / name;
        DateiSchreiben(unsicher, LigaBytes(u.liga()));
        for (const char* kategorie : {"", "frame"}) {
            std::vector<std::string> aufruf = {"--programm", u.ordner.pfad().string(),
                                               "html",       unsicher.string(),
                                               "--ziel",     ziel.string()};
            // An empty category means a full run without --kategorie.
            if (*kategorie) aufruf.insert(aufruf.end(), {"--kategorie", kategorie});
            const Lauf l = Starten(aufruf);
            EXPECT_EQ(l.code, 1);
            EXPECT_EQ(l.aus, "");
            EXPECT_NE(l.fehler.find("Es wurden keine Seiten erstellt !"), std::string::npos)
                << l.fehler;
        }
    }
    // Neither the file beside the target nor the target itself may be touched by any of the six
    // refused runs.
    EXPECT_EQ(DateiInhalt(u.ordner / "Alt.htm"), "bleibt");
    EXPECT_TRUE(fs::is_empty(ziel));
}

// Each bad value is refused with code 2 and a message "<option> erwartet". Afterwards no site
// folder may exist in the default target.
TEST_F(ZemoCliHtml, BadOptionsAreRefusedBeforeAnythingIsWritten) {
    for (const auto& optionen : std::vector<std::vector<std::string>>{
             {"--kategorie", "rangliste"}, {"--heute", "morgen"}, {"--ziel", ""}}) {
        SCOPED_TRACE(optionen[0]);
        const Lauf l = Html(optionen);
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.fehler.find(optionen[0] + " erwartet"), std::string::npos) << l.fehler;
    }
    EXPECT_FALSE(fs::exists(u.ordner / "HTML/Test"));
    // A league file that is missing is a failed run (code 1), not a call error.
    const Lauf fehlt = Starten(
        {"--programm", u.ordner.pfad().string(), "html", (u.ordner / "Fehlt.Lga").string()});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_NE(fehlt.fehler.find("wurde nicht gefunden"), std::string::npos) << fehlt.fehler;
}

}  // namespace
}  // namespace zemo
