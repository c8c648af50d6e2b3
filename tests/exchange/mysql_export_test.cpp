/*
 * Tests the MySQL export of a league by loading its SQL scripts into the test program's own
 * MariaDB server and reading the rows back. MySqlExportTest supplies the path for every test:
 * Exportieren writes the scripts, Laden runs them in a fresh database with the client in latin1,
 * and Zeilen queries with a fixed time zone. MySqlMusterliga compares the rows against a sample
 * league read from files. MySqlSonderzeichen builds a small league in code whose names, numbers
 * and dates need escaping or conversion. Further tests cover SqlText literals, refused league IDs
 * and names, and failed writes.
 */
#include "exchange/mysql_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "exchange/mariadb_server.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Upper-case hex of the raw bytes, the same form MySQL's HEX() prints, so a literal can be
// compared byte for byte. The loop takes unsigned char so bytes above 127 index the digit table
// correctly: 0xC4 gives 0xC4 >> 4 = 12, 'C', and 0xC4 & 15 = 4, '4', so "C4".
std::string Hex(std::string_view bytes) {
    static const char* const ziffern = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex += ziffern[c >> 4];
        hex += ziffern[c & 15];
    }
    return hex;
}

// Every test loads into a database of its own on the one server.
class MySqlExportTest : public ::testing::Test {
protected:
    // Stops the test at once with the server's own error text when it did not start, instead of
    // failing inside every query.
    void SetUp() override { ASSERT_TRUE(server.laeuft()) << server.fehler(); }

    // By default the whole season is exported under league ID "42", which is why 42 shows up in
    // the expected rows. The result is the list of written scripts, and it is empty when the
    // export refuses.
    std::vector<fs::path> Exportieren(Runde runde = Runde::Saison,
                                      const std::string& staffel = "42") {
        MySqlOptionen o;
        o.StaffelId = staffel;
        o.runde = runde;
        return MySqlExport(u.a(), o);
    }

    // The scripts run in a fresh database, the client speaking Windows-1252 as the files do.
    std::string Laden(const std::vector<fs::path>& skripte) {
        // The counter is static, so it runs across all tests of the program. Each load therefore
        // gets its own name (zemo1, zemo2, ...), and DatenbankNeu drops any database of that name
        // first.
        static int nummer = 0;
        const std::string db = "zemo" + std::to_string(++nummer);
        server.DatenbankNeu(db);
        for (const fs::path& skript : skripte) {
            // A failing script is reported with the client's output, but loading goes on with the
            // remaining scripts.
            const ClientAntwort antwort = server.Skript(db, skript, "latin1");
            EXPECT_EQ(antwort.status, 0) << skript << "\n" << antwort.ausgabe;
        }
        return db;
    }

    std::vector<std::string> Zeilen(const std::string& db, const std::string& sql) {
        // The SET and the query go to the client in one call, so the session zone applies. With
        // UTC, FROM_UNIXTIME reads the stored seconds the same way on every host, and the expected
        // times are read that way too.
        return server.Zeilen(db, "SET time_zone = '+00:00'; " + sql);
    }

    Umgebung u;
    // Binding the reference here makes the first fixture start the shared server.
    MariaDbServer& server = MariaDbServer::Instanz();
};

// --- the sample league ------------------------------------------------------------------

class MySqlMusterliga : public MySqlExportTest {
protected:
    void SetUp() override {
        MySqlExportTest::SetUp();
        // Both steps must succeed before any export: the league record and the game-system catalog
        // both come from the test data files.
        ASSERT_EQ(LigaDateiLesen(Quelldatei("Files/Test.Lga"), u.liga()), Lesestatus::Ok);
        u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    }
    const LigaDaten& L() { return u.liga(); }
    // Counts the used Hinrunde slots. belegt() adds 1 for each used slot.
    int HinBelegt() {
        int n = 0;
        for (int m = 1; m <= kSpielSlots; ++m) n += L().spiel(1, m).belegt();
        return n;
    }
    // The match key: the slot number in the Hinrunde, and slot plus the used Hinrunde count in the
    // Rückrunde. With five used Hinrunde slots, Rückrunde slot 3 gets 3 + 5 = 8.
    int Schluessel(int h, int m) { return h == 1 ? m : m + HinBelegt(); }
};

