#pragma once
// The pairing matrices shipped as Files/Original.Par: one round-robin table for each even
// team count 4..16, built by the circle (Berger) method, so home and away alternate as far
// as a single round robin allows.

#include <cstddef>
#include <string>
#include <vector>

namespace zemo::werkzeuge {

constexpr std::size_t kMatrixGroesse = 742;
constexpr int kMatrixGroessen[] = {4, 6, 8, 10, 12, 14, 16};

struct Paarung {
    int heim;
    int gast;
    friend bool operator==(const Paarung&, const Paarung&) = default;
};
using Runde = std::vector<Paarung>;

// Byte where table m begins in the file: the tables of the smaller counts come first,
// each m-1 rows of m bytes.
std::size_t MatrixStart(int m);

// Round r (1..m-1) of the Berger table for m (even) positions, home position first.
Runde BergerRunde(int m, int r);
// All m-1 rounds.
std::vector<Runde> BergerTabelle(int m);

// The file image, 742 bytes.
std::string PaarungsMatrixBytes();

// Table m read back from a file image (m-1 rows of m/2 pairings); the caller passes 742 bytes.
std::vector<Runde> MatrixTabelle(const std::string& bytes, int m);

}  // namespace zemo::werkzeuge
