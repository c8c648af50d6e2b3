/*
 * Builds the dialog for a team's short name, long name, number and extra number around a NeuTeam
 * controller that the dialog owns. The constructor lays out the widgets and connects each edit,
 * Enter press and button to a controller handler, most of them passed through Nach. The overrides
 * of DialogAnsicht then work the other way: Zeichnen copies the controller's values and its save
 * permission back into the widgets, and FokusSetzen moves the focus to the widget whose object
 * name the controller puts in Fokus. The constructor calls Aktualisieren once and only then gives
 * the short name the focus.
 */
#include "ui/t_neu_team.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

// The closed test and the cancel action handed to DialogAnsicht both go through the owned
// controller: the dialog counts as closed once Geschlossen is set, and its cancel path runs
// ZurueckClick.
TNeuTeam::TNeuTeam(std::unique_ptr<NeuTeam> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->ZurueckClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TNeuTeam"));
    setWindowTitle(QText(steuerung_->Caption));
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Ueberschrift(QText(steuerung_->Caption), this), 1);
    auto* hilfe = HilfeKnopf("Hilfe", this);
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    kopf->addWidget(hilfe, 0, Qt::AlignTop);
    spalte->addLayout(kopf);

    auto* raster = new QGridLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name"));
    // Qt enforces these limits (20 short, 35 long, 10 extra) for typed text and for text set by
    // program alike, so no edit ever holds more.
    name_->setMaxLength(20);
    nr_ = new QComboBox(this);
    nr_->setObjectName(QStringLiteral("Nr"));
    // Editable with NoInsert: the user may type a number other than the offered 1 to 15, and typed
    // text is never added to the list.
    nr_->setEditable(true);
    nr_->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 15; ++i) nr_->addItem(QString::number(i));
    nameLang_ = new QLineEdit(this);
    nameLang_->setObjectName(QStringLiteral("NameLang"));
    nameLang_->setMaxLength(35);
    extra_ = new QLineEdit(this);
    extra_->setObjectName(QStringLiteral("Extra"));
    extra_->setMaxLength(10);

    // textEdited fires only for user edits, not for text set by program, so the values Zeichnen
    // writes back never loop into NameChange and its siblings; the text is copied into the lambda
    // given to Nach.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        Nach([this, t] { steuerung_->NameChange(t.toStdString()); });
    });
    connect(nameLang_, &QLineEdit::textEdited, this, [this](const QString& t) {
        Nach([this, t] { steuerung_->NameLangChange(t.toStdString()); });
    });
    connect(extra_, &QLineEdit::textEdited, this, [this](const QString& t) {
        Nach([this, t] { steuerung_->ExtraChange(t.toStdString()); });
    });
    // currentTextChanged fires for typed text and for the setEditText in Zeichnen alike; the
    // change reaches NrChange only when zeichnet() is false, and it goes there directly, not
    // through Nach.
    connect(nr_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!zeichnet()) steuerung_->NrChange(t.toStdString());
    });
    // Each field's Enter goes to its own controller handler, passed to Nach with true, as the
    // Speichern click is.
    connect(name_, &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->NameEnter(); }, true); });
    connect(nameLang_, &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->NameLangEnter(); }, true); });
    connect(extra_, &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->ExtraEnter(); }, true); });
    // The number's Enter comes from the combo box's own line edit.
    connect(nr_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { Nach([this] { steuerung_->NrEnter(); }, true); });

    auto* hilfeNr = HilfeKnopf("HilfeNr", this);
    connect(hilfeNr, &QToolButton::clicked, this, [this] { steuerung_->HilfeNrClick(); });
    auto* hilfeExtra = HilfeKnopf("HilfeExtra", this);
    connect(hilfeExtra, &QToolButton::clicked, this, [this] { steuerung_->HilfeExtraClick(); });

    raster->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 0);
    raster->addWidget(name_, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Nr."), this), 0, 2);
    raster->addWidget(nr_, 0, 3);
    raster->addWidget(hilfeNr, 0, 4);
    raster->addWidget(new QLabel(QStringLiteral("Name"), this), 1, 0);
    raster->addWidget(nameLang_, 1, 1, 1, 3);
    raster->addWidget(new QLabel(QStringLiteral("lang"), this), 1, 4);
    auto* extraText = new QLabel(
        QStringLiteral("Individuelle Team- oder Vereins-   nummer (freiwillige Eingabe)"), this);
    extraText->setWordWrap(true);
    raster->addWidget(new QLabel(QStringLiteral("Extra"), this), 2, 0);
    raster->addWidget(extra_, 2, 1);
    raster->addWidget(extraText, 2, 2, 1, 2);
    raster->addWidget(hilfeExtra, 2, 4);
    raster->setColumnStretch(1, 1);
    spalte->addLayout(raster);

    auto* unten = new QHBoxLayout;
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), this);
    zurueck->setObjectName(QStringLiteral("Zurueck"));
    speichern_ = new QPushButton(QStringLiteral("Speichern"), this);
    speichern_->setObjectName(QStringLiteral("Speichern"));
    // Enter in the fields moves on; only a click saves.
    speichern_->setAutoDefault(false);
    zurueck->setAutoDefault(false);
    // Zurück rejects the dialog directly, without a controller handler in between.
    connect(zurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(speichern_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->SpeichernClick(); }, true); });
    unten->addStretch();
    unten->addWidget(zurueck);
    unten->addWidget(speichern_);
    spalte->addLayout(unten);

    // The long name comes filled from the short one: entering it, by mouse as by keyboard,
    // selects it, so that what the user types replaces it. The selection waits until the
    // click that brought the focus has placed the cursor.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* jetzt) {
        if (jetzt == nameLang_) QTimer::singleShot(0, nameLang_, &QLineEdit::selectAll);
    });

    // The first drawing comes before the focus, so the short name already shows the controller's
    // value when it gets the focus.
    Aktualisieren();
    name_->setFocus();
}

void TNeuTeam::FokusSetzen() {
    // Fokus is an object name, so "NameLang" finds nameLang_; a name that matches no child changes
    // nothing. A widget that already has the focus is left alone, so its selection is not reset.
    if (auto* w = findChild<QWidget*>(QText(steuerung_->Fokus)); w && !w->hasFocus()) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
}

void TNeuTeam::Zeichnen() {
    const NeuTeam& s = *steuerung_;
    TextSetzen(name_, s.Name);
    TextSetzen(nameLang_, s.NameLang);
    TextSetzen(extra_, s.Extra);
    // setEditText runs only when the shown text differs, so a redraw while the user types the same
    // number leaves the cursor where it is.
    if (nr_->currentText() != QText(s.Nr)) nr_->setEditText(QText(s.Nr));
    // Speichern can be clicked only while the controller's SpeichernAktiv is set.
    speichern_->setEnabled(s.SpeichernAktiv);
}

}  // namespace zemo
