#pragma once
// Generating the double round robin of one half season from a pairing matrix.

#include <array>

#include "core/anwendung.h"
#include "schedule/paarungs_matrix.h"
#include "schedule/spielnummer.h"

namespace zemo {

// T occupied teams give D match days per leg on table M (the smallest even count at least
// T, never below 4); with an odd T position M is the bye.
struct PlanGroessen {
    int T = 0;
    int D = 0;
    int M = 4;
};
PlanGroessen Groessen(int teams);

// Position p (index p-1) of the team order -> team slot. Position p starts with slot p; the
// occupied slots come first, so a league with a gap between its teams still has them all on
// the first positions.
using TeamReihenfolge = std::array<int, kTeams>;
TeamReihenfolge StartReihenfolge(const LigaDaten& liga);

// The first row (1..D) of table M in which positions a and b meet, either way round; 1 when
// they never meet or there is no fixed pairing.
int StartZeile(const PaarungsMatrix& matrix, int m, int posA, int posB);

// Row of match day d (1..D) for the start row r0.
int ZeileFuerTag(int d, int r0, int D);

// The pairing as it is played: turned round in the Rückrunde and turned once more in the
// second leg of a "Doppelrunde".
Paarung Ausgerichtet(Paarung p, int runde, bool zweiterDurchgang);

struct PlanVorgaben {
    int runde = 1;  // 1 Hinrunde, 2 Rückrunde
    PaarungsMatrix matrix;
    TeamReihenfolge reihenfolge{};
    int startZeile = 1;                   // R0
    std::array<double, kTeams> wochen{};  // week date of field i at index i-1
    bool doppelrunde = false;             // honoured only below 8 match days
    SpielNrVorgabe nummern;
};

inline constexpr const char* kZuWenigTeams =
    "Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !";
inline constexpr const char* kAnlegenFrage = "Sollen jetzt alle Paarungen angelegt werden ?";

// Resets the half and fills it leg by leg, day by day in table order, asking the home-right
// question in a plain Rückrunde; every slot of the half then gets the league's game system.
// A table unusable for this team count is reported before anything is touched (-1);
// otherwise the number of matches created.
int PaarungenAnlegen(Anwendung& a, const PlanVorgaben& v);

}  // namespace zemo
