/*
 * Edits a team's three display line-up lists, shown as columns of check-box lines. FormShow tidies
 * the lists, notes which ones were empty and fills the columns whose AufstellungAktiv flag is set.
 * Each line remembers the list entry it shows, so the check and arrow handlers write straight into
 * the team's list and then redraw the column with Anzeigen. Every change lands directly in
 * LigaDaten; the dialog has no save step of its own.
 */
#include "teams/spl_hin_ruck_form.h"

#include <utility>

#include "teams/aufstellung_bereinigen.h"

namespace zemo {

std::string AufstellungZeileText(const LigaDaten& liga, int t, int r, int k) {
    const TeamDaten& team = liga.team(t);
    const int p = team.Aufstellung[r - 1][k - 1].Spieler;
    // A slot number outside the player range counts as "not shown", as does the pseudo-player
    // below.
    if (p < 1 || p > kSpielerSlots) return {};
    const SpielerDaten& s = liga.spieler(p);
    if (s.kampflos()) return {};

    std::string text = std::to_string(k) + ". ";
    // With SplNamen 1 the surname comes first, after a comma; entry 3 starts "3. " followed by a
    // blank and the name.
    if (liga.Einstellungen.SplNamen == 1)
        text += " " + s.Nachname.get() + ", " + s.Vorname.get();
    else
        text += " " + s.Vorname.get() + " " + s.Nachname.get();

    // The last roster position holding the player decides.
    const KaderEintrag* eintrag = nullptr;
    for (const auto& e : team.Kader)
        if (e.Spieler == p) eintrag = &e;
    // For a JES player the substitute code appears only in list 3; for others it appears in every
    // list.
    if (eintrag != nullptr && eintrag->ErsatzKenn != 0 && (r == 3 || s.JES != 1))
        text += " (" + eintrag->Ersatz.get() + ")";

    if (s.JES == 1) text += " (JES)";
    if (s.Jugend == 1) text += " (JFG)";
    if (s.Sperrvermerk == 1) text += " (SPV)";
    if (s.Reserve == 1) text += " (RES)";
    if (s.SES == 1) text += " (SES)";
    return text;
}

SplHinRuckForm::SplHinRuckForm(Anwendung& a, int t) : a(a), t(t) {
    Spalten[0].beschriftung = "Ges. Saison";
    Spalten[1].beschriftung = "Hinrunde";
    Spalten[2].beschriftung = "Rückrunde";
}

// Gives the first of the kKaderPlaetze entries of list r. r must already be 1..3, because it is
// not checked here.
AufstellungsEintrag* SplHinRuckForm::liste(int r) { return a.L().team(t).Aufstellung[r - 1]; }

void SplHinRuckForm::FormShow() {
    if (t < 1 || t > kTeams) return;
    // Tidying runs before the empty check, so warLeer describes the cleaned list.
    AufstellungBereinigen(a.L(), t);
    const TeamDaten& team = a.L().team(t);
    for (int r = 1; r <= 3; ++r) {
        // warLeer is set only here. A list that was empty on opening is therefore refilled from
        // the roster every time its box is ticked while the dialog is open.
        warLeer[r - 1] = true;
        for (const auto& e : team.Aufstellung[r - 1])
            if (e.Spieler != 0) warLeer[r - 1] = false;

        Spalte& sp = Spalten[r - 1];
        sp.box = team.AufstellungAktiv[r - 1] == 1;
        sp.liste.Enabled = sp.hoch.Enabled = sp.runter.Enabled = sp.box;
        sp.zeilen.clear();
        sp.auswahl = -1;
        if (sp.box) Anzeigen(r);
    }
}

// Hidden entries get no line, so a line index can differ from its entry number. That is why each
// line keeps its entry k, and why an out-of-range selection falls back to the first line.
void SplHinRuckForm::Anzeigen(int r, int auswahl) {
    Spalte& sp = Spalten[r - 1];
    sp.zeilen.clear();
    const AufstellungsEintrag* l = liste(r);
    for (int k = 1; k <= kKaderPlaetze; ++k) {
        std::string text = AufstellungZeileText(a.L(), t, r, k);
        if (text.empty()) continue;
        sp.zeilen.push_back({std::move(text), l[k - 1].Anzeigen == 1, k});
    }
    if (sp.zeilen.empty())
        sp.auswahl = -1;
    else
        sp.auswahl = auswahl >= 0 && auswahl < static_cast<int>(sp.zeilen.size()) ? auswahl : 0;
}

// Overwrites the whole list with the roster, position for position. Occupied entries are ticked
// and empty ones are not.
void SplHinRuckForm::AusRosterFuellen(int r) {
    const TeamDaten& team = a.L().team(t);
    AufstellungsEintrag* l = liste(r);
    for (int k = 0; k < kKaderPlaetze; ++k) {
        l[k].Spieler = team.Kader[k].Spieler;
        l[k].Anzeigen = team.Kader[k].Spieler != 0 ? 1 : 0;
    }
}

void SplHinRuckForm::BoxClick(int r, bool angehakt) {
    if (r < 1 || r > 3 || t < 1 || t > kTeams) return;
    Spalte& sp = Spalten[r - 1];
    sp.box = angehakt;
    sp.liste.Enabled = sp.hoch.Enabled = sp.runter.Enabled = angehakt;
    if (angehakt) {
        if (warLeer[r - 1]) AusRosterFuellen(r);
        Anzeigen(r);
        // The flag is set only after the list has been filled and displayed.
        a.L().team(t).AufstellungAktiv[r - 1] = 1;
    } else {
        // The stored entries stay; only the display goes.
        sp.zeilen.clear();
        sp.auswahl = -1;
        a.L().team(t).AufstellungAktiv[r - 1] = 0;
    }
}

void SplHinRuckForm::NeuEinlesenClick(int r) {
    if (r < 1 || r > 3 || t < 1 || t > kTeams) return;
    // Refills regardless of warLeer; BoxClick then shows the list and sets the flag.
    AusRosterFuellen(r);
    BoxClick(r, true);
}

void SplHinRuckForm::ListeClick(int r, int zeile) {
    if (r < 1 || r > 3 || t < 1 || t > kTeams) return;
    Spalte& sp = Spalten[r - 1];
    if (zeile >= 0 && zeile < static_cast<int>(sp.zeilen.size())) sp.auswahl = zeile;
}

void SplHinRuckForm::ListeClickCheck(int r, int zeile, bool angehakt) {
    if (r < 1 || r > 3 || t < 1 || t > kTeams) return;
    Spalte& sp = Spalten[r - 1];
    if (zeile < 0 || zeile >= static_cast<int>(sp.zeilen.size())) return;
    sp.zeilen[zeile].angehakt = angehakt;

    // The list becomes what the display shows: hidden entries (the pseudo-player, gaps)
    // leave it.
    AufstellungsEintrag* l = liste(r);
    // Packs the list in display order. For example, lines showing entries 2 and 5 become entries 1
    // and 2, and every other entry is emptied, which drops the hidden ones.
    AufstellungsEintrag neu[kKaderPlaetze] = {};
    for (std::size_t n = 0; n < sp.zeilen.size(); ++n)
        neu[n] = {l[sp.zeilen[n].eintrag - 1].Spieler,
                  static_cast<u8>(sp.zeilen[n].angehakt ? 1 : 0)};
    for (int k = 0; k < kKaderPlaetze; ++k) l[k] = neu[k];
    // Anzeigen's default selection of 0 moves the selection to the first line.
    Anzeigen(r);  // only an arrow keeps its line selected
}

void SplHinRuckForm::Verschieben(int r, int richtung) {
    if (r < 1 || r > 3 || t < 1 || t > kTeams) return;
    Spalte& sp = Spalten[r - 1];
    const int von = sp.auswahl;
    const int nach = von + richtung;
    // With no selection (-1), or at either end, nothing moves.
    if (von < 0 || nach < 0 || nach >= static_cast<int>(sp.zeilen.size())) return;
    AufstellungsEintrag* l = liste(r);
    // The swap exchanges whole entries, check flag included, of two adjacent lines. Hidden entries
    // between them stay in place, and the selection follows the moved line.
    std::swap(l[sp.zeilen[von].eintrag - 1], l[sp.zeilen[nach].eintrag - 1]);
    Anzeigen(r, nach);
}

void SplHinRuckForm::HochClick(int r) { Verschieben(r, -1); }
void SplHinRuckForm::RunterClick(int r) { Verschieben(r, +1); }

void SplHinRuckForm::HilfeClick() { a.benutzer.Meldung(kSplHinRuckHilfe); }

}  // namespace zemo
