/*
 * Exercises the base-data dialog Grunddaten against a GrundUmgebung. Each fixture test builds the
 * dialog on the environment's application state and calls FormShow to fill the controls from the
 * league settings. It then drives controls or click handlers and calls FormClose, which writes the
 * controls back into the settings and, when it succeeds, writes the autosave copy. The scripted
 * user SkriptBenutzer records every message in its protocol and answers questions and file
 * choosers from queues the test fills beforehand. The free functions DezimalZahl and
 * ZahlAllgemein, the key filters, the season and system controls, the quotient panel, the help
 * texts and the import of another league's record are checked on their own.
 */
#include "rules/grunddaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "core/liga_datei.h"
#include "grunddaten_hilfe.h"
#include "rules/var_system_form.h"

namespace zemo {
namespace {

// Warning the season buttons show, at most once per opening; the texts use \r between lines.
const std::string kSaisonHinweis =
    "Achtung ! Durch das Ändern des Saisonjahres müssen sie auch\r"
    "das Datum bei allen Paarungen anpassen !";
// Warning shown on entering the system box when a game already occupies a checked slot.
const std::string kSystemHinweis =
    "Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen Paarungen !";

// Fixture shared by the dialog tests; member order matters because b and e bind references into u,
// which must be constructed first.
class GrunddatenTest : public ::testing::Test {
protected:
    test::GrundUmgebung u;
    SkriptBenutzer& b = u.benutzer;
    // Tests read and write the league's settings through this reference, so the result of a
    // FormClose is checked directly in e.
    LigaEinstellungen& e = u.liga().Einstellungen;

