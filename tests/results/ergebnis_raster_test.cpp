// The results grid of the match report: typing in both input types, the evaluation of the
// rows, and what it stores into the match slot.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "results/ergebnis_raster.h"
#include "results/spiel_status.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace {

using test::DateiInhalt;
using test::Quelldatei;

constexpr std::array<bool, kSpieleJeSpiel> kKeineBeidenKampflos{};

class ErgebnisRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
        u.liga().Einstellungen.Saison.set(2026);
        u.liga().Einstellungen.Spielsystem = 1;
    }

    // The working parameters of catalogue slot n, as the report dialog gets them.
    SystemParameter System(int n) {
        SystemAnwenden(u.a(), n);
        return u.a().system;
    }
    // Slot 1 of the shipped catalogue: "Sechser-Paarkreuz", 16 games, 9 to win.
    void Sechser() { r.Anlegen(System(1)); }

    // Types a set box key by key onto what it shows.
    void Tippen(int k, int j, const std::string& tasten) {
        for (char c : tasten) r.SatzChange(k, j, r.Zeilen[k - 1].Saetze[j - 1].Text + c);
    }
    void Ergebnisse(const std::vector<std::string>& texte, int ab = 1) {
        for (std::size_t i = 0; i < texte.size(); ++i)
            r.ErgebnisChange(ab + static_cast<int>(i), texte[i]);
    }
    const RasterZeile& zeile(int k) const { return r.Zeilen[k - 1]; }

    test::Umgebung u;
    ErgebnisRaster r;
};

TEST_F(ErgebnisRasterTest, ResultTexts) {
    const char* texte[] = {"3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(ErgebnisCode(texte[c - 1]), c);
        EXPECT_EQ(ErgebnisText(c), texte[c - 1]);
    }
    for (const char* t : {"", "3:3", "3-0", "3:0 ", "30", "1:0"})
        EXPECT_EQ(ErgebnisCode(t), 0) << t;
    EXPECT_EQ(ErgebnisText(0), "");
    EXPECT_EQ(ErgebnisText(10), "");
}

TEST_F(ErgebnisRasterTest, TheSystemDecidesWhichRowsShowAndWhichAreDoubles) {
    Sechser();
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(zeile(k).Visible, k <= 16) << k;
        EXPECT_EQ(zeile(k).Kursiv, k <= 3 || k == 16) << k;
    }
    r.Anlegen(System(7));  // nine singles
    EXPECT_TRUE(zeile(9).Visible);
    EXPECT_FALSE(zeile(10).Visible);
    EXPECT_FALSE(zeile(1).Kursiv);
}

