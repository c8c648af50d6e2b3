/*
 * Tests the Team dialog, which shows the league's team slots and the selected team's roster,
 * addresses, times and remarks, and whose handlers edit the league directly. A Team is built on
 * u.a(), filled by FormShow and refreshed by Aktualisieren. Clicks and changes act on the slot
 * held in aktuell. FormClose checks time fields not yet left, tidies the league and writes an
 * autosave. Moving and deleting teams must carry matches, players and the per-slot remark files in
 * Files/Liga along with them, which the fixture helpers set up and check.
 */
#include "teams/team.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/neu_team.h"
#include "teams/spieler_routinen.h"
#include "teams/vermerke.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::SpielerAnlegen;
using test::TeamAnlegen;

class TeamDialog : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    fs::path ordner() { return u.ordner / "Files/Liga"; }
    // DateiName names the league and so the Files/Liga folder the remark files go to.
    void SetUp() override { l.Einstellungen.DateiName.set("Liga"); }

    // Five teams with two players each (slots 2t-1, 2t) and both halves of a round robin.
    void FuenfTeams() {
        const char* namen[] = {"Adler", "Bären", "Cobra", "Dachse", "Elche"};
        for (int t = 1; t <= 5; ++t) {
            TeamAnlegen(l, t, namen[t - 1]);
            // Players go in slots 2t-1 and 2t, and each surname is the team name plus 1 or 2, so a
            // player's team can be read off its surname.
            SpielerAnlegen(l, 2 * t - 1, "V", std::string(namen[t - 1]) + "1", t, 1);
            SpielerAnlegen(l, 2 * t, "V", std::string(namen[t - 1]) + "2", t, 2);
        }
        // Fills both halves of the schedule for the five teams.
        test::DoppelrundeAnlegen(l, 5);
    }
    void VermerkeAnlegen(int n) {
        for (int t = 1; t <= n; ++t) {
            // Each remark file holds the name of the team in its slot when written, so
            // VermerkePassen can tell whether the file moved with its team.
            DateiSchreiben(ordner() / ("Verein_" + std::to_string(t) + "_Int.txt"),
                           "intern " + std::string(l.team(t).Name.roh()) + "\r\n");
            DateiSchreiben(ordner() / ("Verein_" + std::to_string(t) + "_Off.txt"),
                           "offiziell " + std::string(l.team(t).Name.roh()) + "\r\n");
        }
    }
    // The remark of slot t names the team now standing there.
    void VermerkePassen(int n) {
        for (int t = 1; t <= n; ++t) {
            const std::string name(l.team(t).Name.roh());
            EXPECT_EQ(DateiInhalt(ordner() / ("Verein_" + std::to_string(t) + "_Int.txt")),
                      "intern " + name + "\r\n")
                << t;
            EXPECT_EQ(DateiInhalt(ordner() / ("Verein_" + std::to_string(t) + "_Off.txt")),
                      "offiziell " + name + "\r\n")
                << t;
        }
    }
};

