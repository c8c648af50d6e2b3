/*
 * Tests the player routines that check and reformat birth dates and read dates with English month
 * names. They also keep rosters, line-up lists, matches, substitute codes and player slots
 * consistent when entries are removed or cleaned up. The fixture names the league file and builds
 * three teams, two of TSV and one of SC. Each test adds the players it needs with the test helper,
 * then checks the league data, the files in the league's folder and the messages shown to the
 * user.
 */
#include "teams/spieler_routinen.h"

#include <gtest/gtest.h>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/aufstellung_bereinigen.h"
#include "teams/vermerke.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;

// One birth-date input and the form expected from it, with day and month in two digits and a
// four-digit year.
struct DatumFall {
    const char* eingabe;
    const char* erwartet;  // "" = refused
};

TEST(GebDatumPruefen, Faelle) {
    // Two-digit years below 10 fall after 2000 and the rest after 1900, so 29.02.00 is the leap
    // day of 2000. Four-digit years must lie between 1900 and the season year plus one.
    const DatumFall faelle[] = {
        {"31.04.1980", "31.04.1980"},  // every month but February takes up to 31 days
        {"30.02.1980", ""},
        {"29.02.1984", "29.02.1984"},
        {"29.02.1985", ""},
        {"1.2.123", ""},  // a year of 3 digits
        {"1.2.5", ""},    // a year of 1 digit
        {"1.2.85", "01.02.1985"},
        {"010205", "01.02.2005"},
        {"01021985", "01.02.1985"},
        {"29.02.00", "29.02.2000"},
        {"29.2.2010", ""},
        {"5.6.09", "05.06.2009"},  // below 10: this century
        {"5.6.10", "05.06.1910"},  // from 10: the last
        {".1.1980", ""},
        {"1.1.1980.", ""},
        {"1.1980", ""},
        {"0.1.1980", ""},
        {"32.1.1980", ""},
        {"1.13.1980", ""},
        {"1.1.1899", ""},            // four digits below 1900
        {"1.1.2027", "01.01.2027"},  // season 2026 + 1
        {"1.1.2028", ""},
        {"1.1.19a0", ""},
        {"12345", ""},  // without dots only 6 or 8 characters
        {"1234567", ""},
        {"", ""},
    };
    // Every case runs with season 2026, so 2027 is the latest year accepted.
    for (const auto& f : faelle)
        EXPECT_EQ(GebDatumPruefen(f.eingabe, 2026), f.erwartet) << f.eingabe;
}

TEST(TextZuDatumMitMonat, EnglischeMonateUndUhrzeit) {
    // An English month abbreviation followed by a time of day yields only the date; a German
    // abbreviation such as Mrz is refused.
    EXPECT_EQ(TextZuDatumMitMonat("15 Mar 2026 10:00"), DatumWert(2026, 3, 15));
    EXPECT_EQ(TextZuDatumMitMonat("1 Dec 1980 00:00"), DatumWert(1980, 12, 1));
    // Dotted dates are read as well, with or without a time after them, but an impossible day such
    // as 31.02 is refused.
    EXPECT_EQ(TextZuDatumMitMonat("01.02.1985"), DatumWert(1985, 2, 1));
    EXPECT_EQ(TextZuDatumMitMonat("01.02.1985 12:00"), DatumWert(1985, 2, 1));
    EXPECT_FALSE(TextZuDatumMitMonat("15 Mrz 2026 10:00"));
    EXPECT_FALSE(TextZuDatumMitMonat("31.02.1985"));
    EXPECT_FALSE(TextZuDatumMitMonat("kein Datum"));
}

class Routinen : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    void SetUp() override {
        // The file name Liga matches the folder Files/Liga, where the tests place the per-player
        // text files.
        l.Einstellungen.DateiName.set("Liga");
        TeamAnlegen(l, 1, "TSV", 1);
        TeamAnlegen(l, 2, "TSV", 2);
        TeamAnlegen(l, 3, "SC", 1);
    }
};

