/*
 * Builds a small menu dialog with three large buttons and a back footer. The framework button
 * opens a THTMLFramework sub-dialog on the controller that HTMLFrameworkClick returns; the two
 * export buttons only call NichtVerfuegbar.
 */
#include "ui/t_staffel_uebergreifend_form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/t_html_framework.h"

namespace zemo {

TStaffelUebergreifendForm::TStaffelUebergreifendForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      a_(a),
      steuerung_(a) {
    setObjectName(QStringLiteral("TStaffelUebergreifendForm"));
    setWindowTitle(QString::fromUtf8(StaffelUebergreifendForm::kTitel));
    setMinimumWidth(320);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(StaffelUebergreifendForm::kTitel), this));
    // knopf captures spalte by reference and is used only while the constructor runs; each button
    // gets a name, a minimum height and a place in the column.
    const auto knopf = [&](const char* name, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromUtf8(name));
        k->setMinimumHeight(36);
        spalte->addWidget(k);
        return k;
    };
    auto* framework = knopf("HTMLFramework", QStringLiteral("HTML Framework"));
    auto* presse = knopf("WordPresseberichte", QStringLiteral("Word Presseberichte"));
    auto* uebersicht = knopf("Uebersichtsexporte", QStringLiteral("Übersichtsexporte"));
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));

    connect(framework, &QPushButton::clicked, this,
            [this] { Unterdialog(new THTMLFramework(steuerung_.HTMLFrameworkClick(), this)); });
    connect(presse, &QPushButton::clicked, this, [this] { NichtVerfuegbar(a_); });
    connect(uebersicht, &QPushButton::clicked, this, [this] { NichtVerfuegbar(a_); });
    Aktualisieren();
}

}  // namespace zemo
