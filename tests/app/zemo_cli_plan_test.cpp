// zemo-cli plan: one half of the schedule generated from the command line and saved in the
// league file; anything that stops it leaves the file as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "schedule/paarungs_matrix.h"
#include "tools/werkzeuge/testliga.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Lauf;
using test::Quelldatei;
using test::Starten;
using Paar = std::pair<int, int>;  // (home slot, away slot)

// Home weekday (Monday 0 .. Sunday 6) and start time of team slot t at index t-1: the weekend,
// both ends of the week and a time per team, so a wrong team or week shows in the date.
constexpr int kSpieltag[] = {5, 6, 0, 2, 4, 5, 3, 1, 6};
const char* const kZeit[] = {"18:00", "10:00", "20:00", "19:30", "20:15",
                             "17:00", "19:45", "20:00", "14:00"};

// A program folder with the shipped matrix, and a league of the season 2026 (the test clock
// stands at 15.03.2026) in Files/Kreis.Lga.
struct PlanLiga {
    explicit PlanLiga(int teams) {
        fs::copy_file(Quelldatei("Files/Original.Par"), u.ordner / "Files/Original.Par");
        for (int t = 1; t <= teams; ++t) {
            TeamDaten& team = u.liga().team(t);
            team.Name.set("Team " + std::string(1, char('A' + t - 1)));
            team.TeamNr = 1;
            team.Spieltag = u8(kSpieltag[t - 1]);
            team.Zeit.set(kZeit[t - 1]);
        }
    }
    void Schreiben() { DateiSchreiben(datei, LigaBytes(u.liga())); }

    Lauf Plan(std::vector<std::string> argumente) const {
        argumente.insert(argumente.begin(),
                         {"--programm", u.ordner.pfad().string(), "plan", datei.string()});
        return Starten(argumente);
    }

    std::unique_ptr<LigaDaten> Lesen() const {
        auto l = std::make_unique<LigaDaten>();
        EXPECT_EQ(LigaDateiLesen(datei, *l), Lesestatus::Ok);
        return l;
    }

    test::Umgebung u;
    fs::path datei = u.ordner / "Files/Kreis.Lga";
};

PaarungsMatrix Original() { return *MatrixLesen(Quelldatei("Files/Original.Par")); }

// Row r of the table for m positions as pairs of team slots: the teams stand on the positions
// in slot order, so position p is slot p.
std::set<Paar> Zeile(const PaarungsMatrix& matrix, int m, int r, bool gedreht = false) {
    std::set<Paar> zeile;
    for (int k = 1; k <= m / 2; ++k) {
        const Paarung p = matrix.paarung(m, r, k);
        zeile.insert(gedreht ? Paar{p.gast, p.heim} : Paar{p.heim, p.gast});
    }
    return zeile;
}

// The matches of a half by week counted from the Monday `montag`. Every match lies on its home
// team's weekday at its time, is unplayed and has the league's game system; the half is in
// date order and packed from slot 1.
std::map<int, std::set<Paar>> NachWochen(const LigaDaten& l, int h, double montag) {
    std::map<int, std::set<Paar>> wochen;
    double vorher = 0;
    bool luecke = false;
    for (int s = 1; s <= kSpielSlots; ++s) {
        const SpielDaten& m = l.spiel(h, s);
        if (!m.belegt()) {
            luecke = true;
            continue;
        }
        EXPECT_FALSE(luecke) << "Slot " << s;
        const auto datum = TextZuDatum(m.Datum.get());
        if (!datum) {
            ADD_FAILURE() << "kein Datum: " << m.Datum.get();
            continue;
        }
        EXPECT_GE(*datum, vorher) << "Slot " << s;
        vorher = *datum;
        const int tage = int(*datum - montag);
        EXPECT_GE(tage, 0) << m.Datum.get();
        EXPECT_EQ(tage % 7, l.team(m.HeimTeam).Spieltag) << m.Datum.get();
        EXPECT_EQ(m.Uhrzeit.get(), l.team(m.HeimTeam).Zeit.get());
        EXPECT_EQ(m.Status, kStatusNichtGespielt);
        EXPECT_EQ(m.Spielsystem, l.Einstellungen.Spielsystem);
        EXPECT_TRUE(wochen[tage / 7].insert({m.HeimTeam, m.GastTeam}).second);
    }
    return wochen;
}

const double kMontagHin = DatumWert(2026, 9, 14);  // week of 15.09.2026, a Tuesday

