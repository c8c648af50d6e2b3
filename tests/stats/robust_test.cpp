// Leagues with nonsense in them compute without a crash and count nothing they cannot read;
// the rankings place exactly as the pass-by-pass selection does.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "stats/interne_stat.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

TEST(Robust, UnlesbareSpielerUndPositionenZaehlenNichts) {
    Umgebung u;
    // Game 1 names position 7 at home, game 2 position 9 away, game 3 a doubles pair 4.
    SystemEintragen(u.a(), 1, {"Kaputt", {{7, 1}, {1, 9}, {14, 11}, {1, 1}, {2, 2}}, 6, 1, 3, 2});
    // The league names the broken system, so the computation reads its game order with the
    // out-of-range positions.
    u.liga().Einstellungen.Spielsystem = 1;
    LigaBauer b(u.a());
    const int A = b.Team("A"), B = b.Team("B");
    const int a1 = b.Spieler(A, "A1"), a2 = b.Spieler(A, "A2");
    const int b1 = b.Spieler(B, "B1");
    b.Spieler(B, "B2");
    const int frei = 200;  // a free player slot
    SpielDaten& sp = b.Spiel(1, 1, A, B);
    LigaBauer::Aufstellung(sp, 0, {a1, a2});
    LigaBauer::Aufstellung(sp, 1, {b1, frei});
    sp.Aufstellung[1][5] = 251;  // no such player slot
    // Home doubles 1 is readable, but game 3 asks for home pair 4 against away pair 1, and away
    // pair 1 holds the player number 255.
    LigaBauer::Doppel(sp, 0, 1, a1, a2);
    LigaBauer::Doppel(sp, 1, 1, b1, 255);
    // Five codes in 1..3 give five home wins and status 0; of the singles, only game 4 (position 1
    // against position 1) pairs two readable players.
    LigaBauer::Ergebnisse(sp, {1, 1, 1, 1, 1});  // game 5: a2 against the free slot
    Rechnen r(u.a());
    // Six positions match the six players of the broken system.
    r.BilanzBerechnen({.positionen = 6, .paarweise = true});
    EXPECT_EQ(r.SpielerBilanz[a1].Siege[0], 1) << "only game 4";
    EXPECT_EQ(r.SpielerBilanz[a2].Siege[0], 0);
    EXPECT_EQ(r.SpielerBilanz[b1].Niederlagen[0], 1);
    EXPECT_EQ(r.TeamPKBilanz[A][0].Siege + r.TeamPKBilanz[B][0].Niederlagen, 0);
    EXPECT_EQ(r.SpielerBilanz[b1].Teilnahmen[0], 1);
    // Default options; game 3 is the only doubles game, and it cannot be read, so no pair row may
    // be created.
    r.DoppelBilanzBerechnen({});
    EXPECT_EQ(r.DoppelPaar[1].SpielerA, 0) << "no pair from an unreadable game";
    EXPECT_EQ(r.TeamDoppelBilanz[A].Siege, 0);
}

