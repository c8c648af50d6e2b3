// zemo: the desktop program.

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/pfade.h"
#include "ui/programm.h"

int main(int argc, char** argv) {
    QElapsedTimer seitStart;
    seitStart.start();
    QApplication app(argc, argv);
    zemo::ProgrammEinrichten();

    // ZEMO_STARTMESSUNG=1: no message boxes; print the time until the main window is on the
    // screen and end (bench/startzeit.sh).
    const bool messung = qEnvironmentVariableIntValue("ZEMO_STARTMESSUNG") == 1;
    std::optional<std::string> parameter;
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) parameter = argumente[1].toStdString();
    const std::filesystem::path ordner =
        zemo::ProgrammPfadErmitteln(QApplication::applicationFilePath().toStdString());
    const auto programm = zemo::ProgrammStarten(ordner, parameter, messung);
    if (!programm) return 1;

    zemo::TMain* fenster = programm->fenster.get();
    if (messung)
        QObject::connect(fenster, &zemo::TMain::gestartet, fenster, [&seitStart, fenster] {
            // Shown means mapped by the window manager and drawn, not only asked for.
            QElapsedTimer warten;
            warten.start();
            while (!(fenster->windowHandle() && fenster->windowHandle()->isExposed()) &&
                   warten.elapsed() < 5000)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            QApplication::processEvents();
            std::printf("%lld\n", static_cast<long long>(seitStart.nsecsElapsed() / 1000));
            std::fflush(stdout);
            std::_Exit(0);
        });
    return QApplication::exec();
}
