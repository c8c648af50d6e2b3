// Converting league files of the eight older generations.
//
// The field test builds an old file byte by byte from the old layouts written out below as
// tables (one column per generation, G1 first), puts a distinct value into every field the
// old file has, converts it and reads every field of the new record at its place in the
// current layout. A column entry is an old offset, "+off" for the byte plus one, "?off" for
// a byte reduced to 0 or 1, "-" for a field the conversion leaves as the reset made it,
// "=v" for a field set to v ("=" alone: the empty text), "=L" for the league's game system
// and "=R" for the highest used Hinrunde slot.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "alte_liga.h"
#include "core/konvertierung.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "roh.h"

namespace zemo::test {
namespace {
namespace fs = std::filesystem;

// Message the tests expect as the only text when a file's size or season fits no generation; no
// conversion question comes before it. Lines in the message texts are separated by \r.
const char* const kFormatFalsch =
    "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.";
// Comes right after the conversion question when the answer is Nein, and also after a plausible
// old file the user declines.
const char* const kNichtGeladen = "Die Datei wurde nicht geladen !";
// Expected only through Laden, after the question; a direct LigaKonvertieren call, as in the field
// test, shows the question alone.
const char* const kKonvertiert = "Die Datei wurde erfolgreich konvertiert !";
// Last text, of kind Fehler, when the converted record cannot be stored: no free copy name, or a
// file that cannot be written.
const char* const kSpeicherFehler = "FEHLER BEIM SPEICHERN";

// How a field is written into the old record and read back by Lesen: Text through Roh::text, Byte
// as one byte, I16 as two little-endian bytes put together by hand, I32 and F64 through Roh, and
// Roh as a run of `laenge` raw bytes compared as a string.
enum class Art { Text, Byte, I16, I32, F64, Roh };

using Spalten = std::array<std::string, 8>;

// One line of a layout table: a field, its kind, its offset in the new slot and one old-column
// entry per generation in the notation of the header comment. With `anzahl` above one it stands
// for a run of equal fields.
struct Zeile {
    std::string feld;
    Art art;
    // Relative to the new base passed to Fuellung::Slot; for the settings that base is 0, so these
    // offsets are absolute.
    long neu;  // in the new slot (or record)
    Spalten alt;
    int laenge = 1;  // bytes of a Roh field
    // Entry i lies at neu + i * schrittNeu in the new slot and at old offset + i * schrittAlt[g]
    // in the old one.
    int anzahl = 1;  // repeated entries, `schrittNeu` apart in the new record
    int schrittNeu = 0;
    std::array<int, 8> schrittAlt{};  // their step in the old record
    // Entries with index at or past this count get the reset's value. For example, the squad of G1
    // has 20 entries, so entries 21 to 30 expect the reset record's bytes.
    std::array<int, 8> anzahlAlt{};   // how many of them the generation has (0: all)
};

// Turns a single field into a repeated one with the same old step for every generation. Callers
// overwrite schrittAlt or anzahlAlt afterwards where generations differ, as the squad and AltListe
// rows do. An all "-" row such as Wuensche never reads its old step.
Zeile Wdh(Zeile z, int anzahl, int schrittNeu, int schrittAlt) {
    z.anzahl = anzahl;
    z.schrittNeu = schrittNeu;
    z.schrittAlt.fill(schrittAlt);
    return z;
}

// Column entry for a field the conversion leaves as the reset made it; Fuellung then expects the
// reset record's value at the new offset.
const std::string X = "-";
// One column entry for all eight generations, for fields at the same old place in each of them.
Spalten Alle(const std::string& s) { return {s, s, s, s, s, s, s, s}; }

// --- the old layouts -------------------------------------------------------------------

// The layout tables keep one field a line, old offsets in columns.
// clang-format off
std::vector<Zeile> TeamZeilen() {
    // Offsets are relative to a team slot: the old base is (t - 1) * teamGroesse and the new one
    // TeamOffset(t).
    std::vector<Zeile> z = {
        {"Name", Art::Text, 0, Alle("0")},
        {"Vereinsname", Art::Text, 21, Alle("0")},
        {"TeamNr", Art::Byte, 57, {"21", "57", "57", "57", "57", "57", "57", "57"}},
        {"Aufstellung", Art::Roh, 328, {X, X, X, "328", "328", "328", "328", "328"}, 180},
        {"AufstellungAktiv", Art::Roh, 508, {X, X, X, "508", "508", "508", "508", "508"}, 3},
        {"Zeit", Art::Text, 2317, {"458", "555", "803", "803", "1152", "2137", "2317", "2317"}},
        {"Zeit2", Art::Text, 2323, {X, X, X, X, X, "=", "2323", "2323"}},
        {"Spieltag", Art::Byte, 2329, {"=5", "561", "809", "809", "1158", "2143", "2329", "2329"}},
        {"Spieltag2", Art::Byte, 2330, {X, X, X, X, X, "=0", "2330", "2330"}},
        {"Ballfarbe", Art::Text, 2331, {X, X, X, X, X, "=Weiss", "2331", "2331"}},
        {"Zurueckgezogen", Art::Byte, 2627, {"=0", "=0", "=0", "1090", "1439", "2424", "2627", "2627"}},
        {"Gestrichen", Art::Byte, 2628, {X, X, X, X, X, "=0", "2628", "2628"}},
        {"IndividNr", Art::Text, 2629, {X, X, X, "=", "1440", "2425", "2629", "2629"}},
        {"Homepage", Art::Text, 2640, {X, X, X, "=", "1451", "2436", "2640", "2640"}},
        {"VerlegBefreit", Art::Byte, 2721, {X, X, X, X, X, "=0", "2721", "2721"}},
        {"TeamReserve", Art::I32, 2724, {X, X, X, X, X, X, "=0", "2724"}},
        {"TermineAblehnen", Art::Roh, 2936, Alle(X), 80},
        {"TeamMarke1", Art::Byte, 3016, {X, X, X, X, "=0", "=0", "=0", "3016"}},
        {"TeamMarke2", Art::Byte, 3017, {X, X, X, X, "=1", "=1", "=1", "3017"}},
        Wdh({"Wuensche", Art::Text, 2728, Alle(X)}, 2, 101, 0),
        Wdh({"SperrName", Art::Text, 2347, {"464", "562", "810", "810", "1159", "2144", "2347", "2347"}},
            10, 21, 21),
        Wdh({"SperrKenn", Art::Text, 2557, {"674", "772", "1020", "1020", "1369", "2354", "2557", "2557"}},
            10, 7, 7),
    };
    // How many squad entries each generation holds; the new record has 30, so entries past this
    // count keep the reset's value.
    const std::array<int, 8> kaderAnzahl = {20, 25, 25, 30, 30, 30, 30, 30};
    // `k` is taken by value, so Wdh and the count change a copy before it is appended.
    for (Zeile k : {Zeile{"Kader.Spieler", Art::Byte, 58, {"22", "58", "58", "58", "58", "58", "58", "58"}},
                    Zeile{"Kader.ErsatzKenn", Art::Byte, 59, {"23", "59", "59", "59", "59", "59", "59", "59"}},
                    Zeile{"Kader.Ersatz", Art::Text, 60, {"24", "60", "60", "60", "60", "60", "60", "60"}}}) {
        // Entry i lies 9 * i bytes after the first in both records; for example Kader.Spieler #3
        // of G1 is read from old offset 22 + 18 = 40 and checked at new offset 58 + 18 = 76.
        k = Wdh(k, 30, 9, 9);
        k.anzahlAlt = kaderAnzahl;
        z.push_back(k);
    }

    // The address records: the old blocks of each generation with their inner layouts.
    enum { Name, Vorname, Strasse, Ort, Telefon, Mobil, Fax, EMail, Dienst };
    using Layout = std::map<int, int>;  // field -> offset in the old block
    // Each layout maps a field index of the enum above to its offset inside one old address block.
    // A field missing from a layout has no source in that block, so its column stays "-".
    const Layout A = {{Name, 0}, {Strasse, 26}, {Ort, 47}, {Telefon, 73}, {Mobil, 89}, {Fax, 105}, {EMail, 121}};
    const Layout B = {{Name, 0}, {Strasse, 26}, {Ort, 52}, {Telefon, 78}, {Mobil, 94}, {Fax, 110}, {EMail, 126}};
    // B with an extra Dienst field at 177; only the G4 block uses it.
    Layout B4 = B;
    B4[Dienst] = 177;
    const Layout C = {{Name, 0},    {Vorname, 26}, {Strasse, 52}, {Ort, 78},    {Telefon, 104},
                      {Mobil, 120}, {Fax, 136},    {EMail, 152},  {Dienst, 203}};
    // Short layouts of G1 to G5 with only Name, Strasse, Ort and Telefon; they fill the second new
    // address record.
    const Layout H1 = {{Name, 0}, {Strasse, 31}, {Ort, 52}, {Telefon, 78}};
    const Layout H2 = {{Name, 0}, {Strasse, 31}, {Ort, 57}, {Telefon, 83}};
    // Inner layout of the G7 and G8 blocks, which lie 301 bytes apart from 511 on, the same
    // spacing the new offsets below use.
    const Layout Jetzt = {{Name, 0},    {Vorname, 26}, {Strasse, 52}, {Ort, 88},    {Telefon, 114},
                          {Mobil, 140}, {Fax, 156},    {EMail, 182},  {Dienst, 233}};
    // One old address block: its start inside the old team slot, which new address record (1 to 6)
    // it fills, and its inner layout.
    struct Blk {
        int von, satz;
        const Layout* layout;
    };
    // G1 to G5 are listed here; G6 to G8 are appended by the loop below. An address record with no
    // block in a generation keeps "-" for every field.
    std::array<std::vector<Blk>, 8> bloecke = {{
        {{202, 1, &A}, {364, 2, &H1}},
        {{283, 1, &A}, {455, 2, &H2}},
        {{511, 1, &B}, {704, 2, &H2}},
        {{511, 1, &B4}, {704, 2, &H2}},
        {{511, 1, &C}, {782, 3, &C}, {1053, 2, &H2}},
    }};
    // G6 has six blocks 271 bytes apart with layout C, G7 and G8 six blocks 301 apart; for
    // example, block 3 of G6 starts at 511 + 2 * 271 = 1053.
    for (int a = 1; a <= 6; ++a) {
        bloecke[5].push_back({511 + 271 * (a - 1), a, &C});
        bloecke[6].push_back({511 + 301 * (a - 1), a, &Jetzt});
        bloecke[7].push_back({511 + 301 * (a - 1), a, &Jetzt});
    }
    // Twelve text fields per address record. Indices 9 to 11 appear in no layout, so they stay "-"
    // and expect the reset's text in every generation.
    for (int a = 1; a <= 6; ++a)
        for (int f = 0; f < 12; ++f) {
            // New place: the address record's start, 511 + 301 * (a - 1), plus the field's inner
            // offset from kAnschriftTexte.
            Zeile zeile{"Anschrift " + std::to_string(a) + "." + std::to_string(f), Art::Text, long(511 + 301 * (a - 1) + kAnschriftTexte[f]), Alle(X)};
            // For each generation, a block filling address record a whose layout has field f gives
            // the old offset, block start plus inner offset.
            for (int g = 0; g < 8; ++g)
                for (const Blk& b : bloecke[g])
                    if (b.satz == a && b.layout->count(f))
                        zeile.alt[g] = std::to_string(b.von + b.layout->at(f));
            z.push_back(zeile);
        }
    return z;
}

// Offsets are relative to a player slot: the old base is spielerOffset + (p - 1) * spielerGroesse,
// the new one SpielerOffset(p).
std::vector<Zeile> SpielerZeilen() {
    return {
        {"GebDatum", Art::Text, 0, Alle("0")},
        {"Nachname", Art::Text, 11, Alle("11")},
        {"Vorname", Art::Text, 37, {"27", "27", "37", "37", "37", "37", "37", "37"}},
        {"SpielerNr", Art::Text, 63, {"=", "=", "63", "63", "63", "63", "63", "63"}},
        {"Jugend", Art::Byte, 79, {"43", "43", "79", "79", "79", "79", "79", "79"}},
        {"Sperrvermerk", Art::Byte, 80, {"44", "44", "80", "80", "80", "80", "80", "80"}},
        {"Reserve", Art::Byte, 81, {"=0", "=0", "=0", "81", "81", "81", "81", "81"}},
        {"SES", Art::Byte, 82, {"=0", "=0", "=0", "82", "82", "82", "82", "82"}},
        {"Weiblich", Art::Byte, 83, {X, X, X, "=0", "83", "83", "83", "83"}},
        {"Gesperrt", Art::Byte, 84, {X, X, X, "=0", "84", "84", "84", "84"}},
        {"JES", Art::Byte, 85, {"=0", "=0", "=0", "=0", "=0", "85", "85", "85"}},
        {"WenigSpiele", Art::Byte, 86, {X, X, X, X, X, "=0", "86", "86"}},
        {"JuFo", Art::Byte, 87, {X, X, X, X, X, "=0", "87", "87"}},
        {"Wechsel", Art::I16, 88, {X, X, X, "=0", "86", "86", "88", "88"}},
        {"SpielerReserve", Art::I32, 92, {X, X, X, X, X, X, "=0", "92"}},
    };
}

// Offsets are relative to a match slot; the old base adds rueckrunde for half 2 and (s - 1) *
// spielGroesse for slot s.
std::vector<Zeile> SpielZeilen() {
    std::vector<Zeile> z = {
        {"HeimTeam", Art::Byte, 0, Alle("0")},
        {"GastTeam", Art::Byte, 1, Alle("1")},
        {"Datum", Art::Text, 2, Alle("2")},
        {"Uhrzeit", Art::Text, 13, Alle("13")},
        {"Aufstellung", Art::Roh, 79, {"59", "69", "79", "79", "79", "79", "79", "79"}, 12},
        {"Doppel", Art::Roh, 91, {"71", "81", "91", "91", "91", "91", "91", "91"}, 12},
        {"Saetze", Art::Roh, 123, {X, X, X, X, X, "=0", "123", "123"}, 100},
        {"Status", Art::Byte, 223, {"99", "109", "123", "123", "123", "123", "223", "223"}},
        {"SpieleHeim", Art::Byte, 224, {"100", "110", "124", "124", "124", "124", "224", "224"}},
        {"SpieleGast", Art::Byte, 225, {"101", "111", "125", "125", "125", "125", "225", "225"}},
        {"SaetzeHeim", Art::Byte, 226, {"102", "112", "126", "126", "126", "126", "226", "226"}},
        {"SaetzeGast", Art::Byte, 227, {"103", "113", "127", "127", "127", "127", "227", "227"}},
        {"Kampflos", Art::Byte, 228, {"104", "114", "128", "128", "128", "128", "228", "228"}},
        {"Verlegt", Art::Byte, 229, {"=0", "=0", "=0", "129", "129", "129", "229", "229"}},
        {"Abbruch", Art::Byte, 230, {"=0", "=0", "=0", "130", "130", "130", "230", "230"}},
        {"Flags 231..235", Art::Roh, 231, Alle(X), 5},
        {"BeideKampflos", Art::Byte, 236, {"=0", "=0", "=0", "131", "131", "131", "231", "231"}},
        {"SpielKampflos", Art::Roh, 237, {X, X, X, X, X, "=0", "232", "232"}, 20},
        {"SpielAufgegeben", Art::Roh, 257, {X, X, X, X, X, X, "=0", "=0"}, 20},
        {"SpielNr", Art::Text, 277, {"=", "=", "=", "132", "132", "132", "252", "272"}},
        {"Spielsystem", Art::Byte, 281, {X, X, X, "=L", "136", "136", "256", "276"}},
        {"Spielbeginn", Art::F64, 288, {X, X, X, X, X, X, "=0", "280"}},
        {"Spielende", Art::F64, 296, {X, X, X, X, X, X, "=0", "288"}},
        {"EinheitTrikotHeim", Art::Byte, 304, {X, X, X, X, X, X, "=0", "296"}},
        {"EinheitTrikotGast", Art::Byte, 305, {X, X, X, X, X, X, "=0", "297"}},
        {"Spielfeldbanden", Art::Byte, 306, {X, X, X, X, X, X, "=0", "298"}},
        {"Zaehlgeraete", Art::Byte, 307, {X, X, X, X, X, X, "=0", "299"}},
        // 1 January 1980 is day 29221 after 30 December 1899.
        {"SpielReserve1", Art::F64, 312, {X, X, X, X, X, X, "=29221", "304"}},
        {"SpielReserve2", Art::F64, 320, {X, X, X, X, X, X, "=29221", "312"}},
        {"Genehmigt", Art::F64, 328, {X, X, X, X, X, X, "=29221", "320"}},
        {"BerichtUnterHeim", Art::Text, 336, Alle(X)},
        {"BerichtUnterGast", Art::Text, 367, Alle(X)},
        {"BerichtAcceptHeim", Art::Text, 398, {X, X, X, X, X, X, "=", "390"}},
        {"BerichtAcceptGast", Art::Text, 429, {X, X, X, X, X, X, "=", "421"}},
        {"BerichtUnterSR", Art::Text, 460, Alle(X)},
    };
    // Twenty result bytes one apart in the new record; G1 to G5 hold only 16, so bytes 17 to 20
    // expect the reset's values.
    Zeile ergebnis = Wdh({"SpielErgebnis", Art::Byte, 103, {"83", "93", "103", "103", "103", "103", "103", "103"}},
                         20, 1, 1);
    ergebnis.anzahlAlt = {16, 16, 16, 16, 16, 20, 20, 20};
    z.push_back(ergebnis);
    // Line-up entries per side in each generation. Both sides have 30 in the new record, at 19 and
    // 49. In the old record side 2 follows side 1 directly: G1 19 + 20 = 39, G2 19 + 25 = 44.
    const std::array<int, 8> einsatz = {20, 25, 25, 30, 30, 30, 30, 30};
    Zeile seite1 = Wdh({"Einsatz1", Art::Byte, 19, Alle("19")}, 30, 1, 1);
    Zeile seite2 = Wdh({"Einsatz2", Art::Byte, 49, {"39", "44", "49", "49", "49", "49", "49", "49"}}, 30, 1, 1);
    seite1.anzahlAlt = seite2.anzahlAlt = einsatz;
    z.push_back(seite1);
    z.push_back(seite2);
    return z;
}

std::vector<Zeile> EinstellungsZeilen() {
    std::vector<Zeile> z = {
        {"SL.Name", Art::Text, 211264, {"52554", "57718", "75166", "76286", "84232", "100632", "138012", "200064"}},
        {"SL.Vorname", Art::Text, 211290, {X, X, X, "=", "84258", "100658", "138038", "200090"}},
        {"SL.Strasse", Art::Text, 211316, {"52580", "57744", "75192", "76312", "84284", "100684", "138064", "200116"}},
        {"SL.Ort", Art::Text, 211352, {"52601", "57765", "75218", "76338", "84310", "100710", "138100", "200152"}},
        {"SL.Telefon", Art::Text, 211378, {"52627", "57791", "75244", "76364", "84336", "100736", "138126", "200178"}},
        {"SL.Mobil", Art::Text, 211404, {"52643", "57807", "75260", "76380", "84352", "100752", "138152", "200204"}},
        {"SL.Fax", Art::Text, 211420, {"52659", "57823", "75276", "76396", "84368", "100768", "138168", "200220"}},
        {"SL.EMail", Art::Text, 211446, {"52675", "57839", "75292", "76412", "84384", "100784", "138194", "200246"}},
        {"SL.Dienst", Art::Text, 211497, {"=", "=", "=", "76463", "84435", "100835", "138245", "200297"}},
        {"SL.BLZ", Art::Text, 211513, {X, X, X, "=", "84451", "100851", "138261", "200313"}},
        {"SL.Konto", Art::Text, 211526, {X, X, X, "=", "84464", "100864", "138274", "200326"}},
        {"SL.Bank", Art::Text, 211539, {X, X, X, "=", "84477", "100877", "138287", "200339"}},
        {"Region", Art::Text, 211565, {"52716", "57896", "75359", "76479", "84503", "100903", "138313", "200365"}},
        {"Liga", Art::Text, 211626, {"52777", "57957", "75420", "76540", "84564", "100964", "138374", "200426"}},
        {"Saison", Art::I32, 211688, {"52840", "58020", "75484", "76604", "84628", "101028", "138436", "200488"}},
        {"MinEinzel", Art::Byte, 211692, {"52844", "58024", "75488", "76608", "84632", "101032", "138440", "200492"}},
        {"MinDoppel", Art::Byte, 211693, {"52845", "58025", "75489", "76609", "84633", "101033", "138441", "200493"}},
        {"Spielsystem", Art::Byte, 211694, {"+52846", "58026", "75490", "76610", "84634", "101034", "138442", "200494"}},
        {"LigaMarke1", Art::Byte, 211695, {"52847", "58027", "75491", "76611", "84635", "101035", "138443", "200495"}},
        {"SystemVariabel", Art::Byte, 211701, {X, X, X, "=0", "84636", "101036", "138449", "200501"}},
        {"DateiName", Art::Text, 211722, {"52848", "58028", "75492", "76612", "84657", "101057", "138470", "200522"}},
        {"HTMLTabelle..HTMLSonstige", Art::Roh, 211743,
         {"52869", "58049", "75513", "76633", "84678", "101078", "138491", "200543"}, 72},
        {"HTMLKreuz", Art::Roh, 211815, Alle(X), 12},
        {"HTMLFrame", Art::Roh, 211827, {"52941", "58121", "75585", "76705", "84750", "101162", "138575", "200627"}, 12},
        {"AutoSaetze", Art::Byte, 211839, {"52953", "58133", "75597", "76717", "84762", "101174", "138587", "200639"}},
        {"FreieReihenfolge", Art::Byte, 211840, Alle(X)},
        {"Homepage", Art::Text, 211841, {"52954", "58134", "75599", "76719", "84764", "101176", "138589", "200641"}},
        {"GebDatumPflicht", Art::Byte, 213502, {"54055", "59235", "76710", "77830", "86395", "102837", "140250", "202302"}},
        {"MatrixDatei", Art::Text, 213503,
         {"=Original", "=Original", "=Original", "=Original", "=Original", "=Original", "140251", "202303"}},
        {"PersHTML", Art::Byte, 213534, {"=0", "59267", "76742", "77862", "86427", "102869", "140282", "202334"}},
        {"Nummerierung", Art::Byte, 213535, {"=0", "59268", "76743", "77863", "86428", "102870", "140283", "202335"}},
        {"ExtraQuotient", Art::Byte, 213536, {"=0", "59269", "76744", "77864", "86429", "102871", "140284", "202336"}},
        {"LigaMarke2", Art::Byte, 213537, {"=0", "59270", "76745", "77865", "86430", "102872", "140285", "202337"}},
        {"Punkte", Art::Byte, 213538, {"=1", "59271", "76746", "77866", "86431", "102873", "140286", "202338"}},
        {"Trennlinie", Art::Byte, 213539, {"=0", "=0", "76747", "77867", "86432", "102874", "140287", "202339"}},
        {"TabSort", Art::Byte, 213540, {X, X, X, "=0", X, X, X, X}},
        {"QuotientBasis", Art::I32, 213544, {X, X, X, "=0", X, X, X, X}},
        {"SplNummer", Art::Byte, 213548, {"=0", "=0", "76748", "77868", "86440", "102880", "140296", "202348"}},
        {"HTMLLoeschen", Art::Byte, 213549, {"=0", "=0", "76749", "77869", "86441", "102881", "140297", "202349"}},
        {"SplNamen", Art::Byte, 213550, {"=0", "=0", "76750", "77870", "86442", "102882", "140298", "202350"}},
        {"EinzelErgebWerten", Art::Byte, 213551, {"=0", "=0", "76751", "77871", "86443", "102883", "140299", "202351"}},
        {"SpielNrAnzeigen", Art::Byte, 213552, {"=0", "=0", "=0", "77872", "86444", "102884", "140300", "202352"}},
        {"SplNummerPrefix", Art::Text, 213553, {"=", "=", "76752", "77873", "86445", "102885", "140301", "202353"}},
        {"SpielNrPrefix", Art::Text, 213564, {"=", "=", "=", "77884", "86456", "102896", "140312", "202364"}},
        {"Gebuehr", Art::Text, 213575, {X, X, X, "=10,00", X, X, X, X}},
        {"MySQLStaffelID", Art::Text, 216944, {X, X, X, "=", X, X, X, X}},
        {"Farben", Art::Roh, 216956, Alle(X), 40},
        {"HTMLLinkAktiv, HTMLScriptAktiv", Art::Roh, 216996, Alle(X), 2},
        {"HTMLLinkText", Art::Text, 216998, Alle(X)},
        {"HTMLLinkAdresse", Art::Text, 217099, Alle(X)},
        {"Word-Optionen", Art::Roh, 217200, Alle(X), 3},
        {"WordVorlage", Art::Text, 217203, Alle(X)},
        {"QuittungArt", Art::Text, 217360, Alle(X)},
        {"QuittungOrt", Art::Text, 217421, Alle(X)},
        {"QuittungEuro", Art::Text, 217482, Alle(X)},
        {"QuittungCent", Art::Text, 217486, Alle(X)},
        {"QuittungDatum", Art::F64, 217496, Alle(X)},
        {"LetzteHinSpiel", Art::Byte, 217690, {"=R", "=R", "=R", "=R", "=R", "107026", "144442", "206490"}},
        {"ErsatzPktWerten", Art::Byte, 217691, Alle(X)},
        {"Ergebniseingabe", Art::Byte, 217692, {X, X, X, X, X, "=0", "144444", "206492"}},
        {"CheckRunde", Art::Byte, 217693, {X, X, X, X, X, "=0", "144445", "206493"}},
        {"CheckStammMin", Art::Byte, 217694, {X, X, X, X, X, "=0", "144446", "206494"}},
        {"CheckErsatzMin", Art::Byte, 217695, {X, X, X, X, X, "=0", "144447", "206495"}},
        {"LigaMarke3", Art::Byte, 217696, {X, X, X, X, X, "=0", "144448", "206496"}},
        {"Kontoinhaber", Art::Text, 217697, {X, X, X, X, X, X, "144449", "206497"}},
        {"PDFKopfIndividuell", Art::Byte, 217723, {X, X, X, X, X, "=0", "144475", "206523"}},
        // G6 to G8 set the letterhead defaults again: the reset's values either way.
        {"PDFKopf", Art::Roh, 217724, Alle(X), 192},
        {"PDFLogo", Art::Text, 217916, Alle(X)},
        {"QuotErfolg", Art::F64, 218024, Alle(X)},
        {"QuotSieg", Art::F64, 218032, Alle(X)},
        {"QuotPos", Art::F64, 218040, Alle(X)},
        {"IsLive", Art::Byte, 218048, {X, X, X, X, X, X, "=0", "206848"}},
        {"LiveWert", Art::I32, 218052, {X, X, X, X, X, X, "=0", "206852"}},
        Wdh({"MinEinzelHin..MinManuell", Art::Byte, 211696, {X, X, X, X, X, "=0", "138444", "200496"}}, 5, 1, 1),
        Wdh({"VarSysteme", Art::Byte, 211702, {X, X, X, "=0", "84637", "101037", "138450", "200502"}}, 20, 1, 1),
        Wdh({"AnschriftTitel", Art::Text, 217504, {X, X, X, X, X, "106840", "144256", "206304"}}, 6, 31, 31),
        // the calendar: Typ, Von, Bis, Name of 60 entries of 56 bytes
        Wdh({"Feiertag.Typ", Art::Byte, 213584, {X, X, X, X, "?86480", "102920", "140336", "202384"}}, 60, 56, 56),
        Wdh({"Feiertag.Von", Art::F64, 213592, {X, X, X, X, "86488", "102928", "140344", "202392"}}, 60, 56, 56),
        Wdh({"Feiertag.Bis", Art::F64, 213600, {X, X, X, X, "86496", "102936", "140352", "202400"}}, 60, 56, 56),
        Wdh({"Feiertag.Name", Art::Text, 213608, {X, X, X, "=", "86504", "102944", "140360", "202408"}}, 60, 56, 56),
    };
    // AltListe has 20 entries 79 bytes apart in the new record, but 53 apart in G1 to G4 and 79
    // apart in G5 to G8. Each entry holds two texts and a byte at +0, +26 and +52.
    const std::array<int, 8> altSchritt = {53, 53, 53, 53, 79, 79, 79, 79};
    const Spalten alt = {"52995", "58175", "75650", "76770", "84815", "101257", "138670", "200722"};
    // The new offset is a long literal so it fits Zeile::neu; `plus` shifts the old column of each
    // generation to the field inside the entry.
    for (auto [name, art, neu, plus] : {std::tuple{"AltListe.Text1", Art::Text, 211922L, 0},
                                        std::tuple{"AltListe.Text2", Art::Text, 211948L, 26},
                                        std::tuple{"AltListe.Wert", Art::Byte, 211974L, 52}}) {
        Zeile zeile{name, art, neu, {}};
        // For example, G1's Text2 starts at 52995 + 26 = 53021, and entry i lies at 53021 + 53 *
        // i.
        for (int g = 0; g < 8; ++g) zeile.alt[g] = std::to_string(std::stol(alt[g]) + plus);
        zeile = Wdh(zeile, 20, 79, 0);
        zeile.schrittAlt = altSchritt;
        z.push_back(zeile);
    }
    return z;
}
// clang-format on

// --- filling an old file and checking the new record ------------------------------------

// Distinct values: texts of three characters (some with a Windows-1252 letter), bytes,
// numbers. A season-like number stays plausible (1900..2399) so the file is accepted.
class Werte {
public:
    // The first character cycles through A to Z, the second through a to z once every 26 calls,
    // the third through twelve characters once every 676 calls, so 8112 calls give distinct texts.
    // Two of the twelve third characters are non-ASCII bytes.
    std::string text() {
        const int c = n_++;
        static const char dritte[] = "0123456789\xDF\xE4";
        return {char('A' + c % 26), char('a' + c / 26 % 26), dritte[c / 676 % 12]};
    }
    // Between 1 and 250, never 0, so a filled byte is never read back as an empty one. It also
    // leaves room for the "+" rule's plus one.
    int byte() { return n_++ % 250 + 1; }
    // Stays in 1900 to 2399, fits an I16 and gives any Saison field a value the season check
    // accepts.
    int zahl() { return 1900 + n_++ % 500; }
    // The .25 is exact in binary and std::to_string prints six decimals, so each call gives a
    // distinct text, for example 30007.250000.
    double f64() { return 30000 + n_++ + 0.25; }

private:
    // One counter shared by every kind of value, so no two calls return the same number.
    int n_ = 0;
};

// The value of a field at an offset, as text for comparing.
std::string Lesen(const Roh& r, Art art, long o, int laenge) {
    // All kinds become strings so expectations of any kind share one list and one comparison.
    const auto p = static_cast<std::size_t>(o);
    switch (art) {
        case Art::Text: return r.text(p);
        case Art::Byte: return std::to_string(r.u8(p));
        // Low byte first; the cast to int16_t brings back the sign of values of 32768 and above.
        case Art::I16: return std::to_string(std::int16_t(r.u8(p) | r.u8(p + 1) << 8));
        case Art::I32: return std::to_string(r.i32(p));
        case Art::F64: return std::to_string(r.f64(p));
        // Raw bytes compared as they are, `laenge` of them from the offset.
        case Art::Roh: return r.b.substr(p, std::size_t(laenge));
    }
    return {};
}

// One expected value: which field and entry, where to read it in the converted record, and what
// Lesen should return there.
struct Erwartung {
    std::string feld;
    Art art;
    long neu;
    int laenge;
    // "=R" and "=L" stay literal until the converted record is known.
    std::string wert;  // as Lesen gives it; "=R" and "=L" are resolved after the conversion
};

// Writes fresh values into one old record and collects what the converted record must hold. Slot
// is called once per slot. geschrieben_ persists across these calls, so an old place reached by
// two rows gives both rows the same expected value.
class Fuellung {
public:
    // `alt` and `reset` are held by reference and must outlive the object; only `alt` is written.
    Fuellung(int g, Roh& alt, const Roh& reset) : g_(g), alt_(alt), reset_(reset) {}

