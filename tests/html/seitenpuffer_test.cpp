// A page written in pieces keeps its file open between them, and the comments of an export are
// looked up once: both must give what writing by name and asking per match give.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "html/spielplan_seiten.h"
#include "kleine_liga.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Public: the cases below reach it from their own functions.
class SeitenpufferTest : public ::testing::Test {
public:
    // The buffer holding `zeilen`, written to or appended to `datei`.
    bool Schreiben(Seitenpuffer& p, const std::vector<std::string>& zeilen, const fs::path& datei,
                   bool anhaengen) {
        // The buffer keeps its lines after writing, so it is emptied first; otherwise the lines of
        // the previous call would be written again.
        p.leeren();
        for (const std::string& z : zeilen) p.zeile(z);
        // Appending goes behind whatever the file holds, while writing replaces it.
        return anhaengen ? p.anhaengen(datei) : p.schreiben(datei);
    }

    // Declared before the paths, which are built from u.ordner when the fixture is constructed.
    Umgebung u;
    fs::path seite = u.ordner / "Spielplan.htm";
    fs::path andere = u.ordner / "Tabelle.htm";
};

// The buffer keeps its file open between pieces, yet each case must end as if the second piece
// were appended by name. A rewrite by another buffer replaces "oben", and an append by another
// buffer lands between the two pieces. A deleted page is created anew with only "unten", and a
// file renamed over the page receives the piece.
TEST_F(SeitenpufferTest, TheNextPieceReachesThePageWhateverHappenedToItMeanwhile) {
    struct Fall {
        const char* was;
        // Runs between the first and second piece and takes the fixture to reach the environment
        // and both paths.
        std::function<void(SeitenpufferTest&)> dazwischen;
        std::string erwartet;
    };
    const std::vector<Fall> faelle = {
        {"nichts", [](SeitenpufferTest&) {}, "oben\r\nunten\r\n"},
        {"eine andere Seite geschrieben",
         [](SeitenpufferTest& t) {
             Seitenpuffer p(t.u.benutzer);
             t.Schreiben(p, {"andere"}, t.andere, false);
         },
         "oben\r\nunten\r\n"},
        {"von einem anderen Puffer neu geschrieben",
         [](SeitenpufferTest& t) {
             Seitenpuffer p(t.u.benutzer);
             t.Schreiben(p, {"neu"}, t.seite, false);
         },
         "neu\r\nunten\r\n"},
        {"von einem anderen Puffer verlängert",
         [](SeitenpufferTest& t) {
             Seitenpuffer p(t.u.benutzer);
             t.Schreiben(p, {"mitte"}, t.seite, true);
         },
         "oben\r\nmitte\r\nunten\r\n"},
        {"gelöscht", [](SeitenpufferTest& t) { fs::remove(t.seite); }, "unten\r\n"},
        {"durch eine andere Datei ersetzt",
         [](SeitenpufferTest& t) {
             DateiSchreiben(t.u.ordner / "fremd", "fremd\r\n");
             fs::rename(t.u.ordner / "fremd", t.seite);
         },
         "fremd\r\nunten\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each case starts without the page, so nothing from the previous case can be appended to.
        fs::remove(seite);
        // A fresh buffer per case, so no file opened in an earlier case is reused.
        Seitenpuffer p(u.benutzer);
        ASSERT_TRUE(Schreiben(p, {"oben"}, seite, false));
        f.dazwischen(*this);
        ASSERT_TRUE(Schreiben(p, {"unten"}, seite, true));
        EXPECT_EQ(DateiInhalt(seite), f.erwartet);
    }
    // No case reports an error to the user.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// One buffer alternates between two pages, and a copy appends to the first while the original
// still holds it open. That page gets a1, a2, the copy's a2 and a3 in that order; the other gets
// only b1.
TEST_F(SeitenpufferTest, PiecesOfTwoPagesInTurnAndACopyOfTheBufferEachReachTheirFile) {
    Seitenpuffer p(u.benutzer);
    ASSERT_TRUE(Schreiben(p, {"a1"}, seite, false));
    ASSERT_TRUE(Schreiben(p, {"b1"}, andere, true));
    ASSERT_TRUE(Schreiben(p, {"a2"}, seite, true));
    {
        // The copy has the lines; it and its end leave the page of the original alone.
        const Seitenpuffer kopie(p);
        // Copied after "a2" was appended, so the copy holds that line.
        EXPECT_EQ(kopie.zeilen(), std::vector<std::string>{"a2"});
        // anhaengen can be called on a const buffer.
        ASSERT_TRUE(kopie.anhaengen(seite));
    }
    // After the copy is gone, the original still reaches its page.
    ASSERT_TRUE(Schreiben(p, {"a3"}, seite, true));
    EXPECT_EQ(DateiInhalt(seite), "a1\r\na2\r\na2\r\na3\r\n");
    EXPECT_EQ(DateiInhalt(andere), "b1\r\n");
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(SeitenpufferTest, ANewPageInAMissingFolderFailsAndLeavesNothing) {
    Seitenpuffer p(u.benutzer);
    const fs::path fehlt = u.ordner / "fehlt" / "Paarung" / "1_001.htm";
    // A write into a folder that does not exist returns false and creates no folder on the way.
    EXPECT_FALSE(Schreiben(p, {"oben"}, fehlt, false));
    EXPECT_FALSE(fs::exists(u.ordner / "fehlt"));
    // The failed page is not held: the next one is written as usual.
    ASSERT_TRUE(Schreiben(p, {"oben"}, seite, false));
    ASSERT_TRUE(Schreiben(p, {"unten"}, seite, true));
    EXPECT_EQ(DateiInhalt(seite), "oben\r\nunten\r\n");
}

// The comment folder is the folder of the report file for round 1, match 1. SetUp creates it after
// the league gets its file name, on which the folder depends.
class KommentareTest : public ::testing::Test {
protected:
    void SetUp() override {
        u.liga().Einstellungen.DateiName.set("Kreisliga");
        fs::create_directories(Ordner());
    }
    fs::path Ordner() { return BerichtDatei(u.liga(), u.a().pfade, 1, 1).parent_path(); }

    // The matches with a comment, as HatKommentar and as the list see them.
    std::pair<std::set<std::pair<int, int>>, std::set<std::pair<int, int>>> Gefunden() {
        // HatKommentar is asked only for rounds and matches in range. The list is also asked at
        // zero and one step past each end, so it must answer false there as well.
        std::set<std::pair<int, int>> einzeln, liste;
        const Kommentare kommentare(u.a());
        for (int h = 0; h <= kRunden + 1; ++h)
            for (int m = 0; m <= kSpielSlots + 1; ++m) {
                if (h >= 1 && h <= kRunden && m >= 1 && m <= kSpielSlots &&
                    HatKommentar(u.a(), h, m))
                    einzeln.insert({h, m});
                if (kommentare.vorhanden(h, m)) liste.insert({h, m});
            }
        return {einzeln, liste};
    }

    Umgebung u;
};

TEST_F(KommentareTest, TheListFindsExactlyTheCommentsEachMatchWouldFind) {
    // Only plain round_match.txt names with an existing regular file behind them count. Leading
    // zeros, an upper-case extension, a prefix or a suffix keep a file unseen; so do 3_1, 1_0 and
    // 1_141. A folder and a dangling link are not found either, while a link to an existing file
    // is.
    for (const char* name : {"1_7.txt", "2_140.txt", "1_007.txt", "3_1.txt", "1_0.txt", "1_141.txt",
                             "1_11.TXT", "x1_12.txt", "1_13.txt~"})
        DateiSchreiben(Ordner() / name, "Text\r\n");
    fs::create_directory(Ordner() / "1_8.txt");
    fs::create_symlink(Ordner() / "2_140.txt", Ordner() / "1_9.txt");
    fs::create_symlink(Ordner() / "fehlt.txt", Ordner() / "1_10.txt");

    const auto [einzeln, liste] = Gefunden();
    EXPECT_EQ(liste, einzeln);
    EXPECT_EQ(liste, (std::set<std::pair<int, int>>{{1, 7}, {1, 9}, {2, 140}}));

    // Unsafe league names have no comment folder at all.
    u.liga().Einstellungen.DateiName.set("..");
    EXPECT_EQ(Gefunden().second, (std::set<std::pair<int, int>>{}));
}

// Lines come without their CR LF, converted from Windows-1252 and escaped as HtmlText does. An
// empty file still counts as a comment with no lines; a match without a file has none.
TEST_F(KommentareTest, LinesComeAsHtmlAndAMatchWithoutCommentHasNone) {
    DateiSchreiben(Ordner() / "1_7.txt",
                   "Gr\xFC\xDF"
                   "e & Dank\r\n<b>fair</b>\r\n");
    DateiSchreiben(Ordner() / "2_3.txt", "");
    Kommentare kommentare(u.a());
    EXPECT_EQ(kommentare.zeilen(1, 7),
              (std::vector<std::string>{"Grüße &amp; Dank", "&lt;b&gt;fair&lt;/b&gt;"}));
    // Read once: a change on disk afterwards does not reach the same run.
    DateiSchreiben(Ordner() / "1_7.txt", "anders\r\n");
    // The list keeps what it read when it was built; the rewritten file is not read again.
    EXPECT_EQ(kommentare.zeilen(1, 7).size(), 2u);
    EXPECT_TRUE(kommentare.vorhanden(2, 3));
    EXPECT_TRUE(kommentare.zeilen(2, 3).empty());
    EXPECT_TRUE(kommentare.zeilen(1, 8).empty());
}

// Passing the list must not change any schedule row; the two calls differ only in the kommentare
// pointer.
TEST(SpielplanZeileMitKommentaren, RowsAreTheSameWithTheListAsWithoutIt) {
    KleineLiga k;
    k.Kommentar(1, 1, "gut\r\n");
    k.Kommentar(2, 3, "");
    k.u.liga().Einstellungen.HTMLSpielplan[3] = 1;
    const Kommentare kommentare(k.u.a());
    int mitB = 0;
    for (int h = 1; h <= kRunden; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            // Empty slots write no row and are skipped.
            if (!k.u.liga().spiel(h, m).belegt()) continue;
            SCOPED_TRACE(std::to_string(h) + "/" + std::to_string(m));
            Seitenpuffer ohne(k.u.benutzer), mit(k.u.benutzer);
            ZeilenUmfeld zeileOhne{k.u.a(), "", 4};
            ZeilenUmfeld zeileMit{k.u.a(), "", 4};
            zeileMit.kommentare = &kommentare;
            SpielplanZeile(ohne, zeileOhne, h, m, true);
            SpielplanZeile(mit, zeileMit, h, m, true);
            EXPECT_EQ(mit.zeilen(), ohne.zeilen());
            // Cells ending in " B", counted over every row, must total two: as many as the comment
            // files laid down, the empty one included.
            for (const std::string& z : mit.zeilen())
                mitB += z.find(" B</td>") != std::string::npos;
        }
    EXPECT_EQ(mitB, 2);
}

}  // namespace
}  // namespace zemo::test
