#pragma once
// The organiser of address types ("Adressen organisieren"): the division's names for the six
// address records every team carries. The first three are fixed; 4 to 6 are the division's
// own, used from 4 upwards.

#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

inline constexpr const char* kAdressartMaximum =
    "Es kann keine weitere Adressart aufgenommen werden (max.6) !";
inline constexpr const char* kAdressartLoeschenFrage =
    "Soll dieser Adresstyp wirklich gelöscht werden ?\rAlle zugehörigen Adressen werden auch "
    "gelöscht !";
inline constexpr const char* kAdressartHinweis =
    "Sie können bis maximal 6 verschiedene Arten von Adressen organisieren.";

class AdressOrgaForm {
public:
    explicit AdressOrgaForm(Anwendung& a);

    std::string Caption = "Adressen organisieren";
    std::vector<std::string> Liste;  // the titles in use, in order
    int ListeIndex = -1;             // selected line, -1 = none
    std::string Bezeichnung;         // up to 30 characters
    bool UebernehmenAktiv = true;
    bool LoeschenAktiv = false;
    bool Geschlossen = false;  // the dialog should close now

    // The addresses dialog rebuilds its type list.
    std::function<void()> BeimSchliessen;

    void ListeClick(int index);
    void BezeichnungChange(const std::string& text);
    void UebernehmenClick();
    void LoeschenClick();
    void NeueAdressartClick();
    void FormClose();

    // The title number (1..6) of list line `index`, 0 for none.
    int TitelNr(int index) const;

private:
    Anwendung& a;
    std::vector<int> titel_;  // title number of each list line
    void Aufbauen();
    void Waehlen(int titelNr);
    void KnoepfeSetzen();
};

// Deletes address type k (4..6): the following titles and, in all 16 team slots, the
// following address records move up one place; the last title and record are emptied.
void AdressartLoeschen(LigaDaten& liga, int k);

}  // namespace zemo
