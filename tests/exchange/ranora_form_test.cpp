// The synchronisation dialog's and the administration dialog's controllers against the
// stand-in service: login, division box, logout, group list, the cancel button, and the login
// data kept in Data.ini and the keyring.

#include "exchange/ranora_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/ini.h"
#include "exchange/ranora_dienst_prozess.h"
#include "hilfe/testhilfe.h"

namespace zemo {
namespace {

namespace fs = std::filesystem;
using test::DateiInhalt;
using test::DateiSchreiben;
using test::RanoraDienstProzess;
using test::Umgebung;

// Group "Bezirk Nord"; the user sees five divisions, the local league is "Bezirksliga Nord".
constexpr const char* kDienst = R"({
  "gruppen": ["Bezirk Nord", "Bezirk Süd"],
  "benutzer": [{"email": "leiter@example.org", "passwort": "geheim", "gruppe": "Bezirk Nord",
                "nummer": 17, "staffeln": [{"id": "1", "recht": 0}, {"id": "2", "recht": 100},
                  {"id": "3", "recht": 100}, {"id": "4", "recht": 100}, {"id": "5", "recht": 50}]},
               {"email": "ohne@example.org", "passwort": "x", "gruppe": "Bezirk Nord",
                "nummer": 18, "staffeln": [{"id": "1", "recht": 0}, {"id": "5", "recht": 50},
                  {"id": "2", "recht": 100}]}],
  "staffeln": [
    {"id": "1", "gruppe": "Bezirk Nord", "name": "Kreisliga", "datei": "Bezirksliga Nord",
     "Nutzeränderung": "01.03.2026 18:00:00", "ZEMO-Abgleich": "28.02.2026 09:00:00"},
    {"id": "2", "gruppe": "Bezirk Nord", "name": "Klein", "datei": "bezirksliga nord",
     "Nutzeränderung": "01.03.2026 18:00:00", "ZEMO-Abgleich": "28.02.2026 09:00:00"},
    {"id": "3", "gruppe": "Bezirk Nord", "name": "Bezirksliga", "datei": "Bezirksliga Nord",
     "Nutzeränderung": "01.03.2026 18:00:00", "ZEMO-Abgleich": "01.03.2026 18:00:00"},
    {"id": "4", "gruppe": "Bezirk Nord", "name": "Zweite", "datei": "Bezirksliga Nord",
     "Nutzeränderung": "01.03.2026 08:00:00", "ZEMO-Abgleich": "01.03.2026 09:30:00"},
    {"id": "5", "gruppe": "Bezirk Nord", "name": "Mitleser", "datei": "Bezirksliga Nord",
     "Nutzeränderung": "", "ZEMO-Abgleich": ""}]})";

// Expected text after a successful login: the two sentences are joined by a single \r, and the
// test compares the whole text exactly.
constexpr const char* kAngemeldet =
    "Sie sind jetzt am Server angemeldet !\rBitte wählen Sie eine Staffel für den Abgleich aus !";

// Bundles a RanoraForm with a SofortHintergrund. The tests check the form's state on the line
// right after each click, so they rely on SofortHintergrund finishing the work, and what follows
// it, within the call.
struct Dialog {
    // sofort is declared before form, so it is built first and already exists when form is handed
    // a reference to it; swapping the two member declarations would pass form an object not yet
    // constructed.
    Dialog(Umgebung& u, const RanoraAdressen& adressen, Schluesselbund& s)
        : form(u.a(), s, sofort, adressen) {}
    SofortHintergrund sofort;
    RanoraForm form;

    // Fills group, user and password the way a user types them, then presses the login button. The
    // group is always "Bezirk Nord", the group both users in kDienst belong to.
    void Anmelden(const std::string& benutzer, const std::string& passwort) {
        form.verbindung.Gruppe.setzen("Bezirk Nord");
        form.Benutzer.setzen(benutzer);
        form.Passwort.setzen(passwort);
        form.AnmeldenClick();
    }
};

