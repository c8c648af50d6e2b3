#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <memory>

#include "teams/address_vrn_select_form.h"

namespace zemo {

// "Verein auswählen": the team of another league file whose addresses are taken over.
class TAddressVrnSelectForm : public QDialog {
    Q_OBJECT
public:
    // The controller has already read the other league file.
    TAddressVrnSelectForm(std::unique_ptr<AddressVrnSelectForm> steuerung, QWidget* eltern);

    AddressVrnSelectForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does

private:
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<AddressVrnSelectForm> steuerung_;
    bool zeichnet_ = false;
    QLabel* kopf_;
    QListWidget* liste_;
};

}  // namespace zemo
