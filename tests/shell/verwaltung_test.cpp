/*
 * Checks the league management dialog, the dialog for naming a new league, and the backup form.
 * Verwaltung asks before it discards unsaved data, loads league files through a file dialog and
 * saves into the league folder. What it offers depends on whether it was opened at start, from the
 * menu, or is left without a league. Answers and file choices are queued on the environment's user
 * stub in the order the code asks for them, and the recorded message texts show which questions
 * were put.
 */
#include "shell/verwaltung.h"

#include <gtest/gtest.h>

#include "core/alte_liga.h"
#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;

// The question put before unsaved data is discarded.
const std::string kVerwerfen = "Sollen die aktuellen Daten verworfen werden ?";

TEST(Verwaltung, BeimStartMussEineLigaAngelegtOderGeladenWerden) {
    Umgebung u;
    Verwaltung v(u.a());
    // Opened at start, there is no league to return to or save, so both are off.
    v.ZeigenBeimStart();
    EXPECT_FALSE(v.ZurueckSichtbar);
    EXPECT_FALSE(v.SpeichernAktiv);
    v.ZeigenAusMenue();
    EXPECT_TRUE(v.ZurueckSichtbar);
    EXPECT_TRUE(v.SpeichernAktiv);
    EXPECT_TRUE(v.BackupAktiv);
}

TEST(Verwaltung, NeueLigaFragtNurWennUngespeichert) {
    Umgebung u;
    Verwaltung v(u.a());
    // With saved data there is no question, and the lock hint stays as it is.
    u.a().Gespeichert = true;
    u.a().SperrHinweisSichtbar = true;
    EXPECT_TRUE(v.NeueLigaClick());
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    EXPECT_TRUE(u.a().SperrHinweisSichtbar);

    u.a().Gespeichert = false;
    // Answers are consumed in order: the first click gets Nein, the second Ja.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    EXPECT_FALSE(v.NeueLigaClick());
    EXPECT_TRUE(u.a().SperrHinweisSichtbar);
    EXPECT_TRUE(v.NeueLigaClick());
    // Only a confirmed discard hides the lock hint.
    EXPECT_FALSE(u.a().SperrHinweisSichtbar);
    EXPECT_EQ(u.benutzer.texte(), (std::vector<std::string>{kVerwerfen, kVerwerfen}));
}

TEST(Verwaltung, LadenUndSpeichernSchreibtInDenLigaordner) {
    Umgebung u;
    u.liga().Einstellungen.Liga.set("Kreisliga Nord");
    // This file lies outside the league folder and is written while the league is named Kreisliga
    // Nord; the name is changed afterwards so that the load shows.
    const fs::path fremd = u.ordner / "x/Kreis.Lga";
    DateiSchreiben(fremd, LigaBytes(u.liga()));
    u.liga().Einstellungen.Liga.set("Vorher");

    Verwaltung v(u.a());
    v.ZeigenBeimStart();
    u.a().Gespeichert = false;
    // The first Ja answers the discard question, the second the save question.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    u.benutzer.dateien = {fremd};
    EXPECT_TRUE(v.LigaLadenClick());
    // The file dialog starts in the league folder and offers both league files and autosave files.
    EXPECT_EQ(u.benutzer.letzterStart, u.a().pfade.Pfad_Files);
    EXPECT_EQ(u.benutzer.letzterFilter,
              "Tischtennis Liga Daten (*.Lga)|*.Lga|Autosave Dateien|*.tmp");
    EXPECT_EQ(u.liga().Einstellungen.Liga.get(), "Kreisliga Nord");
    // The project name is the loaded file's stem.
    EXPECT_EQ(u.a().Projektname, "Kreis");
    EXPECT_TRUE(u.a().Gespeichert);
    EXPECT_TRUE(v.Geschlossen);

    // Saving writes to the league folder, not to the folder the file came from, and writes the
    // same bytes.
    v.LigaSpeichernClick();
    const fs::path ziel = u.a().pfade.Pfad_Files / "Kreis.Lga";
    EXPECT_EQ(DateiInhalt(ziel), LigaBytes(u.liga()));
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{kVerwerfen, "Die Daten wurden geladen !",
                                        "Liga-Daten unter \"Kreis\" speichern ?",
                                        "Die Daten wurden unter \"Kreis.Lga\" gesichert !"}));
}

TEST(Verwaltung, AbgebrochenesLadenAendertNichts) {
    Umgebung u;
    u.liga().Einstellungen.Liga.set("Bleibt");
    Verwaltung v(u.a());
    u.a().Gespeichert = false;
    u.a().SperrHinweisSichtbar = true;
    // Nein goes to the discard question of the first click; Ja goes to that of the second click,
    // whose file dialog is then cancelled.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    EXPECT_FALSE(v.LigaLadenClick());  // No to the question: no file dialog
    u.benutzer.dateien = {std::nullopt};
    EXPECT_FALSE(v.LigaLadenClick());  // the file dialog cancelled
    EXPECT_EQ(u.liga().Einstellungen.Liga.get(), "Bleibt");
    // The lock hint is hidden once the discard is confirmed, even though no file was loaded
    // afterwards.
    EXPECT_FALSE(u.a().SperrHinweisSichtbar);
    EXPECT_FALSE(v.Geschlossen);
}

