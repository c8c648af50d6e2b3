/*
 * Tests exporting one team to a .Team file in the Temp folder and importing it back into a league.
 * Export writes the team record, then one record per roster place, and names the file after the
 * season and the club name passed through SichererDateiname. Import reads either that layout or an
 * older, smaller one. It puts the team in a free team slot and its players in free player slots,
 * then renumbers every reference to them. Each test builds a league in the fixture's Umgebung and
 * scripts the user's answers and chosen files in u.benutzer. It then checks messages, file bytes
 * and league bytes.
 */
#include "teams/team_datei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::SpielerAnlegen;
using test::TeamAnlegen;

// Raw bytes of a record as it sits in memory, for comparing file contents with structs byte for
// byte.
std::string Bytes(const TeamDaten& t) { return {reinterpret_cast<const char*>(&t), sizeof t}; }
std::string Bytes(const SpielerDaten& s) { return {reinterpret_cast<const char*>(&s), sizeof s}; }

// Every file below a folder, as paths relative to it.
std::set<std::string> AlleDateien(const fs::path& wurzel) {
    std::set<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(wurzel))
        if (!e.is_directory()) v.insert(fs::relative(e.path(), wurzel).string());
    return v;
}

class TeamDateiTest : public ::testing::Test {
protected:
    // u holds the temporary folder, the scripted user and the clock. l is a reference into it, so
    // changes made through l are what the code under test sees.
    test::Umgebung u;
    LigaDaten& l = u.liga();
    // Export target. Tests remove or replace it to check folder creation and write errors.
    fs::path temp() { return u.a().pfade.Pfad_Temp; }

    // TSV Dackeldorf III with a regular player, a substitute with a typed code, a
    // pseudo-player, line-up lists, addresses and a few team settings.
    void Dackeldorf(LigaDaten& liga) {
        // Team 1 and Anna take slot 1 and player 1, so Dackeldorf sits in slot 2 and its players
        // start at 5.
        TeamAnlegen(liga, 1, "Adler");
        SpielerAnlegen(liga, 1, "Anna", "Adler", 1, 1);
        // Team number 3 turns into the "3" in the file name and "(III)" in messages.
        TeamAnlegen(liga, 2, "Dackeldorf", 3);
        TeamDaten& t = liga.team(2);
        t.Vereinsname.set("TSV Dackeldorf");
        SpielerAnlegen(liga, 5, "Hans", "Meier", 2, 1);
        SpielerAnlegen(liga, 7, "Eva", "Schulz", 2, 2, 1, "II/3");
        // A player with first name "9" and surname Kampflos stands in roster place 3, and the
        // export copies it like any other record.
        SpielerAnlegen(liga, 9, "9", "Kampflos", 2, 3);
        liga.spieler(5).Jugend = 1;
        liga.spieler(5).GebDatum.set("01.02.1985");
        liga.spieler(7).SpielerNr.set("4711");
        t.AufstellungAktiv[0] = 1;
        t.Aufstellung[0][0] = {7, 1};
        t.Aufstellung[0][1] = {5, 1};
        t.Aufstellung[0][2] = {77, 1};  // not in the roster
        t.Anschriften[0].Name.set("Meier");
        t.Anschriften[1].Strasse.set("Hallenweg 1");
        t.Anschriften[5].Bank.set("Sparkasse");
        t.Homepage.set("www.tsv-dackeldorf.de");
        t.Zeit.set("19:30");
        t.Ballfarbe.set("weiß");
        t.SperrName[0].set("Gesperrt");
        // The season becomes the prefix of the export file name.
        liga.Einstellungen.Saison.set(2009);
    }
};

