/*
 * Builds the dialog for a plan's basic settings around a PaarFest controller that it owns: an
 * optional fixed pairing for match day 1, the matrix, the game number boxes and the round's start
 * week. User choices reach the controller through Nach, and Zeichnen draws the controller's state
 * back. The footer's action runs Weiter, which asks the controller for the next step and, if there
 * is one, opens a TAutoPaarung as this dialog's child. The closed test keeps the dialog from
 * closing while that child exists. When the controller sets SchliessTimer, a timer tells the
 * controller to close the dialog shortly after it appears.
 */
#include "ui/t_paar_fest.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_auto_paarung.h"
#include "ui/t_plan_neu_nummer_form.h"

namespace zemo {

TPaarFest::TPaarFest(std::unique_ptr<PaarFest> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern,
          // Handed on to the next step (Weiterreichen), the dialog waits hidden until that one
          // has finished: closing now would take the next step, its child, with it.
          [this] {
              return steuerung_->Geschlossen &&
                     !findChild<TAutoPaarung*>(QString(), Qt::FindDirectChildrenOnly);
          },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TPaarFest"));
    setWindowTitle(QStringLiteral("Grundeinstellungen für die Erstellung"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Grundeinstellungen für die Erstellung"), this));

    // The fixed pairing of match day 1.
    auto* festZeile = new QHBoxLayout;
    festZeile->addWidget(new QLabel(
        QStringLiteral("Soll für den 1. Spieltag eine Paarung festgelegt werden ?"), this));
    festZeile->addStretch();
    auto* hilfeFest = HilfeKnopf("HilfeFest", this);
    festZeile->addWidget(hilfeFest);
    spalte->addLayout(festZeile);
    auto* wahl = new QHBoxLayout;
    // The group keeps Nein and Ja mutually exclusive.
    auto* gruppe = new QButtonGroup(this);
    nein_ = new QRadioButton(QStringLiteral("Nein"), this);
    nein_->setObjectName(QStringLiteral("Nein"));
    ja_ = new QRadioButton(QStringLiteral("Ja"), this);
    ja_->setObjectName(QStringLiteral("Ja"));
    gruppe->addButton(nein_);
    gruppe->addButton(ja_);
    connect(nein_, &QRadioButton::clicked, this,
            [this] { Nach([this] { steuerung_->NeinClick(); }); });
    connect(ja_, &QRadioButton::clicked, this, [this] { Nach([this] { steuerung_->JaClick(); }); });
    team1_ = new QComboBox(this);
    team1_->setObjectName(QStringLiteral("Team1"));
    team2_ = new QComboBox(this);
    team2_->setObjectName(QStringLiteral("Team2"));
    // activated fires only on a user's choice, not on index changes by program, so these need no
    // zeichnet() check, unlike dateChanged below; the index is written into the controller through
    // Nach.
    connect(team1_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->Team1 = i; }); });
    connect(team2_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->Team2 = i; }); });
    wahl->addWidget(nein_);
    wahl->addWidget(ja_);
    wahl->addSpacing(12);
    wahl->addWidget(team1_, 1);
    wahl->addWidget(new QLabel(QStringLiteral("-"), this));
    wahl->addWidget(team2_, 1);
    spalte->addLayout(wahl);
    spalte->addSpacing(8);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Matrix auswählen :"), this), 0, 0);
    matrix_ = new QComboBox(this);
    matrix_->setObjectName(QStringLiteral("MatrixBox"));
    connect(matrix_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->MatrixIndex = i; }); });
    raster->addWidget(matrix_, 0, 1);

    // The number boxes are built from the controller's Nummern and Prefix and are refreshed by
    // their own Aktualisieren in Zeichnen.
    nummern_ = new SpielNrBoxen(steuerung_->Nummern, steuerung_->Prefix, this);
    raster->addWidget(nummern_, 1, 0, 1, 2);
    auto* hilfeNummer = HilfeKnopf("HilfeNummer", this);
    raster->addWidget(hilfeNummer, 1, 2, Qt::AlignBottom);

    raster->addWidget(new QLabel(QStringLiteral("Startwoche der Runde :"), this), 2, 0);
    startwoche_ = new QDateEdit(this);
    startwoche_->setObjectName(QStringLiteral("Startwoche"));
    startwoche_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    startwoche_->setCalendarPopup(true);
    // Picking or typing a date is confined to the range between the controller's StartwocheMin and
    // StartwocheMax.
    startwoche_->setDateRange(QDatum(steuerung_->StartwocheMin), QDatum(steuerung_->StartwocheMax));
    // dateChanged also fires for the setDate in Zeichnen; only while zeichnet() is false does the
    // date reach StartwocheSetzen.
    connect(startwoche_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!zeichnet()) Nach([this, d] { steuerung_->StartwocheSetzen(DatumAus(d)); });
    });
    raster->addWidget(startwoche_, 2, 1, Qt::AlignLeft);
    raster->setColumnStretch(1, 1);
    spalte->addLayout(raster);
    spalte->addStretch();

    connect(hilfeFest, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeFestClick(); }); });
    connect(hilfeNummer, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeNummerClick(); }); });

    // Confirming in the footer runs Weiter rather than a controller handler directly.
    spalte->addLayout(Fusszeile([this] { Weiter(); }));

    resize(560, 340);
    Aktualisieren();

    // Without a matrix the dialog closes itself right after it appeared.
    if (steuerung_->SchliessTimer)
        QTimer::singleShot(100, this, [this] { Nach([this] { steuerung_->Timer1Timer(); }); });
}

void TPaarFest::Weiter() {
    // ZurueckClick returns the next step's controller or an empty one; only a non-empty one opens
    // TAutoPaarung, as a child of this dialog that the closed test waits for.
    auto autoPaarung = steuerung_->ZurueckClick();
    if (autoPaarung) Weiterreichen(this, new TAutoPaarung(std::move(autoPaarung), this));
}

void TPaarFest::Zeichnen() {
    const PaarFest& s = *steuerung_;
    nein_->setChecked(!s.FestJa);
    ja_->setChecked(s.FestJa);
    ListeSetzen(team1_, s.TeamListe, s.Team1);
    ListeSetzen(team2_, s.TeamListe, s.Team2);
    // The team boxes can be used only while the controller's TeamBoxenAktiv is set.
    team1_->setEnabled(s.TeamBoxenAktiv);
    team2_->setEnabled(s.TeamBoxenAktiv);
    ListeSetzen(matrix_, s.MatrixNamen, s.MatrixIndex);
    nummern_->Aktualisieren();
    startwoche_->setDate(QDatum(s.Startwoche));
}

}  // namespace zemo
