#pragma once
// The schedules as PDF: the Hinrunde and the Rückrunde by date or sorted by club, and one
// schedule per team, all in "Spielplan.pdf".

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"

namespace zemo {

// Box 1 Hinrunde, 2 Rückrunde, 3 and 4 the same sorted by club, 5 one schedule per team.
std::array<std::string, 12> PdfSpielplanBoxen();

// Writes "Spielplan.pdf" with the ticked schedules in the order of the boxes; with no box
// ticked nothing is written and the user is told "Es wurde keine Auswahl getroffen !".
std::vector<std::filesystem::path> PdfSpielplan(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
