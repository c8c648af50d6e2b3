// Doubles pairs: their wins and losses as doubles 1..3, the team's share, the rankings.

#include <algorithm>
#include <string>

#include "rules/spielsysteme.h"
#include "stats/rechnen.h"
#include "stats/rechnen_intern.h"

namespace zemo {
using namespace rechnen;

namespace {

// Surname directly followed by the first name, compared byte by byte.
std::string Sortiername(const SpielerDaten& sp) {
    // The parts are joined without a separator and compared as raw bytes, so "Meier" + "Anna"
    // sorts before "Meier" + "Bernd".
    return std::string(sp.Nachname.roh()) + std::string(sp.Vorname.roh());
}

}  // namespace

// Returns the slot of the pair p1/p2 in either order and creates the slot on first use. paareVon_
// lists the slots of each player, so only p1's list has to be searched. With nachTeam, the same
// two players form a separate pair for each team. When all kDoppelPaare slots are taken the result
// is 0, which is never a used slot.
int Rechnen::PaarSuchen(int p1, int p2, int team, bool nachTeam) {
    // The pairs of p1 in slot order: the first match is the first used slot.
    for (const int i : paareVon_[p1]) {
        const DoppelPaarZeile& z = DoppelPaar[i];
        const bool gleich =
            (z.SpielerA == p1 && z.SpielerB == p2) || (z.SpielerA == p2 && z.SpielerB == p1);
        if (gleich && (!nachTeam || z.Team == team)) return i;
    }
    // Slot 0 stays unused because the count is incremented before indexing.
    if (paarAnzahl_ >= kDoppelPaare) return 0;
    DoppelPaarZeile& neu = DoppelPaar[++paarAnzahl_];
    const LigaDaten& liga = a_.L();
    // On equal names the pair's second player comes first.
    if (Sortiername(liga.spieler(p1)) < Sortiername(liga.spieler(p2))) {
        neu.SpielerA = p1;
        neu.SpielerB = p2;
    } else {
        neu.SpielerA = p2;
        neu.SpielerB = p1;
    }
    neu.Team = team;
    paareVon_[p1].push_back(static_cast<std::uint16_t>(paarAnzahl_));
    // A player paired with himself is listed only once, so the search finds the slot once.
    if (p2 != p1) paareVon_[p2].push_back(static_cast<std::uint16_t>(paarAnzahl_));
    return paarAnzahl_;
}

// Books the doubles of one side of a match (seite 0 is home, 1 is guest). Only games whose
// position codes lie in 11..13 on both sides count; code 12, for example, gives d = 2 and reads
// sp.Doppel[seite][1].
void Rechnen::DoppelSeiteAuswerten(const SpielDaten& sp, int seite, bool nachTeam) {
    const int gespielt = sp.SpieleHeim + sp.SpieleGast;
    if (gespielt == 0) return;
    const SystemParameter& sys = a_.system;
    const int teamNr = seite == 0 ? sp.HeimTeam : sp.GastTeam;
    const int andere = 1 - seite;
    bool eingesetzt[3] = {};
    // Only the games actually played are read, and at most kSpieleJeSpiel of them.
    for (int k = 1; k <= std::min(gespielt, kSpieleJeSpiel); ++k) {
        const int eigen = seite == 0 ? sys.PosHeim[k - 1] : sys.PosGast[k - 1];
        const int gegen = seite == 0 ? sys.PosGast[k - 1] : sys.PosHeim[k - 1];
        if (eigen < 11 || eigen > 13 || gegen < 11 || gegen > 13) continue;
        const int c = Ergebnis(sp, k);
        if (c == 0) continue;
        // A code below 4 is a home win and a code above 3 a guest win; 0 means no result and was
        // skipped above.
        const bool gewonnen = seite == 0 ? c < 4 : c > 3;
        const int d = eigen - 10;
        const int a1 = sp.Doppel[seite][d - 1][0], a2 = sp.Doppel[seite][d - 1][1];
        const int b1 = sp.Doppel[andere][gegen - 11][0], b2 = sp.Doppel[andere][gegen - 11][1];
        const auto& art = spielerArt_;
        if (art[a1] == kUnlesbar || art[a2] == kUnlesbar || art[b1] == kUnlesbar ||
            art[b2] == kUnlesbar)
            continue;
        // A pseudo-player on one side books the game to the team balance only. With pseudo-players
        // on both sides, nothing is booked.
        const bool eigenLos = art[a1] == kPseudo || art[a2] == kPseudo;
        const bool gegenLos = art[b1] == kPseudo || art[b2] == kPseudo;
        TeamBilanz& team = TeamDoppelBilanz[teamNr];
        if (eigenLos && !gegenLos) {
            team.Niederlagen += 1;
        } else if (!eigenLos && gegenLos) {
            team.Siege += 1;
        } else if (!eigenLos && !gegenLos) {
            // Games marked as walkovers count for the team but not for the pair.
            if (sp.SpielKampflos[k - 1]) {
                (gewonnen ? team.Siege : team.Niederlagen) += 1;
                continue;
            }
            const int paar = PaarSuchen(a1, a2, teamNr, nachTeam);
            if (paar == 0) continue;  // no room for a further pair
            DoppelPaarZeile& z = DoppelPaar[paar];
            (gewonnen ? z.Siege : z.Niederlagen)[d - 1] += 1;
            // eingesetzt makes a pair count one appearance per match and doubles number, however
            // many games it played there.
            if (!eingesetzt[d - 1]) {
                z.Einsaetze[d - 1] += 1;
                eingesetzt[d - 1] = true;
            }
        }
    }
}

// Rebuilds every pair balance from scratch: it clears the slots and the per-player index, reads
// the player kinds, then walks each readable match of the chosen rounds up to the cut-off date.
// bewahren restores the previously applied system when it goes out of scope.
void Rechnen::DoppelBilanzBerechnen(const DoppelOptionen& o) {
    const int team = o.team;
    DoppelPaar.fill({});
    TeamDoppelBilanz.fill({});
    paarAnzahl_ = 0;
    for (auto& liste : paareVon_) liste.clear();
    SpielerArtenLesen();
    LigaDaten& liga = a_.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    const AngewandtesSystemBewahren bewahren(a_);
    SystemAnwenden(a_, e.Spielsystem);

    const auto [von, bis] = RundenBereich(o.runde);
    for (int h = von; h <= bis; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp) || Abgeschnitten(sp, o.stichtag, false)) continue;
            // A match without a system of its own is read with the league's; slot 0 is no
            // system, and applying it would switch the whole league to system 1.
            SystemDesSpielsAnwenden(sp, false);
            const int kl = KampflosArt(sp);
            // A complete match is read game by game, unless it is a walkover whose single results
            // are not to be counted.
            if (sp.Status == kStatusKomplett && (kl == 0 || e.EinzelErgebWerten)) {
                if (team == 0 || team == sp.HeimTeam) DoppelSeiteAuswerten(sp, 0, o.nachTeam);
                if (team == 0 || team == sp.GastTeam) DoppelSeiteAuswerten(sp, 1, o.nachTeam);
            }
            // A walkover match of the chosen team whose single results are not counted books a
            // whole result for each doubles game up to SiegGrenze. It is a loss when kl is 3 or
            // the walkover is the team's own side (1 for home, 2 for guest), and a win otherwise.
            if (kl != 0 && !e.EinzelErgebWerten && team != 0 &&
                (team == sp.HeimTeam || team == sp.GastTeam)) {
                const bool heim = team == sp.HeimTeam;
                const bool gegenTeam = kl == 3 || (heim ? kl == 1 : kl == 2);
                const int bis = std::min(a_.system.SiegGrenze, kSpieleJeSpiel);
                for (int k = 1; k <= bis; ++k) {
                    if (a_.system.PosHeim[k - 1] <= 10) continue;
                    (gegenTeam ? TeamDoppelBilanz[team].Niederlagen
                               : TeamDoppelBilanz[team].Siege) += 1;
                }
            }
        }
    // Unused slots, slot 0 included, stay at zero totals.
    for (DoppelPaarZeile& z : DoppelPaar) {
        z.SiegeGesamt = z.Siege[0] + z.Siege[1] + z.Siege[2];
        z.NiederlagenGesamt = z.Niederlagen[0] + z.Niederlagen[1] + z.Niederlagen[2];
        z.EinsaetzeGesamt = z.Einsaetze[0] + z.Einsaetze[1] + z.Einsaetze[2];
    }
}

