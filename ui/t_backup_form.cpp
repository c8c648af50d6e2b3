/*
 * Lets the user pick a folder in a tree that lists only directories, and shows where the backup
 * will go. Each change of the current folder is reported to the BackupForm controller, and the
 * target path is read back from it. Backup starten closes the dialog only when the controller
 * reports success.
 */
#include "ui/t_backup_form.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/qt_benutzer.h"

namespace zemo {

TBackupForm::TBackupForm(Anwendung& a, QWidget* eltern) : QDialog(eltern), steuerung_(a) {
    setObjectName(QStringLiteral("TBackupForm"));
    setWindowTitle(QString::fromUtf8(BackupForm::kTitel));
    resize(520, 460);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(BackupForm::kTitel), this));
    spalte->addWidget(new QLabel(QStringLiteral("Laufwerk und Verzeichnis :"), this));

    modell_ = new QFileSystemModel(this);
    // Only folders and drives are listed, without . and .., so every pick is a directory.
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modell_->setRootPath(QStringLiteral("/"));
    Ordner_ = new QTreeView(this);
    Ordner_->setObjectName(QStringLiteral("Ordner"));
    Ordner_->setModel(modell_);
    // Column 0 holds the name; the size, type and date columns are hidden.
    for (int spalteNr = 1; spalteNr < modell_->columnCount(); ++spalteNr)
        Ordner_->hideColumn(spalteNr);
    Ordner_->header()->hide();
    const QModelIndex start = modell_->index(QString::fromStdString(a.pfade.Pfad_Files.string()));
    // This is set before the currentChanged connection below, so the start folder is not sent to
    // OrdnerGewaehlt; the target field starts from the controller's own Ziel.
    Ordner_->setCurrentIndex(start);
    Ordner_->scrollTo(start);
    spalte->addWidget(Ordner_, 1);

    spalte->addWidget(new QLabel(QStringLiteral("Das Backup wird angelegt in :"), this));
    Ziel_ = new QLineEdit(QString::fromStdString(steuerung_.Ziel().string()), this);
    Ziel_->setObjectName(QStringLiteral("Ziel"));
    Ziel_->setReadOnly(true);
    spalte->addWidget(Ziel_);

    auto* knoepfe = new QHBoxLayout;
    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setFixedWidth(32);
    auto* starten = new QPushButton(QStringLiteral("Backup starten"), this);
    starten->setObjectName(QStringLiteral("BackupStarten"));
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(starten);
    spalte->addLayout(knoepfe);
    ZurueckBild* zurueck = nullptr;
    // ZurueckLeiste sets zurueck, which is connected further down.
    spalte->addWidget(ZurueckLeiste(zurueck, this));

    connect(Ordner_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                steuerung_.OrdnerGewaehlt(modell_->filePath(i).toStdString());
                Ziel_->setText(QString::fromStdString(steuerung_.Ziel().string()));
            });
    connect(starten, &QPushButton::clicked, this, [this] {
        // If the controller reports failure, the dialog stays open.
        if (steuerung_.BackupStartenClick()) accept();
    });
    connect(hilfe, &QPushButton::clicked, this, [&a] { a.benutzer.Meldung(BackupForm::kHilfe); });
    connect(zurueck, &Bild::geklickt, this, &QDialog::reject);
}

}  // namespace zemo
