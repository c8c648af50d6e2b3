// Texts of the record (Windows-1252 behind a length byte) and the number, date and set codecs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/felder.h"
#include "core/text.h"
#include "core/zahlen.h"

namespace zemo {
namespace {

// Builds a Text<N> whose every byte, the length byte included, holds one value, so a test can see
// which bytes set() and leeren() write and how get() reads a length that does not fit.
template <std::size_t N>
Text<N> Gefuellt(u8 byte) {
    Text<N> t;
    std::memset(static_cast<void*>(&t), byte, sizeof t);
    return t;
}

TEST(Text, Utf8UndWindows1252InBeideRichtungen) {
    struct Fall {
        const char* utf8;
        const char* cp1252;
    };
    // Each case is checked both ways. "€" is three UTF-8 bytes but the single byte 0x80 here, and
    // "ß" is two bytes that become 0xDF.
    for (const Fall f : {Fall{"Weiß", "Wei\xDF"}, Fall{"äöüÄÖÜ", "\xE4\xF6\xFC\xC4\xD6\xDC"},
                         Fall{"10 €", "10 \x80"}, Fall{"Šœ„“”…", "\x8A\x9C\x84\x93\x94\x85"},
                         Fall{"é ñ ©", "\xE9 \xF1 \xA9"}}) {
        EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << f.utf8;
        EXPECT_EQ(Cp1252ZuUtf8(f.cp1252), f.utf8) << f.utf8;
    }
    // Characters Windows-1252 lacks: one "?" each, whatever their UTF-8 length.
    EXPECT_EQ(Utf8ZuCp1252("Łódź"), "?\xF3\x64?");
    // A four-byte character gives a single "?" too.
    EXPECT_EQ(Utf8ZuCp1252("a😀b"), "a?b");
    EXPECT_EQ(Utf8ZuCp1252("Ω"), "?");
    // Broken UTF-8 is taken byte by byte; an overlong "/" stays two bytes and no "/".
    EXPECT_EQ(Utf8ZuCp1252("a\xC0\xAF"
                           "b"),
              "a\xC0\xAF"
              "b");
    // An overlong three-byte form is kept byte by byte, like the two-byte one above.
    EXPECT_EQ(Utf8ZuCp1252("\xE0\x80\xAE"), "\xE0\x80\xAE");
    EXPECT_EQ(Utf8ZuCp1252("\xED\xA0\x80"), "\xED\xA0\x80");          // a lone surrogate
    EXPECT_EQ(Utf8ZuCp1252("\xF4\x90\x80\x80"), "\xF4\x90\x80\x80");  // beyond U+10FFFF
    // A lead byte at the end of the text, with nothing after it.
    EXPECT_EQ(Utf8ZuCp1252("\xC3"), "\xC3");
    // 0xE4 opens a three-byte sequence, but "r" is no continuation byte, so 0xE4 passes alone and
    // the Windows-1252 text comes through unchanged.
    EXPECT_EQ(Utf8ZuCp1252("\xE4"
                           "rger"),
              "\xE4"
              "rger");
    // The five undefined bytes have a reading and come back as themselves.
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const std::string s(1, char(b));
        EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(s)), s) << int(b);
    }
    // Every byte survives the way to UTF-8 and back.
    std::string alle;
    // All 256 values, 0 included; += keeps an embedded zero in the std::string.
    for (int b = 0; b < 256; ++b) alle += char(b);
    EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)), alle);
}

TEST(Text, SetzenSchreibtLaengeUndZeichenUndSonstNichts) {
    auto t = Gefuellt<10>(0xEE);
    t.set("Weiß");
    EXPECT_EQ(t.laenge, 4);
    // All ten character bytes: the four written ones, then six that still hold 0xEE.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.zeichen), 10),
              std::string("Wei\xDF\xEE\xEE\xEE\xEE\xEE\xEE"));
    EXPECT_EQ(t.get(), "Weiß");
    EXPECT_FALSE(t.leer());
    t.leeren();
    EXPECT_TRUE(t.leer());
    EXPECT_EQ(t.get(), "");
    EXPECT_EQ(t.zeichen[0], u8('W'));  // clearing sets only the length
}

TEST(Text, LaengererTextBehaeltDieErstenNZeichen) {
    Text<4> t{};
    // "Größer" is six characters; the first four are kept and get() turns them back into UTF-8.
    t.set("Größer");
    EXPECT_EQ(t.get(), "Größ");
    EXPECT_EQ(t.laenge, 4);
    Text<3> euro{};
    // The cut counts characters, not UTF-8 bytes: three "€" of three bytes each fit into Text<3>.
    euro.set("€€€€€");
    EXPECT_EQ(euro.get(), "€€€");
    Text<5> zeichen{};
    zeichen.set("😀😀😀😀😀😀");  // one "?" per character, cut after five
    EXPECT_EQ(zeichen.get(), "?????");
}

