/*
 * Tests the dialog that reorders the players of one team's match list, and the function that
 * rebuilds a roster after a given player order. The fixture builds two TSV teams and five roster
 * entries for team 1: Bert as a typed substitute entry (kind 1, III/2), player 3 as the
 * pseudo-player, and Emil, who is missing from the match list. It also gives Dora a kind-2 entry
 * in team 2 whose code I/4 points at her place in team 1. Moves stay inside the dialog until the
 * back arrow; only with the global box set does the new order also reach the roster.
 */
#include "teams/spieler_neu_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "liga_bau.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;

// Returns the nonzero places of a match list in their order, so a test compares only the filled
// part; zeros are skipped wherever they stand.
std::vector<int> Plaetze(const u8 (&liste)[kKaderPlaetze]) {
    std::vector<int> v;
    for (u8 p : liste)
        if (p != 0) v.push_back(p);
    return v;
}

// Returns the players of team t's roster entries in order, skipping empty entries; the packing
// check in the table test makes sure no gap hides a later entry.
std::vector<int> KaderFolge(const LigaDaten& l, int t) {
    std::vector<int> v;
    for (const auto& e : l.team(t).Kader)
        if (e.Spieler != 0) v.push_back(e.Spieler);
    return v;
}

class SpielerNeuSortieren : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    // The match list names players 1 to 4; the rest of the places are zero, and player 7 is left
    // out on purpose.
    u8 einsatz[kKaderPlaetze] = {1, 2, 3, 4};
    void SetUp() override {
        TeamAnlegen(l, 1, "TSV", 1);
        TeamAnlegen(l, 2, "TSV", 2);
        SpielerAnlegen(l, 1, "Anna", "Albers", 1, 1);
        SpielerAnlegen(l, 2, "Bert", "Bauer", 1, 2, 1, "III/2");
        SpielerAnlegen(l, 3, "3", "Kampflos", 1, 3);
        SpielerAnlegen(l, 4, "Dora", "Dahl", 1, 4);
        SpielerAnlegen(l, 7, "Emil", "Eck", 1, 5);  // added to the roster after the match
        // Dora also gets a kind-2 entry in team 2 with code I/4, so the global test can check that
        // the code follows her to place 1.
        SpielerAnlegen(l, 4, "Dora", "Dahl", 2, 1, 2, "I/4");
    }
};

TEST_F(SpielerNeuSortieren, ListeUndPfeile) {
    SpielerNeuSort d(u.a(), 1, einsatz);
    // The list follows the match list, not the roster, and shows the pseudo-player as KAMPFLOS
    // instead of his names.
    EXPECT_EQ(d.Liste,
              (std::vector<std::string>{"Anna Albers", "Bert Bauer", "KAMPFLOS", "Dora Dahl"}));
    EXPECT_EQ(d.ListeIndex, 0);
    d.HochClick();  // the first place stays
    EXPECT_EQ(d.Liste[0], "Anna Albers");
    // Each step down swaps the selected player with the one below, and the cursor goes with him:
    // Anna moves from place 0 to place 2.
    d.RunterClick();
    d.RunterClick();
    EXPECT_EQ(d.ListeIndex, 2);
    EXPECT_EQ(d.Liste,
              (std::vector<std::string>{"Bert Bauer", "KAMPFLOS", "Anna Albers", "Dora Dahl"}));
    // Selecting Dora, the last filled place, and pressing down has no effect.
    d.ListeClick(3);
    d.RunterClick();  // the place below the last player is empty
    EXPECT_EQ(d.ListeIndex, 3);
    EXPECT_EQ(d.Liste[3], "Dora Dahl");
    // Dora moves up past Anna, so the list reads Bert, KAMPFLOS, Dora, Anna, which as player
    // numbers is 2, 3, 4, 1.
    d.HochClick();
    EXPECT_EQ(d.ListeIndex, 2);
    EXPECT_EQ(std::vector<int>(d.Reihenfolge(), d.Reihenfolge() + 4),
              (std::vector<int>{2, 3, 4, 1}));
    // Nothing is written back before the back arrow.
    EXPECT_EQ(Plaetze(einsatz), (std::vector<int>{1, 2, 3, 4}));

    // With SplNamen set, a newly built dialog shows the surname first.
    l.Einstellungen.SplNamen = 1;
    SpielerNeuSort n(u.a(), 1, einsatz);
    EXPECT_EQ(n.Liste[0], "Albers Anna");
}

