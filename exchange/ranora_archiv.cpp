/*
 * Packs the league record and the game-systems catalogue into one zip with libzip, and checks an
 * archive from the server entirely in memory before RanoraArchivEntpacken writes either file. The
 * check covers the entry count, the names, the declared and read sizes, encryption and the data's
 * integrity. The unique_ptr deleters below free every libzip handle on each early return, so the
 * checks can simply return false.
 */
#include "exchange/ranora_archiv.h"

#include <zip.h>

#include <memory>
#include <system_error>

#include "core/dateien.h"
#include "core/text.h"

namespace zemo {
namespace fs = std::filesystem;

namespace {

// The deleter discards rather than closes, so an archive left open by an early return is freed
// without being written; RanoraPacken closes it itself on success.
struct ZipSchliessen {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipArchiv = std::unique_ptr<zip_t, ZipSchliessen>;

struct EintragSchliessen {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipEintrag = std::unique_ptr<zip_file_t, EintragSchliessen>;

// The entry takes the file's bare name, not its path. On success the archive owns `quelle`; when
// adding fails it still belongs to the caller, hence the free.
bool EintragHinzufuegen(zip_t* z, const fs::path& datei) {
    zip_source_t* quelle = zip_source_file(z, datei.c_str(), 0, -1);
    if (!quelle) return false;
    if (zip_file_add(z, datei.filename().c_str(), quelle, ZIP_FL_ENC_GUESS) < 0) {
        zip_source_free(quelle);
        return false;
    }
    return true;
}

// A name that could lead anywhere but into the one folder it is unpacked to.
bool HatPfadteile(std::string_view name) {
    // Any slash or backslash counts, wherever it stands, and so does an empty name.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return true;
    if (name.find_first_not_of('.') == std::string_view::npos) return true;  // "." and ".."
    if (name.find('\0') != std::string_view::npos) return true;
    return name.size() >= 2 && name[1] == ':';  // "C:x" is relative to a drive
}

// The entry's name, compared as the service's file system compares it: without regard to
// letter case. Its bytes are Windows-1252 when the archive does not mark them as UTF-8; both
// readings are tried, so neither kind of packer is refused.
bool NameGleich(zip_t* z, zip_uint64_t index, std::string_view erwartet) {
    // `roh` is the stored bytes, taken as Windows-1252; `gelesen` is the library's UTF-8 reading,
    // converted back so that both compare in one encoding.
    const char* roh = zip_get_name(z, index, ZIP_FL_ENC_RAW);
    const char* gelesen = zip_get_name(z, index, ZIP_FL_ENC_GUESS);
    const std::string soll = KleinCp1252(Utf8ZuCp1252(erwartet));
    return (roh && KleinCp1252(roh) == soll) ||
           (gelesen && KleinCp1252(Utf8ZuCp1252(gelesen)) == soll);
}

// Reads the whole entry, never more than the bound, and lets the library compare its checksum
// at the end.
bool EintragLesen(zip_t* z, zip_uint64_t index, zip_uint64_t erklaert, std::string& ziel) {
    ZipEintrag f(zip_fopen_index(z, index, 0));
    if (!f) return false;
    ziel.assign(static_cast<std::size_t>(erklaert), '\0');
    std::size_t gelesen = 0;
    char rest = 0;
    for (;;) {
        // Once the declared size is filled, reads go to the one-byte `rest`, so a single further
        // byte shows that the entry holds more than it declared.
        char* wohin = gelesen < ziel.size() ? ziel.data() + gelesen : &rest;
        const zip_uint64_t platz = gelesen < ziel.size() ? ziel.size() - gelesen : 1;
        const zip_int64_t n = zip_fread(f.get(), wohin, platz);
        if (n < 0) return false;
        if (n == 0) break;
        // With 1840 declared, any read after 1840 bytes that still returns data fails here; a read
        // returning 0 leaves the loop, and fewer bytes than declared fail below.
        if (gelesen >= ziel.size()) return false;  // more data than declared
        gelesen += static_cast<std::size_t>(n);
    }
    return gelesen == ziel.size();
}

}  // namespace

bool RanoraPacken(const fs::path& zip, const fs::path& lga, const fs::path& ssy) {
    int fehler = 0;
    ZipArchiv z(zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler));
    if (!z) return false;
    if (!EintragHinzufuegen(z.get(), lga) || !EintragHinzufuegen(z.get(), ssy)) return false;
    if (zip_close(z.get()) != 0) return false;
    z.release();  // closed: the archive is written and freed
    return true;
}

bool RanoraArchivPruefen(std::string_view zip, std::string_view dateiName,
                         RanoraArchivInhalt& inhalt, std::string& grund) {
    const std::string lgaName = std::string(dateiName) + ".Lga";
    const std::string ssyName = std::string(dateiName) + ".ssy";
    // This generic reason stands for every failure below that sets no more specific one.
    grund = "Das Archiv vom Server ist keine gültige Zip-Datei.";
    zip_error_t fehler;
    zip_error_init(&fehler);
    // The source neither copies nor frees the buffer, so the bytes of `zip` must outlive `z`,
    // which ends in this function.
    zip_source_t* quelle = zip_source_buffer_create(zip.data(), zip.size(), 0, &fehler);
    zip_error_fini(&fehler);
    if (!quelle) return false;
    zip_error_init(&fehler);
    // ZIP_CHECKCONS makes the library check the archive's directory for consistency on opening. On
    // failure the source still belongs to the caller, hence the free; on success the archive owns
    // it.
    ZipArchiv z(zip_open_from_source(quelle, ZIP_RDONLY | ZIP_CHECKCONS, &fehler));
    zip_error_fini(&fehler);
    if (!z) {
        zip_source_free(quelle);
        return false;
    }
    // The count is checked before any name, so a third entry is refused whatever it is called.
    if (zip_get_num_entries(z.get(), 0) != 2) {
        grund = "Das Archiv vom Server muss genau die Dateien \"" + lgaName + "\" und \"" +
                ssyName + "\" enthalten.";
        return false;
    }
    RanoraArchivInhalt gelesen;
    bool lgaDa = false;
    bool ssyDa = false;
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), i, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE))
            return false;
        const std::string name = Cp1252ZuUtf8(st.name);
        if (HatPfadteile(st.name)) {
            grund = "Das Archiv vom Server enthält einen unzulässigen Dateinamen: \"" + name + "\"";
            return false;
        }
        // Each expected name matches only once: a second entry named like the first matches
        // neither and is refused.
        const bool istLga = !lgaDa && NameGleich(z.get(), i, lgaName);
        const bool istSsy = !istLga && !ssyDa && NameGleich(z.get(), i, ssyName);
        if (!istLga && !istSsy) {
            grund = "Das Archiv vom Server muss genau die Dateien \"" + lgaName + "\" und \"" +
                    ssyName + "\" enthalten.";
            return false;
        }
        // st.size is the declared uncompressed size; EintragLesen then holds the read to exactly
        // that size.
        if (st.size > kRanoraEintragHoechstens) {
            grund = "Die Datei \"" + name + "\" im Archiv vom Server ist zu groß.";
            return false;
        }
        // Checked only when the library reports the method.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            grund = "Die Datei \"" + name + "\" im Archiv vom Server ist verschlüsselt.";
            return false;
        }
        if (!EintragLesen(z.get(), i, st.size, istLga ? gelesen.Lga : gelesen.Ssy)) {
            grund = "Die Datei \"" + name + "\" im Archiv vom Server ist beschädigt.";
            return false;
        }
        (istLga ? lgaDa : ssyDa) = true;
    }
    inhalt = std::move(gelesen);
    grund.clear();
    return true;
}

bool RanoraArchivEntpacken(std::string_view zip, std::string_view dateiName, const fs::path& ordner,
                           std::string& grund) {
    RanoraArchivInhalt inhalt;
    if (!RanoraArchivPruefen(zip, dateiName, inhalt, grund)) return false;
    const fs::path lga = ordner / (std::string(dateiName) + ".Lga");
    const fs::path ssy = ordner / (std::string(dateiName) + ".ssy");
    // If either write fails, both files are removed, so no half pair stays behind; the error_code
    // keeps the removal of a file that was never written from throwing.
    if (AtomarSchreiben(lga, inhalt.Lga, false) && AtomarSchreiben(ssy, inhalt.Ssy, false))
        return true;
    std::error_code fehler;
    fs::remove(lga, fehler);
    fs::remove(ssy, fehler);
    grund = "Die Dateien aus dem Archiv vom Server konnten nicht gespeichert werden.";
    return false;
}

}  // namespace zemo
