// The tab "Bericht": the report text, kept in a file of its own beside the league.

#include "results/spiel_eig.h"

#include <filesystem>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/pfade.h"
#include "teams/vermerke.h"

namespace zemo {

namespace fs = std::filesystem;
using namespace spiel_eig_text;

// --- report text -------------------------------------------------------------------------

void SpielEig::BerichtSpeichernClick() {
    if (Slot == 0 || !BerichtMemo.Enabled) return;
    const LigaDaten& liga = a.L();
    // The league's name names the sub-folder: a damaged name must not lead out of the
    // report folder.
    if (!SichererLigaName(liga.Einstellungen.DateiName.get())) {
        a.benutzer.Fehler(kBerichtNichtGespeichert);
        return;
    }
    const fs::path datei = BerichtDatei(liga, a.pfade, Runde, Slot);
    std::error_code f;
    fs::create_directories(datei.parent_path(), f);
    if (!IstOrdner(datei.parent_path()) || !AtomarSchreiben(datei, Textdateibild(BerichtText))) {
        a.benutzer.Fehler(kBerichtNichtGespeichert);
        return;
    }
    BerichtLoeschen.Enabled = true;
    a.benutzer.Information(kBerichtGespeichert);
}

void SpielEig::BerichtLoeschenClick() {
    if (Slot == 0 || !BerichtLoeschen.Enabled) return;
    const LigaDaten& liga = a.L();
    const std::string name = liga.Einstellungen.DateiName.get();
    const std::string relativ =
        name + "/" + std::to_string(Runde) + "_" + std::to_string(Slot) + ".txt";
    const fs::path datei = BerichtDatei(liga, a.pfade, Runde, Slot);
    if (!SichererLigaName(name) || !IstDatei(datei)) {
        a.benutzer.Meldung("Die Datei \"" + relativ + "\" wurde nicht gefunden");
        return;
    }
    if (a.benutzer.Frage(kBerichtLoeschen, Knoepfe::JaNein) != Antwort::Ja) return;
    BerichtText.clear();
    BerichtLoeschen.Enabled = false;
    std::error_code f;
    fs::remove(datei, f);
}

}  // namespace zemo
