// The synchronisation dialog's view: the window stays responsive while the service delays its
// reply, "Abbrechen" ends the call; the login reaches the division page; the desktop's user
// port answers a call made from another thread on the window's thread.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "exchange/ranora_dienst_prozess.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/qt_benutzer.h"
#include "ui/t_ranora2_admin_form.h"
#include "ui/t_ranora_form.h"

namespace zemo {
namespace {

using test::DateiSchreiben;
using test::Kind;
using test::Klick;
using test::RanoraDienstProzess;
using test::Tippen;
using test::Umgebung;

constexpr const char* kDienst = R"({
  "gruppen": ["Bezirk Nord"],
  "benutzer": [{"email": "leiter@example.org", "passwort": "geheim", "gruppe": "Bezirk Nord",
                "nummer": 17, "staffeln": [{"id": "1", "recht": 100}, {"id": "2", "recht": 0}]}],
  "staffeln": [
    {"id": "1", "gruppe": "Bezirk Nord", "name": "Bezirksliga", "datei": "Bezirksliga Nord",
     "Nutzeränderung": "01.03.2026 18:00:00", "ZEMO-Abgleich": "28.02.2026 09:00:00"},
    {"id": "2", "gruppe": "Bezirk Nord", "name": "Kreisliga", "datei": "Kreisliga",
     "Nutzeränderung": "", "ZEMO-Abgleich": ""}]})";

// Polls the condition every 5 ms through QTest::qWait, which runs the event loop, so queued
// signals and timers still fire while it waits. It returns a fresh check rather than the loop's
// last result, so a condition that turns true right at the deadline still counts. The default
// limit is 15 s.
bool WartenBis(const std::function<bool()>& bedingung, int ms = 15000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(5);
    return bedingung();
}

// The view takes its addresses from Setting.ini, as at start-up.
void DienstEintragen(Umgebung& u, const RanoraDienstProzess& dienst) {
    // The service process reports its own addresses. They go into the [Ranora] section with CRLF
    // line ends, one key per address.
    const RanoraAdressen a = dienst.Adressen();
    DateiSchreiben(u.a().pfade.ProgrammPfad / "Setting.ini",
                   "[Ranora]\r\nWebservice=" + a.Webservice + "\r\nUpload=" + a.Upload +
                       "\r\nDownload=" + a.Download + "\r\nAdmin=" + a.Admin + "\r\n");
}

// The group box's edit line is cleared first so that the typed name replaces whatever the box
// shows. keyClicks then types it key by key, as a user would.
void Ausfuellen(TRanoraForm& f) {
    auto* gruppe = Kind<QComboBox>(&f, "Gruppe");
    gruppe->lineEdit()->clear();
    QTest::keyClicks(gruppe->lineEdit(), QStringLiteral("Bezirk Nord"));
    Tippen(Kind<QLineEdit>(&f, "Benutzer"), "leiter@example.org");
    Tippen(Kind<QLineEdit>(&f, "Passwort"), "geheim");
}

