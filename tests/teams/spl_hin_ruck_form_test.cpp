/*
 * Exercises the dialog that sets, for team 1, which players appear in the team statistics and in
 * what order, using three lists kept in Aufstellung with an active flag in AufstellungAktiv. Each
 * test writes the stored lists directly, opens the dialog with FormShow and then calls its
 * handlers for the box, the ticks, the arrows and the re-read. It then checks both the stored
 * entries and each column's rows, selection and enabled state. Row texts come from
 * AufstellungZeileText, which numbers a row by its stored position, so a hidden pseudo-player
 * leaves a gap in the numbering.
 */
#include "teams/spl_hin_ruck_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/spieler_routinen.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;

// Gives each test a fresh league; the helpers take a 1-based list number r, while Spalten and
// Aufstellung are indexed from 0.
class SplHinRuck : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();

    // Adler: Anna, Bernd, a pseudo-player, Carl; Carl also stands in Bären's roster.
    void SetUp() override {
        TeamAnlegen(l, 1, "Adler");
        TeamAnlegen(l, 2, "Bären");
        SpielerAnlegen(l, 1, "Anna", "Alt", 1, 1);
        SpielerAnlegen(l, 2, "Bernd", "Bau", 1, 2);
        SpielerAnlegen(l, 3, "3", "Kampflos", 1, 3);
        SpielerAnlegen(l, 4, "Carl", "Dorn", 1, 4);
        SpielerAnlegen(l, 5, "Dora", "Eck", 2, 1);
    }

    // Reads team 1's list r as one number per entry, e.g. {2, 1} gives 21 and {1, 0} gives 10;
    // empty slots at the end are cut off, so a test compares only the filled front.
    std::vector<int> Liste(int r) const {
        std::vector<int> v;
        for (const auto& e : l.team(1).Aufstellung[r - 1])
            v.push_back(e.Spieler * 10 + e.Anzeigen);  // player and tick in one number
        while (!v.empty() && v.back() == 0) v.pop_back();
        return v;
    }
    // Overwrites list r from the front with the given (player, tick) pairs, clearing every slot
    // first so no older entry survives, and sets the list's active flag.
    void ListeSetzen(int r, std::vector<std::pair<int, int>> eintraege, bool aktiv = true) {
        auto& liste = l.team(1).Aufstellung[r - 1];
        for (auto& e : liste) e = {0, 0};
        for (std::size_t k = 0; k < eintraege.size(); ++k)
            liste[k] = {static_cast<u8>(eintraege[k].first), static_cast<u8>(eintraege[k].second)};
        l.team(1).AufstellungAktiv[r - 1] = aktiv ? 1 : 0;
    }
    // Collects the visible row texts of one column in display order.
    static std::vector<std::string> Texte(const SplHinRuckForm::Spalte& s) {
        std::vector<std::string> v;
        for (const auto& z : s.zeilen) v.push_back(z.text);
        return v;
    }
};

TEST_F(SplHinRuck, ZeilentexteNachNamenErsatzUndKennzeichen) {
    // Adds Dora to Adler as well, now with the code II/1, which her rows below show.
    SpielerAnlegen(l, 5, "Dora", "Eck", 1, 5, 2, "II/1");
    l.spieler(1).JES = 1;
    l.team(1).Kader[0].ErsatzKenn = 1;
    l.team(1).Kader[0].Ersatz.set("III/6");
    l.spieler(2).Jugend = l.spieler(2).Sperrvermerk = l.spieler(2).Reserve = 1;
    l.spieler(2).SES = l.spieler(2).JES = 1;
    l.spieler(2).Weiblich = 1;  // no suffix in these lists
    // The same five entries go into all three lists, so only r, k and the name setting vary
    // between the cases below.
    for (int r = 1; r <= 3; ++r) ListeSetzen(r, {{1, 1}, {2, 1}, {3, 1}, {5, 1}, {9, 1}});
    SpielerAnlegen(l, 9, "Eva", "Frei", 2, 2);  // not in Adler's roster

    struct Fall {
        int r, k, namen;
        std::string text;
    };
    // Each case is list r, row k, the SplNamen value and the expected text; an empty text means
    // the row gets no text.
    const Fall faelle[] = {
        {2, 1, 0, "1.  Anna Alt (JES)"},  // a JES player's code only in the Rückrunde
        {3, 1, 0, "1.  Anna Alt (III/6) (JES)"},
        {1, 2, 0, "2.  Bernd Bau (JES) (JFG) (SPV) (RES) (SES)"},
        {1, 3, 0, ""},  // the pseudo-player is not shown
        {1, 4, 0, "4.  Dora Eck (II/1)"},
        {3, 4, 1, "4.  Eck, Dora (II/1)"},
        {1, 5, 0, "5.  Eva Frei"},  // not in the roster: no code
        {1, 6, 0, ""},
    };
    for (const auto& f : faelle) {
        l.Einstellungen.SplNamen = static_cast<u8>(f.namen);
        EXPECT_EQ(AufstellungZeileText(l, 1, f.r, f.k), f.text) << f.r << "/" << f.k;
    }
}