TEST_F(MySqlMusterliga, SchreibtDieVierSkripteInDenOrdnerDerLiga) {
    const std::vector<fs::path> dateien = Exportieren();
    // The folder is the export path plus "MySQL_" and the league's file name, and each script
    // carries that name as suffix.
    const fs::path ordner = u.a().pfade.Pfad_Export / "MySQL_Test";
    EXPECT_EQ(dateien,
              (std::vector<fs::path>{ordner / "Teams_Test.sql", ordner / "Spieler_Test.sql",
                                     ordner / "Spielplan_Test.sql", ordner / "Einzel_Test.sql"}));
    for (const fs::path& datei : dateien) {
        const std::string text = DateiInhalt(datei);
        // Needs at least two bytes so the substr below cannot throw and the line-ending check has
        // something to look at.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << datei;
        // CR LF throughout: no line feed without its carriage return.
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            ASSERT_EQ(text[i - 1], '\r') << datei;
    }
}

TEST_F(MySqlMusterliga, TeamsUndSpielerKommenVollstaendigAn) {
    const std::string db = Laden(Exportieren());
    // The season column is the year and the next year, e.g. 2025 becomes "2025/2026".
    const std::string saison = std::to_string(L().Einstellungen.Saison.get()) + "/" +
                               std::to_string(L().Einstellungen.Saison.get() + 1);
    std::vector<std::string> teams;
    // Teams are expected in slot order with club name as m_name and team name as m_name_kurz.
    // ORDER BY m_id must therefore follow the slot order.
    for (int t = 1; t <= kTeams; ++t)
        if (L().team(t).belegt())
            teams.push_back("42\t" + std::to_string(L().team(t).TeamNr) + "\t" +
                            L().team(t).Vereinsname.get() + "\t" + L().team(t).Name.get() + "\t" +
                            saison);
    // Guards against two empty lists comparing equal.
    ASSERT_GE(teams.size(), 2u);
    EXPECT_EQ(Zeilen(db,
                     "SELECT m_staffel_id, m_mnr, m_name, m_name_kurz, m_spieljahr FROM "
                     "tbl_Teams_Test ORDER BY m_id;"),
              teams);

    std::vector<std::string> spieler;
    // The player's ID in the table is his slot number.
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (L().spieler(p).belegt())
            spieler.push_back(std::to_string(p) + "\t" + L().spieler(p).Vorname.get() + "\t" +
                              L().spieler(p).Nachname.get());
    ASSERT_GE(spieler.size(), 10u);
    EXPECT_EQ(
        Zeilen(db, "SELECT s_s_id, s_vorname, s_nachname FROM tbl_Spieler_Test ORDER BY s_id;"),
        spieler);
}

