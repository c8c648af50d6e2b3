// zemo-cli commands of the standings and rankings: tabelle, einzel, doppel, statistik.
// Each prints a readable text table; with --json the rows in ranking order.

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/cli.h"
#include "core/namen.h"
#include "core/zahlen.h"
#include "stats/interne_stat.h"
#include "stats/rechnen.h"
#include "stats/statistik_optionen.h"

namespace zemo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Formats a plus:minus balance, e.g. 12 and 5 give "12:5".
std::string Bilanz(long long plus, long long minus) {
    return std::to_string(plus) + ":" + std::to_string(minus);
}
// Positive values carry an explicit sign, e.g. 7 gives "+7", 0 gives "0" and -3 gives "-3".
std::string Differenz(long long wert) {
    return wert > 0 ? "+" + std::to_string(wert) : std::to_string(wert);
}
// Copies the per-group counts into a JSON array in index order.
template <std::size_t N>
Json Liste(const std::array<std::int32_t, N>& werte) {
    Json j = Json::array();
    for (std::int32_t w : werte) j.push_back(w);
    return j;
}

// The team column as wide as the longest team name (with its team number) needs, at least
// `minimum`: names of two teams of one club must not be cut to the same text.
int TeamSpalte(const LigaDaten& liga, int minimum) {
    // The width is the longest occupied team name as Utf8Laenge counts it, plus one space, and
    // never less than minimum. For example, a 30-character name with minimum 28 gives 31.
    int breite = minimum;
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt()) breite = std::max(breite, Utf8Laenge(StatTeamName(liga, t)) + 1);
    return breite;
}

// The underline has as many dashes as Utf8Laenge counts characters in the header, so a multibyte
// character such as ä adds one dash, not two.
void Ausgeben(const std::string& kopf, const std::vector<std::string>& zeilen) {
    std::cout << kopf << "\n"
              << std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-') << "\n";
    for (const std::string& z : zeilen) std::cout << z << "\n";
}

// Reads the options all ranking commands share; false after the message for a bad value.
bool RundeLesen(const Aufruf& aufruf, Runde& runde) {
    // --runde accepts 0..2. An absent option gives 0, i.e. Runde::Saison, and values 1 and 2 are
    // cast to the half they stand for in the help text.
    const ZahlOption o = ZahlLesen(aufruf, "runde", 0, 2);
    runde = static_cast<Runde>(o.wert.value_or(0));
    // runde is written even for a bad value; callers must return on false before using it.
    return o.gueltig;
}

int TabelleAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    Runde runde = Runde::Saison;
    if (!RundeLesen(aufruf, runde)) return kAufruffehler;
    // --art 0..2 is cast to TabellenArt below: total, home or away.
    const ZahlOption art = ZahlLesen(aufruf, "art", 0, 2);
    if (!art.gueltig) return kAufruffehler;
    // Same pattern as --heute: an error only when --stichtag is present and unreadable.
    const std::optional<double> stichtag = TextZuDatum(aufruf.wert("stichtag").value_or(""));
    if (aufruf.hat("stichtag") && !stichtag) {
        std::cerr << "--stichtag erwartet ein Datum TT.MM.JJJJ.\n";
        return kAufruffehler;
    }
    const std::string vier = aufruf.wert("vier").value_or("");
    if (aufruf.hat("vier") && vier != "besten" && vier != "letzten") {
        std::cerr << "--vier erwartet \"besten\" oder \"letzten\".\n";
        return kAufruffehler;
    }
    if (aufruf.hat("vier") &&
        (aufruf.hat("runde") || aufruf.hat("art") || aufruf.hat("stichtag"))) {
        // The four-team table always compares the whole season.
        std::cerr << "--vier gilt für die ganze Saison und geht nicht mit --runde, --art oder "
                     "--stichtag.\n";
        return kAufruffehler;
    }
    // All option checks come first, so a usage error never loads the file.
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;

    Rechnen r(a);
    int anzahl = 0;
    if (aufruf.hat("vier")) {
        // The four-team table fills the ranking itself, so the place count is fixed at four.
        vier == "besten" ? r.Besten4() : r.Letzten4();
        anzahl = 4;
    } else {
        r.TabelleBerechnen({.runde = runde,
                            .art = static_cast<TabellenArt>(art.wert.value_or(0)),
                            .stichtag = stichtag});
        anzahl = r.RangAnzahl;
    }

    const LigaDaten& liga = a.L();
    const int teamBreite = TeamSpalte(liga, 28);
    Json zeilen = Json::array();
    std::vector<std::string> text;
    // The loop is bounded by kTeams as well as by the place count, which keeps the Rangfolge index
    // in range. A place holding team 0 is skipped, but its number is still used up.
    for (int platz = 1; platz <= anzahl && platz <= kTeams; ++platz) {
        const int t = r.Rangfolge[platz];
        if (t == 0) continue;
        const TabellenZeile& z = r.Tabelle[t];
        // Both the JSON row and the text row are built for every place; the choice between them is
        // made only after the loop.
        zeilen.push_back({{"platz", platz},
                          {"slot", t},
                          {"name", StatTeamName(liga, t)},
                          {"Spiele", z.Spiele},
                          {"PlusPunkte", z.PlusPunkte},
                          {"MinusPunkte", z.MinusPunkte},
                          {"SpieleGewonnen", z.SpieleGewonnen},
                          {"SpieleVerloren", z.SpieleVerloren},
                          {"Siege", z.Siege},
                          {"Unentschieden", z.Unentschieden},
                          {"Niederlagen", z.Niederlagen},
                          {"SaetzeGewonnen", z.SaetzeGewonnen},
                          {"SaetzeVerloren", z.SaetzeVerloren}});
        // Column widths here must match the header printed below: place 3, name teamBreite, then
        // 3, 4, 3, 3, 9, 8, 7 and 8.
        std::string zeile =
            Rechts(std::to_string(platz) + ".", 3) + " " +
            Links(StatTeamName(liga, t), teamBreite) + Rechts(std::to_string(z.Spiele), 3) +
            Rechts(std::to_string(z.Siege), 4) + Rechts(std::to_string(z.Unentschieden), 3) +
            Rechts(std::to_string(z.Niederlagen), 3) +
            Rechts(Bilanz(z.SaetzeGewonnen, z.SaetzeVerloren), 9) +
            Rechts(Bilanz(z.SpieleGewonnen, z.SpieleVerloren), 8) +
            Rechts(Differenz(z.SpieleGewonnen - z.SpieleVerloren), 7) +
            Rechts(Bilanz(z.PlusPunkte, z.MinusPunkte), 8);
        // Withdrawal and deletion marks follow the last column and can both appear.
        if (liga.team(t).Zurueckgezogen) zeile += "  Zurückgezogen";
        if (liga.team(t).Gestrichen) zeile += "  Gestrichen";
        text.push_back(zeile);
    }
    // With --json only the JSON array is printed and the text rows are dropped.
    if (aufruf.hat("json")) {
        std::cout << zeilen.dump(2) << "\n";
        return kErfolg;
    }
    Ausgeben("Pl. " + Links("Mannschaft", teamBreite) + Rechts("SP", 3) + Rechts("S", 4) +
                 Rechts("U", 3) + Rechts("N", 3) + Rechts("Sätze", 9) + Rechts("Spiele", 8) +
                 Rechts("Diff.", 7) + Rechts("Punkte", 8),
             text);
    return kErfolg;
}

int EinzelAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    Runde runde = Runde::Saison;
    if (!RundeLesen(aufruf, runde)) return kAufruffehler;
    // --gruppe is limited to 1..kGruppen; it later indexes the per-group arrays as g-1.
    const ZahlOption gruppe = ZahlLesen(aufruf, "gruppe", 1, kGruppen);
    if (!gruppe.gueltig) return kAufruffehler;
    const ZahlOption minimum = ZahlLesen(aufruf, "minimum", 0, kSpielerSlots);
    if (!minimum.gueltig) return kAufruffehler;
    const bool quotient = aufruf.hat("quotient");
    // The quotient ranking spans all groups, so a group cannot be chosen with it.
    if (quotient && aufruf.hat("gruppe")) {
        std::cerr << "--gruppe und --quotient schließen sich aus.\n";
        return kAufruffehler;
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    const LigaDaten& liga = a.L();

    Rechnen r(a);
    // Without --minimum the threshold comes from Rechnen for the chosen round. An explicit 0 is
    // accepted and keeps it.
    const int mindest = minimum.wert.value_or(r.MindestTeilnahmen(runde));
    // Without --gruppe the first group is used.
    const int g = gruppe.wert.value_or(1);
    if (quotient) {
        // The quotient path computes the balance without the paarweise flag, then each team's
        // quotients, then ranks by quotient.
        r.BilanzBerechnen({.runde = runde});
        for (int t = 1; t <= kTeams; ++t) r.QuotientBerechnen(t);
        r.RanglisteQuotient(mindest);
    } else {
        // The group ranking needs the balance computed with paarweise set.
        r.BilanzBerechnen({.runde = runde, .paarweise = true});
        r.RanglistePK(g, mindest);
    }

    const int teamBreite = TeamSpalte(liga, 25);
    Json zeilen = Json::array();
    std::vector<std::string> text;
    const QuotientArt art = QuotientArtDer(liga.Einstellungen);
    // Only the players that RanglisteAnzahl counts are listed, in ranking order.
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const int p = r.Rangliste[platz];
        const SpielerBilanzZeile& z = r.SpielerBilanz[p];
        zeilen.push_back({{"platz", platz},
                          {"slot", p},
                          {"name", SpielerName(liga, p)},
                          {"Teilnahmen", Liste(z.Teilnahmen)},
                          {"Siege", Liste(z.Siege)},
                          {"Niederlagen", Liste(z.Niederlagen)},
                          {"Quotient", z.Quotient}});
        std::string zeile = Rechts(std::to_string(platz) + ".", 4) + "  " +
                            Links(SpielerName(liga, p), 28) +
                            Links(StatTeamName(liga, TeamDesSpielers(liga, p)), teamBreite);
        if (quotient) {
            // Starting from 0LL makes the sum of the four 32-bit counts a long long, so it cannot
            // overflow int.
            const long long teilnahmen =
                0LL + z.Teilnahmen[0] + z.Teilnahmen[1] + z.Teilnahmen[2] + z.Teilnahmen[3];
            // The quotient is shown in the league's configured kind and base.
            zeile +=
                Rechts(std::to_string(teilnahmen), 3) +
                Rechts(QuotientAnzeige(z.Quotient, art, liga.Einstellungen.QuotientBasis.get()),
                       12);
        } else {
            // In group mode, games, balance and difference are those of group g only.
            zeile += Rechts(std::to_string(z.Teilnahmen[g - 1]), 3) +
                     Rechts(Bilanz(z.Siege[g - 1], z.Niederlagen[g - 1]), 8) +
                     Rechts(Differenz(z.Siege[g - 1] - z.Niederlagen[g - 1]), 7);
        }
        text.push_back(zeile);
    }
    if (aufruf.hat("json")) {
        std::cout << zeilen.dump(2) << "\n";
        return kErfolg;
    }
    // Both modes share the place, player, club and games columns; only the tail of the header
    // differs.
    const std::string kopf =
        "Platz " + Links("Spieler", 28) + Links("Verein", teamBreite) + Rechts("Sp", 3);
    Ausgeben(
        quotient ? kopf + Rechts("Quotient", 12) : kopf + Rechts("Spiele", 8) + Rechts("Diff.", 7),
        text);
    // This note appears only in text mode, after the table.
    std::cout << "Es wurden nur Spieler mit mindestens " << mindest
              << " Spielteilnahmen gewertet.\n";
    return kErfolg;
}

int DoppelAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    Runde runde = Runde::Saison;
    if (!RundeLesen(aufruf, runde)) return kAufruffehler;
    const ZahlOption nummer = ZahlLesen(aufruf, "nummer", 0, 3);
    if (!nummer.gueltig) return kAufruffehler;
    const ZahlOption minimum = ZahlLesen(aufruf, "minimum", 0, kSpielerSlots);
    if (!minimum.gueltig) return kAufruffehler;
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    const LigaDaten& liga = a.L();

    Rechnen r(a);
    // The doubles threshold has its own default from Rechnen for the round.
    const int mindest = minimum.wert.value_or(r.MindestDoppel(runde));
    // n = 0 ranks all doubles together; 1..3 rank only doubles number n.
    const int n = nummer.wert.value_or(0);
    r.DoppelBilanzBerechnen({.runde = runde});
    r.DoppelRanglisteBerechnen(mindest, n);

    const int teamBreite = TeamSpalte(liga, 25);
    Json zeilen = Json::array();
    std::vector<std::string> text;
    for (int platz = 1; platz <= r.DoppelRanglisteAnzahl(); ++platz) {
        const DoppelPaarZeile& z = r.DoppelPaar[r.DoppelRangliste[platz]];
        zeilen.push_back({{"platz", platz},
                          {"SpielerA", z.SpielerA},
                          {"SpielerB", z.SpielerB},
                          {"Team", z.Team},
                          {"Siege", Liste(z.Siege)},
                          {"Niederlagen", Liste(z.Niederlagen)},
                          {"Einsaetze", Liste(z.Einsaetze)},
                          {"SiegeGesamt", z.SiegeGesamt},
                          {"NiederlagenGesamt", z.NiederlagenGesamt},
                          {"EinsaetzeGesamt", z.EinsaetzeGesamt}});
        // For n = 0 the overall totals are shown; otherwise the entries at index n-1.
        const long long s = n == 0 ? z.SiegeGesamt : z.Siege[n - 1];
        const long long l = n == 0 ? z.NiederlagenGesamt : z.Niederlagen[n - 1];
        const long long e = n == 0 ? z.EinsaetzeGesamt : z.Einsaetze[n - 1];
        text.push_back(
            Rechts(std::to_string(platz) + ".", 4) + " " +
            Links(SpielerName(liga, z.SpielerA) + " / " + SpielerName(liga, z.SpielerB), 34) +
            Links(StatTeamName(liga, z.Team), teamBreite) + Rechts(std::to_string(e), 3) +
            Rechts(Bilanz(s, l), 8) + Rechts(Differenz(s - l), 7));
    }
    if (aufruf.hat("json")) {
        std::cout << zeilen.dump(2) << "\n";
        return kErfolg;
    }
    Ausgeben("Plz  " + Links("Spieler", 34) + Links("Verein", teamBreite) + Rechts("SP", 3) +
                 Rechts("Spiele", 8) + Rechts("Diff.", 7),
             text);
    // The plural "n" is added only above one, so both 0 and 1 print "Spielteilnahme".
    std::cout << "Es wurden nur Doppel mit mindestens " << mindest << " Spielteilnahme"
              << (mindest > 1 ? "n" : "") << " gewertet.\n";
    return kErfolg;
}

