/*
 * Writes a PDF with cairo and pango. Beginnen opens a hidden temporary file next to the target,
 * sets the metadata and page units, draws page 1's letterhead and footer, and puts y below the
 * letterhead. Callers then draw with Text and Band at y and advance it with Zeile, which starts a
 * new page with its footer when the rest would reach the footer. Beenden finishes the PDF and
 * renames the temporary file onto the target; a document dropped without Beenden deletes its
 * temporary file.
 */
#include "documents/pdf_dokument.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "core/zahlen.h"
#include "documents/pdf_briefkopf.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// A4 in points; the 600 units of the printable width with a margin on each side, the same
// scale downwards so that the footer line at 810 stays well inside the page.
constexpr double kSeiteBreite = 595.28;
constexpr double kSeiteHoehe = 841.89;
constexpr double kRand = 30;
// This gives about 0.892 points per unit, so the footer at 810 units lands near 747 points of the
// page's 842.
constexpr double kMassstab = (kSeiteBreite - 2 * kRand) / 600.0;
constexpr double kOben = 24;

constexpr double kFusszeile = 810;
// The lowest line position a row may take: a row of the largest body font must end above the
// footer.
constexpr double kUntersteZeile = kFusszeile - 16;

struct Schriftart {
    double groesse;
    bool fett;
};
// The art of Text picks a row; values outside 0..4 fall back to row 1.
constexpr Schriftart kSchriftarten[5] = {
    {16, true}, {12, false}, {12, true}, {10, false}, {11, false}};

// The grey of the header bands: 14737632 = #E0E0E0.
constexpr double kBandGrau = 0xE0 / 255.0;

std::string Zweistellig(int z) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", z);
    return text;
}

// ISO 8601, as the PDF metadata wants it.
std::string IsoZeit(double zeitpunkt) {
    const Kalendertag k = Kalender(zeitpunkt);
    const double tagesteil = zeitpunkt - std::floor(zeitpunkt);
    // zeitpunkt counts days, with the time of day as the fraction: 0.75 gives 64800 seconds, which
    // is 18:00:00. The modulo turns a fraction that rounds up to a whole day into 00:00:00 of the
    // same date.
    const int sekunden = static_cast<int>(std::lround(tagesteil * 86400)) % 86400;
    return std::to_string(k.jahr) + "-" + Zweistellig(k.monat) + "-" + Zweistellig(k.tag) + "T" +
           Zweistellig(sekunden / 3600) + ":" + Zweistellig(sekunden / 60 % 60) + ":" +
           Zweistellig(sekunden % 60);
}

