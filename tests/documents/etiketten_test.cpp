// The address labels: two labels of one address side by side, N/2 tables per address, team by
// team and address type by address type; the dialog's choices; and the labels as LibreOffice
// lays them out.

#include "documents/etiketten.h"

#include <gtest/gtest.h>

#include "documents/etikett_druck_form.h"
#include "docx_lesen.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

std::string Nr(int t) { return std::to_string(t); }

// Eight clubs; every team has a captain (type 1) and a hall (type 2) of its own.
class EtikettenTest : public ::testing::Test {
protected:
    // Anschriften[0] is the captain (type 1) and [1] the hall (type 2). Street and place carry
    // team and type, so every label text is unique.
    void SetUp() override {
        LigaDaten& l = u.liga();
        l.Einstellungen.DateiName.set("Kreisliga");
        for (int t = 1; t <= 8; ++t) {
            TeamDaten& team = l.team(t);
            team.Name.set("Verein" + Nr(t));
            team.Vereinsname.set("Sportverein " + Nr(t) + " Ölbach");
            team.TeamNr = 1;
            for (int k = 1; k <= 2; ++k) {
                AnschriftDaten& a = team.Anschriften[k - 1];
                a.Name.set(k == 1 ? "Kapitän " + Nr(t) : "Halle " + Nr(t));
                a.Vorname.set("Vorname" + Nr(t));
                a.Strasse.set("Straße " + Nr(t) + "/" + Nr(k));
                a.Ort.set("1234" + Nr(t) + " Ort" + Nr(t) + "-" + Nr(k));
            }
        }
    }

    // The expected top cell has name, club in parentheses and street on three lines; the first
    // name set in SetUp does not appear.
    static std::string Oben(int t, int k) {
        return std::string(k == 1 ? "Kapitän " : "Halle ") + Nr(t) + "\n(Sportverein " + Nr(t) +
               " Ölbach)\nStraße " + Nr(t) + "/" + Nr(k);
    }
    static std::string Ort(int t, int k) { return "1234" + Nr(t) + " Ort" + Nr(t) + "-" + Nr(k); }

    Umgebung u;
};

TEST_F(EtikettenTest, AchtTeamsZweiAdressartenZehnEtikettenGebenAchtzigTabellen) {
    // Team 0 means all teams. With no target, the file goes to the export folder under a name
    // built from the league's file name.
    const fs::path datei =
        EtikettenSchreiben(u.a(), {.Team = 0, .Adressen = {1, 2}, .Anzahl = 10, .Ziel = {}});
    ASSERT_EQ(datei, u.a().pfade.Pfad_Export / "Etiketten_Kreisliga.docx");
    const GelesenesDocx g = DocxLesen(datei);
    ASSERT_EQ(g.tabellen.size(), 80u);
    // One leading paragraph, then each table followed by two paragraphs.
    std::string bloecke = "P";
    for (int i = 0; i < 80; ++i) bloecke += "TPP";
    EXPECT_EQ(g.bloecke, bloecke);

    for (std::size_t i = 0; i < 80; ++i) {
        // Team by team, and within a team the captain's five tables before the hall's.
        const int t = static_cast<int>(i / 10) + 1;
        const int k = static_cast<int>(i % 10) / 5 + 1;
        SCOPED_TRACE(testing::Message() << "Tabelle " << i);
        const GeleseneDocxTabelle& tab = g.tabellen[i];
        // Two label columns of 220 with an empty 30 gap between them, and no borders.
        EXPECT_EQ(tab.breiten, "220,30,220");
        EXPECT_EQ(tab.rahmen, "-,-,-,-,-,-");
        ASSERT_EQ(tab.zeilen.size(), 2u);
        for (const GeleseneDocxZeile& z : tab.zeilen) {
            EXPECT_EQ(z.hoehe, 50);
            EXPECT_EQ(z.gitter, "0,1,2");
            ASSERT_EQ(z.zellen.size(), 3u);
            EXPECT_EQ(z.zellen[1].text, "");
        }
        // Columns 0 and 2 hold the same address: the two labels of one table.
        for (std::size_t s : {0u, 2u}) {
            const GeleseneDocxZelle& oben = tab.zeilen[0].zellen[s];
            const GeleseneDocxZelle& unten = tab.zeilen[1].zellen[s];
            EXPECT_EQ(oben.text, Oben(t, k));
            EXPECT_EQ(oben.groesse, 11);
            EXPECT_FALSE(oben.fett);
            EXPECT_EQ(oben.schrift, "Arial");
            EXPECT_EQ(unten.text, Ort(t, k));
            EXPECT_EQ(unten.groesse, 16);
            EXPECT_TRUE(unten.fett);
        }
    }
}

