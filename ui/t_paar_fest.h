#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "schedule/paar_fest.h"

namespace zemo {

class SpielNrBoxen;

// "Grundeinstellungen für die Erstellung": a fixed pairing for match day 1, the matrix, the
// match numbering and the start week. Continuing hands over to "Automatisch Paarungen
// erstellen" (and that, when the league numbers its matches, to the renumbering); this
// dialog finishes when the last of them has.
class TPaarFest : public QDialog {
    Q_OBJECT
public:
    TPaarFest(std::unique_ptr<PaarFest> steuerung, QWidget* eltern);

    PaarFest& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar cancel as "Abbrechen" does

private:
    void Nach(const std::function<void()>& handler);
    void Weiter();

    std::unique_ptr<PaarFest> steuerung_;
    bool zeichnet_ = false;
    QRadioButton* nein_;
    QRadioButton* ja_;
    QComboBox* team1_;
    QComboBox* team2_;
    QComboBox* matrix_;
    SpielNrBoxen* nummern_;
    QDateEdit* startwoche_;
};

}  // namespace zemo
