/*
 * Declares the view of the locked-players dialog, which owns its Sperrspieler controller through a
 * unique_ptr and hands it out by reference; the private widget pointers are what Zeichnen and
 * FokusSetzen update.
 */
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/sperrspieler.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Gesperrte Spieler Liste": the players locked for a team.
class TSperrspieler : public DialogAnsicht {
    Q_OBJECT
public:
    TSperrspieler(std::unique_ptr<Sperrspieler> steuerung, QWidget* eltern);

    Sperrspieler& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;
    void FokusSetzen() override;

    std::unique_ptr<Sperrspieler> steuerung_;
    QLineEdit* spielername_;
    QLineEdit* teamNr_;
    QListWidget* liste_;
    QPushButton* hinzufuegen_;
    QPushButton* loeschen_;
};

}  // namespace zemo
