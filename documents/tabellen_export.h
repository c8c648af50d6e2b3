#pragma once
// The spreadsheet export: the division's main statistics as an .xlsx workbook of seven
// sheets (table, both schedules, singles and doubles rankings, addresses, team statistics)
// for further work in a spreadsheet program.

#include <filesystem>
#include <vector>

#include "core/anwendung.h"
#include "stats/rechnen.h"

namespace zemo {

// Named apart from the table computation's own `TabellenOptionen`.
struct TabellenExportOptionen {
    Runde runde = Runde::Saison;  // "Gesamte Saison", "Nur Hinrunde", "Nur Rückrunde"
    // The folder the workbook goes into; empty: the export folder (`Pfad_Export`). Created
    // when missing.
    std::filesystem::path Ziel;
};

// The workbook's name: DateiName + "_" + ("Hinrunde_" | "Rückrunde_" | "") + yyyymmdd + ".xlsx".
std::filesystem::path TabellenDateiName(Anwendung& a, const TabellenExportOptionen& o);

// Writes the export; gives the files written, empty when it failed (the user has been told
// in German why). Never changes the league record; a failed write leaves no half-written file
// under the final name (write to a temporary name in the same folder, rename at the end).
std::vector<std::filesystem::path> TabellenExport(Anwendung& a, const TabellenExportOptionen& o);

}  // namespace zemo
