#pragma once
// "Team Quittungen": the fee receipts of the division's teams. The dialog keeps its last
// entries in the league's settings.

#include <filesystem>
#include <string>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

inline constexpr const char* kQuittungHilfe =
    "Team-Quittungen\r\r"
    "Über Team-Quittungen können Quittungen für alle Teams der aktuellen\r"
    "Staffel erzeugt werden. Diese Quittungen werden in MS Word dargestellt\r"
    "und können dann einfach von dort ausgedruckt werden.\r"
    "\r"
    "Diese Funktion ist zum Beispiel für die Erstellung der Quittungen für\r"
    "das Mannschaftsnenngeld gedacht.\r";

class TeamQuittungForm {
public:
    // The date picker starts at today.
    explicit TeamQuittungForm(Anwendung& a);

    Eingabefeld Art{"Art", "Art der Quittung", "Mannschaftsnenngeld", 60};
    Eingabefeld Euro{"Euro", "Betrag", "10", 3};
    Eingabefeld Cent{"Cent", ",", "00", 2};
    Eingabefeld Ort{"Ort", "Ausstellungsort", "", 60};
    double Datum = 0;  // "Ausstellungsdatum"
    bool Geschlossen = false;
    std::filesystem::path Datei;  // the document written last

    // Fills the fields from the stored entries; an empty place becomes the manager's town.
    void FormShow();

    void ArtChange(const std::string& text) { Art.setzen(text); }
    // An amount field keeps only whole numbers: any other text (an empty field too) puts the
    // last valid amount back.
    void EuroChange(const std::string& text);
    void CentChange(const std::string& text);
    void OrtChange(const std::string& text) { Ort.setzen(text); }
    void DatumChange(double datum) { Datum = datum; }

    // Writes the receipts and opens the document with the desktop's handler.
    void QuittungenErstellenClick();
    void HilfeClick();
    // Stores the entries as the next opening's defaults and closes.
    void ZurueckClick();

private:
    Anwendung& a;
    std::string euroZuletzt_, centZuletzt_;
};

}  // namespace zemo
