// Speed of the full statistics site of a full league with every page ticked, beside copying
// the finished site folder: writing the site should take at most twice as long as copying it.
// Each page category on its own shows where the time of the whole goes.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "html/export.h"
#include "html/zufall.h"
#include "volle_liga.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

struct Seite {
    bench::SeitenOrdner ordner{fs::path(ZEMO_DATEN_DIR) / "HTML"};
    bench::VolleLiga liga{ordner.pfad};
    MersenneZufall zufall{20260315};

    Seite() {
        Anwendung& a = liga.a;
        LigaEinstellungen& e = a.L().Einstellungen;
        e.DateiName.set("Bezirksliga");
        e.Saison.set(2025);
        AlleHtmlOptionenSetzen(e);
        e.HTMLLoeschen = 1;
        // Every played match has a comment beside its report.
        fs::create_directories(a.pfade.Pfad_Bericht / "Bezirksliga");
        for (int h = 1; h <= kRunden; ++h)
            for (int s = 1; s <= kSpielSlots; ++s)
                if (a.L().spiel(h, s).belegt())
                    std::ofstream(BerichtDatei(a.L(), a.pfade, h, s), std::ios::binary)
                        << "Ein faires Spiel in guter Halle.\r\nDer Schiedsrichter war "
                           "zufrieden.\r\n";
    }

    // Every count question of the export is answered OK.
    std::optional<fs::path> Erzeugen() {
        liga.benutzer.antworten.assign(64, Antwort::Ok);
        return HtmlAllesErzeugen(liga.a, {.zufall = zufall});
    }
    fs::path Ordner() { return liga.a.pfade.Pfad_HTML / "Bezirksliga"; }
};

Seite& DieSeite() {
    static auto seite = std::make_unique<Seite>();
    return *seite;
}

void BM_SeiteErzeugen(benchmark::State& state) {
    Seite& s = DieSeite();
    for (auto _ : state) {
        const std::optional<fs::path> index = s.Erzeugen();
        if (!index) state.SkipWithError("keine Seite erzeugt");
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_SeiteErzeugen)->Unit(benchmark::kMillisecond);

// The site written where none is yet, as the copy below writes its folder: the measure for
// "at most twice a copy".
void BM_SeiteNeuErzeugen(benchmark::State& state) {
    Seite& s = DieSeite();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(s.Ordner());
        state.ResumeTiming();
        const std::optional<fs::path> index = s.Erzeugen();
        if (!index) state.SkipWithError("keine Seite erzeugt");
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_SeiteNeuErzeugen)->Unit(benchmark::kMillisecond);

// The same site folder copied file by file, the floor a writer of these bytes can reach.
void BM_SeiteKopieren(benchmark::State& state) {
    Seite& s = DieSeite();
    if (!s.Erzeugen()) state.SkipWithError("keine Seite erzeugt");
    const fs::path kopie = s.ordner.pfad / "Kopie";
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(kopie);
        state.ResumeTiming();
        fs::copy(s.Ordner(), kopie, fs::copy_options::recursive);
    }
    for (const auto& d : fs::recursive_directory_iterator(kopie))
        if (d.is_regular_file()) bytes += d.file_size();
    state.counters["Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SeiteKopieren)->Unit(benchmark::kMillisecond);

// The category export of one page category into the finished site, without the deletion step.
void BM_KategorieErzeugen(benchmark::State& state) {
    static constexpr std::pair<HtmlKategorie, const char*> Kategorien[] = {
        {HtmlKategorie::Tabelle, "Tabelle"},   {HtmlKategorie::Spielplan, "Spielplan"},
        {HtmlKategorie::Team, "Team"},         {HtmlKategorie::Einzel, "Einzel"},
        {HtmlKategorie::Doppel, "Doppel"},     {HtmlKategorie::Kreuz, "Kreuz"},
        {HtmlKategorie::Sonstige, "Sonstige"}, {HtmlKategorie::Frame, "Frame"},
    };
    const auto& [kategorie, name] = Kategorien[state.range(0)];
    state.SetLabel(name);
    Seite& s = DieSeite();
    if (!s.Erzeugen()) state.SkipWithError("keine Seite erzeugt");
    LigaEinstellungen& e = s.liga.a.L().Einstellungen;
    e.HTMLLoeschen = 0;
    for (auto _ : state) {
        s.liga.benutzer.antworten.assign(64, Antwort::Ok);
        const std::optional<fs::path> seite =
            HtmlKategorieExport(s.liga.a, {.kategorie = kategorie, .zufall = s.zufall});
        if (!seite) state.SkipWithError("keine Seite erzeugt");
        benchmark::DoNotOptimize(seite);
    }
    e.HTMLLoeschen = 1;
}
BENCHMARK(BM_KategorieErzeugen)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
