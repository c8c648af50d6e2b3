/*
 * Builds and sends the support mail. MailEinstellungenLesen checks the [Support] settings,
 * MailText assembles a multipart MIME message from them and a MailNachricht, and MailSenden hands
 * that text to libcurl's SMTP transfer through the read callback Liefern. The helpers keep every
 * header on one line: control characters become blanks, and non-ASCII or long values become Base64
 * encoded words. DistributionsName and SystemZeile read an os-release file for the system line the
 * mail dialog appends.
 */
#include "exchange/mail.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "core/dateien.h"
#include "core/ini.h"

namespace zemo {
namespace {

constexpr const char* kAbschnitt = "Support";

std::string Wert(const IniDatei& ini, const char* schluessel) {
    return ini.wert(kAbschnitt, schluessel).value_or("");
}

bool GueltigerServer(std::string_view server) {
    return !server.empty() && std::all_of(server.begin(), server.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

std::string AdressFehler(const char* schluessel) {
    return std::string("Die Adresse \"") + schluessel +
           "\" im Abschnitt [Support] der Datei Setting.ini fehlt oder ist ungültig.";
}

// Printable ASCII without the characters that would end or confuse a header.
bool DruckbarAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}

// Control characters (CR and LF above all) become blanks: a header is one line.
std::string OhneSteuerzeichen(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return s;
}

// The length of the longest start of `text` of at most `max` bytes that ends between two
// UTF-8 characters, so an encoded word never splits one.
std::size_t Zeichengrenze(std::string_view text, std::size_t max) {
    // Steps back from byte `max` while it is a continuation byte (10xxxxxx). With max 45 and an
    // "ä" (C3 A4) at bytes 44-45, text[45] is A4, so n becomes 44 and the whole "ä" moves to the
    // next word. If only continuation bytes lead back to the start, the cut falls at `max`.
    if (text.size() <= max) return text.size();
    std::size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n == 0 ? max : n;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string aus;
    aus.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        aus += kAlphabet[n >> 18 & 63];
        aus += kAlphabet[n >> 12 & 63];
        aus += kAlphabet[n >> 6 & 63];
        aus += kAlphabet[n & 63];
    }
    // One or two bytes are left. The missing bytes count as zero and each is written as "=", so a
    // single "M" (0x4D) gives "TQ==".
    if (i < bytes.size()) {
        const bool zwei = i + 1 < bytes.size();
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           (zwei ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
        aus += kAlphabet[n >> 18 & 63];
        aus += kAlphabet[n >> 12 & 63];
        aus += zwei ? kAlphabet[n >> 6 & 63] : '=';
        aus += '=';
    }
    return aus;
}

// UTF-8 encoded words of at most 75 characters, folded onto continuation lines.
std::string KodierteWoerter(std::string_view text) {
    std::string aus;
    while (!text.empty()) {
        // 45 bytes give 60 Base64 characters; with "=?UTF-8?B?" and "?=" that makes 72, within the
        // 75 an encoded word may have. Each later word goes on a folded line that starts with a
        // blank.
        const std::size_t n = Zeichengrenze(text, 45);
        if (!aus.empty()) aus += "\r\n ";
        aus += "=?UTF-8?B?" + Base64(text.substr(0, n)) + "?=";
        text.remove_prefix(n);
    }
    return aus;
}

// The display name beside an address: plain words stay as they are, anything else (commas,
// quotes, umlauts) goes into encoded words, which no address parser reads as an address.
std::string AnzeigeName(std::string_view name) {
    const std::string s = OhneSteuerzeichen(name);
    const bool schlicht = std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-';
    });
    // Plain names longer than 60 characters are encoded as well, so they are folded over several
    // lines.
    return schlicht && s.size() <= 60 ? s : KodierteWoerter(s);
}

// The attachment's name as a parameter: plain names quoted, others percent-encoded as UTF-8.
std::string DateinameParameter(std::string_view name) {
    const bool schlicht = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
    if (schlicht) return "filename=\"" + std::string(name) + "\"";
    std::string aus = "filename*=UTF-8''";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '.' || c == '_' || c == '-') {
            aus += c;
        } else {
            // Every other byte becomes "%" and two hex digits, so "ä" (C3 A4) is written as
            // %C3%A4.
            aus += '%';
            aus += kHex[u >> 4];
            aus += kHex[u & 15];
        }
    }
    return aus;
}

// Every line end as CR LF.
std::string CrLf(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone CR, a lone LF and a CR LF pair each become one CR LF: "a\rb\r\nc\n" turns into
        // "a\r\nb\r\nc\r\n".
        if (text[i] == '\r') {
            aus += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            aus += "\r\n";
        } else {
            aus += text[i];
        }
    }
    return aus;
}

struct Lesestand {
    std::string_view rest;
};

// libcurl's read callback copies at most groesse*anzahl bytes of what is left and advances the
// view. It returns 0 once the text is used up, which ends the upload.
std::size_t Liefern(char* puffer, std::size_t groesse, std::size_t anzahl, void* daten) {
    auto* stand = static_cast<Lesestand*>(daten);
    const std::size_t n = std::min(groesse * anzahl, stand->rest.size());
    std::memcpy(puffer, stand->rest.data(), n);
    stand->rest.remove_prefix(n);
    return n;
}

