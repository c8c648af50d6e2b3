/*
 * Lays out the league record as a chain of fixed-size structs. The static_asserts at the end stop
 * the build whenever a field's size or position drifts, so LigaDaten can be copied to and from
 * disk as raw bytes. A Text<N> field takes N + 1 bytes, as the offsets show: the Text<25> Name
 * sits at 0 and Vorname at 26. The reserviert arrays fill the file's gaps, because the compiler
 * adds no padding. The count constants size the arrays, and one field per slot kind decides
 * occupancy: a team's Name, a player's Nachname, a match's HeimTeam.
 */
#pragma once
// The league record: one division's whole season in 218056 bytes, the same in memory and in
// the league file (*.Lga). Every struct below is the file image of its part; the offsets are
// pinned at the end of this header. Slots are addressed 1-based through the accessors.

#include <cstddef>

#include "core/felder.h"

namespace zemo {

// Team numbers run from 1 to 16. Sixteen slots of 3024 bytes put the player table at 48384.
constexpr int kTeams = 16;
// 250 players of 96 bytes take 24000 bytes, so the match table starts at 48384 + 24000 = 72384.
constexpr int kSpielerSlots = 250;
constexpr int kRunden = 2;
// spiel(h, s) takes h from 1 to 2 and s from 1 to 140. The 280 matches of 496 bytes fill 138880
// bytes, ending exactly at the settings offset 211264.
constexpr int kSpielSlots = 140;
// Thirty roster entries of 9 bytes take 270 bytes, so Aufstellung starts at 58 + 270 = 328.
constexpr int kKaderPlaetze = 30;
// Sizes both the team's address blocks (6 × 301 = 1806 bytes, from 511 up to Zeit at 2317) and the
// six AnschriftTitel texts of the settings.
constexpr int kAnschriften = 6;
// Sixty entries of 56 bytes fill 3360 bytes of the settings, from 213584 up to MySQLStaffelID at
// 216944.
constexpr int kFeiertage = 60;
constexpr int kSpieleJeSpiel = 20;  // games of one team match
// Saetze holds 20 × 5 signed bytes, 100 in all, so it ends where Status begins at 223.
constexpr int kSaetze = 5;

// A postal and bank address (team addresses and the division manager).
struct AnschriftDaten {
    // The twelve texts follow each other without a gap and add up to 301 bytes. For example, EMail
    // (Text<50>) spans 182..232, so Dienst starts at 233.
    Text<25> Name;
    Text<25> Vorname;
    Text<35> Strasse;
    Text<25> Ort;
    Text<25> Telefon;
    Text<15> Mobil;
    Text<25> Fax;
    Text<50> EMail;
    Text<15> Dienst;
    Text<12> BLZ;
    Text<12> Konto;
    Text<25> Bank;
};

struct KaderEintrag {
    u8 Spieler;     // player slot, 0 = empty
    u8 ErsatzKenn;  // 0 regular, 1 substitute with typed code, 2 substitute kept automatically
    // Seven bytes for the text plus the two single bytes give the 9-byte entry.
    Text<6> Ersatz;
};

struct AufstellungsEintrag {
    // Each entry is 2 bytes. TeamDaten holds 3 × 30 of them, 180 bytes from 328 up to
    // AufstellungAktiv at 508.
    u8 Spieler;
    u8 Anzeigen;
};

struct TeamDaten {
    Text<20> Name;  // the slot is occupied exactly when Name is not empty
    Text<35> Vereinsname;
    u8 TeamNr;
    KaderEintrag Kader[kKaderPlaetze];
    AufstellungsEintrag Aufstellung[3][kKaderPlaetze];  // 1 season, 2 Hinrunde, 3 Rückrunde
    u8 AufstellungAktiv[3];
    AnschriftDaten Anschriften[kAnschriften];
    Text<5> Zeit;
    Text<5> Zeit2;
    u8 Spieltag;   // 0 Montag .. 6 Sonntag
    // Montag is 0 in Spieltag but 1 in Spieltag2, so comparing the two days needs a shift of one.
    u8 Spieltag2;  // 0 none, 1 Montag .. 7 Sonntag
    Text<15> Ballfarbe;
    Text<20> SperrName[10];
    Text<6> SperrKenn[10];
    u8 Zurueckgezogen;
    u8 Gestrichen;
    Text<10> IndividNr;
    Text<80> Homepage;
    u8 VerlegBefreit;
    // Two bytes place TeamReserve at 2724. Later, reserviert2 places TermineAblehnen at 2936, a
    // multiple of 8.
    u8 reserviert1[2];
    LeI32 TeamReserve;
    Text<100> Wuensche[2];
    u8 reserviert2[6];
    LeF64 TermineAblehnen[2][5];
    u8 TeamMarke1;
    u8 TeamMarke2;
    u8 reserviert3[6];

