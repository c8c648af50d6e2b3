#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "stats/interne_stat.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

class InterneStatTest : public ::testing::Test {
protected:
    InterneStatTest() : b(u.a()) {
        SystemEintragen(u.a(), 1, Sechser());
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.Spielsystem = 1;
        e.Region.set("Bezirk Mitte");
        e.Liga.set("Kreisliga Süd");
        e.Staffelleiter.Vorname.set("Eva");
        e.Staffelleiter.Name.set("Roth");
        e.Staffelleiter.Strasse.set("Weg 1");
        e.Staffelleiter.Ort.set("12345 Dorf");
        e.Staffelleiter.Telefon.set("0123");
        e.Staffelleiter.Mobil.set("0170");
        nord = b.Team("Nord", "TTC Nord", 2);
        sued = b.Team("SV Süd");
        ost = b.Team("TV Ost");
        b.Team("Vierte");
        b.Team("Fünfte");
        // Schnell sets the home and away games. Nord wins 9:3 and 9:2, which gives the table's
        // 18:5.
        LigaBauer::Schnell(b.Spiel(1, 1, nord, sued), 9, 3);
        LigaBauer::Schnell(b.Spiel(1, 2, sued, ost), 9, 5);
        LigaBauer::Schnell(b.Spiel(1, 3, ost, nord), 2, 9);
        // Striking Ost after its matches keeps those games in its opponents' rows. Süd's 12:14 is
        // 3:9 against Nord plus 9:5 against Ost.
        u.liga().team(ost).Gestrichen = 1;
    }
    // The body lines without their indent.
    static std::vector<std::string> Koerper(const InterneStat& s) {
        std::vector<std::string> z;
        for (const StatZeile& l : s.zeilen)
            if (l.schrift == "Courier New")
                z.push_back(l.text.size() >= 4 ? l.text.substr(4) : l.text);
        return z;
    }

    Umgebung u;
    LigaBauer b;
    int nord = 0, sued = 0, ost = 0;
};

TEST_F(InterneStatTest, KopfMitRegionLigaUndStaffelleiter) {
    InterneStat s(u.a(), Statistik::Tabelle, 0);
    ASSERT_GE(s.zeilen.size(), 6u);
    EXPECT_EQ(s.zeilen[0], (StatZeile{"Bezirk Mitte", "Arial", 20, true, true}));
    EXPECT_EQ(s.zeilen[1].text, "Kreisliga Süd");
    EXPECT_EQ(s.zeilen[1].groesse, 16);
    EXPECT_EQ(s.zeilen[2].text, "Staffelleiter : Eva Roth, Weg 1, 12345 Dorf");
    EXPECT_EQ(s.zeilen[3].text, "Tel: 0123, Mobil: 0170") << "an empty fax is left out";
    EXPECT_EQ(s.zeilen[6], (StatZeile{"Tabelle", "Arial", 12, true, false}));
    EXPECT_EQ(s.Caption, "Interne Statistik");
}

// The manager's line names only what is filled: a new league has none of it.
TEST_F(InterneStatTest, StaffelleiterzeileOhneLeereTeile) {
    struct Fall {
        const char *vorname, *name, *strasse, *ort, *zeile;
    };
    const Fall faelle[] = {
        {"", "", "", "", ""},
        {"", "Roth", "", "", "Staffelleiter : Roth"},
        {"Eva", "", "", "12345 Dorf", "Staffelleiter : Eva, 12345 Dorf"},
        {"", "", "Weg 1", "", "Staffelleiter : Weg 1"},
        {"Eva", "Roth", "", "12345 Dorf", "Staffelleiter : Eva Roth, 12345 Dorf"},
    };
    AnschriftDaten& leiter = u.liga().Einstellungen.Staffelleiter;
    for (const Fall& f : faelle) {
        leiter.Vorname.set(f.vorname);
        leiter.Name.set(f.name);
        leiter.Strasse.set(f.strasse);
        leiter.Ort.set(f.ort);
        InterneStat s(u.a(), Statistik::Tabelle, 0);
        EXPECT_EQ(s.zeilen[2].text, f.zeile);
        EXPECT_EQ(s.zeilen[6].text, "Tabelle") << "the heading keeps its lines";
    }
}

