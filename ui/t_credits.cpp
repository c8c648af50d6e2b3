#include "ui/t_credits.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/haupt_menue.h"
#include "ui/bilder.h"
#include "ui/dialoge.h"

namespace zemo {

TCredits::TCredits(Anwendung& a, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TCredits"));
    setWindowTitle(QString::fromUtf8(Credits::kTitel));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("TCredits { background: white; border: 2px solid #21558f; }"));
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 20, 24, 16);
    spalte->addWidget(Ueberschrift(QStringLiteral("ZEMO"), this));
    auto* version = new QLabel(QString::fromUtf8(Credits::kVersion), this);
    version->setObjectName(QStringLiteral("Version"));
    spalte->addWidget(version);
    const Hersteller h = HerstellerLesen(a.pfade);
    QString text = QStringLiteral(
        "<p>Staffelverwaltung für Tischtennis:<br>Mannschaften, Spieler, Spielplan, "
        "Ergebnisse,<br>Tabellen und Ranglisten einer Staffel.</p>");
    if (!h.EMail.empty())
        text += QStringLiteral("<p>Kontakt: <a href=\"mailto:%1\">%1</a></p>")
                    .arg(QString::fromStdString(h.EMail).toHtmlEscaped());
    if (!h.Homepage.empty())
        text += QStringLiteral("<p><a href=\"%1\">%1</a></p>")
                    .arg(QString::fromStdString(h.Homepage).toHtmlEscaped());
    auto* info = new QLabel(text, this);
    info->setOpenExternalLinks(true);
    info->setTextFormat(Qt::RichText);
    spalte->addWidget(info);
    ZurueckBild* zurueck = nullptr;
    spalte->addWidget(ZurueckLeiste(zurueck, this));
    connect(zurueck, &Bild::geklickt, this, &QDialog::accept);
}

TIntro::TIntro(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TIntro"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(360, 240);
    QPainterPath umriss;
    umriss.addRoundedRect(QRectF(15, 15, 330, 210), 32.5, 32.5);
    setMask(QRegion(umriss.toFillPolygon().toPolygon()));
    QTimer::singleShot(10000, this, &QDialog::accept);
}

void TIntro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 15, 0, 225);
    verlauf.setColorAt(0, QColor(33, 101, 176));
    verlauf.setColorAt(1, QColor(18, 60, 110));
    p.fillRect(rect(), verlauf);
    SymbolMalen(p, QRect(40, 60, 90, 90));
    QFont f = font();
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(140, 60, 190, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEMO"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(140, 118, 200, 24), Qt::AlignLeft, QStringLiteral("Version 7.00c"));
    p.drawText(QRect(40, 175, 290, 24), Qt::AlignHCenter,
               QStringLiteral("Staffelverwaltung für Tischtennis"));
}

void TIntro::mouseReleaseEvent(QMouseEvent*) { accept(); }

}  // namespace zemo
