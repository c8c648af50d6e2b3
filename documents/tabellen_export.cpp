/*
 * Exports the division to an Excel workbook through libxlsxwriter. TabellenExport checks the name
 * and the folder and copies the application; MappeFuellen then creates seven sheets and fills them
 * from one Rechnen working on the copy. Blatt writes typed Zelle values at 1-based positions and
 * asks the shared Mappe for a cached format per Stil, so equal styles reuse one format. The
 * workbook goes to a hidden temporary file in the target folder and is renamed only after
 * workbook_close succeeds. Each filler recomputes in Rechnen what it reads before reading it,
 * because all sheets share that one instance.
 */
#include "documents/tabellen_export.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "core/namen.h"
#include "core/pfade.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace fs = std::filesystem;
namespace {

// --- cells and formats ---------------------------------------------------------------------

// What a cell holds. Numbers stay numbers, so the spreadsheet can compute with them; what must
// keep its exact form (times, scores, balances, telephone numbers) is a text cell.
enum class Art { Text, Zahl, Differenz, Rang, Datum };

// A Text cell uses text; every other kind uses zahl.
struct Zelle {
    Art art = Art::Text;
    std::string text;
    double zahl = 0;
};

Zelle Text(std::string s) { return {Art::Text, std::move(s), 0}; }
Zelle Zahl(double z) { return {Art::Zahl, "", z}; }
// Shown with "+" when positive.
Zelle Differenz(long long z) { return {Art::Differenz, "", static_cast<double>(z)}; }
// Shown as "3."; an empty text cell where a place is shared with the row above.
Zelle Rang(int platz) { return {Art::Rang, "", static_cast<double>(platz)}; }
// A stored date becomes a date cell; text that is no date stays as it is.
Zelle DatumZelle(const std::string& text) {
    if (const std::optional<double> d = TextZuDatum(text)) return {Art::Datum, "", *d};
    return Text(text);
}

// The key of the format cache; the defaulted comparison lets it order a std::map.
struct Stil {
    Art art = Art::Text;
    bool fett = false;
    bool rahmen = false;
    int groesse = 0;  // 0: the workbook's own size
    auto operator<=>(const Stil&) const = default;
};

class Mappe {
public:
    explicit Mappe(lxw_workbook* wb) : wb_(wb) {}
    lxw_workbook* wb() { return wb_; }

    lxw_format* Format(const Stil& s) {
        // formate_[s] inserts a null pointer for a new style, which the reference then fills, so
        // each distinct Stil creates exactly one format in the workbook.
        lxw_format*& f = formate_[s];
        if (f) return f;
        f = workbook_add_format(wb_);
        if (s.fett) format_set_bold(f);
        if (s.rahmen) format_set_border(f, LXW_BORDER_THIN);
        if (s.groesse > 0) format_set_font_size(f, s.groesse);
        // "+0;-0;0" shows 4 as +4, -4 as -4 and 0 as 0. "0\".\"" shows 3 as 3. A plain Zahl gets
        // no number format.
        if (s.art == Art::Differenz) format_set_num_format(f, "+0;-0;0");
        if (s.art == Art::Rang) format_set_num_format(f, "0\".\"");
        if (s.art == Art::Datum) format_set_num_format(f, "dd.mm.yyyy");
        // Text cells keep leading zeros and forms like "9:3" however the user edits them.
        if (s.art == Art::Text) format_set_num_format(f, "@");
        return f;
    }

private:
    lxw_workbook* wb_;
    std::map<Stil, lxw_format*> formate_;
};

// One worksheet; rows and columns count from 1 as the sheet shows them.
class Blatt {
public:
    Blatt(Mappe& m, const char* name) : m_(m), ws_(workbook_add_worksheet(m.wb(), name)) {}

