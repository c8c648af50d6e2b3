// The database file is read back with the sqlite3 command-line tool, as a database tool of
// the user would read it.

#include "documents/datenbank_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/liga_bauer.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

// The lines the sqlite3 tool prints for a query, columns joined by "|", NULL as "NULL".
std::vector<std::string> Abfrage(const fs::path& datei, const std::string& sql) {
    // The SQL sits inside double quotes for the shell, so queries here use single quotes for
    // literals. Stderr is joined to stdout, so an sqlite3 error arrives as an ordinary line and
    // makes the comparison fail.
    const std::string befehl = "sqlite3 -batch -noheader -separator '|' -nullvalue NULL '" +
                               datei.string() + "' \"" + sql + "\" 2>&1";
    // pclose as the deleter closes the pipe and waits for the tool on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(::popen(befehl.c_str(), "r"), ::pclose);
    std::vector<std::string> zeilen;
    // If the process cannot be started, the caller gets no lines, and any expected row list or
    // single value then fails.
    if (!rohr) return zeilen;
    std::string zeile;
    // Bytes are read one at a time and split only on newline, which is not kept, so each entry is
    // one printed row.
    for (int c; (c = std::fgetc(rohr.get())) != EOF;) {
        if (c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
        } else {
            zeile += static_cast<char>(c);
        }
    }
    // A last row without a trailing newline is still kept, and a final newline adds no empty
    // entry.
    if (!zeile.empty()) zeilen.push_back(zeile);
    return zeilen;
}

// Returns the single printed line. Any other number of lines becomes a marker such as "<0
// Zeilen>", so a one-value comparison fails with the row count in its message.
std::string Wert(const fs::path& datei, const std::string& sql) {
    const std::vector<std::string> z = Abfrage(datei, sql);
    return z.size() == 1 ? z[0] : "<" + std::to_string(z.size()) + " Zeilen>";
}

int Anzahl(const fs::path& datei, const std::string& tabelle) {
    // std::stoi throws when the output is not a number, such as the marker from Wert or an sqlite3
    // error line, so a missing table fails the test through an exception.
    return std::stoi(Wert(datei, "SELECT COUNT(*) FROM " + tabelle));
}

// Two singles, the doubles, two singles; three games win.
SystemBau Kurz() { return {"Kurz", {{1, 2}, {2, 1}, {11, 11}, {1, 1}, {2, 2}}, 2, 1, 3, 2}; }

// A two-team league with two players each, built so that every exported column gets a known,
// distinct value. heim and gast hold team numbers, and h1 to g2 hold player numbers, as LigaBauer
// returns them.
struct Liga {
    Umgebung u;
    LigaBauer bau{u.a()};
    int heim = 0, gast = 0;
    int h1 = 0, h2 = 0, g1 = 0, g2 = 0;

    Liga() {
        // Puts the short system into catalogue slot 1 and makes it the league's system, so each
        // match below has five games.
        SystemEintragen(u.a(), 1, Kurz());
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.Spielsystem = 1;
        e.DateiName.set("Kreisliga");
        // Apostrophes and umlauts check that text arrives as stored. The trailing 2 becomes TeamNr
        // 2; the away team gets 1, as the Teams rows show.
        heim = bau.Team("SF D'dorf", "Sportfreunde D'dorf", 2);
        gast = bau.Team("Grün-Weiß", "TTC Grün-Weiß");
        h1 = bau.Spieler(heim, "O'Brien", "Seán");
        h2 = bau.Spieler(heim, "Müller", "Jörg", 1);
        g1 = bau.Spieler(gast, "Weiß", "Änne");
        g2 = bau.Spieler(gast, "Schulz", "Ute");
        u.liga().team(heim).Kader[1].Ersatz.set("E1");
        // Each flag goes on a different player, so the Spieler rows show where it lands:
        // Sperrvermerk as Sperre, Reserve as RES. Weiblich is set on two players but exported as
        // 0.
        u.liga().spieler(h1).Jugend = 1;
        u.liga().spieler(h1).Weiblich = 1;
        u.liga().spieler(g1).Sperrvermerk = 1;
        u.liga().spieler(g1).Weiblich = 1;
        u.liga().spieler(g2).SES = 1;
        u.liga().spieler(g2).Reserve = 1;
        // A leading zero checks that SpielerNummer is kept as text.
        u.liga().spieler(h2).SpielerNr.set("0815");
    }

