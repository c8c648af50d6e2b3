// The match report dialog up to saving: opening and its modes, the date and time fields, the
// rosters with their marks and eligibility, line-up and doubles, the options of the line-up
// tab, walkover and quick score panels, the automatic "KL" boxes and the small handlers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "results/spiel_bau.h"
#include "results/spiel_eig.h"
#include "teams/neuer_spieler.h"
#include "teams/spieler_neu_sort.h"

namespace zemo {
namespace {

using namespace spiel_eig_text;

// Test fixture for SpielEig. The helpers below read the dialog's public state directly, so every
// test checks outcomes on fields rather than on drawn controls.
class SpielEigTest : public ::testing::Test, protected test::SpielBau {
protected:
    // Builds a fresh dialog from the current data with h and s passed through unchanged. Tests
    // change L and open again to see how construction reacts. Assigning a new pointer to d
    // destroys the previous dialog.
    std::unique_ptr<SpielEig> Oeffnen(int h, int s) { return std::make_unique<SpielEig>(a, h, s); }

    // Returns a copy of the display rows of one roster side. Side 0 is the home team's list and
    // side 1 the away team's list, as the tests use them.
    std::vector<std::string> Zeilen(const SpielEig& d, int seite) { return d.Kader[seite].Zeilen; }
    // Returns the selected line-up as player numbers in list order, as Kader::Aufstellung()
    // reports them. For example, a stored selection of players 6 and 7 in a roster listed 7,1,6,2
    // comes back as {7, 6}.
    std::vector<int> Auswahl(const SpielEig& d, int seite) { return d.Kader[seite].Aufstellung(); }
};

// --- opening ------------------------------------------------------------------------------

TEST_F(SpielEigTest, VorhandenesSpielOeffnetVollUndZeigtAufstellungBeiStatus3) {
    // The fixture's stored pairing opens with no message at all; any warning on construction would
    // show up here.
    auto d = Oeffnen(1, 1);
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_EQ(d->Modus, SpielEigModus::Voll);
    EXPECT_EQ(d->Caption, "ZEMO - Spielpaarung und Ergebniss bearbeiten");
    EXPECT_EQ(d->Seite, kSeiteAufstellung);
    // Index 0 is an empty entry meaning "no team", so team indices start at 1: HeimIndex 1 is TTC
    // Nord and GastIndex 2 is SV Süd.
    EXPECT_EQ(d->TeamItems,
              (std::vector<std::string>{"", "TTC Nord", "SV Süd", "TTC Nord (II)", "Post SV"}));
    EXPECT_EQ(d->HeimIndex, 1);
    EXPECT_EQ(d->GastIndex, 2);
    // In full mode both team selectors stay locked; only a new pairing enables them.
    EXPECT_FALSE(d->HeimVrnBox.Enabled);
    EXPECT_FALSE(d->AuswVrnBox.Enabled);
    EXPECT_TRUE(d->Speichern.Visible);
    EXPECT_TRUE(d->SpielLoeschen.Enabled);
    EXPECT_TRUE(d->HeimrechtTauschen.Enabled);
    EXPECT_TRUE(d->ErgebnisLoeschen.Visible);
    EXPECT_EQ(d->Datum, DatumWert(2025, 10, 4));
    // The weekday label carries its own trailing comma.
    EXPECT_EQ(d->Wochentag, "Samstag,");
    EXPECT_EQ(d->UhrZeit, "20:00");
    // A quick score is stored as its index, which is the score plus one because of the leading
    // blank. For example, 5 home games give index 6 and 2 away games give index 3.
    EXPECT_EQ(d->MeldekopfItems, (std::vector<std::string>{"", "0", "1", "2", "3", "4", "5"}));
    // Walkover index 1 is the home team, 2 the away team and 3 both teams; the score texts in the
    // walkover test follow this order.
    EXPECT_EQ(d->KampflosItems,
              (std::vector<std::string>{" ", "Heimteam", "Auswärtsteam", "Beide Mannschaften"}));
    // Only the three doubles of the system and its nine games.
    EXPECT_TRUE(d->DoppelSichtbar[2]);
    // Rows 0 to 2 hold the doubles and are italic, rows 3 to 8 hold the singles, and row 9 onward
    // is hidden for this system.
    EXPECT_TRUE(d->Raster.Zeilen[8].Visible);
    EXPECT_FALSE(d->Raster.Zeilen[9].Visible);
    EXPECT_TRUE(d->Raster.Zeilen[0].Kursiv);
    EXPECT_FALSE(d->Raster.Zeilen[3].Kursiv);
}

// Each status opens on a fixed tab: 0 and 2 open results, 1 and 3 open the line-up, and 4 and 5
// open the game data.
TEST_F(SpielEigTest, ErsteSeiteFolgtDemStatus) {
    const struct {
        int status;
        int seite;
    } faelle[] = {{0, kSeiteErgebnisse},  {1, kSeiteAufstellung}, {2, kSeiteErgebnisse},
                  {3, kSeiteAufstellung}, {4, kSeiteSpieldaten},  {5, kSeiteSpieldaten}};
    for (const auto& f : faelle) {
        // The status is written into the record before opening, because the first tab is chosen
        // only during construction.
        L.spiel(1, 1).Status = static_cast<u8>(f.status);
        auto d = Oeffnen(1, 1);
        EXPECT_EQ(d->Seite, f.seite) << "Status " << f.status;
    }
}

TEST_F(SpielEigTest, TeamOhneSpielerOeffnetEingeschraenkt) {
    // A pairing whose away side has no players opens in restricted mode with a single
    // kKeineSpieler message and stays on the game-data tab.
    auto d = Oeffnen(1, 3);
    EXPECT_EQ(texte(), std::vector<std::string>{kKeineSpieler});
    EXPECT_EQ(d->Modus, SpielEigModus::Eingeschraenkt);
    EXPECT_EQ(d->Caption, "ZEMO - Spielpaarung und Ergebniss bearbeiten");
    EXPECT_EQ(d->Seite, kSeiteSpieldaten);
    EXPECT_EQ(d->GastIndex, 4);
    // Each locked tab is tried on its own after clearing the log. Each click must produce exactly
    // one kBereichGesperrt message and leave Seite unchanged.
    for (int seite : {kSeiteAufstellung, kSeiteErgebnisse, kSeiteBericht}) {
        b.protokoll.clear();
        d->TabClick(seite);
        EXPECT_EQ(texte(), std::vector<std::string>{kBereichGesperrt});
        EXPECT_EQ(d->Seite, kSeiteSpieldaten);
    }
    // The message uses \r as its line break, so the text is compared character for character,
    // including the space before the colon.
    EXPECT_EQ(std::string(kBereichGesperrt),
              "Dieser Bereich steht nur zur Verfügung für :\r\r- Gespeicherte Spiele\r- Teams mit "
              "mindestens einem Spieler");
}

TEST_F(SpielEigTest, NeuePaarungOeffnetLeerMitHeutigemDatum) {
    // Opening with s = 0 creates a new pairing. The date defaults to today (15.03.2026 in these
    // tests), and the picker range here runs from 1.1.2025 to 31.12.2026.
    auto d = Oeffnen(1, 0);
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_EQ(d->Modus, SpielEigModus::NeuePaarung);
    EXPECT_EQ(d->Caption, "ZEMO - Neue Spielpaarung hinzufügen");
    EXPECT_EQ(d->Datum, DatumWert(2026, 3, 15));
    EXPECT_EQ(d->DatumMin, DatumWert(2025, 1, 1));
    EXPECT_EQ(d->DatumMax, DatumWert(2026, 12, 31));
    EXPECT_TRUE(d->HeimVrnBox.Enabled);
    EXPECT_TRUE(d->AuswVrnBox.Enabled);
    EXPECT_EQ(d->HeimIndex, 0);
    EXPECT_EQ(d->GastIndex, 0);
    // Delete, swap home right, clear result, report and save all stay off until the pairing has
    // been saved and both teams are chosen.
    EXPECT_FALSE(d->SpielLoeschen.Enabled);
    EXPECT_FALSE(d->HeimrechtTauschen.Enabled);
    EXPECT_FALSE(d->ErgebnisLoeschen.Visible);
    EXPECT_FALSE(d->BerichtMemo.Enabled);
    EXPECT_FALSE(d->Speichern.Visible);
    EXPECT_EQ(d->KampflosIndex, 0);
    // The line-up tab is refused for an unsaved pairing, exactly as in restricted mode.
    d->TabClick(kSeiteAufstellung);
    EXPECT_EQ(texte(), std::vector<std::string>{kBereichGesperrt});
    EXPECT_EQ(d->Seite, kSeiteSpieldaten);
}

TEST_F(SpielEigTest, NeuePaarungNimmtDasLetzteDatumNurInnerhalbDesBereichs) {
    // A suggested date from the dialog's first argument is taken only when it lies inside the
    // picker range.
    a.VorschlagDatum = DatumWert(2025, 11, 7);
    EXPECT_EQ(Oeffnen(1, 0)->Datum, DatumWert(2025, 11, 7));
    a.VorschlagDatum = DatumWert(2024, 11, 7);  // before the season: today instead
    EXPECT_EQ(Oeffnen(1, 0)->Datum, DatumWert(2026, 3, 15));
    // Moving the season to 2027 shifts the range so that it starts on 1.1.2027, and today then
    // falls before that start.
    L.Einstellungen.Saison.set(2027);  // today lies before the range: its first day
    EXPECT_EQ(Oeffnen(1, 0)->Datum, DatumWert(2027, 1, 1));
}

// A stored date outside the range is clamped with one message. An unparseable string counts as
// below the minimum, so "kein Datum" lands on 1.1.2025 with kDatumMin.
TEST_F(SpielEigTest, GespeichertesDatumAusserhalbWirdGeklemmt) {
    const struct {
        const char* datum;
        const char* meldung;
        double erwartet;
    } faelle[] = {{"01.01.2000", kDatumMin, DatumWert(2025, 1, 1)},
                  {"31.12.2024", kDatumMin, DatumWert(2025, 1, 1)},
                  {"01.01.2027", kDatumMax, DatumWert(2026, 12, 31)},
                  {"kein Datum", kDatumMin, DatumWert(2025, 1, 1)}};
    for (const auto& f : faelle) {
        b.protokoll.clear();
        L.spiel(1, 1).Datum.set(f.datum);
        auto d = Oeffnen(1, 1);
        EXPECT_EQ(texte(), std::vector<std::string>{f.meldung}) << f.datum;
        EXPECT_EQ(d->Datum, f.erwartet) << f.datum;
        // A clamp forces the game-data tab so that the user sees the changed date first.
        EXPECT_EQ(d->Seite, kSeiteSpieldaten) << f.datum;  // although the status is 3
        EXPECT_EQ(L.spiel(1, 1).Datum.get(), f.datum);     // the record waits for saving
    }
    EXPECT_EQ(std::string(kDatumMin),
              "Das Datum unterschritt das minimale Datum und wurde zurückgesetzt !");
    EXPECT_EQ(std::string(kDatumMax),
              "Das Datum überschritt das maximale Datum und wurde zurückgesetzt !");
    // The bounds themselves stay.
    b.protokoll.clear();
    // Both bounds are inclusive: 31.12.2026 stays as it is, produces no message and keeps the
    // line-up tab.
    L.spiel(1, 1).Datum.set("31.12.2026");
    EXPECT_EQ(Oeffnen(1, 1)->Seite, kSeiteAufstellung);
    EXPECT_TRUE(b.protokoll.empty());
}

TEST_F(SpielEigTest, DatumZeigtWochentagUndFeiertag) {
    // Fills holiday slot i. Type 0 is reported as a public holiday, type 1 as school holidays and
    // type 2 as an event, as the expected FeiertagArt texts show.
    auto setzen = [&](int i, int typ, const char* name, double von, double bis) {
        FeiertagDaten& f = L.Einstellungen.Feiertage[i];
        f.Typ = static_cast<u8>(typ);
        f.Name.set(name);
        f.Von.set(von);
        f.Bis.set(bis);
    };
    setzen(0, 0, "Tag der Einheit", DatumWert(2025, 10, 3), DatumWert(2025, 10, 3));
    setzen(1, 1, "Herbstferien", DatumWert(2025, 10, 13), DatumWert(2025, 10, 24));
    setzen(2, 2, "Kreismeisterschaft", DatumWert(2025, 11, 8), DatumWert(2025, 11, 8));
    setzen(3, 1, "", DatumWert(2025, 12, 1), DatumWert(2025, 12, 31));  // not in use
    auto d = Oeffnen(1, 1);
    const struct {
        double datum;
        const char* tag;
        const char* art;
        const char* name;
    } faelle[] = {
        {DatumWert(2025, 10, 3), "Freitag,", "Achtung Feiertag !", "Tag der Einheit"},
        {DatumWert(2025, 10, 13), "Montag,", "Achtung Ferien !", "Herbstferien"},
        {DatumWert(2025, 10, 24), "Freitag,", "Achtung Ferien !", "Herbstferien"},
        {DatumWert(2025, 10, 25), "Samstag,", "", nullptr},
        {DatumWert(2025, 11, 8), "Samstag,", "Achtung Veranstaltung !", "Kreismeisterschaft"},
        {DatumWert(2025, 12, 7), "Sonntag,", "", nullptr},
        {DatumWert(2025, 12, 9), "Dienstag,", "", nullptr},
        {DatumWert(2025, 12, 10), "Mittwoch,", "", nullptr},
        {DatumWert(2025, 12, 11), "Donnerstag,", "", nullptr},
    };
    // DatumChange recomputes the weekday, the kind of clash and the clash line. A range includes
    // both ends, so 13.10 and 24.10 hit the holidays while 25.10 does not. December dates inside
    // the nameless slot 3 report nothing.
    for (const auto& f : faelle) {
        d->DatumChange(f.datum);
        EXPECT_EQ(d->Wochentag, f.tag);
        EXPECT_EQ(d->FeiertagArt, f.art);
        EXPECT_EQ(
            d->FeiertagZeile,
            f.name ? std::string("Diese Paarung und ") + f.name + " liegen auf einem Tag !" : "");
    }
    // An out-of-range pick is clamped to DatumMax without any message being checked.
    d->DatumChange(DatumWert(2030, 5, 5));  // the picker keeps to its range
    EXPECT_EQ(d->Datum, DatumWert(2026, 12, 31));
}

// UhrZeitExit normalises the time to H:MM or HH:MM. Two digits mean full hours ("19" becomes
// "19:00"), three or four digits split off the last two as minutes ("930" becomes "9:30"), and '.'
// or ':' can separate the parts. Minutes must have exactly two digits, so "19:3", "9.3" and "12:"
// are refused. A refused entry empties the field and shows kUhrzeitUngueltig.
TEST_F(SpielEigTest, UhrZeitExitNormalisiertOderWeist) {
    const struct {
        const char* eingabe;
        const char* ergebnis;  // nullptr: refused
    } faelle[] = {
        {"19", "19:00"},    {"1930", "19:30"},  {"930", "9:30"},   {"1:00", "1:00"},
        {"19.30", "19:30"}, {"19:30", "19:30"}, {"2000", "20:00"}, {"9:30", "9:30"},
        {".", nullptr},     {"19:3", nullptr},  {"ab", nullptr},   {"1", nullptr},
        {"9.3", nullptr},   {"12:", nullptr},   {"1a30", nullptr}, {"1:2:3", nullptr},
    };
    auto d = Oeffnen(1, 1);
    for (const auto& f : faelle) {
        b.protokoll.clear();
        d->UhrZeitChange(f.eingabe);
        d->UhrZeitExit();
        if (f.ergebnis) {
            EXPECT_EQ(d->UhrZeit, f.ergebnis) << f.eingabe;
            EXPECT_TRUE(b.protokoll.empty()) << f.eingabe;
        } else {
            EXPECT_EQ(d->UhrZeit, "") << f.eingabe;
            EXPECT_EQ(texte(), std::vector<std::string>{kUhrzeitUngueltig}) << f.eingabe;
        }
    }
    // An empty field leaves the exit handler silent.
    b.protokoll.clear();
    d->UhrZeitChange("");
    d->UhrZeitExit();
    EXPECT_TRUE(b.protokoll.empty());
    // UhrZeitChange keeps only the first five characters, so "123456789" becomes "12345".
    d->UhrZeitChange("123456789");
    EXPECT_EQ(d->UhrZeit, "12345");
    EXPECT_EQ(std::string(kUhrzeitUngueltig), "Die Uhrzeit ist nicht gültig !");
}

TEST_F(SpielEigTest, HeimteamDerNeuenPaarungSetztZeitUndSpieltag) {
    auto d = Oeffnen(1, 0);
    // Choosing the home team of a new pairing takes that team's usual time and moves the date back
    // to its weekday. For example, Sunday 15.03.2026 becomes Friday 13.03.2026.
    d->HeimVrnBoxChange(2);  // SV Süd: Friday, 19:30; today is Sunday 15.03.2026
    EXPECT_EQ(d->UhrZeit, "19:30");
    EXPECT_EQ(d->Datum, DatumWert(2026, 3, 13));
    EXPECT_EQ(d->Wochentag, "Freitag,");
    EXPECT_FALSE(d->Speichern.Visible);
    d->AuswVrnBoxChange(2);  // the same team: the list changed last goes blank
    EXPECT_EQ(d->GastIndex, 0);
    EXPECT_FALSE(d->Speichern.Visible);
    // Save appears only when both teams are set and differ.
    d->AuswVrnBoxChange(3);
    EXPECT_TRUE(d->Speichern.Visible);
    // Picking for home the team already chosen as guest blanks the home list, because home was
    // changed last, and the guest index 3 stays.
    d->HeimVrnBoxChange(3);
    EXPECT_EQ(d->HeimIndex, 0);
    EXPECT_EQ(d->GastIndex, 3);
    EXPECT_FALSE(d->Speichern.Visible);
}

// --- rosters --------------------------------------------------------------------------------

TEST_F(SpielEigTest, KaderZeilenTragenAlleVermerke) {
    // Every roster mark is set on its own player so that each suffix can be read off one row.
    SpielerDaten& p1 = L.spieler(1);
    p1.Gesperrt = 1;
    L.spieler(2).Jugend = 1;
    L.spieler(2).Sperrvermerk = 1;
    SpielerDaten& p3 = L.spieler(3);
    p3.Reserve = p3.SES = p3.Weiblich = p3.WenigSpiele = p3.JuFo = 1;
    L.spieler(4).JES = 1;
    L.team(1).Kader[3].ErsatzKenn = 1;
    L.team(1).Kader[3].Ersatz.set("III/2");  // a youth substitute shows no code
    L.team(1).Kader[4].Ersatz.set("IV/3");   // a code on a regular entry
    auto d = Oeffnen(1, 1);
    // Gesperrt adds the "(X) " prefix, and the other flags add suffixes in a fixed order: JFG,
    // SPV, then RES, SES, w, WSp, JFö. A substitute code shows as "(IV/3ERS)" only on an entry
    // without ErsatzKenn, while Dora's flagged entry shows none.
    EXPECT_EQ(Zeilen(*d, 0), (std::vector<std::string>{"(X) Anna Nord1", "Bernd Nord2 (JFG) (SPV)",
                                                       "Carl Nord3 (RES) (SES) (w) (WSp) (JFö)",
                                                       "Dora Nord4 (JES)", "Emil Nord5 (IV/3ERS)",
                                                       "Frida Nord6", "Gert Ersatz (II/1)"}));
    // The away list ends with the KAMPFLOS row, and the home doubles selectors offer a blank plus
    // the seven entries.
    EXPECT_EQ(Zeilen(*d, 1).back(), "KAMPFLOS");
    EXPECT_EQ(d->Kader[0].DoppelItems.front(), "");
    EXPECT_EQ(d->Kader[0].DoppelItems.size(), 8u);

    // SplNamen switches rows to "Last, First", and the blocked prefix stays in front.
    L.Einstellungen.SplNamen = 1;
    d = Oeffnen(1, 1);
    EXPECT_EQ(Zeilen(*d, 0)[0], "(X) Nord1, Anna");
    EXPECT_EQ(Zeilen(*d, 0)[5], "Nord6, Frida");
    EXPECT_EQ(Zeilen(*d, 1).back(), "KAMPFLOS");
}

TEST_F(SpielEigTest, OhneGespeichertenKaderZaehltDieSpielberechtigung) {
    L.spieler(6).Wechsel.set(30);  // left the team: Hinrunde only
    L.spieler(7).Wechsel.set(-8);  // came by a club change: Rückrunde only
    // With no stored roster, only eligible players are listed. In the first leg player 6 is kept
    // and player 7 dropped, giving 6 entries with player 6 sixth. In the return leg it is the
    // other way round, with player 7 sixth.
    auto hin = Oeffnen(1, 1);
    EXPECT_EQ(hin->Kader[0].Anzahl(), 6);
    EXPECT_EQ(hin->Kader[0].Einsatz[5], 6);
    auto rueck = Oeffnen(2, 1);  // team 1 away
    EXPECT_EQ(rueck->Kader[1].Anzahl(), 6);
    EXPECT_EQ(rueck->Kader[1].Einsatz[5], 7);
    // Dropping an ineligible player from a freshly built list is silent.
    EXPECT_TRUE(b.protokoll.empty());
    // The first six entries, up to the highest singles position, are preselected.
    EXPECT_EQ(Auswahl(*hin, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The away preselection is players 11 to 16, the first six of SV Süd's list.
    EXPECT_EQ(Auswahl(*hin, 1), (std::vector<int>{11, 12, 13, 14, 15, 16}));
}

TEST_F(SpielEigTest, GespeicherterKaderMeldetNichtSpielberechtigte) {
    L.spieler(6).Wechsel.set(30);
    L.spieler(7).Wechsel.set(-8);
    // Both legs get the same stored roster for team 1: list 7,1,6,2 with players 6 and 7 in the
    // line-up. Status kStatusAufstellungFehlt makes the dialog use it.
    for (int h : {1, 2}) {
        SpielDaten& m = L.spiel(h, 1);
        const int seite = h == 1 ? 0 : 1;  // team 1's side
        const u8 einsatz[] = {7, 1, 6, 2};
        std::copy(std::begin(einsatz), std::end(einsatz), m.Einsatz[seite]);
        m.Aufstellung[seite][0] = 6;
        m.Aufstellung[seite][1] = 7;
        m.Status = kStatusAufstellungFehlt;
    }
    // A stored roster is taken as it is, ineligible players included: four entries and Gespeichert
    // set. Each ineligible player gets one warning by name, Gert Ersatz in the first leg.
    auto hin = Oeffnen(1, 1);
    EXPECT_EQ(texte(), std::vector<std::string>{
                           "Achtung ! Der Spieler Gert Ersatz ist nicht spielberechtigt !"});
    EXPECT_TRUE(hin->Kader[0].Gespeichert);
    EXPECT_EQ(hin->Kader[0].Anzahl(), 4);
    EXPECT_EQ(Auswahl(*hin, 0), (std::vector<int>{7, 6}));  // list order, not position order
    b.protokoll.clear();
    // In the return leg the warning names Frida Nord6 instead, since player 6 is the ineligible
    // one there.
    Oeffnen(2, 1);
    EXPECT_EQ(texte(), std::vector<std::string>{
                           "Achtung ! Der Spieler Frida Nord6 ist nicht spielberechtigt !"});

    // Status 3 ignores a stored roster.
    b.protokoll.clear();
    // kStatusNichtGespielt throws the stored list away and rebuilds from eligibility, giving six
    // entries and no warning.
    L.spiel(1, 1).Status = kStatusNichtGespielt;
    auto neu = Oeffnen(1, 1);
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_FALSE(neu->Kader[0].Gespeichert);
    EXPECT_EQ(neu->Kader[0].Anzahl(), 6);
}

TEST_F(SpielEigTest, AufstellungUndDoppelErscheinenImRaster) {
    // The record stores player numbers, while the dialog's doubles hold 1-based list entries. Home
    // players 2 and 4 are entries 2 and 4 of the stored list 1,2,3,4. Away player 17 and player 11
    // become entries 7 and 1 of SV Süd's list.
    SpielDaten& m = L.spiel(1, 1);
    const u8 einsatz[] = {1, 2, 3, 4};
    std::copy(std::begin(einsatz), std::end(einsatz), m.Einsatz[0]);
    m.Aufstellung[0][0] = 3;
    m.Aufstellung[0][1] = 1;
    m.Doppel[0][0][0] = 2;
    m.Doppel[0][0][1] = 4;
    m.Doppel[1][0][0] = 17;  // the pseudo-player
    m.Doppel[1][0][1] = 11;
    m.Status = kStatusAufstellungFehlt;
    auto d = Oeffnen(1, 1);
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{1, 3}));
    EXPECT_EQ(d->Kader[0].Doppel[0], (std::array<int, 2>{2, 4}));
    EXPECT_EQ(d->Kader[1].Doppel[0], (std::array<int, 2>{7, 1}));
    d->TabClick(kSeiteErgebnisse);
    const auto& z = d->Raster.Zeilen;
    // Doubles cells abbreviate the first name. The pseudo-player contributes an empty name, which
    // gives " / A.Sued1".
    EXPECT_EQ(z[0].Heim, "B.Nord2 / D.Nord4");
    EXPECT_EQ(z[0].Gast, " / A.Sued1");
    EXPECT_FALSE(z[0].HeimRot);
    // An empty doubles slot shows "-Spieler fehlt-" in red.
    EXPECT_EQ(z[1].Heim, "-Spieler fehlt-");
    EXPECT_TRUE(z[1].HeimRot);
    // Singles rows are filled by the selected players in list order, not by the stored positions.
    // Players 1 and 3 take singles 1 and 2, and singles 3 reports the missing player by number in
    // red.
    EXPECT_EQ(z[3].Heim, "Anna Nord1");
    EXPECT_EQ(z[4].Heim, "Carl Nord3");
    EXPECT_EQ(z[5].Heim, "Spieler Nr. 3 fehlt !!");
    EXPECT_TRUE(z[5].HeimRot);
    EXPECT_EQ(z[8].Gast, "Frida Sued6");
    // Selecting another entry moves the positions at once.
    d->KaderListeClick(0, 1, true);
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(z[4].Heim, "Bernd Nord2");
    EXPECT_EQ(z[5].Heim, "Carl Nord3");
    EXPECT_FALSE(z[5].HeimRot);

    L.Einstellungen.SplNamen = 1;
    d = Oeffnen(1, 1);
    d->TabClick(kSeiteErgebnisse);
    // With SplNamen the doubles cells read "Last F." instead.
    EXPECT_EQ(d->Raster.Zeilen[0].Heim, "Nord2 B. / Nord4 D.");
}

// --- doubles --------------------------------------------------------------------------------

TEST_F(SpielEigTest, DoppelpruefungMeldetFalscheReihenfolgeMitRaengen) {
    // The check compares doubles 2 with doubles 3 only. Each player's rank is his place among the
    // six chosen players. A message appears when doubles 2 has the higher rank sum, or when the
    // sums are equal and doubles 3 holds the better-ranked player.
    const std::string kopf =
        "Achtung ! Die Doppel wurden bei Team\rTTC Nord falsch aufgestellt :\r";
    const struct {
        std::array<int, 6> eintraege;  // roster entries of doubles 1, 2, 3
        std::string meldung;           // "" none
    } faelle[] = {
        {{1, 2, 3, 4, 5, 6}, ""},
        {{1, 2, 5, 6, 3, 4}, kopf + "     Doppel 2 :   5 + 6 = 11\r     Doppel 3 :   3 + 4 = 7"},
        // Ranks count the chosen players, not the roster places.
        {{1, 2, 6, 7, 3, 5}, kopf + "     Doppel 2 :   5 + 6 = 11\r     Doppel 3 :   3 + 4 = 7"},
        {{3, 4, 2, 5, 1, 6},
         kopf + "     Doppel 2 :   2 + 5 = 7\r     Doppel 3 :   1 + 6 = 7" +
             "\r\r    dabei ist ein Spieler aus Doppel 3 besser eingestuft"},
        {{3, 4, 1, 6, 2, 5}, ""},  // equal sums, doubles 2 holds the better player
        {{5, 6, 1, 2, 3, 4}, ""},  // doubles 1 is not compared
    };
    for (const auto& f : faelle) {
        auto d = Oeffnen(1, 1);
        b.protokoll.clear();
        // Doubles j/2, slot j%2. Only the log after all six changes is compared, so the partly
        // filled states must not add any message.
        for (int j = 0; j < 6; ++j) d->DoppelChange(0, j / 2, j % 2, f.eintraege[j]);
        EXPECT_EQ(texte(), f.meldung.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{f.meldung});
    }
}

TEST_F(SpielEigTest, DoppelpruefungMeldetDoppeltenSpielerUndKampflos) {
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    // Setting entry 1 again in a second doubles names the player and the count of doubles he
    // appears in.
    d->DoppelChange(0, 0, 0, 1);
    d->DoppelChange(0, 0, 1, 2);
    EXPECT_TRUE(b.protokoll.empty());
    d->DoppelChange(0, 1, 0, 1);
    EXPECT_EQ(texte(), std::vector<std::string>{
                           "Der Spieler Anna Nord1 wurde 2 mal im Doppel aufgestellt !"});

    // Away: the pseudo-player (entry 7) beside a regular player in doubles 2.
    b.protokoll.clear();
    const int gast[] = {1, 2, 7, 5, 3, 4};
    // The pseudo-player at entry 7 paired in doubles 2 with entry 5 produces kKampflosVorRegulaer.
    // The doubled space inside that text is part of the literal.
    for (int j = 0; j < 6; ++j) d->DoppelChange(1, j / 2, j % 2, gast[j]);
    EXPECT_EQ(texte(), std::vector<std::string>{kKampflosVorRegulaer});
    EXPECT_EQ(std::string(kKampflosVorRegulaer),
              "Ein Kampflosspieler darf  normalerweise nicht vor einem regulären Spieler stehen !");
    // The pseudo-player in doubles 3 only silences the order message.
    d = Oeffnen(1, 1);
    b.protokoll.clear();
    const int gast2[] = {1, 2, 5, 6, 3, 7};
    for (int j = 0; j < 6; ++j) d->DoppelChange(1, j / 2, j % 2, gast2[j]);
    EXPECT_TRUE(b.protokoll.empty());
}

TEST_F(SpielEigTest, OhneDreiDoppelKeineReihenfolgepruefung) {
    // Spielsystem 2 hides the third doubles. Four changes then fill doubles 1 and 2, and the
    // swapped order (entries 5 and 6 before 1 and 2) is not reported.
    L.Einstellungen.Spielsystem = 2;
    auto d = Oeffnen(1, 1);
    EXPECT_FALSE(d->DoppelSichtbar[2]);
    b.protokoll.clear();
    const int e[] = {5, 6, 1, 2};
    for (int j = 0; j < 4; ++j) d->DoppelChange(0, j / 2, j % 2, e[j]);
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{1, 2, 3, 4}));  // MaxEinzelHeim 4
}

