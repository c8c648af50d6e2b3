/*
 * Draws the program's pictures with QPainter and wraps any such drawing function in a clickable
 * widget. Each public drawing function gets a rectangle and, where it offers one, a highlight
 * flag, and paints inside that rectangle using the private shape helpers, the shadow and the
 * colour mixer. Bild stores one drawing function and calls it on every repaint with its current
 * highlight state. It reports pointing and clicking through the beruehrt and geklickt signals.
 * ZurueckBild is a Bild that switches its own highlight on when touched and off when the mouse
 * leaves.
 */
#include "ui/bilder.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainterPath>

namespace zemo {

namespace {

// Linear blend per channel: anteilB 0 gives a, 1 gives b. For example, a channel of 0.4 blended
// toward white (1.0) with 0.15 gives 0.4 * 0.85 + 0.15 = 0.49. Alpha is not blended, so the result
// is opaque.
QColor Mischen(const QColor& a, const QColor& b, double anteilB) {
    return QColor::fromRgbF(a.redF() * (1 - anteilB) + b.redF() * anteilB,
                            a.greenF() * (1 - anteilB) + b.greenF() * anteilB,
                            a.blueF() * (1 - anteilB) + b.blueF() * anteilB);
}

// Six translucent rounded rectangles, largest first. Where they overlap the alpha adds up, so the
// shadow is darkest in the middle and fades outward. For i = 6 the rectangle grows 4 px at the
// sides, 2 px up and 6 px down. For i = 1 it shrinks 1 px at the sides and its top moves 3 px
// down, so the shadow hangs below the shape. It leaves the pen off and the brush set to the shadow
// colour; callers set their own afterwards.
void Schatten(QPainter& p, const QRectF& r, double radius) {
    for (int i = 6; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 7));
        p.drawRoundedRect(r.adjusted(-i + 2, -i + 4, i - 2, i), radius + i, radius + i);
    }
}

// Folder: a tab-shaped back, a white sheet sticking out of it, and a front flap over the lower 55%
// in a slightly lighter tone. The order matters: the flap hides the lower part of the sheet. Like
// the other shape helpers, it relies on the pen already being off.
void OrdnerSymbol(QPainter& p, const QRectF& r, const QColor& f) {
    QPainterPath mappe;
    mappe.moveTo(r.left(), r.top() + r.height() * 0.2);
    mappe.lineTo(r.left() + r.width() * 0.38, r.top() + r.height() * 0.2);
    mappe.lineTo(r.left() + r.width() * 0.48, r.top() + r.height() * 0.32);
    mappe.lineTo(r.right(), r.top() + r.height() * 0.32);
    mappe.lineTo(r.right(), r.bottom());
    mappe.lineTo(r.left(), r.bottom());
    mappe.closeSubpath();
    p.setBrush(f);
    p.drawPath(mappe);
    p.setBrush(Qt::white);
    const QRectF blatt(r.left() + r.width() * 0.22, r.top() + r.height() * 0.02, r.width() * 0.5,
                       r.height() * 0.62);
    p.drawRoundedRect(blatt, 2, 2);
    p.setBrush(Mischen(f, Qt::white, 0.15));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.45, r.width(), r.height() * 0.55));
}

// List: a rounded card inset 10% at each side, with four rows of dot and bar, 20% of the height
// apart, starting at 18%.
void ListeSymbol(QPainter& p, const QRectF& r, const QColor& f) {
    p.setBrush(f);
    p.drawRoundedRect(r.adjusted(r.width() * 0.1, 0, -r.width() * 0.1, 0), 4, 4);
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        const double y = r.top() + r.height() * (0.18 + i * 0.2);
        p.drawEllipse(QPointF(r.left() + r.width() * 0.28, y + 3), 3, 3);
        p.drawRoundedRect(QRectF(r.left() + r.width() * 0.38, y, r.width() * 0.4, 6), 3, 3);
    }
}

