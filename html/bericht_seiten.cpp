/*
 * Writes the HTML match report pages into the folder "Paarung", and "SpielBerichte.htm", which
 * gathers the match comments. A Berichtlauf carries what one run shares: the comment lookups, a
 * Spielernamen cache of names and marks, and one Seitenpuffer. For each match, a BerichtSchreiber
 * uses it to write the game-results form and, when set scores were entered, the set-results form;
 * the two forms share their top part. Each page goes out in pieces: the buffer is written to a new
 * file, emptied, refilled and appended, so the buffer must be empty between pieces.
 * SpielplanGruppeSchreiben runs the schedule pages, reports and overview with one Kommentare.
 */
#include "html/bericht_seiten.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/liga_reset.h"
#include "html/bezeichnungen.h"
#include "html/ordner.h"
#include "html/spielplan_seiten.h"
#include "rules/spielsysteme.h"

namespace zemo {

namespace {

std::string Zahl(int z) { return std::to_string(z); }

// A line put together from its pieces in one allocation: the game rows of the reports are
// the most lines of a site.
std::string Stuecke(std::initializer_list<std::string_view> teile) {
    // Summing the sizes first lets reserve take the whole length, so the appends below never
    // reallocate.
    std::size_t laenge = 0;
    for (const std::string_view t : teile) laenge += t.size();
    std::string zeile;
    zeile.reserve(laenge);
    for (const std::string_view t : teile) zeile += t;
    return zeile;
}

// Set scores count as entered when the first set of the first game holds a value; 0 there means
// none, and only then is the set form written and linked.
bool HatSaetze(const SpielDaten& sp) { return sp.Saetze[0][0] != 0; }

// A team number outside 1..kTeams, or a team that is withdrawn or struck, counts as inactive;
// BerichtGewuenscht needs both teams active.
bool TeamAktiv(const LigaDaten& liga, int t) {
    return t >= 1 && t <= kTeams && liga.team(t).Zurueckgezogen == 0 &&
           liga.team(t).Gestrichen == 0;
}

// The range check comes first, so 0 (an empty place) and out-of-range numbers are never kampflos.
bool IstKampflos(const LigaDaten& liga, int p) {
    return p >= 1 && p <= kSpielerSlots && liga.spieler(p).kampflos();
}

// Who plays game g for one side: a single's player, or a pair.
struct Besetzung {
    int p1 = 0, p2 = 0;
    bool doppel = false;
    bool kampflos = false;  // the pseudo-player stands in it
};
// Position codes 1..6 are single places, at index code-1 of the side's line-up; 11..13 are doubles
// at index code-11, so code 12 gives the second pair. Any other code leaves both players 0, not a
// double and not kampflos.
Besetzung BesetzungVon(const LigaDaten& liga, const SpielDaten& sp, int seite, int code) {
    Besetzung b;
    if (code >= 1 && code <= 6) {
        b.p1 = sp.Aufstellung[seite][code - 1];
    } else if (code >= 11 && code <= 13) {
        b.doppel = true;
        b.p1 = sp.Doppel[seite][code - 11][0];
        b.p2 = sp.Doppel[seite][code - 11][1];
    }
    // The pseudo-player in either place marks the whole side kampflos; for a single, p2 is 0 and
    // adds nothing.
    b.kampflos = IstKampflos(liga, b.p1) || IstKampflos(liga, b.p2);
    return b;
}

// Each player's name and marks for all reports of a run: a regular plays a dozen matches and
// more, and his name would be made again in each.
class Spielernamen {
public:
    // Holds the league by reference, so the cache must not outlive it.
    explicit Spielernamen(const LigaDaten& liga) : liga_(liga) {}

    const std::string& Vollname(int p) { return Gemerkt(vollname_, p, SpielerVollname); }
    const std::string& Marken(int p) { return Gemerkt(marken_, p, SpielerMarken); }
    // Keyed on the ordered pair, so (3, 8) and (8, 3) are two entries; try_emplace inserts an
    // empty text, which is filled only when the entry is new. The returned reference stays valid
    // because map nodes do not move.
    const std::string& Doppel(int p1, int p2) {
        auto [eintrag, neu] = doppel_.try_emplace({p1, p2});
        if (neu) eintrag->second = DoppelName(liga_, p1, p2);
        return eintrag->second;
    }

private:
    using Liste = std::array<std::optional<std::string>, kSpielerSlots + 1>;
    // A number outside the slots names no player, as 0 does.
    const std::string& Gemerkt(Liste& liste, int p, std::string (*machen)(const LigaDaten&, int)) {
        // Folding every invalid number onto slot 0 keeps the index inside the array; slot 0 is
        // made once like any other, with whatever the maker gives for 0.
        if (p < 1 || p > kSpielerSlots) p = 0;
        std::optional<std::string>& text = liste[static_cast<std::size_t>(p)];
        if (!text) text = machen(liga_, p);
        return *text;
    }

