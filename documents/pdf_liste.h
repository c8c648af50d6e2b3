#pragma once
// The listings of the PDF documents in the league table's style: a title, section headings,
// a grey header band with the column headers, and rows that move on to the next page whole.
// A page break inside a listing repeats its header band, and a heading never stays alone at
// the foot of a page.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_export.h"

namespace zemo {

struct PdfSpalte {
    double links = 0;
    double breite = 0;
    int ausrichtung = 0;  // 0 left, 1 centred, 2 right
    std::string kopf;
};

class PdfListe {
public:
    explicit PdfListe(PdfDokument& dokument) : d_(dokument) {}

    // The document's title line, centred in kind 0; the listing starts 40 below.
    void Titel(std::string_view text);
    // A sub-title centred in kind 2 below the title.
    void Untertitel(std::string_view text);
    // A heading in kind 2, kept on one page with the header band and the first row.
    void Ueberschrift(std::string_view text);
    // Starts a table: the band and the headers of `spalten` at the current line.
    void Tabelle(std::vector<PdfSpalte> spalten);
    // One row in kind 1, a cell per column; `grau` underlays it with a band (sum rows).
    void Zeile(const std::vector<std::string>& zellen, bool grau = false);
    // A line of text in kind 1 at the left edge of the listings.
    void Textzeile(std::string_view text, int art = 1);
    // A closing note in kind 3 after some space.
    void Hinweis(std::string_view text);
    // The next section starts on a page of its own (nothing happens on an empty page 1).
    void NeueSeite();

private:
    void Kopf();

    PdfDokument& d_;
    std::vector<PdfSpalte> spalten_;
    bool leer_ = true;  // nothing written yet on the document's first page
};

// The folder of the documents: the options' target, else Pfad_Export / "PDF_" + DateiName;
// created when missing.
std::filesystem::path PdfOrdner(const Anwendung& a, const PdfOptionen& o);

// Finishes the document and adds its file to `dateien`; a failure is told to the user as
// "Es trat ein Fehler auf  : \r" + its text, and false comes back.
bool PdfAbschliessen(const Anwendung& a, PdfDokument& d, const std::filesystem::path& datei,
                     std::vector<std::filesystem::path>& dateien);

// "2026/2027" for the season of the league.
std::string PdfSaisonText(const LigaDaten& liga);

}  // namespace zemo
