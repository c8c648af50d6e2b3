// The shipped catalogue of team-match systems: it loads, every system applies cleanly, and the
// game orders are those of the rules.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "tools/werkzeuge/systemkatalog.h"

namespace zemo {
namespace {

using test::Umgebung;

// What applying each slot must give, worked out from the rules of each system.
struct Erwartet {
    int slot;
    const char* name;
    int spieler, doppel, spiele;
    int sieg, mindest, kampflos;
    int paarkreuze;
    int maxDoppel;  // both sides
};

constexpr Erwartet kErwartet[] = {
    {1, "Sechser-Paarkreuz", 6, 3, 16, 9, 9, 9, 3, 3},
    {2, "Bundessystem", 4, 2, 10, 6, 6, 6, 2, 2},
    {3, "Bundessystem alle Spiele", 4, 2, 10, 6, 10, 10, 2, 2},
    {4, "Werner-Scheffler-System", 4, 2, 14, 8, 8, 8, 4, 2},
    {5, "Braunschweiger System", 4, 2, 10, 6, 10, 10, 2, 2},
    {6, "Dietze-Paarkreuz", 4, 2, 12, 7, 7, 7, 2, 2},
    {7, "Swaythling-Cup-System", 3, 0, 9, 5, 5, 5, 3, 0},
    {8, "Mod. Swaythling-Cup", 3, 1, 7, 4, 4, 4, 3, 1},
    {9, "Schwedisches Liga-System", 3, 1, 10, 6, 6, 6, 3, 1},
    {10, "Corbillon-Cup-System", 2, 1, 5, 3, 3, 3, 2, 1},
};

class Systemkatalog : public ::testing::Test {
protected:
    // The test program folder holds a copy of the committed catalogue.
    void SetUp() override {
        ASSERT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Geladen);
        ASSERT_TRUE(u.benutzer.protokoll.empty());
    }
    Umgebung u;
};

TEST_F(Systemkatalog, JedesSystemWirdOhneMeldungAngewendet) {
    for (const Erwartet& e : kErwartet) {
        SCOPED_TRACE(e.name);
        SystemAnwenden(u.a(), e.slot);
        EXPECT_TRUE(u.benutzer.protokoll.empty()) << u.benutzer.letzterText();
        EXPECT_EQ(u.liga().Einstellungen.Spielsystem, 1);  // never switched back
        const SystemParameter& p = u.a().system;
        EXPECT_EQ(u.a().katalog.system(e.slot)->Name.get(), e.name);
        EXPECT_EQ(p.SystemNr, e.slot);
        EXPECT_EQ(p.SpielerAnzahl, e.spieler);
        EXPECT_EQ(p.DoppelAnzahl, e.doppel);
        EXPECT_EQ(p.SpielAnzahl, e.spiele);
        EXPECT_EQ(p.SiegGrenze, e.sieg);
        EXPECT_EQ(p.MindestGrenze, e.mindest);
        EXPECT_EQ(p.KampflosSpiele, e.kampflos);
        EXPECT_EQ(p.Paarkreuze, e.paarkreuze);
        // Every line-up position and every pair is used on both sides.
        EXPECT_EQ(p.MaxEinzelHeim, e.spieler);
        EXPECT_EQ(p.MaxEinzelGast, e.spieler);
        EXPECT_EQ(p.MaxDoppelHeim, e.maxDoppel);
        EXPECT_EQ(p.MaxDoppelGast, e.maxDoppel);
    }
}

TEST_F(Systemkatalog, ListeZeigtZehnSystemeInSlotfolge) {
    const auto liste = SystemListe(u.a().katalog);
    ASSERT_EQ(liste.size(), std::size(kErwartet));
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i].nr, kErwartet[i].slot);
    EXPECT_EQ(liste[0].text, "Sechser-Paarkreuz (3D-12E-1D)");
    for (int n = int(std::size(kErwartet)) + 1; n <= kSystemSlots; ++n)
        EXPECT_FALSE(u.a().katalog.system(n)->belegt()) << n;
}

