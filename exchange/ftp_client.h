#pragma once
// The FTP client: log in, list, change folder, create and delete, upload a folder with its
// structure. The server's folders are kept as absolute paths on our side, so every command
// names its target in full and a reused or re-opened connection can never act on a folder the
// user did not choose. Names a server sends are only ever used as names on that server.

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemo {

// The message of every failure of the connection, followed by what failed.
inline constexpr const char* kFtpVerbindungFehlt =
    "Die Verbindung zum FTP-Server ist fehlgeschlagen :\r";

enum class FtpUebertragung { Binaer, Ascii };

struct FtpZugang {
    std::string Server;
    int Port = 21;
    std::string Benutzer;
    std::string Passwort;
    bool Passiv = true;
    bool Tls = false;  // explicit TLS (AUTH TLS) for the commands and the data
    FtpUebertragung Uebertragung = FtpUebertragung::Binaer;
    // Certificates the server's certificate is checked against; empty: the system's.
    std::filesystem::path Zertifikate;
};

struct FtpEintrag {
    std::string Name;  // the bytes the server sent
    bool Ordner = false;
};

// A folder on the server: one entry per folder from the root.
using FtpPfad = std::vector<std::string>;
std::string FtpPfadText(const FtpPfad& pfad);  // "/a/b"

// True when a name from the server names one entry of the folder it was listed in: not
// empty, not "." or "..", no "/" and no control characters. Others are shown, never used.
bool FtpNameBrauchbar(std::string_view name);
// A server's name for the screen: UTF-8 as it is, anything else read as Windows-1252, control
// characters shown as "?".
std::string FtpAnzeigeName(std::string_view roh);

// The lines of an MLSD or a LIST answer; "." and ".." are left out.
std::vector<FtpEintrag> FtpListeLesen(std::string_view antwort, bool mlsd);

class FtpVerbindung {
public:
    FtpVerbindung();
    ~FtpVerbindung();
    FtpVerbindung(const FtpVerbindung&) = delete;
    FtpVerbindung& operator=(const FtpVerbindung&) = delete;

    // Logs in; the current folder becomes the one the server starts the user in.
    bool Verbinden(const FtpZugang& zugang);
    void Trennen();
    bool Verbunden() const { return verbunden_; }

    const FtpPfad& Ordner() const { return ordner_; }
    // A folder typed by the user ("www/liga", "/www", ".."), from the current one.
    FtpPfad Aufloesen(std::string_view text) const;
    // The entry `name` of the current folder; nothing when the name is not usable.
    std::optional<FtpPfad> Unter(std::string_view name) const;

    // Becomes the current folder when the server lets us into it.
    bool Wechseln(const FtpPfad& ziel);
    std::optional<std::vector<FtpEintrag>> Auflisten(const FtpPfad& ordner);
    bool OrdnerErstellen(const FtpPfad& ordner);
    bool OrdnerEntfernen(const FtpPfad& ordner);  // an empty folder
    bool DateiLoeschen(const FtpPfad& datei);
    bool DateiHochladen(const std::filesystem::path& lokal, const FtpPfad& ziel);

    // What went wrong last, for the log and the message.
    const std::string& Fehlertext() const { return fehler_; }
    // The last failure was the connection's (not a refusal of the server).
    bool VerbindungVerloren() const { return verloren_; }

private:
    std::string Adresse(const FtpPfad& pfad, bool ordner) const;
    void Vorbereiten(const std::string& adresse);
    bool Ausfuehren();
    bool Befehl(const std::string& befehl);

    void* curl_ = nullptr;
    void* multi_ = nullptr;  // holds the open connection between the commands
    FtpZugang zugang_;
    FtpPfad ordner_;
    bool verbunden_ = false;
    bool mlsd_ = true;  // the server understands MLSD; else LIST is read
    bool verloren_ = false;
    std::string fehler_;
    char fehlerPuffer_[256] = {};
};

// --- the recursive jobs of the dialog and the command line ---

// Log lines and progress of a job; `abbrechen` is asked between files and may be set from
// another thread.
struct FtpRueckmeldung {
    std::function<void(const std::string& zeile)> protokoll;
    std::function<void()> dateiFertig;
    const std::atomic<bool>* abbrechen = nullptr;
};

enum class FtpErgebnis { Fertig, Abgebrochen, OrdnerFehlt, Fehler };

// The number of files an upload of `ordner` sends.
int FtpDateienZaehlen(const std::filesystem::path& ordner);

// Uploads the content of the local folder into the current server folder, sub-folders as
// sub-folders. The current folder is the same afterwards, also after a cancel or a failure.
FtpErgebnis FtpHochladen(FtpVerbindung& v, const std::filesystem::path& ordner,
                         const FtpRueckmeldung& r);

// Deletes the entry `name` of the current folder, a folder with everything in it. `meldung`
// receives the text for the user when something could not be deleted.
bool FtpLoeschen(FtpVerbindung& v, const FtpEintrag& eintrag, std::string& meldung);

}  // namespace zemo