TEST(Text, KaputteLaengeLiestNZeichen) {
    // The length byte also becomes 0x41, that is 65, which is far above N = 5.
    auto t = Gefuellt<5>(0x41);
    // get() and roh() read at most N characters, whatever the length byte says.
    t.laenge = 200;
    EXPECT_EQ(t.get(), "AAAAA");
    EXPECT_EQ(t.roh().size(), 5u);
    t.laenge = 6;
    EXPECT_EQ(t.get(), "AAAAA");
    t.laenge = 255;
    // Any nonzero length counts as not empty, even one above N.
    EXPECT_FALSE(t.leer());
}

TEST(Text, KleinschreibungDerWindows1252Buchstaben) {
    EXPECT_EQ(KleinCp1252("KAMPFLOS"), "kampflos");
    // Most capitals move up by 0x20, such as 0xC4 to 0xE4. 0xDF and 0xD7 stay as they are, 0x8A
    // moves up by 0x10 and 0x9F becomes 0xFF.
    EXPECT_EQ(KleinCp1252("\xC4\xD6\xDC\xDF\xD7\x8A\x9F"), "\xE4\xF6\xFC\xDF\xD7\x9A\xFF");
}

TEST(LeZahlen, KleinesEndeInDenBytes) {
    LeI32 i{};
    i.set(-2);
    // -2 in two's complement, lowest byte first.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(i.b), 4), std::string("\xFE\xFF\xFF\xFF"));
    // 14350557 is 0x00DAF8DD, so the bytes run DD, F8, DA and then 00.
    i.set(14350557);
    EXPECT_EQ(i.b[0], 0xDD);
    EXPECT_EQ(i.b[1], 0xF8);
    EXPECT_EQ(i.b[2], 0xDA);
    EXPECT_EQ(i.get(), 14350557);
    LeI16 k{};
    // The bytes 00 80 form 0x8000, which is read as a signed value.
    k.b[0] = 0x00;
    k.b[1] = 0x80;
    EXPECT_EQ(k.get(), -32768);
    LeF64 d{};
    // 1.0 is 0x3FF0000000000000, so its high bytes sit at indexes 7 and 6.
    d.set(1.0);
    EXPECT_EQ(d.b[7], 0x3F);
    EXPECT_EQ(d.b[6], 0xF0);
    EXPECT_EQ(d.b[0], 0x00);
    d.set(2.4);
    // Exact equality: the eight bytes give back the same double.
    EXPECT_EQ(d.get(), 2.4);
}

TEST(Zahlen, TextZuZahl) {
    struct Fall {
        const char* text;
        int zahl;
    };
    // Blanks around the digits are allowed, blanks inside are not. A value beyond int, a comma, a
    // point or a sign without digits each give kKeineZahl.
    for (const Fall f : {Fall{"12", 12}, Fall{"-7", -7}, Fall{"+3", 3}, Fall{" 42 ", 42},
                         Fall{"0", 0}, Fall{"2147483647", 2147483647}, Fall{"", kKeineZahl},
                         Fall{" ", kKeineZahl}, Fall{"abc", kKeineZahl}, Fall{"12a", kKeineZahl},
                         Fall{"1,5", kKeineZahl}, Fall{"1.5", kKeineZahl}, Fall{"+", kKeineZahl},
                         Fall{"-", kKeineZahl}, Fall{"+-5", kKeineZahl}, Fall{"--5", kKeineZahl},
                         Fall{"1 2", kKeineZahl}, Fall{"99999999999", kKeineZahl}}) {
        EXPECT_EQ(TextZuZahl(f.text), f.zahl) << "\"" << f.text << "\"";
    }
    EXPECT_EQ(kKeineZahl, -32000);
}

TEST(Zahlen, RundenGeradeHalbZumGeradenNachbarn) {
    struct Fall {
        double wert;
        long long erwartet;
    };
    // Only exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 2.5001 still
    // gives 3.
    for (const Fall f :
         {Fall{0.5, 0}, Fall{1.5, 2}, Fall{2.5, 2}, Fall{3.5, 4}, Fall{-0.5, 0}, Fall{-1.5, -2},
          Fall{-2.5, -2}, Fall{2.4999, 2}, Fall{2.5001, 3}, Fall{-2.6, -3}, Fall{125.0, 125}}) {
        EXPECT_EQ(RundenGerade(f.wert), f.erwartet) << f.wert;
    }
    // No number, or one beyond the result's range: 0 rather than an undefined conversion.
    for (double unsinn : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300})
        EXPECT_EQ(RundenGerade(unsinn), 0) << unsinn;
}

