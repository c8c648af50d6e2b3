#pragma once
// The synchronisation of the current league with one division of the online results service:
// the league sent to the server, or the server's copy taken over into the league.

#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/liga_daten.h"
#include "exchange/ranora_dienst.h"

namespace zemo {

enum class RanoraRichtung { ZumServer, VomServer };

// The synchronisation of the current league with division `s` of group `gruppe`: every step,
// question and message through a.benutzer (the confirmation of "from the server" is followed,
// after the download, by the list of what the server copy changes with a second Yes/No). True
// on success. Leaves the league unchanged on every failure and the three temporary files
// deleted in every case; after a successful download the league as it was is in the backup
// folder. Sets a.SperrHinweisSichtbar/a.SperreBis after a download, hides the lock after an
// upload.
bool RanoraAbgleichen(Anwendung& a, RanoraDienst& d, RanoraRichtung r, const std::string& gruppe,
                      const RanoraStaffel& s);

// What the server record would change in the local one, one line per difference.
std::vector<std::string> RanoraAenderungen(const LigaDaten& lokal, const LigaDaten& server);

// Copies the fields the server keeps from `server` over `lokal`; everything else stays local.
void RanoraFelderUebernehmen(LigaDaten& lokal, const LigaDaten& server);

}  // namespace zemo
