/*
 * Builds the Qt views for the base-data controller Grunddaten and the variable-systems controller
 * VarSystemForm. Each view creates its widgets once, binds most of them to controller fields
 * through bindungen_, and forwards clicks, focus entries and key presses to the controller.
 * Zeichnen copies controller state back into the widgets. TGrunddaten lays out four tab pages
 * whose indices match steuerung_.Seiten and the controller's Seite. Its event filter turns keys
 * into Taste values with TasteAus and lets the controller refuse them. TVarSystemForm is opened
 * from the systems button only when the controller hands out a VarSystemForm, and the base-data
 * view refreshes when that dialog finishes.
 */
#include "ui/t_grunddaten.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "rules/var_system_form.h"
#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/t_feiertag_form.h"

namespace zemo {

namespace {

// The checks run in order, so Backspace, Return/Enter and Delete win over any text the key
// carries, and a Ctrl+letter is reported before its text is looked at. Any other key, such as an
// arrow, a function key or non-printing text, leaves the Taste default-constructed apart from
// strg.
Taste TasteAus(const QKeyEvent& e) {
    Taste t;
    t.strg = e.modifiers() & Qt::ControlModifier;
    const QString text = e.text();
    if (e.key() == Qt::Key_Backspace)
        t.art = Taste::Ruecktaste;
    else if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        t.art = Taste::Eingabetaste;
    else if (e.key() == Qt::Key_Delete)
        t.art = Taste::Entfernen;
    else if (t.strg && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) {
        t.art = Taste::Zeichen;
        // Qt's letter key codes run contiguously from Key_A to Key_Z. Ctrl+C is two past Key_A, so
        // zeichen becomes 'A' + 2 = 'C', whether or not Shift is held.
        t.zeichen = static_cast<char>('A' + (e.key() - Qt::Key_A));
    } else if (text.size() == 1 && text[0].isPrint()) {
        // A printable key on the keypad is reported as Ziffernblock, but zeichen still carries its
        // character, so the controller can tell the keypad '5' from the main-row '5'.
        t.art = (e.modifiers() & Qt::KeypadModifier) ? Taste::Ziffernblock : Taste::Zeichen;
        // A letter beyond ASCII ("ä") types a character all the same: it stays a character
        // that is no digit.
        t.zeichen = text[0].unicode() < 128 ? static_cast<char>(text[0].unicode()) : '\x7f';
    }
    return t;
}

// Whatever changes the base-points edit (keys, pasting by keyboard or mouse, a drop) must
// leave a text the controller takes; the edit refuses every other change.
class BasispunkteRegel : public QValidator {
public:
    using QValidator::QValidator;
    // Only the full text after the change is judged, and the cursor position is ignored.
    // Intermediate is never returned, so an entry the controller rejects cannot be typed even as a
    // step towards one it accepts.
    State validate(QString& text, int&) const override {
        return Grunddaten::QuotientBasisZulaessig(text.toStdString()) ? Acceptable : Invalid;
    }
};

// The user moves into a control by mouse or keyboard; the focus coming back with the window,
// from a message box or from the control's own list is no entry.
bool NutzerBetritt(const QFocusEvent& e) {
    // Focus that arrives for any other reason, such as ActiveWindowFocusReason, PopupFocusReason
    // or OtherFocusReason, falls to the default case and does not count as an entry.
    switch (e.reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason: return true;
        default: return false;
    }
}

// The label is created with eltern as its Qt parent, so that widget owns it and deletes it.
QLabel* Beschriftung(const std::string& text, QWidget* eltern) {
    return new QLabel(QText(text), eltern);
}

}  // namespace

// The two lambdas handed to DialogAnsicht read steuerung_.Geschlossen and call ZuruckClick on this
// view's own controller. Only a_ is kept beside the controller, for the holiday dialog opened in
// KalenderOeffnen.
TGrunddaten::TGrunddaten(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZuruckClick(); }),
      a_(a),
      steuerung_(a) {
    setObjectName(QStringLiteral("TGrunddaten"));
    setWindowTitle(QText(steuerung_.Caption));
    resize(640, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Grunddaten"), this));
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    // A click on a page's tab takes the focus, so that it does not wander from the page left
    // into the first control of the page shown.
    seiten_->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // The pages are added in the order of Seiten indices 0 to 3, so a tab's index equals the
    // controller's Seite value in both directions.
    seiten_->addTab(SeiteLigadaten(), QText(steuerung_.Seiten[0]));
    seiten_->addTab(SeiteSpielsystem(), QText(steuerung_.Seiten[1]));
    seiten_->addTab(SeiteOptionen(), QText(steuerung_.Seiten[2]));
    seiten_->addTab(SeiteStaffelleiter(), QText(steuerung_.Seiten[3]));
    // This signal also fires when showEvent or Zeichnen set the index from steuerung_.Seite, and
    // then it writes back that same value.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int i) { steuerung_.Seite = i; });
    spalte->addWidget(seiten_, 1);
    spalte->addLayout(Fusszeile({}, {}, false));
}

// Each help button carries its topic h into HilfeClick and is owned by eltern, so the page that
// places it deletes it.
QWidget* TGrunddaten::Hilfe(GrunddatenHilfe h, QWidget* eltern) {
    auto* k = new QToolButton(eltern);
    k->setText(QStringLiteral("?"));
    connect(k, &QToolButton::clicked, this, [this, h] { steuerung_.HilfeClick(h); });
    return k;
}

QWidget* TGrunddaten::SeiteLigadaten() {
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    int z = 0;
    // zeile puts the label in column 0, the field in column 1, an optional extra widget in column
    // 2 and the help button in column 3. It captures z by reference, so each call fills the next
    // row.
    const auto zeile = [&](const std::string& text, QWidget* feld, GrunddatenHilfe h,
                           QWidget* zusatz = nullptr) {
        raster->addWidget(Beschriftung(text, seite), z, 0);
        raster->addWidget(feld, z, 1);
        if (zusatz) raster->addWidget(zusatz, z, 2);
        raster->addWidget(Hilfe(h, seite), z, 3);
        ++z;
    };
    Grunddaten& g = steuerung_;
    zeile(g.Liga.Caption, bindungen_.Edit(g.Liga, seite), GrunddatenHilfe::Ligabezeichnung);
    zeile(g.Region.Caption, bindungen_.Edit(g.Region, seite), GrunddatenHilfe::Region);

    // The season is shown as a plain label with its own arrow buttons instead of a spin box.
    // Zeichnen sets the text from SaisonText and shows or hides both buttons together through
    // SaisonSpinVisible.
    saison_ = new QLabel(seite);
    saison_->setObjectName(QStringLiteral("Saison"));
    saisonKnoepfe_ = new QWidget(seite);
    auto* knoepfe = new QHBoxLayout(saisonKnoepfe_);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    auto* hoch = new QToolButton(saisonKnoepfe_);
    hoch->setObjectName(QStringLiteral("SaisonHoch"));
    hoch->setArrowType(Qt::UpArrow);
    auto* runter = new QToolButton(saisonKnoepfe_);
    runter->setObjectName(QStringLiteral("SaisonRunter"));
    runter->setArrowType(Qt::DownArrow);
    knoepfe->addWidget(hoch);
    knoepfe->addWidget(runter);
    // The arrow clicks go to the controller through Nach rather than by a direct call.
    connect(hoch, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.SaisonSpinUpClick(); }); });
    connect(runter, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.SaisonSpinDownClick(); }); });
    zeile(g.SaisonCaption, saison_, GrunddatenHilfe::Saison, saisonKnoepfe_);
    zeile(g.PersHTMLBox.Caption, bindungen_.Box(g.PersHTMLBox, seite), GrunddatenHilfe::PersDaten);
    zeile(g.Nummerierungbox.Caption, bindungen_.Box(g.Nummerierungbox, seite),
          GrunddatenHilfe::Nummerierung);
    // Both numbering rows put their prefix or number edit in the extra column 2, between the box
    // and its help button.
    zeile(g.SplNummerBox.Caption, bindungen_.Box(g.SplNummerBox, seite),
          GrunddatenHilfe::Spielernummern, bindungen_.Edit(g.SplNummerPrefix, seite));
    zeile(g.SpielNrBox.Caption, bindungen_.Box(g.SpielNrBox, seite), GrunddatenHilfe::Spielnummern,
          bindungen_.Edit(g.SpielNrEdit, seite));
    // The last row has no help button, and z++ moves the stretch row just below it.
    raster->addWidget(Beschriftung(g.ErgebeingabeBox.Caption, seite), z, 0);
    raster->addWidget(bindungen_.Box(g.ErgebeingabeBox, seite), z++, 1);
    // The empty stretch row keeps the rows packed at the top, and column 1 takes any extra width.
    raster->setRowStretch(z, 1);
    raster->setColumnStretch(1, 1);
    return seite;
}

