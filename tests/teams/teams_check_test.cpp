/*
 * Tests the team check report and its printout. The fixture sets up game system 1 with four
 * singles and two doubles per side, and a Hinrunde of three teams whose matches are stored out of
 * date order. The tests compare the dialog's report with a reference file line for line. They
 * check that changing a box recomputes the report while only closing writes the settings, and that
 * out-of-range settings fall back to the first entry. They also check how SES and JES players are
 * counted, that positions beyond the system do not count, and how the print document splits lines
 * into pages.
 */
#include "teams/teams_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;

using Vier = std::vector<int>;
using Paare = std::vector<std::pair<int, int>>;

// Strips a trailing carriage return so a reference file with CRLF line ends compares equal to the
// report lines; an unreadable file yields an empty vector, which fails the size assertion of the
// caller.
std::vector<std::string> ZeilenAus(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    std::vector<std::string> v;
    for (std::string z; std::getline(ein, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        v.push_back(z);
    }
    return v;
}

// Each test gets a fresh environment, and `l` refers to its league data.
class TeamsCheckTest : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();

    void SetUp() override {
        // Four singles positions and two doubles per side.
        Spielsystem& sys = *u.a().katalog.system(1);
        sys.Name.set("Vierer");
        sys.AnzahlSpieler = 4;
        sys.AnzahlDoppel = 2;
        sys.AnzahlSpiele = 10;
        l.Einstellungen.Spielsystem = 1;
        l.Einstellungen.SystemVariabel = 0;
        l.Einstellungen.Nummerierung = 0;
    }

    // Side `d` is 0 for the home team and 1 for the guest, as `Spiel` calls it; only as many slots
    // as given are written, and values are narrowed to u8, with 0 written where no player stands.
    void Seite(SpielDaten& m, int d, const Vier& einzel, const Paare& doppel) {
        for (std::size_t q = 0; q < einzel.size(); ++q)
            m.Aufstellung[d][q] = static_cast<u8>(einzel[q]);
        for (std::size_t n = 0; n < doppel.size(); ++n) {
            m.Doppel[d][n][0] = static_cast<u8>(doppel[n].first);
            m.Doppel[d][n][1] = static_cast<u8>(doppel[n].second);
        }
    }
    // Status and walkover flag default to 0, so only the special matches pass them; the match is
    // returned so callers can change it further.
    SpielDaten& Spiel(int h, int s, int heim, int gast, const char* datum, const Vier& he,
                      const Paare& hd, const Vier& ge, const Paare& gd, int status = 0,
                      int kampflos = 0) {
        SpielDaten& m = l.spiel(h, s);
        m.HeimTeam = static_cast<u8>(heim);
        m.GastTeam = static_cast<u8>(gast);
        m.Datum.set(datum);
        Seite(m, 0, he, hd);
        Seite(m, 1, ge, gd);
        m.Status = static_cast<u8>(status);
        m.Kampflos = static_cast<u8>(kampflos);
        return m;
    }

    // The prepared Hinrunde: Adler (1), Adler II (2), Bären (3); the match slots are not in
    // date order.
    void HinrundeAnlegen() {
        // Both Adler teams have the same name and differ only in the last argument, so the report
        // prints "Adler" for each.
        TeamAnlegen(l, 1, "Adler", 1);
        TeamAnlegen(l, 2, "Adler", 2);
        TeamAnlegen(l, 3, "Bären", 1);

        SpielerAnlegen(l, 1, "Anna", "Alt", 1, 1);
        SpielerAnlegen(l, 2, "Bernd", "Bau", 1, 2);
        SpielerAnlegen(l, 3, "Carl", "Dorn", 1, 3);
        SpielerAnlegen(l, 4, "Dora", "Eck", 1, 4);
        SpielerAnlegen(l, 8, "Ida", "Igel", 1, 5);
        // Ida is marked JES, Rolf reserve and Jan SES, so each report section has a candidate.
        l.spieler(8).JES = 1;
        SpielerAnlegen(l, 6, "Fritz", "Gold", 2, 1);
        // Fritz is created for team 2 and again for team 1 with extra arguments, so the same
        // player number appears in both line-ups.
        SpielerAnlegen(l, 6, "Fritz", "Gold", 1, 6, 2, "II/1");
        SpielerAnlegen(l, 7, "Gerd", "Hahn", 1, 7, 1, "III/6");
        SpielerAnlegen(l, 10, "Kurt", "Kern", 1, 8);
        SpielerAnlegen(l, 19, "Rolf", "Reis", 1, 9);
        l.spieler(19).Reserve = 1;

        SpielerAnlegen(l, 11, "Lena", "Lang", 2, 2);
        SpielerAnlegen(l, 12, "Max", "Mohr", 2, 3);
        SpielerAnlegen(l, 13, "Nina", "Nolte", 2, 4);
        SpielerAnlegen(l, 18, "Uwe", "Ulm", 2, 5);

        SpielerAnlegen(l, 9, "Jan", "Jung", 3, 1);
        l.spieler(9).SES = 1;
        SpielerAnlegen(l, 14, "Olga", "Ott", 3, 2);
        SpielerAnlegen(l, 15, "Paul", "Pohl", 3, 3);
        SpielerAnlegen(l, 16, "Rita", "Rau", 3, 4);
        SpielerAnlegen(l, 17, "Sven", "Sauer", 3, 5);

        // `a` is Adler's usual line-up with Gerd (7), `ai` puts Ida (8) in his place, `b` is Adler
        // II with Fritz, and `c` fields only three Bären players.
        const Vier a = {2, 3, 4, 7};
        const Paare ad = {{2, 3}, {4, 7}};
        const Vier ai = {2, 3, 4, 8};
        const Paare aid = {{2, 3}, {4, 8}};
        const Vier b = {6, 11, 12, 13};
        const Paare bd = {{6, 11}, {12, 13}};
        const Vier c = {14, 15, 16, 0};
        const Paare cd = {{14, 15}, {16, 0}};

        // The trailing numbers give each counted match's place by date; the walkover, the
        // incomplete match and the unplayed one carry none. The checks below rely on that: Gerd
        // plays on 12.09, 19.09, 03.10 and 17.10, which makes four counted matches, not six.
        Spiel(1, 1, 1, 3, "24.10.2025", ai, aid, c, cd);  // 8
        Spiel(1, 2, 1, 2, "20.10.2025", {1, 6, 7, 8}, {{1, 6}, {7, 8}}, {18, 11, 12, 13}, bd, 0,
              2);  // walkover
        Spiel(1, 3, 1, 2, "05.09.2025", {2, 3, 10, 6}, {{6, 2}, {3, 10}}, {11, 12, 13, 18},
              {{11, 12}, {13, 18}});                                                   // 1
        Spiel(1, 4, 1, 2, "03.10.2025", a, ad, b, bd);                                 // 5
        Spiel(1, 5, 1, 3, "12.09.2025", a, ad, {9, 14, 15, 16}, {{14, 15}, {16, 9}});  // 2
        Spiel(1, 6, 1, 3, "01.10.2025", {1, 7, 8, 6}, {{1, 7}, {8, 6}}, {9, 17, 14, 15},
              {{9, 17}, {14, 15}}, kStatusUnvollstaendig);                        // incomplete
        Spiel(1, 7, 1, 2, "19.09.2025", a, ad, b, bd);                            // 3
        Spiel(1, 8, 1, 3, "26.09.2025", ai, aid, c, cd);                          // 4
        Spiel(1, 9, 1, 2, "17.10.2025", a, ad, b, bd);                            // 7
        Spiel(1, 10, 1, 3, "10.10.2025", {1, 2, 3, 4}, {{1, 2}, {3, 4}}, c, cd);  // 6
        // Adler II against Bären is not played and has empty line-ups.
        Spiel(1, 11, 2, 3, "31.10.2025", {}, {}, {}, {}, kStatusNichtGespielt);

        TeamDaten& t1 = l.team(1);
        // Index 0 holds the Hinrunde requests and index 1 the Rückrunde ones; the 1900 entry must
        // not be printed as a date.
        t1.TermineAblehnen[0][0].set(DatumWert(2025, 11, 14));
        t1.TermineAblehnen[0][2].set(DatumWert(2025, 11, 21));
        t1.TermineAblehnen[0][3].set(DatumWert(1900, 1, 1));  // not after it: no date
        t1.Wuensche[0].set("Heimspiele bitte freitags");
        TeamDaten& t3 = l.team(3);
        t3.TermineAblehnen[0][1].set(DatumWert(2025, 12, 5));
        t3.Wuensche[0].set("Keine Spiele in den Ferien");
        t3.TermineAblehnen[1][0].set(DatumWert(2026, 3, 1));
        t3.Wuensche[1].set("Nur sonntags");
    }

    // The lines of report section `titel` up to the next empty line after its list.
    static std::vector<std::string> Abschnitt(const std::vector<std::string>& b,
                                              const std::string& titel) {
        std::vector<std::string> v;
        std::size_t i = 0;
        while (i < b.size() && b[i] != titel) ++i;
        for (i += 2; i < b.size() && !b[i].empty(); ++i) v.push_back(b[i]);
        return v;
    }
};

