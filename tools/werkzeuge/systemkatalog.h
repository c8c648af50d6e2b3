#pragma once
// The catalogue of team-match systems shipped as Files/SplSystem.ssy: the formats played in
// German table tennis leagues, slot 1 the six-player system every new league starts with.

#include <string>
#include <string_view>
#include <vector>

#include "core/spielsystem.h"

namespace zemo::werkzeuge {

// One system as it is written down: the game order in the usual notation, "A1-B2" a single
// of home position 1 against away position 2, "DA1-DB2" home doubles 1 against away
// doubles 2, games separated by commas.
struct SystemVorlage {
    const char* name;
    const char* kurzname;
    const char* reihenfolge;
    int spieler;
    int doppel;
    int siegpunkt;
    int mindestspiele;  // 0: the match ends at the win point
    int bilanzwertung;  // 0 by Paarkreuz, 1 by single position
};

// The shipped systems in slot order.
const std::vector<SystemVorlage>& SystemVorlagen();

// A game order in that notation as home and away codes (1..9 singles, 11..19 doubles); an
// entry that is not one of the two forms, or a single against a pair, throws
// std::invalid_argument.
struct Spielpaar {
    int heim;
    int gast;
};
std::vector<Spielpaar> ReihenfolgeLesen(std::string_view reihenfolge);

SystemKatalog SystemkatalogErzeugen();
// The file image, 1840 bytes.
std::string SystemkatalogBytes();

}  // namespace zemo::werkzeuge
