/*
 * Drives the dialog that adds or renames a team. The constructor fills the fields from slot
 * umbenennen, or leaves them empty for 0. The change and Enter handlers update the fields and move
 * the focus. SpeichernClick checks that the number is 1 to 15, that the name has at least 3
 * characters, and that no other occupied team has the same stored name and number. Renaming writes
 * the name fields into the existing slot. Adding takes the first free slot, empties its roster,
 * line-ups, addresses and locks, and removes its remarks. TeamGeaendert reports the written slot
 * after each save.
 */
#include "teams/neu_team.h"

#include "core/liga_reset.h"

#include <cstring>

#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/zahlen.h"
#include "teams/vermerke.h"

namespace zemo {

namespace {

// Only spaces and tabs are stripped, at both ends.
std::string Trimmen(std::string s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.erase(0, 1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// The bytes a name has once stored in a field of N characters.
template <std::size_t N>
std::string GespeichertAls(const std::string& utf8) {
    Text<N> t{};
    t.set(utf8);
    // Doppelt compares these stored bytes, not the typed text, so names that end up stored alike
    // count as the same.
    return std::string(t.roh());
}

}  // namespace

NeuTeam::NeuTeam(Anwendung& anwendung, int umbenennen) : a(anwendung), slot_(umbenennen) {
    if (slot_ == 0) {
        Caption = "Neues Team hinzufügen";
    } else {
        Caption = "Team umbenennen";
        const TeamDaten& t = a.L().team(slot_);
        Name = t.Name.get();
        NameLang = t.Vereinsname.get();
        Nr = std::to_string(t.TeamNr);
        Extra = t.IndividNr.get();
    }
    // The save button needs a short name of at least 3 characters, as counted by Utf8Laenge.
    SpeichernAktiv = Utf8Laenge(Name) >= 3;
}

void NeuTeam::NameChange(const std::string& text) {
    Name = text;
    // The long name follows the short one while it is the shorter of the two.
    if (Utf8Laenge(NameLang) < Utf8Laenge(Name)) NameLang = Name;
    SpeichernAktiv = Utf8Laenge(Name) >= 3;
}

void NeuTeam::NameLangChange(const std::string& text) { NameLang = text; }
void NeuTeam::NrChange(const std::string& text) { Nr = text; }
void NeuTeam::ExtraChange(const std::string& text) { Extra = text; }
void NeuTeam::NameEnter() { Fokus = "Nr"; }
void NeuTeam::NameLangEnter() { Fokus = "Extra"; }
void NeuTeam::ExtraEnter() { Fokus = "Name"; }
void NeuTeam::NrEnter() {
    // Enter in the number field saves at once when the name is long enough; otherwise the focus
    // moves on.
    if (Utf8Laenge(Name) >= 3)
        SpeichernClick();
    else
        Fokus = "NameLang";
}

void NeuTeam::ZurueckClick() { Geschlossen = true; }
void NeuTeam::HilfeNrClick() { a.benutzer.Meldung(kNeuTeamHilfeNr); }
void NeuTeam::HilfeClick() { a.benutzer.Meldung(kNeuTeamHilfe); }
void NeuTeam::HilfeExtraClick() { a.benutzer.Meldung(kNeuTeamHilfeExtra); }

bool NeuTeam::NameLangGenug() const { return Utf8Laenge(NameLang) >= 3; }

bool NeuTeam::Doppelt(const std::string& name, int nr) const {
    const std::string roh = GespeichertAls<20>(name);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = a.L().team(t);
        // The renamed slot itself is skipped, so keeping a team's own name and number is not a
        // duplicate.
        if (t == slot_ || !team.belegt()) continue;
        if (team.Name.roh() == roh && team.TeamNr == nr) return true;
    }
    return false;
}

void NeuTeam::Geaendert(int t) {
    if (TeamGeaendert) TeamGeaendert(t);
}

void NeuTeam::SpeichernClick() {
    LigaDaten& liga = a.L();
    int nr = TextZuZahl(Nr);
    // Text that is no number gives kKeineZahl. That case and values below 1 both clear the field.
    if (nr == kKeineZahl || nr < 1) {
        a.benutzer.Meldung("Geben sie bitte eine korrekte Teamnummer an !");
        Nr.clear();
        Fokus = "Nr";
        return;
    }
    if (nr > 15) {
        a.benutzer.Meldung("Die maximale Teamnummer ist 15 !");
        Nr.clear();
        Fokus = "Nr";
        return;
    }
    const auto pruefen = [&](const std::string& name, int n) {
        if (Utf8Laenge(name) < 3) {
            a.benutzer.Meldung("Der Teamname muß mindestens 3 Zeichen lang sein !");
            return false;
        }
        if (Doppelt(name, n)) {
            a.benutzer.Meldung(name + " " + TeamNumeral(liga, n) + " existiert bereits !");
            return false;
        }
        return true;
    };
    // Only the short name is checked. The long name falls back to the short one when it has fewer
    // than 3 characters, in speichern below.
    if (!pruefen(Name, nr)) return;

    const auto speichern = [&](TeamDaten& team) {
        team.Name.set(Name);
        team.Vereinsname.set(NameLangGenug() ? NameLang : Name);
        team.TeamNr = static_cast<u8>(nr);
        team.IndividNr.set(Extra);
    };

    if (slot_ != 0) {
        speichern(liga.team(slot_));
        Geaendert(slot_);
        Geschlossen = true;
        return;
    }

    // Renaming returns before this point. A result of 0 means there is no free team slot.
    const int t = liga.ersterFreierTeamSlot();
    if (t == 0) {
        a.benutzer.Meldung("Es ist ein Fehler augetreten. Es kann kein Team aufgenommen werden.");
        return;
    }

    // "Dackeldorf 2" with number 1 is most likely club Dackeldorf, team 2.
    if (nr == 1) {
        const std::size_t blank = Name.find(' ');
        if (blank != std::string::npos) {
            const int n = TextZuZahl(Name.substr(blank + 1));
            // Example: "Dackeldorf 2" with number 1 splits at the first blank into club
            // "Dackeldorf" and n = 2, which is then offered to the user.
            if (n >= 1 && n <= 15) {
                const std::string verein = Trimmen(Name.substr(0, blank));
                if (a.benutzer.Frage("Meinen Sie vielleicht :\r\rVerein :     " + verein + "\r" +
                                         "Team-Nr : " + std::to_string(n),
                                     Knoepfe::JaNein) == Antwort::Ja) {
                    // The suggested name must pass the same checks as a typed one.
                    if (!pruefen(verein, n)) return;
                    // A long name that only followed the short one follows it to the club name as
                    // well.
                    if (NameLang == Name) NameLang = verein;
                    Name = verein;
                    nr = n;
                    Nr = std::to_string(n);
                }
            }
        }
    }

    TeamDaten& team = liga.team(t);
    speichern(team);
    // The free slot may still hold an earlier team's data, so every per-team part besides the
    // names is set to its empty state.
    for (auto& e : team.Kader) {
        e.Spieler = 0;
        e.ErsatzKenn = 0;
        e.Ersatz.leeren();
    }
    for (auto& liste : team.Aufstellung)
        for (auto& e : liste) e = {0, 0};
    std::memset(team.AufstellungAktiv, 0, sizeof team.AufstellungAktiv);
    for (auto& an : team.Anschriften) AnschriftLeeren(an);
    team.TeamMarke1 = 0;
    team.TeamMarke2 = 1;
    for (auto& n : team.SperrName) n.leeren();
    for (auto& k : team.SperrKenn) k.leeren();
    team.Zurueckgezogen = 0;
    team.Gestrichen = 0;
    // Remarks found at a free slot belong to no team; the new team starts without any.
    TeamVermerkeEntfernen(a, t);

    Geaendert(t);
    // Another team is offered only when t is not the last team slot.
    if (t < kTeams && a.benutzer.Frage("Der Verein " + Name + " wurde aufgenommen." + "\r" +
                                           "Wollen sie noch einen neuen Verein aufnehmen ?",
                                       Knoepfe::JaNein) == Antwort::Ja) {
        Name.clear();
        NameLang.clear();
        // The form is reset for the next team. slot_ stays 0, so the next save adds again.
        Nr = "1";
        Fokus = "Name";
        SpeichernAktiv = false;
        return;
    }
    Geschlossen = true;
}

}  // namespace zemo
