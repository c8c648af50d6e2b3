#pragma once
// "TTVN Export": one league file of the league-files folder written as the association's XML
// file. The chosen file is read into a record of the dialog's own, so the current league and
// whatever has not been saved of it stay as they are.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class TtvnExport {
public:
    explicit TtvnExport(Anwendung& a);

    static constexpr const char* kTitel = "TTVN Export";
    static constexpr const char* kKeineDatei =
        "Es befindet sich keine Liga-Daten-Datei im Files Verzeichnis.\r"
        "Der TTVN Export wird wieder geschlossen";
    static constexpr const char* kAnzeigen = "Soll das Export-File angezeigt werden ?";

    // The league files of the files folder, without their extension.
    Auswahlbox DateiBox{"DateiBox", "", {}, -1};
    std::string Datensatz;        // "Datensatz :", the chosen name
    std::string Ligabezeichnung;  // "Ligabezeichnung :", the chosen file's league name
    Eingabefeld LigaIdEdit{"LigaIdEdit", "ID der Liga :", "", 10};
    // Offered as the association's form has it; the file always holds the whole season.
    Auswahlbox SpielplanBox{
        "SpielplanBox", "Spielplan :", {"Hinrunde", "Rückrunde", "Gesamte Saison"}, 2};
    Schaltflaeche ExportFileErstellen{"ExportFileErstellen", "Export File erstellen"};
    std::string Fokus;  // the control that takes the focus now; empty: where it is
    bool Geschlossen = false;

    // On opening: lists the league files and chooses the first; closes when there is none.
    void FormShow();
    // Another file chosen in the list: read for its league name.
    void DateiBoxChange(int index);
    // "Export File erstellen": the files written, empty when nothing was.
    std::vector<std::filesystem::path> ExportFileErstellenClick();
    void ZurueckClick() { Geschlossen = true; }

private:
    Anwendung& a_;
    std::vector<std::filesystem::path> dateien_;
};

}  // namespace zemo
