// League tables: counting the matches, points schemes, ranking with head-to-head, the
// tables of the best and the last four.

#include <cmath>

#include "rules/spielsysteme.h"
#include "stats/rechnen.h"
#include "stats/rechnen_intern.h"

namespace zemo {
using namespace rechnen;

// Row 0 stands in for any setting outside 1..4. For example, a setting of 3 gives 3 points for a
// win, 2 for a draw, 1 for a loss and 0 for a walkover loss.
const PunkteSchemaZeile& Punkteschema(Punkterechnung punkte) {
    // The Bundessystem gives its points by the rules of the row update; its row holds nothing.
    static constexpr PunkteSchemaZeile kSchema[] = {
        {2, 1, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}, {3, 2, 1, 0}, {0, 0, 0, 0}};
    // A setting outside the schemes cannot be read; the new league's scheme stands in for it.
    const int i = static_cast<int>(punkte);
    return kSchema[i >= 1 && i <= 4 ? i : 0];
}

// Holds the application by reference, so a Rechnen must not outlive it.
Rechnen::Rechnen(Anwendung& a) : a_(a) {}

namespace {

// Sets of a game code from the home side's view and from the away side's.
constexpr int kSaetzeHeim[7] = {0, 3, 3, 3, 2, 1, 0};
// Ergebnis caps a code to 0..6, so the index always stays within these seven entries. Code 0 adds
// no sets to either side.
constexpr int kSaetzeGast[7] = {0, 0, 1, 2, 3, 3, 3};

// Rewrites the stored set totals of every complete match, in all halves, from its game codes.
// Other matches keep whatever sets they hold.
void SaetzeNeuBerechnen(LigaDaten& liga) {
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& sp = liga.spiel(h, s);
            // Only the slot being in use and its status decide here; the team references are not
            // checked.
            if (!sp.belegt() || sp.Status != kStatusKomplett) continue;
            int heim = 0, gast = 0;
            for (int k = 1; k <= kSpieleJeSpiel; ++k) {
                const int c = Ergebnis(sp, k);
                heim += kSaetzeHeim[c];
                gast += kSaetzeGast[c];
            }
            sp.SaetzeHeim = static_cast<u8>(heim);
            sp.SaetzeGast = static_cast<u8>(gast);
        }
}

bool Gezaehlt(const SpielDaten& s) {
    return s.Status == kStatusKomplett || s.Status == kStatusSchnellergebnis || KampflosArt(s) != 0;
}

}  // namespace

// Books one match into one team's row from that team's side. Here w is how many games a walkover
// is worth. A walkover returns early, so the played games and sets are not read.
void Rechnen::ZeileBuchen(TabellenZeile& z, const SpielDaten& s, bool heim, Punkterechnung punkte,
                          int w) const {
    const PunkteSchemaZeile& p = Punkteschema(punkte);
    const bool bund = punkte == Punkterechnung::Bundessystem;
    const int kl = KampflosArt(s);
    // eigen and gegner swap with the side, so the same match books mirrored into the home and the
    // guest rows.
    const int eigen = heim ? s.SpieleHeim : s.SpieleGast;
    const int gegner = heim ? s.SpieleGast : s.SpieleHeim;
    const int saetzeEigen = heim ? s.SaetzeHeim : s.SaetzeGast;
    const int saetzeGegner = heim ? s.SaetzeGast : s.SaetzeHeim;

    z.Spiele += 1;
    // Walkover kind 3 goes against both sides, kind 1 against the home side and kind 2 against the
    // guest.
    const bool gegenMich = kl == 3 || (heim ? kl == 1 : kl == 2);
    const bool gegenGegner = heim ? kl == 2 : kl == 1;
    if (gegenMich) {
        z.SpieleVerloren += w;
        z.Niederlagen += 1;
        z.PlusPunkte += p.KampflosNiederlage;
        // The minus points for a walkover loss do not come from the scheme: 4 under the
        // Bundessystem, otherwise 2. A walkover win books no minus points.
        z.MinusPunkte += bund ? 4 : 2;
        z.SaetzeVerloren += 3 * w;
        return;
    }
    if (gegenGegner) {
        z.SpieleGewonnen += w;
        z.Siege += 1;
        z.PlusPunkte += bund ? 4 : p.Sieg;
        z.SaetzeGewonnen += 3 * w;
        return;
    }
    z.SpieleGewonnen += eigen;
    z.SpieleVerloren += gegner;
    // For a quick result only the games are booked; its stored sets are not read.
    if (s.Status != kStatusSchnellergebnis) {
        z.SaetzeGewonnen += saetzeEigen;
        z.SaetzeVerloren += saetzeGegner;
    }
    if (eigen > gegner) {
        z.Siege += 1;
        // Under the Bundessystem a win by more than 5 games books 4:0, and a closer one books 3:1.
        // For example, 10:4 (difference 6) gives 4:0, while 9:6 gives 3:1.
        if (!bund)
            z.PlusPunkte += p.Sieg;
        else if (eigen - gegner > 5)
            z.PlusPunkte += 4;
        else {
            z.PlusPunkte += 3;
            z.MinusPunkte += 1;
        }
    } else if (eigen == gegner) {
        z.Unentschieden += 1;
        // A draw adds the same points to plus and minus, e.g. 2:2 under the Bundessystem.
        const int u = bund ? 2 : p.Unentschieden;
        z.PlusPunkte += u;
        z.MinusPunkte += u;
    } else {
        z.Niederlagen += 1;
        z.PlusPunkte += p.Niederlage;
        // Outside the Bundessystem a loss always costs 2 minus points. Under it, losing 4:9
        // (difference 5) books 1:3, and 3:10 books 0:4.
        if (!bund)
            z.MinusPunkte += 2;
        else if (gegner - eigen > 5)
            z.MinusPunkte += 4;
        else {
            z.MinusPunkte += 3;
            z.PlusPunkte += 1;
        }
    }
}

