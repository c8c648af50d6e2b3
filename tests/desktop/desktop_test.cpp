// The program on a real desktop (X server and window manager): dialogs opened from the main
// menu, focus moved in and out of the controls that act on focus, message boxes really shown,
// every dialog left by its back picture and by Escape. After each walk the main menu still
// answers, every message came as often as expected, and the league the program writes back
// differs from the one loaded only where the walk changed something.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "hilfe/testhilfe.h"
#include "html/export.h"
#include "ui/t_credits.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_grunddaten.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_statistik1.h"
#include "ui/t_team.h"
#include "ui/t_verwaltung.h"

namespace zemo::desktop {
namespace {

const std::string kSystemWarnung =
    "Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen Paarungen !";

// A set byte as the set box shows it: "+n" home won with the loser at n, "-n" away won.
QString SatzText(int wert) {
    if (wert > 0) return QStringLiteral("+%1").arg(wert - 1);
    if (wert < 0) return QStringLiteral("-%1").arg(-wert - 1);
    return {};
}

TEST_F(Desktop, SpielsystemWarntNurBeimErstenBetretenDerBox) {
    for (const bool perEscape : {false, true}) {
        SCOPED_TRACE(perEscape ? "Escape" : "Zurück");
        auto* d = Oeffnen<TGrunddaten>("Bereich2");
        ASSERT_NE(d, nullptr);
        auto* seiten = Kind<QTabWidget>(d, "Seiten");
        Klick(seiten->tabBar(), seiten->tabBar()->tabRect(1).center());
        ASSERT_TRUE(Warten([&] { return seiten->currentIndex() == 1; }));
        QTest::qWait(50);
        EXPECT_EQ(s.antworter().Anzahl(), 0) << "die Seite allein ist kein Betreten der Box";

        // By mouse: the warning, then the list, closed by Escape.
        auto* box = Kind<QComboBox>(d, "SpielSystem");
        Klick(box);
        EXPECT_TRUE(Warten([&] { return s.antworter().Anzahl() >= 1; }));
        if (Warten([&] { return box->view()->isVisible(); }, 1000))
            Taste(box->view(), Qt::Key_Escape);
        EXPECT_TRUE(Warten([&] { return !box->view()->isVisible(); }, 1000));
        // Where the window manager puts the focus after the box is its choice; the user then
        // clicks the dialog.
        EXPECT_TRUE(Zurueckholen(d));
        // Out and in again by keyboard, and the window deactivated and activated again.
        Taste(d, Qt::Key_Tab);
        Taste(d, Qt::Key_Backtab, Qt::ShiftModifier);
        Wegschalten();
        EXPECT_TRUE(Zurueckholen(d));
        BetretenUndVerlassen(box);
        BetretenUndVerlassen(Kind(d, "QuotientBasisEdit"));
        QTest::qWait(50);

        Verlassen(d, perEscape);
        Zurueck({kSystemWarnung});
        LigaUnveraendert();
    }
}

TEST_F(Desktop, FertigesSpielOeffnenUndSchliessenLaesstDieLigaUnveraendert) {
    auto* e = Oeffnen<TErgebnisse>("Bereich4");
    ASSERT_NE(e, nullptr);
    for (const bool perEscape : {false, true}) {
        SCOPED_TRACE(perEscape ? "Escape" : "Zurück");
        TSpielEig* bericht = SpielOeffnen(e, 0);
        ASSERT_NE(bericht, nullptr) << "die Übersicht nimmt keinen Klick an";
        ASSERT_EQ(bericht->steuerung().Seite, kSeiteErgebnisse);
        // The cursor in game 1's result box, as the report opens a finished match.
        auto* ergebnis1 = Kind<QComboBox>(bericht, "Ergebnis1");
        if (!ergebnis1->hasFocus()) Klick(ergebnis1);
        ASSERT_TRUE(Warten([&] { return ergebnis1->hasFocus(); }));
        Verlassen(bericht, perEscape);
        EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == e; }));
        EXPECT_TRUE(e->isEnabled());
    }
    EXPECT_EQ(s.antworter().Abholen(), Texte{});
    Klick(Kind(e, "Zurueck"));
    Zurueck({});
    ASSERT_TRUE(std::filesystem::exists(s.Sicherung()));
    LigaUnveraendert();
}

