// Singles balances per group, the team's share of them, the quotients and the rankings.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rules/spielsysteme.h"
#include "stats/rechnen.h"
#include "stats/rechnen_intern.h"

namespace zemo {
using namespace rechnen;

// Maps a line-up position 1..6 to its group for g groups. With g=1 everything is group 1. With
// g=2, positions 3 and 4 form group 2. With g=3 the groups are the pairs 1-2, 3-4 and 5-6. With
// g=4, positions 1..4 each form their own group, or with paarweise positions 1-2 and 3-4 form
// groups 1 and 2. For example, g=3 and pos 5 give 3. Out-of-range positions give 1, and g is
// clamped to 1..4.
int Gruppenzuordnung(int g, int pos, bool paarweise) {
    static constexpr int kTabelle[5][6] = {{1, 1, 1, 1, 1, 1},
                                           {1, 1, 2, 2, 1, 1},
                                           {1, 1, 2, 2, 3, 3},
                                           {1, 2, 3, 4, 1, 1},
                                           {1, 1, 2, 2, 1, 1}};
    if (pos < 1 || pos > 6) return 1;
    g = std::clamp(g, 1, 4);
    const int zeile = g < 4 ? g - 1 : (paarweise ? 4 : 3);
    return kTabelle[zeile][pos - 1];
}

// For the kinds ordered after Prozent, 100 × basis is added before formatting, which shifts the
// shown value by basis.
std::string QuotientAnzeige(std::int32_t quotient, QuotientArt art, int basis) {
    long long wert = quotient;
    if (art > QuotientArt::Prozent) wert += 100LL * basis;
    std::string text = QuotientText(wert);
    // "4,80" is shown as "4,8" and "78,00" as "78".
    while (text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    if (art == QuotientArt::Prozent) text += " %";
    return text;
}

namespace {

// The groups an applied system gives, kept within what the balance tables hold.
int GruppenZahl(const SystemParameter& p) { return std::clamp(p.Paarkreuze, 1, kGruppen); }

// The single games of one side of a match that are read: games 1..n with n the stored games
// plus the singles where both players are the walkover pseudo-player. Calls f(k, eigen,
// andere, gewonnen) for each game with a readable singles position on both sides and a
// result entered. art: the kind of each player slot (rechnen::kEcht, ...).
template <typename F>
void EinzelSpiele(const std::array<std::uint8_t, 256>& art, const SpielDaten& sp,
                  const SystemParameter& sys, int seite, F&& f) {
    // Games where both line-up slots hold the pseudo-player extend the range read. For example, 9
    // stored games plus one such single reads games 1..10.
    int n = sp.SpieleHeim + sp.SpieleGast;
    for (int k = 1; k <= kSpieleJeSpiel; ++k) {
        const int heim = sys.PosHeim[k - 1], gast = sys.PosGast[k - 1];
        if (heim < 1 || heim > 6 || gast < 1 || gast > 6) continue;
        if (art[sp.Aufstellung[0][heim - 1]] == kPseudo &&
            art[sp.Aufstellung[1][gast - 1]] == kPseudo)
            ++n;
    }
    // The cap keeps k within the position tables.
    n = std::min(n, kSpieleJeSpiel);
    for (int k = 1; k <= n; ++k) {
        const int eigen = seite == 0 ? sys.PosHeim[k - 1] : sys.PosGast[k - 1];
        const int andere = seite == 0 ? sys.PosGast[k - 1] : sys.PosHeim[k - 1];
        if (eigen < 1 || eigen > 6 || andere < 1 || andere > 6) continue;
        const int c = Ergebnis(sp, k);
        if (c == 0) continue;
        // Which side's win the code means depends on seite: a code below 4 is a home win, a code
        // above 3 a guest win.
        f(k, eigen, andere, seite == 0 ? c < 4 : c > 3);
    }
}

// Gives player p's ErsatzKenn from the team's roster, or 0 when p is not in it.
int ErsatzKennung(const TeamDaten& team, int p) {
    for (const KaderEintrag& e : team.Kader)
        if (e.Spieler == p) return e.ErsatzKenn;
    return 0;
}

void Buchen(TeamBilanz& b, bool gewonnen) { (gewonnen ? b.Siege : b.Niederlagen) += 1; }

}  // namespace

// Classifies each player slot once per calculation: kUnlesbar when SpielerLesen finds nothing,
// kPseudo for a walkover player, kEcht otherwise. Slot 0 is never filled, so a line-up entry of 0
// reads as kUnlesbar.
void Rechnen::SpielerArtenLesen() {
    const LigaDaten& liga = a_.L();
    spielerArt_.fill(kUnlesbar);
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (const SpielerDaten* sp = SpielerLesen(liga, p))
            spielerArt_[p] = sp->kampflos() ? kPseudo : kEcht;
}

void Rechnen::SystemSicherstellen(int n) {
    // Applying the slot applied last again would give the same parameters.
    if (n == a_.system.SystemNr && a_.katalog.system(n) && a_.katalog.system(n)->belegt()) return;
    SystemAnwenden(a_, n);
}

void Rechnen::SystemDesSpielsAnwenden(SpielDaten& s, bool speichern) {
    const int liga = a_.L().Einstellungen.Spielsystem;
    // With speichern, a match without a system stores the league system from now on; without it,
    // the match is only read with that system.
    if (s.Spielsystem == 0 && speichern) s.Spielsystem = static_cast<u8>(liga);
    SystemSicherstellen(s.Spielsystem == 0 ? liga : s.Spielsystem);
}

// Books one side of a match into the singles balances. Every readable player in positions
// 1..spieler gets a participation in the group of his position. Walkover-marked games and games
// against a pseudo-player go to the team's group balance. Games between two real players go to the
// player's balance, and with gegnerZaehlen also to his balance by the opponent's position.
void Rechnen::SeiteAuswerten(const SpielDaten& sp, int seite, int spieler, int g, bool paarweise,
                             bool gegnerZaehlen) {
    const LigaDaten& liga = a_.L();
    const int teamNr = seite == 0 ? sp.HeimTeam : sp.GastTeam;
    const int andere = 1 - seite;
    const bool ersatzOhne = liga.Einstellungen.ErsatzPktWerten == 1;
    for (int j = 1; j <= spieler; ++j) {
        const int p = sp.Aufstellung[seite][j - 1];
        if (spielerArt_[p] != kUnlesbar)
            SpielerBilanz[p].Teilnahmen[Gruppenzuordnung(g, j, paarweise) - 1] += 1;
    }
    EinzelSpiele(
        spielerArt_, sp, a_.system, seite, [&](int k, int eigen, int gegen, bool gewonnen) {
            // With four groups and no pairing, the group is the opponent's position; otherwise it
            // is the player's own. For example, g=4 with own position 1 against opponent 3 books
            // into group 3.
            const int gruppe = g == 4 && !paarweise ? Gruppenzuordnung(4, gegen, false)
                                                    : Gruppenzuordnung(g, eigen, paarweise);
            TeamBilanz& team = TeamPKBilanz[teamNr][gruppe - 1];
            if (sp.SpielKampflos[k - 1]) {
                Buchen(team, gewonnen);
                return;
            }
            const int p = sp.Aufstellung[seite][eigen - 1];
            const int q = sp.Aufstellung[andere][gegen - 1];
            const std::uint8_t ich = spielerArt_[p], er = spielerArt_[q];
            if (ich == kUnlesbar || er == kUnlesbar) return;
            if (ich == kPseudo && er == kEcht) {
                team.Niederlagen += 1;
            } else if (ich == kEcht && er == kPseudo) {
                team.Siege += 1;
            } else if (ich == kEcht && er == kEcht) {
                // With ErsatzPktWerten 1, a player whose roster mark is 2 gets no singles results
                // booked.
                if (ersatzOhne && ErsatzKennung(liga.team(teamNr), p) == 2) return;
                SpielerBilanzZeile& b = SpielerBilanz[p];
                (gewonnen ? b.Siege : b.Niederlagen)[gruppe - 1] += 1;
                if (gegnerZaehlen)
                    (gewonnen ? GegnerBilanz[p].Siege : GegnerBilanz[p].Niederlagen)[gegen - 1] +=
                        1;
            }
        });
}

// Rebuilds the player, opponent and team-group balances for the rounds, team and cut-off date in
// o; team 0 means all teams. Each match is read under its own system, which is stored into a match
// that has none. bewahren restores the previously applied system at the end.
void Rechnen::BilanzBerechnen(const BilanzOptionen& o) {
    LigaDaten& liga = a_.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    const AngewandtesSystemBewahren bewahren(a_);
    SystemAnwenden(a_, e.Spielsystem);
    const int team = o.team;
    // The positions default to the league system's player count and are kept within the six
    // line-up slots.
    const int spieler = std::clamp(o.positionen.value_or(a_.system.SpielerAnzahl), 0, 6);
    for (SpielerBilanzZeile& z : SpielerBilanz) {
        z.Teilnahmen.fill(0);
        z.Siege.fill(0);
        z.Niederlagen.fill(0);
    }
    GegnerBilanz.fill({});
    TeamPKBilanz.fill({});
    SpielerArtenLesen();
    // Opponent balances are filled only for the Niedersachsen quotient.
    const bool gegner = QuotientArtDer(e) == QuotientArt::Niedersachsen;

    const auto [von, bis] = RundenBereich(o.runde);
    for (int h = von; h <= bis; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp) || Abgeschnitten(sp, o.stichtag, false)) continue;
            SystemDesSpielsAnwenden(sp, true);
            // ohnePaarkreuz puts every result into group 1.
            const int g = o.ohnePaarkreuz ? 1 : GruppenZahl(a_.system);
            const int kl = KampflosArt(sp);
            if (sp.Status == kStatusKomplett && (kl == 0 || e.EinzelErgebWerten)) {
                if (team == 0 || team == sp.HeimTeam)
                    SeiteAuswerten(sp, 0, spieler, g, o.paarweise, gegner);
                if (team == 0 || team == sp.GastTeam)
                    SeiteAuswerten(sp, 1, spieler, g, o.paarweise, gegner);
            }
            // A walkover match of the chosen team whose single results are not counted books a
            // whole result for each singles game up to KampflosSpiele, in the group of the team's
            // position. Home codes 1..9 mark these games. It is a loss when kl is 3 or the
            // walkover is the team's own side, and a win otherwise.
            if (kl != 0 && !e.EinzelErgebWerten && team != 0 &&
                (team == sp.HeimTeam || team == sp.GastTeam)) {
                const bool heim = team == sp.HeimTeam;
                const bool gegenTeam = kl == 3 || (heim ? kl == 1 : kl == 2);
                const int bis = std::min(a_.system.KampflosSpiele, kSpieleJeSpiel);
                for (int k = 1; k <= bis; ++k) {
                    const int code = a_.system.PosHeim[k - 1];
                    const int pos = heim ? code : a_.system.PosGast[k - 1];
                    if (code < 1 || code > 9 || pos < 1 || pos > 6) continue;
                    Buchen(TeamPKBilanz[team][Gruppenzuordnung(g, pos, o.paarweise) - 1],
                           !gegenTeam);
                }
            }
        }
}

