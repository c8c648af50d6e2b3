// Saving the match report: an existing match (games, line-up, walkover, quick score, status),
// a new pairing, the common checks after saving, "Abbrechen", deleting, the home-right swap,
// the fee panel and the report text file.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/liga_reset.h"
#include "results/spiel_bau.h"
#include "results/spiel_eig.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using namespace spiel_eig_text;

// Fixture that builds the small league of SpielBau for every test and opens match dialogs on it;
// the fixture members u, L, a and b share one environment, so a dialog writes straight into L and
// its messages land in b.protokoll.
class SpielEigSpeichernTest : public ::testing::Test, protected test::SpielBau {
protected:
    // Slot 0 opens the dialog for a new pairing in that half (Hinrunde 1, Rückrunde 2), any other
    // slot opens the stored match there.
    std::unique_ptr<SpielEig> Oeffnen(int h, int s) { return std::make_unique<SpielEig>(a, h, s); }

    // Slot 1 of the Hinrunde with both line-ups as preselected and all doubles in roster
    // order.
    std::unique_ptr<SpielEig> MitDoppeln() {
        // Hinrunde slot 1 is TTC Nord against SV Süd on 04.10.2025, played under system 1 with six
        // positions and three doubles.
        auto d = Oeffnen(1, 1);
        for (int seite = 0; seite < 2; ++seite)
            for (int j = 0; j < 6; ++j) d->DoppelChange(seite, j / 2, j % 2, j + 1);
        d->TabClick(kSeiteErgebnisse);
        // Drops the messages raised while opening and setting up, so each test sees only what its
        // own steps show.
        b.protokoll.clear();
        return d;
    }

    // Returns a reference into the league, so every expectation reads the record as the dialog
    // left it.
    SpielDaten& m1() { return L.spiel(1, 1); }
};

// --- an existing match ------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, KomplettesSpielWirdGespeichertUndGeprueft) {
    // Five games are entered and system 1 needs five wins, so the match counts as complete with
    // only five of nine games filled.
    auto d = MitDoppeln();
    // Sets: four games at 3:0 and game 2 at 3:2 give 4 × 3 + 3 = 15 for home and 2 for away, the
    // values checked below.
    for (int k = 1; k <= 5; ++k) d->ErgebnisChange(k, k == 2 ? "3:2" : "3:0");
    // Game 3 is marked as given up, which lands at index 2 of SpielAufgegeben.
    d->AggClick(3, true);
    d->Zuruck2Click();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_TRUE(b.protokoll.empty()) << b.letzterText();
    const SpielDaten& m = m1();
    EXPECT_EQ(m.Status, kStatusKomplett);
    EXPECT_EQ(m.SpieleHeim, 5);
    EXPECT_EQ(m.SpieleGast, 0);
    EXPECT_EQ(m.SaetzeHeim, 15);
    EXPECT_EQ(m.SaetzeGast, 2);
    EXPECT_EQ(m.SpielErgebnis[0], 1);
    EXPECT_EQ(m.SpielErgebnis[1], 3);
    EXPECT_EQ(m.SpielErgebnis[5], 0);
    EXPECT_EQ(m.SpielAufgegeben[2], 1);
    for (int q = 0; q < 6; ++q) {
        EXPECT_EQ(m.Aufstellung[0][q], q + 1);
        EXPECT_EQ(m.Aufstellung[1][q], q + 11);
    }
    // Index 6 holds the seventh entry of team 1, the substitute 7, and index 7 stays empty because
    // the team has no eighth player.
    EXPECT_EQ(m.Einsatz[0][6], 7);  // the whole roster list
    EXPECT_EQ(m.Einsatz[1][6], 17);
    EXPECT_EQ(m.Einsatz[0][7], 0);
    // The dialog works in roster positions, but the record stores player numbers: away position 6
    // is player 16.
    EXPECT_EQ(m.Doppel[1][2][1], 16);
    EXPECT_EQ(m.Spielsystem, 1);
    // Saving a match makes its date the suggestion for later dialogs.
    EXPECT_EQ(a.VorschlagDatum, DatumWert(2025, 10, 4));
    EXPECT_FALSE(d->AufstellungUnvollstaendig);
    EXPECT_FALSE(d->ErgebnisUnvollstaendig);

    // Opened again: the stored roster, line-up and games, shown on the results tab.
    auto wieder = Oeffnen(1, 1);
    // A reopened dialog marks the roster as coming from the record and starts on the results tab.
    EXPECT_TRUE(wieder->Kader[0].Gespeichert);
    EXPECT_EQ(wieder->Seite, kSeiteErgebnisse);
    EXPECT_EQ(wieder->Raster.Zeilen[1].Ergebnis, "3:2");
    // The stored player numbers 15 and 16 are shown again as the positions 5 and 6.
    EXPECT_EQ(wieder->Kader[1].Doppel[2], (std::array<int, 2>{5, 6}));
}

// Three 3:1 wins stay below the five needed, so without an abort the result is incomplete; with
// the abort box the same games count as complete and Abbruch is stored.
TEST_F(SpielEigSpeichernTest, UnvollstaendigesErgebnisGibtStatus2OderMitAbbruch0) {
    for (bool abbruch : {false, true}) {
        auto d = MitDoppeln();
        for (int k = 1; k <= 3; ++k) d->ErgebnisChange(k, "3:1");
        if (abbruch) d->AbbruchBoxClick(true);
        d->Zuruck2Click();
        EXPECT_EQ(m1().Status, abbruch ? kStatusKomplett : kStatusUnvollstaendig);
        EXPECT_EQ(m1().Abbruch, abbruch ? 1 : 0);
        // The flag describes the entered games, so it stays set even when the abort makes the
        // status complete.
        EXPECT_TRUE(d->ErgebnisUnvollstaendig);
        EXPECT_EQ(m1().SpieleHeim, 3);
    }
}

