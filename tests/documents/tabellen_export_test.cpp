// The spreadsheet export read back by a real spreadsheet reader (openpyxl): the seven sheets
// with their titles, headers, widths and frames, the table in ranking order as the computation
// gives it, the schedules with every kind of result, the rankings, addresses and team
// statistics; texts that must keep their form are text cells; the league record stays as it
// was, and a failed write leaves no file behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/namen.h"
#include "core/team_nr_text.h"
#include "core/wochentag.h"
#include "documents/tabellen_export.h"
#include "hilfe/beispielliga.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/rechnen.h"

namespace zemo::test {
namespace {

namespace fs = std::filesystem;

struct GeleseneZelle {
    char art = 's';  // s text, n number, d date
    bool fett = false;
    bool rahmen = false;
    double groesse = 0;
    std::string wert;
};

struct GelesenesBlatt {
    std::string titel;
    std::map<std::pair<int, int>, GeleseneZelle> zellen;
    std::vector<std::string> verbunden;
    std::map<int, double> breiten;  // column -> width as stored

    const GeleseneZelle* Zelle(int zeile, int spalte) const {
        const auto it = zellen.find({zeile, spalte});
        return it == zellen.end() ? nullptr : &it->second;
    }
    std::string Wert(int zeile, int spalte) const {
        const GeleseneZelle* z = Zelle(zeile, spalte);
        return z ? z->wert : "";
    }
    std::vector<std::string> Zeile(int zeile, int spalten) const {
        std::vector<std::string> w;
        for (int s = 1; s <= spalten; ++s) w.push_back(Wert(zeile, s));
        return w;
    }
    bool Verbunden(const std::string& bereich) const {
        return std::find(verbunden.begin(), verbunden.end(), bereich) != verbunden.end();
    }
    // The width as set: the reader gives it with the padding the file format adds.
    int Breite(int spalte) const {
        const auto it = breiten.find(spalte);
        return it == breiten.end() ? -1 : static_cast<int>(std::floor(it->second));
    }
    int LetzteZeile() const {
        int z = 0;
        for (const auto& [pos, zelle] : zellen) z = std::max(z, pos.first);
        return z;
    }
};

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::stringstream s(zeile);
    std::string feld;
    while (std::getline(s, feld, '\t')) f.push_back(feld);
    if (!zeile.empty() && zeile.back() == '\t') f.emplace_back();
    return f;
}

std::vector<GelesenesBlatt> MappeLesen(const fs::path& datei) {
    const fs::path skript = fs::path(ZEMO_TESTDATEN).parent_path() / "documents/mappe_lesen.py";
    const std::string befehl =
        "/usr/bin/python3 '" + skript.string() + "' '" + datei.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
    std::string ausgabe;
    char puffer[4096];
    while (rohr && std::fgets(puffer, sizeof puffer, rohr.get())) ausgabe += puffer;

    std::vector<GelesenesBlatt> blaetter;
    std::stringstream zeilen(ausgabe);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> f = Felder(zeile);
        if (f.size() == 3 && f[0] == "B") {
            blaetter.push_back({f[2], {}, {}, {}});
        } else if (f.size() == 8 && f[0] == "Z" && !blaetter.empty()) {
            blaetter.back().zellen[{std::stoi(f[1]), std::stoi(f[2])}] = {
                f[3][0], f[4] == "1", f[5] == "1", std::stod(f[6]), f[7]};
        } else if (f.size() == 2 && f[0] == "M" && !blaetter.empty()) {
            blaetter.back().verbunden.push_back(f[1]);
        } else if (f.size() == 4 && f[0] == "W" && !blaetter.empty()) {
            for (int s = std::stoi(f[1]); s <= std::stoi(f[2]); ++s)
                blaetter.back().breiten[s] = std::stod(f[3]);
        } else {
            ADD_FAILURE() << "unerwartete Ausgabe des Lesers: " << zeile;
        }
    }
    return blaetter;
}

std::string Zahl(long long z) { return std::to_string(z); }

