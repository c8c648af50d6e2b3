#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/spieler_editieren.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Spieler editieren": a roster player's data and remark.
class TSpielerEditieren : public DialogAnsicht {
    Q_OBJECT
public:
    TSpielerEditieren(std::unique_ptr<SpielerEditieren> steuerung, QWidget* eltern);

    SpielerEditieren& steuerung() { return *steuerung_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Zeichnen() override;

    std::unique_ptr<SpielerEditieren> steuerung_;
    QLineEdit *vorname_, *nachname_, *gebDatum_, *ersatz_, *spielerNr_;
    // Jugend, Sperrvermerk, Reserve, SES, Weiblich, Gesperrt, JES, WenigSpiele, JuFo
    std::array<QCheckBox*, kSpielerFlagBoxen.size()> flags_;  // in the order of kSpielerFlagBoxen
    QPushButton* vereinswechsel_;
    QLabel *wechselHinweis_, *vermerkHinweis_, *liveHinweis_;
    QPlainTextEdit* vermerk_;
};

}  // namespace zemo
