/*
 * Asks for the name of a new league. Each edit goes to the LigaName controller, which filters the
 * text and decides whether Übernehmen is enabled. Return and the button both end in
 * UebernehmenClick, which emits ligaAngelegt and closes the dialog only if the controller accepts
 * the name.
 */
#include "ui/t_liga_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/dialoge.h"
#include "ui/qt_benutzer.h"

namespace zemo {

TLigaName::TLigaName(Anwendung& a, QWidget* eltern) : QDialog(eltern), steuerung_(a) {
    setObjectName(QStringLiteral("TLigaName"));
    setWindowTitle(QString::fromUtf8(LigaName::kTitel));
    setMinimumWidth(400);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QString::fromUtf8(LigaName::kTitel), this));
    spalte->addWidget(new QLabel(Anzeigetext(LigaName::kAufforderung), this));
    LigaN_ = new QLineEdit(this);
    LigaN_->setObjectName(QStringLiteral("LigaN"));
    LigaN_->setMaxLength(LigaName::kMaxLaenge);
    spalte->addWidget(LigaN_);

    auto* knoepfe = new QHBoxLayout;
    auto* hilfe = new QPushButton(QStringLiteral("?"), this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setFixedWidth(32);
    auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    Uebernehmen_ = new QPushButton(QStringLiteral("Übernehmen"), this);
    Uebernehmen_->setObjectName(QStringLiteral("Uebernehmen"));
    // Disabled at first; only an edit that the controller approves enables it.
    Uebernehmen_->setEnabled(false);
    Uebernehmen_->setDefault(true);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(Uebernehmen_);
    spalte->addLayout(knoepfe);

    // textEdited fires only for user input, so the setText below with the filtered text does not
    // re-enter this handler.
    connect(LigaN_, &QLineEdit::textEdited, this, [this](const QString& text) {
        steuerung_.LigaNChange(text.toStdString());
        const QString gefiltert = QString::fromStdString(steuerung_.text());
        // Written back only when the filter changed something, since setText also moves the cursor
        // to the end.
        if (gefiltert != text) LigaN_->setText(gefiltert);
        Uebernehmen_->setEnabled(steuerung_.UebernehmenAktiv());
    });
    connect(LigaN_, &QLineEdit::returnPressed, this, [this] {
        // Return while the controller refuses does nothing, just like the disabled button.
        if (steuerung_.UebernehmenAktiv()) UebernehmenClick();
    });
    connect(Uebernehmen_, &QPushButton::clicked, this, [this] { UebernehmenClick(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // a is captured by reference, so the Anwendung must outlive this dialog.
    connect(hilfe, &QPushButton::clicked, this,
            [&a] { a.benutzer.Meldung(Verwaltung::kLigaNameHilfe); });
}

void TLigaName::UebernehmenClick() {
    // A refused name keeps the dialog open and sends no signal.
    if (!steuerung_.UebernehmenClick()) return;
    emit ligaAngelegt();
    accept();
}

}  // namespace zemo