// The Date header's value for now, in UTC.
std::string DatumJetzt() {
    // gmtime_r fills the caller's struct, so calls from several threads share no result buffer.
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    static constexpr const char* kTage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    // tm_year counts from 1900, and tm_wday and tm_mon index the name tables from zero, giving the
    // form "Day, DD Mon YYYY hh:mm:ss +0000".
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kTage[utc.tm_wday],
                  utc.tm_mday, kMonate[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

std::string Grenze() {
    // Base64 never holds "=_", so the boundary cannot occur inside a part.
    return "=_ZEMO_" + std::to_string(std::time(nullptr)) + "_Teil";
}

}  // namespace

// The key joins login and server, so a changed Benutzer or Server finds no stored password.
std::string MailSchluessel(const MailEinstellungen& e) {
    return "ZEMO Supportmail " + e.Benutzer + "@" + e.Server;
}

MailEinstellungen MailEinstellungenLesen(const Pfade& pfade, std::string& fehler) {
    const IniDatei ini = IniDatei::Lesen(pfade.ProgrammPfad / "Setting.ini");
    MailEinstellungen e;
    e.Server = Wert(ini, "Server");
    e.Absender = Wert(ini, "Absender");
    e.Empfaenger = Wert(ini, "Empfaenger");
    e.Benutzer = Wert(ini, "Benutzer");
    const std::string port = Wert(ini, "Port");
    // The checks run in this order and only the first fault is reported. The settings are returned
    // even then, so the caller must look at `fehler`.
    fehler.clear();
    if (e.Server.empty()) {
        fehler =
            "In der Datei Setting.ini ist im Abschnitt [Support] kein Mailserver (Server) "
            "eingetragen.";
    } else if (!GueltigerServer(e.Server)) {
        fehler = "Der Mailserver \"" + OhneSteuerzeichen(e.Server) +
                 "\" im Abschnitt [Support] der Datei Setting.ini ist ungültig.";
    } else if (!port.empty() &&
               (std::from_chars(port.data(), port.data() + port.size(), e.Port).ptr !=
                    port.data() + port.size() ||
                e.Port < 1 || e.Port > 65535)) {
        // Reached when a non-empty Port is not fully consumed by from_chars or lies outside
        // 1..65535, for example "25a", "-1" or "0". An empty Port keeps the default 25.
        fehler = "Der Port \"" + OhneSteuerzeichen(port) +
                 "\" im Abschnitt [Support] der Datei Setting.ini ist ungültig.";
    } else if (!GueltigeMailAdresse(e.Absender)) {
        fehler = AdressFehler("Absender");
    } else if (!GueltigeMailAdresse(e.Empfaenger)) {
        fehler = AdressFehler("Empfaenger");
    }
    return e;
}

bool GueltigeMailAdresse(std::string_view adresse) {
    // The address needs exactly one "@" with something before and after it, and at most 254 bytes
    // in all: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
    const std::size_t at = adresse.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == adresse.size() ||
        adresse.find('@', at + 1) != std::string_view::npos || adresse.size() > 254)
        return false;
    return std::none_of(adresse.begin(), adresse.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Blanks, control characters, DEL and the listed specials are refused, since each could
        // end or split the address inside "<...>" or the envelope.
        return u <= 0x20 || u == 0x7F || std::strchr("<>()[],;:\\\"", c) != nullptr;
    });
}

std::string KopfWert(std::string_view text) {
    const std::string s = OhneSteuerzeichen(text);
    // Raw text that looks like an encoded word would be read as one.
    if (DruckbarAscii(s) && s.size() <= 200 && s.find("=?") == std::string::npos) return s;
    // Non-ASCII text, text over 200 bytes and text holding "=?" are encoded, so a long subject is
    // folded into several encoded words.
    return KodierteWoerter(s);
}

std::string Base64Zeilen(std::string_view bytes) {
    const std::string b = Base64(bytes);
    std::string aus;
    aus.reserve(b.size() + b.size() / 38 + 2);
    // Each slice of 76 characters gets its own CR LF; the reserve allows 2 bytes per 76. Empty
    // input yields an empty string.
    for (std::size_t i = 0; i < b.size(); i += 76) aus += b.substr(i, 76) + "\r\n";
    return aus;
}

// The addresses are inserted as they stand; MailSenden checks both before anything is sent.
std::string MailText(const MailNachricht& nachricht, const MailEinstellungen& einstellungen,
                     std::string_view grenze, std::string_view datum) {
    const std::string g(grenze);
    std::string m;
    m += "Date: " + OhneSteuerzeichen(datum) + "\r\n";
    m += "From: ";
    if (!nachricht.AbsenderName.empty()) m += AnzeigeName(nachricht.AbsenderName) + " ";
    m += "<" + einstellungen.Absender + ">\r\n";
    m += "To: <" + einstellungen.Empfaenger + ">\r\n";
    if (GueltigeMailAdresse(nachricht.AntwortAdresse))
        m += "Reply-To: <" + nachricht.AntwortAdresse + ">\r\n";
    m += "Subject: " + KopfWert(nachricht.Betreff) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + g + "\"\r\n\r\n";
    m += "--" + g + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += Base64Zeilen(CrLf(nachricht.Text));
    for (const MailAnhang& anhang : nachricht.Anhaenge) {
        m += "--" + g + "\r\n";
        m += "Content-Type: application/octet-stream\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; " + DateinameParameter(anhang.Name) + "\r\n\r\n";
        m += Base64Zeilen(anhang.Inhalt);
    }
    m += "--" + g + "--\r\n";
    return m;
}