    // Only Name decides occupancy. A slot with an empty Name counts as free even when other fields
    // still hold data.
    bool belegt() const { return !Name.leer(); }
};

struct SpielerDaten {
    Text<10> GebDatum;
    Text<25> Nachname;  // the slot is occupied exactly when Nachname is not empty
    Text<25> Vorname;
    Text<15> SpielerNr;
    u8 Jugend;
    u8 Sperrvermerk;
    u8 Reserve;
    u8 SES;
    u8 Weiblich;
    u8 Gesperrt;
    u8 JES;
    u8 WenigSpiele;
    u8 JuFo;
    LeI16 Wechsel;
    u8 reserviert[2];
    // Wechsel at 88..89 and two reserved bytes put this at 92, closing the 96-byte slot.
    LeI32 SpielerReserve;

    bool belegt() const { return !Nachname.leer(); }
    // The walkover pseudo-player stands for a position a team could not fill.
    bool kampflos() const { return Nachname.roh() == "Kampflos"; }
};

// Match status codes.
enum SpielStatus : u8 {
    kStatusKomplett = 0,
    kStatusAufstellungFehlt = 1,
    kStatusUnvollstaendig = 2,
    kStatusNichtGespielt = 3,
    kStatusAusserhalbSaison = 4,
    kStatusSchnellergebnis = 5,
};

struct SpielDaten {
    u8 HeimTeam;  // the slot is in use exactly when HeimTeam is not 0
    u8 GastTeam;
    Text<10> Datum;
    Text<5> Uhrzeit;
    u8 Einsatz[2][30];
    u8 Aufstellung[2][6];
    u8 Doppel[2][3][2];
    u8 SpielErgebnis[kSpieleJeSpiel];
    // Unlike the other per-game arrays, the set entries are signed bytes.
    i8 Saetze[kSpieleJeSpiel][kSaetze];
    u8 Status;
    u8 SpieleHeim;
    u8 SpieleGast;
    u8 SaetzeHeim;
    u8 SaetzeGast;
    // The value 3 is the two one-sided values 1 and 2 combined.
    u8 Kampflos;  // 0 none, 1 against home, 2 against away, 3 against both
    u8 Verlegt;
    u8 Abbruch;
    u8 VerlegtUnbekannt;
    u8 HeimrechtGetauscht;
    u8 SpielstaetteGewechselt;
    u8 NichtAngetreten;
    u8 Umgewertet;
    u8 BeideKampflos;
    u8 SpielKampflos[kSpieleJeSpiel];
    u8 SpielAufgegeben[kSpieleJeSpiel];
    Text<3> SpielNr;
    u8 Spielsystem;
    // These six bytes place Spielbeginn at 288. reserviert2 likewise places SpielReserve at 312.
    u8 reserviert1[6];
    LeF64 Spielbeginn;
    LeF64 Spielende;
    u8 EinheitTrikotHeim;
    u8 EinheitTrikotGast;
    u8 Spielfeldbanden;
    u8 Zaehlgeraete;
    u8 reserviert2[4];
    LeF64 SpielReserve[2];
    LeF64 Genehmigt;
    Text<30> BerichtUnterHeim;
    Text<30> BerichtUnterGast;
    Text<30> BerichtAcceptHeim;
    Text<30> BerichtAcceptGast;
    Text<30> BerichtUnterSR;
    u8 reserviert3[5];