// Each test gets a fresh Umgebung whose open league has the file name "Bezirksliga Nord", the
// value each division's "datei" field is compared with. It also gets an in-memory keyring, bund,
// whose stored secrets the tests read directly.
struct RanoraFormTest : ::testing::Test {
    RanoraFormTest() { u.liga().Einstellungen.DateiName.set("Bezirksliga Nord"); }
    Umgebung u;
    SpeicherSchluesselbund bund;
    // Data.ini sits in the environment's program path; the login-data tests read it after the form
    // has closed.
    fs::path DataIni() { return u.a().pfade.ProgrammPfad / "Data.ini"; }
};

TEST_F(RanoraFormTest, AnmeldenFuelltDieStaffelboxUndWaehltDieErstePassendeStaffel) {
    RanoraDienstProzess dienst(kDienst);
    Dialog d(u, dienst.Adressen(), bund);
    d.Anmelden("leiter@example.org", "geheim");

    // letzterText is the last message shown to the user.
    EXPECT_EQ(u.benutzer.letzterText(), kAngemeldet);
    EXPECT_TRUE(d.form.Angemeldet());
    EXPECT_EQ(d.form.AktiveSeite, RanoraForm::Seite::Datenabgleich);
    EXPECT_EQ(d.form.Anmelden.Caption, "Abmelden");
    // While logged in, the user field and the group fetch button are disabled; the logout test
    // checks that they are enabled again.
    EXPECT_FALSE(d.form.Benutzer.Enabled);
    EXPECT_FALSE(d.form.verbindung.GruppenHolen.Enabled);
    EXPECT_EQ(d.form.Staffel.Items, (std::vector<std::string>{"Kreisliga", "Klein", "Bezirksliga",
                                                              "Zweite", "Mitleser"}));
    // "Klein" has permission and is selected on the way, "Bezirksliga" is the first that
    // fits and ends the walk: "Zweite" fits too and "Mitleser" has permission, yet they
    // come after.
    EXPECT_EQ(d.form.Staffel.ItemIndex, 2);
    // Holen is shown because the selected division passes both checks: permission and the file
    // name.
    EXPECT_TRUE(d.form.Holen.Visible);
}

TEST_F(RanoraFormTest, OhnePassendeStaffelBleibtDieLetzteMitBerechtigung) {
    RanoraDienstProzess dienst(kDienst);
    Dialog d(u, dienst.Adressen(), bund);
    d.Anmelden("ohne@example.org", "x");
    // Kreisliga (0), Mitleser (50), Klein (100, another file name): the last with permission.
    EXPECT_EQ(d.form.Staffel.ItemIndex, 2);
    // Klein's file name "bezirksliga nord" differs from the open league's only in letter case,
    // which counts as another division. So the state text reports it as incompatible and no
    // transfer button is shown.
    EXPECT_EQ(d.form.ZustandText, "Die Ranora-Staffel ist mit Ihrer ZEMO-Staffel nicht kompatibel");
    EXPECT_FALSE(d.form.Holen.Visible);
}

