#include "teams/spl_list_import_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "liga_bau.h"
#include "teams/spieler_routinen.h"

namespace zemo {
namespace {

using test::SpielerAnlegen;
using test::TeamAnlegen;
using F = ImportFeld;

std::string Abbild(const LigaDaten& l) {
    return std::string(reinterpret_cast<const char*>(&l), sizeof l);
}

struct LeseFall {
    const char* zeile;
    ImportMatrix matrix;
    int anzahl;  // lines taken
    const char *vorname, *nachname, *gebDatum;
};

TEST(SplListImportLesen, SpaltenTrennerUndDaten) {
    const ImportMatrix standard;
    const LeseFall faelle[] = {
        {"Arnulf,Trelling,1.1.70",
         {F::Vorname, ',', F::Nachname, ',', F::GebDatum},
         1,
         "Arnulf",
         "Trelling",
         "01.01.1970"},
        {"Arnulf, Trelling, 01.01.1970",
         {F::Vorname, ',', F::Nachname, ',', F::GebDatum},
         1,
         "Arnulf",
         "Trelling",
         "01.01.1970"},
        {"05.03.1976 Gerwin Wendtmann",
         {F::GebDatum, ' ', F::Vorname, ' ', F::Nachname},
         1,
         "Gerwin",
         "Wendtmann",
         "05.03.1976"},
        // Without the second separator the second column runs to the end of the line.
        {"Hans\tMeier", standard, 1, "Hans", "Meier", ""},
        {"Meier;Hans", standard, 0, "", "", ""},
        {"Hans\tMeier\tkein Datum", standard, 1, "Hans", "Meier", ""},
        {"Hans\tMeier\t31.02.1980", standard, 1, "Hans", "Meier", ""},
        // A date after today is from the century before.
        {"Hans\tMeier\t1.1.2030", standard, 1, "Hans", "Meier", "01.01.1930"},
        {"Hans\tMeier\t15.03.2026", standard, 1, "Hans", "Meier", "15.03.2026"},
        {"Hans\tMeier\t15 Mar 1980 10:00", standard, 1, "Hans", "Meier", "15.03.1980"},
        {"Meier,Hans\t3.4.1980",
         {F::Nachname, ',', F::Vorname, '\t', F::GebDatum},
         1,
         "Hans",
         "Meier",
         "03.04.1980"},
        // A later box wins; a blank box leaves its column out.
        {"A\tB\tC", {F::Vorname, '\t', F::Vorname, '\t', F::Nachname}, 1, "B", "C", ""},
        {"A\tB\tC", {F::Nachname, '\t', F::Keins, '\t', F::Vorname}, 1, "C", "A", ""},
        {"  Hans  \t  Meier  \t ", standard, 1, "Hans", "Meier", ""},
        // A second column ending with the first separator loses it.
        {"Hans-Meier-#1.1.1980",
         {F::Vorname, '-', F::Nachname, '#', F::GebDatum},
         1,
         "Hans",
         "Meier",
         "01.01.1980"},
        // The names never keep control characters of the pasted text.
        {"Hans\x01Peter,Meier",
         {F::Vorname, ',', F::Nachname, ',', F::GebDatum},
         1,
         "HansPeter",
         "Meier",
         ""},
    };
    for (const auto& f : faelle) {
        const auto z = SpielerListeLesen({f.zeile}, f.matrix, DatumWert(2026, 3, 15));
        ASSERT_EQ(static_cast<int>(z.size()), f.anzahl) << f.zeile;
        if (f.anzahl == 0) continue;
        EXPECT_EQ(z[0].vorname, f.vorname) << f.zeile;
        EXPECT_EQ(z[0].nachname, f.nachname) << f.zeile;
        EXPECT_EQ(z[0].gebDatum, f.gebDatum) << f.zeile;
    }
    // The same two-digit year belongs to another century depending on the day of reading.
    const auto z2009 = SpielerListeLesen({"A\tB\t01.01.30"}, standard, DatumWert(2009, 6, 1));
    ASSERT_EQ(z2009.size(), 1u);
    EXPECT_EQ(z2009[0].gebDatum, "01.01.1930");
    const auto z2031 = SpielerListeLesen({"A\tB\t01.01.30"}, standard, DatumWert(2031, 6, 1));
    EXPECT_EQ(z2031[0].gebDatum, "01.01.2030");
}

TEST(SplListImportLesen, MemoZeilen) {
    EXPECT_EQ(MemoZeilen(""), std::vector<std::string>{});
    EXPECT_EQ(MemoZeilen("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MemoZeilen("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MemoZeilen("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(SplListImportLesen, MatrixAusDenBoxen) {
    test::Umgebung u;
    SplListImportform d(u.a(), 1);
    const ImportMatrix m = d.Matrix();  // the defaults: Vorname Tab Nachname Tab Geb.datum
    EXPECT_EQ(m.spalte1, F::Vorname);
    EXPECT_EQ(m.trenner1, '\t');
    EXPECT_EQ(m.spalte2, F::Nachname);
    EXPECT_EQ(m.trenner2, '\t');
    EXPECT_EQ(m.spalte3, F::GebDatum);
    d.Spalte1Index = 2;
    d.Trenner1Index = 5;
    d.Spalte2Index = 1;
    d.Trenner2Index = 1;
    d.Spalte3Index = 0;
    const ImportMatrix n = d.Matrix();
    EXPECT_EQ(n.spalte1, F::GebDatum);
    EXPECT_EQ(n.trenner1, ' ');
    EXPECT_EQ(n.spalte2, F::Vorname);
    EXPECT_EQ(n.trenner2, ',');
    EXPECT_EQ(n.spalte3, F::Keins);
}

// Team 1 holds an own player (also a substitute of team 2), a typed substitute, a substitute
// from team 2 and a pseudo-player; all of them played in the double round robin.
class SplListImport : public ::testing::Test {
protected:
    test::Umgebung u;
    LigaDaten& l = u.liga();
    void SetUp() override {
        TeamAnlegen(l, 1, "TSV", 1);
        TeamAnlegen(l, 2, "TSV", 2);
        TeamAnlegen(l, 3, "SC", 1);
        TeamAnlegen(l, 4, "Neu", 1);
        SpielerAnlegen(l, 1, "Anna", "Albers", 1, 1);
        SpielerAnlegen(l, 2, "Bert", "Bauer", 1, 2, 1, "III/2");
        SpielerAnlegen(l, 5, "Emil", "Eck", 2, 1);
        SpielerAnlegen(l, 5, "Emil", "Eck", 1, 3, 2, "II/1");
        SpielerAnlegen(l, 3, "3", "Kampflos", 1, 4);
        SpielerAnlegen(l, 1, "Anna", "Albers", 2, 2, 2, "I/1");
        SpielerAnlegen(l, 6, "Fritz", "Fink", 3, 1);
        l.spieler(1).WenigSpiele = 1;
        l.spieler(1).JuFo = 1;
        test::DoppelrundeAnlegen(l, 3);
        // Anna also played doubles for team 2 against team 3, Bert doubles for team 1.
        l.spiel(1, 3).Doppel[0][0][0] = 1;
        l.spiel(1, 3).Einsatz[0][1] = 1;
        l.spiel(2, 1).Doppel[1][0][1] = 2;
        l.team(1).AufstellungAktiv[0] = 1;
        l.team(1).Aufstellung[0][0] = {1, 1};
        l.team(1).Aufstellung[0][1] = {2, 1};
        l.team(1).Aufstellung[0][2] = {5, 1};
    }
    bool InEinemSpiel(int p) {
        for (int h = 1; h <= kRunden; ++h)
            for (int s = 1; s <= kSpielSlots; ++s) {
                const SpielDaten& m = l.spiel(h, s);
                for (int d = 0; d < 2; ++d) {
                    for (u8 x : m.Einsatz[d])
                        if (x == p) return true;
                    for (u8 x : m.Aufstellung[d])
                        if (x == p) return true;
                    for (const auto& paar : m.Doppel[d])
                        for (u8 x : paar)
                            if (x == p) return true;
                }
            }
        return false;
    }
};

TEST_F(SplListImport, ListeErsetztDenKaderUndGibtAlteSpielerFrei) {
    SplListImportform d(u.a(), 1);
    int aufgefrischt = 0;
    d.TeamAktualisieren = [&] { ++aufgefrischt; };
    d.Memo = "Neu\tErster\t1.1.70\r\n\tohne Vorname\r\nZweite\tNeue\t\r\n";
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    d.ZurueckClick();

    ASSERT_EQ(u.benutzer.texte(),
              (std::vector<std::string>{
                  "Sollen die bisherigen Spieldaten wirklich überschrieben werden ?",
                  "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r"
                  "1. Neu Erster (01.01.1970)\r2.  ohne Vorname ()\r3. Zweite Neue ()\r\r"
                  "Sollen die Spieler jetzt aufgenommen werden ?"}));
    EXPECT_TRUE(d.Geschlossen);
    EXPECT_EQ(aufgefrischt, 1);

    // The own players' slots 1, 2 and 3 were freed and the new players took 1, 2, 3.
    const int erwartet[] = {1, 2, 3};
    const char* namen[] = {"Erster", "ohne Vorname", "Neue"};
    for (int k = 1; k <= 3; ++k) {
        const KaderEintrag& e = l.team(1).Kader[k - 1];
        EXPECT_EQ(e.Spieler, erwartet[k - 1]) << k;
        EXPECT_EQ(e.ErsatzKenn, 0) << k;
        EXPECT_TRUE(e.Ersatz.leer()) << k;
        EXPECT_EQ(l.spieler(e.Spieler).Nachname.get(), namen[k - 1]);
    }
    EXPECT_EQ(KaderAnzahl(l, 1), 3);
    const SpielerDaten& s1 = l.spieler(1);
    EXPECT_EQ(s1.Vorname.get(), "Neu");
    EXPECT_EQ(s1.GebDatum.get(), "01.01.1970");
    EXPECT_EQ(s1.WenigSpiele, 0);
    EXPECT_EQ(s1.JuFo, 0);
    EXPECT_EQ(s1.Wechsel.get(), 0);
    EXPECT_TRUE(s1.SpielerNr.leer());
    EXPECT_TRUE(l.spieler(3).GebDatum.leer());
    EXPECT_FALSE(l.spieler(4).belegt());

    // The substitute from team 2 keeps his slot and his entry there; Anna's substitute entry
    // in team 2 went with her, so team 2 does not name the new player of slot 1.
    EXPECT_EQ(l.spieler(5).Nachname.get(), "Eck");
    EXPECT_EQ(l.team(2).Kader[0].Spieler, 5);
    EXPECT_EQ(KaderAnzahl(l, 2), 1);

    // No match names the new players: the former ones left every line-up and list.
    for (int p : erwartet) EXPECT_FALSE(InEinemSpiel(p)) << p;
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= 3; ++s) {
            const SpielDaten& m = l.spiel(h, s);
            if (m.HeimTeam == 1 || m.GastTeam == 1) {
                EXPECT_EQ(m.Status, kStatusNichtGespielt) << h << "/" << s;
            }
        }
    EXPECT_EQ(l.spiel(1, 3).Status, kStatusAufstellungFehlt);  // Anna's doubles for team 2
    EXPECT_EQ(l.spiel(2, 3).Status, kStatusKomplett);
    EXPECT_EQ(l.spiel(1, 3).Aufstellung[0][0], 5);
    // The team's line-up list in use no longer holds the former players.
    for (const auto& e : l.team(1).Aufstellung[0]) EXPECT_EQ(e.Spieler, 0);
}

TEST_F(SplListImport, DreissigZeilenJaEinunddreissigNein) {
    std::string memo;
    for (int i = 1; i <= 30; ++i)
        memo += "V" + std::to_string(i) + "\tN" + std::to_string(i) + "\r\n";
    {
        SplListImportform d(u.a(), 4);
        d.Memo = memo + "V31\tN31";
        const std::string vorher = Abbild(l);
        d.ZurueckClick();
        EXPECT_EQ(u.benutzer.texte(),
                  std::vector<std::string>{"Es können maximal 30 Spieler aufgenommen werden !"});
        EXPECT_EQ(Abbild(l), vorher);
        EXPECT_FALSE(d.Geschlossen);
    }
    SplListImportform d(u.a(), 4);
    d.Memo = memo;                         // the line break after the last line opens no 31st line
    u.benutzer.antworten = {Antwort::Ja};  // the roster is empty: only the confirmation
    d.ZurueckClick();
    EXPECT_EQ(u.benutzer.protokoll.size(), 2u);
    EXPECT_EQ(KaderAnzahl(l, 4), 30);
    EXPECT_EQ(l.spieler(KaderSpieler(l, 4, 30)).Nachname.get(), "N30");
    EXPECT_EQ(l.spieler(KaderSpieler(l, 4, 1)).Vorname.get(), "V1");
}

struct Abweisung {
    const char* name;
    const char* memo;
    std::vector<Antwort> antworten;
    const char* letzterText;  // "" = nothing shown
};

TEST_F(SplListImport, AbgewieseneListenAendernNichts) {
    const Abweisung faelle[] = {
        {"empty memo", "", {}, ""},
        {"overwrite refused",
         "A\tB",
         {Antwort::Nein},
         "Sollen die bisherigen Spieldaten wirklich überschrieben werden ?"},
        {"no separator",
         "Hans Meier\r\nOtto Lang",
         {Antwort::Ja},
         "Es wurde kein Spieler zum Importieren gefunden."},
        {"no surname",
         "Hans\t\r\nOtto\t \t1.1.1980",
         {Antwort::Ja},
         "Es wurde kein Spieler zum Importieren gefunden."},
        {"reserved name",
         "Hans\tKAMPFLOS",
         {Antwort::Ja},
         "Es wurde kein Spieler zum Importieren gefunden."},
        {"confirmation refused",
         "A\tB",
         {Antwort::Ja, Antwort::Nein},
         "Folgende Daten wurden ermittelt :\r\r    Vorname Nachname (Gebdat)\r1. A B ()\r\r"
         "Sollen die Spieler jetzt aufgenommen werden ?"},
    };
    for (const auto& f : faelle) {
        u.benutzer.protokoll.clear();
        u.benutzer.antworten.assign(f.antworten.begin(), f.antworten.end());
        const std::string vorher = Abbild(l);
        SplListImportform d(u.a(), 1);
        d.Memo = f.memo;
        d.ZurueckClick();
        EXPECT_EQ(Abbild(l), vorher) << f.name;
        EXPECT_EQ(u.benutzer.letzterText(), f.letzterText) << f.name;
        EXPECT_TRUE(u.benutzer.antworten.empty()) << f.name;
        EXPECT_FALSE(d.Geschlossen) << f.name;
    }
}

TEST_F(SplListImport, ZuWenigFreieSlotsAendertNichts) {
    // Every slot is taken; the three own players of team 1 (Anna, Bert, the pseudo-player)
    // are all the import could reuse.
    for (int p = 1; p <= kSpielerSlots; ++p)
        if (!l.spieler(p).belegt()) l.spieler(p).Nachname.set("X" + std::to_string(p));
    {
        const std::string vorher = Abbild(l);
        SplListImportform d(u.a(), 1);
        d.Memo = "A\tA\r\nB\tB\r\nC\tC\r\nD\tD";
        u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
        d.ZurueckClick();
        EXPECT_EQ(u.benutzer.letzterText(),
                  "Die maximale Anzahl für Spieler (250) wurde erreicht !");
        EXPECT_EQ(Abbild(l), vorher);
    }
    SplListImportform d(u.a(), 1);
    d.Memo = "A\tA\r\nB\tB\r\nC\tC";
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    d.ZurueckClick();
    EXPECT_TRUE(d.Geschlossen);
    EXPECT_EQ(KaderAnzahl(l, 1), 3);
    EXPECT_EQ(l.spieler(3).Nachname.get(), "C");
    EXPECT_EQ(l.spieler(5).Nachname.get(), "Eck");
}

}  // namespace
}  // namespace zemo
