#pragma once
// The PDF statistics documents: one options struct and one function, used by the statistics
// dialog, the command line and the tests.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

enum class PdfArt { Tabelle, Spielplan, Einzel, Doppel, Teams, Anschriften, Kreuz };

struct PdfOptionen {
    PdfArt Art = PdfArt::Tabelle;
    std::array<bool, 12> Boxen{};  // the category's option boxes 1..12 (index 0 = box 1)
    std::filesystem::path Ziel;    // the folder; empty = Pfad_Export / ("PDF_" + DateiName)
};

// The captions of the category's option boxes (empty = box hidden).
std::array<std::string, 12> PdfBoxTexte(PdfArt art);

// Writes the category's document(s); the files written, empty when it failed (the user has
// been told "Es trat ein Fehler auf  : \r" + text). Never changes the league record.
std::vector<std::filesystem::path> PdfExport(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
