#pragma once

#include <QLabel>
#include <array>

#include "results/doppel_sel_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Doppelauswahl": browse the doubles both teams played before and take them over.
class TDoppelSelForm : public DialogAnsicht {
    Q_OBJECT
public:
    TDoppelSelForm(Anwendung& a, int runde, int slot, int heimTeam, int gastTeam, QWidget* eltern);

    DoppelSelForm& steuerung() { return steuerung_; }
    // After "accepted": the shown candidate of each side, home first.
    const std::array<DoppelAufstellung, 2>& Ergebnis() const { return ergebnis_; }

private:
    void Zeichnen() override;

    struct SeitenAnsicht {
        QLabel* verein;
        QLabel* position;
        std::array<QLabel*, 3> doppelName;
        std::array<QLabel*, 3> doppel;
    };

    DoppelSelForm steuerung_;
    std::array<SeitenAnsicht, 2> seiten_;
    std::array<DoppelAufstellung, 2> ergebnis_{};
};

}  // namespace zemo