QWidget* TGrunddaten::SeiteSpielsystem() {
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    Grunddaten& g = steuerung_;
    int z = 0;
    // The filter makes the system box's FocusIn reach eventFilter, which matches the box by its
    // object name "SpielSystem" rather than by this pointer.
    auto* system = bindungen_.Box(g.SpielSystem, seite);
    system->installEventFilter(this);
    raster->addWidget(Beschriftung(g.SpielSystem.Caption, seite), z, 0);
    raster->addWidget(system, z, 1, 1, 2);
    raster->addWidget(Hilfe(GrunddatenHilfe::Spielsystem, seite), z++, 3);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(
        bindungen_.Option(g.DirekteWahl, seite, [this] { steuerung_.DirekteWahlClick(); }));
    wahl->addWidget(bindungen_.Option(g.Variabel, seite, [this] { steuerung_.VariabelClick(); }));
    // SystemeAuswaehlenClick runs first, and the dialog is opened only if the controller then
    // returns a VarSystemForm. open() makes the dialog window-modal and returns at once.
    // WA_DeleteOnClose frees the dialog, and finished refreshes this page with whatever the dialog
    // changed.
    wahl->addWidget(bindungen_.Knopf(g.SystemeAuswaehlen, seite, [this] {
        steuerung_.SystemeAuswaehlenClick();
        if (VarSystemForm* v = steuerung_.varSystemForm()) {
            auto* dialog = new TVarSystemForm(*v, this);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            connect(dialog, &QDialog::finished, this, [this] { Aktualisieren(); });
            dialog->open();
        }
    }));
    wahl->addStretch();
    raster->addLayout(wahl, z++, 1, 1, 2);
    raster->addWidget(Beschriftung(g.PunkteBox.Caption, seite), z, 0);
    raster->addWidget(bindungen_.Box(g.PunkteBox, seite), z, 1, 1, 2);
    raster->addWidget(Hilfe(GrunddatenHilfe::Punkterechnung, seite), z++, 3);
    raster->addWidget(Beschriftung(g.TabSortBox.Caption, seite), z, 0);
    raster->addWidget(bindungen_.Box(g.TabSortBox, seite), z, 1, 1, 2);
    raster->addWidget(Hilfe(GrunddatenHilfe::Tabellensortierung, seite), z++, 3);
    raster->addWidget(Beschriftung(g.ExtraQuotient.Caption, seite), z, 0);
    // Only this box forwards its index change to the controller, through ExtraQuotientChange.
    raster->addWidget(bindungen_.Box(g.ExtraQuotient, seite,
                                     [this](int i) { steuerung_.ExtraQuotientChange(i); }),
                      z, 1, 1, 2);
    auto* quotHilfe = new QToolButton(seite);
    quotHilfe->setText(QStringLiteral("?"));
    connect(quotHilfe, &QToolButton::clicked, this, [this] { steuerung_.QuotHilfeClick(); });
    raster->addWidget(quotHilfe, z++, 3);
    raster->addWidget(Beschriftung(g.QuotientBasisEdit.Caption, seite), z, 0);
    // The base-points edit is guarded twice. The event filter lets the controller refuse single
    // keys, and BasispunkteRegel rejects any resulting text the controller does not accept, which
    // also covers pastes and drops that bypass key events.
    quotientBasis_ = bindungen_.Edit(g.QuotientBasisEdit, seite);
    quotientBasis_->installEventFilter(this);
    quotientBasis_->setValidator(new BasispunkteRegel(quotientBasis_));
    raster->addWidget(quotientBasis_, z, 1);
    raster->addWidget(Hilfe(GrunddatenHilfe::Basispunkte, seite), z++, 3);

    quotPanel_ = new QWidget(seite);
    quotPanel_->setObjectName(QStringLiteral("QuotPanel"));
    auto* faktoren = new QHBoxLayout(quotPanel_);
    faktoren->setContentsMargins(0, 0, 0, 0);
    // The three factor edits share quotPanel_, so Zeichnen shows or hides them as one unit through
    // QuotPanelVisible.
    for (Eingabefeld* f : {&g.QuotErfolgEdit, &g.QuotSiegEdit, &g.QuotPosEdit}) {
        faktoren->addWidget(Beschriftung(f->Caption, quotPanel_));
        faktoren->addWidget(bindungen_.Edit(*f, quotPanel_));
    }
    raster->addWidget(quotPanel_, z++, 1, 1, 2);
    raster->setRowStretch(z, 1);
    raster->setColumnStretch(1, 1);
    return seite;
}