// A whole match of the six-player system typed set by set, stored, and checked.
TEST_F(ErgebnisRasterTest, AFullMatchTypedSetBySetStoresExactlyItsBytes) {
    Sechser();
    r.SatzEingabe = true;
    // Per game the keys typed into the set boxes; "5" alone is a set won by the home side.
    const std::vector<std::vector<std::string>> saetze = {
        {"+5", "+7", "+9"},                // 1  3:0
        {"-8", "+11", "-6", "-9"},         // 2  1:3
        {"+3", "-5", "+12", "-10", "+9"},  // 3  3:2
        {"-4", "-4", "-4"},                // 4  0:3
        {"+9", "+9", "-9", "+9"},          // 5  3:1
        {"-11", "+6", "+4", "-7", "-2"},   // 6  2:3
        {"+0", "+1", "+2"},                // 7  3:0
        {"-0", "-1", "+5", "-3"},          // 8  1:3
        {"5", "7", "8"},                   // 9  3:0
        {"-7", "-8", "+9", "+10", "-11"},  // 10 2:3
        {"+5", "-9", "+8", "+10"},         // 11 3:1
        {"-3", "-6", "-8"},                // 12 0:3
        {"+8", "+8", "-8", "-8", "+14"},   // 13 3:2
        {"-9", "+9", "-5", "-5"},          // 14 1:3
        {"+2", "+3", "+4"},                // 15 3:0
        {"+6", "-7", "+8", "+9"},          // 16 3:1
    };
    for (int k = 1; k <= 16; ++k)
        for (std::size_t j = 0; j < saetze[k - 1].size(); ++j)
            Tippen(k, static_cast<int>(j) + 1, saetze[k - 1][j]);

    EXPECT_EQ(zeile(9).Saetze[0].Text, "+5");
    EXPECT_EQ(zeile(11).Ergebnis, "3:1");
    EXPECT_FALSE(zeile(11).Saetze[4].Enabled);
    EXPECT_TRUE(zeile(11).Saetze[3].Enabled);
    EXPECT_FALSE(zeile(1).Saetze[3].Enabled);
    EXPECT_TRUE(zeile(3).Saetze[4].Enabled);
    EXPECT_EQ(zeile(16).Urteil, "1 : 0");
    EXPECT_EQ(r.SpieleHeim, 9);
    EXPECT_EQ(r.SpieleGast, 7);
    EXPECT_EQ(r.EndSaetze, "34 : 28");
    EXPECT_EQ(r.EndSpiele, "9:7");
    EXPECT_TRUE(r.AbbruchAufheben);

    // The match slot with line-ups, as the report dialog stores them before the games.
    SpielDaten& sp = u.liga().spiel(1, 5);
    sp.HeimTeam = 3;
    sp.GastTeam = 4;
    sp.Datum.set("07.11.2026");
    sp.Spielsystem = 1;
    for (int q = 0; q < 6; ++q) {
        sp.Einsatz[0][q] = sp.Aufstellung[0][q] = static_cast<u8>(10 + q);
        sp.Einsatz[1][q] = sp.Aufstellung[1][q] = static_cast<u8>(20 + q);
    }
    for (int seite = 0; seite < 2; ++seite)
        for (int d = 0; d < 3; ++d)
            for (int i = 0; i < 2; ++i)
                sp.Doppel[seite][d][i] = sp.Aufstellung[seite][(2 * d + i + 1) % 6];
    sp.SpielErgebnis[17] = 4;  // beyond the system's games: not the grid's business
    sp.Status = kStatusNichtGespielt;

    SpielDaten erwartet;
    std::memcpy(static_cast<void*>(&erwartet), &sp, sizeof sp);
    const u8 codes[16] = {1, 5, 3, 6, 2, 4, 1, 5, 1, 4, 2, 6, 3, 5, 1, 2};
    const i8 bytes[16][5] = {
        {6, 8, 10, 0, 0},     {-9, 12, -7, -10, 0},  {4, -6, 13, -11, 10}, {-5, -5, -5, 0, 0},
        {10, 10, -10, 10, 0}, {-12, 7, 5, -8, -3},   {1, 2, 3, 0, 0},      {-1, -2, 6, -4, 0},
        {6, 8, 9, 0, 0},      {-8, -9, 10, 11, -12}, {6, -10, 9, 11, 0},   {-4, -7, -9, 0, 0},
        {9, 9, -9, -9, 15},   {-10, 10, -6, -6, 0},  {3, 4, 5, 0, 0},      {7, -8, 9, 10, 0},
    };
    std::memcpy(erwartet.SpielErgebnis, codes, sizeof codes);
    std::memcpy(erwartet.Saetze, bytes, sizeof bytes);
    erwartet.SpieleHeim = 9;
    erwartet.SpieleGast = 7;
    erwartet.SaetzeHeim = 34;
    erwartet.SaetzeGast = 28;
    erwartet.BeideKampflos = 0;

    EXPECT_FALSE(r.Speichern(sp, kKeineBeidenKampflos));
    EXPECT_EQ(std::memcmp(&sp, &erwartet, sizeof sp), 0);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(sp.SpielErgebnis[k], codes[k]) << "game " << k + 1;
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(sp.Saetze[k][j], bytes[k][j]) << k + 1 << "/" << j + 1;
    }

    SpielStatusPruefen(u.a(), 1, 5);
    EXPECT_EQ(sp.Status, kStatusKomplett);

    // Loading the stored match gives the same grid back.
    ErgebnisRaster wieder;
    wieder.Anlegen(System(1));
    wieder.Laden(sp);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(wieder.Zeilen[k - 1].Ergebnis, zeile(k).Ergebnis) << k;
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(wieder.Zeilen[k - 1].Saetze[j].Text,
                      SatzText(static_cast<i8>(bytes[k - 1][j])));
            EXPECT_EQ(wieder.Zeilen[k - 1].Saetze[j].Enabled, zeile(k).Saetze[j].Enabled);
        }
    }
    EXPECT_EQ(wieder.Endergebnis, r.Endergebnis);
}

