/*
 * Builds the systems catalogue record from a table of team-match systems. SystemVorlagen holds
 * each system with its game order as text. ReihenfolgeLesen turns that text into home and away
 * position codes. SystemkatalogErzeugen writes the templates, in order, into catalogue slots 1, 2,
 * 3 and so on, after checking game counts and name lengths. Every failed check throws instead of
 * cutting data, and SystemkatalogBytes hands out the finished record as raw bytes.
 */
#include "tools/werkzeuge/systemkatalog.h"

#include <cstring>
#include <stdexcept>

#include "core/text.h"

namespace zemo::werkzeuge {

namespace {

// Only blanks are stripped, not tabs: " A1-B2 " becomes "A1-B2", so the spaces after each comma in
// the game orders do no harm.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "A3" -> 3, "DB2" -> 12; `seite` is 'A' for the home side, 'B' for the away side.
int PositionsCode(std::string_view t, char seite) {
    int basis = 0;
    // A leading 'D' marks doubles and shifts the code by 10, so doubles are 11..19 and singles
    // 1..9. For example, "DB2" on side 'B' gives basis 10, leaves "B2" and returns 12.
    if (!t.empty() && t.front() == 'D') {
        basis = 10;
        t.remove_prefix(1);
    }
    // The digit 0 is rejected, so no code is 0 or 10. A side letter that does not match, such as
    // "B1" in the home half, also throws.
    if (t.size() != 2 || t[0] != seite || t[1] < '1' || t[1] > '9')
        throw std::invalid_argument("Spielfolge: unbekannte Position");
    return basis + (t[1] - '0');
}

}  // namespace

const std::vector<SystemVorlage>& SystemVorlagen() {
    // Slot 1 is the system a new league gets; the rest follow the size of the teams.
    // clang-format off
    static const std::vector<SystemVorlage> vorlagen = {
        {.name = "Sechser-Paarkreuz", .kurzname = "3D-12E-1D",
         .reihenfolge = "DA1-DB2, DA2-DB1, DA3-DB3, A1-B2, A2-B1, A3-B4, A4-B3, A5-B6, A6-B5, "
                        "A1-B1, A2-B2, A3-B3, A4-B4, A5-B5, A6-B6, DA1-DB1",
         .spieler = 6, .doppel = 3, .siegpunkt = 9, .mindestspiele = 0, .bilanzwertung = 0},
        {.name = "Bundessystem", .kurzname = "2D-8E",
         .reihenfolge = "DA1-DB1, DA2-DB2, A1-B2, A2-B1, A3-B4, A4-B3, A1-B1, A2-B2, A3-B3, A4-B4",
         .spieler = 4, .doppel = 2, .siegpunkt = 6, .mindestspiele = 0, .bilanzwertung = 0},
        {.name = "Bundessystem alle Spiele", .kurzname = "2D-8E alle",
         .reihenfolge = "DA1-DB1, DA2-DB2, A1-B2, A2-B1, A3-B4, A4-B3, A1-B1, A2-B2, A3-B3, A4-B4",
         .spieler = 4, .doppel = 2, .siegpunkt = 6, .mindestspiele = 10, .bilanzwertung = 0},
        {.name = "Werner-Scheffler-System", .kurzname = "2D-12E",
         .reihenfolge = "DA1-DB1, DA2-DB2, A1-B2, A2-B1, A3-B4, A4-B3, A1-B1, A2-B2, A3-B3, A4-B4, "
                        "A3-B1, A1-B3, A2-B4, A4-B2",
         .spieler = 4, .doppel = 2, .siegpunkt = 8, .mindestspiele = 0, .bilanzwertung = 1},
        // No win point of its own: all ten games are played, six decide the winner.
        {.name = "Braunschweiger System", .kurzname = "2D-8E 1-1 alle",
         .reihenfolge = "DA1-DB1, DA2-DB2, A1-B1, A2-B2, A3-B3, A4-B4, A1-B2, A2-B1, A3-B4, A4-B3",
         .spieler = 4, .doppel = 2, .siegpunkt = 6, .mindestspiele = 10, .bilanzwertung = 0},
        {.name = "Dietze-Paarkreuz", .kurzname = "2D-8E-2D",
         .reihenfolge = "DA1-DB2, DA2-DB1, A1-B2, A2-B1, A3-B4, A4-B3, A1-B1, A2-B2, A3-B3, A4-B4, "
                        "DA2-DB2, DA1-DB1",
         .spieler = 4, .doppel = 2, .siegpunkt = 7, .mindestspiele = 0, .bilanzwertung = 0},
        {.name = "Swaythling-Cup-System", .kurzname = "9E",
         .reihenfolge = "A1-B1, A2-B2, A3-B3, A2-B1, A1-B3, A3-B2, A2-B3, A3-B1, A1-B2",
         .spieler = 3, .doppel = 0, .siegpunkt = 5, .mindestspiele = 0, .bilanzwertung = 1},
        {.name = "Mod. Swaythling-Cup", .kurzname = "3E-1D-3E",
         .reihenfolge = "A1-B2, A2-B1, A3-B3, DA1-DB1, A1-B1, A3-B2, A2-B3",
         .spieler = 3, .doppel = 1, .siegpunkt = 4, .mindestspiele = 0, .bilanzwertung = 1},
        {.name = "Schwedisches Liga-System", .kurzname = "3E-1D-6E",
         .reihenfolge = "A1-B1, A2-B2, A3-B3, DA1-DB1, A2-B1, A1-B3, A3-B2, A2-B3, A3-B1, A1-B2",
         .spieler = 3, .doppel = 1, .siegpunkt = 6, .mindestspiele = 0, .bilanzwertung = 1},
        {.name = "Corbillon-Cup-System", .kurzname = "2E-1D-2E",
         .reihenfolge = "A1-B1, A2-B2, DA1-DB1, A1-B2, A2-B1",
         .spieler = 2, .doppel = 1, .siegpunkt = 3, .mindestspiele = 0, .bilanzwertung = 1},
    };
    // clang-format on
    return vorlagen;
}

std::vector<Spielpaar> ReihenfolgeLesen(std::string_view reihenfolge) {
    std::vector<Spielpaar> spiele;
    // Every comma is followed by a game: an empty entry is a slip in the table.
    for (bool weiter = !reihenfolge.empty(); weiter;) {
        // On the last entry `komma` is npos, so substr takes the rest of the text. The same npos
        // sets `weiter` to false, which ends the loop.
        const std::size_t komma = reihenfolge.find(',');
        const std::string_view spiel = Getrimmt(reihenfolge.substr(0, komma));
        weiter = komma != std::string_view::npos;
        if (weiter) reihenfolge.remove_prefix(komma + 1);
        const std::size_t strich = spiel.find('-');
        // A trailing comma, as in "A1-B2, ", leaves an empty last entry with no '-' and lands
        // here.
        if (strich == std::string_view::npos)
            throw std::invalid_argument("Spielfolge: Spiel ohne Gegner");
        const Spielpaar paar{PositionsCode(spiel.substr(0, strich), 'A'),
                             PositionsCode(spiel.substr(strich + 1), 'B')};
        // A single against a doubles pair is no game.
        if ((paar.heim > 10) != (paar.gast > 10))
            throw std::invalid_argument("Spielfolge: Einzel gegen Doppel");
        spiele.push_back(paar);
    }
    return spiele;
}

SystemKatalog SystemkatalogErzeugen() {
    SystemKatalog katalog;
    // The whole record is zeroed first, padding included, so the byte image is the same on every
    // run. Slots and game entries that are never written stay 0.
    std::memset(static_cast<void*>(&katalog), 0, sizeof katalog);
    const auto& vorlagen = SystemVorlagen();
    // Checked before any slot is filled, so a catalogue that is too large fails without
    // half-written slots.
    if (vorlagen.size() > std::size_t(kSystemSlots))
        throw std::length_error("mehr Spielsysteme als Plätze im Katalog");
    int n = 0;
    for (const SystemVorlage& v : vorlagen) {
        // The pre-increment gives the first template slot 1, matching the rule that slot 1 is the
        // default system.
        Spielsystem& s = *katalog.system(++n);
        const std::vector<Spielpaar> spiele = ReihenfolgeLesen(v.reihenfolge);
        // HeimPos and GastPos are written up to spiele.size() entries below, so this bound keeps
        // the loop inside the record.
        if (spiele.size() > std::size_t(kSpieleJeSpiel))
            throw std::length_error("mehr Spiele als ein Spielbericht fasst");
        // The record would cut a longer text without a word; the catalogue must not.
        if (Utf8ZuCp1252(v.name).size() > s.Name.Kapazitaet ||
            Utf8ZuCp1252(v.kurzname).size() > s.Kurzname.Kapazitaet)
            throw std::length_error("Name oder Kurzname zu lang");
        s.Name.set(v.name);
        s.Kurzname.set(v.kurzname);
        // Only the parsed games are written; the positions after AnzahlSpiele keep their zero from
        // the memset.
        for (std::size_t k = 0; k < spiele.size(); ++k) {
            s.HeimPos[k] = u8(spiele[k].heim);
            s.GastPos[k] = u8(spiele[k].gast);
        }
        s.AnzahlSpiele = u8(spiele.size());
        s.AnzahlSpieler = u8(v.spieler);
        s.AnzahlDoppel = u8(v.doppel);
        s.Siegpunkt = u8(v.siegpunkt);
        s.Bilanzwertung = u8(v.bilanzwertung);
        s.Mindestspiele = u8(v.mindestspiele);
    }
    return katalog;
}

std::string SystemkatalogBytes() {
    const SystemKatalog katalog = SystemkatalogErzeugen();
    // Copies the record byte for byte in its memory layout, so the file image matches sizeof
    // SystemKatalog exactly.
    return std::string(reinterpret_cast<const char*>(&katalog), sizeof katalog);
}

}  // namespace zemo::werkzeuge