    // Builds the dialog on the environment and fills it with FormShow; the unique_ptr keeps the
    // dialog alive for later clicks, and a caller that drops it still gets the side effects of
    // opening.
    std::unique_ptr<Grunddaten> Oeffnen() {
        auto g = std::make_unique<Grunddaten>(u.a());
        g->FormShow();
        return g;
    }
};

// --- opening -----------------------------------------------------------------------------

TEST_F(GrunddatenTest, OeffnenZeigtJedesFeldDesDatensatzes) {
    // Every field is set before opening, so each expectation below checks that FormShow copied
    // that field into its own control.
    e.Liga.set("Kreisliga Ost");
    e.Region.set("Bezirk Hannover");
    e.Saison.set(2011);
    e.PersHTML = 3;
    e.Nummerierung = 1;
    e.SplNummer = 1;
    e.SplNummerPrefix.set("NI-");
    e.SpielNrAnzeigen = 1;
    e.SpielNrPrefix.set("KlO");
    e.Ergebniseingabe = 1;
    // Slot 4 is the second occupied catalogue slot, so the system box is expected at index 1.
    e.Spielsystem = 4;
    e.SystemVariabel = 0;
    // Punkte 3 shows as box index 2: the points box is offset by one from the stored value.
    e.Punkte = 3;
    e.TabSort = 7;
    e.ExtraQuotient = 4;
    // Factors are stored as numbers and shown with a comma, e.g. 2.4 appears as "2,4".
    e.QuotientBasis.set(150);
    e.QuotErfolg.set(2.4);
    e.QuotSieg.set(0.04);
    e.QuotPos.set(1.34);
    e.HTMLLoeschen = 1;
    e.SplNamen = 1;
    e.EinzelErgebWerten = 1;
    e.Trennlinie = 2;
    e.GebDatumPflicht = 1;
    e.Gebuehr.set("15,50");
    e.ErsatzPktWerten = 1;
    AnschriftDaten& l = e.Staffelleiter;
    l.Name.set("Müller");
    l.Vorname.set("Jörg");
    l.Strasse.set("Hauptstr. 1");
    l.Ort.set("37154 Northeim");
    l.Telefon.set("05551-1");
    l.Fax.set("05551-2");
    l.Mobil.set("0170-3");
    l.EMail.set("j@m.de");
    l.Dienst.set("0511-4");
    e.Homepage.set("www.tt.de");
    l.Konto.set("123456");
    l.BLZ.set("25050180");
    l.Bank.set("Sparkasse");
    e.Kontoinhaber.set("J. Müller");

    auto g = Oeffnen();
    EXPECT_EQ(g->Liga.Text, "Kreisliga Ost");
    EXPECT_EQ(g->Region.Text, "Bezirk Hannover");
    // The season shows as the stored year and the next one: 2011 gives "2011/2012".
    EXPECT_EQ(g->SaisonText, "2011/2012");
    EXPECT_EQ(g->PersHTMLBox.ItemIndex, 3);
    EXPECT_EQ(g->Nummerierungbox.ItemIndex, 1);
    EXPECT_EQ(g->SplNummerBox.ItemIndex, 1);
    EXPECT_EQ(g->SplNummerPrefix.Text, "NI-");
    EXPECT_EQ(g->SpielNrBox.ItemIndex, 1);
    EXPECT_EQ(g->SpielNrEdit.Text, "KlO");
    EXPECT_EQ(g->ErgebeingabeBox.ItemIndex, 1);
    // ASSERT because the index check below means nothing if the list is wrong; each entry is the
    // name with the short name in parentheses, one per occupied slot.
    ASSERT_EQ(g->SpielSystem.Items,
              (std::vector<std::string>{"Werner-Scheffler (4er)", "Bundessystem (6er)"}));
    EXPECT_EQ(g->SpielSystem.ItemIndex, 1);
    EXPECT_TRUE(g->DirekteWahl.Checked);
    EXPECT_FALSE(g->Variabel.Checked);
    EXPECT_EQ(g->PunkteBox.ItemIndex, 2);
    EXPECT_EQ(g->TabSortBox.ItemIndex, 7);
    EXPECT_EQ(g->ExtraQuotient.ItemIndex, 4);
    EXPECT_EQ(g->QuotientBasisEdit.Text, "150");
    EXPECT_EQ(g->QuotErfolgEdit.Text, "2,4");
    EXPECT_EQ(g->QuotSiegEdit.Text, "0,04");
    EXPECT_EQ(g->QuotPosEdit.Text, "1,34");
    EXPECT_EQ(g->HTMLLoschBox.ItemIndex, 1);
    EXPECT_EQ(g->SplNamenBox.ItemIndex, 1);
    EXPECT_EQ(g->EinzelErgebWertenBox.ItemIndex, 1);
    EXPECT_EQ(g->TrennlinieBox.ItemIndex, 2);
    EXPECT_EQ(g->GebDatBox.ItemIndex, 1);
    EXPECT_EQ(g->GebuehrEdit.Text, "15,50");
    EXPECT_EQ(g->ErsatzPktWertenBox.ItemIndex, 1);
    EXPECT_EQ(g->LName.Text, "Müller");
    EXPECT_EQ(g->LVName.Text, "Jörg");
    EXPECT_EQ(g->LStrasse.Text, "Hauptstr. 1");
    EXPECT_EQ(g->LOrt.Text, "37154 Northeim");
    EXPECT_EQ(g->LTelefon.Text, "05551-1");
    EXPECT_EQ(g->LFax.Text, "05551-2");
    EXPECT_EQ(g->LMobil.Text, "0170-3");
    EXPECT_EQ(g->LEmail.Text, "j@m.de");
    EXPECT_EQ(g->LDienst.Text, "0511-4");
    EXPECT_EQ(g->Homepage.Text, "www.tt.de");
    EXPECT_EQ(g->LKonto.Text, "123456");
    EXPECT_EQ(g->LBLZ.Text, "25050180");
    EXPECT_EQ(g->LBank.Text, "Sparkasse");
    EXPECT_EQ(g->LInhaber.Text, "J. Müller");

    // Opening also sets the caption, starts on the league page with the focus on the league field,
    // and keeps the season buttons visible for a league that is not live.
    EXPECT_EQ(g->Caption, "ZEMO - Stammdaten");
    EXPECT_EQ(g->Seiten[g->Seite], "Ligadaten");
    EXPECT_EQ(g->Fokus, "Liga");
    EXPECT_FALSE(g->Geschlossen);
    EXPECT_TRUE(g->SaisonSpinVisible);
    EXPECT_TRUE(b.protokoll.empty());
}

TEST_F(GrunddatenTest, OeffnenWendetDasSystemDerLigaAn) {
    e.Spielsystem = 4;
    Oeffnen();
    // Opening loads the league's system into the application's current system, here slot 4,
    // without any message.
    EXPECT_EQ(u.a().system.SystemNr, 4);
    EXPECT_TRUE(b.protokoll.empty());
}

TEST_F(GrunddatenTest, FreierSystemplatzSpringtBeimOeffnenAufSystemEins) {
    // Slot 3 is empty in the catalogue, so opening reports it, falls back to slot 1 and selects
    // the first entry.
    e.Spielsystem = 3;
    auto g = Oeffnen();
    EXPECT_EQ(b.texte(), (std::vector<std::string>{
                             "Bislang war das Spielsystem mit der Nummer 3 eingestelt\r"
                             "Dieser Speicherplatz in der Spielsystem-Datei nicht belegt !!\r"
                             "Es wird automatisch auf \"Werner-Scheffler\" umgestellt."}));
    // The fallback is already in the settings after opening, before any close.
    EXPECT_EQ(e.Spielsystem, 1);
    EXPECT_EQ(g->SpielSystem.ItemIndex, 0);  // no entry for slot 3: the first one
}

TEST_F(GrunddatenTest, KalenderzeileZaehltBisZumErstenFreienEintrag) {
    auto g = Oeffnen();
    // With no named entry the label says so instead of a count.
    EXPECT_EQ(g->FeiertagLab, "- Keine Einträge vorhanden -");

    e.Feiertage[0].Name.set("Neujahr");
    e.Feiertage[1].Name.set("Ostern");
    e.Feiertage[3].Name.set("Pfingsten");  // behind the gap at entry 3
    // Reopening recounts: entries 0 and 1 are named and entry 2 is empty, so the count stops at 2
    // and Pfingsten is not reached.
    g->FormShow();
    EXPECT_EQ(g->FeiertagLab, "2 Einträge vorhanden");

    // The calendar dialog counts every used entry when it hands back.
    g->ListeEditierenClick();
    // While the calendar dialog is open the base-data dialog is disabled; KalenderGeschlossen
    // enables it again and counts all three named entries.
    EXPECT_FALSE(g->Enabled);
    EXPECT_TRUE(g->KalenderOffen);
    g->KalenderGeschlossen();
    EXPECT_TRUE(g->Enabled);
    EXPECT_EQ(g->FeiertagLab, "3 Einträge vorhanden");
}

// --- every control back into its field ---------------------------------------------------

struct Bindung {
    // Label for SCOPED_TRACE, so a failing case names its control.
    const char* name;
    // Changes one control the way a user would.
    std::function<void(Grunddaten&)> aendern;
    // Checks the one settings field that this control writes back on close.
    std::function<void(const LigaEinstellungen&)> pruefen;
};

TEST_F(GrunddatenTest, JedesSteuerelementLandetBeimSchliessenInSeinemFeld) {
    // One case per control. Several cases show a conversion: points box index 3 stores 4, system
    // box index 1 stores slot 4, and edits cut input to their length, as QuotientBasis keeps 8 of
    // 10 digits and Gebuehr keeps the five characters "12,50" of "12,50 EUR".
    const std::vector<Bindung> faelle = {
        {"Liga", [](Grunddaten& g) { g.Liga.setzen("Bezirksliga"); },
         [](auto& e) { EXPECT_EQ(e.Liga.get(), "Bezirksliga"); }},
        {"Region", [](Grunddaten& g) { g.Region.setzen("Südniedersachsen"); },
         [](auto& e) { EXPECT_EQ(e.Region.get(), "Südniedersachsen"); }},
        {"PersHTML", [](Grunddaten& g) { g.PersHTMLBox.waehlen(4); },
         [](auto& e) { EXPECT_EQ(e.PersHTML, 4); }},
        {"Nummerierung", [](Grunddaten& g) { g.Nummerierungbox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.Nummerierung, 1); }},
        {"SplNummer", [](Grunddaten& g) { g.SplNummerBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.SplNummer, 1); }},
        {"SplNummerPrefix", [](Grunddaten& g) { g.SplNummerPrefix.setzen("NDS-"); },
         [](auto& e) { EXPECT_EQ(e.SplNummerPrefix.get(), "NDS-"); }},
        {"SpielNr", [](Grunddaten& g) { g.SpielNrBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.SpielNrAnzeigen, 1); }},
        // The edit takes four characters although the field holds ten.
        {"SpielNrPrefix", [](Grunddaten& g) { g.SpielNrEdit.setzen("KlWe001"); },
         [](auto& e) { EXPECT_EQ(e.SpielNrPrefix.get(), "KlWe"); }},
        {"Ergebniseingabe", [](Grunddaten& g) { g.ErgebeingabeBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.Ergebniseingabe, 1); }},
        {"Spielsystem", [](Grunddaten& g) { g.SpielSystem.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.Spielsystem, 4); }},
        {"Variabel", [](Grunddaten& g) { g.VariabelClick(); },
         [](auto& e) { EXPECT_EQ(e.SystemVariabel, 1); }},
        {"Punkte", [](Grunddaten& g) { g.PunkteBox.waehlen(3); },
         [](auto& e) { EXPECT_EQ(e.Punkte, 4); }},
        {"TabSort", [](Grunddaten& g) { g.TabSortBox.waehlen(8); },
         [](auto& e) { EXPECT_EQ(e.TabSort, 8); }},
        {"ExtraQuotient", [](Grunddaten& g) { g.ExtraQuotientChange(11); },
         [](auto& e) { EXPECT_EQ(e.ExtraQuotient, 11); }},
        {"QuotientBasis", [](Grunddaten& g) { g.QuotientBasisEdit.setzen("1234567890"); },
         [](auto& e) { EXPECT_EQ(e.QuotientBasis.get(), 12345678); }},
        {"QuotErfolg", [](Grunddaten& g) { g.QuotErfolgEdit.setzen("3,25"); },
         [](auto& e) { EXPECT_DOUBLE_EQ(e.QuotErfolg.get(), 3.25); }},
        {"QuotSieg", [](Grunddaten& g) { g.QuotSiegEdit.setzen("-0,5"); },
         [](auto& e) { EXPECT_DOUBLE_EQ(e.QuotSieg.get(), -0.5); }},
        {"QuotPos", [](Grunddaten& g) { g.QuotPosEdit.setzen("2"); },
         [](auto& e) { EXPECT_DOUBLE_EQ(e.QuotPos.get(), 2.0); }},
        {"HTMLLoeschen", [](Grunddaten& g) { g.HTMLLoschBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.HTMLLoeschen, 1); }},
        {"SplNamen", [](Grunddaten& g) { g.SplNamenBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.SplNamen, 1); }},
        {"EinzelErgebWerten", [](Grunddaten& g) { g.EinzelErgebWertenBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.EinzelErgebWerten, 1); }},
        {"Trennlinie", [](Grunddaten& g) { g.TrennlinieBox.waehlen(2); },
         [](auto& e) { EXPECT_EQ(e.Trennlinie, 2); }},
        {"GebDatumPflicht", [](Grunddaten& g) { g.GebDatBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.GebDatumPflicht, 1); }},
        {"Gebuehr", [](Grunddaten& g) { g.GebuehrEdit.setzen("12,50 EUR"); },
         [](auto& e) { EXPECT_EQ(e.Gebuehr.get(), "12,50"); }},
        {"ErsatzPktWerten", [](Grunddaten& g) { g.ErsatzPktWertenBox.waehlen(1); },
         [](auto& e) { EXPECT_EQ(e.ErsatzPktWerten, 1); }},
        {"LName", [](Grunddaten& g) { g.LName.setzen("Schäfer"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Name.get(), "Schäfer"); }},
        {"LVName", [](Grunddaten& g) { g.LVName.setzen("Günter"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Vorname.get(), "Günter"); }},
        {"LStrasse", [](Grunddaten& g) { g.LStrasse.setzen("Am Weg 3"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Strasse.get(), "Am Weg 3"); }},
        {"LOrt", [](Grunddaten& g) { g.LOrt.setzen("37520 Osterode"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Ort.get(), "37520 Osterode"); }},
        {"LTelefon", [](Grunddaten& g) { g.LTelefon.setzen("05522-1"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Telefon.get(), "05522-1"); }},
        {"LFax", [](Grunddaten& g) { g.LFax.setzen("05522-2"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Fax.get(), "05522-2"); }},
        {"LMobil", [](Grunddaten& g) { g.LMobil.setzen("0171-123456789012"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Mobil.get(), "0171-1234567890"); }},
        {"LEmail", [](Grunddaten& g) { g.LEmail.setzen("sl@bezirk.de"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.EMail.get(), "sl@bezirk.de"); }},
        {"LDienst", [](Grunddaten& g) { g.LDienst.setzen("0551-9"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Dienst.get(), "0551-9"); }},
        {"Homepage", [](Grunddaten& g) { g.Homepage.setzen("www.bezirk.de"); },
         [](auto& e) { EXPECT_EQ(e.Homepage.get(), "www.bezirk.de"); }},
        {"LKonto", [](Grunddaten& g) { g.LKonto.setzen("9876543210"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Konto.get(), "9876543210"); }},
        // Eight digits in the edit although the field has room for twelve.
        {"LBLZ", [](Grunddaten& g) { g.LBLZ.setzen("2605000099"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.BLZ.get(), "26050000"); }},
        {"LBank", [](Grunddaten& g) { g.LBank.setzen("Volksbank"); },
         [](auto& e) { EXPECT_EQ(e.Staffelleiter.Bank.get(), "Volksbank"); }},
        {"LInhaber", [](Grunddaten& g) { g.LInhaber.setzen("Bezirk Süd"); },
         [](auto& e) { EXPECT_EQ(e.Kontoinhaber.get(), "Bezirk Süd"); }},
    };
    // Each case gets a fresh environment and dialog, so a change from one case cannot mask a
    // missing write in another.
    for (const Bindung& f : faelle) {
        SCOPED_TRACE(f.name);
        test::GrundUmgebung frisch;
        Grunddaten g(frisch.a());
        g.FormShow();
        f.aendern(g);
        // FormClose copies every control into the settings, and Geschlossen reports that it
        // succeeded.
        g.FormClose();
        ASSERT_TRUE(g.Geschlossen);
        f.pruefen(frisch.liga().Einstellungen);
        EXPECT_TRUE(g.Geschlossen);
        // And back: a new opening shows the stored value in the same control.
        const std::string vorher = LigaBytes(frisch.liga());
        g.FormShow();
        g.FormClose();
        ASSERT_TRUE(g.Geschlossen);
        EXPECT_EQ(LigaBytes(frisch.liga()), vorher);
    }
}

