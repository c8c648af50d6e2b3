/*
 * Tests the NeuTeam dialog, which adds a team when built with slot 0 and renames the team of a
 * given slot otherwise. The tests follow SpeichernClick through its checks, the name suggestion
 * and the storing. When a team is stored into a free slot, old slot data is cleared except for a
 * few fields that stay, and the team's old note file is deleted. Afterwards the dialog either
 * closes or is emptied for another team. The Team dialog opens NeuTeam and then shows the stored
 * team. Answers to questions come from u.benutzer's queue, and every message is logged.
 */
#include "teams/neu_team.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/team.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::TeamAnlegen;

class NeuTeamDialog : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    // The league's file name also names the folder for per-team files, here Files/Liga.
    void SetUp() override { l.Einstellungen.DateiName.set("Liga"); }
    // The short name is set before the long one because the long name follows the short name until
    // it is typed separately.
    NeuTeam Neu(const std::string& name, const std::string& nr, const std::string& lang = "") {
        NeuTeam d(u.a(), 0);
        d.NameChange(name);
        if (!lang.empty()) d.NameLangChange(lang);
        d.NrChange(nr);
        return d;
    }
};

TEST_F(NeuTeamDialog, FelderUndCaption) {
    NeuTeam d(u.a(), 0);
    EXPECT_EQ(d.Caption, "Neues Team hinzufügen");
    // New teams start with number 1. Saving becomes possible only once the name has 3 characters,
    // and "Öl" counts as 2 characters.
    EXPECT_EQ(d.Nr, "1");
    EXPECT_FALSE(d.SpeichernAktiv);
    d.NameChange("TS");
    EXPECT_FALSE(d.SpeichernAktiv);
    EXPECT_EQ(d.NameLang, "TS");
    d.NameChange("TSV");
    EXPECT_TRUE(d.SpeichernAktiv);
    EXPECT_EQ(d.NameLang, "TSV");  // follows while shorter
    d.NameLangChange("TSV Dackeldorf");
    d.NameChange("TSV D");
    EXPECT_EQ(d.NameLang, "TSV Dackeldorf");
    d.NameChange("Öl");  // characters, not bytes
    EXPECT_FALSE(d.SpeichernAktiv);

    TeamAnlegen(l, 1, "SC", 4);
    l.team(1).IndividNr.set("4711");
    // In rename mode, the fields come from slot 1: name, club name, TeamNr as text, and IndividNr
    // as Extra.
    NeuTeam r(u.a(), 1);
    EXPECT_EQ(r.Caption, "Team umbenennen");
    EXPECT_EQ(r.Name, "SC");
    EXPECT_EQ(r.NameLang, "SC e.V.");
    EXPECT_EQ(r.Nr, "4");
    EXPECT_EQ(r.Extra, "4711");

    d.HilfeNrClick();
    d.HilfeClick();
    d.HilfeExtraClick();
    EXPECT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{kNeuTeamHilfeNr, kNeuTeamHilfe, kNeuTeamHilfeExtra}));
}

