/*
 * Shows the list of teams from the controller and forwards single and double clicks on a row to
 * it. The footer's back action goes to ZurueckClick. The hint text is read once at construction,
 * while the caption is reapplied to the window title and the heading on each Zeichnen.
 */
#include "ui/t_address_vrn_select_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TAddressVrnSelectForm::TAddressVrnSelectForm(std::unique_ptr<AddressVrnSelectForm> steuerung,
                                             QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TAddressVrnSelectForm"));
    resize(380, 420);
    auto* spalte = new QVBoxLayout(this);
    // Created with empty text; Zeichnen fills it from Caption.
    kopf_ = Ueberschrift(QString(), this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    spalte->addWidget(kopf_);
    spalte->addWidget(new QLabel(QText(steuerung_->Hinweis), this));
    // Stretch factor 1 gives the list all the spare height of the column.
    spalte->addWidget(bindungen_.Listenfeld(
                          steuerung_->Liste, steuerung_->ListeIndex, "Liste", this,
                          [this](int zeile) { steuerung_->ListeClick(zeile); },
                          [this](int zeile) { steuerung_->ListeDblClick(zeile); }),
                      1);

    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }));

    Aktualisieren();
}

void TAddressVrnSelectForm::Zeichnen() {
    const AddressVrnSelectForm& s = *steuerung_;
    setWindowTitle(QText(s.Caption));
    kopf_->setText(QText(s.Caption));
}

}  // namespace zemo
