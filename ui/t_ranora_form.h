#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "core/schluesselbund.h"
#include "exchange/ranora_form.h"
#include "ui/dialog_ansicht.h"
#include "ui/qt_hintergrund.h"

namespace zemo {

// The group box both dialogs share: an edit with the groups the server listed, and
// "Daten vom Server holen" beside it, bound through the dialog's bindings.
class GruppenZeile : public QWidget {
public:
    GruppenZeile(RanoraVerbindung& v, Bindungen& b, QWidget* eltern);
    void Zeichnen();

private:
    RanoraVerbindung& v_;
    QComboBox* box_;
    int gezeichneterStand_ = -1;
};

// The synchronisation dialog. While a call runs the window keeps drawing; the calls'
// messages and questions reach the user through the desktop's port, which hands them to the
// window's thread.
class TRanoraForm : public DialogAnsicht {
    Q_OBJECT
public:
    TRanoraForm(Anwendung& a, Schluesselbund& schluesselbund, QWidget* eltern);
    ~TRanoraForm() override;

    RanoraForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;
    void Schliessen();

    QtHintergrund hintergrund_;
    RanoraForm steuerung_;
    QTabWidget* seiten_;
    GruppenZeile* gruppe_;
    QComboBox* staffel_;
    QLabel* zustand_;
    QWidget* daten_;
    QLabel* datenWerte_;
    QPushButton* holen_;
    QPushButton* schicken_;
    bool schliessenGewuenscht_ = false;
};

}  // namespace zemo
