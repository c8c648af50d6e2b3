/*
 * Shows the pairings of one half of the season, either as a read-only plan or as editor rows of
 * input widgets, and sends every user action to the Ergebnisse controller held in steuerung_. The
 * controller owns the state: Runde, Editormodus, LeerTextSichtbar, the Plan and Editor rows and
 * TeamListe. Zeichnen reads that state back and picks one of three stacked pages. Most clicks
 * reach the controller through Nach, and clicks that may lead to a match report go through
 * Oeffnen, which redraws first and then opens TSpielEig for the returned slot. Sub-dialogs built
 * from controller-made dialog controllers are opened with Unterdialog, which tells the controller
 * when they close and then redraws.
 */
#include "ui/t_ergebnisse.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "schedule/paar_fest.h"
#include "schedule/plan_import.h"
#include "schedule/plan_neu_nummer.h"
#include "teams/teams_check.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_paar_fest.h"
#include "ui/t_plan_import_form.h"
#include "ui/t_plan_neu_nummer_form.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_teams_check.h"

namespace zemo {

namespace {

// The plan's columns; a holiday row fills the first four with kind, weekday, date and name.
constexpr int kPlanSpalten = 7;
// The order of these headings must match the spalten array in PlanZeichnen: 0 Spiel, 1 Tag, 2
// Datum, 3 Zeit, 4 Heimverein, 5 Gastverein, 6 Ergebnis.
const char* const kPlanKoepfe[kPlanSpalten] = {"Spiel",      "Tag",        "Datum",   "Zeit",
                                               "Heimverein", "Gastverein", "Ergebnis"};

// The editor has no weekday column, so every later column sits one place left of the plan's: Datum
// is 1, the teams are 3 and 4, and Ergebnis is 5, matching the cell widgets that
// EditorZeileAnlegen places.
constexpr int kEditorSpalten = 6;
const char* const kEditorKoepfe[kEditorSpalten] = {"Spiel",      "Datum",      "Zeit",
                                                   "Heimverein", "Gastverein", "Ergebnis"};

// Adding the button to gruppe makes it exclusive with the other buttons of that group, because
// QButtonGroup is exclusive by default; the two groups keep the half and the view independent.
QRadioButton* Umschalter(const char* text, const char* name, QButtonGroup* gruppe,
                         QWidget* eltern) {
    auto* r = new QRadioButton(QString::fromUtf8(text), eltern);
    r->setObjectName(QString::fromUtf8(name));
    gruppe->addButton(r);
    return r;
}

// Builds an empty, read-only table with single whole-row selection and clickable headings; the
// rows are added later by PlanZeichnen or EditorZeichnen.
QTableWidget* Tabelle(const char* name, const char* const* koepfe, int spalten, QWidget* eltern) {
    auto* t = new QTableWidget(0, spalten, eltern);
    t->setObjectName(QString::fromUtf8(name));
    QStringList k;
    for (int i = 0; i < spalten; ++i) k << QString::fromUtf8(koepfe[i]);
    t->setHorizontalHeaderLabels(k);
    t->verticalHeader()->setVisible(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setSectionsClickable(true);
    return t;
}

// The hints of the sorting headings "Spiel", "Datum", "Heimverein", "Gastverein" at the
// given columns.
void SortierHinweise(QTableWidget* t, std::initializer_list<int> spalten) {
    // Hints are handed out in the order of the columns passed, so a call may name at most four
    // columns. For example, {0, 2, 4, 5} gives column 2 the "Datum" hint.
    const char* const hinweise[] = {"Sortierung nach SpielNr", "Sortierung nach Datum",
                                    "Sortierung nach Heimverein", "Sortierung nach Gastverein"};
    int i = 0;
    for (const int spalte : spalten)
        t->horizontalHeaderItem(spalte)->setToolTip(QString::fromUtf8(hinweise[i++]));
}

}  // namespace

// steuerung_ is built from the same Anwendung, and the body reads the title and heading from it
// once it exists; the callback handed to DialogAnsicht calls the controller's FormClose.
TErgebnisse::TErgebnisse(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(eltern, [this] { steuerung_.FormClose(); }), a_(a), steuerung_(a) {
    setObjectName(QStringLiteral("TErgebnisse"));
    setWindowTitle(QText(steuerung_.Titel));
    resize(980, 600);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_.Ueberschrift), this));

