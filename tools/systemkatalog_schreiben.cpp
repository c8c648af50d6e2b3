// systemkatalog-schreiben DATEI: writes the catalogue of team-match systems.

#include "tools/werkzeuge/ausgabe.h"
#include "tools/werkzeuge/systemkatalog.h"

int main(int argc, char** argv) {
    return zemo::werkzeuge::DateiProgramm(argc, argv,
                                          "Schreibt den Spielsystem-Katalog (SplSystem.ssy).",
                                          zemo::werkzeuge::SystemkatalogBytes);
}
