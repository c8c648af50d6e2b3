#include "ui/t_adress_orga_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TAdressOrgaForm::TAdressOrgaForm(std::unique_ptr<AdressOrgaForm> steuerung, QWidget* eltern)
    : QDialog(eltern), steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TAdressOrgaForm"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(460, 380);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* raster = new QGridLayout;
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int zeile = liste_->row(item);
        Nach([this, zeile] { steuerung_->ListeClick(zeile); });
    });
    raster->addWidget(liste_, 0, 0, 5, 1);
    raster->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 1);
    bezeichnung_ = new QLineEdit(this);
    bezeichnung_->setObjectName(QStringLiteral("Bezeichnung"));
    bezeichnung_->setMaxLength(30);
    connect(bezeichnung_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_->BezeichnungChange(t.toStdString()); });
    raster->addWidget(bezeichnung_, 1, 1);
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    loeschen_ = new QPushButton(QStringLiteral("Löschen"), this);
    loeschen_->setObjectName(QStringLiteral("Loeschen"));
    auto* neu = new QPushButton(QStringLiteral("Neue Adressart"), this);
    neu->setObjectName(QStringLiteral("NeueAdressart"));
    for (QPushButton* k : {uebernehmen_, loeschen_, neu}) k->setAutoDefault(false);
    connect(uebernehmen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->UebernehmenClick(); }); });
    connect(loeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->LoeschenClick(); }); });
    connect(neu, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->NeueAdressartClick(); }); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(uebernehmen_);
    knoepfe->addWidget(loeschen_);
    raster->addLayout(knoepfe, 2, 1);
    raster->addWidget(neu, 3, 1);
    raster->setRowStretch(4, 1);
    raster->setColumnStretch(0, 1);
    spalte->addLayout(raster, 1);
    auto* hinweis = new QLabel(QText(kAdressartHinweis), this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    ZurueckBild* zurueck = nullptr;
    spalte->addWidget(ZurueckLeiste(zurueck, this));
    connect(zurueck, &Bild::geklickt, this, [this] { Nach([this] { steuerung_->FormClose(); }); });

    Aktualisieren();
}

void TAdressOrgaForm::Nach(const std::function<void()>& handler) {
    if (zeichnet_) return;
    handler();
    if (steuerung_->geschlossen) {
        QDialog::accept();
        return;
    }
    Aktualisieren();
}

void TAdressOrgaForm::reject() {
    if (steuerung_->geschlossen) return;
    Nach([this] { steuerung_->FormClose(); });
}

void TAdressOrgaForm::Aktualisieren() {
    zeichnet_ = true;
    const AdressOrgaForm& s = *steuerung_;
    liste_->clear();
    for (const std::string& z : s.Liste) liste_->addItem(QText(z));
    liste_->setCurrentRow(s.ListeIndex);
    const QString bezeichnung = QText(s.Bezeichnung);
    if (bezeichnung_->text() != bezeichnung) bezeichnung_->setText(bezeichnung);
    uebernehmen_->setEnabled(s.UebernehmenAktiv);
    loeschen_->setEnabled(s.LoeschenAktiv);
    zeichnet_ = false;
}

}  // namespace zemo