TEST_F(Routinen, KaderEintragEntfernenRuecktNachUndPflegtAktiveAufstellungen) {
    // Players 1 to 4 fill entries 1 to 4 of team 1; the helper counts positions from 1, while the
    // arrays are indexed from 0.
    for (int k = 1; k <= 4; ++k) SpielerAnlegen(l, k, "V", "N" + std::to_string(k), 1, k);
    TeamDaten& t = l.team(1);
    t.Kader[29] = t.Kader[3];  // even a full roster: entry 30 is cleared
    t.Kader[29].Ersatz.set("II/4");
    t.AufstellungAktiv[0] = 1;  // season list in use
    t.AufstellungAktiv[1] = 0;  // Hinrunde list not in use: stays as it is
    // Both line-up lists name players 1 to 4, each shown, so the removal can be seen in the active
    // list and its absence in the other.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) t.Aufstellung[r][k] = {u8(k + 1), 1};

    // Removing entry 2 (player 2) moves every later entry up one place, entry 30 included, and
    // clears the last one. In the active line-up list player 2 goes and the rest close up; the
    // inactive list still names him.
    KaderEintragEntfernen(l, 1, 2);
    EXPECT_EQ(t.Kader[0].Spieler, 1);
    EXPECT_EQ(t.Kader[1].Spieler, 3);
    EXPECT_EQ(t.Kader[2].Spieler, 4);
    EXPECT_EQ(t.Kader[28].Spieler, 4);  // former entry 30
    EXPECT_EQ(t.Kader[29].Spieler, 0);
    EXPECT_EQ(t.Kader[29].ErsatzKenn, 0);
    EXPECT_TRUE(t.Kader[29].Ersatz.leer());
    EXPECT_EQ(t.Aufstellung[0][0].Spieler, 1);
    EXPECT_EQ(t.Aufstellung[0][1].Spieler, 3);
    EXPECT_EQ(t.Aufstellung[0][2].Spieler, 4);
    EXPECT_EQ(t.Aufstellung[0][3].Spieler, 0);
    EXPECT_EQ(t.Aufstellung[1][1].Spieler, 2);
}

TEST_F(Routinen, SpielerAusPaarungenEntfernen) {
    // A completed match whose first-side player list holds player 5 twice; he also appears once in
    // the line-up and in two doubles places.
    SpielDaten& m = l.spiel(2, 7);
    m.HeimTeam = 1;
    m.GastTeam = 3;
    m.Status = kStatusKomplett;
    const u8 einsatz[] = {5, 9, 5, 7};
    for (int i = 0; i < 4; ++i) m.Einsatz[0][i] = einsatz[i];
    m.Aufstellung[0][0] = 9;
    m.Aufstellung[0][1] = 5;
    m.Aufstellung[0][2] = 7;
    m.Doppel[0][1][1] = 5;
    m.Doppel[1][0][0] = 5;

    SpielDaten& ohne = l.spiel(1, 3);  // p only in the match's player list: no line-up change
    ohne.HeimTeam = 1;
    ohne.GastTeam = 2;
    ohne.Status = kStatusKomplett;
    ohne.Einsatz[1][0] = 5;

    // Every 5 is dropped from the player list and the line-up, and the rest close up: 9, 5, 7
    // becomes 9, 7. Doubles places naming him are cleared. Only the match whose line-up changed
    // falls back to line-up missing. The call is true while some match names him and false on the
    // repeat.
    EXPECT_TRUE(SpielerAusPaarungenEntfernen(l, 5));
    EXPECT_EQ(m.Einsatz[0][0], 9);
    EXPECT_EQ(m.Einsatz[0][1], 7);
    EXPECT_EQ(m.Einsatz[0][2], 0);
    EXPECT_EQ(m.Aufstellung[0][0], 9);
    EXPECT_EQ(m.Aufstellung[0][1], 7);
    EXPECT_EQ(m.Aufstellung[0][2], 0);
    EXPECT_EQ(m.Doppel[0][1][1], 0);
    EXPECT_EQ(m.Doppel[1][0][0], 0);
    EXPECT_EQ(m.Status, kStatusAufstellungFehlt);
    EXPECT_EQ(ohne.Einsatz[1][0], 0);
    EXPECT_EQ(ohne.Status, kStatusKomplett);

    EXPECT_FALSE(SpielerAusPaarungenEntfernen(l, 5));
}

