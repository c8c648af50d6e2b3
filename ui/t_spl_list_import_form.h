#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "teams/spl_list_import_form.h"

namespace zemo {

// "Spielerliste aus Excel importieren": a pasted player list as the team's new roster.
class TSplListImportform : public QDialog {
    Q_OBJECT
public:
    TSplListImportform(std::unique_ptr<SplListImportform> steuerung, QWidget* eltern);

    SplListImportform& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<SplListImportform> steuerung_;
    bool zeichnet_ = false;
    QPlainTextEdit* memo_;
    // first column, first separator, second column, second separator, third column
    std::array<QComboBox*, 5> matrix_;
};

}  // namespace zemo
