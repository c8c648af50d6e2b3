// The category export and the full generation: which page groups they write, the deletion of
// the old site, the page they hand back, and what an abort or an unsafe league name does.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "html/export.h"
#include "kleine_liga.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from a narrow setup. The first 12 entries of all five HTML option arrays are
// cleared, then only entry 0 of the table and schedule options is turned on, and deletion of the
// old site is off.
class ExportTest : public ::testing::Test {
protected:
    ExportTest() {
        LigaEinstellungen& e = k.u.liga().Einstellungen;
        for (u8* satz : {e.HTMLTabelle, e.HTMLSpielplan, e.HTMLTeam, e.HTMLKreuz, e.HTMLFrame})
            std::fill(satz, satz + 12, u8{0});
        e.HTMLTabelle[0] = 1;
        e.HTMLSpielplan[0] = 1;
        e.HTMLLoeschen = 0;
    }

    LigaEinstellungen& E() { return k.u.liga().Einstellungen; }
    // Site is the Kreisliga folder under the HTML path; every existence check below looks there.
    fs::path Site() { return k.u.a().pfade.Pfad_HTML / "Kreisliga"; }
    bool Da(const std::string& name) { return fs::exists(Site() / name); }

    // Both helpers return the path of the page handed back, or nullopt when the run stops. The
    // full run sets only zufall in its options.
    std::optional<fs::path> Kategorie(HtmlKategorie kategorie) {
        return HtmlKategorieExport(k.u.a(), {kategorie, k.zufall});
    }
    std::optional<fs::path> Alles() { return HtmlAllesErzeugen(k.u.a(), {.zufall = k.zufall}); }

    KleineLiga k;
};

TEST_F(ExportTest, EachCategoryWritesItsGroupOnlyAndNamesItsMainPage) {
    struct Fall {
        HtmlKategorie kategorie;
        const char* seite;
        const char* fremd;  // a page of another category that must not appear
    };
    for (const Fall& f : {Fall{HtmlKategorie::Tabelle, "Tabelle.htm", "Spielplan.htm"},
                          Fall{HtmlKategorie::Spielplan, "Spielplan.htm", "Tabelle.htm"},
                          Fall{HtmlKategorie::Frame, "index.htm", "Tabelle.htm"}}) {
        SCOPED_TRACE(f.seite);
        // Clearing the folder first means the checks see only what this run wrote.
        fs::remove_all(Site());
        EXPECT_EQ(Kategorie(f.kategorie), Site() / f.seite);
        EXPECT_TRUE(Da(f.seite));
        EXPECT_FALSE(Da(f.fremd));
        EXPECT_EQ(Da("Navi.htm"), f.kategorie == HtmlKategorie::Frame);
        // The folder is prepared for every category.
        EXPECT_TRUE(Da("Style.css"));
    }
}

// HTMLFrame entries 1, 6 and 7 each bring Tabelle.htm, and entry 2 brings Spielplan.htm. With no
// entries neither page appears, even though the fixture enabled HTMLTabelle[0] and
// HTMLSpielplan[0]; so the full run is driven by the frame entries.
TEST_F(ExportTest, FullGenerationFollowsTheNavigationEntries) {
    struct Fall {
        std::vector<int> eintraege;  // HTMLFrame
        bool tabelle;
        bool spielplan;
    };
    for (const Fall& f :
         {Fall{{}, false, false}, Fall{{1}, true, false}, Fall{{6}, true, false},
          Fall{{7}, true, false}, Fall{{2}, false, true}, Fall{{0, 1, 2}, true, true}}) {
        SCOPED_TRACE(::testing::PrintToString(f.eintraege));
        fs::remove_all(Site());
        // All frame entries are cleared so only this case's entries are set.
        std::fill(std::begin(E().HTMLFrame), std::end(E().HTMLFrame), u8{0});
        for (int e : f.eintraege) E().HTMLFrame[e] = 1;
        EXPECT_EQ(Alles(), Site() / "index.htm");
        EXPECT_EQ(Da("Tabelle.htm"), f.tabelle);
        EXPECT_EQ(Da("Spielplan.htm"), f.spielplan);
        // The frame pages come last and always: the template's index.htm is replaced.
        EXPECT_TRUE(Da("Navi.htm"));
        EXPECT_NE(DateiInhalt(Site() / "index.htm").find("Navi.htm"), std::string::npos);
    }
}

// Top-level pages and Paarung pages vanish only when HTMLLoeschen is set. Doppel pages and
// non-page files survive either way. The files are seeded once per setting, so the second run
// checks that the first run's deletion stays in effect.
TEST_F(ExportTest, TheOldSiteGoesOnlyWhenTheLeagueAsksForIt) {
    for (const bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen);
        fs::remove_all(Site());
        fs::create_directories(Site() / "Paarung");
        fs::create_directories(Site() / "Doppel");
        DateiSchreiben(Site() / "Paarung/1_099.htm", "alt");
        DateiSchreiben(Site() / "Alt.htm", "alt");
        DateiSchreiben(Site() / "Doppel/001.htm", "alt");
        DateiSchreiben(Site() / "Bild.gif", "alt");
        E().HTMLLoeschen = loeschen ? 1 : 0;
        for (const bool alles : {false, true}) {
            ASSERT_TRUE(alles ? Alles() : Kategorie(HtmlKategorie::Tabelle));
            EXPECT_EQ(Da("Alt.htm"), !loeschen);
            EXPECT_EQ(Da("Paarung/1_099.htm"), !loeschen);
            EXPECT_TRUE(Da("Doppel/001.htm"));
            EXPECT_TRUE(Da("Bild.gif"));
        }
    }
}

