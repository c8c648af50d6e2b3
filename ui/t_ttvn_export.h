#pragma once

#include <QLabel>

#include "shell/ttvn_export.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "TTVN Export": a league file of the files folder as the association's XML file. The
// controller has looked for league files when the view exists; when there was none it is
// closed already and the caller does not show it.
class TTtvnExport : public DialogAnsicht {
    Q_OBJECT
public:
    TTtvnExport(Anwendung& a, QWidget* eltern);
    TtvnExport& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;
    void FokusSetzen() override;

    TtvnExport steuerung_;
    QLabel* datensatz_;
    QLabel* ligabezeichnung_;
};

}  // namespace zemo
