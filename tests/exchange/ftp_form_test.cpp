// The FTP dialog's controller against a real server: login, the folder list, upload with its
// cancel, deletion, and the server's refusals and faults with the dialog's messages.

#include "exchange/ftp_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "exchange/ftp_testserver.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::DateiSchreiben;
using test::FtpServerArt;
using test::FtpTestServer;
using test::Umgebung;

struct Dialog {
    // Members are built in declaration order, so sofort exists before form is handed a reference
    // to it; listing form first would pass it an object not yet constructed.
    explicit Dialog(Umgebung& u, Schluesselbund& s) : form(u.a(), s, sofort) {}
    SofortHintergrund sofort;
    FtpForm form;

    // Fills the login fields for the given test server. An empty start leaves Startverzeichnis
    // blank, so the login stays in the server's root "/".
    void Ausfuellen(const FtpTestServer& server, const fs::path& daten,
                    const std::string& start = "") {
        form.Servername.setzen("127.0.0.1");
        form.Port.setzen(std::to_string(server.port()));
        form.Benutzername.setzen(FtpTestServer::kBenutzer);
        form.Passwort.setzen(FtpTestServer::kPasswort);
        form.Startverzeichnis.setzen(start);
        form.ZemoDaten.setzen(daten.string());
    }
    // Each row becomes "Name|Typ", so a whole listing can be compared as one vector of strings,
    // for example "Bilder|Directory".
    std::vector<std::string> Namen() const {
        std::vector<std::string> n;
        for (const FtpZeile& z : form.Zeilen) n.push_back(z.Name + "|" + z.Typ);
        return n;
    }
    // Searches the whole log and not only its last line, because one action can log several lines
    // in turn.
    bool Protokolliert(const std::string& zeile) const {
        const auto p = form.Protokoll();
        return std::find(p.begin(), p.end(), zeile) != p.end();
    }
};

// Writes `dateien` pages plus two team pages in the Teams subfolder, so the upload has dateien + 2
// files; with 12 pages that gives 14, the progress maximum the upload test expects.
void SeiteAnlegen(const fs::path& o, int dateien) {
    for (int i = 0; i < dateien; ++i)
        DateiSchreiben(o / ("Seite" + std::to_string(i) + ".htm"), std::to_string(i));
    DateiSchreiben(o / "Teams/Team 1.htm", "t1");
    DateiSchreiben(o / "Teams/Team 2.htm", "t2");
}

TEST(FtpForm, AnmeldenZeigtDenStartordnerMitDemElternEintrag) {
    Umgebung u;
    FtpTestServer server;
    DateiSchreiben(server.home() / "www/index.htm", "i");
    fs::create_directories(server.home() / "www/Bilder");
    SpeicherSchluesselbund bund;
    Dialog d(u, bund);
    EXPECT_FALSE(d.form.VerzeichnisHochladen.Enabled);
    EXPECT_FALSE(d.form.TransferAbbrechen.Enabled);
    d.Ausfuellen(server, u.ordner / "site", "www");
    // The login lists the start folder at once, so no separate refresh is needed before reading
    // Zeilen.
    d.form.AnmeldenClick();
    ASSERT_TRUE(d.form.Verbunden()) << testing::PrintToString(u.benutzer.texte());
    EXPECT_TRUE(d.Protokolliert("Verzeichnis gewechselt : www"));
    EXPECT_EQ(d.form.ServerOrdner, "/www");
    auto namen = d.Namen();
    // Row 0 stays first because the "<..>" entry always leads; the rest come in the server's
    // order, so they are sorted before the comparison.
    std::sort(namen.begin() + 1, namen.end());
    EXPECT_EQ(namen,
              (std::vector<std::string>{"<..>|Directory", "Bilder|Directory", "index.htm|File"}));
    EXPECT_TRUE(d.form.VerzeichnisHochladen.Enabled);
    EXPECT_FALSE(d.form.Servername.Enabled);

    // Into a folder and back up by "<..>"; a file is no folder to go into.
    const int bilder = d.form.Zeilen[1].Name == "Bilder" ? 1 : 2;
    // bilder is 1 or 2 depending on where the server listed the folder, and 3 - bilder is then the
    // other row, index.htm.
    d.form.ZeileDoppelklick(bilder);
    EXPECT_EQ(d.form.ServerOrdner, "/www/Bilder");
    EXPECT_TRUE(d.Protokolliert("Verzeichnis gewechselt : Bilder"));
    EXPECT_EQ(d.Namen(), std::vector<std::string>{"<..>|Directory"});
    // Row 0 is "<..>"; double-clicking it changes to the parent folder and logs "..".
    d.form.ZeileDoppelklick(0);
    EXPECT_EQ(d.form.ServerOrdner, "/www");
    EXPECT_TRUE(d.Protokolliert("Verzeichnis gewechselt : .."));
    // Double-clicking a file leaves the folder as it is, and no message box appears either, as the
    // empty user log shows.
    d.form.ZeileDoppelklick(3 - bilder);
    EXPECT_EQ(d.form.ServerOrdner, "/www");
    EXPECT_TRUE(u.benutzer.protokoll.empty());

    // Logging off empties the list and enables the connection fields again.
    d.form.AbmeldenClick();
    EXPECT_FALSE(d.form.Verbunden());
    EXPECT_TRUE(d.form.Zeilen.empty());
    EXPECT_TRUE(d.form.Servername.Enabled);
}

