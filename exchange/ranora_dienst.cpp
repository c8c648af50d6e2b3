/*
 * Talks to the online results service over HTTP with libcurl: SOAP calls for the login, the group
 * list and the two file operations, a multipart upload of the archive, and a download of the
 * server's archive into a file. Every request goes through Ausfuehren, which bounds the size of
 * what is received, applies the object's time limit and watches the cancel flag that Abbrechen
 * sets. SOAP bodies are built and read with pugixml; GruppenLesen and AnmeldungLesen then split
 * the returned text, which uses '#' and '#*#' as separators. The addresses are defaults that the
 * Ranora section of Setting.ini may override.
 */
#include "exchange/ranora_dienst.h"

#include <curl/curl.h>
#include <time.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "core/ini.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Used when Setting.ini names no service; RanoraAdressenLesen derives every address from it.
constexpr const char* kStandardDienst = "http://127.0.0.1:8780";
constexpr const char* kStandardToken = "zemoabgleichlinx";
// Sent as the ZEMOVersion argument of both file operations.
constexpr const char* kZemoVersion = "7.00c";
// Leads each message made from a malformed list reply; it ends with a carriage return, not a
// newline.
constexpr const char* kFehlerVorspann = "Achtung es trat folgender Fehler auf :\r";

constexpr const char* kServerInfo = "urn:ServerInfoIntf-IServerInfo";
constexpr const char* kFileGenerator = "urn:FileGeneratorIntf-IFileGenerator";
constexpr const char* kSoapHuelle = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kSoapKodierung = "http://schemas.xmlsoap.org/soap/encoding/";

// A SOAP reply is a few hundred bytes; a server that sends more is not the service.
constexpr std::size_t kHoechsteAntwort = 4u << 20;