std::string MailSenden(const MailEinstellungen& einstellungen, const MailNachricht& nachricht) {
    // Set up once for the whole program, before the first transfer of any thread.
    static const CURLcode kStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStart != CURLE_OK) return curl_easy_strerror(kStart);
    if (!GueltigerServer(einstellungen.Server) || !GueltigeMailAdresse(einstellungen.Absender) ||
        !GueltigeMailAdresse(einstellungen.Empfaenger))
        return "Die Angaben zum Mailserver sind unvollständig.";

    // The handle and the recipient list are freed by their unique_ptr on every return path.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   curl_easy_cleanup);
    if (!curl) return "Die Verbindung konnte nicht vorbereitet werden.";
    const bool ipv6 =
        einstellungen.Server.find(':') != std::string::npos && einstellungen.Server.front() != '[';
    const std::string host = ipv6 ? "[" + einstellungen.Server + "]" : einstellungen.Server;
    const std::string url = "smtp://" + host + ":" + std::to_string(einstellungen.Port);
    const std::string von = "<" + einstellungen.Absender + ">";
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> an(
        curl_slist_append(nullptr, ("<" + einstellungen.Empfaenger + ">").c_str()),
        curl_slist_free_all);
    // `text` must outlive curl_easy_perform, because `stand` only views it and Liefern reads from
    // it during the transfer.
    const std::string text = MailText(nachricht, einstellungen, Grenze(), DatumJetzt());
    Lesestand stand{text};
    char fehler[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, an.get());
    if (!einstellungen.Benutzer.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, einstellungen.Benutzer.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, einstellungen.Passwort.c_str());
    }
    // Encrypted when the server offers it; a server that offers it with a certificate that
    // does not hold is refused.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, Liefern);
    curl_easy_setopt(c, CURLOPT_READDATA, &stand);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(text.size()));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehler);
    // NOSIGNAL keeps libcurl from using signals for its timeouts, since this may run on any
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The connection may take at most 20 seconds and the whole transfer at most 120.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 120L);

    const CURLcode ergebnis = curl_easy_perform(c);
    if (ergebnis == CURLE_OK) return {};
    // The error buffer holds libcurl's detailed message when it wrote one; otherwise the generic
    // text for the code is returned.
    return fehler[0] ? std::string(fehler) : std::string(curl_easy_strerror(ergebnis));
}

std::string DistributionsName(const std::filesystem::path& osRelease) {
    const auto inhalt = DateiLesen(osRelease);
    if (!inhalt) return {};
    std::string pretty, name;
    std::string_view text = *inhalt;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        const std::size_t gleich = zeile.find('=');
        // Lines without "=" are skipped; the key is the text before the first "=".
        if (gleich == std::string_view::npos) continue;
        const std::string_view schluessel = zeile.substr(0, gleich);
        std::string_view roh = zeile.substr(gleich + 1);
        while (!roh.empty() && (roh.back() == '\r' || roh.back() == ' ')) roh.remove_suffix(1);
        // A quoted value may escape its quote, the backslash, "$" and "`".
        std::string wert;
        // Trailing CRs and blanks were cut first, so a file with CR LF line ends still shows the
        // closing quote. Inside the quotes each backslash is dropped and the character after it
        // kept, so NAME="A \"B\"" gives A "B".
        if (roh.size() >= 2 && (roh.front() == '"' || roh.front() == '\'') &&
            roh.back() == roh.front()) {
            roh = roh.substr(1, roh.size() - 2);
            for (std::size_t i = 0; i < roh.size(); ++i) {
                if (roh[i] == '\\' && i + 1 < roh.size()) ++i;
                wert += roh[i];
            }
        } else {
            wert = roh;
        }
        if (schluessel == "PRETTY_NAME") pretty = OhneSteuerzeichen(wert);
        if (schluessel == "NAME") name = OhneSteuerzeichen(wert);
    }
    // NAME is used only when PRETTY_NAME is missing or empty. If a key appears twice, its last
    // value counts.
    return pretty.empty() ? name : pretty;
}

std::string SystemZeile(const std::filesystem::path& osRelease) {
    std::string name = DistributionsName(osRelease);
    // The fallback file is tried only for the default path, so a caller's own file is read alone.
    if (name.empty() && osRelease == "/etc/os-release")
        name = DistributionsName("/usr/lib/os-release");
    return "Linux : " + (name.empty() ? std::string("unbekannte Distribution") : name);
}

}  // namespace zemo