// cairo's write callback: a short write becomes an error status, which Beenden sees through
// cairo_surface_status.
cairo_status_t Schreiben(void* datei, const unsigned char* daten, unsigned int laenge) {
    return std::fwrite(daten, 1, laenge, static_cast<std::FILE*>(datei)) == laenge
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

void PdfText(cairo_t* cr, double links, double oben, double breite, int ausrichtung,
             std::string_view text, double groesse, bool fett) {
    if (text.empty()) return;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* schrift = pango_font_description_from_string("Arial");
    pango_font_description_set_absolute_size(schrift, groesse * PANGO_SCALE);
    pango_font_description_set_weight(schrift, fett ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, schrift);
    pango_font_description_free(schrift);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    double x = links;
    // Alignment 3 justifies over breite; 1 and 2 shift the start by half or all of the space left
    // over, so text 40 units wide in a box of 100 starts 30 or 60 units right of links. Any other
    // value starts at links.
    if (ausrichtung == 3) {
        pango_layout_set_width(layout, static_cast<int>(breite * PANGO_SCALE));
        pango_layout_set_justify(layout, true);
    } else if (ausrichtung == 1 || ausrichtung == 2) {
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        const double frei = breite - static_cast<double>(w) / PANGO_SCALE;
        x += ausrichtung == 1 ? frei / 2 : frei;
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The layout's top-left corner goes at (x, oben), so oben is the top of the text line, not its
    // baseline.
    cairo_move_to(cr, x, oben);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

struct PdfDokument::Zustand {
    fs::path datei;
    fs::path temp;
    std::FILE* ausgabe = nullptr;
    cairo_surface_t* flaeche = nullptr;
    cairo_t* cr = nullptr;
    int seite = 0;
    std::string fehler;

    // The context goes before its surface, and the surface is finished while the file is still
    // open, so its last bytes can still be written.
    void Aufraeumen() {
        if (cr) cairo_destroy(cr);
        cr = nullptr;
        if (flaeche) {
            cairo_surface_finish(flaeche);
            cairo_surface_destroy(flaeche);
        }
        flaeche = nullptr;
        if (ausgabe) std::fclose(ausgabe);
        ausgabe = nullptr;
    }
};

PdfDokument::PdfDokument(const Anwendung& a, std::string name)
    : a_(a), name_(std::move(name)), z_(std::make_unique<Zustand>()) {}

PdfDokument::~PdfDokument() {
    // A document that was never finished leaves nothing behind.
    if (z_->ausgabe) {
        z_->Aufraeumen();
        std::error_code ignoriert;
        fs::remove(z_->temp, ignoriert);
    }
}

namespace {

std::string Autor(const LigaDaten& liga) {
    const AnschriftDaten& s = liga.Einstellungen.Staffelleiter;
    return s.Vorname.get() + " " + s.Name.get();
}

}  // namespace

bool PdfDokument::Beginnen(const fs::path& datei) {
    Zustand& z = *z_;
    z.datei = datei;
    // The temporary file sits in the same folder, hidden by its leading dot: Anschriften.pdf is
    // written as .Anschriften.pdf.tmp.
    z.temp = datei.parent_path() / ("." + datei.filename().string() + ".tmp");
    z.ausgabe = std::fopen(z.temp.c_str(), "wb");
    if (!z.ausgabe) {
        z.fehler = "Die Datei \"" + datei.string() + "\" konnte nicht geschrieben werden.";
        return false;
    }
    z.flaeche =
        cairo_pdf_surface_create_for_stream(Schreiben, z.ausgabe, kSeiteBreite, kSeiteHoehe);
    const LigaDaten& liga = a_.L();
    const std::string autor = Autor(liga);
    const std::string titel = "ZEMO - " + name_ + " " + liga.Einstellungen.Liga.get();
    cairo_pdf_surface_set_metadata(z.flaeche, CAIRO_PDF_METADATA_TITLE, titel.c_str());
    cairo_pdf_surface_set_metadata(z.flaeche, CAIRO_PDF_METADATA_AUTHOR, autor.c_str());
    cairo_pdf_surface_set_metadata(z.flaeche, CAIRO_PDF_METADATA_CREATOR, autor.c_str());
    cairo_pdf_surface_set_metadata(z.flaeche, CAIRO_PDF_METADATA_SUBJECT,
                                   "ZEMO - Staffelverwaltung für den Tischtennissport");
    cairo_pdf_surface_set_metadata(z.flaeche, CAIRO_PDF_METADATA_CREATE_DATE,
                                   IsoZeit(a_.uhr.jetzt()).c_str());
    z.cr = cairo_create(z.flaeche);
    cairo_translate(z.cr, kRand, kOben);
    cairo_scale(z.cr, kMassstab, kMassstab);
    z.seite = 1;
    BriefkopfSetzen(z.cr, liga, a_.pfade);
    Fusszeile();
    y = 130;
    return true;
}

void PdfDokument::Fusszeile() {
    const LigaDaten& liga = a_.L();
    const int saison = liga.Einstellungen.Saison.get();
    // y is saved and restored because Text draws at y, and the footer must not move the caller's
    // position.
    const double merken = y;
    y = kFusszeile;
    Text(40, 300, 0, "Staffelleiter " + Autor(liga), 3);
    Text(250, 100, 1, "Seite " + std::to_string(z_->seite), 3);
    Text(470, 300, 0, "Saison " + std::to_string(saison) + "/" + std::to_string(saison + 1), 3);
    y = merken;
}

void PdfDokument::Text(double links, double breite, int ausrichtung, std::string_view text,
                       int art) {
    if (!z_->cr) return;
    const Schriftart& s = kSchriftarten[art >= 0 && art < 5 ? art : 1];
    PdfText(z_->cr, links, y, breite, ausrichtung, text, s.groesse, s.fett);
}

void PdfDokument::Band(double links, double breite, double hoehe) {
    if (!z_->cr) return;
    cairo_t* cr = z_->cr;
    // The band starts a little above y, so text drawn at y sits inside it: a height of 20 gives
    // round(2.86) + 2 = 5, a band from y - 5 to y + 15.
    cairo_rectangle(cr, links, y - std::round(hoehe / 7) - 2, breite, hoehe);
    cairo_set_source_rgb(cr, kBandGrau, kBandGrau, kBandGrau);
    cairo_fill(cr);
}

void PdfDokument::NeueSeite() {
    if (!z_->cr) return;
    cairo_show_page(z_->cr);
    ++z_->seite;
    Fusszeile();
    // Later pages have no letterhead, so their content starts near the top.
    y = 20;
}

void PdfDokument::Zeile(double zeile, double behalten) {
    // behalten reserves room for what must follow on the same page: y 700, a step of 18 and 188
    // kept give 906, beyond 794, so a new page starts and y becomes 38.
    if (y + zeile + behalten > kUntersteZeile) NeueSeite();
    y += zeile;
}

int PdfDokument::Seite() const { return z_->seite; }

bool PdfDokument::Beenden(std::string& fehler) {
    Zustand& z = *z_;
    // Without an open file, Beginnen failed or never ran; its own message is passed on when there
    // is one.
    if (!z.ausgabe) {
        fehler = z.fehler.empty() ? "Das Dokument wurde nicht begonnen." : z.fehler;
        return false;
    }
    cairo_destroy(z.cr);
    z.cr = nullptr;
    // Finishing writes the rest of the PDF through Schreiben; its status is read before the
    // surface is destroyed.
    cairo_surface_finish(z.flaeche);
    bool gut = cairo_surface_status(z.flaeche) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(z.flaeche);
    z.flaeche = nullptr;
    gut = std::fflush(z.ausgabe) == 0 && gut;
    gut = std::fclose(z.ausgabe) == 0 && gut;
    z.ausgabe = nullptr;
    std::error_code fc;
    // The rename happens only when every step succeeded; otherwise the temporary file is removed.
    if (gut) fs::rename(z.temp, z.datei, fc);
    if (!gut || fc) {
        fs::remove(z.temp, fc);
        fehler = "Die Datei \"" + z.datei.string() + "\" konnte nicht geschrieben werden.";
        return false;
    }
    return true;
}

}  // namespace zemo
