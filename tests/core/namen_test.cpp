/*
 * Tests the text helpers that turn a team number into a numeral, append it to a team name, build
 * player names in the league's name order and find the team a player belongs to. Each test builds
 * its league through test::Umgebung, then changes only the settings fields it needs.
 */
#include <gtest/gtest.h>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

TEST(TeamNrText, TabelleUndZusatz) {
    EXPECT_EQ(TeamNrEintrag(0, 1), "I");
    EXPECT_EQ(TeamNrEintrag(0, 4), "IV");
    EXPECT_EQ(TeamNrEintrag(0, 9), "IX");
    EXPECT_EQ(TeamNrEintrag(0, 14), "XIV");
    EXPECT_EQ(TeamNrEintrag(0, 15), "XV");
    EXPECT_EQ(TeamNrEintrag(1, 12), "12");
    EXPECT_EQ(TeamNrEintrag(2, 1), "");
    EXPECT_EQ(TeamNrEintrag(2, 3), "III");
    EXPECT_EQ(TeamNrEintrag(3, 1), "");
    EXPECT_EQ(TeamNrEintrag(3, 7), "7");
    EXPECT_EQ(TeamNrEintrag(0, 0), "");  // out of the table
    EXPECT_EQ(TeamNrEintrag(0, 16), "");
    EXPECT_EQ(TeamNrEintrag(4, 1), "");

    test::Umgebung u;
    // By default team 1 gets no suffix and later teams get the numeral in parentheses.
    // Nummerierung = 1 switches the numeral to digits.
    EXPECT_EQ(MitTeamZusatz(u.liga(), "TSV", 1), "TSV");
    EXPECT_EQ(MitTeamZusatz(u.liga(), "TSV", 3), "TSV (III)");
    u.liga().Einstellungen.Nummerierung = 1;
    EXPECT_EQ(MitTeamZusatz(u.liga(), "TSV", 3), "TSV (3)");
}

// The labels messages and lists build from a name and the team number, in both numbering
// styles; a damaged team number beyond the table adds no numeral.
TEST(TeamNrText, BezeichnungenMitNumeral) {
    struct Fall {
        int nummerierung, nr;
        const char* mitNumeral;  // MitTeamNumeral
        const char* abZwei;      // TeamNumeralAbZwei
        const char* ersatz;      // ErsatzCode for position 6
    };
    // Team number 16 still gets the separating space but no numeral. Number 0 gives the bare name
    // like team 1. ErsatzCode always writes "/" and the position, even when the numeral is empty.
    for (const Fall f : {Fall{0, 1, "TSV", "", "I/6"}, Fall{0, 2, "TSV II", "II", "II/6"},
                         Fall{0, 14, "TSV XIV", "XIV", "XIV/6"}, Fall{1, 1, "TSV", "", "1/6"},
                         Fall{1, 3, "TSV 3", "3", "3/6"}, Fall{0, 16, "TSV ", "", "/6"},
                         Fall{0, 0, "TSV", "", "/6"}}) {
        SCOPED_TRACE(std::to_string(f.nummerierung) + " / " + std::to_string(f.nr));
        test::Umgebung u;
        u.liga().Einstellungen.Nummerierung = static_cast<u8>(f.nummerierung);
        EXPECT_EQ(MitTeamNumeral(u.liga(), "TSV", f.nr), f.mitNumeral);
        EXPECT_EQ(TeamNumeralAbZwei(u.liga(), f.nr), f.abZwei);
        EXPECT_EQ(ErsatzCode(u.liga(), f.nr, 6), f.ersatz);
    }
}

TEST(SpielerName, NachDerNamensfolgeDerLiga) {
    test::Umgebung u;
    LigaDaten& l = u.liga();
    l.spieler(7).Vorname.set("Anna");
    l.spieler(7).Nachname.set("Alt");
    // With SplNamen 0 the order is first name then surname. With 1 it is "surname, first name".
    EXPECT_EQ(SpielerName(l, 7), "Anna Alt");
    l.Einstellungen.SplNamen = 1;
    EXPECT_EQ(SpielerName(l, 7), "Alt, Anna");
    // Player numbers 0 and 251 are outside the slots and give "".
    EXPECT_EQ(SpielerName(l, 0), "");
    EXPECT_EQ(SpielerName(l, 251), "");
}

TEST(TeamDesSpielers, ErsterKaderOhneAutomatischenErsatz) {
    test::Umgebung u;
    LigaDaten& l = u.liga();
    l.team(1).Name.set("TSV");
    l.team(2).Name.set("SC");
    l.team(1).Kader[0] = {9, 2, {}};  // kept automatically: not his team
    l.team(2).Kader[3] = {9, 1, {}};
    // Player 9's entry in team 1 has 2 in its second member and is skipped, so only team 2's entry
    // counts. A player without an entry gives 0.
    EXPECT_EQ(TeamDesSpielers(l, 9), 2);
    EXPECT_EQ(TeamDesSpielers(l, 10), 0);
}

}  // namespace
}  // namespace zemo
