// zemo-cli hochladen: the sample league's whole site onto a real FTP server, compared file by
// file, and the failures a user meets on the command line.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "cli_lauf.h"
#include "exchange/ftp_testserver.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::FtpServerArt;
using test::FtpTestServer;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// The password reaches the command only through ZEMO_FTP_PASSWORT. It is set here, overwriting any
// value, and removed in the destructor so later tests do not inherit it.
class ZemoCliHochladen : public ::testing::Test {
protected:
    ZemoCliHochladen() {
        fs::copy_file(fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga", u.ordner / "Test.Lga");
        setenv("ZEMO_FTP_PASSWORT", FtpTestServer::kPasswort, 1);
    }
    ~ZemoCliHochladen() override { unsetenv("ZEMO_FTP_PASSWORT"); }

    // The site of the sample league with every page there is.
    fs::path Seite() {
        // Builds the site with every option and a fixed --heute. It is written to Netz/Test, the
        // folder named after the league.
        const Lauf l = Starten(
            {"--programm", u.ordner.pfad().string(), "html", (u.ordner / "Test.Lga").string(),
             "--ziel", (u.ordner / "Netz").string(), "--alle-optionen", "--heute", "15.03.2026"});
        EXPECT_EQ(l.code, 0) << l.fehler;
        return u.ordner / "Netz" / "Test";
    }
    Lauf Hochladen(const fs::path& ordner, const std::string& server,
                   std::vector<std::string> mehr = {}) {
        // The user name comes from the test server. The password is taken from the environment,
        // never from the command line.
        std::vector<std::string> aufruf = {"--programm", u.ordner.pfad().string(),
                                           "hochladen",  ordner.string(),
                                           "--server",   server,
                                           "--benutzer", FtpTestServer::kBenutzer};
        aufruf.insert(aufruf.end(), mehr.begin(), mehr.end());
        return Starten(aufruf);
    }
    Umgebung u;
};

TEST_F(ZemoCliHochladen, DieGanzeSeiteKommtAnMitUndOhneTls) {
    const fs::path seite = Seite();
    const auto lokal = Baum(seite);
    // More than fifty entries ensures the upload covers subfolders as well as the top pages.
    ASSERT_GT(lokal.size(), 50u);
    for (const bool tls : {false, true}) {
        // A fresh server for each pass, so the second pass cannot find the files of the first one.
        FtpTestServer server(FtpServerArt{tls, false, "", -1});
        // The remote folder must already exist, since a missing one makes the upload fail (see the
        // next test).
        fs::create_directories(server.home() / "www" / "liga");
        std::vector<std::string> mehr;
        // With TLS the command is given the test server's certificate so it can check the
        // connection.
        if (tls) mehr = {"--tls", "--zertifikate", server.zertifikat().string()};
        const Lauf l = Hochladen(
            seite, "ftp://127.0.0.1:" + std::to_string(server.port()) + "/www/liga", mehr);
        ASSERT_EQ(l.code, 0) << l.fehler;
        // Baum maps each path to its content, so this compares names and bytes of the whole tree.
        EXPECT_TRUE(Baum(server.home() / "www" / "liga") == lokal);
        // One line for each file sent.
        int gesendet = 0;
        // Counts every "Upload : " line on standard output, one per file sent.
        for (std::size_t p = 0; (p = l.aus.find("Upload : ", p)) != std::string::npos; ++p)
            ++gesendet;
        int dateien = 0;
        // Entries whose names end in '/' are folders and are not counted.
        for (const auto& [name, inhalt] : lokal) dateien += name.back() != '/';
        EXPECT_EQ(gesendet, dateien);
        EXPECT_NE(l.aus.find("Upload : index.htm\n"), std::string::npos);
        EXPECT_NE(l.fehler.find("Der Upload ist abgeschlossen !"), std::string::npos);
    }
}

TEST_F(ZemoCliHochladen, FehlerSindMeldungenUndKeinAbsturz) {
    FtpTestServer server;
    const fs::path ordner = u.ordner / "Netz";
    test::DateiSchreiben(ordner / "a.htm", "a");
    const std::string adresse = "ftp://127.0.0.1:" + std::to_string(server.port());

    // An address whose folder does not exist on the server is a failed run (code 1), not a call
    // error.
    const Lauf fehlt = Hochladen(ordner, adresse + "/gibtsnicht");
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_NE(fehlt.fehler.find("Verzeichnis nicht gewechselt : /gibtsnicht"), std::string::npos);

    // A wrong password must fail the login, must not appear in any message, and must leave the
    // server without the file.
    setenv("ZEMO_FTP_PASSWORT", "falsch", 1);
    const Lauf falsch = Hochladen(ordner, adresse + "/");
    EXPECT_EQ(falsch.code, 1);
    EXPECT_NE(falsch.fehler.find("Die Verbindung zum FTP-Server ist fehlgeschlagen :"),
              std::string::npos);
    EXPECT_EQ(falsch.fehler.find("falsch"), std::string::npos);  // no password in messages
    EXPECT_FALSE(fs::exists(server.home() / "a.htm"));

    // Malformed addresses are call errors (code 2): the wrong scheme, no host, port 0 and a port
    // that is not a number.
    for (const char* kaputt : {"http://127.0.0.1/", "ftp://", "ftp://host:0/", "ftp://host:x/"}) {
        const Lauf l = Hochladen(ordner, kaputt);
        EXPECT_EQ(l.code, 2) << kaputt;
    }
    // A local folder that does not exist fails the run with code 1.
    const Lauf keinOrdner = Hochladen(u.ordner / "fehlt", adresse + "/");
    EXPECT_EQ(keinOrdner.code, 1);
}

}  // namespace
}  // namespace zemo
