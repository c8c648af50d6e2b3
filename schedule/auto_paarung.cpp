/*
 * Holds the state of the automatic pairing dialog. The constructor derives the week dates from the
 * start week, the sizes from the occupied teams, the initial team order, the matrix start row R0
 * for the fixed pairing and the preview of day 1. Each reordering rebuilds the list, recomputes R0
 * and resets the preview, since R0 depends on where the fixed teams stand. ZurueckClick creates
 * the half's matches from Vorgaben after a confirmation and returns the renumbering dialog.
 */
#include "schedule/auto_paarung.h"

#include <algorithm>
#include <utility>

#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "schedule/team_zusatz.h"

namespace zemo {

AutoPaarung::AutoPaarung(Anwendung& a, const AutoPaarungStart& start) : a_(a), start_(start) {
    const LigaDaten& L = a_.L();
    const int saison = L.Einstellungen.Saison.get();
    // Dates may range from 1 January of the season year to 31 December of the next year.
    WocheMin = DatumWert(saison, 1, 1);
    WocheMax = DatumWert(saison + 1, 12, 31);
    for (int i = 1; i <= kTeams; ++i) {
        // Field i starts i - 1 weeks after the start week, e.g. field 3 at startwoche + 14,
        // clamped into the range.
        Wochen[i - 1] = std::clamp(start.startwoche + 7.0 * (i - 1), WocheMin, WocheMax);
        WochenLabel[i - 1] = std::to_string(i) + ". Spieltag";
    }
    G = Groessen(plan::BelegteTeams(L));
    // A double round is offered only with fewer than 8 match days.
    DoppelrundeSichtbar = G.D < 8;
    WochenZeigen();
    Reihenfolge = StartReihenfolge(L);
    ListeAufbauen();
    Auswahl = 0;
    FestSuchen();
    VorschauTag = 1;
    VorschauZeigen();
}

void AutoPaarung::WochenZeigen() {
    SichtbareWochen = Doppelrunde ? 2 * G.D : G.D;
    // Example: 5 days in a double round show 10 fields, 10 * 20 + 162 = 362 pixels; a single round
    // shows 5, 262 is raised to 300.
    Hoehe = std::max(300, SichtbareWochen * 20 + 162);
}

void AutoPaarung::ListeAufbauen() {
    const LigaDaten& L = a_.L();
    ReihenfolgeListe.clear();
    for (int p = 1; p <= kTeams; ++p) {
        const TeamDaten& t = L.team(Reihenfolge[p - 1]);
        if (!t.belegt()) continue;
        ReihenfolgeListe.push_back(std::to_string(p) + ") " + plan::NameMitZusatz(L, t));
    }
}

void AutoPaarung::FestSuchen() {
    FestPosHeim = FestPosGast = 0;
    R0 = 1;
    // Without a fixed pairing the generation starts at matrix row 1.
    if (start_.festHeim == 0 || start_.festGast == 0) return;
    for (int p = 1; p <= kTeams; ++p) {
        if (Reihenfolge[p - 1] == start_.festHeim) FestPosHeim = p;
        if (Reihenfolge[p - 1] == start_.festGast) FestPosGast = p;
    }
    R0 = StartZeile(start_.matrix, G.M, FestPosHeim, FestPosGast);
}

void AutoPaarung::VorschauZeigen() {
    const LigaDaten& L = a_.L();
    VorschauLabel = "Spieltag " + std::to_string(VorschauTag);
    VorschauHeim.clear();
    VorschauGast.clear();
    // A day of the second leg shows as the same day of the first.
    const int d = VorschauTag > G.D ? VorschauTag - G.D : VorschauTag;
    const int r = ZeileFuerTag(d, R0, G.D);
    const int gelistet = static_cast<int>(ReihenfolgeListe.size());
    for (int k = 1; k <= G.M / 2; ++k) {
        const Paarung p = Ausgerichtet(start_.matrix.paarung(G.M, r, k), start_.runde, false);
        // Pairings whose positions fall outside the listed lines are left out of the preview.
        if (p.heim < 1 || p.gast < 1 || p.heim > gelistet || p.gast > gelistet) continue;
        VorschauHeim.push_back(plan::NameMitZusatz(L, Reihenfolge[p.heim - 1]));
        VorschauGast.push_back(plan::NameMitZusatz(L, Reihenfolge[p.gast - 1]));
    }
}

void AutoPaarung::WocheSetzen(int feld, double datum) {
    if (feld < 1 || feld > kTeams) return;
    Wochen[feld - 1] = std::clamp(datum, WocheMin, WocheMax);
}

void AutoPaarung::ListeClick(int zeile) {
    if (zeile >= 0 && zeile < static_cast<int>(ReihenfolgeListe.size())) Auswahl = zeile;
}

void AutoPaarung::HochClick() {
    if (Auswahl < 1) return;
    // Auswahl is 0-based, so this swaps the selected team with the one above, and the selection
    // moves with it.
    std::swap(Reihenfolge[Auswahl - 1], Reihenfolge[Auswahl]);
    --Auswahl;
    ListeAufbauen();
    FestSuchen();
    VorschauTag = 1;
    VorschauZeigen();
}

void AutoPaarung::RunterClick() {
    // The last line cannot move down.
    if (Auswahl + 1 >= static_cast<int>(ReihenfolgeListe.size())) return;
    std::swap(Reihenfolge[Auswahl], Reihenfolge[Auswahl + 1]);
    ++Auswahl;
    ListeAufbauen();
    FestSuchen();
    VorschauTag = 1;
    VorschauZeigen();
}

void AutoPaarung::DoppelrundeClick(bool an) {
    // The check is ignored unless the double round is offered.
    Doppelrunde = an && DoppelrundeSichtbar;
    WochenZeigen();
    VorschauTag = 1;
    VorschauZeigen();
}

void AutoPaarung::VorschauZurueckClick() {
    if (VorschauTag > 1) --VorschauTag;
    VorschauZeigen();
}

void AutoPaarung::VorschauVorClick() {
    // The last previewable day is 2 * G.D in a double round, G.D otherwise.
    if (VorschauTag < (Doppelrunde ? 2 * G.D : G.D)) ++VorschauTag;
    VorschauZeigen();
}

void AutoPaarung::HilfeClick() { a_.benutzer.Information(kWochenHilfe); }

PlanVorgaben AutoPaarung::Vorgaben() const {
    PlanVorgaben v;
    v.runde = start_.runde;
    v.matrix = start_.matrix;
    v.reihenfolge = Reihenfolge;
    v.startZeile = R0;
    v.wochen = Wochen;
    v.doppelrunde = Doppelrunde;
    v.nummern = start_.nummern;
    return v;
}

std::unique_ptr<PlanNeuNummerForm> AutoPaarung::ZurueckClick() {
    // Answering No creates nothing and leaves the dialog open.
    if (a_.benutzer.Frage(kAnlegenFrage, Knoepfe::JaNein) != Antwort::Ja) return nullptr;
    // A negative result closes the dialog without renumbering.
    if (PaarungenAnlegen(a_, Vorgaben()) < 0) {
        Geschlossen = true;
        return nullptr;
    }
    auto neuNummer = PaarungenNeuNumerieren(a_, start_.runde);
    // Only the first half records its last first-leg match number in the league settings.
    if (start_.runde == 1) a_.L().Einstellungen.LetzteHinSpiel = u8(LetztesHinSpiel(a_.L()));
    Geschlossen = true;
    return neuNummer;
}

}  // namespace zemo
