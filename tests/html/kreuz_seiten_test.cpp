// The cross tables, checked against pages written out by hand for a small league: a quick
// score, a complete report, a draw, walkovers against one and against both teams, an unplayed
// match with its date, and a withdrawn and a struck team that stay out of the grid.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "html/kleine_liga.h"
#include "html/kreuz_seiten.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Builds five teams, two of them out of the race: the withdrawn DJK West and the struck Eintracht.
// The matches cover each kind of cell the cross pages draw. Each test calls Schreiben and then
// compares or inspects the pages it writes.
class KreuzSeitenTest : public ::testing::Test {
protected:
    // b is built from u.a(), so u must stay declared before b. The same holds for site, which
    // reads u.ordner.
    KreuzSeitenTest() : b(u.a()) {
        LigaEinstellungen& e = L().Einstellungen;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.Saison.set(2025);
        e.Spielsystem = 1;
        e.Punkte = 1;
        // Clears both option sets, so only the entries set below decide which pages are written
        // and what gets linked.
        for (u8* satz : {e.HTMLKreuz, e.HTMLSpielplan}) std::fill(satz, satz + 12, u8{0});
        // Entries 0, 1 and 2 together write all three pages, Kreuz.htm, KreuzHR.htm and
        // KreuzZus.htm, so every page carries the selection box.
        e.HTMLKreuz[0] = e.HTMLKreuz[1] = e.HTMLKreuz[2] = 1;
        e.HTMLSpielplan[3] = 1;             // match reports: complete results are linked
        e.HTMLSpielplan[1] = 1;             // with the Rueckrunde's pages, its reports too
        SystemEintragen(u.a(), 1, Mini());  // a walkover counts 4 games

        // Teams are numbered in creation order, which gives the links Team/01.htm for Nord, 02 for
        // Süd and 03 for Post used below.
        const int nord = b.Team("TTC Nord");
        const int sued = b.Team("SV Süd", "Sportverein Süd", 2);
        const int post = b.Team("Post SV");
        const int west = b.Team("DJK West");
        const int ein = b.Team("Eintracht");
        L().team(west).Zurueckgezogen = 1;
        L().team(ein).Gestrichen = 1;

        // A quick score of 5:3 for the home team, without a report; it shows as plain text, not a
        // link.
        LigaBauer::Schnell(b.Spiel(1, 1, nord, sued, "12.09.2025"), 5, 3);
        b.Spiel(1, 2, post, nord, "20.09.2025").Kampflos = 1;  // against Post SV at home
        b.Spiel(1, 3, sued, post, "04.10.2025");               // not played yet
        LigaBauer::Schnell(b.Spiel(1, 4, nord, west, "11.10.2025"), 6, 0);
        LigaBauer::Schnell(b.Spiel(1, 5, ein, post, "18.10.2025"), 2, 6);
        // The only complete report. It comes out as 2:4 from Süd's side and is linked to
        // Paarung/2_001.htm because HTMLSpielplan[1] and [3] are set.
        LigaBauer::Ergebnisse(b.Spiel(2, 1, sued, nord, "10.01.2026"), {1, 4, 1, 4, 4, 4});
        // A draw, 4:4 in games and 1:1 in points.
        LigaBauer::Schnell(b.Spiel(2, 2, nord, post, "17.01.2026"), 4, 4);
        // The cross cell shows 0:0* for this walkover. Both teams lose its points, and the season
        // totals count it as 0:4 for each.
        b.Spiel(2, 3, post, sued, "24.01.2026").Kampflos = 3;  // against both
        // The output folder must exist before KreuzSeitenSchreiben writes into it.
        fs::create_directories(site);
    }

