#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/anwendung.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

class TInterneStat;

// The statistics dialog: a mode, a category and one of its options; "Statistiken erstellen"
// opens the internal view of the choice. Only the internal mode exists so far.
class TStatistik1 : public DialogAnsicht {
    Q_OBJECT
public:
    TStatistik1(Anwendung& a, QWidget* eltern);

    // The category that is down (index into the category table) and the chosen option.
    int Kategorie() const { return kategorie_; }
    int Option() const;

private:
    void Zeichnen() override;
    void ModusClick(int modus);
    void KategorieClick(int kategorie);
    void StatistikenErstellenClick();

    Anwendung& a_;
    int kategorie_ = 0;
    QButtonGroup* modi_;
    QButtonGroup* kategorien_;
    QLabel* titel_;
    QListWidget* optionen_;
    QPushButton* erstellen_;
};

}  // namespace zemo
