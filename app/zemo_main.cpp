// zemo: the desktop program.

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/pfade.h"
#include "shell/start.h"
#include "ui/bilder.h"
#include "ui/qt_benutzer.h"
#include "ui/t_main.h"

int main(int argc, char** argv) {
    QElapsedTimer seitStart;
    seitStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEMO"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZEMO"));
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap symbol(64, 64);
    symbol.fill(Qt::transparent);
    {
        QPainter p(&symbol);
        zemo::SymbolMalen(p, symbol.rect());
    }
    QApplication::setWindowIcon(QIcon(symbol));
    QApplication::setDesktopFileName(QStringLiteral("zemo"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    zemo::QtBenutzer benutzer;
    const bool messung = qEnvironmentVariableIntValue("ZEMO_STARTMESSUNG") == 1;
    benutzer.Unbeaufsichtigt(messung);
    zemo::SystemUhr uhr;
    const std::filesystem::path programm =
        zemo::ProgrammPfadErmitteln(QApplication::applicationFilePath().toStdString());
    const auto anwendung = zemo::Programmstart(benutzer, uhr, programm);
    if (!anwendung) return 1;

    zemo::TMain fenster(*anwendung);
    // ZEMO_STARTMESSUNG=1: print the time to the shown main window and end (bench/startzeit.sh).
    if (messung)
        QObject::connect(&fenster, &zemo::TMain::gestartet, &fenster, [&] {
            QApplication::processEvents();
            std::printf("%lld\n", static_cast<long long>(seitStart.nsecsElapsed() / 1000));
            std::fflush(stdout);
            std::_Exit(0);
        });
    std::optional<std::string> parameter;
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) parameter = argumente[1].toStdString();
    QTimer::singleShot(0, &fenster, [&] { fenster.Starten(parameter); });
    return QApplication::exec();
}
