// The fee receipts: the amount in words, the dialog's amount fields and stored entries, the
// receipt table read back by python-docx, and the pages LibreOffice lays out of it.

#include "documents/quittungen.h"

#include <gtest/gtest.h>

#include "documents/team_quittung_form.h"
#include "docx_lesen.h"
#include "hilfe/testhilfe.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

TEST(ZahlInWortenTest, WieDieQuittungenSchreiben) {
    const std::pair<int, const char*> faelle[] = {
        {10, "-Zehn-"},
        {0, "-Null-"},
        {1, "-Eins-"},
        {11, "-Elf-"},
        {12, "-Zwölf-"},
        {17, "-Siebzehn-"},
        {20, "-Zwanzig-"},
        {21, "-EinUndZwanzig-"},
        {30, "-Dreißig-"},
        {50, "-Fünfzig-"},
        {85, "-FünfUndAchzig-"},
        {99, "-NeunUndNeunzig-"},
        {100, "-Einhundert-"},
        {101, "-EinhundertUndEins-"},
        {125, "-EinhundertUndFünfUndZwanzig-"},
        {200, "-Zweihundert-"},
        {345, "-DreihundertUndFünfUndVierzig-"},
        {780, "-SiebenhundertUndAchzig-"},
        {999, "-NeunhundertUndNeunUndNeunzig-"},
        {-1, "--"},
        {-32000, "--"},
        {1000, "--"},
    };
    for (const auto& [wert, worte] : faelle) EXPECT_EQ(ZahlInWorten(wert), worte) << wert;
}

// A division of five teams: TSV Dackeldorf with teams 1 and 2, three other clubs.
class QuittungenTest : public ::testing::Test {
protected:
    void SetUp() override {
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.DateiName.set("Bezirksliga");
        e.Liga.set("Bezirksliga Nord");
        e.Staffelleiter.Vorname.set("Erika");
        e.Staffelleiter.Name.set("Muster");
        e.Staffelleiter.Ort.leeren();
        e.QuittungOrt.leeren();
        const std::pair<const char*, int> teams[] = {{"TSV Dackeldorf", 1},
                                                     {"TSV Dackeldorf", 2},
                                                     {"SV Ölbach", 1},
                                                     {"TTC Weiß", 3},
                                                     {"FC Fünfe", 1}};
        int t = 1;
        for (const auto& [name, nr] : teams) {
            u.liga().team(t).Name.set(name);
            u.liga().team(t).Vereinsname.set(name);
            u.liga().team(t).TeamNr = static_cast<u8>(nr);
            ++t;
        }
    }

    QuittungOptionen Optionen() {
        return {.Art = "Mannschaftsnenngeld",
                .Euro = "125",
                .Cent = "50",
                .Ort = "",
                .Datum = DatumWert(2026, 3, 15),
                .Ziel = {}};
    }

    Umgebung u;
};

