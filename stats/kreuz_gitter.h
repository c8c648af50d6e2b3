#pragma once
// The grid of a cross table: the teams in table order and, for every cell, the match that
// stands in it, seen from the row's team.

#include <vector>

#include "core/liga_daten.h"

namespace zemo {

struct Treffer {
    int h = 0, m = 0;  // h 0: no match
};

// A match seen from one of its teams; a walkover shows W games for the side it was not
// against.
struct Sicht {
    bool gespielt = false;
    bool kampflos = false;
    int eigen = 0, gegner = 0;
    bool sieg = false, remis = false, niederlage = false;
};

Sicht SichtVon(const SpielDaten& sp, int t, int w);

// Games and points of a row or a column, a win counted 2 and a draw 1.
struct Summe {
    long long eigen = 0, gegner = 0, plus = 0, minus = 0;
    void dazu(const Sicht& s);
};

class Kreuz {
public:
    // nachHalbserien: a cell holds the meeting in either orientation, right of the diagonal
    // the one before the turn of the year, left of it the one after; else the row team's home
    // match against the column team.
    Kreuz(const LigaDaten& liga, std::vector<int> teams, bool nachHalbserien);

    int anzahl() const { return static_cast<int>(teams_.size()); }
    int team(int i) const { return teams_[static_cast<std::size_t>(i)]; }
    Treffer zelle(int i, int j) const {
        return zellen_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }

private:
    Treffer HeimSpiel(int heim, int gast) const;
    Treffer Begegnung(int r, int c, bool vorher, double jahreswechsel) const;

    const LigaDaten& liga_;
    std::vector<int> teams_;
    std::vector<std::vector<Treffer>> zellen_;
};

}  // namespace zemo
