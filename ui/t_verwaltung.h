#pragma once

#include <QDialog>
#include <QPushButton>

#include "shell/verwaltung.h"

namespace zemo {

// "ZEMO - Datei Verwaltung": new league, load, save, backup, settings, exit.
class TVerwaltung : public QDialog {
    Q_OBJECT
public:
    TVerwaltung(Anwendung& a, QWidget* eltern);

    // From the main menu, or at start when a league must be created or loaded first.
    void ZeigenAusMenue();
    void ZeigenBeimStart();
    Verwaltung& steuerung() { return steuerung_; }

signals:
    void ligaBereit();         // a league was created or loaded
    void ligaGewechselt();     // a load was tried: the league in memory may be another now
    void beendenGewuenscht();  // "ZEMO beenden"
    void creditsGewuenscht();
    void internetGewuenscht();  // the chooser of the internet functions

protected:
    void done(int ergebnis) override;

private:
    void Zeigen();
    QPushButton* Knopf(const QString& name, const QString& text);
    Anwendung& a_;
    Verwaltung steuerung_;
    QPushButton* Speichern_;
    QPushButton* Backup_;
    QWidget* Zurueck_;
};

}  // namespace zemo