    // Fills one slot: old slot at `altBasis`, new slot at `neuBasis`.
    void Slot(const std::vector<Zeile>& zeilen, long altBasis, long neuBasis,
              const std::string& wo) {
        // For each row and each entry: work out the new offset, then pick the expectation from the
        // generation's column entry.
        for (const Zeile& z : zeilen)
            for (int i = 0; i < z.anzahl; ++i) {
                // For example, Team 2 SperrName #3 is checked at TeamOffset(2) + 2347 + 2 * 21.
                const long neu = neuBasis + z.neu + long(i) * z.schrittNeu;
                const std::string& q = z.alt[g_];
                // 0 in anzahlAlt means every entry exists in this generation.
                const int vorhanden = z.anzahlAlt[g_] ? z.anzahlAlt[g_] : z.anzahl;
                Erwartung e{
                    wo + " " + z.feld + " #" + std::to_string(i + 1), z.art, neu, z.laenge, {}};
                // A field missing in this generation, or an entry past its count, keeps what the
                // reset record holds at the same new offset.
                if (q == X || i >= vorhanden) {
                    e.wert = Lesen(reset_, z.art, neu, z.laenge);
                } else if (q[0] == '=') {
                    // A fixed value; Fest turns the text after "=" into the form Lesen returns.
                    e.wert = q == "=R" || q == "=L" ? q : Fest(z.art, q.substr(1), z.laenge);
                } else {
                    // "+" means the converted byte is the old byte plus one. "?" writes a fixed
                    // byte i % 3 and expects it reduced to 0 or 1; for example entry #3 writes 2
                    // and expects 1.
                    const bool plusEins = q[0] == '+', flag = q[0] == '?';
                    const long von = altBasis + std::stol(plusEins || flag ? q.substr(1) : q) +
                                     long(i) * z.schrittAlt[g_];
                    e.wert = Schreiben(z.art, von, z.laenge, flag ? i % 3 : -1);
                    // Bytes from Werte are at most 250, so 251 still fits in a byte.
                    if (plusEins) e.wert = std::to_string(std::stoi(e.wert) + 1);
                    if (flag) e.wert = e.wert == "0" ? "0" : "1";
                }
                erwartet.push_back(e);
            }
    }

