#pragma once
// The team check: for one half, regular players who missed several matches in a row,
// substitutes who played several times, the matches per team and the teams' date requests;
// and the printable page model of the report.

#include <array>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

// The report of half `runde` (1 Hinrunde, 2 Rückrunde) with the two minimums (1..5), one
// string per line.
std::vector<std::string> TeamsCheckBericht(const LigaDaten& liga, const SystemKatalog& katalog,
                                           int runde, int stammMin, int ersatzMin);

// The counters behind the report of half `runde`: per player slot the complete matches in a
// row the player missed, per team and roster position the matches played as a substitute.
// The match report looks at them after a match was saved.
struct TeamsCheckZaehlung {
    std::array<int, kSpielerSlots + 1> gefehlt{};                         // index = player slot
    std::array<std::array<int, kKaderPlaetze + 1>, kTeams + 1> ersatz{};  // [team][position]
};
TeamsCheckZaehlung TeamsCheckZaehlen(const LigaDaten& liga, const SystemKatalog& katalog,
                                     int runde);

// --- printing ------------------------------------------------------------------------------

// What the printer tells: the printable height of a page and the height of the report
// font, both in device units.
struct DruckFormat {
    int seitenHoehe = 0;
    int schriftHoehe = 0;
};

struct DruckZeile {
    int y = 0;  // top of the line on its page
    std::string text;
};

struct DruckSeite {
    bool mitUeberschrift = false;  // the centred heading stands on the first page
    std::vector<DruckZeile> zeilen;
};

struct DruckDokument {
    std::string titel;         // the print job's name
    std::string ueberschrift;  // centred
    int ueberschriftY = 0;
    int zeilenHoehe = 0;  // font height plus 40 %
    std::vector<DruckSeite> seiten;
};

// Lays the lines out on pages: every page's text starts on its fifth line; a line that would
// end below the page starts a new page.
DruckDokument DruckDokumentAufbauen(const std::string& ueberschrift,
                                    const std::vector<std::string>& zeilen,
                                    const DruckFormat& format);

// The dialog "Teamcheck".
class TeamsCheck {
public:
    explicit TeamsCheck(Anwendung& a);

    // --- what the view shows ---
    std::string Titel;                 // "Teamcheck - Hinrunde" / "Teamcheck - Rückrunde"
    std::vector<std::string> Bericht;  // the read-only text area, line by line
    int RundeIndex = 0;                // "Hinrunde", "Rückrunde"
    int StammMinIndex = 0;             // items "1" .. "5"
    int ErsatzMinIndex = 0;            // items "1" .. "5"

    // The report as the text area holds it (lines joined by "\r\n").
    std::string BerichtText() const;

    // --- handlers ---
    void FormShow();   // restores the three boxes from the league settings
    void FormClose();  // stores them back
    void RundeChange(int index);
    void StammMinChange(int index);
    void ErsatzMinChange(int index);
    // "Drucken", after the printer dialog: the document for the chosen printer.
    DruckDokument DruckenClick(const DruckFormat& format) const;

private:
    Anwendung& a;
    void Berechnen();
};

}  // namespace zemo
