// The support mail, sent to a real SMTP sink on loopback and read back by a mail parser of
// its own: subject, greeting, the appended lines and the attached files byte for byte; the
// failures of a refused, vanishing or rejecting server; header lines users cannot forge.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <map>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/liga_datei.h"
#include "exchange/mail.h"
#include "exchange/mail_form.h"
#include "hilfe/testhilfe.h"
#include "mail_senke.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::MailSenke;
using test::Umgebung;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Every message about a failed send starts with this text; the cause comes after the "\r".
constexpr const char* kFehlerAnfang =
    "Die Anfrage konnte nicht versand werden. Es trat folgender Fehler auf : \r";

// A port on loopback that nothing listens on.
int FreierPort() {
    // The socket is bound to port 0, because sin_port is zeroed by adr{}, so the system picks a
    // free port and getsockname reads it back.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adr{};
    adr.sin_family = AF_INET;
    adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&adr), sizeof adr);
    socklen_t laenge = sizeof adr;
    getsockname(s, reinterpret_cast<sockaddr*>(&adr), &laenge);
    // Closing the socket leaves the port with nothing listening, so a connection to it is refused.
    close(s);
    return ntohs(adr.sin_port);
}

// Splits on "\n" and drops a trailing "\r", so CRLF and LF text compare alike. A last line without
// a newline is still returned, and empty text gives no lines.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);) {
        if (zeile.ends_with('\r')) zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// The decoded header lines the sink's parser wrote.
std::vector<std::string> Kopf(const fs::path& mail) {
    return Zeilen(DateiInhalt(mail / "kopf.txt"));
}

// Returns the value of the first header line "name: ...", or "<fehlt>" when no such header
// arrived, which lets tests assert a header's absence.
std::string KopfWertVon(const fs::path& mail, const std::string& name) {
    for (const std::string& z : Kopf(mail))
        if (z.starts_with(name + ": ")) return z.substr(name.size() + 2);
    return "<fehlt>";
}

// A program folder with a saved league "Kreis", an os-release naming the distribution and
// the support settings pointing at `port`.
struct MailUmgebung : Umgebung {
    explicit MailUmgebung(int port, const std::string& benutzer = "",
                          const std::string& passwort = "") {
        liga().Einstellungen.DateiName.set("Kreis");
        liga().Einstellungen.Liga.set("Kreisliga Süd");
        // The league's bytes are kept so the attachment can be compared byte for byte with what
        // the sink received.
        ligaBytes = LigaBytes(liga());
        DateiSchreiben(a().pfade.Pfad_Files / "Kreis.Lga", ligaBytes);
        DateiSchreiben(ordner / "os-release",
                       "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                       "(bookworm)\"\nID=debian\n");
        IniDatei ini;
        ini.setzen("Support", "Server", "127.0.0.1");
        ini.setzen("Support", "Port", std::to_string(port));
        ini.setzen("Support", "Absender", "zemo@orbq.example");
        ini.setzen("Support", "Empfaenger", "support@orbq.example");
        ini.setzen("Support", "Benutzer", benutzer);
        ini.Schreiben(a().pfade.ProgrammPfad / "Setting.ini");
        if (!passwort.empty())
            schluesselbund.Schreiben("ZEMO Supportmail " + benutzer + "@127.0.0.1", passwort);
    }
    // OsRelease points at the written os-release, so the system line in the body reads "Debian
    // GNU/Linux 12 (bookworm)".
    MailForm Form(MailModus modus) {
        MailForm f(a(), modus, schluesselbund);
        f.OsRelease = ordner / "os-release";
        return f;
    }
    std::string ligaBytes;
    SpeicherSchluesselbund schluesselbund;
};

struct ModusFall {
    MailModus modus;
    const char* betreff;
    const char* zweiteZeile;
};
// One case for each mode, with its subject and the second line of the body.
const ModusFall kModi[] = {
    {MailModus::Support, "Supportanfrage zu ZEMO", "Ich habe eine Supportanfrage zu ZEMO :"},
    {MailModus::Fehler, "Fehlfunktion von ZEMO melden",
     "Ich möchte eine Fehlfunktion von ZEMO melden :"},
};

