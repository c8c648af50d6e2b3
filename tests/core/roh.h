#pragma once
// The league record as plain file bytes, for tests that check the layout at raw offsets
// instead of through the structs.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/liga_daten.h"

namespace zemo::test {

struct Roh {
    std::string b;

    explicit Roh(std::string bytes) : b(std::move(bytes)) {}
    static Roh Von(const LigaDaten& l) {
        return Roh(std::string(reinterpret_cast<const char*>(&l), sizeof l));
    }
    void In(LigaDaten& l) const { std::memcpy(static_cast<void*>(&l), b.data(), sizeof l); }

    std::uint8_t u8(std::size_t o) const { return static_cast<std::uint8_t>(b.at(o)); }
    void u8(std::size_t o, std::uint8_t v) { b.at(o) = static_cast<char>(v); }
    std::int32_t i32(std::size_t o) const {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | u8(o + i);
        return static_cast<std::int32_t>(v);
    }
    void i32(std::size_t o, std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            u8(o + i, static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * i)));
    }
    double f64(std::size_t o) const {
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | u8(o + i);
        double d;
        std::memcpy(&d, &v, 8);
        return d;
    }
    void f64(std::size_t o, double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i) u8(o + i, static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // A text field: length byte, then the Windows-1252 bytes.
    std::string text(std::size_t o) const { return b.substr(o + 1, u8(o)); }
    void text(std::size_t o, std::string_view cp1252) {
        u8(o, static_cast<std::uint8_t>(cp1252.size()));
        b.replace(o + 1, cp1252.size(), cp1252);
    }
};

// Offsets of slots in the file.
constexpr std::size_t TeamOffset(int t) { return std::size_t(t - 1) * 3024; }
constexpr std::size_t SpielerOffset(int p) { return 48384 + std::size_t(p - 1) * 96; }
constexpr std::size_t SpielOffset(int h, int s) {
    return 72384 + std::size_t(h - 1) * 69440 + std::size_t(s - 1) * 496;
}

// The twelve texts of an address record: offset within the record.
constexpr std::size_t kAnschriftTexte[12] = {0, 26, 52, 88, 114, 140, 156, 182, 233, 249, 262, 275};

}  // namespace zemo::test