TEST_F(MySqlMusterliga, SpieleUndEinzelergebnisseStimmenMitDerLigaUeberein) {
    const std::string db = Laden(Exportieren());
    std::vector<std::string> spiele, ergebnisse;
    for (int h = 1; h <= kRunden; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = L().spiel(h, m);
            if (!sp.belegt()) continue;
            const std::string schluessel = std::to_string(Schluessel(h, m));
            // The league stores dates as dd.mm.yyyy text, so the query formats the Unix time back
            // into that form.
            const std::string datum(sp.Datum.get());
            spiele.push_back(schluessel + "\t" + std::to_string(sp.SpieleHeim) + "\t" +
                             std::to_string(sp.SpieleGast) + "\t" + datum);
            // Only complete matches are expected in tbl_Paarung, and each contributes one group of
            // rows.
            if (sp.Status != kStatusKomplett) continue;
            // A game both sides gave without a player counts for nobody, yet has its row.
            ergebnisse.push_back(
                schluessel + "\t" +
                std::to_string(sp.SpieleHeim + sp.SpieleGast + sp.BeideKampflos) + "\t" +
                std::to_string(sp.SpieleHeim) + "\t" + std::to_string(sp.SpieleGast) + "\t" +
                std::to_string(sp.SaetzeHeim) + "\t" + std::to_string(sp.SaetzeGast));
        }
    ASSERT_FALSE(ergebnisse.empty());
    EXPECT_EQ(Zeilen(db,
                     "SELECT sp_sp_id, sp_spiele_heim, sp_spiele_gast, "
                     "DATE_FORMAT(FROM_UNIXTIME(sp_datum), '%d.%m.%Y') FROM tbl_Spiele_Test "
                     "ORDER BY sp_id;"),
              spiele);
    EXPECT_EQ(Zeilen(db,
                     "SELECT p_sp_sp_id, COUNT(*), SUM(p_sieg = 1), SUM(p_sieg = 2), "
                     "SUM(p_saetze1), SUM(p_saetze2) FROM tbl_Paarung_Test GROUP BY p_sp_sp_id "
                     "ORDER BY MIN(p_id);"),
              ergebnisse);
    // Singles name one player a side, doubles two.
    EXPECT_EQ(server.Wert(db,
                          "SELECT COUNT(*) FROM tbl_Paarung_Test WHERE p_einzel_doppel = 1 "
                          "AND (p_spieler2_id <> 0 OR p_spieler4_id <> 0);"),
              "0");
    // At least one doubles row names all four players, so the check above is not passed merely by
    // having no doubles.
    EXPECT_NE(server.Wert(db,
                          "SELECT COUNT(*) FROM tbl_Paarung_Test WHERE p_einzel_doppel = 2 "
                          "AND p_spieler2_id <> 0 AND p_spieler4_id <> 0;"),
              "0");
}

TEST_F(MySqlMusterliga, DerLigaDatensatzBleibtUnveraendert) {
    // A byte snapshot of the whole league record. Exporting every round must leave it identical.
    std::vector<unsigned char> vorher(kLigaGroesse);
    std::memcpy(vorher.data(), &u.liga(), kLigaGroesse);
    for (const Runde runde : {Runde::Saison, Runde::Hinrunde, Runde::Rueckrunde})
        ASSERT_EQ(Exportieren(runde).size(), 4u);
    EXPECT_EQ(std::memcmp(vorher.data(), &u.liga(), kLigaGroesse), 0);
}

// --- a league whose every name needs escaping ----------------------------------------------