    auto* schalter = new QHBoxLayout;
    auto* runden = new QButtonGroup(this);
    hinrunde_ = Umschalter("Hinrunde", "Hinrunde", runden, this);
    rueckrunde_ = Umschalter("Rückrunde", "Rueckrunde", runden, this);
    auto* ansichten = new QButtonGroup(this);
    plan_ = Umschalter("Planansicht", "Planansicht", ansichten, this);
    editor_ = Umschalter("Editormodus", "Editormodus", ansichten, this);
    for (QWidget* w : {static_cast<QWidget*>(hinrunde_), static_cast<QWidget*>(rueckrunde_)})
        schalter->addWidget(w);
    schalter->addSpacing(24);
    schalter->addWidget(plan_);
    schalter->addWidget(editor_);
    schalter->addStretch();
    spalte->addLayout(schalter);
    // Turns a pointer to an Ergebnisse member into a slot that runs that member inside Nach. For
    // example, nach(&Ergebnisse::HinrundeClick) gives a lambda that calls
    // steuerung_.HinrundeClick() through Nach.
    const auto nach = [this](auto handler) {
        return [this, handler] { Nach([this, handler] { (steuerung_.*handler)(); }); };
    };
    connect(hinrunde_, &QRadioButton::clicked, this, nach(&Ergebnisse::HinrundeClick));
    connect(rueckrunde_, &QRadioButton::clicked, this, nach(&Ergebnisse::RueckrundeClick));
    connect(plan_, &QRadioButton::clicked, this, nach(&Ergebnisse::PlanansichtClick));
    // Unlike the other three switches, this one returns early while zeichnet() holds, and it wraps
    // the Nach call in Beschaeftigt(true) and Beschaeftigt(false) because switching to the editor
    // builds every row (see EditorZeichnen).
    connect(editor_, &QRadioButton::clicked, this, [this] {
        if (zeichnet()) return;
        a_.benutzer.Beschaeftigt(true);
        Nach([this] { steuerung_.EditormodusClick(); });
        a_.benutzer.Beschaeftigt(false);
    });

    // The stack holds the plan, the editor and the empty-text label; Zeichnen shows one of them.
    ansichten_ = new QStackedWidget(this);
    planTabelle_ = Tabelle("Plan", kPlanKoepfe, kPlanSpalten, ansichten_);
    editorTabelle_ = Tabelle("Editor", kEditorKoepfe, kEditorSpalten, ansichten_);
    SortierHinweise(planTabelle_, {0, 2, 4, 5});
    SortierHinweise(editorTabelle_, {0, 1, 3, 4});
    // Editor rows are made of cell widgets, so row selection is turned off there.
    editorTabelle_->setSelectionMode(QAbstractItemView::NoSelection);
    leer_ = new QLabel(QText(steuerung_.LeerText), ansichten_);
    leer_->setObjectName(QStringLiteral("LeerText"));
    leer_->setWordWrap(true);
    leer_->setAlignment(Qt::AlignCenter);
    ansichten_->addWidget(planTabelle_);
    ansichten_->addWidget(editorTabelle_);
    ansichten_->addWidget(leer_);
    spalte->addWidget(ansichten_, 1);