    std::vector<Erwartung> erwartet;

private:
    // Builds the expectation for "=v": a text as it stands, a double through stod and to_string so
    // it matches Lesen, a raw field as `laenge` copies of the byte (for example "=0" gives 100
    // zero bytes for Saetze), and other kinds as their digits.
    static std::string Fest(Art art, const std::string& v, int laenge) {
        switch (art) {
            case Art::Text: return v;  // plain ASCII
            case Art::F64: return std::to_string(std::stod(v));
            case Art::Roh: return std::string(std::size_t(laenge), char(std::stoi(v)));
            default: return v;
        }
    }

    // Writes a fresh value at the old offset; a place already written (Name and
    // Vereinsname share one) keeps its value.
    std::string Schreiben(Art art, long von, int laenge, int festerByte) {
        // The cache is keyed by offset alone, so a second row at the same place gets the first
        // row's value whatever its kind.
        const auto p = static_cast<std::size_t>(von);
        if (auto it = geschrieben_.find(von); it != geschrieben_.end()) return it->second;
        switch (art) {
            case Art::Text: alt_.text(p, w_.text()); break;
            case Art::Byte:
                // A fixed byte is passed only for "?" entries; otherwise -1 asks Werte for a fresh
                // one.
                alt_.u8(p, std::uint8_t(festerByte >= 0 ? festerByte : w_.byte()));
                break;
            // Written low byte first to match Lesen.
            case Art::I16: {
                const int v = w_.zahl();
                alt_.u8(p, std::uint8_t(v));
                alt_.u8(p + 1, std::uint8_t(v >> 8));
                break;
            }
            case Art::I32: alt_.i32(p, w_.zahl()); break;
            case Art::F64: alt_.f64(p, w_.f64()); break;
            // Each byte of a raw field gets its own fresh value.
            case Art::Roh:
                for (int k = 0; k < laenge; ++k)
                    alt_.u8(p + std::size_t(k), std::uint8_t(w_.byte()));
                break;
        }
        // Caches the value as Lesen reads it back from the old record, so the expectation is in
        // the same form the new record is compared in.
        return geschrieben_[von] = Lesen(alt_, art, von, laenge);
    }

