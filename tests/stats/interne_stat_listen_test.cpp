// The team balances, the player lists and the schedule variants of the internal statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "stats/interne_stat.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

// Two clubs with four players, a substitute and one played match: Nord beats Süd 4:1 with
// all three doubles, Alt beating Ernst and Cox beating Berg in the singles.
class InterneListenTest : public ::testing::Test {
protected:
    // Builds the league in dependency order: system 1 is registered before the league selects it,
    // teams exist before their players, and players exist before the match that lines them up.
    // Nord gets team number 2, which is why every list shows it as "TTC Nord II".
    InterneListenTest() : b(u.a()) {
        SystemEintragen(u.a(), 1, Sechser());
        u.liga().Einstellungen.Spielsystem = 1;
        nord = b.Team("Nord", "TTC Nord", 2);
        sued = b.Team("SV Süd");
        alt = b.Spieler(nord, "Alt", "Anna");
        berg = b.Spieler(nord, "Berg", "Ben");
        cox = b.Spieler(sued, "Cox", "Carl");
        dorn = b.Spieler(sued, "Dorn", "Dora");
        ernst = b.Spieler(sued, "Ernst", "Emil", 1);
        LigaDaten& l = u.liga();
        // Kader[2] is Süd's third roster slot, which holds Ernst. The mark appears after his name
        // as "(II/3)" in the lineups and in the substitute list.
        l.team(sued).Kader[2].Ersatz.set("II/3");
        // Jugend, JES and Sperrvermerk become the marks "(JFG)", "(JES)" and "(SPV)" in the
        // lineups. Jugend and JES also put a player on the youth list, and Sperrvermerk puts one
        // on the ban list.
        l.spieler(alt).Jugend = 1;
        l.spieler(alt).GebDatum.set("20.03.2010");
        // Berg is the oldest player with a date. Against the reference date 15.03.2026 he is 46,
        // so he sets the "Altester" value for Nord and for the league.
        l.spieler(berg).GebDatum.set("01.01.1980");
        l.spieler(cox).JES = 1;
        l.spieler(cox).GebDatum.set("15.03.1990");
        l.spieler(dorn).Sperrvermerk = 1;
        // Ernst is left out of the birthday lists and the age averages. Dorn has no date at all,
        // so Süd's average rests on Cox alone.
        l.spieler(ernst).GebDatum.set("30.12.1899");  // the date field was switched off

        // The first argument is the half (1 for Hinrunde, 2 for Rückrunde) and the second is the
        // match number within it. Index 0 of Aufstellung and Doppel is the home side and index 1
        // the away side.
        SpielDaten& sp = b.Spiel(1, 1, nord, sued, "06.09.2025");
        LigaBauer::Aufstellung(sp, 0, {alt, berg});
        LigaBauer::Aufstellung(sp, 1, {cox, ernst});
        // The same pair plays all three doubles, so each team's doubles block has a single pair
        // row with SP 3.
        for (int d = 1; d <= 3; ++d) {
            LigaBauer::Doppel(sp, 0, d, alt, berg);
            LigaBauer::Doppel(sp, 1, d, cox, ernst);
        }
        // Three doubles to Nord; game 4 Alt (home 1) against Ernst (away 2), game 5 Berg
        // (home 2) against Cox (away 1).
        LigaBauer::Ergebnisse(sp, {1, 1, 1, 1, 6});
    }
    // Keeps only the monospaced body lines and drops their four-character indent. An empty line is
    // kept as "" because it is shorter than four characters.
    static std::vector<std::string> Koerper(const InterneStat& s) {
        std::vector<std::string> z;
        for (const StatZeile& l : s.zeilen)
            if (l.schrift == "Courier New")
                z.push_back(l.text.size() >= 4 ? l.text.substr(4) : l.text);
        return z;
    }
    static std::vector<std::string> Titel(const InterneStat& s) {
        std::vector<std::string> z;
        for (std::size_t i = 6; i < s.zeilen.size(); ++i)
            if (s.zeilen[i].schrift == "Arial") z.push_back(s.zeilen[i].text);
        return z;
    }

    // Must stay declared before b. Members are constructed in declaration order, and b's
    // initializer calls u.a().
    Umgebung u;
    LigaBauer b;
    // Slot numbers handed out by the builder. Zero only until the constructor assigns them.
    int nord = 0, sued = 0, alt = 0, berg = 0, cox = 0, dorn = 0, ernst = 0;
};

