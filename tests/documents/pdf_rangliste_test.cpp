// The singles and doubles rankings as PDF read back with pdftotext: the titles and headings,
// every ranked player or pair once and in the order of the computation, the place left empty
// below an equal balance, the first ten only when asked, the closing note with the minimum,
// and a full league's ranking across pages with no row lost or repeated.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/volle_liga.h"
#include "core/namen.h"
#include "core/text.h"
#include "documents/pdf_rangliste.h"
#include "pdf_lesen.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// A positive number gets a leading "+", while zero and negatives keep what std::to_string gives: 3
// gives "+3", 0 gives "0", -2 gives "-2".
std::string MitVorzeichen(long long z) { return (z > 0 ? "+" : "") + std::to_string(z); }

// Name, club, games and balance of one singles row, compacted as the reader shows it.
std::string EinzelZeile(const PdfUmgebung& u, const Rechnen& r, int platz, int g) {
    // Rangliste is read by place, counting from 1, and yields a player index; SpielerBilanz is
    // then read by that player index.
    const int p = r.Rangliste[platz];
    const SpielerBilanzZeile& b = r.SpielerBilanz[p];
    const int t = TeamDesSpielers(u.L(), p);
    // The per-group arrays are read at g - 1, so group 1 is element 0. A player with 7 games won 5
    // : 2 in group 1 gives "... 7 5 : 2 +3". The " : " blanks do not matter, because
    // GefundeneZeilen compares with every blank removed.
    return u.Name(p) + " " + u.Kurzname(t) + " " + std::to_string(b.Teilnahmen[g - 1]) + " " +
           std::to_string(b.Siege[g - 1]) + " : " + std::to_string(b.Niederlagen[g - 1]) + " " +
           MitVorzeichen(b.Siege[g - 1] - b.Niederlagen[g - 1]);
}

// Only valid for the ranking last computed in `r`: RanglistePK (or another ranking call) for the
// same group must run first, or the rows belong to another list.
std::vector<std::string> EinzelErwartet(const PdfUmgebung& u, const Rechnen& r, int g) {
    std::vector<std::string> zeilen;
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz)
        zeilen.push_back(EinzelZeile(u, r, platz, g));
    return zeilen;
}

// Full names up to 30 characters, else initial and surname each.
std::string PaarName(const PdfUmgebung& u, int a, int b) {
    const std::string voll = u.Name(a) + " / " + u.Name(b);
    // Utf8Laenge counts characters, not bytes, so a name with umlauts is not shortened earlier
    // than one without.
    if (Utf8Laenge(voll) <= 30) return voll;
    const auto kurz = [&](int p) {
        const SpielerDaten& s = u.L().spieler(p);
        // The first character of the first name, a dot and the surname with no blank between them,
        // e.g. "A.Surname".
        return Utf8Anfang(s.Vorname.get(), 1) + "." + s.Nachname.get();
    };
    return kurz(a) + " / " + kurz(b);
}

// gtest builds a new fixture for each test, so every test starts from the freshly loaded sample
// league and its own temporary folder.
class PdfRanglisteTest : public ::testing::Test {
protected:
    PdfUmgebung p;
};

TEST_F(PdfRanglisteTest, EinzelNachPaarkreuzenJederSpielerInRanglistenfolge) {
    // With no box ticked the options are the defaults, and exactly one file, Einzel.pdf in the
    // test folder, must come out.
    const std::vector<fs::path> dateien = PdfEinzel(p.u.a(), p.Optionen(PdfArt::Einzel, {}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "Einzel.pdf"});
    const auto seiten = PdfSeiten(dateien[0]);
    ASSERT_FALSE(seiten.empty());
    std::string alles;
    // The pages are joined so that titles and notes are found whichever page they land on.
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "Einzel-Rangliste"));
    EXPECT_TRUE(Enthaelt(alles, "Plz. Spieler Verein Sp Spiele Diff."));
    EXPECT_FALSE(Enthaelt(alles, "Quotient"));

    // The computation runs on a copy with the same league, catalogue and system, so nothing it
    // changes reaches the application the document was written from.
    Anwendung& k = p.Kopie();
    // Applying the league's game system to the copy is what sets `system.Paarkreuze` before it is
    // read below.
    SystemAnwenden(k, k.L().Einstellungen.Spielsystem);
    const int pk = std::clamp(k.system.Paarkreuze, 1, kGruppen);
    // Four pair crosses are shown as two groups, upper and lower; any other clamped count is its
    // own number of groups (1 stays 1, 3 stays 3).
    const int gruppen = pk == 4 ? 2 : pk;
    ASSERT_GT(gruppen, 1) << "the sample league plays in pair crosses";
    Rechnen r(k);
    // The minimum is taken before the balances, and the same value is used for every group's
    // ranking.
    const int mindest = r.MindestTeilnahmen(Runde::Saison);
    r.BilanzBerechnen({.runde = Runde::Saison, .paarweise = true});
    std::vector<std::string> erwartet;
    for (int g = 1; g <= gruppen; ++g) {
        // Each group's ranking replaces the previous one in `r`, so its rows are copied out at
        // once. The expected list is all groups back to back, upper first.
        r.RanglistePK(g, mindest);
        ASSERT_GT(r.RanglisteAnzahl(), 0);
        for (const std::string& z : EinzelErwartet(p, r, g)) erwartet.push_back(z);
    }
    // 0, 1, 2, ... means every expected row shows exactly once and in this order across all pages.
    EXPECT_EQ(GefundeneZeilen(seiten, erwartet), Folge(static_cast<int>(erwartet.size())));
    // The headings in their order, the lowest last.
    EXPECT_LT(alles.find("Oberes Paarkreuz"), alles.find("Unteres Paarkreuz"));
    // The closing note must name the same minimum the computation used.
    EXPECT_TRUE(Enthaelt(alles, "Es wurden nur Spieler mit mindestens " + std::to_string(mindest) +
                                    " Spielteilnahmen gewertet."));
    FusszeilenPruefen(seiten, p.u.liga());
}

