// The association XML file: its exact lines for a small league, the times, team numbers and
// results as the results service reads them, validity against its own document type (checked
// by xmllint, also for names that need escaping), and that the open league and any earlier
// file survive every export and every failure.

#include "exchange/xml_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/einstellungs_codes.h"
#include "core/liga_datei.h"
#include "core/text.h"
#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"
#include "stats/liga_bauer.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::LigaBauer;
using test::Umgebung;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Shared tail of the load-error message. Each unreadable-file case puts "!! FEHLER BEIM LADEN DER
// DATEI " and the file name without extension before it.
constexpr const char* kLadeFehlerRest =
    " !!\rMöglichweise sind diese Daten für eine ältere\rProgrammversion. Öffnen Sie diese "
    "Datei zunächst,\rum Sie an die aktuelle Version anzupassen !";

// The file's lines; every line must end in CR LF.
std::vector<std::string> Zeilen(const std::string& inhalt) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    // Splits at each CR LF; anfang ends just past the last separator. For example, "a\r\nb" gives
    // {"a"} and anfang 3 against size 4, so the check below reports a last line without CR LF.
    for (std::size_t ende; (ende = inhalt.find("\r\n", anfang)) != std::string::npos;
         anfang = ende + 2)
        z.push_back(inhalt.substr(anfang, ende - anfang));
    EXPECT_EQ(anfang, inhalt.size()) << "the last line has no CR LF";
    // A bare LF inside a line fails too.
    for (const std::string& zeile : z) EXPECT_EQ(zeile.find('\n'), std::string::npos) << zeile;
    return z;
}

// From "<ergebnisdienst>" on: what follows the fixed prologue and document type.
std::vector<std::string> Inhalt(const std::vector<std::string>& zeilen) {
    // The lines before it are the prologue and the inline document type. If the line is missing,
    // it is end() and the result is empty.
    auto it = std::find(zeilen.begin(), zeilen.end(), "<ergebnisdienst>");
    return {it, zeilen.end()};
}

// The lines of the `spiel` element with the given lfdnr, opening line included.
std::vector<std::string> SpielElement(const std::vector<std::string>& zeilen, int lfdnr) {
    // The prefix includes the closing quote, so lfdnr 1 does not match lfdnr 10. Since lfdnr
    // repeats across the two rounds (two elements have lfdnr 3 in the small league), find_if takes
    // the first.
    const std::string anfang = "    <spiel lfdnr='" + std::to_string(lfdnr) + "'";
    auto it = std::find_if(zeilen.begin(), zeilen.end(),
                           [&](const std::string& z) { return z.starts_with(anfang); });
    std::vector<std::string> e;
    // Collects lines up to and including the closing tag; if no element has this lfdnr, the result
    // is empty.
    for (; it != zeilen.end(); ++it) {
        e.push_back(*it);
        if (*it == "    </spiel>") break;
    }
    return e;
}

std::string Ausgabe(const std::string& befehl) {
    std::string aus;
    // Runs the command through the shell and returns its standard output read in 4096-byte chunks;
    // if popen fails, the result is empty.
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
        pclose(p);
    }
    return aus;
}

std::string XmlLint(const fs::path& datei) {
    // stderr is merged into the output and the shell appends rc=$?, so a valid file gives exactly
    // "rc=0\n" and any message from xmllint breaks the equality. The path is single-quoted for the
    // shell.
    return Ausgabe("xmllint --valid --noout '" + datei.string() + "' 2>&1; echo \"rc=$?\"");
}

class XmlExportTest : public ::testing::Test {
protected:
    XmlExportTest() {
        // Every test starts with season 2025, game system 1 and the league name that becomes the
        // spielplan name attribute.
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.Saison.set(2025);
        e.Spielsystem = 1;
        e.Liga.set("Kreisliga Nord");
        // Four games to win; a walkover counts four games and twelve sets.
        test::SystemEintragen(u.a(), 1, {"Vierer", {{1, 1}, {2, 2}, {1, 2}, {2, 1}}, 2, 0, 4});
    }

    // The league in memory, written as Files/<name>.Lga.
    fs::path Ablegen(const std::string& name = "Kreis") {
        // Export reads the league from this file, not from memory; the test for the open league
        // relies on that.
        const fs::path datei = u.a().pfade.Pfad_Files / (name + ".Lga");
        DateiSchreiben(datei, LigaBytes(u.liga()));
        return datei;
    }

