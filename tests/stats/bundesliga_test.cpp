// A real season: the men's Bundesliga 2023/24, 90 of its 110 matches with every game. The
// league is built from the published games; tables and balances computed by the program are
// compared with totals the test computes from the file on its own.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

// Splits at every occurrence of trenner and keeps empty parts: "a,,b" gives a, an empty part and
// b, and an empty text gives one empty part. When no further separator is found, pos - start with
// npos still takes the rest of the text.
std::vector<std::string> Teilen(const std::string& text, const std::string& trenner) {
    std::vector<std::string> teile;
    std::size_t start = 0;
    for (;;) {
        const std::size_t pos = text.find(trenner, start);
        teile.push_back(text.substr(start, pos - start));
        if (pos == std::string::npos) return teile;
        start = pos + trenner.size();
    }
}

// Points of one set for home and guest.
struct Satz {
    int heim, gast;
};
struct Einzelspiel {
    std::string heim, gast;  // doubles: "A / B"
    std::vector<Satz> saetze;
    // Sets won by each side, counted by comparing the points of every set.
    int saetzeHeim() const {
        int n = 0;
        for (const Satz& s : saetze) n += s.heim > s.gast;
        return n;
    }
    int saetzeGast() const {
        int n = 0;
        for (const Satz& s : saetze) n += s.gast > s.heim;
        return n;
    }
    // A game counts as played once at least one set was read.
    bool gespielt() const { return !saetze.empty(); }
};
struct Begegnung {
    int spieltag;
    std::string datum, heim, gast;
    int spieleHeim, spieleGast, saetzeHeim, saetzeGast;
    // Games 1 to 5 in order; the fifth is the doubles.
    Einzelspiel spiele[5];
};

std::vector<Begegnung> SpieleLesen() {
    // Columns as read: 0 is the matchday, 1 the date, 2 and 3 the teams, and 4 to 7 the games and
    // sets of home and guest. From column 9 on, each game has four columns: home player, guest
    // player and sets. Column 8 and the fourth column of each game are not read.
    std::istringstream ein(DateiInhalt(Testdatei("bundesliga-2023-24/spiele.csv")));
    std::string zeile;
    std::getline(ein, zeile);  // header
    std::vector<Begegnung> alle;
    while (std::getline(ein, zeile)) {
        // Strips the CR of CRLF line ends and skips blank lines.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        const auto f = Teilen(zeile, ",");
        Begegnung b{
            std::stoi(f[0]), f[1], f[2], f[3], std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6]),
            std::stoi(f[7]), {}};
        for (int k = 0; k < 5; ++k) {
            Einzelspiel& e = b.spiele[k];
            e.heim = f[9 + 4 * k];
            e.gast = f[10 + 4 * k];
            // An empty sets column leaves the game unplayed.
            if (f[11 + 4 * k].empty()) continue;
            // Sets are separated by spaces and written as home:guest; game 2 (k = 1) reads columns
            // 13, 14 and 15.
            for (const std::string& s : Teilen(f[11 + 4 * k], " ")) {
                const auto punkte = Teilen(s, ":");
                const Satz satz{std::stoi(punkte[0]), std::stoi(punkte[1])};
                // 0:0 pairs are dropped, so they neither count as sets nor make the game played.
                if (satz.heim != 0 || satz.gast != 0) e.saetze.push_back(satz);
            }
        }
        alle.push_back(b);
    }
    return alle;
}

