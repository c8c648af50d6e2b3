#include "ui/qt_hintergrund.h"

namespace zemo {

void QtHintergrund::Warten() {
    if (faden_.joinable()) faden_.join();
}

void QtHintergrund::Starten(std::function<void()> arbeit, std::function<void()> danach) {
    Warten();
    faden_ = std::thread([this, arbeit = std::move(arbeit), danach = std::move(danach)] {
        arbeit();
        // Back on the window's thread; the window waits for this thread before it goes, and
        // a call queued for a window that is gone is dropped.
        QMetaObject::invokeMethod(
            fenster_, [this, danach] { ausfuehren_(danach); }, Qt::QueuedConnection);
    });
}

}  // namespace zemo