    // A complete match of the short system with the given game codes.
    SpielDaten& Gespielt(int h, int s, std::initializer_list<int> codes) {
        // The date is given as day.month.year, and Paarungen stores it in year-month-day order.
        SpielDaten& sp = bau.Spiel(h, s, heim, gast, "12.09.2025");
        sp.Uhrzeit.set("19:30");
        LigaBauer::Aufstellung(sp, 0, {h1, h2});
        LigaBauer::Aufstellung(sp, 1, {g1, g2});
        // Doubles pair 1 on each side is made of both players of that side, which is game 3 of the
        // short system.
        LigaBauer::Doppel(sp, 0, 1, h1, h2);
        LigaBauer::Doppel(sp, 1, 1, g1, g2);
        LigaBauer::Ergebnisse(sp, codes);
        return sp;
    }

    // Returns the one written file, or an empty path when the export gave none or more than one,
    // so callers can assert on empty().
    fs::path Export(Runde runde = Runde::Saison) {
        const std::vector<fs::path> dateien = DatenbankExport(u.a(), {runde, u.ordner / "Aus"});
        return dateien.size() == 1 ? dateien[0] : fs::path();
    }
};

TEST(DatenbankExport, DieMusterligaKommtMitAllenZeilenAn) {
    Umgebung u;
    // The expected counts are taken from the loaded data itself, so the test does not depend on
    // how many rows the sample holds.
    ASSERT_EQ(LigaDateiLesen(Quelldatei("Files/Test.Lga"), u.liga()), Lesestatus::Ok);
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
    const LigaDaten& L = u.liga();
    int teams = 0, spieler = 0, zuordnungen = 0, paarungen = 0, komplett = 0;
    for (int t = 1; t <= kTeams; ++t) {
        if (!L.team(t).belegt()) continue;
        ++teams;
        // Each squad entry with a non-zero player is one SpielerZuordnung row.
        for (const KaderEintrag& k : L.team(t).Kader) zuordnungen += k.Spieler != 0;
    }
    for (int p = 1; p <= kSpielerSlots; ++p) spieler += !L.spieler(p).Nachname.leer();
    int h = 0, m = 0;  // the first complete match
    // Rounds and slots are walked in order, so h and m end at the complete match with the lowest
    // round and, within it, the lowest slot.
    for (int r = 1; r <= kRunden; ++r)
        for (int s = 1; s <= kSpielSlots; ++s) {
            if (!L.spiel(r, s).belegt()) continue;
            ++paarungen;
            if (L.spiel(r, s).Status != kStatusKomplett) continue;
            ++komplett;
            if (h == 0) h = r, m = s;
        }
    ASSERT_GT(komplett, 0);

    const fs::path datei = DatenbankExport(u.a(), {Runde::Saison, u.ordner / "Aus"}).at(0);
    EXPECT_EQ(Anzahl(datei, "Teams"), teams);
    EXPECT_EQ(Anzahl(datei, "Spieler"), spieler);
    EXPECT_EQ(Anzahl(datei, "SpielerZuordnung"), zuordnungen);
    EXPECT_EQ(Anzahl(datei, "Paarungen"), paarungen);
    // Round times 1000 plus the pair id gives one key per match (round 2, pair 5 gives 2005). The
    // count is therefore the number of matches with game rows, which must equal the complete ones.
    EXPECT_EQ(std::stoi(Wert(datei, "SELECT COUNT(DISTINCT Runde*1000+PaarID) FROM Einzel")),
              komplett);

    // The games of one match: as many as the score counts, each winner as its result code.
    const SpielDaten& sp = L.spiel(h, m);
    const std::vector<std::string> zeilen = Abfrage(
        datei, "SELECT Spielpos, SatzA, SatzB, PunkteA, PunkteB FROM Einzel WHERE Runde=" +
                   std::to_string(h) + " AND PaarID=" + std::to_string(m) + " ORDER BY Spielpos");
    // There may be more rows than decided games, but each game counted in the score must have a
    // row.
    ASSERT_GE(static_cast<int>(zeilen.size()), sp.SpieleHeim + sp.SpieleGast);
    int gewonnenHeim = 0, gewonnenGast = 0;
    for (const std::string& z : zeilen) {
        // A row ending in 1|0 has PunkteA 1 and PunkteB 0, a home win; 0|1 is an away win; other
        // rows count for neither side.
        gewonnenHeim += z.ends_with("|1|0");
        gewonnenGast += z.ends_with("|0|1");
    }
    EXPECT_EQ(gewonnenHeim, sp.SpieleHeim);
    EXPECT_EQ(gewonnenGast, sp.SpieleGast);
    EXPECT_EQ(Wert(datei, "SELECT HeimteamID || '-' || AuswTeamID FROM Paarungen WHERE Runde=" +
                              std::to_string(h) + " AND ID=" + std::to_string(m)),
              std::to_string(sp.HeimTeam) + "-" + std::to_string(sp.GastTeam));
}

