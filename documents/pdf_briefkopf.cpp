/*
 * Draws the page-1 letterhead with cairo from the league settings. Eleven texts are built from the
 * league name, the region and the Staffelleiter's address. They are set either in a fixed standard
 * layout or each at its own stored place, size, weight and alignment, with an optional logo
 * picture. BriefkopfSetzen is the single entry point: the PDF calls it on its page, and
 * BriefkopfZeichnen calls it on an in-memory image for the preview, so both show the same layout.
 */
#include "documents/pdf_briefkopf.h"

#include <cairo.h>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>

#include "documents/pdf_dokument.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The texts of elements 1..11, in the order of the designer's list.
std::array<std::string, 11> ElementTexte(const LigaDaten& liga) {
    const LigaEinstellungen& e = liga.Einstellungen;
    const AnschriftDaten& s = e.Staffelleiter;
    return {e.Liga.get(),
            e.Region.get(),
            s.Vorname.get() + " " + s.Name.get(),
            s.Strasse.get(),
            s.Ort.get(),
            "Telefon " + s.Telefon.get(),
            "Fax " + s.Fax.get(),
            "Mobil " + s.Mobil.get(),
            "EMail " + s.EMail.get(),
            "Homepage " + e.Homepage.get(),
            "Dienst " + s.Dienst.get()};
}

void StandardBriefkopf(cairo_t* cr, const std::array<std::string, 11>& t) {
    PdfText(cr, 0, 30, 600, 1, t[0], 20, true);
    PdfText(cr, 0, 50, 600, 1, t[1], 16, true);
    struct Spalte {
        double links, breite;
    };
    // The nine contact lines fill three columns of three rows with text 2 + 3 * column + row;
    // column 1, row 2 is t[7], the mobile number.
    constexpr Spalte kSpalten[3] = {{60, 200}, {200, 150}, {350, 300}};
    constexpr double kZeilen[3] = {70, 82, 94};
    for (int s = 0; s < 3; ++s)
        for (int z = 0; z < 3; ++z)
            PdfText(cr, kSpalten[s].links, kZeilen[z], kSpalten[s].breite, 0,
                    t[static_cast<std::size_t>(2 + 3 * s + z)], 11, false);
}

// basis must stay the first member: libjpeg hands back a pointer to it, which JpegAbbruch casts to
// the whole struct.
struct JpegFehler {
    jpeg_error_mgr basis;
    std::jmp_buf sprung;
};

// Replaces libjpeg's error exit, which would end the program, with a jump back into JpegLesen.
void JpegAbbruch(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFehler*>(info->err)->sprung, 1);
}

void JpegStumm(j_common_ptr, int) {}

