#pragma once
// Names for the codes of the league settings that choose a rule. The record keeps its bytes as
// they are (a damaged file may hold any value); these enums only name the values the program
// knows, and every reader must take an unknown one as the rule it falls back to.

#include "core/liga_daten.h"

namespace zemo {

// `ExtraQuotient`: the player quotient of the balances, as the base-data box lists it.
enum class QuotientArt : u8 {
    Keiner = 0,             // "-- Keine Angabe --"
    Prozent = 1,            // "Prozentualer Spielgewinn"
    Bayern964 = 2,          // "Bayrischer Quotient (9-6-4)"
    TTVWH = 3,              // "TTVWH Bilanzzahlen"
    TTVSH = 4,              // "TTVSH - Schleswig Holstein"
    Hessen = 5,             // "Hessisches PKSystem"
    Bayern1063 = 6,         // "Bayrischer Quotient (10-6-3)"
    Quotient964_10864 = 7,  // "9-6-4 / 10-8-6-4 Quotient"
    TTVSHBezirkII = 8,      // "DEAKTIVIERT - TTVSH - Bezirk II Jugend"
    Sueddeutsch = 9,        // "Süddeutscher TTV"
    TTVSHBezirkIV = 10,     // "DEAKTIVIERT - TTVSH - Bezirk IV"
    Niedersachsen = 11,     // "Niedersächsicher Quotient"
};
inline QuotientArt QuotientArtDer(const LigaEinstellungen& e) {
    return QuotientArt{e.ExtraQuotient};
}

// `Punkte`: points for a win, a draw and a loss of a match.
enum class Punkterechnung : u8 {
    S2U1N0 = 1,        // "S=2      U=1      N=0      Kl=0"
    S3U1N0 = 2,        // "S=3      U=1      N=0      Kl=0"
    S3U2N1 = 3,        // "S=3      U=2      N=1      Kl=0"
    Bundessystem = 4,  // "S=3-4  U=2      N=0-1  (Bundessystem)"
};
inline Punkterechnung PunkterechnungDer(const LigaEinstellungen& e) {
    return Punkterechnung{e.Punkte};
}

// `TabSort`: the four keys that order the league table, named after them in their order
// (Plus = plus points, Diff = point difference, Spiele = game difference, Gewonnen = games
// won, Direkt = head-to-head, Saetze = set difference).
enum class TabellenSortierung : u8 {
    PlusDiffSpieleGewonnen = 0,
    DiffPlusSpieleGewonnen = 1,
    PlusDiffSpieleDirekt = 2,
    DiffPlusSpieleDirekt = 3,
    PlusDiffDirektSpiele = 4,
    DiffPlusDirektSpiele = 5,
    DiffPlusSpieleSaetze = 6,
    DiffDirektPlusSpiele = 7,
    PlusDiffSpieleSaetze = 8,
};
inline TabellenSortierung TabellenSortierungDer(const LigaEinstellungen& e) {
    return TabellenSortierung{e.TabSort};
}

// `Nummerierung`: how a club's second, third, ... team is numbered.
enum class Nummerierung : u8 {
    Roemisch = 0,        // "Römisch": II, III, ...
    AlphaNumerisch = 1,  // "Alpha-Numerisch": 2, 3, ...
};
inline Nummerierung NummerierungDer(const LigaEinstellungen& e) {
    return Nummerierung{e.Nummerierung};
}

}  // namespace zemo
