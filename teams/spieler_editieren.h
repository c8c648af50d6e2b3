#pragma once
// The dialog that edits a player of a team's roster, with the player's remark.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/anwendung.h"
#include "core/steuerelemente.h"
#include "teams/spieler_flags.h"

namespace zemo {

class SpielerVrnWechselForm;

class SpielerEditieren {
public:
    // Roster entry k of team t (opened by the team dialog after its checks).
    SpielerEditieren(Anwendung& a, int t, int k);

    std::string Caption = "Spieler editieren";
    std::string Vorname, Nachname, GebDatum, Ersatzspieler, SpielerNr;
    SpielerFlags Flags;
    std::string Vermerk;  // page "Vermerk zum Spieler"

    bool GebDatumAktiv = false;
    Farbe GebDatumFarbe = farbe::Weiss;
    bool SpielerNrAktiv = false;
    bool VereinswechselSichtbar = true;
    bool WechselHinweisSichtbar = false;  // "Der Spieler hat den Verein gewechselt"
    bool VermerkHinweisSichtbar = false;  // "Es ist ein Vermerk zu dem Spieler vorhanden !"
    bool LiveHinweisSichtbar = false;     // "Änderungen nur über RanoraAdmin möglich!"
    bool NurLesen = false;
    bool Geschlossen = false;  // the dialog should close now

    // The team dialog shows its roster again with the given position selected.
    std::function<void(int)> KaderGeaendert;

    void SpeichernClick();  // the back arrow, Enter in "Reserve"
    void AbbrechenClick();
    // "Vereinswechsel": the club change of this player; when it was carried out
    // (`gewechselt`), this dialog closes too.
    std::unique_ptr<SpielerVrnWechselForm> VereinswechselClick();

private:
    Anwendung& a;
    int t_, k_, p_;
    void Schliessen();
};

}  // namespace zemo
