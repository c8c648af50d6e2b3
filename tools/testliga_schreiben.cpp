// testliga-schreiben DATEI [--heute dd.mm.yyyy]: writes the sample league as a new league
// made on that day (default: today).

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/uhr.h"
#include "core/zahlen.h"
#include "tools/werkzeuge/ausgabe.h"
#include "tools/werkzeuge/testliga.h"

// Takes "--heute" and its date out of the arguments and passes everything else on to
// DateiProgramm, which accepts only the file name.
int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    std::optional<double> heute;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A trailing "--heute" with no date falls to the else branch and stays in the arguments,
        // where DateiProgramm rejects it as an option and prints the usage with code 2.
        if (arg == "--heute" && i + 1 < argc) {
            heute = zemo::TextZuDatum(argv[++i]);
            if (!heute) {
                std::cerr << argv[0] << ": kein Datum: " << argv[i] << "\n";
                // An unreadable date ends the program with code 2, the same code DateiProgramm
                // uses for bad usage.
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    const double tag = heute ? *heute : zemo::SystemUhr().heute();
    return zemo::werkzeuge::DateiProgramm(
        int(rest.size()), rest.data(),
        "Schreibt die Beispielliga (Test.Lga); --heute dd.mm.yyyy legt das Datum fest.",
        [tag] { return zemo::werkzeuge::TestligaBytes(tag); });
}
