/*
 * Imports a schedule pasted as text into one half of the season. ZurueckClick splits the memo into
 * lines, keeps those whose separator count matches the column setup, and shows a preview. Each
 * kept line is then mapped to fields through the five Matrix boxes, and its teams are resolved
 * with TeamSuchen. Each line gets a match slot. All checks run against a local picture of the
 * slots, so the league is only reset and written at the very end, after the user has accepted any
 * errors. The column setup (Matrix, Trennung) and Memo must be filled in before ZurueckClick runs.
 */
#include "schedule/plan_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/liga_reset.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "schedule/plan_neu_nummer.h"
#include "schedule/team_zusatz.h"

namespace zemo {
namespace {

// Every byte up to and including the space counts as blank, so tabs and other control characters
// are cut from both ends as well.
std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The memo's lines: CR LF, LF or CR end a line; a break at the very end opens no new line.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::string zeile;
    bool offen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char z = text[i];
        if (z == '\r' || z == '\n') {
            if (z == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
        } else {
            zeile += z;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(zeile);
    return zeilen;
}

// Names and pasted texts are both brought to cp1252 before KleinCp1252, so the comparison is done
// on the same encoding on both sides.
std::string Klein(std::string_view utf8) { return KleinCp1252(Utf8ZuCp1252(utf8)); }

// One line as it will be stored.
struct Eintrag {
    int slot = 0;
    int heim = 0;
    int gast = 0;
    std::string spielNr;
    std::string datum;
    std::string zeit;
};

}  // namespace

// The pasted text and each team name are trimmed and lowered first. Unoccupied slots are skipped,
// and slots are searched in order, so the lowest matching slot wins.
int TeamSuchen(const LigaDaten& liga, std::string_view text) {
    const std::string gesucht = Klein(Getrimmt(text));
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        const std::string name = Klein(Getrimmt(team.Name.get()));
        if (gesucht == name || gesucht == name + " " + Klein(TeamNrEintrag(0, team.TeamNr)) ||
            gesucht == name + " " + TeamNrEintrag(1, team.TeamNr))
            return t;
    }
    return 0;
}

PlanImportForm::PlanImportForm(Anwendung& a, int runde) : a_(a), runde_(runde) {}

// The first three boxes always count, even when set to none. Example: Matrix {Datum, Heim, Gast,
// Keine, Gast} gives 3, because a fifth column counts only when a fourth is set.
int PlanImportForm::FelderJeZeile() const {
    int n = 3;
    if (Matrix[3] != kSpalteKeine) ++n;
    if (Matrix[3] != kSpalteKeine && Matrix[4] != kSpalteKeine) ++n;
    return n;
}

char PlanImportForm::Trennzeichen() const {
    // Index 0 ("Tab") and any index out of range both give a tab; every other item gives the first
    // character of its text.
    if (Trennung <= 0 || Trennung >= static_cast<int>(kTrennungen.size())) return '\t';
    return kTrennungen[Trennung][0];
}

void PlanImportForm::HilfeClick() { a_.benutzer.Information(kPlanImportHilfe); }

void PlanImportForm::ZurueckClick() {
    LigaDaten& L = a_.L();
    const std::vector<std::string> zeilen = Zeilen(Memo);
    // The line count is checked before any question, so an oversized paste is refused without
    // touching anything.
    if (zeilen.size() > kSpielSlots) {
        a_.benutzer.Meldung("Es können maximal 140 Spiele aufgenommen werden !");
        return;
    }
    if (zeilen.empty()) return;
    // The overwrite question is asked only when the half already holds a match; a No leaves
    // everything as it was.
    if (RundeHatSpiele(L, runde_) &&
        a_.benutzer.Frage("Sollen die bisherigen Spiele wirklich überschrieben werden ?",
                          Knoepfe::JaNein) != Antwort::Ja)
        return;

    // The lines with exactly the expected number of fields, cut and trimmed.
    const int erwartet = FelderJeZeile();
    const char trenner = Trennzeichen();
    std::vector<std::array<std::string, 5>> genommen;
    for (const std::string& zeile : zeilen) {
        std::string_view z = zeile;
        // One trailing separator is tolerated. Example with ',' and three fields: "a, b, c," loses
        // the last comma, leaves two, and is taken. Lines with any other count are dropped without
        // a message.
        if (!z.empty() && z.back() == trenner) z.remove_suffix(1);
        if (std::count(z.begin(), z.end(), trenner) != erwartet - 1) continue;
        std::array<std::string, 5> felder;
        std::size_t anfang = 0;
        for (int c = 0; c < erwartet; ++c) {
            // The last field runs to the end of the line, so it needs no separator search. The
            // exact separator count checked above guarantees that each find succeeds.
            const std::size_t ende = c + 1 < erwartet ? z.find(trenner, anfang) : z.size();
            felder[c] = std::string(Getrimmt(z.substr(anfang, ende - anfang)));
            anfang = ende + 1;
        }
        genommen.push_back(felder);
        // No more lines are taken than there are slots.
        if (genommen.size() == kSpielSlots) break;
    }
    if (genommen.empty()) {
        a_.benutzer.Meldung("Es wurde kein Spiel zum Importieren gefunden.");
        return;
    }

    std::string frage = "Folgende Daten wurden ermittelt :\r\r";
    for (std::size_t i = 0; i < genommen.size() && i < 29; ++i) {
        const auto& f = genommen[i];
        // Unused fields of the array are empty, so a three-field line shows two empty cells at its
        // end.
        frage += f[0] + " | " + f[1] + " | " + f[2] + " | " + f[3] + " | " + f[4] + "\r";
    }
    if (genommen.size() > 30) frage += "......";
    frage += "\r";
    frage += "Sollen die " + std::to_string(genommen.size()) + " Spiele jetzt aufgenommen werden ?";
    if (a_.benutzer.Frage(frage, Knoepfe::JaNein) != Antwort::Ja) return;

    // Every line is read and checked against a picture of the emptied half.
    std::set<std::string> fehler;
    std::vector<Eintrag> eintraege;
    std::array<bool, kSpielSlots> belegt{};
    for (std::size_t r = 1; r <= genommen.size(); ++r) {
        const auto& f = genommen[r - 1];
        std::string nr, datumText, zeit, heimText, gastText;
        for (int c = 0; c < 5; ++c) {
            // Each column is routed to the role its Matrix box names. If two boxes name the same
            // role, the later column wins.
            switch (Matrix[c]) {
                case kSpalteSpielNr: nr = f[c]; break;
                case kSpalteDatum: datumText = f[c]; break;
                case kSpalteZeit: zeit = f[c]; break;
                case kSpalteHeim: heimText = f[c]; break;
                case kSpalteGast: gastText = f[c]; break;
                default: break;
            }
        }
        // A line without a home or guest text is skipped silently, with no error entry.
        if (heimText.empty() || gastText.empty()) continue;
        const std::optional<double> datum = TextZuDatum(datumText);
        if (!datum) fehler.insert("Das Datumsformat konnte nicht erkannt werden !");

        int slot = 0;
        const int zahl = TextZuZahl(nr);
        // A pasted number becomes the slot only while the league hides individual match numbers
        // and the number lies within 1..kSpielSlots. Otherwise the lowest slot not yet taken by an
        // accepted line is used.
        if (!nr.empty() && L.Einstellungen.SpielNrAnzeigen == 0 && zahl >= 1 &&
            zahl <= kSpielSlots) {
            slot = zahl;
        } else {
            for (int s = 1; s <= kSpielSlots && slot == 0; ++s)
                if (!belegt[s - 1]) slot = s;
        }
        // No free slot is left, so this line and every following one are ignored.
        if (slot == 0) break;

        // Line numbers below 10 get a leading zero (7 gives "07"), which keeps the sorted error
        // list in line order.
        const std::string label = (r < 10 ? "0" : "") + std::to_string(r);
        const int heim = TeamSuchen(L, heimText);
        const int gast = TeamSuchen(L, gastText);
        if (heim == 0) fehler.insert("Spiel " + label + " - " + heimText);
        if (gast == 0) fehler.insert("Spiel " + label + " - " + gastText);
        if (heim == 0 || gast == 0) continue;
        if (!datum) {
            fehler.insert("Spiel " + label + " - Datumsformat konnte nicht erkannt werden !");
            continue;
        }
        // A slot is marked only for accepted lines, so a rejected line never uses up a slot.
        belegt[slot - 1] = true;
        eintraege.push_back({slot, heim, gast, nr, DatumText(*datum), zeit});
    }

    // The lines that cannot be taken are listed; the others are stored only when the user
    // wants them without those, so a No leaves the half exactly as it was.
    Geschlossen = true;
    if (!fehler.empty()) {
        // Alphabetical in any letter case, each text once.
        std::vector<std::string> liste(fehler.begin(), fehler.end());
        std::stable_sort(
            liste.begin(), liste.end(),
            [](const std::string& x, const std::string& y) { return Klein(x) < Klein(y); });
        std::string text = "Folgende Fehler traten auf :\r\r";
        for (const auto& e : liste) text += "- " + e + "\r";
        text += "Achtung !! Diese Spiele wurden nicht aufgenommen !!";
        a_.benutzer.Meldung(text);
        const std::string uebrige =
            eintraege.size() == 1
                ? std::string("Soll das übrige Spiel trotzdem aufgenommen werden ?")
                : "Sollen die übrigen " + std::to_string(eintraege.size()) +
                      " Spiele trotzdem aufgenommen werden ?";
        // With no valid line left there is nothing to offer, so the user only hears that the half
        // stays unchanged.
        if (eintraege.empty() || a_.benutzer.Frage(uebrige, Knoepfe::JaNein) != Antwort::Ja) {
            a_.benutzer.Information(std::string("Es wurde kein Spiel übernommen. Die Spiele der ") +
                                    (runde_ == 1 ? "Hinrunde" : "Rückrunde") +
                                    " bleiben unverändert.");
            return;
        }
    }

    // Every slot of the half is reset first, so slots not named by an accepted line end up empty.
    for (int s = 1; s <= kSpielSlots; ++s) SpielZuruecksetzen(L, a_.pfade, runde_, s);
    for (const Eintrag& e : eintraege) {
        SpielDaten& m = L.spiel(runde_, e.slot);
        m.SpielNr.set(e.spielNr);
        m.HeimTeam = u8(e.heim);
        m.GastTeam = u8(e.gast);
        m.Datum.set(e.datum);
        m.Uhrzeit.set(e.zeit);
        m.Status = kStatusNichtGespielt;
    }
}

}  // namespace zemo
