#pragma once
// The pages around the players: the line-up overview of all teams ("Team/Ubersicht*.htm"),
// the address pages per address role ("Team/Anschriften*.htm"), one page per player
// ("Spieler/NNN.htm") and one per doubles pair ("Doppel/NNN.htm").

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// "Ubersicht.htm", "UbersichtH.htm" and "UbersichtR.htm" in the "Team" folder below the site
// folder `ordner`.
void UebersichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                               const std::filesystem::path& ordner);

// "Anschriften" + k + ".htm" in the "Team" folder for every address role k with a name.
void AnschriftenSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                const std::filesystem::path& ordner);

// The player pages in "Spieler" and the pair pages in "Doppel", after telling the user how
// many there will be; the export calls it when the detail pages are ticked. The balances are
// computed here, once for all pages, so the game system applied last is the league's
// afterwards. False when the user aborts: the export stops there and no detail page is
// written.
// The number of the page "Spieler/NNN.htm" that stands for player p, 0 when none is written:
// a player some team lists gets a page; the record a club change created links to the page of
// the record he came from, which shows both.
int SpielerSeitenNummer(const LigaDaten& liga, int p);

// The first address role with a name: the address pages begin there. 0 when none has one.
int ErsteAnschriftRolle(const LigaDaten& liga);

bool SpielerSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                            const std::filesystem::path& ordner);

}  // namespace zemo