// Each case selects one box entry through StaffelChange and checks the entry's colour, the state
// text and its colour, both transfer buttons, the data display and, where the buttons show, the
// preferred direction.
TEST_F(RanoraFormTest, FarbenZustandUndRichtungJederStaffel) {
    RanoraDienstProzess dienst(kDienst);
    Dialog d(u, dienst.Adressen(), bund);
    d.Anmelden("leiter@example.org", "geheim");
    const std::string kKeinRecht = "Sie haben keine Staffelleiterberechtigung für diese Staffel";
    const std::string kFremd = "Die Ranora-Staffel ist mit Ihrer ZEMO-Staffel nicht kompatibel";
    const std::string kBereit = "Die Daten können jetzt synchronisiert werden";
    // One row per division index; vorzug is only compared when knoepfe is true, so the {} in the
    // other rows is never checked.
    struct Fall {
        int index;
        Farbe box;
        std::string zustand;
        Farbe zustandFarbe;
        bool knoepfe;
        RanoraRichtung vorzug;
    };
    const Fall faelle[] = {
        {0, farbe::Silber, kKeinRecht, farbe::Rot, false, {}},
        // The file name differs in letter case only: not the same division.
        {1, farbe::Schwarz, kFremd, farbe::Rot, false, {}},
        // The users' last change at the very time of the last synchronisation: fetch.
        {2, farbe::Gruen, kBereit, farbe::Gruen, true, RanoraRichtung::VomServer},
        // Synchronised after the users' last change: send.
        {3, farbe::Gruen, kBereit, farbe::Gruen, true, RanoraRichtung::ZumServer},
        {4, farbe::Silber, kKeinRecht, farbe::Rot, false, {}},
    };
    // Guards the indexing in the loop: one colour per box item.
    ASSERT_EQ(d.form.StaffelFarben.size(), 5u);
    for (const Fall& f : faelle) {
        // Adds the index to every failure reported in this iteration.
        SCOPED_TRACE(f.index);
        d.form.StaffelChange(f.index);
        EXPECT_EQ(d.form.StaffelFarben[static_cast<std::size_t>(f.index)], f.box);
        EXPECT_EQ(d.form.ZustandText, f.zustand);
        EXPECT_EQ(d.form.ZustandFarbe, f.zustandFarbe);
        EXPECT_EQ(d.form.Holen.Visible, f.knoepfe);
        EXPECT_EQ(d.form.Schicken.Visible, f.knoepfe);
        EXPECT_EQ(d.form.DatenSichtbar, f.knoepfe);
        if (f.knoepfe) {
            EXPECT_EQ(d.form.Vorzug, f.vorzug);
        }
    }
    d.form.StaffelChange(3);
    // Division 4's two times joined by \r: first its last synchronisation, 09:30, then the users'
    // last change, 08:00.
    EXPECT_EQ(d.form.Daten, "01.03.2026 09:30:00\r01.03.2026 08:00:00");
}

TEST_F(RanoraFormTest, AbmeldenVergisstDieAnmeldungOhneDenServer) {
    RanoraDienstProzess dienst(kDienst);
    Dialog d(u, dienst.Adressen(), bund);
    d.Anmelden("leiter@example.org", "geheim");
    ASSERT_TRUE(d.form.Holen.Visible);
    // The same button, now captioned "Abmelden", logs out. Afterwards every login control is
    // enabled again and both transfer buttons are hidden.
    d.form.AnmeldenClick();
    EXPECT_EQ(u.benutzer.letzterText(), "Sie sind jetzt wieder abgemeldet !");
    EXPECT_FALSE(d.form.Angemeldet());
    EXPECT_EQ(d.form.Anmelden.Caption, "Am Server anmelden");
    EXPECT_TRUE(d.form.Benutzer.Enabled);
    EXPECT_TRUE(d.form.Passwort.Enabled);
    EXPECT_TRUE(d.form.verbindung.Gruppe.Enabled);
    EXPECT_TRUE(d.form.verbindung.GruppenHolen.Enabled);
    EXPECT_FALSE(d.form.Holen.Visible);
    EXPECT_FALSE(d.form.Schicken.Visible);
}

