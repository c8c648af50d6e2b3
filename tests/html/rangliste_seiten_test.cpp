// The singles and doubles ranking pages, checked against pages written out by hand for a small
// league of two teams in three pair crosses: equal balances, a player in no team, a player
// who changed club, a pair whose names are too long for the column; and the numbers of every
// ranking page of the sample season against the computation.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/namen.h"
#include "hilfe/beispielliga.h"
#include "html/kleine_liga.h"
#include "html/rangliste_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Six players a side in pairs of positions; two doubles, one first and one last.
SystemBau Dreier(int spieler = 6, int bilanzwertung = 0) {
    // Eight games, matching the eight results each match of the fixture receives; the player count
    // and the balance rule are the two parameters the section test varies.
    return {"Dreier", {{11, 12}, {1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}, {6, 5}, {12, 11}},
            spieler,  2,
            5,        bilanzwertung};
}

// Builds a two-match league in the constructor. u must stay declared before b, because members are
// constructed in declaration order and b is built from u.a().
class RanglistenSeitenTest : public ::testing::Test {
protected:
    RanglistenSeitenTest() : b(u.a()) {
        LigaEinstellungen& e = L().Einstellungen;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.Saison.set(2025);
        e.Spielsystem = 1;
        // These minimums, 2 and 1, reappear in the notes of the singles and doubles season pages.
        e.MinEinzel = 2;
        e.MinDoppel = 1;
        e.ExtraQuotient = 1;
        // All twelve entries of each option array are cleared first, so only the entries set below
        // are on. Singles 0, 3 and 6 give the three pages the byte tests read (Einzel, EinzelNoPK,
        // EinzelQuot), doubles 0 and 4 the season page and the page per doubles number, and team
        // entry 10 the links to player and pair pages.
        for (u8* satz : {e.HTMLEinzel, e.HTMLDoppel, e.HTMLTeam}) std::fill(satz, satz + 12, u8{0});
        e.HTMLEinzel[0] = e.HTMLEinzel[3] = e.HTMLEinzel[6] = 1;
        e.HTMLDoppel[0] = e.HTMLDoppel[4] = 1;
        e.HTMLTeam[10] = 1;
        // Registers the game system under number 1, the one Spielsystem selects above.
        SystemEintragen(u.a(), 1, Dreier());

        const int nord = b.Team("TTC Nord");
        // The second team carries a long name and the number 2, which its cell prints as "SV Süd
        // II".
        const int sued = b.Team("SV Süd", "Sportverein Süd", 2);
        const int post = b.Team("Post SV");
        // Slots 1..6 and 7..12 in line-up order.
        for (const char* name :
             {"Alt Anna", "Berg Bernd", "Cramer Carl", "Dach Dora", "Ernst Emil", "Fink Fritz"})
            Spieler(nord, name);
        // Slots 7 to 12; the first last name makes a pair long enough for the short doubles form.
        for (const char* name : {"Goldschmidt-Meier Gert", "Hahn Hugo", "Igel Ida", "Jung Jan",
                                 "Kahl Kai", "Lang Lena"})
            Spieler(sued, name);
        // Fritz Fink plays but stands in no team's list any more.
        L().team(nord).Kader[5] = KaderEintrag{};
        // Lena Lang came from Post SV: her old record (13) keeps her page.
        const int alt = Spieler(post, "Lang Lena");
        // The two records point at each other: the old one forward to slot 12, and slot 12 back
        // with a negative number. The pages link this player to the old record's page 013.
        L().spieler(alt).Wechsel.set(12);
        L().spieler(12).Wechsel.set(static_cast<std::int16_t>(-alt));

        // The return match swaps home and guest but keeps the same slots at the same positions.
        SpielDaten& hin = b.Spiel(1, 1, nord, sued, "12.09.2025");
        Besetzen(hin, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
        LigaBauer::Ergebnisse(hin, {1, 2, 5, 3, 4, 6, 1, 4});
        SpielDaten& rueck = b.Spiel(2, 1, sued, nord, "16.01.2026");
        Besetzen(rueck, {7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6});
        LigaBauer::Ergebnisse(rueck, {6, 1, 5, 2, 1, 3, 6, 5});
        fs::create_directories(site);
    }

    LigaDaten& L() { return u.liga(); }
    // Splits "Last First" at the first blank, so last names given here may not hold a blank.
    int Spieler(int team, const std::string& nachnameVorname) {
        const std::size_t blank = nachnameVorname.find(' ');
        return b.Spieler(team, nachnameVorname.substr(0, blank), nachnameVorname.substr(blank + 1));
    }
    // Line-ups in position order; doubles 1 are positions 1 and 2, doubles 2 are 3 and 4.
    static void Besetzen(SpielDaten& sp, std::initializer_list<int> heim,
                         std::initializer_list<int> gast) {
        LigaBauer::Aufstellung(sp, 0, heim);
        LigaBauer::Aufstellung(sp, 1, gast);
        // Each side's doubles are built from consecutive slots after its first player: home 1+2
        // and 3+4, guest 7+8 and 9+10, as doubles 1 and 2.
        for (int seite = 0; seite < 2; ++seite) {
            const int erster = sp.Aufstellung[seite][0];
            LigaBauer::Doppel(sp, seite, 1, erster, erster + 1);
            LigaBauer::Doppel(sp, seite, 2, erster + 2, erster + 3);
        }
    }
    // Each writer returns the season page's path; its other pages are written beside it in site.
    fs::path Einzel() { return EinzelSeitenSchreiben(u.a(), zufall, site); }
    fs::path Doppel() { return DoppelSeitenSchreiben(u.a(), zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    // Default member initializer that uses u, which is declared and so constructed before it.
    fs::path site = u.ordner / "HTML" / "Kreisliga";
};

const std::string Auswahlzeile =
    "   <select name=\"Auswahl\" size=1 "
    "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)\">";

// Head, body start, selection box (when there are options), heading and the centred block.
std::vector<std::string> Anfang(const std::string& titel,
                                const std::vector<std::string>& optionen) {
    // KopfZeilen learns whether a selection box follows, and the option test expects a <SCRIPT>
    // tag on exactly the pages with a box.
    std::vector<std::string> z = KopfZeilen(titel, !optionen.empty());
    z.push_back("<BODY class=\"MainFrame\">");
    if (!optionen.empty()) {
        Anhaengen(z, {"<form>", "<div align=\"right\">", Auswahlzeile});
        Anhaengen(z, optionen);
        Anhaengen(z, {"  </select>", "</div>"});
    }
    Anhaengen(z, {"<br>", "<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>",
                  "<div align=\"center\">", "<br>"});
    return z;
}

using Zeilen = std::vector<std::vector<std::string>>;

// One table of a page: heading (or none), the column heads and the rows.
std::vector<std::string> Abschnitt(const std::string& ueberschrift, const std::string& breite,
                                   bool quotient, const Zeilen& zeilen) {
    // Singles pages use 180 for the name column, doubles pages 240. A quotient page has one
    // 70-wide column where balance pages have two 50-wide ones.
    std::vector<std::string> z;
    if (!ueberschrift.empty()) z.push_back(ueberschrift);
    Anhaengen(z, {"", "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">", "   <tr>",
                  "\t<td width=\"40\" class=\"TabelleTop\">Platz</td>",
                  "\t<td width=\"" + breite + "\" class=\"TabelleTop\">Spieler</td>",
                  "\t<td width=\"160\" class=\"TabelleTop\">Verein</td>",
                  "\t<td width=\"35\" class=\"TabelleTop\">SP</td>"});
    if (quotient)
        z.push_back("\t<td width=\"70\" class=\"TabelleTop\">Quotient</td>");
    else
        Anhaengen(z, {"\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>",
                      "\t<td width=\"50\" class=\"TabelleTop\">Diff.</td>"});
    z.push_back("   </tr>");
    for (const std::vector<std::string>& zeile : zeilen) Anhaengen(z, zeile);
    Anhaengen(z, {"</table>", "<br>"});
    return z;
}

// A row: place, name, team, games played, then "won : lost" and the difference, or the
// quotient alone.
std::vector<std::string> Zeile(const std::string& platz, const std::string& breite,
                               const std::string& name, const std::string& verein,
                               const std::vector<std::string>& werte) {
    // The SP cell is fixed at 2, because every player and pair of the fixture took part in both
    // matches.
    std::vector<std::string> z = {
        "   <tr>", "\t    <td width=\"40\" class=\"TabelleFelderC\">" + platz + "</td>",
        "\t    <td width=\"" + breite + "\" class=\"TabelleFelder\">" + name + "</td>",
        "\t    <td width=\"160\" class=\"TabelleFelder\">" + verein + "</td>",
        "\t    <td width=\"35\" class=\"TabelleFelderC\">2</td>"};
    // A single value means the quotient cell; two values are the balance and the difference.
    if (werte.size() == 1)
        z.push_back("\t    <td width=\"70\" class=\"TabelleFelderC\">" + werte[0] + "</td>");
    else
        for (const std::string& w : werte)
            z.push_back("\t    <td width=\"50\" class=\"TabelleFelderC\">" + w + "</td>");
    z.push_back("   </tr>");
    return z;
}

std::string Link(const std::string& ziel, const std::string& text) {
    return "<a href=\"" + ziel + "\">" + text + "</a>";
}
// The first team has no number, so its link text ends in a blank where the second prints II.
const std::string Nord = Link("Team/01.htm", "TTC Nord ");
const std::string Sued = Link("Team/02.htm", "SV Süd II");
// Every singles player of the fixture by slot: name cell and team cell.
struct Spielerzelle {
    std::string name, verein;
};
// Index 0 stays empty so the slot numbers from the fixture index the array directly.
const Spielerzelle Sp[] = {
    {},
    {Link("Spieler/001.htm", "Anna Alt"), Nord},
    {Link("Spieler/002.htm", "Bernd Berg"), Nord},
    {Link("Spieler/003.htm", "Carl Cramer"), Nord},
    {Link("Spieler/004.htm", "Dora Dach"), Nord},
    {Link("Spieler/005.htm", "Emil Ernst"), Nord},
    {"Fritz Fink", "&nbsp;"},  // in no team's list: no page, no team
    {Link("Spieler/007.htm", "Gert Goldschmidt-Meier"), Sued},
    {Link("Spieler/008.htm", "Hugo Hahn"), Sued},
    {Link("Spieler/009.htm", "Ida Igel"), Sued},
    {Link("Spieler/010.htm", "Jan Jung"), Sued},
    {Link("Spieler/011.htm", "Kai Kahl"), Sued},
    {Link("Spieler/013.htm", "Lena Lang"), Sued},  // her page is her old record's
};

std::vector<std::string> E(const std::string& platz, int p, const std::vector<std::string>& w) {
    return Zeile(platz, "180", Sp[p].name, Sp[p].verein, w);
}

// The three balances a player can reach over two games, with the difference signed as Diff prints
// it.
const std::vector<std::string> Gewinner = {"2 : 0", "+2"}, Verlierer = {"0 : 2", "-2"},
                               Remis = {"1 : 1", "0"};

// An empty note or closing tag is left out. Singles pages close with "</Form>" and doubles pages
// with "</form>", so callers pass the exact case.
std::vector<std::string> Ende(const std::string& notiz, const std::string& form) {
    std::vector<std::string> z;
    if (!notiz.empty()) z.push_back(notiz);
    z.push_back("</div>");
    if (!form.empty()) z.push_back(form);
    return z;
}

// Only the first option has a blank after its value. An unselected first line reads
// value="Einzel.htm" >, and a selected one has two blanks before Selected.
const std::vector<std::string> EinzelOptionen(const std::string& aktuell) {
    const auto sel = [&](const std::string& datei) { return datei == aktuell ? " Selected" : ""; };
    return {
        "       <option value=\"Einzel.htm\" " + std::string(sel("Einzel.htm")) + ">Gesamte Saison",
        "       <option value=\"EinzelNoPK.htm\"" + std::string(sel("EinzelNoPK.htm")) +
            ">Kein Paarkreuz",
        "       <option value=\"EinzelQuot.htm\"" + std::string(sel("EinzelQuot.htm")) +
            ">Quotient"};
}

// Matches MinEinzel 2 from the fixture; with 1 the noun turns singular, as the minimum test
// checks.
const std::string NotizZwei =
    "<div class=\"kleinBold\">Es wurden nur Spieler mit mindestens 2 Spielteilnahmen "
    "gewertet.</div>";

// In the upper pair cross, slots 1 and 7 both stand at 2 : 0 and share place 1, so slot 2 follows
// as 3. Tied rows appear in slot order in these singles tables, and the lower heading is indented
// differently from the other two, which the byte comparison keeps.
TEST_F(RanglistenSeitenTest, PairCrossRankingByteForByte) {
    EXPECT_EQ(Einzel(), site / "Einzel.htm");

    std::vector<std::string> z = Anfang("Paarkreuzrangliste", EinzelOptionen("Einzel.htm"));
    // Equal balances print their place once; the place after them counts the rows.
    Anhaengen(z, Abschnitt("\t<div class=\"NormalFett\">Oberes Paarkreuz</div>", "180", false,
                           {E("1.", 1, Gewinner), E("&nbsp;", 7, Gewinner), E("3.", 2, Verlierer),
                            E("&nbsp;", 8, Verlierer)}));
    Anhaengen(z, Abschnitt("\t<div class=\"NormalFett\">Mittleres Paarkreuz</div>", "180", false,
                           {E("1.", 9, Gewinner), E("2.", 3, Remis), E("&nbsp;", 10, Remis),
                            E("4.", 4, Verlierer)}));
    // Slot 6 ranks here although no team lists that player; all four in the lower cross end at 1 :
    // 1 and share place 1.
    Anhaengen(z, Abschnitt("   <div class=\"NormalFett\">Unteres Paarkreuz</div>", "180", false,
                           {E("1.", 5, Remis), E("&nbsp;", 6, Remis), E("&nbsp;", 11, Remis),
                            E("&nbsp;", 12, Remis)}));
    Anhaengen(z, Ende(NotizZwei, "</Form>"));
    // The whole file must equal the expected lines plus the footer, and writing must leave no user
    // message.
    EXPECT_EQ(Seite("Einzel.htm"), Datei(z) + Fuss());
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(RanglistenSeitenTest, RankingWithoutPairCrossByteForByte) {
    Einzel();
    const std::string titel = "Einzelrangliste nicht nach Paarkreuz getrennt";
    std::vector<std::string> z = Anfang(titel, EinzelOptionen("EinzelNoPK.htm"));
    // Twelve rows in one table: three winners, six at 1 : 1 and three losers, so the printed
    // places are 1., 4. and 10.
    Anhaengen(z, Abschnitt("", "180", false,
                           {E("1.", 1, Gewinner), E("&nbsp;", 7, Gewinner),
                            E("&nbsp;", 9, Gewinner), E("4.", 3, Remis), E("&nbsp;", 5, Remis),
                            E("&nbsp;", 6, Remis), E("&nbsp;", 10, Remis), E("&nbsp;", 11, Remis),
                            E("&nbsp;", 12, Remis), E("10.", 2, Verlierer),
                            E("&nbsp;", 4, Verlierer), E("&nbsp;", 8, Verlierer)}));
    Anhaengen(z, Ende(NotizZwei, "</Form>"));
    EXPECT_EQ(Seite("EinzelNoPK.htm"), Datei(z) + Fuss());
}

TEST_F(RanglistenSeitenTest, QuotientRankingByteForByte) {
    Einzel();
    // Fritz Fink stands in no team's list, so nobody computes a quotient for him: 0.
    std::vector<std::string> z =
        Anfang("Einzelrangliste nach Quotient", EinzelOptionen("EinzelQuot.htm"));
    // The slot-6 player drops from the 1 : 1 group to 0 %, so the groups hold three, five and four
    // rows and the places are 1., 4. and 9.
    Anhaengen(
        z, Abschnitt("", "180", true,
                     {E("1.", 1, {"100 %"}), E("&nbsp;", 7, {"100 %"}), E("&nbsp;", 9, {"100 %"}),
                      E("4.", 3, {"50 %"}), E("&nbsp;", 5, {"50 %"}), E("&nbsp;", 10, {"50 %"}),
                      E("&nbsp;", 11, {"50 %"}), E("&nbsp;", 12, {"50 %"}), E("9.", 2, {"0 %"}),
                      E("&nbsp;", 4, {"0 %"}), E("&nbsp;", 6, {"0 %"}), E("&nbsp;", 8, {"0 %"})}));
    Anhaengen(z, Ende(NotizZwei, "</Form>"));
    EXPECT_EQ(Seite("EinzelQuot.htm"), Datei(z) + Fuss());
}

// The pairs of the fixture by their number in the season's doubles list.
std::vector<std::string> D(const std::string& platz, int nr,
                           const std::vector<std::string>& werte) {
    // The sample test switches to the short form from 28 characters on. Here the short form puts
    // the initial and a dot straight before the last name.
    static const Spielerzelle paare[] = {
        {},
        {Link("Doppel/001.htm", "Anna Alt / Bernd Berg"), Nord},
        {Link("Doppel/002.htm", "Carl Cramer / Dora Dach"), Nord},
        {Link("Doppel/003.htm", "Ida Igel / Jan Jung"), Sued},
        // 29 characters in the four names: the short form.
        {Link("Doppel/004.htm", "G.Goldschmidt-Meier / H.Hahn"), Sued},
    };
    return Zeile(platz, "240", paare[nr].name, paare[nr].verein, werte);
}

// Same spacing rule as the singles options: a blank follows only the first value.
std::vector<std::string> DoppelOptionen(bool saison) {
    return {"       <option value=\"Doppel.htm\" " + std::string(saison ? " Selected" : "") +
                ">Gesamte Saison",
            "       <option value=\"DoppelPK.htm\"" + std::string(saison ? "" : " Selected") +
                ">Nach Paarkreuz"};
}

// Season table: pair 1 wins both, pairs 2 and 4 end 1 : 1 and share place 2, and pair 3 loses both
// and is 4. MinDoppel 1 gives the singular note.
TEST_F(RanglistenSeitenTest, DoublesRankingsByteForByte) {
    EXPECT_EQ(Doppel(), site / "Doppel.htm");

    std::vector<std::string> z = Anfang("Doppelrangliste", DoppelOptionen(true));
    Anhaengen(z, Abschnitt("", "240", false,
                           {D("1.", 1, Gewinner), D("2.", 2, Remis), D("&nbsp;", 4, Remis),
                            D("4.", 3, Verlierer)}));
    Anhaengen(z, Ende("<div class=\"kleinBold\">Es wurden nur Doppel mit mindestens 1 "
                      "Spielteilnahme gewertet.</div>",
                      "</form>"));
    EXPECT_EQ(Seite("Doppel.htm"), Datei(z) + Fuss());

    // One table per doubles number, and no minimum.
    z = Anfang("Doppelrangliste nach Paarkreuz getrennt", DoppelOptionen(false));
    // Pairs 1 and 4 played as doubles 1, and pairs 2 and 3 as doubles 2, so each number's table
    // holds two rows.
    Anhaengen(z, Abschnitt("<div align=\"center\" class=\"Uberschrift2\">Doppel Nr. 1</div>", "240",
                           false, {D("1.", 1, Gewinner), D("2.", 4, Remis)}));
    Anhaengen(z, Abschnitt("<div align=\"center\" class=\"Uberschrift2\">Doppel Nr. 2</div>", "240",
                           false, {D("1.", 2, Remis), D("2.", 3, Verlierer)}));
    Anhaengen(z, Ende("", "</form>"));
    EXPECT_EQ(Seite("DoppelPK.htm"), Datei(z) + Fuss());
}

// The section headings of a page, in order, and the number of tables.
struct Gliederung {
    std::vector<std::string> ueberschriften;
    int tabellen = 0;
};
// Counts each "<table" by searching again one character past the last hit. It also collects the
// word before " Paarkreuz" from each NormalFett heading, in page order.
Gliederung GliederungVon(const std::string& seite) {
    Gliederung g;
    std::size_t pos = 0;
    while ((pos = seite.find("<table", pos)) != std::string::npos) {
        ++g.tabellen;
        ++pos;
    }
    const std::regex kopf("NormalFett\">([A-Za-z]+) Paarkreuz<");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), kopf);
         it != std::sregex_iterator(); ++it)
        g.ueberschriften.push_back((*it)[1]);
    return g;
}

// Rule 2 gives one table without headings, so the expected table count is the heading count but at
// least 1.
TEST_F(RanglistenSeitenTest, SectionsFollowThePairCrossesOfTheGameSystem) {
    struct Fall {
        int spieler, bilanzwertung;
        std::vector<std::string> ueberschriften;
    };
    // Four groups (each position) are shown as the two pair crosses.
    for (const Fall& f :
         {Fall{6, 0, {"Oberes", "Mittleres", "Unteres"}}, Fall{4, 0, {"Oberes", "Unteres"}},
          Fall{4, 1, {"Oberes", "Unteres"}}, Fall{6, 2, {}}}) {
        SCOPED_TRACE(::testing::Message() << f.spieler << " Spieler, Wertung " << f.bilanzwertung);
        // The system is registered again for each case, so the page is written under that case's
        // player count and rule.
        SystemEintragen(u.a(), 1, Dreier(f.spieler, f.bilanzwertung));
        Einzel();
        const std::string seite = Seite("Einzel.htm");
        const Gliederung g = GliederungVon(seite);
        EXPECT_EQ(g.ueberschriften, f.ueberschriften);
        EXPECT_EQ(g.tabellen, std::max<int>(1, static_cast<int>(f.ueberschriften.size())));
        // Carl Cramer plays at position 3: in the second section whenever there are several.
        const std::size_t carl = seite.find("Carl Cramer");
        // With one table the second find yields npos, the largest size_t, so carl > zweiteTabelle
        // is false, as a single section expects.
        const std::size_t zweiteTabelle = seite.find("<table", seite.find("<table") + 1);
        ASSERT_NE(carl, std::string::npos);
        EXPECT_EQ(carl > zweiteTabelle, f.ueberschriften.size() > 1);
    }
}

// The cell `nach` lines below the first line that holds `text`.
std::string ZelleNach(const std::string& seite, const std::string& text, int nach) {
    // Advances past nach line breaks from the first hit; text that is not found gives an empty
    // string. From a name cell, the third line on is the quotient cell, after the team and SP
    // cells.
    std::size_t pos = seite.find(text);
    for (int i = 0; i < nach && pos != std::string::npos; ++i) pos = seite.find("\r\n", pos) + 2;
    if (pos == std::string::npos) return "";
    return seite.substr(pos, seite.find("\r\n", pos) - pos);
}

TEST_F(RanglistenSeitenTest, QuotientIsPrintedByItsKindWithAndWithoutBase) {
    struct Fall {
        int art, basis;
        const char* anna;  // 2 : 0 in the upper pair cross
        const char* carl;  // 1 : 1 in the middle one
    };
    // Kind 1 prints percentages whatever the base. With kind 2, base 7 raises both numbers by 7 (9
    // to 16, 3 to 10). Kind 3 is checked only with base 5.
    for (const Fall& f : {Fall{1, 0, "100 %", "50 %"}, Fall{1, 7, "100 %", "50 %"},
                          Fall{2, 0, "9", "3"}, Fall{2, 7, "16", "10"}, Fall{3, 5, "11", "6"}}) {
        SCOPED_TRACE(::testing::Message() << "Art " << f.art << ", Basis " << f.basis);
        L().Einstellungen.ExtraQuotient = static_cast<u8>(f.art);
        L().Einstellungen.QuotientBasis.set(f.basis);
        Einzel();
        const std::string seite = Seite("EinzelQuot.htm");
        const std::string zelle = "\t    <td width=\"70\" class=\"TabelleFelderC\">";
        EXPECT_EQ(ZelleNach(seite, "Anna Alt", 3), zelle + f.anna + "</td>");
        EXPECT_EQ(ZelleNach(seite, "Carl Cramer", 3), zelle + f.carl + "</td>");
    }
}

// A half's note halves the season minimum: 3 gives 1.5 and so 2, 5 gives 2.5 and so 2, and 2 gives
// 1, while a season minimum of 0 prints no note. With MinManuell set, the halves use MinEinzelHin
// instead: 0 gives no note even with MinEinzel 4, and 3 gives 3.
TEST_F(RanglistenSeitenTest, MinimumNoteNamesTheMinimumOfThePeriod) {
    struct Fall {
        const char* seite;
        int einzel, doppel, manuell, hin;
        const char* notiz;  // none: no note
    };
    const std::string spieler = "Es wurden nur Spieler mit mindestens ";
    const std::string doppel = "Es wurden nur Doppel mit mindestens ";
    for (const Fall& f : {
             // A half takes half the season's minimum, a half rounded to the even number.
             Fall{"EinzelH.htm", 3, 0, 0, 0, "2 Spielteilnahmen "},
             Fall{"EinzelR.htm", 5, 0, 0, 0, "2 Spielteilnahmen "},
             Fall{"EinzelH.htm", 2, 0, 0, 0, "1 Spielteilnahme "},
             Fall{"Einzel.htm", 1, 0, 0, 0, "1 Spielteilnahme "},
             Fall{"Einzel.htm", 0, 0, 0, 0, nullptr},
             Fall{"EinzelH.htm", 4, 0, 1, 0, nullptr},
             Fall{"EinzelH.htm", 0, 0, 1, 3, "3 Spielteilnahmen "},
             Fall{"DoppelH.htm", 0, 3, 0, 0, "2 Spielteilnahmen "},
             Fall{"Doppel.htm", 0, 1, 0, 0, "1 Spielteilnahme "},
         }) {
        SCOPED_TRACE(::testing::Message() << f.seite << " " << f.einzel << "/" << f.doppel);
        LigaEinstellungen& e = L().Einstellungen;
        e.MinEinzel = static_cast<u8>(f.einzel);
        e.MinDoppel = static_cast<u8>(f.doppel);
        e.MinManuell = static_cast<u8>(f.manuell);
        e.MinEinzelHin = e.MinDoppelHin = static_cast<u8>(f.hin);
        // Switches on the half pages the cases read: singles 1 and 2, doubles 1.
        e.HTMLEinzel[1] = e.HTMLEinzel[2] = e.HTMLDoppel[1] = 1;
        Einzel();
        Doppel();
        const std::string seite = Seite(f.seite);
        // The page's first letter picks the player or the pair wording.
        const std::string& vorne = f.seite[0] == 'E' ? spieler : doppel;
        if (f.notiz)
            EXPECT_NE(seite.find(vorne + f.notiz + "gewertet.</div>"), std::string::npos);
        else
            EXPECT_EQ(seite.find("Es wurden nur"), std::string::npos);
    }
}

// In every case here, a kind shows the box exactly when more than one of its pages is written. The
// first case writes only the two season pages and gets none.
TEST_F(RanglistenSeitenTest, OptionsChooseThePagesAndTheSelectionBox) {
    struct Fall {
        std::vector<int> einzel, doppel;
        std::vector<std::string> seiten;  // besides "Einzel.htm" and "Doppel.htm"
        bool einzelBox, doppelBox;
    };
    for (const Fall& f : {
             Fall{{0}, {0}, {}, false, false},
             Fall{{0, 1, 2},
                  {0, 1, 2},
                  {"EinzelH.htm", "EinzelR.htm", "DoppelH.htm", "DoppelR.htm"},
                  true,
                  true},
             Fall{{0, 4, 5, 7, 8},
                  {0},
                  {"EinzelNoPKH.htm", "EinzelNoPKR.htm", "EinzelQuotH.htm", "EinzelQuotR.htm"},
                  true,
                  false},
             // The page per doubles number counts for the box like the halves do, so that the
             // two pages reach each other.
             Fall{{0}, {0, 4}, {"DoppelPK.htm"}, false, true},
         }) {
        SCOPED_TRACE(::testing::PrintToString(f.einzel) + ::testing::PrintToString(f.doppel));
        // Each case starts from an empty folder, so the listing holds only the pages written for
        // that case.
        fs::remove_all(site);
        fs::create_directories(site);
        LigaEinstellungen& e = L().Einstellungen;
        std::fill(std::begin(e.HTMLEinzel), std::end(e.HTMLEinzel), u8{0});
        std::fill(std::begin(e.HTMLDoppel), std::end(e.HTMLDoppel), u8{0});
        for (int k : f.einzel) e.HTMLEinzel[k] = 1;
        for (int k : f.doppel) e.HTMLDoppel[k] = 1;
        Einzel();
        Doppel();
        std::vector<std::string> seiten, soll = f.seiten;
        for (const auto& d : fs::directory_iterator(site)) seiten.push_back(d.path().filename());
        soll.insert(soll.end(), {"Einzel.htm", "Doppel.htm"});
        // Both lists are sorted, since directory_iterator gives no fixed order.
        std::sort(seiten.begin(), seiten.end());
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(seiten, soll);
        for (const char* s : {"Einzel.htm", "Doppel.htm"}) {
            const std::string seite = Seite(s);
            const bool box = s[0] == 'E' ? f.einzelBox : f.doppelBox;
            EXPECT_EQ(seite.find("<SCRIPT") != std::string::npos, box) << s;
            EXPECT_EQ(seite.find("<select") != std::string::npos, box) << s;
        }
    }
}

TEST_F(RanglistenSeitenTest, WithoutDetailPagesNoNameIsLinked) {
    // With team entry 10 off, no written page may link a player or a pair page.
    L().Einstellungen.HTMLTeam[10] = 0;
    Einzel();
    Doppel();
    for (const auto& d : fs::directory_iterator(site)) {
        const std::string seite = DateiInhalt(d.path());
        EXPECT_EQ(seite.find("Spieler/"), std::string::npos) << d.path();
        EXPECT_EQ(seite.find("Doppel/"), std::string::npos) << d.path();
        // The teams stay linked.
        EXPECT_NE(seite.find("href=\"Team/02.htm\""), std::string::npos) << d.path();
    }
}

// --- the sample season ------------------------------------------------------------------------

// The cells of the ranked rows of one table: name without its link, team, and the numbers.
struct GelesenZeile {
    std::string name, sp, spiele, diff;
};
// Splits the page at CRLF, and a line starting with <table opens a new table. Each body cell is
// kept with its tags stripped. At each row end, a row of exactly six cells yields name, SP, games
// and difference, while other rows, such as the five-cell quotient rows, are dropped.
std::vector<std::vector<GelesenZeile>> TabellenLesen(const std::string& seite) {
    std::vector<std::vector<GelesenZeile>> tabellen;
    // Column heads are indented by a single tab and use TabelleTop, so only body cells match.
    const std::regex zelle("\t    <td width=\"\\d+\" class=\"TabelleFelderC?\">(.*)</td>");
    const std::regex tag("<[^>]*>");
    std::vector<std::string> zellen;
    std::size_t pos = 0;
    while (pos < seite.size()) {
        const std::size_t ende = seite.find("\r\n", pos);
        const std::string z = seite.substr(pos, ende - pos);
        pos = ende + 2;
        std::smatch m;
        if (z.rfind("<table", 0) == 0) tabellen.emplace_back();
        if (std::regex_match(z, m, zelle))
            zellen.push_back(std::regex_replace(m[1].str(), tag, ""));
        if (z == "   </tr>" && zellen.size() == 6) {
            tabellen.back().push_back({zellen[1], zellen[3], zellen[4], zellen[5]});
        }
        // Cells are cleared at every row end, so a short row cannot spill into the next.
        if (z == "   </tr>") zellen.clear();
    }
    return tabellen;
}

// Positive differences get a plus sign, and zero and negative ones print as they are: 2 gives
// "+2", 0 gives "0", -2 gives "-2".
std::string Diff(long long d) { return (d > 0 ? "+" : "") + std::to_string(d); }

class RanglistenMusterliga : public ::testing::Test {
protected:
    // Singles entries 0 to 8 and doubles entries 0, 1, 2 and 4 are on, so every page the two tests
    // read is written. Team entry 10 links the names, which TabellenLesen strips again.
    void SetUp() override {
        Beispielliga(u);
        LigaEinstellungen& e = u.liga().Einstellungen;
        std::fill(e.HTMLEinzel, e.HTMLEinzel + 9, u8{1});
        for (int k : {0, 1, 2, 4}) e.HTMLDoppel[k] = 1;
        e.HTMLTeam[10] = 1;
        fs::create_directories(site);
    }
    // An expected row: name, games played, balance.
    static GelesenZeile Erwartet(const std::string& name, long long sp, long long s, long long n) {
        return {name, std::to_string(sp), std::to_string(s) + " : " + std::to_string(n),
                Diff(s - n)};
    }

