// Speed of the computation unit on a full league: 16 teams, 250 players, 240 played matches
// of the sixteen-game system. A site export recomputes the whole set below for its pages.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/anwendung.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "stats/rechnen.h"
#include "tests/stats/liga_bauer.h"

namespace {
using namespace zemo;
using zemo::test::LigaBauer;

struct VolleLiga {
    SkriptBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15)};
    Anwendung a{benutzer, uhr, StandardPfade("/nonexistent/zemo-bench")};

    VolleLiga() {
        LigaReset(a.L(), a.pfade, uhr.heute());
        test::SystemEintragen(a, 1, test::Sechser());
        LigaEinstellungen& e = a.L().Einstellungen;
        e.Spielsystem = 1;
        e.ExtraQuotient = 11;  // the dearest quotient: weighted by opponent position
        e.MinEinzel = 5;
        e.MinDoppel = 3;
        LigaBauer b(a);
        std::vector<std::vector<int>> kader(kTeams + 1);
        for (int t = 1; t <= kTeams; ++t) {
            b.Team("Team " + std::to_string(t), "Verein " + std::to_string(t), 1 + t % 3);
            const int anzahl = t <= 10 ? 16 : 15;  // 250 players
            for (int i = 1; i <= anzahl; ++i)
                kader[t].push_back(
                    b.Spieler(t, "Spieler" + std::to_string(t) + "_" + std::to_string(i), "Vor"));
        }
        std::mt19937 zufall(20260315);
        int s[3] = {0, 0, 0};
        for (int runde = 1; runde <= 2; ++runde)
            for (int heim = 1; heim <= kTeams; ++heim)
                for (int gast = 1; gast <= kTeams; ++gast) {
                    if (heim == gast || (runde == 1) != (heim < gast)) continue;
                    const int slot = ++s[runde];
                    SpielDaten& sp = b.Spiel(
                        runde, slot, heim, gast,
                        DatumText(DatumWert(2025 + runde - 1, runde == 1 ? 9 : 1, 1 + slot % 28)));
                    for (int seite = 0; seite < 2; ++seite) {
                        const auto& k = kader[seite == 0 ? heim : gast];
                        const int versatz = static_cast<int>(zufall() % 4);
                        for (int j = 0; j < 6; ++j)
                            sp.Aufstellung[seite][j] = static_cast<u8>(k[(versatz + j) % k.size()]);
                        for (int d = 1; d <= 3; ++d)
                            LigaBauer::Doppel(sp, seite, d,
                                              sp.Aufstellung[seite][(2 * d - 2 + versatz) % 6],
                                              sp.Aufstellung[seite][(2 * d - 1 + versatz) % 6]);
                    }
                    std::vector<int> codes;
                    int h = 0, g = 0;
                    while (h < 9 && g < 9 && codes.size() < 16) {
                        const int c = 1 + static_cast<int>(zufall() % 6);
                        codes.push_back(c);
                        (c < 4 ? h : g) += 1;
                    }
                    LigaBauer::Ergebnisse(sp, codes);
                }
    }
};

constexpr Runde kPerioden[] = {Runde::Saison, Runde::Hinrunde, Runde::Rueckrunde};

VolleLiga& Liga() {
    static auto liga = std::make_unique<VolleLiga>();
    return *liga;
}

void BM_Tabelle(benchmark::State& state) {
    Rechnen r(Liga().a);
    for (auto _ : state) {
        r.TabelleBerechnen({});
        benchmark::DoNotOptimize(r.Rangfolge);
    }
}
BENCHMARK(BM_Tabelle)->Unit(benchmark::kMicrosecond);

void BM_EinzelBilanz(benchmark::State& state) {
    Rechnen r(Liga().a);
    for (auto _ : state) {
        r.BilanzBerechnen({.positionen = 6, .paarweise = true});
        r.RanglistePK(1, 5);
        benchmark::DoNotOptimize(r.Rangliste);
    }
}
BENCHMARK(BM_EinzelBilanz)->Unit(benchmark::kMicrosecond);

void BM_DoppelBilanz(benchmark::State& state) {
    Rechnen r(Liga().a);
    for (auto _ : state) {
        r.DoppelBilanzBerechnen({});
        r.DoppelRanglisteBerechnen(3, 0);
        benchmark::DoNotOptimize(r.DoppelRangliste);
    }
}
BENCHMARK(BM_DoppelBilanz)->Unit(benchmark::kMicrosecond);

// Everything a full site needs: the nine tables, both four-tables, the singles rankings of
// every group and half (by Paarkreuz, without, by quotient) and the doubles rankings.
void BM_GanzeSeite(benchmark::State& state) {
    Rechnen r(Liga().a);
    for (auto _ : state) {
        for (const Runde runde : kPerioden)
            for (const TabellenArt art :
                 {TabellenArt::Gesamt, TabellenArt::Heim, TabellenArt::Auswaerts})
                r.TabelleBerechnen({.runde = runde, .art = art});
        r.Besten4();
        r.Letzten4();
        r.QuotientGewichteSetzen();
        for (const Runde runde : kPerioden) {
            const int minimum = r.MindestTeilnahmen(runde);
            r.BilanzBerechnen({.runde = runde, .positionen = 6, .paarweise = true});
            for (int g = 1; g <= 3; ++g) r.RanglistePK(g, minimum);
            r.BilanzBerechnen(
                {.runde = runde, .positionen = 6, .ohnePaarkreuz = true, .paarweise = true});
            r.RanglistePK(1, minimum);
            r.BilanzBerechnen({.runde = runde, .positionen = 6});
            for (int t = 1; t <= kTeams; ++t) r.QuotientBerechnen(t);
            r.RanglisteQuotient(minimum);
            r.DoppelBilanzBerechnen({.runde = runde});
            for (int d = 0; d <= 3; ++d) r.DoppelRanglisteBerechnen(r.MindestDoppel(runde), d);
        }
        benchmark::DoNotOptimize(r.DoppelRangliste);
    }
}
BENCHMARK(BM_GanzeSeite)->Unit(benchmark::kMicrosecond);

}  // namespace
