#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "schedule/plan_neu_nummer.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Individuelle Spielnummern :": the league's prefix, "Startwert", "Stellenzahl" and
// "Multiplikator", white and usable only while the fields are active, else silver and empty.
// The basic settings of the generation show the same boxes.
class SpielNrBoxen : public QWidget {
    Q_OBJECT
public:
    SpielNrBoxen(SpielNrFelder& felder, const std::string& prefix, QWidget* eltern);
    void Aktualisieren();

private:
    SpielNrFelder& felder_;
    QLineEdit* startwert_;
    QComboBox* stellenzahl_;
    QComboBox* multiplikator_;
    bool zeichnet_ = false;
};

// "Spielplan neu nummerieren": sorts the half by date and numbers its matches anew.
class TPlanNeuNummerForm : public DialogAnsicht {
    Q_OBJECT
public:
    TPlanNeuNummerForm(std::unique_ptr<PlanNeuNummerForm> steuerung, QWidget* eltern);

    PlanNeuNummerForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<PlanNeuNummerForm> steuerung_;
    SpielNrBoxen* nummern_;
};

}  // namespace zemo