TEST_F(TeamDialog, OhneTeamIstAllesGesperrt) {
    Team d(u.a());
    d.FormShow();
    // aktuell 0 means no team is selected.
    EXPECT_EQ(d.aktuell, 0);
    EXPECT_EQ(d.Kopf, "-- Kein Team verfügbar --");
    EXPECT_TRUE(d.TeamListe.Items.empty());
    EXPECT_EQ(d.SpieltagIndex, 0);
    EXPECT_TRUE(d.Zeit.empty());
    EXPECT_TRUE(d.Ballfarbe.empty());
    // Everything that acts on a team is disabled. Only creating or importing a team stays
    // possible.
    for (const Steuerung* s :
         {&d.TeamLoeschenKnopf, &d.VereinsnameAendern, &d.TeamHoch, &d.TeamRunter, &d.Exportieren,
          &d.TeamSteuerung, &d.NeuerSpielerKnopf, &d.SpielerBearbeiten})
        EXPECT_FALSE(s->Enabled);
    EXPECT_TRUE(d.NeuesTeamKnopf.Enabled);
    EXPECT_TRUE(d.Importieren.Enabled);
    // Handlers of disabled controls do nothing.
    d.TeamLoeschenClick();
    d.ZurueckgezogenClick();
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(TeamDialog, SechzehnTeamsSperrenNeuesTeamUndImport) {
    for (int t = 1; t <= 16; ++t) TeamAnlegen(l, t, "Team" + std::to_string(t));
    Team d(u.a());
    d.FormShow();
    EXPECT_FALSE(d.NeuesTeamKnopf.Enabled);
    EXPECT_FALSE(d.Importieren.Enabled);
    // With the button disabled, NeuesTeamClick gives nullptr.
    EXPECT_EQ(d.NeuesTeamClick(), nullptr);
    EXPECT_EQ(d.TeamListe.Items.size(), 16u);
    // SlotSpalte shows the slot number of each list row.
    EXPECT_EQ(d.SlotSpalte.back(), "16");
}

TEST_F(TeamDialog, KopfListeUndTeamdaten) {
    // Two teams of one club, with numbers 1 and 3.
    TeamAnlegen(l, 1, "TSV", 1);
    TeamAnlegen(l, 2, "TSV", 3);
    l.team(2).Vereinsname.set("TSV Dackeldorf");
    l.team(2).Zurueckgezogen = 1;
    l.team(2).VerlegBefreit = 1;
    l.team(2).Zeit.set("19:30");
    l.team(2).Spieltag = 3;
    l.team(2).Spieltag2 = 2;
    l.team(2).Anschriften[0].Vorname.set("Karl");
    l.team(2).Anschriften[0].Name.set("Kapitän");
    l.team(2).Anschriften[3].Name.set("ohne Titel");  // no title: no line
    l.team(2).SperrName[0].set("X");
    l.team(2).SperrName[4].set("Y");
    Team d(u.a());
    d.FormShow();
    // Number 1 adds no suffix, and number 3 shows as (III).
    EXPECT_EQ(d.TeamListe.Items, (std::vector<std::string>{"TSV", "TSV (III)"}));
    EXPECT_EQ(d.SlotSpalte, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(d.aktuell, 1);
    // Team 1 has no club name set, so the header shows the one TeamAnlegen leaves.
    EXPECT_EQ(d.Kopf, "TSV e.V.");
    EXPECT_EQ(d.KopfFarbe, farbe::Schwarz);
    // A team without a ball colour shows Weiß.
    EXPECT_EQ(d.Ballfarbe, "Weiß");
    // The count comes from the SperrName entries that are set: 0 here and 2 for team 2.
    EXPECT_EQ(d.SperrZeile, "0 Spieler für dieses Team gesperrt");

    d.TeamListeClick(1);
    EXPECT_EQ(d.aktuell, 2);
    EXPECT_EQ(d.Kopf, "TSV Dackeldorf (III)");
    // A withdrawn team's header is red.
    EXPECT_EQ(d.KopfFarbe, farbe::Rot);
    EXPECT_EQ(d.ZurueckgezogenFarbe, farbe::Rot);
    EXPECT_EQ(d.GestrichenFarbe, farbe::Schwarz);
    EXPECT_EQ(d.VerlegBefreitFarbe, farbe::Gruen);
    EXPECT_EQ(d.Zeit, "19:30");
    EXPECT_EQ(d.SpieltagIndex, 3);
    EXPECT_EQ(d.Spieltag2Index, 2);
    // Only addresses with a title get a line: the title, then first name and name. Anschriften[3]
    // has no title and stays out.
    EXPECT_EQ(d.Anschriften, (std::vector<std::string>{"Mannschaftsführer: Karl Kapitän",
                                                       "Halle:  ", "Abteilungsleiter:  "}));
    EXPECT_EQ(d.SperrZeile, "2 Spieler für dieses Team gesperrt");

    // Nummerierung 1 switches the suffix to digits.
    l.Einstellungen.Nummerierung = 1;
    d.Aktualisieren();
    EXPECT_EQ(d.TeamListe.Items[1], "TSV (3)");

    // Change handlers write straight into the team record.
    d.SpieltagChange(6);
    d.Spieltag2Change(0);
    d.BallfarbeChange("Orange und sehr lang");
    EXPECT_EQ(l.team(2).Spieltag, 6);
    EXPECT_EQ(l.team(2).Spieltag2, 0);
    EXPECT_EQ(l.team(2).Ballfarbe.get(), "Orange und sehr");  // 15 characters
    // The click toggles the flag, from 1 to 0 here, and the colour follows.
    d.VerlegBefreitClick();
    EXPECT_EQ(l.team(2).VerlegBefreit, 0);
    EXPECT_EQ(d.VerlegBefreitFarbe, farbe::Schwarz);
}

TEST_F(TeamDialog, KaderZeilenUndFarben) {
    TeamAnlegen(l, 1, "TSV", 1);
    TeamAnlegen(l, 2, "TSV", 2);
    SpielerAnlegen(l, 1, "Hans", "Meier", 1, 1);
    // Player 2 stands in the roster as a substitute with code II/3, as its row shows.
    SpielerAnlegen(l, 2, "Otto", "Ersatz", 1, 2, 1, "II/3");
    SpielerAnlegen(l, 3, "Eva", "Schulz", 1, 3);
    l.spieler(3).Gesperrt = 1;
    l.spieler(3).Jugend = 1;
    SpielerAnlegen(l, 4, "Jan", "Jugend", 1, 4, 1, "II/5");
    l.spieler(4).JES = 1;
    SpielerAnlegen(l, 5, "Alt", "Wechsel", 1, 5);
    l.spieler(5).Wechsel.set(9);
    l.spieler(5).Weiblich = 1;
    l.spieler(5).JuFo = 1;
    l.spieler(5).WenigSpiele = 1;
    SpielerAnlegen(l, 6, "Neu", "Wechsel", 1, 6);
    l.spieler(6).Wechsel.set(-9);
    l.spieler(6).Sperrvermerk = 1;
    l.spieler(6).Reserve = 1;
    l.spieler(6).SES = 1;
    SpielerAnlegen(l, 7, "7", "Kampflos", 1, 7);
    SpielerAnlegen(l, 8, "Ute", "Frau", 1, 8);
    l.spieler(8).Weiblich = 1;
    SpielerAnlegen(l, 9, "Sepp", "Sperr", 1, 9);
    l.spieler(9).Sperrvermerk = 1;
    // A remark file for player 1 adds (!) to its row.
    DateiSchreiben(ordner() / "Spieler_1.txt", "Notiz\r\n");

    Team d(u.a());
    d.FormShow();
    // Row text and font colour for each roster place. A locked player shows (X) instead of its
    // number, a positive Wechsel shows <- and a negative one ->, and the Kampflos player shows
    // only KAMPFLOS. Flags add tags, and a JES player shows (JES) instead of its substitute code.
    // Where flags meet, the table fixes which colour wins.
    const std::vector<std::pair<std::string, Farbe>> erwartet = {
        {"1. Hans Meier (!)", farbe::Schwarz},
        {"2. Otto Ersatz (II/3)", farbe::Ersatz},
        {"(X) Eva Schulz (JFG)", farbe::Rot},
        {"4. Jan Jugend (JES)", farbe::JES},
        {"<- Alt Wechsel (w) (JFö) (WSp)", farbe::Weiblich},
        {"-> Neu Wechsel (SPV) (RES) (SES)", farbe::Ersatz},
        {"7. KAMPFLOS", farbe::Kampflos},
        {"8. Ute Frau (w)", farbe::Weiblich},
        {"9. Sepp Sperr (SPV)", farbe::Sperrvermerk},
    };
    ASSERT_EQ(d.Kader.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(d.Kader[i].Text, erwartet[i].first);
        EXPECT_EQ(d.Kader[i].Schriftfarbe, erwartet[i].second) << d.Kader[i].Text;
    }
    // Only the selected row, place 1 after opening, has the selection background.
    EXPECT_EQ(d.Kader[0].Hintergrund, farbe::Auswahl);
    EXPECT_EQ(d.Kader[1].Hintergrund, farbe::Weiss);

    // SplNamen 1 puts the surname first.
    l.Einstellungen.SplNamen = 1;
    d.KaderListeClick(2);
    d.Aktualisieren();
    EXPECT_EQ(d.Kader[0].Text, "1. Meier, Hans (!)");
    EXPECT_EQ(d.KaderPosition, 2);  // the selection stays
    EXPECT_EQ(d.Kader[1].Hintergrund, farbe::Auswahl);
}

TEST_F(TeamDialog, KnopfzustaendeUndLiveSperre) {
    TeamAnlegen(l, 1, "TSV", 1);
    Team d(u.a());
    d.FormShow();
    EXPECT_FALSE(d.SpielerBearbeiten.Enabled);  // empty roster
    EXPECT_FALSE(d.SpielerLoeschen.Enabled);
    EXPECT_FALSE(d.KaderListe.Enabled);
    EXPECT_TRUE(d.NeuerSpielerKnopf.Enabled);
    // Filling all 30 roster places disables adding players and pseudo-players.
    for (int k = 1; k <= 30; ++k) SpielerAnlegen(l, k, "V", "N" + std::to_string(k), 1, k);
    d.Aktualisieren();
    EXPECT_FALSE(d.NeuerSpielerKnopf.Enabled);
    EXPECT_FALSE(d.KampflosSpieler.Enabled);
    EXPECT_TRUE(d.SpielerBearbeiten.Enabled);
    EXPECT_EQ(d.SpielerBearbeitenText, "Spieler bearbeiten");

    l.Einstellungen.IsLive = 1;
    // One roster entry is removed, so the disabled new-player button below comes from the live
    // lock and not from a full roster.
    KaderEintragEntfernen(l, 1, 30);
    d.Aktualisieren();
    for (const Steuerung* s : {&d.NeuesTeamKnopf, &d.Importieren, &d.NeuerSpielerKnopf,
                               &d.SpielerLoeschen, &d.ListeImportieren, &d.SperrAendern,
                               &d.VereinsnameAendern, &d.AnschriftenAendern, &d.TeamLoeschenKnopf})
        EXPECT_FALSE(s->Enabled);
    EXPECT_FALSE(d.SpielerHoch.Visible);
    EXPECT_FALSE(d.SpielerRunter.Visible);
    EXPECT_TRUE(d.SpielerBearbeiten.Enabled);
    EXPECT_EQ(d.SpielerBearbeitenText, "Spieler ansehen");
    // In live mode, double-clicking a team opens nothing.
    EXPECT_EQ(d.TeamListeDblClick(0), nullptr);
    // Moving players is refused too, so place 1 keeps player 1.
    d.SpielerRunterClick();
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 1);
}

TEST_F(TeamDialog, TeamVerschiebenBehaeltJedePaarung) {
    FuenfTeams();
    VermerkeAnlegen(5);
    // Pairings by team name for both halves, taken before any move.
    const auto hin = test::Paarungen(l, 1), rueck = test::Paarungen(l, 2);
    Team d(u.a());
    d.FormShow();

    d.TeamHochClick();  // the first team cannot go up
    EXPECT_EQ(l.team(1).Name.get(), "Adler");
    d.TeamListeClick(4);
    d.TeamRunterClick();  // nor the last one down
    EXPECT_EQ(l.team(5).Name.get(), "Elche");

    d.TeamListeClick(1);  // Bären
    d.TeamRunterClick();
    EXPECT_EQ(l.team(3).Name.get(), "Bären");
    EXPECT_EQ(l.team(2).Name.get(), "Cobra");
    // aktuell and the list selection follow the moved team to slot 3.
    EXPECT_EQ(d.aktuell, 3);
    EXPECT_EQ(d.TeamListe.ItemIndex, 2);
    d.TeamListeClick(4);
    // Elche moves up twice, from slot 5 to slot 3.
    d.TeamHochClick();
    d.TeamHochClick();
    EXPECT_EQ(l.team(3).Name.get(), "Elche");
    EXPECT_EQ(d.aktuell, 3);
    // Slots were swapped, but every match still pairs the same clubs.
    EXPECT_EQ(test::Paarungen(l, 1), hin);
    EXPECT_EQ(test::Paarungen(l, 2), rueck);
    VermerkePassen(5);
    // The players went with their teams.
    EXPECT_EQ(l.spieler(l.team(3).Kader[0].Spieler).Nachname.get(), "Elche1");
}

TEST_F(TeamDialog, TeamLoeschen) {
    FuenfTeams();
    VermerkeAnlegen(5);
    // A player of team 3 substitutes for team 5 and plays in one of its matches.
    SpielerAnlegen(l, 5, "V", "Cobra1", 5, 3, 2, "I/1");
    l.spiel(1, 10).Aufstellung[1][1] = 5;  // Dachse - Elche: Elche's second position
    // A substitute of team 1 standing in team 3's roster is deleted as well.
    SpielerAnlegen(l, 1, "V", "Adler1", 3, 3, 2, "I/1");
    // Player 6 is Cobra's second player, and player 7 belongs to Dachse.
    DateiSchreiben(ordner() / "Spieler_6.txt", "weg\r\n");
    DateiSchreiben(ordner() / "Spieler_7.txt", "bleibt\r\n");
    l.spiel(1, 1).Datum.set("x");
    DateiSchreiben(u.ordner / "Bericht/Liga/1_5.txt", "Bericht Bären - Cobra\r\n");
    auto hin = test::Paarungen(l, 1), rueck = test::Paarungen(l, 2);

    Team d(u.a());
    d.FormShow();
    d.TeamListeClick(2);
    // Answering Nein leaves everything as it was.
    u.benutzer.antworten = {Antwort::Nein};
    d.TeamLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Sollen das Team Cobra  gelöscht werden ?\rAuch alle Spieler werden gelöscht !\r\r"
              "Es kann zu Inkonsistenzen kommen !");
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(l.team(3).Name.get(), "Cobra");

    u.benutzer.antworten = {Antwort::Ja};
    d.TeamLoeschenClick();
    // The teams after the deleted slot move up one, leaving slot 5 empty with its roster cleared.
    EXPECT_EQ(l.team(3).Name.get(), "Dachse");
    EXPECT_EQ(l.team(4).Name.get(), "Elche");
    EXPECT_FALSE(l.team(5).belegt());
    EXPECT_EQ(l.team(5).Kader[0].Spieler, 0);
    // The selection goes back to the first team.
    EXPECT_EQ(d.aktuell, 1);
    EXPECT_EQ(d.TeamListe.Items.size(), 4u);
    // Every other match keeps its clubs; Cobra's matches are gone.
    for (int h = 1; h <= 2; ++h) {
        // Matches with Cobra are emptied and their status reset. All others keep their pairing by
        // name, even though the teams' slots shifted.
        auto& vorher = h == 1 ? hin : rueck;
        const auto nachher = test::Paarungen(l, h);
        for (int s = 0; s < kSpielSlots; ++s) {
            if (vorher[s].first == "Cobra" || vorher[s].second == "Cobra") {
                EXPECT_FALSE(l.spiel(h, s + 1).belegt()) << h << "/" << s + 1;
                EXPECT_EQ(l.spiel(h, s + 1).Status, kStatusNichtGespielt);
                EXPECT_EQ(l.spiel(h, s + 1).SpieleHeim, 0);
            } else {
                EXPECT_EQ(nachher[s], vorher[s]) << h << "/" << s + 1;
            }
        }
    }
    EXPECT_FALSE(fs::exists(u.ordner / "Bericht/Liga/1_5.txt"));  // slot 5: Bären - Cobra
    // Cobra's players are gone everywhere, with the substitute from Adler.
    EXPECT_FALSE(l.spieler(5).belegt());
    EXPECT_FALSE(l.spieler(6).belegt());
    EXPECT_FALSE(l.spieler(1).belegt());
    EXPECT_EQ(l.spieler(2).Nachname.get(), "Adler2");
    EXPECT_FALSE(fs::exists(ordner() / "Spieler_6.txt"));
    EXPECT_TRUE(fs::exists(ordner() / "Spieler_7.txt"));
    EXPECT_EQ(l.team(4).Kader[2].Spieler, 0);  // Elche's substitute entry
    EXPECT_EQ(l.team(1).Kader[0].Spieler, 2);  // Adler's own entry for player 1 went too
    EXPECT_EQ(l.spiel(1, 10).Aufstellung[1][1], 0);
    // Taking a player out of a match's line-up marks that match as missing a line-up.
    EXPECT_EQ(l.spiel(1, 10).Status, kStatusAufstellungFehlt);
    // The remarks followed their teams; Cobra's are gone.
    VermerkePassen(4);
    EXPECT_FALSE(fs::exists(ordner() / "Verein_5_Int.txt"));
    EXPECT_FALSE(fs::exists(ordner() / "Verein_5_Off.txt"));
}