    void Schreiben(int zeile, int spalte, const Zelle& z, bool fett = false, bool rahmen = false,
                   int groesse = 0) {
        // Converts the 1-based position to libxlsxwriter's 0-based row and column, and records the
        // cell's width for AutomatischeBreite.
        lxw_format* f = m_.Format({z.art, fett, rahmen, groesse});
        const auto r = static_cast<lxw_row_t>(zeile - 1);
        const auto c = static_cast<lxw_col_t>(spalte - 1);
        if (z.art == Art::Text)
            worksheet_write_string(ws_, r, c, z.text.c_str(), f);
        else
            worksheet_write_number(ws_, r, c, z.zahl, f);
        Merken(spalte, z);
    }

    // The cells from column A; with `rahmen` the row is framed up to column `breite` even
    // where a cell stays empty.
    void Zeile(int zeile, const std::vector<Zelle>& zellen, bool fett = false, bool rahmen = false,
               int breite = 0, int groesse = 0) {
        int spalte = 1;
        for (const Zelle& z : zellen) Schreiben(zeile, spalte++, z, fett, rahmen, groesse);
        if (!rahmen) return;
        // The blanks use a framed text format. A row of 3 cells with breite 10 therefore keeps its
        // frame over columns 4 to 10, as the withdrawn teams in TabelleFuellen need.
        lxw_format* f = m_.Format({Art::Text, fett, true, groesse});
        for (; spalte <= breite; ++spalte)
            worksheet_write_blank(ws_, static_cast<lxw_row_t>(zeile - 1),
                                  static_cast<lxw_col_t>(spalte - 1), f);
    }

    // Cells von..bis of one row merged, holding the cell's value.
    void Verbunden(int zeile, int von, int bis, const Zelle& z, bool fett = false,
                   int groesse = 0) {
        lxw_format* f = m_.Format({z.art, fett, false, groesse});
        const auto r = static_cast<lxw_row_t>(zeile - 1);
        // The range is merged with an empty string, and the value is then written into its first
        // cell, so a number or date keeps its type.
        worksheet_merge_range(ws_, r, static_cast<lxw_col_t>(von - 1), r,
                              static_cast<lxw_col_t>(bis - 1), "", f);
        Schreiben(zeile, von, z, fett, false, groesse);
    }

    // The sheet's title in A1, merged over A1:C1.
    void Titel(const std::string& titel, int groesse) {
        Verbunden(1, 1, 3, Text(titel), false, groesse);
    }

    void Breiten(std::initializer_list<double> breiten) {
        int spalte = 1;
        for (double b : breiten) Breite(spalte++, b);
    }
    void Breite(int spalte, double breite) {
        const auto c = static_cast<lxw_col_t>(spalte - 1);
        worksheet_set_column(ws_, c, c, breite, nullptr);
    }
    // As wide as the longest text written into the column.
    void AutomatischeBreite(int spalte) {
        const auto it = laengste_.find(spalte);
        // 8.43 is the minimum width; a longest text of 20 characters gives 21.
        Breite(spalte, it == laengste_.end() ? 8.43 : std::max(8.43, it->second + 1.0));
    }

private:
    void Merken(int spalte, const Zelle& z) {
        // A non-text cell counts as 10 characters; text length is counted in UTF-8 characters, not
        // bytes.
        const double laenge = z.art == Art::Text ? Utf8Laenge(z.text) : 10;
        double& l = laengste_[spalte];
        l = std::max(l, laenge);
    }

    Mappe& m_;
    lxw_worksheet* ws_;
    // The longest content per 1-based column. Only cells written through Schreiben count, not
    // blanks.
    std::map<int, double> laengste_;
};

// --- labels --------------------------------------------------------------------------------

bool Gewertet(const TeamDaten& t) { return t.belegt() && !t.Zurueckgezogen && !t.Gestrichen; }

// Club name and numeral, nothing for team number 1 (the table, rankings, team statistics).
std::string TeamLabel(const LigaDaten& liga, int t) {
    // Slots outside 1..kTeams give an empty label instead of reading liga.team.
    if (t < 1 || t > kTeams) return "";
    const TeamDaten& team = liga.team(t);
    return team.Vereinsname.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr);
}