TEST_F(GrunddatenTest, TexteWerdenAufIhreFeldgroesseGekuerzt) {
    // A view that does not limit the edit still cannot overrun a field.
    auto g = Oeffnen();
    // Text set directly bypasses the edit's own length limit, so FormClose must cut it: 70
    // characters of league name keep 60, and a 20-digit mobile number keeps 15.
    g->Liga.Text = std::string(70, 'L');
    g->LMobil.Text = "01234567890123456789";
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.Liga.get(), std::string(60, 'L'));
    EXPECT_EQ(e.Staffelleiter.Mobil.get(), "012345678901234");
}

TEST_F(GrunddatenTest, ZweiwertigeBoxenZeigenJedenWertUngleichNullAlsZweitenEintrag) {
    // Any nonzero value in a two-entry box shows as the second entry, and closing then stores it
    // as 1, so 7 becomes 1.
    e.SplNamen = 7;
    auto g = Oeffnen();
    EXPECT_EQ(g->SplNamenBox.ItemIndex, 1);
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.SplNamen, 1);
}

TEST_F(GrunddatenTest, WertOhneEintragBleibtBeimSchliessenErhalten) {
    // A value no entry stands for shows no selection; closing must not write 255.
    e.PersHTML = 9;
    e.Punkte = 0;
    e.TabSort = 12;
    e.ExtraQuotient = 30;
    e.Trennlinie = 5;
    auto g = Oeffnen();
    EXPECT_EQ(g->PersHTMLBox.ItemIndex, -1);
    EXPECT_EQ(g->PunkteBox.ItemIndex, -1);
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.PersHTML, 9);
    EXPECT_EQ(e.Punkte, 0);
    EXPECT_EQ(e.TabSort, 12);
    EXPECT_EQ(e.ExtraQuotient, 30);
    EXPECT_EQ(e.Trennlinie, 5);
}

TEST_F(GrunddatenTest, BasispunkteAusDemEditText) {
    struct Fall {
        const char* text;
        int erwartet;
    };
    // Empty text stores 0, digits are stored as their number, and text containing a non-digit
    // stores -32000, as these cases expect.
    for (const Fall& f : {Fall{"", 0}, Fall{"0", 0}, Fall{"250", 250}, Fall{"12345678", 12345678},
                          Fall{"12a", -32000}, Fall{"abc", -32000}}) {
        SCOPED_TRACE(f.text);
        auto g = Oeffnen();
        g->QuotientBasisEdit.Text = f.text;
        g->FormClose();
        ASSERT_TRUE(g->Geschlossen);
        EXPECT_EQ(e.QuotientBasis.get(), f.erwartet);
    }
}

TEST_F(GrunddatenTest, SchliessenSchreibtDieAutosaveKopie) {
    // Closing through the back button writes the league record, byte for byte, to Files/Test.Tmp;
    // the file must not exist before that.
    auto g = Oeffnen();
    g->Liga.setzen("Kreisklasse");
    ASSERT_FALSE(std::filesystem::exists(u.Autosave()));
    g->ZuruckClick();
    ASSERT_TRUE(g->Geschlossen);
    ASSERT_TRUE(std::filesystem::exists(u.Autosave()));
    EXPECT_EQ(test::DateiInhalt(u.Autosave()), LigaBytes(u.liga()));
}

// --- a factor that is no number ----------------------------------------------------------