    // GastTeam and the other fields play no part in whether the slot counts as used.
    bool belegt() const { return HeimTeam != 0; }
};

struct FeiertagDaten {
    // After every load NachDemLaden sets Bis to Von for types 0 and 2, so only type 1 entries keep
    // a span of several days.
    u8 Typ;  // 0 holiday "FT", 1 school holidays "Fe", 2 event "Ve"
    u8 reserviert1[7];
    LeF64 Von;
    LeF64 Bis;
    Text<30> Name;
    // Name (Text<30>) spans 24..54, and this byte completes the 56-byte entry.
    u8 reserviert2;
};

struct FarbEintrag {
    u8 PlatzVon;
    u8 PlatzBis;
    u8 reserviert[2];
    // For example, pure green is 255 << 8 = 65280. Bits 24..31 are not part of the colour.
    LeI32 Farbe;  // red bits 0..7, green 8..15, blue 16..23
};

struct PDFKopfElement {
    LeI32 Links;
    LeI32 Oben;
    LeI32 Breite;
    u8 Schriftgroesse;
    u8 Ausrichtung;  // 0 left, 1 centred, 2 right
    u8 Sichtbar;
    u8 Fett;
};

// A table carried over from older files; nothing reads it.
struct AltEintrag {
    Text<25> Text1;
    Text<25> Text2;
    u8 Wert;
    // Twenty entries of 79 bytes occupy 1580 bytes of the settings, from 211922 up to
    // GebDatumPflicht at 213502.
    u8 rest[26];
};

// The settings block; it starts at offset 211264 of the record.
struct LigaEinstellungen {
    // Takes the first 301 bytes of the settings, so Region begins at 211264 + 301 = 211565.
    AnschriftDaten Staffelleiter;
    Text<60> Region;
    Text<60> Liga;
    u8 reserviert1;
    // LigaDateiLesen rejects a record whose Saison is 0, so 0 here marks a file that is not a
    // current league file.
    LeI32 Saison;
    u8 MinEinzel;
    u8 MinDoppel;
    u8 Spielsystem;
    u8 LigaMarke1;
    u8 MinEinzelHin;
    u8 MinEinzelRueck;
    u8 MinDoppelHin;
    u8 MinDoppelRueck;
    u8 MinManuell;
    u8 SystemVariabel;
    u8 VarSysteme[20];  // entry i-1 belongs to catalogue slot i
    // Filled from the loaded file's name by DateiNameAusPfad and used by LigaDateiPfad to build
    // file names. SichererLigaName must accept it.
    Text<20> DateiName;
    u8 HTMLTabelle[12];
    u8 HTMLSpielplan[12];
    u8 HTMLEinzel[12];
    u8 HTMLDoppel[12];
    u8 HTMLTeam[12];
    u8 HTMLSonstige[12];
    u8 HTMLKreuz[12];
    u8 HTMLFrame[12];
    u8 AutoSaetze;
    u8 FreieReihenfolge;
    Text<80> Homepage;
    AltEintrag AltListe[20];
    u8 GebDatumPflicht;
    Text<30> MatrixDatei;
    u8 PersHTML;
    u8 Nummerierung;
    u8 ExtraQuotient;
    u8 LigaMarke2;
    u8 Punkte;
    u8 Trennlinie;
    u8 TabSort;
    u8 reserviert2[3];
    LeI32 QuotientBasis;
    u8 SplNummer;
    u8 HTMLLoeschen;
    u8 SplNamen;
    u8 EinzelErgebWerten;
    u8 SpielNrAnzeigen;
    Text<10> SplNummerPrefix;
    Text<10> SpielNrPrefix;
    Text<5> Gebuehr;
    u8 reserviert3[3];
    FeiertagDaten Feiertage[kFeiertage];
    Text<10> MySQLStaffelID;
    u8 reserviert4;
    // Five entries of 8 bytes end at 216996, where HTMLLinkAktiv begins.
    FarbEintrag Farben[5];
    u8 HTMLLinkAktiv;
    u8 HTMLScriptAktiv;
    Text<100> HTMLLinkText;
    Text<100> HTMLLinkAdresse;
    u8 WordVorlageBenutzen;
    u8 WordBriefkopf;
    u8 WordAnzeigen;
    Text<150> WordVorlage;
    u8 reserviert5[6];
    Text<60> QuittungArt;
    Text<60> QuittungOrt;
    Text<3> QuittungEuro;
    Text<3> QuittungCent;
    u8 reserviert6[6];
    LeF64 QuittungDatum;
    Text<30> AnschriftTitel[kAnschriften];
    u8 LetzteHinSpiel;
    u8 ErsatzPktWerten;
    u8 Ergebniseingabe;
    u8 CheckRunde;
    u8 CheckStammMin;
    u8 CheckErsatzMin;
    u8 LigaMarke3;
    Text<25> Kontoinhaber;
    u8 PDFKopfIndividuell;
    PDFKopfElement PDFKopf[12];
    Text<100> PDFLogo;
    u8 reserviert7[7];
    LeF64 QuotErfolg;
    LeF64 QuotSieg;
    LeF64 QuotPos;
    // NachDemLaden shows the live hint only when this byte is exactly 1. Any other nonzero value
    // hides it.
    u8 IsLive;
    u8 reserviert8[3];
    // These four bytes at 218052 end the record at 218056.
    LeI32 LiveWert;
};

struct LigaDaten {
    // The four tables follow one another without gaps: teams at 0, players at 48384, matches at
    // 72384, settings at 211264.
    TeamDaten Teams[kTeams];
    SpielerDaten Spieler[kSpielerSlots];
    SpielDaten Spiele[kRunden][kSpielSlots];
    LigaEinstellungen Einstellungen;

