#pragma once

#include <QDialog>

#include "core/anwendung.h"
#include "shell/haupt_menue.h"

namespace zemo {

// The information window of "Kontakt": the version, the maker's logo and contact details.
class TCredits : public QDialog {
    Q_OBJECT
public:
    TCredits(Anwendung& a, QWidget* eltern);
    Credits& steuerung() { return steuerung_; }

private:
    Credits steuerung_;
};

// The window of "Credits" in the file management: the program and what it is made with.
class TProgrammInfo : public QDialog {
    Q_OBJECT
public:
    explicit TProgrammInfo(QWidget* eltern);
};

// The splash window: version, closes on a click or after ten seconds.
class TIntro : public QDialog {
    Q_OBJECT
public:
    explicit TIntro(QWidget* eltern);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
};

}  // namespace zemo
