#pragma once
// How the schedule dialogs name a team: its name with the team-number numeral. The schedule
// keeps its own copy of the numeral table so that it depends on nothing but the record.

#include <string>

#include "core/liga_daten.h"

namespace zemo::plan {

// Row 0 roman, 1 decimal, 2 and 3 the same with an empty entry for team number 1. A number
// outside 1..15 (a damaged slot) has no entry.
std::string TeamNrEintrag(int zeile, int nr);

// The numeral of the league's style, never empty for 1..15.
std::string Ziffer(const LigaDaten& liga, const TeamDaten& team);

// Name followed by " (" numeral ")" when the team number is above 1.
std::string NameMitZusatz(const LigaDaten& liga, const TeamDaten& team);
std::string NameMitZusatz(const LigaDaten& liga, int slot);

// The occupied team slots in slot order.
int BelegteTeams(const LigaDaten& liga);

}  // namespace zemo::plan