// Random bytes in every match slot, in the catalogue and in the settings the computation
// reads. Run under the sanitizers this finds any read outside the tables.
TEST(Robust, ZufallsbytesInSpielenKatalogUndEinstellungen) {
    // A fixed seed gives every run the same bytes, so a failure found under the sanitizers can be
    // reproduced.
    std::mt19937 zufall(4711);
    // Keeps the low eight bits of each 32-bit draw.
    const auto byte = [&] { return static_cast<u8>(zufall() & 0xFF); };
    for (int runde = 0; runde < 12; ++runde) {
        Umgebung u;
        SystemEintragen(u.a(), 1, Sechser());
        // Slot 1 keeps the readable Sechser; every other system slot is overwritten byte by byte,
        // and every third one also loses its name.
        for (int n = 2; n <= kSystemSlots; ++n) {
            Spielsystem& s = *u.a().katalog.system(n);
            auto* roh = reinterpret_cast<u8*>(&s);
            for (std::size_t i = 0; i < sizeof s; ++i) roh[i] = byte();
            if (n % 3 == 0) s.Name.leeren();
        }
        LigaBauer b(u.a());
        // Twelve teams of eight players each; every fourth team also gets the walkover player, and
        // the substitute marks and the withdrawn and struck flags are random.
        for (int t = 1; t <= 12; ++t) {
            b.Team("T" + std::to_string(t));
            for (int i = 0; i < 8; ++i) b.Spieler(t, "S" + std::to_string(t * 10 + i));
            if (t % 4 == 0) b.Kampflos(t);
            for (KaderEintrag& e : u.liga().team(t).Kader) e.ErsatzKenn = byte() % 4;
            u.liga().team(t).Zurueckgezogen = byte() % 5 == 0;
            u.liga().team(t).Gestrichen = byte() % 7 == 0;
        }
        // Every slot of every half is first filled with raw bytes; then three slots in four are
        // given values in small ranges, so that the computation gets past its first checks.
        for (int h = 1; h <= kRunden; ++h)
            for (int s = 1; s <= kSpielSlots; ++s) {
                auto* roh = reinterpret_cast<u8*>(&u.liga().spiel(h, s));
                for (std::size_t i = 0; i < sizeof(SpielDaten); ++i) roh[i] = byte();
                SpielDaten& sp = u.liga().spiel(h, s);
                // Most slots plausible enough to get far into the computation.
                if (s % 4 != 0) {
                    // Teams run from 1 to 17, but only 12 exist, so some slots name teams that are
                    // not there.
                    sp.HeimTeam = 1 + byte() % 17;
                    sp.GastTeam = 1 + byte() % 17;
                    sp.Status = byte() % 7;
                    sp.Kampflos = byte() % 5;
                    sp.Spielsystem = byte() % 22;
                    // One of the two date texts is not a real calendar day.
                    sp.Datum.set(byte() % 2 ? "01.10.2025" : "31.02.2025");
                    for (auto& seite : sp.Aufstellung)
                        for (u8& p : seite) p = byte() % 110;
                    for (auto& seite : sp.Doppel)
                        for (auto& paar : seite)
                            for (u8& p : paar) p = byte() % 110;
                    // Codes 0..7 reach past the 1..6 that the builder writes.
                    for (u8& c : sp.SpielErgebnis) c = byte() % 8;
                    sp.SpieleHeim = byte() % 12;
                    sp.SpieleGast = byte() % 12;
                }
            }
        LigaEinstellungen& e = u.liga().Einstellungen;
        // The league's system is drawn from 1..21, which includes slots that hold random bytes or
        // an empty name.
        e.Spielsystem = 1 + byte() % 21;
        e.Punkte = byte() % 6;
        e.TabSort = byte() % 10;
        e.ExtraQuotient = byte() % 13;
        e.EinzelErgebWerten = byte() % 2;
        e.ErsatzPktWerten = byte() % 2;
        e.MinEinzel = byte() % 4;

        Rechnen r(u.a());
        // Every round and table kind from -1 to 3 is tried, including values outside the enums,
        // with a cut-off date only for round 0.
        for (int rr = -1; rr <= 3; ++rr)
            for (int art = -1; art <= 3; ++art)
                r.TabelleBerechnen({.runde = static_cast<Runde>(rr),
                                    .art = static_cast<TabellenArt>(art),
                                    .stichtag = TextZuDatum(rr == 0 ? "15.11.2025" : "")});
        r.Besten4();
        r.Letzten4();
        // Team numbers 0, 17 and 255 lie outside the twelve built teams.
        r.ViererTabelle({0, 17, 255, 3});
        for (int team : {0, 1, 5, 17, 255})
            for (bool ohne : {false, true})
                for (bool paare : {false, true}) {
                    // Out-of-range teams are combined with nine and with minus three positions,
                    // with and without pair crosses and pairwise counting.
                    r.BilanzBerechnen({.team = team,
                                       .positionen = 9,
                                       .stichtag = TextZuDatum("15.11.2025"),
                                       .ohnePaarkreuz = ohne,
                                       .paarweise = paare});
                    r.BilanzBerechnen({.runde = Runde::Hinrunde,
                                       .team = team,
                                       .positionen = -3,
                                       .ohnePaarkreuz = ohne,
                                       .paarweise = paare});
                }
        r.QuotientGewichteSetzen();
        // QuotientBerechnen runs for -1 through 17, one step past each end of the teams that
        // exist.
        for (int t = -1; t <= 17; ++t) r.QuotientBerechnen(t);
        for (int g = -1; g <= 5; ++g) r.RanglistePK(g, 0);
        r.RanglisteQuotient(0);
        for (int t = 0; t <= 17; ++t)
            r.SpielerTeamBilanz({.team = t, .spieler = 1 + byte() % 255, .positionen = 7});
        for (int team : {0, 2, 17})
            for (bool nach : {false, true})
                r.DoppelBilanzBerechnen({.runde = static_cast<Runde>(runde % 3),
                                         .team = team,
                                         .nachTeam = nach,
                                         .stichtag = TextZuDatum(runde % 2 ? "" : "x")});
        for (int d = -1; d <= 4; ++d) {
            r.DoppelRanglisteBerechnen(0, d);
            r.DoppelRanglisteNachSpielen(1, d);
        }
        // Each internal report runs with options from -1 to 11, past the ends of every option
        // list.
        for (int option = -1; option <= 11; ++option) {
            InterneStat(u.a(), Statistik::Tabelle, option);
            InterneStat(u.a(), Statistik::EinzelRangliste, option);
            InterneStat(u.a(), Statistik::DoppelRangliste, option);
            InterneStat(u.a(), Statistik::Spielplan, option);
            InterneStat(u.a(), Statistik::Bilanzen, option);
            InterneStat(u.a(), Statistik::Sonstiges, option);
        }

        // What was computed is still sane.
        r.BilanzBerechnen({.positionen = 6, .paarweise = true});
        // A ranking built from the fresh balance; it must list only occupied, non-walkover player
        // slots, each slot once.
        r.RanglistePK(1, 0);
        std::set<int> gesehen;
        for (int i = 1; i <= r.RanglisteAnzahl(); ++i) {
            const int p = r.Rangliste[i];
            // An ASSERT, so an index outside the player slots stops the round before spieler(p) is
            // read with it.
            ASSERT_TRUE(p >= 1 && p <= kSpielerSlots);
            EXPECT_TRUE(u.liga().spieler(p).belegt() && !u.liga().spieler(p).kampflos());
            EXPECT_TRUE(gesehen.insert(p).second);
        }
        // Default table: for every team slot the game count must stay non-negative and equal wins
        // plus draws plus losses.
        r.TabelleBerechnen({});
        for (int t = 1; t <= kTeams; ++t) {
            EXPECT_GE(r.Tabelle[t].Spiele, 0);
            EXPECT_EQ(r.Tabelle[t].Spiele,
                      r.Tabelle[t].Siege + r.Tabelle[t].Unentschieden + r.Tabelle[t].Niederlagen);
        }
        // Only the twelve built teams are ranked, even though the slots name team numbers up to
        // 17.
        EXPECT_EQ(r.RangAnzahl, 12);
    }
}

