// Load and save of a full league, the new-league reset and applying a game system.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/anwendung.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// The folder name carries the process id, so runs in parallel do not share a folder. The
// error_code overload of remove_all keeps a failing cleanup from throwing in the destructor.
struct Ordner {
    fs::path pfad;
    Ordner() {
        pfad = fs::temp_directory_path() / ("zemo-bench-" + std::to_string(::getpid()));
        fs::create_directories(pfad / "Files");
        fs::create_directories(pfad / "Bericht");
    }
    ~Ordner() {
        std::error_code f;
        fs::remove_all(pfad, f);
    }
};

// A league with every slot in use: 16 teams with full rosters and addresses, 250 players,
// 280 matches with line-ups and sets, 60 calendar entries.
void Vollmachen(LigaDaten& l) {
    for (int t = 1; t <= kTeams; ++t) {
        TeamDaten& team = l.team(t);
        team.Name.set("TTC Mannschaft " + std::to_string(t));
        team.Vereinsname.set("Tischtennisclub Großstadt " + std::to_string(t));
        for (int k = 0; k < kKaderPlaetze; ++k)
            team.Kader[k].Spieler = u8((t - 1) * 15 + k % 15 + 1);
        for (auto& a : team.Anschriften) {
            a.Name.set("Müller");
            a.Strasse.set("Hauptstraße 12");
            a.EMail.set("kapitaen@example.org");
        }
    }
    for (int p = 1; p <= kSpielerSlots; ++p) {
        l.spieler(p).Nachname.set("Spieler" + std::to_string(p));
        l.spieler(p).Vorname.set("Jörg");
        l.spieler(p).GebDatum.set("01.02.1990");
    }
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& m = l.spiel(h, s);
            // Home and guest are always 5 apart modulo 16, so a match never pits a team against
            // itself. For s = 1 they are teams 2 and 7.
            m.HeimTeam = u8(s % 16 + 1);
            m.GastTeam = u8((s + 5) % 16 + 1);
            m.Datum.set("12.10.2025");
            m.Uhrzeit.set("20:00");
            for (int k = 0; k < kSpieleJeSpiel; ++k) {
                m.SpielErgebnis[k] = 2;
                for (int j = 0; j < 4; ++j) m.Saetze[k][j] = i8(j == 2 ? -10 : 8);
            }
            m.Status = kStatusKomplett;
        }
    for (int i = 0; i < kFeiertage; ++i) {
        l.Einstellungen.Feiertage[i].Name.set("Feiertag " + std::to_string(i + 1));
        l.Einstellungen.Feiertage[i].Typ = u8(i % 3);
    }
}

// ordner, benutzer and uhr are declared before a because a is built from them. The constructor
// runs after every member exists.
struct Umfeld {
    Ordner ordner;
    SkriptBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15)};
    Anwendung a{benutzer, uhr, StandardPfade(ordner.pfad)};
    Umfeld() {
        // The reset comes first so that Vollmachen overwrites the fresh state with a full league.
        LigaReset(a.L(), a.pfade, uhr.heute());
        Vollmachen(a.L());
        a.L().Einstellungen.DateiName.set("Voll");
        a.LigaDatei = a.pfade.Pfad_Files / "Voll.Lga";
        a.LigaDateiName = "Voll.Lga";
    }
};

void BM_LigaSpeichern(benchmark::State& state) {
    Umfeld u;
    for (auto _ : state) {
        if (!LigaSpeichern(u.a, false)) state.SkipWithError("Speichern fehlgeschlagen");
    }
    // Throughput is counted as one league size per pass.
    state.SetBytesProcessed(state.iterations() * std::int64_t(kLigaGroesse));
}
BENCHMARK(BM_LigaSpeichern)->Unit(benchmark::kMicrosecond);

void BM_LigaLaden(benchmark::State& state) {
    Umfeld u;
    // Saves once so that a file exists for every pass to load. The result of this save is not
    // checked.
    LigaSpeichern(u.a, false);
    for (auto _ : state) {
        if (LigaLaden(u.a, false) != LadeErgebnis::Geladen)
            state.SkipWithError("Laden fehlgeschlagen");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kLigaGroesse));
}
BENCHMARK(BM_LigaLaden)->Unit(benchmark::kMicrosecond);

void BM_LigaReset(benchmark::State& state) {
    Umfeld u;
    for (auto _ : state) {
        // The refill is untimed, so every timed reset starts from a full league.
        state.PauseTiming();
        Vollmachen(u.a.L());
        state.ResumeTiming();
        LigaReset(u.a.L(), u.a.pfade, u.uhr.heute());
    }
}
BENCHMARK(BM_LigaReset)->Unit(benchmark::kMicrosecond);

void BM_SystemAnwenden(benchmark::State& state) {
    Umfeld u;
    // Builds a catalogue byte image of kSystemSlots records, 92 bytes each. Record n starts at n *
    // 92, with a name such as "SysA" at offset 1, two rows of 16 bytes at offsets 42 and 62, and
    // four single bytes at offsets 82 to 85.
    std::string bytes(kKatalogGroesse, '\0');
    for (int n = 0; n < kSystemSlots; ++n) {
        const std::size_t b = std::size_t(n) * 92;
        bytes[b] = 4;
        bytes.replace(b + 1, 4, "Sys" + std::string(1, char('A' + n)));
        for (int k = 0; k < 16; ++k) {
            bytes[b + 42 + k] = char(k < 3 ? 11 + k : k % 6 + 1);
            bytes[b + 62 + k] = char(k < 3 ? 11 + k : (k + 1) % 6 + 1);
        }
        bytes[b + 82] = 16;
        bytes[b + 83] = 6;
        bytes[b + 84] = 3;
        bytes[b + 85] = 9;
    }
    u.a.katalog = *KatalogAusBytes(bytes);
    int n = 0;
    for (auto _ : state) {
        // Cycles through systems 1 to kSystemSlots, so each pass applies a different system than
        // the pass before.
        SystemAnwenden(u.a, n % kSystemSlots + 1);
        ++n;
        benchmark::DoNotOptimize(u.a.system);
    }
}
BENCHMARK(BM_SystemAnwenden);

}  // namespace
