/*
 * Builds the player editor with two tabs. One tab holds the name, birth date, number and flag
 * fields, the team-change button and the notices; the other holds a free-text remark. User edits
 * are written straight into members of the SpielerEditieren controller it owns, and Zeichnen
 * copies the controller's values and visibility flags back into the widgets. Saving goes to
 * SpeichernClick. The team-change button opens a nested TSpielerVrnWechselForm whose outcome can
 * also close this dialog. Return on the Reserve box saves, through an event filter.
 */
#include "ui/t_spieler_editieren.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "teams/spieler_vrn_wechsel_form.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_spieler_vrn_wechsel_form.h"

namespace zemo {

namespace {

// Index 2 lands in the first flag row: row 3, columns 4–5 of the grid, by the placement formula in
// the loop.
constexpr int kReserve = 2;  // the place of "Reserve" in kSpielerFlagBoxen

}  // namespace

TSpielerEditieren::TSpielerEditieren(std::unique_ptr<SpielerEditieren> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSpielerEditieren"));
    setWindowTitle(QText(steuerung_->Caption));
    // The focused field is framed.
    setStyleSheet(
        QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid #21558f; }"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));
    auto* seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("Seiten"));

    auto* daten = new QWidget;
    auto* raster = new QGridLayout(daten);
    // Adds a label at (z, s) and a line edit at (z, s+1) holding at most laenge characters. ziel
    // points to a string member of the controller, and every user edit copies the whole text into
    // it. textEdited fires only for typing, not for setText, so redraws do not write back.
    const auto feld = [&](const char* text, const char* name, int laenge, int z, int s,
                          std::string SpielerEditieren::*ziel) {
        auto* e = new QLineEdit(daten);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaxLength(laenge);
        raster->addWidget(new QLabel(QString::fromUtf8(text), daten), z, s);
        raster->addWidget(e, z, s + 1);
        connect(e, &QLineEdit::textEdited, this,
                [this, ziel](const QString& t) { (*steuerung_).*ziel = t.toStdString(); });
        // Return moves focus to the next control, so the fields can be filled in order by
        // keyboard.
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return e;
    };
    // Grid places: Vorname (0, 0–1), Nachname (0, 2–3), GebDatum (1, 0–1), Ersatzspieler (1, 2–3),
    // SpielerNr (2, 0–1).
    vorname_ = feld("Vorname", "Vorname", 25, 0, 0, &SpielerEditieren::Vorname);
    nachname_ = feld("Nachname", "Nachname", 25, 0, 2, &SpielerEditieren::Nachname);
    gebDatum_ = feld("Geb.Datum", "GebDatum", 10, 1, 0, &SpielerEditieren::GebDatum);
    ersatz_ = feld("Ersatzspieler", "Ersatzspieler", 6, 1, 2, &SpielerEditieren::Ersatzspieler);
    spielerNr_ = feld("Spielernr.", "SpielerNr", 15, 2, 0, &SpielerEditieren::SpielerNr);
    for (std::size_t i = 0; i < kSpielerFlagBoxen.size(); ++i) {
        const SpielerFlagBox& box = kSpielerFlagBoxen[i];
        auto* c = new QCheckBox(QString::fromUtf8(box.textEditieren), daten);
        c->setObjectName(QString::fromUtf8(box.name));
        // f points to a bool member of the controller's Flags; it is copied into the lambda so
        // each box writes its own flag.
        const auto f = box.flag;
        connect(c, &QCheckBox::toggled, this, [this, f](bool an) {
            // setChecked in Zeichnen also emits toggled; the zeichnet() check is what keeps those
            // calls from writing back into Flags.
            if (!zeichnet()) steuerung_->Flags.*f = an;
        });
        const int platz = static_cast<int>(i);
        // Three boxes per row from row 3, each spanning two columns: e.g. i = 4 gives row 3 + 4/3
        // = 4 and column (4 % 3) * 2 = 2.
        raster->addWidget(c, 3 + platz / 3, (platz % 3) * 2, 1, 2);
        flags_[i] = c;
    }
    // Lets eventFilter see the keys of the Reserve box.
    flags_[kReserve]->installEventFilter(this);
    vereinswechsel_ = new QPushButton(QStringLiteral("Vereinswechsel"), daten);
    vereinswechsel_->setObjectName(QStringLiteral("Vereinswechsel"));
    vereinswechsel_->setAutoDefault(false);
    connect(vereinswechsel_, &QPushButton::clicked, this, [this] {
        // A null result opens no dialog; otherwise the returned controller is moved into the new
        // dialog.
        auto d = steuerung_->VereinswechselClick();
        if (!d) return;
        auto* dialog = new TSpielerVrnWechselForm(std::move(d), this);
        // Qt deletes the dialog once it closes, so nothing here keeps it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        WartetAuf(this, dialog);
        connect(dialog, &TSpielerVrnWechselForm::geaendert, this, &TSpielerEditieren::geaendert);
        connect(dialog, &QDialog::finished, this, [this, dialog] {
            // A player who changed teams is edited no further: this dialog closes as well.
            if (dialog->steuerung().gewechselt) Nach([this] { steuerung_->AbbrechenClick(); });
        });
        // open() shows the dialog window-modal and returns at once; the rest happens in the
        // connected slots.
        dialog->open();
    });
    wechselHinweis_ = new QLabel(QStringLiteral("Der Spieler hat den Verein gewechselt"), daten);
    wechselHinweis_->setObjectName(QStringLiteral("WechselHinweis"));
    vermerkHinweis_ =
        new QLabel(QStringLiteral("Es ist ein Vermerk zu dem Spieler vorhanden !"), daten);
    vermerkHinweis_->setObjectName(QStringLiteral("VermerkHinweis"));
    vermerkHinweis_->setStyleSheet(QStringLiteral("color: red;"));
    liveHinweis_ = new QLabel(QStringLiteral("Änderungen nur über RanoraAdmin möglich!"), daten);
    liveHinweis_->setObjectName(QStringLiteral("LiveHinweis"));
    liveHinweis_->setStyleSheet(QStringLiteral("color: red;"));
    raster->addWidget(vereinswechsel_, 6, 0, 1, 2);
    raster->addWidget(wechselHinweis_, 6, 2, 1, 4);
    raster->addWidget(vermerkHinweis_, 7, 0, 1, 6);
    raster->addWidget(liveHinweis_, 8, 0, 1, 6);
    // Columns 1 and 3 hold the line edits and take the extra width; row 9 is empty and takes the
    // extra height, keeping the rows at the top.
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    raster->setRowStretch(9, 1);
    seiten->addTab(daten, QStringLiteral("Spielerdaten"));

    auto* vermerkSeite = new QWidget;
    auto* v = new QVBoxLayout(vermerkSeite);
    v->addWidget(new QLabel(QStringLiteral("Hier können Sie einen Vermerk zum Spieler eintragen"),
                            vermerkSeite));
    vermerk_ = new QPlainTextEdit(vermerkSeite);
    vermerk_->setObjectName(QStringLiteral("Vermerk"));
    // textChanged also fires for setPlainText, so the zeichnet() check keeps the redraw from
    // writing back.
    connect(vermerk_, &QPlainTextEdit::textChanged, this, [this] {
        if (!zeichnet()) steuerung_->Vermerk = vermerk_->toPlainText().toStdString();
    });
    v->addWidget(vermerk_, 1);
    auto* hinweis = new QLabel(
        QStringLiteral("1.) Dieser Vermerk ist nur für interne Zwecke               2.) Spieler "
                       "mit Vermerk werden mit \"!\" gekennzeichnet"),
        vermerkSeite);
    hinweis->setWordWrap(true);
    v->addWidget(hinweis);
    seiten->addTab(vermerkSeite, QStringLiteral("Vermerk zum Spieler"));
    spalte->addWidget(seiten, 1);

    spalte->addLayout(Fusszeile([this] { steuerung_->SpeichernClick(); }));

    // A league kept through the online service is only looked at.
    if (steuerung_->NurLesen) {
        // The fields still show and select their text but cannot be changed.
        for (QLineEdit* e : {vorname_, nachname_, gebDatum_, ersatz_, spielerNr_})
            e->setReadOnly(true);
        // Mouse clicks pass through the boxes, so they cannot be ticked by mouse.
        for (QCheckBox* c : flags_) c->setAttribute(Qt::WA_TransparentForMouseEvents);
        vermerk_->setReadOnly(true);
    }
    Aktualisieren();
    vorname_->setFocus();
}

// Consumes Return or Enter on the Reserve box and saves through the controller; any other key or
// object goes on to the base filter.
bool TSpielerEditieren::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == flags_[kReserve] && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Nach([this] { steuerung_->SpeichernClick(); });
            return true;
        }
    }
    return DialogAnsicht::eventFilter(objekt, e);
}

