/*
 * Shows the club, the position and up to three doubles for each of the two teams of a match. Each
 * side has buttons that search backwards and forwards through the controller. The controller is
 * built from the round, slot and team numbers, and FormShow runs before the first update. The
 * footer's back action stores ZurueckClick's result in ergebnis_.
 */
#include "ui/t_doppel_sel_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

// The base gets two callbacks on the controller: one reads Geschlossen, the other calls
// AbbrechenClick.
TDoppelSelForm::TDoppelSelForm(Anwendung& a, int runde, int slot, int heimTeam, int gastTeam,
                               QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; },
          [this] { steuerung_.AbbrechenClick(); }),
      steuerung_(a, runde, slot, heimTeam, gastTeam) {
    setObjectName(QStringLiteral("TDoppelSelForm"));
    setWindowTitle(QText(steuerung_.Titel));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_.Ueberschrift), this));
    auto* raster = new QGridLayout;
    for (int s = 0; s < 2; ++s) {
        SeitenAnsicht& v = seiten_[s];
        // Side 0 takes grid columns 0 and 1, and side 1 takes columns 3 and 4; column 2 is the gap
        // widened below.
        const int x = 3 * s;
        v.verein = new QLabel(this);
        QFont f = v.verein->font();
        f.setBold(true);
        v.verein->setFont(f);
        v.position = new QLabel(this);
        raster->addWidget(v.verein, 0, x, 1, 2);
        raster->addWidget(v.position, 1, x, 1, 2);
        // Rows 2 to 4 hold the three doubles, and row 5 holds the search buttons.
        for (int d = 0; d < 3; ++d) {
            v.doppelName[d] = new QLabel(QStringLiteral("Doppel %1").arg(d + 1), this);
            v.doppel[d] = new QLabel(this);
            raster->addWidget(v.doppelName[d], 2 + d, x);
            raster->addWidget(v.doppel[d], 2 + d, x + 1);
        }
        auto* zurueck = new QPushButton(QStringLiteral("<< Rückwärts suchen"), this);
        zurueck->setObjectName(QStringLiteral("Rueckwaerts%1").arg(s + 1));
        auto* weiter = new QPushButton(QStringLiteral("Weiter suchen >>"), this);
        weiter->setObjectName(QStringLiteral("Weiter%1").arg(s + 1));
        connect(zurueck, &QPushButton::clicked, this,
                [this, s] { Nach([this, s] { steuerung_.RueckwaertsClick(s + 1); }); });
        connect(weiter, &QPushButton::clicked, this,
                [this, s] { Nach([this, s] { steuerung_.WeiterClick(s + 1); }); });
        raster->addWidget(zurueck, 5, x);
        raster->addWidget(weiter, 5, x + 1);
    }
    raster->setColumnMinimumWidth(2, 24);
    spalte->addLayout(raster);

    spalte->addLayout(Fusszeile([this] { ergebnis_ = steuerung_.ZurueckClick(); }));

    steuerung_.FormShow();
    Aktualisieren();
}

void TDoppelSelForm::Zeichnen() {
    for (int s = 0; s < 2; ++s) {
        const DoppelSelForm::Seite& daten = steuerung_.Seiten[s];
        SeitenAnsicht& v = seiten_[s];
        v.verein->setText(QText(daten.Verein));
        v.position->setText(QText(daten.Position));
        for (int d = 0; d < 3; ++d) {
            // With DoppelAnzahl 2, the third row is hidden on both sides, though its text is still
            // set.
            const bool sichtbar = d < steuerung_.DoppelAnzahl;
            v.doppelName[d]->setVisible(sichtbar);
            v.doppel[d]->setVisible(sichtbar);
            v.doppel[d]->setText(QText(daten.Doppel[d]));
        }
    }
}

}  // namespace zemo
