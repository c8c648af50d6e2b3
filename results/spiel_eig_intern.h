#pragma once
// Small routines the parts of the match report dialog share.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/liga_daten.h"
#include "core/spielsystem.h"
#include "core/wochentag.h"
#include "results/spiel_eig.h"

namespace zemo::spiel_eig_intern {

inline bool GueltigerSpieler(int p) { return p >= 1 && p <= kSpielerSlots; }

// The week of `datum` (Monday to Sunday) moved to the team's match day `spieltag` (0 = Monday).
inline double AufSpieltag(double datum, int spieltag) {
    return TagInWoche(datum, std::clamp(spieltag, 0, 6));
}

// The players of game k on one side: the single at its position or the doubles pair.
inline std::vector<int> SpielerImSpiel(const SystemParameter& sys, const KaderSeite& ks, int seite,
                                       int k) {
    const int code = seite == 0 ? sys.PosHeim[k - 1] : sys.PosGast[k - 1];
    std::vector<int> v;
    if (code >= 11 && code <= 13) {
        v.push_back(ks.DoppelSpieler(code - 11, 0));
        v.push_back(ks.DoppelSpieler(code - 11, 1));
    } else if (code >= 1) {
        const std::vector<int> auf = ks.Aufstellung();
        if (code <= static_cast<int>(auf.size())) v.push_back(auf[code - 1]);
    }
    return v;
}

}  // namespace zemo::spiel_eig_intern
