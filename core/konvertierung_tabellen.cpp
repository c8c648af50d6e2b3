/*
 * Builds the table the converter reads, once. For each older file generation it holds lists of
 * moves that say where each field of a team, player or match slot, and of the settings, lay in the
 * old record, and where it goes in the current one. Helper functions build the parts the
 * generations share, each with its own offsets; every generation then adds its own moves and fixed
 * values. Umsetzen applies a list in order onto a freshly reset record, so a later move over the
 * same bytes wins, and a field no move names keeps its reset value unless Umsetzen sets it.
 */
#include "core/konvertierung_tabellen.h"

#include <cstddef>
#include <type_traits>

#include "core/liga_daten.h"
#include "core/zahlen.h"

namespace zemo::konvertierung {

namespace {

// Capacity of a text field (or of the texts of an array of them).
template <typename F>
constexpr int Kap = static_cast<int>(std::remove_all_extents_t<F>::Kapazitaet);

// Offsets in the new record: within a slot, and for the settings within the whole record.
#define ZEMO_AB(typ, feld) static_cast<int>(offsetof(typ, feld))
// Gives a settings field's offset within the whole record. It is meant for moves whose target is
// the record's first byte, as Umsetzen uses for the settings list.
#define ZEMO_E(feld) static_cast<int>(kEinstellungenOffset + offsetof(LigaEinstellungen, feld))

// Copies n bytes as they are, so it suits only fields whose old and new encoding agree. Anwenden
// skips a move that would reach past the end of its slot.
Zug B(int von, int nach, int n = 1) { return {Art::Bytes, von, nach, n}; }
// Copies a text: Anwenden reads the old length byte, cuts it to kap and copies that many
// characters. An old text longer than the new field is therefore shortened and never spills over.
Zug T(int von, int nach, int kap) { return {Art::Text, von, nach, kap}; }
// Reads nothing from the old file and writes `wert` n bytes wide: 8 as a little-endian double, 4
// and 2 as integers, any other width as one byte.
Zug W(int nach, int n, double wert) { return {Art::Wert, 0, nach, n, 1, 0, 0, wert}; }
// Writes only a text's length byte, as 0; the bytes behind it keep what the reset left there.
Zug L(int nach) { return {Art::Leeren, 0, nach, 0}; }

// A text move whose capacity comes from the new field.
#define TX(von, typ, feld) T(von, ZEMO_AB(typ, feld), Kap<decltype(typ::feld)>)
// The capacity comes from the settings field, so a new field wider than the old one takes the
// whole old text, and a narrower one cuts it.
#define TE(von, feld) T(von, ZEMO_E(feld), Kap<decltype(LigaEinstellungen::feld)>)

// --- address layouts, relative to the old block and the AnschriftDaten --------------------

#define AN(von, feld) TX(von, AnschriftDaten, feld)

// Short blocks of the oldest files (team captain, division manager).
const std::vector<Zug> kLayoutA = {AN(0, Name),   AN(26, Strasse), AN(47, Ort),   AN(73, Telefon),
                                   AN(89, Mobil), AN(105, Fax),    AN(121, EMail)};
// Ort and every field after it lie five bytes later than in layout A.
const std::vector<Zug> kLayoutB = {AN(0, Name),   AN(26, Strasse), AN(52, Ort),   AN(78, Telefon),
                                   AN(94, Mobil), AN(110, Fax),    AN(126, EMail)};
// Layout B plus the Dienst text at 177.
const std::vector<Zug> kLayoutBDienst = {AN(0, Name),     AN(26, Strasse), AN(52, Ort),
                                         AN(78, Telefon), AN(94, Mobil),   AN(110, Fax),
                                         AN(126, EMail),  AN(177, Dienst)};
// Vorname sits at 26, after the name, so every later field lies 26 bytes further on than in layout
// B; for example, Dienst moves from 177 to 203.
const std::vector<Zug> kLayoutC = {AN(0, Name),  AN(26, Vorname),  AN(52, Strasse),
                                   AN(78, Ort),  AN(104, Telefon), AN(120, Mobil),
                                   AN(136, Fax), AN(152, EMail),   AN(203, Dienst)};
// The division manager's block of the same generations carries the bank lines as well.
const std::vector<Zug> kLayoutCBank = {
    AN(0, Name),  AN(26, Vorname), AN(52, Strasse), AN(78, Ort),  AN(104, Telefon), AN(120, Mobil),
    AN(136, Fax), AN(152, EMail),  AN(203, Dienst), AN(219, BLZ), AN(232, Konto),   AN(245, Bank)};
// Hall blocks: the oldest one of 94 bytes, the later one of 99 bytes.
const std::vector<Zug> kHalleH1 = {AN(0, Name), AN(31, Strasse), AN(52, Ort), AN(78, Telefon)};
// Strasse is five bytes wider than in H1, so Ort and Telefon lie five bytes further on.
const std::vector<Zug> kHalleH2 = {AN(0, Name), AN(31, Strasse), AN(57, Ort), AN(83, Telefon)};
// The current layout; team addresses never carried the bank lines.
const std::vector<Zug> kLayoutAktuellOhneBank = {AN(0, Name),  AN(26, Vorname),  AN(52, Strasse),
                                                 AN(88, Ort),  AN(114, Telefon), AN(140, Mobil),
                                                 AN(156, Fax), AN(182, EMail),   AN(233, Dienst)};
// BLZ, Konto and Bank follow Dienst. Only the division manager's block uses this list; the team
// blocks of the same generations use the one above.
const std::vector<Zug> kLayoutAktuell = {
    AN(0, Name),  AN(26, Vorname), AN(52, Strasse), AN(88, Ort),  AN(114, Telefon), AN(140, Mobil),
    AN(156, Fax), AN(182, EMail),  AN(233, Dienst), AN(249, BLZ), AN(262, Konto),   AN(275, Bank)};

#undef AN

// Address record a (1..6) of a team slot.
int Anschrift(int a) {
    // Addresses count from 1. For example, address 3 starts two AnschriftDaten sizes after the
    // Anschriften field.
    return ZEMO_AB(TeamDaten, Anschriften) + (a - 1) * static_cast<int>(sizeof(AnschriftDaten));
}

// Makes kAnschriften blocks: the old ones lie `schritt` apart from `von`, and each goes into the
// next address of the new slot. With von 511 and schritt 301, the old blocks start at 511, 812,
// 1113 and so on.
std::vector<Block> SechsBloecke(int von, int schritt, const std::vector<Zug>* layout) {
    std::vector<Block> b;
    for (int a = 1; a <= kAnschriften; ++a)
        b.push_back({von + schritt * (a - 1), Anschrift(a), layout});
    return b;
}

// --- team moves ----------------------------------------------------------------------------

constexpr int kKader = ZEMO_AB(TeamDaten, Kader);
// The roster's offset plus the offset of Ersatz within one entry: where the code text of the first
// roster entry lies in the new slot.
constexpr int kKaderText = kKader + static_cast<int>(offsetof(KaderEintrag, Ersatz));

// Name (twice), number and the first n roster entries; every generation starts so.
std::vector<Zug> TeamKopf(int teamNr, int kaderVon, int kaderAnzahl) {
    // The old name at 0 fills both Name and Vereinsname. Each old roster entry takes 9 bytes: 2
    // raw bytes, then a text of capacity 6 with its length byte, so 2 + 7 = 9. Both roster moves
    // repeat for kaderAnzahl entries, 9 bytes apart in both records.
    return {TX(0, TeamDaten, Name), TX(0, TeamDaten, Vereinsname),
            B(teamNr, ZEMO_AB(TeamDaten, TeamNr)),
            // Spieler and ErsatzKenn as they are, the code as a text.
            B(kaderVon, kKader, 2).mal(kaderAnzahl, 9, 9),
            T(kaderVon + 2, kKaderText, 6).mal(kaderAnzahl, 9, 9)};
}

std::vector<Zug> Plus(std::vector<Zug> a, const std::vector<Zug>& b) {
    // Appends b after a. The order matters, because Anwenden applies the moves in list order.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ten blocked names, 21 bytes apart. In G8 they fill 2347 to 2556, so the blocked codes follow at
// 2557.
Zug SperrNamen(int von) { return TX(von, TeamDaten, SperrName).mal(10, 21, 21); }
// Ten codes, 7 bytes apart. In G8 they run from 2557 to 2626, right before Zurueckgezogen at 2627.
Zug SperrKennungen(int von) { return TX(von, TeamDaten, SperrKenn).mal(10, 7, 7); }
// Every generation that calls this reads from 328, in the same place.
Zug Aufstellungen() { return B(328, ZEMO_AB(TeamDaten, Aufstellung), 180 + 3); }  // with the flags
std::vector<Zug> Marken01() {
    // Gives TeamMarke1 the byte 0 and TeamMarke2 the byte 1. G8 copies both marks from its own
    // file instead.
    return {W(ZEMO_AB(TeamDaten, TeamMarke1), 1, 0), W(ZEMO_AB(TeamDaten, TeamMarke2), 1, 1)};
}

// --- player moves --------------------------------------------------------------------------

// Birth date, names, the association number (from G3 on) and the first n flags from Jugend.
std::vector<Zug> Spieler(int vorname, int spielerNr, int flagsVon, int flags) {
    // Nachname always starts at 11 in the old slot, while Vorname lies at 27 or 37 depending on
    // the generation. The `flags` bytes from flagsVon are copied as they are onto Jugend and the
    // fields after it.
    std::vector<Zug> z = {TX(0, SpielerDaten, GebDatum), TX(11, SpielerDaten, Nachname),
                          TX(vorname, SpielerDaten, Vorname),
                          B(flagsVon, ZEMO_AB(SpielerDaten, Jugend), flags)};
    // A negative spielerNr, as G1 and G2 pass, adds no move, so the number keeps its reset value.
    if (spielerNr >= 0) z.push_back(TX(spielerNr, SpielerDaten, SpielerNr));
    return z;
}

// --- match moves ---------------------------------------------------------------------------

constexpr int kEinsatz = ZEMO_AB(SpielDaten, Einsatz);

// Teams, date, time, line-ups (n players a side, side 2 `schritt` after side 1), singles
// and doubles line-ups, the game results of n games, status, score and walkover.
std::vector<Zug> SpielKopf(int einsatzJeSeite, int einsatzSchritt, int aufstellung, int ergebnis,
                           int spiele, int status) {
    // In the old slot, the teams lie at 0, the date at 2, the time at 13 and the line-ups from 19.
    // Side 2 lies einsatzSchritt after side 1 there, and 30 after in the new slot. The doubles
    // follow the 12 singles bytes directly. Status 223 puts Kampflos at 228, so G8's Verlegt
    // starts at 229.
    return {B(0, ZEMO_AB(SpielDaten, HeimTeam), 2),
            TX(2, SpielDaten, Datum),
            TX(13, SpielDaten, Uhrzeit),
            B(19, kEinsatz, einsatzJeSeite).mal(2, einsatzSchritt, 30),
            B(aufstellung, ZEMO_AB(SpielDaten, Aufstellung), 12),
            B(aufstellung + 12, ZEMO_AB(SpielDaten, Doppel), 12),
            B(ergebnis, ZEMO_AB(SpielDaten, SpielErgebnis), spiele),
            B(status, ZEMO_AB(SpielDaten, Status), 1),
            B(status + 1, ZEMO_AB(SpielDaten, SpieleHeim), 4),
            B(status + 5, ZEMO_AB(SpielDaten, Kampflos), 1)};
}

// Verlegt, Abbruch, BeideKampflos and the match number (G4 on).
std::vector<Zug> SpielSonder(int verlegt, int spielNr) {
    // Verlegt takes two bytes and BeideKampflos the third. A generation passing status + 6
    // therefore continues right after SpielKopf, for example 123 + 6 = 129.
    return {B(verlegt, ZEMO_AB(SpielDaten, Verlegt), 2),
            B(verlegt + 2, ZEMO_AB(SpielDaten, BeideKampflos), 1),
            TX(spielNr, SpielDaten, SpielNr)};
}

// --- settings moves ------------------------------------------------------------------------

// The part every generation shares in its own places.
struct EinstOrte {
    // Old offsets of the settings every generation has. A persHTML of -1 means the file has none.
    // altSchritt is the old distance between two AltListe entries.
    int region, liga, saison, minEinzel, spielsystem, dateiName, html, autoSaetze, homepage,
        altListe, altSchritt, gebDatum, persHTML;
};

std::vector<Zug> Einstellungen(const EinstOrte& o, bool systemPlusEins, bool achtSaetze) {
    // The new distance between two AltListe entries.
    const int kAlt = static_cast<int>(sizeof(AltEintrag));
    // With systemPlusEins, which only G1 passes, the old play-system byte is raised by one. The
    // byte after it always becomes LigaMarke1. The AltListe texts lie at +0 and +26 with capacity
    // 25, so the byte follows at +52.
    std::vector<Zug> z = {
        TE(o.region, Region),
        TE(o.liga, Liga),
        B(o.saison, ZEMO_E(Saison), 4),
        B(o.minEinzel, ZEMO_E(MinEinzel), 2),
        systemPlusEins ? Zug{Art::PlusEins, o.spielsystem, ZEMO_E(Spielsystem), 1}
                       : B(o.spielsystem, ZEMO_E(Spielsystem)),
        B(o.spielsystem + 1, ZEMO_E(LigaMarke1)),
        TE(o.dateiName, DateiName),
        B(o.autoSaetze, ZEMO_E(AutoSaetze)),
        TE(o.homepage, Homepage),
        B(o.gebDatum, ZEMO_E(GebDatumPflicht)),
        // the HTML option sets: six to Tabelle .. Sonstige, then the frame set (the seventh
        // of seven, the eighth of eight; the old seventh of eight is not carried)
        B(o.html, ZEMO_E(HTMLTabelle), 6 * 12),
        B(o.html + (achtSaetze ? 7 : 6) * 12, ZEMO_E(HTMLFrame), 12),
        // AltListe: two texts and a byte per entry
        T(o.altListe, ZEMO_E(AltListe) + ZEMO_AB(AltEintrag, Text1), 25)
            .mal(20, o.altSchritt, kAlt),
        T(o.altListe + 26, ZEMO_E(AltListe) + ZEMO_AB(AltEintrag, Text2), 25)
            .mal(20, o.altSchritt, kAlt),
        B(o.altListe + 52, ZEMO_E(AltListe) + ZEMO_AB(AltEintrag, Wert))
            .mal(20, o.altSchritt, kAlt),
    };
    // Skipped when persHTML is negative, as for G1, which then writes PersHTML itself.
    if (o.persHTML >= 0) z.push_back(B(o.persHTML, ZEMO_E(PersHTML), 5));  // .. Punkte
    return z;
}

constexpr int kFeiertagGroesse = static_cast<int>(sizeof(FeiertagDaten));
// Kalender copies this many old bytes unchanged, so each generation that calls it must hold its
// calendar in the new layout.
constexpr int kFeiertageGroesse = kFeiertage * kFeiertagGroesse;

// Trennlinie, SplNummer .. EinzelErgebWerten, SpielNrAnzeigen and the two prefixes.
std::vector<Zug> Anzeige(int trennlinie, int splNummer, int spielNrAnzeigen, int splPrefix,
                         int spielNrPrefix) {
    // SpielNrAnzeigen and SpielNrPrefix are skipped when their offsets are negative, as G3 passes
    // for both, and then keep their reset values.
    std::vector<Zug> z = {B(trennlinie, ZEMO_E(Trennlinie)), B(splNummer, ZEMO_E(SplNummer), 4),
                          TE(splPrefix, SplNummerPrefix)};
    if (spielNrAnzeigen >= 0) z.push_back(B(spielNrAnzeigen, ZEMO_E(SpielNrAnzeigen)));
    if (spielNrPrefix >= 0) z.push_back(TE(spielNrPrefix, SpielNrPrefix));
    return z;
}

std::vector<Zug> Kalender(int von) { return {B(von, ZEMO_E(Feiertage), kFeiertageGroesse)}; }

// Six titles, 31 bytes apart in both records.
std::vector<Zug> Titel(int von) { return {TE(von, AnschriftTitel).mal(6, 31, 31)}; }

// Ergebniseingabe, the team check settings with LigaMarke3, Kontoinhaber, PDFKopfIndividuell.
std::vector<Zug> Spaete(int ergebnis, int pdf) {
    // Ergebniseingabe, then 4 bytes onto CheckRunde and the fields after it, then the Kontoinhaber
    // text at ergebnis + 5. The PDF byte lies elsewhere and has its own offset.
    return {B(ergebnis, ZEMO_E(Ergebniseingabe)), B(ergebnis + 1, ZEMO_E(CheckRunde), 4),
            TE(ergebnis + 5, Kontoinhaber), B(pdf, ZEMO_E(PDFKopfIndividuell))};
}

// --- the generations -----------------------------------------------------------------------

// Values a field gets that the reset does not give it. Fields the table sets to the value
// the reset stores anyway (Spieltag 5, empty texts, zero flags, MatrixDatei "Original",
// Punkte 1 ...) are left to the reset.
std::vector<Generation> Erstellen() {
    // The date value that G7 writes into SpielReserve and Genehmigt.
    const double k1980 = DatumWert(1980, 1, 1);
    // LigaKonvertieren tries the generations in the order of this list, each only when the file's
    // size lies in that generation's range.
    std::vector<Generation> g;

    // G8
    {
        Generation x{"6.0", 206800, 207799, 206856, 200488, true,
                     3024,  48384,  96,     72384,  456,    63840};
        // G8's team slot holds the team marks itself, copied as two bytes from 3016; the other
        // generations call Marken01 instead.
        x.team =
            Plus(TeamKopf(57, 58, 30),
                 {Aufstellungen(), TX(2317, TeamDaten, Zeit), TX(2323, TeamDaten, Zeit2),
                  B(2329, ZEMO_AB(TeamDaten, Spieltag), 2), TX(2331, TeamDaten, Ballfarbe),
                  SperrNamen(2347), SperrKennungen(2557),
                  B(2627, ZEMO_AB(TeamDaten, Zurueckgezogen), 2), TX(2629, TeamDaten, IndividNr),
                  TX(2640, TeamDaten, Homepage), B(2721, ZEMO_AB(TeamDaten, VerlegBefreit)),
                  B(2724, ZEMO_AB(TeamDaten, TeamReserve), 4),
                  B(3016, ZEMO_AB(TeamDaten, TeamMarke1), 2)});
        // Six team addresses, 301 bytes apart from 511, without bank lines.
        x.teamAnschriften = SechsBloecke(511, 301, &kLayoutAktuellOhneBank);
        // Nine flag bytes from 79, so Wechsel follows at 88.
        x.spieler = Plus(Spieler(37, 63, 79, 9), {B(88, ZEMO_AB(SpielerDaten, Wechsel), 2),
                                                  B(92, ZEMO_AB(SpielerDaten, SpielerReserve), 4)});
        // Twenty games from 103, so the 100 set bytes start at 123.
        x.spiel = Plus(
            SpielKopf(30, 30, 79, 103, 20, 223),
            {B(123, ZEMO_AB(SpielDaten, Saetze), 100), B(229, ZEMO_AB(SpielDaten, Verlegt), 2),
             B(231, ZEMO_AB(SpielDaten, BeideKampflos)),
             B(232, ZEMO_AB(SpielDaten, SpielKampflos), 20), TX(272, SpielDaten, SpielNr),
             B(276, ZEMO_AB(SpielDaten, Spielsystem)), B(280, ZEMO_AB(SpielDaten, Spielbeginn), 8),
             B(288, ZEMO_AB(SpielDaten, Spielende), 8),
             B(296, ZEMO_AB(SpielDaten, EinheitTrikotHeim), 4),
             B(304, ZEMO_AB(SpielDaten, SpielReserve), 16),
             B(320, ZEMO_AB(SpielDaten, Genehmigt), 8), TX(390, SpielDaten, BerichtAcceptHeim),
             TX(421, SpielDaten, BerichtAcceptGast)});
        // achtSaetze is true, so the frame set comes from the eighth HTML set, at 200543 + 84.
        x.einstellungen = Plus(
            Einstellungen({200365, 200426, 200488, 200492, 200494, 200522, 200543, 200639, 200641,
                           200722, 79, 202302, 202334},
                          false, true),
            Plus(Plus({B(200496, ZEMO_E(MinEinzelHin), 5), B(200501, ZEMO_E(SystemVariabel), 21),
                       TE(202303, MatrixDatei), B(206490, ZEMO_E(LetzteHinSpiel)),
                       B(206848, ZEMO_E(IsLive)), B(206852, ZEMO_E(LiveWert), 4)},
                      Anzeige(202339, 202348, 202352, 202353, 202364)),
                 Plus(Plus(Kalender(202384), Titel(206304)), Spaete(206492, 206523))));
        x.staffelleiter = {200064, ZEMO_E(Staffelleiter), &kLayoutAktuell};
        g.push_back(std::move(x));
    }
    // G7
    {
        // The moves here are G8's, except that SpielNr lies at 252 and the match's play system at
        // 256, and the fields G8 reads from its file are given fixed values.
        Generation x{"5.0", 143800, 145799, 144800, 138436, true,
                     2722,  43552,  90,     66052,  257,    35980};
        // TeamReserve becomes a 4-byte integer 0.
        x.team = Plus(
            TeamKopf(57, 58, 30),
            {Aufstellungen(), TX(2317, TeamDaten, Zeit), TX(2323, TeamDaten, Zeit2),
             B(2329, ZEMO_AB(TeamDaten, Spieltag), 2), TX(2331, TeamDaten, Ballfarbe),
             SperrNamen(2347), SperrKennungen(2557), B(2627, ZEMO_AB(TeamDaten, Zurueckgezogen), 2),
             TX(2629, TeamDaten, IndividNr), TX(2640, TeamDaten, Homepage),
             B(2721, ZEMO_AB(TeamDaten, VerlegBefreit)), W(ZEMO_AB(TeamDaten, TeamReserve), 4, 0)});
        x.team = Plus(x.team, Marken01());
        x.teamAnschriften = SechsBloecke(511, 301, &kLayoutAktuellOhneBank);
        x.spieler = Plus(Spieler(37, 63, 79, 9), {B(88, ZEMO_AB(SpielerDaten, Wechsel), 2),
                                                  W(ZEMO_AB(SpielerDaten, SpielerReserve), 4, 0)});
        // Spielbeginn and Spielende become 8-byte doubles of 0, and the four EinheitTrikot bytes
        // become 0 each. Both SpielReserve doubles and Genehmigt get k1980; the two accept texts
        // are emptied.
        x.spiel = Plus(
            SpielKopf(30, 30, 79, 103, 20, 223),
            {B(123, ZEMO_AB(SpielDaten, Saetze), 100), B(229, ZEMO_AB(SpielDaten, Verlegt), 2),
             B(231, ZEMO_AB(SpielDaten, BeideKampflos)),
             B(232, ZEMO_AB(SpielDaten, SpielKampflos), 20), TX(252, SpielDaten, SpielNr),
             B(256, ZEMO_AB(SpielDaten, Spielsystem)), W(ZEMO_AB(SpielDaten, Spielbeginn), 8, 0),
             W(ZEMO_AB(SpielDaten, Spielende), 8, 0),
             W(ZEMO_AB(SpielDaten, EinheitTrikotHeim), 1, 0).mal(4, 0, 1),
             W(ZEMO_AB(SpielDaten, SpielReserve), 8, k1980).mal(2, 0, 8),
             W(ZEMO_AB(SpielDaten, Genehmigt), 8, k1980), L(ZEMO_AB(SpielDaten, BerichtAcceptHeim)),
             L(ZEMO_AB(SpielDaten, BerichtAcceptGast))});
        // IsLive becomes the byte 0 and LiveWert a 4-byte 0.
        x.einstellungen = Plus(
            Einstellungen({138313, 138374, 138436, 138440, 138442, 138470, 138491, 138587, 138589,
                           138670, 79, 140250, 140282},
                          false, true),
            Plus(Plus({B(138444, ZEMO_E(MinEinzelHin), 5), B(138449, ZEMO_E(SystemVariabel), 21),
                       TE(140251, MatrixDatei), B(144442, ZEMO_E(LetzteHinSpiel)),
                       W(ZEMO_E(IsLive), 1, 0), W(ZEMO_E(LiveWert), 4, 0)},
                      Anzeige(140287, 140296, 140300, 140301, 140312)),
                 Plus(Plus(Kalender(140336), Titel(144256)), Spaete(144444, 144475))));
        x.staffelleiter = {138012, ZEMO_E(Staffelleiter), &kLayoutAktuell};
        g.push_back(std::move(x));
    }
    // G6
    {
        Generation x{"4.0", 107000, 107999, 107032, 101028, true,
                     2517,  40272,  88,     62272,  137,    19180};
        // Every team's Ballfarbe is set to the text "Weiss", cut to 15 characters if need be; no
        // old bytes are read.
        x.team = Plus(
            TeamKopf(57, 58, 30),
            {Aufstellungen(), TX(2137, TeamDaten, Zeit), B(2143, ZEMO_AB(TeamDaten, Spieltag)),
             Zug{Art::TextWert, 0, ZEMO_AB(TeamDaten, Ballfarbe), 15, 1, 0, 0, 0, "Weiss"},
             SperrNamen(2144), SperrKennungen(2354), B(2424, ZEMO_AB(TeamDaten, Zurueckgezogen)),
             TX(2425, TeamDaten, IndividNr), TX(2436, TeamDaten, Homepage)});
        x.team = Plus(x.team, Marken01());
        // Six team addresses, 271 bytes apart from 511, in layout C.
        x.teamAnschriften = SechsBloecke(511, 271, &kLayoutC);
        // Seven flag bytes from 79, so Wechsel lies at 86.
        x.spieler = Plus(Spieler(37, 63, 79, 7), {B(86, ZEMO_AB(SpielerDaten, Wechsel), 2)});
        // With status at 123, SpielSonder starts at 129, and the match's own play system follows
        // at 136.
        x.spiel = Plus(SpielKopf(30, 30, 79, 103, 20, 123),
                       Plus(SpielSonder(129, 132), {B(136, ZEMO_AB(SpielDaten, Spielsystem))}));
        // No Spaete moves are made, so Ergebniseingabe, CheckRunde, Kontoinhaber and
        // PDFKopfIndividuell keep their reset values.
        x.einstellungen = Plus(
            Einstellungen({100903, 100964, 101028, 101032, 101034, 101057, 101078, 101174, 101176,
                           101257, 79, 102837, 102869},
                          false, true),
            Plus(Plus({B(101036, ZEMO_E(SystemVariabel), 21), B(107026, ZEMO_E(LetzteHinSpiel))},
                      Anzeige(102874, 102880, 102884, 102885, 102896)),
                 Plus(Kalender(102920), Titel(106840))));
        x.staffelleiter = {100632, ZEMO_E(Staffelleiter), &kLayoutCBank};
        g.push_back(std::move(x));
    }
    // G1
    {
        // Twenty roster entries from 22, with the team number at 21 and 16 games per match.
        Generation x{"3.0x", 50000, 55999, 54056, 52840, false, 744, 11904, 45, 23154, 105, 14700};
        x.team = Plus(TeamKopf(21, 22, 20),
                      {TX(458, TeamDaten, Zeit), SperrNamen(464), SperrKennungen(674)});
        // Only two addresses: the block at 202 goes into address 1, and the hall block at 364 into
        // address 2.
        x.teamAnschriften = {{202, Anschrift(1), &kLayoutA}, {364, Anschrift(2), &kHalleH1}};
        x.spieler = Spieler(27, -1, 43, 2);
        x.spiel = SpielKopf(20, 20, 59, 83, 16, 99);
        // The play system is raised by one, and a persHTML of -1 means no PersHTML move is made.
        x.einstellungen = Einstellungen(
            {52716, 52777, 52840, 52844, 52846, 52848, 52869, 52953, 52954, 52995, 53, 54055, -1},
            true, false);
        // PersHTML and Nummerierung are kept by the reset; this generation sets them to 0.
        x.einstellungen.push_back(W(ZEMO_E(PersHTML), 1, 0));
        x.einstellungen.push_back(W(ZEMO_E(Nummerierung), 1, 0));
        x.staffelleiter = {52554, ZEMO_E(Staffelleiter), &kLayoutA};
        // Umsetzen computes LetzteHinSpiel from the converted matches instead of reading it. G2 to
        // G5 do the same.
        x.letzteHinSpielNeu = true;
        g.push_back(std::move(x));
    }
    // G2
    {
        // Unlike G1, the team number lies at 57, there are 25 roster entries and a Spieltag byte,
        // and the play system is taken as it is.
        Generation x{"3.1x oder ZEMO 3.2x",
                     57000,
                     60999,
                     59272,
                     58020,
                     true,
                     843,
                     13488,
                     47,
                     25238,
                     116,
                     16240};
        x.team = Plus(TeamKopf(57, 58, 25),
                      {TX(555, TeamDaten, Zeit), B(561, ZEMO_AB(TeamDaten, Spieltag)),
                       SperrNamen(562), SperrKennungen(772)});
        // The hall block is in layout H2.
        x.teamAnschriften = {{283, Anschrift(1), &kLayoutA}, {455, Anschrift(2), &kHalleH2}};
        x.spieler = Spieler(27, -1, 43, 2);
        x.spiel = SpielKopf(25, 25, 69, 93, 16, 109);
        x.einstellungen = Einstellungen({57896, 57957, 58020, 58024, 58026, 58028, 58049, 58133,
                                         58134, 58175, 53, 59235, 59267},
                                        false, false);
        x.staffelleiter = {57718, ZEMO_E(Staffelleiter), &kLayoutA};
        x.letzteHinSpielNeu = true;
        g.push_back(std::move(x));
    }
    // G3
    {
        // Vorname lies at 37 and SpielerNr at 63 here.
        Generation x{"3.30-3.32", 70000, 76999, 76764, 75484, true,
                     1091,        17456, 83,    38206, 132,   18480};
        x.team = Plus(TeamKopf(57, 58, 25),
                      {TX(803, TeamDaten, Zeit), B(809, ZEMO_AB(TeamDaten, Spieltag)),
                       SperrNamen(810), SperrKennungen(1020)});
        x.teamAnschriften = {{511, Anschrift(1), &kLayoutB}, {704, Anschrift(2), &kHalleH2}};
        x.spieler = Spieler(37, 63, 79, 2);
        // 25 players a side, but side 2 starts 30 bytes after side 1 in the old slot.
        x.spiel = SpielKopf(25, 30, 79, 103, 16, 123);
        x.einstellungen = Plus(Einstellungen({75359, 75420, 75484, 75488, 75490, 75492, 75513,
                                              75597, 75599, 75650, 53, 76710, 76742},
                                             false, false),
                               Anzeige(76747, 76748, -1, 76752, -1));
        x.staffelleiter = {75166, ZEMO_E(Staffelleiter), &kLayoutB};
        x.letzteHinSpielNeu = true;
        g.push_back(std::move(x));
    }
    // G4
    {
        Generation x{"3.33-3.36", 77000, 77999, 77896, 76604, true,
                     1091,        17456, 83,    38206, 136,   19040};
        x.team = Plus(
            TeamKopf(57, 58, 30),
            {Aufstellungen(), TX(803, TeamDaten, Zeit), B(809, ZEMO_AB(TeamDaten, Spieltag)),
             SperrNamen(810), SperrKennungen(1020), B(1090, ZEMO_AB(TeamDaten, Zurueckgezogen))});
        // The first block carries Dienst at 177.
        x.teamAnschriften = {{511, Anschrift(1), &kLayoutBDienst}, {704, Anschrift(2), &kHalleH2}};
        x.spieler = Spieler(37, 63, 79, 4);
        x.spiel = Plus(SpielKopf(30, 30, 79, 103, 16, 123), SpielSonder(129, 132));
        x.einstellungen = Plus(Einstellungen({76479, 76540, 76604, 76608, 76610, 76612, 76633,
                                              76717, 76719, 76770, 53, 77830, 77862},
                                             false, false),
                               Anzeige(77867, 77868, 77872, 77873, 77884));
        // The names of the first 50 calendar entries are cleared (the reset empties all 60).
        x.einstellungen.push_back(
            L(ZEMO_E(Feiertage) + ZEMO_AB(FeiertagDaten, Name)).mal(50, 0, kFeiertagGroesse));
        x.staffelleiter = {76286, ZEMO_E(Staffelleiter), &kLayoutBDienst};
        // No match slot of this generation holds a play system, so Umsetzen gives each match the
        // league's one.
        x.spielsystemDerLiga = true;
        x.letzteHinSpielNeu = true;
        g.push_back(std::move(x));
    }
    // G5
    {
        Generation x{"3.40-3.45", 85000, 90999, 89856, 84628, true,
                     1492,        23872, 88,    45872, 137,   19180};
        x.team = Plus(
            TeamKopf(57, 58, 30),
            {Aufstellungen(), TX(1152, TeamDaten, Zeit), B(1158, ZEMO_AB(TeamDaten, Spieltag)),
             SperrNamen(1159), SperrKennungen(1369), B(1439, ZEMO_AB(TeamDaten, Zurueckgezogen)),
             TX(1440, TeamDaten, IndividNr), TX(1451, TeamDaten, Homepage)});
        x.team = Plus(x.team, Marken01());
        // In the old slot, two layout-C blocks at 511 and 782 come first and the hall at 1053
        // last. The second block goes into address 3 and the hall into address 2.
        x.teamAnschriften = {{511, Anschrift(1), &kLayoutC},
                             {782, Anschrift(3), &kLayoutC},
                             {1053, Anschrift(2), &kHalleH2}};
        x.spieler = Plus(Spieler(37, 63, 79, 6), {B(86, ZEMO_AB(SpielerDaten, Wechsel), 2)});
        x.spiel = Plus(SpielKopf(30, 30, 79, 103, 16, 123),
                       Plus(SpielSonder(129, 132), {B(136, ZEMO_AB(SpielDaten, Spielsystem))}));
        // The Flag moves added below overwrite the first byte of each calendar entry that Kalender
        // copies here. This works only because they come later in the list.
        x.einstellungen = Plus(Einstellungen({84503, 84564, 84628, 84632, 84634, 84657, 84678,
                                              84762, 84764, 84815, 79, 86395, 86427},
                                             false, false),
                               Plus(Plus({B(84636, ZEMO_E(SystemVariabel), 21)},
                                         Anzeige(86432, 86440, 86444, 86445, 86456)),
                                    Kalender(86480)));
        // This generation knew more kinds of calendar entries: any but a holiday becomes 1.
        x.einstellungen.push_back(Zug{Art::Flag, 86480, ZEMO_E(Feiertage), 1}.mal(
            kFeiertage, kFeiertagGroesse, kFeiertagGroesse));
        x.staffelleiter = {84232, ZEMO_E(Staffelleiter), &kLayoutCBank};
        x.letzteHinSpielNeu = true;
        g.push_back(std::move(x));
    }
    return g;
}

#undef TE
#undef TX
#undef ZEMO_E
#undef ZEMO_AB

}  // namespace

// Built on the first call and kept from then on. The blocks point at the layout vectors of this
// file, which have static storage.
const std::vector<Generation>& Generationen() {
    static const std::vector<Generation> g = Erstellen();
    return g;
}

}  // namespace zemo::konvertierung
