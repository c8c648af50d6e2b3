/*
 * Tests the schedule import form. Text pasted into Memo is split by the chosen separator
 * (Trennung) into fields, and the Matrix boxes say what each field means. Team names are matched
 * to slots, and ZurueckClick asks the scripted user before it writes matches into one half.
 * SkriptBenutzer plays back the queued answers in antworten and records each text shown, so every
 * test checks both the dialogue and the stored half. A refused or empty import must leave the half
 * byte for byte as it was, report file included, which Runde and AlteRunde make checkable.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/liga_reset.h"
#include "plan_hilfe.h"
#include "schedule/plan_import.h"

namespace zemo::test {
namespace {

// Five fields in the default box order: number, date, time, home, away.
const std::string kBeispiel1 = "13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt";
// Only three fields, so it is refused until the Matrix is set to three boxes.
const std::string kBeispiel2 = "11.11.06, TSV Importstadt, ASV Erfolgsstadt";

class PlanImport : public ::testing::Test {
protected:
    Umgebung u;
    SkriptBenutzer& b = u.benutzer;
    LigaDaten& L = u.liga();

    void SetUp() override {
        TeamSetzen(L, 1, "TSV Importstadt");
        TeamSetzen(L, 2, "ASV Erfolgsstadt");
        // Slot 3 has team number 2, so names ending in "II" or "2" match it while "III" or "3" do
        // not.
        TeamSetzen(L, 3, "TSV Dackeldorf", 2);
        TeamSetzen(L, 4, "SV Nord");
        L.Einstellungen.DateiName.set("Liga");
    }

    // The half as bytes, to show that a refused import changed nothing.
    std::string Runde(int h) {
        // Halves are 1-based here and L.Spiele is 0-based. The copy covers free slots too, so any
        // write at all changes the result.
        return std::string(reinterpret_cast<const char*>(L.Spiele[h - 1]),
                           sizeof(SpielDaten) * kSpielSlots);
    }

    // A half with one match and its report text.
    void AlteRunde() {
        // Slot 5 holds the old match. No import line in these tests lands in slot 5, so whether
        // slot 5 and its report survive shows whether the half was replaced.
        SpielSetzen(L, 1, 5, 4, 1, "01.09.2026", "19:00");
        DateiSchreiben(BerichtDatei(L, u.a().pfade, 1, 5), "Bericht");
    }
};

TEST_F(PlanImport, ErstesBeispielDerHilfe) {
    PlanImportForm f(u.a(), 1);
    f.Memo = kBeispiel1;
    // The indices used here are 1 for comma, 4 for "#" and 5 for blank. The tab-separated memos
    // below leave Trennung at its default.
    f.Trennung = 1;  // ","
    // Half 1 is still empty, so no overwrite question comes and a single Ja answers the
    // confirmation.
    b.antworten = {Antwort::Ja};
    f.ZurueckClick();
    EXPECT_EQ(b.texte(), std::vector<std::string>{
                             "Folgende Daten wurden ermittelt :\r\r13 | 11.11.06 | 20:00 | TSV "
                             "Importstadt | ASV Erfolgsstadt\r\rSollen die 1 Spiele jetzt "
                             "aufgenommen werden ?"});
    // Without individual numbers, the number field 13 picks the target slot.
    const SpielDaten& m = L.spiel(1, 13);
    EXPECT_EQ(m.HeimTeam, 1);
    EXPECT_EQ(m.GastTeam, 2);
    EXPECT_EQ(m.SpielNr.get(), "13");
    // The two-digit year 06 is stored as 2006.
    EXPECT_EQ(m.Datum.get(), "11.11.2006");
    EXPECT_EQ(m.Uhrzeit.get(), "20:00");
    EXPECT_EQ(m.Status, kStatusNichtGespielt);
    EXPECT_EQ(SpieleDerRunde(L, 1), 1);
    // A completed import closes the form.
    EXPECT_TRUE(f.Geschlossen);

    // With individual numbers the number is only a text; the match takes the first free slot.
    L.Einstellungen.SpielNrAnzeigen = 1;
    // Half 2 is empty as well, so again only the confirmation is asked.
    PlanImportForm g(u.a(), 2);
    g.Memo = kBeispiel1;
    g.Trennung = 1;
    b.antworten = {Antwort::Ja};
    g.ZurueckClick();
    // Slot 1 is the first free slot of half 2.
    EXPECT_EQ(L.spiel(2, 1).HeimTeam, 1);
    EXPECT_EQ(L.spiel(2, 1).SpielNr.get(), "13");
}

TEST_F(PlanImport, ZweitesBeispielBrauchtDreiSpalten) {
    PlanImportForm f(u.a(), 1);
    f.Memo = kBeispiel2;
    f.Trennung = 1;
    // With the default boxes five fields are expected: the line is not taken.
    f.ZurueckClick();
    // Only this notice appears, with no question, and the form stays open.
    EXPECT_EQ(b.texte(), std::vector<std::string>{"Es wurde kein Spiel zum Importieren gefunden."});
    EXPECT_FALSE(f.Geschlossen);

    // Each box gives the meaning of one field; kSpalteKeine boxes take nothing.
    f.Matrix = {kSpalteDatum, kSpalteHeim, kSpalteGast, kSpalteKeine, kSpalteKeine};
    EXPECT_EQ(f.FelderJeZeile(), 3);
    b.protokoll.clear();
    b.antworten = {Antwort::Ja};
    f.ZurueckClick();
    // The listing still shows five columns, the two unused ones empty.
    EXPECT_EQ(b.letzterText(),
              "Folgende Daten wurden ermittelt :\r\r11.11.06 | TSV Importstadt | ASV "
              "Erfolgsstadt |  | \r\rSollen die 1 Spiele jetzt aufgenommen werden ?");
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 1);
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "11.11.2006");
    // With no number box, the match goes to the first free slot and keeps no number text.
    EXPECT_TRUE(L.spiel(1, 1).SpielNr.leer());
    EXPECT_TRUE(L.spiel(1, 1).Uhrzeit.leer());

    // A fifth box alone does not count.
    f.Matrix[4] = kSpalteZeit;
    // Counting stops at the first kSpalteKeine, so Datum, Heim, Gast, Keine, Zeit gives 3.
    EXPECT_EQ(f.FelderJeZeile(), 3);
    f.Matrix[3] = kSpalteZeit;
    // With box 4 filled too, all five boxes count.
    EXPECT_EQ(f.FelderJeZeile(), 5);
    f.Matrix[4] = kSpalteKeine;
    // Datum, Heim, Gast, Zeit, Keine counts the four boxes before the empty one.
    EXPECT_EQ(f.FelderJeZeile(), 4);
}

TEST_F(PlanImport, TeamsMitNummerUndInJederSchreibweise) {
    // Each case pairs a name text with its expected slot, where 0 means no match. Case and outer
    // blanks are ignored. A roman or arabic suffix must equal the team's number: slot 1 has number
    // 1, so "I", "1" or no suffix all find it.
    const std::pair<const char*, int> faelle[] = {
        {"TSV Dackeldorf II", 3},
        {"TSV Dackeldorf 2", 3},
        {"tsv dackeldorf ii", 3},
        {"  TSV Dackeldorf  ", 3},
        {"TSV Importstadt I", 1},
        {"TSV Importstadt 1", 1},
        {"TSV Importstadt", 1},
        {"TSV Dackeldorf III", 0},
        {"TSV Dackeldorf 3", 0},
        {"TSV", 0},
        {"", 0},
    };
    for (const auto& [text, slot] : faelle) EXPECT_EQ(TeamSuchen(L, text), slot) << text;
    L.Einstellungen.Nummerierung = 1;  // the league's style does not matter
    EXPECT_EQ(TeamSuchen(L, "TSV Dackeldorf II"), 3);

    PlanImportForm f(u.a(), 1);
    // The second line has an empty time and a separator at its end; both are accepted, and
    // "2.10.26" becomes "02.10.2026".
    f.Memo =
        "1\t01.10.2026\t19:30\tTSV Dackeldorf II\tsv nord\r\n"
        "2\t2.10.26\t\ttsv dackeldorf 2\tTSV Importstadt\t\r\n";
    b.antworten = {Antwort::Ja};
    f.ZurueckClick();
    EXPECT_EQ(L.spiel(1, 1).HeimTeam, 3);
    EXPECT_EQ(L.spiel(1, 1).GastTeam, 4);
    EXPECT_EQ(L.spiel(1, 2).HeimTeam, 3);
    EXPECT_EQ(L.spiel(1, 2).GastTeam, 1);
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "02.10.2026");
}

TEST_F(PlanImport, FehlerhafteZeilenWerdenGemeldetUndDieUebrigenNurAufWunschAufgenommen) {
    const std::string memo =
        "1#01.10.2026#19:30#TSV Importstadt#ASV Erfolgsstadt\n"
        "2#31.02.2026#19:30#SV Nord#ASV Erfolgsstadt\n"  // no such day
        "3#02.10.2026#19:30#TSV Importstad#SV Nord\n"    // misspelt home team
        "4#03.10.2026#19:30#SV Nord#TSV Importstadt\n"
        "5#xx#19:30#ASV Erfolgsstadt#SV Nord\n"  // no date
        "6#04.10.2026#19:30#SV Nord#ASV Erfolgsstadt\n"
        "7#05.10.2026#19:30#TSV Importstad#ASV Erfolgsstadt\n"  // the same misspelling
        "8#06.10.2026#19:30#ASV Erfolgsstadt#TSV Importstadt\n"
        "9#07.10.2026#19:30#ASV Erfolgsstadt#SV Nord\n"
        "10#08.10.2026#19:30#SV Nord#Unbekannt\n"
        "11#yy#19:30#Falsch#SV Nord\n";  // bad date and unknown team
    const std::string fehlerListe =
        "Folgende Fehler traten auf :\r\r"
        "- Das Datumsformat konnte nicht erkannt werden !\r"
        "- Spiel 02 - Datumsformat konnte nicht erkannt werden !\r"
        "- Spiel 03 - TSV Importstad\r"
        "- Spiel 05 - Datumsformat konnte nicht erkannt werden !\r"
        "- Spiel 07 - TSV Importstad\r"
        "- Spiel 10 - Unbekannt\r"
        "- Spiel 11 - Falsch\r"
        "Achtung !! Diese Spiele wurden nicht aufgenommen !!";
    // Five is the count of good lines: 1, 4, 6, 8 and 9.
    const std::string uebrige = "Sollen die übrigen 5 Spiele trotzdem aufgenommen werden ?";

    // No: the half stays exactly as it was, report text included.
    AlteRunde();
    const std::string vorher = Runde(1);
    PlanImportForm f(u.a(), 1);
    f.Trennung = 4;  // "#"
    f.Memo = memo;
    // The answers go to overwriting the occupied half, to the data listing, and finally to the
    // question about the remaining lines.
    b.antworten = {Antwort::Ja, Antwort::Ja, Antwort::Nein};
    f.ZurueckClick();
    auto texte = b.texte();
    // The five texts are the overwrite question, the listing, the error list, the question about
    // the rest and the closing notice.
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_EQ(texte[0], "Sollen die bisherigen Spiele wirklich überschrieben werden ?");
    EXPECT_EQ(texte[2], fehlerListe);
    EXPECT_EQ(texte[3], uebrige);
    EXPECT_EQ(texte[4],
              "Es wurde kein Spiel übernommen. Die Spiele der Hinrunde bleiben unverändert.");
    // A Ja to overwriting does not yet touch the half: a final Nein still leaves every byte and
    // the report file as they were.
    EXPECT_EQ(Runde(1), vorher);
    EXPECT_TRUE(std::filesystem::exists(BerichtDatei(L, u.a().pfade, 1, 5)));
    // Refusing the remaining lines still closes the form.
    EXPECT_TRUE(f.Geschlossen);

    // Yes: the good lines replace the half, each in its numbered slot.
    PlanImportForm g(u.a(), 1);
    g.Trennung = 4;
    g.Memo = memo;
    b.protokoll.clear();
    b.antworten = {Antwort::Ja, Antwort::Ja, Antwort::Ja};
    g.ZurueckClick();
    texte = b.texte();
    // With the last Ja there is no closing notice, so four texts remain.
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[2], fehlerListe);
    EXPECT_EQ(texte[3], uebrige);
    EXPECT_EQ(SpieleDerRunde(L, 1), 5);
    // Each good line lands in the slot given by its own number.
    for (const int s : {1, 4, 6, 8, 9}) EXPECT_NE(L.spiel(1, s).HeimTeam, 0) << s;
    EXPECT_EQ(L.spiel(1, 9).HeimTeam, 2);
    EXPECT_EQ(L.spiel(1, 9).GastTeam, 4);
    EXPECT_EQ(L.spiel(1, 9).Datum.get(), "07.10.2026");
    // Slot 5 was refused, so the old match there is gone with the rest of the half, and its report
    // file is deleted.
    EXPECT_EQ(L.spiel(1, 5).HeimTeam, 0);
    EXPECT_FALSE(std::filesystem::exists(BerichtDatei(L, u.a().pfade, 1, 5)));
    EXPECT_TRUE(g.Geschlossen);
}

TEST_F(PlanImport, OhneEineGuteZeileWirdNichtsGefragtUndNichtsGeaendert) {
    AlteRunde();
    const std::string vorher = Runde(1);
    // The old match lies in half 1 while the import goes to half 2, which is empty, so no
    // overwrite question comes.
    PlanImportForm f(u.a(), 2);
    f.Trennung = 1;
    f.Memo = "1, 01.10.2026, 19:30, Falsch, SV Nord\n";
    b.antworten = {Antwort::Ja};
    f.ZurueckClick();
    EXPECT_EQ(b.texte().back(),
              "Es wurde kein Spiel übernommen. Die Spiele der Rückrunde bleiben unverändert.");
    // The three texts are the listing, the error list and the notice; with no good line left, the
    // question about the rest is not asked.
    EXPECT_EQ(b.texte().size(), 3u);
    EXPECT_EQ(Runde(1), vorher);
    EXPECT_EQ(SpieleDerRunde(L, 2), 0);
    EXPECT_TRUE(f.Geschlossen);
}

TEST_F(PlanImport, AbgelehnteFragenAendernNichts) {
    AlteRunde();
    const std::string vorher = Runde(1);
    for (const auto& antworten :
         {std::deque<Antwort>{Antwort::Nein}, std::deque<Antwort>{Antwort::Ja, Antwort::Nein}}) {
        PlanImportForm f(u.a(), 1);
        f.Memo = kBeispiel1;
        f.Trennung = 1;
        b.antworten = antworten;
        f.ZurueckClick();
        // Every queued answer is used, so exactly these questions were asked.
        EXPECT_TRUE(b.antworten.empty());
        EXPECT_EQ(Runde(1), vorher);
        // A refusal here keeps the form open, unlike refusing the remaining lines after an error
        // list.
        EXPECT_FALSE(f.Geschlossen);
    }
    // Nothing to take: the half stays too.
    PlanImportForm f(u.a(), 1);
    // With the default separator this line is a single field, so no match is found.
    f.Memo = "a;b;c;d;e\r\n";
    b.antworten = {Antwort::Ja};
    b.protokoll.clear();
    f.ZurueckClick();
    EXPECT_EQ(b.letzterText(), "Es wurde kein Spiel zum Importieren gefunden.");
    EXPECT_EQ(Runde(1), vorher);
    EXPECT_TRUE(std::filesystem::exists(BerichtDatei(L, u.a().pfade, 1, 5)));
}

TEST_F(PlanImport, HoechstensHundertVierzigZeilen) {
    AlteRunde();
    const std::string vorher = Runde(1);
    std::string memo;
    // Each line is four tabs, five empty fields; the limit of 140 is checked before any line is
    // parsed.
    for (int i = 0; i < 141; ++i) memo += "\t\t\t\t\r\n";
    PlanImportForm f(u.a(), 1);
    f.Memo = memo;
    f.ZurueckClick();
    EXPECT_EQ(b.texte(),
              std::vector<std::string>{"Es können maximal 140 Spiele aufgenommen werden !"});
    EXPECT_EQ(Runde(1), vorher);

    b.protokoll.clear();
    f.Memo = "";
    // An empty memo shows nothing at all.
    f.ZurueckClick();
    EXPECT_TRUE(b.protokoll.empty());
}

TEST_F(PlanImport, BestaetigungZeigtHoechstens29Zeilen) {
    for (const int n : {30, 31}) {
        std::string memo;
        for (int i = 1; i <= n; ++i)
            memo += "," + std::to_string(i) + ".10.2026,,SV Nord,TSV Importstadt\n";
        PlanImportForm f(u.a(), 2);
        f.Memo = memo;
        f.Trennung = 1;
        b.protokoll.clear();
        b.antworten = {Antwort::Ja};
        // On the second pass half 2 already holds 30 matches, so the overwrite question comes
        // first and needs its own Ja.
        if (SpieleDerRunde(L, 2)) b.antworten.push_front(Antwort::Ja);
        f.ZurueckClick();
        const std::string frage = b.letzterText();
        std::string erwartet = "Folgende Daten wurden ermittelt :\r\r";
        for (int i = 1; i <= 29; ++i)
            erwartet += " | " + std::to_string(i) + ".10.2026 |  | SV Nord | TSV Importstadt\r";
        if (n > 30) erwartet += "......";
        erwartet += "\rSollen die " + std::to_string(n) + " Spiele jetzt aufgenommen werden ?";
        EXPECT_EQ(frage, erwartet) << n;
        EXPECT_EQ(SpieleDerRunde(L, 2), n);
        EXPECT_EQ(L.spiel(2, n).Datum.get(), std::to_string(n) + ".10.2026");
    }
}

TEST_F(PlanImport, ZeilenAuswahlUndZielSlot) {
    AlteRunde();
    PlanImportForm f(u.a(), 1);
    f.Trennung = 5;  // blank
    f.Matrix = {kSpalteSpielNr, kSpalteDatum, kSpalteHeim, kSpalteGast, kSpalteKeine};
    // Four fields: number, date, home, away; names without blanks here.
    TeamSetzen(L, 5, "Nord");
    TeamSetzen(L, 6, "Sued");
    f.Memo =
        "7 01.10.2026 Nord Sued\n"        // slot 7
        "0 02.10.2026 Sued Nord\n"        // no slot 0: first free
        "x 03.10.2026 Nord Sued \n"       // separator at the end: still taken
        "141 04.10.2026 Sued Nord\n"      // beyond 140: first free
        "1 05.10.2026 Nord\n"             // too few fields: skipped
        "2 06.10.2026 Nord Sued extra\n"  // too many: skipped
        "3 07.10.2026 Sued  \n";          // empty away team: skipped silently
    // Half 1 is occupied, so one Ja goes to the overwrite question and one to the confirmation.
    b.antworten = {Antwort::Ja, Antwort::Ja};
    f.ZurueckClick();
    // The listing counts five lines, the one with an empty away team among them, but only four are
    // stored and no error is shown for it.
    EXPECT_NE(b.texte()[1].find("Sollen die 5 Spiele jetzt aufgenommen werden ?"),
              std::string::npos);
    // Only two texts appear, so no error list was shown.
    EXPECT_EQ(b.texte().size(), 2u);
    EXPECT_EQ(SpieleDerRunde(L, 1), 4);
    EXPECT_EQ(L.spiel(1, 7).Datum.get(), "01.10.2026");
    // Number 0 is no slot, so this match takes the first free slot, slot 1.
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "02.10.2026");
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "03.10.2026");
    // A number that is not a slot is kept as text only.
    EXPECT_EQ(L.spiel(1, 2).SpielNr.get(), "x");
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "04.10.2026");
    EXPECT_EQ(L.spiel(1, 3).SpielNr.get(), "141");
    // The old match of slot 5 and its report are gone with the successful import.
    EXPECT_FALSE(L.spiel(1, 5).belegt());
    EXPECT_FALSE(std::filesystem::exists(BerichtDatei(L, u.a().pfade, 1, 5)));
}

TEST_F(PlanImport, Hilfetext) {
    PlanImportForm f(u.a(), 1);
    f.HilfeClick();
    const std::string t = b.letzterText();
    // An rfind at position 0 returning 0 means the text starts with this prefix.
    EXPECT_EQ(t.rfind("Mit der Funktion \"Spielplan importieren\" haben Sie", 0), 0u);
    EXPECT_NE(t.find("\r\r13, 11.11.06, 20:00, TSV Importstadt, ASV Erfolgsstadt\roder\r11.11.06, "
                     "TSV Importstadt, ASV Erfolgsstadt\r\r"),
              std::string::npos);
    // The 18 characters are two \r and the 16 of the closing line.
    EXPECT_EQ(t.substr(t.size() - 18), "\r\r* = Pflichfelder");
}

}  // namespace
}  // namespace zemo::test