class MySqlSonderzeichen : public MySqlExportTest {
protected:
    void SetUp() override {
        MySqlExportTest::SetUp();
        LigaEinstellungen& e = u.liga().Einstellungen;
        // "Namen" becomes the table suffix _Namen and the folder MySQL_Namen.
        e.DateiName.set("Namen");
        e.Saison.set(2025);
        // With this set, birth dates are written. The test further down clears it and expects only
        // zero dates.
        e.GebDatumPflicht = 1;
        e.Spielsystem = 1;
        e.SystemVariabel = 0;
        SystemEintragen(u.a(), 1, {"Klein", {{11, 11}, {1, 2}, {2, 1}, {1, 1}, {2, 2}}, 2, 1, 3});

        // Arguments are the short name, the club name and the team number; test 448 reads them
        // back as m_name_kurz, m_name and m_mnr.
        a = bau.Team("D'dorf \\ Ä", "Sportfreunde D'dorf \\ Öß€", 1);
        b = bau.Team("Müller's \\Team", "TTC \"Grün\" 'Weiß'", 2);
        TeamDaten& ta = u.liga().team(a);
        // Team a's number 1234 becomes m_v_id and its players' s_verein. Team b has none, and its
        // team number 2 appears there instead.
        ta.IndividNr.set("1234");
        ta.Zeit.set("19:30");
        ta.Spieltag = 4;
        // Address 1 is the hall. Address 0 matches player a1's full name, so m_mf becomes a1's ID;
        // team b's "Niemand" matches nobody and gives 0.
        ta.Anschriften[1].Name.set("Halle \"Süd\" O'Neil\\");
        ta.Anschriften[0].Name.set("Jürgen O'Brien\\");
        u.liga().team(b).Anschriften[0].Name.set("Niemand");

        a1 = bau.Spieler(a, "O'Brien\\", "Jürgen");
        a2 = bau.Spieler(a, "D\"Amico", "Zoë");
        b1 = bau.Spieler(b, "Ö\\y", "Ä'x");
        b2 = bau.Spieler(a, "Grün", "Öz", 2);  // kept automatically: not his team
        bau.Kader(b, b2, 1);
        // The substitute note of b's second list place shows up as b2's s_ersatz.
        u.liga().team(b).Kader[1].Ersatz.set("E'1\\");
        // The pseudo-players come out with first name "0" and last name "Kampflos", at position 4
        // for team a and 3 for team b.
        ka = bau.Kampflos(a);
        kb = bau.Kampflos(b);
        allein = bau.Spieler(a, "Mannschaft", "Ohne");
        // This player is cleared from team a's fifth place, so his row shows club, team and
        // position as 0.
        u.liga().team(a).Kader[4].Spieler = 0;  // on no list after all

        SpielerDaten& s1 = u.liga().spieler(a1);
        // A full date converts to 1990-07-03. The year alone and the impossible 31 February both
        // come out as 0000-00-00.
        s1.GebDatum.set("03.07.1990");
        SpielerDaten& s2 = u.liga().spieler(a2);
        s2.GebDatum.set("1990");
        s2.Weiblich = 1;
        s2.Sperrvermerk = 1;
        SpielerDaten& s3 = u.liga().spieler(b1);
        s3.GebDatum.set("31.02.1990");
        s3.Jugend = 1;
        s3.Reserve = 1;
        s3.SES = 1;

        // Hinrunde slots 1, 2, 4, 5, 6 are used, 3 is free.
        SpielDaten& h1 = bau.Spiel(1, 1, a, b, "12.09.2025");
        // The time joins the date into 2025-09-12 19:30:00, and the match number is escaped like
        // every other text.
        h1.Uhrzeit.set("19:30");
        h1.SpielNr.set("7'\\");
        LigaBauer::Aufstellung(h1, 0, {a1, a2});
        LigaBauer::Aufstellung(h1, 1, {b1, b2});
        LigaBauer::Doppel(h1, 0, 1, a1, a2);
        LigaBauer::Doppel(h1, 1, 1, b1, b2);
        LigaBauer::Ergebnisse(h1, {1, 2, 4, 3});
        // The sets are taken as stored here (11:6), not summed from the single games.
        h1.SaetzeHeim = 11;
        h1.SaetzeGast = 6;
        // The report text comes back with each CR LF turned into <br>, and its Windows-1252 bytes
        // read as the same characters.
        DateiSchreiben(BerichtDatei(u.liga(), u.a().pfade, 1, 1),
                       "Er sagte: 'Gut' \\ so\r\nZweite Zeile \x96 \xe4\xf6\xfc\r\n");

        // Game 4 has the pseudo-player on both sides: one more game is listed.
        SpielDaten& h2 = bau.Spiel(1, 2, b, a, "20.09.2025");
        // An unreadable time leaves the match at midnight.
        h2.Uhrzeit.set("xx:yy");
        LigaBauer::Aufstellung(h2, 0, {kb, b1});
        LigaBauer::Aufstellung(h2, 1, {ka, a1});
        LigaBauer::Doppel(h2, 0, 1, b1, b2);
        LigaBauer::Doppel(h2, 1, 1, a1, a2);
        LigaBauer::Ergebnisse(h2, {1, 6, 1, 0, 2});
        // Together with the flag, the rows for this match are 3 + 1 + 1 = 5.
        h2.BeideKampflos = 1;

        // Walkover codes 3, 1 and 2 on slots 4, 5 and 6 come back as sp_kampflos 0, 1 and 2.
        for (const auto& [slot, kampflos] : {std::pair{4, 3}, {5, 1}, {6, 2}})
            bau.Spiel(1, slot, a, b, "01.10.2025").Kampflos = static_cast<u8>(kampflos);

        // Rückrunde slot 1 gets key 1 + 5 = 6, and slot 3 gets 8.
        SpielDaten& r1 = bau.Spiel(2, 1, b, a, "10.01.2026");
        LigaBauer::Aufstellung(r1, 0, {b1, b2});
        LigaBauer::Aufstellung(r1, 1, {a1, a2});
        LigaBauer::Doppel(r1, 0, 1, b1, b2);
        LigaBauer::Doppel(r1, 1, 1, a1, a2);
        LigaBauer::Ergebnisse(r1, {1, 1, 1});
        SpielDaten& r3 = bau.Spiel(2, 3, a, b, "17.01.2026");
        r3.Verlegt = 1;
        // A quick result of 2:3 with no single games, so key 8 has a match row but no tbl_Paarung
        // rows.
        LigaBauer::Schnell(r3, 2, 3);
    }

