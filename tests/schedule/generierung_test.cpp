/*
 * Drives automatic schedule creation through both of its dialogs. PlanAutomatischGenerieren checks
 * the team count and any existing matches of the half and opens PaarFest. PaarFest's ZurueckClick
 * validates the fixed pairing and the match-number start, stores the chosen matrix name, loads the
 * matrix and opens AutoPaarung. AutoPaarung's ZurueckClick asks for confirmation and writes the
 * half's pairings into the league's match slots. It then either asks about renumbering or returns
 * the renumbering dialog. The scripted user's queue supplies every answer, and its protocol
 * records each text shown. PaarungenAnlegen is also called directly with PlanVorgaben, without the
 * dialogs.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/liga_reset.h"
#include "core/wochentag.h"
#include "plan_hilfe.h"
#include "schedule/auto_paarung.h"
#include "schedule/paar_fest.h"
#include "schedule/plan_erstellen.h"

namespace zemo::test {
namespace {

// Every home-right question ends with this text, so it is used to pick those questions out of the
// protocol.
const std::string kHeimrecht = "\rSoll das Heimrecht getauscht werden ?";

// Formats a slot's pairing as home-guest team numbers, e.g. 1-4.
std::string Paar(const LigaDaten& L, int h, int s) {
    return std::to_string(L.spiel(h, s).HeimTeam) + "-" + std::to_string(L.spiel(h, s).GastTeam);
}

class Generierung : public ::testing::Test {
protected:
    Umgebung u;
    SkriptBenutzer& b = u.benutzer;
    LigaDaten& L = u.liga();

    // Each test starts with a matrix file named Original, the name the league's settings already
    // hold.
    void SetUp() override { MatrixDateiAnlegen(u, "Original"); }

    // Through both dialogs up to the generation dialog; fixed pairing by team slots.
    std::unique_ptr<AutoPaarung> Oeffnen(int runde, int fest1 = 0, int fest2 = 0) {
        // A null result from the starter means a refusal, e.g. fewer than three teams or a
        // declined replacement question. Any such question must already be answered in the queue.
        auto pf = PlanAutomatischGenerieren(u.a(), runde);
        if (!pf) return nullptr;
        if (fest1) {
            pf->JaClick();
            pf->Team1 = fest1;
            pf->Team2 = fest2;
        }
        return pf->ZurueckClick();
    }

    // Creates the half, declining the renumbering question.
    void Anlegen(AutoPaarung& ap) {
        // The first Ja confirms creating all pairings and the Nein declines renumbering. An empty
        // queue afterwards proves that no other question, such as a home-right one, came up.
        b.antworten.push_back(Antwort::Ja);
        b.antworten.push_back(Antwort::Nein);
        EXPECT_EQ(ap.ZurueckClick(), nullptr);
        EXPECT_TRUE(ap.Geschlossen);
        EXPECT_TRUE(b.antworten.empty());
    }

    // Everything a generated half must hold: each pair once (twice in a "Doppelrunde"), no
    // team twice in a week, a bye a week for odd counts only, the date on the home team's
    // weekday inside its week, the home team's time, the status "not played".
    void PruefeRunde(int h, const AutoPaarung& ap, bool doppel) {
        const int T = ap.G.T, D = ap.G.D;
        const int faktor = doppel ? 2 : 1;
        // Every unordered pair plays once per leg, e.g. T 4 gives 4*3/2 = 6 matches and T 3 gives
        // 3.
        const int anzahl = T * (T - 1) / 2 * faktor;
        ASSERT_EQ(SpieleDerRunde(L, h), anzahl);
        std::map<std::pair<int, int>, int> paare;
        std::map<int, std::map<int, int>> jeWoche;  // week -> team -> matches
        // Weeks are counted from the Monday of the first chosen week, which TagInWoche yields as
        // day 0, so any date maps to its Monday difference / 7 + 1.
        const double montag1 = TagInWoche(ap.Wochen[0], 0);
        for (int s = 1; s <= anzahl; ++s) {
            const SpielDaten& m = L.spiel(h, s);
            ASSERT_TRUE(m.belegt()) << s;
            ASSERT_NE(m.HeimTeam, m.GastTeam);
            ASSERT_LE(m.HeimTeam, T);
            ASSERT_LE(m.GastTeam, T);
            ++paare[{std::min(m.HeimTeam, m.GastTeam), std::max(m.HeimTeam, m.GastTeam)}];
            const auto datum = TextZuDatum(m.Datum.get());
            ASSERT_TRUE(datum) << m.Datum.get();
            const TeamDaten& heim = L.team(m.HeimTeam);
            EXPECT_EQ(WochentagAbMontag(*datum), heim.Spieltag) << s;
            const int woche = int((TagInWoche(*datum, 0) - montag1) / 7) + 1;
            ASSERT_GE(woche, 1);
            ASSERT_LE(woche, D * faktor);
            // The match must fall in exactly the week the dialog assigned to that match day, not
            // merely somewhere in range.
            EXPECT_EQ(TagInWoche(ap.Wochen[woche - 1], 0), TagInWoche(*datum, 0));
            ++jeWoche[woche][m.HeimTeam];
            ++jeWoche[woche][m.GastTeam];
            EXPECT_EQ(m.Uhrzeit.get(), heim.Zeit.get());
            EXPECT_EQ(m.Status, kStatusNichtGespielt);
            EXPECT_TRUE(m.SpielNr.leer());
        }
        // Each of the T(T-1)/2 pairs appears exactly faktor times.
        EXPECT_EQ(int(paare.size()), T * (T - 1) / 2);
        for (const auto& [paar, n] : paare) EXPECT_EQ(n, faktor);
        ASSERT_EQ(int(jeWoche.size()), D * faktor);
        for (const auto& [woche, teams] : jeWoche) {
            for (const auto& [team, n] : teams) EXPECT_EQ(n, 1) << "Woche " << woche;
            // A team plays at most once a week, and with an odd count exactly one team sits out
            // each week.
            EXPECT_EQ(int(teams.size()), T % 2 == 0 ? T : T - 1) << "Woche " << woche;
        }
    }
};

TEST_F(Generierung, WenigerAlsDreiTeamsOeffnetNichts) {
    TeamsAnlegen(L, 2);
    // Two teams are refused with a message before any dialog opens.
    EXPECT_EQ(PlanAutomatischGenerieren(u.a(), 1), nullptr);
    EXPECT_EQ(b.texte(),
              std::vector<std::string>{"Sorry, aber es kann kein Spielplan für weniger als 3 Teams "
                                       "generiert werden !"});
}

TEST_F(Generierung, VorhandeneSpieleWerdenNurNachBestaetigungErsetzt) {
    TeamsAnlegen(L, 4);
    SpielSetzen(L, 2, 100, 1, 2, "01.02.2027", "20:00");
    b.antworten = {Antwort::Nein};
    // An occupied Rückrunde slot triggers the warning. No aborts the creation and keeps the match.
    EXPECT_EQ(PlanAutomatischGenerieren(u.a(), 2), nullptr);
    EXPECT_EQ(
        b.letzterText(),
        "Achtung alles bisherigen Spiele der Rückrunde werden gelöscht !\rTrotzdem weiter ??");
    EXPECT_TRUE(L.spiel(2, 100).belegt());

    // The Hinrunde is empty: no question for it.
    b.protokoll.clear();
    // The returned dialog is discarded. Only the absence of any question is checked.
    EXPECT_NE(PlanAutomatischGenerieren(u.a(), 1), nullptr);
    EXPECT_TRUE(b.protokoll.empty());

    b.antworten = {Antwort::Ja};
    // Yes to the warning lets the dialogs open. Creating then clears every slot of the half,
    // including slot 100, far past the six new matches.
    auto ap = Oeffnen(2);
    ASSERT_TRUE(ap);
    Anlegen(*ap);
    EXPECT_FALSE(L.spiel(2, 100).belegt());  // the whole half was reset
    EXPECT_EQ(SpieleDerRunde(L, 2), 6);
}

TEST_F(Generierung, GrundeinstellungenBeimOeffnen) {
    // TeamSetzen's last argument is the team number shown after the name.
    TeamSetzen(L, 1, "TSV A", 1);
    TeamSetzen(L, 2, "TSV A", 2);
    TeamSetzen(L, 3, "SV B", 3);
    MatrixDateiAnlegen(u, "Andere");
    L.Einstellungen.SpielNrPrefix.set("HR");
    {
        PaarFest pf(u.a(), 1);
        // The empty first entry stands for no team. Team numbers appear as Roman numerals here,
        // and number 1 leaves only a trailing space.
        EXPECT_EQ(pf.TeamListe, (std::vector<std::string>{"", "TSV A ", "TSV A II", "SV B III"}));
        // Matrix files are listed sorted by name, and the index points at the one the league
        // names.
        EXPECT_EQ(pf.MatrixNamen, (std::vector<std::string>{"Andere", "Original"}));
        EXPECT_EQ(pf.MatrixIndex, 1);  // the league's "Original"
        EXPECT_FALSE(pf.FestJa);
        EXPECT_FALSE(pf.TeamBoxenAktiv);
        EXPECT_FALSE(pf.Nummern.aktiv);
        EXPECT_EQ(pf.Nummern.Startwert, "");
        EXPECT_EQ(pf.Prefix, "HR");
        // The Hinrunde start week defaults to 15.09.2026. StartwocheSetzen clamps it to the range
        // from 01.01.2026 to 31.12.2027, as the two out-of-range calls show.
        EXPECT_EQ(pf.Startwoche, D(2026, 9, 15));
        EXPECT_EQ(pf.StartwocheMin, D(2026, 1, 1));
        EXPECT_EQ(pf.StartwocheMax, D(2027, 12, 31));
        pf.StartwocheSetzen(D(2030, 1, 1));
        EXPECT_EQ(pf.Startwoche, D(2027, 12, 31));
        pf.StartwocheSetzen(D(2025, 6, 1));
        EXPECT_EQ(pf.Startwoche, D(2026, 1, 1));
        pf.JaClick();
        EXPECT_TRUE(pf.TeamBoxenAktiv);
        pf.NeinClick();
        EXPECT_FALSE(pf.TeamBoxenAktiv);
    }
    // Nummerierung 1 switches the suffixes to digits, and SpielNrAnzeigen enables the numbering
    // fields with 1, 0 and 1. An unknown matrix name falls back to index 0 without a message.
    L.Einstellungen.Nummerierung = 1;
    L.Einstellungen.SpielNrAnzeigen = 1;
    L.Einstellungen.MatrixDatei.set("Gibtsnicht");
    PaarFest pf(u.a(), 2);
    EXPECT_EQ(pf.TeamListe, (std::vector<std::string>{"", "TSV A ", "TSV A 2", "SV B 3"}));
    EXPECT_EQ(pf.MatrixIndex, 0);
    EXPECT_TRUE(pf.Nummern.aktiv);
    EXPECT_EQ(pf.Nummern.Startwert, "1");
    EXPECT_EQ(pf.Nummern.Stellenzahl, 0);
    EXPECT_EQ(pf.Nummern.Multiplikator, 1);
    // The Rückrunde start week defaults to 15.01.2027.
    EXPECT_EQ(pf.Startwoche, D(2027, 1, 15));
    EXPECT_TRUE(b.protokoll.empty());

    pf.HilfeFestClick();
    pf.HilfeNummerClick();
    EXPECT_EQ(b.texte()[0],
              "Sollten sie ein Vereinsderbie in der Liga haben, können\rSie hiermit diese "
              "Partie auf den 1. Spieltag setzen");
    EXPECT_EQ(b.texte()[1],
              "An dieser Stelle können sie die Nummerierung festlegen:\r- Startwert: Mit dieser "
              "Nummer fängt der Plan an\r- Stellenzahl: Legen sie eine feste Stellenzahl fest: "
              "z.B. \"001\" stat \"1\"\r- Multiplikator: Wie soll der Plan weiter gefürht "
              "werden: 1, 5, 11,...\r");
}

TEST_F(Generierung, OhneMatrixSchliesstSichDerDialogSelbst) {
    TeamsAnlegen(L, 4);
    std::filesystem::remove(u.a().pfade.Pfad_Files / "Original.Par");
    // Without any .Par file the dialog reports the problem and arms its close timer. Only the
    // timer tick closes it, and ZurueckClick then yields nothing.
    PaarFest pf(u.a(), 1);
    EXPECT_EQ(b.texte(), std::vector<std::string>{"Es wurde keine Matrix gefunden ! Der Plan "
                                                  "kann so nicht erstellt werden."});
    EXPECT_TRUE(pf.SchliessTimer);
    pf.Timer1Timer();
    EXPECT_TRUE(pf.Geschlossen);
    EXPECT_EQ(pf.ZurueckClick(), nullptr);
}

TEST_F(Generierung, WeiterPrueftFestePaarungUndStartwert) {
    TeamsAnlegen(L, 4);
    L.Einstellungen.SpielNrAnzeigen = 1;
    PaarFest pf(u.a(), 1);
    const std::string zweiVereine = "Bitte wählen Sie 2 Vereine aus oder klicken auf \"Nein\" !";
    pf.JaClick();
    // With the fixed pairing on, a missing team on either side or the same team twice is refused,
    // and the dialog stays open.
    for (const auto& [t1, t2] : {std::pair{0, 2}, {2, 0}, {3, 3}, {0, 0}}) {
        pf.Team1 = t1;
        pf.Team2 = t2;
        b.protokoll.clear();
        EXPECT_EQ(pf.ZurueckClick(), nullptr);
        EXPECT_EQ(b.texte(), std::vector<std::string>{zweiVereine});
        EXPECT_FALSE(pf.Geschlossen);
    }
    pf.NeinClick();
    // The start value must parse as a whole number, and empty text is invalid too.
    for (const char* start : {"abc", "", "1.5"}) {
        pf.Nummern.Startwert = start;
        b.protokoll.clear();
        EXPECT_EQ(pf.ZurueckClick(), nullptr);
        EXPECT_EQ(b.texte(), std::vector<std::string>{"Der Startwert ist keine korrekte Zahl !"});
        EXPECT_FALSE(pf.Geschlossen);
    }
    EXPECT_EQ(L.Einstellungen.MatrixDatei.get(), "Original");  // nothing stored yet
}

TEST_F(Generierung, UnlesbareOderFehlerhafteMatrixLaesstDieRundeStehen) {
    TeamsAnlegen(L, 4);
    SpielSetzen(L, 1, 1, 1, 2, "20.09.2026", "19:00");
    const std::string gut = MatrixBytes(KreisMatrix());
    PaarungsMatrix null = KreisMatrix();
    // setzen writes the pair {0, 1} into the circle matrix, which makes a table that the creation
    // refuses with kMatrixFehlerText.
    null.setzen(4, 3, 2, {0, 1});
    struct Fall {
        std::string inhalt;
        std::vector<std::string> texte;
    };
    // A truncated file and a file of double length both fail to open, while the readable but
    // altered table fails the content check.
    const Fall faelle[] = {
        {gut.substr(0, 700),
         {"Die Datei Matrixdatei konnte nicht geöffnet werden !",
          "Der Plan kann nicht erstellt werden !"}},
        {gut + gut,
         {"Die Datei Matrixdatei konnte nicht geöffnet werden !",
          "Der Plan kann nicht erstellt werden !"}},
        {MatrixBytes(null), {kMatrixFehlerText}},
    };
    for (const Fall& f : faelle) {
        DateiSchreiben(u.a().pfade.Pfad_Files / "Kaputt.Par", f.inhalt);
        b.antworten = {Antwort::Ja};
        auto pf = PlanAutomatischGenerieren(u.a(), 1);
        ASSERT_TRUE(pf);
        pf->MatrixIndex = 0;  // "Kaputt" before "Original"
        b.protokoll.clear();
        EXPECT_EQ(pf->ZurueckClick(), nullptr);
        EXPECT_EQ(b.texte(), f.texte);
        EXPECT_TRUE(pf->Geschlossen);
        // Even when loading fails, the chosen matrix name is stored and the dialog closes. The
        // existing Hinrunde match stays as it was.
        EXPECT_EQ(L.Einstellungen.MatrixDatei.get(), "Kaputt");
        EXPECT_EQ(SpieleDerRunde(L, 1), 1);
        EXPECT_EQ(Paar(L, 1, 1), "1-2");
    }

    // The creation itself refuses such a table before it resets anything.
    PlanVorgaben v;
    v.matrix = null;
    v.reihenfolge = StartReihenfolge(L);
    b.protokoll.clear();
    // -1 signals refusal. The check runs before the half is reset, so slot 1 keeps 1-2.
    EXPECT_EQ(PaarungenAnlegen(u.a(), v), -1);
    EXPECT_EQ(b.texte(), std::vector<std::string>{kMatrixFehlerText});
    EXPECT_EQ(Paar(L, 1, 1), "1-2");
}

TEST_F(Generierung, GenerierungsdialogBeimOeffnen) {
    TeamsAnlegen(L, 8);
    L.team(2).TeamNr = 2;
    auto pf = PlanAutomatischGenerieren(u.a(), 1);
    // A start week of 20.12.2027 leaves room for only two weeks before the range end, so every
    // later week is clamped to 31.12.2027.
    pf->StartwocheSetzen(D(2027, 12, 20));
    auto ap = pf->ZurueckClick();
    ASSERT_TRUE(ap);
    EXPECT_TRUE(pf->Geschlossen);
    EXPECT_EQ(ap->G.T, 8);
    EXPECT_EQ(ap->G.D, 7);
    EXPECT_EQ(ap->G.M, 8);
    EXPECT_EQ(ap->Wochen[0], D(2027, 12, 20));
    EXPECT_EQ(ap->Wochen[1], D(2027, 12, 27));
    EXPECT_EQ(ap->Wochen[2], D(2027, 12, 31));  // moved into the season
    EXPECT_EQ(ap->Wochen[15], D(2027, 12, 31));
    EXPECT_EQ(ap->WochenLabel[0], "1. Spieltag");
    EXPECT_EQ(ap->WochenLabel[15], "16. Spieltag");
    EXPECT_EQ(ap->SichtbareWochen, 7);
    // Hoehe grows by 20 per visible week over a base of 162: 7 weeks give 7*20+162 = 302, and the
    // 15 weeks of 16 teams give 462 below.
    EXPECT_EQ(ap->Hoehe, 302);
    // A double round is offered for 8 teams. For 9 it is hidden, and clicking it changes nothing.
    EXPECT_TRUE(ap->DoppelrundeSichtbar);
    EXPECT_FALSE(ap->Doppelrunde);
    EXPECT_EQ(ap->ReihenfolgeListe.size(), 8u);
    EXPECT_EQ(ap->ReihenfolgeListe[0], "1) Team 1");
    // A list line is position) name, with a team number other than 1 added in brackets as a Roman
    // numeral.
    EXPECT_EQ(ap->ReihenfolgeListe[1], "2) Team 2 (II)");
    EXPECT_EQ(ap->Auswahl, 0);
    EXPECT_EQ(ap->R0, 1);
    EXPECT_EQ(ap->VorschauLabel, "Spieltag 1");
    // WocheSetzen counts from 1, so this targets Wochen[2], and the date past the range is clamped
    // back.
    ap->WocheSetzen(3, D(2029, 1, 1));
    EXPECT_EQ(ap->Wochen[2], D(2027, 12, 31));

    // Doubling the round doubles the visible weeks from 7 to 14.
    ap->DoppelrundeClick(true);
    EXPECT_EQ(ap->SichtbareWochen, 14);

    TeamsAnlegen(L, 9);
    b.antworten.clear();
    auto ap9 = Oeffnen(1);
    EXPECT_FALSE(ap9->DoppelrundeSichtbar);
    ap9->DoppelrundeClick(true);
    EXPECT_FALSE(ap9->Doppelrunde);
    EXPECT_EQ(ap9->SichtbareWochen, 9);

    TeamsAnlegen(L, 16);
    EXPECT_EQ(Oeffnen(1)->Hoehe, 15 * 20 + 162);
    // The first dialog still answers its help button after others have been opened.
    ap->HilfeClick();
    EXPECT_EQ(b.letzterText(),
              "Bitte legen Sie hier fest, an welchem Wocheende die einzelnen\rSpieltage "
              "stattfinden sollen. Bestenfalls wählen Sie den Samstag aus.");
}

// The circle matrix's table 4 is (1,4) (2,3) | (4,2) (3,1) | (3,4) (1,2).
TEST_F(Generierung, VierTeamsFolgenDerTabelle) {
    TeamsAnlegen(L, 4);
    // The league's game system is written into every match slot of the half, whether used or not.
    L.Einstellungen.Spielsystem = 3;
    // An old Hinrunde match in slot 90 makes the replacement question come first, which is why the
    // creation question is protocol entry 1.
    SpielSetzen(L, 1, 90, 3, 4, "01.01.2026", "");
    b.antworten = {Antwort::Ja};  // the old Hinrunde goes
    auto ap = Oeffnen(1);
    Anlegen(*ap);
    const char* erwartet[] = {"1-4", "2-3", "4-2", "3-1", "3-4", "1-2"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(Paar(L, 1, s), erwartet[s - 1]) << s;
    for (int s = 7; s <= kSpielSlots; ++s) EXPECT_FALSE(L.spiel(1, s).belegt()) << s;
    for (int s = 1; s <= kSpielSlots; ++s) EXPECT_EQ(L.spiel(1, s).Spielsystem, 3) << s;
    // LetzteHinSpiel records the last slot used by the Hinrunde.
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 6);
    // Week 1 starts Tuesday 15.09.2026: team 1 plays Mondays, team 2 Tuesdays, team 4
    // Thursdays, team 3 Wednesdays.
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "14.09.2026");
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "15.09.2026");
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "24.09.2026");
    EXPECT_EQ(L.spiel(1, 4).Datum.get(), "23.09.2026");
    // The time comes from the home team: team 1 plays at 18:00 and team 4 at 17:00.
    EXPECT_EQ(L.spiel(1, 1).Uhrzeit.get(), "18:00");
    EXPECT_EQ(L.spiel(1, 3).Uhrzeit.get(), "17:00");
    EXPECT_EQ(b.protokoll[1].text, "Sollen jetzt alle Paarungen angelegt werden ?");
    EXPECT_EQ(b.protokoll[2].text, "Sollen die Paarungen der Hinrunde neu durchnumeriert werden ?");

    // The Rückrunde turns every pairing round and asks nothing.
    auto rueck = Oeffnen(2);
    Anlegen(*rueck);
    const char* gedreht[] = {"4-1", "3-2", "2-4", "1-3", "4-3", "2-1"};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(Paar(L, 2, s), gedreht[s - 1]) << s;
    EXPECT_EQ(L.spiel(2, 1).Datum.get(), "14.01.2027");  // Thursday in the week of 15.01.2027
    // Creating the Rückrunde leaves the Hinrunde marker untouched.
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 6);
}

TEST_F(Generierung, DatumLiegtAmHeimspieltagDerWoche) {
    TeamsAnlegen(L, 4);
    L.team(1).Spieltag = 5;  // Saturday
    auto ap = Oeffnen(1);
    // A chosen day anywhere from Monday to Sunday stands for its whole Monday-based week.
    ap->WocheSetzen(1, D(2026, 9, 16));  // a Wednesday
    ap->WocheSetzen(2, D(2026, 9, 27));  // a Sunday
    Anlegen(*ap);
    EXPECT_EQ(L.spiel(1, 1).Datum.get(), "19.09.2026");  // team 1, Saturday of that week
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "15.09.2026");  // team 2, Tuesday of that week
    EXPECT_EQ(L.spiel(1, 3).Datum.get(), "24.09.2026");  // team 4, Thursday before the Sunday
}

TEST_F(Generierung, UngeradeTeamzahlenSetzenAus) {
    TeamsAnlegen(L, 3);
    auto ap = Oeffnen(1);
    EXPECT_EQ(ap->G.D, 3);
    EXPECT_EQ(ap->G.M, 4);
    Anlegen(*ap);
    // Every pairing with position 4 is the bye.
    EXPECT_EQ(SpieleDerRunde(L, 1), 3);
    EXPECT_EQ(Paar(L, 1, 1), "2-3");
    EXPECT_EQ(Paar(L, 1, 2), "3-1");
    EXPECT_EQ(Paar(L, 1, 3), "1-2");
}

TEST_F(Generierung, DerbyBestimmtDieStartzeile) {
    TeamsAnlegen(L, 8);
    // Table 8 meets positions 8 and 4 in row 4 only: (8,4) (5,3) (6,2) (7,1).
    auto ap = Oeffnen(1, 4, 8);
    ASSERT_TRUE(ap);
    EXPECT_EQ(ap->R0, 4);
    // The preview shows the home sides of match day 1, i.e. of row 4.
    EXPECT_EQ(ap->VorschauHeim, (std::vector<std::string>{"Team 8", "Team 5", "Team 6", "Team 7"}));
    Anlegen(*ap);
    const char* tag1[] = {"8-4", "5-3", "6-2", "7-1"};
    const char* tag2[] = {"5-8", "6-4", "7-3", "1-2"};  // row 5
    const char* tag5[] = {"1-8", "2-7", "3-6", "4-5"};  // row 1 after the wrap
    // Each match day takes the next row and wraps from row 7 back to row 1, so day 5 is row 1.
    // With four matches a day, day 2 starts at slot 5 and day 5 at slot 17.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Paar(L, 1, 1 + k), tag1[k]);
        EXPECT_EQ(Paar(L, 1, 5 + k), tag2[k]);
        EXPECT_EQ(Paar(L, 1, 17 + k), tag5[k]);
    }
}

TEST_F(Generierung, DoppelrundeSpieltDieZweiteHaelfteGedreht) {
    TeamsAnlegen(L, 6);
    auto ap = Oeffnen(1);
    ap->DoppelrundeClick(true);
    // Six teams play five days per leg, so both legs together need ten weeks.
    EXPECT_EQ(ap->SichtbareWochen, 10);
    Anlegen(*ap);
    PruefeRunde(1, *ap, true);
    // The second leg repeats the first slot by slot with home and guest swapped.
    for (int s = 1; s <= 15; ++s) {
        EXPECT_EQ(L.spiel(1, s + 15).HeimTeam, L.spiel(1, s).GastTeam) << s;
        EXPECT_EQ(L.spiel(1, s + 15).GastTeam, L.spiel(1, s).HeimTeam) << s;
    }
    // LetzteHinSpiel counts the slots of both legs.
    EXPECT_EQ(L.Einstellungen.LetzteHinSpiel, 30);

    // In the Rückrunde the first leg is turned and the second is not; nothing is asked.
    auto rueck = Oeffnen(2);
    rueck->DoppelrundeClick(true);
    Anlegen(*rueck);
    // Rückrunde slot s holds Hinrunde slot s+15 in the first leg and s-15 in the second, so the
    // two legs trade places.
    for (int s = 1; s <= 30; ++s) EXPECT_EQ(Paar(L, 2, s), Paar(L, 1, s + (s <= 15 ? 15 : -15)));
}

TEST_F(Generierung, JedeTeamzahlUndJedesDerbyErgibtEinenVollstaendigenPlan) {
    for (int T = 3; T <= 16; ++T) {
        // The derbies cover none, two neighbours, last against first, and an inner pair. For T 3
        // the pair (2,2) is skipped because a fixed pairing needs two teams.
        const std::pair<int, int> derbys[] = {{0, 0}, {1, 2}, {T, 1}, {2, T - 1}};
        for (const auto& [f1, f2] : derbys) {
            if (f1 != 0 && f1 == f2) continue;
            SCOPED_TRACE("T=" + std::to_string(T) + " Derby " + std::to_string(f1) + "-" +
                         std::to_string(f2));
            // LigaReset starts every case from a reset league, so leftovers from the previous team
            // count cannot leak in.
            LigaReset(L, u.a().pfade, u.uhr.heute());
            TeamsAnlegen(L, T);
            auto hin = Oeffnen(1, f1, f2);
            ASSERT_TRUE(hin);
            Anlegen(*hin);
            PruefeRunde(1, *hin, false);
            if (f1) {  // the derby is played on match day 1
                bool gefunden = false;
                // Match day 1 fills the first T/2 slots, rounded down, which for an odd T leaves
                // out the bye.
                for (int s = 1; s <= T / 2; ++s) {
                    const auto& m = L.spiel(1, s);
                    gefunden |= (m.HeimTeam == f1 && m.GastTeam == f2) ||
                                (m.HeimTeam == f2 && m.GastTeam == f1);
                }
                EXPECT_TRUE(gefunden);
            }
            auto rueck = Oeffnen(2, f1, f2);
            ASSERT_TRUE(rueck);
            Anlegen(*rueck);  // no home-right question may come up
            PruefeRunde(2, *rueck, false);
            // Every Rückrunde pairing must appear somewhere in the Hinrunde with home and guest
            // swapped.
            for (int s = 1; s <= T * (T - 1) / 2; ++s) {
                bool gespiegelt = false;
                for (int t = 1; t <= kSpielSlots && !gespiegelt; ++t)
                    gespiegelt = L.spiel(1, t).HeimTeam == L.spiel(2, s).GastTeam &&
                                 L.spiel(1, t).GastTeam == L.spiel(2, s).HeimTeam;
                EXPECT_TRUE(gespiegelt) << s;
            }
        }
    }
}

TEST_F(Generierung, ReihenfolgeVerschiebtNurDieTeams) {
    TeamsAnlegen(L, 4);
    auto ap = Oeffnen(1, 1, 2);
    ASSERT_TRUE(ap);
    EXPECT_EQ(ap->R0, 3);  // positions 1 and 2 meet in row 3
    ap->HochClick();       // first line: nothing to do
    EXPECT_EQ(ap->Auswahl, 0);
    ap->ListeClick(1);
    ap->RunterClick();  // team 2 to position 3
    EXPECT_EQ(ap->Auswahl, 2);
    EXPECT_EQ(ap->ReihenfolgeListe,
              (std::vector<std::string>{"1) Team 1", "2) Team 3", "3) Team 2", "4) Team 4"}));
    // The fixed pairing follows the teams, and team 2 now stands at position 3.
    EXPECT_EQ(ap->FestPosHeim, 1);
    EXPECT_EQ(ap->FestPosGast, 3);
    EXPECT_EQ(ap->R0, 2);  // positions 1 and 3 meet in row 2
    ap->VorschauVorClick();
    ap->ListeClick(3);
    ap->RunterClick();  // last line: nothing to do
    EXPECT_EQ(ap->Auswahl, 3);
    ap->HochClick();  // team 4 to position 3, team 2 to position 4
    EXPECT_EQ(ap->Auswahl, 2);
    // Moving a team sends the preview back to match day 1 even after it was advanced.
    EXPECT_EQ(ap->VorschauTag, 1);
    EXPECT_EQ(ap->R0, 1);  // positions 1 and 4 meet in row 1
    Anlegen(*ap);
    // Order now 1, 3, 4, 2; row 1 of table 4 is (1,4) (2,3).
    EXPECT_EQ(Paar(L, 1, 1), "1-2");
    EXPECT_EQ(Paar(L, 1, 2), "3-4");
    EXPECT_EQ(L.spiel(1, 2).Datum.get(), "16.09.2026");  // team 3 at home on Wednesday
    EXPECT_EQ(L.spiel(1, 2).Uhrzeit.get(), "20:00");
}

TEST_F(Generierung, VorschauZeigtDenSpieltagOhneSpielfrei) {
    TeamsAnlegen(L, 5);
    L.team(2).TeamNr = 2;
    // Table 6 row 1: (1,6) (2,5) (3,4); position 6 is the bye.
    auto ap = Oeffnen(1);
    // The bye pairing (1,6) is left out, so two lines remain, and team 2 shows its number in
    // brackets.
    EXPECT_EQ(ap->VorschauHeim, (std::vector<std::string>{"Team 2 (II)", "Team 3"}));
    EXPECT_EQ(ap->VorschauGast, (std::vector<std::string>{"Team 5", "Team 4"}));
    // The preview stops at day 1 when going back and at day 5 when going forward.
    ap->VorschauZurueckClick();
    EXPECT_EQ(ap->VorschauTag, 1);
    for (int i = 0; i < 10; ++i) ap->VorschauVorClick();
    EXPECT_EQ(ap->VorschauTag, 5);
    EXPECT_EQ(ap->VorschauLabel, "Spieltag 5");
    ap->DoppelrundeClick(true);
    // Switching the double round on returns the preview to day 1.
    EXPECT_EQ(ap->VorschauTag, 1);
    for (int i = 0; i < 5; ++i) ap->VorschauVorClick();
    EXPECT_EQ(ap->VorschauLabel, "Spieltag 6");
    EXPECT_EQ(ap->VorschauHeim, (std::vector<std::string>{"Team 2 (II)", "Team 3"}));

    auto rueck = Oeffnen(2);
    // The Rückrunde preview turns row 1, so the home sides become Team 5 and Team 4.
    EXPECT_EQ(rueck->VorschauHeim, (std::vector<std::string>{"Team 5", "Team 4"}));
}

TEST_F(Generierung, SpielnummernNachStartStellenUndMultiplikator) {
    struct Fall {
        int start, stellen, mult, n;
        const char* text;
    };
    const Fall faelle[] = {
        {1, 0, 1, 1, "1"},     {1, 3, 1, 1, "001"},    {1, 3, 1, 12, "012"}, {1, 2, 1, 3, "03"},
        {1, 2, 1, 120, "120"}, {1, 1, 1, 2, "2"},      {1, 0, 5, 3, "11"},   {1, 3, 5, 2, "006"},
        {998, 0, 1, 3, "000"}, {995, 0, 10, 2, "005"}, {0, 2, 1, 1, "00"},   {-5, 0, 1, 1, "-5"},
    };
    // SpielNrText gives the n-th number as start + (n-1) * mult, zero-padded to stellen digits.
    // For example, {1,0,5} at n 3 gives 1+2*5 = 11, and {1,3,5} at n 2 gives 6 as 006. Padding
    // never shortens, so 120 stays 120 with two places.
    for (const Fall& f : faelle)
        EXPECT_EQ(SpielNrText(f.n, {f.start, f.stellen, f.mult}), f.text)
            << f.start << "/" << f.stellen << "/" << f.mult << " n=" << f.n;

    TeamsAnlegen(L, 4);
    L.Einstellungen.SpielNrAnzeigen = 1;
    auto pf = PlanAutomatischGenerieren(u.a(), 1);
    // With SpielNrAnzeigen set, the dialog's start, places and multiplier decide the numbers of
    // the created slots.
    pf->Nummern.Startwert = "1";
    pf->Nummern.Stellenzahl = 0;
    pf->Nummern.Multiplikator = 5;
    auto ap = pf->ZurueckClick();
    b.antworten = {Antwort::Ja};
    auto neu = ap->ZurueckClick();
    ASSERT_TRUE(neu);  // with individual numbers the renumbering dialog comes next
    EXPECT_EQ(neu->RundenText, "Hinrunde");
    const char* nr[] = {"1", "6", "11", "16", "21", "26"};
    // Slots receive 1, 6, 11 and so on in slot order.
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(L.spiel(1, s).SpielNr.get(), nr[s - 1]);
}

class Heimrecht : public Generierung {
protected:
    // The Rückrunde of table 4 creates (4,1) (3,2) (2,4) (1,3) (4,3) (2,1); a Hinrunde with
    // these very pairings makes every one of them a home-right question.
    void SetUp() override {
        Generierung::SetUp();
        TeamsAnlegen(L, 4);
        const std::pair<int, int> hin[] = {{4, 1}, {3, 2}, {2, 4}, {1, 3}, {4, 3}, {2, 1}};
        for (int s = 1; s <= 6; ++s) SpielSetzen(L, 1, s, hin[s - 1].first, hin[s - 1].second);
    }
    // Builds the question text the dialog shows for a pairing that already exists in the Hinrunde.
    std::string Frage(int heim, int gast) {
        return "Die Paarung Team " + std::to_string(heim) + "-Team " + std::to_string(gast) +
               " gibt es bereits in der Hinrunde." + kHeimrecht;
    }
    std::vector<std::string> Erzeugen(std::initializer_list<Antwort> antworten) {
        // When a Rückrunde already exists, Oeffnen asks to replace it, and that question needs its
        // own Ja.
        if (SpieleDerRunde(L, 2)) b.antworten.push_back(Antwort::Ja);  // replace the half
        auto ap = Oeffnen(2);
        b.protokoll.clear();
        // The queue holds Ja for creating, then the given home-right answers, then Nein for
        // renumbering, and only home-right questions are returned.
        b.antworten = {Antwort::Ja};
        b.antworten.insert(b.antworten.end(), antworten);
        b.antworten.push_back(Antwort::Nein);  // no renumbering
        ap->ZurueckClick();
        EXPECT_TRUE(b.antworten.empty());
        std::vector<std::string> fragen;
        for (const auto& t : b.texte())
            if (t.find(kHeimrecht) != std::string::npos) fragen.push_back(t);
        return fragen;
    }
    std::vector<std::string> Rueckrunde() {
        std::vector<std::string> p;
        for (int s = 1; s <= 6; ++s) p.push_back(Paar(L, 2, s));
        return p;
    }
};

TEST_F(Heimrecht, NeinJaUndJaFuerAlle) {
    // No keeps 4-1 and Yes swaps 3-2 to 2-3. Yes for all swaps 2-4 and every later clash without
    // asking, which gives 4-2, 3-1, 3-4 and 1-2.
    EXPECT_EQ(Erzeugen({Antwort::Nein, Antwort::Ja, Antwort::JaAlle}),
              (std::vector<std::string>{Frage(4, 1), Frage(3, 2), Frage(2, 4)}));
    EXPECT_EQ(Rueckrunde(), (std::vector<std::string>{"4-1", "2-3", "4-2", "3-1", "3-4", "1-2"}));
    // Renumbering is still asked after the home-right questions.
    EXPECT_EQ(b.protokoll.back().text,
              "Sollen die Paarungen der Rückrunde neu durchnumeriert werden ?");
}

TEST_F(Heimrecht, NeinFuerAlleFragtNichtMehr) {
    // Yes swaps 4-1 to 1-4. No for all leaves 3-2 and every later pairing as created, without
    // asking.
    EXPECT_EQ(Erzeugen({Antwort::Ja, Antwort::NeinAlle}),
              (std::vector<std::string>{Frage(4, 1), Frage(3, 2)}));
    EXPECT_EQ(Rueckrunde(), (std::vector<std::string>{"1-4", "3-2", "2-4", "1-3", "4-3", "2-1"}));
}

TEST_F(Heimrecht, GetauschtePaarungWirdAnSpaeterenSlotsErneutGeprueft) {
    SpielSetzen(L, 1, 7, 1, 4);  // the mirror of slot 1 further down
    // Swapping 4-1 gives 1-4, which clashes with slot 7, so the same slot is asked about again and
    // the second Yes turns it back.
    EXPECT_EQ(Erzeugen({Antwort::Ja, Antwort::Ja, Antwort::NeinAlle}),
              (std::vector<std::string>{Frage(4, 1), Frage(1, 4), Frage(3, 2)}));
    EXPECT_EQ(Paar(L, 2, 1), "4-1");  // turned and turned back

    // SetUp reruns the fixture setup and rewrites the Hinrunde. The Rückrunde from the first part
    // still exists, so Erzeugen answers its replacement question.
    SetUp();
    SpielSetzen(L, 1, 7, 1, 4);
    // With Yes for all, the re-check after the swap also turns the pairing back without asking, so
    // only one question appears.
    EXPECT_EQ(Erzeugen({Antwort::JaAlle}), (std::vector<std::string>{Frage(4, 1)}));
    EXPECT_EQ(Rueckrunde(), (std::vector<std::string>{"4-1", "2-3", "4-2", "3-1", "3-4", "1-2"}));
}

}  // namespace
}  // namespace zemo::test

namespace zemo::test {
namespace {

// The creation as a routine, as scripts call it without the dialogs.
TEST_F(Generierung, AnlegenOhneDialogPrueftTeamzahlUndDoppelrunde) {
    PlanVorgaben v;
    v.matrix = KreisMatrix();
    // Weeks start on Monday 14.09.2026, one week apart for each of the kTeams entries.
    for (int i = 0; i < kTeams; ++i) v.wochen[i] = D(2026, 9, 14) + 7 * i;
    TeamsAnlegen(L, 2);
    // A match in slot 1 shows that the refusal leaves the half untouched.
    SpielSetzen(L, 1, 1, 1, 2);
    v.reihenfolge = StartReihenfolge(L);
    EXPECT_EQ(PaarungenAnlegen(u.a(), v), -1);
    EXPECT_EQ(b.texte(), std::vector<std::string>{kZuWenigTeams});
    EXPECT_EQ(Paar(L, 1, 1), "1-2");

    // Nine teams have nine match days: a "Doppelrunde" would not fit and is not made.
    TeamsAnlegen(L, 9);
    v.reihenfolge = StartReihenfolge(L);
    v.doppelrunde = true;
    // The return value is the number of matches created, 9*8/2 = 36, which is a single round
    // because the double round is not made.
    EXPECT_EQ(PaarungenAnlegen(u.a(), v), 36);
    EXPECT_EQ(SpieleDerRunde(L, 1), 36);
}

// Teams set straight into the record with a gap still all get their place in the order.
TEST_F(Generierung, ReihenfolgeNimmtBelegteSlotsZuerst) {
    TeamSetzen(L, 1, "A");
    TeamSetzen(L, 3, "C");
    TeamSetzen(L, 4, "D");
    // Occupied slots 1, 3 and 4 take the first positions, and the empty slot 2 comes last.
    const TeamReihenfolge r = StartReihenfolge(L);
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 3);
    EXPECT_EQ(r[2], 4);
    EXPECT_EQ(r[3], 2);
    auto ap = Oeffnen(1);
    Anlegen(*ap);
    // With slot 2 at position 4, it takes the bye's place in table 4, so there are three matches
    // and none involve slot 2.
    EXPECT_EQ(SpieleDerRunde(L, 1), 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_NE(L.spiel(1, s).HeimTeam, 2);
        EXPECT_NE(L.spiel(1, s).GastTeam, 2);
    }
}

}  // namespace
}  // namespace zemo::test
