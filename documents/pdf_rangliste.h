#pragma once
// The singles and doubles rankings as PDF ("Einzel.pdf", "Doppel.pdf").

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"

namespace zemo {

// Box 1 only the first ten places, 2 Hinrunde, 3 Rückrunde (the later box decides), 4 one
// list instead of one per pair cross, 5 ranked by balance points (the quotient), 6 the
// quotient column beside the games.
std::array<std::string, 12> PdfEinzelBoxen();
std::vector<std::filesystem::path> PdfEinzel(Anwendung& a, const PdfOptionen& o);

// Box 1 only the first ten places, 2 Hinrunde, 3 Rückrunde, 4 one list per doubles number.
std::array<std::string, 12> PdfDoppelBoxen();
std::vector<std::filesystem::path> PdfDoppel(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
