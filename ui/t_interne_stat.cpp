/*
 * Shows one statistic as a read-only rich-text view, with buttons to copy the selection and, when
 * ZEMO_DRUCKEN is defined, to set up a printer and print. The InterneStat controller supplies the
 * lines. StatSchrift chooses each line's font and StatZeilenSchreiben turns the lines into
 * paragraphs. That same writer fills the on-screen document in the constructor and a
 * printer-resolution document in TextDrucken, so screen and print share one layout rule. Each
 * button first calls the matching controller click, then acts on what it returns or the flags it
 * leaves.
 */
#include "ui/t_interne_stat.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

#ifdef ZEMO_DRUCKEN
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#endif

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

// The first installed family of the list, else the system's font of the kind.
QString Familie(std::initializer_list<const char*> namen, QFontDatabase::SystemFont art) {
    // Candidates are checked in list order and matched case-insensitively, so the first installed
    // one wins; for example, with only DejaVu Sans present, the sans list gives DejaVu Sans.
    const QStringList installiert = QFontDatabase::families();
    for (const char* name : namen)
        if (installiert.contains(QString::fromUtf8(name), Qt::CaseInsensitive))
            return QString::fromUtf8(name);
    // No candidate is installed: the platform's general or fixed-pitch family, as art selects.
    return QFontDatabase::systemFont(art).family();
}

}  // namespace

QFont StatSchrift(const StatZeile& zeile) {
    // The lists line up their columns character by character: the body needs a fixed pitch.
    const bool fest = zeile.schrift.find("Courier") != std::string::npos;
    // Static, so the installed families are searched only on the first call; fonts installed later
    // do not change these fallbacks.
    static const QString sans =
        Familie({"Arial", "Liberation Sans", "DejaVu Sans"}, QFontDatabase::GeneralFont);
    static const QString mono =
        Familie({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}, QFontDatabase::FixedFont);
    // The line's own family wins when it is installed. Otherwise, for example, a missing "Courier
    // New" on a system with Liberation Mono gives Liberation Mono, because fest comes from the
    // substring test.
    const QString gewuenscht = QText(zeile.schrift);
    QFont f(QFontDatabase::families().contains(gewuenscht, Qt::CaseInsensitive)
                ? gewuenscht
                : (fest ? mono : sans));
    // Hint and pitch follow the Courier test even when the requested family was found, so font
    // matching still prefers a monospace face for those lines.
    f.setStyleHint(fest ? QFont::Monospace : QFont::SansSerif);
    f.setFixedPitch(fest);
    f.setPointSize(zeile.groesse);
    f.setBold(zeile.fett);
    return f;
}

void StatZeilenSchreiben(QTextDocument& dokument, const std::vector<StatZeile>& zeilen) {
    // Cleared first, so a repeated call replaces the text instead of appending to it.
    dokument.clear();
    QTextCursor c(&dokument);
    bool erste = true;
    for (const StatZeile& z : zeilen) {
        QTextBlockFormat absatz;
        absatz.setAlignment(z.zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
        QTextCharFormat zeichen;
        zeichen.setFont(StatSchrift(z));
        // A cleared document already holds one empty block. The first line reuses it by setting
        // its formats, since inserting would leave an empty first paragraph. Every later line
        // opens a new block with its own alignment and font.
        if (erste) {
            c.setBlockFormat(absatz);
            c.setBlockCharFormat(zeichen);
            erste = false;
        } else {
            c.insertBlock(absatz, zeichen);
        }
        // The char format is passed again so the text carries this line's font, not whatever the
        // cursor held before.
        c.insertText(QText(z.text), zeichen);
    }
}

// The lambdas read steuerung_, which is initialised after the base, so they are only valid to call
// once the initialisers have run.
TInterneStat::TInterneStat(Anwendung& a, Statistik art, int option, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_.Geschlossen; }, [this] { steuerung_.ZurueckClick(); }),
      a_(a),
      steuerung_(a, art, option) {
    setObjectName(QStringLiteral("TInterneStat"));
    setWindowTitle(QText(steuerung_.Caption));
    resize(900, 640);
    auto* spalte = new QVBoxLayout(this);

    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    // No wrapping keeps the character-aligned list columns intact; long lines scroll sideways
    // instead.
    text_->setLineWrapMode(QTextEdit::NoWrap);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Filled once here; Zeichnen only refreshes the title, so the shown text does not follow later
    // changes to steuerung_.zeilen.
    StatZeilenSchreiben(*text_->document(), steuerung_.zeilen);
    // Starts the view at the top instead of after the last inserted line.
    text_->moveCursor(QTextCursor::Start);
    spalte->addWidget(text_, 1);

    const auto knopf = [&](const char* text, const char* name, auto klick) {
        auto* k = new QPushButton(QString::fromUtf8(text), this);
        k->setObjectName(QString::fromUtf8(name));
        // Not auto-default, so Return inside the dialog does not press a button.
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, klick);
        return k;
    };
    auto* einstellen =
        knopf("Drucker einstellen", "DruckerEinstellen", [this] { DruckerEinstellen(); });
    auto* drucken = knopf("Drucken", "Drucken", [this] { Drucken(); });
    auto* kopieren =
        knopf("Markierung kopieren", "MarkierungKopieren", [this] { MarkierungKopieren(); });
