#pragma once
// The dialogs of the site that joins several divisions: "Staffelübergreifend" (the small
// chooser opened from the file management), "HTML Framework" and its order dialog
// "Reihenfolge ändern".

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"
#include "html/framework.h"
#include "html/framework_daten.h"

namespace zemo {

class FrameWkReihe;

// Row n of the division list.
struct FrameListenZeile {
    bool Visible = false;
    std::string LigaLab;  // the division's name
    Eingabefeld LigaBox;  // its link text
    bool LigaChk = false;
    Auswahlbox LigaGruppe;  // "1".."8"
};

class HTMLFramework {
public:
    explicit HTMLFramework(Anwendung& a);

    static constexpr const char* kTitel = "HTML Framework";
    static constexpr const char* kWarten = "Bitte warten - Der Export läuft";
    static constexpr const char* kAlleStatistiken =
        "Alle ZEMO-Staffel-Statistiken erstellen (Achtung !! Dauert lange !!)";

    // Reads the framework file and the script, lists the divisions and builds the rows.
    void FormShow();

    void StartdatChange(double datum);
    void EndeDatChange(double datum);
    void WochenCheckClick(bool an);
    void LinkCheckClick(bool an);
    void MailCheckClick(bool an);

    // "Reihenfolge ändern": the dialog is stored first; gives the order dialog.
    std::unique_ptr<FrameWkReihe> ReihenfolgeClick();
    // "Reset / Neu einlesen".
    void ResetClick();
    // "?".
    void HilfeClick();
    // "Frame erstellen": the dialog closes when the framework was written.
    void FrameErstellenClick();
    // The back picture: the script is kept, the dialog stored and closed.
    void ZurueckClick();

    // The controls.
    std::array<FrameListenZeile, kFrameZeilen> Zeilen{};
    Eingabefeld HTMLFrameTitelEdit{"HTMLFrameTitelEdit", "Titel", "", 50};
    bool WochenCheck = true;
    double Startdat = 0;
    double EndeDat = 0;
    bool UebersichtProGruppe = false;
    bool LinkCheck = false;
    Eingabefeld LinkBackEdit{"LinkBackEdit", "Link", "", 100};
    Eingabefeld LinkBackTitelEdit{"LinkBackTitelEdit", "Titel", "", 30};
    bool MailCheck = false;
    Eingabefeld MailEdit{"MailEdit", "Mail", "", 100};
    Eingabefeld MailTitelEdit{"MailTitelEdit", "Titel", "", 30};
    bool AlleStatistiken = false;
    std::string ScriptText;  // page "HTML Script", lines separated by "\n"
    Schaltflaeche FrameErstellen{"FrameErstellen", "Frame erstellen"};
    bool WartenSichtbar = false;  // "Bitte warten - Der Export läuft"
    bool Aktiv = true;            // the dialog takes input
    int Seite = 0;                // 0 "Allgemeine Daten", 1 "HTML Script"
    bool Geschlossen = false;

    // The pickers and the period's options follow WochenCheck.
    bool ZeitraumAktiv() const { return WochenCheck; }
    // An edit of the link and mail boxes: white when it takes input, silver when not.
    static Farbe Feldfarbe(const Eingabefeld& f) {
        return f.Enabled ? farbe::Weiss : farbe::Silber;
    }

    // The visible rows as they stand in the dialog.
    std::vector<FrameZeile> ZeilenLesen() const;
    // The record as stored last.
    FrameworkDaten& Daten() { return *daten_; }
    // Builds the rows from the record and the divisions in the league folder.
    void ZeilenAnzeigen();

private:
    void Speichern();
    void Schliessen();
    void ScriptSichern();
    void Abhaengige();
    void WartenEnde();
    FrameworkVorgaben Vorgaben() const;

    Anwendung& a_;
    std::unique_ptr<FrameworkDaten> daten_;
};

// "Reihenfolge ändern": the taken-over names in row order, moved one place at a time.
class FrameWkReihe {
public:
    explicit FrameWkReihe(HTMLFramework& framework);

    static constexpr const char* kTitel = "Reihenfolge ändern";

    Liste Namen;
    bool Geschlossen = false;

    void NamenClick(int zeile) { Namen.ItemIndex = zeile; }
    void HochClick();
    void RunterClick();
    // "Abbrechen": no change.
    void AbbrechenClick() { Geschlossen = true; }
    // The back picture: the rows take the new order.
    void ZurueckClick();

private:
    void Tauschen(int von, int nach);
    HTMLFramework& framework_;
};

// "Staffelübergreifend": the way to the framework and the other exports over several
// divisions.
class StaffelUebergreifendForm {
public:
    explicit StaffelUebergreifendForm(Anwendung& a) : a_(a) {}

    static constexpr const char* kTitel = "Staffelübergreifend";

    // "HTML Framework": gives the framework dialog, shown.
    std::unique_ptr<HTMLFramework> HTMLFrameworkClick();
    void ZurueckClick() { Geschlossen = true; }

    bool Geschlossen = false;

private:
    Anwendung& a_;
};

}  // namespace zemo