// Five wins would complete the match, but an empty away position gives the missing-line-up status
// first.
TEST_F(SpielEigSpeichernTest, FehlendePositionGibtStatus1) {
    auto d = MitDoppeln();
    // Unselects entry 5 (position 6) of the away roster.
    d->KaderListeClick(1, 5, false);  // away position 6 stays empty
    for (int k = 1; k <= 5; ++k) d->ErgebnisChange(k, "3:0");
    d->Zuruck2Click();
    EXPECT_TRUE(d->AufstellungUnvollstaendig);
    EXPECT_EQ(m1().Aufstellung[1][5], 0);
    EXPECT_EQ(m1().Status, kStatusAufstellungFehlt);
}

// Preset values mark which fields the walkover save rewrites: game 1 holds 6 and SpieleGast holds
// 1 before the dialog opens.
TEST_F(SpielEigSpeichernTest, KampflosOhneEinzelwertungBehaeltSpieleUndAufstellung) {
    SpielDaten& m = m1();
    m.SpielErgebnis[0] = 6;
    m.SpieleGast = 1;
    for (int einzel : {0, 1}) {
        // Whether single results of a walkover match still count is taken from the league settings
        // at save time.
        L.Einstellungen.EinzelErgebWerten = static_cast<u8>(einzel);
        // The record carries over between loop passes, so the walkover from the first pass is
        // cleared before reopening.
        m.Kampflos = 0;
        auto d = MitDoppeln();
        for (int k = 1; k <= 5; ++k) d->ErgebnisChange(k, "3:0");
        d->KampflosBoxChange(2);
        d->Zuruck2Click();
        EXPECT_EQ(m.Kampflos, 2);
        // Without single scoring the entered games, the line-up and the roster list are dropped,
        // yet game 1 keeps its preset 6.
        if (einzel == 0) {
            EXPECT_EQ(m.SpielErgebnis[0], 6);  // untouched
            EXPECT_EQ(m.SpielErgebnis[1], 0);
            EXPECT_EQ(m.SpieleHeim, 0);
            EXPECT_EQ(m.Einsatz[0][0], 0);
            EXPECT_EQ(m.Aufstellung[0][0], 0);
        } else {
            // With single scoring the five wins are stored as usual and the match is complete
            // besides the walkover.
            EXPECT_EQ(m.SpielErgebnis[0], 1);
            EXPECT_EQ(m.SpieleHeim, 5);
            EXPECT_EQ(m.Aufstellung[0][0], 1);
            EXPECT_EQ(m.Status, kStatusKomplett);
        }
    }
}

// The quick-score boxes take precedence over the entered games for the match score.
TEST_F(SpielEigSpeichernTest, MeldekopfSpeichertSchnellergebnis) {
    auto d = MitDoppeln();
    d->ErgebnisChange(1, "3:0");
    // Box index 6 stands for 5 games and index 3 for 2, since index 0 is the blank entry.
    d->MeldekopfBoxHChange(6);
    d->MeldekopfBoxAChange(3);
    d->Zuruck2Click();
    EXPECT_EQ(m1().Status, kStatusSchnellergebnis);
    EXPECT_EQ(m1().SpieleHeim, 5);
    EXPECT_EQ(m1().SpieleGast, 2);
    EXPECT_EQ(m1().SaetzeHeim, 3);  // the games were stored below the quick score
}

// With the league on the four-player system, the save cuts line-up and doubles to that system,
// although the record was filled for six.
TEST_F(SpielEigSpeichernTest, AufstellungJenseitsDerSystemgrenzenWirdGeleert) {
    L.Einstellungen.Spielsystem = 2;  // four singles positions, two doubles
    SpielDaten& m = m1();
    for (int i = 0; i < 6; ++i) {
        m.Einsatz[0][i] = static_cast<u8>(i + 1);
        m.Aufstellung[0][i] = static_cast<u8>(i + 1);
        m.Einsatz[1][i] = static_cast<u8>(i + 11);
        m.Aufstellung[1][i] = static_cast<u8>(i + 11);
    }
    for (int seite = 0; seite < 2; ++seite)
        for (int dd = 0; dd < 3; ++dd)
            for (int i = 0; i < 2; ++i)
                m.Doppel[seite][dd][i] = static_cast<u8>(seite * 10 + 2 * dd + i + 1);
    m.Status = kStatusAufstellungFehlt;
    auto d = Oeffnen(1, 1);
    // Loading does not cut the selection; only saving does.
    EXPECT_EQ(d->Kader[0].Aufstellung().size(), 6u);  // all six stored players selected
    d->Zuruck2Click();
    const u8 heim[6] = {1, 2, 3, 4, 0, 0};
    EXPECT_EQ(std::memcmp(m.Aufstellung[0], heim, 6), 0);
    EXPECT_EQ(m.Aufstellung[1][3], 14);
    EXPECT_EQ(m.Aufstellung[1][4], 0);
    EXPECT_EQ(m.Doppel[0][1][1], 4);
    EXPECT_EQ(m.Doppel[0][2][0], 0);
    EXPECT_EQ(m.Doppel[1][2][1], 0);
    // The roster list keeps all six players, while positions 5 and 6 of the line-up are emptied.
    EXPECT_EQ(m.Einsatz[0][5], 6);
    EXPECT_EQ(m.Einsatz[0][6], 0);
}