// Weights for m groups: A[k] = QuotErfolg × QuotPos^(m−k) and B[k] = QuotSieg × QuotPos^(m−k), so
// position m has factor 1. For example, m=4 with QuotPos 2 and QuotSieg 1 gives B = 8, 4, 2, 1.
void Rechnen::GewichteFuer(int m) {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    const double erfolg = e.QuotErfolg.get(), sieg = e.QuotSieg.get(), pos = e.QuotPos.get();
    QuotientGewichte = {};
    for (int k = 1; k <= m && k <= 6; ++k) {
        QuotientGewichte.A[k - 1] = erfolg * std::pow(pos, m - k);
        QuotientGewichte.B[k - 1] = sieg * std::pow(pos, m - k);
    }
}

void Rechnen::QuotientGewichteSetzen() {
    // The league system is applied only to read its group count; bewahren puts the previous system
    // back.
    const AngewandtesSystemBewahren bewahren(a_);
    SystemAnwenden(a_, a_.L().Einstellungen.Spielsystem);
    GewichteFuer(GruppenZahl(a_.system) == 4 ? 4 : 6);
}

// Computes, in hundredths, the quotient of each real player in the team's roster from the group
// balances of BilanzBerechnen. Niedersachsen also reads the opponent balances.
void Rechnen::QuotientBerechnen(int team) {
    if (!TeamLesbar(team)) return;
    const LigaDaten& liga = a_.L();
    const QuotientArt art = QuotientArtDer(liga.Einstellungen);
    if (art == QuotientArt::Keiner || art > QuotientArt::Niedersachsen) return;
    int g = 0;
    {
        const AngewandtesSystemBewahren bewahren(a_);
        SystemSicherstellen(liga.Einstellungen.Spielsystem);
        g = GruppenZahl(a_.system);
    }
    const int m = g == 4 ? 4 : 6;
    if (art == QuotientArt::Niedersachsen) GewichteFuer(m);

    for (const KaderEintrag& eintrag : liga.team(team).Kader) {
        const SpielerDaten* sp = SpielerLesen(liga, eintrag.Spieler);
        if (!sp || sp->kampflos()) continue;
        SpielerBilanzZeile& z = SpielerBilanz[eintrag.Spieler];
        // Index 0 is unused, and groups beyond g stay 0, so the fixed sums below read zeros for
        // them.
        long long W[5] = {}, L[5] = {};  // 1-based
        long long summeW = 0, n = 0;
        for (int i = 1; i <= g; ++i) {
            W[i] = z.Siege[i - 1];
            L[i] = z.Niederlagen[i - 1];
            summeW += W[i];
            n += W[i] + L[i];
        }
        const long long summeL = L[1] + L[2] + L[3] + L[4];
        // A rational a / b rounded, computed as one division of exact whole numbers so that a
        // half stays a half and goes to the even neighbour.
        const auto runde = [](long long a, long long b) {
            // For example, 250 / 100 gives 2.5, which rounds to 2, and 350 / 100 rounds to 4.
            return b == 0 ? 0LL : RundenGerade(static_cast<double>(a) / static_cast<double>(b));
        };
        // B of the weighted kinds for groups 2, 3 and 4; kinds 2, 6, 7, 9.
        const auto gewichtet = [&](long long b2, long long b3, long long b4) {
            // Gives 0 with a single group or no games. Otherwise g picks b2, b3 or b4, which is
            // divided by the games: for g=2 with W=(3,1) and n=6, b = 8·3 + 5·1 = 29, and 2900 / 6
            // = 483.33 rounds to 483.
            if (g < 2 || n == 0) return 0LL;
            const long long b = g == 2 ? b2 : g == 3 ? b3 : b4;
            return runde(100 * b, n);
        };
        long long wert = 0;
        switch (art) {
            case QuotientArt::Keiner: break;
            // For example, 7 wins in 9 games: 700 / 9 = 77.78 rounds to 78, which is stored as
            // 7800.
            case QuotientArt::Prozent: wert = runde(100 * summeW, n) * 100; break;
            case QuotientArt::Bayern964:
                wert = gewichtet(8 * W[1] + 5 * W[2], 9 * W[1] + 6 * W[2] + 4 * W[3],
                                 10 * W[1] + 8 * W[2] + 6 * W[3] + 4 * W[4]);
                break;
            case QuotientArt::TTVWH:
                if (g == 2 || g == 3) wert = 100 * (3 * W[1] + 2 * W[2] + W[3] - summeL);
                if (g == 4) wert = 100 * (3 * W[1] + 3 * W[2] + 2 * W[3] + 2 * W[4] - summeL);
                break;
            case QuotientArt::TTVSH:
                if (g >= 2 && n != 0) {
                    long long b = 0;
                    for (int i = 1; i <= g; ++i) b += (g - i + 1) * W[i] - L[i];
                    // For example, g=2 with W=(3,1), L=(1,1) and n=6 gives b = (2·3 − 1) + (1·1 −
                    // 1) = 5, and 10000 / 6 rounds to 1667. With four groups the factor is 4000 /
                    // (3n).
                    wert = g == 4 ? runde(4000 * b, 3 * n) : runde(2000 * b, n);
                }
                break;
            case QuotientArt::Hessen:
                if (g == 3) wert = 100 * (3 * W[1] + 2 * W[2] + 2 * W[3] - L[1] - L[2] - 2 * L[3]);
                break;
            case QuotientArt::Bayern1063:
                wert = gewichtet(8 * W[1] + 5 * W[2], 10 * W[1] + 6 * W[2] + 3 * W[3],
                                 10 * W[1] + 8 * W[2] + 6 * W[3] + 4 * W[4]);
                break;
            case QuotientArt::Quotient964_10864:
                wert = gewichtet(0, 9 * W[1] + 6 * W[2] + 4 * W[3],
                                 10 * W[1] + 8 * W[2] + 6 * W[3] + 4 * W[4]);
                break;
            case QuotientArt::TTVSHBezirkII:
                if (g == 2) wert = 100 * (3 * W[1] + 2 * W[2] - L[1] - 2 * L[2]);
                if (g == 4)
                    wert = 100 * (3 * W[1] + 3 * W[2] + 2 * W[3] + 2 * W[4] - L[1] - L[2] -
                                  2 * L[3] - 2 * L[4]);
                break;
            case QuotientArt::Sueddeutsch:
                wert = gewichtet(0, 9 * W[1] + 5 * W[2] + 3 * W[3],
                                 9 * W[1] + 9 * W[2] + 5 * W[3] + 5 * W[4]);
                break;
            case QuotientArt::TTVSHBezirkIV: {
                long long b = 0;
                if (g == 2) b = 2 * W[1] + W[2] - L[1] - 2 * L[2];
                if (g == 3) b = 3 * W[1] + 2 * W[2] + W[3] - L[1] - 2 * L[2] - 3 * L[3];
                if (g == 4)
                    b = 2 * W[1] + 2 * W[2] + W[3] + W[4] - L[1] - L[2] - 2 * L[3] - 2 * L[4];
                wert = runde(2000 * b, n);
                break;
            }
            case QuotientArt::Niedersachsen:
                if ((g == 3 || g == 4) && n != 0) {
                    const GegnerBilanzZeile& gb = GegnerBilanz[eintrag.Spieler];
                    double erfolg = 0, plus = 0, minus = 0;
                    // A win against position k earns A[k] and B[k], and a loss against position k
                    // costs the mirrored B[m−k+1]. So a loss against position 1 costs what a win
                    // against position m earns.
                    for (int k = 1; k <= m; ++k) {
                        erfolg += gb.Siege[k - 1] * QuotientGewichte.A[k - 1];
                        plus += gb.Siege[k - 1] * QuotientGewichte.B[k - 1];
                        minus += gb.Niederlagen[k - 1] * QuotientGewichte.B[m - k];
                    }
                    // The success part is averaged over all the player's games, while plus and
                    // minus are totals; the sum is then scaled to hundredths.
                    wert = RundenGerade(100 * (erfolg / static_cast<double>(n) + plus - minus));
                }
                break;
        }
        // A kind with no formula for this g leaves the quotient at 0.
        z.Quotient = static_cast<std::int32_t>(wert);
    }
}

