/*
 * Writes the singles and doubles ranking pages of the site. Each page is a RanglistenSeite:
 * Beginnen starts the file with the head and selection box, each Abschnitt appends one table, and
 * Beenden appends the minimum note and footer. That order is required, since the later calls
 * append to the file Beginnen named. Rankings come from heap-held Rechnen tables, where a balance
 * is computed for one round and then ranked per section; EinzelZeilen or DoppelZeilen read the
 * ranked places into Rangzeile values. Player and pair names link to their pages only when
 * HTMLTeam entry 10 is set, and pair pages are numbered by the season's doubles list.
 */
#include "html/rangliste_seiten.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "html/bezeichnungen.h"
#include "html/seite.h"
#include "html/spieler_seiten.h"
#include "stats/liga_system.h"
#include "stats/rang_stand.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

std::string Zahl(long long z) { return std::to_string(z); }
// Example: 4 gives "+4", 0 gives "0", -2 gives "-2".
std::string MitVorzeichen(long long z) { return (z > 0 ? "+" : "") + Zahl(z); }

// Entry 10 of HTMLTeam switches the links of player cells and pair cells together.
bool SpielerLinks(const LigaDaten& liga) { return liga.Einstellungen.HTMLTeam[10] == 1; }

// The "Verein" cell: the team's short name with its numeral, linked to the team page.
std::string VereinZelle(const LigaDaten& liga, int t) {
    // An out-of-range or empty team gives a blank cell.
    if (t < 1 || t > kTeams || !liga.team(t).belegt()) return "&nbsp;";
    const TeamDaten& team = liga.team(t);
    return "<a href=\"Team/" + ZweiStellen(t) + ".htm\">" + HtmlText(team.Name.get()) + " " +
           TeamNumeralAbZwei(liga, team.TeamNr) + "</a>";
}

std::string SpielerZelle(const LigaDaten& liga, int p) {
    const std::string name = SpielerVollname(liga, p);
    const int seite = SpielerLinks(liga) ? SpielerSeitenNummer(liga, p) : 0;
    // Page number 0, or links switched off, leaves the name unlinked.
    if (seite == 0) return name;
    return "<a href=\"Spieler/" + DreiStellen(seite) + ".htm\">" + name + "</a>";
}

int NamensLaenge(const LigaDaten& liga, int p) {
    // A number outside the player slots counts as length 0.
    if (p < 1 || p > kSpielerSlots) return 0;
    const SpielerDaten& sp = liga.spieler(p);
    return Utf8Laenge(sp.Vorname.get()) + Utf8Laenge(sp.Nachname.get());
}

// Both full names while they fit the column, else the short doubles form.
std::string PaarName(const LigaDaten& liga, int a, int b) {
    // Example: names of 12 and 15 characters give 27, below 28, so both full names are shown; 14
    // and 14 give 28 and the short form.
    if (NamensLaenge(liga, a) + NamensLaenge(liga, b) < 28)
        return SpielerVollname(liga, a) + " / " + SpielerVollname(liga, b);
    return DoppelName(liga, a, b);
}

// The pair pages are numbered by the season's doubles list; a pair of a half is found there
// by its two players, in whichever order.
class PaarNummern {
public:
    explicit PaarNummern(const Rechnen& saison) {
        for (int i = 1; i <= kDoppelPaare; ++i) {
            const DoppelPaarZeile& z = saison.DoppelPaar[i];
            // Rows without a first player are skipped; when two rows hold the same pair, emplace
            // keeps the first, lower number.
            if (z.SpielerA != 0) nummern_.emplace(Schluessel(z.SpielerA, z.SpielerB), i);
        }
    }
    int Nummer(int a, int b) const {
        const auto it = nummern_.find(Schluessel(a, b));
        // 0 means the pair has no page, and PaarZelle then leaves the name unlinked.
        return it == nummern_.end() ? 0 : it->second;
    }

private:
    // Ordering the two numbers makes (9,5) and (5,9) the same key.
    static std::pair<int, int> Schluessel(int a, int b) { return {std::min(a, b), std::max(a, b)}; }
    std::map<std::pair<int, int>, int> nummern_;
};

