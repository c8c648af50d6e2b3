#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/spl_hin_ruck_form.h"

namespace zemo {

// "Spieler für Hin- und Rückrunde": a team's three display line-up lists.
class TSplHinRuckForm : public QDialog {
    Q_OBJECT
public:
    TSplHinRuckForm(std::unique_ptr<SplHinRuckForm> steuerung, QWidget* eltern);

    SplHinRuckForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

private:
    struct SpaltenAnsicht {
        QCheckBox* box;
        QPushButton* neuEinlesen;
        QListWidget* liste;
        QToolButton *hoch, *runter;
    };
    // Runs a handler of the controller, then redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<SplHinRuckForm> steuerung_;
    bool zeichnet_ = false;
    std::array<SpaltenAnsicht, 3> spalten_;
};

}  // namespace zemo
