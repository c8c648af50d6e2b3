#include "app/terminal_benutzer.h"

#include <iostream>

namespace zemo {

void TerminalBenutzer::Ausgeben(std::string_view art, std::string_view text) {
    std::string zeilen(text);
    for (char& z : zeilen)
        if (z == '\r') z = '\n';
    std::cerr << art << zeilen << '\n';
}

void TerminalBenutzer::Meldung(std::string_view text) { Ausgeben("", text); }
void TerminalBenutzer::Information(std::string_view text) { Ausgeben("", text); }
void TerminalBenutzer::Warnung(std::string_view text) {
    fehler_ = true;
    Ausgeben("Warnung: ", text);
}
void TerminalBenutzer::Fehler(std::string_view text) {
    fehler_ = true;
    Ausgeben("Fehler: ", text);
}

Antwort TerminalBenutzer::Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) {
    const bool ok = knoepfe == Knoepfe::OkAbbrechen;
    const Antwort a =
        ja_ ? (ok ? Antwort::Ok : Antwort::Ja)
            : (knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAlle ? Antwort::Nein
                                                                            : Antwort::Abbrechen);
    // A question that warns or reports an error says so like the messages of its kind; it
    // is answered, so it marks no failure of the run.
    Ausgeben(art == MeldungsArt::Warnung  ? "Warnung: "
             : art == MeldungsArt::Fehler ? "Fehler: "
                                          : "",
             text);
    std::cerr << (ja_ ? "-> Ja" : "-> Nein") << " (--ja)\n";
    return a;
}

}  // namespace zemo
