// The club overview and the team pages, checked against pages written out by hand for a small
// league of four teams: two played matches with a substitute, a game against the walkover
// player and a game scored as walkover, a walkover match, a quick score, a withdrawn and a
// struck team, a club change, locked players, a display list for the Hinrunde and a team note.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/liga_datei.h"
#include "html/bezeichnungen.h"
#include "html/kleine_liga.h"
#include "html/spieler_seiten.h"
#include "html/team_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// Five games, four players in two pair crosses, one doubles; a walkover counts 3 games.
SystemBau ZweiKreuze() {
    // Pairing 11 against 11 is the doubles. The others are singles: positions 1 and 2 form the
    // upper cross and positions 3 and 4 the lower one, which become the columns Ob. Pk and Unt. Pk
    // of the player tables.
    return {"Zweier", {{11, 11}, {1, 2}, {2, 1}, {3, 4}, {4, 3}}, 4, 1, 3, 0};
}

// The league has four teams. TTC Nord has five playing members, a substitute without games and a
// walkover player. SV Süd II has Jan, whose record is cross-linked to an entry in Post SV. The
// withdrawn Post SV and the struck DJK West have one player each, and five matches follow.
class TeamSeitenTest : public ::testing::Test {
protected:
    // The system must be registered before Spielsystem selects it. Players are added after their
    // teams, and the matches name players and teams by the numbers the builder returned.
    TeamSeitenTest() : b(u.a()) {
        SystemEintragen(u.a(), 1, ZweiKreuze());
        LigaEinstellungen& e = L().Einstellungen;
        e.Spielsystem = 1;
        e.SystemVariabel = 0;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.Saison.set(2025);
        // The expected pages treat schedule numbers 1 to 3 as the Hinrunde and 4 and 5 as the
        // Rückrunde.
        e.LetzteHinSpiel = 3;
        e.ExtraQuotient = 1;
        // PersHTML 0 publishes everything about the captain; the PersHTML test changes this value
        // per case.
        e.PersHTML = 0;
        std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
        std::fill(std::begin(e.HTMLSpielplan), std::end(e.HTMLSpielplan), 0);
        // The tests below show what some entries do. Entries 2 and 3 give the H and R pages, and
        // entry 10 gives the links to player and pair pages. Entry 0 alone writes only a bare
        // season page.
        for (const int k : {1, 2, 3, 4, 5, 7, 8, 10}) e.HTMLTeam[k] = 1;

        nord = b.Team("TTC Nord");
        // Number 2 yields "SV Süd II" in the schedule and "Sportverein Süd II" in the overview and
        // comparison pages.
        sued = b.Team("SV Süd", "Sportverein Süd", 2);
        post = b.Team("Post SV");
        west = b.Team("DJK West");
        L().team(post).Zurueckgezogen = 1;
        L().team(west).Gestrichen = 1;

        anna = b.Spieler(nord, "Alt", "Anna");
        L().spieler(anna).Weiblich = 1;
        bernd = b.Spieler(nord, "Bach", "Bernd");
        carl = b.Spieler(nord, "Clau", "Carl");
        dora = b.Spieler(nord, "Dorn", "Dora");
        L().spieler(dora).Jugend = 1;
        // The last argument 1 marks a substitute, and the Ersatz text goes to the fifth and sixth
        // member. Emil's row carries ERS. Fritz, who has no game, gets no row in any player table,
        // while Dora appears because of her scored game.
        emil = b.Spieler(nord, "Ernst", "Emil", 1);  // a substitute who plays
        L().team(nord).Kader[4].Ersatz.set("II/1");
        b.Spieler(nord, "Funk", "Fritz", 1);  // one who does not
        L().team(nord).Kader[5].Ersatz.set("II/2");
        // The walkover player gets no row of its own. Games Nord wins against Sued's walkover
        // player land in Nord's Kampflos row.
        b.Kampflos(nord);

        gert = b.Spieler(sued, "Groß", "Gert");
        hans = b.Spieler(sued, "Hahn", "Hans");
        ida = b.Spieler(sued, "Igel", "Ida");
        jan = b.Spieler(sued, "Jung", "Jan");  // the record of Jan's club change
        const int jansAlter = b.Spieler(post, "Jung", "Jan");
        // The new record holds the negated number of the old one, and the old record holds the
        // number of the new one. The Sued page then links Jan to 012 and never to 011.
        L().spieler(jan).Wechsel.set(static_cast<std::int16_t>(-jansAlter));
        L().spieler(jansAlter).Wechsel.set(static_cast<std::int16_t>(jan));
        const int suedKampflos = b.Kampflos(sued);
        b.Spieler(post, "Kohl", "Kurt");
        b.Spieler(west, "Lang", "Lars");

        // Anschriften[0] fills the captain box and Anschriften[1] the hall line. Spieltag 4 and 2
        // print as Freitag and Dienstag.
        TeamDaten& t = L().team(nord);
        t.Homepage.set("www.ttc-nord.de");
        AnschriftDaten& mf = t.Anschriften[0];
        mf.Name.set("Maier");
        mf.Strasse.set("Hauptstr. 1");
        mf.Ort.set("12345 Nordstadt");
        mf.Telefon.set("0123 456");
        mf.Fax.set("0123 457");
        mf.Dienst.set("0123 999");
        mf.EMail.set("mf@nord.de");
        mf.Mobil.set("0170 1");
        AnschriftDaten& halle = t.Anschriften[1];
        halle.Name.set("Sporthalle Nord");
        halle.Strasse.set("Am Park 2");
        halle.Telefon.set("0123 777");
        t.Spieltag = 4;
        t.Zeit.set("20:00");
        t.Spieltag2 = 2;
        t.Zeit2.set("19:30");
        // A locked player prints with his code in parentheses when SperrKenn is set and without it
        // otherwise. The name is HTML-escaped.
        t.SperrName[0].set("Otto Ohm");
        t.SperrKenn[0].set("III/2");
        t.SperrName[1].set("Paul & <Pan>");
        // The Hinrunde shows Bernd before Anna and hides Carl.
        t.AufstellungAktiv[1] = 1;
        // Each entry is a player number and a show flag. Rows are numbered by list position, so
        // Emil keeps number 4 after Carl is hidden.
        const int liste[4][2] = {{bernd, 1}, {anna, 1}, {carl, 0}, {emil, 1}};
        for (int k = 0; k < 4; ++k) {
            t.Aufstellung[1][k].Spieler = static_cast<u8>(liste[k][0]);
            t.Aufstellung[1][k].Anzeigen = static_cast<u8>(liste[k][1]);
        }

        // Nord wins 3:2: Anna loses, Bernd wins, Carl meets the walkover player, Emil loses.
        SpielDaten& h1 = b.Spiel(1, 1, nord, sued, "12.09.2025");
        h1.Uhrzeit.set("19:30");
        LigaBauer::Aufstellung(h1, 0, {anna, bernd, carl, emil});
        LigaBauer::Aufstellung(h1, 1, {gert, hans, ida, suedKampflos});
        LigaBauer::Doppel(h1, 0, 1, anna, bernd);
        LigaBauer::Doppel(h1, 1, 1, gert, hans);
        LigaBauer::Ergebnisse(h1, {1, 4, 2, 1, 5});
        // Set totals are entered directly. They appear only in the Gegenüberstellung, from Nord's
        // side: 12:7 here, and r1's 7:11 as 11:7.
        h1.SaetzeHeim = 12;
        h1.SaetzeGast = 7;
        // Kampflos = 2 gives the match to home team Nord. The schedule shows "3 : 0 *" with the
        // footnote, 3 being the system's walkover games.
        b.Spiel(1, 2, nord, post, "20.09.2025").Kampflos = 2;
        // A quick score with Nord away at 2:3. It counts as an away win in the team statistics but
        // adds no player games.
        LigaBauer::Schnell(b.Spiel(1, 3, west, nord, "15.09.2025"), 2, 3);

        // Nord wins 3:2 away: Anna loses, Bernd wins, Carl loses, Dora's game is scored.
        SpielDaten& r1 = b.Spiel(2, 1, sued, nord, "10.01.2026");
        LigaBauer::Aufstellung(r1, 0, {gert, jan, hans, ida});
        LigaBauer::Aufstellung(r1, 1, {bernd, anna, dora, carl});
        LigaBauer::Doppel(r1, 0, 1, gert, jan);
        LigaBauer::Doppel(r1, 1, 1, bernd, anna);
        LigaBauer::Ergebnisse(r1, {6, 1, 5, 3, 6});
        // Index 4 is the fifth game, Ida against Dora at position 3. It is booked as a win to
        // Nord's Kampflos row and leaves Dora's cells empty.
        r1.SpielKampflos[4] = 1;
        r1.SaetzeHeim = 7;
        r1.SaetzeGast = 11;
        // A scheduled match without a result shows an empty result cell and adds nothing to any
        // balance.
        b.Spiel(2, 2, nord, west, "24.01.2026");

        // Team 1's note comes from this file. Its lines appear HTML-escaped at the end of the
        // season page, not on the Hinrunde page.
        const fs::path vermerk = u.ordner / "Files" / "Kreisliga" / "Verein_1_Off.txt";
        fs::create_directories(vermerk.parent_path());
        DateiSchreiben(vermerk, "Training: Di & Do\r\nHalle <hinten>\r\n");
        fs::create_directories(site);
    }

