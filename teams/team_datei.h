#pragma once
// The team file (*.Team): one team with its players, carried from one league file to another.
// The current form is the team slot byte for byte followed by the 30 roster players; the
// older, shorter form is still read.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/anwendung.h"
#include "core/liga_daten.h"

namespace zemo {

// The current team file: the team's slot as in the league record, then the player record of
// each roster entry (all zero for an empty entry). The roster still holds the exporting
// league's player slot numbers.
struct TeamDatei {
    TeamDaten Team;
    SpielerDaten Spieler[kKaderPlaetze];
};

// --- the older form, read on import only ----------------------------------------------

struct AnschriftAlt {
    Text<25> Name;
    Text<25> Vorname;
    Text<25> Strasse;
    Text<25> Ort;
    Text<15> Telefon;
    Text<15> Mobil;
    Text<15> Fax;
    Text<50> EMail;
    Text<15> Dienst;
    Text<12> BLZ;
    Text<12> Konto;
    Text<25> Bank;
};

struct HallenAnschriftAlt {
    Text<30> Name;
    Text<25> Strasse;
    Text<25> Ort;
    Text<15> Telefon;
};

struct TeamDatenAlt {
    Text<20> Name;
    Text<35> Vereinsname;
    u8 TeamNr;
    KaderEintrag Kader[kKaderPlaetze];
    AufstellungsEintrag Aufstellung[3][kKaderPlaetze];
    u8 AufstellungAktiv[3];
    AnschriftAlt Anschrift1;   // goes to address 1
    AnschriftAlt Anschrift2;   // goes to address 3
    HallenAnschriftAlt Halle;  // goes to address 2
    Text<5> Zeit;
    u8 Spieltag;
    u8 ungelesen[280];
    u8 Zurueckgezogen;
    Text<10> IndividNr;
    Text<40> Homepage;
};

struct SpielerDatenAlt {
    Text<10> GebDatum;
    Text<25> Nachname;
    Text<25> Vorname;
    Text<15> SpielerNr;
    u8 Jugend;
    u8 Sperrvermerk;
    u8 Reserve;
    u8 SES;
    u8 Weiblich;
    u8 Gesperrt;
    u8 frei;
    LeI16 Wechsel;
};

struct TeamDateiAlt {
    TeamDatenAlt Team;
    SpielerDatenAlt Spieler[kKaderPlaetze];
};

constexpr std::size_t kTeamDateiGroesse = 5904;
constexpr std::size_t kTeamDateiAltGroesse = 4132;

#define ZEMO_OFFSET(typ, feld, wert) static_assert(offsetof(typ, feld) == (wert), #typ "." #feld)
static_assert(sizeof(TeamDatei) == kTeamDateiGroesse);
ZEMO_OFFSET(TeamDatei, Spieler, 3024);

static_assert(sizeof(AnschriftAlt) == 271);
ZEMO_OFFSET(AnschriftAlt, Vorname, 26);
ZEMO_OFFSET(AnschriftAlt, Strasse, 52);
ZEMO_OFFSET(AnschriftAlt, Ort, 78);
ZEMO_OFFSET(AnschriftAlt, Telefon, 104);
ZEMO_OFFSET(AnschriftAlt, Mobil, 120);
ZEMO_OFFSET(AnschriftAlt, Fax, 136);
ZEMO_OFFSET(AnschriftAlt, EMail, 152);
ZEMO_OFFSET(AnschriftAlt, Dienst, 203);
ZEMO_OFFSET(AnschriftAlt, BLZ, 219);
ZEMO_OFFSET(AnschriftAlt, Konto, 232);
ZEMO_OFFSET(AnschriftAlt, Bank, 245);

static_assert(sizeof(HallenAnschriftAlt) == 99);
ZEMO_OFFSET(HallenAnschriftAlt, Strasse, 31);
ZEMO_OFFSET(HallenAnschriftAlt, Ort, 57);
ZEMO_OFFSET(HallenAnschriftAlt, Telefon, 83);

static_assert(sizeof(TeamDatenAlt) == 1492);
ZEMO_OFFSET(TeamDatenAlt, Vereinsname, 21);
ZEMO_OFFSET(TeamDatenAlt, TeamNr, 57);
ZEMO_OFFSET(TeamDatenAlt, Kader, 58);
ZEMO_OFFSET(TeamDatenAlt, Aufstellung, 328);
ZEMO_OFFSET(TeamDatenAlt, AufstellungAktiv, 508);
ZEMO_OFFSET(TeamDatenAlt, Anschrift1, 511);
ZEMO_OFFSET(TeamDatenAlt, Anschrift2, 782);
ZEMO_OFFSET(TeamDatenAlt, Halle, 1053);
ZEMO_OFFSET(TeamDatenAlt, Zeit, 1152);
ZEMO_OFFSET(TeamDatenAlt, Spieltag, 1158);
ZEMO_OFFSET(TeamDatenAlt, ungelesen, 1159);
ZEMO_OFFSET(TeamDatenAlt, Zurueckgezogen, 1439);
ZEMO_OFFSET(TeamDatenAlt, IndividNr, 1440);
ZEMO_OFFSET(TeamDatenAlt, Homepage, 1451);

static_assert(sizeof(SpielerDatenAlt) == 88);
ZEMO_OFFSET(SpielerDatenAlt, Nachname, 11);
ZEMO_OFFSET(SpielerDatenAlt, Vorname, 37);
ZEMO_OFFSET(SpielerDatenAlt, SpielerNr, 63);
ZEMO_OFFSET(SpielerDatenAlt, Jugend, 79);
ZEMO_OFFSET(SpielerDatenAlt, Gesperrt, 84);
ZEMO_OFFSET(SpielerDatenAlt, Wechsel, 86);

static_assert(sizeof(TeamDateiAlt) == kTeamDateiAltGroesse);
ZEMO_OFFSET(TeamDateiAlt, Spieler, 1492);
static_assert(alignof(TeamDatei) == 1 && alignof(TeamDateiAlt) == 1);
#undef ZEMO_OFFSET

inline constexpr const char* kTeamDateiFilter = "ZEMO Team Dateien (*.Team)|*.Team";

inline constexpr const char* kTeamImportFehler =
    "Es trat ein Fehler auf ! Das Team konnte nicht importiert werden !";
inline constexpr const char* kTeamImportKeinSlot =
    "Es trat ein Fehler auf ! Die maximale Zahl für Teams wurde überschritten !";
inline constexpr const char* kTeamImportKeinSpieler =
    "Es trat ein Fehler auf ! Die maximale Anzahl von Spielern wurde erreicht !";
inline constexpr const char* kTeamImportErfolg = "Die Mannschaft wurde erfolgreich importiert";
inline constexpr const char* kSpeicherFehler = "FEHLER BEIM SPEICHERN";

// A file name part made from outside text (a club name): path separators, control
// characters and leading dots become "_", so the result always names a file inside the
// folder it is put into. An empty text gives "_".
std::string SichererDateiname(std::string_view utf8);

// The name a team is exported under: the club's long name, followed by " " and the team
// number in decimal when it is above 1.
std::string ExportName(const TeamDaten& team);

// The team file record of team t: its slot and the player records of its roster.
TeamDatei TeamDateiBauen(const LigaDaten& liga, int t);

// A team file read from disk, in either form.
struct GelesenesTeam {
    bool alt = false;
    TeamDatei neu{};
    TeamDateiAlt altDaten{};

    std::string_view NameRoh() const {
        return alt ? altDaten.Team.Name.roh() : neu.Team.Name.roh();
    }
    int TeamNr() const { return alt ? altDaten.Team.TeamNr : neu.Team.TeamNr; }
};

// Reads a team file: exactly 4132 bytes are the older form, exactly 5904 the current one;
// anything else, an unreadable file or a record without a team name gives nothing.
std::optional<GelesenesTeam> TeamDateiLesen(const std::filesystem::path& datei);

// "Exportieren" of the team dialog for team t: asks, writes
// <Pfad_Temp>/<Saison> <export name>.Team and reports. True when the file was written.
// An existing file is replaced only when the user agrees.
bool TeamExportieren(Anwendung& a, int t);

// "Importieren" of the team dialog: lets the user choose a team file in the Temp folder and
// puts the team into the lowest free team slot, its players into free player slots. Gives
// the new team's slot (also when the import stopped for want of player slots), 0 when
// nothing was imported. The caller rebuilds its team list.
int TeamImportieren(Anwendung& a);

// The import of an already chosen file, without the file dialog.
int TeamDateiImportieren(Anwendung& a, const std::filesystem::path& datei);

}  // namespace zemo
