// Every dialog of the program on a real desktop, reached from the main menu as a user reaches
// it: its focus-sensitive controls entered and left with mouse and keyboard, the dialog left
// once by its back picture (its close or cancel button where it has none) and once by Escape.
// After each walk the main menu answers, the messages came as expected and the league is the
// one loaded, apart from what the walk changed on purpose.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <cstddef>
#include <string>
#include <vector>

#include "core/liga_daten.h"
#include "desktop/desktop.h"

namespace zemo::desktop {
namespace {

const std::string kSystemWarnung =
    "Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen Paarungen !";

const std::string kAnlegenFrage = "Sollen jetzt alle Paarungen angelegt werden ?";
const std::string kLoeschFrage =
    "Achtung alles bisherigen Spiele der Hinrunde werden gelöscht !\rTrotzdem weiter ??";

// What a step does in a dialog before its click.

// The page `seite` of the dialog's page tabs, by a click on its tab.
std::function<void(QDialog*)> Seite(int seite) {
    return [seite](QDialog* d) {
        auto* seiten = Kind<QTabWidget>(d, "Seiten");
        ASSERT_NE(seiten, nullptr);
        Klick(seiten->tabBar(), seiten->tabBar()->tabRect(seite).center());
        EXPECT_TRUE(Warten([&] { return seiten->currentIndex() == seite; }));
    };
}

// A click on line `zeile` of the list `liste`.
std::function<void(QDialog*)> Zeile(const char* liste, int zeile) {
    return [liste, zeile](QDialog* d) {
        auto* l = qobject_cast<QListWidget*>(Sichtbar(d, liste));
        ASSERT_NE(l, nullptr);
        ASSERT_GT(l->count(), zeile);
        Klick(l->viewport(), l->visualItemRect(l->item(zeile)).center());
        QTest::qWait(20);
    };
}

// Clicks on the named controls one after the other.
std::function<void(QDialog*)> Klicks(std::vector<const char*> namen) {
    return [namen](QDialog* d) {
        for (const char* name : namen) {
            Klick(Sichtbar(d, name));
            QTest::qWait(20);
        }
    };
}

// `text` typed into the fields named, one after the other, each entered by a click.
std::function<void(QDialog*)> Eintragen(std::vector<std::pair<const char*, QString>> felder) {
    return [felder](QDialog* d) {
        for (const auto& [name, text] : felder) {
            QWidget* feld = Sichtbar(d, name);
            ASSERT_NE(feld, nullptr) << name;
            Klick(feld);
            EXPECT_TRUE(Warten([&] { return feld->hasFocus(); }));
            Tippen(d, text);
        }
    };
}

// The match report of the plan's first line: the step that opens it clicks the line.
Schritt ErstesSpiel() {
    return {nullptr, "TSpielEig", [](QDialog* e) {
                auto* plan = Kind<QTableWidget>(e, "Plan");
                ASSERT_NE(plan, nullptr);
                ASSERT_GT(plan->rowCount(), 0);
                Klick(plan->viewport(), plan->visualItemRect(plan->item(0, 0)).center());
            }};
}

const Schritt kVerwaltung{"Bereich1", "TVerwaltung"};
const Schritt kGrunddaten{"Bereich2", "TGrunddaten"};
const Schritt kTeams{"Bereich3", "TTeam"};
const Schritt kErgebnisse{"Bereich4", "TErgebnisse"};
const Schritt kStatistik{"Bereich5", "TStatistik1"};

// A walk to a dialog and out of it again.
struct Gang {
    const char* name;
    std::vector<Schritt> weg;
    Texte zurueck;  // the messages when the dialog is left by its back picture
    Texte escape;   // the messages when it is left by Escape
    // A dialog whose back picture leads on to the next dialog is left by Escape only.
    bool mitZurueck = true;
    // Where the back picture stores something new, the dialog is left by its cancel button
    // here; the walks that store are on their own, with the change checked.
    const char* ausgang = nullptr;
    // The bytes of the league the walk changes on purpose.
    std::vector<Bytebereich> frei = {};
    // What the user does before the back picture (a line to take over).
    std::function<void(QDialog*)> vorZurueck = {};
};

// The bytes of a member of the record.
#define ZEMO_BYTES(typ, feld) \
    Bytebereich { offsetof(typ, feld), sizeof(typ::feld) }

Bytebereich Einstellung(Bytebereich feld) {
    return {offsetof(LigaDaten, Einstellungen) + feld.anfang, feld.laenge};
}
// A member of the match in slot `slot` of half `runde`.
Bytebereich ImSpiel(int runde, int slot, Bytebereich feld) {
    const std::size_t spiel =
        offsetof(LigaDaten, Spiele) + sizeof(SpielDaten) * (kSpielSlots * (runde - 1) + (slot - 1));
    return {spiel + feld.anfang, feld.laenge};
}
// Every match of half `runde`.
Bytebereich Runde(int runde) {
    return {offsetof(LigaDaten, Spiele) + sizeof(SpielDaten) * kSpielSlots * (runde - 1),
            sizeof(SpielDaten) * kSpielSlots};
}

// How many players of the league have this name.
int Anzahl(const LigaDaten& liga, const std::string& vorname, const std::string& nachname) {
    int n = 0;
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (liga.spieler(p).Vorname.get() == vorname && liga.spieler(p).Nachname.get() == nachname)
            ++n;
    return n;
}

class Dialoge : public Desktop {
protected:
    // Each walk twice: with the fields entered and left by the back picture, and left by
    // Escape at once.
    void Laufen(const std::vector<Gang>& gaenge) {
        for (const Gang& g : gaenge)
            for (const bool perEscape : {false, true}) {
                if (!perEscape && !g.mitZurueck) continue;
                SCOPED_TRACE(std::string(g.name) + (perEscape ? " Escape" : " Zurück"));
                Gehen(g.weg, perEscape, [&](QDialog* d) {
                    // The fields are walked once, on the way out by the back picture.
                    if (perEscape && g.mitZurueck) return;
                    FelderBetreten(d);
                    if (perEscape) return;
                    if (g.vorZurueck) g.vorZurueck(d);
                    if (g.ausgang) Klick(Sichtbar(d, g.ausgang));
                });
                Zurueck(perEscape ? g.escape : g.zurueck);
                LigaUnveraendert(g.frei);
                if (HasFailure()) Aufraeumen();
            }
    }

