#pragma once
// What every printed league table decides the same way: which teams are ranked and when a
// team shares the place of the team above it.

#include "core/liga_daten.h"
#include "stats/rechnen.h"

namespace zemo {

// Withdrawn and struck teams are listed apart from the ranked ones.
inline bool Ausgeschieden(const TeamDaten& team) { return team.Zurueckgezogen || team.Gestrichen; }

// An occupied, neither withdrawn nor struck team slot.
inline bool GerankterPlatz(const LigaDaten& liga, int t) {
    return t >= 1 && t <= kTeams && liga.team(t).belegt() && !Ausgeschieden(liga.team(t));
}

// Two rows with these numbers equal share a place: the lower one prints none of its own.
inline bool GleicherTabellenstand(const TabellenZeile& a, const TabellenZeile& b) {
    return a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen &&
           a.SaetzeVerloren == b.SaetzeVerloren && a.SpieleGewonnen == b.SpieleGewonnen &&
           a.SpieleVerloren == b.SpieleVerloren && a.PlusPunkte == b.PlusPunkte &&
           a.MinusPunkte == b.MinusPunkte;
}

// Whether the team at `position` of the order shares the place of the one above.
inline bool PlatzGeteilt(const LigaDaten& liga, const Rechnen& r, int position) {
    if (position <= 1) return false;
    const int vorher = r.Rangfolge[position - 1];
    return GerankterPlatz(liga, vorher) &&
           GleicherTabellenstand(r.Tabelle[vorher], r.Tabelle[r.Rangfolge[position]]);
}

}  // namespace zemo
