/*
 * Builds the Ranora synchronisation dialog and the group row it shares with the admin dialog.
 * GruppenZeile writes typed group text into the connection and refills its list only when
 * GruppenStand changes. TRanoraForm lays out a connection tab and a synchronisation tab, bound to
 * a RanoraForm controller that runs its calls through a QtHintergrund. Zeichnen mirrors the
 * controller into texts, colours, the active tab and the default button. Closing is requested
 * through Schliessen and repeated from Zeichnen until no call is running.
 */
#include "ui/t_ranora_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/qt_benutzer.h"

namespace zemo {

GruppenZeile::GruppenZeile(RanoraVerbindung& v, Bindungen& b, QWidget* eltern)
    : QWidget(eltern), v_(v) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    box_ = new QComboBox(this);
    box_->setObjectName(QText(v.Gruppe.Name));
    box_->setEditable(true);
    // With NoInsert, typed text never becomes a list item, so the list holds only what Zeichnen
    // fills in.
    box_->setInsertPolicy(QComboBox::NoInsert);
    box_->lineEdit()->setMaxLength(v.Gruppe.MaxLength);
    connect(box_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { v_.Gruppe.setzen(text.toStdString()); });
    zeile->addWidget(box_, 1);
    QPushButton* holen = b.Knopf(v.GruppenHolen, this, [&v] { v.GruppenHolenClick(); });
    holen->setAutoDefault(false);
    zeile->addWidget(holen);
}

void GruppenZeile::Zeichnen() {
    const QSignalBlocker still(box_);
    // gezeichneterStand_ starts at -1, so the first draw fills the list unless the stand is also
    // -1. After that the list is refilled only when the stand changes, so repeated redraws do not
    // reset it.
    if (gezeichneterStand_ != v_.GruppenStand) {
        gezeichneterStand_ = v_.GruppenStand;
        box_->clear();
        for (const std::string& g : v_.Gruppen) box_->addItem(QText(g));
    }
    // The edit text is only replaced when it differs, which keeps the cursor while typing.
    if (box_->currentText() != QText(v_.Gruppe.Text)) box_->setEditText(QText(v_.Gruppe.Text));
    box_->setEnabled(v_.Gruppe.Enabled);
}

TRanoraForm::TRanoraForm(Anwendung& a, Schluesselbund& schluesselbund, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { Schliessen(); }),
      hintergrund_(this, [this](const std::function<void()>& rest) { Nach(rest); }),
      steuerung_(a, schluesselbund, hintergrund_, RanoraAdressenLesen(a.pfade)) {
    setObjectName(QStringLiteral("TRanoraForm"));
    setWindowTitle(QText(RanoraForm::kTitel));
    resize(560, 420);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(RanoraForm::kTitel), this));

    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    auto* verbindung = new QWidget(seiten_);
    auto* formular = new QFormLayout(verbindung);
    gruppe_ = new GruppenZeile(steuerung_.verbindung, bindungen_, verbindung);
    formular->addRow(QText(steuerung_.verbindung.Gruppe.Caption), gruppe_);
    formular->addRow(QText(steuerung_.Benutzer.Caption),
                     bindungen_.Edit(steuerung_.Benutzer, verbindung));
    QLineEdit* passwort = bindungen_.Edit(steuerung_.Passwort, verbindung);
    passwort->setEchoMode(QLineEdit::Password);
    formular->addRow(QText(steuerung_.Passwort.Caption), passwort);
    formular->addRow(
        QString(),
        bindungen_.Kaestchen(steuerung_.DatenMerken, QText(RanoraForm::kDatenMerken), "DatenMerken",
                             verbindung, [this](bool an) { steuerung_.DatenMerkenClick(an); }));
    QPushButton* anmelden =
        bindungen_.Knopf(steuerung_.Anmelden, verbindung, [this] { steuerung_.AnmeldenClick(); });
    anmelden->setAutoDefault(false);
    formular->addRow(QString(), anmelden);
    seiten_->addTab(verbindung, QStringLiteral("Verbindung"));

    auto* abgleich = new QWidget(seiten_);
    auto* abgleichSpalte = new QVBoxLayout(abgleich);
    staffel_ = bindungen_.Box(steuerung_.Staffel, abgleich,
                              [this](int i) { steuerung_.StaffelChange(i); });
    abgleichSpalte->addWidget(staffel_);
    zustand_ = new QLabel(abgleich);
    zustand_->setObjectName(QStringLiteral("Zustand"));
    zustand_->setTextFormat(Qt::PlainText);
    zustand_->setWordWrap(true);
    abgleichSpalte->addWidget(zustand_);
    auto* richtungen = new QHBoxLayout;
    holen_ = bindungen_.Knopf(steuerung_.Holen, abgleich, [this] { steuerung_.HolenClick(); });
    holen_->setToolTip(QText(RanoraForm::kHolenHinweis));
    schicken_ =
        bindungen_.Knopf(steuerung_.Schicken, abgleich, [this] { steuerung_.SchickenClick(); });
    schicken_->setToolTip(QText(RanoraForm::kSchickenHinweis));
    richtungen->addWidget(holen_);
    richtungen->addWidget(schicken_);
    abgleichSpalte->addLayout(richtungen);
    auto* daten = new QGroupBox(QStringLiteral("Datum der letzten Änderung"), abgleich);
    daten_ = daten;
    auto* datenZeile = new QHBoxLayout(daten);
    datenZeile->addWidget(new QLabel(QStringLiteral("ZEMO-Abgleich :\nNutzeränderung :"), daten));
    datenWerte_ = new QLabel(daten);
    datenWerte_->setObjectName(QStringLiteral("Daten"));
    datenWerte_->setTextFormat(Qt::PlainText);
    datenZeile->addWidget(datenWerte_, 1);
    abgleichSpalte->addWidget(daten);
    auto* hilfe = new QLabel(QText(RanoraForm::kHilfe), abgleich);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setWordWrap(true);
    abgleichSpalte->addWidget(hilfe);
    abgleichSpalte->addStretch(1);
    seiten_->addTab(abgleich, QStringLiteral("Datenabgleich"));
    // Zeichnen's setCurrentIndex also raises currentChanged, and the zeichnet() check skips that.
    // The tab index is cast directly, so tabs 0 and 1 stand for Seite values 0 and 1.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int seite) {
        if (!zeichnet()) steuerung_.AktiveSeite = static_cast<RanoraForm::Seite>(seite);
    });
    spalte->addWidget(seiten_, 1);

    QPushButton* abbrechen = bindungen_.Knopf(steuerung_.verbindung.Abbrechen, this,
                                              [this] { steuerung_.verbindung.AbbrechenClick(); });
    abbrechen->setAutoDefault(false);
    spalte->addLayout(Fusszeile([this] { Schliessen(); }, {abbrechen}, false));
    Aktualisieren();
}

