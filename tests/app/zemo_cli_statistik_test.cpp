// The standings and rankings from the command line: tabelle, einzel, doppel, statistik.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Lauf;
using test::LigaBauer;
using test::Starten;
using test::Umgebung;

// Splits at newlines with getline, so a trailing newline adds no empty last element and back() is
// the last printed line; empty text gives an empty vector.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream in(text);
    for (std::string zeile; std::getline(in, zeile);) z.push_back(zeile);
    return z;
}

// Three teams, two players each, in the six-player system of the catalogue slot 1:
//   Hinrunde 06.09.2025 Nord - Süd 4:1 (sets 12:3): all three doubles to Nord, Alt beats
//     Ernst, Cox beats Berg;
//   Hinrunde 13.09.2025 Süd - Ost 3:2 (sets 12:9): doubles 1 and 3 to Süd, doubles 2 to
//     Ost, Cox beats Gans 3:2, Fink beats Ernst 3:2;
//   Rückrunde 10.01.2026 Ost - Nord 2:9 as a final score alone (no sets, no games).
class ZemoCliStatistik : public ::testing::Test {
protected:
    // b is built from u.a(), which works only because u is declared before b and members are
    // constructed in declaration order. The fixture fills the league in memory, then writes both
    // the system catalogue and the league file that every test reads.
    ZemoCliStatistik() : b(u.a()) {
        test::SystemEintragen(u.a(), 1, test::Sechser());
        LigaDaten& l = u.liga();
        l.Einstellungen.Spielsystem = 1;
        l.Einstellungen.Liga.set("Kreisliga Süd");
        l.Einstellungen.ExtraQuotient = 1;
        // The third argument shows up as "TTC Nord II" in the tables and as "TTC Nord (II)" in the
        // spiele listing, as the tests below expect.
        nord = b.Team("Nord", "TTC Nord", 2);
        sued = b.Team("SV Süd");
        ost = b.Team("TV Ost");
        alt = b.Spieler(nord, "Alt", "Anna");
        berg = b.Spieler(nord, "Berg", "Ben");
        cox = b.Spieler(sued, "Cox", "Carl");
        ernst = b.Spieler(sued, "Ernst", "Emil");
        fink = b.Spieler(ost, "Fink", "Fritz");
        gans = b.Spieler(ost, "Gans", "Gina");

        SpielDaten& m1 = b.Spiel(1, 1, nord, sued, "06.09.2025");
        Paarung(m1, alt, berg, cox, ernst);
        LigaBauer::Ergebnisse(m1, {1, 1, 1, 1, 6});
        SpielDaten& m2 = b.Spiel(1, 2, sued, ost, "13.09.2025");
        Paarung(m2, cox, ernst, fink, gans);
        LigaBauer::Ergebnisse(m2, {2, 5, 1, 3, 4});
        // Only the final score 2:9 is stored for round 2, slot 1, so this match has no singles and
        // no doubles to rank.
        LigaBauer::Schnell(b.Spiel(2, 1, ost, nord, "10.01.2026"), 2, 9);

        // The program reads its own catalogue, so the system goes into its file.
        const SystemKatalog& k = u.a().katalog;
        // The catalogue is written as the raw bytes of the in-memory object, so the file has
        // exactly the layout of SystemKatalog.
        DateiSchreiben(u.ordner / "Files/SplSystem.ssy",
                       std::string(reinterpret_cast<const char*>(&k), sizeof k));
        // The league file is written last, after the catalogue entry and every match, so it holds
        // the complete setup.
        DateiSchreiben(datei, LigaBytes(l));
    }
    // Each side gets its two players as the lineup and the same pair for all three doubles, so
    // each team has a single doubles pair per match.
    static void Paarung(SpielDaten& sp, int h1, int h2, int g1, int g2) {
        LigaBauer::Aufstellung(sp, 0, {h1, h2});
        LigaBauer::Aufstellung(sp, 1, {g1, g2});
        for (int d = 1; d <= 3; ++d) {
            LigaBauer::Doppel(sp, 0, d, h1, h2);
            LigaBauer::Doppel(sp, 1, d, g1, g2);
        }
    }
    // The vector is taken by value, so prepending --programm does not change the caller's list;
    // the option makes the program read the catalogue from the test folder.
    Lauf Cli(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"--programm", u.ordner.pfad().string()});
        return Starten(argumente);
    }
    // A nonzero exit code is reported without stopping; if the output is not JSON, parse throws
    // and the test fails.
    json Json(const std::vector<std::string>& argumente) {
        const Lauf l = Cli(argumente);
        EXPECT_EQ(l.code, 0) << l.fehler;
        return json::parse(l.aus);
    }

    Umgebung u;
    LigaBauer b;
    const fs::path datei = u.ordner / "Files/Sued.Lga";
    // All slots start at 0 and get their real values in the constructor.
    int nord = 0, sued = 0, ost = 0, alt = 0, berg = 0, cox = 0, ernst = 0, fink = 0, gans = 0;
};

