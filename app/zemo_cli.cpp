// zemo-cli: the league file from the command line, without a desktop.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal_benutzer.h"
#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/liga_json.h"
#include "core/pfade.h"
#include "rules/spielsysteme.h"
#include "shell/start.h"
#include "shell/verwaltung.h"

namespace fs = std::filesystem;
using namespace zemo;

namespace {

constexpr int kErfolg = 0;
constexpr int kFehler = 1;
constexpr int kAufruffehler = 2;

constexpr const char* kHilfe = R"(Aufruf: zemo-cli [Optionen] BEFEHL [ARGUMENTE]

ZEMO verwaltet die Saison einer Tischtennis-Staffel in einer Ligadatei (.Lga).

Befehle:
  neu NAME              legt eine neue Liga an (wie "Neue Liga anlegen") und
                        gibt den Pfad der neuen Ligadatei aus
  info DATEI            zeigt Liga, Region, Saison, Spielsystem und die Anzahl
                        der Teams, Spieler und Spiele
  json DATEI            gibt die ganze Ligadatei als JSON (UTF-8) aus
  konvertieren DATEI    lädt eine Ligadatei wie das Programm; eine Datei einer
                        älteren Version wird dabei umgewandelt

Optionen:
  --programm ORDNER     Programmordner (mit Files/, HTML/, Templates/)
  --ja                  beantwortet Rückfragen mit Ja (sonst: Nein)
  --help                diese Hilfe
  --version             die Programmversion

Rückgabewert: 0 bei Erfolg, 1 wenn der Vorgang scheitert, 2 bei falschem Aufruf.
)";

struct Aufruf {
    std::optional<fs::path> programm;
    bool ja = false;
    std::vector<std::string> worte;
};

std::optional<Aufruf> AufrufLesen(int argc, char** argv) {
    Aufruf a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--ja") {
            a.ja = true;
        } else if (arg == "--programm") {
            if (++i >= argc) return std::nullopt;
            a.programm = argv[i];
        } else if (arg.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            a.worte.push_back(arg);
        }
    }
    return a;
}

fs::path EigeneDatei(const char* argv0) {
    std::error_code fehler;
    const fs::path selbst = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::path(argv0) : selbst;
}

// Loads a league file as the program does; false when it is none.
bool Laden(Anwendung& a, const fs::path& datei, bool mitMeldung) {
    if (!IstDatei(datei)) {
        a.benutzer.Fehler("Die Datei \"" + datei.string() + "\" wurde nicht gefunden !");
        return false;
    }
    a.LigaDatei = datei;
    a.LigaDateiName = datei.filename().string();
    return LigaLaden(a, mitMeldung) != LadeErgebnis::Fehlgeschlagen;
}

int Info(Anwendung& a) {
    const LigaDaten& l = a.L();
    const LigaEinstellungen& e = l.Einstellungen;
    int teams = 0, spieler = 0, spiele[2] = {0, 0};
    for (int t = 1; t <= kTeams; ++t) teams += l.team(t).belegt();
    for (int p = 1; p <= kSpielerSlots; ++p) spieler += l.spieler(p).belegt();
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) spiele[h - 1] += l.spiel(h, s).belegt();
    const Spielsystem* system = a.katalog.system(e.Spielsystem);
    const std::string systemName =
        system && system->belegt() ? system->Name.get() + " (" + system->Kurzname.get() + ")"
                                   : "(nicht im Katalog)";
    const int saison = e.Saison.get();
    std::cout << "Datei:       " << a.LigaDatei.string() << "\n"
              << "Liga:        " << e.Liga.get() << "\n"
              << "Region:      " << e.Region.get() << "\n"
              << "Saison:      " << saison << "/" << saison + 1 << "\n"
              << "Spielsystem: " << int(e.Spielsystem) << " " << systemName << "\n"
              << "Teams:       " << teams << "\n"
              << "Spieler:     " << spieler << "\n"
              << "Spiele:      " << spiele[0] << " Hinrunde, " << spiele[1] << " Rückrunde\n";
    return kErfolg;
}

int Ausfuehren(const Aufruf& aufruf, const fs::path& programmPfad) {
    TerminalBenutzer benutzer(aufruf.ja);
    SystemUhr uhr;
    const auto a = Programmstart(benutzer, uhr, programmPfad);
    if (!a) return kFehler;
    const std::string& befehl = aufruf.worte[0];
    const std::string argument = aufruf.worte[1];

    if (befehl == "neu") {
        LigaName dialog(*a);
        dialog.LigaNChange(argument);
        if (!dialog.UebernehmenAktiv()) {
            benutzer.Fehler("Der Projektname muss mindestens 3 erlaubte Zeichen haben.");
            return kFehler;
        }
        if (!dialog.UebernehmenClick()) return kFehler;
        std::cout << a->LigaDatei.string() << "\n";
        return IstDatei(a->LigaDatei) ? kErfolg : kFehler;
    }
    if (befehl == "info") return Laden(*a, argument, false) ? Info(*a) : kFehler;
    if (befehl == "json") {
        if (!Laden(*a, argument, false)) return kFehler;
        std::cout << LigaAlsJson(a->L()).dump(2) << "\n";
        return kErfolg;
    }
    // konvertieren
    return Laden(*a, argument, true) ? kErfolg : kFehler;
}

}  // namespace

int main(int argc, char** argv) {
    const auto aufruf = AufrufLesen(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--help") {
        std::cout << kHilfe;
        return kErfolg;
    }
    if (argc >= 2 && std::string(argv[1]) == "--version") {
        std::cout << "zemo-cli " << ZEMO_VERSION << "\n";
        return kErfolg;
    }
    static const std::vector<std::string> kBefehle = {"neu", "info", "json", "konvertieren"};
    if (!aufruf || aufruf->worte.size() != 2 ||
        std::find(kBefehle.begin(), kBefehle.end(), aufruf->worte[0]) == kBefehle.end()) {
        std::cerr << "Falscher Aufruf. \"zemo-cli --help\" zeigt, wie es geht.\n";
        return kAufruffehler;
    }
    const fs::path programmPfad =
        aufruf->programm ? OhneTrenner(*aufruf->programm) : ProgrammPfadErmitteln(EigeneDatei(argv[0]));
    try {
        return Ausfuehren(*aufruf, programmPfad);
    } catch (const std::exception& e) {
        std::cerr << "Fehler: " << e.what() << "\n";
        return kFehler;
    }
}
