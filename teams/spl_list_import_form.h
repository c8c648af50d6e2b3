#pragma once
// Importing a pasted player list (copied from a spreadsheet) as a team's new roster.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

inline constexpr int kImportZeilenMax = 30;

inline constexpr const char* kSplListImportHilfe =
    "Mit der Funktion \"Spielerliste importieren\" haben Sie die Möglichkeit eine bestehende\r"
    "Spielerliste im Tabellenformat zu importieren. Die Daten können per kopieren aus der "
    "Vorlage und"
    "\r"
    "einfügen in ZEMO übernommen werden. Die Liste sollte lediglich folgende"
    "\r"
    "Felder aufweisen :"
    "\r\r"
    "Vorname - Nachname - Geburtsdatum"
    "\r\r"
    "Die Tabellenfelder müssten durch vordefinierte Zeichen wie \"Tab\" oder \";\" getrennt "
    "sein."
    "\r"
    "Ein Beispiel für zulässige Daten ist :"
    "\r\r"
    "Arnulf, Trelling, 01.01.1970"
    "\r"
    "oder"
    "\r"
    "05.03.1976 Gerwin Wendtmann"
    "\r\r"
    "Die entsprechende Matrix hierfür muss eingestellt werden.";

inline constexpr const char* kSplListImportAchtung =
    "Achtung !! Durch den Import werden ALLE bishergen Spieler gelöscht unde ALLE Paarungen des "
    "Teams zurückgesetzt !";

// What a column of the pasted list holds.
enum class ImportFeld { Keins, Vorname, Nachname, GebDatum };

// The "Matrix" row: the field of each of the three columns and the two separators.
struct ImportMatrix {
    ImportFeld spalte1 = ImportFeld::Vorname;
    char trenner1 = '\t';
    ImportFeld spalte2 = ImportFeld::Nachname;
    char trenner2 = '\t';
    ImportFeld spalte3 = ImportFeld::GebDatum;
};

struct ImportZeile {
    std::string vorname, nachname;
    std::string gebDatum;  // "dd.mm.yyyy", empty when it could not be read
};

// The memo's lines; a line break at the very end opens no further line.
std::vector<std::string> MemoZeilen(std::string_view memo);

// The lines of a pasted list as the matrix reads them; lines without the first separator
// are left out. A two-digit or future year that would lie after `heute` is taken from the
// century before.
std::vector<ImportZeile> SpielerListeLesen(const std::vector<std::string>& zeilen,
                                           const ImportMatrix& matrix, double heute);

class SplListImportform {
public:
    SplListImportform(Anwendung& a, int t);

    std::string Caption = "Spielerliste aus Excel importieren";
    std::string Memo;

    // The "Matrix" row: indexes into the item lists below.
    static const std::vector<std::string> Spalte1Items;  // "Vorname", "Nachname", "Geb.datum"
    static const std::vector<std::string> SpalteItems;   // "", "Vorname", "Nachname", "Geb.datum"
    static const std::vector<std::string> TrennerItems;  // "Tab", ",", ".", "-", "#", " "
    int Spalte1Index = 0;
    int Trenner1Index = 0;
    int Spalte2Index = 2;
    int Trenner2Index = 0;
    int Spalte3Index = 3;

    bool Geschlossen = false;  // the dialog should close now
    // The team dialog shows the new roster.
    std::function<void()> TeamAktualisieren;

    void ZurueckClick();  // the back arrow: import
    void AbbrechenClick();
    void HilfeClick();

    ImportMatrix Matrix() const;

private:
    Anwendung& a;
    int t_;
    void KaderLeeren();
};

}  // namespace zemo
