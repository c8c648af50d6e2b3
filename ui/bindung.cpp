/*
 * Connects Qt widgets to controller-side field objects in both directions. Each factory method
 * creates a widget and routes its user signals through Ausfuehren to the controller's handler. It
 * also appends to zeichnen_ a closure that copies the field's state into the widget. Aktualisieren
 * replays all closures with zeichnet_ set, so changes made during a redraw are not fed back as
 * user input. Fields, lists and flags are captured by reference and must stay alive as long as the
 * widgets and this object.
 */
#include "ui/bindung.h"

namespace zemo {

QString QText(const std::string& s) { return QString::fromStdString(s); }

QColor QFarbe(Farbe f) { return QColor(QRgb(f.rgb)); }

QString Schriftfarbstil(Farbe f) { return QStringLiteral("color: %1;").arg(QFarbe(f).name()); }

void Zustand(QWidget* w, const Steuerung& s) {
    w->setEnabled(s.Enabled);
    w->setVisible(s.Visible);
}

// Reuses the item at row zeile or appends a new one. An appended item only lands at zeile when
// rows are filled in order, as both ZeilenSetzen overloads do. The text is set only when it
// differs, which avoids needless repaints.
QListWidgetItem* ZeileSetzen(QListWidget* l, int zeile, const std::string& text) {
    QListWidgetItem* item = l->item(zeile);
    if (!item) item = new QListWidgetItem(l);
    const QString t = QText(text);
    if (item->text() != t) item->setText(t);
    return item;
}

// Example: with 5 items and 3 lines, rows 0 to 2 are updated, then items 4 and 3 are removed from
// the end.
void ZeilenSetzen(QListWidget* l, const std::vector<std::string>& zeilen) {
    const int n = static_cast<int>(zeilen.size());
    for (int i = 0; i < n; ++i) ZeileSetzen(l, i, zeilen[static_cast<std::size_t>(i)]);
    while (l->count() > n) delete l->takeItem(l->count() - 1);
}

void ZeilenSetzen(QListWidget* l, const std::vector<Zelle>& zeilen) {
    const int n = static_cast<int>(zeilen.size());
    for (int i = 0; i < n; ++i) {
        const Zelle& z = zeilen[static_cast<std::size_t>(i)];
        QListWidgetItem* item = ZeileSetzen(l, i, z.Text);
        item->setForeground(QFarbe(z.Schriftfarbe));
        item->setBackground(QFarbe(z.Hintergrund));
    }
    while (l->count() > n) delete l->takeItem(l->count() - 1);
}

// Every handler run through Ausfuehren is followed by nachher, if one was given.
Bindungen::Bindungen(std::function<void()> nachher)
    : lauf_([nachher = std::move(nachher)](const std::function<void()>& handler) {
          handler();
          if (nachher) nachher();
      }) {}

void Bindungen::Ausfuehren(const std::function<void()>& handler) {
    // Handlers triggered while Aktualisieren is pushing state into widgets are dropped, so a
    // redraw cannot loop back into the controller.
    if (zeichnet_) return;
    lauf_(handler);
}

QLineEdit* Bindungen::Edit(Eingabefeld& f, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QText(f.Name));
    // Edits go straight to f.setzen, not through Ausfuehren, so nachher does not run after typing.
    QObject::connect(e, &QLineEdit::textEdited, e, [this, &f](const QString& t) {
        if (zeichnet_) return;
        f.setzen(t.toStdString());
    });
    zeichnen_.push_back([e, &f] {
        // A MaxLength of 0 or below leaves the widget's limit as it is. The text is replaced only
        // when it differs, so a redraw does not move the cursor of an unchanged field.
        if (f.MaxLength > 0) e->setMaxLength(f.MaxLength);
        if (e->text() != QText(f.Text)) e->setText(QText(f.Text));
        e->setEnabled(f.Enabled);
        e->setVisible(f.Visible);
    });
    return e;
}

QComboBox* Bindungen::Box(Auswahlbox& b, QWidget* eltern, std::function<void(int)> geaendert) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QText(b.Name));
    // b.waehlen runs before the extra callback. geaendert is captured by reference into the inner
    // lambda, which is only sound because Ausfuehren runs it at once.
    QObject::connect(c, &QComboBox::activated, c, [this, &b, geaendert](int i) {
        Ausfuehren([&b, &geaendert, i] {
            b.waehlen(i);
            if (geaendert) geaendert(i);
        });
    });
    zeichnen_.push_back([c, &b] {
        QStringList eintraege;
        for (const auto& s : b.Items) eintraege << QText(s);
        QStringList jetzt;
        for (int i = 0; i < c->count(); ++i) jetzt << c->itemText(i);
        // The entries are rebuilt only when their texts differ, so an unchanged list is not
        // cleared on every redraw.
        if (jetzt != eintraege) {
            c->clear();
            c->addItems(eintraege);
        }
        c->setCurrentIndex(b.ItemIndex);
        c->setEnabled(b.Enabled);
        // Black uses the default style; any other colour becomes a text-colour style sheet.
        c->setStyleSheet(b.Schriftfarbe == farbe::Schwarz ? QString()
                                                          : Schriftfarbstil(b.Schriftfarbe));
    });
    return c;
}