TEST_F(GrunddatenTest, FaktorOhneZahlHaeltDenDialogOffen) {
    auto g = Oeffnen();
    g->Liga.setzen("Neue Liga");
    // FormClose reads the factors after the league name and before the contact fields, so a bad
    // factor stops the close midway.
    g->QuotErfolgEdit.setzen("3,5");
    g->QuotSiegEdit.setzen("0.04");  // a point is not the decimal separator here
    g->QuotPosEdit.setzen("1,5");
    g->LName.setzen("Meier");

    // The failed close shows an error naming the text, keeps the dialog open and moves the focus
    // to the bad edit.
    g->FormClose();
    EXPECT_FALSE(g->Geschlossen);
    EXPECT_EQ(b.letzterText(), "'0.04' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(b.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_FALSE(g->Geschlossen);
    EXPECT_EQ(g->Fokus, "QuotSiegEdit");
    // What comes before the factor is stored, what comes after is not, nothing is saved.
    EXPECT_EQ(e.Liga.get(), "Neue Liga");
    // QuotErfolg comes before the bad factor and was written; QuotSieg keeps its old 0.04; QuotPos
    // and the leader's name come after it and were not written, so QuotPos keeps the environment's
    // 1.34.
    EXPECT_DOUBLE_EQ(e.QuotErfolg.get(), 3.5);
    EXPECT_DOUBLE_EQ(e.QuotSieg.get(), 0.04);
    EXPECT_DOUBLE_EQ(e.QuotPos.get(), 1.34);
    EXPECT_TRUE(e.Staffelleiter.Name.leer());
    EXPECT_FALSE(std::filesystem::exists(u.Autosave()));

    // With a valid factor the next close completes, stores the remaining fields and writes the
    // autosave copy.
    g->QuotSiegEdit.setzen("0,05");
    g->FormClose();
    EXPECT_TRUE(g->Geschlossen);
    EXPECT_TRUE(g->Geschlossen);
    EXPECT_DOUBLE_EQ(e.QuotSieg.get(), 0.05);
    EXPECT_DOUBLE_EQ(e.QuotPos.get(), 1.5);
    EXPECT_EQ(e.Staffelleiter.Name.get(), "Meier");
    EXPECT_TRUE(std::filesystem::exists(u.Autosave()));
}

TEST_F(GrunddatenTest, LeererFaktorIstKeineZahl) {
    auto g = Oeffnen();
    // Empty text fails like any text that does not parse, and the message shows empty quotes.
    g->QuotPosEdit.Text = "";
    g->FormClose();
    EXPECT_FALSE(g->Geschlossen);
    EXPECT_EQ(b.letzterText(), "'' ist kein gültiger Gleitkommawert");
}

TEST(GrunddatenDezimalZahl, LiestDieSchreibweiseMitKomma) {
    struct Fall {
        const char* text;
        std::optional<double> wert;
    };
    // Accepted: surrounding spaces, a sign, a leading or trailing comma and an exponent. Rejected:
    // a point as separator, empty text, a lone comma or sign, an incomplete exponent, several
    // commas, an inner space and a value beyond the double range such as 1E999.
    const Fall faelle[] = {
        {"2,4", 2.4}, {" 1,5 ", 1.5},  {"-0,04", -0.04},  {"+3", 3.0}, {"7", 7.0},    {",5", 0.5},
        {"5,", 5.0},  {"1E3", 1000.0}, {"1,5e-2", 0.015}, {"2.4", {}}, {"", {}},      {",", {}},
        {"-", {}},    {"1E", {}},      {"1,2,3", {}},     {"abc", {}}, {"1 000", {}}, {"1E999", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto wert = DezimalZahl(f.text);
        // ASSERT first, so the values are only dereferenced when both sides hold one.
        ASSERT_EQ(wert.has_value(), f.wert.has_value());
        if (wert) {
            EXPECT_DOUBLE_EQ(*wert, *f.wert);
        }
    }
}

TEST(GrunddatenZahlAllgemein, VierGueltigeStellen) {
    struct Fall {
        double wert;
        const char* text;
    };
    // Four significant digits with a comma: 3.14159 gives 3,142; 123456 rounds to 1235 and is
    // written 1,235E5; 9999.7 rounds up to 1E4; 0.00002 stays in plain notation while 0.000001 is
    // written 1E-6.
    const Fall faelle[] = {
        {2.4, "2,4"},        {0.04, "0,04"},     {1.34, "1,34"},     {0, "0"},
        {-2.5, "-2,5"},      {1234, "1234"},     {3.14159, "3,142"}, {0.00002, "0,00002"},
        {123456, "1,235E5"}, {0.000001, "1E-6"}, {9999.7, "1E4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZahlAllgemein(f.wert), f.text);
        // What the edit shows reads back.
        ASSERT_TRUE(DezimalZahl(ZahlAllgemein(f.wert)).has_value());
    }
}

// --- season ------------------------------------------------------------------------------

TEST_F(GrunddatenTest, SaisonKnoepfeBleibenInIhremBereich) {
    struct Fall {
        int start;
        bool hoch;
        int erwartet;
    };
    // The buttons move the year by one within 2001 to 2098: up from 2098 and down from 2001 leave
    // it unchanged, and each click updates both the stored year and the text.
    for (const Fall& f :
         {Fall{2026, true, 2027}, Fall{2026, false, 2025}, Fall{2098, true, 2098},
          Fall{2001, false, 2001}, Fall{2097, true, 2098}, Fall{2002, false, 2001}}) {
        SCOPED_TRACE(f.start);
        e.Saison.set(f.start);
        auto g = Oeffnen();
        // The conditional only chooses which button handler to call.
        f.hoch ? g->SaisonSpinUpClick() : g->SaisonSpinDownClick();
        EXPECT_EQ(e.Saison.get(), f.erwartet);
        EXPECT_EQ(g->SaisonText, std::to_string(f.erwartet) + "/" + std::to_string(f.erwartet + 1));
    }
}

TEST_F(GrunddatenTest, SaisonHinweisBeimErstenKlickJeOeffnung) {
    e.Saison.set(2026);
    auto g = Oeffnen();
    // The first click of an opening shows the warning and still moves the year; later clicks in
    // the same opening are silent, so up, up, down takes 2026 to 2027 with one message.
    g->SaisonSpinUpClick();
    EXPECT_EQ(b.texte(), std::vector<std::string>{kSaisonHinweis});
    g->SaisonSpinUpClick();
    g->SaisonSpinDownClick();
    EXPECT_EQ(b.protokoll.size(), 1u);
    EXPECT_EQ(e.Saison.get(), 2027);
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.Saison.get(), 2027);

    // FormShow resets the once-per-opening flag, so the next click warns again.
    g->FormShow();
    g->SaisonSpinDownClick();
    EXPECT_EQ(b.texte(), (std::vector<std::string>{kSaisonHinweis, kSaisonHinweis}));
    EXPECT_EQ(e.Saison.get(), 2026);
}

TEST_F(GrunddatenTest, OnlineLigaVerbirgtDieSaisonKnoepfe) {
    // A live league hides the season buttons, and the click handler itself neither changes the
    // year nor warns.
    e.IsLive = 1;
    e.Saison.set(2026);
    auto g = Oeffnen();
    EXPECT_FALSE(g->SaisonSpinVisible);
    g->SaisonSpinUpClick();  // a view that still forwards the click changes nothing
    EXPECT_EQ(e.Saison.get(), 2026);
    EXPECT_TRUE(b.protokoll.empty());

    // With IsLive cleared, reopening shows the buttons again.
    e.IsLive = 0;
    g->FormShow();
    EXPECT_TRUE(g->SaisonSpinVisible);
}

// --- game system -------------------------------------------------------------------------

TEST_F(GrunddatenTest, SystemboxWarntNurWennSlotEinsEinerRundeBelegtIst) {
    struct Fall {
        int runde;
        int slot;
        bool warnung;
    };
    // A home team in slot 1 of round 1 or 2 triggers the warning; slot 2 of round 1, slot 140 of
    // round 2 and a league with no marked game do not.
    for (const Fall& f : {Fall{0, 0, false}, Fall{1, 1, true}, Fall{2, 1, true}, Fall{1, 2, false},
                          Fall{2, 140, false}}) {
        SCOPED_TRACE(std::to_string(f.runde) + "/" + std::to_string(f.slot));
        test::GrundUmgebung frisch;
        // Runde 0 leaves the league untouched; otherwise the given game gets a home team.
        if (f.runde) frisch.liga().spiel(f.runde, f.slot).HeimTeam = 1;
        Grunddaten g(frisch.a());
        g.FormShow();
        g.SpielSystemEnter();
        g.SpielSystemEnter();  // the focus back from the warning: once per opening
        g.FormShow();
        g.SpielSystemEnter();  // the next opening warns again
        // At most two warnings in total: one per opening, none for the second Enter.
        const std::vector<std::string> erwartet =
            f.warnung ? std::vector<std::string>{kSystemHinweis, kSystemHinweis}
                      : std::vector<std::string>{};
        EXPECT_EQ(frisch.benutzer.texte(), erwartet);
    }
}

TEST_F(GrunddatenTest, DirekteWahlUndVariabelSchaltenBoxUndKnopf) {
    // Under Variabel the system box is disabled and drawn grey while the system-choice button is
    // enabled; DirekteWahlClick flips all three, and closing stores SystemVariabel 0.
    e.SystemVariabel = 1;
    auto g = Oeffnen();
    EXPECT_TRUE(g->Variabel.Checked);
    EXPECT_FALSE(g->DirekteWahl.Checked);
    EXPECT_FALSE(g->SpielSystem.Enabled);
    EXPECT_EQ(g->SpielSystem.Schriftfarbe, farbe::Grau);
    EXPECT_TRUE(g->SystemeAuswaehlen.Enabled);

    g->DirekteWahlClick();
    EXPECT_TRUE(g->DirekteWahl.Checked);
    EXPECT_FALSE(g->Variabel.Checked);
    EXPECT_TRUE(g->SpielSystem.Enabled);
    EXPECT_EQ(g->SpielSystem.Schriftfarbe, farbe::Schwarz);
    EXPECT_FALSE(g->SystemeAuswaehlen.Enabled);
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.SystemVariabel, 0);
}

TEST_F(GrunddatenTest, VariabelOhneSystemauswahlBehaeltSystemUndListe) {
    // Switching to Variabel without opening the selection must keep both the fixed system and the
    // 20-byte list of allowed systems.
    e.Spielsystem = 4;
    e.VarSysteme[0] = 1;
    e.VarSysteme[3] = 1;
    auto g = Oeffnen();
    g->VariabelClick();
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.SystemVariabel, 1);
    EXPECT_EQ(e.Spielsystem, 4);
    // The remaining 16 bytes are zero by aggregate initialisation, matching the list entries the
    // test never set.
    const u8 erwartet[20] = {1, 0, 0, 1};
    EXPECT_EQ(std::memcmp(e.VarSysteme, erwartet, 20), 0);
}

