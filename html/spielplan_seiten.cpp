/*
 * Writes the match schedule pages of the site: the two halves in date order and, when chosen,
 * grouped by home team, each page with a selection box when more than one page is chosen.
 * SpielplanSeitenSchreiben reads the choices through SpielplanWahlLesen, turns them into a list of
 * Seitenart and calls SpielplanSeite for each one. That writes the table head, one row per used
 * slot through SpielplanZeile with holiday and separator rows in between, then the footer. Result
 * cells come from SpielErgebnisText, which links a report page when BerichtVerlinkt allows and
 * gets a "B" when a comment file exists. Kommentare scans the report folder once for all pages,
 * and each row sets kampflosHinweis on the shared ZeilenUmfeld, so the footnote is added once
 * below the table.
 */
#include "html/spielplan_seiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/wochentag.h"
#include "core/zahlen.h"
#include "html/bezeichnungen.h"

namespace zemo {

namespace {

// Footnote added once below the table when any result or Hin cell on the page had a nonzero
// Kampflos.
constexpr const char* KampflosHinweis =
    "<br><div class=\"TabelleFelder\">* Das Spiel wurde vom Staffelleiter kampflos "
    "gewertet</div>";

// Any value other than 1 gives "Rückrunde".
std::string HaelftenName(int h) { return h == 1 ? "Hinrunde" : "Rückrunde"; }

std::string Zahl(int z) { return std::to_string(z); }

// "Samstag, 12.09.26".
std::string TagMitDatum(double datum) {
    const Kalendertag k = Kalender(datum);
    char text[12];
    // The year keeps two digits: 2026 prints as "26".
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", k.tag, k.monat, k.jahr % 100);
    return WochentagName(WochentagAbMontag(datum)) + ", " + text;
}

// Strips only spaces and tabs from both ends; other whitespace is kept.
std::string Getrimmt(std::string text) {
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && leer(text.back())) text.pop_back();
    std::size_t vorne = 0;
    while (vorne < text.size() && leer(text[vorne])) ++vorne;
    return text.substr(vorne);
}

std::optional<double> SpielDatum(const SpielDaten& sp) { return TextZuDatum(sp.Datum.get()); }

// Only Status 0 or 5 gives a score to show; any other status leaves the cell empty unless the
// match was a walkover.
bool ErgebnisBekannt(const SpielDaten& sp) { return sp.Status == 0 || sp.Status == 5; }

// The used slots of a half by home team, equal home teams by slot.
std::vector<int> TeamFolge(const LigaDaten& liga, int h) {
    std::vector<int> folge;
    for (int m = 1; m <= kSpielSlots; ++m)
        if (liga.spiel(h, m).belegt()) folge.push_back(m);
    // The sort is stable, so equal home teams keep slot order: slots 7 and 3 with home team 2 come
    // out as 3, then 7.
    std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) {
        return liga.spiel(h, x).HeimTeam < liga.spiel(h, y).HeimTeam;
    });
    return folge;
}

}  // namespace

// First searches the Hinrunde from slot 1 upward for the reversed pairing, the usual first leg,
// and returns it with gedreht true. Only when there is none does it search from the last slot
// downward for the same home and guest team, with gedreht false. It returns an empty HinSpiel,
// which HinText reads as slot 0, when neither exists.
HinSpiel HinSpielFinden(const LigaDaten& liga, const SpielDaten& sp) {
    for (int k = 1; k <= kSpielSlots; ++k) {
        const SpielDaten& hin = liga.spiel(1, k);
        if (hin.belegt() && hin.HeimTeam == sp.GastTeam && hin.GastTeam == sp.HeimTeam)
            return {k, true};
    }
    for (int k = kSpielSlots; k >= 1; --k) {
        const SpielDaten& hin = liga.spiel(1, k);
        if (hin.belegt() && hin.HeimTeam == sp.HeimTeam && hin.GastTeam == sp.GastTeam)
            return {k, false};
    }
    return {};
}

