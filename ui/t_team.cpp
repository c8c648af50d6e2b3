/*
 * Builds and drives the team window. On the left are a team list with a slot column, arrow buttons
 * and team actions; on the right are three tabs for the squad, the team data and the notes. User
 * actions go to the Team controller, mostly wrapped in Nach, and actions that return a
 * sub-controller open the matching dialog through Unterdialog. Zeichnen copies displayed values
 * and enabled or visible states from the controller back into the widgets. The controller gets
 * FormShow and FormActivate on the first show, and FormActivate again through UnterdialogZu.
 */
#include "ui/t_team.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/wochentag.h"
#include "teams/ma_fu1.h"
#include "teams/neu_team.h"
#include "teams/neuer_spieler.h"
#include "teams/sperrspieler.h"
#include "teams/spieler_editieren.h"
#include "teams/spl_hin_ruck_form.h"
#include "teams/spl_list_import_form.h"
#include "teams/teams_check.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/pfeile.h"
#include "ui/t_ma_fu1.h"
#include "ui/t_neu_team.h"
#include "ui/t_neuer_spieler.h"
#include "ui/t_sperrspieler.h"
#include "ui/t_spieler_editieren.h"
#include "ui/t_spl_hin_ruck_form.h"
#include "ui/t_spl_list_import_form.h"
#include "ui/t_team_quittung_form.h"
#include "ui/t_teams_check.h"

namespace zemo {

namespace {

// Captions here are UTF-8 literals, so they go through fromUtf8.
QPushButton* Knopf(const char* text, const char* name, QWidget* eltern) {
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::fromUtf8(name));
    return k;
}

}  // namespace

// Only one callback, which calls FormClose, goes to DialogAnsicht. The constructor does not call
// Aktualisieren; showEvent does that once the window appears.
TTeam::TTeam(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(eltern, [this] { steuerung_.FormClose(); }), a_(a), steuerung_(a) {
    setObjectName(QStringLiteral("TTeam"));
    setWindowTitle(QText(steuerung_.Titel));
    resize(900, 600);
    auto* spalte = new QVBoxLayout(this);
    kopf_ = Ueberschrift(QString(), this);
    kopf_->setObjectName(QStringLiteral("Kopf"));
    spalte->addWidget(kopf_);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(TeamSpalte());
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    // The tab titles double as the controller's Seite values. Zeichnen maps Teamdaten to 1,
    // Vermerke to 2 and anything else to 0, so renaming a tab breaks that mapping.
    seiten_->addTab(SeiteSpieler(), QStringLiteral("Spieler"));
    seiten_->addTab(SeiteTeamdaten(), QStringLiteral("Teamdaten"));
    seiten_->addTab(SeiteVermerke(), QStringLiteral("Vermerke"));
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int i) {
        // setCurrentIndex in Zeichnen also emits currentChanged, hence the zeichnet() check.
        if (!zeichnet()) steuerung_.Seite = seiten_->tabText(i).toStdString();
    });
    mitte->addWidget(seiten_, 1);
    spalte->addLayout(mitte, 1);

    // The footer gets neither a callback nor extra buttons.
    spalte->addLayout(Fusszeile({}, {}, false));
}

