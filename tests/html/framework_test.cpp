// The framework's file, its rows and order, the weekly period, the dialogs' controllers and
// what "Frame erstellen" does with the league that is open.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/text.h"
#include "html/framework_dialog.h"
#include "html/framework_staffeln.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// A text(N) field written by hand into a byte image: length byte, then the characters.
void TextSetzen(std::string& bild, std::size_t offset, const std::string& text) {
    // Writes a length-prefixed text: the length byte at offset, then the characters. The text must
    // be under 256 characters and fit inside bild, so that replace keeps the image's size.
    bild[offset] = static_cast<char>(text.size());
    bild.replace(offset + 1, text.size(), text);
}

// --- the framework file ---------------------------------------------------------------------

TEST(FrameworkDatei, LiestDieFelderAnIhrenStellen) {
    // Builds a full-size framework file by hand and checks that each field is read from its byte
    // position.
    Umgebung u;
    // The full form is 3019 bytes. The fill byte is non-zero, so the write-back below shows that
    // the bytes behind each text are kept rather than zeroed.
    std::string bild(3019, '\xA5');
    // League texts take 26 bytes each, a length byte plus 25 characters: row 0 at 0 and row 49 at
    // 26 * 49. The 50 link names follow from 1300, which is 26 * 50.
    TextSetzen(bild, 0, "Nord");
    TextSetzen(bild, 26 * 49, "Letzte");
    TextSetzen(bild, 1300, "Link 1");
    // Past the texts come one tick byte per row from 2600 and one group byte per row from 2650, so
    // row 49's group sits at 2699.
    bild[2600] = 1;
    bild[2650 + 49] = 7;
    // The title starts at 2700. Single bytes follow for the weeks flag at 2751, link active at
    // 2753 and mail active at 2754. Then come the link address, mail address, link title and mail
    // title texts.
    TextSetzen(bild, 2700, "Bezirk");
    bild[2751] = 1;
    bild[2752] = 0;
    bild[2753] = 1;
    bild[2754] = 0;
    TextSetzen(bild, 2755, "http://a.example");
    TextSetzen(bild, 2856, "b@example.org");
    TextSetzen(bild, 2957, "Heim");
    TextSetzen(bild, 2988, "Post");
    DateiSchreiben(u.a().pfade.Pfad_Files / "Frame.wrk", bild);

    FrameworkDaten d{};
    // A full-size file reads as Gelesen and leaves no message.
    EXPECT_EQ(FrameworkDatenLesen(u.a().pfade.Pfad_Files, d, u.benutzer), FrameworkLesen::Gelesen);
    EXPECT_EQ(d.FrameLiga[0].get(), "Nord");
    EXPECT_EQ(d.FrameLiga[49].get(), "Letzte");
    EXPECT_EQ(d.FrameLinkname[0].get(), "Link 1");
    EXPECT_EQ(d.FrameNehmen[0], 1);
    EXPECT_EQ(d.FrameGruppe[49], 7);
    EXPECT_EQ(d.FrameTitel.get(), "Bezirk");
    EXPECT_EQ(d.FrameWochen, 1);
    EXPECT_EQ(d.FrameLinkAktiv, 1);
    EXPECT_EQ(d.FrameMailAktiv, 0);
    EXPECT_EQ(d.FrameLinkAdresse.get(), "http://a.example");
    EXPECT_EQ(d.FrameMailAdresse.get(), "b@example.org");
    EXPECT_EQ(d.FrameLinkTitel.get(), "Heim");
    EXPECT_EQ(d.FrameMailTitel.get(), "Post");
    EXPECT_TRUE(u.benutzer.protokoll.empty());

    // Written back byte for byte, the bytes behind the texts included.
    ASSERT_TRUE(FrameworkDatenSchreiben(u.a().pfade.Pfad_Files, d, u.benutzer));
    EXPECT_EQ(DateiInhalt(u.a().pfade.Pfad_Files / "Frame.wrk"), bild);
}