    const LigaDaten& liga_;
    // One optional per slot 0..kSpielerSlots, each empty until first asked for.
    Liste vollname_, marken_;
    std::map<std::pair<int, int>, std::string> doppel_;
};

// What the report pages of one run share: the comments, the players' names, and one page
// buffer whose room each next report uses again.
struct Berichtlauf {
    // The names cache reads the current league a.L(), and the buffer reports to a.benutzer.
    Berichtlauf(const Anwendung& a, Kommentare& k)
        : kommentare(k), namen(a.L()), puffer(a.benutzer) {}
    Kommentare& kommentare;
    Spielernamen namen;
    Seitenpuffer puffer;
};

class BerichtSchreiber {
public:
    // Binds references to the match, its system and the run's shared cache and buffer; the team
    // headings are made once here for both forms. One writer is kept across both Schreiben calls,
    // so oben_ and namen_ carry over from the game form to the set form.
    BerichtSchreiber(const Anwendung& a, Zufallsquelle& zufall, Berichtlauf& lauf, int h, int m)
        : liga_(a.L()),
          spielernamen_(lauf.namen),
          sp_(liga_.spiel(h, m)),
          system_(SystemDesSpiels(a, h, m)),
          umfeld_{liga_, a.pfade, a.uhr, zufall},
          puffer_(lauf.puffer),
          h_(h),
          m_(m),
          kommentarDa_(lauf.kommentare.vorhanden(h, m)),
          kommentar_(lauf.kommentare.zeilen(h, m)),
          heim_(TeamBezeichnung(liga_, sp_.HeimTeam)),
          gast_(TeamBezeichnung(liga_, sp_.GastTeam)) {}

    // The top goes to a fresh file through schreiben; then the games, the closing div and the
    // footer are appended. The buffer is emptied after each piece, leaving it empty for the next
    // report of the run. For a match, the first call builds the top and keeps its lines, and a
    // later call replays them.
    void Schreiben(const std::filesystem::path& paarung, bool saetze) {
        const std::string name = Dateiname(saetze);
        // Both forms of a report have the same top; it is built once.
        if (oben_.empty()) {
            Kopf();
            Aufstellungen();
            puffer_.zeile("<br>");
            // Copied before the buffer is written and emptied below; otherwise the second form
            // would have no top to replay.
            oben_ = puffer_.zeilen();
        } else {
            puffer_.leeren();
            for (const std::string& z : oben_) puffer_.zeile(z);
        }
        puffer_.schreiben(paarung / name);
        puffer_.leeren();
        Spiele(saetze);
        puffer_.zeile("</div>");
        Seitenfuss(puffer_, umfeld_);
        puffer_.anhaengen(paarung / name);
        puffer_.leeren();
    }

private:
    // For h 1 this gives "1_" + DreiStellen(m) + ".htm" for the game form, and the same with "_s"
    // before ".htm" for the set form; Spiele links the two forms by these names.
    std::string Dateiname(bool saetze) const {
        return Zahl(h_) + "_" + DreiStellen(m_) + (saetze ? "_s" : "") + ".htm";
    }