    LigaDaten& L() { return u.liga(); }
    void Schreiben() { TeamSeitenSchreiben(u.a(), zufall, site); }
    std::string Seite(const std::string& name) { return DateiInhalt(site / name); }

    Umgebung u;
    LigaBauer b;
    ErsteAdresse zufall;
    fs::path site = u.ordner / "HTML" / "Kreisliga";
    int nord = 0, sued = 0, post = 0, west = 0;
    int anna = 0, bernd = 0, carl = 0, dora = 0, emil = 0, gert = 0, hans = 0, ida = 0, jan = 0;
};

using Zeilen = std::vector<std::string>;

// The head of a page in the folder "Team", with the selection script.
Zeilen TeamKopf(const std::string& titel) {
    // Team pages sit one folder down, so the stylesheet and every relative link start with "../".
    return {"<HTML>",
            "  <link rel=stylesheet type=\"text/css\" href=\"../Style.css\">",
            "<head>",
            "<Title>" + titel + "</Title>",
            "</head>",
            "<SCRIPT LANGUAGE=\"javaScript\">",
            "<!--",
            "function Go(x)",
            "  { document.location.href = x; }",
            "//-->",
            "</SCRIPT>",
            "<BODY class=\"MainFrame\">",
            ""};
}

// The selection block of team 01 with all five pages; `v` marks the current one.
Zeilen Auswahlblock(int v) {
    // The five pages of the selection are season, H, R, Sonst and Vergleich. The selected option
    // gets two blanks before Selected: one after the value and one from the mark.
    const char* dateien[] = {"", "H", "R", "Sonst", "Vergleich"};
    const char* texte[] = {"Gesamt", "Hinrunde",
                           "R\xFC"
                           "ckrunde",
                           "Sonstige Statistiken",
                           "Gegen\xFC"
                           "berstellung"};
    Zeilen z = {"<table width=\"100%\"><tr><td>",
                "  <div class=\"klein\"><a href=\"JavaScript:history.back();\"><- "
                "Zur&uuml;ck</a></div>",
                "",
                "</td><td width=\"*\" align=\"right\">",
                " <form>",
                "  <div align=\"right\">",
                "   <select name=\"Auswahl\" size=1 "
                "onchange=\"Go(this.form.Auswahl.options[this.form.Auswahl.options.selectedIndex]."
                "value)\">"};
    for (int i = 0; i < 5; ++i)
        z.push_back(std::string("       <option value=\"../Team/01") + dateien[i] + ".htm\" " +
                    (i == v ? " Selected" : "") + ">" + texte[i]);
    Anhaengen(z, {"  </select>", "  </div>", "</td></tr></table>", ""});
    return z;
}

const std::string Zelle = "  \t<td class=\"TabelleFelderC\">";
// The grey cells mark the Kampflos and Gesamt rows of the player table.
const std::string GrauZelle = "  \t<td class=\"TabelleFelderC\" bgcolor=\"#D6D6D6\">";

// A player row: position, name cell content, marks, the two pair crosses, total, quotient.
Zeilen SpielerZeile(const std::string& nr, const std::string& name, const std::string& marken,
                    const Zeilen& zahlen) {
    // zahlen holds the upper cross, the lower cross, the total and the quotient, each already
    // formatted, with "&nbsp;" for no game.
    Zeilen z = {"  <tr>", "   <td class=\"TabelleFelder\" align=\"right\">" + nr + "</td>",
                "   <td class=\"TabelleFelder\">" + name + "</td>", Zelle + marken + "</td>"};
    for (const std::string& x : zahlen) z.push_back(Zelle + x + "</td>");
    z.push_back("  </tr>");
    return z;
}

// The walkover and total rows of the player table.
Zeilen GrauZeile(const std::string& text, const Zeilen& zahlen) {
    // Grey rows have no number, no mark and no quotient. Their first cell puts bgcolor before
    // class, unlike the other cells, and those bytes must match.
    Zeilen z = {"  <tr>", "   <td bgcolor=\"#D6D6D6\" class=\"TabelleFelderC\">&nbsp;</td>",
                "   <td class=\"TabelleFelder\" bgcolor=\"#D6D6D6\">" + text + "</td>",
                GrauZelle + "&nbsp;</td>"};
    for (const std::string& x : zahlen) z.push_back(GrauZelle + x + "</td>");
    z.push_back("  </tr>");
    return z;
}

