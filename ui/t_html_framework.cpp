/*
 * Builds the Qt view for an HTMLFramework controller, which it owns through a unique_ptr. The left
 * side holds a scrolling grid of kFrameZeilen league rows, and the right side has tabs for the
 * general data and a free HTML script. Zeichnen pushes controller state into the widgets. The
 * handlers for script text, tab page and dates check zeichnet(), so values set while drawing are
 * not written back to the controller. Dates travel as day counts converted through AlsTage and
 * AlsDatum.
 */
#include "ui/t_html_framework.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "ui/dialoge.h"
#include "ui/t_frame_wk_reihe.h"

namespace zemo {

namespace {

// The program's day counts start on 30.12.1899.
const QDate kNullTag(1899, 12, 30);

// The day count is floored, so any time-of-day fraction is dropped. For example 2.5 becomes day 2,
// which is 01.01.1900, and -0.5 floors to -1, which is 29.12.1899.
QDate AlsDatum(double tage) { return kNullTag.addDays(static_cast<qint64>(std::floor(tage))); }
// This returns whole days only, so a round trip through AlsDatum loses any fraction.
double AlsTage(const QDate& d) { return static_cast<double>(kNullTag.daysTo(d)); }

// The object name makes the field findable by name. The dd.MM.yyyy format and the calendar popup
// apply to both date fields.
QDateEdit* Datumsfeld(const char* name, QWidget* eltern) {
    auto* d = new QDateEdit(eltern);
    d->setObjectName(QString::fromUtf8(name));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

// The controller is moved into steuerung_. The two lambdas read Geschlossen and call ZurueckClick
// only through that pointer.
THTMLFramework::THTMLFramework(std::unique_ptr<HTMLFramework> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->ZurueckClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("THTMLFramework"));
    setWindowTitle(QString::fromUtf8(HTMLFramework::kTitel));
    resize(980, 620);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(HTMLFramework::kTitel), this));

    auto* mitte = new QHBoxLayout;
    // The row list and the tab pages share the middle row in a 3 to 2 stretch ratio.
    mitte->addWidget(ListeBauen(), 3);
    Seiten_ = new QTabWidget(this);
    Seiten_->setObjectName(QStringLiteral("Seiten"));
    Seiten_->addTab(AllgemeinBauen(), QStringLiteral("Allgemeine Daten"));
    Script_ = new QPlainTextEdit(this);
    Script_->setObjectName(QStringLiteral("ScriptMemo"));
    auto* script = new QWidget(this);
    auto* scriptSpalte = new QVBoxLayout(script);
    scriptSpalte->addWidget(
        new QLabel(QStringLiteral("Eigenes HTML Script einbinden (im Inhaltsframe) :"), script));
    scriptSpalte->addWidget(Script_, 1);
    Seiten_->addTab(script, QStringLiteral("HTML Script"));
    mitte->addWidget(Seiten_, 2);
    spalte->addLayout(mitte, 1);

    Warten_ = new QLabel(QString::fromUtf8(HTMLFramework::kWarten), this);
    Warten_->setObjectName(QStringLiteral("Warten"));
    Warten_->setAlignment(Qt::AlignCenter);
    spalte->addWidget(Warten_);

    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setFixedWidth(32);
    auto* erstellen = bindungen_.Knopf(steuerung_->FrameErstellen, this,
                                       [this] { steuerung_->FrameErstellenClick(); });
    // The help and create buttons go into the footer next to the back action.
    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }, {hilfe, erstellen}, false));

    connect(hilfe, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeClick(); }); });
    // During Zeichnen the script text is set while signals are blocked, and zeichnet() is checked
    // here as well, so drawing never echoes the text back into ScriptText.
    connect(Script_, &QPlainTextEdit::textChanged, this, [this] {
        if (!zeichnet()) steuerung_->ScriptText = Script_->toPlainText().toStdString();
    });
    connect(Seiten_, &QTabWidget::currentChanged, this, [this](int seite) {
        if (!zeichnet()) steuerung_->Seite = seite;
    });
    Aktualisieren();
}

