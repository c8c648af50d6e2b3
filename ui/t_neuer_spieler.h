#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/neuer_spieler.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Neuen Spieler hinzufügen": a new player, one from another division, or a player of the
// club's other teams as a substitute.
class TNeuerSpieler : public DialogAnsicht {
    Q_OBJECT
public:
    TNeuerSpieler(std::unique_ptr<NeuerSpieler> steuerung, QWidget* eltern);

    NeuerSpieler& steuerung() { return *steuerung_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Zeichnen() override;
    void FokusSetzen() override;

    std::unique_ptr<NeuerSpieler> steuerung_;
    std::array<QRadioButton*, 3> wege_;
    QLineEdit *vorname_, *nachname_, *gebDatum_, *ersatz_, *spielerNr_;
    // In the order of kSpielerFlagBoxen; none for "Gesperrt", which a new player never has.
    std::array<QCheckBox*, kSpielerFlagBoxen.size()> flags_{};
    QComboBox* weg2_;
    QComboBox* weg3_;
};

}  // namespace zemo
