/*
 * Sorts a private copy of one side's 30-place match list and writes it into the report's array
 * only on the back arrow; cancelling discards it. With Global set, KaderNachListeSortieren also
 * carries the new order into the team's roster. The substitute codes of other teams are then
 * recomputed.
 */
#include "teams/spieler_neu_sort.h"

#include <algorithm>

#include "teams/spieler_routinen.h"

namespace zemo {

SpielerNeuSort::SpielerNeuSort(Anwendung& anwendung, int t, u8 (&einsatz)[kKaderPlaetze])
    : a(anwendung), t_(t), ziel_(einsatz) {
    // The working copy lets Abbrechen leave the report's list untouched.
    std::copy(std::begin(einsatz), std::end(einsatz), std::begin(liste_));
    ListeAufbauen();
}

void SpielerNeuSort::ListeAufbauen() {
    const LigaDaten& liga = a.L();
    const bool nachnameZuerst = liga.Einstellungen.SplNamen == 1;
    Liste.clear();
    for (int i = 0; i < kKaderPlaetze; ++i) {
        const int p = liste_[i];
        if (p == 0) continue;
        if (p > kSpielerSlots) {  // a damaged list: the place names nobody
            Liste.emplace_back();
            continue;
        }
        const SpielerDaten& s = liga.spieler(p);
        // Kampflos placeholders show as KAMPFLOS whatever the name order setting.
        if (s.kampflos())
            Liste.emplace_back("KAMPFLOS");
        else if (nachnameZuerst)
            Liste.push_back(s.Nachname.get() + " " + s.Vorname.get());
        else
            Liste.push_back(s.Vorname.get() + " " + s.Nachname.get());
    }
}

void SpielerNeuSort::ListeClick(int index) {
    if (index >= 0 && index < static_cast<int>(Liste.size())) ListeIndex = index;
}

void SpielerNeuSort::RunterClick() {
    const int i = ListeIndex;  // place i+1
    // Moving down stops at the last occupied place, so a player never moves into the empty tail.
    if (i < 0 || i + 1 >= kKaderPlaetze || liste_[i + 1] == 0) return;
    std::swap(liste_[i], liste_[i + 1]);
    ListeIndex = i + 1;
    ListeAufbauen();
}

void SpielerNeuSort::HochClick() {
    const int i = ListeIndex;
    if (i < 1 || i >= kKaderPlaetze) return;
    std::swap(liste_[i - 1], liste_[i]);
    ListeIndex = i - 1;
    ListeAufbauen();
}

void SpielerNeuSort::GlobalClick() { Global = !Global; }

void SpielerNeuSort::AbbrechenClick() { Geschlossen = true; }

void KaderNachListeSortieren(LigaDaten& liga, int t, const u8 (&liste)[kKaderPlaetze]) {
    TeamDaten& team = liga.team(t);
    KaderEintrag alt[kKaderPlaetze];
    std::copy(std::begin(team.Kader), std::end(team.Kader), std::begin(alt));
    // vergeben lets each old entry be taken once, so a player listed twice still yields one entry.
    bool vergeben[kKaderPlaetze] = {};
    int n = 0;
    // Example: roster players 5, 7, 9 and list 9, 5 give the roster 9, 5, then the unlisted 7,
    // then empty places.
    for (int i = 0; i < kKaderPlaetze; ++i) {
        const int p = liste[i];
        if (p == 0) continue;
        for (int k = 0; k < kKaderPlaetze; ++k)
            if (!vergeben[k] && alt[k].Spieler == p) {
                vergeben[k] = true;
                team.Kader[n++] = alt[k];
                break;
            }
    }
    for (int k = 0; k < kKaderPlaetze; ++k)
        if (!vergeben[k] && alt[k].Spieler != 0) team.Kader[n++] = alt[k];
    for (; n < kKaderPlaetze; ++n) {
        team.Kader[n] = alt[n];  // keeps the bytes of the place; only the entry is emptied
        team.Kader[n].Spieler = 0;
        team.Kader[n].ErsatzKenn = 0;
        team.Kader[n].Ersatz.leeren();
    }
}

void SpielerNeuSort::KaderUebernehmen() {
    LigaDaten& liga = a.L();
    KaderNachListeSortieren(liga, t_, liste_);
    // Substitute codes elsewhere name the player's place in this roster.
    for (int k = 1; k <= kKaderPlaetze; ++k)
        if (liga.team(t_).Kader[k - 1].Spieler != 0) ErsatzKennungSetzen(liga, t_, k);
    a.benutzer.Meldung("Die Einstellung wurde global übernommen !");
}

void SpielerNeuSort::ZurueckClick() {
    // The list is written back and the report notified before the roster changes.
    std::copy(std::begin(liste_), std::end(liste_), std::begin(ziel_));
    if (EinsatzGeaendert) EinsatzGeaendert();
    if (Global) KaderUebernehmen();
    Geschlossen = true;
}

}  // namespace zemo
