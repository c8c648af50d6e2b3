#pragma once
// How the site names teams and players. Every result is HTML: the names from the league
// record are escaped here, so a page writer can put them into a line as they are.

#include <string>

#include "core/liga_daten.h"

namespace zemo {

// Vereinsname + " " + numeral; the blank stands also before the empty numeral of team 1.
std::string TeamBezeichnung(const LigaDaten& liga, int t);
// Name, and " " + numeral for team numbers above 1.
std::string TeamKurzname(const LigaDaten& liga, int t);

// Stands for the walkover pseudo-player wherever a name would be.
inline constexpr const char* KampflosText = "<font color=\"gray\">Kampflos</font>";

// "Vorname Nachname" or "Nachname, Vorname" by SplNamen.
std::string SpielerVollname(const LigaDaten& liga, int p);
// A pair: "V.Nachname / W.Nachname", or "Nachname V. / Nachname W." by SplNamen.
std::string DoppelName(const LigaDaten& liga, int p1, int p2);
// The marks behind a name: " (SPV w JFG)", or nothing when the player carries none.
std::string SpielerMarken(const LigaDaten& liga, int p);

}  // namespace zemo
