/*
 * Builds the letterhead designer window over a PdfConfigForm controller and keeps its preview
 * current. Each widget is bound to a controller field through bindungen_ and hands its click or
 * change to the matching controller handler. Zeichnen asks the controller for a raster at
 * kMassstab and turns it into a QImage for BriefkopfVorschau. All four arrow buttons share one
 * QTimer and the step held in schritt_, so a held arrow keeps repeating its move until it is
 * released.
 */
#include "ui/t_pdf_config_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <cstring>

#include "ui/dialoge.h"

namespace zemo {

namespace {

// The preview's pixels: cairo's ARGB32 is Qt's premultiplied ARGB32 on every byte order.
QImage Bild(const BriefkopfBild& b) {
    QImage bild(b.Breite, b.Hoehe, QImage::Format_ARGB32_Premultiplied);
    // A null QImage, for example from a zero size, or a buffer shorter than Zeilenlaenge times
    // Hoehe gives an empty image, which the preview paints as plain white. The product is formed
    // in size_t rather than int.
    if (bild.isNull() || b.Daten.size() < std::size_t(b.Zeilenlaenge) * std::size_t(b.Hoehe))
        return {};
    // Rows are copied one at a time because the source stride Zeilenlaenge can be larger than
    // Breite*4, and only Breite*4 bytes of each row are pixels. Example: Breite 100, Zeilenlaenge
    // 416 and Hoehe 10 need at least 4160 bytes, and each of the 10 rows copies 400 of them.
    for (int z = 0; z < b.Hoehe; ++z)
        std::memcpy(bild.scanLine(z), b.Daten.data() + std::size_t(z) * std::size_t(b.Zeilenlaenge),
                    std::size_t(b.Breite) * 4);
    return bild;
}

}  // namespace

void BriefkopfVorschau::BildSetzen(QImage bild) {
    bild_ = std::move(bild);
    // update() only schedules a repaint, so the new image shows on the next paint event.
    update();
}

void BriefkopfVorschau::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    // White is painted first so any area the image does not cover, including all of it for an
    // empty image, stays white.
    maler.fillRect(rect(), Qt::white);
    maler.drawImage(QPoint(0, 0), bild_);
    maler.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel on the right and bottom so the frame's last line falls
    // inside the widget.
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

TPDFConfigForm::TPDFConfigForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TPDFConfigForm"));
    setWindowTitle(QText(PdfConfigForm::kTitel));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(PdfConfigForm::kTitel), this));

    vorschau_ = new BriefkopfVorschau(this);
    vorschau_->setObjectName(QStringLiteral("Vorschau"));
    // The size is the page width and strip height in page units times kMassstab, truncated, plus
    // one pixel for the frame. A width of 500 units gives int(600.0) + 1 = 601 pixels.
    vorschau_->setFixedSize(int(PdfConfigForm::kSeitenBreite * kMassstab) + 1,
                            int(PdfConfigForm::kStreifenHoehe * kMassstab) + 1);
    spalte->addWidget(vorschau_, 0, Qt::AlignHCenter);

    auto* art = new QHBoxLayout;
    art->addWidget(
        bindungen_.Option(steuerung_.Standard, this, [this] { steuerung_.StandardClick(); }));
    art->addWidget(
        bindungen_.Option(steuerung_.Individuell, this, [this] { steuerung_.IndividuellClick(); }));
    art->addStretch();
    spalte->addLayout(art);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(bindungen_.Listenfeld(steuerung_.Elemente, "Elemente", this,
                                           [this](int i) { steuerung_.ElementeClick(i); }));

    auto* element = new QGroupBox(this);
    auto* form = new QFormLayout(element);
    // Adds a form row for an Auswahlbox, with the caption followed by " :". The index the box
    // reports is dropped because the change handlers take no argument.
    auto box = [&](Auswahlbox& b, std::function<void()> geaendert) {
        form->addRow(QText(b.Caption + " :"),
                     bindungen_.Box(b, element, [geaendert](int) { geaendert(); }));
    };
    box(steuerung_.Anzeigen, [this] { steuerung_.AnzeigenChange(); });
    box(steuerung_.Schriftgroesse, [this] { steuerung_.SchriftgroesseChange(); });
    box(steuerung_.SchriftFett, [this] { steuerung_.SchriftFettChange(); });
    auto* ausrichtung = new QHBoxLayout;
    // Each alignment option passes its position, so AusrichtungClick receives 0 for left, 1 for
    // centred and 2 for right.
    Optionsfeld* felder[] = {&steuerung_.Linksbuendig, &steuerung_.Zentriert,
                             &steuerung_.Rechtsbuendig};
    for (int i = 0; i < 3; ++i)
        ausrichtung->addWidget(
            bindungen_.Option(*felder[i], element, [this, i] { steuerung_.AusrichtungClick(i); }));
    form->addRow(QStringLiteral("Ausrichtung :"), ausrichtung);
    box(steuerung_.Feldbreite, [this] { steuerung_.FeldbreiteChange(); });

    // The arrows form a cross: up sits alone in row 0, column 1, and left, down and right fill row
    // 1.
    auto* pfeile = new QGridLayout;
    pfeile->addWidget(Pfeil(steuerung_.Hoch, element, [this] { steuerung_.HochClick(); }), 0, 1);
    pfeile->addWidget(Pfeil(steuerung_.Links, element, [this] { steuerung_.LinksClick(); }), 1, 0);
    pfeile->addWidget(Pfeil(steuerung_.Runter, element, [this] { steuerung_.RunterClick(); }), 1,
                      1);
    pfeile->addWidget(Pfeil(steuerung_.Rechts, element, [this] { steuerung_.RechtsClick(); }), 1,
                      2);
    form->addRow(pfeile);
    mitte->addWidget(element, 1);
    spalte->addLayout(mitte, 1);

    auto* logo = new QHBoxLayout;
    logo->addWidget(new QLabel(QText(steuerung_.LogoPfad.Caption), this));
    QLineEdit* pfad = bindungen_.Edit(steuerung_.LogoPfad, this);
    // editingFinished fires on Enter or when focus leaves the field. The exit handler is then
    // handed to Nach instead of being called directly.
    connect(pfad, &QLineEdit::editingFinished, this,
            [this] { Nach([this] { steuerung_.LogoPfadExit(); }); });
    logo->addWidget(pfad, 1);
    logo->addWidget(
        bindungen_.Knopf(steuerung_.LogoWaehlen, this, [this] { steuerung_.LogoWaehlenClick(); }));
    spalte->addLayout(logo);
    auto* hinweis = new QLabel(QText(PdfConfigForm::kLogoHinweis), this);
    hinweis->setObjectName(QStringLiteral("LogoHinweis"));
    spalte->addWidget(hinweis);

    auto* uebernehmen = new QHBoxLayout;
    uebernehmen->addWidget(new QLabel(QText(steuerung_.Uebernehmen.Caption), this));
    uebernehmen->addWidget(bindungen_.Box(steuerung_.Uebernehmen, this,
                                          [this](int) { steuerung_.UebernehmenChange(); }),
                           1);
    spalte->addLayout(uebernehmen);

    QPushButton* test =
        bindungen_.Knopf(steuerung_.TestVorschau, this, [this] { steuerung_.TestVorschauClick(); });
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {test}, false));

    // The first step waits a little, so that a click moves by one step only.
    wiederholung_.setInterval(60);
    // In Pfeil, start(400) sets the interval to 400, so each timeout sets it back to 60 ms for the
    // repeats that follow. A timeout that arrives after release finds schritt_ empty and does
    // nothing.
    connect(&wiederholung_, &QTimer::timeout, this, [this] {
        wiederholung_.setInterval(60);
        if (schritt_) Nach(schritt_);
    });
    Aktualisieren();
}

QPushButton* TPDFConfigForm::Pfeil(Schaltflaeche& s, QWidget* eltern,
                                   std::function<void()> schritt) {
    // The button's own click handler is empty because moves come only from pressed and released.
    // Holding it for 500 ms gives a step at once, then steps at 400 and 460 ms.
    QPushButton* k = bindungen_.Knopf(s, eltern, [] {});
    connect(k, &QPushButton::pressed, this, [this, schritt] {
        schritt_ = schritt;
        Nach(schritt_);
        wiederholung_.start(400);
    });
    connect(k, &QPushButton::released, this, [this] {
        // Release stops the timer before clearing schritt_, which ends the repetition.
        wiederholung_.stop();
        schritt_ = {};
    });
    return k;
}

// The preview is rebuilt from the controller on every redraw.
void TPDFConfigForm::Zeichnen() { vorschau_->BildSetzen(Bild(steuerung_.Vorschau(kMassstab))); }

}  // namespace zemo
