/*
 * Builds the admin dialog over a Ranora2AdminForm controller, which receives the application, a
 * QtHintergrund runner and the addresses read from the application's paths. The group row and the
 * buttons forward to the controller. The destructor cancels any running call and waits for the
 * background before the members are destroyed.
 */
#include "ui/t_ranora2_admin_form.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/t_ranora_form.h"

namespace zemo {

TRanora2AdminForm::TRanora2AdminForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.FormClose(); }),
      hintergrund_(this, [this](const std::function<void()>& rest) { Nach(rest); }),
      steuerung_(a, hintergrund_, RanoraAdressenLesen(a.pfade)) {
    setObjectName(QStringLiteral("TRanora2AdminForm"));
    setWindowTitle(QText(Ranora2AdminForm::kTitel));
    resize(520, 200);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(Ranora2AdminForm::kTitel), this));
    auto* formular = new QFormLayout;
    gruppe_ = new GruppenZeile(steuerung_.verbindung, bindungen_, this);
    formular->addRow(QText(steuerung_.verbindung.Gruppe.Caption), gruppe_);
    QPushButton* oeffnen =
        bindungen_.Knopf(steuerung_.Oeffnen, this, [this] { steuerung_.OeffnenClick(); });
    oeffnen->setAutoDefault(false);
    formular->addRow(QString(), oeffnen);
    spalte->addLayout(formular);
    spalte->addStretch(1);
    QPushButton* abbrechen = bindungen_.Knopf(steuerung_.verbindung.Abbrechen, this,
                                              [this] { steuerung_.verbindung.AbbrechenClick(); });
    abbrechen->setAutoDefault(false);
    spalte->addLayout(Fusszeile([this] { steuerung_.FormClose(); }, {abbrechen}, false));
    Aktualisieren();
}

TRanora2AdminForm::~TRanora2AdminForm() {
    // Cancelling comes before Warten so the wait can end. The wait finishes in the destructor
    // body, before steuerung_ and hintergrund_ are destroyed in reverse declaration order.
    steuerung_.verbindung.AbbrechenClick();
    hintergrund_.Warten();
}

void TRanora2AdminForm::Zeichnen() { gruppe_->Zeichnen(); }

}  // namespace zemo
