#include "ui/t_spieler_neu_sort.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

TSpielerNeuSort::TSpielerNeuSort(std::unique_ptr<SpielerNeuSort> steuerung, QWidget* eltern)
    : QDialog(eltern), steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSpielerNeuSort"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(380, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));

    auto* mitte = new QHBoxLayout;
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    connect(liste_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int zeile = liste_->row(item);
        Nach([this, zeile] { steuerung_->ListeClick(zeile); });
    });
    mitte->addWidget(liste_, 1);
    auto* pfeile = new QVBoxLayout;
    auto* hoch = new QToolButton(this);
    hoch->setObjectName(QStringLiteral("Hoch"));
    hoch->setArrowType(Qt::UpArrow);
    auto* runter = new QToolButton(this);
    runter->setObjectName(QStringLiteral("Runter"));
    runter->setArrowType(Qt::DownArrow);
    connect(hoch, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HochClick(); }); });
    connect(runter, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->RunterClick(); }); });
    pfeile->addStretch();
    pfeile->addWidget(hoch);
    pfeile->addWidget(runter);
    pfeile->addStretch();
    mitte->addLayout(pfeile);
    spalte->addLayout(mitte, 1);

    // The caption is part of the box: a click on it ticks the box as well.
    global_ = new QCheckBox(QStringLiteral("Sortierung global übernehmen"), this);
    global_->setObjectName(QStringLiteral("Global"));
    connect(global_, &QCheckBox::clicked, this,
            [this] { Nach([this] { steuerung_->GlobalClick(); }); });
    spalte->addWidget(global_);

    auto* unten = new QHBoxLayout;
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_->AbbrechenClick(); }); });
    unten->addWidget(abbrechen);
    ZurueckBild* zurueck = nullptr;
    unten->addWidget(ZurueckLeiste(zurueck, this), 1);
    connect(zurueck, &Bild::geklickt, this,
            [this] { Nach([this] { steuerung_->ZurueckClick(); }); });
    spalte->addLayout(unten);

    Aktualisieren();
}

void TSpielerNeuSort::Nach(const std::function<void()>& handler) {
    if (zeichnet_) return;
    handler();
    if (steuerung_->geschlossen) {
        QDialog::accept();
        return;
    }
    Aktualisieren();
}

void TSpielerNeuSort::reject() {
    Nach([this] { steuerung_->AbbrechenClick(); });
}

void TSpielerNeuSort::Aktualisieren() {
    zeichnet_ = true;
    const SpielerNeuSort& s = *steuerung_;
    // Lines are changed in place: a click's item must outlive the redraw it causes.
    const int n = static_cast<int>(s.Liste.size());
    for (int i = 0; i < n; ++i) {
        QListWidgetItem* item = liste_->item(i);
        if (!item) item = new QListWidgetItem(liste_);
        const QString text = QText(s.Liste[static_cast<std::size_t>(i)]);
        if (item->text() != text) item->setText(text);
    }
    while (liste_->count() > n) delete liste_->takeItem(liste_->count() - 1);
    liste_->setCurrentRow(n > 0 ? s.ListeIndex : -1);
    global_->setChecked(s.Global);
    zeichnet_ = false;
}

}  // namespace zemo
