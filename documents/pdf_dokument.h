#pragma once
// The page frame of the printable documents: a PDF on cairo's PDF surface with pango text, in
// the coordinates of the letterhead documents (600 units printable width, the footer line at
// 810, y downwards). Every page carries the letterhead (page 1) and the footer.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/anwendung.h"

typedef struct _cairo cairo_t;

namespace zemo {

// One label drawn onto `cr` (user space in page units): its top at `oben`, placed in
// [links, links + breite] by the alignment 0 left, 1 centred, 2 right, 3 justified (a justified
// label wraps inside its width; the others stay on one line). `groesse` in page units.
void PdfText(cairo_t* cr, double links, double oben, double breite, int ausrichtung,
             std::string_view text, double groesse, bool fett);

// A PDF in the page coordinates of the letterhead documents: 600 units printable width, the
// footer line at 810, y downwards. Written to a temporary name beside the file, renamed when
// finished; a failure leaves nothing under the final name.
class PdfDokument {
public:
    // name: the document's name for the title "ZEMO - " + name + " " + Liga.
    PdfDokument(const Anwendung& a, std::string name);
    ~PdfDokument();
    PdfDokument(const PdfDokument&) = delete;
    PdfDokument& operator=(const PdfDokument&) = delete;

    bool Beginnen(
        const std::filesystem::path& datei);  // page 1 with letterhead and footer, y = 130
    double y = 0;                             // the current line position
    // A label at y: left, width, alignment 0 left/1 centred/2 right/3 justified, font kind 0..4.
    void Text(double links, double breite, int ausrichtung, std::string_view text, int art);
    void Band(double links, double breite, double hoehe);  // grey header band at y
    void NeueSeite();                                      // footer, y = 20
    // Moves y down by `zeile`; first starts a new page when `zeile` + `behalten` would pass
    // the footer (behalten: the room the rows that must stay with this one need).
    void Zeile(double zeile, double behalten = 0);
    int Seite() const;
    bool Beenden(std::string& fehler);  // false with the error's text

private:
    void Fusszeile();

    struct Zustand;
    const Anwendung& a_;
    std::string name_;
    std::unique_ptr<Zustand> z_;
};

}  // namespace zemo