    // Writes into u's league; the IDs below are the slot numbers it hands out in SetUp.
    LigaBauer bau{u.a()};
    int a = 0, b = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0, ka = 0, kb = 0, allein = 0;
};

// Team b lacks hall, time and contact, so those columns are empty or 0. Its match day 5 is not set
// in SetUp.
TEST_F(MySqlSonderzeichen, TeamsKommenMitAllenZeichenAn) {
    const std::string db = Laden(Exportieren());
    EXPECT_EQ(Zeilen(db,
                     "SELECT m_v_id, m_staffel_id, m_mnr, m_name, m_name_kurz, m_sporthalle, "
                     "m_spieltag, m_spielzeit, m_mf, m_zusatz, m_spieljahr FROM tbl_Teams_Namen "
                     "ORDER BY m_id;"),
              (std::vector<std::string>{
                  "1234\t42\t1\tSportfreunde D'dorf \\ Öß€\tD'dorf \\ Ä\tHalle \"Süd\" "
                  "O'Neil\\\t4\t19:30\t" +
                      std::to_string(a1) + "\t\t2025/2026",
                  "2\t42\t2\tTTC \"Grün\" 'Weiß'\tMüller's \\Team\t\t5\t\t0\t\t2025/2026"}));
}

TEST_F(MySqlSonderzeichen, SpielerMitVereinPositionMarkenUndGeburtstag) {
    const std::string db = Laden(Exportieren());
    const auto zeile = [](int p, const std::string& rest) {
        return std::to_string(p) + "\t" + rest;
    };
    EXPECT_EQ(
        Zeilen(db,
               "SELECT s_s_id, s_staffel_id, s_vorname, s_nachname, s_verein, s_mnr, s_pos, "
               "s_gebdatum, s_sperrv, s_jes, s_res, s_ses, s_ersatz, s_zusatz, s_weiblich, "
               "s_spieljahr FROM tbl_Spieler_Namen ORDER BY s_id;"),
        (std::vector<std::string>{
            zeile(a1,
                  "42\tJürgen\tO'Brien\\\t1234\t1\t1\t1990-07-03\t0\t0\t0\t0\t\t0\t0\t2025/2026"),
            zeile(a2, "42\tZoë\tD\"Amico\t1234\t1\t2\t0000-00-00\t1\t0\t0\t0\t\t0\t1\t2025/2026"),
            zeile(b1, "42\tÄ'x\tÖ\\y\t2\t2\t1\t0000-00-00\t0\t1\t1\t1\t\t0\t0\t2025/2026"),
            zeile(b2, "42\tÖz\tGrün\t2\t2\t2\t0000-00-00\t0\t0\t0\t0\tE'1\\\t0\t0\t2025/2026"),
            zeile(ka, "42\t0\tKampflos\t1234\t1\t4\t0000-00-00\t0\t0\t0\t0\t\t0\t0\t2025/2026"),
            zeile(kb, "42\t0\tKampflos\t2\t2\t3\t0000-00-00\t0\t0\t0\t0\t\t0\t0\t2025/2026"),
            zeile(allein,
                  "42\tOhne\tMannschaft\t0\t0\t0\t0000-00-00\t0\t0\t0\t0\t\t0\t0\t2025/2026"),
        }));
}

