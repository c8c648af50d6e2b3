/*
 * Sizes a schedule and writes the matches of one half into the league from a pairing matrix.
 * Groessen turns the team count into days and table size, StartReihenfolge maps matrix positions
 * to team slots, StartZeile and ZeileFuerTag pick which table row each day uses, and Ausgerichtet
 * decides the home side. PaarungenAnlegen checks the team count and the table, clears the half,
 * then writes one or two passes, asking about home rights in a plain Rückrunde.
 */
#include "schedule/plan_erstellen.h"

#include <cmath>
#include <utility>

#include "core/liga_reset.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "schedule/team_zusatz.h"

namespace zemo {

PlanGroessen Groessen(int teams) {
    PlanGroessen g;
    g.T = teams;
    // An odd team count adds a bye position. Examples: 6 teams give D=5, M=6; 7 teams give D=7,
    // M=8, and a pairing with position 8 means a free day.
    g.D = teams % 2 == 0 ? teams - 1 : teams;
    g.M = g.D + 1;
    // 2 teams would give M=2, which has no table, so the smallest table, 4, is used.
    if (g.M < 4) {
        g.M = 4;
        g.D = 3;
    }
    return g;
}

TeamReihenfolge StartReihenfolge(const LigaDaten& liga) {
    TeamReihenfolge r{};
    int p = 0;
    // Occupied teams take the first positions in slot order; empty slots follow, so the array has
    // an entry for every slot.
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt()) r[p++] = t;
    for (int t = 1; t <= kTeams; ++t)
        if (!liga.team(t).belegt()) r[p++] = t;
    return r;
}

int StartZeile(const PaarungsMatrix& matrix, int m, int posA, int posB) {
    // Without a fixed pairing, generation starts at row 1. Row 1 is also used when the pair is in
    // no row.
    if (posA == 0 || posB == 0) return 1;
    for (int r = 1; r < m; ++r)
        for (int k = 1; k <= m / 2; ++k) {
            const Paarung p = matrix.paarung(m, r, k);
            if ((p.heim == posA && p.gast == posB) || (p.heim == posB && p.gast == posA)) return r;
        }
    return 1;
}

// Rotates the rows so that day 1 uses row r0. Example D=5, r0=4: days 1..5 use rows 4, 5, 1, 2, 3.
// r0 must be in 1..D.
int ZeileFuerTag(int d, int r0, int D) {
    int r = d + r0 - 1;
    if (r > D) r -= D;
    return r;
}

Paarung Ausgerichtet(Paarung p, int runde, bool zweiterDurchgang) {
    // The pairing is turned exactly when runde 2 and the second pass differ. Hinrunde pass 1 and
    // Rückrunde pass 2 keep the matrix order; the other two combinations swap.
    if ((runde == 2) != zweiterDurchgang) std::swap(p.heim, p.gast);
    return p;
}

namespace {

// The home-right check of a plain Rückrunde: a pairing already played this way round in the
// Hinrunde may be turned. The Hinrunde is read in slot order against the pairing as it stands,
// so a turned pairing can meet its mirror further down and be asked about again.
void HeimrechtPruefen(Anwendung& a, int& heim, int& gast, Antwort& merker) {
    const LigaDaten& L = a.L();
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& hin = L.spiel(1, s);
        // Only a Hinrunde match with the same home and away team counts as played this way round.
        if (!hin.belegt() || hin.HeimTeam != heim || hin.GastTeam != gast) continue;
        bool tauschen = false;
        if (merker == Antwort::JaAlle) {
            tauschen = true;
        } else if (merker != Antwort::NeinAlle) {
            const Antwort antwort =
                a.benutzer.Frage("Die Paarung " + L.team(heim).Name.get() + "-" +
                                     L.team(gast).Name.get() + " gibt es bereits in der Hinrunde." +
                                     "\r" + "Soll das Heimrecht getauscht werden ?",
                                 Knoepfe::JaNeinAlle);
            // Only the "all" answers are remembered, and the caller's merker keeps them for later
            // pairings.
            if (antwort == Antwort::JaAlle || antwort == Antwort::NeinAlle) merker = antwort;
            tauschen = antwort == Antwort::Ja || antwort == Antwort::JaAlle;
        }
        if (tauschen) std::swap(heim, gast);
    }
}

}  // namespace

int PaarungenAnlegen(Anwendung& a, const PlanVorgaben& v) {
    LigaDaten& L = a.L();
    const PlanGroessen g = Groessen(plan::BelegteTeams(L));
    if (g.T < 3) {
        a.benutzer.Meldung(kZuWenigTeams);
        return -1;
    }
    if (const auto fehler = MatrixFehler(v.matrix, g.M)) {
        a.benutzer.Fehler(*fehler);
        return -1;
    }
    // The second pass is written only for fewer than 8 match days.
    const bool doppelt = v.doppelrunde && g.D < 8;

    // Every slot of the half is reset first, so no old match stays behind the new ones.
    for (int s = 1; s <= kSpielSlots; ++s) SpielZuruecksetzen(L, a.pfade, v.runde, s);
    int n = 0;
    // Ok here means that neither "yes to all" nor "no to all" has been given yet.
    Antwort merker = Antwort::Ok;  // neither "all" answer given yet

    const auto durchgang = [&](bool zweiter, int versatz) {
        for (int d = 1; d <= g.D; ++d) {
            // v.startZeile from StartZeile puts the fixed pairing on day 1.
            const int r = ZeileFuerTag(d, v.startZeile, g.D);
            for (int k = 1; k <= g.M / 2; ++k) {
                Paarung p = v.matrix.paarung(g.M, r, k);
                // With an odd team count, the team paired with the bye position M has no match
                // that day.
                if (g.T % 2 == 1 && (p.heim == g.M || p.gast == g.M)) continue;
                p = Ausgerichtet(p, v.runde, zweiter);
                // Matrix positions are 1-based; reihenfolge maps position p to the team slot at
                // index p-1.
                int heim = v.reihenfolge[p.heim - 1];
                int gast = v.reihenfolge[p.gast - 1];
                // In a double round, the second pass already reverses home rights, so the question
                // is asked only for a single Rückrunde.
                if (v.runde == 2 && !doppelt) HeimrechtPruefen(a, heim, gast, merker);

                // Matches fill slots 1, 2, … without gaps, and n doubles as the running match
                // number.
                ++n;
                SpielDaten& m = L.spiel(v.runde, n);
                const TeamDaten& heimTeam = L.team(heim);
                m.HeimTeam = u8(heim);
                m.GastTeam = u8(gast);
                // The date is the home team's match weekday within the week for day d. The second
                // pass reads its weeks after the first pass's D weeks.
                m.Datum.set(DatumText(TagInWoche(v.wochen[versatz + d - 1], heimTeam.Spieltag)));
                m.Uhrzeit.setRoh(heimTeam.Zeit.roh());
                m.Status = kStatusNichtGespielt;
                if (L.Einstellungen.SpielNrAnzeigen)
                    m.SpielNr.set(SpielNrText(n, v.nummern));
                else
                    m.SpielNr.leeren();
            }
        }
    };
    durchgang(false, 0);
    if (doppelt) durchgang(true, g.D);

    // The match system is set on every slot of the half, filled or not.
    for (int s = 1; s <= kSpielSlots; ++s)
        L.spiel(v.runde, s).Spielsystem = L.Einstellungen.Spielsystem;
    // The number of matches written; -1 above means nothing was changed.
    return n;
}

}  // namespace zemo
