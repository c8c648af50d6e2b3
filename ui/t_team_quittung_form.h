#pragma once

#include <QDateEdit>
#include <QLineEdit>

#include "documents/team_quittung_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Team Quittungen": the fee receipts of all teams as a document.
class TTeamQuittungForm : public DialogAnsicht {
    Q_OBJECT
public:
    TTeamQuittungForm(Anwendung& a, QWidget* eltern);

    TeamQuittungForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;

    TeamQuittungForm steuerung_;
    QLineEdit *art_, *euro_, *cent_, *ort_;
    QDateEdit* datum_;
};

}  // namespace zemo