// A 1569-byte file is read as the older form with 25 rows: leagues at 26 * i, link names from 650,
// ticks from 1300 and groups from 1325.
TEST(FrameworkDatei, AelteresFormFuelltDieErstenFuenfundzwanzigZeilen) {
    Umgebung u;
    std::string bild(1569, '\0');
    TextSetzen(bild, 0, "Alt1");
    TextSetzen(bild, 26 * 24, "Alt25");
    TextSetzen(bild, 650, "Link Alt");
    bild[1300] = 1;
    bild[1325] = 4;
    bild[1325 + 24] = 3;
    DateiSchreiben(u.a().pfade.Pfad_Files / "Frame.wrk", bild);

    // Values set before reading show which fields the older form resets and which it leaves alone.
    FrameworkDaten d{};
    d.FrameLiga[30].set("Weg");
    d.FrameLinkname[30].set("Weg");
    d.FrameWochen = 1;
    d.FrameMailAdresse.set("bleibt@example.org");
    d.FrameTitel.set("wird geleert");
    EXPECT_EQ(FrameworkDatenLesen(u.a().pfade.Pfad_Files, d, u.benutzer),
              FrameworkLesen::AltGelesen);
    EXPECT_EQ(d.FrameLiga[0].get(), "Alt1");
    EXPECT_EQ(d.FrameLiga[24].get(), "Alt25");
    EXPECT_EQ(d.FrameLinkname[0].get(), "Link Alt");
    EXPECT_EQ(d.FrameNehmen[0], 1);
    EXPECT_EQ(d.FrameGruppe[0], 4);
    EXPECT_EQ(d.FrameGruppe[24], 3);
    // Rows beyond the first 25 are cleared, the weeks flag and mail address keep their earlier
    // values, and the title is emptied.
    EXPECT_TRUE(d.FrameLiga[30].leer());
    EXPECT_TRUE(d.FrameLinkname[30].leer());
    EXPECT_EQ(d.FrameWochen, 1);
    EXPECT_EQ(d.FrameMailAdresse.get(), "bleibt@example.org");
    EXPECT_TRUE(d.FrameTitel.leer());
}

// Each failing read gives exactly one message. The league rows keep their earlier values, while
// the title is still cleared.
TEST(FrameworkDatei, FehlendeUndKaputteDateiWerdenGemeldet) {
    struct Fall {
        const char* name;
        std::optional<std::string> inhalt;
        FrameworkLesen ergebnis;
        const char* meldung;
    };
    // The too-short case is 1568 bytes, one byte short of the older form's 1569.
    const Fall faelle[] = {
        {"fehlt", std::nullopt, FrameworkLesen::Fehlt,
         "Die Frameworkdatei konnte nicht gefunden werden !"},
        {"zu kurz", std::string(1568, 'x'), FrameworkLesen::NichtLesbar,
         "Die Frameworkdaten konnten nicht geladen werden."},
        {"leer", std::string(), FrameworkLesen::NichtLesbar,
         "Die Frameworkdaten konnten nicht geladen werden."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh Umgebung per case, so no Frame.wrk is left from the previous case and the
        // message log starts empty.
        Umgebung u;
        if (f.inhalt) DateiSchreiben(u.a().pfade.Pfad_Files / "Frame.wrk", *f.inhalt);
        FrameworkDaten d{};
        d.FrameLiga[0].set("Bleibt");
        d.FrameTitel.set("Weg");
        EXPECT_EQ(FrameworkDatenLesen(u.a().pfade.Pfad_Files, d, u.benutzer), f.ergebnis);
        EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(d.FrameLiga[0].get(), "Bleibt");
        EXPECT_TRUE(d.FrameTitel.leer());
    }
}

// Writing into a folder that does not exist returns false and shows the save error.
TEST(FrameworkDatei, SchreibfehlerWirdGemeldet) {
    Umgebung u;
    const fs::path gibtsNicht = u.ordner / "fehlt" / "auch";
    FrameworkDaten d{};
    EXPECT_FALSE(FrameworkDatenSchreiben(gibtsNicht, d, u.benutzer));
    EXPECT_EQ(u.benutzer.letzterText(), "Beim Speichern der Framework-Daten trat ein Fehler auf !");
}

// The script file holds the text in the single-byte code page, with CRLF after every line, the
// last one included. Reading gives the lines back in UTF-8, and an empty text removes the file.
TEST(FrameworkDatei, ScriptDateiGibtEsGenauBeiText) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    FrameworkScriptSchreiben(files, "<b>Grüße</b>\n<i>x</i>");
    EXPECT_EQ(DateiInhalt(FrameworkScriptDatei(files)),
              "<b>Gr\xFC\xDF"
              "e</b>\r\n<i>x</i>\r\n");
    EXPECT_EQ(FrameworkScriptLesen(files), (std::vector<std::string>{"<b>Grüße</b>", "<i>x</i>"}));
    FrameworkScriptSchreiben(files, "");
    EXPECT_FALSE(fs::exists(FrameworkScriptDatei(files)));
    EXPECT_TRUE(FrameworkScriptLesen(files).empty());
}

// --- divisions and rows -------------------------------------------------------------------

TEST(FrameworkZeilen, VorhandeneLigenOhneOrdnerUndHoechstensFuenfzig) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    for (int i = 0; i < 55; ++i) DateiSchreiben(files / ("L" + std::to_string(i) + ".Lga"), "x");
    fs::create_directories(files / "Ordner.Lga");
    DateiSchreiben(files / "Anders.txt", "x");
    const std::vector<std::string> namen = VorhandeneLigen(files);
    EXPECT_EQ(namen.size(), 50u);
    for (const std::string& n : namen) {
        // Only names from the L files may appear. Which 50 of the 55 are taken is not checked.
        EXPECT_EQ(n[0], 'L') << n;
        EXPECT_NE(n, "Ordner");
    }
}

