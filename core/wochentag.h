#pragma once
// Weekdays of the program's day counts (days since 30.12.1899, a Saturday). One convention
// throughout: Monday 0 .. Sunday 6, the order in which a team's match day is stored.

#include <string>

namespace zemo {

// The weekday of a date, Monday 0 .. Sunday 6; the time of day does not count.
int WochentagAbMontag(double datum);

// "Montag" .. "Sonntag" for Monday 0 .. Sunday 6; empty outside, so a damaged record never
// reads beyond the table. A date is no weekday: WochentagName(WochentagAbMontag(datum)).
std::string WochentagName(int abMontag);
std::string WochentagName(double datum) = delete;

// "Mo" .. "So" for Monday 0 .. Sunday 6; empty outside.
std::string WochentagKurzname(int abMontag);

// The date of weekday `abMontag` in the Monday-to-Sunday week of `datum`.
double TagInWoche(double datum, int abMontag);

}  // namespace zemo
