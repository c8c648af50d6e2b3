/*
 * Builds the cross-table grid and scores its cells. The constructor fills each off-diagonal cell
 * with the half and slot of a match found by scanning both halves: either the row team's home
 * match or, by halves, the meeting placed by its date against January 1 after the season year.
 * SichtVon turns a match into one team's games and result, and Summe adds such views into the
 * games and 2-1-0 points of a row or column.
 */
#include "stats/kreuz_gitter.h"

#include <optional>

#include "core/zahlen.h"

namespace zemo {

Sicht SichtVon(const SpielDaten& sp, int t, int w) {
    Sicht s;
    const bool heim = sp.HeimTeam == t;
    // Walkover code 1 goes against the home team, 2 against the guest and 3 against both; the side
    // it is not against gets w games and the win, so with code 3 both sides show 0 games and a
    // loss.
    if (sp.Kampflos >= 1 && sp.Kampflos <= 3) {
        const bool gegenMich = sp.Kampflos == 3 || sp.Kampflos == (heim ? 1 : 2);
        const bool gegenIhn = sp.Kampflos == 3 || sp.Kampflos == (heim ? 2 : 1);
        s.gespielt = s.kampflos = true;
        s.eigen = gegenMich ? 0 : w;
        s.gegner = gegenIhn ? 0 : w;
        s.niederlage = gegenMich;
        s.sieg = !gegenMich;
        return s;
    }
    // Any other status leaves the match unplayed; a 0:0 counts as played but neither won, drawn
    // nor lost.
    if (sp.Status != 0 && sp.Status != 5) return s;
    s.gespielt = true;
    s.eigen = heim ? sp.SpieleHeim : sp.SpieleGast;
    s.gegner = heim ? sp.SpieleGast : sp.SpieleHeim;
    s.sieg = s.eigen > s.gegner;
    s.niederlage = s.eigen < s.gegner;
    s.remis = s.eigen == s.gegner && s.eigen + s.gegner > 0;
    return s;
}

void Summe::dazu(const Sicht& s) {
    if (!s.gespielt) return;
    eigen += s.eigen;
    gegner += s.gegner;
    // A 6:4 win adds 2 to plus and nothing to minus; a draw adds 1 to each.
    plus += s.sieg ? 2 : s.remis ? 1 : 0;
    minus += s.niederlage ? 2 : s.remis ? 1 : 0;
}

namespace {

bool Gegeneinander(const SpielDaten& sp, int a, int b) {
    return (sp.HeimTeam == a && sp.GastTeam == b) || (sp.HeimTeam == b && sp.GastTeam == a);
}

}  // namespace

Kreuz::Kreuz(const LigaDaten& liga, std::vector<int> teams, bool nachHalbserien)
    : liga_(liga), teams_(std::move(teams)) {
    const std::size_t n = teams_.size();
    zellen_.assign(n, std::vector<Treffer>(n));
    // The turn of the year is January 1 after the season's year value.
    const double jahreswechsel = DatumWert(liga.Einstellungen.Saison.get() + 1, 1, 1);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // The diagonal keeps its empty Treffer with h 0.
            if (i == j) continue;
            zellen_[i][j] = nachHalbserien ? Begegnung(teams_[i], teams_[j], j > i, jahreswechsel)
                                           : HeimSpiel(teams_[i], teams_[j]);
        }
}

Treffer Kreuz::HeimSpiel(int heim, int gast) const {
    // The first match in half and slot order is taken.
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga_.spiel(h, m);
            if (sp.HeimTeam == heim && sp.GastTeam == gast) return {h, m};
        }
    return {};
}

// Right of the diagonal the meeting before the turn of the year, left of it the one after; so
// no match can stand in two cells. A date that cannot be read goes by the half.
Treffer Kreuz::Begegnung(int r, int c, bool vorher, double jahreswechsel) const {
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga_.spiel(h, m);
            if (!Gegeneinander(sp, r, c)) continue;
            const std::optional<double> datum = TextZuDatum(sp.Datum.get());
            const bool vorJahreswechsel = datum ? *datum < jahreswechsel : h == 1;
            if (vorJahreswechsel == vorher) return {h, m};
        }
    return {};
}

}  // namespace zemo
