// The synchronisation of the league with the stand-in service: both directions end to end,
// the fields a download takes over, the summary of what it changes, and every failure
// leaving the league as it was and the temporary folder empty.

#include "exchange/ranora_abgleich.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/liga_datei.h"
#include "hilfe/testhilfe.h"
#include "ranora_dienst_prozess.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::kBezirksligaDienst;
using test::RanoraDienstProzess;
using test::Umgebung;

// kName serves as the league's file name and as the division's name and file. The server files are
// therefore "<kName>.Lga" and "<kName>.ssy" in the service's data folder.
constexpr const char* kName = "Bezirksliga Nord";
// kErfolg is the exact last message of an upload. After a download the same words only open a
// longer text, so that test checks them as a prefix.
constexpr const char* kErfolg = "Der Abgleich wurde erfolgreich durchgeführt !";
constexpr const char* kUebernehmen = "Sollen die Daten vom Server übernommen werden ?";

// Builds the division the synchronisation works on: kName twice, right 100 and id "4711" as
// kBezirksligaDienst lists them, plus two empty strings.
RanoraStaffel Staffel() { return {kName, kName, 100, "4711", "", ""}; }

// Two teams with players and one played match.
void LigaFuellen(LigaDaten& l) {
    // Setting DateiName to kName makes the local league carry the same file name as the division
    // on the server.
    l.Einstellungen.DateiName.set(kName);
    l.team(1).Name.set("TTC Nordstadt");
    l.team(1).TeamNr = 1;
    l.team(2).Name.set("SV Hafen");
    // The expected summaries show this team as "SV Hafen II", while team 1 with TeamNr 1 and "TV
    // Ufer" with TeamNr 1 appear without a suffix.
    l.team(2).TeamNr = 2;
    l.spieler(1).Nachname.set("Müller");
    l.spieler(1).Vorname.set("Anna");
    l.spieler(2).Nachname.set("Kampflos");
    // The first index is the round and the second the match number. spiel(1, 3) shows up in
    // summaries as "Hinrunde, Spiel 3", and spiel(2, 10) as "Rückrunde, Spiel 10".
    SpielDaten& m = l.spiel(1, 3);
    m.HeimTeam = 1;
    m.GastTeam = 2;
    m.Status = kStatusKomplett;
    m.SpieleHeim = 9;
    m.SpieleGast = 5;
}

// Searches for the text as a substring of every message the scripted user was shown. It returns
// true at the first hit and false when nothing was shown.
bool EnthaeltText(const SkriptBenutzer& b, const std::string& text) {
    for (const std::string& t : b.texte())
        if (t.find(text) != std::string::npos) return true;
    return false;
}

class RanoraAbgleichTest : public ::testing::Test {
protected:
    // Every test starts from the filled league in the environment's application, so any test can
    // compare against LigaBytes(u.liga()).
    RanoraAbgleichTest() { LigaFuellen(u.liga()); }

    // The division's files on the server.
    void ServerLiga(const RanoraDienstProzess& p, const std::string& bytes) {
        // StaffelAblegen also writes a catalogue file beside the league, so the server holds both
        // files a division's archive consists of.
        p.StaffelAblegen(kName, bytes);
    }
    // Copies the whole application league byte for byte into a heap object. LigaBytes(*Kopie())
    // therefore equals the current local bytes until the copy is changed.
    std::unique_ptr<LigaDaten> Kopie() const {
        auto k = std::make_unique<LigaDaten>();
        std::memcpy(static_cast<void*>(k.get()), &u.anwendung->L(), sizeof *k);
        return k;
    }
    // Each call builds a fresh RanoraDienst on the given addresses with a second argument of 10.
    // In the service tests, that second argument bounds how long a silent call waits. The result
    // of RanoraAbgleichen is the success of the whole synchronisation.
    bool Abgleichen(const RanoraAdressen& adressen, RanoraRichtung r) {
        RanoraDienst d(adressen, 10);
        return RanoraAbgleichen(u.a(), d, r, "Bezirk Nord", Staffel());
    }
    // Every path, good or failed, must leave Pfad_Temp empty. fs::is_empty throws if the folder is
    // missing, so the check also needs the folder to exist.
    bool TempLeer() { return fs::is_empty(u.a().pfade.Pfad_Temp); }
    // This is the fixed folder name the tests expect a download's backup to use. Whether it exists
    // shows whether a backup was made at all.
    fs::path BackupOrdner() { return u.a().pfade.Pfad_Files / "Backup_20260315"; }

