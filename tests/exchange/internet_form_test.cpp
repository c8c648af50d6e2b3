// The chooser of the internet functions: each entry hands over its dialog, the retired first
// version of the service offers only its home page.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ini.h"
#include "exchange/internet_form.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

using test::Umgebung;

// Every entry except Ranora1 must return its own target, close the chooser, and show no message.
TEST(InternetForm, JederEintragUebergibtSeinenDialog) {
    for (const InternetForm::Eintrag& e : InternetForm::kEintraege) {
        // Ranora1 is left out here because it neither closes nor hands over a dialog, as the next
        // test shows.
        if (e.ziel == InternetZiel::Ranora1) continue;
        Umgebung u;
        InternetForm f(u.a());
        EXPECT_EQ(f.Click(e.ziel), e.ziel) << e.text;
        EXPECT_TRUE(f.Geschlossen) << e.text;
        EXPECT_TRUE(u.benutzer.protokoll.empty()) << e.text;
    }
}

TEST(InternetForm, Ranora1BietetNurDieHomepageAn) {
    struct Fall {
        // eigene is written to Setting.ini only when it is set; mitgelieferte always goes into
        // Files/Hersteller.ini, and the empty string stands for no address.
        const char* eigene;         // key in Setting.ini, nullptr for none
        const char* mitgelieferte;  // key in Files/Hersteller.ini
        std::optional<Antwort> antwort;
        std::vector<std::string> geoeffnet;
    };
    const Fall faelle[] = {
        {nullptr, "https://ranora.example", Antwort::Ja, {"https://ranora.example"}},
        {nullptr, "https://ranora.example", Antwort::Nein, {}},
        {"https://eigene.example",
         "https://ranora.example",
         Antwort::Ja,
         {"https://eigene.example"}},
        {nullptr, "", std::nullopt, {}},
    };
    // The third case shows that the address in Setting.ini wins over the shipped one; the fourth
    // shows that with no address at all nothing is asked and nothing is opened.
    for (const Fall& fall : faelle) {
        Umgebung u;
        IniDatei mitgeliefert;
        mitgeliefert.setzen("Hersteller", "RanoraNetz", fall.mitgelieferte);
        mitgeliefert.Schreiben(u.a().pfade.ProgrammPfad / "Files/Hersteller.ini");
        if (fall.eigene) {
            IniDatei eigene;
            eigene.setzen("Hersteller", "RanoraNetz", fall.eigene);
            eigene.Schreiben(u.a().pfade.ProgrammPfad / "Setting.ini");
        }
        // An answer is queued only in the cases where the box asks a question.
        if (fall.antwort) u.benutzer.antworten.push_back(*fall.antwort);
        InternetForm f(u.a());
        // Ranora1 hands over nothing, Keins, and leaves the chooser open whatever the answer.
        EXPECT_EQ(f.Click(InternetZiel::Ranora1), InternetZiel::Keins);
        EXPECT_FALSE(f.Geschlossen);
        EXPECT_EQ(u.benutzer.geoeffnet, fall.geoeffnet);
        ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
        const auto& box = u.benutzer.protokoll.front();
        EXPECT_THAT(box.text,
                    ::testing::StartsWith("Der Support für Ranora 1.0 wurde eingestellt."));
        // Only with an address is there a visit to ask about.
        EXPECT_EQ(box.knoepfe.has_value(), fall.antwort.has_value());
        // The question about a visit appears in the text exactly when buttons are offered.
        EXPECT_EQ(box.text.find("Wollen Sie jetzt die RanoraNetz-Hompeage besuchen ?") !=
                      std::string::npos,
                  fall.antwort.has_value());
    }
}

}  // namespace
}  // namespace zemo
