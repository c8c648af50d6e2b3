/*
 * Dialog for logging on to an FTP server and uploading a directory. A tab holds the login fields
 * and the status log, a tree shows the server directory, and buttons start and stop transfers. The
 * FtpForm controller does its background work through hintergrund_, whose completions are routed
 * back through Nach. From the transfer thread it calls Neuigkeit, which queues at most one pending
 * redraw. Closing is two-step: Schliessen records the wish and calls FormClose, and Zeichnen calls
 * Schliessen again once no transfer runs and the controller is not yet closed.
 */
#include "ui/t_ftp_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/dialoge.h"

namespace zemo {

// The pending-redraw flag is a shared_ptr because the Neuigkeit callback holds its own copy, so
// the flag lives as long as that callback.
TFtpForm::TFtpForm(Anwendung& a, Schluesselbund& schluesselbund, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { Schliessen(); }),
      hintergrund_(this, [this](const std::function<void()>& rest) { Nach(rest); }),
      steuerung_(a, schluesselbund, hintergrund_),
      neuigkeitUnterwegs_(std::make_shared<std::atomic<bool>>(false)) {
    setObjectName(QStringLiteral("TFtpForm"));
    setWindowTitle(QString::fromUtf8(FtpForm::kTitel));
    resize(760, 560);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(FtpForm::kTitel), this));

    auto* mitte = new QHBoxLayout;
    auto* seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("Seiten"));

    auto* anmeldung = new QWidget(seiten);
    auto* formular = new QFormLayout(anmeldung);
    formular->addRow(QStringLiteral("Profil"),
                     bindungen_.Box(steuerung_.Profil, anmeldung,
                                    [this](int i) { steuerung_.ProfilChange(i); }));
    // The five text fields are bound the same way; only Passwort gets masked echo.
    for (Eingabefeld* feld :
         {&steuerung_.Benutzername, &steuerung_.Passwort, &steuerung_.Servername,
          &steuerung_.Startverzeichnis, &steuerung_.Port}) {
        QLineEdit* edit = bindungen_.Edit(*feld, anmeldung);
        if (feld == &steuerung_.Passwort) edit->setEchoMode(QLineEdit::Password);
        formular->addRow(QText(feld->Caption), edit);
    }
    auto* daten = new QHBoxLayout;
    daten->addWidget(bindungen_.Edit(steuerung_.ZemoDaten, anmeldung), 1);
    auto* waehlen = new QPushButton(QStringLiteral("..."), anmeldung);
    waehlen->setObjectName(QStringLiteral("ZemoDatenWaehlen"));
    // Without this, Enter in a login field could activate this button as the dialog's
    // auto-default.
    waehlen->setAutoDefault(false);
    connect(waehlen, &QPushButton::clicked, this,
            [this] { Nach([this] { steuerung_.ZemoDatenWaehlenClick(); }); });
    daten->addWidget(waehlen);
    formular->addRow(QText(steuerung_.ZemoDaten.Caption), daten);
    formular->addRow(
        QString(),
        bindungen_.Kaestchen(steuerung_.Passivmode, QStringLiteral("Passivmode"), "Passivmode",
                             anmeldung, [this](bool an) { steuerung_.Passivmode = an; }));
    formular->addRow(QString(), bindungen_.Kaestchen(
                                    steuerung_.Tls, QStringLiteral("Verschlüsselt (TLS)"), "Tls",
                                    anmeldung, [this](bool an) { steuerung_.Tls = an; }));
    formular->addRow(QText(steuerung_.Uebertragung.Caption),
                     bindungen_.Box(steuerung_.Uebertragung, anmeldung));
    seiten->addTab(anmeldung, QStringLiteral("Anmeldedaten"));

    auto* status = new QWidget(seiten);
    auto* statusSpalte = new QVBoxLayout(status);
    protokoll_ = new QListWidget(status);
    protokoll_->setObjectName(QStringLiteral("Protokoll"));
    protokoll_->setUniformItemSizes(true);
    statusSpalte->addWidget(protokoll_);
    seiten->addTab(status, QStringLiteral("FTP-Status"));
    mitte->addWidget(seiten, 1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral(" Webserver Verzeichnis auswählen "), this));
    ordner_ = new QLabel(this);
    ordner_->setObjectName(QStringLiteral("ServerOrdner"));
    ordner_->setTextFormat(Qt::PlainText);
    rechts->addWidget(ordner_);
    verzeichnis_ = new QTreeWidget(this);
    verzeichnis_->setObjectName(QStringLiteral("Verzeichnis"));
    verzeichnis_->setColumnCount(2);
    verzeichnis_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Typ")});
    verzeichnis_->setRootIsDecorated(false);
    verzeichnis_->setUniformRowHeights(true);
    verzeichnis_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    verzeichnis_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Clearing the tree in ListeZeichnen also changes the selection; such changes are ignored
    // while zeichnet() holds. The selected top-level indices go directly to ZeilenMarkieren.
    connect(verzeichnis_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (zeichnet()) return;
        std::vector<int> zeilen;
        for (QTreeWidgetItem* eintrag : verzeichnis_->selectedItems())
            zeilen.push_back(verzeichnis_->indexOfTopLevelItem(eintrag));
        steuerung_.ZeilenMarkieren(std::move(zeilen));
    });
    connect(verzeichnis_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* eintrag, int) {
                // The row index is taken at once, since the item may be gone by the time Nach
                // runs.
                const int zeile = verzeichnis_->indexOfTopLevelItem(eintrag);
                Nach([this, zeile] { steuerung_.ZeileDoppelklick(zeile); });
            });
    rechts->addWidget(verzeichnis_, 1);
    mitte->addLayout(rechts, 1);
    spalte->addLayout(mitte, 1);

    auto* knoepfe = new QHBoxLayout;
    // Each pair binds one controller button to its handler. klick is copied into the capture
    // because a structured binding cannot be captured by a lambda before C++20.
    for (auto [knopf, klick] :
         std::initializer_list<std::pair<Schaltflaeche*, void (FtpForm::*)()>>{
             {&steuerung_.Anmelden, &FtpForm::AnmeldenClick},
             {&steuerung_.Abmelden, &FtpForm::AbmeldenClick},
             {&steuerung_.DateienLoeschen, &FtpForm::DateienLoeschenClick},
             {&steuerung_.VerzeichnisHochladen, &FtpForm::VerzeichnisHochladenClick},
             {&steuerung_.TransferAbbrechen, &FtpForm::TransferAbbrechenClick}}) {
        QPushButton* k =
            bindungen_.Knopf(*knopf, this, [this, klick = klick] { (steuerung_.*klick)(); });
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    }
    spalte->addLayout(knoepfe);

    auto* fortschrittZeile = new QHBoxLayout;
    laeuft_ = new QLabel(QString::fromUtf8(FtpForm::kLaeuft), this);
    laeuft_->setObjectName(QStringLiteral("Laeuft"));
    fortschritt_ = new QProgressBar(this);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    fortschrittZeile->addWidget(laeuft_);
    fortschrittZeile->addWidget(fortschritt_, 1);
    spalte->addLayout(fortschrittZeile);
    spalte->addLayout(Fusszeile([this] { Schliessen(); }, {}, false));

    // The transfer reports from its thread; one redraw at a time is queued for the window.
    steuerung_.Neuigkeit = [this, unterwegs = neuigkeitUnterwegs_] {
        // exchange(true) returns the previous value, so only the first report since the last
        // redraw queues one. For example, 50 reports before the event loop runs cause a single
        // redraw.
        if (unterwegs->exchange(true)) return;
        QMetaObject::invokeMethod(
            this,
            [this, unterwegs] {
                // The flag is reset before drawing, so reports that arrive during the redraw queue
                // a fresh one.
                unterwegs->store(false);
                Aktualisieren();
            },
            Qt::QueuedConnection);
    };
    Aktualisieren();
}

