// The results views: the overview opened from the main menu lists the half and opens the
// match report; what is typed into the report's grid reaches the record on saving.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstring>

#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_main.h"
#include "ui/t_spiel_eig.h"

namespace zemo {
namespace {

using test::Beispielliga;
using test::DateiInhalt;
using test::Kind;
using test::Klick;
using test::Quelldatei;
using test::Umgebung;

int BelegteSlots(const LigaDaten& liga, int runde) {
    int n = 0;
    for (int s = 1; s <= kSpielSlots; ++s) n += liga.spiel(runde, s).belegt() ? 1 : 0;
    return n;
}

TEST(TErgebnisse, ZeigtDieRundeUndOeffnetDenSpielbericht) {
    Umgebung u;
    Beispielliga(u);
    TMain haupt(u.a());
    haupt.show();
    Klick(Kind(&haupt, QStringLiteral("Bereich4")));
    auto* e = haupt.findChild<TErgebnisse*>();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());

    auto* plan = Kind<QTableWidget>(e, QStringLiteral("Plan"));
    const int runde = e->steuerung().Runde;
    EXPECT_EQ(plan->rowCount(), BelegteSlots(u.liga(), runde));
    // Sorted by date: the first row is a match of the earliest day of the half.
    const int erster = e->steuerung().Reihenfolge.front();
    const std::string heim =
        u.liga().team(u.liga().spiel(runde, erster).HeimTeam).Vereinsname.get();
    EXPECT_TRUE(plan->item(0, 4)->text().startsWith(QString::fromStdString(heim)));

    emit plan->cellClicked(0, 0);
    auto* bericht = e->findChild<TSpielEig*>();
    ASSERT_NE(bericht, nullptr);
    EXPECT_TRUE(bericht->isVisible());
    EXPECT_EQ(bericht->steuerung().Slot, erster);
    EXPECT_FALSE(e->isEnabled());  // the overview waits for the report

    Klick(Kind(bericht, QStringLiteral("Abbrechen")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e->findChild<TSpielEig*>(), nullptr);
    EXPECT_TRUE(e->isEnabled());
}

TEST(TSpielEig, GetippteSaetzeUndErgebnisseLandenBeimSpeichernImSpiel) {
    Umgebung u;
    Beispielliga(u);
    // An unplayed match between two teams with rosters.
    SpielDaten& m = u.liga().spiel(1, 1);
    const SpielDaten vorher = m;
    SpielZuruecksetzen(u.liga(), u.a().pfade, 1, 1);
    m.HeimTeam = vorher.HeimTeam;
    m.GastTeam = vorher.GastTeam;
    m.Datum = vorher.Datum;
    m.Uhrzeit = vorher.Uhrzeit;
    m.Status = kStatusNichtGespielt;

    TSpielEig d(u.a(), 1, 1, nullptr);
    d.show();
    ASSERT_EQ(d.steuerung().Modus, SpielEigModus::Voll);
    Klick(Kind(&d, QStringLiteral("Ergebnisse")));
    ASSERT_EQ(d.steuerung().Seite, kSeiteErgebnisse);
    auto* satz = Kind<QLineEdit>(&d, QStringLiteral("Satz1_1"));
    if (!satz->isVisible()) Klick(Kind(&d, QStringLiteral("ChangeInputTypeButton")));
    ASSERT_TRUE(satz->isVisible());

    QTest::keyClicks(satz, "+5");
    QTest::keyClicks(Kind<QLineEdit>(&d, QStringLiteral("Satz1_2")), "-9");
    QTest::keyClicks(Kind<QLineEdit>(&d, QStringLiteral("Satz1_3")), "+8");
    QTest::keyClicks(Kind<QLineEdit>(&d, QStringLiteral("Satz1_4")), "+10");
    EXPECT_EQ(Kind<QComboBox>(&d, QStringLiteral("Ergebnis1"))->currentText(),
              QStringLiteral("3:1"));
    EXPECT_FALSE(Kind<QLineEdit>(&d, QStringLiteral("Satz1_5"))->isEnabled());

    // Game 2 as a game result, typed digit by digit: "1" becomes "1:".
    QTest::keyClicks(Kind<QComboBox>(&d, QStringLiteral("Ergebnis2"))->lineEdit(), "13");
    EXPECT_EQ(Kind<QComboBox>(&d, QStringLiteral("Ergebnis2"))->currentText(),
              QStringLiteral("1:3"));

    Klick(Kind(&d, QStringLiteral("Zurueck")));
    ASSERT_FALSE(d.isVisible());
    EXPECT_EQ(m.SpielErgebnis[0], 2);  // "3:1"
    EXPECT_EQ(m.Saetze[0][0], 6);
    EXPECT_EQ(m.Saetze[0][1], -10);
    EXPECT_EQ(m.Saetze[0][2], 9);
    EXPECT_EQ(m.Saetze[0][3], 11);
    EXPECT_EQ(m.SpielErgebnis[1], 5);  // "1:3"
    EXPECT_EQ(m.SpieleHeim, 1);
    EXPECT_EQ(m.SpieleGast, 1);
    EXPECT_EQ(m.Status, kStatusUnvollstaendig);  // two of sixteen games
}

}  // namespace
}  // namespace zemo