Zeilen SpielerKopf() {
    return {"<br>",
            "",
            "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\" >",
            " <tr><td width=\"520\" colspan=\"7\" class=\"TabelleGros\">Spieler</td></tr>",
            " <tr>",
            "    <td class=\"TabelleTop\">Nr.</td>",
            "    <td class=\"TabelleTop\">Spieler</td>",
            "\t<td class=\"TabelleTop\">Bemerkung</td>",
            "\t<td class=\"TabelleTop\">Ob. Pk</td>",
            "\t<td class=\"TabelleTop\">Unt. Pk</td>",
            "\t<td class=\"TabelleTop\">Gesamt</td>",
            "\t<td class=\"TabelleTop\">Quotient</td>",
            " </tr>"};
}

std::string Link(const std::string& nnn, const std::string& name) {
    return "<a href=\"../Spieler/" + nnn + ".htm\">" + name + "</a>";
}

// The pair links to ../Doppel/001.htm because Nord's pair is the first in the league's doubles
// list.
Zeilen DoppelTabelle(const std::string& paar, const std::string& bilanz,
                     const std::string& kampflos, const std::string& gesamt) {
    return {"<br>",
            "",
            "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\" >",
            " <tr><td colspan=\"2\" width=\"525\" class=\"TabelleGros\">Doppel</td></tr>",
            "  <tr>",
            "  <td class=\"TabelleFelder\"><a href=\"../Doppel/001.htm\">" + paar + "</a></td>",
            "  <td class=\"TabelleFelderC\">" + bilanz + "</td>",
            "  </tr>",
            "  <tr>",
            "  <td class=\"TabelleFelder\" bgcolor=\"#D6D6D6\">Kampflos</td>",
            "  <td class=\"TabelleFelderC\" bgcolor=\"#D6D6D6\">" + kampflos + "</td>",
            "  </tr>",
            "  <tr>",
            "  <td class=\"TabelleFelder\" bgcolor=\"#D6D6D6\">Gesamt</td>",
            "  <td class=\"TabelleFelderC\" bgcolor=\"#D6D6D6\">" + gesamt + "</td>",
            "  </tr>",
            "</table>"};
}

// A schedule row with the prefix "../" and without the Hin column.
Zeilen Spielzeile(const std::string& nr, const std::string& datum, const std::string& zeit,
                  const std::string& heim, const std::string& gast, const std::string& ergebnis) {
    return {"  <tr>",
            "     <td width=\"30\" class=\"TabelleFelderC\">" + nr + "</td>",
            "     <td width=\"130\" class=\"TabelleFelder\">" + datum + "</td>",
            "     <td width=\"50\" class=\"TabelleFelderC\">" + zeit + "</td>",
            "     <td width=\"150\" class=\"TabelleFelder\">" + heim + "</td>",
            "     <td width=\"150\" class=\"TabelleFelder\">" + gast + "</td>",
            "     <td width=\"50\" class=\"TabelleFelderC\">" + ergebnis + "</td>",
            "  </tr>"};
}

const std::string Sued2 =
    "SV S\xFC"
    "d II";
// Nord's schedule is sorted by date, not by number: match 3 on 15.09 comes before match 2 on
// 20.09.
const Zeilen H1 = Spielzeile("1", "Freitag, 12.09.25", "19:30", "TTC Nord", Sued2, "3 : 2");
const Zeilen H3 = Spielzeile("3", "Montag, 15.09.25", "&nbsp;", "DJK West", "TTC Nord", "2 : 3");
const Zeilen H2 = Spielzeile("2", "Samstag, 20.09.25", "&nbsp;", "TTC Nord", "Post SV", "3 : 0 *");
const Zeilen R1 = Spielzeile("4", "Samstag, 10.01.26", "&nbsp;", Sued2, "TTC Nord", "2 : 3");
const Zeilen R2 = Spielzeile("5", "Samstag, 24.01.26", "&nbsp;", "TTC Nord", "DJK West", "&nbsp;");

// The walkover footnote follows the schedule table even on the Hinrunde page.
Zeilen Paarungen(const std::vector<Zeilen>& spiele) {
    Zeilen z = {"",
                "<br>",
                "",
                "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                "  <tr><td colspan=\"7\" class=\"TabelleGros\">Paarungen</td></tr>",
                "  <tr>",
                "\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>",
                "\t<td width=\"130\"class=\"TabelleTop\">Datum</td>",
                "\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>",
                "\t<td width=\"150\"class=\"TabelleTop\">Heim</td>",
                "\t<td width=\"150\" class=\"TabelleTop\">Gast</td>",
                "\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>",
                "  </tr>"};
    for (const Zeilen& s : spiele) Anhaengen(z, s);
    Anhaengen(z, {"</table>", "", "<br>",
                  "<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
                  "gewertet</div>"});
    return z;
}

// The captain box by PersHTML: what is published of the captain.
struct Fuehrerfall {
    int pers;
    bool anschrift, telefon, email;
};

// The name is always shown. The address joins the name cell, while phone, fax and work number form
// one cell and email and mobile another, each when the case allows it.
Zeilen Fuehrerbox(const Fuehrerfall& f) {
    Zeilen z = {"<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">",
                " <tr><td width=\"515\" class=\"TabelleGros\" "
                "colspan=\"3\">Mannschaftsf&uuml;hrer</td></tr>",
                " <tr>",
                std::string("   <td width=\"150\" class=\"TabelleFelder\" valign=\"Top\">Maier") +
                    (f.anschrift ? "<br>Hauptstr. 1<br>12345 Nordstadt" : "") + "</td>"};
    if (f.telefon)
        z.push_back(
            "     <td width=\"150\" class=\"TabelleFelder\" valign=\"Top\">Tel. : 0123 456<br>Fax "
            ": 0123 457<br>Dienst : 0123 999</td>");
    if (f.email)
        z.push_back(
            "     <td width=\"200\" class=\"TabelleFelder\" valign=\"Top\">Email : <a "
            "href=\"mailto:mf@nord.de\">mf@nord.de</a><br>Mobil : 0170 1</td>");
    Anhaengen(z, {"    </tr>", "</table>", "<br>"});
    return z;
}