void CurlStarten() {
    // curl_global_init must run before any handle is made and is not thread-safe, so call_once
    // runs it once per process; each RanoraDienst constructor calls this.
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string OhneSchraegstrich(std::string_view s) {
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return std::string(s);
}

// State of one transfer, handed to Empfangen through CURLOPT_WRITEDATA. `grenze` must be set
// before the transfer: at 0 even the first byte counts as too much.
struct Empfang {
    std::string text;
    std::ofstream* datei = nullptr;  // the download goes here instead of `text`
    std::uintmax_t grenze = 0;
    std::uintmax_t empfangen = 0;
    bool zuGross = false;
};

size_t Empfangen(char* daten, size_t groesse, size_t anzahl, void* ziel) {
    auto& e = *static_cast<Empfang*>(ziel);
    const size_t n = groesse * anzahl;
    // Returning a count other than n makes libcurl stop with a write error; zuGross lets
    // Ausfuehren tell a too-large reply from other failures. With a 4 MiB bound and 4 MiB already
    // received, a further chunk of one byte is refused.
    if (e.empfangen + n > e.grenze) {
        e.zuGross = true;
        return 0;
    }
    e.empfangen += n;
    if (e.datei) {
        e.datei->write(daten, static_cast<std::streamsize>(n));
        // A failed write to the file also stops the transfer.
        if (!*e.datei) return 0;
    } else {
        e.text.append(daten, n);
    }
    return n;
}

// libcurl calls this repeatedly during a transfer; a nonzero return aborts it with
// CURLE_ABORTED_BY_CALLBACK, so Abbrechen from another thread ends a running request.
int Fortschritt(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

struct CurlLoescher {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListenLoescher {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// `koerper` is not copied: it must live until the request returns.
struct Anfrage {
    std::string adresse;
    const std::string* koerper = nullptr;  // POST with this body; GET without
    std::vector<std::string> kopfzeilen;
};

// `erreicht` means that the transfer completed, whatever HTTP status came back; `status` is set
// only then, `fehler` only otherwise.
struct Ergebnis {
    bool erreicht = false;
    long status = 0;
    std::string fehler;
};

// The boundary of the upload: 27 hyphens and the time as "mmddyyhhnnsszzz".
std::string Grenze() {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
    // The milliseconds are the part of the epoch time below one second, 0 to 999, padded to three
    // digits; the year gives only its last two digits, so the boundary is always 42 characters
    // long.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() %
        1000;
    std::tm ortszeit{};
    localtime_r(&t, &ortszeit);
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d%02d%02d%02d%02d%02d%03d", ortszeit.tm_mon + 1,
                  ortszeit.tm_mday, ortszeit.tm_year % 100, ortszeit.tm_hour, ortszeit.tm_min,
                  ortszeit.tm_sec, static_cast<int>(ms));
    return std::string(27, '-') + puffer;
}

// Builds an RPC-style SOAP 1.1 request: the operation element with prefix NS1 bound to `ns`, and
// one child per argument in the given order, each typed xsd:string. pugixml escapes the values,
// and format_raw writes no indentation.
std::string SoapHuelle(const char* ns, std::string_view operation,
                       const std::vector<std::pair<const char*, std::string_view>>& argumente) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto huelle = doc.append_child("SOAP-ENV:Envelope");
    huelle.append_attribute("xmlns:SOAP-ENV") = kSoapHuelle;
    huelle.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    huelle.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    huelle.append_attribute("xmlns:SOAP-ENC") = kSoapKodierung;
    auto koerper = huelle.append_child("SOAP-ENV:Body");
    koerper.append_attribute("SOAP-ENV:encodingStyle") = kSoapKodierung;
    auto aufruf = koerper.append_child(("NS1:" + std::string(operation)).c_str());
    aufruf.append_attribute("xmlns:NS1") = ns;
    for (const auto& [name, wert] : argumente) {
        auto arg = aufruf.append_child(name);
        arg.append_attribute("xsi:type") = "xsd:string";
        arg.text().set(std::string(wert).c_str());
    }
    std::ostringstream aus;
    doc.save(aus, "", pugi::format_raw, pugi::encoding_utf8);
    return aus.str();
}

// Drops everything up to the first colon, so "SOAP-ENV:Body" gives "Body"; a name without a prefix
// stays as it is. The namespace URI is not checked.
std::string_view LokalerName(const char* name) {
    std::string_view n = name;
    const auto doppelpunkt = n.find(':');
    return doppelpunkt == std::string_view::npos ? n : n.substr(doppelpunkt + 1);
}

// Returns the first element child with that local name, or a null node, on which pugixml lets
// later lookups continue and reads as empty.
pugi::xml_node KindElement(pugi::xml_node knoten, std::string_view lokal) {
    for (pugi::xml_node k : knoten.children())
        if (k.type() == pugi::node_element && LokalerName(k.name()) == lokal) return k;
    return {};
}

pugi::xml_node ErstesElement(pugi::xml_node knoten) {
    for (pugi::xml_node k : knoten.children())
        if (k.type() == pugi::node_element) return k;
    return {};
}

// Blanks become "%20"; the service names its files as the league names them.
std::string DownloadName(std::string_view name) {
    std::string aus;
    for (char c : name) aus += c == ' ' ? std::string("%20") : std::string(1, c);
    return aus;
}

}  // namespace

RanoraAdressen RanoraAdressenAusDienst(std::string_view basis, std::string token) {
    const std::string b = OhneSchraegstrich(basis);
    std::string_view rechner = b;
    for (std::string_view schema : {"http://", "https://"})
        if (rechner.substr(0, schema.size()) == schema) rechner.remove_prefix(schema.size());
    return RanoraAdressen{b + "/Webservice", b, b + "/Download", std::string(rechner),
                          std::move(token)};
}

// Starts from the defaults; each key present in section Ranora replaces its value, and a missing
// key keeps it. Trailing slashes are stripped again from the three addresses an ini value may have
// set, but not from Admin or Token.
RanoraAdressen RanoraAdressenLesen(const Pfade& pfade) {
    RanoraAdressen a = RanoraAdressenAusDienst(kStandardDienst, kStandardToken);
    const IniDatei ini = IniDatei::Lesen(pfade.ProgrammPfad / "Setting.ini");
    const auto lesen = [&](const char* schluessel, std::string& wert) {
        if (auto w = ini.wert("Ranora", schluessel)) wert = *w;
    };
    lesen("Webservice", a.Webservice);
    lesen("Upload", a.Upload);
    lesen("Download", a.Download);
    lesen("Admin", a.Admin);
    lesen("Token", a.Token);
    a.Webservice = OhneSchraegstrich(a.Webservice);
    a.Upload = OhneSchraegstrich(a.Upload);
    a.Download = OhneSchraegstrich(a.Download);
    return a;
}

// The reply is '#' followed by names that each end in '#', so "#A#B#" gives A and B. Text after
// the last '#' is dropped: "#A#B" gives only A, and "#" alone is an empty list and fails. A reply
// that does not start with '#' is the server's error text and becomes the message.
bool GruppenLesen(std::string_view antwort, std::vector<std::string>& gruppen,
                  std::string& meldung) {
    gruppen.clear();
    if (antwort.empty() || antwort.front() != '#') {
        meldung = kFehlerVorspann + std::string(antwort);
        return false;
    }
    std::string_view rest = antwort.substr(1);
    for (auto p = rest.find('#'); p != std::string_view::npos; p = rest.find('#')) {
        gruppen.emplace_back(rest.substr(0, p));
        rest.remove_prefix(p + 1);
    }
    if (gruppen.empty()) {
        meldung = std::string(kFehlerVorspann) + "Die Liste vom Server war leer.";
        return false;
    }
    return true;
}

namespace {

// A number as the service writes it; anything else counts as 0.
int Zahl(std::string_view text) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    return fehler == std::errc() && ende == text.data() + text.size() ? wert : 0;
}

}  // namespace

