// How the views behave under the keyboard and the mouse: fields that are entered, left and
// pasted into, lists moved by the arrow keys, message boxes that keep the lines of their
// texts, window titles and file choosers as the desktop shows them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "stats/interne_stat.h"
#include "teams/team.h"
#include "teams/team_datei.h"
#include "ui/programm.h"
#include "ui/qt_benutzer.h"
#include "ui/t_credits.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_grunddaten.h"
#include "ui/t_interne_stat.h"
#include "ui/t_main.h"
#include "ui/t_neu_team.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_team.h"
#include "ui/t_verwaltung.h"

namespace zemo {
namespace {

using test::Beispielliga;
using test::DateiInhalt;
using test::EinTeam;
using test::Kind;
using test::Klick;
using test::Quelldatei;
using test::Umgebung;

// Escape and the title bar: every dialog treats them as its own way out.
void Schliessen(QDialog& d) { d.reject(); }

// Focus moves only inside the active window.
void Aktivieren(QWidget& fenster) {
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
}

// The message box shown now, if any.
QMessageBox* OffeneMeldung() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// --- base data: the base-points field ---------------------------------------------------

TEST(TGrunddaten, BasispunkteFeldBedientSichWieJedesEingabefeld) {
    Umgebung u;
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.DateiName.set("Kreis");
    e.ExtraQuotient = 2;  // a quotient with base points: the field is enabled
    e.QuotientBasis.set(150);
    TGrunddaten g(u.a(), nullptr);
    Aktivieren(g);
    Kind<QTabWidget>(&g, "Seiten")->setCurrentIndex(1);
    auto* feld = Kind<QLineEdit>(&g, "QuotientBasisEdit");
    ASSERT_TRUE(feld->isEnabled());
    feld->setFocus();
    ASSERT_TRUE(feld->hasFocus());

    // The cursor keys move the cursor, and digits go where it stands.
    QTest::keyClick(feld, Qt::Key_Home);
    QTest::keyClick(feld, Qt::Key_Right);
    QTest::keyClicks(feld, "7");
    EXPECT_EQ(feld->text(), QStringLiteral("1750"));
    QTest::keyClick(feld, Qt::Key_End);
    QTest::keyClick(feld, Qt::Key_Left);
    QTest::keyClicks(feld, "2x");  // the letter is refused
    EXPECT_EQ(feld->text(), QStringLiteral("17520"));

    // Pasting by mouse (the context menu, the middle button) and dropping go through the
    // same check as typing: a word does not get in, a number does, at the cursor.
    QGuiApplication::clipboard()->setText(QStringLiteral("zwanzig"));
    feld->paste();
    EXPECT_EQ(feld->text(), QStringLiteral("17520"));
    QMimeData wort;
    wort.setText(QStringLiteral("Punkte"));
    QDropEvent fallen(QPointF(2, 2), Qt::CopyAction, &wort, Qt::LeftButton, {});
    QApplication::sendEvent(feld, &fallen);
    EXPECT_EQ(feld->text(), QStringLiteral("17520"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    QTest::keyClick(feld, Qt::Key_Home);
    feld->paste();
    EXPECT_EQ(feld->text(), QStringLiteral("317520"));

    // Tab and Shift+Tab leave the field as in any edit.
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_FALSE(feld->hasFocus());
    QWidget* danach = QApplication::focusWidget();
    ASSERT_NE(danach, nullptr);
    QTest::keyClick(danach, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(feld->hasFocus());

    Schliessen(g);  // Escape stores as the back picture does
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(e.QuotientBasis.get(), 317520);
}

TEST(TGrunddaten, HilfeBeiDerHomepage) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    TGrunddaten g(u.a(), nullptr);
    g.show();
    Kind<QTabWidget>(&g, "Seiten")->setCurrentIndex(3);
    Klick(Kind(&g, "HomepageHilfe"));
    EXPECT_EQ(u.benutzer.letzterText(),
              "Bitte tragen Sie hier die Adresse ein, unter der die Statistiken\r"
              "im Internet zu finden sind. Sollten Sie keinen Export für das\r"
              "Internet machen, lassen Sie das Feld bitte frei.");
    Schliessen(g);
}

// --- teams ---------------------------------------------------------------------------------

TEST(TTeam, EineGetippteZeitWirdBeimSchliessenGeprueftWieBeimVerlassen) {
    struct Fall {
        const char* getippt;
        bool escape;  // else the back picture
        const char* gespeichert;
        std::size_t meldungen;
    };
    for (const Fall& f : {Fall{"1930", true, "19:30", 0}, Fall{"1930", false, "19:30", 0},
                          Fall{"7", true, "", 1}, Fall{"7", false, "", 1}}) {
        SCOPED_TRACE(std::string(f.getippt) + (f.escape ? " Escape" : " Zurück"));
        Umgebung u;
        EinTeam(u, {{"Anna", "Alt"}});
        TTeam t(u.a(), nullptr);
        Aktivieren(t);
        Kind<QTabWidget>(&t, "Seiten")->setCurrentIndex(1);
        auto* zeit = Kind<QLineEdit>(&t, "Zeit");
        zeit->setFocus();
        QTest::keyClicks(zeit, f.getippt);
        if (f.escape)
            QTest::keyClick(zeit, Qt::Key_Escape);
        else
            Klick(Kind(&t, "Zurueck"));
        EXPECT_FALSE(t.isVisible());
        EXPECT_EQ(u.liga().team(1).Zeit.get(), f.gespeichert);
        EXPECT_EQ(u.benutzer.protokoll.size(), f.meldungen);
        if (f.meldungen) {
            EXPECT_EQ(u.benutzer.letzterText(), "Die Uhrzeit ist nicht gültig !");
        }
    }
}

TEST(TTeam, PfeiltastenBewegenDieAuswahlImKader) {
    Umgebung u;
    EinTeam(u, {{"Anna", "Alt"}, {"Bernd", "Bach"}, {"Carla", "Cors"}});
    TTeam t(u.a(), nullptr);
    Aktivieren(t);
    auto* kader = Kind<QListWidget>(&t, "KaderListe");
    ASSERT_EQ(kader->count(), 3);
    kader->setFocus();
    const auto ausgewaehlt = [&] {
        int zeile = -1;
        for (int i = 0; i < kader->count(); ++i)
            if (kader->item(i)->background().color() == QColor(0xC1, 0xC1, 0xC1)) zeile = i;
        return zeile;
    };
    EXPECT_EQ(ausgewaehlt(), 0);
    QTest::keyClick(kader, Qt::Key_Down);
    EXPECT_EQ(ausgewaehlt(), 1);
    QTest::keyClick(kader, Qt::Key_Down);
    QTest::keyClick(kader, Qt::Key_Down);  // the last line stays selected
    EXPECT_EQ(ausgewaehlt(), 2);
    QTest::keyClick(kader, Qt::Key_Up);
    EXPECT_EQ(ausgewaehlt(), 1);

    // Backspace deletes the player the arrows selected.
    u.benutzer.antworten = {Antwort::Ja};
    QTest::keyClick(kader, Qt::Key_Backspace);
    ASSERT_EQ(kader->count(), 2);
    EXPECT_TRUE(kader->item(0)->text().contains(QStringLiteral("Alt")));
    EXPECT_TRUE(kader->item(1)->text().contains(QStringLiteral("Cors")));
    EXPECT_TRUE(u.liga().spieler(2).Nachname.leer());
    Schliessen(t);
}

TEST(TNeuTeam, WasInsVorbelegteLangeNamensfeldGetipptWirdErsetztDenText) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    TTeam team(u.a(), nullptr);
    team.show();
    Klick(Kind(&team, "NeuesTeam"));
    auto* neu = team.findChild<TNeuTeam*>();
    ASSERT_NE(neu, nullptr);
    Aktivieren(*neu);
    auto* name = Kind<QLineEdit>(neu, "Name");
    auto* lang = Kind<QLineEdit>(neu, "NameLang");
    name->setFocus();
    QTest::keyClicks(name, "TTC Musterstadt");
    ASSERT_EQ(lang->text(), QStringLiteral("TTC Musterstadt"));  // filled from the short name

    // Entered by a click (at the end of the text, where the cursor would go) ...
    QTest::mouseClick(lang, Qt::LeftButton, {}, QPoint(lang->width() - 4, lang->height() / 2));
    ASSERT_TRUE(lang->hasFocus());
    QTest::qWait(0);
    QTest::keyClicks(lang, "Tischtennisclub Musterstadt");
    EXPECT_EQ(lang->text(), QStringLiteral("Tischtennisclub Musterstadt"));

    // ... and by the keyboard.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);  // to "Nr."
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(lang->hasFocus());
    QTest::qWait(0);
    QTest::keyClicks(lang, "TTC Musterstadt e.V.");
    EXPECT_EQ(lang->text(), QStringLiteral("TTC Musterstadt e.V."));
    Schliessen(*neu);
    Schliessen(team);
}

// --- match report and results overview ---------------------------------------------------

// Where a word of a label is drawn, as a horizontal range in `bezug`'s coordinates.
std::pair<int, int> WortLage(QLabel* l, const QString& wort, QWidget* bezug) {
    const QFontMetrics masse(l->font());
    const QString text = l->text();
    const QRect inhalt = l->contentsRect();
    int links = inhalt.left();
    if (l->alignment() & Qt::AlignHCenter)
        links += (inhalt.width() - masse.horizontalAdvance(text)) / 2;
    else if (l->alignment() & Qt::AlignRight)
        links += inhalt.width() - masse.horizontalAdvance(text);
    links += masse.horizontalAdvance(text.left(text.indexOf(wort)));
    const int x = l->mapTo(bezug, QPoint(links, 0)).x();
    return {x, x + masse.horizontalAdvance(wort)};
}

TEST(TSpielEig, DieSatzkoepfeStehenUeberIhrenKaestchen) {
    Umgebung u;
    Beispielliga(u);
    TSpielEig d(u.a(), 1, 1, nullptr);
    d.resize(1100, 760);
    d.show();
    Klick(Kind(&d, "Ergebnisse"));
    auto* satz = Kind<QLineEdit>(&d, "Satz1_1");
    if (!satz->isVisible()) Klick(Kind(&d, "ChangeInputTypeButton"));
    ASSERT_TRUE(satz->isVisible());
    QApplication::processEvents();

    const QList<QLabel*> labels = d.findChildren<QLabel*>();
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        const QString wort = QStringLiteral("Satz%1").arg(j);
        QLabel* kopf = nullptr;
        for (QLabel* l : labels)
            if (l->isVisible() && l->text().contains(wort)) kopf = l;
        ASSERT_NE(kopf, nullptr);
        auto* kaestchen = Kind<QLineEdit>(&d, QStringLiteral("Satz1_%1").arg(j).toUtf8().data());
        const int links = kaestchen->mapTo(&d, QPoint(0, 0)).x();
        const auto [anfang, ende] = WortLage(kopf, wort, &d);
        const int mitte = (anfang + ende) / 2;
        EXPECT_GE(mitte, links);
        EXPECT_LE(mitte, links + kaestchen->width());
        EXPECT_LT(kopf->mapTo(&d, QPoint(0, 0)).y(), kaestchen->mapTo(&d, QPoint(0, 0)).y());
    }
    Schliessen(d);
}

TEST(TErgebnisse, DerEditorstartZeigtSeinenFortschritt) {
    Umgebung u;
    Beispielliga(u);
    TErgebnisse e(u.a(), nullptr);
    e.show();
    auto* panel = Kind(&e, "EditorStart");
    auto* balken = Kind<QProgressBar>(&e, "EditorFortschritt");
    ASSERT_TRUE(panel && balken);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(balken->maximum(), kSpielSlots);
    std::vector<int> werte;
    bool immerSichtbar = true;
    QObject::connect(balken, &QProgressBar::valueChanged, [&](int wert) {
        werte.push_back(wert);
        immerSichtbar = immerSichtbar && panel->isVisible();
    });
    Klick(Kind(&e, "Editormodus"));
    ASSERT_TRUE(e.steuerung().Editormodus);
    const int zeilen = static_cast<int>(e.steuerung().Editor.size());
    ASSERT_GT(zeilen, 0);
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte.back(), zeilen);
    EXPECT_TRUE(immerSichtbar);
    const QList<QLabel*> texte = panel->findChildren<QLabel*>();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_EQ(texte[0]->text(), QStringLiteral("Editor wird gestartet"));
    EXPECT_FALSE(panel->isVisible());  // gone once the rows stand
    Schliessen(e);
}

// --- internal statistics ---------------------------------------------------------------

TEST(TInterneStat, DieTabelleZeigtLangeVereinsnamenGanz) {
    Umgebung u;
    Beispielliga(u);
    const LigaDaten& liga = u.liga();
    TInterneStat ansicht(u.a(), Statistik::Tabelle, 0, nullptr);
    ansicht.show();
    const QStringList zeilen =
        Kind<QTextEdit>(&ansicht, "Text")->toPlainText().split(QLatin1Char('\n'));
    const qsizetype kopf =
        zeilen.indexOf(QRegularExpression(QStringLiteral(".*Verein/Mannschaft.*")));
    ASSERT_GE(kopf, 0);
    // Each row's number of matches ends below "SP", however long the names before it.
    const qsizetype sp = zeilen[kopf].indexOf(QStringLiteral("SP")) + 1;
    int lang = 0;  // names longer than the column of the header
    for (int t = 1; t <= kTeams; ++t) {
        if (!liga.team(t).belegt()) continue;
        const QString name = QString::fromStdString(StatTeamName(liga, t));
        SCOPED_TRACE(name.toStdString());
        if (name.size() > 25) ++lang;
        const auto zeile =
            std::find_if(zeilen.begin() + kopf + 2, zeilen.end(),
                         [&](const QString& z) { return z.contains(name + QLatin1Char(' ')); });
        ASSERT_NE(zeile, zeilen.end());
        EXPECT_TRUE(zeile->at(sp).isDigit()) << zeile->toStdString();
        EXPECT_EQ(zeile->at(sp + 1), QLatin1Char(' '));
    }
    EXPECT_GT(lang, 0);  // the sample league's long club names are the point
    Schliessen(ansicht);
}

// --- message boxes, titles, file choosers --------------------------------------------------

TEST(QtBenutzer, MeldungenBrechenNurAnDenZeilenendenIhresTextes) {
    QtBenutzer b;
    const std::string texte[] = {
        kTeamHilfe,
        Grunddaten::HilfeText(GrunddatenHilfe::PersDaten),
        Grunddaten::HilfeText(GrunddatenHilfe::Ersatzspieler),
    };
    for (const std::string& text : texte) {
        SCOPED_TRACE(text.substr(0, 40));
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = OffeneMeldung();
            ASSERT_NE(box, nullptr);
            gesehen = true;
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QFontMetrics masse(label->font());
            for (const QString& zeile : label->text().split(QLatin1Char('\n')))
                EXPECT_LE(masse.horizontalAdvance(zeile), label->contentsRect().width())
                    << zeile.toStdString();
            box->done(0);
        });
        b.Meldung(text);
        EXPECT_TRUE(gesehen);
    }
}