// The expected season page of Nord, in which only the captain box varies with PersHTML.
Zeilen SaisonSeite(const Fuehrerfall& f) {
    Zeilen z = TeamKopf("TTC Nord ");
    Anhaengen(z, Auswahlblock(0));
    Anhaengen(z, {"<div align=\"center\" class=\"Uberschrift\">TTC Nord </div>", "<br>",
                  "<div align=\"center\" class=\"NormalFett\">Homepage : <a "
                  "href=\"http://www.ttc-nord.de\" target=\"_blank\">www.ttc-nord.de</a></div>",
                  "<br>", "<div align=\"center\">"});
    Anhaengen(z, Fuehrerbox(f));
    Anhaengen(z, {"<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" >",
                  " <tr><td width=\"515\" class=\"TabelleGros\">Sporthalle</td></tr>",
                  " <tr><td class=\"TabelleFelder\">Sporthalle Nord, Am Park 2, Tel. : 0123 "
                  "777&nbsp;</td>",
                  " </tr>",
                  " <tr><td class=\"TabelleFelder\">Spieltag : Freitag, 20:00 (alternativ "
                  "Dienstag, 19:30) - Ballfarbe Wei\xDF</td></tr>",
                  "</table>"});
    Anhaengen(z, SpielerKopf());
    // The marks are w for Weiblich, JFG for Jugend, ERS for a substitute, and &nbsp; for none.
    Anhaengen(z,
              SpielerZeile("1", Link("001", "Anna Alt"), "w", {"0 : 2", "&nbsp;", "0 : 2", "0 %"}));
    Anhaengen(z, SpielerZeile("2", Link("002", "Bernd Bach"), "&nbsp;",
                              {"2 : 0", "&nbsp;", "2 : 0", "100 %"}));
    Anhaengen(z, SpielerZeile("3", Link("003", "Carl Clau"), "&nbsp;",
                              {"&nbsp;", "0 : 1", "0 : 1", "0 %"}));
    Anhaengen(z, SpielerZeile("4", Link("004", "Dora Dorn"), "JFG",
                              {"&nbsp;", "&nbsp;", "&nbsp;", "0 %"}));
    Anhaengen(z, SpielerZeile("5", Link("005", "Emil Ernst"), "ERS",
                              {"&nbsp;", "0 : 1", "0 : 1", "0 %"}));
    // Two games of the walkover match and two games booked to the team in the played ones.
    Anhaengen(z, GrauZeile("Kampflos", {"2 : 0", "2 : 0", "4 : 0", "&nbsp;"}));
    // Gesamt is the sum of the player rows and the Kampflos row. Upper: 0:2 for Anna, 2:0 for
    // Bernd and 2:0 Kampflos give 4:2. Lower: 0:1 for Carl, 0:1 for Emil and 2:0 Kampflos give
    // 2:2. Together that is 6:4.
    Anhaengen(z, GrauZeile("Gesamt", {"4 : 2", "2 : 2", "6 : 4", "&nbsp;"}));
    Anhaengen(z, {"", "</table>"});
    Anhaengen(
        z, {"<br>", "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">", "   <tr>",
            "\t<td class=\"TabelleGros\" width=\"520\">Gesperrte Spieler</td>", "   </tr>",
            "     <tr><td class=\"TabelleFelderC\">Otto Ohm (III/2)</td></tr>",
            "     <tr><td class=\"TabelleFelderC\">Paul &amp; &lt;Pan&gt;</td></tr>", "</table>"});
    // The pair won both played doubles, and the walkover match adds 1:0, so Gesamt is 3:0.
    Anhaengen(z, DoppelTabelle("Anna Alt / Bernd Bach", "2 : 0", "1 : 0", "3 : 0"));
    Anhaengen(z, Paarungen({H1, H3, H2, R1, R2}));
    // The note follows the closing form tag, one page line per line of the file, with & and <>
    // escaped.
    Anhaengen(z, {"</form>", "", "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                  "  <tr><td class=\"TabelleFelder\" width=\"550\">", "Training: Di &amp; Do",
                  "Halle &lt;hinten&gt;", "  <td></tr>", "</table>"});
    return z;
}

// Every team is listed, including the withdrawn and struck ones, under its long label. This page
// uses KopfZeilen with false and a capitalised BODY tag.
TEST_F(TeamSeitenTest, VereinsuebersichtNenntJedesTeam) {
    Schreiben();
    Zeilen z = KopfZeilen("Die Teams", false);
    Anhaengen(
        z, {"<BODY class=\"MainFrame\">", "<br>",
            "<div align=\"center\" class=\"Uberschrift\">Vereine</div>", "<br>",
            "<div align=\"center\">",
            "<table border=\"5\" cellpadding=\"1\" cellspacing=\"0\" "
            "class=\"TabelleGros\"><tr><td align=\"center\"><br>",
            "<table><tr><td width=\"20\"></td><td class=\"TabelleGros\"><div "
            "align=\"left\">",
            "<li><a href=\"Team/Ubersicht.htm\">Mannschaftsaufstellungen</a></li><br><br>",
            "<li><a href=\"Team/Anschriften1.htm\">Anschriften und "
            "Adressen</a></li><br><br>",
            "<li><a href=\"Team/01.htm\">TTC Nord </a></li>",
            "<li><a href=\"Team/02.htm\">Sportverein S\xFC"
            "d II</a></li>",
            "<li><a href=\"Team/03.htm\">Post SV </a></li>",
            "<li><a href=\"Team/04.htm\">DJK West </a></li>",
            "</div></td><td width=\"20\"></td></tr></table><br>", "</td></tr></table>", "</div>"});
    EXPECT_EQ(Seite("Vereine.htm"), Seitenbild(z) + Fuss());
}

TEST_F(TeamSeitenTest, AnschriftenLinkFuehrtZurErstenBenanntenRolle) {
    // Without a name the first role has no page: the link goes to the first that has one, and
    // without any named role there is no link.
    LigaEinstellungen& e = L().Einstellungen;
    e.AnschriftTitel[0].set("");
    e.AnschriftTitel[1].set("");
    e.AnschriftTitel[2].set("Schiedsrichter");
    // ErsteAnschriftRolle counts roles from 1, so the title at index 2 is role 3, and the link
    // goes to Anschriften3.htm.
    ASSERT_EQ(ErsteAnschriftRolle(L()), 3);
    Schreiben();
    EXPECT_NE(Seite("Vereine.htm").find("<a href=\"Team/Anschriften3.htm\">"), std::string::npos);
    for (auto& titel : e.AnschriftTitel) titel.set("");
    Schreiben();
    // Once every title is empty, neither the link nor the word appears on the overview.
    EXPECT_EQ(Seite("Vereine.htm").find("Anschriften"), std::string::npos);
}

// One page per PersHTML value, each written over the previous one.
TEST_F(TeamSeitenTest, SaisonseiteMitFuehrerboxJePersHTML) {
    // 0 "Alles preisgeben", 1 "Nur Name", 2 "Name und Email", 3 "... und Tel.",
    // 4 "... und Anschrift".
    const Fuehrerfall faelle[] = {{0, true, true, true},
                                  {1, false, false, false},
                                  {2, false, false, true},
                                  {3, false, true, true},
                                  {4, true, false, true}};
    for (const Fuehrerfall& f : faelle) {
        SCOPED_TRACE("PersHTML " + std::to_string(f.pers));
        L().Einstellungen.PersHTML = static_cast<u8>(f.pers);
        Schreiben();
        EXPECT_EQ(Seite("Team/01.htm"), Seitenbild(SaisonSeite(f)) + Fuss());
    }
}

