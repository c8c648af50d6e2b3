/*
 * Builds and redraws the game-editing dialog: four pages (match data, line-up, results, report),
 * chosen by a row of checkable tab buttons over a QStackedWidget. Each widget feeds user input
 * into the SpielEig controller in steuerung_, mostly wrapped in Nach. Zeichnen copies the
 * controller's whole state back through one Zeichne method per page. Signals that also fire on
 * programmatic changes (toggled, timeChanged, dateChanged, textChanged) are ignored while
 * zeichnet() is true, whereas user-only signals (activated, clicked, textEdited) need no such
 * guard. The line-up and results pages are wrapped by Abgedeckt, so a disabled cover can stand in
 * for them.
 */
#include "ui/t_spiel_eig.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "results/doppel_sel_form.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_neu_sort.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_doppel_sel_form.h"
#include "ui/t_neuer_spieler.h"
#include "ui/t_spieler_neu_sort.h"

namespace zemo {

namespace {

// Captions of the tab buttons, also used as their object names; entry i belongs to page i of
// seiten_, which is the value steuerung_.Seite selects.
constexpr const char* kReiter[4] = {"Spieldaten", "Aufstellung", "Ergebnisse", "Bericht"};

// Turns a fraction of a day into a clock time: 0.75 gives lround(64800) = 64800 s, which is 18:00.
// The modulo wraps a full day (1.0) to 00:00, and a negative fraction, whose remainder stays
// negative, falls back to 00:00.
QTime ZeitAus(double tagesbruchteil) {
    const int sekunden = static_cast<int>(std::lround(tagesbruchteil * 86400.0)) % 86400;
    return QTime(0, 0).addSecs(sekunden < 0 ? 0 : sekunden);
}

// Inverse of ZeitAus: seconds since midnight divided by 86400, so 18:00 gives 64800 / 86400 =
// 0.75.
double TagesbruchteilAus(const QTime& t) { return QTime(0, 0).secsTo(t) / 86400.0; }

// Creates a check box with a UTF-8 caption and object name; callers may pass an empty name and set
// a numbered one afterwards.
QCheckBox* Haken(const char* text, const char* name, QWidget* eltern) {
    auto* c = new QCheckBox(QString::fromUtf8(text), eltern);
    c->setObjectName(QString::fromUtf8(name));
    return c;
}

// Same for push buttons: the caption and object name are both given as UTF-8 text.
QPushButton* Knopf(const char* text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromUtf8(name));
    return k;
}

}  // namespace

// The two lambdas passed to DialogAnsicht read steuerung_, which is constructed only after the
// base class, so the base may call them only once construction is done. steuerung_ is built from
// the application, round and slot; a_ is kept for the dialogs opened later, TDoppelSelForm and
// NichtVerfuegbar.
TSpielEig::TSpielEig(Anwendung& a, int runde, int slot, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; },
          [this] { steuerung_.SpeedButton1Click(); }),
      a_(a),
      steuerung_(a, runde, slot) {
    setObjectName(QStringLiteral("TSpielEig"));
    FokusNachJedemHandler();
    resize(900, 680);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Spiel bearbeiten"), this));

    auto* reiterZeile = new QHBoxLayout;
    // The checked state of a tab is not left to the click. Zeichnen sets every tab from
    // steuerung_.Seite, so after TabClick only the page the controller chose stays marked.
    for (int i = 0; i < 4; ++i) {
        reiter_[i] = Knopf(kReiter[i], kReiter[i], this);
        reiter_[i]->setCheckable(true);
        reiter_[i]->setFocusPolicy(Qt::NoFocus);  // the pressed tab alone is marked
        connect(reiter_[i], &QPushButton::clicked, this,
                [this, i] { Nach([this, i] { steuerung_.TabClick(i); }); });
        reiterZeile->addWidget(reiter_[i]);
    }
    reiterZeile->addStretch();
    spalte->addLayout(reiterZeile);

    // Pages must be added in kReiter order, because Zeichnen selects them with steuerung_.Seite as
    // the index.
    seiten_ = new QStackedWidget(this);
    seiten_->addWidget(SeiteSpieldaten());
    // The line-up and results pages are wrapped so the cover built by Abgedeckt can hide them. The
    // reference arguments store the stack, cover and cover label in the members that
    // ZeichneAufstellung switches later.
    seiten_->addWidget(Abgedeckt(SeiteAufstellung(), aufstellungStapel_, aufstellungDeckel_,
                                 aufstellungDeckelText_));
    seiten_->addWidget(
        Abgedeckt(SeiteErgebnisse(), ergebnisStapel_, ergebnisDeckel_, ergebnisDeckelText_));
    seiten_->addWidget(SeiteBericht());
    spalte->addWidget(seiten_, 1);
    spalte->addWidget(Knopfleiste());
    // This call comes only after all pages and the button bar exist, because drawing touches every
    // widget member.
    Aktualisieren();
}

// --- "Spieldaten" --------------------------------------------------------------------------

