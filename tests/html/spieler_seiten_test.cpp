// The line-up overview, the address pages and the player and pair pages, checked against
// pages written out by hand for a small league: three teams, a display line-up with a hidden
// player, a club change, a player in no team, locked players, an empty address role. The
// sample season checks that every balance a player or pair page prints is the computed one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "html/frame_seiten.h"
#include "html/kleine_liga.h"
#include "html/seiten_hilfe.h"
#include "html/spieler_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/liga_bauer.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Four players in two pair crosses and one doubles; the doubles opens the match.
SystemBau ViererPaarkreuz() {
    return {"Vierer-PK", {{11, 11}, {1, 2}, {2, 1}, {3, 4}, {4, 3}}, 4, 1, 3, 0};
}

class SpielerSeitenTest : public ::testing::Test {
protected:
    // The builder is initialised from u.a(), so u must stay declared before b; swapping the two
    // members would hand the builder an environment that is not yet constructed.
    SpielerSeitenTest() : b(u.a()) {
        // Registers the four-player system under number 1, and the next line selects it for the
        // league.
        SystemEintragen(u.a(), 1, ViererPaarkreuz());
        LigaEinstellungen& e = L().Einstellungen;
        e.Spielsystem = 1;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.SplNummer = 1;
        // Every page option is cleared first, so only the flags set below are on. Index 10 of
        // HTMLTeam turns player links on; the test that clears it finds no "Spieler/" link left.
        std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
        std::fill(std::begin(e.HTMLSpielplan), std::end(e.HTMLSpielplan), 0);
        e.HTMLTeam[10] = 1;
        e.HTMLSpielplan[3] = 1;  // report pages, of the Hinrunde only

        nord = b.Team("TTC Nord");
        // The long name and the 2 come back on the pages as "Sportverein Süd II". Teams with no
        // number print their name followed by a trailing space, as in "TTC Nord ".
        sued = b.Team("SV Süd", "Sportverein Süd", 2);
        // The ampersand and the tag in this name check escaping: the expected pages show "A &amp;
        // B &lt;i&gt; ".
        ab = b.Team("A & B <i>");
        Spieler(nord, "Alt", "Anna");                  // 1
        Spieler(nord, "Berg", "Bernd");                // 2, changes to A & B
        Spieler(nord, "Cort", "Carl");                 // 3
        Spieler(nord, "Dorn", "Dora");                 // 4
        Spieler(sued, "Eck", "Emil");                  // 5
        Spieler(sued, "Falk", "Fritz");                // 6
        Spieler(sued, "Gans", "Gero");                 // 7
        Spieler(sued, "Hahn", "Hugo");                 // 8, substitute
        Spieler(ab, "Iske", "Ida");                    // 9
        Spieler(ab, "Jung", "Jan");                    // 10
        // Team 0 goes through FreierSlot rather than the builder, so Otto takes a slot but sits in
        // no roster.
        const int otto = Spieler(0, "Ohne", "Otto");   // 11, in no team's list
        const int neu = Spieler(ab, "Berg", "Bernd");  // 12, the record after the change
        Spieler(ab, "Kurz", "Kai");                    // 13
        EXPECT_EQ(otto, 11);
        EXPECT_EQ(neu, 12);
        // The helper first gave slot 12 the number "112". Overwriting it with "102" makes the new
        // record carry the old record's number.
        L().spieler(12).SpielerNr.set("102");
        // The old record points forward to slot 12, and the new one holds the negated old slot.
        // The detail pages merge the two, and the new record gets no page of its own.
        L().spieler(2).Wechsel.set(12);
        L().spieler(12).Wechsel.set(-2);
        // These flags show on the pages as the marks (SPV), (w), (JFG) and (JFö).
        L().spieler(1).Sperrvermerk = 1;
        L().spieler(4).Weiblich = 1;
        L().spieler(8).Jugend = 1;
        L().spieler(13).JuFo = 1;
        // Kader[3] is the fourth roster entry, Hugo. With ErsatzKenn set, the overview adds
        // "(ERS)" after his number.
        KaderEintrag& hugo = L().team(sued).Kader[3];
        hugo.ErsatzKenn = 1;
        hugo.Ersatz.set("II/5");
        // A locked name on the first roster adds a "Gesperrte Spieler" row under the TTC Nord
        // block.
        L().team(nord).SperrName[0].set("Max Sperr");
        L().team(nord).SperrKenn[0].set("II/6");

        // Round 1, first game: this is the report that HTMLSpielplan[3] links, so the pages link
        // it as Paarung/1_001.htm.
        SpielDaten& hin = b.Spiel(1, 1, nord, sued, "12.09.2025");
        LigaBauer::Aufstellung(hin, 0, {1, 2, 3, 4});
        LigaBauer::Aufstellung(hin, 1, {5, 6, 7, 8});
        LigaBauer::Doppel(hin, 0, 1, 1, 2);
        LigaBauer::Doppel(hin, 1, 1, 5, 6);
        // Five results, one for each entry after the first in the system above.
        LigaBauer::Ergebnisse(hin, {1, 2, 6, 3, 5});  // 3:2

        // A Rückrunde game in which Bernd plays under his new record 12, at position 1 for A & B.
        SpielDaten& rueck = b.Spiel(2, 2, ab, sued, "17.01.2026");
        LigaBauer::Aufstellung(rueck, 0, {12, 9, 10, 13});
        LigaBauer::Aufstellung(rueck, 1, {5, 6, 7, 8});
        LigaBauer::Doppel(rueck, 0, 1, 12, 9);
        LigaBauer::Doppel(rueck, 1, 1, 7, 8);
        LigaBauer::Ergebnisse(rueck, {4, 1, 6, 2, 3});  // 3:2
        // This game has no line-ups or results, and none of the expected pages show a block for
        // it.
        b.Spiel(2, 1, sued, nord, "10.01.2026");        // not played yet
        fs::create_directories(site);
    }

