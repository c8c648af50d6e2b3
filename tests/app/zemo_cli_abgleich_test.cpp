// zemo-cli abgleich against the stand-in service on a loopback port: the preview that changes
// nothing, both directions with --ja, and the failures a user meets on the command line.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "cli_lauf.h"
#include "core/liga_datei.h"
#include "exchange/ranora_dienst_prozess.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::kBezirksligaDienst;
using test::Lauf;
using test::RanoraDienstProzess;
using test::Starten;
using test::Umgebung;

// The password reaches zemo-cli only through ZEMO_RANORA_PASSWORT. The tests check that it never
// appears in standard output or standard error.
constexpr const char* kPasswort = "geheim";

// What the captains entered online: another result of the played match and a third team.
void OnlineEingetragen(LigaDaten& l) {
    l.spiel(1, 3).SpieleHeim = 6;
    l.spiel(1, 3).SpieleGast = 9;
    l.team(3).Name.set("TSV Deich");
    l.team(3).TeamNr = 1;
}

// The league in Files/Bezirksliga Nord.Lga (two teams, one played match, local holidays and
// web settings) and the service holding a copy of it with the online entries, whose holidays
// and web settings are its own.
class ZemoCliAbgleich : public ::testing::Test {
protected:
    ZemoCliAbgleich() {
        // The local league is written to datei before the service's copy is derived from it. The
        // service's copy therefore starts from exactly these fields.
        LigaDaten& l = u.liga();
        l.Einstellungen.DateiName.set("Bezirksliga Nord");
        l.team(1).Name.set("TTC Nordstadt");
        l.team(1).TeamNr = 1;
        l.team(2).Name.set("SV Hafen");
        l.team(2).TeamNr = 1;
        SpielDaten& m = l.spiel(1, 3);
        m.HeimTeam = 1;
        m.GastTeam = 2;
        m.Status = kStatusKomplett;
        m.SpieleHeim = 9;
        m.SpieleGast = 5;
        l.Einstellungen.Feiertage[0].Name.set("Osterferien");
        l.Einstellungen.HTMLLinkText.set("lokal");
        DateiSchreiben(datei, LigaBytes(l));

        // The service starts from a full copy of the local league, so it differs only in the
        // fields changed in the next lines.
        auto server = std::make_unique<LigaDaten>();
        *server = l;
        OnlineEingetragen(*server);
        // The holiday name and the link text differ too; the fetch test expects these two to keep
        // their local values after --ja.
        server->Einstellungen.Feiertage[0].Name.set("Server-Ferien");
        server->Einstellungen.HTMLLinkText.set("vom Server");
        serverBytes = LigaBytes(*server);
        dienst.StaffelAblegen("Bezirksliga Nord", serverBytes);
        // The final argument 1 overwrites any earlier value. The destructor removes the variable
        // so that it does not carry over into other tests.
        setenv("ZEMO_RANORA_PASSWORT", kPasswort, 1);
    }
    ~ZemoCliAbgleich() override { unsetenv("ZEMO_RANORA_PASSWORT"); }

    static std::string Adresse(int port) { return "http://127.0.0.1:" + std::to_string(port); }

    // Every run gets the program folder, the league file, group, user and service address,
    // followed by the test's own options. The port overload lets a test point at a port with no
    // service behind it.
    Lauf Abgleich(const std::vector<std::string>& mehr, int port) const {
        std::vector<std::string> aufruf = {"--programm", u.ordner.pfad().string(),
                                           "abgleich",   datei.string(),
                                           "--gruppe",   "Bezirk Nord",
                                           "--benutzer", "leiter@example.org",
                                           "--dienst",   Adresse(port)};
        aufruf.insert(aufruf.end(), mehr.begin(), mehr.end());
        return Starten(aufruf);
    }
    Lauf Abgleich(const std::vector<std::string>& mehr) const {
        return Abgleich(mehr, dienst.port());
    }

    // The backup folders of the day the run wrote (Files/Backup_yyyymmdd).
    std::vector<fs::path> Backups() const {
        std::vector<fs::path> ordner;
        for (const auto& e : fs::directory_iterator(u.ordner / "Files"))
            if (e.path().filename().string().starts_with("Backup_")) ordner.push_back(e.path());
        return ordner;
    }
    // A run that leaves the Temp folder of the program folder empty counts as having cleaned up
    // after itself.
    bool TempLeer() const { return fs::is_empty(u.ordner / "Temp"); }

    Umgebung u;
    RanoraDienstProzess dienst{kBezirksligaDienst};
    // datei is initialised from u.ordner, so u must stay declared before it.
    fs::path datei = u.ordner / "Files/Bezirksliga Nord.Lga";
    std::string serverBytes;
};

