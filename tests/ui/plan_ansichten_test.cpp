// The dialogs the results overview opens for a whole half: the automatic plan (basic
// settings, generation, renumbering), the renumbering, the pasted import and the team check.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>

#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "schedule/plan_erstellen.h"
#include "ui/dialoge.h"
#include "ui/t_auto_paarung.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_paar_fest.h"
#include "ui/t_plan_import_form.h"
#include "ui/t_plan_neu_nummer_form.h"
#include "ui/t_teams_check.h"

#ifdef ZEMO_DRUCKEN
#include <QPrinter>
#endif

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Aufraeumen;
using test::Kind;
using test::Klick;
using test::Umgebung;
using test::Waehlen;

int BelegteSlots(const LigaDaten& liga, int runde) {
    int n = 0;
    for (int s = 1; s <= kSpielSlots; ++s) n += liga.spiel(runde, s).belegt() ? 1 : 0;
    return n;
}

// A league of six teams that play on Saturdays at 18:00, season 2025/26, with the shipped
// matrix in the program's Files folder; the overview is open on the Hinrunde.
struct PlanAnsichten : ::testing::Test {
    Umgebung u;
    LigaDaten& L = u.liga();
    std::unique_ptr<TErgebnisse> e;

    PlanAnsichten() {
        SystemKatalogLaden(u.a());
        L.Einstellungen.Saison.set(2025);
        L.Einstellungen.Spielsystem = 1;
        const char* namen[] = {"Adler", "Bären", "Chemie", "Delfin", "Eiche", "Falke"};
        for (int t = 1; t <= 6; ++t) {
            TeamDaten& team = L.team(t);
            team.Name.set(namen[t - 1]);
            team.Vereinsname.set(std::string("TSV ") + namen[t - 1]);
            team.TeamNr = 1;
            team.Spieltag = 5;  // Saturday
            team.Zeit.set("18:00");
        }
        fs::copy_file(test::Quelldatei("Files/Original.Par"),
                      u.a().pfade.Pfad_Files / "Original.Par");
        e = std::make_unique<TErgebnisse>(u.a(), nullptr);
        e->show();
    }
    ~PlanAnsichten() override {
        e.reset();
        Aufraeumen();
    }

