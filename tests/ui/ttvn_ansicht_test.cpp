// "TTVN Export" on screen: reached from the file management, showing the chosen league file,
// and the export button bound to the controller with the focus on a missing league id.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/t_ttvn_export.h"
#include "ui/t_verwaltung.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiSchreiben;
using test::Kind;
using test::Klick;
using test::Tippen;
using test::Umgebung;
using test::Waehlen;

// Copies the current league, sets season 2025, the given league name, teams A and B and the single
// pairing A against B in match 1 of round 1, and writes it under the files folder with the given
// file name.
void LigaAblegen(Umgebung& u, const std::string& datei, const std::string& name) {
    auto liga = std::make_unique<LigaDaten>(u.liga());
    liga->Einstellungen.Saison.set(2025);
    liga->Einstellungen.Liga.set(name);
    liga->team(1).Name.set("A");
    liga->team(2).Name.set("B");
    liga->spiel(1, 1).HeimTeam = 1;
    liga->spiel(1, 1).GastTeam = 2;
    DateiSchreiben(u.a().pfade.Pfad_Files / datei, LigaBytes(*liga));
}

// Returns the first visible export dialog among the window's children, or a null pointer; a dialog
// that has been closed can still be a child.
TTtvnExport* OffenerExport(QWidget* fenster) {
    for (TTtvnExport* d : fenster->findChildren<TTtvnExport*>())
        if (d->isVisible()) return d;
    return nullptr;
}

TEST(TTtvnExport, DieDateiverwaltungOeffnetIhnNurMitLigaDatei) {
    Umgebung u;
    TVerwaltung verwaltung(u.a(), nullptr);
    verwaltung.show();
    Klick(Kind(&verwaltung, "TTVNExport"));
    EXPECT_EQ(OffenerExport(&verwaltung), nullptr);
    // With no league file present, no export dialog opens, and the kKeineDatei message is the only
    // text shown.
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{TtvnExport::kKeineDatei});

    LigaAblegen(u, "Kreis.Lga", "Kreisliga Nord");
    Klick(Kind(&verwaltung, "TTVNExport"));
    TTtvnExport* t = OffenerExport(&verwaltung);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Kind<QLabel>(t, "Ligabezeichnung")->text(), QStringLiteral("Kreisliga Nord"));
    t->close();
}

TEST(TTtvnExport, ZeigtDieGewaehlteDateiUndExportiert) {
    Umgebung u;
    LigaAblegen(u, "Bezirk.Lga", "Bezirksliga");
    LigaAblegen(u, "Kreis.Lga", "Kreisliga Süd");
    TTtvnExport t(u.a(), nullptr);
    t.show();
    auto* box = Kind<QComboBox>(&t, "DateiBox");
    ASSERT_EQ(box->count(), 2);
    // At the start the first entry is current; the combo shows file names without extension.
    EXPECT_EQ(box->currentText(), QStringLiteral("Bezirk"));
    EXPECT_EQ(Kind<QLabel>(&t, "Datensatz")->text(), QStringLiteral("Bezirk"));
    Waehlen(box, 1);
    EXPECT_EQ(Kind<QLabel>(&t, "Datensatz")->text(), QStringLiteral("Kreis"));
    EXPECT_EQ(Kind<QLabel>(&t, "Ligabezeichnung")->text(), QStringLiteral("Kreisliga Süd"));
    EXPECT_EQ(Kind<QComboBox>(&t, "SpielplanBox")->currentText(), QStringLiteral("Gesamte Saison"));

    // Without an id the message comes and the id field takes the focus.
    Klick(Kind(&t, "ExportFileErstellen"));
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie die Liga-ID an !");
    // The focus is polled for up to 2000 ms rather than checked once right after the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Kind(&t, "LigaIdEdit")->hasFocus(); }, 2000));

    auto* id = Kind<QLineEdit>(&t, "LigaIdEdit");
    EXPECT_EQ(id->maxLength(), 10);
    Tippen(id, "4711");
    // Nein answers the question asked after the export; the XML file, named after the chosen file,
    // is still written and the dialog stays open.
    u.benutzer.antworten.push_back(Antwort::Nein);
    Klick(Kind(&t, "ExportFileErstellen"));
    EXPECT_EQ(u.benutzer.letzterText(), TtvnExport::kAnzeigen);
    EXPECT_TRUE(fs::exists(u.a().pfade.ProgrammPfad / "XML" / "Kreis.xml"));
    EXPECT_TRUE(t.isVisible());
}

}  // namespace
}  // namespace zemo