TEST_F(Routinen, ErsatzKennungSetzenUndHolen) {
    // Player 1 belongs to TSV II at position 3, substitutes for TSV I and SC.
    SpielerAnlegen(l, 10, "A", "A", 2, 1);
    SpielerAnlegen(l, 11, "B", "B", 2, 2);
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 3);
    // Hans owns position 3 of team 2 and has kind-2 substitute entries in team 1 and team 3, each
    // holding the stale code alt.
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1, 2, "alt");
    SpielerAnlegen(l, 1, "Hans", "Meier", 3, 1, 2, "alt");

    // The code is built from the owner's team number within its club and his position, so team 2
    // at position 3 gives II/3. It is written into each of the player's kind-2 entries.
    ErsatzKennungSetzen(l, 2, 3);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "II/3");
    EXPECT_EQ(l.team(3).Kader[0].Ersatz.get(), "II/3");

    // A kind-2 entry writes nothing elsewhere.
    l.team(3).Kader[0].Ersatz.set("x");
    ErsatzKennungSetzen(l, 1, 1);
    EXPECT_EQ(l.team(3).Kader[0].Ersatz.get(), "x");

    // A typed code (kind 1) travels as it is.
    l.team(2).Kader[2].ErsatzKenn = 1;
    l.team(2).Kader[2].Ersatz.set("III/6");
    ErsatzKennungSetzen(l, 2, 3);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "III/6");

    // Fetching takes the owner's entry, not the other substitute entry in a later team.
    l.team(2).Kader[2].ErsatzKenn = 0;
    l.team(1).Kader[0].Ersatz.set("?");
    ErsatzKennungHolen(l, 1, 1);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "II/3");
    // With Nummerierung set, the team number is written as a digit, so both kind-2 entries read
    // 2/3.
    l.Einstellungen.Nummerierung = 1;
    AlleErsatzKennungenHolen(l);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "2/3");
    EXPECT_EQ(l.team(3).Kader[0].Ersatz.get(), "2/3");
}

TEST_F(Routinen, KaderVerdichtenSchliesstAuchMehrereLuecken) {
    SpielerAnlegen(l, 1, "A", "A", 1, 1);
    SpielerAnlegen(l, 2, "B", "B", 1, 4);
    SpielerAnlegen(l, 3, "C", "C", 1, 5);
    l.team(1).Kader[5].Spieler = 4;  // player slot 4 is free: the entry goes
    SpielerAnlegen(l, 5, "E", "E", 1, 8);
    // Entries naming a free player slot are dropped, and gaps of any length close up: players at
    // places 1, 4, 5 and 8 end at places 1 to 4 in the same order.
    KaderVerdichten(l);
    const int erwartet[] = {1, 2, 3, 5, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(l.team(1).Kader[k].Spieler, erwartet[k]) << k;
}

TEST_F(Routinen, SpielerBereinigen) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    l.spieler(2).Nachname.set("Waise");  // in no roster
    l.spieler(2).GebDatum.set("01.01.1990");
    // A file left in the folder for player 2, who is an orphan, and so must be deleted with him.
    test::DateiSchreiben(u.ordner / "Files/Liga/Spieler_2.txt", "alt\r\n");
    // A tab and a control character in the names count as a data error: they are removed, and the
    // message names the cleaned player.
    SpielerAnlegen(l, 3, "E\tva", "Schul\x01z", 3, 1);
    l.team(5).SperrName[0].set("Rest");  // a free team slot keeps no locks
    l.team(5).SperrKenn[0].set("X");
    l.team(1).SperrName[0].set("Bleibt");

    // Cleaning frees players who are in no roster and deletes their files, keeps players who have
    // a roster entry, and empties lock names and codes only in team slots that hold no team.
    SpielerBereinigen(u.a());
    EXPECT_FALSE(l.spieler(2).belegt());
    EXPECT_TRUE(l.spieler(2).GebDatum.leer());
    EXPECT_FALSE(std::filesystem::exists(u.ordner / "Files/Liga/Spieler_2.txt"));
    EXPECT_TRUE(l.spieler(1).belegt());
    EXPECT_EQ(l.spieler(3).Vorname.get(), "Eva");
    EXPECT_EQ(l.spieler(3).Nachname.get(), "Schulz");
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Es trat ein Datenfehler bei Spieler Eva Schulz auf !\r"
                                       "Bitte kontrollieren sie den Spieler."});
    EXPECT_TRUE(l.team(5).SperrName[0].leer());
    EXPECT_TRUE(l.team(5).SperrKenn[0].leer());
    EXPECT_EQ(l.team(1).SperrName[0].get(), "Bleibt");
}

