// zemo-bildschirmfotos ORDNER: pictures of the main window and the dialogs with the sample
// league, for the documentation. Run on an X server with a window manager (make bildschirmfotos
// uses tests/desktop/mit_x.sh), each picture shows the window with its frame as users see it.
// The last picture is the sample league's statistics site as headless Chromium shows it.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <iostream>

#include "core/benutzer.h"
#include "core/liga_datei.h"
#include "html/export.h"
#include "shell/start.h"
#include "ui/t_backup_form.h"
#include "ui/t_credits.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_grunddaten.h"
#include "ui/t_interne_stat.h"
#include "ui/t_liga_name.h"
#include "ui/t_main.h"
#include "ui/t_setting_form.h"
#include "ui/t_spiel_eig.h"
#include "ui/t_statistik1.h"
#include "ui/t_statistik_option_form.h"
#include "ui/t_team.h"
#include "ui/t_verwaltung.h"

namespace fs = std::filesystem;

namespace {

// Handles events for `ms` milliseconds, or until `fertig`.
void Warten(int ms, const std::function<bool()>& fertig = {}) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms && !(fertig && fertig())) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// `vorbereiten` runs once the window is on the screen. The picture is taken from the screen,
// with the window manager's frame; without a window manager only the window is drawn.
bool Foto(QWidget& w, const QString& datei, const std::function<void()>& vorbereiten = {}) {
    w.show();
    Warten(3000, [&] { return w.windowHandle() && w.windowHandle()->isExposed(); });
    w.activateWindow();
    Warten(150);
    if (vorbereiten) vorbereiten();
    Warten(150);
    QScreen* bildschirm = w.screen();
    const QRect rahmen = w.frameGeometry();
    const QPixmap bild =
        QGuiApplication::platformName() == QLatin1String("xcb") && bildschirm
            ? bildschirm->grabWindow(0, rahmen.x(), rahmen.y(), rahmen.width(), rahmen.height())
            : w.grab();
    const bool gut = bild.save(datei);
    w.hide();
    if (!gut) std::cerr << "Fehler: " << datei.toStdString() << " nicht geschrieben\n";
    return gut;
}