namespace {

// Only filled slots of real players are ranked.
bool Rangfaehig(const SpielerDaten& sp) { return sp.belegt() && !sp.kampflos(); }

}  // namespace

// Fills Rangliste from index 1 with the players of one group who have a result there and at least
// minimum participations in it, ordered by wins minus losses, then by wins.
void Rechnen::RanglistePK(int gruppe, int minimum) {
    Rangliste.fill(0);
    if (gruppe < 1 || gruppe > kGruppen) return;
    const int i = gruppe - 1;
    std::vector<int> kandidaten;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerBilanzZeile& z = SpielerBilanz[p];
        if (Rangfaehig(a_.L().spieler(p)) && z.Siege[i] + z.Niederlagen[i] > 0 &&
            z.Teilnahmen[i] >= minimum)
            kandidaten.push_back(p);
    }
    Auswahl(kandidaten, Rangliste.data(), kSpielerSlots, [&](int c, int b) {
        const SpielerBilanzZeile &zc = SpielerBilanz[c], &zb = SpielerBilanz[b];
        const int dc = zc.Siege[i] - zc.Niederlagen[i], db = zb.Siege[i] - zb.Niederlagen[i];
        if (dc != db) return dc > db;
        return zc.Siege[i] > zb.Siege[i];
    });
}

