/*
 * Backs one team's addresses dialog. The constructor builds the caption, the name combo from the
 * team's roster players and the type list; TitelNr maps a type line to its record number through
 * titel_. Anzeigen loads the selected record into the string fields and Speichern writes them
 * back. Switching type, organising and closing each call Speichern before they leave the record.
 * Homepage belongs to the team, not to a record, so handlers keep the edited value across Anzeigen
 * and only FormClose stores it. The organiser and the import chooser are returned to the caller
 * and report back through callbacks.
 */
#include "teams/ma_fu1.h"

#include "core/team_nr_text.h"
#include "teams/address_vrn_select_form.h"
#include "teams/adress_orga_form.h"

namespace zemo {

MaFu1::MaFu1(Anwendung& a, int t) : a(a), team_(t) {
    const TeamDaten& team = a.L().team(t);
    Caption = "Anschriften " + MitTeamZusatz(a.L(), team.Name.get(), team.TeamNr);
    for (const KaderEintrag& e : team.Kader) {
        // Out-of-range roster entries, free player slots and forfeit players are not offered as
        // names.
        if (e.Spieler < 1 || e.Spieler > kSpielerSlots) continue;
        const SpielerDaten& s = a.L().spieler(e.Spieler);
        if (!s.belegt() || s.kampflos()) continue;
        NamenListe.push_back(s.Vorname.get() + " " + s.Nachname.get());
    }
    TypenAufbauen();
}

MaFu1::~MaFu1() = default;

int MaFu1::TitelNr(int index) const {
    if (index < 0 || index >= static_cast<int>(titel_.size())) return 0;
    return titel_[static_cast<std::size_t>(index)];
}

void MaFu1::TypenAufbauen() {
    TypListe.clear();
    titel_.clear();
    const auto& titel = a.L().Einstellungen.AnschriftTitel;
    for (int k = 1; k <= kAnschriften; ++k)
        if (!titel[k - 1].leer()) {
            TypListe.push_back(titel[k - 1].get());
            titel_.push_back(k);
        }
    KopierenListe = TypListe;
    KopierenIndex = -1;
    // The first line is selected. If no title is in use, TitelNr yields 0 and Anzeigen clears the
    // fields.
    TypIndex = 0;
    Anzeigen();
}

void MaFu1::Anzeigen() {
    const TeamDaten& team = a.L().team(team_);
    // Homepage is reloaded from the team here, so callers that must keep an unsaved edit save it
    // before this call and restore it after.
    Homepage = team.Homepage.get();
    const int k = TitelNr(TypIndex);
    if (k == 0) {
        Name = Strasse = Ort = Email = Telefon = Fax = Mobil = Dienst = Sonst = "";
        return;
    }
    const AnschriftDaten& an = team.Anschriften[k - 1];
    Name = an.Name.get();
    Strasse = an.Strasse.get();
    Ort = an.Ort.get();
    Email = an.EMail.get();
    Telefon = an.Telefon.get();
    Fax = an.Fax.get();
    Mobil = an.Mobil.get();
    Dienst = an.Dienst.get();
    Sonst = an.Bank.get();
    // The hall has no fax, mobile, e-mail or business phone.
    ZusatzFelderAktiv = k != 2;
    ZusatzFelderFarbe = ZusatzFelderAktiv ? farbe::Weiss : farbe::Silber;
}

void MaFu1::Speichern() {
    const int k = TitelNr(TypIndex);
    if (k == 0) return;
    AnschriftDaten& an = a.L().team(team_).Anschriften[k - 1];
    // Unchanged fields are not rewritten: their bytes stay exactly as they were.
    auto setzen = [](auto& feld, const std::string& wert) {
        if (feld.get() != wert) feld.set(wert);
    };
    setzen(an.Name, Name);
    setzen(an.Strasse, Strasse);
    setzen(an.Ort, Ort);
    setzen(an.EMail, Email);
    setzen(an.Telefon, Telefon);
    setzen(an.Fax, Fax);
    setzen(an.Mobil, Mobil);
    setzen(an.Dienst, Dienst);
    setzen(an.Bank, Sonst);
}

void MaFu1::TypListeClick(int index) {
    if (index < 0 || index >= static_cast<int>(TypListe.size())) return;
    // The current record is stored before the index changes, since Speichern writes the record of
    // TypIndex.
    Speichern();
    TypIndex = index;
    const std::string homepage = Homepage;  // the homepage field is not part of a type
    Anzeigen();
    Homepage = homepage;
}

void MaFu1::KopierenChange(int index) {
    const int von = TitelNr(index);
    const int nach = TitelNr(TypIndex);
    if (von != 0 && nach != 0 &&
        a.benutzer.Frage(kAdresseKopierenFrage, Knoepfe::JaNein) == Antwort::Ja) {
        TeamDaten& team = a.L().team(team_);
        // The stored source record replaces the target record. Anzeigen then overwrites whatever
        // was typed into the target's fields and not yet stored.
        team.Anschriften[nach - 1] = team.Anschriften[von - 1];
        const std::string homepage = Homepage;
        Anzeigen();
        Homepage = homepage;
    }
    // The copy box is reset after every choice, whether or not anything was copied.
    KopierenIndex = -1;
}

std::unique_ptr<AdressOrgaForm> MaFu1::OrganisierenClick() {
    Speichern();
    auto form = std::make_unique<AdressOrgaForm>(a);
    // The callback captures this, so this dialog must live until the returned organiser has
    // closed.
    form->BeimSchliessen = [this] {
        const std::string homepage = Homepage;
        TypenAufbauen();
        Homepage = homepage;
    };
    return form;
}

std::unique_ptr<AddressVrnSelectForm> MaFu1::AdressenImportierenClick() {
    auto form = std::make_unique<AddressVrnSelectForm>(a, team_);
    // The callback captures this, like the organiser's. After a failed read, the returned chooser
    // is already closed.
    form->Uebernommen = [this] { Anzeigen(); };
    form->FormShow();
    return form;
}

void MaFu1::FormClose() {
    Speichern();
    TeamDaten& team = a.L().team(team_);
    // The homepage is rewritten only when it changed, so an unchanged one keeps its stored bytes,
    // as in Speichern.
    if (team.Homepage.get() != Homepage) team.Homepage.set(Homepage);
    Geschlossen = true;
    if (BeimSchliessen) BeimSchliessen();
}

}  // namespace zemo
