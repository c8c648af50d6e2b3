/*
 * The data export dialog. Exactly one of the three option fields is checked at any time; Waehlen
 * keeps that rule and enables the division box only for MySQL. ExportStartenClick checks the MySQL
 * preconditions, marks the dialog busy, redraws through Zwischenstand and runs one export. It then
 * offers to open the export folder.
 */
#include "shell/extra_export_form.h"

#include <algorithm>
#include <filesystem>

#include "documents/datenbank_export.h"
#include "documents/tabellen_export.h"
#include "exchange/mysql_export.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

ExtraExportForm::ExtraExportForm(Anwendung& a) : a_(a) {
    // The division number is kept with the league from one export to the next.
    StaffelId.setzen(a_.L().Einstellungen.MySQLStaffelID.get());
    Waehlen(DatenExportArt::Excel);
}

DatenExportArt ExtraExportForm::Art() const {
    // Access is checked before MySQL, and Excel is the fallback when neither is checked.
    if (Access.Checked) return DatenExportArt::Access;
    if (MySql.Checked) return DatenExportArt::MySql;
    return DatenExportArt::Excel;
}

void ExtraExportForm::Waehlen(DatenExportArt art) {
    Excel.Checked = art == DatenExportArt::Excel;
    Access.Checked = art == DatenExportArt::Access;
    MySql.Checked = art == DatenExportArt::MySql;
    StaffelId.Enabled = MySql.Checked;
}

std::vector<std::string> ExtraExportForm::ExportStartenClick() {
    // A click during a running export does nothing, and ZurueckClick also refuses to close
    // meanwhile.
    if (Laeuft) return {};
    const DatenExportArt art = Art();
    if (art == DatenExportArt::MySql) {
        // An obstacle text from MySqlHindernis aborts before the busy state is set; an empty text
        // means the export may go ahead.
        if (const std::string hindernis =
                MySqlHindernis(a_.L().Einstellungen.DateiName.get(), StaffelId.Text);
            !hindernis.empty()) {
            a_.benutzer.Fehler(hindernis);
            return {};
        }
    }
    // Items 0..2 of RundeBox map to the Runde values by position, and the clamp keeps an unset
    // index (-1) on "Gesamte Saison".
    const Runde runde = static_cast<Runde>(std::clamp(RundeBox.ItemIndex, 0, 2));
    Laeuft = true;
    WartenSichtbar = true;
    if (Zwischenstand) Zwischenstand();
    a_.benutzer.Beschaeftigt(true);
    std::vector<fs::path> dateien;
    switch (art) {
        case DatenExportArt::Excel:
            dateien = TabellenExport(a_, {.runde = runde, .Ziel = {}});
            break;
        case DatenExportArt::Access:
            dateien = DatenbankExport(a_, {.runde = runde, .Ziel = {}});
            break;
        case DatenExportArt::MySql:
            dateien = MySqlExport(a_, {.StaffelId = StaffelId.Text, .runde = runde, .Ziel = {}});
            break;
    }
    a_.benutzer.Beschaeftigt(false);
    Laeuft = false;
    WartenSichtbar = false;
    if (Zwischenstand) Zwischenstand();
    std::vector<std::string> namen;
    for (const fs::path& d : dateien) namen.push_back(d.string());
    // The question is asked only when at least one file was written.
    if (!dateien.empty() && a_.benutzer.Frage(kErfolg, Knoepfe::JaNein) == Antwort::Ja)
        a_.benutzer.Oeffnen(a_.pfade.Pfad_Export.string());
    return namen;
}

}  // namespace zemo