TEST(Verwaltung, NachAbgelehnterKonvertierungMussEineLigaHerWieBeimStart) {
    Umgebung u;
    const fs::path kreis = u.a().pfade.Pfad_Files / "Kreis.Lga";
    DateiSchreiben(kreis, LigaBytes(u.liga()));
    const fs::path alt = u.a().pfade.Pfad_Files / "Alt.Lga";
    // test::AlteLiga makes a file in an older format, which brings up the conversion question.
    DateiSchreiben(alt, test::AlteLiga(5, 2012).b);
    const fs::path fremd = u.a().pfade.Pfad_Files / "Notiz.Lga";
    DateiSchreiben(fremd, "keine Liga");

    Verwaltung v(u.a());
    v.ZeigenBeimStart();
    u.benutzer.dateien = {kreis};
    ASSERT_TRUE(v.LigaLadenClick());
    EXPECT_FALSE(v.OhneLiga());

    // From the menu: a file that is no league at all leaves the loaded league and the dialog.
    v.ZeigenAusMenue();
    // A file the loader rejects leaves the loaded league, the project name and the menu state as
    // they were.
    u.benutzer.dateien = {fremd};
    EXPECT_FALSE(v.LigaLadenClick());
    EXPECT_FALSE(v.OhneLiga());
    EXPECT_TRUE(v.ZurueckSichtbar);
    EXPECT_TRUE(v.SpeichernAktiv);
    EXPECT_EQ(u.a().Projektname, "Kreis");

    // A refused conversion empties the league: no way back, no save, no name on the plate.
    u.benutzer.dateien = {alt};
    // One answer is enough, because the league loaded before counts as saved, so only the
    // conversion question is put.
    u.benutzer.antworten = {Antwort::Nein};
    EXPECT_FALSE(v.LigaLadenClick());
    EXPECT_EQ(u.benutzer.letzterText(), "Die Datei wurde nicht geladen !");
    EXPECT_TRUE(v.OhneLiga());
    EXPECT_FALSE(v.ZurueckSichtbar);
    EXPECT_FALSE(v.SpeichernAktiv);
    EXPECT_FALSE(v.Geschlossen);
    // Without a league, the dialog stays open and the project name is cleared.
    EXPECT_EQ(u.a().Projektname, "");

    // Loading a league again opens every way out.
    u.benutzer.dateien = {kreis};
    EXPECT_TRUE(v.LigaLadenClick());
    EXPECT_TRUE(v.ZurueckSichtbar);
    EXPECT_TRUE(v.SpeichernAktiv);
    EXPECT_EQ(u.a().Projektname, "Kreis");
}

TEST(Verwaltung, SpeichernNurNachJa) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    Verwaltung v(u.a());
    u.a().Gespeichert = false;
    // Nein to the save question writes nothing and leaves the data unsaved.
    u.benutzer.antworten = {Antwort::Nein};
    v.LigaSpeichernClick();
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Files / "Kreis.Lga"));
    EXPECT_FALSE(u.a().Gespeichert);
}

TEST(Verwaltung, EinFehlgeschlagenesSpeichernMeldetDenFehler) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Kreis");
    // A league folder that does not exist makes the write fail.
    u.a().pfade.Pfad_Files = u.ordner / "gibt-es-nicht";
    Verwaltung v(u.a());
    u.benutzer.antworten = {Antwort::Ja};
    v.LigaSpeichernClick();
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.letzterText(), "FEHLER BEIM SPEICHERN");
    EXPECT_TRUE(u.a().Gespeichert);  // the save button sets it all the same
}

TEST(LigaName, FiltertBeimTippen) {
    struct Fall {
        const char* eingabe;
        const char* ergebnis;
    };
    // Spaces, dots and the listed punctuation are dropped, as are letters outside ASCII, while
    // hyphens, underscores and digits stay. The result is cut to 20 characters (26 in the fourth
    // case), and no path separators survive.
    const Fall faelle[] = {
        {"Bezirks liga 1.", "Bezirksliga1"},
        {"a,b#c:d;e%f/g\\h&i\"j", "abcdefghij"},
        {"Öhringen-Süd", "hringen-Sd"},
        {"Kreisliga_Nord_2026_Herren", "Kreisliga_Nord_2026_"},  // at most 20 characters
        {"../../etc", "etc"},
    };
    Umgebung u;
    LigaName d(u.a());
    for (const Fall& f : faelle) {
        d.LigaNChange(f.eingabe);
        EXPECT_EQ(d.text(), f.ergebnis) << f.eingabe;
    }
    // Two characters leave the button off; "a b.c" filters to three characters and turns it on.
    d.LigaNChange("ab");
    EXPECT_FALSE(d.UebernehmenAktiv());
    d.LigaNChange("a b.c");
    EXPECT_TRUE(d.UebernehmenAktiv());
}

