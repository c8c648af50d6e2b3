// The site folder: where it lies, what the deletion step removes and what it never touches,
// and the template copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "html/ordner.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh fixture; the file name is set first because SeitenOrdner derives the
// folder from it, and the optional is dereferenced on the assumption that this plain name yields a
// path.
class OrdnerTest : public ::testing::Test {
protected:
    Umgebung u;
    fs::path site;

    void SetUp() override {
        u.liga().Einstellungen.DateiName.set("Kreisliga");
        site = *SeitenOrdner(u.a().pfade, u.liga());
    }
};

TEST_F(OrdnerTest, SiteFolderIsTheLeagueNameUnderTheHtmlFolder) {
    EXPECT_EQ(site, u.a().pfade.Pfad_HTML / "Kreisliga");
    // Each of these names must yield no folder at all: the empty name, the dot segments, names
    // holding either path separator, and one ending in a newline; streaming the name labels the
    // failing case.
    for (const char* name : {"", "..", ".", "../Kreisliga", "a/b", "a\\b", "Liga\n"}) {
        u.liga().Einstellungen.DateiName.set(name);
        EXPECT_FALSE(SeitenOrdner(u.a().pfade, u.liga()).has_value()) << name;
    }
}

// Twelve entries are laid out, then only Team, Paarung, Spieler and the three top-level .htm pages
// may vanish. Doppel, other file types, a .html page and a .htm page inside another subfolder
// stay, and Navi.HTM shows that the extension matches regardless of case.
TEST_F(OrdnerTest, DeletionRemovesTheThreeSubFoldersAndTheTopPagesOnly) {
    for (const char* datei :
         {"Team/01.htm", "Team/Ubersicht.htm", "Paarung/1_001.htm", "Spieler/001.htm",
          "Doppel/001.htm", "Tabelle.htm", "Navi.HTM", "index.htm", "Style.css", "logo.gif",
          "alt.html", "Unterlagen/Plan.htm"}) {
        fs::create_directories((site / datei).parent_path());
        DateiSchreiben(site / datei, "x");
    }
    AlteSeiteLoeschen(site);

    for (const char* weg : {"Team", "Paarung", "Spieler", "Tabelle.htm", "Navi.HTM", "index.htm"})
        EXPECT_FALSE(fs::exists(site / weg)) << weg;
    for (const char* bleibt :
         {"Doppel/001.htm", "Style.css", "logo.gif", "alt.html", "Unterlagen/Plan.htm"})
        EXPECT_TRUE(fs::exists(site / bleibt)) << bleibt;
}

// Links named like removable entries point outside the site; deletion may remove only the links.
TEST_F(OrdnerTest, DeletionNeverFollowsASymbolicLink) {
    // Files outside the site, reached from inside through links.
    const fs::path draussen = u.ordner / "draussen";
    fs::create_directories(draussen / "Team");
    DateiSchreiben(draussen / "Team" / "01.htm", "fremd");
    DateiSchreiben(draussen / "Wichtig.htm", "fremd");
    DateiSchreiben(draussen / "Brief.txt", "fremd");

    fs::create_directories(site / "Paarung");
    fs::create_directory_symlink(draussen / "Team", site / "Team");
    fs::create_directory_symlink(draussen, site / "Paarung" / "verweis");
    fs::create_directory_symlink(draussen, site / "Spieler");
    fs::create_symlink(draussen / "Wichtig.htm", site / "Start.htm");
    fs::create_symlink(draussen / "Brief.txt", site / "Brief.htm");
    AlteSeiteLoeschen(site);

    for (const char* link : {"Team", "Paarung", "Spieler", "Start.htm", "Brief.htm"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(site / link))) << link;
    EXPECT_EQ(DateiInhalt(draussen / "Team" / "01.htm"), "fremd");
    EXPECT_EQ(DateiInhalt(draussen / "Wichtig.htm"), "fremd");
    EXPECT_EQ(DateiInhalt(draussen / "Brief.txt"), "fremd");
}

