/*
 * Builds one combined site for several divisions ticked in a list, each division loaded from its
 * own league file. The site has a left navigation grouped by group number, a start page and a
 * frame set. Optionally it also has week-by-week match pages and table pages spanning the
 * divisions, and each division's full site. FrameworkSchreiber builds every page in one shared
 * buffer. It writes the head as a new file, appends each division's block and then the footer, and
 * records only the files it created. A division is loaded at most once, on first need, and kept; a
 * division that fails to load is reported once and left out of every page.
 * FrameworkVorgabenAusDatei fills the options from the saved framework data, the existing league
 * files and today's date.
 */
#include "html/framework.h"

#include <cmath>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/team_nr_text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "html/export.h"
#include "html/ordner.h"
#include "html/seite.h"
#include "html/spielplan_seiten.h"
#include "html/tabellen_seiten.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

std::string Zahl(int z) { return std::to_string(z); }

// 3 gives "+3", 0 gives "0", -2 gives "-2".
std::string MitVorzeichen(int zahl) { return (zahl > 0 ? "+" : "") + Zahl(zahl); }

// Only statuses 0 and 5 count as a known result; any other status leaves the first-leg cell empty.
bool ErgebnisBekannt(const SpielDaten& sp) { return sp.Status == 0 || sp.Status == 5; }

// A ticked row and its division, read when a page first needs it and then kept: a division
// that cannot be read is told once and left out of every page.
struct Staffel {
    // Points into the options' row list, so the FrameworkVorgaben must outlive the writer.
    const FrameZeile* zeile = nullptr;
    // Owns the loaded division; stays null until loaded, and stays null for good when loading
    // failed.
    std::unique_ptr<Anwendung> a;
    // Set before the load is tried, so a failed load is neither retried nor reported a second
    // time.
    bool versucht = false;
    // The games credited for a walkover in this division, used in the result and first-leg texts.
    int kampflosSpiele = 0;
};

class FrameworkSchreiber {
public:
    // Only ticked rows become divisions. Their order here is the order of blocks on the overview
    // pages and of links in each navigation group.
    FrameworkSchreiber(const Anwendung& a, const FrameworkVorgaben& v)
        : a_(a), v_(v), puffer_(a.benutzer), ordner_(a.pfade.Pfad_HTML) {
        for (const FrameZeile& z : v.zeilen)
            if (z.nehmen) staffeln_.push_back({&z, nullptr, false, 0});
    }

    std::vector<fs::path> schreiben() {
        // With no ticked row, the user is told, nothing is written, and the list comes back empty.
        if (staffeln_.empty()) {
            a_.benutzer.Meldung("Bitte wählen Sie mindestens eine Liga aus.");
            return {};
        }
        std::error_code fehler;
        // The error-code form keeps an existing folder, or a failure to create one, from throwing.
        fs::create_directories(ordner_, fehler);
        // The frame's own pages use the site's style sheet too.
        VorlageBereitstellen(ordner_, a_.pfade, a_.benutzer, "Style.css");
        // The overviews come before the navigation that links Week and Tabellen pages. Divisions
        // loaded here are reused later by SitesSchreiben.
        if (v_.wochen) UebersichtenSchreiben();
        IndexSchreiben();
        StartseiteSchreiben();
        NaviSchreiben();
        // The divisions' own sites come last; their index paths follow the frame pages in the
        // returned list.
        if (v_.alleStatistiken) SitesSchreiben();
        return geschrieben_;
    }

private:
    const Anwendung& a_;
    const FrameworkVorgaben& v_;
    std::vector<Staffel> staffeln_;
    Seitenpuffer puffer_;
    fs::path ordner_;
    std::vector<fs::path> geschrieben_;

    // Loads on first call only; later calls give the kept division, or null after a failed load.
    Anwendung* Geladen(Staffel& s) {
        if (!s.versucht) {
            s.versucht = true;
            s.a = FrameLigaLaden(a_, s.zeile->liga);
            if (s.a) s.kampflosSpiele = LigaKampflosSpiele(s.a->katalog, s.a->L());
        }
        return s.a.get();
    }

    // A group with no ticked division gets no overview pages and no navigation block.
    bool GruppeHatStaffel(int g) const {
        for (const Staffel& s : staffeln_)
            if (s.zeile->gruppe == g) return true;
        return false;
    }

