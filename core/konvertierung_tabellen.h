#pragma once
// How the league records of the eight older program generations map onto the current one.
// Each generation is data: lists of field moves for a team, a player, a match and the
// settings, plus the address blocks of a team and of the division manager. One routine
// applies them (core/konvertierung.cpp).

#include <cstdint>
#include <vector>

namespace zemo::konvertierung {

enum class Art : std::uint8_t {
    Bytes,     // copy `laenge` bytes as they are
    Text,      // a text through its length byte, kept up to `laenge` characters (the capacity)
    PlusEins,  // one byte, increased by one
    Flag,      // one byte reduced to 0 (when 0) or 1 (any other value)
    Wert,      // store `wert` as a number of `laenge` bytes (1, 4: integer; 8: f64)
    TextWert,  // store the text `text` with capacity `laenge`
    Leeren,    // empty the text at `nach`
};

// One field move. `von` is an offset into the old slot (or the whole old record for the
// settings), `nach` into the new slot (or the whole new record). A move may repeat: entry i
// (0-based) moves from von + i * schrittVon to nach + i * schrittNach.
struct Zug {
    Art art;
    int von;
    int nach;
    int laenge;
    int anzahl = 1;
    int schrittVon = 0;
    int schrittNach = 0;
    double wert = 0;
    const char* text = nullptr;

    Zug mal(int n, int sVon, int sNach) const {
        Zug z = *this;
        z.anzahl = n;
        z.schrittVon = sVon;
        z.schrittNach = sNach;
        return z;
    }
};

// An old address block copied into an address record. `nach` is the offset of the new
// AnschriftDaten (within the team slot or the record); `layout` lists its moves relative to
// the block's start and the AnschriftDaten.
struct Block {
    int von = 0;
    int nach = 0;
    const std::vector<Zug>* layout = nullptr;
};

struct Generation {
    const char* name;  // as the question names it
    std::int64_t groesseVon, groesseBis;
    int satz;    // size of the one record that is read
    int saison;  // offset of the old season year
    bool saisonHoechstens2499;
    int teamGroesse;
    int spielerOffset, spielerGroesse;
    int spielOffset, spielGroesse, rueckrundeSchritt;
    std::vector<Zug> team{};
    std::vector<Block> teamAnschriften{};
    std::vector<Zug> spieler{};
    std::vector<Zug> spiel{};
    std::vector<Zug> einstellungen{};
    Block staffelleiter{};
    bool spielsystemDerLiga = false;  // every match gets the league's game system
    bool letzteHinSpielNeu = false;   // recomputed from the Hinrunde instead of carried
};

// The eight generations in the order they are tried.
const std::vector<Generation>& Generationen();

}  // namespace zemo::konvertierung