QWidget* TGrunddaten::SeiteOptionen() {
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    Grunddaten& g = steuerung_;
    int z = 0;
    // SplNamenBox is paired with the Spielernummern topic, but the check in the loop skips its
    // help button, so the topic is never shown from this page.
    const std::pair<Auswahlbox*, GrunddatenHilfe> boxen[] = {
        {&g.HTMLLoschBox, GrunddatenHilfe::AlteHTMLDateien},
        {&g.SplNamenBox, GrunddatenHilfe::Spielernummern},
        {&g.EinzelErgebWertenBox, GrunddatenHilfe::Einzelergebnisse},
        {&g.TrennlinieBox, GrunddatenHilfe::Trennlinie},
        {&g.GebDatBox, GrunddatenHilfe::Geburtsdatum},
        {&g.ErsatzPktWertenBox, GrunddatenHilfe::Ersatzspieler},
    };
    for (const auto& [box, hilfe] : boxen) {
        auto* text = Beschriftung(box->Caption, seite);
        text->setWordWrap(true);
        raster->addWidget(text, z, 0);
        raster->addWidget(bindungen_.Box(*box, seite), z, 1);
        if (box != &g.SplNamenBox) raster->addWidget(Hilfe(hilfe, seite), z, 2);
        ++z;
    }
    raster->addWidget(Beschriftung(g.FeiertagCaption, seite), z, 0);
    auto* kalender = new QHBoxLayout;
    feiertage_ = new QLabel(seite);
    feiertage_->setObjectName(QStringLiteral("FeiertagLab"));
    kalender->addWidget(feiertage_);
    // The holiday list opens through KalenderOeffnen, and the label beside the button takes its
    // text from FeiertagLab in Zeichnen.
    kalender->addWidget(bindungen_.Knopf(g.ListeEditieren, seite, [this] { KalenderOeffnen(); }));
    raster->addLayout(kalender, z, 1);
    raster->addWidget(Hilfe(GrunddatenHilfe::Terminkalender, seite), z++, 2);
    raster->addWidget(Beschriftung(g.GebuehrEdit.Caption, seite), z, 0);
    raster->addWidget(bindungen_.Edit(g.GebuehrEdit, seite), z, 1);
    raster->addWidget(Hilfe(GrunddatenHilfe::Gebuehr, seite), z++, 2);
    raster->setRowStretch(z, 1);
    raster->setColumnStretch(1, 1);
    return seite;
}