    // Puts a player on a roster, or in a free slot for team 0. It then sets the number to 100 plus
    // the slot, so slot 5 prints as "(105)", and returns the slot.
    int Spieler(int team, const std::string& nachname, const std::string& vorname) {
        const int p =
            team != 0 ? b.Spieler(team, nachname, vorname) : FreierSlot(nachname, vorname);
        L().spieler(p).SpielerNr.set(std::to_string(100 + p));
        return p;
    }
    // Scans upward from slot 1 for the first unoccupied one and fills only the names.
    int FreierSlot(const std::string& nachname, const std::string& vorname) {
        int p = 1;
        while (L().spieler(p).belegt()) ++p;
        L().spieler(p).Nachname.set(nachname);
        L().spieler(p).Vorname.set(vorname);
        return p;
    }

    LigaDaten& L() { return u.liga(); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }
    // SpielerSeitenSchreiben first asks how many pages to write, so an Ok answer is queued before
    // the call. The test that queues Abbrechen instead gets false back.
    bool DetailSeitenOk() {
        u.benutzer.antworten.push_back(Antwort::Ok);
        return SpielerSeitenSchreiben(u.a(), zufall, site);
    }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    fs::path site = u.ordner / "Seite";
    int nord = 0, sued = 0, ab = 0;
};

// The head lines every page starts with. The title appears only in the Title element.
std::vector<std::string> Kopf(const std::string& titel) {
    return {"<HTML>", "  <link rel=stylesheet type=\"text/css\" href=\"../Style.css\">", "<head>",
            "<Title>" + titel + "</Title>", "</head>"};
}

// The script defines Go(x), which the select's onchange calls to open the chosen option's value.
std::vector<std::string> Skript() {
    return {"<SCRIPT LANGUAGE=\"javaScript\">",  "<!--",  "function Go(x)",
            "  { document.location.href = x; }", "//-->", "</SCRIPT>"};
}

const char* const kAuswahl =
    "   <select name=\"Auswahl\" size=1 "
    "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex].value)\">";
const char* const kZurueck =
    "<div class=\"klein\"><a href=\"JavaScript:history.back();\"><- Zur&uuml;ck</a></div>";

// Platz opens a table row with the rank cell and Feld closes it with the name cell, so the two are
// always used as a pair.
std::string Feld(const std::string& inhalt) {
    return "        <td class=\"TabelleFelder\" width=\"230\">" + inhalt + "</td></tr>";
}
std::string Platz(int k) {
    // The rank is printed with a trailing dot: Platz(3) gives "3.".
    return "    <tr><td class=\"TabelleFelder\" width=\"30\" align=\"right\">" + std::to_string(k) +
           ".</td>";
}

// The overview's team blocks of the season: every roster player.
std::vector<std::string> UebersichtRumpf(const std::vector<std::string>& nordBlock) {
    // Only the TTC Nord block varies between the three pages; the rest is fixed. A & B lists
    // Bernd's new record under the old slot's page 002, with (RR). The final "<td></td>" fills the
    // empty second cell of the last row, since three teams are laid out two per row.
    std::vector<std::string> z = {"<tr>", "  <td valign=\"top\">", "  <table>",
                                  "    <tr><td colspan=\"2\" class=\"TabelleTop\"><a "
                                  "href=\"01.htm\">TTC Nord </a></td></tr>"};
    Anhaengen(z, nordBlock);
    Anhaengen(z,
              {"    <tr><td colspan=\"2\" class=\"TabelleFelderC\" "
               "style=\"background-color:#D1D1D1\">Gesperrte Spieler</td></tr>",
               "    <tr><td class=\"TabelleFelder\" width=\"30\" align=\"right\">&nbsp;</td><td "
               "class=\"TabelleFelder\" width=\"230\">Max Sperr</td></tr>",
               "  </table>",
               "  </td>",
               "  <td valign=\"top\">",
               "  <table>",
               "    <tr><td colspan=\"2\" class=\"TabelleTop\"><a href=\"02.htm\">Sportverein Süd "
               "II</a></td></tr>",
               Platz(1),
               Feld("<a href=\"../Spieler/005.htm\">Emil Eck</a> (105)"),
               Platz(2),
               Feld("<a href=\"../Spieler/006.htm\">Fritz Falk</a> (106)"),
               Platz(3),
               Feld("<a href=\"../Spieler/007.htm\">Gero Gans</a> (107)"),
               Platz(4),
               Feld("<a href=\"../Spieler/008.htm\">Hugo Hahn</a> (108) (ERS) (JFG)"),
               "  </table>",
               "  </td>",
               "</tr>",
               "<tr>",
               "  <td valign=\"top\">",
               "  <table>",
               "    <tr><td colspan=\"2\" class=\"TabelleTop\"><a href=\"03.htm\">A &amp; B "
               "&lt;i&gt; </a></td></tr>",
               Platz(1),
               Feld("<a href=\"../Spieler/009.htm\">Ida Iske</a> (109)"),
               Platz(2),
               Feld("<a href=\"../Spieler/010.htm\">Jan Jung</a> (110)"),
               Platz(3),
               Feld("<a href=\"../Spieler/002.htm\">Bernd Berg</a> (102) (RR)"),
               Platz(4),
               Feld("<a href=\"../Spieler/013.htm\">Kai Kurz</a> (113) (JFö)"),
               "  </table>",
               "  </td>",
               "<td></td>",
               "</tr>",
               "</table>"});
    return z;
}

