/*
 * Declares the Qt dialog view over an FtpForm controller, with a directory tree, a log list,
 * folder and status labels and a progress bar. A QtHintergrund member sits beside the controller.
 */
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>
#include <atomic>
#include <memory>

#include "core/schluesselbund.h"
#include "exchange/ftp_form.h"
#include "ui/dialog_ansicht.h"
#include "ui/qt_hintergrund.h"

namespace zemo {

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

    // hintergrund_ is declared before steuerung_, so it is constructed before the controller and
    // destroyed after it.
    QtHintergrund hintergrund_;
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
