/*
 * Builds the dialog for adding a player in one of three ways, around a NeuerSpieler controller
 * that the dialog owns: typing a new player's fields and flags, picking a player from a list for
 * way 2, or picking one from a list for way 3. Line edits write straight into controller members,
 * while radio buttons, lists and Enter presses reach controller handlers through Nach. An event
 * filter on the check boxes and lists turns Enter into moving on or saving, and reports the user
 * entering the way-3 list. Zeichnen copies the chosen way, texts, flags, lists and field states
 * back into the widgets; FokusSetzen moves the focus to the enabled widget the controller names.
 */
#include "ui/t_neuer_spieler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

// Return on the main keyboard and Enter on the keypad both count; every other event, key releases
// included, does not.
bool IstEingabe(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(e)->key();
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

}  // namespace

// The dialog counts as closed once the controller's Geschlossen is set; its cancel path runs
// AbbrechenClick.
TNeuerSpieler::TNeuerSpieler(std::unique_ptr<NeuerSpieler> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TNeuerSpieler"));
    setWindowTitle(QStringLiteral("Neuen Spieler hinzufügen"));
    auto* spalte = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(Ueberschrift(QStringLiteral("Neuen Spieler hinzufügen"), this), 1);
    auto* hilfe = HilfeKnopf("Hilfe", this);
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    kopf->addWidget(hilfe, 0, Qt::AlignTop);
    spalte->addLayout(kopf);

    const char* const wegTexte[3] = {
        "Neuen Spieler hinzufügen :",
        "Den Spieler aus einer anderen Liga als Ersatzspieler übernehmen :",
        "Der Spieler spielt in einer anderen Mannschaft in dieser Liga und soll als "
        "Ersatzspieler ausgenommen werden :"};
    // Member pointers in the same order as the texts, so button i calls Weg(i+1)Click and gets the
    // object name Weg(i+1).
    void (NeuerSpieler::*wegKlick[3])() = {&NeuerSpieler::Weg1Click, &NeuerSpieler::Weg2Click,
                                           &NeuerSpieler::Weg3Click};
    for (int i = 0; i < 3; ++i) {
        wege_[i] = new QRadioButton(QString::fromUtf8(wegTexte[i]), this);
        wege_[i]->setObjectName(QStringLiteral("Weg%1").arg(i + 1));
        const auto klick = wegKlick[i];
        connect(wege_[i], &QRadioButton::clicked, this,
                [this, klick] { Nach([this, klick] { ((*steuerung_).*klick)(); }); });
    }

    // Way 1: the fields of a new player.
    spalte->addWidget(wege_[0]);
    auto* raster = new QGridLayout;
    // Each field puts its label at column s and its edit at s + 1, so the pairs at s = 0 and s = 2
    // fill columns 0 to 3 of a row.
    const auto feld = [&](const char* text, const char* name, int laenge, int z, int s) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaxLength(laenge);
        raster->addWidget(new QLabel(QString::fromUtf8(text), this), z, s);
        raster->addWidget(e, z, s + 1);
        // Enter moves on to the next field.
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    vorname_ = feld("Vorname", "Vorname", 25, 0, 0);
    nachname_ = feld("Nachname", "Nachname", 25, 0, 2);
    gebDatum_ = feld("Geburtsdatum", "GebDatum", 10, 1, 0);
    ersatz_ = feld("Ersatz aus Team/Pos", "Ersatz", 6, 1, 2);
    spielerNr_ = feld("Spielernummer", "SpielerNr", 15, 2, 0);
    auto* ersatzHilfe = HilfeKnopf("ErsatzHilfe", this);
    connect(ersatzHilfe, &QToolButton::clicked, this, [this] { steuerung_->ErsatzHilfeClick(); });
    raster->addWidget(ersatzHilfe, 1, 4);
    // Each edit is paired with the controller member it writes.
    const std::pair<QLineEdit*, std::string NeuerSpieler::*> texte[] = {
        {vorname_, &NeuerSpieler::Vorname},
        {nachname_, &NeuerSpieler::Nachname},
        {gebDatum_, &NeuerSpieler::GebDatum},
        {ersatz_, &NeuerSpieler::Ersatz},
        {spielerNr_, &NeuerSpieler::SpielerNr}};
    for (const auto& [edit, ziel] : texte) {
        // A C++17 lambda cannot capture a structured binding, hence the copy into z; user edits go
        // straight into the member, without Nach.
        const auto z = ziel;
        connect(edit, &QLineEdit::textEdited, this,
                [this, z](const QString& t) { (*steuerung_).*z = t.toStdString(); });
    }
    int platz = 0;
    // Only entries with a textNeu get a box, and platz counts the placed ones, so they fill two
    // per row from row 3: the third placed box goes to row 4, column 0, each spanning two columns.
    // flags_ keeps the kSpielerFlagBoxen index, so skipped entries stay null.
    for (std::size_t i = 0; i < kSpielerFlagBoxen.size(); ++i) {
        const SpielerFlagBox& box = kSpielerFlagBoxen[i];
        if (box.textNeu == nullptr) continue;
        auto* c = new QCheckBox(QString::fromUtf8(box.textNeu), this);
        c->setObjectName(QString::fromUtf8(box.name));
        const auto f = box.flag;
        // toggled also fires when Zeichnen calls setChecked; the flag is written only while
        // zeichnet() is false.
        connect(c, &QCheckBox::toggled, this, [this, f](bool an) {
            if (!zeichnet()) steuerung_->Flags.*f = an;
        });
        // The filter turns Enter on a check box into moving on or saving.
        c->installEventFilter(this);
        raster->addWidget(c, 3 + platz / 2, (platz % 2) * 2, 1, 2);
        ++platz;
        flags_[i] = c;
    }
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    spalte->addLayout(raster);

    // Way 2: a player of another division's league file.
    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(wege_[1], 1);
    auto* weg2Hilfe = HilfeKnopf("Weg2Hilfe", this);
    connect(weg2Hilfe, &QToolButton::clicked, this, [this] { steuerung_->Weg2HilfeClick(); });
    zeile2->addWidget(weg2Hilfe);
    spalte->addLayout(zeile2);
    weg2_ = new QComboBox(this);
    weg2_->setObjectName(QStringLiteral("Weg2Liste"));
    connect(weg2_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->Weg2Change(i); }); });
    // With the filter, Enter in this list saves.
    weg2_->installEventFilter(this);
    spalte->addWidget(weg2_);

    // Way 3: a player of the club's other teams.
    spalte->addWidget(wege_[2]);
    weg3_ = new QComboBox(this);
    weg3_->setObjectName(QStringLiteral("Weg3Liste"));
    connect(weg3_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->Weg3Change(i); }); });
    // The filter here handles Enter and also the user entering the list.
    weg3_->installEventFilter(this);
    spalte->addWidget(weg3_);

    spalte->addLayout(Fusszeile([this] { steuerung_->SpeichernClick(); }));

    Aktualisieren();
    vorname_->setFocus();
}

