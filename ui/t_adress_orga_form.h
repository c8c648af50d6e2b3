#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/adress_orga_form.h"

namespace zemo {

// "Adressen organisieren": the names of the address types.
class TAdressOrgaForm : public QDialog {
    Q_OBJECT
public:
    TAdressOrgaForm(std::unique_ptr<AdressOrgaForm> steuerung, QWidget* eltern);

    AdressOrgaForm& steuerung() { return *steuerung_; }
    void Aktualisieren();

protected:
    void reject() override;  // Escape and the title bar close as the back picture does

private:
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<AdressOrgaForm> steuerung_;
    bool zeichnet_ = false;
    QListWidget* liste_;
    QLineEdit* bezeichnung_;
    QPushButton *uebernehmen_, *loeschen_;
};

}  // namespace zemo
