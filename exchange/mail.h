#pragma once
// The support mail: a plain-text message with files attached, sent by SMTP to the maker's
// support address. Server, port, accounts and address are not built in: they stand in
// Setting.ini, section "Support", so an installation can name its own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/pfade.h"

namespace zemo {

// Section "Support" of Setting.ini: Server, Port, Absender (the sending account's address),
// Empfaenger (the support address) and Benutzer (the login; without a user the server is used
// without login). The login's password is no setting: it is typed in the dialog and kept in
// the keyring (MailSchluessel).
struct MailEinstellungen {
    std::string Server;
    int Port = 25;
    std::string Absender;
    std::string Empfaenger;
    std::string Benutzer;
    std::string Passwort;
};

// The keyring's name for the password of the login.
std::string MailSchluessel(const MailEinstellungen& e);

// Reads the section; `fehler` gets a German sentence naming what is missing or wrong, and
// stays empty when the settings can send.
MailEinstellungen MailEinstellungenLesen(const Pfade& pfade, std::string& fehler);

struct MailAnhang {
    std::string Name;    // the file name the mail shows, without folder
    std::string Inhalt;  // the file's bytes
};

struct MailNachricht {
    std::string AbsenderName;    // the person writing, shown beside the sending account
    std::string AntwortAdresse;  // where the answer goes; empty for none
    std::string Betreff;
    std::string Text;  // UTF-8; any line end
    std::vector<MailAnhang> Anhaenge;
};

// Whether a text is a plain mail address (local part "@" domain, no blank, no bracket, no
// control character), fit for an envelope and an address header.
bool GueltigeMailAdresse(std::string_view adresse);

// A header value that cannot end its header line: control characters become blanks, and a
// text beyond printable ASCII is written as UTF-8 encoded words.
std::string KopfWert(std::string_view text);

// Base64 in lines of 76 characters, each ended by CR LF.
std::string Base64Zeilen(std::string_view bytes);

// The whole message as it goes over the wire, CR LF throughout. `grenze` separates the MIME
// parts, `datum` is the value of the Date header.
std::string MailText(const MailNachricht& nachricht, const MailEinstellungen& einstellungen,
                     std::string_view grenze, std::string_view datum);

// Sends the message; the error's text, or empty on success. Touches nothing but the network,
// so it may run on any thread.
std::string MailSenden(const MailEinstellungen& einstellungen, const MailNachricht& nachricht);

// The distribution's name from an os-release file (PRETTY_NAME, else NAME); empty when the
// file gives none.
std::string DistributionsName(const std::filesystem::path& osRelease);

// The line that names the system in a support mail: "Linux : " and the distribution.
std::string SystemZeile(const std::filesystem::path& osRelease = "/etc/os-release");

}  // namespace zemo
