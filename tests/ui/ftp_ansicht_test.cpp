// The FTP dialog's window against a real server: the transfer runs while the window stays
// responsive, and "Transfer abbrechen" stops it.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "exchange/ftp_testserver.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/qt_schluesselbund.h"
#include "ui/t_ftp_form.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiSchreiben;
using test::FtpServerArt;
using test::FtpTestServer;
using test::Kind;
using test::Klick;
using test::Tippen;
using test::Umgebung;

// Polls the condition every 5 ms while QTest::qWait lets Qt deliver events, so the transfer's
// signals reach the window; it stops after ms milliseconds, 15000 by default.
bool WartenBis(const std::function<bool()>& bedingung, int ms = 15000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) QTest::qWait(5);
    // The condition is evaluated once more because the loop also ends on timeout; a success that
    // arrives at the last moment still counts.
    return bedingung();
}

// ASSERT_TRUE inside this void helper only returns from the helper, so a caller carries on after a
// failed login and must rely on its own checks.
void Anmelden(TFtpForm& f, const FtpTestServer& server, const fs::path& daten) {
    Tippen(Kind<QLineEdit>(&f, "Servername"), "127.0.0.1");
    Tippen(Kind<QLineEdit>(&f, "Port"), std::to_string(server.port()).c_str());
    Tippen(Kind<QLineEdit>(&f, "Benutzername"), FtpTestServer::kBenutzer);
    Tippen(Kind<QLineEdit>(&f, "Passwort"), FtpTestServer::kPasswort);
    Tippen(Kind<QLineEdit>(&f, "ZemoDaten"), daten.string().c_str());
    Klick(Kind(&f, "Anmelden"));
    // Connected and no longer running means the listing that follows the login has finished.
    ASSERT_TRUE(WartenBis([&] { return f.steuerung().Verbunden() && !f.steuerung().Laeuft(); }));
}

TEST(TFtpForm, DerTransferLaeuftNebenHerUndLaesstSichAbbrechen) {
    Umgebung u;
    FtpTestServer server;
    const fs::path site = u.ordner / "site";
    // 400 files of 2000 bytes each make the upload long enough for the cancel to land while files
    // are still going out.
    for (int i = 0; i < 400; ++i)
        DateiSchreiben(site / ("Seite" + std::to_string(i) + ".htm"), std::string(2000, 'x'));
    SpeicherSchluesselbund bund;
    TFtpForm f(u.a(), bund, nullptr);
    f.show();
    // The password field masks its input.
    EXPECT_EQ(Kind<QLineEdit>(&f, "Passwort")->echoMode(), QLineEdit::Password);
    Anmelden(f, server, site);
    auto* liste = Kind<QTreeWidget>(&f, "Verzeichnis");
    // Before the upload the server's home lists only the parent entry.
    ASSERT_EQ(liste->topLevelItemCount(), 1);
    EXPECT_EQ(liste->topLevelItem(0)->text(0), QStringLiteral("<..>"));
    EXPECT_EQ(liste->topLevelItem(0)->text(1), QStringLiteral("Directory"));

    auto* abbrechen = Kind<QPushButton>(&f, "TransferAbbrechen");
    // The cancel button stays disabled while nothing is being transferred.
    EXPECT_FALSE(abbrechen->isEnabled());
    Klick(Kind(&f, "VerzeichnisHochladen"));
    // The window is free while files go out: its button takes the click.
    ASSERT_TRUE(f.steuerung().Laeuft());
    EXPECT_TRUE(Kind<QProgressBar>(&f, "Fortschritt")->isVisible());
    EXPECT_TRUE(Kind<QLabel>(&f, "Laeuft")->isVisible());
    EXPECT_FALSE(Kind<QPushButton>(&f, "Anmelden")->isEnabled());
    // Waiting for at least five progress steps lets some files arrive before the cancel, so the
    // checks below see a partial upload.
    ASSERT_TRUE(WartenBis([&] { return f.steuerung().FortschrittPosition >= 5; }));
    EXPECT_TRUE(abbrechen->isEnabled());
    Klick(abbrechen);
    ASSERT_TRUE(WartenBis([&] { return !f.steuerung().Laeuft(); }));

    EXPECT_EQ(u.benutzer.letzterText(), "Der Upload wurde abgebrochen !");
    auto* protokoll = Kind<QListWidget>(&f, "Protokoll");
    ASSERT_GT(protokoll->count(), 5);
    EXPECT_EQ(protokoll->item(protokoll->count() - 1)->text(),
              QStringLiteral("Transfer manuell abgebrochen"));
    // Fewer than 400 files on the server shows the upload was cut short, and the listing holds
    // exactly those files plus the parent entry, so the folder is listed again after the cancel.
    const int angekommen = static_cast<int>(test::Baum(server.home()).size());
    EXPECT_LT(angekommen, 400);
    EXPECT_EQ(liste->topLevelItemCount(), 1 + angekommen);
    // After the cancel the progress bar is hidden, cancel is disabled again, and the upload button
    // is enabled once more.
    EXPECT_FALSE(Kind<QProgressBar>(&f, "Fortschritt")->isVisible());
    EXPECT_FALSE(abbrechen->isEnabled());
    EXPECT_TRUE(Kind<QPushButton>(&f, "VerzeichnisHochladen")->isEnabled());
    f.reject();
}

