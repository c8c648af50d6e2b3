#pragma once
// The FTP dialog "FTP-Transfer für HTML-Dateien": the login data of ten profiles, the server
// folder with "<..>", the log, and the upload and deletion with their progress. The network
// work runs through a Hintergrund, in the window off its thread, so that "Transfer
// abbrechen" can be pressed while files are sent.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/hintergrund.h"
#include "core/schluesselbund.h"
#include "core/steuerelemente.h"
#include "exchange/ftp_client.h"
#include "exchange/ftp_einstellungen.h"

namespace zemo {

// A line of the server folder list.
struct FtpZeile {
    std::string Name;
    std::string Typ;  // "Directory" or "File"
};

class FtpForm {
public:
    FtpForm(Anwendung& a, Schluesselbund& schluesselbund, Hintergrund& hintergrund);

    static constexpr const char* kTitel = "FTP-Transfer für HTML-Dateien";
    static constexpr const char* kLaeuft = ".. der Datentransfer läuft ..";

    // Page "Anmeldedaten".
    Auswahlbox Profil{"Profil", "Profil", {}, 0};
    Eingabefeld Benutzername{"Benutzername", "Benutzername", "", 100};
    Eingabefeld Passwort{"Passwort", "Passwort", "", 100};
    Eingabefeld Servername{"Servername", "Servername", "", 100};
    Eingabefeld Startverzeichnis{"Startverzeichnis", "Startverzeichnis", "", 100};
    Eingabefeld Port{"Port", "Port", "21", 5};
    Eingabefeld ZemoDaten{"ZemoDaten", "ZEMO-Daten", "", 100};
    bool Passivmode = true;
    bool Tls = false;
    Auswahlbox Uebertragung{"Uebertragung", "Übertragung", {"Binär", "ASCII"}, 0};

    Schaltflaeche Anmelden{"Anmelden", "Anmelden"};
    Schaltflaeche Abmelden{"Abmelden", "Abmelden"};
    Schaltflaeche DateienLoeschen{"DateienLoeschen", "Dateien löschen"};
    Schaltflaeche VerzeichnisHochladen{"VerzeichnisHochladen", "Verzeichnis hochladen"};
    Schaltflaeche TransferAbbrechen{"TransferAbbrechen", "Transfer abbrechen"};

    // The server folder: "<..>" first, then its entries; the lines the user marked.
    std::vector<FtpZeile> Zeilen;
    std::vector<int> Markiert;
    std::string ServerOrdner;  // the folder shown, "/www/liga"
    int ListenStand = 0;       // counts up whenever Zeilen is filled anew

    // The progress bar: read by the window while a transfer runs.
    std::atomic<int> FortschrittPosition{0};
    std::atomic<int> FortschrittMaximum{0};
    bool FortschrittSichtbar = false;

    // Page "FTP-Status": a copy, as the transfer may add lines at any moment.
    std::vector<std::string> Protokoll() const;
    // Called from the transfer whenever the log or the progress moved.
    std::function<void()> Neuigkeit;

    bool Geschlossen = false;

    void ProfilChange(int index);
    void AnmeldenClick();
    void AbmeldenClick();
    void ZeileDoppelklick(int zeile);
    void ZeilenMarkieren(std::vector<int> zeilen);
    void DateienLoeschenClick();
    void VerzeichnisHochladenClick();
    // May be called while a transfer runs: it stops before the next file.
    void TransferAbbrechenClick();
    void ZemoDatenWaehlenClick();
    // The dialog closes: the profiles are written, the connection ends.
    void FormClose();

    bool Laeuft() const { return laeuft_; }
    bool Verbunden() const { return verbunden_; }
    const FtpEinstellungen& Einstellungen() const { return einstellungen_; }

private:
    void ProfilZeigen();
    void ProfilUebernehmen();
    void ProfilNamenSetzen();
    std::filesystem::path Datei() const;
    FtpZugang Zugang() const;
    void Protokollieren(const std::string& zeile);
    // Runs `arbeit` off the window's thread; `danach` back in the dialog; the buttons wait.
    void Auftrag(std::function<void()> arbeit, std::function<void()> danach);
    // The listing `neu` of the folder the connection is in becomes the list shown.
    void ListeZeigen(const std::optional<std::vector<FtpEintrag>>& neu);
    void Zustand();
    void VerbindungsFehler(const std::string& text);

    Anwendung& a_;
    Schluesselbund& schluesselbund_;
    Hintergrund& hintergrund_;
    FtpEinstellungen einstellungen_;
    int profil_ = 0;
    FtpVerbindung verbindung_;
    std::vector<FtpEintrag> eintraege_;  // the entries behind Zeilen[1..]
    bool verbunden_ = false;
    bool laeuft_ = false;
    std::atomic<bool> abbrechen_{false};
    mutable std::mutex protokollSperre_;
    std::vector<std::string> protokoll_;
};

}  // namespace zemo
