#pragma once
// A small writer of word-processor documents (.docx, Office Open XML): paragraphs, page
// breaks and tables with fixed column widths, merged cells, shading, an outside frame and a
// font per cell. Enough for the receipts and labels the manager prints; any word processor
// that reads .docx opens them.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

enum class DocxAusrichtung { Links, Mitte, Rechts };

// One cell: a single paragraph in one font. "\n" in the text is a line break.
struct DocxZelle {
    std::string Text;
    int Spalten = 1;     // grid columns the cell covers (merged to the right)
    double Groesse = 0;  // points; 0: the table's size
    bool Fett = false;
    DocxAusrichtung Ausrichtung = DocxAusrichtung::Links;
    std::optional<Farbe> Hintergrund;
};

struct DocxZeile {
    std::vector<DocxZelle> Zellen;
    double Hoehe = 0;  // points, at least; 0: as high as the contents
};

struct DocxTabelle {
    std::vector<double> Breiten;  // points per grid column
    std::string Schrift = "Arial";
    double Groesse = 12;        // points
    bool Aussenrahmen = false;  // a single line around the table, none inside
    std::vector<DocxZeile> Zeilen;
};

class DocxDokument {
public:
    // The font and size of the paragraphs outside the tables.
    DocxDokument(std::string schrift, double groesse);
    ~DocxDokument();
    DocxDokument(const DocxDokument&) = delete;
    DocxDokument& operator=(const DocxDokument&) = delete;

    void Absatz();  // an empty paragraph
    void Seitenumbruch();
    // Two tables with nothing between them would be read as one: the caller puts a
    // paragraph between them.
    void Tabelle(const DocxTabelle& t);

    // Writes the document to a temporary name beside `ziel` and renames it when complete;
    // a failure leaves nothing under `ziel` and gives the reason in `fehler`.
    bool Speichern(const std::filesystem::path& ziel, std::string& fehler) const;

private:
    struct Innen;
    std::unique_ptr<Innen> innen_;
};

// Saves a document of the league as `name` into `ordner` (empty: the export folder), which
// is created when missing. Gives the path written; empty when it failed, after telling the
// user "Es trat ein Fehler beim Export auf : " and why.
std::filesystem::path DocxAblegen(Anwendung& a, const DocxDokument& d,
                                  const std::filesystem::path& ordner,
                                  const std::filesystem::path& name);

}  // namespace zemo
