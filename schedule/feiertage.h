#pragma once
// "Feiertage, Ferien und andere Termine": the division's calendar of 60 entries, edited by
// hand, taken over from another league file, or generated for a German state and a season.

#include <array>
#include <string>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

// Easter Sunday by Gauss's rule for the Gregorian calendar (1900..2099).
double Ostersonntag(int jahr);

// Used entries to the front in ascending order of their first day; equal days keep their
// order.
void FeiertageSortieren(LigaDaten& liga);
int FeiertageBelegt(const LigaDaten& liga);

// Empties every entry and writes the holidays of season `saison` for the state (item of the
// state box, 16 "Für alle gültig"), sorted by date.
void FeiertageGenerieren(LigaDaten& liga, int saison, int land);

// The base-data line: count + " Einträge vorhanden" or "- Keine Einträge vorhanden -".
std::string FeiertageZeile(const LigaDaten& liga);

inline const std::array<std::string, 17> kBundeslaender = {"Baden-Württemberg",
                                                           "Bayern",
                                                           "Berlin",
                                                           "Brandenburg",
                                                           "Bremen",
                                                           "Hanmburg",
                                                           "Hessen",
                                                           "Mecklenburg-Vorpommern",
                                                           "Niedersachsen",
                                                           "Nordrhein-Westfalen",
                                                           "Rheinland-Pfalz",
                                                           "Saarland",
                                                           "Sachsen",
                                                           "Sachsen-Anhalt",
                                                           "Schleswig-Holstein",
                                                           "Thüringen",
                                                           "Für alle gültig"};

enum FeiertagTyp { kFeiertag = 0, kFerien = 1, kVeranstaltung = 2 };

class FeiertagForm {
public:
    explicit FeiertagForm(Anwendung& a);

    bool Geschlossen = false;  // the dialog should close now

    std::vector<std::string> Liste;  // one line per used entry
    int Auswahl = -1;                // selected line, -1 none

    std::string Name;   // up to 30 characters
    int Typ = kFerien;  // "Feiertag", "Ferien", "Veranstalt."
    double Startdatum = 0;
    double Endedatum = 0;
    int Land = 0;  // item of the state box

    bool EndedatumSichtbar = true;
    bool SpeichernAktiv = false;
    bool LoeschenAktiv = false;
    bool NeuerEintragAktiv = true;
    bool AlleLoeschenAktiv = false;

    void ListeClick(int zeile);
    void NameChange(const std::string& text);
    void TypChange(int typ);
    void StartdatumChange(double datum);
    void EndedatumChange(double datum);
    void NeuerEintragClick();
    void SpeichernClick();
    void LoeschenClick();
    void AlleLoeschenClick();
    void GenerierenClick();
    void ImportierenClick();
    // Back: closes and gives the base-data dialog its line.
    std::string ZurueckClick();

private:
    void ListeAufbauen();
    void Anzeigen();
    void SpeichernPruefen();
    void Leeren();

    Anwendung& a_;
    std::vector<int> eintrag_;  // entry index (0-based) of each line
};

}  // namespace zemo