TEST_F(MySqlSonderzeichen, OhneGeburtsdatenIstJedesDatumLeer) {
    // Even a1's valid date must then come out as zero.
    u.liga().Einstellungen.GebDatumPflicht = 0;
    const std::string db = Laden(Exportieren());
    EXPECT_EQ(Zeilen(db, "SELECT DISTINCT s_gebdatum FROM tbl_Spieler_Namen;"),
              std::vector<std::string>{"0000-00-00"});
}

TEST_F(MySqlSonderzeichen, SpieleMitZeitpunktKommentarUndKampflos) {
    const std::string db = Laden(Exportieren());
    // Match keys: the slot in the Hinrunde, after the five used Hinrunde slots in the
    // Rückrunde. Walkover against both sides is written as none.
    EXPECT_EQ(Zeilen(db,
                     "SELECT sp_sp_id, sp_staffel_id, sp_nr, FROM_UNIXTIME(sp_datum), "
                     "sp_verein_heim, sp_verein_heim_mnr, sp_verein_gast, sp_verein_gast_mnr, "
                     "sp_spiele_heim, sp_spiele_gast, sp_saetze_heim, sp_saetze_gast, "
                     "sp_meldekopf, sp_kampflos, sp_bericht, sp_zusatz, sp_spieljahr FROM "
                     "tbl_Spiele_Namen ORDER BY sp_id;"),
              (std::vector<std::string>{
                  "1\t42\t7'\\\t2025-09-12 19:30:00\t1234\t1\t2\t2\t3\t1\t11\t6\t0\t0\tEr "
                  "sagte: 'Gut' \\ so<br>Zweite Zeile – äöü\t0\t2025/2026",
                  "2\t42\t\t2025-09-20 00:00:00\t2\t2\t1234\t1\t3\t1\t0\t0\t0\t0\t\t0\t2025/2026",
                  "4\t42\t\t2025-10-01 00:00:00\t1234\t1\t2\t2\t0\t0\t0\t0\t0\t0\t\t0\t2025/2026",
                  "5\t42\t\t2025-10-01 00:00:00\t1234\t1\t2\t2\t0\t0\t0\t0\t0\t1\t\t0\t2025/2026",
                  "6\t42\t\t2025-10-01 00:00:00\t1234\t1\t2\t2\t0\t0\t0\t0\t0\t2\t\t0\t2025/2026",
                  "6\t42\t\t2026-01-10 00:00:00\t2\t2\t1234\t1\t3\t0\t0\t0\t0\t0\t\t0\t2025/2026",
                  "8\t42\t\t2026-01-17 00:00:00\t1234\t1\t2\t2\t2\t3\t0\t0\t1\t0\t\t1\t2025/2026",
              }));
}

