/*
 * Tests for the extra data export dialog, run against a test environment whose user records every
 * message, question and opened path instead of showing it. The fixture builds a small league named
 * Kreisliga with two teams, one player each and two matches, so every export format has data to
 * write. Each test builds the dialog after preparing the league, picks a format through a click
 * method and calls ExportStartenClick. The checks rest on the file list it returns and on the
 * messages the user recorded.
 */
#include "shell/extra_export_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Umgebung;

// One environment serves the whole test. Tests that loop over cases must reset its recorded
// messages, answers and export folder themselves, because the fixture is not rebuilt between
// cases.
class ExtraExportFormTest : public ::testing::Test {
protected:
    ExtraExportFormTest() {
        test::SystemEintragen(u.a(), 1, test::Vierer());
        u.liga().Einstellungen.Spielsystem = 1;
        u.liga().Einstellungen.DateiName.set("Kreisliga");
        test::LigaBauer b(u.a());
        const int heim = b.Team("Heim");
        const int gast = b.Team("Gast");
        b.Spieler(heim, "Meier", "Hans");
        b.Spieler(gast, "Schulz", "Ute");
        // The two matches swap home and away sides and are dated in different half-years.
        b.Spiel(1, 1, heim, gast, "12.09.2025");
        b.Spiel(2, 1, gast, heim, "12.02.2026");
    }

    // The files the export folder holds, with their folders below it.
    std::vector<std::string> Exportiert() {
        std::vector<std::string> namen;
        const fs::path ordner = u.a().pfade.Pfad_Export;
        // A folder that was never created counts as holding nothing, so a failed export that never
        // made the folder still passes the emptiness checks.
        if (!fs::exists(ordner)) return namen;
        for (const auto& e : fs::recursive_directory_iterator(ordner))
            if (e.is_regular_file()) namen.push_back(fs::relative(e.path(), ordner).string());
        return namen;
    }

    Umgebung u;
};

TEST_F(ExtraExportFormTest, DieStaffelIdGiltNurFuerMySql) {
    u.liga().Einstellungen.MySQLStaffelID.set("4711");
    ExtraExportForm f(u.a());
    EXPECT_EQ(f.Art(), DatenExportArt::Excel);
    EXPECT_EQ(f.StaffelId.Text, "4711");
    EXPECT_EQ(f.StaffelId.MaxLength, 10);
    EXPECT_EQ(f.RundeBox.ItemIndex, 0);

    // Each case names a radio button's click handler through a member pointer, so one loop drives
    // all three. MySql appears twice to show that the ID field is enabled again after another
    // choice turned it off.
    struct Fall {
        void (ExtraExportForm::*klick)();
        DatenExportArt art;
        bool idAn;
    };
    for (const Fall& fall : {Fall{&ExtraExportForm::MySqlClick, DatenExportArt::MySql, true},
                             Fall{&ExtraExportForm::AccessClick, DatenExportArt::Access, false},
                             Fall{&ExtraExportForm::MySqlClick, DatenExportArt::MySql, true},
                             Fall{&ExtraExportForm::ExcelClick, DatenExportArt::Excel, false}}) {
        (f.*fall.klick)();
        EXPECT_EQ(f.Art(), fall.art);
        EXPECT_EQ(f.StaffelId.Enabled, fall.idAn);
        // The bools add as 0 or 1, so the sum checks that exactly one format is ticked after every
        // click.
        EXPECT_EQ(f.Excel.Checked + f.Access.Checked + f.MySql.Checked, 1);
    }
}

TEST_F(ExtraExportFormTest, MySqlBrauchtEineStaffelIdUndEinenNamenOhneMinusUndLeerzeichen) {
    const std::string fehltId = "Bitte tragen sie zuvor die Staffel-ID ein !";
    const std::string rest =
        "\rDadurch wird es Probleme beim Import in die Datenbank geben.\r\r"
        "Bitte benennen Sie die Staffel um !";
    struct Fall {
        const char* id;
        const char* name;
        std::string meldung;
    };
    // The first three cases keep a valid name, so only the ID can be at fault: empty, containing a
    // letter or carrying a sign. The last two keep the ID 12, so only the name is at fault.
    for (const Fall& fall :
         {Fall{"", "Kreisliga", fehltId}, Fall{"12a", "Kreisliga", fehltId},
          Fall{"-3", "Kreisliga", fehltId},
          Fall{"12", "Kreis-Liga",
               "Ihr Staffelname (Kreis-Liga) enthält ein Minus-Zeichen." + rest},
          Fall{"12", "Kreis Liga",
               "Ihr Staffelname (Kreis Liga) enthält ein Leerzeichen." + rest}}) {
        SCOPED_TRACE(std::string(fall.id) + " " + fall.name);
        // Cleared for each case so that protokoll[0] is this case's single error.
        u.benutzer.protokoll.clear();
        u.liga().Einstellungen.DateiName.set(fall.name);
        ExtraExportForm f(u.a());
        f.MySqlClick();
        f.StaffelId.setzen(fall.id);
        // A rejected start returns no files and leaves the export folder empty.
        EXPECT_TRUE(f.ExportStartenClick().empty());
        ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
        EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
        EXPECT_EQ(u.benutzer.protokoll[0].text, fall.meldung);
        EXPECT_TRUE(Exportiert().empty());
    }
}

