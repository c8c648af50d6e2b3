/*
 * Turns the league's computed standings into HTML table pages. TabellenSeitenSchreiben keeps one
 * Rechnen for the whole run. For each chosen entry of kVarianten it first has Rechnen compute that
 * round and kind of table, then hands the result to a TabellenSeite, which renders it into the
 * shared Seitenpuffer and writes the file. The four-team pages follow the same way after Besten4
 * or Letzten4. A TabellenSeite only reads Rangfolge and Tabelle, so the computation must come
 * before it is built, and the next computation replaces what the previous page showed.
 */
#include "html/tabellen_seiten.h"

#include <memory>
#include <optional>
#include <string>

#include "core/team_nr_text.h"
#include "html/bezeichnungen.h"
#include "stats/rechnen.h"
#include "stats/tabellen_stand.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// One of the nine tables: its file, its heading and selection-box text, and the round and kind
// handed to TabelleBerechnen.
struct TabellenVariante {
    const char* datei;
    const char* titel;
    Runde runde;
    TabellenArt art;
};

// In the order of the entries of HTMLTabelle.
constexpr TabellenVariante kVarianten[9] = {
    {"Tabelle.htm", "Tabelle", Runde::Saison, TabellenArt::Gesamt},
    {"TabelleHe.htm", "Tabelle (Heimspiele)", Runde::Saison, TabellenArt::Heim},
    {"TabelleAu.htm", "Tabelle (Auswärtsspiele)", Runde::Saison, TabellenArt::Auswaerts},
    {"TabelleHi.htm", "Hinrundentabelle", Runde::Hinrunde, TabellenArt::Gesamt},
    {"TabelleHiHe.htm", "Hinrundentabelle (Heimspiele)", Runde::Hinrunde, TabellenArt::Heim},
    {"TabelleHiAu.htm", "Hinrundentabelle (Auswärtsspiele)", Runde::Hinrunde,
     TabellenArt::Auswaerts},
    {"TabelleRu.htm", "Rückrundentabelle", Runde::Rueckrunde, TabellenArt::Gesamt},
    {"TabelleRuHe.htm", "Rückrundentabelle (Heimspiele)", Runde::Rueckrunde, TabellenArt::Heim},
    {"TabelleRuAu.htm", "Rückrundentabelle (Auswärtsspiele)", Runde::Rueckrunde,
     TabellenArt::Auswaerts},
};

// "Tabelle.htm" is written whatever its entry says.
bool VarianteGewaehlt(const LigaEinstellungen& e, int k) { return k == 0 || e.HTMLTabelle[k] != 0; }

// Counts the variants that get a page. The count is never below 1, since the first variant always
// counts; above 1 the pages carry the selection box.
int GewaehlteVarianten(const LigaEinstellungen& e) {
    int anzahl = 0;
    for (int k = 0; k < 9; ++k) anzahl += VarianteGewaehlt(e, k) ? 1 : 0;
    return anzahl;
}

// Only positive numbers get a sign added, because std::to_string already writes the minus and zero
// stays bare: 5 gives "+5", -3 gives "-3", 0 gives "0".
std::string MitVorzeichen(int zahl) { return (zahl > 0 ? "+" : "") + std::to_string(zahl); }

}  // namespace

std::string ZeilenFarbe(const LigaEinstellungen& e, int position, int rang) {
    std::optional<std::int32_t> farbe;
    if (position == e.Farben[0].PlatzVon) farbe = e.Farben[0].Farbe.get();
    // Entry 0 is matched against the exact table position, entries 1 to 4 as ranges on the rank,
    // and each later hit overwrites the earlier colour. With entry 1 at 1-2 and entry 2 at 2-4,
    // rank 2 takes the colour of entry 2. Callers pass positions from 1, so an entry 0 whose
    // from-place is 0 never matches.
    for (int i = 1; i < 5; ++i) {
        const FarbEintrag& f = e.Farben[i];
        if (f.PlatzVon != 0 && f.PlatzVon <= rang && rang <= f.PlatzBis) farbe = f.Farbe.get();
    }
    return farbe ? " bgcolor=\"" + FarbText(*farbe) + "\"" : "";
}

namespace {

// A page of the table just computed. `variante` is none on the four-team pages: they have no
// selection box and no place column.
class TabellenSeite {
public:
    TabellenSeite(Seitenpuffer& puffer, const Seitenumfeld& umfeld, const Rechnen& r,
                  const TabellenVariante* variante)
        : puffer_(puffer),
          umfeld_(umfeld),
          r_(r),
          e_(umfeld.liga.Einstellungen),
          variante_(variante),
          mitAuswahl_(GewaehlteVarianten(e_) > 1) {}

