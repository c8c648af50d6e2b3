// The client of the results service against the stand-in service (tools/ranora-dienst) on a
// loopback port, plus the readers of its replies.

#include "exchange/ranora_dienst.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "hilfe/testhilfe.h"
#include "ranora_dienst_prozess.h"
#include "zip_bau.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::RanoraDienstProzess;
using test::TempOrdner;
using test::ZipBauen;
using Uhrzeit = std::chrono::steady_clock;

// These strings mix XML markup, quotes, a CDATA end and an entity, so any argument that is not
// escaped would change the request's structure.
constexpr const char* kSonderGruppe = "Kreis <Süd> & \"Ost\"";
constexpr const char* kSonderEmail = "a&b<c>@example.org";
constexpr const char* kSonderPasswort = "</Password><Password>x]]>&amp;'";

// Groups, users and divisions of the stand-in; "Bezirksliga Nord" has a blank in its file
// name, the decoy user of the special group has the password an injection would produce.
constexpr const char* kDienstJson = R"({
 "gruppen": ["Bezirk Nord", "Kreis <Süd> & \"Ost\""],
 "benutzer": [
  {"email": "leiter@example.org", "passwort": "geheim", "gruppe": "Bezirk Nord", "nummer": 17,
   "staffeln": [{"id": "4711", "recht": 100}, {"id": "4712", "recht": 10}]},
  {"email": "einer@example.org", "passwort": "eins", "gruppe": "Bezirk Nord", "nummer": 5,
   "staffeln": [{"id": "4712", "recht": 100}]},
  {"email": "neu@example.org", "passwort": "neu", "gruppe": "Bezirk Nord", "nummer": 23,
   "staffeln": []},
  {"email": "a&b<c>@example.org", "passwort": "x", "gruppe": "Kreis <Süd> & \"Ost\"",
   "nummer": 1, "staffeln": []},
  {"email": "a&b<c>@example.org", "passwort": "</Password><Password>x]]>&amp;'",
   "gruppe": "Kreis <Süd> & \"Ost\"", "nummer": 99, "staffeln": [{"id": "4712", "recht": 0}]}
 ],
 "staffeln": [
  {"id": "4711", "gruppe": "Bezirk Nord", "name": "Bezirksliga Nord", "datei": "Bezirksliga Nord",
   "Nutzeränderung": "01.03.2026 18:00:00", "ZEMO-Abgleich": "28.02.2026 09:00:00"},
  {"id": "4712", "gruppe": "Bezirk Nord", "name": "Kreisliga A", "datei": "Kreisliga",
   "Nutzeränderung": "02.03.2026 20:15:00", "ZEMO-Abgleich": "03.03.2026 08:00:00"}
 ]
})";

// Takes the test league and writes the fill character at two offsets, so each division's file can
// be told apart by content.
std::string LigaBytes(char fuellung) {
    std::string liga = DateiInhalt(test::Quelldatei("Files/Test.Lga"));
    liga[1000] = fuellung;
    liga[200000] = fuellung;
    return liga;
}

// The entries of a zip archive by name with their bytes.
std::vector<std::pair<std::string, std::string>> ZipEintraege(const fs::path& zipDatei) {
    // Returns the entries in archive order, or an empty list if the archive does not open. Each
    // entry is read whole, using the size from zip_stat_index.
    std::vector<std::pair<std::string, std::string>> eintraege;
    int fehler = 0;
    zip_t* z = zip_open(zipDatei.c_str(), ZIP_RDONLY, &fehler);
    if (!z) return eintraege;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        std::string inhalt(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, inhalt.data(), st.size);
        zip_fclose(f);
        eintraege.emplace_back(st.name, inhalt);
    }
    zip_close(z);
    return eintraege;
}

// Where the stand-in writes its log; a base of StandIn so it exists before the process starts.
struct ProtokollOrt {
    TempOrdner ordner;
    // `datei` depends on `ordner`, so `ordner` must stay declared first.
    fs::path datei = ordner / "protokoll.jsonl";
};

