// The team statistics and line-ups as PDF read back with pdftotext: which boxes write which
// files, every listed player's balance per group with the total and the difference, the
// walkover and total rows, the player marks, the line-up lists of a half with the note for a
// team without one, and the birth dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/pdf_teams.h"
#include "html/bezeichnungen.h"
#include "pdf_lesen.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

std::string MitVorzeichen(long long z) { return (z > 0 ? "+" : "") + std::to_string(z); }
std::string Bilanz(long long s, long long n) { return std::to_string(s) + ":" + std::to_string(n); }

// In reading order: for each line that is one of the expected texts as a whole, its index.
std::vector<int> GanzeZeilen(const std::string& text, const std::vector<std::string>& erwartet) {
    std::vector<int> folge;
    for (const std::string& zeile : KompakteZeilen(text))
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            if (OhneLeer(zeile) == OhneLeer(erwartet[i])) {
                folge.push_back(static_cast<int>(i));
                break;
            }
    return folge;
}

class PdfTeamsTest : public ::testing::Test {
protected:
    std::string Text(const fs::path& datei) {
        std::string alles;
        for (const auto& s : PdfSeiten(datei)) alles += s;
        return alles;
    }
    std::vector<std::string> Zeilen(const std::string& text) {
        std::vector<std::string> z;
        for (const auto& zeile : KompakteZeilen(text)) z.push_back(OhneLeer(zeile));
        return z;
    }
    PdfUmgebung p;
};

TEST_F(PdfTeamsTest, BoxenUndDateien) {
    struct Fall {
        std::initializer_list<int> boxen;
        std::vector<std::string> dateien;
    };
    const Fall faelle[] = {
        {{}, {"Teams.pdf"}},
        {{1, 2, 3}, {"Teams.pdf"}},
        {{4}, {"TeamsAlle.pdf"}},
        {{5}, {"TeamsAlle.pdf"}},
        {{6, 7}, {"TeamsAlleH.pdf", "TeamsAlleR.pdf"}},
        {{2, 4, 6}, {"Teams.pdf", "TeamsAlle.pdf", "TeamsAlleH.pdf"}},
    };
    for (const Fall& f : faelle) {
        TempOrdner ordner;
        PdfOptionen o = p.Optionen(PdfArt::Teams, f.boxen);
        o.Ziel = ordner.pfad();
        std::vector<fs::path> erwartet;
        for (const auto& d : f.dateien) erwartet.push_back(ordner / d);
        EXPECT_EQ(PdfTeams(p.u.a(), o), erwartet);
        for (const auto& d : erwartet) EXPECT_TRUE(fs::is_regular_file(d)) << d;
        std::size_t anzahl = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner.pfad())) ++anzahl;
        EXPECT_EQ(anzahl, erwartet.size());
    }
}

TEST_F(PdfTeamsTest, SpielerbilanzenJedesTeamsMitGruppenGesamtUndDifferenz) {
    SpielerDaten& markiert = p.u.liga().spieler(p.L().team(1).Kader[0].Spieler);
    markiert.Sperrvermerk = 1;
    markiert.JuFo = 1;
    const auto dateien = PdfTeams(p.u.a(), p.Optionen(PdfArt::Teams, {2}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "Teams.pdf"});
    const auto seiten = PdfSeiten(dateien[0]);
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "Spielerbilanzen (Hinrunde)"));
    FusszeilenPruefen(seiten, p.L());

    Anwendung& k = p.Kopie();
    SystemAnwenden(k, k.L().Einstellungen.Spielsystem);
    const int g = std::clamp(k.system.Paarkreuze, 1, kGruppen);
    ASSERT_GT(g, 1);
    static const char* const kKopf[] = {"", "Ob.PK Un.PK", "Ob.PK Mi.PK Un.PK",
                                        "Plz.1 Plz.2 Plz.3 Plz.4"};
    EXPECT_TRUE(Enthaelt(alles, std::string("Nr Spieler Sp ") + kKopf[g - 1] + " Gesamt Diff"));
    EXPECT_FALSE(Enthaelt(alles, "Quot.")) << "the sample league shows no quotient";
    EXPECT_TRUE(Enthaelt(alles, p.Name(p.L().team(1).Kader[0].Spieler) + " (SPV JFö)"));

    const std::vector<std::string> zeilen = Zeilen(alles);
    Rechnen r(k);
    int geprueft = 0;
    std::vector<std::string> teams;
    for (int t = 1; t <= kTeams; ++t) {
        if (!k.L().team(t).belegt()) continue;
        teams.push_back(p.Verein(t));
        r.BilanzBerechnen({.runde = Runde::Hinrunde, .team = t});
        // Each listed player's row: the number and name first, the balance cells last.
        for (int nr = 1; nr <= kKaderPlaetze; ++nr) {
            const int pl = k.L().team(t).Kader[nr - 1].Spieler;
            if (pl == 0 || !k.L().spieler(pl).belegt() || k.L().spieler(pl).kampflos()) continue;
            const SpielerBilanzZeile& b = r.SpielerBilanz[pl];
            std::string ende;
            long long s = 0, n = 0, sp = 0;
            for (int i = 0; i < kGruppen; ++i) sp += b.Teilnahmen[i];
            ende = std::to_string(sp);
            for (int i = 0; i < g; ++i) {
                ende += Bilanz(b.Siege[i], b.Niederlagen[i]);
                s += b.Siege[i];
                n += b.Niederlagen[i];
            }
            ende += Bilanz(s, n) + MitVorzeichen(s - n);
            const std::string anfang = OhneLeer(std::to_string(nr) + ". " + p.Name(pl));
            const auto zeile =
                std::find_if(zeilen.begin(), zeilen.end(),
                             [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
            ASSERT_NE(zeile, zeilen.end()) << anfang;
            EXPECT_EQ(zeile->substr(zeile->size() - std::min(zeile->size(), ende.size())), ende)
                << *zeile;
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 20);
    // No page ends with a team's heading or its column headers: they go with the first row.
    ASSERT_GE(seiten.size(), 2u);
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        std::string letzte;
        for (const std::string& z : KompakteZeilen(seiten[i]))
            if (!z.empty() && z.rfind("Staffelleiter", 0) != 0) letzte = OhneLeer(z);
        EXPECT_NE(letzte.rfind("NrSpielerSp", 0), 0u) << "Seite " << i + 1;
        for (const std::string& t : teams) EXPECT_NE(letzte, OhneLeer(t)) << "Seite " << i + 1;
    }
    // The teams in slot order, each with its walkover and total rows.
    EXPECT_EQ(GanzeZeilen(alles, teams), Folge(static_cast<int>(teams.size())));
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.rfind("Kampflos", 0) == 0; }),
              static_cast<long>(teams.size()));
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.rfind("Gesamt", 0) == 0; }),
              static_cast<long>(teams.size()));
}