TEST(FtpForm, HochladenAbbrechenUndErneutHochladen) {
    Umgebung u;
    FtpTestServer server;
    fs::create_directories(server.home() / "www");
    SeiteAnlegen(u.ordner / "site", 12);
    SpeicherSchluesselbund bund;
    Dialog d(u, bund);
    d.Ausfuellen(server, u.ordner / "site", "www");
    d.form.AnmeldenClick();
    ASSERT_TRUE(d.form.Verbunden());

    // The user presses "Transfer abbrechen" while the fourth file goes out.
    bool lief = false;
    // Neuigkeit fires on every progress step. At position 4 it records whether the upload counts
    // as running with cancel enabled, then cancels. The flag lief keeps the cancel from running a
    // second time.
    d.form.Neuigkeit = [&] {
        if (d.form.FortschrittPosition == 4 && !lief) {
            lief = d.form.Laeuft() && d.form.TransferAbbrechen.Enabled;
            d.form.TransferAbbrechenClick();
        }
    };
    d.form.VerzeichnisHochladenClick();
    EXPECT_TRUE(lief);
    // 14 is the twelve pages plus the two team pages; the position stays at the fourth file, where
    // the cancel came.
    EXPECT_EQ(d.form.FortschrittMaximum, 14);
    EXPECT_EQ(d.form.FortschrittPosition, 4);
    EXPECT_EQ(d.form.Protokoll().back(), "Transfer manuell abgebrochen");
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{"Der Upload wurde abgebrochen !"});
    // Only four entries reached the server's folder before the cancel took effect.
    EXPECT_EQ(Baum(server.home() / "www").size(), 4u);
    EXPECT_FALSE(d.form.Laeuft());
    EXPECT_FALSE(d.form.FortschrittSichtbar);
    // After the cancel the listing is refreshed: "<..>" plus the four entries that arrived.
    EXPECT_EQ(d.form.Zeilen.size(), 5u);  // "<..>" and what arrived

    // Without the callback, the second upload runs to its end and sends the whole local tree
    // again.
    d.form.Neuigkeit = nullptr;
    d.form.VerzeichnisHochladenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Der Upload ist abgeschlossen !");
    // Baum also records folders as "name/" entries, so equality means the Teams subfolder was made
    // as well.
    EXPECT_EQ(Baum(server.home() / "www"), Baum(u.ordner / "site"));
    EXPECT_EQ(d.form.FortschrittPosition, 14);
    EXPECT_EQ(d.form.ServerOrdner, "/www");
}

