#pragma once
// A small catalogue and a base-data environment for the tests of the base-data dialogs.

#include <string>

#include "core/liga_daten.h"
#include "core/spielsystem.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {

// A plain system in `slot`: four singles, one group of balances, so applying it says nothing.
inline void SystemEintragen(SystemKatalog& k, int slot, const std::string& name,
                            const std::string& kurz) {
    Spielsystem& s = *k.system(slot);
    s = Spielsystem{};
    s.Name.set(name);
    s.Kurzname.set(kurz);
    s.AnzahlSpiele = 2;
    s.AnzahlSpieler = 4;
    s.AnzahlDoppel = 1;
    s.Siegpunkt = 2;
    s.Bilanzwertung = 2;
    s.HeimPos[0] = 1;
    s.GastPos[0] = 2;
    s.HeimPos[1] = 11;
    s.GastPos[1] = 11;
}

// A league with a name (the autosave copy is Files/Test.Tmp) and a catalogue with slots 1
// and 4 occupied.
struct GrundUmgebung : Umgebung {
    GrundUmgebung() {
        liga().Einstellungen.DateiName.set("Test");
        SystemEintragen(a().katalog, 1, "Werner-Scheffler", "4er");
        SystemEintragen(a().katalog, 4, "Bundessystem", "6er");
    }
    std::filesystem::path Autosave() { return a().pfade.Pfad_Files / "Test.Tmp"; }
};

}  // namespace zemo::test
