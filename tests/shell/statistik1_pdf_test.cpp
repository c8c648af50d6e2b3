// The PDF mode of the statistics dialog: its categories and option boxes, the documents it
// writes and opens, and the way to the letterhead designer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/liga_datei.h"
#include "documents/pdf_export.h"
#include "documents/pdf_lesen.h"
#include "shell/statistik1.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Umgebung;

// A random source that always returns 0, so anything the dialog takes from chance is the same in
// every run.
struct ImmerNull final : Zufallsquelle {
    int ProzentZahl() override { return 0; }
};

// Each test gets a dialog already switched to PDF mode, on the PDF test environment.
class Statistik1PdfTest : public ::testing::Test {
protected:
    // s is built from p and zufall, which are declared before it and so already exist. Reordering
    // the members would hand s unbuilt objects.
    Statistik1PdfTest() : s(p.u.a(), zufall) { s.ModusClick(StatistikModus::PDF); }
    Umgebung& U() { return p.u; }
    fs::path Ordner() {
        // The documents go to a folder named PDF_ plus the league's file name, inside the export
        // folder.
        return U().a().pfade.Pfad_Export / ("PDF_" + U().liga().Einstellungen.DateiName.get());
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> v;
        // Hidden boxes count as an empty caption, so the list lines up with the twelve texts
        // PdfBoxTexte returns for a document type.
        for (const Haken& h : s.CheckBox) v.push_back(h.Visible ? h.Caption : "");
        return v;
    }

    test::PdfUmgebung p;
    ImmerNull zufall;
    Statistik1 s;
};

TEST_F(Statistik1PdfTest, DerPdfModusZeigtJeKategorieIhreKaestchenUndDenDesigner) {
    EXPECT_EQ(s.modus, StatistikModus::PDF);
    EXPECT_EQ(s.PanelTitel, "PDF Export");
    EXPECT_TRUE(s.StatistikenErstellen.Visible);
    EXPECT_TRUE(s.BriefkopfDesigner.Visible);
    EXPECT_FALSE(s.HTMLExportExe.Visible);
    EXPECT_FALSE(s.Optionen.Visible);
    EXPECT_FALSE(s.WartenSichtbar);

    // Each category that has a document maps to one PdfArt, whose twelve box texts must match what
    // the panel shows.
    const std::tuple<StatistikBereich, PdfArt> faelle[] = {
        {StatistikBereich::Tabelle, PdfArt::Tabelle},
        {StatistikBereich::Spielplan, PdfArt::Spielplan},
        {StatistikBereich::Anschriften, PdfArt::Anschriften},
        {StatistikBereich::EinzelRangliste, PdfArt::Einzel},
        {StatistikBereich::DoppelRangliste, PdfArt::Doppel},
        {StatistikBereich::Bilanzen, PdfArt::Teams},
        {StatistikBereich::Kastentabelle, PdfArt::Kreuz},
    };
    for (const auto& [bereich, art] : faelle) {
        SCOPED_TRACE(static_cast<int>(bereich));
        EXPECT_TRUE(s.Kategorien[static_cast<std::size_t>(bereich)].Enabled);
        s.KategorieClick(bereich);
        EXPECT_EQ(s.bereich, bereich);
        const std::array<std::string, 12> texte = PdfBoxTexte(art);
        EXPECT_EQ(Captions(), std::vector<std::string>(texte.begin(), texte.end()));
    }
    // The loop ends on the cross table, which the checks below expect to stay the selected
    // category.
    ASSERT_FALSE(Captions()[0].empty()) << "the cross table offers boxes";

    // The other lists and the frame have no document: their buttons are off and a click on
    // one leaves the category that is down.
    for (StatistikBereich b : {StatistikBereich::Sonstiges, StatistikBereich::Frame}) {
        EXPECT_FALSE(s.Kategorien[static_cast<std::size_t>(b)].Enabled);
        s.KategorieClick(b);
        EXPECT_EQ(s.bereich, StatistikBereich::Kastentabelle);
    }
    // Coming from the HTML frame, the PDF mode starts on the table.
    s.ModusClick(StatistikModus::HTML);
    s.KategorieClick(StatistikBereich::Frame);
    s.ModusClick(StatistikModus::PDF);
    EXPECT_EQ(s.bereich, StatistikBereich::Tabelle);
    EXPECT_TRUE(U().benutzer.protokoll.empty());
}

