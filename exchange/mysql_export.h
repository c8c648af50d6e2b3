#pragma once
// The MySQL export: four SQL scripts (teams, players, matches, single games) that drop and
// re-create one table each and insert a row per item, for a MySQL or MariaDB server that
// feeds a web site.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"
#include "stats/rechnen.h"

namespace zemo {

struct MySqlOptionen {
    std::string StaffelId;        // "Staffel ID :" as typed; only a whole number is accepted
    Runde runde = Runde::Saison;  // "Gesamte Saison", "Nur Hinrunde", "Nur Rückrunde"
    // The export folder; the scripts go to its subfolder "MySQL_" + DateiName. Empty: the
    // program's export folder.
    std::filesystem::path Ziel;
};

// Writes the export; gives the files written, empty when it failed (the user has been told
// in German why). Never changes the league record; a failed write leaves no half-written file
// under the final name (write to a temporary name in the same folder, rename at the end).
std::vector<std::filesystem::path> MySqlExport(Anwendung& a, const MySqlOptionen& o);

// Why the export cannot run for this league name and division number (the message the user
// gets), or empty: the number must be whole and fit the tables' columns, the name must make
// table names.
std::string MySqlHindernis(const std::string& dateiName, const std::string& staffelId);

// A text as a MySQL string literal in single quotes, every character that could end or bend
// the literal escaped.
std::string SqlText(std::string_view text);

}  // namespace zemo