// Club name and numeral, also for team number 1 (the addresses).
std::string TeamLabelMitNummer(const LigaDaten& liga, int t) {
    const TeamDaten& team = liga.team(t);
    return team.Vereinsname.get() + " " + TeamNumeral(liga, team.TeamNr);
}

std::string Bilanz(long long siege, long long niederlagen, const char* trenner) {
    return std::to_string(siege) + trenner + std::to_string(niederlagen);
}

// --- sheet 1: the league table ---------------------------------------------------------------

void TabelleFuellen(Blatt& b, const LigaDaten& liga, Rechnen& r, Runde runde, double heute) {
    // Computes the round's total table. The title takes A1:C1, and today's date is merged over
    // H1:J1 as a date cell.
    r.TabelleBerechnen({.runde = runde});
    b.Titel("Tabelle", 0);
    b.Verbunden(1, 8, 10, {Art::Datum, "", heute});
    b.Breiten({6, 22, 7, 3, 3, 3, 6, 7, 6, 7});
    constexpr int kSpalten = 10;
    b.Zeile(3,
            {Text("Platz"), Text("Verein"), Text("Spiele"), Text("S"), Text("U"), Text("N"),
             Text("Sätze"), Text("Spiele"), Text("+/-"), Text("Punkte")},
            true, true, kSpalten);

    // With points scheme 1, points appear as "plus:minus" text; otherwise only the plus points
    // appear, as a number.
    const bool punktePaar = liga.Einstellungen.Punkte == 1;
    int zeile = 4;
    // Places run 1, 2, 3 without regard to ties and count only teams that are occupied and neither
    // withdrawn nor struck.
    int platz = 0;
    for (int i = 1; i <= r.RangAnzahl && i <= kTeams; ++i) {
        const int t = r.Rangfolge[i];
        if (t < 1 || t > kTeams || !Gewertet(liga.team(t))) continue;
        const TabellenZeile& z = r.Tabelle[t];
        b.Zeile(zeile++,
                {Zahl(++platz), Text(TeamLabel(liga, t)), Zahl(z.Spiele), Zahl(z.Siege),
                 Zahl(z.Unentschieden), Zahl(z.Niederlagen),
                 Differenz(z.SaetzeGewonnen - z.SaetzeVerloren),
                 Text(Bilanz(z.SpieleGewonnen, z.SpieleVerloren, ":")),
                 Differenz(z.SpieleGewonnen - z.SpieleVerloren),
                 punktePaar ? Text(Bilanz(z.PlusPunkte, z.MinusPunkte, ":")) : Zahl(z.PlusPunkte)},
                false, true, kSpalten);
    }
    // A second pass over the same order adds occupied teams that are withdrawn or struck. They go
    // below the ranked teams and get no place.
    for (int i = 1; i <= r.RangAnzahl && i <= kTeams; ++i) {
        const int t = r.Rangfolge[i];
        if (t < 1 || t > kTeams || !liga.team(t).belegt() || Gewertet(liga.team(t))) continue;
        b.Zeile(zeile++,
                {Text(""), Text(TeamLabel(liga, t)),
                 Text(liga.team(t).Zurueckgezogen ? "Zurückgezogen" : "Gestrichen")},
                false, true, kSpalten);
    }
}

// --- sheets 2 and 3: the schedules -----------------------------------------------------------