    Umgebung u;
    ErsteAdresse zufall;
    fs::path site = u.ordner / "Seite";
};

// A player in the short doubles form: "V.Nachname", or "Nachname V.".
std::string Kurz(const LigaDaten& liga, const SpielerDaten& sp) {
    // The first name is cut by Utf8Anfang to length 1 and followed by a dot. SplNamen 1 puts the
    // last name first with a blank, and any other value writes the initial straight before the
    // last name.
    const std::string initial = Utf8Anfang(sp.Vorname.get(), 1) + ".";
    return liga.Einstellungen.SplNamen == 1 ? sp.Nachname.get() + " " + initial
                                            : initial + sp.Nachname.get();
}

void GleicheZeilen(const std::vector<GelesenZeile>& seite, const std::vector<GelesenZeile>& soll) {
    // ASSERT stops the test on a size mismatch, so the loop below never indexes past either
    // vector.
    ASSERT_EQ(seite.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seite[i].name, soll[i].name);
        EXPECT_EQ(seite[i].sp, soll[i].sp);
        EXPECT_EQ(seite[i].spiele, soll[i].spiele);
        EXPECT_EQ(seite[i].diff, soll[i].diff);
    }
}

// A fresh Rechnen per page recomputes the balances for that page's round and cross option. The
// page is converted from CP1252 to UTF-8 so its names compare with SpielerName.
TEST_F(RanglistenMusterliga, SinglesPagesPrintTheComputedBalances) {
    EinzelSeitenSchreiben(u.a(), zufall, site);
    const LigaDaten& liga = u.liga();
    struct Fall {
        const char* seite;
        Runde runde;
        bool ohnePaarkreuz;
    };
    int zeilen = 0;
    for (const Fall& f :
         {Fall{"Einzel.htm", Runde::Saison, false}, Fall{"EinzelH.htm", Runde::Hinrunde, false},
          Fall{"EinzelR.htm", Runde::Rueckrunde, false},
          Fall{"EinzelNoPK.htm", Runde::Saison, true},
          Fall{"EinzelNoPKH.htm", Runde::Hinrunde, true},
          Fall{"EinzelNoPKR.htm", Runde::Rueckrunde, true}}) {
        SCOPED_TRACE(f.seite);
        const auto r = std::make_unique<Rechnen>(u.a());
        r->BilanzBerechnen({.runde = f.runde, .ohnePaarkreuz = f.ohnePaarkreuz, .paarweise = true});
        const auto tabellen = TabellenLesen(Cp1252ZuUtf8(DateiInhalt(site / f.seite)));
        // Table g of the page is group g, ranked with that round's minimum. Rangliste holds player
        // numbers from place 1, and the group's counts sit at index g - 1.
        for (std::size_t g = 1; g <= tabellen.size(); ++g) {
            r->RanglistePK(static_cast<int>(g), r->MindestTeilnahmen(f.runde));
            std::vector<GelesenZeile> soll;
            for (int platz = 1; platz <= r->RanglisteAnzahl(); ++platz) {
                const int p = r->Rangliste[platz];
                const SpielerBilanzZeile& z = r->SpielerBilanz[p];
                soll.push_back(Erwartet(SpielerName(liga, p), z.Teilnahmen[g - 1], z.Siege[g - 1],
                                        z.Niederlagen[g - 1]));
            }
            GleicheZeilen(tabellen[g - 1], soll);
            zeilen += static_cast<int>(soll.size());
        }
    }
    // The sample season is played: the pages are not empty.
    EXPECT_GT(zeilen, 20);
}