// Three figures: the back two are pale and sit at 20% and 80% of the width. The front one is in
// full colour at 50% and is drawn last so it overlaps them. The back figures are scaled to 0.8 and
// shifted 10 * (1 - 0.8) = 2 px lower. Each figure is a head of radius k plus a rounded body
// starting 1.25 k below the head centre.
void PersonenSymbol(QPainter& p, const QRectF& r, const QColor& f) {
    const double s = r.width();
    const QColor farben[3] = {Mischen(f, Qt::white, 0.35), Mischen(f, Qt::white, 0.35), f};
    const double xs[3] = {0.2, 0.8, 0.5};
    const double gr[3] = {0.8, 0.8, 1.0};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(farben[i]);
        const double k = s * 0.13 * gr[i];
        const QPointF mitte(r.left() + s * xs[i], r.top() + r.height() * 0.35 + (1 - gr[i]) * 10);
        p.drawEllipse(mitte, k, k);
        p.drawRoundedRect(QRectF(mitte.x() - k * 1.7, mitte.y() + k * 1.25, k * 3.4, k * 2.6),
                          k * 1.2, k * 1.2);
    }
}

// Paddle rotated by -35 degrees about the rectangle centre, in local units of half the width.
// save/restore keeps the rotation off the ball, which is drawn unrotated near the top right
// corner.
void SchlaegerSymbol(QPainter& p, const QRectF& r, const QColor& f) {
    p.save();
    p.translate(r.center());
    p.rotate(-35);
    const double s = r.width() * 0.5;
    p.setBrush(QColor(150, 105, 60));
    p.drawRoundedRect(QRectF(-s * 0.12, s * 0.35, s * 0.24, s * 0.7), 4, 4);
    p.setBrush(f);
    p.drawEllipse(QPointF(0, -s * 0.15), s * 0.6, s * 0.62);
    p.restore();
    p.setBrush(QColor(255, 160, 40));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.15),
                  r.width() * 0.1, r.width() * 0.1);
}

// Four bars standing on the bottom edge, each r.width() / 5.5 wide and spaced 1.45 bar widths
// apart. The last and tallest bar is in full colour; the others are lighter.
void DiagrammSymbol(QPainter& p, const QRectF& r, const QColor& f) {
    const double hoehen[4] = {0.35, 0.6, 0.45, 0.9};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 3 ? f : Mischen(f, Qt::white, 0.3));
        const double b = r.width() / 5.5;
        const double h = r.height() * hoehen[i];
        p.drawRoundedRect(QRectF(r.left() + i * b * 1.45, r.bottom() - h, b, h), 3, 3);
    }
}

void Symbol(QPainter& p, const QRectF& r, Bereich b, const QColor& f) {
    // The pen is switched off once here so that no shape helper outlines its shapes. A Bereich
    // outside the listed cases draws no symbol.
    p.setPen(Qt::NoPen);
    switch (b) {
        case Bereich::Datei: OrdnerSymbol(p, r, f); break;
        case Bereich::Grunddaten: ListeSymbol(p, r, f); break;
        case Bereich::Teams: PersonenSymbol(p, r, f); break;
        case Bereich::Ergebnisse: SchlaegerSymbol(p, r, f); break;
        case Bereich::Statistik: DiagrammSymbol(p, r, f); break;
    }
}

// Uses the enum value as an index into kBereichInfos, so the table must follow the order of
// Bereich.
const BereichInfo& Info(Bereich b) { return kBereichInfos[static_cast<int>(b)]; }

}  // namespace

QColor Bereichsfarbe(Bereich b) {
    switch (b) {
        case Bereich::Datei: return QColor(33, 101, 176);
        case Bereich::Grunddaten: return QColor(0, 128, 118);
        case Bereich::Teams: return QColor(224, 108, 16);
        case Bereich::Ergebnisse: return QColor(196, 40, 52);
        case Bereich::Statistik: return QColor(110, 58, 160);
    }
    // Fallback for a value outside the listed cases.
    return Qt::gray;
}

