/*
 * Builds plain-text league reports (standings, singles and doubles rankings, fixture lists,
 * address book, rosters and balances, and lists of youth, substitute, locked players and ages) as
 * a list of styled lines in zeilen. The constructor picks the report from the requested kind,
 * writes the common letterhead through Kopf, then the report adds titles and body lines. The
 * figures come from the calculator r_, and each report first runs the r_ method that fills the
 * arrays it reads. Body columns are placed by looking up the words of a header string with Anfang
 * and Ende, so data lines up under the header. Text joins the lines with CRLF, and DruckenClick
 * hands the styled lines on for printing.
 */
#include "stats/interne_stat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/text.h"
#include "core/wochentag.h"
#include "core/zahlen.h"

#include "rules/spielsysteme.h"
#include "stats/rechnen_intern.h"
#include "stats/statistik_optionen.h"

namespace zemo {

namespace {

// A body line built column by column: text starting at a column, or ending at one.
class Zeile {
public:
    // Pads with blanks until the line is as long as the column (measured by Utf8Laenge), then
    // appends. If the line already reaches past the column, no padding is added and the text
    // follows directly.
    Zeile& ab(int spalte, std::string_view text) {
        while (Utf8Laenge(s_) < spalte) s_ += ' ';
        s_ += text;
        return *this;
    }
    // Left-aligned in a field of the given width.
    Zeile& feld(int spalte, int breite, std::string_view text) {
        // The text is cut by Utf8Anfang to breite - 1, which keeps one column free before the next
        // field.
        return ab(spalte, Utf8Anfang(text, breite - 1));
    }
    // A team in a field: a long club name is cut before its team number, so that two teams of
    // one club stay apart.
    Zeile& teamFeld(int spalte, int breite, const LigaDaten& liga, int team) {
        return ab(spalte, StatTeamName(liga, team, breite - 1));
    }
    // Right-aligns the text so that its last character lands on column ende. For example, ende 30
    // and "12" give start 29, so the text fills columns 29 and 30. If earlier content already
    // reaches start, one blank is added first so that two values never run together. The text then
    // ends to the right of ende. On an empty line no blank is added, even when start is 0 or
    // negative.
    Zeile& bis(int ende, std::string_view text) {
        const int start = ende - Utf8Laenge(text) + 1;
        if (Utf8Laenge(s_) >= start && !s_.empty()) s_ += ' ';
        return ab(start, text);
    }
    // The finished line, without the indent that Koerper adds.
    const std::string& text() const { return s_; }

private:
    // The line built so far.
    std::string s_;
};

// Start and end column of a word of the header line, found as a whole word ("Spiele" is not
// the start of "Spieler").
int Anfang(std::string_view kopf, std::string_view wort) {
    // Each hit must be bounded by a blank or by the string's ends. In "SP   S  U" the word "S"
    // first matches inside "SP", which is rejected because 'P' follows, and then matches the lone
    // "S". The column is the Utf8Laenge of the text before the hit.
    for (std::size_t pos = kopf.find(wort); pos != std::string_view::npos;
         pos = kopf.find(wort, pos + 1)) {
        const std::size_t ende = pos + wort.size();
        if ((pos == 0 || kopf[pos - 1] == ' ') && (ende == kopf.size() || kopf[ende] == ' '))
            return Utf8Laenge(kopf.substr(0, pos));
    }
    // A word that is not found gives column 0, the same as a word at the very start.
    return 0;
}
int Ende(std::string_view kopf, std::string_view wort) {
    // The last column the word covers. For example, "Punkte" starting at column 70 ends at 75.
    return Anfang(kopf, wort) + Utf8Laenge(wort) - 1;
}

// Zero becomes " 0" so that it is as wide as a one-digit "+n". Negative values already carry their
// minus sign from to_string.
std::string MitVorzeichen(long long wert) {
    if (wert > 0) return "+" + std::to_string(wert);
    if (wert == 0) return " 0";
    return std::to_string(wert);
}

std::string Platz(int n) {
    // Left-padded to three characters: 1 gives " 1.", 12 gives "12.", and 123 gives "123."
    // unchanged.
    std::string s = std::to_string(n) + ".";
    return s.size() < 3 ? std::string(3 - s.size(), ' ') + s : s;
}

// A right-aligned text in a field of the given width.
std::string Rechts(const std::string& text, int breite) {
    // Text that is already as wide as the field or wider is returned unchanged, never cut.
    const int b = Utf8Laenge(text);
    return b >= breite ? text : std::string(static_cast<std::size_t>(breite - b), ' ') + text;
}

struct Tag {
    int tag, monat, jahr;
};
Tag Zerlegen(double datum) {
    // The parsing below relies on this fixed layout. Day and month are two digits, and the year
    // runs from offset 6 to the end.
    const std::string t = DatumText(datum);  // dd.mm.yyyy
    return {std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(6))};
}

// The marks of a roster entry: the substitute code, then the player's flags.
std::string Marken(const SpielerDaten& sp, const KaderEintrag& e) {
    std::string m;
    // The substitute code is shown only when the substitute mark is nonzero and a code is stored.
    if (e.ErsatzKenn != 0 && !e.Ersatz.leer()) m += " (" + e.Ersatz.get() + ")";
    const std::pair<u8, const char*> flaggen[] = {
        {sp.Jugend, " (JFG)"},  {sp.JES, " (JES)"},        {sp.Sperrvermerk, " (SPV)"},
        {sp.Reserve, " (RES)"}, {sp.SES, " (SES)"},        {sp.Weiblich, " (w)"},
        {sp.JuFo, " (JFö)"},    {sp.WenigSpiele, " (WSp)"}};
    // Only flags whose value is exactly 1 are shown, in the fixed order of the table above.
    for (const auto& [flagge, text] : flaggen)
        if (flagge == 1) m += text;
    return m;
}

}  // namespace

const SpielerDaten* EchterSpieler(const LigaDaten& liga, int p) {
    // The slot is range-checked before liga.spieler is called. Unused slots and slots marked
    // kampflos also give nullptr, so callers skip both.
    if (p < 1 || p > kSpielerSlots) return nullptr;
    const SpielerDaten& sp = liga.spieler(p);
    return sp.belegt() && !sp.kampflos() ? &sp : nullptr;
}

std::string RundenZusatz(Runde runde) {
    // Any other period, such as the whole season, adds no suffix.
    return runde == Runde::Hinrunde     ? " (Hinrunde)"
           : runde == Runde::Rueckrunde ? " (Rückrunde)"
                                        : "";
}

std::string Verbinden(const std::vector<std::pair<std::string, std::string>>& teile) {
    std::string zeile;
    for (const auto& [name, wert] : teile) {
        // An empty value drops its label too, and separators go only between kept parts. {"Tel:
        // ","1"}, {"Fax: ",""}, {"Mobil: ","2"} gives "Tel: 1, Mobil: 2". If every value is empty,
        // the result is empty.
        if (wert.empty()) continue;
        if (!zeile.empty()) zeile += ", ";
        zeile += name + wert;
    }
    return zeile;
}