std::string Ergebnis(const SpielDaten& sp, int kampflosSpiele) {
    const std::string w = std::to_string(kampflosSpiele);
    std::string e;
    // With kampflosSpiele 9: Kampflos 2 gives "9 : 0 *", 1 gives "0 : 9 *" and 3 gives "0 : 0 *".
    // Kampflos 0 shows the played score only for Status 0 or 5; otherwise the cell stays empty.
    if (sp.Kampflos == 2)
        e = w + " : 0 *";
    else if (sp.Kampflos == 1)
        e = "0 : " + w + " *";
    else if (sp.Kampflos == 3)
        e = "0 : 0 *";
    else if (sp.Kampflos == 0 && (sp.Status == 0 || sp.Status == 5))
        e = std::to_string(sp.SpieleHeim) + " : " + std::to_string(sp.SpieleGast);
    // A moved match shows "Verlegt" alone, or " Vlg" after a result.
    if (sp.Verlegt == 1) e = e.empty() ? "Verlegt" : e + " Vlg";
    return e;
}

Zelle SpielNummer(const LigaDaten& liga, int h, int s) {
    const LigaEinstellungen& e = liga.Einstellungen;
    if (e.SpielNrAnzeigen) return Text(e.SpielNrPrefix.get() + liga.spiel(h, s).SpielNr.get());
    // Without stored numbers, the Rückrunde continues the Hinrunde's count: slot 3 with
    // LetzteHinSpiel 45 shows 48.
    return Zahl(h == 2 ? s + e.LetzteHinSpiel : s);
}

std::string TeamKurz(const LigaDaten& liga, int t) {
    if (t < 1 || t > kTeams) return "";
    return MitTeamNumeral(liga, liga.team(t).Name.get(), liga.team(t).TeamNr);
}

void SpielplanFuellen(Blatt& b, const LigaDaten& liga, int h, int kampflosSpiele) {
    b.Titel(h == 1 ? "Hinrunde" : "Rückrunde", 16);
    b.Breiten({7, 12, 10, 5, 25, 25, 8});
    constexpr int kSpalten = 7;
    b.Zeile(3,
            {Text("Nr"), Text("Wochentag"), Text("Datum"), Text("Zeit"), Text("Heimteam"),
             Text("Auswärtsteam"), Text("Ergebnis")},
            true, true, kSpalten);
    int zeile = 4;
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& sp = liga.spiel(h, s);
        if (!sp.belegt()) continue;
        // The weekday is filled in only when the stored date parses; DatumZelle keeps an
        // unparsable date as text.
        const std::optional<double> datum = TextZuDatum(sp.Datum.get());
        b.Zeile(
            zeile++,
            {SpielNummer(liga, h, s), Text(datum ? WochentagName(WochentagAbMontag(*datum)) : ""),
             DatumZelle(sp.Datum.get()), Text(sp.Uhrzeit.get()), Text(TeamKurz(liga, sp.HeimTeam)),
             Text(TeamKurz(liga, sp.GastTeam)), Text(Ergebnis(sp, kampflosSpiele))},
            false, true, kSpalten);
    }
}

// --- sheets 4 and 5: the rankings ------------------------------------------------------------

const char* PaarkreuzTitel(int g, int abschnitte) {
    // With three sections, 1 is top, 2 is middle and 3 is bottom; with two sections there is no
    // middle.
    if (abschnitte == 1) return "Ergebnis";
    if (g == 1) return "Oberes Paarkreuz";
    if (g == abschnitte) return "Unteres Paarkreuz";
    return "Mittleres Paarkreuz";
}

// The place column: empty where the balance equals the one of the row above.
Zelle Platz(int platz, long long siege, long long niederlagen, long long& vorSiege,
            long long& vorNiederlagen) {
    // The previous balance is updated on every row, so a tie runs on: three rows at 5:1 read "1.",
    // "", "". Place 1 is always numbered.
    const bool gleich = platz > 1 && siege == vorSiege && niederlagen == vorNiederlagen;
    vorSiege = siege;
    vorNiederlagen = niederlagen;
    return gleich ? Text("") : Rang(platz);
}