// Sums the games each team won against the other over every readable match of all halves. Status,
// stichtag and table kind are ignored here, so both meetings of two teams add up.
void Rechnen::KopfBerechnen() {
    for (auto& zeile : kopf_) zeile.fill(0);
    const LigaDaten& liga = a_.L();
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp)) continue;
            kopf_[sp.HeimTeam][sp.GastTeam] += sp.SpieleHeim;
            kopf_[sp.GastTeam][sp.HeimTeam] += sp.SpieleGast;
        }
}

// Clears the table and its order, refreshes the stored sets, books the matches of the chosen
// halves and side, and then ranks the teams.
void Rechnen::TabelleBerechnen(const TabellenOptionen& o) {
    Tabelle.fill({});
    Rangfolge.fill(0);
    RangAnzahl = 0;
    LigaDaten& liga = a_.L();
    // This must run before any row is booked, because ZeileBuchen reads the stored set totals. It
    // writes into the record.
    SaetzeNeuBerechnen(liga);
    // The guard is made before SystemAnwenden so that it keeps the caller's parameters and puts
    // them back on return.
    const AngewandtesSystemBewahren bewahren(a_);
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    // The walkover value comes from the league's system and not from each match's own.
    const int w = a_.system.KampflosSpiele;
    const Punkterechnung punkte = PunkterechnungDer(liga.Einstellungen);
    const bool heim = o.art == TabellenArt::Gesamt || o.art == TabellenArt::Heim;
    const bool gast = o.art == TabellenArt::Gesamt || o.art == TabellenArt::Auswaerts;

    const auto [von, bis] = RundenBereich(o.runde);
    for (int h = von; h <= bis; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp) || !Gezaehlt(sp)) continue;
            // The true flag means a match dated on the stichtag still counts, unlike in the
            // balances.
            if (Abgeschnitten(sp, o.stichtag, true)) continue;
            if (heim) ZeileBuchen(Tabelle[sp.HeimTeam], sp, true, punkte, w);
            if (gast) ZeileBuchen(Tabelle[sp.GastTeam], sp, false, punkte, w);
        }
    // Head-to-head must be filled before Ordnen, which compares through it.
    KopfBerechnen();
    // Ordnen appends from RangAnzahl, so the clearing above must come first. Empty slots end the
    // passes early.
    Ordnen(kTeams);
}

// Returns the k-th key (1..4) of team c against b under the league's sort order; only the
// head-to-head key depends on b. For example, order 3 reads point difference, plus points, game
// difference, then c's games against b.
long long Rechnen::Schluessel(int k, int c, int b) const {
    const TabellenZeile& z = Tabelle[c];
    // A code above 8 reads row 0.
    const int sort = static_cast<int>(TabellenSortierungDer(a_.L().Einstellungen));
    enum { Plus, PunktDiff, SpielDiff, Gewonnen, Kopf, SatzDiff };
    // One row per sort order, in the order of its codes.
    static constexpr int kReihen[9][4] = {
        {Plus, PunktDiff, SpielDiff, Gewonnen}, {PunktDiff, Plus, SpielDiff, Gewonnen},
        {Plus, PunktDiff, SpielDiff, Kopf},     {PunktDiff, Plus, SpielDiff, Kopf},
        {Plus, PunktDiff, Kopf, SpielDiff},     {PunktDiff, Plus, Kopf, SpielDiff},
        {PunktDiff, Plus, SpielDiff, SatzDiff}, {PunktDiff, Kopf, Plus, SpielDiff},
        {Plus, PunktDiff, SpielDiff, SatzDiff}};
    // An order outside the table cannot be read; the new league's order stands in for it.
    switch (kReihen[sort <= 8 ? sort : 0][k - 1]) {
        case Plus: return z.PlusPunkte;
        case PunktDiff: return z.PlusPunkte - z.MinusPunkte;
        case SpielDiff: return z.SpieleGewonnen - z.SpieleVerloren;
        case Gewonnen: return z.SpieleGewonnen;
        // Besser reads kopf_[c][b] for c and kopf_[b][c] for b, so only the games between the two
        // teams decide.
        case Kopf: return kopf_[c][b];
        default: return z.SaetzeGewonnen - z.SaetzeVerloren;
    }
}

