/*
 * Builds four MySQL scripts from the open league (teams, players, matches and single games) and
 * writes each into a per-league folder under the export path. Each script begins by dropping its
 * table, then creates it and adds one INSERT per used slot. All four builders read the same Lauf,
 * which carries the division number, the season text, the chosen halves and a table suffix.
 * MySqlExport checks the division number and league name before anything else, since the builders
 * dereference the parsed number and put it and the name into statements unquoted. Files are
 * written in a fixed order, and the first failed write stops the run.
 */
#include "exchange/mysql_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/dateien.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Every script line ends in CR LF, the DROP line included.
constexpr std::string_view kZeilenende = "\r\n";
constexpr int kUnix1970 = 25569;  // day count of 01.01.1970

std::string Zahl(long long z) { return std::to_string(z); }

// A whole number that fits the smallint columns the division number goes into; the text is
// written into every statement unquoted, so nothing but digits may pass.
std::optional<int> StaffelNummer(std::string_view text) {
    // from_chars accepts a leading minus, so the explicit '-' test is what rejects negatives;
    // "12a" fails on rest != ende and "40000" fails the upper bound.
    int wert = 0;
    const char* const ende = text.data() + text.size();
    const auto [rest, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || text.front() == '-' || fehler != std::errc{} || rest != ende ||
        wert > 32767)
        return std::nullopt;
    return wert;
}

// The season as "2009/2010".
std::string SaisonText(const LigaDaten& liga) {
    // Saison 2009 gives "2009/2010".
    const int saison = liga.Einstellungen.Saison.get();
    return Zahl(saison) + "/" + Zahl(saison + 1);
}

// IndividNr when set, else the slot. A typed number stays a bare number; anything else that
// was typed there goes in as a quoted text, so it can never leave its value.
std::string TeamSchluessel(const LigaDaten& liga, int t) {
    // roh() is taken as typed, so a key of "0042" stays "0042" and not 42.
    const std::string_view individ = liga.team(t).IndividNr.roh();
    if (individ.empty()) return Zahl(t);
    const bool ziffern =
        std::all_of(individ.begin(), individ.end(), [](char c) { return c >= '0' && c <= '9'; });
    // More than nine digits goes in quoted, so a bare number stays within int range; "12" gives
    // 12, "A7" gives 'A7', and an empty IndividNr gives the slot number t.
    return ziffern && individ.size() <= 9 ? std::string(individ) : SqlText(individ);
}

// The captain: the last roster entry whose first name + " " + surname is the name of the
// captain's address.
int Mannschaftsfuehrer(const LigaDaten& liga, int t) {
    const TeamDaten& team = liga.team(t);
    // Anschriften[0] is the captain's address; the roster is matched against its name exactly, so
    // a differing blank or spelling gives 0.
    const std::string_view name = team.Anschriften[0].Name.roh();
    int gefunden = 0;
    for (const KaderEintrag& e : team.Kader) {
        // Empty entries and numbers past the player slots are skipped before spieler() is indexed.
        if (e.Spieler == 0 || e.Spieler > kSpielerSlots) continue;
        const SpielerDaten& s = liga.spieler(e.Spieler);
        if (std::string(s.Vorname.roh()) + " " + std::string(s.Nachname.roh()) == name)
            gefunden = e.Spieler;
    }
    // Later matches overwrite earlier ones, and 0 means no roster entry matched.
    return gefunden;
}

// "YYYY-MM-DD" of a stored birth date, the column's zero date when there is none to read.
std::string GeburtsDatum(const LigaDaten& liga, const SpielerDaten& s) {
    const std::string_view text = s.GebDatum.roh();
    // When birth dates are not required, or the text has at most five characters, no parse is
    // tried and the column's zero date is written.
    if (liga.Einstellungen.GebDatumPflicht == 0 || text.size() <= 5) return "'0000-00-00'";
    const std::optional<double> datum = TextZuDatum(text);
    if (!datum) return "'0000-00-00'";
    const Kalendertag k = Kalender(*datum);
    char puffer[16];
    // The result is already quoted, so callers must not pass it through SqlText; a date of 7 March
    // 2001 gives '2001-03-07'.
    std::snprintf(puffer, sizeof puffer, "'%04d-%02d-%02d'", k.jahr, k.monat, k.tag);
    return puffer;
}