QWidget* TGrunddaten::SeiteStaffelleiter() {
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    const std::vector<Eingabefeld*> felder = steuerung_.StaffelleiterFelder();
    // This splits the fields into two halves, haelfte being the size divided by two and rounded
    // up. With 7 fields, haelfte = 4: field i goes to row i % 4 and column (i / 4) * 2, so fields
    // 0–3 fill columns 0–1 and fields 4–6 fill columns 2–3. With no fields, haelfte is 0 and the
    // loop never divides.
    const int haelfte = static_cast<int>(felder.size() + 1) / 2;
    for (int i = 0; i < static_cast<int>(felder.size()); ++i) {
        const int z = i % haelfte;
        const int s = (i / haelfte) * 2;
        raster->addWidget(Beschriftung(felder[i]->Caption, seite), z, s);
        QLineEdit* e = bindungen_.Edit(*felder[i], seite);
        // Each edit is filtered and recorded in staffelleiter_, so eventFilter can recognise it
        // and pass its object name to StaffelleiterKeyPress.
        e->installEventFilter(this);
        staffelleiter_.push_back(e);
        raster->addWidget(e, z, s + 1);
        // Only the Homepage field gets a help button, placed in column s + 2 beside its edit.
        if (felder[i] != &steuerung_.Homepage) continue;
        QWidget* hilfe = Hilfe(GrunddatenHilfe::Homepage, seite);
        hilfe->setObjectName(QStringLiteral("HomepageHilfe"));
        raster->addWidget(hilfe, z, s + 2);
    }
    auto* unten = new QHBoxLayout;
    unten->addWidget(Hilfe(GrunddatenHilfe::Staffelleiter, seite));
    unten->addStretch();
    unten->addWidget(bindungen_.Knopf(steuerung_.DatenImportieren, seite,
                                      [this] { steuerung_.DatenImportierenClick(); }));
    // The bottom row sits at row haelfte, just below the longer half, and spans all five columns.
    // The row after it stretches.
    raster->addLayout(unten, haelfte, 0, 1, 5);
    raster->setRowStretch(haelfte + 1, 1);
    return seite;
}