TEST_F(GrunddatenTest, ZweiterEintragBeiLueckeImKatalogIstSlotVier) {
    auto g = Oeffnen();
    // SystemNummern maps box index to catalogue slot and skips the empty slots 2 and 3, so index 1
    // stores slot 4.
    ASSERT_EQ(g->SystemNummern, (std::vector<int>{1, 4}));
    g->SpielSystem.waehlen(1);
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.Spielsystem, 4);
}

TEST_F(GrunddatenTest, SystemauswahlNurBeiVariabelUndSperrtDenDialog) {
    auto g = Oeffnen();
    g->SystemeAuswaehlenClick();  // disabled under "Direkte Wahl"
    EXPECT_EQ(g->varSystemForm(), nullptr);

    // Only under Variabel does the click open the selection form; while it is open the base-data
    // dialog is disabled, and closing the form enables it again.
    g->VariabelClick();
    g->SystemeAuswaehlenClick();
    ASSERT_NE(g->varSystemForm(), nullptr);
    EXPECT_FALSE(g->varSystemForm()->Geschlossen);
    EXPECT_FALSE(g->Enabled);
    g->varSystemForm()->FormClose();
    EXPECT_TRUE(g->Enabled);
}

// --- quotient ----------------------------------------------------------------------------

TEST_F(GrunddatenTest, QuotientArtSchaltetBasispunkteUndFaktoren) {
    auto g = Oeffnen();
    for (int art = 0; art <= 11; ++art) {
        SCOPED_TRACE(art);
        for (bool vorher : {false, true}) {
            g->QuotientBasisEdit.Enabled = vorher;
            g->ExtraQuotientChange(art);
            // From either prior state, kind 11 shows the factor panel and leaves the base-points
            // edit as it was, kinds 2 to 10 enable the edit, and kinds 0 and 1 disable it; e.g.
            // kind 1 with the edit enabled ends disabled.
            const bool erwartet = art == 11 ? vorher : art >= 2;
            EXPECT_EQ(g->QuotientBasisEdit.Enabled, erwartet);
            EXPECT_EQ(g->QuotPanelVisible, art == 11);
        }
    }
}

TEST_F(GrunddatenTest, QuotientZustandGiltSchonBeimOeffnen) {
    // FormShow applies the same switching from the stored kind, so 11 shows the panel and 1 hides
    // it and disables the edit.
    e.ExtraQuotient = 11;
    auto g = Oeffnen();
    EXPECT_TRUE(g->QuotPanelVisible);
    EXPECT_TRUE(g->QuotientBasisEdit.Enabled);
    e.ExtraQuotient = 1;
    g->FormShow();
    EXPECT_FALSE(g->QuotPanelVisible);
    EXPECT_FALSE(g->QuotientBasisEdit.Enabled);
}

TEST_F(GrunddatenTest, QuotientHilfeZeigtDieBeschreibungDerGewaehltenArt) {
    // The shared blocks keep the texts of kinds 3, 4, 8 and 9 in one place; the help shows the
    // text of the kind last set through ExtraQuotientChange.
    const std::string ttvwh =
        "    (Siege 1.PK * 3) - (Nied. 1.PK * 1)\r+ (Siege 2.PK * 2) - (Nied. 2.PK * 1)\r"
        "+ (Siege 3.PK * 1) - (Nied. 3.PK * 1)";
    const std::string bezirkII =
        "2 Paarkreuze :\r    (Siege 1.PK * 3) - (Nied. 1.PK * 1)\r"
        "+ (Siege 2.PK * 2) - (Nied. 2.PK * 2)\r\rBerechnung nach Gegnerposition :\r"
        "    (Siege 1.Pos * 3) - (Nied. 1.Pos * 1)\r+ (Siege 2.Pos * 3) - (Nied. 2.Pos * 1)\r"
        "+ (Siege 3.Pos * 2) - (Nied. 3.Pos * 2)\r+ (Siege 4.Pos * 2) - (Nied. 4.Pos * 2)";
    struct Fall {
        int art;
        std::string text;
    };
    const Fall faelle[] = {
        {0, "Bitte wählen sie eine Berechnung aus !"},
        {1,
         "Prozentualer Spielgewinn\r\rÜber diese Einstellung wird der prozentuale\r"
         "Spielgewinn jedes Spielers errechnet."},
        {2,
         "Bayrischer Quotient (9-6-4)\r\r2 Paarkreuze :\r(Siege 1.PK * 8) + (Siege 2.PK * 5)\r"
         "\r3 Paarkreuze :\r(Siege 1.PK * 9) + (Siege 2.PK * 6) + (Siege 2.PK * 4)\r\r"
         "Berechnung nach Gegnerposition :\r(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"},
        {3, "TTVWH Bilanzzahlen\r\r" + ttvwh},
        {4,
         "Schleswig Holstein\r\r2 Paarkreuze :\r    (Siege 1.PK * 2) - (Nied. 1.PK * 1)\r"
         "+ (Siege 2.PK * 1) - (Siege 2.PK * 1)\r\r3 Paarkreuze :\r" +
             ttvwh +
             "\r\rBerechnung nach Gegnerposition :\r"
             "    (Siege 1.Pos * 4) - (Nied. 1.Pos * 1)\r+ (Siege 2.Pos * 3) - (Nied. 2.Pos * 1)\r"
             "+ (Siege 3.Pos * 2) - (Nied. 3.Pos * 1)\r+ (Siege 4.Pos * 1) - (Nied. 4.Pos * 1)\r"
             "\rZusätzlich : (*20)  (/Anzahl Spiele)\rZusätzlich bei Gegnerposition : *(2/3)"},
        {5,
         "Hessisches PKSystem\r\r3 Paarkreuze :\r    (Siege 1.PK * 3) - (Nied. 1.PK * 1)\r"
         "+ (Siege 2.PK * 2) - (Nied. 2.PK * 1)\r+ (Siege 3.PK * 2) - (Nied. 3.PK * 2)"},
        {6,
         "Bayrischer Quotient (10-6-3)\r\r2 Paarkreuze :\r(Siege 1.PK * 8) + (Siege 2.PK * 5)\r"
         "\r3 Paarkreuze :\r(Siege 1.PK * 10) + (Siege 2.PK * 6) + (Siege 2.PK * 3)\r\r"
         "Berechnung nach Gegnerposition :\r(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"},
        {7,
         "9-6-4 / 10-8-6-4 Quotient\r\r3 Paarkreuze :\r"
         "(Siege 1.PK * 9) + (Siege 2.PK * 6) + (Siege 2.PK * 4)\r\r"
         "Berechnung nach Gegnerposition :\r(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"},
        {8, "TTVSH - Bezirk II Jugend\r\r" + bezirkII},
        {9, "Süddeutscher TTV\r\r" + bezirkII},
        {10,
         "TTVSH - Bezirk IV\r\r2 Paarkreuze :\r"
         "   (Siege 1.PK * 2) - (Nied. 1.PK * 1) + (Siege 2.PK * 1) - (Nied. 2.PK * 2)\r\r"
         "4 Positionen (Werner-Scheffler) :\r"
         "   (Siege gegen ob.PK * 2) - (Nied. gegen ob.PK * 1) + (Siege gegen un.PK * 1) - "
         "(Nied. gegen un.PK * 2)\r\r3 Paarkreuze :\r"
         "   (Siege 1.PK * 3) - (Nied. 1.PK * 1) + (Siege 2.PK * 2) - (Nied. 2.PK * 2) + "
         "(Siege 3.PK * 1) - (Nied. 3.PK * 3)\r"
         "->   * (Anzahl Spiele) / 20     ->     + Grundpunktzahl"},
        {11, "-- Keine Informationen zu diesem Quotienten vorhanden --"},
    };
    // One dialog serves all kinds, because each ExtraQuotientChange replaces the kind that the
    // help reads.
    auto g = Oeffnen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        g->ExtraQuotientChange(f.art);
        g->QuotHilfeClick();
        EXPECT_EQ(b.letzterText(), f.text);
    }
}

