/*
 * Runs a data-writing tool: it accepts exactly one argument not starting with "-", builds the
 * bytes, writes them with AtomarSchreiben, and returns 2 on bad usage, 1 on a failed write or
 * thrown exception, 0 otherwise.
 */
#include "tools/werkzeuge/ausgabe.h"

#include <exception>
#include <iostream>

#include "core/dateien.h"

namespace zemo::werkzeuge {

int DateiProgramm(int argc, char** argv, const char* beschreibung,
                  const std::function<std::string()>& erzeugen) {
    if (argc != 2 || std::string(argv[1]).starts_with("-")) {
        std::cerr << "Aufruf: " << argv[0] << " DATEI\n" << beschreibung << "\n";
        return 2;
    }
    try {
        if (!AtomarSchreiben(argv[1], erzeugen())) {
            std::cerr << argv[0] << ": kann " << argv[1] << " nicht schreiben\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zemo::werkzeuge
