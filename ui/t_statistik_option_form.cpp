/*
 * Builds the statistics options dialog on three tabs: colour marks for table places plus a link to
 * another homepage, the user's own HTML script, and the minimum game counts for the season and its
 * two halves. Most fields are bound to the StatistikOptionForm controller through bindungen_. The
 * colour buttons open a colour picker, and Zeichnen paints each button in its row's colour. The
 * script editor is filled once here and afterwards only writes to the controller.
 */
#include "ui/t_statistik_option_form.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialoge.h"

namespace zemo {

// The lambdas passed to DialogAnsicht read steuerung_ through this and must not run before
// steuerung_ is constructed.
TStatistikOptionForm::TStatistikOptionForm(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.FormClose(); }),
      steuerung_(a) {
    setObjectName(QStringLiteral("TStatistikOptionForm"));
    setWindowTitle(QString::fromUtf8(StatistikOptionForm::kCaption));
    resize(560, 460);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(StatistikOptionForm::kCaption), this));
    auto* seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("Seiten"));
    spalte->addWidget(seiten, 1);

    // "HTML 1": the colour marks and the homepage link.
    auto* html1 = new QWidget(seiten);
    auto* html1Spalte = new QVBoxLayout(html1);
    auto* farben = new QGroupBox(QStringLiteral("Farbige Kennzeichnung der Tabellenplätze"), html1);
    auto* raster = new QGridLayout(farben);
    for (int i = 0; i < 5; ++i) {
        // The loop and farbKnoepfe_ fix five rows, so the controller's Farben must hold at least
        // five entries.
        FarbZeile& z = steuerung_.Farben[static_cast<std::size_t>(i)];
        // Names are set on the controller's fields before they are bound; for example the row with
        // i = 2 gets Von3 and Bis3. Bis is named even where MitBis is false and no box is made for
        // it.
        z.Von.Name = "Von" + std::to_string(i + 1);
        z.Bis.Name = "Bis" + std::to_string(i + 1);
        raster->addWidget(new QLabel(QText(z.Caption), farben), i, 0);
        raster->addWidget(bindungen_.Box(z.Von, farben), i, 1);
        if (z.MitBis) {
            raster->addWidget(new QLabel(QStringLiteral("bis"), farben), i, 2);
            raster->addWidget(bindungen_.Box(z.Bis, farben), i, 3);
        }
        // The colour button carries no text; Zeichnen gives it its colour as a background.
        auto* knopf = new QPushButton(farben);
        knopf->setObjectName(QStringLiteral("Farbe%1").arg(i + 1));
        knopf->setFixedWidth(60);
        knopf->setAutoDefault(false);
        // i is captured by value, so each button opens the picker for its own row.
        connect(knopf, &QPushButton::clicked, this, [this, i] { FarbeWaehlen(i); });
        farbKnoepfe_[static_cast<std::size_t>(i)] = knopf;
        raster->addWidget(knopf, i, 4);
    }
    html1Spalte->addWidget(farben);
    html1Spalte->addWidget(bindungen_.Kaestchen(
        steuerung_.HTMLLinkCheck, QStringLiteral("Link zu einer anderen Internetseite / Homepage"),
        "HTMLLinkCheck", html1, [this](bool an) { steuerung_.HTMLLinkCheckClick(an); }));
    auto* link = new QFormLayout;
    link->addRow(QStringLiteral("Bezeichnung"),
                 bindungen_.Edit(steuerung_.HTMLinkBezeichnungEdit, html1));
    auto* adresse = new QHBoxLayout;
    adresse->addWidget(new QLabel(QStringLiteral("HTTP://"), html1));
    adresse->addWidget(bindungen_.Edit(steuerung_.HTMLinkLinkEdit, html1), 1);
    link->addRow(QStringLiteral("Link"), adresse);
    html1Spalte->addLayout(link);
    html1Spalte->addStretch();
    seiten->addTab(html1, QStringLiteral("HTML 1"));

    // "HTML 2": the user's own HTML for the head of every page.
    auto* html2 = new QWidget(seiten);
    auto* html2Spalte = new QVBoxLayout(html2);
    html2Spalte->addWidget(bindungen_.Kaestchen(
        steuerung_.HTMLScriptCheck, QStringLiteral("Eigenes HTML Script einbinden"),
        "HTMLScriptCheck", html2, [this](bool an) { steuerung_.HTMLScriptCheckClick(an); }));
    memo_ = new QTextEdit(html2);
    memo_->setObjectName(QStringLiteral("HTMLScriptMemo"));
    memo_->setAcceptRichText(false);
    // Filled before the connection below exists, so this first fill is not written back; Zeichnen
    // never refreshes this box.
    memo_->setPlainText(QText(steuerung_.HTMLScriptMemo));
    connect(memo_, &QTextEdit::textChanged, this,
            [this] { steuerung_.HTMLScriptMemo = memo_->toPlainText().toStdString(); });
    html2Spalte->addWidget(memo_, 1);
    seiten->addTab(html2, QStringLiteral("HTML 2"));

    // "Allgemein": the minimum games of the rankings.
    auto* allgemein = new QWidget(seiten);
    auto* allgemeinSpalte = new QVBoxLayout(allgemein);
    auto* saison = new QGroupBox(QStringLiteral("Gesamte Saison"), allgemein);
    auto* saisonForm = new QFormLayout(saison);
    saisonForm->addRow(QStringLiteral("Einzel"), bindungen_.Box(steuerung_.MinEinzel, saison));
    saisonForm->addRow(QStringLiteral("Doppel"), bindungen_.Box(steuerung_.MinDoppel, saison));
    allgemeinSpalte->addWidget(saison);
    auto* haelften = new QGroupBox(QStringLiteral("Hin- und Rückrunde"), allgemein);
    auto* haelftenForm = new QFormLayout(haelften);
    // The two options report their clicks to the controller; the four half-season boxes below are
    // bound the same way as the season ones.
    haelftenForm->addRow(bindungen_.Option(steuerung_.MinAutomatisch, haelften,
                                           [this] { steuerung_.MinAutomatischClick(); }));
    haelftenForm->addRow(bindungen_.Option(steuerung_.MinManuell, haelften,
                                           [this] { steuerung_.MinManuellClick(); }));
    haelftenForm->addRow(QStringLiteral("Einzel Hinrunde"),
                         bindungen_.Box(steuerung_.MinEinzelHin, haelften));
    haelftenForm->addRow(QStringLiteral("Einzel Rückrunde"),
                         bindungen_.Box(steuerung_.MinEinzelRueck, haelften));
    haelftenForm->addRow(QStringLiteral("Doppel Hinrunde"),
                         bindungen_.Box(steuerung_.MinDoppelHin, haelften));
    haelftenForm->addRow(QStringLiteral("Doppel Rückrunde"),
                         bindungen_.Box(steuerung_.MinDoppelRueck, haelften));
    allgemeinSpalte->addWidget(haelften);
    allgemeinSpalte->addStretch();
    seiten->addTab(allgemein, QStringLiteral("Allgemein"));

    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {}, false));
    Aktualisieren();
}

void TStatistikOptionForm::FarbeWaehlen(int zeile) {
    const QColor alt = QFarbe(steuerung_.Farben[static_cast<std::size_t>(zeile)].Wert);
    // DontUseNativeDialog asks for Qt's own picker on every platform. getColor returns an invalid
    // colour on cancel, and then nothing changes.
    const QColor neu = QColorDialog::getColor(alt, this, QStringLiteral("Farbe"),
                                              QColorDialog::DontUseNativeDialog);
    if (!neu.isValid()) return;
    // rgb() is 0xAARRGGBB; the mask drops alpha, so opaque red 0xFFFF0000 is stored as 0xFF0000.
    Nach([this, zeile, neu] { steuerung_.FarbeGewaehlt(zeile, Farbe{neu.rgb() & 0xFFFFFFu}); });
}

void TStatistikOptionForm::Zeichnen() {
    for (std::size_t i = 0; i < farbKnoepfe_.size(); ++i)
        farbKnoepfe_[i]->setStyleSheet(
            QStringLiteral("background-color: %1").arg(QFarbe(steuerung_.Farben[i].Wert).name()));
}

}  // namespace zemo
