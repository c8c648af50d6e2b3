/*
 * FTP client on libcurl: FtpVerbindung logs in, tracks the current remote folder as a list of
 * segments and runs each operation as a fresh transfer on one reused easy handle driven through a
 * multi handle. FtpListeLesen parses MLSD, DOS-style and Unix-style listing lines, and the
 * recursive helpers upload a local folder tree or delete a remote one. Verbinden must succeed
 * first, since every operation returns false at once without a handle. A failed operation leaves
 * its text in fehler_ and sets verloren_ only when the failure is not a server refusal; the
 * recursive jobs use that to decide whether to go on or stop.
 */
#include "exchange/ftp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>

#include "core/text.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

CURL* Griff(void* p) { return static_cast<CURL*>(p); }

void CurlStarten() {
    static std::once_flag einmal;
    // curl_global_init has to run once before any handle is made; call_once makes the first
    // FtpVerbindung do it, even when several threads construct one.
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Sammeln(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    // Returning fewer bytes than were handed over would make libcurl abort the listing, so the
    // full count is returned.
    static_cast<std::string*>(ziel)->append(daten, groesse * anzahl);
    return groesse * anzahl;
}

// Every byte but the unreserved ones is escaped, so a name stays one segment of the address.
std::string Kodiert(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string aus;
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            aus += static_cast<char>(c);
        } else {
            aus += '%';
            // Example: a blank (0x20) becomes "%20", a slash (0x2F) becomes "%2F".
            aus += kHex[c >> 4];
            aus += kHex[c & 15];
        }
    }
    return aus;
}

bool Utf8Gueltig(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // folge is the number of continuation bytes the lead byte announces; 4 marks a byte that
        // cannot start a sequence, such as a lone 10xxxxxx byte or anything from 0xF8 up.
        const std::size_t folge = c < 0x80             ? 0
                                  : (c & 0xE0) == 0xC0 ? 1
                                  : (c & 0xF0) == 0xE0 ? 2
                                  : (c & 0xF8) == 0xF0 ? 3
                                                       : 4;
        // For folge 0 the bound is size + 1, which i never reaches. Otherwise the sequence must
        // end inside the text: a lone "\xC3" has i = 0, folge = 1, and 1 >= 1 rejects it.
        if (folge == 4 || i + folge >= s.size() + (folge == 0)) return false;
        for (std::size_t k = 1; k <= folge; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += folge + 1;
    }
    return true;
}

// The host part of the address: a name or an address, nothing that could add a user, a path or
// another scheme.
std::optional<std::string> Rechner(std::string_view server) {
    if (server.rfind("ftp://", 0) == 0) server.remove_prefix(6);
    while (!server.empty() && server.back() == '/') server.remove_suffix(1);
    if (server.empty()) return std::nullopt;
    // Any colon makes the text count as an IPv6 literal, which is then allowed its colons and
    // brackets.
    const bool ipv6 = server.find(':') != std::string_view::npos;
    for (unsigned char c : server)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' &&
            !(ipv6 && (c == ':' || c == '[' || c == ']')))
            return std::nullopt;
    // The brackets keep the ":port" added later from being read as part of the address: "::1"
    // becomes "[::1]".
    if (ipv6 && server.front() != '[') return "[" + std::string(server) + "]";
    return std::string(server);
}

// The answers that are the server's refusal; every other failure is the connection's.
bool IstAblehnung(CURLcode code) {
    switch (code) {
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_QUOTE_ERROR:
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_URL_MALFORMAT:
        case CURLE_READ_ERROR: return true;
        default: return false;
    }
}

FtpPfad PfadAusText(const FtpPfad& basis, std::string_view text) {
    // A leading slash starts at the root, otherwise at basis. Example: basis {a,b} with "../c/./d"
    // pops to {a}, adds c, skips ".", adds d, giving {a,c,d}. A ".." at the root is ignored.
    FtpPfad pfad = (!text.empty() && text.front() == '/') ? FtpPfad{} : basis;
    std::size_t anfang = 0;
    // The bound is <= so the segment after the last slash is read too; its end is size, and anfang
    // becomes size + 1, which ends the loop.
    while (anfang <= text.size()) {
        std::size_t ende = text.find('/', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view teil = text.substr(anfang, ende - anfang);
        if (teil == "..") {
            if (!pfad.empty()) pfad.pop_back();
        } else if (!teil.empty() && teil != ".") {
            pfad.emplace_back(teil);
        }
        anfang = ende + 1;
    }
    return pfad;
}

}  // namespace