TEST_F(TeamDialog, LetztesTeamLoeschen) {
    TeamAnlegen(l, 1, "Solo", 2);
    Team d(u.a());
    d.FormShow();
    u.benutzer.antworten = {Antwort::Ja};
    d.TeamLoeschenClick();
    EXPECT_EQ(u.benutzer.protokoll[0].text,
              "Sollen das Team Solo II gelöscht werden ?\rAuch alle Spieler werden gelöscht !\r\r"
              "Es kann zu Inkonsistenzen kommen !");
    // With no team left, the dialog returns to its empty state.
    EXPECT_EQ(d.aktuell, 0);
    EXPECT_EQ(d.Kopf, "-- Kein Team verfügbar --");
    EXPECT_TRUE(d.NeuesTeamKnopf.Enabled);
}

TEST_F(TeamDialog, ZurueckgezogenUndGestrichen) {
    FuenfTeams();
    // The report for match slot 1 of the second half, a match of Bären.
    DateiSchreiben(u.ordner / "Bericht/Liga/2_1.txt", "Bericht\r\n");
    Team d(u.a());
    d.FormShow();
    d.TeamListeClick(1);  // Bären: Hin- and Rückrunde slot 1 against Adler

    u.benutzer.antworten = {Antwort::Nein};
    // Withdrawing shows a notice and asks about the matches, and Nein keeps them.
    d.ZurueckgezogenClick();
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{"Achtung ! Das Team ist nun zurückgezogen !",
                                        "Sollen alle Spiele des Teams gelöscht werden ?"}));
    EXPECT_EQ(l.team(2).Zurueckgezogen, 1);
    EXPECT_EQ(d.KopfFarbe, farbe::Rot);
    EXPECT_TRUE(l.spiel(1, 1).belegt());

    u.benutzer.protokoll.clear();
    u.benutzer.antworten = {Antwort::Ja};
    // Gestrichen replaces Zurueckgezogen. With Ja, all of team 2's matches are removed, results
    // and report included.
    d.GestrichenClick();
    EXPECT_EQ(u.benutzer.texte()[0], "Achtung ! Das Team ist nun gestrichen !");
    EXPECT_EQ(l.team(2).Gestrichen, 1);
    EXPECT_EQ(l.team(2).Zurueckgezogen, 0);
    EXPECT_FALSE(d.Zurueckgezogen);
    EXPECT_TRUE(d.Gestrichen);
    for (int h = 1; h <= 2; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) {
            const SpielDaten& m = l.spiel(h, s);
            EXPECT_NE(m.HeimTeam, 2);
            EXPECT_NE(m.GastTeam, 2);
        }
    EXPECT_FALSE(l.spiel(2, 1).belegt());
    EXPECT_EQ(l.spiel(2, 1).SpieleHeim, 0);  // nothing of the old result stays in the slot
    EXPECT_FALSE(fs::exists(u.ordner / "Bericht/Liga/2_1.txt"));
    EXPECT_TRUE(l.spiel(1, 8).belegt());  // Cobra - Dachse stays

    u.benutzer.protokoll.clear();
    // A second click lifts the Gestrichen state without asking.
    d.GestrichenClick();
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Das Team ist nun wieder im Spielbetrieb !"});
    EXPECT_EQ(l.team(2).Gestrichen, 0);
    EXPECT_EQ(d.KopfFarbe, farbe::Schwarz);
}