TEST(MailForm, DerModusGibtBetreffUndAnfangUndDieLigaStehtImAnhang) {
    for (const ModusFall& fall : kModi) {
        // Port 25 is only written to the settings; these tests never send.
        MailUmgebung u(25);
        const MailForm f = u.Form(fall.modus);
        EXPECT_EQ(f.Betreff.Text, fall.betreff);
        // The start text is the greeting, the mode line and an empty line; Zeilen turns "…\n…\n\n"
        // into these three lines.
        EXPECT_THAT(Zeilen(f.Text),
                    ::testing::ElementsAre("Hallo ORBQ-Team !", fall.zweiteZeile, ""));
        EXPECT_EQ(fs::path(f.Anhang.Text), u.a().pfade.Pfad_Files / "Kreis.Lga");
        EXPECT_EQ(f.Support.Checked, fall.modus == MailModus::Support);
        EXPECT_EQ(f.Fehler.Checked, fall.modus == MailModus::Fehler);
    }
}

TEST(MailForm, DerWechselDesModusBehaeltWasDerBenutzerSchrieb) {
    MailUmgebung u(25);
    MailForm f = u.Form(MailModus::Support);
    f.Text += "Die Tabelle stimmt nicht.\n";
    // The subject and the mode line still hold the program's text, so both are replaced, while the
    // user's added line is kept after them.
    f.ModusClick(MailModus::Fehler);
    EXPECT_EQ(f.Betreff.Text, "Fehlfunktion von ZEMO melden");
    EXPECT_EQ(f.Text,
              "Hallo ORBQ-Team !\nIch möchte eine Fehlfunktion von ZEMO melden :\n\n"
              "Die Tabelle stimmt nicht.\n");
    // A subject and a greeting the user rewrote are the user's.
    f.Betreff.Text = "Frage zum Spielplan";
    f.Text = "Guten Tag,\n";
    // Neither the rewritten subject nor the rewritten text holds the program's wording, so the
    // mode switch leaves both alone.
    f.ModusClick(MailModus::Support);
    EXPECT_EQ(f.Betreff.Text, "Frage zum Spielplan");
    EXPECT_EQ(f.Text, "Guten Tag,\n");
}

// A bare Umgebung has no saved league, so there is no file to attach.
TEST(MailForm, OhneLigaBleibtDerAnhangLeer) {
    Umgebung u;
    KeinSchluesselbund schluesselbund;
    MailForm f(u.a(), MailModus::Support, schluesselbund);
    EXPECT_EQ(f.Anhang.Text, "");
}

