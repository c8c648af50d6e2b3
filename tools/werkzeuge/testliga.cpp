#include "tools/werkzeuge/testliga.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/anwendung.h"
#include "core/benutzer.h"
#include "core/liga_reset.h"
#include "core/pfade.h"
#include "core/text.h"
#include "core/uhr.h"
#include "core/zahlen.h"
#include "schedule/auto_paarung.h"
#include "schedule/plan_neu_nummer.h"
#include "tools/werkzeuge/paarungsmatrix.h"
#include "tools/werkzeuge/systemkatalog.h"
#include "tools/werkzeuge/testliga_ergebnisse.h"

namespace zemo::werkzeuge {
namespace fs = std::filesystem;

namespace {

struct VereinVorlage {
    const char* name;         // short name, the team list shows it
    const char* vereinsname;  // long name
    const char* ort;          // postcode and town
    const char* vorwahl;
    const char* halle;
    const char* hallenStrasse;
    const char* leiterVorname;  // department head
    const char* leiterNachname;
};

constexpr VereinVorlage kVereine[] = {
    {"TTC Musterstadt", "Tischtennis-Club Musterstadt e.V.", "12345 Musterstadt", "01234",
     "Halle am Schulzentrum", "Schulstraße 20", "Wolfgang", "Hartmann"},
    {"TSV Beispielhausen", "TSV Beispielhausen 1887 e.V.", "12350 Beispielhausen", "01235",
     "Turnhalle Beispielhausen", "Am Sportplatz 3", "Ursula", "Krämer"},
    {"SV Neudorf", "Sportverein Neudorf e.V.", "12360 Neudorf", "01236", "Mehrzweckhalle Neudorf",
     "Kirchweg 7", "Günter", "Vogt"},
    {"TuS Altheim", "Turn- und Sportverein Altheim e.V.", "12370 Altheim", "01237",
     "Grundschulhalle Altheim", "Lindenallee 15", "Peter", "Brandt"},
    {"DJK Bergfeld", "DJK Bergfeld 1921 e.V.", "12380 Bergfeld", "01238", "Bergfeldhalle",
     "Hauptstraße 88", "Monika", "Seidel"},
    {"TTF Talbach", "Tischtennisfreunde Talbach e.V.", "12390 Talbach", "01239",
     "Sporthalle Talbach", "Mühlenweg 2", "Jürgen", "Kaiser"},
    {"SC Lindenau", "Sportclub Lindenau e.V.", "12400 Lindenau", "01240", "Realschulhalle Lindenau",
     "Gartenstraße 41", "Hans-Dieter", "Lorenz"},
    {"VfB Rosenhain", "VfB Rosenhain 1912 e.V.", "12410 Rosenhain", "01241",
     "Gemeindehalle Rosenhain", "Rosenstraße 1", "Claudia", "Engel"},
};

struct TeamVorlage {
    int verein;  // index into kVereine
    int teamNr;
    int spieltag;  // 0 Montag .. 6 Sonntag
    const char* zeit;
    int spieltag2 = 0;  // 0 none, 1 Montag .. 7 Sonntag
    const char* zeit2 = "";
    int spieler;   // roster size
    int kapitaen;  // roster position of the captain
};

// Teams in slot order; the two clubs with a second team enter it after their first.
// clang-format off
constexpr TeamVorlage kTeams[] = {
    {.verein = 0, .teamNr = 1, .spieltag = 4, .zeit = "20:00", .spieler = 10, .kapitaen = 1},
    {.verein = 1, .teamNr = 1, .spieltag = 5, .zeit = "18:00", .spieler = 9, .kapitaen = 2},
    {.verein = 2, .teamNr = 1, .spieltag = 2, .zeit = "19:30", .spieler = 8, .kapitaen = 1},
    {.verein = 3, .teamNr = 1, .spieltag = 4, .zeit = "19:30", .spieler = 9, .kapitaen = 3},
    {.verein = 0, .teamNr = 2, .spieltag = 1, .zeit = "20:00", .spieler = 9, .kapitaen = 1},
    {.verein = 4, .teamNr = 1, .spieltag = 3, .zeit = "20:00", .spieltag2 = 7, .zeit2 = "10:00",
     .spieler = 10, .kapitaen = 2},
    {.verein = 5, .teamNr = 1, .spieltag = 4, .zeit = "20:15", .spieler = 8, .kapitaen = 1},
    {.verein = 1, .teamNr = 2, .spieltag = 2, .zeit = "20:00", .spieler = 9, .kapitaen = 4},
    {.verein = 6, .teamNr = 1, .spieltag = 5, .zeit = "17:00", .spieler = 10, .kapitaen = 1},
    {.verein = 7, .teamNr = 1, .spieltag = 0, .zeit = "19:45", .spieler = 8, .kapitaen = 2},
};
// clang-format on

// What sets a roster entry apart: a substitute code (the entry becomes kind 1), player flags,
// and for youth players and women a fitting birth year and first name.
struct Besonderheit {
    int team;  // index into kTeams
    int position;
    const char* ersatz = nullptr;
    const char* vorname = nullptr;  // nullptr: from the name tables
    int gebJahr = 0;                // 0: from the formula
    bool jugend = false, sperrvermerk = false, reserve = false, ses = false, weiblich = false,
         gesperrt = false, jes = false, wenigSpiele = false, jufo = false;
};

constexpr Besonderheit kBesonderheiten[] = {
    {.team = 0, .position = 6, .vorname = "Sabine", .weiblich = true},
    {.team = 0, .position = 10, .ersatz = "III/1"},
    {.team = 1, .position = 8, .gebJahr = 2010, .jugend = true},
    {.team = 1, .position = 9, .ersatz = "III/2"},
    {.team = 2, .position = 5, .sperrvermerk = true},
    {.team = 3, .position = 7, .reserve = true},
    {.team = 3, .position = 9, .ersatz = "II/3"},
    {.team = 4, .position = 3, .wenigSpiele = true},
    {.team = 5, .position = 8, .ses = true},
    {.team = 5, .position = 10, .ersatz = "II/2"},
    {.team = 6, .position = 4, .gesperrt = true},
    {.team = 7, .position = 2, .vorname = "Katrin", .weiblich = true},
    {.team = 7, .position = 9, .ersatz = "III/4"},
    // A youth substitute: youth flag and a substitute code together.
    {.team = 8, .position = 9, .ersatz = "II/1", .gebJahr = 2011, .jugend = true, .jes = true},
    {.team = 8, .position = 10, .ersatz = "II/5"},
    {.team = 9, .position = 7, .gebJahr = 2009, .jugend = true, .jufo = true},
};

constexpr const char* kVornamen[] = {
    "Thomas",  "Michael", "Andreas", "Stefan", "Frank",     "Markus",   "Jürgen",  "Klaus",
    "Uwe",     "Dirk",    "Jens",    "Sven",   "Holger",    "Matthias", "Ralf",    "Bernd",
    "Carsten", "Oliver",  "Tobias",  "Daniel", "Christian", "Jan",      "Florian", "Lukas",
    "Jonas",   "Timo",    "Marco",   "Dennis", "Björn",     "Heiko",    "Rainer",
};

constexpr const char* kNachnamen[] = {
    "Müller",   "Schmidt",  "Schneider", "Fischer",    "Weber",   "Meyer",   "Wagner",  "Becker",
    "Schulz",   "Hoffmann", "Schäfer",   "Koch",       "Bauer",   "Richter", "Klein",   "Wolf",
    "Schröder", "Neumann",  "Schwarz",   "Zimmermann", "Braun",   "Krüger",  "Hofmann", "Lange",
    "Schmitt",  "Werner",   "Schmitz",   "Krause",     "Meier",   "Lehmann", "Schmid",  "Schulze",
    "Maier",    "Köhler",   "Herrmann",  "König",      "Walter",  "Mayer",   "Huber",   "Kaiser",
    "Fuchs",    "Peters",   "Lang",      "Scholz",     "Möller",  "Weiß",    "Jung",    "Hahn",
    "Schubert", "Vogel",    "Friedrich", "Keller",     "Günther", "Frank",   "Berger",  "Winkler",
    "Roth",     "Beck",     "Lorenz",    "Baumann",
};

constexpr const char* kStrassen[] = {
    "Ahornweg",     "Birkenstraße",   "Dorfstraße", "Eichendorffstraße", "Feldweg",
    "Goethestraße", "Hauptstraße",    "Im Winkel",  "Kastanienallee",    "Parkstraße",
    "Querweg",      "Schillerstraße", "Talstraße",  "Wiesenweg",
};

constexpr int kVornamenAnzahl = int(std::size(kVornamen));
constexpr int kNachnamenAnzahl = int(std::size(kNachnamen));
// Coprime counts give every player up to their product a different pair of names.
static_assert(std::gcd(kVornamenAnzahl, kNachnamenAnzahl) == 1);

const Besonderheit* BesonderheitFuer(int team, int position) {
    for (const Besonderheit& b : kBesonderheiten)
        if (b.team == team && b.position == position) return &b;
    return nullptr;
}

std::string Zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Mail addresses keep to ASCII: umlauts written out, blanks and hyphens dropped.
std::string MailTeil(std::string_view utf8) {
    std::string aus;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            switch (static_cast<unsigned char>(utf8[++i])) {
                case 0xA4:
                case 0x84: aus += "ae"; break;
                case 0xB6:
                case 0x96: aus += "oe"; break;
                case 0xBC:
                case 0x9C: aus += "ue"; break;
                case 0x9F: aus += "ss"; break;
                default: break;
            }
        } else if (c >= 'A' && c <= 'Z') {
            aus += char(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            aus += char(c);
        }
    }
    return aus;
}

// The record would cut a longer text without a word; the sample must fit as it stands.
template <std::size_t N>
void Setzen(Text<N>& feld, std::string_view utf8) {
    if (Utf8ZuCp1252(utf8).size() > N)
        throw std::length_error("zu lang fuer das Feld: " + std::string(utf8));
    feld.set(utf8);
}

void Person(AnschriftDaten& a, const std::string& vorname, const std::string& nachname,
            const VereinVorlage& v, int nr) {
    Setzen(a.Vorname, vorname);
    Setzen(a.Name, nachname);
    Setzen(a.Strasse, std::string(kStrassen[nr % std::size(kStrassen)]) + " " +
                          std::to_string(1 + (nr * 7) % 60));
    Setzen(a.Ort, v.ort);
    Setzen(a.Telefon, std::string(v.vorwahl) + " " + std::to_string(40100 + nr * 137));
    Setzen(a.Mobil, "0170 " + std::to_string(3000100 + nr * 4711));
    Setzen(a.EMail, MailTeil(vorname) + "." + MailTeil(nachname) + "@example.org");
}

void Grunddaten(LigaEinstellungen& e) {
    Setzen(e.Region, "Bezirk Musterstadt");
    Setzen(e.Liga, "Kreisliga Nord");
    Setzen(e.DateiName, "Test");
    Setzen(e.Homepage, "www.example.org/kreisliga-nord");
    e.Spielsystem = 1;
    // The rosters carry real birth dates, so the league asks for them.
    e.GebDatumPflicht = 1;

    AnschriftDaten& s = e.Staffelleiter;
    Setzen(s.Vorname, "Reinhard");
    Setzen(s.Name, "Albrecht");
    Setzen(s.Strasse, "Am Stadtpark 12");
    Setzen(s.Ort, "12345 Musterstadt");
    Setzen(s.Telefon, "01234 98765");
    Setzen(s.Mobil, "0171 2345678");
    Setzen(s.Fax, "01234 98766");
    Setzen(s.EMail, "staffelleiter@example.org");
    Setzen(s.Dienst, "01234 55500");
    Setzen(s.BLZ, "12345678");
    Setzen(s.Konto, "0123456789");
    Setzen(s.Bank, "Sparkasse Musterstadt");
    Setzen(e.Kontoinhaber, "Reinhard Albrecht");
    Setzen(e.QuittungOrt, "Musterstadt");
}

// Players get slots in roster order, team after team.
void TeamsAnlegen(LigaDaten& liga) {
    int p = 0;
    for (int t = 0; t < int(std::size(kTeams)); ++t) {
        const TeamVorlage& tv = kTeams[t];
        const VereinVorlage& v = kVereine[tv.verein];
        TeamDaten& team = liga.team(t + 1);
        Setzen(team.Name, v.name);
        Setzen(team.Vereinsname, v.vereinsname);
        team.TeamNr = u8(tv.teamNr);
        team.Spieltag = u8(tv.spieltag);
        Setzen(team.Zeit, tv.zeit);
        team.Spieltag2 = u8(tv.spieltag2);
        Setzen(team.Zeit2, tv.zeit2);
        // As a team created in the teams dialog.
        team.TeamMarke1 = 0;
        team.TeamMarke2 = 1;

        if (tv.spieler > kKaderPlaetze || p + tv.spieler > kSpielerSlots)
            throw std::length_error("zu viele Spieler");
        for (int k = 1; k <= tv.spieler; ++k, ++p) {
            const Besonderheit* b = BesonderheitFuer(t, k);
            SpielerDaten& s = liga.spieler(p + 1);
            Setzen(s.Vorname, b && b->vorname ? b->vorname : kVornamen[(p * 7) % kVornamenAnzahl]);
            Setzen(s.Nachname, kNachnamen[(p * 13) % kNachnamenAnzahl]);
            const int jahr = b && b->gebJahr ? b->gebJahr : 1960 + (p * 17) % 44;
            Setzen(s.GebDatum, Zweistellig(1 + (p * 11) % 28) + "." +
                                   Zweistellig(1 + (p * 5) % 12) + "." + std::to_string(jahr));
            if (b) {
                s.Jugend = b->jugend;
                s.Sperrvermerk = b->sperrvermerk;
                s.Reserve = b->reserve;
                s.SES = b->ses;
                s.Weiblich = b->weiblich;
                s.Gesperrt = b->gesperrt;
                s.JES = b->jes;
                s.WenigSpiele = b->wenigSpiele;
                s.JuFo = b->jufo;
            }
            KaderEintrag& eintrag = team.Kader[k - 1];
            eintrag.Spieler = u8(p + 1);
            if (b && b->ersatz) {
                eintrag.ErsatzKenn = 1;
                Setzen(eintrag.Ersatz, b->ersatz);
            }
        }

        const int erster = p - tv.spieler + 1;  // slot of roster position 1
        const SpielerDaten& kapitaen = liga.spieler(erster + tv.kapitaen - 1);
        Person(team.Anschriften[0], kapitaen.Vorname.get(), kapitaen.Nachname.get(), v, 2 * t);

        AnschriftDaten& halle = team.Anschriften[1];
        Setzen(halle.Name, v.halle);
        Setzen(halle.Strasse, v.hallenStrasse);
        Setzen(halle.Ort, v.ort);

        Person(team.Anschriften[2], v.leiterVorname, v.leiterNachname, v, 2 * tv.verein + 1);
    }
}

// The reset deletes the report texts of the league's folder; it gets an empty folder of
// its own, so making the sample never touches a file of a real program folder.
class LeererOrdner {
public:
    LeererOrdner() {
        static std::atomic<int> zaehler{0};
        pfad_ = fs::temp_directory_path() /
                ("zemo-testliga-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++));
        fs::create_directories(pfad_);
    }
    ~LeererOrdner() {
        std::error_code fehler;
        fs::remove_all(pfad_, fehler);
    }
    const fs::path& pfad() const { return pfad_; }

private:
    fs::path pfad_;
};

// Both halves as the generation dialogs make them with the matrix "Original", the teams in
// slot order and the proposed start weeks, every question answered Yes. Any other question or
// message means the league or the matrix is not what the sample expects. With `mitErgebnissen`
// the played part of the season follows, entered through the match report.
void SpielplanErstellen(std::unique_ptr<LigaDaten>& liga, double heute, bool mitErgebnissen) {
    const std::string original = PaarungsMatrixBytes();
    PaarungsMatrix matrix;
    if (original.size() != matrix.bytes.size())
        throw std::logic_error("die Matrix hat nicht die Groesse eines Datensatzes");
    std::memcpy(matrix.bytes.data(), original.data(), original.size());

    SkriptBenutzer benutzer;
    FesteUhr uhr(heute);
    Pfade pfade = StandardPfade("");
    LeererOrdner bericht;
    pfade.Pfad_Bericht = bericht.pfad();
    Anwendung a(benutzer, uhr, pfade);
    a.liga = std::move(liga);
    a.L().Einstellungen.MatrixDatei.set("Original");

    const int saison = a.L().Einstellungen.Saison.get();
    for (const int runde : {1, 2}) {
        AutoPaarungStart start;
        start.runde = runde;
        start.matrix = matrix;
        start.startwoche = runde == 1 ? DatumWert(saison, 9, 15) : DatumWert(saison + 1, 1, 15);
        // "Sollen jetzt alle Paarungen angelegt werden ?" and the renumbering question.
        benutzer.antworten = {Antwort::Ja, Antwort::Ja};
        AutoPaarung dialog(a, start);
        if (auto neuNummer = dialog.ZurueckClick()) neuNummer->ZurueckClick();
        const bool nurFragen =
            std::all_of(benutzer.protokoll.begin(), benutzer.protokoll.end(),
                        [](const auto& e) { return e.art == MeldungsArt::Frage; });
        if (!dialog.Geschlossen || !benutzer.antworten.empty() || !nurFragen)
            throw std::logic_error("der Spielplan der Beispielliga entstand nicht wie erwartet");
        benutzer.protokoll.clear();
    }
    if (mitErgebnissen) {
        a.katalog = SystemkatalogErzeugen();
        TestligaErgebnisseEintragen(a, benutzer);
    }
    liga = std::move(a.liga);
}

}  // namespace

std::unique_ptr<LigaDaten> TestligaErzeugen(double heute, bool mitSpielplan, bool mitErgebnissen) {
    auto liga = std::make_unique<LigaDaten>();  // value-initialised: every byte 0
    {
        // A relative program folder: the Word template path stored by the reset becomes
        // "Templates/WordTemplate.doc", the same on every machine.
        Pfade pfade = StandardPfade("");
        LeererOrdner bericht;
        pfade.Pfad_Bericht = bericht.pfad();
        LigaReset(*liga, pfade, heute);
    }
    Grunddaten(liga->Einstellungen);
    TeamsAnlegen(*liga);
    if (mitSpielplan) SpielplanErstellen(liga, heute, mitErgebnissen);
    return liga;
}

std::string TestligaBytes(double heute, bool mitSpielplan, bool mitErgebnissen) {
    const auto liga = TestligaErzeugen(heute, mitSpielplan, mitErgebnissen);
    return std::string(reinterpret_cast<const char*>(liga.get()), sizeof(LigaDaten));
}

}  // namespace zemo::werkzeuge
