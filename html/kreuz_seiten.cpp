/*
 * Builds the cross-table pages from one computed league table. KreuzSeitenSchreiben computes the
 * table on the heap and hands it to a KreuzSchreiber, which fixes the team order once. It then
 * asks the writer for each chosen entry of kKreuzSeiten. Schreiben lays out the grid through
 * Kreuz, fills each cell with Zelle, and sums every match twice: for the row's team into the
 * right-hand totals, and for the column's team into the two bottom rows. The selection box on each
 * page and the set of files written both follow Gewaehlt, so the page links match the files that
 * exist.
 */
#include "html/kreuz_seiten.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "core/zahlen.h"
#include "html/bezeichnungen.h"
#include "html/seite.h"
#include "html/spielplan_seiten.h"
#include "stats/kreuz_gitter.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Decimal text of a number, used for ranks, scores and the column and span counts.
std::string Zahl(long long z) { return std::to_string(z); }

enum class KreuzArt { HeimAuswaerts, Zusammen, HinRueck };

struct KreuzSeite {
    KreuzArt art;
    const char* datei;
    const char* titel;
    const char* ueberschrift;
    const char* auswahl;  // the option's text
};

// In the order of the selection box.
const KreuzSeite kKreuzSeiten[3] = {
    {KreuzArt::HeimAuswaerts, "Kreuz.htm", "Kastentabelle (Heim/Auswärts)",
     "Kastentabelle (Heim/Auswärts)", "Kreuztabelle"},
    {KreuzArt::Zusammen, "KreuzZus.htm", "Kastentabelle (Punkte zusammen)",
     "Kastentabelle (Punkte zusammen)", "Kreuztab. zusammen"},
    {KreuzArt::HinRueck, "KreuzHR.htm", "Kastentabelle", "Kastentabelle (nach Hinrunde/Rückrunde)",
     "Kreuztabelle (H/R)"},
};

// "Kreuz.htm" is written unless the table by first and second meeting stands in its place.
bool Gewaehlt(const LigaEinstellungen& e, KreuzArt art) {
    switch (art) {
        // Example: HTMLKreuz {0,1,0} gives false here and true for HinRueck, so only "KreuzHR.htm"
        // is written; with {0,0,0} this page is still written, since nothing replaces it.
        case KreuzArt::HeimAuswaerts: return e.HTMLKreuz[0] == 1 || e.HTMLKreuz[1] != 1;
        case KreuzArt::Zusammen: return e.HTMLKreuz[2] == 1;
        case KreuzArt::HinRueck: return e.HTMLKreuz[1] == 1;
    }
    // Reached only with a value outside the three enumerators.
    return false;
}

class KreuzSchreiber {
public:
    KreuzSchreiber(const Anwendung& a, Zufallsquelle& zufall, const Rechnen& r)
        : a_(a),
          liga_(a.L()),
          umfeld_{liga_, a.pfade, a.uhr, zufall},
          r_(r),
          w_(LigaKampflosSpiele(a.katalog, liga_)) {
        // The order is taken once, from Rangfolge places 1..kTeams of the table r was computed
        // for, so TabelleBerechnen must run before this constructor; ids outside 1..kTeams, empty
        // slots, withdrawn and struck teams are left out, and every page of this writer shares the
        // result.
        for (int p = 1; p <= kTeams; ++p) {
            const int t = r.Rangfolge[p];
            if (t < 1 || t > kTeams) continue;
            const TeamDaten& team = liga_.team(t);
            if (team.belegt() && !team.Zurueckgezogen && !team.Gestrichen) teams_.push_back(t);
        }
    }

