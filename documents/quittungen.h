#pragma once
// Fee receipts: one receipt per team of the division in a word-processor document, two to a
// page, the amount repeated in German words.

#include <filesystem>
#include <string>

#include "core/anwendung.h"

namespace zemo {

// A whole amount in German words between dashes, as receipts write it: 21 "-EinUndZwanzig-",
// 101 "-EinhundertUndEins-". A negative amount, or one above 999, gives "--".
std::string ZahlInWorten(int wert);

struct QuittungOptionen {
    std::string Art;   // the kind of payment, "Mannschaftsnenngeld"
    std::string Euro;  // the amounts as entered; their words are read from them
    std::string Cent;
    std::string Ort;
    double Datum = 0;
    // The folder the document goes into; empty: the export folder (`Pfad_Export`). Created
    // when missing.
    std::filesystem::path Ziel;
};

// The document's name: "Quittungen_" + DateiName + ".docx".
std::filesystem::path QuittungenDateiName(const LigaDaten& liga);

// Writes the receipts of every occupied team slot; gives the file written, empty when it
// failed (the user has been told in German why). Never changes the league record.
std::filesystem::path QuittungenSchreiben(Anwendung& a, const QuittungOptionen& o);

}  // namespace zemo
