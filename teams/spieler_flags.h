#pragma once
// The nine flags of a player as the new-player and the edit dialog hold them, and the boxes
// both dialogs show for them.

#include <array>

#include "core/liga_daten.h"

namespace zemo {

struct SpielerFlags {
    bool Jugend = false, Sperrvermerk = false, Reserve = false, SES = false, Weiblich = false,
         Gesperrt = false, JES = false, WenigSpiele = false, JuFo = false;
};

// One flag box: the control's name, the flag, its byte in the record, and its caption in the
// new-player dialog (none: the dialog does not offer it) and in the edit dialog.
struct SpielerFlagBox {
    const char* name;
    bool SpielerFlags::*flag;
    u8 SpielerDaten::*feld;
    const char* textNeu;
    const char* textEditieren;
};

// In the order both dialogs show the boxes.
inline constexpr std::array<SpielerFlagBox, 9> kSpielerFlagBoxen = {{
    {"Jugend", &SpielerFlags::Jugend, &SpielerDaten::Jugend, "Jugendfreigabe (JFG)", "Jugend JFG"},
    {"Sperrvermerk", &SpielerFlags::Sperrvermerk, &SpielerDaten::Sperrvermerk, "Sperrvermerk",
     "Sperrvermerk"},
    {"Reserve", &SpielerFlags::Reserve, &SpielerDaten::Reserve, "Reserve", "Reserve"},
    {"SES", &SpielerFlags::SES, &SpielerDaten::SES, "SES (Sonderersatz)", "SES\nSonderersatz"},
    {"Weiblich", &SpielerFlags::Weiblich, &SpielerDaten::Weiblich, "Weiblich (in Herrenteam)",
     "Weibl.\nBei Herren"},
    {"Gesperrt", &SpielerFlags::Gesperrt, &SpielerDaten::Gesperrt, nullptr, "Gesperrt"},
    {"JES", &SpielerFlags::JES, &SpielerDaten::JES, "Jugendersatz (JES)", "Jugendersatz"},
    {"WenigSpiele", &SpielerFlags::WenigSpiele, &SpielerDaten::WenigSpiele,
     "Wenig Spiele Vorsaison", "Wenig Spiele in der\nletzten Saison"},
    {"JuFo", &SpielerFlags::JuFo, &SpielerDaten::JuFo, "Jugendförderung", "Jugendförder."},
}};

// The flags of a record: a flag is set when its byte is 1.
SpielerFlags FlagsLesen(const SpielerDaten& s);
// Writes the flags into a record as 1 or 0.
void FlagsSchreiben(SpielerDaten& s, const SpielerFlags& flags);

}  // namespace zemo