// --- the base-points key filter ----------------------------------------------------------

TEST_F(GrunddatenTest, BasispunkteNehmenNurZiffernUndBearbeitungstasten) {
    // Builds a character key, optionally with Ctrl held.
    auto zeichen = [](char c, bool strg = false) { return Taste{Taste::Zeichen, c, strg}; };
    struct Fall {
        const char* name;
        Taste taste;
        std::string ablage;
        bool erlaubt;
    };
    // True means the edit may take the key. Digits and editing keys pass and other characters
    // fail; Ctrl+C passes; Ctrl+V passes only when the clipboard holds digits; Ctrl+X and other
    // Ctrl combinations fail.
    const Fall faelle[] = {
        {"0", zeichen('0'), "", true},
        {"9", zeichen('9'), "", true},
        {"Ziffernblock 5", Taste{Taste::Ziffernblock, '5'}, "", true},
        {"Buchstabe", zeichen('a'), "", false},
        {"Minus", zeichen('-'), "", false},
        {"Komma", zeichen(','), "", false},
        {"Leerzeichen", zeichen(' '), "", false},
        {"Rueck", Taste{Taste::Ruecktaste}, "", true},
        {"Return", Taste{Taste::Eingabetaste}, "", true},
        {"Entf", Taste{Taste::Entfernen}, "", true},
        // Cursor keys, Home, End and Tab type nothing: the edit keeps them.
        {"Pfeil", Taste{Taste::Andere}, "", true},
        {"Strg+Pfeil", Taste{Taste::Andere, 0, true}, "", true},
        {"Strg+C", zeichen('c', true), "", true},
        {"Strg+V Zahl", zeichen('v', true), "1500", true},
        {"Strg+V Text", zeichen('v', true), "15 Punkte", false},
        {"Strg+V leer", zeichen('v', true), "", false},
        {"Strg+X", zeichen('x', true), "12", false},
        {"Strg+1", zeichen('1', true), "", false},
    };
    auto g = Oeffnen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The scripted user's clipboard text is what the paste check inspects.
        b.ablage = f.ablage;
        EXPECT_EQ(g->QuotientBasisEditKeyPress(f.taste), f.erlaubt);
    }
}

TEST_F(GrunddatenTest, BasispunkteFeldNimmtNurTexteDieEineZahlSind) {
    struct Fall {
        const char* text;
        bool zulaessig;
        int gespeichert;  // for a text the edit may hold
    };
    // QuotientBasisZulaessig accepts empty text, digits and a leading minus, and rejects a lone
    // minus, an inner minus, a comma and letters. Only accepted texts are then closed through the
    // dialog, where empty text stores 0 and "-5" stores -5.
    for (const Fall& f : {Fall{"", true, 0}, Fall{"0", true, 0}, Fall{"1750", true, 1750},
                          Fall{"12345678", true, 12345678}, Fall{"-5", true, -5},
                          Fall{"zwanzig", false, 0}, Fall{"12a", false, 0}, Fall{"1-5", false, 0},
                          Fall{"-", false, 0}, Fall{"1,5", false, 0}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Grunddaten::QuotientBasisZulaessig(f.text), f.zulaessig);
        if (!f.zulaessig) continue;
        auto g = Oeffnen();
        g->QuotientBasisEdit.Text = f.text;
        g->FormClose();
        ASSERT_TRUE(g->Geschlossen);
        EXPECT_EQ(e.QuotientBasis.get(), f.gespeichert);
    }
}

TEST_F(GrunddatenTest, ReturnAufDerStaffelleiterSeiteGehtZumNaechstenFeld) {
    auto g = Oeffnen();
    // Return moves the focus to the next contact field and returns false: after Homepage comes
    // LKonto, and after LInhaber the order wraps to LName. Any other key returns true and leaves
    // the focus where it is.
    EXPECT_FALSE(g->StaffelleiterKeyPress("LName", Taste{Taste::Eingabetaste}));
    EXPECT_EQ(g->Fokus, "LVName");
    EXPECT_FALSE(g->StaffelleiterKeyPress("Homepage", Taste{Taste::Eingabetaste}));
    EXPECT_EQ(g->Fokus, "LKonto");
    EXPECT_FALSE(g->StaffelleiterKeyPress("LInhaber", Taste{Taste::Eingabetaste}));
    EXPECT_EQ(g->Fokus, "LName");
    EXPECT_TRUE(g->StaffelleiterKeyPress("LOrt", Taste{Taste::Zeichen, 'x'}));
    EXPECT_EQ(g->Fokus, "LName");
}

// --- help texts --------------------------------------------------------------------------