// platz, slot, Spiele, PlusPunkte, MinusPunkte, SpieleGewonnen, SpieleVerloren, Siege,
// Unentschieden, Niederlagen, SaetzeGewonnen, SaetzeVerloren
using TabZeile = std::array<int, 12>;
// Only the 12 numeric fields are compared, by key, in TabZeile order; the name is checked
// elsewhere. The ASSERT returns early on a size mismatch, so rows are never indexed out of range.
void TabelleVergleichen(const json& j, const std::vector<TabZeile>& erwartet) {
    ASSERT_EQ(j.size(), erwartet.size()) << j.dump();
    static const char* const kSchluessel[] = {"platz",          "slot",           "Spiele",
                                              "PlusPunkte",     "MinusPunkte",    "SpieleGewonnen",
                                              "SpieleVerloren", "Siege",          "Unentschieden",
                                              "Niederlagen",    "SaetzeGewonnen", "SaetzeVerloren"};
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        for (std::size_t k = 0; k < 12; ++k)
            EXPECT_EQ(j[i][kSchluessel[k]], erwartet[i][k]) << "row " << i << " " << kSchluessel[k];
}

TEST_F(ZemoCliStatistik, TabelleAlsJsonMitRundeArtStichtagUndVierer) {
    const json saison = Json({"tabelle", datei.string(), "--json"});
    ASSERT_EQ(saison.size(), 3u);
    // Exactly the row keys, in this order.
    const auto geordnet =
        nlohmann::ordered_json::parse(Cli({"tabelle", datei.string(), "--json"}).aus);
    std::vector<std::string> schluessel;
    for (const auto& [k, v] : geordnet.at(0).items()) schluessel.push_back(k);
    EXPECT_EQ(schluessel, (std::vector<std::string>{
                              "platz", "slot", "name", "Spiele", "PlusPunkte", "MinusPunkte",
                              "SpieleGewonnen", "SpieleVerloren", "Siege", "Unentschieden",
                              "Niederlagen", "SaetzeGewonnen", "SaetzeVerloren"}));
    EXPECT_EQ(saison[0]["name"], "TTC Nord II");
    // The final score alone adds games and points but no sets.
    TabelleVergleichen(saison, {{1, nord, 2, 4, 0, 13, 3, 2, 0, 0, 12, 3},
                                {2, sued, 2, 2, 2, 4, 6, 1, 0, 1, 15, 21},
                                {3, ost, 2, 0, 4, 4, 12, 0, 0, 2, 9, 12}});

    // Home matches: Nord and Süd both 2:0, Nord ahead on the game difference.
    TabelleVergleichen(Json({"tabelle", datei.string(), "--art", "1", "--json"}),
                       {{1, nord, 1, 2, 0, 4, 1, 1, 0, 0, 12, 3},
                        {2, sued, 1, 2, 0, 3, 2, 1, 0, 0, 12, 9},
                        {3, ost, 1, 0, 2, 2, 9, 0, 0, 1, 0, 0}});
    // Up to 10.09.2025 only the first match: Ost without a match is ahead of Süd with 0:2.
    TabelleVergleichen(Json({"tabelle", datei.string(), "--stichtag", "10.09.2025", "--json"}),
                       {{1, nord, 1, 2, 0, 4, 1, 1, 0, 0, 12, 3},
                        {2, ost, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                        {3, sued, 1, 0, 2, 1, 4, 0, 0, 1, 3, 12}});
    // The Rückrunde: Nord 9:2 over Ost; Süd has not played.
    const json rueck = Json({"tabelle", datei.string(), "--runde", "2", "--json"});
    ASSERT_EQ(rueck.size(), 3u);
    EXPECT_EQ(rueck[0]["slot"], nord);
    EXPECT_EQ(rueck[0]["SpieleGewonnen"], 9);
    EXPECT_EQ(rueck[1]["slot"], sued);
    EXPECT_EQ(rueck[2]["slot"], ost);
    EXPECT_EQ(rueck[2]["MinusPunkte"], 2);
    // Three teams make the best and the last four alike: all matches among them count.
    const json vier = Json({"tabelle", datei.string(), "--vier", "letzten", "--json"});
    ASSERT_EQ(vier.size(), 3u);
    EXPECT_EQ(vier[0]["slot"], nord);
    EXPECT_EQ(vier[2]["slot"], ost);
    EXPECT_EQ(vier[2]["SpieleVerloren"], 12);
}

// Cox beat Berg and Gans. Teilnahmen, Siege and Niederlagen each have four entries, one per
// Paarkreuz, matching --gruppe 1 to 4; all play here falls in the first.
TEST_F(ZemoCliStatistik, EinzelNachPaarkreuzMinimumUndQuotient) {
    // Cox 2:0; Alt and Fink 1:0 (lower slot first); Berg and Gans 0:1; Ernst 0:2.
    const json pk = Json({"einzel", datei.string(), "--json"});
    ASSERT_EQ(pk.size(), 6u);
    const std::vector<int> folge = {cox, alt, fink, berg, gans, ernst};
    for (std::size_t i = 0; i < folge.size(); ++i) {
        EXPECT_EQ(pk[i]["platz"], i + 1);
        EXPECT_EQ(pk[i]["slot"], folge[i]) << i;
    }
    EXPECT_EQ(pk[0], (json{{"platz", 1},
                           {"slot", cox},
                           {"name", "Carl Cox"},
                           {"Teilnahmen", {2, 0, 0, 0}},
                           {"Siege", {2, 0, 0, 0}},
                           {"Niederlagen", {0, 0, 0, 0}},
                           {"Quotient", 0}}))
        << "no quotient in the Paarkreuz ranking";
    EXPECT_EQ(pk[5]["Niederlagen"], (json{2, 0, 0, 0}));

    // Only Cox and Ernst played two singles, so a minimum of 2 keeps just these two, in their
    // ranking order.
    const json zwei = Json({"einzel", datei.string(), "--minimum", "2", "--json"});
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(zwei[0]["slot"], cox);
    EXPECT_EQ(zwei[1]["slot"], ernst);
    EXPECT_TRUE(Json({"einzel", datei.string(), "--gruppe", "2", "--json"}).empty())
        << "nobody played in the middle Paarkreuz";
    // Round 2 has only a final score, so no singles exist to rank.
    EXPECT_TRUE(Json({"einzel", datei.string(), "--runde", "2", "--json"}).empty());

    // Percentage of games won (x 100): 100 % for the winners, ties by slot.
    const json quot = Json({"einzel", datei.string(), "--quotient", "--json"});
    ASSERT_EQ(quot.size(), 6u);
    const std::vector<std::pair<int, int>> erwartet = {{alt, 10000}, {cox, 10000}, {fink, 10000},
                                                       {berg, 0},    {ernst, 0},   {gans, 0}};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(quot[i]["slot"], erwartet[i].first) << i;
        EXPECT_EQ(quot[i]["Quotient"], erwartet[i].second) << i;
    }
}