void BereichMalen(QPainter& p, const QRect& rechteck, Bereich b, bool hervorgehoben) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor f = Bereichsfarbe(b);
    // The inset of 8, 6, 8, 10 keeps the shadow inside the given rectangle, since it reaches up to
    // 4 px at the sides, 2 px above and 6 px below.
    const QRectF r = QRectF(rechteck).adjusted(8, 6, -8, -10);
    Schatten(p, r, 18);
    QLinearGradient verlauf(r.topLeft(), r.bottomRight());
    // Highlighted cards use a full-colour gradient from slightly lighter to slightly darker. Other
    // cards run from white to a very pale tint (88% white).
    if (hervorgehoben) {
        verlauf.setColorAt(0, Mischen(f, Qt::white, 0.1));
        verlauf.setColorAt(1, Mischen(f, Qt::black, 0.15));
    } else {
        verlauf.setColorAt(0, Qt::white);
        verlauf.setColorAt(1, Mischen(f, Qt::white, 0.88));
    }
    p.setPen(QPen(hervorgehoben ? Mischen(f, Qt::black, 0.2) : Mischen(f, Qt::white, 0.6), 1.5));
    p.setBrush(verlauf);
    p.drawRoundedRect(r, 18, 18);

    // Round badge of 58 px. The symbol sits 13 px inside it, in a 32 px square.
    const QRectF kreis(r.left() + 16, r.top() + 14, 58, 58);
    p.setPen(Qt::NoPen);
    p.setBrush(hervorgehoben ? QColor(255, 255, 255, 235) : Mischen(f, Qt::white, 0.82));
    p.drawEllipse(kreis);
    Symbol(p, kreis.adjusted(13, 13, -13, -13), b, f);

    QFont titel = p.font();
    titel.setPixelSize(21);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(hervorgehoben ? Qt::white : Mischen(f, Qt::black, 0.25));
    const QRectF titelZeile(r.left() + 18, kreis.bottom() + 8, r.width() - 30, 28);
    p.drawText(titelZeile, Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(Info(b).titel));

    // klein starts from the painter's current font, which is now the bold title font; this is why
    // bold is switched off explicitly.
    QFont klein = p.font();
    klein.setPixelSize(12);
    klein.setBold(false);
    p.setFont(klein);
    p.setPen(hervorgehoben ? QColor(255, 255, 255, 230) : QColor(80, 80, 80));
    // The hint fills the space from just below the title to 8 px above the card's bottom edge,
    // wrapped at word boundaries.
    p.drawText(QRectF(r.left() + 18, titelZeile.bottom() + 2, r.width() - 30,
                      r.bottom() - titelZeile.bottom() - 8),
               Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(Info(b).hinweis));
}

void ProjektschildMalen(QPainter& p, const QRect& rechteck) {
    p.setRenderHint(QPainter::Antialiasing);
    // Plaque with a solid border and a dotted inner border 6 px further in. Only the caption at
    // the top is drawn here.
    const QRectF r = QRectF(rechteck).adjusted(4, 4, -4, -4);
    Schatten(p, r, 14);
    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0, QColor(250, 246, 232));
    verlauf.setColorAt(1, QColor(232, 222, 190));
    p.setPen(QPen(QColor(175, 150, 90), 2));
    p.setBrush(verlauf);
    p.drawRoundedRect(r, 14, 14);
    p.setPen(QPen(QColor(175, 150, 90), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6, 6, -6, -6), 10, 10);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(120, 100, 60));
    p.drawText(QRectF(r.left(), r.top() + 12, r.width(), 18), Qt::AlignHCenter,
               QStringLiteral("Aktuelle Liga"));
}

void HerstellerMalen(QPainter& p, const QRect& rechteck, bool hervorgehoben) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rechteck).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    // When highlighted the colours invert: dark fill with white lettering instead of white fill
    // with dark lettering.
    p.setBrush(hervorgehoben ? QColor(60, 60, 60) : Qt::white);
    p.drawRoundedRect(r, 10, 10);
    QFont f = p.font();
    f.setPixelSize(24);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    p.setPen(hervorgehoben ? Qt::white : QColor(60, 60, 60));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("ORBQ"));
}

