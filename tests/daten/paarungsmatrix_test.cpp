// The shipped pairing matrices: each table is a full round robin the schedule can use, and
// home and away alternate as well as a round robin allows.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "hilfe/testhilfe.h"
#include "tools/werkzeuge/paarungsmatrix.h"

namespace zemo {
namespace {

using werkzeuge::kMatrixGroessen;
using werkzeuge::MatrixTabelle;
using werkzeuge::Paarung;
using werkzeuge::Runde;

// Empty when table m can be used for a schedule: positions 1..m only, each round pairs every
// position once, and every pair of positions meets exactly once. Otherwise what is wrong.
std::string Unbrauchbar(const std::vector<Runde>& tabelle, int m) {
    if (int(tabelle.size()) != m - 1) return "Zeilenzahl";
    std::set<std::pair<int, int>> paare;
    for (std::size_t r = 0; r < tabelle.size(); ++r) {
        std::set<int> inRunde;
        for (const Paarung& p : tabelle[r]) {
            if (p.heim < 1 || p.heim > m || p.gast < 1 || p.gast > m)
                return "Position ausserhalb in Zeile " + std::to_string(r + 1);
            if (!inRunde.insert(p.heim).second || !inRunde.insert(p.gast).second)
                return "Position doppelt in Zeile " + std::to_string(r + 1);
            if (!paare.insert(std::minmax(p.heim, p.gast)).second)
                return "Paar doppelt in Zeile " + std::to_string(r + 1);
        }
        if (int(inRunde.size()) != m) return "Zeile unvollstaendig " + std::to_string(r + 1);
    }
    return "";
}

// Per position the longest run of home or of away matches, and the number of breaks (two
// home or two away matches in a row) over the whole table.
struct Heimfolge {
    int laengsteFolge = 0;
    int wechselLuecken = 0;
};
Heimfolge HeimfolgeMessen(const std::vector<Runde>& tabelle, int m) {
    std::map<int, std::string> folge;  // 'H' / 'A' per round
    for (const Runde& runde : tabelle)
        for (const Paarung& p : runde) {
            folge[p.heim] += 'H';
            folge[p.gast] += 'A';
        }
    Heimfolge h;
    for (int pos = 1; pos <= m; ++pos) {
        const std::string& f = folge[pos];
        int lauf = 0;
        for (std::size_t i = 0; i < f.size(); ++i) {
            lauf = i > 0 && f[i] == f[i - 1] ? lauf + 1 : 1;
            if (lauf == 2) ++h.wechselLuecken;
            h.laengsteFolge = std::max(h.laengsteFolge, lauf);
        }
    }
    return h;
}

class Paarungsmatrix : public ::testing::Test {
protected:
    std::string bytes = test::DateiInhalt(test::Quelldatei("Files/Original.Par"));
};

TEST_F(Paarungsmatrix, JedeTabelleIstBrauchbar) {
    ASSERT_EQ(bytes.size(), werkzeuge::kMatrixGroesse);
    for (int m : kMatrixGroessen) {
        SCOPED_TRACE(m);
        EXPECT_EQ(Unbrauchbar(MatrixTabelle(bytes, m), m), "");
    }
    // The tables follow each other without a gap up to the last byte.
    EXPECT_EQ(werkzeuge::MatrixStart(16) + 15 * 16, werkzeuge::kMatrixGroesse);
    EXPECT_EQ(werkzeuge::MatrixStart(8), 42u);
    EXPECT_EQ(werkzeuge::MatrixStart(14), 320u);
}

TEST_F(Paarungsmatrix, HeimUndAuswaertsWechselnAb) {
    for (int m : kMatrixGroessen) {
        SCOPED_TRACE(m);
        const Heimfolge h = HeimfolgeMessen(MatrixTabelle(bytes, m), m);
        EXPECT_LE(h.laengsteFolge, 2);
        // m-2 breaks is the least a single round robin can have.
        EXPECT_EQ(h.wechselLuecken, m - 2);
    }
}

// The published Berger tables, home team first.
TEST_F(Paarungsmatrix, EntsprichtDenBergerTabellen) {
    const std::vector<Runde> sechs = {
        {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
        {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
    };
    EXPECT_EQ(MatrixTabelle(bytes, 6), sechs);

    const auto sechzehn = MatrixTabelle(bytes, 16);
    const Runde r1 = {{1, 16}, {2, 15}, {3, 14}, {4, 13}, {5, 12}, {6, 11}, {7, 10}, {8, 9}};
    const Runde r2 = {{16, 9}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {1, 2}};
    const Runde r15 = {{8, 16}, {9, 7}, {10, 6}, {11, 5}, {12, 4}, {13, 3}, {14, 2}, {15, 1}};
    EXPECT_EQ(sechzehn[0], r1);
    EXPECT_EQ(sechzehn[1], r2);
    EXPECT_EQ(sechzehn[14], r15);

    const std::vector<Runde> vier = {{{1, 4}, {2, 3}}, {{4, 3}, {1, 2}}, {{2, 4}, {3, 1}}};
    EXPECT_EQ(MatrixTabelle(bytes, 4), vier);
}

// The checks above must be able to fail: a table with one pairing turned or moved.
TEST(PaarungsmatrixPruefung, ErkenntFehlerhafteTabellen) {
    std::vector<Runde> t = werkzeuge::BergerTabelle(6);
    EXPECT_EQ(Unbrauchbar(t, 6), "");

    auto doppelt = t;
    doppelt[1][2] = {1, 6};  // 1-6 twice, 1-2 never
    EXPECT_NE(Unbrauchbar(doppelt, 6), "");

    auto null = t;
    null[4][0].gast = 0;
    EXPECT_NE(Unbrauchbar(null, 6), "");

    auto gedreht = t;
    std::swap(gedreht[1][0].heim, gedreht[1][0].gast);  // 4-6: position 6 away in rounds 1 to 3
    EXPECT_EQ(Unbrauchbar(gedreht, 6), "");
    EXPECT_GT(HeimfolgeMessen(gedreht, 6).wechselLuecken, 4);

    auto viermal = t;  // position 1 at home in rounds 1 to 4
    std::swap(viermal[2][1].heim, viermal[2][1].gast);
    EXPECT_EQ(HeimfolgeMessen(viermal, 6).laengsteFolge, 4);
}

}  // namespace
}  // namespace zemo
