// The schedules as PDF read back with pdftotext: the ticked schedules in the order of the
// boxes, each on pages of its own, every match of a half in date order or sorted by club, a
// team's matches of both halves, the walkover mark with its note, and no file without a choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/wochentag.h"
#include "core/zahlen.h"
#include "documents/pdf_spielplan.h"
#include "pdf_lesen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

class PdfSpielplanTest : public ::testing::Test {
protected:
    // The fixture constructor runs before each test body, so every schedule is written for season
    // 2025, and titles read "2025/2026".
    PdfSpielplanTest() {
        LigaEinstellungen& e = p.u.liga().Einstellungen;
        e.SpielNrAnzeigen = 0;
        e.Saison.set(2025);
    }

    // The used slots of half h in date order, equal dates by slot.
    std::vector<int> NachDatum(int h) const {
        // Only occupied slots from 1 to kSpielSlots of the half are listed.
        std::vector<int> folge;
        for (int m = 1; m <= kSpielSlots; ++m)
            if (p.L().spiel(h, m).belegt()) folge.push_back(m);
        // Because the sort is stable, matches on the same date keep their slot order. A date that
        // cannot be read counts as 0 and sorts first.
        std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) {
            return TextZuDatum(p.L().spiel(h, x).Datum.get()).value_or(0) <
                   TextZuDatum(p.L().spiel(h, y).Datum.get()).value_or(0);
        });
        return folge;
    }

    // Number, weekday, date, time and both teams of a row.
    std::string Zeile(int h, int m) const {
        const SpielDaten& sp = p.L().spiel(h, m);
        // Second-half numbers continue after the last first-half match: with LetzteHinSpiel 45,
        // slot 3 of half 2 is number 48.
        const int nummer = m + (h == 2 ? p.L().Einstellungen.LetzteHinSpiel : 0);
        // The optional is dereferenced without a check, so every slot passed here needs a readable
        // date.
        const double datum = *TextZuDatum(sp.Datum.get());
        return std::to_string(nummer) + " " + WochentagKurzname(WochentagAbMontag(datum)) + " " +
               DatumText(datum) + " " + sp.Uhrzeit.get() + " " + p.Kurzname(sp.HeimTeam) + " " +
               p.Kurzname(sp.GastTeam);
    }

    std::vector<std::string> Zeilen(int h, const std::vector<int>& folge) const {
        std::vector<std::string> z;
        for (const int m : folge) z.push_back(Zeile(h, m));
        return z;
    }

    // EXPECT rather than ASSERT, so a wrong file list still lets the test go on; with no file at
    // all, no pages are returned.
    std::vector<std::string> Schreiben(std::initializer_list<int> boxen) {
        const auto dateien = PdfSpielplan(p.u.a(), p.Optionen(PdfArt::Spielplan, boxen));
        EXPECT_EQ(dateien, std::vector<fs::path>{p.ordner / "Spielplan.pdf"});
        return dateien.empty() ? std::vector<std::string>{} : PdfSeiten(dateien[0]);
    }

    PdfUmgebung p;
};

TEST_F(PdfSpielplanTest, OhneAuswahlKeineDateiUndDieMeldung) {
    // Without a box, no file is written, the user gets exactly one message, and the folder stays
    // empty.
    const auto dateien = PdfSpielplan(p.u.a(), p.Optionen(PdfArt::Spielplan, {}));
    EXPECT_TRUE(dateien.empty());
    EXPECT_EQ(p.u.benutzer.texte(), std::vector<std::string>{"Es wurde keine Auswahl getroffen !"});
    EXPECT_TRUE(fs::is_empty(p.ordner.pfad()));
}

TEST_F(PdfSpielplanTest, HinrundeJedesSpielInDatumsfolgeMitSpaltenUndFusszeilen) {
    const auto seiten = Schreiben({1});
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(Enthaelt(seiten[0], "Hinrundenspielplan 2025/2026"));
    EXPECT_TRUE(Enthaelt(seiten[0], "Nr Tag Datum Zeit Heimverein Gastverein Ergebnis"));
    const std::vector<int> folge = NachDatum(1);
    // More than 20 matches, so the order check covers a real schedule.
    ASSERT_GT(folge.size(), 20u);
    EXPECT_EQ(GefundeneZeilen(seiten, Zeilen(1, folge)), Folge(static_cast<int>(folge.size())));
    for (const auto& s : seiten) EXPECT_FALSE(Enthaelt(s, "Rückrundenspielplan"));
    FusszeilenPruefen(seiten, p.L());
}

