#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <array>

#include "core/anwendung.h"
#include "html/zufall.h"
#include "shell/statistik1.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// The statistics dialog: a mode, a category and its panel. The internal mode opens the
// internal view of the chosen report; the HTML mode writes the site while the window stays
// alive (the progress bar moves, the export buttons wait); the PDF mode writes the documents
// behind a notice and opens the letterhead designer.
class TStatistik1 : public DialogAnsicht {
    Q_OBJECT
public:
    TStatistik1(Anwendung& a, QWidget* eltern);
    ~TStatistik1() override;

    Statistik1& steuerung() { return steuerung_; }

    void reject() override;

private:
    void Zeichnen() override;
    void StatistikenErstellenClick();
    void OptionenClick();
    void DatenExportClick();
    void DesignerClick();
    void closeEvent(QCloseEvent* ereignis) override;

    Anwendung& a_;
    GeneratorZufall zufall_;
    Statistik1 steuerung_;
    QButtonGroup* modi_;
    QButtonGroup* kategorien_;
    QLabel* titel_;
    QLabel* kategorieTitel_;
    std::array<QCheckBox*, Statistik1::kHakenAnzahl> haken_{};
    QProgressBar* fortschritt_;
    QWidget* auswahl_;  // modes, categories and panel: disabled while the documents are written
    QLabel* warten_;
};

}  // namespace zemo
