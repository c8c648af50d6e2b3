#pragma once
// League files of the eight older program generations, built byte by byte from their
// record layouts (the oldest first). For tests of the conversion and of the tools on top.

#include <array>
#include <string>

#include "roh.h"

namespace zemo::test {

struct AltesFormat {
    const char* name;  // as the conversion question names it
    int satz;          // record size; a file of exactly this size is of the generation
    int teamGroesse;
    int spielerOffset, spielerGroesse;
    int spielOffset, spielGroesse, rueckrunde;  // half 2 starts `rueckrunde` after half 1
    int staffelleiter;
    int saison;
    int dateiName;  // text(20) of the league's name
};

// G1 .. G8.
inline constexpr std::array<AltesFormat, 8> kAlteFormate = {{
    {"3.0x", 54056, 744, 11904, 45, 23154, 105, 14700, 52554, 52840, 52848},
    {"3.1x oder ZEMO 3.2x", 59272, 843, 13488, 47, 25238, 116, 16240, 57718, 58020, 58028},
    {"3.30-3.32", 76764, 1091, 17456, 83, 38206, 132, 18480, 75166, 75484, 75492},
    {"3.33-3.36", 77896, 1091, 17456, 83, 38206, 136, 19040, 76286, 76604, 76612},
    {"3.40-3.45", 89856, 1492, 23872, 88, 45872, 137, 19180, 84232, 84628, 84657},
    {"4.0", 107032, 2517, 40272, 88, 62272, 137, 19180, 100632, 101028, 101057},
    {"5.0", 144800, 2722, 43552, 90, 66052, 257, 35980, 138012, 138436, 138470},
    {"6.0", 206856, 3024, 48384, 96, 72384, 456, 63840, 200064, 200488, 200522},
}};

// The question the conversion asks for a generation.
inline std::string KonvertierungsFrage(const AltesFormat& f) {
    return std::string("Die gewählt Datei ist im Format von ZEMO ") + f.name +
           " !\rSoll die Datei nach ZEMO 7.00c konvertiert werden ?\r"
           "Die Datei kann danach nicht mehr mit dem alten Programm geladen werden.";
}

// An old record of generation g (0-based) holding only a season and a name.
inline Roh AlteLiga(int g, int saison, const std::string& dateiName = "Alt") {
    const AltesFormat& f = kAlteFormate.at(static_cast<std::size_t>(g));
    Roh r(std::string(static_cast<std::size_t>(f.satz), '\0'));
    r.i32(static_cast<std::size_t>(f.saison), saison);
    if (!dateiName.empty()) r.text(static_cast<std::size_t>(f.dateiName), dateiName);
    return r;
}

}  // namespace zemo::test
