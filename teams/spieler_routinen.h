#pragma once
// The routines that create, remove and tidy players and roster entries, shared by the team
// dialog, the player dialogs and the later imports.

#include <optional>
#include <string>
#include <string_view>

#include "core/anwendung.h"

namespace zemo {

// The player slot of roster entry k (1..30) of team t; 0 when empty or out of range.
int KaderSpieler(const LigaDaten& liga, int t, int k);
// Number of the last occupied roster entry (the roster is packed), 0 for none.
int KaderAnzahl(const LigaDaten& liga, int t);
// The first empty roster entry of team t, 0 when all 30 are taken.
int ErsterFreierKaderPlatz(const LigaDaten& liga, int t);
// The lowest free player slot, 0 when all 250 are in use.
int ErsterFreierSpielerSlot(const LigaDaten& liga);

// "Kampflos" in any letter case: the name the pseudo-player keeps for itself.
bool IstReservierterName(std::string_view nachname);

// Checks an entered birth date and gives it as "dd.mm.yyyy"; empty when it is refused.
std::string GebDatumPruefen(std::string_view eingabe, int saison);

// Reads a date as the program stores and imports them: "d.m.yyyy", optionally followed by a
// blank and a time; also "15 Mar 2026 10:00" with an English month name.
std::optional<double> TextZuDatumMitMonat(std::string_view text);

// Removes roster entry k of team t (the following entries move up) and the removed player's
// place in every line-up list of t that is in use.
void KaderEintragEntfernen(LigaDaten& liga, int t, int k);

// Removes player p from the player lists, line-ups and doubles of every match. True when a
// line-up or doubles place of an occupied match changed; such a match gets status 1.
bool SpielerAusPaarungenEntfernen(LigaDaten& liga, int p);

// The substitute code that entry k of team t stands for elsewhere: its own typed code for a
// kind-1 entry, else the team's number entry + "/" + k.
std::string ErsatzCodeVon(const LigaDaten& liga, int t, int k);

// Writes the code derived from t's entry k into the player's entries in other teams.
void ErsatzKennungSetzen(LigaDaten& liga, int t, int k);
// Sets t's kind-2 entry k's code from the entry where the player belongs.
void ErsatzKennungHolen(LigaDaten& liga, int t, int k);
// ErsatzKennungHolen for every kind-2 entry of every team.
void AlleErsatzKennungenHolen(LigaDaten& liga);

// Drops roster entries of free player slots and closes the gaps of every roster.
void KaderVerdichten(LigaDaten& liga);

// Frees player slot p: its club-change partner loses the link, the names, youth flags,
// lock note, birth date and link are emptied, and its remark file is deleted.
void SpielerFreigeben(Anwendung& a, int p);

// Frees players no roster refers to, removes control characters from the names of the
// others (with a message per damaged player), empties the lock lists of free team slots.
void SpielerBereinigen(Anwendung& a);

// Rewrites the stored birth dates as "dd.mm.yyyy" and reports how many cannot be read.
void GebDatumNormalisieren(Anwendung& a);

// Creates a pseudo-player "Kampflos" in the lowest free player slot and puts it into the
// first empty roster entry of team t. Gives the roster position, 0 when nothing was created
// (with a message when the roster or all player slots are full).
int KampflosSpielerAnlegen(Anwendung& a, int t);

// Shown when no player slot or roster place is left for a new player.
inline constexpr const char* kKeinSpielerPlatz = "Es kann kein Spieler mehr aufgenommen werden !";
inline constexpr const char* kKeinSpielerSlot =
    "Es kann kein Spieler mehr aufgenommen werden !\rDie maximale Anzahl von 250 Spielern ist "
    "erreicht.";

}  // namespace zemo
