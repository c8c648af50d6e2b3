// The statistics views: the chooser opened from the main menu, the internal view it opens,
// copying a selection and printing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <cstring>

#ifdef ZEMO_DRUCKEN
#include <QPrinter>
#endif

#include "hilfe/testhilfe.h"
#include "hilfe/ui_hilfe.h"
#include "rules/spielsysteme.h"
#include "shell/haupt_menue.h"
#include "stats/rechnen.h"
#include "ui/bilder.h"
#include "ui/t_interne_stat.h"
#include "ui/t_main.h"
#include "ui/t_statistik1.h"
#include "ui/t_statistik_option_form.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Ankreuzen;
using test::Beispielliga;
using test::DateiInhalt;
using test::Kind;
using test::Klick;
using test::Quelldatei;
using test::Umgebung;

// The team on top of the season's table, as the table computation ranks it, cut to the 25
// characters its column holds before the matches.
QString Tabellenfuehrer(Anwendung& a) {
    // Computes the table with an empty argument. Rangfolge is read from index 1 to RangAnzahl.
    // Withdrawn and struck teams are skipped, so the first team left is the leader. If every team
    // is skipped the function returns an empty string, which callers assert against.
    Rechnen r(a);
    r.TabelleBerechnen({});
    for (int i = 1; i <= r.RangAnzahl; ++i) {
        const TeamDaten& t = a.L().team(r.Rangfolge[i]);
        if (!t.Zurueckgezogen && !t.Gestrichen)
            return QString::fromStdString(StatTeamName(a.L(), r.Rangfolge[i])).left(25);
    }
    return {};
}

// Selects the text from `von` to `bis` (exclusive) of the view's plain text.
void Markieren(QTextEdit* text, int von, int bis) {
    // The anchor is set at von, and the position moves to bis with KeepAnchor, so the selection
    // covers [von, bis). Each block break counts as one position in the document, just as each
    // '\n' does in toPlainText, so plain-text indices can be used directly.
    QTextCursor c(text->document());
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
}

class StatistikAnsichten : public ::testing::Test {
protected:
    // Each test starts in the same state: the sample league is loaded, the main window is open,
    // and the statistics chooser has been opened from its area button. The ASSERTs stop a test
    // early if the chooser did not appear.
    void SetUp() override {
        Beispielliga(u);
        haupt = std::make_unique<TMain>(u.a());
        haupt->show();
        Klick(Kind(haupt.get(), "Bereich5"));  // "Statistik"
        // The chooser is created as a child of the main window, so findChild reaches it.
        wahl = haupt->findChild<TStatistik1*>();
        ASSERT_NE(wahl, nullptr);
        ASSERT_TRUE(wahl->isVisible());
    }
    // Chooses the category and option and opens the internal view.
    TInterneStat* Erstellen(const char* kategorie, int option) {
        Klick(Kind(wahl, kategorie));
        Kind<QListWidget>(wahl, "Optionen")->setCurrentRow(option);
        Klick(Kind(wahl, "StatistikenErstellen"));
        return wahl->findChild<TInterneStat*>();
    }
    Umgebung u;
    // The members are destroyed in reverse order of declaration, so the main window is gone before
    // the environment u that it was built on.
    std::unique_ptr<TMain> haupt;
    TStatistik1* wahl = nullptr;
};