// A fetch without --ja still exits with code 0. It prints each change in the form "<half>, Spiel
// <n>: home - guest new score (bisher old)", and it leaves the file, the backups and Temp
// unchanged.
TEST_F(ZemoCliAbgleich, HolenOhneJaZeigtNurWasSichAendernWuerde) {
    const std::string vorher = DateiInhalt(datei);
    const Lauf l = Abgleich({"--holen"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.aus.find("Hinrunde, Spiel 3: TTC Nordstadt - SV Hafen 6:9 (bisher TTC "
                         "Nordstadt - SV Hafen 9:5)\n"),
              std::string::npos)
        << l.aus;
    EXPECT_NE(l.aus.find("Neue Mannschaft: TSV Deich"), std::string::npos) << l.aus;
    EXPECT_NE(l.aus.find("Ohne --ja wird nichts übernommen."), std::string::npos) << l.aus;
    EXPECT_TRUE(DateiInhalt(datei) == vorher);
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(TempLeer());
    EXPECT_EQ(l.fehler.find(kPasswort), std::string::npos);
    EXPECT_EQ(l.aus.find(kPasswort), std::string::npos);
}

TEST_F(ZemoCliAbgleich, HolenMitJaUebernimmtDieServerfelderUndSichertVorher) {
    const std::string vorher = DateiInhalt(datei);
    const Lauf l = Abgleich({"--holen", "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;

    // The online entries arrive; holidays and web settings stay the manager's own.
    auto geholt = std::make_unique<LigaDaten>();
    ASSERT_EQ(LigaDateiLesen(datei, *geholt), Lesestatus::Ok);
    EXPECT_EQ(geholt->spiel(1, 3).SpieleHeim, 6);
    EXPECT_EQ(geholt->spiel(1, 3).SpieleGast, 9);
    EXPECT_EQ(geholt->team(3).Name.get(), "TSV Deich");
    EXPECT_EQ(geholt->Einstellungen.Feiertage[0].Name.get(), "Osterferien");
    EXPECT_EQ(geholt->Einstellungen.HTMLLinkText.get(), "lokal");
    // And nothing else differs from the league before with those entries.
    auto erwartet = std::make_unique<LigaDaten>();
    *erwartet = u.liga();
    OnlineEingetragen(*erwartet);
    // A byte-for-byte comparison: the written file equals the local league with exactly the online
    // entries added, and nothing else.
    EXPECT_TRUE(DateiInhalt(datei) == LigaBytes(*erwartet));

    const std::vector<fs::path> backups = Backups();
    // The fetch writes exactly one backup folder, and the league in it is the file as it was
    // before the run.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_TRUE(DateiInhalt(backups[0] / "Bezirksliga Nord.Lga") == vorher);
    EXPECT_TRUE(TempLeer());
    EXPECT_NE(l.fehler.find("Der Abgleich wurde erfolgreich"), std::string::npos) << l.fehler;
}

TEST_F(ZemoCliAbgleich, SendenBrauchtJaUndLegtDieLigaAufDenServer) {
    const std::string liga = DateiInhalt(datei);

    // Without --ja the question is answered No: the service keeps its copy.
    const Lauf nein = Abgleich({"--senden"});
    // Without --ja the send ends with exit code 1, and the service's bytes stay as they were
    // stored in the fixture.
    EXPECT_EQ(nein.code, 1);
    EXPECT_TRUE(DateiInhalt(dienst.daten() / "Bezirksliga Nord.Lga") == serverBytes);

    const Lauf l = Abgleich({"--senden", "--ja"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(DateiInhalt(dienst.daten() / "Bezirksliga Nord.Lga") == liga);
    // Sending leaves the local file unchanged and writes no backup.
    EXPECT_TRUE(DateiInhalt(datei) == liga);
    // The service notes the time of the upload in place of the earlier one.
    EXPECT_EQ(DateiInhalt(dienst.daten() / "dienst.json").find("28.02.2026 09:00:00"),
              std::string::npos);
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(TempLeer());
}

TEST_F(ZemoCliAbgleich, FalschesPasswortUndKeinDienstSindFehlerOhneAenderung) {
    const std::string vorher = DateiInhalt(datei);

    setenv("ZEMO_RANORA_PASSWORT", "falsch-geraten", 1);
    const Lauf falsch = Abgleich({"--holen", "--ja"});
    EXPECT_EQ(falsch.code, 1);
    EXPECT_NE(falsch.fehler.find("Benutzername oder Passwort ist falsch."), std::string::npos)
        << falsch.fehler;
    // Standard error must not repeat the wrong password.
    EXPECT_EQ(falsch.fehler.find("falsch-geraten"), std::string::npos);

    // With no password variable at all, the run reports the same message as with a wrong password.
    unsetenv("ZEMO_RANORA_PASSWORT");
    const Lauf ohne = Abgleich({"--senden", "--ja"});
    EXPECT_EQ(ohne.code, 1);
    EXPECT_NE(ohne.fehler.find("Benutzername oder Passwort ist falsch."), std::string::npos)
        << ohne.fehler;

    // A port where a service was and no longer is.
    setenv("ZEMO_RANORA_PASSWORT", kPasswort, 1);
    int frei = 0;
    {
        // The process object is destroyed at the closing brace, so frei holds the port of a
        // service that has already stopped.
        const RanoraDienstProzess weg(kBezirksligaDienst);
        frei = weg.port();
    }
    // Both directions must report the same message when no service answers.
    for (const char* richtung : {"--holen", "--senden"}) {
        const Lauf keiner = Abgleich({richtung, "--ja"}, frei);
        EXPECT_EQ(keiner.code, 1) << richtung;
        EXPECT_NE(keiner.fehler.find("Webservice konnte nicht gefunden werden"), std::string::npos)
            << keiner.fehler;
    }

    // None of the failed runs may touch the local file or the service's copy, write a backup or
    // leave anything in Temp.
    EXPECT_TRUE(DateiInhalt(datei) == vorher);
    EXPECT_TRUE(DateiInhalt(dienst.daten() / "Bezirksliga Nord.Lga") == serverBytes);
    EXPECT_TRUE(Backups().empty());
    EXPECT_TRUE(TempLeer());
}

TEST_F(ZemoCliAbgleich, FalscherAufrufIstCode2) {
    const std::string programm = u.ordner.pfad().string();
    const std::string liga = datei.string();
    const std::string dienstAdresse = Adresse(dienst.port());
    const std::vector<std::string> basis = {"--programm", programm, "abgleich", liga};
    const std::vector<std::string> anmeldung = {"--gruppe",           "Bezirk Nord", "--benutzer",
                                                "leiter@example.org", "--dienst",    dienstAdresse};
    struct Fall {
        const char* name;
        std::vector<std::string> aufruf;
    };
    // Builds basis, then the full login options unless mitAnmeldung is false, then the case's own
    // options. The cases without a group or without a user pass false and supply their own partial
    // login.
    auto mit = [&](std::vector<std::string> mehr, bool mitAnmeldung = true) {
        std::vector<std::string> a = basis;
        if (mitAnmeldung) a.insert(a.end(), anmeldung.begin(), anmeldung.end());
        a.insert(a.end(), mehr.begin(), mehr.end());
        return a;
    };
    // Each case breaks one rule of the command line. Examples are a direction missing or given
    // twice, group or user absent, the password given as an option, no league file or a second
    // one, and --gruppe as the last argument with no value.
    const std::vector<Fall> faelle = {
        {"keine Richtung", mit({"--ja"})},
        {"beide Richtungen", mit({"--holen", "--senden", "--ja"})},
        {"ohne Gruppe",
         mit({"--holen", "--benutzer", "leiter@example.org", "--dienst", dienstAdresse}, false)},
        {"ohne Benutzer",
         mit({"--holen", "--gruppe", "Bezirk Nord", "--dienst", dienstAdresse}, false)},
        {"Passwort auf der Befehlszeile", mit({"--holen", "--passwort", kPasswort})},
        {"ohne Datei",
         {"--programm", programm, "abgleich", "--holen", "--gruppe", "Bezirk Nord", "--benutzer",
          "leiter@example.org"}},
        {"zwei Dateien", mit({"--holen", liga})},
        {"Gruppe ohne Wert", mit({"--holen", "--gruppe"}, false)},
    };
    const std::string vorher = DateiInhalt(datei);
    for (const Fall& f : faelle) {
        const Lauf l = Starten(f.aufruf);
        // Every case must exit with code 2 and print something on standard error.
        EXPECT_EQ(l.code, 2) << f.name << ": " << l.fehler;
        EXPECT_FALSE(l.fehler.empty()) << f.name;
    }
    // After all invalid calls, the local file and the service's copy are unchanged.
    EXPECT_TRUE(DateiInhalt(datei) == vorher);
    EXPECT_TRUE(DateiInhalt(dienst.daten() / "Bezirksliga Nord.Lga") == serverBytes);
}

}  // namespace
}  // namespace zemo