#ifndef ZEMO_DRUCKEN
    einstellen->setVisible(false);  // built without print support
    drucken->setVisible(false);
#else
    // One printer object for the dialog's lifetime, so settings chosen in the print dialog carry
    // over to every later print.
    drucker_ = std::make_unique<QPrinter>();
#endif
    spalte->addLayout(Fusszeile({}, {einstellen, drucken, kopieren}, false));
    Aktualisieren();
}

TInterneStat::~TInterneStat() = default;

void TInterneStat::Zeichnen() { setWindowTitle(QText(steuerung_.Caption)); }

void TInterneStat::MarkierungKopieren() {
    // A selection over several lines comes with paragraph separators.
    QString markierung = text_->textCursor().selectedText();
    // Soft line breaks (LineSeparator) are turned into newlines as well, so the copied text has
    // only plain line breaks.
    markierung.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    markierung.replace(QChar::LineSeparator, QLatin1Char('\n'));
    Nach([this, &markierung] { steuerung_.MarkierungKopierenClick(markierung.toStdString()); });
}

void TInterneStat::DruckerEinstellen() {
    // The controller decides whether the printer dialog is due. The flag is cleared before
    // opening, so each request opens one dialog.
    steuerung_.DruckerEinstellenClick();
#ifdef ZEMO_DRUCKEN
    if (steuerung_.DruckerDialogAnzeigen) {
        steuerung_.DruckerDialogAnzeigen = false;
        auto* auswahl = new QPrintDialog(drucker_.get(), this);
        auswahl->setObjectName(QStringLiteral("DruckerDialog"));
        auswahl->setAttribute(Qt::WA_DeleteOnClose);
        // Only an accepted dialog marks the printer as set up; Drucken then prints without asking.
        connect(auswahl, &QDialog::accepted, this, [this] { druckerEingestellt_ = true; });
        auswahl->open();
    }
#endif
    // Redrawn whether or not print support is built in, since the controller click may have
    // changed state.
    Aktualisieren();
}

void TInterneStat::Drucken() {
#ifdef ZEMO_DRUCKEN
    // Printing goes straight to the printer set up, or to the system's default printer; with
    // neither there is nothing to print on, so the printer dialog asks first (it also offers
    // printing into a file).
    if (druckerEingestellt_ || !QPrinterInfo::defaultPrinter().isNull()) {
        TextDrucken(*drucker_);
        return;
    }
    auto* auswahl = new QPrintDialog(drucker_.get(), this);
    auswahl->setObjectName(QStringLiteral("DruckerDialog"));
    auswahl->setAttribute(Qt::WA_DeleteOnClose);
    // Once accepted, the printer counts as set up, so later prints go straight out.
    connect(auswahl, &QDialog::accepted, this, [this] {
        druckerEingestellt_ = true;
        TextDrucken(*drucker_);
    });
    auswahl->open();
#endif
}

#ifdef ZEMO_DRUCKEN
bool TInterneStat::TextDrucken(QPrinter& drucker) {
    // The controller supplies the title and the lines to print, and they are laid out afresh
    // rather than taken from the view.
    const StatDruck druck = steuerung_.DruckenClick();
    drucker.setDocName(QText(druck.titel));
    QPainter maler;
    // When the painter cannot start on the printer, the user gets an error and nothing is printed.
    if (!maler.begin(&drucker)) {
        a_.benutzer.Fehler("Die Statistik konnte nicht gedruckt werden !");
        return false;
    }
    // Laid out in the printer's resolution and cut into pages between lines.
    QTextDocument dokument;
    // Layout uses the printer as paint device, so font metrics and page breaks follow the
    // printer's resolution, not the screen's.
    dokument.documentLayout()->setPaintDevice(&drucker);
    StatZeilenSchreiben(dokument, druck.zeilen);
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    // A page size in device pixels makes pageCount cut the text into page-high slices; for
    // example, 3000 px of text on 1000 px pages gives three pages.
    dokument.setPageSize(seite.size());
    for (int s = 0; s < dokument.pageCount(); ++s) {
        // A new page before every page but the first, so no blank leading sheet.
        if (s > 0) drucker.newPage();
        maler.save();
        // Shifting up by s page heights and clipping to that slice puts page s at the top of the
        // sheet. For s = 2 with 1000 px pages, the band 2000 to 3000 is drawn at 0 to 1000.
        maler.translate(0, -s * seite.height());
        dokument.drawContents(&maler, QRectF(0, s * seite.height(), seite.width(), seite.height()));
        maler.restore();
    }
    maler.end();
    return true;
}
#endif

}  // namespace zemo