TEST_F(TeamDateiTest, ExportSchreibtDenSlotUndDieKaderspielerUnterDemVereinsnamen) {
    Dackeldorf(l);
    // One Ja answers the export question. No file exists yet, so no replace question follows.
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 2));

    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{
                  "Soll das Team TSV Dackeldorf 3 exportiert werden ?",
                  "Das Team wurde in der Datei \"2009 TSV Dackeldorf 3.Team\" gespeichert "
                  "(ZEMO-Temp-Verzeichnis) !"}));
    const std::string d = DateiInhalt(temp() / "2009 TSV Dackeldorf 3.Team");
    // 5904 = 3024 bytes of TeamDaten plus 30 player records of 96 bytes. A roster of three leaves
    // 27 zeroed records at the end.
    ASSERT_EQ(d.size(), 5904u);
    EXPECT_EQ(d.substr(0, 3024), Bytes(l.team(2)));
    // Player records follow roster order, not player numbers.
    EXPECT_EQ(d.substr(3024, 96), Bytes(l.spieler(5)));
    EXPECT_EQ(d.substr(3024 + 96, 96), Bytes(l.spieler(7)));
    EXPECT_EQ(d.substr(3024 + 2 * 96, 96), Bytes(l.spieler(9)));
    EXPECT_EQ(d.substr(3024 + 3 * 96), std::string(27 * 96, '\0'));
}

TEST_F(TeamDateiTest, TeamNummerEinsUndAbsageSchreibenNichtsBzwOhneNummer) {
    TeamAnlegen(l, 1, "Adler");
    l.team(1).Vereinsname.set("SV Adler");
    u.benutzer.antworten = {Antwort::Nein};
    // Answering Nein returns false before anything is written, so the Temp folder stays empty.
    EXPECT_FALSE(TeamExportieren(u.a(), 1));
    EXPECT_TRUE(fs::is_empty(temp()));

    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 1));
    // Without a season set, the name takes the league's default season, and a team with number one
    // gets no number after the club name.
    EXPECT_TRUE(fs::exists(temp() / "2026 SV Adler.Team"));
}

TEST_F(TeamDateiTest, ExportLegtDenTempOrdnerAnUndMeldetSchreibfehler) {
    TeamAnlegen(l, 1, "Adler");
    // With the Temp folder gone, the export creates it instead of failing.
    fs::remove_all(temp());
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 1));
    // The club name is the one TeamAnlegen leaves when none is set. Its final dot plus the
    // extension gives the double dot.
    EXPECT_TRUE(fs::exists(temp() / "2026 Adler e.V..Team"));

    // A file where the folder should be: nothing can be written.
    fs::remove_all(temp());
    DateiSchreiben(temp(), "kein Ordner");
    u.benutzer.protokoll.clear();
    u.benutzer.antworten = {Antwort::Ja};
    // The failure shows an error message and leaves the file that blocks the folder untouched.
    EXPECT_FALSE(TeamExportieren(u.a(), 1));
    EXPECT_EQ(u.benutzer.letzterText(), "FEHLER BEIM SPEICHERN");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(DateiInhalt(temp()), "kein Ordner");
}

