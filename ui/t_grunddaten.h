#pragma once

#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <memory>

#include "rules/grunddaten.h"
#include "ui/bindung.h"

class QListWidget;

namespace zemo {

class TVarSystemForm;

// "ZEMO - Stammdaten": the division's base data on four pages.
class TGrunddaten : public QDialog {
    Q_OBJECT
public:
    TGrunddaten(Anwendung& a, QWidget* eltern);

    Grunddaten& steuerung() { return steuerung_; }
    void Aktualisieren();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;  // Escape and the title bar store as the back picture does
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QWidget* SeiteLigadaten();
    QWidget* SeiteSpielsystem();
    QWidget* SeiteOptionen();
    QWidget* SeiteStaffelleiter();
    QWidget* Hilfe(GrunddatenHilfe h, QWidget* eltern);
    void Schliessen();
    void KalenderOeffnen();

    Anwendung& a_;
    Grunddaten steuerung_;
    Bindungen bindungen_;
    QTabWidget* seiten_;
    QLabel* saison_;
    QWidget* saisonKnoepfe_;
    QWidget* quotPanel_;
    QLabel* feiertage_;
    QLineEdit* quotientBasis_ = nullptr;
    std::vector<QLineEdit*> staffelleiter_;
};

// "Variable Spielsystemauswahl": the master system and the systems a pairing may use.
class TVarSystemForm : public QDialog {
    Q_OBJECT
public:
    TVarSystemForm(VarSystemForm& steuerung, QWidget* eltern);
    void Aktualisieren();

protected:
    void reject() override;

private:
    VarSystemForm& steuerung_;
    Bindungen bindungen_;
    QListWidget* auswahl_;
};

}  // namespace zemo