class BundesligaTest : public ::testing::Test {
protected:
    // begegnungen is read in the initializer and every match is entered in the body, so teams and
    // spieler are filled before any test runs.
    BundesligaTest() : b(u.a()), r(u.a()), begegnungen(SpieleLesen()) {
        // At most five games: A1-B2, A2-B1, A3-B3, A1-B1, the doubles; decided at three.
        SystemEintragen(u.a(), 1, Bundesliga());
        // Three matches have another player in game 4; they carry a system that reads
        // game 4 from line-up position 4 on both sides.
        SystemEintragen(
            u.a(), 2,
            {"Bundesliga Ersatz", {{1, 2}, {2, 1}, {3, 3}, {4, 4}, {11, 11}}, 4, 1, 3, 2});
        // Both halves are set to system 1, while each match also carries its own system field,
        // which Eintragen sets.
        LigaEinstellungen& e = L().Einstellungen;
        e.Spielsystem = 1;
        e.SystemVariabel = 1;
        e.VarSysteme[0] = e.VarSysteme[1] = 1;
        e.Punkte = 1;
        for (const Begegnung& m : begegnungen) Eintragen(m);
    }
    LigaDaten& L() { return u.liga(); }

    // The first sight of a name creates the team; later calls return the same slot.
    int TeamSlot(const std::string& name) {
        auto it = teams.find(name);
        if (it != teams.end()) return it->second;
        return teams[name] = b.Team(name, name);
    }
    int SpielerSlot(int team, const std::string& name) {
        // Players are keyed by team and name, and slot 0 means not yet created. The name is split
        // at its last space, with the part after it passed first: "A B C" gives "C" and "A B".
        // Without a space, npos + 1 wraps to 0 and both parts are the whole name.
        auto& p = spieler[{team, name}];
        if (p == 0) {
            const std::size_t leer = name.rfind(' ');
            p = b.Spieler(team, name.substr(leer + 1), name.substr(0, leer));
        }
        return p;
    }

    void Eintragen(const Begegnung& m) {
        const int heim = TeamSlot(m.heim), gast = TeamSlot(m.gast);
        // Matchdays 1 to 11 go to the first half, later ones to the second.
        SpielDaten& sp = b.NeuesSpiel(m.spieltag <= 11 ? 1 : 2, heim, gast, m.datum);
        const Einzelspiel* g = m.spiele;
        // Game 4 pairs the home player of game 1 with the guest player of game 2; anyone else
        // there means a substitute.
        const bool ersatz = g[3].gespielt() && (g[3].heim != g[0].heim || g[3].gast != g[1].gast);
        sp.Spielsystem = ersatz ? 2 : 1;
        sp.Aufstellung[0][0] = static_cast<u8>(SpielerSlot(heim, g[0].heim));
        sp.Aufstellung[0][1] = static_cast<u8>(SpielerSlot(heim, g[1].heim));
        sp.Aufstellung[0][2] = static_cast<u8>(SpielerSlot(heim, g[2].heim));
        // Game 1 is A1-B2 and game 2 is A2-B1, so the guest of game 1 fills guest position 2 and
        // the guest of game 2 fills position 1.
        sp.Aufstellung[1][1] = static_cast<u8>(SpielerSlot(gast, g[0].gast));
        sp.Aufstellung[1][0] = static_cast<u8>(SpielerSlot(gast, g[1].gast));
        sp.Aufstellung[1][2] = static_cast<u8>(SpielerSlot(gast, g[2].gast));
        if (ersatz) {
            // System 2 reads game 4 from position 4, so that position is filled only then.
            sp.Aufstellung[0][3] = static_cast<u8>(SpielerSlot(heim, g[3].heim));
            sp.Aufstellung[1][3] = static_cast<u8>(SpielerSlot(gast, g[3].gast));
        }
        if (g[4].gespielt()) {
            // Doubles players are written as "X / Y".
            const auto h = Teilen(g[4].heim, " / "), a = Teilen(g[4].gast, " / ");
            LigaBauer::Doppel(sp, 0, 1, SpielerSlot(heim, h[0]), SpielerSlot(heim, h[1]));
            LigaBauer::Doppel(sp, 1, 1, SpielerSlot(gast, a[0]), SpielerSlot(gast, a[1]));
        }
        // kCode maps a final set count to the result code handed to Ergebnisse. Only counts with
        // three on one side have a nonzero entry: 3:1 gives kCode[3][1] = 2, and 1:3 gives
        // kCode[1][3] = 5.
        static constexpr int kCode[4][4] = {{0, 0, 0, 6}, {0, 0, 0, 5}, {0, 0, 0, 4}, {1, 2, 3, 0}};
        std::vector<int> codes;
        for (int k = 0; k < 5; ++k) {
            // Entry stops at the first unplayed game, so later games stay empty.
            if (!g[k].gespielt()) break;
            codes.push_back(kCode[g[k].saetzeHeim()][g[k].saetzeGast()]);
            int j = 0;
            // Each set is stored as one signed value: a home win as the guest's points plus one, a
            // guest win as minus the home points plus one. So 11:7 gives 8 and 9:11 gives -10.
            for (const Satz& s : g[k].saetze)
                sp.Saetze[k][j++] = static_cast<i8>(s.heim > s.gast ? s.gast + 1 : -(s.heim + 1));
        }
        LigaBauer::Ergebnisse(sp, codes);
        sp.SaetzeHeim = sp.SaetzeGast = 0;  // left to the recomputation
        // The game totals that Ergebnisse derives from the codes must match the file's.
        EXPECT_EQ(sp.SpieleHeim, m.spieleHeim) << m.datum << " " << m.heim;
        EXPECT_EQ(sp.SpieleGast, m.spieleGast) << m.datum << " " << m.heim;
    }

