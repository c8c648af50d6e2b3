#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/neu_team.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Neues Team hinzufügen" / "Team umbenennen": a team's short and long name, number and
// individual number.
class TNeuTeam : public DialogAnsicht {
    Q_OBJECT
public:
    TNeuTeam(std::unique_ptr<NeuTeam> steuerung, QWidget* eltern);

    NeuTeam& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;
    // After Enter and saving, the field the controller names gets the focus.
    void FokusSetzen() override;

    std::unique_ptr<NeuTeam> steuerung_;
    QLineEdit* name_;
    QComboBox* nr_;
    QLineEdit* nameLang_;
    QLineEdit* extra_;
    QPushButton* speichern_;
};

}  // namespace zemo