// "h:mm" or "h:mm:ss" as a fraction of the day.
std::optional<double> Tageszeit(std::string_view text) {
    int teile[3] = {0, 0, 0};
    int anzahl = 0;
    // anzahl counts the colons seen, so "9:30" ends the loop with anzahl 1 and "9" alone ends with
    // 0.
    for (std::string_view rest = text;; ++anzahl) {
        const std::size_t doppelpunkt = std::min(rest.find(':'), rest.size());
        const std::string_view teil = rest.substr(0, doppelpunkt);
        // A fourth part, an empty part such as in "9::30", or a part of three digits fails at
        // once.
        if (anzahl == 3 || teil.empty() || teil.size() > 2) return std::nullopt;
        const auto [ende, fehler] =
            std::from_chars(teil.data(), teil.data() + teil.size(), teile[anzahl]);
        if (fehler != std::errc{} || ende != teil.data() + teil.size()) return std::nullopt;
        if (doppelpunkt == rest.size()) break;
        rest.remove_prefix(doppelpunkt + 1);
    }
    // At least one colon is required; "9:30" gives (9*3600 + 30*60) / 86400 = 0.395833.
    if (anzahl < 1 || teile[0] > 23 || teile[1] > 59 || teile[2] > 59) return std::nullopt;
    return (teile[0] * 3600 + teile[1] * 60 + teile[2]) / 86400.0;
}

// Seconds since 1 January 1970 of the match's date and time, taken as they are.
long long SpielZeitpunkt(const SpielDaten& sp) {
    const std::optional<double> datum = TextZuDatum(sp.Datum.roh());
    // A match without a readable date gets 0 in sp_datum.
    if (!datum) return 0;
    double wert = *datum;
    // A time of three characters or fewer, or one Tageszeit rejects, is ignored and the date
    // counts from midnight.
    if (sp.Uhrzeit.roh().size() > 3)
        if (const std::optional<double> zeit = Tageszeit(sp.Uhrzeit.roh())) wert += *zeit;
    // The serial count minus the 1970 day count, times seconds per day, with no time-zone shift:
    // day 25570 at noon (25570.5) gives 129600.
    return std::llround((wert - kUnix1970) * 86400.0);
}

// The match comment as one text: its lines joined by "<br>".
std::string Kommentar(const Anwendung& a, int h, int m) {
    const std::optional<std::string> inhalt = DateiLesen(BerichtDatei(a.L(), a.pfade, h, m));
    // A missing or unreadable report gives an empty comment, not an error.
    if (!inhalt) return "";
    std::string text;
    std::size_t pos = 0;
    while (pos < inhalt->size()) {
        std::size_t ende = inhalt->find('\n', pos);
        if (ende == std::string::npos) ende = inhalt->size();
        std::string_view zeile(inhalt->data() + pos, ende - pos);
        // CR LF and LF endings give the same result.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        // The separator goes before every line but the first; a final newline sets pos to the size
        // and adds no empty line.
        if (pos != 0) text += "<br>";
        text += zeile;
        pos = ende + 1;
    }
    return text;
}