    // Writes the whole page in one pass. The script comes whenever more than one variant is
    // chosen, but the box only on variant pages. The withdrawn and struck rows follow the ranked
    // ones and are coloured with the rank of the last ranked row.
    void schreiben(const std::string& titel, const fs::path& datei) {
        Seitenkopf(puffer_, umfeld_, titel, "");
        if (mitAuswahl_) Auswahlskript(puffer_);
        puffer_.zeile("<body class=\"MainFrame\">");
        if (variante_ && mitAuswahl_) auswahl();
        puffer_.zeile("  <div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
        puffer_.zeile("  <br>");
        puffer_.zeile("  <div align=\"center\">");
        puffer_.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        puffer_.zeile("   <tr>");
        kopfzeile();
        const int raenge = rangZeilen();
        ausgeschiedenZeilen(raenge, &TeamDaten::Zurueckgezogen, "Zurückgezogen");
        ausgeschiedenZeilen(raenge, &TeamDaten::Gestrichen, "Gestrichen");
        puffer_.zeile("  </table>");
        puffer_.zeile("</form>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.schreiben(datei);
    }

private:
    Seitenpuffer& puffer_;
    const Seitenumfeld& umfeld_;
    const Rechnen& r_;
    const LigaEinstellungen& e_;
    const TabellenVariante* variante_;
    bool mitAuswahl_;

    const LigaDaten& liga() const { return umfeld_.liga; }

    // Writes one option per chosen variant in the order of kVarianten. variante_ always points
    // into kVarianten, so comparing addresses finds the current page's option.
    void auswahl() {
        AuswahlAnfang(puffer_);
        for (int k = 0; k < 9; ++k) {
            if (!VarianteGewaehlt(e_, k)) continue;
            const TabellenVariante& v = kVarianten[k];
            const char* marke = &v == variante_ ? " Selected" : "";
            puffer_.zeile("       <option value=\"" + std::string(v.datei) + "\" " + marke + ">" +
                          v.titel);
        }
        AuswahlEnde(puffer_);
    }

    // The place column exists only on variant pages, giving ten header cells there and nine
    // otherwise, the same count as the rows below. The first Spiele column counts matches; the
    // second shows games won:lost.
    void kopfzeile() {
        if (variante_) puffer_.zeile("       <td width=\"20\" class=\"TabelleTop\">Platz</td>");
        puffer_.zeile("  \t<td width=\"200\"class=\"TabelleTop\">Team</td>");
        puffer_.zeile("  \t<td width=\"40\" class=\"TabelleTop\">Spiele</td>");
        for (const char* spalte : {"S", "U", "N"})
            puffer_.zeile("  \t<td width=\"20\" class=\"TabelleTop\">" + std::string(spalte) +
                          "</td>");
        puffer_.zeile("  \t<td width=\"45\" class=\"TabelleTop\">Sätze</td>");
        puffer_.zeile("  \t<td width=\"60\" class=\"TabelleTop\">Spiele</td>");
        puffer_.zeile("  \t<td width=\"40\" class=\"TabelleTop\">+/-</td>");
        puffer_.zeile("  \t<td width=\"50\" class=\"TabelleTop\">Punkte</td>");
        puffer_.zeile("   </tr>");
    }

    // Equal numbers on the position above print no rank of their own.
    std::string rangText(int position, int rang) const {
        return PlatzGeteilt(liga(), r_, position) ? "&nbsp;" : std::to_string(rang) + ".";
    }

    // Walks the table order position by position. Positions whose team GerankterPlatz rejects are
    // skipped and do not advance the rank, so if position 3 holds such a team, position 4 prints
    // rank 3. Returns the number of ranked rows.
    int rangZeilen() {
        int rang = 0;
        for (int p = 1; p <= kTeams; ++p) {
            const int t = r_.Rangfolge[p];
            if (!GerankterPlatz(liga(), t)) continue;
            ++rang;
            const TabellenZeile& z = r_.Tabelle[t];
            puffer_.zeile("  <tr" + ZeilenFarbe(e_, p, rang) + ">");
            if (variante_)
                puffer_.zeile("\t   <td width=\"20\"class=\"TabelleFelder\" align=\"right\">" +
                              rangText(p, rang) + "</td>");
            puffer_.zeile("\t<td width=\"200\"class=\"TabelleFelder\"><a href=\"Team/" +
                          ZweiStellen(t) + ".htm\">" + TeamBezeichnung(liga(), t) + "</a></td>");
            puffer_.zeile("\t<td width=\"40\" class=\"TabelleFelderC\">" +
                          std::to_string(z.Spiele) + "</td>");
            for (const std::int32_t zahl : {z.Siege, z.Unentschieden, z.Niederlagen})
                puffer_.zeile("\t<td width=\"20\" class=\"TabelleFelderC\">" +
                              std::to_string(zahl) + "</td>");
            puffer_.zeile("\t<td width=\"45\" class=\"TabelleFelderC\">" +
                          MitVorzeichen(z.SaetzeGewonnen - z.SaetzeVerloren) + "</td>");
            puffer_.zeile("\t<td width=\"60\" class=\"TabelleFelderC\">" +
                          std::to_string(z.SpieleGewonnen) + ":" +
                          std::to_string(z.SpieleVerloren) + "</td>");
            puffer_.zeile("\t<td width=\"40\" class=\"TabelleFelderC\">" +
                          MitVorzeichen(z.SpieleGewonnen - z.SpieleVerloren) + "</td>");
            std::string punkte = std::to_string(z.PlusPunkte);
            // With option Punkte 1 the cell shows plus and minus points, e.g. "12:4"; with any
            // other value it shows only the plus points, "12".
            if (e_.Punkte == 1) punkte += ":" + std::to_string(z.MinusPunkte);
            puffer_.zeile("     <td width=\"50\" class=\"TabelleFelderC\">" + punkte + "</td>");
            puffer_.zeile("  </tr>");
        }
        return rang;
    }

    // Called once per flag through a pointer to the TeamDaten member. Positions without a team
    // number in 1..kTeams are skipped before liga().team is called. Each row keeps the header's
    // column count: the place cell as "--", the name, then one cell spanning the eight number
    // columns.
    void ausgeschiedenZeilen(int raenge, u8 TeamDaten::*merkmal, const char* text) {
        for (int p = 1; p <= kTeams; ++p) {
            const int t = r_.Rangfolge[p];
            if (t < 1 || t > kTeams) continue;
            const TeamDaten& team = liga().team(t);
            if (!team.belegt() || !(team.*merkmal)) continue;
            puffer_.zeile("  <tr" + ZeilenFarbe(e_, p, raenge) + ">");
            if (variante_) puffer_.zeile("      <td width=\"20\"class=\"TabelleFelder\">--</td>");
            puffer_.zeile("  \t<td width=\"200\" class=\"TabelleFelder\">" +
                          HtmlText(team.Name.get()) + " " + TeamNumeralAbZwei(liga(), team.TeamNr) +
                          "</td>");
            puffer_.zeile("  \t<td colspan=\"8\" class=\"TabelleFelder\">" + std::string(text) +
                          "</td>");
            puffer_.zeile("  </tr>");
        }
    }
};

}  // namespace

// One Rechnen serves every page, and each variant recomputes it just before its page is built.
// "Tabelle.htm" is returned because variant 0 is always written.
fs::path TabellenSeitenSchreiben(Anwendung& a, Seitenpuffer& puffer, Zufallsquelle& zufall,
                                 const fs::path& ordner) {
    const Seitenumfeld umfeld{a.L(), a.pfade, a.uhr, zufall};
    const LigaEinstellungen& e = a.L().Einstellungen;
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(a);
    for (int k = 0; k < 9; ++k) {
        if (!VarianteGewaehlt(e, k)) continue;
        const TabellenVariante& v = kVarianten[k];
        r->TabelleBerechnen({v.runde, v.art});
        TabellenSeite(puffer, umfeld, *r, &v).schreiben(v.titel, ordner / v.datei);
    }
    // The four-team pages come last because Besten4 and Letzten4 replace the tables the variant
    // pages used. They pass no variant, so they get neither box nor place column.
    if (e.HTMLFrame[6]) {
        r->Besten4();
        TabellenSeite(puffer, umfeld, *r, nullptr)
            .schreiben("Vergleich der besten 4", ordner / "Besten4.htm");
    }
    if (e.HTMLFrame[7]) {
        r->Letzten4();
        TabellenSeite(puffer, umfeld, *r, nullptr)
            .schreiben("Vergleich der letzten 4", ordner / "Letzten4.htm");
    }
    return ordner / "Tabelle.htm";
}

}  // namespace zemo
