#pragma once
// The cross tables of the site ("Kastentabelle"): every result of the season in a grid of the
// teams in table order, by home and away ("Kreuz.htm"), with the season's totals
// ("KreuzZus.htm"), and by first and second meeting ("KreuzHR.htm").

#include <filesystem>

#include "core/anwendung.h"
#include "html/zufall.h"

namespace zemo {

// Writes the cross tables HTMLKreuz asks for: "KreuzHR.htm" with entry 1, "KreuzZus.htm" with
// entry 2, "Kreuz.htm" with entry 0 or without entry 1. Gives "Kreuz.htm", or "KreuzHR.htm"
// when that one stands alone.
std::filesystem::path KreuzSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                                           const std::filesystem::path& ordner);

}  // namespace zemo
