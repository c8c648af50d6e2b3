#pragma once
// The desktop program as `zemo` starts it: the application's settings, the user port, the
// program folder, the league state and the main window with its start timer. The tests on a
// real desktop start it the same way.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/anwendung.h"
#include "core/uhr.h"
#include "ui/qt_benutzer.h"
#include "ui/t_main.h"

namespace zemo {

// Names, window symbol, the German locale and Qt's own German texts. Once, after the
// QApplication exists.
void ProgrammEinrichten();

struct Programm {
    QtBenutzer benutzer;
    SystemUhr uhr;
    std::unique_ptr<Anwendung> anwendung;
    std::unique_ptr<TMain> fenster;
};

// Reads the program folder and the catalogue and creates the main window; its start timer
// then loads `ersterParameter` or shows the splash and the file management. Nothing when the
// program must end (the messages have been shown).
std::unique_ptr<Programm> ProgrammStarten(const std::filesystem::path& programmPfad,
                                          const std::optional<std::string>& ersterParameter,
                                          bool unbeaufsichtigt = false);

}  // namespace zemo