// The shipped sample league: real teams, players and a played season.
class TabellenExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Beispielliga(u);
        u.liga().Einstellungen.DateiName.set("Bezirksliga");
    }

    std::vector<GelesenesBlatt> Exportieren(Runde runde = Runde::Saison) {
        const std::vector<fs::path> dateien = TabellenExport(u.a(), {.runde = runde, .Ziel = {}});
        EXPECT_EQ(dateien.size(), 1u);
        if (dateien.size() != 1) return {};
        EXPECT_EQ(dateien[0].parent_path(), u.a().pfade.Pfad_Export);
        auto blaetter = MappeLesen(dateien[0]);
        EXPECT_EQ(blaetter.size(), 7u);
        blaetter.resize(7);
        return blaetter;
    }

    // A copy of the application state for the computations the export is compared with.
    Anwendung& Kopie() {
        kopie = std::make_unique<Anwendung>(u.benutzer, u.uhr, u.a().pfade);
        *kopie->liga = u.liga();
        kopie->katalog = u.a().katalog;
        kopie->system = u.a().system;
        return *kopie;
    }

    // The table as the computation gives it, on a copy of the league.
    std::unique_ptr<Rechnen> Tabelle() {
        auto r = std::make_unique<Rechnen>(Kopie());
        r->TabelleBerechnen({});
        return r;
    }

    std::string Label(int t) {
        const TeamDaten& team = u.liga().team(t);
        return team.Vereinsname.get() + " " +
               TeamNrEintrag(NummerierungsZeile(u.liga()) + 2, team.TeamNr);
    }
    std::string Kurzname(int t) {
        const TeamDaten& team = u.liga().team(t);
        return team.Name.get() +
               (team.TeamNr > 1 ? " " + TeamNrEintrag(NummerierungsZeile(u.liga()), team.TeamNr)
                                : "");
    }

    Umgebung u;
    std::unique_ptr<Anwendung> kopie;
};

