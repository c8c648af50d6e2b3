/*
 * Implements the desktop test helpers: a timer-driven responder that answers modal message boxes
 * and file choosers, input sent through each widget's window handle, a waiting helper, and a
 * session that copies the program's shipped folders into a temporary folder and starts the program
 * there. The responder polls on the event loop, so it also runs inside the nested loop of a dialog
 * opened with exec. Its queued keys and file names are taken front first, one per box or chooser
 * answered. ImFenster must start its watch timer before calling `oeffnen`, because `oeffnen` may
 * block in the dialog's own loop.
 */
#include "desktop/schreibtisch.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "core/pfade.h"

namespace zemo::desktop {
namespace fs = std::filesystem;

// --- message boxes -------------------------------------------------------------------------

Antworter::Antworter() {
    // A 10 ms poll; it fires in whatever event loop is running, including a modal box's own.
    takt_.setInterval(10);
    QObject::connect(&takt_, &QTimer::timeout, this, [this] { Schauen(); });
    takt_.start();
}

// The swap empties texte_, so Anzahl drops to zero and the next call returns only texts noted
// after this one.
std::vector<std::string> Antworter::Abholen() {
    std::vector<std::string> t;
    t.swap(texte_);
    return t;
}

std::string Antworter::LetztenNehmen() {
    // An empty list gives an empty string.
    if (texte_.empty()) return {};
    std::string t = texte_.back();
    texte_.pop_back();
    return t;
}

bool Antworter::Aktiviert(QWidget* fenster) {
    // A window the window manager does not activate within a second is a fault of its own; it
    // is counted and answered all the same, so that the test goes on.
    if (QApplication::activeWindow() != fenster && ++wartet_ < 100) return false;
    // wartet_ counts polls: at 10 ms, polls 1 to 99 return false and the 100th (about a second)
    // answers anyway, counting the box as not activated.
    if (QApplication::activeWindow() != fenster) ++nichtAktiviert_;
    wartet_ = 0;
    // Remembered so the box is not answered twice while it is still shown after the key; the
    // QPointer turns null once the box is deleted.
    beantwortet_ = fenster;
    return true;
}

void Antworter::Notieren(const QString& text) {
    // Line breaks become '\r' so texts compare with the expected strings, which use '\r'.
    texte_.push_back(QString(text).replace(QChar('\n'), QChar('\r')).toStdString());
    // With kGrenze 12, the 13th text noted without Abholen or LetztenNehmen in between ends the
    // run.
    if (static_cast<int>(texte_.size()) > kGrenze) {
        // The box comes back whatever the answer, and the program cannot be left: the run
        // ends here, the X server goes with it.
        std::fprintf(stderr, "FEHLER: die Meldung kam %d mal: %s\n", kGrenze + 1,
                     texte_.back().c_str());
        std::fflush(stderr);
        // _Exit ends the process at once, without destructors or atexit handlers.
        std::_Exit(1);
    }
}

void Antworter::Schauen() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == beantwortet_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!Aktiviert(box)) return;
        Notieren(box->text());
        // Return unless Antwort queued another key.
        Qt::Key taste = Qt::Key_Return;
        if (!antworten_.empty()) {
            taste = antworten_.front();
            antworten_.pop_front();
        }
        QTest::keyClick(box->windowHandle(), taste);
    } else if (auto* wahl = qobject_cast<QFileDialog*>(modal)) {
        if (!Aktiviert(wahl)) return;
        Notieren(QStringLiteral("Dateiauswahl: ") + wahl->windowTitle());
        // With no file queued the chooser is cancelled.
        if (dateien_.empty()) {
            QTest::keyClick(wahl->windowHandle(), Qt::Key_Escape);
            return;
        }
        // The name typed into the chooser's name field, as a user does.
        auto* name = wahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Cleared so the typed name replaces whatever the field proposed.
        if (name) name->clear();
        Tippen(wahl, QString::fromStdString(dateien_.front().string()));
        dateien_.pop_front();
        QTest::keyClick(wahl->windowHandle(), Qt::Key_Return);
    }
}

// --- input -----------------------------------------------------------------------------------

void Klick(QWidget* w, QPoint stelle) {
    if (!w) {
        ADD_FAILURE() << "Klick ins Leere";
        return;
    }
    // The default point means the widget's centre.
    if (stelle == QPoint(-1, -1)) stelle = w->rect().center();
    QWidget* fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(fenster, stelle));
}