TEST_F(RanoraFormTest, AbgelehnteOderUnerreichbareAnmeldungBleibtAbgemeldet) {
    RanoraDienstProzess dienst(kDienst);
    {
        Dialog d(u, dienst.Adressen(), bund);
        d.Anmelden("leiter@example.org", "falsch");
        // A refused login shows the service's error text after a fixed prefix and a \r, and leaves
        // the division box empty.
        EXPECT_EQ(u.benutzer.letzterText(),
                  "Achtung es trat folgender Fehler auf :\rBenutzername oder Passwort ist falsch.");
        EXPECT_FALSE(d.form.Angemeldet());
        EXPECT_TRUE(d.form.Staffel.Items.empty());
    }
    {
        // A port nobody listens on: the one the finished test service had is free again.
        RanoraAdressen weg = RanoraAdressenAusDienst("http://127.0.0.1:9", "zemoabgleichlinx");
        Dialog d(u, weg, bund);
        d.Anmelden("leiter@example.org", "geheim");
        // An unreachable address shows kNichtGefunden, and the button keeps its login caption.
        EXPECT_EQ(u.benutzer.letzterText(), RanoraVerbindung::kNichtGefunden);
        EXPECT_FALSE(d.form.Angemeldet());
        EXPECT_EQ(d.form.Anmelden.Caption, "Am Server anmelden");
    }
}

TEST_F(RanoraFormTest, GruppenVomServerNurNachJa) {
    RanoraDienstProzess dienst(kDienst);
    Dialog d(u, dienst.Adressen(), bund);
    // antworten queues the answers to the next questions. With Nein nothing is fetched and Gruppen
    // stays empty.
    u.benutzer.antworten = {Antwort::Nein};
    d.form.verbindung.GruppenHolenClick();
    EXPECT_TRUE(d.form.verbindung.Gruppen.empty());
    u.benutzer.antworten = {Antwort::Ja};
    d.form.verbindung.GruppenHolenClick();
    // The question is still the last entry in the log, so a successful fetch shows no message of
    // its own.
    EXPECT_EQ(u.benutzer.protokoll.back().text,
              "Wollen Sie alle verfügbaren Verbände vom Server einlesen ?");
    EXPECT_EQ(d.form.verbindung.Gruppen, (std::vector<std::string>{"Bezirk Nord", "Bezirk Süd"}));
    // The group field ends up on the first group in the service's list.
    EXPECT_EQ(d.form.verbindung.Gruppe.Text, "Bezirk Nord");
}

// Runs the work on a thread of its own, as the window does; the rest when the test asks.
class FadenHintergrund final : public Hintergrund {
public:
    // Joins a thread that is still running, so a test that fails before Fertig does not destroy a
    // joinable std::thread, which would call std::terminate.
    ~FadenHintergrund() override {
        if (faden_.joinable()) faden_.join();
    }
    // The work starts on a new thread at once, while danach waits until Fertig runs it on the
    // test's thread. Starten must not be called again before Fertig, because move-assigning over a
    // joinable std::thread calls std::terminate.
    void Starten(std::function<void()> arbeit, std::function<void()> danach) override {
        danach_ = std::move(danach);
        faden_ = std::thread(std::move(arbeit));
    }
    // Only valid after Starten. It waits for the work to end, then runs the follow-up, as the
    // window does when it hands the result back.
    void Fertig() {
        faden_.join();
        danach_();
    }

private:
    std::thread faden_;
    std::function<void()> danach_;
};

TEST_F(RanoraFormTest, AbbrechenBeendetDenLaufendenAufrufSofort) {
    RanoraDienstProzess dienst(kDienst, 30);
    FadenHintergrund faden;
    RanoraForm form(u.a(), bund, faden, dienst.Adressen());
    form.verbindung.Gruppe.setzen("Bezirk Nord");
    form.Benutzer.setzen("leiter@example.org");
    form.Passwort.setzen("geheim");
    // The login call now runs on faden's thread. Until the follow-up runs, the form reports
    // Laeuft, enables Abbrechen and disables the login button.
    form.AnmeldenClick();
    EXPECT_TRUE(form.verbindung.Laeuft());
    EXPECT_TRUE(form.verbindung.Abbrechen.Enabled);
    EXPECT_FALSE(form.Anmelden.Enabled);
    // A second click while the call runs starts nothing.
    form.AnmeldenClick();
    // Waits 200 ms so the call is under way, cancels it, and Fertig joins the thread and runs the
    // follow-up. The ten-second bound checks that the join returned soon after the cancel.
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    form.verbindung.AbbrechenClick();
    faden.Fertig();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // texte lists every message. Exactly one, kNichtGefunden, means the cancelled call is reported
    // like an unreachable server and the second click showed nothing.
    EXPECT_EQ(u.benutzer.texte(), std::vector<std::string>{RanoraVerbindung::kNichtGefunden});
    EXPECT_FALSE(form.verbindung.Laeuft());
    EXPECT_FALSE(form.verbindung.Abbrechen.Enabled);
    EXPECT_TRUE(form.Anmelden.Enabled);
    EXPECT_FALSE(form.Angemeldet());
}