    // The published figures of a team, as far as published.
    struct Veroeffentlicht {
        int spieleGewonnen, saetzeGewonnen, plus;
    };
    // Columns read: 1 is the team name, 5 the games won, 7 the sets won and 9 the plus points.
    std::map<std::string, Veroeffentlicht> TabelleLesen() {
        std::istringstream ein(DateiInhalt(Testdatei("bundesliga-2023-24/tabelle.csv")));
        std::string zeile;
        std::getline(ein, zeile);
        std::map<std::string, Veroeffentlicht> t;
        while (std::getline(ein, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile.empty()) continue;
            const auto f = Teilen(zeile, ",");
            t[f[1]] = {std::stoi(f[5]), std::stoi(f[7]), std::stoi(f[9])};
        }
        return t;
    }

    // Totals per team computed from the file alone.
    std::map<int, TabellenZeile> Erwartet(int runde, const std::string& stichtag = "") {
        std::map<int, TabellenZeile> z;
        for (const Begegnung& m : begegnungen) {
            if (runde == 1 && m.spieltag > 11) continue;
            if (runde == 2 && m.spieltag <= 11) continue;
            if (!stichtag.empty() && *TextZuDatum(m.datum) > *TextZuDatum(stichtag)) continue;
            // Each match is booked for both teams. More games won is a win with two plus points,
            // and anything else is a loss with two minus points, so no draw is ever counted.
            const auto buchen = [](TabellenZeile& t, int sg, int sv, int sa, int sav) {
                t.Spiele += 1;
                t.SpieleGewonnen += sg;
                t.SpieleVerloren += sv;
                t.SaetzeGewonnen += sa;
                t.SaetzeVerloren += sav;
                (sg > sv ? t.Siege : t.Niederlagen) += 1;
                t.PlusPunkte += sg > sv ? 2 : 0;
                t.MinusPunkte += sg > sv ? 0 : 2;
            };
            buchen(z[teams[m.heim]], m.spieleHeim, m.spieleGast, m.saetzeHeim, m.saetzeGast);
            buchen(z[teams[m.gast]], m.spieleGast, m.spieleHeim, m.saetzeGast, m.saetzeHeim);
        }
        return z;
    }

    Umgebung u;
    LigaBauer b;
    Rechnen r;
    std::vector<Begegnung> begegnungen;
    // Team name to slot, filled by TeamSlot.
    std::map<std::string, int> teams;
    // Keyed by team slot and player name, so the same name in two teams stays apart.
    std::map<std::pair<int, std::string>, int> spieler;
};