// A used match slot of the chosen halves with its key: the slot in the Hinrunde, after the
// used Hinrunde slots in the Rückrunde.
struct SpielPlatz {
    int h = 0, m = 0;
    int schluessel = 0;
};
std::vector<SpielPlatz> GewaehlteSpiele(const LigaDaten& liga, Runde runde) {
    // hinBelegt counts used Hinrunde slots whatever halves are chosen, so a Rückrunde match gets
    // the same key in every export.
    int hinBelegt = 0;
    for (int m = 1; m <= kSpielSlots; ++m)
        if (liga.spiel(1, m).belegt()) ++hinBelegt;
    std::vector<SpielPlatz> plaetze;
    for (int h = 1; h <= kRunden; ++h) {
        // Saison takes every half; Hinrunde takes only h == 1 and Rückrunde every h other than 1.
        if (runde != Runde::Saison && (runde == Runde::Hinrunde) != (h == 1)) continue;
        for (int m = 1; m <= kSpielSlots; ++m)
            if (liga.spiel(h, m).belegt()) plaetze.push_back({h, m, h == 1 ? m : m + hinBelegt});
    }
    return plaetze;
}

class Skript {
public:
    // The DROP comes first so a re-import replaces the table instead of failing on CREATE.
    explicit Skript(std::string tabelle) : tabelle_(std::move(tabelle)) {
        zeile("DROP TABLE IF EXISTS " + tabelle_ + ";");
    }
    const std::string& tabelle() const { return tabelle_; }
    void zeile(std::string_view z) {
        text_ += z;
        text_ += kZeilenende;
    }
    const std::string& text() const { return text_; }

private:
    std::string tabelle_;
    std::string text_;
};