// The number is checked first (empty, not a number, 0, more than 15), then the name length, then
// duplicates of name plus number. The duplicate check is case sensitive, and the message shows the
// number as a Roman numeral.
TEST_F(NeuTeamDialog, PruefungenInDieserReihenfolge) {
    TeamAnlegen(l, 1, "TSV", 2);
    struct Fall {
        const char* name;
        const char* nr;
        const char* meldung;  // "" = stored
    };
    const Fall faelle[] = {
        {"TSV", "", "Geben sie bitte eine korrekte Teamnummer an !"},
        {"TSV", "x", "Geben sie bitte eine korrekte Teamnummer an !"},
        {"TSV", "0", "Geben sie bitte eine korrekte Teamnummer an !"},
        {"TS", "0", "Geben sie bitte eine korrekte Teamnummer an !"},  // the number first
        {"TSV", "16", "Die maximale Teamnummer ist 15 !"},
        {"TS", "2", "Der Teamname muß mindestens 3 Zeichen lang sein !"},
        {"TSV", "2", "TSV II existiert bereits !"},
        {"tsv", "2", ""},  // letter case counts
        {"TSV", "3", ""},
        {"Neu", "1", ""},
        {"Neu", "1", "Neu I existiert bereits !"},
    };
    for (const auto& f : faelle) {
        u.benutzer.protokoll.clear();
        u.benutzer.antworten = {Antwort::Nein};
        // A stored team must land in the slot that was first free before saving.
        const int vorher = l.ersterFreierTeamSlot();
        NeuTeam d = Neu(f.name, f.nr);
        d.SpeichernClick();
        SCOPED_TRACE(std::string(f.name) + "/" + f.nr);
        // A rejected save shows only its message, fills no slot and leaves the dialog open. A
        // number error also empties Nr and moves the focus to it.
        if (*f.meldung) {
            EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{f.meldung});
            EXPECT_EQ(l.ersterFreierTeamSlot(), vorher);
            EXPECT_FALSE(d.Geschlossen);
        } else {
            EXPECT_EQ(l.team(vorher).Name.get(), f.name);
            EXPECT_TRUE(d.Geschlossen);
        }
        if (f.meldung == std::string("Geben sie bitte eine korrekte Teamnummer an !") ||
            f.meldung == std::string("Die maximale Teamnummer ist 15 !")) {
            EXPECT_TRUE(d.Nr.empty());
            EXPECT_EQ(d.Fokus, "Nr");
        }
    }
    // With Nummerierung 1, the duplicate message writes the number as "2" instead of "II".
    l.Einstellungen.Nummerierung = 1;
    u.benutzer.protokoll.clear();
    NeuTeam d = Neu("TSV", "2");
    d.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "TSV 2 existiert bereits !");
}

TEST_F(NeuTeamDialog, NeuesTeamWirdAngelegt) {
    TeamAnlegen(l, 1, "Alt");
    // Slot 2 is left holding data from an earlier team, to see what storing a new team clears and
    // what it keeps.
    TeamDaten& t = l.team(2);  // a slot that held a team before
    t.Kader[0].Spieler = 7;
    t.Aufstellung[1][0] = {7, 1};
    t.AufstellungAktiv[1] = 1;
    t.Anschriften[2].Konto.set("123");
    t.SperrName[9].set("X");
    t.Zurueckgezogen = 1;
    t.Zeit.set("20:00");
    t.Ballfarbe.set("Orange");
    t.VerlegBefreit = 1;
    t.TeamMarke2 = 0;
    test::DateiSchreiben(u.ordner / "Files/Liga/Verein_2_Off.txt", "von früher\r\n");

    Team team(u.a());
    team.FormShow();
    auto d = team.NeuesTeamClick();
    ASSERT_NE(d, nullptr);
    d->NameChange("Neu");
    // "Ne" has fewer than 3 characters, so the short name "Neu" becomes the club name.
    d->NameLangChange("Ne");  // fewer than 3: the short name is stored
    d->ExtraChange("A-12");
    u.benutzer.antworten = {Antwort::Nein};
    // The answer No to "another club?" closes the dialog.
    d->NrEnter();  // Enter in "Nr." saves
    EXPECT_EQ(u.benutzer.texte(),
              std::vector<std::string>{"Der Verein Neu wurde aufgenommen.\rWollen sie noch einen "
                                       "neuen Verein aufnehmen ?"});
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_EQ(t.Name.get(), "Neu");
    EXPECT_EQ(t.Vereinsname.get(), "Neu");
    EXPECT_EQ(t.TeamNr, 1);
    EXPECT_EQ(t.IndividNr.get(), "A-12");
    // Roster, line-ups, addresses, block names and the withdrawn flag are cleared; TeamMarke1
    // becomes 0 and TeamMarke2 becomes 1. The old note file of slot 2 is deleted.
    EXPECT_EQ(t.Kader[0].Spieler, 0);
    EXPECT_EQ(t.Aufstellung[1][0].Spieler, 0);
    EXPECT_EQ(t.AufstellungAktiv[1], 0);
    EXPECT_TRUE(t.Anschriften[2].Konto.leer());
    EXPECT_TRUE(t.SperrName[9].leer());
    EXPECT_EQ(t.Zurueckgezogen, 0);
    EXPECT_EQ(t.TeamMarke1, 0);
    EXPECT_EQ(t.TeamMarke2, 1);
    EXPECT_EQ(t.Zeit.get(), "20:00");  // home days, times, colour, exemption stay
    EXPECT_EQ(t.Ballfarbe.get(), "Orange");
    EXPECT_EQ(t.VerlegBefreit, 1);
    EXPECT_FALSE(fs::exists(u.ordner / "Files/Liga/Verein_2_Off.txt"));
    // The team dialog shows the new team.
    EXPECT_EQ(team.aktuell, 2);
    EXPECT_EQ(team.TeamListe.Items.size(), 2u);
    EXPECT_TRUE(team.VermerkOffiziell.empty());
}

