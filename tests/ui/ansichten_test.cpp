// The views: opened from their callers, bound to their controllers, closed by their back
// picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/alte_liga.h"
#include "core/ini.h"
#include "core/liga_datei.h"
#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/bilder.h"
#include "ui/qt_benutzer.h"
#include "ui/t_backup_form.h"
#include "ui/t_credits.h"
#include "ui/t_ftp_form.h"
#include "ui/t_grunddaten.h"
#include "ui/t_liga_name.h"
#include "ui/t_main.h"
#include "ui/t_setting_form.h"
#include "ui/t_verwaltung.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiSchreiben;
using test::Kind;
using test::Klick;
using test::Umgebung;

// Without a league file, the main window stays hidden and only the file management is shown.
// Saving is disabled and the back button is hidden, because there is nothing to return to.
TEST(TMain, OhneLigaZeigtDerStartNurDieVerwaltung) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.Starten(std::nullopt, false);
    EXPECT_FALSE(haupt.isVisible());
    TVerwaltung* v = haupt.verwaltung();
    ASSERT_TRUE(v->isVisible());
    EXPECT_FALSE(Kind<QPushButton>(v, "LigaSpeichern")->isEnabled());
    EXPECT_FALSE(Kind(v, "Zurueck")->isVisibleTo(v));
    v->reject();
}

TEST(TMain, MitLigaAufDerBefehlszeileStehtDasHauptfenster) {
    Umgebung u;
    u.liga().Einstellungen.Liga.set("Kreisliga");
    const fs::path datei = u.ordner / "Kreis.Lga";
    DateiSchreiben(datei, LigaBytes(u.liga()));
    TMain haupt(u.a());
    haupt.Starten(datei.string(), false);
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_FALSE(haupt.verwaltung()->isVisible());
    // The project name is taken from the file name "Kreis", not from the league name "Kreisliga"
    // stored inside the file.
    EXPECT_EQ(Kind<QLabel>(&haupt, "Projektname")->text(), QStringLiteral("Kreis"));
    EXPECT_EQ(haupt.size(), QSize(792, 543));

    // Pointing at an area highlights it; a click opens the file management from the menu.
    auto* datei1 = Kind<Bild>(&haupt, "Bereich1");
    QTest::mouseMove(datei1);
    // The signal is emitted directly, since the mouse move alone is not relied on to produce it.
    emit datei1->beruehrt();
    EXPECT_TRUE(datei1->hervorgehoben());
    // Opened from the menu, the file management enables saving. The area loses its highlight once
    // the click has been handled.
    Klick(datei1);
    EXPECT_TRUE(haupt.verwaltung()->isVisible());
    EXPECT_TRUE(Kind<QPushButton>(haupt.verwaltung(), "LigaSpeichern")->isEnabled());
    EXPECT_FALSE(datei1->hervorgehoben());
    haupt.verwaltung()->reject();

    // The exit question: No keeps the window, Yes ends and deletes the autosave copies.
    DateiSchreiben(u.a().pfade.Pfad_Files / "Kreis.Tmp", "x");
    // The two answers are used in order by the two `close()` calls that follow: the first is
    // refused and the second is accepted.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    EXPECT_FALSE(haupt.close());
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_TRUE(haupt.close());
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Files / "Kreis.Tmp"));
    EXPECT_EQ(u.benutzer.texte().back(), "Wollen sie ZEMO wirklich beenden ?");
}

TEST(TMain, DasSperrLabelNenntDasEndeDerSperreUndErklaertSieAufKlick) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.show();
    auto* sperre = Kind<QLabel>(&haupt, "StaffelLockLab");
    EXPECT_FALSE(sperre->isVisible());
    u.a().SperrHinweisSichtbar = true;
    // The fraction 11.0/24 of a day adds 11 hours to the date value, which the label shows as
    // "11:00".
    u.a().SperreBis = DatumWert(2026, 3, 15) + 11.0 / 24;
    haupt.Aktualisieren();
    EXPECT_TRUE(sperre->isVisible());
    EXPECT_EQ(sperre->text(), QStringLiteral("Die Online-Staffel ist bis 11:00 gesperrt !"));
    Klick(sperre);
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    // The expected text here is a prefix: `rfind` with start position 0 succeeds only at position
    // 0.
    EXPECT_EQ(u.benutzer.letzterText().rfind("Die Staffel ist online gerade gesperrt.\r\r", 0), 0u);
}

