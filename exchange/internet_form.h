#pragma once
// The small chooser of the internet functions: the online service's synchronisation and
// administration, the retired first version of the service, the FTP upload and the two
// support mails.

#include <string>

#include "core/anwendung.h"

namespace zemo {

enum class InternetZiel { Keins, Abgleich, Administration, Ranora1, Ftp, Support, Fehler };

class InternetForm {
public:
    explicit InternetForm(Anwendung& a);

    static constexpr const char* kTitel = "Internet-Funktionen";
    struct Eintrag {
        InternetZiel ziel;
        const char* name;  // the button's name, for the view to find it by
        const char* text;
    };
    static constexpr Eintrag kEintraege[] = {
        {InternetZiel::Abgleich, "Abgleich", "RanoraNetz 2 - Datenabgleich"},
        {InternetZiel::Administration, "Administration", "RanoraNetz 2 - Administration"},
        {InternetZiel::Ranora1, "Ranora1", "Ranora 1.0"},
        {InternetZiel::Ftp, "Ftp", "FTP-Datei-Upload"},
        {InternetZiel::Support, "Support", "Supportanfrage"},
        {InternetZiel::Fehler, "Fehler", "Fehler melden"},
    };

    // The service's home page: key "RanoraNetz" of section "Hersteller", in Setting.ini or
    // else in the shipped Files/Hersteller.ini; empty when neither names one.
    const std::string RanoraHomepage;

    // A click on an entry: the dialog to open in the chooser's place, or Keins when the
    // chooser stays.
    InternetZiel Click(InternetZiel ziel);
    void ZurueckClick() { Geschlossen = true; }
    bool Geschlossen = false;

private:
    Anwendung& a_;
};

}  // namespace zemo
