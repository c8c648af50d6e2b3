#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <functional>
#include <memory>

#include "teams/spieler_neu_sort.h"

namespace zemo {

// "Spieler neu sortieren": one side's player list of a match in a new order.
class TSpielerNeuSort : public QDialog {
    Q_OBJECT
public:
    TSpielerNeuSort(std::unique_ptr<SpielerNeuSort> steuerung, QWidget* eltern);

    SpielerNeuSort& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<SpielerNeuSort> steuerung_;
    bool zeichnet_ = false;
    QListWidget* liste_;
    QCheckBox* global_;
};

}  // namespace zemo
