/*
 * Runs the club chooser of the address import. FormShow asks for a league file. DateiEinlesen
 * reads that file into its own LigaDaten record and lists the other league's occupied teams. A
 * click, a double click or the back arrow passes a list line to Uebernehmen, which copies that
 * team's address records and homepage over the current team's. slots_ maps each list line to a
 * team slot of the other league, so Liste and slots_ are filled together and stay the same length.
 * Schliessen sets Geschlossen and drops the read record; after that, Uebernehmen does nothing.
 */
#include "teams/address_vrn_select_form.h"

#include <system_error>

#include "core/liga_datei.h"
#include "core/team_nr_text.h"

namespace zemo {
namespace fs = std::filesystem;

AddressVrnSelectForm::AddressVrnSelectForm(Anwendung& a, int t) : a(a), team_(t) {}
AddressVrnSelectForm::~AddressVrnSelectForm() = default;

void AddressVrnSelectForm::FormShow() {
    // When no file is chosen, the chooser closes without any error message.
    const auto datei = a.benutzer.DateiOeffnen(a.pfade.Pfad_Files, kLigaDateiFilterZemo);
    if (!datei) {
        Schliessen();
        return;
    }
    DateiEinlesen(*datei);
}

void AddressVrnSelectForm::DateiEinlesen(const fs::path& datei) {
    // A separate record: the current league is not touched by whatever the file holds.
    auto andere = std::make_unique<LigaDaten>();
    std::error_code fehler;
    // The error_code overload of file_size does not throw. Because of the short-circuit, a file
    // whose size is not kLigaGroesse is rejected without being parsed.
    const auto groesse = fs::file_size(datei, fehler);
    const bool gelesen =
        !fehler && groesse == kLigaGroesse && LigaDateiLesen(datei, *andere) == Lesestatus::Ok;
    if (!gelesen) {
        a.benutzer.Fehler(kAndereLigaFehler);
        a.benutzer.Fehler(kImportAbbruch);
        Schliessen();
        return;
    }
    a.benutzer.Meldung("Die Daten wurden geladen !");
    // Only a successful read takes over the record; Liste and slots_ are then rebuilt from it.
    andere_ = std::move(andere);
    Caption = "Staffel " + DateiNameAusPfad(datei);
    Liste.clear();
    slots_.clear();
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = andere_->team(t);
        // Free slots are skipped, so a list index is not a team number. slots_ keeps the slot
        // behind each line.
        if (!team.belegt()) continue;
        Liste.push_back(MitTeamZusatz(*andere_, team.Name.get(), team.TeamNr));
        slots_.push_back(t);
    }
}

void AddressVrnSelectForm::ListeClick(int index) {
    if (index >= 0 && index < static_cast<int>(Liste.size())) ListeIndex = index;
}

void AddressVrnSelectForm::ListeDblClick(int index) { Uebernehmen(index); }

void AddressVrnSelectForm::ZurueckClick() { Uebernehmen(ListeIndex); }

void AddressVrnSelectForm::AbbrechenClick() { Schliessen(); }

void AddressVrnSelectForm::Uebernehmen(int index) {
    // Nothing is copied after closing, before a file was read, or for an index outside the list,
    // such as ListeIndex -1 when nothing was clicked.
    if (Geschlossen || !andere_ || index < 0 || index >= static_cast<int>(slots_.size())) return;
    const TeamDaten& quelle = andere_->team(slots_[static_cast<std::size_t>(index)]);
    TeamDaten& ziel = a.L().team(team_);
    // All kAnschriften records are copied. The current league's type titles stay as they are.
    for (int k = 0; k < kAnschriften; ++k) ziel.Anschriften[k] = quelle.Anschriften[k];
    ziel.Homepage = quelle.Homepage;
    a.benutzer.Meldung(kAnschriftenEingelesen);
    // The callback runs before Schliessen, while the read record still exists.
    if (Uebernommen) Uebernommen();
    Schliessen();
}

void AddressVrnSelectForm::Schliessen() {
    Geschlossen = true;
    andere_.reset();
}

}  // namespace zemo
