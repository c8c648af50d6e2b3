#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "shell/haupt_menue.h"

namespace zemo {

class Bild;
class TVerwaltung;

// The main window: the picture menu over the current league.
class TMain : public QWidget {
    Q_OBJECT
public:
    explicit TMain(Anwendung& a);

    // The start timer's first tick: the league of the command line, or the splash and the
    // file management. `mitIntro` false skips the splash (tests).
    void Starten(const std::optional<std::string>& ersterParameter, bool mitIntro = true);

    Main& steuerung() { return steuerung_; }
    TVerwaltung* verwaltung() { return verwaltung_; }
    // Draws what the controller says: highlights, service panel, project name, labels.
    void Aktualisieren();

signals:
    void gestartet();  // the main window is shown with a league

protected:
    void mouseMoveEvent(QMouseEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BereichOeffnen(Bereich b);
    void VerwaltungOeffnen(bool beimStart);
    // Each over `eltern`, which waits until it closes: the main window, or the file management
    // when the internet chooser was opened from there.
    void MailOeffnen(QWidget* eltern);  // in the mode the menu has set
    void InternetOeffnen(QWidget* eltern);
    void AbgleichOeffnen(QWidget* eltern);
    void Platzieren();

    Anwendung& a_;
    Main steuerung_;
    std::array<Bild*, kBereiche> bereiche_{};
    Bild* hersteller_;
    Bild* abgleich_;
    QLabel* projektname_;
    QWidget* servicePanel_;
    QTimer serviceTimer_;
    QLabel* sperrLabel_;
    QLabel* onlineLabel_;
    TVerwaltung* verwaltung_ = nullptr;
};

}  // namespace zemo