    Umgebung u;
};

// Upload first, then download. The division on the server starts as a zero-filled file of
// kLigaGroesse bytes, so the first step passes only if the upload replaces it with exactly the
// local league's bytes.
TEST_F(RanoraAbgleichTest, HochladenDannHolenGibtDieselbenBytes) {
    RanoraDienstProzess p(kBezirksligaDienst);
    ServerLiga(p, std::string(kLigaGroesse, '\0'));
    const std::string gesendet = LigaBytes(u.liga());
    // The flag is set beforehand so the test can see an upload clear it; the download later sets
    // it again.
    u.a().SperrHinweisSichtbar = true;
    // A single Yes suffices because an upload asks only the opening question and shows no summary.
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(Abgleichen(p.Adressen(), RanoraRichtung::ZumServer)) << u.benutzer.letzterText();
    EXPECT_EQ(DateiInhalt(p.daten() / "Bezirksliga Nord.Lga"), gesendet);
    EXPECT_EQ(u.benutzer.letzterText(), kErfolg);
    EXPECT_FALSE(u.a().SperrHinweisSichtbar);
    EXPECT_TRUE(TempLeer());

    // Changed locally afterwards; the server's copy brings the sent state back.
    u.liga().spiel(1, 3).SpieleHeim = 4;
    // Renaming team 2 locally makes the server's name look new and the local one look removed,
    // which the summary must report both ways.
    u.liga().team(2).Name.set("SV Deich");
    // The state before the download is what the backup file must hold afterwards.
    const std::string vorher = LigaBytes(u.liga());
    u.benutzer.protokoll.clear();
    // Two answers: Yes to the opening warning, then Yes to the summary of changes.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    ASSERT_TRUE(Abgleichen(p.Adressen(), RanoraRichtung::VomServer)) << u.benutzer.letzterText();
    EXPECT_EQ(LigaBytes(u.liga()), gesendet);
    EXPECT_TRUE(TempLeer());
    EXPECT_EQ(DateiInhalt(BackupOrdner() / "Bezirksliga Nord.Lga"), vorher);
    // Exactly three messages are expected: the warning, the summary and the success note.
    ASSERT_EQ(u.benutzer.protokoll.size(), 3u);
    EXPECT_EQ(u.benutzer.protokoll[0].text.rfind("Achtung ! Ihre Daten werden jetzt", 0), 0u);
    const std::string& summe = u.benutzer.protokoll[1].text;
    // Worked example: locally match 3 became 4:5 against "SV Deich". The server still has 9:5
    // against "SV Hafen", so both results and both names appear in one line.
    EXPECT_NE(summe.find("Hinrunde, Spiel 3: TTC Nordstadt - SV Hafen II 9:5 (bisher TTC "
                         "Nordstadt - SV Deich II 4:5)"),
              std::string::npos)
        << summe;
    EXPECT_NE(summe.find("Neue Mannschaft: SV Hafen II"), std::string::npos) << summe;
    EXPECT_NE(summe.find("Entfernte Mannschaft: SV Deich II"), std::string::npos) << summe;
    EXPECT_NE(summe.find(kUebernehmen), std::string::npos) << summe;
    // After a download the success text is followed by "\r\r" and a further note.
    EXPECT_EQ(u.benutzer.protokoll[2].text.rfind(std::string(kErfolg) + "\r\rBitte beachten", 0),
              0u);
    EXPECT_TRUE(u.a().SperrHinweisSichtbar);
    // The lock ends one hour after the clock's current time. 1.0 / 24 is one hour when the time is
    // counted in days.
    EXPECT_DOUBLE_EQ(u.a().SperreBis, u.uhr.jetzt() + 1.0 / 24);
}

