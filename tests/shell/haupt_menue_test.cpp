/*
 * Tests for the main menu window, the credits and the path settings dialog, each built on a test
 * environment whose user records questions, messages and opened paths. Main holds the highlight
 * state of five menu areas plus the maker and synchronisation pictures. It also has a service
 * panel that a timer grows, and click handlers that ask before opening folders or web pages.
 * Addresses come from the shipped Files/Hersteller.ini, and any key present in Setting.ini takes
 * their place, even when it is empty. SettingForm edits five folder paths and writes them all to
 * Setting.ini when it is closed.
 */
#include "shell/haupt_menue.h"

#include <gtest/gtest.h>

#include "core/ini.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Umgebung;

TEST(HauptMenue, NurDasZuletztBeruehrteGebietLeuchtet) {
    Umgebung u;
    Main m(u.a());
    m.MausUeberBereich(Bereich::Teams);
    m.MausUeberHersteller();
    m.MausUeberBereich(Bereich::Statistik);
    // Only the last slot, lit by Statistik, stays on. The earlier Teams highlight and the maker
    // highlight are both gone.
    EXPECT_EQ(m.Hervorgehoben, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_FALSE(m.HerstellerHervorgehoben);  // moving over an area hides everything first
    m.MausUeberAbgleich();
    EXPECT_TRUE(m.AbgleichHervorgehoben);
    EXPECT_TRUE(m.Hervorgehoben[4]);  // the synchronisation picture hides nothing
    m.MausUeberHintergrund();
    // Moving over the background clears every highlight, the synchronisation one included.
    EXPECT_EQ(m.Hervorgehoben, (std::array<bool, 5>{}));
    EXPECT_FALSE(m.AbgleichHervorgehoben);
}

TEST(HauptMenue, ServicePanelEntfaltetSichInZwoelfSchritten) {
    Umgebung u;
    Main m(u.a());
    m.MausUeberService();
    EXPECT_TRUE(m.ServiceSichtbar);
    // Counting starts at 1, so ticks equals the number of timer calls including the last one,
    // which returns false. The panel stops after 12 calls at height 150.
    int ticks = 1;
    while (m.ServiceTimerTick()) ++ticks;
    EXPECT_EQ(ticks, 12);
    EXPECT_EQ(m.ServiceHoehe, 150);
    m.MausUeberService();  // starts again from 30
    EXPECT_EQ(m.ServiceHoehe, 30);
    m.MausUeberHintergrund();
    EXPECT_FALSE(m.ServiceSichtbar);
}

TEST(HauptMenue, NurDieDateiverwaltungLaesstGespeichertStehen) {
    Umgebung u;
    Main m(u.a());
    for (Bereich b :
         {Bereich::Grunddaten, Bereich::Teams, Bereich::Ergebnisse, Bereich::Statistik}) {
        // Set before every click, because a click on any area other than Datei clears it and all
        // highlights.
        u.a().Gespeichert = true;
        m.MausUeberBereich(b);
        m.BereichClick(b);
        EXPECT_FALSE(u.a().Gespeichert);
        EXPECT_EQ(m.Hervorgehoben, (std::array<bool, 5>{}));
    }
    u.a().Gespeichert = true;
    m.BereichClick(Bereich::Datei);
    EXPECT_TRUE(u.a().Gespeichert);
}

TEST(HauptMenue, ErgebnisseBeginnenImErstenHalbjahrMitDerRueckrunde) {
    struct Fall {
        int jahr, monat, tag, runde;
    };
    for (const Fall& f :
         {Fall{2026, 6, 30, 2}, Fall{2026, 7, 1, 1}, Fall{2027, 1, 1, 2}, Fall{2026, 12, 31, 1}}) {
        Umgebung u;
        // Adding 0.75 to DatumWert gives 18:00 on that day. The cases sit on both sides of 1 July
        // and of 1 January: the round becomes 1 from July and 2 again from January.
        u.uhr.stellen(DatumWert(f.jahr, f.monat, f.tag) + 0.75);
        Main m(u.a());
        m.BereichClick(Bereich::Ergebnisse);
        EXPECT_EQ(m.AktuelleRunde, f.runde) << f.tag << "." << f.monat;
    }
}

TEST(HauptMenue, ProjektschildOeffnetDenLigaordnerNurNachJa) {
    Umgebung u;
    Main m(u.a());
    // Two answers for two clicks. The first, Nein, opens nothing; the second, Ja, opens the league
    // files folder.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    m.ProjektClick();
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
    m.ProjektClick();
    EXPECT_EQ(u.benutzer.geoeffnet, std::vector<std::string>{u.a().pfade.Pfad_Files.string()});
    EXPECT_EQ(u.benutzer.texte()[0], "Soll das Dateiverzeichnis geöffnet werden ?");
}

TEST(HauptMenue, HerstellerseitenKommenAusDenMitgeliefertenUndDenEigenenEinstellungen) {
    Umgebung u;
    // The shipped file gives both addresses. Setting.ini overrides only Update, so the homepage
    // still comes from the shipped file.
    DateiSchreiben(u.ordner / "Files/Hersteller.ini",
                   "[Hersteller]\r\nHomepage=https://example.org/\r\n"
                   "Update=https://example.org/update\r\n");
    DateiSchreiben(u.ordner / "Setting.ini", "[Hersteller]\r\nUpdate=https://example.net/neu\r\n");
    Main m(u.a());
    // Each click asks once, and both homepage clicks show the same question text.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja, Antwort::Ja};
    m.HerstellerClick();
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
    m.HerstellerClick();
    m.UpdateClick();
    EXPECT_EQ(u.benutzer.geoeffnet,
              (std::vector<std::string>{"https://example.org/", "https://example.net/neu"}));
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{"Möchten Sie die ORBQ-Homepage besuchen ?",
                                        "Möchten Sie die ORBQ-Homepage besuchen ?",
                                        "Möchten Sie nach einem neuen Update suchen ?"}));
}

