/*
 * Declares the label-printing view. It owns its EtikettDruckForm controller by value, exposes it
 * through steuerung() and keeps the five widgets that Zeichnen refills.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "documents/etikett_druck_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Adressetiketten drucken": labels for the teams' contacts as a document.
class TEtikettDruckForm : public DialogAnsicht {
    Q_OBJECT
public:
    TEtikettDruckForm(Anwendung& a, QWidget* eltern);

    EtikettDruckForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;

    EtikettDruckForm steuerung_;
    QComboBox* vonWem_;
    QListWidget* adressen_;
    QSpinBox* anzahl_;
    QCheckBox* anzeigen_;
    QPushButton* drucken_;
};

}  // namespace zemo
