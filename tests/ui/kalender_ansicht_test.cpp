// The division's calendar, opened from the base data: an entry typed into its fields reaches
// the record, and the base data show the new count when it closes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/t_feiertag_form.h"
#include "ui/t_grunddaten.h"

namespace zemo {
namespace {

using test::Kind;
using test::Klick;
using test::Umgebung;

TEST(TFeiertagForm, EinNeuerEintragStehtInDerLigaUndInDenGrunddaten) {
    Umgebung u;
    TGrunddaten g(u.a(), nullptr);
    g.show();
    Klick(Kind(&g, "ListeEditieren"));
    auto* kalender = g.findChild<TFeiertagForm*>();
    ASSERT_NE(kalender, nullptr);
    ASSERT_TRUE(kalender->isVisible());

    Klick(Kind(kalender, "NeuerEintrag"));
    auto* speichern = Kind<QPushButton>(kalender, "Speichern");
    QTest::keyClicks(Kind<QLineEdit>(kalender, "Name"), "He");
    EXPECT_FALSE(speichern->isEnabled());  // a name needs three characters
    QTest::keyClicks(Kind<QLineEdit>(kalender, "Name"), "rbstferien");
    ASSERT_TRUE(speichern->isEnabled());
    Klick(speichern);

    const FeiertagDaten& f = u.liga().Einstellungen.Feiertage[0];
    EXPECT_EQ(f.Name.get(), "Herbstferien");
    EXPECT_EQ(f.Typ, kFerien);  // a new entry starts as school holidays
    EXPECT_EQ(kalender->steuerung().Liste.size(), 1u);

    Klick(Kind(kalender, "Zurueck"));
    EXPECT_EQ(g.steuerung().FeiertagLab, FeiertageZeile(u.liga()));
    EXPECT_EQ(Kind<QLabel>(&g, "FeiertagLab")->text().toStdString(), g.steuerung().FeiertagLab);
}

}  // namespace
}  // namespace zemo
