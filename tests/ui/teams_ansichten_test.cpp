// The teams views: the teams dialog opened from the main menu, a team created through the
// new-team dialog, a player added through the new-player dialog (from the teams dialog and
// from the match report) and a player renamed through the edit dialog.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "ui/t_main.h"
#include "ui/t_neu_team.h"
#include "ui/t_neuer_spieler.h"
#include "ui/t_sperrspieler.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_spieler_editieren.h"
#include "ui/t_spl_hin_ruck_form.h"
#include "ui/t_team.h"

namespace zemo {
namespace {

using test::Ankreuzen;
using test::Aufraeumen;
using test::DateiInhalt;
using test::EinTeam;
using test::Kind;
using test::Klick;
using test::Quelldatei;
using test::Tippen;
using test::Umgebung;
using test::Zeilen;

// The teams dialog is reached through the main window's "Bereich3" button and found as a child of
// that window; with no team stored yet, no team is current.
TEST(TTeam, MannschaftenOeffnetDenTeamdialogUndEinNeuesTeamErscheintInListeUndLiga) {
    Umgebung u;
    // The file name set here names the autosave checked at the end: leaving the teams dialog
    // writes "Kreis.Tmp" into the files folder.
    u.liga().Einstellungen.DateiName.set("Kreis");
    TMain haupt(u.a());
    haupt.show();
    Klick(Kind(&haupt, "Bereich3"));  // "Mannschaften"
    auto* team = haupt.findChild<TTeam*>();
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(team->isVisible());
    EXPECT_EQ(Kind<QLabel>(team, "Kopf")->text(), QStringLiteral("-- Kein Team verfügbar --"));
    EXPECT_FALSE(Kind<QPushButton>(team, "TeamLoeschen")->isEnabled());
    EXPECT_FALSE(Kind<QPushButton>(team, "NeuerSpieler")->isEnabled());

    Klick(Kind(team, "NeuesTeam"));
    auto* neu = team->findChild<TNeuTeam*>();
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isVisible());
    EXPECT_FALSE(team->isEnabled());  // the team dialog waits for the new-team dialog
    auto* name = Kind<QLineEdit>(neu, "Name");
    auto* speichern = Kind<QPushButton>(neu, "Speichern");
    QTest::keyClicks(name, "TS");
    EXPECT_FALSE(speichern->isEnabled());  // at least 3 characters
    // Appending "V Dackeldorf" to "TS" gives "TSV Dackeldorf", 14 characters, so saving becomes
    // possible.
    QTest::keyClicks(name, "V Dackeldorf");
    EXPECT_TRUE(speichern->isEnabled());
    // The long name follows the short one while it is shorter.
    EXPECT_EQ(Kind<QLineEdit>(neu, "NameLang")->text(), QStringLiteral("TSV Dackeldorf"));

    // Yes to "another team": the dialog stays, emptied, for the second team, number 2.
    u.benutzer.antworten = {Antwort::Ja};
    // The scripted answer is used by the question asked after the save; team 1 is already stored
    // in the league while the dialog stays open.
    Klick(speichern);
    ASSERT_TRUE(neu->isVisible());
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(u.liga().team(1).Name.get(), "TSV Dackeldorf");
    Tippen(name, "Post SV");
    // The team number is typed into the line edit of the editable combo box; number 2 is what
    // produces the "(II)" suffix in the list below.
    Tippen(Kind<QComboBox>(neu, "Nr")->lineEdit(), "2");
    // Nein to the second question closes the dialog after team 2 is saved.
    u.benutzer.antworten = {Antwort::Nein};
    Klick(speichern);
    EXPECT_FALSE(neu->isVisible());
    Aufraeumen();
    // After Aufraeumen the closed dialog no longer exists as a child, and only then is the teams
    // dialog expected to be enabled again.
    EXPECT_EQ(team->findChild<TNeuTeam*>(), nullptr);
    EXPECT_TRUE(team->isEnabled());

