/*
 * Removes, from each of a team's three line-up lists marked active with AufstellungAktiv 1, every
 * entry that no longer names an occupied roster player, and closes up the gaps in order.
 */
#include "teams/aufstellung_bereinigen.h"

namespace zemo {

namespace {
bool ImKader(const TeamDaten& team, int p) {
    for (const auto& e : team.Kader)
        if (e.Spieler == p) return true;
    return false;
}
}  // namespace

void AufstellungBereinigen(LigaDaten& liga, int t) {
    TeamDaten& team = liga.team(t);
    for (int r = 0; r < 3; ++r) {
        if (team.AufstellungAktiv[r] != 1) continue;
        auto& liste = team.Aufstellung[r];
        int ziel = 0;
        for (int k = 0; k < kKaderPlaetze; ++k) {
            const int p = liste[k].Spieler;
            if (p == 0 || p > kSpielerSlots || !liga.spieler(p).belegt() || !ImKader(team, p))
                continue;
            // ziel never passes k, so copying forward in place keeps the order.
            liste[ziel++] = liste[k];
        }
        for (; ziel < kKaderPlaetze; ++ziel) liste[ziel] = {0, 0};
    }
}

}  // namespace zemo