TEST(DatenbankExport, EinSpielKommtMitSpielernSaetzenUndPunktenAn) {
    Liga l;
    // Traced through the expected rows, codes 1, 2 and 3 give home wins 3:0, 3:1 and 3:2, and
    // codes 5 and 6 give away wins 1:3 and 0:3, so the match ends 3 to 2.
    l.Gespielt(1, 1, {1, 5, 2, 6, 3});
    const fs::path datei = l.Export();
    ASSERT_FALSE(datei.empty());
    const std::string h1 = std::to_string(l.h1), h2 = std::to_string(l.h2);
    const std::string g1 = std::to_string(l.g1), g2 = std::to_string(l.g2);
    // Single games leave SplA2 and SplB2 at 0. The doubles row has Doppel 1 and all four players.
    // Game 1 pairs h1 with g2, game 2 pairs h2 with g1.
    EXPECT_EQ(Abfrage(datei,
                      "SELECT Runde, PaarID, Spielpos, Doppel, SplA1, SplA2, SplB1, SplB2, SatzA, "
                      "SatzB, PunkteA, PunkteB, Kampflos FROM Einzel ORDER BY Spielpos"),
              (std::vector<std::string>{
                  "1|1|1|0|" + h1 + "|0|" + g2 + "|0|3|0|1|0|0",
                  "1|1|2|0|" + h2 + "|0|" + g1 + "|0|1|3|0|1|0",
                  "1|1|3|1|" + h1 + "|" + h2 + "|" + g1 + "|" + g2 + "|3|1|1|0|0",
                  "1|1|4|0|" + h1 + "|0|" + g1 + "|0|0|3|0|1|0",
                  "1|1|5|0|" + h2 + "|0|" + g2 + "|0|3|2|1|0|0",
              }));
    // PunkteHeim and PunkteAusw are the games each side won: 3 and 2.
    EXPECT_EQ(Wert(datei,
                   "SELECT ID, Runde, SpielNr, Datum, Zeit, HeimteamID, AuswTeamID, "
                   "PunkteHeim, PunkteAusw, Kampflos FROM Paarungen"),
              "1|1|1|2025-09-12|19:30|1|2|3|2|0");
}