// Cancelling must leave the whole league byte for byte as before, whatever was changed in the
// dialog.
TEST_F(SpielEigSpeichernTest, AbbrechenSpeichertNichtsVomDialog) {
    // The copy on the heap is the reference state for the memcmp below.
    auto vorher = std::make_unique<LigaDaten>(L);
    auto d = MitDoppeln();
    d->UhrZeitChange("1800");
    d->UhrZeitExit();
    d->DatumChange(DatumWert(2025, 10, 10));
    d->Verlegt = d->Umgewertet = d->Bestaetigt = true;
    d->BerichtUnterHeim = "Meier";
    d->KampflosBoxChange(1);
    d->MeldekopfBoxHChange(2);
    d->MeldekopfBoxAChange(2);
    d->KaderListeClick(0, 0, false);
    for (int k = 1; k <= 5; ++k) d->ErgebnisChange(k, "0:3");
    // Also toggles a roster entry, so line-up, games, header fields and flags are all pending when
    // the dialog is cancelled.
    d->KLClick(7, true);
    d->SpeedButton1Click();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(std::memcmp(vorher.get(), &L, sizeof(LigaDaten)), 0);
    EXPECT_EQ(a.VorschlagDatum, 0);

    // What another button did to the record stays.
    d = Oeffnen(1, 1);
    // The Ja answers the question raised by the walkover-player button.
    b.antworten.push_back(Antwort::Ja);
    // This button writes to the league at once, so cancelling afterwards does not undo it: player
    // 8 becomes the walkover player in entry 8 of team 2's roster.
    d->KampflosspielerClick(1);
    d->SpeedButton1Click();
    EXPECT_TRUE(L.spieler(8).kampflos());
    EXPECT_EQ(L.team(2).Kader[7].Spieler, 8);
}

// An invalid time that never left its box must still be checked on save.
TEST_F(SpielEigSpeichernTest, AbgewieseneUhrzeitWirdNichtGespeichert) {
    auto d = Oeffnen(1, 1);
    d->UhrZeitChange("ab");  // the picture button takes no focus: the box was never left
    d->Zuruck2Click();
    // The save stops with the message, keeps the dialog open and empties the box, while the record
    // keeps its 20:00.
    EXPECT_EQ(texte(), std::vector<std::string>{kUhrzeitUngueltig});
    EXPECT_FALSE(d->Geschlossen);
    EXPECT_EQ(d->UhrZeit, "");
    EXPECT_EQ(m1().Uhrzeit.get(), "20:00");
    // Four digits are accepted and stored with a colon, as 19:45.
    d->UhrZeitChange("1945");
    d->Zuruck2Click();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(m1().Uhrzeit.get(), "19:45");
}

// Several header fields are cut or converted on save; the values below show each rule.
TEST_F(SpielEigSpeichernTest, FelderUndBestaetigung) {
    SpielDaten& m = m1();
    // A confirmation date equal to 01.01.2006 is read as not confirmed, so the box starts
    // unticked.
    m.Genehmigt.set(DatumWert(2006, 1, 1));  // exactly the bound: not confirmed
    L.Einstellungen.SpielNrAnzeigen = 1;
    L.Einstellungen.SpielNrPrefix.set("KL-");
    auto d = Oeffnen(1, 1);
    EXPECT_FALSE(d->Bestaetigt);
    EXPECT_EQ(d->SpielNrPrefix, "KL-");
    EXPECT_TRUE(d->SpielNrBox.Enabled);
    d->SpielNrChange("1234");
    d->Bestaetigt = true;
    d->VerlegtUnbekannt = d->SpielstaetteGewechselt = d->NichtAngetreten = true;
    d->EinheitTrikotGast = d->Zaehlgeraete = true;
    d->Spielbeginn = 19.5 / 24;
    d->BerichtUnterSR = std::string(40, 'x');
    d->Zuruck2Click();
    // The match number keeps three characters of the four typed.
    EXPECT_EQ(m.SpielNr.get(), "123");
    // A new confirmation takes today's date from the test clock.
    EXPECT_EQ(m.Genehmigt.get(), u.uhr.jetzt());
    EXPECT_EQ(m.VerlegtUnbekannt, 1);
    EXPECT_EQ(m.SpielstaetteGewechselt, 1);
    EXPECT_EQ(m.NichtAngetreten, 1);
    EXPECT_EQ(m.EinheitTrikotGast, 1);
    EXPECT_EQ(m.Zaehlgeraete, 1);
    EXPECT_EQ(m.Spielbeginn.get(), 19.5 / 24);
    // The referee signature is cut from 40 to 30 characters.
    EXPECT_EQ(m.BerichtUnterSR.get(), std::string(30, 'x'));

    // Withdrawing the confirmation; a hidden match number is kept.
    L.Einstellungen.SpielNrAnzeigen = 0;
    // With match numbers hidden the box is disabled and shows nothing, but saving keeps the stored
    // number.
    d = Oeffnen(1, 1);
    EXPECT_TRUE(d->Bestaetigt);
    EXPECT_FALSE(d->SpielNrBox.Enabled);
    EXPECT_EQ(d->SpielNr, "");
    d->Bestaetigt = false;
    d->Zuruck2Click();
    // Withdrawing the confirmation writes 01.01.2000.
    EXPECT_EQ(m.Genehmigt.get(), DatumWert(2000, 1, 1));
    EXPECT_EQ(m.SpielNr.get(), "123");
}