    int g_;
    Roh& alt_;
    const Roh& reset_;
    Werte w_;
    // Old offset to the value already written there.
    std::map<long, std::string> geschrieben_;
};

// A reset record as the conversion starts from.
Roh ResetSatz(Umgebung& u) {
    // LigaReset fills the league with the environment's paths and today's date; Roh::Von gives its
    // bytes, which "-" expectations are read from.
    auto l = std::make_unique<LigaDaten>();
    LigaReset(*l, u.a().pfade, u.uhr.heute());
    return Roh::Von(*l);
}

// The parameter is the 0-based generation, 0 to 7.
class JedeGeneration : public ::testing::TestWithParam<int> {};

TEST_P(JedeGeneration, JedesFeldKommtAnSeinenPlatz) {
    const int g = GetParam();
    const AltesFormat& f = kAlteFormate[g];
    Umgebung u;
    const Roh reset = ResetSatz(u);
    // An all-zero old record of exactly the generation's size; fields no table row names stay
    // zero.
    Roh alt(std::string(std::size_t(f.satz), '\0'));
    Fuellung fuellung(g, alt, reset);

    // Settings first, then 16 teams, 250 players and 2 × 140 match slots, each with its old and
    // new base.
    fuellung.Slot(EinstellungsZeilen(), 0, 0, "Einstellungen");
    const auto team = TeamZeilen();
    for (int t = 1; t <= 16; ++t)
        fuellung.Slot(team, long(t - 1) * f.teamGroesse, long(TeamOffset(t)),
                      "Team " + std::to_string(t));
    const auto spieler = SpielerZeilen();
    for (int p = 1; p <= 250; ++p)
        fuellung.Slot(spieler, f.spielerOffset + long(p - 1) * f.spielerGroesse,
                      long(SpielerOffset(p)), "Spieler " + std::to_string(p));
    const auto spiel = SpielZeilen();
    for (int h = 1; h <= 2; ++h)
        for (int s = 1; s <= 140; ++s)
            fuellung.Slot(
                spiel, f.spielOffset + long(h - 1) * f.rueckrunde + long(s - 1) * f.spielGroesse,
                long(SpielOffset(h, s)), "Spiel " + std::to_string(h) + "/" + std::to_string(s));
    // Leave the last Hinrunde slots free so that a recomputed LetzteHinSpiel shows.
    for (int s = 131; s <= 140; ++s) {
        const long von = f.spielOffset + long(s - 1) * f.spielGroesse;
        alt.u8(std::size_t(von), 0);
        for (auto& e : fuellung.erwartet)
            if (e.neu == long(SpielOffset(1, s))) e.wert = "0";
    }

    // The old record is written as a .Lga file in the environment's Files folder.
    const fs::path datei = u.ordner / "Files/Bezirk.Lga";
    DateiSchreiben(datei, alt.b);
    // One Ja is queued for the conversion question.
    u.benutzer.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(LigaKonvertieren(u.a(), datei));
    // A direct conversion shows only the question.
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{KonvertierungsFrage(f)});

