// matrix-schreiben DATEI: writes the round-robin tables for 4 to 16 teams.

#include "tools/werkzeuge/ausgabe.h"
#include "tools/werkzeuge/paarungsmatrix.h"

int main(int argc, char** argv) {
    return zemo::werkzeuge::DateiProgramm(argc, argv, "Schreibt die Paarungsmatrix (Original.Par).",
                                          zemo::werkzeuge::PaarungsMatrixBytes);
}
