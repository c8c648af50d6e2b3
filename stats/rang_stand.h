#pragma once
// What every printed ranking decides the same way: when a row shares the place of the row
// above it.

#include <cstdint>

namespace zemo {

// The numbers a ranked row is placed by.
struct RangBilanz {
    long long siege = 0;
    long long niederlagen = 0;
    std::int32_t quotient = 0;
};

// The same balance as the row above: the same quotient on a ranking by quotient, else the same
// wins and losses. Such a row shares the place above and prints no number of its own.
inline bool GleicheBilanz(const RangBilanz& oben, const RangBilanz& zeile, bool nachQuotient) {
    if (nachQuotient) return oben.quotient == zeile.quotient;
    return oben.siege == zeile.siege && oben.niederlagen == zeile.niederlagen;
}

}  // namespace zemo
