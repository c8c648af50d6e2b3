/*
 * Parses and formats whole numbers, hundredths quotients, dates and set scores. Dates are day
 * counts with 30.12.1899 as day 0: DatumWert goes from a civil date through a day count since
 * 1.1.1970 and adds the fixed gap, Kalender undoes both steps, and TextZuDatum parses, checks with
 * GueltigesDatum and only then calls DatumWert, which checks nothing itself.
 */
#include "core/zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zemo {
namespace {

std::string_view OhneLeerzeichen(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Days since 1.1.1970 of a civil date (proleptic Gregorian).
long long TageSeit1970(long long j, unsigned m, unsigned t) {
    // Years are counted from March, so the leap day falls at their end; January and February
    // belong to the year before.
    j -= m <= 2;
    const long long era = (j >= 0 ? j : j - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(j - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1.1.1970: j becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 × 146097 + 135080 −
    // 719468 gives 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long kTage1899Bis1970 = 25569;

}  // namespace

int TextZuZahl(std::string_view text) {
    text = OhneLeerzeichen(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // After the '+' is stripped, from_chars would still read a '-' as a minus, so a second
        // sign is refused here.
        if (!text.empty() && text.front() == '-') return kKeineZahl;  // "+-5" is no number
    }
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // Trailing characters ("12a"), a lone "-" and values beyond int all fail here.
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size())
        return kKeineZahl;
    return wert;
}

long long RundenGerade(double wert) {
    // Beyond the range of the result (or no number at all) there is nothing sensible to
    // round to; the conversion itself would be undefined.
    constexpr double kGrenze = 9.0e18;
    // The negated test also catches NaN, which compares false with everything.
    if (!(wert > -kGrenze && wert < kGrenze)) return 0;
    return static_cast<long long>(std::nearbyint(wert));
}

std::string QuotientText(long long hundertstel) {
    const bool negativ = hundertstel < 0;
    const unsigned long long betrag =
        negativ ? 0ULL - static_cast<unsigned long long>(hundertstel) : hundertstel;
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%s%llu,%02llu", negativ ? "-" : "", betrag / 100,
                  betrag % 100);
    return puffer;
}

bool GueltigesDatum(int jahr, int monat, int tag) {
    if (jahr < 1 || jahr > 9999 || monat < 1 || monat > 12 || tag < 1) return false;
    static constexpr int kLaenge[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    // 29.2.1900 fails (divisible by 100, not by 400); 29.2.2000 passes.
    return tag <= kLaenge[monat - 1] + (monat == 2 && schalt ? 1 : 0);
}

double DatumWert(int jahr, int monat, int tag) {
    return double(TageSeit1970(jahr, unsigned(monat), unsigned(tag)) + kTage1899Bis1970);
}

Kalendertag Kalender(double datum) {
    // Non-finite or far-out values give the default Kalendertag, 30.12.1899, instead of
    // overflowing the arithmetic below.
    if (!std::isfinite(datum) || std::fabs(datum) > 3.0e6) return {};
    long long z = static_cast<long long>(std::floor(datum)) - kTage1899Bis1970 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned t = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long j = static_cast<long long>(yoe) + era * 400 + (m <= 2);
    // Day 25569 runs back to 1.1.1970: z 719468, era 4, doe 135080, yoe 369, doy 306, mp 10, so
    // month 1, day 1, year 369 + 1600 + 1.
    return {static_cast<int>(j), static_cast<int>(m), static_cast<int>(t)};
}

std::string DatumText(double datum) {
    const Kalendertag k = Kalender(datum);
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", k.tag, k.monat, k.jahr);
    return puffer;
}

std::optional<double> TextZuDatum(std::string_view text) {
    text = OhneLeerzeichen(text);
    int teile[3];
    for (int i = 0; i < 3; ++i) {
        // The year part runs to the end of the text, so "1.2.2024.5" leaves "2024.5" as the year,
        // which fails as no number.
        const std::size_t punkt = i < 2 ? text.find('.') : text.size();
        if (punkt == std::string_view::npos) return std::nullopt;
        const std::string_view teil = text.substr(0, punkt);
        if (teil.empty() || teil.size() > 4) return std::nullopt;
        teile[i] = TextZuZahl(teil);
        // kKeineZahl is negative, so this refuses non-numbers as well as negative parts.
        if (teile[i] < 0) return std::nullopt;
        text.remove_prefix(punkt < text.size() ? punkt + 1 : punkt);
    }
    int jahr = teile[2];
    // "5.3.24" becomes 5.3.2024, and a year of 0 becomes 2000.
    if (jahr < 100) jahr += 2000;
    if (!GueltigesDatum(jahr, teile[1], teile[0])) return std::nullopt;
    return DatumWert(jahr, teile[1], teile[0]);
}

std::optional<i8> SatzKodieren(std::string_view eingabe) {
    eingabe = OhneLeerzeichen(eingabe);
    if (eingabe.empty()) return i8{0};
    const char vorzeichen = eingabe.front();
    if (vorzeichen != '+' && vorzeichen != '-') return std::nullopt;
    eingabe.remove_prefix(1);
    // Blanks after the sign are still accepted, since TextZuZahl trims them: "+ 5" stores 6.
    if (eingabe.empty() || eingabe.front() == '+' || eingabe.front() == '-') return std::nullopt;
    const int n = TextZuZahl(eingabe);
    // Capping n at 126 keeps the stored value at most 127: "+126" stores 127.
    if (n < 0 || n > 126) return std::nullopt;
    return static_cast<i8>(vorzeichen == '+' ? n + 1 : -(n + 1));
}

std::string SatzText(i8 gespeichert) {
    if (gespeichert == 0) return "";
    // The byte -1 reads back as "-0", 10 as "+9".
    const int n = gespeichert > 0 ? gespeichert - 1 : -gespeichert - 1;
    return (gespeichert > 0 ? "+" : "-") + std::to_string(n);
}

}  // namespace zemo
