#pragma once
// The sample league shipped as Files/Test.Lga: one district division with ten teams from
// eight clubs, full addresses and rosters, the schedule of both halves and a season played up
// to the third match day of the Rückrunde: line-ups, doubles and every game set by set, with
// a walkover, a postponed match, an abandoned match, a quick score and a few substitutes.
// Everything comes from the tables in testliga.cpp and testliga_ergebnisse.cpp, a generator
// with a fixed seed and the shipped pairing matrix and systems catalogue, so the same date
// always gives the same bytes.

#include <memory>
#include <string>

#include "core/liga_daten.h"

namespace zemo::werkzeuge {

// The league as a new league made on `heute` (season year, receipt date) and then filled in.
// The schedule is generated as "Plan automatisch generieren" makes it with the matrix
// "Original", the teams in slot order and the proposed start weeks (15.09. of the season for
// the Hinrunde, 15.01. of the next year for the Rückrunde), every question answered Yes:
// the same as "zemo-cli plan Test.Lga --runde hin --ja" and then "--runde rueck --ja" on the
// league without it.
// With `mitErgebnissen` (and the schedule) the results follow, entered through the match
// report of the program (see testliga_ergebnisse.h); without, every match is unplayed.
std::unique_ptr<LigaDaten> TestligaErzeugen(double heute, bool mitSpielplan = true,
                                            bool mitErgebnissen = true);

// The file image, 218056 bytes.
std::string TestligaBytes(double heute, bool mitSpielplan = true, bool mitErgebnissen = true);

}  // namespace zemo::werkzeuge
