#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

// Sixteen-game system: game 1 is home doubles 1 against away doubles 2, game 2 home 2 against
// away 1, game 3 the two doubles 3, game 16 the two doubles 1.
class DoppelTest : public ::testing::Test {
protected:
    DoppelTest() : b(u.a()), r(u.a()) {
        SystemEintragen(u.a(), 1, Sechser());
        L().Einstellungen.Spielsystem = 1;
        A = b.Team("A");
        B = b.Team("B");
        C = b.Team("C");
        for (int i = 1; i <= 6; ++i) a[i] = b.Spieler(A, "A" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) bb[i] = b.Spieler(B, "B" + std::to_string(i));
    }
    LigaDaten& L() { return u.liga(); }
    // A against B with A's pairs (1,2), (3,4), (5,6) and B's likewise.
    SpielDaten& Spiel(int s = 1, int heim = 0, int gast = 0) {
        SpielDaten& sp = b.Spiel(1, s, heim ? heim : A, gast ? gast : B);
        for (int d = 1; d <= 3; ++d) {
            LigaBauer::Doppel(sp, 0, d, a[2 * d - 1], a[2 * d]);
            LigaBauer::Doppel(sp, 1, d, bb[2 * d - 1], bb[2 * d]);
        }
        return sp;
    }
    // The pair slot of two players, 0 when there is none.
    int Paar(int p, int q, int team = 0) const {
        for (int i = 1; i <= kDoppelPaare; ++i) {
            const DoppelPaarZeile& z = r.DoppelPaar[i];
            if (((z.SpielerA == p && z.SpielerB == q) || (z.SpielerA == q && z.SpielerB == p)) &&
                (team == 0 || z.Team == team))
                return i;
        }
        return 0;
    }
    int Paare() const {
        int n = 0;
        for (int i = 1; i <= kDoppelPaare; ++i) n += r.DoppelPaar[i].SpielerA != 0;
        return n;
    }
    std::vector<int> Rangliste() const {
        return std::vector<int>(r.DoppelRangliste.begin() + 1,
                                r.DoppelRangliste.begin() + 1 + r.DoppelRanglisteAnzahl());
    }

    Umgebung u;
    LigaBauer b;
    Rechnen r;
    int A = 0, B = 0, C = 0;
    std::array<int, 7> a{}, bb{};
};

// All sixteen games played: the doubles 1:0 (game 1, home), 5 (game 2, away), 1 (game 3),
// twelve singles, and game 16 (the two doubles 1) 3:1 for home.
const std::vector<int> kVoll = {1, 5, 1, 1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 6, 6, 2};

TEST_F(DoppelTest, DoppelZweimalInEinemSpielIstEinPaarMitEinemEinsatz) {
    LigaBauer::Ergebnisse(Spiel(), kVoll);
    r.DoppelBilanzBerechnen({});
    const int p = Paar(a[1], a[2]);
    ASSERT_NE(p, 0);
    EXPECT_EQ(r.DoppelPaar[p].Siege, (std::array<int32_t, 3>{2, 0, 0}));
    EXPECT_EQ(r.DoppelPaar[p].Einsaetze, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(r.DoppelPaar[p].SiegeGesamt, 2);
    EXPECT_EQ(r.DoppelPaar[p].Team, A);
    // B's doubles 1 lost game 16 and won game 2 (against A's 2); B's doubles 2 lost game 1.
    const int b1 = Paar(bb[1], bb[2]), b2 = Paar(bb[3], bb[4]);
    EXPECT_EQ(r.DoppelPaar[b1].Siege, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(r.DoppelPaar[b1].Niederlagen, (std::array<int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(r.DoppelPaar[b2].Niederlagen, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(r.DoppelPaar[Paar(a[3], a[4])].Niederlagen, (std::array<int32_t, 3>{0, 1, 0}));
    EXPECT_EQ(Paare(), 6);
    // Only one side.
    r.DoppelBilanzBerechnen({.team = B});
    EXPECT_EQ(Paare(), 3);
    EXPECT_EQ(Paar(a[1], a[2]), 0);
}

TEST_F(DoppelTest, SpielerAIstDerNachNameUndVornameErste) {
    L().spieler(a[1]).Nachname.set("Zander");
    L().spieler(a[3]).Nachname.set("Meier");
    L().spieler(a[3]).Vorname.set("Hans");
    L().spieler(a[4]).Nachname.set("Meier");
    L().spieler(a[4]).Vorname.set("Hans");
    LigaBauer::Ergebnisse(Spiel(), kVoll);
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2])].SpielerA, a[2]);  // "A2" before "Zander"
    // Equal names: the pair's second player as stored comes first.
    EXPECT_EQ(r.DoppelPaar[Paar(a[3], a[4])].SpielerA, a[4]);
}

TEST_F(DoppelTest, GleichesPaarFuerZweiTeamsNurInDerTeamstatistikGetrennt) {
    b.Kader(C, a[1], 1);
    b.Kader(C, a[2], 1);
    LigaBauer::Ergebnisse(Spiel(1), kVoll);
    SpielDaten& fuerC = Spiel(2, C, B);
    LigaBauer::Ergebnisse(fuerC, kVoll);
    r.DoppelBilanzBerechnen({});
    const int p = Paar(a[1], a[2]);
    EXPECT_EQ(r.DoppelPaar[p].Siege[0], 4);
    EXPECT_EQ(r.DoppelPaar[p].Einsaetze[0], 2);
    r.DoppelBilanzBerechnen({.nachTeam = true});
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2], A)].Siege[0], 2);
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2], C)].Siege[0], 2);
    EXPECT_NE(Paar(a[1], a[2], A), Paar(a[1], a[2], C));
}