// The rankings by doubles number list the numbers the league's system plays, no more.
TEST_F(InterneStatTest, DoppelNachNummernNurDieDesSystems) {
    // Registers systems 2 and 3. The expected titles show them playing two doubles and one double.
    SystemEintragen(u.a(), 2, Vierer());
    SystemEintragen(u.a(), 3, Bundesliga());
    const struct {
        int system;
        std::vector<std::string> titel;
    } faelle[] = {
        {1, {"Doppel-Rangliste", "    Doppel Nr. 1", "    Doppel Nr. 2", "    Doppel Nr. 3"}},
        {2, {"Doppel-Rangliste", "    Doppel Nr. 1", "    Doppel Nr. 2"}},
        {3, {"Doppel-Rangliste", "    Doppel Nr. 1"}},
    };
    for (const auto& f : faelle) {
        u.liga().Einstellungen.Spielsystem = static_cast<u8>(f.system);
        // Option 3 adds one title per doubles number after the general heading.
        InterneStat s(u.a(), Statistik::DoppelRangliste, 3);
        std::vector<std::string> titel;
        for (std::size_t i = 6; i < s.zeilen.size(); ++i)
            if (s.zeilen[i].schrift == "Arial") titel.push_back(s.zeilen[i].text);
        EXPECT_EQ(titel, f.titel) << "system " << f.system;
    }
}

TEST_F(InterneStatTest, TabelleMitGleichenZeilenUndGestrichenenAmEnde) {
    InterneStat s(u.a(), Statistik::Tabelle, 0);
    // Vierte and Fünfte tie with all zeros, so the second row gets no place number. Points are 2
    // per win, so Nord's two wins make 4:0. The struck Ost comes last with "Gestrichen".
    const std::vector<std::string> erwartet = {
        "Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte",
        std::string(74, '-'),
        " 1. TTC Nord II                2   2  0  0       0    18:5     +13     4:0",
        " 2. SV Süd                     2   1  0  1       0   12:14      -2     2:2",
        " 3. Vierte                     0   0  0  0       0     0:0       0     0:0",
        "    Fünfte                     0   0  0  0       0     0:0       0     0:0",
        "    TV Ost                    Gestrichen",
    };
    EXPECT_EQ(Koerper(s), erwartet);
    // Every body line carries the four-space indent that Koerper removes.
    for (const StatZeile& z : s.zeilen) {
        if (z.schrift == "Courier New") {
            EXPECT_EQ(z.text.substr(0, 4), "    ");
        }
    }
}

TEST_F(InterneStatTest, TitelDerHalbserienUndVierer) {
    const struct {
        int option;
        const char* titel;
    } faelle[] = {{1, "Heimtabelle"},
                  {2, "Auswärtstabelle"},
                  {3, "Tabelle (Hinrunde)"},
                  {8, "Auswärtstabelle (Rückrunde)"},
                  {9, "Viererwertung der Besten 4"},
                  {10, "Viererwertung der Letzten 4"}};
    for (const auto& f : faelle) {
        InterneStat s(u.a(), Statistik::Tabelle, f.option);
        EXPECT_EQ(s.zeilen[6].text, f.titel);
    }
    // Option 9 ranks the best four without Ost. Only Nord – Süd lies among them, so Nord has SP 1
    // with one win. The header drops "Pl.".
    InterneStat vier(u.a(), Statistik::Tabelle, 9);
    const auto k = Koerper(vier);
    EXPECT_EQ(k[0], "  Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte");
    // The best four without the struck team: Nord, Süd, Vierte, Fünfte; among them only
    // Nord - Süd was played.
    EXPECT_EQ(k[2].substr(0, 12), "  TTC Nord I");
    EXPECT_NE(k[2].find("  1   1  0  0"), std::string::npos);
    EXPECT_EQ(k[3].substr(0, 9), "  SV Süd");
}

