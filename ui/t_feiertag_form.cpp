/*
 * Edits the division's calendar of holidays, vacations and events. The list on the left selects an
 * entry, and the fields on the right hold its name, type, start and end. Field changes and the
 * four entry buttons reach the FeiertagForm controller through Nach, while list clicks and the
 * state choice call it directly. Zeichnen copies the controller's state back, including which
 * buttons are enabled and whether the end date shows.
 */
#include "ui/t_feiertag_form.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

QPushButton* Knopf(const char* text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromUtf8(name));
    return k;
}

// Date fields use day.month.four-digit-year with a calendar popup.
QDateEdit* Datumsfeld(const char* name, QWidget* eltern) {
    auto* d = new QDateEdit(eltern);
    d->setObjectName(QString::fromUtf8(name));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

TFeiertagForm::TFeiertagForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TFeiertagForm"));
    setWindowTitle(QStringLiteral("Feiertage, Ferien und andere Termine"));
    resize(720, 480);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Feiertage, Ferien und andere Termine"), this));

    auto* zeile = new QHBoxLayout;
    // The list is bound to both Liste and Auswahl; clicks go straight to ListeClick without Nach.
    zeile->addWidget(bindungen_.Listenfeld(steuerung_.Liste, steuerung_.Auswahl, "Liste", this,
                                           [this](int z) { steuerung_.ListeClick(z); }),
                     1);

    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    // Names are capped at 30 characters.
    name_->setMaxLength(30);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        Nach([this, t] { steuerung_.NameChange(t.toStdString()); });
    });
    form->addRow(QStringLiteral("Name"), name_);
    typ_ = new QComboBox(this);
    typ_->setObjectName(QStringLiteral("Typ"));
    // The item order is the index passed to TypChange and read back from Typ: 0 Feiertag, 1
    // Ferien, 2 Veranstalt.
    typ_->addItems(
        {QStringLiteral("Feiertag"), QStringLiteral("Ferien"), QStringLiteral("Veranstalt.")});
    connect(typ_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.TypChange(i); }); });
    form->addRow(QStringLiteral("Type"), typ_);
    start_ = Datumsfeld("Startdatum", this);
    // dateChanged fires for every new date, including one set by Zeichnen, and each is passed
    // through Nach to StartdatumChange.
    connect(start_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        Nach([this, d] { steuerung_.StartdatumChange(DatumAus(d)); });
    });
    form->addRow(QStringLiteral("Startdatum"), start_);
    ende_ = Datumsfeld("Endedatum", this);
    connect(ende_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        Nach([this, d] { steuerung_.EndedatumChange(DatumAus(d)); });
    });
    // The label is kept as a member so Zeichnen can hide it together with the end-date field.
    endeLabel_ = new QLabel(QStringLiteral("Endedatum"), this);
    form->addRow(endeLabel_, ende_);
    rechts->addLayout(form);

    auto* knoepfe = new QGridLayout;
    neu_ = Knopf("Neuer Eintrag", "NeuerEintrag", this);
    speichern_ = Knopf("Speichern", "Speichern", this);
    loeschen_ = Knopf("Löschen", "Loeschen", this);
    alleLoeschen_ = Knopf("Alle löschen", "AlleLoeschen", this);
    connect(neu_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.NeuerEintragClick(); }); });
    connect(speichern_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.SpeichernClick(); }); });
    connect(loeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.LoeschenClick(); }); });
    connect(alleLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.AlleLoeschenClick(); }); });
    knoepfe->addWidget(neu_, 0, 0);
    knoepfe->addWidget(speichern_, 0, 1);
    knoepfe->addWidget(loeschen_, 1, 0);
    knoepfe->addWidget(alleLoeschen_, 1, 1);
    rechts->addLayout(knoepfe);

    land_ = new QComboBox(this);
    land_->setObjectName(QStringLiteral("Land"));
    // The position of each name in kBundeslaender is the index stored in steuerung_.Land.
    for (const std::string& l : kBundeslaender) land_->addItem(QText(l));
    // The choice is written straight into Land, without Nach or a redraw; GenerierenClick reads it
    // later.
    connect(land_, &QComboBox::activated, this, [this](int i) { steuerung_.Land = i; });
    auto* generierenKnopf = Knopf("Feiertage generieren für", "Generieren", this);
    connect(generierenKnopf, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.GenerierenClick(); }); });
    auto* importieren = Knopf("Importieren", "Importieren", this);
    connect(importieren, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ImportierenClick(); }); });
    rechts->addWidget(generierenKnopf);
    rechts->addWidget(land_);
    rechts->addWidget(importieren);
    rechts->addStretch();
    zeile->addLayout(rechts);
    spalte->addLayout(zeile, 1);

    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));
    Aktualisieren();
}

void TFeiertagForm::Zeichnen() {
    TextSetzen(name_, steuerung_.Name);
    typ_->setCurrentIndex(steuerung_.Typ);
    // A start date of 0 or less leaves the field as it was, so it keeps showing the previous date.
    if (steuerung_.Startdatum > 0) start_->setDate(QDatum(steuerung_.Startdatum));
    if (steuerung_.Endedatum > 0) ende_->setDate(QDatum(steuerung_.Endedatum));
    ende_->setVisible(steuerung_.EndedatumSichtbar);
    endeLabel_->setVisible(steuerung_.EndedatumSichtbar);
    land_->setCurrentIndex(steuerung_.Land);
    speichern_->setEnabled(steuerung_.SpeichernAktiv);
    loeschen_->setEnabled(steuerung_.LoeschenAktiv);
    neu_->setEnabled(steuerung_.NeuerEintragAktiv);
    alleLoeschen_->setEnabled(steuerung_.AlleLoeschenAktiv);
}

}  // namespace zemo
