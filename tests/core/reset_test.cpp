// Clearing a player slot and a match slot, and the match's report text beside the record.

#include <gtest/gtest.h>

#include <cstring>

#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "roh.h"

namespace zemo::test {
namespace {
namespace fs = std::filesystem;

TEST(SpielerReset, LeertNameFlagsUndWechselUndBehaeltReserve) {
    auto l = std::make_unique<LigaDaten>();
    // Filling with 0x07 makes every byte nonzero, so each zero after the reset shows a cleared
    // byte.
    std::memset(static_cast<void*>(l.get()), 0x07, sizeof *l);
    const Roh vorher = Roh::Von(*l);
    SpielerReset(*l, 17);
    const Roh nachher = Roh::Von(*l);
    const std::size_t b = SpielerOffset(17);
    for (std::size_t o = 0; o < kLigaGroesse; ++o) {
        // For o < b the subtraction wraps, but the o >= b check comes first, so rel is only used
        // inside the slot.
        const std::size_t rel = o - b;
        const bool geleert =
            o >= b && o < b + 96 &&
            (rel == 0 || rel == 11 || rel == 37 || rel == 63 || (rel >= 79 && rel <= 89));
        EXPECT_EQ(nachher.u8(o), geleert ? 0 : vorher.u8(o)) << "Offset " << o;
        // The loop stops at the first mismatch instead of reporting every remaining offset.
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_FALSE(l->spieler(17).belegt());
    EXPECT_EQ(l->spieler(17).SpielerReserve.get(), 0x07070707);
}

TEST(SpielerReset, KampflosIstDerGespeicherteNachname) {
    SpielerDaten p{};
    p.Nachname.set("Kampflos");
    // kampflos matches the stored surname "Kampflos" exactly: other case or extra letters do not
    // count.
    EXPECT_TRUE(p.kampflos());
    p.Nachname.set("KAMPFLOS");
    EXPECT_FALSE(p.kampflos());
    p.Nachname.set("Kampflose");
    EXPECT_FALSE(p.kampflos());
}

struct SpielReset : ::testing::Test {
    Umgebung u;
    fs::path ordner;
    void SetUp() override {
        u.liga().Einstellungen.DateiName.set("Kreis");
        // Reports live in Pfad_Bericht/<DateiName>, created here so the reset has a folder to look
        // in.
        ordner = u.a().pfade.Pfad_Bericht / "Kreis";
        fs::create_directories(ordner);
    }
    SpielDaten& spiel() { return u.liga().spiel(2, 7); }
    void Fuellen() {
        SpielDaten& m = spiel();
        // Filling with 0x09 makes cleared bytes visible. Datum then holds a real date over part of
        // the fill.
        std::memset(static_cast<void*>(&m), 0x09, sizeof m);
        m.Datum.set("01.02.2026");
    }
};

TEST_F(SpielReset, LeertDenSlotUndBehaeltBerichtsfelder) {
    Fuellen();
    const Roh vorher = Roh::Von(u.liga());
    SpielZuruecksetzen(u.liga(), u.a().pfade, 2, 7);
    const Roh nachher = Roh::Von(u.liga());
    const std::size_t b = SpielOffset(2, 7);
    // Within the 496-byte slot, the listed ranges become 0, byte 223 becomes 3 and byte 281
    // becomes 1. All other bytes keep what they held, and bytes outside the slot stay unchanged.
    for (std::size_t rel = 0; rel < 496; ++rel) {
        int soll = vorher.u8(b + rel);
        if (rel < 2 || rel == 2 || rel == 13 || (rel >= 19 && rel < 223) ||
            (rel >= 224 && rel <= 230) || rel == 236 || (rel >= 237 && rel < 277) || rel == 277)
            soll = 0;
        if (rel == 223) soll = 3;
        if (rel == 281) soll = 1;
        EXPECT_EQ(nachher.u8(b + rel), soll) << "Offset im Spiel " << rel;
    }
    EXPECT_EQ(nachher.b.substr(0, b), vorher.b.substr(0, b));
    EXPECT_EQ(nachher.b.substr(b + 496), vorher.b.substr(b + 496));
    EXPECT_FALSE(spiel().belegt());
    EXPECT_EQ(spiel().Status, kStatusNichtGespielt);
}

TEST_F(SpielReset, LoeschtNurDenBerichtDesSpiels) {
    DateiSchreiben(ordner / "2_7.txt", "Bericht");
    DateiSchreiben(ordner / "2_8.txt", "anderer");
    DateiSchreiben(ordner / "1_7.txt", "Hinrunde");
    // The report of match (2, 7) is "2_7.txt" in the league's report folder, so only that file is
    // removed.
    EXPECT_EQ(BerichtDatei(u.liga(), u.a().pfade, 2, 7), ordner / "2_7.txt");
    SpielZuruecksetzen(u.liga(), u.a().pfade, 2, 7);
    EXPECT_FALSE(fs::exists(ordner / "2_7.txt"));
    EXPECT_TRUE(fs::exists(ordner / "2_8.txt"));
    EXPECT_TRUE(fs::exists(ordner / "1_7.txt"));
    // A missing file is no error and no message.
    SpielZuruecksetzen(u.liga(), u.a().pfade, 2, 7);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(SpielReset, OhneLigaNamenBleibtDerBerichtsordnerUnberuehrt) {
    // With an empty DateiName the report folder would be Pfad_Bericht itself. The reset must not
    // delete "2_7.txt" there.
    u.liga().Einstellungen.DateiName.leeren();
    DateiSchreiben(u.a().pfade.Pfad_Bericht / "2_7.txt", "fremd");
    SpielZuruecksetzen(u.liga(), u.a().pfade, 2, 7);
    EXPECT_TRUE(fs::exists(u.a().pfade.Pfad_Bericht / "2_7.txt"));
}

TEST_F(SpielReset, LigaResetLoeschtAlleBerichteDerLiga) {
    DateiSchreiben(ordner / "1_1.txt", "a");
    DateiSchreiben(ordner / "2_140.txt", "b");
    DateiSchreiben(ordner / "notiz.txt", "bleibt");
    // LigaReset removes the match report files in the league's folder and leaves other files such
    // as notiz.txt.
    LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
    EXPECT_FALSE(fs::exists(ordner / "1_1.txt"));
    EXPECT_FALSE(fs::exists(ordner / "2_140.txt"));
    EXPECT_TRUE(fs::exists(ordner / "notiz.txt"));
}

}  // namespace
}  // namespace zemo::test