TEST(TFtpForm, TausendeFeindlicheNamenWerdenNurGezeigt) {
    Umgebung u;
    // The expected row count below is 1 + 5 + 10000: the parent entry, five further entries and
    // the 10000 names set in this server configuration.
    FtpTestServer server(FtpServerArt{false, false, "", 10000});
    SpeicherSchluesselbund bund;
    TFtpForm f(u.a(), bund, nullptr);
    f.show();
    Anmelden(f, server, u.ordner.pfad());
    auto* liste = Kind<QTreeWidget>(&f, "Verzeichnis");
    ASSERT_EQ(liste->topLevelItemCount(), 1 + 5 + 10000);
    // Row 3's name appears as plain text in the list, exactly as the test expects, and is not
    // acted on.
    EXPECT_EQ(liste->topLevelItem(3)->text(0), QStringLiteral("zeile?DELE y?[2J"));
    // A double click on "a/b" changes nothing but the log.
    const QPoint ab = liste->visualItemRect(liste->topLevelItem(2)).center();
    // A single click first selects row 2, so the double click that follows acts on that entry.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ab);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ab);
    ASSERT_TRUE(WartenBis([&] { return !f.steuerung().Laeuft(); }));
    // The server folder is still "/", and the last log line is the only trace of the double click.
    EXPECT_EQ(Kind<QLabel>(&f, "ServerOrdner")->text(), QStringLiteral("/"));
    auto* protokoll = Kind<QListWidget>(&f, "Protokoll");
    ASSERT_GT(protokoll->count(), 0);
    EXPECT_EQ(protokoll->item(protokoll->count() - 1)->text(),
              QStringLiteral("Verzeichnis nicht gewechselt : a/b"));
    f.reject();
    // After reject() the controller reports that it is closed.
    EXPECT_TRUE(f.steuerung().Geschlossen);
}

}  // namespace
}  // namespace zemo

namespace zemo {
namespace {

// Without a keyring to talk to, nothing is kept anywhere: no secret comes back, and no file
// holds it in its place.
TEST(QtSchluesselbund, OhneSchluesselbundWirdNichtsBehalten) {
    // A temporary folder becomes the config home, so any file the keyring code might write lands
    // where the loop below can search it.
    test::TempOrdner heim;
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray konfiguration = qgetenv("XDG_CONFIG_HOME");
    // The session bus address points at a socket that does not exist, so no keyring service can be
    // reached.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zemo-test-bus");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(heim.pfad().string()));
    QtSchluesselbund bund;
    // Writing fails and reading gives nothing back; Loeschen is called only to show that it still
    // returns.
    EXPECT_FALSE(bund.Schreiben("ftp://liga@127.0.0.1:21", "Kennwort-9876"));
    EXPECT_EQ(bund.Lesen("ftp://liga@127.0.0.1:21"), std::nullopt);
    bund.Loeschen("ftp://liga@127.0.0.1:21");
    // Every regular file under the temporary config home is searched for the secret's text, and a
    // hit reports the file's path.
    for (const auto& e : fs::recursive_directory_iterator(heim.pfad())) {
        if (e.is_regular_file()) {
            EXPECT_EQ(test::DateiInhalt(e.path()).find("Kennwort"), std::string::npos) << e.path();
        }
    }
    // The checks above are all EXPECT, so the test always reaches this restore; a variable that
    // was unset before, which qgetenv returns as a null array, is unset again rather than set to
    // an empty value.
    for (const auto& [name, wert] : {std::pair{"DBUS_SESSION_BUS_ADDRESS", bus},
                                     std::pair{"XDG_CONFIG_HOME", konfiguration}}) {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, wert);
    }
}

}  // namespace
}  // namespace zemo