std::string PaarZelle(const LigaDaten& liga, const PaarNummern& nummern, int a, int b) {
    const std::string name = PaarName(liga, a, b);
    const int seite = SpielerLinks(liga) ? nummern.Nummer(a, b) : 0;
    if (seite == 0) return name;
    return "<a href=\"Doppel/" + DreiStellen(seite) + ".htm\">" + name + "</a>";
}

// The quotient is read on the quotient pages only.
struct Rangzeile : RangBilanz {
    std::string name;    // HTML
    std::string verein;  // HTML
    // Games counted for the section shown, printed in the SP column.
    long long spiele = 0;
};

enum class Liste { Einzel, Doppel };

// One ranking page: its top is written, each section appended, then the note and the footer.
class RanglistenSeite {
public:
    RanglistenSeite(const Anwendung& a, Zufallsquelle& zufall, Liste liste, bool mitAuswahl)
        : umfeld_{a.L(), a.pfade, a.uhr, zufall},
          puffer_(a.benutzer),
          liste_(liste),
          mitAuswahl_(mitAuswahl) {}

    void Beginnen(const std::string& titel, const std::vector<std::string>& optionen,
                  const fs::path& datei) {
        // Stored first, because every later Abschnitt and Beenden appends to this file.
        datei_ = datei;
        Seitenkopf(puffer_, umfeld_, titel, "");
        // The script and the box appear only when the page has sister pages to choose from.
        if (mitAuswahl_) Auswahlskript(puffer_);
        puffer_.zeile("<BODY class=\"MainFrame\">");
        if (mitAuswahl_) {
            AuswahlAnfang(puffer_);
            for (const std::string& option : optionen) puffer_.zeile(option);
            AuswahlEnde(puffer_);
        }
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
        puffer_.zeile("<div align=\"center\">");
        puffer_.zeile("<br>");
        // The head is written with schreiben and the buffer emptied, so each section can be
        // appended on its own.
        puffer_.schreiben(datei_);
        puffer_.leeren();
    }