TEST_F(EtikettenTest, EinTeamEineHalleUndEineLeereAnschrift) {
    // Clearing type 3 leaves an address with nothing but the club line.
    u.liga().team(3).Anschriften[2] = AnschriftDaten{};
    const GelesenesDocx g = DocxLesen(
        EtikettenSchreiben(u.a(), {.Team = 3, .Adressen = {2, 3}, .Anzahl = 2, .Ziel = {}}));
    ASSERT_EQ(g.tabellen.size(), 2u);
    EXPECT_EQ(g.tabellen[0].zeilen[0].zellen[0].text, Oben(3, 2));
    EXPECT_EQ(g.tabellen[0].zeilen[1].zellen[2].text, Ort(3, 2));
    // An empty address shows only the club.
    EXPECT_EQ(g.tabellen[1].zeilen[0].zellen[0].text, "\n(Sportverein 3 Ölbach)\n");
    EXPECT_EQ(g.tabellen[1].zeilen[1].zellen[0].text, "");
}

TEST_F(EtikettenTest, LibreOfficeZeigtJedeAnschriftSoOftWieBestellt) {
    const fs::path datei =
        EtikettenSchreiben(u.a(), {.Team = 0, .Adressen = {1, 2}, .Anzahl = 10, .Ziel = {}});
    TempOrdner arbeit;
    std::string text;
    for (const std::string& s : DocxSeiten(datei, arbeit)) text += s;
    // Each place line must appear exactly ten times across all pages, once per ordered label.
    for (int t = 1; t <= 8; ++t)
        for (int k = 1; k <= 2; ++k) EXPECT_EQ(Vorkommen(text, Ort(t, k)), 10) << t << "/" << k;
}

// --- the dialog --------------------------------------------------------------------------

class EtikettDruckFormTest : public EtikettenTest {};

TEST_F(EtikettDruckFormTest, OeffnenBautTeamsUndAdressartenAuf) {
    u.liga().team(2).TeamNr = 2;
    u.liga().team(3).TeamNr = 3;
    u.liga().Einstellungen.Nummerierung = 1;
    EtikettDruckForm f(u.a());
    f.FormShow();
    // Entry 0 is all clubs, then one entry per team. With numbering on, teams 2 and 3 show their
    // number; team 1 shows its name with a trailing space.
    ASSERT_EQ(f.VonWem.Items.size(), 9u);
    EXPECT_EQ(f.VonWem.Items[0], "Alle Vereine");
    EXPECT_EQ(f.VonWem.Items[1], "Verein1 ");
    EXPECT_EQ(f.VonWem.Items[2], "Verein2 2");
    EXPECT_EQ(f.VonWem.Items[3], "Verein3 3");
    EXPECT_EQ(f.VonWem.ItemIndex, 0);
    std::vector<std::string> titel;
    // The form lists the non-empty titles in settings order, with none ticked at first.
    for (int k = 1; k <= kAnschriften; ++k) {
        const std::string t = u.liga().Einstellungen.AnschriftTitel[k - 1].get();
        if (!t.empty()) titel.push_back(t);
    }
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(f.Adressen, titel);
    EXPECT_EQ(f.Angehakt, std::vector<bool>(titel.size(), false));
    EXPECT_EQ(f.Anzahl, 10);
    EXPECT_FALSE(f.Anzeigen);
}

TEST_F(EtikettDruckFormTest, DruckenNurMitHaken) {
    EtikettDruckForm f(u.a());
    f.FormShow();
    // Drucken is enabled only while at least one address type is ticked, and clicking it while
    // disabled writes nothing.
    EXPECT_FALSE(f.Drucken.Enabled);
    f.DruckenClick();
    EXPECT_TRUE(f.Datei.empty());
    f.AdressenClick(1, true);
    EXPECT_TRUE(f.Drucken.Enabled);
    f.AdressenClick(0, true);
    f.AdressenClick(1, false);
    EXPECT_TRUE(f.Drucken.Enabled);
    f.AdressenClick(0, false);
    EXPECT_FALSE(f.Drucken.Enabled);
}

