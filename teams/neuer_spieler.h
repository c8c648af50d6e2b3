#pragma once
// The dialog that adds a player to a team's roster: a new player, a player taken over from
// another division's league file, or a player of another team of the same club as a
// substitute.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"
#include "teams/spieler_flags.h"

namespace zemo {

inline constexpr const char* kNeuerSpielerHilfe =
    "Neuen Spieler hinzufügen\r"
    "\r"
    "Bitte wählen Sie zuerst aus, ob der neue Spieler ein wirklich neuer Spieler\r"
    "ist, oder ob er bereits im Datenbestand ist (z.B. 2 Team, gleicher Verein).\r"
    "\r"
    "Ersatz aus Team/Pos : Bitte hier das eigentliche Team des Spieler eintragen,\r"
    "     wenn der Spieler ein Ersatzspieler ist.\r"
    "Geb.Datum : Das Geburtsdatum kann nur eingegeben werden, wenn diese Funktion\r"
    "     vorher bei den Grunddaten aktiviert wurde.\r"
    "JES : Um einen Jugendersatzspieler zu erstellen bitte sowohl \"Jugend\" anklicken,\r"
    "     als auch einen Eintrag unter \"Ersatz aus Team/Pos\" machen.";
inline constexpr const char* kErsatzHilfe =
    "Bitte wie folgt eintragen :  III/6  (für -> 3.Team, Platz 6)";

// Reads every *.Lga of the files folder except the league's own (files that are no current
// league file or have no season are skipped) and lists their roster players, sorted.
FremdLigen FremdSpielerLesen(const Anwendung& a);

class NeuerSpieler {
public:
    NeuerSpieler(Anwendung& a, int team);

    int Weg = 1;  // 1 new, 2 from another division, 3 from the club's other teams

    // way 1
    std::string Vorname, Nachname, GebDatum, Ersatz, SpielerNr;
    SpielerFlags Flags;  // "Gesperrt" is not offered: a new player is never locked
    bool GebDatumAktiv = false;
    Farbe GebDatumFarbe = farbe::Silber;
    bool SpielerNrAktiv = false;
    std::string Fokus;

    // way 2
    std::vector<std::string> Weg2Liste;
    int Weg2Index = -1;
    // way 3
    std::vector<std::string> Weg3Liste;
    int Weg3Index = -1;

    bool Geschlossen = false;  // the dialog should close now
    // The team dialog shows its roster again with the given position selected.
    std::function<void(int)> KaderGeaendert;

    void Weg1Click();
    void Weg2Click();
    void Weg3Click();
    void Weg2Change(int index);  // choosing a player fills way 1
    void Weg3Change(int index);
    void Weg3Enter();       // entering the list of way 3
    void SpeichernClick();  // the back arrow, Enter in a drop-down, "SES" or "Weiblich"
    void AbbrechenClick();
    void HilfeClick();
    void ErsatzHilfeClick();
    void Weg2HilfeClick();

private:
    Anwendung& a;
    int t_;
    std::vector<FremdSpieler> fremd_;
    std::vector<std::string> fremdLigen_;
    std::vector<int> weg3Spieler_;
    void Leeren();
    void Weg3Aufbauen();
    void NeuAufnehmen();
    void AusVereinAufnehmen();
};

}  // namespace zemo