    // The page head uses "../" as its path prefix, and the team links go to ../Team/, because the
    // page sits one folder down in "Paarung". Leaves a centred div open, which Schreiben closes
    // after the games.
    void Kopf() {
        const LigaEinstellungen& e = liga_.Einstellungen;
        Seitenkopf(puffer_, umfeld_, heim_ + " - " + gast_, "../");
        puffer_.zeile("<body class=\"MainFrame\">");
        ZurueckLink(puffer_, Einzug::Ohne);
        puffer_.zeile("<div align=\"center\" >");
        puffer_.zeile("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>");
        puffer_.zeile(
            "  <td class=\"Uberschrift\" width=\"280\"><div align=\"right\"><a href=\"../Team/" +
            ZweiStellen(sp_.HeimTeam) + ".htm\">" + heim_ + "</a></div></td>");
        puffer_.zeile("  <td class=\"Uberschrift2\" width=\"40\">vs.</td>");
        puffer_.zeile(
            "  <td class=\"Uberschrift\" width=\"280\"><div align=\"left\"><a href=\"../Team/" +
            ZweiStellen(sp_.GastTeam) + ".htm\">" + gast_ + "</a></div></td>");
        puffer_.zeile("</tr></table>");
        // The league's own match number, with its prefix and escaped, is shown only when enabled
        // and filled in; otherwise the computed number from SpielNummer is shown, as in "Nr. 17".
        const std::string nummer = e.SpielNrAnzeigen == 1 && !sp_.SpielNr.leer()
                                       ? HtmlText(e.SpielNrPrefix.get() + sp_.SpielNr.get())
                                       : "Nr. " + Zahl(SpielNummer(liga_, h_, m_));
        puffer_.zeile("<div class=\"kleinBold\">Spiel " + nummer + " (" +
                      HtmlText(sp_.Datum.get()) + ")</div>");
        puffer_.zeile("<br>");
        // Shown when a comment file exists, even if it holds no lines; the comment table in Spiele
        // needs at least one line.
        if (kommentarDa_)
            puffer_.zeile(
                "<div class=\"kleinBold\"><font color=\"FF0000\">Es liegt ein Kommentar zum "
                "Spiel vor (siehe unten) !</font></div>");
        puffer_.zeile("</div>");
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\" class=\"Uberschrift\">" + Zahl(sp_.SpieleHeim) +
                      "&nbsp;&nbsp;&nbsp;:&nbsp;&nbsp;&nbsp;" + Zahl(sp_.SpieleGast) + "</div>");
        puffer_.zeile("<br>");
        puffer_.zeile("<div align=\"center\">");
    }

    // Lists at most six places, or fewer as the system says. Empty places are skipped but keep
    // their number, so a missing third player gives 1., 2., 4. Closes the cell the caller opened.
    void EinzelSpalte(int seite) {
        for (int i = 1; i <= system_.AnzahlSpieler && i <= 6; ++i) {
            const int p = sp_.Aufstellung[seite][i - 1];
            if (p == 0) continue;
            puffer_.zeile("\t   " + Zahl(i) + ". " + spielernamen_.Vollname(p) +
                          spielernamen_.Marken(p) + "<br>");
        }
        puffer_.zeile("\t</td>");
    }

    void DoppelZelle(int seite, int j) {
        const int p1 = sp_.Doppel[seite][j - 1][0], p2 = sp_.Doppel[seite][j - 1][1];
        // A pair with no players shows a blank; one with either player kampflos shows the kampflos
        // text once instead of two names. Closes the caller's cell.
        if (p1 == 0 && p2 == 0) {
            puffer_.zeile("        &nbsp;");
        } else if (IstKampflos(liga_, p1) || IstKampflos(liga_, p2)) {
            puffer_.zeile(std::string("        ") + KampflosText + "<br>");
        } else {
            puffer_.zeile("        " + spielernamen_.Vollname(p1) + "<br>");
            puffer_.zeile("        " + spielernamen_.Vollname(p2) + "<br>");
        }
        puffer_.zeile("\t</td>");
    }