TEST_F(ErgebnisRasterTest, SetsDecideTheGameAndGreyTheRest) {
    Sechser();
    r.SatzEingabe = true;
    Tippen(4, 1, "+5");
    Tippen(4, 2, "-9");
    Tippen(4, 3, "+8");
    EXPECT_EQ(zeile(4).Ergebnis, "");
    EXPECT_EQ(zeile(4).Urteil, "");
    Tippen(4, 4, "+10");
    EXPECT_EQ(zeile(4).Ergebnis, "3:1");
    EXPECT_EQ(zeile(4).Urteil, "1 : 0");
    EXPECT_FALSE(zeile(4).Saetze[4].Enabled);
    // A gap stops the count: the game is open again and every box takes input.
    r.SatzChange(4, 2, "");
    EXPECT_EQ(zeile(4).Ergebnis, "");
    for (const SatzFeld& f : zeile(4).Saetze) EXPECT_TRUE(f.Enabled);
    // A lone sign is typing, not a number.
    r.SatzChange(4, 2, "-");
    EXPECT_EQ(zeile(4).Ergebnis, "");
    Tippen(4, 2, "9");
    EXPECT_EQ(zeile(4).Ergebnis, "3:1");

    // Entering a greyed box passes on to set 1 of the next game, after the last game to game 1.
    r.SatzEnter(4, 5);
    EXPECT_EQ(r.Fokus.spiel, 5);
    EXPECT_EQ(r.Fokus.spalte, 1);
    r.SatzEnter(4, 3);
    EXPECT_EQ(r.Fokus.spiel, 0);
    Tippen(16, 1, "+1");
    Tippen(16, 2, "+1");
    Tippen(16, 3, "+1");
    r.SatzEnter(16, 4);
    EXPECT_EQ(r.Fokus.spiel, 1);
    EXPECT_EQ(r.Fokus.spalte, 1);
    // Enter moves to the next box; before a greyed one to the next game.
    r.SatzBoxKeyPress(4, 2, '\r');
    EXPECT_EQ(r.Fokus.spiel, 4);
    EXPECT_EQ(r.Fokus.spalte, 3);
    r.SatzBoxKeyPress(4, 4, '\r');
    EXPECT_EQ(r.Fokus.spiel, 5);
    EXPECT_EQ(r.Fokus.spalte, 1);
    r.SatzBoxKeyPress(5, 5, '\r');
    EXPECT_EQ(r.Fokus.spiel, 6);
    r.SatzBoxKeyPress(5, 2, 'x');
    EXPECT_EQ(r.Fokus.spiel, 0);
}

