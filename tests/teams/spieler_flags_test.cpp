// The player flags of the new-player and the edit dialog and their way into the record.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "teams/spieler_flags.h"

namespace zemo {
namespace {

std::string Bytes(const SpielerDaten& s) {
    return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

// Each box belongs to its own flag and its own byte: set alone, it reads and writes alone.
TEST(SpielerFlags, JedeBoxSteuertGenauIhrenFlagUndIhrByte) {
    std::set<std::string> namen;
    for (const SpielerFlagBox& box : kSpielerFlagBoxen) {
        SCOPED_TRACE(box.name);
        EXPECT_TRUE(namen.insert(box.name).second);
        EXPECT_NE(box.textEditieren, nullptr);

        SpielerDaten s;
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        s.*box.feld = 1;
        const SpielerFlags gelesen = FlagsLesen(s);
        for (const SpielerFlagBox& andere : kSpielerFlagBoxen)
            EXPECT_EQ(gelesen.*andere.flag, &andere == &box) << andere.name;

        // Written back over a record full of other bytes, only the flag bytes change.
        SpielerDaten ziel;
        std::memset(static_cast<void*>(&ziel), 0x5A, sizeof ziel);
        SpielerDaten erwartet = ziel;
        for (const SpielerFlagBox& andere : kSpielerFlagBoxen)
            erwartet.*andere.feld = &andere == &box ? 1 : 0;
        FlagsSchreiben(ziel, gelesen);
        EXPECT_EQ(Bytes(ziel), Bytes(erwartet));
    }
    EXPECT_EQ(namen.size(), 9u);
}

TEST(SpielerFlags, EinByteAusserEinsIstKeinGesetzterFlag) {
    SpielerDaten s;
    std::memset(static_cast<void*>(&s), 2, sizeof s);
    const SpielerFlags f = FlagsLesen(s);
    for (const SpielerFlagBox& box : kSpielerFlagBoxen) EXPECT_FALSE(f.*box.flag) << box.name;
}

}  // namespace
}  // namespace zemo
