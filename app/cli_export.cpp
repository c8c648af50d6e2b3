// zemo-cli export: the data exports of a league (MySQL scripts, the association's XML file,
// the database file, the spreadsheet workbook), as the export dialogs write them.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli.h"
#include "documents/datenbank_export.h"
#include "documents/tabellen_export.h"
#include "exchange/mysql_export.h"
#include "exchange/xml_export.h"
#include "shell/extra_export_form.h"

namespace zemo::cli {
namespace {

namespace fs = std::filesystem;

// The kinds the first argument may name; any other word is a usage error before any file is
// touched.
constexpr const char* kArten[] = {"mysql", "xml", "datenbank", "tabellenkalkulation"};

std::vector<fs::path> Exportieren(Anwendung& a, const std::string& art, const fs::path& datei,
                                  Runde runde, const Aufruf& aufruf) {
    // `OrdnerLesen` has already refused an empty --ziel, so an empty path here means the option
    // was not given.
    const fs::path ziel = aufruf.wert("ziel").value_or("");
    // Only this branch skips `Laden`: `XmlExport` receives the file path rather than the loaded
    // league.
    if (art == "xml") {
        // The association's file is made from the league file itself, read into a record of
        // its own.
        const XmlSpielplan plan = runde == Runde::Hinrunde     ? XmlSpielplan::Hinrunde
                                  : runde == Runde::Rueckrunde ? XmlSpielplan::Rueckrunde
                                                               : XmlSpielplan::GesamteSaison;
        // Without --ziel, `XmlOrdner` supplies the folder; a missing --liga-id is passed on as
        // empty text.
        return XmlExport(a, {.LigaDatei = datei,
                             .LigaId = aufruf.wert("liga-id").value_or(""),
                             .Spielplan = plan,
                             .Ziel = ziel.empty() ? XmlOrdner(a) : ziel});
    }
    // A failed load returns no files, which `DateienNennen` turns into a failure.
    if (!Laden(a, datei, false)) return {};
    if (art == "mysql") {
        const std::string id = aufruf.wert("staffel-id").value_or("");
        // A non-empty text from `MySqlHindernis` is the reason the export is refused; it is shown
        // as an error and nothing is written.
        if (const std::string hindernis = MySqlHindernis(a.L().Einstellungen.DateiName.get(), id);
            !hindernis.empty()) {
            a.benutzer.Fehler(hindernis);
            return {};
        }
        return MySqlExport(a, {.StaffelId = id, .runde = runde, .Ziel = ziel});
    }
    if (art == "datenbank") return DatenbankExport(a, {.runde = runde, .Ziel = ziel});
    // After the check against `kArten`, the only kind left here is tabellenkalkulation.
    return TabellenExport(a, {.runde = runde, .Ziel = ziel});
}

int ExportAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    const std::string& art = aufruf.argumente[0];
    if (std::find(std::begin(kArten), std::end(kArten), art) == std::end(kArten)) {
        std::cerr << "export erwartet mysql, xml, datenbank oder tabellenkalkulation.\n";
        return kAufruffehler;
    }
    // The round must lie in 0..2; when missing, it is 0, the whole season.
    const ZahlOption runde = ZahlLesen(aufruf, "runde", 0, 2);
    // Only the validity of --ziel is checked here; `Exportieren` reads its value itself.
    if (!runde.gueltig || !OrdnerLesen(aufruf, "ziel").gueltig) return kAufruffehler;
    return DateienNennen(Exportieren(a, art, aufruf.argumente[1],
                                     static_cast<Runde>(runde.wert.value_or(0)), aufruf));
}

}  // namespace

std::vector<Befehl> ExportBefehle() {
    return {{"export",
             2,
             {{"staffel-id", true}, {"liga-id", true}, {"runde", true}, {"ziel", true}},
             ExportAusfuehren,
             "export mysql|xml|datenbank|tabellenkalkulation DATEI [--staffel-id N]\n"
             "          [--liga-id ID] [--runde 0|1|2] [--ziel ORDNER]\n"
             "                        schreibt den Datenexport der Liga (--runde 0 ganze Saison,\n"
             "                        1 Hinrunde, 2 Rückrunde) in den Export-Ordner oder nach\n"
             "                        ORDNER und nennt die geschriebenen Dateien; mysql braucht\n"
             "                        --staffel-id, xml die --liga-id des Verbands"}};
}

}  // namespace zemo::cli
