// The played part of the shipped sample league: the Hinrunde and the first three match days of
// the Rückrunde as the match report stores them, the special cases each once, and a league
// table that adds up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/liga_datei.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "results/spiel_eig.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"
#include "tools/werkzeuge/testliga.h"

namespace zemo {
namespace {

// The league's system "Sechser-Paarkreuz": 16 games, 9 win the match.
constexpr int kSpiele = 16;
constexpr int kSieg = 9;
constexpr int kGespielteRueckrunde = 15;  // three match days of five matches

class TestligaSaison : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LigaDateiLesen(test::Quelldatei("Files/Test.Lga"), liga), Lesestatus::Ok);
        plan = werkzeuge::TestligaErzeugen(*TextZuDatum(ZEMO_TESTLIGA_DATUM), true, false);
    }

    // Every slot of both halves that holds a match, with its half.
    template <typename F>
    void JedesSpiel(F f) const {
        for (int h = 1; h <= kRunden; ++h)
            for (int s = 1; s <= kSpielSlots; ++s)
                if (liga.spiel(h, s).belegt()) f(h, s, liga.spiel(h, s));
    }

    LigaDaten liga{};
    std::unique_ptr<LigaDaten> plan;  // the same league before any result
};

double Datum(const SpielDaten& m) { return TextZuDatum(m.Datum.get()).value_or(0); }

// The game code of a set count: "3:0" 1 .. "0:3" 6; 0 for an unfinished game.
int ErgebnisCodeAus(int heim, int gast) {
    if (heim == 3 && gast < 3) return 1 + gast;
    if (gast == 3 && heim < 3) return 6 - heim;
    return 0;
}

// Kader position (1-based) of player p in team t; 0 when he is not in its roster.
int KaderPosition(const LigaDaten& liga, int t, int p) {
    for (int k = 0; k < kKaderPlaetze; ++k)
        if (p != 0 && liga.team(t).Kader[k].Spieler == p) return k + 1;
    return 0;
}