TEST_F(Statistik1PdfTest, DieKaestchenBleibenJeKategorieSolangeDerDialogOffenIst) {
    // The league's byte image before any box is ticked, to show that the PDF ticks are kept
    // outside it.
    const std::string vorher = LigaBytes(U().liga());
    // Boxes 3 and 10 are ticked on the table category. Switching to Spielplan shows that
    // category's own boxes, with 3 unticked.
    s.CheckBox1Click(3, true);
    s.CheckBox1Click(10, true);
    s.KategorieClick(StatistikBereich::Spielplan);
    EXPECT_FALSE(s.CheckBox[3].Checked);
    s.CheckBox1Click(0, true);
    s.ModusClick(StatistikModus::HTML);
    // A round trip through HTML mode keeps the PDF ticks.
    s.ModusClick(StatistikModus::PDF);
    s.KategorieClick(StatistikBereich::Tabelle);
    EXPECT_TRUE(s.CheckBox[3].Checked);
    EXPECT_TRUE(s.CheckBox[10].Checked);
    EXPECT_FALSE(s.CheckBox[0].Checked) << "unlike the HTML sets, box 1 is not forced";
    s.CheckBox1Click(10, false);
    EXPECT_FALSE(s.CheckBox[10].Checked);
    s.KategorieClick(StatistikBereich::Spielplan);
    EXPECT_TRUE(s.CheckBox[0].Checked);

    // Not part of the league: the record is untouched and a new dialog starts empty.
    EXPECT_EQ(LigaBytes(U().liga()), vorher);
    Statistik1 neu(U().a(), zufall);
    neu.ModusClick(StatistikModus::PDF);
    EXPECT_FALSE(neu.CheckBox[3].Checked);
}

TEST_F(Statistik1PdfTest, DerLetzteAngekreuzteTabellenkastenEntscheidetUndDieDateiWirdGeoeffnet) {
    // What the view would draw around the export.
    std::vector<std::vector<bool>> stand;
    // Records the running flag, the notice and the button state each time the view would repaint.
    s.Zwischenstand = [&] {
        stand.push_back({s.Laeuft, s.WartenSichtbar, s.StatistikenErstellen.Enabled});
    };
    // Box 5 (home table of the Hinrunde) comes after box 1 (the season), whichever was
    // ticked first.
    s.CheckBox1Click(4, true);
    s.CheckBox1Click(0, true);
    const std::string vorher = LigaBytes(U().liga());
    s.StatistikenErstellenClick();

    EXPECT_EQ(stand, (std::vector<std::vector<bool>>{{true, true, false}, {false, false, true}}));
    const fs::path datei = Ordner() / "Tabelle.pdf";
    EXPECT_EQ(U().benutzer.geoeffnet, std::vector<std::string>{datei.string()});
    const std::vector<std::string> seiten = test::PdfSeiten(datei);
    ASSERT_FALSE(seiten.empty());
    const std::vector<std::string> zeilen = test::KompakteZeilen(seiten[0]);
    // The page shows the home table heading and not the plain season table, so box 5 decided over
    // box 1.
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "Heimtabelle (Hinrunde)"), zeilen.end())
        << seiten[0];
    EXPECT_EQ(std::find(zeilen.begin(), zeilen.end(), "Tabelle"), zeilen.end());
    EXPECT_EQ(LigaBytes(U().liga()), vorher);
    EXPECT_FALSE(s.Laeuft);
}

TEST_F(Statistik1PdfTest, JedeGeschriebeneDateiWirdGeoeffnet) {
    // Every path the export opens must be a PDF in the export folder with at least one page.
    s.KategorieClick(StatistikBereich::Kastentabelle);
    s.CheckBox1Click(0, true);
    s.StatistikenErstellenClick();
    ASSERT_FALSE(U().benutzer.geoeffnet.empty());
    for (const std::string& datei : U().benutzer.geoeffnet) {
        SCOPED_TRACE(datei);
        EXPECT_EQ(fs::path(datei).parent_path(), Ordner());
        EXPECT_FALSE(test::PdfSeiten(datei).empty());
    }
}

TEST_F(Statistik1PdfTest, SpielplanOhneAuswahlMeldetSichUndSchreibtNichts) {
    bool gezeichnet = false;
    // Stays false if the export never gets as far as showing its progress.
    s.Zwischenstand = [&] { gezeichnet = true; };
    s.KategorieClick(StatistikBereich::Spielplan);
    s.StatistikenErstellenClick();
    EXPECT_EQ(U().benutzer.texte(), std::vector<std::string>{"Es wurde keine Auswahl getroffen !"});
    EXPECT_TRUE(U().benutzer.geoeffnet.empty());
    EXPECT_FALSE(gezeichnet);
    EXPECT_FALSE(fs::exists(Ordner() / "Spielplan.pdf"));
}

TEST_F(Statistik1PdfTest, DerDesignerOeffnetSichNurAusDemPdfModus) {
    s.BriefkopfDesignerClick();
    EXPECT_TRUE(s.DesignerOeffnen);
    // Reset by hand, because the click sets the flag and nothing in this test clears it.
    s.DesignerOeffnen = false;
    s.ModusClick(StatistikModus::HTML);
    EXPECT_FALSE(s.BriefkopfDesigner.Visible);
    s.BriefkopfDesignerClick();
    EXPECT_FALSE(s.DesignerOeffnen);
    // Outside PDF mode the create button writes and opens nothing.
    s.StatistikenErstellenClick();
    EXPECT_TRUE(U().benutzer.geoeffnet.empty()) << "no documents outside the PDF mode";
}

}  // namespace
}  // namespace zemo