// Alt and Berg won all three doubles of the first match, hence 1 in each position and 3 in total.
TEST_F(ZemoCliStatistik, DoppelMitPaarzaehlungUndMinimum) {
    const json d = Json({"doppel", datei.string(), "--json"});
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], (json{{"platz", 1},
                          {"SpielerA", alt},
                          {"SpielerB", berg},
                          {"Team", nord},
                          {"Siege", {1, 1, 1}},
                          {"Niederlagen", {0, 0, 0}},
                          {"Einsaetze", {1, 1, 1}},
                          {"SiegeGesamt", 3},
                          {"NiederlagenGesamt", 0},
                          {"EinsaetzeGesamt", 3}}));
    // Fink / Gans won doubles 1 (played as their first doubles against Süd's second).
    EXPECT_EQ(d[1]["SpielerA"], fink);
    EXPECT_EQ(d[1]["Siege"], (json{1, 0, 0}));
    EXPECT_EQ(d[1]["Niederlagen"], (json{0, 1, 1}));
    // Cox / Ernst played in both matches, for Süd.
    EXPECT_EQ(d[2]["SpielerA"], cox);
    EXPECT_EQ(d[2]["Team"], sued);
    // Worked numbers: Cox and Ernst lost doubles 1 to 3 against Nord, then won 1 and 3 and lost 2
    // against Ost, giving Siege {1,0,1} and Niederlagen {1,2,1} over 6 matches.
    EXPECT_EQ(d[2]["Siege"], (json{1, 0, 1}));
    EXPECT_EQ(d[2]["Niederlagen"], (json{1, 2, 1}));
    EXPECT_EQ(d[2]["Einsaetze"], (json{2, 2, 2}));
    EXPECT_EQ(d[2]["EinsaetzeGesamt"], 6);

    // Only Cox and Ernst reach 4 appearances (they have 6); the other pairs have 3.
    const json vier = Json({"doppel", datei.string(), "--minimum", "4", "--json"});
    ASSERT_EQ(vier.size(), 1u);
    EXPECT_EQ(vier[0]["SpielerA"], cox);
    // Doubles 2 alone: Alt / Berg 1:0, Fink / Gans 0:1, Cox / Ernst 0:2.
    const json zwei = Json({"doppel", datei.string(), "--nummer", "2", "--json"});
    ASSERT_EQ(zwei.size(), 3u);
    EXPECT_EQ(zwei[1]["SpielerA"], fink);
    EXPECT_EQ(zwei[2]["SpielerA"], cox);
}