TEST(LigaName, UebernehmenLegtOrdnerUndLigadateiAn) {
    Umgebung u;
    // Team 1 is occupied beforehand so that the check below can show the league was replaced by an
    // empty one.
    u.liga().team(1).Name.set("Alte Liga");
    u.a().Gespeichert = false;
    LigaName d(u.a());
    d.LigaNChange("BezLiga2001");
    ASSERT_TRUE(d.UebernehmenClick());
    // The HTML folder gets index.htm and Style.css, made from the template folder's files.
    const fs::path html = u.a().pfade.Pfad_HTML / "BezLiga2001";
    EXPECT_EQ(DateiInhalt(html / "index.htm"), "<html></html>\r\n");
    EXPECT_EQ(DateiInhalt(html / "Style.css"), "body { }\r\n");
    const fs::path datei = u.a().pfade.Pfad_Files / "BezLiga2001.Lga";
    // The new league file has the full league size right away.
    EXPECT_EQ(fs::file_size(datei), kLigaGroesse);
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "BezLiga2001");
    EXPECT_FALSE(u.liga().team(1).belegt());
    EXPECT_EQ(u.a().LigaDatei, datei);
    EXPECT_EQ(u.a().Projektname, "BezLiga2001");
    // There is only one message, the save confirmation: the unsaved data is dropped without the
    // discard question.
    EXPECT_TRUE(u.a().Gespeichert);
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Die Daten wurden unter \"BezLiga2001.Lga\" gesichert !"});
}

TEST(LigaName, EinVorhandenerOrdnerWirdAbgelehnt) {
    Umgebung u;
    // An existing HTML folder with the same name stops the new league before anything is changed.
    fs::create_directories(u.a().pfade.Pfad_HTML / "Kreis");
    u.liga().team(1).Name.set("Bleibt");
    LigaName d(u.a());
    d.LigaNChange("Kreis");
    EXPECT_FALSE(d.UebernehmenClick());
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Verzeichnis \"" + (u.a().pfade.Pfad_HTML / "Kreis").string() +
                  "\" kann nicht angelegt werden!\r"
                  "Eventuell existiert bereits eine Liga mit diesem Namen !");
    EXPECT_EQ(u.liga().team(1).Name.get(), "Bleibt");
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Files / "Kreis.Lga"));
}

TEST(LigaName, OhneVorlagenWirdDerOrdnerWiederEntfernt) {
    Umgebung u;
    // Without Style.css in the template folder, creating the HTML files fails.
    fs::remove(u.a().pfade.Pfad_HTML / "Vorlage/Style.css");
    LigaName d(u.a());
    d.LigaNChange("Kreis");
    EXPECT_FALSE(d.UebernehmenClick());
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{
                                      "Fehler beim Erstellen der HTML-Dateien.\r"
                                      "Eventuell existiert das \"Vorlagen\"-Verzeichniss nicht !"});
    // The half-made folder is removed again, and no league file is written.
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_HTML / "Kreis"));
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_Files / "Kreis.Lga"));
}

TEST(Backup, SichertDieDateienDesLigaordnersOhneZuUeberschreiben) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    // A league file, an autosave file and a file in a subfolder.
    DateiSchreiben(files / "Kreis.Lga", "erste");
    DateiSchreiben(files / "Kreis.Tmp", "autosave");
    DateiSchreiben(files / "Kreis/Notiz.txt", "im Unterordner");
    BackupForm b(u.a());
    // By default, the backup folder lies in the league folder and is named Backup_ plus the
    // environment's date stamp.
    EXPECT_EQ(b.Ziel(), files / "Backup_20260315");
    // A chosen folder with a trailing separator still gets a single Backup_ folder below it.
    b.OrdnerGewaehlt(u.ordner / "Sicherung/");
    const fs::path ziel = u.ordner / "Sicherung/Backup_20260315";
    EXPECT_EQ(b.Ziel(), ziel);

    EXPECT_TRUE(b.BackupStartenClick());
    // The second backup finds Kreis.Lga already there and keeps the first copy.
    DateiSchreiben(files / "Kreis.Lga", "zweite");
    EXPECT_TRUE(b.BackupStartenClick());
    EXPECT_EQ(DateiInhalt(ziel / "Kreis.Lga"), "erste");
    EXPECT_EQ(DateiInhalt(ziel / "Kreis.Tmp"), "autosave");
    // Only files at the top of the league folder are copied, not subfolders.
    EXPECT_FALSE(fs::exists(ziel / "Kreis"));
    EXPECT_EQ(u.benutzer.letzterText(), "Das Backup wurde erfolgreich ausgeführt !");
}

TEST(Backup, EinNichtAnlegbarerOrdnerWirdGemeldet) {
    Umgebung u;
    DateiSchreiben(u.ordner / "datei", "keine Ordner");
    BackupForm b(u.a());
    // A file in place of the chosen folder makes creating the backup folder fail.
    b.OrdnerGewaehlt(u.ordner / "datei");
    EXPECT_FALSE(b.BackupStartenClick());
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Das Verzeichnis konnte nicht angelegt werden ! Die Daten wurden nicht gesichert !");
}

}  // namespace
}  // namespace zemo
