// The shipped sample league: a current league file with ten complete teams and the schedule
// of both halves (the played part of the season: testliga_saison_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "core/liga_datei.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "tools/werkzeuge/testliga.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Umgebung;

class Testliga : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LigaDateiLesen(test::Quelldatei("Files/Test.Lga"), liga), Lesestatus::Ok);
    }
    LigaDaten liga{};
};

TEST_F(Testliga, Grunddaten) {
    const LigaEinstellungen& e = liga.Einstellungen;
    EXPECT_EQ(e.Region.get(), "Bezirk Musterstadt");
    EXPECT_EQ(e.Liga.get(), "Kreisliga Nord");
    EXPECT_EQ(e.DateiName.get(), "Test");
    EXPECT_EQ(e.Saison.get(), 2026);
    EXPECT_EQ(e.Spielsystem, 1);
    EXPECT_EQ(e.SystemVariabel, 0);
    EXPECT_EQ(e.MatrixDatei.get(), "Original");
    EXPECT_EQ(e.GebDatumPflicht, 1);
    EXPECT_FALSE(e.Staffelleiter.Name.leer());
    EXPECT_FALSE(e.Staffelleiter.Vorname.leer());
    EXPECT_FALSE(e.Staffelleiter.Ort.leer());
    EXPECT_NE(e.Staffelleiter.EMail.get().find('@'), std::string::npos);
    // Made on 13.12.2026, as the receipt date of a new league shows.
    EXPECT_EQ(DatumText(e.QuittungDatum.get()), "13.12.2026");
    // No machine's folder in the record.
    EXPECT_EQ(e.WordVorlage.get(), "Templates/WordTemplate.doc");
}

TEST_F(Testliga, ZehnTeamsAusAchtVereinen) {
    std::map<std::string, std::set<int>> nummern;  // Name -> team numbers
    std::set<std::string> vereinsnamen;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        EXPECT_EQ(team.belegt(), t <= 10) << t;  // occupied from slot 1 without a gap
        if (!team.belegt()) continue;
        SCOPED_TRACE(team.Name.get());
        EXPECT_GE(team.Name.get().size(), 3u);
        EXPECT_TRUE(nummern[team.Name.get()].insert(team.TeamNr).second) << "doppelt";
        vereinsnamen.insert(team.Vereinsname.get());
        EXPECT_LE(team.Spieltag, 6);
        EXPECT_LE(team.Spieltag2, 7);
        EXPECT_TRUE(std::regex_match(team.Zeit.get(), std::regex("([01][0-9]|2[0-3]):[0-5][0-9]")))
            << team.Zeit.get();
        EXPECT_EQ(team.Zeit2.leer(), team.Spieltag2 == 0);
        EXPECT_EQ(team.Zurueckgezogen, 0);
        EXPECT_EQ(team.Gestrichen, 0);
    }
    EXPECT_EQ(nummern.size(), 8u);
    EXPECT_EQ(vereinsnamen.size(), 8u);
    int zweite = 0;
    for (const auto& [name, nr] : nummern) {
        if (nr.size() == 2) {
            EXPECT_EQ(nr, (std::set<int>{1, 2})) << name;
            ++zweite;
        } else {
            EXPECT_EQ(nr, std::set<int>{1}) << name;
        }
    }
    EXPECT_EQ(zweite, 2);
}

TEST_F(Testliga, AnschriftenDerTeams) {
    for (int t = 1; t <= 10; ++t) {
        const TeamDaten& team = liga.team(t);
        SCOPED_TRACE(team.Name.get());
        const AnschriftDaten& fuehrer = team.Anschriften[0];
        const AnschriftDaten& halle = team.Anschriften[1];
        const AnschriftDaten& leiter = team.Anschriften[2];
        for (const AnschriftDaten* a : {&fuehrer, &leiter}) {
            EXPECT_FALSE(a->Name.leer());
            EXPECT_FALSE(a->Vorname.leer());
            EXPECT_FALSE(a->Strasse.leer());
            EXPECT_FALSE(a->Telefon.leer());
            EXPECT_TRUE(std::regex_match(a->EMail.get(), std::regex("[a-z.]+@example\\.org")))
                << a->EMail.get();
        }
        EXPECT_TRUE(std::regex_match(fuehrer.Ort.get(), std::regex("[0-9]{5} .+")));
        EXPECT_FALSE(halle.Name.leer());
        EXPECT_FALSE(halle.Strasse.leer());
        EXPECT_EQ(halle.Ort.get(), fuehrer.Ort.get());
        // The captain plays in the team.
        bool imKader = false;
        for (const KaderEintrag& k : team.Kader)
            if (k.Spieler != 0 && liga.spieler(k.Spieler).Nachname.get() == fuehrer.Name.get() &&
                liga.spieler(k.Spieler).Vorname.get() == fuehrer.Vorname.get())
                imKader = true;
        EXPECT_TRUE(imKader);
        for (int a = 3; a < kAnschriften; ++a) EXPECT_TRUE(team.Anschriften[a].Name.leer());
    }
}