// The Hinrunde page has no captain, hall, locked players or note. It holds only the player table,
// the doubles and the matches numbered 1 to 3.
TEST_F(TeamSeitenTest, HinrundenseiteFolgtDerAnzeigeliste) {
    Schreiben();
    Zeilen z = TeamKopf("TTC Nord ");
    Anhaengen(z, Auswahlblock(1));
    Anhaengen(z,
              {"<div align=\"center\" class=\"Uberschrift\">TTC Nord  (Ergebnisse Hinrunde)</div>",
               "<br>",
               "<div align=\"center\" class=\"NormalFett\">Homepage : <a "
               "href=\"http://www.ttc-nord.de\" target=\"_blank\">www.ttc-nord.de</a></div>",
               "<br>", "<div align=\"center\">"});
    Anhaengen(z, SpielerKopf());
    // Bernd before Anna, Carl hidden; the list positions stay.
    Anhaengen(z, SpielerZeile("1", Link("002", "Bernd Bach"), "&nbsp;",
                              {"1 : 0", "&nbsp;", "1 : 0", "100 %"}));
    Anhaengen(z,
              SpielerZeile("2", Link("001", "Anna Alt"), "w", {"0 : 1", "&nbsp;", "0 : 1", "0 %"}));
    Anhaengen(z, SpielerZeile("4", Link("005", "Emil Ernst"), "ERS",
                              {"&nbsp;", "0 : 1", "0 : 1", "0 %"}));
    // In the Hinrunde, the two upper games of the walkover match plus Carl's game against the
    // walkover player make 3:0.
    Anhaengen(z, GrauZeile("Kampflos", {"2 : 0", "1 : 0", "3 : 0", "&nbsp;"}));
    Anhaengen(z, GrauZeile("Gesamt", {"3 : 1", "1 : 1", "4 : 2", "&nbsp;"}));
    Anhaengen(z, {"", "</table>"});
    Anhaengen(z, DoppelTabelle("Anna Alt / Bernd Bach", "1 : 0", "1 : 0", "2 : 0"));
    Anhaengen(z, Paarungen({H1, H3, H2}));
    z.push_back("</form>");
    EXPECT_EQ(Seite("Team/01H.htm"), Seitenbild(z) + Fuss());
}

TEST_F(TeamSeitenTest, TeamstatistikZaehltVollstaendigeSpiele) {
    Schreiben();
    Zeilen z = TeamKopf("Sonstige Teamstatistiken TTC Nord ");
    Anhaengen(z, Auswahlblock(3));
    Anhaengen(z, {"<div align=\"center\" class=\"Uberschrift\">Sonstige Teamstatistiken TTC Nord "
                  "</div>",
                  "<br>", "<div align=\"center\">",
                  "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                  " <tr><td colspan=\"5\" class=\"TabelleGros\">Bilanz</td></tr>", " <tr>",
                  "     <td class=\"TabelleTop\" width=\"210\">&nbsp;</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Sieg</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Unentsch.</td>",
                  "     <td class=\"TabelleTop\" width=\"70\">Niederlage</td>",
                  "     <td class=\"TabelleTop\" width=\"90\">Spiele</td>", " </tr>"});
    // The walkover and the quick score are not complete matches.
    const std::pair<const char*, const char*> bilanzen[] = {{"Bilanz gesamte Saison", "6 : 4"},
                                                            {"Bilanz Hinrunde", "3 : 2"},
                                                            {"Bilanz R\xFC"
                                                             "ckrunde",
                                                             "3 : 2"},
                                                            {"Bilanz Heimspiele", "3 : 2"},
                                                            {"Bilanz Ausw\xE4rtsspiele", "3 : 2"}};
    for (const auto& [text, spiele] : bilanzen) {
        const std::string zelle = "     <td class=\"TabelleFelderC\">";
        // Only the season row counts two wins. Each half, and the home and away rows, hold one of
        // the two complete matches at 3:2.
        const std::string siege = std::string(text) == "Bilanz gesamte Saison" ? "2" : "1";
        Anhaengen(z, {" <tr>", zelle + text + "</td>", zelle + siege + "</td>", zelle + "0</td>",
                      zelle + "0</td>", zelle + spiele + "</td>", " </tr>"});
    }
    // These are averages over the two complete matches: 10 games over 2 matches give 5,00, Nord's
    // own 6 give 3,00 and the opponents' 4 give 2,00. Both matches were won, hence 100 %. Numbers
    // use a decimal comma.
    Anhaengen(z, {"</table>",
                  "<br>",
                  "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                  " <tr><td colspan=\"3\" class=\"TabelleGros\">Spiele pro Punktspiele</td></tr>",
                  " <tr>",
                  "    <td class=\"TabelleFelderC\" width=\"170\">Gesamt : 5,00</td>",
                  "    <td class=\"TabelleFelderC\" width=\"170\">Eigene : 3,00</td>",
                  "    <td class=\"TabelleFelderC\" width=\"170\">Gegner : 2,00</td>",
                  " </tr>",
                  "</table>",
                  "<br>",
                  "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                  " <tr><td colspan=\"3\" class=\"TabelleGros\">Prozentquote</td></tr>",
                  " <tr>",
                  "  <td class=\"TabelleFelderC\" width=\"170\">Sieg : 100,00 %</td>",
                  "  <td class=\"TabelleFelderC\" width=\"170\">Unentschieden : 0,00 %</td>",
                  "  <td class=\"TabelleFelderC\" width=\"170\">Niederlage : 0,00 %</td>",
                  " </tr>",
                  "</table>",
                  "<br>",
                  "<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">",
                  " <tr><td colspan=\"6\" class=\"TabelleGros\">Besondere "
                  "Spielergebnisse</td></tr>"});
    // Appends a heading row and then the given schedule rows, in order, to z.
    const auto gruppe = [&](const std::string& text, const std::vector<Zeilen>& spiele) {
        z.push_back(" <tr><td colspan=\"6\" class=\"TabelleTop\">" + text + "</td></tr>");
        for (const Zeilen& s : spiele) Anhaengen(z, s);
    };
    // The quick score counts here, the walkover does not win anything.
    gruppe(
        "H\xF6"
        "chste Heimssiege",
        {H1});
    gruppe(
        "H\xF6"
        "chste Heimniederlagen",
        {});
    gruppe(
        "H\xF6"
        "chste Ausw\xE4rtssiege",
        {H3, R1});
    gruppe(
        "H\xF6"
        "chste Ausw\xE4rtsniederlagen",
        {});
    // All three scored results were decided by one game.
    gruppe("Knappsten Spiele", {H1, H3, R1});
    Anhaengen(z, {"</table>", "</div>"});
    EXPECT_EQ(Seite("Team/01Sonst.htm"), Seitenbild(z) + Fuss());
}

