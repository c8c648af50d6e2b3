#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "schedule/feiertage.h"

namespace zemo {

// "Feiertage, Ferien und andere Termine": the division's calendar.
class TFeiertagForm : public QDialog {
    Q_OBJECT
public:
    TFeiertagForm(Anwendung& a, QWidget* eltern);

    FeiertagForm& steuerung() { return steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar close as the back picture does

private:
    void Nach(const std::function<void()>& handler);

    FeiertagForm steuerung_;
    bool zeichnet_ = false;
    QListWidget* liste_;
    QLineEdit* name_;
    QComboBox* typ_;
    QDateEdit* start_;
    QDateEdit* ende_;
    QLabel* endeLabel_;
    QComboBox* land_;
    QPushButton *neu_, *speichern_, *loeschen_, *alleLoeschen_;
};

}  // namespace zemo
