#pragma once

#include <QComboBox>
#include <functional>
#include <memory>

#include "teams/spieler_vrn_wechsel_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Vereinswechsel": a roster player moves to another team of the division.
class TSpielerVrnWechselForm : public DialogAnsicht {
    Q_OBJECT
public:
    TSpielerVrnWechselForm(std::unique_ptr<SpielerVrnWechselForm> steuerung, QWidget* eltern);

    SpielerVrnWechselForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<SpielerVrnWechselForm> steuerung_;
    QComboBox* teamBox_;
};

}  // namespace zemo
