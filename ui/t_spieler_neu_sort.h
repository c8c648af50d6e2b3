#pragma once

#include <memory>

#include "teams/spieler_neu_sort.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spieler neu sortieren": one side's player list of a match in a new order.
class TSpielerNeuSort : public DialogAnsicht {
    Q_OBJECT
public:
    TSpielerNeuSort(std::unique_ptr<SpielerNeuSort> steuerung, QWidget* eltern);

    SpielerNeuSort& steuerung() { return *steuerung_; }

private:
    std::unique_ptr<SpielerNeuSort> steuerung_;
};

}  // namespace zemo
