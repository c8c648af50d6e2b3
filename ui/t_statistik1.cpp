#include "ui/t_statistik1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "stats/statistik_optionen.h"
#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/t_interne_stat.h"

namespace zemo {

namespace {

// The modes of the dialog; the first is the internal view.
constexpr const char* kModi[] = {"Intern", "Word", "PDF", "HTML", " Daten"};
constexpr const char* kModusNamen[] = {"Intern", "Word", "PDF", "HTML", "Daten"};
constexpr int kIntern = 0;

QPushButton* Schalter(const QString& text, const QString& name, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setCheckable(true);
    k->setAutoDefault(false);
    k->setMinimumHeight(30);
    return k;
}

}  // namespace

TStatistik1::TStatistik1(Anwendung& a, QWidget* eltern) : DialogAnsicht(eltern, {}, {}), a_(a) {
    setObjectName(QStringLiteral("TStatistik1"));
    setWindowTitle(QStringLiteral("Statistiken"));
    resize(660, 480);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Statistiken"), this));

    auto* modusZeile = new QHBoxLayout;
    modi_ = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(std::size(kModi)); ++i) {
        auto* k = Schalter(QString::fromUtf8(kModi[i]), QString::fromUtf8(kModusNamen[i]), this);
        modi_->addButton(k, i);
        modusZeile->addWidget(k);
    }
    modusZeile->addStretch();
    connect(modi_, &QButtonGroup::idClicked, this, [this](int i) { ModusClick(i); });
    spalte->addLayout(modusZeile);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    kategorien_ = new QButtonGroup(this);
    const auto& liste = StatistikKategorien();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const QString name = QString::fromUtf8(liste[static_cast<std::size_t>(i)].name);
        auto* k = Schalter(name, QString(name).remove(QLatin1Char(' ')), this);
        k->setMinimumWidth(150);
        kategorien_->addButton(k, i);
        links->addWidget(k);
    }
    links->addStretch();
    connect(kategorien_, &QButtonGroup::idClicked, this, [this](int i) { KategorieClick(i); });
    mitte->addLayout(links);

    auto* panel = new QGroupBox(this);
    auto* rechts = new QVBoxLayout(panel);
    auto* kopf = new QLabel(QStringLiteral("Interne Statistik"), panel);
    QFont f = kopf->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    kopf->setFont(f);
    rechts->addWidget(kopf);
    titel_ = new QLabel(panel);
    titel_->setObjectName(QStringLiteral("KategorieTitel"));
    rechts->addWidget(titel_);
    optionen_ = new QListWidget(panel);
    optionen_->setObjectName(QStringLiteral("Optionen"));
    connect(optionen_, &QListWidget::itemDoubleClicked, this,
            [this] { StatistikenErstellenClick(); });
    rechts->addWidget(optionen_, 1);
    erstellen_ = new QPushButton(QStringLiteral("Statistiken erstellen"), panel);
    erstellen_->setObjectName(QStringLiteral("StatistikenErstellen"));
    erstellen_->setAutoDefault(false);
    connect(erstellen_, &QPushButton::clicked, this, [this] { StatistikenErstellenClick(); });
    rechts->addWidget(erstellen_);
    mitte->addWidget(panel, 1);
    spalte->addLayout(mitte, 1);

    spalte->addLayout(Fusszeile({}, {}, false));

    KategorieClick(0);
}

int TStatistik1::Option() const { return std::max(0, optionen_->currentRow()); }

void TStatistik1::ModusClick(int modus) {
    // The other modes are still to come; the internal one stays down.
    if (modus != kIntern) NichtVerfuegbar(a_);
    Aktualisieren();
}

void TStatistik1::KategorieClick(int kategorie) {
    const StatistikKategorie& k = StatistikKategorien()[static_cast<std::size_t>(kategorie)];
    if (!k.art) {
        // Not in the internal view: the previous category stays down.
        NichtVerfuegbar(a_);
        Aktualisieren();
        return;
    }
    kategorie_ = kategorie;
    optionen_->clear();
    for (const char* option : k.optionen) optionen_->addItem(QString::fromUtf8(option));
    if (optionen_->count() > 0) optionen_->setCurrentRow(0);
    Aktualisieren();
}

void TStatistik1::StatistikenErstellenClick() {
    const StatistikKategorie& k = StatistikKategorien()[static_cast<std::size_t>(kategorie_)];
    if (!k.art) return;
    a_.benutzer.Beschaeftigt(true);
    auto* ansicht = new TInterneStat(a_, *k.art, Option(), this);
    a_.benutzer.Beschaeftigt(false);
    ansicht->setAttribute(Qt::WA_DeleteOnClose);
    // The chooser waits for the view.
    WartetAuf(this, ansicht);
    connect(ansicht, &QDialog::finished, this, [this] { Aktualisieren(); });
    ansicht->open();
}

void TStatistik1::Zeichnen() {
    modi_->button(kIntern)->setChecked(true);
    kategorien_->button(kategorie_)->setChecked(true);
    const StatistikKategorie& k = StatistikKategorien()[static_cast<std::size_t>(kategorie_)];
    titel_->setText(QString::fromUtf8(k.name));
    optionen_->setVisible(!k.optionen.empty());
}

}  // namespace zemo
