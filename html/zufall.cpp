#include "html/zufall.h"

namespace zemo {

MersenneZufall::MersenneZufall() : generator_(std::random_device{}()) {}

namespace {

// The distribution object is made per draw on purpose: it keeps no state between draws, so a
// seed alone fixes the sequence.
int Prozent(std::mt19937& generator) {
    std::uniform_int_distribution<int> verteilung(0, 99);
    return verteilung(generator);
}

}  // namespace

int MersenneZufall::ProzentZahl() { return Prozent(generator_); }

int GeneratorZufall::ProzentZahl() { return Prozent(generator_); }

}  // namespace zemo