// The reports of the internal statistics, numbered through the catalogue: each category's
// options under its name.
void BerichteAuflisten() {
    // The list goes to stderr because it accompanies a usage error.
    std::cerr << "Die Berichte:\n";
    const StatistikKategorie* kategorie = nullptr;
    int nr = 0;
    for (const InternerBericht& b : InterneBerichte()) {
        // A heading is printed whenever the category pointer changes; it starts as nullptr, so the
        // first report always gets one.
        if (b.kategorie != kategorie) std::cerr << b.kategorie->name << "\n";
        kategorie = b.kategorie;
        // Numbers run on across categories from 1, and are the values --bericht accepts.
        std::cerr << Rechts(std::to_string(++nr), 4) << "  " << b.Name() << "\n";
    }
}

int StatistikAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    const int anzahl = static_cast<int>(InterneBerichte().size());
    // The allowed range is 1..the number of reports in the catalogue.
    const ZahlOption bericht = ZahlLesen(aufruf, "bericht", 1, anzahl);
    // A valid but missing number gets its own "fehlt" line; in either case the list of reports
    // follows.
    if (!bericht.gueltig || !bericht.wert) {
        if (bericht.gueltig) std::cerr << "--bericht fehlt.\n";
        BerichteAuflisten();
        return kAufruffehler;
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    // The 1-based report number becomes a 0-based index into the same catalogue.
    const InternerBericht& b = InterneBerichte()[static_cast<std::size_t>(*bericht.wert - 1)];
    // The report is computed from its category's kind and its own option; Verfuegbar says whether
    // it can be produced.
    const InterneStat stat(a, *b.kategorie->art, b.option);
    if (!stat.Verfuegbar) {
        a.benutzer.Fehler("Diese Statistik ist intern nicht verfügbar.");
        return kFehler;
    }
    // The report's lines are printed as they are, with no table layout added.
    for (const StatZeile& z : stat.zeilen) std::cout << z.text << "\n";
    return kErfolg;
}

}  // namespace

// One positional argument each. The options read through wert are registered with true, and json
// and quotient, which are read only through hat, with false.
std::vector<Befehl> StatistikBefehle() {
    // clang-format off
    return {
        {"tabelle",
         1,
         {{"runde", true}, {"art", true}, {"stichtag", true}, {"vier", true}, {"json", false}},
         TabelleAusfuehren,
         "tabelle DATEI         die Tabelle; --runde 0|1|2 (Saison, Hin-, Rückrunde),\n"
         "                        --art 0|1|2 (gesamt, Heim, Auswärts), --stichtag TT.MM.JJJJ,\n"
         "                        --vier besten|letzten (Viererwertung), --json"},
        {"einzel",
         1,
         {{"runde", true},
          {"gruppe", true},
          {"quotient", false},
          {"minimum", true},
          {"json", false}},
         EinzelAusfuehren,
         "einzel DATEI          die Einzel-Rangliste; --runde 0|1|2, --gruppe 1..4 (Paarkreuz)\n"
         "                        oder --quotient (nach Bilanzpunkten), --minimum N, --json"},
        {"doppel",
         1,
         {{"runde", true}, {"nummer", true}, {"minimum", true}, {"json", false}},
         DoppelAusfuehren,
         "doppel DATEI          die Doppel-Rangliste; --runde 0|1|2, --nummer 0..3 (0 alle,\n"
         "                        sonst nur Doppel Nr.), --minimum N, --json"},
        {"statistik",
         1,
         {{"bericht", true}},
         StatistikAusfuehren,
         "statistik DATEI --bericht N\n"
         "                        ein Bericht der internen Statistik als Text (ohne N: die Liste)"},
    };
    // clang-format on
}

}  // namespace zemo::cli
