#pragma once
// The database export: the whole league as an SQLite file with five tables (teams, players,
// roster assignments, pairings, single games) for a database tool. The program creates the
// tables itself; no template file is needed.

#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "stats/rechnen.h"

namespace zemo {

struct DatenbankOptionen {
    // "Gesamte Saison", "Nur Hinrunde", "Nur Rückrunde": limits the pairings and games; teams,
    // players and roster assignments are always written whole.
    Runde runde = Runde::Saison;
    // The folder the file goes into; empty: the export folder (`Pfad_Export`). Created when
    // missing.
    std::filesystem::path Ziel;
};

// The file's name: DateiName + "_" + ("Hinrunde_" | "Rückrunde_" | "") + yyyymmdd + ".sqlite".
std::string DatenbankDateiName(const Anwendung& a, Runde runde);

// Writes the export; gives the files written, empty when it failed (the user has been told
// in German why). Never changes the league record; a failed write leaves no half-written file
// under the final name (write to a temporary name in the same folder, rename at the end).
std::vector<std::filesystem::path> DatenbankExport(Anwendung& a, const DatenbankOptionen& o);

}  // namespace zemo
