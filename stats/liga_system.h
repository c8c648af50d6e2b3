#pragma once
// The pair crosses and doubles of a league's own game system, for the lists that are laid out
// by them while another system may be applied.

#include "core/anwendung.h"

namespace zemo {

struct LigaSystemWerte {
    int paarkreuze = 1;  // 1..kGruppen
    int doppel = 0;      // 0..3
};

// Read by applying the league's system as the balances do; the system applied before is put
// back for the caller.
LigaSystemWerte LigaSystemLesen(Anwendung& a);

}  // namespace zemo