TEST_F(EtikettDruckFormTest, AnzahlNurGeradeVonZweiBisFuenfzig) {
    // Even counts from 2 to 50 are taken; odd, too small or too large input leaves the default 10.
    const std::pair<int, int> faelle[] = {{12, 12}, {2, 2},   {50, 50}, {11, 10},
                                          {0, 10},  {52, 10}, {-2, 10}, {1, 10}};
    for (const auto& [eingabe, anzahl] : faelle) {
        EtikettDruckForm f(u.a());
        f.FormShow();
        f.AnzahlChange(eingabe);
        EXPECT_EQ(f.Anzahl, anzahl) << eingabe;
    }
}

TEST_F(EtikettDruckFormTest, GewaehltesTeamUndAnzeigenOeffnetDasDokument) {
    EtikettDruckForm f(u.a());
    f.FormShow();
    // Entry 4 is team 4 because entry 0 is all clubs. Ticked entry 1 is the hall, and 4 labels
    // give two tables.
    f.VonWemChange(4);
    f.AdressenClick(1, true);
    f.AnzahlChange(4);
    f.AnzeigenClick(true);
    f.DruckenClick();
    ASSERT_FALSE(f.Datei.empty());
    ASSERT_EQ(u.benutzer.geoeffnet.size(), 1u);
    EXPECT_EQ(u.benutzer.geoeffnet[0], f.Datei.string());
    const GelesenesDocx g = DocxLesen(f.Datei);
    ASSERT_EQ(g.tabellen.size(), 2u);
    EXPECT_EQ(g.tabellen[0].zeilen[0].zellen[0].text, Oben(4, 2));
    EXPECT_EQ(g.tabellen[1].zeilen[1].zellen[2].text, Ort(4, 2));

    // Without the box the document is written and its place told, not opened.
    EtikettDruckForm h(u.a());
    h.FormShow();
    h.AdressenClick(0, true);
    h.DruckenClick();
    EXPECT_EQ(u.benutzer.geoeffnet.size(), 1u);
    // The message names the written file's path.
    EXPECT_NE(u.benutzer.letzterText().find(h.Datei.string()), std::string::npos);
}

TEST_F(EtikettDruckFormTest, EineLueckeInDenTitelnDrucktDieAnschriftDesEigenenTitels) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    // Emptying title 3 leaves a gap that the list skips, so "Trainer" appears one place earlier
    // but must still print Anschriften[3], not [2].
    e.AnschriftTitel[2].leeren();
    e.AnschriftTitel[3].set("Trainer");
    u.liga().team(1).Anschriften[3].Name.set("Trainerin Eins");
    EtikettDruckForm f(u.a());
    f.FormShow();
    ASSERT_EQ(f.Adressen.back(), "Trainer");
    f.VonWemChange(1);
    f.AdressenClick(static_cast<int>(f.Adressen.size()) - 1, true);
    f.AnzahlChange(2);
    f.DruckenClick();
    const GelesenesDocx g = DocxLesen(f.Datei);
    ASSERT_EQ(g.tabellen.size(), 1u);
    // rfind at position 0 tests that the top cell starts with the name.
    EXPECT_EQ(g.tabellen[0].zeilen[0].zellen[0].text.rfind("Trainerin Eins\n", 0), 0u);
}

TEST_F(EtikettDruckFormTest, FehlerBeimSchreibenWirdGemeldet) {
    // A folder holding a file takes the document's name, so writing fails.
    fs::create_directories(u.a().pfade.Pfad_Export / "Etiketten_Kreisliga.docx" / "x");
    EtikettDruckForm f(u.a());
    f.FormShow();
    f.AdressenClick(0, true);
    f.DruckenClick();
    EXPECT_TRUE(f.Datei.empty());
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
    // The message begins with the fixed error text followed by two carriage returns.
    EXPECT_EQ(u.benutzer.letzterText().rfind("Es trat ein Fehler beim Export auf : \r\r", 0), 0u);
}

}  // namespace
}  // namespace zemo::test