// --- common checks after saving --------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, MehrereSpieleAmTagWerdenGemeldet) {
    // Team 3 now plays team 1 (slot 2) and team 2 (slot 5) on 11.10.2025; its club name gets " II"
    // from team number 2.
    test::Paarung(L, 1, 5, 3, 2, "11.10.2025");
    // The same date in the Rückrunde is not counted, since the check looks only at the half of the
    // match.
    test::Paarung(L, 2, 3, 3, 2, "11.10.2025");  // another half does not count
    // Team 1 has one match that day, so only team 3's club is named, although both clubs read TTC
    // Nord e.V.
    auto d = Oeffnen(1, 2);                      // 3-1 on 11.10.2025
    b.protokoll.clear();
    d->Zuruck2Click();
    EXPECT_EQ(texte(),
              std::vector<std::string>{
                  "Achtung ! Der Verein TTC Nord e.V. II\rhat mehrere Spiele am 11.10.2025 !"});
    // Slot 5 sees the same clash from team 3's side and gives the same one message.
    d = Oeffnen(1, 5);  // 3-2: the same clash seen from the other match; SV Süd has none
    b.protokoll.clear();
    d->Zuruck2Click();
    EXPECT_EQ(texte(),
              std::vector<std::string>{
                  "Achtung ! Der Verein TTC Nord e.V. II\rhat mehrere Spiele am 11.10.2025 !"});
}

// Complete matches of team 1 against team 2 in which Anna Nord1 does not play and the
// substitute Gert Ersatz does.
void OhneAnna(LigaDaten& L, int anzahl) {
    // Fills Hinrunde slots 10 onward with complete 1-2 matches, each on a day of November 2025.
    for (int i = 0; i < anzahl; ++i) {
        const int s = 10 + i;
        test::Paarung(L, 1, s, 1, 2, "0" + std::to_string(i + 1) + ".11.2025");
        SpielDaten& m = L.spiel(1, s);
        for (int q = 0; q < 6; ++q) {
            // Home positions get players 2..7, so player 1 sits out and the substitute 7 plays in
            // every one.
            m.Aufstellung[0][q] = static_cast<u8>(q + 2);
            m.Aufstellung[1][q] = static_cast<u8>(q + 11);
        }
        m.Status = kStatusKomplett;
    }
}

// The team check after saving counts complete matches of the season and reports players by
// initial, name and team.
TEST_F(SpielEigSpeichernTest, TeamcheckMeldetFuenfmalGefehltOderSechsmalErsatz) {
    const std::string kopf = "Achtung ! Bitte kontrollieren Sie den Teamcheck !\rSpieler ";
    // Five absences of Anna are enough for a warning.
    OhneAnna(L, 5);
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    // Nothing entered keeps status 3, so this match adds no absence.
    d->Zuruck2Click();  // nothing entered: status 3, the match itself does not count
    EXPECT_EQ(m1().Status, kStatusNichtGespielt);
    // The pseudo-player of SV Süd missed five as well but is left out.
    EXPECT_EQ(texte(), std::vector<std::string>{kopf + "A. Nord1 (TTC Nord)"});

    // Rewrites slots 10..14 and adds slot 15, giving six matches with the substitute; the message
    // then names only him.
    OhneAnna(L, 6);
    d = Oeffnen(1, 1);
    b.protokoll.clear();
    d->Zuruck2Click();
    EXPECT_EQ(texte(), std::vector<std::string>{kopf + "G. Ersatz (TTC Nord)"});
}

TEST_F(SpielEigSpeichernTest, NurPositionsnummernGeltenAlsNichtGespielt) {
    // Old files hold position numbers where players belong; with an open result the status
    // check gives 2, which such a line-up turns into 3.
    SpielDaten& m = m1();
    m.Einsatz[0][0] = 1;
    // Both line-ups hold only the numbers 1..6 at their positions.
    for (int q = 0; q < 6; ++q) m.Aufstellung[0][q] = m.Aufstellung[1][q] = static_cast<u8>(q + 1);
    m.SpieleHeim = 2;
    m.Status = kStatusUnvollstaendig;
    auto d = Oeffnen(1, 1);
    // With walkover 3 the stored line-up and games reach the status check unchanged.
    d->KampflosBoxChange(3);  // the walkover keeps line-up and games as they are
    d->Zuruck2Click();
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
}

