#pragma once
// The internal statistics view: one statistic of the league as formatted text, to be read,
// copied or printed without any other program. It computes nothing of its own; it runs the
// computation unit and writes its work tables as lines.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/anwendung.h"
#include "stats/rechnen.h"

namespace zemo {

enum class Statistik {
    Anschriften,
    Tabelle,
    Spielplan,
    EinzelRangliste,
    DoppelRangliste,
    Bilanzen,
    Sonstiges
};

// One line of the rich text with its look.
struct StatZeile {
    std::string text;
    std::string schrift = "Courier New";
    int groesse = 10;
    bool fett = false;
    bool zentriert = false;
    friend bool operator==(const StatZeile&, const StatZeile&) = default;
};

// What the printer gets.
struct StatDruck {
    std::string titel;
    std::vector<StatZeile> zeilen;
};

class InterneStat {
public:
    // option: the index of the option chosen in the statistics dialog, in the order of its
    // list ("Tabelle", "Tabelle (Heimspiele)", ...).
    InterneStat(Anwendung& a, Statistik art, int option);

    const std::string Caption = "Interne Statistik";
    std::vector<StatZeile> zeilen;
    bool Verfuegbar = true;  // false for a statistic this view does not produce

    // The text as a whole, lines joined with CR LF.
    std::string Text() const;

    void DruckerEinstellenClick() { DruckerDialogAnzeigen = true; }
    bool DruckerDialogAnzeigen = false;
    StatDruck DruckenClick() const;
    void MarkierungKopierenClick(std::string_view markierung);
    void ZurueckClick() { Geschlossen = true; }
    bool Geschlossen = false;

private:
    Anwendung& a_;
    Rechnen r_;

    void Kopf();
    void Titel(const std::string& text);
    void Koerper(const std::string& text);
    void Tabelle(int option);
    void EinzelRangliste(int option);
    void DoppelRangliste(int option);
    // option 0 both halves, 1 the Hinrunde, 2 the Rückrunde; 3 to 5 the same sorted by home
    // team; always with the results.
    void Spielplan(int option);
    // option 0 the rosters, 1 to 3 the player balances per team (season, Hinrunde,
    // Rückrunde), 4 the rosters with birth dates, 5 and 6 the line-up lists of the halves.
    void Bilanzen(int option);
    void SpielerBilanzen(Runde runde);
    // The doubles of team t in the period, below its player balances.
    void TeamDoppel(Runde runde, int t);
    // option 0 to 5 the youth players, substitutes and locked players (each also with their
    // balances), 6 and 7 the birthday lists, 8 the average age per club.
    void Sonstiges(int option);
    void Geburtstage(bool nachAlter);
    void Durchschnittsalter();
    void Anschriften();
};

// The team as named in the internal statistics: club name and the team-number suffix. With
// `hoechstens` above 0 a longer name is cut to that many characters before its suffix.
std::string StatTeamName(const LigaDaten& liga, int team, int hoechstens = 0);

// A real player of a roster entry: an occupied slot that is not the walkover pseudo-player;
// nothing for any other slot number.
const SpielerDaten* EchterSpieler(const LigaDaten& liga, int p);

// The period as the suffix of a title: " (Hinrunde)", " (Rückrunde)", nothing for the season.
std::string RundenZusatz(Runde runde);

// The filled parts, each after its label ("Tel: "), joined with ", ".
std::string Verbinden(const std::vector<std::pair<std::string, std::string>>& teile);

// --- The player lists, shared with the other statistics of the site ------------------------

// The birth date as a day count; nothing when none was entered or the text is no date.
std::optional<double> Geburtsdatum(const SpielerDaten& sp);
// Full years from the birth date to the day `heute`.
int Alter(double geburt, double heute);

enum class SpielerListe { Jugend, Ersatz, Sperrvermerk };
// A roster entry on a list: team slot, position in its roster, player slot.
struct ListenEintrag {
    int team;
    int position;
    int spieler;
};
// The youth players (JFG or JES), the substitutes (an entry with a substitute code) or the
// players with the lock note, team by team in slot order and each in roster order.
std::vector<ListenEintrag> SpielerListeEintraege(const LigaDaten& liga, SpielerListe liste);

// "Januar" .. "Dezember" for 1..12.
const char* MonatsName(int monat);

// The real players with a birth date: oldest first, or through the calendar year; equal days
// in slot order.
std::vector<int> GeburtstagsFolge(const LigaDaten& liga, bool nachAlter);

// The ages of a club's regular players with a birth date, each player counted once.
struct VereinsAlter {
    std::string verein;
    std::vector<int> jahre;
};
// The clubs in the order of their first team slot.
std::vector<VereinsAlter> AlterJeVerein(const LigaDaten& liga, double heute);
// The average age with three significant digits and "," as decimal separator.
std::string AlterSchnitt(const std::vector<int>& jahre);

}  // namespace zemo
