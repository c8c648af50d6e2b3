/*
 * Backs the variable-systems dialog: MasterBox and the check list hold the same entries, and
 * SystemNummern maps each list position to its catalogue slot. FormShow loads the league's master
 * and offered systems; every change re-checks the master so it stays offered. ZuruckClick writes
 * both back into the league settings and hands the master to the base-data dialog, while FormClose
 * only closes; both end in Schliessen, which tells the caller.
 */
#include "rules/var_system_form.h"

#include "rules/grunddaten.h"
#include "rules/spielsysteme.h"

namespace zemo {

VarSystemForm::VarSystemForm(Anwendung& anwendung, Grunddaten* aufrufer)
    : a(anwendung), aufrufer_(aufrufer) {
    MasterBox.Name = "MasterBox";
    MasterBox.Caption = "Master-System";
    // The lists are built once from the catalogue, so SystemNummern[i] is the slot of line i in
    // both boxes.
    for (const SystemEintrag& s : SystemListe(a.katalog)) {
        MasterBox.Items.push_back(s.text);
        AuswahlItems.push_back(s.text);
        SystemNummern.push_back(s.nr);
    }
    AuswahlChecked.assign(AuswahlItems.size(), false);
}

void VarSystemForm::FormShow() {
    const LigaEinstellungen& e = a.L().Einstellungen;
    // When the league's system is not in the list, the first entry is preset; with an empty list
    // nothing is selected.
    int master = SystemNummern.empty() ? -1 : 0;
    for (std::size_t i = 0; i < SystemNummern.size(); ++i)
        if (SystemNummern[i] == e.Spielsystem) master = static_cast<int>(i);
    MasterBox.waehlen(master);
    AuswahlChecked.assign(AuswahlItems.size(), false);
    for (std::size_t i = 0; i < SystemNummern.size(); ++i)
        if (e.VarSysteme[SystemNummern[i] - 1] == 1) AuswahlChecked[i] = true;
    MasterAnhaken();
    Geschlossen = false;
}

void VarSystemForm::MasterAnhaken() {
    // Relies on AuswahlChecked having one entry per MasterBox item, which the constructor and
    // FormShow establish.
    if (MasterBox.ItemIndex >= 0) AuswahlChecked[MasterBox.ItemIndex] = true;
}

void VarSystemForm::MasterBoxChange(int index) {
    MasterBox.waehlen(index);
    MasterAnhaken();
}

void VarSystemForm::AuswahlBoxClickCheck(int index) {
    if (index >= 0 && index < static_cast<int>(AuswahlChecked.size()))
        AuswahlChecked[index] = !AuswahlChecked[index];
    MasterAnhaken();
}

std::string VarSystemForm::HilfeText() {
    return "Über diese Liste können Sie festlegen, welche Systeme für die einzelnen\r"
           "Spielpaarungen zur Verfügung stehen sollen.\r\r"
           "Das Master-System dient zum einen als Vorbelegung bei Spielpaarungen, zum\r"
           "anderen werden die Eigenschaften dieses Systems aber auch für die Darstellung\r"
           "der Statistiken verwendet.";
}

void VarSystemForm::HilfeClick() { a.benutzer.Meldung(HilfeText()); }

void VarSystemForm::ZuruckClick() {
    LigaEinstellungen& e = a.L().Einstellungen;
    // The master is offered in any case: the pairings take it as their preset.
    MasterAnhaken();
    // With nothing selected the league keeps its previous master system.
    if (MasterBox.ItemIndex >= 0)
        e.Spielsystem = static_cast<u8>(SystemNummern[MasterBox.ItemIndex]);
    // Every slot is cleared first, so unchecked slots and slots not in the list end as 0.
    for (u8& v : e.VarSysteme) v = 0;
    for (std::size_t i = 0; i < SystemNummern.size(); ++i)
        if (AuswahlChecked[i]) e.VarSysteme[SystemNummern[i] - 1] = 1;
    if (aufrufer_ && MasterBox.ItemIndex >= 0) aufrufer_->SystemWaehlen(e.Spielsystem);
    Schliessen();
}

void VarSystemForm::FormClose() { Schliessen(); }

void VarSystemForm::Schliessen() {
    Geschlossen = true;
    if (aufrufer_) aufrufer_->VarSystemFormGeschlossen();
}

}  // namespace zemo