TEST_F(NeuTeamDialog, NochEinVereinHaeltDenDialogOffen) {
    NeuTeam d = Neu("Erster", "3", "Erster Verein");
    d.ExtraChange("9");
    // With Yes, the team is stored and the dialog stays open with empty names, number "1" and the
    // focus on Name.
    u.benutzer.antworten = {Antwort::Ja};
    d.SpeichernClick();
    EXPECT_FALSE(d.Geschlossen);
    EXPECT_TRUE(d.Name.empty());
    EXPECT_TRUE(d.NameLang.empty());
    EXPECT_EQ(d.Nr, "1");
    EXPECT_EQ(d.Fokus, "Name");
    EXPECT_EQ(l.team(1).Vereinsname.get(), "Erster Verein");
    EXPECT_EQ(l.team(1).TeamNr, 3);
}

TEST_F(NeuTeamDialog, SlotSechzehnFragtNichtUndVollIstVoll) {
    // Slots 1..15 are filled, so the new team goes into slot 16 and the dialog closes without
    // asking about another club.
    for (int t = 1; t <= 15; ++t) TeamAnlegen(l, t, "T" + std::to_string(t) + "xx");
    NeuTeam d = Neu("Letzter", "1");
    d.SpeichernClick();  // no question queued: none may come
    EXPECT_TRUE(d.Geschlossen);
    EXPECT_EQ(l.team(16).Name.get(), "Letzter");

    // With all 16 slots full, saving shows an error and the league's bytes stay exactly as they
    // were.
    const std::string vorher(reinterpret_cast<const char*>(&l), sizeof l);
    NeuTeam voll = Neu("Zuviel", "1");
    voll.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Es ist ein Fehler augetreten. Es kann kein Team aufgenommen werden.");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&l), sizeof l), vorher);
    EXPECT_FALSE(voll.Geschlossen);
}

