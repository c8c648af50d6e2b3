/*
 * Lists the ".lga" files of the league-files folder, reads the chosen one into a LigaDaten of its
 * own only to show its league name, and hands its path to XmlExport together with the typed league
 * id and the schedule choice. FormShow has to run first: it fills dateien_, whose entries match
 * DateiBox.Items index for index. The other two methods read dateien_ at DateiBox.ItemIndex.
 */
#include "shell/ttvn_export.h"

#include <algorithm>
#include <system_error>

#include "core/dateien.h"
#include "exchange/xml_export.h"

namespace zemo {

namespace fs = std::filesystem;

TtvnExport::TtvnExport(Anwendung& a) : a_(a) {}

void TtvnExport::FormShow() {
    dateien_.clear();
    std::error_code fehler;
    // Any error ends the listing without a message, so a missing or unreadable folder leaves the
    // list empty and the dialog then closes.
    for (fs::directory_iterator it(a_.pfade.Pfad_Files, fehler), ende; !fehler && it != ende;
         it.increment(fehler))
        if (IstDatei(it->path()) && HatEndung(it->path(), ".lga")) dateien_.push_back(it->path());
    // The names are pushed after sorting, so each list entry keeps the same index as its path.
    std::sort(dateien_.begin(), dateien_.end());
    if (dateien_.empty()) {
        a_.benutzer.Meldung(kKeineDatei);
        Geschlossen = true;
        return;
    }
    DateiBox.Items.clear();
    for (const fs::path& d : dateien_) DateiBox.Items.push_back(d.stem().string());
    DateiBoxChange(0);
}

void TtvnExport::DateiBoxChange(int index) {
    DateiBox.waehlen(index);
    if (DateiBox.ItemIndex < 0) return;
    Datensatz = DateiBox.Items[static_cast<std::size_t>(DateiBox.ItemIndex)];
    Ligabezeichnung.clear();
    auto liga = std::make_unique<LigaDaten>();
    if (XmlLigaLesen(a_.benutzer, dateien_[static_cast<std::size_t>(DateiBox.ItemIndex)], *liga))
        Ligabezeichnung = liga->Einstellungen.Liga.get();
}

std::vector<fs::path> TtvnExport::ExportFileErstellenClick() {
    Fokus.clear();
    if (DateiBox.ItemIndex < 0) return {};
    XmlOptionen o;
    o.LigaDatei = dateien_[static_cast<std::size_t>(DateiBox.ItemIndex)];
    o.LigaId = LigaIdEdit.Text;
    // Clamping turns an unset index of -1 into 0 (Hinrunde) and keeps values past 2 out of the
    // enum cast.
    o.Spielplan = static_cast<XmlSpielplan>(std::clamp(SpielplanBox.ItemIndex, 0, 2));
    const std::vector<fs::path> geschrieben = XmlExport(a_, o);
    if (geschrieben.empty()) {
        if (LigaIdEdit.Text.empty()) Fokus = LigaIdEdit.Name;
        return {};
    }
    if (a_.benutzer.Frage(kAnzeigen, Knoepfe::JaNein) == Antwort::Ja)
        a_.benutzer.Oeffnen(geschrieben.front().string());
    return geschrieben;
}

}  // namespace zemo