TEST(MailSenden, DieAnfrageKommtMitTextZeilenUndAnhaengenAn) {
    for (const ModusFall& fall : kModi) {
        MailSenke senke;
        MailUmgebung u(senke.port());
        MailForm f = u.Form(fall.modus);
        f.Name.Text = "Jürgen Müller, Staffelleiter";
        f.EMail.Text = "juergen@verein.example";
        // A line with a lone dot would end the mail on the wire if it were sent as it stands.
        f.Text += "Die Tabelle stimmt nicht.\n.\nGruß";
        f.SendenClick();

        EXPECT_THAT(u.benutzer.texte(),
                    ::testing::ElementsAre("Ihre Anfrage wir jetzt verschickt !",
                                           "Vielen Dank für Ihre Anfrage. Wir werden diese "
                                           "schnellstmöglich bearbeiten."));
        EXPECT_TRUE(f.Geschlossen);
        ASSERT_EQ(senke.anzahl(), 1);
        const fs::path m = senke.mail(1);
        // The envelope holds only the configured sender and recipient; the user's address appears
        // only as Reply-To.
        EXPECT_EQ(DateiInhalt(m / "umschlag.txt"), "zemo@orbq.example\nsupport@orbq.example\n");
        EXPECT_EQ(KopfWertVon(m, "Subject"), fall.betreff);
        EXPECT_EQ(KopfWertVon(m, "From"), "\"Jürgen Müller, Staffelleiter\" <zemo@orbq.example>");
        EXPECT_EQ(KopfWertVon(m, "To"), "support@orbq.example");
        EXPECT_EQ(KopfWertVon(m, "Reply-To"), "juergen@verein.example");
        // After the user's text come 58 dashes, the program's version line and the system line
        // taken from os-release.
        EXPECT_THAT(Zeilen(DateiInhalt(m / "text.txt")),
                    ::testing::ElementsAre("Hallo ORBQ-Team !", fall.zweiteZeile, "",
                                           "Die Tabelle stimmt nicht.", ".", "Gruß",
                                           std::string(58, '-'), "ZEMO Version : 7.00c",
                                           "Linux : Debian GNU/Linux 12 (bookworm)"));
        EXPECT_EQ(DateiInhalt(m / "anhang1.name"), "Kreis.Lga");
        EXPECT_EQ(DateiInhalt(m / "anhang1.bin"), u.ligaBytes);
        // The SplSystem.ssy file from Files/ of the program folder goes second; no third
        // attachment exists.
        EXPECT_EQ(DateiInhalt(m / "anhang2.name"), "SplSystem.ssy");
        EXPECT_EQ(DateiInhalt(m / "anhang2.bin"),
                  DateiInhalt(u.a().pfade.ProgrammPfad / "Files/SplSystem.ssy"));
        EXPECT_FALSE(fs::exists(m / "anhang3.name"));
    }
}

TEST(MailSenden, EinLeererAnhangVerschicktNurDenText) {
    MailSenke senke;
    MailUmgebung u(senke.port());
    MailForm f = u.Form(MailModus::Support);
    // With no league attachment, no file at all is attached, as the missing anhang1 shows; with
    // EMail empty, no Reply-To header is written either.
    f.Anhang.Text.clear();
    f.SendenClick();
    ASSERT_EQ(senke.anzahl(), 1);
    EXPECT_FALSE(fs::exists(senke.mail(1) / "anhang1.name"));
    EXPECT_EQ(KopfWertVon(senke.mail(1), "Reply-To"), "<fehlt>");
}

TEST(MailSenden, DerKatalogKommtAusDemProgrammordnerAuchBeiEigenemLigaordner) {
    MailSenke senke;
    MailUmgebung u(senke.port());
    // The league folder elsewhere: the catalogue the program reads stays in Files/.
    const fs::path eigener = u.ordner / "Ligen";
    fs::create_directories(eigener);
    // Pfad_Files moves to the user's own league folder, while SplSystem.ssy must still come from
    // ProgrammPfad/Files.
    u.a().pfade.Pfad_Files = eigener;
    DateiSchreiben(eigener / "Kreis.Lga", u.ligaBytes);
    MailForm f = u.Form(MailModus::Fehler);
    f.SendenClick();
    ASSERT_EQ(senke.anzahl(), 1);
    EXPECT_EQ(DateiInhalt(senke.mail(1) / "anhang2.bin"),
              DateiInhalt(u.a().pfade.ProgrammPfad / "Files/SplSystem.ssy"));
}

