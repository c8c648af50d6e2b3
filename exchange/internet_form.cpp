/*
 * Backs the internet chooser. The home page is read once, at construction. Click turns an entry
 * into the dialog that replaces the chooser, and answers the Ranora1 entry itself with a notice.
 */
#include "exchange/internet_form.h"

#include "core/ini.h"

namespace zemo {
namespace {

std::string RanoraHomepageLesen(const Pfade& pfade) {
    const auto eigene =
        IniDatei::Lesen(pfade.ProgrammPfad / "Setting.ini").wert("Hersteller", "RanoraNetz");
    if (eigene) return *eigene;
    return IniDatei::Lesen(pfade.ProgrammPfad / "Files" / "Hersteller.ini")
        .wert("Hersteller", "RanoraNetz")
        .value_or("");
}

}  // namespace

InternetForm::InternetForm(Anwendung& a) : RanoraHomepage(RanoraHomepageLesen(a.pfade)), a_(a) {}

InternetZiel InternetForm::Click(InternetZiel ziel) {
    // Keins changes nothing. Every target except Ranora1 closes the chooser and is handed back to
    // the caller to open.
    if (ziel == InternetZiel::Keins) return ziel;
    if (ziel != InternetZiel::Ranora1) {
        Geschlossen = true;
        return ziel;
    }
    constexpr const char* kEingestellt = "Der Support für Ranora 1.0 wurde eingestellt.";
    // Without an address there is no visit to offer.
    if (RanoraHomepage.empty()) {
        a_.benutzer.Information(kEingestellt);
    } else if (a_.benutzer.Frage(std::string(kEingestellt) +
                                     "\rWollen Sie jetzt die RanoraNetz-Hompeage besuchen ?",
                                 Knoepfe::JaNein) == Antwort::Ja) {
        a_.benutzer.Oeffnen(RanoraHomepage);
    }
    return InternetZiel::Keins;
}

}  // namespace zemo