    // Clears the buffer. The user's script lines, when there are any, sit in the head between
    // blank lines.
    void Kopf(const std::string& titel) {
        puffer_.leeren();
        puffer_.zeile("<HTML>");
        puffer_.zeile("  <link rel=stylesheet type=\"text/css\" href=\"Style.css\">");
        puffer_.zeile("<head>");
        puffer_.zeile("<Title>" + titel + "</Title>");
        if (!v_.script.empty()) {
            puffer_.zeile("");
            for (const std::string& z : v_.script) puffer_.zeile(z);
            puffer_.zeile("");
        }
        puffer_.zeile("</head>");
    }

    // Closes body and html, so it is always the last piece appended to a page; the date is today's
    // by the application clock.
    void Fuss() {
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"right\" class=\"kleinBold\">");
        puffer_.zeile("Stand vom " + DatumText(a_.uhr.heute()) + "<br>");
        puffer_.zeile("Statistiken erstellt mit <a href=\"http://" +
                      std::string(Werbeadressen[0].adresse) +
                      "\" target=_Blank><font color=\"red\">ZEMO</Font></a>");
        puffer_.zeile("</div>");
        puffer_.zeile("</body>");
        puffer_.zeile("</html>");
    }

    // A page that cannot be written is told once; its further pieces are not tried.
    bool Schreiben(const fs::path& datei) {
        // Creates the file from the buffer and records it only on success; pieces appended later
        // are not recorded again.
        if (!puffer_.schreiben(datei)) {
            a_.benutzer.Meldung("Fehler beim Schreiben in die Datei " + datei.string());
            return false;
        }
        geschrieben_.push_back(datei);
        return true;
    }

    // --- week and table overviews ----------------------------------------------------------

    void UebersichtenSchreiben() {
        // More weeks than kMaxWochen produce only a message and no overview pages; index, start
        // and navigation pages are still written.
        const int n = Wochenzahl(v_.zeitraum);
        if (n > kMaxWochen) {
            a_.benutzer.Meldung("Es trat ein Fehler bei der Übersicht auf !");
            return;
        }
        // Without groups, each page covers all divisions as Week1..Weekn.htm and Tabellen.htm.
        // With groups, the group number goes before the week, so group 2, week 3 gives
        // "Week23.htm", and its table page is "Tabellen2.htm".
        if (!v_.proGruppe) {
            for (int k = 1; k <= n; ++k) WochenSeite(k, n, 0);
            TabellenSeite(0);
            return;
        }
        for (int k = 1; k <= n; ++k)
            for (int g = 1; g <= kFrameGruppen; ++g)
                if (GruppeHatStaffel(g)) WochenSeite(k, n, g);
        for (int g = 1; g <= kFrameGruppen; ++g)
            if (GruppeHatStaffel(g)) TabellenSeite(g);
    }

    // Week k begins 7·(k−1) days after the period start; week 3, for example, begins at start+14.
    double WochenAnfang(int k) const { return v_.zeitraum.start + 7.0 * (k - 1); }

    // The seven days from anfang up to anfang+6, as two date texts.
    static std::string Bereich(double anfang) {
        return DatumText(anfang) + "-" + DatumText(anfang + 6);
    }

    // Group 0 adds nothing, so ungrouped file names carry no group digit.
    static std::string GruppenText(int g) { return g == 0 ? "" : Zahl(g); }

    void WochenSeite(int k, int n, int g) {
        const double anfang = WochenAnfang(k);
        const std::string titel = "Wochenübersicht " + Bereich(anfang);
        Kopf(titel);
        // The week selection appears only when there is more than one week. It has one option per
        // week, and the current week's option is preselected.
        if (n > 1) Auswahlskript(puffer_);
        puffer_.zeile("<body class=\"MainFrame\">");
        if (n > 1) {
            AuswahlAnfang(puffer_);
            for (int j = 1; j <= n; ++j)
                puffer_.zeile("       <option value=\"Week" + GruppenText(g) + Zahl(j) + ".htm\" " +
                              (j == k ? " Selected" : "") + ">" + Bereich(WochenAnfang(j)));
            AuswahlEnde(puffer_);
        }
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>");
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\">");
        const fs::path datei = ordner_ / ("Week" + GruppenText(g) + Zahl(k) + ".htm");
        // If the head cannot be written, the page is given up and no division block is appended.
        if (!Schreiben(datei)) return;

        bool irgendeine = false;
        for (Staffel& s : staffeln_) {
            if (g != 0 && s.zeile->gruppe != g) continue;
            if (!Geladen(s)) continue;
            // StaffelWoche refills the buffer; the block is appended only when the division has a
            // match in this week.
            if (StaffelWoche(s, anfang)) {
                puffer_.anhaengen(datei);
                irgendeine = true;
            }
        }
        // Clears the last division block so it is not appended a second time with the closing
        // part.
        puffer_.leeren();
        if (!irgendeine) {
            puffer_.zeile(" <br>");
            puffer_.zeile(
                "<div align=\"center\" class=\"Uberschrift2\">Für diesen Zeitraum sind keine "
                "Paarungen eingetragen</div>");
            puffer_.zeile(" <br>");
        }
        puffer_.zeile("</div>");
        // Written under the same n > 1 condition as the selection, so the form is closed only when
        // it was opened.
        if (n > 1) puffer_.zeile("</form>");
        Fuss();
        puffer_.anhaengen(datei);
    }

    // The division's block of one week into the cleared buffer; false when it has no match
    // in the week.
    bool StaffelWoche(const Staffel& s, double anfang) {
        // Every occupied match of every round and slot is checked. The date is floored, so a match
        // at anfang+6.5 counts and one at anfang+7 does not; an unreadable date drops the match.
        puffer_.leeren();
        const LigaDaten& liga = s.a->L();
        bool offen = false;
        for (int h = 1; h <= kRunden; ++h)
            for (int m = 1; m <= kSpielSlots; ++m) {
                const SpielDaten& sp = liga.spiel(h, m);
                if (!sp.belegt()) continue;
                const std::optional<double> datum = TextZuDatum(sp.Datum.get());
                if (!datum || std::floor(*datum) < anfang || std::floor(*datum) > anfang + 6)
                    continue;
                if (!offen) {
                    // The header is written with the first match found, so a division without
                    // matches adds nothing. It gets the first-leg column when that match comes
                    // from round 2.
                    BlockAnfang(liga, h == 2);
                    offen = true;
                }
                SpielZeile(s, h, m, *datum);
            }
        if (!offen) return false;
        puffer_.zeile(" </table>");
        puffer_.zeile(" <br>");
        puffer_.zeile(" <br>");
        return true;
    }

    void BlockAnfang(const LigaDaten& liga, bool hin) {
        const LigaEinstellungen& e = liga.Einstellungen;
        // Links to the division's subfolder by DateiName, which FrameLigaLaden sets from the
        // league file's name.
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift2\"><a href=\"" +
                      HtmlText(e.DateiName.get()) + "/index.htm\">" + HtmlText(e.Liga.get()) +
                      "</a></div>");
        puffer_.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
        puffer_.zeile("  <tr>");
        puffer_.zeile("\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>");
        puffer_.zeile("\t<td width=\"130\"class=\"TabelleTop\">Datum</td>");
        puffer_.zeile("\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>");
        puffer_.zeile("\t<td width=\"150\"class=\"TabelleTop\">Heim</td>");
        puffer_.zeile("\t<td width=\"150\" class=\"TabelleTop\">Gast</td>");
        puffer_.zeile("\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>");
        if (hin) puffer_.zeile("      <td width=\"30\" class=\"TabelleTop\">Hin</td>");
        puffer_.zeile("  </tr>");
    }

    // The link to Team/<t>.htm is always written. The text stays empty for a team number outside
    // 1..kTeams, and the numeral is added only above team 1.
    static std::string TeamZelle(const LigaDaten& liga, int t) {
        std::string text;
        if (t >= 1 && t <= kTeams) {
            const TeamDaten& team = liga.team(t);
            text = team.Name.get();
            if (team.TeamNr > 1)
                text += " " + TeamNrEintrag(liga.Einstellungen.Nummerierung, team.TeamNr);
        }
        return "     <td width=\"150\" class=\"TabelleFelder\"><a href=\"" +
               HtmlText(liga.Einstellungen.DateiName.get()) + "/Team/" + ZweiStellen(t) +
               ".htm\">" + HtmlText(text) + "</a></td>";
    }

    static std::string DatumZelle(const SpielDaten& sp, double datum) {
        std::string text = sp.Datum.get();
        // "12.09.2026" as "12.09.26"; any other form of the stored date stays as it is.
        if (text.size() == 10) text = text.substr(0, 6) + text.substr(8, 2);
        // The weekday comes from the numeric date; the shown date is the stored text, shortened
        // and escaped.
        return WochentagName(WochentagAbMontag(datum)) + ", " + HtmlText(text);
    }

    // The first leg's result, always as away games before home games of the first leg.
    std::string HinText(const Staffel& s, const std::string& prefix, const SpielDaten& sp) const {
        const LigaDaten& liga = s.a->L();
        // Slot 0 means no first-leg match was found, and the cell stays empty.
        const HinSpiel k = HinSpielFinden(liga, sp);
        if (k.slot == 0) return "";
        const SpielDaten& hin = liga.spiel(1, k.slot);
        // A first leg with no games counted and no walkover is treated as not yet played.
        if (hin.SpieleHeim == 0 && hin.SpieleGast == 0 && hin.Kampflos == 0) return "";
        const std::string w = Zahl(s.kampflosSpiele);
        std::string text;
        // Walkover codes 1 and 2 give the credited games to one side; with 6 credited games, code
        // 1 gives "6:0*" and code 2 gives "0:6*". Code 3 gives "0:0*".
        switch (hin.Kampflos) {
            case 1: text = w + ":0*"; break;
            case 2: text = "0:" + w + "*"; break;
            case 3: text = "0:0*"; break;
            default:
                if (ErgebnisBekannt(hin)) text = Zahl(hin.SpieleGast) + ":" + Zahl(hin.SpieleHeim);
        }
        // The text links to the round-1 report page in the division's folder when BerichtVerlinkt
        // allows it.
        if (!text.empty() && BerichtVerlinkt(liga, 1, hin))
            text = "<a href=\"" + BerichtSeite(prefix, 1, k.slot) + "\">" + text + "</a>";
        return text;
    }

    void SpielZeile(const Staffel& s, int h, int m, double datum) {
        const LigaDaten& liga = s.a->L();
        const SpielDaten& sp = liga.spiel(h, m);
        // The division's folder, put before every link from the overview into that division's
        // site.
        const std::string prefix = HtmlText(s.zeile->liga) + "/";
        puffer_.zeile("  <tr>");
        // The stored match number with its prefix is used only when SpielNrAnzeigen is 1 and a
        // number is stored; otherwise the computed number is shown.
        const std::string nummer =
            liga.Einstellungen.SpielNrAnzeigen == 1 && !sp.SpielNr.leer()
                ? HtmlText(liga.Einstellungen.SpielNrPrefix.get() + sp.SpielNr.get())
                : Zahl(SpielNummer(liga, h, m));
        puffer_.zeile("     <td width=\"30\" class=\"TabelleFelderC\">" + nummer + "</td>");
        puffer_.zeile("     <td width=\"130\" class=\"TabelleFelder\">" + DatumZelle(sp, datum) +
                      "</td>");
        puffer_.zeile("     <td width=\"50\" class=\"TabelleFelderC\">" +
                      HtmlText(sp.Uhrzeit.get()) + "</td>");
        puffer_.zeile(TeamZelle(liga, sp.HeimTeam));
        puffer_.zeile(TeamZelle(liga, sp.GastTeam));
        puffer_.zeile("     <td width=\"50\" class=\"TabelleFelderC\">" +
                      SpielErgebnisText(liga, h, m, s.kampflosSpiele, prefix) + "</td>");
        // Only round-2 rows carry the first-leg cell.
        if (h == 2)
            puffer_.zeile("     <td width=\"30\" class=\"TabelleFelderC\">" +
                          HinText(s, prefix, sp) + "</td>");
        puffer_.zeile("  </tr>");
    }

    void TabellenSeite(int g) {
        Kopf("Tabellen");
        puffer_.zeile("<body class=\"MainFrame\">");
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift\">Tabellenübersicht</div>");
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\">");
        const fs::path datei = ordner_ / (g == 0 ? "Tabellen.htm" : "Tabellen" + Zahl(g) + ".htm");
        // Same pattern as the week pages: head as a new file, then each division's table appended,
        // then the footer.
        if (!Schreiben(datei)) return;
        for (Staffel& s : staffeln_) {
            if (g != 0 && s.zeile->gruppe != g) continue;
            Anwendung* d = Geladen(s);
            if (!d) continue;
            // The work tables are large; they live on the heap.
            const auto r = std::make_unique<Rechnen>(*d);
            // Computes the standings; Rangfolge and Tabelle are read from the result below.
            r->TabelleBerechnen({});
            puffer_.leeren();
            TabellenBlock(d->L(), *r);
            puffer_.anhaengen(datei);
        }
        puffer_.leeren();
        puffer_.zeile("</div>");
        Fuss();
        puffer_.anhaengen(datei);
    }

    // Unlike TeamZelle, this always adds a blank and the numbering entry, team 1 included.
    static std::string TabellenTeam(const LigaDaten& liga, const TeamDaten& team) {
        return HtmlText(team.Name.get() + " " +
                        TeamNrEintrag(NummerierungsZeile(liga) + 2, team.TeamNr));
    }

    void TabellenBlock(const LigaDaten& liga, const Rechnen& r) {
        const LigaEinstellungen& e = liga.Einstellungen;
        const std::string dateiName = HtmlText(e.DateiName.get());
        puffer_.zeile("  <div class=\"Uberschrift2\"><a href=\"" + dateiName + "/index.htm\">" +
                      HtmlText(e.Liga.get()) + "</a></div>");
        puffer_.zeile("  <font size=\"1\"><br></font>");
        puffer_.zeile("  <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        puffer_.zeile("   <tr>");
        puffer_.zeile("       <td width=\"20\" class=\"TabelleTop\">Platz</td>");
        for (const char* zelle : {"<td width=\"160\"class=\"TabelleTop\">Team</td>",
                                  "<td width=\"40\" class=\"TabelleTop\">Spiele</td>",
                                  "<td width=\"20\" class=\"TabelleTop\">S</td>",
                                  "<td width=\"20\" class=\"TabelleTop\">U</td>",
                                  "<td width=\"20\" class=\"TabelleTop\">N</td>",
                                  "<td width=\"50\" class=\"TabelleTop\">Sätze</td>",
                                  "<td width=\"70\" class=\"TabelleTop\">Spiele</td>",
                                  "<td width=\"50\" class=\"TabelleTop\">+/-</td>",
                                  "<td width=\"60\" class=\"TabelleTop\">Punkte</td>"})
            puffer_.zeile(std::string("  \t") + zelle);
        puffer_.zeile("   </tr>");

        // rang counts only shown rows. Withdrawn and struck teams are skipped here and listed
        // after, continuing the count. Positions whose entry is no valid team number are skipped.
        int rang = 0;
        for (int p = 1; p <= kTeams; ++p) {
            const int t = r.Rangfolge[static_cast<std::size_t>(p)];
            if (t < 1 || t > kTeams) continue;
            const TeamDaten& team = liga.team(t);
            if (!team.belegt() || team.Zurueckgezogen || team.Gestrichen) continue;
            ++rang;
            const TabellenZeile& z = r.Tabelle[static_cast<std::size_t>(t)];
            const auto zelle = [&](const char* breite, const std::string& text) {
                puffer_.zeile(std::string("\t<td width=\"") + breite +
                              "\" class=\"TabelleFelderC\">" + text + "</td>");
            };
            // The row colour gets both the table position p and the shown rank.
            puffer_.zeile("  <tr" + ZeilenFarbe(e, p, rang) + ">");
            puffer_.zeile("      <td width=\"20\"class=\"TabelleFelder\" align=\"right\">" +
                          Zahl(rang) + ".</td>");
            puffer_.zeile("\t<td width=\"160\"class=\"TabelleFelder\"><a href=\"" + dateiName +
                          "/Team/" + ZweiStellen(t) + ".htm\">" + TabellenTeam(liga, team) +
                          "</a></td>");
            zelle("40", Zahl(z.Spiele));
            zelle("20", Zahl(z.Siege));
            zelle("20", Zahl(z.Unentschieden));
            zelle("20", Zahl(z.Niederlagen));
            // Sets appear only as a signed difference; games appear both as won:lost and as a
            // difference, so 40 won and 20 lost give "40:20" and "+20".
            zelle("50", MitVorzeichen(z.SaetzeGewonnen - z.SaetzeVerloren));
            zelle("70", Zahl(z.SpieleGewonnen) + ":" + Zahl(z.SpieleVerloren));
            zelle("50", MitVorzeichen(z.SpieleGewonnen - z.SpieleVerloren));
            zelle("60", Zahl(z.PlusPunkte) + ":" + Zahl(z.MinusPunkte));
            puffer_.zeile("  </tr>");
        }
        // Withdrawn teams come before struck ones; each list follows the ranking order.
        AusgeschiedeneZeilen(liga, r, rang, &TeamDaten::Zurueckgezogen, "Zurückgezogen");
        AusgeschiedeneZeilen(liga, r, rang, &TeamDaten::Gestrichen, "Gestrichen");
        puffer_.zeile("  </table>");
        puffer_.zeile(" <br>");
    }

    // The member pointer picks which flag to test; only teams whose flag is exactly 1 are listed.
    // They get no place number, and their label spans the 8 remaining columns.
    void AusgeschiedeneZeilen(const LigaDaten& liga, const Rechnen& r, int& rang,
                              u8 TeamDaten::*merkmal, const char* text) {
        for (int p = 1; p <= kTeams; ++p) {
            const int t = r.Rangfolge[static_cast<std::size_t>(p)];
            if (t < 1 || t > kTeams) continue;
            const TeamDaten& team = liga.team(t);
            if (!team.belegt() || team.*merkmal != 1) continue;
            ++rang;
            puffer_.zeile("  <tr" + ZeilenFarbe(liga.Einstellungen, rang, rang) + ">");
            puffer_.zeile("     <td width=\"20\" class=\"TabelleFelder\">&nbsp;</td>");
            puffer_.zeile("\t    <td width=\"160\" class=\"TabelleFelder\">" +
                          TabellenTeam(liga, team) + "</td>");
            puffer_.zeile(std::string("\t    <td colspan=\"8\" class=\"TabelleFelder\">") + text +
                          "</td>");
            puffer_.zeile("  </tr>");
        }
    }

    // --- frame set, start page, navigation ------------------------------------------------

    void IndexSchreiben() {
        // A 133-pixel navigation column and the content frame. "Framework" and "FrameworkMain" are
        // the frame names the navigation's links target.
        puffer_.leeren();
        for (const std::string& z :
             {std::string("<HTML>"), std::string("<Head>"),
              "\t<TITLE>" + HtmlText(v_.titel) + "</TITLE>",
              std::string("   <meta name=\"author\" content=\"ZEMO Master\">"),
              std::string("   <meta name=\"keywords\" content=\"Tischtennis, Sport, Liga, "
                          "Verwaltung\">"),
              std::string("   <meta name=\"keywords\" lang=\"de\" content=\"Tischtennis, Sport, "
                          "Liga\">"),
              std::string("</Head>"), std::string(""),
              std::string("<frameset cols=\"133,*\" border=0 frameborder=0 framespacing=0>"),
              std::string("    <frame src=\"Navi.htm\" name=\"Framework\" frameborder=\"0\" "
                          "framespacing=\"0\" noresize>"),
              std::string("    <frame src=\"Startseite.htm\" name=\"FrameworkMain\" "
                          "frameborder=\"0\" framespacing=\"0\" noresize>"),
              std::string("</frameset>"), std::string("<BODY>"),
              std::string("Ihr Browser unterstützt leider keine Frames"), std::string(""),
              std::string("</BODY>"), std::string("</HTML>")})
            puffer_.zeile(z);
        Schreiben(ordner_ / "index.htm");
    }

    void StartseiteSchreiben() {
        // The title is escaped once and used for both the window title and the heading.
        const std::string titel = HtmlText(v_.titel);
        puffer_.leeren();
        puffer_.zeile("<html>");
        puffer_.zeile("<link rel=stylesheet type=\"text/css\" href=\"Style.css\">");
        puffer_.zeile("<head>");
        puffer_.zeile("\t<title>" + titel + "</title>");
        if (!v_.script.empty()) {
            puffer_.zeile("");
            // The script lines get a marker comment here, unlike in Kopf.
            puffer_.zeile("<!-- Eingebettetes Benutzer-Script aus ZEMO -->");
            for (const std::string& z : v_.script) puffer_.zeile(z);
        }
        for (const std::string& z :
             {std::string("</head>"), std::string(""), std::string("<body class=\"MainFrame\">"),
              std::string("<br><br>"), std::string("<div align=\"center\" class=\"Uberschrift2\">"),
              std::string("Herzlich Willkommen beim Ergebnisdienst des"), std::string("</div>"),
              std::string("<br>"),
              "<div align=\"center\" class=\"Uberschrift\">" + titel + "</div>",
              std::string("<br><br><br>"), std::string("<div align=\"center\" class=\"Normal\">"),
              std::string("Bitte w&auml;hlen Sie aus der Navigationsleiste auf der linken<br>Seite "
                          "eine Liga aus."),
              std::string("</div>"), std::string(""), std::string("</body>"),
              std::string("</html>")})
            puffer_.zeile(z);
        Schreiben(ordner_ / "Startseite.htm");
    }

    void NaviSchreiben() {
        puffer_.leeren();
        puffer_.zeile("<html>");
        puffer_.zeile("<link rel=stylesheet type=\"text/css\" href=\"Style.css\">");
        puffer_.zeile("<head>");
        puffer_.zeile("\t<title>Navigation</title>");
        puffer_.zeile("</head>");
        puffer_.zeile("");
        puffer_.zeile("<BODY class=\"TopFrame\">");
        puffer_.zeile("<div style=\"LEFT: 5px; POSITION: absolute; TOP: 5px; Width:125px;\">");
        puffer_.zeile(
            "<div align=\"center\" class=\"klein\"><font color=\"White\"><b>Bitte einen Bereich "
            "wählen :<b></font></div>");
        const std::string tabelle =
            "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"126\">";
        // The two combined links appear only when the overviews are not split by group; they open
        // the first week page and the shared table page.
        if (v_.wochen && !v_.proGruppe) {
            puffer_.zeile("<br>");
            puffer_.zeile(tabelle);
            puffer_.zeile(
                "<tr><td valign=\"top\">- <a href=\"Week1.htm\" target=\"FrameworkMain\" "
                "class=\"klein\">Spiele</a></td></tr>");
            puffer_.zeile(
                "<tr><td valign=\"top\">- <a href=\"Tabellen.htm\" target=\"FrameworkMain\" "
                "class=\"klein\">Tabellen</a></td></tr>");
            puffer_.zeile("</table>");
        }
        puffer_.zeile("<hr width=\"120\">");
        for (int g = 1; g <= kFrameGruppen; ++g) {
            if (!GruppeHatStaffel(g)) continue;
            puffer_.zeile(tabelle);
            // With split overviews, each group block starts with links to its own first week page
            // and its table page.
            if (v_.wochen && v_.proGruppe)
                puffer_.zeile("<tr><td valign=\"top\"><font color=\"yellow\">- <a href=\"Week" +
                              Zahl(g) +
                              "1.htm\" target=\"FrameworkMain\" class=\"klein\"><font "
                              "color=\"yellow\">Spiele</font></a>/<a href=\"Tabellen" +
                              Zahl(g) +
                              ".htm\" target=\"FrameworkMain\" class=\"klein\"><font "
                              "color=\"yellow\">Tabelle</font></a></font></td></tr>");
            for (const Staffel& s : staffeln_) {
                if (s.zeile->gruppe != g) continue;
                // A row without a link name is labelled by its league name, the same name used for
                // the folder link.
                const std::string& text =
                    s.zeile->linkname.empty() ? s.zeile->liga : s.zeile->linkname;
                puffer_.zeile("<tr><td valign=\"top\">- <a href=\"" + HtmlText(s.zeile->liga) +
                              "/index.htm\" target=\"FrameworkMain\" class=\"klein\">" +
                              HtmlText(text) + "</a></td></tr>");
            }
            puffer_.zeile("</table>");
            puffer_.zeile("<hr width=\"120\">");
        }
        // The extra link and mail entries are independent; the block is written when either one is
        // active.
        if (v_.linkAktiv || v_.mailAktiv) {
            puffer_.zeile("<div align=\"center\" class=\"klein\">");
            if (v_.linkAktiv)
                puffer_.zeile("<a href=\"" + HtmlText(v_.linkAdresse) + "\" target=\"_top\">" +
                              HtmlText(v_.linkTitel) + "</a><br>");
            if (v_.mailAktiv)
                puffer_.zeile("<a href=\"mailto:" + HtmlText(v_.mailAdresse) + "\">" +
                              HtmlText(v_.mailTitel) + "</a><br>");
            puffer_.zeile("</div>");
        }
        puffer_.zeile("</div>");
        puffer_.zeile("</body>");
        puffer_.zeile("</html>");
        Schreiben(ordner_ / "Navi.htm");
    }

    // --- every division's own site ---------------------------------------------------------

    void SitesSchreiben() {
        MersenneZufall eigenerZufall;
        // The caller's random source is used when one is given; otherwise a local one serves for
        // the whole loop.
        Zufallsquelle& zufall = v_.zufall ? *v_.zufall : eigenerZufall;
        int nr = 0;
        for (Staffel& s : staffeln_) {
            // Progress counts every ticked division, including those that fail to load.
            a_.benutzer.Fortschritt(++nr, static_cast<int>(staffeln_.size()));
            Anwendung* d = Geladen(s);
            if (!d) continue;
            // A site that fails is left as far as it got; the next division follows.
            const std::optional<fs::path> seite =
                HtmlAllesErzeugen(*d, {HtmlKategorie::Frame, zufall});
            if (seite) geschrieben_.push_back(*seite);
        }
    }
};

}  // namespace

