#pragma once
// Builds leagues for the computation tests directly in the record: game systems in the
// catalogue, teams, players on rosters, match slots with line-ups, doubles, games and sets.

#include <initializer_list>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "tests/hilfe/system_bau.h"

namespace zemo::test {

// Game orders of the systems the tests use.

// Sixteen games, six players in three Paarkreuze: doubles 1 plays first and last.
inline SystemBau Sechser() {
    return {"Sechser",
            {{11, 12},
             {12, 11},
             {13, 13},
             {1, 2},
             {2, 1},
             {3, 4},
             {4, 3},
             {5, 6},
             {6, 5},
             {1, 1},
             {2, 2},
             {3, 3},
             {4, 4},
             {5, 5},
             {6, 6},
             {11, 11}},
            6,
            3,
            9,
            0};
}
// Ten games, four players balanced per position.
inline SystemBau Vierer() {
    return {"Vierer",
            {{11, 12}, {12, 11}, {1, 2}, {2, 1}, {3, 4}, {4, 3}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
            4,
            2,
            6,
            1,
            10};
}
// At most five games, three players, one group; the doubles only at 2:2.
inline SystemBau Bundesliga() {
    return {"Bundesliga", {{1, 2}, {2, 1}, {3, 3}, {1, 1}, {11, 11}}, 3, 1, 3, 2};
}

class LigaBauer {
public:
    explicit LigaBauer(Anwendung& a) : L(a.L()) {}

    // A team in the first free slot.
    int Team(const std::string& name, const std::string& verein = "", int nr = 1) {
        const int t = L.ersterFreierTeamSlot();
        TeamDaten& team = L.team(t);
        team.Name.set(name);
        team.Vereinsname.set(verein.empty() ? name : verein);
        team.TeamNr = static_cast<u8>(nr);
        return t;
    }

    // A player in the first free slot, on the team's roster.
    int Spieler(int team, const std::string& nachname, const std::string& vorname = "",
                int ersatzKenn = 0) {
        int p = 1;
        while (L.spieler(p).belegt()) ++p;
        L.spieler(p).Nachname.set(nachname);
        L.spieler(p).Vorname.set(vorname);
        Kader(team, p, ersatzKenn);
        return p;
    }
    // The walkover pseudo-player of a team.
    int Kampflos(int team) { return Spieler(team, "Kampflos", "0"); }

    void Kader(int team, int p, int ersatzKenn = 0) {
        for (KaderEintrag& e : L.team(team).Kader)
            if (e.Spieler == 0) {
                e.Spieler = static_cast<u8>(p);
                e.ErsatzKenn = static_cast<u8>(ersatzKenn);
                return;
            }
    }

    // A match slot with its pairing; status 3 until results are entered.
    SpielDaten& Spiel(int h, int s, int heim, int gast, const std::string& datum = "") {
        SpielDaten& sp = L.spiel(h, s);
        sp.HeimTeam = static_cast<u8>(heim);
        sp.GastTeam = static_cast<u8>(gast);
        sp.Datum.set(datum);
        sp.Status = 3;
        sp.Spielsystem = L.Einstellungen.Spielsystem;
        return sp;
    }
    // The next free slot of a half.
    SpielDaten& NeuesSpiel(int h, int heim, int gast, const std::string& datum = "") {
        int s = 1;
        while (L.spiel(h, s).belegt()) ++s;
        return Spiel(h, s, heim, gast, datum);
    }

    static void Aufstellung(SpielDaten& sp, int seite, std::initializer_list<int> spieler) {
        int j = 0;
        for (int p : spieler) sp.Aufstellung[seite][j++] = static_cast<u8>(p);
    }
    static void Doppel(SpielDaten& sp, int seite, int nr, int p1, int p2) {
        sp.Doppel[seite][nr - 1][0] = static_cast<u8>(p1);
        sp.Doppel[seite][nr - 1][1] = static_cast<u8>(p2);
    }

    // Game codes 1..6 for games 1..n; the games won follow from them, the match is complete.
    static void Ergebnisse(SpielDaten& sp, std::initializer_list<int> codes) {
        std::vector<int> v(codes);
        Ergebnisse(sp, v);
    }
    static void Ergebnisse(SpielDaten& sp, const std::vector<int>& codes) {
        int heim = 0, gast = 0, k = 0;
        for (int c : codes) {
            sp.SpielErgebnis[k++] = static_cast<u8>(c);
            if (c >= 1 && c <= 3) ++heim;
            if (c >= 4 && c <= 6) ++gast;
        }
        sp.SpieleHeim = static_cast<u8>(heim);
        sp.SpieleGast = static_cast<u8>(gast);
        sp.Status = 0;
    }
    // A final score entered alone.
    static void Schnell(SpielDaten& sp, int heim, int gast) {
        sp.SpieleHeim = static_cast<u8>(heim);
        sp.SpieleGast = static_cast<u8>(gast);
        sp.Status = 5;
    }

    LigaDaten& L;
};

}  // namespace zemo::test