// --- limited mode -----------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, EingeschraenkterModusSpeichertStatus3OhneSpiele) {
    // Hinrunde slot 3 is TTC Nord against Post SV, a team without players, so the dialog opens in
    // limited mode.
    SpielDaten& m = L.spiel(1, 3);
    m.SpieleGast = 1;
    m.SpielErgebnis[0] = 1;
    m.SpielErgebnis[1] = 6;
    m.SpielErgebnis[2] = 2;
    m.Status = kStatusKomplett;
    // Left over from when the away team still had players: the status check alone would
    // call the match complete.
    m.Einsatz[0][0] = 1;
    for (int q = 0; q < 6; ++q) m.Aufstellung[0][q] = m.Aufstellung[1][q] = static_cast<u8>(q + 1);
    // Sets all twelve doubles entries (two sides, three doubles, two partners) through one flat
    // index.
    for (int i = 0; i < 12; ++i) (&m.Doppel[0][0][0])[i] = 1;
    m.SpieleHeim = 5;
    m.Verlegt = 1;
    m.BerichtUnterSR.set("Schiri");
    m.Genehmigt.set(DatumWert(2025, 10, 20));
    auto d = Oeffnen(1, 3);
    EXPECT_EQ(d->Modus, SpielEigModus::Eingeschraenkt);
    // Limited mode saves status 3 and clears the match score and games 1 and 2, whatever the
    // status check alone would give; game 3 keeps its value.
    d->Zuruck2Click();
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
    EXPECT_EQ(m.SpieleHeim, 0);
    EXPECT_EQ(m.SpieleGast, 0);
    EXPECT_EQ(m.SpielErgebnis[0], 0);
    EXPECT_EQ(m.SpielErgebnis[1], 0);
    EXPECT_EQ(m.SpielErgebnis[2], 2);
    // Flags, signatures and the confirmation were loaded, so saving keeps them.
    EXPECT_EQ(m.Verlegt, 1);
    EXPECT_EQ(m.BerichtUnterSR.get(), "Schiri");
    EXPECT_EQ(m.Genehmigt.get(), DatumWert(2025, 10, 20));

    // With a walkover the games stay and the walkover is stored.
    m.SpieleHeim = 3;
    d = Oeffnen(1, 3);
    d->KampflosBoxChange(2);
    d->Zuruck2Click();
    EXPECT_EQ(m.Kampflos, 2);
    EXPECT_EQ(m.SpieleHeim, 3);
}

// --- a new pairing ----------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, NeuePaarungWirdImErstenFreienSlotAufgenommen) {
    // Slots 1..3 of the Hinrunde are taken, so slot 4 is the first free one and gets the new
    // pairing.
    SpielDaten& frei = L.spiel(1, 4);  // a freed slot keeps flags of its former match
    frei.HeimrechtGetauscht = 1;
    frei.BerichtAcceptHeim.set("Alt");
    frei.Genehmigt.set(DatumWert(2020, 1, 1));
    // Leftovers in the free slot must not survive into the new match; each field set here is
    // checked as cleared below.
    frei.Einsatz[0][0] = 5;  // games of a match whose teams were taken out
    frei.SpielErgebnis[2] = 4;
    frei.Saetze[2][0] = -3;
    frei.SpielKampflos[1] = 1;
    frei.SpieleGast = 7;
    // Opens an empty dialog for a new Hinrunde pairing.
    auto d = Oeffnen(1, 0);
    d->HeimVrnBoxChange(1);
    d->AuswVrnBoxChange(3);
    // Answers the question whether another pairing should follow; Nein closes the dialog.
    b.antworten.push_back(Antwort::Nein);
    d->Zuruck2Click();
    // 1 against 3 exists in the Rückrunde (slot 2); 3 against 1 is another pairing.
    EXPECT_EQ(texte(), (std::vector<std::string>{kMehrfach, kNochEinePaarung}));
    EXPECT_TRUE(d->Geschlossen);
    const SpielDaten& m = L.spiel(1, 4);
    EXPECT_EQ(m.HeimTeam, 1);
    EXPECT_EQ(m.GastTeam, 3);
    // 13.03.2026 is the Friday before the clock's 15.03.2026, matching the home team's Spieltag 4,
    // and the time 19:30 comes from that team too.
    EXPECT_EQ(m.Datum.get(), "13.03.2026");
    EXPECT_EQ(m.Uhrzeit.get(), "19:30");
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
    EXPECT_EQ(m.HeimrechtGetauscht, 0);
    EXPECT_EQ(m.Einsatz[0][0], 0);
    EXPECT_EQ(m.SpielErgebnis[2], 0);
    EXPECT_EQ(m.Saetze[2][0], 0);
    EXPECT_EQ(m.SpielKampflos[1], 0);
    EXPECT_EQ(m.SpieleGast, 0);
    EXPECT_TRUE(m.BerichtAcceptHeim.leer());
    EXPECT_EQ(m.Genehmigt.get(), DatumWert(2000, 1, 1));
    EXPECT_EQ(m.Spielsystem, 1);
    // A new pairing in the Hinrunde raises the last Hinrunde slot from 3 to 4.
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 4);
    EXPECT_EQ(a.VorschlagDatum, DatumWert(2026, 3, 13));
    EXPECT_EQ(std::string(kMehrfach),
              "Achtung ! Diese Paarungen gibt es jetzt mehrfach im Datenbestand !");
    EXPECT_EQ(std::string(kNochEinePaarung),
              "Der Paarung wurde aufgenommen.\rWollen sie noch eine Paarung hinzufügen ?");
}

// Ja after saving keeps the dialog and clears it for the next pairing.
TEST_F(SpielEigSpeichernTest, JaOeffnetDenDialogLeerFuerDieNaechstePaarung) {
    // The Rückrunde uses slots 1 and 2, so the new pairing goes to slot 3.
    auto d = Oeffnen(2, 0);
    d->HeimVrnBoxChange(4);
    d->AuswVrnBoxChange(2);
    d->DatumChange(DatumWert(2026, 4, 18));
    // Quick-score indices 3 and 6 become 2 and 5 games.
    d->MeldekopfBoxHChange(3);
    d->MeldekopfBoxAChange(6);
    b.protokoll.clear();
    b.antworten.push_back(Antwort::Ja);
    d->Zuruck2Click();
    EXPECT_EQ(texte(), std::vector<std::string>{kNochEinePaarung});
    const SpielDaten& m = L.spiel(2, 3);
    EXPECT_EQ(m.HeimTeam, 4);
    EXPECT_EQ(m.Status, kStatusSchnellergebnis);
    EXPECT_EQ(m.SpieleHeim, 2);
    EXPECT_EQ(m.SpieleGast, 5);
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 3);  // only the Hinrunde raises it
    // The dialog stands empty again, on the date just used.
    EXPECT_FALSE(d->Geschlossen);
    EXPECT_EQ(d->Modus, SpielEigModus::NeuePaarung);
    EXPECT_EQ(d->Slot, 0);
    EXPECT_EQ(d->HeimIndex, 0);
    EXPECT_EQ(d->GastIndex, 0);
    EXPECT_EQ(d->MeldekopfHIndex, 0);
    EXPECT_FALSE(d->Speichern.Visible);
    // The date just used is kept in the dialog and as the suggestion, so the next dialog starts
    // there as well.
    EXPECT_EQ(d->Datum, DatumWert(2026, 4, 18));
    // A second dialog starts on that date as well.
    EXPECT_EQ(Oeffnen(1, 0)->Datum, DatumWert(2026, 4, 18));
}

