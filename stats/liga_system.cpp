/*
 * Applies the league's own game system just long enough to read its pair crosses and doubles,
 * clamped to their ranges, then restores the caller's parameters.
 */
#include "stats/liga_system.h"

#include <algorithm>

#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo {

LigaSystemWerte LigaSystemLesen(Anwendung& a) {
    const SystemParameter vorher = a.system;
    SystemAnwenden(a, a.L().Einstellungen.Spielsystem);
    const LigaSystemWerte werte{std::clamp(a.system.Paarkreuze, 1, kGruppen),
                                std::clamp(a.system.DoppelAnzahl, 0, 3)};
    a.system = vorher;
    return werte;
}

}  // namespace zemo