TEST_F(MySqlSonderzeichen, EinzelspieleMitDoppelnUndKampflosenSeiten) {
    const std::string db = Laden(Exportieren());
    const auto z = [](std::initializer_list<int> werte) {
        std::string s;
        for (const int w : werte) s += (s.empty() ? "" : "\t") + std::to_string(w);
        return s + "\t\t2025/2026";
    };
    // Pseudo-players appear as ID 0. Row four of key 2 has both sides given without a player, so
    // it is all zeros and won by nobody.
    EXPECT_EQ(Zeilen(db,
                     "SELECT p_sp_sp_id, p_staffel_id, p_spielnr, p_einzel_doppel, "
                     "p_spieler1_id, p_spieler2_id, p_spieler3_id, p_spieler4_id, p_saetze1, "
                     "p_saetze2, p_sieg, p_zusatz, p_spieljahr FROM tbl_Paarung_Namen ORDER BY "
                     "p_id;"),
              (std::vector<std::string>{
                  z({1, 42, 1, 2, a1, a2, b1, b2, 3, 0, 1}),
                  z({1, 42, 2, 1, a1, 0, b2, 0, 3, 1, 1}),
                  z({1, 42, 3, 1, a2, 0, b1, 0, 2, 3, 2}),
                  z({1, 42, 4, 1, a1, 0, b1, 0, 3, 2, 1}),
                  z({2, 42, 1, 2, b1, b2, a1, a2, 3, 0, 1}),
                  z({2, 42, 2, 1, 0, 0, a1, 0, 0, 3, 2}),
                  z({2, 42, 3, 1, b1, 0, 0, 0, 3, 0, 1}),
                  z({2, 42, 4, 1, 0, 0, 0, 0, 0, 0, 0}),
                  z({2, 42, 5, 1, b1, 0, a1, 0, 3, 1, 1}),
                  z({6, 42, 1, 2, b1, b2, a1, a2, 3, 0, 1}),
                  z({6, 42, 2, 1, b1, 0, a2, 0, 3, 0, 1}),
                  z({6, 42, 3, 1, b2, 0, a1, 0, 3, 0, 1}),
              }));
}

TEST_F(MySqlSonderzeichen, EineHalbserieAllein) {
    struct Fall {
        Runde runde;
        std::vector<std::string> spiele;
        std::vector<std::string> paarungen;
    };
    // A half-season export keeps the same keys as the full one. Only complete matches have
    // tbl_Paarung rows, and both teams are still written.
    for (const Fall& f : {Fall{Runde::Hinrunde, {"1", "2", "4", "5", "6"}, {"1", "2"}},
                          // The Rückrunde keeps its numbers after the used Hinrunde slots.
                          Fall{Runde::Rueckrunde, {"6", "8"}, {"6"}}}) {
        const std::string db = Laden(Exportieren(f.runde));
        EXPECT_EQ(Zeilen(db, "SELECT sp_sp_id FROM tbl_Spiele_Namen ORDER BY sp_id;"), f.spiele);
        EXPECT_EQ(Zeilen(db, "SELECT DISTINCT p_sp_sp_id FROM tbl_Paarung_Namen ORDER BY 1;"),
                  f.paarungen);
        EXPECT_EQ(server.Wert(db, "SELECT COUNT(*) FROM tbl_Teams_Namen;"), "2");
    }
}

// --- texts as MySQL literals ------------------------------------------------------------

TEST_F(MySqlExportTest, JederTextKommtAlsDerselbeWertZurueck) {
    // An empty database with no scripts, just a target for SELECTs.
    const std::string db = Laden({});
    for (const std::string& text :
         {std::string(""), std::string("Sportfreunde D'dorf"), std::string("a\\'b"),
          std::string("Ende\\"), std::string("\"zitiert\""), std::string("zwei\r\nZeilen"),
          std::string("Null\0Byte", 9), std::string("Strg-Z \x1a"), std::string("\xc4\xd6\xdc\x80"),
          std::string("'); DROP TABLE x; --")}) {
        // With the client in latin1 the bytes of the literal reach HEX unchanged. Every case,
        // including quote, backslash, NUL, Ctrl-Z, high bytes and a statement-shaped text, must
        // give back exactly its original bytes as one value.
        const ClientAntwort antwort =
            server.Ausfuehren(db, "SELECT HEX(" + SqlText(text) + ");", "latin1");
        EXPECT_EQ(antwort.status, 0) << antwort.ausgabe;
        EXPECT_EQ(antwort.ausgabe, Hex(text) + "\n") << Hex(text);
    }
}

// --- refused input and failed writes -----------------------------------------------------

