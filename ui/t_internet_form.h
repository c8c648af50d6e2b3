#pragma once

#include "exchange/internet_form.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// The chooser of the internet functions; the caller opens the chosen dialog in its place.
class TInternetForm : public DialogAnsicht {
    Q_OBJECT
public:
    TInternetForm(Anwendung& a, QWidget* eltern);
    InternetForm& steuerung() { return steuerung_; }

signals:
    void gewaehlt(InternetZiel ziel);  // after the chooser has closed

private:
    InternetForm steuerung_;
};

}  // namespace zemo
