/*
 * Resets a league's letterhead to its standard form. Individual letterhead use is switched off,
 * elements 0 to 10 take place, width, font size and alignment from the table, element 11 only gets
 * its place and is hidden, and the logo is emptied.
 */
#include "core/briefkopf_vorgaben.h"

namespace zemo {

namespace {

struct KopfVorgabe {
    int links, oben, breite, schrift, ausrichtung;
    // A negative value skips the write, so that element keeps whatever Fett byte it already held.
    int fett;  // -1: kept
};
constexpr KopfVorgabe kPDFKopf[11] = {
    {50, 30, 500, 20, 1, 1},   {50, 50, 500, 16, 1, 1},   {60, 70, 200, 11, 0, 1},
    {60, 82, 200, 11, 0, -1},  {60, 94, 200, 11, 0, -1},  {200, 70, 150, 11, 0, -1},
    {200, 82, 150, 11, 0, -1}, {200, 94, 150, 11, 0, -1}, {350, 70, 300, 11, 0, -1},
    {350, 82, 300, 11, 0, -1}, {350, 94, 300, 11, 0, -1},
};

}  // namespace

void BriefkopfVorgaben(LigaEinstellungen& e) {
    e.PDFKopfIndividuell = 0;
    for (int i = 0; i < 11; ++i) {
        PDFKopfElement& k = e.PDFKopf[i];
        k.Links.set(kPDFKopf[i].links);
        k.Oben.set(kPDFKopf[i].oben);
        k.Breite.set(kPDFKopf[i].breite);
        k.Schriftgroesse = u8(kPDFKopf[i].schrift);
        k.Ausrichtung = u8(kPDFKopf[i].ausrichtung);
        if (kPDFKopf[i].fett >= 0) k.Fett = u8(kPDFKopf[i].fett);
    }
    // Element 11 keeps every field other than its place and visibility.
    e.PDFKopf[11].Links.set(450);
    e.PDFKopf[11].Oben.set(15);
    e.PDFKopf[11].Sichtbar = 0;
    e.PDFLogo.leeren();
}

}  // namespace zemo