TEST(TRanoraForm, BleibtBeiVerzoegerterAntwortBedienbarUndAbbrechenBeendetDenAufruf) {
    Umgebung u;
    RanoraDienstProzess dienst(kDienst, 30);
    DienstEintragen(u, dienst);
    SpeicherSchluesselbund bund;
    TRanoraForm f(u.a(), bund, nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Datenabgleich mit RanoraNetz"));
    EXPECT_EQ(Kind<QLineEdit>(&f, "Passwort")->echoMode(), QLineEdit::Password);
    Ausfuellen(f);
    auto* abbrechen = Kind<QPushButton>(&f, "Abbrechen");
    // Before any call runs, cancel is disabled.
    EXPECT_FALSE(abbrechen->isEnabled());
    QElapsedTimer uhr;
    // The clock starts before the login click, so the later 10 s bound covers the whole call, from
    // the click to its end after cancelling.
    uhr.start();
    Klick(Kind(&f, "Anmelden"));
    // The call is already running when the click returns, so the click did not wait for the reply.
    // Login stays disabled while it runs, which blocks a second call.
    ASSERT_TRUE(f.steuerung().verbindung.Laeuft());
    EXPECT_FALSE(Kind<QPushButton>(&f, "Anmelden")->isEnabled());
    // The window draws and takes clicks while the service keeps its reply back.
    QTest::qWait(300);
    // Cancel can only have become enabled if the window's event loop ran during the wait.
    ASSERT_TRUE(abbrechen->isEnabled());
    Klick(abbrechen);
    // Cancelling does not end the call at once, so the test waits until the connection reports
    // that it has stopped.
    ASSERT_TRUE(WartenBis([&] { return !f.steuerung().verbindung.Laeuft(); }));
    EXPECT_LT(uhr.elapsed(), 10000);
    // A cancelled call ends with the not-found text shown to the user. Afterwards login is enabled
    // again and cancel is disabled.
    EXPECT_EQ(u.benutzer.letzterText(), RanoraVerbindung::kNichtGefunden);
    EXPECT_TRUE(Kind<QPushButton>(&f, "Anmelden")->isEnabled());
    EXPECT_FALSE(abbrechen->isEnabled());
    // The dialog is closed through reject before it is destroyed at the end of the scope.
    f.reject();
}

TEST(TRanoraForm, AnmeldungZeigtDieStaffelseiteMitFarbeUndRichtung) {
    Umgebung u;
    // The league's file name equals the file entry of the service's first division. The data label
    // checked below shows that division's two timestamps.
    u.liga().Einstellungen.DateiName.set("Bezirksliga Nord");
    RanoraDienstProzess dienst(kDienst);
    DienstEintragen(u, dienst);
    SpeicherSchluesselbund bund;
    TRanoraForm f(u.a(), bund, nullptr);
    f.show();
    Ausfuellen(f);
    Klick(Kind(&f, "Anmelden"));
    ASSERT_TRUE(WartenBis([&] { return f.steuerung().Angemeldet(); }));
    // Page index 1 is the division page. The login button now serves as logout.
    EXPECT_EQ(Kind<QTabWidget>(&f, "Seiten")->currentIndex(), 1);
    EXPECT_EQ(Kind<QPushButton>(&f, "Anmelden")->text(), QStringLiteral("Abmelden"));
    auto* staffel = Kind<QComboBox>(&f, "Staffel");
    ASSERT_EQ(staffel->count(), 2);
    // The first division, where the user's right is 100, is drawn green (0,128,0). The second,
    // where the right is 0, is drawn light grey (192,192,192).
    EXPECT_EQ(staffel->itemData(0, Qt::ForegroundRole).value<QColor>(), QColor(0, 0x80, 0));
    EXPECT_EQ(staffel->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(Kind<QLabel>(&f, "Zustand")->text(),
              QStringLiteral("Die Daten können jetzt synchronisiert werden"));
    auto* holen = Kind<QPushButton>(&f, "Holen");
    EXPECT_TRUE(holen->isVisible());
    EXPECT_EQ(holen->toolTip(), QStringLiteral("Daten von RanoraNetz HOLEN"));
    EXPECT_TRUE(holen->isDefault());
    // The two timestamps appear one per line, the sync time first and the user-change time second,
    // which is the reverse of their order in the service data.
    EXPECT_EQ(Kind<QLabel>(&f, "Daten")->text(),
              QStringLiteral("28.02.2026 09:00:00\n01.03.2026 18:00:00"));
    // Choosing the division without rights hides the fetch button and changes the status text.
    test::Waehlen(staffel, 1);
    EXPECT_FALSE(holen->isVisible());
    EXPECT_EQ(Kind<QLabel>(&f, "Zustand")->text(),
              QStringLiteral("Sie haben keine Staffelleiterberechtigung für diese Staffel"));
    f.reject();
}

TEST(TRanora2AdminForm, OeffnetDieSeiteDerGetipptenGruppe) {
    Umgebung u;
    // Data.ini supplies the stored group and user, so the group box opens showing the stored
    // group.
    DateiSchreiben(u.a().pfade.ProgrammPfad / "Data.ini",
                   "[Ranora]\r\nGruppe=Bezirk Nord\r\nBenutzer=leiter@example.org\r\n");
    TRanora2AdminForm f(u.a(), nullptr);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RanoraNetz 2 Admin - Online Ergebnisdienst"));
    auto* gruppe = Kind<QComboBox>(&f, "Gruppe");
    EXPECT_EQ(gruppe->currentText(), QStringLiteral("Bezirk Nord"));
    // The typed group overrides the stored one. The opened address is built from the typed text,
    // percent-encoded as UTF-8, with the user name as a query parameter.
    gruppe->setEditText(QStringLiteral("Kreis Süd"));
    Klick(Kind(&f, "Oeffnen"));
    // The test's user port records each address it is asked to open, so exactly one entry means
    // one open request.
    ASSERT_EQ(u.benutzer.geoeffnet.size(), 1u);
    EXPECT_EQ(u.benutzer.geoeffnet[0],
              "http://127.0.0.1:8780/Live/Kreis%20S%C3%BCd/Admin/"
              "Default.asp?Username=leiter%40example.org");
    f.reject();
}

TEST(QtBenutzer, EineFrageAusEinemAnderenFadenErscheintImFensterfaden) {
    // The object is created on the main thread; the box it raises is expected to live on that
    // thread.
    QtBenutzer b;
    std::atomic<bool> fertig = false;
    Antwort antwort = Antwort::Nein;
    // The box comes up in a loop of the window's thread; this timer answers it there.
    QString text;
    bool imFensterfaden = false;
    // This timer belongs to the main thread and fires only while that thread processes events,
    // which WartenBis does below. Each tick looks for a modal message box and returns if none is
    // up yet. Once it finds one, it stores the text and the box's thread and clicks the button
    // labelled "Ja".
    QTimer antworter;
    QObject::connect(&antworter, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        imFensterfaden = box->thread() == QApplication::instance()->thread();
        for (QAbstractButton* k : box->buttons())
            if (k->text() == QStringLiteral("Ja")) k->click();
    });
    antworter.start(10);
    // The worker blocks in Frage until the box is answered. fertig is atomic because the main
    // thread polls it. antwort and text are plain variables and are read only after the join.
    std::thread faden([&] {
        antwort = b.Frage("Weiter ?", Knoepfe::JaNein);
        fertig = true;
    });
    // The test waits before joining. Joining first would block the main thread, so the box could
    // never be shown or answered and the two threads would wait on each other forever.
    const bool beendet = WartenBis([&] { return fertig.load(); });
    // The join comes before any ASSERT. An early return with a joinable std::thread would call
    // std::terminate.
    faden.join();
    ASSERT_TRUE(beendet);
    EXPECT_TRUE(imFensterfaden);
    EXPECT_EQ(text, QStringLiteral("Weiter ?"));
    EXPECT_EQ(antwort, Antwort::Ja);
}

}  // namespace
}  // namespace zemo
