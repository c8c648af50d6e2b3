#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

class TabelleTest : public ::testing::Test {
protected:
    TabelleTest() : b(u.a()), r(u.a()) {
        SystemEintragen(u.a(), 1, Sechser());
        L().Einstellungen.Spielsystem = 1;
    }
    LigaDaten& L() { return u.liga(); }
    // Teams 1..n named T1..Tn.
    void Teams(int n) {
        for (int i = 1; i <= n; ++i) b.Team("T" + std::to_string(i));
    }
    std::vector<int> Reihenfolge() const {
        return std::vector<int>(r.Rangfolge.begin() + 1, r.Rangfolge.begin() + 1 + r.RangAnzahl);
    }

    Umgebung u;
    LigaBauer b;
    Rechnen r;
};

// Home team's points (plus, minus) for one match under each scheme.
struct PunkteFall {
    int punkte, heim, gast, plus, minus, gastPlus, gastMinus;
};

TEST_F(TabelleTest, PunkteschemataVergebenPunkteJeErgebnis) {
    const PunkteFall faelle[] = {
        {1, 9, 3, 2, 0, 0, 2},
        {1, 8, 8, 1, 1, 1, 1},
        {1, 3, 9, 0, 2, 2, 0},
        {2, 9, 3, 3, 0, 0, 2},
        {2, 8, 8, 1, 1, 1, 1},
        {2, 6, 8, 0, 2, 3, 0},
        {3, 9, 3, 3, 0, 1, 2},
        {3, 8, 8, 2, 2, 2, 2},
        {3, 7, 9, 1, 2, 3, 0},
        // scheme 4: a win by six or more 4:0, a closer one 3:1, a draw 2:2
        {4, 9, 3, 4, 0, 0, 4},
        {4, 8, 6, 3, 1, 1, 3},
        {4, 8, 8, 2, 2, 2, 2},
        {4, 9, 4, 3, 1, 1, 3},
        {4, 6, 8, 1, 3, 3, 1},
        {4, 2, 9, 0, 4, 4, 0},
    };
    Teams(2);
    for (const PunkteFall& f : faelle) {
        SCOPED_TRACE(::testing::Message()
                     << "Punkte " << f.punkte << " " << f.heim << ":" << f.gast);
        L().Einstellungen.Punkte = static_cast<u8>(f.punkte);
        LigaBauer::Schnell(b.Spiel(1, 1, 1, 2), f.heim, f.gast);
        r.TabelleBerechnen({});
        EXPECT_EQ(r.Tabelle[1].PlusPunkte, f.plus);
        EXPECT_EQ(r.Tabelle[1].MinusPunkte, f.minus);
        EXPECT_EQ(r.Tabelle[2].PlusPunkte, f.gastPlus);
        EXPECT_EQ(r.Tabelle[2].MinusPunkte, f.gastMinus);
        EXPECT_EQ(r.Tabelle[1].SpieleGewonnen, f.heim);
        EXPECT_EQ(r.Tabelle[2].SpieleGewonnen, f.gast);
        const int s = f.heim > f.gast, u2 = f.heim == f.gast, n = f.heim < f.gast;
        EXPECT_EQ(r.Tabelle[1].Siege, s);
        EXPECT_EQ(r.Tabelle[1].Unentschieden, u2);
        EXPECT_EQ(r.Tabelle[1].Niederlagen, n);
        EXPECT_EQ(r.Tabelle[2].Siege, n);
    }
}

struct KampflosFall {
    int kampflos, punkte;
    TabellenZeile heim, gast;
};

TEST_F(TabelleTest, KampflosWertungGibtPunkteSpieleUndSaetze) {
    // W = 9 games of the sixteen-game system; three sets per credited game.
    const KampflosFall faelle[] = {
        {1, 1, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}, {1, 2, 0, 9, 0, 1, 0, 0, 27, 0}},
        {2, 1, {1, 2, 0, 9, 0, 1, 0, 0, 27, 0}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
        {3, 1, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
        {1, 4, {1, 0, 4, 0, 9, 0, 0, 1, 0, 27}, {1, 4, 0, 9, 0, 1, 0, 0, 27, 0}},
        {3, 4, {1, 0, 4, 0, 9, 0, 0, 1, 0, 27}, {1, 0, 4, 0, 9, 0, 0, 1, 0, 27}},
        {2, 2, {1, 3, 0, 9, 0, 1, 0, 0, 27, 0}, {1, 0, 2, 0, 9, 0, 0, 1, 0, 27}},
    };
    Teams(2);
    for (const KampflosFall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << "Kampflos " << f.kampflos << " Punkte " << f.punkte);
        L().Einstellungen.Punkte = static_cast<u8>(f.punkte);
        SpielDaten& sp = b.Spiel(1, 1, 1, 2);
        sp.Kampflos = static_cast<u8>(f.kampflos);  // status stays "not played"
        r.TabelleBerechnen({});
        EXPECT_EQ(r.Tabelle[1], f.heim);
        EXPECT_EQ(r.Tabelle[2], f.gast);
    }
}