// FrameZeilenBauen keeps the stored rows whose league still exists, in stored order with link,
// tick and group. Leagues not yet stored are appended as unticked rows in group 1, with their name
// as link text.
TEST(FrameworkZeilen, EntfernteLigaVerschwindetDieAnderenBehaltenAlles) {
    FrameworkDaten d{};
    FrameZeilenSpeichern(
        d, {{"A", "Link A", true, 3}, {"Weg", "Link W", true, 2}, {"B", "", false, 8}});
    d.FrameGruppe[2] = 9;  // any other value shows as group 1
    // Weg is no longer among the leagues, so its row drops out. Neu comes last although it is
    // listed first.
    const std::vector<FrameZeile> zeilen = FrameZeilenBauen(d, {"Neu", "B", "A"});
    EXPECT_EQ(zeilen,
              (std::vector<FrameZeile>{
                  {"A", "Link A", true, 3}, {"B", "", false, 1}, {"Neu", "Neu", false, 1}}));
}

// Saving cuts a link text to 25 characters, here 30 to 25, and clears every row past the given
// ones.
TEST(FrameworkZeilen, SpeichernLeertDieUebrigenZeilenUndKuerzt) {
    FrameworkDaten d{};
    d.FrameLiga[3].set("Alt");
    d.FrameLinkname[3].set("Alt");
    const std::string lang(30, 'x');
    FrameZeilenSpeichern(d, {{"A", lang, true, 2}});
    EXPECT_EQ(d.FrameLinkname[0].get(), std::string(25, 'x'));
    EXPECT_EQ(d.FrameGruppe[0], 2);
    EXPECT_TRUE(d.FrameLiga[3].leer());
    EXPECT_TRUE(d.FrameLinkname[3].leer());
}

// Reordering by name moves each row's link, tick and group along with its league.
TEST(FrameworkZeilen, ReihenfolgeNimmtJedeZeileGanzMit) {
    FrameworkDaten d{};
    FrameZeilenSpeichern(d, {{"A", "la", true, 1}, {"B", "lb", false, 4}, {"C", "lc", true, 8}});
    FrameReihenfolgeSetzen(d, {"C", "A", "B"});
    EXPECT_EQ(FrameZeilenBauen(d, {"A", "B", "C"}),
              (std::vector<FrameZeile>{
                  {"C", "lc", true, 8}, {"A", "la", true, 1}, {"B", "lb", false, 4}}));
}

// --- the weekly period ----------------------------------------------------------------------

double Tag(int t, int m) { return DatumWert(2026, m, t); }

// Each case gives the period before a change of start or end and the period it must become.
TEST(FrameworkZeitraum, StartUndEndeFolgenDenWochenregeln) {
    struct Fall {
        const char* name;
        bool start;  // the start changed (else the end)
        Zeitraum vorher, nachher;
    };
    // A start on Wednesday the 7th moves back to Monday the 5th. A start after the end takes that
    // start's Monday and the following Sunday (22nd to 19th–25th), unless its Monday is not after
    // the end. An end before the start takes the end's Monday and Sunday (7th to 5th–11th). Any
    // period is cut to 280 days, start + 279.
    const Fall faelle[] = {
        {"Mittwoch zurück auf Montag", true, {Tag(7, 1), Tag(20, 1)}, {Tag(5, 1), Tag(20, 1)}},
        {"Sonntag sechs Tage zurück", true, {Tag(11, 1), Tag(20, 1)}, {Tag(5, 1), Tag(20, 1)}},
        {"Start nach dem Ende", true, {Tag(22, 1), Tag(18, 1)}, {Tag(19, 1), Tag(25, 1)}},
        {"Montag nicht nach dem Ende", true, {Tag(21, 1), Tag(20, 1)}, {Tag(19, 1), Tag(20, 1)}},
        {"Ende vor auf Sonntag", false, {Tag(5, 1), Tag(20, 1)}, {Tag(5, 1), Tag(25, 1)}},
        {"Ende vor dem Start", false, {Tag(19, 1), Tag(7, 1)}, {Tag(5, 1), Tag(11, 1)}},
        {"höchstens 280 Tage", true, {Tag(5, 1), Tag(31, 12)}, {Tag(5, 1), Tag(5, 1) + 279}},
        {"höchstens 280 Tage am Ende",
         false,
         {Tag(5, 1), Tag(1, 12)},
         {Tag(5, 1), Tag(5, 1) + 279}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.start ? StartGeaendert(f.vorher) : EndeGeaendert(f.vorher), f.nachher);
    }
}

// Weeks are the period's days over seven, rounded up. The 5th to the 11th is 7 days, 1 week, and a
// single day is still 1 week. 8 days give 2, 280 days give 40 and 281 give 41.
TEST(FrameworkZeitraum, Wochenzahl) {
    struct Fall {
        Zeitraum z;
        int wochen;
    };
    const Fall faelle[] = {
        {{Tag(5, 1), Tag(11, 1)}, 1},       {{Tag(5, 1), Tag(5, 1)}, 1},
        {{Tag(5, 1), Tag(12, 1)}, 2},       {{Tag(5, 1), Tag(5, 1) + 279}, 40},
        {{Tag(5, 1), Tag(5, 1) + 280}, 41},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Wochenzahl(f.z), f.wochen) << DatumText(f.z.ende);
}