void EinzelFuellen(Blatt& b, const LigaDaten& liga, Rechnen& r, Runde runde,
                   const SystemParameter& system) {
    b.Titel("Einzel Rangliste", 16);
    b.Breiten({5, 26, 24, 8, 10, 10});
    // Balances are computed per group for the system's player count; gruppen is clamped to
    // 1..kGruppen before it is used as a bound.
    r.BilanzBerechnen({.runde = runde, .positionen = system.SpielerAnzahl, .paarweise = true});
    const int gruppen = std::clamp(system.Paarkreuze, 1, kGruppen);
    // Four groups are ranked as the two pair crosses.
    const int abschnitte = gruppen == 4 ? 2 : gruppen;
    int zeile = 3;
    for (int g = 1; g <= abschnitte; ++g) {
        // Each section ranks by group g, read through index g - 1, with MinEinzel passed to
        // RanglistePK.
        r.RanglistePK(g, liga.Einstellungen.MinEinzel);
        b.Verbunden(zeile++, 1, 2, Text(PaarkreuzTitel(g, abschnitte)), true);
        b.Zeile(zeile++,
                {Text("Platz"), Text("Name"), Text("Verein"), Text("Spiele"), Text("Spielbilanz"),
                 Text("Differenz")},
                true);
        // The tie memory restarts in each section, so every section's first place is numbered.
        long long vorS = 0, vorN = 0;
        for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
            const int p = r.Rangliste[platz];
            const SpielerBilanzZeile& z = r.SpielerBilanz[p];
            const long long s = z.Siege[g - 1], n = z.Niederlagen[g - 1];
            b.Zeile(zeile++,
                    {Platz(platz, s, n, vorS, vorN), Text(SpielerName(liga, p)),
                     Text(TeamLabel(liga, TeamDesSpielers(liga, p))), Zahl(z.Teilnahmen[g - 1]),
                     Text(Bilanz(s, n, " : ")), Differenz(s - n)});
        }
        // One empty row separates the sections.
        ++zeile;
    }
}

void DoppelFuellen(Blatt& b, const LigaDaten& liga, Rechnen& r, Runde runde) {
    b.Titel("Doppel Rangliste", 16);
    b.Breiten({5, 26, 26, 24, 8, 11, 9});
    // The pair balances are computed before the ranking that reads them; the ranking gets the
    // round's minimum from MindestDoppel.
    r.DoppelBilanzBerechnen({.runde = runde});
    r.DoppelRanglisteBerechnen(r.MindestDoppel(runde), 0);
    b.Verbunden(3, 1, 2, Text("Ergebnis"), true);
    b.Zeile(4,
            {Text("Platz"), Text("Spieler 1"), Text("Spieler 2"), Text("Verein"), Text("Spiele"),
             Text("Spielbilanz"), Text("Differenz")},
            true);
    long long vorS = 0, vorN = 0;
    int zeile = 5;
    for (int platz = 1; platz <= r.DoppelRanglisteAnzahl(); ++platz) {
        const DoppelPaarZeile& p = r.DoppelPaar[r.DoppelRangliste[platz]];
        const long long s = p.SiegeGesamt, n = p.NiederlagenGesamt;
        b.Zeile(zeile++, {Platz(platz, s, n, vorS, vorN), Text(SpielerName(liga, p.SpielerA)),
                          Text(SpielerName(liga, p.SpielerB)), Text(TeamLabel(liga, p.Team)),
                          Zahl(p.EinsaetzeGesamt), Text(Bilanz(s, n, " : ")), Differenz(s - n)});
    }
}

// --- sheet 6: the addresses ------------------------------------------------------------------

