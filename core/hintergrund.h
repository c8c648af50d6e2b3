#pragma once
// Work that may take long (a network call) runs through a Hintergrund: in the window on a
// thread of its own, so the window keeps drawing and a cancel button can be pressed; on the
// command line and in the tests at once.

#include <functional>

namespace zemo {

class Hintergrund {
public:
    virtual ~Hintergrund() = default;
    // `arbeit` may run on another thread and touches only what its caller hands it; `danach`
    // runs where the dialog lives, once `arbeit` is done.
    virtual void Starten(std::function<void()> arbeit, std::function<void()> danach) = 0;
};

// Both at once, one after the other.
class SofortHintergrund final : public Hintergrund {
public:
    void Starten(std::function<void()> arbeit, std::function<void()> danach) override {
        arbeit();
        danach();
    }
};

}  // namespace zemo
