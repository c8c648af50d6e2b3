#pragma once
// Numbers and dates as the program shows and stores them.

#include <optional>
#include <string>
#include <string_view>

#include "core/felder.h"

namespace zemo {

// A text that is not a whole number reads as this value.
constexpr int kKeineZahl = -32000;

// Whole number from text (blanks around it allowed); kKeineZahl when it is none.
int TextZuZahl(std::string_view text);

// Nearest integer, a half to the even neighbour.
long long RundenGerade(double wert);

// A quotient held as integer x 100, printed with "," ("1,25", "-0,50", "12,00").
std::string QuotientText(long long hundertstel);

// --- dates: day counts since 30.12.1899, the fraction the time of day ---------------------

struct Kalendertag {
    int jahr = 1899;
    int monat = 12;
    int tag = 30;
    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

double DatumWert(int jahr, int monat, int tag);
Kalendertag Kalender(double datum);
bool GueltigesDatum(int jahr, int monat, int tag);

// "dd.mm.yyyy".
std::string DatumText(double datum);
// Reads "d.m.yyyy" (day, month, year; "." as separator); nothing when it is no valid date.
// A two-digit year is taken as 20yy.
std::optional<double> TextZuDatum(std::string_view text);

// --- the set-score codec of the match report -----------------------------------------------

// "+n" is stored as n+1, "-n" as -(n+1), an empty input as 0; nothing for any other text.
std::optional<i8> SatzKodieren(std::string_view eingabe);
// The stored byte as typed: "+9", "-11", "" for 0.
std::string SatzText(i8 gespeichert);

}  // namespace zemo
