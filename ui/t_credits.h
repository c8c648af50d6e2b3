#pragma once

#include <QDialog>

#include "core/anwendung.h"

namespace zemo {

// The information window: the program, its version and where to get help.
class TCredits : public QDialog {
    Q_OBJECT
public:
    TCredits(Anwendung& a, QWidget* eltern);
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
