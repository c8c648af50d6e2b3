/*
 * These tests cover the form that picks the master system and the systems each match may use.
 * FormShow lists the occupied catalogue slots and derives the checks from Spielsystem and the
 * VarSysteme flags. MasterBoxChange and AuswahlBoxClickCheck change only the form's own state.
 * Only ZuruckClick writes the master and one flag per slot back, while FormClose discards
 * everything. The last test drives the form from Grunddaten, where the values reach the league
 * only when Grunddaten closes.
 */
#include "rules/var_system_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "grunddaten_hilfe.h"
#include "rules/grunddaten.h"

namespace zemo {
namespace {

class VarSystemFormTest : public ::testing::Test {
protected:
    VarSystemFormTest() {
        test::SystemEintragen(u.a(), 7, test::EinfachesSystem("Braunschweig", "3er"));
    }

    test::GrundUmgebung u;  // slots 1, 4 and 7
    LigaEinstellungen& e = u.liga().Einstellungen;

    // Returns the check states in list order, one per listed system.
    std::vector<bool> Haken(const VarSystemForm& v) { return v.AuswahlChecked; }
    // VarSysteme holds 20 flags, and the flag for slot n is at index n-1.
    std::vector<u8> Flags() { return std::vector<u8>(e.VarSysteme, e.VarSysteme + 20); }
};

// The master index is 1 because slot 4 is the second occupied slot. Checks go to the master and to
// flagged slot 7, while the flag for free slot 12 adds no list entry.
TEST_F(VarSystemFormTest, OeffnenHaktMasterUndFreigegebeneSystemeAn) {
    e.Spielsystem = 4;
    e.VarSysteme[6] = 1;   // slot 7
    e.VarSysteme[11] = 1;  // slot 12 is free: no entry for it
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    EXPECT_EQ(v.Caption, "Variable Spielsystemauswahl");
    EXPECT_EQ(v.MasterBox.Items,
              (std::vector<std::string>{"Werner-Scheffler (4er)", "Bundessystem (6er)",
                                        "Braunschweig (3er)"}));
    EXPECT_EQ(v.AuswahlItems, v.MasterBox.Items);
    EXPECT_EQ(v.SystemNummern, (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(v.MasterBox.ItemIndex, 1);
    EXPECT_EQ(Haken(v), (std::vector<bool>{false, true, true}));
}

// Slot 3 is not occupied, so the first entry becomes master and is the only one checked.
TEST_F(VarSystemFormTest, OhneEintragDesLigasystemsIstDerErsteMaster) {
    e.Spielsystem = 3;
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    EXPECT_EQ(v.MasterBox.ItemIndex, 0);
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, false, false}));
}

// The checks are rebuilt from the stored flags on each show, so a check set before FormClose is
// gone.
TEST_F(VarSystemFormTest, OeffnenVergisstDieHakenDesLetztenMals) {
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    v.AuswahlBoxClickCheck(2);
    v.FormClose();  // by the window: nothing stored
    v.FormShow();
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Flags(), std::vector<u8>(20, 0));
}

// Clicking the master's own check has no effect, while other entries toggle.
TEST_F(VarSystemFormTest, MasterLaesstSichNichtAbhaken) {
    e.Spielsystem = 1;
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    v.AuswahlBoxClickCheck(0);
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, false, false}));
    v.AuswahlBoxClickCheck(2);
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, false, true}));
    v.AuswahlBoxClickCheck(2);
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, false, false}));
    // A new master is checked at once; the old one keeps its check until unchecked.
    v.MasterBoxChange(1);
    EXPECT_EQ(Haken(v), (std::vector<bool>{true, true, false}));
    v.AuswahlBoxClickCheck(0);
    v.AuswahlBoxClickCheck(1);
    EXPECT_EQ(Haken(v), (std::vector<bool>{false, true, false}));
}

// ZuruckClick maps each check to its slot through SystemNummern. The new master, slot 7, is stored
// and flagged, slot 4 is flagged, and slot 1 is unchecked. The flags for free slots 2 and 20 are
// cleared because they have no entry.
TEST_F(VarSystemFormTest, ZurueckSpeichertMasterUndFlagsJeSlot) {
    e.Spielsystem = 1;
    e.VarSysteme[1] = 1;   // slot 2, free: cleared
    e.VarSysteme[19] = 1;  // slot 20, free: cleared
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    v.MasterBoxChange(2);       // slot 7
    v.AuswahlBoxClickCheck(1);  // the second entry is slot 4
    v.AuswahlBoxClickCheck(0);  // slot 1 off
    v.ZuruckClick();
    EXPECT_TRUE(v.Geschlossen);
    EXPECT_EQ(e.Spielsystem, 7);
    std::vector<u8> erwartet(20, 0);
    erwartet[3] = 1;
    erwartet[6] = 1;
    EXPECT_EQ(Flags(), erwartet);
}

// Closing through the window leaves both the master and the flags untouched.
TEST_F(VarSystemFormTest, FensterSchliessenSpeichertNichts) {
    e.Spielsystem = 1;
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    v.MasterBoxChange(1);
    v.AuswahlBoxClickCheck(2);
    v.FormClose();
    EXPECT_TRUE(v.Geschlossen);
    EXPECT_EQ(e.Spielsystem, 1);
    EXPECT_EQ(Flags(), std::vector<u8>(20, 0));
}

TEST_F(VarSystemFormTest, HilfeText) {
    VarSystemForm v(u.a(), nullptr);
    v.FormShow();
    v.HilfeClick();
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "Über diese Liste können Sie festlegen, welche Systeme für die einzelnen\r"
                  "Spielpaarungen zur Verfügung stehen sollen.\r\r"
                  "Das Master-System dient zum einen als Vorbelegung bei Spielpaarungen, zum\r"
                  "anderen werden die Eigenschaften dieses Systems aber auch für die "
                  "Darstellung\rder Statistiken verwendet."});
}

// Opening the form disables Grunddaten, and ZuruckClick enables it again. Spielsystem and the
// flags reach the league only when Grunddaten itself closes. Slot 1 stays flagged because the old
// master keeps its check.
TEST_F(VarSystemFormTest, AusDenGrunddatenBisInDenDatensatz) {
    e.Spielsystem = 1;
    Grunddaten g(u.a());
    g.FormShow();
    g.VariabelClick();
    g.SystemeAuswaehlenClick();
    VarSystemForm* v = g.varSystemForm();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(g.Enabled);
    v->MasterBoxChange(1);       // slot 4
    v->AuswahlBoxClickCheck(2);  // slot 7
    v->ZuruckClick();
    EXPECT_TRUE(g.Enabled);
    // The base-data box follows the master although it is disabled under "Variabel".
    EXPECT_EQ(g.SpielSystem.ItemIndex, 1);
    g.FormClose();
    ASSERT_TRUE(g.Geschlossen);
    EXPECT_EQ(e.Spielsystem, 4);
    EXPECT_EQ(e.SystemVariabel, 1);
    std::vector<u8> erwartet(20, 0);
    erwartet[0] = 1;  // the old master stays offered
    erwartet[3] = 1;
    erwartet[6] = 1;
    EXPECT_EQ(Flags(), erwartet);
}

}  // namespace
}  // namespace zemo