// The rankings against a literal pass-by-pass selection on balances with many ties.
TEST(Robust, RanglistenWieDieAuswahlPassFuerPass) {
    Umgebung u;
    SystemEintragen(u.a(), 1, Sechser());
    u.liga().Einstellungen.Spielsystem = 1;
    LigaBauer b(u.a());
    // One team with 240 players fills the player slots that the random pairs and balances point
    // at.
    const int t = b.Team("T");
    for (int i = 0; i < 240; ++i) b.Spieler(t, "S" + std::to_string(i));
    Rechnen r(u.a());
    std::mt19937 zufall(99);
    // Each round writes random balances straight into the Rechnen tables, with no match entered,
    // and compares every ranking against the reference.
    for (int runde = 0; runde < 20; ++runde) {
        for (int p = 1; p <= kSpielerSlots; ++p) {
            SpielerBilanzZeile& z = r.SpielerBilanz[p];
            // Narrow ranges (0..4 wins and losses, 0..3 participations) make many ties, so the
            // slot-order tie-break is exercised.
            z.Siege[0] = static_cast<int>(zufall() % 5);
            z.Niederlagen[0] = static_cast<int>(zufall() % 5);
            z.Teilnahmen[0] = static_cast<int>(zufall() % 4);
            // Draws of 0..6 become quotients from -100 to 200 in steps of 50, e.g. 3 gives 50.
            z.Quotient = static_cast<int>(zufall() % 7) * 50 - 100;
        }
        for (int i = 1; i <= kDoppelPaare; ++i) {
            DoppelPaarZeile& z = r.DoppelPaar[i];
            z = {};
            // About one pair in five stays empty, with SpielerA 0, so it is not a candidate.
            if (zufall() % 5 == 0) continue;
            z.SpielerA = 1 + static_cast<int>(zufall() % 240);
            z.SpielerB = 1 + static_cast<int>(zufall() % 240);
            for (int d = 0; d < 3; ++d) {
                z.Siege[d] = static_cast<int>(zufall() % 3);
                z.Niederlagen[d] = static_cast<int>(zufall() % 3);
                z.Einsaetze[d] = static_cast<int>(zufall() % 3);
            }
            z.SiegeGesamt = z.Siege[0] + z.Siege[1] + z.Siege[2];
            z.NiederlagenGesamt = z.Niederlagen[0] + z.Niederlagen[1] + z.Niederlagen[2];
        }
        // Up to n passes; each takes the first candidate in slot order unless a later one is
        // strictly better.
        const auto passweise = [](int n, auto kandidat, auto besser) {
            std::vector<int> liste;
            // Indexed 1..n like the slots; index 0 is unused.
            std::vector<bool> platziert(n + 1);
            for (int pass = 1; pass <= n; ++pass) {
                int best = 0;
                for (int c = 1; c <= n; ++c)
                    if (!platziert[c] && kandidat(c) && (best == 0 || besser(c, best))) best = c;
                if (best == 0) break;
                platziert[best] = true;
                liste.push_back(best);
            }
            return liste;
        };
        const auto& sb = r.SpielerBilanz;
        // The reference takes occupied players with at least one game and at least two
        // participations, ordered by wins minus losses and then by wins: 6:3 ranks ahead of 5:2,
        // since both have a difference of 3.
        r.RanglistePK(1, 2);
        EXPECT_EQ(std::vector<int>(r.Rangliste.begin() + 1,
                                   r.Rangliste.begin() + 1 + r.RanglisteAnzahl()),
                  passweise(
                      kSpielerSlots,
                      [&](int p) {
                          return u.liga().spieler(p).belegt() &&
                                 sb[p].Siege[0] + sb[p].Niederlagen[0] > 0 &&
                                 sb[p].Teilnahmen[0] >= 2;
                      },
                      [&](int c, int b) {
                          const int dc = sb[c].Siege[0] - sb[c].Niederlagen[0];
                          const int db = sb[b].Siege[0] - sb[b].Niederlagen[0];
                          return dc > db || (dc == db && sb[c].Siege[0] > sb[b].Siege[0]);
                      }));
        // The quotient ranking needs one participation and orders by the quotient alone, so equal
        // quotients stay in slot order.
        r.RanglisteQuotient(1);
        EXPECT_EQ(
            std::vector<int>(r.Rangliste.begin() + 1,
                             r.Rangliste.begin() + 1 + r.RanglisteAnzahl()),
            passweise(
                kSpielerSlots,
                [&](int p) { return u.liga().spieler(p).belegt() && sb[p].Teilnahmen[0] >= 1; },
                [&](int c, int b) { return sb[c].Quotient > sb[b].Quotient; }));
        const auto& dp = r.DoppelPaar;
        for (int d = 0; d <= 3; ++d) {
            // Column 0 ranks the totals; columns 1..3 rank doubles d-1 alone.
            const auto s = [&](int i) { return d == 0 ? dp[i].SiegeGesamt : dp[i].Siege[d - 1]; };
            const auto n = [&](int i) {
                return d == 0 ? dp[i].NiederlagenGesamt : dp[i].Niederlagen[d - 1];
            };
            // For the totals, a pair needs one appearance in any doubles; for a single doubles, it
            // needs an appearance there and at least one game won or lost in it.
            const auto kandidat = [&](int i) {
                const int e = dp[i].Einsaetze[0] + dp[i].Einsaetze[1] + dp[i].Einsaetze[2];
                return dp[i].SpielerA != 0 &&
                       (d == 0 ? e >= 1 : dp[i].Einsaetze[d - 1] >= 1 && s(i) + n(i) > 0);
            };
            // By wins minus losses, then by wins.
            r.DoppelRanglisteBerechnen(1, d);
            EXPECT_EQ(std::vector<int>(r.DoppelRangliste.begin() + 1,
                                       r.DoppelRangliste.begin() + 1 + r.DoppelRanglisteAnzahl()),
                      passweise(kDoppelPaare, kandidat, [&](int c, int b) {
                          return s(c) - n(c) > s(b) - n(b) ||
                                 (s(c) - n(c) == s(b) - n(b) && s(c) > s(b));
                      }));
            // By games played (wins plus losses), then by wins.
            r.DoppelRanglisteNachSpielen(1, d);
            EXPECT_EQ(std::vector<int>(r.DoppelRangliste.begin() + 1,
                                       r.DoppelRangliste.begin() + 1 + r.DoppelRanglisteAnzahl()),
                      passweise(kDoppelPaare, kandidat, [&](int c, int b) {
                          return s(c) + n(c) > s(b) + n(b) ||
                                 (s(c) + n(c) == s(b) + n(b) && s(c) > s(b));
                      }));
        }
    }
}

}  // namespace
}  // namespace zemo::test
