#pragma once
// The team statistics as PDF: the player balances of every team ("Teams.pdf") and the
// line-ups of all teams: the rosters ("TeamsAlle.pdf", with or without birth dates) and the
// line-up lists of the Hinrunde ("TeamsAlleH.pdf") and the Rückrunde ("TeamsAlleR.pdf").

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"

namespace zemo {

// Boxes 1 to 3 the player balances of the season, the Hinrunde and the Rückrunde, one after
// the other in "Teams.pdf"; box 4 the rosters, box 5 the rosters with birth dates (both
// "TeamsAlle.pdf": box 5 decides), boxes 6 and 7 the line-up lists of the halves. No box:
// the season's balances.
std::array<std::string, 12> PdfTeamsBoxen();
std::vector<std::filesystem::path> PdfTeams(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