TEST(QtBenutzer, DerDateiwaehlerNenntDasMusterDerTeamdateiEinmal) {
    Umgebung u;
    QtBenutzer b;
    QStringList angeboten;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* waehler = qobject_cast<QFileDialog*>(w);
            if (!waehler || !waehler->isVisible()) continue;
            if (auto* typen = waehler->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < typen->count(); ++i) angeboten << typen->itemText(i);
            waehler->reject();
        }
    });
    b.DateiOeffnen(u.a().pfade.Pfad_Temp, kTeamDateiFilter);
    EXPECT_EQ(angeboten, QStringList{QStringLiteral("ZEMO Team Dateien (*.Team)")});
}

TEST(Programm, FenstertitelNennenDasProgrammNurSelbst) {
    const QLocale sprache;
    ProgrammEinrichten();
    QLocale::setDefault(sprache);  // the other views' tests keep theirs
    // The desktop appends an application display name to every window title that does not
    // end with it ("ZEMO 7.00c — ZEMO"); the program sets none, so the display name is the
    // plain application name, following it.
    const QString name = QApplication::applicationName();
    QApplication::setApplicationName(QStringLiteral("Probe"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Probe"));
    QApplication::setApplicationName(name);
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("ZEMO"));
}

// --- main menu: "Kontakt" and "Credits" --------------------------------------------------

TEST(TMain, KontaktUndCreditsZeigenJeIhrFenster) {
    Umgebung u;
    test::DateiSchreiben(
        u.ordner / "Setting.ini",
        "[Hersteller]\r\nHomepage=https://example.org/\r\nEMail=info@example.org\r\n");
    u.liga().Einstellungen.DateiName.set("Kreis");
    TMain haupt(u.a());
    haupt.show();

    // "Kontakt" of the service panel: the maker's logo and address lead to his page and mail.
    QString kontakt;
    QTimer::singleShot(0, [&] {
        auto* c = qobject_cast<TCredits*>(QApplication::activeModalWidget());
        ASSERT_NE(c, nullptr);
        kontakt = c->windowTitle();
        EXPECT_EQ(Kind<QLabel>(c, "Version")->text(),
                  QStringLiteral("ZEMO Version 7.00c vom 17.12.2008"));
        Klick(Kind(c, "Logo"));
        auto* adresse = Kind<QLabel>(c, "EMail");
        EXPECT_EQ(adresse->text(), QStringLiteral("info@example.org"));
        QEnterEvent hinein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(adresse, &hinein);
        EXPECT_TRUE(c->steuerung().EMailHervorgehoben);
        QEvent hinaus(QEvent::Leave);
        QApplication::sendEvent(adresse, &hinaus);
        EXPECT_FALSE(c->steuerung().EMailHervorgehoben);
        Klick(adresse);
        Klick(Kind(c, "Zurueck"));
    });
    auto* eintrag = [&]() -> QLabel* {
        for (QLabel* l : Kind(&haupt, "Servicemenue")->findChildren<QLabel*>())
            if (l->text().endsWith(QStringLiteral("Kontakt"))) return l;
        return nullptr;
    }();
    ASSERT_NE(eintrag, nullptr);
    // The entry acts on the release of the button; it returns when the window was closed.
    QMouseEvent loslassen(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(eintrag, &loslassen);
    EXPECT_EQ(kontakt, QStringLiteral("ZEMO 7.00c"));
    EXPECT_EQ(u.benutzer.geoeffnet,
              (std::vector<std::string>{"https://example.org/", "mailto:info@example.org"}));

    // "Credits" of the file management: another window, about the program.
    TVerwaltung* v = haupt.verwaltung();
    v->ZeigenAusMenue();
    v->show();
    bool credits = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(qobject_cast<TCredits*>(w), nullptr);
        credits = qobject_cast<TProgrammInfo*>(w) != nullptr;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Credits"));
        Klick(Kind(w, "Zurueck"));
    });
    Klick(Kind(v, "Credits"));
    EXPECT_TRUE(credits);
    v->reject();
}

}  // namespace
}  // namespace zemo