TEST(Uhrzeit, Normalisieren) {
    // Three or four digits get a colon before the last two, and a dot becomes a colon. Text
    // already of the form h:mm or hh:mm passes as it is, without any check of range or digits.
    // Short minutes, lone hours and stray letters in the other forms give nullopt, and empty stays
    // empty.
    const std::pair<const char*, const char*> faelle[] = {
        {"1930", "19:30"}, {"930", "9:30"},  {"19.30", "19:30"}, {"19:30", "19:30"},
        {"9:30", "9:30"},  {"9.30", "9:30"}, {"99:99", "99:99"}, {"ab:cd", "ab:cd"},
        {"19:3", "?"},     {"7", "?"},       {"19", "?"},        {"12:", "?"},
        {"1:3", "?"},      {"a930", "?"},    {"9a0", "?"},       {"1::3", "?"},
        {"", ""},
    };
    for (const auto& [ein, aus] : faelle) {
        const auto r = UhrzeitNormalisieren(ein);
        EXPECT_EQ(r.value_or("?"), aus) << ein;
    }
}

TEST_F(TeamDialog, ZeitfelderBeimVerlassen) {
    TeamAnlegen(l, 1, "TSV");
    Team d(u.a());
    d.FormShow();
    // Typing stores the raw text at once, and normalising waits until the field is left.
    d.ZeitChange("1930");
    EXPECT_EQ(l.team(1).Zeit.get(), "1930");
    d.ZeitExit();
    EXPECT_EQ(d.Zeit, "19:30");
    EXPECT_EQ(l.team(1).Zeit.get(), "19:30");
    d.Zeit2Change("19:3");
    // An invalid time shows a message and empties both the field and the record.
    d.Zeit2Exit();
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Die Uhrzeit ist nicht gültig !"});
    EXPECT_TRUE(d.Zeit2.empty());
    EXPECT_TRUE(l.team(1).Zeit2.leer());
    d.Zeit2Change("");
    d.Zeit2Exit();  // an empty field is not checked
    EXPECT_EQ(u.benutzer.protokoll.size(), 1u);
    d.Zeit2Change("20:150");  // the field holds five characters
    EXPECT_EQ(l.team(1).Zeit2.get(), "20:15");
    d.Zeit2Exit();
    EXPECT_EQ(l.team(1).Zeit2.get(), "20:15");
}