TEST_F(InterneListenTest, SpielerbilanzenJeTeamMitPaarkreuzenQuotientUndDoppeln) {
    u.liga().Einstellungen.ExtraQuotient = 1;  // percentage of games won
    InterneStat s(u.a(), Statistik::Bilanzen, 1);
    ASSERT_TRUE(s.Verfuegbar);
    // A single title line: the whole-season option adds no half suffix.
    EXPECT_EQ(Titel(s), std::vector<std::string>{"Spielerbilanzen"});
    const std::string kopf =
        " Nr Spieler                      SP  Ob.PK  Mi.PK  Un.PK  Gesamt  Diff    Quot";
    const std::string doppelKopf =
        "    Doppel                                      SP  Spiele  Diff";
    // Both Nord players stand in the upper Paarkreuz (Ob.PK). Alt's 1:0 gives Diff +1 and Quot 1
    // of 1 = 100 %, and Berg's 0:1 gives 0 %. Gesamt adds the rows above to 1:1 with Diff 0.
    const std::vector<std::string> erwartet = {
        "TTC Nord II",
        kopf,
        std::string(kopf.size(), '-'),
        " 1. Anna Alt                      1    1:0    0:0    0:0     1:0    +1   100 %",
        " 2. Ben Berg                      1    0:1    0:0    0:0     0:1    -1     0 %",
        "    Kampflos                           0:0    0:0    0:0     0:0     0",
        "    Gesamt                             1:1    0:0    0:0     1:1     0",
        "",
        doppelKopf,
        std::string(doppelKopf.size(), '-'),
        "    Anna Alt / Ben Berg                          3     3:0    +3",
        "    Kampflos                                           0:0     0",
        "    Gesamt                                             3:0    +3",
        "",
    };
    const auto k = Koerper(s);
    // Guards the iterator arithmetic below, so a short result fails cleanly instead of reading
    // past the end.
    ASSERT_GE(k.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(k.begin(), k.begin() + erwartet.size()), erwartet);
    // Süd: Cox won his single, Ernst (on the roster as substitute) lost his; Dorn never
    // played. The pair Cox / Ernst lost all three doubles.
    const std::vector<std::string> sued = {
        "SV Süd",
        kopf,
        std::string(kopf.size(), '-'),
        " 1. Carl Cox                      1    1:0    0:0    0:0     1:0    +1   100 %",
        " 2. Dora Dorn                     0    0:0    0:0    0:0     0:0     0     0 %",
        " 3. Emil Ernst                    1    0:1    0:0    0:0     0:1    -1     0 %",
        "    Kampflos                           0:0    0:0    0:0     0:0     0",
        "    Gesamt                             1:1    0:0    0:0     1:1     0",
        "",
        doppelKopf,
        std::string(doppelKopf.size(), '-'),
        "    Carl Cox / Emil Ernst                        3     0:3    -3",
        "    Kampflos                                           0:0     0",
        "    Gesamt                                             0:3    -3",
        "",
    };
    // The Süd block runs to the end of the body, so nothing may follow it. Dorn is listed with SP
    // 0 because he is on the roster.
    EXPECT_EQ(std::vector<std::string>(k.begin() + erwartet.size(), k.end()), sued);

    // Without a quotient kind the column is left out; the Rückrunde has no match.
    u.liga().Einstellungen.ExtraQuotient = 0;
    // Option 3 is the Rückrunde. The only match is in the Hinrunde, so every balance is 0:0.
    InterneStat rueck(u.a(), Statistik::Bilanzen, 3);
    EXPECT_EQ(Titel(rueck), std::vector<std::string>{"Spielerbilanzen (Rückrunde)"});
    const auto kr = Koerper(rueck);
    // Without a quotient kind the header ends at "Diff", with no Quot column.
    EXPECT_EQ(kr[1], " Nr Spieler                      SP  Ob.PK  Mi.PK  Un.PK  Gesamt  Diff");
    EXPECT_EQ(kr[3], " 1. Anna Alt                      0    0:0    0:0    0:0     0:0     0");
    EXPECT_EQ(kr[7], "");
    EXPECT_EQ(kr[8], "SV Süd") << "no doubles block without doubles";
}

