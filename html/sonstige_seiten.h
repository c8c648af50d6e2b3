#pragma once
// The other statistics of the site: the lists of youth players, substitutes and players with
// the lock note, the general statistics of the league, the tables of the teams by pair-cross
// results, the two birthday lists, the average ages per club, and their overview "Sonst.htm".

#include <filesystem>
#include <optional>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// Counts the ticked entries among the first 8 of HTMLSonstige (the first 5 when the league
// keeps no birth dates); none: says "Bitte wählen Sie mindestens eine Statistik aus !" and
// gives nothing. Else writes the chosen "Sonstige" + k + ".htm" pages and "Sonst.htm" into
// the site folder and gives "Sonst.htm".
std::optional<std::filesystem::path> SonstigeSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                                                             const std::filesystem::path& ordner);

}  // namespace zemo
