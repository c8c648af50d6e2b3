/*
 * Turns the system's local time into the program's day count; heute() drops the time part of
 * whatever jetzt() returns.
 */
#include "core/uhr.h"

#include <cmath>
#include <ctime>

#include "core/zahlen.h"

namespace zemo {

double Uhr::heute() const { return std::floor(jetzt()); }

double SystemUhr::jetzt() const {
    const std::time_t t = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&t, &ortszeit);
    const double tag = DatumWert(ortszeit.tm_year + 1900, ortszeit.tm_mon + 1, ortszeit.tm_mday);
    // 12:00:00 adds exactly 0.5.
    return tag + (ortszeit.tm_hour * 3600 + ortszeit.tm_min * 60 + ortszeit.tm_sec) / 86400.0;
}

}  // namespace zemo
