// The command-line program, run as a user runs it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Lauf;
using test::Starten;
using test::Umgebung;

// This is the example league from the program folder, whose path the build supplies; several tests
// read it directly.
const fs::path kBeispiel = fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga";

// The calls below cover no arguments, a command without its file, an unknown command, an unknown
// option and one argument too many; each must exit with 2.
TEST(ZemoCli, HilfeVersionUndFalscherAufruf) {
    const Lauf hilfe = Starten({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_NE(hilfe.aus.find("konvertieren DATEI"), std::string::npos);
    const Lauf version = Starten({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.aus.rfind("zemo-cli ", 0), 0u);
    for (const auto& falsch : std::vector<std::vector<std::string>>{
             {}, {"info"}, {"loeschen", "x"}, {"--unbekannt", "info", "x"}, {"info", "a", "b"}}) {
        const Lauf l = Starten(falsch);
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.fehler.find("Falscher Aufruf"), std::string::npos);
    }
}

TEST(ZemoCli, EinLeererOrdnerWirdAbgewiesenBevorEtwasGeschriebenWird) {
    Umgebung u;
    // This counts every entry under the temp folder, recursively, so any file or folder created by
    // a rejected call would change the count.
    auto eintraege = [&] {
        std::vector<fs::path> alle(fs::recursive_directory_iterator(u.ordner.pfad()), {});
        return alle.size();
    };
    const std::size_t vorher = eintraege();
    const std::string liga = kBeispiel.string();
    const struct {
        std::vector<std::string> aufruf;
        std::string option;
    } faelle[] = {
        {{"export", "datenbank", liga, "--ziel", ""}, "--ziel"},
        {{"html", liga, "--ziel", ""}, "--ziel"},
        {{"pdf", liga, "--dokument", "tabelle", "--ziel", ""}, "--ziel"},
        {{"framework", "--files", ""}, "--files"},
        {{"framework", "--ziel", ""}, "--ziel"},
    };
    // An empty string for a folder option must be rejected with exit code 2 and no output, before
    // anything is written.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aufruf[0] + " " + f.option);
        std::vector<std::string> argumente = {"--programm", u.ordner.pfad().string()};
        argumente.insert(argumente.end(), f.aufruf.begin(), f.aufruf.end());
        const Lauf l = Starten(argumente);
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.fehler.find(f.option + " erwartet einen Ordner.\n"), std::string::npos)
            << l.fehler;
        EXPECT_EQ(l.aus, "");
        EXPECT_EQ(eintraege(), vorher);
    }
}

TEST(ZemoCli, InfoZeigtDieBeispielliga) {
    ASSERT_TRUE(fs::exists(kBeispiel));
    const Lauf l = Starten({"info", kBeispiel.string()});
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.aus.find("Liga:        Kreisliga Nord\n"), std::string::npos) << l.aus;
    EXPECT_NE(l.aus.find("Teams:       10\n"), std::string::npos) << l.aus;
}

// Only the slots that are used are exported: two teams, player 3 and match 7 of round 2.
TEST(ZemoCli, JsonGibtDenGanzenDatensatz) {
    Umgebung u;
    LigaDaten& l = u.liga();
    l.Einstellungen.Liga.set("Bezirksklasse Süd");
    l.team(1).Name.set("TTC Grün-Weiß");
    l.team(1).Kader[0].Spieler = 3;
    l.team(2).Name.set("SV Blau");
    l.spieler(3).Nachname.set("Müller");
    l.spiel(2, 7).HeimTeam = 2;
    l.spiel(2, 7).GastTeam = 1;
    l.spiel(2, 7).Saetze[0][2] = -12;
    const fs::path datei = u.ordner / "Files/Sued.Lga";
    DateiSchreiben(datei, LigaBytes(l));

    const Lauf lauf = Starten({"--programm", u.ordner.pfad().string(), "json", datei.string()});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler;
    const auto j = nlohmann::json::parse(lauf.aus);
    EXPECT_EQ(j["einstellungen"]["Liga"], "Bezirksklasse Süd");
    // DateiName comes from the file name without its extension.
    EXPECT_EQ(j["einstellungen"]["DateiName"], "Sued");
    EXPECT_EQ(j["einstellungen"]["Staffelleiter"]["Name"], "");
    EXPECT_EQ(j["einstellungen"]["HTMLTeam"].size(), 12u);
    // HTMLTeam and QuotPos are not set here, so they keep the values of the league as u.liga()
    // starts out.
    EXPECT_DOUBLE_EQ(j["einstellungen"]["QuotPos"].get<double>(), 1.34);
    ASSERT_EQ(j["teams"].size(), 2u);
    EXPECT_EQ(j["teams"][0]["slot"], 1);
    EXPECT_EQ(j["teams"][0]["Name"], "TTC Grün-Weiß");
    EXPECT_EQ(j["teams"][0]["Kader"][0]["Spieler"], 3);
    EXPECT_EQ(j["teams"][0]["Anschriften"].size(), 6u);
    EXPECT_EQ(j["teams"][0]["Aufstellung"].size(), 3u);
    ASSERT_EQ(j["spieler"].size(), 1u);
    EXPECT_EQ(j["spieler"][0]["slot"], 3);
    EXPECT_EQ(j["spieler"][0]["Nachname"], "Müller");
    ASSERT_EQ(j["spiele"].size(), 1u);
    EXPECT_EQ(j["spiele"][0]["runde"], 2);
    EXPECT_EQ(j["spiele"][0]["slot"], 7);
    // The negative set value -12 is exported unchanged.
    EXPECT_EQ(j["spiele"][0]["Saetze"][0][2], -12);
    EXPECT_EQ(j["spiele"][0]["Doppel"][1][2].size(), 2u);
}

