// The address directory as PDF read back with pdftotext: the title, every team in slot order
// with its homepage, its match day with the alternative day and the ball colour, and each
// address it keeps under the league's role names; a team's block is not split across pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/wochentag.h"
#include "documents/pdf_anschriften.h"
#include "pdf_lesen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

class PdfAnschriftenTest : public ::testing::Test {
protected:
    PdfUmgebung p;
};

TEST_F(PdfAnschriftenTest, JedesTeamMitSpieltagUndAnschriften) {
    TeamDaten& team = p.u.liga().team(1);
    team.Homepage.set("www.ttc-weiß.de");
    team.Spieltag = 2;  // Mittwoch
    team.Zeit.set("19:30");
    team.Spieltag2 = 5;  // Freitag
    team.Ballfarbe.set("weiß");
    for (AnschriftDaten& an : team.Anschriften) {
        an.Name.set("");
        an.Vorname.set("");
    }
    AnschriftDaten& mf = team.Anschriften[0];
    mf.Vorname.set("Jürgen");
    mf.Name.set("Groß");
    mf.Strasse.set("Hauptstraße 5");
    mf.Ort.set("12345 Musterstadt");
    mf.Telefon.set("01234 1111");
    mf.Mobil.set("");
    mf.Fax.set("");
    mf.Dienst.set("0555 22");
    mf.EMail.set("jg@example.org");
    TeamDaten& zwei = p.u.liga().team(2);
    zwei.Homepage.set("");
    zwei.Spieltag2 = 0;
    zwei.Ballfarbe.set("");

    const auto dateien = PdfAnschriften(p.u.a(), p.Optionen(PdfArt::Anschriften, {}));
    ASSERT_EQ(dateien, std::vector<fs::path>{p.ordner / "Anschriften.pdf"});
    const auto seiten = PdfSeiten(dateien[0]);
    ASSERT_FALSE(seiten.empty());
    EXPECT_TRUE(Enthaelt(seiten[0], "Komplettes Anschriftenverzeichnis"));
    FusszeilenPruefen(seiten, p.L());

    const std::string titel = p.L().Einstellungen.AnschriftTitel[0].get();
    ASSERT_FALSE(titel.empty());
    EXPECT_EQ(
        GefundeneZeilen(seiten, {p.Verein(1) + " (Internet : www.ttc-weiß.de)",
                                 "Spieltag : Mittwoch, 19:30 (alternativ Freitag) - Ballfarbe weiß",
                                 titel + " : Jürgen Groß, Hauptstraße 5, 12345 Musterstadt",
                                 "Tel: 01234 1111, Dienst: 0555 22", "E-Mail: jg@example.org"}),
        Folge(5));

    // Every team in slot order; the second without homepage, alternative day or ball colour.
    std::vector<std::string> teams;
    for (int t = 1; t <= kTeams; ++t)
        if (p.L().team(t).belegt()) teams.push_back(p.Verein(t));
    std::vector<int> folge;
    for (const auto& s : seiten)
        for (const auto& z : KompakteZeilen(s))
            for (std::size_t i = 0; i < teams.size(); ++i)
                if (OhneLeer(z) == OhneLeer(teams[i]) ||
                    OhneLeer(z).rfind(OhneLeer(teams[i] + " (Internet : "), 0) == 0)
                    folge.push_back(static_cast<int>(i));
    EXPECT_EQ(folge, Folge(static_cast<int>(teams.size())));
    // Team 2's match day line has neither the alternative day nor the ball colour.
    std::vector<std::string> zeilen;
    for (const auto& seite : seiten)
        for (const auto& z : KompakteZeilen(seite))
            if (!z.empty()) zeilen.push_back(z);
    const auto kopf = std::find_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
        return OhneLeer(z) == OhneLeer(p.Verein(2));
    });
    ASSERT_TRUE(kopf != zeilen.end() && kopf + 1 != zeilen.end());
    std::string tag = "Spieltag : " + WochentagName(zwei.Spieltag);
    if (!zwei.Zeit.leer()) tag += ", " + zwei.Zeit.get();
    EXPECT_EQ(OhneLeer(*(kopf + 1)), OhneLeer(tag));
}

TEST_F(PdfAnschriftenTest, TeamblockBleibtAufEinerSeite) {
    const auto dateien = PdfAnschriften(p.u.a(), p.Optionen(PdfArt::Anschriften, {}));
    ASSERT_EQ(dateien.size(), 1u);
    const auto seiten = PdfSeiten(dateien[0]);
    ASSERT_GE(seiten.size(), 2u) << "the sample league's addresses fill more than a page";
    // Each page after the first begins with a team heading, never inside a block.
    for (std::size_t i = 1; i < seiten.size(); ++i) {
        const auto zeilen = KompakteZeilen(seiten[i]);
        std::string erste;
        for (const auto& z : zeilen)
            if (!z.empty()) {
                erste = z;
                break;
            }
        bool team = false;
        for (int t = 1; t <= kTeams; ++t)
            team = team ||
                   (p.L().team(t).belegt() && OhneLeer(erste).rfind(OhneLeer(p.Verein(t)), 0) == 0);
        EXPECT_TRUE(team) << "Seite " << i + 1 << ": " << erste;
    }
}

}  // namespace
}  // namespace zemo::test