// Fills DoppelRangliste from index 1 with pair slots. nummer 0 ranks by all doubles, and 1..3 by
// that doubles number, which also needs at least one result there. The order is by wins minus
// losses (or by games played with nachSpielen), then by wins. For example, 5:1 (difference 4)
// comes before 6:3 (difference 3).
void Rechnen::DoppelRanglisteBilden(int minimum, int nummer, bool nachSpielen) {
    DoppelRangliste.fill(0);
    if (nummer < 0 || nummer > 3) return;
    const LigaDaten& liga = a_.L();
    std::vector<int> kandidaten;
    for (int i = 1; i <= kDoppelPaare; ++i) {
        DoppelPaarZeile& z = DoppelPaar[i];
        // EinsaetzeGesamt is refreshed here because the minimum test below reads it.
        z.EinsaetzeGesamt = z.Einsaetze[0] + z.Einsaetze[1] + z.Einsaetze[2];
        if (z.SpielerA == 0) continue;
        const SpielerDaten* a = SpielerLesen(liga, z.SpielerA);
        const SpielerDaten* b = SpielerLesen(liga, z.SpielerB);
        // A pair with an unreadable player or a pseudo-player is never ranked.
        if (!a || !b || a->kampflos() || b->kampflos()) continue;
        if (nummer == 0 ? z.EinsaetzeGesamt >= minimum
                        : z.Einsaetze[nummer - 1] >= minimum &&
                              z.Siege[nummer - 1] + z.Niederlagen[nummer - 1] > 0)
            kandidaten.push_back(i);
    }
    const auto siege = [&](int i) {
        const DoppelPaarZeile& z = DoppelPaar[i];
        return nummer == 0 ? z.SiegeGesamt : z.Siege[nummer - 1];
    };
    const auto niederlagen = [&](int i) {
        const DoppelPaarZeile& z = DoppelPaar[i];
        return nummer == 0 ? z.NiederlagenGesamt : z.Niederlagen[nummer - 1];
    };
    Auswahl(kandidaten, DoppelRangliste.data(), kDoppelPaare, [&](int c, int b) {
        const int erstC = nachSpielen ? siege(c) + niederlagen(c) : siege(c) - niederlagen(c);
        const int erstB = nachSpielen ? siege(b) + niederlagen(b) : siege(b) - niederlagen(b);
        if (erstC != erstB) return erstC > erstB;
        return siege(c) > siege(b);
    });
}

void Rechnen::DoppelRanglisteBerechnen(int minimum, int nummer) {
    DoppelRanglisteBilden(minimum, nummer, false);
}

void Rechnen::DoppelRanglisteNachSpielen(int minimum, int nummer) {
    DoppelRanglisteBilden(minimum, nummer, true);
}

int Rechnen::DoppelRanglisteAnzahl() const {
    int n = 0;
    while (n < kDoppelPaare && DoppelRangliste[n + 1] != 0) ++n;
    return n;
}

}  // namespace zemo
