#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "teams/sperrspieler.h"

namespace zemo {

// "Gesperrte Spieler Liste": the players locked for a team.
class TSperrspieler : public QDialog {
    Q_OBJECT
public:
    TSperrspieler(std::unique_ptr<Sperrspieler> steuerung, QWidget* eltern);

    Sperrspieler& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as the back picture does

private:
    // Runs a handler of the controller, then closes or redraws and focuses.
    void Nach(const std::function<void()>& handler, bool fokussieren = false);

    std::unique_ptr<Sperrspieler> steuerung_;
    bool zeichnet_ = false;
    QLineEdit* spielername_;
    QLineEdit* teamNr_;
    QListWidget* liste_;
    QPushButton* hinzufuegen_;
    QPushButton* loeschen_;
};

}  // namespace zemo