// With DatenMerken on, closing writes Gruppe and Benutzer to Data.ini and the password to the
// keyring under RanoraSchluessel(user, group), and the next dialog reads all three back. With it
// off, closing removes the secret and empties both values in the file.
TEST_F(RanoraFormTest, DatenMerkenHaeltDasPasswortNurImSchluesselbund) {
    {
        Dialog d(u, RanoraAdressenLesen(u.a().pfade), bund);
        EXPECT_FALSE(d.form.DatenMerken);
        d.form.verbindung.Gruppe.setzen("Bezirk Nord");
        d.form.Benutzer.setzen("leiter@example.org");
        d.form.Passwort.setzen("geheim");
        d.form.DatenMerkenClick(true);
        d.form.FormClose();
        EXPECT_TRUE(d.form.Geschlossen);
    }
    const std::string datei = DateiInhalt(DataIni());
    EXPECT_NE(datei.find("Gruppe=Bezirk Nord"), std::string::npos);
    EXPECT_NE(datei.find("Benutzer=leiter@example.org"), std::string::npos);
    // The password text must appear nowhere in Data.ini, under any key.
    EXPECT_EQ(datei.find("geheim"), std::string::npos);
    // The keyring must hold exactly this one entry.
    EXPECT_EQ(bund.geheimnisse,
              (std::map<std::string, std::string>{
                  {RanoraSchluessel("leiter@example.org", "Bezirk Nord"), "geheim"}}));
    {
        Dialog d(u, RanoraAdressenLesen(u.a().pfade), bund);
        EXPECT_TRUE(d.form.DatenMerken);
        EXPECT_EQ(d.form.verbindung.Gruppe.Text, "Bezirk Nord");
        EXPECT_EQ(d.form.Benutzer.Text, "leiter@example.org");
        EXPECT_EQ(d.form.Passwort.Text, "geheim");
        d.form.DatenMerkenClick(false);
        d.form.FormClose();
    }
    EXPECT_TRUE(bund.geheimnisse.empty());
    const IniDatei ini = IniDatei::Lesen(DataIni());
    EXPECT_EQ(ini.wert("Ranora", "Gruppe"), "");
    EXPECT_EQ(ini.wert("Ranora", "Benutzer"), "");
    // A third dialog starts with remember off and an empty password field.
    Dialog d(u, RanoraAdressenLesen(u.a().pfade), bund);
    EXPECT_FALSE(d.form.DatenMerken);
    EXPECT_EQ(d.form.Passwort.Text, "");
}

// Without a keyring the password has nowhere to go. Data.ini gets no Passwort key, yet the user
// and the remember flag survive, and the next password field opens empty.
TEST_F(RanoraFormTest, OhneSchluesselbundWirdKeinPasswortBehalten) {
    KeinSchluesselbund kein;
    {
        Dialog d(u, RanoraAdressenLesen(u.a().pfade), kein);
        d.form.verbindung.Gruppe.setzen("Bezirk Nord");
        d.form.Benutzer.setzen("leiter@example.org");
        d.form.Passwort.setzen("geheim");
        d.form.DatenMerkenClick(true);
        d.form.FormClose();
    }
    EXPECT_EQ(DateiInhalt(DataIni()).find("geheim"), std::string::npos);
    EXPECT_FALSE(IniDatei::Lesen(DataIni()).wert("Ranora", "Passwort"));
    Dialog d(u, RanoraAdressenLesen(u.a().pfade), kein);
    EXPECT_TRUE(d.form.DatenMerken);
    EXPECT_EQ(d.form.Benutzer.Text, "leiter@example.org");
    EXPECT_EQ(d.form.Passwort.Text, "");
}

