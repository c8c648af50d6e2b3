/*
 * Reads, addresses and checks pairing matrices stored as one flat byte record with seven tables,
 * and finds matrix files in a folder. MatrixStart gives the byte offset of a table, and paarung
 * and setzen address a pairing inside it as two bytes (home, away). MatrixFehler checks one table
 * before use. MatrixListe and MatrixDateiFinden match file names without regard to letter case,
 * with the same lower-case CP1252 key.
 */
#include "schedule/paarungs_matrix.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "core/dateien.h"
#include "core/text.h"

namespace zemo {
namespace fs = std::filesystem;

std::size_t MatrixStart(int m) {
    std::size_t start = 0;
    // Table g takes g-1 rows of g/2 pairs of 2 bytes each, which is (g-1)*g bytes. The sizes for
    // M=4..16 are 12+30+56+90+132+182+240=742, so MatrixStart(8)=42.
    for (int g = 4; g < m; g += 2) start += std::size_t(g - 1) * std::size_t(g);
    return start;
}

Paarung PaarungsMatrix::paarung(int m, int r, int k) const {
    // Each row is m bytes. Example m=6, r=2, k=3: 12+6+4=22, so bytes 22 and 23. r and k must be
    // in range, since nothing is checked here.
    const std::size_t i = MatrixStart(m) + std::size_t(r - 1) * m + std::size_t(k - 1) * 2;
    return {bytes[i], bytes[i + 1]};
}

void PaarungsMatrix::setzen(int m, int r, int k, Paarung p) {
    const std::size_t i = MatrixStart(m) + std::size_t(r - 1) * m + std::size_t(k - 1) * 2;
    bytes[i] = u8(p.heim);
    bytes[i + 1] = u8(p.gast);
}

std::optional<PaarungsMatrix> MatrixLesen(const fs::path& datei) {
    // One byte more than a record is requested, so a longer file can be told apart from an exact
    // one.
    const auto inhalt = DateiLesen(datei, kMatrixGroesse + 1);
    if (!inhalt || inhalt->size() != kMatrixGroesse) return std::nullopt;
    PaarungsMatrix m;
    std::memcpy(m.bytes.data(), inhalt->data(), kMatrixGroesse);
    return m;
}

std::optional<std::string> MatrixFehler(const PaarungsMatrix& matrix, int m) {
    // Only even sizes 4..16 have a table; any other value gets the general message.
    if (m < 4 || m > 16 || m % 2 != 0) return std::string(kMatrixFehlerText);
    const std::string teams = " Teams";
    std::set<std::pair<int, int>> paare;
    for (int r = 1; r < m; ++r) {
        // amTag marks positions already playing on day r. Index 0 is unused.
        std::vector<bool> amTag(m + 1, false);
        for (int k = 1; k <= m / 2; ++k) {
            const Paarung p = matrix.paarung(m, r, k);
            // A zero byte counts as an unfilled table and gets the general message.
            if (p.heim == 0 || p.gast == 0) return std::string(kMatrixFehlerText);
            const std::string ort = "Die Matrix für " + std::to_string(m) + teams +
                                    " ist fehlerhaft: Spieltag " + std::to_string(r) +
                                    ", Paarung " + std::to_string(p.heim) + "-" +
                                    std::to_string(p.gast);
            // Range and self-play are checked first, so the amTag indices below are valid.
            if (p.heim > m || p.gast > m || p.heim == p.gast)
                return ort + " ist keine gültige Paarung !\rDie Erstellung wurde abgebrochen.";
            if (amTag[p.heim] || amTag[p.gast])
                return ort + " - ein Team spielt zweimal !\rDie Erstellung wurde abgebrochen.";
            amTag[p.heim] = amTag[p.gast] = true;
            // Pairs are stored as (smaller, larger), so 2-5 and 5-2 count as the same meeting.
            if (!paare.insert({std::min(p.heim, p.gast), std::max(p.heim, p.gast)}).second)
                return ort + " gibt es mehrfach !\rDie Erstellung wurde abgebrochen.";
        }
    }
    // M-1 days of M/2 distinct pairs are all M(M-1)/2 pairs, so none is missing.
    return std::nullopt;
}

namespace {
// The same key is used by the constructor of PaarFest when it matches the stored choice.
std::string Schluessel(const std::string& name) { return KleinCp1252(Utf8ZuCp1252(name)); }
}  // namespace

std::vector<MatrixEintrag> MatrixListe(const fs::path& ordner) {
    std::vector<MatrixEintrag> liste;
    std::error_code fehler;
    // A folder that cannot be opened or read ends the scan with what was found so far, possibly
    // nothing.
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        if (!IstDatei(it->path()) || !HatEndung(it->path(), ".par")) continue;
        const std::string datei = it->path().filename().string();
        // Guards the substr below against names shorter than the extension.
        if (datei.size() < 4) continue;
        liste.push_back({datei.substr(0, datei.size() - 4), it->path()});
    }
    std::sort(liste.begin(), liste.end(), [](const MatrixEintrag& x, const MatrixEintrag& y) {
        const auto kx = Schluessel(x.name), ky = Schluessel(y.name);
        // The key orders names without regard to letter case; the raw name breaks ties so that the
        // order is fixed.
        return kx != ky ? kx < ky : x.name < y.name;
    });
    return liste;
}

fs::path MatrixDateiFinden(const fs::path& ordner, std::string_view name) {
    // The exact spelling is tried first, before the folder is scanned.
    const fs::path genau = ordner / (std::string(name) + ".par");
    if (IstDatei(genau)) return genau;
    for (const auto& e : MatrixListe(ordner))
        if (Schluessel(e.name) == Schluessel(std::string(name))) return e.datei;
    // When nothing matches, the path that does not exist is returned, and reading it fails later.
    return genau;
}

}  // namespace zemo