bool TNeuerSpieler::eventFilter(QObject* objekt, QEvent* e) {
    // Enter in a drop-down, in "SES" or in "Weiblich" saves.
    if (IstEingabe(e) &&
        (objekt == weg2_ || objekt == weg3_ || objekt == flags_[3] || objekt == flags_[4])) {
        Nach([this] { steuerung_->SpeichernClick(); }, true);
        return true;
    }
    // Enter on any other check box moves the focus on, as Enter does in the line edits.
    if (IstEingabe(e) && qobject_cast<QCheckBox*>(objekt)) {
        focusNextChild();
        return true;
    }
    // Entering the list of way 3 by the user; focus coming back from a message box is no
    // entering (it would show the message again and again).
    if (objekt == weg3_ && e->type() == QEvent::FocusIn && !zeichnet()) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // Tab, back-tab, mouse and shortcut focus count as entering; window activation, popups and
        // other reasons do not. The event is never consumed here.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
            grund != Qt::OtherFocusReason)
            Nach([this] { steuerung_->Weg3Enter(); });
    }
    return DialogAnsicht::eventFilter(objekt, e);
}

void TNeuerSpieler::FokusSetzen() {
    // Unlike TNeuTeam, a disabled target, such as a date or number field the controller switched
    // off, is skipped, and no text is selected.
    if (auto* w = findChild<QWidget*>(QText(steuerung_->Fokus)); w && w->isEnabled()) w->setFocus();
}

void TNeuerSpieler::Zeichnen() {
    const NeuerSpieler& s = *steuerung_;
    // Weg is 1-based; a value outside 1 to 3 leaves all three buttons unchecked.
    for (int i = 0; i < 3; ++i) wege_[i]->setChecked(s.Weg == i + 1);
    TextSetzen(vorname_, s.Vorname);
    TextSetzen(nachname_, s.Nachname);
    TextSetzen(gebDatum_, s.GebDatum);
    TextSetzen(ersatz_, s.Ersatz);
    TextSetzen(spielerNr_, s.SpielerNr);
    gebDatum_->setEnabled(s.GebDatumAktiv);
    // The date field's background comes from the controller's GebDatumFarbe and is set again on
    // each drawing.
    gebDatum_->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(QFarbe(s.GebDatumFarbe).name()));
    spielerNr_->setEnabled(s.SpielerNrAktiv);
    // The null slots, entries without a box, are skipped.
    for (std::size_t i = 0; i < kSpielerFlagBoxen.size(); ++i)
        if (flags_[i] != nullptr) flags_[i]->setChecked(s.Flags.*kSpielerFlagBoxen[i].flag);
    ListeSetzen(weg2_, s.Weg2Liste, s.Weg2Index);
    ListeSetzen(weg3_, s.Weg3Liste, s.Weg3Index);
}

}  // namespace zemo
