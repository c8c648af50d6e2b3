// The league table and the cross table as PDF, read back with pdftotext: every team with its
// numbers in ranking order as the computation gives them, the table the boxes choose, the
// points by the points scheme, shared places, withdrawn and struck teams, the four-team
// comparisons, and the cross table's cells.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/pdf_tabelle.h"
#include "pdf_lesen.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Same signing as in the ranking test: 4 gives "+4", 0 gives "0", -1 gives "-1".
std::string Diff(int z) { return (z > 0 ? "+" : "") + std::to_string(z); }

// Deriving from PdfUmgebung lets the tests use u, ordner, Kopie and Kurzname directly.
class PdfTabelleTest : public ::testing::Test, protected PdfUmgebung {
protected:
    // The rows the document must show for the table `t`, as pdftotext lays them out with the
    // blanks squeezed: place, name, matches, W D L, sets, games, difference, points.
    std::vector<std::string> Erwartet(const TabellenOptionen& t, bool mitPlatz = true) {
        // Computed on a fresh copy each call, so the table reflects the live league's state at
        // that moment without changing it.
        auto r = std::make_unique<Rechnen>(Kopie());
        r->TabelleBerechnen(t);
        return Zeilen(*r, kTeams, mitPlatz);
    }

    // Walks Rangfolge from position 1 to `positionen`. Empty positions (0) and withdrawn or struck
    // teams are skipped without using up a place, so the places shown stay 1, 2, 3, ...
    std::vector<std::string> Zeilen(const Rechnen& r, int positionen, bool mitPlatz) {
        std::vector<std::string> zeilen;
        const LigaDaten& liga = u.liga();
        int rang = 0;
        for (int p = 1; p <= positionen; ++p) {
            const int t = r.Rangfolge[p];
            if (t == 0 || liga.team(t).Zurueckgezogen || liga.team(t).Gestrichen) continue;
            ++rang;
            const TabellenZeile& z = r.Tabelle[t];
            std::string punkte = std::to_string(z.PlusPunkte);
            // Scheme 1 shows plus and minus points, e.g. "20:8"; every other scheme shows only the
            // plus points, "20".
            if (liga.Einstellungen.Punkte == 1) punkte += ":" + std::to_string(z.MinusPunkte);
            zeilen.push_back((mitPlatz ? std::to_string(rang) + ". " : "") + Kurzname(t) + " " +
                             std::to_string(z.Spiele) + " " + std::to_string(z.Siege) + " " +
                             std::to_string(z.Unentschieden) + " " + std::to_string(z.Niederlagen) +
                             " " + Diff(z.SaetzeGewonnen - z.SaetzeVerloren) + " " +
                             std::to_string(z.SpieleGewonnen) + ":" +
                             std::to_string(z.SpieleVerloren) + " " +
                             Diff(z.SpieleGewonnen - z.SpieleVerloren) + " " + punkte);
        }
        return zeilen;
    }

    std::vector<std::string> Lesen(PdfArt art, std::initializer_list<int> boxen,
                                   const char* datei) {
        // The file is read by its path whatever the returned list holds, so a wrong list is
        // reported and the contents are still checked.
        const std::vector<fs::path> dateien = PdfExport(u.a(), Optionen(art, boxen));
        EXPECT_EQ(dateien, std::vector<fs::path>{ordner / datei});
        return PdfSeiten(ordner / datei);
    }

    // The rows of the table, exactly, in order.
    static void ZeilenPruefen(const std::vector<std::string>& seiten,
                              const std::vector<std::string>& erwartet) {
        // ASSERT in a helper only returns from the helper; the calling test goes on.
        ASSERT_FALSE(erwartet.empty());
        EXPECT_EQ(GefundeneZeilen(seiten, erwartet), Folge(static_cast<int>(erwartet.size())));
        std::vector<std::string> alle;
        for (const std::string& s : seiten)
            for (const std::string& z : KompakteZeilen(s)) alle.push_back(z);
        // Beyond the order, each expected row must equal a whole compacted line, so no extra cell
        // can sit in it.
        for (const std::string& zeile : erwartet)
            EXPECT_NE(std::find(alle.begin(), alle.end(), zeile), alle.end()) << zeile;
    }
};

