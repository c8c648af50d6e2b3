#pragma once
// The club overview "Vereine.htm" and the pages of every team in the folder "Team": the
// whole season and its halves, the team statistics and the comparison with each opponent.

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// Writes "Vereine.htm" and, per used team slot, the pages HTMLTeam asks for, moving the
// progress bar per team. The balances are computed here, so the league is not const.
void TeamSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const std::filesystem::path& ordner);

// The "Team Statistiken" category: the pages above, then the line-up overview (HTMLTeam
// entry 7), the address pages (entry 8) and the player and pair pages (entry 10). False when
// the user aborted the player-page count question.
bool TeamGruppeSchreiben(Anwendung& a, Zufallsquelle& zufall, const std::filesystem::path& ordner);

}  // namespace zemo
