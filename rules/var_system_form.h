#pragma once
// Choosing the game systems a pairing may use when the league's systems are variable: a
// master system (the preset of new pairings and the system of the statistics) and the set of
// systems offered. The master is always among the offered ones.

#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class Grunddaten;

class VarSystemForm {
public:
    // `aufrufer` is the base-data dialog that opened this one (disabled meanwhile); may be
    // null.
    VarSystemForm(Anwendung& a, Grunddaten* aufrufer);

    std::string Caption = "Variable Spielsystemauswahl";
    bool Geschlossen = false;  // the dialog should close now

    Auswahlbox MasterBox;
    // The check list: the same entries as MasterBox, one check each.
    std::vector<std::string> AuswahlItems;
    std::vector<bool> AuswahlChecked;
    std::vector<int> SystemNummern;  // catalogue slot of each list position

    void FormShow();
    void MasterBoxChange(int index);
    // A click on entry `index` of the check list toggles its check; the master stays checked.
    void AuswahlBoxClickCheck(int index);
    void HilfeClick();
    // Stores the master and the offered systems, selects the master in the base-data
    // dialog and closes.
    void ZuruckClick();
    // Closing by the window: nothing is stored.
    void FormClose();

    static std::string HilfeText();

private:
    void MasterAnhaken();
    void Schliessen();

    Anwendung& a;
    Grunddaten* aufrufer_;
};

}  // namespace zemo
