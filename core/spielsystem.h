#pragma once
// The catalogue of team-match formats (file "SplSystem.ssy", written by the systems editor)
// and the working parameters of the system applied last.

#include <cstddef>

#include "core/liga_daten.h"

namespace zemo {

constexpr int kSystemSlots = 20;
constexpr std::size_t kKatalogGroesse = 1840;

// Position codes: 1..9 a single of that line-up position, 11..19 doubles pair code-10.
struct Spielsystem {
    Text<25> Name;  // empty = slot free
    Text<15> Kurzname;
    u8 HeimPos[kSpieleJeSpiel];
    u8 GastPos[kSpieleJeSpiel];
    u8 AnzahlSpiele;
    u8 AnzahlSpieler;
    u8 AnzahlDoppel;
    u8 Siegpunkt;
    u8 Bilanzwertung;  // 0 by Paarkreuz, 1 by single position, 2 one group
    u8 Mindestspiele;  // 0 = Siegpunkt
    u8 reserviert[4];

    bool belegt() const { return !Name.leer(); }
};

struct SystemKatalog {
    Spielsystem Systeme[kSystemSlots];

    // 1-based; nothing outside 1..20.
    const Spielsystem* system(int n) const {
        return n >= 1 && n <= kSystemSlots ? &Systeme[n - 1] : nullptr;
    }
    Spielsystem* system(int n) { return n >= 1 && n <= kSystemSlots ? &Systeme[n - 1] : nullptr; }
};

struct SystemParameter {
    int SpielAnzahl = 0;
    int SpielerAnzahl = 0;
    int DoppelAnzahl = 0;
    int SiegGrenze = 0;
    int MindestGrenze = 0;
    int KampflosSpiele = 0;
    u8 PosHeim[kSpieleJeSpiel] = {};  // index k-1 for game k
    u8 PosGast[kSpieleJeSpiel] = {};
    int MaxEinzelHeim = 0;
    int MaxEinzelGast = 0;
    int MaxDoppelHeim = 0;
    int MaxDoppelGast = 0;
    int Paarkreuze = 0;
    int SystemNr = 0;
};

static_assert(sizeof(Spielsystem) == 92);
static_assert(offsetof(Spielsystem, Kurzname) == 26);
static_assert(offsetof(Spielsystem, HeimPos) == 42);
static_assert(offsetof(Spielsystem, GastPos) == 62);
static_assert(offsetof(Spielsystem, AnzahlSpiele) == 82);
static_assert(offsetof(Spielsystem, Mindestspiele) == 87);
static_assert(sizeof(SystemKatalog) == kKatalogGroesse);

}  // namespace zemo