    std::vector<fs::path> Exportieren(const fs::path& datei, const std::string& id = "K-12") {
        XmlOptionen o;
        o.LigaDatei = datei;
        o.LigaId = id;
        // XmlExport returns the written files; the failure tests expect an empty list.
        return XmlExport(u.a(), o);
    }

    // Exports the league in memory and gives the written file's lines.
    std::vector<std::string> ExportZeilen() {
        const auto geschrieben = Exportieren(Ablegen());
        // Exactly one file is expected. With none, it returns no lines, so the callers' size
        // checks fail instead of reading past the end.
        EXPECT_EQ(geschrieben.size(), 1u);
        if (geschrieben.empty()) return {};
        return Zeilen(DateiInhalt(geschrieben.front()));
    }

    Umgebung u;
    LigaBauer bau{u.a()};
};

// Three teams numbered 1, 2, 3: team 1 gets no mannschaftszusatz, 2 gets "II", 3 gets "III". "A &
// B" is escaped to &amp;, and the ü of "SV Süd" is the single ISO-8859-1 byte 0xFC.
TEST_F(XmlExportTest, KleineLigaErgibtGenauDieseZeilen) {
    const int nord = bau.Team("TTC Nord");
    const int sued = bau.Team("SV Süd", "", 2);
    const int ab = bau.Team("A & B", "", 3);

    SpielDaten& h1 = bau.Spiel(1, 1, nord, sued, "12.09.2025");
    h1.Uhrzeit.set("19:30");
    LigaBauer::Ergebnisse(h1, {1, 2, 4, 3});
    h1.SaetzeHeim = 10;
    h1.SaetzeGast = 5;
    // Slot 2 of the Hinrunde stays free: the Rückrunde counts on from the used slots.
    SpielDaten& h3 = bau.Spiel(1, 3, ab, nord, "04.10.2025");
    h3.Uhrzeit.set("9.05");
    h3.Kampflos = 2;

    // Round 2 games get runde 1 and lfdnr 2 + slot, since round 1 used two slots: slot 1 becomes 3
    // and slot 4 becomes 6. Round 1 games keep their slot numbers 1 and 3 with runde 0.
    SpielDaten& r1 = bau.Spiel(2, 1, sued, nord, "10.01.2026");
    r1.Uhrzeit.set("20,00");
    r1.Kampflos = 1;
    bau.Spiel(2, 2, nord, ab, "07.02.2026").Uhrzeit.set("18:00");
    SpielDaten& r3 = bau.Spiel(2, 3, ab, sued, "21.02.2026");
    r3.Kampflos = 3;
    SpielDaten& r4 = bau.Spiel(2, 4, sued, ab, "28.02.2026");
    r4.Uhrzeit.set("19:45");
    LigaBauer::Schnell(r4, 7, 3);
    r4.SaetzeHeim = 21;
    r4.SaetzeGast = 12;

    const auto zeilen = ExportZeilen();
    ASSERT_GT(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "<?xml version='1.0' encoding='ISO-8859-1' ?>");
    EXPECT_EQ(zeilen[1], "<!DOCTYPE ergebnisdienst [");
    // Times "9.05" and "20,00" come out as 9:5 and 20:0, and a game without a time as 0:0.
    // Kampflos 2 gives 4:0, 12:0 and sonderwertung 4; Kampflos 1 gives 0:4, 0:12 and 3; Kampflos 3
    // gives 0:0 and 6. The game without a result has no punkte or saetze lines.
    EXPECT_THAT(Inhalt(zeilen), ElementsAreArray<std::string>({
                                    "<ergebnisdienst>",
                                    " <spielplan id='K-12' name='Kreisliga Nord'>",
                                    "   <mannschaften>",
                                    "    <mannschaft id='1'>",
                                    "      <vereinsname>TTC Nord</vereinsname>",
                                    "    </mannschaft>",
                                    "    <mannschaft id='2'>",
                                    "      <vereinsname>SV S\xFC"
                                    "d</vereinsname>",
                                    "      <mannschaftszusatz>II</mannschaftszusatz>",
                                    "    </mannschaft>",
                                    "    <mannschaft id='3'>",
                                    "      <vereinsname>A &amp; B</vereinsname>",
                                    "      <mannschaftszusatz>III</mannschaftszusatz>",
                                    "    </mannschaft>",
                                    "   </mannschaften>",
                                    "    <spiel lfdnr='1' runde='0' heim_id='1' gast_id='2'>",
                                    "      <datum tag='12' monat='9' jahr='2025' />",
                                    "      <uhrzeit stunde='19' minute='30' />",
                                    "      <punkte heim='3' gast='1' />",
                                    "      <saetze heim='10' gast='5' />",
                                    "      <sonderwertung id='0'/>",
                                    "    </spiel>",
                                    "    <spiel lfdnr='3' runde='0' heim_id='3' gast_id='1'>",
                                    "      <datum tag='4' monat='10' jahr='2025' />",
                                    "      <uhrzeit stunde='9' minute='5' />",
                                    "      <punkte heim='4' gast='0' />",
                                    "      <saetze heim='12' gast='0' />",
                                    "      <sonderwertung id='4'/>",
                                    "    </spiel>",
                                    "    <spiel lfdnr='3' runde='1' heim_id='2' gast_id='1'>",
                                    "      <datum tag='10' monat='1' jahr='2026' />",
                                    "      <uhrzeit stunde='20' minute='0' />",
                                    "      <punkte heim='0' gast='4' />",
                                    "      <saetze heim='0' gast='12' />",
                                    "      <sonderwertung id='3'/>",
                                    "    </spiel>",
                                    "    <spiel lfdnr='4' runde='1' heim_id='1' gast_id='3'>",
                                    "      <datum tag='7' monat='2' jahr='2026' />",
                                    "      <uhrzeit stunde='18' minute='0' />",
                                    "    </spiel>",
                                    "    <spiel lfdnr='5' runde='1' heim_id='3' gast_id='2'>",
                                    "      <datum tag='21' monat='2' jahr='2026' />",
                                    "      <uhrzeit stunde='0' minute='0' />",
                                    "      <punkte heim='0' gast='0' />",
                                    "      <saetze heim='0' gast='0' />",
                                    "      <sonderwertung id='6'/>",
                                    "    </spiel>",
                                    "    <spiel lfdnr='6' runde='1' heim_id='2' gast_id='3'>",
                                    "      <datum tag='28' monat='2' jahr='2026' />",
                                    "      <uhrzeit stunde='19' minute='45' />",
                                    "      <punkte heim='7' gast='3' />",
                                    "      <saetze heim='21' gast='12' />",
                                    "      <sonderwertung id='0'/>",
                                    "    </spiel>",
                                    " </spielplan>",
                                    "</ergebnisdienst>",
                                }));
    // All times were valid, so the export showed no message.
    EXPECT_THAT(u.benutzer.protokoll, IsEmpty());
}