// A download must keep the local holidays and HTML settings, yet take the league name and the live
// flag from the server.
TEST_F(RanoraAbgleichTest, HolenBehaeltFeiertageUndHtmlEinstellungen) {
    RanoraDienstProzess p(kBezirksligaDienst);
    // Starting the server copy from the local league means only the settings changed below differ
    // between the two.
    auto server = Kopie();
    server->Einstellungen.Feiertage[0].Name.set("Server-Ferien");
    server->Einstellungen.HTMLTabelle[0] = 7;
    server->Einstellungen.HTMLLinkText.set("vom Server");
    server->Einstellungen.Liga.set("Bezirksliga Nord (online)");
    server->Einstellungen.IsLive = 1;
    u.liga().Einstellungen.Feiertage[0].Name.set("Osterferien");
    u.liga().Einstellungen.HTMLTabelle[0] = 1;
    u.liga().Einstellungen.HTMLLinkText.set("lokal");
    ServerLiga(p, LigaBytes(*server));
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    ASSERT_TRUE(Abgleichen(p.Adressen(), RanoraRichtung::VomServer)) << u.benutzer.letzterText();
    const LigaEinstellungen& e = u.liga().Einstellungen;
    EXPECT_EQ(e.Feiertage[0].Name.get(), "Osterferien");
    EXPECT_EQ(e.HTMLTabelle[0], 1);
    EXPECT_EQ(e.HTMLLinkText.get(), "lokal");
    EXPECT_EQ(e.Liga.get(), "Bezirksliga Nord (online)");
    // The division is kept online now, and the main menu says so.
    EXPECT_EQ(e.IsLive, 1);
    // Taking IsLive = 1 from the server also turns on the live note of the main menu.
    EXPECT_TRUE(u.a().LiveHinweisSichtbar);
    // Nothing but settings differ: the summary says so.
    EXPECT_TRUE(EnthaeltText(u.benutzer, "keine Änderungen"));
}

// Two server file sizes: 217999 bytes is refused, and 218500 bytes is accepted with only its first
// kLigaGroesse bytes taken over.
TEST_F(RanoraAbgleichTest, ServerdateiGroesseAn217999Und218500) {
    for (const std::size_t groesse : {std::size_t(217999), std::size_t(218500)}) {
        SCOPED_TRACE(groesse);
        RanoraDienstProzess p(kBezirksligaDienst);
        auto server = Kopie();
        // Renaming team 3 gives the server league a real change, so an accepted download alters
        // the local bytes.
        server->team(3).Name.set("Neu");
        std::string bytes = LigaBytes(*server);
        // resize either cuts the record short or pads it with 0x55 bytes up to the tested size.
        bytes.resize(groesse, '\x55');
        ServerLiga(p, bytes);
        const std::string vorher = LigaBytes(u.liga());
        u.benutzer.protokoll.clear();
        u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
        const bool ok = Abgleichen(p.Adressen(), RanoraRichtung::VomServer);
        EXPECT_EQ(ok, groesse == 218500);
        EXPECT_TRUE(TempLeer());
        if (ok) {
            // Only the leading kLigaGroesse bytes become the league; the padding beyond them is
            // dropped.
            EXPECT_EQ(LigaBytes(u.liga()), bytes.substr(0, kLigaGroesse));
        } else {
            EXPECT_EQ(LigaBytes(u.liga()), vorher);
            EXPECT_EQ(u.benutzer.letzterText(),
                      "Der Abgleich konnte nicht durchgeführt werden\r"
                      "Die Server-Lga-Datei ist nicht im richtigen Format.");
            // A refused server file must not produce a backup.
            EXPECT_FALSE(fs::exists(BackupOrdner()));
        }
    }
}

struct FehlerFall {
    const char* name;
    RanoraRichtung richtung;
    // These are extra options for the service process; "--mitten-abbrechen" makes it stop partway
    // through sending a download.
    std::vector<std::string> dienstOptionen;
    std::string token;                   // empty: the right one
    std::string serverDatei;             // empty: the league itself
    std::vector<Antwort> antworten;      // Yes to the question, then to the summary
    std::vector<std::string> meldungen;  // after the question, in order
};