TEST_F(SpielEigTest, DoppelUebernehmenSetztNurBekannteSpielerOhnePruefung) {
    auto d = Oeffnen(1, 1);
    // Entry 7 is placed first so that the later handover can show what happens to a slot it cannot
    // fill.
    d->DoppelChange(0, 2, 0, 7);
    b.protokoll.clear();
    // The side is numbered from 1 here: 1 fills Kader[0] and 2 fills Kader[1]. Player numbers are
    // mapped to list entries, the order check is skipped, and an unknown player keeps the slot's
    // previous entry.
    d->DoppelUebernehmen(1, {{{1, 2}, {5, 6}, {99, 4}}});  // wrong order, 99 not in the roster
    EXPECT_TRUE(b.protokoll.empty());
    EXPECT_EQ(d->Kader[0].Doppel[0], (std::array<int, 2>{1, 2}));
    EXPECT_EQ(d->Kader[0].Doppel[1], (std::array<int, 2>{5, 6}));
    EXPECT_EQ(d->Kader[0].Doppel[2], (std::array<int, 2>{7, 4}));  // 99 left the selector
    // Away player 17 becomes entry 7 and player 12 becomes entry 2. The zero pairs leave doubles 2
    // and 3 as they were.
    d->DoppelUebernehmen(2, {{{17, 12}, {0, 0}, {0, 0}}});
    EXPECT_EQ(d->Kader[1].Doppel[0], (std::array<int, 2>{7, 2}));
    d->TabClick(kSeiteErgebnisse);
    EXPECT_EQ(d->Raster.Zeilen[0].Heim, "A.Nord1 / B.Nord2");
    // The automatic button only raises DoppelAuswahlOeffnen, and the test checks no other effect.
    d->DoppelAutomatischClick();
    EXPECT_TRUE(d->DoppelAuswahlOeffnen);
}

