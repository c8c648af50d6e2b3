/*
 * Writes the singles ranking "Einzel.pdf" and the doubles ranking "Doppel.pdf". PdfEinzel and
 * PdfDoppel read the option boxes, let Rechnen compute the balances and the ranking, and turn each
 * ranked player or pair into a Rang row. Rangliste lays out each section as a PdfListe table:
 * place, name, club, matches, won : lost, difference and, when asked, the quotient. Singles come
 * as one list by quotient, one list across all pair crosses, or one list per pair cross. Doubles
 * come as one list or one per doubles number. Both functions put back the a.system saved before
 * computing, and end with a note on the minimum participation.
 */
#include "documents/pdf_rangliste.h"

#include <memory>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "stats/interne_stat.h"
#include "stats/liga_system.h"
#include "stats/rang_stand.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Indices into PdfOptionen::Boxen, in the order of the captions from PdfEinzelBoxen; the doubles
// use 0 to 3 with the same meaning for the first three.
constexpr int kBoxTop10 = 0, kBoxHin = 1, kBoxRueck = 2, kBoxOhnePK = 3, kBoxBilanzpunkte = 4,
              kBoxQuotient = 5;
constexpr int kTop = 10;

// Only positive values get a "+"; 0 stays "0" and -3 stays "-3".
std::string MitVorzeichen(long long z) { return (z > 0 ? "+" : "") + std::to_string(z); }

Runde RundeDerBoxen(const PdfOptionen& o) {
    // When both round boxes are ticked, the Rückrunde wins.
    if (o.Boxen[kBoxRueck]) return Runde::Rueckrunde;
    if (o.Boxen[kBoxHin]) return Runde::Hinrunde;
    return Runde::Saison;
}

std::string Titelzusatz(const PdfOptionen& o, Runde runde) {
    // For example, Top 10 with Hinrunde gives " - Top 10" followed by RundenZusatz for the
    // Hinrunde.
    std::string text = o.Boxen[kBoxTop10] ? " - Top 10" : "";
    return text + RundenZusatz(runde);
}

std::string Verein(const LigaDaten& liga, int t) {
    // A team number out of range or an unoccupied team gives an empty club cell.
    if (t < 1 || t > kTeams || !liga.team(t).belegt()) return "";
    return MitTeamNumeral(liga, liga.team(t).Name.get(), liga.team(t).TeamNr);
}

// A pair by its full names while they fit the column, else as "V.Nachname / W.Nachname".
constexpr int kPaarZeichen = 30;
// A full pair string of up to 30 UTF-8 characters stays as it is. Beyond that, each player becomes
// the first character of the first name, ".", then the last name.
std::string PaarName(const LigaDaten& liga, int a, int b) {
    const std::string voll = SpielerName(liga, a) + " / " + SpielerName(liga, b);
    if (Utf8Laenge(voll) <= kPaarZeichen) return voll;
    const auto kurz = [&](int p) {
        const SpielerDaten& s = liga.spieler(p);
        return Utf8Anfang(s.Vorname.get(), 1) + "." + s.Nachname.get();
    };
    return kurz(a) + " / " + kurz(b);
}

// One ranked row; the place stays empty below an equal balance.
struct Rang : RangBilanz {
    std::string name, verein;
    long long spiele = 0;
};

class Rangliste {
public:
    Rangliste(PdfDokument& d, const LigaDaten& liga, bool quotientSpalte, bool nachQuotient,
              double namensBreite)
        : liste_(d),
          liga_(liga),
          quotientSpalte_(quotientSpalte),
          nachQuotient_(nachQuotient),
          namensBreite_(namensBreite) {}

    PdfListe& Liste() { return liste_; }

