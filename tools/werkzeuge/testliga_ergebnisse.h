#pragma once
// The played part of the sample league: results entered through the match report as a
// division manager enters them, from line-ups and set scores made up by a fixed-seed generator.

#include "core/anwendung.h"
#include "core/benutzer.h"

namespace zemo::werkzeuge {

// The Hinrunde complete and the first three match days of the Rückrunde, on the league of
// `a` with the schedule of both halves and the catalogue loaded. Among them: a walkover, a
// postponed match, an abandoned match scored as it stood, a quick score from the Meldekopf
// and a few substitutes. `benutzer` is the user of `a`; any question or message the sample
// does not expect throws std::logic_error, and so does a match that ends with an unexpected
// status.
void TestligaErgebnisseEintragen(Anwendung& a, SkriptBenutzer& benutzer);

}  // namespace zemo::werkzeuge
