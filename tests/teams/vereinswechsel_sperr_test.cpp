/*
 * Tests two editing flows on a shared league. The first covers moving a roster player to another
 * team, either directly through `SpielerVrnWechselForm` or from the player dialog. The second
 * covers the list of locked players a team keeps. The fixture fills player slots 1, 3 and 4 and
 * leaves slot 2 free, which is why every successful switch lands in slot 2. Cancelled switches are
 * checked against a raw byte image of the league taken beforehand, so any stray write to the
 * league shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/sperrspieler.h"
#include "teams/spieler_editieren.h"
#include "teams/spieler_routinen.h"
#include "teams/spieler_vrn_wechsel_form.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;

// Copies the raw bytes of the whole `LigaDaten` object, so two states can be compared with a
// single string equality.
std::string Abbild(const LigaDaten& l) {
    return std::string(reinterpret_cast<const char*>(&l), sizeof l);
}

// Teams 1 and 2 share the name "TSV" and differ only by their number, and team 3 is "SC". The
// tests expect the box to tell them apart as "TSV", "TSV (II)" and "SC (III)".
class Vereinswechsel : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    void SetUp() override {
        TeamAnlegen(l, 1, "TSV", 1);
        TeamAnlegen(l, 2, "TSV", 2);
        TeamAnlegen(l, 3, "SC", 3);
        SpielerAnlegen(l, 1, "Anna", "Albers", 1, 1);
        // The trailing arguments give Bernd roster position 2 of team 1 with kind 1 and code
        // "III/6". The first switch test expects exactly these to be carried into the new team's
        // entry.
        SpielerAnlegen(l, 3, "Bernd", "Brandt", 1, 2, 1, "III/6");
        SpielerAnlegen(l, 4, "Carl", "Claas", 3, 1);
        l.spieler(3).GebDatum.set("02.03.1990");
        l.spieler(3).SpielerNr.set("DE-77");
        l.spieler(3).JES = 1;
    }
    // Turns a team slot number into its row in the form's team box, so tests do not depend on the
    // box order. A team that is not offered fails the test and yields -1.
    int Index(const SpielerVrnWechselForm& d, int slot) {
        for (std::size_t i = 0; i < d.TeamSlots.size(); ++i)
            if (d.TeamSlots[i] == slot) return static_cast<int>(i);
        ADD_FAILURE() << "team " << slot << " not offered";
        return -1;
    }
};

// Team 1 and roster position 2 select Bernd, who lives in player slot 3.
TEST_F(Vereinswechsel, SpielerWechseltMitVerknuepftenSlots) {
    SpielerVrnWechselForm d(u.a(), 1, 2);
    EXPECT_EQ(d.Titel, "Der Spieler Bernd Brandt wechselt zu :");
    // The player's current team is offered too, as row 0 and preselected; picking it is the no-op
    // case in `AbbruecheAendernNichts`.
    ASSERT_EQ(d.TeamBox, (std::vector<std::string>{"TSV", "TSV (II)", "SC (III)"}));
    EXPECT_EQ(d.TeamBoxIndex, 0);
    int aufgefrischt = 0;
    d.TeamAktualisieren = [&] { ++aufgefrischt; };
    // Only the confirmation question takes an answer. The second text is a plain notice that both
    // clubs keep the player.
    u.benutzer.antworten = {Antwort::Ja};

    d.TeamBoxChange(Index(d, 2));

    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{
                  "Soll der Spieler wirklich die Mannschaft wechseln ?",
                  "Der Spieler spielt jetzt für TSV (II)\r\rDer Spieler wird allerdings bei "
                  "beiden Vereinen geführt.\rAus Kompatibilitätsgründen muss der Spieler "
                  "weiterhin\rbei TSV im Datenbestand bleiben !"}));
    // Slot 2 is the lowest free one and receives the whole record.
    const SpielerDaten& neu = l.spieler(2);
    EXPECT_EQ(neu.Nachname.get(), "Brandt");
    EXPECT_EQ(neu.Vorname.get(), "Bernd");
    EXPECT_EQ(neu.GebDatum.get(), "02.03.1990");
    EXPECT_EQ(neu.SpielerNr.get(), "DE-77");
    EXPECT_EQ(neu.JES, 1);
    // The two records point at each other. The new slot 2 stores the negated old slot (-3), and
    // the old slot 3 stores the new slot (2).
    EXPECT_EQ(neu.Wechsel.get(), -3);
    EXPECT_EQ(l.spieler(3).Wechsel.get(), 2);
    // The new team's first empty entry gets the new slot with the old entry's kind and code;
    // the old team keeps the old slot.
    EXPECT_EQ(l.team(2).Kader[0].Spieler, 2);
    EXPECT_EQ(l.team(2).Kader[0].ErsatzKenn, 1);
    EXPECT_EQ(l.team(2).Kader[0].Ersatz.get(), "III/6");
    EXPECT_EQ(l.team(1).Kader[1].Spieler, 3);
    EXPECT_TRUE(d.gewechselt);
    EXPECT_TRUE(d.Geschlossen);
    EXPECT_EQ(aufgefrischt, 1);

    // Freeing the new slot unlinks the old one.
    SpielerFreigeben(u.a(), 2);
    EXPECT_EQ(l.spieler(3).Wechsel.get(), 0);
}

TEST_F(Vereinswechsel, AusDemSpielerdialogMitAufgefrischtemKader) {
    // Opens the player dialog on team 1, roster position 2, which is Bernd again.
    SpielerEditieren bearbeiten(u.a(), 1, 2);
    int gezeigt = 0;
    bearbeiten.KaderGeaendert = [&](int position) { gezeigt = position; };
    auto wechsel = bearbeiten.VereinswechselClick();
    ASSERT_NE(wechsel, nullptr);
    EXPECT_EQ(wechsel->Titel, "Der Spieler Bernd Brandt wechselt zu :");
    u.benutzer.antworten = {Antwort::Ja};
    wechsel->TeamBoxChange(Index(*wechsel, 3));
    EXPECT_TRUE(wechsel->gewechselt);
    // The dialog reports the roster position it was opened with, 2, so it can redraw its roster.
    EXPECT_EQ(gezeigt, 2);  // the team dialog shows the roster again
    // Team 3 already has Carl at index 0, so the first empty entry is index 1.
    EXPECT_EQ(l.team(3).Kader[1].Spieler, 2);
}

// This is the reverse direction: Carl (slot 4, team 3, position 1) moves to team 1. Team 1 has no
// number suffix in the notice, while the old team shows as "SC (III)".
TEST_F(Vereinswechsel, TeamMitNummerInDerMeldungUndZielAnErsterFreierStelle) {
    SpielerVrnWechselForm d(u.a(), 3, 1);
    u.benutzer.antworten = {Antwort::Ja};
    d.TeamBoxChange(Index(d, 1));
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Spieler spielt jetzt für TSV\r\rDer Spieler wird allerdings bei beiden "
              "Vereinen geführt.\rAus Kompatibilitätsgründen muss der Spieler weiterhin\rbei "
              "SC (III) im Datenbestand bleiben !");
    // Anna and Bernd take indices 0 and 1 of team 1, so the new entry goes to index 2. Its kind is
    // 0 because Carl was created without one.
    EXPECT_EQ(l.team(1).Kader[2].Spieler, 2);
    EXPECT_EQ(l.team(1).Kader[2].ErsatzKenn, 0);
    EXPECT_EQ(l.spieler(4).Wechsel.get(), 2);
}

// One cancelled-switch scenario: the target team, which of two ways the league is made full, the
// answer given, and the last text the user should have seen.
struct WechselFehler {
    const char* name;
    int ziel;
    bool kaderVoll, slotsVoll;
    Antwort antwort;
    const char* meldung;  // "" = only the question, or nothing at all
};

// In every case the league must stay byte-identical, `gewechselt` must stay false, and the last
// text must match the case's message.
TEST_F(Vereinswechsel, AbbruecheAendernNichts) {
    const WechselFehler faelle[] = {
        {"same team", 1, false, false, Antwort::Ja, ""},
        {"target roster full", 2, true, false, Antwort::Ja,
         "In der Mannschft ist kein Platz mehr frei !"},
        {"no free player slot", 2, false, true, Antwort::Ja,
         "Es ist leider kein Platz für neue Spieler frei !"},
        {"answer no", 2, false, false, Antwort::Nein,
         "Soll der Spieler wirklich die Mannschaft wechseln ?"},
    };
    for (const auto& f : faelle) {
        // Each case gets a fresh environment, so answers and message logs from one case cannot
        // leak into the next.
        test::Umgebung v;
        LigaDaten& m = v.liga();
        // Starts from the fixture's league, so only this case's own changes differ from it.
        m = l;
        if (f.kaderVoll)
            for (int k = 1; k <= kKaderPlaetze; ++k) m.team(2).Kader[k - 1].Spieler = 1;
        if (f.slotsVoll)
            for (int p = 1; p <= kSpielerSlots; ++p)
                if (!m.spieler(p).belegt()) m.spieler(p).Nachname.set("X" + std::to_string(p));
        // The snapshot is taken after the case's own setup, so it measures only what the form
        // does.
        const std::string vorher = Abbild(m);
        v.benutzer.antworten = {f.antwort};
        SpielerVrnWechselForm d(v.a(), 1, 2);
        d.TeamBoxChange(Index(d, f.ziel));
        EXPECT_EQ(Abbild(m), vorher) << f.name;
        EXPECT_FALSE(d.gewechselt) << f.name;
        EXPECT_EQ(v.benutzer.letzterText(), f.meldung) << f.name;
        // Picking the current team closes the form silently; the table gives an empty message for
        // it.
        if (f.ziel == 1) {
            EXPECT_TRUE(d.Geschlossen) << f.name;
        }
        if (f.kaderVoll || f.slotsVoll) {
            // Both full cases show exactly one error and stop before the confirmation question is
            // asked.
            EXPECT_EQ(v.benutzer.protokoll.size(), 1u) << f.name;  // no question asked
            EXPECT_EQ(v.benutzer.protokoll[0].art, MeldungsArt::Fehler) << f.name;
        }
    }
}

// --- locked players -------------------------------------------------------------------------

class SperrspielerListe : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    void SetUp() override { TeamAnlegen(l, 1, "TSV", 1); }
    // Fills both fields and clicks add, as a user would.
    void Hinzufuegen(Sperrspieler& d, const std::string& name, const std::string& code) {
        d.Spielername = name;
        d.TeamNr = code;
        d.HinzufuegenClick();
    }
};

TEST_F(SperrspielerListe, HinzufuegenBisZehnUndEnterTasten) {
    Sperrspieler d(u.a(), 1);
    int aufgefrischt = 0;
    d.TeamAktualisieren = [&] { ++aufgefrischt; };
    EXPECT_TRUE(d.HinzufuegenAktiv);
    EXPECT_FALSE(d.LoeschenAktiv);
    d.TeamNr = "II/6";
    // A code without a name is refused with a message and writes nothing.
    d.HinzufuegenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie einen Namen an !");
    EXPECT_TRUE(l.team(1).SperrName[0].leer());

    d.Spielername = "Hans Ein sehr langer Name";
    // Enter in the name field only moves focus to the code field; it does not add.
    d.SpielernameKeyPress('\r');
    EXPECT_EQ(d.Fokus, "TeamNr");
    d.TeamNr = "II/6";
    d.TeamNrKeyPress('\r');  // Enter in the code field adds
    // The name is cut to 20 characters: "Hans Ein sehr langer" is exactly 20.
    EXPECT_EQ(l.team(1).SperrName[0].get(), "Hans Ein sehr langer");  // cut to 20
    EXPECT_EQ(l.team(1).SperrKenn[0].get(), "II/6");
    EXPECT_EQ(d.Liste, (std::vector<std::string>{"Hans Ein sehr langer (II/6)"}));
    // After a successful add both fields are cleared and focus returns to the name, ready for the
    // next entry.
    EXPECT_EQ(d.Spielername, "");
    EXPECT_EQ(d.TeamNr, "");
    EXPECT_EQ(d.Fokus, "Spielername");
    EXPECT_TRUE(d.LoeschenAktiv);

    // Nine more entries fill all ten places, which disables the add button.
    for (int i = 2; i <= 10; ++i) Hinzufuegen(d, "S" + std::to_string(i), "I/" + std::to_string(i));
    EXPECT_EQ(d.Liste.size(), 10u);
    EXPECT_FALSE(d.HinzufuegenAktiv);
    d.Spielername = "Elfter";
    // Enter in the code field still tries to add even though the button is off. It fails with a
    // message and leaves the tenth entry untouched.
    d.TeamNrKeyPress('\r');
    EXPECT_EQ(u.benutzer.letzterText(), "Es konnte kein Spieler aufgenommen werden !");
    EXPECT_EQ(l.team(1).SperrName[9].get(), "S10");

    // Closing notifies the team view exactly once.
    d.FormClose();
    EXPECT_EQ(aufgefrischt, 1);
}

TEST_F(SperrspielerListe, LoeschenRuecktNach) {
    for (int i = 1; i <= 10; ++i) {
        l.team(1).SperrName[i - 1].set("S" + std::to_string(i));
        l.team(1).SperrKenn[i - 1].set("I/" + std::to_string(i));
    }
    Sperrspieler d(u.a(), 1);
    // Row 2 is the third entry, "S3".
    d.ListeClick(2);
    u.benutzer.antworten = {Antwort::Nein};
    // Answering no keeps the entry; the question quotes the selected name.
    d.LoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Den Spieler \"S3\" wirklich löschen ?");
    EXPECT_EQ(l.team(1).SperrName[2].get(), "S3");

    u.benutzer.antworten = {Antwort::Ja};
    d.LoeschenClick();
    // After deleting S3, entries S4 to S10 each move up one place, and place 10 is left empty in
    // both the name and the code array.
    for (int i = 3; i <= 9; ++i) {
        EXPECT_EQ(l.team(1).SperrName[i - 1].get(), "S" + std::to_string(i + 1));
        EXPECT_EQ(l.team(1).SperrKenn[i - 1].get(), "I/" + std::to_string(i + 1));
    }
    EXPECT_TRUE(l.team(1).SperrName[9].leer());
    EXPECT_TRUE(l.team(1).SperrKenn[9].leer());
    EXPECT_EQ(d.Liste.size(), 9u);
    EXPECT_EQ(d.Liste[2], "S4 (I/4)");
    EXPECT_TRUE(d.HinzufuegenAktiv);

    // Deleting the last line leaves the selection on a line that exists.
    d.ListeClick(8);
    u.benutzer.antworten = {Antwort::Ja};
    d.LoeschenClick();
    EXPECT_EQ(d.ListeIndex, 7);
    EXPECT_EQ(l.team(1).SperrName[7].get(), "S9");
    EXPECT_TRUE(l.team(1).SperrName[8].leer());
}

}  // namespace
}  // namespace zemo