TEST_F(TeamSeitenTest, GegenueberstellungJeGegnerUndHalbserie) {
    Schreiben();
    Zeilen z = TeamKopf("TTC Nord ");
    Anhaengen(z, Auswahlblock(4));
    Anhaengen(z,
              {"<div align=\"center\" class=\"Uberschrift\">TTC Nord </div>", "<br>",
               "<div align=\"center\">", "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
               " <tr><td colspan=\"6\" class=\"TabelleTop\">Nummerierung der "
               "Mannschaften</td></tr>",
               " <tr>", " <td class=\"TabelleFelderC\" width=\"20\">(1)</td>",
               " <td class=\"TabelleFelder\" width=\"150\">Sportverein S\xFC"
               "d II</td>",
               " <td class=\"TabelleFelderC\" width=\"20\">(2)</td>",
               " <td class=\"TabelleFelder\" width=\"150\">Post SV </td>",
               " <td class=\"TabelleFelderC\" width=\"20\">(3)</td>",
               " <td class=\"TabelleFelder\" width=\"150\">DJK West </td>", " </tr>", "</table>",
               "<br>"});
    // Appends one row to z: the given label cell, then one number cell per opponent column.
    const auto zeile = [&](const std::string& erste, const Zeilen& zellen) {
        z.push_back(" <tr>");
        z.push_back(erste);
        for (const std::string& x : zellen)
            z.push_back("   <td class=\"TabelleFelderC\">" + x + "</td>");
        z.push_back(" </tr>");
    };
    // One block of the comparison: each member holds the three opponent cells of one row.
    struct Haelfte {
        std::string name;
        Zeilen nummer, ort, saetze, punkte, anna, bernd, carl, dora, emil, doppel;
    };
    const std::string n = "&nbsp;";
    // In the Hinrunde only match 1 brings sets and player games. The walkover against Post and the
    // quick score at West fill only the number, place and points rows.
    const Haelfte haelften[] = {
        {"Hinrunde",
         {"1", "2", "3"},
         {"H", "H", "A"},
         {"12:7", n, n},
         {"3:2", "3:0", "3:2"},
         {"0:1", n, n},
         {"1:0", n, n},
         {n, n, n},
         {n, n, n},
         {"0:1", n, n},
         {"1:0", n, n}},
        // No Rueckrunde match against the withdrawn team; Dora's game was scored as walkover.
        {"R\xFC"
         "ckrunde",
         {"4", n, "5"},
         {"A", n, "H"},
         {"11:7", n, n},
         {"3:2", n, n},
         {"0:1", n, n},
         {"1:0", n, n},
         {"0:1", n, n},
         {n, n, n},
         {n, n, n},
         {"1:0", n, n}}};
    for (const Haelfte& h : haelften) {
        Anhaengen(z, {"<div align=\"center\" class=\"Uberschrift2\">" + h.name + "</div>",
                      "<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">",
                      " <tr><td class=\"TabelleTop\" rowspan=\"2\">&nbsp;</td><td colspan=\"3\" "
                      "class=\"TabelleTop\">Gegnermannschaft</td></tr>",
                      " <tr>", "   <td width=38 class=\"TabelleTop\">1</td>",
                      "   <td width=38 class=\"TabelleTop\">2</td>",
                      "   <td width=38 class=\"TabelleTop\">3</td>", " </tr>"});
        zeile("   <td width=140 class=\"TabelleFelder\">Spiel-Nr.</td>", h.nummer);
        zeile("   <td class=\"TabelleFelder\">Heim/Ausw</td>", h.ort);
        zeile("   <td class=\"TabelleFelder\">S\xE4tze/Diff.</td>", h.saetze);
        zeile("   <td class=\"TabelleFelder\">Punkte</td>", h.punkte);
        z.push_back(" <tr><td height=\"5\" colspan=\"4\" class=\"TabelleTop\"></td></tr>");
        zeile("   <td class=\"TabelleFelder\">1. Anna Alt</td>", h.anna);
        zeile("   <td class=\"TabelleFelder\">2. Bernd Bach</td>", h.bernd);
        zeile("   <td class=\"TabelleFelder\">3. Carl Clau</td>", h.carl);
        zeile("   <td class=\"TabelleFelder\">4. Dora Dorn</td>", h.dora);
        zeile("   <td class=\"TabelleFelder\">5. Emil Ernst</td>", h.emil);
        zeile("   <td class=\"TabelleFelder\">Doppel</td>", h.doppel);
        Anhaengen(z, {"</table>", "<br>"});
    }
    z.push_back("</div>");
    EXPECT_EQ(Seite("Team/01Vergleich.htm"), Seitenbild(z) + Fuss());
}

// Team 03 is withdrawn and team 04 struck. Each page shows its own red notice right after the
// centred div and not the other one. Neither has a schedule or the "not yet" text, while Sued's
// page still lists Paarungen.
TEST_F(TeamSeitenTest, AusgeschiedeneTeamsOhnePaarungen) {
    Schreiben();
    const std::string zurueck =
        "<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom Spielberieb "
        "zur\xFC"
        "ckgezogen.</font></div>\r\n<br>\r\n";
    const std::string gestrichen =
        "<div class=\"NormalFett\"><font color=\"red\">Die Mannschaft wurde vom Spielberieb "
        "gestrichen.</font></div>\r\n<br>\r\n";
    const struct {
        std::string datei, hinweis, fehlt;
    } faelle[] = {{"Team/03.htm", zurueck, gestrichen}, {"Team/04.htm", gestrichen, zurueck}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const std::string seite = Seite(f.datei);
        EXPECT_NE(seite.find("<div align=\"center\">\r\n" + f.hinweis), std::string::npos);
        EXPECT_EQ(seite.find(f.fehlt), std::string::npos);
        EXPECT_EQ(seite.find("Paarungen"), std::string::npos);
        EXPECT_EQ(seite.find("Es wurden noch keine"), std::string::npos);
    }
    EXPECT_NE(Seite("Team/02.htm").find("Paarungen"), std::string::npos);
}

TEST_F(TeamSeitenTest, VereinswechslerVerweistAufSeinenErstenEintrag) {
    Schreiben();
    const std::string seite = Seite("Team/02.htm");
    // Jan's row on the Sued page links to the record 012 with the mark RR, and his own number 011
    // appears nowhere.
    EXPECT_NE(seite.find("   <td class=\"TabelleFelder\"><a href=\"../Spieler/012.htm\">Jan "
                         "Jung</a></td>\r\n" +
                         Zelle + "RR</td>"),
              std::string::npos);
    EXPECT_EQ(seite.find("../Spieler/011.htm"), std::string::npos);
    // The pairs of Sued in the league's doubles list: Gross/Hahn second, Gross/Jung third.
    EXPECT_NE(seite.find("<a href=\"../Doppel/002.htm\">Gert Gro\xDF / Hans Hahn</a>"),
              std::string::npos);
    EXPECT_NE(seite.find("<a href=\"../Doppel/003.htm\">Gert Gro\xDF / Jan Jung</a>"),
              std::string::npos);
}

TEST_F(TeamSeitenTest, OhneDetailseitenKeinLink) {
    // Clearing entry 10 removes every link to player and pair pages from the team pages and the
    // overview. Names then print as plain cells.
    L().Einstellungen.HTMLTeam[10] = 0;
    Schreiben();
    for (const char* datei : {"Team/01.htm", "Team/01H.htm", "Team/01R.htm", "Team/02.htm",
                              "Team/01Sonst.htm", "Team/01Vergleich.htm", "Vereine.htm"}) {
        SCOPED_TRACE(datei);
        const std::string seite = Seite(datei);
        ASSERT_FALSE(seite.empty());
        EXPECT_EQ(seite.find("Spieler/"), std::string::npos);
        EXPECT_EQ(seite.find("Doppel/"), std::string::npos);
    }
    EXPECT_NE(Seite("Team/01.htm").find("   <td class=\"TabelleFelder\">Anna Alt</td>"),
              std::string::npos);
}

