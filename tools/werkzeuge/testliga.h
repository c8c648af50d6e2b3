#pragma once
// The sample league shipped as Files/Test.Lga: one district division with ten teams from
// eight clubs, full addresses and rosters, no matches yet. Everything comes from the tables
// in testliga.cpp, so the same date always gives the same bytes.

#include <memory>
#include <string>

#include "core/liga_daten.h"

namespace zemo::werkzeuge {

// The league as a new league made on `heute` (season year, receipt date) and then filled in.
std::unique_ptr<LigaDaten> TestligaErzeugen(double heute);

// The file image, 218056 bytes.
std::string TestligaBytes(double heute);

}  // namespace zemo::werkzeuge