// Candidate c against the current best b: strictly better only.
bool Rechnen::Besser(int c, int b) const {
    // The first key that differs decides, and the higher value is better.
    for (int k = 1; k <= 4; ++k) {
        const long long kc = Schluessel(k, c, b), kb = Schluessel(k, b, c);
        if (kc != kb) return kc > kb;
    }
    const TabellenZeile& zc = Tabelle[c];
    const TabellenZeile& zb = Tabelle[b];
    const int dc = zc.SaetzeGewonnen - zc.SaetzeVerloren,
              db = zb.SaetzeGewonnen - zb.SaetzeVerloren;
    // After a full tie on the keys, set difference and then sets won decide. If these tie too, c
    // is not better, so the lower slot stays ahead.
    if (dc != db) return dc > db;
    return zc.SaetzeGewonnen > zb.SaetzeGewonnen;
}

// One place per pass: the head-to-head key makes the comparison non-transitive, so the
// order is the outcome of these passes and not of a sort.
void Rechnen::Ordnen(int paesse) {
    const LigaDaten& liga = a_.L();
    std::array<bool, kTeams + 1> platziert{};
    for (int pass = 1; pass <= paesse; ++pass) {
        int best = 0;
        for (int t = 1; t <= kTeams; ++t) {
            // Only unoccupied slots are kept out; withdrawn and struck teams are ranked like any
            // other.
            if (platziert[t] || !liga.team(t).belegt()) continue;
            if (best == 0 || Besser(t, best)) best = t;
        }
        // The rest of Rangfolge keeps the 0 it was cleared to.
        if (best == 0) break;
        platziert[best] = true;
        Rangfolge[++RangAnzahl] = best;
    }
}

// Counts only the matches between two of the given teams, over all halves and without a stichtag.
// Matches involving a withdrawn team are skipped. The order is vier as given, not ranked.
void Rechnen::ViererTabelle(const std::array<int, 4>& vier) {
    Tabelle.fill({});
    LigaDaten& liga = a_.L();
    const AngewandtesSystemBewahren bewahren(a_);
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    const int w = a_.system.KampflosSpiele;
    const Punkterechnung punkte = PunkterechnungDer(liga.Einstellungen);
    const auto dabei = [&](int t) {
        for (int v : vier)
            if (v != 0 && v == t) return true;
        return false;
    };
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp) || !Gezaehlt(sp)) continue;
            if (liga.team(sp.HeimTeam).Zurueckgezogen || liga.team(sp.GastTeam).Zurueckgezogen)
                continue;
            if (!dabei(sp.HeimTeam) || !dabei(sp.GastTeam)) continue;
            ZeileBuchen(Tabelle[sp.HeimTeam], sp, true, punkte, w);
            ZeileBuchen(Tabelle[sp.GastTeam], sp, false, punkte, w);
        }
    Rangfolge.fill(0);
    // An entry outside 1..kTeams becomes 0, which reads as after the last place.
    for (int i = 0; i < 4; ++i) Rangfolge[i + 1] = TeamLesbar(vier[i]) ? vier[i] : 0;
}

// Ranks the whole season with default options, then takes four eligible teams from the top or from
// the bottom.
void Rechnen::VierBilden(bool beste) {
    TabelleBerechnen({});
    const LigaDaten& liga = a_.L();
    const auto waehlbar = [&](int t) {
        return t != 0 && !liga.team(t).Zurueckgezogen && !liga.team(t).Gestrichen;
    };
    std::array<int, 4> vier{};
    int n = 0;
    if (beste) {
        for (int platz = 1; platz <= kTeams && n < 4; ++platz)
            if (waehlbar(Rangfolge[platz])) vier[n++] = Rangfolge[platz];
    } else {
        int belegt = 0;
        for (int t = 1; t <= kTeams; ++t) belegt += liga.team(t).belegt() ? 1 : 0;
        // Starts at the count of occupied slots, where Ordnen placed the last team. Withdrawn and
        // struck teams are passed over. For example, with 10 occupied slots and place 9 struck, it
        // takes places 10, 8, 7 and 6, shown as 6, 7, 8 and 10.
        for (int platz = belegt; platz >= 1 && n < 4; --platz)
            if (waehlbar(Rangfolge[platz])) vier[n++] = Rangfolge[platz];
        // Walked from the bottom; the table shows them top down.
        for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(vier[i], vier[j]);
    }
    // ViererTabelle overwrites Tabelle and Rangfolge, so the full table computed above is gone
    // afterwards.
    ViererTabelle(vier);
}

void Rechnen::Besten4() { VierBilden(true); }
void Rechnen::Letzten4() { VierBilden(false); }

}  // namespace zemo
