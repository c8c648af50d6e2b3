#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <array>
#include <memory>

#include "html/framework_dialog.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "HTML Framework": the divisions joined under one roof, their groups and link texts, the
// week overview and the links of the navigation.
class THTMLFramework : public DialogAnsicht {
    Q_OBJECT
public:
    THTMLFramework(std::unique_ptr<HTMLFramework> steuerung, QWidget* eltern);

    HTMLFramework& steuerung() { return *steuerung_; }

protected:
    void Zeichnen() override;

private:
    struct ZeilenWidgets {
        QCheckBox* nehmen = nullptr;
        QLabel* name = nullptr;
        QComboBox* gruppe = nullptr;
    };
    QWidget* ListeBauen();
    QWidget* AllgemeinBauen();

    std::unique_ptr<HTMLFramework> steuerung_;
    std::array<ZeilenWidgets, kFrameZeilen> zeilen_{};
    QDateEdit* Startdat_ = nullptr;
    QDateEdit* EndeDat_ = nullptr;
    QCheckBox* ProGruppe_ = nullptr;
    QPlainTextEdit* Script_ = nullptr;
    QTabWidget* Seiten_ = nullptr;
    QLabel* Warten_ = nullptr;
};

}  // namespace zemo