std::string SpielErgebnisText(const LigaDaten& liga, int h, int m, int kampflosSpiele,
                              std::optional<std::string_view> berichtPrefix) {
    const SpielDaten& sp = liga.spiel(h, m);
    const std::string w = Zahl(kampflosSpiele);
    std::string text;
    // Kampflos 1 awards the walkover games to the guest, 2 to the home team, 3 to neither. With
    // kampflosSpiele 9 and Kampflos 1 the text is "0 : 9 *".
    switch (sp.Kampflos) {
        case 1: text = "0 : " + w + " *"; break;
        case 2: text = w + " : 0 *"; break;
        case 3: text = "0 : 0 *"; break;
        default:
            if (ErgebnisBekannt(sp)) text = Zahl(sp.SpieleHeim) + " : " + Zahl(sp.SpieleGast);
    }
    // A link is made only when a prefix is given and there is text to wrap.
    if (berichtPrefix && !text.empty() && BerichtVerlinkt(liga, h, sp))
        text = "<a href=\"" + BerichtSeite(*berichtPrefix, h, m) + "\">" + text + "</a>";
    // A moved match with no result shows "Verlegt" alone; otherwise " Vlg" is added to its result.
    if (sp.Verlegt == 1) text = text.empty() ? "Verlegt" : text + " Vlg";
    return text;
}

namespace {

// Uses the Kommentare snapshot when the row has one; otherwise each cell tests the file system. An
// empty result becomes &nbsp; so that the cell still draws.
std::string ErgebnisZelle(ZeilenUmfeld& zeile, int h, int m) {
    std::string text = SpielErgebnisText(zeile.a.L(), h, m, zeile.kampflosSpiele, zeile.prefix);
    if (zeile.a.L().spiel(h, m).Kampflos != 0) zeile.kampflosHinweis = true;
    if (text.empty()) text = "&nbsp;";
    const bool kommentar =
        zeile.kommentare ? zeile.kommentare->vorhanden(h, m) : HatKommentar(zeile.a, h, m);
    if (kommentar) text += " B";
    return text;
}

// The Hinrunde result of a Rueckrunde match, seen from its home team.
std::string HinText(ZeilenUmfeld& zeile, const SpielDaten& sp) {
    const LigaDaten& liga = zeile.a.L();
    const HinSpiel k = HinSpielFinden(liga, sp);
    // With no matching Hinrunde match, or one at 0:0 without a walkover, the cell stays empty as
    // if not yet played.
    if (k.slot == 0) return "";
    const SpielDaten& hin = liga.spiel(1, k.slot);
    if (hin.SpieleHeim == 0 && hin.SpieleGast == 0 && hin.Kampflos == 0) return "";
    const std::string w = Zahl(zeile.kampflosSpiele);
    std::string text;
    const int kampflos = hin.Kampflos;
    // When gedreht is set, the first leg's guest is this match's home team, so its walkover code
    // and score are mirrored: a first leg of 5:3 shows as "3:5", and Kampflos 1 there means this
    // home team won, giving w:0.
    if (kampflos == 3)
        text = "0:0*";
    else if (kampflos == (k.gedreht ? 1 : 2))
        text = w + ":0*";
    else if (kampflos != 0)
        text = "0:" + w + "*";
    else if (k.gedreht && ErgebnisBekannt(hin))
        text = Zahl(hin.SpieleGast) + ":" + Zahl(hin.SpieleHeim);
    else if (!k.gedreht)
        text = Zahl(hin.SpieleHeim) + ":" + Zahl(hin.SpieleGast);
    if (kampflos != 0) zeile.kampflosHinweis = true;
    // The link always points at a Hinrunde report, half 1, slot k.slot.
    if (!text.empty() && BerichtVerlinkt(liga, 1, hin))
        text = "<a href=\"" + BerichtSeite(zeile.prefix, 1, k.slot) + "\">" + text + "</a>";
    return text;
}

// The team-sorted order without a half in date order: its page stands alone, in the
// Hinrunde, also when the comment overview makes the selection box appear.
bool NurTeamSortiert(const SpielplanWahl& wahl) {
    return wahl.teamSortiert && !wahl.hinrunde && !wahl.rueckrunde;
}

// One page to write: the half it shows, whether its rows are grouped by home team, and its file
// name in the site folder.
struct Seitenart {
    int haelfte = 1;
    bool teamSortiert = false;
    std::string datei;
};

// Holidays between the previous match row and this one, in list order.
class FeiertagsZeilen {
public:
    FeiertagsZeilen(const LigaDaten& liga, int h) : liga_(liga), h_(h) {}

