#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "schedule/paar_fest.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

class SpielNrBoxen;

// "Grundeinstellungen für die Erstellung": a fixed pairing for match day 1, the matrix, the
// match numbering and the start week. Continuing hands over to "Automatisch Paarungen
// erstellen" (and that, when the league numbers its matches, to the renumbering); this
// dialog finishes when the last of them has.
class TPaarFest : public DialogAnsicht {
    Q_OBJECT
public:
    TPaarFest(std::unique_ptr<PaarFest> steuerung, QWidget* eltern);

    PaarFest& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    // The back picture: on to the automatic plan when the controller hands one over.
    void Weiter();

    std::unique_ptr<PaarFest> steuerung_;
    QRadioButton* nein_;
    QRadioButton* ja_;
    QComboBox* team1_;
    QComboBox* team2_;
    QComboBox* matrix_;
    SpielNrBoxen* nummern_;
    QDateEdit* startwoche_;
};

}  // namespace zemo
