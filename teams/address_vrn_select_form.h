#pragma once
// The club chooser of the address import ("Verein auswählen"): reads another league file
// into a record of its own and copies the addresses and homepage of one of its teams over
// the current team's.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

inline constexpr const char* kLigaDateiFilterZemo = "ZEMO Liga Dateien (*.Lga)|*.Lga";
inline constexpr const char* kAndereLigaFehler = "Die Datei konnte nicht eingelesen werden !";
inline constexpr const char* kImportAbbruch = "Der Import wird abgebrochen";
inline constexpr const char* kAnschriftenEingelesen = "Die Anschriften wurden eingelesen !";

class AddressVrnSelectForm {
public:
    // t: the team whose addresses are replaced.
    AddressVrnSelectForm(Anwendung& a, int t);
    ~AddressVrnSelectForm();

    std::string Caption = "Verein auswählen";
    std::string Hinweis = "Von welchem Verein soll importiert werden :";
    std::vector<std::string> Liste;  // the other league's teams
    int ListeIndex = -1;
    bool Geschlossen = false;  // the dialog should close now

    // The addresses dialog shows the team's addresses again.
    std::function<void()> Uebernommen;

    // Asks for the file and reads it; closes the chooser when that fails.
    void FormShow();
    // The same with the file already chosen.
    void DateiEinlesen(const std::filesystem::path& datei);

    void ListeClick(int index);
    void ListeDblClick(int index);
    void ZurueckClick();  // the back arrow takes the selected team
    void AbbrechenClick();

private:
    Anwendung& a;
    int team_;
    std::unique_ptr<LigaDaten> andere_;
    std::vector<int> slots_;  // the other league's slot of each list line
    void Uebernehmen(int index);
    void Schliessen();
};

}  // namespace zemo