TEST_F(TeamDialog, SchliessenPrueftEineGetippteZeitWieDasVerlassen) {
    struct Fall {
        const char* zeit;   // typed into the first time field, which is not left
        const char* zeit2;  // the same for the second
        const char* gespeichert;
        const char* gespeichert2;
        std::size_t meldungen;
    };
    // A valid typed time is normalised on closing, and an invalid one is dropped with one message.
    // Each field is checked on its own, so a bad first time does not stop the second from being
    // saved.
    for (const Fall& f : {Fall{"1930", "", "19:30", "", 0}, Fall{"7", "", "", "", 1},
                          Fall{"", "930", "", "9:30", 0}, Fall{"19.3", "20:15", "", "20:15", 1}}) {
        SCOPED_TRACE(std::string(f.zeit) + " / " + f.zeit2);
        // Each case starts from a fresh team 1 and an empty message log.
        TeamAnlegen(l, 1, "TSV");
        l.team(1).Zeit.set("");
        l.team(1).Zeit2.set("");
        u.benutzer.protokoll.clear();
        Team d(u.a());
        d.FormShow();
        if (*f.zeit) d.ZeitChange(f.zeit);
        if (*f.zeit2) d.Zeit2Change(f.zeit2);
        d.FormClose();
        EXPECT_EQ(l.team(1).Zeit.get(), f.gespeichert);
        EXPECT_EQ(l.team(1).Zeit2.get(), f.gespeichert2);
        EXPECT_EQ(u.benutzer.protokoll.size(), f.meldungen);
        for (const auto& m : u.benutzer.protokoll)
            EXPECT_EQ(m.text, "Die Uhrzeit ist nicht gültig !");
    }
    // A field already left is not checked a second time on closing.
    u.benutzer.protokoll.clear();
    Team d(u.a());
    d.FormShow();
    d.ZeitChange("7");
    d.ZeitExit();
    d.FormClose();
    EXPECT_EQ(u.benutzer.protokoll.size(), 1u);
}