TEST(FtpForm, LoeschenFragtUndLoeschtOrdnerMitInhalt) {
    Umgebung u;
    FtpTestServer server;
    DateiSchreiben(server.home() / "alt/Teams/t.htm", "t");
    DateiSchreiben(server.home() / "alt/a.htm", "a");
    DateiSchreiben(server.home() / "neu.htm", "n");
    SpeicherSchluesselbund bund;
    Dialog d(u, bund);
    d.Ausfuellen(server, u.ordner.pfad());
    d.form.AnmeldenClick();
    ASSERT_TRUE(d.form.Verbunden());
    // Returns the listing index of a name, or -1 when no row has that name; rows move after each
    // refresh, so it is called again every time.
    auto zeile = [&](const std::string& name) {
        for (std::size_t i = 0; i < d.form.Zeilen.size(); ++i)
            if (d.form.Zeilen[i].Name == name) return static_cast<int>(i);
        return -1;
    };
    // "<..>" and lines beyond the list are never marked.
    d.form.ZeilenMarkieren({0, zeile("alt"), 99, zeile("alt")});
    EXPECT_EQ(d.form.Markiert, std::vector<int>{zeile("alt")});

    // Each queued answer replies to the next question the dialog asks. Nein leaves the server
    // untouched.
    u.benutzer.antworten = {Antwort::Nein};
    d.form.DateienLoeschenClick();
    EXPECT_TRUE(fs::exists(server.home() / "alt/a.htm"));
    EXPECT_EQ(u.benutzer.protokoll.back().knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(u.benutzer.letzterText(), "Sollen die Dateien wirklich gelöscht werden ?");

    u.benutzer.antworten = {Antwort::Ja};
    d.form.DateienLoeschenClick();
    // The folder goes with everything inside it, including the nested Teams folder.
    EXPECT_FALSE(fs::exists(server.home() / "alt"));
    EXPECT_TRUE(fs::exists(server.home() / "neu.htm"));
    EXPECT_EQ(zeile("alt"), -1);
    EXPECT_NE(zeile("neu.htm"), -1);
    EXPECT_EQ(u.benutzer.protokoll.size(), 2u);  // the two questions, no failure
}

TEST(FtpForm, FalschesPasswortVerbietenderServerUndVerschwundenerServer) {
    Umgebung u;
    // No TLS, MLSD kept, the name "gesperrt" refused, and no crafted listings.
    FtpTestServer server(FtpServerArt{false, false, "gesperrt", -1});
    DateiSchreiben(u.ordner / "site/a.htm", "a");
    DateiSchreiben(u.ordner / "site/gesperrt/b.htm", "b");
    SpeicherSchluesselbund bund;
    Dialog d(u, bund);
    d.Ausfuellen(server, u.ordner / "site");

    d.form.Passwort.setzen("falsch");
    d.form.AnmeldenClick();
    EXPECT_FALSE(d.form.Verbunden());
    ASSERT_EQ(u.benutzer.protokoll.size(), 1u);
    EXPECT_EQ(u.benutzer.protokoll[0].art, MeldungsArt::Fehler);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // kFtpVerbindungFehlt.
    EXPECT_EQ(u.benutzer.letzterText().rfind(kFtpVerbindungFehlt, 0), 0u);
    EXPECT_TRUE(bund.geheimnisse.empty());  // a refused password is not kept
    EXPECT_EQ(u.benutzer.letzterText().find("falsch"), std::string::npos);

    // A start folder the server does not have: the login stands, the log says so.
    d.form.Passwort.setzen(FtpTestServer::kPasswort);
    // The login succeeds even though the start folder is missing, so ServerOrdner stays at the
    // root "/" and the password is kept once.
    d.form.Startverzeichnis.setzen("gibtsnicht");
    d.form.AnmeldenClick();
    ASSERT_TRUE(d.form.Verbunden());
    EXPECT_TRUE(d.Protokolliert("Verzeichnis nicht gewechselt : gibtsnicht"));
    EXPECT_EQ(d.form.ServerOrdner, "/");
    EXPECT_EQ(bund.geheimnisse.size(), 1u);

    // A folder the server refuses to make: the upload stops with the dialog's message.
    d.form.VerzeichnisHochladenClick();
    // Files before the refused folder are sent; the refusal to make "gesperrt" and to change into
    // it both reach the log before the upload stops.
    EXPECT_TRUE(d.Protokolliert("Upload : a.htm"));
    EXPECT_TRUE(d.Protokolliert("Verzeichnis nicht erstellt : gesperrt"));
    EXPECT_TRUE(d.Protokolliert("Verzeichnis nicht gewechselt : gesperrt"));
    EXPECT_EQ(u.benutzer.letzterText(), "Das Verzeichnis konnte nicht erstellt werden !");
    EXPECT_FALSE(fs::exists(server.home() / "gesperrt"));
    EXPECT_EQ(d.form.ServerOrdner, "/");

    // The server goes away: every action reports the lost connection and nothing breaks.
    server.Beenden();
    // With the server gone, each action must add exactly one message box, counted from this point.
    const std::size_t vorher = u.benutzer.protokoll.size();
    d.form.VerzeichnisHochladenClick();
    ASSERT_EQ(u.benutzer.protokoll.size(), vorher + 1);
    EXPECT_EQ(u.benutzer.letzterText().rfind(kFtpVerbindungFehlt, 0), 0u);
    d.form.ZeileDoppelklick(0);
    EXPECT_EQ(u.benutzer.letzterText().rfind(kFtpVerbindungFehlt, 0), 0u);
    EXPECT_FALSE(d.form.Laeuft());
    // After the lost connection nothing is left running and the login button is enabled again, so
    // the user can log in afresh.
    EXPECT_TRUE(d.form.Anmelden.Enabled);
}

TEST(FtpForm, FeindlicheNamenWerdenGezeigtAberNieBenutzt) {
    // Runs once with MLSD and once without, so the hostile names come through both kinds of
    // listing the server can give.
    for (const bool ohneMlsd : {false, true}) {
        Umgebung u;
        // feindlich 10000 makes the server send five crafted names followed by 10000 plain files.
        FtpTestServer server(FtpServerArt{false, ohneMlsd, "", 10000});
        DateiSchreiben(server.home() / "x", "Kanarienvogel");
        DateiSchreiben(server.home() / "a/b", "Kanarienvogel");
        SpeicherSchluesselbund bund;
        Dialog d(u, bund);
        const fs::path lokal = u.ordner / "site";
        DateiSchreiben(lokal / "a.htm", "a");
        // A snapshot of the local tree; after every action only the profile file may have been
        // added to it.
        const auto lokalVorher = Baum(u.ordner.pfad());
        d.Ausfuellen(server, lokal);
        d.form.AnmeldenClick();
        ASSERT_TRUE(d.form.Verbunden());

        // "." and ".." are not entries; the rest is shown, controls as "?".
        ASSERT_EQ(d.form.Zeilen.size(), 1u + 5 + 10000);
        // Rows 1 to 5 hold the crafted names exactly as shown; path-like names are not resolved,
        // and control characters show as "?".
        std::vector<std::string> vorne;
        for (int i = 1; i <= 5; ++i) vorne.push_back(d.Namen()[i]);
        EXPECT_EQ(vorne,
                  (std::vector<std::string>{"../x|File", "a/b|Directory", "zeile?DELE y?[2J|File",
                                            "/etc/passwd|File", "echt|Directory"}));
        EXPECT_EQ(d.form.Zeilen.back().Name, "datei09999.htm");

        // Row 2 is "a/b". The name with a slash is not used as a path, so the folder does not
        // change.
        d.form.ZeileDoppelklick(2);  // "a/b"
        EXPECT_TRUE(d.Protokolliert("Verzeichnis nicht gewechselt : a/b"));
        EXPECT_EQ(d.form.ServerOrdner, "/");

        // Rows 1 to 4 are "../x", "a/b", the name with controls and "/etc/passwd". Each one fails
        // with one message of its own, and the folder "a/b" gets the folder wording.
        d.form.ZeilenMarkieren({1, 2, 3, 4});
        u.benutzer.antworten = {Antwort::Ja};
        d.form.DateienLoeschenClick();
        EXPECT_EQ(u.benutzer.texte(),
                  (std::vector<std::string>{"Sollen die Dateien wirklich gelöscht werden ?",
                                            "Es trat ein Fehler beim Löschen auf !",
                                            "Das Verzeichnis konnte nicht gelöscht werden :\ra/b",
                                            "Es trat ein Fehler beim Löschen auf !",
                                            "Es trat ein Fehler beim Löschen auf !"}));
        // Both server files keep their contents, so no crafted name reached them by a path.
        EXPECT_EQ(test::DateiInhalt(server.home() / "x"), "Kanarienvogel");
        EXPECT_EQ(test::DateiInhalt(server.home() / "a/b"), "Kanarienvogel");
        auto lokalNachher = Baum(u.ordner.pfad());
        // The login wrote this file into Files/ of the program folder, so it is removed before the
        // comparison.
        lokalNachher.erase("Files/FTPSetting.FTP");  // the profiles, written at the login
        EXPECT_TRUE(lokalNachher == lokalVorher);    // nothing else was written here
    }
}

}  // namespace
}  // namespace zemo
