/*
 * Writes the frame set of one league's site and the pages around it, all through one shared
 * buffer. Each page is built line by line and then written to its own file; NaviSeite and
 * IndexSeite clear the buffer themselves, while the others start with a page head. index.htm
 * divides the window into three frames named Top, Navi and Main. The navigation links open in
 * Main, and Start.htm fills that frame first. FrameSeitenSchreiben also writes the team overview
 * first when the navigation will link to it, and writes the general page only when HTMLFrame entry
 * 0 is set.
 */
#include "html/frame_seiten.h"

#include <string>

#include "html/spieler_seiten.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// One link of the navigation bar: whether it appears, its file relative to the site folder, and
// its label.
struct NaviEintrag {
    bool gezeigt;
    std::string datei;
    const char* text;
};

// The cross table the export writes as its main page: "Kreuz.htm", unless only the halves
// are chosen.
std::string KreuzSeite(const LigaEinstellungen& e) {
    // With entry 0 off and entry 1 on, the link goes to "KreuzHR.htm"; with both on, or both off,
    // it goes to "Kreuz.htm".
    return e.HTMLKreuz[0] == 0 && e.HTMLKreuz[1] != 0 ? "KreuzHR.htm" : "Kreuz.htm";
}

void NaviSeite(const LigaEinstellungen& e, Seitenpuffer& puffer, const fs::path& ordner) {
    // The array order is the order of the links in the bar. "Aufstellung" follows HTMLTeam entry
    // 7, the same flag under which FrameSeitenSchreiben writes Team/Ubersicht.htm. The file names
    // must match the ones the page groups write.
    const NaviEintrag eintraege[] = {
        {e.HTMLFrame[0] != 0, "Allgemein.htm", "Allgemein"},
        {e.HTMLTeam[7] != 0, "Team/Ubersicht.htm", "Aufstellung"},
        {e.HTMLFrame[3] != 0, "Vereine.htm", "Vereine"},
        {e.HTMLFrame[2] != 0, "Spielplan.htm", "Spielplan"},
        {e.HTMLFrame[1] != 0, "Tabelle.htm", "Tabelle"},
        {e.HTMLFrame[4] != 0, "Einzel.htm", "Einzel"},
        {e.HTMLFrame[5] != 0, "Doppel.htm", "Doppel"},
        {e.HTMLFrame[6] != 0, "Besten4.htm", "Top4"},
        {e.HTMLFrame[7] != 0, "Letzten4.htm", "Last4"},
        {e.HTMLFrame[8] != 0, KreuzSeite(e), "Matrix"},
        {e.HTMLFrame[9] != 0, "Sonst.htm", "Sonst"},
    };
    // The buffer may still hold the previous page, so it is cleared before this page is built.
    puffer.leeren();
    puffer.zeile("<HTML>");
    puffer.zeile("  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">");
    puffer.zeile("  <STYLE type=text/css>");
    puffer.zeile(
        "  A:link {COLOR: red; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}");
    puffer.zeile(
        "  A:visited {COLOR: red; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}");
    puffer.zeile(
        "  A:hover {COLOR: blue; FONT-WEIGHT: bold; TEXT-DECORATION: underline; FONT-FAMILY: "
        "Arial}");
    puffer.zeile("  .Normal {FONT-SIZE: 11pt; FONT-FAMILY: Arial}");
    puffer.zeile("  </STYLE>");
    puffer.zeile("");
    puffer.zeile(" <Head>");
    puffer.zeile("\t<TITLE>Navigation</TITLE>");
    puffer.zeile("</Head>");
    puffer.zeile("");
    puffer.zeile("<BODY class=\"MainFrame\" topmargin=\"4\">");
    puffer.zeile("<div align=\"center\" class=\"normal\">");
    for (const NaviEintrag& n : eintraege)
        if (n.gezeigt)
            puffer.zeile("<a href=\"" + n.datei + "\" target=\"Main\">" + n.text + "</a>");
    puffer.zeile("</div>");
    puffer.zeile("");
    puffer.zeile("</BODY>");
    puffer.zeile("</HTML>");
    puffer.schreiben(ordner / "Navi.htm");
}

// "Region - Liga" as HTML.
std::string LigaTitel(const LigaEinstellungen& e) {
    // Region and league are escaped separately; the title strip, the frame set title and the page
    // head all use this text.
    return HtmlText(e.Region.get()) + " - " + HtmlText(e.Liga.get());
}

void TopSeite(const LigaEinstellungen& e, Seitenpuffer& puffer, const fs::path& ordner) {
    SeitenkopfOhneSnippet(puffer, LigaTitel(e), "");
    puffer.zeile("");
    puffer.zeile("<body Class=\"TopFrame\">");
    puffer.zeile("<div align=\"center\" class=\"Uberschrift2\">" + LigaTitel(e) + "</div>");
    puffer.zeile("</body>");
    puffer.zeile("</html>");
    puffer.schreiben(ordner / "Top.htm");
}

void StartSeite(const Seitenumfeld& umfeld, Seitenpuffer& puffer, const fs::path& ordner) {
    const LigaEinstellungen& e = umfeld.liga.Einstellungen;
    // The season is shown as a span of two years, saison/saison+1.
    const int saison = e.Saison.get();
    Seitenkopf(puffer, umfeld, "Startseite", "");
    puffer.zeile("<STYLE type=text/css>");
    puffer.zeile("  A:link {COLOR: black; FONT-WEIGHT: bold; TEXT-DECORATION: underline}");
    puffer.zeile("  A:visited {COLOR: black; FONT-WEIGHT: bold; TEXT-DECORATION: underline}");
    puffer.zeile("  A:hover {COLOR: blue; FONT-WEIGHT: bold; TEXT-DECORATION: underline}");
    puffer.zeile("</STYLE>");
    puffer.zeile("");
    puffer.zeile("<body class=\"MainFrame\">");
    puffer.zeile("<br>");
    puffer.zeile(
        "<DIV style=\"text-align:center; font-size: 17pt; font-family:arial; font-weight: "
        "bold;\">");
    puffer.zeile(HtmlText(e.Region.get()));
    puffer.zeile("<br>");
    puffer.zeile("<br>");
    // The league name is escaped; the years are plain numbers.
    puffer.zeile(HtmlText(e.Liga.get()) + " " + std::to_string(saison) + "/" +
                 std::to_string(saison + 1));
    puffer.zeile("</div>");
    puffer.zeile("<div align=\"center\">");
    puffer.zeile("<br>");
    puffer.zeile("<br>");
    puffer.zeile("<table class=\"Titel\" width=\"350\" height=\"80\" border=\"1\">");
    puffer.zeile("  <tr><th width=\"350\" height=\"80\">");
    puffer.zeile("<font color=\"Black\">Diese Statistiken wurden erstellt mit :<br><br>");
    // The product's own site is the first address of the credit line.
    puffer.zeile("<a href=\"http://" + std::string(Werbeadressen[0].adresse) +
                 "\" target=\"_blank\">ZEMO</a>");
    puffer.zeile("</font>");
    puffer.zeile("  </th></tr>");
    puffer.zeile("</table>");
    puffer.zeile("</div>");
    puffer.zeile("</body>");
    puffer.zeile("</html>");
    puffer.schreiben(ordner / "Start.htm");
}

void IndexSeite(const LigaEinstellungen& e, Seitenpuffer& puffer, const fs::path& ordner) {
    puffer.leeren();
    puffer.zeile("<HTML>");
    puffer.zeile("<Head>");
    puffer.zeile("<TITLE>" + LigaTitel(e) + "</TITLE>");
    puffer.zeile("   <meta name=\"author\" content=\"ORBQ / " + HtmlText(e.Region.get()) + "\">");
    puffer.zeile("   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, Verwaltung\">");
    puffer.zeile(
        "   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, Liga, "
        "Verwaltung\">");
    puffer.zeile("</Head>");
    puffer.zeile("");
    // Rows of 40 and 30 pixels hold the title strip and the navigation; the rest of the window
    // goes to the content frame.
    puffer.zeile("<frameset rows=\"40,30,*\" border=0 frameborder=0 framespacing=0>");
    puffer.zeile(
        "    <frame src=\"Top.htm\" name=\"Top\" frameborder=\"0\" framespacing=\"0\" noresize "
        "scrolling=\"no\">");
    puffer.zeile(
        "    <frame src=\"Navi.htm\" name=\"Navi\" frameborder=\"0\" framespacing=\"0\" "
        "noresize scrolling=\"no\">");
    puffer.zeile(
        "    <frame src=\"Start.htm\" name=\"Main\" frameborder=\"0\" framespacing=\"0\" "
        "noresize>");
    puffer.zeile("</frameset>");
    // This body is seen only by browsers that do not show the frame set.
    puffer.zeile("<BODY>");
    puffer.zeile("Ihr Browser unterstützt leider keine Frames");
    puffer.zeile("");
    puffer.zeile("</BODY>");
    puffer.zeile("</HTML>");
    puffer.schreiben(ordner / "index.htm");
}

// What of the manager the general page shows (PersHTML).
enum PersHtml { Alles = 0, NurName = 1, NameEmail = 2, NameEmailTel = 3, NameEmailAnschrift = 4 };

void AllgemeinSeite(const Seitenumfeld& umfeld, const SystemKatalog& katalog, Seitenpuffer& puffer,
                    const fs::path& ordner) {
    const LigaEinstellungen& e = umfeld.liga.Einstellungen;
    const AnschriftDaten& leiter = e.Staffelleiter;
    const int pers = e.PersHTML;
    const char* tabelle = "<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\" >";
    Seitenkopf(puffer, umfeld, "Allgemein", "");
    puffer.zeile("");
    puffer.zeile("<BODY class=\"MainFrame\">");
    puffer.zeile("<br>");
    puffer.zeile("  <div align=\"center\" class=\"Uberschrift\">Allgemeines zur Liga</div>");
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"center\">");
    puffer.zeile(tabelle);
    puffer.zeile(
        " <tr><td width=\"300\" class=\"TabelleTop\" colspan=\"2\">Staffelleiter</td></tr>");
    // The name line always appears. Street and town are added only for Alles and
    // NameEmailAnschrift.
    std::string person = HtmlText(leiter.Vorname.get() + " " + leiter.Name.get()) + "<br>";
    if (pers == Alles || pers == NameEmailAnschrift)
        person += HtmlText(leiter.Strasse.get()) + "<br>" + HtmlText(leiter.Ort.get());
    puffer.zeile(" <tr><td width=\"150\" class=\"TabelleFelder\">" + person + "</td>");
    // The phone cell exists only for Alles and NameEmailTel; for the other values the row has just
    // the one cell.
    if (pers == Alles || pers == NameEmailTel)
        puffer.zeile("     <td width=\"150\" class=\"TabelleFelder\">Tel. : " +
                     HtmlText(leiter.Telefon.get()) + "<br>Fax : " + HtmlText(leiter.Fax.get()) +
                     "<br>Mobil : " + HtmlText(leiter.Mobil.get()) +
                     "<br>Dienst : " + HtmlText(leiter.Dienst.get()) + "</td>");
    puffer.zeile(" </tr>");
    // Every value other than NurName gets the mail row, including values outside the enum. With
    // NurName (1), only the name is shown; with NameEmail (2), the name and the mail row are
    // shown.
    if (pers != NurName) {
        const std::string mail = HtmlText(leiter.EMail.get());
        puffer.zeile(
            " <tr><td width=\"300\" class=\"TabelleFelderC\" colspan=\"2\">Email : <a "
            "href=\"mailto:" +
            mail + "\">" + mail + "</a></td></tr>");
    }
    puffer.zeile("</table>");
    puffer.zeile("<br>");
    puffer.zeile("<br>");
    puffer.zeile(tabelle);
    puffer.zeile(" <tr><td width=\"300\" class=\"TabelleTop\" >Spielsystem</td></tr>");
    // When the catalogue gives no system for the stored number, the cell holds only a line break.
    const Spielsystem* system = katalog.system(e.Spielsystem);
    const std::string systemText =
        system ? HtmlText(system->Name.get()) + "<br>" + HtmlText(system->Kurzname.get()) : "<br>";
    puffer.zeile(" <tr><td width=\"305\" class=\"TabelleFelderC\">" + systemText + "</td>");
    puffer.zeile("</table>");
    // The link block appears only when HTMLLinkAktiv is exactly 1. Its target goes through
    // WebAdresse and its label is escaped.
    if (e.HTMLLinkAktiv == 1) {
        puffer.zeile("<br>");
        puffer.zeile("<br>");
        puffer.zeile("<table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        puffer.zeile(
            " <tr><td width=\"300\" class=\"TabelleTop\" >Weitere Informationen zur Staffel "
            ":</td></tr>");
        puffer.zeile(" <tr><td width=\"305\" class=\"TabelleFelderC\"><a href=\"" +
                     WebAdresse(e.HTMLLinkAdresse.get()) + "\" target=\"_blank\">" +
                     HtmlText(e.HTMLLinkText.get()) + "</a></td>");
        puffer.zeile("</table>");
    }
    puffer.zeile("</div>");
    puffer.zeile("</body>");
    puffer.zeile("</html>");
    puffer.schreiben(ordner / "Allgemein.htm");
}

}  // namespace

fs::path FrameSeitenSchreiben(const Anwendung& a, Seitenpuffer& puffer, Zufallsquelle& zufall,
                              const fs::path& ordner) {
    // Bundles the league, the paths, the clock and the random source that Seitenkopf needs for the
    // start and general pages.
    const Seitenumfeld umfeld{a.L(), a.pfade, a.uhr, zufall};
    const LigaEinstellungen& e = a.L().Einstellungen;
    // Written first and under the same flag as the navigation's "Aufstellung" link, so the page
    // that link points to exists.
    if (e.HTMLTeam[7]) UebersichtSeitenSchreiben(a, zufall, ordner);
    NaviSeite(e, puffer, ordner);
    TopSeite(e, puffer, ordner);
    StartSeite(umfeld, puffer, ordner);
    IndexSeite(e, puffer, ordner);
    if (e.HTMLFrame[0]) AllgemeinSeite(umfeld, a.katalog, puffer, ordner);
    // The index is returned whether or not the general page was written.
    return ordner / "index.htm";
}

}  // namespace zemo