namespace {

// The period of an option that walks season, Hinrunde and Rückrunde in turn.
Runde RundeDerOption(int option) { return static_cast<Runde>(option % 3); }

}  // namespace

std::string StatTeamName(const LigaDaten& liga, int team, int hoechstens) {
    // A team number outside 1..kTeams gives an empty name.
    if (team < 1 || team > kTeams) return "";
    const TeamDaten& t = liga.team(team);
    const std::string name = t.Vereinsname.leer() ? t.Name.get() : t.Vereinsname.get();
    const std::string zusatz = MitTeamNumeral(liga, "", t.TeamNr);  // " II", nothing for the first
    // hoechstens of 0 or less means no limit. Otherwise only the club name is shortened, and the
    // suffix is always kept. With a limit of 20 and the suffix " II", the name is cut to 17
    // characters.
    if (hoechstens <= 0 || Utf8Laenge(name + zusatz) <= hoechstens) return name + zusatz;
    return Utf8Anfang(name, hoechstens - Utf8Laenge(zusatz)) + zusatz;
}

// A disabled date field stores day 0: no birth date either.
std::optional<double> Geburtsdatum(const SpielerDaten& sp) {
    if (sp.GebDatum.leer()) return std::nullopt;
    const auto datum = TextZuDatum(sp.GebDatum.roh());
    if (!datum || *datum < 1) return std::nullopt;
    // Any fraction of the day is dropped, so comparisons and printing work on whole days.
    return std::floor(*datum);
}

int Alter(double geburt, double heute) {
    const Tag g = Zerlegen(geburt), h = Zerlegen(heute);
    int jahre = h.jahr - g.jahr;
    // One year less until the birthday is reached in the current year. Born 15.06 and checked on
    // 14.06 twenty years later gives 19. Someone born on 29.02 is counted older only from 01.03 in
    // a year without that day.
    if (h.monat < g.monat || (h.monat == g.monat && h.tag < g.tag)) --jahre;
    return jahre;
}

// Walks the teams in number order and each roster in position order. A player listed in two
// rosters appears once per roster. Each entry holds the team, the 1-based roster position and the
// player slot.
std::vector<ListenEintrag> SpielerListeEintraege(const LigaDaten& liga, SpielerListe liste) {
    std::vector<ListenEintrag> eintraege;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const KaderEintrag& e = team.Kader[k - 1];
            const SpielerDaten* sp = EchterSpieler(liga, e.Spieler);
            if (!sp) continue;
            // The youth list takes JFG or JES players. The substitute list takes entries that
            // carry a substitute code. Any other list takes players with a lock note.
            const bool dabei = liste == SpielerListe::Jugend ? sp->Jugend == 1 || sp->JES == 1
                               : liste == SpielerListe::Ersatz
                                   ? e.ErsatzKenn != 0 && !e.Ersatz.leer()
                                   : sp->Sperrvermerk == 1;
            if (dabei) eintraege.push_back({t, k, e.Spieler});
        }
    }
    return eintraege;
}

const char* MonatsName(int monat) {
    static const char* const kMonate[] = {"Januar",    "Februar", "März",     "April",
                                          "Mai",       "Juni",    "Juli",     "August",
                                          "September", "Oktober", "November", "Dezember"};
    // A month outside 1..12 gives an empty name.
    return monat >= 1 && monat <= 12 ? kMonate[monat - 1] : "";
}

// Only real players with a usable birth date take part. With nachAlter the list is sorted by the
// full date, earliest first. Otherwise it is sorted by month and day, ignoring the year, which
// gives a birthday calendar. stable_sort keeps slot order among equal keys.
std::vector<int> GeburtstagsFolge(const LigaDaten& liga, bool nachAlter) {
    struct Eintrag {
        double datum;
        Tag tag;
        int p;
    };
    std::vector<Eintrag> liste;
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten* sp = EchterSpieler(liga, p);
        if (!sp) continue;
        if (const auto datum = Geburtsdatum(*sp)) liste.push_back({*datum, Zerlegen(*datum), p});
    }
    std::stable_sort(liste.begin(), liste.end(), [&](const Eintrag& x, const Eintrag& y) {
        if (nachAlter) return x.datum < y.datum;
        return std::pair(x.tag.monat, x.tag.tag) < std::pair(y.tag.monat, y.tag.tag);
    });
    std::vector<int> folge;
    for (const Eintrag& e : liste) folge.push_back(e.p);
    return folge;
}

// Ages are grouped by club name, so teams of one club share a group, and groups appear in the
// order of first appearance. gezaehlt, indexed by player slot, makes sure each player is counted
// once, for the first team in team order. Entries with substitute mark 2 and players without a
// birth date are not counted. A group is created only together with its first age, so no group is
// empty.
std::vector<VereinsAlter> AlterJeVerein(const LigaDaten& liga, double heute) {
    std::vector<VereinsAlter> vereine;
    std::vector<bool> gezaehlt(kSpielerSlots + 1, false);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        const std::string verein =
            team.Vereinsname.leer() ? team.Name.get() : team.Vereinsname.get();
        for (const KaderEintrag& e : team.Kader) {
            const SpielerDaten* sp = EchterSpieler(liga, e.Spieler);
            if (!sp || e.ErsatzKenn == 2 || gezaehlt[e.Spieler]) continue;
            const auto datum = Geburtsdatum(*sp);
            if (!datum) continue;
            gezaehlt[e.Spieler] = true;
            auto it = std::find_if(vereine.begin(), vereine.end(),
                                   [&](const VereinsAlter& v) { return v.verein == verein; });
            if (it == vereine.end()) it = vereine.insert(vereine.end(), {verein, {}});
            it->jahre.push_back(Alter(*datum, heute));
        }
    }
    return vereine;
}

