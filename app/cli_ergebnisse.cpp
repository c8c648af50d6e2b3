// zemo-cli commands of the match results: spiele lists the pairings of a half as the results
// overview's plan shows them, with the status of every match checked first.

#include <algorithm>
#include <iostream>
#include <string>

#include "app/cli.h"
#include "results/ergebnisse.h"

namespace zemo::cli {
namespace {

struct Sortierung {
    const char* name;
    int modus;
};
constexpr Sortierung kSortierungen[] = {
    {"datum", kSortDatum}, {"spiel", kSortSlot}, {"heim", kSortHeim}, {"gast", kSortGast}};

int SpieleAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    int runde = 1;
    if (const auto r = aufruf.wert("runde")) {
        if (*r != "hin" && *r != "rueck") {
            std::cerr << "--runde erwartet hin oder rueck.\n";
            return kAufruffehler;
        }
        runde = *r == "hin" ? 1 : 2;
    }
    int modus = kSortDatum;
    if (const auto s = aufruf.wert("sortierung")) {
        modus = -1;
        for (const Sortierung& k : kSortierungen)
            if (*s == k.name) modus = k.modus;
        if (modus < 0) {
            std::cerr << "--sortierung erwartet datum, spiel, heim oder gast.\n";
            return kAufruffehler;
        }
    }
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;

    // The overview as it opens: unreadable dates repaired and every status checked, in memory
    // only; the file stays as it is.
    Ergebnisse e(a);
    e.Runde = runde;
    e.FormActivate();
    e.Sortierung = modus;
    e.Aktualisieren();
    if (e.LeerTextSichtbar) {
        std::cout << e.LeerText << "\n";
        return kErfolg;
    }
    // Every column as wide as its longest entry; a holiday row names its holiday where the
    // match rows have their time.
    int breite[6] = {};
    for (const PlanZeile& z : e.Plan) {
        const std::string spalten[] = {z.Nummer, z.Wochentag, z.Datum, z.Uhrzeit, z.Heim, z.Gast};
        for (int i = 0; i < 6; ++i)
            if (!z.Feiertag || i < 3) breite[i] = std::max(breite[i], Utf8Laenge(spalten[i]) + 1);
    }
    for (const PlanZeile& z : e.Plan) {
        std::string zeile =
            Links(z.Nummer, breite[0]) + Links(z.Wochentag, breite[1]) + Links(z.Datum, breite[2]);
        if (z.Feiertag)
            zeile += z.Heim;
        else
            zeile += Links(z.Uhrzeit, breite[3]) + Links(z.Heim, breite[4]) +
                     Links(z.Gast, breite[5]) + z.Ergebnis;
        zeile.erase(zeile.find_last_not_of(' ') + 1);
        std::cout << zeile << "\n";
    }
    return kErfolg;
}

}  // namespace

std::vector<Befehl> ErgebnisBefehle() {
    // clang-format off
    return {
        {"spiele",
         1,
         {{"runde", true}, {"sortierung", true}},
         SpieleAusfuehren,
         "spiele DATEI [--runde hin|rueck] [--sortierung datum|spiel|heim|gast]\n"
         "                        die Paarungen einer Runde mit Datum, Uhrzeit und Ergebnis wie\n"
         "                        in der Planansicht (Status vorher geprüft)"},
    };
    // clang-format on
}

}  // namespace zemo::cli