QWidget* THTMLFramework::ListeBauen() {
    auto* rahmen = new QWidget(this);
    auto* spalte = new QVBoxLayout(rahmen);
    auto* scroll = new QScrollArea(rahmen);
    scroll->setObjectName(QStringLiteral("Liste"));
    scroll->setWidgetResizable(true);
    auto* innen = new QWidget(scroll);
    auto* raster = new QGridLayout(innen);
    const char* koepfe[] = {"Nehmen", "Ligabez.", "Linkname", "Gruppe"};
    for (int k = 0; k < 4; ++k) raster->addWidget(new QLabel(QString::fromUtf8(koepfe[k])), 0, k);
    HTMLFramework& s = *steuerung_;
    // zeilen_ and s.Zeilen are indexed by the same n. Widget names use n + 1, so row 0 gets
    // LigaChk1 and LigaLab1.
    for (int n = 0; n < kFrameZeilen; ++n) {
        FrameListenZeile& z = s.Zeilen[static_cast<std::size_t>(n)];
        ZeilenWidgets& w = zeilen_[static_cast<std::size_t>(n)];
        const std::string nr = std::to_string(n + 1);
        // The checkbox handler writes through a reference into s.Zeilen, so the controller's
        // Zeilen storage must stay in place while the widget exists.
        w.nehmen = bindungen_.Kaestchen(z.LigaChk, QString(), ("LigaChk" + nr).c_str(), innen,
                                        [&z](bool an) { z.LigaChk = an; });
        w.name = new QLabel(innen);
        w.name->setObjectName(QString::fromStdString("LigaLab" + nr));
        w.gruppe = bindungen_.Box(z.LigaGruppe, innen);
        raster->addWidget(w.nehmen, n + 1, 0);
        raster->addWidget(w.name, n + 1, 1);
        raster->addWidget(bindungen_.Edit(z.LigaBox, innen), n + 1, 2);
        raster->addWidget(w.gruppe, n + 1, 3);
    }
    raster->setRowStretch(kFrameZeilen + 1, 1);
    scroll->setWidget(innen);
    spalte->addWidget(scroll, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* reihe = new QPushButton(QStringLiteral("Reihenfolge ändern"), rahmen);
    reihe->setObjectName(QStringLiteral("Reihenfolge"));
    auto* reset = new QPushButton(QStringLiteral("Reset / Neu einlesen"), rahmen);
    reset->setObjectName(QStringLiteral("Reset"));
    knoepfe->addWidget(reihe);
    knoepfe->addWidget(reset);
    spalte->addLayout(knoepfe);
    // Unterdialog gets a new TFrameWkReihe built over whatever ReihenfolgeClick returns.
    connect(reihe, &QPushButton::clicked, this,
            [this] { Unterdialog(new TFrameWkReihe(steuerung_->ReihenfolgeClick(), this)); });
    connect(reset, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->ResetClick(); }); });
    return rahmen;
}

