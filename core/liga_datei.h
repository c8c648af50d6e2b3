#pragma once
// The league file: load, save, autosave and backup of the current league.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/anwendung.h"

namespace zemo {

inline constexpr const char* kLigaFilter =
    "Tischtennis Liga Daten (*.Lga)|*.Lga|Autosave Dateien|*.tmp";

enum class Lesestatus { Ok, NichtLesbar, ZuKurz, OhneSaison };

// Reads a current league file into `ziel`; `ziel` changes only when the file is one (a full
// record with a season). A longer file gives its first 218056 bytes.
Lesestatus LigaDateiLesen(const std::filesystem::path& datei, LigaDaten& ziel);

// The record's bytes, exactly as they go into the file.
std::string LigaBytes(const LigaDaten& liga);

enum class LadeErgebnis { Geladen, Konvertiert, Fehlgeschlagen };

// Loads LigaDatei into the current league. A file that is not a current league file goes to
// the conversion of older generations; when that fails too, the league in memory stays as
// it was. Sets DateiName from the file name on a plain load.
LadeErgebnis LigaLaden(Anwendung& a, bool mitMeldung);

// Writes the record to LigaDatei through a temporary file; on failure "FEHLER BEIM
// SPEICHERN" and the previous file is intact.
bool LigaSpeichern(Anwendung& a, bool mitMeldung);

// Pfad_Files/<DateiName><endung>; nothing when the league's name may not name a file.
std::optional<std::filesystem::path> LigaDateiPfad(const Anwendung& a, std::string_view endung);

// The autosave copy Pfad_Files/<DateiName>.Tmp.
bool AutoSpeichern(Anwendung& a);

// The league's name taken from a file path: the file name without its last four characters
// (the extension), cut to 20 characters.
std::string DateiNameAusPfad(const std::filesystem::path& datei);

// Backup_yyyymmdd in the chosen folder.
std::filesystem::path BackupZiel(const std::filesystem::path& gewaehlt, double heute);
// Copies every file of Pfad_Files into `ziel` without overwriting; false when the folder
// cannot be created.
bool BackupStarten(Anwendung& a, const std::filesystem::path& ziel);

// Deletes the autosave copies (*.tmp in Pfad_Files) when the program ends.
void AutosaveKopienLoeschen(const Pfade& pfade);

}  // namespace zemo
