#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QThread>
#include <string>

#include "exchange/mail_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// The mail dialog: a support request or a fault report. The mail travels on a thread of its
// own, so the window keeps drawing while the server is slow or gone.
class TMailForm : public DialogAnsicht {
    Q_OBJECT
public:
    TMailForm(Anwendung& a, MailModus modus, QWidget* eltern);
    ~TMailForm() override;

    MailForm& steuerung() { return steuerung_; }
    // Whether a mail is on its way (tests wait for its end).
    bool sendet() const { return sender_ != nullptr; }

signals:
    void gesendet();  // the transfer has ended, in either way

private:
    void Zeichnen() override;
    void SendenClick();

    MailForm steuerung_;
    QPlainTextEdit* Text_;
    QProgressBar* Laeuft_;
    QThread* sender_ = nullptr;
    std::string ergebnis_;  // the transfer's error, written by the thread before it ends
};

}  // namespace zemo
