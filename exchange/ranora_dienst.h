#pragma once
// The client of the online results service: its addresses, the two SOAP services (login,
// group list, preparing and taking over a division's archive), the upload and the download
// of the archive, and the readers of the login and group replies.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/pfade.h"

namespace zemo {

// The four addresses of the service and the client token.
struct RanoraAdressen {
    std::string Webservice;  // "http://127.0.0.1:8780/Webservice"
    std::string Upload;      // "http://127.0.0.1:8780"
    std::string Download;    // "http://127.0.0.1:8780/Download"
    std::string Admin;  // "127.0.0.1:8780" (host[:port], the admin page is http://<Admin>/Live/...)
    std::string Token;  // 16 lower-case letters, the first argument "Loggy"
};

// The layout of `zemo-cli abgleich --dienst http://HOST:PORT` (and of the stand-in).
RanoraAdressen RanoraAdressenAusDienst(std::string_view basis, std::string token);
// Setting.ini section "Ranora", keys "Webservice", "Upload", "Download", "Admin", "Token";
// a missing key has the built-in default: the stand-in at http://127.0.0.1:8780 and the
// token "zemoabgleichlinx" (16 lower-case letters; the stand-in's default is the same).
RanoraAdressen RanoraAdressenLesen(const Pfade& pfade);

// One division of the login reply, the six items in their order.
struct RanoraStaffel {
    std::string Name, Datei;
    int Recht = 0;  // 100 = division manager
    std::string StaffelId, NutzerAenderung, ZemoAbgleich;
};
struct RanoraAnmeldung {
    int Nummer = 0;  // not 0 = logged in
    std::vector<RanoraStaffel> Staffeln;
};

// The reply parsers: false with the full message text in `meldung`
// ("Achtung es trat folgender Fehler auf :\r" + ...).
bool GruppenLesen(std::string_view antwort, std::vector<std::string>& gruppen,
                  std::string& meldung);
bool AnmeldungLesen(std::string_view antwort, RanoraAnmeldung& anmeldung, std::string& meldung);

// The outcome of one call: Erreicht false when no reply came (no connection, time limit,
// cancelled); Text is then the transport's error text, else the reply text (the SOAP
// return value, or the HTTP body of the upload).
struct DienstAntwort {
    bool Erreicht = false;
    std::string Text;
};

// The text of the return element of a SOAP reply body, or of its fault string for a fault.
// Erreicht false with a German message when the body is no readable SOAP reply.
DienstAntwort SoapAntwortLesen(std::string_view koerper);

class RanoraDienst {
public:
    explicit RanoraDienst(RanoraAdressen adressen, int zeitLimitSekunden = 60);
    const RanoraAdressen& Adressen() const;
    DienstAntwort CheckLogIn(std::string_view gruppe, std::string_view email,
                             std::string_view passwort);
    DienstAntwort GetAllGroups();
    DienstAntwort FileGeneration(std::string_view gruppe, std::string_view staffelId,
                                 std::string_view datei);
    DienstAntwort FileUpload(std::string_view gruppe, std::string_view staffelId,
                             std::string_view datei);
    // The multipart POST of the archive.
    DienstAntwort Hochladen(const std::filesystem::path& zip);
    // GET <Download>/<DateiName with %20 for blanks>.zip into `ziel` (written to a temporary
    // name beside it, renamed only when complete; at most `hoechstens` bytes, else refused).
    DienstAntwort Herunterladen(std::string_view dateiName, const std::filesystem::path& ziel,
                                std::uintmax_t hoechstens = 16u << 20);
    // From any thread: the running and every later call ends with Erreicht false.
    void Abbrechen();

private:
    DienstAntwort DateiAufruf(std::string_view operation, std::string_view gruppe,
                              std::string_view staffelId, std::string_view datei);

    RanoraAdressen adressen_;
    int zeitLimit_;
    std::atomic<bool> abgebrochen_{false};
};

}  // namespace zemo
