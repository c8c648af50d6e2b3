#pragma once
// The letterhead settings a new league starts with.

#include "core/liga_daten.h"

namespace zemo {

// The standard letterhead, no logo file, and the twelve elements at the places of the standard
// letterhead. The elements' visibility and the boldness of elements 4 to 11 keep their bytes;
// the logo (element 12) only gets its place and is hidden.
void BriefkopfVorgaben(LigaEinstellungen& e);

}  // namespace zemo