TEST_F(PdfSpielplanTest, NachVereinenSortiertUndRueckrundeAufEigenenSeiten) {
    const auto seiten = Schreiben({2, 3});
    ASSERT_GE(seiten.size(), 2u);
    // The Rückrunde first (box 2), then the Hinrunde by club (box 3) from a page of its own.
    std::size_t sortiert = seiten.size();
    for (std::size_t i = 0; i < seiten.size(); ++i)
        if (Enthaelt(seiten[i], "Hinrundenspielplan 2025/2026 nach Vereinen sortiert"))
            sortiert = i;
    ASSERT_LT(sortiert, seiten.size());
    EXPECT_TRUE(Enthaelt(seiten[0], "Rückrundenspielplan 2025/2026"));
    for (std::size_t i = 0; i < sortiert; ++i)
        EXPECT_FALSE(Enthaelt(seiten[i], "nach Vereinen sortiert"));

    std::vector<int> hin = NachDatum(1);
    // The stable sort by home team's short name keeps date order among each club's home matches.
    std::stable_sort(hin.begin(), hin.end(), [&](int x, int y) {
        return p.Kurzname(p.L().spiel(1, x).HeimTeam) < p.Kurzname(p.L().spiel(1, y).HeimTeam);
    });
    // The pages from the sorted title on are checked against the club order; the pages before it
    // against the Rückrunde in date order.
    const std::vector<std::string> nachVereinen(seiten.begin() + static_cast<long>(sortiert),
                                                seiten.end());
    EXPECT_EQ(GefundeneZeilen(nachVereinen, Zeilen(1, hin)), Folge(static_cast<int>(hin.size())));
    const std::vector<std::string> rueck(seiten.begin(),
                                         seiten.begin() + static_cast<long>(sortiert));
    const std::vector<int> r = NachDatum(2);
    EXPECT_EQ(GefundeneZeilen(rueck, Zeilen(2, r)), Folge(static_cast<int>(r.size())));
}

TEST_F(PdfSpielplanTest, TeamspielplanJederMannschaftMitBeidenHaelften) {
    const auto seiten = Schreiben({5});
    int teams = 0;
    for (int t = 1; t <= kTeams; ++t) {
        // Unoccupied team slots get no team schedule and are not counted.
        if (!p.L().team(t).belegt()) continue;
        ++teams;
        const std::string titel = "Teamspielplan " + p.Verein(t);
        const auto seite = std::find_if(seiten.begin(), seiten.end(),
                                        [&](const std::string& s) { return Enthaelt(s, titel); });
        ASSERT_NE(seite, seiten.end()) << titel;
        // The team's pages run to the next team's title.
        auto ende = std::find_if(seite + 1, seiten.end(), [](const std::string& s) {
            return Enthaelt(s, "Teamspielplan ");
        });
        const std::vector<std::string> eigene(seite, ende);
        std::vector<std::string> erwartet, fremd;
        // Both halves in date order. A team's own matches must all show in order, and no other
        // team's match may show on its pages.
        for (int h = 1; h <= kRunden; ++h)
            for (const int m : NachDatum(h)) {
                const SpielDaten& sp = p.L().spiel(h, m);
                (sp.HeimTeam == t || sp.GastTeam == t ? erwartet : fremd).push_back(Zeile(h, m));
            }
        ASSERT_FALSE(erwartet.empty());
        EXPECT_EQ(GefundeneZeilen(eigene, erwartet), Folge(static_cast<int>(erwartet.size())))
            << titel;
        EXPECT_TRUE(GefundeneZeilen(eigene, fremd).empty()) << titel;
    }
    EXPECT_GT(teams, 1);
}

TEST_F(PdfSpielplanTest, ErgebnisseKampflosmarkeUndHinweis) {
    // The first three matches of the first half, in date order, become one played 9:4, one
    // walkover, and one open and postponed.
    const std::vector<int> folge = NachDatum(1);
    SpielDaten& gespielt = p.u.liga().spiel(1, folge[0]);
    gespielt.Status = 0;
    gespielt.Kampflos = 0;
    gespielt.SpieleHeim = 9;
    gespielt.SpieleGast = 4;
    SpielDaten& kampflos = p.u.liga().spiel(1, folge[1]);
    kampflos.Kampflos = 2;
    SpielDaten& offen = p.u.liga().spiel(1, folge[2]);
    offen.Status = 3;
    offen.Kampflos = 0;
    offen.Verlegt = 1;
    const auto seiten = Schreiben({1});
    std::vector<std::string> zeilen;
    for (const auto& s : seiten)
        for (const auto& z : KompakteZeilen(s)) zeilen.push_back(OhneLeer(z));
    // Returns what follows the row's known start (number through guest team) in the blank-free
    // line, which is the result cell, or "fehlt" when the row is absent.
    const auto zeileVon = [&](int m) {
        const std::string anfang = OhneLeer(Zeile(1, m));
        for (const auto& z : zeilen)
            if (z.find(anfang) != std::string::npos)
                return z.substr(z.find(anfang) + anfang.size());
        return std::string("fehlt");
    };
    EXPECT_EQ(zeileVon(folge[0]), "9:4");
    const std::string w = zeileVon(folge[1]);
    // The walkover's cell must end with ":0*"; the star points to the note checked below.
    EXPECT_TRUE(w.size() > 3 && w.substr(w.size() - 3) == ":0*") << w;
    // An open match (status 3) that is postponed shows "Verlegt" in place of a result.
    EXPECT_EQ(zeileVon(folge[2]), "Verlegt");
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "* Das Spiel wurde vom Staffelleiter kampflos gewertet."));
}

}  // namespace
}  // namespace zemo::test
