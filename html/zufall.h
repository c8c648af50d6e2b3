#pragma once
// The random draws of the site (the credit line of every page footer). Seeded once; tests
// seed it themselves or script its numbers.

#include <cstdint>
#include <random>

namespace zemo {

class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    // A uniform whole number from 0 to 99.
    virtual int ProzentZahl() = 0;
};

class MersenneZufall final : public Zufallsquelle {
public:
    MersenneZufall();  // seeded once from the system's entropy source
    explicit MersenneZufall(std::uint32_t saat) : generator_(saat) {}
    int ProzentZahl() override;

private:
    std::mt19937 generator_;
};

// Draws from a generator kept elsewhere: the program's, seeded once at start-up.
class GeneratorZufall final : public Zufallsquelle {
public:
    explicit GeneratorZufall(std::mt19937& generator) : generator_(generator) {}
    int ProzentZahl() override;

private:
    std::mt19937& generator_;
};

}  // namespace zemo
