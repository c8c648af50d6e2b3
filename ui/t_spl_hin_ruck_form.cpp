/*
 * Builds a dialog of three columns side by side, each with a checkbox, a re-read button, a
 * checkable list and up/down arrows. Each control forwards to the SplHinRuckForm controller with
 * the column number 1–3. The constructor calls FormShow once before the first Aktualisieren.
 * Zeichnen then mirrors each column's box, enabled states, rows, ticks and selection from
 * steuerung_->Spalten. The base gets no closed-query or cancel action, and the footer only
 * accepts.
 */
#include "ui/t_spl_hin_ruck_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TSplHinRuckForm::TSplHinRuckForm(std::unique_ptr<SplHinRuckForm> steuerung, QWidget* eltern)
    : DialogAnsicht(eltern, {}, {}), steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSplHinRuckForm"));
    setWindowTitle(QText(steuerung_->Titel));
    resize(820, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Titel), this));
    auto* hinweis = new QLabel(QText(steuerung_->Hinweis), this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);

    auto* raster = new QGridLayout;
    // i is the 0-based index into spalten_ and Spalten; r is the 1-based number used in object
    // names and controller calls. E.g. i = 2 gives r = 3, the list in grid column 4 and the arrows
    // in column 5.
    for (int i = 0; i < 3; ++i) {
        const int r = i + 1;
        SpaltenAnsicht& v = spalten_[i];
        v.box = new QCheckBox(QText(steuerung_->Spalten[i].beschriftung), this);
        v.box->setObjectName(QStringLiteral("Box%1").arg(r));
        connect(v.box, &QCheckBox::clicked, this,
                [this, r](bool an) { Nach([this, r, an] { steuerung_->BoxClick(r, an); }); });
        v.neuEinlesen = new QPushButton(QStringLiteral("Neu einlesen"), this);
        v.neuEinlesen->setObjectName(QStringLiteral("NeuEinlesen%1").arg(r));
        connect(v.neuEinlesen, &QPushButton::clicked, this,
                [this, r] { Nach([this, r] { steuerung_->NeuEinlesenClick(r); }); });
        v.liste = new QListWidget(this);
        v.liste->setObjectName(QStringLiteral("Liste%1").arg(r));
        // The row is looked up when the click arrives, so it is the row at that moment, not at
        // connect time.
        connect(v.liste, &QListWidget::itemClicked, this, [this, r, i](QListWidgetItem* item) {
            const int zeile = spalten_[i].liste->row(item);
            Nach([this, r, zeile] { steuerung_->ListeClick(r, zeile); });
        });
        connect(v.liste, &QListWidget::itemChanged, this, [this, r, i](QListWidgetItem* item) {
            // setCheckState in Zeichnen also emits itemChanged; this return keeps those from
            // reaching the controller as ticks.
            if (zeichnet()) return;
            const int zeile = spalten_[i].liste->row(item);
            const bool an = item->checkState() == Qt::Checked;
            Nach([this, r, zeile, an] { steuerung_->ListeClickCheck(r, zeile, an); });
        });
        v.hoch = new QToolButton(this);
        v.hoch->setObjectName(QStringLiteral("Hoch%1").arg(r));
        v.hoch->setArrowType(Qt::UpArrow);
        v.runter = new QToolButton(this);
        v.runter->setObjectName(QStringLiteral("Runter%1").arg(r));
        v.runter->setArrowType(Qt::DownArrow);
        connect(v.hoch, &QToolButton::clicked, this,
                [this, r] { Nach([this, r] { steuerung_->HochClick(r); }); });
        connect(v.runter, &QToolButton::clicked, this,
                [this, r] { Nach([this, r] { steuerung_->RunterClick(r); }); });

        const int x = i * 2;
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(v.box);
        kopf->addStretch();
        kopf->addWidget(v.neuEinlesen);
        raster->addLayout(kopf, 0, x);
        raster->addWidget(v.liste, 1, x);
        auto* pfeile = new QVBoxLayout;
        pfeile->addStretch();
        pfeile->addWidget(v.hoch);
        pfeile->addWidget(v.runter);
        pfeile->addStretch();
        raster->addLayout(pfeile, 1, x + 1);
        raster->setColumnStretch(x, 1);
    }
    spalte->addLayout(raster, 1);

    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    // Every change is taken at once: the back picture only closes.
    spalte->addLayout(Fusszeile([this] { accept(); }, {hilfe}, false));

    // Called once, before the first Aktualisieren.
    steuerung_->FormShow();
    Aktualisieren();
}

void TSplHinRuckForm::Zeichnen() {
    for (int i = 0; i < 3; ++i) {
        const SplHinRuckForm::Spalte& s = steuerung_->Spalten[i];
        SpaltenAnsicht& v = spalten_[i];
        v.box->setChecked(s.box);
        v.liste->setEnabled(s.liste.Enabled);
        v.hoch->setEnabled(s.hoch.Enabled);
        v.runter->setEnabled(s.runter.Enabled);
        // Lines are changed in place: a tick's own item must outlive the redraw it causes.
        const int n = static_cast<int>(s.zeilen.size());
        for (int z = 0; z < n; ++z) {
            QListWidgetItem* item = ZeileSetzen(v.liste, z, s.zeilen[z].text);
            // Every row is enabled, selectable and tickable; the flags are set only when they
            // differ.
            const Qt::ItemFlags flags =
                Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
            if (item->flags() != flags) item->setFlags(flags);
            item->setCheckState(s.zeilen[z].angehakt ? Qt::Checked : Qt::Unchecked);
        }
        while (v.liste->count() > n) delete v.liste->takeItem(v.liste->count() - 1);
        // The selected row comes straight from the controller's auswahl.
        v.liste->setCurrentRow(s.auswahl);
    }
}

}  // namespace zemo