TEST_F(Desktop, SatzergebnisseAnsehenLaesstSieStehen) {
    auto* e = Oeffnen<TErgebnisse>("Bereich4");
    ASSERT_NE(e, nullptr);
    TSpielEig* bericht = SpielOeffnen(e, 0);
    ASSERT_NE(bericht, nullptr);
    const int runde = bericht->steuerung().Runde;
    const int slot = bericht->steuerung().Slot;
    const SpielDaten vorher = s.a().L().spiel(runde, slot);
    ASSERT_NE(vorher.Saetze[0][0], 0) << "das erste Spiel der Beispielliga hat Sätze";
    auto* ergebnis1 = Kind<QComboBox>(bericht, "Ergebnis1");
    if (!ergebnis1->hasFocus()) Klick(ergebnis1);
    ASSERT_TRUE(Warten([&] { return ergebnis1->hasFocus(); }));

    Klick(Kind(bericht, "ChangeInputTypeButton"));
    ASSERT_TRUE(Warten([&] { return Kind(bericht, "Satz1_1")->isVisible(); }));
    for (int j = 1; j <= kSaetze; ++j) {
        const std::string name = "Satz1_" + std::to_string(j);
        EXPECT_EQ(Kind<QLineEdit>(bericht, name.c_str())->text(), SatzText(vorher.Saetze[0][j - 1]))
            << name;
    }
    Klick(Kind(bericht, "Zurueck"));
    EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == e; }));
    EXPECT_EQ(std::memcmp(&s.a().L().spiel(runde, slot), &vorher, sizeof vorher), 0);
    Klick(Kind(e, "Zurueck"));
    Zurueck({});
    LigaUnveraendert();
}

TEST_F(Desktop, FelderDesSpielberichtsBetretenUndVerlassen) {
    auto* e = Oeffnen<TErgebnisse>("Bereich4");
    ASSERT_NE(e, nullptr);
    TSpielEig* bericht = SpielOeffnen(e, 0);
    ASSERT_NE(bericht, nullptr);
    const struct {
        const char* seite;
        std::vector<const char*> felder;
    } gaenge[] = {
        {"Spieldaten", {"Datum", "UhrZeit", "KampflosBox", "MeldekopfBoxH", "MeldekopfBoxA"}},
        {"Ergebnisse", {"Ergebnis1", "Ergebnis2", "Ergebnis6"}},
        {"Bericht", {"Spielbeginn", "Spielende"}},
    };
    for (const auto& gang : gaenge) {
        Klick(Kind(bericht, gang.seite));
        QTest::qWait(20);
        for (const char* feld : gang.felder) BetretenUndVerlassen(Kind(bericht, feld));
    }
    Klick(Kind(bericht, "Ergebnisse"));
    Klick(Kind(bericht, "ChangeInputTypeButton"));
    ASSERT_TRUE(Warten([&] { return Kind(bericht, "Satz1_1")->isVisible(); }));
    for (const char* feld : {"Satz1_1", "Satz1_2", "Satz2_1", "Ergebnis3"})
        BetretenUndVerlassen(Kind(bericht, feld));
    Klick(Kind(bericht, "Zurueck"));
    EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == e; }));
    Klick(Kind(e, "Zurueck"));
    Zurueck({});
    LigaUnveraendert();
}

TEST_F(Desktop, DieSeiteEntstehtOhneDassDasFensterStehtBleibt) {
    // Every page of the site, the report pages with their count question among them; the
    // league's own choice comes back before the league is compared.
    LigaEinstellungen& e = s.a().L().Einstellungen;
    u8 wahl[8][12];
    std::memcpy(wahl, e.HTMLTabelle, sizeof wahl);
    AlleHtmlOptionenSetzen(e);
    auto* d = Oeffnen<TStatistik1>("Bereich5");
    ASSERT_NE(d, nullptr);
    Klick(Kind(d, "HTML"));
    Klick(Kind(d, "HTMLFrame"));
    auto* balken = Kind<QProgressBar>(d, "Fortschritt");
    auto* alles = Kind<QPushButton>(d, "HTMLGenerateAll");
    ASSERT_TRUE(Warten([&] { return alles->isVisible(); }));
    EXPECT_FALSE(balken->isVisible());
    // Every step of the bar, and whether the buttons waited meanwhile.
    std::vector<int> stufen;
    bool knopfAktivImLauf = false;
    QObject::connect(balken, &QProgressBar::valueChanged, d, [&](int wert) {
        stufen.push_back(wert);
        knopfAktivImLauf = knopfAktivImLauf || alles->isEnabled();
    });
    // The counts of the report pages and of the player pages: OK; the page is not opened.
    s.antworter().Antwort(Qt::Key_Return);
    s.antworter().Antwort(Qt::Key_Return);
    s.antworter().Antwort(Qt::Key_Escape);
    Klick(alles);
    ASSERT_TRUE(Warten([&] { return s.antworter().Anzahl() >= 3; }, 15000));
    EXPECT_EQ(s.antworter().LetztenNehmen(), "Wollen Sie die die Datei jetzt ansehen ?");
    const std::vector<std::string> fragen = s.antworter().Abholen();
    ASSERT_EQ(fragen.size(), 2u);
    for (const std::string& frage : fragen)
        EXPECT_EQ(frage.rfind("Es werden jetzt ", 0), 0u) << frage;
    EXPECT_GT(stufen.size(), 2u) << "the bar moves while the pages are written";
    EXPECT_EQ(balken->value(), balken->maximum());
    EXPECT_FALSE(knopfAktivImLauf);
    EXPECT_TRUE(Warten([&] { return alles->isEnabled() && balken->isVisible(); }));
    const auto site = s.a().pfade.Pfad_HTML / s.a().L().Einstellungen.DateiName.get();
    EXPECT_TRUE(std::filesystem::exists(site / "index.htm"));
    EXPECT_TRUE(Warten([&] { return QApplication::activeWindow() == d; }));
    s.antworter().Abholen();
    Verlassen(d, false);
    Zurueck({});
    std::memcpy(e.HTMLTabelle, wahl, sizeof wahl);
    LigaUnveraendert();
}

