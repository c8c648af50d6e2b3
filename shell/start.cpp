/*
 * Start-up and shutdown of the program around the league data. Programmstart checks for the
 * "Files" folder, builds the Anwendung from the folders PfadeLesen finds, sets the rights of the
 * installation files, loads the game-systems catalogue and resets the league. It returns nothing
 * when a step fails. StartTimerTick runs after it and either loads the league named on the command
 * line or resets again for the file management. BeendenFrage records the user's answer in
 * BeendenBestaetigt, and Beenden removes the autosave copies.
 */
#include "shell/start.h"

#include <random>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

// Files the program itself may replace (updates) and the templates it must never change.
constexpr const char* kBeschreibbar[] = {
    "zemo",
    "zemo-cli",
    "Files/Frame.wrk",
    "Files/Test.Lga",
    "Files/Original.Par",
    "Files/SplSystem.ssy",
    "HTML/Style.css",
    "HTML/Vorlage/index.htm",
    "HTML/Vorlage/Style.css",
};
// These files lose write rights for owner, group and others alike; read and execute bits stay as
// they are.
constexpr const char* kSchreibgeschuetzt[] = {
    "Templates/ExcelTemplate.xls",
    "Templates/AccessTemplate.mdb",
    "Templates/WordTemplate.mdb",
};

}  // namespace

void InstallationsRechteSetzen(const fs::path& programmPfad) {
    // The error_code overloads never throw, so a file whose rights cannot be changed is left as it
    // is and the loop goes on; fehler is not read.
    std::error_code fehler;
    // perm_options::add only sets owner_write and leaves every other bit of the file untouched.
    for (const char* name : kBeschreibbar)
        if (IstDatei(programmPfad / name))
            fs::permissions(programmPfad / name, fs::perms::owner_write, fs::perm_options::add,
                            fehler);
    for (const char* name : kSchreibgeschuetzt)
        if (IstDatei(programmPfad / name))
            fs::permissions(
                programmPfad / name,
                fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                fs::perm_options::remove, fehler);
}

std::unique_ptr<Anwendung> Programmstart(Benutzer& benutzer, const Uhr& uhr,
                                         const fs::path& programmPfad) {
    // Checked before the Anwendung exists; a null result tells the caller to end the program.
    if (!IstOrdner(programmPfad / "Files")) {
        benutzer.Fehler("Das Unterverzeichnis Files wurde nicht gefunden !");
        benutzer.Meldung("Das Programm wird wieder beendet.");
        return nullptr;
    }
    auto a = std::make_unique<Anwendung>(benutzer, uhr, PfadeLesen(programmPfad));
    // Uses the program path as PfadeLesen stored it, not the raw argument.
    InstallationsRechteSetzen(a->pfade.ProgrammPfad);
    // Returning here destroys the half-built Anwendung with the unique_ptr.
    if (SystemKatalogLaden(*a) == KatalogStatus::Fehlt) return nullptr;
    // A freshly reset league counts as saved, so closing now asks the short exit question.
    a->Gespeichert = true;
    a->BeendenBestaetigt = false;
    LigaReset(a->L(), a->pfade, uhr.heute());
    a->VorschlagDatum = uhr.jetzt();
    // Seeded from random_device on every start, so the random sequences differ between runs.
    a->Zufall.seed(std::random_device{}());
    return a;
}

std::string ProjektnameAus(const fs::path& datei) {
    const std::string name = datei.filename().string();
    // Drops the last four characters whatever they are: "Liga.lga" gives "Liga"; a name of four
    // characters or fewer, such as "a.lg", gives "".
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

StartFolge StartTimerTick(Anwendung& a, const std::optional<std::string>& ersterParameter) {
    a.Gespeichert = true;
    // Cleared before the load attempt so that a failed load cannot leave the previous file name
    // behind.
    a.L().Einstellungen.DateiName.leeren();
    if (ersterParameter && IstDatei(*ersterParameter) && HatEndung(*ersterParameter, ".lga")) {
        a.LigaDatei = *ersterParameter;
        // Any result other than Fehlgeschlagen counts as loaded.
        if (LigaLaden(a, true) != LadeErgebnis::Fehlgeschlagen) {
            a.Projektname = ProjektnameAus(a.LigaDatei);
            return StartFolge::LigaGeladen;
        }
    }
    // Whatever a failed load left in the league is replaced by a fresh league.
    LigaReset(a.L(), a.pfade, a.uhr.heute());
    return StartFolge::VerwaltungZeigen;
}

void IntroSchliessen(Anwendung& a, int bildschirmDpi) {
    if (bildschirmDpi == 96) return;
    a.benutzer.Meldung(
        "Wie haben auf Ihrem System \"große Schriften\" eingestellt.\r"
        "Dies kann unter Umständen zu Fehldarstellungen führen.");
}

Fensterlage HauptfensterLage(int bildschirmBreite, int bildschirmHoehe) {
    // Example for 1920 x 1080: left (1920 - 800) / 2 = 560, top (1080 - 570) / 2 - 15 = 240.
    return {static_cast<int>(RundenGerade((bildschirmBreite - 800) / 2.0)),
            static_cast<int>(RundenGerade((bildschirmHoehe - 570) / 2.0 - 15)), 800, 570};
}

bool BeendenFrage(Anwendung& a) {
    const char* text =
        a.Gespeichert ? "Wollen sie ZEMO wirklich beenden ?"
                      : "Wollen sie ZEMO wirklich beenden ?\rHaben sie alle Daten gespeichert ?";
    // Every answer other than Ja, including Nein, gives false; the result is also kept on the
    // Anwendung.
    a.BeendenBestaetigt = a.benutzer.Frage(text, Knoepfe::JaNein) == Antwort::Ja;
    return a.BeendenBestaetigt;
}

// Only the autosave copies are removed; the league itself is not saved here.
void Beenden(Anwendung& a) { AutosaveKopienLoeschen(a.pfade); }

}  // namespace zemo