TEST_F(Testliga, KaderUndSpieler) {
    std::map<int, int> verweise;  // player slot -> roster entries naming it
    int ersatz = 0;
    std::set<std::string> vollNamen;
    for (int t = 1; t <= 10; ++t) {
        const TeamDaten& team = liga.team(t);
        SCOPED_TRACE(team.Name.get());
        int n = 0;
        while (n < kKaderPlaetze && team.Kader[n].Spieler != 0) ++n;
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 10);
        for (int k = 0; k < kKaderPlaetze; ++k) {
            const KaderEintrag& e = team.Kader[k];
            if (k >= n) {  // packed: nothing after the first empty entry
                EXPECT_EQ(e.Spieler, 0) << k + 1;
                continue;
            }
            ++verweise[e.Spieler];
            const SpielerDaten& s = liga.spieler(e.Spieler);
            EXPECT_TRUE(s.belegt());
            EXPECT_FALSE(s.kampflos());
            EXPECT_FALSE(s.Vorname.leer());
            EXPECT_TRUE(vollNamen.insert(s.Vorname.get() + " " + s.Nachname.get()).second)
                << s.Vorname.get() << " " << s.Nachname.get();
            // Birth dates in the normal form, of a real day, players aged 15 to 66.
            const auto geb = TextZuDatum(s.GebDatum.get());
            ASSERT_TRUE(geb) << s.GebDatum.get();
            EXPECT_EQ(DatumText(*geb), s.GebDatum.get());
            EXPECT_GE(Kalender(*geb).jahr, 1960);
            EXPECT_LE(Kalender(*geb).jahr, 2011);
            EXPECT_EQ(s.Wechsel.get(), 0);
            if (e.ErsatzKenn == 1) {
                ++ersatz;
                EXPECT_TRUE(std::regex_match(e.Ersatz.get(), std::regex("I{2,3}/[1-6]")))
                    << e.Ersatz.get();
            } else {
                EXPECT_EQ(e.ErsatzKenn, 0);
                EXPECT_TRUE(e.Ersatz.leer());
            }
        }
    }
    EXPECT_GE(ersatz, 3);
    // Every occupied player slot stands in exactly one roster; the slots are packed too.
    int belegt = 0;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        if (!liga.spieler(p).belegt()) continue;
        ++belegt;
        EXPECT_EQ(verweise[p], 1) << p;
    }
    EXPECT_EQ(belegt, int(verweise.size()));
    EXPECT_TRUE(liga.spieler(belegt).belegt());
    EXPECT_FALSE(liga.spieler(belegt + 1).belegt());
}

TEST_F(Testliga, EinigeSpielerMerkmaleSindGesetzt) {
    std::map<std::string, int> anzahl;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& s = liga.spieler(p);
        if (!s.belegt()) continue;
        anzahl["Jugend"] += s.Jugend;
        anzahl["Sperrvermerk"] += s.Sperrvermerk;
        anzahl["Reserve"] += s.Reserve;
        anzahl["SES"] += s.SES;
        anzahl["Weiblich"] += s.Weiblich;
        anzahl["Gesperrt"] += s.Gesperrt;
        anzahl["JES"] += s.JES;
        anzahl["WenigSpiele"] += s.WenigSpiele;
        anzahl["JuFo"] += s.JuFo;
        // A youth player is young.
        if (s.Jugend) {
            EXPECT_GE(Kalender(*TextZuDatum(s.GebDatum.get())).jahr, 2008);
        }
    }
    for (const auto& [merkmal, n] : anzahl) {
        EXPECT_GE(n, 1) << merkmal;
        EXPECT_LE(n, 3) << merkmal;  // a few, not many
    }
    EXPECT_EQ(anzahl.size(), 9u);
}

// The sample as the schedule leaves it, before any result is entered.
class TestligaSpielplan : public ::testing::Test {
protected:
    std::unique_ptr<LigaDaten> plan =
        werkzeuge::TestligaErzeugen(*TextZuDatum(ZEMO_TESTLIGA_DATUM), true, false);
    const LigaDaten& liga = *plan;
};