// Which matches are played, how, and that the rest is the schedule untouched.
TEST_F(TestligaSaison, GespieltBisZumDrittenRueckrundenSpieltag) {
    std::map<std::pair<int, int>, int> status;  // (half, status) -> matches
    int kampflos = 0, meldekopf = 0, verlegt = 0, abbruch = 0;
    double letzteGespielte = 0, ersteOffene = 1e9;
    JedesSpiel([&](int h, int s, const SpielDaten& m) {
        SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(s));
        const SpielDaten& vorher = plan->spiel(h, s);
        ++status[std::pair(h, int(m.Status))];
        EXPECT_EQ(m.HeimTeam, vorher.HeimTeam);
        EXPECT_EQ(m.GastTeam, vorher.GastTeam);
        EXPECT_EQ(m.Uhrzeit.get(), vorher.Uhrzeit.get());
        EXPECT_EQ(m.Spielsystem, 1);
        const bool offen = h == 2 && s > kGespielteRueckrunde;
        if (offen) {
            // Not played yet: the slot as the schedule wrote it.
            EXPECT_EQ(std::memcmp(&m, &vorher, sizeof m), 0);
            ersteOffene = std::min(ersteOffene, Datum(m));
            return;
        }
        if (h == 2) letzteGespielte = std::max(letzteGespielte, Datum(m));
        if (m.Kampflos != 0) {
            ++kampflos;
            // "Auswärtsteam": the away team did not turn up. Nothing of the match is entered
            // and the status check leaves it without games.
            EXPECT_EQ(m.Kampflos, 2);
            EXPECT_EQ(m.NichtAngetreten, 1);
            EXPECT_EQ(m.Status, kStatusNichtGespielt);
            EXPECT_EQ(m.SpieleHeim + m.SpieleGast, 0);
            EXPECT_EQ(m.Einsatz[0][0] + m.Einsatz[1][0], 0);
        } else if (m.Status == kStatusSchnellergebnis) {
            ++meldekopf;
            // Only the final score, one a match can end with: a side at 9, or 8:8.
            const int mehr = std::max<int>(m.SpieleHeim, m.SpieleGast);
            const int weniger = std::min<int>(m.SpieleHeim, m.SpieleGast);
            EXPECT_TRUE((mehr == kSieg && weniger < kSieg) || (mehr == 8 && weniger == 8))
                << mehr << ":" << weniger;
            for (int k = 0; k < kSpieleJeSpiel; ++k) EXPECT_EQ(m.SpielErgebnis[k], 0);
        } else {
            EXPECT_EQ(m.Status, kStatusKomplett);
        }
        if (m.Verlegt) {
            ++verlegt;
            // Played later on a day on which neither team has another match of the half.
            EXPECT_GT(Datum(m), Datum(vorher));
            for (int s2 = 1; s2 <= kSpielSlots; ++s2) {
                const SpielDaten& x = liga.spiel(h, s2);
                if (s2 == s || !x.belegt()) continue;
                const bool gleichesTeam = x.HeimTeam == m.HeimTeam || x.GastTeam == m.GastTeam ||
                                          x.HeimTeam == m.GastTeam || x.GastTeam == m.HeimTeam;
                EXPECT_FALSE(gleichesTeam && Datum(x) == Datum(m)) << s2;
            }
        } else {
            EXPECT_EQ(m.Datum.get(), vorher.Datum.get());
        }
        abbruch += m.Abbruch;
        EXPECT_EQ(m.Genehmigt.get(), 0.0);  // nobody confirmed anything
    });
    EXPECT_EQ(status[std::pair(1, int(kStatusKomplett))], 44);
    EXPECT_EQ(status[std::pair(1, int(kStatusNichtGespielt))], 1);  // the walkover
    EXPECT_EQ(status[std::pair(2, int(kStatusKomplett))], 14);
    EXPECT_EQ(status[std::pair(2, int(kStatusSchnellergebnis))], 1);
    EXPECT_EQ(status[std::pair(2, int(kStatusNichtGespielt))], 30);
    EXPECT_EQ(status.size(), 5u);
    EXPECT_EQ(kampflos, 1);
    EXPECT_EQ(meldekopf, 1);
    EXPECT_EQ(verlegt, 1);
    EXPECT_EQ(abbruch, 1);
    // The played part of the Rückrunde is its beginning.
    EXPECT_LT(letzteGespielte, ersteOffene);
}