    const Roh neu = Roh::Von(u.liga());
    // The file on disk must equal the converted record in memory byte for byte.
    EXPECT_EQ(DateiInhalt(datei), neu.b) << "the file holds the converted record";
    // The old bytes are kept next to the file under the .alt name.
    EXPECT_EQ(DateiInhalt(u.ordner / "Files/Bezirk.alt"), alt.b) << "the old file is kept";

    int fehler = 0;
    for (const Erwartung& e : fuellung.erwartet) {
        std::string soll = e.wert;
        // The league's game system as converted, read from the settings Spielsystem byte at
        // 211694.
        if (soll == "=L") soll = std::to_string(neu.u8(211694));
        // Slots 131 to 140 were cleared above, so 130 is the highest used Hinrunde slot.
        if (soll == "=R") soll = "130";
        const std::string ist = Lesen(neu, e.art, e.neu, e.laenge);
        // Every mismatch is counted but only the first 30 are reported, which keeps the output
        // readable when a whole layout is off.
        if (ist != soll && ++fehler <= 30)
            ADD_FAILURE() << e.feld << ": " << ist << " statt " << soll;
    }
    EXPECT_EQ(fehler, 0);
    // The fill reached every kind of field.
    EXPECT_GT(fuellung.erwartet.size(), 10000u);
}

// Test names G1 to G8, matching the column order of the tables.
INSTANTIATE_TEST_SUITE_P(Konvertierung, JedeGeneration, ::testing::Range(0, 8),
                         [](const auto& info) { return "G" + std::to_string(info.param + 1); });

// --- what the user meets when loading ------------------------------------------------------

class Konvertierung : public ::testing::Test {
protected:
    // A fresh environment for each test, with its own folder, league, user answers and message
    // log.
    Umgebung u;
    fs::path Datei(const std::string& name) { return u.ordner / "Files" / name; }

