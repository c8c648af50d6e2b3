// zemo-cli hochladen: a folder (normally the league's site) onto a web server by FTP, as the
// FTP dialog uploads it. The password comes from the environment, never from the command
// line, where every user of the machine could read it.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/cli.h"
#include "core/dateien.h"
#include "core/zahlen.h"
#include "exchange/ftp_client.h"

namespace zemo::cli {
namespace {

// Port 21 holds unless the address names another.
struct ServerAngabe {
    std::string rechner;
    int port = 21;
    std::string pfad;
};

// "ftp://HOST[:PORT]/PFAD"; "[::1]:2121" for an IPv6 address.
std::optional<ServerAngabe> ServerLesen(std::string text) {
    const std::string schema = "ftp://";
    if (text.rfind(schema, 0) != 0) return std::nullopt;
    text.erase(0, schema.size());
    ServerAngabe s;
    const std::size_t schraeg = text.find('/');
    std::string rechner = text.substr(0, schraeg);
    if (schraeg != std::string::npos) s.pfad = text.substr(schraeg);
    // A colon counts as a port separator only after the last ']': in "[::1]:2121", ']' is at 4 and
    // the last ':' at 5, so the port is 2121 and the host "[::1]" keeps its brackets; in "[::1]",
    // the last colon (3) lies inside, so no port is read.
    const std::size_t klammer = rechner.rfind(']');
    const std::size_t doppelpunkt = rechner.rfind(':');
    if (doppelpunkt != std::string::npos &&
        (klammer == std::string::npos || doppelpunkt > klammer)) {
        s.port = TextZuZahl(rechner.substr(doppelpunkt + 1));
        rechner.resize(doppelpunkt);
        // A port outside 1..65535 makes the whole address invalid.
        if (s.port < 1 || s.port > 65535) return std::nullopt;
    }
    if (rechner.empty()) return std::nullopt;
    s.rechner = rechner;
    return s;
}

int HochladenAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    const std::filesystem::path ordner = aufruf.argumente[0];
    const auto server = ServerLesen(aufruf.wert("server").value_or(""));
    const auto benutzer = aufruf.wert("benutzer");
    if (!server || !benutzer) {
        std::cerr << "hochladen erwartet --server ftp://HOST[:PORT]/PFAD und --benutzer NAME.\n";
        return kAufruffehler;
    }
    // The local folder is checked before any connection is opened.
    if (!IstOrdner(ordner)) {
        a.benutzer.Fehler("Das Verzeichnis \"" + ordner.string() + "\" wurde nicht gefunden !");
        return kFehler;
    }
    FtpZugang zugang;
    zugang.Server = server->rechner;
    zugang.Port = server->port;
    zugang.Benutzer = *benutzer;
    // Without the variable, the password stays at `FtpZugang`'s default.
    if (const char* passwort = std::getenv("ZEMO_FTP_PASSWORT")) zugang.Passwort = passwort;
    zugang.Tls = aufruf.hat("tls");
    if (const auto zertifikate = aufruf.wert("zertifikate")) zugang.Zertifikate = *zertifikate;

    FtpVerbindung v;
    if (!v.Verbinden(zugang)) {
        a.benutzer.Fehler(kFtpVerbindungFehlt + v.Fehlertext());
        return kFehler;
    }
    // The given path is resolved on the server before changing into it; with no path, the upload
    // goes into the login directory.
    if (!server->pfad.empty() && !v.Wechseln(v.Aufloesen(server->pfad))) {
        a.benutzer.Fehler("Verzeichnis nicht gewechselt : " + server->pfad);
        return kFehler;
    }
    FtpRueckmeldung r;
    // Each protocol line is flushed at once, so progress shows while the upload runs.
    r.protokoll = [](const std::string& zeile) { std::cout << zeile << std::endl; };
    switch (FtpHochladen(v, ordner, r)) {
        case FtpErgebnis::Fertig:
            a.benutzer.Information("Der Upload ist abgeschlossen !");
            return kErfolg;
        case FtpErgebnis::OrdnerFehlt:
            a.benutzer.Fehler("Das Verzeichnis konnte nicht erstellt werden !");
            return kFehler;
        // An aborted upload and a failed one both fall through to the connection message after the
        // switch.
        case FtpErgebnis::Abgebrochen:
        case FtpErgebnis::Fehler: break;
    }
    a.benutzer.Fehler(kFtpVerbindungFehlt + v.Fehlertext());
    return kFehler;
}

}  // namespace

std::vector<Befehl> HochladenBefehle() {
    // The command takes one word, the folder to upload.
    return {{"hochladen",
             1,
             {{"server", true}, {"benutzer", true}, {"tls", false}, {"zertifikate", true}},
             HochladenAusfuehren,
             "hochladen ORDNER --server ftp://HOST[:PORT]/PFAD --benutzer NAME [--tls]\n"
             "          [--zertifikate DATEI]\n"
             "                        lädt ORDNER mit seinen Unterordnern per FTP in PFAD\n"
             "                        und nennt jede gesendete Datei; das Passwort steht in\n"
             "                        der Umgebungsvariablen ZEMO_FTP_PASSWORT; --tls\n"
             "                        verschlüsselt (AUTH TLS), --zertifikate prüft den\n"
             "                        Server gegen diese Zertifikate statt die des Systems"}};
}

}  // namespace zemo::cli
