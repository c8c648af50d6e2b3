// The FTP client against a real server on loopback: listings, upload with the structure,
// with and without TLS, and names a server should never have sent.

#include <gtest/gtest.h>

#include <string>

#include "exchange/ftp_client.h"
#include "exchange/ftp_testserver.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::DateiSchreiben;
using test::FtpServerArt;
using test::FtpTestServer;
using test::TempOrdner;

// Each case feeds one raw listing to FtpListeLesen, with the flag telling whether it came from
// MLSD (true) or LIST (false); the expected pairs are name and folder flag, in listing order.
TEST(FtpListeLesen, LiestDieDreiFormen) {
    struct Fall {
        const char* antwort;
        bool mlsd;
        std::vector<std::pair<std::string, bool>> erwartet;
    };
    // MLSD: the cdir and pdir lines are left out, and fact names match in any case ("Type=Dir").
    // The name is everything after the first "; ", so inner double blanks survive, and a symlink
    // counts as a file. LIST: the "total" line and the "." and ".." lines are left out, a bare
    // "\n" ending still splits lines, and "kurz -> lang" yields only "kurz". The DOS form marks
    // folders with <DIR>. Empty input and lines without facts give no entries.
    const Fall faelle[] = {
        {"type=cdir;perm=el; /www\r\ntype=pdir; /\r\ntype=dir;size=0; Bilder\r\n"
         "type=file;size=12; index.htm\r\nType=Dir;Size=0; Gross Schreibung\r\n"
         "type=file; mit  zwei Blanks\r\ntype=OS.unix=slink:/x; link\r\n",
         true,
         {{"Bilder", true},
          {"index.htm", false},
          {"Gross Schreibung", true},
          {"mit  zwei Blanks", false},
          {"link", false}}},
        {"total 8\r\ndrwxr-xr-x    2 u  g     4096 Jan 31 10:00 Bilder\r\n"
         "-rw-r--r--    1 u  g       12 Jan 31  2024 Neue Seite.htm\n"
         "lrwxrwxrwx 1 u g 3 Jan 1 00:00 kurz -> lang\r\n"
         "drwxr-xr-x 2 u g 4096 Jan 31 10:00 .\r\ndrwxr-xr-x 2 u g 4096 Jan 31 10:00 ..\r\n",
         false,
         {{"Bilder", true}, {"Neue Seite.htm", false}, {"kurz", false}}},
        {"01-31-24  10:00AM       <DIR>          Bilder\r\n"
         "01-31-24  10:00AM                   12 Start Seite.htm\r\n",
         false,
         {{"Bilder", true}, {"Start Seite.htm", false}}},
        {"", true, {}},
        {"kaputt\r\n\r\n", true, {}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::pair<std::string, bool>> gelesen;
        for (const FtpEintrag& e : FtpListeLesen(f.antwort, f.mlsd))
            gelesen.emplace_back(e.Name, e.Ordner);
        // The raw answer is streamed so a failure shows which listing broke.
        EXPECT_EQ(gelesen, f.erwartet) << f.antwort;
    }
}

// A name is usable only as a single entry of the current folder: nothing empty, no "." or "..", no
// slash anywhere, and no control bytes. With CR LF inside, "a\r\nDELE b" would end the command
// line early and send a second command.
TEST(FtpNamen, NurEinEintragDesOrdnersIstBrauchbar) {
    // The NUL case is built with an explicit length of 3, because a plain literal would end at the
    // NUL.
    const std::pair<std::string, bool> faelle[] = {
        {"index.htm", true},
        {"Neue Seite", true},
        {"Müller.htm", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/etc/passwd", false},
        {"a\r\nDELE b", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
    };
    for (const auto& [name, brauchbar] : faelle)
        EXPECT_EQ(FtpNameBrauchbar(name), brauchbar) << name;
}

TEST(FtpNamen, AnzeigeOhneSteuerzeichen) {
    const std::pair<std::string, std::string> faelle[] = {
        {"Müller.htm", "Müller.htm"},
        {"M\xFCller.htm", "Müller.htm"},  // Windows-1252 from an old server
        {"zeile\r\nDELE y", "zeile??DELE y"},
        {"a\x1b[31mrot", "a?[31mrot"},
        {"\x85", "…"},
        {"\x81", "?"},  // undefined in Windows-1252: a C1 control
    };
    for (const auto& [roh, anzeige] : faelle) EXPECT_EQ(FtpAnzeigeName(roh), anzeige);
}

// Aufloesen works from the current folder. A leading slash makes a path absolute, empty and "."
// segments drop out, and ".." at the root stays at the root. FtpPfadText joins with "/" behind a
// leading slash, keeps blanks, and writes the root as "/".
TEST(FtpPfad, TexteVomAktuellenOrdnerAus) {
    FtpVerbindung v;  // not connected: the current folder is the root
    const std::pair<std::string, FtpPfad> faelle[] = {
        {"www/liga", {"www", "liga"}}, {"/www/", {"www"}}, {"..", {}},
        {"a/../b/./c", {"b", "c"}},    {"", {}},           {"//a//b", {"a", "b"}},
    };
    for (const auto& [text, pfad] : faelle) EXPECT_EQ(v.Aufloesen(text), pfad) << text;
    EXPECT_EQ(FtpPfadText({"www", "liga 1"}), "/www/liga 1");
    EXPECT_EQ(FtpPfadText({}), "/");
}

// A site as the export writes it, with what makes names and bytes awkward.
void SeiteAnlegen(const fs::path& o) {
    // Every byte value from 0 to 255, twice, so Bild.gif only matches after the transfer if no
    // byte was translated.
    std::string alleBytes;
    for (int i = 0; i < 256; ++i) alleBytes += static_cast<char>(i);
    DateiSchreiben(o / "index.htm", "<html>\r\n</html>\r\n");
    DateiSchreiben(o / "Style.css", "body { }\r\n");
    DateiSchreiben(o / "Bild.gif", alleBytes + alleBytes);
    DateiSchreiben(o / "Tabelle Hinrunde.htm", "T\r\n");
    DateiSchreiben(o / "Müller & Söhne.htm", "M\r\n");
    DateiSchreiben(o / "Teams/Team1.htm", "1\r\n");
    DateiSchreiben(o / "Teams/Spieler/S 1.htm", "S\r\n");
    // An empty file and an empty folder must both arrive as well; with these, the site holds 8
    // files.
    DateiSchreiben(o / "leer.htm", "");
    fs::create_directories(o / "Leerer Ordner");
}

// Loopback access to the test server. The server's certificate is passed only for TLS, so the
// client can verify a server that no system store knows.
FtpZugang ZugangZu(const FtpTestServer& s, bool tls) {
    FtpZugang z;
    z.Server = "127.0.0.1";
    z.Port = s.port();
    z.Benutzer = FtpTestServer::kBenutzer;
    z.Passwort = FtpTestServer::kPasswort;
    z.Tls = tls;
    if (tls) z.Zertifikate = s.zertifikat();
    return z;
}

// One upload variant: TLS or plain, a server without MLSD (so the listing falls back to LIST), and
// passive or active data connections.
struct Art {
    bool tls;
    bool ohneMlsd;
    bool passiv;
};

class FtpHochladenTest : public ::testing::TestWithParam<Art> {};

TEST_P(FtpHochladenTest, DerServerOrdnerGleichtDemLokalen) {
    const Art art = GetParam();
    FtpTestServer server(FtpServerArt{art.tls, art.ohneMlsd, "", -1});
    // The target folder must exist before the client can change into it.
    fs::create_directories(server.home() / "www");
    TempOrdner lokal;
    SeiteAnlegen(lokal.pfad());

    FtpVerbindung v;
    FtpZugang z = ZugangZu(server, art.tls);
    z.Passiv = art.passiv;
    ASSERT_TRUE(v.Verbinden(z)) << v.Fehlertext();
    ASSERT_TRUE(v.Wechseln(v.Aufloesen("www")));
    std::vector<std::string> protokoll;
    int dateien = 0;
    FtpRueckmeldung r;
    // protokoll collects every log line the upload reports, and dateiFertig counts finished files.
    r.protokoll = [&](const std::string& z) { protokoll.push_back(z); };
    r.dateiFertig = [&] { ++dateien; };
    ASSERT_EQ(FtpHochladen(v, lokal.pfad(), r), FtpErgebnis::Fertig) << v.Fehlertext();

    // Baum compares whole trees, names and contents, so a missing empty folder or a changed byte
    // fails here.
    EXPECT_EQ(Baum(server.home() / "www"), Baum(lokal.pfad()));
    EXPECT_EQ(dateien, FtpDateienZaehlen(lokal.pfad()));
    EXPECT_EQ(dateien, 8);
    // After the upload the connection is back in the folder it started from.
    EXPECT_EQ(v.Ordner(), FtpPfad{"www"});
    // Files first, then each folder: made, entered, filled, left.
    const std::vector<std::string> teams = {
        "Verzeichnis erstellt : Teams",   "Verzeichnis gewechselt : Teams",   "Upload : Team1.htm",
        "Verzeichnis erstellt : Spieler", "Verzeichnis gewechselt : Spieler", "Upload : S 1.htm",
        "Verzeichnis gewechselt : ..",    "Verzeichnis gewechselt : .."};
    // Find where the Teams block starts, then require exactly this sequence from there. The
    // top-level file Müller must be logged before it.
    const auto anfang = std::find(protokoll.begin(), protokoll.end(), teams.front());
    ASSERT_NE(anfang, protokoll.end());
    EXPECT_TRUE(std::equal(teams.begin(), teams.end(), anfang));
    EXPECT_LT(std::find(protokoll.begin(), protokoll.end(), "Upload : Müller & Söhne.htm"), anfang);

    // The listing of what arrived, in either form of the server's answer.
    const auto liste = v.Auflisten(v.Ordner());
    ASSERT_TRUE(liste);
    std::map<std::string, bool> namen;
    for (const FtpEintrag& e : *liste) namen[e.Name] = e.Ordner;
    // 6 files and 2 folders sit directly in www, and nothing else may show up.
    EXPECT_EQ(namen.size(), 8u);
    EXPECT_TRUE(namen.at("Teams"));
    EXPECT_TRUE(namen.at("Leerer Ordner"));
    EXPECT_FALSE(namen.at("Müller & Söhne.htm"));

    // A second upload over the first: the folders exist, the files are replaced.
    DateiSchreiben(lokal / "index.htm", "neu\r\n");
    // The log is cleared so only the second run is checked.
    protokoll.clear();
    ASSERT_EQ(FtpHochladen(v, lokal.pfad(), r), FtpErgebnis::Fertig);
    EXPECT_EQ(Baum(server.home() / "www"), Baum(lokal.pfad()));
    // An existing folder is logged as not created, and the upload still goes on into it and
    // finishes.
    EXPECT_NE(std::find(protokoll.begin(), protokoll.end(), "Verzeichnis nicht erstellt : Teams"),
              protokoll.end());
}

// Plain, TLS, without MLSD, and active mode, each changing one setting from the plain passive run.
INSTANTIATE_TEST_SUITE_P(Arten, FtpHochladenTest,
                         ::testing::Values(Art{false, false, true}, Art{true, false, true},
                                           Art{false, true, true}, Art{false, false, false}));

// A failed certificate check counts as a lost connection and leaves the client disconnected; the
// same client object is reused for each failed attempt.
TEST(FtpVerbindung, FremdeZertifikateUndFalscheAnmeldungenScheitern) {
    FtpTestServer tls(FtpServerArt{true, false, "", -1});
    FtpVerbindung v;
    FtpZugang ohneZertifikat = ZugangZu(tls, true);
    ohneZertifikat.Zertifikate.clear();  // the system's certificates do not know the server
    EXPECT_FALSE(v.Verbinden(ohneZertifikat));
    EXPECT_TRUE(v.VerbindungVerloren());
    EXPECT_FALSE(v.Verbunden());
    FtpZugang ohneTls = ZugangZu(tls, false);  // the server insists on TLS
    EXPECT_FALSE(v.Verbinden(ohneTls));

    // A plain server; a wrong password must fail and leave a message in Fehlertext.
    FtpTestServer klar;
    FtpZugang falsch = ZugangZu(klar, false);
    falsch.Passwort = "falsch";
    EXPECT_FALSE(v.Verbinden(falsch));
    EXPECT_FALSE(v.Fehlertext().empty());
    // Server texts that are empty or carry a path, a user or a blank are refused.
    for (const char* server : {"", "host/pfad", "user@host", "a b"}) {
        FtpZugang z = ZugangZu(klar, false);
        z.Server = server;
        EXPECT_FALSE(v.Verbinden(z)) << server;
    }
}

TEST(FtpVerbindung, LoeschtRekursivUndNurWasGemeintIst) {
    FtpTestServer server;
    DateiSchreiben(server.home() / "www/alt/a.htm", "a");
    DateiSchreiben(server.home() / "www/alt/tief/b.htm", "b");
    fs::create_directories(server.home() / "www/alt/tief/leer");
    DateiSchreiben(server.home() / "www/bleibt.htm", "c");
    DateiSchreiben(server.home() / "www/weg.htm", "d");
    FtpVerbindung v;
    ASSERT_TRUE(v.Verbinden(ZugangZu(server, false)));
    ASSERT_TRUE(v.Wechseln({"www"}));
    std::string meldung;
    // The second value says whether the entry is a folder; "alt" goes with its nested files and
    // its empty subfolder.
    EXPECT_TRUE(FtpLoeschen(v, {"alt", true}, meldung)) << meldung;
    EXPECT_TRUE(FtpLoeschen(v, {"weg.htm", false}, meldung)) << meldung;
    EXPECT_FALSE(fs::exists(server.home() / "www/alt"));
    EXPECT_FALSE(fs::exists(server.home() / "www/weg.htm"));
    EXPECT_TRUE(fs::exists(server.home() / "www/bleibt.htm"));

    // A missing file and a missing folder give different messages, and the folder message uses
    // "\r" as its line break before the name.
    EXPECT_FALSE(FtpLoeschen(v, {"gibtsnicht.htm", false}, meldung));
    EXPECT_EQ(meldung, "Es trat ein Fehler beim Löschen auf !");
    EXPECT_FALSE(FtpLoeschen(v, {"gibtsnicht", true}, meldung));
    EXPECT_EQ(meldung, "Das Verzeichnis konnte nicht gelöscht werden :\rgibtsnicht");
    // A path that leaves the current folder is refused, and bleibt.htm stays untouched.
    EXPECT_FALSE(FtpLoeschen(v, {"../www", true}, meldung));
    EXPECT_TRUE(fs::exists(server.home() / "www/bleibt.htm"));
}

TEST(FtpVerbindung, EinVerschwundenerServerIstEinVerbindungsfehler) {
    auto server = std::make_unique<FtpTestServer>();
    TempOrdner lokal;
    SeiteAnlegen(lokal.pfad());
    FtpVerbindung v;
    ASSERT_TRUE(v.Verbinden(ZugangZu(*server, false)));
    // The server stops while the client still holds its connection.
    server->Beenden();
    // The failed listing is what marks the connection as lost.
    EXPECT_FALSE(v.Auflisten(v.Ordner()));
    EXPECT_TRUE(v.VerbindungVerloren());
    // An upload with empty callbacks reports Fehler instead of hanging or claiming Fertig.
    EXPECT_EQ(FtpHochladen(v, lokal.pfad(), {}), FtpErgebnis::Fehler);
    EXPECT_FALSE(v.Wechseln({"x"}));
}

}  // namespace
}  // namespace zemo