// The decoded picture as a cairo surface, or none when the file cannot be read as a JPEG.
cairo_surface_t* JpegLesen(const fs::path& datei) {
    std::FILE* f = std::fopen(datei.c_str(), "rb");
    if (!f) return nullptr;
    jpeg_decompress_struct info{};
    JpegFehler fehler{};
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = JpegAbbruch;
    fehler.basis.emit_message = JpegStumm;
    cairo_surface_t* bild = nullptr;
    // setjmp returns 0 now; a later libjpeg error lands here with 1, and what was opened so far is
    // released.
    if (setjmp(fehler.sprung)) {
        jpeg_destroy_decompress(&info);
        std::fclose(f);
        if (bild) cairo_surface_destroy(bild);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    // Asks for RGB output, so each scanline has three bytes per pixel, the size of zeile, whatever
    // the file's colour space.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int breite = static_cast<int>(info.output_width);
    const int hoehe = static_cast<int>(info.output_height);
    bild = cairo_image_surface_create(CAIRO_FORMAT_RGB24, breite, hoehe);
    unsigned char* ziel = cairo_image_surface_get_data(bild);
    const int schritt = cairo_image_surface_get_stride(bild);
    std::vector<unsigned char> zeile(static_cast<std::size_t>(breite) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW z = zeile.data();
        const int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, &z, 1);
        // Rows are addressed by cairo's stride, which may be wider than four bytes times the
        // width.
        auto* pixel =
            reinterpret_cast<std::uint32_t*>(ziel + static_cast<std::ptrdiff_t>(y) * schritt);
        for (int x = 0; x < breite; ++x) {
            const unsigned char* p = &zeile[static_cast<std::size_t>(x) * 3];
            // Packs one pixel as the 32-bit value RGB24 expects, red in bits 16 to 23: the bytes
            // 255, 128, 0 give 0xFFFF8000.
            pixel[x] =
                0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    // Tells cairo that its pixel data was written directly.
    cairo_surface_mark_dirty(bild);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    return bild;
}

// The logo named by PDFLogo: a JPEG as the designer offers, a PNG accepted as well. A stored
// Windows path keeps its backslashes; here they are the separator.
cairo_surface_t* LogoLesen(const std::string& name) {
    if (name.empty()) return nullptr;
    std::string pfad = name;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    std::error_code fc;
    if (!fs::is_regular_file(pfad, fc)) return nullptr;
    if (cairo_surface_t* bild = JpegLesen(pfad)) return bild;
    // A file that is not a JPEG is tried as a PNG; cairo gives an error surface rather than null,
    // and that surface is destroyed too.
    cairo_surface_t* png = cairo_image_surface_create_from_png(pfad.c_str());
    if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) return png;
    cairo_surface_destroy(png);
    return nullptr;
}

void IndividuellerBriefkopf(cairo_t* cr, const LigaDaten& liga,
                            const std::array<std::string, 11>& t) {
    const LigaEinstellungen& e = liga.Einstellungen;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const PDFKopfElement& k = e.PDFKopf[i];
        if (!k.Sichtbar) continue;
        // The alignment is capped at 2, so a stored 3 draws right-aligned rather than justified.
        PdfText(cr, k.Links.get(), k.Oben.get(), k.Breite.get(), std::min<int>(k.Ausrichtung, 2),
                t[i], k.Schriftgroesse, k.Fett != 0);
    }
    // Element 11 is the logo, painted unscaled with its top-left corner at the stored place, over
    // the texts drawn before it.
    const PDFKopfElement& logo = e.PDFKopf[11];
    if (!logo.Sichtbar) return;
    cairo_surface_t* bild = LogoLesen(e.PDFLogo.get());
    if (!bild) return;
    cairo_save(cr);
    cairo_set_source_surface(cr, bild, logo.Links.get(), logo.Oben.get());
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(bild);
}

}  // namespace

void BriefkopfSetzen(cairo_t* cr, const LigaDaten& liga, const Pfade&) {
    const std::array<std::string, 11> texte = ElementTexte(liga);
    // Only the value 1 selects the individual letterhead; any other stored value draws the
    // standard one.
    if (liga.Einstellungen.PDFKopfIndividuell == 1)
        IndividuellerBriefkopf(cr, liga, texte);
    else
        StandardBriefkopf(cr, texte);
}

BriefkopfBild BriefkopfZeichnen(const LigaDaten& liga, const Pfade& pfade, double punkteProEinheit,
                                double hoehe) {
    BriefkopfBild bild;
    // The strip is 600 units wide; at 1.5 pixels per unit and height 130 the image is 900 by 195
    // pixels, and never smaller than 1 by 1.
    bild.Breite = std::max(1, static_cast<int>(std::lround(600 * punkteProEinheit)));
    bild.Hoehe = std::max(1, static_cast<int>(std::lround(hoehe * punkteProEinheit)));
    cairo_surface_t* flaeche =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bild.Breite, bild.Hoehe);
    cairo_t* cr = cairo_create(flaeche);
    // The background is painted white before scaling, so the preview has no transparent areas.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, punkteProEinheit, punkteProEinheit);
    BriefkopfSetzen(cr, liga, pfade);
    cairo_destroy(cr);
    // The surface is flushed before its bytes are read. Daten gets a copy of stride times height
    // bytes, so it outlives the surface destroyed below.
    cairo_surface_flush(flaeche);
    bild.Zeilenlaenge = cairo_image_surface_get_stride(flaeche);
    const unsigned char* daten = cairo_image_surface_get_data(flaeche);
    bild.Daten.assign(daten, daten + static_cast<std::size_t>(bild.Zeilenlaenge) * bild.Hoehe);
    cairo_surface_destroy(flaeche);
    return bild;
}

}  // namespace zemo