// The stand-in with the groups, users and divisions above and the league files of both
// divisions; every request it gets is written to its log.
class StandIn : private ProtokollOrt, public RanoraDienstProzess {
public:
    // The service starts with the log option added, and the league and catalogue files of both
    // divisions are written once it is running.
    explicit StandIn(double verzoegerung = 0, std::vector<std::string> mehr = {})
        : RanoraDienstProzess(kDienstJson, verzoegerung, MitProtokoll(std::move(mehr))) {
        // 'N' and 'K' mark the two divisions' leagues so that download tests can check which one
        // came back.
        DateiSchreiben(daten() / "Bezirksliga Nord.Lga", LigaBytes('N'));
        DateiSchreiben(daten() / "Kreisliga.Lga", LigaBytes('K'));
        const std::string katalog = DateiInhalt(test::Quelldatei("Files/SplSystem.ssy"));
        DateiSchreiben(daten() / "Bezirksliga Nord.ssy", katalog);
        DateiSchreiben(daten() / "Kreisliga.ssy", katalog);
    }
    // Reads the log as it stands at the time of the call, with one JSON line per request.
    std::string Protokoll() const { return DateiInhalt(datei); }

private:
    // Runs inside the base initialiser, before RanoraDienstProzess exists, so it may only use the
    // ProtokollOrt base.
    std::vector<std::string> MitProtokoll(std::vector<std::string> mehr) const {
        mehr.insert(mehr.end(), {"--protokoll", datei.string()});
        return mehr;
    }
};

// Uses EXPECT rather than ASSERT so that a failed login still returns what AnmeldungLesen filled
// in.
RanoraAnmeldung Anmelden(RanoraDienst& d, const char* gruppe, const char* email,
                         const char* passwort) {
    const DienstAntwort a = d.CheckLogIn(gruppe, email, passwort);
    EXPECT_TRUE(a.Erreicht) << a.Text;
    RanoraAnmeldung anmeldung;
    std::string meldung;
    EXPECT_TRUE(AnmeldungLesen(a.Text, anmeldung, meldung)) << meldung;
    return anmeldung;
}

class RanoraDienstTest : public ::testing::Test {
protected:
    TempOrdner ordner;
    // The fixture does not create `temp`; tests that need it call create_directories themselves.
    fs::path temp = ordner / "temp";
};

// Logins of users with no, one and two divisions. The number and divisions come from the service's
// JSON in listed order.
TEST_F(RanoraDienstTest, AnmeldungMitKeinerEinerUndMehrerenStaffeln) {
    StandIn s;
    RanoraDienst d(s.Adressen());

    const RanoraAnmeldung keine = Anmelden(d, "Bezirk Nord", "neu@example.org", "neu");
    EXPECT_EQ(keine.Nummer, 23);
    EXPECT_TRUE(keine.Staffeln.empty());

    const RanoraAnmeldung eine = Anmelden(d, "Bezirk Nord", "einer@example.org", "eins");
    EXPECT_EQ(eine.Nummer, 5);
    ASSERT_EQ(eine.Staffeln.size(), 1u);
    EXPECT_EQ(eine.Staffeln[0].Datei, "Kreisliga");
    EXPECT_EQ(eine.Staffeln[0].Recht, 100);

    const RanoraAnmeldung zwei = Anmelden(d, "Bezirk Nord", "leiter@example.org", "geheim");
    EXPECT_EQ(zwei.Nummer, 17);
    ASSERT_EQ(zwei.Staffeln.size(), 2u);
    const RanoraStaffel& n = zwei.Staffeln[0];
    EXPECT_EQ(n.Name, "Bezirksliga Nord");
    EXPECT_EQ(n.Datei, "Bezirksliga Nord");
    EXPECT_EQ(n.Recht, 100);
    EXPECT_EQ(n.StaffelId, "4711");
    EXPECT_EQ(n.NutzerAenderung, "01.03.2026 18:00:00");
    EXPECT_EQ(n.ZemoAbgleich, "28.02.2026 09:00:00");
    EXPECT_EQ(zwei.Staffeln[1].Name, "Kreisliga A");
    EXPECT_EQ(zwei.Staffeln[1].Recht, 10);

    // A wrong password is the service's error text, shown with the error heading.
    const DienstAntwort falsch = d.CheckLogIn("Bezirk Nord", "leiter@example.org", "Geheim");
    ASSERT_TRUE(falsch.Erreicht);
    RanoraAnmeldung anmeldung;
    std::string meldung;
    EXPECT_FALSE(AnmeldungLesen(falsch.Text, anmeldung, meldung));
    // A refused login returns the service's text under the standard error heading, and leaves the
    // number at 0.
    EXPECT_EQ(meldung, "Achtung es trat folgender Fehler auf :\r" + falsch.Text);
    EXPECT_EQ(anmeldung.Nummer, 0);
}

