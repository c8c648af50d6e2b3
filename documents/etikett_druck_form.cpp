#include "documents/etikett_druck_form.h"

#include "core/team_nr_text.h"
#include "documents/etiketten.h"

namespace zemo {

EtikettDruckForm::EtikettDruckForm(Anwendung& a) : a(a) {}

void EtikettDruckForm::FormShow() {
    const LigaDaten& liga = a.L();
    VonWem.Items = {"Alle Vereine"};
    for (int t = 1; t <= kTeams && liga.team(t).belegt(); ++t) {
        const TeamDaten& team = liga.team(t);
        VonWem.Items.push_back(team.Name.get() + " " + TeamNumeralAbZwei(liga, team.TeamNr));
    }
    VonWem.ItemIndex = 0;

    Adressen.clear();
    typen_.clear();
    // A line names the record of its own title, so a gap among the titles cannot print
    // another type's addresses under its name.
    for (int k = 1; k <= kAnschriften; ++k) {
        const std::string titel = liga.Einstellungen.AnschriftTitel[k - 1].get();
        if (titel.empty()) continue;
        Adressen.push_back(titel);
        typen_.push_back(k);
    }
    Angehakt.assign(Adressen.size(), false);
    Drucken.Enabled = false;
}

void EtikettDruckForm::AdressenClick(int index, bool an) {
    if (index >= 0 && index < static_cast<int>(Angehakt.size()))
        Angehakt[static_cast<std::size_t>(index)] = an;
    Drucken.Enabled = false;
    for (bool b : Angehakt) Drucken.Enabled = Drucken.Enabled || b;
}

void EtikettDruckForm::AnzahlChange(int wert) {
    if (wert >= 2 && wert <= 50 && wert % 2 == 0) Anzahl = wert;
}

void EtikettDruckForm::DruckenClick() {
    if (!Drucken.Enabled) return;
    EtikettOptionen o;
    // The n-th entry after "Alle Vereine" is slot n: the occupied slots are contiguous.
    o.Team = VonWem.ItemIndex > 0 ? VonWem.ItemIndex : 0;
    for (std::size_t i = 0; i < Angehakt.size(); ++i)
        if (Angehakt[i]) o.Adressen.push_back(typen_[i]);
    o.Anzahl = Anzahl;
    Datei = EtikettenSchreiben(a, o);
    if (Datei.empty()) return;
    if (Anzeigen) {
        a.benutzer.Oeffnen(Datei.string());
    } else {
        a.benutzer.Information("Die Etiketten wurden in der Datei \"" + Datei.string() +
                               "\" gespeichert.");
    }
}

}  // namespace zemo