std::string AlterSchnitt(const std::vector<int>& jahre) {
    if (jahre.empty()) return "";
    double summe = 0;
    for (int j : jahre) summe += j;
    char schnitt[32];
    // "%.3g" keeps three significant digits. Ages 30, 31 and 33 average 31.333…, which prints as
    // "31.3" and becomes "31,3" after the replace below. An empty list gives "".
    std::snprintf(schnitt, sizeof schnitt, "%.3g", summe / static_cast<double>(jahre.size()));
    std::string text = schnitt;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

InterneStat::InterneStat(Anwendung& a, Statistik art, int option) : a_(a), r_(a) {
    // The reports read the parameters of the league's system; the caller's stay as they were.
    const rechnen::AngewandtesSystemBewahren bewahren(a_);
    // A kind not handled below leaves zeilen empty, with not even the letterhead, and marks the
    // report as not available.
    switch (art) {
        case Statistik::Tabelle:
            Kopf();
            Tabelle(option);
            break;
        case Statistik::EinzelRangliste:
            Kopf();
            EinzelRangliste(option);
            break;
        case Statistik::DoppelRangliste:
            Kopf();
            DoppelRangliste(option);
            break;
        case Statistik::Spielplan:
            Kopf();
            Spielplan(option);
            break;
        case Statistik::Anschriften:
            Kopf();
            Anschriften();
            break;
        case Statistik::Bilanzen:
            Kopf();
            Bilanzen(option);
            break;
        case Statistik::Sonstiges:
            Kopf();
            Sonstiges(option);
            break;
        default: Verfuegbar = false; break;
    }
}

void InterneStat::Kopf() {
    // Writes six lines: region, league, the manager's address, phone numbers, e-mail and homepage,
    // and a blank line that separates the letterhead from the report.
    const LigaEinstellungen& e = a_.L().Einstellungen;
    const AnschriftDaten& s = e.Staffelleiter;
    zeilen.push_back({e.Region.get(), "Arial", 20, true, true});
    zeilen.push_back({e.Liga.get(), "Arial", 16, true, true});
    // Each part only when filled, so that a league without a manager shows no stray commas.
    std::string person = s.Vorname.get();
    // The blank between first and last name goes in only when both are present.
    if (!person.empty() && !s.Name.leer()) person += " ";
    person += s.Name.get();
    const std::string anschrift =
        Verbinden({{"", person}, {"", s.Strasse.get()}, {"", s.Ort.get()}});
    zeilen.push_back(
        {anschrift.empty() ? "" : "Staffelleiter : " + anschrift, "Arial", 12, false, true});
    zeilen.push_back(
        {Verbinden(
             {{"Tel: ", s.Telefon.get()}, {"Fax: ", s.Fax.get()}, {"Mobil: ", s.Mobil.get()}}),
         "Arial", 12, false, true});
    zeilen.push_back({Verbinden({{"E-Mail: ", s.EMail.get()}, {"Internet: ", e.Homepage.get()}}),
                      "Arial", 12, false, true});
    zeilen.push_back({"", "Arial", 12, false, false});
}

void InterneStat::Titel(const std::string& text) {
    zeilen.push_back({text, "Arial", 12, true, false});
}

void InterneStat::Koerper(const std::string& text) {
    // Body lines use a fixed-width font, so aligning by character count holds on the page. Every
    // body line gets the same four-blank indent, which keeps the header-derived columns in step.
    // Empty lines stay empty.
    zeilen.push_back({text.empty() ? "" : "    " + text, "Courier New", 10, false, false});
}

void InterneStat::Tabelle(int option) {
    const LigaDaten& liga = a_.L();
    // Options 9 and 10 are the four-team rankings, which show no place numbers and no withdrawn
    // teams.
    const bool vierer = option == 9 || option == 10;
    std::string kopf;
    if (vierer) {
        // This fills the table rows and Rangfolge that the row loop below reads, first to fourth.
        option == 9 ? r_.Besten4() : r_.Letzten4();
        Titel(option == 9 ? "Viererwertung der Besten 4" : "Viererwertung der Letzten 4");
        kopf = "  Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte";
    } else {
        // Other options are clamped to 0..8. The period is option / 3 and the table kind is option
        // % 3. Option 5 gives period 1 and kind 2, which is the away table.
        const int runde = std::clamp(option, 0, 8) / 3, art = std::clamp(option, 0, 8) % 3;
        r_.TabelleBerechnen(
            {.runde = static_cast<Runde>(runde), .art = static_cast<TabellenArt>(art)});
        static const char* const kArt[] = {"Tabelle", "Heimtabelle", "Auswärtstabelle"};
        Titel(kArt[art] + RundenZusatz(static_cast<Runde>(runde)));
        kopf = "Pl. Verein/Mannschaft         SP   S  U  N   Sätze  Spiele   Diff.  Punkte";
    }
    // A club name longer than its column widens the column, as the command line's table does:
    // every name is shown whole.
    int breite = 26;
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt()) breite = std::max(breite, Utf8Laenge(StatTeamName(liga, t)) + 1);
    // The extra blanks go in before " SP", so every later header word, and with it every value
    // column found by Anfang and Ende, moves right together. A 30-character name gives breite 31,
    // so five blanks are added.
    kopf.insert(kopf.find(" SP"), static_cast<std::size_t>(breite - 26), ' ');
    Koerper(kopf);
    Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));

    const int name = Anfang(kopf, "Verein/Mannschaft");
    const auto zeile = [&](std::string platz, int t) {
        const TabellenZeile& z = r_.Tabelle[t];
        Zeile l;
        l.ab(0, platz).teamFeld(name, breite, liga, t);
        // Each value is right-aligned to its header word. The single letters S, U and N end where
        // they start, so Anfang serves as their end column.
        l.bis(Ende(kopf, "SP"), std::to_string(z.Spiele))
            .bis(Anfang(kopf, "S"), std::to_string(z.Siege))
            .bis(Anfang(kopf, "U"), std::to_string(z.Unentschieden))
            .bis(Anfang(kopf, "N"), std::to_string(z.Niederlagen))
            .bis(Ende(kopf, "Sätze"), MitVorzeichen(z.SaetzeGewonnen - z.SaetzeVerloren))
            .bis(Ende(kopf, "Spiele"),
                 std::to_string(z.SpieleGewonnen) + ":" + std::to_string(z.SpieleVerloren))
            .bis(Ende(kopf, "Diff."), MitVorzeichen(z.SpieleGewonnen - z.SpieleVerloren))
            .bis(Ende(kopf, "Punkte"),
                 std::to_string(z.PlusPunkte) + ":" + std::to_string(z.MinusPunkte));
        return l.text();
    };
    // Teams that have withdrawn or were struck out.
    const auto raus = [&](int t) { return liga.team(t).Zurueckgezogen || liga.team(t).Gestrichen; };
    // The four-team ranking always reads four entries. Empty entries (team 0) are skipped in both
    // cases.
    const int anzahl = vierer ? 4 : r_.RangAnzahl;
    int platz = 0, vorher = 0;
    std::vector<int> ausgeschieden;
    for (int i = 1; i <= anzahl; ++i) {
        const int t = r_.Rangfolge[i];
        if (t == 0) continue;
        // Removed teams take no place and are listed after the table, in ranking order.
        if (!vierer && raus(t)) {
            ausgeschieden.push_back(t);
            continue;
        }
        ++platz;
        std::string text = vierer ? "" : Platz(platz);
        // A team equal to the previously shown team in every counted figure gets a blank place of
        // the same width. platz still counts on, so after a tie at 3 the next different team shows
        // "5.".
        if (!vierer && vorher != 0) {
            const TabellenZeile &a = r_.Tabelle[t], &b = r_.Tabelle[vorher];
            if (a.Spiele == b.Spiele && a.SaetzeGewonnen == b.SaetzeGewonnen &&
                a.SaetzeVerloren == b.SaetzeVerloren && a.SpieleGewonnen == b.SpieleGewonnen &&
                a.SpieleVerloren == b.SpieleVerloren && a.PlusPunkte == b.PlusPunkte &&
                a.MinusPunkte == b.MinusPunkte)
                text = "   ";
        }
        Koerper(zeile(text, t));
        // Only shown teams become the comparison base, because removed teams left the loop before
        // this point.
        vorher = t;
    }
    for (int t : ausgeschieden) {
        Zeile l;
        // Removed teams show only their name and their status, written at the SP column, with no
        // figures.
        l.teamFeld(name, breite, liga, t)
            .ab(Anfang(kopf, "SP"), liga.team(t).Zurueckgezogen ? "Zurückgezogen" : "Gestrichen");
        Koerper(l.text());
    }
}

