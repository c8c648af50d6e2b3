// The results overview: activation, display orders, the plan rows, opening a pairing, the bulk
// operations on a half and the editor rows.

#include "results/ergebnisse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/liga_reset.h"
#include "core/zahlen.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "schedule/paar_fest.h"
#include "schedule/plan_import.h"
#include "schedule/plan_neu_nummer.h"
#include "teams/teams_check.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;

// Sets a team's short name, its club name and its team number; a number above 1 shows as a Roman
// suffix, such as "(II)".
void Team(LigaDaten& l, int t, const std::string& kurz, const std::string& lang, int nr = 1) {
    TeamDaten& team = l.team(t);
    team.Name.set(kurz);
    team.Vereinsname.set(lang);
    team.TeamNr = u8(nr);
}

// Occupies slot s of half h with the given teams, date, time and status, and returns the slot so a
// test can set scores and marks on it.
SpielDaten& Spiel(LigaDaten& l, int h, int s, int heim, int gast, const std::string& datum,
                  const std::string& zeit = "19:30", int status = kStatusNichtGespielt) {
    SpielDaten& m = l.spiel(h, s);
    m.HeimTeam = u8(heim);
    m.GastTeam = u8(gast);
    m.Datum.set(datum);
    m.Uhrzeit.set(zeit);
    m.Status = u8(status);
    return m;
}

// Fills calendar entry i. In the Rückrunde plan, type 0 rows start with "FT", type 1 with "Fe" and
// type 2 with "Ve"; Von and Bis are DatumWert values.
void Feiertag(LigaDaten& l, int i, int typ, const std::string& name, double von, double bis) {
    FeiertagDaten& f = l.Einstellungen.Feiertage[i];
    f.Typ = u8(typ);
    f.Name.set(name);
    f.Von.set(von);
    f.Bis.set(bis);
}

// Turns the plan into its row texts so it can be compared with the reference file line by line.
std::vector<std::string> Zeilen(const std::vector<PlanZeile>& plan) {
    std::vector<std::string> v;
    for (const auto& z : plan) v.push_back(z.Text());
    return v;
}

// If the file cannot be opened, the first getline fails and the result is an empty vector.
std::vector<std::string> DateiZeilen(const fs::path& datei) {
    std::ifstream ein(datei);
    std::vector<std::string> v;
    for (std::string z; std::getline(ein, z);) v.push_back(z);
    return v;
}

// Fixture league "Testliga", season 2025, system slot 1, five teams; teams 2 and 4 carry team
// numbers 2 and 3, and DateiName also names the autosave copy.
struct Uebersicht : ::testing::Test {
    test::Umgebung u;
    LigaDaten& L = u.liga();

    Uebersicht() {
        SystemKatalogLaden(u.a());
        L.Einstellungen.DateiName.set("Testliga");
        L.Einstellungen.Saison.set(2025);
        L.Einstellungen.Nummerierung = 0;
        L.Einstellungen.Spielsystem = 1;  // "Sechser-Paarkreuz": a walkover credits 9 games
        Team(L, 1, "Adler", "TTC Adler Altstadt");
        Team(L, 2, "Bären", "SV Bären Burgdorf", 2);
        Team(L, 3, "Chemie", "TSV Chemie Cottbus");
        Team(L, 4, "Delfin", "DJK Delfin Dorfen", 3);
        Team(L, 5, "Eiche", "FC Eiche Eichstätt");
    }

    // Report texts live in a file per half and slot; creating one is enough for the plan to mark
    // the match with " B".
    fs::path Bericht(int h, int s) { return BerichtDatei(L, u.a().pfade, h, s); }
    void BerichtAnlegen(int h, int s) { test::DateiSchreiben(Bericht(h, s), "Bericht"); }
    // The texts of all messages shown to the user so far, in order.
    std::vector<std::string> Texte() { return u.benutzer.texte(); }