    bool Gefragt(const std::string& text) const {
        const auto t = u.benutzer.texte();
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

TEST_F(PlanAnsichten, PlanAutomatischGenerierenLegtDieHinrundeAn) {
    Klick(Kind(e.get(), "PlanGenerieren"));
    auto* fest = e->findChild<TPaarFest*>();
    ASSERT_NE(fest, nullptr);
    ASSERT_TRUE(fest->isVisible());
    EXPECT_EQ(Kind<QComboBox>(fest, "MatrixBox")->currentText(), QStringLiteral("Original"));
    // Without individual match numbers the numbering boxes are off and empty.
    EXPECT_FALSE(Kind<QLineEdit>(fest, "Startwert")->isEnabled());
    EXPECT_TRUE(Kind<QLineEdit>(fest, "Startwert")->text().isEmpty());
    EXPECT_FALSE(Kind<QComboBox>(fest, "Team1")->isEnabled());

    // A derby on match day 1: Bären at home against Eiche.
    Klick(Kind(fest, "Ja"));
    EXPECT_TRUE(Kind<QComboBox>(fest, "Team1")->isEnabled());
    Waehlen(Kind<QComboBox>(fest, "Team1"), 2);
    Waehlen(Kind<QComboBox>(fest, "Team2"), 5);

    Klick(Kind(fest, "Zurueck"));
    auto* paarung = fest->findChild<TAutoPaarung*>();
    ASSERT_NE(paarung, nullptr);
    EXPECT_TRUE(paarung->isVisible());
    EXPECT_FALSE(fest->isVisible());  // handed over, but not finished

    // Six teams: five match weeks, six lines in the order; the derby meets on day 1.
    EXPECT_TRUE(Kind(paarung, "DatumFeld5")->isVisibleTo(paarung));
    EXPECT_FALSE(Kind(paarung, "DatumFeld6")->isVisibleTo(paarung));
    auto* reihenfolge = Kind<QListWidget>(paarung, "Reihenfolge");
    ASSERT_EQ(reihenfolge->count(), 6);
    EXPECT_EQ(reihenfolge->item(0)->text(), QStringLiteral("1) Adler"));
    const QString heim = Kind<QLabel>(paarung, "VorschauHeim")->text();
    const QString gast = Kind<QLabel>(paarung, "VorschauGast")->text();
    const QStringList heimTeams = heim.split(QStringLiteral("\n\n"));
    const QStringList gastTeams = gast.split(QStringLiteral("\n\n"));
    ASSERT_EQ(heimTeams.size(), 3);
    bool derby = false;
    for (int i = 0; i < 3; ++i) {
        const QStringList paar = {heimTeams[i], gastTeams[i]};
        derby |= paar.contains(QStringLiteral("Bären")) && paar.contains(QStringLiteral("Eiche"));
    }
    EXPECT_TRUE(derby) << heim.toStdString() << " / " << gast.toStdString();

    // Adler moves down one place; the selection follows it.
    reihenfolge->setCurrentRow(0);
    Klick(Kind(paarung, "Runter"));
    EXPECT_EQ(reihenfolge->item(0)->text(), QStringLiteral("1) Bären"));
    EXPECT_EQ(reihenfolge->item(1)->text(), QStringLiteral("2) Adler"));
    EXPECT_EQ(reihenfolge->currentRow(), 1);

    // The first week moved to a Wednesday: its matches are on that week's Saturday. The
    // second week stays where the start week put it, on Monday 22.09.2025.
    auto* woche1 = Kind<QDateEdit>(paarung, "DatumFeld1");
    EXPECT_EQ(woche1->date(), QDate(2025, 9, 15));
    EXPECT_EQ(Kind<QDateEdit>(paarung, "DatumFeld2")->date(), QDate(2025, 9, 22));
    const QDate mittwoch(2025, 9, 10);
    ASSERT_EQ(mittwoch.dayOfWeek(), 3);
    woche1->setDate(mittwoch);
    EXPECT_EQ(paarung->steuerung().Wochen[0], DatumAus(mittwoch));

    // "Nein" to the question keeps the dialog; "Ja" creates and renumbers.
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(paarung, "Zurueck"));
    EXPECT_TRUE(paarung->isVisible());
    EXPECT_EQ(BelegteSlots(L, 1), 0);
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    Klick(Kind(paarung, "Zurueck"));
    EXPECT_TRUE(Gefragt(kAnlegenFrage));
    EXPECT_TRUE(Gefragt("Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?"));
    Aufraeumen();
    EXPECT_EQ(e->findChild<TPaarFest*>(), nullptr);

    ASSERT_EQ(BelegteSlots(L, 1), 15);
    std::map<int, int> spiele;
    for (int s = 1; s <= 15; ++s) {
        ++spiele[L.spiel(1, s).HeimTeam];
        ++spiele[L.spiel(1, s).GastTeam];
        EXPECT_EQ(L.spiel(1, s).Uhrzeit.get(), "18:00");
    }
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(spiele[t], 5) << t;
    // Sorted by date: the first match lies on the Saturday of the first week.
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "13.09.2025");
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "13.09.2025");
    EXPECT_EQ(L.spiel(1, 4).Datum.get(), "27.09.2025");
    // The overview shows the new half.
    EXPECT_EQ(Kind<QTableWidget>(e.get(), "Plan")->rowCount(), 15);
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 15);
}

