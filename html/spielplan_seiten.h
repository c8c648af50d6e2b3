#pragma once
// The schedule pages of the site: per half in date order or sorted by home team, with the
// holiday and separator rows, and the schedule row the team and statistics pages share.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// Which schedule pages the league's options ask for, and which half the main page shows.
struct SpielplanWahl {
    bool hinrunde = false;      // HTMLSpielplan entry 0
    bool rueckrunde = false;    // entry 1
    bool berichte = false;      // entry 3: match report pages
    bool uebersicht = false;    // entry 7: "SpielBerichte.htm"
    bool teamSortiert = false;  // entry 8
    int anzahl = 0;             // set entries among 0, 1, 7 and 8; a selection box when above 1
    int ersteHaelfte = 1;       // the half of "Spielplan.htm" when the box is shown
};
SpielplanWahl SpielplanWahlLesen(const LigaDaten& liga, const Uhr& uhr);

// The schedule selection box; the option of `aktuell` is marked. The option of the comment
// overview is marked in its own spelling.
void SpielplanAuswahlbox(Seitenpuffer& puffer, const SpielplanWahl& wahl, std::string_view aktuell);

// The used slots of half h by date, equal dates by slot; an unreadable date sorts first.
std::vector<int> DatumsFolge(const LigaDaten& liga, int h);

// W of the walkover marks: the larger winning threshold of the league's game system.
int LigaKampflosSpiele(const SystemKatalog& katalog, const LigaDaten& liga);

// The Hinrunde slot of the same pairing as a Rueckrunde match: reversed first, else the last
// one alike; slot 0 when there is none.
struct HinSpiel {
    int slot = 0;
    bool gedreht = false;
};
HinSpiel HinSpielFinden(const LigaDaten& liga, const SpielDaten& sp);

// The score of match (h, m) as the schedules show it: a walkover as "0 : W *", "W : 0 *" or
// "0 : 0 *", a known result as "9 : 4", nothing while it is open. Linked to the report page
// behind `berichtPrefix` when one is given and BerichtVerlinkt; a moved match adds " Vlg", or
// reads "Verlegt" without a score.
std::string SpielErgebnisText(const LigaDaten& liga, int h, int m, int kampflosSpiele,
                              std::optional<std::string_view> berichtPrefix);

// The number a match is shown with: m, plus LetzteHinSpiel in the Rueckrunde.
int SpielNummer(const LigaDaten& liga, int h, int m);

// "Paarung/1_007.htm" behind the prefix; "_s" before ".htm" for the set-results form.
std::string BerichtSeite(std::string_view prefix, int h, int m, bool saetze = false);

// The export writes the report page of match (h, m): reports are ticked, the match is complete,
// the pages of its half are written and both teams are still in the division.
bool BerichtGeschrieben(const LigaDaten& liga, int h, const SpielDaten& sp);
// A match's score links to its report page: the page is written and the match was played.
bool BerichtVerlinkt(const LigaDaten& liga, int h, const SpielDaten& sp);

// True when match (h, m) has a comment file.
bool HatKommentar(const Anwendung& a, int h, int m);

// The match comments for a whole group of pages: the comment folder is listed once instead of
// asking for every match's file, and each comment is read at most once.
class Kommentare {
public:
    explicit Kommentare(const Anwendung& a);
    // As HatKommentar at the time the list was made.
    bool vorhanden(int h, int m) const;
    // The comment's lines as HTML; none when there is no comment.
    const std::vector<std::string>& zeilen(int h, int m);

private:
    const Anwendung& a_;
    std::array<std::array<bool, kSpielSlots + 1>, kRunden + 1> da_{};
    std::map<std::pair<int, int>, std::vector<std::string>> gelesen_;
};

// What a row needs besides the match: the link prefix, W, and the page's walkover note.
struct ZeilenUmfeld {
    const Anwendung& a;
    std::string prefix;  // before "Paarung/": "" in the site folder, "../" one below
    int kampflosSpiele = 0;
    bool kampflosHinweis = false;            // set by every row that shows a walkover mark
    const Kommentare* kommentare = nullptr;  // without it each row looks for its comment file
};

// One row of a schedule table for match (h, m); the Hin column only for h = 2 with `hin`.
void SpielplanZeile(Seitenpuffer& puffer, ZeilenUmfeld& zeile, int h, int m, bool hin);

// Writes the schedule pages the options ask for into `ordner`.
void SpielplanSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner);
// The same with the comments of the export run.
void SpielplanSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner, const Kommentare& kommentare);

}  // namespace zemo
