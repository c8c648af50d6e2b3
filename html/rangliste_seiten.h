#pragma once
// The ranking pages of the site: the singles rankings by pair cross, without pair cross and by
// quotient, for the season and each half ("Einzel.htm" and its variants), and the doubles
// rankings for the season, each half and per doubles number ("Doppel.htm" and its variants).

#include <filesystem>

#include "core/anwendung.h"
#include "html/zufall.h"

namespace zemo {

// Writes "Einzel.htm" and the singles pages HTMLEinzel asks for; gives "Einzel.htm".
std::filesystem::path EinzelSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                                            const std::filesystem::path& ordner);

// Writes "Doppel.htm" and the doubles pages HTMLDoppel asks for; gives "Doppel.htm".
std::filesystem::path DoppelSeitenSchreiben(Anwendung& a, Zufallsquelle& zufall,
                                            const std::filesystem::path& ordner);

}  // namespace zemo
