#pragma once

#include <QObject>
#include <functional>
#include <thread>

#include "core/hintergrund.h"

namespace zemo {

// Runs the work on a thread of its own and hands the rest back to the window's thread, so the
// window keeps drawing and a cancel button can be pressed.
class QtHintergrund final : public Hintergrund {
public:
    // `ausfuehren` runs the rest on the window's thread, as the window runs a handler.
    using Ausfuehren = std::function<void(const std::function<void()>&)>;
    QtHintergrund(QObject* fenster, Ausfuehren ausfuehren)
        : fenster_(fenster), ausfuehren_(std::move(ausfuehren)) {}
    ~QtHintergrund() override { Warten(); }
    void Starten(std::function<void()> arbeit, std::function<void()> danach) override;
    void Warten();

private:
    QObject* fenster_;
    Ausfuehren ausfuehren_;
    std::thread faden_;
};

}  // namespace zemo
