#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "schedule/plan_neu_nummer.h"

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
class TPlanNeuNummerForm : public QDialog {
    Q_OBJECT
public:
    TPlanNeuNummerForm(std::unique_ptr<PlanNeuNummerForm> steuerung, QWidget* eltern);

    PlanNeuNummerForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar cancel as "Abbrechen" does

private:
    // Runs a handler, then closes when the controller is done, else redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<PlanNeuNummerForm> steuerung_;
    SpielNrBoxen* nummern_;
};

}  // namespace zemo
