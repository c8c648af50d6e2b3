/*
 * Tests for the statistics dialog in its internal and HTML modes. The dialog keeps a mode and a
 * category, and each category click refills twelve check boxes and the export button's caption.
 * The boxes' captions and visibility depend on the mode and on league settings such as
 * ExtraQuotient and GebDatumPflicht. In HTML mode each box is tied to one byte of a twelve-byte
 * set in the league's settings, one set per category; the set is read when its category is shown
 * and written on every tick. Exports report progress through the Zwischenstand callback, then ask
 * whether to open the page written.
 */
#include "shell/statistik1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "hilfe/testhilfe.h"
#include "shell/haupt_menue.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Umgebung;

struct ImmerNull final : Zufallsquelle {
    int ProzentZahl() override { return 0; }
};

class Statistik1Test : public ::testing::Test {
protected:
    // All eight HTML sets are cleared so that only boxes 0 and 4 of the table set start ticked,
    // whatever the league's defaults are.
    Statistik1Test() {
        E().DateiName.set("Kreis");
        for (u8* satz : {E().HTMLTabelle, E().HTMLSpielplan, E().HTMLEinzel, E().HTMLDoppel,
                         E().HTMLTeam, E().HTMLSonstige, E().HTMLKreuz, E().HTMLFrame})
            std::fill(satz, satz + 12, u8{0});
        E().HTMLTabelle[0] = 1;
        E().HTMLTabelle[4] = 1;
    }
    LigaEinstellungen& E() { return u.liga().Einstellungen; }
    // The boxes the panel shows, by index.
    std::vector<int> Sichtbar(const Statistik1& s) {
        std::vector<int> v;
        for (int i = 0; i < Statistik1::kHakenAnzahl; ++i)
            if (s.CheckBox[static_cast<std::size_t>(i)].Visible) v.push_back(i);
        return v;
    }
    fs::path Site() { return u.a().pfade.Pfad_HTML / "Kreis"; }

    Umgebung u;
    ImmerNull zufall;
};

TEST_F(Statistik1Test, DerHtmlModusZeigtJeKategorieIhreHakenUndIhrenKnopf) {
    Statistik1 s(u.a(), zufall);
    EXPECT_EQ(s.PanelTitel, "Interne Statistik");
    // A new dialog starts in the internal mode with no boxes shown.
    EXPECT_TRUE(Sichtbar(s).empty());
    s.ModusClick(StatistikModus::HTML);
    EXPECT_EQ(s.PanelTitel, "HTML Export");
    EXPECT_EQ(s.Kategorien[5].Caption, "Team Statistiken");
    EXPECT_FALSE(s.Kategorien[2].Enabled) << "Anschriften";
    EXPECT_FALSE(s.Optionen.Visible);
    EXPECT_FALSE(s.StatistikenErstellen.Visible);

    struct Fall {
        StatistikBereich bereich;
        const char* knopf;
        std::vector<int> haken;
        const char* letzter;  // the label of the last box shown
    };
    // The visible indices have gaps in some categories: Spielplan skips 2 and 4 to 6, and Bilanzen
    // skips 6 and 9.
    const Fall faelle[] = {
        {StatistikBereich::Tabelle,
         "Tabelle erstellen",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         "Rückrundentabelle (Auswärtsspiele)"},
        {StatistikBereich::Spielplan,
         "Plan erstellen",
         {0, 1, 3, 7, 8},
         "Spielplan nach Teams sortiert"},
        {StatistikBereich::EinzelRangliste,
         "Rangliste erstellen",
         {0, 1, 2, 3, 4, 5},
         "Nicht nach Paarkreuz getrennt (Rück)"},
        {StatistikBereich::DoppelRangliste,
         "Rangliste erstellen",
         {0, 1, 2, 4},
         "Nach Doppelpaarkreuz getrennt"},
        {StatistikBereich::Bilanzen,
         "Bilanzen erstellen",
         {0, 1, 2, 3, 4, 5, 7, 8, 10},
         "Detaillierte Spieler-/Doppelstatistiken"},
        {StatistikBereich::Sonstiges,
         "Listen erstellen",
         {0, 1, 2, 3, 4},
         "Tabellen der Teams nach Paarkreuzergebnissen"},
        {StatistikBereich::Kastentabelle,
         "Tabelle erstellen",
         {0, 1, 2},
         "Kastentabelle zusammen addiert"},
        {StatistikBereich::Frame,
         "Nur Navigation erstellen",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         "Sonstige Statistiken"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.knopf);
        s.KategorieClick(f.bereich);
        EXPECT_EQ(s.bereich, f.bereich);
        EXPECT_EQ(s.HTMLExportExe.Caption, f.knopf);
        EXPECT_EQ(Sichtbar(s), f.haken);
        EXPECT_EQ(s.CheckBox[static_cast<std::size_t>(f.haken.back())].Caption, f.letzter);
        const bool frame = f.bereich == StatistikBereich::Frame;
        // Only the frame offers the full generation and its help button.
        EXPECT_EQ(s.HTMLGenerateAll.Visible, frame);
        EXPECT_EQ(s.FrameHilfeKnopf.Visible, frame);
        EXPECT_TRUE(s.HilfeKnopf.Visible);
    }

    // "Anschriften" has no pages: the category that is down stays down.
    s.KategorieClick(StatistikBereich::Anschriften);
    EXPECT_EQ(s.bereich, StatistikBereich::Frame);
}