// --- "Frame erstellen" ----------------------------------------------------------------------

class FrameworkErstellenTest : public ::testing::Test {
protected:
    // A fresh fixture per test, with both division files written and the open league unsaved.
    ZweiStaffeln z;

    // The pages written (the style sheet comes from the templates).
    std::vector<std::string> Dateien() {
        // Only .htm files directly in the HTML folder count, so division folders and the style
        // sheet are left out. Sorting makes the list comparable regardless of directory order.
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(z.Html()))
            if (e.is_regular_file() && e.path().extension() == ".htm")
                namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

// The Wednesday-to-Tuesday period widens to Monday through Sunday, 21 days. That gives three week
// pages beside the frame pages and the tables page.
TEST_F(FrameworkErstellenTest, VomMittwochBisDienstagZweiWochenSpaeterSindEsDreiWochen) {
    FrameworkErstellen(z.u.a(), z.Vorgaben());
    EXPECT_EQ(Dateien(),
              (std::vector<std::string>{"Navi.htm", "Startseite.htm", "Tabellen.htm", "Week1.htm",
                                        "Week2.htm", "Week3.htm", "index.htm"}));
}

// With proGruppe, week and tables pages are written per ticked group, with the group number before
// the week number: Week21 to Week23 for group 2 and Week51 to Week53 for group 5.
TEST_F(FrameworkErstellenTest, GruppenGebenSeitenNurFuerIhreGruppen) {
    FrameworkVorgaben v = z.Vorgaben();
    v.proGruppe = true;
    FrameworkErstellen(z.u.a(), v);
    EXPECT_EQ(Dateien(),
              (std::vector<std::string>{"Navi.htm", "Startseite.htm", "Tabellen2.htm",
                                        "Tabellen5.htm", "Week21.htm", "Week22.htm", "Week23.htm",
                                        "Week51.htm", "Week52.htm", "Week53.htm", "index.htm"}));
    // Navi gets one yellow line per group, linking its first week and its tables page, and no link
    // to a plain Week1.htm.
    const std::string navi = z.Seite("Navi.htm");
    for (int g : {2, 5})
        EXPECT_NE(navi.find("<tr><td valign=\"top\"><font color=\"yellow\">- <a href=\"Week" +
                            std::to_string(g) +
                            "1.htm\" target=\"FrameworkMain\" class=\"klein\"><font "
                            "color=\"yellow\">Spiele</font></a>/<a href=\"Tabellen" +
                            std::to_string(g) + ".htm\""),
                  std::string::npos);
    EXPECT_EQ(navi.find("Week1.htm"), std::string::npos);
    // The week pages of a group select among the group's weeks.
    EXPECT_NE(z.Seite("Week52.htm").find("<option value=\"Week53.htm\" >"), std::string::npos);
    // Group 5's second week has Sued's match, group 2's has none.
    EXPECT_NE(z.Seite("Week52.htm").find("TuS III"), std::string::npos);
    // Nord, in group 2, plays on the 10th, 11th and 21st, so nothing falls in the second week and
    // that page shows the notice.
    EXPECT_NE(z.Seite("Week22.htm")
                  .find(Utf8ZuCp1252("Für diesen Zeitraum sind keine Paarungen eingetragen")),
              std::string::npos);
}

TEST_F(FrameworkErstellenTest, WocheOhneSpielZeigtDenHinweis) {
    FrameworkVorgaben v = z.Vorgaben();
    // A single week in which no division plays.
    v.zeitraum = {DatumWert(2026, 2, 2), DatumWert(2026, 2, 8)};
    FrameworkErstellen(z.u.a(), v);
    const std::string seite = z.Seite("Week1.htm");
    // The notice takes the place of the division blocks. With only one week there is no selection
    // form and no script.
    EXPECT_NE(seite.find(Utf8ZuCp1252(" <br>\r\n<div align=\"center\" class=\"Uberschrift2\">Für "
                                      "diesen Zeitraum sind keine Paarungen eingetragen</div>\r\n "
                                      "<br>\r\n</div>\r\n<br>\r\n")),
              std::string::npos);
    // One week: no selection box, no form.
    EXPECT_EQ(seite.find("<form>"), std::string::npos);
    EXPECT_EQ(seite.find("</form>"), std::string::npos);
    EXPECT_EQ(seite.find("SCRIPT"), std::string::npos);
}

TEST_F(FrameworkErstellenTest, OhneWochenNurRahmenseiten) {
    FrameworkVorgaben v = z.Vorgaben();
    v.wochen = false;
    FrameworkErstellen(z.u.a(), v);
    // Without weeks only the three frame pages are written, and Navi links no week page.
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"Navi.htm", "Startseite.htm", "index.htm"}));
    EXPECT_EQ(z.Seite("Navi.htm").find("Week"), std::string::npos);
    // The frame's pages link the site's style sheet: it is there.
    EXPECT_TRUE(fs::is_regular_file(z.Html() / "Style.css"));
}

