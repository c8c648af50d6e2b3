/*
 * Tests renumbering of one half. SpieltermineSortieren orders occupied slots by date and then by
 * time, moving whole records and their report files and closing gaps. PaarungenNeuNumerieren asks
 * before sorting when individual numbers are off. When they are on, it returns a dialog form that
 * numbers the sorted half from a start value, digit count and step. Fuellen builds a half with a
 * gap, equal dates and times, a time that sorts as text and an unreadable date. LetzteHinSpiel
 * links the Rückrunde's start number to the Hinrunde.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/liga_reset.h"
#include "plan_hilfe.h"
#include "schedule/plan_neu_nummer.h"

namespace zemo::test {
namespace {

class NeuNummer : public ::testing::Test {
protected:
    Umgebung u;
    SkriptBenutzer& b = u.benutzer;
    LigaDaten& L = u.liga();

    void SetUp() override {
        TeamsAnlegen(L, 6);
        L.Einstellungen.DateiName.set("Liga");
    }

    // Half h: slot 1 03.10. 19:00, slot 2 free, slot 3 01.10. 20:00, slot 4 01.10. 19:30,
    // slot 5 01.10. 20:00, slot 6 an unreadable date, slot 7 01.10. 9:30.
    void Fuellen(int h) {
        SpielSetzen(L, h, 1, 1, 2, "03.10.2026", "19:00");
        SpielSetzen(L, h, 3, 3, 4, "01.10.2026", "20:00");
        SpielSetzen(L, h, 4, 5, 6, "01.10.2026", "19:30");
        SpielSetzen(L, h, 5, 6, 5, "01.10.2026", "20:00");
        // The unreadable date sorts after every real date.
        SpielSetzen(L, h, 6, 2, 1, "verlegt", "");
        SpielSetzen(L, h, 7, 4, 3, "01.10.2026", "9:30");
    }
    std::string Bericht(int h, int s) { return BerichtDatei(L, u.a().pfade, h, s).string(); }
};

TEST_F(NeuNummer, SortierenNachDatumUndZeitStabil) {
    Fuellen(1);
    // SpieleHeim marks the record, so its arrival in slot 2 shows that the whole record moved.
    L.spiel(1, 3).SpieleHeim = 9;  // a whole slot moves
    DateiSchreiben(Bericht(1, 3), "drei");
    DateiSchreiben(Bericht(1, 1), "eins");
    SpieltermineSortieren(L, u.a().pfade, 1);
    // Times compare as texts: "19:30" < "20:00" < "9:30".
    const std::pair<int, int> erwartet[] = {{5, 6}, {3, 4}, {6, 5}, {4, 3}, {1, 2}, {2, 1}};
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(L.spiel(1, s).HeimTeam, erwartet[s - 1].first) << s;
        EXPECT_EQ(L.spiel(1, s).GastTeam, erwartet[s - 1].second) << s;
    }
    EXPECT_EQ(L.spiel(1, 2).SpieleHeim, 9);
    // The gap closes: six matches fill slots 1..6.
    EXPECT_FALSE(L.spiel(1, 7).belegt());
    // Reports follow their matches, and old positions whose new match had no report lose the file.
    EXPECT_EQ(DateiInhalt(Bericht(1, 2)), "drei");
    EXPECT_EQ(DateiInhalt(Bericht(1, 5)), "eins");
    EXPECT_FALSE(std::filesystem::exists(Bericht(1, 1)));
    EXPECT_FALSE(std::filesystem::exists(Bericht(1, 3)));
    // Sorting a sorted half changes nothing.
    const std::string vorher(reinterpret_cast<const char*>(L.Spiele[0]), sizeof(SpielDaten) * 140);
    SpieltermineSortieren(L, u.a().pfade, 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(L.Spiele[0]), sizeof(SpielDaten) * 140),
              vorher);
}

TEST_F(NeuNummer, OhneIndividuelleNummernNurDieFrage) {
    // An empty half returns no form and asks nothing.
    EXPECT_EQ(PaarungenNeuNumerieren(u.a(), 1), nullptr);  // empty half: nothing asked
    EXPECT_TRUE(b.protokoll.empty());

    Fuellen(1);
    b.antworten = {Antwort::Nein};
    EXPECT_EQ(PaarungenNeuNumerieren(u.a(), 1), nullptr);
    EXPECT_EQ(b.letzterText(), "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?");
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 1);

    b.antworten = {Antwort::Ja};
    PaarungenNeuNumerieren(u.a(), 1);
    // After a Ja the half is sorted and the number texts are cleared.
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 5);
    EXPECT_TRUE(L.spiel(1, 1).SpielNr.leer());
}

TEST_F(NeuNummer, RueckrundeFragtNachDerStartnummer) {
    Fuellen(1);
    Fuellen(2);
    L.Einstellungen.LetzteHinSpiel = 3;
    const std::string anpassen = "Soll die Startspielnummer an die Hinrunde angepasst werden ?";
    // The first Ja starts the renumbering; the Nein refuses adjusting the start number.
    b.antworten = {Antwort::Ja, Antwort::Nein};
    PaarungenNeuNumerieren(u.a(), 2);
    EXPECT_EQ(b.texte(),
              (std::vector<std::string>{
                  "Sollen die Paarungen der Rückrunde neu durchnumeriert werden ?", anpassen}));
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 3);
    EXPECT_EQ(L.spiel(2, 1).HeimTeam, 5);  // sorted all the same

    b.antworten = {Antwort::Ja, Antwort::Ja};
    PaarungenNeuNumerieren(u.a(), 2);
    // Only a Ja to the second question changes LetzteHinSpiel.
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 7);

    b.protokoll.clear();
    b.antworten = {Antwort::Ja};  // already equal: the second question does not come
    PaarungenNeuNumerieren(u.a(), 2);
    EXPECT_EQ(b.protokoll.size(), 1u);
}

TEST_F(NeuNummer, DialogNummeriertDieSortierteRunde) {
    // With individual numbers on, a form is returned and no question comes first.
    L.Einstellungen.SpielNrAnzeigen = 1;
    L.Einstellungen.SpielNrPrefix.set("RR");
    Fuellen(1);
    auto f = PaarungenNeuNumerieren(u.a(), 2);
    ASSERT_TRUE(f);
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_EQ(f->RundenText, "Rückrunde");
    EXPECT_EQ(f->Prefix, "RR");
    EXPECT_EQ(f->Nummern.Startwert, "1");
    EXPECT_EQ(f->Nummern.Stellenzahl, 0);
    EXPECT_EQ(f->Nummern.Multiplikator, 1);

    f->ZurueckClick();  // the Rückrunde is empty: nothing happens
    EXPECT_FALSE(f->Geschlossen);
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 0);

    Fuellen(2);
    // A start value that is not a number is refused and the half stays unsorted.
    f->Nummern.Startwert = "x1";
    f->ZurueckClick();
    EXPECT_EQ(b.texte(), std::vector<std::string>{"Der Startwert ist keine korrekte Zahl !"});
    EXPECT_FALSE(f->Geschlossen);
    EXPECT_EQ(L.spiel(2, 1).HeimTeam, 1);

    // Slot s gets 61 + 2·(s-1), padded to three digits; the prefix does not go into SpielNr.
    f->Nummern.Startwert = "61";
    f->Nummern.Stellenzahl = 3;
    f->Nummern.Multiplikator = 2;
    f->ZurueckClick();
    EXPECT_TRUE(f->Geschlossen);
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 7);
    const char* nr[] = {"061", "063", "065", "067", "069", "071"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(L.spiel(2, s).SpielNr.get(), nr[s - 1]) << s;
    EXPECT_EQ(L.spiel(2, 1).HeimTeam, 5);
    // A free slot gets no number.
    EXPECT_TRUE(L.spiel(2, 7).SpielNr.leer());

    f->HilfeClick();
    EXPECT_EQ(b.letzterText().rfind("An dieser Stelle können sie die Nummerierung festlegen:\r", 0),
              0u);
}

}  // namespace
}  // namespace zemo::test
