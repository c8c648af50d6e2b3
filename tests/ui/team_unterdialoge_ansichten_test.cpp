// The smaller dialogs under the teams dialog and the match report: re-sorting a side's player
// list, the team addresses with their organiser and import, the pasted player-list import and
// the club change.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "ui/t_address_vrn_select_form.h"
#include "ui/t_adress_orga_form.h"
#include "ui/t_ma_fu1.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_spieler_editieren.h"
#include "ui/t_spieler_neu_sort.h"
#include "ui/t_spieler_vrn_wechsel_form.h"
#include "ui/t_spl_list_import_form.h"
#include "ui/t_team.h"

namespace zemo {
namespace {

using test::Ankreuzen;
using test::Aufraeumen;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::Kind;
using test::Klick;
using test::Quelldatei;
using test::Tippen;
using test::Umgebung;
using test::ZeileKlicken;
using test::Zeilen;

// Team 1 with the given players as its own roster, and further empty-rostered teams.
void Teams(Umgebung& u, const std::vector<std::pair<const char*, const char*>>& spieler,
           const std::vector<const char*>& weitere = {}) {
    // Team 1 gets the listed players. Each further name fills the next slot from 2 on, with the
    // same text as team and club name and team number 1, and no players.
    test::EinTeam(u, spieler);
    int slot = 1;
    for (const char* name : weitere) {
        TeamDaten& w = u.liga().team(++slot);
        w.Name.set(name);
        w.Vereinsname.set(name);
        w.TeamNr = 1;
    }
}

// --- "Neu sortieren" of the match report ---------------------------------------------------

TEST(TSpielerNeuSort, AbbrechenLaesstAllesUndDerPfeilZeigtDieNeueReihenfolgeImSpielbericht) {
    Umgebung u;
    Beispielliga(u);
    SpielDaten& m = u.liga().spiel(1, 1);
    // A copy is kept before the reset so the pairing and date can be restored. The status is set
    // to not played, which gives an empty report for the same match.
    const SpielDaten vorher = m;
    SpielZuruecksetzen(u.liga(), u.a().pfade, 1, 1);
    m.HeimTeam = vorher.HeimTeam;
    m.GastTeam = vorher.GastTeam;
    m.Datum = vorher.Datum;
    m.Status = kStatusNichtGespielt;
    // The home team's number is kept for the roster check at the end.
    const int heimTeam = m.HeimTeam;

    TSpielEig d(u.a(), 1, 1, nullptr);
    d.show();
    Klick(Kind(&d, "Aufstellung"));
    Klick(Kind(&d, "HeimOptionen"));
    auto* heim = Kind<QListWidget>(&d, "HeimKader");
    // A snapshot of the home list's lines is taken. The test needs at least three players to move.
    const QStringList anfang = Zeilen(heim);
    ASSERT_GE(anfang.size(), 3);
    // The first two lineup entries of the home side are kept to check the swap later.
    const u8 erster = d.steuerung().Kader[0].Einsatz[0];
    const u8 zweiter = d.steuerung().Kader[0].Einsatz[1];
    // The button is looked up under the list's own parent, so the home side's button is found and
    // not the guest side's.
    auto* knopf = heim->parentWidget()->findChild<QPushButton*>(QStringLiteral("NeuSortieren"));
    ASSERT_NE(knopf, nullptr);
    ASSERT_TRUE(knopf->isVisible());

    // The lambda uses EXPECT, because an ASSERT cannot stand in a function that returns a value.
    // It returns nullptr when no dialog opened.
    const auto oeffnen = [&] {
        Klick(knopf);
        auto* sort = d.findChild<TSpielerNeuSort*>();
        EXPECT_NE(sort, nullptr);
        if (sort) {
            EXPECT_TRUE(sort->isVisible());
        }
        return sort;
    };

    // "Abbrechen" after a move: neither the report nor the roster changes.
    TSpielerNeuSort* sort = oeffnen();
    ASSERT_NE(sort, nullptr);
    auto* liste = Kind<QListWidget>(sort, "Liste");
    ASSERT_EQ(liste->count(), anfang.size());
    EXPECT_EQ(liste->currentRow(), 0);  // the first place is selected
    Klick(Kind(sort, "Runter"));
    EXPECT_EQ(liste->currentRow(), 1);
    // Moving a player only changes the dialog's list. The report's lineup is untouched until the
    // dialog is accepted.
    EXPECT_EQ(d.steuerung().Kader[0].Einsatz[0], erster);  // the dialog sorts its own copy
    Klick(Kind(sort, "Abbrechen"));
    EXPECT_FALSE(sort->isVisible());
    Aufraeumen();
    EXPECT_EQ(Zeilen(heim), anfang);

    // The second player goes up, the order is applied to the team's roster as well.
    sort = oeffnen();
    ASSERT_NE(sort, nullptr);
    liste = Kind<QListWidget>(sort, "Liste");
    const QString zweiterName = liste->item(1)->text();
    ZeileKlicken(liste, 1);
    // With row 1 selected, moving up swaps rows 0 and 1, and the selection follows to row 0.
    Klick(Kind(sort, "Hoch"));
    EXPECT_EQ(liste->item(0)->text(), zweiterName);
    EXPECT_EQ(liste->currentRow(), 0);
    // Ticking "Global" makes the new order apply to the team's roster as well, which the closing
    // message confirms.
    Ankreuzen(Kind(sort, "Global"));
    EXPECT_TRUE(sort->steuerung().Global);
    Klick(Kind(sort, "Zurueck"));
    EXPECT_FALSE(sort->isVisible());
    Aufraeumen();
    EXPECT_EQ(d.findChild<TSpielerNeuSort*>(), nullptr);
    EXPECT_EQ(u.benutzer.letzterText(), "Die Einstellung wurde global übernommen !");

    QStringList erwartet = anfang;
    // The expected list is the snapshot with its first two lines swapped. The lineup entries swap
    // in the same way.
    erwartet.swapItemsAt(0, 1);
    EXPECT_EQ(Zeilen(heim), erwartet);
    EXPECT_EQ(d.steuerung().Kader[0].Einsatz[0], zweiter);
    EXPECT_EQ(d.steuerung().Kader[0].Einsatz[1], erster);
    // The roster follows the list.
    EXPECT_EQ(u.liga().team(heimTeam).Kader[0].Spieler, zweiter);
    EXPECT_EQ(u.liga().team(heimTeam).Kader[1].Spieler, erster);
}

// --- the team addresses --------------------------------------------------------------------

TMaFu1* AnschriftenOeffnen(TTeam& team) {
    // Page 1 of the team dialog holds the addresses button.
    Kind<QTabWidget>(&team, "Seiten")->setCurrentIndex(1);  // "Teamdaten"
    Klick(Kind(&team, "AnschriftenAendern"));
    // Returns nullptr when no dialog opened. EXPECT is used for the same reason as in the sort
    // test.
    auto* d = team.findChild<TMaFu1*>();
    EXPECT_NE(d, nullptr);
    if (d) {
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_FALSE(team.isEnabled());  // the team dialog waits
    return d;
}

TEST(TMaFu1, GeaenderteAnschriftUndKopieStehenImTeamUndInDerUebersicht) {
    Umgebung u;
    Teams(u, {{"Eva", "Schulz"}});
    TTeam team(u.a(), nullptr);
    team.show();
    TMaFu1* d = AnschriftenOeffnen(team);
    ASSERT_NE(d, nullptr);
    auto* typen = Kind<QListWidget>(d, "TypListe");
    // There are three address types, and the captain, the first type, starts selected.
    EXPECT_EQ(Zeilen(typen), (QStringList{"Mannschaftsführer", "Halle", "Abteilungsleiter"}));
    EXPECT_EQ(typen->currentRow(), 0);
    auto* name = Kind<QComboBox>(d, "Name");
    // The name box offers the team's players as "first last".
    ASSERT_EQ(name->count(), 1);
    EXPECT_EQ(name->itemText(0), QStringLiteral("Eva Schulz"));  // the team's players

    Tippen(name->lineEdit(), "Karl Kurz");
    Tippen(Kind<QLineEdit>(d, "Strasse"), "Hauptstr. 1");
    Tippen(Kind<QLineEdit>(d, "Fax"), "0201 99");
    // Typed fields stay in the dialog and reach the league only when another type is chosen.
    EXPECT_TRUE(u.liga().team(1).Anschriften[0].Strasse.leer());  // stored on leaving the type

    // Choosing the hall stores the captain; the hall has no fax.
    ZeileKlicken(typen, 1);
    const AnschriftDaten& kapitaen = u.liga().team(1).Anschriften[0];
    EXPECT_EQ(kapitaen.Name.get(), "Karl Kurz");
    EXPECT_EQ(kapitaen.Strasse.get(), "Hauptstr. 1");
    EXPECT_EQ(kapitaen.Fax.get(), "0201 99");
    EXPECT_EQ(Kind<QLineEdit>(d, "Strasse")->text(), QString());
    EXPECT_FALSE(Kind<QLineEdit>(d, "Fax")->isEnabled());
    EXPECT_TRUE(Kind<QLineEdit>(d, "Telefon")->isEnabled());

    // "Adresse kopieren von" the captain over the hall, every field.
    auto* kopieren = Kind<QComboBox>(d, "Kopieren");
    // The copy box starts with no selection, index -1. Pressing Down picks its first entry, the
    // captain, and asks for confirmation. The queued "Ja" confirms, all fields including fax go
    // into the hall's address 1 at once, and the box returns to -1.
    EXPECT_EQ(kopieren->currentIndex(), -1);
    u.benutzer.antworten = {Antwort::Ja};
    QTest::keyClick(kopieren, Qt::Key_Down);
    EXPECT_EQ(u.benutzer.letzterText(), "Sollen die Adressdaten kopiert werden ??");
    EXPECT_EQ(u.liga().team(1).Anschriften[1].Fax.get(), "0201 99");
    EXPECT_EQ(Kind<QLineEdit>(d, "Strasse")->text(), QStringLiteral("Hauptstr. 1"));
    EXPECT_EQ(kopieren->currentIndex(), -1);

    // The homepage is stored on closing; the team dialog shows the addresses.
    Tippen(Kind<QLineEdit>(d, "Ort"), "12345 Dackeldorf");
    Tippen(Kind<QLineEdit>(d, "Homepage"), "www.tsv-dackeldorf.de");
    Klick(Kind(d, "Zurueck"));
    EXPECT_FALSE(d->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());
    EXPECT_EQ(u.liga().team(1).Homepage.get(), "www.tsv-dackeldorf.de");
    EXPECT_EQ(u.liga().team(1).Anschriften[1].Ort.get(), "12345 Dackeldorf");
    // The team dialog's address label lists the captain's name.
    EXPECT_TRUE(Kind<QLabel>(&team, "Anschriften")->text().contains(QStringLiteral("Karl Kurz")));
}

TEST(TMaFu1, NeueAdressartUndImportAusEinerAnderenLigaDatei) {
    Umgebung u;
    Teams(u, {{"Eva", "Schulz"}});

    // The other league: its second team's addresses are taken; a file without season is not.
    LigaDaten andere = u.liga();
    andere.team(2).Name.set("Post SV");
    andere.team(2).TeamNr = 1;
    andere.team(2).Anschriften[0].Name.set("Berg");
    andere.team(2).Anschriften[0].Vorname.set("Otto");
    andere.team(2).Anschriften[4].Bank.set("Sparkasse");
    andere.team(2).Homepage.set("www.post-sv.de");
    const auto datei = u.ordner / "Bezirk.Lga";
    DateiSchreiben(datei, LigaBytes(andere));
    andere.Einstellungen.Saison.set(0);
    const auto ohneSaison = u.ordner / "Alt.Lga";
    DateiSchreiben(ohneSaison, LigaBytes(andere));

    TTeam team(u.a(), nullptr);
    team.show();
    TMaFu1* d = AnschriftenOeffnen(team);
    ASSERT_NE(d, nullptr);

    // "Organisieren": a fourth address type.
    Klick(Kind(d, "Organisieren"));
    auto* orga = d->findChild<TAdressOrgaForm*>();
    ASSERT_NE(orga, nullptr);
    ASSERT_TRUE(orga->isVisible());
    // While the organiser form is open, the address dialog is disabled.
    EXPECT_FALSE(d->isEnabled());
    auto* orgaListe = Kind<QListWidget>(orga, "Liste");
    ZeileKlicken(orgaListe, 1);
    // Row 1, the hall, cannot be renamed.
    EXPECT_FALSE(Kind<QPushButton>(orga, "Uebernehmen")->isEnabled());  // "Halle" is fixed
    Klick(Kind(orga, "NeueAdressart"));
    QTest::keyClicks(Kind<QLineEdit>(orga, "Bezeichnung"), "Kassenwart");
    Klick(Kind(orga, "Uebernehmen"));
    // The new type becomes title 3, the fourth row. It is selected and can be deleted.
    EXPECT_EQ(u.liga().Einstellungen.AnschriftTitel[3].get(), "Kassenwart");
    EXPECT_EQ(orgaListe->currentRow(), 3);
    EXPECT_TRUE(Kind<QPushButton>(orga, "Loeschen")->isEnabled());
    Klick(Kind(orga, "Zurueck"));
    EXPECT_FALSE(orga->isVisible());
    Aufraeumen();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(Zeilen(Kind<QListWidget>(d, "TypListe")).value(3), QStringLiteral("Kassenwart"));

    // A file without season is refused; no chooser opens.
    u.benutzer.dateien = {ohneSaison};
    Klick(Kind(d, "AdressenImportieren"));
    Aufraeumen();
    EXPECT_EQ(d->findChild<TAddressVrnSelectForm*>(), nullptr);
    const std::vector<std::string> fehler = {"Die Datei konnte nicht eingelesen werden !",
                                             "Der Import wird abgebrochen"};
    auto texte = u.benutzer.texte();
    ASSERT_GE(texte.size(), 2u);
    // A refused file gives exactly these two messages as the last two texts, and no chooser opens.
    EXPECT_EQ(std::vector<std::string>(texte.end() - 2, texte.end()), fehler);
    EXPECT_TRUE(d->isEnabled());

    // The chooser lists the other league's teams; the back arrow takes the chosen one's
    // addresses.
    u.benutzer.dateien = {datei};
    Klick(Kind(d, "AdressenImportieren"));
    auto* wahl = d->findChild<TAddressVrnSelectForm*>();
    ASSERT_NE(wahl, nullptr);
    ASSERT_TRUE(wahl->isVisible());
    // The chooser's heading carries the file's base name.
    EXPECT_EQ(Kind<QLabel>(wahl, "Kopf")->text(), QStringLiteral("Staffel Bezirk"));
    auto* liste = Kind<QListWidget>(wahl, "Liste");
    // The list shows the other league's team 1, which is copied from this league, and Post SV.
    EXPECT_EQ(Zeilen(liste), (QStringList{"TSV Dackeldorf", "Post SV"}));
    ZeileKlicken(liste, 1);
    Klick(Kind(wahl, "Zurueck"));
    EXPECT_FALSE(wahl->isVisible());
    Aufraeumen();
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(u.benutzer.letzterText(), "Die Anschriften wurden eingelesen !");
    // After the import, the dialog shows the chosen team's captain name and homepage.
    EXPECT_EQ(Kind<QComboBox>(d, "Name")->currentText(), QStringLiteral("Berg"));
    EXPECT_EQ(Kind<QLineEdit>(d, "Homepage")->text(), QStringLiteral("www.post-sv.de"));

    Klick(Kind(d, "Zurueck"));
    Aufraeumen();
    // Only after closing are the imported fields in team 1 of the league: the first name, the bank
    // of address 4 and the homepage.
    const TeamDaten& t = u.liga().team(1);
    EXPECT_EQ(t.Anschriften[0].Vorname.get(), "Otto");
    EXPECT_EQ(t.Anschriften[4].Bank.get(), "Sparkasse");
    EXPECT_EQ(t.Homepage.get(), "www.post-sv.de");
}

// --- "Liste importieren" -------------------------------------------------------------------

TEST(TSplListImportform, EingefuegteListeWirdDerNeueKader) {
    Umgebung u;
    Teams(u, {{"Eva", "Schulz"}});
    TTeam team(u.a(), nullptr);
    team.show();
    Klick(Kind(&team, "ListeImportieren"));
    auto* d = team.findChild<TSplListImportform*>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(team.isEnabled());
    auto* memo = Kind<QPlainTextEdit>(d, "Memo");

    // 31 lines are refused; nothing changes and the dialog stays.
    QString zuViel;
    // 31 tab-separated lines are one more than the allowed 30. The import is refused, the dialog
    // stays open and the old player is kept.
    for (int i = 1; i <= 31; ++i) zuViel += QStringLiteral("Vor%1\tNach%1\n").arg(i);
    memo->setPlainText(zuViel);
    Klick(Kind(d, "Zurueck"));
    EXPECT_EQ(u.benutzer.letzterText(), "Es können maximal 30 Spieler aufgenommen werden !");
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(u.liga().spieler(1).Nachname.get(), "Schulz");

    // Comma-separated lines: both separator boxes go to ",".
    memo->clear();
    // The first line has spaces after its commas and a short date. The summary below shows both
    // names trimmed and the date expanded to 01.01.1970.
    QTest::keyClicks(memo, "Arnulf, Trelling, 1.1.70");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "Gerwin,Wendtmann,05.03.1976");
    // Pressing Down once on each separator box selects ",".
    QTest::keyClick(Kind<QComboBox>(d, "Trenner1"), Qt::Key_Down);
    QTest::keyClick(Kind<QComboBox>(d, "Trenner2"), Qt::Key_Down);
    EXPECT_EQ(Kind<QComboBox>(d, "Trenner1")->currentText(), QStringLiteral(","));
    // Two "Ja" answers are queued for the import's questions. The summary text uses '\r' as its
    // line break.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    Klick(Kind(d, "Zurueck"));
    EXPECT_EQ(u.benutzer.letzterText(),
              "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r"
              "1. Arnulf Trelling (01.01.1970)\r2. Gerwin Wendtmann (05.03.1976)\r\r"
              "Sollen die Spieler jetzt aufgenommen werden ?");
    EXPECT_FALSE(d->isVisible());
    Aufraeumen();
    EXPECT_TRUE(team.isEnabled());

    const LigaDaten& liga = u.liga();
    const int p1 = liga.team(1).Kader[0].Spieler;
    const int p2 = liga.team(1).Kader[1].Spieler;
    ASSERT_NE(p1, 0);
    ASSERT_NE(p2, 0);
    // The roster holds exactly the two imported players, and slot 2 stays empty.
    EXPECT_EQ(liga.team(1).Kader[2].Spieler, 0);
    EXPECT_EQ(liga.spieler(p1).Nachname.get(), "Trelling");
    EXPECT_EQ(liga.spieler(p1).GebDatum.get(), "01.01.1970");
    EXPECT_EQ(liga.spieler(p2).Vorname.get(), "Gerwin");
    // No player slot still holds the old player, so the import replaced the roster rather than
    // adding to it.
    for (int p = 1; p <= kSpielerSlots; ++p)
        EXPECT_NE(liga.spieler(p).Nachname.get(), "Schulz") << p;  // the old player is gone
    const QStringList kader = Zeilen(Kind<QListWidget>(&team, "KaderListe"));
    ASSERT_EQ(kader.size(), 2);
    EXPECT_TRUE(kader[0].contains(QStringLiteral("Arnulf Trelling")));
    EXPECT_TRUE(kader[1].contains(QStringLiteral("Gerwin Wendtmann")));
}

// --- "Vereinswechsel" ----------------------------------------------------------------------

TEST(TSpielerVrnWechselForm, DerSpielerStehtDanachAuchImNeuenTeamUndBeideDialogeSchliessen) {
    Umgebung u;
    // Eva and Hans play in team 1, Post SV is in slot 2 and SC Mops in slot 3.
    Teams(u, {{"Eva", "Schulz"}, {"Hans", "Meier"}}, {"Post SV", "SC Mops"});
    TTeam team(u.a(), nullptr);
    team.show();
    ZeileKlicken(Kind<QListWidget>(&team, "KaderListe"), 1);
    // Row 1 of the list is roster position 2, because positions start at 1.
    ASSERT_EQ(team.steuerung().KaderPosition, 2);
    Klick(Kind(&team, "SpielerBearbeiten"));
    auto* edit = team.findChild<TSpielerEditieren*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());