TEST_F(StatistikAnsichten, TabelleAusDemHauptmenueMitDemTabellenfuehrer) {
    // The leader is computed apart from the view, so the view's text can be compared against an
    // independent result.
    const QString fuehrer = Tabellenfuehrer(u.a());
    ASSERT_FALSE(fuehrer.isEmpty());

    // The category's options are listed; the first is chosen.
    Klick(Kind(wahl, "Tabelle"));
    auto* optionen = Kind<QListWidget>(wahl, "Optionen");
    // The table category offers 11 options, and the second of them is the home-games table.
    ASSERT_EQ(optionen->count(), 11);
    EXPECT_EQ(optionen->item(1)->text(), QStringLiteral("Tabelle (Heimspiele)"));
    EXPECT_EQ(optionen->currentRow(), 0);

    Klick(Kind(wahl, "StatistikenErstellen"));
    auto* ansicht = wahl->findChild<TInterneStat*>();
    ASSERT_NE(ansicht, nullptr);
    ASSERT_TRUE(ansicht->isVisible());
    EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("Interne Statistik"));
    // While the view is open the chooser is disabled. It is enabled again when the view closes.
    EXPECT_FALSE(wahl->isEnabled()) << "the chooser waits for the view";

    auto* text = Kind<QTextEdit>(ansicht, "Text");
    EXPECT_TRUE(text->isReadOnly());
    const QString inhalt = text->toPlainText();
    const QStringList zeilen = inhalt.split(QLatin1Char('\n'));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Tabelle")));
    // The leader's line starts with a line break, five spaces and "1. ", followed by the name cut
    // to 25 characters.
    EXPECT_TRUE(inhalt.contains(QStringLiteral("\n     1. ") + fuehrer)) << inhalt.toStdString();
    // The view's first line is the league's region.
    EXPECT_EQ(zeilen.front().toStdString(), u.liga().Einstellungen.Region.get());

    // The lines keep their look: the heading centred and large, the body in a fixed pitch.
    const QTextBlock kopf = text->document()->begin();
    // The mask keeps only the horizontal part, so vertical alignment flags cannot spoil the
    // comparison.
    EXPECT_EQ(kopf.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(kopf.charFormat().font().pointSize(), 20);
    EXPECT_TRUE(kopf.charFormat().font().bold());
    // The body block is the line after "Tabelle". Each plain-text line is one block, so the line
    // index plus 1 is a block number. If "Tabelle" were missing, indexOf would give -1, the block
    // would be 0, and the header check would fail.
    const QTextBlock koerper = text->document()->findBlockByNumber(
        static_cast<int>(zeilen.indexOf(QStringLiteral("Tabelle")) + 1));
    EXPECT_TRUE(koerper.text().contains(QStringLiteral("Verein/Mannschaft")));
    EXPECT_TRUE(QFontInfo(koerper.charFormat().font()).fixedPitch());
    EXPECT_FALSE(koerper.charFormat().font().bold());

    // The back picture closes the view and frees the chooser.
    auto* zurueck = ansicht->findChild<ZurueckBild*>();
    ASSERT_NE(zurueck, nullptr);
    Klick(zurueck);
    // The closed view is deleted later. Sending the pending DeferredDelete events deletes it now,
    // so findChild no longer finds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(wahl->findChild<TInterneStat*>(), nullptr);
    EXPECT_TRUE(wahl->isEnabled());
}

TEST_F(StatistikAnsichten, MarkierungKopierenLegtGenauDieMarkierungInDieAblage) {
    const QString name = Tabellenfuehrer(u.a());
    TInterneStat* ansicht = Erstellen("Tabelle", 0);
    ASSERT_NE(ansicht, nullptr);
    auto* text = Kind<QTextEdit>(ansicht, "Text");
    const QString inhalt = text->toPlainText();
    // Adding 4 skips " 1. " and lands on the name's first character. If the text is not found,
    // indexOf gives -1 and start becomes 3, which the ASSERT below catches.
    const int start = static_cast<int>(inhalt.indexOf(QStringLiteral(" 1. ") + name)) + 4;
    ASSERT_GE(start, 4);

    Markieren(text, start, start + static_cast<int>(name.size()));
    Klick(Kind(ansicht, "MarkierungKopieren"));
    EXPECT_EQ(u.benutzer.ablage, name.toStdString());
    ASSERT_FALSE(u.benutzer.protokoll.empty());
    // Copying reports an information message and leaves the view open.
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Information);
    EXPECT_EQ(u.benutzer.letzterText(), "Die Markierung wurde in die Zwischenablage kopiert !");
    EXPECT_TRUE(ansicht->isVisible());

    // Over two lines: the line break between them, nothing more.
    const int kopf = static_cast<int>(inhalt.indexOf(QStringLiteral("Pl. Verein")));
    const int ende = static_cast<int>(inhalt.indexOf(QLatin1Char('\n'), kopf + 1));
    const int zweitesEnde = static_cast<int>(inhalt.indexOf(QLatin1Char('\n'), ende + 1));
    Markieren(text, kopf, zweitesEnde);
    Klick(Kind(ansicht, "MarkierungKopieren"));
    EXPECT_EQ(u.benutzer.ablage, (inhalt.mid(kopf, ende - kopf) + QLatin1Char('\n') +
                                  inhalt.mid(ende + 1, zweitesEnde - ende - 1))
                                     .toStdString());
    // The line under the header starts with four spaces and dashes, right after the header's last
    // word "Punkte".
    EXPECT_NE(u.benutzer.ablage.find("Punkte\n    ----"), std::string::npos);
}