TEST(MailSenden, KopfzeilenLassenSichNichtUnterschieben) {
    MailSenke senke;
    MailUmgebung u(senke.port());
    MailForm f = u.Form(MailModus::Support);
    // Each CR and LF turns into a space: "\r\n" becomes two spaces and "\r\n\r\n" four, so the
    // injected "Bcc:" stays inside the subject.
    f.Betreff.Text = "Hallo\r\nBcc: opfer@example.com\r\n\r\nneuer Text";
    f.Name.Text = "Eva\nX-Unterschoben: ja";
    f.SendenClick();
    ASSERT_EQ(senke.anzahl(), 1);
    const fs::path m = senke.mail(1);
    // Only the support address receives it, and no header arrives that the program did not write.
    EXPECT_EQ(DateiInhalt(m / "umschlag.txt"), "zemo@orbq.example\nsupport@orbq.example\n");
    // Every arrived header name must be one of the six that the program writes.
    for (const std::string& zeile : Kopf(m)) {
        const std::string name = zeile.substr(0, zeile.find(':'));
        EXPECT_THAT((std::vector<std::string>{"Date", "From", "To", "Subject", "MIME-Version",
                                              "Content-Type"}),
                    ::testing::Contains(name))
            << zeile;
    }
    EXPECT_EQ(KopfWertVon(m, "Subject"), "Hallo  Bcc: opfer@example.com    neuer Text");
    EXPECT_EQ(KopfWertVon(m, "From"), "\"Eva X-Unterschoben: ja\" <zemo@orbq.example>");
    EXPECT_THAT(Zeilen(DateiInhalt(m / "text.txt")).front(), "Hallo ORBQ-Team !");
}

TEST(MailSenden, MitAnmeldungGehtDieAnfrageNurMitDemRichtigenPasswort) {
    struct Fall {
        const char* passwort;
        bool angekommen;
    };
    for (const Fall fall : {Fall{"geheim", true}, Fall{"falsch", false}}) {
        // The sink accepts only user zemo with password geheim; the password is read from the
        // keyring under the user and the server.
        MailSenke senke({"--login", "zemo:geheim"});
        MailUmgebung u(senke.port(), "zemo", fall.passwort);
        MailForm f = u.Form(MailModus::Support);
        f.SendenClick();
        EXPECT_EQ(senke.anzahl(), fall.angekommen ? 1 : 0) << fall.passwort;
        EXPECT_EQ(f.Geschlossen, fall.angekommen);
        if (!fall.angekommen) {
            EXPECT_THAT(u.benutzer.letzterText(), StartsWith(kFehlerAnfang));
            // The password never shows in what the user is told.
            for (const std::string& t : u.benutzer.texte())
                EXPECT_THAT(t, ::testing::Not(HasSubstr("falsch")));
        }
    }
}

// Setting.ini names user zemo but the keyring holds no password, so the dialog shows an empty
// password field.
TEST(MailSenden, DasGetippteRichtigePasswortKommtInDenSchluesselbundUndNieInDieEinstellungen) {
    MailSenke senke({"--login", "zemo:geheim"});
    MailUmgebung u(senke.port(), "zemo");
    MailForm f = u.Form(MailModus::Support);
    ASSERT_TRUE(f.Passwort.Visible);
    EXPECT_EQ(f.Passwort.Text, "");
    f.Passwort.setzen("geheim");
    f.SendenClick();
    EXPECT_EQ(senke.anzahl(), 1);
    // After the accepted login the typed password is stored under the same key the next form reads
    // from.
    EXPECT_EQ(u.schluesselbund.geheimnisse,
              (std::map<std::string, std::string>{{"ZEMO Supportmail zemo@127.0.0.1", "geheim"}}));
    EXPECT_THAT(DateiInhalt(u.a().pfade.ProgrammPfad / "Setting.ini"),
                ::testing::Not(HasSubstr("geheim")));
    // The next mail finds it there.
    EXPECT_EQ(u.Form(MailModus::Fehler).Passwort.Text, "geheim");
}