void AnschriftenFuellen(Blatt& b, const LigaDaten& liga) {
    b.Titel("Anschriften und Adressen", 16);
    b.Breiten({22, 22, 20, 20});
    b.Breite(8, 30);
    b.Verbunden(3, 1, 3, Text("Mannschaftsführer"), true);
    b.Zeile(4,
            {Text("Verein"), Text("Name"), Text("Straße"), Text("PLZ/Ort"), Text("Tel"),
             Text("Mobil"), Text("Fax"), Text("Email"), Text("Dienst")},
            true);
    int zeile = 5;
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        // Entry 0 holds the team captain's address; the hall block below reads entry 1.
        const AnschriftDaten& f = liga.team(t).Anschriften[0];
        b.Zeile(zeile++,
                {Text(TeamLabelMitNummer(liga, t)), Text(f.Name.get()), Text(f.Strasse.get()),
                 Text(f.Ort.get()), Text(f.Telefon.get()), Text(f.Mobil.get()), Text(f.Fax.get()),
                 Text(f.EMail.get()), Text(f.Dienst.get())});
    }
    ++zeile;
    b.Verbunden(zeile++, 1, 3, Text("Sporthalle"), true);
    b.Zeile(zeile++, {Text("Verein"), Text("Name"), Text("Straße"), Text("PLZ/Ort"), Text("Tel")},
            true);
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        const AnschriftDaten& h = liga.team(t).Anschriften[1];
        b.Zeile(zeile++, {Text(TeamLabelMitNummer(liga, t)), Text(h.Name.get()),
                          Text(h.Strasse.get()), Text(h.Ort.get()), Text(h.Telefon.get())});
    }
    // Columns 5, 6, 7 and 9 are sized only after both blocks are written, because their widths
    // come from what Schreiben recorded. Columns 1 to 4 and 8 keep fixed widths.
    for (int spalte : {5, 6, 7, 9}) b.AutomatischeBreite(spalte);
}

// --- sheet 7: the team statistics ------------------------------------------------------------

constexpr int kNameHoechstens = 25;

std::string StatistikName(const LigaDaten& liga, int p) {
    const SpielerDaten& sp = liga.spieler(p);
    if (sp.kampflos()) return "Kampflos";
    const std::string name = SpielerName(liga, p);
    // The limit counts UTF-8 characters. A longer name becomes the first two characters of the
    // first name, then ". ", then the last name.
    if (Utf8Laenge(name) <= kNameHoechstens) return name;
    return Utf8Anfang(sp.Vorname.get(), 2) + ". " + sp.Nachname.get();
}

std::string Marken(const SpielerDaten& sp, bool ersatz) {
    const std::pair<bool, const char*> marken[] = {
        {ersatz, "(ERS)"},      {sp.Sperrvermerk != 0, "(SPV)"}, {sp.Reserve != 0, "(RES)"},
        {sp.SES != 0, "(SES)"}, {sp.Weiblich != 0, "(w)"},       {sp.Jugend != 0, "(JFG)"},
        {sp.JES != 0, "(JES)"},
    };
    std::string text;
    for (const auto& [gesetzt, marke] : marken)
        if (gesetzt) text += (text.empty() ? "" : " ") + std::string(marke);
    return text;
}

const KaderEintrag* KaderEintragVon(const TeamDaten& team, int p, int& platz) {
    // A linear search through the roster. platz is set, 1-based, only on a hit, so the caller's 0
    // remains when the player is not in the roster.
    for (int k = 0; k < kKaderPlaetze; ++k)
        if (team.Kader[k].Spieler == p) {
            platz = k + 1;
            return &team.Kader[k];
        }
    return nullptr;
}