TEST(DatenbankExport, TexteUndMerkmaleKommenUnveraendertAn) {
    Liga l;
    const fs::path datei = l.Export();
    ASSERT_FALSE(datei.empty());
    // Empty texts print as empty fields and NULL prints as NULL, so the empty SpielerNummer and
    // Ersatzteam fields below are empty strings, not NULL.
    EXPECT_EQ(Abfrage(datei, "SELECT ID, Teamname, TeamNr FROM Teams ORDER BY ID"),
              (std::vector<std::string>{"1|SF D'dorf|2", "2|Grün-Weiß|1"}));
    // Weiblich stays 0 whatever the player's mark says.
    EXPECT_EQ(Abfrage(datei,
                      "SELECT ID, SpielerNachname, SpielerVorname, Jugend, SES, Sperre, RES, "
                      "Weiblich, SpielerNummer FROM Spieler ORDER BY ID"),
              (std::vector<std::string>{
                  std::to_string(l.h1) + "|O'Brien|Seán|1|0|0|0|0|",
                  std::to_string(l.h2) + "|Müller|Jörg|0|0|0|0|0|0815",
                  std::to_string(l.g1) + "|Weiß|Änne|0|0|1|0|0|",
                  std::to_string(l.g2) + "|Schulz|Ute|0|1|0|1|0|",
              }));
    // SplPosition follows the squad order, and only h2's squad place carries the substitute mark.
    EXPECT_EQ(Abfrage(datei,
                      "SELECT SpielerID, TeamID, SplPosition, Ersatzspieler, Ersatzteam "
                      "FROM SpielerZuordnung ORDER BY TeamID, SplPosition"),
              (std::vector<std::string>{
                  std::to_string(l.h1) + "|1|1|0|",
                  std::to_string(l.h2) + "|1|2|1|E1",
                  std::to_string(l.g1) + "|2|1|0|",
                  std::to_string(l.g2) + "|2|2|0|",
              }));
}

TEST(DatenbankExport, GeburtsdatumNurWennDieLigaEsVerlangtUndEsLesbarIst) {
    struct Fall {
        int pflicht;
        const char* gespeichert;
        const char* erwartet;
    };
    // A value appears only with the requirement on and a readable day.month.year date. Without the
    // requirement, a bare year, an impossible day and an empty text all give NULL.
    for (const Fall& f :
         {Fall{1, "05.03.1976", "1976-03-05"}, Fall{0, "05.03.1976", "NULL"},
          Fall{1, "1976", "NULL"}, Fall{1, "31.02.1976", "NULL"}, Fall{1, "", "NULL"}}) {
        // A fresh league per case keeps one case's settings and file away from the next.
        Liga l;
        l.u.liga().Einstellungen.GebDatumPflicht = static_cast<u8>(f.pflicht);
        l.u.liga().spieler(l.h1).GebDatum.set(f.gespeichert);
        const fs::path datei = l.Export();
        EXPECT_EQ(Wert(datei, "SELECT GebDatum FROM Spieler WHERE ID=" + std::to_string(l.h1)),
                  f.erwartet)
            << f.pflicht << " " << f.gespeichert;
    }
}

TEST(DatenbankExport, KampflosePaarungenZaehlenDieKampflosSpiele) {
    struct Fall {
        int art;
        const char* punkte;  // PunkteHeim|PunkteAusw|Kampflos
    };
    // Schnell records 2:1, and art 0 keeps it with Kampflos 0. Arts 1, 2 and 3 replace it with
    // 0:3, 3:0 and 0:0 and set Kampflos 1.
    for (const Fall& f : {Fall{0, "2|1|0"}, Fall{1, "0|3|1"}, Fall{2, "3|0|1"}, Fall{3, "0|0|1"}}) {
        Liga l;
        // The date text is not a date, so Datum is expected as NULL.
        SpielDaten& sp = l.bau.Spiel(1, 4, l.heim, l.gast, "kein Datum");
        LigaBauer::Schnell(sp, 2, 1);
        sp.Kampflos = static_cast<u8>(f.art);
        const fs::path datei = l.Export();
        EXPECT_EQ(Wert(datei, "SELECT PunkteHeim, PunkteAusw, Kampflos, Datum FROM Paarungen"),
                  std::string(f.punkte) + "|NULL")
            << f.art;
        // Only a complete report has games.
        EXPECT_EQ(Anzahl(datei, "Einzel"), 0);
    }
}

