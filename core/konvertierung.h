#pragma once
// League files of older program generations.

#include <filesystem>

#include "core/anwendung.h"

namespace zemo {

// Recognises an older generation by the file's size, asks the user and converts the file
// into the current format. True when the file is now a current league file and loaded.
// The old file is kept beside it as <name>.alt, or as <name>.1.alt, <name>.2.alt, ... when
// an .alt of other content is there (never overwriting one; the user is told where), and
// replaced in one step; when that fails the league in memory stays as it was. A refusal
// leaves an empty league.
bool LigaKonvertieren(Anwendung& a, const std::filesystem::path& datei);

}  // namespace zemo