// The reply starts with "#*#", and its fields are separated by "#*#": first a number, then six
// fields per division, the third of them a number. "#*#7#*#a#*#b#*#3#*#c#*#d#*#e" splits into
// seven parts: number 7 and one division. "#*#" alone gives number 0 and no divisions, and
// succeeds.
bool AnmeldungLesen(std::string_view antwort, RanoraAnmeldung& anmeldung, std::string& meldung) {
    static constexpr std::string_view kTrenner = "#*#";
    anmeldung = {};
    if (antwort.substr(0, kTrenner.size()) != kTrenner) {
        meldung = kFehlerVorspann + std::string(antwort);
        return false;
    }
    std::vector<std::string_view> teile;
    std::string_view rest = antwort.substr(kTrenner.size());
    for (auto p = rest.find(kTrenner); p != std::string_view::npos; p = rest.find(kTrenner)) {
        teile.push_back(rest.substr(0, p));
        rest.remove_prefix(p + kTrenner.size());
    }
    teile.push_back(rest);
    // teile always has at least one element, so this counts the fields after the leading number.
    if ((teile.size() - 1) % 6 != 0) {
        meldung =
            std::string(kFehlerVorspann) + "Die Liste der Staffel wurde nicht korrekt geladen !";
        return false;
    }
    anmeldung.Nummer = Zahl(teile[0]);
    for (std::size_t i = 1; i < teile.size(); i += 6)
        anmeldung.Staffeln.push_back(RanoraStaffel{
            std::string(teile[i]), std::string(teile[i + 1]), Zahl(teile[i + 2]),
            std::string(teile[i + 3]), std::string(teile[i + 4]), std::string(teile[i + 5])});
    return true;
}

