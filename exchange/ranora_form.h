#pragma once
// The synchronisation dialog with the online results service (pages "Verbindung" and
// "Datenabgleich") and the small dialog of the service's administration page. Every call to
// the service runs through a Hintergrund, in the window off its thread, with the busy cursor
// and a cancel button; what the call brings back is shown once it is done.
//
// The login data: group and user in Data.ini (section "Ranora"), the password only in the
// desktop's keyring and only while "Daten merken ..." is ticked.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/hintergrund.h"
#include "core/schluesselbund.h"
#include "core/steuerelemente.h"
#include "exchange/ranora_abgleich.h"
#include "exchange/ranora_dienst.h"

namespace zemo {

// The keyring entry of one login.
std::string RanoraSchluessel(std::string_view benutzer, std::string_view gruppe);

// What both dialogs share: the group box with "Daten vom Server holen", the call that runs
// (cancelled by "Abbrechen") and the busy state.
class RanoraVerbindung {
public:
    RanoraVerbindung(Anwendung& a, Hintergrund& hintergrund, RanoraAdressen adressen);

    // The group as typed or chosen; `Gruppen` are the names the server listed.
    Eingabefeld Gruppe{"Gruppe", "Gruppe / Verband", "", 100};
    std::vector<std::string> Gruppen;
    int GruppenStand = 0;  // counts up whenever Gruppen is filled anew
    Schaltflaeche GruppenHolen{"GruppenHolen", "Daten vom Server holen"};
    Schaltflaeche Abbrechen{"Abbrechen", "Abbrechen"};

    void GruppenHolenClick();
    // "Abbrechen": the running call ends at once, as without a reply.
    void AbbrechenClick();
    bool Laeuft() const { return laeuft_; }
    const RanoraAdressen& Adressen() const { return adressen_; }

    // Runs `arbeit` with a service of its own off the window's thread and `danach` back in the
    // dialog; `zustand` redraws the controls' states before and after.
    void Auftrag(std::function<void(RanoraDienst&)> arbeit, std::function<void()> danach);
    std::function<void()> Zustand;

    static constexpr const char* kNichtGefunden =
        "Achtung der Webservice konnte nicht gefunden werden !\r\r"
        "1.) Haben sie eine Internetverbundung hergestellt ?\r"
        "2.) Ist Port 80 an ihrer Firewall freigegeben ?\r\r"
        "Bitte probieren sie später noch einmal. Sollte das Problem\r"
        "weiterhin bestehen, wenden sie sich bitte an ORBQ.";

private:
    Anwendung& a_;
    Hintergrund& hintergrund_;
    RanoraAdressen adressen_;
    bool laeuft_ = false;
    std::mutex dienstSperre_;
    std::shared_ptr<RanoraDienst> dienst_;  // the call that runs, for "Abbrechen"
};

// The synchronisation dialog.
class RanoraForm {
public:
    RanoraForm(Anwendung& a, Schluesselbund& schluesselbund, Hintergrund& hintergrund,
               RanoraAdressen adressen);

    static constexpr const char* kTitel = "Datenabgleich mit RanoraNetz";
    static constexpr const char* kHilfe = "Der Abgleich dauert i.d.R. zwischen 5-30 Sekunden";

    enum class Seite { Verbindung, Datenabgleich };
    Seite AktiveSeite = Seite::Verbindung;

    // Page "Verbindung".
    RanoraVerbindung verbindung;
    Eingabefeld Benutzer{"Benutzer", "Benutzer (E-Mail)", "", 100};
    Eingabefeld Passwort{"Passwort", "Passwort", "", 100};
    bool DatenMerken = false;
    static constexpr const char* kDatenMerken =
        "Daten merken und beim nächsten mal automatisch einfügen";
    Schaltflaeche Anmelden{"Anmelden", "Am Server anmelden"};

    // Page "Datenabgleich": the divisions in the colours of their state.
    Auswahlbox Staffel{"Staffel", "Staffel", {}, -1};
    std::vector<Farbe> StaffelFarben;
    std::string ZustandText;
    Farbe ZustandFarbe = farbe::Schwarz;
    Schaltflaeche Holen{"Holen", "Daten holen"};
    Schaltflaeche Schicken{"Schicken", "Daten schicken"};
    static constexpr const char* kHolenHinweis = "Daten von RanoraNetz HOLEN";
    static constexpr const char* kSchickenHinweis = "Daten zu RanoraNetz SCHICKEN";
    // "Datum der letzten Änderung": last synchronisation from the program, last user change.
    bool DatenSichtbar = false;
    std::string Daten;  // the two values, one a line
    RanoraRichtung Vorzug = RanoraRichtung::ZumServer;

    bool Geschlossen = false;

    void DatenMerkenClick(bool an) { DatenMerken = an; }
    void AnmeldenClick();
    void StaffelChange(int index);
    void HolenClick() { Abgleichen(RanoraRichtung::VomServer); }
    void SchickenClick() { Abgleichen(RanoraRichtung::ZumServer); }
    // The dialog closes: the login data is kept or forgotten as the box says. While a call
    // runs the dialog stays; the view asks again once it is done.
    void FormClose();

    bool Angemeldet() const { return anmeldung_.Nummer != 0; }
    const std::vector<RanoraStaffel>& Staffeln() const { return anmeldung_.Staffeln; }

private:
    void LoginDatenLesen();
    void LoginDatenSchreiben();
    void Abgleichen(RanoraRichtung r);
    void ZustandSetzen();
    bool Passend(const RanoraStaffel& s) const;

    Anwendung& a_;
    Schluesselbund& schluesselbund_;
    RanoraAnmeldung anmeldung_;
    std::string angemeldeteGruppe_;
    std::string gelesenerSchluessel_;  // the keyring entry the dialog started with
    bool gleicht_ = false;             // a synchronisation runs
};

// "RanoraNetz 2 Admin - Online Ergebnisdienst": the administration page of a group, opened
// in the desktop's browser.
class Ranora2AdminForm {
public:
    Ranora2AdminForm(Anwendung& a, Hintergrund& hintergrund, RanoraAdressen adressen);

    static constexpr const char* kTitel = "RanoraNetz 2 Admin - Online Ergebnisdienst";

    RanoraVerbindung verbindung;
    Schaltflaeche Oeffnen{"Oeffnen", "Administration öffnen"};
    bool Geschlossen = false;

    // The address of the page: group and user name encoded for an address.
    std::string Adresse() const;
    void OeffnenClick();
    void FormClose() { Geschlossen = !verbindung.Laeuft(); }

private:
    Anwendung& a_;
    std::string benutzer_;  // from Data.ini
};

}  // namespace zemo