// With only entry 0 set, only the season page is written. It has no script, and the back link
// follows the body tag after a blank line. There is no captain, no player table and no closing
// form tag, but the doubles table stays. The overview drops the Ubersicht link.
TEST_F(TeamSeitenTest, NurDieGewaehltenSeiten) {
    LigaEinstellungen& e = L().Einstellungen;
    std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
    e.HTMLTeam[0] = 1;
    Schreiben();
    EXPECT_TRUE(fs::exists(site / "Team" / "01.htm"));
    for (const char* datei : {"01H.htm", "01R.htm", "01Sonst.htm", "01Vergleich.htm"})
        EXPECT_FALSE(fs::exists(site / "Team" / datei)) << datei;
    // Without further pages: no script, no selection block, no captain, no player table.
    const std::string seite = Seite("Team/01.htm");
    EXPECT_EQ(seite.find("<SCRIPT"), std::string::npos);
    EXPECT_NE(seite.find("<BODY class=\"MainFrame\">\r\n\r\n  <div class=\"klein\">"),
              std::string::npos);
    EXPECT_EQ(seite.find("Mannschaftsf"), std::string::npos);
    EXPECT_EQ(seite.find(">Spieler</td>"), std::string::npos);
    EXPECT_EQ(seite.find("</form>"), std::string::npos);
    EXPECT_NE(seite.find(">Doppel</td>"), std::string::npos);
    EXPECT_EQ(Seite("Vereine.htm").find("Ubersicht"), std::string::npos);
}

// TeamGruppeSchreiben asks the count question once, consuming one queued answer. It returns
// whether it went on to write the player and pair pages.
TEST_F(TeamSeitenTest, KategorieLaufMitZaehlfrage) {
    // Abort at the count question: the team, overview and address pages are written, no
    // player page; OK: the player and pair pages follow.
    const struct {
        Antwort antwort;
        bool weiter;
    } faelle[] = {{Antwort::Abbrechen, false}, {Antwort::Ok, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weiter ? "OK" : "Abbrechen");
        // Each case gets a fresh folder, so the existence checks see only this run's output.
        fs::remove_all(site);
        fs::create_directories(site);
        u.benutzer.protokoll.clear();
        u.benutzer.antworten.push_back(f.antwort);
        EXPECT_EQ(TeamGruppeSchreiben(u.a(), zufall, site), f.weiter);
        EXPECT_TRUE(u.benutzer.antworten.empty());
        EXPECT_TRUE(fs::exists(site / "Vereine.htm"));
        for (const char* datei : {"01.htm", "04.htm", "Ubersicht.htm", "Anschriften1.htm"})
            EXPECT_TRUE(fs::exists(site / "Team" / datei)) << datei;
        EXPECT_EQ(fs::exists(site / "Spieler" / "001.htm"), f.weiter);
        EXPECT_EQ(fs::exists(site / "Doppel" / "001.htm"), f.weiter);
    }
    // Every relative link of the club overview and the team pages reaches a written page.
    const std::regex link("href=\"([^\"]+)\"");
    int links = 0;
    for (const fs::path& seite :
         {site / "Vereine.htm", site / "Team" / "01.htm", site / "Team" / "01H.htm",
          site / "Team" / "02R.htm", site / "Team" / "01Sonst.htm", site / "Team" / "03.htm"}) {
        const std::string text = DateiInhalt(seite);
        for (auto l = std::sregex_iterator(text.begin(), text.end(), link);
             l != std::sregex_iterator(); ++l) {
            const std::string ziel = (*l)[1];
            if (ziel.starts_with("http://") || ziel.starts_with("mailto:") ||
                ziel.starts_with("JavaScript:") || ziel.ends_with(".css"))
                continue;
            EXPECT_TRUE(fs::exists(seite.parent_path() / ziel)) << seite << " -> " << ziel;
            ++links;
        }
    }
    // Guards against a pass in which no link was checked at all.
    EXPECT_GT(links, 20);
}

// --- the played sample season -------------------------------------------------------------

// The cells of every row of a page's player table: the row's name cell and its balance cells.
struct Tabellenzeile {
    std::string name;
    std::vector<std::string> zellen;
};

// Returns the rows between the Spieler heading and the next table end, or nothing when the page
// has no player table.
std::vector<Tabellenzeile> SpielerTabelle(const std::string& seite) {
    std::vector<Tabellenzeile> zeilen;
    const std::size_t anfang = seite.find(">Spieler</td></tr>");
    const std::size_t ende = seite.find("</table>", anfang);
    if (anfang == std::string::npos) return zeilen;
    const std::string tabelle = seite.substr(anfang, ende - anfang);
    // Only rows opened by two blanks, <tr> and CRLF are taken, which leaves out the column-head
    // row opened with one blank. The lazy match stops at the first row end.
    const std::regex zeile("  <tr>\r\n([\\s\\S]*?)  </tr>");
    const std::regex zelle("<td[^>]*>(.*?)</td>");
    for (auto z = std::sregex_iterator(tabelle.begin(), tabelle.end(), zeile);
         z != std::sregex_iterator(); ++z) {
        const std::string inhalt = (*z)[1];
        Tabellenzeile t;
        int i = 0;
        for (auto c = std::sregex_iterator(inhalt.begin(), inhalt.end(), zelle);
             c != std::sregex_iterator(); ++c, ++i) {
            // Cell 0 is the number, cell 1 the name cell (the link when links are on) and cell 2
            // the mark. The balance cells start at cell 3.
            if (i == 1) t.name = (*c)[1];
            if (i >= 3) t.zellen.push_back((*c)[1]);
        }
        zeilen.push_back(t);
    }
    return zeilen;
}

// "3 : 1" as (3, 1); "&nbsp;" as no game.
std::pair<long long, long long> Bilanzzahlen(const std::string& zelle) {
    // Any cell without " : " counts as (0, 0). stoll reads the leading digits and ignores the
    // rest, so "3</td>..." gives 3.
    const std::size_t doppelpunkt = zelle.find(" : ");
    if (doppelpunkt == std::string::npos) return {0, 0};
    return {std::stoll(zelle.substr(0, doppelpunkt)), std::stoll(zelle.substr(doppelpunkt + 3))};
}

