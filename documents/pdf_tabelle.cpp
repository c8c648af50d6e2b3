/*
 * Prints league tables into a PdfDokument. PdfTabelle computes either the chosen table or the two
 * four-team comparisons with one heap-held Rechnen. It hands each result to a TabellenSatz, which
 * reads Rechnen's Rangfolge and Tabelle and writes the title, the header band and the rows.
 * Rechnen must have computed the order before Schreiben runs, because TabellenSatz only reads it.
 * Box 12 switches both paths to the five-column compact layout.
 */
#include "documents/pdf_tabelle.h"

#include <memory>

#include "core/team_nr_text.h"
#include "core/zahlen.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "stats/interne_stat.h"
#include "stats/tabellen_stand.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

constexpr double kZeile = 18;
constexpr int kBoxKompakt = 11;  // box 12

// The set and game differences: "+" before a positive number, a blank before zero, blanks in
// front up to three characters.
std::string Differenz(int zahl) {
    // Examples: 5 becomes "+5" and is padded to " +5"; 0 becomes " 0" and then "  0"; -12 and 123
    // ("+123") already have three or more characters and stay as they are.
    std::string text = zahl > 0    ? "+" + std::to_string(zahl)
                       : zahl == 0 ? " 0"
                                   : std::to_string(zahl);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::string TeamName(const LigaDaten& liga, int t) {
    const TeamDaten& team = liga.team(t);
    return MitTeamNumeral(liga, team.Name.get(), team.TeamNr);
}

// Holds references only, so the document, the league and the Rechnen must outlive it. One instance
// can print several tables in turn, as the four-team path does.
class TabellenSatz {
public:
    TabellenSatz(PdfDokument& d, const LigaDaten& liga, const Rechnen& r, bool kompakt)
        : d_(d), liga_(liga), r_(r), kompakt_(kompakt) {}

    // The title, the band and the rows of the table just computed. `positionen`: how many
    // places of the order to read; `mitPlatz`: the four-team comparisons keep the order of
    // the total table and print no places.
    void Schreiben(const std::string& titel, int positionen, bool mitPlatz) {
        // Title, band and the first row stay together.
        d_.Zeile(0, 40 + kZeile);
        d_.Text(0, 600, 1, titel, 0);
        d_.Zeile(40, kZeile);
        Kopf();
        int rang = 0;
        for (int p = 1; p <= positionen; ++p) {
            const int t = r_.Rangfolge[p];
            if (!GerankterPlatz(liga_, t)) continue;
            // rang counts only printed teams, and it still advances on a shared place, so the next
            // printed place counts every team above it.
            ++rang;
            Zeile();
            if (mitPlatz && !PlatzGeteilt(liga_, r_, p))
                d_.Text(50, 20, 2, std::to_string(rang) + ".", 1);
            Zahlen(t);
        }
        // Withdrawn teams come first, then struck ones, both below the ranked rows and in ranking
        // order.
        Ausgeschiedene(positionen, &TeamDaten::Zurueckgezogen, "Zurückgezogen");
        Ausgeschiedene(positionen, &TeamDaten::Gestrichen, "Gestrichen");
    }

private:
    void Kopf() {
        // The band ends at x 340 in the compact layout and at 470 in the full one, just past the
        // Punkte heading at 320 or 460.
        d_.Band(40, kompakt_ ? 340 : 470, 20);
        struct Spalte {
            double links;
            const char* text;
        };
        constexpr Spalte kVoll[] = {
            {50, "Plz"}, {80, "Mannschaft"}, {240, "Sp"},     {270, "S"},     {290, "U"},
            {310, "N"},  {340, "Sätze"},     {380, "Spiele"}, {430, "Diff."}, {460, "Punkte"}};
        constexpr Spalte kKompakt[] = {
            {50, "Plz"}, {80, "Mannschaft"}, {240, "Sp"}, {270, "Spiele"}, {320, "Punkte"}};
        if (kompakt_)
            for (const Spalte& s : kKompakt) d_.Text(s.links, 60, 0, s.text, 2);
        else
            for (const Spalte& s : kVoll) d_.Text(s.links, 60, 0, s.text, 2);
    }

    // A new page repeats the band, so no row stands without its headers.
    void Zeile() {
        // Compares the page number before and after advancing. On a new page the header is printed
        // again, and y moves down one more row so the data row lands below the band rather than on
        // it.
        const int seite = d_.Seite();
        d_.Zeile(kZeile);
        if (d_.Seite() != seite) {
            Kopf();
            d_.y += kZeile;
        }
    }

    void Zahlen(int t) {
        const TabellenZeile& z = r_.Tabelle[t];
        d_.Text(80, 160, 0, TeamName(liga_, t), 1);
        d_.Text(240, 20, 2, std::to_string(z.Spiele), 1);
        // The compact layout drops the win, draw, loss and difference columns; these x values must
        // match the headings in Kopf.
        const double spiele = kompakt_ ? 270 : 380;
        const double punkte = kompakt_ ? 320 : 460;
        if (!kompakt_) {
            d_.Text(265, 20, 1, std::to_string(z.Siege), 1);
            d_.Text(285, 20, 1, std::to_string(z.Unentschieden), 1);
            d_.Text(305, 20, 1, std::to_string(z.Niederlagen), 1);
            d_.Text(335, 30, 2, Differenz(z.SaetzeGewonnen - z.SaetzeVerloren), 1);
            d_.Text(420, 30, 2, Differenz(z.SpieleGewonnen - z.SpieleVerloren), 1);
        }
        // Won and lost games are two cells that meet at the colon: "12:" ends at spiele + 20,
        // which is where "4" begins.
        d_.Text(spiele, 20, 2, std::to_string(z.SpieleGewonnen) + ":", 1);
        d_.Text(spiele + 20, 30, 0, std::to_string(z.SpieleVerloren), 1);
        // Schemes above 1 count no minus points worth printing.
        if (liga_.Einstellungen.Punkte > 1) {
            d_.Text(punkte, 40, 2, std::to_string(z.PlusPunkte), 1);
        } else {
            d_.Text(punkte, 20, 2, std::to_string(z.PlusPunkte) + ":", 1);
            d_.Text(punkte + 20, 30, 0, std::to_string(z.MinusPunkte), 1);
        }
    }

    // merkmal points to a TeamDaten flag, so one loop serves both Zurueckgezogen and Gestrichen.
    // Slots outside 1..kTeams and unoccupied teams are skipped.
    void Ausgeschiedene(int positionen, u8 TeamDaten::*merkmal, const char* text) {
        for (int p = 1; p <= positionen; ++p) {
            const int t = r_.Rangfolge[p];
            if (t < 1 || t > kTeams) continue;
            const TeamDaten& team = liga_.team(t);
            if (!team.belegt() || !(team.*merkmal)) continue;
            Zeile();
            d_.Text(80, 160, 0, TeamName(liga_, t), 1);
            d_.Text(240, 160, 0, text, 1);
        }
    }

    PdfDokument& d_;
    const LigaDaten& liga_;
    const Rechnen& r_;
    bool kompakt_;
};

}  // namespace

