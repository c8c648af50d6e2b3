#include "desktop/desktop.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/liga_datei.h"

namespace zemo::desktop {

namespace {

bool Frei(std::size_t stelle, const std::vector<Bytebereich>& frei) {
    for (const Bytebereich& b : frei)
        if (stelle >= b.anfang && stelle < b.anfang + b.laenge) return true;
    return false;
}

// A control that acts on focus and that the user reaches now. The text field inside a
// drop-down or a date field is the control itself.
bool Fokusfeld(QWidget* w, QDialog* d) {
    if (w->window() != d || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
        return false;
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) return true;
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e || e->isReadOnly()) return false;
    QWidget* eltern = e->parentWidget();
    return !qobject_cast<QComboBox*>(eltern) && !qobject_cast<QAbstractSpinBox*>(eltern);
}

std::string Name(const QWidget* w) { return w ? w->objectName().toStdString() : "kein Fenster"; }

}  // namespace

bool Zurueckholen(QWidget* fenster) {
    const auto aktiv = [fenster] { return QApplication::activeWindow() == fenster; };
    if (Warten(aktiv, 1000)) return true;
    Aktivieren(fenster);
    if (Warten(aktiv, 1000)) return true;
    // The window manager may hold the window for active while the program does not, or a busy
    // one may still be handing the focus back from another window when the activation arrives:
    // the user switches to another window and back, and tries again.
    for (int versuch = 0; versuch < 3; ++versuch) {
        Wegschalten();
        Aktivieren(fenster);
        if (Warten(aktiv)) return true;
    }
    ADD_FAILURE() << "aktiv ist " << Name(QApplication::activeWindow()) << ", modal "
                  << Name(QApplication::activeModalWidget());
    return false;
}

QWidget* Sichtbar(QDialog* dialog, const char* name) {
    for (QWidget* w : dialog->findChildren<QWidget*>(QString::fromUtf8(name)))
        if (w->window() == dialog && w->isVisible()) return w;
    return nullptr;
}

void Desktop::SetUp() {
    ASSERT_TRUE(s.Gestartet());
    ASSERT_EQ(QApplication::activeWindow(), &s.hauptfenster());
    EXPECT_EQ(s.antworter().Abholen(), Texte{"Die Daten wurden geladen !"});
}

void Desktop::TearDown() {
    EXPECT_EQ(s.antworter().NichtAktiviert(), 0) << "eine Meldung wurde nicht aktiviert";
}

void Desktop::Zurueck(const Texte& meldungen) {
    EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == &s.hauptfenster(); }, 3000));
    EXPECT_EQ(s.antworter().Abholen(), meldungen);
    EXPECT_TRUE(s.HauptmenueAntwortet());
}

void Desktop::LigaUnveraendert(const std::vector<Bytebereich>& frei) {
    if (std::filesystem::exists(s.Sicherung())) {
        EXPECT_EQ(Abweichungen(test::DateiInhalt(s.Sicherung()), frei), "") << "Sicherungskopie";
    }
    EXPECT_EQ(Abweichungen(LigaBytes(s.a().L()), frei), "") << "Liga im Speicher";
}

std::string Desktop::Abweichungen(const std::string& bytes, const std::vector<Bytebereich>& frei) {
    const std::string& vorher = s.LigaVorher();
    if (bytes.size() != vorher.size()) return "Größe " + std::to_string(bytes.size());
    std::string liste;
    int n = 0;
    for (std::size_t i = 0; i < bytes.size() && n < 8; ++i)
        if (bytes[i] != vorher[i] && !Frei(i, frei)) {
            liste += std::to_string(i) + " ";
            ++n;
        }
    return liste;
}

void Desktop::Verlassen(QDialog* dialog, bool perEscape) {
    if (perEscape) {
        Taste(dialog, Qt::Key_Escape);
        return;
    }
    QWidget* knopf = Sichtbar(dialog, "Zurueck");
    if (!knopf) knopf = Sichtbar(dialog, "Abbrechen");
    Klick(knopf);
}