TEST_F(TeamDialog, VermerkeSpeichern) {
    TeamAnlegen(l, 1, "TSV");
    TeamAnlegen(l, 2, "SC");
    Team d(u.a());
    d.FormShow();
    // The button is enabled only once a remark has been edited.
    EXPECT_FALSE(d.AenderungenUebernehmen.Enabled);
    d.VermerkInternChange("Zeile 1\nÄnderung 2");
    EXPECT_TRUE(d.AenderungenUebernehmen.Enabled);
    d.VermerkOffiziellChange("öffentlich");
    d.AenderungenUebernehmenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Der Vermerk wurde gespeichert !");
    EXPECT_FALSE(d.AenderungenUebernehmen.Enabled);
    // Remarks are saved per team slot, with CRLF line ends and one byte per umlaut.
    EXPECT_EQ(DateiInhalt(ordner() / "Verein_1_Int.txt"), "Zeile 1\r\n\xC4nderung 2\r\n");
    EXPECT_EQ(DateiInhalt(ordner() / "Verein_1_Off.txt"),
              "\xF6"
              "ffentlich\r\n");

    // Switching teams loads that slot's remarks. Team 2 has none, and team 1 gets its text back.
    d.TeamListeClick(1);
    EXPECT_TRUE(d.VermerkIntern.empty());
    d.TeamListeClick(0);
    EXPECT_EQ(d.VermerkIntern, "Zeile 1\nÄnderung 2");
    EXPECT_EQ(d.VermerkOffiziell, "öffentlich");
}