TEST_F(BundesligaTest, DieDateiIstVollstaendigGelesen) {
    // 90 matches are read, with 11 distinct teams, and 90 match slots are occupied across both
    // halves.
    EXPECT_EQ(begegnungen.size(), 90u);
    EXPECT_EQ(teams.size(), 11u);
    int gespielt = 0;
    for (int h = 1; h <= 2; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) gespielt += L().spiel(h, s).belegt();
    EXPECT_EQ(gespielt, 90);
}

TEST_F(BundesligaTest, SaetzeJederBegegnungWerdenAusDenSpielenNeuBerechnet) {
    r.TabelleBerechnen({});
    int h = 1, s = 0;
    for (const Begegnung& m : begegnungen) {
        // Matches were entered in file order, so the slots are walked the same way, starting over
        // with the second half at matchday 12.
        if (m.spieltag == 12 && h == 1) h = 2, s = 0;
        const SpielDaten& sp = L().spiel(h, ++s);
        ASSERT_EQ(sp.HeimTeam, teams[m.heim]);
        // These sums were zeroed in Eintragen, so equality shows that TabelleBerechnen rebuilt
        // them from the sets.
        EXPECT_EQ(sp.SaetzeHeim, m.saetzeHeim) << m.datum << " " << m.heim << " - " << m.gast;
        EXPECT_EQ(sp.SaetzeGast, m.saetzeGast) << m.datum << " " << m.heim << " - " << m.gast;
    }
}

TEST_F(BundesligaTest, TabellenDerSaisonDerHalbserienUndZumStichtag) {
    // The cases are the whole season, each half, and the whole season up to two cut-off dates; an
    // empty stichtag means no cut-off.
    const struct {
        int runde;
        const char* stichtag;
    } faelle[] = {{0, ""}, {1, ""}, {2, ""}, {0, "31.12.2023"}, {0, "03.02.2024"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.runde << " " << f.stichtag);
        r.TabelleBerechnen(
            {.runde = static_cast<Runde>(f.runde), .stichtag = TextZuDatum(f.stichtag)});
        auto erwartet = Erwartet(f.runde, f.stichtag);
        // Every team's row is compared with the totals computed from the file.
        for (const auto& [name, t] : teams) EXPECT_EQ(r.Tabelle[t], erwartet[t]) << name;
    }
}

TEST_F(BundesligaTest, SummenPassenZurVeroeffentlichtenTabelleSoweitDieSpieleVorliegen) {
    r.TabelleBerechnen({});
    const auto tabelle = TabelleLesen();
    ASSERT_EQ(tabelle.size(), 11u);
    int alleSpiele = 0;
    for (const auto& [name, t] : teams) {
        SCOPED_TRACE(name);
        const TabellenZeile& z = r.Tabelle[t];
        const Veroeffentlicht& v = tabelle.at(name);
        const int fehlen = 20 - z.Spiele;  // each team plays 20 matches
        alleSpiele += z.Spiele;
        ASSERT_GE(fehlen, 0);
        // What the missing matches can add: up to 3 games, 12 sets and 2 points each.
        EXPECT_GE(v.spieleGewonnen - z.SpieleGewonnen, 0);
        EXPECT_LE(v.spieleGewonnen - z.SpieleGewonnen, 3 * fehlen);
        EXPECT_GE(v.saetzeGewonnen - z.SaetzeGewonnen, 0);
        EXPECT_LE(v.saetzeGewonnen - z.SaetzeGewonnen, 12 * fehlen);
        EXPECT_GE(v.plus - z.PlusPunkte, 0);
        EXPECT_LE(v.plus - z.PlusPunkte, 2 * fehlen);
        // Points come in twos per match, so the gap must be even.
        EXPECT_EQ((v.plus - z.PlusPunkte) % 2, 0);
        EXPECT_EQ(z.Unentschieden, 0);
    }
    // 90 matches give 180 team entries.
    EXPECT_EQ(alleSpiele, 180);
}