// Any prefix is accepted: the first element must be named Envelope and hold a Body, and the first
// element inside Body is the operation's reply.
DienstAntwort SoapAntwortLesen(std::string_view koerper) {
    pugi::xml_document doc;
    if (!doc.load_buffer(koerper.data(), koerper.size(), pugi::parse_default, pugi::encoding_utf8))
        return {false, "Die Antwort des Webservice ist kein lesbares XML."};
    const pugi::xml_node huelle = ErstesElement(doc);
    const pugi::xml_node body =
        LokalerName(huelle.name()) == "Envelope" ? KindElement(huelle, "Body") : pugi::xml_node();
    const pugi::xml_node inhalt = ErstesElement(body);
    if (!inhalt) return {false, "Die Antwort des Webservice ist keine SOAP-Antwort."};
    // A fault counts as reached. Its faultstring becomes the text, so callers see it like any
    // other reply text; a missing faultstring gives an empty text.
    if (LokalerName(inhalt.name()) == "Fault")
        return {true, KindElement(inhalt, "faultstring").child_value()};
    // The value is the element named return, or else the reply's first element. Only its direct
    // text and CDATA children are joined; nested elements are ignored.
    pugi::xml_node rueckgabe = KindElement(inhalt, "return");
    if (!rueckgabe) rueckgabe = ErstesElement(inhalt);
    if (!rueckgabe) return {false, "Die Antwort des Webservice enthält keinen Rückgabewert."};
    std::string text;
    for (pugi::xml_node k : rueckgabe.children())
        if (k.type() == pugi::node_pcdata || k.type() == pugi::node_cdata) text += k.value();
    return {true, text};
}

RanoraDienst::RanoraDienst(RanoraAdressen adressen, int zeitLimitSekunden)
    : adressen_(std::move(adressen)), zeitLimit_(zeitLimitSekunden > 0 ? zeitLimitSekunden : 60) {
    CurlStarten();
}

const RanoraAdressen& RanoraDienst::Adressen() const { return adressen_; }

// While the flag is set, every request of this object ends with the cancel message: Ausfuehren
// checks the flag before starting, and Fortschritt checks it while the request runs.
void RanoraDienst::Abbrechen() { abgebrochen_ = true; }

namespace {

constexpr const char* kAbgebrochen = "Der Vorgang wurde abgebrochen.";

Ergebnis Ausfuehren(const Anfrage& anfrage, Empfang& empfang, int zeitLimit,
                    const std::atomic<bool>& abgebrochen) {
    Ergebnis e;
    if (abgebrochen) {
        e.fehler = kAbgebrochen;
        return e;
    }
    std::unique_ptr<CURL, CurlLoescher> griff(curl_easy_init());
    if (!griff) {
        e.fehler = "Die Verbindung konnte nicht vorbereitet werden.";
        return e;
    }
    CURL* c = griff.get();
    char fehlerPuffer[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, ListenLoescher> kopf;
    for (const std::string& zeile : anfrage.kopfzeilen)
        kopf.reset(curl_slist_append(kopf.release(), zeile.c_str()));
    curl_easy_setopt(c, CURLOPT_URL, anfrage.adresse.c_str());
    // Only http and https may be used by this handle.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without NOSIGNAL, libcurl may use signals for its timeouts, which do not work in a
    // multi-threaded program.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerPuffer);
    // The same limit bounds the whole transfer and, separately, the connection setup.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(zeitLimit));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(zeitLimit));
    // Progress must be switched on, or the callback that watches the cancel flag is never called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    // The callback only loads the flag; the cast only serves the void* parameter.
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abgebrochen));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Empfangen);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang);
    // With no header lines, `kopf` is null and no extra headers are sent.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf.get());
    if (anfrage.koerper) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy POSTFIELDS, so the body must stay alive until curl_easy_perform
        // returns. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, anfrage.koerper->data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(anfrage.koerper->size()));
    }
    const CURLcode code = curl_easy_perform(c);
    // Any completed transfer counts as reached; the callers judge the HTTP status.
    if (code == CURLE_OK) {
        e.erreicht = true;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &e.status);
    } else if (code == CURLE_ABORTED_BY_CALLBACK || abgebrochen) {
        e.fehler = kAbgebrochen;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        e.fehler = "Der Server hat nicht innerhalb von " + std::to_string(zeitLimit) +
                   " Sekunden geantwortet.";
    } else if (empfang.zuGross) {
        e.fehler = "Die Antwort des Servers ist größer als erlaubt.";
    } else {
        // The error buffer is more specific than the generic text for the code, so it wins when it
        // is filled.
        e.fehler = fehlerPuffer[0] ? fehlerPuffer : curl_easy_strerror(code);
    }
    return e;
}