// The values of one row, separated by ", ".
class Werte {
public:
    // Values are joined as given, so text must already be quoted by SqlText.
    Werte& operator<<(std::string_view wert) {
        if (!text_.empty()) text_ += ", ";
        text_ += wert;
        return *this;
    }
    // bool flags such as (sp.Jugend != 0) resolve to this overload and are written as 0 or 1.
    Werte& operator<<(long long zahl) { return *this << std::string_view(Zahl(zahl)); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Shared input of all four builders; staffel holds the parsed division number as digits and saison
// the "YYYY/YYYY" text.
struct Lauf {
    const Anwendung& a;
    const LigaDaten& liga;
    std::string suffix;  // DateiName with blanks as "_"
    std::string staffel;
    std::string saison;
    Runde runde;
};

std::string TeamsSkript(const Lauf& l) {
    // The table name carries the suffix, so leagues with different names get separate tables in
    // one database.
    Skript s("tbl_Teams_" + l.suffix);
    s.zeile(
        "CREATE TABLE " + s.tabelle() +
        " ( m_id smallint(6) NOT NULL auto_increment, m_v_id smallint(6) NOT NULL default '0', "
        "m_staffel_id smallint(6) NOT NULL default '0', m_mnr tinyint(1) NOT NULL default '0', "
        "m_name varchar(35) NOT NULL default '', m_name_kurz varchar(20) NOT NULL default '', "
        "m_sporthalle varchar(100) NOT NULL default '', m_spieltag tinyint(1) NOT NULL default "
        "'0', m_spielzeit varchar(5) NOT NULL default '', m_mf smallint(6) NOT NULL default '0', "
        "m_zusatz varchar(10) NOT NULL default '', m_spieljahr varchar(9) NOT NULL default '', "
        "PRIMARY KEY  (m_id) ) ENGINE=MyISAM;");
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = l.liga.team(t);
        if (!team.belegt()) continue;
        Werte w;
        // m_id is NULL so auto_increment numbers the rows; the hall column takes the name of
        // address 1, and m_mf the captain's player slot or 0.
        w << "NULL" << TeamSchluessel(l.liga, t) << l.staffel << team.TeamNr
          << SqlText(team.Vereinsname.roh()) << SqlText(team.Name.roh())
          << SqlText(team.Anschriften[1].Name.roh()) << team.Spieltag << SqlText(team.Zeit.roh())
          << Mannschaftsfuehrer(l.liga, t) << "''" << SqlText(l.saison);
        s.zeile("INSERT INTO " + s.tabelle() +
                " (m_id, m_v_id, m_staffel_id, m_mnr, m_name, m_name_kurz, m_sporthalle, "
                "m_spieltag, m_spielzeit, m_mf, m_zusatz, m_spieljahr) VALUES (" +
                w.text() + ");");
    }
    return s.text();
}

// The team, position and entry of the first roster (slot order) that holds player p as a
// regular or a typed substitute.
struct KaderPlatz {
    int team = 0;
    int position = 0;
    const KaderEintrag* eintrag = nullptr;
};
// Teams and positions are searched in slot order, so a player on several rosters is exported with
// the first; ErsatzKenn 2 and above is passed over.
KaderPlatz ErsterKaderPlatz(const LigaDaten& liga, int p) {
    for (int t = 1; t <= kTeams; ++t)
        for (int k = 0; k < kKaderPlaetze; ++k) {
            const KaderEintrag& e = liga.team(t).Kader[k];
            // The position is 1-based: roster index 0 is s_pos 1.
            if (e.Spieler == p && e.ErsatzKenn < 2) return {t, k + 1, &e};
        }
    // team 0 and a null entry mean no roster holds the player.
    return {};
}

// The INSERT has no column list, so the values must follow the CREATE column order exactly,
// seventeen of them.
std::string SpielerSkript(const Lauf& l) {
    Skript s("tbl_Spieler_" + l.suffix);
    s.zeile("CREATE TABLE " + s.tabelle() +
            " ( s_id smallint(6) NOT NULL auto_increment, s_s_id smallint(6) NOT NULL default '0', "
            "s_staffel_id smallint(6) NOT NULL default '0', s_vorname varchar(30) NOT NULL default "
            "'', s_nachname varchar(50) NOT NULL default '', s_verein smallint(6) NOT NULL default "
            "'0', s_mnr tinyint(1) NOT NULL default '0', s_pos tinyint(2) NOT NULL default '0', "
            "s_gebdatum date NOT NULL default '0000-00-00', s_sperrv tinyint(1) NOT NULL default "
            "'0', s_jes tinyint(1) NOT NULL default '0', s_res tinyint(1) NOT NULL default '0', "
            "s_ses tinyint(1) NOT NULL default '0', s_ersatz varchar(10) NOT NULL default '', "
            "s_zusatz int(11) NOT NULL default '0', s_weiblich int(11) NOT NULL default '0', "
            "s_spieljahr varchar(9) NOT NULL default '', PRIMARY KEY  (s_id) ) ENGINE=MyISAM;");
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& sp = l.liga.spieler(p);
        if (!sp.belegt()) continue;
        const KaderPlatz platz = ErsterKaderPlatz(l.liga, p);
        Werte w;
        w << "NULL" << p << l.staffel << SqlText(sp.Vorname.roh()) << SqlText(sp.Nachname.roh());
        // Without a roster place, team key, team number and position are all 0.
        if (platz.team != 0)
            w << TeamSchluessel(l.liga, platz.team) << l.liga.team(platz.team).TeamNr
              << platz.position;
        else
            w << 0 << 0 << 0;
        // GeburtsDatum is already quoted; s_zusatz is always 0.
        w << GeburtsDatum(l.liga, sp) << (sp.Sperrvermerk != 0) << (sp.Jugend != 0)
          << (sp.Reserve != 0) << (sp.SES != 0)
          << SqlText(platz.eintrag ? platz.eintrag->Ersatz.roh() : "") << 0 << (sp.Weiblich != 0)
          << SqlText(l.saison);
        s.zeile("INSERT INTO " + s.tabelle() + " VALUES (" + w.text() + ");");
    }
    return s.text();
}