    // Called before each dated match row. The first call only records the date, so no holiday is
    // shown above the first row. Later calls show every holiday whose day lies between the
    // previous row's day and this one's, both included. Scanning starts after the last entry
    // shown, so each holiday appears at most once, and an entry listed before one already shown is
    // never shown later.
    void VorSpiel(Seitenpuffer& puffer, double datum) {
        if (vorher_) {
            for (int k = gezeigt_ + 1; k <= kFeiertage; ++k) {
                if (!Zeigen(liga_.Einstellungen.Feiertage[k - 1], datum)) continue;
                Zeile(puffer, liga_.Einstellungen.Feiertage[k - 1]);
                gezeigt_ = k;
            }
        }
        vorher_ = datum;
    }

private:
    bool Zeigen(const FeiertagDaten& f, double datum) const {
        // A damaged record may hold no number at all in the date; such an entry is no holiday.
        if (f.Name.leer() || !std::isfinite(f.Von.get())) return false;
        // Only whole days are compared; the time of day in either date is dropped.
        const double tag = std::floor(f.Von.get());
        if (tag < std::floor(*vorher_) || tag > std::floor(datum)) return false;
        // In the Rückrunde only days after 1 January of the year after Saison count: with Saison
        // 2025 that means days after 1.1.2026.
        return h_ == 1 || tag > DatumWert(liga_.Einstellungen.Saison.get() + 1, 1, 1);
    }
    void Zeile(Seitenpuffer& puffer, const FeiertagDaten& f) const {
        // Typ selects the label from 0 to 2; a higher Typ leaves the cell empty. Typ 1 also adds
        // the end date after the name.
        static const char* const Arten[] = {"Feiertag", "Ferien", "Veranstaltung"};
        std::string name = HtmlText(f.Name.get());
        if (f.Typ == 1) name += " (bis " + DatumText(f.Bis.get()) + ")";
        puffer.zeile("  <tr><td class=\"TabelleFelder\">&nbsp;</td>");
        puffer.zeile("      <td class=\"TabelleFelder\">" + TagMitDatum(f.Von.get()) + "</td>");
        puffer.zeile("      <td class=\"TabelleFelder\">" +
                     std::string(f.Typ <= 2 ? Arten[f.Typ] : "") + "</td>");
        // The row has Nr, date and type cells, so colspan h+2 fills the rest: Heim, Gast and
        // Spiele in the Hinrunde (3), plus Hin in the Rückrunde (4).
        puffer.zeile("      <td class=\"TabelleFelder\" colspan=" + Zahl(h_ + 2) + ">" + name +
                     "</td>");
        puffer.zeile("  </tr>");
    }