TEST_F(SplHinRuck, OeffnenBereinigtUndZeigtDieBenutztenListen) {
    ListeSetzen(1, {{2, 1}, {5, 1}, {1, 0}, {3, 1}});  // Dora is Bären's
    ListeSetzen(3, {{4, 1}}, false);
    SplHinRuckForm dlg(u.a(), 1);
    dlg.FormShow();
    // Opening drops Dora, who is not in Adler's roster, and moves the later entries up: 21, 50,
    // 10, 31 becomes 21, 10, 31.
    EXPECT_EQ(Liste(1), (std::vector<int>{21, 10, 31}));
    EXPECT_TRUE(dlg.Spalten[0].box);
    EXPECT_TRUE(dlg.Spalten[0].liste.Enabled && dlg.Spalten[0].hoch.Enabled);
    // The pseudo-player's entry stays stored but gets no row, so two rows remain, numbered by
    // their positions 1 and 2.
    EXPECT_EQ(Texte(dlg.Spalten[0]), (std::vector<std::string>{"1.  Bernd Bau", "2.  Anna Alt"}));
    EXPECT_TRUE(dlg.Spalten[0].zeilen[0].angehakt);
    EXPECT_FALSE(dlg.Spalten[0].zeilen[1].angehakt);
    EXPECT_EQ(dlg.Spalten[0].auswahl, 0);
    // List 3 was stored inactive, so its column shows no box, no rows and a disabled list even
    // though an entry is stored.
    EXPECT_FALSE(dlg.Spalten[2].box);
    EXPECT_FALSE(dlg.Spalten[2].liste.Enabled);
    EXPECT_TRUE(dlg.Spalten[2].zeilen.empty());
    EXPECT_EQ(dlg.Spalten[1].beschriftung, "Hinrunde");
}

TEST_F(SplHinRuck, HakenSchreibtDieListeAusDerAnzeigeOhneKampflos) {
    ListeSetzen(2, {{1, 1}, {3, 1}, {2, 1}, {4, 0}});
    SplHinRuckForm dlg(u.a(), 1);
    dlg.FormShow();
    EXPECT_EQ(Texte(dlg.Spalten[1]),
              (std::vector<std::string>{"1.  Anna Alt", "3.  Bernd Bau", "4.  Carl Dorn"}));
    // Unticks row 1 (Bernd); the stored list is then rebuilt from the rows in display order, which
    // drops the pseudo-player: 11, 31, 21, 40 becomes 11, 20, 40.
    dlg.ListeClickCheck(2, 1, false);
    EXPECT_EQ(Liste(2), (std::vector<int>{11, 20, 40}));
    // With the gap gone the numbers run 1 to 3, and the selection is row 0.
    EXPECT_EQ(Texte(dlg.Spalten[1]),
              (std::vector<std::string>{"1.  Anna Alt", "2.  Bernd Bau", "3.  Carl Dorn"}));
    EXPECT_EQ(dlg.Spalten[1].auswahl, 0);
    dlg.ListeClickCheck(2, 2, true);
    EXPECT_EQ(Liste(2), (std::vector<int>{11, 20, 41}));
}

TEST_F(SplHinRuck, PfeileTauschenUndAuswahlFolgt) {
    ListeSetzen(1, {{1, 1}, {3, 1}, {2, 0}, {4, 1}});
    SplHinRuckForm dlg(u.a(), 1);
    dlg.FormShow();
    dlg.HochClick(1);  // at the top: nothing
    EXPECT_EQ(Liste(1), (std::vector<int>{11, 31, 20, 41}));
    dlg.RunterClick(1);  // Anna changes places with Bernd, the pseudo-player stays
    EXPECT_EQ(Liste(1), (std::vector<int>{20, 31, 11, 41}));
    // The selection follows the moved row, now display row 1, whose text takes its stored position
    // 3.
    EXPECT_EQ(dlg.Spalten[0].auswahl, 1);
    EXPECT_EQ(dlg.Spalten[0].zeilen[1].text, "3.  Anna Alt");
    dlg.RunterClick(1);
    EXPECT_EQ(Liste(1), (std::vector<int>{20, 31, 41, 11}));
    EXPECT_EQ(dlg.Spalten[0].auswahl, 2);
    dlg.RunterClick(1);  // at the bottom: nothing
    EXPECT_EQ(Liste(1), (std::vector<int>{20, 31, 41, 11}));
    // Selecting row 0 (Bernd) and moving it up changes nothing, since it is already the first row.
    dlg.ListeClick(1, 0);
    dlg.HochClick(1);
    EXPECT_EQ(Liste(1), (std::vector<int>{20, 31, 41, 11}));
    EXPECT_EQ(dlg.Spalten[0].auswahl, 0);
}

