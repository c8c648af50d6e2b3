#pragma once
// Putting the matches of a half into date order and numbering them anew.

#include <memory>
#include <string>

#include "core/anwendung.h"
#include "schedule/spielnummer.h"

namespace zemo {

// The occupied slots of the half move to the front in order of date and then start time (the
// time text compared character by character); matches with equal date and time keep their
// order, and a date that cannot be read sorts behind every readable one. Whole slots move,
// and a match's report text moves with its match.
void SpieltermineSortieren(LigaDaten& liga, const Pfade& pfade, int runde);

// "Spielplan neu nummerieren": the numbering boxes for the half.
class PlanNeuNummerForm {
public:
    PlanNeuNummerForm(Anwendung& a, int runde);

    std::string RundenText;  // "Hinrunde" or "Rückrunde"
    std::string Prefix;      // the league's SpielNrPrefix before "Startwert"
    SpielNrFelder Nummern;
    bool Geschlossen = false;  // the dialog should close now

    void ZurueckClick();  // apply
    void AbbrechenClick() { Geschlossen = true; }
    void HilfeClick();

private:
    Anwendung& a_;
    int runde_;
};

// "Paarungen neu numerieren" (also the last step of a generation): with individual match
// numbers the dialog to open; otherwise the question, and nothing to open.
std::unique_ptr<PlanNeuNummerForm> PaarungenNeuNumerieren(Anwendung& a, int runde);

bool RundeHatSpiele(const LigaDaten& liga, int runde);

}  // namespace zemo
