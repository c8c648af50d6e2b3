/*
 * Builds the dialog for creating pairings automatically: week date fields on the left, and on the
 * right a tab with the team order, a tab with a per-day preview, and a Doppelrunde box. Each user
 * change is handed to the owned controller through Nach. Zeichnen copies the controller's state
 * back into the widgets, which is why the change handlers skip calls made during drawing. The
 * footer's back action asks the controller for a renumbering step and, if one comes, hands the
 * dialog over to it with Weiterreichen.
 */
#include "ui/t_auto_paarung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/pfeile.h"
#include "ui/t_plan_neu_nummer_form.h"

namespace zemo {

namespace {

// The preview's column: one team per line, an empty line between them.
QString Spalte(const std::vector<std::string>& teams) {
    QStringList zeilen;
    for (const std::string& t : teams) zeilen << QText(t);
    // For example, teams A and B give "A", an empty line, then "B"; an empty list gives an empty
    // text.
    return zeilen.join(QStringLiteral("\n\n"));
}

}  // namespace

void Weiterreichen(QDialog* von, QDialog* nach) {
    nach->setAttribute(Qt::WA_DeleteOnClose);
    // With von as the context, the forwarding ends if von is destroyed first; otherwise nach's
    // result is passed to von->done unchanged.
    QObject::connect(nach, &QDialog::finished, von, [von](int ergebnis) { von->done(ergebnis); });
    nach->open();
    von->hide();
}

TAutoPaarung::TAutoPaarung(std::unique_ptr<AutoPaarung> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern,
          // Handed on to the next step (Weiterreichen), the dialog waits hidden until that one
          // has finished: closing now would take the next step, its child, with it.
          [this] {
              return steuerung_->Geschlossen &&
                     !findChild<TPlanNeuNummerForm*>(QString(), Qt::FindDirectChildrenOnly);
          },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TAutoPaarung"));
    setWindowTitle(QStringLiteral("Automatisch Paarungen erstellen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Automatisch Paarungen erstellen"), this));
    auto* seiten = new QHBoxLayout;
    spalte->addLayout(seiten, 1);

    // Left: one date per match week.
    auto* wochenGruppe = new QGroupBox(QStringLiteral("Datum der Spielwochen festlegen"), this);
    auto* wochenRaster = new QGridLayout(wochenGruppe);
    wochenRaster->setVerticalSpacing(2);
    // Week numbers run from 1 to kTeams for the controller's WocheSetzen, while the arrays are
    // indexed from 0, hence i - 1.
    for (int i = 1; i <= kTeams; ++i) {
        QLabel*& label = wochenLabel_[i - 1];
        QDateEdit*& feld = wochen_[i - 1];
        label = new QLabel(QText(steuerung_->WochenLabel[i - 1]), wochenGruppe);
        feld = new QDateEdit(wochenGruppe);
        feld->setObjectName(QStringLiteral("DatumFeld%1").arg(i));
        feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        feld->setCalendarPopup(true);
        feld->setDateRange(QDatum(steuerung_->WocheMin), QDatum(steuerung_->WocheMax));
        connect(feld, &QDateEdit::dateChanged, this, [this, i](const QDate& d) {
            // Zeichnen's setDate also emits dateChanged; while zeichnet() holds, the change is not
            // passed on.
            if (!zeichnet()) Nach([this, i, d] { steuerung_->WocheSetzen(i, DatumAus(d)); });
        });
        wochenRaster->addWidget(label, i - 1, 0);
        wochenRaster->addWidget(feld, i - 1, 1);
    }
    wochenRaster->setRowStretch(kTeams, 1);
    seiten->addWidget(wochenGruppe);

    // Right: the team order and the preview.
    auto* matrixGruppe = new QGroupBox(QStringLiteral("Paarungs-Matrix umsetzen"), this);
    auto* matrixSpalte = new QVBoxLayout(matrixGruppe);
    auto* reiter = new QTabWidget(matrixGruppe);
    reiter->setObjectName(QStringLiteral("Seiten"));