std::string StatusFehler(long status) {
    return "Der Server antwortete mit dem HTTP-Status " + std::to_string(status) + ".";
}

DienstAntwort SoapAufruf(const std::string& adresse, const char* ns, std::string_view aktion,
                         std::string_view operation,
                         const std::vector<std::pair<const char*, std::string_view>>& argumente,
                         int zeitLimit, const std::atomic<bool>& abgebrochen) {
    const std::string koerper = SoapHuelle(ns, operation, argumente);
    // The empty Expect header keeps libcurl from waiting for a 100-continue before it sends the
    // body. SOAPAction is the namespace and the action joined by '#', in quotes.
    Anfrage anfrage{
        adresse,
        &koerper,
        {"Content-Type: text/xml; charset=utf-8",
         "SOAPAction: \"" + std::string(ns) + "#" + std::string(aktion) + "\"", "Expect:"}};
    Empfang empfang;
    empfang.grenze = kHoechsteAntwort;
    const Ergebnis e = Ausfuehren(anfrage, empfang, zeitLimit, abgebrochen);
    if (!e.erreicht) return {false, e.fehler};
    DienstAntwort antwort = SoapAntwortLesen(empfang.text);
    // The HTTP status replaces the message only when the body is not a usable SOAP reply; a fault
    // sent with status 500 keeps its faultstring.
    if (!antwort.Erreicht && e.status >= 400) antwort.Text = StatusFehler(e.status);
    return antwort;
}

}  // namespace

DienstAntwort RanoraDienst::CheckLogIn(std::string_view gruppe, std::string_view email,
                                       std::string_view passwort) {
    return SoapAufruf(adressen_.Webservice + "/RanoraWS70.exe/soap/IServerInfo", kServerInfo,
                      "CheckLogIn", "CheckLogIn",
                      {{"Group", gruppe}, {"Email", email}, {"Password", passwort}}, zeitLimit_,
                      abgebrochen_);
}

DienstAntwort RanoraDienst::GetAllGroups() {
    // The service expects the action of the login for both of its operations.
    return SoapAufruf(adressen_.Webservice + "/RanoraWS70.exe/soap/IServerInfo", kServerInfo,
                      "CheckLogIn", "GetAllGroups", {}, zeitLimit_, abgebrochen_);
}

DienstAntwort RanoraDienst::FileGeneration(std::string_view gruppe, std::string_view staffelId,
                                           std::string_view datei) {
    return DateiAufruf("FileGeneration", gruppe, staffelId, datei);
}

DienstAntwort RanoraDienst::FileUpload(std::string_view gruppe, std::string_view staffelId,
                                       std::string_view datei) {
    return DateiAufruf("FileUpload", gruppe, staffelId, datei);
}

// Both file operations take the same arguments, the client token first.
DienstAntwort RanoraDienst::DateiAufruf(std::string_view operation, std::string_view gruppe,
                                        std::string_view staffelId, std::string_view datei) {
    // Operation and SOAPAction are the same name here. The arguments go in the order the service
    // receives them, with the token from the addresses first.
    return SoapAufruf(adressen_.Webservice + "/RanoraWS70.exe/soap/IFileGenerator", kFileGenerator,
                      operation, operation,
                      {{"Loggy", adressen_.Token},
                       {"Group", gruppe},
                       {"StaffelID", staffelId},
                       {"Filename", datei},
                       {"ZEMOVersion", kZemoVersion}},
                      zeitLimit_, abgebrochen_);
}

