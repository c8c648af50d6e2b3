// Team labels, player name forms and marks as the pages print them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/testhilfe.h"
#include "html/bezeichnungen.h"

namespace zemo::test {
namespace {

struct TeamFall {
    u8 nummerierung;
    std::string verein, name;
    int nr;
    std::string lang, kurz;
};

// With Nummerierung 0, team numbers above 1 print as Roman numerals (4 gives IV, 15 gives XV).
// With 1 they print as digits. Team 1 gets no number at all, yet its long label keeps a trailing
// space that the short label lacks. Both labels escape &, <, > and double quotes in the names.
TEST(TeamBezeichnung, LongAndShortLabel) {
    const std::vector<TeamFall> faelle = {
        {0, "TTC Grün-Weiß Köln", "TTC GW Köln", 1, "TTC Grün-Weiß Köln ", "TTC GW Köln"},
        {0, "TTC Grün-Weiß Köln", "TTC GW Köln", 2, "TTC Grün-Weiß Köln II", "TTC GW Köln II"},
        {0, "SV Nord", "SV Nord", 4, "SV Nord IV", "SV Nord IV"},
        {0, "SV Nord", "SV Nord", 15, "SV Nord XV", "SV Nord XV"},
        {1, "SV Nord", "SV Nord", 1, "SV Nord ", "SV Nord"},
        {1, "SV Nord", "SV Nord", 3, "SV Nord 3", "SV Nord 3"},
        {1, "SV Nord", "SV Nord", 12, "SV Nord 12", "SV Nord 12"},
        {0, "A & B <i>", "\"X\" & Y", 2, "A &amp; B &lt;i&gt; II", "&quot;X&quot; &amp; Y II"},
        {1, "<script>x()</script>", "S", 1, "&lt;script&gt;x()&lt;/script&gt; ", "S"},
    };
    for (const TeamFall& f : faelle) {
        // Each case gets a fresh league, so fields set by an earlier case cannot leak into the
        // next. Team index 5 is reused throughout.
        auto liga = std::make_unique<LigaDaten>();
        liga->Einstellungen.Nummerierung = f.nummerierung;
        TeamDaten& team = liga->team(5);
        team.Vereinsname.set(f.verein);
        team.Name.set(f.name);
        // TeamNr is a u8; every case stays between 1 and 15.
        team.TeamNr = static_cast<u8>(f.nr);
        // The streamed values name the failing case in the test output.
        EXPECT_EQ(TeamBezeichnung(*liga, 5), f.lang) << f.verein << " " << f.nr;
        EXPECT_EQ(TeamKurzname(*liga, 5), f.kurz) << f.name << " " << f.nr;
    }
}

// Gives each test its own empty league. Spieler writes the first and last name of slot p and
// returns p, so the slot can be named inline when it is filled.
class SpielerTest : public ::testing::Test {
protected:
    std::unique_ptr<LigaDaten> liga = std::make_unique<LigaDaten>();

