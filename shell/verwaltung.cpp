/*
 * Implements the file management: whether the current league may be dropped, loading and saving
 * it, creating a new league from a filtered name, and choosing a backup target. The view only
 * reads the Verwaltung flags ZurueckSichtbar, SpeichernAktiv, BackupAktiv and Geschlossen, and the
 * methods set them after each step. A new league is created in LigaName once
 * Verwaltung::NeueLigaClick has returned true. The HTML template files are copied before the
 * league is reset and saved, so a failed copy leaves the league in memory as it was.
 */
#include "shell/verwaltung.h"

#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "rules/spielsysteme.h"
#include "shell/start.h"

namespace zemo {
namespace fs = std::filesystem;

void Verwaltung::ZeigenAusMenue() {
    ZurueckSichtbar = SpeichernAktiv = BackupAktiv = true;
    Geschlossen = false;
}

// BackupAktiv keeps its value here; only going back and saving are withheld.
void Verwaltung::ZeigenBeimStart() {
    ZurueckSichtbar = false;
    SpeichernAktiv = false;
    Geschlossen = false;
}

bool Verwaltung::OhneLiga() const { return a_.L().Einstellungen.DateiName.leer(); }

// No question is asked when the data is saved; otherwise only "Ja" lets the caller go on.
bool Verwaltung::DatenVerwerfen() {
    return a_.Gespeichert || a_.benutzer.Frage("Sollen die aktuellen Daten verworfen werden ?",
                                               Knoepfe::JaNein) == Antwort::Ja;
}

bool Verwaltung::NeueLigaClick() {
    // Read before asking, because the lock hint is hidden only when the user was actually asked
    // and answered "Ja".
    const bool gefragt = !a_.Gespeichert;
    if (!DatenVerwerfen()) return false;
    if (gefragt) a_.SperrHinweisSichtbar = false;
    a_.VorschlagDatum = a_.uhr.jetzt();
    return true;
}

bool Verwaltung::LigaLadenClick() {
    bool geladen = false;
    if (DatenVerwerfen()) {
        if (const auto datei = a_.benutzer.DateiOeffnen(a_.pfade.Pfad_Files, kLigaFilter)) {
            a_.LigaDatei = *datei;
            const LadeErgebnis e = LigaLaden(a_, true);
            // Every LadeErgebnis other than Fehlgeschlagen counts as loaded.
            geladen = e != LadeErgebnis::Fehlgeschlagen;
            if (geladen) {
                a_.Gespeichert = true;
                a_.Projektname = ProjektnameAus(*datei);
                a_.VorschlagDatum = a_.uhr.jetzt();
                // A loaded league may be saved and backed up from now on.
                ZurueckSichtbar = SpeichernAktiv = BackupAktiv = true;
                Geschlossen = true;
            } else if (OhneLiga()) {
                // A refused conversion leaves an empty league without a name: nothing to go
                // back to and nothing to save, as at start-up.
                a_.Projektname.clear();
                ZeigenBeimStart();
            }
        }
    }
    // The hint is hidden whatever the outcome, also after a "Nein" or a cancelled file choice.
    a_.SperrHinweisSichtbar = false;
    return geladen;
}

void Verwaltung::LigaSpeichernClick() {
    const std::string name = a_.L().Einstellungen.DateiName.get();
    if (a_.benutzer.Frage("Liga-Daten unter \"" + name + "\" speichern ?", Knoepfe::JaNein) !=
        Antwort::Ja)
        return;
    // When LigaDateiPfad yields no path, the user gets the error and nothing is written.
    if (const auto datei = LigaDateiPfad(a_, ".Lga")) {
        a_.LigaDatei = *datei;
        a_.LigaDateiName = name + ".Lga";
        LigaSpeichern(a_, true);
    } else {
        a_.benutzer.Fehler("FEHLER BEIM SPEICHERN");
    }
    a_.Gespeichert = true;
}

void Verwaltung::FormClose() { SystemAnwenden(a_, a_.L().Einstellungen.Spielsystem); }

// --- naming a new league ---------------------------------------------------------------------

std::string LigaName::Gefiltert(std::string_view text) {
    // Each entry is removed rather than replaced; the umlauts are multi-byte UTF-8 sequences and
    // are erased as a whole.
    static constexpr std::string_view kVerboten[] = {" ", ".", ",", "ö", "ä", "ü",  "Ä", "Ü", "Ö",
                                                     "#", ":", ";", "%", "/", "\\", "&", "\""};
    std::string aus(text);
    // The search goes on at i after an erase because the following text has moved into i; for
    // example "a..b" loses both dots and gives "ab".
    for (std::string_view z : kVerboten)
        for (std::size_t i = aus.find(z); i != std::string::npos; i = aus.find(z, i))
            aus.erase(i, z.size());
    return aus;
}

void LigaName::LigaNChange(std::string_view text) {
    // The edit takes at most 20 characters; count them in Windows-1252, as stored.
    Text<kMaxLaenge> t{};
    t.set(Gefiltert(text));
    text_ = t.get();
}

// At least three characters, counted in Windows-1252, so that a character such as "ß" counts once
// and not twice as it would in UTF-8.
bool LigaName::UebernehmenAktiv() const { return Utf8ZuCp1252(text_).size() >= 3; }

bool LigaName::UebernehmenClick() {
    if (!UebernehmenAktiv()) return false;
    const std::string n = text_;
    const fs::path v = a_.pfade.Pfad_HTML / "Vorlage";
    const fs::path z = a_.pfade.Pfad_HTML / n;
    std::error_code fehler;
    // An existing folder of that name stops the creation before anything is touched.
    if (fs::exists(z, fehler)) {
        a_.benutzer.Warnung("Verzeichnis \"" + z.string() +
                            "\" kann nicht angelegt werden!\r"
                            "Eventuell existiert bereits eine Liga mit diesem Namen !");
        return false;
    }
    // An error here is not checked; a missing folder shows up as a failed copy below.
    fs::create_directories(z, fehler);
    if (!KopierenOhneUeberschreiben(v / "index.htm", z / "index.htm") ||
        !KopierenOhneUeberschreiben(v / "Style.css", z / "Style.css")) {
        a_.benutzer.Meldung(
            "Fehler beim Erstellen der HTML-Dateien.\r"
            "Eventuell existiert das \"Vorlagen\"-Verzeichniss nicht !");
        // Removing the half-made folder lets the same name be tried again; a folder that remains
        // is reported.
        fs::remove_all(z, fehler);
        if (fehler || fs::exists(z))
            a_.benutzer.Meldung("Verzeichnis " + z.string() +
                                " konnte nicht wieder gelöschen werden !");
        return false;
    }
    LigaEinstellungen& e = a_.L().Einstellungen;
    e.DateiName.set(n);
    a_.Projektname = n;
    // The new name is stored, then the league is reset with today's date, and only then is the
    // file path set, so LigaSpeichern writes n + ".Lga" in the files folder.
    LigaReset(a_.L(), a_.pfade, a_.uhr.heute());
    a_.LigaDatei = a_.pfade.Pfad_Files / (n + ".Lga");
    a_.LigaDateiName = n + ".Lga";
    LigaSpeichern(a_, true);
    a_.Gespeichert = true;
    return true;
}

// --- backup ----------------------------------------------------------------------------------

BackupForm::BackupForm(Anwendung& a) : a_(a) { OrdnerGewaehlt(a.pfade.Pfad_Files); }

// BackupZiel derives the target from the chosen folder and today's date; the constructor starts
// with the files folder.
void BackupForm::OrdnerGewaehlt(const fs::path& ordner) {
    ziel_ = BackupZiel(ordner, a_.uhr.heute());
}

bool BackupForm::BackupStartenClick() { return BackupStarten(a_, ziel_); }

}  // namespace zemo