DienstAntwort RanoraDienst::Hochladen(const fs::path& zip) {
    // The whole archive is read into memory to become part of the body.
    std::ifstream ein(zip, std::ios::binary);
    std::ostringstream archiv;
    if (!ein || !(archiv << ein.rdbuf()))
        return {false, "Die Datei " + zip.string() + " konnte nicht gelesen werden."};
    const std::string grenze = Grenze();
    // A form field named dummy comes first, then the archive as the file field LgaFilename, with
    // the full path as its file name; the body ends with the closing boundary.
    std::string koerper = "--" + grenze + "\r\n" +
                          "Content-Disposition: form-data; name=\"dummy\"" + "\r\n\r\n" + "dummy";
    koerper += "\r\n--" + grenze + "\r\n" + "Content-Disposition: form-data; name=\"LgaFilename\"" +
               "; filename=\"" + zip.string() + "\"" + "\r\n" +
               "Content-Type: application/x-zip-compressed\r\n\r\n";
    koerper += archiv.str();
    koerper += "\r\n--" + grenze + "--" + "\r\n";
    Anfrage anfrage{adressen_.Upload + "/LgaUpload.dll/Upload",
                    &koerper,
                    {"Content-Type: multipart/form-data; boundary=" + grenze, "Expect:"}};
    Empfang empfang;
    empfang.grenze = kHoechsteAntwort;
    const Ergebnis e = Ausfuehren(anfrage, empfang, zeitLimit_, abgebrochen_);
    if (!e.erreicht) return {false, e.fehler};
    // Unlike the SOAP calls, any status from 400 up fails here, and the reply text is returned
    // without parsing.
    if (e.status >= 400) return {false, StatusFehler(e.status)};
    return {true, empfang.text};
}

DienstAntwort RanoraDienst::Herunterladen(std::string_view dateiName, const fs::path& ziel,
                                          std::uintmax_t hoechstens) {
    // The download goes to ziel plus ".teil" and is renamed onto ziel only after a complete
    // transfer with status 200, so a 204 or a redirect status fails too. On every failure the
    // partial file is removed and ziel is not touched.
    fs::path teil = ziel;
    teil += ".teil";
    std::error_code fehler;
    Ergebnis e;
    Empfang empfang;
    {
        std::ofstream aus(teil, std::ios::binary | std::ios::trunc);
        if (!aus) return {false, "Die Datei " + teil.string() + " konnte nicht angelegt werden."};
        empfang.datei = &aus;
        // The caller's bound limits the download, as kHoechsteAntwort limits the SOAP and upload
        // replies.
        empfang.grenze = hoechstens;
        const Anfrage anfrage{
            adressen_.Download + "/" + DownloadName(dateiName) + ".zip", nullptr, {}};
        e = Ausfuehren(anfrage, empfang, zeitLimit_, abgebrochen_);
        // Closing before the check flushes the stream, so a failed final write is seen, and the
        // stream is closed before the rename.
        aus.close();
        if (e.erreicht && !aus) {
            e.erreicht = false;
            e.fehler = "Die Datei " + teil.string() + " konnte nicht geschrieben werden.";
        }
    }
    if (e.erreicht && e.status != 200) {
        e.erreicht = false;
        e.fehler = StatusFehler(e.status);
    }
    if (e.erreicht) {
        // fs::rename replaces a ziel that already exists.
        fs::rename(teil, ziel, fehler);
        if (!fehler) return {true, ""};
        e.fehler = "Die Datei " + ziel.string() + " konnte nicht angelegt werden.";
    }
    // The error is ignored, because the partial file may not exist.
    fs::remove(teil, fehler);
    return {false, e.fehler};
}

}  // namespace zemo