std::vector<std::string> UebersichtKopf(const std::string& titel, int gewaehlt,
                                        const std::string& zusatz) {
    // gewaehlt indexes marken directly and must be 0, 1 or 2. The chosen option gets " Selected"
    // after its value.
    const char* marken[3] = {"", "", ""};
    marken[gewaehlt] = " Selected";
    std::vector<std::string> z = Kopf(titel);
    Anhaengen(z, Skript());
    Anhaengen(
        z, {"<BODY class=\"MainFrame\">", "<table width=\"100%\"><tr><td>",
            std::string("  ") + kZurueck, "</td><td width=\"*\" align=\"right\">", " <form>",
            "  <div align=\"right\">", kAuswahl,
            std::string("       <option value=\"Ubersicht.htm\" ") + marken[0] + ">Aufstellungen",
            std::string("       <option value=\"UbersichtH.htm\" ") + marken[1] +
                ">Aufstellungen (Hin)",
            std::string("       <option value=\"UbersichtR.htm\" ") + marken[2] +
                ">Aufstellungen (Rück)",
            "  </select>", "  </div>", " </form>", "</td></tr></table>",
            "<div align=\"center\" class=\"Uberschrift\">Mannschaftsübersicht"});
    // The season page passes an empty extra line, so its heading has no "(Hinrunde)"/"(Rückrunde)"
    // line.
    if (!zusatz.empty()) z.push_back(zusatz);
    Anhaengen(z, {"</div>", "<br>", "<div align=\"center\">",
                  "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">"});
    return z;
}

TEST_F(SpielerSeitenTest, UebersichtZeigtKaderOderAufstellungZweiTeamsJeZeile) {
    // The Hinrunde shows its own display line-up: Bernd first, Carl kept but hidden. The
    // Rückrunde list is filled but not in use, so the roster stands there.
    TeamDaten& t = L().team(nord);
    // Index 1 holds the Hinrunde line-up and index 2 the Rückrunde one. Each entry is a player
    // slot with a visibility flag.
    t.AufstellungAktiv[1] = 1;
    t.Aufstellung[1][0] = {2, 1};
    t.Aufstellung[1][1] = {1, 1};
    // Carl is hidden with flag 0. The expected Hinrunde block skips rank 3, and Dora keeps rank 4,
    // so ranks follow line-up positions rather than visible rows.
    t.Aufstellung[1][2] = {3, 0};
    t.Aufstellung[1][3] = {4, 1};
    t.Aufstellung[2][0] = {4, 1};
    UebersichtSeitenSchreiben(u.a(), zufall, site);

    // Bernd appears in TTC Nord with (HR), his old record's Hinrunde mark, while A & B lists him
    // with (RR).
    const std::vector<std::string> kader = {
        Platz(1), Feld("<a href=\"../Spieler/001.htm\">Anna Alt</a> (101) (SPV)"),
        Platz(2), Feld("<a href=\"../Spieler/002.htm\">Bernd Berg</a> (102) (HR)"),
        Platz(3), Feld("<a href=\"../Spieler/003.htm\">Carl Cort</a> (103)"),
        Platz(4), Feld("<a href=\"../Spieler/004.htm\">Dora Dorn</a> (104) (w)")};
    const std::vector<std::string> aufstellung = {
        Platz(1), Feld("<a href=\"../Spieler/002.htm\">Bernd Berg</a> (102) (HR)"),
        Platz(2), Feld("<a href=\"../Spieler/001.htm\">Anna Alt</a> (101) (SPV)"),
        Platz(4), Feld("<a href=\"../Spieler/004.htm\">Dora Dorn</a> (104) (w)")};
    struct Fall {
        const char* datei;
        const char* titel;
        int gewaehlt;
        const char* zusatz;
        // A reference is safe here because kader and aufstellung outlive the loop below.
        const std::vector<std::string>& nord;
    };
    const Fall faelle[] = {
        {"Ubersicht.htm", "Teamübersicht", 0, "", kader},
        {"UbersichtH.htm", "Teamübersicht (Hinrunde)", 1, "(Hinrunde)", aufstellung},
        {"UbersichtR.htm", "Teamübersicht (Rückrunde)", 2, "(Rückrunde)", kader},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> z = UebersichtKopf(f.titel, f.gewaehlt, f.zusatz);
        Anhaengen(z, UebersichtRumpf(f.nord));
        // The whole file must match byte for byte, footer included.
        EXPECT_EQ(Seite(std::string("Team/") + f.datei), Datei(z) + Fuss()) << f.datei;
    }
}

TEST_F(SpielerSeitenTest, GeradeTeamzahlSchliesstOhneLeereZelle) {
    // Emptying A & B's name leaves two teams, so the last row is full. It must close without the
    // filler cell, and the pages separate lines with CR LF.
    L().team(ab).Name.set("");
    UebersichtSeitenSchreiben(u.a(), zufall, site);
    const std::string seite = Seite("Team/Ubersicht.htm");
    EXPECT_EQ(seite.find("<td></td>"), std::string::npos);
    EXPECT_NE(seite.find("  </td>\r\n</tr>\r\n</table>\r\n<br>"), std::string::npos);
}

TEST_F(SpielerSeitenTest, OhneDetailseitenVerweistKeinNameAufSpielerseiten) {
    // Turns player links off. Every name must then be plain text, and Bernd still stands in the A
    // & B block with his mark.
    L().Einstellungen.HTMLTeam[10] = 0;
    UebersichtSeitenSchreiben(u.a(), zufall, site);
    for (const char* name : {"Ubersicht.htm", "UbersichtH.htm", "UbersichtR.htm"}) {
        const std::string seite = Seite(std::string("Team/") + name);
        EXPECT_EQ(seite.find("Spieler/"), std::string::npos) << name;
        EXPECT_NE(seite.find(Utf8ZuCp1252(Feld("Bernd Berg (102) (RR)"))), std::string::npos)
            << name;
    }
}

TEST_F(SpielerSeitenTest, AnschriftenJeBenannterRolle) {
    LigaEinstellungen& e = L().Einstellungen;
    // All role titles are cleared, so only roles 0 and 2 are named. Each named role k is written
    // to Anschriften(k+1).htm.
    for (auto& rolle : e.AnschriftTitel) rolle.set("");
    e.AnschriftTitel[0].set("Mannschaftsführer");
    e.AnschriftTitel[2].set("Spiellokal");
    // The expected left column shows only the surname, street and place. The right column shows
    // phone, e-mail as a mailto link, and the Dienst number.
    AnschriftDaten& kapitaen = L().team(nord).Anschriften[0];
    kapitaen.Name.set("Alt");
    kapitaen.Vorname.set("Anna");
    kapitaen.Strasse.set("Weg 1");
    kapitaen.Ort.set("12345 Nord");
    kapitaen.Telefon.set("0123");
    kapitaen.EMail.set("a@nord.de");
    kapitaen.Dienst.set("0456");
    // A team with only a name gets an empty right column.
    L().team(sued).Anschriften[0].Name.set("Eck");
    AnschriftDaten& iske = L().team(ab).Anschriften[0];
    // Address text is escaped like team names: the page shows "Iske &amp; &lt;Co&gt;".
    iske.Name.set("Iske & <Co>");
    iske.Mobil.set("0170");
    iske.Fax.set("0999");
    AnschriftenSeitenSchreiben(u.a(), zufall, site);

    const std::string titel = "Anschriften und Adressen - Mannschaftsführer";
    std::vector<std::string> z = Kopf(titel);
    Anhaengen(z, Skript());
    // The role menu lists only named roles and marks the page's own role as selected. The empty
    // strings stand for blank lines the page contains.
    Anhaengen(z, {"<BODY class=\"MainFrame\">", "", "<table width=\"100%\"><tr><td>",
                  std::string("  ") + kZurueck, "", "</td><td width=\"*\" align=\"right\">",
                  " <form>", "  <div align=\"right\">", kAuswahl,
                  "       <option value=\"Anschriften1.htm\"  Selected>Mannschaftsführer",
                  "       <option value=\"Anschriften3.htm\" >Spiellokal", "  </select>",
                  "  </div>", "</td></tr></table>", "",
                  "<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>", "<br>",
                  "<div align=\"center\">"});
    // Adds one table per team: the team name as header, then the left and right address columns
    // side by side.
    const auto block = [&](const std::string& team, const std::vector<std::string>& links,
                           const std::vector<std::string>& rechts) {
        Anhaengen(z, {"<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                      " <tr class=\"TabelleTop\">",
                      "    <td colspan=2 align=\"center\">" + team + "</td>", " </tr>",
                      " <tr class=\"TabelleFelder\">", "    <td valign=\"top\" width=\"260\">"});
        Anhaengen(z, links);
        z.push_back("    </td><td valign=\"top\" width=\"260\">");
        Anhaengen(z, rechts);
        Anhaengen(z, {"    </td>", "</tr>", "</table>", "<br>"});
    };
    block("TTC Nord ", {"    Alt<br>", "    Weg 1<br>", "    12345 Nord<br>"},
          {"    Tel : 0123<br>", "    Email : <a href=\"mailto:a@nord.de\">a@nord.de</a><br>",
           "    Dienst :0456<br>"});
    // The address page prints the short team name with the suffix, "SV Süd II", where the overview
    // uses the long one.
    block("SV Süd II", {"    Eck<br>"}, {});
    block("A &amp; B &lt;i&gt; ", {"    Iske &amp; &lt;Co&gt;<br>"},
          {"    Mobil :0170<br>", "    Fax : 0999<br>"});
    EXPECT_EQ(Seite("Team/Anschriften1.htm"), Datei(z) + Fuss());

    EXPECT_TRUE(fs::exists(site / "Team/Anschriften3.htm"));
    EXPECT_FALSE(fs::exists(site / "Team/Anschriften2.htm"));  // the role has no name
    // Unnamed roles get no file, including the roles after the last named one.
    for (int k = 4; k <= 6; ++k)
        EXPECT_FALSE(fs::exists(site / ("Team/Anschriften" + std::to_string(k) + ".htm")));
}

std::string Zelle(const std::string& text) {
    return "<td class=\"TabelleFelderC\">" + text + "</td>";
}
// A balance row holds a title cell and three cells for Hinrunde, Rückrunde and Gesamt.
// BilanzZeilen below parses exactly this shape.
std::string BilanzZeile(const std::string& titel, const std::string& hin, const std::string& rueck,
                        const std::string& gesamt) {
    return "<tr><td class=\"TabelleTop\">" + titel + "</td>" + Zelle(hin) + Zelle(rueck) +
           Zelle(gesamt) + "</tr>";
}

// The head of a player or pair page: its name, the linked teams, and the column titles of the
// balance table.
std::vector<std::string> DetailKopf(const std::string& name, const std::string& teams) {
    std::vector<std::string> z = Kopf(name);
    Anhaengen(z,
              {"<BODY class=\"MainFrame\">", kZurueck, "",
               "<div align=\"center\" class=\"Uberschrift\">" + name + "</div>",
               "<div align=\"center\" class=\"NormalFett\">" + teams + "</div>", "<br>",
               "<div align=\"center\">", "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
               "<tr>", "\t<td class=\"TabelleTop\" width=\"150\">&nbsp;</td>",
               "\t<td class=\"TabelleTop\" width=\"100\">Hinrunde</td>",
               "\t<td class=\"TabelleTop\" width=\"100\">Rückrunde</td>",
               "\t<td class=\"TabelleTop\" width=\"100\">Gesamt</td>", "</tr>"});
    return z;
}

// One table per match: a header with the pairing and the match score, then one row per game with
// opponent, sets and the game result. The result cell is "1:0" or "0:1" with width 50, which
// Spielzeilen counts; the header cell has the same width but class TabelleTop, so it is not
// counted.
std::vector<std::string> SpielBlock(const std::string& paarung, const std::string& spiele,
                                    const std::vector<std::vector<std::string>>& zeilen) {
    std::vector<std::string> z = {
        " <br>",
        " <table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
        "  <tr>",
        "   <td width=\"310\" colspan=\"2\" class=\"TabelleTop\">" + paarung + "</td>",
        "   <td width=\"50\" class=\"TabelleTop\">" + spiele + "</td>",
        "  </tr>"};
    for (const auto& r : zeilen)
        Anhaengen(z,
                  {"  <tr>", "    <td width=\"80\"></td>",
                   "    <td width=\"250\" class=\"TabelleFelder\">" + r[0] + "</td>",
                   "    <td width=\"30\" class=\"TabelleFelderC\">" + r[1] + "</td>",
                   "    <td width=\"50\" class=\"TabelleFelderC\">" + r[2] + "</td>", "  </tr>"});
    z.push_back(" </table>");
    return z;
}

// Bernd changed club in the winter: his page joins both records, the old team's Hinrunde and
// the new team's Rückrunde. Hugo plays in the lower pair cross for one team.
TEST_F(SpielerSeitenTest, Spielerseiten) {
    ASSERT_TRUE(DetailSeitenOk());
    struct Fall {
        const char* datei;
        const char* name;
        const char* teams;
        const char* paarkreuz;
        const char* hin;
        const char* rueck;
        const char* gesamt;
        std::vector<std::string> hinSpiel, rueckSpiel;  // opponent, sets, game
    };
    // Bernd played at position 2 for Nord and position 1 for A & B, so both halves fall in the
    // upper cross: 0:1 plus 1:0 gives 1:1. Hugo played position 4 both times, giving 0:2 in the
    // lower cross.
    const Fall faelle[] = {
        {"Spieler/002.htm",
         "Bernd Berg (102) (HR)",
         "<a href=\"../Team/01.htm\">TTC Nord </a> / <a href=\"../Team/03.htm\">A &amp; B "
         "&lt;i&gt; </a>",
         "Oberes Paarkreuz",
         "0:1",
         "1:0",
         "1:1",
         {"<a href=\"../Spieler/005.htm\">Emil Eck</a>", "0:3", "0:1"},
         {"<a href=\"../Spieler/006.htm\">Fritz Falk</a>", "3:0", "1:0"}},
        {"Spieler/008.htm",
         "Hugo Hahn (108) (JFG ERS)",
         "<a href=\"../Team/02.htm\">Sportverein Süd II</a>",
         "Unteres Paarkreuz",
         "0:1",
         "0:1",
         "0:2",
         {"<a href=\"../Spieler/003.htm\">Carl Cort</a>", "2:3", "0:1"},
         {"<a href=\"../Spieler/010.htm\">Jan Jung</a>", "1:3", "0:1"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> z = DetailKopf(f.name, f.teams);
        // Each of these players has games in only one pair cross, so the cross row and the Gesamt
        // row carry the same numbers.
        Anhaengen(z, {BilanzZeile(f.paarkreuz, f.hin, f.rueck, f.gesamt),
                      BilanzZeile("Gesamt", f.hin, f.rueck, f.gesamt), "</table>"});
        // The Hinrunde report is written and linked; the Rückrunde has none.
        Anhaengen(z, SpielBlock("<a href=\"../Paarung/1_001.htm\">TTC Nord  - Sportverein Süd "
                                "II</a> (12.09.2025)",
                                "3:2", {f.hinSpiel}));
        Anhaengen(z, SpielBlock("A &amp; B &lt;i&gt;  - Sportverein Süd II (17.01.2026)", "3:2",
                                {f.rueckSpiel}));
        z.push_back("</div>");
        EXPECT_EQ(Seite(f.datei), Datei(z) + Fuss()) << f.datei;
    }
}

TEST_F(SpielerSeitenTest, Paarseite) {
    ASSERT_TRUE(DetailSeitenOk());
    // Pairs in the order they first played: Alt/Berg, Eck/Falk, Berg/Iske (the new record),
    // Gans/Hahn.
    std::vector<std::string> z =
        DetailKopf("Emil Eck / Fritz Falk", "<a href=\"../Team/02.htm\">Sportverein Süd II</a>");
    // A half without games prints "&nbsp;" rather than 0:0. Eck/Falk played only in the Hinrunde.
    Anhaengen(z, {BilanzZeile("Als Doppel 1", "0:1", "&nbsp;", "0:1"),
                  BilanzZeile("Gesamt", "0:1", "&nbsp;", "0:1"), "</table>"});
    Anhaengen(
        z, SpielBlock("<a href=\"../Paarung/1_001.htm\">TTC Nord  - Sportverein Süd II</a> "
                      "(12.09.2025)",
                      "3:2",
                      {{"<a href=\"../Doppel/001.htm\">Anna Alt / Bernd Berg</a>", "0:3", "0:1"}}));
    z.push_back("</div>");
    EXPECT_EQ(Seite("Doppel/002.htm"), Datei(z) + Fuss());

    // Gans/Hahn is pair 4. Their page must link the opposing pair 3 and show sets 3:2 for the
    // Rückrunde doubles.
    const std::string gans = Seite("Doppel/004.htm");
    EXPECT_NE(
        gans.find(Utf8ZuCp1252("<a href=\"../Doppel/003.htm\">Bernd Berg / Ida Iske</a></td>\r\n"
                               "    <td width=\"30\" class=\"TabelleFelderC\">3:2</td>")),
        std::string::npos);
}

TEST_F(SpielerSeitenTest, SeitenNurFuerSpielerMitTeamUndOhneNeuenDatensatz) {
    ASSERT_TRUE(DetailSeitenOk());
    std::set<std::string> seiten;
    for (const auto& d : fs::directory_iterator(site / "Spieler"))
        seiten.insert(d.path().filename().string());
    // Otto (11, no team) and Bernd's new record (12) get no page; every other slot does.
    const std::set<std::string> erwartet = {"001.htm", "002.htm", "003.htm", "004.htm",
                                            "005.htm", "006.htm", "007.htm", "008.htm",
                                            "009.htm", "010.htm", "013.htm"};
    EXPECT_EQ(seiten, erwartet);
    const auto& p = u.benutzer.protokoll;
    ASSERT_EQ(p.size(), 2u);
    // The question counts all 13 occupied slots, even though only 11 pages are written.
    EXPECT_EQ(p[0].text, "Es werden jetzt 13 Spielerseiten generiert !");
    EXPECT_EQ(p[0].knoepfe, Knoepfe::OkAbbrechen);
    EXPECT_EQ(p[1].text, "Der Spieler Otto Ohne (Nr. 11) konnte keinem Verein zugeordnet werden !");
    // Otto's notice is a plain message with no buttons.
    EXPECT_EQ(p[1].knoepfe, std::nullopt);
}

TEST_F(SpielerSeitenTest, AbbruchDerZahlfrageSchreibtKeineSeite) {
    u.benutzer.antworten.push_back(Antwort::Abbrechen);
    // Aborting returns false before anything is written: neither folder exists. The Otto notice is
    // not raised either, so the question comes first.
    EXPECT_FALSE(SpielerSeitenSchreiben(u.a(), zufall, site));
    EXPECT_FALSE(fs::exists(site / "Spieler"));
    EXPECT_FALSE(fs::exists(site / "Doppel"));
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);  // no message about Otto either
}

// Every link of the detail pages to a player or pair page finds its page.
TEST_F(SpielerSeitenTest, VerweiseZeigenAufGeschriebeneSeiten) {
    ASSERT_TRUE(DetailSeitenOk());
    UebersichtSeitenSchreiben(u.a(), zufall, site);
    // Captures the folder and the three-digit page number of each relative link.
    const std::regex verweis("href=\"\\.\\./(Spieler|Doppel)/([0-9]{3})\\.htm\"");
    int gefunden = 0;
    for (const auto& d : fs::recursive_directory_iterator(site)) {
        if (!d.is_regular_file()) continue;
        const std::string text = DateiInhalt(d.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), verweis);
             it != std::sregex_iterator(); ++it) {
            ++gefunden;
            EXPECT_TRUE(fs::exists(site / (*it)[1].str() / ((*it)[2].str() + ".htm")))
                << d.path() << " " << (*it)[0];
        }
    }
    // Requiring more than 20 links keeps the test from passing when no link is found.
    EXPECT_GT(gefunden, 20);
}

TEST_F(SpielerSeitenTest, RahmenSchreibtDieUebersichtNurMitIhrerOption) {
    Seitenpuffer puffer(u.benutzer);
    for (const int option : {0, 1}) {
        // The Team folder is removed before each pass, so the existence checks see only what that
        // pass wrote.
        fs::remove_all(site / "Team");
        // Index 7 of HTMLTeam decides whether the frame pages write the three overview pages and
        // put a link to them in Navi.htm.
        L().Einstellungen.HTMLTeam[7] = static_cast<u8>(option);
        FrameSeitenSchreiben(u.a(), puffer, zufall, site);
        for (const char* name : {"Ubersicht.htm", "UbersichtH.htm", "UbersichtR.htm"})
            EXPECT_EQ(fs::exists(site / "Team" / name), option == 1) << name;
        EXPECT_EQ(Seite("Navi.htm").find("Team/Ubersicht.htm") != std::string::npos, option == 1);
    }
}

// --- the sample season ---------------------------------------------------------------------

// The three balance cells of a page's row, in page order (Hinrunde, Rückrunde, Gesamt), as
// won and lost; "&nbsp;" reads as 0:0.
std::map<std::string, std::vector<std::pair<int, int>>> BilanzZeilen(const std::string& seite) {
    // Maps each row title to its three cells. operator[] appends, so a title that occurred twice
    // would gather six entries and fail the comparisons.
    std::map<std::string, std::vector<std::pair<int, int>>> zeilen;
    // The row must have exactly three cells without markup. This excludes the match tables and the
    // head row, whose cells are tab-indented.
    const std::regex zeile(
        "<tr><td class=\"TabelleTop\">([^<]*)</td>((?:<td class=\"TabelleFelderC\">[^<]*</td>){3})"
        "</tr>");
    const std::regex zelle("<td class=\"TabelleFelderC\">([^<]*)</td>");
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), zeile);
         it != std::sregex_iterator(); ++it) {
        const std::string zellen = (*it)[2].str();
        auto& werte = zeilen[(*it)[1].str()];
        for (auto z = std::sregex_iterator(zellen.begin(), zellen.end(), zelle);
             z != std::sregex_iterator(); ++z) {
            const std::string t = (*z)[1].str();
            if (t == "&nbsp;") {
                werte.emplace_back(0, 0);
            } else {
                // "1:2" splits at the colon into (1, 2). A cell without a colon would make stoi
                // read the whole text twice.
                const std::size_t doppelpunkt = t.find(':');
                werte.emplace_back(std::stoi(t.substr(0, doppelpunkt)),
                                   std::stoi(t.substr(doppelpunkt + 1)));
            }
        }
    }
    return zeilen;
}