// Each case fails at a different step: the token on either direction, a broken download, an
// unreadable server league, or a No from the user.
std::vector<FehlerFall> FehlerFaelle() {
    const std::string falscherToken = "Dieses Programm ist für den Abgleich nicht zugelassen.";
    // A zero-filled record of full length is the server league that the synchronisation refuses
    // with the read message below.
    std::string ohneSaison(kLigaGroesse, '\0');
    return {
        {"falscher Token beim Holen",
         RanoraRichtung::VomServer,
         {},
         "falschertokenxyz",
         "",
         {Antwort::Ja},
         {"Es trat ein Fehler beim Datenabzug auf dem Server auf.\r" + falscherToken}},
        {"falscher Token beim Senden",
         RanoraRichtung::ZumServer,
         {},
         "falschertokenxyz",
         "",
         {Antwort::Ja},
         {"Es trat ein Fehler beim Abgleich auf dem Server auf.\r" + falscherToken}},
        {"Abbruch mitten im Download",
         RanoraRichtung::VomServer,
         {"--mitten-abbrechen"},
         "",
         "",
         {Antwort::Ja},
         {"Es trat ein Fehler beim Datendownload auf :\rDie Daten konnten nicht empfangen "
          "werden.\r\rProbieren Sie es bitte später noch einmal."}},
        {"Serverliga ohne Saison",
         RanoraRichtung::VomServer,
         {},
         "",
         ohneSaison,
         {Antwort::Ja},
         {"Der Abgleich konnte nicht durchgeführt werden\r"
          "Die Server-Lga-Datei ist nicht eingelesen werden."}},
        {"Nein zur Zusammenfassung",
         RanoraRichtung::VomServer,
         {},
         "",
         "",
         {Antwort::Ja, Antwort::Nein},
         {}},
        {"Nein zur Frage", RanoraRichtung::ZumServer, {}, "", "", {Antwort::Nein}, {}},
    };
}

// For every case, the local league, the server file, the temporary folder and the absence of a
// backup must all be as before.
TEST_F(RanoraAbgleichTest, NachJedemFehlerBleibtDieLigaUndTempIstLeer) {
    for (const FehlerFall& f : FehlerFaelle()) {
        SCOPED_TRACE(f.name);
        RanoraDienstProzess p(kBezirksligaDienst, 0, f.dienstOptionen);
        // An empty serverDatei puts the unchanged local league on the server.
        ServerLiga(p, f.serverDatei.empty() ? LigaBytes(*Kopie()) : f.serverDatei);
        const std::string serverVorher = DateiInhalt(p.daten() / "Bezirksliga Nord.Lga");
        const std::string vorher = LigaBytes(u.liga());
        u.benutzer.protokoll.clear();
        u.benutzer.antworten.assign(f.antworten.begin(), f.antworten.end());
        RanoraAdressen adressen = p.Adressen();
        // Only a non-empty token replaces the right one, matching the convention in FehlerFall.
        if (!f.token.empty()) adressen.Token = f.token;
        EXPECT_FALSE(Abgleichen(adressen, f.richtung));
        EXPECT_EQ(LigaBytes(u.liga()), vorher);
        EXPECT_EQ(DateiInhalt(p.daten() / "Bezirksliga Nord.Lga"), serverVorher);
        EXPECT_TRUE(TempLeer());
        EXPECT_FALSE(fs::exists(BackupOrdner()));
        // An empty answer list shows every scripted answer was used, so the code asked exactly as
        // many questions as the case lists.
        EXPECT_TRUE(u.benutzer.antworten.empty());
        std::vector<std::string> meldungen = u.benutzer.texte();
        // Drops one shown text per answer, the questions, and leaves the messages after them. For
        // example, "Nein zur Zusammenfassung" has two answers, so the warning and the summary are
        // removed and nothing may remain.
        meldungen.erase(meldungen.begin(), meldungen.begin() + long(f.antworten.size()));
        EXPECT_EQ(meldungen, f.meldungen);
    }
}

