#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>

#include "teams/spieler_editieren.h"

namespace zemo {

// "Spieler editieren": a roster player's data and remark.
class TSpielerEditieren : public QDialog {
    Q_OBJECT
public:
    TSpielerEditieren(std::unique_ptr<SpielerEditieren> steuerung, QWidget* eltern);

    SpielerEditieren& steuerung() { return *steuerung_; }
    void Aktualisieren();

signals:
    void geaendert();  // the record may have changed: the caller redraws

protected:
    void reject() override;  // Escape and the title bar close as "Abbrechen" does
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Runs a handler of the controller, then closes or redraws.
    void Nach(const std::function<void()>& handler);

    std::unique_ptr<SpielerEditieren> steuerung_;
    bool zeichnet_ = false;
    QLineEdit *vorname_, *nachname_, *gebDatum_, *ersatz_, *spielerNr_;
    // Jugend, Sperrvermerk, Reserve, SES, Weiblich, Gesperrt, JES, WenigSpiele, JuFo
    std::array<QCheckBox*, 9> flags_;
    QPushButton* vereinswechsel_;
    QLabel *wechselHinweis_, *vermerkHinweis_, *liveHinweis_;
    QPlainTextEdit* vermerk_;
};

}  // namespace zemo