TEST(MailSenden, EinFehlenderOderVerschwindenderServerGibtDieMeldungUndVerliertNichts) {
    MailSenke verschwindet({"--verschwinden"});
    // First a port where nothing listens, then a sink that goes away during the talk; both must
    // end the same way.
    for (const int port : {FreierPort(), verschwindet.port()}) {
        MailUmgebung u(port);
        MailForm f = u.Form(MailModus::Fehler);
        f.Text += "Mein langer Bericht.\n";
        const std::string vorher = f.Text;
        f.SendenClick();
        // Exactly two boxes: the notice that sending starts and one error with a cause after the
        // common prefix.
        ASSERT_EQ(u.benutzer.protokoll.size(), 2u);
        EXPECT_EQ(u.benutzer.protokoll[0].text, "Ihre Anfrage wir jetzt verschickt !");
        EXPECT_EQ(u.benutzer.protokoll[1].art, MeldungsArt::Fehler);
        EXPECT_THAT(u.benutzer.protokoll[1].text, StartsWith(kFehlerAnfang));
        EXPECT_GT(u.benutzer.protokoll[1].text.size(), std::string(kFehlerAnfang).size());
        EXPECT_FALSE(f.Geschlossen);
        EXPECT_FALSE(f.Sendet);
        EXPECT_TRUE(f.Senden.Enabled);
        // The form stays open with the text unchanged and the send button enabled, so the user can
        // try again.
        EXPECT_EQ(f.Text, vorher);
    }
}

TEST(MailSenden, FehlendeAngabenWerdenVorDemSendenGenannt) {
    struct Fall {
        const char* schluessel;
        const char* wert;
        const char* nennt;
    };
    // Each case breaks one setting: an empty or malformed server, a port that is not a number or
    // lies above 65535, an address without "@", and a recipient holding an SMTP command.
    const Fall faelle[] = {
        {"Server", "", "kein Mailserver (Server)"},
        {"Server", "mail.example/../x", "Der Mailserver"},
        {"Port", "25a", "Der Port \"25a\""},
        {"Port", "70000", "Der Port \"70000\""},
        {"Absender", "kein-at-zeichen", "\"Absender\""},
        {"Empfaenger", "a@b>\r\nRCPT TO:<c@d", "\"Empfaenger\""},
    };
    for (const Fall& fall : faelle) {
        MailUmgebung u(FreierPort());
        IniDatei ini = IniDatei::Lesen(u.a().pfade.ProgrammPfad / "Setting.ini");
        ini.setzen("Support", fall.schluessel, fall.wert);
        ini.Schreiben(u.a().pfade.ProgrammPfad / "Setting.ini");
        MailForm f = u.Form(MailModus::Support);
        // The check comes before any connection, so one message names the faulty setting and the
        // dialog never enters the sending state.
        EXPECT_FALSE(f.SendenVorbereiten().has_value()) << fall.wert;
        ASSERT_EQ(u.benutzer.texte().size(), 1u) << fall.wert;
        EXPECT_THAT(u.benutzer.letzterText(), StartsWith(kFehlerAnfang));
        EXPECT_THAT(u.benutzer.letzterText(), HasSubstr(fall.nennt));
        EXPECT_FALSE(f.Sendet);
    }
}

TEST(MailSenden, EinUnlesbarerAnhangOderEineFalscheAntwortadresseWirdGenannt) {
    MailUmgebung u(FreierPort());
    MailForm f = u.Form(MailModus::Support);
    f.Anhang.Text = (u.ordner / "gibt-es-nicht.Lga").string();
    // An attachment that cannot be read is named in the message.
    EXPECT_FALSE(f.SendenVorbereiten().has_value());
    EXPECT_THAT(u.benutzer.letzterText(), HasSubstr("gibt-es-nicht.Lga\" konnte nicht gelesen"));

    MailForm g = u.Form(MailModus::Support);
    // A reply address with CRLF is refused, and the message about it contains no line break.
    g.EMail.Text = "ich@hier\r\nBcc: x@y";
    EXPECT_FALSE(g.SendenVorbereiten().has_value());
    EXPECT_THAT(u.benutzer.letzterText(), HasSubstr("E-Mail-Adresse"));
    EXPECT_THAT(u.benutzer.letzterText(), ::testing::Not(HasSubstr("\n")));
}

