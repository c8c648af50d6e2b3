#pragma once
// The association XML export: one league's schedule and results in the results-service
// format of the TTVN, for upload to the association's results service.

#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

// The half the dialog's "Spielplan :" box offers. The file always covers both halves; the
// choice is kept for the dialog only.
enum class XmlSpielplan { Hinrunde, Rueckrunde, GesamteSaison };

struct XmlOptionen {
    std::filesystem::path LigaDatei;  // the league file to export, read into its own record
    std::string LigaId;               // "ID der Liga :" (given by the association)
    XmlSpielplan Spielplan = XmlSpielplan::GesamteSaison;
    // The folder the file goes to, created when missing; empty means XmlOrdner.
    std::filesystem::path Ziel;
};

// The folder the dialog writes to: "XML" in the program's own (writable) data folder.
std::filesystem::path XmlOrdner(const Anwendung& a);

// Reads a league file for the export into `ziel` (a record of its own, never the current
// league); false, with the user told, when it cannot be read or has no season.
bool XmlLigaLesen(Benutzer& b, const std::filesystem::path& datei, LigaDaten& ziel);

// Writes the export; gives the files written, empty when it failed (the user has been told
// in German why). Never changes the league record; a failed write leaves no half-written file
// under the final name (write to a temporary name in the same folder, rename at the end).
std::vector<std::filesystem::path> XmlExport(Anwendung& a, const XmlOptionen& o);

}  // namespace zemo