TEST_F(TabelleTest, NurKomplette_SchnellergebnisseUndKampflosZaehlen) {
    Teams(2);
    SpielDaten& sp = b.Spiel(1, 1, 1, 2);
    LigaBauer::Ergebnisse(sp, {1, 1, 1, 1, 1});  // 5:0, 15:0 sets
    for (int status : {1, 2, 3, 4}) {
        sp.Status = static_cast<u8>(status);
        r.TabelleBerechnen({});
        EXPECT_EQ(r.Tabelle[1].Spiele, 0) << status;
        sp.Kampflos = 2;
        r.TabelleBerechnen({});
        EXPECT_EQ(r.Tabelle[1].Spiele, 1) << status;
        EXPECT_EQ(r.Tabelle[1].SpieleGewonnen, 9) << "walkover credit, not the stored games";
        sp.Kampflos = 0;
    }
    // A quick score counts its games but adds no sets.
    sp.Status = 5;
    sp.SaetzeHeim = 15;
    r.TabelleBerechnen({});
    EXPECT_EQ(r.Tabelle[1].SpieleGewonnen, 5);
    EXPECT_EQ(r.Tabelle[1].SaetzeGewonnen, 0);
    EXPECT_EQ(r.Tabelle[2].SaetzeVerloren, 0);
}

TEST_F(TabelleTest, SaetzeWerdenAusDenSpielergebnissenNeuBerechnetUndGespeichert) {
    Teams(2);
    SpielDaten& sp = b.Spiel(1, 1, 1, 2);
    // 3:0, 3:1, 3:2, 2:3, 1:3, 0:3 and a code nobody can read.
    LigaBauer::Ergebnisse(sp, {1, 2, 3, 4, 5, 6});
    sp.SpielErgebnis[6] = 9;
    sp.SaetzeHeim = 99;
    sp.SaetzeGast = 99;
    r.TabelleBerechnen({});
    EXPECT_EQ(sp.SaetzeHeim, 3 + 3 + 3 + 2 + 1 + 0);
    EXPECT_EQ(sp.SaetzeGast, 0 + 1 + 2 + 3 + 3 + 3);
    EXPECT_EQ(r.Tabelle[1].SaetzeGewonnen, 12);
    EXPECT_EQ(r.Tabelle[2].SaetzeGewonnen, 12);
    EXPECT_EQ(r.Tabelle[1].Unentschieden, 1);  // 3:3 games
}

TEST_F(TabelleTest, HalbserienHeimAuswaertsUndStichtag) {
    Teams(3);
    LigaBauer::Schnell(b.Spiel(1, 1, 1, 2, "10.09.2025"), 9, 2);
    LigaBauer::Schnell(b.Spiel(1, 2, 3, 1, "20.09.2025"), 9, 5);
    LigaBauer::Schnell(b.Spiel(2, 1, 2, 1, "17.01.2026"), 9, 7);
    LigaBauer::Schnell(b.Spiel(2, 2, 1, 3), 9, 0);  // no date

    struct Fall {
        int runde, art;
        const char* stichtag;
        int spiele, gewonnen, verloren;  // of team 1
    };
    const Fall faelle[] = {
        {0, 0, "", 4, 9 + 5 + 7 + 9, 2 + 9 + 9 + 0},
        {1, 0, "", 2, 14, 11},
        {2, 0, "", 2, 16, 9},
        {0, 1, "", 2, 18, 2},
        {0, 2, "", 2, 12, 18},
        {2, 2, "", 1, 7, 9},
        {0, 0, "20.09.2025", 3, 23, 11},  // the match on the day counts, the undated one too
        {0, 0, "19.09.2025", 2, 18, 2},
        {1, 1, "01.01.2000", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.runde << "/" << f.art << " " << f.stichtag);
        r.TabelleBerechnen({.runde = static_cast<Runde>(f.runde),
                            .art = static_cast<TabellenArt>(f.art),
                            .stichtag = TextZuDatum(f.stichtag)});
        EXPECT_EQ(r.Tabelle[1].Spiele, f.spiele);
        EXPECT_EQ(r.Tabelle[1].SpieleGewonnen, f.gewonnen);
        EXPECT_EQ(r.Tabelle[1].SpieleVerloren, f.verloren);
    }
}