TEST(TeamSeitenMusterliga, BilanzenStimmenMitDerRechnungUeberein) {
    Umgebung u;
    ASSERT_EQ(LigaDateiLesen(Quelldatei("Files/Test.Lga"), u.liga()), Lesestatus::Ok);
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    LigaEinstellungen& e = u.liga().Einstellungen;
    std::fill(std::begin(e.HTMLTeam), std::end(e.HTMLTeam), 0);
    // Season, Hinrunde and Rückrunde pages are written with links, so each name cell holds the
    // player link used as a key below.
    for (const int k : {2, 3, 10}) e.HTMLTeam[k] = 1;
    // Without the quotient column each row holds only the pair-cross cells and the total, which
    // the size check below relies on.
    e.ExtraQuotient = 0;
    const fs::path site = u.ordner / "Seite";
    fs::create_directories(site);
    ErsteAdresse zufall;
    TeamSeitenSchreiben(u.a(), zufall, site);

    // The league-wide computation, independent of the team a game was played for.
    Rechnen r(u.a());
    r.BilanzBerechnen({});
    r.TabelleBerechnen({});
    // SystemAnwenden loads the league's system so that Paarkreuze gives the number of pair
    // crosses. At least two are needed for the crosses-versus-total check to mean anything.
    SystemAnwenden(u.a(), e.Spielsystem);
    const int gruppen = std::clamp(u.a().system.Paarkreuze, 1, kGruppen);
    ASSERT_GT(gruppen, 1);

    std::map<std::string, std::pair<long long, long long>> proSpieler;  // link -> season total
    long long einzelSiege = 0, einzelNiederlagen = 0;
    int teams = 0;
    for (int t = 1; t <= kTeams; ++t) {
        if (!u.liga().team(t).belegt()) continue;
        ++teams;
        SCOPED_TRACE("Team " + std::to_string(t));
        const std::string nn = ZweiStellen(t);
        const auto saison = SpielerTabelle(DateiInhalt(site / "Team" / (nn + ".htm")));
        const auto hin = SpielerTabelle(DateiInhalt(site / "Team" / (nn + "H.htm")));
        const auto rueck = SpielerTabelle(DateiInhalt(site / "Team" / (nn + "R.htm")));
        // A team page needs at least one player row plus the Kampflos and Gesamt rows.
        ASSERT_GE(saison.size(), 3u);
        // The season is the sum of its halves, cell by cell, for every player in all three.
        for (const Tabellenzeile& z : saison) {
            ASSERT_EQ(z.zellen.size(), static_cast<std::size_t>(gruppen + 1));
            for (std::size_t c = 0; c < z.zellen.size(); ++c) {
                std::pair<long long, long long> summe{0, 0};
                // A player missing from a half contributes (0, 0). Rows are matched on the whole
                // name cell, so the Kampflos and Gesamt rows are summed too.
                for (const auto* haelfte : {&hin, &rueck})
                    for (const Tabellenzeile& x : *haelfte)
                        if (x.name == z.name) {
                            summe.first += Bilanzzahlen(x.zellen[c]).first;
                            summe.second += Bilanzzahlen(x.zellen[c]).second;
                        }
                EXPECT_EQ(Bilanzzahlen(z.zellen[c]), summe) << z.name << " column " << c;
            }
            // The total is the sum of the pair crosses.
            long long s = 0, n = 0;
            for (int g = 0; g < gruppen; ++g) {
                s += Bilanzzahlen(z.zellen[static_cast<std::size_t>(g)]).first;
                n += Bilanzzahlen(z.zellen[static_cast<std::size_t>(g)]).second;
            }
            EXPECT_EQ(Bilanzzahlen(z.zellen.back()), std::make_pair(s, n)) << z.name;
        }
        const Tabellenzeile& gesamt = saison.back();
        ASSERT_EQ(gesamt.name, "Gesamt");
        // Singles and doubles of the page together with the quick scores, which have no games
        // of their own, are the games of the league table.
        const std::string seite = DateiInhalt(site / "Team" / (nn + ".htm"));
        // This is the Gesamt cell of the doubles table. Twenty characters cover its "a : b" before
        // the cell end.
        const std::string doppelGesamt =
            "  <td class=\"TabelleFelder\" bgcolor=\"#D6D6D6\">Gesamt</td>\r\n"
            "  <td class=\"TabelleFelderC\" bgcolor=\"#D6D6D6\">";
        const std::size_t d = seite.find(doppelGesamt);
        ASSERT_NE(d, std::string::npos);
        auto spiele = Bilanzzahlen(seite.substr(d + doppelGesamt.size(), 20));
        spiele.first += Bilanzzahlen(gesamt.zellen.back()).first;
        spiele.second += Bilanzzahlen(gesamt.zellen.back()).second;
        // Each match passing the filter is added from the team's side: home games first for the
        // home team, away games first for the away team.
        for (int h = 1; h <= kRunden; ++h)
            for (int m = 1; m <= kSpielSlots; ++m) {
                const SpielDaten& sp = u.liga().spiel(h, m);
                if (sp.Status != 5 || sp.Kampflos != 0) continue;
                if (sp.HeimTeam == t)
                    spiele = {spiele.first + sp.SpieleHeim, spiele.second + sp.SpieleGast};
                if (sp.GastTeam == t)
                    spiele = {spiele.first + sp.SpieleGast, spiele.second + sp.SpieleHeim};
            }
        const std::pair<long long, long long> tabelle{r.Tabelle[t].SpieleGewonnen,
                                                      r.Tabelle[t].SpieleVerloren};
        EXPECT_EQ(spiele, tabelle);
        einzelSiege += Bilanzzahlen(gesamt.zellen.back()).first;
        einzelNiederlagen += Bilanzzahlen(gesamt.zellen.back()).second;
        // The last two rows, Kampflos and Gesamt, are skipped. Totals are keyed by name cell, so a
        // player listed on several team pages is summed over all of them.
        for (std::size_t i = 0; i + 2 < saison.size(); ++i) {
            auto& ziel = proSpieler[saison[i].name];
            ziel.first += Bilanzzahlen(saison[i].zellen.back()).first;
            ziel.second += Bilanzzahlen(saison[i].zellen.back()).second;
        }
    }
    ASSERT_GE(teams, 4);
    // Every single won by one team was lost by another.
    EXPECT_EQ(einzelSiege, einzelNiederlagen);
    EXPECT_GT(einzelSiege, 0);

    // Each player's totals over all team pages equal the league-wide balance of his record.
    int verglichen = 0;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& sp = u.liga().spieler(p);
        // Empty slots and walkover players are skipped, and so are players without any game.
        if (!sp.belegt() || sp.kampflos()) continue;
        long long s = 0, n = 0;
        for (int g = 0; g < kGruppen; ++g) {
            s += r.SpielerBilanz[p].Siege[g];
            n += r.SpielerBilanz[p].Niederlagen[g];
        }
        if (s + n == 0) continue;
        // The pages are Windows-1252.
        const std::string link = Utf8ZuCp1252("<a href=\"../Spieler/" + DreiStellen(p) + ".htm\">" +
                                              SpielerVollname(u.liga(), p) + "</a>");
        ASSERT_TRUE(proSpieler.count(link)) << link;
        EXPECT_EQ(proSpieler[link], std::make_pair(s, n)) << link;
        ++verglichen;
    }
    // Guards against a pass in which almost no player was compared.
    EXPECT_GT(verglichen, 20);
}

}  // namespace
}  // namespace zemo::test
