#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

#include "results/ergebnisse.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spielpaarungen und Ergebnisse": the pairings of one half as a plan or as editable rows;
// a click opens the match report.
class TErgebnisse : public DialogAnsicht {
    Q_OBJECT
public:
    TErgebnisse(Anwendung& a, QWidget* eltern);

    Ergebnisse& steuerung() { return steuerung_; }
    // Opens the match report of `slot` (0 = a new pairing) over this dialog.
    void SpielOeffnen(int slot);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Zeichnen() override;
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
    QWidget* editorStart_;  // "Editor wird gestartet" with its bar, while the rows are built
    QProgressBar* editorFortschritt_;
};

}  // namespace zemo
