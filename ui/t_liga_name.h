#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "shell/verwaltung.h"

namespace zemo {

// "Projektname definieren": the name of a new league.
class TLigaName : public QDialog {
    Q_OBJECT
public:
    TLigaName(Anwendung& a, QWidget* eltern);

signals:
    void ligaAngelegt();

private:
    void UebernehmenClick();
    LigaName steuerung_;
    QLineEdit* LigaN_;
    QPushButton* Uebernehmen_;
};

}  // namespace zemo