    LigaDaten& L() { return u.liga(); }
    // Returns the path of the page meant to be shown first; the options test checks it case by
    // case.
    fs::path Schreiben() { return KreuzSeitenSchreiben(u.a(), zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    fs::path site = u.ordner / "HTML" / "Kreisliga";
};

// The table order of the teams in the race: TTC Nord 9:1 points, Post SV 3:5, SV Süd II 0:6.
// DJK West and Eintracht (0:2 each) stand between them in the computed order but are out.
const std::string Nord = "<a href=\"Team/01.htm\">TTC Nord </a>";
// Nord and Post keep a trailing space inside the link. Süd appears by its long name with the
// numeral II from its team number 2.
const std::string Post = "<a href=\"Team/03.htm\">Post SV </a>";
const std::string Sued = "<a href=\"Team/02.htm\">Sportverein Süd II</a>";

// Builds the page head, which is the same on all three pages. The select box lists all three
// options, the current page gets "selected", and the table head has one numbered column per team
// in the race.
std::vector<std::string> Anfang(const std::string& titel, const std::string& ueberschrift,
                                const std::string& aktuell) {
    std::vector<std::string> z = KopfZeilen(titel, true);
    // Marks the option of the page being built, so the box opens on it.
    const auto option = [&](const std::string& datei, const std::string& text) {
        return "       <option value=\"" + datei + "\"" + (datei == aktuell ? " selected" : "") +
               ">" + text;
    };
    Anhaengen(z, {"<BODY class=\"MainFrame\">",
                  "<form>",
                  "<div align=\"right\">",
                  "   <select name=\"Auswahl\" size=1 "
                  "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options."
                  "selectedIndex].value)\">",
                  option("Kreuz.htm", "Kreuztabelle"),
                  option("KreuzZus.htm", "Kreuztab. zusammen"),
                  option("KreuzHR.htm", "Kreuztabelle (H/R)"),
                  "  </select>",
                  "</div>",
                  "<div align=\"center\">",
                  "<div class=\"Uberschrift\">" + ueberschrift + "</div>",
                  "<br>",
                  "",
                  "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                  "   <tr>",
                  "     <td colspan=2 width=\"170\" class=\"TabelleTop\">&nbsp;</td>",
                  "     <td width=\"35\" class=\"TabelleTop\">1.</td>",
                  "     <td width=\"35\" class=\"TabelleTop\">2.</td>",
                  "     <td width=\"35\" class=\"TabelleTop\">3.</td>",
                  "     <td width=\"5\" class=\"TabelleTop\" rowspan=8>&nbsp;</td>",
                  "     <td width=\"45\" class=\"TabelleTop\">Spiele</td>",
                  "     <td width=\"45\" class=\"TabelleTop\">Punkte</td>",
                  "   </tr>"});
    return z;
}

// The gray diagonal cell where a team would meet itself.
const std::string Leer = "   <td width=\"35\" bgcolor=\"#DDDDDD\">&nbsp;</td>";
std::string Ergebnis(const std::string& text) {
    return "   <td width=\"35\" class=\"TabelleFelderC\">" + text + "</td>";
}
// An unplayed match shows its date, day and month only, in gray.
std::string Datum(const std::string& text) {
    return "   <td width=\"35\" class=\"TabelleFelderC\"><font color=gray>" + text + "</font></td>";
}
// Only the opening tag; callers add the score and close it with </a>.
const std::string Bericht = "<a href=\"Paarung/2_001.htm\">";

// One table row: rank, team link, one cell per column team, then that row team's games and points.
std::vector<std::string> Zeile(int rang, const std::string& team,
                               const std::vector<std::string>& zellen, const std::string& spiele,
                               const std::string& punkte) {
    std::vector<std::string> z = {
        "   <tr>", "     <td width=\"20\" class=\"TabelleTop\">" + std::to_string(rang) + ".</td>",
        "     <td width=\"145\" class=\"TabelleTop\">" + team + "</td>"};
    Anhaengen(z, zellen);
    Anhaengen(z, {"   <td width=\"45\" class=\"TabelleFelderC\">" + spiele + "</td>",
                  "   <td width=\"45\" class=\"TabelleFelderC\">" + punkte + "</td>", "   </tr>"});
    return z;
}

// The spacer and the two rows of the column teams' totals.
std::vector<std::string> Spaltensummen(const std::vector<std::string>& spiele,
                                       const std::vector<std::string>& punkte) {
    std::vector<std::string> z = {
        "   <tr height=10>",
        "     <td class=\"TabelleTop\" colspan=8><span style=\"font-size:2;\">&nbsp;</span></td>",
        "   </tr>"};
    // Two rows, Spiele and Punkte, with one cell per column team and two filler cells. They end in
    // "&nbsp" without a semicolon, exactly as the page writes them.
    for (const auto& [text, werte] : {std::pair{"Spiele", spiele}, std::pair{"Punkte", punkte}}) {
        z.push_back("   <tr>");
        z.push_back("     <td colspan=2 width=\"170\" class=\"TabelleTop\">" + std::string(text) +
                    "</td>");
        for (const std::string& w : werte)
            z.push_back("     <td height=10 width=\"35\" class=\"TabelleFelderC\">" + w + "</td>");
        z.push_back("     <td width=\"45\" class=\"TabelleFelderC\">&nbsp</td>");
        z.push_back("     <td width=\"45\" class=\"TabelleFelderC\">&nbsp</td>");
        z.push_back("   </tr>");
    }
    return z;
}

// Closes the table and adds the footnote explaining the asterisk on walkover scores.
std::vector<std::string> Schluss() {
    return {"</table>", "", "<br>",
            "<span class=\"TabelleFelderC\">* Das Spiel wurde vom Staffelleiter kampflos "
            "gewertet.</span>",
            "</div>"};
}

// Nord's row gives 9:7 games (4:4 plus 5:3) and 3:1 points (draw plus win). Its 6:0 against the
// withdrawn DJK West stays out of these totals.
TEST_F(KreuzSeitenTest, HomeAndAwayTableByteForByte) {
    EXPECT_EQ(Schreiben(), site / "Kreuz.htm");

    const std::string titel = "Kastentabelle (Heim/Auswärts)";
    std::vector<std::string> z = Anfang(titel, titel, "Kreuz.htm");
    // Rows are the home matches, seen from the home team.
    Anhaengen(z, Zeile(1, Nord, {Leer, Ergebnis("4:4"), Ergebnis("5:3")}, "9:7", "3:1"));
    // Post lost at home to Nord by walkover (0:4*) and lost the walkover against both teams
    // (0:0*). That makes 0:4 games and 0:4 points, 0:2 for each loss.
    Anhaengen(z, Zeile(2, Post, {Ergebnis("0:4*"), Leer, Ergebnis("0:0*")}, "0:4", "0:4"));
    Anhaengen(z,
              Zeile(3, Sued, {Ergebnis(Bericht + "2:4</a>"), Datum("04.10."), Leer}, "2:4", "0:2"));
    // Columns are the away matches, seen from the away team.
    Anhaengen(z, Spaltensummen({"8:2", "4:4", "3:5"}, {"4:0", "1:1", "0:4"}));
    Anhaengen(z, Schluss());
    EXPECT_EQ(Seite("Kreuz.htm"), Datei(z) + Fuss());
    // Writing these pages must leave nothing in the user's log.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(KreuzSeitenTest, TableWithSeasonTotalsByteForByte) {
    Schreiben();
    const std::string titel = "Kastentabelle (Punkte zusammen)";
    std::vector<std::string> z = Anfang(titel, titel, "KreuzZus.htm");
    // The totals are the season table's, matches against the teams out of the race included.
    Anhaengen(z, Zeile(1, Nord, {Leer, Ergebnis("4:4"), Ergebnis("5:3")}, "23:9", "9:1"));
    // Post: 0:4, 0:4 from the walkover against both, 4:4 at Nord and 6:2 at Eintracht add up to
    // 10:14 games. This page has no column totals.
    Anhaengen(z, Zeile(2, Post, {Ergebnis("0:4*"), Leer, Ergebnis("0:0*")}, "10:14", "3:5"));
    Anhaengen(
        z, Zeile(3, Sued, {Ergebnis(Bericht + "2:4</a>"), Datum("04.10."), Leer}, "5:13", "0:6"));
    Anhaengen(z, Schluss());
    EXPECT_EQ(Seite("KreuzZus.htm"), Datei(z) + Fuss());
}

// Each row reads every score from its own team's side. Post's home walkover loss to Nord therefore
// shows as 4:0* in Nord's row, in the 2025 half.
TEST_F(KreuzSeitenTest, FirstAndSecondMeetingTableByteForByte) {
    Schreiben();
    std::vector<std::string> z =
        Anfang("Kastentabelle", "Kastentabelle (nach Hinrunde/Rückrunde)", "KreuzHR.htm");
    // Right of the diagonal the meetings of 2025, left of it those of 2026, whoever was at
    // home; every score from the row team's side.
    Anhaengen(z, Zeile(1, Nord, {Leer, Ergebnis("4:0*"), Ergebnis("5:3")}, "9:3", "4:0"));
    Anhaengen(z, Zeile(2, Post, {Ergebnis("4:4"), Leer, Datum("04.10.")}, "4:4", "1:1"));
    Anhaengen(
        z, Zeile(3, Sued, {Ergebnis(Bericht + "2:4</a>"), Ergebnis("0:0*"), Leer}, "2:4", "0:4"));
    // Nord's column adds 4:4 against Post and 4:2 against Süd into 8:6 and 3:1. Post's column
    // turns Nord's 4:0* into 0:4.
    Anhaengen(z, Spaltensummen({"8:6", "0:4", "3:5"}, {"3:1", "0:4", "0:2"}));
    Anhaengen(z, Schluss());
    EXPECT_EQ(Seite("KreuzHR.htm"), Datei(z) + Fuss());
}

// Entry 0 means Kreuz.htm, entry 1 KreuzHR.htm, entry 2 KreuzZus.htm together with Kreuz.htm. With
// no entry set, Kreuz.htm is still written. The box appears only when two pages exist, and
// Kreuz.htm is shown first whenever it is written.
TEST_F(KreuzSeitenTest, OptionsChooseThePagesTheBoxAndThePageToShow) {
    struct Fall {
        std::vector<int> eintraege;
        std::vector<std::string> seiten;
        const char* zeigen;
        bool box;
    };
    for (const Fall& f :
         {Fall{{}, {"Kreuz.htm"}, "Kreuz.htm", false}, Fall{{0}, {"Kreuz.htm"}, "Kreuz.htm", false},
          Fall{{1}, {"KreuzHR.htm"}, "KreuzHR.htm", true},
          Fall{{0, 1}, {"Kreuz.htm", "KreuzHR.htm"}, "Kreuz.htm", true},
          Fall{{2}, {"Kreuz.htm", "KreuzZus.htm"}, "Kreuz.htm", true},
          Fall{{1, 2}, {"KreuzHR.htm", "KreuzZus.htm"}, "KreuzHR.htm", true}}) {
        SCOPED_TRACE(::testing::PrintToString(f.eintraege));
        // Empties the folder so the listing below holds only this case's pages.
        fs::remove_all(site);
        fs::create_directories(site);
        LigaEinstellungen& e = L().Einstellungen;
        std::fill(std::begin(e.HTMLKreuz), std::end(e.HTMLKreuz), u8{0});
        for (int k : f.eintraege) e.HTMLKreuz[k] = 1;
        EXPECT_EQ(Schreiben(), site / f.zeigen);
        std::vector<std::string> seiten;
        for (const auto& d : fs::directory_iterator(site)) seiten.push_back(d.path().filename());
        // Sorts the listing, because directory iteration order is unspecified.
        std::sort(seiten.begin(), seiten.end());
        EXPECT_EQ(seiten, f.seiten);
        for (const std::string& s : f.seiten) {
            const std::string seite = Seite(s);
            EXPECT_EQ(seite.find("<select") != std::string::npos, f.box) << s;
            // The box offers exactly the pages written.
            for (const char* ziel : {"Kreuz.htm", "KreuzZus.htm", "KreuzHR.htm"})
                EXPECT_EQ(seite.find("value=\"" + std::string(ziel) + "\"") != std::string::npos,
                          f.box && std::count(f.seiten.begin(), f.seiten.end(), ziel) == 1)
                    << s << " " << ziel;
        }
    }
}

// Status 3 and no walkovers on every slot leave no match counted, while dates still appear.
TEST_F(KreuzSeitenTest, WithoutPlayedMatchesEveryCellIsADateOrEmpty) {
    for (int h = 1; h <= 2; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            SpielDaten& sp = L().spiel(h, m);
            sp.Status = 3;
            sp.Kampflos = 0;
        }
    // Removing the Rückrunde match between Nord and Post leaves a cell with neither date nor
    // score: the plain empty cell checked below.
    L().spiel(2, 2) = SpielDaten{};  // one pairing without a second match
    Schreiben();
    for (const char* name : {"Kreuz.htm", "KreuzHR.htm"}) {
        SCOPED_TRACE(name);
        const std::string seite = Seite(name);
        EXPECT_EQ(seite.find("kampflos"), std::string::npos);
        EXPECT_EQ(seite.find("Paarung/"), std::string::npos);
        // The date of the Rückrunde match between Post and Süd, which still stands unplayed.
        EXPECT_NE(seite.find("<font color=gray>24.01.</font>"), std::string::npos);
        EXPECT_NE(seite.find("   <td width=\"35\" >&nbsp;</td>"), std::string::npos);
        // Nothing is counted: every total is 0:0.
        const std::string zelle = "class=\"TabelleFelderC\">";
        // Visits every centered cell. Scores and totals contain a colon and must read 0:0, while
        // date cells contain none and are skipped.
        std::size_t pos = 0;
        while ((pos = seite.find(zelle, pos)) != std::string::npos) {
            pos += zelle.size();
            const std::string inhalt = seite.substr(pos, seite.find("</td>", pos) - pos);
            if (inhalt.find(':') != std::string::npos) {
                EXPECT_EQ(inhalt, "0:0");
            }
        }
    }
}

}  // namespace
}  // namespace zemo::test
