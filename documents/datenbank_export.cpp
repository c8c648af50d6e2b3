/*
 * Exports the league's teams, players, roster places, matches and individual games into a new
 * SQLite file. DatenbankExport makes a temporary file beside the target; Fuellen creates the
 * tables and inserts every row through prepared statements inside one transaction. Only a file
 * that closed without error is made readable and renamed to the final name. Datenbank keeps the
 * first failure and turns every later call into a no-op, so the steps need no checks between them;
 * any failure removes the temporary file and shows one message to the user.
 */
#include "documents/datenbank_export.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "core/pfade.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The tables as a database tool finds them. Every value is bound as a parameter, so no text of
// the record ever becomes part of a statement.
constexpr const char* kSchema =
    "CREATE TABLE Teams (ID INTEGER PRIMARY KEY, Teamname TEXT NOT NULL, TeamNr INTEGER NOT "
    "NULL);"
    "CREATE TABLE Spieler (ID INTEGER PRIMARY KEY, SpielerNachname TEXT NOT NULL, SpielerVorname "
    "TEXT NOT NULL, Jugend INTEGER NOT NULL, SES INTEGER NOT NULL, Sperre INTEGER NOT NULL, RES "
    "INTEGER NOT NULL, Weiblich INTEGER NOT NULL, SpielerNummer TEXT NOT NULL, GebDatum TEXT);"
    "CREATE TABLE SpielerZuordnung (SpielerID INTEGER NOT NULL, TeamID INTEGER NOT NULL, "
    "SplPosition INTEGER NOT NULL, Ersatzspieler INTEGER NOT NULL, Ersatzteam TEXT NOT NULL);"
    "CREATE TABLE Paarungen (ID INTEGER NOT NULL, Runde INTEGER NOT NULL, SpielNr TEXT NOT NULL, "
    "Datum TEXT, Zeit TEXT NOT NULL, HeimteamID INTEGER NOT NULL, AuswTeamID INTEGER NOT NULL, "
    "PunkteHeim INTEGER NOT NULL, PunkteAusw INTEGER NOT NULL, Kampflos INTEGER NOT NULL, "
    "PRIMARY KEY (Runde, ID));"
    "CREATE TABLE Einzel (Runde INTEGER NOT NULL, PaarID INTEGER NOT NULL, Spielpos INTEGER NOT "
    "NULL, Doppel INTEGER NOT NULL, SplA1 INTEGER NOT NULL, SplA2 INTEGER NOT NULL, SplB1 INTEGER "
    "NOT NULL, SplB2 INTEGER NOT NULL, SatzA INTEGER NOT NULL, SatzB INTEGER NOT NULL, PunkteA "
    "INTEGER NOT NULL, PunkteB INTEGER NOT NULL, Kampflos INTEGER NOT NULL, PRIMARY KEY (Runde, "
    "PaarID, Spielpos));";

constexpr const char* kTeamsEinfuegen = "INSERT INTO Teams (ID, Teamname, TeamNr) VALUES (?,?,?)";
constexpr const char* kSpielerEinfuegen =
    "INSERT INTO Spieler (ID, SpielerNachname, SpielerVorname, Jugend, SES, Sperre, RES, "
    "Weiblich, SpielerNummer, GebDatum) VALUES (?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kZuordnungEinfuegen =
    "INSERT INTO SpielerZuordnung (SpielerID, TeamID, SplPosition, Ersatzspieler, Ersatzteam) "
    "VALUES (?,?,?,?,?)";
constexpr const char* kPaarungEinfuegen =
    "INSERT INTO Paarungen (ID, Runde, SpielNr, Datum, Zeit, HeimteamID, AuswTeamID, PunkteHeim, "
    "PunkteAusw, Kampflos) VALUES (?,?,?,?,?,?,?,?,?,?)";
constexpr const char* kEinzelEinfuegen =
    "INSERT INTO Einzel (Runde, PaarID, Spielpos, Doppel, SplA1, SplA2, SplB1, SplB2, SatzA, "
    "SatzB, PunkteA, PunkteB, Kampflos) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)";

// The trailing "\r" separates this heading from the reason each caller appends.
constexpr const char* kFehlgeschlagen = "Der Datenbank Export ist fehlgeschlagen.\r";