    const LigaDaten& liga = u.liga();
    EXPECT_EQ(liga.team(1).Vereinsname.get(), "TSV Dackeldorf");
    EXPECT_EQ(liga.team(1).TeamNr, 1);
    EXPECT_EQ(liga.team(2).Name.get(), "Post SV");
    EXPECT_EQ(liga.team(2).TeamNr, 2);
    // Slot 3 stays free, so the two saves filled slots 1 and 2 and nothing else.
    EXPECT_FALSE(liga.team(3).belegt());
    // One question per save, recorded in order; "\r" is the line break inside the message text.
    const std::vector<std::string> fragen = {
        "Der Verein TSV Dackeldorf wurde aufgenommen.\rWollen sie noch einen neuen Verein "
        "aufnehmen ?",
        "Der Verein Post SV wurde aufgenommen.\rWollen sie noch einen neuen Verein aufnehmen ?"};
    EXPECT_EQ(u.benutzer.texte(), fragen);

    auto* liste = Kind<QListWidget>(team, "TeamListe");
    // Team 1 is shown without a suffix, while team 2 carries its number as "(II)".
    EXPECT_EQ(Zeilen(liste), (QStringList{"TSV Dackeldorf", "Post SV (II)"}));
    // The slot column holds the league slot of each row, which here equals the row number plus
    // one.
    EXPECT_EQ(Zeilen(Kind<QListWidget>(team, "SlotSpalte")), (QStringList{"1", "2"}));
    // The last team created is current.
    EXPECT_EQ(Kind<QLabel>(team, "Kopf")->text(), QStringLiteral("Post SV (II)"));
    EXPECT_TRUE(Kind<QPushButton>(team, "NeuerSpieler")->isEnabled());

    // A click in the list makes the team current.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(0)).center());
    // aktuell holds the league slot of the current team: clicking row 0 makes it 1, matching "TSV
    // Dackeldorf" in the header.
    EXPECT_EQ(team->steuerung().aktuell, 1);
    EXPECT_EQ(Kind<QLabel>(team, "Kopf")->text(), QStringLiteral("TSV Dackeldorf"));

    Klick(Kind(team, "Zurueck"));
    EXPECT_FALSE(team->isVisible());
    EXPECT_TRUE(std::filesystem::exists(u.a().pfade.Pfad_Files / "Kreis.Tmp"));  // autosave
}

TEST(TNeuerSpieler, EinNeuerSpielerStehtImKaderUndInDerLiga) {
    Umgebung u;
    EinTeam(u, {{"Eva", "Schulz"}, {"Otto", "Berg"}});
    u.liga().team(1).Kader[1].ErsatzKenn =
        1;  // Berg is a substitute: the new player goes before him
    // The Ersatz text is shown in brackets after a substitute's name, giving "3. Otto Berg (II/3)"
    // below.
    u.liga().team(1).Kader[1].Ersatz.set("II/3");
    TTeam team(u.a(), nullptr);
    team.show();
    auto* kader = Kind<QListWidget>(&team, "KaderListe");
    ASSERT_EQ(kader->count(), 2);

    Klick(Kind(&team, "NeuerSpieler"));
    auto* neu = team.findChild<TNeuerSpieler*>();
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isVisible());
    EXPECT_FALSE(Kind<QLineEdit>(neu, "GebDatum")->isEnabled());  // no birth dates in this league

    // Without a surname nothing is stored and the dialog stays.
    QTest::keyClicks(Kind<QLineEdit>(neu, "Vorname"), "Hans");
    // The dialog stores through its Zurueck button; with an empty surname it shows the message
    // instead and keeps the dialog open.
    Klick(Kind(neu, "Zurueck"));
    EXPECT_EQ(u.benutzer.letzterText(), "Bitte geben Sie einen Nachnamen an !");
    ASSERT_TRUE(neu->isVisible());
    EXPECT_FALSE(u.liga().spieler(3).belegt());

