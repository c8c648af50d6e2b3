#pragma once
// The checks over the league that follow the saving of a match: what the user is warned of.
// The match report dialog shows them; the sample-league tool expects them.

#include <string>
#include <vector>

#include "core/liga_daten.h"
#include "core/spielsystem.h"

namespace zemo {

// The warnings after match `slot` of half `runde` was saved, in the order they are shown:
// for the home team, then the away team, every other match of the half on the same day;
// then, for both teams, every player the team check of the half points at.
std::vector<std::string> SpielSpeicherHinweise(const LigaDaten& liga, const SystemKatalog& katalog,
                                               int runde, int slot);

// The team check's reminder of player p in team slot t.
std::string TeamcheckHinweis(const LigaDaten& liga, int t, int p);

}  // namespace zemo