QWidget* TTeam::TeamSpalte() {
    auto* spalte = new QWidget(this);
    auto* l = new QVBoxLayout(spalte);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Liste aller Teams"), spalte));

    auto* listen = new QHBoxLayout;
    // slotSpalte_ shows SlotSpalte beside the team list; it takes neither selection nor focus, so
    // clicks and keys act only on teamListe_.
    slotSpalte_ = new QListWidget(spalte);
    slotSpalte_->setObjectName(QStringLiteral("SlotSpalte"));
    slotSpalte_->setFixedWidth(34);
    slotSpalte_->setSelectionMode(QAbstractItemView::NoSelection);
    slotSpalte_->setFocusPolicy(Qt::NoFocus);
    teamListe_ = new QListWidget(spalte);
    teamListe_->setObjectName(QStringLiteral("TeamListe"));
    teamListe_->setMinimumWidth(200);
    connect(teamListe_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is read at click time and passed by value into Nach.
        const int zeile = teamListe_->row(item);
        Nach([this, zeile] { steuerung_.TeamListeClick(zeile); });
    });
    connect(teamListe_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int zeile = teamListe_->row(item);
        // An empty result opens nothing; Aktualisieren runs whether or not a dialog opened.
        if (auto d = steuerung_.TeamListeDblClick(zeile))
            Unterdialog(new TNeuTeam(std::move(d), this));
        Aktualisieren();
    });
    listen->addWidget(slotSpalte_);
    listen->addWidget(teamListe_, 1);
    auto* pfeile = new QVBoxLayout;
    teamHoch_ = Pfeil(Qt::UpArrow, "TeamHoch", spalte);
    teamRunter_ = Pfeil(Qt::DownArrow, "TeamRunter", spalte);
    connect(teamHoch_, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.TeamHochClick(); }); });
    connect(teamRunter_, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.TeamRunterClick(); }); });
    pfeile->addStretch();
    pfeile->addWidget(teamHoch_);
    pfeile->addWidget(teamRunter_);
    pfeile->addStretch();
    listen->addLayout(pfeile);
    l->addLayout(listen, 1);

    auto* knoepfe = new QGridLayout;
    neuesTeam_ = Knopf("Neues Team", "NeuesTeam", spalte);
    vereinsnameAendern_ = Knopf("Vereinsname ändern", "VereinsnameAendern", spalte);
    teamLoeschen_ = Knopf("Team löschen", "TeamLoeschen", spalte);
    importieren_ = Knopf("Importieren", "Importieren", spalte);
    exportieren_ = Knopf("Exportieren", "Exportieren", spalte);
    quittungen_ = Knopf("Quittungen", "Quittungen", spalte);
    teamcheck_ = Knopf("Teamcheck", "Teamcheck", spalte);
    auto* hilfe = Knopf("?", "Hilfe", spalte);
    connect(neuesTeam_, &QPushButton::clicked, this, [this] {
        // NeuesTeamClick and VereinsnameAendernClick both feed TNeuTeam; an empty result means no
        // dialog.
        if (auto d = steuerung_.NeuesTeamClick()) Unterdialog(new TNeuTeam(std::move(d), this));
    });
    connect(vereinsnameAendern_, &QPushButton::clicked, this, [this] {
        if (auto d = steuerung_.VereinsnameAendernClick())
            Unterdialog(new TNeuTeam(std::move(d), this));
    });
    connect(teamLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.TeamLoeschenClick(); }); });
    connect(importieren_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ImportierenClick(); }); });
    connect(exportieren_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ExportierenClick(); }); });
    connect(quittungen_, &QPushButton::clicked, this,
            [this] { Unterdialog(new TTeamQuittungForm(a_, this)); });
    connect(teamcheck_, &QPushButton::clicked, this, [this] {
        if (auto d = steuerung_.TeamcheckClick())
            Unterdialog(new TTeamsCheck(a_, std::move(d), this));
    });
    connect(hilfe, &QPushButton::clicked, this, [this] { steuerung_.HilfeClick(); });
    // Four rows of two buttons; hilfe is the only one that Zeichnen never touches.
    knoepfe->addWidget(neuesTeam_, 0, 0);
    knoepfe->addWidget(vereinsnameAendern_, 0, 1);
    knoepfe->addWidget(teamLoeschen_, 1, 0);
    knoepfe->addWidget(teamcheck_, 1, 1);
    knoepfe->addWidget(importieren_, 2, 0);
    knoepfe->addWidget(exportieren_, 2, 1);
    knoepfe->addWidget(quittungen_, 3, 0);
    knoepfe->addWidget(hilfe, 3, 1);
    l->addLayout(knoepfe);
    return spalte;
}

