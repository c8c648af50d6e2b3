// Weekdays of the day counts, counted from Monday, and their names.

#include <gtest/gtest.h>

#include <chrono>

#include "core/wochentag.h"
#include "core/zahlen.h"

namespace zemo {
namespace {

// The calendar of the standard library as the independent judge: day 0 is 30.12.1899, day
// 25569 the first of January 1970.
int IsoWochentag(long long tag) {
    const std::chrono::sys_days d{std::chrono::days{tag - 25569}};
    return static_cast<int>(std::chrono::weekday{d}.iso_encoding());  // Monday 1 .. Sunday 7
}

TEST(Wochentag, AbMontagWieImKalender) {
    for (long long tag = -800; tag <= 60000; ++tag) {
        ASSERT_EQ(WochentagAbMontag(static_cast<double>(tag)), IsoWochentag(tag) - 1) << tag;
        // The time of day does not move the date, before day 0 neither.
        ASSERT_EQ(WochentagAbMontag(tag + 0.99), IsoWochentag(tag) - 1) << tag;
    }
}

TEST(Wochentag, NamenUndWoche) {
    struct Fall {
        int jahr, monat, tag;
        const char* name;
        const char* kurz;
    };
    for (const Fall f : {Fall{1899, 12, 30, "Samstag", "Sa"}, Fall{1900, 1, 1, "Montag", "Mo"},
                         Fall{2026, 3, 15, "Sonntag", "So"}, Fall{2024, 2, 29, "Donnerstag", "Do"},
                         Fall{2026, 9, 1, "Dienstag", "Di"}, Fall{2026, 9, 2, "Mittwoch", "Mi"},
                         Fall{2026, 9, 4, "Freitag", "Fr"}}) {
        const double datum = DatumWert(f.jahr, f.monat, f.tag) + 0.5;
        SCOPED_TRACE(DatumText(datum));
        EXPECT_EQ(WochentagName(WochentagAbMontag(datum)), f.name);
        EXPECT_EQ(WochentagKurzname(WochentagAbMontag(datum)), f.kurz);
        // Its week runs from the Monday before it (or itself) to the Sunday after it.
        const double montag = TagInWoche(datum, 0);
        EXPECT_EQ(WochentagAbMontag(montag), 0);
        EXPECT_LE(montag, datum);
        EXPECT_GT(montag + 7, datum);
        EXPECT_EQ(TagInWoche(datum, 6), montag + 6);
    }
    // A damaged match day reads no name.
    for (int falsch : {-1, 7, 255}) {
        EXPECT_EQ(WochentagName(falsch), "");
        EXPECT_EQ(WochentagKurzname(falsch), "");
    }
}

}  // namespace
}  // namespace zemo