    void Abschnitt(const std::string& ueberschrift, const std::vector<Rangzeile>& zeilen,
                   bool quotient) {
        // An empty heading, as for a single section, writes no heading line.
        if (!ueberschrift.empty()) puffer_.zeile(ueberschrift);
        puffer_.zeile("");
        puffer_.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        puffer_.zeile("   <tr>");
        puffer_.zeile("\t<td width=\"40\" class=\"TabelleTop\">Platz</td>");
        puffer_.zeile("\t<td width=\"" + NamensBreite() + "\" class=\"TabelleTop\">Spieler</td>");
        puffer_.zeile("\t<td width=\"160\" class=\"TabelleTop\">Verein</td>");
        puffer_.zeile("\t<td width=\"35\" class=\"TabelleTop\">SP</td>");
        if (quotient) {
            puffer_.zeile("\t<td width=\"70\" class=\"TabelleTop\">Quotient</td>");
        } else {
            puffer_.zeile("\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>");
            puffer_.zeile("\t<td width=\"50\" class=\"TabelleTop\">Diff.</td>");
        }
        puffer_.zeile("   </tr>");
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            // A row with the same balance as the one above shows no rank; ranks follow the row
            // index, so with a tie on rows 2 and 3 the ranks read "1.", "2.", blank, "4.".
            const bool wieVorher = i > 0 && GleicheBilanz(zeilen[i - 1], zeilen[i], quotient);
            Zeile(zeilen[i], wieVorher ? "&nbsp;" : Zahl(static_cast<long long>(i) + 1) + ".",
                  quotient);
        }
        puffer_.zeile("</table>");
        puffer_.zeile("<br>");
        // Each table is appended and the buffer emptied, so the buffer never holds more than one
        // section.
        puffer_.anhaengen(datei_);
        puffer_.leeren();
    }

    void Beenden(int mindest) {
        // Example: mindest 1 gives "mindestens 1 Spielteilnahme", mindest 3 the plural
        // "Spielteilnahmen"; mindest 0 writes no note.
        if (mindest > 0)
            puffer_.zeile("<div class=\"kleinBold\">Es wurden nur " +
                          std::string(liste_ == Liste::Einzel ? "Spieler" : "Doppel") +
                          " mit mindestens " + Zahl(mindest) + " Spielteilnahme" +
                          (mindest > 1 ? "n" : "") + " gewertet.</div>");
        puffer_.zeile("</div>");
        // The closing form tag is written only on pages that carry the selection box.
        if (mitAuswahl_) puffer_.zeile(liste_ == Liste::Einzel ? "</Form>" : "</form>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.anhaengen(datei_);
    }

private:
    // Doubles get the wider column because the cell holds two names.
    std::string NamensBreite() const { return liste_ == Liste::Einzel ? "180" : "240"; }

    void Zeile(const Rangzeile& z, const std::string& rang, bool quotient) {
        puffer_.zeile("   <tr>");
        puffer_.zeile("\t    <td width=\"40\" class=\"TabelleFelderC\">" + rang + "</td>");
        puffer_.zeile("\t    <td width=\"" + NamensBreite() + "\" class=\"TabelleFelder\">" +
                      z.name + "</td>");
        puffer_.zeile("\t    <td width=\"160\" class=\"TabelleFelder\">" + z.verein + "</td>");
        puffer_.zeile("\t    <td width=\"35\" class=\"TabelleFelderC\">" + Zahl(z.spiele) +
                      "</td>");
        if (quotient) {
            const LigaEinstellungen& e = umfeld_.liga.Einstellungen;
            // The quotient is shown in the league's chosen kind and on its base.
            puffer_.zeile("\t    <td width=\"70\" class=\"TabelleFelderC\">" +
                          QuotientAnzeige(z.quotient, QuotientArtDer(e), e.QuotientBasis.get()) +
                          "</td>");
        } else {
            puffer_.zeile("\t    <td width=\"50\" class=\"TabelleFelderC\">" + Zahl(z.siege) +
                          " : " + Zahl(z.niederlagen) + "</td>");
            // Example: 7 wins and 3 losses give "7 : 3" and "+4".
            puffer_.zeile("\t    <td width=\"50\" class=\"TabelleFelderC\">" +
                          MitVorzeichen(z.siege - z.niederlagen) + "</td>");
        }
        puffer_.zeile("   </tr>");
    }

    Seitenumfeld umfeld_;
    Seitenpuffer puffer_;
    Liste liste_;
    bool mitAuswahl_;
    fs::path datei_;
};

// The option of a page in a ranking's selection box; the season page's has a blank of its own
// before the mark.
std::string Option(const std::string& datei, const std::string& text, bool gewaehlt, bool saison) {
    // The season page's option gets one extra blank after its value, whether or not it is marked.
    return "       <option value=\"" + datei + "\"" + (saison ? " " : "") +
           (gewaehlt ? " Selected" : "") + ">" + text;
}

// --- singles -------------------------------------------------------------------------------

enum class EinzelArt { Paarkreuz, OhnePaarkreuz, Quotient };

struct EinzelSeite {
    const char* datei;
    const char* titel;
    const char* auswahl;  // the option's text
    Runde runde;
    EinzelArt art;
};