TEST_F(SplHinRuck, LeereBenutzteListeWirdBeimAnhakenAusDemKaderGefuellt) {
    // List 2 is active but holds no entries, so the column shows a ticked box and no rows.
    ListeSetzen(2, {}, true);
    SplHinRuckForm dlg(u.a(), 1);
    dlg.FormShow();
    EXPECT_TRUE(dlg.Spalten[1].box);
    EXPECT_TRUE(dlg.Spalten[1].zeilen.empty());

    dlg.BoxClick(2, false);
    EXPECT_EQ(l.team(1).AufstellungAktiv[1], 0);
    EXPECT_FALSE(dlg.Spalten[1].liste.Enabled);
    // Ticking the box on an empty list fills it from the roster in roster order with every entry
    // ticked; the pseudo-player is stored as 31 but gets no row.
    dlg.BoxClick(2, true);
    EXPECT_EQ(l.team(1).AufstellungAktiv[1], 1);
    EXPECT_EQ(Liste(2), (std::vector<int>{11, 21, 31, 41}));
    EXPECT_EQ(Texte(dlg.Spalten[1]),
              (std::vector<std::string>{"1.  Anna Alt", "2.  Bernd Bau", "4.  Carl Dorn"}));
    EXPECT_TRUE(dlg.Spalten[1].liste.Enabled && dlg.Spalten[1].runter.Enabled);
}

TEST_F(SplHinRuck, AbhakenBehaeltDieEintraegeVolleListeWirdNichtNeuGefuellt) {
    ListeSetzen(3, {{4, 1}, {1, 0}}, true);
    SplHinRuckForm dlg(u.a(), 1);
    dlg.FormShow();
    // Unticking keeps the stored entries 41, 10 and only empties the column.
    dlg.BoxClick(3, false);
    EXPECT_EQ(l.team(1).AufstellungAktiv[2], 0);
    EXPECT_EQ(Liste(3), (std::vector<int>{41, 10}));
    EXPECT_TRUE(dlg.Spalten[2].zeilen.empty());
    // Re-ticking a list that still has entries keeps them as they were instead of reading the
    // roster.
    dlg.BoxClick(3, true);
    EXPECT_EQ(Liste(3), (std::vector<int>{41, 10}));
    EXPECT_EQ(Texte(dlg.Spalten[2]), (std::vector<std::string>{"1.  Carl Dorn", "2.  Anna Alt"}));

    // "Neu einlesen" takes the roster as it stands, ticking the box.
    dlg.BoxClick(3, false);
    // Re-reading replaces the list with the four roster entries even though the box was unticked,
    // and sets the list active again.
    dlg.NeuEinlesenClick(3);
    EXPECT_EQ(Liste(3), (std::vector<int>{11, 21, 31, 41}));
    EXPECT_EQ(l.team(1).AufstellungAktiv[2], 1);
    EXPECT_TRUE(dlg.Spalten[2].box);
    EXPECT_EQ(dlg.Spalten[2].zeilen.size(), 3u);
    // Every slot after the four roster entries stays unticked.
    for (int k = 4; k < kKaderPlaetze; ++k) EXPECT_EQ(l.team(1).Aufstellung[2][k].Anzeigen, 0);
}

TEST_F(SplHinRuck, Hilfetext) {
    SplHinRuckForm dlg(u.a(), 1);
    // The help goes out as a single message through the test user, and Hinweis is already set
    // without FormShow having been called.
    dlg.HilfeClick();
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "In diesem Menü kann eine individuelle Darstellung/Auswahl der Spieler für\r"
                  "die Teamstatistiken festgelegt werden.\r\r"
                  "Hinrunde/Rückrunde : Die Einstellung kann getrennt für Hin und Rückrunde "
                  "erfolgen.\r\r"
                  "Häkchen : Damit ein Spieler nicht in den Teamstatistiken erscheint, muss "
                  "einfach\r"
                  "          der Haken aus der Box vor dem Spielername entfernt werden.\r\r"
                  "Reihenfolge : Die Reihenfolge, in der die Spieler in den Statistiken "
                  "erscheinen,\r"
                  "          kann durch die Pfeiltasten getauscht werden.\r"});
    EXPECT_EQ(dlg.Hinweis,
              "Durch Aktivieren der Boxen kann die Darstellung der Spieler in den Statistiken "
              "geändert werden :");
}

}  // namespace
}  // namespace zemo
