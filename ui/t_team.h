/*
 * Declares the team view, a DialogAnsicht that owns a Team controller by value and keeps pointers
 * to the widgets of a team column and three tab groups (players, team data, remarks). It overrides
 * the show event, an event filter, the base's Zeichnen hook and UnterdialogZu. Four private
 * methods each return one QWidget for the column and the three groups.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "teams/team.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "ZEMO - Teams und Spieler": the team list, the current team's roster, data and remarks.
class TTeam : public DialogAnsicht {
    Q_OBJECT
public:
    TTeam(Anwendung& a, QWidget* eltern);

    // Hands out the owned controller by reference, so the reference is valid only while this view
    // exists.
    Team& steuerung() { return steuerung_; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Zeichnen() override;
    void UnterdialogZu() override;  // the roster is packed again
    QWidget* TeamSpalte();
    QWidget* SeiteSpieler();
    QWidget* SeiteTeamdaten();
    QWidget* SeiteVermerke();

    // Held by reference, so the Anwendung must outlive the view.
    Anwendung& a_;
    Team steuerung_;

    QLabel* kopf_;
    QListWidget* teamListe_;
    QListWidget* slotSpalte_;
    QToolButton *teamHoch_, *teamRunter_;
    QPushButton *neuesTeam_, *vereinsnameAendern_, *teamLoeschen_, *importieren_, *exportieren_,
        *quittungen_, *teamcheck_;
    QTabWidget* seiten_;

    // "Spieler"
    QListWidget* kader_;
    QToolButton *spielerHoch_, *spielerRunter_;
    QPushButton *neuerSpieler_, *spielerBearbeiten_, *spielerLoeschen_, *kampflos_,
        *listeImportieren_, *sperrAendern_, *hinRueckrunde_;
    QLabel* sperrZeile_;

    // "Teamdaten"
    QWidget* teamdaten_;
    QComboBox *spieltag_, *spieltag2_;
    QLineEdit *zeit_, *zeit2_, *ballfarbe_;
    QCheckBox *zurueckgezogen_, *gestrichen_, *verlegBefreit_;
    QLabel* anschriften_;
    QPushButton* anschriftenAendern_;

    // "Vermerke"
    QWidget* vermerke_;
    QPlainTextEdit *vermerkOffiziell_, *vermerkIntern_;
    QPushButton* aenderungenUebernehmen_;
};

}  // namespace zemo
