/*
 * Writes the cross table into "Kreuztabelle.pdf". PdfKreuz first applies the league's game system
 * and computes the table with Rechnen. It then keeps, in rank order, the teams that GerankterPlatz
 * accepts. For each ticked variant a KreuzSatz draws the Kreuz grid onto the shared PdfDokument:
 * the title, a header band, one row per team with a cell per opponent and the row's sums on the
 * right, then two rows of column sums. A cell that shows a walkover sets a flag, and after all
 * tables one footnote explains the "*". Beginnen comes before the first KreuzSatz and
 * PdfAbschliessen comes last.
 */
#include "documents/pdf_kreuz.h"

#include <algorithm>
#include <memory>

#include "core/team_nr_text.h"
#include "core/text.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "rules/spielsysteme.h"
#include "stats/kreuz_gitter.h"
#include "stats/rechnen.h"
#include "stats/tabellen_stand.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Height of one grid row and the unit for the keep-together room.
constexpr double kZeile = 18;
constexpr double kNamenLinks = 65;
// x where the first result cell starts; the name column fills [65, 201].
constexpr double kZellenLinks = 205;
// Width of each of the two sum columns, "Spiele" and "Punkte".
constexpr double kSummenBreite = 45;
// Right edge that the cells and both sum columns share.
constexpr double kRechts = 590;

std::string Paar(long long a, long long b) { return std::to_string(a) + ":" + std::to_string(b); }

class KreuzSatz {
public:
    // Member order matters: n_ reads kreuz_ and zelle_ reads n_. n_ is at least 1, so the width
    // never divides by zero. Cell width = (590 - 205 - 90) / n, at most 40; for example, 8 teams
    // give 295 / 8 = 36.875, and 6 teams give 49.2, which is capped to 40.
    KreuzSatz(PdfDokument& d, const LigaDaten& liga, std::vector<int> teams, int w,
              bool nachHalbserien)
        : d_(d),
          liga_(liga),
          kreuz_(liga, std::move(teams), nachHalbserien),
          w_(w),
          n_(std::max(1, kreuz_.anzahl())),
          zelle_(std::min(40.0, (kRechts - kZellenLinks - 2 * kSummenBreite) / n_)) {}

    // The title, the grid, the column sums and the note; gives whether a walkover was shown.
    bool Schreiben(const std::string& titel) {
        // Moves nothing, but breaks the page first unless the title, its 40 units and two rows fit
        // above the footer.
        d_.Zeile(0, 40 + 2 * kZeile);
        d_.Text(0, 600, 1, titel, 0);
        d_.Zeile(40, kZeile);
        Kopf();
        const int n = kreuz_.anzahl();
        // Per column the sums seen from the column's team, filled while the rows are drawn.
        std::vector<Summe> spalten(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            Zeile();
            const int t = kreuz_.team(i);
            d_.Text(40, 20, 2, std::to_string(i + 1) + ".", 1);
            d_.Text(kNamenLinks, kZellenLinks - kNamenLinks - 4, 0,
                    MitTeamNumeral(liga_, liga_.team(t).Name.get(), liga_.team(t).TeamNr), 1);
            Summe zeile;
            for (int j = 0; j < n; ++j) {
                const double links = kZellenLinks + j * zelle_;
                // The team's own cell is only greyed and adds to no sum.
                if (i == j) {
                    d_.Band(links, zelle_, kZeile);
                    continue;
                }
                const Treffer treffer = kreuz_.zelle(i, j);
                // h == 0 means the pair has no match here: the cell stays blank and counts for
                // nothing.
                if (treffer.h == 0) continue;
                const SpielDaten& sp = liga_.spiel(treffer.h, treffer.m);
                d_.Text(links, zelle_, 1, ZellenText(sp, t), 3);
                // The same match counts twice: for the row team, and from the column team's side
                // for that column's sums.
                zeile.dazu(SichtVon(sp, t, w_));
                spalten[static_cast<std::size_t>(j)].dazu(SichtVon(sp, kreuz_.team(j), w_));
            }
            // The row's totals, written as "a:b" into the two sum columns.
            Summen(Paar(zeile.eigen, zeile.gegner), Paar(zeile.plus, zeile.minus));
        }
        // The column sums: what each team got in the other cells of its column.
        Zeile();
        // The column sums sit under the grid and start at the name column's x.
        d_.Text(kNamenLinks, 120, 0, "Spiele", 2);
        for (int j = 0; j < n; ++j)
            d_.Text(kZellenLinks + j * zelle_, zelle_, 1,
                    Paar(spalten[static_cast<std::size_t>(j)].eigen,
                         spalten[static_cast<std::size_t>(j)].gegner),
                    3);
        Zeile();
        d_.Text(kNamenLinks, 120, 0, "Punkte", 2);
        for (int j = 0; j < n; ++j)
            d_.Text(kZellenLinks + j * zelle_, zelle_, 1,
                    Paar(spalten[static_cast<std::size_t>(j)].plus,
                         spalten[static_cast<std::size_t>(j)].minus),
                    3);
        // True when any cell got the "*" walkover mark; the caller writes the footnote once for
        // all tables.
        return kampflos_;
    }

private:
    // Four units right of the last cell; n_ is used, so an empty grid still leaves one cell's
    // width.
    double SummenLinks() const { return kZellenLinks + n_ * zelle_ + 4; }

