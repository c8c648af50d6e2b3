// The data export dialog, reached from the statistics dialog's " Daten" mode.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <memory>

#include "documents/datenbank_export.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/t_extra_export_form.h"
#include "ui/t_main.h"
#include "ui/t_statistik1.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Ankreuzen;
using test::Beispielliga;
using test::Kind;
using test::Klick;
using test::Umgebung;
using test::Waehlen;

TEST(TExtraExportForm, AusDemDatenModusSchreibtDieGewaehlteDatenbank) {
    Umgebung u;
    Beispielliga(u);
    // A full copy of the league is taken first, so that the byte comparison after the export shows
    // the league data was left untouched.
    const auto vorher = std::make_unique<LigaDaten>(u.liga());
    TMain haupt(u.a());
    haupt.show();
    Klick(Kind(&haupt, "Bereich5"));  // "Statistik"
    auto* wahl = haupt.findChild<TStatistik1*>();
    ASSERT_NE(wahl, nullptr);

    // The Daten button opens the export dialog and disables the statistics dialog while it is
    // open; the statistics dialog's Intern mode stays checked.
    Klick(Kind(wahl, "Daten"));
    auto* dialog = wahl->findChild<TExtraExportForm*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(wahl->isEnabled());
    // The statistics dialog keeps the mode it had.
    EXPECT_TRUE(Kind<QPushButton>(wahl, "Intern")->isChecked());
    // The defaults are Excel, a disabled StaffelId field and a hidden wait notice; the period box
    // offers three choices, the third being the second half only.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Excel Export"));
    EXPECT_TRUE(Kind<QRadioButton>(dialog, "Excel")->isChecked());
    EXPECT_FALSE(Kind<QLineEdit>(dialog, "StaffelId")->isEnabled());
    EXPECT_FALSE(Kind<QLabel>(dialog, "Warten")->isVisible());
    auto* runde = Kind<QComboBox>(dialog, "RundeBox");
    EXPECT_EQ(runde->count(), 3);
    EXPECT_EQ(runde->itemText(2), QStringLiteral("Nur Rückrunde"));

    // Only MySQL enables the StaffelId field; choosing Access after it disables the field again.
    Ankreuzen(Kind(dialog, "MySQL"));
    EXPECT_TRUE(Kind<QLineEdit>(dialog, "StaffelId")->isEnabled());
    Ankreuzen(Kind(dialog, "Access"));
    EXPECT_FALSE(Kind<QLineEdit>(dialog, "StaffelId")->isEnabled());
    EXPECT_TRUE(Kind<QRadioButton>(dialog, "Access")->isChecked());
    // Index 1 picks the first half, so the file written must carry the name DatenbankDateiName
    // builds for Runde::Hinrunde, which contains _Hinrunde_.
    Waehlen(runde, 1);

    // One No answer is queued for a question the export may ask; the last text shown to the user
    // must be the success message.
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(dialog, "ExportStarten"));
    EXPECT_EQ(u.benutzer.letzterText(), ExtraExportForm::kErfolg);
    const std::string name = DatenbankDateiName(u.a(), Runde::Hinrunde);
    EXPECT_TRUE(fs::is_regular_file(u.a().pfade.Pfad_Export / name)) << name;
    EXPECT_NE(name.find("_Hinrunde_"), std::string::npos);
    // After the export the period box is back and the notice gone.
    EXPECT_TRUE(runde->isVisible());
    EXPECT_FALSE(Kind<QLabel>(dialog, "Warten")->isVisible());
    EXPECT_EQ(std::memcmp(vorher.get(), &u.liga(), sizeof(LigaDaten)), 0);

    // Escape closes the dialog; after cleanup it is no longer a child of the statistics dialog,
    // which is enabled again.
    QTest::keyClick(dialog, Qt::Key_Escape);
    test::Aufraeumen();
    EXPECT_EQ(wahl->findChild<TExtraExportForm*>(), nullptr);
    EXPECT_TRUE(wahl->isEnabled());
}

}  // namespace
}  // namespace zemo
