#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "schedule/plan_import.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spielplan aus Excel importieren": the pasted plan, the five column boxes and the
// separator; the back arrow imports into the half.
class TPlanImportForm : public DialogAnsicht {
    Q_OBJECT
public:
    TPlanImportForm(std::unique_ptr<PlanImportForm> steuerung, QWidget* eltern);

    PlanImportForm& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<PlanImportForm> steuerung_;
    QPlainTextEdit* memo_;
    std::array<QComboBox*, 5> matrix_{};
    QComboBox* trennung_;
};

}  // namespace zemo
