#pragma once
// The data export dialog ("Excel Export", heading "Daten Export"): the spreadsheet workbook,
// the database file or the MySQL scripts of the division, for the whole season or one half.

#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

enum class DatenExportArt { Excel, Access, MySql };

class ExtraExportForm {
public:
    explicit ExtraExportForm(Anwendung& a);

    static constexpr const char* kTitel = "Excel Export";
    static constexpr const char* kUeberschrift = "Daten Export";
    static constexpr const char* kWarten = "Der Export dauert einige Sekunden, bitte warten";
    static constexpr const char* kErfolg =
        "Die Export wurde erfolgreich abgeschlossen. Soll das Export Verzeichnis geöffnet werden "
        "?";

    Optionsfeld Excel{"Excel", "Microsoft Excel", true};
    Optionsfeld Access{"Access", "Microsoft Access"};
    Optionsfeld MySql{"MySQL", "MySQL"};
    Eingabefeld StaffelId{"StaffelId", "Staffel ID :", "", 10};
    Auswahlbox RundeBox{"RundeBox", "", {"Gesamte Saison", "Nur Hinrunde", "Nur Rückrunde"}, 0};
    Schaltflaeche ExportStarten{"ExportStarten", "Export starten"};
    bool WartenSichtbar = false;  // the red notice while the export runs
    bool Laeuft = false;          // the dialog is disabled meanwhile

    DatenExportArt Art() const;
    void ExcelClick() { Waehlen(DatenExportArt::Excel); }
    void AccessClick() { Waehlen(DatenExportArt::Access); }
    void MySqlClick() { Waehlen(DatenExportArt::MySql); }
    // Runs the chosen export for the period of RundeBox; gives the files written.
    std::vector<std::string> ExportStartenClick();
    void ZurueckClick() {
        if (!Laeuft) Geschlossen = true;
    }
    bool Geschlossen = false;

    // The view draws the state again before the export starts.
    std::function<void()> Zwischenstand;

private:
    void Waehlen(DatenExportArt art);
    Anwendung& a_;
};

}  // namespace zemo
