/*
 * Checks how Rechnen turns stored match results into per-player single balances, quotients,
 * rankings and minimum-participation thresholds. EinzelTest registers the six-player system in
 * catalogue slot 1 and the four-player one in slot 2, and builds teams A and B. Each test creates
 * matches whose line-ups and results LigaBauer writes, then runs a Rechnen method and reads back
 * SpielerBilanz, TeamPKBilanz or GegnerBilanz. QuotientTest adds two more systems and writes group
 * counts straight into a player's row, so QuotientBerechnen can be checked without games.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/interne_stat.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

// Two teams of six; A's players are slots 1..6, B's 7..12, at line-up positions 1..6.
class EinzelTest : public ::testing::Test {
protected:
    // u is declared before b and r, so it is fully built by the time both take u.a(); members are
    // initialised in declaration order, not in the order of this list.
    EinzelTest() : b(u.a()), r(u.a()) {
        // Slot 1 holds the six-player system and slot 2 the four-player one; the league reads slot
        // 1 unless a test switches Spielsystem.
        SystemEintragen(u.a(), 1, Sechser());
        SystemEintragen(u.a(), 2, Vierer());
        L().Einstellungen.Spielsystem = 1;
        A = b.Team("A");
        B = b.Team("B");
        // Index 0 of a and bb stays 0, so a[i] and bb[i] are the players at line-up position i.
        for (int i = 1; i <= 6; ++i) a[i] = b.Spieler(A, "A" + std::to_string(i));
        for (int i = 1; i <= 6; ++i) bb[i] = b.Spieler(B, "B" + std::to_string(i));
    }
    LigaDaten& L() { return u.liga(); }
    // Builds match s with A at home against B and fills both line-ups in position order; the datum
    // is what the cut-off tests compare.
    SpielDaten& Spiel(int s = 1, const std::string& datum = "") {
        SpielDaten& sp = b.Spiel(1, s, A, B, datum);
        // Side 0 is home and side 1 away; later tests overwrite single places through
        // Aufstellung[side][position - 1].
        LigaBauer::Aufstellung(sp, 0, {a[1], a[2], a[3], a[4], a[5], a[6]});
        LigaBauer::Aufstellung(sp, 1, {bb[1], bb[2], bb[3], bb[4], bb[5], bb[6]});
        return sp;
    }
    // Rows are indexed by player slot and rebuilt by each computation, so a test can recompute
    // with other options and read fresh values.
    const SpielerBilanzZeile& Z(int p) const { return r.SpielerBilanz[p]; }
    // Six positions grouped by pairs: positions 1-2 book into index 0, 3-4 into 1 and 5-6 into 2.
    void Rechnen6(int team = 0) {
        r.BilanzBerechnen({.team = team, .positionen = 6, .paarweise = true});
    }

    Umgebung u;
    LigaBauer b;
    Rechnen r;
    int A = 0, B = 0;
    std::array<int, 7> a{}, bb{};
};

// Games 1-3 doubles (home wins), then 4: 1-2 (3:1), 5: 2-1 (1:3), 6: 3-4, 7: 4-3 (home wins),
// 8: 5-6 (0:3), 9: 6-5 (3:0): 7:2.
constexpr std::initializer_list<int> kSieben = {1, 1, 1, 2, 5, 1, 1, 6, 1};

// Traced from kSieben: game 4 is A1 against B2, won at home, so a[1] gets Siege[0] and bb[2]
// Niederlagen[0]; game 7 is A4 against B3, a middle-group win for a[4].
TEST_F(EinzelTest, PaarkreuzeBuchenSiegeUndTeilnahmenInDieGruppeDerPosition) {
    LigaBauer::Ergebnisse(Spiel(), kSieben);
    Rechnen6();
    // A player at position 4 who wins his single: middle pair.
    EXPECT_EQ(Z(a[4]).Siege, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Z(a[4]).Teilnahmen, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Z(a[1]).Siege[0], 1);
    EXPECT_EQ(Z(a[2]).Niederlagen[0], 1);
    EXPECT_EQ(Z(bb[1]).Siege[0], 1);
    EXPECT_EQ(Z(bb[2]).Niederlagen[0], 1);
    EXPECT_EQ(Z(bb[3]).Niederlagen[1], 1);
    EXPECT_EQ(Z(a[5]).Niederlagen[2], 1);
    EXPECT_EQ(Z(bb[6]).Siege[2], 1);
    EXPECT_EQ(Z(a[6]).Teilnahmen, (std::array<int32_t, 4>{0, 0, 1, 0}));
    // With real players on both sides of every single, nothing falls to the team's own group
    // balance.
    EXPECT_EQ(r.TeamPKBilanz[A][0].Siege + r.TeamPKBilanz[A][0].Niederlagen, 0);
    // Not in Paarkreuz: everything in one group.
    r.BilanzBerechnen({.positionen = 6, .ohnePaarkreuz = true, .paarweise = true});
    EXPECT_EQ(Z(a[4]).Siege, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Z(a[6]).Teilnahmen, (std::array<int32_t, 4>{1, 0, 0, 0}));
}

TEST_F(EinzelTest, NurKompletteSpieleUndKampflosNurMitEinzelergebnissen) {
    SpielDaten& sp = Spiel();
    LigaBauer::Ergebnisse(sp, kSieben);
    // Only status 0 counts; each non-zero status tried here leaves a[1] without participations or
    // wins.
    for (int status : {1, 2, 3, 4, 5}) {
        sp.Status = static_cast<u8>(status);
        Rechnen6();
        EXPECT_EQ(Z(a[1]).Teilnahmen[0] + Z(a[1]).Siege[0], 0) << status;
    }
    sp.Status = 0;
    // Kampflos 2 is a walkover against B; its stored singles reach players only once
    // EinzelErgebWerten is set, which then credits game 4 to a[1].
    sp.Kampflos = 2;
    Rechnen6();
    EXPECT_EQ(Z(a[1]).Siege[0], 0);
    L().Einstellungen.EinzelErgebWerten = 1;
    Rechnen6();
    EXPECT_EQ(Z(a[1]).Siege[0], 1);
}

TEST_F(EinzelTest, SpieleGegenKampflosUndKampflosGewerteteGehenAnsTeam) {
    const int los = b.Kampflos(B);
    SpielDaten& sp = Spiel();
    // Index [1][1] is B's position 2, a[1]'s opponent in game 4, so that win goes to team A's
    // upper group instead of to a[1].
    sp.Aufstellung[1][1] = static_cast<u8>(los);  // B's position 2 could not be filled
    LigaBauer::Ergebnisse(sp, kSieben);
    // SpielKampflos is 0-based: index 5 is game 6, A3 against B4, booked to both teams' middle
    // group while a[3] keeps his participation.
    sp.SpielKampflos[5] = 1;  // game 6 (3-4) awarded without play
    Rechnen6();
    EXPECT_EQ(Z(a[1]).Siege[0], 0) << "a game against the pseudo-player is not his";
    EXPECT_EQ(r.TeamPKBilanz[A][0].Siege, 1);
    EXPECT_EQ(r.TeamPKBilanz[B][0].Niederlagen, 1);
    EXPECT_EQ(Z(a[3]).Siege[1], 0);
    EXPECT_EQ(Z(bb[4]).Niederlagen[1], 0);
    EXPECT_EQ(r.TeamPKBilanz[A][1].Siege, 1);
    EXPECT_EQ(r.TeamPKBilanz[B][1].Niederlagen, 1);
    EXPECT_EQ(Z(a[3]).Teilnahmen[1], 1) << "he stood in the line-up";
}

TEST_F(EinzelTest, ErsatzspielerOhnePunkteZaehltNurTeilnahmen) {
    // Kader is 0-based, so index 3 is a[4]; with ErsatzPktWerten on, this mark keeps his game 7
    // win out of his row but not out of bb[3]'s.
    L().team(A).Kader[3].ErsatzKenn = 2;  // a[4]
    L().Einstellungen.ErsatzPktWerten = 1;
    LigaBauer::Ergebnisse(Spiel(), kSieben);
    Rechnen6();
    EXPECT_EQ(Z(a[4]).Teilnahmen[1], 1);
    EXPECT_EQ(Z(a[4]).Siege[1], 0);
    EXPECT_EQ(Z(bb[3]).Niederlagen[1], 1) << "his opponent's loss still counts";
    L().Einstellungen.ErsatzPktWerten = 0;
    Rechnen6();
    EXPECT_EQ(Z(a[4]).Siege[1], 1);
}

TEST_F(EinzelTest, NurDieGespieltenSpieleWerdenGelesen) {
    SpielDaten& sp = Spiel();
    // Game 6 has no result; 8 games stored; game 9 holds a result that is not read.
    LigaBauer::Ergebnisse(sp, {1, 1, 1, 2, 5, 0, 1, 6, 1});
    // Six home and two away wins sum to eight, so only games 1 to 8 are read: the empty game 6
    // books nothing and game 9 lies beyond the count.
    ASSERT_EQ(sp.SpieleHeim + sp.SpieleGast, 8);
    Rechnen6();
    EXPECT_EQ(Z(a[4]).Siege[1], 1);   // game 7
    EXPECT_EQ(Z(bb[6]).Siege[2], 1);  // game 8
    EXPECT_EQ(Z(a[3]).Siege[1] + Z(a[3]).Niederlagen[1], 0);
    EXPECT_EQ(Z(a[6]).Siege[2], 0);
    EXPECT_EQ(Z(bb[5]).Niederlagen[2], 0);
}

TEST_F(EinzelTest, EinzelMitKampflosAufBeidenSeitenVerlaengernDieGelesenenSpiele) {
    SpielDaten& sp = Spiel();
    // Index 5 is A's position 6 and index 4 is B's position 5, so game 9 (6-5) has a pseudo-player
    // on both sides and holds no result.
    sp.Aufstellung[0][5] = static_cast<u8>(b.Kampflos(A));      // game 9 is 6-5:
    sp.Aufstellung[1][4] = static_cast<u8>(b.Kampflos(B));      // both sides empty
    LigaBauer::Ergebnisse(sp, {1, 1, 1, 2, 5, 1, 1, 6, 0, 1});  // game 10 (1-1) 3:0
    // The score sums to nine, yet the doubly empty game 9 extends reading to game 10, where A1
    // beats B1: a[1] gets two wins and bb[1], who won game 5, one loss.
    ASSERT_EQ(sp.SpieleHeim + sp.SpieleGast, 9);
    Rechnen6();
    EXPECT_EQ(Z(a[1]).Siege[0], 2) << "games 4 and 10";
    EXPECT_EQ(Z(bb[1]).Niederlagen[0], 1);
}

TEST_F(EinzelTest, VierPositionenBuchenNachGegnerpositionOderAlsPaare) {
    // Both the league and the match use slot 2, the four-player system.
    L().Einstellungen.Spielsystem = 2;  // four players, balanced per position
    SpielDaten& sp = Spiel();
    sp.Spielsystem = 2;
    // 1-2 doubles, then 3: 1-2 (home), 4: 2-1 (away), 5: 3-4 (home), 6: 4-3 (home).
    LigaBauer::Ergebnisse(sp, {1, 1, 2, 5, 1, 1});
    // Without paarweise, wins and losses go to the opponent's position index and participations to
    // the player's own: a[1] beats B2, so Siege[1] but Teilnahmen[0]; a[4] beats B3, so Siege[2].
    r.BilanzBerechnen({.positionen = 4});
    EXPECT_EQ(Z(a[1]).Siege, (std::array<int32_t, 4>{0, 1, 0, 0})) << "beat position 2";
    EXPECT_EQ(Z(a[1]).Teilnahmen, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Z(bb[2]).Niederlagen, (std::array<int32_t, 4>{1, 0, 0, 0})) << "lost to 1";
    EXPECT_EQ(Z(bb[2]).Teilnahmen, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Z(a[4]).Siege, (std::array<int32_t, 4>{0, 0, 1, 0}));
    // With paarweise, four positions form two pairs: a[1] books into index 0 and a[4] into index
    // 1.
    r.BilanzBerechnen({.positionen = 4, .paarweise = true});
    EXPECT_EQ(Z(a[1]).Siege, (std::array<int32_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(Z(a[4]).Siege, (std::array<int32_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Z(a[4]).Teilnahmen, (std::array<int32_t, 4>{0, 1, 0, 0}));
}

TEST_F(EinzelTest, KampflosesSpielGehtMitDenEinzelnAnsAusgewerteteTeam) {
    SpielDaten& sp = Spiel();
    // Kampflos 1 is a walkover against A, booked only to the team being evaluated.
    sp.Kampflos = 1;  // against A
    Rechnen6(A);
    // The first nine games (KampflosSpiele) hold six singles, at A's positions 1..6.
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(r.TeamPKBilanz[A][g].Niederlagen, 2) << g;
        EXPECT_EQ(r.TeamPKBilanz[A][g].Siege, 0) << g;
    }
    Rechnen6(B);
    for (int g = 0; g < 3; ++g) EXPECT_EQ(r.TeamPKBilanz[B][g].Siege, 2) << g;
    // Without a team filter the walkover books nothing for either side.
    Rechnen6(0);
    EXPECT_EQ(r.TeamPKBilanz[A][0].Niederlagen + r.TeamPKBilanz[B][0].Siege, 0);
    // With code 3, B's own evaluation books its middle-group singles as losses.
    sp.Kampflos = 3;
    Rechnen6(B);
    EXPECT_EQ(r.TeamPKBilanz[B][1].Niederlagen, 2);
}

TEST_F(EinzelTest, StichtagZaehltSpieleVorDemTagUndHalbserien) {
    // a[1] wins game 4 in both home matches; the return match, built with 2 as its first argument,
    // counts as the second half below.
    LigaBauer::Ergebnisse(Spiel(1, "01.10.2025"), kSieben);
    LigaBauer::Ergebnisse(Spiel(2, "08.10.2025"), kSieben);
    SpielDaten& rueck = b.Spiel(2, 1, B, A);
    LigaBauer::Aufstellung(rueck, 0, {bb[1], bb[2], bb[3], bb[4], bb[5], bb[6]});
    LigaBauer::Aufstellung(rueck, 1, {a[1], a[2], a[3], a[4], a[5], a[6]});
    LigaBauer::Ergebnisse(rueck, kSieben);  // game 5: B2-A1, A1 wins
    const struct {
        int runde;
        const char* stichtag;
        int teilnahmen, siege;
    } faelle[] = {{0, "", 3, 3},           {1, "", 2, 2},           {2, "", 1, 1},
                  {1, "08.10.2025", 1, 1}, {1, "09.10.2025", 2, 2}, {1, "01.10.2025", 0, 0}};
    // Half 0 counts all three matches; a cut-off of 08.10 drops the match played that day and
    // keeps only the one of 01.10, while 09.10 keeps both.
    for (const auto& f : faelle) {
        r.BilanzBerechnen({.runde = static_cast<Runde>(f.runde),
                           .positionen = 6,
                           .stichtag = TextZuDatum(f.stichtag),
                           .paarweise = true});
        EXPECT_EQ(Z(a[1]).Teilnahmen[0], f.teilnahmen) << f.runde << " " << f.stichtag;
        EXPECT_EQ(Z(a[1]).Siege[0], f.siege) << f.runde << " " << f.stichtag;
    }
}

// The applied system belongs to the caller: no computation leaves another one applied, and the
// quotient takes the groups of the league's system whatever the caller has applied.
TEST_F(EinzelTest, RechnungenLassenDemAufruferSeinAngewandtesSystem) {
    LigaBauer::Ergebnisse(Spiel(), kSieben);
    // Every computation below runs after system 2 has been applied and must leave it applied.
    L().Einstellungen.ExtraQuotient = 5;  // Hessian: three groups only
    const std::vector<std::pair<const char*, std::function<void()>>> rechnungen = {
        {"Tabelle", [&] { r.TabelleBerechnen({}); }},
        {"Besten4", [&] { r.Besten4(); }},
        {"Bilanz", [&] { r.BilanzBerechnen({.paarweise = true}); }},
        {"Team", [&] { r.SpielerTeamBilanz({.team = A, .spieler = a[1]}); }},
        {"Doppel", [&] { r.DoppelBilanzBerechnen({}); }},
        {"Gewichte", [&] { r.QuotientGewichteSetzen(); }},
        {"Quotient", [&] { r.QuotientBerechnen(A); }},
        {"Interne Statistik", [&] { InterneStat(u.a(), Statistik::Bilanzen, 1); }},
    };
    for (const auto& [name, rechnung] : rechnungen) {
        // Applying before each call starts every computation from a foreign system, so a change
        // left by the previous one cannot hide a failure.
        SystemAnwenden(u.a(), 2);  // the four-player system, not the league's
        rechnung();
        const SystemParameter& p = u.a().system;
        EXPECT_EQ(p.SystemNr, 2) << name;
        EXPECT_EQ(p.SpielerAnzahl, 4) << name;
        EXPECT_EQ(p.Paarkreuze, 4) << name;
    }
    // a[1] won his single in the upper pair: 3 points for it with the league's three groups.
    r.BilanzBerechnen({.paarweise = true});
    SystemAnwenden(u.a(), 2);
    r.QuotientBerechnen(A);
    // Kind 5 gives 300 for a[1]'s single upper-pair win using the league's three groups, although
    // system 2 is applied.
    EXPECT_EQ(Z(a[1]).Quotient, 300);
    EXPECT_EQ(Z(a[1]).Teilnahmen[0], 1) << "six positions of the league's system";
    EXPECT_EQ(Z(a[6]).Teilnahmen[2], 1);
}

TEST_F(EinzelTest, SpielOhneSystemBekommtDasDerLiga) {
    SpielDaten& sp = Spiel();
    LigaBauer::Ergebnisse(sp, kSieben);
    sp.Spielsystem = 0;
    Rechnen6();
    // The match takes over the league's slot 1, and this writes no entry to the protocol.
    EXPECT_EQ(sp.Spielsystem, 1);
    EXPECT_EQ(Z(a[4]).Siege[1], 1);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// --- quotients --------------------------------------------------------------------------

struct QuotientFall {
    int system;  // catalogue slot: its groups
    std::array<int, 4> W, L;
    std::array<int, 12> wert;  // kinds 0..11; kind 0 leaves the old value (-1 here)
};

class QuotientTest : public EinzelTest {
protected:
    QuotientTest() {
        // Slot 3 is the two-group system and slot 4 the one-group system used by the cases below.
        SystemEintragen(u.a(), 3, {"Zwei", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, 4, 0, 3, 0});
        SystemEintragen(u.a(), 4, {"Eins", {{1, 1}, {2, 2}, {3, 3}}, 3, 0, 2, 2});
    }
    // Sets the league's system and kind, applies the system, overwrites a[1]'s win and loss counts
    // and presets -1 so that kind 0, which leaves the value alone, shows through; GegnerBilanz and
    // participations are left as they are.
    int32_t Quotient(int system, int art, std::array<int, 4> W, std::array<int, 4> Lo) {
        L().Einstellungen.Spielsystem = static_cast<u8>(system);
        L().Einstellungen.ExtraQuotient = static_cast<u8>(art);
        SystemAnwenden(u.a(), system);
        SpielerBilanzZeile& z = r.SpielerBilanz[a[1]];
        for (int i = 0; i < 4; ++i) {
            z.Siege[i] = W[i];
            z.Niederlagen[i] = Lo[i];
        }
        z.Quotient = -1;
        r.QuotientBerechnen(A);
        return z.Quotient;
    }
};

TEST_F(QuotientTest, AlleZwoelfArtenNachDenFormeln) {
    const QuotientFall faelle[] = {
        // three groups: W (4,2,0), L (1,1,2), N 10
        {1,
         {4, 2, 0, 0},
         {1, 1, 2, 0},
         {-1, 6000, 480, 1200, 2400, 1000, 520, 480, 0, 460, 1400, 0}},
        // four positions: W (3,1,2,0), L (0,2,1,1), N 10
        {2,
         {3, 1, 2, 0},
         {0, 2, 1, 1},
         {-1, 6000, 500, 1200, 2000, 0, 500, 500, 1000, 460, 800, 0}},
        // two groups: W (3,1), L (1,2), N 7
        {3, {3, 1, 0, 0}, {1, 2, 0, 0}, {-1, 5700, 414, 800, 1143, 0, 414, 0, 600, 0, 571, 0}},
        // one group: 7 of 9
        {4, {7, 0, 0, 0}, {2, 0, 0, 0}, {-1, 7800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // halves go to the even neighbour: 12.5 -> 12, 62.5 -> 62, 187.5 -> 188
        {4, {1, 0, 0, 0}, {7, 0, 0, 0}, {-1, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {0, 1, 0, 0}, {7, 0, 0, 0}, {-1, 1200, 62, -500, -1500, 0, 62, 0, -500, 0, -1500, 0}},
        {3, {0, 3, 0, 0}, {5, 0, 0, 0}, {-1, 3800, 188, 100, -500, 0, 188, 0, 100, 0, -500, 0}},
        // nothing played
        {1, {0, 0, 0, 0}, {0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Kind 1 is the win share in whole percent times 100, halves to even: 6 of 10 gives 6000, 7 of
    // 9 is 77.8 and gives 7800, 3 of 8 is 37.5 and gives 3800; kind 11 needs GegnerBilanz and has
    // its own test.
    for (const QuotientFall& f : faelle)
        for (int art = 0; art <= 10; ++art)
            EXPECT_EQ(Quotient(f.system, art, f.W, f.L), f.wert[art])
                << "System " << f.system << " Art " << art << " W " << f.W[0] << f.W[1] << f.W[2]
                << f.W[3];
}

TEST_F(QuotientTest, NiedersaechsischerQuotientGewichtetNachGegnerposition) {
    L().Einstellungen.ExtraQuotient = 11;
    // Three groups, six positions: won against 1 and 6, lost against 1; N = 10.
    r.GegnerBilanz[a[1]].Siege = {1, 0, 0, 0, 0, 1};
    r.GegnerBilanz[a[1]].Niederlagen = {1, 0, 0, 0, 0, 0};
    // q = (2.4*1.34^5 + 2.4) / 10 + 0.04*1.34^5 + 0.04 - 0.04 = 1.4497...
    EXPECT_EQ(Quotient(1, 11, {4, 2, 0, 0}, {1, 1, 2, 0}), 145);
    // Four positions: two wins against position 2; q = 2*2.4*1.34^2/10 + 2*0.04*1.34^2.
    r.GegnerBilanz[a[1]] = {};
    // Reset first, since GegnerBilanz survives between Quotient calls.
    r.GegnerBilanz[a[1]].Siege = {0, 2, 0, 0, 0, 0};
    // 2*2.4*1.34^2/10 is 0.862 and 2*0.04*1.34^2 is 0.144; their sum 1.0055 becomes 101 in
    // hundredths.
    EXPECT_EQ(Quotient(2, 11, {3, 1, 2, 0}, {0, 2, 1, 1}), 101);
    EXPECT_EQ(Quotient(3, 11, {3, 1, 0, 0}, {1, 2, 0, 0}), 0) << "two groups";
    // The weights of the league's system: four positions.
    L().Einstellungen.Spielsystem = 2;
    // Weights follow the league's Spielsystem: with four positions the win weight runs from
    // 2.4*1.34^3 at position 1 down to 2.4 at position 4, and slots past the last position stay 0.
    r.QuotientGewichteSetzen();
    EXPECT_DOUBLE_EQ(r.QuotientGewichte.A[0], 2.4 * std::pow(1.34, 3));
    EXPECT_DOUBLE_EQ(r.QuotientGewichte.A[3], 2.4);
    EXPECT_DOUBLE_EQ(r.QuotientGewichte.B[3], 0.04);
    EXPECT_DOUBLE_EQ(r.QuotientGewichte.A[4], 0.0);
}

TEST_F(QuotientTest, GegnerpositionenWerdenNurFuerArtElfGezaehlt) {
    LigaBauer::Ergebnisse(Spiel(), kSieben);
    L().Einstellungen.ExtraQuotient = 11;
    Rechnen6();
    // GegnerBilanz indices are 0-based opponent positions: index 1 is B2, whom a[1] beat in game
    // 4.
    EXPECT_EQ(r.GegnerBilanz[a[1]].Siege[1], 1) << "beat position 2";
    EXPECT_EQ(r.GegnerBilanz[bb[2]].Niederlagen[0], 1);
    L().Einstellungen.ExtraQuotient = 2;
    Rechnen6();
    // Under another kind the rerun leaves the opponent counts empty.
    EXPECT_EQ(r.GegnerBilanz[a[1]].Siege[1], 0);
}

TEST(QuotientAnzeige, WieErGezeigtWird) {
    EXPECT_EQ(QuotientAnzeige(7800, QuotientArt::Prozent, 50), "78 %");
    // Values are hundredths shown with a decimal comma; for Bayern964 the third argument is added
    // in shown units, so 480 with 100 gives 104,8.
    EXPECT_EQ(QuotientAnzeige(480, QuotientArt::Bayern964, 0), "4,8");
    EXPECT_EQ(QuotientAnzeige(480, QuotientArt::Bayern964, 100), "104,8");
    EXPECT_EQ(QuotientAnzeige(-250, QuotientArt::TTVWH, 0), "-2,5");
    EXPECT_EQ(QuotientAnzeige(145, QuotientArt::Niedersachsen, 0), "1,45");
    EXPECT_EQ(QuotientAnzeige(0, QuotientArt::TTVWH, 0), "0");
}

// --- rankings ----------------------------------------------------------------------------

TEST_F(EinzelTest, RanglistePKNachDifferenzDannSiegenDannSlot) {
    const auto setze = [&](int p, int t, int s, int n) {
        r.SpielerBilanz[p].Teilnahmen[0] = t;
        r.SpielerBilanz[p].Siege[0] = s;
        r.SpielerBilanz[p].Niederlagen[0] = n;
    };
    setze(a[1], 3, 3, 0);
    setze(a[2], 5, 4, 1);  // same difference, more wins: before a[1]
    setze(a[3], 5, 4, 1);  // full tie with a[2]: the lower slot first
    setze(a[4], 9, 1, 8);
    setze(a[5], 2, 2, 0);  // below a minimum of 3
    setze(a[6], 4, 0, 0);  // no games in the group
    // The pseudo-player's 9:0 row must not appear in the ranking.
    const int los = b.Kampflos(A);
    setze(los, 9, 9, 0);
    // Group 1 reads index 0 with no minimum: a[2], a[3] and a[1] all stand at +3, a[2] and a[3]
    // with four wins before a[1] with three; a[6] has participations but no games and gets no
    // place.
    r.RanglistePK(1, 0);
    EXPECT_EQ((std::vector<int>(r.Rangliste.begin() + 1, r.Rangliste.begin() + 6)),
              (std::vector<int>{a[2], a[3], a[1], a[5], a[4]}));
    EXPECT_EQ(r.RanglisteAnzahl(), 5);
    // A minimum of 3 participations drops a[5] with 2, so a[4] moves up to place 4.
    r.RanglistePK(1, 3);
    EXPECT_EQ(r.RanglisteAnzahl(), 4);
    EXPECT_EQ(r.Rangliste[4], a[4]);
    // No row has anything in the second group, so the list is empty.
    r.RanglistePK(2, 0);
    EXPECT_EQ(r.RanglisteAnzahl(), 0);
}

TEST_F(EinzelTest, RanglisteQuotientNachWertMitMindestteilnahmen) {
    const auto setze = [&](int p, int t, int q) {
        r.SpielerBilanz[p].Teilnahmen[1] = t;
        r.SpielerBilanz[p].Quotient = q;
    };
    setze(a[1], 2, 500);
    setze(a[2], 4, 700);
    setze(a[3], 4, 500);  // tie with a[1]: lower slot first
    setze(a[4], 1, 900);  // below the minimum of 2
    setze(a[5], 3, -300000);
    setze(a[6], 0, 100);
    // With a minimum of 2, a[4] with one participation and a[6] with none are left out; a[5] stays
    // out as well despite three participations.
    r.RanglisteQuotient(2);
    EXPECT_EQ((std::vector<int>(r.Rangliste.begin() + 1, r.Rangliste.begin() + 4)),
              (std::vector<int>{a[2], a[1], a[3]}));
    EXPECT_EQ(r.RanglisteAnzahl(), 3);
    r.RanglisteQuotient(0);
    EXPECT_EQ(r.RanglisteAnzahl(), 4) << "without participations no place";
}

TEST_F(EinzelTest, MindestteilnahmenDerHalbserien) {
    const struct {
        int einzel, manuell, hin, rueck;
        std::array<int, 3> erwartet;
    } faelle[] = {{5, 0, 9, 9, {5, 2, 2}},
                  {7, 0, 0, 0, {7, 4, 4}},
                  {3, 0, 0, 0, {3, 2, 2}},
                  {1, 0, 0, 0, {1, 0, 0}},
                  {6, 1, 1, 4, {6, 1, 4}}};
    // Without manual values each half takes half the season minimum, halves to even: 5 gives 2, 7
    // gives 4, 3 gives 2, 1 gives 0; with MinManuell set, the stored values 1 and 4 are used as
    // they are.
    for (const auto& f : faelle) {
        L().Einstellungen.MinEinzel = static_cast<u8>(f.einzel);
        // MinDoppel gets the same numbers, so MindestDoppel must give the same answers.
        L().Einstellungen.MinDoppel = static_cast<u8>(f.einzel);
        L().Einstellungen.MinManuell = static_cast<u8>(f.manuell);
        L().Einstellungen.MinEinzelHin = L().Einstellungen.MinDoppelHin = static_cast<u8>(f.hin);
        L().Einstellungen.MinEinzelRueck = L().Einstellungen.MinDoppelRueck =
            static_cast<u8>(f.rueck);
        for (int runde = 0; runde <= 2; ++runde) {
            const Runde periode = static_cast<Runde>(runde);
            EXPECT_EQ(r.MindestTeilnahmen(periode), f.erwartet[runde]) << f.einzel << " " << runde;
            EXPECT_EQ(r.MindestDoppel(periode), f.erwartet[runde]) << f.einzel << " " << runde;
        }
    }
}

TEST_F(EinzelTest, SpielerTeamBilanzZaehltNurDieSpieleDesTeams) {
    const int C = b.Team("C");
    const int c1 = b.Spieler(C, "C1");
    // a[1] joins C's roster, so his matches for A and for C must be kept apart.
    b.Kader(C, a[1], 1);                       // a[1] also stands in for C
    LigaBauer::Ergebnisse(Spiel(1), kSieben);  // a[1] wins game 4 for A
    SpielDaten& fuerC = b.Spiel(1, 2, C, B);
    LigaBauer::Aufstellung(fuerC, 0, {a[1], c1, c1, c1, c1, c1});
    LigaBauer::Aufstellung(fuerC, 1, {bb[1], bb[2], bb[3], bb[4], bb[5], bb[6]});
    // For C he loses game 4 to B2 and game 10 to B1.
    LigaBauer::Ergebnisse(fuerC,
                          {1, 1, 1, 5, 1, 1, 1, 1, 1, 4});  // game 4 (1-2) lost, game 10 (1-1) lost
    SpielDaten& kampflos = b.Spiel(1, 3, C, B);
    LigaBauer::Aufstellung(kampflos, 0, {a[1], c1, c1, c1, c1, c1});
    LigaBauer::Ergebnisse(kampflos, kSieben);
    kampflos.Kampflos = 2;
    const SpielerTeamWerte w = r.SpielerTeamBilanz({.team = C, .spieler = a[1], .positionen = 6});
    EXPECT_EQ(w.Siege[0], 0);
    EXPECT_EQ(w.Niederlagen[0], 2);
    // Only one of the two matches at position 1 is counted; the walkover is not.
    EXPECT_EQ(w.Positionen[0], 1);
    const SpielerTeamWerte wa = r.SpielerTeamBilanz({.team = A, .spieler = a[1], .positionen = 6});
    EXPECT_EQ(wa.Siege[0], 1);
    EXPECT_EQ(wa.Niederlagen[0], 0);
    // Once B is withdrawn, C's matches against B drop out and a[1] keeps no losses for C.
    L().team(B).Zurueckgezogen = 1;
    EXPECT_EQ(r.SpielerTeamBilanz({.team = C, .spieler = a[1], .positionen = 6}).Niederlagen[0], 0);
}

}  // namespace
}  // namespace zemo::test