// The site of the league with every page ticked, written into a folder of its own, and its
// frame set "index.htm" drawn by Chromium at 1100 x 700.
bool WebseiteFoto(zemo::Anwendung& a, const QString& datei) {
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        std::cerr << "Fehler: chromium fehlt (scripts/install-deps.sh installiert es), "
                  << datei.toStdString() << " nicht geschrieben\n";
        return false;
    }
    const QTemporaryDir arbeit;
    if (!arbeit.isValid()) return false;
    a.pfade.Pfad_HTML = arbeit.filePath(QStringLiteral("HTML")).toStdString();
    zemo::AlleHtmlOptionenSetzen(a.L().Einstellungen);
    zemo::MersenneZufall zufall;
    const std::optional<fs::path> index = zemo::HtmlAllesErzeugen(a, {.zufall = zufall});
    if (!index) return false;

    QProcess browser;
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    // A fresh profile; as root (a container, CI) Chromium runs only without its sandbox.
    browser.start(chromium,
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                   QStringLiteral("--disable-dev-shm-usage"), QStringLiteral("--no-first-run"),
                   QStringLiteral("--user-data-dir=") + arbeit.filePath("Profil"),
                   QStringLiteral("--window-size=1100,700"),
                   QStringLiteral("--screenshot=") + QFileInfo(datei).absoluteFilePath(),
                   QStringLiteral("file://") + QString::fromStdString(index->string())});
    const bool gut = browser.waitForFinished(60000) &&
                     browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0 &&
                     QFileInfo::exists(datei);
    if (!gut) std::cerr << "Fehler: " << datei.toStdString() << " nicht geschrieben\n";
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    // Without a display the pictures are drawn offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program itself: no display name, which the desktop would append to the titles.
    QApplication::setApplicationName(QStringLiteral("ZEMO"));
    if (argc != 2) {
        std::cerr << "Aufruf: zemo-bildschirmfotos ORDNER\n";
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);

    zemo::StillerBenutzer benutzer;
    zemo::SystemUhr uhr;
    const fs::path programm =
        zemo::ProgrammPfadErmitteln(QApplication::applicationFilePath().toStdString());
    const auto a = zemo::Programmstart(benutzer, uhr, programm);
    if (!a) return 1;
    a->LigaDatei = programm / "Files/Test.Lga";
    if (zemo::LigaLaden(*a, false) != zemo::LadeErgebnis::Geladen) return 1;
    a->Projektname = "Test";

    bool gut = true;
    zemo::TMain haupt(*a);
    gut &= Foto(haupt, ziel + "/hauptmenue.png", [&] {
        haupt.steuerung().MausUeberHintergrund();
        haupt.Aktualisieren();
    });
    gut &= Foto(haupt, ziel + "/hauptmenue-hervorgehoben.png", [&] {
        haupt.steuerung().MausUeberBereich(zemo::Bereich::Ergebnisse);
        haupt.Aktualisieren();
    });

    zemo::TVerwaltung verwaltung(*a, nullptr);
    verwaltung.ZeigenAusMenue();
    gut &= Foto(verwaltung, ziel + "/verwaltung.png");
    zemo::TLigaName name(*a, nullptr);
    gut &= Foto(name, ziel + "/liga-name.png");
    zemo::TBackupForm backup(*a, nullptr);
    gut &= Foto(backup, ziel + "/backup.png");
    zemo::TSettingForm einstellungen(*a, nullptr);
    gut &= Foto(einstellungen, ziel + "/einstellungen.png");
    zemo::TCredits credits(*a, nullptr);
    gut &= Foto(credits, ziel + "/credits.png");
    zemo::TGrunddaten grunddaten(*a, nullptr);
    const char* seiten[] = {"ligadaten", "spielsystem", "optionen", "staffelleiter"};
    for (int i = 0; i < 4; ++i)
        gut &= Foto(grunddaten, ziel + "/grunddaten-" + seiten[i] + ".png", [&] {
            grunddaten.findChild<QTabWidget*>(QStringLiteral("Seiten"))->setCurrentIndex(i);
        });
    zemo::TTeam team(*a, nullptr);
    gut &= Foto(team, ziel + "/mannschaften.png");
    zemo::TErgebnisse ergebnisse(*a, nullptr);
    gut &= Foto(ergebnisse, ziel + "/ergebnisse.png");
    // The first match of the Hinrunde, played in the sample league, on each of its pages.
    zemo::TSpielEig spiel(*a, 1, ergebnisse.steuerung().Reihenfolge.front(), nullptr);
    const char* spielSeiten[] = {"spieldaten", "aufstellung", "ergebnisse", "bericht"};
    for (int i = 0; i < 4; ++i)
        gut &= Foto(spiel, ziel + "/spiel-" + spielSeiten[i] + ".png", [&] {
            spiel.steuerung().TabClick(i);
            // The games with their set scores.
            if (i == zemo::kSeiteErgebnisse && !spiel.steuerung().Raster.SatzEingabe)
                spiel.steuerung().ChangeInputTypeButtonClick();
            spiel.Aktualisieren();
        });
    zemo::TIntro intro(nullptr);
    gut &= Foto(intro, ziel + "/intro.png");
    zemo::TStatistik1 statistik(*a, nullptr);
    gut &= Foto(statistik, ziel + "/statistik.png");
    // The same dialog writing the web site: the pages of the league table.
    gut &= Foto(statistik, ziel + "/statistik-html.png", [&] {
        statistik.steuerung().ModusClick(zemo::StatistikModus::HTML);
        statistik.Aktualisieren();
    });
    zemo::TStatistikOptionForm optionen(*a, nullptr);
    gut &= Foto(optionen, ziel + "/statistik-optionen.png");
    // The season's table of the sample league.
    zemo::TInterneStat interne(*a, zemo::Statistik::Tabelle, 0, nullptr);
    gut &= Foto(interne, ziel + "/interne-statistik.png");
    // Last: it ticks every page option of the league in memory.
    gut &= WebseiteFoto(*a, ziel + "/webseite.png");
    return gut ? 0 : 1;
}
