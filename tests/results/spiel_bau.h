#pragma once
// A small league for the match report tests: a catalogue of three systems, four teams with
// rosters (one of them with the walkover pseudo-player, one without players) and a Hinrunde
// and a Rückrunde with a few pairings.

#include <string>
#include <vector>

#include "core/liga_daten.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "teams/liga_bau.h"

namespace zemo::test {

// System n of the catalogue, put together from its games.
inline void SystemSetzen(SystemKatalog& k, int n, const std::string& name, const std::string& kurz,
                         const std::vector<int>& heim, const std::vector<int>& gast, int spieler,
                         int doppel, int sieg, int mindest = 0, int bilanz = 2) {
    Spielsystem& s = *k.system(n);
    s = Spielsystem{};
    s.Name.set(name);
    s.Kurzname.set(kurz);
    for (std::size_t i = 0; i < heim.size(); ++i) s.HeimPos[i] = static_cast<u8>(heim[i]);
    for (std::size_t i = 0; i < gast.size(); ++i) s.GastPos[i] = static_cast<u8>(gast[i]);
    s.AnzahlSpiele = static_cast<u8>(heim.size());
    s.AnzahlSpieler = static_cast<u8>(spieler);
    s.AnzahlDoppel = static_cast<u8>(doppel);
    s.Siegpunkt = static_cast<u8>(sieg);
    s.Mindestspiele = static_cast<u8>(mindest);
    s.Bilanzwertung = static_cast<u8>(bilanz);
}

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
        SystemSetzen(a.katalog, 1, "Sechser", "D-E", {11, 12, 13, 1, 2, 3, 4, 5, 6},
                     {11, 12, 13, 1, 2, 3, 4, 5, 6}, 6, 3, 5);
        SystemSetzen(a.katalog, 2, "Vierer", "D-E", {11, 12, 1, 2, 3, 4}, {11, 12, 1, 2, 3, 4}, 4,
                     2, 4);
        SystemSetzen(a.katalog, 3, "Kurz", "D-E", {11, 1, 2}, {11, 1, 2}, 2, 1, 2, 3);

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
