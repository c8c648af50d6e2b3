#pragma once

#include <QComboBox>
#include <QPlainTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "teams/spl_list_import_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spielerliste aus Excel importieren": a pasted player list as the team's new roster.
class TSplListImportform : public DialogAnsicht {
    Q_OBJECT
public:
    TSplListImportform(std::unique_ptr<SplListImportform> steuerung, QWidget* eltern);

    SplListImportform& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;

    std::unique_ptr<SplListImportform> steuerung_;
    QPlainTextEdit* memo_;
    // first column, first separator, second column, second separator, third column
    std::array<QComboBox*, 5> matrix_;
};

}  // namespace zemo
