/*
 * Every widget handler of a dialog view goes through Nach and Ausfuehren, which skip it while the
 * view draws or once the controller is done, run it, emit geaendert, and then either close through
 * done or redraw and perhaps set the focus. Aktualisieren raises zeichnet_ around drawing the
 * bindings and then Zeichnen, so the signals widgets send while being drawn are dropped. done
 * emits schliesstGleich before QDialog closes, and WartetAuf uses it to enable the waiting window
 * first. Unterdialog ties a self-deleting sub-dialog to this view's redraws.
 */
#include "ui/dialog_ansicht.h"

#include <QPushButton>

#include "ui/bilder.h"
#include "ui/dialoge.h"

namespace zemo {

DialogAnsicht::DialogAnsicht(QWidget* eltern, std::function<bool()> geschlossen,
                             std::function<void()> abbrechen)
    : QDialog(eltern),
      bindungen_(Bindungen::Ueber([this](const std::function<void()>& handler) { Nach(handler); })),
      geschlossen_(std::move(geschlossen)),
      abbrechen_(std::move(abbrechen)) {}

// The close flag here is zu_, set only after `schliessen` has run, so the following Fertig check
// in Ausfuehren sees true and closes the dialog.
DialogAnsicht::DialogAnsicht(QWidget* eltern, std::function<void()> schliessen)
    : DialogAnsicht(
          eltern, [this] { return zu_; },
          [this, schliessen = std::move(schliessen)] {
              schliessen();
              zu_ = true;
          }) {}

void DialogAnsicht::Aktualisieren() {
    // Restoring the earlier value rather than false keeps a nested redraw from ending the guard of
    // an outer one too early.
    const bool vorher = zeichnet_;
    zeichnet_ = true;
    bindungen_.Aktualisieren();
    Zeichnen();
    zeichnet_ = vorher;
}

void DialogAnsicht::Nach(const std::function<void()>& handler, bool fokussieren) {
    Ausfuehren(handler, QDialog::Accepted, fokussieren);
}

void DialogAnsicht::Ausfuehren(const std::function<void()>& handler, int ergebnis,
                               bool fokussieren) {
    // Drawing moves widgets and hiding a finished dialog moves the focus; handlers from either
    // must not reach the controller.
    if (zeichnet_ || Fertig()) return;
    handler();
    emit geaendert();
    // Checked after the handler, because the handler itself is what may set the controller's close
    // flag.
    if (Fertig()) {
        done(ergebnis);
        return;
    }
    Aktualisieren();
    if (fokussieren || immerFokus_) FokusSetzen();
}

void DialogAnsicht::reject() {
    // With no cancel handler, Escape and the title bar close the dialog as QDialog does.
    if (!abbrechen_) {
        QDialog::reject();
        return;
    }
    Ausfuehren(abbrechen_, QDialog::Rejected, false);
}

void WartetAuf(QWidget* wartend, DialogAnsicht* dialog) {
    wartend->setEnabled(false);
    dialog->setEnabled(true);
    const auto wieder = [wartend] { wartend->setEnabled(true); };
    QObject::connect(dialog, &DialogAnsicht::schliesstGleich, wartend, wieder);
    // Both signals re-enable the waiting window; whichever comes first acts, and enabling it twice
    // changes nothing.
    QObject::connect(dialog, &QDialog::finished, wartend, wieder);
}

void DialogAnsicht::done(int ergebnis) {
    emit schliesstGleich();
    QDialog::done(ergebnis);
}

void DialogAnsicht::Unterdialog(DialogAnsicht* dialog) {
    // Qt deletes the sub-dialog once it closes, so the caller keeps no pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    WartetAuf(this, dialog);
    connect(dialog, &DialogAnsicht::geaendert, this, &DialogAnsicht::Aktualisieren);
    connect(dialog, &QDialog::finished, this, [this] {
        UnterdialogZu();
        Aktualisieren();
    });
    // open() returns at once and shows the dialog window-modal, so the caller's code runs on while
    // the sub-dialog is up.
    dialog->open();
}

QHBoxLayout* DialogAnsicht::Fusszeile(std::function<void()> zurueck, const QList<QWidget*>& daneben,
                                      bool mitAbbrechen) {
    auto* unten = new QHBoxLayout;
    if (mitAbbrechen) {
        auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
        abbrechen->setObjectName(QStringLiteral("Abbrechen"));
        abbrechen->setAutoDefault(false);
        connect(abbrechen, &QPushButton::clicked, this, [this] { reject(); });
        unten->addWidget(abbrechen);
    }
    for (QWidget* w : daneben) unten->addWidget(w);
    ZurueckBild* bild = nullptr;
    unten->addWidget(ZurueckLeiste(bild, this), 1);
    // ZurueckLeiste has just set `bild` through its reference, so the connection has a real sender
    // here.
    connect(bild, &Bild::geklickt, this, [this, zurueck = std::move(zurueck)] {
        if (zurueck)
            Nach(zurueck, true);
        else
            reject();
    });
    return unten;
}

}  // namespace zemo
