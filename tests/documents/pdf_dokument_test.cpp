// The page frame read back as a PDF reader shows it: the title, author and creator, the fonts
// embedded, the letterhead with its hidden or missing elements, rows that move on to the next
// page whole with every page's footer, umlauts, and a failed write that leaves nothing under
// the final name.

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "documents/pdf_briefkopf.h"
#include "documents/pdf_dokument.h"
#include "pdf_lesen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// A JPEG of one colour, as a logo the manager might choose.
void JpegSchreiben(const fs::path& datei, int breite, int hoehe, unsigned char r, unsigned char g,
                   unsigned char b) {
    std::FILE* f = std::fopen(datei.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct info{};
    jpeg_error_mgr fehler{};
    info.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(breite);
    info.image_height = static_cast<JDIMENSION>(hoehe);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> zeile;
    for (int x = 0; x < breite; ++x) zeile.insert(zeile.end(), {r, g, b});
    while (info.next_scanline < info.image_height) {
        JSAMPROW z = zeile.data();
        jpeg_write_scanlines(&info, &z, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
}

class PdfDokumentTest : public ::testing::Test {
protected:
    PdfDokumentTest() {
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.Liga.set("Südliga Größe");
        e.Region.set("Bezirk Köln-Mülheim");
        e.Saison.set(2025);
        AnschriftDaten& s = e.Staffelleiter;
        s.Vorname.set("Jürgen");
        s.Name.set("Weiß");
        s.Strasse.set("Am Bärenhügel 3");
        s.Ort.set("50667 Köln");
        s.Telefon.set("0221 123");
        s.EMail.set("sl@example.org");
    }

    // A document of `zeilen` numbered rows, each moved down by 18 as a listing does.
    fs::path Schreiben(int zeilen, const std::string& name = "Liste.pdf") {
        const fs::path datei = u.ordner / name;
        PdfDokument d(u.a(), "Liste");
        EXPECT_TRUE(d.Beginnen(datei));
        for (int i = 1; i <= zeilen; ++i) {
            d.Zeile(18);
            d.Text(40, 200, 0, ZeilenText(i), 1);
        }
        std::string fehler;
        EXPECT_TRUE(d.Beenden(fehler)) << fehler;
        return datei;
    }

    static std::string ZeilenText(int i) {
        char text[32];
        std::snprintf(text, sizeof text, "Zeile %03d", i);
        return text;
    }

    std::string Info(const fs::path& pdf) { return Ausgabe("pdfinfo '" + pdf.string() + "'"); }

    int Bilder(const fs::path& pdf) {
        const std::string liste = Ausgabe("pdfimages -list '" + pdf.string() + "'");
        int zeilen = 0;
        for (const char c : liste) zeilen += c == '\n' ? 1 : 0;
        return zeilen - 2;  // two heading lines
    }

    Umgebung u;
};

TEST_F(PdfDokumentTest, TitelAutorUndEingebetteteSchriften) {
    const fs::path pdf = Schreiben(3);
    const std::string info = Info(pdf);
    EXPECT_TRUE(Enthaelt(info, "Title: ZEMO - Liste Südliga Größe")) << info;
    EXPECT_TRUE(Enthaelt(info, "Author: Jürgen Weiß")) << info;
    EXPECT_TRUE(Enthaelt(info, "Creator: Jürgen Weiß")) << info;
    EXPECT_TRUE(Enthaelt(info, "CreationDate:")) << info;

    // Every font the pages use is in the file: the "emb" column says yes on every row.
    const std::string fonts = Ausgabe("pdffonts '" + pdf.string() + "'");
    const std::vector<std::string> zeilen = KompakteZeilen(fonts);
    ASSERT_GT(zeilen.size(), 2u) << fonts;
    for (std::size_t i = 2; i < zeilen.size(); ++i) {
        if (zeilen[i].empty()) continue;
        EXPECT_NE(zeilen[i].find(" yes yes yes "), std::string::npos) << zeilen[i];
    }
}

TEST_F(PdfDokumentTest, BriefkopfUndUmlauteAufSeiteEins) {
    const std::vector<std::string> seiten = PdfSeiten(Schreiben(2));
    ASSERT_EQ(seiten.size(), 1u);
    for (const char* teil :
         {"Südliga Größe", "Bezirk Köln-Mülheim", "Jürgen Weiß", "Am Bärenhügel 3", "50667 Köln",
          "Telefon 0221 123", "EMail sl@example.org", "Zeile 001", "Zeile 002"})
        EXPECT_TRUE(Enthaelt(seiten[0], teil)) << teil;
    FusszeilenPruefen(seiten, u.liga());
    EXPECT_TRUE(Enthaelt(seiten[0], "Staffelleiter Jürgen Weiß"));
    EXPECT_TRUE(Enthaelt(seiten[0], "Saison 2025/2026"));
}

TEST_F(PdfDokumentTest, LangeListeBrichtUmOhneZeileZuVerlierenOderZuWiederholen) {
    constexpr int kZeilen = 150;
    const std::vector<std::string> seiten = PdfSeiten(Schreiben(kZeilen));
    EXPECT_GE(seiten.size(), 4u);
    std::vector<std::string> erwartet;
    for (int i = 1; i <= kZeilen; ++i) erwartet.push_back(ZeilenText(i));
    EXPECT_EQ(GefundeneZeilen(seiten, erwartet), Folge(kZeilen));
    FusszeilenPruefen(seiten, u.liga());
    // The letterhead belongs to page 1 only.
    for (std::size_t i = 1; i < seiten.size(); ++i)
        EXPECT_FALSE(Enthaelt(seiten[i], "Bezirk Köln-Mülheim")) << i;
}

TEST_F(PdfDokumentTest, BehaltenNimmtDieFolgezeilenMitAufDieNeueSeite) {
    PdfDokument d(u.a(), "Liste");
    ASSERT_TRUE(d.Beginnen(u.ordner / "x.pdf"));
    d.y = 700;
    d.Zeile(18, 40);
    EXPECT_EQ(d.Seite(), 1);
    EXPECT_EQ(d.y, 718);
    d.Zeile(18, 80);  // 718 + 18 + 80 passes the footer
    EXPECT_EQ(d.Seite(), 2);
    EXPECT_EQ(d.y, 38);
    std::string fehler;
    EXPECT_TRUE(d.Beenden(fehler));
}

TEST_F(PdfDokumentTest, IndividuellerBriefkopfVerstecktElementeUndFehlendesLogo) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.PDFKopfIndividuell = 1;
    for (PDFKopfElement& k : e.PDFKopf) k.Sichtbar = 1;
    e.PDFKopf[1].Sichtbar = 0;  // Region hidden
    e.PDFKopf[11].Sichtbar = 1;
    const fs::path logo = u.ordner / "Wappen.jpg";
    e.PDFLogo.set(logo.string());

    struct Fall {
        bool logoDa;
        int bilder;
    };
    for (const Fall fall : {Fall{false, 0}, Fall{true, 1}}) {
        SCOPED_TRACE(fall.logoDa ? "mit Logo" : "ohne Logo");
        if (fall.logoDa) JpegSchreiben(logo, 40, 20, 200, 0, 0);
        const fs::path pdf = Schreiben(1, fall.logoDa ? "mit.pdf" : "ohne.pdf");
        const std::vector<std::string> seiten = PdfSeiten(pdf);
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_TRUE(Enthaelt(seiten[0], "Südliga Größe"));
        EXPECT_TRUE(Enthaelt(seiten[0], "Jürgen Weiß"));
        EXPECT_FALSE(Enthaelt(seiten[0], "Bezirk Köln-Mülheim"));
        EXPECT_EQ(Bilder(pdf), fall.bilder);
    }
}

// The preview strip of the designer comes from the same drawing: the logo at its place, the
// league's name in the middle of the top, nothing below the letterhead.
TEST_F(PdfDokumentTest, BriefkopfBildZeigtLogoUndTexteWieDieSeite) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.PDFKopfIndividuell = 1;
    for (PDFKopfElement& k : e.PDFKopf) k.Sichtbar = 1;
    e.PDFKopf[11].Links.set(450);
    e.PDFKopf[11].Oben.set(15);
    const fs::path logo = u.ordner / "Wappen.jpg";
    JpegSchreiben(logo, 40, 20, 0, 0, 255);
    e.PDFLogo.set(logo.string());

    const BriefkopfBild bild = BriefkopfZeichnen(u.liga(), u.a().pfade, 2.0);
    ASSERT_EQ(bild.Breite, 1200);
    ASSERT_EQ(bild.Hoehe, 260);
    ASSERT_EQ(bild.Daten.size(), static_cast<std::size_t>(bild.Zeilenlaenge) * 260);
    const auto pixel = [&](int x, int y) {
        const std::size_t i = static_cast<std::size_t>(y) * bild.Zeilenlaenge + 4u * x;
        // ARGB32 in native byte order: blue, green, red, alpha on little-endian machines.
        return std::array<int, 3>{bild.Daten[i + 2], bild.Daten[i + 1], bild.Daten[i]};
    };
    // Inside the logo (450..490, 15..35 units).
    const std::array<int, 3> blau = pixel(2 * 470, 2 * 25);
    EXPECT_LT(blau[0], 40);
    EXPECT_GT(blau[2], 200);
    // The league's name, centred at the top: some dark pixel in its band.
    bool dunkel = false;
    for (int x = 400; x < 800 && !dunkel; ++x)
        for (int y = 2 * 32; y < 2 * 48 && !dunkel; ++y) dunkel = pixel(x, y)[0] < 100;
    EXPECT_TRUE(dunkel);
    // Below the last text line (top 94, 11 units high) the strip is white.
    for (int x = 0; x < 1200; x += 7)
        for (int y = 2 * 115; y < 260; y += 3) ASSERT_EQ(pixel(x, y)[0], 255) << x << "," << y;

    // Without the file the logo's place stays white and the rest is drawn.
    fs::remove(logo);
    const BriefkopfBild ohne = BriefkopfZeichnen(u.liga(), u.a().pfade, 2.0);
    const std::size_t i = static_cast<std::size_t>(50) * ohne.Zeilenlaenge + 4u * 940;
    EXPECT_EQ(ohne.Daten[i], 255);
}

TEST_F(PdfDokumentTest, FehlgeschlagenesSchreibenHinterlaesstNichtsUnterDemNamen) {
    // A folder where the finished file should go: the last step cannot take its name.
    const fs::path ziel = u.ordner / "Ziel";
    const fs::path imWeg = ziel / "Liste.pdf";
    fs::create_directories(imWeg);
    {
        PdfDokument d(u.a(), "Liste");
        ASSERT_TRUE(d.Beginnen(imWeg));
        d.Text(40, 200, 0, "Zeile", 1);
        std::string fehler;
        EXPECT_FALSE(d.Beenden(fehler));
        EXPECT_NE(fehler.find(imWeg.string()), std::string::npos) << fehler;
    }
    std::vector<fs::path> inhalt;
    for (const auto& e : fs::directory_iterator(ziel)) inhalt.push_back(e.path());
    EXPECT_EQ(inhalt, std::vector<fs::path>{imWeg});
    EXPECT_TRUE(fs::is_empty(imWeg));

    // A file where the folder should be: nothing can be begun, and finishing says why.
    const fs::path keinOrdner = u.ordner / "Datei";
    DateiSchreiben(keinOrdner, "x");
    PdfDokument d(u.a(), "Liste");
    EXPECT_FALSE(d.Beginnen(keinOrdner / "Liste.pdf"));
    d.Zeile(18);
    d.Text(40, 200, 0, "Zeile", 1);
    std::string fehler;
    EXPECT_FALSE(d.Beenden(fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(DateiInhalt(keinOrdner), "x");
}

TEST_F(PdfDokumentTest, ExportMeldetDenFehlerUndLaesstDieLigaUnveraendert) {
    u.liga().Einstellungen.DateiName.set("Suedliga");
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    PdfOptionen o;
    o.Ziel = u.ordner / "Ziel";
    fs::create_directories(o.Ziel / "Tabelle.pdf");
    const LigaDaten vorher = u.liga();
    EXPECT_TRUE(PdfExport(u.a(), o).empty());
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u) << u.benutzer.protokoll[0].text;
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll[0].text.rfind("Es trat ein Fehler auf  : \r", 0), 0u);
    EXPECT_EQ(std::memcmp(&vorher, &u.liga(), sizeof(LigaDaten)), 0);

    // Without a target the export folder gets a folder of the league's own.
    u.benutzer.protokoll.clear();
    const std::vector<fs::path> dateien = PdfExport(u.a(), {});
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_EQ(dateien,
              std::vector<fs::path>{u.a().pfade.Pfad_Export / "PDF_Suedliga" / "Tabelle.pdf"});
    EXPECT_TRUE(fs::is_regular_file(dateien.at(0)));
}

}  // namespace
}  // namespace zemo::test