// HTMLSpielplan[3] enables report pages, which are preceded by a count question answered from the
// queue. Cancelling makes the category export return nullopt. In the full run it drops only the
// reports, and the other pages and the index are still written.
TEST_F(ExportTest, AnAbortedReportCountStopsTheCategoryButOnlyItsGroupInTheFullRun) {
    E().HTMLSpielplan[3] = 1;  // the report pages, announced by a count question
    E().HTMLFrame[1] = E().HTMLFrame[2] = 1;

    k.u.benutzer.antworten = {Antwort::Abbrechen};
    EXPECT_EQ(Kategorie(HtmlKategorie::Spielplan), std::nullopt);
    EXPECT_FALSE(Da("Paarung/1_001.htm"));

    fs::remove_all(Site());
    k.u.benutzer.antworten = {Antwort::Abbrechen};
    EXPECT_EQ(Alles(), Site() / "index.htm");
    EXPECT_TRUE(Da("Spielplan.htm"));
    EXPECT_FALSE(Da("Paarung/1_001.htm"));
    EXPECT_TRUE(Da("Tabelle.htm"));
    EXPECT_TRUE(Da("Navi.htm"));

    k.u.benutzer.antworten = {Antwort::Ok};
    EXPECT_EQ(Alles(), Site() / "index.htm");
    EXPECT_TRUE(Da("Paarung/1_001.htm"));
    // The single queued Ok is used up, so exactly one question was asked.
    EXPECT_TRUE(k.u.benutzer.antworten.empty());
}

TEST_F(ExportTest, AnUnsafeLeagueNameWritesAndDeletesNothing) {
    // Deletion is on here, so the foreign files surviving below shows that nothing was removed for
    // a rejected name.
    E().HTMLLoeschen = 1;
    E().HTMLFrame[1] = 1;
    const fs::path html = k.u.a().pfade.Pfad_HTML;
    DateiSchreiben(html / "Fremd.htm", "fremd");
    fs::create_directories(html / "Team");
    DateiSchreiben(html / "Team/01.htm", "fremd");
    for (const char* name : {"", ".", "..", "../x", "a/b"}) {
        SCOPED_TRACE(name);
        E().DateiName.set(name);
        // Clearing the log lets the size check count only the two calls of this case.
        k.u.benutzer.protokoll.clear();
        EXPECT_EQ(Alles(), std::nullopt);
        EXPECT_EQ(Kategorie(HtmlKategorie::Frame), std::nullopt);
        ASSERT_EQ(k.u.benutzer.protokoll.size(), 2u);
        EXPECT_EQ(k.u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
        EXPECT_NE(k.u.benutzer.protokoll[0].text.find("keine Seiten"), std::string::npos);
    }
    EXPECT_EQ(DateiInhalt(html / "Fremd.htm"), "fremd");
    EXPECT_EQ(DateiInhalt(html / "Team/01.htm"), "fremd");
    std::vector<std::string> inhalt;
    // The walk covers the whole test folder, so any page written anywhere would show up. Only the
    // two foreign files and the template's two files may remain.
    for (const auto& eintrag : fs::recursive_directory_iterator(k.u.ordner.pfad()))
        if (eintrag.path().extension() == ".htm" || eintrag.path().extension() == ".css")
            inhalt.push_back(fs::relative(eintrag.path(), html).generic_string());
    std::sort(inhalt.begin(), inhalt.end());
    EXPECT_EQ(inhalt, (std::vector<std::string>{"Fremd.htm", "Team/01.htm", "Vorlage/Style.css",
                                                "Vorlage/index.htm"}));
}

// A report page is linked only where it is written: not for the Rückrunde when its pages are
// not chosen, not for a match of a team that withdrew.
TEST_F(ExportTest, ReportLinksLeadOnlyToWrittenReports) {
    // Every option is on except schedule entry 1, and team k.ab has withdrawn. Eight Ok answers
    // cover any count questions.
    AlleHtmlOptionenSetzen(E());
    E().HTMLSpielplan[1] = 0;
    k.u.liga().team(k.ab).Zurueckgezogen = 1;
    k.u.benutzer.antworten.assign(8, Antwort::Ok);
    ASSERT_TRUE(Alles());
    // The pattern catches links into Paarung, with a ../ prefix when the link comes from a page in
    // a subfolder. Each target is resolved against the linking page's own folder.
    const std::regex bericht(R"re(href="((?:\.\./)?Paarung/[^"]+)")re");
    int links = 0;
    std::vector<std::string> offen;
    for (const auto& e : fs::recursive_directory_iterator(Site())) {
        if (e.path().extension() != ".htm") continue;
        const std::string text = DateiInhalt(e.path());
        for (auto m = std::sregex_iterator(text.begin(), text.end(), bericht);
             m != std::sregex_iterator(); ++m) {
            ++links;
            if (!fs::is_regular_file(e.path().parent_path() / (*m)[1].str()))
                offen.push_back(fs::relative(e.path(), Site()).string() + " -> " + (*m)[1].str());
        }
    }
    EXPECT_GT(links, 0);
    EXPECT_EQ(offen, std::vector<std::string>{});
    // No report whose name starts with 2_ is written under these options.
    EXPECT_FALSE(fs::exists(Site() / "Paarung" / "2_001.htm"));
}

}  // namespace
}  // namespace zemo::test
