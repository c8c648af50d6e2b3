/*
 * Declares the statistics options dialog, which holds its StatistikOptionForm controller by value
 * and keeps the five colour buttons, one per colour row, for Zeichnen to repaint.
 */
#pragma once

#include <QPushButton>
#include <QTextEdit>
#include <array>

#include "shell/statistik_option_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Statistik Optionen" with its pages "HTML 1", "HTML 2" and "Allgemein".
class TStatistikOptionForm : public DialogAnsicht {
    Q_OBJECT
public:
    TStatistikOptionForm(Anwendung& a, QWidget* eltern);

    StatistikOptionForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;
    void FarbeWaehlen(int zeile);

    StatistikOptionForm steuerung_;
    std::array<QPushButton*, 5> farbKnoepfe_{};
    QTextEdit* memo_;
};

}  // namespace zemo