TEST_F(PlanAnsichten, MitSpielnummernFolgtDerGenerierungDieNeunummerierung) {
    L.Einstellungen.SpielNrAnzeigen = 1;
    L.Einstellungen.SpielNrPrefix.set("K");
    Klick(Kind(e.get(), "PlanGenerieren"));
    auto* fest = e->findChild<TPaarFest*>();
    ASSERT_NE(fest, nullptr);
    auto* start = Kind<QLineEdit>(fest, "Startwert");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(start->text(), QStringLiteral("1"));
    EXPECT_EQ(Kind<QLabel>(fest, "Prefix")->text(), QStringLiteral("K"));

    // A start value that is no number keeps the dialog.
    start->clear();
    QTest::keyClicks(start, "x");
    Klick(Kind(fest, "Zurueck"));
    EXPECT_EQ(u.benutzer.letzterText(), kStartwertFehler);
    EXPECT_TRUE(fest->isVisible());
    start->clear();
    QTest::keyClicks(start, "1");

    Klick(Kind(fest, "Zurueck"));
    auto* paarung = fest->findChild<TAutoPaarung*>();
    ASSERT_NE(paarung, nullptr);
    u.benutzer.antworten = {Antwort::Ja};
    Klick(Kind(paarung, "Zurueck"));
    auto* neu = paarung->findChild<TPlanNeuNummerForm*>();
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_FALSE(paarung->isVisible());
    EXPECT_EQ(Kind<QLabel>(neu, "Runde")->text(), QStringLiteral("Hinrunde"));
    EXPECT_EQ(L.spiel(1, 15).SpielNr.get(), "15");  // numbered by the generation

    // Start 5, three digits, step 2: 005, 007, ... 033.
    auto* neuStart = Kind<QLineEdit>(neu, "Startwert");
    neuStart->clear();
    QTest::keyClicks(neuStart, "5");
    Waehlen(Kind<QComboBox>(neu, "Stellenzahl"), 3);
    Waehlen(Kind<QComboBox>(neu, "Multiplikator"), 1);
    Klick(Kind(neu, "Zurueck"));
    Aufraeumen();
    EXPECT_EQ(e->findChild<TPaarFest*>(), nullptr);  // the whole chain finished
    EXPECT_EQ(BelegteSlots(L, 1), 15);
    EXPECT_EQ(L.spiel(1, 1).SpielNr.get(), "005");
    EXPECT_EQ(L.spiel(1, 2).SpielNr.get(), "007");
    EXPECT_EQ(L.spiel(1, 15).SpielNr.get(), "033");
    EXPECT_EQ(Kind<QTableWidget>(e.get(), "Plan")->item(0, 0)->text(), QStringLiteral("K005"));

    // "Paarungen neu numerieren" opens the same dialog; "Abbrechen" changes nothing.
    Klick(Kind(e.get(), "NeuNumerieren"));
    neu = e->findChild<TPlanNeuNummerForm*>();
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->isVisible());
    Klick(Kind(neu, "Abbrechen"));
    Aufraeumen();
    EXPECT_EQ(e->findChild<TPlanNeuNummerForm*>(), nullptr);
    EXPECT_EQ(L.spiel(1, 1).SpielNr.get(), "005");

    Klick(Kind(e.get(), "NeuNumerieren"));
    neu = e->findChild<TPlanNeuNummerForm*>();
    ASSERT_NE(neu, nullptr);
    Klick(Kind(neu, "Zurueck"));  // the defaults: 1, 2, 3 ...
    Aufraeumen();
    EXPECT_EQ(e->findChild<TPlanNeuNummerForm*>(), nullptr);
    EXPECT_EQ(L.spiel(1, 1).SpielNr.get(), "1");
    EXPECT_EQ(L.spiel(1, 15).SpielNr.get(), "15");
}

TEST_F(PlanAnsichten, OhneMatrixSchliesstSichDieGrundeinstellungVonSelbst) {
    fs::remove(u.a().pfade.Pfad_Files / "Original.Par");
    Klick(Kind(e.get(), "PlanGenerieren"));
    EXPECT_EQ(u.benutzer.letzterText(),
              "Es wurde keine Matrix gefunden ! Der Plan kann so nicht erstellt werden.");
    ASSERT_NE(e->findChild<TPaarFest*>(), nullptr);
    // The dialog goes on its own shortly after it appeared.
    for (int i = 0; i < 200 && e->findChild<TPaarFest*>() != nullptr; ++i) QTest::qWait(10);
    EXPECT_EQ(e->findChild<TPaarFest*>(), nullptr);
    EXPECT_EQ(BelegteSlots(L, 1), 0);
}

TEST_F(PlanAnsichten, ImportMitEinemFehlerNimmtDieUebrigenNurAufWunschAuf) {
    // The half holds one match; a pasted plan with a misspelt team in line 2 stores the other
    // two lines only after a Yes.
    L.spiel(1, 1).HeimTeam = 1;
    L.spiel(1, 1).GastTeam = 2;
    L.spiel(1, 1).Datum.set("13.09.2025");
    L.spiel(1, 1).Status = kStatusNichtGespielt;
    e->steuerung().Aktualisieren();
    e->Aktualisieren();

    const struct {
        const char* zeile2;
        std::deque<Antwort> antworten;  // overwrite, take the lines, take the others
        int belegt;                     // slots of the half afterwards
    } faelle[] = {
        {"2, 04.10.25, 18:00, Chemie, Dellfin", {Antwort::Ja, Antwort::Ja, Antwort::Nein}, 1},
        {"2, 04.10.25, 18:00, Chemie, Dellfin", {Antwort::Ja, Antwort::Ja, Antwort::Ja}, 2},
        {"2, 04.10.25, 18:00, Chemie, Delfin", {Antwort::Ja, Antwort::Ja}, 3}};
    for (const auto& fall : faelle) {
        Klick(Kind(e.get(), "Importieren"));
        auto* import = e->findChild<TPlanImportForm*>();
        ASSERT_NE(import, nullptr);
        ASSERT_TRUE(import->isVisible());
        Waehlen(Kind<QComboBox>(import, "Trennung"), 1);  // ","
        Kind<QPlainTextEdit>(import, "Memo")
            ->setPlainText(QStringLiteral("1, 27.09.25, 18:00, Adler, Bären\n") +
                           QString::fromUtf8(fall.zeile2) +
                           QStringLiteral("\n3, 11.10.25, 18:00, Eiche, Falke\n"));
        u.benutzer.protokoll.clear();
        u.benutzer.antworten = fall.antworten;
        Klick(Kind(import, "Zurueck"));
        Aufraeumen();
        EXPECT_TRUE(u.benutzer.antworten.empty()) << fall.zeile2;
        EXPECT_EQ(e->findChild<TPlanImportForm*>(), nullptr) << fall.zeile2;
        EXPECT_EQ(BelegteSlots(L, 1), fall.belegt) << fall.zeile2;
        EXPECT_EQ(Kind<QTableWidget>(e.get(), "Plan")->rowCount(), fall.belegt) << fall.zeile2;
    }
    // The plan without the misspelt team is stored, each line in its numbered slot.
    EXPECT_EQ(L.spiel(1, 2).GastTeam, 4);
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "11.10.2025");
}