QWidget* TSpielEig::SeiteSpieldaten() {
    auto* seite = new QWidget;
    auto* form = new QFormLayout(seite);

    varSystem_ = new QComboBox(seite);
    varSystem_->setObjectName(QStringLiteral("VarSystemBox"));
    // activated fires only for a user's choice, not when ListeSetzen changes the box, so these
    // combo handlers need no zeichnet() guard.
    connect(varSystem_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.VarSystemBoxChange(i); }); });
    systemLabel_ = new QLabel(QStringLiteral("Spielsystem :"), seite);
    form->addRow(systemLabel_, varSystem_);

    heim_ = new QComboBox(seite);
    heim_->setObjectName(QStringLiteral("HeimVrnBox"));
    connect(heim_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.HeimVrnBoxChange(i); }); });
    form->addRow(QStringLiteral("Heimverein :"), heim_);
    gast_ = new QComboBox(seite);
    gast_->setObjectName(QStringLiteral("AuswVrnBox"));
    connect(gast_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.AuswVrnBoxChange(i); }); });
    form->addRow(QStringLiteral("Gastverein :"), gast_);

    auto* datumZeile = new QHBoxLayout;
    wochentag_ = new QLabel(seite);
    datum_ = new QDateEdit(seite);
    datum_->setObjectName(QStringLiteral("Datum"));
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    // Unlike activated, dateChanged also fires when ZeichneSpieldaten calls setDate or
    // setDateRange; the zeichnet() test keeps such calls from being sent back as DatumChange.
    connect(datum_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!zeichnet()) Nach([this, d] { steuerung_.DatumChange(DatumAus(d)); });
    });
    datumZeile->addWidget(wochentag_);
    datumZeile->addWidget(datum_);
    datumZeile->addStretch();
    form->addRow(QStringLiteral("Datum :"), datumZeile);
    feiertagArt_ = new QLabel(seite);
    feiertagZeile_ = new QLabel(seite);
    feiertagZeile_->setStyleSheet(QStringLiteral("color: red;"));
    form->addRow(feiertagArt_, feiertagZeile_);

    uhrzeit_ = new QLineEdit(seite);
    uhrzeit_->setObjectName(QStringLiteral("UhrZeit"));
    // Five characters fit an HH:MM time. Each keystroke goes straight to UhrZeitChange, and
    // leaving the field calls UhrZeitExit through Nach.
    uhrzeit_->setMaxLength(5);
    uhrzeit_->setMaximumWidth(80);
    connect(uhrzeit_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_.UhrZeitChange(t.toStdString()); });
    connect(uhrzeit_, &QLineEdit::editingFinished, this,
            [this] { Nach([this] { steuerung_.UhrZeitExit(); }); });
    form->addRow(QStringLiteral("Uhrzeit :"), uhrzeit_);

    auto* nrZeile = new QHBoxLayout;
    spielNrPrefix_ = new QLabel(seite);
    spielNr_ = new QLineEdit(seite);
    spielNr_->setObjectName(QStringLiteral("SpielNr"));
    // Three characters for the number; the prefix label in front of it is drawn from SpielNrPrefix
    // and cannot be edited.
    spielNr_->setMaxLength(3);
    spielNr_->setMaximumWidth(60);
    connect(spielNr_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_.SpielNrChange(t.toStdString()); });
    nrZeile->addWidget(spielNrPrefix_);
    nrZeile->addWidget(spielNr_);
    nrZeile->addStretch();
    form->addRow(QStringLiteral("Spielnummer :"), nrZeile);

    kampflos_ = new QComboBox(seite);
    kampflos_->setObjectName(QStringLiteral("KampflosBox"));
    connect(kampflos_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.KampflosBoxChange(i); }); });
    // The hint text is read from the controller once, here; ZeichneSpieldaten does not redraw it.
    auto* kampflosHinweis = new QLabel(QText(steuerung_.KampflosHinweis), seite);
    auto* kampflosSpalte = new QVBoxLayout;
    kampflosSpalte->addWidget(kampflos_);
    kampflosSpalte->addWidget(kampflosHinweis);
    form->addRow(QStringLiteral("Kampflos gegen :  "), kampflosSpalte);

    auto* meldekopf = new QHBoxLayout;
    meldekopfH_ = new QComboBox(seite);
    meldekopfH_->setObjectName(QStringLiteral("MeldekopfBoxH"));
    meldekopfA_ = new QComboBox(seite);
    meldekopfA_->setObjectName(QStringLiteral("MeldekopfBoxA"));
    connect(meldekopfH_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.MeldekopfBoxHChange(i); }); });
    connect(meldekopfA_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.MeldekopfBoxAChange(i); }); });
    meldekopf->addWidget(meldekopfH_);
    meldekopf->addWidget(new QLabel(QStringLiteral(":"), seite));
    meldekopf->addWidget(meldekopfA_);
    meldekopf->addStretch();
    form->addRow(QStringLiteral("Meldekopf :"), meldekopf);

    verlegt_ = Haken("Spiel verlegt", "Verlegt", seite);
    verlegtUnbekannt_ = Haken("Verlegt, Termin unbekannt", "VerlegtUnbekannt", seite);
    heimrechtGetauscht_ = Haken("Heimrecht getauscht", "HeimrechtGetauscht", seite);
    spielstaette_ = Haken("Spielstätte gewechselt", "SpielstaetteGewechselt", seite);
    // Binds a check box to a bool member of SpielEig through a pointer to member, so the four
    // flags share one handler. toggled also fires for the setChecked calls in ZeichneSpieldaten,
    // hence the zeichnet() test.
    const auto merken = [this](QCheckBox* c, bool SpielEig::*feld) {
        connect(c, &QCheckBox::toggled, this, [this, feld](bool an) {
            if (!zeichnet()) steuerung_.*feld = an;
        });
    };
    merken(verlegt_, &SpielEig::Verlegt);
    merken(verlegtUnbekannt_, &SpielEig::VerlegtUnbekannt);
    merken(heimrechtGetauscht_, &SpielEig::HeimrechtGetauscht);
    merken(spielstaette_, &SpielEig::SpielstaetteGewechselt);
    auto* haken = new QGridLayout;
    haken->addWidget(verlegt_, 0, 0);
    haken->addWidget(verlegtUnbekannt_, 0, 1);
    haken->addWidget(heimrechtGetauscht_, 1, 0);
    haken->addWidget(spielstaette_, 1, 1);
    form->addRow(haken);

    auto* knoepfe = new QHBoxLayout;
    heimrecht_ = Knopf("Heimrecht tauschen", "Heimrecht", seite);
    connect(heimrecht_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.HeimrechtButClick(); }); });
    gebuehr_ = Knopf("Gebühr", "Gebuehr", seite);
    connect(gebuehr_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.GebuehrClick(); }); });
    knoepfe->addWidget(heimrecht_);
    knoepfe->addWidget(gebuehr_);
    knoepfe->addStretch();
    form->addRow(knoepfe);

    gebuehrPanel_ = new QGroupBox(QStringLiteral("Gebühr für Verlegung einfordern"), seite);
    gebuehrPanel_->setObjectName(QStringLiteral("GebuehrPanel"));
    auto* gf = new QHBoxLayout(gebuehrPanel_);
    // Amount and recipient are written straight into the controller, without Nach, on every edit
    // or choice.
    gebuehrBetrag_ = new QLineEdit(gebuehrPanel_);
    gebuehrBetrag_->setMaxLength(5);
    connect(gebuehrBetrag_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_.GebuehrBetrag = t.toStdString(); });
    empfaenger_ = new QComboBox(gebuehrPanel_);
    connect(empfaenger_, &QComboBox::activated, this,
            [this](int i) { steuerung_.EmpfaengerIndex = i; });
    auto* vonHeim = Knopf("Von Heimteam einfordern", "VonHeimteam", gebuehrPanel_);
    auto* vonGast = Knopf("Von Auswärtsteam einfordern", "VonAuswaertsteam", gebuehrPanel_);
    auto* abbrechen = Knopf("Abbrechen", "GebuehrAbbrechen", gebuehrPanel_);
    // The fee letter belongs to the documents, which are not there yet.
    connect(vonHeim, &QPushButton::clicked, this, [this] {
        Nach([this] {
            // The placeholder notice is shown only when the controller's click handler returns
            // true.
            if (steuerung_.VonHeimteamClick()) NichtVerfuegbar(a_);
        });
    });
    connect(vonGast, &QPushButton::clicked, this, [this] {
        Nach([this] {
            if (steuerung_.VonAuswaertsteamClick()) NichtVerfuegbar(a_);
        });
    });
    connect(abbrechen, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.GebuehrAbbrechenClick(); }); });
    gf->addWidget(gebuehrBetrag_);
    gf->addWidget(empfaenger_);
    gf->addWidget(vonHeim);
    gf->addWidget(vonGast);
    gf->addWidget(abbrechen);
    form->addRow(gebuehrPanel_);
    return seite;
}

