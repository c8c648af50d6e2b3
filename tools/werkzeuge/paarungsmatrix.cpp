#include "tools/werkzeuge/paarungsmatrix.h"

#include <stdexcept>

namespace zemo::werkzeuge {

std::size_t MatrixStart(int m) {
    std::size_t start = 0;
    for (int k = 4; k < m; k += 2) start += std::size_t(k - 1) * std::size_t(k);
    return start;
}

Runde BergerRunde(int m, int r) {
    if (m < 4 || m % 2 != 0 || r < 1 || r > m - 1)
        throw std::out_of_range("Berger-Runde ausserhalb der Tabelle");
    // Round 1 is 1-m, 2-(m-1), ...; each further round adds m/2 to every position but m,
    // counted round 1..m-1, and keeps each position's place (home or away) in its pairing.
    // Position m keeps the first pairing and changes sides every round.
    const int schritt = ((r - 1) * (m / 2)) % (m - 1);
    const auto verschoben = [&](int p) { return (p - 1 + schritt) % (m - 1) + 1; };
    Runde runde;
    const int erster = verschoben(1);
    runde.push_back(r % 2 == 1 ? Paarung{erster, m} : Paarung{m, erster});
    for (int k = 2; k <= m / 2; ++k) runde.push_back({verschoben(k), verschoben(m + 1 - k)});
    return runde;
}

std::vector<Runde> BergerTabelle(int m) {
    std::vector<Runde> tabelle;
    for (int r = 1; r <= m - 1; ++r) tabelle.push_back(BergerRunde(m, r));
    return tabelle;
}

std::string PaarungsMatrixBytes() {
    std::string bytes(kMatrixGroesse, '\0');
    for (int m : kMatrixGroessen) {
        std::size_t i = MatrixStart(m);
        for (const Runde& runde : BergerTabelle(m))
            for (const Paarung& p : runde) {
                bytes[i++] = char(p.heim);
                bytes[i++] = char(p.gast);
            }
    }
    return bytes;
}

std::vector<Runde> MatrixTabelle(const std::string& bytes, int m) {
    if (bytes.size() < kMatrixGroesse) throw std::length_error("Matrixdatei zu kurz");
    std::vector<Runde> tabelle(std::size_t(m - 1));
    std::size_t i = MatrixStart(m);
    for (Runde& runde : tabelle)
        for (int k = 0; k < m / 2; ++k, i += 2)
            runde.push_back(
                {static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])});
    return tabelle;
}

}  // namespace zemo::werkzeuge
