/*
 * Runs the fixed-size main menu: area pictures, the project sign, the maker and synchronisation
 * pictures, and a fold-out service panel, all redrawn from the Main controller's flags by
 * Aktualisieren. Hovers and clicks go to the controller first, then the window redraws, and area
 * clicks open each area's self-deleting dialog. The file management dialog TVerwaltung is built
 * once and drives start-up. The menu appears only when a league is ready, and closing the
 * management while the menu is hidden quits the application.
 */
#include "ui/t_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>

#include "shell/start.h"
#include "ui/bilder.h"
#include "ui/dialoge.h"
#include "ui/qt_schluesselbund.h"
#include "ui/t_credits.h"
#include "ui/t_ergebnisse.h"
#include "ui/t_ftp_form.h"
#include "ui/t_grunddaten.h"
#include "ui/t_internet_form.h"
#include "ui/t_mail_form.h"
#include "ui/t_ranora2_admin_form.h"
#include "ui/t_ranora_form.h"
#include "ui/t_statistik1.h"
#include "ui/t_team.h"
#include "ui/t_verwaltung.h"

namespace zemo {

namespace {

// A label that acts on a click.
class KlickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Empty by default; a release without a handler does nothing.
    std::function<void()> klick;

protected:
    void mouseReleaseEvent(QMouseEvent*) override {
        if (klick) klick();
    }
};

// A service menu entry whose text turns green while the mouse is over it.
class ServiceEintrag : public KlickLabel {
public:
    ServiceEintrag(const QString& text, QWidget* eltern) : KlickLabel(text, eltern) {
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("color: black; padding: 3px 6px;"));
    }

protected:
    void enterEvent(QEnterEvent*) override {
        // The whole stylesheet is swapped, so the padding is repeated to keep the entry's size the
        // same.
        setStyleSheet(QStringLiteral("color: #1b7a2e; padding: 3px 6px;"));
    }
    void leaveEvent(QEvent*) override {
        setStyleSheet(QStringLiteral("color: black; padding: 3px 6px;"));
    }
};

}  // namespace

