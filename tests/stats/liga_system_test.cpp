// The pair crosses and doubles of the league's own system, read while another system is applied.

#include "stats/liga_system.h"

#include <gtest/gtest.h>

#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

// One case: the system that slot 2 of the catalogue holds as the league's own, the Paarkreuze
// forced onto the system applied before reading, and the pair crosses and doubles the reading must
// report for the league's system.
struct Fall {
    const char* was;
    SystemBau system;
    int paarkreuzeVorher;  // of the system applied before
    int paarkreuze, doppel;
};

TEST(LigaSystemLesen, WerteDesLigasystemsInIhrenGrenzenUndDasVorigeSystemBleibt) {
    SystemBau fuenfDoppel = Sechser();
    // Five doubles is above the three the Sechser case expects, so this case checks that a larger
    // count is reported as three.
    fuenfDoppel.doppel = 5;
    SystemBau unbekannteWertung = Vierer();
    unbekannteWertung.bilanzwertung = 7;  // leaves the groups of the system applied before
    const Fall faelle[] = {
        {"drei Paarkreuze", Sechser(), 1, 3, 3},
        {"je Position", Vierer(), 1, 4, 2},
        {"eine Gruppe", Bundesliga(), 3, 1, 1},
        {"mehr Doppel als drei", fuenfDoppel, 1, 3, 3},
        {"mehr Gruppen als vier", unbekannteWertung, 7, 4, 2},
        {"keine Gruppe", unbekannteWertung, 0, 1, 2},
    };
    // Each case gets a fresh environment: Bundesliga in slot 1 is applied, and the case's system
    // in slot 2 is only named in the league settings, so reading it must not apply it.
    for (const Fall& f : faelle) {
        Umgebung u;
        SystemEintragen(u.a(), 1, Bundesliga());
        SystemEintragen(u.a(), 2, f.system);
        SystemAnwenden(u.a(), 1);
        u.a().system.Paarkreuze = f.paarkreuzeVorher;
        // A copy taken before the reading, so the checks below can show that the applied
        // parameters come out unchanged.
        const SystemParameter vorher = u.a().system;
        u.liga().Einstellungen.Spielsystem = 2;

        const LigaSystemWerte w = LigaSystemLesen(u.a());
        EXPECT_EQ(w.paarkreuze, f.paarkreuze) << f.was;
        EXPECT_EQ(w.doppel, f.doppel) << f.was;
        EXPECT_EQ(u.a().system.SystemNr, 1) << f.was;
        EXPECT_EQ(u.a().system.Paarkreuze, vorher.Paarkreuze) << f.was;
        EXPECT_EQ(u.a().system.DoppelAnzahl, vorher.DoppelAnzahl) << f.was;
        EXPECT_EQ(u.a().system.SpielAnzahl, vorher.SpielAnzahl) << f.was;
        EXPECT_EQ(u.liga().Einstellungen.Spielsystem, 2) << f.was;
    }
}

}  // namespace
}  // namespace zemo::test