TEST_F(QuittungenTest, SechzehnZeilenMitVerbundenenZellenBreitenUndSchattierung) {
    const fs::path datei = QuittungenSchreiben(u.a(), Optionen());
    ASSERT_EQ(datei, u.a().pfade.Pfad_Export / "Quittungen_Bezirksliga.docx");
    const GelesenesDocx g = DocxLesen(datei);
    ASSERT_EQ(g.tabellen.size(), 5u);

    // Slots 1 and 2 on the first page (slot 2 below sixteen empty lines), 3 and 4 on the
    // second, 5 alone on the third.
    const std::string sechzehn(16, 'P');
    EXPECT_EQ(g.bloecke, "TP" + sechzehn + "TPBTP" + sechzehn + "TPBTP");

    struct Zeile {
        const char* gitter;
        std::vector<std::string> texte;
        std::vector<double> groessen;
        std::vector<bool> fett;
        std::vector<std::string> fuellungen;
    };
    const std::vector<Zeile> erwartet = {
        {"0,1,2,3,4",
         {"Quittung", "Euro", "125", "Cent", "50"},
         {20, 12, 18, 12, 18},
         {true, false, true, false, true},
         {"-", "-", "C0C0C0", "-", "C0C0C0"}},
        {"0,0,0,0,0", {""}, {12}, {false}, {"-"}},
        {"0,0,0,0,0", {""}, {2}, {false}, {"000000"}},
        {"0,0,0,0,0", {""}, {12}, {false}, {"-"}},
        {"0,0,0,1,1",
         {"-EinhundertUndFünfUndZwanzig-", "-Fünfzig-"},
         {14, 14},
         {true, true},
         {"C0C0C0", "C0C0C0"}},
        {"0,0,0,1,1", {"Euro in Worten", "Cent in Worten"}, {12, 12}, {false, false}, {"-", "-"}},
        {"0,0,0,0,0", {""}, {12}, {false}, {"-"}},
        {"0,0,0,0,0", {""}, {2}, {false}, {"000000"}},
        {"0,0,0,0,0", {""}, {12}, {false}, {"-"}},
        {"0,1,1,1,1", {"von", "TSV Dackeldorf "}, {12, 16}, {false, true}, {"-", "-"}},
        {"0,1,1,1,1",
         {"für", "Mannschaftsnenngeld \"Bezirksliga Nord\""},
         {12, 14},
         {false, true},
         {"-", "-"}},
        {"0,1,2,3,4", {"", "", "", "", ""}, {12, 12, 12, 12, 12}, {}, {}},
        {"0,1,1,1,1", {"Dankend erhalten", "Erika Muster"}, {12, 12}, {false, true}, {"-", "-"}},
        {"0,1,2,3,4", {"", "", "", "", ""}, {12, 12, 12, 12, 12}, {}, {}},
        {"0,0,0,1,2", {", 15.03.2026", "", ""}, {10, 12, 12}, {}, {}},
        {"0,1,2,3,3", {"", "", "", "Unterschrift des Empfängers"}, {12, 12, 12, 10}, {}, {}},
    };
    const GeleseneDocxTabelle& t = g.tabellen[0];
    EXPECT_EQ(t.breiten, "120,50,110,50,110");
    EXPECT_EQ(t.rahmen, "single,single,single,single,nil,nil");
    ASSERT_EQ(t.zeilen.size(), 16u);
    for (std::size_t z = 0; z < erwartet.size(); ++z) {
        SCOPED_TRACE(testing::Message() << "Zeile " << z + 1);
        const GeleseneDocxZeile& zeile = t.zeilen[z];
        EXPECT_EQ(zeile.gitter, erwartet[z].gitter);
        ASSERT_EQ(zeile.zellen.size(), erwartet[z].texte.size());
        for (std::size_t s = 0; s < zeile.zellen.size(); ++s) {
            EXPECT_EQ(zeile.zellen[s].text, erwartet[z].texte[s]) << s;
            EXPECT_EQ(zeile.zellen[s].groesse, erwartet[z].groessen[s]) << s;
            EXPECT_EQ(zeile.zellen[s].schrift, "Arial") << s;
            if (!erwartet[z].fett.empty()) {
                EXPECT_EQ(zeile.zellen[s].fett, erwartet[z].fett[s]) << s;
            }
            if (!erwartet[z].fuellungen.empty()) {
                EXPECT_EQ(zeile.zellen[s].fuellung, erwartet[z].fuellungen[s]) << s;
            }
        }
    }
    EXPECT_EQ(t.zeilen[0].zellen[1].ausrichtung, "center");
    EXPECT_EQ(t.zeilen[0].zellen[3].ausrichtung, "center");

    // Each receipt names its own team, the numeral by the league's numbering.
    const char* const von[] = {"TSV Dackeldorf ", "TSV Dackeldorf II", "SV Ölbach ", "TTC Weiß III",
                               "FC Fünfe "};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(g.tabellen[i].zeilen[9].zellen[1].text, von[i]) << i;
}

