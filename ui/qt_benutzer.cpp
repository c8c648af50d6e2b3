#include "ui/qt_benutzer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <cstdio>

namespace zemo {

QString Anzeigetext(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QString DateiFilter(std::string_view filter) {
    const QStringList teile = QString::fromUtf8(filter.data(), qsizetype(filter.size())).split('|');
    QStringList eintraege;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString maske = teile[i + 1];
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

}  // namespace

void QtBenutzer::Meldung(std::string_view text) { Zeigen(QMessageBox::NoIcon, text); }
void QtBenutzer::Information(std::string_view text) { Zeigen(QMessageBox::Information, text); }
void QtBenutzer::Warnung(std::string_view text) { Zeigen(QMessageBox::Warning, text); }
void QtBenutzer::Fehler(std::string_view text) { Zeigen(QMessageBox::Critical, text); }

void QtBenutzer::Zeigen(QMessageBox::Icon symbol, std::string_view text) {
    if (unbeaufsichtigt_) {
        std::fprintf(stderr, "%s\n", Anzeigetext(text).toLocal8Bit().constData());
        return;
    }
    QMessageBox box(symbol, Titel(), Anzeigetext(text), QMessageBox::Ok, Fenster());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

Antwort QtBenutzer::Frage(std::string_view text, Knoepfe knoepfe) {
    if (unbeaufsichtigt_) {
        std::fprintf(stderr, "%s -> Nein\n", Anzeigetext(text).toLocal8Bit().constData());
        return knoepfe == Knoepfe::OkAbbrechen || knoepfe == Knoepfe::JaAbbrechen
                   ? Antwort::Abbrechen
                   : Antwort::Nein;
    }
    QMessageBox box(QMessageBox::Question, Titel(), Anzeigetext(text), QMessageBox::NoButton,
                    Fenster());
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
    box.exec();
    for (const auto& [knopf, antwort] : zuordnung)
        if (box.clickedButton() == knopf) return antwort;
    // Closed with Escape or the title bar: the answer that changes nothing.
    return knoepfe == Knoepfe::OkAbbrechen || knoepfe == Knoepfe::JaAbbrechen ? Antwort::Abbrechen
                                                                              : Antwort::Nein;
}

std::optional<std::filesystem::path> QtBenutzer::DateiOeffnen(const std::filesystem::path& start,
                                                              std::string_view filter) {
    const QString datei =
        QFileDialog::getOpenFileName(Fenster(), QStringLiteral("Öffnen"),
                                     QString::fromStdString(start.string()), DateiFilter(filter));
    if (datei.isEmpty()) return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}

std::optional<std::filesystem::path> QtBenutzer::DateiSpeichern(
    const std::filesystem::path& vorschlag, std::string_view filter) {
    const QString datei = QFileDialog::getSaveFileName(Fenster(), QStringLiteral("Speichern unter"),
                                                       QString::fromStdString(vorschlag.string()),
                                                       DateiFilter(filter));
    if (datei.isEmpty()) return std::nullopt;
    return std::filesystem::path(datei.toStdString());
}

std::optional<std::filesystem::path> QtBenutzer::OrdnerWaehlen(const std::filesystem::path& start) {
    const QString ordner = QFileDialog::getExistingDirectory(
        Fenster(), QStringLiteral("Verzeichnis wählen"), QString::fromStdString(start.string()));
    if (ordner.isEmpty()) return std::nullopt;
    return std::filesystem::path(ordner.toStdString());
}

bool QtBenutzer::Oeffnen(std::string_view ziel) {
    const QString s = QString::fromUtf8(ziel.data(), qsizetype(ziel.size()));
    const QUrl url =
        s.contains("://") || s.startsWith("mailto:") ? QUrl(s) : QUrl::fromLocalFile(s);
    return QDesktopServices::openUrl(url);
}

void QtBenutzer::ZwischenablageSetzen(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

std::string QtBenutzer::Zwischenablage() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtBenutzer::Beschaeftigt(bool an) {
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtBenutzer::Fortschritt(int, int) { QApplication::processEvents(); }

}  // namespace zemo
