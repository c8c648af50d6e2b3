/*
 * Sorts the matches of one half by date and time, then renumbers them. SpieltermineSortieren sorts
 * slot indices stably with FrueherAls, copies whole matches into their new slots and hands the
 * permutation to BerichteVerschieben so that report files follow their match.
 * PaarungenNeuNumerieren either returns the numbering dialog (when the league shows individual
 * numbers) or asks and sorts directly. The dialog's ZurueckClick sorts and then writes fresh
 * numbers into the leading occupied slots.
 */
#include "schedule/plan_neu_nummer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "core/liga_reset.h"
#include "core/zahlen.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

std::string RundenName(int runde) { return runde == 1 ? "Hinrunde" : "Rückrunde"; }

double DatumSchluessel(const SpielDaten& s) {
    const auto d = TextZuDatum(s.Datum.roh());
    // Infinity puts unreadable dates behind every readable date, while equal unreadable dates
    // still fall through to the time comparison.
    return d ? *d : std::numeric_limits<double>::infinity();
}

bool FrueherAls(const SpielDaten& x, const SpielDaten& y) {
    // Occupied slots come before empty ones; two empty slots compare equal, so they keep their
    // order.
    if (x.belegt() != y.belegt()) return x.belegt();
    if (!x.belegt()) return false;
    const double dx = DatumSchluessel(x), dy = DatumSchluessel(y);
    if (dx != dy) return dx < dy;
    return x.Uhrzeit.roh() < y.Uhrzeit.roh();
}

// Report texts are named after their slot; after a sort each follows its match.
void BerichteVerschieben(const LigaDaten& liga, const Pfade& pfade, int runde,
                         const std::vector<int>& herkunft) {
    if (liga.Einstellungen.DateiName.leer()) return;
    std::error_code fehler;
    std::vector<std::pair<fs::path, fs::path>> zwischen;
    // herkunft holds 0-based old indices, hence the +1. Each file is first parked under a
    // ".sortieren" name. A direct rename could overwrite the report of a slot that has not moved
    // yet.
    for (int neu = 1; neu <= kSpielSlots; ++neu) {
        const int alt = herkunft[neu - 1] + 1;
        if (alt == neu) continue;
        const fs::path quelle = BerichtDatei(liga, pfade, runde, alt);
        if (!fs::exists(quelle, fehler)) continue;
        fs::path parkplatz = quelle;
        parkplatz += ".sortieren";
        fs::rename(quelle, parkplatz, fehler);
        if (!fehler) zwischen.push_back({parkplatz, BerichtDatei(liga, pfade, runde, neu)});
    }
    // Only files that were parked successfully are moved to their final names.
    for (const auto& [parkplatz, ziel] : zwischen) fs::rename(parkplatz, ziel, fehler);
}

}  // namespace

bool RundeHatSpiele(const LigaDaten& liga, int runde) {
    for (int s = 1; s <= kSpielSlots; ++s)
        if (liga.spiel(runde, s).belegt()) return true;
    return false;
}

void SpieltermineSortieren(LigaDaten& liga, const Pfade& pfade, int runde) {
    std::vector<int> herkunft(kSpielSlots);
    std::iota(herkunft.begin(), herkunft.end(), 0);
    // Sorting indices rather than matches gives the permutation that the report move needs.
    SpielDaten* spiele = liga.Spiele[runde - 1];
    std::stable_sort(herkunft.begin(), herkunft.end(),
                     [&](int x, int y) { return FrueherAls(spiele[x], spiele[y]); });
    // The copy is required: assigning in place would read slots that were already overwritten.
    std::vector<SpielDaten> kopie(spiele, spiele + kSpielSlots);
    for (int i = 0; i < kSpielSlots; ++i) spiele[i] = kopie[herkunft[i]];
    BerichteVerschieben(liga, pfade, runde, herkunft);
}

PlanNeuNummerForm::PlanNeuNummerForm(Anwendung& a, int runde)
    : RundenText(RundenName(runde)),
      Prefix(a.L().Einstellungen.SpielNrPrefix.get()),
      a_(a),
      runde_(runde) {
    Nummern.einstellen(true);
}

void PlanNeuNummerForm::HilfeClick() { a_.benutzer.Information(kNummernHilfe); }

void PlanNeuNummerForm::ZurueckClick() {
    const auto vorgabe = Nummern.vorgabe();
    // The start value is checked before anything is touched.
    if (!vorgabe) {
        a_.benutzer.Meldung(kStartwertFehler);
        return;
    }
    LigaDaten& L = a_.L();
    if (!RundeHatSpiele(L, runde_)) return;
    // In the Rückrunde the league's LetzteHinSpiel is refreshed before the new numbers are
    // written.
    if (runde_ == 2) L.Einstellungen.LetzteHinSpiel = u8(LetztesHinSpiel(L));
    SpieltermineSortieren(L, a_.pfade, runde_);
    // After the sort all occupied slots lead, so stopping at the first empty one numbers exactly
    // the matches.
    for (int s = 1; s <= kSpielSlots && L.spiel(runde_, s).belegt(); ++s)
        L.spiel(runde_, s).SpielNr.set(SpielNrText(s, *vorgabe));
    Geschlossen = true;
}

std::unique_ptr<PlanNeuNummerForm> PaarungenNeuNumerieren(Anwendung& a, int runde) {
    LigaDaten& L = a.L();
    // With individual numbers the caller gets the dialog, and nothing is sorted here yet.
    if (L.Einstellungen.SpielNrAnzeigen) return std::make_unique<PlanNeuNummerForm>(a, runde);
    if (!RundeHatSpiele(L, runde)) return nullptr;
    if (a.benutzer.Frage(
            "Sollen die Paarungen der " + RundenName(runde) + " neu durchnumeriert werden ?",
            Knoepfe::JaNein) != Antwort::Ja)
        return nullptr;
    if (runde == 2) {
        const int letzte = LetztesHinSpiel(L);
        if (letzte != L.Einstellungen.LetzteHinSpiel &&
            a.benutzer.Frage("Soll die Startspielnummer an die Hinrunde angepasst werden ?",
                             Knoepfe::JaNein) == Antwort::Ja)
            L.Einstellungen.LetzteHinSpiel = u8(letzte);
    }
    SpieltermineSortieren(L, a.pfade, runde);
    return nullptr;
}

}  // namespace zemo
