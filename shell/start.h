#pragma once
// Start-up and close-down of the program, as far as the league data is concerned.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/anwendung.h"

namespace zemo {

// Checks the program folder, reads the folders and the game-systems catalogue and resets the
// league. Nothing when the program must end (missing "Files" folder or catalogue); the
// messages have been shown then.
std::unique_ptr<Anwendung> Programmstart(Benutzer& benutzer, const Uhr& uhr,
                                         const std::filesystem::path& programmPfad);

enum class StartFolge {
    LigaGeladen,      // the league named on the command line is loaded
    VerwaltungZeigen  // splash, then the file management that insists on a league
};

// The start timer's first tick: the league named as the first command-line parameter when it
// is an existing ".lga" file, else the file management. A command-line league that cannot be
// loaded also leads to the file management, so the user never works on an unnamed league.
StartFolge StartTimerTick(Anwendung& a, const std::optional<std::string>& ersterParameter);

// The message when the splash window closes on a screen that is not 96 dots per inch.
void IntroSchliessen(Anwendung& a, int bildschirmDpi);

struct Fensterlage {
    int links, oben, breite, hoehe;
};
// The main window, 800 x 570, centred and 15 pixels above the middle.
Fensterlage HauptfensterLage(int bildschirmBreite, int bildschirmHoehe);

// Closing the main window: the exit question; true when the user confirmed.
bool BeendenFrage(Anwendung& a);
// The program ends: the autosave copies are deleted.
void Beenden(Anwendung& a);

// The project name the main window shows for a league file: its name without the folder and
// without its last four characters.
std::string ProjektnameAus(const std::filesystem::path& datei);

// The installation files get their rights: the program's own files writable by the owner,
// the document templates read-only. Missing files are skipped.
void InstallationsRechteSetzen(const std::filesystem::path& programmPfad);

}  // namespace zemo
