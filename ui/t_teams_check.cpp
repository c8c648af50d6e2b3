/*
 * Shows the team check report in a read-only, fixed-width text box, with a half selector and two
 * minimum boxes, and prints the report when built with ZEMO_DRUCKEN. Box choices go through Nach
 * to the owned TeamsCheck controller. Zeichnen pulls the title, box indices and report text back
 * from it. Printing asks the controller to split the report into pages for the printer's page and
 * line height, then paints each page's lines.
 */
#include "ui/t_teams_check.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#ifdef ZEMO_DRUCKEN
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#endif

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

// Holds the items "1" to "5", so a box index is the minimum minus one; index 2 shows "3" games.
QComboBox* Minimum(const char* name, QWidget* eltern) {
    auto* box = new QComboBox(eltern);
    box->setObjectName(QString::fromUtf8(name));
    for (int i = 1; i <= 5; ++i) box->addItem(QString::number(i));
    return box;
}

}  // namespace

// Every way out stores the three boxes.
TTeamsCheck::TTeamsCheck(Anwendung& a, std::unique_ptr<TeamsCheck> steuerung, QWidget* eltern)
    : DialogAnsicht(eltern, [this] { steuerung_->FormClose(); }),
      a_(a),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TTeamsCheck"));
    resize(860, 600);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Teamcheck"), this));

    bericht_ = new QPlainTextEdit(this);
    bericht_->setObjectName(QStringLiteral("Bericht"));
    bericht_->setReadOnly(true);
    // Long report lines stay on one line so their columns do not break apart.
    bericht_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines up its lists and dash lines character by character.
    bericht_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    spalte->addWidget(bericht_, 1);

    auto* boxen = new QGridLayout;
    runde_ = new QComboBox(this);
    runde_->setObjectName(QStringLiteral("RundeBox"));
    runde_->addItems({QStringLiteral("Hinrunde"), QStringLiteral("Rückrunde")});
    stammMin_ = Minimum("StammMinBox", this);
    ersatzMin_ = Minimum("ErsatzMinBox", this);
    boxen->addWidget(runde_, 0, 0);
    // The two minimum boxes take rows 0 and 1 in columns 2–5; runde_ shares row 0 at column 0.
    int zeile = 0;
    for (const auto& [text, box] : {std::pair{"Stammspieler gefehlt", stammMin_},
                                    std::pair{"Ersatzspieler teilg.", ersatzMin_}}) {
        boxen->addWidget(new QLabel(QString::fromUtf8(text), this), zeile, 2);
        boxen->addWidget(new QLabel(QStringLiteral("Mind."), this), zeile, 3);
        boxen->addWidget(box, zeile, 4);
        boxen->addWidget(new QLabel(QStringLiteral("Spiele"), this), zeile, 5);
        ++zeile;
    }
    // Column 1 stays empty as a 24-pixel gap, and the stretch in column 6 keeps the boxes packed
    // to the left.
    boxen->setColumnMinimumWidth(1, 24);
    boxen->setColumnStretch(6, 1);
    // Wraps an int handler of the controller as a slot. activated passes the box index unchanged,
    // so the controller gets 0–4 and not the minimum itself. activated fires only on user choice,
    // not on the setCurrentIndex calls in Zeichnen.
    const auto nach = [this](void (TeamsCheck::*handler)(int)) {
        return
            [this, handler](int i) { Nach([this, handler, i] { ((*steuerung_).*handler)(i); }); };
    };
    connect(runde_, &QComboBox::activated, this, nach(&TeamsCheck::RundeChange));
    connect(stammMin_, &QComboBox::activated, this, nach(&TeamsCheck::StammMinChange));
    connect(ersatzMin_, &QComboBox::activated, this, nach(&TeamsCheck::ErsatzMinChange));
    spalte->addLayout(boxen);

    drucken_ = new QPushButton(QStringLiteral("Drucken"), this);
    drucken_->setObjectName(QStringLiteral("Drucken"));
    connect(drucken_, &QPushButton::clicked, this, [this] { Drucken(); });
#ifndef ZEMO_DRUCKEN
    drucken_->setVisible(false);  // built without print support
#endif
    spalte->addLayout(Fusszeile({}, {drucken_}, false));

    steuerung_->FormShow();
    Aktualisieren();
}

void TTeamsCheck::Zeichnen() {
    setWindowTitle(QText(steuerung_->Titel));
    runde_->setCurrentIndex(steuerung_->RundeIndex);
    stammMin_->setCurrentIndex(steuerung_->StammMinIndex);
    ersatzMin_->setCurrentIndex(steuerung_->ErsatzMinIndex);
    // Turns CRLF into LF so the comparison below matches what the text edit returns. Only a
    // changed text is set, so a redraw does not rebuild the document and lose the scroll position.
    const QString text =
        QText(steuerung_->BerichtText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (bericht_->toPlainText() != text) bericht_->setPlainText(text);
}

void TTeamsCheck::Drucken() {
#ifdef ZEMO_DRUCKEN
    QPrinter drucker;
    QPrintDialog auswahl(&drucker, this);
    if (auswahl.exec() != QDialog::Accepted) return;
    BerichtDrucken(drucker);
#endif
}

#ifdef ZEMO_DRUCKEN
bool TTeamsCheck::BerichtDrucken(QPrinter& drucker) {
    const QFont schrift = bericht_->font();
    // Measured on the printer as paint device, so the line height is in the same units as
    // drucker.height().
    const QFontMetrics masse(schrift, &drucker);
    // The controller lays out pages from the page height and line height; each line comes back
    // with its own y position.
    const DruckDokument dokument =
        steuerung_->DruckenClick(DruckFormat{drucker.height(), masse.height()});
    drucker.setDocName(QText(dokument.titel));
    QPainter maler;
    // If painting cannot start, the error is shown and nothing is printed.
    if (!maler.begin(&drucker)) {
        a_.benutzer.Fehler("Der Teamcheck konnte nicht gedruckt werden !");
        return false;
    }
    maler.setFont(schrift);
    const int breite = drucker.width();
    for (std::size_t s = 0; s < dokument.seiten.size(); ++s) {
        // Starts a new sheet before every page but the first, so no blank leading sheet is
        // printed.
        if (s > 0) drucker.newPage();
        const DruckSeite& seite = dokument.seiten[s];
        if (seite.mitUeberschrift)
            maler.drawText(QRect(0, dokument.ueberschriftY, breite, dokument.zeilenHoehe),
                           Qt::AlignHCenter | Qt::AlignTop, QText(dokument.ueberschrift));
        for (const DruckZeile& z : seite.zeilen)
            maler.drawText(QPoint(0, z.y + masse.ascent()), QText(z.text));
    }
    maler.end();
    return true;
}
#endif

}  // namespace zemo
