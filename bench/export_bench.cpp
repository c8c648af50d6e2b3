// Speed of the data exports of a full league: each export of the whole season should take
// under 50 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "documents/datenbank_export.h"
#include "documents/tabellen_export.h"
#include "exchange/mysql_export.h"
#include "exchange/xml_export.h"
#include "volle_liga.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// A full league in a program folder of its own, removed at the end.
struct Export {
    // Members are initialised in declaration order and liga takes ordner.pfad, so ordner must stay
    // declared first. It is also destroyed after liga.
    bench::ProgrammOrdner ordner{"Files", "Export", "Bericht", "Temp"};
    bench::VolleLiga liga{ordner.pfad};

    // The settings are applied once, before any benchmark pass, and every export below uses them.
    Export() {
        LigaEinstellungen& e = liga.a.L().Einstellungen;
        e.DateiName.set("Bezirksliga");
        e.Saison.set(2025);
        e.GebDatumPflicht = 1;
    }
    Anwendung& a() { return liga.a; }
};

// The league is built on first use and shared by all four benchmarks. Because this happens before
// each timing loop, building it is never measured.
Export& DasExport() {
    static auto e = std::make_unique<Export>();
    return *e;
}

void BM_DatenbankExport(benchmark::State& state) {
    Export& e = DasExport();
    for (auto _ : state) {
        const std::vector<fs::path> dateien = DatenbankExport(e.a(), {Runde::Saison, {}});
        // An empty file list marks the benchmark as failed instead of timing an export that wrote
        // nothing.
        if (dateien.empty()) state.SkipWithError("keine Datenbank geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}
BENCHMARK(BM_DatenbankExport)->Unit(benchmark::kMillisecond);

void BM_TabellenExport(benchmark::State& state) {
    Export& e = DasExport();
    for (auto _ : state) {
        const std::vector<fs::path> dateien = TabellenExport(e.a(), {Runde::Saison, {}});
        if (dateien.empty()) state.SkipWithError("keine Arbeitsmappe geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}
BENCHMARK(BM_TabellenExport)->Unit(benchmark::kMillisecond);

void BM_MySqlExport(benchmark::State& state) {
    Export& e = DasExport();
    for (auto _ : state) {
        const std::vector<fs::path> dateien =
            MySqlExport(e.a(), {.StaffelId = "17", .runde = Runde::Saison, .Ziel = {}});
        if (dateien.empty()) state.SkipWithError("keine SQL-Skripte geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}
BENCHMARK(BM_MySqlExport)->Unit(benchmark::kMillisecond);

void BM_XmlExport(benchmark::State& state) {
    Export& e = DasExport();
    // The association file is written from a league file, read into a record of its own.
    const fs::path datei = e.ordner.pfad / "Files" / "Bezirksliga.Lga";
    // The league file is written once, before the timing loop. If the write fails, the benchmark
    // is skipped.
    if (!AtomarSchreiben(datei, LigaBytes(e.a().L()))) state.SkipWithError("keine Ligadatei");
    for (auto _ : state) {
        const std::vector<fs::path> dateien =
            XmlExport(e.a(), {.LigaDatei = datei,
                              .LigaId = "17",
                              .Spielplan = XmlSpielplan::GesamteSaison,
                              .Ziel = e.ordner.pfad / "XML"});
        if (dateien.empty()) state.SkipWithError("keine XML-Datei geschrieben");
        benchmark::DoNotOptimize(dateien);
    }
}
BENCHMARK(BM_XmlExport)->Unit(benchmark::kMillisecond);

}  // namespace