TEST_F(SpielEigSpeichernTest, OhneFreienSlotWirdNichtsAufgenommen) {
    // Occupies every Hinrunde slot from 4 to the last, so no slot is free.
    for (int s = 4; s <= kSpielSlots; ++s) test::Paarung(L, 1, s, 2, 3, "01.12.2025");
    auto vorher = std::make_unique<LigaDaten>(L);
    auto d = Oeffnen(1, 0);
    d->HeimVrnBoxChange(1);
    d->AuswVrnBoxChange(2);
    d->Zuruck2Click();
    EXPECT_EQ(texte(), std::vector<std::string>{kKeinePaarung});
    EXPECT_FALSE(d->Geschlossen);
    // A failed save writes nothing to the league and leaves the dialog open.
    EXPECT_EQ(std::memcmp(vorher.get(), &L, sizeof(LigaDaten)), 0);
    EXPECT_EQ(std::string(kKeinePaarung), "Es konnte keine neue Paarung aufgenommen werden !!");
}

// --- delete ---------------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, SpielLoeschenUndErgebnisLoeschen) {
    // The report file of the match exists before deleting, so the test can see that deleting the
    // pairing removes it.
    const fs::path bericht = BerichtDatei(L, a.pfade, 1, 1);
    test::DateiSchreiben(bericht, "Text\r\n");
    auto d = Oeffnen(1, 1);
    // Nein keeps the pairing; only the second click, answered with Ja, deletes.
    b.antworten.push_back(Antwort::Nein);
    d->SpieLoschClick();
    EXPECT_TRUE(m1().belegt());
    b.antworten.push_back(Antwort::Ja);
    d->SpieLoschClick();
    EXPECT_EQ(texte(), (std::vector<std::string>{kSpielLoeschen, kSpielLoeschen}));
    EXPECT_EQ(std::string(kSpielLoeschen), "Soll die Paarung wirklich gelöscht werden ?");
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_FALSE(m1().belegt());
    EXPECT_FALSE(fs::exists(bericht));

    b.protokoll.clear();
    // Game 4 (row 3) is stored with value 2, shown in the grid as 3:1.
    L.spiel(1, 2).SpielErgebnis[3] = 2;
    L.spiel(1, 2).Status = kStatusUnvollstaendig;
    d = Oeffnen(1, 2);
    EXPECT_EQ(d->Raster.Zeilen[3].Ergebnis, "3:1");
    b.antworten.push_back(Antwort::Ja);
    // Clearing the results empties only the grid; the record changes only when the dialog is
    // saved.
    d->ErgebLoschButClick();
    EXPECT_EQ(texte(), std::vector<std::string>{"Sollen die Punkte wieder zurückgesetzt werden ?"});
    EXPECT_EQ(d->Raster.Zeilen[3].Ergebnis, "");
    EXPECT_EQ(L.spiel(1, 2).SpielErgebnis[3], 2);  // only saving stores it
}

// --- home right -------------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, HeimrechtTauschMitRueckspiel) {
    // A played and scored match, so the swap can be seen to reset line-up, games, score, walkover
    // and status.
    SpielDaten& m = m1();
    m.Einsatz[0][0] = 1;
    m.Aufstellung[0][0] = 1;
    m.SpielErgebnis[0] = 1;
    m.Saetze[0][0] = 5;
    m.SpieleHeim = 5;
    m.Kampflos = 1;
    m.Status = kStatusKomplett;
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    // Four Ja answers: swap, adjust the weekday, swap the return match too, adjust its weekday.
    for (int i = 0; i < 4; ++i) b.antworten.push_back(Antwort::Ja);
    d->HeimrechtButClick();
    const std::string rueck =
        "Das Heimrecht wurde getauscht !\rSoll auch das Heimrecht beim Rückspiel getauscht werden "
        "(Spiel 4) ? \r(Aufstellung und Punkte werden zurückgesetzt !)";
    EXPECT_EQ(texte(), (std::vector<std::string>{kHeimrechtFrage, kWochentagFrage, rueck,
                                                 kWochentagFrage, kRueckspielGetauscht}));
    EXPECT_EQ(m.HeimTeam, 2);
    EXPECT_EQ(m.GastTeam, 1);
    // The new date is the Friday before the Saturday 04.10.2025, and the time 19:30 comes from SV
    // Süd's team settings.
    EXPECT_EQ(m.Datum.get(), "03.10.2025");  // Saturday to SV Süd's Friday
    EXPECT_EQ(m.Uhrzeit.get(), "19:30");
    EXPECT_EQ(m.Einsatz[0][0], 0);
    EXPECT_EQ(m.Aufstellung[0][0], 0);
    EXPECT_EQ(m.SpielErgebnis[0], 0);
    EXPECT_EQ(m.Saetze[0][0], 0);
    EXPECT_EQ(m.SpieleHeim, 0);
    EXPECT_EQ(m.Kampflos, 0);
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
    // Rückrunde slot 1 was 2-1 and now reads 1-2, moved from Saturday 07.02.2026 to the Friday
    // before.
    const SpielDaten& r = L.spiel(2, 1);
    EXPECT_EQ(r.HeimTeam, 1);
    EXPECT_EQ(r.GastTeam, 2);
    EXPECT_EQ(r.Datum.get(), "06.02.2026");
    // The dialog shows the swapped match.
    EXPECT_EQ(d->HeimIndex, 2);
    EXPECT_EQ(d->GastIndex, 1);
    EXPECT_EQ(d->Datum, DatumWert(2025, 10, 3));
    EXPECT_EQ(std::string(kHeimrechtFrage),
              "Wollen Sie wirklich das Heimrecht tauschen ?\rHierbei werden die Aufstellung und "
              "das Ergebnis dieses Spieles zurück gesetzt !");
    EXPECT_EQ(std::string(kWochentagFrage),
              "Soll der Wochentag an das neue Heimteam angepasst werden ?");
}

