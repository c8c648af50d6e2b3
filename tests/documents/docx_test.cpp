// The word-processor writer read back by python-docx: grid widths, merged cells, shading, the
// outside frame, row heights, fonts per cell, line breaks, the order of paragraphs, tables and
// page breaks; and a write that fails leaves nothing under the final name.

#include "documents/docx.h"

#include <gtest/gtest.h>

#include "docx_lesen.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Exercises each cell feature once: a two-column cell, a size-0 cell that takes the table size, a
// bar across all three columns, and text with line breaks and XML special characters.
DocxTabelle Beispiel() {
    DocxTabelle t;
    t.Breiten = {100, 25.5, 60};
    t.Schrift = "Arial";
    t.Groesse = 12;
    t.Aussenrahmen = true;
    DocxZelle breit{"Zwei Spalten", 2, 14, true, DocxAusrichtung::Mitte, Farbe{0xC0C0C0}};
    DocxZelle rechts{"r", 1, 0, false, DocxAusrichtung::Rechts, std::nullopt};
    // Size 2 with a black fill makes a thin dark bar; the reader reports the fill as 000000.
    DocxZelle balken{"", 3, 2, false, DocxAusrichtung::Links, farbe::Schwarz};
    DocxZelle zeilen{"Eins\nZwei & <Drei>\n\"Grüße\"", 1,           11, false,
                     DocxAusrichtung::Links,           std::nullopt};
    // The last row lists its text cell and two default cells, and has height 50.
    t.Zeilen = {{{breit, rechts}, 0}, {{balken}, 0}, {{zeilen, {}, {}}, 50}};
    return t;
}

TEST(DocxTest, TabelleMitBreitenVerbundenenZellenSchattierungUndRahmen) {
    TempOrdner o;
    DocxDokument d("Arial", 10);
    d.Absatz();
    d.Tabelle(Beispiel());
    d.Absatz();
    d.Seitenumbruch();
    d.Tabelle(Beispiel());
    d.Absatz();
    std::string fehler;
    ASSERT_TRUE(d.Speichern(o / "a.docx", fehler)) << fehler;

    const GelesenesDocx g = DocxLesen(o / "a.docx");
    // Each paragraph, table and page break is one letter, in order, so no extra paragraph is added
    // around tables.
    EXPECT_EQ(g.bloecke, "PTPBTP");
    ASSERT_EQ(g.tabellen.size(), 2u);
    const GeleseneDocxTabelle& t = g.tabellen[0];
    EXPECT_EQ(t.breiten, "100,25.5,60");
    // Aussenrahmen gives four single borders and leaves the last two nil.
    EXPECT_EQ(t.rahmen, "single,single,single,single,nil,nil");
    ASSERT_EQ(t.zeilen.size(), 3u);
    // The grid lists the cell index found in each column, so the spanning first cell covers
    // columns 0 and 1.
    EXPECT_EQ(t.zeilen[0].gitter, "0,0,1");
    EXPECT_EQ(t.zeilen[1].gitter, "0,0,0");
    EXPECT_EQ(t.zeilen[2].gitter, "0,1,2");
    EXPECT_EQ(t.zeilen[0].hoehe, 0);
    EXPECT_EQ(t.zeilen[2].hoehe, 50);

    struct Fall {
        int zeile, zelle, spalten;
        const char* fuellung;
        bool fett;
        double groesse;
        const char* ausrichtung;
        const char* text;
    };
    const Fall faelle[] = {
        {0, 0, 2, "C0C0C0", true, 14, "center", "Zwei Spalten"},
        {0, 1, 1, "-", false, 12, "right", "r"},
        {1, 0, 3, "000000", false, 2, "left", ""},
        {2, 0, 1, "-", false, 11, "left", "Eins\nZwei & <Drei>\n\"Grüße\""},
        {2, 1, 1, "-", false, 12, "left", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.zeile << "/" << f.zelle);
        const GeleseneDocxZelle& z =
            t.zeilen[static_cast<std::size_t>(f.zeile)].zellen[static_cast<std::size_t>(f.zelle)];
        EXPECT_EQ(z.spalten, f.spalten);
        EXPECT_EQ(z.fuellung, f.fuellung);
        EXPECT_EQ(z.fett, f.fett);
        // Cells with size 0, the default cells included, take the table's 12.
        EXPECT_EQ(z.groesse, f.groesse);
        EXPECT_EQ(z.ausrichtung, f.ausrichtung);
        EXPECT_EQ(z.schrift, "Arial");
        EXPECT_EQ(z.text, f.text);
    }
}

TEST(DocxTest, OhneRahmenUndSteuerzeichenFallenWeg) {
    TempOrdner o;
    DocxTabelle t;
    t.Breiten = {50};
    // The string is split so that \x01 is not read as \x01B, because a hex escape runs over every
    // following hex digit. The control character is dropped and the tab is kept.
    t.Zeilen = {{{DocxZelle{std::string("A\x01") + "B\tC", 1, 0, false, DocxAusrichtung::Links,
                            std::nullopt}},
                 0}};
    DocxDokument d("Arial", 9);
    d.Tabelle(t);
    d.Absatz();
    std::string fehler;
    ASSERT_TRUE(d.Speichern(o / "b.docx", fehler)) << fehler;
    const GelesenesDocx g = DocxLesen(o / "b.docx");
    ASSERT_EQ(g.tabellen.size(), 1u);
    // Without Aussenrahmen no border is written at all.
    EXPECT_EQ(g.tabellen[0].rahmen, "-,-,-,-,-,-");
    EXPECT_EQ(g.tabellen[0].zeilen[0].zellen[0].text, "AB\tC");
}

TEST(DocxTest, FehlgeschlagenesSchreibenHinterlaesstNichts) {
    TempOrdner o;
    DocxDokument d("Arial", 10);
    d.Absatz();
    std::string fehler;

    // The folder does not exist: nothing is created.
    EXPECT_FALSE(d.Speichern(o / "fehlt" / "x.docx", fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(fs::exists(o / "fehlt"));

    // The final name is taken by a folder: the rename fails, and neither a temporary file
    // nor anything in that folder remains.
    fs::create_directories(o / "x.docx");
    fehler.clear();
    EXPECT_FALSE(d.Speichern(o / "x.docx", fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_TRUE(fs::is_directory(o / "x.docx"));
    // The empty folder shows the failed rename left nothing inside it; the file count shows no
    // temporary file beside it.
    EXPECT_TRUE(fs::is_empty(o / "x.docx"));
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(o.pfad())) dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 0);
}

TEST(DocxTest, EinVorhandenesDokumentWirdErsetzt) {
    TempOrdner o;
    DateiSchreiben(o / "c.docx", "alt");
    DocxDokument d("Arial", 10);
    d.Absatz();
    std::string fehler;
    ASSERT_TRUE(d.Speichern(o / "c.docx", fehler)) << fehler;
    // The old non-docx content is replaced, and the reread file holds just the one paragraph.
    EXPECT_EQ(DocxLesen(o / "c.docx").bloecke, "P");
}

}  // namespace
}  // namespace zemo::test
