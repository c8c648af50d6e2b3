#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "schedule/plan_import.h"

namespace zemo {

// "Spielplan aus Excel importieren": the pasted plan, the five column boxes and the
// separator; the back arrow imports into the half.
class TPlanImportForm : public QDialog {
    Q_OBJECT
public:
    TPlanImportForm(std::unique_ptr<PlanImportForm> steuerung, QWidget* eltern);

    PlanImportForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar cancel as "Abbrechen" does

private:
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<PlanImportForm> steuerung_;
    bool zeichnet_ = false;
    QPlainTextEdit* memo_;
    std::array<QComboBox*, 5> matrix_{};
    QComboBox* trennung_;
};

}  // namespace zemo
