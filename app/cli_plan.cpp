// zemo-cli commands of the fixture schedule: plan generates one half as "Plan automatisch
// generieren" does, with the team order of the slots and one week per match day.

#include <iostream>
#include <optional>
#include <string>

#include "app/cli.h"
#include "core/liga_datei.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "schedule/auto_paarung.h"
#include "schedule/paar_fest.h"
#include "schedule/plan_erstellen.h"
#include "schedule/plan_neu_nummer.h"
#include "schedule/team_zusatz.h"

namespace zemo::cli {
namespace {

constexpr const char* kDoppelrundeFehler =
    "Eine Doppelrunde ist nur mit höchstens 8 Teams möglich.";

struct PlanOptionen {
    int runde = 1;
    std::optional<std::string> matrix;
    std::optional<double> startwoche;
    int festA = 0, festB = 0;  // team slots of the fixed pairing, 0 without one
    bool doppelrunde = false;
};

int Aufruffehler(const std::string& text) {
    std::cerr << text << "\n";
    return kAufruffehler;
}

// "a,b": two team slot numbers.
bool SlotsLesen(const std::string& text, int& a, int& b) {
    const std::size_t komma = text.find(',');
    if (komma == std::string::npos) return false;
    a = TextZuZahl(text.substr(0, komma));
    b = TextZuZahl(text.substr(komma + 1));
    const auto gueltig = [](int slot) { return slot != kKeineZahl && slot >= 1 && slot <= kTeams; };
    return gueltig(a) && gueltig(b);
}

// The options as far as they can be checked without the league; a usage error otherwise.
std::optional<PlanOptionen> OptionenLesen(const Aufruf& aufruf) {
    PlanOptionen o;
    const auto runde = aufruf.wert("runde");
    if (runde == "hin") {
        o.runde = 1;
    } else if (runde == "rueck") {
        o.runde = 2;
    } else {
        Aufruffehler("--runde erwartet hin oder rueck.");
        return std::nullopt;
    }
    if (const auto name = aufruf.wert("matrix")) {
        // A name in the Files folder, never a path that leads elsewhere.
        if (name->find_first_not_of(" \t") == std::string::npos ||
            name->find_first_of("/\\") != std::string::npos || *name == "." || *name == "..") {
            Aufruffehler("--matrix erwartet den Namen einer Matrix im Ordner Files (ohne Pfad).");
            return std::nullopt;
        }
        o.matrix = *name;
    }
    if (const auto text = aufruf.wert("startwoche")) {
        o.startwoche = TextZuDatum(*text);
        if (!o.startwoche) {
            Aufruffehler("--startwoche erwartet ein Datum (tt.mm.jjjj).");
            return std::nullopt;
        }
    }
    if (const auto text = aufruf.wert("fest")) {
        if (!SlotsLesen(*text, o.festA, o.festB)) {
            Aufruffehler("--fest erwartet zwei Team-Slots von 1 bis " + std::to_string(kTeams) +
                         ", getrennt durch ein Komma.");
            return std::nullopt;
        }
    }
    o.doppelrunde = aufruf.hat("doppelrunde");
    return o;
}

// Item of a team box for a slot: the occupied slots are listed in slot order after the blank
// item; an empty slot is the blank item.
int TeamEintrag(const LigaDaten& liga, int slot) {
    if (!liga.team(slot).belegt()) return 0;
    int eintrag = 0;
    for (int t = 1; t <= slot; ++t) eintrag += liga.team(t).belegt();
    return eintrag;
}

std::string MatrixSchluessel(const std::string& name) { return KleinCp1252(Utf8ZuCp1252(name)); }

const char* RundenName(int runde) { return runde == 1 ? "Hinrunde" : "Rückrunde"; }

int Nicht(Anwendung& a, int runde) {
    a.benutzer.Fehler(std::string("Der Spielplan der ") + RundenName(runde) +
                      " wurde nicht erstellt.");
    return kFehler;
}

int Plan(Anwendung& a, const Aufruf& aufruf) {
    const auto o = OptionenLesen(aufruf);
    if (!o) return kAufruffehler;
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    LigaDaten& L = a.L();

    const int saison = L.Einstellungen.Saison.get();
    const double erste = DatumWert(saison, 1, 1), letzte = DatumWert(saison + 1, 12, 31);
    if (o->startwoche && (*o->startwoche < erste || *o->startwoche > letzte))
        return Aufruffehler("--startwoche muss zwischen " + DatumText(erste) + " und " +
                            DatumText(letzte) + " liegen.");

    // The dialog offers "Doppelrunde" only below 8 match days; asked before anything else.
    if (o->doppelrunde && !(Groessen(plan::BelegteTeams(L)).D < 8)) {
        a.benutzer.Fehler(kDoppelrundeFehler);
        return Nicht(a, o->runde);
    }

    // "Plan automatisch generieren": the team count and the question about the half's matches.
    auto paarFest = PlanAutomatischGenerieren(a, o->runde);
    if (!paarFest || paarFest->SchliessTimer) return Nicht(a, o->runde);

    if (o->festA) {
        paarFest->JaClick();
        paarFest->Team1 = TeamEintrag(L, o->festA);
        paarFest->Team2 = TeamEintrag(L, o->festB);
    }
    // The matrix is the league's unless named; a name without a file is the dialog's error,
    // never some other matrix.
    const std::string matrix = o->matrix.value_or(L.Einstellungen.MatrixDatei.get());
    paarFest->MatrixIndex = -1;
    for (std::size_t i = 0; i < paarFest->MatrixNamen.size(); ++i)
        if (MatrixSchluessel(paarFest->MatrixNamen[i]) == MatrixSchluessel(matrix)) {
            paarFest->MatrixIndex = static_cast<int>(i);
            break;
        }
    if (paarFest->MatrixIndex < 0) {
        a.benutzer.Fehler("Die Datei Matrixdatei konnte nicht geöffnet werden !");
        a.benutzer.Fehler("Der Plan kann nicht erstellt werden !");
        return Nicht(a, o->runde);
    }
    if (o->startwoche) paarFest->StartwocheSetzen(*o->startwoche);

    auto autoPaarung = paarFest->ZurueckClick();
    if (!autoPaarung) return Nicht(a, o->runde);
    if (o->doppelrunde) {
        if (!autoPaarung->DoppelrundeSichtbar) {
            a.benutzer.Fehler(kDoppelrundeFehler);
            return Nicht(a, o->runde);
        }
        autoPaarung->DoppelrundeClick(true);
    }

    // Create, after "Sollen jetzt alle Paarungen angelegt werden ?".
    auto neuNummer = autoPaarung->ZurueckClick();
    if (!autoPaarung->Geschlossen || !RundeHatSpiele(L, o->runde)) return Nicht(a, o->runde);
    // With individual match numbers the renumbering opens as a dialog; it is taken with its
    // defaults, the numbering the generation used, so the half ends in date order as after
    // the renumbering question.
    if (neuNummer) neuNummer->ZurueckClick();

    if (!LigaSpeichern(a, false)) return kFehler;

    int anzahl = 0;
    double von = 0, bis = 0;
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& m = L.spiel(o->runde, s);
        if (!m.belegt()) continue;
        ++anzahl;
        if (const auto d = TextZuDatum(m.Datum.get())) {
            if (von == 0 || *d < von) von = *d;
            if (*d > bis) bis = *d;
        }
    }
    std::cout << anzahl << " Spiele der " << RundenName(o->runde) << " angelegt";
    if (von != 0) std::cout << " (" << DatumText(von) << " bis " << DatumText(bis) << ")";
    std::cout << ", Matrix " << L.Einstellungen.MatrixDatei.get() << ".\n";
    return kErfolg;
}

}  // namespace

std::vector<Befehl> PlanBefehle() {
    // clang-format off
    return {
        {"plan",
         1,
         {{"runde", true},
          {"matrix", true},
          {"startwoche", true},
          {"fest", true},
          {"doppelrunde", false}},
         Plan,
         "plan DATEI --runde hin|rueck [--matrix NAME] [--startwoche tt.mm.jjjj]\n"
         "          [--fest SLOT,SLOT] [--doppelrunde]\n"
         "                        erstellt den Spielplan einer Runde wie \"Plan automatisch\n"
         "                        generieren\" (Teams in der Reihenfolge ihrer Slots, eine\n"
         "                        Woche je Spieltag) und speichert die Liga; Rückfragen\n"
         "                        beantwortet --ja"},
    };
    // clang-format on
}

}  // namespace zemo::cli