    // namensBreite_ moves the club column: with 160 it starts at 232 and is 182 wide, with 196 it
    // starts at 268 and is 146 wide. Sp, Spiele and Diff. stay at fixed x. The quotient column is
    // added at 538 only with quotientSpalte_.
    void Abschnitt(const std::vector<Rang>& zeilen, std::size_t hoechstens) {
        const double verein = 72 + namensBreite_;
        std::vector<PdfSpalte> spalten = {{40, 26, 2, "Plz."},
                                          {72, namensBreite_ - 4, 0, "Spieler"},
                                          {verein, 414 - verein, 0, "Verein"},
                                          {416, 26, 2, "Sp"},
                                          {446, 54, 1, "Spiele"},
                                          {500, 34, 2, "Diff."}};
        if (quotientSpalte_) spalten.push_back({538, 56, 2, "Quotient"});
        liste_.Tabelle(std::move(spalten));
        const QuotientArt art = QuotientArtDer(liga_.Einstellungen);
        const int basis = liga_.Einstellungen.QuotientBasis.get();
        // At most `hoechstens` rows; the place number is always i + 1.
        for (std::size_t i = 0; i < zeilen.size() && i < hoechstens; ++i) {
            const Rang& z = zeilen[i];
            // A tie with the row above blanks the place, and the numbering goes on by position:
            // 3., "", 5. nachQuotient tells GleicheBilanz whether the quotient takes part.
            const bool wieVorher = i > 0 && GleicheBilanz(zeilen[i - 1], z, nachQuotient_);
            std::vector<std::string> zellen = {
                wieVorher ? "" : std::to_string(i + 1) + ".",
                z.name,
                z.verein,
                std::to_string(z.spiele),
                std::to_string(z.siege) + " : " + std::to_string(z.niederlagen),
                MitVorzeichen(z.siege - z.niederlagen)};
            if (quotientSpalte_) zellen.push_back(QuotientAnzeige(z.quotient, art, basis));
            liste_.Zeile(zellen);
        }
    }

private:
    PdfListe liste_;
    const LigaDaten& liga_;
    bool quotientSpalte_;
    bool nachQuotient_;
    double namensBreite_;
};

// The rows of the singles ranking just computed; g the group read (0: all groups).
std::vector<Rang> EinzelZeilen(const LigaDaten& liga, const Rechnen& r, int g) {
    std::vector<Rang> zeilen;
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const int p = r.Rangliste[platz];
        const SpielerBilanzZeile& b = r.SpielerBilanz[p];
        Rang z;
        z.name = SpielerName(liga, p);
        z.verein = Verein(liga, TeamDesSpielers(liga, p));
        for (int i = 0; i < kGruppen; ++i)
            if (g == 0 || g == i + 1) {
                z.spiele += b.Teilnahmen[i];
                z.siege += b.Siege[i];
                z.niederlagen += b.Niederlagen[i];
            }
        z.quotient = b.Quotient;
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// The last group is checked first: with 2 groups, group 2 is the lower pair cross; with 3 groups,
// group 2 is the middle one.
const char* Paarkreuz(int g, int gruppen) {
    if (g == gruppen) return "Unteres Paarkreuz";
    return g == 1 ? "Oberes Paarkreuz" : "Mittleres Paarkreuz";
}

}  // namespace

std::array<std::string, 12> PdfEinzelBoxen() {
    return {"Nur die ersten 10 (Top 10)",    "Hinrunde",           "Rückrunde",
            "Nicht nach Paarkreuz getrennt", "Nach Bilanzpunkten", "Mit Quotient"};
}

