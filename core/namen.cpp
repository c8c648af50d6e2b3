/*
 * Builds the display name of a player slot in the form SplNamen chooses, and finds the team whose
 * roster lists a given player.
 */
#include "core/namen.h"

namespace zemo {

std::string SpielerName(const LigaDaten& liga, int p) {
    if (p < 1 || p > kSpielerSlots) return "";
    const SpielerDaten& sp = liga.spieler(p);
    if (liga.Einstellungen.SplNamen == 1) return sp.Nachname.get() + ", " + sp.Vorname.get();
    return sp.Vorname.get() + " " + sp.Nachname.get();
}

// Lower team numbers are checked first, and unused team slots are skipped.
int TeamDesSpielers(const LigaDaten& liga, int p) {
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        for (const KaderEintrag& e : liga.team(t).Kader)
            if (e.Spieler == p && e.ErsatzKenn != 2) return t;
    }
    return 0;
}

}  // namespace zemo