TEST(SichererDateiname, MachtAusFremdemTextEinenNamenImOrdner) {
    // Each pair is input and expected output. Path separators and control characters become
    // underscores, and so do leading dots, while later dots and non-ASCII letters stay. An empty
    // name becomes a single underscore.
    const std::pair<const char*, const char*> faelle[] = {
        {"TSV Dackeldorf 3", "TSV Dackeldorf 3"},
        {"Mühlheim", "Mühlheim"},
        {"../../etc/passwd", "___.._etc_passwd"},
        {"a\\b", "a_b"},
        {"..", "__"},
        {".versteckt", "_versteckt"},
        {"a..b", "a..b"},
        {"x\x01y\x7f", "x_y_"},
        {"\xC2\x85Z", "_Z"},  // C1 control character
        {"", "_"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(SichererDateiname(ein), aus) << ein;
}

TEST_F(TeamDateiTest, GefaehrlicheVereinsnamenSchreibenNurInDenTempOrdner) {
    TeamAnlegen(l, 1, "Adler");
    // Absolute paths, parent references, backslashes, a leading dot and a name made only of
    // control characters.
    const char* namen[] = {"../../Files/Liga", "/tmp/x", "..", ".x", "a\\..\\b", "\n\r\t"};
    const auto vorher = AlleDateien(u.ordner.pfad());
    std::set<std::string> neu;
    for (const char* name : namen) {
        // setRoh puts the text into the field as given.
        l.team(1).Vereinsname.setRoh(name);
        u.benutzer.antworten = {Antwort::Ja};
        // Every name gives a distinct file, so the six exports add six files.
        ASSERT_TRUE(TeamExportieren(u.a(), 1)) << name;
    }
    for (const auto& f : AlleDateien(u.ordner.pfad()))
        if (!vorher.count(f)) neu.insert(f);
    ASSERT_EQ(neu.size(), std::size(namen));
    for (const auto& f : neu) {
        // Every new file sits directly in Temp and starts with the season prefix, so no name left
        // the folder or lost its prefix.
        EXPECT_EQ(fs::path(f).parent_path(), "Temp") << f;
        EXPECT_EQ(fs::path(f).filename().string().rfind("2026 ", 0), 0u) << f;
    }
}

TEST_F(TeamDateiTest, VorhandeneDateiWirdNurNachRueckfrageErsetzt) {
    // "A/B" and "A_B" give the same file name.
    TeamAnlegen(l, 1, "Eins");
    TeamAnlegen(l, 2, "Zwei");
    l.team(1).Vereinsname.set("A/B");
    l.team(2).Vereinsname.set("A_B");
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 1));
    // Both club names give this name, since "/" becomes "_".
    const fs::path datei = temp() / "2026 A_B.Team";
    const std::string erste = DateiInhalt(datei);

    u.benutzer.protokoll.clear();
    // The first Ja confirms the export and the second answers the replace question. Nein keeps the
    // first team's bytes.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    EXPECT_FALSE(TeamExportieren(u.a(), 2));
    EXPECT_EQ(u.benutzer.texte().back(),
              "Die Datei \"2026 A_B.Team\" gibt es bereits im ZEMO-Temp-Verzeichnis.\r"
              "Soll sie ersetzt werden ?");
    EXPECT_EQ(DateiInhalt(datei), erste);

    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    // With both answers Ja, the file now holds team 2.
    ASSERT_TRUE(TeamExportieren(u.a(), 2));
    EXPECT_EQ(DateiInhalt(datei).substr(0, 3024), Bytes(l.team(2)));

    // A link in the Temp folder is replaced itself; the file it points to stays as it was.
    const fs::path draussen = u.ordner / "draussen.txt";
    DateiSchreiben(draussen, "bleibt");
    fs::remove(datei);
    // The export file is swapped for a link to a file outside Temp.
    fs::create_symlink(draussen, datei);
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 2));
    EXPECT_EQ(DateiInhalt(draussen), "bleibt");
    // The link was replaced by a regular file of full export size.
    EXPECT_FALSE(fs::is_symlink(datei));
    EXPECT_EQ(fs::file_size(datei), 5904u);
}

