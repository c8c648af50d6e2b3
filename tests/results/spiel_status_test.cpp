// The status check on prepared match slots: which matches count, and what the check leaves
// behind for its caller (the match's system number, the working parameters, messages).

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "results/spiel_status.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace {

using test::DateiInhalt;
using test::Quelldatei;

class SpielStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every case is judged against the system catalogue read from this test file, so the
        // system numbers used below index into it.
        a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
        // The season and league system set here apply to every test; a test that needs per-match
        // systems must switch SystemVariabel itself.
        e().Saison.set(2026);  // the season runs from 01.01.2026 to 31.12.2027
        e().Spielsystem = 1;   // "Sechser-Paarkreuz": 16 games, 6 players, 3 doubles, 9 to win
        e().SystemVariabel = 0;
    }

    Anwendung& a() { return u.a(); }
    LigaEinstellungen& e() { return u.liga().Einstellungen; }
    // The tests pass h from 1 to 2 and s from 1 to 140; the OutOfRange test shows that 0, 3 and
    // 141 are rejected by SpielStatusPruefen.
    SpielDaten& spiel(int h = 1, int s = 1) { return u.liga().spiel(h, s); }

    // A complete 9:4 of the six-player system: both line-ups, every doubles, a roster.
    SpielDaten& Komplett(int h = 1, int s = 1) {
        // Only the fields below are written: Abbruch, Kampflos and BeideKampflos keep whatever the
        // slot held, which is why the case loop zeroes the slot after each case.
        SpielDaten& sp = spiel(h, s);
        sp.HeimTeam = 1;
        sp.GastTeam = 2;
        sp.Datum.set("10.10.2026");
        sp.Status = kStatusNichtGespielt;
        // i / 6 picks the side and i % 6 the position, so the home roster holds players 1 to 6 and
        // the away roster 7 to 12; for example, i = 7 gives Einsatz[1][1] = 8.
        for (int i = 0; i < 12; ++i) sp.Einsatz[i / 6][i % 6] = static_cast<u8>(i + 1);
        for (int q = 0; q < 6; ++q) {
            // The line-up uses the same numbering as the roster, position q + 1 holding player q +
            // 1 at home and q + 7 away.
            sp.Aufstellung[0][q] = static_cast<u8>(q + 1);
            sp.Aufstellung[1][q] = static_cast<u8>(q + 7);
        }
        // seite * 6 + 2 * d + i + 1 puts every player into exactly one doubles: home doubles 1 is
        // players 1 and 2, away doubles 2 is players 9 and 10.
        for (int seite = 0; seite < 2; ++seite)
            for (int d = 0; d < 3; ++d)
                for (int i = 0; i < 2; ++i)
                    sp.Doppel[seite][d][i] = static_cast<u8>(seite * 6 + 2 * d + i + 1);
        // Thirteen game entries match the 9 + 4 games of the score; the entries after them stay as
        // the slot held them.
        const int codes[13] = {1, 2, 4, 1, 3, 5, 1, 2, 6, 1, 2, 4, 1};
        for (int k = 0; k < 13; ++k) sp.SpielErgebnis[k] = static_cast<u8>(codes[k]);
        // The score is stored apart from the per-game entries, and the cases below mostly change
        // only the score.
        sp.SpieleHeim = 9;
        sp.SpieleGast = 4;
        return sp;
    }

    test::Umgebung u;
};

// One table row: the name goes to SCOPED_TRACE, aendern turns the complete 9:4 into the case, and
// status is the expected result.
struct Fall {
    std::string name;
    std::function<void(SpielDaten&)> aendern;
    int status;
};

