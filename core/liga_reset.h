#pragma once
// Turning the record, a player slot or a match slot into their new-league state.

#include <filesystem>

#include "core/liga_daten.h"
#include "core/pfade.h"

namespace zemo {

// The new league, in the order the record is laid out; `heute` gives the season year and
// the receipt date. Fields the reset keeps (reserved bytes, markers, IsLive, DateiName, ...)
// stay as they are. Deletes the report texts of every match slot of the league's folder.
void LigaReset(LigaDaten& liga, const Pfade& pfade, double heute);

// Every text of an address emptied; the bytes behind the lengths stay as they were.
void AnschriftLeeren(AnschriftDaten& a);

void SpielerReset(SpielerDaten& spieler);
inline void SpielerReset(LigaDaten& liga, int p) { SpielerReset(liga.spieler(p)); }

// Clears match (h, s) and deletes its report text file when there is one.
void SpielZuruecksetzen(LigaDaten& liga, const Pfade& pfade, int h, int s);
// Empties what a played match holds: both line-ups with their rosters and doubles, every
// game with its sets and marks, the games and sets won and BeideKampflos. Teams, date,
// flags, walkover and status stay.
void SpielErgebnisLeeren(SpielDaten& m);

// The report text of match (h, s): Pfad_Bericht/<DateiName>/<h>_<s>.txt.
std::filesystem::path BerichtDatei(const LigaDaten& liga, const Pfade& pfade, int h, int s);

// The season year a new league gets on a date: the year, the year before in January and
// February.
int SaisonFuer(double datum);

// The highest occupied Hinrunde slot, 0 when there is none.
int LetztesHinSpiel(const LigaDaten& liga);

}  // namespace zemo