std::string FtpPfadText(const FtpPfad& pfad) {
    // Example: {a,b} gives "/a/b". The text is always absolute, which the MKD, RMD and DELE
    // commands rely on.
    if (pfad.empty()) return "/";
    std::string text;
    for (const std::string& teil : pfad) text += "/" + teil;
    return text;
}

bool FtpNameBrauchbar(std::string_view name) {
    // These names would change the path when joined as one segment. Control bytes are refused
    // because a CR or LF would split the command line sent to the server.
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '/' || b < 0x20 || b == 0x7F;
    });
}

std::string FtpAnzeigeName(std::string_view roh) {
    // Names that are not valid UTF-8 are read as Windows-1252 and converted before being shown.
    std::string text = Utf8Gueltig(roh) ? std::string(roh) : Cp1252ZuUtf8(roh);
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // C1 controls are two bytes in UTF-8: C2 80..9F.
        if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            aus += '?';
            ++i;
        } else {
            aus += (b < 0x20 || b == 0x7F) ? '?' : text[i];
        }
    }
    return aus;
}

// The answer is split at LF, with a trailing CR dropped and empty lines skipped. With mlsd false,
// a line starting with a digit is read as the DOS format and any other line as the Unix format.
std::vector<FtpEintrag> FtpListeLesen(std::string_view antwort, bool mlsd) {
    std::vector<FtpEintrag> eintraege;
    std::size_t anfang = 0;
    while (anfang < antwort.size()) {
        std::size_t ende = antwort.find('\n', anfang);
        if (ende == std::string_view::npos) ende = antwort.size();
        std::string_view zeile = antwort.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        if (zeile.empty()) continue;

        FtpEintrag e;
        if (mlsd) {
            // "fact=value;fact=value; name": the name follows the first blank.
            const std::size_t blank = zeile.find(' ');
            if (blank == std::string_view::npos) continue;
            // The facts are lowercased so "Type=DIR;" also matches. cdir and pdir entries name the
            // listed folder itself and its parent, so they are skipped.
            const std::string fakten = KleinCp1252(zeile.substr(0, blank));
            e.Name = std::string(zeile.substr(blank + 1));
            if (fakten.find("type=cdir") != std::string::npos ||
                fakten.find("type=pdir") != std::string::npos)
                continue;
            e.Ordner = fakten.find("type=dir;") != std::string::npos;
        } else if (std::isdigit(static_cast<unsigned char>(zeile.front()))) {
            // "01-31-24  10:00AM  <DIR>  name" or "... 1234 name"
            std::size_t pos = 0;
            std::string_view feld[3];
            // Reads date, time and the <DIR>-or-size field. Example: "01-31-24  10:00AM  <DIR>
            // name" gives "01-31-24", "10:00AM" and "<DIR>", with "name" following. std::min maps
            // a missing blank (npos) to the line's end.
            for (auto& f : feld) {
                pos = zeile.find_first_not_of(' ', pos);
                if (pos == std::string_view::npos) break;
                const std::size_t feldEnde = std::min(zeile.find(' ', pos), zeile.size());
                f = zeile.substr(pos, feldEnde - pos);
                pos = feldEnde;
            }
            pos = zeile.find_first_not_of(' ', pos);
            if (pos == std::string_view::npos) continue;
            e.Name = std::string(zeile.substr(pos));
            e.Ordner = feld[2] == "<DIR>";
        } else {
            // "drwxr-xr-x 2 user group 4096 Jan 31 10:00 name": eight fields before the name.
            if (zeile.rfind("total", 0) == 0) continue;
            std::size_t pos = 0;
            bool vollstaendig = true;
            // Skips eight blank-separated fields. Afterwards pos is on the blank that ends the
            // eighth one, so the name starts at pos + 1. A line with fewer fields is dropped.
            for (int feld = 0; feld < 8 && vollstaendig; ++feld) {
                pos = zeile.find_first_not_of(' ', pos);
                if (pos == std::string_view::npos)
                    vollstaendig = false;
                else
                    pos = zeile.find(' ', pos);
                if (pos == std::string_view::npos) vollstaendig = false;
            }
            if (!vollstaendig || pos + 1 > zeile.size()) continue;
            e.Name = std::string(zeile.substr(pos + 1));
            e.Ordner = zeile.front() == 'd';
            // A symbolic link is listed as "name -> target"; only the link's own name is kept, and
            // it is not marked as a folder.
            if (zeile.front() == 'l')
                if (const std::size_t pfeil = e.Name.find(" -> "); pfeil != std::string::npos)
                    e.Name.resize(pfeil);
        }
        // LoeschenIn recurses into every listed folder, so "." or ".." must never reach it.
        if (e.Name == "." || e.Name == "..") continue;
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

FtpVerbindung::FtpVerbindung() { CurlStarten(); }

FtpVerbindung::~FtpVerbindung() { Trennen(); }

void FtpVerbindung::Trennen() {
    // Each handle is freed only when present and then set to null, so the destructor after an
    // explicit Trennen frees nothing twice.
    if (curl_) curl_easy_cleanup(Griff(curl_));
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_ = nullptr;
    multi_ = nullptr;
    verbunden_ = false;
    ordner_.clear();
}

std::string FtpVerbindung::Adresse(const FtpPfad& pfad, bool ordner) const {
    // "%2F" first: the path is absolute, not below the folder the server starts us in.
    std::string adresse =
        "ftp://" + *Rechner(zugang_.Server) + ":" + std::to_string(zugang_.Port) + "/%2F";
    for (std::size_t i = 0; i < pfad.size(); ++i) adresse += (i ? "/" : "") + Kodiert(pfad[i]);
    // The trailing slash makes libcurl treat the address as a folder to change into or list, not
    // as a file.
    if (ordner) adresse += "/";
    return adresse;
}

void FtpVerbindung::Vorbereiten(const std::string& adresse) {
    CURL* c = Griff(curl_);
    // The reset clears the upload, quote, custom-request and write settings of the previous
    // operation, so each operation starts from the same options.
    curl_easy_reset(c);
    fehlerPuffer_[0] = 0;
    // The buffer is emptied first so Ausfuehren can tell whether libcurl wrote a detailed message.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerPuffer_);
    curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, zugang_.Benutzer.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, zugang_.Passwort.c_str());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // SINGLECWD sends one CWD to the whole folder part. With the leading "%2F" that target is
    // absolute, such as "/a/b c".
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    // A server that stops answering in the middle of a file ends the transfer after a while.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    // In active mode, "-" lets libcurl pick the local address of the control connection.
    if (!zugang_.Passiv) curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
    if (zugang_.Tls) {
        // CURLUSESSL_ALL requires encryption for the login and the data; a server without it fails
        // the transfer instead of going on in the clear.
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        if (!zugang_.Zertifikate.empty())
            curl_easy_setopt(c, CURLOPT_CAINFO, zugang_.Zertifikate.c_str());
    }
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT,
                     zugang_.Uebertragung == FtpUebertragung::Ascii ? 1L : 0L);
}