TEST_F(TeamsCheckTest, BerichtDerHinrundeWieVorlage) {
    HinrundeAnlegen();
    // The minimum settings are stored as box indexes, one below the minimum they stand for.
    l.Einstellungen.CheckRunde = 0;
    l.Einstellungen.CheckStammMin = 2;   // at least 3
    l.Einstellungen.CheckErsatzMin = 0;  // at least 1
    TeamsCheck dlg(u.a());
    dlg.FormShow();
    EXPECT_EQ(dlg.Titel, "Teamcheck - Hinrunde");

    const auto soll = ZeilenAus(test::Testdatei("teamscheck_hinrunde.txt"));
    ASSERT_EQ(dlg.Bericht.size(), soll.size());
    // On a mismatch the message gives the one-based line number of the reference file.
    for (std::size_t i = 0; i < soll.size(); ++i) EXPECT_EQ(dlg.Bericht[i], soll[i]) << i + 1;
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(TeamsCheckTest, JedeAenderungDerBoxenRechnetNeuUndSchliessenSpeichert) {
    HinrundeAnlegen();
    l.Einstellungen.CheckStammMin = 2;
    TeamsCheck dlg(u.a());
    dlg.FormShow();
    const std::string stamm =
        "Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :";
    const std::string ersatz =
        "Folgende Ersatzspieler haben bereits an mehreren Spiele teilgenommen :";

    // Minimum 5: only the players whose run reached the fifth match stay.
    dlg.StammMinChange(4);
    // Kurt plays only the first counted match (05.09). Counted matches 2 to 6 make his fifth
    // missed one 10.10, and his run reaches 7 by 24.10.
    EXPECT_EQ(Abschnitt(dlg.Bericht, stamm),
              (std::vector<std::string>{"2 Spiele - Anna Alt (Adler ) [5. Spiel am 03.10.2025] !!!",
                                        "7 Spiele - Kurt Kern (Adler ) [5. Spiel am 10.10.2025]"}));

    // Minimum 4 for substitutes: the one with the noted fourth match stays.
    dlg.ErsatzMinChange(3);
    // Gerd's four counted matches meet the minimum of 4, and the fourth is on 17.10.
    EXPECT_EQ(Abschnitt(dlg.Bericht, ersatz),
              std::vector<std::string>{"4 Spiele - Gerd Hahn (Adler ) [4. Spiel am 17.10.2025]"});
    EXPECT_TRUE(
        Abschnitt(dlg.Bericht, "Folgende JES haben bereits an mehreren Spiele teilgenommen :")
            .empty());

    // The Rückrunde has no match yet; its requests are the second ones.
    dlg.RundeChange(1);
    EXPECT_EQ(dlg.Titel, "Teamcheck - Rückrunde");
    EXPECT_TRUE(Abschnitt(dlg.Bericht, stamm).empty());
    EXPECT_EQ(Abschnitt(dlg.Bericht, " Spiele pro Team :"),
              (std::vector<std::string>{"  Adler    0 Spiele", "  Adler    0 Spiele",
                                        "  Bären    0 Spiele"}));
    const auto forderungen = Abschnitt(dlg.Bericht, " Forderungen für die Spielplanerstellung :");
    ASSERT_EQ(forderungen.size(), 3u);  // up to the empty line after the first team
    EXPECT_EQ(forderungen[1], " - Termine ablehnen: ");
    EXPECT_EQ(forderungen[2], " - Wünsche: ");
    // The joined text separates lines with CRLF, as the searched substring shows.
    const std::string text = dlg.BerichtText();
    EXPECT_NE(text.find("Bären \r\n - Termine ablehnen: 01.03.2026\r\n - Wünsche: Nur sonntags"),
              std::string::npos);

    EXPECT_EQ(l.Einstellungen.CheckRunde, 0);  // stored only on close
    dlg.FormClose();
    EXPECT_EQ(l.Einstellungen.CheckRunde, 1);
    EXPECT_EQ(l.Einstellungen.CheckStammMin, 4);
    EXPECT_EQ(l.Einstellungen.CheckErsatzMin, 3);

    // A new dialog reads the stored indexes back and builds the same report.
    TeamsCheck wieder(u.a());
    wieder.FormShow();
    EXPECT_EQ(wieder.RundeIndex, 1);
    EXPECT_EQ(wieder.StammMinIndex, 4);
    EXPECT_EQ(wieder.ErsatzMinIndex, 3);
    EXPECT_EQ(wieder.Bericht, dlg.Bericht);
}

TEST_F(TeamsCheckTest, BeschaedigteEinstellungenGebenDenErstenEintrag) {
    // Every value lies beyond its box's entries, so each box falls back to index 0.
    l.Einstellungen.CheckRunde = 7;
    l.Einstellungen.CheckStammMin = 9;
    l.Einstellungen.CheckErsatzMin = 200;
    TeamsCheck dlg(u.a());
    dlg.FormShow();
    EXPECT_EQ(dlg.RundeIndex, 0);
    EXPECT_EQ(dlg.StammMinIndex, 0);
    EXPECT_EQ(dlg.ErsatzMinIndex, 0);
}

// A noted fourth match lists a JES player below the minimum, an SES player only by the
// count.
TEST_F(TeamsCheckTest, SesNurNachAnzahlJesAuchNachDatum) {
    HinrundeAnlegen();
    const std::string jes = "Folgende JES haben bereits an mehreren Spiele teilgenommen :";
    const std::string ses = "Folgende SES haben bereits an mehrere Spiele teilgenommen :";
    const std::string zeile = "4 Spiele - Gerd Hahn (Adler ) [4. Spiel am 17.10.2025]";

    // The last argument is the threshold: as SES, Gerd's four counted matches are listed at 4 but
    // not at 5.
    l.spieler(7).SES = 1;
    auto b = TeamsCheckBericht(l, u.a().katalog, 1, 1, 5);
    EXPECT_TRUE(Abschnitt(b, ses).empty());
    b = TeamsCheckBericht(l, u.a().katalog, 1, 1, 4);
    EXPECT_EQ(Abschnitt(b, ses), std::vector<std::string>{zeile});

    l.spieler(7).SES = 0;
    // As JES, Gerd is listed even at 5 because of his noted fourth match, and he no longer appears
    // among the substitutes.
    l.spieler(7).JES = 1;
    b = TeamsCheckBericht(l, u.a().katalog, 1, 1, 5);
    EXPECT_EQ(Abschnitt(b, jes), std::vector<std::string>{zeile});
    EXPECT_TRUE(Abschnitt(b,
                          "Folgende Ersatzspieler haben bereits an mehreren Spiele "
                          "teilgenommen :")
                    .empty());
}

// Positions beyond the game system's singles and doubles do not count as played.
TEST_F(TeamsCheckTest, NurPositionenDesSpielsystems) {
    TeamAnlegen(l, 1, "Adler");
    TeamAnlegen(l, 2, "Bären");
    SpielerAnlegen(l, 1, "Anna", "Alt", 1, 1);
    SpielerAnlegen(l, 2, "Bernd", "Bau", 1, 2);
    const char* daten[] = {"01.09.2025", "08.09.2025", "15.09.2025"};
    for (int s = 1; s <= 3; ++s)
        Spiel(1, s, 1, 2, daten[s - 1], {0, 0, 0, 0, 1}, {{0, 0}, {0, 0}, {2, 0}}, {}, {});
    auto b = TeamsCheckBericht(l, u.a().katalog, 1, 3, 1);
    const std::string stamm =
        "Folgende Stammspieler haben mehrere Spiele in Folge nicht gespielt :";
    EXPECT_EQ(Abschnitt(b, stamm), (std::vector<std::string>{"3 Spiele - Anna Alt (Adler )",
                                                             "3 Spiele - Bernd Bau (Adler )"}));

    // With six singles and three doubles both played every time.
    u.a().katalog.system(1)->AnzahlSpieler = 6;
    u.a().katalog.system(1)->AnzahlDoppel = 3;
    // The same matches now have both players inside the system, so the section is empty even at
    // the lowest threshold.
    b = TeamsCheckBericht(l, u.a().katalog, 1, 1, 1);
    EXPECT_TRUE(Abschnitt(b, stamm).empty());
}

TEST(TeamsCheckDruck, SeitenumbruchAmSeitenende) {
    std::vector<std::string> zeilen;
    for (int i = 1; i <= 13; ++i) zeilen.push_back("Zeile " + std::to_string(i));
    // Font 10 gives lines of 14; the text starts at 56 (fifth line); a page of 140 takes
    // the lines at 56, 70, 84, 98, 112 and 126.
    const DruckDokument d = DruckDokumentAufbauen("Kopf", zeilen, {140, 10});
    // Font 10 gives a line height of 14, as traced in the comment above.
    EXPECT_EQ(d.zeilenHoehe, 14);
    EXPECT_EQ(d.titel, "Kopf");
    EXPECT_EQ(d.ueberschrift, "Kopf");
    ASSERT_EQ(d.seiten.size(), 3u);
    // Only the first page carries the heading.
    EXPECT_TRUE(d.seiten[0].mitUeberschrift);
    EXPECT_FALSE(d.seiten[1].mitUeberschrift);
    const std::vector<std::size_t> anzahl = {6, 6, 1};
    int n = 0;
    for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_EQ(d.seiten[s].zeilen.size(), anzahl[s]) << s;
        for (std::size_t i = 0; i < anzahl[s]; ++i) {
            EXPECT_EQ(d.seiten[s].zeilen[i].y, 56 + 14 * static_cast<int>(i));
            EXPECT_EQ(d.seiten[s].zeilen[i].text, "Zeile " + std::to_string(++n));
        }
    }

    // One unit less and the sixth line moves to the next page; 40 % of 11 rounds to 15.
    EXPECT_EQ(DruckDokumentAufbauen("K", zeilen, {139, 10}).seiten[0].zeilen.size(), 5u);
    EXPECT_EQ(DruckDokumentAufbauen("K", zeilen, {1000, 11}).zeilenHoehe, 15);

    // A page too small for a single line still prints one per page.
    const DruckDokument klein = DruckDokumentAufbauen("K", zeilen, {20, 10});
    EXPECT_EQ(klein.seiten.size(), 13u);

    // No lines: one page with the heading.
    EXPECT_EQ(DruckDokumentAufbauen("K", {}, {140, 10}).seiten.size(), 1u);
}

TEST_F(TeamsCheckTest, DruckenMitLigaUndDatumImKopf) {
    HinrundeAnlegen();
    l.Einstellungen.Liga.set("Bezirksliga Süd");
    TeamsCheck dlg(u.a());
    dlg.FormShow();
    // At font 40 the report still needs more than one page. The date in the title is the one the
    // test environment supplies.
    const DruckDokument d = dlg.DruckenClick({3000, 40});
    EXPECT_EQ(d.titel, "Teamcheck Bezirksliga Süd (15.03.2026)");
    EXPECT_EQ(d.ueberschrift, d.titel);
    std::vector<std::string> gedruckt;
    for (const auto& s : d.seiten)
        for (const auto& z : s.zeilen) gedruckt.push_back(z.text);
    // Across all pages, the printed lines are exactly the report lines in order.
    EXPECT_EQ(gedruckt, dlg.Bericht);
    EXPECT_GT(d.seiten.size(), 1u);
}

}  // namespace
}  // namespace zemo