TEST_F(PdfTabelleTest, GesamttabelleInRanglistenOrdnungMitTitelUndFusszeile) {
    const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {}, "Tabelle.pdf");
    ASSERT_EQ(seiten.size(), 1u);
    ZeilenPruefen(seiten, Erwartet({}));
    EXPECT_TRUE(Enthaelt(seiten[0], "Plz Mannschaft Sp S U N Sätze Spiele Diff. Punkte"));
    FusszeilenPruefen(seiten, u.liga());
    // pdfinfo reads the document's metadata, whose title must name the league.
    const std::string info = Ausgabe("pdfinfo '" + (ordner / "Tabelle.pdf").string() + "'");
    EXPECT_TRUE(Enthaelt(info, "Title: ZEMO - Tabelle " + u.liga().Einstellungen.Liga.get()));
}

// Only one table is written: the last ticked of boxes 1 to 9 decides.
TEST_F(PdfTabelleTest, DerSpaetereAngekreuzteKastenBestimmtDieTabelle) {
    struct Fall {
        std::initializer_list<int> boxen;
        const char* titel;
        TabellenOptionen tabelle;
    };
    // Each case pairs the ticked boxes with the title and table options the computation must
    // match.
    const Fall faelle[] = {
        {{1, 5}, "Heimtabelle (Hinrunde)", {Runde::Hinrunde, TabellenArt::Heim}},
        {{4, 7}, "Auswärtstabelle", {Runde::Saison, TabellenArt::Auswaerts}},
        {{2, 3}, "Tabelle (Rückrunde)", {Runde::Rueckrunde, TabellenArt::Gesamt}},
        {{9}, "Auswärtstabelle (Rückrunde)", {Runde::Rueckrunde, TabellenArt::Auswaerts}},
    };
    // Tabelle.pdf is written anew for each case and must stay one page.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, f.boxen, "Tabelle.pdf");
        ASSERT_EQ(seiten.size(), 1u);
        const std::vector<std::string> zeilen = KompakteZeilen(seiten[0]);
        // The title must be a whole line of its own.
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), f.titel), zeilen.end());
        ZeilenPruefen(seiten, Erwartet(f.tabelle));
    }
}

TEST_F(PdfTabelleTest, PunkteAlsPaarNurBeiSchemaEins) {
    for (const int punkte : {1, 3}) {
        SCOPED_TRACE(punkte);
        u.liga().Einstellungen.Punkte = static_cast<u8>(punkte);
        const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {}, "Tabelle.pdf");
        const std::vector<std::string> erwartet = Erwartet({});
        ZeilenPruefen(seiten, erwartet);
        // Scheme 3 counts a loss 1 point: the champion's row differs from scheme 1's.
        const bool paar = erwartet[0].substr(erwartet[0].rfind(' ')).find(':') != std::string::npos;
        EXPECT_EQ(paar, punkte == 1) << erwartet[0];
    }
}

TEST_F(PdfTabelleTest, AusgeschiedeneTeamsOhnePlatzAmEnde) {
    auto r = std::make_unique<Rechnen>(Kopie());
    r->TabelleBerechnen({});
    // The teams in places 2 and 5 of the computed ranking are marked withdrawn and struck before
    // writing.
    const int zurueck = r->Rangfolge[2];
    const int gestrichen = r->Rangfolge[5];
    u.liga().team(zurueck).Zurueckgezogen = 1;
    u.liga().team(gestrichen).Gestrichen = 1;
    const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {}, "Tabelle.pdf");
    std::vector<std::string> erwartet = Erwartet({});
    // Both marked teams drop out of the ranked rows.
    ASSERT_EQ(erwartet.size(), static_cast<std::size_t>(r->RangAnzahl - 2));
    // The two marked teams follow at the end with no place, the withdrawn before the struck.
    erwartet.push_back(Kurzname(zurueck) + " Zurückgezogen");
    erwartet.push_back(Kurzname(gestrichen) + " Gestrichen");
    ZeilenPruefen(seiten, erwartet);
}

// Teams equal in every number share the place of the first of them.
TEST_F(PdfTabelleTest, GleicherStandTeiltDenPlatz) {
    LigaDaten& liga = u.liga();
    // Every slot of both halves is set to status 3 with no walkover, the state the schedule test
    // shows as open, so all teams stand equal.
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            liga.spiel(h, m).Status = 3;
            liga.spiel(h, m).Kampflos = 0;
        }
    const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {}, "Tabelle.pdf");
    std::vector<std::string> erwartet = Erwartet({});
    // All rows but the first lose their "N. " place, since equal teams share place 1.
    for (std::size_t i = 1; i < erwartet.size(); ++i)
        erwartet[i] = erwartet[i].substr(erwartet[i].find(' ') + 1);
    ZeilenPruefen(seiten, erwartet);
    EXPECT_FALSE(Enthaelt(seiten[0], "2. "));
}

