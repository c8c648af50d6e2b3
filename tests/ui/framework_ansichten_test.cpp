// The framework's views: reached from the file management through "Staffelübergreifend",
// the division list, the order dialog and "Frame erstellen".

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "hilfe/ui_hilfe.h"
#include "html/framework_staffeln.h"
#include "ui/bilder.h"
#include "ui/t_frame_wk_reihe.h"
#include "ui/t_html_framework.h"
#include "ui/t_staffel_uebergreifend_form.h"
#include "ui/t_verwaltung.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Ankreuzen;
using test::Aufraeumen;
using test::Kind;
using test::Klick;
using test::Tippen;
using test::ZeileKlicken;

// Each test gets its own two-division setup in z; a() only forwards to z.u.a(), and every dialog
// below is built with that result.
class FrameworkAnsicht : public ::testing::Test {
protected:
    test::ZweiStaffeln z;
    Anwendung& a() { return z.u.a(); }

    // The framework dialog opened as the user reaches it.
    THTMLFramework* Oeffnen(TStaffelUebergreifendForm& form) {
        // The button is clicked instead of constructing the dialog, so the form's own handler
        // creates it as a child; the lookup by object name returns null if no dialog came up,
        // which each caller asserts against.
        Klick(Kind(&form, "HTMLFramework"));
        return Kind<THTMLFramework>(&form, "THTMLFramework");
    }
};

TEST_F(FrameworkAnsicht, DateiverwaltungOeffnetStaffeluebergreifend) {
    TVerwaltung verwaltung(a(), nullptr);
    verwaltung.show();
    // The cross-division form is created by the file management's button as a child of it, found
    // by its object name.
    Klick(Kind(&verwaltung, "Staffeluebergreifend"));
    auto* form = Kind<TStaffelUebergreifendForm>(&verwaltung, "TStaffelUebergreifendForm");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    Klick(Kind(form, "Zurueck"));
    // The check that no child form remains comes only after Aufraeumen(), so the form's removal
    // may be deferred past the "Zurueck" click itself.
    Aufraeumen();
    EXPECT_EQ(verwaltung.findChild<TStaffelUebergreifendForm*>(), nullptr);
}

TEST_F(FrameworkAnsicht, ZeilenHakenUndFrameErstellen) {
    TStaffelUebergreifendForm form(a(), nullptr);
    form.show();
    THTMLFramework* f = Oeffnen(form);
    ASSERT_NE(f, nullptr);
    // With no framework file present yet, opening reports that message through z.u.benutzer, which
    // records the texts shown to the user.
    EXPECT_EQ(z.u.benutzer.letzterText(), "Die Frameworkdatei konnte nicht gefunden werden !");
    // Two divisions: two rows shown, the others hidden.
    EXPECT_TRUE(Kind(f, "LigaChk2")->isVisibleTo(f));
    // Only as many rows as divisions are shown; isVisibleTo(f) judges a row against the dialog, so
    // the result does not depend on the dialog's own window state.
    EXPECT_FALSE(Kind(f, "LigaChk3")->isVisibleTo(f));
    EXPECT_FALSE(Kind(f, "LigaBox3")->isVisibleTo(f));
    const QString erste = Kind<QLabel>(f, "LigaLab1")->text();
    // Each row's title box starts out holding the division name shown in its label.
    EXPECT_EQ(Kind<QLineEdit>(f, "LigaBox1")->text(), erste);
    // The link edits follow their box.
    EXPECT_FALSE(Kind(f, "LinkBackEdit")->isEnabled());
    // Ticking LinkCheck is what enables LinkBackEdit, so the disabled check must come before it.
    Ankreuzen(Kind(f, "LinkCheck"));
    EXPECT_TRUE(Kind(f, "LinkBackEdit")->isEnabled());

    Ankreuzen(Kind(f, "LigaChk1"));
    Ankreuzen(Kind(f, "LigaChk2"));
    Tippen(Kind<QLineEdit>(f, "HTMLFrameTitelEdit"), "Bezirk Mitte");
    // The queued "Nein" answers the question asked after creation, so the file is not opened, yet
    // the question text is still recorded for the next check.
    z.u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(f, "FrameErstellen"));
    EXPECT_EQ(z.u.benutzer.letzterText(), "Wollen Sie die die Datei jetzt ansehen ?");
    Aufraeumen();
    EXPECT_EQ(form.findChild<THTMLFramework*>(), nullptr);
    // After creation the typed title is in the start page, the framework file exists in the Files
    // folder, and the cross-division form is usable again.
    EXPECT_NE(z.Seite("Startseite.htm").find("Bezirk Mitte"), std::string::npos);
    EXPECT_TRUE(fs::exists(FrameworkDatei(a().pfade.Pfad_Files)));
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(FrameworkAnsicht, ReihenfolgeDreihtDieZeilen) {
    TStaffelUebergreifendForm form(a(), nullptr);
    form.show();
    THTMLFramework* f = Oeffnen(form);
    ASSERT_NE(f, nullptr);
    const QString erste = Kind<QLabel>(f, "LigaLab1")->text();
    const QString zweite = Kind<QLabel>(f, "LigaLab2")->text();
    Klick(Kind(f, "Reihenfolge"));
    auto* reihe = Kind<TFrameWkReihe>(f, "TFrameWkReihe");
    ASSERT_NE(reihe, nullptr);
    // While the order dialog is open the framework dialog is disabled; it is enabled again only
    // once the order dialog has closed and Aufraeumen() has run.
    EXPECT_FALSE(f->isEnabled());
    ZeileKlicken(Kind<QListWidget>(reihe, "Namen"), 1);
    // Selecting row 1 and pressing "Hoch" swaps the first two names, so the second division now
    // heads the list.
    Klick(Kind(reihe, "Hoch"));
    EXPECT_EQ(Kind<QListWidget>(reihe, "Namen")->item(0)->text(), zweite);
    Klick(Kind(reihe, "Zurueck"));
    Aufraeumen();
    EXPECT_TRUE(f->isEnabled());
    // Closing the order dialog carries the new order back into the framework rows: the two labels
    // have traded places.
    EXPECT_EQ(Kind<QLabel>(f, "LigaLab1")->text(), zweite);
    EXPECT_EQ(Kind<QLabel>(f, "LigaLab2")->text(), erste);
}

TEST_F(FrameworkAnsicht, DatumsfelderFolgenDenWochenregeln) {
    TStaffelUebergreifendForm form(a(), nullptr);
    form.show();
    THTMLFramework* f = Oeffnen(form);
    ASSERT_NE(f, nullptr);
    // The date fields are usable only once WochenCheck is ticked.
    Ankreuzen(Kind(f, "WochenCheck"));
    auto* start = Kind<QDateEdit>(f, "Startdat");
    auto* ende = Kind<QDateEdit>(f, "EndeDat");
    EXPECT_TRUE(start->isEnabled());
    start->setDate(QDate(2026, 1, 7));  // a Wednesday
    // A start date is moved back to the Monday of its week: the Wednesday, day 7, becomes day 5.
    EXPECT_EQ(start->date(), QDate(2026, 1, 5));
    ende->setDate(QDate(2026, 1, 20));  // a Tuesday
    // An end date is moved forward to the Sunday of its week: the Tuesday, day 20, becomes day 25.
    EXPECT_EQ(ende->date(), QDate(2026, 1, 25));
    // The controller holds the adjusted start date, not the one that was set.
    EXPECT_EQ(f->steuerung().Startdat, DatumWert(2026, 1, 5));
}

}  // namespace
}  // namespace zemo