TEST_F(StatistikAnsichten, NichtVerfuegbaresMeldetUndLaesstDieWahlStehen) {
    Klick(Kind(wahl, "Sonstiges"));
    // Row 2 of this category is the list of substitutes, as the title checked at the end shows.
    Kind<QListWidget>(wahl, "Optionen")->setCurrentRow(2);
    const std::size_t vorher = u.benutzer.protokoll.size();

    // The cross table, the HTML frame and the mode still to come: the notice; the choice
    // stays as it was.
    for (const char* knopf : {"Kastentabelle", "HTMLFrame", "Word"}) {
        SCOPED_TRACE(knopf);
        Klick(Kind(wahl, knopf));
        EXPECT_EQ(u.benutzer.letzterText(), Main::kNichtVerfuegbar);
        EXPECT_TRUE(Kind<QPushButton>(wahl, "Sonstiges")->isChecked());
        EXPECT_FALSE(Kind<QPushButton>(wahl, "Kastentabelle")->isChecked());
        EXPECT_TRUE(Kind<QPushButton>(wahl, "Intern")->isChecked());
        EXPECT_EQ(Kind<QListWidget>(wahl, "Optionen")->currentRow(), 2);
    }
    // Three clicks give exactly three new messages, one notice each.
    EXPECT_EQ(u.benutzer.protokoll.size(), vorher + 3);

    // The chosen list opens with its own title.
    Klick(Kind(wahl, "StatistikenErstellen"));
    auto* ansicht = wahl->findChild<TInterneStat*>();
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(Kind<QTextEdit>(ansicht, "Text")
                    ->toPlainText()
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("Liste der Ersatzspieler")));
}

TEST_F(StatistikAnsichten, HtmlModusZeigtDieHakenDerKategorieUndSchreibtIhreSeiten) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    // All 12 HTML table flags are cleared, then flags 0 and 3 are set, so the check boxes checked
    // below have known states.
    std::fill(e.HTMLTabelle, e.HTMLTabelle + 12, u8{0});
    e.HTMLTabelle[0] = 1;
    e.HTMLTabelle[3] = 1;
    e.HTMLLoeschen = 0;
    // In HTML mode the panel gets its own title, the addresses button is disabled, the balances
    // button is relabelled and the option list is hidden.
    Klick(Kind(wahl, "HTML"));
    EXPECT_EQ(Kind<QLabel>(wahl, "PanelTitel")->text(), QStringLiteral("HTML Export"));
    EXPECT_FALSE(Kind<QPushButton>(wahl, "Anschriften")->isEnabled());
    EXPECT_EQ(Kind<QPushButton>(wahl, "Bilanzen")->text(), QStringLiteral("Team Statistiken"));
    EXPECT_FALSE(Kind<QListWidget>(wahl, "Optionen")->isVisible());

    Klick(Kind(wahl, "Spielplan"));
    // The schedule category shows only its sort-by-teams box and relabels the export button.
    auto* teams = Kind<QCheckBox>(wahl, "CheckBox9");
    EXPECT_TRUE(teams->isVisible());
    EXPECT_EQ(teams->text(), QStringLiteral("Spielplan nach Teams sortiert"));
    EXPECT_FALSE(Kind<QCheckBox>(wahl, "CheckBox3")->isVisible());
    EXPECT_EQ(Kind<QPushButton>(wahl, "HTMLExportExe")->text(), QStringLiteral("Plan erstellen"));

    Klick(Kind(wahl, "Tabelle"));
    // CheckBox1 and CheckBox4 reflect flags 0 and 3.
    auto* erste = Kind<QCheckBox>(wahl, "CheckBox1");
    auto* vierte = Kind<QCheckBox>(wahl, "CheckBox4");
    EXPECT_TRUE(erste->isChecked());
    EXPECT_TRUE(vierte->isChecked());
    // Clicking the first box leaves it ticked. Unticking the fourth box clears flag 3 at once,
    // before any export.
    Ankreuzen(erste);
    EXPECT_TRUE(erste->isChecked()) << "the table itself is always written";
    Ankreuzen(vierte);
    EXPECT_FALSE(vierte->isChecked());
    EXPECT_EQ(e.HTMLTabelle[3], 0);

    auto* balken = Kind<QProgressBar>(wahl, "Fortschritt");
    EXPECT_FALSE(balken->isVisible());
    // The queued "Nein" answers the question asked after the export, so no file is shown.
    u.benutzer.antworten = {Antwort::Nein};
    Klick(Kind(wahl, "HTMLExportExe"));
    // Pages are written to a folder named after the league file under the HTML path. Tabelle.htm
    // is written and TabelleHi.htm is not.
    const fs::path site = u.a().pfade.Pfad_HTML / e.DateiName.get();
    EXPECT_TRUE(fs::exists(site / "Tabelle.htm"));
    EXPECT_FALSE(fs::exists(site / "TabelleHi.htm"));
    EXPECT_EQ(u.benutzer.letzterText(), "Wollen Sie die die Datei jetzt ansehen ?");
    // After the export the progress bar stays visible and the export button is enabled again.
    EXPECT_TRUE(balken->isVisible());
    EXPECT_TRUE(Kind<QPushButton>(wahl, "HTMLExportExe")->isEnabled());
}