TEST_F(Desktop, DerPdfModusSchreibtDieTabelleUndUebergibtSieDemDesktop) {
    // The desktop's handler for the file, standing in for a PDF viewer: it notes what it was
    // given to open.
    test::TempOrdner werkzeug;
    const std::filesystem::path notiz = werkzeug / "geoeffnet.txt";
    test::DateiSchreiben(werkzeug / "xdg-open",
                         "#!/bin/sh\necho \"$1\" >> '" + notiz.string() + "'\n");
    std::filesystem::permissions(werkzeug / "xdg-open", std::filesystem::perms::owner_all);
    const std::string pfad = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (werkzeug.pfad().string() + ":" + pfad).c_str(), 1);

    auto* d = Oeffnen<TStatistik1>("Bereich5");
    ASSERT_NE(d, nullptr);
    Klick(Kind(d, "PDF"));
    auto* erstellen = Kind<QPushButton>(d, "StatistikenErstellen");
    ASSERT_TRUE(Warten([&] { return erstellen->isVisible(); }));
    Klick(Kind(d, "CheckBox1"));
    Klick(erstellen);
    const auto datei = s.a().pfade.Pfad_Export /
                       ("PDF_" + s.a().L().Einstellungen.DateiName.get()) / "Tabelle.pdf";
    EXPECT_TRUE(Warten([&] { return std::filesystem::exists(notiz); }));
    setenv("PATH", pfad.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(datei));
    EXPECT_NE(test::DateiInhalt(notiz).find(datei.filename().string()), std::string::npos)
        << test::DateiInhalt(notiz);
    EXPECT_TRUE(Warten([&] { return erstellen->isEnabled() && d->isEnabled(); }));
    EXPECT_FALSE(Kind(d, "Warten")->isVisible());
    Verlassen(d, false);
    Zurueck({});
    LigaUnveraendert();
}

TEST_F(Desktop, JederDialogDesHauptmenuesGehtAufUndZu) {
    const struct {
        const char* bild;
        const char* dialog;
    } bereiche[] = {
        {"Bereich1", "TVerwaltung"}, {"Bereich2", "TGrunddaten"}, {"Bereich3", "TTeam"},
        {"Bereich4", "TErgebnisse"}, {"Bereich5", "TStatistik1"},
    };
    for (const auto& b : bereiche)
        for (const bool perEscape : {false, true}) {
            SCOPED_TRACE(std::string(b.dialog) + (perEscape ? " Escape" : " Zurück"));
            auto* d = Oeffnen<QDialog>(b.bild);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->objectName().toStdString(), b.dialog);
            Verlassen(d, perEscape);
            Zurueck({});
            LigaUnveraendert();
        }
    // "Kontakt" in the service menu, which unfolds under the mouse.
    for (const bool perEscape : {false, true}) {
        SCOPED_TRACE(perEscape ? "Kontakt Escape" : "Kontakt Zurück");
        TMain& h = s.hauptfenster();
        QWidget* service = Kind(&h, "Service");
        QTest::mouseMove(h.windowHandle(), service->mapTo(&h, service->rect().center()));
        QWidget* panel = Kind(&h, "Servicemenue");
        ASSERT_TRUE(Warten([&] { return panel->isVisible() && panel->height() >= 150; }));
        QLabel* kontakt = nullptr;
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->text().contains(QStringLiteral("Kontakt"))) kontakt = l;
        ASSERT_NE(kontakt, nullptr);
        // The information window runs its own event loop until it closes.
        EXPECT_TRUE(s.MitDialog<TCredits>([&] { Klick(kontakt); },
                                          [&](TCredits* c) { Verlassen(c, perEscape); }));
        Zurueck({});
    }
}

}  // namespace
}  // namespace zemo::desktop
