/*
 * Main menu, credits and path settings. Addresses of the maker's pages come from Setting.ini or
 * the shipped Hersteller.ini. Main tracks which area is highlighted and grows the service panel on
 * a timer. SettingForm edits a string copy of five paths, remembers which row opened the folder
 * picker, and writes all rows back on ZurueckClick.
 */
#include "shell/haupt_menue.h"

#include <cmath>
#include <cstdio>

#include "core/ini.h"
#include "core/zahlen.h"

namespace zemo {
namespace fs = std::filesystem;

Hersteller HerstellerLesen(const Pfade& pfade) {
    const IniDatei mitgeliefert = IniDatei::Lesen(pfade.ProgrammPfad / "Files" / "Hersteller.ini");
    const IniDatei eigene = IniDatei::Lesen(pfade.ProgrammPfad / "Setting.ini");
    const auto adresse = [&](const char* schluessel) {
        // Each key is looked up on its own: Setting.ini wins, Hersteller.ini fills in, and a key
        // missing from both gives an empty text.
        return eigene.wert("Hersteller", schluessel)
            .value_or(mitgeliefert.wert("Hersteller", schluessel).value_or(""));
    };
    return {adresse("Homepage"), adresse("Update"), adresse("EMail")};
}

Main::Main(Anwendung& a) : a_(a), hersteller_(HerstellerLesen(a.pfade)) {}

Credits::Credits(Anwendung& a) : hersteller(HerstellerLesen(a.pfade)), a_(a) {}

void Credits::LogoClick() {
    if (!hersteller.Homepage.empty()) a_.benutzer.Oeffnen(hersteller.Homepage);
}

void Credits::EMailClick() {
    if (!hersteller.EMail.empty()) a_.benutzer.Oeffnen("mailto:" + hersteller.EMail);
}

void Main::AllesVerbergen() {
    // Every highlight and the service panel are cleared, so at most one area stays highlighted
    // after MausUeberBereich.
    Hervorgehoben.fill(false);
    HerstellerHervorgehoben = false;
    AbgleichHervorgehoben = false;
    ServiceSichtbar = false;
}

void Main::MausUeberBereich(Bereich b) {
    AllesVerbergen();
    Hervorgehoben[static_cast<int>(b)] = true;
}

void Main::MausUeberService() {
    ServiceHoehe = 30;
    ServiceSichtbar = true;
}

bool Main::ServiceTimerTick() {
    ServiceHoehe += 10;
    // The panel grows by 10 per tick from 30. Ticks one to eleven return true (40..140), and the
    // twelfth reaches 150 and returns false.
    return ServiceHoehe <= 144;
}

void Main::BereichClick(Bereich b) {
    AllesVerbergen();
    if (b == Bereich::Datei) return;  // the file area does not mark the league as changed
    a_.Gespeichert = false;
    if (b == Bereich::Teams) AktuellerSpieler = 1;
    // In January to June the Rückrunde (2) is shown, from July the Hinrunde.
    if (b == Bereich::Ergebnisse) AktuelleRunde = Kalender(a_.uhr.heute()).monat <= 6 ? 2 : 1;
}

void Main::SeiteOeffnen(const char* frage, const std::string& adresse) {
    // Asking whether to visit a page the program does not know would promise what the
    // answer cannot keep.
    if (adresse.empty()) {
        a_.benutzer.Information(kNichtVerfuegbar);
        return;
    }
    // Any answer other than No opens the page.
    if (a_.benutzer.Frage(frage, Knoepfe::JaNein) != Antwort::Nein) a_.benutzer.Oeffnen(adresse);
}

void Main::ProjektClick() {
    if (a_.benutzer.Frage("Soll das Dateiverzeichnis geöffnet werden ?", Knoepfe::JaNein) ==
        Antwort::Ja)
        a_.benutzer.Oeffnen(a_.pfade.Pfad_Files.string());
}

void Main::HerstellerClick() {
    SeiteOeffnen("Möchten Sie die ORBQ-Homepage besuchen ?", hersteller_.Homepage);
}

void Main::UpdateClick() {
    SeiteOeffnen("Möchten Sie nach einem neuen Update suchen ?", hersteller_.Update);
}

std::string Main::SperrLabelText() const {
    // hh:nn of the lock's end, the seconds dropped.
    const double tag = a_.SperreBis - std::floor(a_.SperreBis);
    const long sekunden = std::lround(tag * 86400) % 86400;
    char zeit[16];
    std::snprintf(zeit, sizeof zeit, "%02ld:%02ld", sekunden / 3600, sekunden / 60 % 60);
    return std::string("Die Online-Staffel ist bis ") + zeit + " gesperrt !";
}

void Main::SperrLabelClick() {
    a_.benutzer.Meldung(
        "Die Staffel ist online gerade gesperrt.\r\r"
        "Diese Sperre ist zu Ihrem Schutz, damit Sie in Ruhe mit der\r"
        "Staffel arbeiten können, ohne das Nutzer in dieser Zeit\r"
        "unbemerkt Daten ändern können.\r\r"
        "Sie können die Sperre bereits früher durch einen\r"
        "Datenabgleich ZUM Server wieder aufheben.\r");
}

// --- path settings ---------------------------------------------------------------------------

namespace {
// The rows in their order on the dialog.
constexpr fs::path Pfade::*kZeilenFeld[SettingForm::kZeilen] = {
    &Pfade::Pfad_Files, &Pfade::Pfad_Export, &Pfade::Pfad_HTML, &Pfade::Pfad_Temp,
    &Pfade::Pfad_Bericht};
}  // namespace

SettingForm::SettingForm(Anwendung& a) : a_(a) {
    for (int z = 0; z < kZeilen; ++z) Pfad[z] = (a.pfade.*kZeilenFeld[z]).string();
}

void SettingForm::DurchsuchenClick(int z) {
    // The row is remembered so that AuswahlUebernehmen writes the chosen folder into it.
    zeile_ = z;
    AuswahlOrdner = Pfad[z];
    AuswahlSichtbar = true;
}

void SettingForm::AuswahlUebernehmen(const std::string& ordner) {
    Pfad[zeile_] = ordner;
    AuswahlSichtbar = false;
}

void SettingForm::ZurueckClick() {
    // All rows are applied to the live paths before saving, so the new paths stay in use even when
    // writing the settings fails.
    for (int z = 0; z < kZeilen; ++z) a_.pfade.*kZeilenFeld[z] = Pfad[z];
    if (!PfadeSchreiben(a_.pfade))
        a_.benutzer.Fehler("Die Einstellungen konnten nicht gespeichert werden !");
}

}  // namespace zemo
