#include "ui/qt_benutzer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <type_traits>

namespace zemo {

QString Anzeigetext(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

namespace {

// The masks name files as Windows did, in any letter case ("*.tmp" for the autosave copy
// "Liga.Tmp"). A chooser on Linux may compare exactly, so every letter becomes a set of
// both cases.
QString InJederSchreibweise(const QString& maske) {
    QString aus;
    for (const QChar z : maske) {
        if (z.toLower() != z.toUpper())
            aus += QStringLiteral("[%1%2]").arg(z.toLower(), z.toUpper());
        else
            aus += z;
    }
    return aus;
}

}  // namespace

QString DateiFilter(std::string_view filter) {
    const QStringList teile = QString::fromUtf8(filter.data(), qsizetype(filter.size())).split('|');
    QStringList eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString maske = InJederSchreibweise(teile[i + 1]);
        maske.replace(';', ' ');
        eintraege << teile[i] + " (" + maske + ")";
    }
    return eintraege.join(";;");
}

QWidget* QtBenutzer::Fenster() const {
    return fenster_ ? fenster_.data() : QApplication::activeWindow();
}

namespace {

QString Titel() { return QApplication::applicationDisplayName(); }

// The texts come with their own line breaks, most lines longer than the width a message box
// picks for itself: it would wrap them again and leave single words on lines of their own.
// The text gets the width of its longest line, as far as the screen allows.
void ZeilenBreite(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!text) return;
    const QFontMetrics masse(text->font());
    int breite = 0;
    for (const QString& zeile : text->text().split(QLatin1Char('\n')))
        breite = std::max(breite, masse.horizontalAdvance(zeile));
    // Beyond this the box would wrap anywhere, even inside words; the icon and the margins
    // need the rest.
    const QScreen* bildschirm = box.screen();
    const int schirm = bildschirm ? bildschirm->availableGeometry().width() : 1024;
    const int grenze = (schirm <= 1024 ? schirm : std::min(schirm - 480, 1000)) - 160;
    text->setMinimumWidth(std::min(breite + 2, grenze));
}

QMessageBox::Icon Symbol(MeldungsArt art) {
    switch (art) {
        case MeldungsArt::Information: return QMessageBox::Information;
        case MeldungsArt::Warnung: return QMessageBox::Warning;
        case MeldungsArt::Fehler: return QMessageBox::Critical;
        case MeldungsArt::Frage: return QMessageBox::Question;
        case MeldungsArt::Meldung: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

namespace {

// Logic that runs off the window's thread (a network call in the background) talks to the
// user through this port as well: the call is handed to the window's thread, which shows the
// box, and the caller waits there for the answer. The window's thread must not wait for the
// caller meanwhile.
bool ImFensterFaden() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

template <class F>
auto Weiterreichen(F f) -> decltype(f()) {
    if constexpr (std::is_void_v<decltype(f())>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), f, Qt::BlockingQueuedConnection);
    } else {
        decltype(f()) ergebnis{};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { ergebnis = f(); }, Qt::BlockingQueuedConnection);
        return ergebnis;
    }
}

}  // namespace

void QtBenutzer::Meldung(std::string_view text) { Zeigen(Symbol(MeldungsArt::Meldung), text); }
void QtBenutzer::Information(std::string_view text) {
    Zeigen(Symbol(MeldungsArt::Information), text);
}
void QtBenutzer::Warnung(std::string_view text) { Zeigen(Symbol(MeldungsArt::Warnung), text); }
void QtBenutzer::Fehler(std::string_view text) { Zeigen(Symbol(MeldungsArt::Fehler), text); }

void QtBenutzer::Zeigen(QMessageBox::Icon symbol, std::string_view text) {
    if (!ImFensterFaden()) return Weiterreichen([&] { Zeigen(symbol, text); });
    if (unbeaufsichtigt_) {
        std::fprintf(stderr, "%s\n", Anzeigetext(text).toLocal8Bit().constData());
        return;
    }
    QMessageBox box(symbol, Titel(), Anzeigetext(text), QMessageBox::Ok, Fenster());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    ZeilenBreite(box);
    box.exec();
}