// --- line-up options ------------------------------------------------------------------------

TEST_F(SpielEigTest, KampflosspielerWirdAngelegtOderAbgelehnt) {
    SpielDaten& m = L.spiel(1, 1);
    // Home gets a stored two-player list so that the test can see it being dropped after the
    // pseudo-player is added.
    m.Einsatz[0][0] = 2;
    m.Einsatz[0][1] = 1;
    m.Aufstellung[0][0] = 2;
    m.Status = kStatusAufstellungFehlt;
    auto d = Oeffnen(1, 1);
    // The queued answer is the reply to the next question. "Nein" leaves slot 8 free and the
    // stored list untouched.
    b.antworten.push_back(Antwort::Nein);
    d->KampflosspielerClick(0);
    EXPECT_FALSE(L.spieler(8).belegt());
    EXPECT_EQ(m.Einsatz[0][0], 2);

    b.protokoll.clear();
    // "Ja" creates player 8 named "Kampflos"/"8" without a birth date and appends him as team 1's
    // eighth roster entry. It clears the record's stored list at once, rebuilds the dialog list of
    // eight ending in KAMPFLOS, and preselects the first six.
    b.antworten.push_back(Antwort::Ja);
    d->KampflosspielerClick(0);
    EXPECT_EQ(texte(), (std::vector<std::string>{kKampflosFrage, kKampflosHinzu}));
    EXPECT_EQ(L.spieler(8).Nachname.get(), "Kampflos");
    EXPECT_EQ(L.spieler(8).Vorname.get(), "8");
    EXPECT_TRUE(L.spieler(8).GebDatum.leer());
    EXPECT_EQ(L.team(1).Kader[7].Spieler, 8);
    EXPECT_EQ(m.Einsatz[0][0], 0);  // the stored roster is gone, in the record at once
    EXPECT_EQ(d->Kader[0].Anzahl(), 8);
    EXPECT_EQ(d->Kader[0].Zeilen.back(), "KAMPFLOS");
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::string(kKampflosFrage),
              "Soll diesem Team ein neuer Kampflosspieler hinzugefügt werden ?");
    EXPECT_EQ(std::string(kKampflosHinzu), "Der Kampflosspieler wurde hinzugefügt !");
}