TEST_F(RanoraDienstTest, GruppenlisteVomDienst) {
    StandIn s;
    RanoraDienst d(s.Adressen());
    const DienstAntwort a = d.GetAllGroups();
    ASSERT_TRUE(a.Erreicht) << a.Text;
    std::vector<std::string> gruppen;
    std::string meldung;
    ASSERT_TRUE(GruppenLesen(a.Text, gruppen, meldung)) << meldung;
    EXPECT_EQ(gruppen, (std::vector<std::string>{"Bezirk Nord", kSonderGruppe}));
}

TEST_F(RanoraDienstTest, SonderzeichenKommenUnveraendertAn) {
    StandIn s;
    RanoraDienst d(s.Adressen());
    // The decoy user of the group has the password "x": an argument that broke out of its
    // element would log in as it.
    const RanoraAnmeldung a = Anmelden(d, kSonderGruppe, kSonderEmail, kSonderPasswort);
    // Number 99 shows that the user with the full special password was matched. An escaped-out
    // argument would have matched the decoy user with number 1.
    EXPECT_EQ(a.Nummer, 99);
    const std::string protokoll = s.Protokoll();
    // The log shows the password and group arrived byte for byte, without escaping left in them.
    EXPECT_NE(protokoll.find(R"("Password": "</Password><Password>x]]>&amp;'")"), std::string::npos)
        << protokoll;
    EXPECT_NE(protokoll.find(R"("Group": "Kreis <Süd> & \"Ost\"")"), std::string::npos)
        << protokoll;
}

TEST_F(RanoraDienstTest, DownloadLiefertDieLigaDesDienstes) {
    StandIn s;
    RanoraDienst d(s.Adressen());
    // FileGeneration has to answer "okay" before Herunterladen can fetch the prepared archive.
    const DienstAntwort g = d.FileGeneration("Bezirk Nord", "4711", "Bezirksliga Nord");
    ASSERT_TRUE(g.Erreicht) << g.Text;
    ASSERT_EQ(g.Text, "okay");
    fs::create_directories(temp);
    const DienstAntwort h = d.Herunterladen("Bezirksliga Nord", temp / "Bezirksliga Nord.zip");
    ASSERT_TRUE(h.Erreicht) << h.Text;
    const auto eintraege = ZipEintraege(temp / "Bezirksliga Nord.zip");
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_EQ(eintraege[0].first, "Bezirksliga Nord.Lga");
    // The archive holds the league first and the catalogue second, and the league has the 'N' mark
    // of this division.
    EXPECT_TRUE(eintraege[0].second == LigaBytes('N'));
    EXPECT_EQ(eintraege[1].first, "Bezirksliga Nord.ssy");
    // The blank of the name travels as %20.
    EXPECT_NE(s.Protokoll().find(R"("pfad": "/Download/Bezirksliga%20Nord.zip")"),
              std::string::npos);
    // The partial ".teil" file used while downloading is gone after success.
    EXPECT_FALSE(fs::exists(temp / "Bezirksliga Nord.zip.teil"));
}

TEST_F(RanoraDienstTest, HochgeladeneLigaKommtBeimDownloadZurueck) {
    StandIn s;
    RanoraDienst d(s.Adressen());
    fs::create_directories(temp);
    const fs::path zip = temp / "Kreisliga.zip";
    const std::string neu = LigaBytes('X');
    DateiSchreiben(zip,
                   ZipBauen({{"Kreisliga.Lga", neu}, {"Kreisliga.ssy", std::string(1840, 'S')}}));

    // Hochladen sends the archive, and FileUpload then makes the service take it over for the
    // division.
    const DienstAntwort h = d.Hochladen(zip);
    ASSERT_TRUE(h.Erreicht) << h.Text;
    const DienstAntwort u = d.FileUpload("Bezirk Nord", "4712", "Kreisliga");
    ASSERT_TRUE(u.Erreicht) << u.Text;
    ASSERT_EQ(u.Text, "okay");
    EXPECT_TRUE(DateiInhalt(s.daten() / "Kreisliga.Lga") == neu);
    // The upload is the new time of the last synchronisation.
    const RanoraAnmeldung a = Anmelden(d, "Bezirk Nord", "einer@example.org", "eins");
    ASSERT_EQ(a.Staffeln.size(), 1u);
    // A successful upload changes the division's time of the last synchronisation.
    EXPECT_NE(a.Staffeln[0].ZemoAbgleich, "03.03.2026 08:00:00");

    // Removing the uploaded archive first means the check after the download can only be passed by
    // the downloaded file.
    fs::remove(zip);
    ASSERT_EQ(d.FileGeneration("Bezirk Nord", "4712", "Kreisliga").Text, "okay");
    ASSERT_TRUE(d.Herunterladen("Kreisliga", zip).Erreicht);
    const auto eintraege = ZipEintraege(zip);
    ASSERT_EQ(eintraege.size(), 2u);
    EXPECT_TRUE(eintraege[0].second == neu);
}

TEST_F(RanoraDienstTest, FalscherTokenWirdAbgewiesen) {
    StandIn s;
    RanoraAdressen adressen = s.Adressen();
    adressen.Token = "nichtdasrichtige";
    RanoraDienst d(adressen);
    const DienstAntwort g = d.FileGeneration("Bezirk Nord", "4711", "Bezirksliga Nord");
    ASSERT_TRUE(g.Erreicht) << g.Text;
    EXPECT_NE(g.Text, "okay");
    // With the generation refused, there is nothing to download. The temp folder does not exist
    // yet either.
    EXPECT_FALSE(d.Herunterladen("Bezirksliga Nord", temp / "x.zip").Erreicht);

    fs::create_directories(temp);
    // Sending the archive may succeed, but FileUpload with the wrong token is refused and the 'K'
    // league stays on the server.
    DateiSchreiben(temp / "Kreisliga.zip", ZipBauen({{"Kreisliga.Lga", LigaBytes('X')}}));
    ASSERT_TRUE(d.Hochladen(temp / "Kreisliga.zip").Erreicht);
    const DienstAntwort u = d.FileUpload("Bezirk Nord", "4712", "Kreisliga");
    ASSERT_TRUE(u.Erreicht);
    EXPECT_NE(u.Text, "okay");
    EXPECT_TRUE(DateiInhalt(s.daten() / "Kreisliga.Lga") == LigaBytes('K'));
}

TEST_F(RanoraDienstTest, AbgebrochenerOderZuGrosserDownloadLaesstDasZielUnberuehrt) {
    fs::create_directories(temp);
    const fs::path ziel = temp / "Kreisliga.zip";
    {
        StandIn s(0, {"--mitten-abbrechen"});
        RanoraDienst d(s.Adressen());
        ASSERT_EQ(d.FileGeneration("Bezirk Nord", "4712", "Kreisliga").Text, "okay");
        // The target already holds "alt", so the test can see it is never touched by a failed
        // download.
        DateiSchreiben(ziel, "alt");
        const DienstAntwort h = d.Herunterladen("Kreisliga", ziel);
        EXPECT_FALSE(h.Erreicht);
        EXPECT_FALSE(h.Text.empty());
    }
    EXPECT_EQ(DateiInhalt(ziel), "alt");
    EXPECT_FALSE(fs::exists(temp / "Kreisliga.zip.teil"));

    StandIn s;
    RanoraDienst d(s.Adressen());
    ASSERT_EQ(d.FileGeneration("Bezirk Nord", "4712", "Kreisliga").Text, "okay");
    // The third argument caps the download at 1000 bytes. The archive with a full league is
    // larger, so it is refused and the old target kept.
    EXPECT_FALSE(d.Herunterladen("Kreisliga", ziel, 1000).Erreicht);
    EXPECT_EQ(DateiInhalt(ziel), "alt");
    EXPECT_FALSE(fs::exists(temp / "Kreisliga.zip.teil"));
    // Not prepared: the service has nothing to send.
    EXPECT_FALSE(d.Herunterladen("Bezirksliga Nord", temp / "b.zip").Erreicht);
    EXPECT_FALSE(fs::exists(temp / "b.zip"));
}

TEST_F(RanoraDienstTest, StummerDienstEndetMitDemZeitLimit) {
    // The service waits 8 s before each reply, while the client allows 1 s. The call must
    // therefore end unreached well within 5 s.
    StandIn s(8);
    RanoraDienst d(s.Adressen(), 1);
    const auto start = Uhrzeit::now();
    const DienstAntwort a = d.CheckLogIn("Bezirk Nord", "leiter@example.org", "geheim");
    EXPECT_FALSE(a.Erreicht);
    EXPECT_FALSE(a.Text.empty());
    EXPECT_LT(Uhrzeit::now() - start, std::chrono::seconds(5));
}

TEST_F(RanoraDienstTest, AbbrechenAusEinemAnderenFadenBeendetDenAufruf) {
    StandIn s(8);
    RanoraDienst d(s.Adressen());
    // Abbrechen is called from a second thread 300 ms into the waiting call.
    std::thread abbrecher([&d] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        d.Abbrechen();
    });
    const auto start = Uhrzeit::now();
    const DienstAntwort a = d.GetAllGroups();
    abbrecher.join();
    EXPECT_FALSE(a.Erreicht);
    EXPECT_LT(Uhrzeit::now() - start, std::chrono::seconds(5));
    // Every later call ends at once.
    EXPECT_FALSE(d.FileGeneration("Bezirk Nord", "4711", "Bezirksliga Nord").Erreicht);
}