    QTest::keyClicks(Kind<QLineEdit>(neu, "Nachname"), "Meier");
    // The ticked Reserve box becomes Reserve 1 in the player record and the "(RES)" suffix in the
    // roster list.
    Ankreuzen(Kind(neu, "Reserve"));
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(neu, "Zurueck"));
    // "\r\r" leaves an empty line between the two sentences of the question.
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Spieler Hans Meier wurde aufgenommen.\r\rWollen sie noch einen neuen Spieler "
              "aufnehmen ?");
    EXPECT_FALSE(neu->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());

    const SpielerDaten& s = u.liga().spieler(3);
    EXPECT_EQ(s.Vorname.get(), "Hans");
    EXPECT_EQ(s.Nachname.get(), "Meier");
    EXPECT_EQ(s.Reserve, 1);
    EXPECT_EQ(s.GebDatum.get(), "15.03.2026");  // today, as the field is off
    // The roster array counts from 0: Meier goes into index 1 ahead of the substitute, and Berg
    // (player 2) moves to index 2.
    EXPECT_EQ(u.liga().team(1).Kader[1].Spieler, 3);
    EXPECT_EQ(u.liga().team(1).Kader[2].Spieler, 2);
    EXPECT_EQ(Zeilen(kader),
              (QStringList{"1. Eva Schulz", "2. Hans Meier (RES)", "3. Otto Berg (II/3)"}));
    // The new entry is selected; a reserve player is grey.
    EXPECT_EQ(team.steuerung().KaderPosition, 2);
    EXPECT_EQ(kader->item(1)->background().color(), QColor(0xC1, 0xC1, 0xC1));
    EXPECT_EQ(kader->item(1)->foreground().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(kader->item(0)->background().color(), QColor(Qt::white));
}

