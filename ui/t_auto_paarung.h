#pragma once

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <array>
#include <functional>
#include <memory>

#include "schedule/auto_paarung.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// Hands a dialog's work on to the dialog that follows it: `von` steps aside and finishes,
// with the same result, only when `nach` (deleted on closing) has finished. Whoever waits for
// `von` thus waits for the whole chain.
void Weiterreichen(QDialog* von, QDialog* nach);

// "Automatisch Paarungen erstellen": week dates, the team order on the matrix positions, a
// preview per match day; the back arrow creates the half's matches.
class TAutoPaarung : public DialogAnsicht {
    Q_OBJECT
public:
    TAutoPaarung(std::unique_ptr<AutoPaarung> steuerung, QWidget* eltern);

    AutoPaarung& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    // The back picture: on to the renumbering when the controller hands one over.
    void Anlegen();

    std::unique_ptr<AutoPaarung> steuerung_;
    int gezeigteWochen_ = -1;

    std::array<QLabel*, kTeams> wochenLabel_{};
    std::array<QDateEdit*, kTeams> wochen_{};
    QListWidget* reihenfolge_;
    QLabel* vorschauTag_;
    QLabel* vorschauHeim_;
    QLabel* vorschauGast_;
    QCheckBox* doppelrunde_;
};

}  // namespace zemo
