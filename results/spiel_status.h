#pragma once
// The match status check: decides from a saved match slot whether the match counts.
//   0 complete, 1 line-up error, 2 result error, 3 not played, 4 date outside the season,
//   5 quick score from the Meldekopf.

#include "core/anwendung.h"

namespace zemo {

// Checks match `slot` (1..140) of half `runde` (1 Hinrunde, 2 Rückrunde) and stores its
// Status (and, without variable systems, the league's system as its Spielsystem).
void SpielStatusPruefen(Anwendung& a, int runde, int slot);
// The same for every slot of the half.
void SpielStatusPruefen(Anwendung& a, int runde);

}  // namespace zemo
