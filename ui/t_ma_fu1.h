#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/ma_fu1.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Anschriften ...": a team's six address records and its homepage.
class TMaFu1 : public DialogAnsicht {
    Q_OBJECT
public:
    TMaFu1(Anwendung& a, std::unique_ptr<MaFu1> steuerung, QWidget* eltern);

    MaFu1& steuerung() { return *steuerung_; }

private:
    void Zeichnen() override;
    void UnterdialogZu() override;  // the caller redraws the team's addresses

    Anwendung& a_;
    std::unique_ptr<MaFu1> steuerung_;
    QComboBox* name_;
    // Strasse, Ort, Email, Telefon, Fax, Mobil, Dienst, Sonst
    std::array<QLineEdit*, 8> felder_;
    QLineEdit* homepage_;
    QComboBox* kopieren_;
};

}  // namespace zemo
