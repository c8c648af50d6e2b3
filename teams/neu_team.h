#pragma once
// The dialog that adds a team or renames one.

#include <functional>
#include <string>

#include "core/anwendung.h"

namespace zemo {

inline constexpr const char* kNeuTeamHilfeNr =
    "Hier bitte eintragen, ob es sich um das 1., 2. usw Team eines\rVereins handelt :  TSV "
    "Dackeldorf III ->  3\r\rDiese Nummer wird sowohl bei beiden Name (lang/kurz) angezeigt !!";
inline constexpr const char* kNeuTeamHilfe =
    "Der Vereinsname erscheint bei allen Programm-internen Beschreibungen und\r"
    "einigen Statistiken. Wo es vom Platz her geht, wird allerdings der lange Vereinsname"
    "\r"
    "verwendet. Daher bitte in beiden Feldern passende Werte eintragen.";
inline constexpr const char* kNeuTeamHilfeExtra =
    "In diesem Feld kann eine individuelle Nummer für das Team vergeben werden.\r\r"
    "! Diese Nummer wird z.Z. jedoch lediglich beim MySQL Export verwendet !";

class NeuTeam {
public:
    // umbenennen: the team slot to rename; 0 adds a new team.
    NeuTeam(Anwendung& a, int umbenennen);

    std::string Caption;
    std::string Name;      // short name, up to 20 characters
    std::string NameLang;  // long name, up to 35
    std::string Nr = "1";  // the drop-down "Nr." (1..15)
    std::string Extra;     // IndividNr, up to 10
    bool SpeichernAktiv = false;
    std::string Fokus = "Name";  // "Name", "Nr", "NameLang", "Extra"
    bool Geschlossen = false;    // the dialog should close now

    // The team dialog makes the given team current and shows it again.
    std::function<void(int)> TeamGeaendert;

    void NameChange(const std::string& text);
    void NameLangChange(const std::string& text);
    void NrChange(const std::string& text);
    void ExtraChange(const std::string& text);
    void NameEnter();
    void NameLangEnter();
    void ExtraEnter();
    void NrEnter();
    void SpeichernClick();
    void ZurueckClick();
    void HilfeNrClick();
    void HilfeClick();
    void HilfeExtraClick();

private:
    Anwendung& a;
    int slot_;
    bool NameLangGenug() const;
    bool Doppelt(const std::string& name, int nr) const;
    void Geaendert(int t);
};

}  // namespace zemo