TEST_F(DoppelTest, PaarMitKampflosZaehltNurFuerDasTeam) {
    const int los = b.Kampflos(B);
    SpielDaten& sp = Spiel();
    LigaBauer::Doppel(sp, 1, 1, bb[1], los);  // B's doubles 1 half empty
    LigaBauer::Ergebnisse(sp, kVoll);
    sp.SpielKampflos[2] = 1;  // game 3 (doubles 3) awarded without play: home won
    r.DoppelBilanzBerechnen({});
    // Game 2 (A's 2 against B's 1, away won) and game 16 (A's 1 against B's 1, home won).
    EXPECT_EQ(Paar(bb[1], los), 0);
    EXPECT_EQ(r.TeamDoppelBilanz[B].Niederlagen, 2 + 1);
    EXPECT_EQ(r.TeamDoppelBilanz[A].Siege, 2 + 1);
    EXPECT_EQ(r.TeamDoppelBilanz[A].Niederlagen, 0)
        << "a win against a half-empty pair is the team's";
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2])].Siege[0], 1) << "only game 1";
    EXPECT_EQ(Paar(a[5], a[6]), 0);
    // Even booked into a slot, a pair with the pseudo-player is never ranked.
    r.DoppelPaar[1] = {};
    r.DoppelPaar[1].SpielerA = bb[1];
    r.DoppelPaar[1].SpielerB = los;
    r.DoppelPaar[1].SiegeGesamt = 9;
    r.DoppelPaar[1].Einsaetze[0] = 9;
    r.DoppelRanglisteBerechnen(0, 0);
    EXPECT_EQ(std::count(r.DoppelRangliste.begin(), r.DoppelRangliste.end(), 1), 0);
}

TEST_F(DoppelTest, NurKompletteSpieleUndNurDieGespieltenSpiele) {
    SpielDaten& sp = Spiel();
    LigaBauer::Ergebnisse(sp, kVoll);
    for (int status : {1, 2, 3, 4, 5}) {
        sp.Status = static_cast<u8>(status);
        r.DoppelBilanzBerechnen({});
        EXPECT_EQ(Paare(), 0) << status;
    }
    // Decided after nine games: game 16 holds a code that is not read.
    LigaBauer::Ergebnisse(sp, {1, 5, 1, 1, 1, 1, 1, 1, 1});
    sp.SpielErgebnis[15] = 1;
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2])].Siege[0], 1);
    // A game without a result books nothing, not even an appearance.
    sp.SpielErgebnis[0] = 0;
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(Paar(a[1], a[2]), 0);
}

TEST_F(DoppelTest, KampflosesSpielGibtDemTeamDieDoppelBisZurSiegGrenze) {
    SpielDaten& sp = Spiel();
    sp.Kampflos = 2;  // against B
    r.DoppelBilanzBerechnen({.team = A});
    EXPECT_EQ(r.TeamDoppelBilanz[A].Siege, 3);
    r.DoppelBilanzBerechnen({.team = B});
    EXPECT_EQ(r.TeamDoppelBilanz[B].Niederlagen, 3);
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(r.TeamDoppelBilanz[A].Siege + r.TeamDoppelBilanz[B].Niederlagen, 0);
    L().Einstellungen.EinzelErgebWerten = 1;
    r.DoppelBilanzBerechnen({.team = A});
    EXPECT_EQ(r.TeamDoppelBilanz[A].Siege, 0);
}

