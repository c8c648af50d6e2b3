/*
 * Builds and drives the statistics dialog: checkable mode buttons, a column of category buttons,
 * and a panel with the option list, create and designer buttons, HTML check boxes, a progress bar
 * and export buttons, plus a wait notice and an options button. Clicks go to the Statistik1
 * controller and Zeichnen copies its state back into the widgets. Flags the controller sets,
 * DatenExportOeffnen and DesignerOeffnen, are read after the click and cleared by the method that
 * opens the matching sub-dialog. While the controller reports Laeuft, the dialog refuses to close.
 */
#include "ui/t_statistik1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstddef>

#include "stats/statistik_optionen.h"
#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/qt_benutzer.h"
#include "ui/t_extra_export_form.h"
#include "ui/t_interne_stat.h"
#include "ui/t_pdf_config_form.h"
#include "ui/t_statistik_option_form.h"

namespace zemo {

namespace {

// autoDefault is off so the button does not become the dialog's default button when it has focus.
QPushButton* Schalter(const Schaltflaeche& s, QWidget* eltern) {
    auto* k = new QPushButton(QText(s.Caption), eltern);
    k->setObjectName(QText(s.Name));
    k->setCheckable(true);
    k->setAutoDefault(false);
    k->setMinimumHeight(30);
    return k;
}

// Bold label, two points above the label's own font size.
QLabel* Fett(QWidget* eltern) {
    auto* l = new QLabel(eltern);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

}  // namespace

TStatistik1::TStatistik1(Anwendung& a, QWidget* eltern)
    : DialogAnsicht(eltern, {}, {}), a_(a), zufall_(a.Zufall), steuerung_(a, zufall_) {
    setObjectName(QStringLiteral("TStatistik1"));
    setWindowTitle(QStringLiteral("Statistiken"));
    resize(720, 540);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Statistiken"), this));

    auswahl_ = new QWidget(this);
    auto* auswahlSpalte = new QVBoxLayout(auswahl_);
    auswahlSpalte->setContentsMargins(0, 0, 0, 0);
    auto* modusZeile = new QHBoxLayout;
    modi_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < steuerung_.Modi.size(); ++i) {
        auto* k = Schalter(steuerung_.Modi[i], this);
        // Button ids are indices into Modi and the click casts the id straight to StatistikModus,
        // so Modi must list the modes in the enum's order; Zeichnen uses the same mapping
        // backwards.
        modi_->addButton(k, static_cast<int>(i));
        modusZeile->addWidget(k);
    }
    modusZeile->addStretch();
    connect(modi_, &QButtonGroup::idClicked, this, [this](int i) {
        Nach([this, i] { steuerung_.ModusClick(StatistikModus(i)); });
        // The flag is read after Nach; DatenExportClick clears it before opening the dialog, so
        // one request opens one dialog.
        if (steuerung_.DatenExportOeffnen) DatenExportClick();
    });
    auswahlSpalte->addLayout(modusZeile);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    kategorien_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < steuerung_.Kategorien.size(); ++i) {
        auto* k = Schalter(steuerung_.Kategorien[i], this);
        k->setMinimumWidth(150);
        // As with the modes, id i becomes StatistikBereich(i), and Zeichnen indexes Kategorien
        // with bereich.
        kategorien_->addButton(k, static_cast<int>(i));
        links->addWidget(k);
    }
    links->addStretch();
    connect(kategorien_, &QButtonGroup::idClicked, this,
            [this](int i) { Nach([this, i] { steuerung_.KategorieClick(StatistikBereich(i)); }); });
    mitte->addLayout(links);

    auto* panel = new QGroupBox(this);
    auto* rechts = new QVBoxLayout(panel);
    auto* kopfZeile = new QHBoxLayout;
    titel_ = Fett(panel);
    titel_->setObjectName(QStringLiteral("PanelTitel"));
    kopfZeile->addWidget(titel_, 1);
    QPushButton* hilfe =
        bindungen_.Knopf(steuerung_.HilfeKnopf, panel, [this] { steuerung_.HilfeClick(); });
    hilfe->setFixedWidth(32);
    kopfZeile->addWidget(hilfe);
    rechts->addLayout(kopfZeile);
    kategorieTitel_ = new QLabel(panel);
    kategorieTitel_->setObjectName(QStringLiteral("KategorieTitel"));
    rechts->addWidget(kategorieTitel_);

