#pragma once
// The results grid of the match report: up to 20 games, each with its result selector, the
// "KL" and "Agg" boxes, a verdict and five set boxes; the typing rules of both input types,
// the evaluation after every change and the storing of the games into the match slot.
// The report dialog fills the player labels; everything else lives here.

#include <array>
#include <string>
#include <string_view>

#include "core/benutzer.h"
#include "core/liga_daten.h"
#include "core/spielsystem.h"

namespace zemo {

// "3:0" 1, "3:1" 2, "3:2" 3, "2:3" 4, "1:3" 5, "0:3" 6; 0 for every other text.
int ErgebnisCode(std::string_view text);
// The text of code 1..6; "" for every other code.
std::string ErgebnisText(int code);

struct SatzFeld {
    std::string Text;     // at most 3 characters
    bool Enabled = true;  // false = greyed: after the set that decided the game
};

struct RasterZeile {
    bool Visible = false;  // only the system's games are shown

    // Labels, filled by the report dialog from the line-up.
    std::string Heim, Gast;
    bool HeimRot = false, GastRot = false;  // a missing player is named in red
    bool Kursiv = false;                    // a doubles game

    std::string Ergebnis;  // the result selector's text, at most 3 characters
    bool ErgebnisEnabled = true;
    bool KL = false;     // the game is scored as a walkover
    bool Agg = false;    // the game was given up
    std::string Urteil;  // "", "*", "Fehler", "1 : 0", "0 : 1"
    std::array<SatzFeld, kSaetze> Saetze;

    bool Blau() const { return KL || Agg; }  // the labels turn blue
};

// Where the focus goes after typing; spalte 0 = result selector, 1..5 = set box.
struct RasterFokus {
    int spiel = 0;  // 0 = the focus stays where it is
    int spalte = 0;
};

class ErgebnisRaster {
public:
    std::array<RasterZeile, kSpieleJeSpiel> Zeilen;  // index k-1 for game k

    bool AutoSaetze = true;         // "Auto.Sätzevervollständigung"
    bool FreieReihenfolge = false;  // "freie Eingabereihenfolge"
    bool SatzEingabe = false;       // the set panel is shown ("Satzergebnisse >>")

    // Totals of the last evaluation.
    int SpieleHeim = 0, SpieleGast = 0, SaetzeHeim = 0, SaetzeGast = 0;
    std::string Endergebnis;  // sets "h : a", three blanks, games "h:a": the totals line
    std::string EndSaetze;    // the sets alone: "h : a"
    std::string EndSpiele;    // the games alone: "h:a"

    // Set after a result selector changed: the report dialog unticks its AbbruchBox. It stays
    // set until the dialog clears it.
    bool AbbruchAufheben = false;
    // Where the focus goes after the last typing call; reset by every typing call.
    RasterFokus Fokus;

    // Shows the rows of `system`'s games (doubles rows in italics) and keeps its limits.
    void Anlegen(const SystemParameter& system);
    // Result codes, set boxes, "KL" and "Agg" of the stored match; then evaluates.
    void Laden(const SpielDaten& spiel);
    // The grid evaluation: verdicts, enabled selectors, greyed rows, totals.
    void Auswerten();
    // "Ergebnis löschen": empties every result selector with its set boxes and evaluates.
    void Leeren();

    // --- typing (k = game 1..20, j = set 1..5) ---
    void ErgebnisChange(int k, std::string_view text);
    void SatzChange(int k, int j, std::string_view text);
    void SatzEnter(int k, int j);  // a greyed box passes the focus to the next game
    // Enter ('\r') in a set box moves to the next box, after box 5 to the next game.
    void SatzBoxKeyPress(int k, int j, char taste);
    // Unticking "KL" of a game whose label names "KAMPFLOS" is refused with a message.
    void KLClick(int k, bool angehakt, Benutzer& benutzer);
    void AggClick(int k, bool angehakt);

    // Stores the games into `spiel` (codes, sets, SpieleHeim/Gast, SaetzeHeim/Gast,
    // BeideKampflos). `beideKampflos[k-1]` tells that both sides field the pseudo-player in
    // game k. A game after the decision (greyed in the grid) is stored as not played. Returns
    // true when the result is incomplete.
    bool Speichern(SpielDaten& spiel, const std::array<bool, kSpieleJeSpiel>& beideKampflos) const;
    // The "KL" and "Agg" boxes of all 20 games into `SpielKampflos` and `SpielAufgegeben`.
    void KLAggSpeichern(SpielDaten& spiel) const;

    const SystemParameter& System() const { return system_; }

private:
    SystemParameter system_;

    int Spiele() const;  // the system's games, at most 20
    bool NachEntscheidung(int k, int hg, int ag) const;
    void SatzAuswerten(int k);  // the game's result from its set boxes
    void SaetzeGrauen(int k);   // greys the boxes after the deciding set, nothing else
    RasterFokus NaechsterSatzFokus(int k) const;  // set box 1 of the next game that takes it
};

}  // namespace zemo