TEST_F(QuittungenTest, AlphaNumerischeNummerierungUndOrtMitDatum) {
    u.liga().Einstellungen.Nummerierung = 1;
    QuittungOptionen o = Optionen();
    o.Ort = "Dackeldorf";
    o.Euro = "10";
    o.Cent = "00";
    const GelesenesDocx g = DocxLesen(QuittungenSchreiben(u.a(), o));
    ASSERT_EQ(g.tabellen.size(), 5u);
    EXPECT_EQ(g.tabellen[1].zeilen[9].zellen[1].text, "TSV Dackeldorf 2");
    EXPECT_EQ(g.tabellen[3].zeilen[9].zellen[1].text, "TTC Weiß 3");
    EXPECT_EQ(g.tabellen[0].zeilen[4].zellen[0].text, "-Zehn-");
    EXPECT_EQ(g.tabellen[0].zeilen[4].zellen[1].text, "-Null-");
    EXPECT_EQ(g.tabellen[0].zeilen[14].zellen[0].text, "Dackeldorf, 15.03.2026");
}

TEST_F(QuittungenTest, FuenfTeamsGebenDreiSeitenMitBetraegenInWorten) {
    const fs::path datei = QuittungenSchreiben(u.a(), Optionen());
    ASSERT_FALSE(datei.empty());
    TempOrdner arbeit;
    const std::vector<std::string> seiten = DocxSeiten(datei, arbeit);
    ASSERT_EQ(seiten.size(), 3u);
    const std::vector<std::vector<std::string>> teams = {
        {"TSV Dackeldorf", "TSV Dackeldorf II"}, {"SV Ölbach", "TTC Weiß III"}, {"FC Fünfe"}};
    for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(testing::Message() << "Seite " << s + 1);
        const int n = static_cast<int>(teams[s].size());
        EXPECT_EQ(Vorkommen(seiten[s], "-EinhundertUndFünfUndZwanzig-"), n);
        EXPECT_EQ(Vorkommen(seiten[s], "-Fünfzig-"), n);
        EXPECT_EQ(Vorkommen(seiten[s], "Quittung"), n);
        EXPECT_EQ(Vorkommen(seiten[s], "Unterschrift des Empfängers"), n);
        for (const std::string& team : teams[s]) EXPECT_NE(seiten[s].find(team), std::string::npos);
    }
    EXPECT_EQ(seiten[0].find("TTC Weiß"), std::string::npos);
}

TEST_F(QuittungenTest, FehlgeschlagenesSchreibenMeldetUndHinterlaesstNichts) {
    const fs::path ziel = u.a().pfade.Pfad_Export / "Quittungen_Bezirksliga.docx";
    fs::create_directories(ziel / "belegt");
    EXPECT_TRUE(QuittungenSchreiben(u.a(), Optionen()).empty());
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.letzterText().rfind("Es trat ein Fehler beim Export auf : \r\r", 0), 0u);
    EXPECT_TRUE(fs::is_directory(ziel / "belegt"));
    for (const auto& e : fs::directory_iterator(u.a().pfade.Pfad_Export))
        EXPECT_EQ(e.path(), ziel) << "übrig geblieben";
}

// --- the dialog --------------------------------------------------------------------------

class TeamQuittungFormTest : public QuittungenTest {};

TEST_F(TeamQuittungFormTest, OeffnenFuelltAusDenEinstellungenUndDerStaffelleiterOrt) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.QuittungArt.set("Startgeld");
    e.QuittungEuro.set("25");
    e.QuittungCent.set("5");
    e.QuittungDatum.set(DatumWert(2025, 9, 1));
    e.Staffelleiter.Ort.set("Ölbach");
    TeamQuittungForm f(u.a());
    EXPECT_EQ(f.Datum, DatumWert(2026, 3, 15));
    f.FormShow();
    EXPECT_EQ(f.Art.Text, "Startgeld");
    EXPECT_EQ(f.Euro.Text, "25");
    EXPECT_EQ(f.Cent.Text, "5");
    EXPECT_EQ(f.Ort.Text, "Ölbach");
    EXPECT_EQ(f.Datum, DatumWert(2025, 9, 1));

    e.QuittungOrt.set("Dackeldorf");
    TeamQuittungForm g(u.a());
    g.FormShow();
    EXPECT_EQ(g.Ort.Text, "Dackeldorf");
}