TEST_F(SpielEigTest, KampflosspielerAbgelehntBeiVollemKaderOderSlot250) {
    auto d = Oeffnen(1, 1);
    b.protokoll.clear();
    // An occupied slot 250 stops the pseudo-player before any question is asked.
    L.spieler(250).Nachname.set("Letzter");
    d->KampflosspielerClick(1);  // no question asked
    EXPECT_EQ(texte(), std::vector<std::string>{kSlotsVoll});
    EXPECT_EQ(std::string(kSlotsVoll), "Leider ist kein Platz mehr frei (Max. 250 Spieler) !");

    b.protokoll.clear();
    // Fills SV Süd's roster up to place 30. With slot 250 still occupied, only kKaderVoll appears,
    // so the full-roster check comes first.
    for (int k = 8; k <= 30; ++k) test::Spieler(L, 100 + k, "X", "Voll" + std::to_string(k), 2, k);
    d->KampflosspielerClick(1);
    EXPECT_EQ(texte(), std::vector<std::string>{kKaderVoll});
    EXPECT_EQ(std::string(kKaderVoll),
              "Leider ist kein Platz mehr frei (Max 30 Spieler pro Team) !");
    EXPECT_FALSE(L.spieler(8).belegt());
}

TEST_F(SpielEigTest, SpielerNeuEinlesenLeertDenGespeichertenKader) {
    SpielDaten& m = L.spiel(1, 1);
    const u8 einsatz[] = {3, 2, 1};
    std::copy(std::begin(einsatz), std::end(einsatz), m.Einsatz[0]);
    m.Aufstellung[0][0] = 3;
    m.Status = kStatusAufstellungFehlt;
    auto d = Oeffnen(1, 1);
    EXPECT_EQ(d->Kader[0].Anzahl(), 3);
    // "Nein" keeps the stored three-entry list. The question is logged once for each click.
    b.antworten.push_back(Antwort::Nein);
    d->SpielerNeuEinlesenClick(0);
    EXPECT_EQ(d->Kader[0].Anzahl(), 3);
    b.antworten.push_back(Antwort::Ja);
    // "Ja" rebuilds from all seven team entries, preselects the first six, and clears the stored
    // list in the record straight away.
    d->SpielerNeuEinlesenClick(0);
    EXPECT_EQ(texte(), (std::vector<std::string>{kNeuEinlesen, kNeuEinlesen}));
    EXPECT_EQ(std::string(kNeuEinlesen),
              "Wollen sie die Spieler neu einlesen ?\rDadurch wird die aktuelle Aufstellung "
              "zurückgesetzt.");
    EXPECT_EQ(d->Kader[0].Anzahl(), 7);
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m.Einsatz[0][0], 0);
    d->SpeedButton1Click();  // "Abbrechen" keeps what the button did to the record
    EXPECT_EQ(m.Einsatz[0][0], 0);
}