// Case n is the game in round 1, slot n. From the table: ':', '.' and ',' separate hour and
// minute. An hour above 23, a minute above 59, letters, other separators or trailing characters
// give 0:0 and a message. A bare hour, a one-digit minute or an empty text give 0:0 without one.
TEST_F(XmlExportTest, UhrzeitenUndIhreMeldungen) {
    struct Fall {
        const char* text;
        int stunde, minute;
        bool gemeldet;
    };
    const Fall faelle[] = {
        {"9:30", 9, 30, false}, {"19.45", 19, 45, false}, {"23:15", 23, 15, false},
        {"7", 0, 0, false},     {"25:00", 0, 0, true},    {"09,05", 9, 5, false},
        {"12:60", 0, 0, true},  {"9:3", 0, 0, false},     {"ab:cd", 0, 0, true},
        {"19-45", 0, 0, true},  {"", 0, 0, false},        {"0:00", 0, 0, false},
        {"9:5x", 0, 0, true},
    };
    const int a = bau.Team("A"), b = bau.Team("B");
    int s = 0;
    for (const Fall& f : faelle) bau.Spiel(1, ++s, a, b, "01.10.2025").Uhrzeit.set(f.text);

    const auto zeilen = ExportZeilen();
    std::vector<std::string> erwartet;
    s = 0;
    for (const Fall& f : faelle) {
        ++s;
        SCOPED_TRACE(f.text);
        const auto e = SpielElement(zeilen, s);
        // Four lines: opening tag, datum, uhrzeit, closing tag; none of these games has a result.
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[2], "      <uhrzeit stunde='" + std::to_string(f.stunde) + "' minute='" +
                            std::to_string(f.minute) + "' />");
        if (f.gemeldet)
            erwartet.push_back("Das Datum bei Spiel " + std::to_string(s) +
                               " ist nicht korrekt : " + f.text);
    }
    // Messages come in game order and quote the text as entered.
    EXPECT_EQ(u.benutzer.texte(), erwartet);
}

