/*
 * Tests for program start-up and shutdown. Programmstart checks the Files folder and the system
 * catalogue, reads the paths and resets the league; when either is missing it shows two messages
 * and returns null. StartTimerTick then loads a league named on the command line, or falls back to
 * the file management. The remaining tests cover window placement, the large-font warning, the
 * quit question and the removal of autosave copies. Most tests use a scripted user and a fixed
 * clock, so messages and dates can be compared exactly.
 */
#include "shell/start.h"

#include <gtest/gtest.h>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiSchreiben;
using test::TempOrdner;
using test::Umgebung;

// A catalogue of one system, enough for the start-up to succeed.
std::string EinSystemKatalog() {
    // Zero-initialised, so every entry but the first is empty. The catalogue file is this
    // structure's raw bytes, sizeof k long.
    SystemKatalog k{};
    k.Systeme[0].Name.set("Sechser");
    k.Systeme[0].Kurzname.set("6er");
    k.Systeme[0].AnzahlSpieler = 6;
    return std::string(reinterpret_cast<const char*>(&k), sizeof k);
}

TEST(Programmstart, OhneFilesOrdnerEndetDasProgramm) {
    TempOrdner ordner;
    SkriptBenutzer benutzer;
    FesteUhr uhr(DatumWert(2026, 3, 15));
    // A missing Files folder ends start-up with an error, a closing message and no application
    // object.
    EXPECT_EQ(Programmstart(benutzer, uhr, ordner.pfad()), nullptr);
    ASSERT_EQ(benutzer.protokoll.size(), 2u);
    EXPECT_EQ(benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(benutzer.protokoll[0].text, "Das Unterverzeichnis Files wurde nicht gefunden !");
    EXPECT_EQ(benutzer.protokoll[1].text, "Das Programm wird wieder beendet.");
}

TEST(Programmstart, OhneKatalogEndetDasProgramm) {
    TempOrdner ordner;
    fs::create_directories(ordner / "Files");
    SkriptBenutzer benutzer;
    FesteUhr uhr(DatumWert(2026, 3, 15));
    EXPECT_EQ(Programmstart(benutzer, uhr, ordner.pfad()), nullptr);
    EXPECT_EQ(benutzer.texte(),
              (std::vector<std::string>{"Die Spielsystemedatei konnte nicht gefunden werden !",
                                        "Das Programm wird wieder beendet."}));
}

TEST(Programmstart, LiestOrdnerUndKatalogUndSetztDieLigaZurueck) {
    TempOrdner ordner;
    DateiSchreiben(ordner / "Files/SplSystem.ssy", EinSystemKatalog());
    // Only Pfad_HTML is set here. The other paths take their defaults below the program folder, as
    // the Pfad_Files check shows.
    DateiSchreiben(ordner / "Setting.ini", "[Pfade]\r\nPfad_HTML=/srv/www/liga\r\n");
    SkriptBenutzer benutzer;
    // Noon on 10 February 2027. The season reported is 2026, and the proposal date is this exact
    // moment.
    FesteUhr uhr(DatumWert(2027, 2, 10) + 0.5);
    const auto a = Programmstart(benutzer, uhr, ordner.pfad());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(benutzer.protokoll.empty());
    EXPECT_EQ(a->pfade.Pfad_HTML, fs::path("/srv/www/liga"));
    EXPECT_EQ(a->pfade.Pfad_Files, ordner / "Files");
    EXPECT_EQ(a->katalog.Systeme[0].Name.get(), "Sechser");
    EXPECT_EQ(a->L().Einstellungen.Saison.get(), 2026);  // February belongs to the season before
    EXPECT_EQ(a->L().team(1).Ballfarbe.get(), "Weiß");
    EXPECT_TRUE(a->Gespeichert);
    EXPECT_FALSE(a->BeendenBestaetigt);
    EXPECT_DOUBLE_EQ(a->VorschlagDatum, uhr.jetzt());
}

TEST(Programmstart, GibtDenProgrammdateienSchreibrechtUndSchuetztDieVorlagen) {
    TempOrdner ordner;
    DateiSchreiben(ordner / "Files/SplSystem.ssy", EinSystemKatalog());
    DateiSchreiben(ordner / "Files/Test.Lga", "x");
    DateiSchreiben(ordner / "Templates/ExcelTemplate.xls", "x");
    // The league file is read-only before start and must be writable afterwards. The template
    // under Templates must end up without owner write permission.
    fs::permissions(ordner / "Files/Test.Lga", fs::perms::owner_read);
    SkriptBenutzer benutzer;
    FesteUhr uhr(DatumWert(2026, 3, 15));
    ASSERT_NE(Programmstart(benutzer, uhr, ordner.pfad()), nullptr);
    const auto rechte = [](const fs::path& p) { return fs::status(p).permissions(); };
    EXPECT_NE(rechte(ordner / "Files/Test.Lga") & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(rechte(ordner / "Templates/ExcelTemplate.xls") & fs::perms::owner_write,
              fs::perms::none);
}

// A league file of the current format named Kreis in the given folder.
fs::path LigaDateiAnlegen(Umgebung& u, const fs::path& datei) {
    u.liga().Einstellungen.Liga.set("Kreisliga");
    u.liga().team(1).Name.set("TTC Nord");
    // The league is written to disk first and then reset in memory, so the load must restore the
    // team name from the file.
    DateiSchreiben(datei, LigaBytes(u.liga()));
    LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
    return datei;
}

TEST(StartTimer, LaedtDieLigaDerBefehlszeileOhneDateidialog) {
    Umgebung u;
    const fs::path datei = LigaDateiAnlegen(u, u.ordner / "Ligen/Kreis.LGA");
    // A stale name that loading must replace with the file's stem.
    u.liga().Einstellungen.DateiName.set("Alt");
    EXPECT_EQ(StartTimerTick(u.a(), datei.string()), StartFolge::LigaGeladen);
    // Both the project name and the file name are the file name without folder and extension.
    EXPECT_EQ(u.a().Projektname, "Kreis");
    EXPECT_EQ(u.liga().Einstellungen.DateiName.get(), "Kreis");
    EXPECT_EQ(u.liga().team(1).Name.get(), "TTC Nord");
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Die Daten wurden geladen !"});
}

TEST(StartTimer, OhneLigadateiKommtDieVerwaltung) {
    Umgebung u;
    const fs::path keineLiga = u.ordner / "liga.txt";
    DateiSchreiben(keineLiga, "x");
    // No parameter, a text file, and a league file that does not exist each lead silently to the
    // management view, with the file name cleared.
    const std::optional<std::string> faelle[] = {std::nullopt, keineLiga.string(),
                                                 (u.ordner / "fehlt.Lga").string()};
    for (const auto& parameter : faelle) {
        u.liga().Einstellungen.DateiName.set("Alt");
        EXPECT_EQ(StartTimerTick(u.a(), parameter), StartFolge::VerwaltungZeigen);
        EXPECT_TRUE(u.liga().Einstellungen.DateiName.leer());
        EXPECT_TRUE(u.a().Gespeichert);
    }
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST(StartTimer, EineUnlesbareLigaDerBefehlszeileFuehrtZurVerwaltung) {
    Umgebung u;
    const fs::path kaputt = u.ordner / "kaputt.lga";
    // 1000 bytes of x are not a valid league. The load reports a format error and leaves the file
    // unchanged.
    DateiSchreiben(kaputt, std::string(1000, 'x'));
    EXPECT_EQ(StartTimerTick(u.a(), kaputt.string()), StartFolge::VerwaltungZeigen);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Leider konnte die Datei nicht geladen werden.\rDas Format ist nicht korrekt.");
    EXPECT_EQ(test::DateiInhalt(kaputt), std::string(1000, 'x'));
}

TEST(Hauptfenster, WirdMittigUndEtwasHoeherGesetzt) {
    struct Fall {
        int breite, hoehe, links, oben;
    };
    // The window is 800 by 570, centred and then moved 15 pixels up. For example, (1920-800)/2 is
    // 560, and (1080-570)/2 is 255, which minus 15 gives 240.
    const Fall faelle[] = {
        {1920, 1080, 560, 240},
        {1366, 768, 283, 84},
        {1025, 769, 112, 84},  // 112.5 and 84.5 round to the even neighbour
        {1027, 771, 114, 86},  // 113.5 and 85.5 likewise
    };
    for (const Fall& f : faelle) {
        const Fensterlage l = HauptfensterLage(f.breite, f.hoehe);
        EXPECT_EQ(l.links, f.links) << f.breite;
        EXPECT_EQ(l.oben, f.oben) << f.hoehe;
        EXPECT_EQ(l.breite, 800);
        EXPECT_EQ(l.hoehe, 570);
    }
}

TEST(Intro, WarntNurBeiGrossenSchriften) {
    Umgebung u;
    // 96 gives no message; 120 gives the large-font warning.
    IntroSchliessen(u.a(), 96);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
    IntroSchliessen(u.a(), 120);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Wie haben auf Ihrem System \"große Schriften\" eingestellt.\r"
              "Dies kann unter Umständen zu Fehldarstellungen führen.");
}

TEST(Beenden, FragtJeNachGespeichertMitAnderemText) {
    Umgebung u;
    u.a().Gespeichert = true;
    // Nein to the first question leaves the flag false, and Ja to the second sets it. Unsaved data
    // adds a second line to the question.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    EXPECT_FALSE(BeendenFrage(u.a()));
    EXPECT_FALSE(u.a().BeendenBestaetigt);
    u.a().Gespeichert = false;
    EXPECT_TRUE(BeendenFrage(u.a()));
    EXPECT_TRUE(u.a().BeendenBestaetigt);
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{
                  "Wollen sie ZEMO wirklich beenden ?",
                  "Wollen sie ZEMO wirklich beenden ?\rHaben sie alle Daten gespeichert ?"}));
}

TEST(Beenden, LoeschtNurDieAutosaveKopien) {
    Umgebung u;
    const fs::path files = u.a().pfade.Pfad_Files;
    // Both .Tmp and .tmp are deleted, so the extension is matched regardless of case. .Lga and
    // other files stay.
    for (const char* name : {"Kreis.Tmp", "Bezirk.tmp", "Kreis.Lga", "Notiz.txt"})
        DateiSchreiben(files / name, "x");
    Beenden(u.a());
    EXPECT_FALSE(fs::exists(files / "Kreis.Tmp"));
    EXPECT_FALSE(fs::exists(files / "Bezirk.tmp"));
    EXPECT_TRUE(fs::exists(files / "Kreis.Lga"));
    EXPECT_TRUE(fs::exists(files / "Notiz.txt"));
}

}  // namespace
}  // namespace zemo