    int Spieler(int p, const std::string& vorname, const std::string& nachname) {
        liga->spieler(p).Vorname.set(vorname);
        liga->spieler(p).Nachname.set(nachname);
        return p;
    }
};

// SplNamen 0 gives "first last" for the full name and "initial.last" with no space for a double.
// SplNamen 1 gives "last, first" and "last initial.". The initial of "<b>Eva" is the whole escaped
// "&lt;", not a single byte of it.
TEST_F(SpielerTest, NameFormsInBothOrders) {
    const int a = Spieler(1, "Jürgen", "Groß");
    const int b = Spieler(2, "Örjan", "Klein-Müller");
    // This player has an empty first name and the last name Kampflos. Below, both name forms print
    // the grey Kampflos text in place of the name, in either order setting.
    const int k = Spieler(3, "", "Kampflos");
    const int x = Spieler(4, "<b>Eva", "A&O");

    liga->Einstellungen.SplNamen = 0;
    EXPECT_EQ(SpielerVollname(*liga, a), "Jürgen Groß");
    EXPECT_EQ(SpielerVollname(*liga, x), "&lt;b&gt;Eva A&amp;O");
    EXPECT_EQ(DoppelName(*liga, a, b), "J.Groß / Ö.Klein-Müller");
    EXPECT_EQ(DoppelName(*liga, x, a), "&lt;.A&amp;O / J.Groß");

    liga->Einstellungen.SplNamen = 1;
    EXPECT_EQ(SpielerVollname(*liga, a), "Groß, Jürgen");
    EXPECT_EQ(DoppelName(*liga, a, b), "Groß J. / Klein-Müller Ö.");

    // The same marked-up text is expected for both SplNamen values and on either side of a double.
    const std::string kampflos = "<font color=\"gray\">Kampflos</font>";
    EXPECT_EQ(SpielerVollname(*liga, k), kampflos);
    EXPECT_EQ(DoppelName(*liga, k, a), kampflos + " / Groß J.");
    liga->Einstellungen.SplNamen = 0;
    EXPECT_EQ(SpielerVollname(*liga, k), kampflos);
    EXPECT_EQ(DoppelName(*liga, a, k), "J.Groß / " + kampflos);
}

// Marks print in a fixed order inside one bracket, separated by spaces, after a leading space.
// With no mark the result is empty. A positive Wechsel gives HR and a negative one gives RR.
// Gesperrt adds no mark.
TEST_F(SpielerTest, MarksInTheirOrderTrimmedInBrackets) {
    struct Fall {
        void (*setzen)(SpielerDaten&);
        std::string marken;
    };
    const std::vector<Fall> faelle = {
        {[](SpielerDaten&) {}, ""},
        {[](SpielerDaten& s) { s.Sperrvermerk = 1; }, " (SPV)"},
        {[](SpielerDaten& s) { s.SES = 1; }, " (SES)"},
        {[](SpielerDaten& s) { s.Weiblich = 1; }, " (w)"},
        {[](SpielerDaten& s) { s.Jugend = 1; }, " (JFG)"},
        {[](SpielerDaten& s) { s.JES = 1; }, " (JES)"},
        {[](SpielerDaten& s) { s.Reserve = 1; }, " (RES)"},
        {[](SpielerDaten& s) { s.Wechsel.set(3); }, " (HR)"},
        {[](SpielerDaten& s) { s.Wechsel.set(-1); }, " (RR)"},
        {[](SpielerDaten& s) { s.JuFo = 1; }, " (JFö)"},
        {[](SpielerDaten& s) { s.WenigSpiele = 1; }, " (WSp)"},
        {[](SpielerDaten& s) { s.Gesperrt = 1; }, ""},
        {[](SpielerDaten& s) {
             s.WenigSpiele = s.JuFo = s.Reserve = s.JES = s.Jugend = s.Weiblich = s.SES =
                 s.Sperrvermerk = 1;
             s.Wechsel.set(-2);
         },
         " (SPV SES w JFG JES RES RR JFö WSp)"},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // Spieler sets the names, then the whole record is reset so flags from the previous case
        // are gone. Only the last name is put back.
        SpielerDaten& s = liga->spieler(Spieler(7, "Ida", "Nord"));
        s = SpielerDaten{};
        s.Nachname.set("Nord");
        faelle[i].setzen(s);
        EXPECT_EQ(SpielerMarken(*liga, 7), faelle[i].marken) << "Fall " << i;
    }
}

// Being in a team's Kader alone adds no mark. ERS appears once that Kader entry's Ersatz text is
// non-empty, and it sorts between JFG and RES.
TEST_F(SpielerTest, SubstituteMarkComesFromATeamsListWithACode) {
    const int p = Spieler(9, "Tom", "Ost");
    TeamDaten& team = liga->team(3);
    team.Name.set("TSV Ost");
    // The Kader entry stores the player number as a u8.
    team.Kader[4].Spieler = static_cast<u8>(p);
    EXPECT_EQ(SpielerMarken(*liga, p), "");

    team.Kader[4].Ersatz.set("II/3");
    EXPECT_EQ(SpielerMarken(*liga, p), " (ERS)");
    liga->spieler(p).Jugend = 1;
    liga->spieler(p).Reserve = 1;
    EXPECT_EQ(SpielerMarken(*liga, p), " (JFG ERS RES)");
}

}  // namespace
}  // namespace zemo::test
