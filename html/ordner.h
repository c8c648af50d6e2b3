#pragma once
// The site folder of a league, its sub-folders, the two template files and the deletion of
// an old site.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/benutzer.h"
#include "core/liga_daten.h"
#include "core/pfade.h"

namespace zemo {

// Pfad_HTML / DateiName. Nothing when the league's name could lead out of Pfad_HTML: then
// the export writes nothing at all.
std::optional<std::filesystem::path> SeitenOrdner(const Pfade& pfade, const LigaDaten& liga);

// Removes the old site: the sub-folders "Team", "Paarung" and "Spieler" with their content,
// then every "*.htm" file directly in the site folder; "Doppel" and other files stay.
// A symbolic link is removed as a link, never followed, so nothing outside the site folder
// is touched; a site folder that is itself a link is left alone.
void AlteSeiteLoeschen(const std::filesystem::path& ordner);

// Creates the site folder with its parents and copies "index.htm" and "Style.css" from the
// template folder where they are missing; an existing file is never replaced. A template
// that cannot be copied is told to the user and the export goes on.
void SeitenOrdnerVorbereiten(const std::filesystem::path& ordner, const Pfade& pfade,
                             Benutzer& benutzer);

// Copies one template file into `ordner` unless a file of that name is there; a template that
// cannot be copied is told to the user.
void VorlageBereitstellen(const std::filesystem::path& ordner, const Pfade& pfade,
                          Benutzer& benutzer, const std::string& datei);

// A sub-folder ("Team", "Paarung", "Spieler", "Doppel"), created on demand.
std::filesystem::path UnterOrdner(const std::filesystem::path& ordner, std::string_view name);

}  // namespace zemo
