/*
 * Tests the team form's player dialogs from click to stored data. They cover adding a player by
 * hand, from another division's league file, or from another team of the same club, as well as
 * editing, deleting and moving roster entries. The fixture builds TSV I, TSV II and SC in a league
 * named Liga; Oeffnen shows the form and selects a team, and Neu presses the new-player button.
 * Answers to questions are queued before the click and every message is logged. Each test then
 * checks the league bytes, the remark files in Files/Liga and the texts shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_editieren.h"
#include "teams/spieler_routinen.h"
#include "teams/team.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::SpielerAnlegen;
using test::TeamAnlegen;

// The league as raw bytes, so a test can show that a refused action changed nothing at all.
std::string Bytes(const LigaDaten& l) {
    return std::string(reinterpret_cast<const char*>(&l), sizeof l);
}

class Spieler : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    // The team form that each test drives through its click handlers, on the same environment as
    // the league data.
    Team team{u.a()};
    fs::path ordner() { return u.ordner / "Files/Liga"; }
    void SetUp() override {
        l.Einstellungen.DateiName.set("Liga");
        TeamAnlegen(l, 1, "TSV", 1);
        TeamAnlegen(l, 2, "TSV", 2);
        TeamAnlegen(l, 3, "SC", 1);
    }
    // Shows the form and selects team t; the team list takes a 0-based index, hence t - 1.
    void Oeffnen(int t = 1) {
        team.FormShow();
        team.TeamListeClick(t - 1);
    }
    // Presses the new-player button; a null result means the button is disabled, which this helper
    // records as a failed check.
    std::unique_ptr<NeuerSpieler> Neu() {
        auto d = team.NeuerSpielerClick();
        EXPECT_NE(d, nullptr);
        return d;
    }
};

TEST_F(Spieler, NeuerSpielerPruefungen) {
    Oeffnen();
    auto d = Neu();
    // Without birth dates in use, the date field starts disabled.
    EXPECT_FALSE(d->GebDatumAktiv);
    // An empty surname is refused first, and the focus moves to that field.
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie einen Nachnamen an !");
    EXPECT_EQ(d->Fokus, "Nachname");
    // The reserved surname is refused whatever its case.
    for (const char* name : {"Kampflos", "KAMPFLOS", "kampFlos"}) {
        d->Nachname = name;
        d->SpeichernClick();
        EXPECT_EQ(u.benutzer.letzterText(),
                  "Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
    }
    // A dialog opened after the setting changes has an enabled white date field. An impossible
    // date then blocks saving, writes no player and keeps the dialog open.
    l.Einstellungen.GebDatumPflicht = 1;
    auto g = Neu();
    EXPECT_TRUE(g->GebDatumAktiv);
    EXPECT_EQ(g->GebDatumFarbe, farbe::Weiss);
    g->Nachname = "Meier";
    g->GebDatum = "30.02.1980";
    g->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
    EXPECT_FALSE(l.spieler(1).belegt());
    EXPECT_FALSE(g->Geschlossen);
}

TEST_F(Spieler, NeuerSpielerWirdAufgenommen) {
    // With player numbers on, a new dialog starts the number field with the prefix, and the field
    // is enabled.
    l.Einstellungen.SplNummer = 1;
    l.Einstellungen.SplNummerPrefix.set("DE-");
    l.spieler(1).Gesperrt = 1;  // left by an earlier occupant of the slot
    l.spieler(1).Wechsel.set(5);
    // A stale remark file for slot 1, which must be deleted when the slot is reused.
    DateiSchreiben(ordner() / "Spieler_1.txt", "alter Vermerk\r\n");
    Oeffnen();
    auto d = Neu();
    EXPECT_EQ(d->SpielerNr, "DE-");
    EXPECT_TRUE(d->SpielerNrAktiv);
    d->Vorname = "Hans";
    d->Nachname = "Meier";
    d->SpielerNr = "DE-17";
    // A typed substitute code makes the new roster entry kind 1 with exactly that code.
    d->Ersatz = "III/6";
    d->Flags.Jugend = d->Flags.Reserve = d->Flags.JuFo = true;
    // Yes to the question about another player keeps the dialog open and clears it for the next
    // player.
    u.benutzer.antworten = {Antwort::Ja};
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Der Spieler Hans Meier wurde aufgenommen.\r\rWollen sie "
                                       "noch einen neuen Spieler aufnehmen ?"});
    const SpielerDaten& s = l.spieler(1);
    EXPECT_EQ(s.Nachname.get(), "Meier");
    EXPECT_EQ(s.Vorname.get(), "Hans");
    EXPECT_EQ(s.SpielerNr.get(), "DE-17");
    EXPECT_EQ(s.GebDatum.get(), "15.03.2026");  // no birth dates: today
    EXPECT_EQ(s.Jugend, 1);
    EXPECT_EQ(s.Reserve, 1);
    EXPECT_EQ(s.JuFo, 1);
    EXPECT_EQ(s.SES, 0);
    EXPECT_EQ(s.Gesperrt, 0);
    EXPECT_EQ(s.Wechsel.get(), 0);
    EXPECT_FALSE(fs::exists(ordner() / "Spieler_1.txt"));
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 1);
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 1);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "III/6");
    // "Yes": the dialog is empty again for the next player; the team shows the new line.
    EXPECT_FALSE(d->Geschlossen);
    EXPECT_TRUE(d->Nachname.empty());
    EXPECT_FALSE(d->Flags.Jugend);
    EXPECT_EQ(d->SpielerNr, "DE-");
    ASSERT_EQ(team.Kader.size(), 1u);
    // The roster line shows position and name, followed by one tag for each of the three flags
    // set.
    EXPECT_EQ(team.Kader[0].Text, "1. Hans Meier (JFG) (RES) (JFö)");

    l.Einstellungen.GebDatumPflicht = 1;
    auto g = Neu();
    g->Nachname = "Neu";
    // A short date is normalised on saving: 1.2.85 becomes 01.02.1985.
    g->GebDatum = "1.2.85";
    // No to the follow-up question closes the dialog.
    u.benutzer.antworten = {Antwort::Nein};
    g->SpeichernClick();
    EXPECT_TRUE(g->Geschlossen);
    EXPECT_EQ(l.spieler(2).GebDatum.get(), "01.02.1985");
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 2);  // an own player goes before the substitute
    EXPECT_EQ(team.KaderPosition, 1);
}

TEST_F(Spieler, GleicherNameFragtNach) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1);
    Oeffnen();
    auto d = Neu();
    d->Vorname = "Hans";
    d->Nachname = "Meier";
    // Cancel at the same-name question writes nothing and leaves the dialog open.
    u.benutzer.antworten = {Antwort::Abbrechen};
    const std::string vorher = Bytes(l);
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Den Spieler Hans Meier gibt es bereits bei\rTSV. Wollen Sie diesen Spieler als\r"
              "Ersatzspieler hinzufügen, wählen sie ihn aus der Box aus.\r\r"
              "Ist der Spieler ein ganz anderer Spieler ???\r");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Information);
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::JaAbbrechen);
    EXPECT_EQ(Bytes(l), vorher);
    // Yes adds a second Hans Meier in the next free slot, and No then answers the question about
    // another player.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    d->SpeichernClick();
    EXPECT_EQ(l.spieler(2).Nachname.get(), "Meier");
    EXPECT_EQ(l.spieler(2).Vorname.get(), "Hans");
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 2);
}

TEST_F(Spieler, NeuerSpielerInDerAufstellungsliste) {
    // The clock is set to March and then to September. The new player enters the active list 2
    // hidden in March and shown in September. The second round runs on the league the first one
    // changed, so its player takes slot 2 and place 2.
    for (const auto& [monat, anzeigen] : {std::pair{3, 0}, std::pair{9, 1}}) {
        l.team(1).AufstellungAktiv[1] = 1;
        u.uhr.stellen(DatumWert(2026, monat, 15));
        Oeffnen();
        auto d = Neu();
        d->Nachname = "Monat" + std::to_string(monat);
        u.benutzer.antworten = {Antwort::Nein};
        d->SpeichernClick();
        const int p = monat == 3 ? 1 : 2;
        const int k = monat == 3 ? 0 : 1;
        EXPECT_EQ(l.team(1).Aufstellung[1][k].Spieler, p);
        EXPECT_EQ(l.team(1).Aufstellung[1][k].Anzeigen, anzeigen) << monat;
        EXPECT_EQ(l.team(1).Aufstellung[0][0].Spieler, 0);  // lists not in use stay empty
    }
}

TEST_F(Spieler, EigenerSpielerVorDenErsatzspielern) {
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    SpielerAnlegen(l, 2, "B", "Zwei", 1, 2);
    SpielerAnlegen(l, 3, "C", "Drei", 1, 3);
    // Below the own players stand a typed substitute (kind 1) and the pseudo-player, which a new
    // own player may pass.
    SpielerAnlegen(l, 4, "D", "Ersatz", 1, 4, 1, "II/1");
    SpielerAnlegen(l, 5, "5", "Kampflos", 1, 5);
    SpielerAnlegen(l, 6, "E", "Jes", 2, 1);
    // Player 6 is a kind-2 substitute at place 6 with JES set.
    SpielerAnlegen(l, 6, "E", "Jes", 1, 6, 2, "II/1");
    l.spieler(6).JES = 1;
    // The move stops at the first entry that is neither a substitute without JES nor the
    // pseudo-player: here the youth substitute right above.
    Oeffnen();
    auto d = Neu();
    d->Nachname = "Neu";
    u.benutzer.antworten = {Antwort::Nein};
    d->SpeichernClick();
    EXPECT_EQ(l.team(1).Kader[6].Spieler, 7);  // behind the JES entry, nothing moved

    // Removing the new player and the JES entry leaves the own players, the typed substitute and
    // the pseudo-player. The next new player then moves up past both of them to position 4.
    KaderEintragEntfernen(l, 1, 7);
    KaderEintragEntfernen(l, 1, 6);
    auto e = Neu();
    e->Nachname = "Neu2";
    u.benutzer.antworten = {Antwort::Nein};
    e->SpeichernClick();
    const int p = l.team(1).Kader[3].Spieler;
    EXPECT_EQ(l.spieler(p).Nachname.get(), "Neu2");  // position 4, before the substitute
    EXPECT_EQ(l.team(1).Kader[4].Spieler, 4);
    EXPECT_EQ(l.team(1).Kader[5].Spieler, 5);
    EXPECT_EQ(team.KaderPosition, 4);
}

TEST_F(Spieler, AlleSpielerSlotsBelegtSchreibtNichts) {
    // Every slot stands in a roster, or opening the dialog would free it as an orphan.
    for (int t = 4; t <= 10; ++t) TeamAnlegen(l, t, "T" + std::to_string(t));
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    // Slots 2 onward fill teams 2 to 10, thirty at a time; for example, slot 32 lands at team 3,
    // position 1.
    for (int p = 2; p <= kSpielerSlots; ++p)
        SpielerAnlegen(l, p, "V", "N" + std::to_string(p), 2 + (p - 2) / 30, 1 + (p - 2) % 30);
    Oeffnen();
    // The precondition for this test: no free player slot remains.
    ASSERT_EQ(ErsterFreierSpielerSlot(l), 0);
    const std::string vorher = Bytes(l);
    auto d = Neu();
    d->Vorname = "Hans";  // even a name that exists: no question, no write
    d->Nachname = "Meier";
    // The no-slot message comes before the same-name question, and the dialog stays open.
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{kKeinSpielerSlot});
    EXPECT_EQ(Bytes(l), vorher);
    EXPECT_FALSE(d->Geschlossen);

    // The pseudo-player button hits the same limit and also writes nothing.
    team.KampflosSpielerClick();
    EXPECT_EQ(u.benutzer.letzterText(), kKeinSpielerSlot);
    EXPECT_EQ(Bytes(l), vorher);
}

TEST_F(Spieler, VollerKaderSchreibtNichts) {
    // Thirty entries fill team 1's roster completely.
    for (int k = 1; k <= 30; ++k) SpielerAnlegen(l, k, "V", "N" + std::to_string(k), 1, k);
    Oeffnen();
    EXPECT_EQ(team.NeuerSpielerClick(), nullptr);  // the button is disabled
    const std::string vorher = Bytes(l);
    // A dialog built directly still refuses to save, shows the no-room message and writes nothing.
    NeuerSpieler d(u.a(), 1);
    d.Nachname = "Zuviel";
    d.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), kKeinSpielerPlatz);
    EXPECT_EQ(Bytes(l), vorher);
}

TEST_F(Spieler, KampflosSpielerUeberDenDialog) {
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    Oeffnen();
    // Each click adds a new pseudo-player after the last entry, named after its slot and shown as
    // KAMPFLOS, and moves the cursor to it.
    team.KampflosSpielerClick();
    team.KampflosSpielerClick();
    ASSERT_EQ(team.Kader.size(), 3u);
    EXPECT_EQ(team.Kader[1].Text, "2. KAMPFLOS");
    EXPECT_EQ(team.Kader[2].Text, "3. KAMPFLOS");
    EXPECT_EQ(team.KaderPosition, 3);
    EXPECT_EQ(l.spieler(3).Vorname.get(), "3");
    // The roster list takes a 1-based position, so 2 selects the first pseudo-player; editing it
    // opens no dialog, only a message.
    auto e = (team.KaderListeClick(2), team.SpielerBearbeitenClick());
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(u.benutzer.letzterText(), "Der \"Kampflos\"-Spieler kann nicht editiert werden.");
}

// --- way 2: players of other divisions --------------------------------------------------------

TEST_F(Spieler, SpielerAusAnderenLigen) {
    auto fremd = std::make_unique<LigaDaten>();
    // A second league, reset with the same paths and today's date, is saved as .Lga files next to
    // the own league.
    LigaReset(*fremd, u.a().pfade, u.uhr.heute());
    fremd->Einstellungen.GebDatumPflicht = 1;
    TeamAnlegen(*fremd, 1, "Post SV", 3);
    SpielerAnlegen(*fremd, 1, "Zoe", "Zander", 1, 1);
    fremd->spieler(1).GebDatum.set("02.03.1990");
    fremd->spieler(1).SES = 1;
    fremd->spieler(1).Gesperrt = 1;
    SpielerAnlegen(*fremd, 2, "Anna", "Abel", 1, 2, 1, "IV/2");
    SpielerAnlegen(*fremd, 3, "3", "Kampflos", 1, 3);
    SpielerAnlegen(*fremd, 4, "Neu", "Gewechselt", 1, 4);
    // Player 4 carries a negative change link and, like the pseudo-player, must not be offered.
    fremd->spieler(4).Wechsel.set(-9);
    DateiSchreiben(u.ordner / "Files/Bezirk.Lga", LigaBytes(*fremd));
    fremd->Einstellungen.Saison.set(0);
    DateiSchreiben(u.ordner / "Files/OhneSaison.Lga", LigaBytes(*fremd));
    DateiSchreiben(u.ordner / "Files/Kaputt.Lga", "zu kurz");
    DateiSchreiben(u.ordner / "Files/Liga.Lga", LigaBytes(l));  // the own league
    SpielerAnlegen(l, 10, "X", "Eigen", 1, 1);

    Oeffnen();
    auto d = Neu();
    // Only Bezirk is read; files with season 0, files too short to hold a league, and the own
    // league are skipped. Entries show surname, first name and the other division's team, sorted
    // by name.
    EXPECT_EQ(d->Weg2Liste,
              (std::vector<std::string>{"Abel, Anna (Post SV III)", "Zander, Zoe (Post SV III)"}));
    d->Weg2HilfeClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Über diese Option können sie Spielerdaten aus einer anderen Staffel übernehmen.\r"
              "Folgende Staffeln wurden erfolgreich eingelesen :\r- Bezirk\r");
    // Choosing Zoe copies her names and her SES flag. The code names her place in the other
    // division: team III, position 1.
    d->Weg2Change(1);
    EXPECT_EQ(d->Nachname, "Zander");
    EXPECT_EQ(d->Vorname, "Zoe");
    EXPECT_TRUE(d->Flags.SES);
    EXPECT_EQ(d->GebDatum, "");  // this league does not enter birth dates
    EXPECT_EQ(d->Ersatz, "III/1");
    d->Weg2Change(0);
    EXPECT_EQ(d->Ersatz, "IV/2");  // the entry's own code
    u.benutzer.antworten = {Antwort::Nein};
    d->SpeichernClick();
    EXPECT_EQ(l.spieler(1).Nachname.get(), "Abel");
    // A player taken from another division enters as a kind-1 entry carrying that code.
    EXPECT_EQ(l.team(1).Kader[1].ErsatzKenn, 1);
    EXPECT_EQ(l.team(1).Kader[1].Ersatz.get(), "IV/2");

    // The list is read once: a file added later does not show until the program restarts.
    fs::remove(u.ordner / "Files/Bezirk.Lga");
    auto e = Neu();
    EXPECT_EQ(e->Weg2Liste.size(), 2u);

    u.a().FremdSpielerListe.reset();  // as after a restart
    l.Einstellungen.GebDatumPflicht = 1;
    // A new read after the reset finds Bezirk.Lga again, but with season 0 it is left out.
    DateiSchreiben(u.ordner / "Files/Bezirk.Lga", LigaBytes(*fremd));  // season 0 now
    auto f = Neu();
    EXPECT_TRUE(f->Weg2Liste.empty());
}

// Taken over are the flags the other division keeps for the player; his lock stays there, and
// the boxes of the previous season and of youth promotion stay as the user set them here.
// The list of the other divisions belongs to one program run: a second one reads the files
// again.
TEST_F(Spieler, AndereLigaFlagsUndListeJeProgrammlauf) {
    auto fremd = std::make_unique<LigaDaten>();
    LigaReset(*fremd, u.a().pfade, u.uhr.heute());
    TeamAnlegen(*fremd, 1, "Post SV", 1);
    SpielerAnlegen(*fremd, 1, "Zoe", "Zander", 1, 1);
    SpielerDaten& z = fremd->spieler(1);
    z.Jugend = z.Sperrvermerk = z.Reserve = z.SES = z.Weiblich = z.JES = 1;
    z.Gesperrt = z.WenigSpiele = z.JuFo = 1;
    DateiSchreiben(u.ordner / "Files/Bezirk.Lga", LigaBytes(*fremd));

    Oeffnen();
    auto d = Neu();
    // A box set by the user before choosing the player, used to show it survives the choice.
    d->Flags.WenigSpiele = true;
    d->Weg2Change(0);
    const SpielerFlags& f = d->Flags;
    EXPECT_TRUE(f.Jugend && f.Sperrvermerk && f.Reserve && f.SES && f.Weiblich && f.JES);
    EXPECT_FALSE(f.Gesperrt);
    EXPECT_TRUE(f.WenigSpiele);
    EXPECT_FALSE(f.JuFo);
    u.benutzer.antworten = {Antwort::Nein};
    d->SpeichernClick();
    // The saved player is not locked but keeps JES from the other division.
    EXPECT_EQ(l.spieler(1).Gesperrt, 0);
    EXPECT_EQ(l.spieler(1).JES, 1);

    fs::remove(u.ordner / "Files/Bezirk.Lga");
    EXPECT_EQ(Neu()->Weg2Liste.size(), 1u);  // kept for this run
    // A second program run gets the same user, clock and paths and a copy of this league, so only
    // the other-division list differs.
    Anwendung zweiterLauf(u.benutzer, u.uhr, u.a().pfade);
    *zweiterLauf.liga = l;
    EXPECT_TRUE(NeuerSpieler(zweiterLauf, 1).Weg2Liste.empty());
}

TEST_F(Spieler, GeburtsdatumAusAndererLigaWennBeideEsFuehren) {
    l.Einstellungen.GebDatumPflicht = 1;
    auto fremd = std::make_unique<LigaDaten>();
    LigaReset(*fremd, u.a().pfade, u.uhr.heute());
    fremd->Einstellungen.GebDatumPflicht = 1;
    TeamAnlegen(*fremd, 1, "Post SV", 1);
    // Zoe stands at position 5 of Post SV team 1, so her code becomes I/5.
    SpielerAnlegen(*fremd, 1, "Zoe", "Zander", 1, 5);
    fremd->spieler(1).GebDatum.set("02.03.1990");
    DateiSchreiben(u.ordner / "Files/Bezirk.Lga", LigaBytes(*fremd));
    Oeffnen();
    auto d = Neu();
    ASSERT_EQ(d->Weg2Liste, std::vector<std::string>{"Zander, Zoe (Post SV)"});
    d->Weg2Change(0);
    // Both leagues keep birth dates, so hers is taken over.
    EXPECT_EQ(d->GebDatum, "02.03.1990");
    EXPECT_EQ(d->Ersatz, "I/5");
}

// --- way 3: a player of another team of the club ---------------------------------------------

TEST_F(Spieler, ErsatzAusDemVerein) {
    // A third TSV team, so the club has more teams than the one open.
    TeamAnlegen(l, 4, "TSV", 3);
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1);
    SpielerAnlegen(l, 2, "Otto", "Alt", 4, 4);
    SpielerAnlegen(l, 3, "Sepp", "Fremd", 3, 1);  // another club
    SpielerAnlegen(l, 4, "Eigen", "Schon", 1, 1);
    SpielerAnlegen(l, 4, "Eigen", "Schon", 2, 2, 2, "I/1");  // already in TSV I
    SpielerAnlegen(l, 5, "5", "Kampflos", 2, 3);
    SpielerAnlegen(l, 6, "Tom", "Typ", 4, 5, 1, "V/2");
    Oeffnen();
    auto d = Neu();
    // Listed are players of the other TSV teams, sorted by surname, with their team. Sepp of SC,
    // the pseudo-player, and Eigen, who is already in TSV I, are left out.
    EXPECT_EQ(d->Weg3Liste, (std::vector<std::string>{"Alt, Otto (TSV III)", "Meier, Hans (TSV II)",
                                                      "Typ, Tom (TSV III)"}));
    // Choosing Meier and saving asks nothing: he enters as a kind-2 entry with the code of his own
    // place, II/1, the dialog closes, and the cursor moves to him.
    d->Weg3Change(1);
    d->SpeichernClick();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(l.team(1).Kader[1].Spieler, 1);
    EXPECT_EQ(l.team(1).Kader[1].ErsatzKenn, 2);
    EXPECT_EQ(l.team(1).Kader[1].Ersatz.get(), "II/1");
    EXPECT_EQ(team.KaderPosition, 2);

    auto e = Neu();
    EXPECT_EQ(e->Weg3Liste.size(), 2u);  // Meier stands in the roster now
    // Tom's own entry carries the typed code V/2, which he now brings along.
    e->Weg3Change(1);
    e->SpeichernClick();
    EXPECT_EQ(l.team(1).Kader[2].Ersatz.get(), "V/2");  // a typed code travels as typed
    // Taking players from the club shows no message at any step.
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(Spieler, ErsatzAusDemVereinFehlerfaelle) {
    Oeffnen(3);  // SC has no other team
    auto d = Neu();
    // SC has no other team, so the list is empty, and entering it explains why.
    d->Weg3Click();
    d->Weg3Enter();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Es wurde kein weiterer Spieler (oder kein anderes Team)\rvon SC im Datenbestand "
              "gefunden.");
    // Saving by this way with nothing chosen is refused and adds no entry.
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Es steht kein Spieler zur Verfügung !");
    EXPECT_EQ(l.team(3).Kader[0].Spieler, 0);

    // The only entry of the player is itself a substitute entry: no owner to name.
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1, 2, "?");
    NeuerSpieler f(u.a(), 1);
    f.Weg3Click();
    ASSERT_EQ(f.Weg3Liste.size(), 1u);
    // Saving still adds the kind-2 entry, but with an empty code, and reports that no owner was
    // found.
    f.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Fehler bei der Ermittlung des Hauptvereins des Spielers");
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 1);
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 2);
    EXPECT_TRUE(l.team(1).Kader[0].Ersatz.leer());

    // Places 2 to 30 are filled, so team 1's roster is full.
    for (int k = 2; k <= 30; ++k) SpielerAnlegen(l, 100 + k, "V", "N", 1, k);
    // Otto in TSV II gives the list a player to choose.
    SpielerAnlegen(l, 2, "Otto", "Zwei", 2, 2);
    NeuerSpieler g(u.a(), 1);
    g.Weg3Click();
    const std::string vorher = Bytes(l);
    // A full roster refuses this way too, and writes nothing.
    g.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Es kann kein Spieler mehr aufgenommen werden !");
    EXPECT_EQ(Bytes(l), vorher);
}

// --- editing ----------------------------------------------------------------------------------

TEST_F(Spieler, BearbeitenUndSpeichern) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    l.spieler(1).GebDatum.set("01.02.1985");
    SpielerAnlegen(l, 1, "Hans", "Meier", 3, 1, 2, "alt");  // (another club, for the code)
    SpielerAnlegen(l, 2, "Eva", "Schulz", 2, 1);
    SpielerAnlegen(l, 3, "Eva", "Frei", 2, 2);
    l.Einstellungen.GebDatumPflicht = 1;
    Oeffnen();
    // Editing opens the selected entry, here the first, with birth dates in use.
    auto d = team.SpielerBearbeitenClick();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nachname, "Meier");
    EXPECT_EQ(d->GebDatum, "01.02.1985");
    EXPECT_TRUE(d->GebDatumAktiv);
    // No remark file exists yet, so the hint stays hidden.
    EXPECT_FALSE(d->VermerkHinweisSichtbar);
    EXPECT_TRUE(d->VereinswechselSichtbar);

    // The checks run in this order: surname, reserved name, birth date, then the same name within
    // the club.
    d->Nachname = "";
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie dem Spieler einen Nachnamen !");
    d->Nachname = "kampflos";
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Name \"Kampflos\" ist reserviert und darf nicht benutzt werden.");
    d->Nachname = "Schulz";
    d->Vorname = "Eva";
    d->GebDatum = "29.02.1985";
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie dem Spieler ein korrektes Geburtsdatum !");
    d->GebDatum = "29.02.1984";
    d->SpeichernClick();
    // Eva Schulz already exists in TSV II, so the same name in the same club is refused and
    // nothing is saved.
    EXPECT_EQ(u.benutzer.letzterText(),
              "Es existiert bereits ein Spieler mit\rdiesem Namen bei TSV.");
    EXPECT_EQ(l.spieler(1).Nachname.get(), "Meier");
    EXPECT_FALSE(d->Geschlossen);

    d->Nachname = "Meyer";
    d->Vorname = "Hans";
    d->Flags.Gesperrt = true;
    // A typed code makes the entry kind 1, and the code is copied into Hans's kind-2 entry in SC.
    d->Ersatzspieler = "II/7";
    // The remark is stored in Spieler_1.txt with CR LF after each line.
    d->Vermerk = "Zeile eins\nZeile zwei";
    d->SpeichernClick();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(l.spieler(1).Nachname.get(), "Meyer");
    EXPECT_EQ(l.spieler(1).GebDatum.get(), "29.02.1984");
    EXPECT_EQ(l.spieler(1).Gesperrt, 1);
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 1);
    EXPECT_EQ(l.team(1).Kader[0].Ersatz.get(), "II/7");
    EXPECT_EQ(l.team(3).Kader[0].Ersatz.get(), "II/7");  // the code went to the other entry
    EXPECT_EQ(DateiInhalt(ordner() / "Spieler_1.txt"), "Zeile eins\r\nZeile zwei\r\n");
    // The roster line now carries marks for the lock, the typed code and the remark.
    EXPECT_EQ(team.Kader[0].Text, "(X) Hans Meyer (II/7) (!)");

    // Reopened: the remark shows; emptied, the file goes. Without birth dates the field is
    // grey and the stored date becomes day 0.
    l.Einstellungen.GebDatumPflicht = 0;
    auto e = team.SpielerBearbeitenClick();
    EXPECT_TRUE(e->VermerkHinweisSichtbar);
    EXPECT_EQ(e->Vermerk, "Zeile eins\nZeile zwei");
    EXPECT_FALSE(e->GebDatumAktiv);
    EXPECT_TRUE(e->GebDatum.empty());
    EXPECT_EQ(e->GebDatumFarbe, farbe::Hellgrau);
    e->Vermerk = "";
    e->Ersatzspieler = "";
    // An empty remark deletes the file. An empty code turns the entry back to kind 0, and the SC
    // entry gets the computed code I/1. The greyed date is stored as day 0, 30.12.1899.
    e->SpeichernClick();
    EXPECT_FALSE(fs::exists(ordner() / "Spieler_1.txt"));
    EXPECT_EQ(l.spieler(1).GebDatum.get(), "30.12.1899");
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 0);
    EXPECT_TRUE(l.team(1).Kader[0].Ersatz.leer());
    EXPECT_EQ(l.team(3).Kader[0].Ersatz.get(), "I/1");
}

TEST_F(Spieler, BearbeitenEinesErsatzeintragsVerschiebtDenSpieler) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1);
    SpielerAnlegen(l, 2, "Otto", "Zwei", 2, 2);
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1, 2, "II/1");
    Oeffnen();
    u.benutzer.antworten = {Antwort::Nein};
    // Editing a kind-2 entry first asks whether to move the player here as an own player; No opens
    // nothing and leaves the entry as it was.
    EXPECT_EQ(team.SpielerBearbeitenClick(), nullptr);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Spieler Hans Meier spielt bei TSV II.\rSoll der Spieler dort gelöscht und bei"
              "\rTSV  als Stammspieler hinzugefügt werden ?");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 2);

    u.benutzer.antworten = {Antwort::Ja};
    // Yes removes him from TSV II, where Otto moves up, and turns this entry into his own (kind 0)
    // before the dialog opens.
    auto d = team.SpielerBearbeitenClick();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 0);
    EXPECT_EQ(l.team(2).Kader[0].Spieler, 2);  // TSV II lost him
    d->AbbrechenClick();
    EXPECT_TRUE(d->Geschlossen);

    l.team(1).Kader[0].ErsatzKenn = 7;  // invalid kinds become 0
    auto e = team.SpielerBearbeitenClick();
    EXPECT_EQ(l.team(1).Kader[0].ErsatzKenn, 0);
}

TEST_F(Spieler, BearbeitenImLiveBetriebAendertNichts) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1);
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1, 2, "alt");
    // Hans is linked by a club change to player 3, who plays for SC.
    l.spieler(1).Wechsel.set(3);
    l.spieler(3).Nachname.set("Neu");
    l.spieler(3).Wechsel.set(-1);
    SpielerAnlegen(l, 3, "Hans", "Neu", 3, 1);
    // In a live league the dialog opens read-only and shows the live and change hints.
    l.Einstellungen.IsLive = 1;
    Oeffnen();
    const std::string vorher = Bytes(l);
    auto d = team.SpielerBearbeitenClick();  // no question: the league is locked
    ASSERT_NE(d, nullptr);
    d->AbbrechenClick();
    EXPECT_EQ(Bytes(l), vorher);
    team.TeamListeClick(1);
    d = team.SpielerBearbeitenClick();  // the owner's entry: the stale code stays too
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->NurLesen);
    EXPECT_TRUE(d->LiveHinweisSichtbar);
    EXPECT_FALSE(d->VereinswechselSichtbar);
    EXPECT_TRUE(d->WechselHinweisSichtbar);
    d->Nachname = "Anders";
    // Saving a read-only dialog only closes it; the edited name is not stored.
    d->SpeichernClick();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(Bytes(l), vorher);
}

// --- deleting and moving ------------------------------------------------------------------------

TEST_F(Spieler, SpielerLoeschenUeberall) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    SpielerAnlegen(l, 2, "Otto", "Zwei", 1, 2);
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1, 2, "I/1");
    SpielerAnlegen(l, 1, "Hans", "Meier", 3, 1, 2, "I/1");
    // Hans and player 9 are linked by a club change, whose other end must be cleared.
    l.spieler(1).Wechsel.set(-9);
    l.spieler(9).Nachname.set("Alt");
    l.spieler(9).Wechsel.set(1);
    DateiSchreiben(ordner() / "Spieler_1.txt", "x\r\n");
    // A completed match whose line-up names Hans.
    SpielDaten& m = l.spiel(1, 4);
    m.HeimTeam = 1;
    m.GastTeam = 3;
    m.Aufstellung[0][0] = 1;
    m.Status = kStatusKomplett;
    Oeffnen();

    u.benutzer.antworten = {Antwort::Nein};
    // No at the first warning stops the deletion.
    team.SpielerLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Soll der Spieler Hans Meier wirklich gelöscht werden ?\r"
              "Achtung !! Dies kann zu Fehlern im Datenbestand führen !!");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::JaNein);
    u.benutzer.antworten = {Antwort::Ja, Antwort::Abbrechen};
    // Yes, then Cancel at the second warning about his substitute entries, still leaves him in
    // place.
    team.SpielerLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Spieler existiert auch bei anderen Teams als Ersatzspieler.\r"
              "Der Spieler wird überall gelöscht !");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::OkAbbrechen);
    EXPECT_TRUE(l.spieler(1).belegt());

    u.benutzer.protokoll.clear();
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ok};
    // With OK the player is freed along with his file and change link. He is removed from all
    // three rosters and from the match, whose status falls back. The last message reports the
    // match.
    team.SpielerLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Spieler wurde aus mindestens einer Spielpaarung gelöscht !");
    EXPECT_FALSE(l.spieler(1).belegt());
    EXPECT_EQ(l.spieler(9).Wechsel.get(), 0);
    EXPECT_FALSE(fs::exists(ordner() / "Spieler_1.txt"));
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 2);
    EXPECT_EQ(l.team(2).Kader[0].Spieler, 0);
    EXPECT_EQ(l.team(3).Kader[0].Spieler, 0);
    EXPECT_EQ(m.Aufstellung[0][0], 0);
    EXPECT_EQ(m.Status, kStatusAufstellungFehlt);
    // The cursor stays at position 1, which Otto now holds.
    EXPECT_EQ(team.KaderPosition, 1);
}

TEST_F(Spieler, ErsatzeintragLoeschenEntferntNurDenEintrag) {
    SpielerAnlegen(l, 1, "Hans", "Meier", 2, 1);
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1, 2, "II/1");
    Oeffnen();
    u.benutzer.antworten = {Antwort::Ja};
    // Removing a kind-2 entry asks one plain question and keeps both the player and his own entry
    // in TSV II.
    team.SpielerLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Soll der Ersatzspieler Hans Meier wirklich entfernt werden ?");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Frage);  // a plain confirmation
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 0);
    EXPECT_EQ(l.team(2).Kader[0].Spieler, 1);
    EXPECT_TRUE(l.spieler(1).belegt());

    // A pseudo-player at the top is deleted completely, which frees slot 5.
    SpielerAnlegen(l, 5, "5", "Kampflos", 1, 1);
    // The form reloads its list so that it shows the entry added directly to the data.
    team.Aktualisieren();
    u.benutzer.antworten = {Antwort::Ja};
    team.SpielerLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Soll der \"Kampflos\"-Spieler gelöscht werden ?");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_FALSE(l.spieler(5).belegt());
}

TEST_F(Spieler, KaderVerschieben) {
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    SpielerAnlegen(l, 2, "B", "Zwei", 1, 2);
    SpielerAnlegen(l, 3, "C", "Drei", 1, 3);
    // Player 2 also has a kind-2 entry in TSV II with code I/2.
    SpielerAnlegen(l, 2, "B", "Zwei", 2, 1, 2, "I/2");
    l.team(1).AufstellungAktiv[0] = 1;
    l.team(1).Aufstellung[0][0] = {1, 1};
    l.team(1).Aufstellung[0][1] = {2, 1};
    Oeffnen();
    team.SpielerHochClick();  // the top entry stays
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 1);
    // The roster list takes a 1-based position, unlike the team list.
    team.KaderListeClick(3);
    team.SpielerRunterClick();  // so does the last
    EXPECT_EQ(l.team(1).Kader[2].Spieler, 3);
    team.KaderListeClick(2);
    // Moving player 2 up swaps whole entries and rewrites his kind-2 code to his new place, I/1.
    team.SpielerHochClick();
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 2);
    EXPECT_EQ(l.team(1).Kader[1].Spieler, 1);
    EXPECT_EQ(team.KaderPosition, 1);
    EXPECT_EQ(l.team(2).Kader[0].Ersatz.get(), "I/1");  // the code follows the move
    // Two steps down take him to position 3, with code I/3.
    team.SpielerRunterClick();
    team.SpielerRunterClick();
    EXPECT_EQ(l.team(1).Kader[2].Spieler, 2);
    EXPECT_EQ(team.KaderPosition, 3);
    EXPECT_EQ(l.team(2).Kader[0].Ersatz.get(), "I/3");
    EXPECT_EQ(l.team(1).Aufstellung[0][0].Spieler, 1);  // line-up lists stay
    EXPECT_EQ(l.team(1).Aufstellung[0][1].Spieler, 2);
}

}  // namespace
}  // namespace zemo
