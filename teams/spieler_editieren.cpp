/*
 * Loads one roster entry's player into editable fields, checks them and writes them back, and
 * keeps the derived substitute codes of other teams in step on close. The settings decide whether
 * the birth date and the number can be edited, and a live league opens read-only. Schliessen is
 * the single exit, and it reports the roster place to the team dialog through KaderGeaendert.
 */
#include "teams/spieler_editieren.h"

#include "teams/spieler_vrn_wechsel_form.h"

#include "core/zahlen.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {

SpielerEditieren::SpielerEditieren(Anwendung& anwendung, int t, int k)
    : a(anwendung), t_(t), k_(k), p_(KaderSpieler(anwendung.L(), t, k)) {
    const LigaDaten& liga = a.L();
    // p_ is 0 when the roster place names no valid player slot.
    const SpielerDaten& s = liga.spieler(p_);
    const KaderEintrag& e = liga.team(t_).Kader[k_ - 1];
    Vorname = s.Vorname.get();
    Nachname = s.Nachname.get();
    GebDatum = s.GebDatum.get();
    SpielerNr = s.SpielerNr.get();
    Ersatzspieler = e.Ersatz.get();
    Flags = FlagsLesen(s);
    if (auto text = VermerkLesen(SpielerVermerkDatei(a, p_))) {
        Vermerk = *text;
        VermerkHinweisSichtbar = true;
    }
    GebDatumAktiv = liga.Einstellungen.GebDatumPflicht == 1;
    // With birth dates switched off the field is emptied and greyed, and saving then stores
    // DatumText(0) as the date.
    if (!GebDatumAktiv) {
        GebDatum.clear();
        GebDatumFarbe = farbe::Hellgrau;
    }
    SpielerNrAktiv = liga.Einstellungen.SplNummer == 1;
    // A player who has already changed club gets the hint and no club-change button.
    WechselHinweisSichtbar = s.Wechsel.get() != 0;
    VereinswechselSichtbar = s.Wechsel.get() == 0;
    if (liga.Einstellungen.IsLive == 1) {
        NurLesen = true;
        LiveHinweisSichtbar = true;
        VereinswechselSichtbar = false;
    }
}

void SpielerEditieren::Schliessen() {
    // A locked league is only looked at; not even the derived codes change.
    if (!NurLesen) ErsatzKennungSetzen(a.L(), t_, k_);
    Geschlossen = true;
    if (KaderGeaendert) KaderGeaendert(k_);
}

void SpielerEditieren::AbbrechenClick() { Schliessen(); }

void SpielerEditieren::SpeichernClick() {
    LigaDaten& liga = a.L();
    if (NurLesen) {
        Schliessen();
        return;
    }
    if (Nachname.empty()) {
        a.benutzer.Meldung("Bitte geben Sie dem Spieler einen Nachnamen !");
        return;
    }
    if (IstReservierterName(Nachname)) {
        a.benutzer.Meldung("Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
        return;
    }
    std::string datum = DatumText(0);
    if (GebDatumAktiv) {
        datum = GebDatumPruefen(GebDatum, liga.Einstellungen.Saison.get());
        if (datum.empty()) {
            a.benutzer.Meldung("Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
            return;
        }
    }
    SpielerDaten& s = liga.spieler(p_);
    // Comparing through Text<25> checks the names as the record would store them.
    Text<25> nachname{}, vorname{};
    nachname.set(Nachname);
    vorname.set(Vorname);
    if (nachname.roh() != s.Nachname.roh() || vorname.roh() != s.Vorname.roh()) {
        for (int q = 1; q <= kSpielerSlots; ++q) {
            if (q == p_) continue;
            const SpielerDaten& o = liga.spieler(q);
            if (o.Nachname.roh() != nachname.roh() || o.Vorname.roh() != vorname.roh()) continue;
            for (int u = 1; u <= kTeams; ++u) {
                // A namesake only blocks when he stands in an occupied team's roster with
                // ErsatzKenn 0 or 1; his entries with ErsatzKenn 2 or higher are passed over.
                if (!liga.team(u).belegt()) continue;
                for (const auto& e : liga.team(u).Kader)
                    if (e.Spieler == q && e.ErsatzKenn <= 1) {
                        a.benutzer.Meldung(
                            "Es existiert bereits ein Spieler mit\rdiesem Namen bei " +
                            liga.team(u).Name.get() + ".");
                        return;
                    }
            }
        }
    }
    s.Vorname.set(Vorname);
    s.Nachname.set(Nachname);
    FlagsSchreiben(s, Flags);
    s.SpielerNr.set(SpielerNr);
    s.GebDatum.set(datum);
    KaderEintrag& e = liga.team(t_).Kader[k_ - 1];
    // A typed code marks the entry as a substitute with ErsatzKenn 1. Clearing the field sets it
    // back to 0, and Schliessen then recomputes the code other teams show.
    if (Ersatzspieler.empty()) {
        e.ErsatzKenn = 0;
        e.Ersatz.leeren();
    } else {
        e.ErsatzKenn = 1;
        e.Ersatz.set(Ersatzspieler);
    }
    const auto datei = SpielerVermerkDatei(a, p_);
    // A failed remark write is reported, but the other changes are kept and the dialog still
    // closes.
    if (datei && !VermerkSchreiben(datei, Vermerk, true))
        a.benutzer.Fehler("Es trat ein Fehler auf !");
    Schliessen();
}

}  // namespace zemo

namespace zemo {

std::unique_ptr<SpielerVrnWechselForm> SpielerEditieren::VereinswechselClick() {
    if (!VereinswechselSichtbar || NurLesen) return nullptr;
    auto form = std::make_unique<SpielerVrnWechselForm>(a, t_, k_);
    // The callback captures this, so this dialog must outlive the form.
    form->TeamAktualisieren = [this] {
        if (KaderGeaendert) KaderGeaendert(k_);
    };
    return form;
}

}  // namespace zemo