void InterneStat::EinzelRangliste(int option) {
    const LigaDaten& liga = a_.L();
    // The period is option % 3 and the layout is option / 3. Option 7 gives period 1 with the
    // quotient layout.
    option = std::clamp(option, 0, 8);
    const Runde runde = RundeDerOption(option);
    const int form = option / 3;  // 0 by groups, 1 one group, 2 quotient
    // The league's system is applied before the minimum is read and before the group count is
    // taken from a_.system below.
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    const int minimum = r_.MindestTeilnahmen(runde);
    Titel("Einzel-Rangliste" + RundenZusatz(runde));

    // Writes one ranked list. The place number is left blank when the balance text equals the
    // previous row's, so tied rows share the number of the first row in the tie. The place ends
    // one column before the end of "Platz". The player field reaches to the "Verein" column, and
    // the team field stops two columns before "Sp".
    const auto liste = [&](const std::string& kopf, bool quotient, int gruppe) {
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        const QuotientArt art = QuotientArtDer(liga.Einstellungen);
        std::string vorher;
        for (int i = 1; i <= r_.RanglisteAnzahl(); ++i) {
            const int p = r_.Rangliste[i];
            const SpielerBilanzZeile& z = r_.SpielerBilanz[p];
            // In the quotient list the raw quotient text is used only to detect ties. The printed
            // value comes from QuotientAnzeige.
            const std::string bilanz = quotient ? std::to_string(z.Quotient)
                                                : std::to_string(z.Siege[gruppe - 1]) + ":" +
                                                      std::to_string(z.Niederlagen[gruppe - 1]);
            Zeile l;
            l.bis(Ende(kopf, "Platz") - 1, bilanz == vorher ? "" : std::to_string(i) + ".")
                .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Verein") - Anfang(kopf, "Spieler"),
                      SpielerName(liga, p))
                .teamFeld(Anfang(kopf, "Verein"), Anfang(kopf, "Sp") - Anfang(kopf, "Verein") - 2,
                          liga, TeamDesSpielers(liga, p));
            if (quotient) {
                // 0LL makes the sum of the four participation counts use long long arithmetic.
                l.bis(Ende(kopf, "Sp"), std::to_string(0LL + z.Teilnahmen[0] + z.Teilnahmen[1] +
                                                       z.Teilnahmen[2] + z.Teilnahmen[3]))
                    .bis(Ende(kopf, "Quotient"),
                         QuotientAnzeige(z.Quotient, art, liga.Einstellungen.QuotientBasis.get()));
            } else {
                l.bis(Ende(kopf, "Sp"), std::to_string(z.Teilnahmen[gruppe - 1]))
                    .bis(Ende(kopf, "Spiele"), bilanz)
                    .bis(Ende(kopf, "Diff."),
                         MitVorzeichen(z.Siege[gruppe - 1] - z.Niederlagen[gruppe - 1]));
            }
            Koerper(l.text());
            vorher = bilanz;
        }
        Koerper("");
    };
    const std::string kopfPK =
        " Platz  Spieler                     Verein                   Sp  Spiele  Diff.";
    if (form == 2) {
        // The quotients of all teams are computed before ranking, and players below the minimum
        // are left out of the ranking.
        r_.BilanzBerechnen({.runde = runde});
        for (int t = 1; t <= kTeams; ++t) r_.QuotientBerechnen(t);
        r_.RanglisteQuotient(minimum);
        Titel("Darstellung nach Bilanzpunkten");
        liste(" Platz  Spieler                     Verein                   Sp    Quotient", true,
              1);
    } else if (form == 1) {
        r_.BilanzBerechnen({.runde = runde, .ohnePaarkreuz = true, .paarweise = true});
        // A single list that ranks by the first group's counts.
        r_.RanglistePK(1, minimum);
        Titel("Darstellung nicht nach Paarkreuz getrennt");
        liste(kopfPK, false, 1);
    } else {
        r_.BilanzBerechnen({.runde = runde, .paarweise = true});
        // Four single positions are shown as two pairs.
        const int g = std::clamp(a_.system.Paarkreuze, 1, kGruppen) == 4
                          ? 2
                          : std::clamp(a_.system.Paarkreuze, 1, kGruppen);
        static const char* const kDrei[] = {"Oberes Paarkreuz", "Mittleres Paarkreuz",
                                            "Unteres Paarkreuz"};
        static const char* const kZwei[] = {"Oberes Paarkreuz", "Unteres Paarkreuz"};
        for (int gruppe = 1; gruppe <= g; ++gruppe) {
            // The ranking is rebuilt for each group before its list is written.
            r_.RanglistePK(gruppe, minimum);
            if (g == 3) Titel(kDrei[gruppe - 1]);
            if (g == 2) Titel(kZwei[gruppe - 1]);
            liste(kopfPK, false, gruppe);
        }
    }
    // The threshold applies to every list above.
    Koerper("Es wurden nur Spieler mit mindestens " + std::to_string(minimum) +
            " Spielteilnahmen gewertet.");
}