// In the order of the entries of HTMLEinzel.
const EinzelSeite kEinzelSeiten[9] = {
    {"Einzel.htm", "Paarkreuzrangliste", "Gesamte Saison", Runde::Saison, EinzelArt::Paarkreuz},
    {"EinzelH.htm", "Paarkreuzrangliste (Hinrunde)", "Hinrunde", Runde::Hinrunde,
     EinzelArt::Paarkreuz},
    {"EinzelR.htm", "Paarkreuzrangliste (Rückrunde)", "Rückrunde", Runde::Rueckrunde,
     EinzelArt::Paarkreuz},
    {"EinzelNoPK.htm", "Einzelrangliste nicht nach Paarkreuz getrennt", "Kein Paarkreuz",
     Runde::Saison, EinzelArt::OhnePaarkreuz},
    {"EinzelNoPKH.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Hinrunde)", "Kein PK (Hin)",
     Runde::Hinrunde, EinzelArt::OhnePaarkreuz},
    {"EinzelNoPKR.htm", "Einzelrangliste nicht nach Paarkreuz getrennt (Rückrunde)",
     "Kein PK (Rück)", Runde::Rueckrunde, EinzelArt::OhnePaarkreuz},
    {"EinzelQuot.htm", "Einzelrangliste nach Quotient", "Quotient", Runde::Saison,
     EinzelArt::Quotient},
    {"EinzelQuotH.htm", "Einzelrangliste nach Quotient (Hinrunde)", "Quotient (Hin)",
     Runde::Hinrunde, EinzelArt::Quotient},
    {"EinzelQuotR.htm", "Einzelrangliste nach Quotient (Rückrunde)", "Quotient (Rück)",
     Runde::Rueckrunde, EinzelArt::Quotient},
};

std::vector<std::string> EinzelAuswahl(const LigaEinstellungen& e, const EinzelSeite& aktuell) {
    std::vector<std::string> optionen;
    // Entry 0, the season page, is always offered; the current page is marked by address, so
    // aktuell must be an element of kEinzelSeiten.
    for (int k = 0; k < 9; ++k) {
        const EinzelSeite& s = kEinzelSeiten[k];
        if (k == 0 || e.HTMLEinzel[k] != 0)
            optionen.push_back(Option(s.datei, s.auswahl, &s == &aktuell, k == 0));
    }
    return optionen;
}

std::string PaarkreuzUeberschrift(int k, int abschnitte) {
    // Example: with 3 sections, 1 is upper, 2 middle and 3 lower; with 2 only upper and lower; a
    // single section gets no heading.
    if (abschnitte < 2) return "";
    if (k == abschnitte) return "   <div class=\"NormalFett\">Unteres Paarkreuz</div>";
    if (k == 1) return "\t<div class=\"NormalFett\">Oberes Paarkreuz</div>";
    return "\t<div class=\"NormalFett\">Mittleres Paarkreuz</div>";
}

