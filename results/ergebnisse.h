#pragma once
// The results overview "Spielpaarungen und Ergebnisse": every pairing of one half with its
// date, time, teams and result state, as a plan or as editable rows; it opens the match
// report for a pairing and runs the bulk operations on a half (automatic plan, delete all,
// renumber, import, team check).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

class PaarFest;
class PlanNeuNummerForm;
class PlanImportForm;
class TeamsCheck;

// Sort modes of the overview.
enum ErgebnisSortierung { kSortDatum = 0, kSortSlot = 1, kSortHeim = 2, kSortGast = 3 };

inline constexpr const char* kKeinSpielText =
    "Es ist noch kein Spiel eingetragen. Bitte klicken Sie auf \"Neue Paarung\" oder auf "
    "\"Plan automatisch erstellen\" um neue Paarungen anzulegen.";

inline constexpr const char* kEditorStartText = "Editor wird gestartet";

inline constexpr const char* kErgebnisseHilfe =
    "Spielpaarungen und Ergebnisse\r\r"
    "Hier sehen Sie alle Paarungen der gewählten Runde mit Datum, Uhrzeit und Ergebnis.\r"
    "Ein Klick auf eine Paarung öffnet den Spielbericht; dort werden Aufstellung,\r"
    "Einzelergebnisse und Sätze eingetragen.\r\r"
    "Hinrunde/Rückrunde : wählt die angezeigte Runde.\r"
    "Planansicht : die Paarungen als Liste, in der Sortierung nach Datum mit den\r"
    "     Feiertagen, Ferien und Veranstaltungen dazwischen.\r"
    "Editormodus : Spielnummer, Datum, Uhrzeit und Mannschaften direkt ändern.\r"
    "     Wird eine Mannschaft eines gespielten Spiels geändert, wird das Ergebnis gelöscht.\r"
    "Spaltenköpfe : Sortierung nach Spielnummer, Datum, Heim- oder Gastverein.\r\r"
    "Kennzeichen hinter dem Datum : v verlegt, u verlegt (Datum unbekannt),\r"
    "     h Spielstätte gewechselt, t Heimrecht getauscht, na nicht angetreten,\r"
    "     uw umgewertet.\r"
    "Kennzeichen beim Ergebnis : KL kampflos, MK Meldekopf, B Spielbericht vorhanden,\r"
    "     Zrk Verein zurückgezogen, Gst Verein gestrichen.";

// The display order of half `runde` in sort mode `modus`: the occupied slots in slot order
// (kSortSlot), or by date, home team or away team slot, the earlier slot first on equal keys.
// By date a match whose date cannot be read is left out.
std::vector<int> Anzeigereihenfolge(const LigaDaten& liga, int runde, int modus);

// The result column of match (runde, slot) as the plan shows it: walkover, status texts or
// the score, " B" for a stored report text, and the marks of withdrawn and struck teams.
std::string PlanErgebnisText(const Anwendung& a, int runde, int slot);

// One row of the plan view. A holiday row names its kind ("FT", "Fe", "Ve") in `Nummer` and
// its name in `Heim`; it belongs to no match.
struct PlanZeile {
    bool Feiertag = false;
    int slot = 0;  // the match of the row, 0 for a holiday row
    std::string Nummer, Wochentag, Datum, Uhrzeit, Heim, Gast, Ergebnis;

    // The row as a line of text, its columns separated by tabs; a holiday row has the four
    // columns kind, weekday, date and name.
    std::string Text() const;
};

// One row of the editor mode.
struct EditorZeile {
    int slot = 0;
    std::string SpielNr;  // at most 3 characters
    double Datum = 0;     // the date picker's value
    bool DatumGueltig = false;
    std::string DatumText;  // "dddd, dd.MM.yy": "Sonntag, 15.03.26"
    std::string Uhrzeit;    // at most 5 characters
    int Heim = -1;          // item of TeamListe, -1 when the team is not listed
    int Gast = -1;
    std::string Ergebnis;  // as in the plan, " - : -" when there is none
};

class Ergebnisse {
public:
    explicit Ergebnisse(Anwendung& a);
    ~Ergebnisse();

    // --- what the view shows ---
    std::string Titel = "ZEMO - Spielergebnisse eingeben und bearbeiten";
    std::string Ueberschrift = "Spielpaarungen und Ergebnisse";

    int Runde = 1;             // 1 Hinrunde, 2 Rückrunde
    bool Editormodus = false;  // false: "Planansicht"
    int Sortierung = kSortDatum;
    std::vector<int> Reihenfolge;  // the slots in display order

    std::vector<PlanZeile> Plan;
    bool LeerTextSichtbar = false;  // no pairing in the half: kKeinSpielText instead
    std::string LeerText = kKeinSpielText;

    std::vector<EditorZeile> Editor;
    // The team selectors of the editor: short name plus " (" + suffix + ")" for a team
    // number above 1, every occupied team in slot order; TeamSlots holds each item's slot.
    std::vector<std::string> TeamListe;
    std::vector<int> TeamSlots;

    int AktuellesSpiel = 0;  // the match last opened

    // --- lifecycle ---
    // Repairs unreadable dates of both halves, checks the status of every match and draws.
    void FormActivate();
    void FormShow();   // rebuilds the editor's team list
    void FormClose();  // writes the autosave copy

    // Redraws the current view from the record (after the report dialog closed).
    void Aktualisieren();
    // After a dialog that changed the half in bulk (generation, import, renumbering, team
    // check): the status check of the half and a redraw.
    void UnterdialogGeschlossen();

    // --- half, view, sort ---
    void HinrundeClick();
    void RueckrundeClick();
    void PlanansichtClick();
    void EditormodusClick();
    void SpielSortClick();       // "Spiel"
    void DatumSortClick();       // "Datum"
    void HeimvereinSortClick();  // "Heimverein"
    void GastvereinSortClick();  // "Gastverein"

    // --- opening a pairing: the slot whose report to open, 0 for a new pairing ---
    std::optional<int> PlanZeileClick(int zeile);
    std::optional<int> NeuePaarungClick();

    // --- bulk operations ---
    std::unique_ptr<PaarFest> PlanGenerierenClick();
    void AlleLoeschenClick();
    std::unique_ptr<PlanNeuNummerForm> NeuNumerierenClick();
    std::unique_ptr<PlanImportForm> ImportierenClick();
    std::unique_ptr<TeamsCheck> TeamcheckClick();
    void HilfeClick();

    // --- editor rows (zeile = index into Editor) ---
    void SpielNrChange(int zeile, const std::string& text);
    void DatumChange(int zeile, double datum);
    void UhrzeitChange(int zeile, const std::string& text);
    void HeimChange(int zeile, int index);
    void GastChange(int zeile, int index);
    std::optional<int> ErgebnisClick(int zeile);

private:
    Anwendung& a;

    void PlanAufbauen();
    void EditorAufbauen();
    void TeamListeAufbauen();
    EditorZeile EditorZeileFuer(int slot) const;
    void TeamAendern(int zeile, int index, bool heim);
    std::optional<int> Oeffnen(int slot);
};

}  // namespace zemo