TEST_F(GrunddatenTest, HilfeKnoepfeZeigenIhrenText) {
    struct Fall {
        GrunddatenHilfe h;
        std::string text;
    };
    const std::string ersatz =
        "Mit dieser Option können Sie einstellen, dass die Spiele von Ersatzspielern,\r"
        "die in der gleichen Staffel auch Stammspieler sind, in den Statistiken\r"
        "gewertet werden sollen (Standard), oder ob diese ausgeblendet werden sollen.\r\r"
        "Wenn diese ausgeblendet werden, beachten Sie bitte, dass es bei den Team-\r"
        "statistiken des Teams, wo der Spieler Ersatz spielt zu Fehlern kommt, da der Spieler\r"
        "dort auch ausgeblendet wird.";
    // Each help topic shows its fixed text as the last message of the scripted user.
    const Fall faelle[] = {
        {GrunddatenHilfe::Ligabezeichnung,
         "Die Angabe der Ligabezeichnung erscheint bei den\rAusdrucken im Formularkopf. "
         "Beispiel :\r\r-->     Schüler - Kreisliga Ost"},
        {GrunddatenHilfe::Region,
         "Die Angabe der Region, bzw. des Bezirks erscheint bei\rden Ausdrucken im "
         "Formularkopf. Beispiel :\r\r-->     Bezirk Braunschweig - Northeim/Osterode"},
        {GrunddatenHilfe::Saison,
         "Die Angabe der aktuellen Saison erscheint bei\rden Ausdrucken im Formularkopf."},
        {GrunddatenHilfe::PersDaten,
         "Hier kann ausgewählt werden, welche persönlichen Daten des Staffelleiters\rund der "
         "Mannschaftsführer in den HTML-Seiten angezeigt werden sollen."},
        {GrunddatenHilfe::Nummerierung,
         "Bitte geben Sie hier an, wie die Teams nummeriert werden sollen.\r\rz.B. TUS "
         "Bergfelden IV\roder  TUS Bergfelden 4"},
        {GrunddatenHilfe::Spielernummern,
         "Wenn Sie die offiziellen Spielernummern (Spielerpass) für die\rSpieler eingeben "
         "wollen, muss diese Option eingeschaltet sein.\r\rDer Präfix dient als Vorbelegung "
         "für die Nummerneingabe."},
        {GrunddatenHilfe::Spielnummern,
         "Mit dieser Funktion haben Sie die Möglichkeit, die Spielnummern nicht standard-\r"
         "mäßig mit 1, 2, 3, ... zu nummerieren, sondern eine individuelle Nummerierung\r"
         "anzugeben\r\rSo ist zum Beispiel eine Spielnummer wie KlWe001 möglich."},
        {GrunddatenHilfe::Spielsystem,
         "Die richtige Angabe des Spielsystems ist wichtig.\rSie kann später nicht mehr ohne "
         "Datenverlust geändert werden.\r\rEs besteht grundsätzlich die Wahl zwischen einem "
         "festen Spielsystem (Direkte Wahl)\rund einem dynamischen System (Variables System) "
         ":\r\rDirekte Wahl : Das ausgewählte System wird unveränderbar für alle Spiele "
         "verwendet\r\rVariabel : Über diese Option steht Ihnen eine Liste zur Verfügung, über "
         "die Sie auswählen\r  können, welche Systeme für welche Paarung zur Auswahl stehen "
         "sollen. Diese Art der Systemwahl\r  wird beispielsweise im Bezirksverband "
         "Braunschweig verwendet (für Schüler), in dem einer\r  Mannschaft frei gestellt ist, "
         "ob Sie zu einem Spiel mit 3 oder 4 Spielern antritt."},
        {GrunddatenHilfe::Punkterechnung,
         "An dieser Stelle hat man die Möglichkeit verschiedene\rPunkterechnungen für die "
         "Spielergebnisse auszuwählen.\r\rSieg / Unentschieden / Niederlage / Kampflos"},
        {GrunddatenHilfe::Basispunkte,
         "Bitte wählen sie hier aus, ob bei den Teamstatistiken für\rjeden Spieler ein "
         "bestimmter Quotient ermittelt werden soll.\r\rDie Basispunkte werden hinzu addiert."},
        {GrunddatenHilfe::Tabellensortierung,
         "Mit dieser Option kann eingestellt werden wie die Tabelle sortiert werden soll : "
         "\r\rPl.Pkt -> Pluspunkte\rDiff.Pkt -> Differenz Punkte\rPl.Spl -> Gewonnene "
         "Spiele\rDiff.Spl -> Differenz Spiele\rDir.Vgl. -> Direkte Vergleich\rDiff.Satz -> "
         "Satzdifferenz"},
        {GrunddatenHilfe::AlteHTMLDateien,
         "Wenn Sie möchten, daß vor jedem erstellen von HTML Seiten die\ralten Seiten gelöscht "
         "werden, wählen Sie diese Option."},
        {GrunddatenHilfe::Einzelergebnisse,
         "Wenn Einzelergebnisse trotz Kampfloswertung eines kompletten Spieles\rgewertet werden "
         "sollen, muss dies hier ausgewählt werden.\r\rAchtung ! Die Ergebnisse werden nur "
         "gewertet, wenn das eigentliche Spiel\rmit einem gültigen Ergebnis abgeschlossen wird "
         "(oder \"Spiel so werten\") !"},
        {GrunddatenHilfe::Trennlinie,
         "Mit dieser Funktion kann eine Trennung innerhalb der Spielplänen eingefügt\rwerden. "
         "Die Trennung kann entwerder für jede Woche oder für jeden Monat\rerfolgen.\r\r"
         "Achtung !! Diese Funktion kann unter Word und der Internen-Statistikausgabe\rzu "
         "Fehldarstellungen kommen (bei Spielverlegungen)."},
        {GrunddatenHilfe::Geburtsdatum, ersatz},
        {GrunddatenHilfe::Ersatzspieler, ersatz},
        {GrunddatenHilfe::Terminkalender,
         "Mit dieser Funktion haben Sie die Möglichkeit, relevante Feiertage, Ferien und "
         "sonstige\rTermine einzutragen. Diese Tage werden dann beim Spielplan mit angezeigt."},
        {GrunddatenHilfe::Gebuehr,
         "Tragen Sie hier den Betrag ein, der für Spielverlegungen angesetzt ist.\rDer Betrag "
         "wird automatisch beim Generieren des entsprechenden Dokumentes eingesetzt."},
        {GrunddatenHilfe::Staffelleiter,
         "Die persönlichen Daten des Staffelleiters erscheint\rautomatisch bei den Ausdrucken "
         "im Formularkopf.\r\rDie Bankdaten werden nur für die Generierung des Briefes für\rdie "
         "Spielverlegungsgebühr benötigt."},
        {GrunddatenHilfe::Homepage,
         "Bitte tragen Sie hier die Adresse ein, unter der die Statistiken\rim Internet zu "
         "finden sind. Sollten Sie keinen Export für das\rInternet machen, lassen Sie das Feld "
         "bitte frei."},
    };
    auto g = Oeffnen();
    for (const Fall& f : faelle) {
        // Cast so the trace prints the topic's number.
        SCOPED_TRACE(static_cast<int>(f.h));
        g->HilfeClick(f.h);
        EXPECT_EQ(b.letzterText(), f.text);
    }
}

// --- import ------------------------------------------------------------------------------

class GrunddatenImportTest : public GrunddatenTest {
protected:
    // Confirmation asked before any file is chosen.
    const std::string kFrage = "Wollen Sie die Stammdaten aus einer\randeren Liga importieren ?";

    // The settings ranges the import takes, as offsets into the record.
    static bool Importiert(std::size_t o) {
        // Half-open ranges [von, von + laenge) that do not overlap; fields such as Kontoinhaber
        // and the quotient factors lie outside them and are not imported.
        const std::pair<std::size_t, std::size_t> bereiche[] = {
            {211264, 301},  // Staffelleiter
            {211565, 61},   // Region
            {211626, 61},   // Liga
            {211688, 4},    // Saison
            {211692, 4},    // MinEinzel, MinDoppel, Spielsystem, LigaMarke1
            {211701, 21},   // SystemVariabel, VarSysteme
            {211839, 2},    // AutoSaetze, FreieReihenfolge
            {211841, 81},   // Homepage
            {213502, 1},    // GebDatumPflicht
            {213503, 31},   // MatrixDatei
            {213534, 7},    // PersHTML .. TabSort
            {213544, 4},    // QuotientBasis
            {213548, 5},    // SplNummer .. SpielNrAnzeigen
            {213553, 11},   // SplNummerPrefix
            {213564, 11},   // SpielNrPrefix
            {213575, 6},    // Gebuehr
        };
        // An offset counts as imported if it lies in any range.
        for (auto [von, laenge] : bereiche)
            if (o >= von && o < von + laenge) return true;
        return false;
    }