// Games booked to a team rather than to a player or a pair are part of its balances: the
// walkover match of the Rückrunde, lost by Süd at home, gives Nord the six singles of the
// system's first nine games (two per Paarkreuz) and its three doubles.
TEST_F(InterneListenTest, SpielerbilanzenZeigenDieDemTeamGebuchtenSpiele) {
    u.liga().Einstellungen.EinzelErgebWerten = 0;
    // A walkover match with no lineups, so its games can only be booked to the teams. Nord's
    // Kampflos row gets 2:0 in each Paarkreuz, 6:0 in all, plus 3:0 in doubles.
    b.Spiel(2, 1, sued, nord, "10.01.2026").Kampflos = 1;
    const std::string doppelKopf =
        "    Doppel                                      SP  Spiele  Diff";
    struct Fall {
        int option;
        std::vector<std::string> nord, sued;  // from the team's last player on
    };
    // Season (option 1): Nord's upper Paarkreuz adds the played 1:1 to the booked 2:0, giving 3:1.
    // Gesamt is 7:1 (Diff +6), and the doubles Gesamt is 3:0 + 3:0 = 6:0.
    const Fall faelle[] = {
        {1,
         {" 2. Ben Berg                      1    0:1    0:0    0:0     0:1    -1",
          "    Kampflos                           2:0    2:0    2:0     6:0    +6",
          "    Gesamt                             3:1    2:0    2:0     7:1    +6", "", doppelKopf,
          std::string(doppelKopf.size(), '-'),
          "    Anna Alt / Ben Berg                          3     3:0    +3",
          "    Kampflos                                           3:0    +3",
          "    Gesamt                                             6:0    +6", ""},
         {" 3. Emil Ernst                    1    0:1    0:0    0:0     0:1    -1",
          "    Kampflos                           0:2    0:2    0:2     0:6    -6",
          "    Gesamt                             1:3    0:2    0:2     1:7    -6", "", doppelKopf,
          std::string(doppelKopf.size(), '-'),
          "    Carl Cox / Emil Ernst                        3     0:3    -3",
          "    Kampflos                                           0:3    -3",
          "    Gesamt                                             0:6    -6", ""}},
        // The Rückrunde has the walkover only: no pair, yet the doubles are shown.
        {3,
         {" 2. Ben Berg                      0    0:0    0:0    0:0     0:0     0",
          "    Kampflos                           2:0    2:0    2:0     6:0    +6",
          "    Gesamt                             2:0    2:0    2:0     6:0    +6", "", doppelKopf,
          std::string(doppelKopf.size(), '-'),
          "    Kampflos                                           3:0    +3",
          "    Gesamt                                             3:0    +3", ""},
         {" 3. Emil Ernst                    0    0:0    0:0    0:0     0:0     0",
          "    Kampflos                           0:2    0:2    0:2     0:6    -6",
          "    Gesamt                             0:2    0:2    0:2     0:6    -6", "", doppelKopf,
          std::string(doppelKopf.size(), '-'),
          "    Kampflos                                           0:3    -3",
          "    Gesamt                                             0:3    -3", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.option);
        // Koerper copies the strings, so the temporary InterneStat may end with this statement.
        const auto k = Koerper(InterneStat(u.a(), Statistik::Bilanzen, f.option));
        // Locates a team's block by its first expected line. Berg's and Ernst's rows occur once
        // each, so the first match is the block start.
        const auto start = [&](const std::string& zeile) {
            return std::find(k.begin(), k.end(), zeile);
        };
        const auto nordAb = start(f.nord.front()), suedAb = start(f.sued.front());
        ASSERT_NE(nordAb, k.end());
        ASSERT_NE(suedAb, k.end());
        // Keeps nordAb plus the block size within k before the range is built.
        ASSERT_GE(k.end() - nordAb, static_cast<std::ptrdiff_t>(f.nord.size()));
        EXPECT_EQ(
            std::vector<std::string>(nordAb, nordAb + static_cast<std::ptrdiff_t>(f.nord.size())),
            f.nord);
        // Süd's block is the last one, so it is compared all the way to the end.
        EXPECT_EQ(std::vector<std::string>(suedAb, k.end()), f.sued);
    }
}

TEST_F(InterneListenTest, AufstellungenMitMarkenGeburtsdatenUndHalbserienlisten) {
    // Option 0 lists each team's roster with its marks. The underline is as long as the team name,
    // e.g. 11 '=' under "TTC Nord II".
    InterneStat liste(u.a(), Statistik::Bilanzen, 0);
    EXPECT_EQ(Titel(liste), std::vector<std::string>{"Mannschaftsaufstellungen"});
    EXPECT_EQ(Koerper(liste), (std::vector<std::string>{
                                  "TTC Nord II", "===========", " 1. Anna Alt (JFG)",
                                  " 2. Ben Berg", "", "SV Süd", "======", " 1. Carl Cox (JES)",
                                  " 2. Dora Dorn (SPV)", " 3. Emil Ernst (II/3)", ""}));

    InterneStat geburt(u.a(), Statistik::Bilanzen, 4);
    EXPECT_EQ(Titel(geburt), std::vector<std::string>{"Mannschaftsaufstellungen mit Geburtsdaten"});
    const auto kg = Koerper(geburt);
    // kg indices: 0 Nord, 1 underline, 2 Alt, 3 Berg, 4 blank, 5 Süd, 6 underline, 7 Cox, 8 Dorn,
    // 9 Ernst.
    EXPECT_EQ(kg[2], " 1. Anna Alt                        20.03.2010");
    EXPECT_EQ(kg[9], " 3. Emil Ernst") << "a switched-off date field shows no date";

    // Nord keeps a Hinrunde list with Berg shown and Alt hidden; Süd has none.
    TeamDaten& t = u.liga().team(nord);
    // Switches on Nord's Hinrunde list. Each entry pairs a slot with a shown flag: Berg is shown
    // (1) and Alt is hidden (0).
    t.AufstellungAktiv[1] = 1;
    t.Aufstellung[1][0] = {static_cast<u8>(berg), 1};
    t.Aufstellung[1][1] = {static_cast<u8>(alt), 0};
    u.liga().team(sued).Aufstellung[1][0] = {static_cast<u8>(cox), 1};  // list not in use
    // Option 5 is the Hinrunde list. Süd has entries but its list is not switched on, so it gets
    // the "Keine Aufstellung hinterlegt" line.
    InterneStat hin(u.a(), Statistik::Bilanzen, 5);
    EXPECT_EQ(Titel(hin), std::vector<std::string>{"Mannschaftsaufstellungen (Hinrunde)"});
    EXPECT_EQ(Koerper(hin),
              (std::vector<std::string>{"TTC Nord II", "===========", " 1. Ben Berg", "", "SV Süd",
                                        "======", "Keine Aufstellung hinterlegt", ""}));
    InterneStat rueck(u.a(), Statistik::Bilanzen, 6);
    EXPECT_EQ(Koerper(rueck)[2], "Keine Aufstellung hinterlegt");
}

TEST_F(InterneListenTest, JugendErsatzUndSperrlisten) {
    const std::string kopf =
        "       Spieler                       Team                     Position";
    // Option 0 lists players marked Jugend or JES. The last column is the player's place on the
    // team roster.
    InterneStat jugend(u.a(), Statistik::Sonstiges, 0);
    EXPECT_EQ(Titel(jugend), std::vector<std::string>{"Liste der Jugendspieler (JFG/JES)"});
    EXPECT_EQ(Koerper(jugend),
              (std::vector<std::string>{
                  kopf, std::string(kopf.size(), '-'),
                  "   1.  Anna Alt                      TTC Nord II              1",
                  "   2.  Carl Cox                      SV Süd                   1", ""}));

    // The substitute's balance counts only the matches of the team he stands in.
    InterneStat ersatz(u.a(), Statistik::Sonstiges, 3);
    // Ernst stands third on Süd's roster with his mark "(II/3)". His one match gives Sp 1, Spiele
    // 0:1 and Diff -1.
    EXPECT_EQ(Titel(ersatz), std::vector<std::string>{"Liste der Ersatzspieler (mit Bilanzen)"});
    const auto ke = Koerper(ersatz);
    // Header, dashes, Ernst's row and the closing blank line.
    ASSERT_EQ(ke.size(), 4u);
    EXPECT_EQ(ke[0], kopf + "  Sp  Spiele  Diff.");
    EXPECT_EQ(ke[2],
              "   1.  Emil Ernst                    SV Süd                   3 (II/3)   1     0:1  "
              "   -1");

    // A name in SperrName adds a second block with its own title, listing club and team mark in
    // place of the position.
    u.liga().team(sued).SperrName[0].set("Fritz Fuchs");
    u.liga().team(sued).SperrKenn[0].set("III/1");
    InterneStat sperre(u.a(), Statistik::Sonstiges, 4);
    EXPECT_EQ(Titel(sperre), (std::vector<std::string>{"Liste der Spieler mit Sperrvermerk",
                                                       "Für diese Liga gesperrte Spieler"}));
    const auto ks = Koerper(sperre);
    // Two blocks of header, dashes, one row and a blank line: Dorn by his Sperrvermerk, Fuchs from
    // the team's ban entry.
    ASSERT_EQ(ks.size(), 8u);
    EXPECT_EQ(ks[2], "   1.  Dora Dorn                     SV Süd                   2");
    EXPECT_EQ(ks[4], "       Spieler                       Verein                   Team");
    EXPECT_EQ(ks[6], "       Fritz Fuchs                   SV Süd                   III/1");
}

TEST_F(InterneListenTest, GeburtstagslistenUndDurchschnittsalter) {
    // Today is 15.03.2026: Cox turns 36 today, Alt is 15 until the 20th.
    const std::string kopf =
        "       Geburtsdatum  Spieler                       Team                     Alter";
    const std::string berg =
        "   1.  01.01.1980    Ben Berg                      TTC Nord II                 46";
    // Option 6 sorts oldest first. Cox's birthday falls on the reference date, so he already
    // counts 36, while Alt counts 15 until the 20th.
    InterneStat alter(u.a(), Statistik::Sonstiges, 6);
    EXPECT_EQ(Titel(alter), std::vector<std::string>{"Geburtstagsliste (Nach Alter sortiert)"});
    EXPECT_EQ(
        Koerper(alter),
        (std::vector<std::string>{
            kopf, std::string(kopf.size(), '-'), berg,
            "   2.  15.03.1990    Carl Cox                      SV Süd                      36",
            "   3.  20.03.2010    Anna Alt                      TTC Nord II                 15",
            ""}));

    // Option 7 groups by birth month, and only months with a birthday get a heading. February is
    // skipped.
    InterneStat jahr(u.a(), Statistik::Sonstiges, 7);
    EXPECT_EQ(
        Koerper(jahr),
        (std::vector<std::string>{
            kopf, std::string(kopf.size(), '-'), "Januar", berg, "März",
            "   2.  15.03.1990    Carl Cox                      SV Süd                      36",
            "   3.  20.03.2010    Anna Alt                      TTC Nord II                 15",
            ""}));

    // Groups by club name, without the team number. Nord: (46 + 15) / 2 = 30,5. Süd: Cox alone,
    // 36. League: (46 + 36 + 15) / 3 = 32,33, shown as 32,3.
    InterneStat schnitt(u.a(), Statistik::Sonstiges, 8);
    EXPECT_EQ(Titel(schnitt), std::vector<std::string>{"Durchschnittsalter"});
    const std::string ak = "      Verein                     Schnitt  Altester  Jüngster";
    EXPECT_EQ(
        Koerper(schnitt),
        (std::vector<std::string>{
            ak, std::string(60, '-'),
            "      TTC Nord                      30,5        46        15",
            "      SV Süd                          36        36        36", std::string(60, '-'),
            "      Gesamte Liga                  32,3        46        15", "",
            "Werte wurden in Bezug auf das Erstellungsdatum berechnet (15.03.2026)"}));
}

TEST_F(InterneListenTest, SpielplanNachTeamsUndMitTrennlinien) {
    const int ost = b.Team("TV Ost");
    LigaDaten& l = u.liga();
    // Saison 2025 gives the "2025/2026" in the titles.
    l.Einstellungen.Saison.set(2025);
    // Turns match 1 into a home match for Süd with the 1:4 shown in its row. Matches without
    // results leave the Ergebnis column empty.
    l.spiel(1, 1).HeimTeam = static_cast<u8>(sued);  // 06.09. Sa, Süd - Nord, 1:4
    l.spiel(1, 1).GastTeam = static_cast<u8>(nord);
    l.spiel(1, 1).SpieleHeim = 1;
    l.spiel(1, 1).SpieleGast = 4;
    b.Spiel(1, 2, nord, ost, "14.09.2025");   // So
    b.Spiel(1, 3, ost, sued, "15.09.2025");   // Mo
    b.Spiel(1, 4, nord, sued, "02.10.2025");  // Do
    b.Spiel(1, 5, ost, nord, "04.10.2025");   // Sa
    const std::string z1 =
        "  1 Sa. 06.09.25 __:__ SV Süd                   TTC Nord II            1:4";
    const std::string z2 = "  2 So. 14.09.25 __:__ TTC Nord II              TV Ost";
    const std::string z3 = "  3 Mo. 15.09.25 __:__ TV Ost                   SV Süd";
    const std::string z4 = "  4 Do. 02.10.25 __:__ TTC Nord II              SV Süd";
    const std::string z5 = "  5 Sa. 04.10.25 __:__ TV Ost                   TTC Nord II";
    const std::string kopf =
        " Nr Tag Datum    Zeit  Heimverein               Gastverein             Ergebnis";
    const std::string linie(kopf.size(), '-');

    // Option 4 groups by home team in team order: Nord's home matches 2 and 4, then Süd's 1, then
    // Ost's 3 and 5.
    InterneStat teams(u.a(), Statistik::Spielplan, 4);
    EXPECT_EQ(Titel(teams),
              std::vector<std::string>{"Hinrundenspielplan 2025/2026 nach Teams sortiert"});
    EXPECT_EQ(Koerper(teams),
              (std::vector<std::string>{kopf, linie, z2, z4, "", z1, "", z3, z5, ""}))
        << "by home team, a line between the teams";

    // Weekly: a new week starts when the weekday goes back or seven days have passed.
    l.Einstellungen.Trennlinie = 1;
    // Trace: match 2 comes 8 days after match 1, so a new week. Match 3 falls on Monday after
    // Sunday, so the weekday goes back. Match 4 falls weeks later. Match 5 comes 2 days after
    // match 4 with the weekday moving forward, so it stays in the same week.
    InterneStat woche(u.a(), Statistik::Spielplan, 1);
    EXPECT_EQ(Koerper(woche),
              (std::vector<std::string>{kopf, linie, z1, "", z2, "", z3, "", z4, z5, ""}));
    l.Einstellungen.Trennlinie = 2;
    // Monthly lines split September (matches 1–3) from October (matches 4 and 5).
    InterneStat monat(u.a(), Statistik::Spielplan, 1);
    EXPECT_EQ(Koerper(monat), (std::vector<std::string>{kopf, linie, z1, z2, z3, "", z4, z5, ""}));

    // Both halves sorted by team: the Rückrunde follows with its own title.
    InterneStat beide(u.a(), Statistik::Spielplan, 3);
    // Option 3 prints both halves, each with its own half name in the title.
    EXPECT_EQ(Titel(beide),
              (std::vector<std::string>{"Hinrundenspielplan 2025/2026 nach Teams sortiert",
                                        "Rückrundenspielplan 2025/2026 nach Teams sortiert"}));
}

TEST_F(InterneListenTest, EchteSpielerSindBelegteSlotsOhneDenKampflosSpieler) {
    LigaDaten& l = u.liga();
    // Giving the highest slot a name makes it occupied, so it counts as a real player.
    l.spieler(kSpielerSlots).Nachname.set("Zorn");
    // The walkover placeholder's slot must map to nullptr even though it is occupied.
    const int kampflos = b.Kampflos(sued);
    const struct {
        int slot;
        bool echt;
    } faelle[] = {
        {alt, true}, {kSpielerSlots, true}, {kampflos, false},         {kampflos + 1, false},
        {0, false},  {-1, false},           {kSpielerSlots + 1, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.slot);
        EXPECT_EQ(EchterSpieler(l, f.slot), f.echt ? &l.spieler(f.slot) : nullptr);
    }
}

TEST(RundenZusatz, NurDieHalbserienTragenIhrenNamen) {
    // Only the two halves get a suffix; the whole season gives an empty string.
    EXPECT_EQ(RundenZusatz(Runde::Saison), "");
    EXPECT_EQ(RundenZusatz(Runde::Hinrunde), " (Hinrunde)");
    EXPECT_EQ(RundenZusatz(Runde::Rueckrunde), " (Rückrunde)");
}

}  // namespace
}  // namespace zemo::test