// Three teams beat each other in a circle with the same score: equal on points and games,
// and the head-to-head key is not transitive.
TEST_F(TabelleTest, DirekterVergleichImKreisWirdPassFuerPassEntschieden) {
    Teams(3);
    LigaBauer::Schnell(b.Spiel(1, 1, 1, 2), 9, 7);
    LigaBauer::Schnell(b.Spiel(1, 2, 2, 3), 9, 7);
    LigaBauer::Schnell(b.Spiel(1, 3, 3, 1), 9, 7);
    for (int sort = 0; sort <= 8; ++sort) {
        SCOPED_TRACE(sort);
        L().Einstellungen.TabSort = static_cast<u8>(sort);
        r.TabelleBerechnen({});
        const bool kopf = sort == 2 || sort == 3 || sort == 4 || sort == 5 || sort == 7;
        // Pass 1: team 1 is best until team 3, which beat it, comes; pass 2: 1 beat 2.
        EXPECT_EQ(Reihenfolge(), kopf ? (std::vector<int>{3, 1, 2}) : (std::vector<int>{1, 2, 3}));
    }
}

// Two teams that a pair of keys tells apart in opposite ways, each in a league of its own
// (with more teams in one league the passes would let a third team's comparison decide).
struct SortSzenario {
    const char* name;
    int punkte;
    void (*bauen)(LigaBauer&);
    std::array<int, 9> erster;  // team slot placed before the other (1 or 2) per order 0..8
};

const SortSzenario kSortSzenarien[] = {
    // Scheme 3 (win 3:0, draw 2:2, loss 1:2): both end at +2 in points; team 2 has more plus
    // points, team 1 won their match.
    {"Pluspunkte gegen direkten Vergleich",
     3,
     [](LigaBauer& b) {
         LigaBauer::Schnell(b.Spiel(1, 1, 1, 2), 9, 7);
         LigaBauer::Schnell(b.Spiel(1, 2, 1, 3), 7, 9);
         LigaBauer::Schnell(b.Spiel(1, 3, 2, 4), 9, 7);
         LigaBauer::Schnell(b.Spiel(1, 4, 2, 4), 8, 8);
     },
     {2, 2, 2, 2, 2, 2, 2, 1, 2}},
    // Equal points; team 1 beat team 2, team 2 has the better game difference.
    {"Spieldifferenz gegen direkten Vergleich",
     1,
     [](LigaBauer& b) {
         LigaBauer::Schnell(b.Spiel(1, 1, 1, 2), 9, 7);
         LigaBauer::Schnell(b.Spiel(1, 2, 1, 3), 0, 9);
         LigaBauer::Schnell(b.Spiel(1, 3, 2, 4), 9, 1);
     },
     {2, 2, 2, 2, 1, 1, 2, 1, 2}},
    // One win by two games each; team 1 won more games (9:7, sets 27:39), team 2 has the
    // better sets (8:6, sets 36:18).
    {"Gewonnene Spiele gegen Saetze",
     1,
     [](LigaBauer& b) {
         LigaBauer::Ergebnisse(b.Spiel(1, 1, 1, 3),
                               {3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 6, 6, 6, 6, 6, 6});
         LigaBauer::Ergebnisse(b.Spiel(1, 2, 2, 4), {1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 4});
     },
     {1, 1, 2, 2, 2, 2, 2, 2, 2}},
};

TEST(TabelleSortierung, JedeSortierungNimmtIhreSchluesselInIhrerReihenfolge) {
    for (const SortSzenario& sz : kSortSzenarien) {
        Umgebung u;
        SystemEintragen(u.a(), 1, Sechser());
        u.liga().Einstellungen.Spielsystem = 1;
        u.liga().Einstellungen.Punkte = static_cast<u8>(sz.punkte);
        LigaBauer b(u.a());
        for (int i = 1; i <= 4; ++i) b.Team("T" + std::to_string(i));
        sz.bauen(b);
        Rechnen r(u.a());
        for (int sort = 0; sort <= 8; ++sort) {
            SCOPED_TRACE(::testing::Message() << sz.name << ", TabSort " << sort);
            u.liga().Einstellungen.TabSort = static_cast<u8>(sort);
            r.TabelleBerechnen({});
            const auto* anfang = r.Rangfolge.begin() + 1;
            const auto* ende = anfang + r.RangAnzahl;
            EXPECT_LT(std::find(anfang, ende, sz.erster[sort]),
                      std::find(anfang, ende, 3 - sz.erster[sort]));
        }
    }
}

