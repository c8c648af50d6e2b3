#pragma once
// How players are named wherever the program shows them.

#include <string>

#include "core/liga_daten.h"

namespace zemo {

// "Vorname Nachname", or "Nachname, Vorname" when the league's SplNamen says so; empty for
// a slot number outside 1..250.
std::string SpielerName(const LigaDaten& liga, int p);

// The team a player plays for: the first roster holding him other than as a substitute kept
// automatically; 0 when none does.
int TeamDesSpielers(const LigaDaten& liga, int p);

}  // namespace zemo