TEST(ZemoCliPlan, BeideRundenMitDenTeamsInSlotReihenfolge) {
    PlanLiga liga(6);
    // The league's matrix, named in other letters than the file.
    liga.u.liga().Einstellungen.MatrixDatei.set("ORIGINAL");
    liga.u.liga().Einstellungen.Spielsystem = 3;
    liga.Schreiben();
    const PaarungsMatrix matrix = Original();

    const Lauf hin = liga.Plan({"--runde", "hin", "--ja"});
    ASSERT_EQ(hin.code, 0) << hin.fehler;
    EXPECT_EQ(hin.aus.rfind("15 Spiele der Hinrunde angelegt (", 0), 0u) << hin.aus;
    EXPECT_TRUE(hin.aus.ends_with(", Matrix Original.\n")) << hin.aus;
    const auto nachHin = liga.Lesen();
    EXPECT_EQ(nachHin->Einstellungen.MatrixDatei.get(), "Original");
    EXPECT_EQ(nachHin->Einstellungen.LetzteHinSpiel, 15);
    // Default start week 15.09.2026: match day d in week d, with row d of the table.
    const auto hinWochen = NachWochen(*nachHin, 1, kMontagHin);
    ASSERT_EQ(hinWochen.size(), 5u);
    std::set<Paar> paare;
    for (int d = 1; d <= 5; ++d) {
        EXPECT_EQ(hinWochen.at(d - 1), Zeile(matrix, 6, d)) << "Spieltag " << d;
        for (const auto& [heim, gast] : hinWochen.at(d - 1)) paare.insert(std::minmax(heim, gast));
    }
    EXPECT_EQ(paare.size(), 15u);
    for (int s = 1; s <= kSpielSlots; ++s) EXPECT_FALSE(nachHin->spiel(2, s).belegt());

    // The Rückrunde from a Wednesday: the weeks from Monday 18.01.2027, every pairing turned.
    const Lauf rueck = liga.Plan({"--runde", "rueck", "--startwoche", "20.01.2027", "--ja"});
    ASSERT_EQ(rueck.code, 0) << rueck.fehler;
    const auto nachRueck = liga.Lesen();
    const auto rueckWochen = NachWochen(*nachRueck, 2, DatumWert(2027, 1, 18));
    ASSERT_EQ(rueckWochen.size(), 5u);
    for (int d = 1; d <= 5; ++d)
        EXPECT_EQ(rueckWochen.at(d - 1), Zeile(matrix, 6, d, true)) << "Spieltag " << d;
    // The Hinrunde stays as it was.
    EXPECT_EQ(std::memcmp(nachHin->Spiele[0], nachRueck->Spiele[0], sizeof nachHin->Spiele[0]), 0);
    EXPECT_EQ(nachRueck->Einstellungen.LetzteHinSpiel, 15);
}

