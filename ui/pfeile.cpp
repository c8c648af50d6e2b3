/*
 * Builds arrow tool buttons named for lookup and stacks an up and a down arrow in a column, with
 * stretch above and below so the pair sits in the middle.
 */
#include "ui/pfeile.h"

namespace zemo {

QToolButton* Pfeil(Qt::ArrowType richtung, const char* name, QWidget* eltern) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setArrowType(richtung);
    return k;
}

QVBoxLayout* Ordnungspfeile(QWidget* eltern, std::function<void()> hoch,
                            std::function<void()> runter) {
    auto* spalte = new QVBoxLayout;
    auto* oben = Pfeil(Qt::UpArrow, "Hoch", eltern);
    auto* unten = Pfeil(Qt::DownArrow, "Runter", eltern);
    // The button is the context object, so the connection ends when the button is destroyed.
    QObject::connect(oben, &QToolButton::clicked, oben, std::move(hoch));
    QObject::connect(unten, &QToolButton::clicked, unten, std::move(runter));
    spalte->addStretch();
    spalte->addWidget(oben);
    spalte->addWidget(unten);
    spalte->addStretch();
    return spalte;
}

}  // namespace zemo
