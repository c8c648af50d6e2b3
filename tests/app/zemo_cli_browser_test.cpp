// The statistics site in a real browser: headless Chromium opens pages of the sample league's
// site, written by zemo-cli html with every option ticked, and the document it builds (its own
// parser, its own reading of the Windows-1252 bytes) shows what the league holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "cli_lauf.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::Lauf;
using test::Quote;
using test::Starten;
using test::TempOrdner;
using test::Umgebung;

bool ChromiumDa() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

// The document Chromium has built from the page, as --dump-dom prints it (UTF-8). Each page
// gets a fresh profile; as root in a container the sandbox and the GPU are not available.
std::string Gerendert(const fs::path& seite) {
    const TempOrdner profil;
    const std::string befehl =
        "timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-dev-shm-usage "
        "--no-first-run --user-data-dir=" +
        Quote(profil.pfad().string()) + " --dump-dom " + Quote("file://" + seite.string()) +
        " 2>/dev/null </dev/null";
    std::string dom;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    if (!rohr) return dom;
    char stueck[4096];
    for (std::size_t n; (n = std::fread(stueck, 1, sizeof stueck, rohr)) > 0;)
        dom.append(stueck, n);
    ::pclose(rohr);
    return dom;
}

// The text of an element's content: tags dropped, "&nbsp;" and runs of white space one blank,
// no blank at either end.
std::string Text(const std::string& html) {
    const std::string ohneTags = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::string leer = std::regex_replace(ohneTags, std::regex("(&nbsp;|\\s)+"), " ");
    const std::size_t a = leer.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return leer.substr(a, leer.find_last_not_of(' ') - a + 1);
}

std::vector<std::smatch> Treffer(const std::string& text, const std::regex& muster) {
    return {std::sregex_iterator(text.begin(), text.end(), muster), std::sregex_iterator()};
}

bool BeginntMit(const std::string& text, const std::string& anfang) {
    return text.rfind(anfang, 0) == 0;
}

class ZemoCliBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ChromiumDa()) << "Chromium fehlt: scripts/install-deps.sh installiert das "
                                     "Paket \"chromium\", ohne das dieser Test nicht läuft.";
        fs::copy_file(fs::path(ZEMO_PROGRAMM_DIR) / "Files/Test.Lga", datei);
        const Lauf l = Cli({"html", datei.string(), "--ziel", (u.ordner / "Netz").string(),
                            "--alle-optionen", "--heute", "15.03.2026"});
        ASSERT_EQ(l.code, 0) << l.fehler;
        const Lauf j = Cli({"json", datei.string()});
        ASSERT_EQ(j.code, 0) << j.fehler;
        liga = json::parse(j.aus);
    }

    Lauf Cli(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"--programm", u.ordner.pfad().string()});
        return Starten(argumente);
    }

    // The club's name, which the site's team labels begin with.
    std::string Verein(int slot) const {
        for (const json& t : liga["teams"])
            if (t["slot"] == slot) return t["Vereinsname"];
        return "";
    }

    Umgebung u;
    fs::path datei = u.ordner / "Files/Test.Lga";
    fs::path site = u.ordner / "Netz/Test";
    json liga;
};

