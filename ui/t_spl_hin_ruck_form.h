/*
 * Declares a dialog view that owns its SplHinRuckForm controller and keeps, for each of three
 * lists, a check box, a reload button, the list itself and up and down buttons.
 */
#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/spl_hin_ruck_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spieler für Hin- und Rückrunde": a team's three display line-up lists.
class TSplHinRuckForm : public DialogAnsicht {
    Q_OBJECT
public:
    TSplHinRuckForm(std::unique_ptr<SplHinRuckForm> steuerung, QWidget* eltern);

    // The reference stays valid only while this dialog lives, since the dialog owns the
    // controller.
    SplHinRuckForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    struct SpaltenAnsicht {
        QCheckBox* box;
        QPushButton* neuEinlesen;
        QListWidget* liste;
        QToolButton *hoch, *runter;
    };

    std::unique_ptr<SplHinRuckForm> steuerung_;
    std::array<SpaltenAnsicht, 3> spalten_;
};

}  // namespace zemo
