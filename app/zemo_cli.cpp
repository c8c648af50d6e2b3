// zemo-cli: the league file from the command line, without a desktop.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/terminal_benutzer.h"
#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/pfade.h"
#include "core/zahlen.h"
#include "shell/start.h"

namespace fs = std::filesystem;
using namespace zemo;
using namespace zemo::cli;

namespace zemo::cli {

// Looks up an option by name without the leading dashes and returns its value, or nullopt when it
// was not given. A flag without a value is stored as an empty string, so a flag that was given
// yields "" and not nullopt.
std::optional<std::string> Aufruf::wert(const std::string& name) const {
    const auto it = optionen.find(name);
    if (it == optionen.end()) return std::nullopt;
    return it->second;
}

// Reports a missing file through the user object and stops there. Otherwise it stores the path and
// the bare file name on the application before calling LigaLaden. Any load result except
// Fehlgeschlagen counts as success.
bool Laden(Anwendung& a, const fs::path& datei, bool mitMeldung) {
    if (!IstDatei(datei)) {
        a.benutzer.Fehler("Die Datei \"" + datei.string() + "\" wurde nicht gefunden !");
        return false;
    }
    a.LigaDatei = datei;
    a.LigaDateiName = datei.filename().string();
    return LigaLaden(a, mitMeldung) != LadeErgebnis::Fehlgeschlagen;
}

// Has three outcomes: an absent option gives the default ZahlOption; text that is not a number or
// lies outside the inclusive range [min, max] prints a message and gives {false, nullopt}; a valid
// number gives {true, zahl}. With min 1 and max 16, "16" is accepted and "17" or "x" fails.
ZahlOption ZahlLesen(const Aufruf& aufruf, const std::string& name, int min, int max) {
    const auto text = aufruf.wert(name);
    if (!text) return {};
    const int zahl = TextZuZahl(*text);
    if (zahl == kKeineZahl || zahl < min || zahl > max) {
        std::cerr << "--" << name << " erwartet eine Zahl von " << min << " bis " << max << ".\n";
        return {false, std::nullopt};
    }
    return {true, zahl};
}

// Works like ZahlLesen, but an empty value such as "--name=" is the only invalid case; any other
// text becomes the path.
OrdnerOption OrdnerLesen(const Aufruf& aufruf, const std::string& name) {
    const auto text = aufruf.wert(name);
    if (!text) return {};
    if (text->empty()) {
        std::cerr << "--" << name << " erwartet einen Ordner.\n";
        return {false, std::nullopt};
    }
    return {true, fs::path(*text)};
}

// An empty list counts as failure. Otherwise each path is printed to standard output on a line of
// its own.
int DateienNennen(const std::vector<fs::path>& dateien) {
    if (dateien.empty()) return kFehler;
    for (const fs::path& d : dateien) std::cout << d.string() << "\n";
    return kErfolg;
}

}  // namespace zemo::cli