// Team numbers become Roman numerals in both numbering styles: 1 gets none, 3 gets "III", 15 gets
// "XV". Each iteration writes and exports the league again with the style changed.
TEST_F(XmlExportTest, TeamzusatzRoemischInJedemNummernstil) {
    bau.Team("Erste", "", 1);
    bau.Team("Dritte", "", 3);
    bau.Team("Fuenfzehnte", "", 15);
    bau.Spiel(1, 1, 1, 2, "01.10.2025");
    for (const Nummerierung stil : {Nummerierung::Roemisch, Nummerierung::AlphaNumerisch}) {
        SCOPED_TRACE(static_cast<int>(stil));
        u.liga().Einstellungen.Nummerierung = static_cast<u8>(stil);
        const auto inhalt = Inhalt(ExportZeilen());
        ASSERT_GT(inhalt.size(), 14u);
        // The range skips "<ergebnisdienst>", the spielplan line and "<mannschaften>", then takes
        // the eleven lines of the three teams.
        EXPECT_THAT(
            std::vector<std::string>(inhalt.begin() + 3, inhalt.begin() + 14),
            ElementsAre("    <mannschaft id='1'>", "      <vereinsname>Erste</vereinsname>",
                        "    </mannschaft>", "    <mannschaft id='2'>",
                        "      <vereinsname>Dritte</vereinsname>",
                        "      <mannschaftszusatz>III</mannschaftszusatz>", "    </mannschaft>",
                        "    <mannschaft id='3'>", "      <vereinsname>Fuenfzehnte</vereinsname>",
                        "      <mannschaftszusatz>XV</mannschaftszusatz>", "    </mannschaft>"));
    }
}

TEST_F(XmlExportTest, OhneKampflosUndOhneErgebnisNurDatumUndUhrzeit) {
    const int a = bau.Team("A"), b = bau.Team("B");
    // Line-up error, incomplete, not played, outside the season: no result goes out.
    for (int status = 1; status <= 4; ++status) {
        SpielDaten& sp = bau.Spiel(1, status, a, b, "01.10.2025");
        sp.Uhrzeit.set("19:30");
        sp.Status = static_cast<u8>(status);
        sp.SpieleHeim = 5;
        sp.SpieleGast = 2;
    }
    const auto zeilen = ExportZeilen();
    for (int s = 1; s <= 4; ++s)
        EXPECT_THAT(SpielElement(zeilen, s),
                    ElementsAre("    <spiel lfdnr='" + std::to_string(s) +
                                    "' runde='0' heim_id='1' gast_id='2'>",
                                "      <datum tag='1' monat='10' jahr='2025' />",
                                "      <uhrzeit stunde='19' minute='30' />", "    </spiel>"));
}

// Copies the sample league; the export lands at ProgrammPfad/XML/<name>.xml and must pass
// xmllint's check against the document type.
TEST_F(XmlExportTest, BeispielligaBestehtDiePruefungGegenIhrenDokumenttyp) {
    const fs::path datei = u.a().pfade.Pfad_Files / "Test.Lga";
    fs::copy_file(test::Quelldatei("Files/Test.Lga"), datei);
    const auto geschrieben = Exportieren(datei, "4711");
    ASSERT_EQ(geschrieben.size(), 1u);
    EXPECT_EQ(geschrieben.front(), u.a().pfade.ProgrammPfad / "XML" / "Test.xml");
    EXPECT_EQ(XmlLint(geschrieben.front()), "rc=0\n");
    // Every used match is one element, and the league's results are in it.
    LigaDaten liga{};
    ASSERT_EQ(LigaDateiLesen(datei, liga), Lesestatus::Ok);
    int belegt = 0, mitErgebnis = 0;
    // Walks all kRunden times kSpielSlots slots. belegt() counts as 0 or 1, and a slot counts as
    // having a result when it has a walkover or status 0 or 5, the rule the export's punkte lines
    // must match.
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& sp = liga.spiel(h, s);
            belegt += sp.belegt();
            mitErgebnis += sp.belegt() && (sp.Kampflos != 0 || sp.Status == 0 || sp.Status == 5);
        }
    const auto zeilen = Zeilen(DateiInhalt(geschrieben.front()));
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.starts_with("    <spiel "); }),
              belegt);
    EXPECT_EQ(std::count_if(zeilen.begin(), zeilen.end(),
                            [](const std::string& z) { return z.starts_with("      <punkte "); }),
              mitErgebnis);
    // Keeps the counts from agreeing trivially on a sample with no games.
    EXPECT_GT(belegt, 0);
}