// Boxes 1, 2, 3 and 5 are ticked. The quotient setting is changed on the live league before
// writing, so both the document and the later copy use it.
TEST_F(PdfRanglisteTest, TopZehnHalbjahrUndBilanzpunkteMitQuotient) {
    // Rückrunde (box 3 wins over box 2), ranked by balance points, the first ten only.
    p.u.liga().Einstellungen.ExtraQuotient = static_cast<u8>(QuotientArt::Prozent);
    const auto dateien = PdfEinzel(p.u.a(), p.Optionen(PdfArt::Einzel, {1, 2, 3, 5}));
    ASSERT_EQ(dateien.size(), 1u);
    const auto seiten = PdfSeiten(dateien[0]);
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "Einzel-Rangliste - Top 10 (Rückrunde)"));
    EXPECT_TRUE(Enthaelt(alles, "Darstellung nach Bilanzpunkten"));
    EXPECT_TRUE(Enthaelt(alles, "Quotient"));

    Anwendung& k = p.Kopie();
    Rechnen r(k);
    const int mindest = r.MindestTeilnahmen(Runde::Rueckrunde);
    // These balances are for the Rückrunde only and not by pairs, unlike the default test above.
    r.BilanzBerechnen({.runde = Runde::Rueckrunde});
    // Every team slot gets its quotient computed before the quotient ranking reads them.
    for (int t = 1; t <= kTeams; ++t) r.QuotientBerechnen(t);
    r.RanglisteQuotient(mindest);
    // With ten or fewer ranked players, the cut to the first ten could not be seen.
    ASSERT_GT(r.RanglisteAnzahl(), 10) << "the sample league ranks more than ten";
    const LigaEinstellungen& e = k.L().Einstellungen;
    struct Erwartet {
        std::string name, quotient;
    };
    std::vector<Erwartet> erwartet;
    // Every ranked player is expected, not just ten, so any row shown below place ten would be
    // matched and make `gefunden` longer than ten.
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const int pl = r.Rangliste[platz];
        erwartet.push_back({p.Name(pl) + " " + p.Kurzname(TeamDesSpielers(k.L(), pl)),
                            QuotientAnzeige(r.SpielerBilanz[pl].Quotient, QuotientArtDer(e),
                                            e.QuotientBasis.get())});
    }
    // The quotient ends each row; the first ten, in order, and no one below them.
    std::vector<int> gefunden;
    for (const auto& s : seiten)
        for (const auto& zeile : KompakteZeilen(s)) {
            const std::string z = OhneLeer(zeile);
            for (std::size_t i = 0; i < erwartet.size(); ++i) {
                // A line counts for the first expected player whose name and short team name it
                // contains once blanks are removed.
                if (z.find(OhneLeer(erwartet[i].name)) == std::string::npos) continue;
                const std::string q = OhneLeer(erwartet[i].quotient);
                // The blank-free line must end with the blank-free quotient and hold more than it,
                // so the quotient is the last cell and not the whole line.
                EXPECT_TRUE(z.size() > q.size() && z.compare(z.size() - q.size(), q.size(), q) == 0)
                    << zeile << " / " << erwartet[i].quotient;
                gefunden.push_back(static_cast<int>(i));
                break;
            }
        }
    // Exactly indices 0 to 9 in order: the first ten of the computation and none after them.
    EXPECT_EQ(gefunden, Folge(10));
}

