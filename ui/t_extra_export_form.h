#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "shell/extra_export_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Excel Export": the choice of the spreadsheet, the database or the MySQL scripts, the
// division number of the scripts and the period.
class TExtraExportForm : public DialogAnsicht {
    Q_OBJECT
public:
    TExtraExportForm(Anwendung& a, QWidget* eltern);

    ExtraExportForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;

    ExtraExportForm steuerung_;
    QWidget* inhalt_ = nullptr;
    QComboBox* runde_ = nullptr;
    QLabel* warten_ = nullptr;
};

}  // namespace zemo
