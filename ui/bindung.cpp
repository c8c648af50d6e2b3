#include "ui/bindung.h"

namespace zemo {

QString QText(const std::string& s) { return QString::fromStdString(s); }

namespace {
QString Farbe(std::uint32_t rgb) {
    return QStringLiteral("color: #%1%2%3;")
        .arg(rgb & 0xFF, 2, 16, QChar('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QChar('0'));
}
}  // namespace

void Bindungen::Nachher() {
    if (nachher_) nachher_();
}

QLineEdit* Bindungen::Edit(rules::Eingabefeld& f, QWidget* eltern) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QText(f.Name));
    QObject::connect(e, &QLineEdit::textEdited, e, [this, &f](const QString& t) {
        if (zeichnet_) return;
        f.setzen(t.toStdString());
    });
    zeichnen_.push_back([e, &f] {
        if (f.MaxLength > 0) e->setMaxLength(f.MaxLength);
        if (e->text() != QText(f.Text)) e->setText(QText(f.Text));
        e->setEnabled(f.Enabled);
        e->setVisible(f.Visible);
    });
    return e;
}

QComboBox* Bindungen::Box(rules::Auswahlbox& b, QWidget* eltern,
                          std::function<void(int)> geaendert) {
    auto* c = new QComboBox(eltern);
    c->setObjectName(QText(b.Name));
    QObject::connect(c, &QComboBox::activated, c, [this, &b, geaendert](int i) {
        if (zeichnet_) return;
        b.waehlen(i);
        if (geaendert) geaendert(i);
        Nachher();
    });
    zeichnen_.push_back([c, &b] {
        QStringList eintraege;
        for (const auto& s : b.Items) eintraege << QText(s);
        QStringList jetzt;
        for (int i = 0; i < c->count(); ++i) jetzt << c->itemText(i);
        if (jetzt != eintraege) {
            c->clear();
            c->addItems(eintraege);
        }
        c->setCurrentIndex(b.ItemIndex);
        c->setEnabled(b.Enabled);
        c->setStyleSheet(b.Schriftfarbe == rules::kSchwarz ? QString() : Farbe(b.Schriftfarbe));
    });
    return c;
}

QRadioButton* Bindungen::Option(rules::Optionsfeld& o, QWidget* eltern,
                                std::function<void()> klick) {
    auto* r = new QRadioButton(QText(o.Caption), eltern);
    r->setObjectName(QText(o.Name));
    r->setAutoExclusive(false);  // the controller decides which one is checked
    QObject::connect(r, &QRadioButton::clicked, r, [this, klick] {
        if (zeichnet_) return;
        klick();
        Nachher();
    });
    zeichnen_.push_back([r, &o] {
        r->setChecked(o.Checked);
        r->setEnabled(o.Enabled);
    });
    return r;
}

QPushButton* Bindungen::Knopf(rules::Knopf& k, QWidget* eltern, std::function<void()> klick) {
    auto* p = new QPushButton(QText(k.Caption), eltern);
    p->setObjectName(QText(k.Name));
    QObject::connect(p, &QPushButton::clicked, p, [this, klick] {
        if (zeichnet_) return;
        klick();
        Nachher();
    });
    zeichnen_.push_back([p, &k] {
        p->setText(QText(k.Caption));
        p->setEnabled(k.Enabled);
        p->setVisible(k.Visible);
    });
    return p;
}

void Bindungen::Aktualisieren() {
    zeichnet_ = true;
    for (const auto& z : zeichnen_) z();
    zeichnet_ = false;
}

}  // namespace zemo