    // Loads through the normal path: set the league file, then LigaLaden(u.a(), true).
    LadeErgebnis Laden(const fs::path& datei) {
        u.a().LigaDatei = datei;
        return LigaLaden(u.a(), true);
    }
    // A league the user worked on before, with a report text in its folder.
    void VorherigeLiga() {
        u.liga().Einstellungen.DateiName.set("Vorher");
        u.liga().team(1).Name.set("TTC Vorher");
        u.liga().spiel(1, 3).HeimTeam = 1;
        DateiSchreiben(u.ordner / "Bericht/Vorher/1_3.txt", "Bericht");
    }
};

// Each size lies outside every generation's accepted range from satz to the bound in the next
// test; for example 54000 is below G1's 54056 and 56000 above its 55999. A plausible season at
// every season offset that fits means the size alone decides. The file must keep its size, so
// nothing was written.
TEST_F(Konvertierung, DateiGrossenOhneGenerationWerdenOhneFrageAbgelehnt) {
    // Between the ranges, just outside them, and inside a range but shorter than the record.
    for (int groesse : {49999, 54000, 56000, 56500, 56999, 61000, 69999, 76000, 84999, 91000,
                        100000, 106999, 107010, 108000, 143799, 145800, 206799, 207800}) {
        u.benutzer.protokoll.clear();
        Roh r(std::string(std::size_t(groesse), '\0'));
        // a plausible season wherever a generation would look for one
        for (const AltesFormat& f : kAlteFormate)
            if (f.saison + 4 <= groesse) r.i32(std::size_t(f.saison), 2020);
        DateiSchreiben(Datei("Gross.Lga"), r.b);
        EXPECT_EQ(Laden(Datei("Gross.Lga")), LadeErgebnis::Fehlgeschlagen) << groesse;
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{kFormatFalsch}) << groesse;
        EXPECT_EQ(DateiInhalt(Datei("Gross.Lga")).size(), std::size_t(groesse));
    }
}

// Each generation is tried at its record size and at the highest size it accepts, the extra bytes
// padded with 0x55. A Nein answer ends with the question and kNichtGeladen, and LigaKonvertieren
// returns false.
TEST_F(Konvertierung, JedeGroesseImBereichWaehltIhreGeneration) {
    // The record is read from the start; a file up to the range's end is the same generation.
    const std::array<int, 8> obergrenze = {55999, 60999,  76999,  77999,
                                           90999, 107999, 145799, 207799};
    for (int g = 0; g < 8; ++g)
        for (int groesse : {kAlteFormate[g].satz, obergrenze[g]}) {
            u.benutzer.protokoll.clear();
            std::string bytes = AlteLiga(g, 2010).b;
            bytes.resize(std::size_t(groesse), '\x55');
            DateiSchreiben(Datei("G.Lga"), bytes);
            u.benutzer.antworten.push_back(Antwort::Nein);
            EXPECT_FALSE(LigaKonvertieren(u.a(), Datei("G.Lga")));
            EXPECT_EQ(u.benutzer.texte(), (std::vector<std::string>{
                                              KonvertierungsFrage(kAlteFormate[g]), kNichtGeladen}))
                << "G" << g + 1 << " " << groesse;
        }
}

// Per case, whether the season at the generation's offset lets the file through to the question.
// G1 accepts 2600 and -5 but not 0, G2 stops at 2499, and G8 rejects 99999. An accepted file gets
// a Nein, so two texts are logged instead of one.
TEST_F(Konvertierung, UnplausibleSaisonWirdAbgelehnt) {
    struct Fall {
        int g, saison;
        bool angenommen;
    };
    for (const Fall& c :
         {Fall{0, 0, false}, Fall{0, 2600, true}, Fall{0, -5, true}, Fall{1, 0, false},
          Fall{1, 2600, false}, Fall{1, 2500, false}, Fall{1, 2499, true}, Fall{4, 2500, false},
          Fall{7, 0, false}, Fall{7, 99999, false}, Fall{7, 2024, true}}) {
        u.benutzer.protokoll.clear();
        DateiSchreiben(Datei("S.Lga"), AlteLiga(c.g, c.saison).b);
        if (c.angenommen) u.benutzer.antworten.push_back(Antwort::Nein);
        LigaKonvertieren(u.a(), Datei("S.Lga"));
        const std::string erwartet = c.angenommen ? kNichtGeladen : kFormatFalsch;
        EXPECT_EQ(u.benutzer.letzterText(), erwartet) << "G" << c.g + 1 << " Saison " << c.saison;
        EXPECT_EQ(u.benutzer.protokoll.size(), c.angenommen ? 2u : 1u);
    }
}

