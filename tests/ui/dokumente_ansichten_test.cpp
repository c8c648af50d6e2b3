// The receipts dialog under the teams dialog and the labels dialog under the addresses dialog:
// reached by their buttons, their fields and states, the document written and the caller
// enabled again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/t_etikett_druck_form.h"
#include "ui/t_ma_fu1.h"
#include "ui/t_team.h"
#include "ui/t_team_quittung_form.h"

namespace zemo {
namespace {

using test::Aufraeumen;
using test::Kind;
using test::Klick;
using test::Tippen;
using test::Umgebung;
using test::Zeilen;

TEST(TTeamQuittungForm, AusDemTeamDialogBetragPruefenErstellenUndSpeichern) {
    Umgebung u;
    test::EinTeam(u, {{"Eva", "Schulz"}});
    u.liga().Einstellungen.Staffelleiter.Ort.set("Ölbach");
    TTeam team(u.a(), nullptr);
    team.show();
    // Opening the receipts dialog disables the team dialog, which is enabled again only after the
    // receipts dialog is closed.
    Klick(Kind(&team, "Quittungen"));
    auto* d = team.findChild<TTeamQuittungForm*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(team.isEnabled());

    auto* euro = Kind<QLineEdit>(d, "Euro");
    // The defaults are the fee kind, 10 euros and 00 cents; the place comes from the league
    // leader's Ort set above, and the cent field takes at most two characters.
    EXPECT_EQ(Kind<QLineEdit>(d, "Art")->text(), QStringLiteral("Mannschaftsnenngeld"));
    EXPECT_EQ(euro->text(), QStringLiteral("10"));
    EXPECT_EQ(Kind<QLineEdit>(d, "Cent")->text(), QStringLiteral("00"));
    EXPECT_EQ(Kind<QLineEdit>(d, "Ort")->text(), QStringLiteral("Ölbach"));
    EXPECT_EQ(Kind<QLineEdit>(d, "Cent")->maxLength(), 2);
    // A letter is refused and the field keeps 10, while digits are taken: after typing 35 it reads
    // 35.
    Tippen(euro, "a");
    EXPECT_EQ(euro->text(), QStringLiteral("10"));
    Tippen(euro, "35");
    EXPECT_EQ(euro->text(), QStringLiteral("35"));

    // Creating writes one file, which the test user records as opened; the dialog stays open
    // afterwards.
    Klick(Kind(d, "QuittungenErstellen"));
    ASSERT_EQ(u.benutzer.geoeffnet.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(u.benutzer.geoeffnet[0]));
    EXPECT_TRUE(d->isVisible());

    Klick(Kind(d, "Zurueck"));
    EXPECT_FALSE(d->isVisible());
    // Cleanup runs before the checks that the team dialog is enabled again and that the typed 35
    // and the place were stored in the league settings.
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());
    EXPECT_EQ(u.liga().Einstellungen.QuittungEuro.get(), "35");
    EXPECT_EQ(u.liga().Einstellungen.QuittungOrt.get(), "Ölbach");
}

TEST(TEtikettDruckForm, AusDemAnschriftenDialogHakenAnzahlUndDrucken) {
    Umgebung u;
    test::EinTeam(u, {{"Eva", "Schulz"}});
    u.liga().team(1).Anschriften[1].Name.set("Sporthalle Mitte");
    TTeam team(u.a(), nullptr);
    team.show();
    // The addresses button sits on the second page, so that page is selected before the click.
    Kind<QTabWidget>(&team, "Seiten")->setCurrentIndex(1);  // "Teamdaten"
    Klick(Kind(&team, "AnschriftenAendern"));
    auto* anschriften = team.findChild<TMaFu1*>();
    ASSERT_NE(anschriften, nullptr);
    Klick(Kind(anschriften, "Etiketten"));
    auto* d = anschriften->findChild<TEtikettDruckForm*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(anschriften->isEnabled());

    auto* vonWem = Kind<QComboBox>(d, "VonWem");
    // The sender box lists all clubs first and then the one club; the club's text ends with a
    // space and is matched as it stands.
    ASSERT_EQ(vonWem->count(), 2);
    EXPECT_EQ(vonWem->itemText(0), QStringLiteral("Alle Vereine"));
    EXPECT_EQ(vonWem->itemText(1), QStringLiteral("TSV Dackeldorf "));
    auto* adressen = Kind<QListWidget>(d, "Adressen");
    EXPECT_EQ(Zeilen(adressen), (QStringList{"Mannschaftsführer", "Halle", "Abteilungsleiter"}));
    auto* drucken = Kind<QPushButton>(d, "Drucken");
    // Printing stays disabled while no address kind is ticked; ticking Halle enables it and
    // unticking it disables it again.
    EXPECT_FALSE(drucken->isEnabled());
    auto* anzahl = Kind<QSpinBox>(d, "Anzahl");
    // The count starts at 10 and steps by 2, so one stepUp gives 12, and the controller's Anzahl
    // follows at once without a refresh call.
    EXPECT_EQ(anzahl->value(), 10);
    anzahl->stepUp();
    EXPECT_EQ(anzahl->value(), 12);
    EXPECT_EQ(d->steuerung().Anzahl, 12);

    adressen->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(drucken->isEnabled());
    Klick(drucken);
    // Printing keeps the path of the written file in the controller's Datei.
    ASSERT_FALSE(d->steuerung().Datei.empty());
    EXPECT_TRUE(std::filesystem::exists(d->steuerung().Datei));
    adressen->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(drucken->isEnabled());

    Klick(Kind(d, "Zurueck"));
    EXPECT_FALSE(d->isVisible());
    Aufraeumen();
    EXPECT_TRUE(anschriften->isEnabled());
}

}  // namespace
}  // namespace zemo