// --- "Aufstellung" -------------------------------------------------------------------------

QWidget* TSpielEig::Abgedeckt(QWidget* inhalt, QStackedWidget*& stapel, QGroupBox*& deckel,
                              QLabel*& deckelText) {
    // Index 0 of the returned stack is the real page, and index 1 is a disabled group box whose
    // centred, wrapped label carries the cover text. ZeichneAufstellung picks index 1 while
    // Abdeckung.Sichtbar holds. The stack has no parent here and is adopted when it is added to
    // seiten_.
    stapel = new QStackedWidget;
    deckel = new QGroupBox(stapel);
    deckel->setEnabled(false);
    auto* l = new QVBoxLayout(deckel);
    deckelText = new QLabel(deckel);
    deckelText->setWordWrap(true);
    deckelText->setAlignment(Qt::AlignCenter);
    l->addWidget(deckelText);
    stapel->addWidget(inhalt);
    stapel->addWidget(deckel);
    return stapel;
}

// Builds one roster column. s is 0 for the home side and 1 for the guest side, as the object names
// show, and it indexes kader_.
QWidget* TSpielEig::KaderSpalte(int s) {
    auto* spalte = new QWidget;
    auto* l = new QVBoxLayout(spalte);
    KaderAnsicht& k = kader_[s];
    k.team = new QLabel(spalte);
    QFont f = k.team->font();
    f.setBold(true);
    k.team->setFont(f);
    l->addWidget(k.team);
    k.liste = new QListWidget(spalte);
    k.liste->setObjectName(s == 0 ? QStringLiteral("HeimKader") : QStringLiteral("GastKader"));
    // MultiSelection lets each click toggle one player without clearing the others.
    k.liste->setSelectionMode(QAbstractItemView::MultiSelection);
    // The row and the item's selection state after the click are captured by value instead of the
    // item pointer, because ZeichneAufstellung clears the list and deletes its items.
    connect(k.liste, &QListWidget::itemClicked, this, [this, s](QListWidgetItem* item) {
        const int zeile = kader_[s].liste->row(item);
        const bool an = item->isSelected();
        Nach([this, s, zeile, an] { steuerung_.KaderListeClick(s, zeile, an); });
    });
    l->addWidget(k.liste, 1);

    auto* doppel = new QGridLayout;
    // Three doubles with two players each. The box names count from one, so s = 1, d = 0, i = 1
    // gives Doppel2_1_2.
    for (int d = 0; d < 3; ++d) {
        k.doppelLabel[d] = new QLabel(QStringLiteral("Doppel %1").arg(d + 1), spalte);
        doppel->addWidget(k.doppelLabel[d], d, 0);
        for (int i = 0; i < 2; ++i) {
            auto* box = new QComboBox(spalte);
            box->setObjectName(QStringLiteral("Doppel%1_%2_%3").arg(s + 1).arg(d + 1).arg(i + 1));
            connect(box, &QComboBox::activated, this, [this, s, d, i](int item) {
                Nach([this, s, d, i, item] { steuerung_.DoppelChange(s, d, i, item); });
            });
            doppel->addWidget(box, d, i + 1);
            k.doppel[d][i] = box;
        }
    }
    l->addLayout(doppel);

    k.optionen = Knopf("Optionen >>", s == 0 ? "HeimOptionen" : "GastOptionen", spalte);
    connect(k.optionen, &QPushButton::clicked, this,
            [this, s] { Nach([this, s] { steuerung_.OptionenClick(s); }); });
    l->addWidget(k.optionen);
    k.optionenPanel = new QWidget(spalte);
    auto* o = new QGridLayout(k.optionenPanel);
    o->setContentsMargins(0, 0, 0, 0);
    k.neuerSpieler = Knopf("Neuer Spieler", "NeuerSpieler", k.optionenPanel);
    k.kampflos = Knopf("Kampflosspieler", "Kampflosspieler", k.optionenPanel);
    k.neuEinlesen = Knopf("Spieler neu einlesen", "NeuEinlesen", k.optionenPanel);
    k.neuSortieren = Knopf("Neu sortieren", "NeuSortieren", k.optionenPanel);
    // The new player is taken into the line-up list by the controller when it is stored;
    // the report only draws itself again when the dialog closes.
    connect(k.neuerSpieler, &QPushButton::clicked, this, [this, s] {
        Nach([this, s] {
            // A null result opens no dialog. open() returns at once, WA_DeleteOnClose destroys the
            // dialog after it closes, and finished triggers a redraw.
            if (auto d = steuerung_.NeuerSpielerClick(s)) {
                auto* dialog = new TNeuerSpieler(std::move(d), this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                connect(dialog, &QDialog::finished, this, [this] { Aktualisieren(); });
                dialog->open();
            }
        });
    });
    connect(k.kampflos, &QPushButton::clicked, this,
            [this, s] { Nach([this, s] { steuerung_.KampflosspielerClick(s); }); });
    connect(k.neuEinlesen, &QPushButton::clicked, this,
            [this, s] { Nach([this, s] { steuerung_.SpielerNeuEinlesenClick(s); }); });
    connect(k.neuSortieren, &QPushButton::clicked, this, [this, s] {
        Nach([this, s] {
            // Same pattern as the new-player dialog: a null result means there is nothing to show.
            if (auto d = steuerung_.NeuSortierenClick(s)) {
                auto* dialog = new TSpielerNeuSort(std::move(d), this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                connect(dialog, &QDialog::finished, this, [this] { Aktualisieren(); });
                dialog->open();
            }
        });
    });
    o->addWidget(k.neuerSpieler, 0, 0);
    o->addWidget(k.kampflos, 0, 1);
    o->addWidget(k.neuEinlesen, 1, 0);
    o->addWidget(k.neuSortieren, 1, 1);
    l->addWidget(k.optionenPanel);
    return spalte;
}

QWidget* TSpielEig::SeiteAufstellung() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(KaderSpalte(0));
    zeile->addWidget(KaderSpalte(1));
    l->addLayout(zeile, 1);
    // This handler calls the controller directly, not through Nach, and then lets DoppelAuswahl
    // open the selection dialog if the controller asked for it.
    doppelAutomatisch_ = Knopf("Doppel automatisch einstellen", "DoppelAutomatisch", seite);
    connect(doppelAutomatisch_, &QPushButton::clicked, this, [this] {
        steuerung_.DoppelAutomatischClick();
        DoppelAuswahl();
    });
    l->addWidget(doppelAutomatisch_);
    return seite;
}

// Opens the modal pair selection only when the controller has set DoppelAuswahlOeffnen. The flag
// is cleared first, so a later call does not open the dialog again. exec() blocks until the dialog
// closes; on acceptance the first two pairs go to doubles 1 and 2. A rejected dialog changes
// nothing, but the redraw still follows.
void TSpielEig::DoppelAuswahl() {
    if (!steuerung_.DoppelAuswahlOeffnen) return;
    steuerung_.DoppelAuswahlOeffnen = false;
    // The dialog works on team slots, so the combo indices of the home and guest boxes are mapped
    // through TeamSlot first.
    const int heim = steuerung_.TeamSlot(steuerung_.HeimIndex);
    const int gast = steuerung_.TeamSlot(steuerung_.GastIndex);
    TDoppelSelForm auswahl(a_, steuerung_.Runde, steuerung_.Slot, heim, gast, this);
    if (auswahl.exec() == QDialog::Accepted) {
        const auto paare = auswahl.Ergebnis();
        steuerung_.DoppelUebernehmen(1, paare[0]);
        steuerung_.DoppelUebernehmen(2, paare[1]);
    }
    Aktualisieren();
}

// --- "Ergebnisse" --------------------------------------------------------------------------

QWidget* TSpielEig::SeiteErgebnisse() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* gitter = new QGridLayout;
    gitter->setVerticalSpacing(1);
    // Each heading stands in the column of its boxes: one label over all five would drift
    // away from them with the font.
    for (int j = 1; j <= kSaetze; ++j) {
        // A heading goes into row 0, column 6 + j, the same column as set box j below it, so j = 1
        // lands in column 7.
        auto* kopf = new QLabel(seite);
        kopf->setObjectName(QStringLiteral("SatzKopf%1").arg(j));
        kopf->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        gitter->addWidget(kopf, 0, 6 + j);
        satzKopf_[static_cast<std::size_t>(j - 1)] = kopf;
    }
    // One row per game k, counted from 1, so raster_ is indexed with k - 1. The columns are 0
    // number, 1 home, 2 guest, 3 result, 4 KL, 5 Agg and 6 verdict, followed by the set boxes.
    for (int k = 1; k <= kSpieleJeSpiel; ++k) {
        RasterAnsicht& r = raster_[k - 1];
        r.nr = new QLabel(QString::number(k), seite);
        r.heim = new QLabel(seite);
        r.gast = new QLabel(seite);
        r.ergebnis = new QComboBox(seite);
        r.ergebnis->setObjectName(QStringLiteral("Ergebnis%1").arg(k));
        // Editable so any result can be typed, while NoInsert keeps typed text out of the item
        // list; three characters fit scores like 3:0.
        r.ergebnis->setEditable(true);
        r.ergebnis->setInsertPolicy(QComboBox::NoInsert);
        r.ergebnis->addItems({"3:0", "3:1", "3:2", "2:3", "1:3", "0:3"});
        r.ergebnis->lineEdit()->setMaxLength(3);
        r.ergebnis->setMinimumContentsLength(3);
        // Qt also reports "activated" when the box loses the focus with a text that matches an
        // item; only a choice that differs from what the game holds is the user's change.
        connect(r.ergebnis, &QComboBox::activated, this, [this, k](int i) {
            // The item's text, not its index, is compared, because the game holds its result as
            // text.
            const std::string t = raster_[k - 1].ergebnis->itemText(i).toStdString();
            if (t == steuerung_.Raster.Zeilen[k - 1].Ergebnis) return;
            Nach([this, k, t] { steuerung_.ErgebnisChange(k, t); });
        });
        // textEdited fires only for typing, so every keystroke reaches ErgebnisChange without the
        // focus-loss echo that activated has.
        connect(r.ergebnis->lineEdit(), &QLineEdit::textEdited, this, [this, k](const QString& t) {
            Nach([this, k, t] { steuerung_.ErgebnisChange(k, t.toStdString()); });
        });
        // Passing an empty name and renaming afterwards gives each row its own object name: KL1,
        // KL2 and so on.
        r.kl = Haken("KL", "", seite);
        r.kl->setObjectName(QStringLiteral("KL%1").arg(k));
        // clicked, not toggled, so the setChecked calls in ZeichneErgebnisse do not reach KLClick
        // or AggClick.
        connect(r.kl, &QCheckBox::clicked, this,
                [this, k](bool an) { Nach([this, k, an] { steuerung_.KLClick(k, an); }); });
        r.agg = Haken("Agg", "", seite);
        r.agg->setObjectName(QStringLiteral("Agg%1").arg(k));
        connect(r.agg, &QCheckBox::clicked, this,
                [this, k](bool an) { Nach([this, k, an] { steuerung_.AggClick(k, an); }); });
        r.urteil = new QLabel(seite);
        r.urteil->setMinimumWidth(48);
        gitter->addWidget(r.nr, k, 0);
        gitter->addWidget(r.heim, k, 1);
        gitter->addWidget(r.gast, k, 2);
        gitter->addWidget(r.ergebnis, k, 3);
        gitter->addWidget(r.kl, k, 4);
        gitter->addWidget(r.agg, k, 5);
        for (int j = 1; j <= kSaetze; ++j) {
            auto* satz = new QLineEdit(seite);
            satz->setObjectName(QStringLiteral("Satz%1_%2").arg(k).arg(j));
            satz->setMaxLength(3);
            satz->setFixedWidth(44);
            connect(satz, &QLineEdit::textEdited, this, [this, k, j](const QString& t) {
                Nach([this, k, j, t] { steuerung_.SatzChange(k, j, t.toStdString()); });
            });
            // Return in a set box goes to the result grid's own key handler with a carriage
            // return, not to a SpielEig method.
            connect(satz, &QLineEdit::returnPressed, this, [this, k, j] {
                Nach([this, k, j] { steuerung_.Raster.SatzBoxKeyPress(k, j, '\r'); });
            });
            gitter->addWidget(satz, k, 6 + j);
            r.saetze[j - 1] = satz;
        }
        gitter->addWidget(r.urteil, k, 6);
    }
    // The stretch goes to the first column right of the last set box, column 12 if kSaetze is 5,
    // so the grid stays packed to the left.
    gitter->setColumnStretch(7 + kSaetze, 1);
    l->addLayout(gitter);

    endergebnis_ = new QLabel(seite);
    endergebnis_->setObjectName(QStringLiteral("Endergebnis"));
    l->addWidget(endergebnis_);

    auto* knoepfe = new QHBoxLayout;
    eingabeArt_ = Knopf("Satzergebnisse >>", "ChangeInputTypeButton", seite);
    connect(eingabeArt_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ChangeInputTypeButtonClick(); }); });
    autoSaetze_ = Haken("Auto.Sätzevervollständigung", "AutoSaetze", seite);
    // As with KL and Agg, clicked keeps the redraw's setChecked from reaching the controller.
    connect(autoSaetze_, &QCheckBox::clicked, this,
            [this](bool an) { Nach([this, an] { steuerung_.AutoSaetzeClick(an); }); });
    freieReihenfolge_ = Haken("freie Eingabereihenfolge", "FreieReihenfolge", seite);
    connect(freieReihenfolge_, &QCheckBox::clicked, this,
            [this](bool an) { Nach([this, an] { steuerung_.FreieReihenfolgeClick(an); }); });
    auto* standard = Knopf("Als Standard speichern", "AlsStandard", seite);
    connect(standard, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.AlsStandardSpeichernClick(); }); });
    ergebnisOptionen_ = Knopf("Optionen >>", "ErgebnisOptionen", seite);
    connect(ergebnisOptionen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ErgebnisOptionenClick(); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{eingabeArt_, autoSaetze_, freieReihenfolge_,
                                                      standard, ergebnisOptionen_})
        knoepfe->addWidget(w);
    knoepfe->addStretch();
    l->addLayout(knoepfe);

    ergebnisOptionenPanel_ = new QWidget(seite);
    auto* o = new QHBoxLayout(ergebnisOptionenPanel_);
    o->setContentsMargins(0, 0, 0, 0);
    abbruch_ =
        Haken("Das Spiel so werten, wie es jetzt steht", "AbbruchBox", ergebnisOptionenPanel_);
    connect(abbruch_, &QCheckBox::clicked, this,
            [this](bool an) { Nach([this, an] { steuerung_.AbbruchBoxClick(an); }); });
    umgewertet_ = Haken("Ergebnis vom Leiter umgewertet", "Umgewertet", ergebnisOptionenPanel_);
    // Unlike AbbruchBox, which goes through Nach on clicked, these two flags are stored directly,
    // guarded against the setChecked calls in ZeichneErgebnisse.
    connect(umgewertet_, &QCheckBox::toggled, this, [this](bool an) {
        if (!zeichnet()) steuerung_.Umgewertet = an;
    });
    nichtAngetreten_ =
        Haken("Mannschaft nicht angetreten", "NichtAngetreten", ergebnisOptionenPanel_);
    connect(nichtAngetreten_, &QCheckBox::toggled, this, [this](bool an) {
        if (!zeichnet()) steuerung_.NichtAngetreten = an;
    });
    o->addWidget(abbruch_);
    o->addWidget(umgewertet_);
    o->addWidget(nichtAngetreten_);
    o->addStretch();
    l->addWidget(ergebnisOptionenPanel_);
    l->addStretch();
    return seite;
}

