// The base of the dialog views and the bindings of lists, check boxes and tables: a handler
// runs once per user action and never for what a drawing does, the dialog closes when the
// controller says so, Escape is the controller's cancel, and what a controller holds is what
// the widgets show.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "hilfe/ui_hilfe.h"
#include "ui/bilder.h"
#include "ui/dialog_ansicht.h"

namespace zemo {
namespace {

using test::Kind;
using test::Klick;
using test::Zeilen;

// A controller as small as a dialog's can be: a list, a box, a date and a cancel that may
// refuse.
struct Probe {
    bool Geschlossen = false;
    std::vector<std::string> Liste{"Adler", "Bären", "Chemie"};
    int ListeIndex = -1;
    bool Global = false;
    double Datum = 0;
    bool AbbrechenErlaubt = true;
    int Klicks = 0, Abbrueche = 0, Zurueck = 0, Datumswechsel = 0;

    void ListeClick(int zeile) {
        ++Klicks;
        ListeIndex = zeile;
    }
    void AbbrechenClick() {
        ++Abbrueche;
        if (AbbrechenErlaubt) Geschlossen = true;
    }
    void ZurueckClick() {
        ++Zurueck;
        Geschlossen = true;
    }
};

class ProbeAnsicht : public DialogAnsicht {
public:
    explicit ProbeAnsicht(Probe& p)
        : DialogAnsicht(
              nullptr, [&p] { return p.Geschlossen; }, [&p] { p.AbbrechenClick(); }),
          p_(p) {
        auto* spalte = new QVBoxLayout(this);
        spalte->addWidget(bindungen_.Listenfeld(p_.Liste, p_.ListeIndex, "Liste", this,
                                                [this](int z) { p_.ListeClick(z); }));
        spalte->addWidget(bindungen_.Kaestchen(p_.Global, QStringLiteral("Global"), "Global", this,
                                               [this](bool an) { p_.Global = an; }));
        datum_ = new QDateEdit(this);
        datum_->setObjectName(QStringLiteral("Datum"));
        connect(datum_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
            Nach([this, d] {
                ++p_.Datumswechsel;
                p_.Datum = d.toJulianDay();
            });
        });
        spalte->addWidget(datum_);
        spalte->addLayout(Fusszeile([this] { p_.ZurueckClick(); }));
        Aktualisieren();
    }

private:
    void Zeichnen() override {
        if (p_.Datum > 0) datum_->setDate(QDate::fromJulianDay(static_cast<qint64>(p_.Datum)));
    }