namespace {

// Options every command takes.
const std::vector<Option> kAllgemein = {{"programm", true}, {"ja", false}};

// Commands are collected family by family in this order, which is also the order of the help text.
// Each family's vector is a temporary, so its entries are moved out.
std::vector<Befehl> AlleBefehle() {
    std::vector<Befehl> alle = LigaBefehle();
    for (auto familie :
         {PlanBefehle, ErgebnisBefehle, StatistikBefehle, HtmlBefehle, FrameworkBefehle,
          HochladenBefehle, ExportBefehle, PdfBefehle, DokumentBefehle, AbgleichBefehle})
        for (Befehl& b : familie()) alle.push_back(std::move(b));
    return alle;
}

// Adds one help line per command, taken from its hilfe text, between the usage header and the
// general options.
std::string Hilfe(const std::vector<Befehl>& befehle) {
    std::string text =
        "Aufruf: zemo-cli [Optionen] BEFEHL [ARGUMENTE]\n\n"
        "ZEMO verwaltet die Saison einer Tischtennis-Staffel in einer Ligadatei (.Lga).\n\n"
        "Befehle:\n";
    for (const Befehl& b : befehle) text += std::string("  ") + b.hilfe + "\n";
    text +=
        "\nOptionen:\n"
        "  --programm ORDNER     Programmordner (mit Files/, HTML/, Templates/)\n"
        "  --ja                  beantwortet Rückfragen mit Ja (sonst: Nein)\n"
        "  --help                diese Hilfe\n"
        "  --version             die Programmversion\n\n"
        "Rückgabewert: 0 bei Erfolg, 1 wenn der Vorgang scheitert, 2 bei falschem Aufruf.\n";
    return text;
}

// Linear search that returns a pointer into the given list, or nullptr when no option has that
// name.
const Option* OptionFinden(const std::vector<Option>& liste, const std::string& name) {
    for (const Option& o : liste)
        if (name == o.name) return &o;
    return nullptr;
}

// Words and options in any order; an option with a value takes the next word or "=wert".
std::optional<Aufruf> AufrufLesen(const std::vector<std::string>& worte,
                                  const std::vector<Befehl>& befehle, const Befehl*& befehl) {
    // The command is the first word that is neither an option nor an option's value.
    befehl = nullptr;
    // First pass: finds the command. "--programm" is skipped together with the next word, which
    // holds its value. Any other word starting with "--" is skipped on its own. The first
    // remaining word must be a command name, or the call is rejected. If two commands shared a
    // name, the later one in the list would win.
    for (std::size_t i = 0; i < worte.size() && !befehl; ++i) {
        if (worte[i] == "--programm") {
            ++i;
            continue;
        }
        if (worte[i].rfind("--", 0) == 0) continue;
        for (const Befehl& b : befehle)
            if (worte[i] == b.name) befehl = &b;
        if (!befehl) return std::nullopt;
    }
    // Only options and no command word at all is a wrong call.
    if (!befehl) return std::nullopt;

    Aufruf aufruf;
    // Second pass: the first non-option word is the command name found above, and every later
    // non-option word is a positional argument.
    for (std::size_t i = 0; i < worte.size(); ++i) {
        const std::string& wort = worte[i];
        if (wort.rfind("--", 0) != 0) {
            if (aufruf.befehl.empty())
                aufruf.befehl = wort;
            else
                aufruf.argumente.push_back(wort);
            continue;
        }
        // Splits at the first '='. For example, "--programm=/opt/zemo" gives the name "programm"
        // and the value "/opt/zemo".
        std::string name = wort.substr(2);
        std::optional<std::string> wert;
        if (const std::size_t gleich = name.find('='); gleich != std::string::npos) {
            wert = name.substr(gleich + 1);
            name.resize(gleich);
        }
        // General options are checked before the command's own options. An unknown option, or one
        // given twice, rejects the call.
        const Option* o = OptionFinden(kAllgemein, name);
        if (!o) o = OptionFinden(befehl->optionen, name);
        if (!o || aufruf.hat(name)) return std::nullopt;
        // A value-taking option without '=' consumes the next word even if that word starts with
        // "--". It fails only when no word is left.
        if (o->mitWert && !wert) {
            if (++i >= worte.size()) return std::nullopt;
            wert = worte[i];
        }
        if (!o->mitWert && wert) return std::nullopt;
        aufruf.optionen[name] = wert.value_or("");
    }
    // The number of positional arguments must equal the command's count exactly, neither more nor
    // fewer.
    if (static_cast<int>(aufruf.argumente.size()) != befehl->argumente) return std::nullopt;
    return aufruf;
}

// Reads the real path of the running executable through /proc/self/exe and falls back to argv[0]
// if that link cannot be read.
fs::path EigeneDatei(const char* argv0) {
    std::error_code fehler;
    const fs::path selbst = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::path(argv0) : selbst;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> worte(argv + 1, argv + argc);
    const std::vector<Befehl> befehle = AlleBefehle();
    // "--help" and "--version" are handled only as the sole word. Combined with other words they
    // reach AufrufLesen, where they are unknown options.
    if (worte.size() == 1 && worte[0] == "--help") {
        std::cout << Hilfe(befehle);
        return kErfolg;
    }
    if (worte.size() == 1 && worte[0] == "--version") {
        std::cout << "zemo-cli " << ZEMO_VERSION << "\n";
        return kErfolg;
    }
    const Befehl* befehl = nullptr;
    const auto aufruf = AufrufLesen(worte, befehle, befehl);
    if (!aufruf) {
        std::cerr << "Falscher Aufruf. \"zemo-cli --help\" zeigt, wie es geht.\n";
        return kAufruffehler;
    }
    const auto programm = aufruf->wert("programm");
    // An explicit --programm folder wins. Otherwise the program folder is derived from the
    // location of the executable.
    const fs::path programmPfad =
        programm ? OhneTrenner(*programm) : ProgrammPfadErmitteln(EigeneDatei(argv[0]));
    // Exceptions from startup or from the command are reported on standard error and give exit
    // code kFehler rather than ending the program uncaught.
    try {
        TerminalBenutzer benutzer(aufruf->hat("ja"));
        SystemUhr uhr;
        const auto a = Programmstart(benutzer, uhr, programmPfad);
        if (!a) return kFehler;
        return befehl->ausfuehren(*a, *aufruf);
    } catch (const std::exception& e) {
        std::cerr << "Fehler: " << e.what() << "\n";
        return kFehler;
    }
}
