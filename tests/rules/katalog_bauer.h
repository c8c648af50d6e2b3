#pragma once
// Builds game-system catalogues byte by byte at the file's offsets, so the tests need no
// shipped catalogue and check the layout along the way.

#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace zemo::test {

struct SystemWerte {
    std::string name;
    std::string kurz;
    std::vector<int> heim;
    std::vector<int> gast;
    int spiele = 0;
    int spieler = 0;
    int doppel = 0;
    int sieg = 0;
    int bilanz = 0;
    int mindest = 0;
};

class KatalogBauer {
public:
    KatalogBauer() : bytes_(1840, '\0') {}

    KatalogBauer& system(int n, const SystemWerte& w) {
        const std::size_t b = std::size_t(n - 1) * 92;
        text(b, 25, w.name);
        text(b + 26, 15, w.kurz);
        std::size_t k = 0;
        for (int c : w.heim) bytes_[b + 42 + k++] = char(c);
        k = 0;
        for (int c : w.gast) bytes_[b + 62 + k++] = char(c);
        bytes_[b + 82] = char(w.spiele);
        bytes_[b + 83] = char(w.spieler);
        bytes_[b + 84] = char(w.doppel);
        bytes_[b + 85] = char(w.sieg);
        bytes_[b + 86] = char(w.bilanz);
        bytes_[b + 87] = char(w.mindest);
        return *this;
    }
    // A simple system: `spieler` singles players, no doubles, games 1..spiele pairing i with i.
    KatalogBauer& einfach(int n, const std::string& name, int spieler, int bilanz) {
        const std::size_t b = std::size_t(n - 1) * 92;
        text(b, 25, name);
        text(b + 26, 15, "einfach");
        for (int k = 0; k < spieler; ++k) {
            bytes_[b + 42 + k] = char(k + 1);
            bytes_[b + 62 + k] = char(k + 1);
        }
        bytes_[b + 82] = char(spieler);
        bytes_[b + 83] = char(spieler);
        bytes_[b + 85] = char(spieler / 2 + 1);
        bytes_[b + 86] = char(bilanz);
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    void text(std::size_t o, std::size_t n, std::string_view utf8) {
        const std::string t = Utf8ZuCp1252(utf8).substr(0, n);
        bytes_[o] = char(t.size());
        bytes_.replace(o + 1, t.size(), t);
    }
    std::string bytes_;
};

}  // namespace zemo::test
