#pragma once
// The list of players locked for a team: free text names with their team and place, shown
// in the team's line-up statistics.

#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

inline constexpr int kSperrPlaetze = 10;

inline constexpr const char* kSperrspielerHilfe =
    "Bitte tragen Sie hier Spieler ein, die für das aktuelle Team\r"
    "gesperrt sind. Diese Spieler werden bei der Aufstellungs-"
    "\r"
    "statistiken mit ausgegeben."
    "\r"
    "In dem Feld \"Team/Nr\" soll das Team (Nr) und seine Position nach"
    "\r"
    "folgendem Schema eingetragen werden :  II/6  (2.Team, Platz 6)"
    "\r";

class Sperrspieler {
public:
    Sperrspieler(Anwendung& a, int t);

    std::string Caption = "Gesperrte Spieler Liste";
    std::string Spielername;         // up to 20 characters
    std::string TeamNr;              // "Team/Nr", up to 6 characters
    std::vector<std::string> Liste;  // "Name (II/6)" per used entry
    int ListeIndex = -1;
    bool HinzufuegenAktiv = true;
    bool LoeschenAktiv = false;
    std::string Fokus = "Spielername";  // "Spielername" or "TeamNr"
    bool Geschlossen = false;           // the dialog should close now

    // The team dialog shows its count line again.
    std::function<void()> TeamAktualisieren;

    void HinzufuegenClick();
    void LoeschenClick();
    void ListeClick(int index);
    void SpielernameKeyPress(char taste);  // Enter moves to "Team/Nr"
    void TeamNrKeyPress(char taste);       // Enter adds
    void HilfeClick();
    void FormClose();

private:
    Anwendung& a;
    int t_;
    std::vector<int> eintraege_;  // the entry (0-based) behind each line of Liste
    void ListeAufbauen();
};

}  // namespace zemo