TEST_F(SpielStatusTest, PreparedMatchesGetTheirStatus) {
    // Builds a change that sets only the score; the game entries and line-ups of the 9:4 stay as
    // they are.
    const auto ergebnis = [](int h, int g) {
        return [h, g](SpielDaten& sp) {
            sp.SpieleHeim = static_cast<u8>(h);
            sp.SpieleGast = static_cast<u8>(g);
        };
    };
    const std::vector<Fall> faelle = {
        {"complete 9:4", [](SpielDaten&) {}, kStatusKomplett},
        {"complete 9:7", ergebnis(9, 7), kStatusKomplett},
        {"away side wins 5:9", ergebnis(5, 9), kStatusKomplett},
        {"stale status 2 is recomputed", [](SpielDaten& sp) { sp.Status = 2; }, kStatusKomplett},
        {"home position 6 empty", [](SpielDaten& sp) { sp.Aufstellung[0][5] = 0; },
         kStatusAufstellungFehlt},
        {"away position 6 empty", [](SpielDaten& sp) { sp.Aufstellung[1][5] = 0; },
         kStatusAufstellungFehlt},
        // Only the side's highest position used by the system is looked at.
        {"home position 5 empty", [](SpielDaten& sp) { sp.Aufstellung[0][4] = 0; },
         kStatusKomplett},
        {"away doubles 3 lacks a player", [](SpielDaten& sp) { sp.Doppel[1][2][1] = 0; },
         kStatusAufstellungFehlt},
        {"home doubles 1 lacks its first player", [](SpielDaten& sp) { sp.Doppel[0][0][0] = 0; },
         kStatusAufstellungFehlt},
        // A doubles gap without home doubles 1 does not hide an incomplete result.
        {"incomplete and home doubles 1 empty",
         [&](SpielDaten& sp) {
             // The 5:3 score alone, with line-ups intact, would be judged incomplete.
             ergebnis(5, 3)(sp);
             sp.Doppel[0][0][0] = 0;
         },
         kStatusUnvollstaendig},
        {"incomplete and away doubles 2 empty",
         [&](SpielDaten& sp) {
             // The same 5:3 as the case above, but the away doubles 2 gap turns it into a missing
             // line-up.
             ergebnis(5, 3)(sp);
             sp.Doppel[1][1][0] = 0;
         },
         kStatusAufstellungFehlt},
        {"result incomplete 8:7", ergebnis(8, 7), kStatusUnvollstaendig},
        {"abandoned 8:7 counts as it stands",
         [&](SpielDaten& sp) {
             // 8:7 is 15 of 16 games with neither side at 9; only the Abbruch flag lets it count.
             ergebnis(8, 7)(sp);
             sp.Abbruch = 1;
         },
         kStatusKomplett},
        {"abandoned does not hide a line-up error",
         [&](SpielDaten& sp) {
             // The missing away position 6 outranks the abandonment.
             ergebnis(8, 7)(sp);
             sp.Abbruch = 1;
             sp.Aufstellung[1][5] = 0;
         },
         kStatusAufstellungFehlt},
        {"8:7 with both sides walkover in game 16",
         [&](SpielDaten& sp) {
             // The shared walkover in game 16 lets 15 played games count as complete.
             ergebnis(8, 7)(sp);
             sp.BeideKampflos = 1;
         },
         kStatusKomplett},
        {"games not itemised: 10 in the last game",
         [&](SpielDaten& sp) {
             // The entry at index 19 alone lifts the 5:3, which would otherwise be incomplete, to
             // complete.
             ergebnis(5, 3)(sp);
             sp.SpielErgebnis[19] = 10;
         },
         kStatusKomplett},
        {"not played 0:0", ergebnis(0, 0), kStatusNichtGespielt},
        {"not played: nothing entered at all",
         [](SpielDaten& sp) {
             // sizeof on the array members clears each whole array, both sides included.
             std::memset(sp.Einsatz, 0, sizeof sp.Einsatz);
             std::memset(sp.Aufstellung, 0, sizeof sp.Aufstellung);
             std::memset(sp.Doppel, 0, sizeof sp.Doppel);
             std::memset(sp.SpielErgebnis, 0, sizeof sp.SpielErgebnis);
             sp.SpieleHeim = sp.SpieleGast = 0;
         },
         kStatusNichtGespielt},
        {"no home roster stored", [](SpielDaten& sp) { sp.Einsatz[0][0] = 0; },
         kStatusNichtGespielt},
        {"date 01.01. of season + 2", [](SpielDaten& sp) { sp.Datum.set("01.01.2028"); },
         kStatusAusserhalbSaison},
        {"date 31.12. of season + 1", [](SpielDaten& sp) { sp.Datum.set("31.12.2027"); },
         kStatusKomplett},
        {"date 01.01. of the season", [](SpielDaten& sp) { sp.Datum.set("01.01.2026"); },
         kStatusKomplett},
        {"date 31.12. before the season", [](SpielDaten& sp) { sp.Datum.set("31.12.2025"); },
         kStatusAusserhalbSaison},
        {"not played and out of season",
         [&](SpielDaten& sp) {
             // Out of season wins over "not played".
             ergebnis(0, 0)(sp);
             sp.Datum.set("01.06.2030");
         },
         kStatusAusserhalbSaison},
        {"Meldekopf score kept",
         [](SpielDaten& sp) {
             // Line-up and game entries are wiped and the score becomes 9:3, yet the preset
             // quick-result status is left in place.
             std::memset(sp.Aufstellung, 0, sizeof sp.Aufstellung);
             std::memset(sp.SpielErgebnis, 0, sizeof sp.SpielErgebnis);
             sp.SpieleGast = 3;
             sp.Status = kStatusSchnellergebnis;
         },
         kStatusSchnellergebnis},
        {"Meldekopf score out of season is kept too",
         [](SpielDaten& sp) {
             // Unlike the not-played case at 152, a quick result is kept even when the date lies
             // outside the season.
             sp.Status = kStatusSchnellergebnis;
             sp.Datum.set("01.01.2030");
         },
         kStatusSchnellergebnis},
        {"Meldekopf score without away team",
         [](SpielDaten& sp) {
             // An empty away team makes the quick result fall back to "not played".
             sp.Status = kStatusSchnellergebnis;
             sp.GastTeam = 0;
         },
         kStatusNichtGespielt},
        // A walkover is not looked at: without games it is "not played", with games stored
        // it is judged by them.
        {"walkover against the home team, no games",
         [&](SpielDaten& sp) {
             // The status preset to complete is overwritten, and the Kampflos flag does not affect
             // the outcome.
             ergebnis(0, 0)(sp);
             std::memset(sp.SpielErgebnis, 0, sizeof sp.SpielErgebnis);
             sp.Kampflos = 1;
             sp.Status = kStatusKomplett;
         },
         kStatusNichtGespielt},
        {"walkover against both with games stored", [](SpielDaten& sp) { sp.Kampflos = 3; },
         kStatusKomplett},
        {"away team slot empty", [](SpielDaten& sp) { sp.GastTeam = 0; }, kStatusNichtGespielt},
        {"free match slot with leftovers", [](SpielDaten& sp) { sp.HeimTeam = 0; },
         kStatusNichtGespielt},
        // An unreadable date ends the check before the abandoned match is let count.
        {"unreadable date: abandoned 8:7 stays incomplete",
         [&](SpielDaten& sp) {
             // With a readable date this abandoned 8:7 counts as complete, as in the case at 107.
             ergebnis(8, 7)(sp);
             sp.Abbruch = 1;
             sp.Datum.set("32.13.20");
         },
         kStatusUnvollstaendig},
        {"unreadable date: missing away team not looked at",
         [](SpielDaten& sp) {
             // The status from the games stays complete: the away-team check is not reached once
             // the date cannot be read.
             sp.Datum.leeren();
             sp.GastTeam = 0;
         },
         kStatusKomplett},
    };
    // Every case reuses slot (2, 17), so Komplett refills it first.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SpielDaten& sp = Komplett(2, 17);
        f.aendern(sp);
        SpielStatusPruefen(a(), 2, 17);
        EXPECT_EQ(sp.Status, f.status);
        // The whole record is zeroed because Komplett does not reset the flags a case may set.
        std::memset(static_cast<void*>(&sp), 0, sizeof sp);
    }
    // None of the cases, with a valid catalogue, may leave a message for the user.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(SpielStatusTest, WithoutVariableSystemsTheMatchGetsTheLeagueSystem) {
    SpielDaten& sp = Komplett();
    sp.Spielsystem = 3;  // would be 10 games and 6 to win: the 9:4 would not change
    sp.SpieleHeim = 6;
    sp.SpieleGast = 4;
    // The league system 1 replaces the match's own number 3 before the games are judged.
    SpielStatusPruefen(a(), 1, 1);
    EXPECT_EQ(sp.Spielsystem, 1);
    EXPECT_EQ(sp.Status, kStatusUnvollstaendig);  // 6:4 of 16 games under the league system
}