// Nein to the first question leaves the match as it is.
TEST_F(SpielEigSpeichernTest, HeimrechtTauschOhneRueckspielOderAbgelehnt) {
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    b.antworten.push_back(Antwort::Nein);
    d->HeimrechtButClick();
    EXPECT_EQ(m1().HeimTeam, 1);

    // In the Rückrunde no return match is looked for; the date stays on "Nein".
    d = Oeffnen(2, 2);
    b.protokoll.clear();
    b.antworten = {Antwort::Ja, Antwort::Nein};
    d->HeimrechtButClick();
    EXPECT_EQ(texte(), (std::vector<std::string>{kHeimrechtFrage, kWochentagFrage,
                                                 "Das Heimrecht wurde getauscht !"}));
    EXPECT_EQ(L.spiel(2, 2).HeimTeam, 3);
    EXPECT_EQ(L.spiel(2, 2).Datum.get(), "14.02.2026");
    // The swap turns Rückrunde slot 2 into 3-1, the same pairing as Hinrunde slot 2.
    EXPECT_EQ(L.spiel(1, 2).HeimTeam, 3);  // the Hinrunde match is not touched

    // An unreadable date: teams swapped, the date kept.
    L.spiel(1, 2).Datum.set("31.02.2025");
    d = Oeffnen(1, 2);
    b.protokoll.clear();
    b.antworten = {Antwort::Ja, Antwort::Ja};
    d->HeimrechtButClick();
    // The Rückrunde slot 2 now reads 3-1 and so is no return match of 1-3.
    EXPECT_EQ(texte(), (std::vector<std::string>{kHeimrechtFrage, kWochentagFrage, kDatumFehler,
                                                 "Das Heimrecht wurde getauscht !", kDatumMin}));
    // Hinrunde slot 2 was 3-1 and now reads 1-3.
    EXPECT_EQ(L.spiel(1, 2).HeimTeam, 1);
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "31.02.2025");
    EXPECT_EQ(std::string(kDatumFehler), "Es trat ein Fehler beim Setzen des neuen Datums auf !");
}

// --- fee ------------------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, GebuehrMeldetBefreiteUndGibtDenBriefAlsDaten) {
    // Team 2 is exempt from the fee, so opening the panel first lists it with its team number.
    L.team(2).VerlegBefreit = 1;
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    d->GebuehrClick();
    EXPECT_EQ(texte(),
              std::vector<std::string>{
                  "Achtung ! Folgende Teams sind von der Gebühr befreit :\r\r- SV Süd I\r"});
    EXPECT_TRUE(d->GebuehrOffen);
    // The panel starts with the default amount 10,00.
    EXPECT_EQ(d->GebuehrBetrag, "10,00");
    d->GebuehrBetrag = "15,50";
    d->EmpfaengerIndex = 1;
    // Returns the data for the letter instead of printing it: half, slot, paying side (2 for away)
    // and recipient index.
    const auto brief = d->VonAuswaertsteamClick();
    ASSERT_TRUE(brief.has_value());
    EXPECT_EQ(brief->runde, 1);
    EXPECT_EQ(brief->slot, 1);
    EXPECT_EQ(brief->seite, 2);
    EXPECT_EQ(brief->empfaenger, 1);
    // The edited amount is kept in the league settings, and the panel closes.
    EXPECT_EQ(L.Einstellungen.Gebuehr.get(), "15,50");
    EXPECT_FALSE(d->GebuehrOffen);
    // With the panel closed the letter buttons give nothing.
    EXPECT_FALSE(d->VonHeimteamClick().has_value());  // the panel is closed

    L.team(2).VerlegBefreit = 0;
    b.protokoll.clear();
    d->GebuehrClick();
    EXPECT_TRUE(b.protokoll.empty());
    d->GebuehrBetrag = "12,00";
    // Cancelling the panel still stores the amount typed into it.
    d->GebuehrAbbrechenClick();
    EXPECT_EQ(L.Einstellungen.Gebuehr.get(), "12,00");
}

