#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "teams/teams_check.h"
#include "ui/dialog_ansicht.h"

#ifdef ZEMO_DRUCKEN
class QPrinter;
#endif

namespace zemo {

// "Teamcheck": the report of one half with the two minimums; "Drucken" prints it.
class TTeamsCheck : public DialogAnsicht {
    Q_OBJECT
public:
    TTeamsCheck(Anwendung& a, std::unique_ptr<TeamsCheck> steuerung, QWidget* eltern);

    TeamsCheck& steuerung() { return *steuerung_; }
#ifdef ZEMO_DRUCKEN
    // Prints the report on a printer already set up (the printer dialog's choice).
    bool BerichtDrucken(QPrinter& drucker);
#endif

private:
    void Zeichnen() override;
    void Drucken();

    Anwendung& a_;
    std::unique_ptr<TeamsCheck> steuerung_;
    QPlainTextEdit* bericht_;
    QComboBox* runde_;
    QComboBox* stammMin_;
    QComboBox* ersatzMin_;
    QPushButton* drucken_;
};

}  // namespace zemo