    const LigaDaten& liga_;
    int h_;
    int gezeigt_ = 0;
    std::optional<double> vorher_;  // the date of the previous match row
};

// Whether a separator row stands between the previous row and match m.
bool TrennungVor(const LigaDaten& liga, const Seitenart& art, int vorher, int m) {
    // vorher 0 means the first row, which never gets a separator.
    if (vorher == 0) return false;
    const SpielDaten& a = liga.spiel(art.haelfte, vorher);
    const SpielDaten& b = liga.spiel(art.haelfte, m);
    if (art.teamSortiert) return a.HeimTeam != b.HeimTeam;
    const std::optional<double> da = SpielDatum(a), db = SpielDatum(b);
    if (!da || !db) return false;
    switch (liga.Einstellungen.Trennlinie) {
        case 1:
            // Weekly separator: a row starts a new block when its weekday is earlier than the
            // previous row's or the days are 7 or more apart. Friday followed by the next Tuesday
            // gets one; Monday followed by Sunday of the same week does not.
            return !(WochentagAbMontag(*db) >= WochentagAbMontag(*da) &&
                     std::floor(*db) - std::floor(*da) < 7);
        case 2: return Kalender(*da).monat != Kalender(*db).monat;
        // Other Trennlinie values, and rows whose date cannot be read, get no separator.
        default: return false;
    }
}

void SpielplanSeite(const Anwendung& a, Zufallsquelle& zufall, const std::filesystem::path& ordner,
                    const SpielplanWahl& wahl, const Seitenart& art, const Kommentare& kommentare) {
    const LigaDaten& liga = a.L();
    const Seitenumfeld umfeld{liga, a.pfade, a.uhr, zufall};
    const int h = art.haelfte;
    const std::string zusatz = art.teamSortiert ? " nach Teams sortiert" : "";
    const std::filesystem::path datei = ordner / art.datei;
    Seitenpuffer puffer(a.benutzer);

    Seitenkopf(puffer, umfeld, "Der " + HaelftenName(h) + "nspielplan" + zusatz, "");
    if (wahl.anzahl > 1) Auswahlskript(puffer);
    puffer.zeile("<body class=\"MainFrame\">");
    if (wahl.anzahl > 1) SpielplanAuswahlbox(puffer, wahl, art.datei);
    puffer.zeile("<div align=\"center\" class=\"Uberschrift\">Spielplan " + HaelftenName(h) +
                 zusatz + "</div>");
    puffer.zeile("<br>");
    puffer.zeile("<div align=\"center\">");
    puffer.zeile("<table cellpadding=\"1\" cellspacing=\"0\" border=\"1\">");
    puffer.zeile("  <tr>");
    puffer.zeile("\t<td width=\"25\" class=\"TabelleTop\">Nr.</td>");
    puffer.zeile("\t<td width=\"130\"class=\"TabelleTop\">Datum</td>");
    puffer.zeile("\t<td width=\"50\"class=\"TabelleTop\">Zeit</td>");
    puffer.zeile("\t<td width=\"150\"class=\"TabelleTop\">Heim</td>");
    puffer.zeile("\t<td width=\"150\" class=\"TabelleTop\">Gast</td>");
    puffer.zeile("\t<td width=\"50\" class=\"TabelleTop\">Spiele</td>");
    if (h == 2) puffer.zeile("      <td width=\"30\" class=\"TabelleTop\">Hin</td>");
    puffer.zeile("  </tr>");
    // The head creates the file; rows and footer are then appended to it, which keeps the buffer
    // small.
    puffer.schreiben(datei);
    puffer.leeren();

    // With an empty prefix, report links start at "Paarung/", relative to the page.
    ZeilenUmfeld zeile{a, "", LigaKampflosSpiele(a.katalog, liga)};
    zeile.kommentare = &kommentare;
    FeiertagsZeilen feiertage(liga, h);
    const std::vector<int> folge = art.teamSortiert ? TeamFolge(liga, h) : DatumsFolge(liga, h);
    int vorher = 0;
    for (std::size_t pos = 1; pos <= folge.size(); ++pos) {
        const int m = folge[pos - 1];
        const SpielDaten& sp = liga.spiel(h, m);
        // Holiday rows are checked only before a match whose trimmed date text is longer than five
        // characters. Such a date that cannot be read counts as today.
        if (Getrimmt(sp.Datum.get()).size() > 5)
            feiertage.VorSpiel(puffer, SpielDatum(sp).value_or(a.uhr.heute()));
        if (TrennungVor(liga, art, vorher, m))
            puffer.zeile("  <tr><td height=\"10\" colspan=\"" + Zahl(h + 5) + "\"></td></tr>");
        SpielplanZeile(puffer, zeile, h, m, true);
        vorher = m;
        // The buffer is flushed once after the 30th row; later rows stay in it until the final
        // append.
        if (pos == 30) {
            puffer.anhaengen(datei);
            puffer.leeren();
        }
    }

    puffer.zeile("</table>");
    if (folge.empty())
        puffer.zeile(
            "<br><br><div class=\"NormalFett\">Es wurden noch keine Spielpaarungen "
            "festgelegt</div>");
    if (zeile.kampflosHinweis) puffer.zeile(KampflosHinweis);
    puffer.zeile("</div>");
    puffer.zeile("</form>");
    Seitenfuss(puffer, umfeld);
    puffer.anhaengen(datei);
}

}  // namespace