std::unique_ptr<Anwendung> FrameLigaLaden(const Anwendung& a, const std::string& name) {
    // The league file lies in the files folder as <name>.Lga.
    const fs::path datei = a.pfade.Pfad_Files / (name + ".Lga");
    // The division shares the user, clock and paths of the calling application and gets its own
    // copy of the catalogue.
    auto staffel = std::make_unique<Anwendung>(a.benutzer, a.uhr, a.pfade);
    staffel->katalog = a.katalog;
    // The name is checked first, so a file under an unsafe name is never read; either failure
    // reports the path and gives null.
    if (!SichererLigaName(name) || LigaDateiLesen(datei, staffel->L()) != Lesestatus::Ok) {
        a.benutzer.Fehler("!! FEHLER BEIM LADEN DER DATEI " + datei.string() + "!!\r" +
                          "Möglichweise ist dies eine alte Version.");
        return nullptr;
    }
    staffel->LigaDatei = datei;
    // Named after its file as any loaded league is: the navigation links the division by its
    // file name, and its pages and site must lie where those links point.
    staffel->L().Einstellungen.DateiName.set(DateiNameAusPfad(datei));
    // The game system is applied only after the league data has been read.
    SystemAnwenden(*staffel, staffel->L().Einstellungen.Spielsystem);
    return staffel;
}