    void Kopf() {
        // The band runs from x 35 to the right edge of the second sum column.
        d_.Band(35, SummenLinks() + 2 * kSummenBreite - 35, 20);
        d_.Text(40, 25, 0, "Nr", 2);
        d_.Text(kNamenLinks, 120, 0, "Mannschaft", 2);
        for (int j = 0; j < kreuz_.anzahl(); ++j)
            d_.Text(kZellenLinks + j * zelle_, zelle_, 1, std::to_string(j + 1) + ".", 2);
        d_.Text(SummenLinks(), kSummenBreite, 1, "Spiele", 2);
        d_.Text(SummenLinks() + kSummenBreite, kSummenBreite, 1, "Punkte", 2);
    }

    // A new page repeats the band, so no row stands without its column numbers.
    void Zeile() {
        // A changed page count shows that Zeile broke the page. The header is then drawn at the
        // new line and y moves one more row, so the data row lands below the band.
        const int seite = d_.Seite();
        d_.Zeile(kZeile);
        if (d_.Seite() != seite) {
            Kopf();
            d_.y += kZeile;
        }
    }

    void Summen(const std::string& spiele, const std::string& punkte) {
        d_.Text(SummenLinks(), kSummenBreite, 1, spiele, 1);
        d_.Text(SummenLinks() + kSummenBreite, kSummenBreite, 1, punkte, 1);
    }

    // The match seen from the row's team t: the score, a walkover marked with "*", the date
    // of a match still to be played.
    std::string ZellenText(const SpielDaten& sp, int t) {
        const Sicht sicht = SichtVon(sp, t, w_);
        // A match still to be played shows the start of its date text, cut by Utf8Anfang with 6.
        if (!sicht.gespielt) return Utf8Anfang(sp.Datum.get(), 6);
        std::string text = Paar(sicht.eigen, sicht.gegner);
        if (sicht.kampflos) {
            text += "*";
            // Remembered for the footnote that Schreiben hands back.
            kampflos_ = true;
        }
        return text;
    }

    PdfDokument& d_;
    const LigaDaten& liga_;
    Kreuz kreuz_;
    int w_;
    int n_;
    double zelle_;
    bool kampflos_ = false;
};

}  // namespace

// Two captions; the ten remaining strings are empty, so boxes 3 to 12 stay hidden.
std::array<std::string, 12> PdfKreuzBoxen() {
    return {"Kastentabelle", "Kastentabelle (Hin-/Rückrunde)"};
}

std::vector<fs::path> PdfKreuz(Anwendung& a, const PdfOptionen& o) {
    const fs::path ordner = PdfOrdner(a, o);
    const LigaDaten& liga = a.L();
    // Changes a.system, one reason the caller hands in a copy; the walkover value is read
    // afterwards, under the applied system.
    SystemAnwenden(a, liga.Einstellungen.Spielsystem);
    const int w = a.system.KampflosSpiele;
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(a);
    // Default options; Rangfolge is 1-based, with places 1..kTeams read below.
    r->TabelleBerechnen({});
    std::vector<int> teams;
    for (int p = 1; p <= kTeams; ++p)
        if (GerankterPlatz(liga, r->Rangfolge[p])) teams.push_back(r->Rangfolge[p]);

    // With no box ticked, the home/away table is still written.
    const bool heimAuswaerts = o.Boxen[0] || !o.Boxen[1];
    const fs::path datei = ordner / "Kreuztabelle.pdf";
    PdfDokument d(a, "Kreuztabelle");
    d.Beginnen(datei);
    bool kampflos = false;
    if (heimAuswaerts) kampflos |= KreuzSatz(d, liga, teams, w, false).Schreiben("Kastentabelle");
    if (o.Boxen[1]) {
        // The second table starts a page only when a first table came before it.
        if (heimAuswaerts) d.NeueSeite();
        kampflos |= KreuzSatz(d, liga, teams, w, true).Schreiben("Kastentabelle (Hin-/Rückrunde)");
    }
    if (kampflos) {
        d.Zeile(28);
        d.Text(40, 530, 0, "* Das Spiel wurde vom Staffelleiter kampflos gewertet.", 3);
    }
    std::vector<fs::path> dateien;
    // On a failure the user is told and dateien stays empty.
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

}  // namespace zemo
