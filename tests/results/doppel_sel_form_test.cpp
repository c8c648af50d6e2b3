// The doubles selection: candidates from the complete matches of each team, the fallback from
// the roster, the texts shown and browsing.

#include "results/doppel_sel_form.h"

#include <gtest/gtest.h>

#include <string>

#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace {

// Fixture: team 1 "Adler" and team 2 "Bären" (team number 2) each get six roster players, and
// catalogue slot 1 is applied so every candidate compares three doubles.
struct Doppelauswahl : ::testing::Test {
    test::Umgebung u;
    LigaDaten& L = u.liga();

    Doppelauswahl() {
        L.team(1).Name.set("Adler");
        L.team(1).TeamNr = 1;
        L.team(2).Name.set("Bären");
        L.team(2).TeamNr = 2;
        // Players 1..6 on team 1's roster, 11..16 on team 2's.
        const char* vornamen[] = {"Anna", "Bert", "Carla", "Dirk", "Emil", "Frida"};
        const char* nachnamen[] = {"Alt", "Bauer", "Christ", "Dorn", "Ecker", "Fuchs"};
        // Team 2's players reuse the first names but get a "2" on the surname, so the two rosters
        // are told apart only by player number and surname.
        for (int i = 0; i < 6; ++i) {
            Spieler(1 + i, vornamen[i], nachnamen[i]);
            L.team(1).Kader[i].Spieler = u8(1 + i);
            Spieler(11 + i, vornamen[i], std::string(nachnamen[i]) + "2");
            L.team(2).Kader[i].Spieler = u8(11 + i);
        }
        // The catalogue is loaded first, and SystemAnwenden then takes its slot 1 as the league's
        // working system.
        SystemKatalogLaden(u.a());
        SystemAnwenden(u.a(), 1);  // three doubles
    }

    void Spieler(int p, const std::string& vorname, const std::string& nachname) {
        L.spieler(p).Vorname.set(vorname);
        L.spieler(p).Nachname.set(nachname);
    }

    // A complete match of team t (home or away) with the given doubles of that team.
    void Spiel(int h, int s, int t, bool heim, DoppelAufstellung d, int status = kStatusKomplett) {
        SpielDaten& m = L.spiel(h, s);
        // The opponent is always team 9, which has no players here, so only the given team's side
        // of the slot's doubles is filled.
        m.HeimTeam = u8(heim ? t : 9);
        m.GastTeam = u8(heim ? 9 : t);
        m.Status = u8(status);
        // Doppel is indexed by side, 0 for home and 1 for away, then by doubles number and by
        // player.
        const int seite = heim ? 0 : 1;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j) m.Doppel[seite][i][j] = u8(d[i][j]);
    }
};

// The same three pairs, each written in the other order, appear in Hinrunde slot 4 and Rückrunde
// slot 2, and they must give a single candidate.
TEST_F(Doppelauswahl, GleicheDoppelInAndererReihenfolgeZaehlenEinmal) {
    Spiel(1, 4, 1, true, {{{1, 2}, {3, 4}, {5, 6}}});
    Spiel(2, 2, 1, false, {{{2, 1}, {4, 3}, {6, 5}}});
    DoppelSelForm f(u.a(), 1, 9, 1, 2);
    f.FormShow();
    ASSERT_EQ(f.Seiten[0].kandidaten.size(), 1u);
    // The Rückrunde is scanned first: its order of the players is the one kept.
    EXPECT_EQ(f.Auswahl(1), (DoppelAufstellung{{{2, 1}, {4, 3}, {6, 5}}}));
    // Position reads "current/total", here candidate 1 of 1.
    EXPECT_EQ(f.Seiten[0].Position, "1/1");
}

// The expected list shows the scan order: Rückrunde slots before Hinrunde slots, with the highest
// slot first, so Rückrunde 7 comes before Rückrunde 1 and then Hinrunde 140; incomplete slots and
// repeats are dropped.
TEST_F(Doppelauswahl, ReihenfolgeDerSucheUndVerschiedeneAufstellungen) {
    Spiel(1, 140, 1, true, {{{1, 2}, {3, 4}, {5, 6}}});
    Spiel(2, 1, 1, true, {{{1, 3}, {2, 4}, {5, 6}}});
    Spiel(2, 7, 1, false, {{{1, 2}, {3, 5}, {4, 6}}});
    Spiel(2, 8, 1, false, {{{1, 2}, {3, 4}, {6, 5}}}, kStatusUnvollstaendig);  // not complete
    Spiel(1, 1, 1, true, {{{1, 3}, {4, 2}, {6, 5}}});                          // as Rückrunde 1
    // The arguments are team 1 and the three doubles that are compared.
    const auto liste = DoppelKandidaten(L, 1, 3);
    EXPECT_EQ(liste, (std::vector<DoppelAufstellung>{{{{1, 2}, {3, 5}, {4, 6}}},
                                                     {{{1, 3}, {2, 4}, {5, 6}}},
                                                     {{{1, 2}, {3, 4}, {5, 6}}}}));
}

// Only the first n doubles are compared, with n taken from the call: with 3 the lineups differ in
// the third pair, so there are 2 candidates; with 2 they match.
TEST_F(Doppelauswahl, NurDieDoppelDesSystemsZaehlen) {
    Spiel(2, 1, 1, true, {{{1, 2}, {3, 4}, {5, 6}}});
    Spiel(2, 2, 1, true, {{{2, 1}, {3, 4}, {0, 0}}});
    EXPECT_EQ(DoppelKandidaten(L, 1, 3).size(), 2u);
    const auto zwei = DoppelKandidaten(L, 1, 2);
    ASSERT_EQ(zwei.size(), 1u);
    EXPECT_EQ(zwei[0], (DoppelAufstellung{{{2, 1}, {3, 4}, {0, 0}}}));  // Rückrunde slot 2 first
}