TEST_F(Routinen, SpielerFreigebenLoestDenVereinswechsel) {
    SpielerAnlegen(l, 4, "Alt", "Wechsler", 1, 1);
    SpielerAnlegen(l, 9, "Neu", "Wechsler", 3, 1);
    // The two records of a club change point at each other: the old player holds 9, and the new
    // one holds -4.
    l.spieler(4).Wechsel.set(9);
    l.spieler(9).Wechsel.set(-4);
    // Freeing the new player clears both links, so the old record no longer points at a freed
    // slot.
    SpielerFreigeben(u.a(), 9);
    EXPECT_EQ(l.spieler(4).Wechsel.get(), 0);
    EXPECT_FALSE(l.spieler(9).belegt());
    EXPECT_EQ(l.spieler(9).Wechsel.get(), 0);
}

TEST_F(Routinen, GebDatumNormalisieren) {
    // Dates are reformatted and missing ones counted only while birth dates are in use.
    l.Einstellungen.GebDatumPflicht = 1;
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    l.spieler(1).GebDatum.set("1.2.1985");
    SpielerAnlegen(l, 2, "B", "Zwei", 1, 2);
    l.spieler(2).GebDatum.set("3.12.1970");
    SpielerAnlegen(l, 3, "Carl", "Drei", 1, 3);
    l.spieler(3).GebDatum.set("irgendwann");
    SpielerAnlegen(l, 4, "D", "Vier", 1, 4);
    l.spieler(4).GebDatum.set("31.02.1990");
    SpielerAnlegen(l, 5, "5", "Kampflos", 1, 5);
    l.spieler(5).GebDatum.set("nie");  // the pseudo-player is left alone

    // Valid dates are padded to two digits, while text that is not a date stays as it was. Players
    // 3 and 4 make the count of 2, and the message gives the first of them as its example.
    GebDatumNormalisieren(u.a());
    EXPECT_EQ(l.spieler(1).GebDatum.get(), "01.02.1985");
    EXPECT_EQ(l.spieler(2).GebDatum.get(), "03.12.1970");
    EXPECT_EQ(l.spieler(3).GebDatum.get(), "irgendwann");
    EXPECT_EQ(l.spieler(5).GebDatum.get(), "nie");
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "Achtung ! Insgesamt 2 Spieler haben kein Geburtsdatum !\r(z.B. Carl Drei)"});

    u.benutzer.protokoll.clear();
    l.Einstellungen.GebDatumPflicht = 0;
    // With birth dates off, the run shows no message at all.
    GebDatumNormalisieren(u.a());
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(Routinen, AufstellungBereinigen) {
    SpielerAnlegen(l, 1, "A", "A", 1, 1);
    SpielerAnlegen(l, 2, "B", "B", 1, 2);
    SpielerAnlegen(l, 3, "C", "C", 3, 1);  // in another team's roster
    l.spieler(4).Nachname.set("D");        // occupied, in no roster of team 1
    TeamDaten& t = l.team(1);
    t.AufstellungAktiv[2] = 1;
    // List 3 holds, in order: a hidden player, an empty place marked shown, a player of another
    // team, a shown player, a player outside team 1's roster, and a free slot.
    t.Aufstellung[2][0] = {2, 0};
    t.Aufstellung[2][1] = {0, 1};
    t.Aufstellung[2][2] = {3, 1};
    t.Aufstellung[2][3] = {1, 1};
    t.Aufstellung[2][4] = {4, 1};
    t.Aufstellung[2][5] = {7, 1};  // free slot
    t.Aufstellung[0][0] = {3, 1};  // list not in use: untouched
    // Only players in team 1's roster remain, each with its own display flag. The list closes up,
    // and every later place up to 30 is cleared; the inactive list is not touched.
    AufstellungBereinigen(l, 1);
    EXPECT_EQ(t.Aufstellung[2][0].Spieler, 2);
    EXPECT_EQ(t.Aufstellung[2][0].Anzeigen, 0);
    EXPECT_EQ(t.Aufstellung[2][1].Spieler, 1);
    EXPECT_EQ(t.Aufstellung[2][1].Anzeigen, 1);
    for (int k = 2; k < 30; ++k) {
        EXPECT_EQ(t.Aufstellung[2][k].Spieler, 0);
        EXPECT_EQ(t.Aufstellung[2][k].Anzeigen, 0);
    }
    EXPECT_EQ(t.Aufstellung[0][0].Spieler, 3);
}