std::string SpieleSkript(const Lauf& l) {
    Skript s("tbl_Spiele_" + l.suffix);
    s.zeile(
        "CREATE TABLE " + s.tabelle() +
        " ( sp_id smallint(6) NOT NULL auto_increment, sp_sp_id smallint(6) NOT NULL default "
        "'0', sp_staffel_id smallint(5) NOT NULL default '0', sp_nr varchar(7) NOT NULL default "
        "'', sp_datum int(11) NOT NULL default '0', sp_verein_heim smallint(5) NOT NULL default "
        "'0', sp_verein_heim_mnr tinyint(1) NOT NULL default '0',  sp_verein_gast smallint(5) "
        "NOT NULL default '0', sp_verein_gast_mnr tinyint(1) NOT NULL default '0', "
        "sp_spiele_heim tinyint(2) NOT NULL default '0', sp_spiele_gast tinyint(2) NOT NULL "
        "default '0', sp_saetze_heim tinyint(2) NOT NULL default '0', sp_saetze_gast tinyint(2) "
        "NOT NULL default '0', sp_meldekopf tinyint(4) NOT NULL default '0', sp_kampflos "
        "tinyint(1) NOT NULL default '0', sp_bericht mediumtext NOT NULL, sp_zusatz tinyint(4) "
        "NOT NULL default '0', sp_spieljahr varchar(9) NOT NULL default '', PRIMARY KEY  "
        "(sp_id) ) ENGINE=MyISAM;");
    // Rows keep GewaehlteSpiele's order: Hinrunde slots first, then Rückrunde.
    for (const auto& [h, m, schluessel] : GewaehlteSpiele(l.liga, l.runde)) {
        const SpielDaten& sp = l.liga.spiel(h, m);
        Werte w;
        w << "NULL" << schluessel << l.staffel << SqlText(sp.SpielNr.roh()) << SpielZeitpunkt(sp);
        // The home side comes first, then the guest, each as team key and team number; a team
        // number outside 1..kTeams writes 0 for both.
        for (const int t : {sp.HeimTeam, sp.GastTeam}) {
            if (t >= 1 && t <= kTeams)
                w << TeamSchluessel(l.liga, t) << l.liga.team(t).TeamNr;
            else
                w << 0 << 0;
        }
        // sp_meldekopf is 1 only for a quick result; Kampflos values other than 1 and 2 become 0,
        // and sp_zusatz takes the Verlegt flag.
        w << sp.SpieleHeim << sp.SpieleGast << sp.SaetzeHeim << sp.SaetzeGast
          << (sp.Status == kStatusSchnellergebnis)
          << (sp.Kampflos == 1 || sp.Kampflos == 2 ? sp.Kampflos : 0)
          << SqlText(Kommentar(l.a, h, m)) << (sp.Verlegt != 0) << SqlText(l.saison);
        s.zeile("INSERT INTO " + s.tabelle() +
                " (sp_id , sp_sp_id , sp_staffel_id , sp_nr , sp_datum , sp_verein_heim , "
                "sp_verein_heim_mnr , sp_verein_gast , sp_verein_gast_mnr , sp_spiele_heim , "
                "sp_spiele_gast , sp_saetze_heim , sp_saetze_gast , sp_meldekopf , "
                "sp_kampflos , sp_bericht , sp_zusatz, sp_spieljahr) VALUES (" +
                w.text() + ");");
    }
    return s.text();
}

// Who plays one side of a game: a player, or the two of a pair; the pseudo-player is nobody.
struct Seite {
    int p1 = 0, p2 = 0;
    bool doppel = false;
    bool kampflos = false;
};
// Codes 1 to 6 take lineup position code - 1 and 11 to 13 take doubles pair code - 11; any other
// code leaves both players 0.
Seite SeiteVon(const LigaDaten& liga, const SpielDaten& sp, int seite, int code) {
    Seite s;
    if (code >= 1 && code <= 6) {
        s.p1 = sp.Aufstellung[seite][code - 1];
    } else if (code >= 11 && code <= 13) {
        s.doppel = true;
        s.p1 = sp.Doppel[seite][code - 11][0];
        s.p2 = sp.Doppel[seite][code - 11][1];
    }
    // A pseudo-player is written as 0 and only the flag records it; slot numbers out of range are
    // left as they are.
    for (int* p : {&s.p1, &s.p2})
        if (*p >= 1 && *p <= kSpielerSlots && liga.spieler(*p).kampflos()) {
            s.kampflos = true;
            *p = 0;
        }
    return s;
}