void InterneStat::DoppelRangliste(int option) {
    const LigaDaten& liga = a_.L();
    // The period is option % 3, and options 3 to 5 give one list per doubles number.
    option = std::clamp(option, 0, 5);
    const Runde runde = RundeDerOption(option);
    const bool getrennt = option >= 3;
    const int minimum = r_.MindestDoppel(runde);
    // Separated, one list per doubles number the league's system plays.
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    // Without separation there is one list (number 0) over all doubles. With separation and a
    // doubles count of 0, no list is written, only the title and the closing note.
    const int letztes = getrennt ? std::clamp(a_.system.DoppelAnzahl, 0, 3) : 0;
    r_.DoppelBilanzBerechnen({.runde = runde});
    Titel("Doppel-Rangliste" + RundenZusatz(runde));
    const std::string kopf =
        " Plz  Spieler                           Verein                   SP  Spiele  Diff.";
    for (int nummer = getrennt ? 1 : 0; nummer <= letztes; ++nummer) {
        // The balances are computed once, and the ranking is rebuilt for each doubles number.
        r_.DoppelRanglisteBerechnen(minimum, nummer);
        if (nummer > 0) Titel("    Doppel Nr. " + std::to_string(nummer));
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        std::string vorher;
        for (int i = 1; i <= r_.DoppelRanglisteAnzahl(); ++i) {
            const DoppelPaarZeile& z = r_.DoppelPaar[r_.DoppelRangliste[i]];
            // Number 0 reads the totals, and numbers 1 to 3 read their own slot.
            const int s = nummer == 0 ? z.SiegeGesamt : z.Siege[nummer - 1];
            const int n = nummer == 0 ? z.NiederlagenGesamt : z.Niederlagen[nummer - 1];
            const int e = nummer == 0 ? z.EinsaetzeGesamt : z.Einsaetze[nummer - 1];
            const std::string bilanz = std::to_string(s) + ":" + std::to_string(n);
            Zeile l;
            // Ties get a blank place here too, by comparing balance texts with the previous row.
            l.bis(Ende(kopf, "Plz"), bilanz == vorher ? "" : std::to_string(i) + ".")
                .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Verein") - Anfang(kopf, "Spieler"),
                      SpielerName(liga, z.SpielerA) + " / " + SpielerName(liga, z.SpielerB))
                .teamFeld(Anfang(kopf, "Verein"), Anfang(kopf, "SP") - Anfang(kopf, "Verein") - 2,
                          liga, z.Team)
                .bis(Ende(kopf, "SP"), std::to_string(e))
                .bis(Ende(kopf, "Spiele"), bilanz)
                .bis(Ende(kopf, "Diff."), MitVorzeichen(s - n));
            Koerper(l.text());
            vorher = bilanz;
        }
        Koerper("");
    }
    Koerper("    Es wurden nur Doppel mit mindestens " + std::to_string(minimum) +
            " Spielteilnahme" + (minimum > 1 ? "n" : "") + " gewertet.");
}

void InterneStat::Spielplan(int option) {
    const LigaDaten& liga = a_.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    SystemAnwenden(a_, e.Spielsystem);
    // Games credited for a match scored without play. They are shown in the walkover results
    // below.
    const int w = a_.system.KampflosSpiele;
    const std::string saison =
        std::to_string(e.Saison.get()) + "/" + std::to_string(e.Saison.get() + 1);
    const std::string kopf =
        " Nr Tag Datum    Zeit  Heimverein               Gastverein             Ergebnis";
    option = std::clamp(option, 0, 5);
    const bool nachTeams = option >= 3;
    // Half 0 shows both halves, 1 only the first and 2 only the second. Options 3 to 5 repeat this
    // sorted by home team.
    const int haelfte = option % 3;
    bool kampflos = false;
    const int von = haelfte == 2 ? 2 : 1, bis = haelfte == 1 ? 1 : 2;
    for (int h = von; h <= bis; ++h) {
        Titel(std::string(h == 1 ? "Hinrunde" : "Rückrunde") + "nspielplan " + saison +
              (nachTeams ? " nach Teams sortiert" : ""));
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        // In date order (matches without a date last) or by home team; each group in slot
        // order.
        std::vector<std::pair<double, int>> folge;
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            if (!sp.belegt()) continue;
            const auto datum = sp.Datum.leer() ? std::nullopt : TextZuDatum(sp.Datum.roh());
            // A missing or unreadable date sorts last under the 1e9 marker. The later checks test
            // for values of at least 1e9.
            folge.push_back({datum ? *datum : 1e9, s});
        }
        // stable_sort keeps slot order among matches with the same date or the same home team.
        std::stable_sort(folge.begin(), folge.end(), [&](const auto& x, const auto& y) {
            if (nachTeams)
                return liga.spiel(h, x.second).HeimTeam < liga.spiel(h, y.second).HeimTeam;
            return x.first < y.first;
        });
        // Separator lines: between the home teams of the team order; in the date order as
        // the league asks, a new week or a new month.
        const auto trennen = [&](const std::pair<double, int>& vorher,
                                 const std::pair<double, int>& jetzt) {
            if (nachTeams)
                return liga.spiel(h, vorher.second).HeimTeam !=
                       liga.spiel(h, jetzt.second).HeimTeam;
            // Matches without a date never get a separator line.
            if (vorher.first >= 1e9 || jetzt.first >= 1e9) return false;
            // Setting 1 separates when the weekday index does not rise or when seven or more days
            // lie between the two dates, which starts a new week. Setting 2 compares "mm.yyyy",
            // which starts a new month. Any other setting gives no separators.
            if (e.Trennlinie == 1)
                return !(WochentagAbMontag(jetzt.first) >= WochentagAbMontag(vorher.first) &&
                         jetzt.first - vorher.first < 7);
            if (e.Trennlinie == 2)
                return DatumText(jetzt.first).substr(3) != DatumText(vorher.first).substr(3);
            return false;
        };
        for (std::size_t i = 0; i < folge.size(); ++i) {
            const auto& [datum, s] = folge[i];
            if (i > 0 && trennen(folge[i - 1], folge[i])) Koerper("");
            const SpielDaten& sp = liga.spiel(h, s);
            Zeile l;
            // Second-half numbers continue after the first half: slot s shows as s +
            // LetzteHinSpiel.
            l.bis(Ende(kopf, "Nr"), std::to_string(s + (h == 2 ? e.LetzteHinSpiel : 0)));
            if (datum < 1e9) {
                l.ab(Anfang(kopf, "Tag"), WochentagKurzname(WochentagAbMontag(datum)) + ". ");
                const std::string text = DatumText(datum);  // dd.mm.yyyy
                // Printed as dd.mm.yy: the first six characters plus the last two digits of the
                // year.
                l.ab(Anfang(kopf, "Datum"), text.substr(0, 6) + text.substr(8, 2));
            } else {
                // An undated match gets blank placeholders and no weekday.
                l.ab(Anfang(kopf, "Datum"), "__.__.");
            }
            l.ab(Anfang(kopf, "Zeit"), sp.Uhrzeit.leer() ? "__:__ " : sp.Uhrzeit.get());
            const int breite = Anfang(kopf, "Gastverein") - Anfang(kopf, "Heimverein");
            l.teamFeld(Anfang(kopf, "Heimverein"), breite, liga, sp.HeimTeam);
            l.teamFeld(Anfang(kopf, "Gastverein"),
                       Anfang(kopf, "Ergebnis") - Anfang(kopf, "Gastverein"), liga, sp.GastTeam);
            std::string ergebnis;
            // Walkover codes: 1 writes "0:w", 2 writes "w:0" and 3 writes "0:0", each with the
            // star. Without a walkover a score is shown only for a complete or quick-result
            // status, and the result column stays empty otherwise.
            switch (sp.Kampflos) {
                case 1: ergebnis = "0:" + std::to_string(w) + "*"; break;
                case 2: ergebnis = std::to_string(w) + ":0*"; break;
                case 3: ergebnis = "0:0*"; break;
                default:
                    if (sp.Status == kStatusKomplett || sp.Status == kStatusSchnellergebnis)
                        ergebnis =
                            std::to_string(sp.SpieleHeim) + ":" + std::to_string(sp.SpieleGast);
            }
            // The footnote below is written once if any printed half holds a walkover.
            kampflos = kampflos || (sp.Kampflos >= 1 && sp.Kampflos <= 3);
            if (!ergebnis.empty()) l.ab(Anfang(kopf, "Ergebnis"), ergebnis);
            Koerper(l.text());
        }
        Koerper("");
    }
    // Written only after all halves, and only when the star was used.
    if (kampflos) Koerper("        * Das Spiel wurde vom Staffelleiter kampflos gewertet");
}

