/*
 * Declares the calendar view. It owns its FeiertagForm controller and keeps the entry fields, the
 * end-date label, the state selector and the four entry buttons that Zeichnen updates.
 */
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "schedule/feiertage.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Feiertage, Ferien und andere Termine": the division's calendar.
class TFeiertagForm : public DialogAnsicht {
    Q_OBJECT
public:
    TFeiertagForm(Anwendung& a, QWidget* eltern);

    FeiertagForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;

    FeiertagForm steuerung_;
    QLineEdit* name_;
    QComboBox* typ_;
    QDateEdit* start_;
    QDateEdit* ende_;
    QLabel* endeLabel_;
    QComboBox* land_;
    QPushButton *neu_, *speichern_, *loeschen_, *alleLoeschen_;
};

}  // namespace zemo