std::string EinzelSkript(const Lauf& l) {
    // Indexed by result code 0 to 6; code 1 gives 3:0 with winner 1, code 4 gives 2:3 with winner
    // 2, and code 0 gives 0:0 with no winner.
    static constexpr int kSaetzeHeim[] = {0, 3, 3, 3, 2, 1, 0};
    static constexpr int kSaetzeGast[] = {0, 0, 1, 2, 3, 3, 3};
    static constexpr int kSieg[] = {0, 1, 1, 1, 2, 2, 2};
    Skript s("tbl_Paarung_" + l.suffix);
    s.zeile(
        "CREATE TABLE " + s.tabelle() +
        " ( p_id smallint(6) NOT NULL auto_increment, p_sp_sp_id smallint(6) NOT NULL default "
        "'0', p_staffel_id smallint(6) NOT NULL default '0', p_spielnr tinyint(2) NOT NULL "
        "default '0', p_einzel_doppel tinyint(1) NOT NULL default '1', p_spieler1_id "
        "smallint(6) NOT NULL default '0', p_spieler2_id smallint(6) NOT NULL default '0', "
        "p_spieler3_id smallint(6) NOT NULL default '0', p_spieler4_id smallint(6) NOT NULL "
        "default '0', p_saetze1 tinyint(1) NOT NULL default '0', p_saetze2 smallint(1) NOT NULL "
        "default '0', p_sieg tinyint(1) NOT NULL default '0', p_zusatz varchar(50) NOT NULL "
        "default '', p_spieljahr varchar(9) NOT NULL default '', PRIMARY KEY  (p_id) ) "
        "ENGINE=MyISAM;");
    for (const auto& [h, m, schluessel] : GewaehlteSpiele(l.liga, l.runde)) {
        const SpielDaten& sp = l.liga.spiel(h, m);
        // Only complete matches get single games; quick results and open matches have none here.
        if (sp.Status != kStatusKomplett) continue;
        const Spielsystem& system = SystemDesSpiels(l.a, h, m);
        // Only the games counted as played are written; later positions of the system stay out.
        const int spiele = GespielteSpiele(l.liga, sp, system);
        for (int g = 1; g <= spiele; ++g) {
            const Seite heim = SeiteVon(l.liga, sp, 0, system.HeimPos[g - 1]);
            const Seite gast = SeiteVon(l.liga, sp, 1, system.GastPos[g - 1]);
            // A code above 6 is written as 0, so the tables are never read past their end.
            const int code = sp.SpielErgebnis[g - 1] <= 6 ? sp.SpielErgebnis[g - 1] : 0;
            Werte w;
            // p_einzel_doppel follows the home side only: 2 when it is a pair, else 1.
            w << "NULL" << schluessel << l.staffel << g << (heim.doppel ? 2 : 1) << heim.p1
              << heim.p2 << gast.p1 << gast.p2 << kSaetzeHeim[code] << kSaetzeGast[code]
              << kSieg[code] << "''" << SqlText(l.saison);
            s.zeile("INSERT INTO " + s.tabelle() + " VALUES (" + w.text() + ");");
        }
    }
    return s.text();
}

// The dialog's checks, told to the user.
bool Pruefen(Benutzer& b, const std::string& dateiName, const MySqlOptionen& o) {
    // Whatever MySqlHindernis reports is shown through the user object, and only an empty text
    // lets the export run.
    const std::string hindernis = MySqlHindernis(dateiName, o.StaffelId);
    if (!hindernis.empty()) b.Fehler(hindernis);
    return hindernis.empty();
}

}  // namespace

