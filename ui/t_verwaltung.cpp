/*
 * Builds the file management dialog: a two-column grid of eleven buttons and a back bar, driven by
 * a Verwaltung controller. Some buttons call the controller directly. Others open a sub-dialog
 * that deletes itself on close, and the rest only emit a signal for the owner to handle. Zeigen
 * copies the controller's save, backup and back flags to the widgets. The two Zeigen entry points
 * let the controller set those flags first, and done calls FormClose whenever the dialog ends.
 */
#include "ui/t_verwaltung.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/qt_schluesselbund.h"
#include "ui/t_backup_form.h"
#include "ui/t_ftp_form.h"
#include "ui/t_liga_name.h"
#include "ui/t_setting_form.h"
#include "ui/t_staffel_uebergreifend_form.h"
#include "ui/t_ttvn_export.h"

namespace zemo {

// Every button gets its object name and a minimum height of 40.
QPushButton* TVerwaltung::Knopf(const QString& name, const QString& text) {
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    k->setMinimumHeight(40);
    return k;
}

TVerwaltung::TVerwaltung(Anwendung& a, QWidget* eltern) : QDialog(eltern), a_(a), steuerung_(a) {
    setObjectName(QStringLiteral("TVerwaltung"));
    setWindowTitle(QStringLiteral("ZEMO - Datei Verwaltung"));
    setMinimumWidth(460);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Datei Verwaltung"), this));

    auto* raster = new QGridLayout;
    auto* neu = Knopf("NeueLiga", "Neue Liga anlegen");
    auto* laden = Knopf("LigaLaden", "Liga laden");
    Speichern_ = Knopf("LigaSpeichern", "Liga speichern");
    Backup_ = Knopf("Backup", "Backup");
    auto* uebergreifend = Knopf("Staffeluebergreifend", "Staffelübergreifend");
    auto* ftp = Knopf("FTP", "FTP-Datei-Upload");
    auto* internet = Knopf("Internet", "Internet-Funktionen");
    auto* ttvn = Knopf("TTVNExport", "TTVN Export");
    auto* credits = Knopf("Credits", "Credits");
    auto* einstellungen = Knopf("Einstellungen", "Einstellungen");
    auto* beenden = Knopf("Beenden", "ZEMO beenden");
    QPushButton* reihe[] = {neu,      laden, Speichern_, Backup_,       uebergreifend, ftp,
                            internet, ttvn,  credits,    einstellungen, beenden};
    // Row is i / 2 and column is i % 2, so the eleventh button (i 10, beenden) sits alone in row
    // 5, column 0. The count 11 must match the array.
    for (int i = 0; i < 11; ++i) raster->addWidget(reihe[i], i / 2, i % 2);
    spalte->addLayout(raster);
    // zurueck goes to ZurueckLeiste and is connected to accept at the end, so the back image
    // closes the dialog as accepted.
    ZurueckBild* zurueck = nullptr;
    Zurueck_ = ZurueckLeiste(zurueck, this);
    spalte->addWidget(Zurueck_);

    connect(neu, &QPushButton::clicked, this, [this] {
        // When the controller refuses, no name dialog opens.
        if (!steuerung_.NeueLigaClick()) return;
        auto* name = new TLigaName(a_, this);
        name->setAttribute(Qt::WA_DeleteOnClose);
        connect(name, &TLigaName::ligaAngelegt, this, [this] {
            // The file management closes a moment after the new league was saved.
            QTimer::singleShot(200, this, [this] {
                emit ligaBereit();
                accept();
            });
        });
        name->open();
    });
    connect(laden, &QPushButton::clicked, this, [this] {
        // ligaGewechselt is emitted even when loading failed, because the attempt may have changed
        // the league in memory. Zeigen runs in both cases to refresh the save and backup buttons.
        const bool geladen = steuerung_.LigaLadenClick();
        emit ligaGewechselt();
        if (geladen) {
            emit ligaBereit();
            accept();
        }
        Zeigen();
    });
    connect(Speichern_, &QPushButton::clicked, this, [this] { steuerung_.LigaSpeichernClick(); });
    connect(Backup_, &QPushButton::clicked, this, [this] {
        auto* b = new TBackupForm(a_, this);
        b->setAttribute(Qt::WA_DeleteOnClose);
        b->open();
    });
    connect(einstellungen, &QPushButton::clicked, this, [this] {
        auto* s = new TSettingForm(a_, this);
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->open();
    });
    connect(uebergreifend, &QPushButton::clicked, this, [this] {
        auto* u = new TStaffelUebergreifendForm(a_, this);
        u->setAttribute(Qt::WA_DeleteOnClose);
        u->open();
    });
    connect(ftp, &QPushButton::clicked, this, [this] {
        auto* f = new TFtpForm(a_, DesktopSchluesselbund(), this);
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->open();
    });
    connect(ttvn, &QPushButton::clicked, this, [this] {
        // The dialog must be built before it can be checked, because its controller decides in the
        // constructor whether there is anything to export.
        auto* t = new TTtvnExport(a_, this);
        // Without a league file the dialog has told so and closed before showing.
        if (t->steuerung().Geschlossen) {
            // Never shown, so it is deleted here instead of through WA_DeleteOnClose.
            delete t;
            return;
        }
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->open();
    });
    connect(credits, &QPushButton::clicked, this, [this] { emit creditsGewuenscht(); });
    connect(internet, &QPushButton::clicked, this, [this] { emit internetGewuenscht(); });
    connect(beenden, &QPushButton::clicked, this, [this] { emit beendenGewuenscht(); });
    connect(zurueck, &Bild::geklickt, this, &QDialog::accept);
}

void TVerwaltung::Zeigen() {
    Speichern_->setEnabled(steuerung_.SpeichernAktiv);
    Backup_->setEnabled(steuerung_.BackupAktiv);
    Zurueck_->setVisible(steuerung_.ZurueckSichtbar);
}

void TVerwaltung::ZeigenAusMenue() {
    steuerung_.ZeigenAusMenue();
    Zeigen();
}

void TVerwaltung::ZeigenBeimStart() {
    steuerung_.ZeigenBeimStart();
    Zeigen();
}

// accept, reject and closing all end in done, so FormClose runs on every way out, before the base
// finishes the dialog.
void TVerwaltung::done(int ergebnis) {
    steuerung_.FormClose();
    QDialog::done(ergebnis);
}

}  // namespace zemo