TEST(TSpielerEditieren, DerGeaenderteNameStehtImKaderUndInDerLiga) {
    Umgebung u;
    EinTeam(u, {{"Eva", "Schulz"}, {"Hans", "Meier"}});
    TTeam team(u.a(), nullptr);
    team.show();
    auto* kader = Kind<QListWidget>(&team, "KaderListe");
    // Clicking item(1) makes KaderPosition 2, so the edit dialog opens for player 2, Meier.
    QTest::mouseClick(kader->viewport(), Qt::LeftButton, {},
                      kader->visualItemRect(kader->item(1)).center());
    ASSERT_EQ(team.steuerung().KaderPosition, 2);

    Klick(Kind(&team, "SpielerBearbeiten"));
    auto* edit = team.findChild<TSpielerEditieren*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    auto* nachname = Kind<QLineEdit>(edit, "Nachname");
    EXPECT_EQ(nachname->text(), QStringLiteral("Meier"));

    // The name of a player standing in a roster is refused; nothing changes.
    Tippen(nachname, "Schulz");
    Tippen(Kind<QLineEdit>(edit, "Vorname"), "Eva");
    Klick(Kind(edit, "Zurueck"));
    // The refusal names the team in whose roster the same name already stands.
    EXPECT_EQ(u.benutzer.letzterText(),
              "Es existiert bereits ein Spieler mit\rdiesem Namen bei TSV Dackeldorf.");
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(u.liga().spieler(2).Nachname.get(), "Meier");

    // Tippen replaces the field's text rather than appending to it: the first name ends as
    // "Hans-Peter", not "EvaHans-Peter".
    Tippen(Kind<QLineEdit>(edit, "Vorname"), "Hans-Peter");
    Tippen(nachname, "Maier");
    // A blocked player loses the number in the roster row, gets the "(X)" prefix and is drawn in
    // red, as checked below.
    Ankreuzen(Kind(edit, "Gesperrt"));
    Klick(Kind(edit, "Zurueck"));
    EXPECT_FALSE(edit->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());
    EXPECT_EQ(u.liga().spieler(2).Vorname.get(), "Hans-Peter");
    EXPECT_EQ(u.liga().spieler(2).Nachname.get(), "Maier");
    EXPECT_EQ(u.liga().spieler(2).Gesperrt, 1);
    EXPECT_EQ(Zeilen(kader), (QStringList{"1. Eva Schulz", "(X) Hans-Peter Maier"}));
    EXPECT_EQ(kader->item(1)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(team.steuerung().KaderPosition, 2);  // the entry stays selected
}

TEST(TSperrspieler, EinGesperrterSpielerStehtInDerListeUndInDerZeileDesTeams) {
    Umgebung u;
    EinTeam(u, {{"Eva", "Schulz"}});
    TTeam team(u.a(), nullptr);
    team.show();
    auto* zeile = Kind<QLabel>(&team, "SperrZeile");
    // The count line counts the team's blocked names, none at the start.
    EXPECT_EQ(zeile->text(), QStringLiteral("0 Spieler für dieses Team gesperrt"));
    Klick(Kind(&team, "SperrAendern"));
    auto* sperre = team.findChild<TSperrspieler*>();
    ASSERT_NE(sperre, nullptr);
    ASSERT_TRUE(sperre->isVisible());

    // Enter in the name moves on, Enter in "Team/Nr" adds.
    auto* name = Kind<QLineEdit>(sperre, "Spielername");
    auto* nr = Kind<QLineEdit>(sperre, "TeamNr");
    QTest::keyClicks(name, "Karl Kurz");
    QTest::keyClick(name, Qt::Key_Return);
    // After Enter in the name field nothing is stored yet; the first blocked-name slot is still
    // empty.
    EXPECT_TRUE(u.liga().team(1).SperrName[0].leer());
    QTest::keyClicks(nr, "II/6");
    // Enter in the team/number field adds the entry to the list and stores name and code in slot 0
    // of the team's blocked names, then clears the name field.
    QTest::keyClick(nr, Qt::Key_Return);
    EXPECT_EQ(Zeilen(Kind<QListWidget>(sperre, "Liste")), QStringList{"Karl Kurz (II/6)"});
    EXPECT_EQ(name->text(), QString());
    EXPECT_EQ(u.liga().team(1).SperrName[0].get(), "Karl Kurz");
    EXPECT_EQ(u.liga().team(1).SperrKenn[0].get(), "II/6");

    Klick(Kind(sperre, "Zurueck"));
    EXPECT_FALSE(sperre->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());
    // The count line is only checked once the blocked-players dialog has been closed.
    EXPECT_EQ(zeile->text(), QStringLiteral("1 Spieler für dieses Team gesperrt"));
}

TEST(TSplHinRuckForm, DieHinrundenlisteWirdAusDemKaderGefuelltUndUmsortiert) {
    Umgebung u;
    EinTeam(u, {{"Eva", "Schulz"}, {"Hans", "Meier"}});
    TTeam team(u.a(), nullptr);
    team.show();
    Klick(Kind(&team, "HinRueckrunde"));
    auto* form = team.findChild<TSplHinRuckForm*>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    auto* liste = Kind<QListWidget>(form, "Liste2");
    // The second list stays disabled while its box is unticked.
    EXPECT_FALSE(liste->isEnabled());

    // Ticking the empty Hinrunde list fills it from the roster.
    Ankreuzen(Kind(form, "Box2"));
    // Box2 works on index 1 of AufstellungAktiv and Aufstellung, the lineup read back further
    // down.
    EXPECT_EQ(u.liga().team(1).AufstellungAktiv[1], 1);
    EXPECT_TRUE(liste->isEnabled());
    // Each line is the position, a dot, two spaces and the name, and every copied entry starts
    // ticked.
    EXPECT_EQ(Zeilen(liste), (QStringList{"1.  Eva Schulz", "2.  Hans Meier"}));
    EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);

    // The second line goes up; unticking Eva hides her in the statistics.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(liste->item(1)).center());
    // Hoch2 swaps the selected row with the one above, and the selection follows it to row 0.
    Klick(Kind(form, "Hoch2"));
    EXPECT_EQ(Zeilen(liste), (QStringList{"1.  Hans Meier", "2.  Eva Schulz"}));
    EXPECT_EQ(liste->currentRow(), 0);
    // Unticking the item directly is enough to clear Anzeigen in the lineup entry; no button press
    // is needed.
    liste->item(1)->setCheckState(Qt::Unchecked);
    const AufstellungsEintrag* hin = u.liga().team(1).Aufstellung[1];
    // After the move, entry 0 holds player 2 (Meier) still shown, and entry 1 holds player 1 (Eva)
    // with Anzeigen 0.
    EXPECT_EQ(hin[0].Spieler, 2);
    EXPECT_EQ(hin[0].Anzeigen, 1);
    EXPECT_EQ(hin[1].Spieler, 1);
    EXPECT_EQ(hin[1].Anzeigen, 0);
    EXPECT_EQ(liste->item(1)->checkState(), Qt::Unchecked);

    Klick(Kind(form, "Zurueck"));
    EXPECT_FALSE(form->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());
}

