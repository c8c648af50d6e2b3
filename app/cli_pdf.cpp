// zemo-cli pdf: the printable PDF documents of a league, as the statistics dialog writes them.

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "core/zahlen.h"
#include "documents/pdf_export.h"

namespace zemo::cli {
namespace {

// Pairs a --dokument name with the PDF kind it selects.
struct DokumentName {
    const char* name;
    PdfArt art;
};

// Names are compared exactly; each name appears once, so at most one entry matches.
constexpr DokumentName kDokumente[] = {
    {"tabelle", PdfArt::Tabelle}, {"spielplan", PdfArt::Spielplan},
    {"einzel", PdfArt::Einzel},   {"doppel", PdfArt::Doppel},
    {"teams", PdfArt::Teams},     {"anschriften", PdfArt::Anschriften},
    {"kreuz", PdfArt::Kreuz},
};

// "1,4" ticks boxes 1 and 4; false for anything but numbers 1..12 separated by commas.
bool BoxenLesen(const std::string& text, std::array<bool, 12>& boxen) {
    // Boxes are only ever set to true, never cleared, so a repeated number is harmless. An empty
    // text yields no pieces and succeeds with nothing ticked.
    std::stringstream eingabe(text);
    std::string teil;
    while (std::getline(eingabe, teil, ',')) {
        const int nr = TextZuZahl(teil);
        if (nr < 1 || nr > 12) return false;
        // Box numbers 1..12 map to indexes 0..11.
        boxen[static_cast<std::size_t>(nr - 1)] = true;
    }
    return true;
}

int PdfAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    PdfOptionen o;
    // A missing --dokument becomes an empty name that matches nothing, so the option is in effect
    // required.
    const std::string dokument = aufruf.wert("dokument").value_or("");
    bool bekannt = false;
    // The loop does not stop at a match; since the names are unique this changes nothing.
    for (const DokumentName& d : kDokumente)
        if (dokument == d.name) {
            o.Art = d.art;
            bekannt = true;
        }
    if (!bekannt) {
        std::cerr << "--dokument erwartet tabelle, spielplan, einzel, doppel, teams, anschriften "
                     "oder kreuz.\n";
        return kAufruffehler;
    }
    // The boxes are parsed straight into the options before any loading.
    if (const auto boxen = aufruf.wert("boxen"); boxen && !BoxenLesen(*boxen, o.Boxen)) {
        std::cerr << "--boxen erwartet Nummern von 1 bis 12, durch Kommas getrennt.\n";
        return kAufruffehler;
    }
    const OrdnerOption ziel = OrdnerLesen(aufruf, "ziel");
    if (!ziel.gueltig) return kAufruffehler;
    if (ziel.wert) o.Ziel = *ziel.wert;
    // The league is loaded only after every option has passed its check.
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    return DateienNennen(PdfExport(a, o));
}

}  // namespace

std::vector<Befehl> PdfBefehle() {
    return {{"pdf",
             1,
             {{"dokument", true}, {"ziel", true}, {"boxen", true}},
             PdfAusfuehren,
             "pdf DATEI --dokument tabelle|spielplan|einzel|doppel|teams|anschriften|kreuz\n"
             "          [--ziel ORDNER] [--boxen 1,4]\n"
             "                        schreibt das PDF-Dokument der Liga (--boxen: die\n"
             "                        angekreuzten Optionen der Kategorie)"}};
}

}  // namespace zemo::cli
