#pragma once
// "Grundeinstellungen für die Erstellung": the fixed pairing of match day 1, the matrix, the
// match numbering and the start week; continuing loads the matrix and opens the generation.

#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "schedule/auto_paarung.h"
#include "schedule/paarungs_matrix.h"
#include "schedule/spielnummer.h"

namespace zemo {

class PaarFest {
public:
    PaarFest(Anwendung& a, int runde);

    bool Geschlossen = false;  // the dialog should close now
    // No matrix was found: the dialog closes itself right after opening (Timer1Timer).
    bool SchliessTimer = false;

    // "Soll für den 1. Spieltag eine Paarung festgelegt werden ?"
    bool FestJa = false;
    bool TeamBoxenAktiv = false;
    std::vector<std::string> TeamListe;  // a blank first item, then every occupied team
    int Team1 = 0;                       // chosen item of each box
    int Team2 = 0;

    // "Matrix auswählen :"
    std::vector<std::string> MatrixNamen;
    int MatrixIndex = -1;

    // "Individuelle Spielnummern :"
    std::string Prefix;
    SpielNrFelder Nummern;

    // "Startwoche der Runde :"
    double Startwoche = 0;
    double StartwocheMin = 0;
    double StartwocheMax = 0;

    // The fixed pairing as chosen on continuing.
    int FestHeim = 0;
    int FestGast = 0;

    void NeinClick();
    void JaClick();
    void StartwocheSetzen(double datum);  // moved into the allowed range
    void Timer1Timer();
    void HilfeFestClick();
    void HilfeNummerClick();
    void AbbrechenClick() { Geschlossen = true; }
    // Continue: the generation dialog to open, or nothing when this dialog stays or closed.
    std::unique_ptr<AutoPaarung> ZurueckClick();

private:
    Anwendung& a_;
    int runde_;
    std::vector<int> teamSlots_;  // slot of item i at index i (0 for the blank item)
    std::vector<MatrixEintrag> matrizen_;
};

// "Plan automatisch generieren" for the half: at least 3 teams, the question when the half
// holds matches; the basic-settings dialog to open, or nothing.
std::unique_ptr<PaarFest> PlanAutomatischGenerieren(Anwendung& a, int runde);

inline constexpr const char* kFestHilfe =
    "Sollten sie ein Vereinsderbie in der Liga haben, können\r"
    "Sie hiermit diese Partie auf den 1. Spieltag setzen";

}  // namespace zemo