// Sorts by whole day only, so matches on the same day keep slot order whatever their time. Slots
// with an unreadable date get 0 and come first.
std::vector<int> DatumsFolge(const LigaDaten& liga, int h) {
    std::vector<int> folge;
    std::array<double, kSpielSlots + 1> tag{};  // each date read once, not in every comparison
    for (int m = 1; m <= kSpielSlots; ++m) {
        if (!liga.spiel(h, m).belegt()) continue;
        folge.push_back(m);
        const std::optional<double> d = SpielDatum(liga.spiel(h, m));
        tag[static_cast<std::size_t>(m)] = d ? std::floor(*d) : 0.0;
    }
    std::stable_sort(folge.begin(), folge.end(), [&](int x, int y) {
        return tag[static_cast<std::size_t>(x)] < tag[static_cast<std::size_t>(y)];
    });
    return folge;
}

SpielplanWahl SpielplanWahlLesen(const LigaDaten& liga, const Uhr& uhr) {
    const u8* e = liga.Einstellungen.HTMLSpielplan;
    SpielplanWahl w;
    w.hinrunde = e[0] == 1;
    w.rueckrunde = e[1] == 1;
    w.berichte = e[3] == 1;
    w.uebersicht = e[7] == 1;
    w.teamSortiert = e[8] == 1;
    // Counts the chosen pages; the reports overview counts as one.
    w.anzahl = w.hinrunde + w.rueckrunde + w.uebersicht + w.teamSortiert;
    // Until the turn of the year the Hinrunde is what people look for, then the Rueckrunde.
    w.ersteHaelfte = Kalender(uhr.heute()).jahr == liga.Einstellungen.Saison.get() ? 1 : 2;
    return w;
}

void SpielplanAuswahlbox(Seitenpuffer& puffer, const SpielplanWahl& wahl,
                         std::string_view aktuell) {
    const auto marke = [&](std::string_view datei) {
        return std::string(datei == aktuell ? " Selected" : "");
    };
    // The labels follow ersteHaelfte, so each option names the half its file actually holds. The
    // file equal to `aktuell` is marked as selected.
    const std::string erste = HaelftenName(wahl.ersteHaelfte);
    const std::string zweite = HaelftenName(3 - wahl.ersteHaelfte);
    AuswahlAnfang(puffer);
    if (wahl.hinrunde)
        puffer.zeile("       <option value=\"Spielplan.htm\" " + marke("Spielplan.htm") + ">" +
                     erste);
    if (wahl.rueckrunde)
        puffer.zeile("       <option value=\"Spielplan2.htm\"" + marke("Spielplan2.htm") + ">" +
                     zweite);
    if (wahl.uebersicht)
        puffer.zeile(aktuell == "SpielBerichte.htm"
                         ? "       <option value=\"SpielBerichte.htm\" selected>Berichte"
                         : "       <option value=\"SpielBerichte.htm\">Berichte");
    if (wahl.teamSortiert && wahl.hinrunde)
        puffer.zeile("       <option value=\"SpielplanTeam.htm\" " + marke("SpielplanTeam.htm") +
                     ">" + erste + " nach Teams");
    if (NurTeamSortiert(wahl))
        puffer.zeile("       <option value=\"SpielplanTeam.htm\" " + marke("SpielplanTeam.htm") +
                     ">Hinrunde nach Teams");
    if (wahl.teamSortiert && wahl.rueckrunde)
        puffer.zeile("       <option value=\"SpielplanTeam2.htm\" " + marke("SpielplanTeam2.htm") +
                     ">" + zweite + " nach Teams");
    AuswahlEnde(puffer);
}

// Returns the games a walkover awards. It uses the first catalog system when the league's system
// is missing or unused, and takes the larger of Siegpunkt and Mindestspiele, with Siegpunkt
// standing in when Mindestspiele is 0. Siegpunkt 8 with Mindestspiele 9 gives 9; with
// Mindestspiele 0 it gives 8.
int LigaKampflosSpiele(const SystemKatalog& katalog, const LigaDaten& liga) {
    const Spielsystem* s = katalog.system(liga.Einstellungen.Spielsystem);
    if (!s || !s->belegt()) s = &katalog.Systeme[0];
    const int mindest = s->Mindestspiele != 0 ? s->Mindestspiele : s->Siegpunkt;
    return std::max<int>(s->Siegpunkt, mindest);
}