    // A Hinrunde with every mark, walkover kind and status, a report text, a withdrawn and a
    // struck team, a free slot, a match without a readable date and five calendar entries.
    void HinrundeVorbereiten() {
        // Team 3 is withdrawn and team 5 is struck, so their matches get the "Zrk" and "Gst"
        // marks.
        L.team(3).Zurueckgezogen = 1;
        L.team(5).Gestrichen = 1;

        // Slots 1..12 and 14 cover the combinations of status, walkover kind (1, 2, 3) and the
        // moved, swapped and venue marks that the reference file expects.
        SpielDaten& m1 = Spiel(L, 1, 1, 1, 2, "06.09.2025", "19:30", kStatusKomplett);
        m1.SpieleHeim = 9;
        m1.SpieleGast = 5;
        m1.Verlegt = 1;
        BerichtAnlegen(1, 1);
        SpielDaten& m2 = Spiel(L, 1, 2, 4, 1, "13.09.2025", "18:00");
        m2.Kampflos = 1;
        m2.HeimrechtGetauscht = 1;
        SpielDaten& m3 = Spiel(L, 1, 3, 2, 4, "04.10.2025", "20:00");
        m3.Kampflos = 2;
        m3.VerlegtUnbekannt = 1;
        m3.SpielstaetteGewechselt = 1;
        Spiel(L, 1, 4, 3, 1, "11.10.2025", "20:00");
        SpielDaten& m5 = Spiel(L, 1, 5, 1, 4, "11.10.2025", "18:00", kStatusSchnellergebnis);
        m5.SpieleHeim = 7;
        m5.SpieleGast = 2;
        m5.NichtAngetreten = 1;
        m5.Umgewertet = 1;
        Spiel(L, 1, 6, 4, 2, "08.11.2025", "19:30", kStatusAufstellungFehlt);
        SpielDaten& m7 = Spiel(L, 1, 7, 2, 3, "15.11.2025", "19:30", kStatusKomplett);
        m7.SpieleHeim = 6;
        m7.SpieleGast = 9;
        Spiel(L, 1, 8, 5, 2, "22.11.2025");
        Spiel(L, 1, 9, 1, 4, "29.11.2025", "19:30", kStatusUnvollstaendig);
        SpielDaten& m10 = Spiel(L, 1, 10, 1, 5, "13.12.2025");
        m10.Kampflos = 3;
        BerichtAnlegen(1, 10);
        // A date in 2027, outside the season, with the out-of-season status set directly.
        Spiel(L, 1, 11, 2, 1, "03.01.2027", "10:00", kStatusAusserhalbSaison);
        Spiel(L, 1, 12, 4, 2, "20.12.2025");
        Spiel(L, 1, 14, 2, 5, "31.02.2025");  // no such day

        // Entries of types 2, 0, 2 and 1 fall around the autumn matches; the 2028 entry lies
        // outside the season.
        Feiertag(L, 0, 2, "Saisoneröffnung", DatumWert(2025, 8, 30), DatumWert(2025, 8, 30));
        Feiertag(L, 1, 0, "Tag der deutschen Einheit", DatumWert(2025, 10, 3),
                 DatumWert(2025, 10, 3));
        Feiertag(L, 2, 2, "Vereinsfest", DatumWert(2025, 10, 11), DatumWert(2025, 10, 11));
        Feiertag(L, 3, 1, "Herbstferien", DatumWert(2025, 10, 27), DatumWert(2025, 11, 7));
        Feiertag(L, 4, 0, "Neujahr", DatumWert(2028, 1, 1), DatumWert(2028, 1, 1));
    }
};

// --- plan view ---------------------------------------------------------------------------------