TEST_F(TabelleTest, GleichstandBisZuDenSaetzenBehaeltDieSlotReihenfolge) {
    Teams(4);
    // Team 3 and team 2 both win 9:7 against others; equal on everything.
    LigaBauer::Schnell(b.Spiel(1, 1, 3, 1), 9, 7);
    LigaBauer::Schnell(b.Spiel(1, 2, 2, 4), 9, 7);
    L().Einstellungen.TabSort = 2;
    r.TabelleBerechnen({});
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{2, 3, 1, 4}));
    // Free team slots are not ranked; withdrawn ones are.
    L().team(4).Zurueckgezogen = 1;
    L().team(1).Name.leeren();
    r.TabelleBerechnen({});
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{2, 3, 4}));
}

TEST_F(TabelleTest, UnentschiedenImDirektenVergleichDannEntscheidenDieSaetze) {
    Teams(2);
    L().Einstellungen.TabSort = 2;
    // Twice 8:8: team 1 wins its games 3:2 and loses them 0:3 at home (sets 24:40), the
    // return match is even (32:32). Equal on points, games and head-to-head (16:16).
    LigaBauer::Ergebnisse(b.Spiel(1, 1, 1, 2), {3, 3, 3, 3, 3, 3, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6});
    LigaBauer::Ergebnisse(b.Spiel(2, 1, 2, 1), {2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5, 5, 5, 5, 5});
    r.TabelleBerechnen({});
    EXPECT_EQ(r.Tabelle[1].SaetzeGewonnen, 24 + 32);
    EXPECT_EQ(r.Tabelle[2].SaetzeGewonnen, 40 + 32);
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{2, 1}));
}

class ViererTest : public TabelleTest {
protected:
    // Ten teams; the lower slot beats the higher one 9:0, so the table is slot order.
    ViererTest() {
        Teams(10);
        int s = 0;
        for (int i = 1; i <= 10; ++i)
            for (int j = i + 1; j <= 10; ++j)
                LigaBauer::Schnell(b.Spiel(1 + (s / 140), 1 + (s % 140), i, j), 9, 0), ++s;
    }
};

TEST_F(ViererTest, LetzteVierUeberspringenZurueckgezogeneUndStehenInTabellenfolge) {
    L().team(10).Zurueckgezogen = 1;
    r.Letzten4();
    EXPECT_EQ((std::vector<int>(r.Rangfolge.begin() + 1, r.Rangfolge.begin() + 5)),
              (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(r.RangAnzahl, 10) << "the count of the total table stays";
    // Only the matches among the four: team 6 beat 7, 8 and 9.
    EXPECT_EQ(r.Tabelle[6].Spiele, 3);
    EXPECT_EQ(r.Tabelle[6].PlusPunkte, 6);
    EXPECT_EQ(r.Tabelle[9].MinusPunkte, 6);
    EXPECT_EQ(r.Tabelle[1].Spiele, 0);
}

TEST_F(ViererTest, BesteVierOhneGestricheneUndViererOhneZurueckgezogene) {
    L().team(2).Gestrichen = 1;
    r.Besten4();
    EXPECT_EQ((std::vector<int>(r.Rangfolge.begin() + 1, r.Rangfolge.begin() + 5)),
              (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(r.Tabelle[1].Spiele, 3);
    // A struck team's matches still count in a four-table, a withdrawn team's do not.
    L().team(3).Zurueckgezogen = 1;
    r.ViererTabelle({1, 2, 3, 4});
    EXPECT_EQ(r.Tabelle[1].Spiele, 2);  // against 2 and 4
    EXPECT_EQ(r.Tabelle[2].Spiele, 2);  // against 1 and 4
    EXPECT_EQ(r.Tabelle[3].Spiele, 0);
    EXPECT_EQ(r.Rangfolge[3], 3) << "the given order, not re-ranked";
}

TEST_F(TabelleTest, UnlesbareSpielslotsZaehlenNichts) {
    Teams(2);
    SpielDaten& a = b.Spiel(1, 1, 1, 17);  // no such team slot
    LigaBauer::Schnell(a, 9, 0);
    SpielDaten& c = b.Spiel(1, 2, 200, 1);
    c.Kampflos = 1;
    SpielDaten& d = b.Spiel(1, 3, 1, 2);
    LigaBauer::Schnell(d, 5, 4);
    d.Kampflos = 7;  // no such walkover kind: read as a played match
    L().Einstellungen.Punkte = 9;
    L().Einstellungen.TabSort = 200;
    r.TabelleBerechnen({});
    EXPECT_EQ(r.Tabelle[1].Spiele, 1);
    EXPECT_EQ(r.Tabelle[1].PlusPunkte, 2);
    EXPECT_EQ(r.Tabelle[1].SpieleGewonnen, 5);
}

}  // namespace
}  // namespace zemo::test
