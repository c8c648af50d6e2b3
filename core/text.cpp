/*
 * Converts between Windows-1252 bytes and UTF-8, folds letter case, and counts or cuts UTF-8 text
 * by character. Both conversions share one table for the bytes 0x80..0x9F: CodePunkt reads it
 * forward and ByteFuer searches it backward, so the two directions are inverse for every byte.
 */
#include "core/text.h"

#include <array>
#include <cstdint>

namespace zemo {
namespace {

// Code points of the bytes 0x80..0x9F; the others equal their byte value.
constexpr std::array<char32_t, 32> kC1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePunkt(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kC1[b - 0x80] : char32_t(b);
}

// Writes only one- to three-byte forms; every value CodePunkt yields is below 0x10000, so three
// bytes are enough there.
void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += char(c);
    } else if (c < 0x800) {
        aus += char(0xC0 | (c >> 6));
        aus += char(0x80 | (c & 0x3F));
    } else {
        aus += char(0xE0 | (c >> 12));
        aus += char(0x80 | ((c >> 6) & 0x3F));
        aus += char(0x80 | (c & 0x3F));
    }
}

char ByteFuer(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    // A linear search over the 32 entries; characters outside both ranges, such as U+4E00, fall
    // through to '?'.
    for (std::size_t i = 0; i < kC1.size(); ++i)
        if (kC1[i] == c) return char(0x80 + i);
    return '?';
}

// Reads one UTF-8 sequence at s[i]; returns its length, 0 when the bytes are not UTF-8.
std::size_t Utf8Lesen(std::string_view s, std::size_t i, char32_t& c) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte fixes the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a stray
    // continuation byte or 0xF8 and above gives 0.
    std::size_t n = b < 0x80           ? 1
                    : (b >> 5) == 0x6  ? 2
                    : (b >> 4) == 0xE  ? 3
                    : (b >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence that would run past the end counts as broken, so s[i + k] below never reads
    // outside the text.
    if (n == 0 || i + n > s.size()) return 0;
    c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        c = (c << 6) | (f & 0x3F);
    }
    // Overlong forms ("\xC0\xAF" for "/"), surrogates and values beyond Unicode are no
    // characters: they go byte by byte like any other broken sequence.
    static constexpr char32_t kKleinster[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kKleinster[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

bool IstFortsetzung(char z) { return (static_cast<unsigned char>(z) & 0xC0) == 0x80; }

}  // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    std::string aus;
    aus.reserve(cp1252.size() + cp1252.size() / 4);
    for (unsigned char b : cp1252) Utf8Anhaengen(aus, CodePunkt(b));
    return aus;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t n = Utf8Lesen(utf8, i, c);
        if (n == 0) {
            // The broken byte is copied unchanged and decoding resumes at the next byte, so one
            // bad byte never swallows the characters after it.
            aus += utf8[i++];
            continue;
        }
        aus += ByteFuer(c);
        i += n;
    }
    return aus;
}

std::string KleinCp1252(std::string_view cp1252) {
    std::string aus(cp1252);
    for (char& z : aus) {
        const auto b = static_cast<unsigned char>(z);
        // Letters move up by 0x20 in both ranges, e.g. 'A' 0x41 to 0x61 and 0xC4 to 0xE4; 0xD7 is
        // left alone.
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
            z = char(b + 0x20);
        else if (b == 0x8A || b == 0x8C || b == 0x8E)  // Š Œ Ž
            z = char(b + 0x10);
        else if (b == 0x9F)  // Ÿ
            z = char(0xFF);
    }
    return aus;
}

int Utf8Laenge(std::string_view utf8) {
    int n = 0;
    for (char z : utf8) n += IstFortsetzung(z) ? 0 : 1;
    return n;
}

std::string Utf8Anfang(std::string_view utf8, int n) {
    if (n <= 0) return {};
    // The cut goes before the start byte of character n + 1.
    int zeichen = 0;
    std::size_t ende = 0;
    for (; ende < utf8.size(); ++ende)
        if (!IstFortsetzung(utf8[ende]) && zeichen++ == n) break;
    return std::string(utf8.substr(0, ende));
}

}  // namespace zemo
