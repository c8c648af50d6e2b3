#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/ma_fu1.h"

namespace zemo {

// "Anschriften ...": a team's six address records and its homepage.
class TMaFu1 : public QDialog {
    Q_OBJECT
public:
    TMaFu1(Anwendung& a, std::unique_ptr<MaFu1> steuerung, QWidget* eltern);

    MaFu1& steuerung() { return *steuerung_; }

public slots:
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as the back picture does

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler);
    // Shows a sub-dialog over this one; this one is drawn again when it closes.
    void Unterdialog(QDialog* dialog);

    Anwendung& a_;
    std::unique_ptr<MaFu1> steuerung_;
    bool zeichnet_ = false;
    QListWidget* typListe_;
    QComboBox* name_;
    // Strasse, Ort, Email, Telefon, Fax, Mobil, Dienst, Sonst
    std::array<QLineEdit*, 8> felder_;
    QLineEdit* homepage_;
    QComboBox* kopieren_;
};

}  // namespace zemo
