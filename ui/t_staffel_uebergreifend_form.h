#pragma once

#include "html/framework_dialog.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Staffelübergreifend": the way to the framework and the exports over several divisions.
class TStaffelUebergreifendForm : public DialogAnsicht {
    Q_OBJECT
public:
    TStaffelUebergreifendForm(Anwendung& a, QWidget* eltern);

    StaffelUebergreifendForm& steuerung() { return steuerung_; }

private:
    Anwendung& a_;
    StaffelUebergreifendForm steuerung_;
};

}  // namespace zemo
