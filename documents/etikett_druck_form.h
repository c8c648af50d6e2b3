#pragma once
// "Adressetiketten drucken": labels for the teams' contacts, for one club or all, several
// copies per address.

#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class EtikettDruckForm {
public:
    explicit EtikettDruckForm(Anwendung& a);

    Auswahlbox VonWem{"VonWem", "Von wem :", {}, -1, true, farbe::Schwarz};
    // "Welche    Adressen :": the used address types and their ticks.
    std::vector<std::string> Adressen;
    std::vector<bool> Angehakt;
    int Anzahl = 10;  // "(Etiketten pro Adresse)": even, 2..50
    // "Word während des Exports anzeigen": the document is opened when it is written.
    bool Anzeigen = false;
    Schaltflaeche Drucken{"Drucken", "Etiketten drucken (MS Word)", false, true};
    bool Geschlossen = false;
    std::filesystem::path Datei;  // the document written last

    // Rebuilds the team drop-down ("Alle Vereine" chosen) and the address types, none ticked.
    void FormShow();

    void VonWemChange(int index) { VonWem.waehlen(index); }
    void AdressenClick(int index, bool an);
    // The count moves in steps of two within 2..50; any other value is not taken.
    void AnzahlChange(int wert);
    void AnzeigenClick(bool an) { Anzeigen = an; }
    void DruckenClick();
    void ZurueckClick() { Geschlossen = true; }

private:
    Anwendung& a;
    std::vector<int> typen_;  // the address record each list line stands for
};

}  // namespace zemo
