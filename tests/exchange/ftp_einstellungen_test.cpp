// The profile file: its bytes survive a round trip, it never holds a password, and the
// password goes to the keyring.

#include "exchange/ftp_einstellungen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "exchange/ftp_form.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;

// A file written by hand: every byte its own value, texts with leftovers behind their length.
std::string HandgeschriebeneDatei(bool mitPasswort) {
    // 4100 bytes as 10 profiles of 410 each; no two neighbouring bytes share a value, so any byte
    // moved or rewritten on saving shows up.
    std::string bytes(4100, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    for (int p = 0; p < 10; ++p) {
        char* profil = bytes.data() + p * 410;
        const char* server = p == 3 ? "ftp.example.org" : "";
        // Each of the four text fields is 101 bytes, starting with a length byte. Only profile 3
        // has a server (length 15); the other fields claim 5 characters of the filler.
        for (int feld = 0; feld < 4; ++feld)
            profil[feld * 101] = static_cast<char>(feld == 0 ? std::strlen(server) : 5);
        std::memcpy(profil + 1, server, std::strlen(server));
        // The port is 21 and 0 at offsets 404 and 405, which loads as 21.
        profil[404] = 21;
        profil[405] = 0;
        // Offset 409 is 7 when a password is marked and 0 when not; the next test expects saving
        // to leave 0 there.
        profil[409] = mitPasswort ? 7 : 0;
    }
    return bytes;
}

TEST(FtpEinstellungen, DateiBleibtByteFuerByteGleich) {
    Umgebung u;
    const fs::path datei = u.ordner / "FTPSetting.FTP";
    const std::string bytes = HandgeschriebeneDatei(false);
    DateiSchreiben(datei, bytes);
    const FtpEinstellungen e = FtpEinstellungenLaden(datei, u.benutzer);
    EXPECT_EQ(e.Profil[3].Servername.get(), "ftp.example.org");
    EXPECT_EQ(e.Profil[3].Port.get(), 21);
    ASSERT_TRUE(FtpEinstellungenSpeichern(datei, e, u.benutzer));
    EXPECT_EQ(DateiInhalt(datei), bytes);
    // Loading and saving a good file writes no message for the user.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST(FtpEinstellungen, EinAltesPasswortVerschwindetBeimSchreiben) {
    Umgebung u;
    const fs::path datei = u.ordner / "FTPSetting.FTP";
    DateiSchreiben(datei, HandgeschriebeneDatei(true));
    ASSERT_TRUE(
        FtpEinstellungenSpeichern(datei, FtpEinstellungenLaden(datei, u.benutzer), u.benutzer));
    // Saving keeps every byte except that one, so the result equals the file written without a
    // password.
    EXPECT_EQ(DateiInhalt(datei), HandgeschriebeneDatei(false));
}

TEST(FtpEinstellungen, FehlendeKaputteUndUnschreibbareDateien) {
    Umgebung u;
    const fs::path datei = u.ordner / "FTPSetting.FTP";
    FtpEinstellungen e = FtpEinstellungenLaden(datei, u.benutzer);
    EXPECT_TRUE(u.benutzer.protokoll.empty());  // no file yet: empty profiles, no message
    // Missing profiles get port 21 and passive mode.
    EXPECT_EQ(e.Profil[9].Port.get(), 21);
    EXPECT_EQ(e.Profil[9].Passiv, 1);

    // Only exactly 4100 bytes are accepted: an empty file, one byte short and one byte over are
    // all rejected with a message and empty profiles.
    for (const std::size_t groesse : {std::size_t{0}, std::size_t{4099}, std::size_t{4101}}) {
        DateiSchreiben(datei, std::string(groesse, 'x'));
        e = FtpEinstellungenLaden(datei, u.benutzer);
        EXPECT_EQ(u.benutzer.letzterText(), "Die FTP-Daten konnten nicht geladen werden !");
        EXPECT_EQ(e.Profil[0].Servername.get(), "");
    }
    const std::string kaputt = DateiInhalt(datei);
    // Saving into a folder that does not exist fails with a message.
    EXPECT_FALSE(FtpEinstellungenSpeichern(u.ordner / "fehlt" / "FTPSetting.FTP", e, u.benutzer));
    EXPECT_EQ(u.benutzer.letzterText(), "Die FTP-Daten konnten nicht gespeichert werden !");
    EXPECT_EQ(DateiInhalt(datei), kaputt);  // the broken file was never overwritten
}

TEST(FtpEinstellungen, DasPasswortLiegtImSchluesselbundNieInDerDatei) {
    Umgebung u;
    SpeicherSchluesselbund bund;
    SofortHintergrund sofort;
    // The form saves to FTPSetting.FTP in the Files folder when it closes.
    const fs::path datei = u.a().pfade.Pfad_Files / "FTPSetting.FTP";
    {
        FtpForm f(u.a(), bund, sofort);
        f.ProfilChange(2);
        f.Servername.setzen("127.0.0.1");
        // Nothing listens on port 1, so the login fails and the password is never confirmed.
        f.Port.setzen("1");  // nobody answers there
        f.Benutzername.setzen("liga");
        f.Passwort.setzen("Kennwort-1234");
        f.Tls = true;
        f.Uebertragung.waehlen(1);
        f.AnmeldenClick();
        EXPECT_FALSE(f.Verbunden());
        f.FormClose();
        EXPECT_TRUE(f.Geschlossen);
    }
    const std::string bytes = DateiInhalt(datei);
    ASSERT_EQ(bytes.size(), 4100u);
    EXPECT_EQ(bytes.find("Kennwort"), std::string::npos);
    // The keyring gains nothing, because only a password a server accepted is stored there.
    EXPECT_TRUE(bund.geheimnisse.empty());  // never accepted by a server

    // The keyring entry is looked up under the scheme, the user, the server and the port.
    bund.geheimnisse["ftp://liga@127.0.0.1:1"] = "Kennwort-1234";
    FtpForm wieder(u.a(), bund, sofort);
    EXPECT_EQ(wieder.Passwort.Text, "");  // profile 1 is empty
    wieder.ProfilChange(2);
    EXPECT_EQ(wieder.Servername.Text, "127.0.0.1");
    EXPECT_EQ(wieder.Port.Text, "1");
    EXPECT_TRUE(wieder.Tls);
    EXPECT_EQ(wieder.Uebertragung.ItemIndex, 1);
    EXPECT_EQ(wieder.Passwort.Text, "Kennwort-1234");
    // The profile list counts from 1, so index 2 shows as "3".
    EXPECT_EQ(wieder.Profil.Items[2], "3 : 127.0.0.1");

    KeinSchluesselbund keiner;
    // Without a keyring the profile still loads, but the password stays empty.
    FtpForm ohne(u.a(), keiner, sofort);
    ohne.ProfilChange(2);
    EXPECT_EQ(ohne.Passwort.Text, "");
}

}  // namespace
}  // namespace zemo