TEST_F(NeuTeamDialog, NamensVorschlag) {
    // For "Dackeldorf 2" with number 1, the first answer accepts the split into club "Dackeldorf"
    // and number 2. The club name follows the split name, and the second answer declines another
    // club.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    NeuTeam d = Neu("Dackeldorf 2", "1");
    d.SpeichernClick();
    EXPECT_EQ(u.benutzer.protokoll[0].text,
              "Meinen Sie vielleicht :\r\rVerein :     Dackeldorf\rTeam-Nr : 2");
    EXPECT_EQ(l.team(1).Name.get(), "Dackeldorf");
    EXPECT_EQ(l.team(1).Vereinsname.get(), "Dackeldorf");
    EXPECT_EQ(l.team(1).TeamNr, 2);
    EXPECT_EQ(u.benutzer.protokoll[1].text,
              "Der Verein Dackeldorf wurde aufgenommen.\rWollen sie noch einen neuen Verein "
              "aufnehmen ?");

    // No: stored as typed. A long name of its own stays.
    u.benutzer.protokoll.clear();
    u.benutzer.antworten = {Antwort::Nein, Antwort::Nein};
    NeuTeam n = Neu("Ort 3", "1");
    n.SpeichernClick();
    EXPECT_EQ(l.team(2).Name.get(), "Ort 3");
    EXPECT_EQ(l.team(2).TeamNr, 1);
    // A long name typed separately survives the split: "Ort 4" becomes name "Ort" with number 4,
    // and the club name stays "TSV Ort".
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    NeuTeam lang = Neu("Ort 4", "1", "TSV Ort");
    lang.SpeichernClick();
    EXPECT_EQ(l.team(3).Name.get(), "Ort");
    EXPECT_EQ(l.team(3).Vereinsname.get(), "TSV Ort");
    EXPECT_EQ(l.team(3).TeamNr, 4);

    // Nothing to suggest.
    u.benutzer.protokoll.clear();
    // These names bring no suggestion. The trailing 16 and 0 lie outside the numbers 1 to 15 that
    // the dialog accepts. Only the "added" question is logged.
    for (const char* name : {"TSV Dackeldorf 2", "Dackeldorf 16", "Dackeldorf 0"}) {
        u.benutzer.antworten = {Antwort::Nein};
        NeuTeam o = Neu(name, "1");
        o.SpeichernClick();
        EXPECT_EQ(u.benutzer.protokoll.size(), 1u) << name;  // only "wurde aufgenommen"
        u.benutzer.protokoll.clear();
    }
    // The number is not 1: no suggestion either.
    NeuTeam z = Neu("Dorf 2", "5");
    u.benutzer.antworten = {Antwort::Nein};
    z.SpeichernClick();
    EXPECT_EQ(u.benutzer.protokoll.size(), 1u);
}

TEST_F(NeuTeamDialog, VorschlagDarfKeinenDoppeltenOderZuKurzenNamenErzeugen) {
    // An accepted suggestion goes through the same checks: "Dackeldorf" with number 2 already
    // exists, and "TV" is too short. Slot 2 stays empty in both cases.
    TeamAnlegen(l, 1, "Dackeldorf", 2);
    u.benutzer.antworten = {Antwort::Ja};
    NeuTeam d = Neu("Dackeldorf 2", "1");
    d.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Dackeldorf II existiert bereits !");
    EXPECT_FALSE(l.team(2).belegt());

    u.benutzer.antworten = {Antwort::Ja};
    NeuTeam k = Neu("TV 2", "1");
    k.SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Der Teamname muß mindestens 3 Zeichen lang sein !");
    EXPECT_FALSE(l.team(2).belegt());
}

TEST_F(NeuTeamDialog, Umbenennen) {
    TeamAnlegen(l, 1, "Alt", 1);
    TeamAnlegen(l, 2, "Alt", 2);
    Team team(u.a());
    team.FormShow();
    team.TeamListeClick(1);
    auto d = team.VereinsnameAendernClick();
    ASSERT_NE(d, nullptr);
    d->NrChange("2");
    // Saving a team under its own name and number shows nothing and closes the dialog.
    d->SpeichernClick();  // its own name and number are no duplicate
    EXPECT_TRUE(d->Geschlossen);
    EXPECT_TRUE(u.benutzer.protokoll.empty());

    // A double click on the list also opens the rename dialog.
    d = team.TeamListeDblClick(1);
    ASSERT_NE(d, nullptr);
    d->NrChange("1");
    d->SpeichernClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Alt I existiert bereits !");
    // Name is cut to 20 characters, the club name to 35 and Extra to 10. With "X" too short, the
    // club name is taken from the full typed name, not from the cut short name.
    d->NameChange("Neuer Name mit mehr als zwanzig Zeichen");
    d->NameLangChange("X");
    d->ExtraChange("12345678901");
    d->SpeichernClick();
    EXPECT_EQ(l.team(2).Name.get(), "Neuer Name mit mehr ");
    EXPECT_EQ(l.team(2).Vereinsname.get(), "Neuer Name mit mehr als zwanzig Zei");
    EXPECT_EQ(l.team(2).TeamNr, 1);
    EXPECT_EQ(l.team(2).IndividNr.get(), "1234567890");
    EXPECT_EQ(team.aktuell, 2);
    EXPECT_EQ(team.TeamListe.Items[1], "Neuer Name mit mehr ");
}

}  // namespace
}  // namespace zemo