TEST_F(Uebersicht, PlanDerHinrundeEntsprichtDerReferenz) {
    // The whole text of every plan row must match the reference file exactly, so any change to
    // column layout or mark order shows up here.
    HinrundeVorbereiten();
    Ergebnisse e(u.a());
    e.Aktualisieren();  // the statuses as prepared, without the status check
    EXPECT_FALSE(e.LeerTextSichtbar);
    EXPECT_EQ(Zeilen(e.Plan), DateiZeilen(test::Testdatei("ergebnisse_planansicht_hinrunde.txt")));
    // Holiday rows belong to no match; the match rows name their slots.
    EXPECT_TRUE(e.Plan[0].Feiertag);
    // Three calendar rows dated up to 11.10 and slots 1 to 3 fill indexes 0..5; slot 4 (20:00)
    // then precedes slot 5 (18:00) on the same day, so the time does not decide the order.
    EXPECT_EQ(e.Plan[1].slot, 1);
    EXPECT_EQ(e.Plan[6].slot, 4);
    EXPECT_EQ(e.Plan[7].slot, 5);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Sorting by match number lists the occupied slots 1..12 and 14, thirteen rows, with no calendar
// rows.
TEST_F(Uebersicht, FeiertageNurInDerSortierungNachDatum) {
    HinrundeVorbereiten();
    Ergebnisse e(u.a());
    e.SpielSortClick();
    ASSERT_EQ(e.Plan.size(), 13u);  // every occupied slot, the unreadable date too
    for (const auto& z : e.Plan) EXPECT_FALSE(z.Feiertag);
    EXPECT_EQ(e.Plan.back().slot, 14);
    EXPECT_EQ(e.Plan.back().Datum, "31.02.2025");
    // A date that is no real day still shows as stored, but the weekday stays empty.
    EXPECT_EQ(e.Plan.back().Wochentag, "");
}

// The Rückrunde lists calendar entries only after 1 January: Allerheiligen 2025 and Neujahr on 1
// January 2026 itself are left out, and Turnier, on 10.01, is listed.
TEST_F(Uebersicht, RueckrundeZeigtNurTermineNachDemJahresbeginn) {
    Spiel(L, 2, 1, 2, 1, "17.01.2026");
    Spiel(L, 2, 2, 1, 2, "24.01.2026");
    Feiertag(L, 0, 0, "Allerheiligen", DatumWert(2025, 11, 1), DatumWert(2025, 11, 1));
    Feiertag(L, 1, 0, "Neujahr", DatumWert(2026, 1, 1), DatumWert(2026, 1, 1));
    Feiertag(L, 2, 2, "Turnier", DatumWert(2026, 1, 10), DatumWert(2026, 1, 10));
    Feiertag(L, 3, 1, "Winterferien", DatumWert(2026, 1, 19), DatumWert(2026, 1, 23));
    Ergebnisse e(u.a());
    e.RueckrundeClick();
    EXPECT_EQ(Zeilen(e.Plan),
              (std::vector<std::string>{
                  "Ve\tSamstag\t10.01.26\tTurnier",
                  "1\tSamstag\t17.01.26\t19:30\tSV Bären Burgdorf (II)\t-    TTC Adler Altstadt\t",
                  "Fe\tMontag\t19.01.26\tWinterferien (23.01.26)",
                  "2\tSamstag\t24.01.26\t19:30\tTTC Adler Altstadt\t-    SV Bären Burgdorf (II)\t",
              }));
    // The Hinrunde shows the autumn entry before its first match.
    Spiel(L, 1, 1, 1, 2, "08.11.2025");
    // Switching to the Hinrunde rebuilds the plan for that half: one match and the one autumn
    // entry before it.
    e.HinrundeClick();
    ASSERT_EQ(e.Plan.size(), 2u);
    EXPECT_EQ(e.Plan[0].Text(), "FT\tSamstag\t01.11.25\tAllerheiligen");
}

// Without shown numbers the Rückrunde continues the count: slot 3 + LetzteHinSpiel 45 = 48. With
// shown numbers, a stored one is printed after the prefix; otherwise the computed number gets a
// '*' and no prefix.
TEST_F(Uebersicht, SpielnummerSpalte) {
    struct Fall {
        int runde, slot;
        bool anzeigen;
        std::string spielNr, prefix, erwartet;
    };
    const Fall faelle[] = {
        {2, 3, false, "", "", "48"},    // slot + LetzteHinSpiel
        {1, 3, false, "77", "", "3"},   // a stored number stays unshown
        {2, 3, true, "", "A-", "48*"},  // shown numbers, none stored
        {1, 3, true, "", "A-", "3*"},  {2, 3, true, "12", "A-", "A-12"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        L.Einstellungen.LetzteHinSpiel = 45;
        L.Einstellungen.SpielNrAnzeigen = f.anzeigen ? 1 : 0;
        L.Einstellungen.SpielNrPrefix.set(f.prefix);
        SpielDaten& m = Spiel(L, f.runde, f.slot, 1, 2, "17.01.2026");
        m.SpielNr.set(f.spielNr);
        Ergebnisse e(u.a());
        if (f.runde == 2) e.RueckrundeClick();
        e.Aktualisieren();
        ASSERT_EQ(e.Plan.size(), 1u);
        EXPECT_EQ(e.Plan[0].Nummer, f.erwartet);
        // Clears the slot so that each case starts with exactly one match.
        SpielZuruecksetzen(L, u.a().pfade, f.runde, f.slot);
    }
}

// Team 1 plays at home against team 3; the walkover kind decides the score first, and then the
// report, withdrawn and struck marks follow in that order.
TEST_F(Uebersicht, ErgebnisSpalte) {
    struct Fall {
        int kampflos, status, heim, gast;
        bool bericht, zurueck, gestrichen;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {0, kStatusNichtGespielt, 0, 0, false, false, false, ""},
        {0, kStatusNichtGespielt, 0, 0, true, false, false, " B"},
        {0, kStatusNichtGespielt, 0, 0, false, true, false, "-Zurück-"},
        {0, kStatusNichtGespielt, 0, 0, false, false, true, "-Gestri-"},
        {0, kStatusNichtGespielt, 0, 0, false, true, true, "-Zurück- Gst"},
        {0, kStatusKomplett, 9, 3, false, true, false, "9 : 3 Zrk"},
        {0, kStatusKomplett, 0, 0, false, false, false, "0 : 0"},
        {0, kStatusSchnellergebnis, 4, 9, true, false, true, "4 : 9 MK B Gst"},
        {0, kStatusAusserhalbSaison, 9, 1, false, false, false, "Datum !"},
        {0, kStatusUnvollstaendig, 5, 1, false, false, false, "Erg.fehler"},
        {0, kStatusAufstellungFehlt, 9, 1, false, false, false, "Teamfehler"},
        {1, kStatusKomplett, 9, 1, false, false, false, "0 : 9 KL"},  // walkover comes first
        {2, kStatusNichtGespielt, 0, 0, true, true, false, "9 : 0 KL B Zrk"},
        {3, kStatusNichtGespielt, 0, 0, false, false, false, "0 : 0 KL"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        SpielDaten& m = Spiel(L, 1, 1, 1, 3, "06.09.2025", "19:30", f.status);
        m.Kampflos = u8(f.kampflos);
        m.SpieleHeim = u8(f.heim);
        m.SpieleGast = u8(f.gast);
        if (f.bericht) BerichtAnlegen(1, 1);
        L.team(1).Zurueckgezogen = f.zurueck ? 1 : 0;
        L.team(3).Gestrichen = f.gestrichen ? 1 : 0;
        // Walkover kind 1 credits system 1's nine games to the away side, kind 2 to the home side,
        // and kind 3 gives 0 : 0.
        EXPECT_EQ(PlanErgebnisText(u.a(), 1, 1), f.erwartet);
        // Removes the report file so the next case starts without the " B" mark.
        fs::remove(Bericht(1, 1));
    }
}

// The league's system sets the walkover credit unless SystemVariabel is set; then the match's own
// system counts: 6 for system 2, and all 10 games for system 3.
TEST_F(Uebersicht, KampflosSpieleNachDemSystemDesSpiels) {
    SpielDaten& m = Spiel(L, 1, 1, 1, 2, "06.09.2025");
    m.Kampflos = 1;
    m.Spielsystem = 2;                                     // "Bundessystem": 6 games win the match
    EXPECT_EQ(PlanErgebnisText(u.a(), 1, 1), "0 : 9 KL");  // the league's system counts
    L.Einstellungen.SystemVariabel = 1;
    EXPECT_EQ(PlanErgebnisText(u.a(), 1, 1), "0 : 6 KL");
    m.Spielsystem = 3;  // "Bundessystem alle Spiele": all 10 games are played
    m.Kampflos = 2;
    EXPECT_EQ(PlanErgebnisText(u.a(), 1, 1), "10 : 0 KL");
}

// The Hinrunde is empty, so the hint shows; the Rückrunde holds a match, so switching to it hides
// the hint.
TEST_F(Uebersicht, OhnePaarungDerHinweis) {
    Spiel(L, 2, 1, 1, 2, "17.01.2026");
    Ergebnisse e(u.a());
    e.Aktualisieren();
    EXPECT_TRUE(e.LeerTextSichtbar);
    EXPECT_EQ(e.LeerText,
              "Es ist noch kein Spiel eingetragen. Bitte klicken Sie auf \"Neue Paarung\" oder "
              "auf \"Plan automatisch erstellen\" um neue Paarungen anzulegen.");
    EXPECT_TRUE(e.Plan.empty());
    e.RueckrundeClick();
    EXPECT_FALSE(e.LeerTextSichtbar);
}

// --- display order ----------------------------------------------------------------------------

TEST_F(Uebersicht, Anzeigereihenfolgen) {
    Spiel(L, 1, 1, 3, 1, "20.09.2025");
    Spiel(L, 1, 2, 2, 3, "13.09.2025", "20:00");
    Spiel(L, 1, 4, 1, 2, "kein Datum");
    Spiel(L, 1, 5, 2, 1, "13.09.2025", "18:00");
    Spiel(L, 2, 1, 1, 3, "01.01.2026");
    using V = std::vector<int>;
    // Same day: slot order, the time does not count; the unreadable date is left out.
    EXPECT_EQ(Anzeigereihenfolge(L, 1, kSortDatum), (V{2, 5, 1}));
    EXPECT_EQ(Anzeigereihenfolge(L, 1, kSortSlot), (V{1, 2, 4, 5}));
    // Home teams are Adler (slot 4), Bären (slots 2 and 5) and Chemie (slot 1), with ties in slot
    // order; the away order is Adler (1, 5), Bären (4) and Chemie (2) in the same way.
    EXPECT_EQ(Anzeigereihenfolge(L, 1, kSortHeim), (V{4, 2, 5, 1}));
    EXPECT_EQ(Anzeigereihenfolge(L, 1, kSortGast), (V{1, 5, 4, 2}));
    EXPECT_EQ(Anzeigereihenfolge(L, 2, kSortDatum), (V{1}));

    // The sort buttons store the same orders in Reihenfolge.
    Ergebnisse e(u.a());
    e.HeimvereinSortClick();
    EXPECT_EQ(e.Reihenfolge, (V{4, 2, 5, 1}));
    e.GastvereinSortClick();
    EXPECT_EQ(e.Reihenfolge, (V{1, 5, 4, 2}));
    e.DatumSortClick();
    EXPECT_EQ(e.Reihenfolge, (V{2, 5, 1}));
}

// --- activation and closing -------------------------------------------------------------------

TEST_F(Uebersicht, AktivierungSetztUngueltigeDatenUndPrueftDenStatus) {
    Spiel(L, 1, 1, 1, 2, "06.09.2025");
    Spiel(L, 1, 3, 2, 1, "");
    Spiel(L, 2, 2, 1, 2, "30.02.2026");
    SpielDaten& frei = L.spiel(2, 5);  // a free slot keeps its leftovers
    frei.Datum.set("xx");
    Ergebnisse e(u.a());
    e.FormActivate();
    EXPECT_EQ(Texte(), (std::vector<std::string>{
                           "Spiel Nr. 3 (Hinrunde) hat kein gültiges Datum.\r"
                           "Das Datum wird auf den 1.1.2000 gesetzt.",
                           "Spiel Nr. 2 (Rückrunde) hat kein gültiges Datum.\r"
                           "Das Datum wird auf den 1.1.2000 gesetzt.",
                       }));
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "1.1.2000");
    EXPECT_EQ(L.spiel(2, 2).Datum.get(), "1.1.2000");
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "06.09.2025");
    EXPECT_EQ(frei.Datum.get(), "xx");
    // The status check ran: the repaired dates lie before the season.
    EXPECT_EQ(L.spiel(1, 3).Status, kStatusAusserhalbSaison);
    EXPECT_EQ(L.spiel(2, 2).Status, kStatusAusserhalbSaison);
    EXPECT_EQ(L.spiel(1, 1).Status, kStatusNichtGespielt);
    EXPECT_EQ(e.Runde, 1);
    // The repaired date 1.1.2000 sorts before 06.09.2025, so slot 3 comes before slot 1.
    EXPECT_EQ(e.Reihenfolge, (std::vector<int>{3, 1}));
}

// Closing writes the whole league, kLigaGroesse bytes, to "<DateiName>.Tmp" in the files folder.
TEST_F(Uebersicht, SchliessenSchreibtDieAutosaveKopie) {
    Spiel(L, 1, 1, 1, 2, "06.09.2025");
    Ergebnisse e(u.a());
    e.FormClose();
    const fs::path kopie = u.a().pfade.Pfad_Files / "Testliga.Tmp";
    ASSERT_TRUE(fs::exists(kopie));
    EXPECT_EQ(fs::file_size(kopie), kLigaGroesse);
}

TEST_F(Uebersicht, HilfeText) {
    Ergebnisse e(u.a());
    e.HilfeClick();
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    // rfind with position 0 only checks whether the help text starts with this heading.
    EXPECT_EQ(u.benutzer.protokoll[0].text.rfind("Spielpaarungen und Ergebnisse", 0), 0u);
}

// --- opening a pairing ------------------------------------------------------------------------

TEST_F(Uebersicht, ZeileOeffnetDenSpielberichtFeiertageNicht) {
    Spiel(L, 1, 2, 1, 2, "13.09.2025");
    Spiel(L, 1, 1, 2, 1, "20.09.2025");
    Feiertag(L, 0, 0, "Tag", DatumWert(2025, 9, 15), DatumWert(2025, 9, 15));
    Ergebnisse e(u.a());
    e.Aktualisieren();
    ASSERT_EQ(e.Plan.size(), 3u);
    EXPECT_EQ(e.PlanZeileClick(0), std::optional<int>(2));
    EXPECT_EQ(e.PlanZeileClick(1), std::nullopt);  // the holiday row
    EXPECT_EQ(e.PlanZeileClick(2), std::optional<int>(1));
    // AktuellesSpiel keeps the slot of the last opened row.
    EXPECT_EQ(e.AktuellesSpiel, 1);
    EXPECT_EQ(e.PlanZeileClick(3), std::nullopt);
    // NeuePaarungClick returns 0 rather than an occupied slot number.
    EXPECT_EQ(e.NeuePaarungClick(), std::optional<int>(0));
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Team 2 is struck, and opening any row with it first asks whether all its matches should be
// deleted.
TEST_F(Uebersicht, ZurueckgezogenerVereinAlleSpieleLoeschen) {
    L.team(2).Gestrichen = 1;
    Spiel(L, 1, 1, 1, 2, "06.09.2025");
    Spiel(L, 1, 2, 2, 3, "13.09.2025");
    Spiel(L, 1, 3, 1, 3, "20.09.2025");
    Spiel(L, 2, 1, 2, 1, "17.01.2026");
    BerichtAnlegen(1, 2);
    Ergebnisse e(u.a());
    e.Aktualisieren();
    const std::string frage =
        "Der Verein SV Bären Burgdorf wurde vom Spielberieb zurückgezogen.\r"
        "Sollen alle Spiele des Vereins gelöscht werden ?";

    u.benutzer.antworten = {Antwort::Nein};
    // With No the report of row 0, slot 1, still opens.
    EXPECT_EQ(e.PlanZeileClick(0), std::optional<int>(1));  // No: the report opens
    EXPECT_EQ(Texte(), std::vector<std::string>{frage});
    EXPECT_TRUE(L.spiel(1, 1).belegt());

    u.benutzer.antworten = {Antwort::Ja};
    // With Yes every Hinrunde match of team 2 and its report file are deleted and nothing opens;
    // Chemie–Adler in slot 3 and the Rückrunde stay, and the order shrinks to {3}. The answer
    // queue is used up.
    EXPECT_EQ(e.PlanZeileClick(1), std::nullopt);
    EXPECT_FALSE(L.spiel(1, 1).belegt());
    EXPECT_FALSE(L.spiel(1, 2).belegt());
    EXPECT_FALSE(fs::exists(Bericht(1, 2)));
    EXPECT_TRUE(L.spiel(1, 3).belegt());  // without the team
    EXPECT_TRUE(L.spiel(2, 1).belegt());  // the other half
    EXPECT_EQ(e.Reihenfolge, std::vector<int>{3});
    EXPECT_TRUE(u.benutzer.antworten.empty());
}

// A withdrawn away team triggers the same question, naming its club name.
TEST_F(Uebersicht, AuswaertsteamZurueckgezogen) {
    L.team(4).Zurueckgezogen = 1;
    Spiel(L, 1, 1, 1, 4, "06.09.2025");
    Ergebnisse e(u.a());
    e.Aktualisieren();
    u.benutzer.antworten = {Antwort::Nein};
    EXPECT_EQ(e.PlanZeileClick(0), std::optional<int>(1));
    EXPECT_EQ(u.benutzer.letzterText(),
              "Der Verein DJK Delfin Dorfen wurde vom Spielberieb zurückgezogen.\r"
              "Sollen alle Spiele des Vereins gelöscht werden ?");
}

// --- bulk operations --------------------------------------------------------------------------

TEST_F(Uebersicht, PlanGenerieren) {
    Ergebnisse e(u.a());
    for (int t = 3; t <= 16; ++t) L.team(t).Name.leeren();
    EXPECT_EQ(e.PlanGenerierenClick(), nullptr);
    EXPECT_EQ(u.benutzer.letzterText(),
              "Sorry, aber es kann kein Spielplan für weniger als 3 Teams generiert werden !");

    Team(L, 3, "Chemie", "TSV Chemie Cottbus");
    // Original.Par is copied into the league's files folder before the generation is tried with
    // three teams.
    fs::copy_file(test::Quelldatei("Files/Original.Par"), u.a().pfade.Pfad_Files / "Original.Par");
    Spiel(L, 2, 1, 1, 2, "17.01.2026");
    e.RueckrundeClick();
    u.benutzer.protokoll.clear();
    u.benutzer.antworten = {Antwort::Nein};
    // An occupied half asks first; No returns no dialog.
    EXPECT_EQ(e.PlanGenerierenClick(), nullptr);
    EXPECT_EQ(Texte(), std::vector<std::string>{
                           "Achtung alles bisherigen Spiele der Rückrunde werden gelöscht !\r"
                           "Trotzdem weiter ??"});
    u.benutzer.antworten = {Antwort::Ja};
    EXPECT_NE(e.PlanGenerierenClick(), nullptr);
    // Yes returns the generation dialog, but the existing matches are still there at this point.
    EXPECT_TRUE(L.spiel(2, 1).belegt());  // nothing is deleted before the generation runs

    e.HinrundeClick();  // an empty half: no question
    u.benutzer.protokoll.clear();
    EXPECT_NE(e.PlanGenerierenClick(), nullptr);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// An empty half deletes nothing and asks nothing; the question names the half shown.
TEST_F(Uebersicht, AllePaarungenLoeschen) {
    Ergebnisse e(u.a());
    e.AlleLoeschenClick();  // nothing to delete: no question
    EXPECT_TRUE(u.benutzer.protokoll.empty());

    Spiel(L, 1, 1, 1, 2, "06.09.2025", "19:30", kStatusKomplett).SpieleHeim = 9;
    Spiel(L, 1, 140, 2, 1, "13.09.2025");
    Spiel(L, 2, 1, 2, 1, "17.01.2026");
    BerichtAnlegen(1, 1);
    e.Aktualisieren();
    u.benutzer.antworten = {Antwort::Nein};
    e.AlleLoeschenClick();
    EXPECT_EQ(Texte(), std::vector<std::string>{
                           "Sollen wirklich alle Paarungen der Hinrunde gelöscht werden ?"});
    EXPECT_TRUE(L.spiel(1, 1).belegt());
    EXPECT_EQ(L.spiel(1, 1).SpieleHeim, 9);

    // Yes clears every Hinrunde slot, up to slot 140, together with scores and report files; the
    // Rückrunde stays.
    u.benutzer.antworten = {Antwort::Ja};
    e.AlleLoeschenClick();
    EXPECT_FALSE(L.spiel(1, 1).belegt());
    EXPECT_EQ(L.spiel(1, 1).SpieleHeim, 0);
    EXPECT_FALSE(L.spiel(1, 140).belegt());
    EXPECT_FALSE(fs::exists(Bericht(1, 1)));
    EXPECT_TRUE(L.spiel(2, 1).belegt());
    EXPECT_TRUE(e.LeerTextSichtbar);
    e.RueckrundeClick();
    u.benutzer.antworten = {Antwort::Nein};
    e.AlleLoeschenClick();
    EXPECT_EQ(u.benutzer.letzterText(),
              "Sollen wirklich alle Paarungen der Rückrunde gelöscht werden ?");
}

// Renumbering orders by date and then by time: slot 5 (06.09) becomes 1, slot 7 (13.09 18:00)
// becomes 2, slot 2 (13.09 20:00) becomes 3 and slot 1 becomes 4.
TEST_F(Uebersicht, NeuNumerierenNachDatumUndZeit) {
    Spiel(L, 1, 1, 1, 2, "20.09.2025", "19:30");
    Spiel(L, 1, 2, 2, 1, "13.09.2025", "20:00");
    Spiel(L, 1, 5, 3, 1, "06.09.2025", "19:30");
    Spiel(L, 1, 7, 1, 3, "13.09.2025", "18:00");
    BerichtAnlegen(1, 7);
    Ergebnisse e(u.a());
    e.Aktualisieren();

    u.benutzer.antworten = {Antwort::Nein};
    // Without shown match numbers, renumbering returns no dialog either way; No leaves the slots
    // as they are.
    EXPECT_EQ(e.NeuNumerierenClick(), nullptr);
    EXPECT_EQ(Texte(), std::vector<std::string>{
                           "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?"});
    EXPECT_EQ(L.spiel(1, 5).HeimTeam, 3);

    u.benutzer.antworten = {Antwort::Ja};
    EXPECT_EQ(e.NeuNumerierenClick(), nullptr);
    const std::vector<std::pair<std::string, std::string>> erwartet = {{"06.09.2025", "19:30"},
                                                                       {"13.09.2025", "18:00"},
                                                                       {"13.09.2025", "20:00"},
                                                                       {"20.09.2025", "19:30"}};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(L.spiel(1, s).Datum.get(), erwartet[s - 1].first) << s;
        EXPECT_EQ(L.spiel(1, s).Uhrzeit.get(), erwartet[s - 1].second) << s;
    }
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 3);  // slot 5, the earliest, is now slot 1
    EXPECT_FALSE(L.spiel(1, 5).belegt());
    // The report text follows its match.
    EXPECT_TRUE(fs::exists(Bericht(1, 2)));
    EXPECT_FALSE(fs::exists(Bericht(1, 7)));
    EXPECT_EQ(e.Reihenfolge, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(e.Plan[0].Nummer, "1");
}

// For the Rückrunde a second question asks whether the start number should follow the Hinrunde; No
// keeps LetzteHinSpiel 45, so the first number is 46.
TEST_F(Uebersicht, NeuNumerierenDerRueckrunde) {
    Spiel(L, 1, 3, 1, 2, "20.09.2025");
    L.Einstellungen.LetzteHinSpiel = 45;
    Spiel(L, 2, 1, 2, 1, "24.01.2026");
    Spiel(L, 2, 2, 1, 2, "17.01.2026");
    Ergebnisse e(u.a());
    e.RueckrundeClick();
    u.benutzer.antworten = {Antwort::Ja, Antwort::Nein};
    EXPECT_EQ(e.NeuNumerierenClick(), nullptr);
    EXPECT_EQ(Texte(), (std::vector<std::string>{
                           "Sollen die Paarungen der Rückrunde neu durchnumeriert werden ?",
                           "Soll die Startspielnummer an die Hinrunde angepasst werden ?"}));
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 45);
    EXPECT_EQ(L.spiel(2, 1).Datum.get(), "17.01.2026");
    EXPECT_EQ(e.Plan[0].Nummer, "46");

    // Yes sets LetzteHinSpiel to 3, the Hinrunde's only occupied slot, so the first Rückrunde
    // number becomes 4.
    u.benutzer.antworten = {Antwort::Ja, Antwort::Ja};
    e.NeuNumerierenClick();
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 3);
    EXPECT_EQ(e.Plan[0].Nummer, "4");
}