    // "Nein" to the question: nothing changes, the chooser stays.
    Klick(Kind(edit, "Vereinswechsel"));
    auto* wechsel = edit->findChild<TSpielerVrnWechselForm*>();
    ASSERT_NE(wechsel, nullptr);
    ASSERT_TRUE(wechsel->isVisible());
    // While the chooser is open, the edit dialog is disabled.
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(Kind<QLabel>(wechsel, "Titel")->text(),
              QStringLiteral("Der Spieler Hans Meier wechselt zu :"));
    auto* box = Kind<QComboBox>(wechsel, "TeamBox");
    // The box starts at the player's own team. Each Down moves one team further: first Post SV,
    // then SC Mops.
    EXPECT_EQ(box->currentText(), QStringLiteral("TSV Dackeldorf"));
    u.benutzer.antworten = {Antwort::Nein};
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(u.benutzer.letzterText(), "Soll der Spieler wirklich die Mannschaft wechseln ?");
    ASSERT_TRUE(wechsel->isVisible());
    // After "Nein", Post SV's roster is still empty.
    EXPECT_EQ(u.liga().team(2).Kader[0].Spieler, 0);

    // "Ja": a linked copy of the player joins SC Mops; both dialogs close.
    u.benutzer.antworten = {Antwort::Ja};
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_FALSE(wechsel->isVisible());
    EXPECT_FALSE(edit->isVisible());
    Aufraeumen();
    EXPECT_EQ(team.findChild<TSpielerEditieren*>(), nullptr);
    EXPECT_TRUE(team.isEnabled());
    // rfind with position 0 returns 0 only when the text starts with the given prefix.
    EXPECT_EQ(u.benutzer.letzterText().rfind("Der Spieler spielt jetzt für SC Mops\r\r", 0), 0u);

    const LigaDaten& liga = u.liga();
    EXPECT_EQ(liga.team(2).Kader[0].Spieler, 0);
    // The copy takes the next free player slot, 3, and stands first in SC Mops' roster.
    const int q = liga.team(3).Kader[0].Spieler;
    ASSERT_EQ(q, 3);
    EXPECT_EQ(liga.spieler(q).Nachname.get(), "Meier");
    // The copy's Wechsel is -2, and the original's Wechsel holds the copy's number, 3.
    EXPECT_EQ(liga.spieler(q).Wechsel.get(), -2);
    EXPECT_EQ(liga.spieler(2).Wechsel.get(), 3);
    EXPECT_EQ(liga.team(1).Kader[1].Spieler, 2);  // he stays in the old roster
}

}  // namespace
}  // namespace zemo