TEST_F(RanglistenMusterliga, DoublesPagesPrintTheComputedBalances) {
    DoppelSeitenSchreiben(u.a(), zufall, site);
    const LigaDaten& liga = u.liga();
    struct Fall {
        const char* seite;
        Runde runde;
        bool nachNummer;
    };
    int zeilen = 0;
    for (const Fall& f :
         {Fall{"Doppel.htm", Runde::Saison, false}, Fall{"DoppelH.htm", Runde::Hinrunde, false},
          Fall{"DoppelR.htm", Runde::Rueckrunde, false},
          Fall{"DoppelPK.htm", Runde::Saison, true}}) {
        SCOPED_TRACE(f.seite);
        const auto r = std::make_unique<Rechnen>(u.a());
        r->DoppelBilanzBerechnen({.runde = f.runde});
        const auto tabellen = TabellenLesen(Cp1252ZuUtf8(DateiInhalt(site / f.seite)));
        for (std::size_t t = 0; t < tabellen.size(); ++t) {
            // On the page per doubles number, table t holds doubles number t + 1 with no minimum.
            // Season and half pages use d = 0, the period's minimum and the totals.
            const int d = f.nachNummer ? static_cast<int>(t) + 1 : 0;
            r->DoppelRanglisteBerechnen(f.nachNummer ? 0 : r->MindestDoppel(f.runde), d);
            std::vector<GelesenZeile> soll;
            for (int platz = 1; platz <= r->DoppelRanglisteAnzahl(); ++platz) {
                const DoppelPaarZeile& p = r->DoppelPaar[r->DoppelRangliste[platz]];
                std::string name =
                    SpielerName(liga, p.SpielerA) + " / " + SpielerName(liga, p.SpielerB);
                const SpielerDaten &a = liga.spieler(p.SpielerA), &b = liga.spieler(p.SpielerB);
                // Four names of 28 characters or more switch to the short form; a pair at 29
                // characters, like the long pair of the small fixture, is past this line.
                if (Utf8Laenge(a.Vorname.get() + a.Nachname.get() + b.Vorname.get() +
                               b.Nachname.get()) >= 28)
                    name = Kurz(liga, a) + " / " + Kurz(liga, b);
                soll.push_back(Erwartet(name, d == 0 ? p.EinsaetzeGesamt : p.Einsaetze[d - 1],
                                        d == 0 ? p.SiegeGesamt : p.Siege[d - 1],
                                        d == 0 ? p.NiederlagenGesamt : p.Niederlagen[d - 1]));
            }
            GleicheZeilen(tabellen[t], soll);
            zeilen += static_cast<int>(soll.size());
        }
    }
    EXPECT_GT(zeilen, 10);
}

}  // namespace
}  // namespace zemo::test