TEST_F(ExtraExportFormTest, JedeWahlSchreibtIhrenExportUndBietetDenOrdnerAn) {
    struct Fall {
        void (ExtraExportForm::*klick)();
        int runde;
        const char* endung;
        Antwort antwort;
    };
    for (const Fall& fall : {Fall{&ExtraExportForm::ExcelClick, 0, ".xlsx", Antwort::Ja},
                             Fall{&ExtraExportForm::AccessClick, 1, ".sqlite", Antwort::Nein},
                             Fall{&ExtraExportForm::MySqlClick, 2, ".sql", Antwort::Ja}}) {
        SCOPED_TRACE(fall.endung);
        // The folder is removed before each case so that the count of exported files compares only
        // this case's output.
        fs::remove_all(u.a().pfade.Pfad_Export);
        u.benutzer.protokoll.clear();
        u.benutzer.geoeffnet.clear();
        // Exactly one answer is queued, because the success question is the only one the export
        // may ask.
        u.benutzer.antworten = {fall.antwort};
        ExtraExportForm f(u.a());
        (f.*fall.klick)();
        f.StaffelId.setzen("12");
        f.RundeBox.waehlen(fall.runde);
        // While the export works the notice shows and the dialog is disabled.
        std::vector<std::pair<bool, bool>> zwischen;
        // The dialog calls this wherever the view would repaint. The expected pairs show it fires
        // once with the notice shown and the dialog busy, then once after both are reset.
        f.Zwischenstand = [&] { zwischen.emplace_back(f.WartenSichtbar, f.Laeuft); };

        const std::vector<std::string> dateien = f.ExportStartenClick();
        ASSERT_FALSE(dateien.empty());
        for (const std::string& d : dateien) {
            EXPECT_TRUE(fs::is_regular_file(d)) << d;
            EXPECT_TRUE(d.ends_with(fall.endung)) << d;
        }
        EXPECT_EQ(Exportiert().size(), dateien.size());
        EXPECT_EQ(zwischen, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
        ASSERT_EQ(u.benutzer.texte(), std::vector<std::string>{ExtraExportForm::kErfolg});
        EXPECT_EQ(u.benutzer.protokoll[0].knoepfe, Knoepfe::JaNein);
        // The export folder is opened only when the success question is answered Ja.
        EXPECT_EQ(u.benutzer.geoeffnet,
                  fall.antwort == Antwort::Ja
                      ? std::vector<std::string>{u.a().pfade.Pfad_Export.string()}
                      : std::vector<std::string>{});
    }
}

TEST_F(ExtraExportFormTest, DieRundeBestimmtDenNamenDerDatenbank) {
    // The names end in 20260315, the environment clock's day in year-month-day order. Index 0 adds
    // nothing, while 1 and 2 put _Hinrunde or _Rückrunde between the league name and the date.
    const std::string heute = "20260315.sqlite";
    for (const auto& [index, name] :
         {std::pair{0, "Kreisliga_" + heute}, std::pair{1, "Kreisliga_Hinrunde_" + heute},
          std::pair{2, "Kreisliga_Rückrunde_" + heute}}) {
        // Re-queued each time because every export asks once. Nein keeps the folder from being
        // opened.
        u.benutzer.antworten = {Antwort::Nein};
        ExtraExportForm f(u.a());
        f.AccessClick();
        f.RundeBox.waehlen(index);
        const std::vector<std::string> dateien = f.ExportStartenClick();
        ASSERT_EQ(dateien.size(), 1u);
        EXPECT_EQ(fs::path(dateien[0]), u.a().pfade.Pfad_Export / name);
    }
}

TEST_F(ExtraExportFormTest, EinMisslungenerExportFragtNichtNachDemOrdner) {
    // A name that reaches out of the export folder makes the export fail with one error instead of
    // writing a file.
    u.liga().Einstellungen.DateiName.set("../Kreisliga");
    ExtraExportForm f(u.a());
    f.AccessClick();
    EXPECT_TRUE(f.ExportStartenClick().empty());
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    // Both flags are back to false after the failure, so the dialog can be used again.
    EXPECT_FALSE(f.Laeuft);
    EXPECT_FALSE(f.WartenSichtbar);
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());

    f.ZurueckClick();
    EXPECT_TRUE(f.Geschlossen);
}

}  // namespace
}  // namespace zemo