TEST_F(SpielStatusTest, WithVariableSystemsEachMatchIsJudgedByItsOwnSystem) {
    // With variable systems each match is judged by its own Spielsystem number.
    e().SystemVariabel = 1;
    // "Bundessystem alle Spiele": 4 players, 2 doubles, 6 to win, all 10 games played.
    SpielDaten& vier = Komplett(1, 1);
    vier.Spielsystem = 3;
    // Positions 5 and 6 and both doubles 3 are cleared, since the four-player system does not use
    // them.
    vier.Aufstellung[0][4] = vier.Aufstellung[0][5] = 0;
    vier.Aufstellung[1][4] = vier.Aufstellung[1][5] = 0;
    // Two bytes clear both players of doubles 3 on that side.
    std::memset(vier.Doppel[0][2], 0, 2);
    std::memset(vier.Doppel[1][2], 0, 2);
    vier.SpieleHeim = 6;
    vier.SpieleGast = 4;
    SpielDaten& kurz = Komplett(1, 2);
    // The whole record of vier is copied, system 3 included; only the score then differs.
    std::memcpy(static_cast<void*>(&kurz), &vier, sizeof kurz);
    kurz.SpieleGast = 2;  // decided, but fewer than the 10 games always played
    SpielDaten& sechs = Komplett(1, 3);
    // Under system 1 a 6:4 is 10 of 16 games with neither side at 9.
    sechs.Spielsystem = 1;
    sechs.SpieleHeim = 6;
    sechs.SpieleGast = 4;

    // The two-argument form checks every slot of half 1, free slots included.
    SpielStatusPruefen(a(), 1);
    EXPECT_EQ(vier.Status, kStatusKomplett);
    EXPECT_EQ(vier.Spielsystem, 3);
    EXPECT_EQ(kurz.Status, kStatusUnvollstaendig);
    EXPECT_EQ(sechs.Status, kStatusUnvollstaendig);
    // Untouched slots hold zeros and come out as not played.
    EXPECT_EQ(spiel(1, 4).Status, kStatusNichtGespielt);  // free slots
    EXPECT_EQ(spiel(1, 140).Status, kStatusNichtGespielt);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(SpielStatusTest, TheCallersWorkingParametersSurviveBothForms) {
    e().SystemVariabel = 1;
    Komplett(1, 1).Spielsystem = 3;
    Komplett(1, 2).Spielsystem = 1;
    // a().system now holds the parameters of system 7, the state the check must give back.
    SystemAnwenden(a(), 7);  // the caller works with the three-player system
    const SystemParameter vorher = a().system;

    SpielStatusPruefen(a(), 1);
    EXPECT_EQ(a().system.SystemNr, 7);
    // A byte-wise compare shows that the whole parameter block is restored after the run over all
    // slots.
    EXPECT_EQ(std::memcmp(&a().system, &vorher, sizeof vorher), 0);

    // The single-match form is checked only for the system number and the game count.
    SpielStatusPruefen(a(), 1, 1);
    EXPECT_EQ(a().system.SystemNr, 7);
    EXPECT_EQ(a().system.SpielAnzahl, vorher.SpielAnzahl);
    EXPECT_EQ(spiel(1, 1).Status, kStatusKomplett);  // judged by its own system 3 all the same

    e().SystemVariabel = 0;
    // The non-variable form over half 2, whose slots are all free, also leaves system 7 in place.
    SpielStatusPruefen(a(), 2);
    EXPECT_EQ(a().system.SystemNr, 7);
}

TEST_F(SpielStatusTest, AFaultyCatalogueSlotIsAnnouncedOncePerRun) {
    e().SystemVariabel = 1;
    // Slot 7 (three players) with balances by Paarkreuz: an odd player count is announced.
    a().katalog.system(7)->Bilanzwertung = 0;
    // Five matches use faulty slot 7, yet only one message for it is expected.
    for (int s = 1; s <= 5; ++s) Komplett(1, s).Spielsystem = 7;
    for (int s = 6; s <= 8; ++s) Komplett(1, s).Spielsystem = 15;  // a free catalogue slot
    // League system 2 makes the switch to 1 by the free slot visible.
    e().Spielsystem = 2;

    SpielStatusPruefen(a(), 1);
    const auto texte = u.benutzer.texte();
    // One message per faulty catalogue slot, however many matches use it.
    ASSERT_EQ(texte.size(), 2u);
    // rfind with position 0 equal to 0 checks that the text starts with this prefix.
    EXPECT_EQ(texte[0].rfind("Es gabe einen Fehler bei der Bilanzwertung.", 0), 0u);
    EXPECT_EQ(texte[1].rfind("Bislang war das Spielsystem mit der Nummer 15 eingestelt", 0), 0u);
    // The free slot switches the league to system 1, as applying it always does; the match
    // is judged by system 1.
    EXPECT_EQ(e().Spielsystem, 1);
    EXPECT_EQ(spiel(1, 6).Status, kStatusKomplett);

    // Each run announces again.
    SpielStatusPruefen(a(), 1);
    // A second run adds the same two messages, giving four in all.
    EXPECT_EQ(u.benutzer.texte().size(), 4u);
}

TEST_F(SpielStatusTest, OutOfRangeArgumentsTouchNothing) {
    // The stored status differs from the complete 9:4 a real check would set, so any change would
    // show.
    Komplett(1, 1).Status = kStatusUnvollstaendig;
    // Half 0 is out of range.
    SpielStatusPruefen(a(), 0, 1);
    // Half 3 is out of range for the form over a whole half.
    SpielStatusPruefen(a(), 3);
    // Slot 141 is one past the last valid slot, 140.
    SpielStatusPruefen(a(), 1, 141);
    EXPECT_EQ(spiel(1, 1).Status, kStatusUnvollstaendig);
}

}  // namespace
}  // namespace zemo