TEST(RanoraDienstOhneServer, KeinDienstIstNichtErreicht) {
    // Nothing listens on port 1, so calls fail without a reply. An upload of a missing file is
    // also not reached.
    RanoraDienst d(RanoraAdressenAusDienst("http://127.0.0.1:1", "zemoabgleichlinx"), 5);
    const DienstAntwort a = d.GetAllGroups();
    EXPECT_FALSE(a.Erreicht);
    EXPECT_FALSE(a.Text.empty());
    TempOrdner t;
    EXPECT_FALSE(d.Hochladen(t / "fehlt.zip").Erreicht);
}

// The service base drops its trailing slash. Admin is host and port without the scheme, and Upload
// is the bare base.
TEST(RanoraAdressen, DienstBasisUndSettingIni) {
    const RanoraAdressen a = RanoraAdressenAusDienst("https://ergebnisse.example.org:8443/", "t");
    EXPECT_EQ(a.Webservice, "https://ergebnisse.example.org:8443/Webservice");
    EXPECT_EQ(a.Upload, "https://ergebnisse.example.org:8443");
    EXPECT_EQ(a.Download, "https://ergebnisse.example.org:8443/Download");
    EXPECT_EQ(a.Admin, "ergebnisse.example.org:8443");
    EXPECT_EQ(a.Token, "t");

    TempOrdner t;
    const Pfade pfade = StandardPfade(t.pfad());
    // Without a Setting.ini the local addresses and default token apply.
    const RanoraAdressen standard = RanoraAdressenLesen(pfade);
    EXPECT_EQ(standard.Webservice, "http://127.0.0.1:8780/Webservice");
    EXPECT_EQ(standard.Upload, "http://127.0.0.1:8780");
    EXPECT_EQ(standard.Download, "http://127.0.0.1:8780/Download");
    EXPECT_EQ(standard.Admin, "127.0.0.1:8780");
    EXPECT_EQ(standard.Token, "zemoabgleichlinx");

    // The ini sets only Webservice, Admin and Token in [Ranora], with CRLF line ends. Upload and
    // Download keep their defaults and are not derived from the new Webservice.
    DateiSchreiben(t / "Setting.ini",
                   "[Pfade]\r\nPfad_Temp=/tmp\r\n[Ranora]\r\nWebservice=https://ws.example.org/"
                   "Webservice/\r\nAdmin=admin.example.org\r\nToken=abcdefghijklmnop\r\n");
    const RanoraAdressen gelesen = RanoraAdressenLesen(pfade);
    EXPECT_EQ(gelesen.Webservice, "https://ws.example.org/Webservice");
    EXPECT_EQ(gelesen.Admin, "admin.example.org");
    EXPECT_EQ(gelesen.Token, "abcdefghijklmnop");
    EXPECT_EQ(gelesen.Upload, "http://127.0.0.1:8780");
    EXPECT_EQ(gelesen.Download, "http://127.0.0.1:8780/Download");
}