// With shown match numbers a numbering dialog for the current half opens instead of the questions.
TEST_F(Uebersicht, MitSpielnummernOeffnetDerNummerierungsdialog) {
    L.Einstellungen.SpielNrAnzeigen = 1;
    Spiel(L, 1, 1, 1, 2, "06.09.2025");
    Ergebnisse e(u.a());
    auto dialog = e.NeuNumerierenClick();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->RundenText, "Hinrunde");
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Both buttons return their dialogs without any message.
TEST_F(Uebersicht, ImportUndTeamcheckOeffnenIhreDialoge) {
    Ergebnisse e(u.a());
    EXPECT_NE(e.ImportierenClick(), nullptr);
    EXPECT_NE(e.TeamcheckClick(), nullptr);
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// --- editor mode ------------------------------------------------------------------------------

struct Editor : Uebersicht {
    // Editor fixture: slot 1 is complete at 9:4 with lineup, result, set and walkover entries, and
    // slot 2 is unplayed; FormShow must run before the editor mode is turned on.
    Ergebnisse e{u.a()};
    Editor() {
        SpielDaten& m = Spiel(L, 1, 1, 1, 2, "06.09.2025", "19:30", kStatusKomplett);
        m.SpieleHeim = 9;
        m.SpieleGast = 4;
        m.SaetzeHeim = 29;
        m.Einsatz[0][0] = 7;
        m.Aufstellung[0][0] = 7;
        m.Doppel[0][0][0] = 7;
        m.SpielErgebnis[0] = 1;
        m.Saetze[0][0] = 5;
        m.SpielKampflos[0] = 1;
        m.Kampflos = 0;
        Spiel(L, 1, 2, 2, 1, "13.09.2025", "18:00");
        e.FormShow();
        e.EditormodusClick();
    }
};

TEST_F(Editor, ZeilenZeigenDieSpiele) {
    // The team list holds short names with Roman suffixes; Heim and Gast are zero-based indexes
    // into it, so team 1 is 0.
    EXPECT_EQ(e.TeamListe,
              (std::vector<std::string>{"Adler", "Bären (II)", "Chemie", "Delfin (III)", "Eiche"}));
    ASSERT_EQ(e.Editor.size(), 2u);
    EXPECT_EQ(e.Editor[0].slot, 1);
    EXPECT_EQ(e.Editor[0].DatumText, "Samstag, 06.09.25");
    EXPECT_EQ(e.Editor[0].Heim, 0);
    EXPECT_EQ(e.Editor[0].Gast, 1);
    EXPECT_EQ(e.Editor[0].Ergebnis, "9 : 4");
    EXPECT_EQ(e.Editor[1].Ergebnis, " - : -");
    // Clicking the result of editor row 1 returns its slot, 2.
    EXPECT_EQ(e.ErgebnisClick(1), std::optional<int>(2));
}

TEST_F(Editor, FelderWerdenGespeichert) {
    // The match number is cut to three characters, "1234" to "123".
    e.SpielNrChange(1, "1234");
    EXPECT_EQ(L.spiel(1, 2).SpielNr.get(), "123");
    e.UhrzeitChange(1, "20:15");
    EXPECT_EQ(L.spiel(1, 2).Uhrzeit.get(), "20:15");
    // A new date is stored as text, and the row's weekday text is updated with it.
    e.DatumChange(1, DatumWert(2025, 9, 14));
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "14.09.2025");
    EXPECT_EQ(e.Editor[1].DatumText, "Sonntag, 14.09.25");
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// Changing a team of a played match warns that the result will be deleted; Abbrechen leaves the
// slot as it was and puts the selector back.
TEST_F(Editor, AbbrechenBehaeltTeamUndErgebnis) {
    u.benutzer.antworten = {Antwort::Abbrechen};
    e.HeimChange(0, 2);
    EXPECT_EQ(Texte(), std::vector<std::string>{"Achtung ! Das Spielergebnis wird gelöscht !"});
    const SpielDaten& m = L.spiel(1, 1);
    EXPECT_EQ(m.HeimTeam, 1);
    EXPECT_EQ(m.Status, kStatusKomplett);
    EXPECT_EQ(m.SpieleHeim, 9);
    EXPECT_EQ(m.SpielErgebnis[0], 1);
    EXPECT_EQ(e.Editor[0].Heim, 0);  // the selector goes back
    EXPECT_EQ(e.Editor[0].Ergebnis, "9 : 4");
}

// Ok stores the new away team, index 3 = team 4, and clears status, lineups, results, sets,
// walkover marks and totals.
TEST_F(Editor, OkLoeschtDasErgebnis) {
    u.benutzer.antworten = {Antwort::Ok};
    e.GastChange(0, 3);
    const SpielDaten& m = L.spiel(1, 1);
    EXPECT_EQ(m.GastTeam, 4);
    EXPECT_EQ(m.HeimTeam, 1);
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
    EXPECT_EQ(m.Einsatz[0][0], 0);
    EXPECT_EQ(m.Aufstellung[0][0], 0);
    EXPECT_EQ(m.Doppel[0][0][0], 0);
    EXPECT_EQ(m.SpielErgebnis[0], 0);
    EXPECT_EQ(m.Saetze[0][0], 0);
    EXPECT_EQ(m.SpielKampflos[0], 0);
    EXPECT_EQ(m.SpieleHeim, 0);
    EXPECT_EQ(m.SaetzeHeim, 0);
    EXPECT_EQ(m.Datum.get(), "06.09.2025");  // the pairing's date and time stay
    EXPECT_EQ(e.Editor[0].Gast, 3);
    EXPECT_EQ(e.Editor[0].Ergebnis, " - : -");
}

// An unplayed slot takes the change without a question and loses its walkover kind; so does an
// out-of-season slot, whose games are cleared.
TEST_F(Editor, UngespieltOderDatumFehlerOhneFrage) {
    SpielDaten& m2 = L.spiel(1, 2);
    m2.Kampflos = 2;
    e.HeimChange(1, 2);  // status 3: at once
    EXPECT_EQ(m2.HeimTeam, 3);
    EXPECT_EQ(m2.Kampflos, 0);
    L.spiel(1, 1).Status = kStatusAusserhalbSaison;
    e.HeimChange(0, 4);
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 5);
    EXPECT_EQ(L.spiel(1, 1).SpieleHeim, 0);
    // Choosing the team that is already set neither asks nor changes anything.
    e.HeimChange(0, 4);  // the same team again changes nothing
    EXPECT_TRUE(u.benutzer.protokoll.empty());
}

// A quick result counts as played as well: Abbrechen keeps team 1 as the away team after exactly
// one question.
TEST_F(Editor, SchnellergebnisFragtAuch) {
    L.spiel(1, 2).Status = kStatusSchnellergebnis;
    u.benutzer.antworten = {Antwort::Abbrechen};
    e.GastChange(1, 4);
    EXPECT_EQ(L.spiel(1, 2).GastTeam, 1);
    EXPECT_EQ(u.benutzer.protokoll.size(), 1u);
}

}  // namespace
}  // namespace zemo
