/*
 * Builds the support or fault-report mail form on a MailForm controller and sends the mail on a
 * QThread. SendenClick has the controller prepare a job and runs MailSenden with it on the thread.
 * When the thread finishes, the error text goes back to the controller on the GUI side and
 * gesendet is emitted. Zeichnen shows the body and keeps the progress bar visible while Sendet is
 * set.
 */
#include "ui/t_mail_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/bindung.h"
#include "ui/dialoge.h"
#include "ui/qt_schluesselbund.h"

namespace zemo {

TMailForm::TMailForm(Anwendung& a, MailModus modus, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      steuerung_(a, modus, DesktopSchluesselbund()) {
    setObjectName(QStringLiteral("TMailForm"));
    setWindowTitle(QText(MailForm::kTitel));
    resize(560, 560);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(MailForm::kTitel), this));

    auto* art = new QHBoxLayout;
    art->addWidget(bindungen_.Option(steuerung_.Support, this,
                                     [this] { steuerung_.ModusClick(MailModus::Support); }));
    art->addWidget(bindungen_.Option(steuerung_.Fehler, this,
                                     [this] { steuerung_.ModusClick(MailModus::Fehler); }));
    art->addStretch();
    spalte->addLayout(art);

    auto* felder = new QFormLayout;
    // Name, address and subject share one row form, each labelled with its field's Caption.
    for (Eingabefeld* f : {&steuerung_.Name, &steuerung_.EMail, &steuerung_.Betreff})
        felder->addRow(QText(f->Caption), bindungen_.Edit(*f, this));
    auto* anhang = new QHBoxLayout;
    anhang->addWidget(bindungen_.Edit(steuerung_.Anhang, this), 1);
    anhang->addWidget(
        bindungen_.Knopf(steuerung_.Durchsuchen, this, [this] { steuerung_.DurchsuchenClick(); }));
    felder->addRow(QText(steuerung_.Anhang.Caption), anhang);
    // The password row is added only if the controller marks it visible at construction; it is
    // never added later.
    if (steuerung_.Passwort.Visible) {
        QLineEdit* passwort = bindungen_.Edit(steuerung_.Passwort, this);
        passwort->setEchoMode(QLineEdit::Password);
        felder->addRow(QText(steuerung_.Passwort.Caption), passwort);
    }
    spalte->addLayout(felder);

    Text_ = new QPlainTextEdit(this);
    Text_->setObjectName(QStringLiteral("Text"));
    Text_->setTabChangesFocus(true);
    // textChanged also fires on setPlainText, so changes made while zeichnet() holds are not
    // written back.
    connect(Text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!zeichnet()) steuerung_.Text = Text_->toPlainText().toStdString();
    });
    spalte->addWidget(Text_, 1);

    Laeuft_ = new QProgressBar(this);
    Laeuft_->setObjectName(QStringLiteral("Laeuft"));
    Laeuft_->setRange(0, 0);  // no steps to count: it only shows that the mail is on its way
    spalte->addWidget(Laeuft_);

    auto* senden = bindungen_.Knopf(steuerung_.Senden, this, [this] { SendenClick(); });
    spalte->addLayout(Fusszeile([this] { steuerung_.ZurueckClick(); }, {senden}, false));
    Aktualisieren();
}

TMailForm::~TMailForm() {
    // The transfer has time limits of its own; it ends before its data goes.
    if (sender_) sender_->wait();
}

void TMailForm::SendenClick() {
    // One transfer at a time: a click while sending is ignored.
    if (sender_) return;
    auto auftrag = steuerung_.SendenVorbereiten();
    Aktualisieren();
    // No job means nothing is sent; the redraw above has already shown the controller's state.
    if (!auftrag) return;
    // The job is moved into the lambda, so the thread works on its own copy; ergebnis_ is the only
    // shared value, and it is read after finished.
    sender_ = QThread::create([this, auftrag = std::move(*auftrag)] {
        ergebnis_ = MailSenden(auftrag.einstellungen, auftrag.nachricht);
    });
    connect(sender_, &QThread::finished, this, [this] {
        // deleteLater, because the thread object is still emitting finished. sender_ is cleared
        // first, so sendet() is false before the controller hears the result.
        sender_->deleteLater();
        sender_ = nullptr;
        Nach([this] { steuerung_.SendenFertig(ergebnis_); });
        emit gesendet();
    });
    sender_->start();
    Aktualisieren();
}

void TMailForm::Zeichnen() {
    const QString text = QText(steuerung_.Text);
    if (Text_->toPlainText() != text) Text_->setPlainText(text);
    // The body is locked while the mail is being sent.
    Text_->setReadOnly(steuerung_.Sendet);
    Laeuft_->setVisible(steuerung_.Sendet);
}

}  // namespace zemo
