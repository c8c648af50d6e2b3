#pragma once
// "Frame erstellen": the site that joins several divisions under one roof in Pfad_HTML: the
// frame set, its start page and navigation, the week overviews and the table overview across
// the chosen divisions and, when asked, every division's own full site.
//
// Each division is read into a working state of its own, so the league that is open, with
// whatever it has not saved yet, stays exactly as it was.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "html/framework_daten.h"
#include "html/zufall.h"

namespace zemo {

struct FrameworkVorgaben {
    std::vector<FrameZeile> zeilen;  // the visible rows in list order
    std::string titel;
    bool wochen = false;     // "Wochenweise Übersicht"
    bool proGruppe = false;  // "Für jede Gruppe getrennt"
    Zeitraum zeitraum{};     // normalised by the caller
    bool linkAktiv = false;
    std::string linkAdresse, linkTitel;
    bool mailAktiv = false;
    std::string mailAdresse, mailTitel;
    std::vector<std::string> script;  // raw HTML lines for the head of the framework's pages
    bool alleStatistiken = false;     // every division's full site too
    Zufallsquelle* zufall = nullptr;  // the credit line of the divisions' sites
};

// Reads Pfad_Files/<name>.Lga into a working state of its own (the open league's folders,
// clock, user and catalogue) and applies its game system. A file that is missing, short, no
// current league file or whose name could lead out of the folder is told to the user and
// gives nothing.
std::unique_ptr<Anwendung> FrameLigaLaden(const Anwendung& a, const std::string& name);

// Writes the framework into a.pfade.Pfad_HTML and gives the files written, in order. Nothing
// when no row is ticked (told to the user). a's league is only read for nothing: it is never
// touched.
std::vector<std::filesystem::path> FrameworkErstellen(const Anwendung& a,
                                                      const FrameworkVorgaben& vorgaben);

// The framework's settings as a command line run takes them: the stored rows and options,
// every existing division taken when there is no framework file yet.
FrameworkVorgaben FrameworkVorgabenAusDatei(const Anwendung& a);

}  // namespace zemo