TEST_F(TabellenExportTest, SiebenBlaetterMitTitelnKoepfenUndBreiten) {
    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    const char* const titel[] = {"Tabelle",          "Hinrunde",         "Rückrunde",
                                 "Einzel Rangliste", "Doppel Rangliste", "Anschriften und Adressen",
                                 "Teamstatistiken"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(titel[i]);
        EXPECT_EQ(b[i].titel, titel[i]);
        EXPECT_EQ(b[i].Wert(1, 1), titel[i]);
        EXPECT_TRUE(b[i].Verbunden("A1:C1"));
        // Only the table keeps the workbook's own size for its title.
        EXPECT_EQ(b[i].Zelle(1, 1)->groesse, i == 0 ? 11 : 16);
    }

    struct Kopf {
        int blatt, zeile;
        std::vector<std::string> texte;
        std::vector<int> breiten;
        bool gerahmt;
    };
    const Kopf koepfe[] = {
        {0,
         3,
         {"Platz", "Verein", "Spiele", "S", "U", "N", "Sätze", "Spiele", "+/-", "Punkte"},
         {6, 22, 7, 3, 3, 3, 6, 7, 6, 7},
         true},
        {1,
         3,
         {"Nr", "Wochentag", "Datum", "Zeit", "Heimteam", "Auswärtsteam", "Ergebnis"},
         {7, 12, 10, 5, 25, 25, 8},
         true},
        {2,
         3,
         {"Nr", "Wochentag", "Datum", "Zeit", "Heimteam", "Auswärtsteam", "Ergebnis"},
         {7, 12, 10, 5, 25, 25, 8},
         true},
        {3,
         4,
         {"Platz", "Name", "Verein", "Spiele", "Spielbilanz", "Differenz"},
         {5, 26, 24, 8, 10, 10},
         false},
        {4,
         4,
         {"Platz", "Spieler 1", "Spieler 2", "Verein", "Spiele", "Spielbilanz", "Differenz"},
         {5, 26, 26, 24, 8, 11, 9},
         false},
        {5,
         4,
         {"Verein", "Name", "Straße", "PLZ/Ort", "Tel", "Mobil", "Fax", "Email", "Dienst"},
         {22, 22, 20, 20},
         false},
        {6, 0, {}, {7, 25, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, false},
    };
    for (const Kopf& k : koepfe) {
        SCOPED_TRACE(b[k.blatt].titel);
        for (std::size_t s = 0; s < k.texte.size(); ++s) {
            const GeleseneZelle* z = b[k.blatt].Zelle(k.zeile, static_cast<int>(s) + 1);
            ASSERT_NE(z, nullptr) << s;
            EXPECT_EQ(z->wert, k.texte[s]);
            EXPECT_TRUE(z->fett) << s;
            EXPECT_EQ(z->rahmen, k.gerahmt) << s;
        }
        for (std::size_t s = 0; s < k.breiten.size(); ++s)
            EXPECT_EQ(b[k.blatt].Breite(static_cast<int>(s) + 1), k.breiten[s]) << s;
    }
    EXPECT_EQ(b[5].Breite(8), 30);
    // Today's date beside the table's title.
    EXPECT_TRUE(b[0].Verbunden("H1:J1"));
    EXPECT_EQ(b[0].Zelle(1, 8)->art, 'd');
    EXPECT_EQ(b[0].Wert(1, 8), "15.03.2026");
}

TEST_F(TabellenExportTest, TabelleInRanglistenOrdnungWieDieBerechnung) {
    const auto r = Tabelle();
    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    ASSERT_GT(r->RangAnzahl, 2);
    for (int platz = 1; platz <= r->RangAnzahl; ++platz) {
        const int t = r->Rangfolge[platz];
        const TabellenZeile& z = r->Tabelle[t];
        const std::vector<std::string> erwartet = {
            Zahl(platz),
            Label(t),
            Zahl(z.Spiele),
            Zahl(z.Siege),
            Zahl(z.Unentschieden),
            Zahl(z.Niederlagen),
            Zahl(z.SaetzeGewonnen - z.SaetzeVerloren),
            Zahl(z.SpieleGewonnen) + ":" + Zahl(z.SpieleVerloren),
            Zahl(z.SpieleGewonnen - z.SpieleVerloren),
            u.liga().Einstellungen.Punkte == 1 ? Zahl(z.PlusPunkte) + ":" + Zahl(z.MinusPunkte)
                                               : Zahl(z.PlusPunkte)};
        EXPECT_EQ(b[0].Zeile(platz + 3, 10), erwartet) << platz;
        for (int s = 1; s <= 10; ++s) EXPECT_TRUE(b[0].Zelle(platz + 3, s)->rahmen) << s;
        // The game balance is text, the differences numbers a spreadsheet can sum.
        EXPECT_EQ(b[0].Zelle(platz + 3, 8)->art, 's');
        EXPECT_EQ(b[0].Zelle(platz + 3, 9)->art, 'n');
    }
    EXPECT_EQ(b[0].LetzteZeile(), r->RangAnzahl + 3);
}

TEST_F(TabellenExportTest, PunkteAlsPaarOderAlsZahl) {
    struct Fall {
        u8 punkte;
        char art;
    };
    for (const Fall f : {Fall{1, 's'}, Fall{2, 'n'}}) {
        SCOPED_TRACE(int(f.punkte));
        u.liga().Einstellungen.Punkte = f.punkte;
        const auto r = Tabelle();
        const TabellenZeile& erster = r->Tabelle[r->Rangfolge[1]];
        ASSERT_GT(erster.MinusPunkte, 0);
        const auto b = Exportieren();
        ASSERT_EQ(b.size(), 7u);
        EXPECT_EQ(b[0].Zelle(4, 10)->art, f.art);
        EXPECT_EQ(b[0].Wert(4, 10), f.punkte == 1
                                        ? Zahl(erster.PlusPunkte) + ":" + Zahl(erster.MinusPunkte)
                                        : Zahl(erster.PlusPunkte));
        fs::remove_all(u.a().pfade.Pfad_Export);
    }
}

TEST_F(TabellenExportTest, ZurueckgezogeneUndGestricheneTeamsOhnePlatzAmEnde) {
    struct Fall {
        bool zurueckgezogen;
        const char* text;
    };
    for (const Fall f : {Fall{true, "Zurückgezogen"}, Fall{false, "Gestrichen"}}) {
        SCOPED_TRACE(f.text);
        const int t = Tabelle()->Rangfolge[1];
        TeamDaten& team = u.liga().team(t);
        team.Zurueckgezogen = f.zurueckgezogen;
        team.Gestrichen = !f.zurueckgezogen;
        const auto r = Tabelle();
        const auto b = Exportieren();
        ASSERT_EQ(b.size(), 7u);
        const int letzte = r->RangAnzahl + 3;
        EXPECT_EQ(b[0].LetzteZeile(), letzte);
        for (int z = 4; z < letzte; ++z) {
            EXPECT_EQ(b[0].Wert(z, 1), Zahl(z - 3));
            EXPECT_NE(b[0].Wert(z, 2), Label(t));
        }
        EXPECT_EQ(b[0].Zeile(letzte, 3), (std::vector<std::string>{"", Label(t), f.text}));
        for (int s = 1; s <= 10; ++s) EXPECT_TRUE(b[0].Zelle(letzte, s)->rahmen) << s;
        team.Zurueckgezogen = 0;
        team.Gestrichen = 0;
        fs::remove_all(u.a().pfade.Pfad_Export);
    }
}

TEST_F(TabellenExportTest, SpielplanzeileWieImSatz) {
    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    for (int h : {1, 2}) {
        SCOPED_TRACE(h);
        int s = 1;
        while (!u.liga().spiel(h, s).belegt()) ++s;
        const SpielDaten& sp = u.liga().spiel(h, s);
        ASSERT_EQ(sp.Status, 0);
        ASSERT_EQ(sp.Kampflos, 0);
        const std::optional<double> datum = TextZuDatum(sp.Datum.get());
        ASSERT_TRUE(datum);
        const LigaEinstellungen& e = u.liga().Einstellungen;
        const std::string nr = e.SpielNrAnzeigen ? e.SpielNrPrefix.get() + sp.SpielNr.get()
                                                 : Zahl(h == 2 ? s + e.LetzteHinSpiel : s);
        EXPECT_EQ(b[h].Zeile(4, 7),
                  (std::vector<std::string>{nr, WochentagName(WochentagAbMontag(*datum)),
                                            DatumText(*datum), sp.Uhrzeit.get(),
                                            Kurzname(sp.HeimTeam), Kurzname(sp.GastTeam),
                                            Zahl(sp.SpieleHeim) + " : " + Zahl(sp.SpieleGast)}));
        EXPECT_EQ(b[h].Zelle(4, 3)->art, 'd');
        EXPECT_EQ(b[h].Zelle(4, 4)->art, 's');
        EXPECT_EQ(b[h].Zelle(4, 7)->art, 's');
    }
}

TEST_F(TabellenExportTest, ErgebnisseNachKampflosStatusUndVerlegung) {
    const int w = u.a().system.KampflosSpiele;
    ASSERT_GT(w, 0);
    struct Fall {
        u8 kampflos, status, heim, gast, verlegt;
        std::string text;
    };
    const Fall faelle[] = {
        {0, 3, 0, 0, 1, "Verlegt"},
        {0, 5, 9, 5, 1, "9 : 5 Vlg"},
        {0, 0, 7, 9, 0, "7 : 9"},
        {2, 3, 0, 0, 0, Zahl(w) + " : 0 *"},
        {1, 3, 0, 0, 0, "0 : " + Zahl(w) + " *"},
        {3, 3, 0, 0, 1, "0 : 0 * Vlg"},
        {0, 2, 4, 1, 0, ""},
    };
    u.liga().Einstellungen.SpielNrAnzeigen = 0;
    for (int i = 0; i < 7; ++i) {
        SpielDaten& sp = u.liga().spiel(1, i + 1);
        ASSERT_TRUE(sp.belegt());
        sp.Kampflos = faelle[i].kampflos;
        sp.Status = faelle[i].status;
        sp.SpieleHeim = faelle[i].heim;
        sp.SpieleGast = faelle[i].gast;
        sp.Verlegt = faelle[i].verlegt;
    }
    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(b[1].Wert(i + 4, 1), Zahl(i + 1));
        EXPECT_EQ(b[1].Wert(i + 4, 7), faelle[i].text) << i;
        EXPECT_TRUE(b[1].Zelle(i + 4, 7)->rahmen) << i;
    }
}