std::array<std::string, 12> PdfTabelleBoxen() {
    return {"Tabelle",
            "Tabelle (Hinrunde)",
            "Tabelle (Rückrunde)",
            "Heimtabelle",
            "Heimtabelle (Hinrunde)",
            "Heimtabelle (Rückrunde)",
            "Auswärtstabelle",
            "Auswärtstabelle (Hinrunde)",
            "Auswärtstabelle (Rückrunde)",
            "Viererwertung der Besten 4",
            "Viererwertung der Letzten 4",
            "Kompakte Darstellung"};
}

TabellenOptionen PdfTabellenWahl(const PdfOptionen& o) {
    TabellenOptionen t;
    // Scans boxes 1 to 9 in order and overwrites the choice each time, so the last ticked box
    // wins. For example, box 6 (k = 5) gives runde 5 % 3 = 2 and art 5 / 3 = 1, which is the box
    // labelled "Heimtabelle (Rückrunde)".
    for (int k = 0; k < 9; ++k) {
        if (!o.Boxen[static_cast<std::size_t>(k)]) continue;
        t.runde = static_cast<Runde>(k % 3);
        t.art = static_cast<TabellenArt>(k / 3);
    }
    return t;
}

std::string PdfTabellenTitel(const TabellenOptionen& t) {
    std::string titel = t.art == TabellenArt::Heim        ? "Heimtabelle"
                        : t.art == TabellenArt::Auswaerts ? "Auswärtstabelle"
                                                          : "Tabelle";
    titel += RundenZusatz(t.runde);
    if (t.stichtag) titel += " Tabellenstand vom " + DatumText(*t.stichtag);
    return titel;
}

std::vector<fs::path> PdfTabelle(Anwendung& a, const PdfOptionen& o) {
    const fs::path ordner = PdfOrdner(a, o);
    const bool kompakt = o.Boxen[kBoxKompakt];
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(a);
    std::vector<fs::path> dateien;
    // Either comparison box takes this path and returns, so boxes 1 to 9 are never read. Besten4
    // or Letzten4 recomputes the order before each Schreiben on the shared TabellenSatz.
    if (o.Boxen[9] || o.Boxen[10]) {
        const fs::path datei = ordner / "Tabelle4er.pdf";
        PdfDokument d(a, "Tabelle 4er");
        d.Beginnen(datei);
        TabellenSatz satz(d, a.L(), *r, kompakt);
        if (o.Boxen[9]) {
            r->Besten4();
            satz.Schreiben("Viererwertung der Besten 4", 4, false);
        }
        if (o.Boxen[10]) {
            // The two-row gap separates the comparisons only when both are printed.
            if (o.Boxen[9]) d.Zeile(2 * kZeile);
            r->Letzten4();
            satz.Schreiben("Viererwertung der Letzten 4", 4, false);
        }
        PdfAbschliessen(a, d, datei, dateien);
        return dateien;
    }
    const TabellenOptionen wahl = PdfTabellenWahl(o);
    r->TabelleBerechnen(wahl);
    const fs::path datei = ordner / "Tabelle.pdf";
    PdfDokument d(a, "Tabelle");
    d.Beginnen(datei);
    // Passing kTeams reads every slot of the order, and true prints the places.
    TabellenSatz(d, a.L(), *r, kompakt).Schreiben(PdfTabellenTitel(wahl), kTeams, true);
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

}  // namespace zemo
