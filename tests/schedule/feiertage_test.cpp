/*
 * Checks holiday generation and the holiday dialog against the league record held by the test
 * environment. Ostersonntag and FeiertageGenerieren are tested as plain functions. Generation
 * fills the league's fixed array of holiday slots from a season start year and a state index, and
 * Kalender reduces that array to a name-to-date map for comparison. The FeiertagForm tests write
 * slots directly through the fixture's Eintrag, then open a form, which reads the slots when it is
 * constructed. They then drive its click and change handlers, with confirmation questions and file
 * choices answered from the scripted user's queue.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/liga_datei.h"
#include "plan_hilfe.h"
#include "schedule/feiertage.h"

namespace zemo::test {
namespace {

// Maps each named slot to its start date as text and skips empty names. Names are keys, so two
// generated entries with the same name would collapse into one, and the size checks below also
// catch duplicates.
std::map<std::string, std::string> Kalender(const LigaDaten& L) {
    std::map<std::string, std::string> k;
    for (const auto& f : L.Einstellungen.Feiertage)
        if (!f.Name.leer()) k[f.Name.get()] = DatumText(f.Von.get());
    return k;
}

// Each year's Easter Sunday is compared as dd.mm.yyyy text. 2008 gives the early 23 March, which
// the Whit Sunday case in the state test relies on.
TEST(Ostern, NachGauss) {
    const std::pair<int, const char*> faelle[] = {
        {2009, "12.04.2009"},
        {2008, "23.03.2008"},
        {2010, "04.04.2010"},
        {2011, "24.04.2011"},
        {2019, "21.04.2019"},
        {2024, "31.03.2024"},
        {2026, "05.04.2026"},
        {2038, "25.04.2038"},
        // The two exceptions: a computed 26 April and a computed 25 April with d 28, e 6.
        {1981, "19.04.1981"},
        {1954, "18.04.1954"},
        {2049, "18.04.2049"},
        {2076, "19.04.2076"},
    };
    // Streaming the year into the failure message names the failing case.
    for (const auto& [jahr, datum] : faelle)
        EXPECT_EQ(DatumText(Ostersonntag(jahr)), datum) << jahr;
}

// Season 2008 with state index 1 must yield exactly these 36 days, from 15.08.2008 to 29.06.2009.
// The movable ones follow Easter on 12.04.2009: Karfreitag 2 days before, Christi Himmelfahrt 39
// days after, Pfingstsonntag 49 and Fronleichnam 60 days after.
TEST(Feiertage, Saison2008InBayern) {
    Umgebung u;
    LigaDaten& L = u.liga();
    // A stale name in slot 0 shows that generation clears old entries. After sorting by date, the
    // earliest day, Mariä Himmelfahrt, must sit there instead.
    L.Einstellungen.Feiertage[0].Name.set("Alt");
    FeiertageGenerieren(L, 2008, 1);
    const auto k = Kalender(L);
    const std::pair<const char*, const char*> erwartet[] = {
        {"Mariä Lichtmeß", "02.02.2009"},      {"Valentinstag", "14.02.2009"},
        {"Rosenmontag", "23.02.2009"},         {"Fastnacht", "24.02.2009"},
        {"Aschermittwoch", "25.02.2009"},      {"Mariä Verkündigung", "25.03.2009"},
        {"Palmsonntag", "05.04.2009"},         {"Gründonnerstag", "09.04.2009"},
        {"Muttertag", "10.05.2009"},           {"Peter und Paul", "29.06.2009"},
        {"Mariä Geburt", "08.09.2008"},        {"Erntedankfest", "05.10.2008"},
        {"Mariä Empfängnis", "08.12.2008"},    {"Silvester", "31.12.2008"},
        {"1. Advent", "30.11.2008"},           {"2. Advent", "07.12.2008"},
        {"3. Advent", "14.12.2008"},           {"4. Advent", "21.12.2008"},
        {"Heiligabend", "24.12.2008"},         {"Neujahr", "01.01.2009"},
        {"Maifeiertag", "01.05.2009"},         {"Tag der deutschen Einheit", "03.10.2008"},
        {"Allerheiligen", "01.11.2008"},       {"Totensonntag", "23.11.2008"},
        {"Volkstrauertag", "16.11.2008"},      {"1. Weihnachtstag", "25.12.2008"},
        {"2. Weihnachtstag", "26.12.2008"},    {"Karfreitag", "10.04.2009"},
        {"Ostersonntag", "12.04.2009"},        {"Ostermontag", "13.04.2009"},
        {"Christi Himmelfahrt", "21.05.2009"}, {"Pfingstsonntag", "31.05.2009"},
        {"Pfingstmontag", "01.06.2009"},       {"Fronleichnam", "11.06.2009"},
        {"Heilige 3 Könige", "06.01.2009"},    {"Mariä Himmelfahrt", "15.08.2008"},
    };
    // Equal sizes plus every expected name present means there are neither extra nor duplicate
    // names.
    EXPECT_EQ(k.size(), std::size(erwartet));
    for (const auto& [name, datum] : erwartet) {
        // ASSERT stops the case before k.at could throw on a missing name.
        ASSERT_TRUE(k.count(name)) << name;
        EXPECT_EQ(k.at(name), datum) << name;
    }
    // Holidays only, single days, in date order, the rest of the 60 entries free.
    double vorher = 0;
    for (int i = 0; i < kFeiertage; ++i) {
        const auto& f = L.Einstellungen.Feiertage[i];
        if (i >= int(std::size(erwartet))) {
            EXPECT_TRUE(f.Name.leer()) << i;
            continue;
        }
        // Generated entries all have type 0, which the dialog lists as FT, and last a single day.
        // Comparing each start with the previous one proves the array is sorted by date.
        EXPECT_EQ(f.Typ, 0);
        EXPECT_EQ(f.Bis.get(), f.Von.get());
        EXPECT_GE(f.Von.get(), vorher);
        vorher = f.Von.get();
    }
    EXPECT_EQ(L.Einstellungen.Feiertage[0].Name.get(), "Mariä Himmelfahrt");
}

// Every case regenerates into the same league, so each call must replace the previous state's set
// rather than add to it. kBundeslaender, indexed by the state number, only labels the failure
// messages.
TEST(Feiertage, LandesfeiertageUndSonderregeln) {
    Umgebung u;
    LigaDaten& L = u.liga();
    struct Fall {
        int land;
        std::size_t anzahl;
        std::vector<std::string> mit, ohne;
    };
    const Fall faelle[] = {
        {12,
         36,
         {"Buß- und Bettag", "Fronleichnam", "Reformationstag"},
         {"Heilige 3 Könige", "Mariä Himmelfahrt"}},
        {16, 33, {}, {"Buß- und Bettag", "Fronleichnam", "Heilige 3 Könige", "Reformationstag"}},
        {2, 33, {}, {"Fronleichnam", "Reformationstag"}},
        {13, 35, {"Heilige 3 Könige", "Reformationstag"}, {"Fronleichnam"}},
        {11, 35, {"Fronleichnam", "Mariä Himmelfahrt"}, {"Reformationstag"}},
    };
    for (const Fall& f : faelle) {
        FeiertageGenerieren(L, 2008, f.land);
        const auto k = Kalender(L);
        EXPECT_EQ(k.size(), f.anzahl) << kBundeslaender[f.land];
        for (const auto& n : f.mit) EXPECT_TRUE(k.count(n)) << kBundeslaender[f.land] << " " << n;
        for (const auto& n : f.ohne) EXPECT_FALSE(k.count(n)) << kBundeslaender[f.land] << " " << n;
    }
    FeiertageGenerieren(L, 2008, 12);
    // Buß- und Bettag is the Wednesday before Totensonntag: 23.11.2008 minus four days gives
    // 19.11.2008.
    EXPECT_EQ(Kalender(L).at("Buß- und Bettag"), "19.11.2008");
    FeiertageGenerieren(L, 2011, 16);
    // In 2011, 25 December is a Sunday, so the fourth Advent falls a week earlier on 18.12.2011,
    // not on Christmas Day.
    EXPECT_EQ(Kalender(L).at("4. Advent"), "18.12.2011");
    // Easter 2008 on 23 March: the Sunday of the rule would be Whit Sunday, 11 May.
    FeiertageGenerieren(L, 2007, 16);
    EXPECT_EQ(Kalender(L).at("Pfingstsonntag"), "11.05.2008");
    // Mother's Day would be the second Sunday in May, 11.05.2008, which is already Whit Sunday, so
    // it moves a week earlier to 04.05.2008.
    EXPECT_EQ(Kalender(L).at("Muttertag"), "04.05.2008");
}

class FeiertagDialog : public ::testing::Test {
protected:
    Umgebung u;
    SkriptBenutzer& b = u.benutzer;
    LigaDaten& L = u.liga();
    // An empty form is expected to put this date into both date fields.
    const double heute = D(2026, 3, 15);

    // Writes a slot straight into the league record, bypassing the form, so a test can build its
    // starting list before a form reads it. Types 0, 1 and 2 appear in the list as FT, Fe and Ve.
    void Eintrag(int i, int typ, double von, double bis, const std::string& name) {
        auto& f = L.Einstellungen.Feiertage[i];
        f.Typ = u8(typ);
        f.Von.set(von);
        f.Bis.set(bis);
        f.Name.set(name);
    }
};

TEST_F(FeiertagDialog, ListeUndAnzeige) {
    {
        // With no entries there is nothing to select or delete, and ZurueckClick returns the
        // status text for an empty list.
        FeiertagForm f(u.a());
        EXPECT_TRUE(f.Liste.empty());
        EXPECT_EQ(f.Auswahl, -1);
        EXPECT_TRUE(f.NeuerEintragAktiv);
        EXPECT_FALSE(f.AlleLoeschenAktiv);
        EXPECT_FALSE(f.LoeschenAktiv);
        EXPECT_EQ(f.Startdatum, heute);
        EXPECT_EQ(f.Endedatum, heute);
        EXPECT_EQ(f.ZurueckClick(), "- Keine Einträge vorhanden -");
    }
    Eintrag(0, 0, D(2026, 10, 3), D(2026, 10, 3), "Einheit");
    Eintrag(1, 1, D(2026, 10, 12), D(2026, 10, 24), "Herbstferien");
    Eintrag(2, 2, D(2026, 11, 7), D(2026, 11, 7), "Turnier");
    // A second form is needed because the list is built from the slots only when the form is
    // constructed.
    FeiertagForm f(u.a());
    // Only the type 1 entry, shown as Fe, adds its end date after the name.
    EXPECT_EQ(f.Liste, (std::vector<std::string>{"FT 03.10.2026 - Einheit",
                                                 "Fe 12.10.2026 - Herbstferien - 24.10.2026",
                                                 "Ve 07.11.2026 - Turnier"}));
    EXPECT_TRUE(f.AlleLoeschenAktiv);
    // Selecting loads the entry into the edit fields. With nothing changed yet, saving stays
    // disabled.
    f.ListeClick(1);
    EXPECT_EQ(f.Name, "Herbstferien");
    EXPECT_EQ(f.Typ, kFerien);
    EXPECT_EQ(f.Startdatum, D(2026, 10, 12));
    EXPECT_EQ(f.Endedatum, D(2026, 10, 24));
    EXPECT_TRUE(f.LoeschenAktiv);
    EXPECT_FALSE(f.SpeichernAktiv);
    EXPECT_TRUE(f.EndedatumSichtbar);
    // The single-day FT entry hides the end date, and TypChange makes it visible again at once for
    // an event.
    f.ListeClick(0);
    EXPECT_FALSE(f.EndedatumSichtbar);
    f.TypChange(kVeranstaltung);
    EXPECT_TRUE(f.EndedatumSichtbar);
    EXPECT_EQ(f.ZurueckClick(), "3 Einträge vorhanden");
}

TEST_F(FeiertagDialog, NeuerEintragSpeichern) {
    Eintrag(0, 0, D(2026, 10, 3), D(2026, 10, 3), "Einheit");
    FeiertagForm f(u.a());
    // A new entry defaults to Ferien and clears the selection, so the next save adds a slot
    // instead of overwriting one.
    f.NeuerEintragClick();
    EXPECT_EQ(f.Typ, kFerien);
    EXPECT_EQ(f.Auswahl, -1);
    // Saving needs a name of at least three characters. The count is in characters, not UTF-8
    // bytes, so two letters fail and Öst passes.
    f.NameChange("Os");
    EXPECT_FALSE(f.SpeichernAktiv);
    f.NameChange("Öst");  // three characters, four bytes
    EXPECT_TRUE(f.SpeichernAktiv);
    f.NameChange("Osterferien");
    f.EndedatumChange(D(2026, 4, 10));
    // A start inside the current range leaves the end alone. The next two calls show that moving
    // one date past the other drags the other one along.
    f.StartdatumChange(D(2026, 3, 30));
    EXPECT_EQ(f.Endedatum, D(2026, 4, 10));
    f.StartdatumChange(D(2026, 4, 20));  // past the end: the end follows
    EXPECT_EQ(f.Endedatum, D(2026, 4, 20));
    f.EndedatumChange(D(2026, 4, 1));  // before the start: the start follows
    EXPECT_EQ(f.Startdatum, D(2026, 4, 1));
    f.EndedatumChange(D(2026, 4, 11));
    // The saved entry runs from 01.04 to 11.04 and is placed by start date.
    f.SpeichernClick();
    // Sorted in front of the older entry, and selected.
    EXPECT_EQ(f.Liste, (std::vector<std::string>{"Fe 01.04.2026 - Osterferien - 11.04.2026",
                                                 "FT 03.10.2026 - Einheit"}));
    EXPECT_EQ(f.Auswahl, 0);
    EXPECT_FALSE(f.SpeichernAktiv);

    // An event keeps only its first day.
    f.NeuerEintragClick();
    f.NameChange("Pokal");
    f.TypChange(kVeranstaltung);
    f.StartdatumChange(D(2026, 12, 5));
    f.EndedatumChange(D(2026, 12, 9));
    f.SpeichernClick();
    // The new entry is at index 2 because 05.12.2026 sorts after both earlier entries.
    EXPECT_EQ(f.Auswahl, 2);
    const auto& e = L.Einstellungen.Feiertage[2];
    EXPECT_EQ(e.Name.get(), "Pokal");
    EXPECT_EQ(e.Typ, kVeranstaltung);
    // Although the end was set to 09.12, the stored event ends on its start day.
    EXPECT_EQ(e.Bis.get(), D(2026, 12, 5));

    // Editing the selected entry changes it in place.
    f.ListeClick(1);
    f.NameChange("Tag der Einheit");
    f.SpeichernClick();
    // Saving with a selection overwrites that slot, so the count stays at three.
    EXPECT_EQ(FeiertageBelegt(L), 3);
    EXPECT_EQ(f.Liste[1], "FT 03.10.2026 - Tag der Einheit");
}

TEST_F(FeiertagDialog, VolleListeNimmtNichtsMehrAuf) {
    // Each name such as T0xx has at least three characters, so every one of the kFeiertage slots
    // counts as occupied.
    for (int i = 0; i < kFeiertage; ++i)
        Eintrag(i, 0, D(2026, 1, 1) + i, D(2026, 1, 1) + i, "T" + std::to_string(i) + "xx");
    FeiertagForm f(u.a());
    // A full list disables new entries. Even when NeuerEintragClick is forced, saving stays
    // disabled and SpeichernClick adds nothing.
    EXPECT_FALSE(f.NeuerEintragAktiv);
    f.NeuerEintragClick();
    f.NameChange("Noch einer");
    EXPECT_FALSE(f.SpeichernAktiv);
    f.SpeichernClick();
    EXPECT_EQ(FeiertageBelegt(L), kFeiertage);
    // Slot 59 is the last occupied slot here, and changing its name enables saving.
    f.ListeClick(59);
    f.NameChange("Letzter");
    EXPECT_TRUE(f.SpeichernAktiv);  // editing stays possible
}

TEST_F(FeiertagDialog, LoeschenUndAllesLoeschen) {
    Eintrag(0, 0, D(2026, 10, 3), D(2026, 10, 3), "Eins");
    Eintrag(1, 0, D(2026, 10, 4), D(2026, 10, 4), "Zwei");
    Eintrag(2, 0, D(2026, 10, 5), D(2026, 10, 5), "Drei");
    FeiertagForm f(u.a());
    f.ListeClick(1);
    // The scripted user answers the warning with No, so nothing is deleted.
    b.antworten = {Antwort::Nein};
    f.LoeschenClick();
    EXPECT_EQ(b.letzterText(), "Sollen der Eintrag wirklich gelöscht werden ?");
    EXPECT_EQ(b.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(FeiertageBelegt(L), 3);
    b.antworten = {Antwort::Ja};
    // Yes removes the selected slot and moves later slots up by one, which leaves the last slot
    // empty. The selection then falls back to the previous entry and loads it.
    f.LoeschenClick();
    EXPECT_EQ(L.Einstellungen.Feiertage[1].Name.get(), "Drei");
    EXPECT_TRUE(L.Einstellungen.Feiertage[2].Name.leer());
    EXPECT_TRUE(L.Einstellungen.Feiertage[59].Name.leer());
    EXPECT_EQ(f.Auswahl, 0);
    EXPECT_EQ(f.Name, "Eins");
    b.antworten = {Antwort::Ja};
    // Deleting the first entry leaves nothing before it, so the selection becomes -1.
    f.LoeschenClick();
    EXPECT_EQ(f.Auswahl, -1);
    EXPECT_EQ(f.Liste, std::vector<std::string>{"FT 05.10.2026 - Drei"});

    b.antworten = {Antwort::Nein};
    f.AlleLoeschenClick();
    EXPECT_EQ(FeiertageBelegt(L), 1);
    b.antworten = {Antwort::Ja};
    // Clearing everything also resets the dates, so slot 0 starts at zero, and an empty list
    // disables the button.
    f.AlleLoeschenClick();
    EXPECT_EQ(b.letzterText(), "Sollen wirklich alle Einträge gelöscht werden ?");
    EXPECT_EQ(b.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(FeiertageBelegt(L), 0);
    EXPECT_EQ(L.Einstellungen.Feiertage[0].Von.get(), 0);
    EXPECT_FALSE(f.AlleLoeschenAktiv);
}

TEST_F(FeiertagDialog, GenerierenNachRueckfrage) {
    Eintrag(0, 1, D(2026, 10, 12), D(2026, 10, 24), "Herbstferien");
    L.Einstellungen.Saison.set(2008);
    FeiertagForm f(u.a());
    f.Land = 12;
    b.antworten = {Antwort::Nein};
    // The question names the league's season as 2008/2009, and No keeps the one existing entry.
    f.GenerierenClick();
    EXPECT_EQ(b.letzterText(),
              "Sollen die Feiertage für 2008/2009 neu generiert werden ?\rAlle existierenden "
              "Daten werden gelöscht.");
    EXPECT_EQ(b.protokoll.back().art, MeldungsArt::Warnung);
    EXPECT_EQ(FeiertageBelegt(L), 1);
    b.antworten = {Antwort::Ja};
    // Yes regenerates for the form's state 12 and replaces the Herbstferien entry. This gives the
    // 36 days that the state test expects for 12, with Mariä Himmelfahrt absent, so the sorted
    // list starts at 08.09.2008.
    f.GenerierenClick();
    EXPECT_EQ(FeiertageBelegt(L), 36);
    EXPECT_EQ(f.Liste.size(), 36u);
    EXPECT_EQ(f.Liste[0], "FT 08.09.2008 - Mariä Geburt");
    EXPECT_EQ(f.ZurueckClick(), "36 Einträge vorhanden");
}

TEST_F(FeiertagDialog, ImportAusAndererLiga) {
    Eintrag(0, 0, D(2026, 10, 3), D(2026, 10, 3), "Eigen");
    // The source copies this league, and then all its names are cleared, so only the entries set
    // below count.
    auto quelle = std::make_unique<LigaDaten>(L);
    for (auto& e : quelle->Einstellungen.Feiertage) e.Name.leeren();
    auto& q = quelle->Einstellungen.Feiertage;
    q[0].Typ = 1;
    q[0].Von.set(D(2027, 1, 2));
    q[0].Bis.set(D(2027, 1, 9));
    q[0].Name.set("Winterferien");
    q[1].Typ = 2;
    q[1].Von.set(D(2026, 12, 1));
    q[1].Bis.set(D(2026, 12, 3));  // an event's end is its start
    q[1].Name.set("Turnier");
    const auto gut = u.ordner / "Files/Andere.Lga";
    DateiSchreiben(gut, LigaBytes(*quelle));
    // Type 7 is none of the types 0 to 2 used elsewhere, and a file containing it must be rejected
    // as a whole.
    q[2].Typ = 7;
    q[2].Name.set("Kaputt");
    const auto kaputt = u.ordner / "Files/Kaputt.Lga";
    DateiSchreiben(kaputt, LigaBytes(*quelle));
    const auto kurz = u.ordner / "Files/Kurz.Lga";
    // A file cut to 1000 bytes stands for a damaged league file.
    DateiSchreiben(kurz, LigaBytes(*quelle).substr(0, 1000));

    FeiertagForm f(u.a());
    const std::string frage = "Wollen Sie die Feiertage aus einer\randeren Liga importieren ?";
    b.antworten = {Antwort::Nein};
    // Declining the first question ends the import before any file chooser opens.
    f.ImportierenClick();
    EXPECT_EQ(b.texte(), std::vector<std::string>{frage});

    // An invalid type, a truncated file and a missing file each show the same error and leave the
    // form's own list unchanged.
    for (const auto& datei : {kaputt, kurz, u.ordner / "Files/Fehlt.Lga"}) {
        b.protokoll.clear();
        b.antworten = {Antwort::Ja};
        b.dateien = {datei};
        f.ImportierenClick();
        EXPECT_EQ(b.texte(),
                  (std::vector<std::string>{frage, "Die Datei konnte nicht geladen werden !"}))
            << datei;
        EXPECT_EQ(f.Liste, std::vector<std::string>{"FT 03.10.2026 - Eigen"});
    }
    // The chooser opens with the league file filter and starts in the Files folder.
    EXPECT_EQ(b.letzterFilter, "*.Lga (Liga Datei)|*.Lga");
    EXPECT_EQ(b.letzterStart, u.ordner / "Files");

    b.protokoll.clear();
    b.antworten = {Antwort::Ja};
    b.dateien = {std::nullopt};  // chooser cancelled
    f.ImportierenClick();
    // Cancelling the chooser shows only the first question and no error.
    EXPECT_EQ(b.texte().size(), 1u);

    b.protokoll.clear();
    b.antworten = {Antwort::Ja};
    b.dateien = {gut};
    // A good import replaces the own entries, so Eigen is gone. The list is sorted by date, and
    // the event's end is reset to its start.
    f.ImportierenClick();
    EXPECT_EQ(b.letzterText(), "Die Daten wurden erfolgreich importiert !");
    EXPECT_EQ(f.Liste, (std::vector<std::string>{"Ve 01.12.2026 - Turnier",
                                                 "Fe 02.01.2027 - Winterferien - 09.01.2027"}));
    EXPECT_EQ(L.Einstellungen.Feiertage[0].Bis.get(), D(2026, 12, 1));
}

}  // namespace
}  // namespace zemo::test
