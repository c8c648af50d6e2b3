#pragma once
// The league-table pages: the nine tables of a season ("Tabelle.htm" and its variants) and the
// tables of the best and of the last four teams ("Besten4.htm", "Letzten4.htm").

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// The row's background attribute (" bgcolor=..." or nothing): the Meister mark goes by the
// position in the table order, the four ranges by the rank; a later range wins. A from-place
// of 0 is the box's "-": no mark.
std::string ZeilenFarbe(const LigaEinstellungen& e, int position, int rang);

// Writes "Tabelle.htm", the variants ticked in HTMLTabelle and, with HTMLFrame entries 6 and
// 7, the two four-team pages into the site folder. Gives the page to show.
std::filesystem::path TabellenSeitenSchreiben(Anwendung& a, Seitenpuffer& puffer,
                                              Zufallsquelle& zufall,
                                              const std::filesystem::path& ordner);

}  // namespace zemo