QWidget* THTMLFramework::AllgemeinBauen() {
    HTMLFramework& s = *steuerung_;
    auto* seite = new QWidget(this);
    auto* form = new QFormLayout(seite);
    form->addRow(QStringLiteral("Titel"), bindungen_.Edit(s.HTMLFrameTitelEdit, seite));

    form->addRow(bindungen_.Kaestchen(s.WochenCheck, QStringLiteral("Wochenweise Übersicht"),
                                      "WochenCheck", seite,
                                      [this](bool an) { steuerung_->WochenCheckClick(an); }));
    Startdat_ = Datumsfeld("Startdat", seite);
    EndeDat_ = Datumsfeld("EndeDat", seite);
    auto* zeitraum = new QHBoxLayout;
    zeitraum->addWidget(Startdat_);
    zeitraum->addWidget(new QLabel(QStringLiteral("bis"), seite));
    zeitraum->addWidget(EndeDat_);
    form->addRow(zeitraum);
    ProGruppe_ = bindungen_.Kaestchen(
        s.UebersichtProGruppe, QStringLiteral("Für jede Gruppe getrennt"), "UebersichtProGruppe",
        seite, [this](bool an) { steuerung_->UebersichtProGruppe = an; });
    form->addRow(ProGruppe_);
    // A date picked by the user is converted to a day count and passed to the controller through
    // Nach. For example, picking 31.12.1899 sends 1.0.
    connect(Startdat_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!zeichnet()) Nach([this, d] { steuerung_->StartdatChange(AlsTage(d)); });
    });
    connect(EndeDat_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (!zeichnet()) Nach([this, d] { steuerung_->EndeDatChange(AlsTage(d)); });
    });

    form->addRow(bindungen_.Kaestchen(s.LinkCheck, QStringLiteral("Link zurück auf die Homepage"),
                                      "LinkCheck", seite,
                                      [this](bool an) { steuerung_->LinkCheckClick(an); }));
    form->addRow(QStringLiteral("Link"), bindungen_.Edit(s.LinkBackEdit, seite));
    form->addRow(QStringLiteral("Titel"), bindungen_.Edit(s.LinkBackTitelEdit, seite));
    form->addRow(bindungen_.Kaestchen(s.MailCheck, QStringLiteral("Email Adresse angeben"),
                                      "MailCheck", seite,
                                      [this](bool an) { steuerung_->MailCheckClick(an); }));
    form->addRow(QStringLiteral("Mail"), bindungen_.Edit(s.MailEdit, seite));
    form->addRow(QStringLiteral("Titel"), bindungen_.Edit(s.MailTitelEdit, seite));
    form->addRow(bindungen_.Kaestchen(
        s.AlleStatistiken, QString::fromUtf8(HTMLFramework::kAlleStatistiken), "AlleStatistiken",
        seite, [this](bool an) { steuerung_->AlleStatistiken = an; }));
    return seite;
}

void THTMLFramework::Zeichnen() {
    HTMLFramework& s = *steuerung_;
    // Row visibility follows each row's Visible flag for the checkbox, name and group widgets, and
    // the name label is refreshed every time.
    for (std::size_t n = 0; n < zeilen_.size(); ++n) {
        const FrameListenZeile& z = s.Zeilen[n];
        ZeilenWidgets& w = zeilen_[n];
        w.nehmen->setVisible(z.Visible);
        w.name->setVisible(z.Visible);
        w.gruppe->setVisible(z.Visible);
        w.name->setText(QText(z.LigaLab));
    }
    {
        // Blocking dateChanged here keeps the programmatic setDate calls from scheduling
        // StartdatChange or EndeDatChange. The zeichnet() check in the handlers guards the same
        // path.
        const QSignalBlocker a(Startdat_), b(EndeDat_);
        Startdat_->setDate(AlsDatum(s.Startdat));
        EndeDat_->setDate(AlsDatum(s.EndeDat));
    }
    // The two dates and the per-group checkbox are enabled together from a single ZeitraumAktiv
    // value.
    Startdat_->setEnabled(s.ZeitraumAktiv());
    EndeDat_->setEnabled(s.ZeitraumAktiv());
    ProGruppe_->setEnabled(s.ZeitraumAktiv());
    // The four link and mail edits are found by their field Name and tinted with
    // HTMLFramework::Feldfarbe. An edit that cannot be found is skipped.
    for (Eingabefeld* f : {&s.LinkBackEdit, &s.LinkBackTitelEdit, &s.MailEdit, &s.MailTitelEdit})
        if (auto* e = findChild<QLineEdit*>(QText(f->Name)))
            e->setStyleSheet(QStringLiteral("background-color: %1")
                                 .arg(QFarbe(HTMLFramework::Feldfarbe(*f)).name()));
    // The text is replaced only when it differs, because setPlainText resets the cursor and undo
    // history of the editor.
    if (Script_->toPlainText() != QText(s.ScriptText)) {
        const QSignalBlocker blocker(Script_);
        Script_->setPlainText(QText(s.ScriptText));
    }
    {
        const QSignalBlocker blocker(Seiten_);
        Seiten_->setCurrentIndex(s.Seite);
    }
    Warten_->setVisible(s.WartenSichtbar);
    // Disabling the dialog also disables every child widget, so Aktiv locks the whole form at
    // once.
    setEnabled(s.Aktiv);
}

}  // namespace zemo
