/*
 * Builds the team receipts form: edits for kind, euro and cent amount and place, a date edit, and
 * a button that creates the receipts. The TeamQuittungForm controller holds the values. Each user
 * edit is forwarded to it, and Zeichnen copies its texts and date back into the widgets, so the
 * widgets only mirror the controller. The constructor calls FormShow before the first
 * Aktualisieren, so the controller is set up before the view is first refreshed.
 */
#include "ui/t_team_quittung_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

// Turns a controller field into a line edit: the field's Name becomes the widget's object name and
// its MaxLength caps how many characters can be typed.
QLineEdit* Feld(const Eingabefeld& f, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QText(f.Name));
    e->setMaxLength(f.MaxLength);
    return e;
}

}  // namespace

// Both lambdas given to the base read steuerung_, which is built only after the base, so the base
// must not call them while it is being constructed.
TTeamQuittungForm::TTeamQuittungForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TTeamQuittungForm"));
    setWindowTitle(QStringLiteral("Team Quittungen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Team Quittungen"), this));

    // Every change goes through the controller, which may put an amount back.
    auto tippen = [this](QLineEdit* e, void (TeamQuittungForm::*handler)(const std::string&)) {
        // textEdited fires only on user typing, not on setText, so Zeichnen writing a corrected
        // amount back does not echo into the controller. The text is captured by value because the
        // handler runs later through Nach.
        connect(e, &QLineEdit::textEdited, this, [this, handler](const QString& t) {
            Nach([this, handler, t] { (steuerung_.*handler)(t.toStdString()); });
        });
    };
    auto* form = new QFormLayout;
    art_ = Feld(steuerung_.Art, this);
    tippen(art_, &TeamQuittungForm::ArtChange);
    form->addRow(QStringLiteral("Art der Quittung"), art_);

    auto* betrag = new QHBoxLayout;
    euro_ = Feld(steuerung_.Euro, this);
    cent_ = Feld(steuerung_.Cent, this);
    euro_->setMaximumWidth(60);
    cent_->setMaximumWidth(40);
    tippen(euro_, &TeamQuittungForm::EuroChange);
    tippen(cent_, &TeamQuittungForm::CentChange);
    betrag->addWidget(euro_);
    betrag->addWidget(new QLabel(QStringLiteral(","), this));
    betrag->addWidget(cent_);
    betrag->addWidget(new QLabel(QStringLiteral("€"), this));
    betrag->addStretch();
    form->addRow(QStringLiteral("Betrag"), betrag);

    ort_ = Feld(steuerung_.Ort, this);
    tippen(ort_, &TeamQuittungForm::OrtChange);
    form->addRow(QStringLiteral("Ausstellungsort"), ort_);

    // Unlike the line edits, dateChanged also fires on setDate, so the handler below ignores
    // changes made while zeichnet() is true. Without that guard, Zeichnen would send the
    // controller's own date straight back to DatumChange.
    datum_ = new QDateEdit(this);
    datum_->setObjectName(QStringLiteral("Datum"));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    connect(datum_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!zeichnet()) steuerung_.DatumChange(DatumAus(d));
    });
    form->addRow(QStringLiteral("Ausstellungsdatum"), datum_);
    spalte->addLayout(form);

    auto* knoepfe = new QHBoxLayout;
    auto* erstellen = new QPushButton(QStringLiteral("Quittungen erstellen"), this);
    erstellen->setObjectName(QStringLiteral("QuittungenErstellen"));
    connect(erstellen, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.QuittungenErstellenClick(); }); });
    auto* hilfe = HilfeKnopf("Hilfe", this);
    connect(hilfe, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.HilfeClick(); }); });
    knoepfe->addWidget(erstellen);
    knoepfe->addStretch();
    knoepfe->addWidget(hilfe);
    spalte->addLayout(knoepfe);
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));

    steuerung_.FormShow();
    Aktualisieren();
}

void TTeamQuittungForm::Zeichnen() {
    TextSetzen(art_, steuerung_.Art.Text);
    TextSetzen(euro_, steuerung_.Euro.Text);
    TextSetzen(cent_, steuerung_.Cent.Text);
    TextSetzen(ort_, steuerung_.Ort.Text);
    // This setDate emits dateChanged, which the zeichnet() check in the date handler filters out.
    datum_->setDate(QDatum(steuerung_.Datum));
}

}  // namespace zemo