TEST_F(TeamQuittungFormTest, BetragsfelderNehmenNurGanzeZahlen) {
    struct Fall {
        const char* gespeichert;  // the field's text when the dialog opens
        std::vector<const char*> eingaben;
        const char* euro;
    };
    const Fall faelle[] = {
        {"10", {"1a"}, "10"},
        {"10", {""}, "10"},
        {"10", {"-"}, "10"},
        {"10", {"+"}, "10"},
        {"10", {"1 "}, "10"},
        {"10", {"-5"}, "-5"},
        {"10", {"+7"}, "+7"},
        {"10", {"125"}, "125"},
        {"10", {"1250"}, "125"},
        {"10", {"5", "5x"}, "5"},
        {"10", {"5", "", "57"}, "57"},
        // A stored amount that is no number is not put back: "0" takes its place.
        {"ab", {"x"}, "0"},
        {"ab", {"7"}, "7"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gespeichert << " / " << f.eingaben.back());
        u.liga().Einstellungen.QuittungEuro.set(f.gespeichert);
        u.liga().Einstellungen.QuittungCent.set(f.gespeichert);
        TeamQuittungForm q(u.a());
        q.FormShow();
        for (const char* e : f.eingaben) {
            q.EuroChange(e);
            q.CentChange(e);
        }
        EXPECT_EQ(q.Euro.Text, f.euro);
        // The cent field takes two characters and puts back "00" where the euro field "0".
        const std::string euro = f.euro;
        const std::string cent = euro == "0" ? "00" : euro.substr(0, 2);
        EXPECT_EQ(q.Cent.Text, cent);
    }
}

TEST_F(TeamQuittungFormTest, SchliessenSpeichertDieEingaben) {
    TeamQuittungForm f(u.a());
    f.FormShow();
    f.ArtChange(std::string(70, 'x'));
    f.EuroChange("99");
    f.CentChange("5");
    f.OrtChange("Dackeldorf");
    f.DatumChange(DatumWert(2026, 4, 1));
    f.ZurueckClick();
    EXPECT_TRUE(f.Geschlossen);
    const LigaEinstellungen& e = u.liga().Einstellungen;
    EXPECT_EQ(e.QuittungArt.get(), std::string(60, 'x'));
    EXPECT_EQ(e.QuittungEuro.get(), "99");
    EXPECT_EQ(e.QuittungCent.get(), "5");
    EXPECT_EQ(e.QuittungOrt.get(), "Dackeldorf");
    EXPECT_EQ(e.QuittungDatum.get(), DatumWert(2026, 4, 1));
}

TEST_F(TeamQuittungFormTest, ErstellenSchreibtUndOeffnetDasDokument) {
    TeamQuittungForm f(u.a());
    f.FormShow();
    f.EuroChange("20");
    f.QuittungenErstellenClick();
    ASSERT_FALSE(f.Datei.empty());
    ASSERT_EQ(u.benutzer.geoeffnet.size(), 1u);
    EXPECT_EQ(u.benutzer.geoeffnet[0], f.Datei.string());
    EXPECT_EQ(DocxLesen(f.Datei).tabellen[0].zeilen[4].zellen[0].text, "-Zwanzig-");
    EXPECT_FALSE(f.Geschlossen);
    // The entries are stored only on closing.
    EXPECT_EQ(u.liga().Einstellungen.QuittungEuro.get(), "10");

    f.HilfeClick();
    EXPECT_EQ(u.benutzer.letzterText().rfind("Team-Quittungen\r\r", 0), 0u);
}

}  // namespace
}  // namespace zemo::test
