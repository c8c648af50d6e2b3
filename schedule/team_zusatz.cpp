/*
 * Team naming for schedule dialogs, built on MitTeamZusatz, plus a count of occupied slots.
 */
#include "schedule/team_zusatz.h"

#include "core/team_nr_text.h"

namespace zemo::plan {

std::string NameMitZusatz(const LigaDaten& liga, const TeamDaten& team) {
    return MitTeamZusatz(liga, team.Name.get(), team.TeamNr);
}

std::string NameMitZusatz(const LigaDaten& liga, int slot) {
    // A slot outside 1..kTeams gives an empty name.
    if (slot < 1 || slot > kTeams) return "";
    return NameMitZusatz(liga, liga.team(slot));
}

int BelegteTeams(const LigaDaten& liga) {
    int n = 0;
    for (const auto& t : liga.Teams) n += t.belegt() ? 1 : 0;
    return n;
}

}  // namespace zemo::plan