TEST_F(PdfTeamsTest, AufstellungDerHinrundeUndKeineListe) {
    for (int t = 1; t <= kTeams; ++t) p.u.liga().team(t).AufstellungAktiv[1] = 0;
    TeamDaten& mit = p.u.liga().team(2);
    mit.AufstellungAktiv[1] = 1;
    for (auto& e : mit.Aufstellung[1]) e = {0, 0};
    const int a = mit.Kader[2].Spieler, b = mit.Kader[0].Spieler, versteckt = mit.Kader[1].Spieler;
    mit.Aufstellung[1][0] = {static_cast<u8>(a), 1};
    mit.Aufstellung[1][1] = {static_cast<u8>(versteckt), 0};
    mit.Aufstellung[1][2] = {static_cast<u8>(b), 1};
    const auto dateien = PdfTeams(p.u.a(), p.Optionen(PdfArt::Teams, {6}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "TeamsAlleH.pdf"});
    const std::string text = Text(dateien[0]);
    EXPECT_TRUE(Enthaelt(text, "Mannschaftsaufstellungen (Hinrunde)"));
    // Every team's heading is followed by the note, team 2's by its two shown players.
    std::vector<std::string> erwartet;
    for (int t = 1; t <= kTeams; ++t) {
        if (!p.L().team(t).belegt()) continue;
        erwartet.push_back(p.Verein(t));
        if (t != 2) erwartet.push_back("Keine Aufstellung hinterlegt");
    }
    const auto zwei = std::find(erwartet.begin(), erwartet.end(), p.Verein(2));
    ASSERT_NE(zwei, erwartet.end());
    const std::string spielerA = "1. " + p.Name(a) + SpielerMarken(p.L(), a);
    const std::string spielerB = "3. " + p.Name(b) + SpielerMarken(p.L(), b);
    erwartet.insert(zwei + 1, {spielerA, spielerB});
    // The note stands for several teams: compare the texts found, in order.
    std::vector<std::string> gefunden;
    for (const int i : GanzeZeilen(text, erwartet))
        gefunden.push_back(erwartet[static_cast<std::size_t>(i)]);
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_FALSE(Enthaelt(text, p.Name(versteckt)));
}

TEST_F(PdfTeamsTest, KaderMitGeburtsdaten) {
    TeamDaten& team = p.u.liga().team(3);
    const int mitDatum = team.Kader[0].Spieler, ohneDatum = team.Kader[1].Spieler;
    p.u.liga().spieler(mitDatum).GebDatum.set("05.03.1990");
    p.u.liga().spieler(ohneDatum).GebDatum.set("");
    const auto dateien = PdfTeams(p.u.a(), p.Optionen(PdfArt::Teams, {5}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "TeamsAlle.pdf"});
    const std::string text = Text(dateien[0]);
    EXPECT_TRUE(Enthaelt(text, "Mannschaftsaufstellungen mit Geburtsdaten"));
    const std::vector<std::string> zeilen = Zeilen(text);
    const auto zeile = [&](const std::string& anfang) {
        for (const auto& z : zeilen)
            if (z.rfind(OhneLeer(anfang), 0) == 0) return z;
        return std::string("fehlt");
    };
    EXPECT_EQ(zeile("1. " + p.Name(mitDatum)), OhneLeer("1. " + p.Name(mitDatum) + "05.03.1990"));
    EXPECT_EQ(zeile("2. " + p.Name(ohneDatum)), OhneLeer("2. " + p.Name(ohneDatum)));
}

}  // namespace
}  // namespace zemo::test