constexpr const char* kFehler = "Achtung es trat folgender Fehler auf :\r";

TEST(RanoraAntworten, GruppenListe) {
    struct Fall {
        const char* antwort;
        std::vector<std::string> gruppen;  // empty: refused
        std::string meldung;
    };
    // "#A#B#Rest" ignores the text after the last '#', "##" yields one empty group, and anything
    // not starting with '#' is refused with the raw answer after the heading.
    const std::vector<Fall> faelle = {
        {"#A#B#", {"A", "B"}, ""},
        {"#A#B#Rest", {"A", "B"}, ""},
        {"#Nur eine#", {"Nur eine"}, ""},
        {"##", {""}, ""},
        {"#", {}, std::string(kFehler) + "Die Liste vom Server war leer."},
        {"#ohne Ende", {}, std::string(kFehler) + "Die Liste vom Server war leer."},
        {"", {}, kFehler},
        {"Datenbank nicht erreichbar", {}, std::string(kFehler) + "Datenbank nicht erreichbar"},
        {" #A#", {}, std::string(kFehler) + " #A#"},
    };
    for (const Fall& f : faelle) {
        // The list is preset so the test can see it replaced, or cleared on refusal.
        std::vector<std::string> gruppen{"alt"};
        std::string meldung;
        const bool gut = GruppenLesen(f.antwort, gruppen, meldung);
        EXPECT_EQ(gut, f.meldung.empty()) << f.antwort;
        EXPECT_EQ(gruppen, f.gruppen) << f.antwort;
        if (!gut) {
            EXPECT_EQ(meldung, f.meldung) << f.antwort;
        }
    }
}