TEST_F(TeamDateiTest, ExportUndImportGebenDasTeamMitNeuenSpielernummernZurueck) {
    Dackeldorf(l);
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 2));
    const fs::path datei = temp() / "2009 TSV Dackeldorf 3.Team";
    // A full copy of the league before the reset, for comparing records afterwards.
    const auto original = std::make_unique<LigaDaten>(l);
    // LigaReset empties the league, so the import runs against a fresh one.
    LigaReset(l, u.a().pfade, u.uhr.heute());

    // The target league: two teams, player slots 1, 2 and 4 taken.
    TeamAnlegen(l, 1, "Bären");
    TeamAnlegen(l, 2, "Cobra");
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    SpielerAnlegen(l, 2, "B", "Zwei", 1, 2);
    SpielerAnlegen(l, 4, "D", "Vier", 2, 1);
    // Remarks an earlier team and player left in the slots that will be taken.
    l.Einstellungen.DateiName.set("Liga");
    const fs::path seiten = u.ordner / "Files/Liga";
    DateiSchreiben(seiten / "Verein_3_Int.txt", "alt\r\n");
    DateiSchreiben(seiten / "Spieler_5.txt", "alt\r\n");
    // Slot 7 stays free after the import, so its remark must survive.
    DateiSchreiben(seiten / "Spieler_7.txt", "bleibt\r\n");
    u.benutzer.protokoll.clear();
    u.benutzer.dateien = {datei};
    // The import returns the team slot it used. Slots 1 and 2 are taken, so it returns 3.
    ASSERT_EQ(TeamImportieren(u.a()), 3);
    // The open dialog filters for .Team files and starts in Temp.
    EXPECT_EQ(u.benutzer.letzterFilter, "ZEMO Team Dateien (*.Team)|*.Team");
    EXPECT_EQ(u.benutzer.letzterStart, temp());
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Die Mannschaft wurde erfolgreich importiert"});

    // Players in the free slots 3, 5, 6 in roster order, records byte for byte.
    const TeamDaten& t = l.team(3);
    // With slots 1, 2 and 4 taken, the free player slots are 3, 5 and 6. Old players 5, 7 and 9
    // fill them in roster order.
    const int neu[] = {3, 5, 6};
    const int alt[] = {5, 7, 9};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(t.Kader[k - 1].Spieler, neu[k - 1]);
        EXPECT_EQ(Bytes(l.spieler(neu[k - 1])), Bytes(original->spieler(alt[k - 1])));
    }
    EXPECT_EQ(t.Kader[3].Spieler, 0);
    // Remark files of slots that got new occupants are deleted, so notes of an earlier team or
    // player do not attach to the imported ones.
    EXPECT_FALSE(fs::exists(seiten / "Verein_3_Int.txt"));
    EXPECT_FALSE(fs::exists(seiten / "Spieler_5.txt"));
    EXPECT_TRUE(fs::exists(seiten / "Spieler_7.txt"));
    // The line-up list follows its players; a number not in the roster is dropped.
    EXPECT_EQ(t.Aufstellung[0][0].Spieler, 5);
    // Old 7 became 5 and old 5 became 3. 77 has no mapping, so it became 0.
    EXPECT_EQ(t.Aufstellung[0][1].Spieler, 3);
    EXPECT_EQ(t.Aufstellung[0][2].Spieler, 0);

    // Apart from the player numbers, the slot is the exported one.
    TeamDaten erwartet = original->team(2);
    for (int k = 1; k <= 3; ++k) erwartet.Kader[k - 1].Spieler = static_cast<u8>(neu[k - 1]);
    erwartet.Aufstellung[0][0].Spieler = 5;
    erwartet.Aufstellung[0][1].Spieler = 3;
    erwartet.Aufstellung[0][2].Spieler = 0;
    EXPECT_EQ(Bytes(t), Bytes(erwartet));
    EXPECT_EQ(t.Kader[1].Ersatz.get(), "II/3");
    EXPECT_EQ(t.SperrName[0].get(), "Gesperrt");

    // Exported again, the file holds the same team and players.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    // Setting the season back makes the re-export hit the same file name, hence the second Ja for
    // replacing it.
    l.Einstellungen.Saison.set(2009);
    ASSERT_TRUE(TeamExportieren(u.a(), 3));
    const std::string zweite = DateiInhalt(datei);
    EXPECT_EQ(zweite.substr(0, 3024), Bytes(t));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(zweite.substr(3024 + (k - 1) * 96, 96), Bytes(original->spieler(alt[k - 1])));
}

TEST_F(TeamDateiTest, VorhandenesTeamGleichenNamensUndNummerWirdAbgewiesen) {
    Dackeldorf(l);
    u.benutzer.antworten = {Antwort::Ja};
    ASSERT_TRUE(TeamExportieren(u.a(), 2));
    // LigaBytes snapshots the whole league, so a rejected import can be shown to change nothing.
    const std::string vorher = LigaBytes(l);

    u.benutzer.protokoll.clear();
    u.benutzer.dateien = {temp() / "2009 TSV Dackeldorf 3.Team"};
    // The file's team has the same Name and TeamNr as team 2, and 0 means no slot was used.
    EXPECT_EQ(TeamImportieren(u.a()), 0);
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "Es gibt bereits ein Team Dackeldorf (III) !\rDer Import wurde abgebrochen !"});
    EXPECT_EQ(LigaBytes(l), vorher);

    // Another number of the same club is welcome.
    l.team(2).TeamNr = 2;
    u.benutzer.protokoll.clear();
    // TeamDateiImportieren imports a given path without the file dialog.
    EXPECT_EQ(TeamDateiImportieren(u.a(), temp() / "2009 TSV Dackeldorf 3.Team"), 3);
    EXPECT_EQ(l.team(3).Name.get(), "Dackeldorf");
}