    void Schreiben(const KreuzSeite& s, const fs::path& ordner) {
        // The flag asks the grid for first and second meeting instead of home and away; n is the
        // number of teams the grid holds.
        const Kreuz kreuz(liga_, teams_, s.art == KreuzArt::HinRueck);
        const int n = kreuz.anzahl();
        const LigaEinstellungen& e = liga_.Einstellungen;
        Seitenpuffer puffer(a_.benutzer);
        // Reset per page, so the walkover note appears only on pages whose own cells showed a
        // walkover.
        kampflos_ = false;

        Seitenkopf(puffer, umfeld_, s.titel, "");
        Auswahlskript(puffer);
        puffer.zeile("<BODY class=\"MainFrame\">");
        // The box is needed only when a second page can exist: with entries 1 and 2 both unset,
        // Gewaehlt picks only "Kreuz.htm".
        if (e.HTMLKreuz[1] == 1 || e.HTMLKreuz[2] == 1) {
            AuswahlAnfang(puffer);
            // The current page is recognised by address, so s must be an element of kKreuzSeiten
            // and not a copy.
            for (const KreuzSeite& ziel : kKreuzSeiten)
                if (Gewaehlt(e, ziel.art))
                    puffer.zeile("       <option value=\"" + std::string(ziel.datei) + "\"" +
                                 (&ziel == &s ? " selected" : "") + ">" + ziel.auswahl);
            AuswahlEnde(puffer);
        }
        puffer.zeile("<div align=\"center\">");
        puffer.zeile("<div class=\"Uberschrift\">" + std::string(s.ueberschrift) + "</div>");
        puffer.zeile("<br>");
        puffer.zeile("");
        puffer.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");

        puffer.zeile("   <tr>");
        puffer.zeile("     <td colspan=2 width=\"170\" class=\"TabelleTop\">&nbsp;</td>");
        for (int j = 1; j <= n; ++j)
            puffer.zeile("     <td width=\"35\" class=\"TabelleTop\">" + Zahl(j) + ".</td>");
        puffer.zeile("     <td width=\"5\" class=\"TabelleTop\" rowspan=" + Zahl(n + 5) +
                     ">&nbsp;</td>");
        puffer.zeile("     <td width=\"45\" class=\"TabelleTop\">Spiele</td>");
        puffer.zeile("     <td width=\"45\" class=\"TabelleTop\">Punkte</td>");
        puffer.zeile("   </tr>");

        // One running total per grid column, filled while the rows are written and printed after
        // them.
        std::vector<Summe> spalten(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const int t = kreuz.team(i);
            Summe zeile;
            puffer.zeile("   <tr>");
            puffer.zeile("     <td width=\"20\" class=\"TabelleTop\">" + Zahl(i + 1) + ".</td>");
            puffer.zeile("     <td width=\"145\" class=\"TabelleTop\"><a href=\"Team/" +
                         ZweiStellen(t) + ".htm\">" + TeamBezeichnung(liga_, t) + "</a></td>");
            for (int j = 0; j < n; ++j) {
                // The diagonal, a team against itself, is a grey empty cell.
                if (i == j) {
                    puffer.zeile("   <td width=\"35\" bgcolor=\"#DDDDDD\">&nbsp;</td>");
                    continue;
                }
                const Treffer treffer = kreuz.zelle(i, j);
                puffer.zeile(Zelle(treffer, t));
                // A cell without a match (h == 0) adds nothing to either total.
                if (treffer.h == 0) continue;
                const SpielDaten& sp = liga_.spiel(treffer.h, treffer.m);
                // The row total takes the match as seen by the row's team t, the column total as
                // seen by the column's team, so column j's bottom rows give team j's balance over
                // the matches in its column.
                zeile.dazu(SichtVon(sp, t, w_));
                spalten[static_cast<std::size_t>(j)].dazu(SichtVon(sp, kreuz.team(j), w_));
            }
            // The totals page takes won and lost games and points for t from the finished table
            // instead of the row sums, and below it drops the bottom rows.
            if (s.art == KreuzArt::Zusammen) {
                const TabellenZeile& z = r_.Tabelle[t];
                Summenzellen(puffer, z.SpieleGewonnen, z.SpieleVerloren, z.PlusPunkte,
                             z.MinusPunkte);
            } else {
                Summenzellen(puffer, zeile.eigen, zeile.gegner, zeile.plus, zeile.minus);
            }
            puffer.zeile("   </tr>");
        }

        // A spacer row across all n+5 columns (two name columns, n grid columns, the spacer and
        // two totals), then the column totals once as games and once as points.
        if (s.art != KreuzArt::Zusammen) {
            puffer.zeile("   <tr height=10>");
            puffer.zeile("     <td class=\"TabelleTop\" colspan=" + Zahl(n + 5) +
                         "><span style=\"font-size:2;\">&nbsp;</span></td>");
            puffer.zeile("   </tr>");
            SpaltenZeile(puffer, "Spiele", spalten, false);
            SpaltenZeile(puffer, "Punkte", spalten, true);
        }
        puffer.zeile("</table>");
        puffer.zeile("");
        if (kampflos_) {
            puffer.zeile("<br>");
            puffer.zeile(
                "<span class=\"TabelleFelderC\">* Das Spiel wurde vom Staffelleiter kampflos "
                "gewertet.</span>");
        }
        puffer.zeile("</div>");
        Seitenfuss(puffer, umfeld_);
        puffer.schreiben(ordner / s.datei);
    }

private:
    // The cell of the match seen from the row's team t.
    std::string Zelle(Treffer treffer, int t) {
        if (treffer.h == 0) return "   <td width=\"35\" >&nbsp;</td>";
        const SpielDaten& sp = liga_.spiel(treffer.h, treffer.m);
        const Sicht sicht = SichtVon(sp, t, w_);
        // A match not yet played shows the first 6 characters of its date in grey, escaped for
        // HTML.
        if (!sicht.gespielt)
            return "   <td width=\"35\" class=\"TabelleFelderC\"><font color=gray>" +
                   HtmlText(Utf8Anfang(sp.Datum.get(), 6)) + "</font></td>";
        std::string text = Zahl(sicht.eigen) + ":" + Zahl(sicht.gegner);
        // A walkover gets "*" and sets kampflos_, so Schreiben adds the footnote below the table.
        if (sicht.kampflos) {
            text += "*";
            kampflos_ = true;
        }
        // When a report was written for the match, the score links to the report page.
        if (BerichtGeschrieben(liga_, treffer.h, sp))
            text = "<a href=\"" + BerichtSeite("", treffer.h, treffer.m) + "\">" + text + "</a>";
        return "   <td width=\"35\" class=\"TabelleFelderC\">" + text + "</td>";
    }