std::vector<fs::path> PdfEinzel(Anwendung& a, const PdfOptionen& o) {
    const LigaDaten& liga = a.L();
    const Runde runde = RundeDerBoxen(o);
    const bool nachQuotient = o.Boxen[kBoxBilanzpunkte];
    // Without Top 10 the limit is kSpielerSlots.
    const std::size_t hoechstens = o.Boxen[kBoxTop10] ? kTop : kSpielerSlots;
    const int paarkreuze = LigaSystemLesen(a).paarkreuze;
    const SystemParameter vorher = a.system;
    const auto r = std::make_unique<Rechnen>(a);
    // The minimum depends on the round chosen.
    const int mindest = r->MindestTeilnahmen(runde);

    const fs::path datei = PdfOrdner(a, o) / "Einzel.pdf";
    PdfDokument d(a, "Einzelrangliste");
    d.Beginnen(datei);
    // The quotient column shows when ranking by quotient or with box 6; names get 160 units.
    Rangliste liste(d, liga, nachQuotient || o.Boxen[kBoxQuotient], nachQuotient, 160);
    liste.Liste().Titel("Einzel-Rangliste" + Titelzusatz(o, runde));
    // Computes the quotients of every team slot 1..kTeams; they are needed for the ranking or the
    // column.
    const auto quotienten = [&] {
        for (int t = 1; t <= kTeams; ++t) r->QuotientBerechnen(t);
    };
    // Ranking by quotient overrides the pair-cross choice: one list over all groups (g = 0).
    if (nachQuotient) {
        r->BilanzBerechnen({.runde = runde});
        quotienten();
        r->RanglisteQuotient(mindest);
        liste.Liste().Untertitel("Darstellung nach Bilanzpunkten");
        liste.Abschnitt(EinzelZeilen(liga, *r, 0), hoechstens);
    } else if (o.Boxen[kBoxOhnePK] || paarkreuze == 1) {
        r->BilanzBerechnen({.runde = runde, .ohnePaarkreuz = true, .paarweise = true});
        if (o.Boxen[kBoxQuotient]) quotienten();
        r->RanglistePK(1, mindest);
        liste.Liste().Untertitel("Darstellung nicht nach Paarkreuz getrennt");
        liste.Abschnitt(EinzelZeilen(liga, *r, 1), hoechstens);
    } else {
        r->BilanzBerechnen({.runde = runde, .paarweise = true});
        if (o.Boxen[kBoxQuotient]) quotienten();
        // Four single positions are ranked as the two pair crosses.
        const int gruppen = paarkreuze == 4 ? 2 : paarkreuze;
        for (int g = 1; g <= gruppen; ++g) {
            r->RanglistePK(g, mindest);
            liste.Liste().Ueberschrift(Paarkreuz(g, gruppen));
            liste.Abschnitt(EinzelZeilen(liga, *r, g), hoechstens);
        }
    }
    liste.Liste().Hinweis("Es wurden nur Spieler mit mindestens " + std::to_string(mindest) +
                          " Spielteilnahmen gewertet.");
    // Puts back the game system saved before the computations, before the document is finished.
    a.system = vorher;
    std::vector<fs::path> dateien;
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

std::array<std::string, 12> PdfDoppelBoxen() {
    return {"Nur die ersten 10 (Top 10)", "Hinrunde", "Rückrunde", "Nach Doppel-Nummer getrennt"};
}

std::vector<fs::path> PdfDoppel(Anwendung& a, const PdfOptionen& o) {
    const LigaDaten& liga = a.L();
    const Runde runde = RundeDerBoxen(o);
    const std::size_t hoechstens = o.Boxen[kBoxTop10] ? kTop : kDoppelPaare;
    // Without box 4, letztes is 0, and the loop below runs once with nummer 0: all doubles
    // together. With box 4 and 3 doubles, it runs over numbers 1..3.
    const int letztes = o.Boxen[3] ? LigaSystemLesen(a).doppel : 0;
    const SystemParameter vorher = a.system;
    const auto r = std::make_unique<Rechnen>(a);
    const int mindest = r->MindestDoppel(runde);
    // One balance for all sections; only the ranking is redone per number.
    r->DoppelBilanzBerechnen({.runde = runde});

    const fs::path datei = PdfOrdner(a, o) / "Doppel.pdf";
    PdfDokument d(a, "Doppelrangliste");
    d.Beginnen(datei);
    // Doubles show no quotient, and pair names get 196 units.
    Rangliste liste(d, liga, false, false, 196);
    liste.Liste().Titel("Doppel-Rangliste" + Titelzusatz(o, runde));
    for (int nummer = o.Boxen[3] ? 1 : 0; nummer <= letztes; ++nummer) {
        r->DoppelRanglisteBerechnen(mindest, nummer);
        if (nummer > 0) liste.Liste().Ueberschrift("Doppel Nr. " + std::to_string(nummer));
        std::vector<Rang> zeilen;
        for (int platz = 1; platz <= r->DoppelRanglisteAnzahl(); ++platz) {
            const DoppelPaarZeile& p = r->DoppelPaar[r->DoppelRangliste[platz]];
            Rang z;
            z.name = PaarName(liga, p.SpielerA, p.SpielerB);
            z.verein = Verein(liga, p.Team);
            // nummer 0 takes the totals; a number n takes the slot n - 1 of the per-number counts.
            z.spiele = nummer == 0 ? p.EinsaetzeGesamt : p.Einsaetze[nummer - 1];
            z.siege = nummer == 0 ? p.SiegeGesamt : p.Siege[nummer - 1];
            z.niederlagen = nummer == 0 ? p.NiederlagenGesamt : p.Niederlagen[nummer - 1];
            zeilen.push_back(std::move(z));
        }
        liste.Abschnitt(zeilen, hoechstens);
    }
    liste.Liste().Hinweis("Es wurden nur Doppel mit mindestens " + std::to_string(mindest) +
                          " Spielteilnahme" + (mindest > 1 ? "n" : "") + " gewertet.");
    a.system = vorher;
    std::vector<fs::path> dateien;
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

}  // namespace zemo
