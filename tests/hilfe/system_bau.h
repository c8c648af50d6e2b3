#pragma once
// Game systems put into the application's catalogue from their games, so a test says only
// what its system is made of.

#include <string>
#include <utility>
#include <vector>

#include "core/anwendung.h"

namespace zemo::test {

struct SystemBau {
    std::string name;
    // (home code, away code) per game: 1..6 a single of that position, 11..13 a doubles pair.
    std::vector<std::pair<int, int>> spiele;
    int spieler = 0, doppel = 0, siegpunkt = 0;
    int bilanzwertung = 2;  // one group of balances
    int mindest = 0;
    std::string kurz = "Test";
};

// Slot `slot` of the catalogue becomes exactly the system b; nothing of an earlier one stays.
inline void SystemEintragen(Anwendung& a, int slot, const SystemBau& b) {
    Spielsystem& s = *a.katalog.system(slot);
    s = Spielsystem{};
    s.Name.set(b.name);
    s.Kurzname.set(b.kurz);
    for (std::size_t k = 0; k < b.spiele.size(); ++k) {
        s.HeimPos[k] = static_cast<u8>(b.spiele[k].first);
        s.GastPos[k] = static_cast<u8>(b.spiele[k].second);
    }
    s.AnzahlSpiele = static_cast<u8>(b.spiele.size());
    s.AnzahlSpieler = static_cast<u8>(b.spieler);
    s.AnzahlDoppel = static_cast<u8>(b.doppel);
    s.Siegpunkt = static_cast<u8>(b.siegpunkt);
    s.Bilanzwertung = static_cast<u8>(b.bilanzwertung);
    s.Mindestspiele = static_cast<u8>(b.mindest);
}

}  // namespace zemo::test