// With no ticked row there is only the message and an empty result, and no page is written.
TEST_F(FrameworkErstellenTest, OhneHakenNurDieMeldung) {
    FrameworkVorgaben v = z.Vorgaben();
    for (FrameZeile& zeile : v.zeilen) zeile.nehmen = false;
    EXPECT_TRUE(FrameworkErstellen(z.u.a(), v).empty());
    EXPECT_EQ(z.u.benutzer.texte(),
              std::vector<std::string>{"Bitte wählen Sie mindestens eine Liga aus."});
    EXPECT_FALSE(fs::exists(z.Html() / "index.htm"));
}

// The HTML path is a file, so nothing can be written. The style sheet copy fails first, then each
// page fails once in the order Week1, Tabellen, index, Startseite, Navi, and the file keeps its
// contents.
TEST_F(FrameworkErstellenTest, NichtSchreibbarerZielordnerMeldetJedeSeiteEinmal) {
    z.u.a().pfade.Pfad_HTML = z.u.ordner / "Netz";
    DateiSchreiben(z.Html(), "eine Datei, kein Ordner");
    FrameworkVorgaben v = z.Vorgaben();
    // A one-week period keeps the expected messages to a single week page.
    v.zeitraum = {DatumWert(2026, 1, 5), DatumWert(2026, 1, 11)};
    EXPECT_TRUE(FrameworkErstellen(z.u.a(), v).empty());
    std::vector<std::string> erwartet = {
        "Die Datei Style.css konnte nicht aus dem Vorlagen-Verzeichnis kopiert werden !"};
    for (const char* seite :
         {"Week1.htm", "Tabellen.htm", "index.htm", "Startseite.htm", "Navi.htm"})
        erwartet.push_back("Fehler beim Schreiben in die Datei " + (z.Html() / seite).string());
    EXPECT_EQ(z.u.benutzer.texte(), erwartet);
    EXPECT_EQ(DateiInhalt(z.Html()), "eine Datei, kein Ordner");
}

// 281 days are 41 weeks, one more than allowed. The message replaces the week and tables pages,
// while the frame pages are still written.
TEST_F(FrameworkErstellenTest, MehrAlsVierzigWochenErsetztDieUebersichten) {
    FrameworkVorgaben v = z.Vorgaben();
    v.zeitraum = {DatumWert(2026, 1, 5), DatumWert(2026, 1, 5) + 280};
    FrameworkErstellen(z.u.a(), v);
    EXPECT_EQ(z.u.benutzer.texte(),
              std::vector<std::string>{"Es trat ein Fehler bei der Übersicht auf !"});
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"Navi.htm", "Startseite.htm", "index.htm"}));
}

