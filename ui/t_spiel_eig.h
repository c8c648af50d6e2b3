/*
 * Declares the dialog that edits one match across four pages: match data, line-up, results and
 * report. It owns a SpielEig controller by value and keeps one widget pointer for each control.
 * Each page has a builder (the Seite… methods) and a redraw (the Zeichne… methods). Abgedeckt
 * wraps page content in a stack together with a covering group box and its caption. The line-up
 * and results pages each keep such a stack, box and caption trio.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <array>
#include <functional>
#include <vector>

#include "results/spiel_eig.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// Only declared here; the dialog reaches it through the pointer zurueck_.
class ZurueckBild;

// "Spiel bearbeiten": one match on four pages — match data, line-up, results, report.
class TSpielEig : public DialogAnsicht {
    Q_OBJECT
public:
    // runde 1/2; slot 1..140, or 0 for a new pairing.
    TSpielEig(Anwendung& a, int runde, int slot, QWidget* eltern);

    // Returns the controller by reference; it is a member, so the reference is valid only while
    // this dialog exists.
    SpielEig& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;
    // The results grid's box the controller names.
    void FokusSetzen() override;

    // One side's line-up controls.
    struct KaderAnsicht {
        QLabel* team;
        QListWidget* liste;
        // Three doubles with two player boxes each, addressed as doppel[doubles][player];
        // doppelLabel has one label per doubles.
        std::array<std::array<QComboBox*, 2>, 3> doppel;
        std::array<QLabel*, 3> doppelLabel;
        QPushButton* optionen;
        QWidget* optionenPanel;
        QPushButton *neuerSpieler, *kampflos, *neuEinlesen, *neuSortieren;
    };
    // One game's row of the results grid.
    struct RasterAnsicht {
        QLabel* nr;
        QLabel *heim, *gast;
        QComboBox* ergebnis;
        QCheckBox *kl, *agg;
        QLabel* urteil;
        // One entry box per set, kSaetze in all, matching the satzKopf_ headings.
        std::array<QLineEdit*, kSaetze> saetze;
    };

    QWidget* SeiteSpieldaten();
    QWidget* SeiteAufstellung();
    QWidget* SeiteErgebnisse();
    QWidget* SeiteBericht();
    // Its three reference parameters receive the stack, cover box and cover caption, the same trio
    // kept in the aufstellung… and ergebnis… members.
    QWidget* Abgedeckt(QWidget* inhalt, QStackedWidget*& stapel, QGroupBox*& deckel,
                       QLabel*& deckelText);
    QWidget* KaderSpalte(int seite);
    QWidget* Knopfleiste();

    void DoppelAuswahl();
    void ZeichneSpieldaten();
    void ZeichneAufstellung();
    void ZeichneErgebnisse();
    void ZeichneBericht();

    // A reference member: the Anwendung must outlive this dialog.
    Anwendung& a_;
    // Held by value, unlike the unique_ptr controllers of the other editors here, so it is created
    // and destroyed with the dialog.
    SpielEig steuerung_;

    // One button for each of the four pages.
    std::array<QPushButton*, 4> reiter_;
    QStackedWidget* seiten_;

    // "Spieldaten"
    QLabel* systemLabel_;
    QComboBox* varSystem_;
    QDateEdit* datum_;
    QLabel* wochentag_;
    QLabel* feiertagArt_;
    QLabel* feiertagZeile_;
    QLineEdit* uhrzeit_;
    QComboBox* heim_;
    QComboBox* gast_;
    QComboBox* kampflos_;
    QComboBox* meldekopfH_;
    QComboBox* meldekopfA_;
    QLabel* spielNrPrefix_;
    QLineEdit* spielNr_;
    QCheckBox *verlegt_, *verlegtUnbekannt_, *heimrechtGetauscht_, *spielstaette_;
    QPushButton* heimrecht_;
    QPushButton* gebuehr_;
    QGroupBox* gebuehrPanel_;
    QLineEdit* gebuehrBetrag_;
    QComboBox* empfaenger_;

    // "Aufstellung"
    QStackedWidget* aufstellungStapel_;
    QGroupBox* aufstellungDeckel_;
    QLabel* aufstellungDeckelText_;
    std::array<KaderAnsicht, 2> kader_;
    QPushButton* doppelAutomatisch_;

    // "Ergebnisse"
    QStackedWidget* ergebnisStapel_;
    QGroupBox* ergebnisDeckel_;
    QLabel* ergebnisDeckelText_;
    std::array<QLabel*, kSaetze> satzKopf_;  // one heading above each column of set boxes
    // One row per game of the match, kSpieleJeSpiel rows.
    std::array<RasterAnsicht, kSpieleJeSpiel> raster_;
    QLabel* endergebnis_;
    QPushButton* eingabeArt_;
    QCheckBox* autoSaetze_;
    QCheckBox* freieReihenfolge_;
    QPushButton* ergebnisOptionen_;
    QWidget* ergebnisOptionenPanel_;
    QCheckBox *abbruch_, *umgewertet_, *nichtAngetreten_;

    // "Bericht"
    QTimeEdit* beginn_;
    QTimeEdit* ende_;
    QCheckBox *trikotHeim_, *trikotGast_, *banden_, *zaehlgeraete_;
    QLineEdit *unterHeim_, *unterGast_, *unterSR_, *acceptHeim_, *acceptGast_;
    QCheckBox* bestaetigt_;
    QPlainTextEdit* bericht_;
    QPushButton* berichtSpeichern_;
    QPushButton* berichtLoeschen_;

    // Below the pages.
    QPushButton* spielLoeschen_;
    QPushButton* ergebnisLoeschen_;
    // Starts null; it is the only pointer member given a default.
    ZurueckBild* zurueck_ = nullptr;
    QWidget* zurueckLeiste_;
};

}  // namespace zemo