TEST_F(PdfRanglisteTest, GleicheBilanzLaesstDenPlatzLeer) {
    const auto dateien =
        PdfEinzel(p.u.a(), p.Optionen(PdfArt::Einzel, {4}));  // one list, no pair crosses
    ASSERT_EQ(dateien.size(), 1u);
    const auto seiten = PdfSeiten(dateien[0]);
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "Darstellung nicht nach Paarkreuz getrennt"));
    EXPECT_FALSE(Enthaelt(alles, "Oberes Paarkreuz"));

    Anwendung& k = p.Kopie();
    Rechnen r(k);
    // With `ohnePaarkreuz` all players fall into the single group 1, matching the one list box 4
    // asks for.
    r.BilanzBerechnen({.runde = Runde::Saison, .ohnePaarkreuz = true, .paarweise = true});
    r.RanglistePK(1, r.MindestTeilnahmen(Runde::Saison));
    const std::vector<std::string> erwartet = EinzelErwartet(p, r, 1);
    // ASSERT rather than EXPECT, because the loop below indexes `erwartet` by place and needs it
    // to match the document row for row.
    ASSERT_EQ(GefundeneZeilen(seiten, erwartet), Folge(static_cast<int>(erwartet.size())));
    // Each row starts with its place, or with the name when the balance equals the one above.
    int gleich = 0;
    std::vector<std::string> zeilen;
    for (const auto& s : seiten)
        for (const auto& z : KompakteZeilen(s)) zeilen.push_back(z);
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const SpielerBilanzZeile& b = r.SpielerBilanz[r.Rangliste[platz]];
        const SpielerBilanzZeile* vorher =
            platz > 1 ? &r.SpielerBilanz[r.Rangliste[platz - 1]] : nullptr;
        // A tie means the same wins and losses in group 1 (element 0) as the player one place
        // above. Place 1 has no one above and always shows its number.
        const bool wieVorher =
            vorher && vorher->Siege[0] == b.Siege[0] && vorher->Niederlagen[0] == b.Niederlagen[0];
        gleich += wieVorher ? 1 : 0;
        // For example, if places 4 and 5 both stand 6 : 2, the row for place 5 must start with the
        // name itself, and the row for place 4 with "4. ".
        const std::string anfang =
            wieVorher ? erwartet[platz - 1] : std::to_string(platz) + ". " + erwartet[platz - 1];
        bool da = false;
        // `rfind(x, 0) == 0` is a starts-with test on the blank-free line.
        for (const auto& z : zeilen) da = da || OhneLeer(z).rfind(OhneLeer(anfang), 0) == 0;
        EXPECT_TRUE(da) << anfang;
    }
    // Without at least one tie in the sample league, the empty-place branch would never be
    // checked.
    EXPECT_GT(gleich, 0) << "the sample league has equal balances";
}

TEST_F(PdfRanglisteTest, VolleLigaBrichtUeberSeitenOhneVerlustUndDoppelung) {
    // VolleLiga builds a full league in the test folder. It is written as one list (box 4).
    bench::VolleLiga voll(p.u.ordner.pfad());
    PdfOptionen o = p.Optionen(PdfArt::Einzel, {4});
    const auto dateien = PdfEinzel(voll.a, o);
    ASSERT_EQ(dateien.size(), 1u);
    const auto seiten = PdfSeiten(dateien[0]);
    // At least three pages, so that more than one page break is crossed.
    ASSERT_GE(seiten.size(), 3u);

    // The expected rows on a copy of the full league.
    bench::VolleLiga kopie(p.u.ordner.pfad());
    Rechnen r(kopie.a);
    r.BilanzBerechnen({.runde = Runde::Saison, .ohnePaarkreuz = true, .paarweise = true});
    r.RanglistePK(1, r.MindestTeilnahmen(Runde::Saison));
    ASSERT_GT(r.RanglisteAnzahl(), 100);
    std::vector<std::string> erwartet;
    for (int platz = 1; platz <= r.RanglisteAnzahl(); ++platz) {
        const int pl = r.Rangliste[platz];
        const SpielerDaten& s = kopie.a.L().spieler(pl);
        const TeamDaten& t = kopie.a.L().team(TeamDesSpielers(kopie.a.L(), pl));
        // Only the name and the team, with its numeral above team number 1, are matched; the
        // numbers of the row are left out here.
        const std::string verein =
            t.Name.get() +
            (t.TeamNr > 1 ? " " + TeamNrEintrag(NummerierungsZeile(kopie.a.L()), t.TeamNr) : "");
        erwartet.push_back(s.Vorname.get() + " " + s.Nachname.get() + " " + verein + " ");
    }
    // Every row once and in order across all pages means none is lost or repeated at a page break.
    EXPECT_EQ(GefundeneZeilen(seiten, erwartet), Folge(static_cast<int>(erwartet.size())));
    // Every page continues under the repeated column headers.
    for (std::size_t i = 0; i < seiten.size(); ++i)
        EXPECT_TRUE(Enthaelt(seiten[i], "Plz. Spieler Verein Sp Spiele Diff."))
            << "Seite " << i + 1;
    // The note is checked only on the last page, with the full league's minimum of 5.
    EXPECT_TRUE(Enthaelt(seiten.back(), "Es wurden nur Spieler mit mindestens 5 Spielteilnahmen"));
    FusszeilenPruefen(seiten, voll.a.L());
}

