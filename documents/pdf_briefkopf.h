#pragma once
// The letterhead of page 1: the standard layout or the twelve freely placed elements of the
// designer, drawn by one routine onto the PDF page and onto the designer's preview image.

#include <vector>

#include "core/liga_daten.h"
#include "core/pfade.h"

typedef struct _cairo cairo_t;

namespace zemo {

// ARGB32 (cairo's), premultiplied.
struct BriefkopfBild {
    int Breite = 0, Hoehe = 0, Zeilenlaenge = 0;
    std::vector<unsigned char> Daten;
};

// The top strip of page 1 (the 600 units wide, `hoehe` units high) drawn by the same layout
// code as the PDF, at `punkteProEinheit` pixels per unit.
BriefkopfBild BriefkopfZeichnen(const LigaDaten& liga, const Pfade& pfade, double punkteProEinheit,
                                double hoehe = 130);

// Draws the letterhead onto `cr`, whose user space is already the page's units.
void BriefkopfSetzen(cairo_t* cr, const LigaDaten& liga, const Pfade& pfade);

}  // namespace zemo