// Every system is fair and fits the match record: codes of a game agree in kind, stay within
// the system's players and pairs, no single is played twice, every position plays the same
// number of singles on each side, and the games after the last are 0.
TEST_F(Systemkatalog, SpielfolgenSindStimmig) {
    for (const Erwartet& e : kErwartet) {
        SCOPED_TRACE(e.name);
        const Spielsystem& s = *u.a().katalog.system(e.slot);
        std::set<std::pair<int, int>> einzel;
        std::map<int, int> heimEinzel, gastEinzel;
        for (int k = 0; k < s.AnzahlSpiele; ++k) {
            const int h = s.HeimPos[k], g = s.GastPos[k];
            if (h > 10) {
                EXPECT_GT(g, 10) << "Spiel " << k + 1;
                EXPECT_LE(h - 10, e.doppel);
                EXPECT_LE(g - 10, e.doppel);
            } else {
                EXPECT_GE(h, 1);
                EXPECT_GE(g, 1);
                EXPECT_LE(h, e.spieler);
                EXPECT_LE(g, e.spieler);
                EXPECT_TRUE(einzel.insert({h, g}).second) << "Spiel " << k + 1;
                ++heimEinzel[h];
                ++gastEinzel[g];
            }
        }
        ASSERT_EQ(int(heimEinzel.size()), e.spieler);
        ASSERT_EQ(int(gastEinzel.size()), e.spieler);
        const int je = heimEinzel.begin()->second;
        for (const auto& [pos, n] : heimEinzel) EXPECT_EQ(n, je) << "Heim " << pos;
        for (const auto& [pos, n] : gastEinzel) EXPECT_EQ(n, je) << "Gast " << pos;
        for (int k = s.AnzahlSpiele; k < kSpieleJeSpiel; ++k) {
            EXPECT_EQ(s.HeimPos[k], 0);
            EXPECT_EQ(s.GastPos[k], 0);
        }
        EXPECT_EQ(s.AnzahlSpieler, e.spieler);
        EXPECT_EQ(s.AnzahlDoppel, e.doppel);
    }
}

// Three orders written out as codes from the rules text.
TEST_F(Systemkatalog, SpielfolgenEinzelnerSysteme) {
    struct Folge {
        int slot;
        std::vector<int> heim, gast;
    };
    const Folge folgen[] = {
        {1,
         {11, 12, 13, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 11},
         {12, 11, 13, 2, 1, 4, 3, 6, 5, 1, 2, 3, 4, 5, 6, 11}},
        {4,
         {11, 12, 1, 2, 3, 4, 1, 2, 3, 4, 3, 1, 2, 4},
         {11, 12, 2, 1, 4, 3, 1, 2, 3, 4, 1, 3, 4, 2}},
        {10, {1, 2, 11, 1, 2}, {1, 2, 11, 2, 1}},
    };
    for (const Folge& f : folgen) {
        const Spielsystem& s = *u.a().katalog.system(f.slot);
        SCOPED_TRACE(s.Name.get());
        ASSERT_EQ(s.AnzahlSpiele, f.heim.size());
        EXPECT_EQ(std::vector<int>(s.HeimPos, s.HeimPos + s.AnzahlSpiele), f.heim);
        EXPECT_EQ(std::vector<int>(s.GastPos, s.GastPos + s.AnzahlSpiele), f.gast);
    }
}

TEST(SystemkatalogSchreibweise, FalscheSpielfolgenWerdenAbgelehnt) {
    for (const char* falsch :
         {"A1-C2", "A1", "A0-B1", "B1-A1", "DA1-B1", "A1-DB1", "A1-B1,", "A12-B1", "DA1-DB1, X"}) {
        EXPECT_THROW(werkzeuge::ReihenfolgeLesen(falsch), std::invalid_argument) << falsch;
    }
    const auto spiele = werkzeuge::ReihenfolgeLesen(" DA3-DB1 ,A6-B2");
    ASSERT_EQ(spiele.size(), 2u);
    EXPECT_EQ(spiele[0].heim, 13);
    EXPECT_EQ(spiele[0].gast, 11);
    EXPECT_EQ(spiele[1].heim, 6);
    EXPECT_EQ(spiele[1].gast, 2);
}

}  // namespace
}  // namespace zemo
