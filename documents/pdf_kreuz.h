#pragma once
// The cross table as PDF ("Kreuztabelle.pdf"): every result of the season in a grid of the
// teams in table order, by home and away or by first and second meeting.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"

namespace zemo {

// Box 1 "Kastentabelle" (home rows, away columns), box 2 by first and second meeting.
std::array<std::string, 12> PdfKreuzBoxen();

// Writes "Kreuztabelle.pdf" with the ticked tables (box 1 when none is ticked). Applies the
// league's game system and recomputes sets: give it a copy of the league.
std::vector<std::filesystem::path> PdfKreuz(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
