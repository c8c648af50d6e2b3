/*
 * Builds the settings dialog with one path row per SettingForm::kZeilen and a folder tree for
 * choosing a directory. Edits write into the controller's paths, and buttons call the controller
 * and then Zeigen. Zeigen copies the paths and the tree's visibility and selection back into the
 * widgets. Unlike the other dialogs it is a plain QDialog, redrawn only by explicit Zeigen calls;
 * the back picture calls ZurueckClick and then accepts.
 */
#include "ui/t_setting_form.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/dialoge.h"

namespace zemo {

TSettingForm::TSettingForm(Anwendung& a, QWidget* eltern) : QDialog(eltern), steuerung_(a) {
    setObjectName(QStringLiteral("TSettingForm"));
    setWindowTitle(QString::fromUtf8(SettingForm::kTitel));
    // Only the back picture leaves the dialog, and only it stores.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(640, 360);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(SettingForm::kTitel), this));

    auto* raster = new QGridLayout;
    for (int z = 0; z < SettingForm::kZeilen; ++z) {
        raster->addWidget(new QLabel(QString::fromUtf8(SettingForm::kBeschriftung[z]), this), z, 0);
        Pfad_[z] = new QLineEdit(this);
        Pfad_[z]->setObjectName(QStringLiteral("Pfad%1").arg(z + 1));
        raster->addWidget(Pfad_[z], z, 1);
        auto* suchen = new QPushButton(QStringLiteral("Durchsuchen"), this);
        suchen->setObjectName(QStringLiteral("Durchsuchen%1").arg(z + 1));
        raster->addWidget(suchen, z, 2);
        // Typing writes straight into Pfad[z] without calling Zeigen, so the cursor is not
        // disturbed. Zeigen's setText does not raise textEdited, so redrawing never writes back.
        connect(Pfad_[z], &QLineEdit::textEdited, this,
                [this, z](const QString& t) { steuerung_.Pfad[z] = t.toStdString(); });
        connect(suchen, &QPushButton::clicked, this, [this, z] {
            steuerung_.DurchsuchenClick(z);
            Zeigen();
        });
    }
    spalte->addLayout(raster);

    Auswahl_ = new QWidget(this);
    Auswahl_->setObjectName(QStringLiteral("Auswahl"));
    auto* auswahlSpalte = new QVBoxLayout(Auswahl_);
    modell_ = new QFileSystemModel(this);
    // The tree lists only directories, without "." and "..", starting from the file system root.
    modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modell_->setRootPath(QStringLiteral("/"));
    Baum_ = new QTreeView(Auswahl_);
    Baum_->setModel(modell_);
    // Every column except the name is hidden, and so is the header, leaving a plain folder tree.
    for (int s = 1; s < modell_->columnCount(); ++s) Baum_->hideColumn(s);
    Baum_->header()->hide();
    auswahlSpalte->addWidget(Baum_);
    auto* auswahlKnoepfe = new QHBoxLayout;
    auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), Auswahl_);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), Auswahl_);
    auswahlKnoepfe->addStretch();
    auswahlKnoepfe->addWidget(uebernehmen);
    auswahlKnoepfe->addWidget(abbrechen);
    auswahlSpalte->addLayout(auswahlKnoepfe);
    spalte->addWidget(Auswahl_, 1);
    spalte->addStretch();

    ZurueckBild* zurueck = nullptr;
    // ZurueckLeiste sets zurueck through the reference it is given, and the later connect depends
    // on that.
    spalte->addWidget(ZurueckLeiste(zurueck, this));

    connect(uebernehmen, &QPushButton::clicked, this, [this] {
        // The path of the tree's current index is handed over, and Zeigen then shows the
        // controller's result.
        steuerung_.AuswahlUebernehmen(modell_->filePath(Baum_->currentIndex()).toStdString());
        Zeigen();
    });
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        steuerung_.AuswahlAbbrechen();
        Zeigen();
    });
    connect(zurueck, &Bild::geklickt, this, [this] {
        steuerung_.ZurueckClick();
        // accept() ends the dialog as accepted once the controller has handled the back click.
        accept();
    });
    Zeigen();
}

void TSettingForm::Zeigen() {
    for (int z = 0; z < SettingForm::kZeilen; ++z)
        Pfad_[z]->setText(QString::fromStdString(steuerung_.Pfad[z]));
    Auswahl_->setVisible(steuerung_.AuswahlSichtbar);
    if (steuerung_.AuswahlSichtbar) {
        // The tree selects and scrolls to the controller's folder, so it opens where that row's
        // choice starts.
        const QModelIndex i = modell_->index(QString::fromStdString(steuerung_.AuswahlOrdner));
        Baum_->setCurrentIndex(i);
        Baum_->scrollTo(i);
    }
}

}  // namespace zemo