    void Aufstellungen() {
        puffer_.zeile(" <table border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
        puffer_.zeile("  <tr>");
        puffer_.zeile(
            "    <td width=\"460\" class=\"TabelleGros\" colspan=\"2\">Einzelspieler</td>");
        puffer_.zeile("  </tr>");
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"230\" class=\"TabelleTop\">" + heim_ + "</td>");
        puffer_.zeile("    <td width=\"230\" class=\"TabelleTop\">" + gast_ + "</td>");
        puffer_.zeile("  </tr>");
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"230\" class=\"TabelleFelder\" valign=\"top\">");
        EinzelSpalte(0);
        puffer_.zeile("    <td width=\"230\" class=\"TabelleFelder\">");
        EinzelSpalte(1);
        puffer_.zeile("  </tr>");
        puffer_.zeile("</table>");
        puffer_.zeile("");
        // Systems without doubles end after the singles table.
        if (system_.AnzahlDoppel == 0) return;
        puffer_.zeile("<br>");
        puffer_.zeile("");
        puffer_.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        puffer_.zeile("  <tr>");
        puffer_.zeile(
            "    <td width=\"460\" class=\"TabelleGros\" colspan=\"3\">Doppelspieler</td>");
        puffer_.zeile("  </tr>");
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"220\" class=\"TabelleTop\">" + heim_ + "</td>");
        puffer_.zeile("    <td width=\"16\" class=\"TabelleTop\">&nbsp;</td>");
        puffer_.zeile("    <td width=\"220\" class=\"TabelleTop\">" + gast_ + "</td>");
        puffer_.zeile("  </tr>");
        // At most three pairs; a row is left out when neither side's pair j has a first player.
        for (int j = 1; j <= system_.AnzahlDoppel && j <= 3; ++j) {
            if (sp_.Doppel[0][j - 1][0] == 0 && sp_.Doppel[1][j - 1][0] == 0) continue;
            puffer_.zeile("  <tr>");
            puffer_.zeile("    <td width=\"220\" class=\"TabelleFelder\">");
            DoppelZelle(0, j);
            puffer_.zeile("    <td width=\"16\" class=\"TabelleFelderC\">" + Zahl(j) + "</td>");
            puffer_.zeile("    <td width=\"220\" class=\"TabelleFelder\" align=\"right\">");
            DoppelZelle(1, j);
            puffer_.zeile("  </tr>");
        }
        puffer_.zeile("</table>");
    }

    void SpielZeile(int g, bool saetze) {
        static const char* const Ergebnisse[] = {"", "3:0", "3:1", "3:2", "2:3", "1:3", "0:3"};
        const Besetzung heim = BesetzungVon(liga_, sp_, 0, system_.HeimPos[g - 1]);
        const Besetzung gast = BesetzungVon(liga_, sp_, 1, system_.GastPos[g - 1]);
        // The name columns are narrower in the set form to make room for the five set columns.
        const std::string_view breite = saetze ? "158" : "170";
        puffer_.zeile("    <tr>");
        puffer_.zeile(Stuecke({"      <td width=\"16\" class=\"TabelleFelder\" align=\"right\">",
                               Zahl(g), ".</td>"}));
        for (int seite = 0; seite < 2; ++seite)
            puffer_.zeile(Stuecke({"      <td width=\"", breite, "\" class=\"TabelleFelder\">",
                                   Name(g, seite, seite == 0 ? heim : gast), "</td>"}));
        if (saetze) {
            // Each set value is stored one step away from zero, so 0 can mean a set that was not
            // played. A positive value shows green with a plus (13 as "+12"), a negative one red
            // (-6 as "-5"), and 0 a blank cell.
            for (int n = 0; n < kSaetze && n < 5; ++n) {
                const int v = sp_.Saetze[g - 1][n];
                const std::string_view vorne = "    <td width=\"20\" class=\"TabelleFelderC\">";
                if (v > 0)
                    puffer_.zeile(Stuecke(
                        {vorne, "<font color=\"Green\">+", Zahl(v - 1), "</font>", "</td>"}));
                else if (v < 0)
                    puffer_.zeile(
                        Stuecke({vorne, "<font color=\"red\">", Zahl(v + 1), "</font>", "</td>"}));
                else
                    puffer_.zeile(Stuecke({vorne, "&nbsp;", "</td>"}));
            }
        } else if (heim.kampflos && gast.kampflos) {
            // When both sides field the pseudo-player, the game shows greyed 0:0 in both columns
            // and no result code is read; the set form does not make this check.
            puffer_.zeile(
                "      <td class=\"TabelleFelderC\"><font color=\"gray\">0:0</font></td><td "
                "class=\"TabelleFelderC\"><font color=\"gray\">0:0</font></td>");
        } else {
            // Codes 1..3 index "3:0".."3:2" and 4..6 index "2:3".."0:3"; anything above 6 shows no
            // sets. Codes below 4 give the home point "1:0", the rest "0:1". A star marks a game
            // scored kampflos, which the footnote in Spiele explains.
            const int code = sp_.SpielErgebnis[g - 1];
            const std::string_view stern = sp_.SpielKampflos[g - 1] == 1 ? "*" : "";
            puffer_.zeile(Stuecke({"      <td width=\"40\" class=\"TabelleFelderC\">",
                                   code <= 6 ? Ergebnisse[code] : "", stern, "</td>"}));
            puffer_.zeile(Stuecke({"      <td width=\"50\" class=\"TabelleFelderC\">",
                                   code < 4 ? "1:0" : "0:1", "</td>"}));
        }
        puffer_.zeile("    </tr>");
    }

    // Who played a side of game g, the same in both forms: made once.
    const std::string& Name(int g, int seite, const Besetzung& b) {
        // The cache slot is 2*(g-1)+seite, so game 3's guest side is slot 5; because namen_ lives
        // with the writer, the set form reuses the names the game form made.
        std::optional<std::string>& name = namen_[2 * (g - 1) + seite];
        if (!name)
            name = b.kampflos ? KampflosText
                   : b.doppel ? spielernamen_.Doppel(b.p1, b.p2)
                              : spielernamen_.Vollname(b.p1);
        return *name;
    }

    void Spiele(bool saetze) {
        // The switch link appears only when sets exist, which is also when BerichtSeitenIn writes
        // the set form, so it never points to a page that was not written.
        if (HatSaetze(sp_)) {
            puffer_.zeile("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\">");
            puffer_.zeile("  <tr>");
            puffer_.zeile("    <td class=\"klein\"><a href=\"" + Dateiname(!saetze) + "\">" +
                          (saetze ? "Zu den Spielergebnissen" : "Zu den Satzergebnissen") +
                          "</a></td>");
            puffer_.zeile("  </tr>");
            puffer_.zeile("</table>");
            puffer_.zeile("<br>");
        }
        puffer_.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"16\" class=\"TabelleTop\">Nr</td>");
        puffer_.zeile("    <td class=\"TabelleTop\">" + heim_ + "</td>");
        puffer_.zeile("    <td class=\"TabelleTop\">" + gast_ + "</td>");
        if (saetze) {
            for (int n = 1; n <= 5; ++n)
                puffer_.zeile("    <td width=\"20\" class=\"TabelleTop\">S" + Zahl(n) + "</td>");
        } else {
            puffer_.zeile("    <td width=\"40\" class=\"TabelleTop\">S&auml;tze</td>");
            puffer_.zeile("    <td width=\"50\" class=\"TabelleTop\">Punkte</td>");
        }
        puffer_.zeile("  </tr>");
        // Rows run only up to GespielteSpiele, not to the system's full number of games.
        const int zeilen = GespielteSpiele(liga_, sp_, system_);
        for (int g = 1; g <= zeilen; ++g) SpielZeile(g, saetze);
        puffer_.zeile(" ");
        puffer_.zeile("</table>");
        puffer_.zeile(" ");
        puffer_.zeile("<table border=\"0\"> ");
        puffer_.zeile("  <tr>");
        puffer_.zeile("    <td width=\"15\" class=\"TabelleFelderC\"></td>");
        puffer_.zeile("    <td width=\"345\" class=\"TabelleFelder\">Gesamt</td>");
        puffer_.zeile("    <td width=\"40\" class=\"TabelleFelderC\">" + Zahl(sp_.SaetzeHeim) +
                      " : " + Zahl(sp_.SaetzeGast) + "</td>");
        puffer_.zeile("    <td width=\"50\" class=\"TabelleFelderC\">" + Zahl(sp_.SpieleHeim) +
                      " : " + Zahl(sp_.SpieleGast) + "</td>");
        puffer_.zeile("  </tr> ");
        puffer_.zeile("</table> ");
        puffer_.zeile("");
        bool kampflos = false;
        // The footnote appears when any game is flagged kampflos, matching the stars in the rows.
        for (const u8 k : sp_.SpielKampflos) kampflos = kampflos || k == 1;
        if (kampflos) {
            puffer_.zeile("<br>");
            puffer_.zeile(
                "<div class=\"TabelleFelder\">* Das Spiel wurde kampflos gewertet.</div>");
        }
        // Comment lines are added as they are, each followed by <br>; a comment without lines
        // leaves out the whole table.
        if (!kommentar_.empty()) {
            puffer_.zeile("<br>");
            puffer_.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
            puffer_.zeile("  <tr>");
            puffer_.zeile("    <td class=\"TabelleGros\">Spielbericht</td>");
            puffer_.zeile("  </tr>");
            puffer_.zeile("  <tr>");
            puffer_.zeile("    <td width=\"465\" class=\"TabelleFelder\">");
            for (const std::string& z : kommentar_) puffer_.zeile(z + "<br>");
            puffer_.zeile("  </td></tr>");
            puffer_.zeile("</table> ");
        }
    }

    const LigaDaten& liga_;
    Spielernamen& spielernamen_;
    const SpielDaten& sp_;
    const Spielsystem& system_;
    Seitenumfeld umfeld_;
    Seitenpuffer& puffer_;
    int h_, m_;
    bool kommentarDa_;  // the file exists, even when it is empty
    // Refers into the run's Kommentare, which must outlive the writer.
    const std::vector<std::string>& kommentar_;
    std::string heim_, gast_;
    std::vector<std::string> oben_;  // the lines of the top, once built
    // One cached name per side per game, filled by Name; g must not exceed kSpieleJeSpiel.
    std::array<std::optional<std::string>, 2 * kSpieleJeSpiel> namen_;
};