// --- "Bericht" -----------------------------------------------------------------------------

QWidget* TSpielEig::SeiteBericht() {
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* form = new QFormLayout;
    // Creates an HH:mm time editor bound to a double member that holds a fraction of a day.
    // ZeichneBericht fills it with ZeitAus, and this handler converts back with TagesbruchteilAus.
    // timeChanged also fires on setTime, hence the zeichnet() test.
    const auto zeit = [&](QTimeEdit*& feld, const char* name, double SpielEig::*wert) {
        feld = new QTimeEdit(seite);
        feld->setObjectName(QString::fromUtf8(name));
        feld->setDisplayFormat(QStringLiteral("HH:mm"));
        connect(feld, &QTimeEdit::timeChanged, this, [this, wert](const QTime& t) {
            if (!zeichnet()) steuerung_.*wert = TagesbruchteilAus(t);
        });
    };
    zeit(beginn_, "Spielbeginn", &SpielEig::Spielbeginn);
    zeit(ende_, "Spielende", &SpielEig::Spielende);
    form->addRow(QStringLiteral("Spielbeginn :"), beginn_);
    form->addRow(QStringLiteral("Spielende :"), ende_);

    // Same binding as on the match data page: a check box tied to a bool member by pointer to
    // member, ignored while drawing.
    const auto haken = [&](QCheckBox*& c, const char* text, const char* name,
                           bool SpielEig::*feld) {
        c = Haken(text, name, seite);
        connect(c, &QCheckBox::toggled, this, [this, feld](bool an) {
            if (!zeichnet()) steuerung_.*feld = an;
        });
    };
    haken(trikotHeim_, "Einheitliche Trikots Heim", "EinheitTrikotHeim",
          &SpielEig::EinheitTrikotHeim);
    haken(trikotGast_, "Einheitliche Trikots Gast", "EinheitTrikotGast",
          &SpielEig::EinheitTrikotGast);
    haken(banden_, "Spielfeldbanden", "Spielfeldbanden", &SpielEig::Spielfeldbanden);
    haken(zaehlgeraete_, "Zählgeräte", "Zaehlgeraete", &SpielEig::Zaehlgeraete);
    auto* hakenZeile = new QHBoxLayout;
    for (QCheckBox* c : {trikotHeim_, trikotGast_, banden_, zaehlgeraete_})
        hakenZeile->addWidget(c);
    form->addRow(hakenZeile);

    // A null member pointer makes the field read-only with no handler, so the two confirmation
    // fields only show what the controller holds.
    const auto unterschrift = [&](QLineEdit*& e, const char* text, const char* name,
                                  std::string SpielEig::*feld) {
        e = new QLineEdit(seite);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaxLength(30);
        if (feld) {
            connect(e, &QLineEdit::textEdited, this,
                    [this, feld](const QString& t) { steuerung_.*feld = t.toStdString(); });
        } else {
            e->setReadOnly(true);
        }
        form->addRow(QString::fromUtf8(text), e);
    };
    unterschrift(unterHeim_, "Unterschrift Heim :", "BerichtUnterHeim",
                 &SpielEig::BerichtUnterHeim);
    unterschrift(unterGast_, "Unterschrift Gast :", "BerichtUnterGast",
                 &SpielEig::BerichtUnterGast);
    unterschrift(unterSR_, "Unterschrift Schiedsrichter :", "BerichtUnterSR",
                 &SpielEig::BerichtUnterSR);
    unterschrift(acceptHeim_, "Bestätigt Heim :", "BerichtAcceptHeim", nullptr);
    unterschrift(acceptGast_, "Bestätigt Gast :", "BerichtAcceptGast", nullptr);
    haken(bestaetigt_, "Bestätigung vom Staffelleiter", "Bestaetigt", &SpielEig::Bestaetigt);
    form->addRow(bestaetigt_);
    l->addLayout(form);

    bericht_ = new QPlainTextEdit(seite);
    bericht_->setObjectName(QStringLiteral("BerichtMemo"));
    // textChanged fires for setPlainText as well, so the whole text is copied to BerichtText only
    // while not drawing.
    connect(bericht_, &QPlainTextEdit::textChanged, this, [this] {
        if (!zeichnet()) steuerung_.BerichtText = bericht_->toPlainText().toStdString();
    });
    l->addWidget(bericht_, 1);
    auto* knoepfe = new QHBoxLayout;
    berichtSpeichern_ = Knopf("Bericht speichern", "BerichtSpeichern", seite);
    connect(berichtSpeichern_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.BerichtSpeichernClick(); }); });
    berichtLoeschen_ = Knopf("Bericht löschen", "BerichtLoeschen", seite);
    connect(berichtLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.BerichtLoeschenClick(); }); });
    knoepfe->addWidget(berichtSpeichern_);
    knoepfe->addWidget(berichtLoeschen_);
    knoepfe->addStretch();
    l->addLayout(knoepfe);
    return seite;
}