TEST(DatenbankExport, NachEinemDoppeltKampflosenSpielFolgenDieWeiterenSpiele) {
    Liga l;
    // Each team gets its pseudo-player, whose number must fit the u8 lineup entry.
    const int kh = l.bau.Kampflos(l.heim);
    const int kg = l.bau.Kampflos(l.gast);
    // Position 2 is the pseudo-player on both sides, position 1 away too: game 2 (2 against 1)
    // is given away by both and has no result; the score counts games 1, 3 and 4.
    SpielDaten& sp = l.Gespielt(1, 1, {1, 0, 2, 4});
    // Lineup entries replaced after Gespielt leave the doubles pairs set there untouched, which is
    // why game 3 is still played by real players.
    sp.Aufstellung[0][1] = static_cast<u8>(kh);
    sp.Aufstellung[1][0] = static_cast<u8>(kg);
    sp.Aufstellung[1][1] = static_cast<u8>(kg);
    // Pseudo-players come out as player 0, and each game against one carries Kampflos 1.
    const fs::path datei = l.Export();
    const std::string h1 = std::to_string(l.h1);
    // Game 5 (2 against 2) is given away by both as well, but lies beyond the games the
    // double walkover of game 2 adds.
    EXPECT_EQ(Abfrage(datei,
                      "SELECT Spielpos, SplA1, SplB1, Kampflos FROM Einzel ORDER BY "
                      "Spielpos"),
              (std::vector<std::string>{
                  "1|" + h1 + "|0|1",
                  "2|0|0|1",
                  "3|" + h1 + "|" + std::to_string(l.g1) + "|0",
                  "4|" + h1 + "|0|1",
              }));
}

TEST(DatenbankExport, DieRundeGrenztPaarungenUndSpieleEinUndNummeriertWeiter) {
    Liga l;
    // 120 Hinrunde slots in use.
    for (int s = 1; s <= 120; ++s) l.bau.Spiel(1, s, l.heim, l.gast, "01.10.2025");
    // Slot 1 of round 1 is rebuilt as a complete match; the other slots have no games.
    l.Gespielt(1, 1, {1, 1, 1});
    l.Gespielt(2, 1, {4, 4, 4});
    l.bau.Spiel(2, 2, l.gast, l.heim);

    const fs::path rueck = l.Export(Runde::Rueckrunde);
    EXPECT_EQ(rueck.filename(), "Kreisliga_Rückrunde_20260315.sqlite");
    // ID stays the slot within the round, while SpielNr runs on across rounds.
    EXPECT_EQ(Abfrage(rueck, "SELECT Runde, ID, SpielNr FROM Paarungen ORDER BY ID"),
              (std::vector<std::string>{"2|1|121", "2|2|122"}));
    EXPECT_EQ(Wert(rueck, "SELECT DISTINCT Runde || '/' || PaarID FROM Einzel"), "2/1");
    // Teams, players and assignments are always whole.
    EXPECT_EQ(Anzahl(rueck, "Spieler"), 4);

    const fs::path hin = l.Export(Runde::Hinrunde);
    EXPECT_EQ(hin.filename(), "Kreisliga_Hinrunde_20260315.sqlite");
    EXPECT_EQ(Anzahl(hin, "Paarungen"), 120);
    EXPECT_EQ(Wert(hin, "SELECT DISTINCT Runde || '/' || PaarID FROM Einzel"), "1/1");

    const fs::path saison = l.Export(Runde::Saison);
    EXPECT_EQ(saison.filename(), "Kreisliga_20260315.sqlite");
    // The season file holds both rounds: 120 plus 2 rows.
    EXPECT_EQ(Anzahl(saison, "Paarungen"), 122);

    // With its own match numbers the league's prefix goes in front of them.
    l.u.liga().Einstellungen.SpielNrAnzeigen = 1;
    l.u.liga().Einstellungen.SpielNrPrefix.set("KL-");
    l.u.liga().spiel(2, 2).SpielNr.set("7");
    EXPECT_EQ(Wert(l.Export(Runde::Rueckrunde), "SELECT SpielNr FROM Paarungen WHERE ID=2"),
              "KL-7");
}

