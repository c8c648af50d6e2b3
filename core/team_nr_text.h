#pragma once
// Team-number suffixes: how a club's second, third, ... team is named.

#include <string>

#include "core/liga_daten.h"

namespace zemo {

// Rows 0 and 1 are the two styles ("Römisch", "Alpha-Numerisch"); rows 2 and 3 the same
// styles with nothing for team number 1. Column n-1 belongs to team number n (1..15).
extern const char* const TeamNrText[4][15];

// The entry of row `zeile` for team number `nr`; empty outside the table, so a damaged
// record never reads beyond it.
std::string TeamNrEintrag(int zeile, int nr);

// The row the league's numbering style selects (0 or 1); plus 2 for the rows without a
// numeral for team number 1.
int NummerierungsZeile(const LigaDaten& liga);

// The league's numeral for a team number ("III" or "3").
std::string TeamNumeral(const LigaDaten& liga, int nr);

// The league's numeral for team numbers above 1, nothing for team number 1. The messages put
// it after a name and a blank, so the first team reads "TSV " there.
std::string TeamNumeralAbZwei(const LigaDaten& liga, int nr);

// A name followed, for team numbers above 1, by " (" + numeral + ")": "TSV (III)", "TSV".
std::string MitTeamZusatz(const LigaDaten& liga, const std::string& name, int nr);

// A name followed, for team numbers above 1, by " " + numeral: "TSV III", "TSV".
std::string MitTeamNumeral(const LigaDaten& liga, const std::string& name, int nr);

// The substitute code that names roster position k of the team with number nr: "III/6".
std::string ErsatzCode(const LigaDaten& liga, int nr, int k);

}  // namespace zemo
