#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/neuer_spieler.h"

namespace zemo {

// "Neuen Spieler hinzufügen": a new player, one from another division, or a player of the
// club's other teams as a substitute.
class TNeuerSpieler : public QDialog {
    Q_OBJECT
public:
    TNeuerSpieler(std::unique_ptr<NeuerSpieler> steuerung, QWidget* eltern);

    NeuerSpieler& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler, bool fokussieren = false);

    std::unique_ptr<NeuerSpieler> steuerung_;
    bool zeichnet_ = false;
    std::array<QRadioButton*, 3> wege_;
    QLineEdit *vorname_, *nachname_, *gebDatum_, *ersatz_, *spielerNr_;
    // Jugend, Sperrvermerk, Reserve, SES, Weiblich, JES, WenigSpiele, JuFo
    std::array<QCheckBox*, 8> flags_;
    QComboBox* weg2_;
    QComboBox* weg3_;
};

}  // namespace zemo