TEST_F(InterneStatTest, EinzelUndDoppelRanglisteMitMindesthinweis) {
    const int a1 = b.Spieler(nord, "Alt", "Anna"), a2 = b.Spieler(nord, "Berg", "Ben");
    const int s1 = b.Spieler(sued, "Cox", "Carl"), s2 = b.Spieler(sued, "Dorn", "Dora");
    SpielDaten& sp = b.Spiel(1, 1, nord, sued);
    LigaBauer::Aufstellung(sp, 0, {a1, a2});
    LigaBauer::Aufstellung(sp, 1, {s1, s2});
    for (int d = 1; d <= 3; ++d) {
        LigaBauer::Doppel(sp, 0, d, a1, a2);
        LigaBauer::Doppel(sp, 1, d, s1, s2);
    }
    // Doubles 1:0 for Nord, then 4: Alt beats Dorn, 5: Berg loses to Cox.
    LigaBauer::Ergebnisse(sp, {1, 1, 1, 1, 6});
    // In a half-series ranking the minimum is halved with integer division: 1 / 2 = 0.
    u.liga().Einstellungen.MinEinzel = 1;
    InterneStat e(u.a(), Statistik::EinzelRangliste, 4);  // not by Paarkreuz, Hinrunde
    const auto k = Koerper(e);
    EXPECT_EQ(e.zeilen[6].text, "Einzel-Rangliste (Hinrunde)");
    EXPECT_EQ(k[0],
              " Platz  Spieler                     Verein                   Sp  Spiele  Diff.");
    ASSERT_GE(k.size(), 6u);
    EXPECT_EQ(k[2].substr(0, 20), "   1.   Anna Alt    ");
    EXPECT_NE(k[2].find("TTC Nord II"), std::string::npos);
    EXPECT_EQ(k[2].substr(k[2].size() - 17), " 1     1:0     +1");
    // Cox has the same balance as Alt (1, 1:0, +1), so his row starts without a place number.
    EXPECT_EQ(k[3].substr(0, 19), "        Carl Cox   ") << "same balance: no place";
    EXPECT_EQ(k.back(), "Es wurden nur Spieler mit mindestens 0 Spielteilnahmen gewertet.")
        << "half of 1 is 0";

    // A minimum of 2 prints "Spielteilnahmen", a minimum of 1 the singular. The doubles note keeps
    // an extra indent that the singles note lacks.
    u.liga().Einstellungen.MinDoppel = 2;
    InterneStat d(u.a(), Statistik::DoppelRangliste, 0);
    EXPECT_EQ(Koerper(d).back(),
              "    Es wurden nur Doppel mit mindestens 2 Spielteilnahmen gewertet.");
    u.liga().Einstellungen.MinDoppel = 1;
    InterneStat d1(u.a(), Statistik::DoppelRangliste, 0);
    const auto kd = Koerper(d1);
    EXPECT_EQ(kd.back(), "    Es wurden nur Doppel mit mindestens 1 Spielteilnahme gewertet.");
    EXPECT_NE(kd[2].find("Anna Alt / Ben Berg"), std::string::npos);
}

TEST_F(InterneStatTest, SpielplanInDatumsfolgeMitKampflosFussnote) {
    LigaDaten& liga = u.liga();
    // Swapping the dates makes match 2 come before match 1, so the plan is in date order and not
    // in match order.
    liga.spiel(1, 1).Datum.set("14.09.2025");
    liga.spiel(1, 2).Datum.set("06.09.2025");
    liga.spiel(1, 2).Uhrzeit.set("20:00");
    // Match 3 loses its date and is marked walkover with status 3. It is sorted after the dated
    // matches, shows "__.__." and "0:9*", and adds the footnote.
    liga.spiel(1, 3).Kampflos = 1;
    liga.spiel(1, 3).Status = 3;
    LigaBauer::Schnell(b.Spiel(2, 1, sued, nord, "10.01.2026"), 7, 9);
    // LetzteHinSpiel = 3 closes the Hinrunde block after match 3. The Rückrunde match follows in
    // its own block, numbered on as 4.
    liga.Einstellungen.LetzteHinSpiel = 3;
    liga.Einstellungen.Saison.set(2025);
    InterneStat s(u.a(), Statistik::Spielplan, 0);
    EXPECT_EQ(s.zeilen[6].text, "Hinrundenspielplan 2025/2026");
    const std::vector<std::string> erwartet = {
        " Nr Tag Datum    Zeit  Heimverein               Gastverein             Ergebnis",
        std::string(79, '-'),
        "  2 Sa. 06.09.25 20:00 SV Süd                   TV Ost                 9:5",
        "  1 So. 14.09.25 __:__ TTC Nord II              SV Süd                 9:3",
        "  3     __.__.   __:__ TV Ost                   TTC Nord II            0:9*",
        "",
        " Nr Tag Datum    Zeit  Heimverein               Gastverein             Ergebnis",
        std::string(79, '-'),
        "  4 Sa. 10.01.26 __:__ SV Süd                   TTC Nord II            7:9",
        "",
        "        * Das Spiel wurde vom Staffelleiter kampflos gewertet",
    };
    EXPECT_EQ(Koerper(s), erwartet);
    InterneStat rueck(u.a(), Statistik::Spielplan, 2);
    EXPECT_EQ(rueck.zeilen[6].text, "Rückrundenspielplan 2025/2026");
    // The Rückrunde alone has no walkover, so it ends with the blank line and no footnote.
    EXPECT_EQ(Koerper(rueck).back(), "") << "no walkover in the Rückrunde";
}