// Each text command prints a header, a row of dashes, one numbered row per entry and at most one
// closing line.
TEST_F(ZemoCliStatistik, TextausgabeMitKopfUndEinerZeileJeEintrag) {
    struct Fall {
        std::vector<std::string> aufruf;
        std::string kopfAnfang;
        std::vector<std::string> namen;
    };
    const std::vector<Fall> faelle = {
        {{"tabelle"}, "Pl. Mannschaft", {"TTC Nord II", "SV Süd", "TV Ost"}},
        {{"einzel"},
         "Platz Spieler",
         {"Carl Cox", "Anna Alt", "Fritz Fink", "Ben Berg", "Gina Gans", "Emil Ernst"}},
        {{"doppel"},
         "Plz  Spieler",
         {"Anna Alt / Ben Berg", "Fritz Fink / Gina Gans", "Carl Cox / Emil Ernst"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> aufruf = f.aufruf;
        aufruf.push_back(datei.string());
        const Lauf l = Cli(aufruf);
        ASSERT_EQ(l.code, 0) << l.fehler;
        const auto z = Zeilen(l.aus);
        // This guard makes the indexing of z[2 + i] below safe.
        ASSERT_GE(z.size(), 2 + f.namen.size()) << l.aus;
        // rfind with start 0 tests whether the line starts with the expected header text.
        EXPECT_EQ(z[0].rfind(f.kopfAnfang, 0), 0u) << z[0];
        // npos means the line has nothing but dashes.
        EXPECT_EQ(z[1].find_first_not_of('-'), std::string::npos);
        for (std::size_t i = 0; i < f.namen.size(); ++i) {
            EXPECT_NE(z[2 + i].find(f.namen[i]), std::string::npos) << z[2 + i];
            // Leading spaces are cut first, because the rank numbers are right-aligned.
            const std::string zeile = z[2 + i].substr(z[2 + i].find_first_not_of(' '));
            EXPECT_EQ(zeile.rfind(std::to_string(i + 1) + ". ", 0), 0u) << zeile;
        }
        // Nothing but an optional closing note after the rows.
        EXPECT_LE(z.size(), 3 + f.namen.size()) << l.aus;
    }
    const auto tabelle = Zeilen(Cli({"tabelle", datei.string()}).aus);
    // Nord's row, in the order of the header in b1[7]: 2 matches, 2 wins, 0 draws, 0 losses, sets
    // 12:3, games 13:3, difference 13-3=+10, points 4:0.
    EXPECT_NE(tabelle[2].find("2   2  0  0     12:3    13:3    +10     4:0"), std::string::npos)
        << tabelle[2];
    // With no --minimum the closing note names 0 appearances.
    EXPECT_EQ(Zeilen(Cli({"einzel", datei.string()}).aus).back(),
              "Es wurden nur Spieler mit mindestens 0 Spielteilnahmen gewertet.");

    const Lauf bericht = Cli({"statistik", datei.string(), "--bericht", "1"});
    ASSERT_EQ(bericht.code, 0) << bericht.fehler;
    const auto b1 = Zeilen(bericht.aus);
    ASSERT_GE(b1.size(), 12u);
    EXPECT_EQ(b1[1], "Kreisliga Süd");
    EXPECT_EQ(b1[6], "Tabelle");
    EXPECT_EQ(b1[7],
              "    Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    EXPECT_EQ(b1[9].substr(0, 19), "     1. TTC Nord II");
    const auto b35 = Zeilen(Cli({"statistik", datei.string(), "--bericht", "35"}).aus);
    ASSERT_GE(b35.size(), 7u);
    EXPECT_EQ(b35[6], "Spielerbilanzen");
}

// The list of reports is the statistics dialog's: each category with its options, numbered
// through, and each number opens the report of its option.
TEST_F(ZemoCliStatistik, BerichtslisteNachDenKategorienDesDialogs) {
    // Without --bericht the program lists the reports on stderr and exits with 2.
    const Lauf liste = Cli({"statistik", datei.string()});
    EXPECT_EQ(liste.code, 2);
    const auto z = Zeilen(liste.fehler);
    // The lambda returns the line that follows a given line, or a "fehlt:" text if that line is
    // missing or is the last one, so a failure shows the missing line instead of reading past the
    // end.
    const auto nach = [&](const std::string& zeile) {
        const auto i = std::find(z.begin(), z.end(), zeile);
        return i == z.end() || i + 1 == z.end() ? std::string("fehlt: " + zeile) : *(i + 1);
    };
    EXPECT_EQ(nach("Tabelle"), "   1  Tabelle");
    EXPECT_EQ(nach("  17  Spielplan Rückrunde nach Teams sortiert"), "Anschriften");
    // A category with no options still gets a number of its own, here 18.
    EXPECT_EQ(nach("Anschriften"), "  18  Anschriften") << "a category without options";
    EXPECT_EQ(nach("Einzel Rangliste"), "  19  Gesamt");
    EXPECT_EQ(nach("Doppel Rangliste"), "  28  Gesamt");
    EXPECT_EQ(z.back(), "  49  Durchschnittsalter");
    EXPECT_EQ(std::count(z.begin(), z.end(), "Kastentabelle"), 0) << "not an internal report";

    const struct {
        const char* nr;
        const char* titel;
    } berichte[] = {{"18", "Komplettes Anschriftenverzeichnis"},
                    {"28", "Doppel-Rangliste"},
                    {"31", "Doppel-Rangliste"},
                    {"49", "Durchschnittsalter"}};
    for (const auto& b : berichte) {
        const auto aus = Zeilen(Cli({"statistik", datei.string(), "--bericht", b.nr}).aus);
        ASSERT_GE(aus.size(), 7u) << b.nr;
        EXPECT_EQ(aus[6], b.titel) << b.nr;
    }
}

TEST_F(ZemoCliStatistik, FalscheWerteUndKaputteDatei) {
    // These values are out of range (round 3, Paarkreuz 5, doubles 4, report 0 or 50), are not
    // numbers or dates, combine --vier with --runde or --gruppe with --quotient, or leave out
    // --bericht.
    const std::vector<std::vector<std::string>> falsch = {
        {"tabelle", "--runde", "3"},
        {"tabelle", "--art", "x"},
        {"tabelle", "--stichtag", "gestern"},
        {"tabelle", "--vier", "mitte"},
        {"tabelle", "--vier", "besten", "--runde", "1"},
        {"einzel", "--gruppe", "5"},
        {"einzel", "--gruppe", "1", "--quotient"},
        {"einzel", "--minimum", "-1"},
        {"doppel", "--nummer", "4"},
        {"doppel", "--runde", "-1"},
        {"statistik", "--bericht", "0"},
        {"statistik", "--bericht", "50"},
        {"statistik"},
    };
    for (std::vector<std::string> aufruf : falsch) {
        // The file goes in right after the command, so every option follows it as in a normal
        // call.
        aufruf.insert(aufruf.begin() + 1, datei.string());
        const Lauf l = Cli(aufruf);
        // Bad arguments exit with 2, stdout stays empty, and the message goes to stderr.
        EXPECT_EQ(l.code, 2) << aufruf[0] << " " << aufruf.back();
        EXPECT_FALSE(l.fehler.empty());
        EXPECT_TRUE(l.aus.empty());
    }
    EXPECT_NE(Cli({"einzel", datei.string(), "--gruppe", "5"})
                  .fehler.find("--gruppe erwartet eine Zahl von 1 bis 4."),
              std::string::npos);

    // An unreadable league exits with 1, which keeps it apart from the 2 for bad arguments, and
    // the file's bytes stay unchanged.
    const fs::path kaputt = u.ordner / "kaputt.Lga";
    DateiSchreiben(kaputt, "keine Liga");
    for (const char* befehl : {"tabelle", "einzel", "doppel"}) {
        const Lauf l = Cli({befehl, kaputt.string(), "--json"});
        EXPECT_EQ(l.code, 1) << befehl;
        EXPECT_NE(l.fehler.find("Das Format ist nicht korrekt."), std::string::npos) << befehl;
        EXPECT_TRUE(l.aus.empty()) << befehl;
    }
    const Lauf s = Cli({"statistik", kaputt.string(), "--bericht", "1"});
    EXPECT_EQ(s.code, 1);
    EXPECT_NE(s.fehler.find("Das Format ist nicht korrekt."), std::string::npos);
    EXPECT_EQ(DateiInhalt(kaputt), "keine Liga");
}

}  // namespace
}  // namespace zemo

namespace zemo {
namespace {

// "spiele" lists a half as the results overview does, after the status check: the league is
// the new one of 15.03.2026 (season 2026/27), so the Hinrunde dates of 2025 lie before the
// season; the final score of the Rückrunde stays a Meldekopf score.
TEST_F(ZemoCliStatistik, SpieleZeigtDieRundeWieDiePlanansicht) {
    // Without --runde the Hinrunde is listed. The dates lie before the season, so both rows end in
    // "Datum !"; the round-2 score alone is marked "MK".
    const Lauf hin = Cli({"spiele", datei.string()});
    ASSERT_EQ(hin.code, 0) << hin.fehler;
    const std::vector<std::string> z = Zeilen(hin.aus);
    ASSERT_EQ(z.size(), 2u) << hin.aus;
    EXPECT_EQ(z[0], "1 Samstag 06.09.25  TTC Nord (II) -    SV Süd Datum !");
    EXPECT_EQ(z[1], "2 Samstag 13.09.25  SV Süd        -    TV Ost Datum !");

    const Lauf rueck = Cli({"spiele", datei.string(), "--runde", "rueck"});
    ASSERT_EQ(rueck.code, 0) << rueck.fehler;
    EXPECT_EQ(Zeilen(rueck.aus),
              (std::vector<std::string>{"1 Samstag 10.01.26  TV Ost -    TTC Nord (II) 2 : 9 MK"}));

    // An unknown sort key and round 3 are both rejected with exit code 2.
    EXPECT_EQ(Cli({"spiele", datei.string(), "--sortierung", "zeit"}).code, 2);
    EXPECT_EQ(Cli({"spiele", datei.string(), "--runde", "3"}).code, 2);
    // The check runs in memory only: the file is not touched.
    EXPECT_EQ(DateiInhalt(datei), LigaBytes(u.liga()));
}

}  // namespace
}  // namespace zemo
