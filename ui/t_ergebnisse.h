#pragma once

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "results/ergebnisse.h"

namespace zemo {

// "Spielpaarungen und Ergebnisse": the pairings of one half as a plan or as editable rows;
// a click opens the match report.
class TErgebnisse : public QDialog {
    Q_OBJECT
public:
    TErgebnisse(Anwendung& a, QWidget* eltern);

    Ergebnisse& steuerung() { return steuerung_; }
    void Aktualisieren();
    // Opens the match report of `slot` (0 = a new pairing) over this dialog.
    void SpielOeffnen(int slot);

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Unterdialog(QDialog* ansicht);
    QWidget* Knopfleiste();
    void PlanZeichnen();
    void EditorZeichnen();
    void EditorZeileAnlegen(int zeile);
    void Oeffnen(const std::optional<int>& slot);

    Anwendung& a_;
    Ergebnisse steuerung_;
    QRadioButton* hinrunde_;
    QRadioButton* rueckrunde_;
    QRadioButton* plan_;
    QRadioButton* editor_;
    QStackedWidget* ansichten_;
    QTableWidget* planTabelle_;
    QTableWidget* editorTabelle_;
    QLabel* leer_;
    bool zeichnet_ = false;
};

}  // namespace zemo
