/*
 * Maps team and player remark files to paths in the league's own folder under Pfad_Files, converts
 * between the memo's UTF-8 text with "\n" line breaks and the files' Windows-1252 bytes with CR LF
 * line ends, and renames the files when team slots are swapped or shift down. Every path comes
 * from LigaSeitenOrdner, so a league name that SichererLigaName rejects leaves every function
 * without a path. Reading then gives nothing, writing gives false and deleting counts as done.
 * Filesystem errors are caught in std::error_code and are never thrown.
 */
#include "teams/vermerke.h"

#include <system_error>

#include "core/dateien.h"
#include "core/text.h"

namespace zemo {
namespace fs = std::filesystem;

// When SichererLigaName rejects DateiName there is no folder, and every file function below then
// has no path either.
std::optional<fs::path> LigaSeitenOrdner(const Anwendung& a) {
    const std::string name = a.L().Einstellungen.DateiName.get();
    if (!SichererLigaName(name)) return std::nullopt;
    return a.pfade.Pfad_Files / name;
}

namespace {

std::optional<fs::path> ImOrdner(const Anwendung& a, const std::string& datei) {
    auto ordner = LigaSeitenOrdner(a);
    if (!ordner) return std::nullopt;
    return *ordner / datei;
}

// Example: team 3 with Intern gives "Verein_3_Int.txt" and with Offiziell "Verein_3_Off.txt".
// Numbers are not padded, so slot 10 gives "Verein_10_Int.txt".
std::string TeamDateiName(int t, VermerkArt art) {
    return "Verein_" + std::to_string(t) + (art == VermerkArt::Intern ? "_Int.txt" : "_Off.txt");
}

// The error_code overload turns a failed check into "does not exist" instead of an exception.
bool Existiert(const fs::path& p) {
    std::error_code f;
    return fs::exists(p, f);
}

}  // namespace

std::optional<fs::path> TeamVermerkDatei(const Anwendung& a, int t, VermerkArt art) {
    return ImOrdner(a, TeamDateiName(t, art));
}

std::optional<fs::path> SpielerVermerkDatei(const Anwendung& a, int p) {
    return ImOrdner(a, "Spieler_" + std::to_string(p) + ".txt");
}

bool SpielerHatVermerk(const Anwendung& a, int p) {
    const auto d = SpielerVermerkDatei(a, p);
    return d && IstDatei(*d);
}

// DateiLesen is given a limit of 1 << 20 bytes. CR LF and a lone CR both become "\n", so
// "a\r\nb\rc\r\n" becomes "a\nb\nc\n" and then "a\nb\nc".
std::optional<std::string> VermerkLesen(const std::optional<fs::path>& datei) {
    if (!datei || !IstDatei(*datei)) return std::nullopt;
    const auto roh = DateiLesen(*datei, 1 << 20);
    if (!roh) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < roh->size(); ++i) {
        const char z = (*roh)[i];
        if (z == '\r') {
            text += '\n';
            // Skipping the LF after a CR keeps a CR LF pair from turning into two line breaks.
            if (i + 1 < roh->size() && (*roh)[i + 1] == '\n') ++i;
        } else {
            text += z;
        }
    }
    // The last line ends with a line break that the memo does not show.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return Cp1252ZuUtf8(text);
}

// Splits on "\n", drops a CR left at the end of a piece and ends each piece with CR LF. "a\nb"
// gives "a\r\nb\r\n", and "a\n" gives "a\r\n\r\n" because the empty piece after the last "\n" is
// also written. So writing the text that VermerkLesen returned for "a\r\n" gives back "a\r\n".
std::string Textdateibild(std::string_view text) {
    std::string inhalt;
    const std::string cp = Utf8ZuCp1252(text);
    std::size_t start = 0;
    // The condition only guards against empty text; the loop ends at the break once no further
    // "\n" is found.
    while (!cp.empty()) {
        const std::size_t ende = cp.find('\n', start);
        std::string zeile =
            cp.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        inhalt += zeile + "\r\n";
        if (ende == std::string::npos) break;
        start = ende + 1;
    }
    return inhalt;
}

bool VermerkSchreiben(const std::optional<fs::path>& datei, std::string_view text,
                      bool nurMitZeilen) {
    if (!datei) return false;
    // The old file goes first, so an empty memo with nurMitZeilen leaves no file at all. If the
    // old file cannot be removed, nothing is written.
    if (!VermerkLoeschen(datei)) return false;
    if (nurMitZeilen && text.empty()) return true;
    std::error_code f;
    // Errors from create_directories are ignored; the IstOrdner check below decides whether the
    // write goes ahead.
    fs::create_directories(datei->parent_path(), f);
    if (!IstOrdner(datei->parent_path())) return false;
    return AtomarSchreiben(*datei, Textdateibild(text));
}

bool VermerkLoeschen(const std::optional<fs::path>& datei) {
    if (!datei) return true;
    std::error_code f;
    fs::remove(*datei, f);
    return !Existiert(*datei);
}

// Uses three renames through a name derived from t1 plus ".tausch": d1 is moved aside, d2 takes
// d1's name, and the moved file becomes d2. When only one of the two exists, it just moves to the
// other slot's name. Rename errors are not reported.
void TeamVermerkeTauschen(const Anwendung& a, int t1, int t2) {
    const auto ordner = LigaSeitenOrdner(a);
    if (!ordner || t1 == t2) return;
    for (VermerkArt art : {VermerkArt::Intern, VermerkArt::Offiziell}) {
        const fs::path d1 = *ordner / TeamDateiName(t1, art);
        const fs::path d2 = *ordner / TeamDateiName(t2, art);
        const fs::path zwischen = *ordner / (TeamDateiName(t1, art) + ".tausch");
        std::error_code f;
        const bool hat1 = Existiert(d1), hat2 = Existiert(d2);
        if (hat1) fs::rename(d1, zwischen, f);
        if (hat2) fs::rename(d2, d1, f);
        if (hat1) fs::rename(zwischen, d2, f);
    }
}

void TeamVermerkeEntfernen(const Anwendung& a, int t) {
    for (VermerkArt art : {VermerkArt::Intern, VermerkArt::Offiziell})
        VermerkLoeschen(TeamVermerkDatei(a, t, art));
}

// Slots are moved in ascending order, so slot u-1 is already free when u moves into it. With t =
// 5, the files of 5 are deleted, then 6 becomes 5, 7 becomes 6, and so on up to kTeams, whose slot
// ends up empty.
void TeamVermerkeNachLoeschen(const Anwendung& a, int t) {
    const auto ordner = LigaSeitenOrdner(a);
    if (!ordner) return;
    TeamVermerkeEntfernen(a, t);
    for (int u = t + 1; u <= kTeams; ++u) {
        for (VermerkArt art : {VermerkArt::Intern, VermerkArt::Offiziell}) {
            const fs::path von = *ordner / TeamDateiName(u, art);
            const fs::path nach = *ordner / TeamDateiName(u - 1, art);
            std::error_code f;
            if (Existiert(von))
                fs::rename(von, nach, f);
            else
                fs::remove(nach, f);  // never leave a file at a slot whose team has none
        }
    }
}

}  // namespace zemo
