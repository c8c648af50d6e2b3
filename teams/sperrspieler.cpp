/*
 * Keeps a team's ten lock entries in two parallel text arrays and lists the used ones. Every
 * change to the arrays goes through ListeAufbauen, which rebuilds the lines, the map from line to
 * entry and the button states. FormClose lets the team dialog refresh its count line.
 */
#include "teams/sperrspieler.h"

namespace zemo {

Sperrspieler::Sperrspieler(Anwendung& anwendung, int t) : a(anwendung), t_(t) { ListeAufbauen(); }

void Sperrspieler::ListeAufbauen() {
    const TeamDaten& team = a.L().team(t_);
    // Empty entries are skipped, so eintraege_ records which entry each shown line stands for.
    Liste.clear();
    eintraege_.clear();
    for (int i = 0; i < kSperrPlaetze; ++i) {
        if (team.SperrName[i].leer()) continue;
        Liste.push_back(team.SperrName[i].get() + " (" + team.SperrKenn[i].get() + ")");
        eintraege_.push_back(i);
    }
    const int belegt = static_cast<int>(Liste.size());
    // Keeps the selection on a line: after deleting the last of three lines the index drops from 2
    // to 1, and with no lines left it becomes -1.
    if (ListeIndex >= belegt) ListeIndex = belegt - 1;
    HinzufuegenAktiv = belegt < kSperrPlaetze;
    LoeschenAktiv = belegt > 0;
}

void Sperrspieler::HinzufuegenClick() {
    if (Spielername.empty()) {
        a.benutzer.Meldung("Bitte geben Sie einen Namen an !");
        return;
    }
    TeamDaten& team = a.L().team(t_);
    int frei = -1;
    // The first empty entry is taken; Team/Nr may stay empty.
    for (int i = 0; i < kSperrPlaetze && frei < 0; ++i)
        if (team.SperrName[i].leer()) frei = i;
    if (frei < 0) {
        a.benutzer.Meldung("Es konnte kein Spieler aufgenommen werden !");
        return;
    }
    team.SperrName[frei].set(Spielername);
    team.SperrKenn[frei].set(TeamNr);
    Spielername.clear();
    TeamNr.clear();
    Fokus = "Spielername";
    ListeAufbauen();
}

void Sperrspieler::ListeClick(int index) {
    if (index >= 0 && index < static_cast<int>(Liste.size())) ListeIndex = index;
}

void Sperrspieler::LoeschenClick() {
    if (ListeIndex < 0 || ListeIndex >= static_cast<int>(Liste.size())) return;
    TeamDaten& team = a.L().team(t_);
    const int j = eintraege_[ListeIndex];
    if (a.benutzer.Frage("Den Spieler \"" + team.SperrName[j].get() + "\" wirklich löschen ?",
                         Knoepfe::JaNein) != Antwort::Ja)
        return;
    // Later entries move up one, so the used entries stay in front, and the last entry is emptied
    // afterwards.
    for (int i = j; i + 1 < kSperrPlaetze; ++i) {
        team.SperrName[i] = team.SperrName[i + 1];
        team.SperrKenn[i] = team.SperrKenn[i + 1];
    }
    team.SperrName[kSperrPlaetze - 1].leeren();
    team.SperrKenn[kSperrPlaetze - 1].leeren();
    ListeAufbauen();
}

void Sperrspieler::SpielernameKeyPress(char taste) {
    if (taste == '\r') Fokus = "TeamNr";
}

void Sperrspieler::TeamNrKeyPress(char taste) {
    if (taste == '\r') HinzufuegenClick();
}

void Sperrspieler::HilfeClick() { a.benutzer.Information(kSperrspielerHilfe); }

void Sperrspieler::FormClose() {
    Geschlossen = true;
    if (TeamAktualisieren) TeamAktualisieren();
}

}  // namespace zemo