// --- below the pages -----------------------------------------------------------------------

QWidget* TSpielEig::Knopfleiste() {
    auto* leiste = new QWidget(this);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    spielLoeschen_ = Knopf("Spiel löschen", "SpielLoeschen", leiste);
    connect(spielLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.SpieLoschClick(); }); });
    ergebnisLoeschen_ = Knopf("Ergebnis löschen", "ErgebnisLoeschen", leiste);
    connect(ergebnisLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ErgebLoschButClick(); }); });
    auto* abbrechen = Knopf("Abbrechen", "Abbrechen", leiste);
    // Abbrechen rejects the dialog directly, bypassing both the controller and Nach.
    connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
    auto* hilfe = new QToolButton(leiste);
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_.HilfeClick(); });
    zeile->addWidget(spielLoeschen_);
    zeile->addWidget(ergebnisLoeschen_);
    zeile->addWidget(abbrechen);
    zeile->addWidget(hilfe);
    zeile->addStretch();
    zurueckLeiste_ = ZurueckLeiste(zurueck_, leiste);
    connect(zurueck_, &Bild::geklickt, this,
            [this] { Nach([this] { steuerung_.Zuruck2Click(); }); });
    zeile->addWidget(zurueckLeiste_);
    return leiste;
}

// Moves the focus to the cell the result grid names. spiel counts games from 1; spalte 0 means the
// result box and spalte j means set box j, so spiel 2 with spalte 3 focuses Satz2_3. A game
// outside 1..kSpieleJeSpiel leaves the focus alone, and a hidden or disabled target is skipped.
void TSpielEig::FokusSetzen() {
    const RasterFokus f = steuerung_.Raster.Fokus;
    if (f.spiel < 1 || f.spiel > kSpieleJeSpiel) return;
    RasterAnsicht& r = raster_[f.spiel - 1];
    QWidget* ziel = f.spalte == 0 ? static_cast<QWidget*>(r.ergebnis) : r.saetze[f.spalte - 1];
    if (ziel->isVisible() && ziel->isEnabled()) ziel->setFocus();
}