TEST(MailSenden, WaehrendDesSendensRuhtDerDialog) {
    MailUmgebung u(FreierPort());
    MailForm f = u.Form(MailModus::Support);
    // A successful preparation returns the job and locks the dialog until SendenFertig reports the
    // result.
    const auto auftrag = f.SendenVorbereiten();
    ASSERT_TRUE(auftrag.has_value());
    EXPECT_TRUE(f.Sendet);
    for (const bool an : {f.Senden.Enabled, f.Durchsuchen.Enabled, f.Name.Enabled,
                          f.Betreff.Enabled, f.Support.Enabled})
        EXPECT_FALSE(an);
    // No second mail while one is on its way, and no leaving before its outcome.
    EXPECT_FALSE(f.SendenVorbereiten().has_value());
    // Going back is ignored while a send is running.
    f.ZurueckClick();
    EXPECT_FALSE(f.Geschlossen);
    // An empty result closes the dialog just as a successful send does, and the controls are
    // enabled again.
    f.SendenFertig("");
    EXPECT_TRUE(f.Senden.Enabled);
    EXPECT_TRUE(f.Geschlossen);
}

TEST(MailDurchsuchen, DerGewaehlteAnhangKommtInsFeld) {
    MailUmgebung u(25);
    MailForm f = u.Form(MailModus::Support);
    // Each queued entry answers the next file picker; std::nullopt stands for a cancelled picker.
    u.benutzer.dateien.push_back(u.ordner / "Andere.Lga");
    f.DurchsuchenClick();
    EXPECT_EQ(fs::path(f.Anhang.Text), u.ordner / "Andere.Lga");
    // The picker opens in the league folder.
    EXPECT_EQ(u.benutzer.letzterStart, u.a().pfade.Pfad_Files);
    u.benutzer.dateien.push_back(std::nullopt);  // cancelled: the field stays
    f.DurchsuchenClick();
    EXPECT_EQ(fs::path(f.Anhang.Text), u.ordner / "Andere.Lga");
}

TEST(Distribution, DerNameKommtAusOsRelease) {
    struct Fall {
        const char* inhalt;
        const char* name;
    };
    // PRETTY_NAME wins over NAME, and NAME serves when PRETTY_NAME is missing. Single quotes, CRLF
    // endings and backslash-escaped quotes are undone, and a file with neither key gives an empty
    // name.
    const Fall faelle[] = {
        {"NAME=\"Fedora Linux\"\nPRETTY_NAME=\"Fedora Linux 40 (Workstation Edition)\"\n",
         "Fedora Linux 40 (Workstation Edition)"},
        {"NAME=Arch\nID=arch\n", "Arch"},
        {"PRETTY_NAME='Mint 21'\r\nNAME=Mint\r\n", "Mint 21"},
        {"PRETTY_NAME=\"Ein \\\"zitierter\\\" Name\"\n", "Ein \"zitierter\" Name"},
        {"ID=leer\n", ""},
    };
    test::TempOrdner ordner;
    for (const Fall& fall : faelle) {
        DateiSchreiben(ordner / "os-release", fall.inhalt);
        EXPECT_EQ(DistributionsName(ordner / "os-release"), fall.name) << fall.inhalt;
    }
    // A missing file does not fail; the system line then names an unknown distribution.
    EXPECT_EQ(SystemZeile(ordner / "fehlt"), "Linux : unbekannte Distribution");
}

TEST(MailAdresse, NurSchlichteAdressenGelten) {
    for (const char* gut : {"a@b", "vorname.nachname+zemo@verein.example"})
        EXPECT_TRUE(GueltigeMailAdresse(gut)) << gut;
    // Refused are: an empty or missing side around "@", more than one "@", spaces, line breaks,
    // angle brackets, lists and quotes.
    for (const char* schlecht :
         {"", "@b", "a@", "a@@b", "a@b@c", "a b@c", "a@b\r\n", "<a@b>", "a@b,c@d", "a\"@b"})
        EXPECT_FALSE(GueltigeMailAdresse(schlecht)) << schlecht;
}

}  // namespace
}  // namespace zemo
