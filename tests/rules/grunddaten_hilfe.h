#pragma once
// A small catalogue and a base-data environment for the tests of the base-data dialogs.

#include <string>

#include "core/liga_daten.h"
#include "core/spielsystem.h"
#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {

// A plain system: four singles, one group of balances, so applying it says nothing.
inline SystemBau EinfachesSystem(const std::string& name, const std::string& kurz) {
    return {.name = name,
            .spiele = {{1, 2}, {11, 11}},
            .spieler = 4,
            .doppel = 1,
            .siegpunkt = 2,
            .kurz = kurz};
}

// A league with a name (the autosave copy is Files/Test.Tmp) and a catalogue with slots 1
// and 4 occupied.
struct GrundUmgebung : Umgebung {
    GrundUmgebung() {
        liga().Einstellungen.DateiName.set("Test");
        SystemEintragen(a(), 1, EinfachesSystem("Werner-Scheffler", "4er"));
        SystemEintragen(a(), 4, EinfachesSystem("Bundessystem", "6er"));
    }
    std::filesystem::path Autosave() { return a().pfade.Pfad_Files / "Test.Tmp"; }
};

}  // namespace zemo::test