    std::filesystem::path AndereLiga(const std::string& bytes) {
        // Writes the given record bytes as another league file in the Files folder and returns its
        // path for the chooser queue.
        const auto datei = u.a().pfade.Pfad_Files / "Andere.Lga";
        test::DateiSchreiben(datei, bytes);
        return datei;
    }
};

TEST_F(GrunddatenImportTest, UebernimmtGenauDieStammdatenfelder) {
    u.liga().team(1).Name.set("TSV Nord");
    e.Feiertage[0].Name.set("Neujahr");
    const std::string vorher = LigaBytes(u.liga());
    // Every byte of the other league differs from ours.
    std::string andere = vorher;
    // XOR with a nonzero mask changes every byte, so each offset shows whether it came from the
    // other file or stayed ours.
    for (char& c : andere) c = static_cast<char>(c ^ 0x5A);
    const auto datei = AndereLiga(andere);

    auto g = Oeffnen();
    // The queued yes answers the question, and the queued path answers the file chooser.
    b.antworten.push_back(Antwort::Ja);
    b.dateien.push_back(datei);
    g->DatenImportierenClick();

    EXPECT_EQ(b.texte(),
              (std::vector<std::string>{kFrage, "Die Daten wurden erfolgreich importiert !"}));
    // The chooser is limited to league files and starts in the Files folder.
    EXPECT_EQ(b.letzterFilter, "*.Lga (Liga Datei)|*.Lga");
    EXPECT_EQ(b.letzterStart, u.a().pfade.Pfad_Files);
    const std::string nachher = LigaBytes(u.liga());
    // The record keeps its full size kLigaGroesse, so the byte loop covers every offset.
    ASSERT_EQ(nachher.size(), kLigaGroesse);
    std::size_t uebernommen = 0;
    for (std::size_t o = 0; o < kLigaGroesse; ++o) {
        if (Importiert(o)) {
            ++uebernommen;
            ASSERT_EQ(nachher[o], andere[o]) << "Offset " << o;
        } else {
            ASSERT_EQ(nachher[o], vorher[o]) << "Offset " << o;
        }
    }
    // Because the ranges do not overlap, this sum of 611 is the number of offsets checked as
    // imported.
    EXPECT_EQ(uebernommen, 301u + 61 + 61 + 4 + 4 + 21 + 2 + 81 + 1 + 31 + 7 + 4 + 5 + 11 + 11 + 6);
    // The controls show the imported values.
    EXPECT_EQ(g->Liga.Text, e.Liga.get());
    EXPECT_EQ(g->SaisonText,
              std::to_string(e.Saison.get()) + "/" + std::to_string(e.Saison.get() + 1));
}

TEST_F(GrunddatenImportTest, SaisonDerAnderenLigaWirdUebernommen) {
    auto andere = std::make_unique<LigaDaten>(u.liga());
    // The other record differs in imported fields (season, league name, leader name) and in fields
    // outside the ranges (Kontoinhaber, QuotErfolg), so the controls show which ones were taken.
    andere->Einstellungen.Saison.set(2019);
    andere->Einstellungen.Liga.set("Kreisliga 2019");
    andere->Einstellungen.Staffelleiter.Name.set("Krause");
    andere->Einstellungen.Kontoinhaber.set("nicht übernommen");
    andere->Einstellungen.QuotErfolg.set(9.5);
    const auto datei = AndereLiga(LigaBytes(*andere));
    // Our season is set after the other file was written, so the two seasons differ.
    e.Saison.set(2026);

    auto g = Oeffnen();
    b.antworten.push_back(Antwort::Ja);
    b.dateien.push_back(datei);
    g->DatenImportierenClick();
    EXPECT_EQ(e.Saison.get(), 2019);
    EXPECT_EQ(g->SaisonText, "2019/2020");
    EXPECT_EQ(g->Liga.Text, "Kreisliga 2019");
    EXPECT_EQ(g->LName.Text, "Krause");
    EXPECT_EQ(g->LInhaber.Text, "");
    EXPECT_EQ(g->QuotErfolgEdit.Text, "2,4");
    // Closing keeps the imported values.
    g->FormClose();
    ASSERT_TRUE(g->Geschlossen);
    EXPECT_EQ(e.Saison.get(), 2019);
    EXPECT_EQ(e.Liga.get(), "Kreisliga 2019");
    EXPECT_TRUE(e.Kontoinhaber.leer());
}

TEST_F(GrunddatenImportTest, NeinOderAbbruchAendertNichts) {
    const std::string vorher = LigaBytes(u.liga());
    auto g = Oeffnen();
    // A no answer ends the import before the file chooser, so nothing needs to be queued in
    // b.dateien.
    b.antworten.push_back(Antwort::Nein);
    g->DatenImportierenClick();  // no chooser: none is queued
    EXPECT_EQ(b.texte(), std::vector<std::string>{kFrage});

    b.antworten.push_back(Antwort::Ja);
    // nullopt plays a cancelled file chooser, which also ends the import after the question.
    b.dateien.push_back(std::nullopt);
    g->DatenImportierenClick();
    EXPECT_EQ(b.texte(), (std::vector<std::string>{kFrage, kFrage}));
    EXPECT_EQ(LigaBytes(u.liga()), vorher);
}

TEST_F(GrunddatenImportTest, UnbrauchbareDateiMeldetFehlerUndAendertNichts) {
    auto ohneSaison = std::make_unique<LigaDaten>(u.liga());
    ohneSaison->Einstellungen.Saison.set(0);
    ohneSaison->Einstellungen.Liga.set("Fremd");
    struct Fall {
        const char* name;
        std::optional<std::string> inhalt;  // nothing: the file does not exist
    };
    // A missing file, an empty file, a file one byte short and a record with season 0 are each
    // refused with one error after the question; neither the league record nor the league control
    // changes.
    const Fall faelle[] = {
        {"fehlt", std::nullopt},
        {"leer", std::string()},
        {"zu kurz", std::string(kLigaGroesse - 1, 'x')},
        {"ohne Saison", LigaBytes(*ohneSaison)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets a fresh environment, so the protocol holds exactly the two messages of
        // this case.
        test::GrundUmgebung frisch;
        frisch.liga().Einstellungen.Liga.set("Unsere Liga");
        const auto datei = frisch.a().pfade.Pfad_Files / "Kaputt.Lga";
        if (f.inhalt) test::DateiSchreiben(datei, *f.inhalt);
        const std::string vorher = LigaBytes(frisch.liga());
        Grunddaten g(frisch.a());
        g.FormShow();
        frisch.benutzer.antworten.push_back(Antwort::Ja);
        frisch.benutzer.dateien.push_back(datei);
        g.DatenImportierenClick();
        ASSERT_EQ(frisch.benutzer.protokoll.size(), 2u);
        EXPECT_EQ(frisch.benutzer.protokoll[1].text, "Die Datei konnte nicht geladen werden !");
        EXPECT_EQ(frisch.benutzer.protokoll[1].art, MeldungsArt::Fehler);
        EXPECT_EQ(LigaBytes(frisch.liga()), vorher);
        EXPECT_EQ(g.Liga.Text, "Unsere Liga");
    }
}

}  // namespace
}  // namespace zemo