TEST(HauptMenue, OhneAdresseFragtDasMenueNichtErst) {
    Umgebung u;
    // The shipped defaults; an address left empty there is not offered.
    fs::copy_file(test::Quelldatei("Files/Hersteller.ini"), u.ordner / "Files/Hersteller.ini");
    // Read before Setting.ini exists, so it holds the shipped values alone.
    const Hersteller mitgeliefert = HerstellerLesen(u.a().pfade);
    // Empty keys in Setting.ini blank out the shipped addresses rather than falling back to them.
    DateiSchreiben(u.ordner / "Setting.ini", "[Hersteller]\r\nHomepage=\r\nUpdate=\r\n");
    Main m(u.a());
    m.HerstellerClick();  // no answers queued: a question would fail the test
    m.UpdateClick();
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{"Dieser Bereich ist noch nicht verfügbar.",
                                        "Dieser Bereich ist noch nicht verfügbar."}));

    // Without Setting.ini the shipped addresses are the ones offered.
    fs::remove(u.ordner / "Setting.ini");
    const Hersteller h = HerstellerLesen(u.a().pfade);
    EXPECT_EQ(h.Homepage, mitgeliefert.Homepage);
    EXPECT_EQ(h.Update, mitgeliefert.Update);
    EXPECT_EQ(h.EMail, mitgeliefert.EMail);
}

TEST(HauptMenue, SperrLabelNenntDasEndeDerSperreUndErklaertSie) {
    struct Fall {
        double bis;
        const char* text;
    };
    const double tag = DatumWert(2026, 3, 15);
    // Times are fractions of a day. The label shows hours and minutes with leading zeros and drops
    // seconds without rounding, so 23:59:59 gives 23:59. An end on the next day shows only its
    // time.
    const Fall faelle[] = {
        {tag + 11.0 / 24, "Die Online-Staffel ist bis 11:00 gesperrt !"},
        {tag + (23 * 3600 + 59 * 60 + 59) / 86400.0, "Die Online-Staffel ist bis 23:59 gesperrt !"},
        {tag + 1 + 0.5 / 24, "Die Online-Staffel ist bis 00:30 gesperrt !"},
        {tag + (9 * 60 + 5) / 1440.0, "Die Online-Staffel ist bis 09:05 gesperrt !"},
    };
    Umgebung u;
    Main m(u.a());
    for (const Fall& f : faelle) {
        u.a().SperreBis = f.bis;
        EXPECT_EQ(m.SperrLabelText(), f.text);
    }
    // The explanation is a plain message, not a question, so no answer is queued.
    m.SperrLabelClick();
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Meldung);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Die Staffel ist online gerade gesperrt.\r\r"
              "Diese Sperre ist zu Ihrem Schutz, damit Sie in Ruhe mit der\r"
              "Staffel arbeiten können, ohne das Nutzer in dieser Zeit\r"
              "unbemerkt Daten ändern können.\r\r"
              "Sie können die Sperre bereits früher durch einen\r"
              "Datenabgleich ZUM Server wieder aufheben.\r");
}

