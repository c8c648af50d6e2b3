/*
 * Works out the program folder and its five working folders. The defaults lie under the program
 * folder, may be overridden by section Pfade of Setting.ini, and are written back there. Every
 * path is kept without a trailing separator through OhneTrenner. A league name is checked by
 * SichererLigaName before it becomes part of a path.
 */
#include "core/pfade.h"

#include <cstdlib>

#include "core/dateien.h"
#include "core/ini.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAbschnitt = "Pfade";

// One row per working folder: the ini key, the member of Pfade and the default subfolder.
// StandardPfade, PfadeLesen and PfadeSchreiben all loop over this table, so every folder is
// handled the same way.
struct Schluessel {
    const char* name;
    fs::path Pfade::*feld;
    const char* ordner;
};
constexpr Schluessel kSchluessel[] = {
    {"Pfad_Files", &Pfade::Pfad_Files, "Files"},
    {"Pfad_Export", &Pfade::Pfad_Export, "Export"},
    {"Pfad_Temp", &Pfade::Pfad_Temp, "Temp"},
    {"Pfad_HTML", &Pfade::Pfad_HTML, "HTML"},
    {"Pfad_Bericht", &Pfade::Pfad_Bericht, "Bericht"},
};

fs::path Einstellungsdatei(const fs::path& programmPfad) { return programmPfad / "Setting.ini"; }

}  // namespace

bool SichererLigaName(std::string_view name) {
    // One test catches both empty names and names made only of dots, such as "." or "..": in
    // either case no character other than '.' is found.
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    for (const char z : name)
        if (z == '/' || z == '\\' || static_cast<unsigned char>(z) < 0x20) return false;
    return true;
}

fs::path OhneTrenner(fs::path p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

Pfade StandardPfade(const fs::path& programmPfad) {
    Pfade p;
    p.ProgrammPfad = OhneTrenner(programmPfad);
    for (const auto& k : kSchluessel) p.*k.feld = p.ProgrammPfad / k.ordner;
    return p;
}

Pfade PfadeLesen(const fs::path& programmPfad) {
    Pfade p = StandardPfade(programmPfad);
    const fs::path datei = Einstellungsdatei(p.ProgrammPfad);
    if (!IstDatei(datei)) return p;
    const IniDatei ini = IniDatei::Lesen(datei);
    for (const auto& k : kSchluessel)
        if (const auto wert = ini.wert(kAbschnitt, k.name); wert && !wert->empty())
            p.*k.feld = OhneTrenner(*wert);
    return p;
}

bool PfadeSchreiben(const Pfade& pfade) {
    const fs::path datei = Einstellungsdatei(pfade.ProgrammPfad);
    // Starts from the file's current content, so the five keys are set on top of whatever else it
    // holds.
    IniDatei ini = IniDatei::Lesen(datei);
    for (const auto& k : kSchluessel) ini.setzen(kAbschnitt, k.name, (pfade.*k.feld).string());
    return ini.Schreiben(datei);
}

fs::path ProgrammPfadErmitteln(const fs::path& ausfuehrbareDatei) {
    std::error_code fehler;
    const fs::path exeOrdner = fs::weakly_canonical(ausfuehrbareDatei, fehler).parent_path();
    // When a Files folder sits beside the executable, that folder is used as it stands, without
    // any copying.
    if (IstOrdner(exeOrdner / "Files")) return OhneTrenner(exeOrdner);

    fs::path daten;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        daten = fs::path(xdg) / "zemo";
    else if (const char* home = std::getenv("HOME"); home && *home)
        daten = fs::path(home) / ".local/share/zemo";
    else
        return OhneTrenner(exeOrdner);

    // First start of an installed program: copy the shipped data into the user's folder.
    const fs::path geteilt = exeOrdner.parent_path() / "share/zemo";
    // Copies only when the user folder has no Files yet and the shared data exists. skip_existing
    // keeps files already present, and every error is collected in fehler and ignored.
    if (!IstOrdner(daten / "Files") && IstOrdner(geteilt)) {
        fs::create_directories(daten, fehler);
        fs::copy(geteilt, daten, fs::copy_options::recursive | fs::copy_options::skip_existing,
                 fehler);
        for (const char* ordner : {"Export", "Temp", "Bericht"})
            fs::create_directories(daten / ordner, fehler);
    }
    return OhneTrenner(daten);
}

}  // namespace zemo
