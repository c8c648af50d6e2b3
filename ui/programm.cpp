#include "ui/programm.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include "shell/start.h"
#include "ui/bilder.h"

namespace zemo {

void ProgrammEinrichten() {
    // No display name of its own: the desktop would append it to every window title, and
    // the titles name the product already ("ZEMO 7.00c").
    QApplication::setApplicationName(QStringLiteral("ZEMO"));
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap symbol(64, 64);
    symbol.fill(Qt::transparent);
    {
        QPainter p(&symbol);
        SymbolMalen(p, symbol.rect());
    }
    QApplication::setWindowIcon(QIcon(symbol));
    QApplication::setDesktopFileName(QStringLiteral("zemo"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Lives as long as the program: Qt's buttons and dialogs speak German.
    static QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);
}

std::unique_ptr<Programm> ProgrammStarten(const std::filesystem::path& programmPfad,
                                          const std::optional<std::string>& ersterParameter,
                                          bool unbeaufsichtigt) {
    auto p = std::make_unique<Programm>();
    p->benutzer.Unbeaufsichtigt(unbeaufsichtigt);
    p->anwendung = Programmstart(p->benutzer, p->uhr, programmPfad);
    if (!p->anwendung) return nullptr;
    p->fenster = std::make_unique<TMain>(*p->anwendung);
    TMain* fenster = p->fenster.get();
    QTimer::singleShot(0, fenster,
                       [fenster, ersterParameter] { fenster->Starten(ersterParameter); });
    return p;
}

}  // namespace zemo