TEST_F(ZemoCliBrowser, TheTableShowsTheTeamsInTheOrderTheProgramComputes) {
    const Lauf l = Cli({"tabelle", datei.string(), "--json"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    const json tabelle = json::parse(l.aus);
    ASSERT_GE(tabelle.size(), 2u);

    const std::string dom = Gerendert(site / "Tabelle.htm");
    ASSERT_NE(dom.find("<title>Tabelle</title>"), std::string::npos) << dom;
    // Each team row links the team's page by its slot; its cells follow in the row.
    const std::regex zeile(R"(<tr>([\s\S]*?)</tr>)");
    const std::regex zelle(R"(<td[^>]*>([\s\S]*?)</td>)");
    const std::regex teamLink(R"re(<a href="Team/(\d\d)\.htm">)re");
    std::vector<std::vector<std::string>> teamZeilen;
    for (const std::smatch& z : Treffer(dom, zeile)) {
        const std::string inhalt = z[1];
        std::smatch link;
        if (!std::regex_search(inhalt, link, teamLink)) continue;
        std::vector<std::string> zellen{link[1]};
        for (const std::smatch& c : Treffer(inhalt, zelle)) zellen.push_back(Text(c[1]));
        teamZeilen.push_back(zellen);
    }
    ASSERT_EQ(teamZeilen.size(), tabelle.size()) << dom;
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        const json& erwartet = tabelle[i];
        const std::vector<std::string>& z = teamZeilen[i];
        SCOPED_TRACE(erwartet.dump());
        ASSERT_GE(z.size(), 4u);
        EXPECT_EQ(std::stoi(z[0]), erwartet["slot"].get<int>());
        EXPECT_EQ(z[1], std::to_string(erwartet["platz"].get<int>()) + ".");
        EXPECT_TRUE(BeginntMit(z[2], erwartet["name"].get<std::string>())) << z[2];
        EXPECT_EQ(z[3], std::to_string(erwartet["Spiele"].get<int>()));
    }
}

TEST_F(ZemoCliBrowser, AMatchReportShowsBothTeamsAndTheScore) {
    // The first match of the Hinrunde that got a report page.
    const json* spiel = nullptr;
    fs::path seite;
    for (const json& s : liga["spiele"]) {
        if (s["runde"] != 1) continue;
        char name[32];
        std::snprintf(name, sizeof name, "1_%03d.htm", s["slot"].get<int>());
        if (fs::exists(site / "Paarung" / name) && (!spiel || s["slot"] < (*spiel)["slot"])) {
            spiel = &s;
            seite = site / "Paarung" / name;
        }
    }
    ASSERT_NE(spiel, nullptr) << "keine Spielberichtsseite geschrieben";
    SCOPED_TRACE(seite.filename().string());

    const std::string dom = Gerendert(seite);
    const std::string heim = Verein((*spiel)["HeimTeam"]);
    const std::string gast = Verein((*spiel)["GastTeam"]);
    std::vector<std::string> ueberschriften;
    const std::regex ueberschrift(R"re(class="Uberschrift"[^>]*>([\s\S]*?)</(?:div|td)>)re");
    for (const std::smatch& m : Treffer(dom, ueberschrift)) ueberschriften.push_back(Text(m[1]));
    // The two team cells of the heading, then the score of games.
    ASSERT_EQ(ueberschriften.size(), 3u) << dom;
    EXPECT_TRUE(BeginntMit(ueberschriften[0], heim)) << ueberschriften[0];
    EXPECT_TRUE(BeginntMit(ueberschriften[1], gast)) << ueberschriften[1];
    EXPECT_EQ(ueberschriften[2], std::to_string((*spiel)["SpieleHeim"].get<int>()) + " : " +
                                     std::to_string((*spiel)["SpieleGast"].get<int>()));
    // The heading's team names lead to the teams' pages.
    char heimLink[32];
    std::snprintf(heimLink, sizeof heimLink, "href=\"../Team/%02d.htm\"",
                  (*spiel)["HeimTeam"].get<int>());
    EXPECT_NE(dom.find(heimLink), std::string::npos);
}

// The team page and the player page of the best two singles players show each player's
// season balance as the ranking computes it.
TEST_F(ZemoCliBrowser, TeamAndPlayerPagesShowTheBalancesOfTheRanking) {
    const Lauf l = Cli({"einzel", datei.string(), "--json"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    const json rangliste = json::parse(l.aus);
    ASSERT_GE(rangliste.size(), 2u);
    const std::regex zeile(R"(<tr>([\s\S]*?)</tr>)");
    const std::regex zelle(R"(<td[^>]*>([\s\S]*?)</td>)");
    for (std::size_t i = 0; i < 2; ++i) {
        const json& spieler = rangliste[i];
        const int slot = spieler["slot"];
        const std::string name = spieler["name"];
        SCOPED_TRACE(name);
        int siege = 0, niederlagen = 0;
        for (const json& n : spieler["Siege"]) siege += n.get<int>();
        for (const json& n : spieler["Niederlagen"]) niederlagen += n.get<int>();
        int team = 0;
        for (const json& t : liga["teams"])
            for (const json& k : t["Kader"])
                if (k["Spieler"] == slot) team = t["slot"];
        ASSERT_NE(team, 0);
        char nummer[8], teamNummer[8];
        std::snprintf(nummer, sizeof nummer, "%03d", slot);
        std::snprintf(teamNummer, sizeof teamNummer, "%02d", team);

        // The team page: the player's row links his page and ends with his season total.
        const std::string teamDom = Gerendert(site / "Team" / (std::string(teamNummer) + ".htm"));
        std::vector<std::string> zellen;
        for (const std::smatch& z : Treffer(teamDom, zeile)) {
            const std::string inhalt = z[1];
            if (inhalt.find("Spieler/" + std::string(nummer) + ".htm") == std::string::npos)
                continue;
            for (const std::smatch& c : Treffer(inhalt, zelle)) zellen.push_back(Text(c[1]));
            break;
        }
        ASSERT_FALSE(zellen.empty()) << teamDom;
        EXPECT_NE(std::find(zellen.begin(), zellen.end(), name), zellen.end());
        EXPECT_EQ(zellen.back(), std::to_string(siege) + " : " + std::to_string(niederlagen));

        // The player page: his name as title and heading, the season total in "Gesamt".
        const std::string dom = Gerendert(site / "Spieler" / (std::string(nummer) + ".htm"));
        EXPECT_NE(dom.find("<title>" + name + "</title>"), std::string::npos) << dom;
        std::string gesamt;
        for (const std::smatch& z : Treffer(dom, zeile)) {
            const std::string inhalt = z[1];
            std::vector<std::string> c;
            for (const std::smatch& m : Treffer(inhalt, zelle)) c.push_back(Text(m[1]));
            if (!c.empty() && c.front() == "Gesamt") gesamt = c.back();
        }
        EXPECT_EQ(gesamt, std::to_string(siege) + ":" + std::to_string(niederlagen)) << dom;
    }
}

}  // namespace
}  // namespace zemo
