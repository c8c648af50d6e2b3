// The desktop tests run the program on a real X server with a window manager (mit_x.sh).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "ui/programm.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") ||
        qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "Diese Tests laufen nur mit X-Server: tests/desktop/mit_x.sh %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    zemo::ProgrammEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