// When the site path itself is a link to an outside folder, deletion must leave the page and the
// folder behind it in place.
TEST_F(OrdnerTest, ASiteFolderThatIsALinkIsNotEmptied) {
    const fs::path draussen = u.ordner / "draussen";
    fs::create_directories(draussen / "Team");
    DateiSchreiben(draussen / "Index.htm", "fremd");
    fs::create_directories(site.parent_path());
    fs::create_directory_symlink(draussen, site);
    AlteSeiteLoeschen(site);
    EXPECT_TRUE(fs::exists(draussen / "Index.htm"));
    EXPECT_TRUE(fs::exists(draussen / "Team"));
}

// The first run copies both templates. The second runs over edited copies and must keep them, and
// neither run may report anything to the user.
TEST_F(OrdnerTest, PreparingCopiesMissingTemplatesAndKeepsExistingFiles) {
    const fs::path vorlage = u.a().pfade.ProgrammPfad / "HTML" / "Vorlage";
    SeitenOrdnerVorbereiten(site, u.a().pfade, u.benutzer);
    EXPECT_EQ(DateiInhalt(site / "index.htm"), DateiInhalt(vorlage / "index.htm"));
    EXPECT_EQ(DateiInhalt(site / "Style.css"), DateiInhalt(vorlage / "Style.css"));

    DateiSchreiben(site / "Style.css", "eigene Farben");
    DateiSchreiben(site / "index.htm", "<frameset>");
    SeitenOrdnerVorbereiten(site, u.a().pfade, u.benutzer);
    EXPECT_EQ(DateiInhalt(site / "Style.css"), "eigene Farben");
    EXPECT_EQ(DateiInhalt(site / "index.htm"), "<frameset>");
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(OrdnerTest, TheHtmlFoldersTemplateComesFirst) {
    const fs::path eigene = u.a().pfade.Pfad_HTML / "Vorlage";
    fs::create_directories(eigene);
    DateiSchreiben(eigene / "Style.css", "aus dem HTML-Ordner");
    SeitenOrdnerVorbereiten(site, u.a().pfade, u.benutzer);
    EXPECT_EQ(DateiInhalt(site / "Style.css"), "aus dem HTML-Ordner");
    EXPECT_EQ(DateiInhalt(site / "index.htm"),
              DateiInhalt(u.a().pfade.ProgrammPfad / "HTML" / "Vorlage" / "index.htm"));
}

TEST_F(OrdnerTest, AMissingTemplateIsToldAndTheOtherStillCopied) {
    fs::remove(u.a().pfade.ProgrammPfad / "HTML" / "Vorlage" / "Style.css");
    // The target lies two levels below a site folder that SetUp never creates, so the missing
    // folders are made. With one template gone, exactly one message names it and index.htm is
    // still copied.
    SeitenOrdnerVorbereiten(fs::path(site) / "tief" / "unten", u.a().pfade, u.benutzer);
    EXPECT_EQ(
        u.benutzer.texte(),
        std::vector<std::string>{
            "Die Datei Style.css konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"});
    EXPECT_TRUE(fs::exists(site / "tief" / "unten" / "index.htm"));
}

TEST_F(OrdnerTest, ATemplateIsNeverCopiedThroughALink) {
    const fs::path draussen = u.ordner / "draussen.css";
    fs::create_directories(site);
    // The link's target does not exist; writing the template through the link would create it
    // outside the site.
    fs::create_symlink(draussen, site / "Style.css");  // dangling
    SeitenOrdnerVorbereiten(site, u.a().pfade, u.benutzer);
    EXPECT_FALSE(fs::exists(draussen));
}

// The first call creates the subfolder, and a second call on the existing folder returns the same
// path.
TEST_F(OrdnerTest, SubFoldersAreMadeOnDemand) {
    const fs::path team = UnterOrdner(site, "Team");
    EXPECT_EQ(team, site / "Team");
    EXPECT_TRUE(fs::is_directory(team));
    EXPECT_EQ(UnterOrdner(site, "Team"), team);
}

}  // namespace
}  // namespace zemo::test