// Every complete match game by game: results from game 1 on up to the deciding game, nothing
// after it; each game's sets as typed into the set boxes, ending with the third set won; the
// match totals the sums of the games.
TEST_F(TestligaSaison, SpieleSatzFuerSatz) {
    int saetze = 0, verlaengert = 0, unentschieden = 0, abgebrochen = 0;
    std::map<int, int> verliererPunkte;
    JedesSpiel([&](int h, int s, const SpielDaten& m) {
        if (m.Status != kStatusKomplett) return;
        SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(s));
        int hg = 0, ag = 0, sh = 0, sa = 0, n = 0;
        bool entschiedenVorher = false;
        for (int k = 1; k <= kSpieleJeSpiel; ++k) {
            const int code = m.SpielErgebnis[k - 1];
            if (code == 0) {
                for (int j = 0; j < kSaetze; ++j) EXPECT_EQ(m.Saetze[k - 1][j], 0) << k;
                continue;
            }
            ASSERT_LE(code, 6);
            EXPECT_EQ(n, k - 1) << "Luecke vor Spiel " << k;
            EXPECT_FALSE(entschiedenVorher) << "Spiel " << k << " nach der Entscheidung";
            n = k;
            int satzHeim = 0, satzGast = 0, j = 0;
            for (; j < kSaetze && satzHeim < 3 && satzGast < 3; ++j) {
                const int b = m.Saetze[k - 1][j];
                ASSERT_NE(b, 0) << "Spiel " << k << " Satz " << j + 1;
                (b > 0 ? satzHeim : satzGast) += 1;
                const int verlierer = std::abs(b) - 1;
                EXPECT_LE(verlierer, 13);
                ++verliererPunkte[verlierer];
                verlaengert += verlierer >= 10;
                ++saetze;
            }
            for (; j < kSaetze; ++j) EXPECT_EQ(m.Saetze[k - 1][j], 0);
            EXPECT_EQ(ErgebnisCodeAus(satzHeim, satzGast), code) << k;
            (code <= 3 ? hg : ag) += 1;
            sh += satzHeim;
            sa += satzGast;
            entschiedenVorher = hg == kSieg || ag == kSieg;
        }
        EXPECT_EQ(m.SpieleHeim, hg);
        EXPECT_EQ(m.SpieleGast, ag);
        EXPECT_EQ(m.SaetzeHeim, sh);
        EXPECT_EQ(m.SaetzeGast, sa);
        EXPECT_EQ(m.BeideKampflos, 0);
        for (int k = 0; k < kSpieleJeSpiel; ++k) {
            EXPECT_EQ(m.SpielKampflos[k], 0);
            EXPECT_EQ(m.SpielAufgegeben[k], 0);
        }
        if (m.Abbruch) {
            // Abandoned before the decision and scored as it stood.
            ++abgebrochen;
            EXPECT_LT(std::max(hg, ag), kSieg);
            EXPECT_GE(n, 6);
            EXPECT_LT(n, kSpiele);
        } else if (hg == ag) {
            ++unentschieden;
            EXPECT_EQ(hg, 8);
            EXPECT_EQ(n, kSpiele);
        } else {
            EXPECT_EQ(std::max(hg, ag), kSieg);
        }
    });
    EXPECT_EQ(abgebrochen, 1);
    EXPECT_LE(unentschieden, 6);  // a draw now and then, not the rule
    // Sets as they are played: mostly won 11:5 to 11:9, deuces now and then, and now and then
    // a clear set.
    EXPECT_GT(saetze, 58 * 9 * 3);
    EXPECT_GT(verlaengert * 100, saetze * 5);
    EXPECT_LT(verlaengert * 100, saetze * 25);
    EXPECT_GT(verliererPunkte[0] + verliererPunkte[1] + verliererPunkte[2], 0);
    for (int p = 5; p <= 9; ++p) EXPECT_GT(verliererPunkte[p], verliererPunkte[1]) << p;
}

