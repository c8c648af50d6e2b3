#include "schedule/team_zusatz.h"

namespace zemo::plan {

std::string TeamNrEintrag(int zeile, int nr) {
    static const char* const kRoemisch[] = {"I",  "II", "III", "IV",  "V",    "VI",  "VII", "VIII",
                                            "IX", "X",  "XI",  "XII", "XIII", "XIV", "XV"};
    if (nr < 1 || nr > 15 || zeile < 0 || zeile > 3) return "";
    if (zeile >= 2 && nr == 1) return "";
    return zeile % 2 == 0 ? kRoemisch[nr - 1] : std::to_string(nr);
}

std::string Ziffer(const LigaDaten& liga, const TeamDaten& team) {
    return TeamNrEintrag(liga.Einstellungen.Nummerierung == 1 ? 1 : 0, team.TeamNr);
}

std::string NameMitZusatz(const LigaDaten& liga, const TeamDaten& team) {
    std::string s = team.Name.get();
    if (team.TeamNr > 1) s += " (" + Ziffer(liga, team) + ")";
    return s;
}

std::string NameMitZusatz(const LigaDaten& liga, int slot) {
    if (slot < 1 || slot > kTeams) return "";
    return NameMitZusatz(liga, liga.team(slot));
}

int BelegteTeams(const LigaDaten& liga) {
    int n = 0;
    for (const auto& t : liga.Teams) n += t.belegt() ? 1 : 0;
    return n;
}

}  // namespace zemo::plan
