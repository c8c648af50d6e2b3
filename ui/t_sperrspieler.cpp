/*
 * Builds the locked-players dialog: a line edit for the player name, one for the team number, an
 * add button, the list of entries, and a footer with delete and help. Typed text is copied into
 * the Sperrspieler controller on every edit. Button clicks and Return presses are handed to it
 * through Nach. Zeichnen copies the controller's text fields, list, current row and button states
 * back into the widgets.
 */
#include "ui/t_sperrspieler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

// The two lambdas given to DialogAnsicht read steuerung_, which is moved in only after the base
// class is built, so the base may call them only once construction has finished.
TSperrspieler::TSperrspieler(std::unique_ptr<Sperrspieler> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; }, [this] { steuerung_->FormClose(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSperrspieler"));
    setWindowTitle(QText(steuerung_->Caption));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* raster = new QGridLayout;
    spielername_ = new QLineEdit(this);
    spielername_->setObjectName(QStringLiteral("Spielername"));
    // The lengths 20 and 6 cap what the controller receives. textEdited fires only for typing, so
    // the setText calls in Zeichnen do not write back into the controller.
    spielername_->setMaxLength(20);
    teamNr_ = new QLineEdit(this);
    teamNr_->setObjectName(QStringLiteral("TeamNr"));
    teamNr_->setMaxLength(6);
    connect(spielername_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_->Spielername = t.toStdString(); });
    connect(teamNr_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_->TeamNr = t.toStdString(); });
    connect(spielername_, &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->SpielernameKeyPress('\r'); }, true); });
    connect(teamNr_, &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->TeamNrKeyPress('\r'); }, true); });
    raster->addWidget(new QLabel(QStringLiteral("Spielername"), this), 0, 0);
    raster->addWidget(new QLabel(QStringLiteral("Team/Nr"), this), 0, 1);
    raster->addWidget(spielername_, 1, 0);
    raster->addWidget(teamNr_, 1, 1);
    hinzufuegen_ = new QPushButton(QStringLiteral("Hinzufügen"), this);
    hinzufuegen_->setObjectName(QStringLiteral("Hinzufuegen"));
    loeschen_ = new QPushButton(QStringLiteral("Löschen"), this);
    loeschen_->setObjectName(QStringLiteral("Loeschen"));
    // With auto-default off, Return in a line edit is left to the returnPressed handlers instead
    // of also pressing one of these buttons.
    for (QPushButton* k : {hinzufuegen_, loeschen_}) k->setAutoDefault(false);
    connect(hinzufuegen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->HinzufuegenClick(); }, true); });
    connect(loeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->LoeschenClick(); }); });
    raster->addWidget(hinzufuegen_, 1, 2);
    spalte->addLayout(raster);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    // Zeichnen clears the list and sets the current row, and both emit currentRowChanged; only
    // changes made while zeichnet() is false reach ListeClick.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (!zeichnet()) steuerung_->ListeClick(zeile);
    });
    spalte->addWidget(liste_, 1);

    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    spalte->addLayout(Fusszeile([this] { steuerung_->FormClose(); }, {loeschen_, hilfe}, false));

    Aktualisieren();
    spielername_->setFocus();
}

// Focus goes to the child whose object name equals steuerung_->Fokus, so TeamNr selects the team
// field; an unknown name finds nothing and the focus stays where it was.
void TSperrspieler::FokusSetzen() {
    if (auto* w = findChild<QWidget*>(QText(steuerung_->Fokus))) w->setFocus();
}

void TSperrspieler::Zeichnen() {
    const Sperrspieler& s = *steuerung_;
    TextSetzen(spielername_, s.Spielername);
    TextSetzen(teamNr_, s.TeamNr);
    // The list is rebuilt from the controller on every draw, so entries are never edited in place.
    liste_->clear();
    for (const std::string& z : s.Liste) liste_->addItem(QText(z));
    // A ListeIndex of -1 leaves the list with no current row.
    liste_->setCurrentRow(s.ListeIndex);
    hinzufuegen_->setEnabled(s.HinzufuegenAktiv);
    loeschen_->setEnabled(s.LoeschenAktiv);
}

}  // namespace zemo