void TSpielerEditieren::Zeichnen() {
    const SpielerEditieren& s = *steuerung_;
    TextSetzen(vorname_, s.Vorname);
    TextSetzen(nachname_, s.Nachname);
    TextSetzen(gebDatum_, s.GebDatum);
    TextSetzen(ersatz_, s.Ersatzspieler);
    TextSetzen(spielerNr_, s.SpielerNr);
    // A disabled date field is coloured with the controller's GebDatumFarbe.
    gebDatum_->setEnabled(s.GebDatumAktiv);
    if (!s.GebDatumAktiv)
        gebDatum_->setStyleSheet(
            QStringLiteral("background-color: %1;").arg(QFarbe(s.GebDatumFarbe).name()));
    spielerNr_->setEnabled(s.SpielerNrAktiv);
    // flags_ and kSpielerFlagBoxen share indices, so box i shows the flag of entry i.
    for (std::size_t i = 0; i < kSpielerFlagBoxen.size(); ++i)
        flags_[i]->setChecked(s.Flags.*kSpielerFlagBoxen[i].flag);
    vereinswechsel_->setVisible(s.VereinswechselSichtbar);
    wechselHinweis_->setVisible(s.WechselHinweisSichtbar);
    vermerkHinweis_->setVisible(s.VermerkHinweisSichtbar);
    liveHinweis_->setVisible(s.LiveHinweisSichtbar);
    // Replaces the text only when it differs: setPlainText moves the cursor and clears the undo
    // history, which would disturb a user who is typing.
    if (vermerk_->toPlainText() != QText(s.Vermerk)) vermerk_->setPlainText(QText(s.Vermerk));
}

}  // namespace zemo