TEST_F(SpielEigTest, NeuSortierenArbeitetAufDemKaderDieserSeite) {
    auto d = Oeffnen(1, 1);
    // Doubles 1 gets Anna and row 5 is deselected before sorting, so both can be seen following
    // the new order.
    d->DoppelChange(0, 0, 0, 1);  // Anna Nord1
    d->KaderListeClick(0, 5, false);
    // The sort dialog works on this side's seven-entry list. ZurueckClick writes its order back
    // into Kader[0].Einsatz only.
    auto sort = d->NeuSortierenClick(0);
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->Liste.size(), 7u);
    sort->ListeClick(0);
    sort->RunterClick();  // Anna after Bernd
    sort->ZurueckClick();
    EXPECT_EQ(d->Kader[0].Einsatz[0], 2);
    EXPECT_EQ(d->Kader[0].Einsatz[1], 1);
    EXPECT_EQ(d->Kader[0].Zeilen[0], "Bernd Nord2");
    // The selection and the doubles follow their players.
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{2, 1, 3, 4, 5}));
    EXPECT_EQ(d->Kader[0].Doppel[0][0], 2);
    EXPECT_EQ(d->Kader[0].DoppelSpieler(0, 0), 1);
    EXPECT_EQ(L.team(1).Kader[0].Spieler, 1);  // the team's roster is left alone
}

