/*
 * Wraps POSIX and std::filesystem calls for the program's file access. AtomarSchreiben writes to a
 * uniquely named hidden temp file beside the target, optionally fsyncs it, refuses read-only
 * targets and renames it over the target, unlinking the temp file on any failure. After a synced
 * rename it also fsyncs the folder so the rename itself reaches the disk. The query helpers use
 * error_code overloads, so a missing or unreadable path gives false or nothing instead of an
 * exception.
 */
#include "core/dateien.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>

namespace zemo {
namespace fs = std::filesystem;

namespace {

bool AllesSchreiben(int fd, std::string_view bytes) {
    // write may take fewer bytes than asked: with 100 bytes and a first write of 60, the loop
    // sends the remaining 40 in a second call.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string TempName(const fs::path& ziel) {
    static std::mt19937_64 zufall{std::random_device{}()};
    // For "liga.lga" this gives ".liga.lga.<number>.tmp~" with a number below 1000000000; the
    // generator is seeded once per process.
    return "." + ziel.filename().string() + "." + std::to_string(zufall() % 1000000000) + ".tmp~";
}

}  // namespace

bool IstSchreibgeschuetzt(const fs::path& p) {
    std::error_code fehler;
    const auto status = fs::status(p, fehler);
    if (fehler || !fs::exists(status)) return false;
    // Only the owner's write bit counts; group and other bits are ignored.
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool AtomarSchreiben(const fs::path& ziel, std::string_view bytes, bool aufDiePlatte) {
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    const fs::path temp = ordner / TempName(ziel);
    // O_EXCL refuses an existing file of the same name, so a name clash makes the call fail
    // instead of writing into that file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool gut = AllesSchreiben(fd, bytes) && (!aufDiePlatte || ::fsync(fd) == 0);
    // close runs even after a failed write so the descriptor is released, and a failing close also
    // marks the write as failed.
    gut = (::close(fd) == 0) && gut;
    // A read-only target stays untouched: the rename would otherwise replace it behind the
    // user's back (and root may write anything, so the mode bits decide, not access()).
    if (gut && IstSchreibgeschuetzt(ziel)) gut = false;
    if (gut) gut = ::rename(temp.c_str(), ziel.c_str()) == 0;
    if (!gut) {
        ::unlink(temp.c_str());
        return false;
    }
    // Without the flush to the disk, the folder is not synced either.
    if (!aufDiePlatte) return true;
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is ignored; the rename has already happened, so
    // true still comes back.
    if (ordnerFd >= 0) {
        ::fsync(ordnerFd);
        ::close(ordnerFd);
    }
    return true;
}

std::optional<std::string> DateiLesen(const fs::path& datei, std::size_t hoechstens) {
    std::error_code fehler;
    if (fs::is_directory(datei, fehler)) return std::nullopt;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt;
    char puffer[65536];
    // Reads in chunks of at most 64 KiB and never beyond the limit: with hoechstens 100000 the
    // chunks are 65536 and 34464 bytes. The loop also ends when the stream stops at the end of the
    // file.
    while (inhalt.size() < hoechstens && ein) {
        const std::size_t rest = std::min<std::size_t>(sizeof puffer, hoechstens - inhalt.size());
        ein.read(puffer, static_cast<std::streamsize>(rest));
        inhalt.append(puffer, static_cast<std::size_t>(ein.gcount()));
    }
    // Only a read error rejects the contents; reaching the end of the file sets eofbit and
    // failbit, and what was read still comes back.
    if (ein.bad()) return std::nullopt;
    return inhalt;
}

bool KopierenOhneUeberschreiben(const fs::path& von, const fs::path& nach) {
    std::error_code fehler;
    // copy_options::none makes copy_file report an error when the target already exists.
    return fs::copy_file(von, nach, fs::copy_options::none, fehler) && !fehler;
}

bool IstOrdner(const fs::path& p) {
    std::error_code fehler;
    return fs::is_directory(p, fehler);
}

bool IstDatei(const fs::path& p) {
    std::error_code fehler;
    return fs::is_regular_file(p, fehler);
}

bool HatEndung(const fs::path& p, std::string_view endung) {
    const std::string e = p.extension().string();
    // Lengths are compared first so std::equal's three-argument form stays inside endung; the
    // extension includes its dot, so ".LGA" matches ".lga" but "lga" never does.
    return e.size() == endung.size() &&
           std::equal(e.begin(), e.end(), endung.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace zemo
