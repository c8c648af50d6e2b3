// The synchronisation with the online results service on a real desktop, against the stand-in
// service on a loopback port: the login typed into the dialog, a download the user cancels
// while the service holds its reply back, and a download and an upload end to end through the
// real question boxes, with the lock label of the main menu shown and hidden again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ini.h"
#include "core/liga_datei.h"
#include "desktop/desktop.h"
#include "exchange/ranora_dienst_prozess.h"
#include "hilfe/testhilfe.h"
#include "ui/t_ranora_form.h"

namespace zemo::desktop {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kAngemeldet =
    "Sie sind jetzt am Server angemeldet !\rBitte wählen Sie eine Staffel für den Abgleich aus !";
const std::string kHolenFrage =
    "Achtung ! Ihre Daten werden jetzt durch die Ranora-Daten überschrieben!\r\r"
    "Die Online-Staffel wird zum Schutz vor Datenverlust für 1 Stunde gesperrt.\r"
    "Sie können sie Sperre durch einen Abgleich ZUM Server wieder aufheben.";
const std::string kSchickenFrage =
    "Achtung ! Die Server-Daten werden jetzt durch die ZEMO-Daten überschrieben !";
const std::string kErfolg = "Der Abgleich wurde erfolgreich durchgeführt !";
const std::string kErfolgGeholt =
    "Der Abgleich wurde erfolgreich durchgeführt !\r\r"
    "Bitte beachten sie, dass die Online Bearbeitung der Staffel\r"
    "für 1 STUNDE gesperrt wird. Dies ermöglich Ihnen\r"
    "in dieser Zeit eine sichere Arbeit ohne Datenverlust.\r\r"
    "Die Sperre wird automatisch oder durch einen\r"
    "Abgleich ZUM Server aufgehoben.";
const std::string kNichtAusgefuehrt =
    "Achtung der Webservice konnte nicht ausgeführt werden !\r\r"
    "1.) Haben sie eine Internetverbundung hergestellt ?\r"
    "2.) Ist Port 80 an ihrer Firewall freigegeben ?";

constexpr const char* kGruppe = "Bezirk Nord";
constexpr const char* kBenutzer = "leiter@example.org";
constexpr const char* kPasswort = "geheim";
// The league's division; listed after another one the user also manages.
constexpr const char* kStaffel = "Bezirksliga Nord";
// The first name the server's copy gives one player.
constexpr const char* kNeuerVorname = "Xaver";

// Counts the paint events of the widget it watches.
class Malzaehler : public QObject {
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++anzahl;
        return false;
    }
};

