#pragma once
// Keeping a team's display line-up lists consistent with its roster.

#include "core/liga_daten.h"

namespace zemo {

// For each of team t's lists in use: every entry whose player is 0, a free slot, or not in
// t's roster leaves the list; the others move up in their order, the freed places at the
// end get player 0 and Anzeigen 0.
void AufstellungBereinigen(LigaDaten& liga, int t);

}  // namespace zemo