// A G3 file whose team 1 name sits at old offset 0. Loading converts it, stores it at the new size
// and then loads the same file directly with the one plain message.
TEST_F(Konvertierung, NachDerKonvertierungLaedtDieDateiDirekt) {
    VorherigeLiga();
    Roh alt = AlteLiga(2, 2011, "Kreis3");
    alt.text(0, "TTC Alt");
    DateiSchreiben(Datei("Kreis.Lga"), alt.b);
    u.benutzer.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(Laden(Datei("Kreis.Lga")), LadeErgebnis::Konvertiert);
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{KonvertierungsFrage(kAlteFormate[2]), kKonvertiert}));
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC Alt");
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "Kreis3")
        << "the name carried in the old file";
    EXPECT_EQ(u.liga().Einstellungen.Saison.get(), 2011);
    EXPECT_TRUE(fs::exists(u.ordner / "Bericht/Vorher/1_3.txt")) << "another league's report stays";

    // After conversion the file has the current record size, so the next load takes no conversion
    // path.
    EXPECT_EQ(fs::file_size(Datei("Kreis.Lga")), kLigaGroesse);
    u.benutzer.protokoll.clear();
    EXPECT_EQ(Laden(Datei("Kreis.Lga")), LadeErgebnis::Geladen);
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC Alt");
}

// The league name in the old file is taken only if it holds no path separator, no "..", no \r and
// is not empty; otherwise the file name without extension, here "Bezirksliga", is used.
TEST_F(Konvertierung, OhneBrauchbarenNamenInDerAltenDateiGiltDerDateiname) {
    // The name names the league's folders: one that leads out of them is not taken.
    struct Fall {
        std::string alt, erwartet;
    };
    for (const Fall& c :
         {Fall{"", "Bezirksliga"}, Fall{"../../etc", "Bezirksliga"}, Fall{"..", "Bezirksliga"},
          Fall{"a/b", "Bezirksliga"}, Fall{"a\\b", "Bezirksliga"}, Fall{"Kreis\r1", "Bezirksliga"},
          Fall{"Kreis 1", "Kreis 1"}, Fall{"BezLiga2001", "BezLiga2001"}}) {
        // Removing the kept copy each round lets every case keep its old bytes under the plain
        // .alt name.
        fs::remove(Datei("Bezirksliga.alt"));
        DateiSchreiben(Datei("Bezirksliga.Lga"), AlteLiga(6, 2015, c.alt).b);
        u.benutzer.antworten.push_back(Antwort::Ja);
        ASSERT_TRUE(LigaKonvertieren(u.a(), Datei("Bezirksliga.Lga"))) << c.alt;
        EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), c.erwartet) << c.alt;
    }
}

// A fixed seed makes the random old files the same on every run. Only the season is set, to a
// plausible value, so each file reaches the conversion. The checked lengths are the capacities of
// the fields named.
TEST_F(Konvertierung, BeliebigeBytesJederGenerationBleibenImPuffer) {
    // Old files with any content: every text keeps to its capacity and the file is written.
    std::mt19937 zufall(4711);
    for (int g = 0; g < 8; ++g)
        for (int n = 0; n < 5; ++n) {
            Roh alt(std::string(std::size_t(kAlteFormate[g].satz), '\0'));
            for (char& c : alt.b) c = char(zufall());
            alt.i32(std::size_t(kAlteFormate[g].saison), 1990 + n);
            DateiSchreiben(Datei("Z.Lga"), alt.b);
            // Each round starts without a kept copy, so the copy name does not grow.
            fs::remove(Datei("Z.alt"));
            u.benutzer.antworten.push_back(Antwort::Ja);
            ASSERT_TRUE(LigaKonvertieren(u.a(), Datei("Z.Lga"))) << g;
            ASSERT_EQ(fs::file_size(Datei("Z.Lga")), kLigaGroesse);
            const LigaDaten& l = u.liga();
            for (int t = 1; t <= 16; ++t) {
                EXPECT_LE(l.team(t).Name.laenge, 20);
                EXPECT_LE(l.team(t).Zeit.laenge, 5);
                EXPECT_LE(l.team(t).Kader[29].Ersatz.laenge, 6);
                EXPECT_LE(l.team(t).Anschriften[1].Telefon.laenge, 25);
            }
            for (int p = 1; p <= 250; ++p) EXPECT_LE(l.spieler(p).Vorname.laenge, 25);
            for (int s = 1; s <= 140; ++s) EXPECT_LE(l.spiel(2, s).SpielNr.laenge, 3);
            EXPECT_LE(l.Einstellungen.DateiName.laenge, 20);
            EXPECT_LE(l.Einstellungen.Homepage.laenge, 80);
        }
}

// Declining empties the league in memory (team 1 unused, match 1/3 without home team) but leaves
// the file as it was, writes no .alt copy and deletes no report of the previous league.
TEST_F(Konvertierung, AblehnenLeertDieLigaUndLaesstDieDateiUndFremdeBerichte) {
    VorherigeLiga();
    const std::string alt = AlteLiga(5, 2012).b;
    DateiSchreiben(Datei("Nein.Lga"), alt);
    u.benutzer.antworten.push_back(Antwort::Nein);
    EXPECT_EQ(Laden(Datei("Nein.Lga")), LadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{KonvertierungsFrage(kAlteFormate[5]), kNichtGeladen}));
    EXPECT_EQ(DateiInhalt(Datei("Nein.Lga")), alt);
    EXPECT_FALSE(fs::exists(Datei("Nein.alt")));
    EXPECT_FALSE(u.liga().team(1).belegt()) << "an empty league";
    EXPECT_EQ(u.liga().spiel(1, 3).HeimTeam, 0);
    EXPECT_TRUE(fs::exists(u.ordner / "Bericht/Vorher/1_3.txt"))
        << "emptying the league must not delete the reports of the league on disk";
}

// G1's game system byte at 52846 is read plus one ("+" in the table), so 0 becomes 1. Every team's
// Spieltag is the fixed 5 the G1 column gives.
TEST_F(Konvertierung, G1SpielsystemNullWirdEins) {
    Roh alt = AlteLiga(0, 2003);
    alt.u8(52846, 0);
    DateiSchreiben(Datei("G1.Lga"), alt.b);
    u.benutzer.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(LigaKonvertieren(u.a(), Datei("G1.Lga")));
    EXPECT_EQ(u.liga().Einstellungen.Spielsystem, 1);
    for (int t = 1; t <= 16; ++t) EXPECT_EQ(u.liga().team(t).Spieltag, 5);
}

// G4 matches have no game system of their own ("=L"), so every match gets the league's 7. The byte
// at 38206 + 5 * 136 is HeimTeam of Hinrunde slot 6, so LetzteHinSpiel becomes 6.
TEST_F(Konvertierung, G4JedesSpielBekommtDasSystemDerLiga) {
    Roh alt = AlteLiga(3, 2006);
    alt.u8(76610, 7);
    alt.u8(38206 + 5 * 136, 2);  // a used Hinrunde match
    DateiSchreiben(Datei("G4.Lga"), alt.b);
    u.benutzer.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(LigaKonvertieren(u.a(), Datei("G4.Lga")));
    for (int h = 1; h <= 2; ++h)
        for (int s = 1; s <= 140; ++s)
            ASSERT_EQ(u.liga().spiel(h, s).Spielsystem, 7) << h << "/" << s;
    EXPECT_EQ(u.liga().Einstellungen.LetzteHinSpiel, 6);
}

