// The option lists of the statistics dialog against the internal statistics: every label
// stands for the report of its index, and no report lies beyond a list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hilfe/beispielliga.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"
#include "stats/statistik_optionen.h"

namespace zemo::test {
namespace {

// The shipped sample league: real teams, players and results.
class StatistikOptionenTest : public ::testing::Test {
protected:
    // Each test starts from the sample league loaded into its own environment.
    void SetUp() override { Beispielliga(u); }
    // The report's titles: the lines after the league heading in the title style.
    static std::vector<std::string> Titel(const InterneStat& s) {
        // Scanning starts at index 6, so the heading lines are never taken as a title.
        std::vector<std::string> t;
        for (std::size_t i = 6; i < s.zeilen.size(); ++i)
            if (s.zeilen[i].schrift == "Arial" && s.zeilen[i].fett) t.push_back(s.zeilen[i].text);
        return t;
    }
    Umgebung u;
};

// Looks up a category by name; when none matches, it records a failure and returns the first
// category, so the caller still gets a valid reference.
const StatistikKategorie& Kategorie(const char* name) {
    for (const StatistikKategorie& k : StatistikKategorien())
        if (std::string(k.name) == name) return k;
    ADD_FAILURE() << name;
    return StatistikKategorien().front();
}

TEST_F(StatistikOptionenTest, DieKategorienDesDialogsInSeinerReihenfolge) {
    std::vector<std::string> namen;
    for (const StatistikKategorie& k : StatistikKategorien()) namen.push_back(k.name);
    // The names and their order must match the dialog exactly; a renamed or moved category fails
    // here.
    EXPECT_EQ(namen, (std::vector<std::string>{"Tabelle", "Spielplan", "Anschriften",
                                               "Einzel Rangliste", "Doppel Rangliste", "Bilanzen",
                                               "Sonstiges", "Kastentabelle", "HTML Frame"}));
    // A category with no internal report kind is left out of the report checks below.
    EXPECT_FALSE(Kategorie("Kastentabelle").art) << "not in the internal view";
    EXPECT_FALSE(Kategorie("HTML Frame").art) << "not in the internal view";
    EXPECT_TRUE(Kategorie("Anschriften").optionen.empty());
}

// Every option gives its own report with a title; the index past the list gives one of the
// listed reports again, so the list offers all there are.
TEST_F(StatistikOptionenTest, JedeOptionEinEigenerBerichtUndKeinerDahinter) {
    for (const StatistikKategorie& k : StatistikKategorien()) {
        if (!k.art) continue;
        SCOPED_TRACE(k.name);
        const int n = static_cast<int>(k.optionen.size());
        std::vector<std::vector<StatZeile>> berichte;
        // std::max(n, 1) still tests a category without options, such as Anschriften, through
        // index 0.
        for (int i = 0; i < std::max(n, 1); ++i) {
            const InterneStat s(u.a(), *k.art, i);
            ASSERT_TRUE(s.Verfuegbar) << i;
            ASSERT_FALSE(Titel(s).empty()) << i;
            EXPECT_FALSE(Titel(s).front().empty()) << i;
            // Each report is compared with every earlier one, so two options that produce
            // identical lines fail.
            for (const auto& vorher : berichte) EXPECT_NE(s.zeilen, vorher) << "option " << i;
            berichte.push_back(s.zeilen);
        }
        // Index n (or 1 when there are no options) must reproduce one of the reports already seen;
        // a new report there would be one that the list does not offer.
        const InterneStat dahinter(u.a(), *k.art, std::max(n, 1));
        EXPECT_NE(std::find(berichte.begin(), berichte.end(), dahinter.zeilen), berichte.end())
            << "a report past the list";
    }
}

// What each label promises is the report's title (the pairs as the statistics name them).
TEST_F(StatistikOptionenTest, DieBeschriftungPasstZumTitelDesBerichts) {
    // A season value S becomes the text "S/S+1", which the schedule titles carry.
    const std::string saison = std::to_string(u.liga().Einstellungen.Saison.get()) + "/" +
                               std::to_string(u.liga().Einstellungen.Saison.get() + 1);
    const std::string hin = "Hinrundenspielplan " + saison, rueck = "Rückrundenspielplan " + saison;
    const std::string sortiert = " nach Teams sortiert";
    struct Option {
        const char* label;
        // Only the first entry must be the report's first title; the others may appear anywhere
        // among its titles.
        std::vector<std::string> titel;  // the first title and others the report holds
    };
    struct Fall {
        const char* kategorie;
        std::vector<Option> optionen;
    };
    // Anschriften has a null label because its category offers no option labels; only the title is
    // checked.
    const std::vector<Fall> faelle = {
        {"Tabelle",
         {{"Tabelle", {"Tabelle"}},
          {"Tabelle (Heimspiele)", {"Heimtabelle"}},
          {"Tabelle (Auswärtsspiele)", {"Auswärtstabelle"}},
          {"Hinrundentabelle", {"Tabelle (Hinrunde)"}},
          {"Hinrundentabelle (Heimspiele)", {"Heimtabelle (Hinrunde)"}},
          {"Hinrundentabelle (Auswärtsspiele)", {"Auswärtstabelle (Hinrunde)"}},
          {"Rückrundentabelle", {"Tabelle (Rückrunde)"}},
          {"Rückrundentabelle (Heimspiele)", {"Heimtabelle (Rückrunde)"}},
          {"Rückrundentabelle (Auswärtsspiele)", {"Auswärtstabelle (Rückrunde)"}},
          {"Viererwertung der ersten 4", {"Viererwertung der Besten 4"}},
          {"Viererwertung der letzten 4", {"Viererwertung der Letzten 4"}}}},
        {"Spielplan",
         {{"Spielplan", {hin, rueck}},
          {"Spielplan Hinrunde", {hin}},
          {"Spielplan Rückrunde", {rueck}},
          {"Spielplan nach Teams sortiert", {hin + sortiert, rueck + sortiert}},
          {"Spielplan Hinrunde nach Teams sortiert", {hin + sortiert}},
          {"Spielplan Rückrunde nach Teams sortiert", {rueck + sortiert}}}},
        {"Anschriften", {{nullptr, {"Komplettes Anschriftenverzeichnis"}}}},
        {"Einzel Rangliste",
         {{"Gesamt", {"Einzel-Rangliste"}},
          {"Hinrunde", {"Einzel-Rangliste (Hinrunde)"}},
          {"Rückrunde", {"Einzel-Rangliste (Rückrunde)"}},
          {"Nicht nach Paarkreuz getrennt",
           {"Einzel-Rangliste", "Darstellung nicht nach Paarkreuz getrennt"}},
          {"Nicht nach Paarkreuz getrennt (Hin)",
           {"Einzel-Rangliste (Hinrunde)", "Darstellung nicht nach Paarkreuz getrennt"}},
          {"Nicht nach Paarkreuz getrennt (Rück)",
           {"Einzel-Rangliste (Rückrunde)", "Darstellung nicht nach Paarkreuz getrennt"}},
          {"Nach Bilanzpunkten", {"Einzel-Rangliste", "Darstellung nach Bilanzpunkten"}},
          {"Nach Bilanzpunkten (Hin)",
           {"Einzel-Rangliste (Hinrunde)", "Darstellung nach Bilanzpunkten"}},
          {"Nach Bilanzpunkten (Rück)",
           {"Einzel-Rangliste (Rückrunde)", "Darstellung nach Bilanzpunkten"}}}},
        {"Doppel Rangliste",
         {{"Gesamt", {"Doppel-Rangliste"}},
          {"Hinrunde", {"Doppel-Rangliste (Hinrunde)"}},
          {"Rückrunde", {"Doppel-Rangliste (Rückrunde)"}},
          {"Gesamt (Nach DoppelPK getrennt)",
           {"Doppel-Rangliste", "    Doppel Nr. 1", "    Doppel Nr. 2", "    Doppel Nr. 3"}},
          {"Hinrunde (Nach DoppelPK getrennt)",
           {"Doppel-Rangliste (Hinrunde)", "    Doppel Nr. 1", "    Doppel Nr. 3"}},
          {"Rückrunde (Nach DoppelPK getrennt)",
           {"Doppel-Rangliste (Rückrunde)", "    Doppel Nr. 1", "    Doppel Nr. 3"}}}},
        {"Bilanzen",
         {{"Spielerliste", {"Mannschaftsaufstellungen"}},
          {"Spielerliste mit Spielerbilanzen", {"Spielerbilanzen"}},
          {"Spielerliste mit Spielerbilanzen (Hin)", {"Spielerbilanzen (Hinrunde)"}},
          {"Spielerliste mit Spielerbilanzen (Rück)", {"Spielerbilanzen (Rückrunde)"}},
          {"Spielerliste mit Geburtsdatum", {"Mannschaftsaufstellungen mit Geburtsdaten"}},
          {"Aufstellung Hinrunde (nur wenn eingetragen)", {"Mannschaftsaufstellungen (Hinrunde)"}},
          {"Aufstellung Rückrunde (nur wenn eingetragen)",
           {"Mannschaftsaufstellungen (Rückrunde)"}}}},
    };
    for (const Fall& f : faelle) {
        const StatistikKategorie& k = Kategorie(f.kategorie);
        ASSERT_TRUE(k.art);
        // The expected number of options is max(size, 1), matching how a category without options
        // is still given one case.
        ASSERT_EQ(std::max<std::size_t>(k.optionen.size(), 1), f.optionen.size()) << f.kategorie;
        for (std::size_t i = 0; i < f.optionen.size(); ++i) {
            const Option& o = f.optionen[i];
            // The label is compared only where the case names one; titles are checked for every
            // option.
            if (o.label) {
                EXPECT_EQ(std::string(k.optionen[i]), o.label) << f.kategorie << " " << i;
            }
            // The report is built fresh for each option index, on the same sample league.
            const auto titel = Titel(InterneStat(u.a(), *k.art, static_cast<int>(i)));
            ASSERT_FALSE(titel.empty());
            EXPECT_EQ(titel.front(), o.titel.front()) << f.kategorie << " " << i;
            for (const std::string& t : o.titel)
                EXPECT_NE(std::find(titel.begin(), titel.end(), t), titel.end())
                    << f.kategorie << " " << i << ": " << t;
        }
    }
    // The other lists are titled with their label.
    const StatistikKategorie& sonst = Kategorie("Sonstiges");
    // For Sonstiges, each option's first title must equal its label exactly.
    for (std::size_t i = 0; i < sonst.optionen.size(); ++i)
        EXPECT_EQ(Titel(InterneStat(u.a(), Statistik::Sonstiges, static_cast<int>(i))).front(),
                  sonst.optionen[i]);
}

}  // namespace
}  // namespace zemo::test
