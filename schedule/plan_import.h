#pragma once
// "Spielplan aus Excel importieren": a schedule pasted from a spreadsheet, one match per line.

#include <array>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

// Items of the five "Matrix" boxes.
enum PlanSpalte {
    kSpalteKeine = 0,
    kSpalteSpielNr,
    kSpalteDatum,
    kSpalteZeit,
    kSpalteHeim,
    kSpalteGast
};
// Items of "Trennung".
inline const std::array<std::string, 6> kTrennungen = {"Tab", ",", ".", "-", "#", " "};

class PlanImportForm {
public:
    PlanImportForm(Anwendung& a, int runde);

    bool Geschlossen = false;  // the dialog should close now
    std::string Memo;          // the pasted text
    std::array<int, 5> Matrix = {kSpalteSpielNr, kSpalteDatum, kSpalteZeit, kSpalteHeim,
                                 kSpalteGast};
    int Trennung = 0;  // item of kTrennungen

    // Fields expected per line: 3, one more with a fourth column, one more again with a
    // fourth and a fifth.
    int FelderJeZeile() const;
    char Trennzeichen() const;

    // Import. The pasted plan is checked whole before the half is touched: the lines that
    // cannot be taken are listed, and the others replace the half only when the user wants
    // them without those; otherwise the half keeps its matches.
    void ZurueckClick();
    void AbbrechenClick() { Geschlossen = true; }
    void HilfeClick();

private:
    Anwendung& a_;
    int runde_;
};

// The team a pasted text names: the first occupied slot whose trimmed name, or that name with
// its team number as roman or decimal numeral, equals the text in any letter case; 0 for none.
int TeamSuchen(const LigaDaten& liga, std::string_view text);

inline constexpr const char* kPlanImportHilfe =
    "Mit der Funktion \"Spielplan importieren\" haben Sie die Möglichkeit einen bestehenden\r"
    "Spielplan in Tabellenformat zu importieren. Die Daten können durch kopieren aus der "
    "Vorlage und"
    "\r"
    "einfügen in ZEMO übernommen werden. Die Liste sollte lediglich folgende"
    "\r"
    "Felder aufweisen :"
    "\r\r"
    "SpielNr - Datum* - Zeit - Heimteam* - Gastteam*"
    "\r\r"
    "Die Tabellenfelder müssten durch vordefinierte Zeichen wie \"Tab\" oder \";\" getrennt "
    "sein."
    "\r"
    "Ein Beispiel für zulässige Daten ist :"
    "\r\r"
    "13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt"
    "\r"
    "oder"
    "\r"
    "11.11.06, TSV Importstadt, ASV Erfolgsstadt"
    "\r\r"
    "Die entsprechende Matrix hierfür muss eingestellt werden."
    "\r\r"
    "* = Pflichfelder";

}  // namespace zemo
