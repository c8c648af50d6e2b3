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
    : QDialog(eltern), steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TAddressVrnSelectForm"));
    resize(380, 420);
    auto* spalte = new QVBoxLayout(this);
    kopf_ = Ueberschrift(QString(), this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    spalte->addWidget(kopf_);
    spalte->addWidget(new QLabel(QText(steuerung_->Hinweis), this));
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    // Lines are drawn once: the list does not change while the chooser is open, so a double
    // click's item is never replaced under it.
    for (const std::string& z : steuerung_->Liste) liste_->addItem(QText(z));
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int zeile = liste_->row(item);
        Nach([this, zeile] { steuerung_->ListeClick(zeile); });
    });
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int zeile = liste_->row(item);
        Nach([this, zeile] { steuerung_->ListeDblClick(zeile); });
    });
    spalte->addWidget(liste_, 1);

    auto* unten = new QHBoxLayout;
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->AbbrechenClick(); }); });
    unten->addWidget(abbrechen);
    ZurueckBild* zurueck = nullptr;
    unten->addWidget(ZurueckLeiste(zurueck, this), 1);
    connect(zurueck, &Bild::geklickt, this,
            [this] { Nach([this] { steuerung_->ZurueckClick(); }); });
    spalte->addLayout(unten);

    Aktualisieren();
}

void TAddressVrnSelectForm::Nach(const std::function<void()>& handler) {
    if (zeichnet_) return;
    handler();
    if (steuerung_->geschlossen) {
        QDialog::accept();
        return;
    }
    Aktualisieren();
}

void TAddressVrnSelectForm::reject() {
    Nach([this] { steuerung_->AbbrechenClick(); });
}

void TAddressVrnSelectForm::Aktualisieren() {
    zeichnet_ = true;
    const AddressVrnSelectForm& s = *steuerung_;
    setWindowTitle(QText(s.Caption));
    kopf_->setText(QText(s.Caption));
    liste_->setCurrentRow(s.ListeIndex);
    zeichnet_ = false;
}

}  // namespace zemo
