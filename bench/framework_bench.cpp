// Speed of the site over many divisions: 50 divisions of 16 teams with the week pages of ten
// weeks and the table pages (goal: under 2 s), and the same with every division's full site,
// reported per division.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/liga_datei.h"
#include "html/export.h"
#include "html/framework.h"
#include "html/zufall.h"
#include "volle_liga.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

constexpr int kStaffeln = 50;

// A program folder of its own holding 50 league files.
struct Bezirk {
    bench::SeitenOrdner ordner{fs::path(ZEMO_DATEN_DIR) / "HTML"};
    bench::VolleLiga liga{ordner.pfad};
    MersenneZufall zufall{20260315};

    Bezirk() {
        LigaEinstellungen& e = liga.a.L().Einstellungen;
        e.Saison.set(2025);
        AlleHtmlOptionenSetzen(e);
        for (int i = 1; i <= kStaffeln; ++i) {
            const std::string name = "Staffel" + std::to_string(i);
            e.DateiName.set(name);
            e.Liga.set("Kreisliga " + std::to_string(i));
            std::ofstream(liga.a.pfade.Pfad_Files / (name + ".Lga"), std::ios::binary)
                << LigaBytes(liga.a.L());
        }
    }

    FrameworkVorgaben Vorgaben(bool alleStatistiken) {
        FrameworkVorgaben v;
        for (int i = 1; i <= kStaffeln; ++i)
            v.zeilen.push_back({"Staffel" + std::to_string(i), "", true, 1 + i % 8});
        v.titel = "Bezirk";
        v.wochen = true;
        // Ten weeks from the first match day on.
        v.zeitraum =
            EndeGeaendert(StartGeaendert({DatumWert(2025, 9, 1), DatumWert(2025, 9, 1) + 69}));
        v.alleStatistiken = alleStatistiken;
        v.zufall = &zufall;
        return v;
    }

    std::size_t Erstellen(bool alleStatistiken) {
        liga.benutzer.antworten.assign(8 * kStaffeln, Antwort::Ok);
        return FrameworkErstellen(liga.a, Vorgaben(alleStatistiken)).size();
    }
};

Bezirk& DerBezirk() {
    static auto bezirk = std::make_unique<Bezirk>();
    return *bezirk;
}

void BM_FrameworkWochenUndTabellen(benchmark::State& state) {
    Bezirk& b = DerBezirk();
    for (auto _ : state) {
        const std::size_t dateien = b.Erstellen(false);
        if (dateien != 10 + 1 + 3) state.SkipWithError("nicht alle Seiten geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}
BENCHMARK(BM_FrameworkWochenUndTabellen)->Unit(benchmark::kMillisecond);

void BM_FrameworkMitAllenStaffelSeiten(benchmark::State& state) {
    Bezirk& b = DerBezirk();
    for (auto _ : state) {
        const std::size_t dateien = b.Erstellen(true);
        if (dateien != 10 + 1 + 3 + kStaffeln) state.SkipWithError("nicht alle Sites geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
    // The time one division's full site adds, on average.
    state.counters["je_Staffel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStaffeln,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameworkMitAllenStaffelSeiten)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
