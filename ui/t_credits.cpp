/*
 * Builds three information windows. TCredits and TProgrammInfo share a frameless white frame with
 * the heading, the version and a back picture that accepts the dialog. TCredits adds the maker's
 * logo, the homepage and a mail address whose hover and click go to the Credits controller. TIntro
 * is a splash window it paints itself, with a rounded mask, closed by a click or by a ten-second
 * timer.
 */
#include "ui/t_credits.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "shell/haupt_menue.h"
#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/qt_benutzer.h"

namespace zemo {

namespace {

// The mail address: blue under the mouse, a click writes a mail.
class AdressLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Both callbacks may be left empty; each event checks before calling.
    std::function<void(bool)> beruehrt;
    std::function<void()> klick;

protected:
    void enterEvent(QEnterEvent*) override {
        if (beruehrt) beruehrt(true);
    }
    void leaveEvent(QEvent*) override {
        if (beruehrt) beruehrt(false);
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (klick) klick();
    }
};

// The frame both information windows share: borderless, white, the program's heading and
// version, the back picture at the bottom.
QVBoxLayout* InfoRahmen(QDialog& fenster, const char* titel) {
    fenster.setWindowTitle(QString::fromUtf8(titel));
    fenster.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The rule is keyed to the object name, so callers must set that name before calling, as both
    // constructors do; child widgets do not match it.
    fenster.setStyleSheet(QStringLiteral("#%1 { background: white; border: 2px solid #21558f; }")
                              .arg(fenster.objectName()));
    auto* spalte = new QVBoxLayout(&fenster);
    spalte->setContentsMargins(24, 20, 24, 16);
    spalte->addWidget(Ueberschrift(QStringLiteral("ZEMO"), &fenster));
    auto* version = new QLabel(QString::fromUtf8(Credits::kVersion), &fenster);
    version->setObjectName(QStringLiteral("Version"));
    spalte->addWidget(version);
    return spalte;
}

void ZurueckAnfuegen(QDialog& fenster, QVBoxLayout* spalte) {
    ZurueckBild* zurueck = nullptr;
    spalte->addWidget(ZurueckLeiste(zurueck, &fenster));
    // ZurueckLeiste fills zurueck through its reference parameter before it is connected here.
    QObject::connect(zurueck, &Bild::geklickt, &fenster, &QDialog::accept);
}

}  // namespace

TCredits::TCredits(Anwendung& a, QWidget* eltern) : QDialog(eltern), steuerung_(a) {
    setObjectName(QStringLiteral("TCredits"));
    QVBoxLayout* spalte = InfoRahmen(*this, Credits::kTitel);
    const Hersteller& h = steuerung_.hersteller;

    auto* logo = new Bild(HerstellerMalen, this);
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setFixedSize(129, 48);
    logo->setCursor(Qt::PointingHandCursor);
    // The tooltip and the homepage label appear only when a homepage is given.
    if (!h.Homepage.empty()) logo->setToolTip(QString::fromStdString(h.Homepage));
    connect(logo, &Bild::geklickt, this, [this] { steuerung_.LogoClick(); });
    spalte->addWidget(logo);

    if (!h.Homepage.empty()) {
        auto* seite = new QLabel(QString::fromStdString(h.Homepage), this);
        seite->setObjectName(QStringLiteral("Homepage"));
        spalte->addWidget(seite);
    }
    auto* adresse = new AdressLabel(QString::fromStdString(h.EMail), this);
    adresse->setObjectName(QStringLiteral("EMail"));
    adresse->setCursor(Qt::PointingHandCursor);
    // An empty address hides the label, but the label is still created, so its callbacks stay set.
    adresse->setVisible(!h.EMail.empty());
    adresse->beruehrt = [this, adresse](bool darueber) {
        steuerung_.MausUeberEMail(darueber);
        // The colour follows the controller's EMailHervorgehoben after MausUeberEMail, not the
        // hover flag directly.
        adresse->setStyleSheet(steuerung_.EMailHervorgehoben ? QStringLiteral("color: blue;")
                                                             : QStringLiteral("color: black;"));
    };
    adresse->klick = [this] { steuerung_.EMailClick(); };
    spalte->addWidget(adresse);
    ZurueckAnfuegen(*this, spalte);
}

TProgrammInfo::TProgrammInfo(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TProgrammInfo"));
    QVBoxLayout* spalte = InfoRahmen(*this, ProgrammInfo::kTitel);
    auto* text = new QLabel(Anzeigetext(ProgrammInfo::kText), this);
    text->setObjectName(QStringLiteral("Text"));
    spalte->addWidget(text);
    ZurueckAnfuegen(*this, spalte);
}

TIntro::TIntro(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("TIntro"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(360, 240);
    QPainterPath umriss;
    // The rounded rectangle sits 15 pixels inside the 360 by 240 window, from 15 to 345 across and
    // 15 to 225 down; the mask clips everything outside it.
    umriss.addRoundedRect(QRectF(15, 15, 330, 210), 32.5, 32.5);
    setMask(QRegion(umriss.toFillPolygon().toPolygon()));
    // After 10000 ms the splash accepts itself; the timer has the dialog as its context, so it
    // does not fire after the dialog is gone.
    QTimer::singleShot(10000, this, &QDialog::accept);
}

void TIntro::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs over the same band, 15 to 225, as the mask.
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

// A release anywhere on the window closes it at once.
void TIntro::mouseReleaseEvent(QMouseEvent*) { accept(); }

}  // namespace zemo