TEST(ZemoCliPlan, DieFestePaarungSpieltAmErstenSpieltag) {
    // A pair of positions of the last row (a usable table holds each pair once), so match
    // day 1 uses that row and the later days wrap round to row 1.
    const PaarungsMatrix matrix = Original();
    const int r0 = 5;
    const Paarung derby = matrix.paarung(6, r0, 2);
    PlanLiga liga(6);
    liga.Schreiben();
    // The derby named away team first: either way round it is the same pairing.
    const Lauf l =
        liga.Plan({"--runde", "hin", "--fest",
                   std::to_string(derby.gast) + "," + std::to_string(derby.heim), "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    const auto wochen = NachWochen(*liga.Lesen(), 1, kMontagHin);
    ASSERT_EQ(wochen.size(), 5u);
    EXPECT_TRUE(wochen.at(0).count({derby.heim, derby.gast}));
    for (int d = 1; d <= 5; ++d) {
        const int zeile = (d + r0 - 2) % 5 + 1;
        EXPECT_EQ(wochen.at(d - 1), Zeile(matrix, 6, zeile)) << "Spieltag " << d;
    }
}

TEST(ZemoCliPlan, DoppelrundeZweiDurchgaengeInEinerRunde) {
    PlanLiga liga(6);
    liga.Schreiben();
    const PaarungsMatrix matrix = Original();
    const Lauf l = liga.Plan({"--runde", "hin", "--doppelrunde", "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.aus.find("30 Spiele der Hinrunde"), std::string::npos) << l.aus;
    const auto wochen = NachWochen(*liga.Lesen(), 1, kMontagHin);
    ASSERT_EQ(wochen.size(), 10u);
    std::set<Paar> gerichtet;
    for (int d = 1; d <= 10; ++d) {
        const int zeile = d > 5 ? d - 5 : d;
        EXPECT_EQ(wochen.at(d - 1), Zeile(matrix, 6, zeile, d > 5)) << "Spieltag " << d;
        gerichtet.insert(wochen.at(d - 1).begin(), wochen.at(d - 1).end());
    }
    EXPECT_EQ(gerichtet.size(), 30u);  // every pair once each way round
}

// A league that shows match numbers gets the renumbering dialog after the generation; the
// command takes its defaults, so the numbers run 1, 2, 3 ... in date order.
TEST(ZemoCliPlan, SpielnummernInDatumsfolge) {
    PlanLiga liga(5);
    liga.u.liga().Einstellungen.SpielNrAnzeigen = 1;
    liga.Schreiben();
    const Lauf l = liga.Plan({"--runde", "rueck", "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    const auto nach = liga.Lesen();
    // Five teams: five match days of two matches, one team idle each day.
    const auto wochen = NachWochen(*nach, 2, DatumWert(2027, 1, 11));
    EXPECT_EQ(wochen.size(), 5u);
    for (const auto& [woche, paare] : wochen) EXPECT_EQ(paare.size(), 2u) << woche;
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(nach->spiel(2, s).SpielNr.get(), std::to_string(s));
    EXPECT_FALSE(nach->spiel(2, 11).belegt());
}

// The command reproduces the shipped sample league: its schedule is what the two commands
// make of the league without one (the sample before its results are entered).
TEST(ZemoCliPlan, ErstelltDenSpielplanDerBeispielliga) {
    test::Umgebung u;
    fs::copy_file(Quelldatei("Files/Original.Par"), u.ordner / "Files/Original.Par");
    const fs::path datei = u.ordner / "Files/Test.Lga";
    const double tag = *TextZuDatum(ZEMO_TESTLIGA_DATUM);
    DateiSchreiben(datei, werkzeuge::TestligaBytes(tag, false));
    for (const char* runde : {"hin", "rueck"}) {
        const Lauf l = Starten({"--programm", u.ordner.pfad().string(), "plan", datei.string(),
                                "--runde", runde, "--ja"});
        ASSERT_EQ(l.code, 0) << runde << ": " << l.fehler;
        EXPECT_NE(l.aus.find("45 Spiele"), std::string::npos) << l.aus;
    }
    EXPECT_TRUE(DateiInhalt(datei) == werkzeuge::TestligaBytes(tag, true, false));
}

std::string MatrixBytes(const std::function<void(PaarungsMatrix&)>& aendern) {
    PaarungsMatrix m = Original();
    aendern(m);
    return std::string(m.bytes.begin(), m.bytes.end());
}

TEST(ZemoCliPlan, WasScheitertLaesstDieDateiUnveraendert) {
    const std::string original = DateiInhalt(Quelldatei("Files/Original.Par"));
    const struct Fall {
        const char* name;
        int teams;
        std::function<void(PlanLiga&)> vorbereiten;
        std::vector<std::string> argumente;
        const char* meldung;
    } faelle[] = {
        {"kurze Matrix",
         6,
         [&](PlanLiga& l) {
             DateiSchreiben(l.u.ordner / "Files/Kurz.Par", original.substr(0, 741));
         },
         {"--matrix", "Kurz"},
         "Die Datei Matrixdatei konnte nicht geöffnet werden !"},
        {"lange Matrix",
         6,
         [&](PlanLiga& l) { DateiSchreiben(l.u.ordner / "Files/Lang.Par", original + "x"); },
         {"--matrix", "Lang"},
         "Die Datei Matrixdatei konnte nicht geöffnet werden !"},
        {"Paarung doppelt",
         6,
         [](PlanLiga& l) {
             DateiSchreiben(l.u.ordner / "Files/kaputt.par", MatrixBytes([](PaarungsMatrix& m) {
                                m.setzen(6, 2, 1, m.paarung(6, 1, 1));
                            }));
         },
         {"--matrix", "Kaputt"},
         "Die Matrix für 6 Teams ist fehlerhaft"},
        {"Position 0",
         6,
         [](PlanLiga& l) {
             DateiSchreiben(l.u.ordner / "Files/Null.Par", MatrixBytes([](PaarungsMatrix& m) {
                                m.setzen(6, 3, 2, {0, 4});
                            }));
         },
         {"--matrix", "Null"},
         "Es trat ein Fehler in der Matrix auf !"},
        {"Matrix fehlt",
         6,
         nullptr,
         {"--matrix", "Fehlt"},
         "Die Datei Matrixdatei konnte nicht geöffnet werden !"},
        {"Matrix der Liga fehlt",
         6,
         [](PlanLiga& l) { l.u.liga().Einstellungen.MatrixDatei.set("Weg"); },
         {},
         "Die Datei Matrixdatei konnte nicht geöffnet werden !"},
        {"zwei Teams",
         2,
         nullptr,
         {},
         "Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !"},
        {"feste Paarung mit leerem Slot",
         6,
         nullptr,
         {"--fest", "1,7"},
         "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"},
        {"feste Paarung mit einem Team",
         6,
         nullptr,
         {"--fest", "2,2"},
         "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !"},
        {"Doppelrunde mit 9 Teams", 9, nullptr, {"--doppelrunde"}, "Doppelrunde"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PlanLiga liga(f.teams);
        if (f.vorbereiten) f.vorbereiten(liga);
        liga.Schreiben();
        const std::string vorher = DateiInhalt(liga.datei);
        std::vector<std::string> argumente = {"--runde", "hin", "--ja"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        const Lauf l = liga.Plan(argumente);
        EXPECT_EQ(l.code, 1);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.aus.empty()) << l.aus;
        EXPECT_TRUE(DateiInhalt(liga.datei) == vorher);
    }
}

// Without --ja every question is answered No: the creation is not confirmed, and a half that
// holds matches keeps them.
TEST(ZemoCliPlan, OhneJaWirdNichtsAngelegt) {
    PlanLiga liga(6);
    liga.Schreiben();
    const Lauf leer = liga.Plan({"--runde", "hin"});
    EXPECT_EQ(leer.code, 1);
    EXPECT_NE(leer.fehler.find("Sollen jetzt alle Paarungen angelegt werden ?"), std::string::npos);
    EXPECT_FALSE(liga.Lesen()->spiel(1, 1).belegt());

    ASSERT_EQ(liga.Plan({"--runde", "hin", "--ja"}).code, 0);
    const std::string geplant = DateiInhalt(liga.datei);
    // A derby of row 3 starts the half with another row.
    const Paarung derby = Original().paarung(6, 3, 1);
    const std::string fest = std::to_string(derby.heim) + "," + std::to_string(derby.gast);
    const Lauf nochmal = liga.Plan({"--runde", "hin", "--fest", fest});
    EXPECT_EQ(nochmal.code, 1);
    EXPECT_NE(nochmal.fehler.find("Achtung alles bisherigen Spiele der Hinrunde werden gelöscht !"),
              std::string::npos)
        << nochmal.fehler;
    EXPECT_TRUE(DateiInhalt(liga.datei) == geplant);
    // With --ja the half is made anew.
    EXPECT_EQ(liga.Plan({"--runde", "hin", "--fest", fest, "--ja"}).code, 0);
    EXPECT_FALSE(DateiInhalt(liga.datei) == geplant);
}

TEST(ZemoCliPlan, FalscheOptionswerteSindEinAufruffehler) {
    PlanLiga liga(6);
    liga.Schreiben();
    const std::string vorher = DateiInhalt(liga.datei);
    const std::vector<std::vector<std::string>> falsch = {
        {},
        {"--runde", "mitte"},
        {"--runde", "Hin"},
        {"--runde"},
        {"--runde", "hin", "--startwoche", "31.02.2026"},
        {"--runde", "hin", "--startwoche", "morgen"},
        {"--runde", "hin", "--startwoche", "31.12.2025"},  // before the season's first year
        {"--runde", "hin", "--startwoche", "01.01.2028"},  // after its second
        {"--runde", "hin", "--fest", "1"},
        {"--runde", "hin", "--fest", "1,x"},
        {"--runde", "hin", "--fest", "0,3"},
        {"--runde", "hin", "--fest", "1,17"},
        {"--runde", "hin", "--fest", "1,2,3"},
        {"--runde", "hin", "--matrix", "../Files/Original"},
        {"--runde", "hin", "--matrix", ""},
        {"--runde", "hin", "--doppelrunde=ja"},
    };
    for (std::vector<std::string> argumente : falsch) {
        argumente.push_back("--ja");
        std::string text;
        for (const auto& a : argumente) text += a + " ";
        SCOPED_TRACE(text);
        const Lauf l = liga.Plan(argumente);
        EXPECT_EQ(l.code, 2) << l.fehler;
        EXPECT_FALSE(l.fehler.empty());
        EXPECT_TRUE(DateiInhalt(liga.datei) == vorher);
    }
    // The last days of the allowed range are no error.
    EXPECT_EQ(liga.Plan({"--runde", "rueck", "--startwoche", "31.12.2027", "--ja"}).code, 0);
}

}  // namespace
}  // namespace zemo