TMain::TMain(Anwendung& a) : a_(a), steuerung_(a) {
    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("ZEMO 7.00c"));
    // Fixed size, because every child is placed with absolute geometry.
    setFixedSize(792, 543);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);

    // Each picture is stored at its area's enum index. Aktualisieren indexes bereiche_ from 0 to
    // kBereiche - 1, so kBereichInfos must cover every area.
    for (const BereichInfo& info : kBereichInfos) {
        const Bereich b = info.bereich;
        auto* bild = new Bild(
            [b](QPainter& p, const QRect& r, bool an) { BereichMalen(p, r, b, an); }, this);
        // Object names count from 1: area 0 is Bereich1.
        bild->setObjectName(QStringLiteral("Bereich%1").arg(static_cast<int>(b) + 1));
        bild->setGeometry(info.links, info.oben, kBereichBreite, kBereichHoehe);
        bild->setToolTip(QString::fromUtf8(info.hinweis));
        connect(bild, &Bild::beruehrt, this, [this, b] {
            // Touches of an area that is already highlighted are ignored, so repeated signals do
            // not cause redraws.
            if (!steuerung_.Hervorgehoben[static_cast<int>(b)]) {
                steuerung_.MausUeberBereich(b);
                Aktualisieren();
            }
        });
        connect(bild, &Bild::geklickt, this, [this, b] { BereichOeffnen(b); });
        bereiche_[static_cast<int>(b)] = bild;
    }

    auto* schild =
        new Bild([](QPainter& p, const QRect& r, bool) { ProjektschildMalen(p, r); }, this);
    schild->setObjectName(QStringLiteral("Projektschild"));
    schild->setGeometry(276, 209, 230, 90);
    projektname_ = new QLabel(this);
    projektname_->setObjectName(QStringLiteral("Projektname"));
    projektname_->setGeometry(298, 237, 184, 40);
    projektname_->setAlignment(Qt::AlignCenter);
    QFont fett = projektname_->font();
    fett.setBold(true);
    fett.setPixelSize(18);
    projektname_->setFont(fett);
    projektname_->setCursor(Qt::PointingHandCursor);
    // The label lies over the sign and lets mouse events through, so clicks on the name reach the
    // sign's geklickt.
    projektname_->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(schild, &Bild::geklickt, this, [this] { steuerung_.ProjektClick(); });

    hersteller_ = new Bild(HerstellerMalen, this);
    hersteller_->setObjectName(QStringLiteral("Hersteller"));
    hersteller_->setGeometry(658, 5, 129, 48);
    hersteller_->setToolTip(QString::fromUtf8(Main::kHerstellerHinweis));
    connect(hersteller_, &Bild::beruehrt, this, [this] {
        steuerung_.MausUeberHersteller();
        Aktualisieren();
    });
    connect(hersteller_, &Bild::geklickt, this, [this] { steuerung_.HerstellerClick(); });

    abgleich_ = new Bild(AbgleichMalen, this);
    abgleich_->setObjectName(QStringLiteral("Abgleich"));
    abgleich_->setGeometry(672, 490, 111, 39);
    abgleich_->setToolTip(QString::fromUtf8(Main::kAbgleichHinweis));
    connect(abgleich_, &Bild::beruehrt, this, [this] {
        steuerung_.MausUeberAbgleich();
        Aktualisieren();
    });
    connect(abgleich_, &Bild::geklickt, this, [this] { AbgleichOeffnen(this); });

    // Clicks go to SperrLabelClick. The label stays hidden until Aktualisieren finds
    // SperrHinweisSichtbar set.
    auto* sperre = new KlickLabel(this);
    sperre->klick = [this] { steuerung_.SperrLabelClick(); };
    sperrLabel_ = sperre;
    sperrLabel_->setObjectName(QStringLiteral("StaffelLockLab"));
    sperrLabel_->setCursor(Qt::PointingHandCursor);
    sperrLabel_->setGeometry(680, 450, 99, 31);
    sperrLabel_->setAlignment(Qt::AlignCenter);
    sperrLabel_->setWordWrap(true);
    sperrLabel_->setStyleSheet(QStringLiteral("color: red;"));
    sperrLabel_->hide();

    onlineLabel_ = new QLabel(QString::fromUtf8(Main::kOnlineText), this);
    onlineLabel_->setObjectName(QStringLiteral("IsLiveLabel"));
    onlineLabel_->setGeometry(4, 505, 180, 36);
    onlineLabel_->setWordWrap(true);
    onlineLabel_->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    onlineLabel_->hide();

    auto* service = new Bild([](QPainter& p, const QRect& r, bool) { ServiceMalen(p, r); }, this);
    service->setObjectName(QStringLiteral("Service"));
    service->setGeometry(7, 7, 30, 28);
    servicePanel_ = new QWidget(this);
    servicePanel_->setObjectName(QStringLiteral("Servicemenue"));
    servicePanel_->setGeometry(3, 3, 174, 30);
    servicePanel_->setAutoFillBackground(true);
    QPalette gruen = servicePanel_->palette();
    gruen.setColor(QPalette::Window, QColor(213, 236, 216));
    servicePanel_->setPalette(gruen);
    // Fixed places: the panel unfolds over its entries, and its height cuts them off.
    auto* titel = new QLabel(QStringLiteral("<b>Servicemenü</b>"), servicePanel_);
    titel->setGeometry(40, 6, 130, 20);
    // Entries stack 26 px apart from y = 36, so the fourth spans 114 to 138. How many of them show
    // depends on the height Aktualisieren gives the panel from ServiceHoehe.
    int zeile = 0;
    const std::pair<const char*, std::function<void()>> eintraege[] = {
        {"Kontakt",
         [this] {
             // The credits run modally on the stack; afterwards the controller hides every
             // fold-out.
             TCredits c(a_, this);
             c.exec();
             steuerung_.AllesVerbergen();
             Aktualisieren();
         }},
        {"Supportanfrage",
         [this] {
             // MailOeffnen reads steuerung_.MailModus, so this click has to come first.
             steuerung_.SupportClick();
             MailOeffnen(this);
         }},
        {"Fehler melden",
         [this] {
             steuerung_.FehlerMeldenClick();
             MailOeffnen(this);
         }},
        {"Update suchen", [this] { steuerung_.UpdateClick(); }},
    };
    for (const auto& [text, aktion] : eintraege) {
        auto* e = new ServiceEintrag(QStringLiteral("› ") + QString::fromUtf8(text), servicePanel_);
        e->klick = aktion;
        e->setGeometry(10, 36 + 26 * zeile++, 156, 24);
    }
    servicePanel_->hide();
    // raise puts the panel above every sibling created so far, so when unfolded it covers them.
    servicePanel_->raise();
    connect(service, &Bild::beruehrt, this, [this] {
        steuerung_.MausUeberService();
        Aktualisieren();
        // Each touch restarts a 10 ms timer. Every tick advances the controller and redraws, and
        // the timer stops once ServiceTimerTick returns false.
        serviceTimer_.start(10);
    });
    connect(&serviceTimer_, &QTimer::timeout, this, [this] {
        if (!steuerung_.ServiceTimerTick()) serviceTimer_.stop();
        Aktualisieren();
    });

    // Built once with the menu as parent and reopened for each use, never rebuilt.
    verwaltung_ = new TVerwaltung(a_, this);
    // A league is ready: place, show and announce the menu, the same steps as a direct start in
    // Starten.
    connect(verwaltung_, &TVerwaltung::ligaBereit, this, [this] {
        Platzieren();
        show();
        Aktualisieren();
        emit gestartet();
    });
    connect(verwaltung_, &TVerwaltung::beendenGewuenscht, this, [this] {
        // The management is rejected first; close() then goes through closeEvent and its question.
        verwaltung_->reject();
        close();
    });
    connect(verwaltung_, &TVerwaltung::internetGewuenscht, this,
            [this] { InternetOeffnen(verwaltung_); });
    connect(verwaltung_, &TVerwaltung::creditsGewuenscht, this, [this] {
        TProgrammInfo c(verwaltung_);
        c.exec();
    });
    connect(verwaltung_, &TVerwaltung::ligaGewechselt, this, [this] {
        // A refused conversion emptied the league: the menu steps back as at start-up and
        // only the file management is left, until a league is created or loaded.
        if (verwaltung_->steuerung().OhneLiga()) hide();
        Aktualisieren();
    });
    connect(verwaltung_, &QDialog::finished, this, [this] {
        // Without the menu (at start, or after a refused conversion) there is nothing to go
        // back to.
        if (!isVisible()) QApplication::quit();
        Aktualisieren();
    });
}

