#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/neu_team.h"

namespace zemo {

// "Neues Team hinzufügen" / "Team umbenennen": a team's short and long name, number and
// individual number.
class TNeuTeam : public QDialog {
    Q_OBJECT
public:
    TNeuTeam(std::unique_ptr<NeuTeam> steuerung, QWidget* eltern);

    NeuTeam& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as "Zurück" does

private:
    // Runs a handler of the controller, then closes or redraws; after Enter and saving the
    // field the controller names gets the focus.
    void Nach(const std::function<void()>& handler, bool fokussieren = false);

    std::unique_ptr<NeuTeam> steuerung_;
    bool zeichnet_ = false;
    QLineEdit* name_;
    QComboBox* nr_;
    QLineEdit* nameLang_;
    QLineEdit* extra_;
    QPushButton* speichern_;
};

}  // namespace zemo
