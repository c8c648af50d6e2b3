#pragma once
// File system helpers with the program's rules: whole-file writes go through a temporary
// file and a rename, so a failure never leaves a half-written target.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zemo {

// Writes the bytes to a temporary file in the target's folder, flushes it to the disk and
// renames it over the target. On any failure the target is as it was and false comes back.
// Files that are written anew from the league whenever asked (the pages of a web site) skip
// the flush to the disk with `aufDiePlatte` false: a site of hundreds of pages would otherwise
// wait on the disk once per page, and a page lost to a power cut is simply written again.
bool AtomarSchreiben(const std::filesystem::path& ziel, std::string_view bytes,
                     bool aufDiePlatte = true);

// Reads at most `hoechstens` bytes; nothing when the file cannot be opened.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei,
                                      std::size_t hoechstens = std::string::npos);

// Copies a file unless the target exists; false when it exists or the copy fails.
bool KopierenOhneUeberschreiben(const std::filesystem::path& von,
                                const std::filesystem::path& nach);

// An existing file without the owner's write bit.
bool IstSchreibgeschuetzt(const std::filesystem::path& p);

bool IstOrdner(const std::filesystem::path& p);
bool IstDatei(const std::filesystem::path& p);

// Case-insensitive comparison of a file name's extension (".lga", ".tmp").
bool HatEndung(const std::filesystem::path& p, std::string_view endung);

}  // namespace zemo