std::vector<fs::path> FrameworkErstellen(const Anwendung& a, const FrameworkVorgaben& vorgaben) {
    return FrameworkSchreiber(a, vorgaben).schreiben();
}

FrameworkVorgaben FrameworkVorgabenAusDatei(const Anwendung& a) {
    const fs::path files = a.pfade.Pfad_Files;
    auto daten = std::make_unique<FrameworkDaten>();
    // Without a saved framework file, the data is left as constructed and every row is ticked
    // below.
    const bool gespeichert = IstDatei(FrameworkDatei(files));
    if (gespeichert) FrameworkDatenLesen(files, *daten, a.benutzer);
    FrameworkVorgaben v;
    // Rows are built from the saved data together with the league files present in the folder.
    v.zeilen = FrameZeilenBauen(*daten, VorhandeneLigen(files));
    if (!gespeichert)
        for (FrameZeile& z : v.zeilen) z.nehmen = true;
    v.titel = daten->FrameTitel.get();
    v.wochen = daten->FrameWochen == 1;
    v.proGruppe = daten->FrameProGruppe == 1;
    v.linkAktiv = daten->FrameLinkAktiv == 1;
    v.mailAktiv = daten->FrameMailAktiv == 1;
    v.linkAdresse = daten->FrameLinkAdresse.get();
    v.mailAdresse = daten->FrameMailAdresse.get();
    v.linkTitel = daten->FrameLinkTitel.get();
    v.mailTitel = daten->FrameMailTitel.get();
    // The user script is read from its own file, apart from the saved framework data.
    v.script = FrameworkScriptLesen(files);
    const double heute = a.uhr.heute();
    // The period starts as today up to today+7 and is then adjusted by StartGeaendert, then by
    // EndeGeaendert.
    v.zeitraum = EndeGeaendert(StartGeaendert({heute, heute + 7}));
    return v;
}

}  // namespace zemo
