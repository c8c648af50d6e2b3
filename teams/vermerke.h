#pragma once
// The remark files of teams and players. They live beside the league in
// <Pfad_Files>/<DateiName>/ and are named by slot number, so whoever moves a slot moves its
// files along.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/anwendung.h"

namespace zemo {

// <Pfad_Files>/<DateiName>; nothing when the league's name is not a safe folder name.
std::optional<std::filesystem::path> LigaSeitenOrdner(const Anwendung& a);

enum class VermerkArt { Intern, Offiziell };

// Verein_<t>_Int.txt / Verein_<t>_Off.txt and Spieler_<p>.txt; nothing as above.
std::optional<std::filesystem::path> TeamVermerkDatei(const Anwendung& a, int t, VermerkArt art);
std::optional<std::filesystem::path> SpielerVermerkDatei(const Anwendung& a, int p);

bool SpielerHatVermerk(const Anwendung& a, int p);

// A remark as the memo shows it: lines joined by "\n", UTF-8. Empty when there is no file.
std::optional<std::string> VermerkLesen(const std::optional<std::filesystem::path>& datei);

// Replaces the file by the memo's lines (Windows-1252, CR LF after each line); creates the
// folder with its parents. With `nurMitZeilen` an empty memo leaves no file at all.
// A memo's text as a side file holds it: Windows-1252, every line ended by CR LF; an empty
// text gives an empty file.
std::string Textdateibild(std::string_view text);

bool VermerkSchreiben(const std::optional<std::filesystem::path>& datei, std::string_view text,
                      bool nurMitZeilen);

// Deletes the file when there is one; true when none is left.
bool VermerkLoeschen(const std::optional<std::filesystem::path>& datei);

// The remarks follow their teams: two teams exchanging slots exchange their files...
void TeamVermerkeTauschen(const Anwendung& a, int t1, int t2);
// ...and when team t is deleted its files go and those of teams t+1..16 move down a slot.
void TeamVermerkeNachLoeschen(const Anwendung& a, int t);
// Files left behind for a free team slot belong to no team; a new team starts without.
void TeamVermerkeEntfernen(const Anwendung& a, int t);

}  // namespace zemo