// The space in "Kreis liga" is dropped, so the file is Kreisliga.Lga. The command prints its path,
// writes exactly kLigaGroesse bytes and creates the HTML index.
TEST(ZemoCli, NeuLegtEineLigaAnUndLehntDenselbenNamenAb) {
    Umgebung u;
    const std::string programm = u.ordner.pfad().string();
    const Lauf erster = Starten({"--programm", programm, "neu", "Kreis liga"});
    ASSERT_EQ(erster.code, 0) << erster.fehler;
    const fs::path datei = u.ordner / "Files/Kreisliga.Lga";
    EXPECT_EQ(erster.aus, datei.string() + "\n");
    EXPECT_EQ(fs::file_size(datei), kLigaGroesse);
    EXPECT_TRUE(fs::exists(u.ordner / "HTML/Kreisliga/index.htm"));

    // "Kreisliga" maps to the same file name, so the second call fails with exit code 1.
    const Lauf zweiter = Starten({"--programm", programm, "neu", "Kreisliga"});
    EXPECT_EQ(zweiter.code, 1);
    EXPECT_NE(zweiter.fehler.find("Eventuell existiert bereits eine Liga mit diesem Namen !"),
              std::string::npos);
    const Lauf kurz = Starten({"--programm", programm, "neu", "a.b"});
    EXPECT_EQ(kurz.code, 1);
}

TEST(ZemoCli, EineKaputteDateiGibtDieMeldungUndBleibtUnveraendert) {
    Umgebung u;
    const fs::path kaputt = u.ordner / "kaputt.Lga";
    DateiSchreiben(kaputt, "keine Liga");
    // konvertieren, like info and json, exits with 1 and never writes to the broken file.
    for (const char* befehl : {"info", "json", "konvertieren"}) {
        const Lauf l = Starten({"--programm", u.ordner.pfad().string(), befehl, kaputt.string()});
        EXPECT_EQ(l.code, 1) << befehl;
        EXPECT_NE(l.fehler.find("Das Format ist nicht korrekt."), std::string::npos) << befehl;
        EXPECT_TRUE(l.aus.empty()) << befehl;
    }
    EXPECT_EQ(DateiInhalt(kaputt), "keine Liga");
    // A file that does not exist also exits with 1.
    const Lauf fehlt =
        Starten({"--programm", u.ordner.pfad().string(), "info", "/gibt/es/nicht.Lga"});
    EXPECT_EQ(fehlt.code, 1);
}

// A program folder without a Files subfolder ends the run with exit code 1 before the league is
// read.
TEST(ZemoCli, OhneProgrammordnerEndetEsMitDerMeldung) {
    test::TempOrdner leer;
    const Lauf l = Starten({"--programm", leer.pfad().string(), "info", kBeispiel.string()});
    EXPECT_EQ(l.code, 1);
    EXPECT_NE(l.fehler.find("Das Unterverzeichnis Files wurde nicht gefunden !"),
              std::string::npos);
}

}  // namespace
}  // namespace zemo