// Names as users type them: markup characters, quotes of both kinds inside the single-quoted
// attribute, and Windows-1252 letters that ISO-8859-1 lacks. The file must stay valid and
// give every name back exactly.
TEST_F(XmlExportTest, NamenMitSonderzeichenBleibenGueltigUndLesbar) {
    const std::vector<std::string> namen = {
        "A & B <C>", "Müller's \"Club\"", "€uro Šport „Nord“", "Œuvre – Ÿ ‰ …", "]]> &amp; ß",
    };
    for (const std::string& n : namen) bau.Team(n);
    u.liga().Einstellungen.Liga.set("Liga 'A' & <B> €");
    bau.Spiel(1, 1, 1, 2, "01.10.2025");
    const auto geschrieben = Exportieren(Ablegen("Sonder"), "K.12-a");
    ASSERT_EQ(geschrieben.size(), 1u);
    const fs::path& datei = geschrieben.front();
    EXPECT_EQ(XmlLint(datei), "rc=0\n");

    const std::string inhalt = DateiInhalt(datei);
    // The euro sign lies outside ISO-8859-1, so it must be written as a character reference.
    EXPECT_NE(inhalt.find("&#8364;uro"), std::string::npos);  // the euro sign as a reference
    EXPECT_NE(inhalt.find("M\xFCller"), std::string::npos);   // Latin-1 letters as bytes
    // No byte may fall in 0x80 to 0x9F, where ISO-8859-1 has control codes and Windows-1252 its
    // extra characters.
    for (unsigned char c : inhalt) EXPECT_FALSE(c >= 0x80 && c < 0xA0) << int(c);

    // Team ids run 1 to n in creation order. xmllint resolves references and escapes, so each
    // vereinsname must equal the stored name, plus the newline xmllint prints.
    for (std::size_t t = 1; t <= namen.size(); ++t)
        EXPECT_EQ(Ausgabe("xmllint --xpath 'string(//mannschaft[@id=" + std::to_string(t) +
                          "]/vereinsname)' '" + datei.string() + "'"),
                  u.liga().team(static_cast<int>(t)).Name.get() + "\n")
            << t;
    // The league name keeps its single quotes, markup characters and euro sign through the
    // single-quoted name attribute.
    EXPECT_EQ(Ausgabe("xmllint --xpath 'string(//spielplan/@name)' '" + datei.string() + "'"),
              "Liga 'A' & <B> €\n");
}

// Export must leave the application alone: the league in memory, the open file, the exported file,
// the unsaved flag, LigaDatei and the system fields set to 7 and 9 must all be unchanged
// afterwards, with no message shown.
TEST_F(XmlExportTest, OffeneLigaBleibtWieSieIst) {
    // The open league: another one, with changes not saved yet.
    bau.Team("Offen");
    u.liga().Einstellungen.Liga.set("Offene Liga");
    const fs::path offen = Ablegen("Offen");
    bau.Team("Ungespeichert");
    u.a().Gespeichert = false;
    u.a().LigaDatei = offen;
    u.a().system.SystemNr = 7;
    u.a().system.KampflosSpiele = 9;

    // The league to export, in a file of its own.
    auto andere = std::make_unique<LigaDaten>(u.liga());
    andere->Einstellungen.Liga.set("Andere Liga");
    andere->spiel(1, 1).HeimTeam = 1;
    andere->spiel(1, 1).GastTeam = 2;
    andere->spiel(1, 1).Kampflos = 2;
    const fs::path datei = u.a().pfade.Pfad_Files / "Andere.Lga";
    DateiSchreiben(datei, LigaBytes(*andere));

    const std::string vorher = LigaBytes(u.liga());
    const std::string offenVorher = DateiInhalt(offen);
    const std::string andereVorher = DateiInhalt(datei);
    const auto geschrieben = Exportieren(datei);
    ASSERT_EQ(geschrieben.size(), 1u);
    const auto zeilen = Zeilen(DateiInhalt(geschrieben.front()));
    EXPECT_THAT(zeilen, ::testing::Contains(" <spielplan id='K-12' name='Andere Liga'>"));
    // The walkover score comes from the exported league's system, not from the open one's.
    EXPECT_THAT(zeilen, ::testing::Contains("      <punkte heim='4' gast='0' />"));

    EXPECT_EQ(LigaBytes(u.liga()), vorher);
    EXPECT_EQ(DateiInhalt(offen), offenVorher);
    EXPECT_EQ(DateiInhalt(datei), andereVorher);
    EXPECT_FALSE(u.a().Gespeichert);
    EXPECT_EQ(u.a().LigaDatei, offen);
    EXPECT_EQ(u.a().system.SystemNr, 7);
    EXPECT_EQ(u.a().system.KampflosSpiele, 9);
    EXPECT_THAT(u.benutzer.protokoll, IsEmpty());
}

