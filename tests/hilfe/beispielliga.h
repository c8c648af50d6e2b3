#pragma once
// The shipped sample league, for tests that want real teams, players and a played season
// rather than a league built for the case.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"

namespace zemo::test {

// The sample league as the record of `u`, with the shipped catalogue and the league's game
// system in force.
inline void Beispielliga(Umgebung& u) {
    const std::string bytes = DateiInhalt(Quelldatei("Files/Test.Lga"));
    ASSERT_EQ(bytes.size(), sizeof(LigaDaten));
    std::memcpy(static_cast<void*>(&u.liga()), bytes.data(), bytes.size());
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    SystemAnwenden(u.a(), u.liga().Einstellungen.Spielsystem);
}

}  // namespace zemo::test