    static void Summenzellen(Seitenpuffer& puffer, long long a, long long b, long long plus,
                             long long minus) {
        puffer.zeile("   <td width=\"45\" class=\"TabelleFelderC\">" + Zahl(a) + ":" + Zahl(b) +
                     "</td>");
        puffer.zeile("   <td width=\"45\" class=\"TabelleFelderC\">" + Zahl(plus) + ":" +
                     Zahl(minus) + "</td>");
    }

    // One bottom row: each column's total as games (eigen:gegner) or, with punkte, as points
    // (plus:minus); the two totals cells stay blank.
    static void SpaltenZeile(Seitenpuffer& puffer, const char* text,
                             const std::vector<Summe>& spalten, bool punkte) {
        puffer.zeile("   <tr>");
        puffer.zeile("     <td colspan=2 width=\"170\" class=\"TabelleTop\">" + std::string(text) +
                     "</td>");
        for (const Summe& s : spalten)
            puffer.zeile("     <td height=10 width=\"35\" class=\"TabelleFelderC\">" +
                         (punkte ? Zahl(s.plus) + ":" + Zahl(s.minus)
                                 : Zahl(s.eigen) + ":" + Zahl(s.gegner)) +
                         "</td>");
        puffer.zeile("     <td width=\"45\" class=\"TabelleFelderC\">&nbsp</td>");
        puffer.zeile("     <td width=\"45\" class=\"TabelleFelderC\">&nbsp</td>");
        puffer.zeile("   </tr>");
    }

    const Anwendung& a_;
    const LigaDaten& liga_;
    Seitenumfeld umfeld_;
    const Rechnen& r_;
    // Passed to every SichtVon call, so all cells and totals read a match the same way.
    int w_;
    std::vector<int> teams_;  // the teams in the race, in table order
    bool kampflos_ = false;   // a walkover was shown on the page
};

}  // namespace

fs::path KreuzSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const LigaEinstellungen& e = a.L().Einstellungen;
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(a);
    // Must run before the writer is made, because its constructor reads Rangfolge.
    r->TabelleBerechnen({});
    KreuzSchreiber schreiber(a, zufall, *r);
    // Writes "KreuzZus.htm", then "KreuzHR.htm", then "Kreuz.htm", each only if Gewaehlt picks it.
    for (const int i : {2, 1, 0}) {
        const KreuzSeite& s = kKreuzSeiten[i];
        if (Gewaehlt(e, s.art)) schreiber.Schreiben(s, ordner);
    }
    // Example: HTMLKreuz {0,1,1} writes "KreuzZus.htm" and "KreuzHR.htm", and "KreuzHR.htm" is
    // returned because "Kreuz.htm" was not written.
    return ordner / (Gewaehlt(e, KreuzArt::HeimAuswaerts) ? "Kreuz.htm" : "KreuzHR.htm");
}

}  // namespace zemo
