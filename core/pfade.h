#pragma once
// The program folder and the five working folders, read from "Setting.ini".

#include <filesystem>
#include <string_view>

namespace zemo {

struct Pfade {
    std::filesystem::path ProgrammPfad;  // holds Files/, HTML/, Templates/ and Setting.ini
    std::filesystem::path Pfad_Files;    // league files, autosave copies, side files
    std::filesystem::path Pfad_Export;
    std::filesystem::path Pfad_Temp;
    std::filesystem::path Pfad_HTML;
    std::filesystem::path Pfad_Bericht;  // match report texts
};

// The defaults: each folder under the program folder.
Pfade StandardPfade(const std::filesystem::path& programmPfad);

// The defaults, each replaced by its key of section "Pfade" of Setting.ini when the file
// exists and has the key.
Pfade PfadeLesen(const std::filesystem::path& programmPfad);

// Writes all five keys at once; false when the file could not be written.
bool PfadeSchreiben(const Pfade& pfade);

// The program folder: the executable's folder when it has "Files", else the per-user data
// folder ($XDG_DATA_HOME/zemo), seeded on first use from the installed shared data.
std::filesystem::path ProgrammPfadErmitteln(const std::filesystem::path& ausfuehrbareDatei);

// Whether a league's name (DateiName) may name its folders and side files: not empty, not
// only dots, no path separator, no control character. A name from a damaged or crafted league
// file must not lead out of the program's folders.
bool SichererLigaName(std::string_view name);

// A folder path as the program keeps it: without a trailing separator, unless it is the root.
std::filesystem::path OhneTrenner(std::filesystem::path p);

}  // namespace zemo