    // The tab pages are created without a parent; addTab reparents them to the tab widget.
    auto* ordnung = new QWidget;
    auto* ordnungZeile = new QHBoxLayout(ordnung);
    reihenfolge_ = new QListWidget(ordnung);
    reihenfolge_->setObjectName(QStringLiteral("Reihenfolge"));
    connect(reihenfolge_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // clear() in Zeichnen emits row -1, and rows set during drawing arrive while zeichnet()
        // holds; neither of these reaches ListeClick.
        if (!zeichnet() && zeile >= 0) Nach([this, zeile] { steuerung_->ListeClick(zeile); });
    });
    ordnungZeile->addWidget(reihenfolge_, 1);
    ordnungZeile->addLayout(Ordnungspfeile(
        ordnung, [this] { Nach([this] { steuerung_->HochClick(); }); },
        [this] { Nach([this] { steuerung_->RunterClick(); }); }));
    reiter->addTab(ordnung, QStringLiteral("Reihenfolge der Teams"));

    auto* vorschau = new QWidget;
    auto* vorschauSpalte = new QVBoxLayout(vorschau);
    auto* tagZeile = new QHBoxLayout;
    // The two arrows step the preview one match day back or forward; the label between them shows
    // VorschauLabel.
    auto* zurueckTag = Pfeil(Qt::LeftArrow, "VorschauZurueck", vorschau);
    auto* vorTag = Pfeil(Qt::RightArrow, "VorschauVor", vorschau);
    vorschauTag_ = new QLabel(vorschau);
    vorschauTag_->setObjectName(QStringLiteral("VorschauTag"));
    vorschauTag_->setAlignment(Qt::AlignCenter);
    connect(zurueckTag, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->VorschauZurueckClick(); }); });
    connect(vorTag, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->VorschauVorClick(); }); });
    tagZeile->addWidget(zurueckTag);
    tagZeile->addWidget(vorschauTag_, 1);
    tagZeile->addWidget(vorTag);
    vorschauSpalte->addLayout(tagZeile);
    auto* paare = new QHBoxLayout;
    vorschauHeim_ = new QLabel(vorschau);
    vorschauHeim_->setObjectName(QStringLiteral("VorschauHeim"));
    vorschauGast_ = new QLabel(vorschau);
    vorschauGast_->setObjectName(QStringLiteral("VorschauGast"));
    for (QLabel* l : {vorschauHeim_, vorschauGast_}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        paare->addWidget(l, 1);
    }
    vorschauSpalte->addLayout(paare, 1);
    reiter->addTab(vorschau, QStringLiteral("Vorschau"));
    matrixSpalte->addWidget(reiter, 1);

    doppelrunde_ = new QCheckBox(QStringLiteral("Doppelrunde"), matrixGruppe);
    doppelrunde_->setObjectName(QStringLiteral("Doppelrunde"));
    connect(doppelrunde_, &QCheckBox::toggled, this, [this](bool an) {
        // Same guard as above: setChecked in Zeichnen also emits toggled.
        if (!zeichnet()) Nach([this, an] { steuerung_->DoppelrundeClick(an); });
    });
    matrixSpalte->addWidget(doppelrunde_);
    seiten->addWidget(matrixGruppe, 1);

    auto* hilfe = new QToolButton(this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeClick(); }); });
    spalte->addLayout(Fusszeile([this] { Anlegen(); }, {hilfe}));

    // The height comes from the controller; Zeichnen adjusts it later as the number of visible
    // weeks changes.
    resize(640, steuerung_->Hoehe);
    Aktualisieren();
}

void TAutoPaarung::Anlegen() {
    auto neuNummer = steuerung_->ZurueckClick();
    // An empty result leaves this dialog as it is. The new form is this dialog's child, which is
    // what the close check in the constructor looks for.
    if (neuNummer) Weiterreichen(this, new TPlanNeuNummerForm(std::move(neuNummer), this));
}

void TAutoPaarung::Zeichnen() {
    const AutoPaarung& s = *steuerung_;
    for (int i = 0; i < kTeams; ++i) {
        // With SichtbareWochen 5, rows 0 to 4 are shown and the rest are hidden, though every
        // field still gets its date.
        const bool sichtbar = i < s.SichtbareWochen;
        wochenLabel_[i]->setVisible(sichtbar);
        wochen_[i]->setVisible(sichtbar);
        wochen_[i]->setDate(QDatum(s.Wochen[i]));
    }

    QStringList liste;
    for (const std::string& z : s.ReihenfolgeListe) liste << QText(z);
    QStringList alt;
    for (int i = 0; i < reihenfolge_->count(); ++i) alt << reihenfolge_->item(i)->text();
    // The list is rebuilt only when the texts differ, so an unchanged order keeps the list as it
    // is; the current row is set either way.
    if (alt != liste) {
        reihenfolge_->clear();
        reihenfolge_->addItems(liste);
    }
    reihenfolge_->setCurrentRow(s.Auswahl);

    vorschauTag_->setText(QText(s.VorschauLabel));
    vorschauHeim_->setText(Spalte(s.VorschauHeim));
    vorschauGast_->setText(Spalte(s.VorschauGast));
    doppelrunde_->setVisible(s.DoppelrundeSichtbar);
    doppelrunde_->setChecked(s.Doppelrunde);

    // The window grows with the number of week fields shown.
    if (gezeigteWochen_ != s.SichtbareWochen) {
        gezeigteWochen_ = s.SichtbareWochen;
        setMinimumHeight(s.Hoehe);
        adjustSize();
    }
}

}  // namespace zemo
