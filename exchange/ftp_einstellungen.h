#pragma once
// The FTP profiles: FTPSetting.FTP in the league files folder, one record of 4100 bytes with
// ten profiles. The password is never written here: it lives in the desktop's keyring, and
// the file's password field stays empty.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/benutzer.h"
#include "core/felder.h"
#include "core/schluesselbund.h"
#include "exchange/ftp_client.h"

namespace zemo {

struct FtpProfil {
    Text<100> Servername;
    Text<100> Benutzername;
    Text<100> Startverzeichnis;
    Text<100> ZemoDaten;  // the local folder that is uploaded
    Le<std::uint16_t> Port;
    u8 Passiv;
    u8 Uebertragung;  // 0 binary, 1 ASCII
    u8 Tls;           // 1: explicit TLS (AUTH TLS)
    // The length byte of the password text, always 0: the password is kept in the keyring. A
    // password an older file still holds is dropped when the file is written again.
    u8 Passwort;
};
static_assert(sizeof(FtpProfil) == 410 && alignof(FtpProfil) == 1);
static_assert(offsetof(FtpProfil, Servername) == 0);
static_assert(offsetof(FtpProfil, Benutzername) == 101);
static_assert(offsetof(FtpProfil, Startverzeichnis) == 202);
static_assert(offsetof(FtpProfil, ZemoDaten) == 303);
static_assert(offsetof(FtpProfil, Port) == 404);
static_assert(offsetof(FtpProfil, Passiv) == 406);
static_assert(offsetof(FtpProfil, Uebertragung) == 407);
static_assert(offsetof(FtpProfil, Tls) == 408);
static_assert(offsetof(FtpProfil, Passwort) == 409);

constexpr int kFtpProfile = 10;

struct FtpEinstellungen {
    FtpProfil Profil[kFtpProfile];
};
static_assert(sizeof(FtpEinstellungen) == 4100);

inline constexpr const char* kFtpDateiName = "FTPSetting.FTP";

// Ten empty profiles on port 21, passive, binary.
FtpEinstellungen FtpEinstellungenLeer();

// Reads the file; a missing file gives the empty profiles. A file that cannot be read or has
// another size gives them too, after "Die FTP-Daten konnten nicht geladen werden !".
FtpEinstellungen FtpEinstellungenLaden(const std::filesystem::path& datei, Benutzer& b);
// Writes the file with every password field empty; false after "Die FTP-Daten konnten nicht
// gespeichert werden !".
bool FtpEinstellungenSpeichern(const std::filesystem::path& datei, const FtpEinstellungen& e,
                               Benutzer& b);

// The key of a profile's password in the keyring.
std::string FtpSchluessel(const FtpProfil& p);

// What a profile gives the client; the password comes from the keyring, if it holds one.
FtpZugang FtpZugangAus(const FtpProfil& p, Schluesselbund& s);

}  // namespace zemo
