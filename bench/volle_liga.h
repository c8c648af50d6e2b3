/*
 * Builds the same full league for every benchmark, plus temporary program folders that delete
 * themselves. ProgrammOrdner makes a unique folder under /tmp with mkdtemp and removes it in its
 * destructor, and SeitenOrdner adds a recursive copy of site templates to it. VolleLiga resets the
 * league, enters the six-player system as system 1, and adds teams and players through LigaBauer.
 * It then walks every home and guest pair once per half, filling line-ups, doubles and result
 * codes from a fixed seed, so each build gives identical data.
 */
#pragma once
// A full league for the benchmarks: 16 teams, 250 players, 240 played matches of the
// sixteen-game system with line-ups, doubles and every game's sets.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/anwendung.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "tests/stats/liga_bauer.h"

namespace zemo::bench {

using zemo::test::LigaBauer;

// A program folder of its own under /tmp with the given working folders, removed at the end.
struct ProgrammOrdner {
    std::filesystem::path pfad;

    explicit ProgrammOrdner(std::initializer_list<const char*> ordner) {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable array;
        // without a folder no benchmark can run, hence the abort.
        char muster[] = "/tmp/zemo-bench-XXXXXX";
        if (!::mkdtemp(muster)) std::abort();
        pfad = muster;
        for (const char* o : ordner) std::filesystem::create_directories(pfad / o);
    }
    ~ProgrammOrdner() {
        std::error_code f;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(pfad, f);
    }
};

// The same with a copy of the site templates `vorlagen` in HTML/.
struct SeitenOrdner : ProgrammOrdner {
    explicit SeitenOrdner(const std::filesystem::path& vorlagen)
        : ProgrammOrdner{"Files", "Bericht", "Temp"} {
        // Without an error_code this copy throws on failure; the base part is already built then,
        // so its destructor still removes the folder.
        std::filesystem::copy(vorlagen, pfad / "HTML", std::filesystem::copy_options::recursive);
    }
};

struct VolleLiga {
    SkriptBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15)};
    // Declared after benutzer and uhr, so both exist when the constructor binds a to them.
    Anwendung a;

    explicit VolleLiga(const std::filesystem::path& programmPfad)
        : a(benutzer, uhr, StandardPfade(programmPfad)) {
        LigaReset(a.L(), a.pfade, uhr.heute());
        test::SystemEintragen(a, 1, test::Sechser());
        LigaEinstellungen& e = a.L().Einstellungen;
        e.Spielsystem = 1;
        e.ExtraQuotient = 11;  // the dearest quotient: weighted by opponent position
        e.MinEinzel = 5;
        e.MinDoppel = 3;
        LigaBauer b(a);
        // Indexed by team number from 1 to kTeams; entry 0 stays empty.
        std::vector<std::vector<int>> kader(kTeams + 1);
        for (int t = 1; t <= kTeams; ++t) {
            b.Team("Team " + std::to_string(t), "Verein " + std::to_string(t), 1 + t % 3);
            // Ten teams of 16 and six of 15 give 160 + 90 = 250 players.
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
                    // Half 1 keeps pairs with the lower number at home and half 2 the reverse, so
                    // team 3 hosts team 5 in half 1 and team 5 hosts team 3 in half 2; 16 teams
                    // give 120 matches a half.
                    if (heim == gast || (runde == 1) != (heim < gast)) continue;
                    // Slots count from 1 within each half; s[0] is never used.
                    const int slot = ++s[runde];
                    SpielDaten& sp = b.Spiel(
                        runde, slot, heim, gast,
                        DatumText(DatumWert(2025 + runde - 1, runde == 1 ? 9 : 1, 1 + slot % 28)));
                    for (int seite = 0; seite < 2; ++seite) {
                        const auto& k = kader[seite == 0 ? heim : gast];
                        // Rotates which six roster players line up: with versatz 2 the line-up is
                        // k[2] to k[7].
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
                    // Codes 1 to 3 count for home and 4 to 6 for guest; drawing stops when one
                    // side reaches 9 or at 16 codes, so an 8:8 split ends with the sixteenth code.
                    while (h < 9 && g < 9 && codes.size() < 16) {
                        const int c = 1 + static_cast<int>(zufall() % 6);
                        codes.push_back(c);
                        (c < 4 ? h : g) += 1;
                    }
                    LigaBauer::Ergebnisse(sp, codes);
                }
    }
};

}  // namespace zemo::bench