TRanoraForm::~TRanoraForm() {
    steuerung_.verbindung.AbbrechenClick();
    // Cancelling first lets Warten return, so background work has finished before the controller
    // and runner are destroyed.
    hintergrund_.Warten();
}

void TRanoraForm::Schliessen() {
    // A running call is cancelled; the dialog closes once it has ended.
    schliessenGewuenscht_ = true;
    steuerung_.verbindung.AbbrechenClick();
    steuerung_.FormClose();
}

void TRanoraForm::Zeichnen() {
    gruppe_->Zeichnen();
    seiten_->setCurrentIndex(static_cast<int>(steuerung_.AktiveSeite));
    // The loop stops at the shorter of the item count and the colour list, so extra items keep the
    // default colour.
    for (int i = 0; i < staffel_->count() && i < static_cast<int>(steuerung_.StaffelFarben.size());
         ++i)
        staffel_->setItemData(i, QFarbe(steuerung_.StaffelFarben[static_cast<std::size_t>(i)]),
                              Qt::ForegroundRole);
    const int gewaehlt = steuerung_.Staffel.ItemIndex;
    // The box's own text takes the colour of the selected Staffel. An ItemIndex of -1, or one past
    // the colour list, clears the style instead.
    staffel_->setStyleSheet(
        gewaehlt >= 0 && gewaehlt < static_cast<int>(steuerung_.StaffelFarben.size())
            ? Schriftfarbstil(steuerung_.StaffelFarben[static_cast<std::size_t>(gewaehlt)])
            : QString());
    zustand_->setText(QText(steuerung_.ZustandText));
    zustand_->setStyleSheet(Schriftfarbstil(steuerung_.ZustandFarbe));
    daten_->setVisible(steuerung_.DatenSichtbar);
    datenWerte_->setText(Anzeigetext(steuerung_.Daten));
    // Vorzug picks which direction button Enter presses; with any other value, neither button is
    // the default.
    holen_->setDefault(steuerung_.Vorzug == RanoraRichtung::VomServer);
    schicken_->setDefault(steuerung_.Vorzug == RanoraRichtung::ZumServer);
    // Example: the user closes during a call, and the first Schliessen cancels it. Once a later
    // draw sees no call running and the controller not yet closed, Schliessen is queued to run
    // again after this draw rather than inside it.
    if (schliessenGewuenscht_ && !steuerung_.verbindung.Laeuft() && !steuerung_.Geschlossen)
        QMetaObject::invokeMethod(
            this, [this] { Nach([this] { Schliessen(); }); }, Qt::QueuedConnection);
}

}  // namespace zemo