Antwort QtBenutzer::Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) {
    if (!ImFensterFaden()) return Weiterreichen([&] { return Frage(text, knoepfe, art); });
    if (unbeaufsichtigt_) {
        std::fprintf(stderr, "%s -> Nein\n", Anzeigetext(text).toLocal8Bit().constData());
        return knoepfe == Knoepfe::OkAbbrechen || knoepfe == Knoepfe::JaAbbrechen
                   ? Antwort::Abbrechen
                   : Antwort::Nein;
    }
    QMessageBox box(Symbol(art), Titel(), Anzeigetext(text), QMessageBox::NoButton, Fenster());
    struct Knopf {
        Antwort antwort;
        const char* text;
        QMessageBox::ButtonRole rolle;
    };
    std::vector<Knopf> knoepfeListe;
    switch (knoepfe) {
        case Knoepfe::JaNein:
            knoepfeListe = {{Antwort::Ja, "Ja", QMessageBox::YesRole},
                            {Antwort::Nein, "Nein", QMessageBox::NoRole}};
            break;
        case Knoepfe::JaAbbrechen:
            knoepfeListe = {{Antwort::Ja, "Ja", QMessageBox::YesRole},
                            {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
            break;
        case Knoepfe::OkAbbrechen:
            knoepfeListe = {{Antwort::Ok, "OK", QMessageBox::AcceptRole},
                            {Antwort::Abbrechen, "Abbrechen", QMessageBox::RejectRole}};
            break;
        case Knoepfe::JaNeinAlle:
            knoepfeListe = {{Antwort::Ja, "Ja", QMessageBox::YesRole},
                            {Antwort::Nein, "Nein", QMessageBox::NoRole},
                            {Antwort::NeinAlle, "Nein für alle", QMessageBox::NoRole},
                            {Antwort::JaAlle, "Ja für alle", QMessageBox::YesRole}};
            break;
    }
    std::vector<std::pair<QAbstractButton*, Antwort>> zuordnung;
    for (const Knopf& k : knoepfeListe)
        zuordnung.emplace_back(box.addButton(QString::fromUtf8(k.text), k.rolle), k.antwort);
    ZeilenBreite(box);
    box.exec();
    for (const auto& [knopf, antwort] : zuordnung)
        if (box.clickedButton() == knopf) return antwort;
    // Closed with Escape or the title bar: the answer that changes nothing.
    return knoepfe == Knoepfe::OkAbbrechen || knoepfe == Knoepfe::JaAbbrechen ? Antwort::Abbrechen
                                                                              : Antwort::Nein;
}

std::optional<std::filesystem::path> QtBenutzer::DateiOeffnen(const std::filesystem::path& start,
                                                              std::string_view filter) {
    if (!ImFensterFaden()) return Weiterreichen([&] { return DateiOeffnen(start, filter); });
    // The masks in every letter case are for the chooser; the user reads the descriptions.
    const QString datei = QFileDialog::getOpenFileName(
        Fenster(), QStringLiteral("Öffnen"), QString::fromStdString(start.string()),
        DateiFilter(filter), nullptr, QFileDialog::HideNameFilterDetails);
    if (datei.isEmpty()) return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}

std::optional<std::filesystem::path> QtBenutzer::DateiSpeichern(
    const std::filesystem::path& vorschlag, std::string_view filter) {
    if (!ImFensterFaden()) return Weiterreichen([&] { return DateiSpeichern(vorschlag, filter); });
    const QString datei = QFileDialog::getSaveFileName(
        Fenster(), QStringLiteral("Speichern unter"), QString::fromStdString(vorschlag.string()),
        DateiFilter(filter), nullptr, QFileDialog::HideNameFilterDetails);
    if (datei.isEmpty()) return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}

std::optional<std::filesystem::path> QtBenutzer::OrdnerWaehlen(const std::filesystem::path& start) {
    if (!ImFensterFaden()) return Weiterreichen([&] { return OrdnerWaehlen(start); });
    const QString ordner = QFileDialog::getExistingDirectory(
        Fenster(), QStringLiteral("Verzeichnis wählen"), QString::fromStdString(start.string()));
    if (ordner.isEmpty()) return std::nullopt;
    return std::filesystem::path(ordner.toStdString());
}

bool QtBenutzer::Oeffnen(std::string_view ziel) {
    if (!ImFensterFaden()) return Weiterreichen([&] { return Oeffnen(ziel); });
    const QString s = QString::fromUtf8(ziel.data(), qsizetype(ziel.size()));
    const QUrl url =
        s.contains("://") || s.startsWith("mailto:") ? QUrl(s) : QUrl::fromLocalFile(s);
    return QDesktopServices::openUrl(url);
}

void QtBenutzer::ZwischenablageSetzen(std::string_view text) {
    if (!ImFensterFaden()) return Weiterreichen([&] { ZwischenablageSetzen(text); });
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::string QtBenutzer::Zwischenablage() {
    if (!ImFensterFaden()) return Weiterreichen([&] { return Zwischenablage(); });
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtBenutzer::Beschaeftigt(bool an) {
    if (!ImFensterFaden()) return Weiterreichen([&] { Beschaeftigt(an); });
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtBenutzer::Fortschritt(int position, int maximum) {
    if (!ImFensterFaden()) return Weiterreichen([&] { Fortschritt(position, maximum); });
    if (balken_) {
        balken_->setRange(0, std::max(maximum, 1));
        balken_->setValue(std::clamp(position, 0, std::max(maximum, 1)));
    }
    // The windows repaint; the user's input waits until the task is done, so that a click
    // can neither start it twice nor close the dialog it runs in.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zemo