// A value of one column: a number, a text, or NULL.
using Wert = std::variant<std::monostate, long long, std::string>;

// Lets unique_ptr close the connection when a Datenbank ends without Schliessen.
struct DbSchliessen {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct AnweisungFreigeben {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Anweisung = std::unique_ptr<sqlite3_stmt, AnweisungFreigeben>;

// The database file being written; the first failure is kept and ends the export.
class Datenbank {
public:
    explicit Datenbank(const fs::path& datei) {
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(datei.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // sqlite3_open_v2 can hand back a handle even when opening fails; it is owned at once so
        // it gets closed, and Fehler can read its message.
        db_.reset(db);
        if (rc != SQLITE_OK) Fehler();
    }

    bool ok() const { return fehler_.empty(); }
    const std::string& fehler() const { return fehler_; }

    void Ausfuehren(const char* sql) {
        if (!ok()) return;
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fehler();
    }

    Anweisung Vorbereiten(const char* sql) {
        sqlite3_stmt* s = nullptr;
        // After an earlier error, or when preparing fails, the returned statement is null and
        // Einfuegen skips it.
        if (ok() && sqlite3_prepare_v2(db_.get(), sql, -1, &s, nullptr) != SQLITE_OK) Fehler();
        return Anweisung(s);
    }

    void Einfuegen(const Anweisung& s, std::initializer_list<Wert> werte) {
        if (!ok() || !s) return;
        // Resetting lets one prepared statement insert every row of its table; values bind in list
        // order, the first to parameter 1.
        sqlite3_reset(s.get());
        int i = 0;
        for (const Wert& w : werte) {
            ++i;
            // Numbers bind as 64-bit integers, monostate as NULL, texts with SQLITE_TRANSIENT so
            // SQLite copies them before the temporary strings of the call end.
            if (const auto* z = std::get_if<long long>(&w))
                sqlite3_bind_int64(s.get(), i, *z);
            else if (const auto* t = std::get_if<std::string>(&w))
                sqlite3_bind_text(s.get(), i, t->data(), static_cast<int>(t->size()),
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(s.get(), i);
        }
        // Any result but SQLITE_DONE, such as a duplicate primary key, records the error and stops
        // the rest of the export.
        if (sqlite3_step(s.get()) != SQLITE_DONE) Fehler();
    }

    // Closes the file; false when the last pages could not be written.
    bool Schliessen() {
        // release() hands the connection over so the unique_ptr does not close it again; a close
        // failure is recorded only when no earlier error is kept.
        if (db_ && sqlite3_close(db_.release()) != SQLITE_OK && ok())
            fehler_ = "Die Datenbank konnte nicht geschlossen werden.";
        return ok();
    }

private:
    void Fehler() {
        // Only the first message is kept, so the user sees the cause rather than a follow-up
        // failure.
        if (fehler_.empty()) fehler_ = db_ ? sqlite3_errmsg(db_.get()) : "keine Verbindung";
    }

    std::unique_ptr<sqlite3, DbSchliessen> db_;
    std::string fehler_;
};

long long Janein(bool b) { return b ? 1 : 0; }

// "dd.mm.yyyy" as "yyyy-mm-dd"; nothing when the text is no date.
std::optional<std::string> IsoDatum(std::string_view text) {
    // "05.03.2024" becomes "2024-03-05"; "5.3.24" gives the same, since TextZuDatum reads a
    // two-digit year as 20yy.
    const std::optional<double> wert = TextZuDatum(text);
    if (!wert) return std::nullopt;
    const Kalendertag k = Kalender(*wert);
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%04d-%02d-%02d", k.jahr, k.monat, k.tag);
    return std::string(puffer);
}

Wert DatumOderNull(std::string_view text) {
    if (std::optional<std::string> iso = IsoDatum(text)) return *iso;
    return std::monostate{};
}

bool RundeGewaehlt(Runde runde, int h) {
    // Runde::Saison selects both halves; any other value selects the half whose number equals its
    // integer value.
    return runde == Runde::Saison || static_cast<int>(runde) == h;
}

// The games a walkover credits: the larger of the winning and the minimum number of games.
int KampflosSpiele(const Spielsystem& s) {
    // With Siegpunkt 8: Mindestspiele 0 gives 8, 9 gives 9, and 5 still gives 8.
    const int mindest = s.Mindestspiele != 0 ? s.Mindestspiele : s.Siegpunkt;
    return std::max<int>(s.Siegpunkt, mindest);
}

void TeamsSchreiben(const LigaDaten& liga, Datenbank& db) {
    const Anweisung s = db.Vorbereiten(kTeamsEinfuegen);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        // The slot number t is the team's ID, which SpielerZuordnung and Paarungen refer to.
        if (team.belegt()) db.Einfuegen(s, {t, team.Name.get(), team.TeamNr});
    }
}

void SpielerSchreiben(const LigaDaten& liga, Datenbank& db) {
    // Birth dates leave the program only where the league asks for them.
    const bool gebDaten = liga.Einstellungen.GebDatumPflicht == 1;
    const Anweisung s = db.Vorbereiten(kSpielerEinfuegen);
    for (int p = 1; p <= kSpielerSlots; ++p) {
        const SpielerDaten& sp = liga.spieler(p);
        // An empty surname marks a free slot; the slot number p becomes the player's ID.
        if (sp.Nachname.leer()) continue;
        const std::string geb = sp.GebDatum.get();
        // Texts of six characters or fewer, and any that TextZuDatum rejects, are stored as NULL.
        const Wert datum = gebDaten && geb.size() > 6 ? DatumOderNull(geb) : Wert{std::monostate{}};
        db.Einfuegen(s, {p, sp.Nachname.get(), sp.Vorname.get(), Janein(sp.Jugend != 0),
                         Janein(sp.SES != 0), Janein(sp.Sperrvermerk != 0), Janein(sp.Reserve != 0),
                         Janein(false), sp.SpielerNr.get(), datum});
    }
}

void ZuordnungenSchreiben(const LigaDaten& liga, Datenbank& db) {
    const Anweisung s = db.Vorbereiten(kZuordnungEinfuegen);
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        for (int k = 1; k <= kKaderPlaetze; ++k) {
            const KaderEintrag& e = team.Kader[k - 1];
            // A roster place holding player 0 is empty and gets no row.
            if (e.Spieler != 0)
                db.Einfuegen(s, {e.Spieler, t, k, Janein(e.ErsatzKenn != 0), e.Ersatz.get()});
        }
    }
}

int BelegteSpiele(const LigaDaten& liga, int h) {
    int n = 0;
    for (int m = 1; m <= kSpielSlots; ++m)
        if (liga.spiel(h, m).belegt()) ++n;
    return n;
}

void PaarungenSchreiben(const Anwendung& a, Runde runde, Datenbank& db) {
    const LigaDaten& liga = a.L();
    const LigaEinstellungen& e = liga.Einstellungen;
    const Anweisung s = db.Vorbereiten(kPaarungEinfuegen);
    for (int h = 1; h <= kRunden; ++h) {
        if (!RundeGewaehlt(runde, h)) continue;
        // Second-half numbers continue after the first half: with 56 occupied first-half games,
        // slot 3 of the second half is numbered "59".
        const int versatz = h == 2 ? BelegteSpiele(liga, 1) : 0;
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga.spiel(h, m);
            if (!sp.belegt()) continue;
            const std::string nr = e.SpielNrAnzeigen == 0
                                       ? std::to_string(m + versatz)
                                       : e.SpielNrPrefix.get() + sp.SpielNr.get();
            // w is the walkover score of this match's system, credited to the side that did not
            // give up.
            const long long w = KampflosSpiele(SystemDesSpiels(a, h, m));
            long long heim = sp.SpieleHeim, gast = sp.SpieleGast;
            // Kampflos 1 credits the guest, 2 the home side and 3 neither; 0 keeps the recorded
            // score.
            if (sp.Kampflos == 1) heim = 0, gast = w;
            if (sp.Kampflos == 2) heim = w, gast = 0;
            if (sp.Kampflos == 3) heim = 0, gast = 0;
            db.Einfuegen(s, {m, h, nr, DatumOderNull(sp.Datum.get()), sp.Uhrzeit.get(), sp.HeimTeam,
                             sp.GastTeam, heim, gast, Janein(sp.Kampflos != 0)});
        }
    }
}

// One side of a game: its player or pair, 0 for the pseudo-player.
struct Seite {
    // Player slot numbers as written; p2 stays 0 for a single.
    long long p1 = 0, p2 = 0;
    bool kampflos = false;
};

Seite SeiteVon(const LigaDaten& liga, const SpielDaten& sp, int seite, int code) {
    int roh[2] = {0, 0};
    // Codes 1..6 read a line-up position, 11..13 a doubles pair; any other code leaves both
    // players 0.
    if (code >= 1 && code <= 6) {
        roh[0] = sp.Aufstellung[seite][code - 1];
    } else if (code >= 11 && code <= 13) {
        roh[0] = sp.Doppel[seite][code - 11][0];
        roh[1] = sp.Doppel[seite][code - 11][1];
    }
    Seite s;
    long long* ziel[2] = {&s.p1, &s.p2};
    for (int i = 0; i < 2; ++i) {
        const int p = roh[i];
        // A pseudo-player is not written as an ID: it marks the side as a walkover, and its place
        // stays 0.
        if (p >= 1 && p <= kSpielerSlots && liga.spieler(p).kampflos())
            s.kampflos = true;
        else
            *ziel[i] = p;
    }
    return s;
}

// Sets of a result code: 1 → 3:0 … 6 → 0:3, anything else none.
std::pair<long long, long long> Saetze(int code) {
    // Indexed by the result code: code 2 gives 3:1, code 5 gives 1:3, code 0 no sets.
    constexpr int heim[] = {0, 3, 3, 3, 2, 1, 0};
    constexpr int gast[] = {0, 0, 1, 2, 3, 3, 3};
    if (code < 0 || code > 6) return {0, 0};
    return {heim[code], gast[code]};
}

void EinzelSchreiben(const Anwendung& a, Runde runde, Datenbank& db) {
    const LigaDaten& liga = a.L();
    const Anweisung s = db.Vorbereiten(kEinzelEinfuegen);
    for (int h = 1; h <= kRunden; ++h) {
        if (!RundeGewaehlt(runde, h)) continue;
        for (int m = 1; m <= kSpielSlots; ++m) {
            const SpielDaten& sp = liga.spiel(h, m);
            // Only complete matches get game rows; other matches appear in Paarungen alone.
            if (!sp.belegt() || sp.Status != kStatusKomplett) continue;
            const Spielsystem& system = SystemDesSpiels(a, h, m);
            // A game both sides gave away is not in the score; the games after the counted
            // ones are written for it, in two passes as the report shows them.
            int bis = sp.SpieleHeim + sp.SpieleGast;
            // A 9:3 score writes games 1..12; if two of them had a pseudo-player on both sides,
            // the next pass writes 13..14.
            int von = 1;
            for (int durchgang = 0; durchgang < 3 && von <= bis; ++durchgang) {
                int doppelKampflos = 0;
                // The upper bound is clamped to the games a system holds, so positions beyond
                // kSpieleJeSpiel are never read.
                for (int k = von; k <= std::min(bis, kSpieleJeSpiel); ++k) {
                    const int codeHeim = system.HeimPos[k - 1];
                    const Seite heim = SeiteVon(liga, sp, 0, codeHeim);
                    const Seite gast = SeiteVon(liga, sp, 1, system.GastPos[k - 1]);
                    if (heim.kampflos && gast.kampflos) ++doppelKampflos;
                    const int ergebnis = sp.SpielErgebnis[k - 1];
                    const auto [satzA, satzB] = Saetze(ergebnis);
                    // Codes 1..3 are home wins and 4..6 guest wins; any other code leaves both win
                    // flags 0.
                    const bool heimSieg = ergebnis >= 1 && ergebnis <= 3;
                    const bool gastSieg = ergebnis >= 4 && ergebnis <= 6;
                    // The Doppel flag comes from the home code alone: codes from 10 up name a
                    // pair.
                    db.Einfuegen(s, {h, m, k, Janein(codeHeim >= 10), heim.p1, heim.p2, gast.p1,
                                     gast.p2, satzA, satzB, Janein(heimSieg), Janein(gastSieg),
                                     Janein(heim.kampflos || gast.kampflos ||
                                            sp.SpielKampflos[k - 1] == 1)});
                }
                // The original extends twice and no further.
                if (durchgang == 2) break;
                // Each pass starts right after the last written game and grows only by the double
                // walkovers it found; with none, von passes bis and the loop ends.
                von = bis + 1;
                bis += doppelKampflos;
            }
        }
    }
}

bool Fuellen(const Anwendung& a, Runde runde, Datenbank& db) {
    // The file is temporary and removed on any failure, so journaling and syncing are switched off
    // for speed.
    db.Ausfuehren("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    db.Ausfuehren(kSchema);
    // Schema first, then all rows in one transaction; after any failure the remaining steps do
    // nothing, COMMIT included.
    db.Ausfuehren("BEGIN");
    TeamsSchreiben(a.L(), db);
    SpielerSchreiben(a.L(), db);
    ZuordnungenSchreiben(a.L(), db);
    PaarungenSchreiben(a, runde, db);
    EinzelSchreiben(a, runde, db);
    db.Ausfuehren("COMMIT");
    return db.ok();
}

// The temporary file beside the target; nothing when none could be made.
std::optional<fs::path> TemporaereDatei(const fs::path& ordner) {
    std::string muster = (ordner / ".zemo-datenbank-XXXXXX").string();
    // mkstemp replaces the six X with a unique suffix and creates the file readable by its owner
    // only; the descriptor is closed because SQLite opens the file again by name.
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) return std::nullopt;
    ::close(fd);
    // The file lies in the target folder, so the final rename stays within one file system.
    return fs::path(muster);
}

}  // namespace