// The line-ups come from the rosters as the match report chooses them: the roster list in its
// order, six players in list order, three doubles of them in an order the doubles check
// accepts; blocked players stay out, and nobody the team check counts misses five matches in a
// row.
TEST_F(TestligaSaison, AufstellungenAusDemKader) {
    int ersatz = 0, andereWahl = 0;
    std::map<int, std::vector<std::pair<double, std::set<int>>>> hinrunde;  // team -> matches
    JedesSpiel([&](int h, int s, const SpielDaten& m) {
        if (m.Status != kStatusKomplett) return;
        SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(s));
        for (int seite = 0; seite < 2; ++seite) {
            const int t = seite == 0 ? m.HeimTeam : m.GastTeam;
            const TeamDaten& team = liga.team(t);
            for (int k = 0; k < kKaderPlaetze; ++k)
                EXPECT_EQ(m.Einsatz[seite][k], team.Kader[k].Spieler) << k;
            std::set<int> dabei;
            int vorher = 0;
            bool ersteSechs = true;
            for (int q = 0; q < 6; ++q) {
                const int p = m.Aufstellung[seite][q];
                const int k = KaderPosition(liga, t, p);
                ASSERT_GT(k, vorher) << "Position " << q + 1;  // in the team, in list order
                vorher = k;
                ersteSechs = ersteSechs && k == q + 1;
                EXPECT_NE(liga.spieler(p).Gesperrt, 1);
                ersatz += team.Kader[k - 1].ErsatzKenn == 1;
                dabei.insert(p);
            }
            andereWahl += !ersteSechs;
            // Doubles: the six players of the line-up; ranks by roster order.
            std::set<int> imDoppel;
            std::map<int, int> rang;
            for (int q = 0; q < 6; ++q) rang[m.Aufstellung[seite][q]] = q + 1;
            int summe[3], kleinster[3];
            for (int d = 0; d < 3; ++d) {
                const int p1 = m.Doppel[seite][d][0], p2 = m.Doppel[seite][d][1];
                ASSERT_TRUE(dabei.count(p1) && dabei.count(p2)) << "Doppel " << d + 1;
                imDoppel.insert({p1, p2});
                summe[d] = rang[p1] + rang[p2];
                kleinster[d] = std::min(rang[p1], rang[p2]);
            }
            EXPECT_EQ(imDoppel.size(), 6u);
            EXPECT_TRUE(summe[2] > summe[1] ||
                        (summe[2] == summe[1] && kleinster[2] > kleinster[1]))
                << summe[1] << " " << summe[2];
            if (h == 1) hinrunde[t].push_back({Datum(m), dabei});
        }
    });
    EXPECT_GE(ersatz, 2);
    EXPECT_GE(andereWahl, 10);
    // Among the complete Hinrunde matches of a team in date order no regular player who may
    // play (not blocked, not a reserve) misses five in a row.
    for (auto& [t, spiele] : hinrunde) {
        std::sort(spiele.begin(), spiele.end(),
                  [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const KaderEintrag& e : liga.team(t).Kader) {
            if (e.Spieler == 0 || e.ErsatzKenn != 0) continue;
            const SpielerDaten& s = liga.spieler(e.Spieler);
            if (s.Gesperrt == 1 || s.Reserve == 1) continue;
            int folge = 0, laengste = 0;
            for (const auto& [datum, dabei] : spiele) {
                folge = dabei.count(e.Spieler) ? 0 : folge + 1;
                laengste = std::max(laengste, folge);
            }
            EXPECT_LT(laengste, 5) << s.Vorname.get() << " " << s.Nachname.get();
        }
    }
}