TEST_F(Routinen, KampflosSpielerAnlegen) {
    SpielerAnlegen(l, 1, "A", "A", 1, 1);
    l.spieler(2).Gesperrt = 1;  // left by an earlier occupant
    l.spieler(2).Wechsel.set(17);
    // The pseudo-player takes the first free slot, 2, with surname Kampflos and the slot number as
    // first name. It drops the lock and change link left in that slot, and is added after team 1's
    // last entry as an own entry (kind 0).
    EXPECT_EQ(KampflosSpielerAnlegen(u.a(), 1), 2);
    EXPECT_EQ(l.spieler(2).Nachname.get(), "Kampflos");
    EXPECT_EQ(l.spieler(2).Vorname.get(), "2");
    EXPECT_TRUE(l.spieler(2).kampflos());
    EXPECT_EQ(l.spieler(2).Gesperrt, 0);
    EXPECT_EQ(l.spieler(2).Wechsel.get(), 0);
    EXPECT_EQ(l.team(1).Kader[1].Spieler, 2);
    EXPECT_EQ(l.team(1).Kader[1].ErsatzKenn, 0);
    EXPECT_EQ(KampflosSpielerAnlegen(u.a(), 1), 3);  // every call makes another one
    EXPECT_EQ(l.spieler(3).Vorname.get(), "3");
}

TEST_F(Routinen, KampflosSpielerOhneFreienSlotSchreibtNichts) {
    // Every player slot gets a surname, so no slot is free.
    for (int p = 1; p <= kSpielerSlots; ++p) l.spieler(p).Nachname.set("N" + std::to_string(p));
    const std::string vorher(reinterpret_cast<const char*>(&l), sizeof l);
    // Without a free slot the call returns 0, shows the no-slot message and changes no byte of the
    // league.
    EXPECT_EQ(KampflosSpielerAnlegen(u.a(), 1), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&l), sizeof l), vorher);
    EXPECT_EQ(u.benutzer.letzterText(), kKeinSpielerSlot);
}

}  // namespace
}  // namespace zemo
