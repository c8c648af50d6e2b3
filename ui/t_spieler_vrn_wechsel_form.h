#pragma once

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <memory>

#include "teams/spieler_vrn_wechsel_form.h"

namespace zemo {

// "Vereinswechsel": a roster player moves to another team of the division.
class TSpielerVrnWechselForm : public QDialog {
    Q_OBJECT
public:
    TSpielerVrnWechselForm(std::unique_ptr<SpielerVrnWechselForm> steuerung, QWidget* eltern);

    SpielerVrnWechselForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<SpielerVrnWechselForm> steuerung_;
    bool zeichnet_ = false;
    QComboBox* teamBox_;
};

}  // namespace zemo
