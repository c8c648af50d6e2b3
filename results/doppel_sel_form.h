#pragma once
// "Doppelauswahl": for both teams of the current match the doubles line-ups they played in
// earlier complete matches, to browse and take over into the match report.

#include <array>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

// Per doubles 1..3 (index d-1) its two player slots; 0 = nobody. Doubles after the game
// system's count stay 0.
using DoppelAufstellung = std::array<std::array<int, 2>, 3>;

// Two line-ups are the same when every doubles has the same two players, in either order,
// over the first `doppelAnzahl` doubles.
bool GleicheDoppel(const DoppelAufstellung& x, const DoppelAufstellung& y, int doppelAnzahl);

// The candidates of team t: its doubles of every complete match, from Rückrunde slot 140 down
// to Hinrunde slot 1, each line-up once (at most 30); without any, the two line-ups from its
// roster (entries 1+2, 3+4, 5+6 and 2+1, 4+3, 6+5).
std::vector<DoppelAufstellung> DoppelKandidaten(const LigaDaten& liga, int t, int doppelAnzahl);

// One doubles as shown: "A. Alt / B. Bauer".
std::string DoppelText(const LigaDaten& liga, int spieler1, int spieler2);

class DoppelSelForm {
public:
    // The match report's current match (its half and slot, 0 for a new pairing) with its home
    // and away team; the number of doubles is that of the system the report applied.
    DoppelSelForm(Anwendung& a, int runde, int slot, int heimTeam, int gastTeam);

    const int Runde;
    const int Slot;

    // --- what the view shows ---
    std::string Titel = "Doppelauswahl";
    std::string Ueberschrift = "Auswahl der Doppel";
    int DoppelAnzahl = 0;      // rows "Doppel 1" .. "Doppel 3" shown up to this
    bool Geschlossen = false;  // the dialog should close now

    struct Seite {
        int team = 0;
        std::string Verein;  // "Verein 1" / "Verein 2": the team's label
        std::vector<DoppelAufstellung> kandidaten;
        int index = 1;                      // the candidate shown, 1-based
        std::string Position;               // index + "/" + count
        std::array<std::string, 3> Doppel;  // the shown candidate's doubles texts
    };
    std::array<Seite, 2> Seiten;  // index 0 home, 1 away

    // --- handlers (seite 1 home, 2 away) ---
    void FormShow();
    void RueckwaertsClick(int seite);  // "<< Rückwärts suchen"
    void WeiterClick(int seite);       // "Weiter suchen >>"
    // The picture button: the shown candidate of each side, to take over into the report
    // (home at index 0); the dialog closes.
    std::array<DoppelAufstellung, 2> ZurueckClick();
    void AbbrechenClick() { Geschlossen = true; }

    // The shown candidate of a side.
    DoppelAufstellung Auswahl(int seite) const;

private:
    Anwendung& a;
    void Anzeigen(int seite);
};

}  // namespace zemo