// The rows of the ranking just computed; g is the group the balances are read from (0: all
// groups, with the quotient).
std::vector<Rangzeile> EinzelZeilen(const LigaDaten& liga, const Rechnen& r, int g) {
    std::vector<Rangzeile> zeilen;
    // Rows follow Rangliste places 1..RanglisteAnzahl(), so this must run right after the ranking
    // it reads.
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const int p = r.Rangliste[platz];
        const SpielerBilanzZeile& b = r.SpielerBilanz[p];
        Rangzeile z;
        z.name = SpielerZelle(liga, p);
        z.verein = VereinZelle(liga, TeamDesSpielers(liga, p));
        if (g == 0) {
            // Across all groups, the games are the sum of every entry of Teilnahmen.
            for (const std::int32_t t : b.Teilnahmen) z.spiele += t;
            z.quotient = b.Quotient;
        } else {
            // Group g reads index g-1 of each balance array.
            z.spiele = b.Teilnahmen[g - 1];
            z.siege = b.Siege[g - 1];
            z.niederlagen = b.Niederlagen[g - 1];
        }
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void EinzelSeiteSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner, Rechnen& r,
                          const EinzelSeite& s, int paarkreuze, bool mitAuswahl) {
    const LigaDaten& liga = a.L();
    RanglistenSeite seite(a, zufall, Liste::Einzel, mitAuswahl);
    seite.Beginnen(s.titel, EinzelAuswahl(liga.Einstellungen, s), ordner / s.datei);
    // The same minimum serves the ranking and the note at the foot of the page.
    const int mindest = r.MindestTeilnahmen(s.runde);
    switch (s.art) {
        case EinzelArt::Paarkreuz: {
            // Balances are computed per line-up position, then ranked once per section.
            r.BilanzBerechnen({.runde = s.runde, .paarweise = true});
            // A ranking by line-up position is shown in the two pair crosses.
            const int abschnitte = paarkreuze == 4 ? 2 : paarkreuze;
            for (int g = 1; g <= abschnitte; ++g) {
                r.RanglistePK(g, mindest);
                seite.Abschnitt(PaarkreuzUeberschrift(g, abschnitte), EinzelZeilen(liga, r, g),
                                false);
            }
            break;
        }
        case EinzelArt::OhnePaarkreuz:
            // Balances computed without position, then ranked as the single group 1.
            r.BilanzBerechnen({.runde = s.runde, .ohnePaarkreuz = true});
            r.RanglistePK(1, mindest);
            seite.Abschnitt("", EinzelZeilen(liga, r, 1), false);
            break;
        case EinzelArt::Quotient:
            r.BilanzBerechnen({.runde = s.runde});
            // Every team's quotient is computed before the ranking that reads it.
            for (int t = 1; t <= kTeams; ++t) r.QuotientBerechnen(t);
            r.RanglisteQuotient(mindest);
            seite.Abschnitt("", EinzelZeilen(liga, r, 0), true);
            break;
    }
    seite.Beenden(mindest);
}

// --- doubles -------------------------------------------------------------------------------

struct DoppelSeite {
    // Entry 0 is the season page, which is always written and offered.
    int eintrag;  // of HTMLDoppel
    const char* datei;
    const char* titel;
    const char* auswahl;
    Runde runde;
    // Set for the page with one section per doubles number instead of a single ranking.
    bool nachNummer;
};

const DoppelSeite kDoppelSeiten[4] = {
    {0, "Doppel.htm", "Doppelrangliste", "Gesamte Saison", Runde::Saison, false},
    {1, "DoppelH.htm", "Doppelrangliste (Hinrunde)", "Hinrunde", Runde::Hinrunde, false},
    {2, "DoppelR.htm", "Doppelrangliste (Rückrunde)", "Rückrunde", Runde::Rueckrunde, false},
    {4, "DoppelPK.htm", "Doppelrangliste nach Paarkreuz getrennt", "Nach Paarkreuz", Runde::Saison,
     true},
};

bool DoppelSeiteGewaehlt(const LigaEinstellungen& e, const DoppelSeite& s) {
    return s.eintrag == 0 || e.HTMLDoppel[s.eintrag] != 0;
}

std::vector<std::string> DoppelAuswahl(const LigaEinstellungen& e, const DoppelSeite& aktuell) {
    std::vector<std::string> optionen;
    for (const DoppelSeite& s : kDoppelSeiten)
        if (DoppelSeiteGewaehlt(e, s))
            optionen.push_back(Option(s.datei, s.auswahl, &s == &aktuell, s.eintrag == 0));
    return optionen;
}

