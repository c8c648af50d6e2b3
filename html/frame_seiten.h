#pragma once
// The frame set of the site and the pages around it: the navigation bar "Navi.htm", the title
// strip "Top.htm", the start page "Start.htm", the frame set "index.htm" and the general page
// "Allgemein.htm".

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// Writes the frame pages into the site folder, "Allgemein.htm" only with HTMLFrame entry 0.
// "index.htm" replaces the template copy. Gives the page to show.
std::filesystem::path FrameSeitenSchreiben(const Anwendung& a, Seitenpuffer& puffer,
                                           Zufallsquelle& zufall,
                                           const std::filesystem::path& ordner);

}  // namespace zemo
