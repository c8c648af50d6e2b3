#pragma once

#include <QLabel>
#include <QListWidget>
#include <functional>
#include <memory>

#include "teams/address_vrn_select_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Verein auswählen": the team of another league file whose addresses are taken over.
class TAddressVrnSelectForm : public DialogAnsicht {
    Q_OBJECT
public:
    // The controller has already read the other league file.
    TAddressVrnSelectForm(std::unique_ptr<AddressVrnSelectForm> steuerung, QWidget* eltern);

    AddressVrnSelectForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<AddressVrnSelectForm> steuerung_;
    QLabel* kopf_;
};

}  // namespace zemo
