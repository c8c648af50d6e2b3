#pragma once
// Reading the game-systems catalogue and applying one of its systems.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"

namespace zemo {

enum class KatalogStatus { Geladen, Fehlt, Fehlerhaft };

// The catalogue from the first 1840 bytes; nothing when there are fewer.
std::optional<SystemKatalog> KatalogAusBytes(std::string_view bytes);

// Reads ProgrammPfad/Files/SplSystem.ssy into a.katalog. A missing file is reported and the
// program must end (Fehlt); an unreadable or short one is reported and the catalogue stays as
// it was (Fehlerhaft).
KatalogStatus SystemKatalogLaden(Anwendung& a);
std::filesystem::path KatalogDatei(const Pfade& pfade);

// Applies catalogue slot n to a.system. A free slot switches the league to slot 1.
void SystemAnwenden(Anwendung& a, int n);

struct SystemEintrag {
    std::string text;  // Name + " (" + Kurzname + ")"
    int nr;
};
// The occupied slots in slot order.
std::vector<SystemEintrag> SystemListe(const SystemKatalog& katalog);

// The slot that governs match (h, s).
int SpielsystemDesSpiels(const LigaDaten& liga, int h, int s);

// The catalogue's system of match (h, s), without applying it; a free slot reads as the first.
const Spielsystem& SystemDesSpiels(const Anwendung& a, int h, int s);

// The games a complete match shows: as many as it has results, and one more for every game in
// which both sides field the walkover pseudo-player (those count for nobody, so the score
// alone would leave real games out), looked for twice, among the added games too.
int GespielteSpiele(const LigaDaten& liga, const SpielDaten& sp, const Spielsystem& system);

}  // namespace zemo
