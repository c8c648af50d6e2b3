#pragma once
// The commands of zemo-cli. Each command is a row of a table: its name, its arguments, the
// options it takes and the function that runs it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/text.h"

namespace zemo::cli {

constexpr int kErfolg = 0;
constexpr int kFehler = 1;
constexpr int kAufruffehler = 2;

struct Option {
    const char* name;  // without "--"
    bool mitWert;
};

struct Aufruf {
    std::string befehl;
    std::vector<std::string> argumente;
    std::map<std::string, std::string> optionen;  // a switch has the value ""

    bool hat(const std::string& name) const { return optionen.count(name) > 0; }
    std::optional<std::string> wert(const std::string& name) const;
};

struct Befehl {
    const char* name;
    int argumente;  // how many words follow the command
    std::vector<Option> optionen;
    int (*ausfuehren)(Anwendung& a, const Aufruf& aufruf);
    const char* hilfe;  // one line per use, for --help
};

// The command tables of the command families.
std::vector<Befehl> LigaBefehle();
std::vector<Befehl> PlanBefehle();
std::vector<Befehl> StatistikBefehle();
std::vector<Befehl> ErgebnisBefehle();
std::vector<Befehl> HtmlBefehle();
std::vector<Befehl> FrameworkBefehle();
std::vector<Befehl> HochladenBefehle();
std::vector<Befehl> ExportBefehle();
std::vector<Befehl> AbgleichBefehle();
std::vector<Befehl> PdfBefehle();
std::vector<Befehl> DokumentBefehle();

// Loads a league file as the program does; false (with the message shown) when it is none.
bool Laden(Anwendung& a, const std::filesystem::path& datei, bool mitMeldung);

// A whole number option in [min, max]; nothing when it is missing; an error (with a German
// message on stderr) for anything else.
struct ZahlOption {
    bool gueltig = true;
    std::optional<int> wert;
};
ZahlOption ZahlLesen(const Aufruf& aufruf, const std::string& name, int min, int max);

// A folder option: nothing when it is missing; an error (with a German message on stderr) when
// it is given empty.
struct OrdnerOption {
    bool gueltig = true;
    std::optional<std::filesystem::path> wert;
};
OrdnerOption OrdnerLesen(const Aufruf& aufruf, const std::string& name);

// Names the written files on stdout, one a line; a failure when none was written.
int DateienNennen(const std::vector<std::filesystem::path>& dateien);

// --- text tables (widths in characters) ---
// Left-aligned in a column, cut so that at least one blank follows.
inline std::string Links(const std::string& s, int breite) {
    const std::string text = Utf8Anfang(s, breite - 1);
    return text + std::string(static_cast<std::size_t>(breite - Utf8Laenge(text)), ' ');
}
// Right-aligned in a column; the widths leave a blank before every number they expect.
inline std::string Rechts(const std::string& s, int breite) {
    const int b = Utf8Laenge(s);
    return b >= breite ? s : std::string(static_cast<std::size_t>(breite - b), ' ') + s;
}

}  // namespace zemo::cli