// An older Data.ini with a plain Passwort key: the dialog puts the password into the password
// field once and rewrites the file without it, keeping the other keys and sections. It moves the
// password into the keyring only when there is one.
TEST_F(RanoraFormTest, AltesPasswortWirdEinmalGelesenUndAusDerDateiEntfernt) {
    struct Fall {
        bool mitSchluesselbund;
        bool imBund;
    };
    // First case with a keyring, where the password must land in it; second without, where it is
    // only dropped from the file.
    for (const Fall f : {Fall{true, true}, Fall{false, false}}) {
        SCOPED_TRACE(f.mitSchluesselbund);
        // Written anew in each iteration, so the second case again starts from a file holding the
        // password.
        DateiSchreiben(DataIni(),
                       "[Ranora]\r\nGruppe=Bezirk Nord\r\nBenutzer=leiter@example.org\r\n"
                       "Passwort=alt geheim\r\n\r\n[Sonst]\r\nWert=1\r\n");
        SpeicherSchluesselbund speicher;
        KeinSchluesselbund kein;
        // The cast gives both branches of ?: the type Schluesselbund&; kein then converts to it
        // implicitly.
        Schluesselbund& s = f.mitSchluesselbund ? static_cast<Schluesselbund&>(speicher) : kein;
        Dialog d(u, RanoraAdressenLesen(u.a().pfade), s);
        EXPECT_EQ(d.form.Passwort.Text, "alt geheim");
        EXPECT_TRUE(d.form.DatenMerken);
        const std::string datei = DateiInhalt(DataIni());
        EXPECT_EQ(datei.find("Passwort"), std::string::npos);
        EXPECT_EQ(datei.find("alt geheim"), std::string::npos);
        EXPECT_NE(datei.find("Benutzer=leiter@example.org"), std::string::npos);
        EXPECT_NE(datei.find("Wert=1"), std::string::npos);
        // In the second case speicher is never passed to the dialog, so it must stay empty.
        EXPECT_EQ(speicher.Lesen(RanoraSchluessel("leiter@example.org", "Bezirk Nord")),
                  f.imBund ? std::optional<std::string>("alt geheim") : std::nullopt);
    }
}

// Ranora2AdminForm reads the group and user from Data.ini, and OeffnenClick opens one address in
// the browser. The group goes into the path percent-encoded: space to %20, ü as UTF-8 to %C3%BC, /
// to %2F. The user goes into the query: + to %2B, @ to %40.
TEST(Ranora2AdminForm, AdresseMitKodierterGruppeUndBenutzerImBrowser) {
    Umgebung u;
    DateiSchreiben(u.a().pfade.ProgrammPfad / "Data.ini",
                   "[Ranora]\r\nGruppe=Bezirk Süd/Ost\r\nBenutzer=a+b@example.org\r\n");
    SofortHintergrund sofort;
    // No service runs in this test; the address is only used to build the link.
    RanoraAdressen adressen = RanoraAdressenAusDienst("http://dienst.example:8780", "x");
    Ranora2AdminForm form(u.a(), sofort, adressen);
    EXPECT_EQ(form.verbindung.Gruppe.Text, "Bezirk Süd/Ost");
    form.OeffnenClick();
    EXPECT_EQ(u.benutzer.geoeffnet,
              std::vector<std::string>{"http://dienst.example:8780/Live/Bezirk%20S%C3%BCd%2FOst/"
                                       "Admin/Default.asp?Username=a%2Bb%40example.org"});
}

}  // namespace
}  // namespace zemo
