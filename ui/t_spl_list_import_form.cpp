/*
 * Builds the dialog for pasting a player list: a plain-text box whose edits go to the controller's
 * Memo, five combo boxes that set the column and separator indices, a red warning, a help button
 * and a footer. A file-local table ties each combo box to its item list and to the controller
 * field it writes, so the constructor and Zeichnen walk the same five entries in the same order.
 */
#include "ui/t_spl_list_import_form.h"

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

// One row per combo box: its object name, the static item list it shows, and a pointer to the int
// member of SplListImportform that holds its choice.
struct MatrixInfo {
    const char* name;
    const std::vector<std::string>* items;
    int SplListImportform::*index;
};
// Entry i fills matrix_[i]. Both separator boxes share TrennerItems, and the second and third
// columns share SpalteItems.
const MatrixInfo kMatrix[5] = {
    {"Spalte1", &SplListImportform::Spalte1Items, &SplListImportform::Spalte1Index},
    {"Trenner1", &SplListImportform::TrennerItems, &SplListImportform::Trenner1Index},
    {"Spalte2", &SplListImportform::SpalteItems, &SplListImportform::Spalte2Index},
    {"Trenner2", &SplListImportform::TrennerItems, &SplListImportform::Trenner2Index},
    {"Spalte3", &SplListImportform::SpalteItems, &SplListImportform::Spalte3Index},
};

}  // namespace

// The lambdas handed to DialogAnsicht reach steuerung_ through this, so they must not run before
// the initializer below has moved the controller in.
TSplListImportform::TSplListImportform(std::unique_ptr<SplListImportform> steuerung,
                                       QWidget* eltern)
    : DialogAnsicht(
          eltern, [this] { return steuerung_->Geschlossen; },
          [this] { steuerung_->AbbrechenClick(); }),
      steuerung_(std::move(steuerung)) {
    setObjectName(QStringLiteral("TSplListImportform"));
    setWindowTitle(QText(steuerung_->Caption));
    resize(640, 520);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Ueberschrift(QText(steuerung_->Caption), this));
    auto* bitte = new QLabel(
        QStringLiteral("Bitte fügen Sie die Daten per copy und paste in die folgende Box ein "
                       "(Weitere info über das \"?\" ) :"),
        this);
    bitte->setWordWrap(true);
    spalte->addWidget(bitte);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText in Zeichnen also emits textChanged, so the write-back is limited to times
        // when zeichnet() is false.
        if (!zeichnet()) steuerung_->Memo = memo_->toPlainText().toStdString();
    });
    spalte->addWidget(memo_, 1);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Matrix"), this));
    for (int i = 0; i < 5; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromUtf8(kMatrix[i].name));
        for (const std::string& item : *kMatrix[i].items) box->addItem(QText(item));
        const auto index = kMatrix[i].index;
        // activated fires only on a user's choice, not on setCurrentIndex in Zeichnen, so no
        // zeichnet() check is needed; the chosen index is stored through the member pointer.
        connect(box, &QComboBox::activated, this, [this, index](int item) {
            Nach([this, index, item] { (*steuerung_).*index = item; });
        });
        zeile->addWidget(box);
        matrix_[i] = box;
    }
    zeile->addStretch();
    spalte->addLayout(zeile);

    auto* achtung = new QLabel(QText(kSplListImportAchtung), this);
    achtung->setWordWrap(true);
    achtung->setStyleSheet(QStringLiteral("color: red;"));
    spalte->addWidget(achtung);

    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("Hilfe"));
    connect(hilfe, &QToolButton::clicked, this, [this] { steuerung_->HilfeClick(); });
    spalte->addLayout(Fusszeile([this] { steuerung_->ZurueckClick(); }, {hilfe}));

    Aktualisieren();
    memo_->setFocus();
}

void TSplListImportform::Zeichnen() {
    const SplListImportform& s = *steuerung_;
    // Setting the same text again would reset the cursor and undo history, so the box is refilled
    // only when the controller's Memo differs.
    if (memo_->toPlainText() != QText(s.Memo)) memo_->setPlainText(QText(s.Memo));
    for (int i = 0; i < 5; ++i) matrix_[i]->setCurrentIndex(s.*(kMatrix[i].index));
}

}  // namespace zemo
