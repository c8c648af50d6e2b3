/*
 * Builds the team-change dialog: caption, title, a combo box of the controller's TeamBox entries,
 * and cancel and help buttons. Picking an entry calls TeamBoxChange with its index, and Zeichnen
 * sets the shown entry from TeamBoxIndex.
 */
#include "ui/t_spieler_vrn_wechsel_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TSpielerVrnWechselForm::TSpielerVrnWechselForm(std::unique_ptr<SpielerVrnWechselForm> steuerung,
                                               QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSpielerVrnWechselForm"));
    setWindowTitle(QText(steuerung_->Caption));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));
    auto* titel = new QLabel(QText(steuerung_->Titel), this);
    titel->setObjectName(QStringLiteral("Titel"));
    spalte->addWidget(titel);
    teamBox_ = new QComboBox(this);
    teamBox_->setObjectName(QStringLiteral("TeamBox"));
    // Items are added in TeamBox order, so combo index i and controller index i name the same
    // team.
    for (const std::string& t : steuerung_->TeamBox) teamBox_->addItem(QText(t));
    // Choosing a team is the change itself.
    connect(teamBox_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->TeamBoxChange(i); }); });
    spalte->addWidget(teamBox_);

    auto* unten = new QHBoxLayout;
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAutoDefault(false);
    // Cancel goes through reject(), closing the dialog with a rejected result.
    connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    unten->addWidget(abbrechen);
    unten->addStretch();
    unten->addWidget(hilfe);
    spalte->addLayout(unten);

    Aktualisieren();
}

void TSpielerVrnWechselForm::Zeichnen() { teamBox_->setCurrentIndex(steuerung_->TeamBoxIndex); }

}  // namespace zemo