class Abgleich : public Desktop {
protected:
    // The stand-in with one user who manages two divisions of the group: the first kept under
    // another file name, the second under the league's own. The server's copy of the league
    // is the loaded one with a new first name for the first player. The program reads the
    // stand-in's addresses from its Setting.ini when the dialog opens.
    void DienstStarten(double verzoegerung) {
        datei_ = s.a().L().Einstellungen.DateiName.get();
        ASSERT_FALSE(datei_.empty());
        const auto staffel = [](const char* id, const char* name, const std::string& datei) {
            return QJsonObject{{"id", id},
                               {"gruppe", kGruppe},
                               {"name", name},
                               {"datei", QString::fromStdString(datei)},
                               {QStringLiteral("Nutzeränderung"), "01.03.2026 18:00:00"},
                               {"ZEMO-Abgleich", "28.02.2026 09:00:00"}};
        };
        const QJsonObject benutzer{
            {"email", kBenutzer},
            {"passwort", kPasswort},
            {"gruppe", kGruppe},
            {"nummer", 17},
            {"staffeln", QJsonArray{QJsonObject{{"id", "1"}, {"recht", 100}},
                                    QJsonObject{{"id", "2"}, {"recht", 100}}}}};
        const QJsonObject stand{{"gruppen", QJsonArray{kGruppe}},
                                {"benutzer", QJsonArray{benutzer}},
                                {"staffeln", QJsonArray{staffel("1", "Kreisliga", "Kreisliga"),
                                                        staffel("2", kStaffel, datei_)}}};
        dienst_ = std::make_unique<test::RanoraDienstProzess>(
            QJsonDocument(stand).toJson().toStdString(), verzoegerung);

        auto server = std::make_unique<LigaDaten>();
        ASSERT_EQ(LigaDateiLesen(s.Liga(), *server), Lesestatus::Ok);
        for (spieler_ = 1; spieler_ <= kSpielerSlots; ++spieler_)
            if (server->spieler(spieler_).belegt() && !server->spieler(spieler_).kampflos()) break;
        ASSERT_LE(spieler_, kSpielerSlots);
        SpielerDaten& p = server->spieler(spieler_);
        nachname_ = p.Nachname.get();
        alterVorname_ = p.Vorname.get();
        ASSERT_NE(alterVorname_, kNeuerVorname);
        p.Vorname.set(kNeuerVorname);
        test::DateiSchreiben(ServerLiga(), LigaBytes(*server));
        const SystemKatalog& katalog = s.a().katalog;
        test::DateiSchreiben(dienst_->daten() / (datei_ + ".ssy"),
                             std::string(reinterpret_cast<const char*>(&katalog), sizeof katalog));

        const fs::path setting = s.a().pfade.ProgrammPfad / "Setting.ini";
        IniDatei ini = IniDatei::Lesen(setting);
        const RanoraAdressen a = dienst_->Adressen();
        ini.setzen("Ranora", "Webservice", a.Webservice);
        ini.setzen("Ranora", "Upload", a.Upload);
        ini.setzen("Ranora", "Download", a.Download);
        ini.setzen("Ranora", "Admin", a.Admin);
        ASSERT_TRUE(ini.Schreiben(setting));
    }

    fs::path ServerLiga() const { return dienst_->daten() / (datei_ + ".Lga"); }

    // The first name of the player the server's copy renames.
    Bytebereich Vorname() const {
        return {offsetof(LigaDaten, Spieler) +
                    sizeof(SpielerDaten) * static_cast<std::size_t>(spieler_ - 1) +
                    offsetof(SpielerDaten, Vorname),
                sizeof(SpielerDaten::Vorname)};
    }

    TRanoraForm* DialogOeffnen() {
        Klick(Kind(&s.hauptfenster(), "Abgleich"));
        return s.Aktiv<TRanoraForm>(10000);
    }

    // Group, user and password typed into their fields, each entered by a click, then the
    // login button: the login message as a box, the page "Datenabgleich" with the league's
    // division chosen and both directions offered.
    void Anmelden(TRanoraForm* d) {
        const std::pair<const char*, const char*> felder[] = {
            {"Gruppe", kGruppe}, {"Benutzer", kBenutzer}, {"Passwort", kPasswort}};
        for (const auto& [name, text] : felder) {
            QWidget* feld = Sichtbar(d, name);
            ASSERT_NE(feld, nullptr) << name;
            Klick(feld);
            ASSERT_TRUE(Warten([&] {
                return feld->hasFocus() || feld->isAncestorOf(QApplication::focusWidget());
            })) << name;
            Taste(d, Qt::Key_A, Qt::ControlModifier);  // typed over what the field held
            Tippen(d, QString::fromUtf8(text));
        }
        Klick(Sichtbar(d, "Anmelden"));
        ASSERT_TRUE(Warten([&] { return s.antworter().Anzahl() >= 1; }, 60000));
        ASSERT_TRUE(Warten([&] { return !d->steuerung().verbindung.Laeuft(); }, 10000));
        ASSERT_EQ(s.antworter().Abholen(), Texte{kAngemeldet});
        ASSERT_TRUE(Zurueckholen(d));
        auto* seiten = Kind<QTabWidget>(d, "Seiten");
        ASSERT_NE(seiten, nullptr);
        EXPECT_TRUE(Warten([&] { return seiten->currentIndex() == 1; }));
        EXPECT_EQ(seiten->tabText(seiten->currentIndex()), QStringLiteral("Datenabgleich"));
        auto* staffel = qobject_cast<QComboBox*>(Sichtbar(d, "Staffel"));
        ASSERT_NE(staffel, nullptr);
        EXPECT_EQ(staffel->currentText(), QString::fromUtf8(kStaffel));
        ASSERT_NE(Sichtbar(d, "Holen"), nullptr);
        ASSERT_NE(Sichtbar(d, "Schicken"), nullptr);
    }

