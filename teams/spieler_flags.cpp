/*
 * Converts between a record's flag bytes and SpielerFlags through the member-pointer table; only a
 * byte of 1 reads as set.
 */
#include "teams/spieler_flags.h"

namespace zemo {

SpielerFlags FlagsLesen(const SpielerDaten& s) {
    SpielerFlags flags;
    for (const SpielerFlagBox& b : kSpielerFlagBoxen) flags.*b.flag = s.*b.feld == 1;
    return flags;
}

void FlagsSchreiben(SpielerDaten& s, const SpielerFlags& flags) {
    for (const SpielerFlagBox& b : kSpielerFlagBoxen) s.*b.feld = flags.*b.flag ? 1 : 0;
}

}  // namespace zemo