// Liga.alt and Liga.1.alt hold other bytes, so the old file goes to Liga.2.alt. An Information
// message naming that path sits between the question and kKonvertiert.
TEST_F(Konvertierung, EineAndereAltDateiBleibtUndDieKopieBekommtDieNaechsteNummer) {
    VorherigeLiga();
    const std::string alt = AlteLiga(7, 2019).b;
    DateiSchreiben(Datei("Liga.Lga"), alt);
    DateiSchreiben(Datei("Liga.alt"), "eine andere Sicherung");
    DateiSchreiben(Datei("Liga.1.alt"), "noch eine Sicherung");
    u.benutzer.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(Laden(Datei("Liga.Lga")), LadeErgebnis::Konvertiert);
    EXPECT_EQ(DateiInhalt(Datei("Liga.alt")), "eine andere Sicherung");
    EXPECT_EQ(DateiInhalt(Datei("Liga.1.alt")), "noch eine Sicherung");
    EXPECT_EQ(DateiInhalt(Datei("Liga.2.alt")), alt);
    EXPECT_EQ(fs::file_size(Datei("Liga.Lga")), kLigaGroesse);
    EXPECT_EQ(u.liga().Einstellungen.Saison.get(), 2019);
    ASSERT_EQ(u.benutzer.protokoll.size(), 3u);
    EXPECT_EQ(u.benutzer.protokoll[1].art, MeldungsArt::Information);
    EXPECT_EQ(
        u.benutzer.texte(),
        (std::vector<std::string>{KonvertierungsFrage(kAlteFormate[7]),
                                  "Die alte Datei wurde unter \"" + Datei("Liga.2.alt").string() +
                                      "\" aufbewahrt,\rda \"Liga.alt\" bereits eine "
                                      "andere Datei enthält.",
                                  kKonvertiert}));
}

// A copy with exactly the old bytes counts as already kept. The plain name gives no extra message;
// a numbered one is reported. In the gap case, the free Liga.1.alt is written even though
// Liga.2.alt holds the same bytes.
TEST_F(Konvertierung, EineKopieGenauDieserDateiGiltAlsAufbewahrt) {
    struct Fall {
        const char* name;
        std::vector<std::pair<std::string, std::string>> vorher;  // copies already there
        std::string aufbewahrt;                                   // where the old bytes are
        bool gemeldet;
    };
    const std::string alt = AlteLiga(6, 2015).b;
    const Fall faelle[] = {
        {"the plain copy", {{"Liga.alt", alt}}, "Liga.alt", false},
        {"a numbered copy", {{"Liga.alt", "anders"}, {"Liga.1.alt", alt}}, "Liga.1.alt", true},
        {"a gap", {{"Liga.alt", "anders"}, {"Liga.2.alt", alt}}, "Liga.1.alt", true},
    };
    for (const Fall& f : faelle) {
        for (const char* n : {"Liga.alt", "Liga.1.alt", "Liga.2.alt"}) fs::remove(Datei(n));
        DateiSchreiben(Datei("Liga.Lga"), alt);
        for (const auto& [name, inhalt] : f.vorher) DateiSchreiben(Datei(name), inhalt);
        u.benutzer.protokoll.clear();
        // Answers are assigned, not appended, so each case starts with exactly one Ja.
        u.benutzer.antworten = {Antwort::Ja};
        EXPECT_EQ(Laden(Datei("Liga.Lga")), LadeErgebnis::Konvertiert) << f.name;
        EXPECT_EQ(DateiInhalt(Datei(f.aufbewahrt)), alt) << f.name;
        for (const auto& [name, inhalt] : f.vorher)
            EXPECT_EQ(DateiInhalt(Datei(name)), inhalt) << f.name << " " << name;
        EXPECT_EQ(u.benutzer.protokoll.size(), f.gemeldet ? 3u : 2u) << f.name;
    }
}

// A symbolic link named Liga.alt that points at the league file itself is not taken as a kept
// copy; it stays a link and the old bytes go to Liga.1.alt.
TEST_F(Konvertierung, EinVerweisAlsAltDateiIstKeineKopie) {
    const std::string alt = AlteLiga(5, 2012).b;
    DateiSchreiben(Datei("Liga.Lga"), alt);
    fs::create_symlink(Datei("Liga.Lga"), Datei("Liga.alt"));
    u.benutzer.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(Laden(Datei("Liga.Lga")), LadeErgebnis::Konvertiert);
    EXPECT_TRUE(fs::is_symlink(Datei("Liga.alt")));
    EXPECT_EQ(DateiInhalt(Datei("Liga.1.alt")), alt);
}

// Liga.alt and Liga.1.alt to Liga.99.alt are all taken by other bytes. The conversion fails with
// an error, creates no Liga.100.alt, and leaves both the file and the league in memory as they
// were.
TEST_F(Konvertierung, OhneFreienKopienamenBleibtAllesWieEsWar) {
    VorherigeLiga();
    const std::string vorher = LigaBytes(u.liga());
    const std::string alt = AlteLiga(7, 2019).b;
    DateiSchreiben(Datei("Liga.Lga"), alt);
    DateiSchreiben(Datei("Liga.alt"), "belegt");
    for (int n = 1; n <= 99; ++n)
        DateiSchreiben(Datei("Liga." + std::to_string(n) + ".alt"), "belegt");
    u.benutzer.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(Laden(Datei("Liga.Lga")), LadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(u.benutzer.letzterText(), kSpeicherFehler);
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(DateiInhalt(Datei("Liga.Lga")), alt);
    EXPECT_FALSE(fs::exists(Datei("Liga.100.alt")));
    EXPECT_TRUE(LigaBytes(u.liga()) == vorher) << "the league in memory stays";
}

// Read-only permissions on the league file make storing the converted record fail; the old file,
// the league in memory and the other league's report must all survive.
TEST_F(Konvertierung, MisslungenesSchreibenLaesstDieAlteDateiGanz) {
    VorherigeLiga();
    const std::string vorher = LigaBytes(u.liga());
    const std::string alt = AlteLiga(4, 2009).b;
    DateiSchreiben(Datei("Fest.Lga"), alt);
    fs::permissions(Datei("Fest.Lga"), fs::perms::owner_read | fs::perms::group_read);
    u.benutzer.antworten.push_back(Antwort::Ja);
    EXPECT_EQ(Laden(Datei("Fest.Lga")), LadeErgebnis::Fehlgeschlagen);
    EXPECT_EQ(u.benutzer.letzterText(), kSpeicherFehler);
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(DateiInhalt(Datei("Fest.Lga")), alt);
    EXPECT_TRUE(LigaBytes(u.liga()) == vorher) << "a failed conversion changes nothing in memory";
    EXPECT_TRUE(fs::exists(u.ordner / "Bericht/Vorher/1_3.txt"));
}

// G5 calendar entries lie 56 bytes apart from 86480, with the name 24 bytes in. Type 0 stays 0 and
// types 1, 2 and 7 all become 1, the "?" rule of the table.
TEST_F(Konvertierung, G5KalenderKenntNurFeiertagUndZeitraum) {
    Roh alt = AlteLiga(4, 2008);
    const int typen[] = {0, 1, 2, 7};
    for (int i = 0; i < 4; ++i) {
        alt.u8(std::size_t(86480 + 56 * i), std::uint8_t(typen[i]));
        alt.text(std::size_t(86480 + 56 * i + 24), "Termin");
    }
    DateiSchreiben(Datei("G5.Lga"), alt.b);
    u.benutzer.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(LigaKonvertieren(u.a(), Datei("G5.Lga")));
    const auto& k = u.liga().Einstellungen.Feiertage;
    EXPECT_EQ(k[0].Typ, 0);
    EXPECT_EQ(k[1].Typ, 1);
    EXPECT_EQ(k[2].Typ, 1);
    EXPECT_EQ(k[3].Typ, 1);
    EXPECT_EQ(k[3].Name.get(), "Termin");
}

}  // namespace
}  // namespace zemo::test
