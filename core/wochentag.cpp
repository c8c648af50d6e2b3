#include "core/wochentag.h"

#include <cmath>

namespace zemo {
namespace {

constexpr const char* kNamen[7] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                   "Freitag", "Samstag",  "Sonntag"};

bool GueltigerTag(int abMontag) { return abMontag >= 0 && abMontag <= 6; }

}  // namespace

int WochentagAbMontag(double datum) {
    // Day 0 was a Saturday, weekday 5; the remainder of a day before it is negative.
    const long long tag = static_cast<long long>(std::floor(datum));
    return static_cast<int>(((tag + 5) % 7 + 7) % 7);
}

std::string WochentagName(int abMontag) { return GueltigerTag(abMontag) ? kNamen[abMontag] : ""; }

std::string WochentagKurzname(int abMontag) { return WochentagName(abMontag).substr(0, 2); }

double TagInWoche(double datum, int abMontag) {
    return std::floor(datum) - WochentagAbMontag(datum) + abMontag;
}

}  // namespace zemo
