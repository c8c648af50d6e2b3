/*
 * Edits the names of address types. The list picks an entry, the line edit sends each typed change
 * to the controller, and the three buttons run its actions through Nach. Zeichnen then mirrors the
 * controller's Bezeichnung and which of Übernehmen and Löschen are enabled.
 */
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
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; }, [this] { steuerung_->FormClose(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TAdressOrgaForm"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(460, 380);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* raster = new QGridLayout;
    // The list spans rows 0 to 4 of column 0. Column 1 stacks the label, the edit, the two buttons
    // and Neue Adressart, and row 4 takes the spare height.
    raster->addWidget(
        bindungen_.Listenfeld(steuerung_->Liste, steuerung_->ListeIndex, "Liste", this,
                              [this](int zeile) { steuerung_->ListeClick(zeile); }),
        0, 0, 5, 1);
    raster->addWidget(new QLabel(QStringLiteral("Bezeichnung"), this), 0, 1);
    bezeichnung_ = new QLineEdit(this);
    bezeichnung_->setObjectName(QStringLiteral("Bezeichnung"));
    bezeichnung_->setMaxLength(30);
    // textEdited fires only on user input, not on setText, so Zeichnen writing the field back does
    // not reach BezeichnungChange again.
    connect(bezeichnung_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_->BezeichnungChange(t.toStdString()); });
    raster->addWidget(bezeichnung_, 1, 1);
    uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    loeschen_ = new QPushButton(QStringLiteral("Löschen"), this);
    loeschen_->setObjectName(QStringLiteral("Loeschen"));
    auto* neu = new QPushButton(QStringLiteral("Neue Adressart"), this);
    neu->setObjectName(QStringLiteral("NeueAdressart"));
    // None of the buttons becomes the default, so Enter in the name field does not press one.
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

    spalte->addLayout(Fusszeile([this] { steuerung_->FormClose(); }, {}, false));

    Aktualisieren();
}

void TAdressOrgaForm::Zeichnen() {
    const AdressOrgaForm& s = *steuerung_;
    const QString bezeichnung = QText(s.Bezeichnung);
    // Written only when the text differs, because setText would move the cursor while the user is
    // typing.
    if (bezeichnung_->text() != bezeichnung) bezeichnung_->setText(bezeichnung);
    uebernehmen_->setEnabled(s.UebernehmenAktiv);
    loeschen_->setEnabled(s.LoeschenAktiv);
}

}  // namespace zemo
