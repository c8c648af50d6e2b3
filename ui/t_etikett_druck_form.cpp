/*
 * Dialog for printing address labels: the user picks a sender, ticks addresses, sets a count per
 * address and chooses whether the document program shows during export. Each change goes through
 * Nach to the EtikettDruckForm controller, and Zeichnen copies the controller's state back into
 * the widgets. The constructor calls FormShow before the first redraw, and DialogAnsicht is given
 * the Geschlossen check and ZurueckClick.
 */
#include "ui/t_etikett_druck_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TEtikettDruckForm::TEtikettDruckForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TEtikettDruckForm"));
    setWindowTitle(QStringLiteral("Adressetiketten drucken"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Adressetiketten drucken"), this));

    auto* form = new QFormLayout;
    vonWem_ = new QComboBox(this);
    vonWem_->setObjectName(QStringLiteral("VonWem"));
    connect(vonWem_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.VonWemChange(i); }); });
    form->addRow(QStringLiteral("Von wem :"), vonWem_);

    adressen_ = new QListWidget(this);
    adressen_->setObjectName(QStringLiteral("Adressen"));
    // Setting check states in Zeichnen also fires itemChanged; those calls are ignored while
    // zeichnet() holds. The row and new state are captured before Nach.
    connect(adressen_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (zeichnet()) return;
        const int zeile = adressen_->row(item);
        const bool an = item->checkState() == Qt::Checked;
        Nach([this, zeile, an] { steuerung_.AdressenClick(zeile, an); });
    });
    form->addRow(QStringLiteral("Welche    Adressen :"), adressen_);

    auto* anzahl = new QHBoxLayout;
    anzahl_ = new QSpinBox(this);
    anzahl_->setObjectName(QStringLiteral("Anzahl"));
    // Counts run 2, 4, … 50. With typing blocked by the read-only text field, only the step of 2
    // can change the value.
    anzahl_->setRange(2, 50);
    anzahl_->setSingleStep(2);
    // Only the arrows change the count, so it stays even.
    anzahl_->findChild<QLineEdit*>()->setReadOnly(true);
    connect(anzahl_, &QSpinBox::valueChanged, this, [this](int v) {
        if (!zeichnet()) Nach([this, v] { steuerung_.AnzahlChange(v); });
    });
    anzahl->addWidget(anzahl_);
    anzahl->addWidget(new QLabel(QStringLiteral("(Etiketten pro Adresse)"), this));
    anzahl->addStretch();
    form->addRow(QStringLiteral("Anzahl :"), anzahl);
    spalte->addLayout(form);

    anzeigen_ = new QCheckBox(QStringLiteral("Word während des Exports anzeigen"), this);
    anzeigen_->setObjectName(QStringLiteral("Anzeigen"));
    connect(anzeigen_, &QCheckBox::clicked, this,
            [this](bool an) { Nach([this, an] { steuerung_.AnzeigenClick(an); }); });
    spalte->addWidget(anzeigen_);

    drucken_ = new QPushButton(QText(steuerung_.Drucken.Caption), this);
    drucken_->setObjectName(QText(steuerung_.Drucken.Name));
    connect(drucken_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.DruckenClick(); }); });
    spalte->addWidget(drucken_);
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));

    steuerung_.FormShow();
    Aktualisieren();
}

void TEtikettDruckForm::Zeichnen() {
    ListeSetzen(vonWem_, steuerung_.VonWem.Items, steuerung_.VonWem.ItemIndex);
    ZeilenSetzen(adressen_, steuerung_.Adressen);
    // The checkable flag is set on each drawing because ZeilenSetzen may hand back fresh items.
    // Angehakt is read in parallel with Adressen, so it needs an entry for each shown row.
    for (int i = 0; i < adressen_->count(); ++i) {
        QListWidgetItem* item = adressen_->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(steuerung_.Angehakt[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                             : Qt::Unchecked);
    }
    // setValue fires valueChanged, and the zeichnet() check keeps that from reaching AnzahlChange.
    anzahl_->setValue(steuerung_.Anzahl);
    anzeigen_->setChecked(steuerung_.Anzeigen);
    drucken_->setEnabled(steuerung_.Drucken.Enabled);
}

}  // namespace zemo