TEST_F(TeamDialog, UnsichererLigaNameSchreibtNichtsAusserhalb) {
    TeamAnlegen(l, 1, "TSV");
    SpielerAnlegen(l, 1, "A", "B", 1, 1);
    // A league name that climbs out of Files.
    l.Einstellungen.DateiName.set("../x");
    Team d(u.a());
    d.FormShow();
    d.VermerkInternChange("geheim");
    d.AenderungenUebernehmenClick();
    // Saving fails with an error, and the button stays enabled, so the edit is not marked as
    // saved.
    EXPECT_EQ(u.benutzer.letzterText(), "Es trat ein Fehler auf !");
    EXPECT_TRUE(d.AenderungenUebernehmen.Enabled);
    // Closing also writes the autosave, which must not land outside the folder either.
    d.FormClose();
    // Neither the remark nor the autosave copy left the files folder.
    EXPECT_FALSE(fs::exists(u.ordner / "x"));
    EXPECT_FALSE(fs::exists(u.ordner / "x.Tmp"));
    for (const auto& e : fs::recursive_directory_iterator(u.ordner.pfad()))
        EXPECT_EQ(e.path().string().find("geheim"), std::string::npos);
    EXPECT_FALSE(fs::exists(u.ordner / "Files/Verein_1_Int.txt"));
}