QWidget* TTeam::SeiteSpieler() {
    // Made without a parent; addTab in the constructor reparents the page to seiten_.
    auto* seite = new QWidget;
    auto* raster = new QGridLayout(seite);
    kader_ = new QListWidget(seite);
    kader_->setObjectName(QStringLiteral("KaderListe"));
    // The controller keeps the selection; the list shows it by the line's background.
    kader_->setSelectionMode(QAbstractItemView::NoSelection);
    // The filter routes the list's key presses through eventFilter below.
    kader_->installEventFilter(this);
    connect(kader_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // List rows count from 0 and controller positions from 1, so the first line is position 1.
        const int position = kader_->row(item) + 1;
        Nach([this, position] { steuerung_.KaderListeClick(position); });
    });
    connect(kader_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Called directly, so the clicked player is selected in the controller before
        // SpielerBearbeitenClick runs.
        steuerung_.KaderListeClick(kader_->row(item) + 1);
        if (auto d = steuerung_.SpielerBearbeitenClick())
            Unterdialog(new TSpielerEditieren(std::move(d), this));
        Aktualisieren();
    });
    // The squad list spans rows 0 to 5 of column 0, the arrows sit in rows 1 and 2 of column 1,
    // the buttons span column 2, and the lock line takes row 6 across all three columns.
    raster->addWidget(kader_, 0, 0, 6, 1);
    spielerHoch_ = Pfeil(Qt::UpArrow, "SpielerHoch", seite);
    spielerRunter_ = Pfeil(Qt::DownArrow, "SpielerRunter", seite);
    connect(spielerHoch_, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.SpielerHochClick(); }); });
    connect(spielerRunter_, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_.SpielerRunterClick(); }); });
    raster->addWidget(spielerHoch_, 1, 1);
    raster->addWidget(spielerRunter_, 2, 1);

    auto* knoepfe = new QVBoxLayout;
    neuerSpieler_ = Knopf("Neuer Spieler", "NeuerSpieler", seite);
    spielerBearbeiten_ = Knopf("Spieler bearbeiten", "SpielerBearbeiten", seite);
    spielerLoeschen_ = Knopf("Spieler löschen", "SpielerLoeschen", seite);
    kampflos_ = Knopf("\"Kampflos\" Spieler", "KampflosSpieler", seite);
    listeImportieren_ = Knopf("Liste importieren", "ListeImportieren", seite);
    hinRueckrunde_ = Knopf("Hin- / Rückrunde", "HinRueckrunde", seite);
    connect(neuerSpieler_, &QPushButton::clicked, this, [this] {
        // These dialog buttons open their view only when the controller returns a sub-controller;
        // spielerBearbeiten_ also refreshes afterwards, as the double-click does.
        if (auto d = steuerung_.NeuerSpielerClick())
            Unterdialog(new TNeuerSpieler(std::move(d), this));
    });
    connect(spielerBearbeiten_, &QPushButton::clicked, this, [this] {
        if (auto d = steuerung_.SpielerBearbeitenClick())
            Unterdialog(new TSpielerEditieren(std::move(d), this));
        Aktualisieren();
    });
    connect(spielerLoeschen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.SpielerLoeschenClick(); }); });
    connect(kampflos_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.KampflosSpielerClick(); }); });
    connect(listeImportieren_, &QPushButton::clicked, this, [this] {
        if (auto d = steuerung_.ListeImportierenClick())
            Unterdialog(new TSplListImportform(std::move(d), this));
    });
    connect(hinRueckrunde_, &QPushButton::clicked, this, [this] {
        if (auto d = steuerung_.HinRueckrundeClick())
            Unterdialog(new TSplHinRuckForm(std::move(d), this));
    });
    for (QWidget* k :
         std::initializer_list<QWidget*>{neuerSpieler_, spielerBearbeiten_, spielerLoeschen_,
                                         kampflos_, listeImportieren_, hinRueckrunde_})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    raster->addLayout(knoepfe, 0, 2, 6, 1);

    auto* sperre = new QHBoxLayout;
    sperrZeile_ = new QLabel(seite);
    sperrZeile_->setObjectName(QStringLiteral("SperrZeile"));
    sperrAendern_ = Knopf("Ändern", "SperrAendern", seite);
    connect(sperrAendern_, &QPushButton::clicked, this, [this] {
        // The lock line's text comes from SperrZeile in Zeichnen; Ändern opens TSperrspieler only
        // when the controller returns one.
        if (auto d = steuerung_.SperrAendernClick())
            Unterdialog(new TSperrspieler(std::move(d), this));
    });
    sperre->addWidget(sperrZeile_, 1);
    sperre->addWidget(sperrAendern_);
    raster->addLayout(sperre, 6, 0, 1, 3);
    raster->setColumnStretch(0, 1);
    return seite;
}