TEST(TSpielEig, NeuerSpielerDesSpielberichtsStehtDanachInDerAufstellungsliste) {
    Umgebung u;
    Beispielliga(u);
    SpielDaten& m = u.liga().spiel(1, 1);
    const SpielDaten vorher = m;
    // The reset clears match 1 of round 1; only its teams and date are copied back from the saved
    // copy, and its status is set to not played.
    SpielZuruecksetzen(u.liga(), u.a().pfade, 1, 1);
    m.HeimTeam = vorher.HeimTeam;
    m.GastTeam = vorher.GastTeam;
    m.Datum = vorher.Datum;
    m.Status = kStatusNichtGespielt;
    // Birth dates are made optional, since only the two names are typed into the new-player dialog
    // below.
    u.liga().Einstellungen.GebDatumPflicht = 0;

    TSpielEig d(u.a(), 1, 1, nullptr);
    d.show();
    // The report's lineup page has to be opened first, then the home options, before the
    // new-player button can be visible.
    Klick(Kind(&d, "Aufstellung"));
    Klick(Kind(&d, "HeimOptionen"));
    auto* heim = Kind<QListWidget>(&d, "HeimKader");
    const int vorherZeilen = heim->count();
    // Several buttons may share this object name; value(0) takes the first one, or a null pointer
    // if there is none.
    auto* knopf = d.findChildren<QPushButton*>(QStringLiteral("NeuerSpieler")).value(0);
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(knopf->isVisible());
    Klick(knopf);
    auto* neu = d.findChild<TNeuerSpieler*>();
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isVisible());
    QTest::keyClicks(Kind<QLineEdit>(neu, "Vorname"), "Nina");
    QTest::keyClicks(Kind<QLineEdit>(neu, "Nachname"), "Neumann");
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(neu, "Zurueck"));
    EXPECT_FALSE(neu->isVisible());
    Aufraeumen();

    // The home roster list grows by exactly one row for the player added from the report.
    EXPECT_EQ(heim->count(), vorherZeilen + 1);
    EXPECT_TRUE(Zeilen(heim).join(QLatin1Char('|')).contains(QStringLiteral("Neumann")));
    bool imKader = false;
    // The home team's roster is searched for the new surname; a Spieler value of 0 marks an empty
    // roster entry.
    for (const auto& e : u.liga().team(m.HeimTeam).Kader)
        if (e.Spieler != 0 && u.liga().spieler(e.Spieler).Nachname.get() == "Neumann")
            imKader = true;
    EXPECT_TRUE(imKader);
}

}  // namespace
}  // namespace zemo