TEST_F(SpielEigTest, NeuerSpielerNurOhneRanoraUndSofortWaehlbar) {
    L.Einstellungen.IsLive = 1;
    // With IsLive set, NeuerSpielerClick returns nullptr and no dialog opens.
    EXPECT_EQ(Oeffnen(1, 1)->NeuerSpielerClick(0), nullptr);
    L.Einstellungen.IsLive = 0;
    auto d = Oeffnen(1, 1);
    d->KaderListeClick(0, 0, false);
    auto neu = d->NeuerSpielerClick(0);
    ASSERT_NE(neu, nullptr);
    // What the new-player dialog does when it has added somebody.
    test::Spieler(L, 9, "Hans", "Neu", 1, 8);
    // KaderGeaendert reloads the side's list. The new player is appended unselected, and the
    // earlier deselection of row 0 survives.
    neu->KaderGeaendert(8);
    EXPECT_EQ(d->Kader[0].Anzahl(), 8);
    EXPECT_EQ(d->Kader[0].Zeilen.back(), "Hans Neu");
    EXPECT_EQ(Auswahl(*d, 0), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(SpielEigTest, OptionenKnoepfeSpiegelnSich) {
    auto d = Oeffnen(1, 1);
    // Captions mirror the side: the arrows point away from the home panel and towards the away
    // panel, and open panels read "Schließen".
    EXPECT_EQ(d->Kader[0].OptionenCaption, "Optionen >>");
    EXPECT_EQ(d->Kader[1].OptionenCaption, "<< Optionen");
    d->OptionenClick(0);
    d->OptionenClick(1);
    EXPECT_EQ(d->Kader[0].OptionenCaption, "Schließen <<");
    EXPECT_EQ(d->Kader[1].OptionenCaption, ">> Schließen");
    EXPECT_TRUE(d->Kader[1].OptionenOffen);
}

// --- walkover and quick score ---------------------------------------------------------------

TEST_F(SpielEigTest, KampflosUndMeldekopfDeckenDieSeitenAb) {
    const struct {
        int kampflos;
        const char* text;
    } faelle[] = {
        {1, "5:0 gegen TTC Nord"}, {2, "5:0 gegen SV Süd"}, {3, "0:0 gegen beide Mannschaften"}};
    // Each walkover choice covers both the line-up and the results tab with the same "Kampflos"
    // text, and the score text names the team by index: 1 home, 2 away, 3 both.
    for (const auto& f : faelle) {
        auto d = Oeffnen(1, 1);
        d->KampflosBoxChange(f.kampflos);
        for (int seite : {kSeiteAufstellung, kSeiteErgebnisse}) {
            d->TabClick(seite);
            EXPECT_TRUE(d->Abdeckung.Sichtbar);
            EXPECT_EQ(d->Abdeckung.Titel, "Kampflos");
            EXPECT_EQ(d->Abdeckung.Text,
                      std::string("Da das Spiel mit ") + f.text +
                          " gewertet wurde, sind keine weiteren Eingaben nötig.");
        }
    }
    auto d = Oeffnen(1, 1);
    EXPECT_EQ(d->KampflosHinweis, "Eingetragene Einzelergebnisse werden gewertet !");
    b.protokoll.clear();
    // A quick score needs both boxes. Setting only home is silent, and the second box reports the
    // score (index 6 → 5, index 4 → 3) and covers the results with "Meldekopf".
    d->MeldekopfBoxHChange(6);
    EXPECT_TRUE(b.protokoll.empty());
    d->MeldekopfBoxAChange(4);
    EXPECT_EQ(texte(), std::vector<std::string>{"Das Ergebnis wurde auf 5:3 gesetzt"});
    d->TabClick(kSeiteErgebnisse);
    EXPECT_EQ(d->Abdeckung.Titel, "Meldekopf");
    EXPECT_EQ(d->Abdeckung.Text, "Das Spiel wurde durch die Meldekopfeingabe mit 5:3 gewertet");
    // Resetting one box to the blank entry lifts the cover.
    d->MeldekopfBoxAChange(0);
    d->TabClick(kSeiteAufstellung);
    EXPECT_FALSE(d->Abdeckung.Sichtbar);
    // The walkover wins over a quick score.
    d->MeldekopfBoxAChange(1);
    d->KampflosBoxChange(3);
    d->TabClick(kSeiteAufstellung);
    EXPECT_EQ(d->Abdeckung.Titel, "Kampflos");
}

TEST_F(SpielEigTest, SchnellergebnisWirdGeladen) {
    SpielDaten& m = L.spiel(1, 1);
    // A stored quick score loads into the box indices as score plus one, the walkover index is
    // taken directly, and loading shows no message.
    m.Status = kStatusSchnellergebnis;
    m.SpieleHeim = 5;
    m.SpieleGast = 2;
    m.Kampflos = 2;
    auto d = Oeffnen(1, 1);
    EXPECT_EQ(d->MeldekopfHIndex, 6);
    EXPECT_EQ(d->MeldekopfAIndex, 3);
    EXPECT_EQ(d->KampflosIndex, 2);
    EXPECT_TRUE(b.protokoll.empty());
}

// --- results tab ----------------------------------------------------------------------------

TEST_F(SpielEigTest, KLWirdBeimOeffnenDerErgebnisseGesetztAusserBeiStatus0) {
    SpielDaten& m = L.spiel(1, 1);
    // The ticks are set when the results tab is entered. Both statuses share the same line-up:
    // away row 1 is deselected, KAMPFLOS becomes the sixth selected player, and doubles 1 is the
    // pseudo-player with entry 1.
    m.SpielKampflos[4] = 1;  // game 5 has no pseudo-player: unticked again
    m.Status = kStatusUnvollstaendig;
    for (u8 status : {u8(kStatusUnvollstaendig), u8(kStatusKomplett)}) {
        m.Status = status;
        auto d = Oeffnen(1, 1);
        d->TabClick(kSeiteAufstellung);
        d->KaderListeClick(1, 1, false);
        d->KaderListeClick(1, 6, true);  // KAMPFLOS at position 6
        d->DoppelChange(1, 0, 0, 7);
        d->DoppelChange(1, 0, 1, 1);
        d->TabClick(kSeiteErgebnisse);
        const auto& z = d->Raster.Zeilen;
        // With kStatusKomplett the stored tick on game 5 stays and nothing is ticked
        // automatically.
        if (status == kStatusKomplett) {
            EXPECT_TRUE(z[4].KL);
            EXPECT_FALSE(z[8].KL);
            continue;
        }
        // Otherwise games with the pseudo-player are ticked (doubles 1 and singles 6), and the
        // stored tick on game 5 is removed.
        EXPECT_TRUE(z[0].KL);
        EXPECT_FALSE(z[1].KL);
        EXPECT_FALSE(z[4].KL);
        EXPECT_TRUE(z[8].KL);
        EXPECT_EQ(z[8].Gast, "KAMPFLOS");
        b.protokoll.clear();
        // Games are numbered from 1, so game 9 is row 8. Unticking a pseudo-player game is refused
        // with a message and the tick stays.
        d->KLClick(9, false);
        EXPECT_TRUE(z[8].KL);
        EXPECT_EQ(texte(),
                  std::vector<std::string>{
                      "Ein Spiel mit einem Kampflos-Spieler MUSS kampflos gewertet werden !"});
    }
}

TEST_F(SpielEigTest, AbbruchBoxUndEingabeart) {
    L.Einstellungen.Ergebniseingabe = 1;
    auto d = Oeffnen(1, 1);
    // Ergebniseingabe 1 opens in set entry mode. The button offers the other mode, and the header
    // lists five sets.
    EXPECT_TRUE(d->Raster.SatzEingabe);
    EXPECT_EQ(d->InputTypeCaption, "Endergebnis >>");
    EXPECT_EQ(d->SatzKopf, "Satz1  Satz2  Satz3  Satz4  Satz5 ");
    d->ChangeInputTypeButtonClick();
    EXPECT_FALSE(d->Raster.SatzEingabe);
    EXPECT_EQ(d->InputTypeCaption, "Satzergebnisse >>");
    EXPECT_FALSE(d->ErgebnisOptionenOffen);
    b.protokoll.clear();
    // Ticking the abort box reports that the game is scored as it stands.
    d->AbbruchBoxClick(true);
    EXPECT_EQ(texte(), std::vector<std::string>{
                           "Das Spiel wird hiermit mit dem aktuellen Stand gewertet !"});
    // Any result change clears the abort box again.
    d->ErgebnisChange(4, "3:1");
    EXPECT_FALSE(d->AbbruchBox);  // a changed result takes the box back

    // A row that does not exist changes nothing.
    b.protokoll.clear();
    // Row 21 and game 0 lie outside the grid. Each call gives one kUnbekannterFehler and changes
    // nothing else.
    d->ErgebnisChange(21, "3:0");
    d->KLClick(0, true);
    EXPECT_EQ(texte(), std::vector<std::string>(2, "Es liegt ein unbekannter Fehler vor !"));

    // A stored abort loads ticked and opens the result options panel so that the tick can be seen.
    L.spiel(1, 1).Abbruch = 1;
    d = Oeffnen(1, 1);
    EXPECT_TRUE(d->AbbruchBox);
    EXPECT_TRUE(d->ErgebnisOptionenOffen);
}

TEST_F(SpielEigTest, AlsStandardSpeichern) {
    auto d = Oeffnen(1, 1);
    EXPECT_TRUE(d->Raster.AutoSaetze);  // the new league's default
    // The two options are changed in the dialog and reach the league settings only through the
    // standard button.
    d->AutoSaetzeClick(false);
    d->FreieReihenfolgeClick(true);
    b.protokoll.clear();
    d->AlsStandardSpeichernClick();
    EXPECT_EQ(texte(), std::vector<std::string>{"Die Werte werden nun standardmäßig angewendet."});
    EXPECT_EQ(L.Einstellungen.AutoSaetze, 0);
    EXPECT_EQ(L.Einstellungen.FreieReihenfolge, 1);
    // A newly opened dialog starts from the saved league defaults.
    d = Oeffnen(1, 1);
    EXPECT_FALSE(d->Raster.AutoSaetze);
    EXPECT_TRUE(d->Raster.FreieReihenfolge);
}

TEST_F(SpielEigTest, HilfeNachSeite) {
    auto d = Oeffnen(1, 1);
    // Each tab's help is one message whose text begins with that tab's title. rfind with position
    // 0 tests for a prefix.
    for (int seite = 0; seite < 4; ++seite) {
        d->TabClick(seite);
        b.protokoll.clear();
        d->HilfeClick();
        ASSERT_EQ(b.protokoll.size(), 1u);
        EXPECT_EQ(b.protokoll[0].text.rfind(kSpielEigHilfeTitel[seite], 0), 0u) << seite;
    }
}

TEST_F(SpielEigTest, VariableSystemeWerdenAngebotenUndVorgewaehlt) {
    LigaEinstellungen& E = L.Einstellungen;
    // Catalogue flags 0 to 2 are offered. The flag on slot 4 has no catalogue entry, so it is not
    // offered.
    E.SystemVariabel = 1;
    E.VarSysteme[0] = E.VarSysteme[1] = E.VarSysteme[2] = 1;
    E.VarSysteme[4] = 1;  // a free catalogue slot is not offered
    SpielDaten& m = L.spiel(1, 1);
    m.Spielsystem = 2;
    m.Status = kStatusUnvollstaendig;
    auto d = Oeffnen(1, 1);
    EXPECT_TRUE(d->VarSystemSichtbar);
    EXPECT_EQ(d->VarSystemItems,
              (std::vector<std::string>{"Sechser (D-E)", "Vierer (D-E)", "Kurz (D-E)"}));
    // The game's system 2 is preselected as the second entry. The four-player grid hides row 6.
    EXPECT_EQ(d->VarSystemIndex, 1);
    EXPECT_FALSE(d->Raster.Zeilen[6].Visible);
    // kStatusNichtGespielt ignores the game's system and selects the league's system, which is the
    // first entry here.
    m.Status = kStatusNichtGespielt;  // status 3: the league's system
    EXPECT_EQ(Oeffnen(1, 1)->VarSystemIndex, 0);
    m.Status = kStatusUnvollstaendig;
    // A system that is not offered falls back to index 0.
    m.Spielsystem = 7;  // not offered: the first entry
    EXPECT_EQ(Oeffnen(1, 1)->VarSystemIndex, 0);
    E.SystemVariabel = 0;
    EXPECT_FALSE(Oeffnen(1, 1)->VarSystemSichtbar);
}

}  // namespace
}  // namespace zemo

namespace zemo {
namespace {

// The texts the tests above compare by name, word for word as the users know them.
TEST(SpielEigTexte, Wortgetreu) {
    using namespace spiel_eig_text;
    // The literals are compared as std::string, so the check is on the text content, not on the
    // pointers.
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {kKeineSpieler, "Bei mindestens einem der Vereine sind noch keine Spieler eingetragen !"},
        {kBerichtGespeichert, "Der Bericht wurde gespeichert !"},
        {kBerichtLoeschen, "Soll der Bericht wirklich gelöscht werden ?"},
        {kRueckspielGetauscht, "Auch das Rückspiel wurde getauscht !"},
        {kHeimrechtGetauscht, "Das Heimrecht wurde getauscht !"},
        {kErgebnisLoeschen, "Sollen die Punkte wieder zurückgesetzt werden ?"},
        {kAbbruch, "Das Spiel wird hiermit mit dem aktuellen Stand gewertet !"},
        {kStandard, "Die Werte werden nun standardmäßig angewendet."},
        {kUnbekannterFehler, "Es liegt ein unbekannter Fehler vor !"},
    };
    for (const auto& f : faelle) EXPECT_EQ(std::string(f.text), f.erwartet);
}

}  // namespace
}  // namespace zemo
