#pragma once
// Building small leagues for the team and player tests.

#include <string>
#include <utility>
#include <vector>

#include "core/liga_daten.h"

namespace zemo::test {

// Puts a team into slot t.
inline void TeamAnlegen(LigaDaten& l, int t, const std::string& name, int nr = 1) {
    TeamDaten& team = l.team(t);
    team.Name.set(name);
    team.Vereinsname.set(name + " e.V.");
    team.TeamNr = static_cast<u8>(nr);
}

// A player in slot p, entered at roster position k of team t with the given kind and code.
inline void SpielerAnlegen(LigaDaten& l, int p, const std::string& vorname,
                           const std::string& nachname, int t, int k, int kind = 0,
                           const std::string& code = "") {
    SpielerDaten& s = l.spieler(p);
    s.Vorname.set(vorname);
    s.Nachname.set(nachname);
    KaderEintrag& e = l.team(t).Kader[k - 1];
    e.Spieler = static_cast<u8>(p);
    e.ErsatzKenn = static_cast<u8>(kind);
    e.Ersatz.set(code);
}

// Both halves of a double round robin between teams 1..n: the Hinrunde with the lower slot
// at home, the Rückrunde the other way round. Each match holds the first player of each
// roster in line-up position 1 and a result, so leftovers would show.
inline void DoppelrundeAnlegen(LigaDaten& l, int n) {
    int s = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            ++s;
            for (int h = 1; h <= 2; ++h) {
                SpielDaten& m = l.spiel(h, s);
                m.HeimTeam = static_cast<u8>(h == 1 ? i : j);
                m.GastTeam = static_cast<u8>(h == 1 ? j : i);
                m.Datum.set(h == 1 ? "01.10.2025" : "01.03.2026");
                m.Aufstellung[0][0] = l.team(m.HeimTeam).Kader[0].Spieler;
                m.Aufstellung[1][0] = l.team(m.GastTeam).Kader[0].Spieler;
                m.Einsatz[0][0] = m.Aufstellung[0][0];
                m.Einsatz[1][0] = m.Aufstellung[1][0];
                m.SpieleHeim = 9;
                m.SpieleGast = 5;
                m.Status = kStatusKomplett;
            }
        }
}

// Every occupied match as (home name, away name), slot by slot; free slots as ("", "").
inline std::vector<std::pair<std::string, std::string>> Paarungen(const LigaDaten& l, int h) {
    std::vector<std::pair<std::string, std::string>> v;
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& m = l.spiel(h, s);
        if (!m.belegt())
            v.emplace_back("", "");
        else
            v.emplace_back(l.team(m.HeimTeam).Name.get(), l.team(m.GastTeam).Name.get());
    }
    return v;
}

}  // namespace zemo::test
