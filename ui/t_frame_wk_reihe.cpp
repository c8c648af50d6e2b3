/*
 * Dialog for reordering the framework's divisions. It takes ownership of a FrameWkReihe
 * controller, shows its Namen list next to up and down arrows (routed through Nach), and closes
 * through ZurueckClick. DialogAnsicht gets the controller's Geschlossen flag and AbbrechenClick.
 */
#include "ui/t_frame_wk_reihe.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/pfeile.h"

namespace zemo {

TFrameWkReihe::TFrameWkReihe(std::unique_ptr<FrameWkReihe> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TFrameWkReihe"));
    setWindowTitle(QString::fromUtf8(FrameWkReihe::kTitel));
    resize(340, 480);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(FrameWkReihe::kTitel), this));

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(bindungen_.Listenfeld(steuerung_->Namen, "Namen", this,
                                           [this](int zeile) { steuerung_->NamenClick(zeile); }),
                     1);
    mitte->addLayout(Ordnungspfeile(
        this, [this] { Nach([this] { steuerung_->HochClick(); }); },
        [this] { Nach([this] { steuerung_->RunterClick(); }); }));
    spalte->addLayout(mitte, 1);
    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }));

    Aktualisieren();
}

}  // namespace zemo
