/*
 * Tests the pairing matrix, a fixed byte block holding one table of home/away rows for each even
 * league size from 4 to 16. It covers the byte layout, the consistency check MatrixFehler with its
 * error texts, and reading .Par files. KreisMatrix from plan_hilfe.h builds a valid matrix, which
 * several tests damage one entry at a time. A matrix file is readable only at exactly
 * kMatrixGroesse bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "plan_hilfe.h"
#include "schedule/paarungs_matrix.h"

namespace zemo::test {
namespace {

TEST(PaarungsMatrix, TabellenLiegenHintereinander) {
    // Table M has M-1 rows of M/2 two-byte pairs, that is (M-1)·M bytes, so table 4 takes 12 bytes
    // and table 6 starts at 12.
    const std::pair<int, std::size_t> starts[] = {{4, 0},    {6, 12},   {8, 42},  {10, 98},
                                                  {12, 188}, {14, 320}, {16, 502}};
    for (const auto& [m, start] : starts) EXPECT_EQ(MatrixStart(m), start) << m;
    // The last table ends the block: 502 + 240 gives the total of 742 bytes.
    EXPECT_EQ(MatrixStart(16) + 15 * 16, kMatrixGroesse);

    // Pairing k of row r of table M sits at start(M) + (r-1) x M + (k-1) x 2.
    PaarungsMatrix m;
    // Table 10 starts at 98, row 3 adds 2·10 and pairing 4 adds 3·2; the home byte comes first,
    // then the away byte.
    m.bytes[98 + 2 * 10 + 3 * 2] = 7;
    m.bytes[98 + 2 * 10 + 3 * 2 + 1] = 9;
    const Paarung p = m.paarung(10, 3, 4);
    EXPECT_EQ(p.heim, 7);
    EXPECT_EQ(p.gast, 9);
}

TEST(PaarungsMatrix, KreisMatrixIstFuerJedeGroesseBrauchbar) {
    const PaarungsMatrix m = KreisMatrix();
    for (int M = 4; M <= 16; M += 2) EXPECT_TRUE(MatrixBrauchbar(m, M)) << M;
}

TEST(PaarungsMatrix, FehlerhafteTabellenWerdenErkannt) {
    const std::string abbruch = "\rDie Erstellung wurde abgebrochen.";
    // Each case names the table size, the row, the pairing index, the pair to write and the
    // expected text.
    struct Fall {
        const char* was;
        int m, r, k;
        Paarung p;
        std::string text;
    };
    // Table 6, row 1 of the circle matrix: (1,6) (2,5) (3,4).
    const Fall faelle[] = {
        {"Position 0", 6, 2, 3, {0, 4}, kMatrixFehlerText},
        {"Position ueber M",
         6,
         1,
         2,
         {2, 7},
         "Die Matrix für 6 Teams ist fehlerhaft: Spieltag 1, Paarung 2-7 ist keine gültige "
         "Paarung !" +
             abbruch},
        {"gegen sich selbst",
         6,
         1,
         2,
         {2, 2},
         "Die Matrix für 6 Teams ist fehlerhaft: Spieltag 1, Paarung 2-2 ist keine gültige "
         "Paarung !" +
             abbruch},
        {"zweimal am Tag",
         6,
         1,
         3,
         {2, 4},
         "Die Matrix für 6 Teams ist fehlerhaft: Spieltag 1, Paarung 2-4 - ein Team spielt "
         "zweimal !" +
             abbruch},
    };
    for (const Fall& f : faelle) {
        PaarungsMatrix m = KreisMatrix();
        m.setzen(f.m, f.r, f.k, f.p);
        const auto fehler = MatrixFehler(m, f.m);
        ASSERT_TRUE(fehler) << f.was;
        EXPECT_EQ(*fehler, f.text) << f.was;
        // Other sizes are not concerned.
        EXPECT_TRUE(MatrixBrauchbar(m, f.m + 2)) << f.was;
    }

    // A pair repeated on another day (the days stay clean): row 2 of table 4 turned into
    // row 1's pairings the other way round.
    PaarungsMatrix m = KreisMatrix();
    // Reversing both pairings of row 1 into row 2 keeps each team playing once that day, so only
    // the repeat check can fire.
    const Paarung a = m.paarung(4, 1, 1), b = m.paarung(4, 1, 2);
    m.setzen(4, 2, 1, {a.gast, a.heim});
    m.setzen(4, 2, 2, {b.gast, b.heim});
    const auto fehler = MatrixFehler(m, 4);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, "Die Matrix für 4 Teams ist fehlerhaft: Spieltag 2, Paarung " +
                           std::to_string(a.gast) + "-" + std::to_string(a.heim) +
                           " gibt es mehrfach !" + abbruch);

    // An all-zero file is no matrix for any size.
    for (int M = 4; M <= 16; M += 2) EXPECT_FALSE(MatrixBrauchbar(PaarungsMatrix{}, M));
}

TEST(PaarungsMatrix, NurGenauEinDatensatzIstLesbar) {
    TempOrdner o;
    const std::string gut = MatrixBytes(KreisMatrix());
    DateiSchreiben(o / "gut.Par", gut);
    // 741 bytes is one byte short of a complete record.
    DateiSchreiben(o / "kurz.Par", gut.substr(0, 741));
    DateiSchreiben(o / "lang.Par", gut + "x");
    DateiSchreiben(o / "leer.Par", "");
    const auto m = MatrixLesen(o / "gut.Par");
    ASSERT_TRUE(m);
    EXPECT_EQ(MatrixBytes(*m), gut);
    EXPECT_FALSE(MatrixLesen(o / "kurz.Par"));
    EXPECT_FALSE(MatrixLesen(o / "lang.Par"));
    EXPECT_FALSE(MatrixLesen(o / "leer.Par"));
    // A missing file gives no matrix, just like a file of the wrong size.
    EXPECT_FALSE(MatrixLesen(o / "fehlt.Par"));
}

TEST(PaarungsMatrix, ListeNimmtParDateienInNamensfolge) {
    TempOrdner o;
    // Only the extension "Par" counts, in any case. Other extensions, and the directory below, are
    // skipped. Names lose the extension and sort without regard to case.
    for (const char* n :
         {"zeta.Par", "Original.Par", "alpha.par", "Beta.PAR", "liga.Lga", "x.Parx"})
        DateiSchreiben(o / n, "x");
    std::filesystem::create_directories(o / "ordner.Par");
    std::vector<std::string> namen;
    for (const auto& e : MatrixListe(o.pfad())) namen.push_back(e.name);
    EXPECT_EQ(namen, (std::vector<std::string>{"alpha", "Beta", "Original", "zeta"}));
    // The lookup ignores case and returns the file's real name.
    EXPECT_EQ(MatrixDateiFinden(o.pfad(), "original"), o / "Original.Par");
    EXPECT_TRUE(MatrixListe(o / "fehlt").empty());
}

// The matrix shipped beside the program must serve every league size.
TEST(PaarungsMatrix, MitgelieferteOriginalMatrixIstBrauchbar) {
    const auto datei = Quelldatei("Files/Original.Par");
    if (!std::filesystem::exists(datei)) GTEST_SKIP() << "Original.Par noch nicht vorhanden";
    const auto m = MatrixLesen(datei);
    ASSERT_TRUE(m) << "Original.Par hat nicht genau 742 Bytes";
    for (int M = 4; M <= 16; M += 2) {
        const auto fehler = MatrixFehler(*m, M);
        // value_or("") lets the message print even when no error was found.
        EXPECT_FALSE(fehler) << M << ": " << fehler.value_or("");
    }
}

}  // namespace
}  // namespace zemo::test
