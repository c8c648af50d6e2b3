#include "html/zufall.h"

namespace zemo {

MersenneZufall::MersenneZufall() : generator_(std::random_device{}()) {}

int MersenneZufall::ProzentZahl() {
    // The distribution object is made per draw on purpose: it keeps no state between draws,
    // so a seed alone fixes the sequence.
    std::uniform_int_distribution<int> verteilung(0, 99);
    return verteilung(generator_);
}

}  // namespace zemo
