#pragma once
// The league table as PDF ("Tabelle.pdf"): one of the nine tables of the season, or the
// comparison of the best or the last four teams ("Tabelle4er.pdf").

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_export.h"
#include "stats/rechnen.h"

namespace zemo {

// Boxes 1..9: season, Hinrunde, Rückrunde of the total, the home and the away table; 10 and 11
// the four-team comparisons; 12 the compact form.
std::array<std::string, 12> PdfTabelleBoxen();

// The table the boxes choose: the last ticked of boxes 1..9, the season's total table when
// none is ticked.
TabellenOptionen PdfTabellenWahl(const PdfOptionen& o);

// "Tabelle", "Heimtabelle" or "Auswärtstabelle", the half in brackets, and
// "Tabellenstand vom " + date when the table stops at a day.
std::string PdfTabellenTitel(const TabellenOptionen& t);

// Writes "Tabelle.pdf", or "Tabelle4er.pdf" when box 10 or 11 is ticked, into the options'
// folder. The computation recomputes sets in the record it reads: give it a copy.
std::vector<std::filesystem::path> PdfTabelle(Anwendung& a, const PdfOptionen& o);

}  // namespace zemo
