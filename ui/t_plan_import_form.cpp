/*
 * Shows the plan-import dialog over a PlanImportForm controller: a text box for the pasted plan,
 * five column boxes and a separator box. Typing writes the memo straight into the controller's
 * Memo. Column choices, separator choices and the help button are handed to Nach as deferred
 * steps. Zeichnen copies the controller's memo, column indices and separator back into the
 * widgets, so the controller stays the only place where the state is kept.
 */
#include "ui/t_plan_import_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/bilder.h"
#include "ui/bindung.h"
#include "ui/dialoge.h"

namespace zemo {

namespace {

// Items of a column box, in the order of PlanSpalte.
const char* const kSpalten[] = {"-", "SpielNr", "Datum", "Zeit", "Heimteam", "Gastteam"};

}  // namespace

TPlanImportForm::TPlanImportForm(std::unique_ptr<PlanImportForm> steuerung, QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TPlanImportForm"));
    setWindowTitle(QStringLiteral("Spielplan aus Excel importieren"));
    resize(720, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QStringLiteral("Spielplan aus Excel importieren"), this));

    auto* hinweis = new QLabel(
        QStringLiteral("Bitte fügen Sie die Daten per copy und paste in die folgende Box ein "
                       "(Weitere info über das \"?\" ) :"),
        this);
    hinweis->setWordWrap(true);
    spalte->addWidget(hinweis);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Zeichnen's setPlainText also raises textChanged. The zeichnet() check skips that change, so
    // only typing or pasting stores text.
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!zeichnet()) steuerung_->Memo = memo_->toPlainText().toStdString();
    });
    spalte->addWidget(memo_, 1);

    auto* matrixZeile = new QHBoxLayout;
    matrixZeile->addWidget(new QLabel(QStringLiteral("Matrix"), this));
    // The index chosen in box c is its position in kSpalten and is stored as Matrix[c]. For
    // example, choosing "Datum" in the second box stores 2 in Matrix[1]. activated is raised only
    // by the user, not by Zeichnen's setCurrentIndex, so no drawing guard is needed here.
    for (int c = 0; c < 5; ++c) {
        QComboBox*& box = matrix_[c];
        box = new QComboBox(this);
        box->setObjectName(QStringLiteral("Matrix%1").arg(c + 1));
        for (const char* item : kSpalten) box->addItem(QString::fromUtf8(item));
        connect(box, &QComboBox::activated, this,
                [this, c](int i) { Nach([this, c, i] { steuerung_->Matrix[c] = i; }); });
        matrixZeile->addWidget(box);
    }
    matrixZeile->addSpacing(16);
    matrixZeile->addWidget(new QLabel(QStringLiteral("Trennung"), this));
    trennung_ = new QComboBox(this);
    trennung_->setObjectName(QStringLiteral("Trennung"));
    // The separator items follow kTrennungen in order, and the chosen index is stored as Trennung.
    for (const std::string& t : kTrennungen) trennung_->addItem(QText(t));
    connect(trennung_, &QComboBox::activated, this,
            [this](int i) { Nach([this, i] { steuerung_->Trennung = i; }); });
    matrixZeile->addWidget(trennung_);
    matrixZeile->addStretch();
    spalte->addLayout(matrixZeile);

    auto* warnung = new QLabel(QStringLiteral("Achtung !! Durch den Import werden ALLE bishergen "
                                              "Spiele dieser Runde gelöscht !"),
                               this);
    warnung->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    spalte->addWidget(warnung);

    auto* hilfe = new QToolButton(this);
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    hilfe->setText(QStringLiteral("?"));
    connect(hilfe, &QToolButton::clicked, this,
            [this] { Nach([this] { steuerung_->HilfeClick(); }); });
    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }, {hilfe}));
    Aktualisieren();
}

void TPlanImportForm::Zeichnen() {
    // The memo is written only when the text differs, so typing keeps its cursor.
    const QString memo = QText(steuerung_->Memo);
    if (memo_->toPlainText() != memo) memo_->setPlainText(memo);
    // Matrix values are used directly as item indices, matching their kSpalten positions.
    for (int c = 0; c < 5; ++c) matrix_[c]->setCurrentIndex(steuerung_->Matrix[c]);
    trennung_->setCurrentIndex(steuerung_->Trennung);
}

}  // namespace zemo
