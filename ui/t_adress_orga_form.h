/*
 * Declares the view over the AdressOrgaForm controller, which it owns, and keeps the widgets that
 * Zeichnen updates.
 */
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/adress_orga_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Adressen organisieren": the names of the address types.
class TAdressOrgaForm : public DialogAnsicht {
    Q_OBJECT
public:
    TAdressOrgaForm(std::unique_ptr<AdressOrgaForm> steuerung, QWidget* eltern);

    AdressOrgaForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<AdressOrgaForm> steuerung_;
    // The name field and the two buttons whose text and enabled state Zeichnen sets.
    QLineEdit* bezeichnung_;
    QPushButton *uebernehmen_, *loeschen_;
};

}  // namespace zemo
