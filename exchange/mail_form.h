#pragma once
// The mail dialog: a support request or a fault report to the maker, with the league file and
// the game-systems file attached.

#include <filesystem>
#include <optional>
#include <string>

#include "core/anwendung.h"
#include "core/schluesselbund.h"
#include "core/steuerelemente.h"
#include "exchange/mail.h"

namespace zemo {

enum class MailModus { Support = 1, Fehler = 2 };

class MailForm {
public:
    MailForm(Anwendung& a, MailModus modus, Schluesselbund& schluesselbund);

    static constexpr const char* kTitel = "ZEMO Support";

    MailModus Modus;
    Optionsfeld Support{"Support", "Supportanfrage"};
    Optionsfeld Fehler{"Fehler", "Fehler melden"};
    Eingabefeld Name{"Name", "Ihr Name", "", 80};
    Eingabefeld EMail{"EMail", "Ihre E-Mail-Adresse", "", 100};
    Eingabefeld Betreff{"Betreff", "Betreff", "", 100};
    Eingabefeld Anhang{"Anhang", "Anhang", ""};
    // Shown when the mail server wants a login; filled from the keyring, kept there after a
    // mail went.
    Eingabefeld Passwort{"Passwort", "Passwort", "", 100};
    std::string Text;  // the request as typed, starting with the mode's greeting lines
    Schaltflaeche Durchsuchen{"Durchsuchen", "Durchsuchen"};
    Schaltflaeche Senden{"Senden", "Anfrage senden"};
    bool Sendet = false;  // a mail is on its way: nothing can be changed meanwhile
    bool Geschlossen = false;

    // The file naming the system in the appended lines.
    std::filesystem::path OsRelease = "/etc/os-release";

    // Support request or fault report: the subject and the greeting lines follow the mode; a
    // text the user has written below the greeting stays.
    void ModusClick(MailModus modus);
    // Picks the file to attach.
    void DurchsuchenClick();

    // What goes to the server, taken from the dialog.
    struct Auftrag {
        MailEinstellungen einstellungen;
        MailNachricht nachricht;
    };
    // The two halves of sending around the transfer, which the view runs off its thread:
    // the settings and files are checked and read, the user is told that the mail goes now.
    // Nothing when something is missing (the user has been told why).
    std::optional<Auftrag> SendenVorbereiten();
    // The transfer's outcome: empty for success, else the error's text.
    void SendenFertig(const std::string& fehler);
    // All three in one, for callers that may wait.
    void SendenClick();

    void ZurueckClick();

private:
    void Fehlgeschlagen(const std::string& fehler);
    void ZustandSetzen();
    Anwendung& a_;
    Schluesselbund& schluesselbund_;
    std::string schluessel_;  // the login the password belongs to; empty without login
};

// The greeting lines a mode's text starts with, each ended by a line feed.
std::string MailAnfang(MailModus modus);
// The subject of a mode.
std::string MailBetreff(MailModus modus);

}  // namespace zemo
