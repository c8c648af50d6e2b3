#pragma once
// League files of older program generations.

#include <filesystem>

#include "core/anwendung.h"

namespace zemo {

// Recognises an older generation by the file's size, asks the user and converts the file
// into the current format. True when the file is now a current league file and loaded.
bool LigaKonvertieren(Anwendung& a, const std::filesystem::path& datei);

}  // namespace zemo
