/*
 * Declares the general settings dialog: a SettingForm controller, one line edit per
 * SettingForm::kZeilen row, and a file-system model shown in a tree view.
 */
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <array>

#include "shell/haupt_menue.h"

class QFileSystemModel;
class QTreeView;

namespace zemo {

// "Allgemeine Einstellungen": the five working folders.
class TSettingForm : public QDialog {
    Q_OBJECT
public:
    TSettingForm(Anwendung& a, QWidget* eltern);

private:
    void Zeigen();
    SettingForm steuerung_;
    std::array<QLineEdit*, SettingForm::kZeilen> Pfad_{};
    QWidget* Auswahl_;
    QFileSystemModel* modell_;
    QTreeView* Baum_;
};

}  // namespace zemo
