// When a ranked row shares the place of the row above it.

#include "stats/rang_stand.h"

#include <gtest/gtest.h>

#include <string>

namespace zemo {
namespace {

TEST(GleicheBilanz, SiegeUndNiederlagenOderDerQuotient) {
    struct Fall {
        RangBilanz oben, zeile;
        bool nachBilanz, nachQuotient;
    };
    const Fall faelle[] = {
        {{5, 2, 1800}, {5, 2, 1800}, true, true},
        // The same difference is not the same balance.
        {{5, 2, 1800}, {6, 3, 1800}, false, true},
        {{5, 2, 1800}, {5, 3, 1800}, false, true},
        {{5, 2, 1800}, {4, 2, 1800}, false, true},
        // Equal wins and losses with another quotient share a place only outside the quotient.
        {{5, 2, 1800}, {5, 2, 1750}, true, false},
        {{0, 0, 0}, {0, 0, 0}, true, true},
    };
    for (const Fall& f : faelle) {
        const std::string was = std::to_string(f.zeile.siege) + ":" +
                                std::to_string(f.zeile.niederlagen) + " " +
                                std::to_string(f.zeile.quotient);
        EXPECT_EQ(GleicheBilanz(f.oben, f.zeile, false), f.nachBilanz) << was;
        EXPECT_EQ(GleicheBilanz(f.oben, f.zeile, true), f.nachQuotient) << was;
    }
}

}  // namespace
}  // namespace zemo