// The rows of the doubles ranking just computed; nummer 0 reads all doubles, else doubles d.
std::vector<Rangzeile> DoppelZeilen(const LigaDaten& liga, const Rechnen& r,
                                    const PaarNummern& nummern, int nummer) {
    std::vector<Rangzeile> zeilen;
    for (int platz = 1; platz <= r.DoppelRanglisteAnzahl(); ++platz) {
        const DoppelPaarZeile& p = r.DoppelPaar[r.DoppelRangliste[platz]];
        Rangzeile z;
        z.name = PaarZelle(liga, nummern, p.SpielerA, p.SpielerB);
        z.verein = VereinZelle(liga, p.Team);
        // Example: nummer 2 reads index 1 of Einsaetze, Siege and Niederlagen.
        z.spiele = nummer == 0 ? p.EinsaetzeGesamt : p.Einsaetze[nummer - 1];
        z.siege = nummer == 0 ? p.SiegeGesamt : p.Siege[nummer - 1];
        z.niederlagen = nummer == 0 ? p.NiederlagenGesamt : p.Niederlagen[nummer - 1];
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

}  // namespace

fs::path EinzelSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const LigaEinstellungen& e = a.L().Einstellungen;
    const int paarkreuze = LigaSystemLesen(a).paarkreuze;
    int gewaehlt = 0;
    // Counts every chosen entry; only with more than one do the pages carry a selection box.
    for (int k = 0; k < 9; ++k) gewaehlt += e.HTMLEinzel[k] != 0 ? 1 : 0;
    // The work tables are large; they live on the heap.
    const auto r = std::make_unique<Rechnen>(a);
    // Round and quotient pages come first and the season page last; the season page is written
    // whatever its entry holds, and each page computes its balance afresh on the shared table.
    for (int k = 1; k < 9; ++k)
        if (e.HTMLEinzel[k] != 0)
            EinzelSeiteSchreiben(a, zufall, ordner, *r, kEinzelSeiten[k], paarkreuze, gewaehlt > 1);
    EinzelSeiteSchreiben(a, zufall, ordner, *r, kEinzelSeiten[0], paarkreuze, gewaehlt > 1);
    return ordner / kEinzelSeiten[0].datei;
}

fs::path DoppelSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const LigaDaten& liga = a.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    // The number of doubles, which sets the sections of the by-number page.
    const int doppel = LigaSystemLesen(a).doppel;
    int gewaehlt = 0;
    for (const DoppelSeite& s : kDoppelSeiten) gewaehlt += e.HTMLDoppel[s.eintrag] != 0 ? 1 : 0;
    const bool mitAuswahl = gewaehlt > 1;

    // The season's list numbers the pair pages; a half is computed on a table of its own.
    const auto saison = std::make_unique<Rechnen>(a);
    // Computed once and shared by the season page and the by-number page; the two halves use
    // haelfte, recomputed for each page.
    saison->DoppelBilanzBerechnen({.runde = Runde::Saison});
    const PaarNummern nummern(*saison);
    const auto haelfte = std::make_unique<Rechnen>(a);

    // Order: first half, second half, by number, then the season page.
    for (const int i : {1, 2, 3, 0}) {
        const DoppelSeite& s = kDoppelSeiten[i];
        if (!DoppelSeiteGewaehlt(e, s)) continue;
        RanglistenSeite seite(a, zufall, Liste::Doppel, mitAuswahl);
        seite.Beginnen(s.titel, DoppelAuswahl(e, s), ordner / s.datei);
        Rechnen& r = s.runde == Runde::Saison ? *saison : *haelfte;
        if (s.runde != Runde::Saison) r.DoppelBilanzBerechnen({.runde = s.runde});
        if (s.nachNummer) {
            for (int d = 1; d <= doppel; ++d) {
                // Ranked without a minimum, and Beenden(0) writes no minimum note.
                r.DoppelRanglisteBerechnen(0, d);
                seite.Abschnitt(
                    "<div align=\"center\" class=\"Uberschrift2\">Doppel Nr. " + Zahl(d) + "</div>",
                    DoppelZeilen(liga, r, nummern, d), false);
            }
            seite.Beenden(0);
        } else {
            // The minimum depends on the round, here always the season for this branch's season
            // page or a half.
            const int mindest = r.MindestDoppel(s.runde);
            r.DoppelRanglisteBerechnen(mindest, 0);
            seite.Abschnitt("", DoppelZeilen(liga, r, nummern, 0), false);
            seite.Beenden(mindest);
        }
    }
    return ordner / kDoppelSeiten[0].datei;
}

}  // namespace zemo