TEST_F(TeamDateiTest, KurzeLangeUndNamenloseDateienAendernNichts) {
    Dackeldorf(l);
    // TeamDateiBauen gives the in-memory image of an export, so sizes can be varied around it.
    const TeamDatei gut = TeamDateiBauen(l, 2);
    const std::string bytes(reinterpret_cast<const char*>(&gut), sizeof gut);
    TeamDatei namenlos = gut;
    namenlos.Team.Name.leeren();
    // Lengths one byte around the old 4132-byte layout and the 5904-byte layout are refused. So
    // are an empty file, doubled content and a file whose team has no name.
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"leer", ""},
        {"kurz", bytes.substr(0, 100)},
        {"4131", bytes.substr(0, 4131)},
        {"4133", bytes.substr(0, 4133)},
        {"5903", bytes.substr(0, 5903)},
        {"5905", bytes + "x"},
        {"doppelt", bytes + bytes},
        {"namenlos", std::string(reinterpret_cast<const char*>(&namenlos), sizeof namenlos)},
    };
    l.team(2).Name.set("Anders");  // the file's team is not in the league
    const std::string vorher = LigaBytes(l);
    // Each bad file gives the one general error and leaves the league bytes unchanged.
    for (const auto& [name, inhalt] : faelle) {
        const fs::path datei = temp() / (name + ".Team");
        DateiSchreiben(datei, inhalt);
        u.benutzer.protokoll.clear();
        EXPECT_EQ(TeamDateiImportieren(u.a(), datei), 0) << name;
        EXPECT_EQ(u.benutzer.texte(),
                  std::vector<std::string>{
                      "Es trat ein Fehler auf ! Das Team konnte nicht importiert werden !"})
            << name;
        EXPECT_EQ(LigaBytes(l), vorher) << name;
    }
    u.benutzer.protokoll.clear();
    // A missing file also gives exactly one message and no change.
    EXPECT_EQ(TeamDateiImportieren(u.a(), temp() / "fehlt.Team"), 0);
    EXPECT_EQ(u.benutzer.texte().size(), 1u);
    EXPECT_EQ(LigaBytes(l), vorher);

    // Cancelling the file dialog does nothing at all.
    u.benutzer.protokoll.clear();
    // nullopt answers the file dialog. The import returns 0 and shows no message.
    u.benutzer.dateien = {std::nullopt};
    EXPECT_EQ(TeamImportieren(u.a()), 0);
    EXPECT_TRUE(u.benutzer.texte().empty());
}

TEST_F(TeamDateiTest, OhneFreienTeamSlotWirdAbgewiesen) {
    Dackeldorf(l);
    const TeamDatei d = TeamDateiBauen(l, 2);
    DateiSchreiben(temp() / "t.Team", std::string(reinterpret_cast<const char*>(&d), sizeof d));
    // Every team slot up to kTeams is filled, so no slot is free for the import.
    for (int t = 1; t <= kTeams; ++t) TeamAnlegen(l, t, "Team" + std::to_string(t));
    const std::string vorher = LigaBytes(l);
    EXPECT_EQ(TeamDateiImportieren(u.a(), temp() / "t.Team"), 0);
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "Es trat ein Fehler auf ! Die maximale Zahl für Teams wurde überschritten !"});
    EXPECT_EQ(LigaBytes(l), vorher);
}

TEST_F(TeamDateiTest, BeiVierFreienSpielerSlotsBleibenTeamUndVierSpieler) {
    TeamAnlegen(l, 1, "Quelle");
    // Six players, in player slots 11 to 16 and roster places 1 to 6 of team 1.
    for (int k = 1; k <= 6; ++k) SpielerAnlegen(l, 10 + k, "V", "S" + std::to_string(k), 1, k);
    l.team(1).Aufstellung[0][0] = {16, 1};  // the sixth player, who does not come
    l.team(1).Aufstellung[0][1] = {12, 1};
    const TeamDatei d = TeamDateiBauen(l, 1);
    DateiSchreiben(temp() / "t.Team", std::string(reinterpret_cast<const char*>(&d), sizeof d));

    LigaReset(l, u.a().pfade, u.uhr.heute());
    TeamAnlegen(l, 1, "Voll");
    // Every player slot except 3, 100, 101 and 250 is marked taken. The first kKaderPlaetze of
    // them are put in team 1's roster.
    int k = 0;
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (p != 3 && p != 100 && p != 101 && p != 250) {
            l.spieler(p).Nachname.set("Belegt");
            if (k < kKaderPlaetze) l.team(1).Kader[k++].Spieler = static_cast<u8>(p);
        }
    // The team still lands in slot 2 and the call returns 2, with a message that the player limit
    // was reached.
    EXPECT_EQ(TeamDateiImportieren(u.a(), temp() / "t.Team"), 2);
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{
                  "Es trat ein Fehler auf ! Die maximale Anzahl von Spielern wurde erreicht !"});
    const TeamDaten& t = l.team(2);
    EXPECT_EQ(t.Name.get(), "Quelle");
    // The four free slots are filled in ascending order by the first four roster places. Players 5
    // and 6 are left out.
    const int slots[] = {3, 100, 101, 250};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.Kader[i].Spieler, slots[i]);
        EXPECT_EQ(l.spieler(slots[i]).Nachname.get(), "S" + std::to_string(i + 1));
    }
    for (int i = 4; i < kKaderPlaetze; ++i) EXPECT_EQ(t.Kader[i].Spieler, 0) << i;
    // Line-up entry 16 pointed at a dropped player and becomes 0. 12 was the second player and is
    // now 100.
    EXPECT_EQ(t.Aufstellung[0][0].Spieler, 0);
    EXPECT_EQ(t.Aufstellung[0][1].Spieler, 100);
}