void TMain::Aktualisieren() {
    // Each call copies all controller flags into the widgets, so callers need not know which flag
    // changed.
    for (int i = 0; i < kBereiche; ++i) bereiche_[i]->setHervorgehoben(steuerung_.Hervorgehoben[i]);
    hersteller_->setHervorgehoben(steuerung_.HerstellerHervorgehoben);
    abgleich_->setHervorgehoben(steuerung_.AbgleichHervorgehoben);
    servicePanel_->setVisible(steuerung_.ServiceSichtbar);
    // The width stays 174; the controller's height decides how far the panel is unfolded.
    servicePanel_->resize(174, steuerung_.ServiceHoehe);
    projektname_->setText(QString::fromStdString(a_.Projektname));
    sperrLabel_->setText(QString::fromStdString(steuerung_.SperrLabelText()));
    sperrLabel_->setVisible(a_.SperrHinweisSichtbar);
    onlineLabel_->setVisible(steuerung_.OnlineLabelSichtbar());
}

// Mouse tracking is on, so any move over the bare background is reported to the controller.
void TMain::mouseMoveEvent(QMouseEvent*) {
    steuerung_.MausUeberHintergrund();
    Aktualisieren();
}

void TMain::BereichOeffnen(Bereich b) {
    // The controller hears the click before any dialog opens.
    steuerung_.BereichClick(b);
    Aktualisieren();
    if (b == Bereich::Datei) {
        VerwaltungOeffnen(false);
    } else if (b == Bereich::Grunddaten) {
        auto* dialog = new TGrunddaten(a_, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (b == Bereich::Teams) {
        auto* dialog = new TTeam(a_, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (b == Bereich::Ergebnisse) {
        auto* dialog = new TErgebnisse(a_, this);
        // The results dialog starts at the controller's current round, set after construction and
        // before open.
        dialog->steuerung().Runde = steuerung_.AktuelleRunde;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else if (b == Bereich::Statistik) {
        auto* dialog = new TStatistik1(a_, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } else {
        // Any other area only shows the not-available notice.
        NichtVerfuegbar(a_);
    }
}

void TMain::MailOeffnen(QWidget* eltern) {
    // The controller's MailModus is cast to the enum here.
    auto* dialog = new TMailForm(a_, static_cast<MailModus>(steuerung_.MailModus), eltern);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    // The mail dialog opens without blocking, so the fold-outs are hidden right after it appears.
    steuerung_.AllesVerbergen();
    Aktualisieren();
}

// The synchronisation with the online service, behind the synchronisation picture.
void TMain::AbgleichOeffnen(QWidget* eltern) {
    auto* abgleich = new TRanoraForm(a_, DesktopSchluesselbund(), eltern);
    abgleich->setAttribute(Qt::WA_DeleteOnClose);
    // The synchronisation shows or hides the online lock.
    connect(abgleich, &QDialog::finished, this, [this] { Aktualisieren(); });
    abgleich->open();
}

// The chooser of the internet functions, from the file management: the synchronisation, the
// administration page, the FTP upload and the mails.
void TMain::InternetOeffnen(QWidget* eltern) {
    auto* dialog = new TInternetForm(a_, eltern);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TInternetForm::gewaehlt, this, [this, eltern](InternetZiel ziel) {
        // Support and fault reports set the controller's mode and then open the mail form; each
        // other target opens its own self-deleting dialog under eltern.
        if (ziel == InternetZiel::Support || ziel == InternetZiel::Fehler) {
            if (ziel == InternetZiel::Support)
                steuerung_.SupportClick();
            else
                steuerung_.FehlerMeldenClick();
            MailOeffnen(eltern);
        } else if (ziel == InternetZiel::Ftp) {
            auto* ftp = new TFtpForm(a_, DesktopSchluesselbund(), eltern);
            ftp->setAttribute(Qt::WA_DeleteOnClose);
            ftp->open();
        } else if (ziel == InternetZiel::Abgleich) {
            AbgleichOeffnen(eltern);
        } else if (ziel == InternetZiel::Administration) {
            auto* admin = new TRanora2AdminForm(a_, eltern);
            admin->setAttribute(Qt::WA_DeleteOnClose);
            admin->open();
        }
    });
    dialog->open();
}

void TMain::VerwaltungOeffnen(bool beimStart) {
    if (beimStart)
        verwaltung_->ZeigenBeimStart();
    else
        verwaltung_->ZeigenAusMenue();
    // open() returns at once; what follows comes through the signals connected in the constructor.
    verwaltung_->open();
}

void TMain::Platzieren() {
    // Falls back to the primary screen, then to a 1024 x 768 area when no screen is known at all.
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect(0, 0, 1024, 768);
    const Fensterlage lage = HauptfensterLage(flaeche.width(), flaeche.height());
    // The layout's offsets are relative to the screen area; adding its top-left corner keeps the
    // window on that screen when there are several.
    move(flaeche.left() + lage.links, flaeche.top() + lage.oben);
}

void TMain::Starten(const std::optional<std::string>& ersterParameter, bool mitIntro) {
    // A league loaded from the first parameter skips both the intro and the file management.
    if (StartTimerTick(a_, ersterParameter) == StartFolge::LigaGeladen) {
        Platzieren();
        show();
        Aktualisieren();
        emit gestartet();
        return;
    }
    if (mitIntro) {
        TIntro intro(nullptr);
        intro.exec();
        const QScreen* s = QGuiApplication::primaryScreen();
        // DPI is rounded to the nearest integer, so 95.7 becomes 96; 96 is also used when there is
        // no screen.
        IntroSchliessen(a_, s ? static_cast<int>(s->logicalDotsPerInchX() + 0.5) : 96);
    }
    VerwaltungOeffnen(true);
}

void TMain::closeEvent(QCloseEvent* e) {
    // Declining keeps the window open.
    if (!BeendenFrage(a_)) {
        e->ignore();
        return;
    }
    // Beenden runs only after the user has agreed, before the event is accepted.
    Beenden(a_);
    e->accept();
    QApplication::quit();
}

}  // namespace zemo
