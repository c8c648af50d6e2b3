// zemo-cli quittungen and etiketten: the documents written into the export folder as the
// options ask, read back with python-docx, and the options refused before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "documents/docx_lesen.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::DocxLesen;
using test::GelesenesDocx;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// A division of three teams of two clubs, each team with a captain (address type 1) and a hall
// (type 2), and the receipt entries the dialog stored last time, in Files/Kreisliga.Lga.
class ZemoCliDokumente : public ::testing::Test {
protected:
    ZemoCliDokumente() {
        LigaDaten& l = u.liga();
        LigaEinstellungen& e = l.Einstellungen;
        e.DateiName.set("Kreisliga");
        e.Liga.set("Kreisliga Süd");
        e.QuittungArt.set("Startgeld");
        e.QuittungEuro.set("25");
        e.QuittungCent.set("5");
        e.QuittungOrt.set("Ölbach");
        e.QuittungDatum.set(DatumWert(2025, 9, 1));
        const std::pair<const char*, int> teams[] = {
            {"TSV Dackeldorf", 1}, {"TSV Dackeldorf", 2}, {"SV Ölbach", 1}};
        for (int t = 1; t <= 3; ++t) {
            TeamDaten& team = l.team(t);
            team.Name.set(teams[t - 1].first);
            team.Vereinsname.set(teams[t - 1].first);
            team.TeamNr = static_cast<u8>(teams[t - 1].second);
            team.Anschriften[0].Name.set("Kapitän " + std::to_string(t));
            team.Anschriften[1].Name.set("Halle " + std::to_string(t));
        }
        DateiSchreiben(datei, LigaBytes(l));
    }

    Lauf Befehl(const std::string& befehl, std::vector<std::string> mehr) const {
        mehr.insert(mehr.begin(), {"--programm", u.ordner.pfad().string(), befehl, datei.string()});
        return Starten(mehr);
    }
    // The file the run names on standard output, which must lie in the export folder.
    fs::path Genannt(const Lauf& l, const std::string& name) const {
        EXPECT_EQ(l.aus, (u.ordner / "Export" / name).string() + "\n");
        return l.aus.substr(0, l.aus.find('\n'));
    }
    bool ExportLeer() const { return fs::is_empty(u.ordner / "Export"); }

    Umgebung u;
    fs::path datei = u.ordner / "Files/Kreisliga.Lga";
};

TEST_F(ZemoCliDokumente, QuittungenNachOptionenSonstNachDenGespeichertenAngaben) {
    const std::string liga = DateiInhalt(datei);
    struct Fall {
        std::vector<std::string> optionen;
        const char *euro, *cent, *fuer, *ortDatum;
    };
    const Fall faelle[] = {
        {{"--art", "Mannschaftsnenngeld", "--betrag", "12,05", "--ort", "Dackeldorf", "--datum",
          "15.03.2026"},
         "-Zwölf-",
         "-Fünf-",
         "Mannschaftsnenngeld \"Kreisliga Süd\"",
         "Dackeldorf, 15.03.2026"},
        {{}, "-FünfUndZwanzig-", "-Fünf-", "Startgeld \"Kreisliga Süd\"", "Ölbach, 01.09.2025"},
        {{"--betrag", "120"},
         "-EinhundertUndZwanzig-",
         "-Null-",
         "Startgeld \"Kreisliga Süd\"",
         "Ölbach, 01.09.2025"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.euro);
        const Lauf l = Befehl("quittungen", f.optionen);
        ASSERT_EQ(l.code, 0) << l.fehler;
        const fs::path docx = Genannt(l, "Quittungen_Kreisliga.docx");
        // A word-processor document: a zip archive with the main part where readers expect it.
        EXPECT_NE(test::Ausgabe("unzip -Z1 '" + docx.string() + "'").find("word/document.xml\n"),
                  std::string::npos);

        const GelesenesDocx g = DocxLesen(docx);
        ASSERT_EQ(g.tabellen.size(), 3u);
        const char* const von[] = {"TSV Dackeldorf ", "TSV Dackeldorf II", "SV Ölbach "};
        for (std::size_t t = 0; t < 3; ++t) {
            const auto& zeilen = g.tabellen[t].zeilen;
            ASSERT_EQ(zeilen.size(), 16u);
            ASSERT_EQ(zeilen[4].zellen.size(), 2u);
            EXPECT_EQ(zeilen[4].zellen[0].text, f.euro) << t;
            EXPECT_EQ(zeilen[4].zellen[1].text, f.cent) << t;
            EXPECT_EQ(zeilen[9].zellen.at(1).text, von[t]);
            EXPECT_EQ(zeilen[10].zellen.at(1).text, f.fuer) << t;
            EXPECT_EQ(zeilen[14].zellen.at(0).text, f.ortDatum) << t;
        }
    }
    // A run changes neither the league nor its stored entries.
    EXPECT_TRUE(DateiInhalt(datei) == liga);
}

