/*
 * Widget factories and converters shared by the dialog views. The setters compare before they
 * write, so a redraw after each handler leaves a box whose text or items did not change alone,
 * keeping the user's cursor and the box's state. Dates pass between the record's day count and
 * QDate through Kalender and DatumWert.
 */
#include "ui/dialoge.h"

#include <QHBoxLayout>

#include "core/zahlen.h"
#include "shell/haupt_menue.h"
#include "ui/bilder.h"
#include "ui/bindung.h"

namespace zemo {

QLabel* Ueberschrift(const QString& text, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setPixelSize(20);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #21558f; padding-bottom: 6px;"));
    return l;
}

// `bild` is an out-parameter: the caller connects to the picture's click after this returns.
QWidget* ZurueckLeiste(ZurueckBild*& bild, QWidget* eltern) {
    auto* leiste = new QWidget(eltern);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 8, 0, 0);
    auto* hinweis = new QLabel(QStringLiteral("Zurück zum Hauptmenü"), leiste);
    hinweis->setStyleSheet(QStringLiteral("color: #666;"));
    bild = new ZurueckBild(leiste);
    zeile->addStretch();
    zeile->addWidget(hinweis);
    zeile->addWidget(bild);
    return leiste;
}

void TextSetzen(QLineEdit* e, const std::string& text) {
    const QString t = QText(text);
    if (e->text() != t) e->setText(t);
}

void TextSetzen(QLabel* l, const std::string& text) {
    const QString t = QText(text);
    if (l->text() != t) l->setText(t);
}

void ListeSetzen(QComboBox* box, const std::vector<std::string>& items, int index) {
    QStringList neu;
    for (const std::string& i : items) neu << QText(i);
    QStringList alt;
    for (int i = 0; i < box->count(); ++i) alt << box->itemText(i);
    // Only a changed item list is rebuilt; the index is set either way, and -1 leaves no item
    // chosen.
    if (alt != neu) {
        box->clear();
        box->addItems(neu);
    }
    box->setCurrentIndex(index);
}

QToolButton* HilfeKnopf(const char* name, QWidget* eltern) {
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setText(QStringLiteral("?"));
    return k;
}

QDate QDatum(double datum) {
    const Kalendertag k = Kalender(datum);
    return QDate(k.jahr, k.monat, k.tag);
}

double DatumAus(const QDate& datum) { return DatumWert(datum.year(), datum.month(), datum.day()); }

void NichtVerfuegbar(Anwendung& a) { a.benutzer.Information(Main::kNichtVerfuegbar); }

}  // namespace zemo