TEST(TVerwaltung, NachAbgelehnterKonvertierungBleibtNurEineNeueOderGeladeneLiga) {
    Umgebung u;
    const fs::path kreis = u.ordner / "Kreis.Lga";
    DateiSchreiben(kreis, LigaBytes(u.liga()));
    const fs::path alt = u.a().pfade.Pfad_Files / "Alt.Lga";
    // Writes a league file in the old format, which triggers the conversion question when loaded.
    DateiSchreiben(alt, test::AlteLiga(5, 2012).b);
    TMain haupt(u.a());
    haupt.Starten(kreis.string(), false);
    Klick(Kind<Bild>(&haupt, "Bereich1"));
    TVerwaltung* v = haupt.verwaltung();
    ASSERT_TRUE(v->isVisible());

    // The next file chooser returns this file, and the conversion question is answered no.
    u.benutzer.dateien = {alt};
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(v, "LigaLaden"));
    EXPECT_TRUE(v->isVisible());
    // After the refusal the view falls back to the start-up state: no main window, no save, no
    // back button, and an empty project name.
    EXPECT_FALSE(haupt.isVisible());  // as at start-up: no menu behind the dialog
    EXPECT_FALSE(Kind<QPushButton>(v, "LigaSpeichern")->isEnabled());
    EXPECT_FALSE(Kind(v, "Zurueck")->isVisibleTo(v));
    EXPECT_EQ(Kind<QLabel>(&haupt, "Projektname")->text(), QString());

    // Loading a current-format file afterwards restores the normal state: the main window shows
    // and the file management closes.
    u.benutzer.dateien = {kreis};
    Klick(Kind(v, "LigaLaden"));
    EXPECT_FALSE(v->isVisible());
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_EQ(Kind<QLabel>(&haupt, "Projektname")->text(), QStringLiteral("Kreis"));
    Klick(Kind<Bild>(&haupt, "Bereich1"));
    EXPECT_TRUE(Kind<QPushButton>(v, "LigaSpeichern")->isEnabled());
    EXPECT_TRUE(Kind(v, "Zurueck")->isVisibleTo(v));
    v->reject();
}

TEST(TVerwaltung, NeueLigaUeberDenNamensdialog) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.Starten(std::nullopt, false);
    TVerwaltung* v = haupt.verwaltung();
    Klick(Kind(v, "NeueLiga"));
    auto* name = v->findChild<TLigaName*>();
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    auto* edit = Kind<QLineEdit>(name, "LigaN");
    auto* uebernehmen = Kind<QPushButton>(name, "Uebernehmen");
    // "Be" alone is not enough to enable taking over the name.
    QTest::keyClicks(edit, "Be");
    EXPECT_FALSE(uebernehmen->isEnabled());
    QTest::keyClicks(edit, "zirks liga.");
    // The space and the dot of "zirks liga." are dropped while typing, leaving "Bezirksliga".
    EXPECT_EQ(edit->text(), QStringLiteral("Bezirksliga"));
    EXPECT_TRUE(uebernehmen->isEnabled());

    QSignalSpy gestartet(&haupt, &TMain::gestartet);
    Klick(uebernehmen);
    EXPECT_TRUE(fs::exists(u.a().pfade.Pfad_Files / "Bezirksliga.Lga"));
    // The switch to the main window happens after a delay, so the test waits up to 2000 ms for
    // `gestartet`.
    ASSERT_TRUE(gestartet.wait(2000));  // the file management closes after a moment
    EXPECT_TRUE(haupt.isVisible());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(Kind<QLabel>(&haupt, "Projektname")->text(), QStringLiteral("Bezirksliga"));
}

TEST(TVerwaltung, SpeichernFragtUndSchreibt) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    TVerwaltung v(u.a(), nullptr);
    v.ZeigenAusMenue();
    v.show();
    u.benutzer.antworten = {Antwort::Ja};
    Klick(Kind(&v, "LigaSpeichern"));
    // The written file has exactly `kLigaGroesse` bytes, and the question names the file without
    // its extension.
    EXPECT_EQ(fs::file_size(u.a().pfade.Pfad_Files / "Kreis.Lga"), kLigaGroesse);
    EXPECT_EQ(u.benutzer.texte().front(), "Liga-Daten unter \"Kreis\" speichern ?");
    // "FTP-Datei-Upload" opens the FTP dialog, which keeps the file management waiting.
    Klick(Kind(&v, "FTP"));
    auto* ftp = v.findChild<TFtpForm*>();
    ASSERT_NE(ftp, nullptr);
    EXPECT_TRUE(ftp->isVisible());
    EXPECT_TRUE(ftp->isModal());
    ftp->reject();
    EXPECT_FALSE(ftp->isVisible());
}