// Wins and losses of the game rows below the balance table.
std::pair<int, int> Spielzeilen(const std::string& seite) {
    const std::string sieg = "<td width=\"50\" class=\"TabelleFelderC\">1:0</td>";
    const std::string niederlage = "<td width=\"50\" class=\"TabelleFelderC\">0:1</td>";
    // Counts every occurrence. Stepping from pos + 1 finds each cell once, since a cell cannot
    // overlap itself.
    const auto zaehlen = [&](const std::string& was) {
        int n = 0;
        for (std::size_t pos = seite.find(was); pos != std::string::npos;
             pos = seite.find(was, pos + 1))
            ++n;
        return n;
    };
    return {zaehlen(sieg), zaehlen(niederlage)};
}

TEST(SpielerSeitenBeispielsaison, BilanzenGleichDenBerechneten) {
    Umgebung u;
    // The league file is a raw image of LigaDaten. Its size is asserted first, so the memcpy
    // copies exactly the struct.
    const std::string bytes = DateiInhalt(Quelldatei("Files/Test.Lga"));
    ASSERT_EQ(bytes.size(), sizeof(LigaDaten));
    std::memcpy(static_cast<void*>(&u.liga()), bytes.data(), bytes.size());
    // The system catalogue is read from its own file, because the pages need it for the pair-cross
    // layout.
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    const LigaDaten& liga = u.liga();
    const fs::path site = u.ordner / "Seite";
    ErsteAdresse zufall;
    u.benutzer.antworten.push_back(Antwort::Ok);
    ASSERT_TRUE(SpielerSeitenSchreiben(u.a(), zufall, site));

    // The computation, on its own, for the season and both halves (page order).
    Rechnen r(u.a());
    // This order matches the page's cells, so index k = 0, 1, 2 lines up with Hinrunde, Rückrunde
    // and Gesamt, and k = 2 is the season.
    const Runde runden[] = {Runde::Hinrunde, Runde::Rueckrunde, Runde::Saison};
    // The tables are copied after each call, because the next call overwrites r's tables.
    std::vector<std::array<SpielerBilanzZeile, kSpielerSlots + 1>> einzel;
    std::vector<std::array<DoppelPaarZeile, kDoppelPaare + 1>> doppel;
    for (const Runde runde : runden) {
        r.BilanzBerechnen({.runde = runde});
        einzel.push_back(r.SpielerBilanz);
        r.DoppelBilanzBerechnen({.runde = runde});
        doppel.push_back(r.DoppelPaar);
    }
    // SystemAnwenden loads the league's system into u.a().system, so the number of pair crosses
    // can be read. It is clamped to 1..kGruppen, and this season uses three.
    SystemAnwenden(u.a(), liga.Einstellungen.Spielsystem);
    const int gruppen = std::clamp(u.a().system.Paarkreuze, 1, kGruppen);
    ASSERT_EQ(gruppen, 3);
    const char* const titel[] = {"Oberes Paarkreuz", "Mittleres Paarkreuz", "Unteres Paarkreuz"};

    int spielerSeiten = 0, gespielt = 0;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const fs::path datei = site / "Spieler" / (DreiStellen(p) + ".htm");
        if (!fs::exists(datei)) continue;
        ++spielerSeiten;
        const std::string seite = DateiInhalt(datei);
        const auto zeilen = BilanzZeilen(seite);
        std::vector<int> slots{p};
        // A page of a player who moved adds the new record (positive Wechsel), as Bernd's page
        // does. The new record itself has no page, so the exists check skips it.
        if (liga.spieler(p).Wechsel.get() > 0) slots.push_back(liga.spieler(p).Wechsel.get());
        int gesamtSiege = 0, gesamtNiederlagen = 0;
        for (int g = 0; g < gruppen; ++g) {
            std::vector<std::pair<int, int>> erwartet;
            for (std::size_t k = 0; k < 3; ++k) {
                std::pair<int, int> w{0, 0};
                for (const int s : slots) {
                    w.first +=
                        einzel[k][static_cast<std::size_t>(s)].Siege[static_cast<std::size_t>(g)];
                    w.second += einzel[k][static_cast<std::size_t>(s)]
                                    .Niederlagen[static_cast<std::size_t>(g)];
                }
                erwartet.push_back(w);
            }
            gesamtSiege += erwartet[2].first;
            gesamtNiederlagen += erwartet[2].second;
            const auto it = zeilen.find(titel[g]);
            // A cross without season games may be left off the page. If it is printed, its cells
            // must still match the computed zeros.
            if (erwartet[2] == std::pair<int, int>{0, 0}) {
                if (it != zeilen.end()) {
                    EXPECT_EQ(it->second, erwartet) << p << " " << titel[g];
                }
                continue;
            }
            ASSERT_NE(it, zeilen.end()) << p << " " << titel[g];
            EXPECT_EQ(it->second, erwartet) << p << " " << titel[g];
        }
        // The season cell of the Gesamt row must equal the season totals summed over all crosses.
        ASSERT_TRUE(zeilen.count("Gesamt")) << p;
        EXPECT_EQ(zeilen.at("Gesamt")[2], std::make_pair(gesamtSiege, gesamtNiederlagen)) << p;
        // The game rows below are exactly the games the balance counts.
        EXPECT_EQ(Spielzeilen(seite), std::make_pair(gesamtSiege, gesamtNiederlagen)) << p;
        gespielt += gesamtSiege + gesamtNiederlagen;
    }
    // These lower bounds make sure the sample season really reaches many pages and games.
    EXPECT_GT(spielerSeiten, 40);
    EXPECT_GT(gespielt, 300);

    int paarSeiten = 0;
    for (int i = 1; i <= kDoppelPaare; ++i) {
        const DoppelPaarZeile& paar = doppel[2][static_cast<std::size_t>(i)];
        const fs::path datei = site / "Doppel" / (DreiStellen(i) + ".htm");
        // Pair pages are numbered by the season table's index. A page exists exactly where that
        // row holds a pair.
        ASSERT_EQ(fs::exists(datei), paar.SpielerA != 0) << i;
        if (paar.SpielerA == 0) continue;
        ++paarSeiten;
        const std::string seite = DateiInhalt(datei);
        std::vector<std::pair<int, int>> erwartet;
        for (std::size_t k = 0; k < 3; ++k) {
            std::pair<int, int> w{0, 0};
            // The half tables may number pairs differently, so the pair is found by its two
            // players in either order. A half without the pair stays 0:0, which is how "&nbsp;" is
            // read.
            for (const DoppelPaarZeile& z : doppel[k])
                if (z.SpielerA != 0 &&
                    ((z.SpielerA == paar.SpielerA && z.SpielerB == paar.SpielerB) ||
                     (z.SpielerA == paar.SpielerB && z.SpielerB == paar.SpielerA)))
                    w = {z.SiegeGesamt, z.NiederlagenGesamt};
            erwartet.push_back(w);
        }
        const auto zeilen = BilanzZeilen(seite);
        ASSERT_TRUE(zeilen.count("Gesamt")) << i;
        EXPECT_EQ(zeilen.at("Gesamt"), erwartet) << i;
        // Like player pages, the game rows of a pair page must be exactly the games of its season
        // balance.
        EXPECT_EQ(Spielzeilen(seite), erwartet[2]) << i;
    }
    EXPECT_GT(paarSeiten, 20);
}

}  // namespace
}  // namespace zemo::test