bool FtpVerbindung::Ausfuehren() {
    // Through a multi handle that keeps the connections, waiting at most 10 ms at a time: the
    // library sometimes waits a whole second before it opens a TLS data connection when left
    // to its own loop.
    CURLM* multi = static_cast<CURLM*>(multi_);
    curl_multi_add_handle(multi, Griff(curl_));
    CURLcode code = CURLE_OK;
    for (int laufend = 1; laufend;) {
        if (curl_multi_perform(multi, &laufend) != CURLM_OK) {
            // A multi-handle error is reported as a send error. That code is not a refusal, so the
            // connection counts as lost.
            code = CURLE_SEND_ERROR;
            break;
        }
        if (laufend) curl_multi_poll(multi, nullptr, 0, 10, nullptr);
    }
    int rest = 0;
    while (CURLMsg* nachricht = curl_multi_info_read(multi, &rest))
        if (nachricht->msg == CURLMSG_DONE) code = nachricht->data.result;
    // The easy handle is taken off again so the next operation can add it after its own reset. The
    // connection stays in the multi handle's cache for reuse.
    curl_multi_remove_handle(multi, Griff(curl_));
    if (code == CURLE_OK) {
        fehler_.clear();
        verloren_ = false;
        return true;
    }
    fehler_ = fehlerPuffer_[0] ? fehlerPuffer_ : curl_easy_strerror(code);
    verloren_ = !IstAblehnung(code);
    return false;
}