// A report is wanted for an occupied match with status 0 whose two teams are both active.
bool BerichtGewuenscht(const LigaDaten& liga, int h, int m) {
    const SpielDaten& sp = liga.spiel(h, m);
    return sp.belegt() && sp.Status == 0 && TeamAktiv(liga, sp.HeimTeam) &&
           TeamAktiv(liga, sp.GastTeam);
}

// The pages of match (h, m) in the existing folder "Paarung".
void BerichtSeitenIn(const Anwendung& a, Zufallsquelle& zufall, Berichtlauf& lauf,
                     const std::filesystem::path& paarung, int h, int m) {
    // The game form comes first because it builds the top that the set form then reuses.
    BerichtSchreiber seite(a, zufall, lauf, h, m);
    seite.Schreiben(paarung, false);
    if (HatSaetze(a.L().spiel(h, m))) seite.Schreiben(paarung, true);
}

bool AlleBerichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                const std::filesystem::path& ordner, Kommentare& kommentare) {
    const LigaDaten& liga = a.L();
    // The second half is covered only when HTMLSpielplan[1] is 1; otherwise only the first half
    // is.
    const int haelften = liga.Einstellungen.HTMLSpielplan[1] == 1 ? 2 : 1;
    int anzahl = 0;
    // Counts every occupied match with status 0 in those halves; the count is the total both for
    // the question and for the progress bar.
    for (int h = 1; h <= haelften; ++h)
        for (int m = 1; m <= kSpielSlots; ++m)
            if (liga.spiel(h, m).belegt() && liga.spiel(h, m).Status == 0) ++anzahl;
    // No question is asked when there is nothing to write; an abort returns false before any page
    // is written.
    if (anzahl != 0 &&
        a.benutzer.Frage("Es werden jetzt " + Zahl(anzahl) + " Spielberichte generiert !",
                         Knoepfe::OkAbbrechen) == Antwort::Abbrechen)
        return false;
    a.benutzer.Fortschritt(0, anzahl);
    const std::filesystem::path paarung = UnterOrdner(ordner, "Paarung");
    // One run serves all matches, so each player's name is made once and the buffer's room is
    // reused.
    Berichtlauf lauf(a, kommentare);
    int geschrieben = 0;
    for (int h = 1; h <= haelften; ++h)
        for (int m = 1; m <= kSpielSlots; ++m) {
            // BerichtGewuenscht also leaves out matches whose teams are withdrawn or struck; those
            // were included in the count above.
            if (!BerichtGewuenscht(liga, h, m)) continue;
            BerichtSeitenIn(a, zufall, lauf, paarung, h, m);
            a.benutzer.Fortschritt(++geschrieben, anzahl);
        }
    return true;
}

void KommentarUebersichtSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                  const std::filesystem::path& ordner, Kommentare& kommentare) {
    const LigaDaten& liga = a.L();
    const Seitenumfeld umfeld{liga, a.pfade, a.uhr, zufall};
    const SpielplanWahl wahl = SpielplanWahlLesen(liga, a.uhr);
    const std::filesystem::path datei = ordner / "SpielBerichte.htm";
    Seitenpuffer puffer(a.benutzer);
    Seitenkopf(puffer, umfeld, "Spielberichte in Textform", "");
    // The choice box of halves is added only when the schedule offers more than one.
    if (wahl.anzahl > 1) {
        Auswahlskript(puffer);
        SpielplanAuswahlbox(puffer, wahl, "SpielBerichte.htm");
    }
    puffer.zeile("<div align=\"center\" class=\"Uberschrift\">Spielberichte in Textform</div>");
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"center\">");
    // The head starts a new file; each match block is then appended and the buffer emptied, so
    // only one block is held at a time.
    puffer.schreiben(datei);
    puffer.leeren();
    // Walks both halves from the last slot backwards, whichever halves the report pages cover;
    // only occupied matches with a comment file are listed.
    for (int h = 2; h >= 1; --h)
        for (int m = kSpielSlots; m >= 1; --m) {
            const SpielDaten& sp = liga.spiel(h, m);
            if (!sp.belegt() || !kommentare.vorhanden(h, m)) continue;
            std::string spiel = "Spiel " + Zahl(SpielNummer(liga, h, m));
            // The number links to the report page only when BerichtVerlinkt allows it;
            // BerichtSeite gets an empty prefix because this page sits in the export folder
            // itself.
            if (BerichtVerlinkt(liga, h, sp))
                spiel = "<a href=\"" + BerichtSeite("", h, m) + "\">" + spiel + "</a>";
            puffer.zeile("<table border=\"1\" cellpadding=\"1\" cellspacing=\"0\">");
            puffer.zeile("  <tr>");
            puffer.zeile("    <td width=\"60\" class=\"TabelleTop\">" + spiel + "</td>");
            puffer.zeile("    <td width=\"300\" class=\"TabelleTop\">" +
                         TeamBezeichnung(liga, sp.HeimTeam) + " - " +
                         TeamBezeichnung(liga, sp.GastTeam) + "</td>");
            puffer.zeile("    <td width=\"50\" class=\"TabelleTop\">" + Zahl(sp.SpieleHeim) +
                         " : " + Zahl(sp.SpieleGast) + "</td>");
            puffer.zeile("    <td width=\"70\" class=\"TabelleTop\">" + HtmlText(sp.Datum.get()) +
                         "</td>");
            puffer.zeile("  </tr>");
            puffer.zeile("  <tr>");
            puffer.zeile("    <td class=\"TabelleFelder\" colspan=\"4\">");
            for (const std::string& z : kommentare.zeilen(h, m)) puffer.zeile(z + "<br>");
            puffer.zeile("    </td>");
            puffer.zeile("  </tr>");
            puffer.zeile(" </table>");
            puffer.zeile(" <br>");
            puffer.anhaengen(datei);
            puffer.leeren();
        }
    puffer.zeile("</div>");
    Seitenfuss(puffer, umfeld);
    puffer.anhaengen(datei);
}

}  // namespace

void BerichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                            const std::filesystem::path& ordner, int h, int m) {
    // Each public entry makes its own Kommentare; only SpielplanGruppeSchreiben shares one across
    // all three steps.
    Kommentare kommentare(a);
    Berichtlauf lauf(a, kommentare);
    BerichtSeitenIn(a, zufall, lauf, UnterOrdner(ordner, "Paarung"), h, m);
}

bool AlleBerichtSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                const std::filesystem::path& ordner) {
    Kommentare kommentare(a);
    return AlleBerichtSeitenSchreiben(a, zufall, ordner, kommentare);
}

void KommentarUebersichtSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                                  const std::filesystem::path& ordner) {
    Kommentare kommentare(a);
    KommentarUebersichtSchreiben(a, zufall, ordner, kommentare);
}

// The comments are looked up once for the schedule, the reports and the overview.
bool SpielplanGruppeSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner) {
    // Schedule pages come first; if the user aborts the report count question, the function
    // returns false and the overview is skipped.
    Kommentare kommentare(a);
    SpielplanSeitenSchreiben(a, zufall, ordner, kommentare);
    const SpielplanWahl wahl = SpielplanWahlLesen(a.L(), a.uhr);
    if (wahl.berichte && !AlleBerichtSeitenSchreiben(a, zufall, ordner, kommentare)) return false;
    if (wahl.uebersicht) KommentarUebersichtSchreiben(a, zufall, ordner, kommentare);
    return true;
}

}  // namespace zemo