void Taste(QWidget* fensterVon, Qt::Key taste, Qt::KeyboardModifiers mit) {
    QTest::keyClick(fensterVon->window()->windowHandle(), taste, mit);
}

void Tippen(QWidget* fensterVon, const QString& text) {
    QWindow* fenster = fensterVon->window()->windowHandle();
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            QTest::keyClick(fenster, Qt::Key_Tab);
        else if (c == QLatin1Char('\n'))
            QTest::keyClick(fenster, Qt::Key_Return);
        else
            QTest::keyClick(fenster, c.toLatin1());
    }
}

void Aktivieren(QWidget* w) {
    // winId gives the native window id that xdotool hands to the window manager; a nonzero exit is
    // recorded as a failure and the test goes on.
    const QString fenster = QString::number(w->window()->winId());
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), fenster}) !=
        0)
        ADD_FAILURE() << "xdotool windowactivate " << fenster.toStdString();
}

void Wegschalten() {
    QWidget fremd;
    fremd.resize(200, 100);
    fremd.show();
    fremd.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fremd));
    fremd.hide();
    // Gone once the window manager has taken the activation away from it.
    Warten([&] { return QApplication::activeWindow() != &fremd; }, 1000);
}

bool Warten(const std::function<bool()>& bedingung, int ms) {
    return QTest::qWaitFor(bedingung, ms);
}

// --- the program -----------------------------------------------------------------------------

Sitzung::Sitzung() {
    // Only the folders present in the program directory are copied; Export, Temp and Bericht are
    // created empty.
    const fs::path quelle = ZEMO_PROGRAMM_DIR;
    for (const char* o : {"Files", "HTML", "Templates"})
        if (fs::exists(quelle / o))
            fs::copy(quelle / o, ordner_.pfad() / o, fs::copy_options::recursive);
    for (const char* o : {"Export", "Temp", "Bericht"}) fs::create_directories(ordner_.pfad() / o);
    fs::remove(Sicherung());
    // Read before the program starts, so it holds the league as shipped.
    ligaVorher_ = test::DateiInhalt(Liga());
    programm_ = ProgrammStarten(ordner_.pfad(), Liga().string());
    if (!programm_) return;
    // The result is not checked; a main window that is slow to activate still leaves the session
    // running.
    Warten([this] { return QApplication::activeWindow() == programm_->fenster.get(); }, 5000);
}

Sitzung::~Sitzung() {
    // Dialogs opened over the main window go with it.
    programm_.reset();
}

bool Sitzung::ImFenster(const std::function<bool(QWidget*)>& passt,
                        const std::function<void()>& oeffnen,
                        const std::function<void(QWidget*)>& darin) {
    bool gelaufen = false;
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeWindow();
        if (!w || !passt(w)) return;
        // Stopped before `darin` so that it runs only once, even if `darin` runs its own event
        // loop.
        wache.stop();
        gelaufen = true;
        darin(w);
    });
    wache.start();
    oeffnen();
    // If `oeffnen` blocked until `darin` closed the dialog, gelaufen is already true and this
    // returns at once.
    Warten([&] { return gelaufen; }, 3000);
    wache.stop();
    return gelaufen;
}

bool Sitzung::ImDialog(const QString& name, const std::function<void()>& oeffnen,
                       const std::function<void(QDialog*)>& darin) {
    return ImFenster(
        [&](QWidget* w) { return qobject_cast<QDialog*>(w) && w->objectName() == name; }, oeffnen,
        [&](QWidget* w) { darin(qobject_cast<QDialog*>(w)); });
}

bool Sitzung::HauptmenueAntwortet() {
    const int vorher = antworter_.Anzahl();
    // Queued before the click so the question is answered No; success needs exactly one new text,
    // the expected question, which is taken out of the list.
    antworter_.Antwort(Qt::Key_Escape);
    Klick(Kind(&hauptfenster(), "Projektschild"));
    if (!Warten([&] { return antworter_.Anzahl() > vorher; }, 2000)) return false;
    return antworter_.Anzahl() == vorher + 1 &&
           antworter_.LetztenNehmen() == "Soll das Dateiverzeichnis geöffnet werden ?";
}

}  // namespace zemo::desktop