TEST(Zahlen, QuotientText) {
    EXPECT_EQ(QuotientText(125), "1,25");
    // Hundredths with a comma; the sign stays when the whole part is 0, so -50 gives "-0,50".
    EXPECT_EQ(QuotientText(-50), "-0,50");
    EXPECT_EQ(QuotientText(1200), "12,00");
    EXPECT_EQ(QuotientText(5), "0,05");
    EXPECT_EQ(QuotientText(-105), "-1,05");
    EXPECT_EQ(QuotientText(0), "0,00");
}

TEST(Datum, TageSeit1899) {
    EXPECT_EQ(DatumWert(1899, 12, 30), 0.0);
    EXPECT_EQ(DatumWert(1899, 12, 31), 1.0);
    // Day 0 is 30.12.1899, so 1.1.1900 is day 2 and 1.3.1900 is 2 + 31 + 28 = 61.
    EXPECT_EQ(DatumWert(1900, 1, 1), 2.0);
    EXPECT_EQ(DatumWert(1900, 3, 1), 61.0);                          // 1900 has no 29 February
    EXPECT_EQ(DatumWert(2000, 3, 1) - DatumWert(2000, 2, 28), 2.0);  // 2000 has one
    EXPECT_EQ(DatumWert(2100, 3, 1) - DatumWert(2100, 2, 28), 1.0);
    EXPECT_EQ(DatumWert(2009, 2, 15), 39859.0);
    EXPECT_EQ(DatumWert(2026, 3, 15), 46096.0);
    EXPECT_EQ(DatumText(0), "30.12.1899");
    // Only the whole day counts: .75 leaves the date as it is, and -1 is the day before day 0.
    EXPECT_EQ(DatumText(39859.75), "15.02.2009");  // the time does not change the day
    EXPECT_EQ(DatumText(DatumWert(2024, 2, 29)), "29.02.2024");
    EXPECT_EQ(DatumText(-1), "29.12.1899");
    EXPECT_EQ(Kalender(DatumWert(1999, 12, 31)), (Kalendertag{1999, 12, 31}));
    // About 825 days, every 97th, survive the way to text and back.
    for (double d = 0; d < 80000; d += 97) EXPECT_EQ(*TextZuDatum(DatumText(d)), d) << d;
}

TEST(Datum, TextZuDatumLiestUndVerweigert) {
    EXPECT_EQ(TextZuDatum("15.02.2009"), DatumWert(2009, 2, 15));
    EXPECT_EQ(TextZuDatum("1.3.2009"), DatumWert(2009, 3, 1));
    EXPECT_EQ(TextZuDatum(" 29.02.2024 "), DatumWert(2024, 2, 29));
    // A two-digit year 09 is read as 2009.
    EXPECT_EQ(TextZuDatum("1.3.09"), DatumWert(2009, 3, 1));
    // Impossible days and months, missing or extra parts, other separators and a five-digit year
    // all give an empty optional.
    for (const char* falsch : {"", "29.02.2009", "29.02.1900", "31.04.2009", "0.1.2009", "1.0.2009",
                               "1.13.2009", "32.1.2009", "1.1", "1..2009", "a.b.cdef", "1.1.2009.1",
                               "-1.1.2009", "1/1/2009", "2009-01-01", "15.02.20090"}) {
        EXPECT_FALSE(TextZuDatum(falsch).has_value()) << "\"" << falsch << "\"";
    }
}

TEST(Satz, KodierenUndZurueck) {
    struct Fall {
        const char* eingabe;
        int gespeichert;
    };
    for (const Fall f :
         {Fall{"+0", 1}, Fall{"-0", -1}, Fall{"+9", 10}, Fall{"-11", -12}, Fall{"", 0},
          Fall{"+11", 12}, Fall{"-9", -10}, Fall{"+126", 127}, Fall{"-126", -127}}) {
        const auto k = SatzKodieren(f.eingabe);
        ASSERT_TRUE(k.has_value()) << f.eingabe;
        EXPECT_EQ(*k, f.gespeichert) << f.eingabe;
        EXPECT_EQ(SatzText(*k), f.eingabe);
    }
    for (const char* falsch :
         {"9", "0", "+", "-", "++1", "+-1", "-+1", "+a", "+1.5", "+127", "x", "+1 2"}) {
        EXPECT_FALSE(SatzKodieren(falsch).has_value()) << "\"" << falsch << "\"";
    }
    // -128 lies one below the lowest stored value and reads as "-127".
    EXPECT_EQ(SatzText(-128), "-127");
}

}  // namespace
}  // namespace zemo