TEST_F(ErgebnisRasterTest, ARefusedSetTextRestoresThePreviousOneAndIsNotStored) {
    Sechser();
    r.SatzEingabe = true;
    struct Fall {
        const char* vorher;
        const char* getippt;
        const char* danach;
    };
    const Fall faelle[] = {
        {"+5", "+5x", "+5"},
        {"+5", "abc", "+5"},
        {"+5", "+123", "+5"},
        {"-", "--", "-"},
        {"", "00", ""},
        {"+5", "+ 5", "+5"},
        {"", "-+", ""},
        {"", "1:3", ""},
        {"+12", "123", "+12"},  // a bare number that would not fit the box
        // accepted
        {"+5", "", ""},
        {"", "+", "+"},
        {"", "-", "-"},
        {"", "7", "+7"},
        {"", "0", "+0"},
        {"", "12", "+12"},
        {"-1", "-11", "-11"},
        {"", "+0", "+0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.vorher) + " then " + f.getippt);
        r.Zeilen[1].Saetze[0].Text = f.vorher;
        r.SatzChange(2, 1, f.getippt);
        EXPECT_EQ(zeile(2).Saetze[0].Text, f.danach);
    }

    // After a refusal the stored byte is that of the text before it.
    r.Zeilen[1].Saetze[0].Text.clear();
    Tippen(2, 1, "-7");
    r.SatzChange(2, 1, "-7a");
    r.SatzChange(2, 2, "x");
    SpielDaten sp{};
    r.Speichern(sp, kKeineBeidenKampflos);
    EXPECT_EQ(sp.Saetze[1][0], -8);
    EXPECT_EQ(sp.Saetze[1][1], 0);
}

// S = M: once a side has won, every later row is emptied and greyed.
TEST_F(ErgebnisRasterTest, RowsAfterTheDecisionAreEmptiedAndGreyed) {
    Sechser();
    r.Zeilen[11].Ergebnis = "1:3";  // game 12 held a result before
    r.Zeilen[11].Saetze[0].Text = "-3";
    Ergebnisse({"3:0", "3:1", "3:2", "3:0", "3:0", "3:1", "3:2", "3:0"});
    EXPECT_TRUE(zeile(10).ErgebnisEnabled);
    r.ErgebnisChange(9, "3:0");
    EXPECT_EQ(r.EndSpiele, "9:0");
    for (int k = 10; k <= 16; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(zeile(k).ErgebnisEnabled);
        EXPECT_EQ(zeile(k).Ergebnis, "");
        EXPECT_EQ(zeile(k).Urteil, "");
        for (const SatzFeld& f : zeile(k).Saetze) {
            EXPECT_FALSE(f.Enabled);
            EXPECT_EQ(f.Text, "");
        }
    }
    // Typing into a greyed row changes nothing.
    r.ErgebnisChange(12, "3:0");
    EXPECT_EQ(zeile(12).Ergebnis, "");

    // Stored: the nine games; codes left from an earlier report after the decision go.
    SpielDaten sp{};
    for (int k = 10; k <= 16; ++k) sp.SpielErgebnis[k - 1] = 5;
    sp.Saetze[11][0] = -4;
    EXPECT_FALSE(r.Speichern(sp, kKeineBeidenKampflos));
    EXPECT_EQ(sp.SpieleHeim, 9);
    EXPECT_EQ(sp.SpieleGast, 0);
    EXPECT_EQ(sp.SaetzeHeim, 27);
    EXPECT_EQ(sp.SaetzeGast, 6);
    for (int k = 10; k <= 16; ++k) EXPECT_EQ(sp.SpielErgebnis[k - 1], 0) << k;
    EXPECT_EQ(sp.Saetze[11][0], 0);

    // Undoing the decision opens the rows again.
    r.ErgebnisChange(1, "0:3");
    EXPECT_EQ(r.EndSpiele, "8:1");
    EXPECT_TRUE(zeile(10).ErgebnisEnabled);
    EXPECT_TRUE(zeile(16).Saetze[0].Enabled);
}

// "Bundessystem alle Spiele": 6 to win, but all 10 games are always played.
TEST_F(ErgebnisRasterTest, GamesThatAreAlwaysPlayedStayOpenAfterTheDecision) {
    r.Anlegen(System(3));
    Ergebnisse({"3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "0:3"});
    EXPECT_TRUE(zeile(8).ErgebnisEnabled);
    EXPECT_EQ(r.EndSpiele, "6:1");
    SpielDaten sp{};
    EXPECT_FALSE(r.Speichern(sp, kKeineBeidenKampflos));  // decided: not incomplete
    EXPECT_EQ(sp.SpielErgebnis[6], 6);
    EXPECT_EQ(sp.SpieleGast, 1);
}

TEST_F(ErgebnisRasterTest, FreeOrderCountsPastGapsAndKeepsEveryRowOpen) {
    Sechser();
    r.AutoSaetze = false;
    // Game 2 empty, game 4 invalid, game 6 partly typed.
    Ergebnisse({"3:0", "", "0:3", "3:5", "3:1", "3:"});
    EXPECT_EQ(zeile(1).Urteil, "1 : 0");
    EXPECT_EQ(zeile(2).Urteil, "");
    EXPECT_EQ(zeile(3).Urteil, "0 : 1");
    EXPECT_EQ(zeile(4).Urteil, "Fehler");
    EXPECT_EQ(zeile(6).Urteil, "*");
    EXPECT_EQ(r.EndSpiele, "1:0");  // nothing after the first gap counts
    EXPECT_EQ(r.EndSaetze, "3 : 0");

    r.FreieReihenfolge = true;
    r.Auswerten();
    EXPECT_EQ(r.EndSpiele, "2:1");
    EXPECT_EQ(r.EndSaetze, "6 : 4");

    // An invalid text stops the count only without free order.
    r.ErgebnisChange(2, "3:2");
    EXPECT_EQ(r.EndSpiele, "3:1");
    r.FreieReihenfolge = false;
    r.Auswerten();
    EXPECT_EQ(r.EndSpiele, "2:1");

    // With free order the rows after a decision stay open.
    r.FreieReihenfolge = true;
    Ergebnisse({"3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0"}, 7);
    EXPECT_EQ(r.SpieleHeim, 12);
    EXPECT_TRUE(zeile(16).ErgebnisEnabled);
}

TEST_F(ErgebnisRasterTest, TypingWithAutoCompletion) {
    struct Fall {
        std::vector<std::string> eingaben;  // the selector's text after each key
        std::string text;
        int fokus;  // the game the focus moves to, 0 = it stays
        int spiel = 4;
    };
    const Fall faelle[] = {
        {{"3"}, "3:", 0},
        {{"3", "3:1"}, "3:1", 5},
        {{"0", "0:3"}, "0:3", 5},
        {{"4"}, "", 0},
        {{"x"}, "", 0},
        {{"3", "3:4"}, "3:", 0},
        {{"3", "3:x"}, "3:", 0},
        {{"3", "3"}, "", 0},  // deleting back to one character
        {{"3", "3:", "3"}, "", 0},
        {{"2:3"}, "2:3", 5},           // chosen from the list
        {{"3", "3:1", "2"}, "2:", 0},  // typed over the whole text
        {{"3", "3:2"}, "3:2", 1, 16},  // after the last game to the first
        {{"3:00"}, "3:0", 5},          // at most three characters
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingaben.back() + " -> " + f.text);
        Sechser();
        r.Leeren();
        for (const std::string& e : f.eingaben) r.ErgebnisChange(f.spiel, e);
        EXPECT_EQ(zeile(f.spiel).Ergebnis, f.text);
        EXPECT_EQ(r.Fokus.spiel, f.fokus);
        EXPECT_EQ(r.Fokus.spalte, 0);
    }
}

TEST_F(ErgebnisRasterTest, TypingWithoutAutoCompletion) {
    Sechser();
    r.AutoSaetze = false;
    r.ErgebnisChange(4, "4");
    EXPECT_EQ(zeile(4).Ergebnis, "4");
    EXPECT_EQ(zeile(4).Urteil, "*");
    EXPECT_EQ(r.Fokus.spiel, 0);
    r.ErgebnisChange(4, "4:0");
    EXPECT_EQ(zeile(4).Ergebnis, "4:0");
    EXPECT_EQ(zeile(4).Urteil, "Fehler");
    EXPECT_EQ(r.Fokus.spiel, 5);  // three characters move on, valid or not
    r.ErgebnisChange(4, "1:3");
    EXPECT_EQ(zeile(4).Urteil, "0 : 1");
}

TEST_F(ErgebnisRasterTest, TheFocusSkipsRowsThatAreGreyed) {
    Sechser();
    Ergebnisse({"3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0"});
    r.ErgebnisChange(9, "3:0");  // decides the match: 10..16 are greyed
    EXPECT_EQ(r.Fokus.spiel, 1);
}

TEST_F(ErgebnisRasterTest, ChangingAResultUnticksAbandonAndEmptiesHiddenSets) {
    Sechser();
    r.SatzEingabe = true;
    Tippen(3, 1, "+5");
    Tippen(3, 2, "+5");
    r.AbbruchAufheben = false;
    r.ErgebnisChange(3, "3:0");  // with the set panel shown the sets stay
    EXPECT_TRUE(r.AbbruchAufheben);
    EXPECT_EQ(zeile(3).Saetze[1].Text, "+5");

    r.SatzEingabe = false;
    r.AbbruchAufheben = false;
    r.ErgebnisChange(3, "3:1");
    EXPECT_TRUE(r.AbbruchAufheben);
    for (const SatzFeld& f : zeile(3).Saetze) EXPECT_EQ(f.Text, "");
    EXPECT_EQ(zeile(3).Ergebnis, "3:1");
}

TEST_F(ErgebnisRasterTest, UntickingKLOfAWalkoverPlayerIsRefused) {
    Sechser();
    struct Fall {
        const char* heim;
        const char* gast;
        bool verweigert;
    };
    const Fall faelle[] = {
        {"KAMPFLOS", "Meier, Hans", true},
        {"A.Huber / ", "-Spieler fehlt-", false},
        {"A.Huber / Kampflos", "B.Berg / C.Kurz", true},  // any case counts
        {"Meier, Hans", "Kampfloser, Otto", true},        // contained anywhere
        {"Meier, Hans", "Schulz, Udo", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.heim) + " - " + f.gast);
        u.benutzer.protokoll.clear();
        r.Zeilen[5].Heim = f.heim;
        r.Zeilen[5].Gast = f.gast;
        r.KLClick(6, true, u.benutzer);
        EXPECT_TRUE(zeile(6).KL);
        EXPECT_TRUE(zeile(6).Blau());
        r.KLClick(6, false, u.benutzer);
        EXPECT_EQ(zeile(6).KL, f.verweigert);
        if (f.verweigert) {
            ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
            EXPECT_EQ(u.benutzer.protokoll[0].text,
                      "Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !");
        } else {
            EXPECT_TRUE(u.benutzer.protokoll.empty());
        }
    }
    // The refused untick is not stored.
    r.Zeilen[5].Heim = "KAMPFLOS";
    r.KLClick(6, false, u.benutzer);
    r.AggClick(7, true);
    SpielDaten sp{};
    r.KLAggSpeichern(sp);
    EXPECT_EQ(sp.SpielKampflos[5], 1);
    EXPECT_EQ(sp.SpielAufgegeben[6], 1);
    EXPECT_EQ(sp.SpielKampflos[6], 0);
    EXPECT_TRUE(zeile(7).Blau());
}

TEST_F(ErgebnisRasterTest, ResultIncompleteFlag) {
    Sechser();
    // 8:7 after 15 games, game 16 open.
    Ergebnisse({"3:0", "0:3", "3:0", "0:3", "3:0", "0:3", "3:0", "0:3", "3:0", "0:3", "3:0", "0:3",
                "3:0", "0:3", "3:0"});
    SpielDaten sp{};
    EXPECT_TRUE(r.Speichern(sp, kKeineBeidenKampflos));
    EXPECT_EQ(sp.SpieleHeim, 8);
    EXPECT_EQ(sp.SpieleGast, 7);
    EXPECT_EQ(sp.BeideKampflos, 0);

    // Both sides fielded the walkover player in game 16: the match is complete.
    std::array<bool, kSpieleJeSpiel> beide{};
    beide[15] = true;
    EXPECT_FALSE(r.Speichern(sp, beide));
    EXPECT_EQ(sp.BeideKampflos, 1);

    // With free order a gap still leaves it incomplete although every other game counts.
    r.FreieReihenfolge = true;
    r.ErgebnisChange(16, "0:3");
    r.ErgebnisChange(2, "");
    EXPECT_TRUE(r.Speichern(sp, kKeineBeidenKampflos));
    EXPECT_EQ(sp.SpieleGast, 7);
    EXPECT_EQ(sp.SpielErgebnis[1], 0);

    // A decided match is complete whatever is left open.
    Sechser();
    r.Leeren();
    Ergebnisse({"3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0", "3:0"});
    EXPECT_FALSE(r.Speichern(sp, kKeineBeidenKampflos));
}

TEST_F(ErgebnisRasterTest, LoadingAndEmptying) {
    Sechser();
    SpielDaten sp{};
    sp.SpielErgebnis[0] = 2;
    sp.SpielErgebnis[1] = 6;
    sp.SpielErgebnis[2] = 9;  // no result the grid knows
    sp.Saetze[0][0] = 6;
    sp.Saetze[0][1] = -10;
    sp.Saetze[0][2] = 9;
    sp.Saetze[0][3] = 11;
    sp.SpielKampflos[3] = 1;
    sp.SpielAufgegeben[4] = 1;
    r.Laden(sp);
    EXPECT_EQ(zeile(1).Ergebnis, "3:1");
    EXPECT_EQ(zeile(1).Saetze[1].Text, "-9");
    EXPECT_FALSE(zeile(1).Saetze[4].Enabled);
    EXPECT_EQ(zeile(2).Ergebnis, "0:3");  // entered as a result only: kept
    EXPECT_EQ(zeile(3).Ergebnis, "");
    EXPECT_TRUE(zeile(4).KL);
    EXPECT_TRUE(zeile(5).Agg);
    EXPECT_EQ(r.Endergebnis, "3 : 4   1:1");

    r.Leeren();
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(zeile(k).Ergebnis, "") << k;
        EXPECT_EQ(zeile(k).Urteil, "") << k;
        for (const SatzFeld& f : zeile(k).Saetze) {
            EXPECT_EQ(f.Text, "");
            EXPECT_TRUE(f.Enabled);
        }
    }
    EXPECT_TRUE(zeile(4).KL);  // not part of the points
    EXPECT_EQ(r.Endergebnis, "0 : 0   0:0");
    r.Speichern(sp, kKeineBeidenKampflos);
    EXPECT_EQ(sp.SpielErgebnis[0], 0);
    EXPECT_EQ(sp.Saetze[0][0], 0);
    EXPECT_EQ(sp.SpieleHeim + sp.SpieleGast + sp.SaetzeHeim + sp.SaetzeGast, 0);
}

}  // namespace
}  // namespace zemo
