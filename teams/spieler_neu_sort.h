#pragma once
// Re-sorting one side's player list of a match, optionally carried over into the team's
// roster.

#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

class SpielerNeuSort {
public:
    // `einsatz` is the match report's working copy of the side's 30-place player list; t is
    // the side's team. The dialog sorts its own copy and writes it back only on the back
    // arrow.
    SpielerNeuSort(Anwendung& a, int t, u8 (&einsatz)[kKaderPlaetze]);

    std::string Caption = "Spieler neu sortieren";
    std::vector<std::string> Liste;  // the occupied places, line i is place i+1
    int ListeIndex = 0;
    bool Global = false;       // "Sortierung global übernehmen"
    bool Geschlossen = false;  // the dialog should close now

    // The match report shows its list again.
    std::function<void()> EinsatzGeaendert;

    void ListeClick(int index);
    void HochClick();
    void RunterClick();
    void GlobalClick();   // the box and its caption
    void ZurueckClick();  // the back arrow: apply
    void AbbrechenClick();

    const u8* Reihenfolge() const { return liste_; }

private:
    Anwendung& a;
    int t_;
    u8 (&ziel_)[kKaderPlaetze];
    u8 liste_[kKaderPlaetze];
    void ListeAufbauen();
    void KaderUebernehmen();
};

// Rebuilds team t's roster in the order of a match's player list: the entry (all its bytes)
// of the player at place n comes n-th. Entries of players the list does not name follow in
// their old order, and places naming nobody of the roster are passed over, so no roster
// entry is ever lost and the roster stays packed.
void KaderNachListeSortieren(LigaDaten& liga, int t, const u8 (&liste)[kKaderPlaetze]);

}  // namespace zemo
