/*
 * Declares the two dialog views. TGrunddaten owns its Grunddaten controller by value and keeps
 * pointers to the widgets Zeichnen updates. TVarSystemForm only refers to a VarSystemForm held
 * elsewhere, which must outlive the dialog.
 */
#pragma once

#include <QLabel>
#include <QTabWidget>
#include <memory>

#include "rules/grunddaten.h"
#include "ui/dialog_ansicht.h"

// A forward declaration is enough because only the pointer auswahl_ names this type here.
class QListWidget;

namespace zemo {

class TVarSystemForm;

// "ZEMO - Stammdaten": the division's base data on four pages.
class TGrunddaten : public DialogAnsicht {
    Q_OBJECT
public:
    TGrunddaten(Anwendung& a, QWidget* eltern);

    Grunddaten& steuerung() { return steuerung_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Zeichnen() override;
    QWidget* SeiteLigadaten();
    QWidget* SeiteSpielsystem();
    QWidget* SeiteOptionen();
    QWidget* SeiteStaffelleiter();
    QWidget* Hilfe(GrunddatenHilfe h, QWidget* eltern);
    void KalenderOeffnen();

    Anwendung& a_;
    // steuerung_ is declared after a_, so the constructor's a_(a) is done before steuerung_(a)
    // runs.
    Grunddaten steuerung_;
    QTabWidget* seiten_;
    QLabel* saison_;
    QWidget* saisonKnoepfe_;
    QWidget* quotPanel_;
    QLabel* feiertage_;
    // The null start means the eventFilter comparison matches nothing until SeiteSpielsystem has
    // stored the edit.
    QLineEdit* quotientBasis_ = nullptr;
    // Filled in the order of StaffelleiterFelder; eventFilter scans it to tell a staff-leader edit
    // from other filtered widgets.
    std::vector<QLineEdit*> staffelleiter_;
};

// "Variable Spielsystemauswahl": the master system and the systems a pairing may use.
class TVarSystemForm : public DialogAnsicht {
    Q_OBJECT
public:
    TVarSystemForm(VarSystemForm& steuerung, QWidget* eltern);

private:
    void Zeichnen() override;

    // A reference, so the controller is neither copied nor freed by the dialog.
    VarSystemForm& steuerung_;
    QListWidget* auswahl_;
};

}  // namespace zemo
