#pragma once

#include <memory>

#include "html/framework_dialog.h"
#include "ui/dialog_ansicht.h"

namespace zemo {

// "Reihenfolge ändern": the order of the framework's divisions.
class TFrameWkReihe : public DialogAnsicht {
    Q_OBJECT
public:
    TFrameWkReihe(std::unique_ptr<FrameWkReihe> steuerung, QWidget* eltern);

    FrameWkReihe& steuerung() { return *steuerung_; }

private:
    std::unique_ptr<FrameWkReihe> steuerung_;
};

}  // namespace zemo