// Rückrunde numbers continue after the Hinrunde: with LetzteHinSpiel 28, slot 3 of half 2 is
// number 31.
int SpielNummer(const LigaDaten& liga, int h, int m) {
    return h == 2 ? m + liga.Einstellungen.LetzteHinSpiel : m;
}

std::string BerichtSeite(std::string_view prefix, int h, int m, bool saetze) {
    // Adds "_s" before ".htm" when saetze is set.
    return std::string(prefix) + "Paarung/" + Zahl(h) + "_" + DreiStellen(m) +
           (saetze ? "_s" : "") + ".htm";
}

bool BerichtGeschrieben(const LigaDaten& liga, int h, const SpielDaten& sp) {
    const LigaEinstellungen& e = liga.Einstellungen;
    const auto aktiv = [&](int t) {
        return t >= 1 && t <= kTeams && !liga.team(t).Zurueckgezogen && !liga.team(t).Gestrichen;
    };
    // A report page exists only when reports are chosen (byte 3) and the match has Status 0. For
    // the Rückrunde its schedule (byte 1) must be chosen too. Both team numbers must lie in
    // 1..kTeams, and neither team may be withdrawn or struck.
    return e.HTMLSpielplan[3] == 1 && sp.Status == 0 && (h == 1 || e.HTMLSpielplan[1] == 1) &&
           aktiv(sp.HeimTeam) && aktiv(sp.GastTeam);
}

bool BerichtVerlinkt(const LigaDaten& liga, int h, const SpielDaten& sp) {
    // A walkover gets no link, even when its report page is written.
    return BerichtGeschrieben(liga, h, sp) && sp.Kampflos == 0;
}

// Tests the file system on every call; it is false when the league file name fails
// SichererLigaName.
bool HatKommentar(const Anwendung& a, int h, int m) {
    if (!SichererLigaName(a.L().Einstellungen.DateiName.get())) return false;
    return IstDatei(BerichtDatei(a.L(), a.pfade, h, m));
}

Kommentare::Kommentare(const Anwendung& a) : a_(a) {
    if (!SichererLigaName(a.L().Einstellungen.DateiName.get())) return;
    // Every name BerichtDatei can give, so that only those count, spelt exactly so.
    std::map<std::string, std::pair<int, int>> namen;
    for (int h = 1; h <= kRunden; ++h)
        for (int m = 1; m <= kSpielSlots; ++m)
            namen.emplace(BerichtDatei(a.L(), a.pfade, h, m).filename().string(), std::pair{h, m});
    // The folder is the one holding the name for half 1, slot 1.
    const std::filesystem::path ordner = BerichtDatei(a.L(), a.pfade, 1, 1).parent_path();
    std::error_code f;
    // A directory error ends the scan quietly, and every slot not found by then stays false.
    for (std::filesystem::directory_iterator it(ordner, f), ende; !f && it != ende;
         it.increment(f)) {
        const auto name = namen.find(it->path().filename().string());
        std::error_code g;
        if (name != namen.end() && it->is_regular_file(g))
            da_[name->second.first][name->second.second] = true;
    }
}

bool Kommentare::vorhanden(int h, int m) const {
    // Out-of-range halves or slots give false instead of indexing da_.
    return h >= 1 && h <= kRunden && m >= 1 && m <= kSpielSlots && da_[h][m];
}

const std::vector<std::string>& Kommentare::zeilen(int h, int m) {
    // Lines are read and passed through HtmlText on the first request for a match only. A match
    // without a comment keeps an empty list, so its file is not looked up again.
    auto [eintrag, neu] = gelesen_.try_emplace({h, m});
    if (neu && vorhanden(h, m))
        for (const std::string& z : SeitenDateiZeilen(BerichtDatei(a_.L(), a_.pfade, h, m)))
            eintrag->second.push_back(HtmlText(z));
    return eintrag->second;
}

