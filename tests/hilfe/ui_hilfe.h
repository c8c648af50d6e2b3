#pragma once
// Helpers of the view tests: finding a dialog's widgets by name, clicking and typing as the
// user does, and the leagues the views are opened on. Only the Qt test executables include
// this; the helpers of the logic tests stay free of Qt.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "hilfe/beispielliga.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {

// The child widget named `name`; a missing one fails the test.
template <typename T = QWidget>
T* Kind(QObject* eltern, const QString& name) {
    T* w = eltern->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

inline void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// A check box takes clicks on its box and caption only, at its left.
inline void Ankreuzen(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

inline void ZeileKlicken(QListWidget* l, int zeile) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                      l->visualItemRect(l->item(zeile)).center());
}

// Replaces the field's text by typing `text`.
inline void Tippen(QLineEdit* e, const char* text) {
    e->clear();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

// Picks an item of a box as the user does.
inline void Waehlen(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Closed dialogs with WA_DeleteOnClose go now, so findChild sees only open ones.
inline void Aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

inline QStringList Zeilen(QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

// A league with one team and the given players as its own roster.
inline void EinTeam(Umgebung& u, const std::vector<std::pair<const char*, const char*>>& spieler) {
    u.liga().Einstellungen.DateiName.set("Kreis");
    TeamDaten& t = u.liga().team(1);
    t.Name.set("TSV Dackeldorf");
    t.Vereinsname.set("TSV Dackeldorf 1920");
    t.TeamNr = 1;
    int p = 0;
    for (const auto& [vorname, nachname] : spieler) {
        ++p;
        u.liga().spieler(p).Vorname.set(vorname);
        u.liga().spieler(p).Nachname.set(nachname);
        t.Kader[p - 1].Spieler = static_cast<u8>(p);
    }
}

}  // namespace zemo::test