TEST_F(BundesligaTest, EinzelbilanzenUndDoppelJedesSpielers) {
    // From the file: each player's singles and appearances in games 1..3, each pair's doubles.
    std::map<int, std::array<int, 3>> einzel;  // wins, losses, line-up appearances
    // Pairs are keyed by a set of slots, so the order in which the two players are named does not
    // matter.
    std::map<std::set<int>, std::array<int, 2>> doppel;
    for (const Begegnung& m : begegnungen) {
        const int heim = teams[m.heim], gast = teams[m.gast];
        std::set<int> aufgestellt;
        for (int k = 0; k < 4; ++k) {
            const Einzelspiel& e = m.spiele[k];
            if (!e.gespielt()) continue;
            const int ph = spieler[{heim, e.heim}], pg = spieler[{gast, e.gast}];
            const bool heimSieg = e.saetzeHeim() > e.saetzeGast();
            einzel[ph][heimSieg ? 0 : 1] += 1;
            einzel[pg][heimSieg ? 1 : 0] += 1;
            // Appearances count only games 1 to 3, and only once per match because of the set.
            if (k < 3) aufgestellt.insert({ph, pg});
        }
        for (int p : aufgestellt) einzel[p][2] += 1;
        if (m.spiele[4].gespielt()) {
            const auto h = Teilen(m.spiele[4].heim, " / "), a = Teilen(m.spiele[4].gast, " / ");
            const bool heimSieg = m.spiele[4].saetzeHeim() > m.spiele[4].saetzeGast();
            doppel[{spieler[{heim, h[0]}], spieler[{heim, h[1]}]}][heimSieg ? 0 : 1] += 1;
            doppel[{spieler[{gast, a[0]}], spieler[{gast, a[1]}]}][heimSieg ? 1 : 0] += 1;
        }
    }
    // Only the first index is filled; index 1 stays zero for every player.
    r.BilanzBerechnen({.positionen = 3, .paarweise = true});
    for (const auto& [schluessel, p] : spieler) {
        const SpielerBilanzZeile& z = r.SpielerBilanz[p];
        EXPECT_EQ(z.Siege[0], einzel[p][0]) << schluessel.second;
        EXPECT_EQ(z.Niederlagen[0], einzel[p][1]) << schluessel.second;
        EXPECT_EQ(z.Teilnahmen[0], einzel[p][2]) << schluessel.second;
        EXPECT_EQ(z.Siege[1] + z.Niederlagen[1] + z.Teilnahmen[1], 0);
    }
    // The per-match system 2 leaves the league's system unchanged, and no message arises.
    EXPECT_EQ(L().Einstellungen.Spielsystem, 1);
    EXPECT_TRUE(u.benutzer.protokoll.empty());

    r.DoppelBilanzBerechnen({});
    int paare = 0;
    for (int i = 1; i <= kDoppelPaare; ++i) {
        const DoppelPaarZeile& z = r.DoppelPaar[i];
        // Pair slots with SpielerA 0 are unused.
        if (z.SpielerA == 0) continue;
        ++paare;
        const auto& erwartet = doppel[{z.SpielerA, z.SpielerB}];
        EXPECT_EQ(z.SiegeGesamt, erwartet[0]);
        EXPECT_EQ(z.NiederlagenGesamt, erwartet[1]);
        EXPECT_EQ(z.Einsaetze[0], erwartet[0] + erwartet[1]) << "one doubles per match";
    }
    EXPECT_EQ(paare, static_cast<int>(doppel.size()));

    // The best singles player of the season: most wins over losses, then most wins.
    r.RanglistePK(1, 0);
    // Ties on the difference go to more wins, then to the lower slot number.
    int best = 0;
    for (const auto& [p, w] : einzel)
        if (best == 0 || w[0] - w[1] > einzel[best][0] - einzel[best][1] ||
            (w[0] - w[1] == einzel[best][0] - einzel[best][1] && w[0] > einzel[best][0]) ||
            (w[0] - w[1] == einzel[best][0] - einzel[best][1] && w[0] == einzel[best][0] &&
             p < best))
            best = p;
    // Rangliste[1] holds the first place.
    EXPECT_EQ(r.Rangliste[1], best);
}

}  // namespace
}  // namespace zemo::test