TEST_F(ZemoCliDokumente, EtikettenJeAdresseAnzahlHalbeTabellen) {
    struct Fall {
        std::vector<std::string> optionen;
        std::vector<std::string> tabellen;  // the name on each table's first label
    };
    // `n` tables of `art` for each of the teams.
    auto jeTeam = [](const std::vector<int>& teams, const std::string& art, int n) {
        std::vector<std::string> tabellen;
        for (int t : teams)
            for (int i = 0; i < n; ++i) tabellen.push_back(art + " " + std::to_string(t));
        return tabellen;
    };
    const std::vector<Fall> faelle = {
        {{"--adressen", "1,2", "--anzahl", "4", "--team", "2"},
         {"Kapitän 2", "Kapitän 2", "Halle 2", "Halle 2"}},
        {{"--adressen", "2,1", "--anzahl", "2", "--team", "3"}, {"Halle 3", "Kapitän 3"}},
        // Every team, ten labels each unless told otherwise.
        {{"--adressen", "2"}, jeTeam({1, 2, 3}, "Halle", 5)},
        {{"--adressen", "1", "--anzahl", "50", "--team", "0"}, jeTeam({1, 2, 3}, "Kapitän", 25)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.optionen));
        const Lauf l = Befehl("etiketten", f.optionen);
        ASSERT_EQ(l.code, 0) << l.fehler;
        const GelesenesDocx g = DocxLesen(Genannt(l, "Etiketten_Kreisliga.docx"));
        ASSERT_EQ(g.tabellen.size(), f.tabellen.size());
        for (std::size_t i = 0; i < f.tabellen.size(); ++i) {
            const auto& zeile = g.tabellen[i].zeilen.at(0);
            ASSERT_EQ(zeile.zellen.size(), 3u);
            // Two labels of the same address side by side.
            EXPECT_EQ(zeile.zellen[0].text.rfind(f.tabellen[i] + "\n", 0), 0u)
                << i << ": " << zeile.zellen[0].text;
            EXPECT_EQ(zeile.zellen[2].text, zeile.zellen[0].text) << i;
        }
    }
}

TEST_F(ZemoCliDokumente, FalscheOptionenSchreibenNichts) {
    struct Fall {
        const char* befehl;
        std::vector<std::string> optionen;
        int code;
        const char* meldung;  // a part of the message on standard error
    };
    const std::vector<Fall> faelle = {
        {"quittungen", {"--betrag", "12x"}, 2, "--betrag"},
        {"quittungen", {"--betrag", "1234"}, 2, "--betrag"},
        {"quittungen", {"--betrag", "12,345"}, 2, "--betrag"},
        {"quittungen", {"--betrag", ",50"}, 2, "--betrag"},
        {"quittungen", {"--datum", "31.02.2026"}, 2, "--datum"},
        {"quittungen", {"--datum", "2026-03-15"}, 2, "--datum"},
        {"etiketten", {"--adressen", "1,2", "--anzahl", "3"}, 2, "--anzahl"},
        {"etiketten", {"--adressen", "1,2", "--anzahl", "52"}, 2, "--anzahl"},
        {"etiketten", {"--adressen", "1,2", "--anzahl", "0"}, 2, "--anzahl"},
        {"etiketten", {"--adressen", "1,7"}, 2, "--adressen"},
        {"etiketten", {"--adressen", "1,1"}, 2, "--adressen"},
        {"etiketten", {"--adressen", "1,"}, 2, "--adressen"},
        {"etiketten", {}, 2, "--adressen"},
        {"etiketten", {"--adressen", "1", "--team", "17"}, 2, "--team"},
        {"etiketten", {"--adressen", "1", "--team", "4"}, 1, "Die Staffel hat kein Team 4."},
    };
    const std::string liga = DateiInhalt(datei);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.befehl + (" " + testing::PrintToString(f.optionen)));
        const Lauf l = Befehl(f.befehl, f.optionen);
        EXPECT_EQ(l.code, f.code);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.aus.empty()) << l.aus;
        EXPECT_TRUE(ExportLeer());
    }
    EXPECT_TRUE(DateiInhalt(datei) == liga);

    // No league behind the name: a failure of the run, not of the call.
    const Lauf fehlt = Starten({"--programm", u.ordner.pfad().string(), "quittungen",
                                (u.ordner / "Files/Fehlt.Lga").string()});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_TRUE(ExportLeer());
}

}  // namespace
}  // namespace zemo
