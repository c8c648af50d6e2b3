#pragma once
// The addresses dialog of a team: the six address records, one per address type, and the
// team's homepage.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class AdressOrgaForm;
class AddressVrnSelectForm;

inline constexpr const char* kAdresseKopierenFrage = "Sollen die Adressdaten kopiert werden ??";

class MaFu1 {
public:
    MaFu1(Anwendung& a, int t);
    ~MaFu1();

    std::string Caption;                // also the title
    std::vector<std::string> TypListe;  // the address types in use
    int TypIndex = 0;                   // selected type (list line)

    // The fields of the selected type.
    std::vector<std::string> NamenListe;  // the "Name" combo: the team's players
    std::string Name, Strasse, Ort, Email, Telefon, Fax, Mobil, Dienst, Sonst;
    std::string Homepage;  // behind the label "HTTP://"

    // "Fax", "Mobil", "Email" and "Dienst": off and grey for the hall.
    bool ZusatzFelderAktiv = true;
    Farbe ZusatzFelderFarbe = farbe::Weiss;

    std::vector<std::string> KopierenListe;  // "Adresse kopieren von"
    int KopierenIndex = -1;
    bool Geschlossen = false;  // the dialog should close now

    // The team dialog shows the team again.
    std::function<void()> BeimSchliessen;

    void TypListeClick(int index);
    void KopierenChange(int index);
    std::unique_ptr<AdressOrgaForm> OrganisierenClick();
    // Opens the club chooser and lets it read the file; it may already be closed again.
    std::unique_ptr<AddressVrnSelectForm> AdressenImportierenClick();
    void FormClose();

    // The title number (1..6) of list line `index`, 0 for none.
    int TitelNr(int index) const;

    // After the organiser: the type list anew, the first type selected.
    void TypenAufbauen();
    // Shows the selected type's record and the homepage again, without storing.
    void Anzeigen();

private:
    Anwendung& a;
    int team_;
    std::vector<int> titel_;
    void Speichern();
};

}  // namespace zemo
