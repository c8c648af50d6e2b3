#pragma once
// Field types of the binary records. Each type is its own file image: byte arrays only,
// alignment 1, so a struct of them has exactly the layout of the file it is read from.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/text.h"

namespace zemo {

using u8 = std::uint8_t;
using i8 = std::int8_t;

// text(N): a length byte and N bytes of Windows-1252. The bytes behind the length keep what
// an earlier, longer text left there; they are written back as they are and never shown.
template <std::size_t N>
struct Text {
    static_assert(N > 0 && N < 256);
    u8 laenge;
    u8 zeichen[N];

    static constexpr std::size_t Kapazitaet = N;

    // The stored bytes; a length byte beyond N (a damaged file) reads as N.
    std::string_view roh() const {
        return {reinterpret_cast<const char*>(zeichen), laenge <= N ? laenge : N};
    }
    std::string get() const { return Cp1252ZuUtf8(roh()); }
    bool leer() const { return laenge == 0; }
    void leeren() { laenge = 0; }

    // Keeps the first N characters; touches only the bytes it writes.
    void set(std::string_view utf8) { setRoh(Utf8ZuCp1252(utf8)); }
    void setRoh(std::string_view cp1252) {
        const std::size_t n = cp1252.size() < N ? cp1252.size() : N;
        std::memcpy(zeichen, cp1252.data(), n);
        laenge = static_cast<u8>(n);
    }
};

namespace detail {
template <typename T>
T LeLesen(const u8* b) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint64_t(b[i]) << (8 * i);
    if constexpr (sizeof(T) == 8)
        return std::bit_cast<T>(v);
    else
        return std::bit_cast<T>(static_cast<std::make_unsigned_t<T>>(v));
}
template <typename T>
void LeSchreiben(u8* b, T wert) {
    std::uint64_t v;
    if constexpr (sizeof(T) == 8)
        v = std::bit_cast<std::uint64_t>(wert);
    else
        v = std::bit_cast<std::make_unsigned_t<T>>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = u8(v >> (8 * i));
}
}  // namespace detail

// A little-endian number held as its bytes.
template <typename T>
struct Le {
    u8 b[sizeof(T)];
    T get() const { return detail::LeLesen<T>(b); }
    void set(T wert) { detail::LeSchreiben<T>(b, wert); }
};

using LeI16 = Le<std::int16_t>;
using LeI32 = Le<std::int32_t>;
using LeF64 = Le<double>;

static_assert(sizeof(Text<20>) == 21 && alignof(Text<20>) == 1);
static_assert(sizeof(LeI16) == 2 && sizeof(LeI32) == 4 && sizeof(LeF64) == 8);
static_assert(alignof(LeF64) == 1);

}  // namespace zemo