// The team's players in the order of the scope's line-up list when it is in use, else in
// roster order; a substitute without games in the scope is left out.
void TeamFuellen(Blatt& b, int& zeile, const LigaDaten& liga, const Rechnen& r, int t, int v,
                 int gruppen) {
    const TeamDaten& team = liga.team(t);
    b.Zeile(zeile++, {Text(TeamLabel(liga, t))}, true, false, 0, 12);
    // v is the round's number, used as an index into the line-up lists. With the list in use, only
    // entries marked to be shown are listed, in list order.
    const bool liste = team.AufstellungAktiv[v] == 1;
    for (int k = 0; k < kKaderPlaetze; ++k) {
        if (liste && team.Aufstellung[v][k].Anzeigen != 1) continue;
        const int p = liste ? team.Aufstellung[v][k].Spieler : team.Kader[k].Spieler;
        if (p < 1 || p > kSpielerSlots || !liga.spieler(p).belegt()) continue;
        int kaderPlatz = 0;
        const KaderEintrag* e = KaderEintragVon(team, p, kaderPlatz);
        // A player who is not in the roster is never treated as a substitute.
        const bool ersatz = e && e->ErsatzKenn != 0;
        const SpielerBilanzZeile& z = r.SpielerBilanz[p];
        long long spiele = 0, siege = 0, niederlagen = 0;
        for (int g = 0; g < kGruppen; ++g) {
            spiele += z.Teilnahmen[g];
            siege += z.Siege[g];
            niederlagen += z.Niederlagen[g];
        }
        if (ersatz && spiele == 0) continue;
        std::vector<Zelle> zellen;
        // A substitute shows its stored code, or, when none is stored, ErsatzCode from the team
        // number and roster place. Others show their 1-based list or roster position.
        if (ersatz)
            zellen.push_back(Text(!e->Ersatz.leer() ? e->Ersatz.get()
                                                    : ErsatzCode(liga, team.TeamNr, kaderPlatz)));
        else
            zellen.push_back(Zahl(k + 1));
        zellen.push_back(Text(StatistikName(liga, p)));
        zellen.push_back(Text(Marken(liga.spieler(p), ersatz)));
        zellen.push_back(Zahl(static_cast<double>(spiele)));
        // Group columns appear only with more than one group, while the total sums all kGruppen.
        if (gruppen > 1)
            for (int g = 0; g < gruppen; ++g)
                zellen.push_back(Text(Bilanz(z.Siege[g], z.Niederlagen[g], ":")));
        zellen.push_back(Text(Bilanz(siege, niederlagen, ":")));
        b.Zeile(zeile++, zellen);
    }
    // An empty row follows each team block.
    ++zeile;
}

void TeamstatistikFuellen(Blatt& b, const LigaDaten& liga, Rechnen& r, Runde runde,
                          const SystemParameter& system) {
    b.Titel("Teamstatistiken", 16);
    b.Breiten({7, 25});
    for (int spalte = 3; spalte <= 12; ++spalte) b.Breite(spalte, 7);
    const int gruppen = std::clamp(system.Paarkreuze, 1, kGruppen);
    int zeile = 3;
    for (int t = 1; t <= kTeams; ++t) {
        if (!Gewertet(liga.team(t))) continue;
        // Balances are recomputed for each team before its block, because TeamFuellen reads
        // r.SpielerBilanz as this call leaves it.
        r.BilanzBerechnen({.runde = runde, .team = t});
        TeamFuellen(b, zeile, liga, r, t, static_cast<int>(runde), gruppen);
    }
}

// --- the workbook ----------------------------------------------------------------------------

void MappeFuellen(Mappe& m, Anwendung& kopie, Runde runde) {
    const LigaDaten& liga = kopie.L();
    // Applies the division's game system to the copy so that kopie.system holds its parameters;
    // only the copy takes what this writes.
    SystemAnwenden(kopie, liga.Einstellungen.Spielsystem);
    const SystemParameter system = kopie.system;
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(kopie);

    // All seven sheets are created before any is filled, so the tab order stays fixed even when a
    // schedule sheet stays empty.
    Blatt tabelle(m, "Tabelle");
    Blatt hin(m, "Hinrunde");
    Blatt rueck(m, "Rückrunde");
    Blatt einzel(m, "Einzel Rangliste");
    Blatt doppel(m, "Doppel Rangliste");
    Blatt anschriften(m, "Anschriften und Adressen");
    Blatt teams(m, "Teamstatistiken");

    // heute supplies the date cell in the table sheet's header.
    TabelleFuellen(tabelle, liga, *r, runde, kopie.uhr.heute());
    // A half not exported keeps its sheet empty.
    if (runde != Runde::Rueckrunde) SpielplanFuellen(hin, liga, 1, system.KampflosSpiele);
    if (runde != Runde::Hinrunde) SpielplanFuellen(rueck, liga, 2, system.KampflosSpiele);
    EinzelFuellen(einzel, liga, *r, runde, system);
    DoppelFuellen(doppel, liga, *r, runde);
    AnschriftenFuellen(anschriften, liga);
    TeamstatistikFuellen(teams, liga, *r, runde, system);
}