// Ten teams: 9 match days of 5 matches per half, every pair once per half, the Rückrunde the
// Hinrunde with home right turned; one week per match day from the proposed start week, each
// match on its home team's weekday and at its time; the half in date order from slot 1; and
// no results: apart from what the schedule writes, every slot is still an empty slot.
TEST_F(TestligaSpielplan, BeiderRundenOhneErgebnisse) {
    // Monday of the week of 15.09.2026 (a Tuesday) and of 15.01.2027 (a Friday).
    const double montag[2] = {DatumWert(2026, 9, 14), DatumWert(2027, 1, 11)};
    std::set<std::pair<int, int>> gespielt[2];  // (home, away) per half
    for (int h = 1; h <= kRunden; ++h) {
        SCOPED_TRACE(h == 1 ? "Hinrunde" : "Rueckrunde");
        std::set<std::pair<int, int>> paare;
        std::set<std::pair<int, int>> wocheTeam;  // (week, team)
        double vorher = 0;
        const SpielDaten& frei = liga.spiel(h, kSpielSlots);
        ASSERT_FALSE(frei.belegt());
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& m = liga.spiel(h, s);
            EXPECT_EQ(m.belegt(), s <= 45) << s;
            if (!m.belegt()) continue;
            ASSERT_TRUE(m.HeimTeam >= 1 && m.HeimTeam <= 10 && m.GastTeam >= 1 &&
                        m.GastTeam <= 10 && m.HeimTeam != m.GastTeam)
                << s;
            gespielt[h - 1].insert({m.HeimTeam, m.GastTeam});
            EXPECT_TRUE(paare.insert(std::minmax<int>(m.HeimTeam, m.GastTeam)).second) << s;

            const TeamDaten& heim = liga.team(m.HeimTeam);
            const auto datum = TextZuDatum(m.Datum.get());
            ASSERT_TRUE(datum) << m.Datum.get();
            EXPECT_GE(*datum, vorher) << s;
            vorher = *datum;
            const int tage = int(*datum - montag[h - 1]);
            const int woche = tage / 7;
            EXPECT_TRUE(tage >= 0 && woche < 9) << m.Datum.get();
            EXPECT_EQ(tage % 7, heim.Spieltag) << m.Datum.get();
            EXPECT_EQ(m.Uhrzeit.get(), heim.Zeit.get());
            EXPECT_TRUE(wocheTeam.insert({woche, m.HeimTeam}).second) << s;
            EXPECT_TRUE(wocheTeam.insert({woche, m.GastTeam}).second) << s;

            SpielDaten erwartet = frei;
            erwartet.HeimTeam = m.HeimTeam;
            erwartet.GastTeam = m.GastTeam;
            erwartet.Datum = m.Datum;
            erwartet.Uhrzeit = m.Uhrzeit;
            EXPECT_EQ(m.Status, kStatusNichtGespielt);
            erwartet.Status = m.Status;
            EXPECT_EQ(m.Spielsystem, liga.Einstellungen.Spielsystem);
            erwartet.Spielsystem = m.Spielsystem;
            // The league shows no match numbers.
            EXPECT_TRUE(m.SpielNr.leer());
            EXPECT_EQ(std::memcmp(&m, &erwartet, sizeof m), 0) << s;
        }
        EXPECT_EQ(paare.size(), 45u);
        EXPECT_EQ(wocheTeam.size(), 90u);  // every team plays in each of the 9 weeks
    }
    std::set<std::pair<int, int>> gespiegelt;
    for (const auto& [heim, gast] : gespielt[1]) gespiegelt.insert({gast, heim});
    EXPECT_EQ(gespiegelt, gespielt[0]);
    EXPECT_EQ(liga.Einstellungen.LetzteHinSpiel, 45);
    EXPECT_EQ(liga.Einstellungen.SpielNrAnzeigen, 0);
}

// Loaded as the program loads it: no message beyond the load, and the league's system is the
// six-player system of the catalogue.
TEST(TestligaImProgramm, LaedtUndNutztDasSechserSystem) {
    Umgebung u;
    ASSERT_EQ(SystemKatalogLaden(u.a()), KatalogStatus::Geladen);
    fs::copy_file(test::Quelldatei("Files/Test.Lga"), u.ordner / "Files/Test.Lga");
    u.a().LigaDatei = u.ordner / "Files/Test.Lga";
    ASSERT_EQ(LigaLaden(u.a(), true), LadeErgebnis::Geladen);
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    SystemAnwenden(u.a(), u.liga().Einstellungen.Spielsystem);
    EXPECT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.a().system.SpielerAnzahl, 6);
    EXPECT_EQ(u.a().system.SpielAnzahl, 16);
}

TEST(TestligaErzeugen, SaisonFolgtDemTag) {
    EXPECT_EQ(werkzeuge::TestligaErzeugen(DatumWert(2027, 9, 1))->Einstellungen.Saison.get(), 2027);
    // Before March a new league still belongs to the season begun the year before.
    EXPECT_EQ(werkzeuge::TestligaErzeugen(DatumWert(2027, 2, 15))->Einstellungen.Saison.get(),
              2026);
}

}  // namespace
}  // namespace zemo
