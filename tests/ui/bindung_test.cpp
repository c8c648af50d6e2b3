// Colours cross from the controllers to the widgets in one byte order: a red of a controller
// is drawn red, a blue blue.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "core/steuerelemente.h"
#include "hilfe/testhilfe.h"
#include "ui/bindung.h"
#include "ui/t_team.h"

namespace zemo {
namespace {

// One case pairs a controller colour with the QColor the widget must show; SCOPED_TRACE labels
// each case by that colour's name.
struct FarbFall {
    Farbe farbe;
    QColor qt;
};

// Pure red and pure blue are both listed, so a swapped byte order fails one of them; 0x102030 has
// three distinct bytes and must come out as red 0x10, green 0x20, blue 0x30.
const FarbFall kFarben[] = {
    {farbe::Rot, QColor(255, 0, 0)},
    {Farbe{0x0000FF}, QColor(0, 0, 255)},
    {farbe::Gruen, QColor(0, 128, 0)},
    {Farbe{0x102030}, QColor(0x10, 0x20, 0x30)},
};

TEST(Bindungen, DieSchriftfarbeEinerBoxErscheintImWidget) {
    for (const FarbFall& f : kFarben) {
        SCOPED_TRACE(f.qt.name().toStdString());
        QWidget fenster;
        Auswahlbox box{"System", "", {"Bundesliga", "Kreisliga"}, 0};
        box.Schriftfarbe = f.farbe;
        Bindungen bindungen({});
        QComboBox* c = bindungen.Box(box, &fenster);
        // The box takes its colour only when Aktualisieren draws it; the palette is read after the
        // window is shown and polished, so the colour must survive the style's polish.
        bindungen.Aktualisieren();
        fenster.show();
        c->ensurePolished();
        EXPECT_EQ(c->palette().color(QPalette::Text), f.qt);
    }
}

TEST(TTeam, DerKopfEinesZurueckgezogenenTeamsIstRot) {
    test::Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    TeamDaten& t = u.liga().team(1);
    t.Name.set("TSV Dackeldorf");
    t.Vereinsname.set("TSV Dackeldorf 1920");
    t.TeamNr = 1;
    // With Zurueckgezogen set to 1 the header label, found by its object name Kopf, must show its
    // window text in pure red.
    t.Zurueckgezogen = 1;
    TTeam team(u.a(), nullptr);
    team.show();
    auto* kopf = team.findChild<QLabel*>(QStringLiteral("Kopf"));
    ASSERT_NE(kopf, nullptr);
    kopf->ensurePolished();
    EXPECT_EQ(kopf->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

}  // namespace
}  // namespace zemo
