// The PDF mode of the statistics dialog and the letterhead designer it opens.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "documents/pdf_export.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/t_main.h"
#include "ui/t_pdf_config_form.h"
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
using test::ZeileKlicken;

TEST(PdfAnsichten, DerPdfModusSchreibtDieTabelleUndOeffnetDenDesigner) {
    Umgebung u;
    Beispielliga(u);
    TMain haupt(u.a());
    haupt.show();
    // "Bereich5" is the main window's statistics entry, which creates TStatistik1 as a child.
    Klick(Kind(&haupt, "Bereich5"));  // "Statistik"
    auto* wahl = haupt.findChild<TStatistik1*>();
    ASSERT_NE(wahl, nullptr);

    // The PDF button stays checked as a toggle, retitles the panel and disables "Sonstiges".
    Klick(Kind(wahl, "PDF"));
    EXPECT_TRUE(Kind<QPushButton>(wahl, "PDF")->isChecked());
    EXPECT_EQ(Kind<QLabel>(wahl, "PanelTitel")->text(), QStringLiteral("PDF Export"));
    EXPECT_FALSE(Kind<QPushButton>(wahl, "Sonstiges")->isEnabled());
    EXPECT_FALSE(Kind(wahl, "Warten")->isVisible());
    // PdfBoxTexte supplies twelve labels for the table mode; CheckBox5 shows texts[4] because the
    // boxes are numbered from 1 and the array from 0.
    const std::array<std::string, 12> texte = PdfBoxTexte(PdfArt::Tabelle);
    auto* box5 = Kind<QCheckBox>(wahl, "CheckBox5");
    EXPECT_EQ(box5->text().toStdString(), texte[4]);
    EXPECT_TRUE(box5->isVisible());

    Ankreuzen(box5);
    EXPECT_TRUE(box5->isChecked());
    Klick(Kind(wahl, "StatistikenErstellen"));
    const fs::path datei =
        u.a().pfade.Pfad_Export / ("PDF_" + u.liga().Einstellungen.DateiName.get()) / "Tabelle.pdf";
    EXPECT_EQ(u.benutzer.geoeffnet, std::vector<std::string>{datei.string()});
    EXPECT_TRUE(fs::is_regular_file(datei));
    EXPECT_FALSE(Kind(wahl, "Warten")->isVisible());
    EXPECT_TRUE(Kind(wahl, "Tabelle")->isEnabled()) << "the dialog is usable again";

    // The designer opens as a child and disables the statistics dialog; Escape closes it, and
    // after Aufraeumen() it is gone and the statistics dialog is enabled again.
    Klick(Kind(wahl, "BriefkopfDesigner"));
    auto* designer = wahl->findChild<TPDFConfigForm*>();
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(designer->isVisible());
    EXPECT_EQ(designer->windowTitle(), QStringLiteral("PDF Briefkopf-Designer"));
    EXPECT_FALSE(wahl->isEnabled());
    QTest::keyClick(designer, Qt::Key_Escape);
    test::Aufraeumen();
    EXPECT_EQ(wahl->findChild<TPDFConfigForm*>(), nullptr);
    EXPECT_TRUE(wahl->isEnabled());
}

TEST(PdfAnsichten, DerDesignerZeigtJedeAenderungInDerVorschau) {
    Umgebung u;
    Beispielliga(u);
    LigaEinstellungen& e = u.liga().Einstellungen;
    TPDFConfigForm designer(u.a(), nullptr);
    designer.show();
    auto* vorschau = Kind<BriefkopfVorschau>(&designer, "Vorschau");
    // The default preview is kept so the end of the test can compare against it pixel for pixel.
    const QImage standard = vorschau->Bild();
    EXPECT_EQ(standard.format(), QImage::Format_ARGB32_Premultiplied);
    // The preview width is the 600 letterhead units scaled by kMassstab.
    EXPECT_EQ(standard.width(), int(600 * TPDFConfigForm::kMassstab));
    EXPECT_FALSE(Kind(&designer, "Runter")->isEnabled()) << "the standard layout is fixed";

    Ankreuzen(Kind(&designer, "Individuell"));
    // Ticking "Individuell" sets the league flag to 1 at once, and choosing entry 1 in "Anzeigen"
    // for element 0 makes that element visible.
    ASSERT_EQ(e.PDFKopfIndividuell, 1);
    ZeileKlicken(Kind<QListWidget>(&designer, "Elemente"), 0);
    Waehlen(Kind<QComboBox>(&designer, "Anzeigen"), 1);
    ASSERT_EQ(e.PDFKopf[0].Sichtbar, 1);
    const QImage gross = vorschau->Bild();
    auto* groesse = Kind<QComboBox>(&designer, "Schriftgroesse");
    Waehlen(groesse, groesse->findText(QStringLiteral("12")));
    EXPECT_EQ(e.PDFKopf[0].Schriftgroesse, 12);
    const QImage klein = vorschau->Bild();
    // A new font size changes the preview, so the preview is redrawn after each change.
    EXPECT_NE(klein, gross);

    // A click moves by one step; held, the element keeps moving.
    auto* runter = Kind<QPushButton>(&designer, "Runter");
    const int oben = e.PDFKopf[0].Oben.get();
    QTest::mouseClick(runter, Qt::LeftButton);
    // A single click moves the element by exactly one step.
    EXPECT_EQ(e.PDFKopf[0].Oben.get(), oben + 1);
    QTest::mousePress(runter, Qt::LeftButton);
    QTest::qWait(900);
    QTest::mouseRelease(runter, Qt::LeftButton);
    const int gehalten = e.PDFKopf[0].Oben.get();
    // Held for 900 ms, the button keeps stepping, here by more than three further steps.
    EXPECT_GT(gehalten, oben + 3);
    EXPECT_NE(vorschau->Bild(), klein);
    QTest::qWait(200);
    // 200 ms after release the position is unchanged, which shows the repeat stops with the
    // release.
    EXPECT_EQ(e.PDFKopf[0].Oben.get(), gehalten) << "released, it stops";

    EXPECT_EQ(Kind<QLabel>(&designer, "LogoHinweis")->text(),
              QStringLiteral("JPG-Format, maximal 200*100 Bildpunkte empfohlen"));
    auto* uebernehmen = Kind<QComboBox>(&designer, "Uebernehmen");
    EXPECT_EQ(uebernehmen->itemText(0), QStringLiteral("-Standardwerte-"));
    u.benutzer.antworten = {Antwort::Ja};
    // Choosing "-Standardwerte-" and answering Ja switches off the individual layout, and the
    // preview matches the saved default image again.
    Waehlen(uebernehmen, 0);
    EXPECT_EQ(e.PDFKopfIndividuell, 0);
    EXPECT_EQ(vorschau->Bild(), standard) << "the defaults draw the standard letterhead again";
}

}  // namespace
}  // namespace zemo
