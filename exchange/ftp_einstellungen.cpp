/*
 * Loads and stores the ten FTP profiles as one raw 4100-byte image of FtpEinstellungen and turns a
 * profile into the FtpZugang the client uses. Loading starts from the empty profiles and copies
 * the file over them only when its size matches exactly. Saving empties every password field
 * first, so a password reaches the client only through the keyring, under the key FtpSchluessel
 * builds from user, server and port.
 */
#include "exchange/ftp_einstellungen.h"

#include <cstring>
#include <string_view>

#include "core/dateien.h"

namespace zemo {

FtpEinstellungen FtpEinstellungenLeer() {
    FtpEinstellungen e;
    // Zeroing every byte also sets each text's length byte to 0, so all texts read empty before
    // port and passive mode are set.
    std::memset(&e, 0, sizeof e);
    for (FtpProfil& p : e.Profil) {
        p.Port.set(21);
        p.Passiv = 1;
    }
    return e;
}

FtpEinstellungen FtpEinstellungenLaden(const std::filesystem::path& datei, Benutzer& b) {
    FtpEinstellungen e = FtpEinstellungenLeer();
    std::error_code f;
    if (!std::filesystem::exists(datei, f)) return e;
    const auto bytes = DateiLesen(datei, sizeof(FtpEinstellungen) + 1);
    if (!bytes || bytes->size() != sizeof(FtpEinstellungen)) {
        b.Fehler("Die FTP-Daten konnten nicht geladen werden !");
        return e;
    }
    std::memcpy(&e, bytes->data(), sizeof e);
    return e;
}

bool FtpEinstellungenSpeichern(const std::filesystem::path& datei, const FtpEinstellungen& e,
                               Benutzer& b) {
    FtpEinstellungen ohne = e;
    // Only the copy is changed, so the caller's profiles keep their password byte.
    for (FtpProfil& p : ohne.Profil) p.Passwort = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(&ohne), sizeof ohne);
    if (AtomarSchreiben(datei, bytes)) return true;
    b.Fehler("Die FTP-Daten konnten nicht gespeichert werden !");
    return false;
}

std::string FtpSchluessel(const FtpProfil& p) {
    return "ftp://" + p.Benutzername.get() + "@" + p.Servername.get() + ":" +
           std::to_string(p.Port.get());
}

FtpZugang FtpZugangAus(const FtpProfil& p, Schluesselbund& s) {
    FtpZugang z;
    z.Server = p.Servername.get();
    z.Port = p.Port.get();
    z.Benutzer = p.Benutzername.get();
    z.Passiv = p.Passiv != 0;
    z.Tls = p.Tls != 0;
    z.Uebertragung = p.Uebertragung == 1 ? FtpUebertragung::Ascii : FtpUebertragung::Binaer;
    // The key needs both names, so without them the keyring is not asked and the password stays
    // empty.
    if (!z.Benutzer.empty() && !z.Server.empty())
        z.Passwort = s.Lesen(FtpSchluessel(p)).value_or("");
    return z;
}

}  // namespace zemo
