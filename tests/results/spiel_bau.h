#pragma once
// A small league for the match report tests: a catalogue of three systems, four teams with
// rosters (one of them with the walkover pseudo-player, one without players) and a Hinrunde
// and a Rückrunde with a few pairings.

#include <string>
#include <vector>

#include "core/liga_daten.h"
#include "core/zahlen.h"
#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"
#include "teams/liga_bau.h"

namespace zemo::test {

inline void Spieler(LigaDaten& l, int p, const std::string& vorname, const std::string& nachname,
                    int t, int k, int kind = 0, const std::string& code = "") {
    SpielerAnlegen(l, p, vorname, nachname, t, k, kind, code);
}

inline void Paarung(LigaDaten& l, int h, int s, int heim, int gast, const std::string& datum,
                    const std::string& zeit = "20:00") {
    SpielDaten& m = l.spiel(h, s);
    m.HeimTeam = static_cast<u8>(heim);
    m.GastTeam = static_cast<u8>(gast);
    m.Datum.set(datum);
    m.Uhrzeit.set(zeit);
    m.Status = kStatusNichtGespielt;
    m.Spielsystem = 1;
}

// The league (season 2025/26, clock at 15.03.2026):
//  System 1 "Sechser": 6 singles players, 3 doubles; games D1, D2, D3, then singles 1..6
//    against the same position; 9 games, 5 win.
//  System 2 "Vierer": 4 players, 2 doubles; games D1, D2, singles 1..4; 6 games, 4 win.
//  System 3 "Kurz": 2 players, 1 doubles; games D1, 1-1, 2-2; 3 games, 2 win, all 3 played.
//  Team 1 "TTC Nord" (players 1..6 regular, 7 a substitute "II/1"), team 2 "SV Süd"
//  (11..16, 17 the pseudo-player), team 3 "TTC Nord" number 2 (21..24), team 4 "Post SV"
//  without players.
//  Hinrunde: 1 = 1-2 on 04.10.2025, 2 = 3-1 on 11.10.2025, 3 = 1-4 on 18.10.2025.
//  Rückrunde: 1 = 2-1 on 07.02.2026, 2 = 1-3 on 14.02.2026.
struct SpielBau {
    Umgebung u;
    LigaDaten& L = u.liga();
    Anwendung& a = u.a();
    SkriptBenutzer& b = u.benutzer;

    SpielBau() {
        // Every game meets the same position of the other side.
        SystemEintragen(
            a, 1,
            {.name = "Sechser",
             .spiele =
                 {{11, 11}, {12, 12}, {13, 13}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}},
             .spieler = 6,
             .doppel = 3,
             .siegpunkt = 5,
             .kurz = "D-E"});
        SystemEintragen(a, 2,
                        {.name = "Vierer",
                         .spiele = {{11, 11}, {12, 12}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                         .spieler = 4,
                         .doppel = 2,
                         .siegpunkt = 4,
                         .kurz = "D-E"});
        SystemEintragen(a, 3,
                        {.name = "Kurz",
                         .spiele = {{11, 11}, {1, 1}, {2, 2}},
                         .spieler = 2,
                         .doppel = 1,
                         .siegpunkt = 2,
                         .mindest = 3,
                         .kurz = "D-E"});

        LigaEinstellungen& E = L.Einstellungen;
        E.DateiName.set("Testliga");
        E.Saison.set(2025);
        E.Spielsystem = 1;

        TeamAnlegen(1, "TTC Nord", 1);
        TeamAnlegen(2, "SV Süd", 1);
        TeamAnlegen(3, "TTC Nord", 2);
        TeamAnlegen(4, "Post SV", 1);
        const char* vornamen[] = {"Anna", "Bernd", "Carl", "Dora", "Emil", "Frida"};
        for (int i = 0; i < 6; ++i) {
            Spieler(L, 1 + i, vornamen[i], "Nord" + std::to_string(i + 1), 1, i + 1);
            Spieler(L, 11 + i, vornamen[i], "Sued" + std::to_string(i + 1), 2, i + 1);
        }
        Spieler(L, 7, "Gert", "Ersatz", 1, 7, 1, "II/1");
        Spieler(L, 17, "17", "Kampflos", 2, 7);
        for (int i = 0; i < 4; ++i)
            Spieler(L, 21 + i, vornamen[i], "Zwei" + std::to_string(i + 1), 3, i + 1);

        Paarung(L, 1, 1, 1, 2, "04.10.2025");
        Paarung(L, 1, 2, 3, 1, "11.10.2025");
        Paarung(L, 1, 3, 1, 4, "18.10.2025");
        Paarung(L, 2, 1, 2, 1, "07.02.2026");
        Paarung(L, 2, 2, 1, 3, "14.02.2026");
        E.LetzteHinSpiel = 3;
    }

    void TeamAnlegen(int t, const std::string& name, int nr) {
        TeamDaten& team = L.team(t);
        team.Name.set(name);
        team.Vereinsname.set(name + " e.V.");
        team.TeamNr = static_cast<u8>(nr);
        team.Zeit.set("19:30");
        team.Spieltag = 4;  // Friday
    }

    std::vector<std::string> texte() const { return b.texte(); }
};

}  // namespace zemo::test