QRadioButton* Bindungen::Option(Optionsfeld& o, QWidget* eltern, std::function<void()> klick) {
    auto* r = new QRadioButton(QText(o.Caption), eltern);
    r->setObjectName(QText(o.Name));
    r->setAutoExclusive(false);  // the controller decides which one is checked
    QObject::connect(r, &QRadioButton::clicked, r, [this, klick] { Ausfuehren(klick); });
    zeichnen_.push_back([r, &o] {
        r->setChecked(o.Checked);
        r->setEnabled(o.Enabled);
    });
    return r;
}

QPushButton* Bindungen::Knopf(Schaltflaeche& k, QWidget* eltern, std::function<void()> klick) {
    auto* p = new QPushButton(QText(k.Caption), eltern);
    p->setObjectName(QText(k.Name));
    QObject::connect(p, &QPushButton::clicked, p, [this, klick] { Ausfuehren(klick); });
    zeichnen_.push_back([p, &k] {
        p->setText(QText(k.Caption));
        p->setEnabled(k.Enabled);
        p->setVisible(k.Visible);
    });
    return p;
}

QListWidget* Bindungen::Listenfeld(const std::vector<std::string>& zeilen, const int& index,
                                   const char* name, QWidget* eltern,
                                   std::function<void(int)> klick,
                                   std::function<void(int)> doppelklick) {
    auto* l = new QListWidget(eltern);
    l->setObjectName(QString::fromUtf8(name));
    if (klick)
        QObject::connect(l, &QListWidget::itemClicked, l, [this, l, klick](QListWidgetItem* item) {
            const int zeile = l->row(item);
            Ausfuehren([&klick, zeile] { klick(zeile); });
        });
    if (doppelklick)
        QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                         [this, l, doppelklick](QListWidgetItem* item) {
                             const int zeile = l->row(item);
                             Ausfuehren([&doppelklick, zeile] { doppelklick(zeile); });
                         });
    // The lines and index are read by reference on each redraw. With no lines the current row is
    // -1, meaning no selection.
    zeichnen_.push_back([l, &zeilen, &index] {
        ZeilenSetzen(l, zeilen);
        l->setCurrentRow(zeilen.empty() ? -1 : index);
    });
    return l;
}

QListWidget* Bindungen::Listenfeld(const Liste& liste, const char* name, QWidget* eltern,
                                   std::function<void(int)> klick,
                                   std::function<void(int)> doppelklick) {
    QListWidget* l = Listenfeld(liste.Items, liste.ItemIndex, name, eltern, std::move(klick),
                                std::move(doppelklick));
    // A second closure, after the one for lines and selection, applies the list's enabled and
    // visible state.
    zeichnen_.push_back([l, &liste] { Zustand(l, {liste.Enabled, liste.Visible}); });
    return l;
}

QCheckBox* Bindungen::Kaestchen(const bool& an, const QString& text, const char* name,
                                QWidget* eltern, std::function<void(bool)> klick) {
    auto* k = new QCheckBox(text, eltern);
    k->setObjectName(QString::fromUtf8(name));
    QObject::connect(k, &QCheckBox::clicked, k,
                     [this, klick](bool neu) { Ausfuehren([&klick, neu] { klick(neu); }); });
    zeichnen_.push_back([k, &an] { k->setChecked(an); });
    return k;
}

void Bindungen::Tabelle(QTableWidget* t, std::function<Tabellenzeilen()> zeilen,
                        std::function<void(int, int)> klick) {
    if (klick)
        QObject::connect(t, &QTableWidget::cellClicked, t, [this, klick](int zeile, int spalte) {
            Ausfuehren([&klick, zeile, spalte] { klick(zeile, spalte); });
        });
    // The row count follows the data; the column count comes from the widget. A short row gets
    // default empty cells, and cells beyond columnCount are ignored. zeilen() is called anew on
    // each redraw.
    zeichnen_.push_back([t, zeilen = std::move(zeilen)] {
        const Tabellenzeilen z = zeilen();
        t->setRowCount(static_cast<int>(z.size()));
        for (int i = 0; i < t->rowCount(); ++i) {
            const std::vector<Zelle>& zeile = z[static_cast<std::size_t>(i)];
            for (int s = 0; s < t->columnCount(); ++s) {
                const Zelle leer;
                const Zelle& zelle =
                    s < static_cast<int>(zeile.size()) ? zeile[static_cast<std::size_t>(s)] : leer;
                QTableWidgetItem* item = t->item(i, s);
                if (!item) {
                    item = new QTableWidgetItem;
                    t->setItem(i, s, item);
                }
                const QString text = QText(zelle.Text);
                if (item->text() != text) item->setText(text);
                item->setForeground(QFarbe(zelle.Schriftfarbe));
                item->setBackground(QFarbe(zelle.Hintergrund));
            }
        }
    });
}

void Bindungen::Aktualisieren() {
    // Restoring the previous value instead of false keeps the guard on when Aktualisieren is
    // called from inside a redraw closure.
    const bool vorher = zeichnet_;
    zeichnet_ = true;
    for (const auto& z : zeichnen_) z();
    zeichnet_ = vorher;
}

}  // namespace zemo
