/*
 * Carries out a club change for one player. The constructor looks up the player slot behind the
 * chosen roster entry and lists every occupied team for the drop-down, with a parallel list of
 * team slots. Choosing another team copies the player record into the lowest free slot and links
 * the two slots through Wechsel. It then places the copy in the target team's first empty roster
 * entry with the old entry's substitute code. The old slot and its roster entry stay untouched, so
 * the change only adds data.
 */
#include "teams/spieler_vrn_wechsel_form.h"

#include <cstdint>

#include "core/team_nr_text.h"
#include "teams/spieler_routinen.h"

namespace zemo {

// p_ is read once here. For an empty entry it is 0, which leaves Titel empty and makes any team
// choice just close the dialog.
SpielerVrnWechselForm::SpielerVrnWechselForm(Anwendung& anwendung, int t, int k)
    : a(anwendung), t_(t), k_(k), p_(KaderSpieler(anwendung.L(), t, k)) {
    const LigaDaten& liga = a.L();
    if (p_ != 0) {
        const SpielerDaten& s = liga.spieler(p_);
        Titel = "Der Spieler " + s.Vorname.get() + " " + s.Nachname.get() + " wechselt zu :";
    }
    for (int u = 1; u <= kTeams; ++u) {
        const TeamDaten& team = liga.team(u);
        if (!team.belegt()) continue;
        // TeamBoxIndex stays -1 when t_ is not an occupied team.
        if (u == t_) TeamBoxIndex = static_cast<int>(TeamBox.size());
        TeamBox.push_back(MitTeamZusatz(liga, team.Name.get(), team.TeamNr));
        // TeamSlots runs parallel to TeamBox so a drop-down index maps back to a team slot; with
        // slots 1 and 3 occupied, index 1 means team 3.
        TeamSlots.push_back(u);
    }
}

void SpielerVrnWechselForm::AbbrechenClick() { Geschlossen = true; }

void SpielerVrnWechselForm::HilfeClick() { a.benutzer.Information(kVereinswechselHilfe); }

void SpielerVrnWechselForm::TeamBoxChange(int index) {
    if (index < 0 || index >= static_cast<int>(TeamSlots.size())) return;
    TeamBoxIndex = index;
    const int v = TeamSlots[index];
    // A player who already changed once keeps his pair of slots; the edit dialog does not
    // offer the change for him.
    if (v == t_ || p_ == 0 || a.L().spieler(p_).Wechsel.get() != 0) {
        Geschlossen = true;
        return;
    }
    LigaDaten& liga = a.L();
    // Both capacity checks and the question come before any write, so a refusal or a "no" leaves
    // the data as it was.
    const int platz = ErsterFreierKaderPlatz(liga, v);
    if (platz == 0) {
        a.benutzer.Fehler("In der Mannschft ist kein Platz mehr frei !");
        return;
    }
    const int q = ErsterFreierSpielerSlot(liga);
    if (q == 0) {
        a.benutzer.Fehler("Es ist leider kein Platz für neue Spieler frei !");
        return;
    }
    if (a.benutzer.Frage("Soll der Spieler wirklich die Mannschaft wechseln ?", Knoepfe::JaNein) !=
        Antwort::Ja)
        return;

    // The whole record is copied; the sign of Wechsel tells the two slots apart: the new slot
    // holds minus the old number and the old slot holds the new one. Either nonzero value blocks a
    // second change.
    liga.spieler(q) = liga.spieler(p_);
    liga.spieler(q).Wechsel.set(static_cast<std::int16_t>(-p_));
    liga.spieler(p_).Wechsel.set(static_cast<std::int16_t>(q));
    // k_ is 1-based. The new entry points at q but keeps the old entry's substitute kind and code.
    const KaderEintrag& alt = liga.team(t_).Kader[k_ - 1];
    KaderEintrag& neu = liga.team(v).Kader[platz - 1];
    neu.Spieler = static_cast<u8>(q);
    neu.ErsatzKenn = alt.ErsatzKenn;
    neu.Ersatz = alt.Ersatz;

    const TeamDaten& ziel = liga.team(v);
    const TeamDaten& herkunft = liga.team(t_);
    a.benutzer.Meldung(
        "Der Spieler spielt jetzt für " + MitTeamZusatz(liga, ziel.Name.get(), ziel.TeamNr) +
        "\r\r" + "Der Spieler wird allerdings bei beiden Vereinen geführt." + "\r" +
        "Aus Kompatibilitätsgründen muss der Spieler weiterhin" + "\r" + "bei " +
        MitTeamZusatz(liga, herkunft.Name.get(), herkunft.TeamNr) + " im Datenbestand bleiben !");
    gewechselt = true;
    Geschlossen = true;
    if (TeamAktualisieren) TeamAktualisieren();
}

}  // namespace zemo