// Builds a login reply with number 17 and `anzahl` items; for example, Items(2) is
// "#*#17#*#0#*#1".
std::string Items(int anzahl) {
    std::string s = "#*#17";
    for (int i = 0; i < anzahl; ++i) s += "#*#" + std::to_string(i);
    return s;
}

// Items after the number come in groups of six per division. So 6 and 12 items pass, while 5, 7,
// 13 and a single empty item are refused.
TEST(RanoraAntworten, AnmeldungInSechsergruppen) {
    const std::string kaputt =
        std::string(kFehler) + "Die Liste der Staffel wurde nicht korrekt geladen !";
    struct Fall {
        std::string antwort;
        bool gut;
        int nummer;
        std::size_t staffeln;
        std::string meldung;
    };
    // A number that is missing or not numeric reads as 0, yet the reply still counts as a login.
    const std::vector<Fall> faelle = {
        {"#*#17", true, 17, 0, ""},
        {Items(6), true, 17, 1, ""},
        {Items(12), true, 17, 2, ""},
        {Items(13), false, 0, 0, kaputt},
        {Items(5), false, 0, 0, kaputt},
        {Items(7), false, 0, 0, kaputt},
        {"#*#17#*#", false, 0, 0, kaputt},
        {"#*#0", true, 0, 0, ""},
        {"#*#", true, 0, 0, ""},
        {"#*#x1", true, 0, 0, ""},
        {"", false, 0, 0, kFehler},
        {"#*", false, 0, 0, std::string(kFehler) + "#*"},
        {"Passwort falsch", false, 0, 0, std::string(kFehler) + "Passwort falsch"},
    };
    for (const Fall& f : faelle) {
        RanoraAnmeldung a;
        // The number is preset to 4 to show that a refusal resets it to 0.
        a.Nummer = 4;
        std::string meldung;
        EXPECT_EQ(AnmeldungLesen(f.antwort, a, meldung), f.gut) << f.antwort;
        EXPECT_EQ(a.Nummer, f.nummer) << f.antwort;
        EXPECT_EQ(a.Staffeln.size(), f.staffeln) << f.antwort;
        if (!f.gut) {
            EXPECT_EQ(meldung, f.meldung) << f.antwort;
        }
    }

    RanoraAnmeldung a;
    std::string meldung;
    // Fields per division, in order: name, file, right, id and the two times. "kein" as the right
    // reads as 0, and the empty last two items give empty times.
    ASSERT_TRUE(
        AnmeldungLesen("#*#3#*#Liga A#*#Liga_A#*#100#*#S1#*#1.3.#*#2.3.#*#Liga B#*#B#*#"
                       "kein#*#S2#*##*#",
                       a, meldung));
    ASSERT_EQ(a.Staffeln.size(), 2u);
    EXPECT_EQ(a.Nummer, 3);
    EXPECT_EQ(a.Staffeln[0].Name, "Liga A");
    EXPECT_EQ(a.Staffeln[0].Datei, "Liga_A");
    EXPECT_EQ(a.Staffeln[0].Recht, 100);
    EXPECT_EQ(a.Staffeln[0].StaffelId, "S1");
    EXPECT_EQ(a.Staffeln[0].NutzerAenderung, "1.3.");
    EXPECT_EQ(a.Staffeln[0].ZemoAbgleich, "2.3.");
    EXPECT_EQ(a.Staffeln[1].Recht, 0);
    EXPECT_EQ(a.Staffeln[1].NutzerAenderung, "");
    EXPECT_EQ(a.Staffeln[1].ZemoAbgleich, "");
}