    // The column headings sort: "Spiel", "Datum", "Heimverein", "Gastverein".
    const auto sortieren = [this](int spalteNr, bool editor) {
        using H = void (Ergebnisse::*)();
        // h stays null for headings that do not sort, such as Zeit or Ergebnis. With the plan's
        // numbering, a click on column 3 matches nothing and nothing happens, while in the editor
        // the same column 3 is Heimverein.
        H h = nullptr;
        const int datum = editor ? 1 : 2, heim = editor ? 3 : 4, gast = editor ? 4 : 5;
        if (spalteNr == 0) h = &Ergebnisse::SpielSortClick;
        if (spalteNr == datum) h = &Ergebnisse::DatumSortClick;
        if (spalteNr == heim) h = &Ergebnisse::HeimvereinSortClick;
        if (spalteNr == gast) h = &Ergebnisse::GastvereinSortClick;
        if (h) Nach([this, h] { (steuerung_.*h)(); });
    };
    connect(planTabelle_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [sortieren](int s) { sortieren(s, false); });
    connect(editorTabelle_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [sortieren](int s) { sortieren(s, true); });
    // PlanZeileClick may or may not return a slot; Oeffnen redraws either way and opens the report
    // only when one came back.
    connect(planTabelle_, &QTableWidget::cellClicked, this,
            [this](int zeile, int) { Oeffnen(steuerung_.PlanZeileClick(zeile)); });

    // The start panel is a child of the dialog but belongs to no layout, so EditorZeichnen must
    // size, centre and raise it itself.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("EditorStart"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    editorStart_ = panel;
    auto* start = new QVBoxLayout(editorStart_);
    start->addWidget(new QLabel(QString::fromUtf8(kEditorStartText), editorStart_), 0,
                     Qt::AlignHCenter);
    editorFortschritt_ = new QProgressBar(editorStart_);
    editorFortschritt_->setObjectName(QStringLiteral("EditorFortschritt"));
    // The bar runs from 0 to kSpielSlots, while EditorZeichnen advances it by one for each row it
    // builds.
    editorFortschritt_->setRange(0, kSpielSlots);
    editorFortschritt_->setMinimumWidth(280);
    start->addWidget(editorFortschritt_);
    editorStart_->hide();

    spalte->addWidget(Knopfleiste());
    spalte->addLayout(Fusszeile({}, {}, false));
}

// Builds the row of action buttons. Four handlers (PlanGenerieren, NeuNumerieren, Importieren and
// Teamcheck) may get a dialog controller back and wrap it in a view for Unterdialog. The first
// three redraw right after the click whether or not a dialog opened, and Teamcheck does not.
QWidget* TErgebnisse::Knopfleiste() {
    auto* leiste = new QWidget(this);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    // knopf captures leiste and zeile by reference, which holds only because it is called within
    // this function.
    const auto knopf = [&](const char* text, const char* name, auto klick) {
        auto* k = new QPushButton(QString::fromUtf8(text), leiste);
        k->setObjectName(QString::fromUtf8(name));
        connect(k, &QPushButton::clicked, this, klick);
        zeile->addWidget(k);
    };
    knopf("Neue Paarung hinzufügen", "NeuePaarung",
          [this] { Oeffnen(steuerung_.NeuePaarungClick()); });
    knopf("Plan automatisch generieren", "PlanGenerieren", [this] {
        if (auto dialog = steuerung_.PlanGenerierenClick())
            Unterdialog(new TPaarFest(std::move(dialog), this));
        Aktualisieren();
    });
    knopf("Alle Paarungen löschen", "AlleLoeschen",
          [this] { Nach([this] { steuerung_.AlleLoeschenClick(); }); });
    knopf("Paarungen neu numerieren", "NeuNumerieren", [this] {
        if (auto dialog = steuerung_.NeuNumerierenClick())
            Unterdialog(new TPlanNeuNummerForm(std::move(dialog), this));
        Aktualisieren();
    });
    knopf("Importieren", "Importieren", [this] {
        if (auto dialog = steuerung_.ImportierenClick())
            Unterdialog(new TPlanImportForm(std::move(dialog), this));
        Aktualisieren();
    });
    knopf("Teamcheck", "Teamcheck", [this] {
        if (auto dialog = steuerung_.TeamcheckClick())
            Unterdialog(new TTeamsCheck(a_, std::move(dialog), this));
    });
    zeile->addStretch();
    auto* hilfe = new QToolButton(leiste);
    hilfe->setText(QStringLiteral("?"));
    // Help calls the controller directly, with neither Nach nor a redraw.
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_.HilfeClick(); });
    zeile->addWidget(hilfe);
    return leiste;
}

