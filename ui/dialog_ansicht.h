#pragma once
// The base of every dialog view: a view forwards the user's actions to its controller's
// handlers, redraws the controller's state after each and closes when the controller says so.

#include <QDialog>
#include <QHBoxLayout>
#include <QList>
#include <functional>

#include "ui/bindung.h"

namespace zemo {

class DialogAnsicht;

// `wartend` is disabled while `dialog` is open and enabled again just before the dialog's
// window goes, so that the window manager can hand the activation back to it.
void WartetAuf(QWidget* wartend, DialogAnsicht* dialog);

class DialogAnsicht : public QDialog {
    Q_OBJECT
public slots:
    // Draws the controller's state: the bound controls, then what the view draws itself; also
    // while a sub-dialog changes the record.
    void Aktualisieren();

public:
    // Escape, the title bar close and "Abbrechen": the controller's cancel handler.
    void reject() override;
    // Tells the caller before the window goes: a caller still disabled when its sub-dialog
    // hides cannot take the activation, and the window manager leaves no window active.
    void done(int ergebnis) override;

signals:
    void geaendert();  // a handler ran: the record may have changed, the caller redraws
    void schliesstGleich();

protected:
    // `geschlossen` reads the controller's close flag; empty when the dialog closes only by its
    // own means. `abbrechen` is the controller's handler for "Abbrechen", Escape and the title
    // bar close; without one these simply close the dialog.
    DialogAnsicht(QWidget* eltern, std::function<bool()> geschlossen,
                  std::function<void()> abbrechen);
    // For a controller without a close flag: the back picture, Escape and the title bar run
    // `schliessen`, and the dialog closes.
    DialogAnsicht(QWidget* eltern, std::function<void()> schliessen);

    // Runs a handler of the controller, then closes when the controller is done or redraws.
    // Widget signals while drawing are not the user's, and a controller that is done takes
    // no further handler: hiding a dialog moves the focus, whose signals must not act on it.
    // `fokussieren`: the controller names the control that takes the focus now.
    void Nach(const std::function<void()>& handler, bool fokussieren = false);

    // The bottom row: "Abbrechen" on the left (when `mitAbbrechen`), the widgets `daneben`
    // beside it, the back picture on the right; a click on it runs `zurueck` through Nach,
    // which then sets the focus the controller names. Without `zurueck` the back picture is
    // the way out that Escape is.
    QHBoxLayout* Fusszeile(std::function<void()> zurueck, const QList<QWidget*>& daneben = {},
                           bool mitAbbrechen = true);

    // Shows a sub-dialog over this one, which waits for it and is drawn again whenever the
    // sub-dialog changes the record; when it closes, UnterdialogZu() runs and this one is
    // redrawn.
    void Unterdialog(DialogAnsicht* dialog);

    bool zeichnet() const { return zeichnet_; }
    // For a dialog whose controller names the focus after every handler.
    void FokusNachJedemHandler() { immerFokus_ = true; }

    // What the bindings do not draw.
    virtual void Zeichnen() {}
    // Moves the focus to the control the controller names.
    virtual void FokusSetzen() {}
    // What the view does when a sub-dialog has closed, before it redraws.
    virtual void UnterdialogZu() {}

    Bindungen bindungen_;

private:
    bool Fertig() const { return geschlossen_ && geschlossen_(); }
    void Ausfuehren(const std::function<void()>& handler, int ergebnis, bool fokussieren);

    std::function<bool()> geschlossen_;
    std::function<void()> abbrechen_;
    bool zeichnet_ = false;
    bool immerFokus_ = false;
    bool zu_ = false;  // closed by `schliessen`
};

}  // namespace zemo
