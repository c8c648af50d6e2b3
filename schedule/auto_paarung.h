#pragma once
// "Automatisch Paarungen erstellen": week dates, the order of the teams on the matrix
// positions, a preview per match day, and the creation of the half's matches.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "schedule/paarungs_matrix.h"
#include "schedule/plan_erstellen.h"
#include "schedule/plan_neu_nummer.h"
#include "schedule/spielnummer.h"

namespace zemo {

// What the basic settings hand on.
struct AutoPaarungStart {
    int runde = 1;
    PaarungsMatrix matrix;
    int festHeim = 0;  // the fixed pairing's two team slots, 0 when there is none
    int festGast = 0;
    double startwoche = 0;
    SpielNrVorgabe nummern;
};

class AutoPaarung {
public:
    AutoPaarung(Anwendung& a, const AutoPaarungStart& start);

    bool Geschlossen = false;  // the dialog should close now

    // "Datum der Spielwochen festlegen": field i at index i-1.
    std::array<double, kTeams> Wochen{};
    std::array<std::string, kTeams> WochenLabel{};  // i + ". Spieltag"
    double WocheMin = 0;
    double WocheMax = 0;
    int SichtbareWochen = 0;  // fields 1..n shown
    int Hoehe = 300;          // window height in pixels

    bool Doppelrunde = false;
    bool DoppelrundeSichtbar = false;

    // "Reihenfolge der Teams": one line per position holding a team; the selected line.
    std::vector<std::string> ReihenfolgeListe;
    int Auswahl = 0;  // 0-based line

    // "Vorschau".
    int VorschauTag = 1;
    std::string VorschauLabel;  // "Spieltag " + n
    std::vector<std::string> VorschauHeim;
    std::vector<std::string> VorschauGast;

    // The working state of the generation.
    PlanGroessen G;
    TeamReihenfolge Reihenfolge{};
    int R0 = 1;
    int FestPosHeim = 0;  // current positions of the fixed pairing, 0 without one
    int FestPosGast = 0;

    void WocheSetzen(int feld, double datum);  // moved into the allowed range
    void ListeClick(int zeile);
    void HochClick();
    void RunterClick();
    void DoppelrundeClick(bool an);
    void VorschauZurueckClick();
    void VorschauVorClick();
    void HilfeClick();
    void AbbrechenClick() { Geschlossen = true; }
    // Create (after the question). The renumbering dialog to open next, when there is one.
    std::unique_ptr<PlanNeuNummerForm> ZurueckClick();

    // What the creation is given.
    PlanVorgaben Vorgaben() const;

private:
    void ListeAufbauen();
    void FestSuchen();
    void VorschauZeigen();
    void WochenZeigen();

    Anwendung& a_;
    AutoPaarungStart start_;
};

inline constexpr const char* kWochenHilfe =
    "Bitte legen Sie hier fest, an welchem Wocheende die einzelnen\r"
    "Spieltage stattfinden sollen. Bestenfalls wählen Sie den Samstag aus.";

}  // namespace zemo