void InterneStat::Anschriften() {
    const LigaDaten& liga = a_.L();
    Titel("Komplettes Anschriftenverzeichnis");
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        Koerper(StatTeamName(liga, t));
        // The underline is exactly as long as the team name.
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(StatTeamName(liga, t))), '='));
        std::string spieltag = "Spieltag : " + WochentagName(team.Spieltag);
        if (!team.Zeit.leer()) spieltag += ", " + team.Zeit.get();
        if (team.Spieltag2 >= 1 && team.Spieltag2 <= 7)
            spieltag += " (alternativ " + WochentagName(team.Spieltag2 - 1) + ")";
        if (!team.Ballfarbe.leer()) spieltag += " - Ballfarbe " + team.Ballfarbe.get();
        Koerper(spieltag);
        for (int i = 0; i < kAnschriften; ++i) {
            const AnschriftDaten& an = team.Anschriften[i];
            // Address slots without first and last name are skipped.
            if (an.Name.leer() && an.Vorname.leer()) continue;
            // The name part is never empty, because it always contains at least the blank, so
            // Verbinden always keeps it. Empty street and town parts are dropped.
            Koerper(liga.Einstellungen.AnschriftTitel[i].get() + " : " +
                    Verbinden({{"", an.Vorname.get() + " " + an.Name.get()},
                               {"", an.Strasse.get()},
                               {"", an.Ort.get()}}));
            const std::string telefon = Verbinden({{"Tel: ", an.Telefon.get()},
                                                   {"Mobil: ", an.Mobil.get()},
                                                   {"Fax: ", an.Fax.get()},
                                                   {"Dienst: ", an.Dienst.get()}});
            // Phone and e-mail lines appear only when they have content.
            if (!telefon.empty()) Koerper("    " + telefon);
            if (!an.EMail.leer()) Koerper("    E-Mail: " + an.EMail.get());
        }
        Koerper("");
    }
}

void InterneStat::Bilanzen(int option) {
    const LigaDaten& liga = a_.L();
    // Options 1 to 3 give the player balances for periods 0 to 2. Option 0 gives rosters with
    // player marks, option 4 rosters with birth dates, and options 5 and 6 line-up lists 1 and 2.
    option = std::clamp(option, 0, 6);
    if (option >= 1 && option <= 3) {
        SpielerBilanzen(static_cast<Runde>(option - 1));
        return;
    }
    const bool geburt = option == 4;
    const int liste = option == 5 ? 1 : option == 6 ? 2 : 0;  // line-up list of the half
    Titel(geburt ? "Mannschaftsaufstellungen mit Geburtsdaten"
                 : "Mannschaftsaufstellungen" + RundenZusatz(static_cast<Runde>(liste)));
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        Koerper(StatTeamName(liga, t));
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(StatTeamName(liga, t))), '='));
        int gezeigt = 0;
        if (liste > 0) {
            // Only a list the team uses, and in it only the players marked to be shown.
            if (team.AufstellungAktiv[liste] == 1)
                for (int k = 1; k <= kKaderPlaetze; ++k) {
                    const AufstellungsEintrag& e = team.Aufstellung[liste][k - 1];
                    if (e.Anzeigen != 1 || !EchterSpieler(liga, e.Spieler)) continue;
                    // The number shown is the roster position k, not a running count.
                    Koerper(Rechts(std::to_string(k) + ".", 3) + " " +
                            SpielerName(liga, e.Spieler));
                    ++gezeigt;
                }
            // Shown when the list is inactive or when none of its entries qualifies.
            if (gezeigt == 0) Koerper("Keine Aufstellung hinterlegt");
        } else {
            for (int k = 1; k <= kKaderPlaetze; ++k) {
                const KaderEintrag& e = team.Kader[k - 1];
                const SpielerDaten* sp = EchterSpieler(liga, e.Spieler);
                if (!sp) continue;
                Zeile l;
                l.ab(0, Rechts(std::to_string(k) + ".", 3) + " " + SpielerName(liga, e.Spieler));
                if (geburt) {
                    // The birth date goes at column 36. A longer name pushes it right, because ab
                    // never cuts.
                    if (Geburtsdatum(*sp)) l.ab(36, DatumText(*Geburtsdatum(*sp)));
                } else {
                    // ab at the current length adds no padding, so the marks follow the name
                    // directly.
                    l.ab(Utf8Laenge(l.text()), Marken(*sp, e));
                }
                Koerper(l.text());
            }
        }
        Koerper("");
    }
}

