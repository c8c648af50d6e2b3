// Speed of the printable documents of a full league: every PDF document of the statistics
// dialog together should take under 1 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <system_error>
#include <vector>

#include "documents/pdf_export.h"
#include "volle_liga.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// A full league in a program folder of its own, removed at the end.
struct Dokumente {
    bench::ProgrammOrdner ordner{"Files", "Export", "Bericht", "Temp"};
    bench::VolleLiga liga{ordner.pfad};

    Dokumente() {
        LigaEinstellungen& e = liga.a.L().Einstellungen;
        e.DateiName.set("Bezirksliga");
        e.Liga.set("Bezirksliga Süd");
        e.Saison.set(2025);
        e.Staffelleiter.Vorname.set("Jürgen");
        e.Staffelleiter.Name.set("Weiß");
    }
    Anwendung& a() { return liga.a; }
};

Dokumente& DieDokumente() {
    static auto d = std::make_unique<Dokumente>();
    return *d;
}

// One category's document(s) with the boxes ticked, written again on every pass.
void PdfMessen(benchmark::State& state, PdfArt art, std::initializer_list<int> boxen) {
    Dokumente& d = DieDokumente();
    PdfOptionen o;
    o.Art = art;
    for (const int b : boxen) o.Boxen[static_cast<std::size_t>(b - 1)] = true;
    for (auto _ : state) {
        const std::vector<fs::path> dateien = PdfExport(d.a(), o);
        if (dateien.empty()) state.SkipWithError("kein PDF geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}

void BM_PdfTabelle(benchmark::State& state) { PdfMessen(state, PdfArt::Tabelle, {1}); }
BENCHMARK(BM_PdfTabelle)->Unit(benchmark::kMillisecond);

void BM_PdfTabelleVierer(benchmark::State& state) { PdfMessen(state, PdfArt::Tabelle, {10, 11}); }
BENCHMARK(BM_PdfTabelleVierer)->Unit(benchmark::kMillisecond);

void BM_PdfKreuz(benchmark::State& state) { PdfMessen(state, PdfArt::Kreuz, {1, 2}); }
BENCHMARK(BM_PdfKreuz)->Unit(benchmark::kMillisecond);

// Both halves, both sorted by club, and the sixteen team schedules.
void BM_PdfSpielplan(benchmark::State& state) {
    PdfMessen(state, PdfArt::Spielplan, {1, 2, 3, 4, 5});
}
BENCHMARK(BM_PdfSpielplan)->Unit(benchmark::kMillisecond);

// By pair cross, with the quotient column.
void BM_PdfEinzel(benchmark::State& state) { PdfMessen(state, PdfArt::Einzel, {6}); }
BENCHMARK(BM_PdfEinzel)->Unit(benchmark::kMillisecond);

void BM_PdfDoppel(benchmark::State& state) { PdfMessen(state, PdfArt::Doppel, {4}); }
BENCHMARK(BM_PdfDoppel)->Unit(benchmark::kMillisecond);

// The balances of the season and both halves, and all four line-up files.
void BM_PdfTeams(benchmark::State& state) { PdfMessen(state, PdfArt::Teams, {1, 2, 3, 5, 6, 7}); }
BENCHMARK(BM_PdfTeams)->Unit(benchmark::kMillisecond);

void BM_PdfAnschriften(benchmark::State& state) { PdfMessen(state, PdfArt::Anschriften, {}); }
BENCHMARK(BM_PdfAnschriften)->Unit(benchmark::kMillisecond);

}  // namespace