// Team 2's only match is unplayed, so neither team has a complete match and both sides fall back
// to the roster: pairs in roster order, then the same pairs swapped.
TEST_F(Doppelauswahl, OhneSpielZweiAufstellungenAusDemKader) {
    Spiel(1, 1, 2, true, {{{11, 12}, {13, 14}, {15, 16}}}, kStatusNichtGespielt);
    DoppelSelForm f(u.a(), 1, 1, 1, 2);
    f.FormShow();
    for (const int seite : {1, 2}) {
        // Side 1 shows team 1, whose roster holds players 1..6; side 2 shows team 2, whose roster
        // holds players 11..16.
        const int p = seite == 1 ? 1 : 11;
        EXPECT_EQ(f.Seiten[seite - 1].kandidaten,
                  (std::vector<DoppelAufstellung>{{{{p, p + 1}, {p + 2, p + 3}, {p + 4, p + 5}}},
                                                  {{{p + 1, p}, {p + 3, p + 2}, {p + 5, p + 4}}}}));
        EXPECT_EQ(f.Seiten[seite - 1].Position, "1/2");
    }
}

// Rückrunde slots 3, 2 and 1 are scanned in that order, giving three candidates for side 1; side 2
// has only the two roster lineups.
TEST_F(Doppelauswahl, AnzeigeUndBlaettern) {
    Spieler(7, "Ülrike", "Übel");
    Spiel(2, 3, 1, true, {{{1, 2}, {3, 4}, {5, 6}}});
    Spiel(2, 2, 1, true, {{{7, 2}, {3, 4}, {5, 6}}});
    Spiel(2, 1, 1, true, {{{1, 3}, {2, 4}, {5, 6}}});
    DoppelSelForm f(u.a(), 2, 5, 1, 2);
    f.FormShow();
    EXPECT_EQ(f.Titel, "Doppelauswahl");
    EXPECT_EQ(f.Ueberschrift, "Auswahl der Doppel");
    EXPECT_EQ(f.DoppelAnzahl, 3);
    EXPECT_EQ(f.Seiten[0].Verein, "Adler");
    // Team number 2 is appended as "(II)"; team 1, number 1, gets no suffix.
    EXPECT_EQ(f.Seiten[1].Verein, "Bären (II)");
    auto& s = f.Seiten[0];
    EXPECT_EQ(s.Position, "1/3");
    // Each doubles text is "first initial. surname / first initial. surname".
    EXPECT_EQ(s.Doppel, (std::array<std::string, 3>{"A. Alt / B. Bauer", "C. Christ / D. Dorn",
                                                    "E. Ecker / F. Fuchs"}));
    // Browsing moves only the side given in the call and wraps around at both ends.
    f.WeiterClick(1);
    EXPECT_EQ(s.Position, "2/3");
    EXPECT_EQ(s.Doppel[0], "Ü. Übel / B. Bauer");
    f.WeiterClick(1);
    EXPECT_EQ(s.Position, "3/3");
    f.WeiterClick(1);  // past the last: candidate 1
    EXPECT_EQ(s.Position, "1/3");
    EXPECT_EQ(s.Doppel[0], "A. Alt / B. Bauer");
    f.RueckwaertsClick(1);  // before the first: the last
    EXPECT_EQ(s.Position, "3/3");
    EXPECT_EQ(s.Doppel[0], "A. Alt / C. Christ");
    EXPECT_EQ(f.Seiten[1].Position, "1/2");  // the other side did not move

    // ZurueckClick closes the form and returns the selected lineup of each side: side 1 on
    // candidate 3 and side 2 still on roster candidate 1.
    const auto ergebnis = f.ZurueckClick();
    EXPECT_TRUE(f.Geschlossen);
    EXPECT_EQ(ergebnis[0], (DoppelAufstellung{{{1, 3}, {2, 4}, {5, 6}}}));
    EXPECT_EQ(ergebnis[1], (DoppelAufstellung{{{11, 12}, {13, 14}, {15, 16}}}));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// No match is complete here, so the roster lineup shows; the third line stays empty and the
// returned third pair is zero.
TEST_F(Doppelauswahl, SystemMitZweiDoppelnZeigtZweiZeilen) {
    SystemAnwenden(u.a(), 2);  // "Bundessystem": two doubles
    DoppelSelForm f(u.a(), 1, 1, 1, 2);
    f.FormShow();
    EXPECT_EQ(f.DoppelAnzahl, 2);
    EXPECT_EQ(f.Seiten[0].Doppel,
              (std::array<std::string, 3>{"A. Alt / B. Bauer", "C. Christ / D. Dorn", ""}));
    EXPECT_EQ(f.ZurueckClick()[0], (DoppelAufstellung{{{1, 2}, {3, 4}, {0, 0}}}));
}

// Forty Hinrunde slots, each with a different third pair (5, 6+s), give 40 distinct lineups, but
// only 30 are kept.
TEST_F(Doppelauswahl, HoechstensDreissigKandidaten) {
    for (int s = 1; s <= 40; ++s) Spiel(1, s, 1, true, {{{1, 2}, {3, 4}, {5, 6 + s}}});
    const auto liste = DoppelKandidaten(L, 1, 3);
    ASSERT_EQ(liste.size(), 30u);
    // The highest slot is scanned first, so slots 40 down to 11 are kept: 6+40 = 46 first and 6+11
    // = 17 last.
    EXPECT_EQ(liste.front()[2][1], 46);  // slot 40 first
    EXPECT_EQ(liste.back()[2][1], 17);   // slot 11 last
}

}  // namespace
}  // namespace zemo
