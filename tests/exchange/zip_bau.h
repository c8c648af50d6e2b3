#pragma once
// Zip archives of any shape for the tests: entries with any name, stored or deflated, and
// the declared size of an entry changed afterwards in both of its headers.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"

namespace zemo::test {

struct ZipEintragBau {
    std::string name;
    std::string inhalt;
    bool gepackt = true;  // deflated; else stored
};

inline std::string ZipBauen(const std::vector<ZipEintragBau>& eintraege) {
    TempOrdner ordner;
    const std::filesystem::path datei = ordner / "bau.zip";
    int fehler = 0;
    zip_t* z = zip_open(datei.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!z) throw std::runtime_error("zip_open");
    for (const ZipEintragBau& e : eintraege) {
        zip_source_t* q = zip_source_buffer(z, e.inhalt.data(), e.inhalt.size(), 0);
        const zip_int64_t i = zip_file_add(z, e.name.c_str(), q, ZIP_FL_ENC_GUESS);
        if (i < 0) throw std::runtime_error("zip_file_add " + e.name);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i),
                                 e.gepackt ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    if (zip_close(z) != 0) throw std::runtime_error("zip_close");
    return DateiInhalt(datei);
}

inline void Le32Setzen(std::string& b, std::size_t pos, std::uint32_t wert) {
    for (int k = 0; k < 4; ++k) b[pos + k] = static_cast<char>((wert >> (8 * k)) & 0xFF);
}

// Every local and central header of the archive claims `groesse` uncompressed bytes.
inline std::string GroesseBehaupten(std::string zip, std::uint32_t groesse) {
    for (std::size_t p = 0; (p = zip.find("PK\x03\x04", p)) != std::string::npos; p += 4)
        Le32Setzen(zip, p + 22, groesse);
    for (std::size_t p = 0; (p = zip.find("PK\x01\x02", p)) != std::string::npos; p += 4)
        Le32Setzen(zip, p + 24, groesse);
    return zip;
}

}  // namespace zemo::test