TEST_F(TeamDateiTest, VereinswechselVerweiseFolgenIhrenSpielern) {
    TeamAnlegen(l, 1, "Quelle");
    SpielerAnlegen(l, 20, "A", "Alt", 1, 1);
    SpielerAnlegen(l, 30, "A", "Neu", 1, 2);
    SpielerAnlegen(l, 40, "B", "Weg", 1, 3);
    // Players 20 and 30 point at each other, positive on one side and negative on the other.
    l.spieler(20).Wechsel.set(30);
    l.spieler(30).Wechsel.set(-20);
    l.spieler(40).Wechsel.set(-99);  // its partner stays in the other league
    const TeamDatei d = TeamDateiBauen(l, 1);
    DateiSchreiben(temp() / "t.Team", std::string(reinterpret_cast<const char*>(&d), sizeof d));
    LigaReset(l, u.a().pfade, u.uhr.heute());
    // After the reset the three players take slots 1 to 3 in roster order.
    ASSERT_EQ(TeamDateiImportieren(u.a(), temp() / "t.Team"), 1);
    // 20 became 1 and 30 became 2, so 30 turns into 2 and -20 into -1 with its sign kept. -99 has
    // no player in the file and is cleared to 0.
    EXPECT_EQ(l.spieler(1).Wechsel.get(), 2);
    EXPECT_EQ(l.spieler(2).Wechsel.get(), -1);
    EXPECT_EQ(l.spieler(3).Wechsel.get(), 0);
}