// A dialog the overview opens over itself; when it closes the half is checked and redrawn.
void TErgebnisse::Unterdialog(QDialog* ansicht) {
    // WA_DeleteOnClose makes the view free itself once closed. open() shows it window-modal
    // without blocking, so the result arrives through finished.
    ansicht->setAttribute(Qt::WA_DeleteOnClose);
    connect(ansicht, &QDialog::finished, this, [this] {
        // The controller is told first so that the following redraw sees its updated state.
        steuerung_.UnterdialogGeschlossen();
        Aktualisieren();
    });
    ansicht->open();
}

// The base class handles the event first; then the controller is activated and shown before the
// first redraw reads its state.
void TErgebnisse::showEvent(QShowEvent* e) {
    DialogAnsicht::showEvent(e);
    steuerung_.FormActivate();
    steuerung_.FormShow();
    Aktualisieren();
}

// Redraws even when no slot came back, so a click that returns nothing still refreshes the view.
void TErgebnisse::Oeffnen(const std::optional<int>& slot) {
    Aktualisieren();
    if (slot) SpielOeffnen(*slot);
}

void TErgebnisse::SpielOeffnen(int slot) {
    // The report gets the half currently shown and the requested slot.
    auto* bericht = new TSpielEig(a_, steuerung_.Runde, slot, this);
    bericht->setAttribute(Qt::WA_DeleteOnClose);
    WartetAuf(this, bericht);
    // On close, the controller reloads its rows before this view redraws from them.
    connect(bericht, &QDialog::finished, this, [this] {
        steuerung_.Aktualisieren();
        Aktualisieren();
    });
    bericht->open();
}

// Runde 1 checks Hinrunde and any other value checks Rückrunde. The empty text takes precedence
// over both views, and only the view that is shown gets rebuilt.
void TErgebnisse::Zeichnen() {
    (steuerung_.Runde == 1 ? hinrunde_ : rueckrunde_)->setChecked(true);
    (steuerung_.Editormodus ? editor_ : plan_)->setChecked(true);
    if (steuerung_.LeerTextSichtbar) {
        ansichten_->setCurrentWidget(leer_);
    } else if (steuerung_.Editormodus) {
        EditorZeichnen();
        ansichten_->setCurrentWidget(editorTabelle_);
    } else {
        PlanZeichnen();
        ansichten_->setCurrentWidget(planTabelle_);
    }
}

void TErgebnisse::PlanZeichnen() {
    // Spans from holiday rows of the previous drawing would otherwise stay on rows that now hold
    // matches.
    planTabelle_->clearSpans();
    planTabelle_->setRowCount(static_cast<int>(steuerung_.Plan.size()));
    for (int i = 0; i < planTabelle_->rowCount(); ++i) {
        const PlanZeile& z = steuerung_.Plan[static_cast<std::size_t>(i)];
        const std::string spalten[kPlanSpalten] = {z.Nummer, z.Wochentag, z.Datum,   z.Uhrzeit,
                                                   z.Heim,   z.Gast,      z.Ergebnis};
        for (int s = 0; s < kPlanSpalten; ++s) {
            auto* zelle = new QTableWidgetItem(QText(spalten[s]));
            // Holiday rows are drawn in grey so they stand apart from matches.
            if (z.Feiertag) zelle->setForeground(QColor(0x80, 0x80, 0x80));
            planTabelle_->setItem(i, s, zelle);
        }
        // A holiday's name runs over the columns of the teams and the result.
        if (z.Feiertag) planTabelle_->setSpan(i, 4, 1, 3);
    }
    planTabelle_->resizeColumnsToContents();
}