void Rechnen::RanglisteQuotient(int minimum) {
    Rangliste.fill(0);
    std::vector<int> kandidaten;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerBilanzZeile& z = SpielerBilanz[p];
        const long long teilnahmen =
            0LL + z.Teilnahmen[0] + z.Teilnahmen[1] + z.Teilnahmen[2] + z.Teilnahmen[3];
        // Quotients of −300000 or less are kept out, and so is any player without participations,
        // even with a minimum of 0.
        if (Rangfaehig(a_.L().spieler(p)) && teilnahmen >= minimum && teilnahmen > 0 &&
            z.Quotient > -300000)
            kandidaten.push_back(p);
    }
    Auswahl(kandidaten, Rangliste.data(), kSpielerSlots,
            [&](int c, int b) { return SpielerBilanz[c].Quotient > SpielerBilanz[b].Quotient; });
}

int Rechnen::RanglisteAnzahl() const {
    int n = 0;
    while (n < kSpielerSlots && Rangliste[n + 1] != 0) ++n;
    return n;
}

// For one player of one team, counts his line-up positions and his singles against real players
// over all rounds. Only complete non-walkover matches between teams that have not withdrawn are
// read. The league system is applied beforehand only when no positions are given, because its
// player count is needed only then.
SpielerTeamWerte Rechnen::SpielerTeamBilanz(const SpielerTeamOptionen& o) {
    SpielerTeamWerte werte;
    LigaDaten& liga = a_.L();
    const int team = o.team, player = o.spieler;
    if (!TeamLesbar(team) || !SpielerLesen(liga, player)) return werte;
    const AngewandtesSystemBewahren bewahren(a_);
    if (!o.positionen) SystemSicherstellen(liga.Einstellungen.Spielsystem);
    const int spieler = std::clamp(o.positionen.value_or(a_.system.SpielerAnzahl), 0, 6);
    SpielerArtenLesen();
    const bool ersatzOhne = liga.Einstellungen.ErsatzPktWerten == 1;
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            SpielDaten& sp = liga.spiel(h, s);
            if (!SpielLesbar(sp) || sp.Status != kStatusKomplett || sp.Kampflos != 0) continue;
            if (sp.HeimTeam != team && sp.GastTeam != team) continue;
            if (liga.team(sp.HeimTeam).Zurueckgezogen || liga.team(sp.GastTeam).Zurueckgezogen)
                continue;
            SystemDesSpielsAnwenden(sp, false);
            const int g = GruppenZahl(a_.system);
            const int seite = sp.HeimTeam == team ? 0 : 1;
            for (int j = 1; j <= spieler; ++j)
                if (sp.Aufstellung[seite][j - 1] == player)
                    werte.Positionen[Gruppenzuordnung(g, j, false) - 1] += 1;
            EinzelSpiele(
                spielerArt_, sp, a_.system, seite, [&](int k, int eigen, int gegen, bool gewonnen) {
                    if (sp.Aufstellung[seite][eigen - 1] != player || sp.SpielKampflos[k - 1])
                        return;
                    if (spielerArt_[player] != kEcht ||
                        spielerArt_[sp.Aufstellung[1 - seite][gegen - 1]] != kEcht)
                        return;
                    if (ersatzOhne && ErsatzKennung(liga.team(team), player) == 2) return;
                    // Grouped as in SeiteAuswerten without pairing: with four groups, by the
                    // opponent's position.
                    const int gruppe = g == 4 ? Gruppenzuordnung(4, gegen, false)
                                              : Gruppenzuordnung(g, eigen, false);
                    (gewonnen ? werte.Siege : werte.Niederlagen)[gruppe - 1] += 1;
                });
        }
    return werte;
}