TEST_F(TabellenExportTest, EigeneSpielnummernOderSlotNummern) {
    LigaEinstellungen& e = u.liga().Einstellungen;
    e.LetzteHinSpiel = 56;
    u.liga().spiel(1, 1).SpielNr.set("7");
    u.liga().spiel(2, 1).SpielNr.set("12");
    struct Fall {
        u8 anzeigen;
        std::string hin, rueck;
        char art;
    };
    for (const Fall& f : {Fall{0, "1", "57", 'n'}, Fall{1, "K-7", "K-12", 's'}}) {
        SCOPED_TRACE(f.hin);
        e.SpielNrAnzeigen = f.anzeigen;
        e.SpielNrPrefix.set("K-");
        const auto b = Exportieren();
        ASSERT_EQ(b.size(), 7u);
        EXPECT_EQ(b[1].Wert(4, 1), f.hin);
        EXPECT_EQ(b[2].Wert(4, 1), f.rueck);
        EXPECT_EQ(b[2].Zelle(4, 1)->art, f.art);
        fs::remove_all(u.a().pfade.Pfad_Export);
    }
}

TEST_F(TabellenExportTest, UmfangBestimmtDateinameUndSpielplanblaetter) {
    struct Fall {
        Runde runde;
        const char* name;
        bool hin, rueck;
    };
    const Fall faelle[] = {
        {Runde::Saison, "Bezirksliga_20260315.xlsx", true, true},
        {Runde::Hinrunde, "Bezirksliga_Hinrunde_20260315.xlsx", true, false},
        {Runde::Rueckrunde, "Bezirksliga_Rückrunde_20260315.xlsx", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<fs::path> dateien = TabellenExport(u.a(), {.runde = f.runde, .Ziel = {}});
        ASSERT_EQ(dateien.size(), 1u);
        EXPECT_EQ(dateien[0], u.a().pfade.Pfad_Export / f.name);
        const auto b = MappeLesen(dateien[0]);
        ASSERT_EQ(b.size(), 7u);
        // A half not exported leaves its sheet empty.
        EXPECT_EQ(b[1].zellen.empty(), !f.hin);
        EXPECT_EQ(b[2].zellen.empty(), !f.rueck);
        EXPECT_EQ(b[1].titel, "Hinrunde");
        EXPECT_EQ(b[2].titel, "Rückrunde");
    }
}

TEST_F(TabellenExportTest, EinzelranglisteJePaarkreuzWieDieBerechnung) {
    const int gruppen = std::clamp(u.a().system.Paarkreuze, 1, 4);
    const int abschnitte = gruppen == 4 ? 2 : gruppen;
    ASSERT_GT(abschnitte, 1);
    const auto r = std::make_unique<Rechnen>(Kopie());
    r->BilanzBerechnen({.positionen = u.a().system.SpielerAnzahl, .paarweise = true});

    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    int zeile = 3;
    bool geteilterPlatz = false;
    for (int g = 1; g <= abschnitte; ++g) {
        SCOPED_TRACE(g);
        r->RanglistePK(g, u.liga().Einstellungen.MinEinzel);
        EXPECT_EQ(b[3].Wert(zeile, 1), g == 1            ? "Oberes Paarkreuz"
                                       : g == abschnitte ? "Unteres Paarkreuz"
                                                         : "Mittleres Paarkreuz");
        EXPECT_TRUE(b[3].Verbunden("A" + Zahl(zeile) + ":B" + Zahl(zeile)));
        zeile += 2;
        ASSERT_GT(r->RanglisteAnzahl(), 1);
        for (int platz = 1; platz <= r->RanglisteAnzahl(); ++platz, ++zeile) {
            const int p = r->Rangliste[platz];
            const SpielerBilanzZeile& z = r->SpielerBilanz[p];
            const long long s = z.Siege[g - 1], n = z.Niederlagen[g - 1];
            const SpielerBilanzZeile& vor = r->SpielerBilanz[r->Rangliste[std::max(1, platz - 1)]];
            const bool gleich = platz > 1 && vor.Siege[g - 1] == s && vor.Niederlagen[g - 1] == n;
            geteilterPlatz = geteilterPlatz || gleich;
            EXPECT_EQ(b[3].Zeile(zeile, 6),
                      (std::vector<std::string>{gleich ? "" : Zahl(platz), SpielerName(u.liga(), p),
                                                Label(TeamDesSpielers(u.liga(), p)),
                                                Zahl(z.Teilnahmen[g - 1]),
                                                Zahl(s) + " : " + Zahl(n), Zahl(s - n)}))
                << platz;
            EXPECT_EQ(b[3].Zelle(zeile, 5)->art, 's');
        }
        ++zeile;
    }
    EXPECT_TRUE(geteilterPlatz);
}

TEST_F(TabellenExportTest, AnschriftenBleibenTextUndHalleZweiZeilenTiefer) {
    int teams = 0;
    int erstes = 0;
    for (int t = 1; t <= kTeams; ++t)
        if (u.liga().team(t).belegt()) {
            ++teams;
            if (!erstes) erstes = t;
        }
    AnschriftDaten& fuehrer = u.liga().team(erstes).Anschriften[0];
    fuehrer.Name.set("Jörg Weiß");
    fuehrer.Telefon.set("0049511123");
    fuehrer.Mobil.set("0171 22");
    fuehrer.EMail.set("jw@example.org");
    AnschriftDaten& halle = u.liga().team(erstes).Anschriften[1];
    halle.Name.set("Halle Süd");
    halle.Telefon.set("0511000");

    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    const TeamDaten& team = u.liga().team(erstes);
    const std::string label =
        team.Vereinsname.get() + " " + TeamNrEintrag(NummerierungsZeile(u.liga()), team.TeamNr);
    EXPECT_EQ(b[5].Wert(3, 1), "Mannschaftsführer");
    EXPECT_TRUE(b[5].Verbunden("A3:C3"));
    const std::vector<std::string> zeile = b[5].Zeile(5, 9);
    EXPECT_EQ(zeile[0], label);
    EXPECT_EQ(zeile[1], "Jörg Weiß");
    EXPECT_EQ(zeile[4], "0049511123");
    EXPECT_EQ(zeile[5], "0171 22");
    EXPECT_EQ(zeile[7], "jw@example.org");
    EXPECT_EQ(b[5].Zelle(5, 5)->art, 's');

    const int halleZeile = 5 + teams + 1;
    EXPECT_EQ(b[5].Wert(halleZeile, 1), "Sporthalle");
    EXPECT_TRUE(b[5].Verbunden("A" + Zahl(halleZeile) + ":C" + Zahl(halleZeile)));
    EXPECT_EQ(b[5].Zeile(halleZeile + 1, 5),
              (std::vector<std::string>{"Verein", "Name", "Straße", "PLZ/Ort", "Tel"}));
    EXPECT_EQ(b[5].Zeile(halleZeile + 2, 5),
              (std::vector<std::string>{label, "Halle Süd", halle.Strasse.get(), halle.Ort.get(),
                                        "0511000"}));
    EXPECT_EQ(b[5].Zelle(halleZeile + 2, 5)->art, 's');
    EXPECT_EQ(b[5].LetzteZeile(), halleZeile + 1 + teams);
}

TEST_F(TabellenExportTest, TeamstatistikMitMarkenUndGekuerztenNamen) {
    int t = 1;
    while (!u.liga().team(t).belegt()) ++t;
    const int p = u.liga().team(t).Kader[0].Spieler;
    ASSERT_GT(p, 0);
    SpielerDaten& sp = u.liga().spieler(p);
    sp.Vorname.set("Ägidius-Maximilian");
    sp.Nachname.set("Müller-Lüdenscheidt");
    sp.Sperrvermerk = 1;
    sp.Jugend = 1;
    u.liga().team(t).AufstellungAktiv[0] = 0;

    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    const TeamDaten& team = u.liga().team(t);
    EXPECT_EQ(b[6].Wert(3, 1), Label(t));
    EXPECT_TRUE(b[6].Zelle(3, 1)->fett);
    EXPECT_EQ(b[6].Zelle(3, 1)->groesse, 12);
    EXPECT_EQ(b[6].Wert(4, 1), "1");
    EXPECT_EQ(b[6].Wert(4, 2), "Äg. Müller-Lüdenscheidt");
    EXPECT_EQ(b[6].Wert(4, 3), "(SPV) (JFG)");
    // The roster order below the first player.
    int zeile = 5;
    for (int k = 1; k < kKaderPlaetze && team.Kader[k].Spieler != 0; ++k) {
        if (team.Kader[k].ErsatzKenn != 0) break;
        EXPECT_EQ(b[6].Wert(zeile, 1), Zahl(k + 1));
        EXPECT_EQ(b[6].Wert(zeile, 2), SpielerName(u.liga(), team.Kader[k].Spieler));
        ++zeile;
    }
}

// A substitute without games in the period is left out; the walkover pseudo-player is named
// as such, without a first name.
TEST_F(TabellenExportTest, TeamstatistikOhneErsatzOhneSpieleMitKampflos) {
    int t = 1;
    while (!u.liga().team(t).belegt()) ++t;
    TeamDaten& team = u.liga().team(t);
    team.AufstellungAktiv[0] = 0;
    int frei = 0;
    while (team.Kader[frei].Spieler != 0) ++frei;
    ASSERT_LT(frei + 2, kKaderPlaetze);
    int p = 1;
    auto neuerSpieler = [&](const char* nachname, const char* vorname) {
        while (u.liga().spieler(p).belegt()) ++p;
        u.liga().spieler(p).Nachname.set(nachname);
        u.liga().spieler(p).Vorname.set(vorname);
        return p;
    };
    team.Kader[frei] = {static_cast<u8>(neuerSpieler("Kampflos", "0")), 0, {}};
    team.Kader[frei + 1] = {static_cast<u8>(neuerSpieler("Ohnespiel", "Otto")), 1, {}};
    team.Kader[frei + 1].Ersatz.set("II/9");

    const auto b = Exportieren();
    ASSERT_EQ(b.size(), 7u);
    int zeile = 4;
    while (!b[6].Wert(zeile, 2).empty() && b[6].Wert(zeile, 2) != "Kampflos") ++zeile;
    EXPECT_EQ(b[6].Zeile(zeile, 4),
              (std::vector<std::string>{Zahl(frei + 1), "Kampflos", "", "0"}));
    for (const auto& [pos, zelle] : b[6].zellen) EXPECT_NE(zelle.wert, "Otto Ohnespiel");
}

TEST_F(TabellenExportTest, LigaBleibtUnveraendert) {
    // What the computations would put right in the record they read: a match without its
    // game system and a stale set count.
    SpielDaten& sp = u.liga().spiel(1, 1);
    ASSERT_EQ(sp.Status, 0);
    sp.Spielsystem = 0;
    sp.SaetzeHeim = static_cast<u8>(sp.SaetzeHeim + 1);
    const std::string vorher(reinterpret_cast<const char*>(&u.liga()), sizeof(LigaDaten));
    const int system = u.a().system.SystemNr;
    for (Runde runde : {Runde::Saison, Runde::Hinrunde, Runde::Rueckrunde})
        ASSERT_EQ(TabellenExport(u.a(), {.runde = runde, .Ziel = {}}).size(), 1u);
    EXPECT_EQ(std::memcmp(vorher.data(), &u.liga(), sizeof(LigaDaten)), 0);
    EXPECT_EQ(u.a().system.SystemNr, system);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

TEST_F(TabellenExportTest, FehlgeschlagenesSchreibenHinterlaesstNichts) {
    const fs::path ordner = u.ordner / "Ziel";
    fs::create_directories(ordner);
    // A folder where the workbook should go: the finished file cannot take its name.
    const fs::path imWeg = ordner / "Bezirksliga_20260315.xlsx";
    fs::create_directories(imWeg);
    // A file where the export folder should be.
    const fs::path keinOrdner = u.ordner / "Datei";
    DateiSchreiben(keinOrdner, "x");

    for (const fs::path& ziel : {ordner, keinOrdner / "Unter"}) {
        SCOPED_TRACE(ziel.string());
        u.benutzer.protokoll.clear();
        EXPECT_TRUE(TabellenExport(u.a(), {.runde = Runde::Saison, .Ziel = ziel}).empty());
        ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
        EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
        EXPECT_EQ(u.benutzer.protokoll[0].text.rfind("Der Excel Export ist fehlgeschlagen.\r", 0),
                  0u);
    }
    std::vector<fs::path> inhalt;
    for (const auto& e : fs::directory_iterator(ordner)) inhalt.push_back(e.path());
    EXPECT_EQ(inhalt, std::vector<fs::path>{imWeg});
    EXPECT_TRUE(fs::is_empty(imWeg));
    EXPECT_EQ(DateiInhalt(keinOrdner), "x");
}

TEST_F(TabellenExportTest, ErsetztEineAeltereMappeGleichenNamens) {
    const fs::path alt = u.a().pfade.Pfad_Export / "Bezirksliga_20260315.xlsx";
    DateiSchreiben(alt, "alt");
    ASSERT_EQ(TabellenExport(u.a(), {}).size(), 1u);
    EXPECT_EQ(MappeLesen(alt).size(), 7u);
    std::vector<fs::path> inhalt;
    for (const auto& e : fs::directory_iterator(u.a().pfade.Pfad_Export))
        inhalt.push_back(e.path());
    EXPECT_EQ(inhalt, std::vector<fs::path>{alt});
}

}  // namespace
}  // namespace zemo::test
