// The league record against its file layout: the new-league image byte for byte, every field
// at its file offset, and the bytes the program must carry along untouched.

#include <gtest/gtest.h>

#include <functional>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "roh.h"

namespace zemo::test {
namespace {

// Checks the league record against its fixed file image: 16 team blocks, 250 player blocks, two
// groups of 140 match slots and a settings block. The reset test fills a record with the kMuster
// byte, runs LigaReset and compares the result byte for byte with an image that
// ErwartetesResetBild writes offset by offset, so a missed write and a stray write both show up.
// The layout test places a marker at one raw offset of an otherwise zero image, loads it and
// checks that the named field returns it. Further tests show that bytes behind a text's length
// byte and fields the reset does not know survive reset, load and save.
constexpr char kMuster = char(0xA5);

// The record is cleared through a void pointer so the whole object, padding included, holds 0xA5
// before a reset; any byte LigaReset leaves alone still reads 0xA5 afterwards.
std::unique_ptr<LigaDaten> MusterLiga() {
    auto l = std::make_unique<LigaDaten>();
    std::memset(static_cast<void*>(l.get()), 0xA5, sizeof *l);
    return l;
}

// Pfad_Temp has no trailing separator here, which the WordVorlage expectations below depend on:
// "/x/Tmp" plus "lates/WordTemplate.doc" gives "/x/Tmplates/WordTemplate.doc". Pfad_Bericht points
// to a directory that is not expected to exist.
Pfade TestPfade() {
    Pfade p = StandardPfade("/x");
    p.Pfad_Temp = "/x/Tmp";
    p.Pfad_Bericht = "/nirgends/Bericht";
    return p;
}

// The image a reset must leave behind when every byte held 0xA5 before: written from the
// layout tables by hand, offset by offset, with nothing taken from the structs.
std::string ErwartetesResetBild(double heute) {
    // Starts from an image that is 0xA5 everywhere, so every offset this function does not write
    // is expected to keep the fill byte after the reset.
    Roh r(std::string(kLigaGroesse, kMuster));
    // Writes only the length byte of a text field; the characters behind it stay 0xA5, so an
    // emptied text keeps its old contents in the file.
    const auto leer = [&](std::size_t o) { r.u8(o, 0); };
    const auto nullen = [&](std::size_t von, std::size_t anzahl) {
        for (std::size_t i = 0; i < anzahl; ++i) r.u8(von + i, 0);
    };
    const auto anschrift = [&](std::size_t o) {
        // kAnschriftTexte holds the offsets of the text fields inside one address block; each one
        // is emptied through its length byte.
        for (std::size_t t : kAnschriftTexte) leer(o + t);
    };

    for (int t = 1; t <= 16; ++t) {
        const std::size_t b = TeamOffset(t);
        leer(b + 0);      // Name
        leer(b + 21);     // Vereinsname
        r.u8(b + 57, 0);  // TeamNr
        // Thirty squad entries of 9 bytes start at 58, so the block ends at 58 + 30 * 9 = 328,
        // where the line-up lists begin.
        for (int k = 1; k <= 30; ++k) {
            const std::size_t e = b + 58 + std::size_t(k - 1) * 9;
            r.u8(e, 0);
            r.u8(e + 1, 0);
            leer(e + 2);
        }
        // The 180 bytes are three lists of 60, each holding 30 two-byte entries, as the
        // Aufstellung case in the layout test also assumes.
        nullen(b + 328, 180);  // three line-up lists
        nullen(b + 508, 3);    // AufstellungAktiv
        // Six address blocks of 301 bytes from 511 end at 511 + 6 * 301 = 2317, the next text the
        // reset empties.
        for (int a = 1; a <= 6; ++a) anschrift(b + 511 + std::size_t(a - 1) * 301);
        leer(b + 2317);
        leer(b + 2323);
        // Only bytes 2329 to 2330 and the text at 2331 receive default values; the save test below
        // checks the same bytes in the written file.
        r.u8(b + 2329, 5);
        r.u8(b + 2330, 0);
        r.text(b + 2331, "Wei\xDF");
        // Ten entries of 21 bytes from 2347 end at 2557, where ten entries of 7 bytes begin; those
        // end at 2627.
        for (int i = 1; i <= 10; ++i) {
            leer(b + 2347 + std::size_t(i - 1) * 21);
            leer(b + 2557 + std::size_t(i - 1) * 7);
        }
        r.u8(b + 2627, 0);
        r.u8(b + 2628, 0);
        leer(b + 2629);
        leer(b + 2640);
        r.u8(b + 2721, 0);
    }
    for (int p = 1; p <= 250; ++p) {
        const std::size_t b = SpielerOffset(p);
        // Four player texts are emptied; the layout test places Nachname at 11 and SpielerNr at
        // 63.
        for (std::size_t o : {0, 11, 37, 63}) leer(b + o);
        nullen(b + 79, 9);  // the nine flags
        nullen(b + 88, 2);  // Wechsel
    }
    // Two groups of 140 match slots each; SpielOffset takes the group first and the slot second.
    for (int h = 1; h <= 2; ++h)
        for (int s = 1; s <= 140; ++s) {
            const std::size_t b = SpielOffset(h, s);
            // The first two bytes are the home and away team numbers; zeroing them makes every
            // slot count as unplayed.
            nullen(b, 2);
            leer(b + 2);
            leer(b + 13);
            // The 204 bytes run from 19 to 222: Einsatz 2×30, Aufstellung 2×6, Doppel 2×3×2,
            // SpielErgebnis 20 and Saetze 20×5, which adds up to 223.
            nullen(b + 19, 223 - 19);  // Einsatz .. Saetze
            // Status is the one match byte that is reset to a value other than zero.
            r.u8(b + 223, 3);
            nullen(b + 224, 7);  // SpieleHeim .. Abbruch
            r.u8(b + 236, 0);
            // Two arrays of 20 bytes each; the layout test finds SpielAufgegeben at 257 = 237 +
            // 20.
            nullen(b + 237, 40);  // SpielKampflos, SpielAufgegeben
            leer(b + 277);
            // Byte 281 is Spielsystem; the fields from 288 on, such as Spielbeginn and Genehmigt,
            // are left alone.
            r.u8(b + 281, 1);
        }

    anschrift(211264);
    leer(211565);
    leer(211626);
    // The season year depends on the date passed in; byte 211687, just in front of it, is never
    // written.
    r.i32(211688, SaisonFuer(heute));
    nullen(211692, 2);
    r.u8(211694, 1);
    nullen(211696, 5);
    nullen(211701, 21);  // SystemVariabel, VarSysteme
    // Each option block is 12 flag bytes that are cleared first, after which only the listed
    // indices are set to 1.
    const auto optionen = [&](std::size_t o, std::initializer_list<int> gesetzt) {
        nullen(o, 12);
        for (int k : gesetzt) r.u8(o + std::size_t(k), 1);
    };
    optionen(211743, {0});
    optionen(211755, {0, 1});
    optionen(211767, {0});
    optionen(211779, {0});
    optionen(211791, {0, 1, 2, 3, 4, 8});
    // The next block, 211815 to 211826, is skipped: that is HTMLKreuz, which the reset keeps, as a
    // later test checks.
    optionen(211803, {1, 3, 5});
    optionen(211827, {0, 1, 2, 3, 4});
    r.u8(211839, 1);
    leer(211841);
    // Twenty entries of 79 bytes from 211922; only the three bytes at 0, 26 and 52 of each are
    // zeroed.
    for (int i = 0; i < 20; ++i) {
        const std::size_t e = 211922 + std::size_t(i) * 79;
        r.u8(e, 0);
        r.u8(e + 26, 0);
        r.u8(e + 52, 0);
    }
    r.u8(213502, 0);
    r.text(213503, "Original");
    nullen(213536, 2);
    r.u8(213538, 1);
    nullen(213539, 2);
    r.i32(213544, 0);
    nullen(213548, 5);
    leer(213553);
    leer(213564);
    r.text(213575, "10,00");
    // Sixty entries of 56 bytes: Typ at 0 is zeroed and the name text at 24 is emptied, while the
    // date at 16 keeps its old bytes.
    for (int i = 1; i <= 60; ++i) {
        const std::size_t e = 213584 + std::size_t(i - 1) * 56;
        r.u8(e, 0);
        leer(e + 24);
    }
    leer(216944);
    // Each colour is an i32 with red in the low byte: 14350557 = 221 + 248·256 + 218·65536, which
    // the save test reads back as 221, 248, 218.
    const std::int32_t farben[5] = {14350557, 13889007, 14872559, 14803440, 14540270};
    for (int i = 0; i < 5; ++i) {
        const std::size_t e = 216956 + std::size_t(i) * 8;
        r.u8(e, 0);
        r.u8(e + 1, 0);
        r.i32(e + 4, farben[i]);
    }
    nullen(216996, 2);
    leer(216998);
    leer(217099);
    r.u8(217200, 1);
    nullen(217201, 2);
    // The path is the Pfad_Temp from TestPfade with a suffix appended and no separator in between.
    r.text(217203, "/x/Tmplates/WordTemplate.doc");
    r.text(217360, "Mannschaftsnenngeld");
    leer(217421);
    r.text(217482, "10");
    r.text(217486, "00");
    // The receipt date is the date passed to the reset, stored as a double.
    r.f64(217496, heute);
    const char* titel[6] = {"Mannschaftsf\xFChrer", "Halle", "Abteilungsleiter", "", "", ""};
    // Six titles of 31 bytes each; the three empty ones are written as zero-length texts.
    for (int a = 0; a < 6; ++a) r.text(217504 + std::size_t(a) * 31, titel[a]);
    nullen(217690, 7);  // LetzteHinSpiel .. LigaMarke3
    leer(217697);
    r.u8(217723, 0);
    struct Kopf {
        int links, oben, breite, schrift, ausrichtung, fett;
    };
    // A fett value of -1 means the byte at 15 is not written for that entry and keeps its old
    // value.
    const Kopf kopf[11] = {
        {50, 30, 500, 20, 1, 1},   {50, 50, 500, 16, 1, 1},   {60, 70, 200, 11, 0, 1},
        {60, 82, 200, 11, 0, -1},  {60, 94, 200, 11, 0, -1},  {200, 70, 150, 11, 0, -1},
        {200, 82, 150, 11, 0, -1}, {200, 94, 150, 11, 0, -1}, {350, 70, 300, 11, 0, -1},
        {350, 82, 300, 11, 0, -1}, {350, 94, 300, 11, 0, -1}};
    // Each of the eleven header entries takes 16 bytes: three i32 values at 0, 4 and 8, then bytes
    // at 12, 13 and 15; byte 14 stays untouched.
    for (int e = 0; e < 11; ++e) {
        const std::size_t o = 217724 + std::size_t(e) * 16;
        r.i32(o, kopf[e].links);
        r.i32(o + 4, kopf[e].oben);
        r.i32(o + 8, kopf[e].breite);
        r.u8(o + 12, std::uint8_t(kopf[e].schrift));
        r.u8(o + 13, std::uint8_t(kopf[e].ausrichtung));
        if (kopf[e].fett >= 0) r.u8(o + 15, std::uint8_t(kopf[e].fett));
    }
    // The twelfth entry differs: only its two i32 values and byte 14 are written.
    r.i32(217724 + 11 * 16, 450);
    r.i32(217724 + 11 * 16 + 4, 15);
    r.u8(217724 + 11 * 16 + 14, 0);
    leer(217916);
    // The last three doubles end at 218048, where IsLive begins, a field the reset keeps.
    r.f64(218024, 2.4);
    r.f64(218032, 0.04);
    r.f64(218040, 1.34);
    return r.b;
}

// Lists the offsets and values of up to ten differing bytes as a failure message; soll must be at
// least as long as ist because it is indexed with ist's positions.
std::string ErsteAbweichungen(const std::string& ist, const std::string& soll) {
    std::string t;
    int n = 0;
    for (std::size_t i = 0; i < ist.size() && n < 10; ++i)
        if (ist[i] != soll[i]) {
            t += " @" + std::to_string(i) + ": ist " + std::to_string(std::uint8_t(ist[i])) +
                 " soll " + std::to_string(std::uint8_t(soll[i])) + ";";
            ++n;
        }
    return t;
}

TEST(NeueLiga, ResetSchreibtGenauDieNeueLigaWerteUndBehaeltAllesAndere) {
    const double heute = DatumWert(2026, 3, 15);
    auto l = MusterLiga();
    LigaReset(*l, TestPfade(), heute);
    const std::string ist = LigaBytes(*l);
    const std::string soll = ErwartetesResetBild(heute);
    // The size is asserted first, so a length difference stops the test before the byte comparison
    // runs.
    ASSERT_EQ(ist.size(), 218056u);
    EXPECT_TRUE(ist == soll) << ErsteAbweichungen(ist, soll);
}

// Saves a newly set-up league through LigaSpeichern and reads the file itself back, so the
// writer's output is checked and not only the record in memory.
TEST(NeueLiga, GespeichertIstDieDateiGenau218056BytesMitDenTeamWerten) {
    Umgebung u;
    u.a().LigaDatei = u.a().pfade.Pfad_Files / "Neu.Lga";
    u.a().LigaDateiName = "Neu.Lga";
    ASSERT_TRUE(LigaSpeichern(u.a(), false));
    const Roh r(DateiInhalt(u.a().LigaDatei));
    ASSERT_EQ(r.b.size(), 218056u);
    for (int t = 1; t <= 16; ++t) {
        const std::size_t b = TeamOffset(t);
        EXPECT_EQ(r.u8(b + 2329), 5) << t;
        // Texts are stored with a length byte first: 4, then the four bytes that the reset writes
        // at 2331.
        EXPECT_EQ(r.b.substr(b + 2331, 5), std::string("\x04\x57\x65\x69\xDF")) << t;
        EXPECT_EQ(r.u8(b), 0) << t;
    }
    // A fresh program holds zeros where no field is.
    EXPECT_EQ(r.u8(211687), 0);
    EXPECT_EQ(r.i32(218052), 0);
    // Colours as red, green, blue in the low three bytes.
    const int rgb[5][3] = {
        {221, 248, 218}, {239, 237, 211}, {239, 239, 226}, {240, 225, 225}, {238, 221, 221}};
    for (int i = 0; i < 5; ++i) {
        const std::size_t o = 216956 + std::size_t(i) * 8 + 4;
        EXPECT_EQ(r.u8(o), rgb[i][0]);
        EXPECT_EQ(r.u8(o + 1), rgb[i][1]);
        EXPECT_EQ(r.u8(o + 2), rgb[i][2]);
        EXPECT_EQ(r.u8(o + 3), 0);
    }
    // Compared with a whole-day value, so any time of day must be removed from the stored receipt
    // date.
    EXPECT_EQ(r.f64(217496), DatumWert(2026, 3, 15));  // receipt date without the time
    // Temp path plus "lates/…" with no separator, the same join the reset image expects.
    EXPECT_EQ(r.text(217203), (u.a().pfade.Pfad_Temp.string() + "lates/WordTemplate.doc"));
}

TEST(NeueLiga, SaisonJahrWechseltAmErstenMaerz) {
    struct Fall {
        int j, m, t, saison;
    };
    // The season year changes on March 1: 15.2.2009 and 28.2.2009 give 2008, 1.3.2009 gives 2009,
    // and 1.1.2010 still gives 2009.
    for (const Fall f : {Fall{2009, 2, 15, 2008}, Fall{2009, 3, 1, 2009}, Fall{2009, 2, 28, 2008},
                         Fall{2010, 1, 1, 2009}, Fall{2009, 12, 31, 2009}}) {
        auto l = MusterLiga();
        LigaReset(*l, TestPfade(), DatumWert(f.j, f.m, f.t));
        EXPECT_EQ(Roh::Von(*l).i32(211688), f.saison) << f.t << "." << f.m << "." << f.j;
    }
}

TEST(NeueLiga, WordVorlageHaengtAnDenTempOrdnerOhneTrenner) {
    auto l = MusterLiga();
    LigaReset(*l, TestPfade(), DatumWert(2026, 3, 15));
    EXPECT_EQ(l->Einstellungen.WordVorlage.get(), "/x/Tmplates/WordTemplate.doc");
}

// Sets the first 120 slots of group 1 and LetzteHinSpiel to 120, so the reset must clear both the
// stored byte and the slots.
TEST(NeueLiga, LetzteHinSpielIstNachSpielenBisSlot120Null) {
    Umgebung u;
    for (int s = 1; s <= 120; ++s) u.liga().spiel(1, s).HeimTeam = 1;
    u.liga().spiel(2, 140).HeimTeam = 2;
    u.liga().Einstellungen.LetzteHinSpiel = 120;
    LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
    // After the reset all home teams are zero, so both the stored byte and the value computed from
    // the slots are 0.
    EXPECT_EQ(Roh::Von(u.liga()).u8(217690), 0);
    EXPECT_EQ(LetztesHinSpiel(u.liga()), 0);
    u.liga().spiel(1, 120).HeimTeam = 4;
    u.liga().spiel(1, 7).HeimTeam = 4;
    // With only slots 7 and 120 set, the expected result is 120 and not 2, so the highest used
    // slot counts, not the number of used slots.
    EXPECT_EQ(LetztesHinSpiel(u.liga()), 120);
}

// Every field is read from the bytes at its file offset. Each case writes a marker at a raw
// offset of the file image and checks that the field reads it.
TEST(Layout, FelderLesenIhreDateiOffsets) {
    // One text case: a name for failure messages, the raw file offset and a reader that goes
    // through the typed accessors.
    struct Fall {
        const char* name;
        std::size_t offset;
        std::function<std::string(const LigaDaten&)> lesen;
    };
    using L = const LigaDaten&;
    // Offsets are composed from the block layout, for example Kader 30 Ersatz = 58 + 29·9 + 2
    // inside the team block.
    const std::vector<Fall> texte = {
        {"Team 1 Name", TeamOffset(1) + 0, [](L l) { return l.team(1).Name.get(); }},
        {"Team 16 Vereinsname", TeamOffset(16) + 21,
         [](L l) { return l.team(16).Vereinsname.get(); }},
        {"Team 2 Kader 30 Ersatz", TeamOffset(2) + 58 + 29 * 9 + 2,
         [](L l) { return l.team(2).Kader[29].Ersatz.get(); }},
        {"Team 3 Anschrift 6 Bank", TeamOffset(3) + 511 + 5 * 301 + 275,
         [](L l) { return l.team(3).Anschriften[5].Bank.get(); }},
        {"Team 3 Anschrift 2 EMail", TeamOffset(3) + 511 + 301 + 182,
         [](L l) { return l.team(3).Anschriften[1].EMail.get(); }},
        {"Team 4 Zeit2", TeamOffset(4) + 2323, [](L l) { return l.team(4).Zeit2.get(); }},
        {"Team 4 SperrName 10", TeamOffset(4) + 2347 + 9 * 21,
         [](L l) { return l.team(4).SperrName[9].get(); }},
        {"Team 4 SperrKenn 10", TeamOffset(4) + 2557 + 9 * 7,
         [](L l) { return l.team(4).SperrKenn[9].get(); }},
        {"Team 5 IndividNr", TeamOffset(5) + 2629, [](L l) { return l.team(5).IndividNr.get(); }},
        {"Team 5 Homepage", TeamOffset(5) + 2640, [](L l) { return l.team(5).Homepage.get(); }},
        {"Team 6 Wuensche 2", TeamOffset(6) + 2829,
         [](L l) { return l.team(6).Wuensche[1].get(); }},
        {"Spieler 250 Nachname", SpielerOffset(250) + 11,
         [](L l) { return l.spieler(250).Nachname.get(); }},
        {"Spieler 1 SpielerNr", SpielerOffset(1) + 63,
         [](L l) { return l.spieler(1).SpielerNr.get(); }},
        {"Spiel 2/140 Datum", SpielOffset(2, 140) + 2,
         [](L l) { return l.spiel(2, 140).Datum.get(); }},
        {"Spiel 2/1 SpielNr", SpielOffset(2, 1) + 277,
         [](L l) { return l.spiel(2, 1).SpielNr.get(); }},
        {"Spiel 1/9 BerichtUnterSR", SpielOffset(1, 9) + 460,
         [](L l) { return l.spiel(1, 9).BerichtUnterSR.get(); }},
        {"Liga", 211626, [](L l) { return l.Einstellungen.Liga.get(); }},
        {"DateiName", 211722, [](L l) { return l.Einstellungen.DateiName.get(); }},
        {"MatrixDatei", 213503, [](L l) { return l.Einstellungen.MatrixDatei.get(); }},
        {"Gebuehr", 213575, [](L l) { return l.Einstellungen.Gebuehr.get(); }},
        {"Feiertag 60 Name", 213584 + 59 * 56 + 24,
         [](L l) { return l.Einstellungen.Feiertage[59].Name.get(); }},
        {"MySQLStaffelID", 216944, [](L l) { return l.Einstellungen.MySQLStaffelID.get(); }},
        {"WordVorlage", 217203, [](L l) { return l.Einstellungen.WordVorlage.get(); }},
        {"QuittungCent", 217486, [](L l) { return l.Einstellungen.QuittungCent.get(); }},
        {"AnschriftTitel 6", 217504 + 5 * 31,
         [](L l) { return l.Einstellungen.AnschriftTitel[5].get(); }},
        {"Kontoinhaber", 217697, [](L l) { return l.Einstellungen.Kontoinhaber.get(); }},
        {"PDFLogo", 217916, [](L l) { return l.Einstellungen.PDFLogo.get(); }},
        {"Staffelleiter Dienst", 211264 + 233,
         [](L l) { return l.Einstellungen.Staffelleiter.Dienst.get(); }},
    };
    for (const auto& f : texte) {
        // Each case starts from an all-zero image, so a reader pointed at the wrong offset sees an
        // empty text and fails.
        Roh r(std::string(kLigaGroesse, '\0'));
        // The marker has a byte above 127, and the expected string is written differently in
        // source, so the reader must convert the stored byte rather than hand back raw bytes.
        r.text(f.offset, "Q\xE4");
        auto l = std::make_unique<LigaDaten>();
        r.In(*l);
        EXPECT_EQ(f.lesen(*l), "Qä") << f.name;
    }

    struct ZahlFall {
        const char* name;
        std::size_t offset;
        // Width picks the marker: 1 byte, a 2-byte little-endian i16 or a 4-byte i32.
        int breite;  // 1 byte, 2 i16, 4 i32
        std::function<long long(const LigaDaten&)> lesen;
    };
    const std::vector<ZahlFall> zahlen = {
        {"TeamNr", TeamOffset(7) + 57, 1, [](L l) { return l.team(7).TeamNr; }},
        {"Kader 1 Spieler", TeamOffset(7) + 58, 1, [](L l) { return l.team(7).Kader[0].Spieler; }},
        {"Aufstellung 3/30 Anzeigen", TeamOffset(7) + 328 + 2 * 60 + 29 * 2 + 1, 1,
         [](L l) { return l.team(7).Aufstellung[2][29].Anzeigen; }},
        {"AufstellungAktiv 3", TeamOffset(7) + 510, 1,
         [](L l) { return l.team(7).AufstellungAktiv[2]; }},
        {"Spieltag2", TeamOffset(7) + 2330, 1, [](L l) { return l.team(7).Spieltag2; }},
        {"VerlegBefreit", TeamOffset(7) + 2721, 1, [](L l) { return l.team(7).VerlegBefreit; }},
        {"TeamReserve", TeamOffset(7) + 2724, 4, [](L l) { return l.team(7).TeamReserve.get(); }},
        {"TeamMarke2", TeamOffset(7) + 3017, 1, [](L l) { return l.team(7).TeamMarke2; }},
        {"JuFo", SpielerOffset(9) + 87, 1, [](L l) { return l.spieler(9).JuFo; }},
        {"Wechsel", SpielerOffset(9) + 88, 2, [](L l) { return l.spieler(9).Wechsel.get(); }},
        {"SpielerReserve", SpielerOffset(9) + 92, 4,
         [](L l) { return l.spieler(9).SpielerReserve.get(); }},
        {"GastTeam", SpielOffset(2, 3) + 1, 1, [](L l) { return l.spiel(2, 3).GastTeam; }},
        {"Einsatz 2/30", SpielOffset(2, 3) + 19 + 30 + 29, 1,
         [](L l) { return l.spiel(2, 3).Einsatz[1][29]; }},
        {"Aufstellung 2/6", SpielOffset(2, 3) + 79 + 6 + 5, 1,
         [](L l) { return l.spiel(2, 3).Aufstellung[1][5]; }},
        {"Doppel 2/3/2", SpielOffset(2, 3) + 91 + 6 + 4 + 1, 1,
         [](L l) { return l.spiel(2, 3).Doppel[1][2][1]; }},
        {"SpielErgebnis 20", SpielOffset(2, 3) + 103 + 19, 1,
         [](L l) { return l.spiel(2, 3).SpielErgebnis[19]; }},
        {"Saetze 20/5", SpielOffset(2, 3) + 123 + 19 * 5 + 4, 1,
         [](L l) { return u8(l.spiel(2, 3).Saetze[19][4]); }},
        {"Status", SpielOffset(2, 3) + 223, 1, [](L l) { return l.spiel(2, 3).Status; }},
        {"Umgewertet", SpielOffset(2, 3) + 235, 1, [](L l) { return l.spiel(2, 3).Umgewertet; }},
        {"SpielAufgegeben 20", SpielOffset(2, 3) + 257 + 19, 1,
         [](L l) { return l.spiel(2, 3).SpielAufgegeben[19]; }},
        {"Spielsystem Spiel", SpielOffset(2, 3) + 281, 1,
         [](L l) { return l.spiel(2, 3).Spielsystem; }},
        {"Zaehlgeraete", SpielOffset(2, 3) + 307, 1,
         [](L l) { return l.spiel(2, 3).Zaehlgeraete; }},
        {"Saison", 211688, 4, [](L l) { return l.Einstellungen.Saison.get(); }},
        {"VarSysteme 20", 211721, 1, [](L l) { return l.Einstellungen.VarSysteme[19]; }},
        {"HTMLKreuz 11", 211826, 1, [](L l) { return l.Einstellungen.HTMLKreuz[11]; }},
        {"QuotientBasis", 213544, 4, [](L l) { return l.Einstellungen.QuotientBasis.get(); }},
        {"Feiertag 2 Typ", 213584 + 56, 1, [](L l) { return l.Einstellungen.Feiertage[1].Typ; }},
        {"Farbe 5", 216956 + 4 * 8 + 4, 4,
         [](L l) { return l.Einstellungen.Farben[4].Farbe.get(); }},
        {"PlatzBis 5", 216956 + 4 * 8 + 1, 1,
         [](L l) { return l.Einstellungen.Farben[4].PlatzBis; }},
        {"LetzteHinSpiel", 217690, 1, [](L l) { return l.Einstellungen.LetzteHinSpiel; }},
        {"PDFKopf 12 Breite", 217724 + 11 * 16 + 8, 4,
         [](L l) { return l.Einstellungen.PDFKopf[11].Breite.get(); }},
        {"PDFKopf 12 Fett", 217724 + 11 * 16 + 15, 1,
         [](L l) { return l.Einstellungen.PDFKopf[11].Fett; }},
        {"IsLive", 218048, 1, [](L l) { return l.Einstellungen.IsLive; }},
        {"LiveWert", 218052, 4, [](L l) { return l.Einstellungen.LiveWert.get(); }},
    };
    for (const auto& f : zahlen) {
        Roh r(std::string(kLigaGroesse, '\0'));
        long long erwartet;
        if (f.breite == 1) {
            // 0xC3 is above 127, so byte fields are expected to read as unsigned, giving 195 and
            // not a negative value.
            r.u8(f.offset, 0xC3);
            erwartet = 0xC3;
        } else if (f.breite == 2) {
            // FE FF in little-endian order is 0xFFFE, which must read as -2, so the i16 is signed.
            r.u8(f.offset, 0xFE);
            r.u8(f.offset + 1, 0xFF);
            erwartet = -2;
        } else {
            r.i32(f.offset, -123456789);
            erwartet = -123456789;
        }
        auto l = std::make_unique<LigaDaten>();
        r.In(*l);
        EXPECT_EQ(f.lesen(*l), erwartet) << f.name;
    }

    struct DatumFall {
        const char* name;
        std::size_t offset;
        std::function<double(const LigaDaten&)> lesen;
    };
    const std::vector<DatumFall> datums = {
        {"TermineAblehnen 2/5", TeamOffset(16) + 2976 + 4 * 8,
         [](L l) { return l.team(16).TermineAblehnen[1][4].get(); }},
        {"Spielbeginn", SpielOffset(1, 1) + 288,
         [](L l) { return l.spiel(1, 1).Spielbeginn.get(); }},
        {"SpielReserve 2", SpielOffset(1, 1) + 320,
         [](L l) { return l.spiel(1, 1).SpielReserve[1].get(); }},
        {"Genehmigt", SpielOffset(1, 1) + 328, [](L l) { return l.spiel(1, 1).Genehmigt.get(); }},
        {"Feiertag 60 Bis", 213584 + 59 * 56 + 16,
         [](L l) { return l.Einstellungen.Feiertage[59].Bis.get(); }},
        {"QuittungDatum", 217496, [](L l) { return l.Einstellungen.QuittungDatum.get(); }},
        {"QuotPos", 218040, [](L l) { return l.Einstellungen.QuotPos.get(); }},
    };
    for (const auto& f : datums) {
        Roh r(std::string(kLigaGroesse, '\0'));
        // A value with a fractional part checks that dates keep their time of day when read.
        r.f64(f.offset, 39859.75);
        auto l = std::make_unique<LigaDaten>();
        r.In(*l);
        EXPECT_EQ(f.lesen(*l), 39859.75) << f.name;
    }
}

TEST(Layout, TextResteUeberlebenLadenUndSpeichernUndBleibenUnsichtbar) {
    Umgebung u;
    // Setting a shorter text over a longer one rewrites the length byte and the first characters
    // only, which leaves the rest of the old text in the file.
    u.liga().team(1).Name.set("Ein langer Vereinsname");
    u.liga().team(1).Name.set("TTC");
    u.liga().spieler(3).Nachname.set("Müller-Lüdenscheidt");
    u.liga().spieler(3).Nachname.set("Mü");
    u.liga().Einstellungen.Liga.set("Bezirksoberliga Süd");
    u.liga().Einstellungen.Liga.leeren();
    u.liga().Einstellungen.DateiName.set("Reste");
    u.a().LigaDatei = u.a().pfade.Pfad_Files / "Reste.Lga";
    u.a().LigaDateiName = "Reste.Lga";
    ASSERT_TRUE(LigaSpeichern(u.a(), false));
    const std::string vorher = DateiInhalt(u.a().LigaDatei);
    // Length 3, then "TTC", then the leftover " langer " from the longer name set before.
    EXPECT_EQ(vorher.substr(TeamOffset(1), 12), std::string("\x03TTC langer "));

    // The reset changes the record in memory; the load must restore every byte from the file,
    // hidden leftovers included.
    LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
    ASSERT_EQ(LigaLaden(u.a(), false), LadeErgebnis::Geladen);
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC");
    EXPECT_EQ(u.liga().spieler(3).Nachname.get(), "Mü");
    EXPECT_EQ(u.liga().Einstellungen.Liga.get(), "");
    ASSERT_TRUE(LigaSpeichern(u.a(), false));
    const std::string nachher = DateiInhalt(u.a().LigaDatei);
    // Saving the loaded record must give the earlier file byte for byte, so the leftovers pass
    // through both load and save.
    EXPECT_TRUE(nachher == vorher) << ErsteAbweichungen(nachher, vorher);
}

// Sets fields outside the reset image, such as IsLive, HTMLKreuz and the spare fields, and expects
// each one to be unchanged afterwards.
TEST(Layout, ResetBehaeltDieFelderDieErNichtKennt) {
    Umgebung u;
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.IsLive = 1;
    e.PersHTML = 3;
    e.Nummerierung = 1;
    e.FreieReihenfolge = 1;
    e.LigaMarke1 = 9;
    e.LiveWert.set(77);
    e.DateiName.set("Kreis");
    e.HTMLKreuz[4] = 1;
    u.liga().team(2).TeamReserve.set(4711);
    u.liga().team(2).Wuensche[0].set("Kein Freitag");
    u.liga().team(2).TeamMarke2 = 1;
    u.liga().spieler(5).SpielerReserve.set(-5);
    u.liga().spiel(1, 1).Genehmigt.set(40000.5);
    u.liga().spiel(1, 1).BerichtUnterHeim.set("Meier");
    u.liga().spiel(1, 1).HeimrechtGetauscht = 1;
    LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
    EXPECT_EQ(e.IsLive, 1);
    EXPECT_EQ(e.PersHTML, 3);
    EXPECT_EQ(e.Nummerierung, 1);
    EXPECT_EQ(e.FreieReihenfolge, 1);
    EXPECT_EQ(e.LigaMarke1, 9);
    EXPECT_EQ(e.LiveWert.get(), 77);
    EXPECT_EQ(e.DateiName.get(), "Kreis");
    EXPECT_EQ(e.HTMLKreuz[4], 1);
    EXPECT_EQ(u.liga().team(2).TeamReserve.get(), 4711);
    EXPECT_EQ(u.liga().team(2).Wuensche[0].get(), "Kein Freitag");
    EXPECT_EQ(u.liga().team(2).TeamMarke2, 1);
    EXPECT_EQ(u.liga().spieler(5).SpielerReserve.get(), -5);
    EXPECT_EQ(u.liga().spiel(1, 1).Genehmigt.get(), 40000.5);
    EXPECT_EQ(u.liga().spiel(1, 1).BerichtUnterHeim.get(), "Meier");
    EXPECT_EQ(u.liga().spiel(1, 1).HeimrechtGetauscht, 1);
}

// A team slot counts as free only by its Name; Vereinsname and TeamNr on slot 2 do not make it
// taken.
TEST(Layout, TeamOhneNameIstFreiAuchMitDaten) {
    Umgebung u;
    u.liga().team(1).Name.set("TTC A");
    u.liga().team(2).Vereinsname.set("Reste");
    u.liga().team(2).TeamNr = 2;
    EXPECT_EQ(u.liga().ersterFreierTeamSlot(), 2);
    for (int t = 2; t <= 16; ++t) u.liga().team(t).Name.set("T" + std::to_string(t));
    // With all 16 names set, no slot is free and 0 is returned.
    EXPECT_EQ(u.liga().ersterFreierTeamSlot(), 0);
}

}  // namespace
}  // namespace zemo::test
