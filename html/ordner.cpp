/*
 * Finds and prepares a league's site folder and removes its old pages. Every filesystem call uses
 * an error code, so a failing step is skipped rather than thrown. Paths are checked with
 * symlink_status throughout, so no link is followed. A template file comes from the first template
 * folder that can supply it.
 */
#include "html/ordner.h"

#include <string>
#include <system_error>
#include <vector>

#include "core/dateien.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Also false when the status cannot be read.
bool IstLink(const fs::path& p) {
    std::error_code f;
    return fs::is_symlink(fs::symlink_status(p, f));
}

// The template folders in the order they are tried.
std::vector<fs::path> VorlagenOrdner(const Pfade& pfade) {
    return {pfade.Pfad_HTML / "Vorlage", pfade.ProgrammPfad / "HTML" / "Vorlage"};
}

bool VorlageKopieren(const fs::path& ordner, const Pfade& pfade, const std::string& datei) {
    std::error_code f;
    // symlink_status makes even a dangling link count as present, so nothing is copied over it.
    if (fs::exists(fs::symlink_status(ordner / datei, f))) return true;
    // The first folder whose copy succeeds ends the search; a failed copy moves on to the next
    // folder.
    for (const fs::path& vorlage : VorlagenOrdner(pfade))
        if (IstDatei(vorlage / datei) &&
            KopierenOhneUeberschreiben(vorlage / datei, ordner / datei))
            return true;
    return false;
}

}  // namespace

std::optional<fs::path> SeitenOrdner(const Pfade& pfade, const LigaDaten& liga) {
    const std::string name = liga.Einstellungen.DateiName.get();
    // A rejected name gives nothing, and no site is written.
    if (!SichererLigaName(name)) return std::nullopt;
    return pfade.Pfad_HTML / name;
}

void AlteSeiteLoeschen(const fs::path& ordner) {
    std::error_code f;
    if (IstLink(ordner) || !fs::is_directory(fs::symlink_status(ordner, f))) return;
    // remove_all removes a link it meets, not what the link points to.
    for (const char* unter : {"Team", "Paarung", "Spieler"}) fs::remove_all(ordner / unter, f);
    // Paths are collected before any removal, since whether a directory iterator sees changes made
    // during iteration is unspecified.
    std::vector<fs::path> seiten;
    // An error ends the listing; the pages found up to then are still removed.
    for (fs::directory_iterator it(ordner, f), ende; !f && it != ende; it.increment(f)) {
        const fs::file_status status = it->symlink_status(f);
        if ((fs::is_regular_file(status) || fs::is_symlink(status)) &&
            HatEndung(it->path(), ".htm"))
            seiten.push_back(it->path());
    }
    for (const fs::path& seite : seiten) fs::remove(seite, f);
}

void VorlageBereitstellen(const fs::path& ordner, const Pfade& pfade, Benutzer& benutzer,
                          const std::string& datei) {
    if (!VorlageKopieren(ordner, pfade, datei))
        benutzer.Meldung("Die Datei " + datei +
                         " konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !");
}

void SeitenOrdnerVorbereiten(const fs::path& ordner, const Pfade& pfade, Benutzer& benutzer) {
    std::error_code f;
    // A folder that cannot be created is not reported here; the copies below then fail and are
    // reported.
    fs::create_directories(ordner, f);
    for (const std::string datei : {"index.htm", "Style.css"})
        VorlageBereitstellen(ordner, pfade, benutzer, datei);
}

fs::path UnterOrdner(const fs::path& ordner, std::string_view name) {
    const fs::path unter = ordner / name;
    std::error_code f;
    // The path is returned even when creating it failed.
    fs::create_directories(unter, f);
    return unter;
}

}  // namespace zemo
