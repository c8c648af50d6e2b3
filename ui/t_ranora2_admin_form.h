#pragma once

#include "exchange/ranora_form.h"
#include "ui/dialog_ansicht.h"
#include "ui/qt_hintergrund.h"

namespace zemo {

class GruppenZeile;

// "RanoraNetz 2 Admin - Online Ergebnisdienst": the group, and the button that opens the
// group's administration page in the desktop's browser.
class TRanora2AdminForm : public DialogAnsicht {
    Q_OBJECT
public:
    TRanora2AdminForm(Anwendung& a, QWidget* eltern);
    ~TRanora2AdminForm() override;

    Ranora2AdminForm& steuerung() { return steuerung_; }

private:
    void Zeichnen() override;

    QtHintergrund hintergrund_;
    Ranora2AdminForm steuerung_;
    GruppenZeile* gruppe_;
};

}  // namespace zemo