TEST_F(TeamDialog, SchliessenRäumtAufUndSpeichertAutosave) {
    TeamAnlegen(l, 1, "TSV", 1);
    TeamAnlegen(l, 2, "TSV", 2);
    l.Einstellungen.GebDatumPflicht = 1;
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    l.spieler(1).GebDatum.set("1.2.1985");
    // Player 1 is also put in team 2's roster place 1, with a wrong substitute code.
    SpielerAnlegen(l, 1, "A", "Eins", 2, 1, 2, "falsch");
    // Player 2 gets a name but stands in no roster.
    l.spieler(2).Nachname.set("Waise");
    l.team(1).AufstellungAktiv[0] = 1;
    l.team(1).Aufstellung[0][0] = {2, 1};  // the orphan is in no roster
    l.team(1).Aufstellung[0][1] = {1, 1};
    Team d(u.a());
    d.FormShow();
    EXPECT_FALSE(l.spieler(2).belegt());  // opening frees orphans already
    d.FormClose();
    // With GebDatumPflicht set, closing pads day and month to two digits.
    EXPECT_EQ(l.spieler(1).GebDatum.get(), "01.02.1985");
    // The orphan's line-up entry is gone, and the next entry moved up.
    EXPECT_EQ(l.team(1).Aufstellung[0][0].Spieler, 1);
    // The code is set to I/1, matching team number 1 and roster place 1 of the player's own team.
    EXPECT_EQ(l.team(2).Kader[0].Ersatz.get(), "I/1");
    // The autosave is written next to the league as Liga.Tmp and holds the whole league.
    const fs::path autosave = u.ordner / "Files/Liga.Tmp";
    ASSERT_TRUE(fs::exists(autosave));
    EXPECT_EQ(fs::file_size(autosave), kLigaGroesse);
}

TEST_F(TeamDialog, AktivierenVerdichtetDieKader) {
    TeamAnlegen(l, 1, "TSV");
    SpielerAnlegen(l, 1, "A", "Eins", 1, 1);
    SpielerAnlegen(l, 2, "B", "Zwei", 1, 2);
    SpielerAnlegen(l, 3, "C", "Drei", 1, 3);
    Team d(u.a());
    d.FormShow();
    // Emptying the surname frees player 2 outside the dialog.
    l.spieler(2).Nachname.leeren();
    // FormActivate closes the gap: player 3 moves to place 2 and the list shrinks to two rows.
    d.FormActivate();
    EXPECT_EQ(l.team(1).Kader[1].Spieler, 3);
    EXPECT_EQ(d.Kader.size(), 2u);
}

TEST_F(TeamDialog, Hilfe) {
    Team d(u.a());
    // Help works without FormShow.
    d.HilfeClick();
    const std::string text = u.benutzer.letzterText();
    // Only the start, one inner break and the end of the text are compared, with \r as the line
    // separator.
    EXPECT_EQ(text.substr(0, 79),
              "Sie befinden sich bei \"Teams und Spieler\". In diesem Menü können Mannschaften");
    EXPECT_NE(text.find("gelöscht werden.\r\rAnschriften"), std::string::npos);
    const std::string ende =
        "gesperrt sind. Diese Spieler werden in den Statistiken mit ausgegeben.";
    EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
}

}  // namespace
}  // namespace zemo
