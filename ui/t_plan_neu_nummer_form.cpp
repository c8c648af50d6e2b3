/*
 * Builds the match-number boxes and the renumbering dialog that holds them. SpielNrBoxen writes
 * user edits straight into a referenced SpielNrFelder and redraws from it in Aktualisieren, using
 * zeichnet_ to ignore signals it raises itself. TPlanNeuNummerForm places the boxes beside a help
 * button and redraws only them in Zeichnen; the round label is fixed at construction.
 */
#include "ui/t_plan_neu_nummer_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

void Einfaerben(QWidget* w, bool aktiv) {
    // An empty style sheet restores the default look for active boxes, and inactive ones get a
    // silver background.
    w->setStyleSheet(aktiv ? QString() : QStringLiteral("background-color: silver;"));
}

}  // namespace

SpielNrBoxen::SpielNrBoxen(SpielNrFelder& felder, const std::string& prefix, QWidget* eltern)
    : QWidget(eltern), felder_(felder) {
    setObjectName(QStringLiteral("SpielNrBoxen"));
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    // Row 0 holds the heading across four columns, row 1 the three column headings, and row 2 the
    // prefix plus the three inputs. Column 4 stretches so the boxes stay on the left.
    raster->addWidget(new QLabel(QStringLiteral("Individuelle Spielnummern :"), this), 0, 0, 1, 4);
    raster->addWidget(new QLabel(QStringLiteral("Startwert"), this), 1, 1);
    raster->addWidget(new QLabel(QStringLiteral("Stellenzahl"), this), 1, 2);
    raster->addWidget(new QLabel(QStringLiteral("Multiplikator"), this), 1, 3);

    auto* vorsatz = new QLabel(QText(prefix), this);
    vorsatz->setObjectName(QStringLiteral("Prefix"));
    raster->addWidget(vorsatz, 2, 0, Qt::AlignRight);

    startwert_ = new QLineEdit(this);
    startwert_->setObjectName(QStringLiteral("Startwert"));
    // The start value is kept as raw text of at most three characters; no number is parsed here.
    startwert_->setMaxLength(3);
    startwert_->setMaximumWidth(60);
    connect(startwert_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!zeichnet_) felder_.Startwert = t.toStdString();
    });
    raster->addWidget(startwert_, 2, 1);

    stellenzahl_ = new QComboBox(this);
    stellenzahl_->setObjectName(QStringLiteral("Stellenzahl"));
    // The item index equals the digit count shown, with "-" at index 0, and it is stored
    // unchanged.
    stellenzahl_->addItems(
        {QStringLiteral("-"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    connect(stellenzahl_, &QComboBox::activated, this, [this](int i) {
        if (!zeichnet_) felder_.Stellenzahl = i;
    });
    raster->addWidget(stellenzahl_, 2, 2);

    multiplikator_ = new QComboBox(this);
    multiplikator_->setObjectName(QStringLiteral("Multiplikator"));
    for (int i = 1; i <= 10; ++i) multiplikator_->addItem(QString::number(i));
    connect(multiplikator_, &QComboBox::activated, this, [this](int i) {
        // The items run from 1 to 10, so index i stores i + 1; choosing "4" (index 3) stores 4.
        if (!zeichnet_) felder_.Multiplikator = i + 1;
    });
    raster->addWidget(multiplikator_, 2, 3);
    raster->setColumnStretch(4, 1);
}

void SpielNrBoxen::Aktualisieren() {
    // zeichnet_ stays true for the whole redraw, so the box handlers ignore any signal raised in
    // between.
    zeichnet_ = true;
    const QString start = QText(felder_.Startwert);
    // The text is only replaced when it differs, so typing keeps the cursor where it is.
    if (startwert_->text() != start) startwert_->setText(start);
    // A box without a value (the fields are off) shows empty.
    stellenzahl_->setCurrentIndex(felder_.Stellenzahl);
    // This reverses the +1 mapping: Multiplikator 4 selects index 3, and any value below 1 gives
    // -1, which leaves the box without a selection.
    multiplikator_->setCurrentIndex(felder_.Multiplikator >= 1 ? felder_.Multiplikator - 1 : -1);
    for (QWidget* w : {static_cast<QWidget*>(startwert_), static_cast<QWidget*>(stellenzahl_),
                       static_cast<QWidget*>(multiplikator_)}) {
        // Enabling and colouring follow the same aktiv flag, so the boxes are either usable and
        // white or locked and silver.
        w->setEnabled(felder_.aktiv);
        Einfaerben(w, felder_.aktiv);
    }
    zeichnet_ = false;
}

TPlanNeuNummerForm::TPlanNeuNummerForm(std::unique_ptr<PlanNeuNummerForm> steuerung,
                                       QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TPlanNeuNummerForm"));
    setWindowTitle(QStringLiteral("Spielplan neu nummerieren"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Spielplan neu nummerieren"), this));
    auto* runde = new QLabel(QText(steuerung_->RundenText), this);
    runde->setObjectName(QStringLiteral("Runde"));
    QFont f = runde->font();
    f.setBold(true);
    runde->setFont(f);
    spalte->addWidget(runde);

    auto* zeile = new QHBoxLayout;
    // The boxes keep a reference to the controller's Nummern and read Prefix only once, here.
    nummern_ = new SpielNrBoxen(steuerung_->Nummern, steuerung_->Prefix, this);
    zeile->addWidget(nummern_, 1);
    auto* hilfe = new QToolButton(this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeClick(); }); });
    zeile->addWidget(hilfe, 0, Qt::AlignBottom);
    spalte->addLayout(zeile);
    spalte->addStretch();

    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }));
    Aktualisieren();
}

// Only the number boxes change during the dialog's life, so they are all that is redrawn.
void TPlanNeuNummerForm::Zeichnen() { nummern_->Aktualisieren(); }

}  // namespace zemo
