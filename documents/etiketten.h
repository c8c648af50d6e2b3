#pragma once
// Address labels: the teams' contacts, two identical labels side by side in a table, several
// copies per address, in a word-processor document.

#include <filesystem>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

struct EtikettOptionen {
    int Team = 0;               // a team slot; 0: every occupied slot
    std::vector<int> Adressen;  // the address records (1..6) to print, in this order
    int Anzahl = 10;            // labels per address, even: Anzahl / 2 tables
    // The folder the document goes into; empty: the export folder (`Pfad_Export`).
    std::filesystem::path Ziel;
};

// The document's name: "Etiketten_" + DateiName + ".docx".
std::filesystem::path EtikettenDateiName(const LigaDaten& liga);

// Writes the labels; gives the file written, empty when it failed (the user has been told in
// German why). Never changes the league record.
std::filesystem::path EtikettenSchreiben(Anwendung& a, const EtikettOptionen& o);

}  // namespace zemo