TEST_F(RanoraAbgleichTest, OhneDienstFolgtDieVerbindungsmeldung) {
    // A port nobody listens on: the stand-in is started and stopped again.
    RanoraAdressen adressen;
    {
        // Leaving the block destroys the process and kills the service, so its port has no
        // listener any more.
        RanoraDienstProzess p(kBezirksligaDienst);
        adressen = p.Adressen();
    }
    // Both directions must fail cleanly, each with its own heading on the last message.
    for (const RanoraRichtung r : {RanoraRichtung::ZumServer, RanoraRichtung::VomServer}) {
        const std::string vorher = LigaBytes(u.liga());
        u.benutzer.protokoll.clear();
        u.benutzer.antworten = {Antwort::Ja};
        EXPECT_FALSE(Abgleichen(adressen, r));
        EXPECT_EQ(LigaBytes(u.liga()), vorher);
        EXPECT_TRUE(TempLeer());
        const auto texte = u.benutzer.texte();
        ASSERT_FALSE(texte.empty());
        if (r == RanoraRichtung::ZumServer)
            EXPECT_EQ(texte.back().rfind("Es trat ein Fehler beim Datenupload auf :\r", 0), 0u);
        else
            EXPECT_EQ(texte.back().rfind("Achtung der Webservice konnte nicht ausgeführt", 0), 0u);
    }
}

TEST_F(RanoraAbgleichTest, DasBackupUeberschreibtNichts) {
    RanoraDienstProzess p(kBezirksligaDienst);
    ServerLiga(p, LigaBytes(*Kopie()));
    fs::create_directories(BackupOrdner());
    // An earlier backup already occupies the expected file name.
    DateiSchreiben(BackupOrdner() / "Bezirksliga Nord.Lga", "vom Morgen");
    const std::string vorher = LigaBytes(u.liga());
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    ASSERT_TRUE(Abgleichen(p.Adressen(), RanoraRichtung::VomServer)) << u.benutzer.letzterText();
    EXPECT_EQ(DateiInhalt(BackupOrdner() / "Bezirksliga Nord.Lga"), "vom Morgen");
    // The new backup goes under the next free name with "_2" appended, and the older file stays
    // untouched.
    EXPECT_EQ(DateiInhalt(BackupOrdner() / "Bezirksliga Nord_2.Lga"), vorher);
}

// --- the field copy, against the record's layout -----------------------------------------

struct Bereich {
    // A byte range of the league record: offset from the record's start and length.
    std::size_t von, laenge;
};

// Where the server's copy is taken, by offset into the record.
const std::vector<Bereich> kVomServer = {
    {0, 211264},    // teams, players, matches
    {211264, 301},  // Staffelleiter
    {211565, 61},   // Region
    {211626, 61},   // Liga
    {211688, 4},    // Saison
    {211692, 2},    // season minimum games
    {211694, 1},    // Spielsystem
    {211695, 1},    //
    {211701, 1},    // SystemVariabel
    {211702, 20},   // VarSysteme
    {211839, 2},    //
    {211841, 81},   // Homepage
    {213502, 1},    // GebDatumPflicht
    {213503, 31},   // text of 30 characters
    {213534, 7},    // PersHTML .. TabSort
    {213544, 4},    // QuotientBasis
    {213548, 5},    // SplNummer .. SpielNrAnzeigen
    {213553, 11},   // SplNummerPrefix
    {213564, 11},   // SpielNrPrefix
    {213575, 6},    // Gebuehr
    {216944, 11},   // text of 10 characters
    {218048, 1},    // IsLive
    {218052, 4},    // 32-bit value
};