// The transfer is cancelled and the background work awaited before members are destroyed.
TFtpForm::~TFtpForm() {
    steuerung_.TransferAbbrechenClick();
    hintergrund_.Warten();
}

void TFtpForm::Schliessen() {
    // A running transfer stops before its next file; the dialog closes when it has.
    schliessenGewuenscht_ = true;
    steuerung_.FormClose();
}

void TFtpForm::ListeZeichnen() {
    // The tree is rebuilt only when ListenStand changed, so frequent progress redraws keep the
    // selection and scroll position.
    if (gezeichneterStand_ == steuerung_.ListenStand) return;
    gezeichneterStand_ = steuerung_.ListenStand;
    verzeichnis_->clear();
    QList<QTreeWidgetItem*> eintraege;
    eintraege.reserve(static_cast<qsizetype>(steuerung_.Zeilen.size()));
    for (const FtpZeile& z : steuerung_.Zeilen)
        eintraege.push_back(new QTreeWidgetItem(QStringList{QText(z.Name), QText(z.Typ)}));
    verzeichnis_->addTopLevelItems(eintraege);
    ordner_->setText(QText(steuerung_.ServerOrdner));
}

void TFtpForm::Zeichnen() {
    ListeZeichnen();
    verzeichnis_->setEnabled(!steuerung_.Laeuft());
    const std::vector<std::string> zeilen = steuerung_.Protokoll();
    // Scrolls to the bottom only when the number of log lines changed.
    const bool neu = protokoll_->count() != static_cast<int>(zeilen.size());
    ZeilenSetzen(protokoll_, zeilen);
    if (neu) protokoll_->scrollToBottom();
    laeuft_->setVisible(steuerung_.FortschrittSichtbar);
    fortschritt_->setVisible(steuerung_.FortschrittSichtbar);
    // A maximum of at least 1 keeps the bar out of QProgressBar's busy mode, which a 0–0 range
    // would trigger.
    fortschritt_->setMaximum(std::max(1, steuerung_.FortschrittMaximum.load()));
    fortschritt_->setValue(steuerung_.FortschrittPosition.load());
    // The repeated Schliessen is queued so that it runs after this drawing has finished.
    if (schliessenGewuenscht_ && !steuerung_.Laeuft() && !steuerung_.Geschlossen)
        QMetaObject::invokeMethod(
            this, [this] { Nach([this] { Schliessen(); }); }, Qt::QueuedConnection);
}

}  // namespace zemo
