/*
 * Edits a team's address records. A type list picks the record; the name combo and eight line
 * edits, described by the kFelder table, write straight into the MaFu1 controller's fields, and
 * Zeichnen copies those fields back into the widgets. The side buttons open sub-dialogs for
 * organising, importing and label printing through Unterdialog, and closing one emits geaendert.
 * Fields marked zusatz are enabled and coloured as the controller says.
 */
#include "ui/t_ma_fu1.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "teams/address_vrn_select_form.h"
#include "teams/adress_orga_form.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_address_vrn_select_form.h"
#include "ui/t_adress_orga_form.h"
#include "ui/t_etikett_druck_form.h"

namespace zemo {

namespace {

// One row of the form: label text, object name, maximum length, and the MaFu1 string it edits
// through a member pointer.
struct FeldInfo {
    const char* text;
    const char* name;
    int laenge;
    std::string MaFu1::*feld;
    bool zusatz;  // off and grey for the hall
};
// The index order is the felder_ order, and entry i sits in grid row i + 1, below the name row.
const FeldInfo kFelder[8] = {
    {"Strasse", "Strasse", 35, &MaFu1::Strasse, false},
    {"Plz/Ort", "Ort", 25, &MaFu1::Ort, false},
    {"Email", "Email", 50, &MaFu1::Email, true},
    {"Telefon", "Telefon", 25, &MaFu1::Telefon, false},
    {"Fax", "Fax", 25, &MaFu1::Fax, true},
    {"Mobil", "Mobil", 15, &MaFu1::Mobil, true},
    {"Dienst", "Dienst", 15, &MaFu1::Dienst, true},
    {"Sonst.", "Sonst", 25, &MaFu1::Sonst, false},
};

// Not auto-default, so Return in a field does not click these buttons.
QPushButton* Knopf(const char* text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setAutoDefault(false);
    return k;
}

}  // namespace

TMaFu1::TMaFu1(Anwendung& a, std::unique_ptr<MaFu1> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; }, [this] { steuerung_->FormClose(); }),
      a_(a),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TMaFu1"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(720, 460);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* mitte = new QHBoxLayout;
    auto* typListe =
        bindungen_.Listenfeld(steuerung_->TypListe, steuerung_->TypIndex, "TypListe", this,
                              [this](int zeile) { steuerung_->TypListeClick(zeile); });
    typListe->setMaximumWidth(220);
    mitte->addWidget(typListe);

    auto* raster = new QGridLayout;
    name_ = new QComboBox(this);
    name_->setObjectName(QStringLiteral("Name"));
    // Editable with NoInsert: a name can be typed or picked, but typed text is never added to the
    // list.
    name_->setEditable(true);
    name_->setInsertPolicy(QComboBox::NoInsert);
    name_->lineEdit()->setMaxLength(25);
    for (const std::string& n : steuerung_->NamenListe) name_->addItem(QText(n));
    // Typing and picking a player both change the edit text.
    connect(name_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        // editTextChanged also fires for the programmatic setEditText in Zeichnen, so changes made
        // while zeichnet() holds are not written back.
        if (!zeichnet()) steuerung_->Name = t.toStdString();
    });
    raster->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 0);
    raster->addWidget(name_, 0, 1);
    for (int i = 0; i < 8; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(kFelder[i].name));
        e->setMaxLength(kFelder[i].laenge);
        // The member pointer is copied, so each lambda writes its own field; textEdited ignores
        // the setText calls made by redraws.
        const auto feld = kFelder[i].feld;
        connect(e, &QLineEdit::textEdited, this,
                [this, feld](const QString& t) { (*steuerung_).*feld = t.toStdString(); });
        raster->addWidget(new QLabel(QString::fromUtf8(kFelder[i].text), this), i + 1, 0);
        raster->addWidget(e, i + 1, 1);
        felder_[i] = e;
    }
    raster->setColumnStretch(1, 1);
    // Rows 0 to 8 hold the name and the eight fields, so stretching row 9 puts spare height below
    // them.
    raster->setRowStretch(9, 1);
    mitte->addLayout(raster, 1);

    auto* knoepfe = new QVBoxLayout;
    auto* organisieren = Knopf("Organisieren", "Organisieren", this);
    connect(organisieren, &QPushButton::clicked, this, [this] {
        // OrganisierenClick may return no controller; then no dialog opens.
        if (auto d = steuerung_->OrganisierenClick())
            Unterdialog(new TAdressOrgaForm(std::move(d), this));
    });
    knoepfe->addWidget(organisieren);
    knoepfe->addWidget(new QLabel(QStringLiteral("Adresse kopieren von"), this));
    kopieren_ = new QComboBox(this);
    kopieren_->setObjectName(QStringLiteral("Kopieren"));
    // activated fires only on a user choice, not on the setCurrentIndex in Zeichnen.
    connect(kopieren_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->KopierenChange(i); }); });
    knoepfe->addWidget(kopieren_);
    auto* importieren = Knopf("Adressen importieren", "AdressenImportieren", this);
    // The chooser reads the file as it opens; when that failed it is closed already.
    connect(importieren, &QPushButton::clicked, this, [this] {
        auto d = steuerung_->AdressenImportierenClick();
        if (d && !d->Geschlossen) Unterdialog(new TAddressVrnSelectForm(std::move(d), this));
        // Redrawn whether or not a chooser was opened.
        Aktualisieren();
    });
    knoepfe->addWidget(importieren);
    auto* etiketten = Knopf("Adress-Etiketten drucken", "Etiketten", this);
    connect(etiketten, &QPushButton::clicked, this,
            [this] { Unterdialog(new TEtikettDruckForm(a_, this)); });
    knoepfe->addWidget(etiketten);
    knoepfe->addStretch();
    mitte->addLayout(knoepfe);
    spalte->addLayout(mitte, 1);

    auto* homepage = new QHBoxLayout;
    homepage->addWidget(new QLabel(QStringLiteral("Vereinshomepage :"), this));
    homepage->addWidget(new QLabel(QStringLiteral("HTTP://"), this));
    homepage_ = new QLineEdit(this);
    homepage_->setObjectName(QStringLiteral("Homepage"));
    homepage_->setMaxLength(80);
    connect(homepage_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_->Homepage = t.toStdString(); });
    homepage->addWidget(homepage_, 1);
    spalte->addLayout(homepage);

    spalte->addLayout(Fusszeile([this] { steuerung_->FormClose(); }, {}, false));

    Aktualisieren();
}

