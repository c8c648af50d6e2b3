#pragma once
// The league-table pages: the nine tables of a season ("Tabelle.htm" and its variants) and the
// tables of the best and of the last four teams ("Besten4.htm", "Letzten4.htm").

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// Writes "Tabelle.htm", the variants ticked in HTMLTabelle and, with HTMLFrame entries 6 and
// 7, the two four-team pages into the site folder. Gives the page to show.
std::filesystem::path TabellenSeitenSchreiben(Anwendung& a, Seitenpuffer& puffer,
                                              Zufallsquelle& zufall,
                                              const std::filesystem::path& ordner);

}  // namespace zemo
