// The status check over both halves of a full league: 16 teams, 240 matches, every match
// with its line-ups and a full result. The results overview runs it over all 280 slots each
// time it opens, and after every bulk change of a half.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "core/anwendung.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "results/spiel_status.h"
#include "tools/werkzeuge/systemkatalog.h"

namespace {
using namespace zemo;

struct VolleErgebnisLiga {
    SkriptBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15)};
    Anwendung a{benutzer, uhr, StandardPfade("/nonexistent/zemo-bench")};

    explicit VolleErgebnisLiga(bool variabel) {
        LigaDaten& L = a.L();
        LigaReset(L, a.pfade, uhr.heute());
        a.katalog = werkzeuge::SystemkatalogErzeugen();
        LigaEinstellungen& e = L.Einstellungen;
        e.Spielsystem = 1;  // six players, 16 games, 9 to win
        e.SystemVariabel = variabel ? 1 : 0;
        e.VarSysteme[0] = e.VarSysteme[1] = 1;

        // 15 players a team: the roster, line-ups and doubles are slot numbers from it.
        for (int t = 1; t <= kTeams; ++t) {
            L.team(t).Name.set("Team " + std::to_string(t));
            for (int i = 0; i < 15; ++i) {
                const int p = (t - 1) * 15 + i + 1;
                L.spieler(p).Nachname.set("Spieler" + std::to_string(p));
                L.team(t).Kader[i].Spieler = static_cast<u8>(p);
            }
        }
        std::mt19937 zufall(20260315);
        int slot[3] = {0, 0, 0};
        for (int runde = 1; runde <= 2; ++runde)
            for (int heim = 1; heim <= kTeams; ++heim)
                for (int gast = 1; gast <= kTeams; ++gast) {
                    if (heim == gast || (runde == 1) != (heim < gast)) continue;
                    const int s = ++slot[runde];
                    SpielDaten& sp = L.spiel(runde, s);
                    sp.HeimTeam = static_cast<u8>(heim);
                    sp.GastTeam = static_cast<u8>(gast);
                    sp.Datum.set(
                        DatumText(DatumWert(2026 + runde - 1, runde == 1 ? 9 : 1, 1 + s % 28)));
                    // With variable systems every other match plays the four-player system.
                    const bool vierer = variabel && s % 2 == 0;
                    sp.Spielsystem = vierer ? 2 : 1;
                    const int spieler = vierer ? 4 : 6, doppel = vierer ? 2 : 3;
                    const int siegpunkt = vierer ? 6 : 9, spiele = vierer ? 10 : 16;
                    for (int seite = 0; seite < 2; ++seite) {
                        const TeamDaten& team = L.team(seite == 0 ? heim : gast);
                        for (int i = 0; i < 15; ++i) sp.Einsatz[seite][i] = team.Kader[i].Spieler;
                        for (int q = 0; q < spieler; ++q)
                            sp.Aufstellung[seite][q] = team.Kader[q].Spieler;
                        for (int d = 0; d < doppel; ++d)
                            for (int i = 0; i < 2; ++i)
                                sp.Doppel[seite][d][i] = team.Kader[2 * d + i].Spieler;
                    }
                    int h = 0, g = 0, k = 0;
                    while (h < siegpunkt && g < siegpunkt && k < spiele) {
                        const int code = 1 + static_cast<int>(zufall() % 6);
                        sp.SpielErgebnis[k++] = static_cast<u8>(code);
                        (code <= 3 ? h : g) += 1;
                    }
                    sp.SpieleHeim = static_cast<u8>(h);
                    sp.SpieleGast = static_cast<u8>(g);
                    sp.Status = kStatusNichtGespielt;
                }
    }
};

void PruefenBeiderRunden(benchmark::State& state, bool variabel) {
    VolleErgebnisLiga liga(variabel);
    for (auto _ : state) {
        SpielStatusPruefen(liga.a, 1);
        SpielStatusPruefen(liga.a, 2);
        benchmark::DoNotOptimize(liga.a.L().Spiele);
    }
    int komplett = 0;
    for (int runde = 1; runde <= 2; ++runde)
        for (int s = 1; s <= kSpielSlots; ++s)
            komplett += liga.a.L().spiel(runde, s).Status == kStatusKomplett;
    state.counters["komplett"] = komplett;  // 240 when every match is counted
}

void BM_StatusBeideRunden(benchmark::State& state) { PruefenBeiderRunden(state, false); }
BENCHMARK(BM_StatusBeideRunden)->Unit(benchmark::kMicrosecond);

// Each match carries its own system: the check applies it per match.
void BM_StatusBeideRundenVariabel(benchmark::State& state) { PruefenBeiderRunden(state, true); }
BENCHMARK(BM_StatusBeideRundenVariabel)->Unit(benchmark::kMicrosecond);

}  // namespace
