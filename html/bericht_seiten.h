#pragma once
// The match report pages in the folder "Paarung" (game results, and set results where the
// sets were entered) and the overview of the written match comments.

#include <filesystem>

#include "core/anwendung.h"
#include "html/seite.h"

namespace zemo {

// The report page of match (h, m), and its set-results form when the match has set scores.
void BerichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                            const std::filesystem::path& ordner, int h, int m);

// Every report page the options ask for, after telling the user how many there will be.
// False when the user aborts: the export stops there.
bool AlleBerichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                const std::filesystem::path& ordner);

// "SpielBerichte.htm": the comment of every match that has one, newest slot first.
void KommentarUebersichtSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                  const std::filesystem::path& ordner);

// The schedule group of the export: schedule pages, report pages and the comment overview as
// HTMLSpielplan asks. False when the user aborted the report count question.
bool SpielplanGruppeSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner);

}  // namespace zemo