// A user's entry into the system box is handled first, but the FocusIn is not consumed and falls
// through to the base filter. For key presses, returning true stops the event before the widget
// sees it, so the controller's verdict decides whether the key reaches the edit.
bool TGrunddaten::eventFilter(QObject* objekt, QEvent* e) {
    if (e->type() == QEvent::FocusIn && objekt->objectName() == QLatin1String("SpielSystem") &&
        NutzerBetritt(*static_cast<QFocusEvent*>(e))) {
        // The warning waits until the click or key that brought the focus is handled: a
        // message box opened inside the focus change, while the box's list takes the input,
        // leaves the window manager and the program at odds over the active window, and the
        // dialog stays inactive until the user switches windows.
        QTimer::singleShot(0, this, [this] {
            steuerung_.SpielSystemEnter();
            Aktualisieren();
        });
    }
    if (e->type() != QEvent::KeyPress) return DialogAnsicht::eventFilter(objekt, e);
    const Taste taste = TasteAus(*static_cast<QKeyEvent*>(e));
    if (objekt == quotientBasis_) {
        const bool nimmt = steuerung_.QuotientBasisEditKeyPress(taste);
        // If the controller does not take the key it is swallowed; otherwise the edit handles it
        // as usual.
        return !nimmt;
    }
    for (QLineEdit* feld : staffelleiter_) {
        if (objekt != feld) continue;
        // When a staff-leader field refuses a key, the view is refreshed and focus moves to the
        // widget whose object name the controller put in Fokus. findChild searches all
        // descendants, and if no widget has that name the focus stays where it is.
        if (!steuerung_.StaffelleiterKeyPress(feld->objectName().toStdString(), taste)) {
            Aktualisieren();
            if (QWidget* w = findChild<QWidget*>(QText(steuerung_.Fokus))) w->setFocus();
            return true;
        }
    }
    return DialogAnsicht::eventFilter(objekt, e);
}