    // 1-based slot access; the caller keeps the numbers in range.
    TeamDaten& team(int t) { return Teams[t - 1]; }
    const TeamDaten& team(int t) const { return Teams[t - 1]; }
    SpielerDaten& spieler(int p) { return Spieler[p - 1]; }
    const SpielerDaten& spieler(int p) const { return Spieler[p - 1]; }
    SpielDaten& spiel(int h, int s) { return Spiele[h - 1][s - 1]; }
    const SpielDaten& spiel(int h, int s) const { return Spiele[h - 1][s - 1]; }

    // The lowest free team slot, 0 when all 16 are taken.
    int ersterFreierTeamSlot() const {
        // Scans upward from slot 1, so a freed slot in the middle is reused before any later one.
        for (int t = 1; t <= kTeams; ++t)
            if (!team(t).belegt()) return t;
        return 0;
    }
};

// 48384 + 24000 + 138880 + 6792 = 218056, the sum of the three tables and the settings.
constexpr std::size_t kLigaGroesse = 218056;
// 48384 + 24000 + 138880, the bytes of the team, player and match tables.
constexpr std::size_t kEinstellungenOffset = 211264;

// --- the file layout, pinned -------------------------------------------------------------

#define ZEMO_OFFSET(typ, feld, wert) static_assert(offsetof(typ, feld) == (wert), #typ "." #feld)

// Every size is checked, plus a selection of offsets. Widening any field moves all later offsets
// and stops the build at the first assert that no longer holds.
static_assert(sizeof(AnschriftDaten) == 301);
ZEMO_OFFSET(AnschriftDaten, Vorname, 26);
ZEMO_OFFSET(AnschriftDaten, Strasse, 52);
ZEMO_OFFSET(AnschriftDaten, Ort, 88);
ZEMO_OFFSET(AnschriftDaten, Telefon, 114);
ZEMO_OFFSET(AnschriftDaten, Mobil, 140);
ZEMO_OFFSET(AnschriftDaten, Fax, 156);
ZEMO_OFFSET(AnschriftDaten, EMail, 182);
ZEMO_OFFSET(AnschriftDaten, Dienst, 233);
ZEMO_OFFSET(AnschriftDaten, BLZ, 249);
ZEMO_OFFSET(AnschriftDaten, Konto, 262);
ZEMO_OFFSET(AnschriftDaten, Bank, 275);

static_assert(sizeof(KaderEintrag) == 9);
static_assert(sizeof(AufstellungsEintrag) == 2);

static_assert(sizeof(TeamDaten) == 3024);
ZEMO_OFFSET(TeamDaten, Vereinsname, 21);
ZEMO_OFFSET(TeamDaten, TeamNr, 57);
ZEMO_OFFSET(TeamDaten, Kader, 58);
ZEMO_OFFSET(TeamDaten, Aufstellung, 328);
ZEMO_OFFSET(TeamDaten, AufstellungAktiv, 508);
ZEMO_OFFSET(TeamDaten, Anschriften, 511);
ZEMO_OFFSET(TeamDaten, Zeit, 2317);
ZEMO_OFFSET(TeamDaten, Zeit2, 2323);
ZEMO_OFFSET(TeamDaten, Spieltag, 2329);
ZEMO_OFFSET(TeamDaten, Spieltag2, 2330);
ZEMO_OFFSET(TeamDaten, Ballfarbe, 2331);
ZEMO_OFFSET(TeamDaten, SperrName, 2347);
ZEMO_OFFSET(TeamDaten, SperrKenn, 2557);
ZEMO_OFFSET(TeamDaten, Zurueckgezogen, 2627);
ZEMO_OFFSET(TeamDaten, Gestrichen, 2628);
ZEMO_OFFSET(TeamDaten, IndividNr, 2629);
ZEMO_OFFSET(TeamDaten, Homepage, 2640);
ZEMO_OFFSET(TeamDaten, VerlegBefreit, 2721);
ZEMO_OFFSET(TeamDaten, TeamReserve, 2724);
ZEMO_OFFSET(TeamDaten, Wuensche, 2728);
ZEMO_OFFSET(TeamDaten, TermineAblehnen, 2936);
ZEMO_OFFSET(TeamDaten, TeamMarke1, 3016);
ZEMO_OFFSET(TeamDaten, TeamMarke2, 3017);

static_assert(sizeof(SpielerDaten) == 96);
ZEMO_OFFSET(SpielerDaten, Nachname, 11);
ZEMO_OFFSET(SpielerDaten, Vorname, 37);
ZEMO_OFFSET(SpielerDaten, SpielerNr, 63);
ZEMO_OFFSET(SpielerDaten, Jugend, 79);
ZEMO_OFFSET(SpielerDaten, JuFo, 87);
ZEMO_OFFSET(SpielerDaten, Wechsel, 88);
ZEMO_OFFSET(SpielerDaten, SpielerReserve, 92);

static_assert(sizeof(SpielDaten) == 496);
ZEMO_OFFSET(SpielDaten, Datum, 2);
ZEMO_OFFSET(SpielDaten, Uhrzeit, 13);
ZEMO_OFFSET(SpielDaten, Einsatz, 19);
ZEMO_OFFSET(SpielDaten, Aufstellung, 79);
ZEMO_OFFSET(SpielDaten, Doppel, 91);
ZEMO_OFFSET(SpielDaten, SpielErgebnis, 103);
ZEMO_OFFSET(SpielDaten, Saetze, 123);
ZEMO_OFFSET(SpielDaten, Status, 223);
ZEMO_OFFSET(SpielDaten, Kampflos, 228);
ZEMO_OFFSET(SpielDaten, VerlegtUnbekannt, 231);
ZEMO_OFFSET(SpielDaten, Umgewertet, 235);
ZEMO_OFFSET(SpielDaten, BeideKampflos, 236);
ZEMO_OFFSET(SpielDaten, SpielKampflos, 237);
ZEMO_OFFSET(SpielDaten, SpielAufgegeben, 257);
ZEMO_OFFSET(SpielDaten, SpielNr, 277);
ZEMO_OFFSET(SpielDaten, Spielsystem, 281);
ZEMO_OFFSET(SpielDaten, Spielbeginn, 288);
ZEMO_OFFSET(SpielDaten, Spielende, 296);
ZEMO_OFFSET(SpielDaten, EinheitTrikotHeim, 304);
ZEMO_OFFSET(SpielDaten, Zaehlgeraete, 307);
ZEMO_OFFSET(SpielDaten, SpielReserve, 312);
ZEMO_OFFSET(SpielDaten, Genehmigt, 328);
ZEMO_OFFSET(SpielDaten, BerichtUnterHeim, 336);
ZEMO_OFFSET(SpielDaten, BerichtUnterGast, 367);
ZEMO_OFFSET(SpielDaten, BerichtAcceptHeim, 398);
ZEMO_OFFSET(SpielDaten, BerichtAcceptGast, 429);
ZEMO_OFFSET(SpielDaten, BerichtUnterSR, 460);

static_assert(sizeof(FeiertagDaten) == 56);
ZEMO_OFFSET(FeiertagDaten, Von, 8);
ZEMO_OFFSET(FeiertagDaten, Bis, 16);
ZEMO_OFFSET(FeiertagDaten, Name, 24);
static_assert(sizeof(FarbEintrag) == 8);
ZEMO_OFFSET(FarbEintrag, Farbe, 4);
static_assert(sizeof(PDFKopfElement) == 16);
ZEMO_OFFSET(PDFKopfElement, Schriftgroesse, 12);
ZEMO_OFFSET(PDFKopfElement, Fett, 15);
static_assert(sizeof(AltEintrag) == 79);
ZEMO_OFFSET(AltEintrag, Text2, 26);
ZEMO_OFFSET(AltEintrag, Wert, 52);

// Settings offsets as offsets into the whole record.
#define ZEMO_EINST(feld, wert) ZEMO_OFFSET(LigaEinstellungen, feld, (wert)-kEinstellungenOffset)
static_assert(sizeof(LigaEinstellungen) == 6792);
// ZEMO_EINST subtracts kEinstellungenOffset, so this checks offset 301 inside LigaEinstellungen,
// directly after the 301-byte Staffelleiter.
ZEMO_EINST(Region, 211565);
ZEMO_EINST(Liga, 211626);
// The reserved byte at 211687 puts Saison here, four bytes before MinEinzel.
ZEMO_EINST(Saison, 211688);
ZEMO_EINST(MinEinzel, 211692);
ZEMO_EINST(Spielsystem, 211694);
ZEMO_EINST(LigaMarke1, 211695);
ZEMO_EINST(MinManuell, 211700);
ZEMO_EINST(SystemVariabel, 211701);
ZEMO_EINST(VarSysteme, 211702);
ZEMO_EINST(DateiName, 211722);
ZEMO_EINST(HTMLTabelle, 211743);
ZEMO_EINST(HTMLSpielplan, 211755);
ZEMO_EINST(HTMLEinzel, 211767);
ZEMO_EINST(HTMLDoppel, 211779);
ZEMO_EINST(HTMLTeam, 211791);
ZEMO_EINST(HTMLSonstige, 211803);
ZEMO_EINST(HTMLKreuz, 211815);
ZEMO_EINST(HTMLFrame, 211827);
ZEMO_EINST(AutoSaetze, 211839);
ZEMO_EINST(FreieReihenfolge, 211840);
ZEMO_EINST(Homepage, 211841);
ZEMO_EINST(AltListe, 211922);
ZEMO_EINST(GebDatumPflicht, 213502);
ZEMO_EINST(MatrixDatei, 213503);
ZEMO_EINST(PersHTML, 213534);
ZEMO_EINST(Nummerierung, 213535);
ZEMO_EINST(ExtraQuotient, 213536);
ZEMO_EINST(LigaMarke2, 213537);
ZEMO_EINST(Punkte, 213538);
ZEMO_EINST(Trennlinie, 213539);
ZEMO_EINST(TabSort, 213540);
ZEMO_EINST(QuotientBasis, 213544);
ZEMO_EINST(SplNummer, 213548);
ZEMO_EINST(HTMLLoeschen, 213549);
ZEMO_EINST(SplNamen, 213550);
ZEMO_EINST(EinzelErgebWerten, 213551);
ZEMO_EINST(SpielNrAnzeigen, 213552);
ZEMO_EINST(SplNummerPrefix, 213553);
ZEMO_EINST(SpielNrPrefix, 213564);
ZEMO_EINST(Gebuehr, 213575);
ZEMO_EINST(Feiertage, 213584);
ZEMO_EINST(MySQLStaffelID, 216944);
ZEMO_EINST(Farben, 216956);
ZEMO_EINST(HTMLLinkAktiv, 216996);
ZEMO_EINST(HTMLScriptAktiv, 216997);
ZEMO_EINST(HTMLLinkText, 216998);
ZEMO_EINST(HTMLLinkAdresse, 217099);
ZEMO_EINST(WordVorlageBenutzen, 217200);
ZEMO_EINST(WordBriefkopf, 217201);
ZEMO_EINST(WordAnzeigen, 217202);
ZEMO_EINST(WordVorlage, 217203);
ZEMO_EINST(QuittungArt, 217360);
ZEMO_EINST(QuittungOrt, 217421);
ZEMO_EINST(QuittungEuro, 217482);
ZEMO_EINST(QuittungCent, 217486);
ZEMO_EINST(QuittungDatum, 217496);
ZEMO_EINST(AnschriftTitel, 217504);
ZEMO_EINST(LetzteHinSpiel, 217690);
ZEMO_EINST(ErsatzPktWerten, 217691);
ZEMO_EINST(Ergebniseingabe, 217692);
ZEMO_EINST(CheckRunde, 217693);
ZEMO_EINST(CheckStammMin, 217694);
ZEMO_EINST(CheckErsatzMin, 217695);
ZEMO_EINST(LigaMarke3, 217696);
ZEMO_EINST(Kontoinhaber, 217697);
ZEMO_EINST(PDFKopfIndividuell, 217723);
ZEMO_EINST(PDFKopf, 217724);
ZEMO_EINST(PDFLogo, 217916);
ZEMO_EINST(QuotErfolg, 218024);
ZEMO_EINST(QuotSieg, 218032);
ZEMO_EINST(QuotPos, 218040);
ZEMO_EINST(IsLive, 218048);
ZEMO_EINST(LiveWert, 218052);

static_assert(sizeof(LigaDaten) == kLigaGroesse);
ZEMO_OFFSET(LigaDaten, Spieler, 48384);
ZEMO_OFFSET(LigaDaten, Spiele, 72384);
ZEMO_OFFSET(LigaDaten, Einstellungen, kEinstellungenOffset);
// Alignment 1 for the whole record means every member has alignment 1. No padding exists anywhere,
// and LigaDateiLesen can memcpy LigaEinstellungen from any byte offset of the buffer.
static_assert(alignof(LigaDaten) == 1);

#undef ZEMO_EINST
#undef ZEMO_OFFSET

}  // namespace zemo