TEST_F(PdfTabelleTest, ViererwertungDerBestenUndDerLetzten) {
    // Boxes 10 and 11 write Tabelle4er.pdf, and no Tabelle.pdf is made.
    const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {1, 10, 11}, "Tabelle4er.pdf");
    EXPECT_FALSE(fs::exists(ordner / "Tabelle.pdf"));
    auto r = std::make_unique<Rechnen>(Kopie());
    // Besten4 fills the first four positions; Letzten4 then replaces them, so the rows are copied
    // in between, without places.
    r->Besten4();
    std::vector<std::string> erwartet = Zeilen(*r, 4, false);
    r->Letzten4();
    for (const std::string& z : Zeilen(*r, 4, false)) erwartet.push_back(z);
    ASSERT_EQ(erwartet.size(), 8u);
    ZeilenPruefen(seiten, erwartet);
    // The heading of the best four must come before that of the last four.
    const std::vector<int> titel =
        GefundeneZeilen(seiten, {"Viererwertung der Besten 4", "Viererwertung der Letzten 4"});
    EXPECT_EQ(titel, Folge(2));
}

TEST_F(PdfTabelleTest, KompakteTabelleNurMitSpielenUndPunkten) {
    const std::vector<std::string> seiten = Lesen(PdfArt::Tabelle, {12}, "Tabelle.pdf");
    auto r = std::make_unique<Rechnen>(Kopie());
    r->TabelleBerechnen({});
    std::vector<std::string> erwartet;
    // The compact row is place, name, matches, games and points always as plus:minus.
    for (int p = 1; p <= r->RangAnzahl; ++p) {
        const TabellenZeile& z = r->Tabelle[r->Rangfolge[p]];
        erwartet.push_back(std::to_string(p) + ". " + Kurzname(r->Rangfolge[p]) + " " +
                           std::to_string(z.Spiele) + " " + std::to_string(z.SpieleGewonnen) + ":" +
                           std::to_string(z.SpieleVerloren) + " " + std::to_string(z.PlusPunkte) +
                           ":" + std::to_string(z.MinusPunkte));
    }
    ZeilenPruefen(seiten, erwartet);
    EXPECT_TRUE(Enthaelt(seiten[0], "Plz Mannschaft Sp Spiele Punkte"));
}

TEST_F(PdfTabelleTest, KreuztabelleInTabellenordnungMitErgebnissenUndKampflos) {
    auto r = std::make_unique<Rechnen>(Kopie());
    r->TabelleBerechnen({});
    const int erster = r->Rangfolge[1];
    const int zweiter = r->Rangfolge[2];
    // The first's home match against the second, made a walkover against the guests.
    SpielDaten* heim = nullptr;
    // Searches both halves for the first team's home match against the second; the walkover is set
    // on the live league, so it is written into the document.
    for (int h = 1; h <= 2 && !heim; ++h)
        for (int m = 1; m <= kSpielSlots && !heim; ++m) {
            SpielDaten& sp = u.liga().spiel(h, m);
            if (sp.HeimTeam == erster && sp.GastTeam == zweiter) heim = &sp;
        }
    ASSERT_NE(heim, nullptr);
    heim->Kampflos = 2;
    const int w = u.a().system.KampflosSpiele;

    const std::vector<std::string> seiten = Lesen(PdfArt::Kreuz, {}, "Kreuztabelle.pdf");
    ASSERT_EQ(seiten.size(), 1u);
    // Recomputed after the walkover, since it can change the order of the teams.
    auto neu = std::make_unique<Rechnen>(Kopie());
    neu->TabelleBerechnen({});
    std::vector<std::string> namen;
    for (int p = 1; p <= neu->RangAnzahl; ++p)
        namen.push_back(std::to_string(p) + ". " + Kurzname(neu->Rangfolge[p]));
    EXPECT_EQ(GefundeneZeilen(seiten, namen), Folge(static_cast<int>(namen.size())));
    // The walkover cell shows the system's walkover games against 0, with the star of the note.
    EXPECT_TRUE(Enthaelt(seiten[0], std::to_string(w) + ":0*"));
    EXPECT_TRUE(Enthaelt(seiten[0], "* Das Spiel wurde vom Staffelleiter kampflos gewertet."));
    FusszeilenPruefen(seiten, u.liga());
}

}  // namespace
}  // namespace zemo::test