void TMaFu1::UnterdialogZu() { emit geaendert(); }

void TMaFu1::Zeichnen() {
    const MaFu1& s = *steuerung_;

    // Set only when it differs, so a redraw while the user types does not reset the edit text and
    // its cursor.
    if (name_->currentText() != QText(s.Name)) name_->setEditText(QText(s.Name));
    // One stylesheet built from the controller's colour. It is compared before setting, so
    // unchanged fields are not restyled on every redraw.
    const QString farbe =
        QStringLiteral("background-color: %1;").arg(QFarbe(s.ZusatzFelderFarbe).name());
    for (int i = 0; i < 8; ++i) {
        // Every field gets its text. Only the zusatz fields (Email, Fax, Mobil, Dienst) follow
        // ZusatzFelderAktiv and the colour.
        TextSetzen(felder_[i], s.*(kFelder[i].feld));
        if (kFelder[i].zusatz) {
            felder_[i]->setEnabled(s.ZusatzFelderAktiv);
            if (felder_[i]->styleSheet() != farbe) felder_[i]->setStyleSheet(farbe);
        }
    }
    TextSetzen(homepage_, s.Homepage);

    QStringList kopieren;
    for (const std::string& k : s.KopierenListe) kopieren << QText(k);
    QStringList alt;
    for (int i = 0; i < kopieren_->count(); ++i) alt << kopieren_->itemText(i);
    // The items are rebuilt only when the list changed; the current index is set on every redraw
    // regardless.
    if (alt != kopieren) {
        kopieren_->clear();
        kopieren_->addItems(kopieren);
    }
    kopieren_->setCurrentIndex(s.KopierenIndex);
}

}  // namespace zemo