TEST_F(PdfRanglisteTest, DoppelJedesPaarUndHinweisJeMindestzahl) {
    Anwendung& k = p.Kopie();
    Rechnen r(k);
    // The double rankings are computed on the copy before the document is written.
    r.DoppelBilanzBerechnen({.runde = Runde::Saison});
    const int mindest = r.MindestDoppel(Runde::Saison);
    r.DoppelRanglisteBerechnen(mindest, 0);
    ASSERT_GT(r.DoppelRanglisteAnzahl(), 0);
    std::vector<std::string> erwartet;
    for (int platz = 1; platz <= r.DoppelRanglisteAnzahl(); ++platz) {
        // DoppelRangliste gives, by place from 1, the index of a pair in DoppelPaar.
        const DoppelPaarZeile& z = r.DoppelPaar[r.DoppelRangliste[platz]];
        erwartet.push_back(PaarName(p, z.SpielerA, z.SpielerB) + " " + p.Kurzname(z.Team) + " " +
                           std::to_string(z.EinsaetzeGesamt) + " " + std::to_string(z.SiegeGesamt) +
                           " : " + std::to_string(z.NiederlagenGesamt) + " " +
                           MitVorzeichen(z.SiegeGesamt - z.NiederlagenGesamt));
    }
    const auto dateien = PdfDoppel(p.u.a(), p.Optionen(PdfArt::Doppel, {}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "Doppel.pdf"});
    const auto seiten = PdfSeiten(dateien[0]);
    std::string alles;
    for (const auto& s : seiten) alles += s;
    EXPECT_TRUE(Enthaelt(alles, "Doppel-Rangliste"));
    EXPECT_EQ(GefundeneZeilen(seiten, erwartet), Folge(static_cast<int>(erwartet.size())));
    FusszeilenPruefen(seiten, p.u.liga());

    // The note speaks of one game in the singular.
    struct Fall {
        int minimum;
        const char* hinweis;
    };
    // Each case sets the double minimum directly, with MinManuell set to 0, writes Doppel.pdf
    // again and reads it back. A minimum of 1 must give the singular "Spielteilnahme".
    for (const Fall& f :
         {Fall{1, "Es wurden nur Doppel mit mindestens 1 Spielteilnahme gewertet."},
          Fall{3, "Es wurden nur Doppel mit mindestens 3 Spielteilnahmen gewertet."}}) {
        LigaEinstellungen& e = p.u.liga().Einstellungen;
        e.MinManuell = 0;
        e.MinDoppel = f.minimum;
        const auto d = PdfDoppel(p.u.a(), p.Optionen(PdfArt::Doppel, {}));
        ASSERT_EQ(d.size(), 1u);
        std::string text;
        for (const auto& s : PdfSeiten(d[0])) text += s;
        EXPECT_TRUE(Enthaelt(text, f.hinweis)) << f.minimum;
    }
}

TEST_F(PdfRanglisteTest, DoppelNachNummernJeEinAbschnitt) {
    Anwendung& k = p.Kopie();
    SystemAnwenden(k, k.L().Einstellungen.Spielsystem);
    // The number of doubles is clamped to 0 to 3, and at least two are needed for an order to be
    // checked.
    const int doppel = std::clamp(k.system.DoppelAnzahl, 0, 3);
    ASSERT_GT(doppel, 1);
    const auto dateien = PdfDoppel(p.u.a(), p.Optionen(PdfArt::Doppel, {4}));
    ASSERT_EQ(dateien.size(), 1u);
    std::string alles;
    for (const auto& s : PdfSeiten(dateien[0])) alles += s;
    std::size_t vorher = 0;
    // Each "Doppel Nr. d" heading must appear, and at or after the position of the one before it.
    for (int d = 1; d <= doppel; ++d) {
        const std::size_t stelle = alles.find("Doppel Nr. " + std::to_string(d));
        ASSERT_NE(stelle, std::string::npos) << d;
        EXPECT_GE(stelle, vorher);
        vorher = stelle;
    }
    // No heading beyond the last double of the game system.
    EXPECT_EQ(alles.find("Doppel Nr. " + std::to_string(doppel + 1)), std::string::npos);
}

}  // namespace
}  // namespace zemo::test