TEST_F(Statistik1Test, QuotientUndGeburtstageNurWoDieLigaSieKennt) {
    Statistik1 s(u.a(), zufall);
    s.ModusClick(StatistikModus::HTML);
    // Settings changed after the dialog opened still take effect at the next category click.
    E().ExtraQuotient = 3;
    E().GebDatumPflicht = 1;
    s.KategorieClick(StatistikBereich::EinzelRangliste);
    // The extra quotient extends the single ranking from its usual last index 5 to 8. The
    // birth-date setting extends the other lists from 4 to 7.
    EXPECT_EQ(Sichtbar(s).back(), 8);
    EXPECT_EQ(s.CheckBox[8].Caption, "Nach Bilanzpunkten (Rück)");
    s.KategorieClick(StatistikBereich::Sonstiges);
    EXPECT_EQ(Sichtbar(s).back(), 7);
    EXPECT_EQ(s.CheckBox[7].Caption, "Altersdurchschnitt");
}

TEST_F(Statistik1Test, HakenLadenAusDemSatzUndSpeichernAlleZwoelf) {
    Statistik1 s(u.a(), zufall);
    s.ModusClick(StatistikModus::HTML);
    EXPECT_TRUE(s.CheckBox[0].Checked);
    EXPECT_TRUE(s.CheckBox[4].Checked);
    EXPECT_FALSE(s.CheckBox[3].Checked);

    s.CheckBox1Click(3, true);
    s.CheckBox1Click(4, false);
    // Box 0 cannot be unticked outside the frame: its page is always written.
    s.CheckBox1Click(0, false);
    EXPECT_TRUE(s.CheckBox[0].Checked);
    // Box 3 added, box 4 removed and box 0 kept, all written straight into HTMLTabelle.
    const u8 erwartet[12] = {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(erwartet, erwartet + 12, E().HTMLTabelle));

    // In the frame every box can be unticked, box 0 too.
    E().HTMLFrame[0] = 1;
    E().HTMLFrame[2] = 1;
    s.KategorieClick(StatistikBereich::Frame);
    EXPECT_TRUE(s.CheckBox[2].Checked);
    s.CheckBox1Click(0, false);
    s.CheckBox1Click(2, false);
    EXPECT_TRUE(std::all_of(E().HTMLFrame, E().HTMLFrame + 12, [](u8 b) { return b == 0; }));
    // The other sets stay as they were.
    EXPECT_TRUE(std::equal(erwartet, erwartet + 12, E().HTMLTabelle));
}