// --- drawing -------------------------------------------------------------------------------

void TSpielEig::Zeichnen() {
    // Draws the controller's whole state: the tab marks and current page from Seite, then each
    // page in turn, then the state of the buttons below the pages.
    setWindowTitle(QText(steuerung_.Caption));
    for (int i = 0; i < 4; ++i) reiter_[i]->setChecked(steuerung_.Seite == i);
    seiten_->setCurrentIndex(steuerung_.Seite);
    ZeichneSpieldaten();
    ZeichneAufstellung();
    ZeichneErgebnisse();
    ZeichneBericht();
    Zustand(spielLoeschen_, steuerung_.SpielLoeschen);
    Zustand(ergebnisLoeschen_, steuerung_.ErgebnisLoeschen);
    Zustand(zurueckLeiste_, steuerung_.Speichern);
}

void TSpielEig::ZeichneSpieldaten() {
    const SpielEig& s = steuerung_;
    systemLabel_->setVisible(s.VarSystemSichtbar);
    varSystem_->setVisible(s.VarSystemSichtbar);
    ListeSetzen(varSystem_, s.VarSystemItems, s.VarSystemIndex);
    ListeSetzen(heim_, s.TeamItems, s.HeimIndex);
    ListeSetzen(gast_, s.TeamItems, s.GastIndex);
    Zustand(heim_, s.HeimVrnBox);
    Zustand(gast_, s.AuswVrnBox);
    // The range is set before the date, so setDate works against this game's limits.
    datum_->setDateRange(QDatum(s.DatumMin), QDatum(s.DatumMax));
    datum_->setDate(QDatum(s.Datum));
    TextSetzen(wochentag_, s.Wochentag);
    TextSetzen(feiertagArt_, s.FeiertagArt);
    TextSetzen(feiertagZeile_, s.FeiertagZeile);
    TextSetzen(uhrzeit_, s.UhrZeit);
    TextSetzen(spielNrPrefix_, s.SpielNrPrefix);
    TextSetzen(spielNr_, s.SpielNr);
    Zustand(spielNr_, s.SpielNrBox);
    ListeSetzen(kampflos_, s.KampflosItems, s.KampflosIndex);
    ListeSetzen(meldekopfH_, s.MeldekopfItems, s.MeldekopfHIndex);
    ListeSetzen(meldekopfA_, s.MeldekopfItems, s.MeldekopfAIndex);
    verlegt_->setChecked(s.Verlegt);
    verlegtUnbekannt_->setChecked(s.VerlegtUnbekannt);
    heimrechtGetauscht_->setChecked(s.HeimrechtGetauscht);
    spielstaette_->setChecked(s.SpielstaetteGewechselt);
    Zustand(heimrecht_, s.HeimrechtTauschen);
    Zustand(gebuehr_, s.Gebuehr);
    gebuehrPanel_->setVisible(s.GebuehrOffen);
    TextSetzen(gebuehrBetrag_, s.GebuehrBetrag);
    ListeSetzen(empfaenger_, s.EmpfaengerItems, s.EmpfaengerIndex);
}