TEST_F(MySqlSonderzeichen, NurEineGanzeZahlAlsStaffelId) {
    // Refused are the empty string, non-digits, signs, spaces, fractions and 99999. Each refusal
    // must give the same single message and an empty result.
    for (const std::string staffel : {"", "abc", "12a", "1 2", " 7", "1.5", "99999", "+3", "-3",
                                      "1; DROP TABLE tbl_Teams_Namen"}) {
        u.benutzer.protokoll.clear();
        EXPECT_TRUE(Exportieren(Runde::Saison, staffel).empty()) << staffel;
        EXPECT_EQ(u.benutzer.texte(),
                  std::vector<std::string>{"Bitte tragen sie zuvor die Staffel-ID ein !"})
            << staffel;
    }
    // A refused export must not even create the folder.
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Export / "MySQL_Namen"));
    for (const auto& [staffel, wert] :
         {std::pair{"0", "0"}, {"7", "7"}, {"0815", "815"}, {"32767", "32767"}}) {
        const std::string db = Laden(Exportieren(Runde::Saison, staffel));
        EXPECT_EQ(Zeilen(db,
                         "SELECT DISTINCT m_staffel_id FROM tbl_Teams_Namen UNION SELECT "
                         "DISTINCT sp_staffel_id FROM tbl_Spiele_Namen;"),
                  std::vector<std::string>{wert});
    }
}

TEST_F(MySqlSonderzeichen, EinStaffelnameDerKeinTabellennameWerdenKann) {
    struct Fall {
        std::string name, grund;
    };
    for (const Fall& f :
         {Fall{"Kreis-Liga", "ein Minus-Zeichen."}, Fall{"Kreis Liga", "ein Leerzeichen."}}) {
        u.liga().Einstellungen.DateiName.set(f.name);
        u.benutzer.protokoll.clear();
        EXPECT_TRUE(Exportieren().empty());
        EXPECT_EQ(
            u.benutzer.texte(),
            std::vector<std::string>{"Ihr Staffelname (" + f.name + ") enthält " + f.grund +
                                     "\rDadurch wird es Probleme beim Import in die "
                                     "Datenbank geben.\r\rBitte benennen Sie die Staffel um !"});
        EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Export / ("MySQL_" + f.name)));
    }
}

TEST_F(MySqlSonderzeichen, EinFehlgeschlagenesSchreibenHinterlaesstKeineHalbeDatei) {
    const fs::path ordner = u.a().pfade.Pfad_Export / "MySQL_Namen";
    // A folder under the script's name makes writing it fail, while the Teams script before it is
    // written.
    fs::create_directories(ordner / "Spieler_Namen.sql");  // a folder where the file goes
    DateiSchreiben(ordner / "Spielplan_Namen.sql", "alt");
    // One message names the file that failed.
    EXPECT_TRUE(Exportieren().empty());
    EXPECT_EQ(u.benutzer.texte().size(), 1u);
    EXPECT_NE(u.benutzer.letzterText().find("Spieler_Namen.sql"), std::string::npos);
    std::vector<std::string> inhalt;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner))
        inhalt.push_back(e.path().filename().string());
    std::sort(inhalt.begin(), inhalt.end());
    // Writing stops at the failure. No Einzel script and no leftover temporary file appear, and
    // the existing Spielplan script keeps its old content.
    EXPECT_EQ(inhalt, (std::vector<std::string>{"Spieler_Namen.sql", "Spielplan_Namen.sql",
                                                "Teams_Namen.sql"}));
    EXPECT_EQ(DateiInhalt(ordner / "Spielplan_Namen.sql"), "alt");
    EXPECT_TRUE(fs::is_directory(ordner / "Spieler_Namen.sql"));
}

TEST_F(MySqlSonderzeichen, EinExportOrdnerDerNichtAngelegtWerdenKann) {
    DateiSchreiben(u.ordner / "Datei", "kein Ordner");
    MySqlOptionen o;
    o.StaffelId = "1";
    // Ziel replaces the default export folder. Because it points at an ordinary file, no folder
    // can be created there and the export returns nothing.
    o.Ziel = u.ordner / "Datei";
    EXPECT_TRUE(MySqlExport(u.a(), o).empty());
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Das Verzeichnis konnte nicht erstellt werden !"});
}

}  // namespace
}  // namespace zemo::test