void SpielplanZeile(Seitenpuffer& puffer, ZeilenUmfeld& zeile, int h, int m, bool hin) {
    const LigaDaten& liga = zeile.a.L();
    const SpielDaten& sp = liga.spiel(h, m);
    puffer.zeile("  <tr>");
    // A custom match number with its prefix is used when display is switched on and the slot has
    // one; otherwise SpielNummer.
    const std::string nummer =
        liga.Einstellungen.SpielNrAnzeigen == 1 && !sp.SpielNr.leer()
            ? HtmlText(liga.Einstellungen.SpielNrPrefix.get() + sp.SpielNr.get())
            : Zahl(SpielNummer(liga, h, m));
    puffer.zeile("     <td width=\"30\" class=\"TabelleFelderC\">" + nummer + "</td>");
    const std::optional<double> datum = SpielDatum(sp);
    // An unreadable date tells the user and returns after the number cell, so this row holds only
    // that cell.
    if (!datum) {
        zeile.a.benutzer.Meldung("Fehler bei Spiel " + Zahl(h) + "/" + Zahl(m));
        return;
    }
    puffer.zeile("     <td width=\"130\" class=\"TabelleFelder\">" + TagMitDatum(*datum) + "</td>");
    const std::string zeit = sp.Uhrzeit.leer() ? "&nbsp;" : HtmlText(sp.Uhrzeit.get());
    puffer.zeile("     <td width=\"50\" class=\"TabelleFelderC\">" + zeit + "</td>");
    puffer.zeile("     <td width=\"150\" class=\"TabelleFelder\">" +
                 TeamKurzname(liga, sp.HeimTeam) + "</td>");
    puffer.zeile("     <td width=\"150\" class=\"TabelleFelder\">" +
                 TeamKurzname(liga, sp.GastTeam) + "</td>");
    puffer.zeile("     <td width=\"50\" class=\"TabelleFelderC\">" + ErgebnisZelle(zeile, h, m) +
                 "</td>");
    // The Hin column appears only in the Rückrunde and only when the caller asks for it.
    if (h == 2 && hin) {
        const std::string text = HinText(zeile, sp);
        puffer.zeile("     <td width=\"30\" class=\"TabelleFelderC\">" +
                     (text.empty() ? std::string("&nbsp;") : text) + "</td>");
    }
    puffer.zeile("  </tr>");
}

void SpielplanSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner) {
    // Builds one folder scan for this call, shared by all schedule pages.
    SpielplanSeitenSchreiben(a, zufall, ordner, Kommentare(a));
}

void SpielplanSeitenSchreiben(const Anwendung& a, Zufallsquelle& zufall,
                              const std::filesystem::path& ordner, const Kommentare& kommentare) {
    const SpielplanWahl wahl = SpielplanWahlLesen(a.L(), a.uhr);
    std::vector<Seitenart> seiten;
    // Team order alone gives one Hinrunde page. Several choices give each chosen page, with its
    // half set by ersteHaelfte. A single half is written as "Spielplan.htm" with no selection box.
    // When neither a half nor team order is chosen, no page is written.
    if (NurTeamSortiert(wahl)) {
        seiten.push_back({1, true, "SpielplanTeam.htm"});
    } else if (wahl.anzahl > 1) {
        const int erste = wahl.ersteHaelfte, zweite = 3 - wahl.ersteHaelfte;
        if (wahl.hinrunde) seiten.push_back({erste, false, "Spielplan.htm"});
        if (wahl.rueckrunde) seiten.push_back({zweite, false, "Spielplan2.htm"});
        if (wahl.teamSortiert && wahl.hinrunde)
            seiten.push_back({erste, true, "SpielplanTeam.htm"});
        if (wahl.teamSortiert && wahl.rueckrunde)
            seiten.push_back({zweite, true, "SpielplanTeam2.htm"});
    } else if (wahl.hinrunde) {
        seiten.push_back({1, false, "Spielplan.htm"});
    } else if (wahl.rueckrunde) {
        seiten.push_back({2, false, "Spielplan.htm"});
    }
    for (const Seitenart& art : seiten) SpielplanSeite(a, zufall, ordner, wahl, art, kommentare);
}

}  // namespace zemo