TEST_F(XmlExportTest, FehlgeschlagenesSchreibenLaesstDieAlteDateiStehen) {
    bau.Team("A");
    bau.Team("B");
    bau.Spiel(1, 1, 1, 2, "01.10.2025");
    const fs::path ordner = u.a().pfade.ProgrammPfad / "XML";
    fs::create_directories(ordner);
    const fs::path ziel = ordner / "Kreis.xml";
    DateiSchreiben(ziel, "alt\r\n");
    ::chmod(ziel.c_str(), 0444);

    // On failure nothing is returned, the old content stays, and exactly one message names the
    // target.
    EXPECT_THAT(Exportieren(Ablegen()), IsEmpty());
    EXPECT_EQ(DateiInhalt(ziel), "alt\r\n");
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Fehler beim Schreiben in die Datei " + ziel.string()});
    std::vector<fs::path> dateien;
    for (const auto& e : fs::directory_iterator(ordner)) dateien.push_back(e.path());
    EXPECT_THAT(dateien, ElementsAre(ziel));  // no temporary file left behind
}

TEST_F(XmlExportTest, ZielordnerDerNichtAngelegtWerdenKann) {
    bau.Team("A");
    bau.Team("B");
    bau.Spiel(1, 1, 1, 2, "01.10.2025");
    const fs::path datei = Ablegen();
    // A plain file named "blockiert" stands where a folder is needed, so blockiert/XML cannot be
    // created.
    const fs::path blockiert = u.a().pfade.ProgrammPfad / "blockiert";
    DateiSchreiben(blockiert, "");
    XmlOptionen o;
    o.LigaDatei = datei;
    o.LigaId = "1";
    // Ziel replaces the default ProgrammPfad/XML; the message still names the file that would have
    // been written there, with the league file's name.
    o.Ziel = blockiert / "XML";
    EXPECT_THAT(XmlExport(u.a(), o), IsEmpty());
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Fehler beim Schreiben in die Datei " +
                                       (blockiert / "XML" / "Kreis.xml").string()});
    // The blocking file must not be touched.
    EXPECT_EQ(DateiInhalt(blockiert), "");
}

TEST_F(XmlExportTest, OhneLigaIdOderMitUnlesbarerDateiEntstehtNichts) {
    const fs::path gut = Ablegen("Gut");
    const fs::path kurz = u.a().pfade.Pfad_Files / "Kurz.Lga";
    // Keeps only the first 1000 bytes of a written league.
    DateiSchreiben(kurz, LigaBytes(u.liga()).substr(0, 1000));
    auto ohneSaison = std::make_unique<LigaDaten>(u.liga());
    // A season of 0 makes the file count as unreadable, with the same message as a truncated or
    // missing file.
    ohneSaison->Einstellungen.Saison.set(0);
    const fs::path alt = u.a().pfade.Pfad_Files / "Alt.Lga";
    DateiSchreiben(alt, LigaBytes(*ohneSaison));

    struct Fall {
        fs::path datei;
        std::string id;
        std::string meldung;
    };
    const Fall faelle[] = {
        {gut, "", "Bitte geben Sie die Liga-ID an !"},
        {kurz, "1", std::string("!! FEHLER BEIM LADEN DER DATEI Kurz") + kLadeFehlerRest},
        {alt, "1", std::string("!! FEHLER BEIM LADEN DER DATEI Alt") + kLadeFehlerRest},
        {u.a().pfade.Pfad_Files / "Fehlt.Lga", "1",
         std::string("!! FEHLER BEIM LADEN DER DATEI Fehlt") + kLadeFehlerRest},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.string());
        // Cleared in each iteration, so each case expects exactly its own single message.
        u.benutzer.protokoll.clear();
        EXPECT_THAT(Exportieren(f.datei, f.id), IsEmpty());
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{f.meldung});
    }
    // No case creates the XML folder.
    EXPECT_FALSE(fs::exists(u.a().pfade.ProgrammPfad / "XML"));
}

}  // namespace
}  // namespace zemo