// SoapAntwortLesen decodes entities, unwraps CDATA and accepts the text of any child element of
// the reply. A Fault counts as reached with its faultstring as text, while a reply without a child
// or a non-SOAP body is unreached with a message.
TEST(RanoraAntworten, SoapRueckgabeUndFehler) {
    const std::string huelle =
        R"(<?xml version="1.0"?><S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/">)"
        "<S:Body>";
    struct Fall {
        std::string koerper;
        bool erreicht;
        std::string text;
    };
    const std::vector<Fall> faelle = {
        {huelle + "<N:R xmlns:N=\"u\"><return>#A&amp;B#&lt;C&gt;#</return></N:R></S:Body>"
                  "</S:Envelope>",
         true, "#A&B#<C>#"},
        {huelle + "<R><return><![CDATA[#*#1]]></return></R></S:Body></S:Envelope>", true, "#*#1"},
        {huelle + "<R><ergebnis>okay</ergebnis></R></S:Body></S:Envelope>", true, "okay"},
        {huelle + "<R><return/></R></S:Body></S:Envelope>", true, ""},
        {huelle + "<S:Fault><faultcode>S:Server</faultcode><faultstring>Kaputt</faultstring>"
                  "</S:Fault></S:Body></S:Envelope>",
         true, "Kaputt"},
        {huelle + "<R/></S:Body></S:Envelope>", false, ""},
        {huelle + "</S:Body></S:Envelope>", false, ""},
        {"<html><body>Not Found</body></html>", false, ""},
        {"okay", false, ""},
        {"", false, ""},
    };
    for (const Fall& f : faelle) {
        const DienstAntwort a = SoapAntwortLesen(f.koerper);
        EXPECT_EQ(a.Erreicht, f.erreicht) << f.koerper;
        if (f.erreicht) {
            EXPECT_EQ(a.Text, f.text) << f.koerper;
        } else {
            EXPECT_FALSE(a.Text.empty()) << f.koerper;
        }
    }
}

}  // namespace
}  // namespace zemo