// The table as the statistics compute it agrees with the matches counted by hand, adds up over
// the league, and spreads the teams as a real table does.
TEST_F(TestligaSaison, TabelleGehtAuf) {
    test::Umgebung u;
    ASSERT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Geladen);
    u.liga() = liga;
    Rechnen r(u.a());
    const int spieleJeRunde[3] = {12, 9, 3};
    for (int runde = 0; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        // By hand: games and results of every counted match; a walkover gives the team that
        // turned up 9 games.
        std::map<int, TabellenZeile> erwartet;
        int gezaehlt = 0;
        JedesSpiel([&](int h, int, const SpielDaten& m) {
            if (runde != 0 && h != runde) return;
            int hg = m.SpieleHeim, ag = m.SpieleGast;
            if (m.Kampflos == 2)
                hg = kSieg;
            else if (m.Status != kStatusKomplett && m.Status != kStatusSchnellergebnis)
                return;
            ++gezaehlt;
            for (const auto& [t, eigen, gegner] :
                 {std::tuple{int(m.HeimTeam), hg, ag}, std::tuple{int(m.GastTeam), ag, hg}}) {
                TabellenZeile& z = erwartet[t];
                ++z.Spiele;
                z.SpieleGewonnen += eigen;
                z.SpieleVerloren += gegner;
                z.Siege += eigen > gegner;
                z.Unentschieden += eigen == gegner;
                z.Niederlagen += eigen < gegner;
                z.PlusPunkte += eigen > gegner ? 2 : eigen == gegner ? 1 : 0;
            }
        });
        EXPECT_EQ(gezaehlt, spieleJeRunde[runde] * 5);

        r.TabelleBerechnen({.runde = static_cast<Runde>(runde)});
        ASSERT_EQ(r.RangAnzahl, 10);
        TabellenZeile summe;
        std::set<int> punkte;
        for (int t = 1; t <= 10; ++t) {
            SCOPED_TRACE(t);
            const TabellenZeile& z = r.Tabelle[t];
            EXPECT_EQ(z.Spiele, spieleJeRunde[runde]);
            EXPECT_EQ(z.Spiele, erwartet[t].Spiele);
            EXPECT_EQ(z.SpieleGewonnen, erwartet[t].SpieleGewonnen);
            EXPECT_EQ(z.SpieleVerloren, erwartet[t].SpieleVerloren);
            EXPECT_EQ(z.Siege, erwartet[t].Siege);
            EXPECT_EQ(z.Unentschieden, erwartet[t].Unentschieden);
            EXPECT_EQ(z.Niederlagen, erwartet[t].Niederlagen);
            EXPECT_EQ(z.PlusPunkte, erwartet[t].PlusPunkte);
            EXPECT_EQ(z.Siege + z.Unentschieden + z.Niederlagen, z.Spiele);
            summe.SpieleGewonnen += z.SpieleGewonnen;
            summe.SpieleVerloren += z.SpieleVerloren;
            summe.Siege += z.Siege;
            summe.Niederlagen += z.Niederlagen;
            summe.PlusPunkte += z.PlusPunkte;
            summe.MinusPunkte += z.MinusPunkte;
            summe.SaetzeGewonnen += z.SaetzeGewonnen;
            summe.SaetzeVerloren += z.SaetzeVerloren;
            punkte.insert(z.PlusPunkte);
        }
        EXPECT_EQ(summe.SpieleGewonnen, summe.SpieleVerloren);
        EXPECT_EQ(summe.Siege, summe.Niederlagen);
        EXPECT_EQ(summe.SaetzeGewonnen, summe.SaetzeVerloren);
        // Two points a match, won or shared.
        EXPECT_EQ(summe.PlusPunkte, 2 * gezaehlt);
        EXPECT_EQ(summe.MinusPunkte, 2 * gezaehlt);
        if (runde != 2) {
            // A spread table: a clear leader, a clear last, many different scores.
            const int erster = r.Tabelle[r.Rangfolge[1]].PlusPunkte;
            const int letzter = r.Tabelle[r.Rangfolge[10]].PlusPunkte;
            EXPECT_GE(erster, spieleJeRunde[runde] * 3 / 2);
            EXPECT_LE(letzter, spieleJeRunde[runde] / 2);
            EXPECT_GE(punkte.size(), 6u);
        }

        // Home and away tables make up the total.
        const auto gesamt = r.Tabelle;
        r.TabelleBerechnen({.runde = static_cast<Runde>(runde), .art = TabellenArt::Heim});
        const auto heim = r.Tabelle;
        r.TabelleBerechnen({.runde = static_cast<Runde>(runde), .art = TabellenArt::Auswaerts});
        for (int t = 1; t <= 10; ++t) {
            EXPECT_EQ(heim[t].Spiele + r.Tabelle[t].Spiele, gesamt[t].Spiele);
            EXPECT_EQ(heim[t].SpieleGewonnen + r.Tabelle[t].SpieleGewonnen,
                      gesamt[t].SpieleGewonnen);
            EXPECT_EQ(heim[t].PlusPunkte + r.Tabelle[t].PlusPunkte, gesamt[t].PlusPunkte);
        }
    }
}

// The sample holds what the match report stores: opening every played match in the report
// and saving it again changes no byte and says nothing.
TEST_F(TestligaSaison, DerSpielberichtSpeichertDasselbe) {
    test::Umgebung u;
    ASSERT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Geladen);
    u.liga() = liga;
    int gespeichert = 0;
    JedesSpiel([&](int h, int s, const SpielDaten& m) {
        if (m.Status == kStatusNichtGespielt && m.Kampflos == 0) return;
        SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(s));
        SpielEig d(u.a(), h, s);
        d.Zuruck2Click();
        EXPECT_TRUE(d.Geschlossen);
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{});
        u.benutzer.protokoll.clear();
        EXPECT_EQ(std::memcmp(&u.liga().spiel(h, s), &m, sizeof m), 0);
        ++gespeichert;
    });
    EXPECT_EQ(gespeichert, 60);
    EXPECT_EQ(std::memcmp(&u.liga(), &liga, sizeof liga), 0);
}

}  // namespace
}  // namespace zemo
