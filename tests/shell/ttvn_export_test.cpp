/*
 * Checks the export dialog, which lists the league files of the files folder, reads the chosen one
 * to show its league name, and writes it as XML once a league ID is given. Liga builds each file
 * from a copy of the open league, so the open league itself stays untouched. FormShow runs before
 * any choice or export.
 */
#include "shell/ttvn_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TtvnExportTest : public ::testing::Test {
protected:
    TtvnExportTest() { u.liga().Einstellungen.Saison.set(2025); }

    // A league file in the files folder with this league name and one match.
    void Liga(const std::string& datei, const std::string& name) {
        // A copy of the open league, so the environment's league and its saved state stay as they
        // were.
        auto liga = std::make_unique<LigaDaten>(u.liga());
        liga->Einstellungen.Liga.set(name);
        liga->team(1).Name.set("A");
        liga->team(2).Name.set("B");
        liga->spiel(1, 1).HeimTeam = 1;
        liga->spiel(1, 1).GastTeam = 2;
        liga->spiel(1, 1).Datum.set("01.10.2025");
        DateiSchreiben(u.a().pfade.Pfad_Files / datei, LigaBytes(*liga));
    }

    Umgebung u;
};

TEST_F(TtvnExportTest, ListetDieLigaDateienUndWaehltDieErste) {
    // Both spellings of the extension are listed, while the text file and the folder named like a
    // league file are not.
    Liga("Kreisliga.Lga", "Kreisliga Nord");
    Liga("Bezirk.lga", "Bezirksliga");
    DateiSchreiben(u.a().pfade.Pfad_Files / "Notiz.txt", "x");
    fs::create_directories(u.a().pfade.Pfad_Files / "Ordner.Lga");
    // Unsaved changes of the open league are no reason to ask: the export leaves it alone.
    u.a().Gespeichert = false;

    TtvnExport t(u.a());
    t.FormShow();
    EXPECT_FALSE(t.Geschlossen);
    // Names appear without extension and sorted, so Bezirk comes first although it was written
    // second.
    EXPECT_THAT(t.DateiBox.Items, ElementsAre("Bezirk", "Kreisliga"));
    EXPECT_EQ(t.DateiBox.ItemIndex, 0);
    EXPECT_EQ(t.Datensatz, "Bezirk");
    EXPECT_EQ(t.Ligabezeichnung, "Bezirksliga");
    // Changing the choice rereads that file for its league name.
    t.DateiBoxChange(1);
    EXPECT_EQ(t.Datensatz, "Kreisliga");
    EXPECT_EQ(t.Ligabezeichnung, "Kreisliga Nord");
    EXPECT_THAT(u.benutzer.protokoll, IsEmpty());
    // The export neither saves nor reloads the open league.
    EXPECT_FALSE(u.a().Gespeichert);
}

TEST_F(TtvnExportTest, OhneLigaDateiSchliesstDerDialog) {
    TtvnExport t(u.a());
    t.FormShow();
    EXPECT_TRUE(t.Geschlossen);
    // With no league file, the dialog closes at once after one message.
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{TtvnExport::kKeineDatei});
}

TEST_F(TtvnExportTest, UnlesbareDateiWirdGemeldet) {
    // Seven bytes are too few for a league file; the name is still taken from the file, but the
    // league name stays empty.
    DateiSchreiben(u.a().pfade.Pfad_Files / "Kaputt.Lga", "zu kurz");
    TtvnExport t(u.a());
    t.FormShow();
    EXPECT_EQ(t.Datensatz, "Kaputt");
    EXPECT_EQ(t.Ligabezeichnung, "");
    ASSERT_EQ(u.benutzer.texte().size(), 1u);
    EXPECT_TRUE(u.benutzer.letzterText().starts_with("!! FEHLER BEIM LADEN DER DATEI Kaputt !!"));
}

TEST_F(TtvnExportTest, OhneLigaIdBekommtDasFeldDenFokus) {
    Liga("Kreisliga.Lga", "Kreisliga Nord");
    TtvnExport t(u.a());
    t.FormShow();
    // Without an ID nothing is written, as the empty list shows, and the focus goes to the edit.
    EXPECT_THAT(t.ExportFileErstellenClick(), IsEmpty());
    EXPECT_EQ(t.Fokus, "LigaIdEdit");
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Bitte geben Sie die Liga-ID an !"});
}

TEST_F(TtvnExportTest, ExportFragtObDieDateiAngezeigtWird) {
    Liga("Kreisliga.Lga", "Kreisliga Nord");
    for (const Antwort antwort : {Antwort::Ja, Antwort::Nein}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        // Messages and opened files are cleared each round, and one answer is queued for the
        // display question.
        u.benutzer.protokoll.clear();
        u.benutzer.geoeffnet.clear();
        u.benutzer.antworten.push_back(antwort);
        TtvnExport t(u.a());
        t.FormShow();
        t.LigaIdEdit.setzen("12345678901234");  // the edit takes ten characters
        const auto geschrieben = t.ExportFileErstellenClick();
        // The XML goes to the XML folder of the program path, named after the chosen file.
        const fs::path datei = u.a().pfade.ProgrammPfad / "XML" / "Kreisliga.xml";
        ASSERT_THAT(geschrieben, ElementsAre(datei));
        EXPECT_NE(DateiInhalt(datei).find(" <spielplan id='1234567890' name='Kreisliga Nord'>"),
                  std::string::npos);
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{TtvnExport::kAnzeigen});
        if (antwort == Antwort::Ja)
            EXPECT_THAT(u.benutzer.geoeffnet, ElementsAre(datei.string()));
        else
            EXPECT_THAT(u.benutzer.geoeffnet, IsEmpty());
        // The dialog stays open after an export, whatever the answer.
        EXPECT_FALSE(t.Geschlossen);
    }
}

}  // namespace
}  // namespace zemo
