// The mail dialog and the internet chooser on screen: reached from the main menu, bound to
// their controllers, and a transfer that fails while the window keeps going.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "core/ini.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "ui/bilder.h"
#include "ui/t_internet_form.h"
#include "ui/t_mail_form.h"
#include "ui/t_main.h"
#include "ui/t_ranora_form.h"
#include "ui/t_verwaltung.h"

namespace zemo {
namespace {

using test::Aufraeumen;
using test::Kind;
using test::Klick;
using test::Tippen;
using test::Umgebung;

// The open mail dialog of a window, if any.
TMailForm* OffeneMail(QWidget* fenster) {
    // Hidden dialogs, such as one already rejected, are skipped, and the first visible mail dialog
    // is returned.
    for (TMailForm* d : fenster->findChildren<TMailForm*>())
        if (d->isVisible()) return d;
    return nullptr;
}

// Finds the main window label whose text ends with the entry name; if none matches, ADD_FAILURE
// records a failure naming the text and the function returns null.
QLabel* ServiceEintrag(TMain& haupt, const QString& text) {
    for (QLabel* l : haupt.findChildren<QLabel*>())
        if (l->text().endsWith(text)) return l;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

// Each case builds its own environment and main window, so a dialog left over from the previous
// case cannot be picked up by OffeneMail.
TEST(TMailForm, DasServicemenueOeffnetDieMailImGewaehltenModus) {
    struct Fall {
        const char* eintrag;
        const char* knopf;
        const char* betreff;
    };
    for (const Fall fall : {Fall{"Supportanfrage", "Support", "Supportanfrage zu ZEMO"},
                            Fall{"Fehler melden", "Fehler", "Fehlfunktion von ZEMO melden"}}) {
        Umgebung u;
        TMain haupt(u.a());
        haupt.show();
        QTest::mouseClick(ServiceEintrag(haupt, QString::fromUtf8(fall.eintrag)), Qt::LeftButton);
        TMailForm* mail = OffeneMail(&haupt);
        ASSERT_NE(mail, nullptr) << fall.eintrag;
        // The menu entry picks the mode: the matching radio button is checked, the subject is
        // preset, and the body starts with the greeting line.
        EXPECT_TRUE(Kind<QRadioButton>(mail, fall.knopf)->isChecked());
        EXPECT_EQ(Kind<QLineEdit>(mail, "Betreff")->text(), QString::fromUtf8(fall.betreff));
        EXPECT_TRUE(Kind<QPlainTextEdit>(mail, "Text")
                        ->toPlainText()
                        .startsWith(QStringLiteral("Hallo ORBQ-Team !\n")));
        mail->reject();
        EXPECT_FALSE(mail->isVisible());
    }
}

TEST(TMailForm, EinAbgewiesenerVersandLaesstDenDialogMitAllemOffen) {
    Umgebung u;
    IniDatei ini;
    ini.setzen("Support", "Server", "127.0.0.1");
    // A server address with nothing listening on port 1 makes the send fail.
    ini.setzen("Support", "Port", "1");  // nothing listens there
    ini.setzen("Support", "Absender", "zemo@orbq.example");
    ini.setzen("Support", "Empfaenger", "support@orbq.example");
    // The support settings are written before the dialog is created, so they are in place by the
    // time of the send.
    ini.Schreiben(u.a().pfade.ProgrammPfad / "Setting.ini");
    TMailForm mail(u.a(), MailModus::Support, nullptr);
    mail.show();
    Tippen(Kind<QLineEdit>(&mail, "Name"), "Eva Beispiel");
    auto* text = Kind<QPlainTextEdit>(&mail, "Text");
    // The cursor goes to the end first, so the typed sentence follows the preset greeting instead
    // of being placed before it.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, "Die Tabelle stimmt nicht.");
    // Switching to "Fehler" replaces the subject, while the name stays in the controller.
    Klick(Kind<QRadioButton>(&mail, "Fehler"));
    EXPECT_EQ(mail.steuerung().Name.Text, "Eva Beispiel");
    EXPECT_EQ(Kind<QLineEdit>(&mail, "Betreff")->text(),
              QStringLiteral("Fehlfunktion von ZEMO melden"));

    // The spy is attached before the click, so the gesendet signal cannot be emitted before
    // anything is listening for it.
    QSignalSpy fertig(&mail, &TMailForm::gesendet);
    Klick(Kind(&mail, "Senden"));
    // The transfer runs on its own thread: the window is back at once and waits for it.
    ASSERT_TRUE(mail.sendet());
    EXPECT_FALSE(Kind(&mail, "Senden")->isEnabled());
    EXPECT_TRUE(Kind(&mail, "Laeuft")->isVisible());
    // The wait runs the event loop for up to 30 seconds, which lets the worker's completion reach
    // the dialog.
    ASSERT_TRUE(fertig.wait(30000));
    EXPECT_TRUE(mail.isVisible());
    EXPECT_TRUE(Kind(&mail, "Senden")->isEnabled());
    EXPECT_FALSE(Kind(&mail, "Laeuft")->isVisible());
    // Exactly two messages appear: the notice that the send is starting, then the error text;
    // rfind with position 0 returning 0 is a starts-with check.
    ASSERT_EQ(u.benutzer.texte().size(), 2u);
    EXPECT_EQ(u.benutzer.texte()[0], "Ihre Anfrage wir jetzt verschickt !");
    EXPECT_EQ(u.benutzer.texte()[1].rfind(
                  "Die Anfrage konnte nicht versand werden. Es trat folgender Fehler auf : \r", 0),
              0u);
    // After the failure the body holds the greeting, the intro line of "Fehler" mode and the typed
    // sentence, and the name field is unchanged.
    EXPECT_EQ(text->toPlainText().toStdString(),
              "Hallo ORBQ-Team !\nIch möchte eine Fehlfunktion von ZEMO melden :\n\n"
              "Die Tabelle stimmt nicht.");
    EXPECT_EQ(Kind<QLineEdit>(&mail, "Name")->text(), QStringLiteral("Eva Beispiel"));
}

TEST(TInternetForm, DieVerwaltungOeffnetDieAuswahlUndSieDieMail) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.show();
    auto* verwaltung = haupt.findChild<TVerwaltung*>();
    ASSERT_NE(verwaltung, nullptr);
    Klick(Kind(verwaltung, "Internet"));
    auto* auswahl = haupt.findChild<TInternetForm*>();
    ASSERT_NE(auswahl, nullptr);
    EXPECT_TRUE(auswahl->isVisible());
    // The retired service: a message, and the chooser stays.
    Klick(Kind(auswahl, "Ranora1"));
    EXPECT_EQ(u.benutzer.letzterText(), "Der Support für Ranora 1.0 wurde eingestellt.");
    EXPECT_TRUE(auswahl->isVisible());
    Klick(Kind(auswahl, "Fehler"));
    // "Fehler" hides the chooser; the mail dialog is looked up after Aufraeumen() and opens in
    // Fehler mode.
    EXPECT_FALSE(auswahl->isVisible());
    Aufraeumen();
    TMailForm* mail = OffeneMail(&haupt);
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->steuerung().Modus, MailModus::Fehler);
    mail->reject();
}

TEST(TRanoraForm, DasAbgleichsbildOeffnetDenAbgleich) {
    Umgebung u;
    TMain haupt(u.a());
    haupt.show();
    // The picture opens the sync dialog directly, with no chooser created on the way.
    Klick(Kind<Bild>(&haupt, "Abgleich"));
    auto* abgleich = haupt.findChild<TRanoraForm*>();
    ASSERT_NE(abgleich, nullptr);
    EXPECT_TRUE(abgleich->isVisible());
    EXPECT_EQ(haupt.findChild<TInternetForm*>(), nullptr);
    abgleich->reject();
}

}  // namespace
}  // namespace zemo
