#pragma once
// How the schedule dialogs name a team: its name with the team-number numeral.

#include <string>

#include "core/liga_daten.h"

namespace zemo::plan {

// Name followed by " (" numeral ")" when the team number is above 1.
std::string NameMitZusatz(const LigaDaten& liga, const TeamDaten& team);
std::string NameMitZusatz(const LigaDaten& liga, int slot);

// The occupied team slots in slot order.
int BelegteTeams(const LigaDaten& liga);

}  // namespace zemo::plan
