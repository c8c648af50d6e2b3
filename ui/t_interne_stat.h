#pragma once

#include <QFont>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "stats/interne_stat.h"
#include "ui/dialog_ansicht.h"

#ifdef ZEMO_DRUCKEN
class QPrinter;
#endif

namespace zemo {

// "Interne Statistik": one statistic as styled text, to be read, copied or printed.
class TInterneStat : public DialogAnsicht {
    Q_OBJECT
public:
    TInterneStat(Anwendung& a, Statistik art, int option, QWidget* eltern);
    ~TInterneStat() override;

    InterneStat& steuerung() { return steuerung_; }
#ifdef ZEMO_DRUCKEN
    // Prints the text on a printer already set up.
    bool TextDrucken(QPrinter& drucker);
#endif

private:
    void Zeichnen() override;
    void DruckerEinstellen();
    void Drucken();
    void MarkierungKopieren();

    Anwendung& a_;
    InterneStat steuerung_;
    QTextEdit* text_;
#ifdef ZEMO_DRUCKEN
    std::unique_ptr<QPrinter> drucker_;
    bool druckerEingestellt_ = false;
#endif
};

// The font of a line; the Windows families map to the installed sans and monospace ones.
QFont StatSchrift(const StatZeile& zeile);
// The lines as a rich-text document, one paragraph each.
void StatZeilenSchreiben(QTextDocument& dokument, const std::vector<StatZeile>& zeilen);

}  // namespace zemo