TEST_F(StatistikAnsichten, OptionenSpeichernBeimSchliessenInDieLiga) {
    Klick(Kind(wahl, "StatistikOptionen"));
    // The options form opens as a child of the chooser and disables the chooser.
    auto* optionen = wahl->findChild<TStatistikOptionForm*>();
    ASSERT_NE(optionen, nullptr);
    EXPECT_FALSE(wahl->isEnabled());
    auto* manuell = Kind<QRadioButton>(optionen, "MinManuell");
    auto* hin = Kind<QComboBox>(optionen, "MinEinzelHin");
    // The minimum box is disabled until the manual radio button is chosen.
    EXPECT_FALSE(hin->isEnabled());
    Klick(manuell);
    EXPECT_TRUE(hin->isEnabled());
    auto* link = Kind<QLineEdit>(optionen, "HTMLinkLinkEdit");
    EXPECT_EQ(link->maxLength(), 80);
    link->setFocus();
    QTest::keyClicks(link, QStringLiteral("www.example.org"));
    // Closing with the back picture writes the settings into the league. The deferred delete is
    // flushed so the form can no longer be found.
    Klick(optionen->findChild<ZurueckBild*>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(wahl->findChild<TStatistikOptionForm*>(), nullptr);
    EXPECT_TRUE(wahl->isEnabled());
    EXPECT_EQ(u.liga().Einstellungen.MinManuell, 1);
    EXPECT_EQ(u.liga().Einstellungen.HTMLLinkAdresse.get(), "www.example.org");
}

#ifdef ZEMO_DRUCKEN
TEST_F(StatistikAnsichten, DruckenSchreibtDasDokumentTabelle) {
    // Option 0 of the schedule category is long enough to fill several pages.
    TInterneStat* ansicht = Erstellen("Spielplan", 0);  // long enough for several pages
    ASSERT_NE(ansicht, nullptr);
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const auto datei = u.ordner / "statistik.pdf";
    drucker.setOutputFileName(QString::fromStdString(datei.string()));
    ASSERT_TRUE(ansicht->TextDrucken(drucker));
    // The print job is named after the document, "Tabelle".
    EXPECT_EQ(drucker.docName(), QStringLiteral("Tabelle"));
    const std::string pdf = DateiInhalt(datei);
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    // The plans of both halves run over more than one page.
    const auto seiten = pdf.find("/Count ");
    ASSERT_NE(seiten, std::string::npos);
    EXPECT_GE(std::stoi(pdf.substr(seiten + 7)), 2);

    // A printer that cannot be opened: a message, nothing printed.
    drucker.setOutputFileName(QString::fromStdString((u.ordner / "fehlt/x.pdf").string()));
    EXPECT_FALSE(ansicht->TextDrucken(drucker));
    EXPECT_EQ(u.benutzer.protokoll.back().art, MeldungsArt::Fehler);
}
#endif

}  // namespace
}  // namespace zemo