    // The dialog left by its back picture: the main window is enabled and active again.
    void Schliessen(TRanoraForm* d) {
        EXPECT_TRUE(Zurueckholen(d));
        Verlassen(d, false);
        EXPECT_TRUE(
            Warten([&] { return QApplication::activeWindow() == &s.hauptfenster(); }, 10000));
        EXPECT_TRUE(s.hauptfenster().isEnabled());
    }

    // Nothing is left of a synchronisation in the temporary folder.
    void TempLeer() {
        const fs::path temp = s.a().pfade.Pfad_Temp;
        ASSERT_TRUE(fs::is_directory(temp));
        for (const fs::directory_entry& e : fs::directory_iterator(temp))
            ADD_FAILURE() << "übrig: " << e.path();
    }

    // The copies of the league in the day's backup folders.
    std::vector<fs::path> Sicherungen() {
        std::vector<fs::path> kopien;
        for (const fs::directory_entry& e : fs::directory_iterator(s.a().pfade.Pfad_Files))
            if (e.is_directory() && e.path().filename().string().starts_with("Backup_") &&
                fs::exists(e.path() / (datei_ + ".Lga")))
                kopien.push_back(e.path() / (datei_ + ".Lga"));
        return kopien;
    }

    std::unique_ptr<test::RanoraDienstProzess> dienst_;
    std::string datei_;
    int spieler_ = 0;
    std::string nachname_;
    std::string alterVorname_;
};