QWidget* TTeam::SeiteTeamdaten() {
    teamdaten_ = new QWidget;
    auto* raster = new QGridLayout(teamdaten_);
    int z = 0;
    spieltag_ = new QComboBox(teamdaten_);
    spieltag_->setObjectName(QStringLiteral("Spieltag"));
    spieltag2_ = new QComboBox(teamdaten_);
    spieltag2_->setObjectName(QStringLiteral("Spieltag2"));
    // spieltag2_ starts with an empty entry, so its indices run one above those of spieltag_:
    // WochentagName(1) is index 1 in spieltag_ and index 2 in spieltag2_, and index 0 there is the
    // empty entry.
    spieltag2_->addItem(QString());
    for (int tag = 0; tag < 7; ++tag) {  // the stored match day counts from Monday
        spieltag_->addItem(QText(WochentagName(tag)));
        spieltag2_->addItem(QText(WochentagName(tag)));
    }
    // activated fires only on user choices, so setCurrentIndex in Zeichnen does not call back.
    connect(spieltag_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.SpieltagChange(i); }); });
    connect(spieltag2_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_.Spieltag2Change(i); }); });

    // zeitFeld builds a time field of at most five characters. Each edit goes straight to the
    // given change method, and leaving the field calls the exit method through Nach.
    const auto zeitFeld = [&](const char* name, void (Team::*aenderung)(const std::string&),
                              void (Team::*verlassen)()) {
        auto* e = new QLineEdit(teamdaten_);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaxLength(5);
        // textEdited is emitted only for user edits, not for setText.
        connect(e, &QLineEdit::textEdited, this,
                [this, aenderung](const QString& t) { (steuerung_.*aenderung)(t.toStdString()); });
        connect(e, &QLineEdit::editingFinished, this,
                [this, verlassen] { Nach([this, verlassen] { (steuerung_.*verlassen)(); }); });
        return e;
    };
    zeit_ = zeitFeld("Zeit", &Team::ZeitChange, &Team::ZeitExit);
    zeit2_ = zeitFeld("Zeit2", &Team::Zeit2Change, &Team::Zeit2Exit);
    // z counts grid rows. The two match days take rows 0 and 1, Ballfarbe row 2, the three check
    // boxes rows 3 to 5, and the address label row 6. The addresses and their button take row 7,
    // and row 8 gets the stretch.
    raster->addWidget(new QLabel(QStringLiteral("1.Spieltag : "), teamdaten_), z, 0);
    raster->addWidget(spieltag_, z, 1);
    raster->addWidget(zeit_, z++, 2);
    raster->addWidget(new QLabel(QStringLiteral("2.Spieltag :"), teamdaten_), z, 0);
    raster->addWidget(spieltag2_, z, 1);
    raster->addWidget(zeit2_, z++, 2);

    ballfarbe_ = new QLineEdit(teamdaten_);
    ballfarbe_->setObjectName(QStringLiteral("Ballfarbe"));
    ballfarbe_->setMaxLength(15);
    connect(ballfarbe_, &QLineEdit::textEdited, this,
            [this](const QString& t) { steuerung_.BallfarbeChange(t.toStdString()); });
    raster->addWidget(new QLabel(QStringLiteral("Ballfarbe"), teamdaten_), z, 0);
    raster->addWidget(ballfarbe_, z++, 1, 1, 2);

    const auto haken = [&](const char* text, const char* name, void (Team::*klick)()) {
        auto* c = new QCheckBox(QString::fromUtf8(text), teamdaten_);
        c->setObjectName(QString::fromUtf8(name));
        // clicked is not sent by setChecked in Zeichnen, so only the user's clicks reach the
        // controller.
        connect(c, &QCheckBox::clicked, this,
                [this, klick] { Nach([this, klick] { (steuerung_.*klick)(); }); });
        // Each check box takes a full row and advances z.
        raster->addWidget(c, z++, 0, 1, 3);
        return c;
    };
    zurueckgezogen_ = haken("Das Team wurde vom Spielbetrieb zurückgezogen", "Zurueckgezogen",
                            &Team::ZurueckgezogenClick);
    gestrichen_ =
        haken("Das Team wurde vom Spielbetrieb gestrichen", "Gestrichen", &Team::GestrichenClick);
    verlegBefreit_ = haken("Das Team wurde von den Verlegungsgebühren befreit", "VerlegBefreit",
                           &Team::VerlegBefreitClick);

    raster->addWidget(new QLabel(QStringLiteral("Anschriften"), teamdaten_), z++, 0);
    anschriften_ = new QLabel(teamdaten_);
    anschriften_->setObjectName(QStringLiteral("Anschriften"));
    anschriften_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    raster->addWidget(anschriften_, z, 0, 1, 2);
    anschriftenAendern_ = Knopf("Ändern", "AnschriftenAendern", teamdaten_);
    connect(anschriftenAendern_, &QPushButton::clicked, this, [this] {
        // The address dialog gets the application as well as the sub-controller.
        if (auto d = steuerung_.AnschriftenAendernClick())
            Unterdialog(new TMaFu1(a_, std::move(d), this));
    });
    raster->addWidget(anschriftenAendern_, z++, 2, Qt::AlignTop);
    raster->setRowStretch(z, 1);
    raster->setColumnStretch(1, 1);
    return teamdaten_;
}