TEST_F(DoppelTest, StichtagZaehltNurSpieleVorDemTag) {
    LigaBauer::Ergebnisse(Spiel(1), kVoll);
    L().spiel(1, 1).Datum.set("05.10.2025");
    r.DoppelBilanzBerechnen({.stichtag = TextZuDatum("05.10.2025")});
    EXPECT_EQ(Paare(), 0);
    r.DoppelBilanzBerechnen({.stichtag = TextZuDatum("06.10.2025")});
    EXPECT_EQ(Paare(), 6);
    r.DoppelBilanzBerechnen({.runde = Runde::Rueckrunde});
    EXPECT_EQ(Paare(), 0);
}

TEST_F(DoppelTest, SpielOhneEigenesSystemStelltDieLigaNichtUm) {
    SystemEintragen(u.a(), 2, Vierer());
    L().Einstellungen.Spielsystem = 2;
    SpielDaten& sp = Spiel();
    LigaBauer::Ergebnisse(sp, kVoll);
    sp.Spielsystem = 0;  // read with the league's system
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(L().Einstellungen.Spielsystem, 2);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    // Vierer: game 1 is home 1 against away 2, game 2 home 2 against away 1.
    EXPECT_EQ(r.DoppelPaar[Paar(a[1], a[2])].Siege[0], 1);
    EXPECT_EQ(r.DoppelPaar[Paar(a[3], a[4])].Niederlagen[1], 1);
}

// --- rankings ----------------------------------------------------------------------------

class DoppelRanglisteTest : public DoppelTest {
protected:
    // Pair slots 1..5 with (wins, losses, matches) per doubles number.
    void Setze(int i, int p, int q, std::array<int, 3> s, std::array<int, 3> n,
               std::array<int, 3> e) {
        DoppelPaarZeile& z = r.DoppelPaar[i];
        z = {};
        z.SpielerA = p;
        z.SpielerB = q;
        z.Team = A;
        for (int d = 0; d < 3; ++d) {
            z.Siege[d] = s[d];
            z.Niederlagen[d] = n[d];
            z.Einsaetze[d] = e[d];
        }
        z.SiegeGesamt = s[0] + s[1] + s[2];
        z.NiederlagenGesamt = n[0] + n[1] + n[2];
    }
    DoppelRanglisteTest() {
        Setze(1, a[1], a[2], {3, 0, 0}, {0, 0, 0}, {3, 0, 0});  // 3:0
        Setze(2, a[3], a[4], {2, 2, 0}, {1, 0, 0}, {2, 2, 0});  // 4:1, as doubles 2 only 2
        Setze(3, a[5], a[6], {0, 4, 0}, {0, 1, 0}, {0, 4, 0});  // 4:1, a full tie with 2
        Setze(4, a[1], a[3], {1, 0, 0}, {5, 0, 0}, {6, 0, 0});  // 1:5
        Setze(5, a[2], a[4], {0, 0, 1}, {0, 0, 0}, {0, 0, 1});  // 1:0 in one match
    }
};

TEST_F(DoppelRanglisteTest, NachDifferenzDannSiegenDannSlot) {
    r.DoppelRanglisteBerechnen(0, 0);
    EXPECT_EQ(Rangliste(), (std::vector<int>{2, 3, 1, 5, 4}));
    r.DoppelRanglisteBerechnen(2, 0);
    EXPECT_EQ(Rangliste(), (std::vector<int>{2, 3, 1, 4}));
}

TEST_F(DoppelRanglisteTest, NachDoppelnummerMitMindestEinsaetzenInDieserNummer) {
    r.DoppelRanglisteBerechnen(3, 2);
    EXPECT_EQ(Rangliste(), (std::vector<int>{3})) << "pair 2 has 4 matches, 2 as doubles 2";
    r.DoppelRanglisteBerechnen(0, 2);
    EXPECT_EQ(Rangliste(), (std::vector<int>{3, 2}));
    r.DoppelRanglisteBerechnen(0, 1);
    EXPECT_EQ(Rangliste(), (std::vector<int>{1, 2, 4}));
}

TEST_F(DoppelRanglisteTest, NachSpielenDannSiegen) {
    r.DoppelRanglisteNachSpielen(0, 0);
    EXPECT_EQ(Rangliste(), (std::vector<int>{4, 2, 3, 1, 5}));
    r.DoppelRanglisteNachSpielen(0, 1);
    EXPECT_EQ(Rangliste(), (std::vector<int>{4, 1, 2}));
}

}  // namespace
}  // namespace zemo::test
