#pragma once
// The two ways the site is written: the export of one page category ("HTML Seite(n)
// erstellen") and the full generation of every page the navigation needs ("Navigation und
// alle benötigten Seiten erstellen"). The dialog, the command line and the tests call them.

#include <filesystem>
#include <optional>

#include "core/anwendung.h"
#include "html/zufall.h"

namespace zemo {

// The page categories of the export dialog.
enum class HtmlKategorie { Tabelle, Spielplan, Einzel, Doppel, Team, Sonstige, Kreuz, Frame };

struct HtmlExportVorgaben {
    HtmlKategorie kategorie = HtmlKategorie::Frame;  // the category export only
    Zufallsquelle& zufall;                           // the footer's credit line
};

// Ticks every entry of every option set of the site (in memory; the caller decides whether
// the league is saved).
void AlleHtmlOptionenSetzen(LigaEinstellungen& e);

// Deletes the old site when the league asks for it, prepares the folder and writes the pages
// of the category. Gives the page to show; nothing when the league's name is no safe folder
// name (told to the user, nothing written) or the user aborted a count question.
std::optional<std::filesystem::path> HtmlKategorieExport(Anwendung& a,
                                                         const HtmlExportVorgaben& vorgaben);

// Deletes the old site when the league asks for it, prepares the folder, writes every page
// group HTMLFrame asks for and the frame pages last. A count question answered with abort
// skips only its group. Gives "index.htm"; nothing when the league's name is no safe folder
// name.
std::optional<std::filesystem::path> HtmlAllesErzeugen(Anwendung& a,
                                                       const HtmlExportVorgaben& vorgaben);

}  // namespace zemo