// --- report text ------------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, BerichtWirdGespeichertGeladenUndGeloescht) {
    // The report of Hinrunde slot 1 lies in a folder named after the league file, as h_s.txt.
    const fs::path datei = a.pfade.Pfad_Bericht / "Testliga" / "1_1.txt";
    auto d = Oeffnen(1, 1);
    EXPECT_FALSE(d->BerichtLoeschen.Enabled);
    EXPECT_TRUE(d->BerichtMemo.Enabled);
    d->BerichtText = "Zeile 1\nGrüße";
    b.protokoll.clear();
    d->BerichtSpeichernClick();
    EXPECT_EQ(texte(), std::vector<std::string>{kBerichtGespeichert});
    // Saving writes CRLF line ends and one byte each for ü and ß.
    EXPECT_EQ(test::DateiInhalt(datei),
              "Zeile 1\r\nGr\xFC\xDF"
              "e\r\n");
    EXPECT_TRUE(d->BerichtLoeschen.Enabled);

    d = Oeffnen(1, 1);
    // Loading turns the file back into the text as typed.
    EXPECT_EQ(d->BerichtText, "Zeile 1\nGrüße");
    EXPECT_TRUE(d->BerichtLoeschen.Enabled);
    b.protokoll.clear();
    // Nein keeps the file; the second click, answered with Ja, deletes it and empties the memo.
    b.antworten = {Antwort::Nein, Antwort::Ja};
    d->BerichtLoeschenClick();
    EXPECT_TRUE(fs::exists(datei));
    d->BerichtLoeschenClick();
    EXPECT_EQ(texte(), (std::vector<std::string>{kBerichtLoeschen, kBerichtLoeschen}));
    EXPECT_FALSE(fs::exists(datei));
    EXPECT_EQ(d->BerichtText, "");
    EXPECT_FALSE(d->BerichtLoeschen.Enabled);

    // A file that went away meanwhile.
    d->BerichtText = "x";
    d->BerichtSpeichernClick();
    // Removes the file behind the dialog's back, so deleting reports it as not found.
    fs::remove(datei);
    b.protokoll.clear();
    d->BerichtLoeschenClick();
    EXPECT_EQ(texte(),
              std::vector<std::string>{"Die Datei \"Testliga/1_1.txt\" wurde nicht gefunden"});
}

TEST_F(SpielEigSpeichernTest, BerichtBleibtImBerichtOrdner) {
    // A league name that climbs out of the report folder is refused.
    L.Einstellungen.DateiName.set("../Fremd");
    auto d = Oeffnen(1, 1);
    d->BerichtText = "x";
    b.protokoll.clear();
    d->BerichtSpeichernClick();
    EXPECT_EQ(texte(), std::vector<std::string>{kBerichtNichtGespeichert});
    // No folder is created beside the report folder, and the delete button stays off.
    EXPECT_FALSE(fs::exists(a.pfade.Pfad_Bericht.parent_path() / "Fremd"));
    EXPECT_FALSE(d->BerichtLoeschen.Enabled);
}

TEST_F(SpielEigSpeichernTest, NeuePaarungHatKeinenBericht) {
    // A new pairing has no slot yet, so saving its report does nothing and shows no message.
    auto d = Oeffnen(1, 0);
    d->BerichtText = "x";
    d->BerichtSpeichernClick();
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_FALSE(fs::exists(a.pfade.Pfad_Bericht / "Testliga"));
}

// --- systems ----------------------------------------------------------------------------------

TEST_F(SpielEigSpeichernTest, SystemwechselLeertErstePositionenUndWirdGespeichert) {
    LigaEinstellungen& E = L.Einstellungen;
    // Variable systems let a match pick its own system; index 1 of the box stands for system 2.
    E.SystemVariabel = 1;
    E.VarSysteme[0] = E.VarSysteme[1] = 1;
    SpielDaten& m = m1();
    m.Einsatz[0][0] = 2;
    m.Einsatz[0][1] = 1;
    m.Aufstellung[0][0] = 2;
    m.Einsatz[1][0] = 11;
    m.Aufstellung[1][0] = 11;
    m.Status = kStatusAufstellungFehlt;
    auto d = Oeffnen(1, 1);
    EXPECT_TRUE(d->Kader[0].Gespeichert);
    // Changing the system writes to the record at once: entry 1 of the home roster list and
    // position 1 of both line-ups are emptied, later entries stay.
    d->VarSystemBoxChange(1);
    EXPECT_EQ(m.Einsatz[0][0], 0);  // in the record at once
    EXPECT_EQ(m.Aufstellung[1][0], 0);
    EXPECT_EQ(m.Einsatz[0][1], 1);
    // The roster now counts as not stored and is preselected by the first four positions.
    EXPECT_FALSE(d->Kader[0].Gespeichert);
    EXPECT_EQ(d->Kader[0].Aufstellung(), (std::vector<int>{1, 2, 3, 4}));
    // System 2 has six games, so the seventh grid row is hidden.
    EXPECT_FALSE(d->Raster.Zeilen[6].Visible);
    // Quick-score choices shrink to a blank and 0..4 for four needed wins.
    EXPECT_EQ(d->MeldekopfItems.size(), 6u);  // blank, 0..4
    for (int seite = 0; seite < 2; ++seite)
        for (int j = 0; j < 4; ++j) d->DoppelChange(seite, j / 2, j % 2, j + 1);
    for (int k = 1; k <= 4; ++k) d->ErgebnisChange(k, "3:0");
    d->Zuruck2Click();
    EXPECT_EQ(m.Spielsystem, 2);
    EXPECT_EQ(m.SpieleHeim, 4);
    // Checked under the chosen system: complete (under the old one position 6 would miss).
    EXPECT_EQ(m.Status, kStatusKomplett);
    EXPECT_EQ(m.Aufstellung[0][4], 0);
}

}  // namespace
}  // namespace zemo