    // After a failed walk the dialogs it left open are closed, so that the next walk starts
    // at the main menu again.
    void Aufraeumen() {
        for (int runde = 0; runde < 5; ++runde) {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) break;
            d->done(QDialog::Rejected);
            QTest::qWait(50);
        }
        s.antworter().Abholen();
    }
};

TEST_F(Dialoge, DateiVerwaltung) {
    Laufen({
        {"Liga-Name", {kVerwaltung, {"NeueLiga", "TLigaName"}}, {}, {}},
        {"Backup", {kVerwaltung, {"Backup", "TBackupForm"}}, {}, {}},
        {"Einstellungen", {kVerwaltung, {"Einstellungen", "TSettingForm"}}, {}, {}},
        {"Credits", {kVerwaltung, {"Credits", "TProgrammInfo"}}, {}, {}},
        {"FTP", {kVerwaltung, {"FTP", "TFtpForm"}}, {}, {}},
        {"TTVN Export", {kVerwaltung, {"TTVNExport", "TTtvnExport"}}, {}, {}},
    });
}

TEST_F(Dialoge, Staffeluebergreifend) {
    const Schritt uebergreifend{"Staffeluebergreifend", "TStaffelUebergreifendForm"};
    const Schritt framework{"HTMLFramework", "THTMLFramework"};
    // The first showing finds no framework file; leaving the dialog writes it.
    const std::string keineDatei = "Die Frameworkdatei konnte nicht gefunden werden !";
    Laufen({
        {"Staffelübergreifend", {kVerwaltung, uebergreifend}, {}, {}},
        {"HTML Framework", {kVerwaltung, uebergreifend, framework}, {keineDatei}, {}},
        {"Reihenfolge",
         {kVerwaltung, uebergreifend, framework, {"Reihenfolge", "TFrameWkReihe"}},
         {},
         {}},
    });
}

TEST_F(Dialoge, Grunddaten) {
    Laufen({
        {"Grunddaten", {kGrunddaten}, {kSystemWarnung}, {}},
        {"Kalender", {kGrunddaten, {"ListeEditieren", "TFeiertagForm", Seite(2)}}, {}, {}},
        // Choosing the systems per pairing is a change of its own: "Variabel", then the list
        // of systems the dialog stores.
        {"Systeme",
         {kGrunddaten,
          {"SystemeAuswaehlen", "TVarSystemForm",
           [](QDialog* d) {
               Seite(1)(d);
               Klick(Sichtbar(d, "Variabel"));
           }}},
         {},
         {},
         true,
         nullptr,
         {Einstellung(ZEMO_BYTES(LigaEinstellungen, SystemVariabel)),
          Einstellung(ZEMO_BYTES(LigaEinstellungen, VarSysteme))}},
    });
}

TEST_F(Dialoge, Teams) {
    const Schritt spieler{"SpielerBearbeiten", "TSpielerEditieren", Zeile("KaderListe", 0)};
    const Schritt anschriften{"AnschriftenAendern", "TMaFu1", Seite(1)};
    Laufen({
        {"Teams", {kTeams}, {}, {}},
        {"Neues Team", {kTeams, {"NeuesTeam", "TNeuTeam"}}, {}, {}},
        {"Vereinsname", {kTeams, {"VereinsnameAendern", "TNeuTeam"}}, {}, {}},
        {"Neuer Spieler", {kTeams, {"NeuerSpieler", "TNeuerSpieler"}}, {}, {}, true, "Abbrechen"},
        {"Spielerdaten", {kTeams, spieler}, {}, {}},
        {"Vereinswechsel", {kTeams, spieler, {"Vereinswechsel", "TSpielerVrnWechselForm"}}, {}, {}},
        {"Sperrspieler", {kTeams, {"SperrAendern", "TSperrspieler"}}, {}, {}},
        {"Listenimport",
         {kTeams, {"ListeImportieren", "TSplListImportform"}},
         {},
         {},
         true,
         "Abbrechen"},
        {"Aufstellungslisten", {kTeams, {"HinRueckrunde", "TSplHinRuckForm"}}, {}, {}},
        {"Anschriften", {kTeams, anschriften}, {}, {}},
        {"Adressarten", {kTeams, anschriften, {"Organisieren", "TAdressOrgaForm"}}, {}, {}},
        {"Etiketten", {kTeams, anschriften, {"Etiketten", "TEtikettDruckForm"}}, {}, {}},
        {"Quittungen", {kTeams, {"Quittungen", "TTeamQuittungForm"}}, {}, {}},
        {"Adressimport",
         {kTeams,
          anschriften,
          {"AdressenImportieren", "TAddressVrnSelectForm",
           [this](QDialog*) { s.antworter().Datei(s.Liga()); }}},
         {"Dateiauswahl: Öffnen", "Die Daten wurden geladen !",
          "Die Anschriften wurden eingelesen !"},
         {"Dateiauswahl: Öffnen", "Die Daten wurden geladen !"},
         true,
         nullptr,
         {},
         // The team's own addresses, read from the league itself: nothing changes.
         Zeile("Liste", 0)},
        {"Teamcheck", {kTeams, {"Teamcheck", "TTeamsCheck"}}, {}, {}},
    });
}

TEST_F(Dialoge, Ergebnisse) {
    Laufen({
        {"Generierung", {kErgebnisse, {"PlanGenerieren", "TPaarFest"}}, {}, {kLoeschFrage}, false},
        // Its back picture replaces the half's plan by the pasted one.
        {"Planimport",
         {kErgebnisse, {"Importieren", "TPlanImportForm"}},
         {},
         {},
         true,
         "Abbrechen"},
        {"Teamcheck", {kErgebnisse, {"Teamcheck", "TTeamsCheck"}}, {}, {}},
        // The back picture of the pairing step asks and creates the plan: walked in
        // Spielnummern.
        {"Paarungen",
         {kErgebnisse, {"PlanGenerieren", "TPaarFest"}, {"Zurueck", "TAutoPaarung"}},
         {},
         {kLoeschFrage},
         false},
    });
}

// The back picture of the new player stores what was entered: the league changes in the
// players and the team's roster only.
TEST_F(Dialoge, NeuerSpielerGespeichert) {
    const auto eintragen = Eintragen({{"Vorname", QStringLiteral("Hans")},
                                      {"Nachname", QStringLiteral("Meier")},
                                      {"GebDatum", QStringLiteral("01.02.1990")}});
    Laufen({
        {"Neuer Spieler",
         {kTeams, {"NeuerSpieler", "TNeuerSpieler"}},
         {"Der Spieler Hans Meier wurde aufgenommen.\r\rWollen sie noch einen neuen Spieler "
          "aufnehmen ?"},
         {},
         true,
         nullptr,
         {ZEMO_BYTES(LigaDaten, Spieler), {offsetof(LigaDaten, Teams), sizeof(TeamDaten)}},
         [&](QDialog* d) {
             eintragen(d);
             s.antworter().Antwort(Qt::Key_Escape);  // no further player
         }},
    });
    EXPECT_EQ(Anzahl(s.a().L(), "Hans", "Meier"), 1) << "der neue Spieler, einmal";
}

// The back picture of the list import takes the pasted players into the team in place of its
// roster, after two questions: the league changes in the players, the team and the line-ups
// of its matches, which its former players leave.
TEST_F(Dialoge, ListenimportGespeichert) {
    Gehen({kTeams, {"ListeImportieren", "TSplListImportform"}}, false, [&](QDialog* d) {
        Eintragen({{"Memo", QStringLiteral("Hans\tMeier\nErna\tSchulz")}})(d);
    });
    Zurueck({"Sollen die bisherigen Spieldaten wirklich überschrieben werden ?",
             "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r1. Hans Meier "
             "()\r2. Erna Schulz ()\r\rSollen die Spieler jetzt aufgenommen werden ?"});
    LigaUnveraendert({ZEMO_BYTES(LigaDaten, Spieler),
                      {offsetof(LigaDaten, Teams), sizeof(TeamDaten)},
                      ZEMO_BYTES(LigaDaten, Spiele)});
    EXPECT_EQ(Anzahl(s.a().L(), "Hans", "Meier"), 1);
    EXPECT_EQ(Anzahl(s.a().L(), "Erna", "Schulz"), 1);
}

// The rows of the overview's editor: every control of the first rows entered and left, the
// match report opened from a row's result and closed again.
TEST_F(Dialoge, EditorZeilen) {
    Gehen({kErgebnisse}, false, [&](QDialog* e) {
        Klick(Sichtbar(e, "Editormodus"));
        auto* editor = Kind<QTableWidget>(e, "Editor");
        ASSERT_TRUE(Warten([&] { return editor->isVisible() && editor->rowCount() > 1; }));
        for (int zeile = 0; zeile < 2; ++zeile)
            for (int spalte = 0; spalte < 5; ++spalte) {
                editor->scrollToItem(editor->item(zeile, spalte));
                BetretenUndVerlassen(editor->cellWidget(zeile, spalte));
            }
        for (const bool perEscape : {false, true}) {
            const bool gekommen = s.ImDialog(
                QStringLiteral("TSpielEig"), [&] { Klick(editor->cellWidget(0, 5)); },
                [&](QDialog* bericht) { Verlassen(bericht, perEscape); });
            EXPECT_TRUE(gekommen);
            EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == e; }));
        }
    });
    Zurueck({});
    LigaUnveraendert();
}

