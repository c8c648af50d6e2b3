#pragma once
// What the parts of the computation unit share: reading match slots defensively and dates.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/anwendung.h"
#include "core/liga_daten.h"
#include "core/zahlen.h"
#include "stats/rechnen.h"

namespace zemo::rechnen {

inline bool TeamLesbar(int t) { return t >= 1 && t <= kTeams; }

// A match slot this unit counts from: in use and both team references readable.
inline bool SpielLesbar(const SpielDaten& s) {
    return s.HeimTeam != 0 && TeamLesbar(s.HeimTeam) && TeamLesbar(s.GastTeam);
}

// Walkover kind; a value above 3 cannot be read and counts as none.
inline int KampflosArt(const SpielDaten& s) { return s.Kampflos <= 3 ? s.Kampflos : 0; }

// Result code of game k (1-based); a code above 6 cannot be read and counts as none.
inline int Ergebnis(const SpielDaten& s, int k) {
    const int c = s.SpielErgebnis[k - 1];
    return c <= 6 ? c : 0;
}

// Player slot p as far as it can be read: nullptr for 0, above 250 or a free slot.
inline const SpielerDaten* SpielerLesen(const LigaDaten& liga, int p) {
    if (p < 1 || p > kSpielerSlots) return nullptr;
    const SpielerDaten& sp = liga.spieler(p);
    return sp.belegt() ? &sp : nullptr;
}

// The match date; nothing when the slot has none or it cannot be read. Such a match is
// treated as undated and is never cut off by a stichtag.
inline std::optional<double> SpielDatum(const SpielDaten& s) {
    if (s.Datum.leer()) return std::nullopt;
    return TextZuDatum(s.Datum.roh());
}

// Whether a stichtag cuts the match off: its date lies after the cut-off (the table counts
// matches on that day, the balances do not). An undated match is never cut off.
inline bool Abgeschnitten(const SpielDaten& s, const std::optional<double>& grenze,
                          bool stichtagZaehlt) {
    if (!grenze) return false;
    const auto datum = SpielDatum(s);
    return datum && (stichtagZaehlt ? *datum > *grenze : *datum >= *grenze);
}

// The halves of a period: the season both (Hinrunde first), else that half; anything else
// none.
struct Halbzeiten {
    int von, bis;
};
inline Halbzeiten RundenBereich(Runde runde) {
    switch (runde) {
        case Runde::Saison: return {1, 2};
        case Runde::Hinrunde: return {1, 1};
        case Runde::Rueckrunde: return {2, 2};
    }
    return {1, 0};
}

// Keeps the game system applied when it is made and puts its parameters back, as they were
// and without applying anything, when it goes: a computation leaves the caller's applied
// system as it found it.
class AngewandtesSystemBewahren {
public:
    explicit AngewandtesSystemBewahren(Anwendung& a) : a_(a), vorher_(a.system) {}
    ~AngewandtesSystemBewahren() { a_.system = vorher_; }
    AngewandtesSystemBewahren(const AngewandtesSystemBewahren&) = delete;
    AngewandtesSystemBewahren& operator=(const AngewandtesSystemBewahren&) = delete;

private:
    Anwendung& a_;
    SystemParameter vorher_;
};

constexpr std::uint8_t kUnlesbar = 0, kEcht = 1, kPseudo = 2;

// The rankings of players and pairs place one candidate per pass: the first candidate in
// slot order is the best until a later one is strictly better, so on a full tie the lower
// slot stays ahead. Their keys (difference then wins, games then wins, the quotient) are
// compared lexicographically, so "strictly better" is a strict weak order and the passes
// give exactly the order of a stable sort of the candidates, taken in slot order, by that
// comparison. The sort does it in n log n instead of n * n.
template <typename Besser>
int Auswahl(std::vector<int>& kandidaten, int* ziel, int max, Besser&& besser) {
    std::stable_sort(kandidaten.begin(), kandidaten.end(), besser);
    int platz = 0;
    for (int k : kandidaten) {
        if (platz == max) break;
        ziel[++platz] = k;
    }
    return platz;
}

}  // namespace zemo::rechnen
