#pragma once
// The program's pictures, drawn with QPainter: the menu areas and their highlights, the
// project plate, the small pictures of the main window and the dialogs' back picture.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <functional>

#include "shell/haupt_menue.h"

namespace zemo {

QColor Bereichsfarbe(Bereich b);
void BereichMalen(QPainter& p, const QRect& r, Bereich b, bool hervorgehoben);
void ProjektschildMalen(QPainter& p, const QRect& r);
void HerstellerMalen(QPainter& p, const QRect& r, bool hervorgehoben);
void AbgleichMalen(QPainter& p, const QRect& r, bool hervorgehoben);
void ServiceMalen(QPainter& p, const QRect& r);
void ZurueckMalen(QPainter& p, const QRect& r, bool hervorgehoben);
// The program icon (a paddle and a ball).
void SymbolMalen(QPainter& p, const QRect& r);

// A picture that can be pointed at and clicked; what it shows is drawn by a function.
class Bild : public QWidget {
    Q_OBJECT
public:
    using Maler = std::function<void(QPainter&, const QRect&, bool hervorgehoben)>;
    Bild(Maler maler, QWidget* eltern);

    void setHervorgehoben(bool an);
    bool hervorgehoben() const { return hervorgehoben_; }

signals:
    void beruehrt();
    void geklickt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Maler maler_;
    bool hervorgehoben_ = false;
};

// The back picture of every dialog: "Zurück zum Hauptmenü".
class ZurueckBild : public Bild {
    Q_OBJECT
public:
    explicit ZurueckBild(QWidget* eltern);

protected:
    void leaveEvent(QEvent*) override;
};

}  // namespace zemo