TEST(TSettingForm, DerZurueckpfeilSchreibtDieOrdner) {
    Umgebung u;
    TSettingForm s(u.a(), nullptr);
    s.show();
    auto* files = Kind<QLineEdit>(&s, "Pfad1");
    // The files folder shown comes from the environment's folder plus "Files".
    EXPECT_EQ(files->text().toStdString(), (u.ordner / "Files").string());
    EXPECT_FALSE(Kind(&s, "Auswahl")->isVisible());
    // The browse button reveals the hidden "Auswahl" widget.
    Klick(Kind(&s, "Durchsuchen1"));
    EXPECT_TRUE(Kind(&s, "Auswahl")->isVisible());
    files->clear();
    QTest::keyClicks(files, "/daten/ligen");
    // Leaving by the back button both updates `pfade` and writes the folder into Setting.ini under
    // [Pfade].
    Klick(Kind(&s, "Zurueck"));
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(u.a().pfade.Pfad_Files, fs::path("/daten/ligen"));
    EXPECT_EQ(IniDatei::Lesen(u.ordner / "Setting.ini").wert("Pfade", "Pfad_Files"),
              "/daten/ligen");
}

TEST(TBackupForm, ZeigtDasZielUndSichert) {
    Umgebung u;
    DateiSchreiben(u.a().pfade.Pfad_Files / "Kreis.Lga", "liga");
    TBackupForm b(u.a(), nullptr);
    b.show();
    // The expected target is a dated "Backup_" folder under the files folder.
    const fs::path ziel = u.a().pfade.Pfad_Files / "Backup_20260315";
    EXPECT_EQ(Kind<QLineEdit>(&b, "Ziel")->text().toStdString(), ziel.string());
    // Starting copies the league file into the target, reports success and closes the form.
    Klick(Kind(&b, "BackupStarten"));
    EXPECT_TRUE(fs::exists(ziel / "Kreis.Lga"));
    EXPECT_EQ(u.benutzer.letzterText(), "Das Backup wurde erfolgreich ausgeführt !");
    EXPECT_FALSE(b.isVisible());
}

}  // namespace
}  // namespace zemo

namespace zemo {
namespace {

TEST(TGrunddaten, OeffnetAusDemMenueUndSpeichertBeimZurueck) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    u.liga().Einstellungen.Region.set("Bezirk Süd");
    TMain haupt(u.a());
    haupt.show();
    // "Bereich2" of the main window opens the base-data view, and the league is not yet marked as
    // saved.
    Klick(Kind(&haupt, "Bereich2"));
    auto* g = haupt.findChild<TGrunddaten*>();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isVisible());
    EXPECT_FALSE(u.a().Gespeichert);

    auto* region = Kind<QLineEdit>(g, "Region");
    EXPECT_EQ(region->text(), QStringLiteral("Bezirk Süd"));  // record -> control
    auto* liga = Kind<QLineEdit>(g, "Liga");
    QTest::keyClicks(liga, "Kreisliga Nord");
    auto* punkte = Kind<QComboBox>(g, "PunkteBox");
    // Changing the index alone is not enough; the handler listens to `activated`, so the test
    // emits it by hand.
    punkte->setCurrentIndex(2);
    emit punkte->activated(2);
    Klick(Kind(g, "Zurueck"));
    EXPECT_FALSE(g->isVisible());
    EXPECT_EQ(u.liga().Einstellungen.Liga.get(), "Kreisliga Nord");  // control -> record
    // Index 2 of the points box is stored as 3 points.
    EXPECT_EQ(u.liga().Einstellungen.Punkte, 3);
    EXPECT_TRUE(fs::exists(u.a().pfade.Pfad_Files / "Kreis.Tmp"));  // closing autosaves
}

TEST(TGrunddaten, EinFaktorOhneZahlHaeltDenDialogOffen) {
    Umgebung u;
    // With `ExtraQuotient` 11 the quotient panel is not hidden, even though its page is not in
    // front.
    u.liga().Einstellungen.ExtraQuotient = 11;
    TGrunddaten g(u.a(), nullptr);
    g.show();
    EXPECT_FALSE(Kind(&g, "QuotPanel")->isHidden());  // on a page not in front
    auto* erfolg = Kind<QLineEdit>(&g, "QuotErfolgEdit");
    erfolg->clear();
    QTest::keyClicks(erfolg, "abc");
    // A factor that is not a number keeps the dialog open. The error message quotes the input as
    // 'abc'.
    Klick(Kind(&g, "Zurueck"));
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_NE(u.benutzer.letzterText().find("'abc'"), std::string::npos);
}

}  // namespace
}  // namespace zemo