TEST(Credits, LogoUndMailadresseFuehrenZumHersteller) {
    Umgebung u;
    DateiSchreiben(u.ordner / "Setting.ini",
                   "[Hersteller]\r\nHomepage=https://example.org/\r\nEMail=info@example.org\r\n");
    Credits c(u.a());
    c.LogoClick();
    c.EMailClick();
    // The e-mail address gets a mailto: prefix, and neither click asks first.
    EXPECT_EQ(u.benutzer.geoeffnet,
              (std::vector<std::string>{"https://example.org/", "mailto:info@example.org"}));
    EXPECT_TRUE(u.benutzer.texte().empty());  // no question on the way
    c.MausUeberEMail(true);
    EXPECT_TRUE(c.EMailHervorgehoben);
    c.MausUeberEMail(false);
    EXPECT_FALSE(c.EMailHervorgehoben);

    // Without addresses the logo and the label lead nowhere.
    DateiSchreiben(u.ordner / "Setting.ini", "[Hersteller]\r\nHomepage=\r\nEMail=\r\n");
    u.benutzer.geoeffnet.clear();
    // A new Credits is built after Setting.ini is rewritten, so the empty addresses are the ones
    // it reads.
    Credits leer(u.a());
    leer.LogoClick();
    leer.EMailClick();
    EXPECT_TRUE(u.benutzer.geoeffnet.empty());
}

TEST(SettingForm, SchreibtAlleFuenfOrdnerAuchDieUnveraenderten) {
    Umgebung u;
    SettingForm s(u.a());
    // Pfad holds five folders: index 0 is Files and index 2 is HTML, both below the environment's
    // folder.
    EXPECT_EQ(s.Pfad[0], (u.ordner / "Files").string());
    EXPECT_EQ(s.Pfad[2], (u.ordner / "HTML").string());
    s.DurchsuchenClick(0);
    EXPECT_TRUE(s.AuswahlSichtbar);
    EXPECT_EQ(s.AuswahlOrdner, (u.ordner / "Files").string());
    // Cancelling the folder picker leaves the path as it was.
    s.AuswahlAbbrechen();
    EXPECT_EQ(s.Pfad[0], (u.ordner / "Files").string());
    s.DurchsuchenClick(0);
    s.AuswahlUebernehmen("/daten/ligen");
    EXPECT_FALSE(s.AuswahlSichtbar);
    // Text typed straight into a field is taken as it stands.
    s.Pfad[4] = "berichte ohne Prüfung";
    s.ZurueckClick();

    EXPECT_EQ(u.a().pfade.Pfad_Files, fs::path("/daten/ligen"));
    EXPECT_EQ(u.a().pfade.Pfad_Bericht, fs::path("berichte ohne Prüfung"));
    const IniDatei ini = IniDatei::Lesen(u.ordner / "Setting.ini");
    EXPECT_EQ(ini.wert("Pfade", "Pfad_Files"), "/daten/ligen");
    // Paths that were never touched are written too, with their current values.
    EXPECT_EQ(ini.wert("Pfade", "Pfad_Export"), (u.ordner / "Export").string());
    EXPECT_EQ(ini.wert("Pfade", "Pfad_Temp"), (u.ordner / "Temp").string());
    EXPECT_EQ(ini.wert("Pfade", "Pfad_HTML"), (u.ordner / "HTML").string());
    EXPECT_EQ(ini.wert("Pfade", "Pfad_Bericht"), "berichte ohne Prüfung");
    // Reading the settings again returns the chosen folder, so the value survives a write and a
    // read.
    EXPECT_EQ(PfadeLesen(u.ordner.pfad()).Pfad_Files, fs::path("/daten/ligen"));
}

}  // namespace
}  // namespace zemo