QWidget* TTeam::SeiteVermerke() {
    vermerke_ = new QWidget;
    auto* l = new QVBoxLayout(vermerke_);
    // memo builds a labelled note box whose edits go to the given change method.
    const auto memo = [&](const char* text, const char* name,
                          void (Team::*aenderung)(const std::string&)) {
        l->addWidget(new QLabel(QString::fromUtf8(text), vermerke_));
        auto* m = new QPlainTextEdit(vermerke_);
        m->setObjectName(QString::fromUtf8(name));
        connect(m, &QPlainTextEdit::textChanged, this, [this, m, aenderung] {
            // Zeichnen refills these boxes with setPlainText, which emits textChanged; the handler
            // returns early while zeichnet() is true.
            if (zeichnet()) return;
            (steuerung_.*aenderung)(m->toPlainText().toStdString());
            // After an edit only the apply button is updated, from the controller's
            // AenderungenUebernehmen state, instead of a full Aktualisieren.
            aenderungenUebernehmen_->setEnabled(steuerung_.AenderungenUebernehmen.Enabled);
        });
        l->addWidget(m, 1);
        return m;
    };
    vermerkOffiziell_ =
        memo("Offizieller Vermerk (z.B. im HTML Export veröffentlicht):", "VermerkOffiziell",
             &Team::VermerkOffiziellChange);
    vermerkIntern_ = memo("Interner Vermerk (Wird nur ZEMO-Intern agezeigt !) :", "VermerkIntern",
                          &Team::VermerkInternChange);
    aenderungenUebernehmen_ = Knopf("Änderungen übernehmen", "AenderungenUebernehmen", vermerke_);
    connect(aenderungenUebernehmen_, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.AenderungenUebernehmenClick(); }); });
    l->addWidget(aenderungenUebernehmen_, 0, Qt::AlignRight);
    return vermerke_;
}

bool TTeam::eventFilter(QObject* objekt, QEvent* e) {
    // Only key presses on the squad list are handled here; everything else goes to the base
    // filter.
    if (objekt != kader_ || e->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, e);
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (taste == Qt::Key_Backspace) {
        // Backspace deletes the current player and is consumed, so the list never sees it.
        Nach([this] { steuerung_.SpielerLoeschenClick(); });
        return true;
    }
    // The controller keeps the selection, so the arrow keys move it there, as a click does.
    if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
        // With KaderPosition 3, Up asks for 2 and Down for 4. No bounds are checked here; position
        // 1 with Up asks for 0.
        const int position = steuerung_.KaderPosition + (taste == Qt::Key_Up ? -1 : 1);
        Nach([this, position] { steuerung_.KaderListeClick(position); });
        // The scroll target reads KaderPosition after Nach returns. item() gives null for a row
        // outside the list, and then nothing scrolls.
        if (QListWidgetItem* item = kader_->item(steuerung_.KaderPosition - 1))
            kader_->scrollToItem(item);
        return true;
    }
    return QDialog::eventFilter(objekt, e);
}

// Hands over to FormActivate, the same call showEvent makes on the first show.
void TTeam::UnterdialogZu() { steuerung_.FormActivate(); }

void TTeam::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow and FormActivate run only while the controller's offen is false; Aktualisieren runs
    // on every show.
    if (!steuerung_.offen) {
        steuerung_.FormShow();
        steuerung_.FormActivate();
    }
    Aktualisieren();
}