void InterneStat::SpielerBilanzen(Runde runde) {
    const LigaDaten& liga = a_.L();
    SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    // The group count is clamped to 1..kGruppen. Group columns appear in the header only when
    // there is more than one group, and the quotient column only when the league uses a quotient.
    const int g = std::clamp(a_.system.Paarkreuze, 1, kGruppen);
    const QuotientArt art = QuotientArtDer(liga.Einstellungen);
    const bool mitQuotient = art != QuotientArt::Keiner;
    const int basis = liga.Einstellungen.QuotientBasis.get();
    static const char* const kGruppenKopf[] = {"", "Ob.PK  Un.PK  ", "Ob.PK  Mi.PK  Un.PK  ",
                                               "Plz.1  Plz.2  Plz.3  Plz.4  "};
    static const char* const kSpalten[][4] = {
        {}, {"Ob.PK", "Un.PK"}, {"Ob.PK", "Mi.PK", "Un.PK"}, {"Plz.1", "Plz.2", "Plz.3", "Plz.4"}};
    const std::string kopf = " Nr Spieler                      SP  " +
                             std::string(g > 1 ? kGruppenKopf[g - 1] : "") + "Gesamt  Diff" +
                             (mitQuotient ? "    Quot" : "");
    const auto bilanz = [](long long s, long long n) {
        return std::to_string(s) + ":" + std::to_string(n);
    };
    // A row of the singles from the name on: matches (when given), the groups, the total
    // and the difference.
    const auto einzelZeile = [&](Zeile& l, const std::string& name, const std::string& spiele,
                                 const std::array<TeamBilanz, kGruppen>& gruppen) {
        // The total covers only the first g groups, the same groups that have columns.
        long long siege = 0, niederlagen = 0;
        for (int i = 0; i < g; ++i) {
            siege += gruppen[i].Siege;
            niederlagen += gruppen[i].Niederlagen;
        }
        l.feld(Anfang(kopf, "Spieler"), Anfang(kopf, "SP") - 1 - Anfang(kopf, "Spieler"), name);
        if (!spiele.empty()) l.bis(Ende(kopf, "SP"), spiele);
        // Each group value ends under its own column word from kSpalten.
        for (int i = 0; g > 1 && i < g; ++i)
            l.bis(Ende(kopf, kSpalten[g - 1][i]), bilanz(gruppen[i].Siege, gruppen[i].Niederlagen));
        l.bis(Ende(kopf, "Gesamt"), bilanz(siege, niederlagen))
            .bis(Ende(kopf, "Diff"), MitVorzeichen(siege - niederlagen));
    };
    Titel("Spielerbilanzen" + RundenZusatz(runde));
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        // Only this team's side of its matches; four positions are shown one by one.
        r_.BilanzBerechnen({.runde = runde, .team = t});
        if (mitQuotient) r_.QuotientBerechnen(t);
        Koerper(StatTeamName(liga, t));
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const int p = team.Kader[k - 1].Spieler;
            if (!EchterSpieler(liga, p)) continue;
            const SpielerBilanzZeile& z = r_.SpielerBilanz[p];
            long long sp = 0;
            // The match count adds up all kGruppen slots, not only the first g.
            for (int i = 0; i < kGruppen; ++i) sp += z.Teilnahmen[i];
            std::array<TeamBilanz, kGruppen> gruppen{};
            for (int i = 0; i < kGruppen; ++i) gruppen[i] = {z.Siege[i], z.Niederlagen[i]};
            Zeile l;
            l.bis(Ende(kopf, "Nr"), std::to_string(k) + ".");
            einzelZeile(l, SpielerName(liga, p), std::to_string(sp), gruppen);
            if (mitQuotient) l.bis(Ende(kopf, "Quot"), QuotientAnzeige(z.Quotient, art, basis));
            Koerper(l.text());
        }
        // The games booked to the team rather than to a player, and the team's whole balance:
        // every player who played on its side, listed or not, and those games.
        std::array<TeamBilanz, kGruppen> gesamt = r_.TeamPKBilanz[t];
        for (int p = 1; p <= kSpielerSlots; ++p)
            for (int i = 0; i < kGruppen; ++i) {
                gesamt[i].Siege += r_.SpielerBilanz[p].Siege[i];
                gesamt[i].Niederlagen += r_.SpielerBilanz[p].Niederlagen[i];
            }
        Zeile kampflos, summe;
        // The rows for team-booked games and for the total have no match count.
        einzelZeile(kampflos, "Kampflos", "", r_.TeamPKBilanz[t]);
        einzelZeile(summe, "Gesamt", "", gesamt);
        Koerper(kampflos.text());
        Koerper(summe.text());

        // Each team's doubles block follows its singles block.
        TeamDoppel(runde, t);
        Koerper("");
    }
}

void InterneStat::TeamDoppel(Runde runde, int t) {
    const LigaDaten& liga = a_.L();
    // The doubles header for one team. Its rows are aligned to this header's words.
    const std::string kopf = "    Doppel                                      SP  Spiele  Diff";
    const auto zeile = [&](const std::string& name, const std::string& einsaetze, long long siege,
                           long long niederlagen) {
        Zeile l;
        l.feld(Anfang(kopf, "Doppel"), Anfang(kopf, "SP") - 1 - Anfang(kopf, "Doppel"), name);
        if (!einsaetze.empty()) l.bis(Ende(kopf, "SP"), einsaetze);
        l.bis(Ende(kopf, "Spiele"), std::to_string(siege) + ":" + std::to_string(niederlagen))
            .bis(Ende(kopf, "Diff"), MitVorzeichen(siege - niederlagen));
        Koerper(l.text());
    };
    bool kopfGeschrieben = false;
    // Writes the blank line, header and rule only once, just before the first row that needs them.
    const auto kopfZeilen = [&] {
        if (kopfGeschrieben) return;
        Koerper("");
        Koerper(kopf);
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        kopfGeschrieben = true;
    };
    // Each pair as it played for this team, then the doubles booked to the team and the
    // team's whole doubles balance; nothing when the team has neither.
    r_.DoppelBilanzBerechnen({.runde = runde, .team = t, .nachTeam = true});
    const TeamBilanz& team = r_.TeamDoppelBilanz[t];
    long long siege = team.Siege, niederlagen = team.Niederlagen;
    for (int i = 1; i <= kDoppelPaare; ++i) {
        const DoppelPaarZeile& d = r_.DoppelPaar[i];
        // Pair slots without a first player are unused.
        if (d.SpielerA == 0 || d.Team != t) continue;
        kopfZeilen();
        zeile(SpielerName(liga, d.SpielerA) + " / " + SpielerName(liga, d.SpielerB),
              std::to_string(0LL + d.Einsaetze[0] + d.Einsaetze[1] + d.Einsaetze[2]), d.SiegeGesamt,
              d.NiederlagenGesamt);
        siege += d.SiegeGesamt;
        niederlagen += d.NiederlagenGesamt;
    }
    // Team-booked doubles alone are also enough to show the block.
    if (team.Siege + team.Niederlagen > 0) kopfZeilen();
    if (!kopfGeschrieben) return;
    // The total is the team-booked doubles plus every pair listed above.
    zeile("Kampflos", "", team.Siege, team.Niederlagen);
    zeile("Gesamt", "", siege, niederlagen);
}