void Fehlgeschlagen(Anwendung& a, const std::string& grund) {
    // The reason follows the fixed first line after a carriage return.
    a.benutzer.Fehler("Der Excel Export ist fehlgeschlagen.\r" + grund);
}

}  // namespace

fs::path TabellenDateiName(Anwendung& a, const TabellenExportOptionen& o) {
    const Kalendertag k = Kalender(a.uhr.heute());
    char datum[16];
    // Year, month and day are zero-padded into eight digits. A Hinrunde export gets "Hinrunde_"
    // before them; a season export gets nothing.
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", k.jahr, k.monat, k.tag);
    const char* haelfte = o.runde == Runde::Hinrunde     ? "Hinrunde_"
                          : o.runde == Runde::Rueckrunde ? "Rückrunde_"
                                                         : "";
    return a.L().Einstellungen.DateiName.get() + "_" + haelfte + datum + ".xlsx";
}

std::vector<fs::path> TabellenExport(Anwendung& a, const TabellenExportOptionen& o) {
    const std::string name = a.L().Einstellungen.DateiName.get();
    // The division's file name must pass SichererLigaName before it becomes part of a path.
    if (!SichererLigaName(name)) {
        Fehlgeschlagen(a, "Der Staffelname \"" + name + "\" taugt nicht als Dateiname.");
        return {};
    }
    const fs::path ordner = o.Ziel.empty() ? a.pfade.Pfad_Export : o.Ziel;
    std::error_code fehler;
    // The creation error is not checked by itself; is_directory below decides, and it also accepts
    // a folder that already existed.
    fs::create_directories(ordner, fehler);
    if (!fs::is_directory(ordner, fehler)) {
        Fehlgeschlagen(a, "Der Ordner \"" + ordner.string() + "\" kann nicht angelegt werden.");
        return {};
    }
    const fs::path ziel = ordner / TabellenDateiName(a, o);
    // The temporary file lies in the target folder and is hidden by the leading dot. The rename
    // therefore stays within one folder, and a failed write leaves ziel as it was.
    const fs::path temp = ordner / ("." + ziel.filename().string() + ".tmp");

    // The computations write into the record they read (sets recomputed, systems stored into
    // matches); they work on a copy, so the export leaves the league as it found it.
    Anwendung kopie(a.benutzer, a.uhr, a.pfade);
    *kopie.liga = a.L();
    kopie.katalog = a.katalog;
    kopie.system = a.system;

    // workbook_new only opens the workbook; the file is written when workbook_close runs.
    lxw_workbook* wb = workbook_new(temp.c_str());
    if (!wb) {
        Fehlgeschlagen(a, "Die Arbeitsmappe kann nicht angelegt werden.");
        return {};
    }
    Mappe mappe(wb);
    MappeFuellen(mappe, kopie, o.runde);
    const lxw_error geschlossen = workbook_close(wb);
    // The rename happens only after a successful close. On any failure, the temporary file is
    // removed, the user is told and the result is empty.
    if (geschlossen == LXW_NO_ERROR) fs::rename(temp, ziel, fehler);
    if (geschlossen != LXW_NO_ERROR || fehler) {
        fs::remove(temp, fehler);
        Fehlgeschlagen(a, "Die Datei \"" + ziel.string() + "\" konnte nicht geschrieben werden.");
        return {};
    }
    // On success the list holds the one workbook written.
    return {ziel};
}

}  // namespace zemo
