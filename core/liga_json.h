#pragma once
// The whole league record as JSON, field by field under its own name (texts as UTF-8).

#include <nlohmann/json.hpp>

#include "core/liga_daten.h"

namespace zemo {

// einstellungen: every settings field; teams, spieler: the occupied slots with "slot";
// spiele: the occupied match slots with "runde" and "slot".
nlohmann::ordered_json LigaAlsJson(const LigaDaten& liga);

}  // namespace zemo
