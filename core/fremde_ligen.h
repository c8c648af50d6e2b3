#pragma once
// The players of the other divisions' league files in the files folder, as the new-player
// dialog offers them for taking over. Reading every file is slow, so the list is read once and
// kept for the program's run (in `Anwendung`).

#include <string>
#include <vector>

#include "core/liga_daten.h"

namespace zemo {

// A player found in another division's league file.
struct FremdSpieler {
    std::string text;  // "Nachname, Vorname (Team II)"
    SpielerDaten spieler;
    int position = 0;  // roster position there
    int teamNr = 0;
    std::string code;  // the roster entry's substitute code there
};

struct FremdLigen {
    std::string schluessel;          // the files folder and league the list was read for
    std::vector<std::string> ligen;  // the league files read
    std::vector<FremdSpieler> spieler;
};

}  // namespace zemo