TEST(DatenbankExport, EineLigaOhneTeamsGibtLeereTabellen) {
    Umgebung u;
    u.liga().Einstellungen.DateiName.set("Leer");
    // An empty target folder sends the file to the configured export folder.
    const std::vector<fs::path> dateien = DatenbankExport(u.a(), {Runde::Saison, {}});
    ASSERT_EQ(dateien.size(), 1u);
    EXPECT_EQ(dateien[0].parent_path(), u.a().pfade.Pfad_Export);
    // All five tables exist even without rows; Anzahl would throw on a missing one.
    for (const char* tabelle : {"Teams", "Spieler", "SpielerZuordnung", "Paarungen", "Einzel"})
        EXPECT_EQ(Anzahl(dateien[0], tabelle), 0) << tabelle;
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST(DatenbankExport, DerLigaDatensatzBleibtUnveraendert) {
    Liga l;
    l.Gespielt(1, 1, {1, 5, 2, 6, 3});
    // A match naming a free catalogue slot must not switch the league's system.
    l.u.liga().Einstellungen.SystemVariabel = 1;
    // Spielsystem 9 names a slot never filled, since only slot 1 was registered.
    l.Gespielt(2, 1, {1, 1, 1}).Spielsystem = 9;
    // The copy is taken before all three exports and compared byte for byte afterwards, so any
    // field left changed shows up.
    const auto vorher = std::make_unique<LigaDaten>(l.u.liga());
    for (const Runde r : {Runde::Saison, Runde::Hinrunde, Runde::Rueckrunde})
        ASSERT_FALSE(l.Export(r).empty());
    EXPECT_EQ(std::memcmp(vorher.get(), &l.u.liga(), sizeof(LigaDaten)), 0);
    EXPECT_TRUE(l.u.benutzer.protokoll.empty());
}

TEST(DatenbankExport, EinMisslungenesSchreibenHinterlaesstKeineHalbeDatei) {
    Liga l;
    l.Gespielt(1, 1, {1, 5, 2, 6, 3});
    const fs::path ordner = l.u.ordner / "Aus";
    // A folder holds the final name: the finished file cannot take its place.
    const fs::path ziel = ordner / DatenbankDateiName(l.u.a(), Runde::Saison);
    fs::create_directories(ziel);
    DateiSchreiben(ziel / "alt.txt", "alt");
    EXPECT_TRUE(DatenbankExport(l.u.a(), {Runde::Saison, ordner}).empty());
    ASSERT_EQ(l.u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(l.u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    EXPECT_TRUE(
        l.u.benutzer.protokoll[0].text.starts_with("Der Datenbank Export ist fehlgeschlagen"));
    std::vector<fs::path> rest;
    // The only entry left is the blocking folder, so no temporary or partial database remains
    // beside it.
    for (const auto& e : fs::directory_iterator(ordner)) rest.push_back(e.path());
    EXPECT_EQ(rest, std::vector<fs::path>{ziel});
    EXPECT_EQ(DateiInhalt(ziel / "alt.txt"), "alt");

    // A name that would lead out of the export folder is refused before anything is written.
    l.u.liga().Einstellungen.DateiName.set("../weg");
    // The refusal logs a second message, and no file appears in the folder above.
    EXPECT_TRUE(DatenbankExport(l.u.a(), {Runde::Saison, ordner}).empty());
    EXPECT_EQ(l.u.benutzer.protokoll.size(), 2u);
    EXPECT_FALSE(fs::exists(l.u.ordner / "weg_20260315.sqlite"));
}

}  // namespace
}  // namespace zemo::test