std::string DatenbankDateiName(const Anwendung& a, Runde runde) {
    const Kalendertag k = Kalender(a.uhr.heute());
    char datum[16];
    // With DateiName "Bezirk", Hinrunde and today 5.3.2024 the name is
    // "Bezirk_Hinrunde_20240305.sqlite"; a whole season has no part name.
    std::snprintf(datum, sizeof datum, "%04d%02d%02d", k.jahr, k.monat, k.tag);
    const char* teil = runde == Runde::Hinrunde     ? "Hinrunde_"
                       : runde == Runde::Rueckrunde ? "Rückrunde_"
                                                    : "";
    return a.L().Einstellungen.DateiName.get() + "_" + teil + datum + ".sqlite";
}

std::vector<fs::path> DatenbankExport(Anwendung& a, const DatenbankOptionen& o) {
    const std::string name = a.L().Einstellungen.DateiName.get();
    // The league name becomes part of the file name, so it is checked before any file is touched.
    if (!SichererLigaName(name)) {
        a.benutzer.Fehler(std::string(kFehlgeschlagen) + "Der Name der Liga (\"" + name +
                          "\") taugt nicht als Dateiname.");
        return {};
    }
    const fs::path ordner = o.Ziel.empty() ? a.pfade.Pfad_Export : o.Ziel;
    std::error_code f;
    fs::create_directories(ordner, f);
    // When the folder cannot be made, no temporary file is tried and the same message is shown.
    const std::optional<fs::path> temp = f ? std::nullopt : TemporaereDatei(ordner);
    if (!temp) {
        a.benutzer.Fehler(std::string(kFehlgeschlagen) + "In den Ordner \"" + ordner.string() +
                          "\" kann nicht geschrieben werden.");
        return {};
    }
    const fs::path ziel = ordner / DatenbankDateiName(a, o.runde);
    std::string fehler;
    {
        Datenbank db(*temp);
        Fuellen(a, o.runde, db);
        if (!db.Schliessen()) fehler = db.fehler();
    }
    if (fehler.empty()) {
        // The temporary name was made private; the finished file is readable as any other.
        fs::permissions(*temp,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        f);
        // An existing file of the target name is replaced.
        fs::rename(*temp, ziel, f);
        if (f) fehler = f.message();
    }
    if (!fehler.empty()) {
        // The temporary file is removed on any failure, whether it came while writing, closing or
        // renaming.
        fs::remove(*temp, f);
        a.benutzer.Fehler(std::string(kFehlgeschlagen) + "Die Datei \"" + ziel.string() +
                          "\" konnte nicht geschrieben werden:\r" + fehler);
        return {};
    }
    // One path on success; every failure returns an empty list after telling the user.
    return {ziel};
}

}  // namespace zemo