void TTeam::Zeichnen() {
    const Team& s = steuerung_;
    kopf_->setText(QText(s.Kopf));
    // The header's font colour comes from KopfFarbe, followed by a fixed bottom padding.
    kopf_->setStyleSheet(Schriftfarbstil(s.KopfFarbe) + QStringLiteral(" padding-bottom: 6px;"));

    ZeilenSetzen(teamListe_, s.TeamListe.Items);
    ZeilenSetzen(slotSpalte_, s.SlotSpalte);
    // Rows are filled before the current row is set, so the index refers to the new lines.
    teamListe_->setCurrentRow(s.TeamListe.ItemIndex);
    Zustand(teamHoch_, s.TeamHoch);
    Zustand(teamRunter_, s.TeamRunter);
    Zustand(neuesTeam_, s.NeuesTeamKnopf);
    Zustand(vereinsnameAendern_, s.VereinsnameAendern);
    Zustand(teamLoeschen_, s.TeamLoeschenKnopf);
    Zustand(importieren_, s.Importieren);
    Zustand(exportieren_, s.Exportieren);
    Zustand(quittungen_, s.Quittungen);
    Zustand(teamcheck_, s.Teamcheck);

    const int seite = s.Seite == "Teamdaten" ? 1 : s.Seite == "Vermerke" ? 2 : 0;
    seiten_->setCurrentIndex(seite);

    // The squad lines are set first, then the list's state from KaderListe.
    ZeilenSetzen(kader_, s.Kader);
    Zustand(kader_, s.KaderListe);
    Zustand(spielerHoch_, s.SpielerHoch);
    Zustand(spielerRunter_, s.SpielerRunter);
    Zustand(neuerSpieler_, s.NeuerSpielerKnopf);
    // The caption of the edit button comes from the controller.
    spielerBearbeiten_->setText(QText(s.SpielerBearbeitenText));
    Zustand(spielerBearbeiten_, s.SpielerBearbeiten);
    Zustand(spielerLoeschen_, s.SpielerLoeschen);
    Zustand(kampflos_, s.KampflosSpieler);
    Zustand(listeImportieren_, s.ListeImportieren);
    Zustand(hinRueckrunde_, s.HinRueckrunde);
    Zustand(sperrAendern_, s.SperrAendern);
    sperrZeile_->setText(QText(s.SperrZeile));

    // The team data and notes pages are enabled or disabled together by TeamSteuerung.
    teamdaten_->setEnabled(s.TeamSteuerung.Enabled);
    spieltag_->setCurrentIndex(s.SpieltagIndex);
    spieltag2_->setCurrentIndex(s.Spieltag2Index);
    TextSetzen(zeit_, s.Zeit);
    TextSetzen(zeit2_, s.Zeit2);
    TextSetzen(ballfarbe_, s.Ballfarbe);
    // Each of the three flags sets both the check state and a font colour taken from the
    // controller.
    zurueckgezogen_->setChecked(s.Zurueckgezogen);
    gestrichen_->setChecked(s.Gestrichen);
    verlegBefreit_->setChecked(s.VerlegBefreit);
    zurueckgezogen_->setStyleSheet(Schriftfarbstil(s.ZurueckgezogenFarbe));
    gestrichen_->setStyleSheet(Schriftfarbstil(s.GestrichenFarbe));
    verlegBefreit_->setStyleSheet(Schriftfarbstil(s.VerlegBefreitFarbe));
    // Address lines are joined with line breaks into one label.
    QStringList anschriften;
    for (const std::string& zeile : s.Anschriften) anschriften << QText(zeile);
    anschriften_->setText(anschriften.join(QLatin1Char('\n')));
    Zustand(anschriftenAendern_, s.AnschriftenAendern);

    vermerke_->setEnabled(s.TeamSteuerung.Enabled);
    // Each note box is refilled only when its text differs, which leaves the user's cursor in
    // place while typing.
    if (vermerkOffiziell_->toPlainText() != QText(s.VermerkOffiziell))
        vermerkOffiziell_->setPlainText(QText(s.VermerkOffiziell));
    if (vermerkIntern_->toPlainText() != QText(s.VermerkIntern))
        vermerkIntern_->setPlainText(QText(s.VermerkIntern));
    // Set here as well as after each note edit, so both paths show the same state.
    aenderungenUebernehmen_->setEnabled(s.AenderungenUebernehmen.Enabled);
}

}  // namespace zemo
