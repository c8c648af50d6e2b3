/*
 * Hands a PDF export request to the writer of its category. PdfExport settles the target folder:
 * the options' folder, or Pfad_Export / "PDF_" + DateiName when that name passes SichererLigaName.
 * It creates the folder, then builds a second Anwendung that shares the user, clock and paths but
 * holds its own copy of the league, catalog and system. That copy goes to the category's function,
 * so the caller's league is not changed by the computations. PdfBoxTexte maps a category to its
 * box captions. Each failure is told to the user with the shared prefix and gives an empty list.
 */
#include "documents/pdf_export.h"

#include <system_error>

#include "core/pfade.h"
#include "documents/pdf_anschriften.h"
#include "documents/pdf_kreuz.h"
#include "documents/pdf_rangliste.h"
#include "documents/pdf_spielplan.h"
#include "documents/pdf_tabelle.h"
#include "documents/pdf_teams.h"

namespace zemo {

namespace fs = std::filesystem;

std::array<std::string, 12> PdfBoxTexte(PdfArt art) {
    switch (art) {
        case PdfArt::Tabelle: return PdfTabelleBoxen();
        case PdfArt::Spielplan: return PdfSpielplanBoxen();
        case PdfArt::Einzel: return PdfEinzelBoxen();
        case PdfArt::Doppel: return PdfDoppelBoxen();
        case PdfArt::Teams: return PdfTeamsBoxen();
        case PdfArt::Anschriften: return PdfAnschriftenBoxen();
        case PdfArt::Kreuz: return PdfKreuzBoxen();
    }
    // Reached only for a value outside the listed ones: every caption is empty, so every box is
    // hidden.
    return {};
}

namespace {

void Fehler(Anwendung& a, const std::string& text) {
    a.benutzer.Fehler("Es trat ein Fehler auf  : \r" + text);
}

}  // namespace

std::vector<fs::path> PdfExport(Anwendung& a, const PdfOptionen& o) {
    PdfOptionen optionen = o;
    // No folder given: the league's file name decides it, and a name that is unfit for a path
    // stops the export before anything is created.
    if (optionen.Ziel.empty()) {
        const std::string name = a.L().Einstellungen.DateiName.get();
        if (!SichererLigaName(name)) {
            Fehler(a, "Der Staffelname \"" + name + "\" taugt nicht als Dateiname.");
            return {};
        }
        optionen.Ziel = a.pfade.Pfad_Export / ("PDF_" + name);
    }
    std::error_code fc;
    // The error_code overload does not throw; an existing folder is no error, and the is_directory
    // check below decides.
    fs::create_directories(optionen.Ziel, fc);
    if (!fs::is_directory(optionen.Ziel, fc)) {
        Fehler(a, "Der Ordner \"" + optionen.Ziel.string() + "\" kann nicht angelegt werden.");
        return {};
    }

    // The computations write into the record they read (sets recomputed, systems applied and
    // stored into matches); the documents are made from a copy, so the league stays as it was.
    Anwendung kopie(a.benutzer, a.uhr, a.pfade);
    *kopie.liga = a.L();
    kopie.katalog = a.katalog;
    kopie.system = a.system;

    switch (optionen.Art) {
        case PdfArt::Tabelle: return PdfTabelle(kopie, optionen);
        case PdfArt::Spielplan: return PdfSpielplan(kopie, optionen);
        case PdfArt::Einzel: return PdfEinzel(kopie, optionen);
        case PdfArt::Doppel: return PdfDoppel(kopie, optionen);
        case PdfArt::Teams: return PdfTeams(kopie, optionen);
        case PdfArt::Anschriften: return PdfAnschriften(kopie, optionen);
        case PdfArt::Kreuz: return PdfKreuz(kopie, optionen);
    }
    // Reached only for an unlisted value: no document, no files.
    return {};
}

}  // namespace zemo