namespace {
// Half the season minimum, with halves rounded to even: 9 gives 4.5, which becomes 4, and 11 gives
// 5.5, which becomes 6.
int HalbesMinimum(int ganz) { return static_cast<int>(RundenGerade(ganz / 2.0)); }
}  // namespace

// The minimum singles participations for a ranking: the manual half-season values when MinManuell
// is 1, otherwise half of MinEinzel; the whole season always uses MinEinzel.
int Rechnen::MindestTeilnahmen(Runde runde) const {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    if (runde == Runde::Hinrunde)
        return e.MinManuell == 1 ? e.MinEinzelHin : HalbesMinimum(e.MinEinzel);
    if (runde == Runde::Rueckrunde)
        return e.MinManuell == 1 ? e.MinEinzelRueck : HalbesMinimum(e.MinEinzel);
    return e.MinEinzel;
}

// The same choice as MindestTeilnahmen, made for the doubles minimums.
int Rechnen::MindestDoppel(Runde runde) const {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    if (runde == Runde::Hinrunde)
        return e.MinManuell == 1 ? e.MinDoppelHin : HalbesMinimum(e.MinDoppel);
    if (runde == Runde::Rueckrunde)
        return e.MinManuell == 1 ? e.MinDoppelRueck : HalbesMinimum(e.MinDoppel);
    return e.MinDoppel;
}

}  // namespace zemo