// A league file that cannot be read is reported once and skipped, and the other divisions are
// built as usual.
TEST_F(FrameworkErstellenTest, KaputteOderFremdeDateiWirdGemeldetUndUebersprungen) {
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // One file far too short, and one of the right size whose zero bytes hold no season.
    const Fall faelle[] = {
        {"zu kurz", std::string(1000, 'x')},
        {"ohne Saison", std::string(sizeof(LigaDaten), '\0')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const fs::path kaputt = z.u.a().pfade.Pfad_Files / "Kaputt.Lga";
        DateiSchreiben(kaputt, f.inhalt);
        // The fixture lives for the whole loop, so the log is cleared before each case.
        z.u.benutzer.protokoll.clear();
        FrameworkVorgaben v = z.Vorgaben();
        // The broken league goes first, so the divisions after it show that building carries on
        // past it.
        v.zeilen.insert(v.zeilen.begin(), {"Kaputt", "", true, 2});
        v.alleStatistiken = true;
        FrameworkErstellen(z.u.a(), v);
        // Told once, although every page asked for it; the file itself is left as it was.
        EXPECT_EQ(z.u.benutzer.texte(),
                  std::vector<std::string>{"!! FEHLER BEIM LADEN DER DATEI " + kaputt.string() +
                                           "!!\rMöglichweise ist dies eine alte Version."});
        EXPECT_EQ(DateiInhalt(kaputt), f.inhalt);
        // The divisions after it are all there.
        EXPECT_NE(z.Seite("Week1.htm").find("Kreisliga Nord"), std::string::npos);
        EXPECT_NE(z.Seite("Week2.htm").find("TuS III"), std::string::npos);
        EXPECT_NE(z.Seite("Tabellen.htm").find("Post SV"), std::string::npos);
        EXPECT_TRUE(fs::exists(z.Html() / "Nord" / "index.htm"));
        EXPECT_TRUE(fs::exists(z.Html() / "Sued" / "index.htm"));
        EXPECT_FALSE(fs::exists(z.Html() / "Kaputt"));
    }
}

// A copy of Nord.Lga under another file name. Pages, team links and the output folder take the
// file name Kopie, not the DateiName Nord stored inside.
TEST_F(FrameworkErstellenTest, KopierteLigaLiegtUnterIhremDateinamen) {
    fs::copy_file(z.u.a().pfade.Pfad_Files / "Nord.Lga", z.u.a().pfade.Pfad_Files / "Kopie.Lga");
    FrameworkVorgaben v = z.Vorgaben();
    v.zeilen = {{"Kopie", "", true, 1}};
    v.alleStatistiken = true;
    FrameworkErstellen(z.u.a(), v);
    const std::string woche = z.Seite("Week1.htm");
    EXPECT_NE(woche.find("<a href=\"Kopie/index.htm\">Kreisliga Nord</a>"), std::string::npos);
    EXPECT_NE(woche.find("<a href=\"Kopie/Team/01.htm\">"), std::string::npos);
    EXPECT_NE(z.Seite("Navi.htm").find("href=\"Kopie/index.htm\""), std::string::npos);
    EXPECT_TRUE(fs::exists(z.Html() / "Kopie" / "index.htm"));
    EXPECT_FALSE(fs::exists(z.Html() / "Nord"));
}

// A row name leading out of the league folder is not read, which gives one load error. Navi still
// links the name as given.
TEST_F(FrameworkErstellenTest, NameDerAusDemOrdnerFuehrtWirdNichtGelesen) {
    FrameworkVorgaben v = z.Vorgaben();
    v.zeilen = {{"../Files/Nord", "", true, 1}};
    FrameworkErstellen(z.u.a(), v);
    ASSERT_EQ(z.u.benutzer.texte().size(), 1u);
    EXPECT_EQ(z.u.benutzer.letzterText().rfind("!! FEHLER BEIM LADEN DER DATEI ", 0), 0u);
    EXPECT_NE(z.Seite("Navi.htm").find("href=\"../Files/Nord/index.htm\""), std::string::npos);
}

// --- the dialog -------------------------------------------------------------------------------

class HTMLFrameworkTest : public ::testing::Test {
protected:
    ZweiStaffeln z;
    Anwendung& a() { return z.u.a(); }
    SkriptBenutzer& benutzer() { return z.u.benutzer; }

    // Creates the dialog on the fixture's application and shows it, which reads Frame.wrk and the
    // list of league files.
    std::unique_ptr<HTMLFramework> Zeigen() {
        auto f = std::make_unique<HTMLFramework>(a());
        f->FormShow();
        return f;
    }
};

TEST_F(HTMLFrameworkTest, ErstesZeigenOhneDateiListetAlleLigenOhneHaken) {
    const fs::path files = a().pfade.Pfad_Files;
    const auto f = Zeigen();
    // Without Frame.wrk, the first show reports that once. It lists every league in the folder
    // unticked, in group index 0, with its name as link text.
    EXPECT_EQ(benutzer().texte(),
              std::vector<std::string>{"Die Frameworkdatei konnte nicht gefunden werden !"});
    std::vector<std::string> namen;
    for (const FrameListenZeile& zeile : f->Zeilen)
        if (zeile.Visible) {
            namen.push_back(zeile.LigaLab);
            EXPECT_EQ(zeile.LigaBox.Text, zeile.LigaLab);
            EXPECT_FALSE(zeile.LigaChk);
            EXPECT_EQ(zeile.LigaGruppe.ItemIndex, 0);
        }
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Nord", "Sued"}));
    // The period is normalised on showing: today's Monday to the Sunday after a week.
    EXPECT_EQ(f->Startdat, DatumWert(2026, 3, 9));
    EXPECT_EQ(f->EndeDat, DatumWert(2026, 3, 22));
    EXPECT_FALSE(f->WochenCheck);  // the empty record's value replaced the ticked default
}

// With no league file, the dialog says so and leaves Frame erstellen disabled.
TEST_F(HTMLFrameworkTest, OhneLigenBleibtFrameErstellenAus) {
    for (const char* name : {"Nord.Lga", "Sued.Lga"}) fs::remove(a().pfade.Pfad_Files / name);
    const auto f = Zeigen();
    EXPECT_EQ(benutzer().letzterText(), "Es wurden keine vorhandenen Datenbestände gefunden.");
    EXPECT_FALSE(f->FrameErstellen.Enabled);
}

// Leaving the dialog saves its settings and the script, and showing it again reads them back with
// no message.
TEST_F(HTMLFrameworkTest, SchliessenSpeichertUndZeigenLiestWieder) {
    auto f = Zeigen();
    f->Zeilen[1].LigaChk = true;
    f->Zeilen[1].LigaBox.setzen("Ein sehr langer Linkname über 20");
    f->Zeilen[1].LigaGruppe.waehlen(6);
    f->HTMLFrameTitelEdit.setzen("Bezirk");
    f->LinkCheckClick(true);
    f->LinkBackEdit.setzen("http://x.example");
    f->ScriptText = "<i>s</i>";
    // Row 1's league is remembered because the stored rows come back in the same order.
    const std::string zweite = f->Zeilen[1].LigaLab;
    f->ZurueckClick();
    EXPECT_TRUE(f->Geschlossen);
    EXPECT_TRUE(fs::exists(FrameworkScriptDatei(a().pfade.Pfad_Files)));

    benutzer().protokoll.clear();
    const auto g = Zeigen();
    EXPECT_TRUE(benutzer().protokoll.empty());
    EXPECT_EQ(g->Zeilen[1].LigaLab, zweite);
    EXPECT_TRUE(g->Zeilen[1].LigaChk);
    EXPECT_EQ(g->Zeilen[1].LigaBox.Text, "Ein sehr langer Link");  // the edit takes 20
    EXPECT_EQ(g->Zeilen[1].LigaGruppe.ItemIndex, 6);
    EXPECT_EQ(g->HTMLFrameTitelEdit.Text, "Bezirk");
    // A ticked link enables its address edit in white, while the unticked mail edit stays disabled
    // in silver.
    EXPECT_TRUE(g->LinkCheck);
    EXPECT_TRUE(g->LinkBackEdit.Enabled);
    EXPECT_EQ(HTMLFramework::Feldfarbe(g->LinkBackEdit), farbe::Weiss);
    EXPECT_FALSE(g->MailEdit.Enabled);
    EXPECT_EQ(HTMLFramework::Feldfarbe(g->MailEdit), farbe::Silber);
    EXPECT_EQ(g->ScriptText, "<i>s</i>");

    // An emptied script removes its file when the dialog is left.
    g->ScriptText.clear();
    g->ZurueckClick();
    EXPECT_FALSE(fs::exists(FrameworkScriptDatei(a().pfade.Pfad_Files)));
}

// Reset asks first. Abbrechen keeps the settings, while Ja unticks every row and sets each link
// text back to the league's name.
TEST_F(HTMLFrameworkTest, ResetNurNachJa) {
    auto f = Zeigen();
    // The settings are saved first, so the reopened dialog shows a ticked row for the reset to
    // clear.
    f->Zeilen[0].LigaChk = true;
    f->Zeilen[0].LigaBox.setzen("anders");
    f->ZurueckClick();
    f = Zeigen();
    benutzer().antworten = {Antwort::Abbrechen, Antwort::Ja};
    f->ResetClick();
    EXPECT_TRUE(f->Zeilen[0].LigaChk);
    f->ResetClick();
    EXPECT_EQ(benutzer().letzterText(),
              "Achtung ! Sollen die Einstellungen zurückgesetzt werden ?");
    for (const FrameListenZeile& zeile : f->Zeilen) {
        if (!zeile.Visible) continue;
        EXPECT_FALSE(zeile.LigaChk);
        EXPECT_EQ(zeile.LigaBox.Text, zeile.LigaLab);
    }
}

// The order dialog lists the rows by name. Hoch and Runter move the selected name one place, never
// past either end, and the selection follows the moved name.
TEST_F(HTMLFrameworkTest, ReihenfolgeVerschiebtUmEinenPlatz) {
    auto f = Zeigen();
    f->Zeilen[1].LigaChk = true;
    const std::string erste = f->Zeilen[0].LigaLab, zweite = f->Zeilen[1].LigaLab;
    auto reihe = f->ReihenfolgeClick();
    ASSERT_EQ(reihe->Namen.Items, (std::vector<std::string>{erste, zweite}));
    reihe->NamenClick(0);
    reihe->HochClick();  // not beyond the first place
    EXPECT_EQ(reihe->Namen.Items, (std::vector<std::string>{erste, zweite}));
    reihe->RunterClick();
    reihe->RunterClick();  // not beyond the last
    EXPECT_EQ(reihe->Namen.Items, (std::vector<std::string>{zweite, erste}));
    EXPECT_EQ(reihe->Namen.ItemIndex, 1);

    // Abbrechen leaves the rows in their order.
    reihe->AbbrechenClick();
    EXPECT_EQ(f->Zeilen[0].LigaLab, erste);

    reihe = f->ReihenfolgeClick();
    reihe->NamenClick(1);
    reihe->HochClick();
    // Zurueck applies the new order to the rows, ticks included, and closes the order dialog.
    reihe->ZurueckClick();
    EXPECT_TRUE(reihe->Geschlossen);
    EXPECT_EQ(f->Zeilen[0].LigaLab, zweite);
    EXPECT_TRUE(f->Zeilen[0].LigaChk);  // the tick moved with its division
    EXPECT_FALSE(f->Zeilen[1].LigaChk);
}

// Building from the dialog, with or without weeks, leaves the open league's bytes and unsaved
// state as they were. The only question is whether to view the result, answered Nein here.
TEST_F(HTMLFrameworkTest, FrameErstellenLaesstDieOffeneLigaUnberuehrtAuchOhneWochen) {
    for (bool wochen : {false, true}) {
        SCOPED_TRACE(wochen);
        const std::string vorher = LigaBytes(z.u.liga());
        auto f = Zeigen();
        for (FrameListenZeile& zeile : f->Zeilen) zeile.LigaChk = zeile.Visible;
        f->WochenCheckClick(wochen);
        benutzer().protokoll.clear();
        benutzer().antworten = {Antwort::Nein};
        f->FrameErstellenClick();
        // No question about saving: nothing of the open league is at stake.
        EXPECT_EQ(benutzer().texte(),
                  std::vector<std::string>{"Wollen Sie die die Datei jetzt ansehen ?"});
        EXPECT_EQ(LigaBytes(z.u.liga()), vorher);
        EXPECT_FALSE(a().Gespeichert);
        EXPECT_TRUE(f->Geschlossen);
        EXPECT_TRUE(fs::exists(z.Html() / "index.htm"));
        EXPECT_EQ(fs::exists(z.Html() / "Tabellen.htm"), wochen);
        // The pages go; the templates beside them stay.
        for (const auto& e : fs::directory_iterator(z.Html()))
            if (e.path().extension() == ".htm") fs::remove(e.path());
    }
}

// With AlleStatistiken a confirmation comes first. Nein builds nothing and keeps the dialog open,
// while Ja builds the frame and every division's statistics.
TEST_F(HTMLFrameworkTest, AlleStatistikenFragtUndSchreibtJedeSeite) {
    auto f = Zeigen();
    for (FrameListenZeile& zeile : f->Zeilen) zeile.LigaChk = zeile.Visible;
    f->AlleStatistiken = true;

    benutzer().antworten = {Antwort::Nein};
    f->FrameErstellenClick();
    EXPECT_FALSE(f->Geschlossen);
    EXPECT_FALSE(f->WartenSichtbar);
    EXPECT_FALSE(fs::exists(z.Html() / "index.htm"));

    benutzer().protokoll.clear();
    benutzer().antworten = {Antwort::Ja, Antwort::Ja};
    const std::string vorher = LigaBytes(z.u.liga());
    f->FrameErstellenClick();
    EXPECT_EQ(benutzer().protokoll.front().text,
              "Sollen wirklich alle Staffel-Statistiken miterstellt werden ?\rBei vielen "
              "Staffeln kann dies entsprechend lange dauern.");
    // The second Ja answers the view question, so index.htm is opened once.
    EXPECT_EQ(benutzer().geoeffnet, std::vector<std::string>{(z.Html() / "index.htm").string()});
    // Each division gets its own statistics pages in its folder.
    for (const char* staffel : {"Nord", "Sued"}) {
        EXPECT_TRUE(fs::exists(z.Html() / staffel / "index.htm")) << staffel;
        EXPECT_TRUE(fs::exists(z.Html() / staffel / "Navi.htm")) << staffel;
    }
    EXPECT_EQ(LigaBytes(z.u.liga()), vorher);
    // After building, the wait notice is hidden and the dialog is active again before it closes.
    EXPECT_FALSE(f->WartenSichtbar);
    EXPECT_TRUE(f->Aktiv);
    EXPECT_TRUE(f->Geschlossen);
}

// The confirmation is answered Ja, but with no ticked row the build stops at the message and the
// dialog stays open and active.
TEST_F(HTMLFrameworkTest, OhneHakenBleibtDerDialogOffen) {
    auto f = Zeigen();
    f->AlleStatistiken = true;
    benutzer().antworten = {Antwort::Ja};
    f->FrameErstellenClick();
    EXPECT_EQ(benutzer().letzterText(), "Bitte wählen Sie mindestens eine Liga aus.");
    EXPECT_FALSE(f->Geschlossen);
    EXPECT_FALSE(f->WartenSichtbar);
    EXPECT_TRUE(f->Aktiv);
}

// The help text begins with its fixed first line and names the full path of index.htm after a
// colon.
TEST_F(HTMLFrameworkTest, HilfeNenntDenOrtDesFramesets) {
    auto f = Zeigen();
    f->HilfeClick();
    const std::string text = benutzer().letzterText();
    EXPECT_EQ(text.rfind("Mit HTML-Framework können Sie einen Frameset für alle vorhandenen\r", 0),
              0u);
    EXPECT_NE(text.find(":\r" + (z.Html() / "index.htm").string() + "\r\r"), std::string::npos);
}

// The cross-division form opens this dialog with its rows filled, and its Zurueck closes the form.
TEST_F(HTMLFrameworkTest, StaffelUebergreifendOeffnetDasFramework) {
    StaffelUebergreifendForm form(a());
    const auto f = form.HTMLFrameworkClick();
    EXPECT_TRUE(f->Zeilen[0].Visible);
    form.ZurueckClick();
    EXPECT_TRUE(form.Geschlossen);
}

}  // namespace
}  // namespace zemo::test