TEST_F(PlanAnsichten, ImportZeigtDenFehler) {
    Klick(Kind(e.get(), "Importieren"));
    auto* import = e->findChild<TPlanImportForm*>();
    ASSERT_NE(import, nullptr);
    // Tab-separated lines as a spreadsheet pastes them.
    Kind<QPlainTextEdit>(import, "Memo")
        ->setPlainText(QStringLiteral(
            "1\t27.09.25\t18:00\tAdler\tBären\n2\t04.10.25\t18:00\tChemie\tDellfin"));
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    Klick(Kind(import, "Zurueck"));
    const auto texte = u.benutzer.texte();
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[1],
              "Folgende Fehler traten auf :\r\r- Spiel 02 - Dellfin\r"
              "Achtung !! Diese Spiele wurden nicht aufgenommen !!");
    EXPECT_EQ(texte[2], "Soll das übrige Spiel trotzdem aufgenommen werden ?");
    EXPECT_EQ(BelegteSlots(L, 1), 0);
    Aufraeumen();
    EXPECT_EQ(e->findChild<TPlanImportForm*>(), nullptr);
}

TEST_F(PlanAnsichten, TeamcheckZeigtDenBerichtDerGewaehltenRunde) {
    for (int s = 1; s <= 2; ++s) {
        SpielDaten& m = L.spiel(1, s);
        m.HeimTeam = 1;
        m.GastTeam = u8(s + 1);
        m.Datum.set("13.09.2025");
        m.Status = kStatusNichtGespielt;
    }
    L.Einstellungen.CheckStammMin = 2;
    Klick(Kind(e.get(), "Teamcheck"));
    auto* check = e->findChild<TTeamsCheck*>();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isVisible());
    EXPECT_EQ(check->windowTitle(), QStringLiteral("Teamcheck - Hinrunde"));
    EXPECT_EQ(Kind<QComboBox>(check, "StammMinBox")->currentText(), QStringLiteral("3"));
    auto* bericht = Kind<QPlainTextEdit>(check, "Bericht");
    EXPECT_TRUE(bericht->isReadOnly());
    const QStringList zeilen = bericht->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen.front(),
              QStringLiteral("Folgende Stammspieler haben mehrere Spiele in Folge nicht "
                             "gespielt :"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("  Adler    2 Spiele")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("  Chemie    1 Spiele")));

    Waehlen(Kind<QComboBox>(check, "RundeBox"), 1);
    EXPECT_EQ(check->windowTitle(), QStringLiteral("Teamcheck - Rückrunde"));
    EXPECT_TRUE(bericht->toPlainText()
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("  Adler    0 Spiele")));

#ifdef ZEMO_DRUCKEN
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const fs::path pdf = u.ordner.pfad() / "Teamcheck.pdf";
    drucker.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(check->BerichtDrucken(drucker));
    EXPECT_EQ(test::DateiInhalt(pdf).substr(0, 5), "%PDF-");
#endif

    // Closing stores the boxes in the league.
    Klick(Kind(check, "Zurueck"));
    Aufraeumen();
    EXPECT_EQ(e->findChild<TTeamsCheck*>(), nullptr);
    EXPECT_EQ(L.Einstellungen.CheckRunde, 1);
    EXPECT_EQ(L.Einstellungen.CheckStammMin, 2);
}

}  // namespace
}  // namespace zemo