void AbgleichMalen(QPainter& p, const QRect& rechteck, bool hervorgehoben) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rechteck).adjusted(2, 2, -2, -2);
    const QColor f(20, 120, 190);
    p.setPen(QPen(f, 1.5));
    p.setBrush(hervorgehoben ? f : Qt::white);
    // A corner radius of half the height turns the rectangle into a pill.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QColor vorne = hervorgehoben ? Qt::white : f;
    p.setPen(QPen(vorne, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Square of side height - 14 at the left. Qt arc angles are in sixteenths of a degree, so the
    // two 150-degree arcs run from 30 to 180 and from 210 to 360 degrees, leaving two 30-degree
    // gaps.
    const QRectF pfeile(r.left() + 10, r.top() + 7, r.height() - 14, r.height() - 14);
    p.drawArc(pfeile, 30 * 16, 150 * 16);
    p.drawArc(pfeile, 210 * 16, 150 * 16);
    QFont schrift = p.font();
    schrift.setPixelSize(13);
    schrift.setBold(true);
    p.setFont(schrift);
    // The label starts to the right of the arc square.
    p.drawText(r.adjusted(pfeile.width() + 14, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Abgleich"));
}

void ServiceMalen(QPainter& p, const QRect& rechteck) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rechteck).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 90));
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(Qt::white);
    // Three white bars, 3 px high and 6 px apart, starting 7 px below the top and inset 7 px at
    // each side.
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(r.left() + 7, r.top() + 7 + i * 6, r.width() - 14, 3), 1.5, 1.5);
}

void ZurueckMalen(QPainter& p, const QRect& rechteck, bool hervorgehoben) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rechteck).adjusted(2, 2, -2, -2);
    const QColor f(33, 101, 176);
    p.setPen(QPen(f, 1.5));
    p.setBrush(hervorgehoben ? f : Qt::white);
    p.drawEllipse(r);
    p.setPen(QPen(hervorgehoben ? Qt::white : f, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Left-pointing arrow: a shaft through the centre and two head strokes from its left end. s is
    // 22% of the width; in the 44 px ZurueckBild, r is 40 px wide, so s is 8.8 px.
    const QPointF m = r.center();
    const double s = r.width() * 0.22;
    p.drawLine(QPointF(m.x() + s, m.y()), QPointF(m.x() - s, m.y()));
    p.drawLine(QPointF(m.x() - s, m.y()), QPointF(m.x() - s * 0.2, m.y() - s * 0.8));
    p.drawLine(QPointF(m.x() - s, m.y()), QPointF(m.x() - s * 0.2, m.y() + s * 0.8));
}

void SymbolMalen(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Calls the paddle helper directly rather than through Symbol, so the pen is switched off just
    // above. The picture is inset 10% on each side.
    SchlaegerSymbol(
        p,
        QRectF(r).adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1),
        Bereichsfarbe(Bereich::Ergebnisse));
}

// --- Bild ------------------------------------------------------------------------------------

Bild::Bild(Maler maler, QWidget* eltern) : QWidget(eltern), maler_(std::move(maler)) {
    // With mouse tracking on, mouseMoveEvent fires without a pressed button, so beruehrt is
    // emitted on every movement over the picture.
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
}

void Bild::setHervorgehoben(bool an) {
    // beruehrt can fire on every mouse move; repainting only on a real change keeps that cheap.
    if (an == hervorgehoben_) return;
    hervorgehoben_ = an;
    update();
}

void Bild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // On every repaint, the drawing function gets the whole widget rectangle and the current
    // highlight state.
    maler_(p, rect(), hervorgehoben_);
}

void Bild::mouseMoveEvent(QMouseEvent*) { emit beruehrt(); }
void Bild::enterEvent(QEnterEvent*) { emit beruehrt(); }

void Bild::mouseReleaseEvent(QMouseEvent* e) {
    // A click counts only if the left button is released inside the picture, so pressing and
    // dragging out cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit geklickt();
}

ZurueckBild::ZurueckBild(QWidget* eltern) : Bild(ZurueckMalen, eltern) {
    setObjectName(QStringLiteral("Zurueck"));
    setToolTip(QStringLiteral("Zurück zum Hauptmenü"));
    setFixedSize(44, 44);
    // Highlight on touch; leaveEvent clears it again. A plain Bild never clears its highlight by
    // itself.
    connect(this, &Bild::beruehrt, this, [this] { setHervorgehoben(true); });
}

void ZurueckBild::leaveEvent(QEvent*) { setHervorgehoben(false); }

}  // namespace zemo