// The service holds every reply back for several seconds. After the confirmation the dialog
// keeps its timers running and repaints while the call is out, shows the busy cursor, and a
// click on "Abbrechen" ends the call long before the reply would have come: the error's own
// text, then the message of a failed call; the league and the temporary folder as before.
TEST_F(Abgleich, HolenBleibtBedienbarUndAbbrechenBeendetDenAufruf) {
    constexpr int kVerzoegerungMs = 10000;
    ASSERT_NO_FATAL_FAILURE(DienstStarten(kVerzoegerungMs / 1000.0));
    TRanoraForm* d = DialogOeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_NO_FATAL_FAILURE(Anmelden(d));
    const RanoraVerbindung& v = d->steuerung().verbindung;
    auto* abbrechen = qobject_cast<QPushButton*>(Sichtbar(d, "Abbrechen"));
    ASSERT_NE(abbrechen, nullptr);
    EXPECT_FALSE(abbrechen->isEnabled());

    // The request goes out after the click, so the reply cannot come before this much later.
    QElapsedTimer seitHolen;
    seitHolen.start();
    Klick(Sichtbar(d, "Holen"));
    ASSERT_TRUE(Warten([&] { return s.antworter().Anzahl() >= 1; }, 20000));
    ASSERT_TRUE(Warten([&] { return abbrechen->isEnabled(); }, 10000));

    int takte = 0;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] { ++takte; });
    takt.start();
    Malzaehler maler;
    abbrechen->installEventFilter(&maler);
    abbrechen->update();
    EXPECT_TRUE(Warten([&] { return takte >= 10 && maler.anzahl >= 1; }, 3000))
        << takte << " Takte, " << maler.anzahl << " mal gezeichnet";
    abbrechen->removeEventFilter(&maler);
    ASSERT_TRUE(v.Laeuft()) << "der Aufruf war schon vor dem Abbrechen zu Ende";
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    Zurueckholen(d);
    Klick(abbrechen);
    ASSERT_TRUE(Warten([&] { return s.antworter().Anzahl() >= 2; }, 30000));
    EXPECT_LT(seitHolen.elapsed(), kVerzoegerungMs) << "der Dienst hat geantwortet, bevor der "
                                                       "Klick auf Abbrechen den Aufruf beendete";
    ASSERT_TRUE(Warten([&] { return !v.Laeuft(); }, 20000));
    EXPECT_EQ(s.antworter().Abholen(),
              (Texte{kHolenFrage, "Der Vorgang wurde abgebrochen.", kNichtAusgefuehrt}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(Sichtbar(d, "Holen"), nullptr);
    EXPECT_NE(Sichtbar(d, "Schicken"), nullptr);
    LigaUnveraendert();
    TempLeer();
    EXPECT_TRUE(Sicherungen().empty());

    Schliessen(d);
    Zurueck({});
    EXPECT_FALSE(Kind(&s.hauptfenster(), "StaffelLockLab")->isVisible());
}

// The download through the real boxes: the confirmation, the list of what the server's copy
// changes, the success message. The league takes the server's copy, the league as it was is in
// the backup folder, and the main menu shows until when the division is locked online. The
// upload afterwards sends the league as it is now and lifts the lock.
TEST_F(Abgleich, HolenSperrtDieOnlineStaffelUndSchickenHebtDieSperreAuf) {
    ASSERT_NO_FATAL_FAILURE(DienstStarten(0));
    auto* sperre = Kind<QLabel>(&s.hauptfenster(), "StaffelLockLab");
    ASSERT_NE(sperre, nullptr);
    EXPECT_FALSE(sperre->isVisible());

    TRanoraForm* d = DialogOeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_NO_FATAL_FAILURE(Anmelden(d));
    const QTime vorher = QTime::currentTime();
    Klick(Sichtbar(d, "Holen"));
    ASSERT_TRUE(Warten(
        [&] { return s.antworter().Anzahl() >= 3 && !d->steuerung().verbindung.Laeuft(); }, 30000));
    const QTime nachher = QTime::currentTime();
    const Texte geholt = s.antworter().Abholen();
    ASSERT_EQ(geholt.size(), 3u) << ::testing::PrintToString(geholt);
    EXPECT_EQ(geholt[0], kHolenFrage);
    EXPECT_THAT(geholt[1], HasSubstr(nachname_ + ", " + kNeuerVorname));
    EXPECT_THAT(geholt[1], HasSubstr(nachname_ + ", " + alterVorname_));
    EXPECT_EQ(geholt[2], kErfolgGeholt);
    EXPECT_EQ(s.a().L().spieler(spieler_).Vorname.get(), kNeuerVorname);
    LigaUnveraendert({Vorname()});
    TempLeer();
    const std::vector<fs::path> kopien = Sicherungen();
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_TRUE(test::DateiInhalt(kopien[0]) == s.LigaVorher()) << "die Sicherung " << kopien[0];

    Schliessen(d);
    EXPECT_TRUE(Warten([&] { return sperre->isVisible(); }));
    const auto bis = [](const QTime& t) {
        return "Die Online-Staffel ist bis " + t.addSecs(3600).toString("hh:mm").toStdString() +
               " gesperrt !";
    };
    EXPECT_THAT(sperre->text().toStdString(), ::testing::AnyOf(bis(vorher), bis(nachher)));
    Zurueck({});

    d = DialogOeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_NO_FATAL_FAILURE(Anmelden(d));
    Klick(Sichtbar(d, "Schicken"));
    ASSERT_TRUE(Warten(
        [&] { return s.antworter().Anzahl() >= 2 && !d->steuerung().verbindung.Laeuft(); }, 30000));
    EXPECT_EQ(s.antworter().Abholen(), (Texte{kSchickenFrage, kErfolg}));
    EXPECT_TRUE(test::DateiInhalt(ServerLiga()) == LigaBytes(s.a().L()))
        << "der Dienst hat die Liga nicht so, wie sie geschickt wurde";
    TempLeer();

    Schliessen(d);
    EXPECT_TRUE(Warten([&] { return !sperre->isVisible(); }));
    Zurueck({});
}

}  // namespace
}  // namespace zemo::desktop
