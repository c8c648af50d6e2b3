#pragma once
// The dialog "Spieler für Hin- und Rückrunde": a team's three display line-up lists (whole
// season, Hinrunde, Rückrunde), which players the team statistics show and in which order.

#include <array>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "teams/team.h"

namespace zemo {

inline constexpr const char* kSplHinRuckHinweis =
    "Durch Aktivieren der Boxen kann die Darstellung der Spieler in den Statistiken geändert "
    "werden :";

inline constexpr const char* kSplHinRuckHilfe =
    "In diesem Menü kann eine individuelle Darstellung/Auswahl der Spieler für\r"
    "die Teamstatistiken festgelegt werden.\r\r"
    "Hinrunde/Rückrunde : Die Einstellung kann getrennt für Hin und Rückrunde erfolgen.\r\r"
    "Häkchen : Damit ein Spieler nicht in den Teamstatistiken erscheint, muss einfach\r"
    "          der Haken aus der Box vor dem Spielername entfernt werden.\r\r"
    "Reihenfolge : Die Reihenfolge, in der die Spieler in den Statistiken erscheinen,\r"
    "          kann durch die Pfeiltasten getauscht werden.\r";

// The text of line-up list r's (1..3) entry k (1..30) of team t; empty when the entry is
// not shown (no player or the pseudo-player).
std::string AufstellungZeileText(const LigaDaten& liga, int t, int r, int k);

class SplHinRuckForm {
public:
    struct Zeile {
        std::string text;
        bool angehakt = false;
        int eintrag = 0;  // the list entry (1..30) the line shows
    };

    struct Spalte {
        std::string beschriftung;  // "Ges. Saison", "Hinrunde", "Rückrunde"
        bool box = false;          // the column's check box
        std::vector<Zeile> zeilen;
        int auswahl = -1;  // selected line, -1 = none
        Steuerung liste, hoch, runter;
    };

    // Team t is the team shown in the team dialog.
    SplHinRuckForm(Anwendung& a, int t);

    std::string Titel = "Spieler für Hin- und Rückrunde";
    std::string Hinweis = kSplHinRuckHinweis;
    std::array<Spalte, 3> Spalten;  // index r-1 for list r

    // --- handlers (r = 1 whole season, 2 Hinrunde, 3 Rückrunde) ---
    void FormShow();
    void BoxClick(int r, bool angehakt);
    void NeuEinlesenClick(int r);
    void ListeClick(int r, int zeile);
    void ListeClickCheck(int r, int zeile, bool angehakt);
    void HochClick(int r);
    void RunterClick(int r);
    void HilfeClick();

private:
    Anwendung& a;
    int t;
    std::array<bool, 3> warLeer{};  // the lists that were empty when the dialog opened

    AufstellungsEintrag* liste(int r);
    void Anzeigen(int r, int auswahl = 0);
    void AusRosterFuellen(int r);
    void Verschieben(int r, int richtung);
};

}  // namespace zemo
