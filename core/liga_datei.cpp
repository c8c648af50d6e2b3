/*
 * Moves the league record between memory and disk as one raw byte image of LigaDaten. LigaLaden
 * first tries a plain read through LigaDateiLesen, falls back to converting an older generation,
 * and in every case then runs NachDemLaden. Saving writes LigaBytes through AtomarSchreiben.
 * AutoSpeichern first points LigaDatei and LigaDateiName at the .Tmp path, so later plain saves go
 * there as well. Backups copy Pfad_Files into a dated folder, and AutosaveKopienLoeschen removes
 * the .tmp copies.
 */
#include "core/liga_datei.h"

#include <cstring>
#include <system_error>

#include "core/dateien.h"
#include "core/konvertierung.h"
#include "core/zahlen.h"

namespace zemo {
namespace fs = std::filesystem;

std::string LigaBytes(const LigaDaten& liga) {
    // Because LigaDaten has alignment 1 and exactly kLigaGroesse bytes, these bytes are the whole
    // file image with no padding.
    return std::string(reinterpret_cast<const char*>(&liga), sizeof liga);
}

Lesestatus LigaDateiLesen(const fs::path& datei, LigaDaten& ziel) {
    const auto bytes = DateiLesen(datei, kLigaGroesse);
    if (!bytes) return Lesestatus::NichtLesbar;
    // A short file is rejected before any byte reaches `ziel`.
    if (bytes->size() < kLigaGroesse) return Lesestatus::ZuKurz;
    LigaEinstellungen e;
    std::memcpy(&e, bytes->data() + kEinstellungenOffset, sizeof e);
    // A season of 0 means the bytes are not a current league file, and LigaLaden then hands the
    // file to the conversion.
    if (e.Saison.get() == 0) return Lesestatus::OhneSaison;
    std::memcpy(static_cast<void*>(&ziel), bytes->data(), kLigaGroesse);
    return Lesestatus::Ok;
}

std::string DateiNameAusPfad(const fs::path& datei) {
    // Characters, not bytes: a UTF-8 name loses four whole characters.
    std::string name = Utf8ZuCp1252(datei.filename().string());
    // For "Kreisliga.Lga" this gives "Kreisliga". A name of four characters or fewer gives an
    // empty name.
    name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    Text<20> t{};
    t.setRoh(name);
    return t.get();
}

namespace {

// After every load: a one-day calendar entry ends on the day it begins.
void NachDemLaden(Anwendung& a) {
    for (auto& f : a.L().Einstellungen.Feiertage)
        if (f.Typ == 0 || f.Typ == 2) f.Bis = f.Von;
    a.LiveHinweisSichtbar = a.L().Einstellungen.IsLive == 1;
}

}  // namespace

LadeErgebnis LigaLaden(Anwendung& a, bool mitMeldung) {
    LadeErgebnis ergebnis = LadeErgebnis::Fehlgeschlagen;
    // Only this plain-load branch sets DateiName. The conversion branch leaves it to
    // LigaKonvertieren.
    if (LigaDateiLesen(a.LigaDatei, a.L()) == Lesestatus::Ok) {
        if (mitMeldung) a.benutzer.Meldung("Die Daten wurden geladen !");
        a.L().Einstellungen.DateiName.set(DateiNameAusPfad(a.LigaDatei));
        ergebnis = LadeErgebnis::Geladen;
    } else if (LigaKonvertieren(a, a.LigaDatei)) {
        a.benutzer.Meldung("Die Datei wurde erfolgreich konvertiert !");
        ergebnis = LadeErgebnis::Konvertiert;
    }
    // This also runs after a failed load, on the league that stayed in memory.
    NachDemLaden(a);
    return ergebnis;
}

bool LigaSpeichern(Anwendung& a, bool mitMeldung) {
    if (!AtomarSchreiben(a.LigaDatei, LigaBytes(a.L()))) {
        a.benutzer.Fehler("FEHLER BEIM SPEICHERN");
        return false;
    }
    if (mitMeldung)
        a.benutzer.Meldung("Die Daten wurden unter \"" + a.LigaDateiName + "\" gesichert !");
    return true;
}

std::optional<fs::path> LigaDateiPfad(const Anwendung& a, std::string_view endung) {
    const Text<20>& name = a.L().Einstellungen.DateiName;
    // The raw name is checked. When it is refused, AutoSpeichern reports a save error.
    if (!SichererLigaName(name.roh())) return std::nullopt;
    return a.pfade.Pfad_Files / (name.get() + std::string(endung));
}

bool AutoSpeichern(Anwendung& a) {
    const auto datei = LigaDateiPfad(a, ".Tmp");
    if (!datei) {
        a.benutzer.Fehler("FEHLER BEIM SPEICHERN");
        return false;
    }
    // The redirection stays in place, so a later LigaSpeichern also writes to the .Tmp file.
    a.LigaDatei = *datei;
    a.LigaDateiName = datei->filename().string();
    return LigaSpeichern(a, false);
}

fs::path BackupZiel(const fs::path& gewaehlt, double heute) {
    const Kalendertag k = Kalender(heute);
    char name[32];
    // The year is four digits and the month and day are two digits each, zero-padded, so names
    // sort by date.
    std::snprintf(name, sizeof name, "Backup_%04d%02d%02d", k.jahr, k.monat, k.tag);
    return OhneTrenner(gewaehlt) / name;
}

bool BackupStarten(Anwendung& a, const fs::path& ziel) {
    std::error_code fehler;
    fs::create_directories(ziel, fehler);
    // create_directories does not fail on a folder that already exists. IstOrdner catches a
    // non-folder already standing at that path.
    if (fehler || !IstOrdner(ziel)) {
        a.benutzer.Fehler(
            "Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !");
        return false;
    }
    for (const auto& e : fs::directory_iterator(a.pfade.Pfad_Files, fehler))
        if (e.is_regular_file(fehler))
            KopierenOhneUeberschreiben(e.path(), ziel / e.path().filename());
    a.benutzer.Meldung("Das Backup wurde erfolgreich ausgeführt !");
    return true;
}

void AutosaveKopienLoeschen(const Pfade& pfade) {
    std::error_code fehler;
    for (const auto& e : fs::directory_iterator(pfade.Pfad_Files, fehler))
        if (e.is_regular_file(fehler) && HatEndung(e.path(), ".tmp")) fs::remove(e.path(), fehler);
}

}  // namespace zemo