void TSpielEig::ZeichneAufstellung() {
    const SpielEig& s = steuerung_;
    // Both covers follow the same flag, title and text, so line-up and results are hidden or shown
    // together.
    aufstellungStapel_->setCurrentIndex(s.Abdeckung.Sichtbar ? 1 : 0);
    ergebnisStapel_->setCurrentIndex(s.Abdeckung.Sichtbar ? 1 : 0);
    for (QGroupBox* d : {aufstellungDeckel_, ergebnisDeckel_})
        d->setTitle(QText(s.Abdeckung.Titel));
    TextSetzen(aufstellungDeckelText_, s.Abdeckung.Text);
    TextSetzen(ergebnisDeckelText_, s.Abdeckung.Text);
    for (int seite = 0; seite < 2; ++seite) {
        const KaderSeite& ks = s.Kader[seite];
        KaderAnsicht& k = kader_[seite];
        TextSetzen(k.team, s.TeamLabel(seite));
        // The roster list is rebuilt on every draw. Selection comes from Ausgewaehlt, and a row
        // beyond its end stays unselected.
        k.liste->clear();
        for (std::size_t i = 0; i < ks.Zeilen.size(); ++i) {
            auto* item = new QListWidgetItem(QText(ks.Zeilen[i]), k.liste);
            item->setSelected(i < ks.Ausgewaehlt.size() && ks.Ausgewaehlt[i]);
        }
        // Each doubles row is shown or hidden together with its label by DoppelSichtbar, and its
        // combo lists come from that side's DoppelItems.
        for (int d = 0; d < 3; ++d) {
            k.doppelLabel[d]->setVisible(s.DoppelSichtbar[d]);
            for (int i = 0; i < 2; ++i) {
                ListeSetzen(k.doppel[d][i], ks.DoppelItems, ks.Doppel[d][i]);
                k.doppel[d][i]->setVisible(s.DoppelSichtbar[d]);
            }
        }
        // The options caption comes from the controller for each side, whereas the results options
        // button switches between two fixed captions in ZeichneErgebnisse.
        k.optionen->setText(QText(ks.OptionenCaption));
        k.optionenPanel->setVisible(ks.OptionenOffen);
        Zustand(k.neuerSpieler, ks.NeuerSpielerKnopf);
        Zustand(k.kampflos, ks.KampflosKnopf);
        Zustand(k.neuEinlesen, ks.NeuEinlesenKnopf);
        Zustand(k.neuSortieren, ks.NeuSortierenKnopf);
    }
}

