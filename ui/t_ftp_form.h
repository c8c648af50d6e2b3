#pragma once

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>
#include <atomic>
#include <memory>
#include <thread>

#include "core/schluesselbund.h"
#include "exchange/ftp_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// Runs the FTP work on a thread of its own and hands the rest back to the window's thread,
// so the window keeps drawing and "Transfer abbrechen" can be pressed.
class QtFtpHintergrund final : public FtpHintergrund {
public:
    // `ausfuehren` runs the rest on the window's thread, as the window runs a handler.
    using Ausfuehren = std::function<void(const std::function<void()>&)>;
    QtFtpHintergrund(QObject* fenster, Ausfuehren ausfuehren)
        : fenster_(fenster), ausfuehren_(std::move(ausfuehren)) {}
    ~QtFtpHintergrund() override { Warten(); }
    void Starten(std::function<void()> arbeit, std::function<void()> danach) override;
    void Warten();

private:
    QObject* fenster_;
    Ausfuehren ausfuehren_;
    std::thread faden_;
};

// "FTP-Transfer für HTML-Dateien".
class TFtpForm : public DialogAnsicht {
    Q_OBJECT
public:
    TFtpForm(Anwendung& a, Schluesselbund& schluesselbund, QWidget* eltern);
    ~TFtpForm() override;

    FtpForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;
    void ListeZeichnen();
    void Schliessen();

    QtFtpHintergrund hintergrund_;
    FtpForm steuerung_;
    QTreeWidget* verzeichnis_;
    QListWidget* protokoll_;
    QLabel* ordner_;
    QLabel* laeuft_;
    QProgressBar* fortschritt_;
    int gezeichneterStand_ = -1;
    bool schliessenGewuenscht_ = false;
    std::shared_ptr<std::atomic<bool>> neuigkeitUnterwegs_;
};

}  // namespace zemo
