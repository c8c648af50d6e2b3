// zemo: the desktop program.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <filesystem>

#include "core/pfade.h"
#include "shell/start.h"
#include "ui/qt_benutzer.h"
#include "ui/t_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZEMO"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZEMO"));
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    zemo::QtBenutzer benutzer;
    zemo::SystemUhr uhr;
    const std::filesystem::path programm =
        zemo::ProgrammPfadErmitteln(QApplication::applicationFilePath().toStdString());
    const auto anwendung = zemo::Programmstart(benutzer, uhr, programm);
    if (!anwendung) return 1;

    zemo::TMain fenster(*anwendung);
    std::optional<std::string> parameter;
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) parameter = argumente[1].toStdString();
    QTimer::singleShot(0, &fenster, [&] { fenster.Starten(parameter); });
    return QApplication::exec();
}