// The local record is filled with 0x11 and the server record with 0xA5. Afterwards the local
// record must hold 0xA5 exactly inside the kVomServer ranges and 0x11 everywhere else.
TEST(RanoraFelder, GenauDieFelderDesServersWerdenUebernommen) {
    auto lokal = std::make_unique<LigaDaten>();
    auto server = std::make_unique<LigaDaten>();
    std::memset(static_cast<void*>(lokal.get()), 0x11, sizeof *lokal);
    std::memset(static_cast<void*>(server.get()), 0xA5, sizeof *server);
    RanoraFelderUebernehmen(*lokal, *server);
    // The expected image: all 0x11, with every listed range overwritten by 0xA5.
    std::vector<unsigned char> soll(kLigaGroesse, 0x11);
    for (const Bereich& b : kVomServer) std::memset(soll.data() + b.von, 0xA5, b.laenge);
    const auto* ist = reinterpret_cast<const unsigned char*>(lokal.get());
    std::size_t falsch = 0;
    for (std::size_t i = 0; i < kLigaGroesse; ++i)
        if (ist[i] != soll[i] && falsch++ < 10) ADD_FAILURE() << "Offset " << i;
    EXPECT_EQ(falsch, 0u);
}

// --- the summary -------------------------------------------------------------------------

TEST(RanoraAenderungenTest, NenntErgebnisseMannschaftenUndSpieler) {
    auto lokal = std::make_unique<LigaDaten>();
    // Zeroing first makes the record's bytes fully defined before the fields are set.
    std::memset(static_cast<void*>(lokal.get()), 0, sizeof *lokal);
    LigaFuellen(*lokal);
    // A copy-constructed server league equals the local one, so the summary must be empty.
    auto server = std::make_unique<LigaDaten>(*lokal);
    EXPECT_TRUE(RanoraAenderungen(*lokal, *server).empty());
    // The walkover pseudo-player and a slot moved are no change of the people.
    server->spieler(2).Nachname.set("");
    // Player 1 moves to slot 7 with the same name, and the now empty slot 1 does not count as a
    // removal.
    server->spieler(7) = lokal->spieler(1);
    server->spieler(1).Nachname.set("");
    // The walkover pseudo-player only moves from slot 2 to slot 3.
    server->spieler(3).Nachname.set("Kampflos");
    EXPECT_TRUE(RanoraAenderungen(*lokal, *server).empty());

    server->spieler(4).Nachname.set("Schmidt");
    server->spieler(4).Vorname.set("Jens");
    // Clearing slot 7 removes the only remaining "Müller, Anna", which the summary reports as a
    // removed player.
    server->spieler(7).Nachname.set("");
    server->team(3).Name.set("TV Ufer");
    server->team(3).TeamNr = 1;
    server->spiel(2, 10).HeimTeam = 3;
    server->spiel(2, 10).GastTeam = 1;
    // A match without a result is listed with "ohne Ergebnis".
    server->spiel(2, 10).Status = kStatusNichtGespielt;
    server->spiel(1, 3).Saetze[0][0] = 4;  // the same score, a set changed
    server->spiel(1, 4).HeimTeam = 2;
    server->spiel(1, 4).GastTeam = 1;
    // A walkover with SpieleGast 9 and no home games reads "0:9 kampflos".
    server->spiel(1, 4).Kampflos = 1;
    server->spiel(1, 4).SpieleGast = 9;
    // The expected order is new teams, then new and removed players, then matches by round and
    // number.
    EXPECT_EQ(RanoraAenderungen(*lokal, *server),
              (std::vector<std::string>{
                  "Neue Mannschaft: TV Ufer",
                  "Neuer Spieler: Schmidt, Jens",
                  "Entfernter Spieler: Müller, Anna",
                  "Hinrunde, Spiel 3: TTC Nordstadt - SV Hafen II 9:5 (bisher TTC Nordstadt - SV "
                  "Hafen II 9:5)",
                  "Hinrunde, Spiel 4: SV Hafen II - TTC Nordstadt 0:9 kampflos (bisher kein "
                  "Spiel)",
                  "Rückrunde, Spiel 10: TV Ufer - TTC Nordstadt ohne Ergebnis (bisher kein Spiel)",
              }));
    // With the roles swapped the same six differences are found, now named the other way round.
    EXPECT_EQ(RanoraAenderungen(*server, *lokal).size(), 6u);
}

}  // namespace
}  // namespace zemo