    // The internal panel. The chosen option follows the current line, whether a click or a
    // key moved it.
    QListWidget* liste = bindungen_.Listenfeld(steuerung_.Optionen, "Optionen", panel, {},
                                               [this](int) { StatistikenErstellenClick(); });
    connect(liste, &QListWidget::currentRowChanged, this, [this](int z) {
        // currentRowChanged reports -1 when the list has no current row, for example after it is
        // emptied; this handler never stores that value in ItemIndex.
        if (!zeichnet() && z >= 0) steuerung_.Optionen.ItemIndex = z;
    });
    rechts->addWidget(liste, 1);
    auto* erstellenZeile = new QHBoxLayout;
    erstellenZeile->addWidget(bindungen_.Knopf(steuerung_.BriefkopfDesigner, panel, [this] {
        steuerung_.BriefkopfDesignerClick();
        if (steuerung_.DesignerOeffnen) DesignerClick();
    }));
    erstellenZeile->addStretch();
    erstellenZeile->addWidget(bindungen_.Knopf(steuerung_.StatistikenErstellen, panel,
                                               [this] { StatistikenErstellenClick(); }));
    rechts->addLayout(erstellenZeile);

    // The HTML panel.
    for (int i = 0; i < Statistik1::kHakenAnzahl; ++i) {
        // Names count from one: i = 0 gives CheckBox1, while CheckBox1Click receives the
        // zero-based i.
        const QByteArray name = "CheckBox" + QByteArray::number(i + 1);
        haken_[static_cast<std::size_t>(i)] = bindungen_.Kaestchen(
            steuerung_.CheckBox[static_cast<std::size_t>(i)].Checked, {}, name.constData(), panel,
            [this, i](bool an) { steuerung_.CheckBox1Click(i, an); });
        rechts->addWidget(haken_[static_cast<std::size_t>(i)]);
    }
    rechts->addStretch();
    fortschritt_ = new QProgressBar(panel);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    fortschritt_->setValue(0);
    rechts->addWidget(fortschritt_);
    auto* exportZeile = new QHBoxLayout;
    QPushButton* frameHilfe = bindungen_.Knopf(steuerung_.FrameHilfeKnopf, panel,
                                               [this] { steuerung_.FrameHilfeClick(); });
    frameHilfe->setFixedWidth(32);
    exportZeile->addWidget(frameHilfe);
    exportZeile->addStretch();
    exportZeile->addWidget(bindungen_.Knopf(steuerung_.HTMLExportExe, panel,
                                            [this] { steuerung_.HTMLExportExeClick(); }));
    rechts->addLayout(exportZeile);
    rechts->addWidget(bindungen_.Knopf(steuerung_.HTMLGenerateAll, panel,
                                       [this] { steuerung_.HTMLGenerateAllClick(); }));
    mitte->addWidget(panel, 1);
    auswahlSpalte->addLayout(mitte, 1);
    spalte->addWidget(auswahl_, 1);

    warten_ = new QLabel(QText(Statistik1::kWarten), this);
    warten_->setObjectName(QStringLiteral("Warten"));
    warten_->setAlignment(Qt::AlignCenter);
    warten_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    spalte->addWidget(warten_);

    auto* optionen = new QPushButton(QString::fromUtf8(StatistikOptionForm::kCaption), this);
    optionen->setObjectName(QStringLiteral("StatistikOptionen"));
    optionen->setAutoDefault(false);
    connect(optionen, &QPushButton::clicked, this, [this] { OptionenClick(); });
    spalte->addLayout(Fusszeile({}, {optionen}, false));

    // While an export runs the bar follows its count, and the window repaints between pages.
    if (auto* qt = dynamic_cast<QtBenutzer*>(&a_.benutzer))
        qt->FortschrittsbalkenSetzen(fortschritt_);
    // The notice shows before the documents' work begins.
    steuerung_.Zwischenstand = [this] {
        Aktualisieren();
        // repaint draws at once instead of waiting for the event loop, so the notice is visible
        // while the controller keeps working.
        repaint();
    };
    Aktualisieren();
}

