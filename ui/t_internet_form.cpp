/*
 * Shows one button per entry of InternetForm::kEintraege. A click hands the entry's target to the
 * controller, and when that yields a target other than Keins, gewaehlt is emitted with it.
 */
#include "ui/t_internet_form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TInternetForm::TInternetForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TInternetForm"));
    setWindowTitle(QText(InternetForm::kTitel));
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(InternetForm::kTitel), this));
    for (const InternetForm::Eintrag& e : InternetForm::kEintraege) {
        auto* knopf = new QPushButton(QText(e.text), this);
        knopf->setObjectName(QText(e.name));
        knopf->setMinimumWidth(280);
        // Copied into a local, so each button's lambda captures its own target by value.
        const InternetZiel ziel = e.ziel;
        connect(knopf, &QPushButton::clicked, this, [this, ziel] {
            InternetZiel naechstes = InternetZiel::Keins;
            Nach([this, ziel, &naechstes] { naechstes = steuerung_.Click(ziel); });
            // naechstes is read once Nach has returned; Keins, the starting value, sends no
            // signal.
            if (naechstes != InternetZiel::Keins) emit gewaehlt(naechstes);
        });
        spalte->addWidget(knopf);
    }
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));
}

}  // namespace zemo