// Individual match numbers switched on in the base data; then the renumbering dialog, alone and
// at the end of the plan's generation, left by its back picture (which numbers the plan anew)
// and by Escape.
TEST_F(Dialoge, Spielnummern) {
    Gehen({kGrunddaten}, false, [&](QDialog* d) {
        auto* box = qobject_cast<QComboBox*>(Sichtbar(d, "SpielNrBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->currentText().toStdString(), "Nein");
        Klick(box);
        ASSERT_TRUE(Warten([&] { return box->view()->isVisible(); }));
        Taste(box->view(), Qt::Key_Down);
        Taste(box->view(), Qt::Key_Return);
        EXPECT_TRUE(Warten([&] { return box->currentText() == QStringLiteral("Ja"); }));
    });
    Zurueck({});
    const Bytebereich nummern = Einstellung(ZEMO_BYTES(LigaEinstellungen, SpielNrAnzeigen));
    ASSERT_NE(s.a().L().Einstellungen.SpielNrAnzeigen, 0);
    LigaUnveraendert({nummern});

    const std::vector<Bytebereich> plan = {
        nummern, Runde(1), Einstellung(ZEMO_BYTES(LigaEinstellungen, LetzteHinSpiel))};
    Laufen({
        {"Neu numerieren",
         {kErgebnisse, {"NeuNumerieren", "TPlanNeuNummerForm"}},
         {},
         {},
         true,
         nullptr,
         plan},
        {"Generierung",
         {kErgebnisse,
          {"PlanGenerieren", "TPaarFest"},
          {"Zurueck", "TAutoPaarung"},
          {"Zurueck", "TPlanNeuNummerForm"}},
         {kLoeschFrage, kAnlegenFrage},
         {kLoeschFrage, kAnlegenFrage},
         true,
         nullptr,
         plan},
    });
}

TEST_F(Dialoge, Spielbericht) {
    Laufen({
        {"Neuer Spieler",
         {kErgebnisse,
          ErstesSpiel(),
          {"NeuerSpieler", "TNeuerSpieler", Klicks({"Aufstellung", "HeimOptionen"})}},
         {},
         {},
         true,
         "Abbrechen"},
        {"Neu sortieren",
         {kErgebnisse,
          ErstesSpiel(),
          {"NeuSortieren", "TSpielerNeuSort", Klicks({"Aufstellung", "HeimOptionen"})}},
         {},
         {}},
        // The back picture takes the doubles shown into the match, which is saved.
        {"Doppel",
         {kErgebnisse,
          ErstesSpiel(),
          {"DoppelAutomatisch", "TDoppelSelForm", Klicks({"Aufstellung"})}},
         {},
         {},
         true,
         nullptr,
         {ImSpiel(1, 1, ZEMO_BYTES(SpielDaten, Doppel))}},
    });
}

TEST_F(Dialoge, Statistik) {
    Laufen({
        {"Interne Statistik", {kStatistik, {"StatistikenErstellen", "TInterneStat"}}, {}, {}},
        {"Statistik Optionen", {kStatistik, {"StatistikOptionen", "TStatistikOptionForm"}}, {}, {}},
        {"Daten Export", {kStatistik, {"Daten", "TExtraExportForm"}}, {}, {}},
        {"Briefkopf-Designer",
         {kStatistik, {"BriefkopfDesigner", "TPDFConfigForm", Klicks({"PDF"})}},
         {},
         {}},
    });
}

// The synchronisation behind its picture; the chooser of the internet functions in the file
// management, and the dialogs it hands over to.
TEST_F(Dialoge, Internet) {
    const Schritt internet{"Internet", "TInternetForm"};
    Laufen({
        {"Datenabgleich", {{"Abgleich", "TRanoraForm"}}, {}, {}},
        {"Internet", {kVerwaltung, internet}, {}, {}},
        {"Abgleich über die Auswahl", {kVerwaltung, internet, {"Abgleich", "TRanoraForm"}}, {}, {}},
        {"Administration",
         {kVerwaltung, internet, {"Administration", "TRanora2AdminForm"}},
         {},
         {}},
        {"Supportanfrage", {kVerwaltung, internet, {"Support", "TMailForm"}}, {}, {}},
        {"Fehler melden", {kVerwaltung, internet, {"Fehler", "TMailForm"}}, {}, {}},
    });
}

}  // namespace
}  // namespace zemo::desktop
