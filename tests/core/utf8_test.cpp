// Characters, not bytes: the length and the cut that boxes, text columns and labels share.

#include <gtest/gtest.h>

#include <string>

#include "core/text.h"

namespace zemo {
namespace {

TEST(Utf8, LaengeUndAnfang) {
    struct Fall {
        std::string text;
        int n;
        int laenge;
        std::string anfang;
    };
    const Fall faelle[] = {
        {"", 3, 0, ""},
        {"abc", 0, 3, ""},
        {"abc", -1, 3, ""},
        {"abc", 2, 3, "ab"},
        {"abc", 3, 3, "abc"},
        {"abc", 10, 3, "abc"},
        {"Süd", 2, 3, "Sü"},                              // two bytes
        {"10 €", 4, 4, "10 €"},                           // three bytes
        {"€uro", 1, 4, "€"},                              // a cut right behind a long character
        {"\xF0\x9D\x84\x9Ex", 1, 2, "\xF0\x9D\x84\x9E"},  // four bytes
        {"Müller", 1, 6, "M"},             // the cut before a long character keeps none of it
        {"\xC3", 1, 1, "\xC3"},            // a sequence cut short is still one character
        {"a\xA4z", 1, 2, "a\xA4"},         // a stray continuation byte stays with its neighbour
        {"\xA4\xA4z", 1, 1, "\xA4\xA4z"},  // nothing starts a character before the z
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text + " / " + std::to_string(f.n));
        EXPECT_EQ(Utf8Laenge(f.text), f.laenge);
        EXPECT_EQ(Utf8Anfang(f.text, f.n), f.anfang);
    }
}

// Every cut of a well-formed text is a prefix that ends at a character boundary and holds
// exactly the characters asked for; the count agrees with the conversion to Windows-1252,
// which knows nothing of the cut.
TEST(Utf8, JederSchnittEndetAnEinerZeichengrenze) {
    for (const std::string text :
         {"", "Weiß", "äöüÄÖÜß", "10 € – „Zitat“", "Šœ…™ x", "SV Süd II"}) {
        const int laenge = Utf8Laenge(text);
        EXPECT_EQ(static_cast<std::size_t>(laenge), Utf8ZuCp1252(text).size()) << text;
        for (int n = 0; n <= laenge + 1; ++n) {
            SCOPED_TRACE(text + " / " + std::to_string(n));
            const std::string anfang = Utf8Anfang(text, n);
            ASSERT_EQ(text.compare(0, anfang.size(), anfang), 0);
            EXPECT_EQ(Utf8Laenge(anfang), std::min(n, laenge));
            if (anfang.size() < text.size()) {
                const auto naechstes = static_cast<unsigned char>(text[anfang.size()]);
                EXPECT_NE(naechstes & 0xC0, 0x80);  // not inside a character
            }
            // What was cut off converts on its own, without a broken byte.
            EXPECT_EQ(Utf8ZuCp1252(anfang) + Utf8ZuCp1252(text.substr(anfang.size())),
                      Utf8ZuCp1252(text));
        }
    }
}

}  // namespace
}  // namespace zemo