TEST_F(Statistik1Test, WasEinModusNichtHatMeldetSichUndLaesstDieWahlStehen) {
    Statistik1 s(u.a(), zufall);
    s.KategorieClick(StatistikBereich::Sonstiges);
    // Word is not offered, so the click shows a message and the mode stays Intern. The cross table
    // click also gets the message, and Sonstiges stays selected.
    s.ModusClick(StatistikModus::Word);
    EXPECT_EQ(s.modus, StatistikModus::Intern);
    s.KategorieClick(StatistikBereich::Kastentabelle);
    EXPECT_EQ(s.bereich, StatistikBereich::Sonstiges);
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>(2, Main::kNichtVerfuegbar));

    // " Daten" asks for the data export dialog and leaves mode and category as they are.
    EXPECT_FALSE(s.DatenExportOeffnen);
    // Daten only raises a flag for the caller to open the export dialog.
    s.ModusClick(StatistikModus::Daten);
    EXPECT_TRUE(s.DatenExportOeffnen);
    EXPECT_EQ(s.modus, StatistikModus::Intern);
    EXPECT_EQ(s.bereich, StatistikBereich::Sonstiges);
    EXPECT_EQ(u.benutzer.texte().size(), 2u);
    ASSERT_TRUE(s.InternerBerichtGewaehlt());
    EXPECT_EQ(s.InternerBerichtGewaehlt()->art, Statistik::Sonstiges);

    // Back from the HTML mode with a category the internal view does not have: the first.
    s.ModusClick(StatistikModus::HTML);
    s.KategorieClick(StatistikBereich::Kastentabelle);
    // No internal report is selected while the HTML mode shows the cross table.
    EXPECT_FALSE(s.InternerBerichtGewaehlt());
    s.ModusClick(StatistikModus::Intern);
    EXPECT_EQ(s.bereich, StatistikBereich::Tabelle);
    // The internal view of the table offers eleven options.
    EXPECT_EQ(s.Optionen.Items.size(), 11u);
    EXPECT_EQ(s.InternerBerichtGewaehlt()->art, Statistik::Tabelle);
}

TEST_F(Statistik1Test, DerExportSperrtSeineKnoepfeUndBietetDieSeiteAn) {
    Statistik1 s(u.a(), zufall);
    s.ModusClick(StatistikModus::HTML);
    // What the view would draw while the export runs.
    std::vector<bool> laeuft, knopfAktiv;
    s.Zwischenstand = [&] {
        laeuft.push_back(s.Laeuft);
        knopfAktiv.push_back(s.HTMLExportExe.Enabled);
    };
    EXPECT_FALSE(s.Fortschritt.Visible);
    u.benutzer.antworten = {Antwort::Ja};
    // With boxes 0 and 4 set, the table export writes Tabelle.htm and TabelleHiHe.htm, and the Ja
    // answer opens the first.
    s.HTMLExportExeClick();
    // The flag is on while the export runs, and the button is off; both flip back afterwards.
    EXPECT_EQ(laeuft, (std::vector<bool>{true, false}));
    EXPECT_EQ(knopfAktiv, (std::vector<bool>{false, true}));
    EXPECT_TRUE(s.Fortschritt.Visible);
    EXPECT_TRUE(fs::exists(Site() / "Tabelle.htm"));
    EXPECT_TRUE(fs::exists(Site() / "TabelleHiHe.htm"));
    EXPECT_EQ(u.benutzer.letzterText(), "Wollen Sie die die Datei jetzt ansehen ?");
    EXPECT_EQ(u.benutzer.geoeffnet, (std::vector<std::string>{(Site() / "Tabelle.htm").string()}));

    // No: nothing is opened. The full generation offers the frame set.
    s.KategorieClick(StatistikBereich::Frame);
    // Nein to the frame export, then Ja to the full generation, which opens index.htm.
    u.benutzer.antworten = {Antwort::Nein, Antwort::Ja};
    s.HTMLExportExeClick();
    EXPECT_EQ(u.benutzer.geoeffnet.size(), 1u);
    EXPECT_TRUE(fs::exists(Site() / "Navi.htm"));
    s.HTMLGenerateAllClick();
    EXPECT_EQ(u.benutzer.geoeffnet.back(), (Site() / "index.htm").string());
}

TEST_F(Statistik1Test, EinUnerlaubterLigennameSchreibtNichtsUndFragtNicht) {
    // A league name with a parent step is refused before any folder is made.
    E().DateiName.set("../Kreis");
    Statistik1 s(u.a(), zufall);
    s.ModusClick(StatistikModus::HTML);
    s.HTMLExportExeClick();
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_FALSE(s.Laeuft);
    EXPECT_TRUE(s.HTMLExportExe.Enabled);
    EXPECT_FALSE(fs::exists(u.a().pfade.Pfad_HTML / "Kreis"));
}

}  // namespace
}  // namespace zemo
