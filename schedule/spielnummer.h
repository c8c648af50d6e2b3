#pragma once
// Individual match numbers: a start value, a fixed number of digits and a step.

#include <optional>
#include <string>

namespace zemo {

struct SpielNrVorgabe {
    long long start = 1;
    int stellen = 0;  // the item of "Stellenzahl": 0 "-", 1 "1", 2 "2", 3 "3"
    int multiplikator = 1;
};

// The number of the n-th match (n from 1): start + multiplier x (n-1); with "2" or "3" digits
// zeros in front up to that width; never longer than the 3 characters the slot holds, a
// longer number keeping its last three.
std::string SpielNrText(int n, const SpielNrVorgabe& vorgabe);

// The three numbering boxes as the generation and the renumbering dialogs show them.
struct SpielNrFelder {
    bool aktiv = false;           // white and usable only when the league shows match numbers
    std::string Startwert = "1";  // up to 3 characters
    int Stellenzahl = 0;          // item 0..3 of "-", "1", "2", "3"
    int Multiplikator = 1;        // 1..10

    // Enabled with the defaults, or disabled and empty.
    void einstellen(bool spielNrAnzeigen);
    // Nothing when "Startwert" is not a whole number.
    std::optional<SpielNrVorgabe> vorgabe() const;
};

inline constexpr const char* kStartwertFehler = "Der Startwert ist keine korrekte Zahl !";

inline constexpr const char* kNummernHilfe =
    "An dieser Stelle können sie die Nummerierung festlegen:\r"
    "- Startwert: Mit dieser Nummer fängt der Plan an"
    "\r"
    "- Stellenzahl: Legen sie eine feste Stellenzahl fest: z.B. \"001\" stat \"1\""
    "\r"
    "- Multiplikator: Wie soll der Plan weiter gefürht werden: 1, 5, 11,..."
    "\r";

}  // namespace zemo
