#pragma once
// The address directory as PDF ("Anschriften.pdf"): per team its match day, its homepage and
// every address it keeps.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"

namespace zemo {

// The directory has no options.
std::array<std::string, 12> PdfAnschriftenBoxen();
std::vector<std::filesystem::path> PdfAnschriften(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
