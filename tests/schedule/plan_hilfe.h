#pragma once
// Shared pieces of the schedule tests: a matrix builder, teams put straight into the record.

#include <string>

#include "core/liga_daten.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "schedule/paarungs_matrix.h"

namespace zemo::test {

// A round robin by the circle method for every table size: on row r position M meets r, the
// others pair up as (r+i, r-i) around the circle of M-1.
inline PaarungsMatrix KreisMatrix() {
    PaarungsMatrix m;
    for (int M = 4; M <= 16; M += 2) {
        const int n = M - 1;
        for (int r = 1; r <= n; ++r) {
            m.setzen(M, r, 1, r % 2 ? Paarung{r, M} : Paarung{M, r});
            for (int i = 1; i < M / 2; ++i)
                m.setzen(M, r, i + 1, {(r - 1 + i) % n + 1, (r - 1 - i + n) % n + 1});
        }
    }
    return m;
}

inline std::string MatrixBytes(const PaarungsMatrix& m) {
    return std::string(reinterpret_cast<const char*>(m.bytes.data()), m.bytes.size());
}

inline void MatrixDateiAnlegen(Umgebung& u, const std::string& name,
                               const PaarungsMatrix& m = KreisMatrix()) {
    DateiSchreiben(u.a().pfade.Pfad_Files / (name + ".Par"), MatrixBytes(m));
}

// Team slot t with a name, number, home weekday (Monday 0) and start time.
inline void TeamSetzen(LigaDaten& liga, int t, const std::string& name, int nr = 1,
                       int spieltag = 5, const std::string& zeit = "19:30") {
    TeamDaten& team = liga.team(t);
    team.Name.set(name);
    team.Vereinsname.set(name);
    team.TeamNr = u8(nr);
    team.Spieltag = u8(spieltag);
    team.Zeit.set(zeit);
}

// Teams "Team 1" .. "Team n" in slots 1..n, home weekday by slot (Monday .. Sunday).
inline void TeamsAnlegen(LigaDaten& liga, int n) {
    for (int t = 1; t <= n; ++t)
        TeamSetzen(liga, t, "Team " + std::to_string(t), 1, (t - 1) % 7,
                   std::to_string(17 + t % 4) + ":00");
}

inline void SpielSetzen(LigaDaten& liga, int h, int s, int heim, int gast,
                        const std::string& datum = "", const std::string& zeit = "") {
    SpielDaten& m = liga.spiel(h, s);
    m.HeimTeam = u8(heim);
    m.GastTeam = u8(gast);
    m.Datum.set(datum);
    m.Uhrzeit.set(zeit);
}

inline int SpieleDerRunde(const LigaDaten& liga, int h) {
    int n = 0;
    for (int s = 1; s <= kSpielSlots; ++s) n += liga.spiel(h, s).belegt() ? 1 : 0;
    return n;
}

inline double D(int j, int m, int t) { return DatumWert(j, m, t); }

}  // namespace zemo::test