namespace zemo {
namespace {

TEST(TVarSystemForm, OeffnetAusDenGrunddatenUndSpeichertDieAuswahl) {
    Umgebung u;
    // Three systems in the catalogue, so there is something to choose.
    for (int n : {1, 2, 3})
        test::SystemEintragen(u.a(), n,
                              {.name = "System " + std::to_string(n),
                               .spiele = {{1, 1}},
                               .spieler = 4,
                               .siegpunkt = 1,
                               .bilanzwertung = 0,
                               .kurz = "S" + std::to_string(n)});
    // System 1 is the league's own system, so it starts checked.
    u.liga().Einstellungen.Spielsystem = 1;
    TGrunddaten g(u.a(), nullptr);
    g.show();
    // "Variabel" must be clicked first for the select button to become enabled.
    Klick(Kind(&g, "Variabel"));
    auto* auswaehlen = Kind<QPushButton>(&g, "SystemeAuswaehlen");
    ASSERT_TRUE(auswaehlen->isEnabled());
    Klick(auswaehlen);
    auto* v = g.findChild<TVarSystemForm*>();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    // The item rectangles used for the click are valid only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    auto* liste = Kind<QListWidget>(v, "AuswahlBox");
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);  // the master is always offered
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(2)).center());
    EXPECT_EQ(liste->item(2)->checkState(), Qt::Checked);
    Klick(Kind(v, "Zurueck"));
    EXPECT_FALSE(v->isVisible());
    // The flags follow the catalogue order: system 1 and the newly checked system 3 are on, system
    // 2 is off.
    EXPECT_EQ(u.liga().Einstellungen.VarSysteme[0], 1);
    EXPECT_EQ(u.liga().Einstellungen.VarSysteme[1], 0);
    EXPECT_EQ(u.liga().Einstellungen.VarSysteme[2], 1);
}

TEST(TProgrammInfo, OeffnetAusDerVerwaltungUndSchliesstMitDemZurueckpfeil) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.show();
    TVerwaltung* v = haupt.verwaltung();
    v->ZeigenAusMenue();
    v->show();
    // The credits window is modal and `Klick` returns only when it closes. A zero timer therefore
    // runs this check inside the window's own event loop and closes it there.
    QTimer::singleShot(0, [] {
        auto* c = qobject_cast<TProgrammInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(Kind<QLabel>(c, "Version")->text(),
                  QStringLiteral("ZEMO Version 7.00c vom 17.12.2008"));
        Klick(Kind(c, "Zurueck"));
    });
    Klick(Kind(v, "Credits"));  // returns when the window was closed
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(QtBenutzer, DateifilterFindenAuchWoDerDateiwaehlerGrossKleinUnterscheidet) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    for (const char* name : {"Kreis.Lga", "ALT.LGA", "Kreis.Tmp", "Notiz.txt"})
        DateiSchreiben(files / name, "x");
    // The filter string holds two filters separated by ";;", and each lists its masks in trailing
    // parentheses.
    const QStringList filter = DateiFilter(kLigaFilter).split(QStringLiteral(";;"));
    ASSERT_EQ(filter.size(), 2);
    // The masks of one filter, matched as a chooser does that compares names exactly.
    const auto treffer = [&](const QString& f) {
        // Captures the text between the last pair of parentheses, for example the masks of the
        // league filter.
        const QString masken =
            QRegularExpression(QStringLiteral("\\(([^()]*)\\)$")).match(f).captured(1);
        return QDir(QString::fromStdString(files.string()))
            .entryList(masken.split(' ', Qt::SkipEmptyParts), QDir::Files | QDir::CaseSensitive,
                       QDir::Name);
    };
    // Both "ALT.LGA" and "Kreis.Lga" match under case-sensitive comparison, so the league filter
    // lists both spellings of the extension. "Notiz.txt" matches neither filter.
    EXPECT_EQ(treffer(filter[0]), (QStringList{"ALT.LGA", "Kreis.Lga"}));
    EXPECT_EQ(treffer(filter[1]), QStringList{"Kreis.Tmp"});
}

TEST(QtBenutzer, EineWarnendeFrageZeigtDasWarnsymbol) {
    QtBenutzer b;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    // The question box runs its own loop, so a zero timer reads its icon from inside that loop and
    // presses "Ja".
    QTimer::singleShot(0, [&symbol] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        symbol = box->icon();
        for (QAbstractButton* k : box->buttons())
            if (k->text() == QStringLiteral("Ja")) k->click();
    });
    EXPECT_EQ(
        b.Frage("Sollen das Team Cobra  gelöscht werden ?", Knoepfe::JaNein, MeldungsArt::Warnung),
        Antwort::Ja);
    // Asking with `MeldungsArt::Warnung` shows the standard warning icon.
    EXPECT_EQ(symbol, QMessageBox::Warning);
}

}  // namespace
}  // namespace zemo
