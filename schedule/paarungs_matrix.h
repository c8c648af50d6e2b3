#pragma once
// The pairing matrix: for each even team count M = 4..16 a table of M-1 match days, each with
// M/2 pairings (home position, away position). One file "<name>.Par" of 742 bytes holds all
// seven tables one after the other.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/felder.h"

namespace zemo {

constexpr std::size_t kMatrixGroesse = 742;

struct Paarung {
    int heim = 0;
    int gast = 0;
};

// Byte offset of table M (even, 4..16) in the record.
std::size_t MatrixStart(int m);

struct PaarungsMatrix {
    std::array<u8, kMatrixGroesse> bytes{};

    // Pairing k (1..M/2) of row r (1..M-1) of table M.
    Paarung paarung(int m, int r, int k) const;
    void setzen(int m, int r, int k, Paarung p);
};

// The file read as one record; nothing when it cannot be opened or is not exactly one
// record long (a short or overlong file is no matrix).
std::optional<PaarungsMatrix> MatrixLesen(const std::filesystem::path& datei);

// What is wrong with table M, as the message the user gets; nothing when every position lies
// in 1..M, no team meets itself, no position plays twice on one day and every pair of
// positions meets exactly once.
std::optional<std::string> MatrixFehler(const PaarungsMatrix& matrix, int m);
inline bool MatrixBrauchbar(const PaarungsMatrix& matrix, int m) {
    return !MatrixFehler(matrix, m);
}

struct MatrixEintrag {
    std::string name;             // file name without its last four characters
    std::filesystem::path datei;  // the file as found
};

// Every "*.Par" file of the folder (extension in any letter case), in name order as a
// Windows folder lists them.
std::vector<MatrixEintrag> MatrixListe(const std::filesystem::path& ordner);

// The file of a matrix name: "<name>.par" in the folder, the extension in any letter case.
std::filesystem::path MatrixDateiFinden(const std::filesystem::path& ordner, std::string_view name);

// The message of a table that holds a position 0 while the matches are created.
inline constexpr const char* kMatrixFehlerText =
    "Es trat ein Fehler in der Matrix auf !\rDie Erstellung wurde abgebrochen.";

}  // namespace zemo