TStatistik1::~TStatistik1() {
    if (auto* qt = dynamic_cast<QtBenutzer*>(&a_.benutzer)) qt->FortschrittsbalkenSetzen(nullptr);
}

// Escape ends up here; while Laeuft is set the call is dropped and the dialog stays open.
void TStatistik1::reject() {
    // The export needs the dialog until it is done.
    if (!steuerung_.Laeuft) DialogAnsicht::reject();
}

void TStatistik1::closeEvent(QCloseEvent* ereignis) {
    // Closing through the window frame is refused the same way while Laeuft is set.
    if (steuerung_.Laeuft)
        ereignis->ignore();
    else
        DialogAnsicht::closeEvent(ereignis);
}

void TStatistik1::StatistikenErstellenClick() {
    // PDF mode leaves the whole job to the controller. Any other mode asks for the chosen internal
    // report, and an empty optional opens nothing.
    if (steuerung_.modus == StatistikModus::PDF) {
        steuerung_.StatistikenErstellenClick();
        return;
    }
    const std::optional<Statistik1::InternerBericht> bericht = steuerung_.InternerBerichtGewaehlt();
    if (!bericht) return;
    // The busy state is set around the construction of TInterneStat only, not around its display.
    a_.benutzer.Beschaeftigt(true);
    auto* ansicht = new TInterneStat(a_, bericht->art, bericht->option, this);
    a_.benutzer.Beschaeftigt(false);
    ansicht->setAttribute(Qt::WA_DeleteOnClose);
    Unterdialog(ansicht);
}

void TStatistik1::OptionenClick() {
    // The options dialog opens without asking the controller and deletes itself when closed.
    auto* dialog = new TStatistikOptionForm(a_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Unterdialog(dialog);
}

void TStatistik1::DatenExportClick() {
    // Cleared first, so the check after the next mode click does not reopen the export dialog.
    steuerung_.DatenExportOeffnen = false;
    auto* dialog = new TExtraExportForm(a_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Unterdialog(dialog);
}

void TStatistik1::DesignerClick() {
    // Same pattern as DatenExportClick, for the designer flag.
    steuerung_.DesignerOeffnen = false;
    auto* dialog = new TPDFConfigForm(a_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Unterdialog(dialog);
}

void TStatistik1::Zeichnen() {
    // modus and bereich serve as button ids, matching the ids given in the constructor.
    modi_->button(static_cast<int>(steuerung_.modus))->setChecked(true);
    for (std::size_t i = 0; i < steuerung_.Kategorien.size(); ++i)
        Zustand(kategorien_->button(static_cast<int>(i)),
                {steuerung_.Kategorien[i].Enabled, steuerung_.Kategorien[i].Visible});
    for (std::size_t i = 0; i < steuerung_.Kategorien.size(); ++i)
        kategorien_->button(static_cast<int>(i))->setText(QText(steuerung_.Kategorien[i].Caption));
    kategorien_->button(static_cast<int>(steuerung_.bereich))->setChecked(true);
    titel_->setText(QText(steuerung_.PanelTitel));
    // The category title repeats the caption of the current category's button.
    kategorieTitel_->setText(QText(steuerung_.Kategorien[std::size_t(steuerung_.bereich)].Caption));
    for (std::size_t i = 0; i < haken_.size(); ++i) {
        haken_[i]->setText(QText(steuerung_.CheckBox[i].Caption));
        haken_[i]->setVisible(steuerung_.CheckBox[i].Visible);
    }
    // The bar shows only in HTML mode and only when the controller's Fortschritt is visible.
    fortschritt_->setVisible(steuerung_.modus == StatistikModus::HTML &&
                             steuerung_.Fortschritt.Visible);
    warten_->setVisible(steuerung_.WartenSichtbar);
    // While the notice shows, modes, categories and panel are disabled together; the options
    // button lies outside auswahl_ and stays usable.
    auswahl_->setEnabled(!steuerung_.WartenSichtbar);
}

}  // namespace zemo