void TSpielEig::ZeichneErgebnisse() {
    const ErgebnisRaster& r = steuerung_.Raster;
    // SatzKopf holds the headings separated by spaces. With SkipEmptyParts, a text with fewer
    // words than kSaetze leaves the remaining headings empty: three words fill headings 1 to 3.
    const QStringList koepfe =
        QText(steuerung_.SatzKopf).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int j = 0; j < kSaetze; ++j) {
        QLabel* kopf = satzKopf_[static_cast<std::size_t>(j)];
        kopf->setVisible(r.SatzEingabe);
        TextSetzen(kopf, j < koepfe.size() ? koepfe[j].toStdString() : std::string());
    }
    for (int k = 0; k < kSpieleJeSpiel; ++k) {
        const RasterZeile& z = r.Zeilen[static_cast<std::size_t>(k)];
        RasterAnsicht& v = raster_[static_cast<std::size_t>(k)];
        // The set boxes are not in this list; each is shown only when its row is visible and set
        // entry is on.
        for (QWidget* w : std::initializer_list<QWidget*>{v.nr, v.heim, v.gast, v.ergebnis, v.kl,
                                                          v.agg, v.urteil})
            w->setVisible(z.Visible);
        // Colour priority is red if that side is marked red, otherwise blue if z.Blau() holds,
        // otherwise black, with italic added on top. The style sheet is set only when it has
        // changed.
        const auto beschriften = [&](QLabel* l, const std::string& text, bool rot) {
            TextSetzen(l, text);
            QString stil = QStringLiteral("color: %1;")
                               .arg(rot        ? QStringLiteral("red")
                                    : z.Blau() ? QStringLiteral("blue")
                                               : QStringLiteral("black"));
            if (z.Kursiv) stil += QStringLiteral(" font-style: italic;");
            if (l->styleSheet() != stil) l->setStyleSheet(stil);
        };
        beschriften(v.heim, z.Heim, z.HeimRot);
        beschriften(v.gast, z.Gast, z.GastRot);
        // The current item follows the text, so that the box has nothing to report when it
        // loses the focus.
        const int item = v.ergebnis->findText(QText(z.Ergebnis));
        // findText gives -1 for a text that is not an item, such as 2:1, which clears the current
        // item; setEditText then puts the text back into the edit line.
        if (v.ergebnis->currentIndex() != item) v.ergebnis->setCurrentIndex(item);
        if (v.ergebnis->currentText() != QText(z.Ergebnis))
            v.ergebnis->setEditText(QText(z.Ergebnis));
        v.ergebnis->setEnabled(z.ErgebnisEnabled);
        v.kl->setChecked(z.KL);
        v.agg->setChecked(z.Agg);
        TextSetzen(v.urteil, z.Urteil);
        for (int j = 0; j < kSaetze; ++j) {
            QLineEdit* satz = v.saetze[static_cast<std::size_t>(j)];
            satz->setVisible(z.Visible && r.SatzEingabe);
            TextSetzen(satz, z.Saetze[static_cast<std::size_t>(j)].Text);
            satz->setEnabled(z.Saetze[static_cast<std::size_t>(j)].Enabled);
        }
    }
    TextSetzen(endergebnis_, "Endergebnis :   " + r.Endergebnis);
    eingabeArt_->setText(QText(steuerung_.InputTypeCaption));
    autoSaetze_->setChecked(r.AutoSaetze);
    freieReihenfolge_->setChecked(r.FreieReihenfolge);
    // The caption switches with the panel's state, so the same button opens and closes the results
    // options.
    ergebnisOptionen_->setText(steuerung_.ErgebnisOptionenOffen ? QStringLiteral("Schließen <<")
                                                                : QStringLiteral("Optionen >>"));
    ergebnisOptionenPanel_->setVisible(steuerung_.ErgebnisOptionenOffen);
    abbruch_->setChecked(steuerung_.AbbruchBox);
    umgewertet_->setChecked(steuerung_.Umgewertet);
    nichtAngetreten_->setChecked(steuerung_.NichtAngetreten);
}

void TSpielEig::ZeichneBericht() {
    const SpielEig& s = steuerung_;
    beginn_->setTime(ZeitAus(s.Spielbeginn));
    ende_->setTime(ZeitAus(s.Spielende));
    trikotHeim_->setChecked(s.EinheitTrikotHeim);
    trikotGast_->setChecked(s.EinheitTrikotGast);
    banden_->setChecked(s.Spielfeldbanden);
    zaehlgeraete_->setChecked(s.Zaehlgeraete);
    TextSetzen(unterHeim_, s.BerichtUnterHeim);
    TextSetzen(unterGast_, s.BerichtUnterGast);
    TextSetzen(unterSR_, s.BerichtUnterSR);
    TextSetzen(acceptHeim_, s.BerichtAcceptHeim);
    TextSetzen(acceptGast_, s.BerichtAcceptGast);
    bestaetigt_->setChecked(s.Bestaetigt);
    // setPlainText resets the cursor and undo history, so it is called only when the text differs,
    // leaving the editor undisturbed while the user types.
    if (bericht_->toPlainText() != QText(s.BerichtText))
        bericht_->setPlainText(QText(s.BerichtText));
    Zustand(bericht_, s.BerichtMemo);
    Zustand(berichtLoeschen_, s.BerichtLoeschen);
}

}  // namespace zemo
