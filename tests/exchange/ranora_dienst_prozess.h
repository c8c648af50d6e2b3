#pragma once
// The stand-in of the online results service (tools/ranora-dienst) on a free loopback port for
// the length of a test, with a data folder of its own, stopped again when the object goes.

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/python_dienst.h"
#include "exchange/ranora_dienst.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {

// The group "Bezirk Nord" with its division leader "leiter@example.org" (password "geheim")
// and his one division "Bezirksliga Nord" (id 4711), changed online after the last
// synchronisation.
inline constexpr const char* kBezirksligaDienst = R"({"gruppen": ["Bezirk Nord"],
 "benutzer": [{"email": "leiter@example.org", "passwort": "geheim", "gruppe": "Bezirk Nord",
               "nummer": 17, "staffeln": [{"id": "4711", "recht": 100}]}],
 "staffeln": [{"id": "4711", "gruppe": "Bezirk Nord", "name": "Bezirksliga Nord",
               "datei": "Bezirksliga Nord", "Nutzeränderung": "01.03.2026 18:00:00",
               "ZEMO-Abgleich": "28.02.2026 09:00:00"}]})";

class RanoraDienstProzess {
public:
    // `dienstJson`: the service's state (groups, users, divisions); `verzoegerung` seconds
    // before every reply; `mehr` further options of the stand-in ("--mitten-abbrechen").
    explicit RanoraDienstProzess(const std::string& dienstJson, double verzoegerung = 0,
                                 const std::vector<std::string>& mehr = {}) {
        std::filesystem::create_directories(daten());
        DateiSchreiben(daten() / "dienst.json", dienstJson);
        const std::string skript =
            (std::filesystem::path(ZEMO_TESTDATEN).parent_path().parent_path() / "tools" /
             "ranora-dienst")
                .string();
        std::vector<std::string> worte = {skript,
                                          "--port",
                                          "0",
                                          "--daten",
                                          daten().string(),
                                          "--portdatei",
                                          (ordner_ / "port").string(),
                                          "--verzoegerung",
                                          std::to_string(verzoegerung)};
        worte.insert(worte.end(), mehr.begin(), mehr.end());
        dienst_.Starten("der Dienst", worte, ordner_ / "port");
    }
    RanoraDienstProzess(const RanoraDienstProzess&) = delete;
    RanoraDienstProzess& operator=(const RanoraDienstProzess&) = delete;

    std::filesystem::path daten() const { return ordner_ / "daten"; }
    // The files the service holds for a division: the league and a game-systems catalogue.
    void StaffelAblegen(const std::string& datei, const std::string& ligaBytes) const {
        DateiSchreiben(daten() / (datei + ".Lga"), ligaBytes);
        DateiSchreiben(daten() / (datei + ".ssy"), std::string(1840, '\x03'));
    }
    int port() const { return dienst_.port(); }
    RanoraAdressen Adressen() const {
        return RanoraAdressenAusDienst("http://127.0.0.1:" + std::to_string(dienst_.port()),
                                       "zemoabgleichlinx");
    }

private:
    TempOrdner ordner_;
    PythonDienst dienst_;
};

}  // namespace zemo::test
