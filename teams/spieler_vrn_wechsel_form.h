#pragma once
// The club change: a player moves to another team of the division and continues there in a
// new player slot, while the old slot keeps the games played for the old team.

#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

inline constexpr const char* kVereinswechselHilfe =
    "Über diese Funktion kann ein Spieler von einem Verein zu einem anderen übernommen\r"
    "werden. Dabe werden die bisher absolvierten Spiele beim alten Verein beibehalten"
    "\r"
    "und voll gewertet.";

class SpielerVrnWechselForm {
public:
    // The player of roster entry k of team t (opened from the edit dialog).
    SpielerVrnWechselForm(Anwendung& a, int t, int k);

    std::string Caption = "Vereinswechsel";
    std::string Titel;                 // "Der Spieler ... wechselt zu :"
    std::vector<std::string> TeamBox;  // the occupied teams, named with their suffix
    std::vector<int> TeamSlots;        // the team slot of each line of TeamBox
    int TeamBoxIndex = -1;             // the current team is preselected

    bool Geschlossen = false;  // the dialog should close now
    bool gewechselt = false;   // the player changed teams; the edit dialog closes as well

    // The team dialog shows its roster again.
    std::function<void()> TeamAktualisieren;

    // Choosing a team in the drop-down carries out the change.
    void TeamBoxChange(int index);
    void AbbrechenClick();
    void HilfeClick();

private:
    Anwendung& a;
    int t_, k_, p_;
};

}  // namespace zemo