void TErgebnisse::EditorZeichnen() {
    const int zeilen = static_cast<int>(steuerung_.Editor.size());
    editorTabelle_->setRowCount(0);  // the row widgets belong to the previous drawing
    editorTabelle_->setRowCount(zeilen);
    // Building the rows' controls takes a moment: the panel shows how far it got.
    editorStart_->adjustSize();
    // Centres the panel in the dialog's own coordinates. For example, a 980×600 dialog with a
    // 300×80 panel places it at (340, 260).
    editorStart_->move((width() - editorStart_->width()) / 2,
                       (height() - editorStart_->height()) / 2);
    editorStart_->show();
    editorStart_->raise();
    editorFortschritt_->setValue(0);
    for (int i = 0; i < zeilen; ++i) {
        EditorZeileAnlegen(i);
        editorFortschritt_->setValue(i + 1);
        // The same progress, as a count of rows built out of the total, is also reported to
        // a_.benutzer.
        a_.benutzer.Fortschritt(i + 1, zeilen);
    }
    // The panel is hidden again once the last row is built, and the columns are then fitted to the
    // new widgets.
    editorStart_->hide();
    editorTabelle_->resizeColumnsToContents();
}

void TErgebnisse::EditorZeileAnlegen(int zeile) {
    // Each row gets one widget in each of columns 0 to 5. Every handler captures the row index
    // zeile, which stays valid because each drawing rebuilds all rows.
    const EditorZeile& z = steuerung_.Editor[static_cast<std::size_t>(zeile)];
    auto* nr = new QLineEdit(QText(z.SpielNr));
    // The match number is limited to three characters.
    nr->setMaxLength(3);
    connect(nr, &QLineEdit::textEdited, this,
            [this, zeile](const QString& t) { steuerung_.SpielNrChange(zeile, t.toStdString()); });
    editorTabelle_->setCellWidget(zeile, 0, nr);

    auto* datum = new QDateEdit;
    datum->setDisplayFormat(QStringLiteral("dddd, dd.MM.yy"));
    datum->setCalendarPopup(true);
    // An invalid date leaves the editor at its default date. The handler is connected after
    // setDate, so the initial value is not sent back, and later dates set during a drawing are
    // skipped by the zeichnet() check.
    if (z.DatumGueltig) datum->setDate(QDatum(z.Datum));
    connect(datum, &QDateEdit::dateChanged, this, [this, zeile](const QDate& d) {
        if (!zeichnet()) steuerung_.DatumChange(zeile, DatumAus(d));
    });
    editorTabelle_->setCellWidget(zeile, 1, datum);

    auto* zeit = new QLineEdit(QText(z.Uhrzeit));
    // Five characters fit a time written as hh:mm.
    zeit->setMaxLength(5);
    connect(zeit, &QLineEdit::textEdited, this,
            [this, zeile](const QString& t) { steuerung_.UhrzeitChange(zeile, t.toStdString()); });
    // Return moves the focus to the next widget instead of confirming anything.
    connect(zeit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    editorTabelle_->setCellWidget(zeile, 2, zeit);

    for (const bool heim : {true, false}) {
        auto* team = new QComboBox;
        for (const std::string& t : steuerung_.TeamListe) team->addItem(QText(t));
        // z.Heim and z.Gast are indices into TeamListe, which fills each selector in the same
        // order.
        team->setCurrentIndex(heim ? z.Heim : z.Gast);
        // QComboBox::activated fires only on a user choice. The redraw is queued because
        // rebuilding the rows removes this combo box's own cell widget, which must not happen
        // inside its own signal.
        connect(team, &QComboBox::activated, this, [this, zeile, heim](int index) {
            if (heim)
                steuerung_.HeimChange(zeile, index);
            else
                steuerung_.GastChange(zeile, index);
            // A refused change puts the selector back: redraw after the event.
            QMetaObject::invokeMethod(
                this, [this] { Aktualisieren(); }, Qt::QueuedConnection);
        });
        editorTabelle_->setCellWidget(zeile, heim ? 3 : 4, team);
    }

    auto* ergebnis = new QPushButton(QText(z.Ergebnis));
    ergebnis->setFlat(true);
    // The flat button shows the result; a click asks ErgebnisClick for a slot, and Oeffnen opens
    // it.
    connect(ergebnis, &QPushButton::clicked, this,
            [this, zeile] { Oeffnen(steuerung_.ErgebnisClick(zeile)); });
    editorTabelle_->setCellWidget(zeile, 5, ergebnis);
}

}  // namespace zemo
