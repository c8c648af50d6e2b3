/*
 * Builds the reorder dialog. A list is bound to the controller's Liste and ListeIndex, with up and
 * down arrows beside it. Below them are a box for applying the order globally and a footer whose
 * action is ZurueckClick. Each control only forwards to a SpielerNeuSort method.
 */
#include "ui/t_spieler_neu_sort.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/pfeile.h"

namespace zemo {

TSpielerNeuSort::TSpielerNeuSort(std::unique_ptr<SpielerNeuSort> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSpielerNeuSort"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(380, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* mitte = new QHBoxLayout;
    // A row click passes the clicked row to ListeClick.
    mitte->addWidget(bindungen_.Listenfeld(steuerung_->Liste, steuerung_->ListeIndex, "Liste", this,
                                           [this](int zeile) { steuerung_->ListeClick(zeile); }),
                     1);
    // The arrow handlers go through Nach, unlike the list click and the global box.
    mitte->addLayout(Ordnungspfeile(
        this, [this] { Nach([this] { steuerung_->HochClick(); }); },
        [this] { Nach([this] { steuerung_->RunterClick(); }); }));
    spalte->addLayout(mitte, 1);

    // The caption is part of the box: a click on it ticks the box as well.
    spalte->addWidget(bindungen_.Kaestchen(steuerung_->Global,
                                           QStringLiteral("Sortierung global übernehmen"), "Global",
                                           this, [this](bool) { steuerung_->GlobalClick(); }));
    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }));

    Aktualisieren();
}

}  // namespace zemo
