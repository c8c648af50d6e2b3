/*
 * Builds the TTVN export form: a file box, labels for the data set and league name, a league id
 * edit, a schedule box and the export button. They are tied to the TtvnExport controller through
 * bindungen_. Zeichnen refreshes the two labels. FokusSetzen moves keyboard focus to the widget
 * whose object name the controller gives in Fokus.
 */
#include "ui/t_ttvn_export.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialoge.h"

namespace zemo {

TTtvnExport::TTtvnExport(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TTtvnExport"));
    setWindowTitle(QText(TtvnExport::kTitel));
    setMinimumWidth(420);
    FokusNachJedemHandler();
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(TtvnExport::kTitel), this));

    auto* form = new QFormLayout;
    form->addRow(bindungen_.Box(steuerung_.DateiBox, this,
                                [this](int index) { steuerung_.DateiBoxChange(index); }));
    datensatz_ = new QLabel(this);
    datensatz_->setObjectName(QStringLiteral("Datensatz"));
    form->addRow(QStringLiteral("Datensatz :"), datensatz_);
    ligabezeichnung_ = new QLabel(this);
    ligabezeichnung_->setObjectName(QStringLiteral("Ligabezeichnung"));
    form->addRow(QStringLiteral("Ligabezeichnung :"), ligabezeichnung_);
    auto* id = new QHBoxLayout;
    id->addWidget(bindungen_.Edit(steuerung_.LigaIdEdit, this));
    id->addWidget(new QLabel(QStringLiteral("(vom TTVN)"), this));
    // The row caption is taken from the controller's LigaIdEdit, as for the schedule row below.
    form->addRow(QText(steuerung_.LigaIdEdit.Caption), id);
    form->addRow(QText(steuerung_.SpielplanBox.Caption),
                 bindungen_.Box(steuerung_.SpielplanBox, this));
    spalte->addLayout(form);
    spalte->addWidget(bindungen_.Knopf(steuerung_.ExportFileErstellen, this,
                                       [this] { steuerung_.ExportFileErstellenClick(); }));
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));

    // FormShow runs before the first refresh, so the labels start with the controller's values.
    steuerung_.FormShow();
    Aktualisieren();
}

void TTtvnExport::Zeichnen() {
    TextSetzen(datensatz_, steuerung_.Datensatz);
    TextSetzen(ligabezeichnung_, steuerung_.Ligabezeichnung);
}

void TTtvnExport::FokusSetzen() {
    // An empty Fokus keeps the current focus; a name with no matching child also changes nothing.
    if (steuerung_.Fokus.empty()) return;
    if (auto* w = findChild<QWidget*>(QText(steuerung_.Fokus))) w->setFocus();
}

}  // namespace zemo
