/*
 * Edits the league's address type titles in Einstellungen.AnschriftTitel. Aufbauen lists the
 * non-empty titles and stores each line's title number in titel_. Waehlen selects a line by title
 * number and copies its text into Bezeichnung. KnoepfeSetzen derives the enabled buttons from the
 * selected number. Titles 1 to 3 are neither renamed nor deleted. UebernehmenClick renames a
 * selected title from 4 up or, with nothing selected, fills the first empty title from 4 on.
 * LoeschenClick removes a type together with every team's matching record, and FormClose tells the
 * addresses dialog to rebuild.
 */
#include "teams/adress_orga_form.h"

#include "core/liga_reset.h"

namespace zemo {

AdressOrgaForm::AdressOrgaForm(Anwendung& a) : a(a) {
    Aufbauen();
    KnoepfeSetzen();
}

int AdressOrgaForm::TitelNr(int index) const {
    if (index < 0 || index >= static_cast<int>(titel_.size())) return 0;
    return titel_[static_cast<std::size_t>(index)];
}

void AdressOrgaForm::Aufbauen() {
    Liste.clear();
    titel_.clear();
    const auto& titel = a.L().Einstellungen.AnschriftTitel;
    for (int k = 1; k <= kAnschriften; ++k)
        if (!titel[k - 1].leer()) {
            Liste.push_back(titel[k - 1].get());
            titel_.push_back(k);
        }
    // A selection pointing past the shortened list is dropped.
    if (ListeIndex >= static_cast<int>(Liste.size())) ListeIndex = -1;
}

void AdressOrgaForm::Waehlen(int titelNr) {
    ListeIndex = -1;
    for (std::size_t i = 0; i < titel_.size(); ++i)
        if (titel_[i] == titelNr) ListeIndex = static_cast<int>(i);
    Bezeichnung = ListeIndex >= 0 ? Liste[static_cast<std::size_t>(ListeIndex)] : std::string();
    KnoepfeSetzen();
}

void AdressOrgaForm::KnoepfeSetzen() {
    const int k = TitelNr(ListeIndex);
    // With nothing selected k is 0: Uebernehmen stays on, for a new type, and Loeschen stays off.
    const bool fest = k >= 1 && k <= 3;
    UebernehmenAktiv = !fest;
    LoeschenAktiv = k >= 4;
}

void AdressOrgaForm::ListeClick(int index) { Waehlen(TitelNr(index)); }

void AdressOrgaForm::BezeichnungChange(const std::string& text) { Bezeichnung = text; }

void AdressOrgaForm::NeueAdressartClick() {
    // Only the sixth title is checked. New titles take the first empty place from 4, and deletion
    // closes gaps, so a used sixth title means no place is left.
    if (!a.L().Einstellungen.AnschriftTitel[kAnschriften - 1].leer()) {
        a.benutzer.Warnung(kAdressartMaximum);
        return;
    }
    ListeIndex = -1;
    Bezeichnung.clear();
    KnoepfeSetzen();
}

void AdressOrgaForm::UebernehmenClick() {
    if (!UebernehmenAktiv || Bezeichnung.empty()) return;
    auto& titel = a.L().Einstellungen.AnschriftTitel;
    int k = TitelNr(ListeIndex);
    if (k == 0) {
        // Example: titles 4 and 5 in use gives k = 6. All three in use leaves k at 0, and the
        // warning follows.
        for (int i = 4; i <= kAnschriften && k == 0; ++i)
            if (titel[i - 1].leer()) k = i;
        if (k == 0) {
            a.benutzer.Warnung(kAdressartMaximum);
            return;
        }
    }
    // The fixed titles 1 to 3 are never overwritten here, even when one is selected.
    if (k < 4) return;
    titel[k - 1].set(Bezeichnung);
    Aufbauen();
    // The same title is reselected after the rebuild, which refreshes Bezeichnung and the buttons.
    Waehlen(k);
}

void AdressartLoeschen(LigaDaten& liga, int k) {
    if (k < 4 || k > kAnschriften) return;
    auto& titel = liga.Einstellungen.AnschriftTitel;
    // Example with k = 4: titles 5 and 6 become 4 and 5, and title 6 is emptied. Each team's
    // records below move the same way, so every record stays with its title.
    for (int i = k; i < kAnschriften; ++i) titel[i - 1] = titel[i];
    titel[kAnschriften - 1].leeren();
    for (auto& team : liga.Teams) {
        for (int i = k; i < kAnschriften; ++i) team.Anschriften[i - 1] = team.Anschriften[i];
        AnschriftLeeren(team.Anschriften[kAnschriften - 1]);
    }
}

void AdressOrgaForm::LoeschenClick() {
    const int k = TitelNr(ListeIndex);
    if (k < 4) return;
    if (a.benutzer.Frage(kAdressartLoeschenFrage, Knoepfe::JaNein) != Antwort::Ja) return;
    AdressartLoeschen(a.L(), k);
    Aufbauen();
    // The title before the deleted one is selected. After deleting 5 that is 4; after deleting 4
    // it is fixed title 3, whose buttons are then off.
    Waehlen(k - 1);
}

void AdressOrgaForm::FormClose() {
    Geschlossen = true;
    if (BeimSchliessen) BeimSchliessen();
}

}  // namespace zemo