void InterneStat::Sonstiges(int option) {
    // Each list is titled with its label in the statistics dialog.
    option = std::clamp(option, 0, 8);
    // The title comes from the dialog labels, indexed by the clamped option.
    Titel(KategorieDer(Statistik::Sonstiges).optionen.at(static_cast<std::size_t>(option)));
    if (option == 6 || option == 7) {
        Geburtstage(option == 6);
        return;
    }
    if (option == 8) {
        Durchschnittsalter();
        return;
    }
    const LigaDaten& liga = a_.L();
    // Option 3, for example, gives list 1 (substitutes) with balances.
    const int liste = option / 2;  // 0 youth, 1 substitutes, 2 locked
    const bool mitBilanz = option % 2 == 1;
    // The balances count the positions of the league's system.
    if (mitBilanz) SystemAnwenden(a_, liga.Einstellungen.Spielsystem);
    std::string kopf = "       Spieler                       Team                     Position";
    if (mitBilanz) kopf += "  Sp  Spiele  Diff.";
    Koerper(kopf);
    Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
    int n = 0;
    for (const ListenEintrag& eintrag :
         SpielerListeEintraege(liga, static_cast<SpielerListe>(liste))) {
        const int t = eintrag.team, k = eintrag.position;
        const KaderEintrag& e = liga.team(t).Kader[k - 1];
        Zeile l;
        // A running number, right-aligned in five columns, counts the rows of this list.
        l.ab(0, Rechts(std::to_string(++n) + ".", 5))
            .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Team") - Anfang(kopf, "Spieler"),
                  SpielerName(liga, e.Spieler))
            .teamFeld(Anfang(kopf, "Team"), Anfang(kopf, "Position") - Anfang(kopf, "Team"), liga,
                      t)
            .ab(Anfang(kopf, "Position"),
                std::to_string(k) + (liste == 1 ? " (" + e.Ersatz.get() + ")" : ""));
        if (mitBilanz) {
            // The balance in the matches of this team.
            const SpielerTeamWerte w = r_.SpielerTeamBilanz({.team = t, .spieler = e.Spieler});
            long long pos = 0, siege = 0, niederlagen = 0;
            for (int i = 0; i < kGruppen; ++i) {
                pos += w.Positionen[i];
                siege += w.Siege[i];
                niederlagen += w.Niederlagen[i];
            }
            l.bis(Ende(kopf, "Sp"), std::to_string(pos))
                .bis(Ende(kopf, "Spiele"),
                     std::to_string(siege) + ":" + std::to_string(niederlagen))
                .bis(Ende(kopf, "Diff."), MitVorzeichen(siege - niederlagen));
        }
        Koerper(l.text());
    }
    Koerper("");
    // Only the list of locked players goes on to the names entered as locked.
    if (liste != 2) return;
    // The names each team has entered as locked for this league.
    const std::string sperrKopf =
        "       Spieler                       Verein                   Team";
    bool gesperrt = false;
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        // Up to ten locked names per team are read, and empty ones are skipped.
        for (int i = 0; i < 10; ++i) {
            if (team.SperrName[i].leer()) continue;
            // The title and header are written just before the first name, so a league without
            // entries adds nothing.
            if (!gesperrt) {
                Titel("Für diese Liga gesperrte Spieler");
                Koerper(sperrKopf);
                Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(sperrKopf)), '-'));
                gesperrt = true;
            }
            Zeile l;
            l.feld(Anfang(sperrKopf, "Spieler"),
                   Anfang(sperrKopf, "Verein") - Anfang(sperrKopf, "Spieler"),
                   team.SperrName[i].get())
                .feld(Anfang(sperrKopf, "Verein"),
                      Anfang(sperrKopf, "Team") - Anfang(sperrKopf, "Verein"),
                      team.Vereinsname.leer() ? team.Name.get() : team.Vereinsname.get())
                .ab(Anfang(sperrKopf, "Team"), team.SperrKenn[i].get());
            Koerper(l.text());
        }
    }
    if (gesperrt) Koerper("");
}

void InterneStat::Geburtstage(bool nachAlter) {
    const LigaDaten& liga = a_.L();
    // Ages are taken as of today, measured in whole days.
    const double heute = std::floor(a_.uhr.heute());
    const std::string kopf =
        "       Geburtsdatum  Spieler                       Team                     Alter";
    Koerper(kopf);
    Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
    int n = 0, monat = 0;
    for (const int p : GeburtstagsFolge(liga, nachAlter)) {
        // GeburtstagsFolge only returns players that have a birth date, so this has a value.
        const double datum = *Geburtsdatum(liga.spieler(p));
        // The calendar order gets a month heading at each change of month. The age order has no
        // headings.
        if (!nachAlter && Zerlegen(datum).monat != monat) {
            monat = Zerlegen(datum).monat;
            Koerper(MonatsName(monat));
        }
        Zeile l;
        l.ab(0, Rechts(std::to_string(++n) + ".", 5))
            .ab(Anfang(kopf, "Geburtsdatum"), DatumText(datum))
            .feld(Anfang(kopf, "Spieler"), Anfang(kopf, "Team") - Anfang(kopf, "Spieler"),
                  SpielerName(liga, p))
            .teamFeld(Anfang(kopf, "Team"), Anfang(kopf, "Alter") - Anfang(kopf, "Team"), liga,
                      TeamDesSpielers(liga, p))
            .bis(Ende(kopf, "Alter"), std::to_string(Alter(datum, heute)));
        Koerper(l.text());
    }
    Koerper("");
}

void InterneStat::Durchschnittsalter() {
    const LigaDaten& liga = a_.L();
    const double heute = std::floor(a_.uhr.heute());
    // Per club: average, oldest and youngest age. After a rule, the same figures are shown for the
    // whole league.
    const std::string kopf = "      Verein                     Schnitt  Altester  Jüngster";
    const auto zeile = [&](const std::string& name, const std::vector<int>& jahre) {
        Zeile l;
        // AlterJeVerein never returns a club without ages, and the league row is written only when
        // ages exist, so max_element and min_element always find a value.
        l.feld(Anfang(kopf, "Verein"), Anfang(kopf, "Schnitt") - Anfang(kopf, "Verein") - 1, name)
            .bis(Ende(kopf, "Schnitt"), AlterSchnitt(jahre))
            .bis(Ende(kopf, "Altester"),
                 std::to_string(*std::max_element(jahre.begin(), jahre.end())))
            .bis(Ende(kopf, "Jüngster"),
                 std::to_string(*std::min_element(jahre.begin(), jahre.end())));
        Koerper(l.text());
    };
    Koerper(kopf);
    Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
    std::vector<int> alle;
    // Every club's ages are also collected for the league row.
    for (const VereinsAlter& v : AlterJeVerein(liga, heute)) {
        zeile(v.verein, v.jahre);
        alle.insert(alle.end(), v.jahre.begin(), v.jahre.end());
    }
    if (!alle.empty()) {
        Koerper(std::string(static_cast<std::size_t>(Utf8Laenge(kopf)), '-'));
        zeile("Gesamte Liga", alle);
    }
    Koerper("");
    // States the day the ages were computed for.
    Koerper("Werte wurden in Bezug auf das Erstellungsdatum berechnet (" + DatumText(heute) + ")");
}

std::string InterneStat::Text() const {
    std::string text;
    // Only the text is kept, with the style of each line dropped. Each line ends in CRLF, the last
    // one included.
    for (const StatZeile& z : zeilen) text += z.text + "\r\n";
    return text;
}

// Every report is handed on under the title "Tabelle", together with all its styled lines.
StatDruck InterneStat::DruckenClick() const { return {"Tabelle", zeilen}; }

void InterneStat::MarkierungKopierenClick(std::string_view markierung) {
    // The marked text goes to the clipboard, and the user is then told about it.
    a_.benutzer.ZwischenablageSetzen(markierung);
    a_.benutzer.Information("Die Markierung wurde in die Zwischenablage kopiert !");
}

}  // namespace zemo
