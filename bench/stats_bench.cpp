// Speed of the computation unit on a full league: 16 teams, 250 players, 240 played matches
// of the sixteen-game system. A site export recomputes the whole set below for its pages.

#include <benchmark/benchmark.h>

#include <memory>

#include "stats/rechnen.h"
#include "volle_liga.h"

namespace {
using namespace zemo;
using zemo::bench::VolleLiga;

constexpr Runde kPerioden[] = {Runde::Saison, Runde::Hinrunde, Runde::Rueckrunde};

VolleLiga& Liga() {
    static auto liga = std::make_unique<VolleLiga>("/nonexistent/zemo-bench");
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