TEST_F(InterneStatTest, AnschriftenJeTeam) {
    TeamDaten& t = u.liga().team(nord);
    // Spieltag 1 shows as Dienstag for Süd below.
    t.Spieltag = 4;   // Freitag
    t.Spieltag2 = 6;  // Samstag
    t.Zeit.set("20:00");
    t.Ballfarbe.set("weiß");
    t.Anschriften[0].Vorname.set("Max");
    t.Anschriften[0].Name.set("Muster");
    t.Anschriften[0].Ort.set("Dorf");
    t.Anschriften[0].Telefon.set("0123");
    t.Anschriften[0].Dienst.set("0456");
    u.liga().team(sued).Spieltag = 1;
    InterneStat s(u.a(), Statistik::Anschriften, 0);
    EXPECT_EQ(s.zeilen[6].text, "Komplettes Anschriftenverzeichnis");
    const auto k = Koerper(s);
    const std::vector<std::string> nordZeilen = {
        "TTC Nord II",
        "===========",
        "Spieltag : Freitag, 20:00 (alternativ Samstag) - Ballfarbe weiß",
        "Mannschaftsführer : Max Muster, Dorf",
        "    Tel: 0123, Dienst: 0456",
        ""};
    ASSERT_GE(k.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(k.begin(), k.begin() + 6), nordZeilen);
    // Süd's lines start at index 6: index 6 is "SV Süd", 7 is its underline and 8 is the day line.
    // An empty ball colour shows as "Weiß".
    EXPECT_EQ(k[8], "Spieltag : Dienstag - Ballfarbe Weiß") << "the new team's ball colour";
}

TEST_F(InterneStatTest, KopierenDruckenUndNichtVerfuegbares) {
    InterneStat s(u.a(), Statistik::Tabelle, 0);
    // Puts the given text on the user's clipboard and reports it with a message.
    s.MarkierungKopierenClick(" 1. TTC Nord II");
    EXPECT_EQ(u.benutzer.ablage, " 1. TTC Nord II");
    EXPECT_EQ(u.benutzer.letzterText(), "Die Markierung wurde in die Zwischenablage kopiert !");
    const StatDruck druck = s.DruckenClick();
    EXPECT_EQ(druck.titel, "Tabelle");
    EXPECT_EQ(druck.zeilen, s.zeilen);
    // Text joins lines with CRLF and keeps each line's indent.
    EXPECT_NE(s.Text().find("\r\n     1. TTC Nord II"), std::string::npos);
    // Statistic kind 99 is not handled, so the statistic is unavailable and has no lines.
    InterneStat a(u.a(), static_cast<Statistik>(99), 0);
    EXPECT_FALSE(a.Verfuegbar);
    EXPECT_TRUE(a.zeilen.empty());
}

}  // namespace
}  // namespace zemo::test

namespace zemo::test {
namespace {

// Two teams of one club with a long name stay apart in a narrow column: the club name is cut
// before the team number, never the number.
TEST(StatTeamName, KuerztDenVereinsnamenVorDerMannschaftsnummer) {
    Umgebung u;
    LigaBauer b(u.a());
    const int erste = b.Team("TTC Musterstadt", "Tischtennis-Club Musterstadt e.V.");
    const int zweite = b.Team("TTC Musterstadt", "Tischtennis-Club Musterstadt e.V.", 2);
    const int kurz = b.Team("SV Süd", "SV Süd", 3);
    const LigaDaten& l = u.liga();
    EXPECT_EQ(StatTeamName(l, zweite), "Tischtennis-Club Musterstadt e.V. II");
    // At width 25 the first team has no suffix, so the long club name is simply cut to 25
    // characters.
    EXPECT_EQ(StatTeamName(l, erste, 25), "Tischtennis-Club Musterst");
    // The " II" suffix is kept and the club name cut to 22 characters, so 22 + 3 = 25.
    EXPECT_EQ(StatTeamName(l, zweite, 25), "Tischtennis-Club Muste II");
    EXPECT_EQ(StatTeamName(l, kurz, 25), "SV Süd III");  // fits: unchanged
}

}  // namespace
}  // namespace zemo::test