TSpielEig* Desktop::SpielOeffnen(QDialog* ergebnisse, int zeile) {
    auto* plan = Kind<QTableWidget>(ergebnisse, "Plan");
    if (!plan || plan->rowCount() <= zeile) return nullptr;
    Klick(plan->viewport(), plan->visualItemRect(plan->item(zeile, 0)).center());
    return s.Aktiv<TSpielEig>();
}

void Desktop::BetretenUndVerlassen(QWidget* w) {
    SCOPED_TRACE(w->objectName().toStdString());
    ASSERT_TRUE(w->isVisible());
    if (!w->isEnabled()) return;  // nothing to enter
    QWidget* fenster = w->window();
    const auto hinein = [w] {
        Klick(w);
        // A click opens a drop-down's list; Escape closes it and leaves the focus on the box.
        if (auto* box = qobject_cast<QComboBox*>(w); box && !box->isEditable()) {
            if (Warten([&] { return box->view()->isVisible(); }, 1000))
                Taste(box->view(), Qt::Key_Escape);
            EXPECT_TRUE(Warten([&] { return !box->view()->isVisible(); }, 1000));
        }
    };
    hinein();
    // After a message the window manager chooses the window that gets the focus back; the
    // user then brings the dialog back and clicks the control again.
    if (QApplication::activeWindow() != fenster) {
        EXPECT_TRUE(Zurueckholen(fenster));
        hinein();
    }
    EXPECT_TRUE(Warten(
        [&] { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }, 1000));
    Taste(w, Qt::Key_Tab);
    Taste(w, Qt::Key_Backtab, Qt::ShiftModifier);
    Taste(w, Qt::Key_Tab);
    QTest::qWait(20);
}

void Desktop::FelderBetreten(QDialog* d) {
    const auto seitenFelder = [&] {
        std::vector<QPointer<QWidget>> felder;
        for (QWidget* w : d->findChildren<QWidget*>())
            if (Fokusfeld(w, d)) felder.emplace_back(w);
        for (const QPointer<QWidget>& w : felder)
            if (w && w->isVisible()) BetretenUndVerlassen(w);
    };
    QTabWidget* seiten = nullptr;
    for (QTabWidget* t : d->findChildren<QTabWidget*>())
        if (t->window() == d && t->isVisible()) seiten = t;
    if (!seiten) {
        seitenFelder();
        return;
    }
    for (int i = 0; i < seiten->count(); ++i) {
        SCOPED_TRACE(seiten->tabText(i).toStdString());
        Klick(seiten->tabBar(), seiten->tabBar()->tabRect(i).center());
        EXPECT_TRUE(Warten([&] { return seiten->currentIndex() == i; }));
        seitenFelder();
    }
}

void Desktop::Gehen(const std::vector<Schritt>& schritte, bool perEscape,
                    const std::function<void(QDialog*)>& darin) {
    Schreiten(schritte, 0, nullptr, perEscape, darin);
}

void Desktop::Schreiten(const std::vector<Schritt>& schritte, std::size_t i, QDialog* eltern,
                        bool perEscape, const std::function<void(QDialog*)>& darin) {
    const Schritt& schritt = schritte[i];
    SCOPED_TRACE(schritt.dialog);
    const bool gekommen = s.ImDialog(
        QString::fromUtf8(schritt.dialog),
        [&] {
            if (!eltern) {
                Klick(Kind(&s.hauptfenster(), schritt.knopf));
                return;
            }
            if (schritt.vorher) schritt.vorher(eltern);
            if (schritt.knopf) Klick(Sichtbar(eltern, schritt.knopf));
        },
        [&](QDialog* d) {
            if (i + 1 == schritte.size()) {
                const QPointer<QDialog> offen(d);
                if (darin) darin(d);
                // `darin` may have left the dialog itself.
                if (offen && d->isVisible()) Verlassen(d, perEscape);
                return;
            }
            const QPointer<QDialog> noch(d);
            Schreiten(schritte, i + 1, d, perEscape, darin);
            // A dialog that handed over to the next one has gone with it.
            if (!noch || !d->isVisible()) return;
            EXPECT_TRUE(Zurueckholen(d));
            Verlassen(d, false);
        });
    EXPECT_TRUE(gekommen) << schritt.dialog << " kam nicht";
}

}  // namespace zemo::desktop
