#pragma once
// The program's working state: the one league record, the folders, the game-systems
// catalogue and the run-time flags of the league file handling. Every controller works on it.

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/benutzer.h"
#include "core/fremde_ligen.h"
#include "core/liga_daten.h"
#include "core/pfade.h"
#include "core/spielsystem.h"
#include "core/uhr.h"

namespace zemo {

struct Anwendung {
    Anwendung(Benutzer& b, const Uhr& u, Pfade p);

    Benutzer& benutzer;
    const Uhr& uhr;
    Pfade pfade;

    std::unique_ptr<LigaDaten> liga;  // the current league
    SystemKatalog katalog{};          // read once at start-up
    SystemParameter system;           // the game system applied last

    std::filesystem::path LigaDatei;  // used by save and load
    std::string LigaDateiName;        // shown in the save confirmation
    bool Gespeichert = true;          // no editing dialog opened since load, save, new league
    bool BeendenBestaetigt = false;
    double VorschlagDatum = 0;  // proposed date of a new pairing in the match dialog
    std::mt19937 Zufall;        // seeded once at start-up; tests seed it themselves
    // Read at the first opening of the new-player dialog and kept for the run; a different
    // files folder or league reads it anew.
    std::optional<FremdLigen> FremdSpielerListe;

    // What the main window shows of the league file handling.
    std::string Projektname;
    bool LiveHinweisSichtbar = false;   // "Diese Staffel wurde über RanoraAdmin erstellt!"
    bool SperrHinweisSichtbar = false;  // the online lock of the synchronisation
    double SperreBis = 0;               // when that lock ends (set with it: now + 1 hour)

    LigaDaten& L() { return *liga; }
    const LigaDaten& L() const { return *liga; }
};

}  // namespace zemo
