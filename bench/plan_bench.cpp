// Generating both halves of a full 16-team schedule from a pairing matrix.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/anwendung.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "schedule/plan_erstellen.h"
#include "tools/werkzeuge/paarungsmatrix.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// The pairing tables the program ships.
PaarungsMatrix Original() {
    PaarungsMatrix m;
    const std::string bytes = werkzeuge::PaarungsMatrixBytes();
    std::copy(bytes.begin(), bytes.end(), m.bytes.begin());
    return m;
}

void BM_BeideRundenSechzehnTeams(benchmark::State& state) {
    const fs::path ordner =
        fs::temp_directory_path() / ("zemo-bench-plan-" + std::to_string(::getpid()));
    fs::create_directories(ordner / "Bericht");
    SkriptBenutzer benutzer;
    FesteUhr uhr(DatumWert(2026, 3, 15));
    Anwendung a(benutzer, uhr, StandardPfade(ordner));
    LigaReset(a.L(), a.pfade, uhr.heute());
    a.L().Einstellungen.DateiName.set("Bench");
    a.L().Einstellungen.SpielNrAnzeigen = 1;
    for (int t = 1; t <= kTeams; ++t) {
        a.L().team(t).Name.set("Team " + std::to_string(t));
        a.L().team(t).Spieltag = u8(t % 7);
        a.L().team(t).Zeit.set("19:30");
    }
    PlanVorgaben v;
    v.matrix = Original();
    v.reihenfolge = StartReihenfolge(a.L());
    v.nummern = {1, 3, 1};
    for (int i = 0; i < kTeams; ++i) v.wochen[i] = DatumWert(2026, 9, 12) + 7.0 * i;
    for (auto _ : state) {
        v.runde = 1;
        benchmark::DoNotOptimize(PaarungenAnlegen(a, v));
        v.runde = 2;
        benchmark::DoNotOptimize(PaarungenAnlegen(a, v));
    }
    std::error_code f;
    fs::remove_all(ordner, f);
}
BENCHMARK(BM_BeideRundenSechzehnTeams);

}  // namespace
