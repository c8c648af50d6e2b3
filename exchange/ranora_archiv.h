#pragma once
// The archive of a synchronisation: the league record and the game-systems catalogue as the
// two entries <DateiName>.Lga and <DateiName>.ssy of one zip file. An archive from the
// server is checked in memory before a byte of it reaches the disk: it could otherwise name
// paths outside the temporary folder or unpack to more than the disk holds.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zemo {

// The most an entry may hold, declared or read: a league record is 218056 bytes, the
// catalogue 1840.
inline constexpr std::size_t kRanoraEintragHoechstens = 1u << 20;

// Packs the two files into a new archive `zip` (replacing one that is there), each entry
// named as its file. False when a file cannot be read or the archive cannot be written.
bool RanoraPacken(const std::filesystem::path& zip, const std::filesystem::path& lga,
                  const std::filesystem::path& ssy);

// The two entries of a checked archive.
struct RanoraArchivInhalt {
    std::string Lga;
    std::string Ssy;
};

// Reads and checks the archive's bytes: exactly two entries, one named dateiName + ".Lga" and
// one dateiName + ".ssy" (`dateiName` in UTF-8; letter case may differ, as the service's
// file system does not tell it apart), no path parts in any name, neither entry declaring or
// holding more than kRanoraEintragHoechstens bytes, the data intact. False with the reason in
// `grund` (German, for the message) otherwise.
bool RanoraArchivPruefen(std::string_view zip, std::string_view dateiName,
                         RanoraArchivInhalt& inhalt, std::string& grund);

// The check above, then the two entries written into `ordner` under their expected names.
// Nothing is written unless the whole archive passed.
bool RanoraArchivEntpacken(std::string_view zip, std::string_view dateiName,
                           const std::filesystem::path& ordner, std::string& grund);

}  // namespace zemo