    Probe& p_;
    QDateEdit* datum_;
};

TEST(DialogAnsicht, EinKlickLaeuftEinmalDurchDenHandlerUndDieListeFolgtDemController) {
    Probe p;
    ProbeAnsicht d(p);
    d.show();
    QSignalSpy geaendert(&d, &DialogAnsicht::geaendert);
    auto* liste = Kind<QListWidget>(&d, "Liste");
    ASSERT_EQ(Zeilen(liste), (QStringList{"Adler", "Bären", "Chemie"}));

    QListWidgetItem* zweite = liste->item(1);
    test::ZeileKlicken(liste, 1);
    EXPECT_EQ(p.Klicks, 1);
    EXPECT_EQ(p.ListeIndex, 1);
    EXPECT_EQ(geaendert.count(), 1);
    // The line was changed in place: the item the click handed over is still the list's.
    EXPECT_EQ(liste->item(1), zweite);
    EXPECT_EQ(liste->currentRow(), 1);

    // Lines the controller drops go, new ones come; the selection is the controller's.
    p.Liste = {"Delfin", "Bären"};
    p.ListeIndex = 0;
    d.Aktualisieren();
    EXPECT_EQ(Zeilen(liste), (QStringList{"Delfin", "Bären"}));
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_EQ(p.Klicks, 1);  // drawing a selection is not a click
    p.Liste.clear();
    d.Aktualisieren();
    EXPECT_EQ(liste->count(), 0);
    EXPECT_EQ(liste->currentRow(), -1);
}

TEST(DialogAnsicht, WasDasZeichnenAnSignalenAusloestErreichtKeinenHandler) {
    Probe p;
    ProbeAnsicht d(p);
    d.show();
    // The controller's date is drawn into the field: its dateChanged is not the user's.
    p.Datum = QDate(2025, 9, 6).toJulianDay();
    d.Aktualisieren();
    EXPECT_EQ(p.Datumswechsel, 0);
    EXPECT_EQ(Kind<QDateEdit>(&d, "Datum")->date(), QDate(2025, 9, 6));
    // The box shows the controller's value and hands a click over with the new state.
    auto* box = Kind<QCheckBox>(&d, "Global");
    p.Global = true;
    d.Aktualisieren();
    EXPECT_TRUE(box->isChecked());
    test::Ankreuzen(box);
    EXPECT_FALSE(p.Global);
    EXPECT_FALSE(box->isChecked());
}

TEST(DialogAnsicht, EscapeUndAbbrechenSindDasAbbrechenDesControllers) {
    struct Fall {
        const char* wie;
        bool erlaubt;
    };
    for (const Fall f : {Fall{"Escape", true}, Fall{"Escape", false}, Fall{"Abbrechen", true},
                         Fall{"Abbrechen", false}}) {
        SCOPED_TRACE(std::string(f.wie) + (f.erlaubt ? " erlaubt" : " verweigert"));
        Probe p;
        p.AbbrechenErlaubt = f.erlaubt;
        ProbeAnsicht d(p);
        d.show();
        QSignalSpy fertig(&d, &QDialog::finished);
        if (std::string(f.wie) == "Escape")
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            Klick(Kind(&d, "Abbrechen"));
        EXPECT_EQ(p.Abbrueche, 1);
        EXPECT_EQ(d.isVisible(), !f.erlaubt);
        ASSERT_EQ(fertig.count(), f.erlaubt ? 1 : 0);
        if (f.erlaubt) {
            EXPECT_EQ(fertig.front().front().toInt(), QDialog::Rejected);
        }
        // A closed controller takes no second cancel, and the dialog finishes only once.
        d.reject();
        EXPECT_EQ(p.Abbrueche, f.erlaubt ? 1 : 2);
        EXPECT_EQ(fertig.count(), f.erlaubt ? 1 : 0);
    }
}

TEST(DialogAnsicht, DasZurueckbildSchliesstWennDerControllerFertigIst) {
    Probe p;
    ProbeAnsicht d(p);
    d.show();
    QSignalSpy fertig(&d, &QDialog::finished);
    auto* bild = d.findChild<ZurueckBild*>();
    ASSERT_NE(bild, nullptr);
    emit bild->geklickt();
    EXPECT_EQ(p.Zurueck, 1);
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(fertig.count(), 1);
    EXPECT_EQ(fertig.front().front().toInt(), QDialog::Accepted);
    // Widgets that still speak while the dialog goes do not reach the closed controller.
    auto* liste = Kind<QListWidget>(&d, "Liste");
    emit liste->itemClicked(liste->item(2));
    EXPECT_EQ(p.Klicks, 0);
}

TEST(Bindungen, EineTabelleZeigtTexteUndFarbenIhrerZellenUndMeldetKlicks) {
    QWidget fenster;
    auto* t = new QTableWidget(0, 2, &fenster);
    Tabellenzeilen zeilen = {
        {{"1", farbe::Schwarz, farbe::Weiss}, {"Adler - Bären", farbe::Rot, farbe::Weiss}},
        {{"FT", farbe::Grau, farbe::Hellgrau}},  // a short row: the rest stays empty
    };
    std::vector<std::pair<int, int>> klicks;
    int laeufe = 0;
    Bindungen b = Bindungen::Ueber([&laeufe](const std::function<void()>& h) {
        ++laeufe;
        h();
    });
    b.Tabelle(
        t, [&zeilen] { return zeilen; }, [&klicks](int z, int s) { klicks.emplace_back(z, s); });
    b.Aktualisieren();
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("Adler - Bären"));
    EXPECT_EQ(t->item(0, 1)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(t->item(1, 0)->foreground().color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(t->item(1, 0)->background().color(), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(t->item(1, 1)->text(), QString());

    emit t->cellClicked(1, 0);
    EXPECT_EQ(klicks, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(laeufe, 1);

    zeilen.pop_back();
    zeilen[0][0].Text = "2";
    b.Aktualisieren();
    EXPECT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->item(0, 0)->text(), QStringLiteral("2"));
}

}  // namespace
}  // namespace zemo