TEST_F(TeamDateiTest, AlteTeamdateiWirdFeldweiseUebernommen) {
    // An older export of 4132 bytes: a team header of 1492 bytes, then 30 player records of 88
    // bytes each.
    std::string b(4132, '\0');
    // Text fields in this layout are a length byte followed by the characters.
    auto text = [&](std::size_t off, const std::string& s) {
        b[off] = static_cast<char>(s.size());
        std::memcpy(&b[off + 1], s.data(), s.size());
    };
    text(0, "Dackeldorf");
    text(21, "TSV Dackeldorf");
    b[57] = 2;
    b[58] = 33;         // roster entry 1: player 33 of the old league
    b[58 + 9] = 44;     // entry 2
    b[58 + 9 + 1] = 1;  // kind 1
    text(58 + 9 + 2, "I/4");
    b[328] = 44;  // first line-up list
    b[329] = 1;
    b[508] = 1;
    text(511, "Meier");           // first address: name
    text(511 + 78, "Dorf");       // town
    text(511 + 152, "m@x.de");    // e-mail
    text(511 + 245, "Kasse");     // bank
    text(782, "Schulz");          // second address
    text(782 + 219, "12345678");  // bank code
    text(1053, "Sporthalle");     // hall
    text(1053 + 31, "Hallenweg 1");
    text(1053 + 57, "Dorf");
    text(1053 + 83, "0123");
    text(1152, "20:00");
    b[1158] = 4;
    b[1439] = 1;
    text(1440, "X-1");
    text(1451, "www.dackel.de");
    // s1 and s2 are the first two player records. The offsets inside them give birth date,
    // surname, first name, player code and flag bytes.
    const std::size_t s1 = 1492, s2 = 1492 + 88;
    text(s1, "01.02.1985");
    text(s1 + 11, "Meier");
    text(s1 + 37, "Hans");
    text(s1 + 63, "17");
    b[s1 + 79] = 1;  // Jugend
    b[s1 + 84] = 1;  // Gesperrt
    text(s2 + 11, "Schulz");
    text(s2 + 37, "Eva");
    b[s2 + 83] = 1;  // Weiblich
    DateiSchreiben(temp() / "alt.Team", b);

    // The free slot still holds an earlier team's addresses and a player slot stale flags.
    TeamAnlegen(l, 1, "Adler");
    l.team(2).Anschriften[4].Name.set("Alt");
    l.team(2).Anschriften[1].Fax.set("999");
    l.spieler(1).JES = 1;
    l.spieler(1).JuFo = 1;
    // Slot 2 is the first free team slot. Old players 33 and 44 become players 1 and 2.
    ASSERT_EQ(TeamDateiImportieren(u.a(), temp() / "alt.Team"), 2);
    EXPECT_EQ(u.benutzer.letzterText(), "Die Mannschaft wurde erfolgreich importiert");

    const TeamDaten& t = l.team(2);
    EXPECT_EQ(t.Name.get(), "Dackeldorf");
    EXPECT_EQ(t.Vereinsname.get(), "TSV Dackeldorf");
    EXPECT_EQ(t.TeamNr, 2);
    // Roster and line-up references were renumbered, so old 44 is now 2.
    EXPECT_EQ(t.Kader[0].Spieler, 1);
    EXPECT_EQ(t.Kader[1].Spieler, 2);
    EXPECT_EQ(t.Kader[1].ErsatzKenn, 1);
    EXPECT_EQ(t.Kader[1].Ersatz.get(), "I/4");
    EXPECT_EQ(t.Aufstellung[0][0].Spieler, 2);
    EXPECT_EQ(t.AufstellungAktiv[0], 1);
    // The first and second old addresses go to Anschriften 0 and 2, and the hall goes to
    // Anschriften 1.
    EXPECT_EQ(t.Anschriften[0].Name.get(), "Meier");
    EXPECT_EQ(t.Anschriften[0].Ort.get(), "Dorf");
    EXPECT_EQ(t.Anschriften[0].EMail.get(), "m@x.de");
    EXPECT_EQ(t.Anschriften[0].Bank.get(), "Kasse");
    EXPECT_EQ(t.Anschriften[2].Name.get(), "Schulz");
    EXPECT_EQ(t.Anschriften[2].BLZ.get(), "12345678");
    EXPECT_EQ(t.Anschriften[1].Name.get(), "Sporthalle");
    EXPECT_EQ(t.Anschriften[1].Strasse.get(), "Hallenweg 1");
    EXPECT_EQ(t.Anschriften[1].Ort.get(), "Dorf");
    EXPECT_EQ(t.Anschriften[1].Telefon.get(), "0123");
    // Fields the old file does not set are cleared, not left over from the slot's earlier team.
    EXPECT_TRUE(t.Anschriften[1].Fax.leer());
    EXPECT_TRUE(t.Anschriften[4].Name.leer());
    EXPECT_EQ(t.Zeit.get(), "20:00");
    EXPECT_EQ(t.Spieltag, 4);
    EXPECT_EQ(t.Zurueckgezogen, 1);
    EXPECT_EQ(t.IndividNr.get(), "X-1");
    EXPECT_EQ(t.Homepage.get(), "www.dackel.de");

    const SpielerDaten& hans = l.spieler(1);
    EXPECT_EQ(hans.Nachname.get(), "Meier");
    EXPECT_EQ(hans.Vorname.get(), "Hans");
    EXPECT_EQ(hans.GebDatum.get(), "01.02.1985");
    EXPECT_EQ(hans.SpielerNr.get(), "17");
    EXPECT_EQ(hans.Jugend, 1);
    EXPECT_EQ(hans.Gesperrt, 1);
    // The stale flags of player slot 1 are cleared by the import.
    EXPECT_EQ(hans.JES, 0);
    EXPECT_EQ(hans.JuFo, 0);
    EXPECT_EQ(l.spieler(2).Nachname.get(), "Schulz");
    EXPECT_EQ(l.spieler(2).Weiblich, 1);
}

}  // namespace
}  // namespace zemo