// FormShow runs before the first refresh. The page and focus are then restored from the controller
// before the base class finishes showing.
void TGrunddaten::showEvent(QShowEvent* e) {
    steuerung_.FormShow();
    Aktualisieren();
    seiten_->setCurrentIndex(steuerung_.Seite);
    if (QWidget* w = findChild<QWidget*>(QText(steuerung_.Fokus))) w->setFocus();
    DialogAnsicht::showEvent(e);
}

void TGrunddaten::Zeichnen() {
    // A close refused for a wrong entry shows the page of that entry.
    seiten_->setCurrentIndex(steuerung_.Seite);
    // Zeichnen only writes into widgets and does not read them back; input reaches the controller
    // through the bindings and handlers.
    saison_->setText(QText(steuerung_.SaisonText));
    saisonKnoepfe_->setVisible(steuerung_.SaisonSpinVisible);
    quotPanel_->setVisible(steuerung_.QuotPanelVisible);
    feiertage_->setText(QText(steuerung_.FeiertagLab));
    // While the systems dialog is open, its window modality keeps this one from input;
    // disabling the window here would disable that child dialog too.
}

// ListeEditierenClick runs before the holiday dialog is built. The view is refreshed before open()
// so it reflects that call. When the dialog finishes, KalenderGeschlossen runs first and a second
// refresh follows, and WA_DeleteOnClose frees the dialog.
void TGrunddaten::KalenderOeffnen() {
    steuerung_.ListeEditierenClick();
    auto* kalender = new TFeiertagForm(a_, this);
    kalender->setAttribute(Qt::WA_DeleteOnClose);
    connect(kalender, &QDialog::finished, this, [this] {
        steuerung_.KalenderGeschlossen();
        Aktualisieren();
    });
    Aktualisieren();
    kalender->open();
}

// --- systems per pairing ---------------------------------------------------------------------

TVarSystemForm::TVarSystemForm(VarSystemForm& steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.FormClose(); }),
      steuerung_(steuerung) {
    setObjectName(QStringLiteral("TVarSystemForm"));
    setWindowTitle(QText(steuerung_.Caption));
    resize(420, 420);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_.Caption), this));
    auto* master = new QHBoxLayout;
    master->addWidget(new QLabel(QStringLiteral("Master-System :"), this));
    master->addWidget(bindungen_.Box(steuerung_.MasterBox, this,
                                     [this](int i) { steuerung_.MasterBoxChange(i); }),
                      1);
    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_.HilfeClick(); });
    master->addWidget(hilfe);
    spalte->addLayout(master);
    auswahl_ = new QListWidget(this);
    auswahl_->setObjectName(QStringLiteral("AuswahlBox"));
    // The row is worked out when the click happens and captured by value, so the deferred call
    // through Nach toggles that row even if the list changes in between.
    connect(auswahl_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int zeile = auswahl_->row(item);
        Nach([this, zeile] { steuerung_.AuswahlBoxClickCheck(zeile); });
    });
    spalte->addWidget(auswahl_, 1);
    spalte->addLayout(Fusszeile([this] { steuerung_.ZuruckClick(); }, {}, false));
    Aktualisieren();
}

void TVarSystemForm::Zeichnen() {
    // The blocker keeps the clear, rebuild and setCheckState calls from emitting the list's
    // signals while the view is being drawn.
    const QSignalBlocker sperre(auswahl_);
    // The list is rebuilt only when the number of entries differs. With the same count the
    // existing items and their texts are kept, and only their check states are set.
    if (auswahl_->count() != static_cast<int>(steuerung_.AuswahlItems.size())) {
        auswahl_->clear();
        for (const auto& text : steuerung_.AuswahlItems) {
            // The check follows the controller only: a click toggles it there.
            auto* eintrag = new QListWidgetItem(QText(text), auswahl_);
            eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    }
    // AuswahlChecked is read by row index, so it needs at least as many entries as the list has
    // items.
    for (int i = 0; i < auswahl_->count(); ++i)
        auswahl_->item(i)->setCheckState(steuerung_.AuswahlChecked[i] ? Qt::Checked
                                                                      : Qt::Unchecked);
}

}  // namespace zemo
