/*
 * Dialog for choosing an export target (Excel, Access or MySQL), the division id and the period.
 * The bindungen_ helpers connect each control to its controller field and handler. The view
 * installs a Zwischenstand callback that the controller can call to force a redraw mid-task.
 * Zeichnen swaps the period box for the waiting notice and locks the inputs while the export runs.
 */
#include "ui/t_extra_export_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/dialoge.h"

namespace zemo {

TExtraExportForm::TExtraExportForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TExtraExportForm"));
    setWindowTitle(QText(ExtraExportForm::kTitel));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(ExtraExportForm::kUeberschrift), this));

    inhalt_ = new QWidget(this);
    auto* inhaltSpalte = new QVBoxLayout(inhalt_);
    inhaltSpalte->setContentsMargins(0, 0, 0, 0);
    auto* arten = new QGroupBox(inhalt_);
    auto* artSpalte = new QVBoxLayout(arten);
    artSpalte->addWidget(
        bindungen_.Option(steuerung_.Excel, arten, [this] { steuerung_.ExcelClick(); }));
    artSpalte->addWidget(
        bindungen_.Option(steuerung_.Access, arten, [this] { steuerung_.AccessClick(); }));
    artSpalte->addWidget(
        bindungen_.Option(steuerung_.MySql, arten, [this] { steuerung_.MySqlClick(); }));
    auto* id = new QFormLayout;
    id->addRow(QText(steuerung_.StaffelId.Caption), bindungen_.Edit(steuerung_.StaffelId, arten));
    artSpalte->addLayout(id);
    inhaltSpalte->addWidget(arten);
    runde_ = bindungen_.Box(steuerung_.RundeBox, inhalt_);
    inhaltSpalte->addWidget(runde_);
    spalte->addWidget(inhalt_);

    warten_ = new QLabel(QText(ExtraExportForm::kWarten), this);
    warten_->setObjectName(QStringLiteral("Warten"));
    warten_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    spalte->addWidget(warten_);

    spalte->addWidget(bindungen_.Knopf(steuerung_.ExportStarten, this,
                                       [this] { steuerung_.ExportStartenClick(); }));
    spalte->addStretch();
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));

    // The notice shows before the export begins its work.
    steuerung_.Zwischenstand = [this] {
        Aktualisieren();
        // repaint paints at once instead of scheduling, so the notice is visible even while the
        // export keeps the event loop busy.
        repaint();
    };
    Aktualisieren();
}

void TExtraExportForm::Zeichnen() {
    // The period box and the waiting notice are shown alternately, never both at once.
    runde_->setVisible(!steuerung_.WartenSichtbar);
    warten_->setVisible(steuerung_.WartenSichtbar);
    inhalt_->setEnabled(!steuerung_.Laeuft);
}

}  // namespace zemo