TEST_F(SpielerNeuSortieren, AbbrechenUndUebernehmenOhneGlobal) {
    // A full copy of the league, compared byte for byte at the end to show that the non-global way
    // leaves the roster untouched.
    const LigaDaten vorher = l;
    {
        SpielerNeuSort d(u.a(), 1, einsatz);
        d.RunterClick();
        // Cancelling after a move closes the dialog and drops the move, so the caller's list still
        // reads 1, 2, 3, 4.
        d.AbbrechenClick();
        EXPECT_TRUE(d.Geschlossen);
    }
    EXPECT_EQ(Plaetze(einsatz), (std::vector<int>{1, 2, 3, 4}));
    SpielerNeuSort d(u.a(), 1, einsatz);
    int aufgefrischt = 0;
    // The callback counts refreshes; the back arrow calls it once after it writes the list.
    d.EinsatzGeaendert = [&] { ++aufgefrischt; };
    d.RunterClick();
    // Without the global box the back arrow writes only the swapped match list, shows no message
    // and leaves the league as it was.
    d.ZurueckClick();
    EXPECT_EQ(Plaetze(einsatz), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(aufgefrischt, 1);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_EQ(0, std::memcmp(&vorher, &l, sizeof l));  // the roster stays as it was
}

TEST_F(SpielerNeuSortieren, GlobalBautDenKaderNeuOhneEintraegeZuVerlieren) {
    SpielerNeuSort d(u.a(), 1, einsatz);
    // Dora at place 3 climbs three steps to the top.
    d.ListeClick(3);
    d.HochClick();
    d.HochClick();
    d.HochClick();  // Dora first
    // The global box makes the back arrow also rebuild team 1's roster in the new order and report
    // this to the user.
    d.GlobalClick();
    EXPECT_TRUE(d.Global);
    d.ZurueckClick();
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Die Einstellung wurde global übernommen !"});
    // Emil is missing from the match's list and keeps his entry after the sorted ones.
    EXPECT_EQ(KaderFolge(l, 1), (std::vector<int>{4, 1, 2, 3, 7}));
    // Whole entries move: Bert keeps his kind and code.
    EXPECT_EQ(l.team(1).Kader[2].ErsatzKenn, 1);
    EXPECT_EQ(l.team(1).Kader[2].Ersatz.get(), "III/2");
    // Team 2's substitute entry of Dora names her new place.
    EXPECT_EQ(l.team(2).Kader[0].Ersatz.get(), "I/1");
}

// One case of the table test: the player order given to the sort and the roster order expected
// afterwards.
struct SortFall {
    const char* name;
    std::vector<int> liste;
    std::vector<int> kader;  // players of the roster afterwards, in order
};

TEST_F(SpielerNeuSortieren, KaderNachListeSortierenFaelle) {
    const SortFall faelle[] = {
        {"same order", {1, 2, 3, 4, 7}, {1, 2, 3, 4, 7}},
        {"reversed", {7, 4, 3, 2, 1}, {7, 4, 3, 2, 1}},
        {"missing players follow", {3, 1}, {3, 1, 2, 4, 7}},
        {"empty list keeps the roster", {}, {1, 2, 3, 4, 7}},
        {"player not in the roster is passed over", {9, 2, 1}, {2, 1, 3, 4, 7}},
        {"a player twice takes his entry once", {2, 2, 1}, {2, 1, 3, 4, 7}},
    };
    for (const auto& f : faelle) {
        // Each case sorts its own copy, so every case starts from the roster the fixture built.
        LigaDaten kopie = l;
        // Places past the case's players stay 0, and the sort has to pass over them.
        u8 liste[kKaderPlaetze] = {};
        std::copy(f.liste.begin(), f.liste.end(), liste);
        KaderNachListeSortieren(kopie, 1, liste);
        EXPECT_EQ(KaderFolge(kopie, 1), f.kader) << f.name;
        // Packed: no entry after the first empty one.
        const auto anzahl = static_cast<int>(f.kader.size());
        // Entries past the expected players must be empty; for example, five players leave entry 5
        // to the end at 0.
        for (int k = anzahl; k < kKaderPlaetze; ++k)
            EXPECT_EQ(kopie.team(1).Kader[k].Spieler, 0) << f.name;
    }
}

}  // namespace
}  // namespace zemo