bool FtpVerbindung::Befehl(const std::string& befehl) {
    if (!curl_) return false;
    Vorbereiten(Adresse({}, true));
    // The command is sent as a quote command ahead of an empty transfer on the root folder; NOBODY
    // keeps any listing or file from being fetched.
    curl_slist* liste = curl_slist_append(nullptr, befehl.c_str());
    curl_easy_setopt(Griff(curl_), CURLOPT_QUOTE, liste);
    curl_easy_setopt(Griff(curl_), CURLOPT_NOBODY, 1L);
    const bool ok = Ausfuehren();
    // The option is cleared before the list is freed, so the handle never keeps a pointer to freed
    // memory.
    curl_easy_setopt(Griff(curl_), CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(liste);
    return ok;
}

bool FtpVerbindung::Verbinden(const FtpZugang& zugang) {
    Trennen();
    zugang_ = zugang;
    // Each new login tries MLSD again, even if the previous server lacked it.
    mlsd_ = true;
    // A bad server name or a port outside 1..65535 counts as a lost connection, so callers do not
    // retry on this session.
    if (!Rechner(zugang.Server) || zugang.Port < 1 || zugang.Port > 65535) {
        fehler_ = "Ungültiger Servername";
        verloren_ = true;
        return false;
    }
    curl_ = curl_easy_init();
    multi_ = curl_multi_init();
    // The bare server address: the login, and the folder the server starts us in.
    Vorbereiten("ftp://" + *Rechner(zugang.Server) + ":" + std::to_string(zugang.Port) + "/");
    curl_easy_setopt(Griff(curl_), CURLOPT_NOBODY, 1L);
    if (!Ausfuehren()) {
        Trennen();
        return false;
    }
    const char* eingang = nullptr;
    curl_easy_getinfo(Griff(curl_), CURLINFO_FTP_ENTRY_PATH, &eingang);
    // Example: an entry path "/home/u" gives {home,u}; a server that reports none starts at the
    // root.
    ordner_ = PfadAusText({}, eingang ? eingang : "/");
    verbunden_ = true;
    return true;
}

FtpPfad FtpVerbindung::Aufloesen(std::string_view text) const { return PfadAusText(ordner_, text); }

std::optional<FtpPfad> FtpVerbindung::Unter(std::string_view name) const {
    // Only a name that stays one segment is accepted, so the result is always a direct child of
    // the current folder.
    if (!FtpNameBrauchbar(name)) return std::nullopt;
    FtpPfad pfad = ordner_;
    pfad.emplace_back(name);
    return pfad;
}

bool FtpVerbindung::Wechseln(const FtpPfad& ziel) {
    if (!curl_) return false;
    // Only the change of folder, no transfer: the server must let us in.
    Vorbereiten(Adresse(ziel, true));
    curl_easy_setopt(Griff(curl_), CURLOPT_NOBODY, 1L);
    if (!Ausfuehren()) return false;
    ordner_ = ziel;
    return true;
}

std::optional<std::vector<FtpEintrag>> FtpVerbindung::Auflisten(const FtpPfad& ordner) {
    if (!curl_) return std::nullopt;
    for (int versuch = 0; versuch < 2; ++versuch) {
        std::string antwort;
        Vorbereiten(Adresse(ordner, true));
        if (mlsd_) curl_easy_setopt(Griff(curl_), CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(Griff(curl_), CURLOPT_WRITEFUNCTION, Sammeln);
        curl_easy_setopt(Griff(curl_), CURLOPT_WRITEDATA, &antwort);
        if (Ausfuehren()) return FtpListeLesen(antwort, mlsd_);
        // A server without MLSD: its LIST is read instead, from now on.
        if (verloren_ || !mlsd_) return std::nullopt;
        const std::string mlsdFehler = fehler_;
        mlsd_ = false;
        if (versuch == 1) fehler_ = mlsdFehler;
    }
    return std::nullopt;
}

bool FtpVerbindung::OrdnerErstellen(const FtpPfad& ordner) {
    return Befehl("MKD " + FtpPfadText(ordner));
}

bool FtpVerbindung::OrdnerEntfernen(const FtpPfad& ordner) {
    return Befehl("RMD " + FtpPfadText(ordner));
}

bool FtpVerbindung::DateiLoeschen(const FtpPfad& datei) {
    return Befehl("DELE " + FtpPfadText(datei));
}

bool FtpVerbindung::DateiHochladen(const fs::path& lokal, const FtpPfad& ziel) {
    if (!curl_) return false;
    // The unique_ptr closes the file on every return path, including after a failed transfer.
    std::unique_ptr<FILE, int (*)(FILE*)> datei(std::fopen(lokal.c_str(), "rb"), std::fclose);
    if (!datei) {
        fehler_ = "Die Datei " + lokal.string() + " kann nicht gelesen werden";
        // A local read failure is not the connection's, so verloren_ stays false.
        verloren_ = false;
        return false;
    }
    std::error_code f;
    const auto groesse = fs::file_size(lokal, f);
    Vorbereiten(Adresse(ziel, false));
    curl_easy_setopt(Griff(curl_), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(Griff(curl_), CURLOPT_READDATA, datei.get());
    // The size is announced only when it could be read; otherwise libcurl sends until the file's
    // end.
    if (!f)
        curl_easy_setopt(Griff(curl_), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(groesse));
    return Ausfuehren();
}

// --- the recursive jobs ---

namespace {

struct LokaleEintraege {
    std::vector<fs::path> dateien;
    std::vector<fs::path> ordner;
};

// Files and folders by name; a link to a folder is not followed, so a loop cannot recur.
LokaleEintraege Lesen(const fs::path& ordner) {
    LokaleEintraege e;
    std::error_code f;
    // Any error ends the reading, so a folder that cannot be read counts as empty.
    for (fs::directory_iterator it(ordner, f), ende; !f && it != ende; it.increment(f)) {
        std::error_code g;
        // Only links to folders are skipped. is_regular_file follows links, so a link to a file is
        // uploaded as that file.
        if (it->is_symlink(g) && it->is_directory(g)) continue;
        if (it->is_directory(g))
            e.ordner.push_back(it->path());
        else if (it->is_regular_file(g))
            e.dateien.push_back(it->path());
    }
    // Sorting gives a fixed order for uploads and log lines.
    std::sort(e.dateien.begin(), e.dateien.end());
    std::sort(e.ordner.begin(), e.ordner.end());
    return e;
}

// Without an abbrechen flag a job cannot be cancelled.
bool Abbruch(const FtpRueckmeldung& r) { return r.abbrechen && r.abbrechen->load(); }

void Protokoll(const FtpRueckmeldung& r, const std::string& zeile) {
    if (r.protokoll) r.protokoll(zeile);
}

// The remote current folder is expected to match ordner on entry. Files go first, then each
// subfolder is created, entered, filled by recursion and left again.
FtpErgebnis HochladenIn(FtpVerbindung& v, const fs::path& ordner, const FtpRueckmeldung& r) {
    const LokaleEintraege inhalt = Lesen(ordner);
    const FtpPfad hier = v.Ordner();
    for (const fs::path& datei : inhalt.dateien) {
        if (Abbruch(r)) return FtpErgebnis::Abgebrochen;
        const std::string name = datei.filename().string();
        FtpPfad ziel = hier;
        ziel.push_back(name);
        if (!v.DateiHochladen(datei, ziel)) return FtpErgebnis::Fehler;
        Protokoll(r, "Upload : " + name);
        if (r.dateiFertig) r.dateiFertig();
    }
    for (const fs::path& unter : inhalt.ordner) {
        if (Abbruch(r)) return FtpErgebnis::Abgebrochen;
        const std::string name = unter.filename().string();
        FtpPfad ziel = hier;
        ziel.push_back(name);
        if (v.OrdnerErstellen(ziel)) {
            Protokoll(r, "Verzeichnis erstellt : " + name);
        } else {
            // Only a lost connection stops the upload here. A refusal, such as for a folder that
            // already exists, is logged, and the following Wechseln decides.
            if (v.VerbindungVerloren()) return FtpErgebnis::Fehler;
            Protokoll(r, "Verzeichnis nicht erstellt : " + name);
        }
        if (!v.Wechseln(ziel)) {
            Protokoll(r, "Verzeichnis nicht gewechselt : " + name);
            return v.VerbindungVerloren() ? FtpErgebnis::Fehler : FtpErgebnis::OrdnerFehlt;
        }
        Protokoll(r, "Verzeichnis gewechselt : " + name);
        const FtpErgebnis e = HochladenIn(v, unter, r);
        // The parent folder is entered again even after a failure or cancel below, so the caller's
        // uploads keep going to the right folder.
        if (!v.Wechseln(hier)) return FtpErgebnis::Fehler;
        Protokoll(r, "Verzeichnis gewechselt : ..");
        if (e != FtpErgebnis::Fertig) return e;
    }
    return FtpErgebnis::Fertig;
}

// Caps the recursion depth of LoeschenIn at 100.
constexpr int kTiefsteEbene = 100;  // a server's folder loop ends here

// Depth first: a file is deleted directly; a folder is listed, every entry is removed, then the
// folder itself. The first failure stops everything and fills meldung, and entries deleted before
// it stay deleted.
bool LoeschenIn(FtpVerbindung& v, const FtpPfad& pfad, bool ordner, const std::string& anzeige,
                int ebene, std::string& meldung) {
    if (!ordner) {
        if (v.DateiLoeschen(pfad)) return true;
        meldung = "Es trat ein Fehler beim Löschen auf !";
        return false;
    }
    const std::string ordnerFehler = "Das Verzeichnis konnte nicht gelöscht werden :\r" + anzeige;
    // At depth 100 no listing is requested, and the folder fails as if it could not be read.
    const auto inhalt = ebene < kTiefsteEbene ? v.Auflisten(pfad) : std::nullopt;
    if (!inhalt) {
        meldung = ordnerFehler;
        return false;
    }
    for (const FtpEintrag& e : *inhalt) {
        // A listed name that cannot be a single segment stops the deletion instead of building a
        // wrong path.
        if (!FtpNameBrauchbar(e.Name)) {
            meldung = ordnerFehler;
            return false;
        }
        FtpPfad unter = pfad;
        unter.push_back(e.Name);
        if (!LoeschenIn(v, unter, e.Ordner, FtpAnzeigeName(e.Name), ebene + 1, meldung))
            return false;
    }
    if (v.OrdnerEntfernen(pfad)) return true;
    meldung = ordnerFehler;
    return false;
}

// Counts with the same Lesen rules the upload uses, so the total matches the dateiFertig calls of
// an upload that completes.
void Zaehlen(const fs::path& ordner, int& n) {
    const LokaleEintraege inhalt = Lesen(ordner);
    n += static_cast<int>(inhalt.dateien.size());
    for (const fs::path& unter : inhalt.ordner) Zaehlen(unter, n);
}

}  // namespace

int FtpDateienZaehlen(const fs::path& ordner) {
    int n = 0;
    Zaehlen(ordner, n);
    return n;
}

FtpErgebnis FtpHochladen(FtpVerbindung& v, const fs::path& ordner, const FtpRueckmeldung& r) {
    const FtpPfad start = v.Ordner();
    const FtpErgebnis e = HochladenIn(v, ordner, r);
    // The result of the change back is ignored; the upload's own result is returned.
    if (v.Ordner() != start) v.Wechseln(start);
    return e;
}

bool FtpLoeschen(FtpVerbindung& v, const FtpEintrag& eintrag, std::string& meldung) {
    // The entry must come from the current folder, because Unter joins its name onto ordner_.
    const auto pfad = v.Unter(eintrag.Name);
    if (!pfad) {
        meldung = eintrag.Ordner ? "Das Verzeichnis konnte nicht gelöscht werden :\r" +
                                       FtpAnzeigeName(eintrag.Name)
                                 : "Es trat ein Fehler beim Löschen auf !";
        return false;
    }
    return LoeschenIn(v, *pfad, eintrag.Ordner, FtpAnzeigeName(eintrag.Name), 0, meldung);
}

}  // namespace zemo