std::string SqlText(std::string_view text) {
    std::string sql;
    // Two extra bytes for the quotes; escapes can still make the string grow.
    sql.reserve(text.size() + 2);
    sql += '\'';
    for (const char c : text) {
        switch (c) {
            case '\0': sql += "\\0"; break;
            case '\n': sql += "\\n"; break;
            case '\r': sql += "\\r"; break;
            case '\x1a': sql += "\\Z"; break;
            // O'Neil becomes 'O\'Neil'; a backslash is doubled so it cannot escape the closing
            // quote.
            case '\'': sql += "\\'"; break;
            case '"': sql += "\\\""; break;
            case '\\': sql += "\\\\"; break;
            default: sql += c;
        }
    }
    sql += '\'';
    return sql;
}

std::string MySqlHindernis(const std::string& dateiName, const std::string& staffelId) {
    // The division number is checked first, so only its message is shown when both it and the name
    // fail.
    if (!StaffelNummer(staffelId)) return "Bitte tragen sie zuvor die Staffel-ID ein !";
    // Only the first offending character found is reported, minus before blank.
    for (const auto& [zeichen, was] :
         {std::pair{'-', "ein Minus-Zeichen."}, std::pair{' ', "ein Leerzeichen."}})
        if (dateiName.find(zeichen) != std::string::npos)
            return "Ihr Staffelname (" + dateiName + ") enthält " + was + "\r" +
                   "Dadurch wird es Probleme beim Import in die Datenbank geben." + "\r\r" +
                   "Bitte benennen Sie die Staffel um !";
    return "";
}

std::vector<fs::path> MySqlExport(Anwendung& a, const MySqlOptionen& o) {
    const LigaDaten& liga = a.L();
    const std::string dateiName = liga.Einstellungen.DateiName.get();
    // The export refuses before any folder is made, and the user has already been told why.
    if (!Pruefen(a.benutzer, dateiName, o)) return {};
    if (!SichererLigaName(dateiName)) {
        a.benutzer.Fehler("Das Verzeichnis konnte nicht erstellt werden !");
        return {};
    }
    // An empty Ziel falls back to the program's export folder; the league file name makes the
    // subfolder.
    const fs::path ordner =
        (o.Ziel.empty() ? a.pfade.Pfad_Export : o.Ziel) / ("MySQL_" + dateiName);
    std::error_code fehler;
    // The error code is ignored, since an existing folder also counts; IstOrdner decides.
    fs::create_directories(ordner, fehler);
    if (!IstOrdner(ordner)) {
        a.benutzer.Fehler("Das Verzeichnis konnte nicht erstellt werden !");
        return {};
    }

    // The suffix comes from roh(), not get(), with blanks turned into underscores.
    std::string suffix(liga.Einstellungen.DateiName.roh());
    std::replace(suffix.begin(), suffix.end(), ' ', '_');
    // The dereference needs Pruefen above, which has already rejected a number StaffelNummer
    // cannot parse.
    const Lauf lauf{a, liga, suffix, Zahl(*StaffelNummer(o.StaffelId)), SaisonText(liga), o.runde};
    // The order fixes the file order: teams, players, schedule, single games.
    const std::pair<std::string, std::string (*)(const Lauf&)> skripte[] = {
        {"Teams_", TeamsSkript},
        {"Spieler_", SpielerSkript},
        {"Spielplan_", SpieleSkript},
        {"Einzel_", EinzelSkript},
    };
    std::vector<fs::path> geschrieben;
    for (const auto& [vorne, skript] : skripte) {
        const fs::path datei = ordner / (vorne + dateiName + ".sql");
        // The scripts are made anew from the league whenever asked: a rename keeps a failed
        // write from leaving half a file, and waiting on the disk for each would buy nothing.
        if (!AtomarSchreiben(datei, skript(lauf), false)) {
            a.benutzer.Fehler("Die Datei \"" + datei.string() +
                              "\" konnte nicht geschrieben werden !");
            // Scripts written before the failure stay in the folder, but the caller gets an empty
            // list.
            return {};
        }
        geschrieben.push_back(datei);
    }
    return geschrieben;
}

}  // namespace zemo
