/*
 * Drives the two dialogs of the results service on top of RanoraVerbindung, which runs each
 * service call through the Hintergrund with a fresh RanoraDienst and keeps it reachable for the
 * cancel button. Every call follows the same order: Auftrag marks the call as running and redraws
 * through Zustand, the work runs off the window's thread on values copied beforehand, and the
 * completion frees the dialog, shows the result and redraws again. RanoraForm reads group and user
 * from Data.ini and the password from the keyring, logs in, colours and preselects the divisions,
 * and hands a fitting division to RanoraAbgleichen; closing writes the login data back.
 * Ranora2AdminForm only builds the admin page address and opens it.
 */
#include "exchange/ranora_form.h"

#include <cstdio>
#include <optional>

#include "core/ini.h"
#include "core/zahlen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Every key this file reads or writes in Data.ini lives under this one section, which both dialogs
// share.
constexpr const char* kAbschnitt = "Ranora";

// Data.ini sits in the program folder; each reader and writer below loads it fresh instead of
// keeping it open.
fs::path DataIni(const Anwendung& a) { return a.pfade.ProgrammPfad / "Data.ini"; }

// A part of an address: everything but letters, digits and "-_.~" as %XX of its UTF-8 bytes.
std::string AdressTeil(std::string_view text) {
    std::string aus;
    // Works byte by byte, so a UTF-8 letter becomes one %XX per byte: "ü" (C3 BC) comes out as
    // "%C3%BC", a blank as "%20".
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            aus += c;
        } else {
            // Four bytes hold "%", two hex digits and the terminating zero that snprintf writes.
            char kode[4];
            std::snprintf(kode, sizeof kode, "%%%02X", b);
            aus += kode;
        }
    }
    return aus;
}

// "dd.mm.yyyy hh:nn:ss" as a day count; nothing when the date cannot be read.
std::optional<double> Zeitpunkt(std::string_view text) {
    // Without a blank, npos makes substr take the whole text as the date, and the time part stays
    // 0.
    const auto blank = text.find(' ');
    const std::optional<double> tag = TextZuDatum(text.substr(0, blank));
    if (!tag) return std::nullopt;
    double zeit = 0;
    if (blank != std::string_view::npos) {
        int h = 0, n = 0, s = 0;
        const std::string rest(text.substr(blank + 1));
        // Two fields are enough, so "10:30" counts with seconds 0; fewer than two leave the
        // fraction at 0. Example: "18:00:00" adds 64800 / 86400 = 0.75 to the day count.
        if (std::sscanf(rest.c_str(), "%d:%d:%d", &h, &n, &s) >= 2)
            zeit = (h * 3600.0 + n * 60.0 + s) / 86400.0;
    }
    return *tag + zeit;
}

}  // namespace

// User and group are joined with "@": user "nutzer" and group "Kreis1" give "ZEMO Ranora
// nutzer@Kreis1", so changing either field addresses a different keyring entry.
std::string RanoraSchluessel(std::string_view benutzer, std::string_view gruppe) {
    return "ZEMO Ranora " + std::string(benutzer) + "@" + std::string(gruppe);
}

// --- the group box and the running call ------------------------------------------------------

RanoraVerbindung::RanoraVerbindung(Anwendung& a, Hintergrund& hintergrund, RanoraAdressen adressen)
    : a_(a), hintergrund_(hintergrund), adressen_(std::move(adressen)) {
    // Nothing runs yet; Auftrag enables the button and its completion disables it again.
    Abbrechen.Enabled = false;
}

// Only one call at a time is meant: the callers check Laeuft() first, and dienst_ holds just the
// latest service.
void RanoraVerbindung::Auftrag(std::function<void(RanoraDienst&)> arbeit,
                               std::function<void()> danach) {
    // A service of its own for each call: a cancelled one answers nothing any more.
    auto dienst = std::make_shared<RanoraDienst>(adressen_);
    {
        // The lock pairs with AbbrechenClick and the completion, which read or reset dienst_ under
        // the same mutex.
        std::lock_guard sperre(dienstSperre_);
        dienst_ = dienst;
    }
    // laeuft_ is raised before Zustand runs, so the redraw already sees the call as running and
    // disables the inputs.
    laeuft_ = true;
    Abbrechen.Enabled = true;
    if (Zustand) Zustand();
    a_.benutzer.Beschaeftigt(true);
    // The work lambda holds its own shared_ptr to the service, so the object stays alive while the
    // work runs, even after the completion has reset dienst_.
    hintergrund_.Starten([dienst, arbeit = std::move(arbeit)] { arbeit(*dienst); },
                         [this, danach = std::move(danach)] {
                             a_.benutzer.Beschaeftigt(false);
                             {
                                 std::lock_guard sperre(dienstSperre_);
                                 // After the reset a late "Abbrechen" finds no service and does
                                 // nothing.
                                 dienst_.reset();
                             }
                             // laeuft_ is cleared before danach, so whatever danach calls
                             // (StaffelChange, ZustandSetzen, a new Auftrag) sees the dialog as
                             // free; Zustand runs last to draw the state danach left.
                             laeuft_ = false;
                             Abbrechen.Enabled = false;
                             danach();
                             if (Zustand) Zustand();
                         });
}

void RanoraVerbindung::AbbrechenClick() {
    std::lock_guard sperre(dienstSperre_);
    // A null dienst_ means no call runs; otherwise the running request ends with Erreicht false,
    // which the callers treat like no reply at all.
    if (dienst_) dienst_->Abbrechen();
}

void RanoraVerbindung::GruppenHolenClick() {
    // A click while a call runs is ignored, not queued.
    if (laeuft_) return;
    if (a_.benutzer.Frage("Wollen Sie alle verfügbaren Verbände vom Server einlesen ?",
                          Knoepfe::JaNein) != Antwort::Ja)
        return;
    // The reply object is shared between the worker, which fills it, and the completion, which
    // reads it afterwards; the shared_ptr keeps it alive across both threads.
    auto antwort = std::make_shared<DienstAntwort>();
    Auftrag([antwort](RanoraDienst& d) { *antwort = d.GetAllGroups(); },
            [this, antwort] {
                // No reply at all (no connection, time limit, cancel) shows the fixed hint text,
                // not the transport's error text.
                if (!antwort->Erreicht) {
                    a_.benutzer.Fehler(kNichtGefunden);
                    return;
                }
                std::vector<std::string> gruppen;
                std::string meldung;
                // When the reply is no group list, the message GruppenLesen composed is shown
                // unchanged.
                if (!GruppenLesen(antwort->Text, gruppen, meldung)) {
                    a_.benutzer.Fehler(meldung);
                    return;
                }
                Gruppen = std::move(gruppen);
                // GruppenStand rises on each refill so a reader can tell a new list from the old
                // one; the first listed group is then put into the box.
                ++GruppenStand;
                Gruppe.setzen(Gruppen.front());
            });
}

// --- the synchronisation dialog --------------------------------------------------------------

RanoraForm::RanoraForm(Anwendung& a, Schluesselbund& schluesselbund, Hintergrund& hintergrund,
                       RanoraAdressen adressen)
    : verbindung(a, hintergrund, std::move(adressen)), a_(a), schluesselbund_(schluesselbund) {
    // Zustand is wired first, since every later Auftrag calls it to enable and disable controls.
    verbindung.Zustand = [this] { ZustandSetzen(); };
    LoginDatenLesen();
    ZustandSetzen();
}

void RanoraForm::LoginDatenLesen() {
    // The dialog starts with the stored group and user; the keyring key is computed from exactly
    // these and remembered, so LoginDatenSchreiben can delete the old entry if the user edits
    // them.
    IniDatei ini = IniDatei::Lesen(DataIni(a_));
    verbindung.Gruppe.setzen(ini.wert(kAbschnitt, "Gruppe").value_or(""));
    Benutzer.setzen(ini.wert(kAbschnitt, "Benutzer").value_or(""));
    gelesenerSchluessel_ = RanoraSchluessel(Benutzer.Text, verbindung.Gruppe.Text);
    // A password in the file is from a version that kept it in plain text: it moves into the
    // keyring when there is one, and leaves the file in any case.
    if (const auto alt = ini.wert(kAbschnitt, "Passwort")) {
        Passwort.setzen(*alt);
        // An empty stored password is still removed from the file but not written to the keyring.
        if (!alt->empty()) schluesselbund_.Schreiben(gelesenerSchluessel_, *alt);
        ini.entfernen(kAbschnitt, "Passwort");
        ini.Schreiben(DataIni(a_));
    } else if (!Benutzer.Text.empty() || !verbindung.Gruppe.Text.empty()) {
        // The keyring is asked only when a user or group is known; with both empty, or with no
        // entry, the password box stays empty.
        Passwort.setzen(schluesselbund_.Lesen(gelesenerSchluessel_).value_or(""));
    }
    // The box starts ticked when any of the three values was found, so remembered data stays
    // remembered unless the user unticks it.
    DatenMerken =
        !verbindung.Gruppe.Text.empty() || !Benutzer.Text.empty() || !Passwort.Text.empty();
}

void RanoraForm::LoginDatenSchreiben() {
    IniDatei ini = IniDatei::Lesen(DataIni(a_));
    // Unticked, group and user are written as empty strings, so the next LoginDatenLesen finds
    // nothing and starts unticked.
    ini.setzen(kAbschnitt, "Gruppe", DatenMerken ? verbindung.Gruppe.Text : "");
    ini.setzen(kAbschnitt, "Benutzer", DatenMerken ? Benutzer.Text : "");
    // The password is removed from the file whether the box is ticked or not.
    ini.entfernen(kAbschnitt, "Passwort");
    // A failed write is reported, but the keyring is still updated below.
    if (!ini.Schreiben(DataIni(a_)))
        a_.benutzer.Fehler("Die Anmeldedaten konnten nicht gespeichert werden !");
    const std::string schluessel = RanoraSchluessel(Benutzer.Text, verbindung.Gruppe.Text);
    // If user or group changed since the last read or write, the entry under the old key is
    // deleted, so no password stays under a name the dialog no longer uses.
    if (schluessel != gelesenerSchluessel_) schluesselbund_.Loeschen(gelesenerSchluessel_);
    // The password is kept only with the box ticked and a non-empty password; any other case
    // deletes the entry under the current key.
    if (DatenMerken && !Passwort.Text.empty())
        schluesselbund_.Schreiben(schluessel, Passwort.Text);
    else
        schluesselbund_.Loeschen(schluessel);
    // Remembering the key just handled makes a repeated call compare against what is now in the
    // keyring.
    gelesenerSchluessel_ = schluessel;
}

// A division fits only when the user manages it (Recht 100) and its file name equals the current
// league's DateiName.
bool RanoraForm::Passend(const RanoraStaffel& s) const {
    // The names must match exactly, letter case included: the server keeps them so.
    return s.Recht == 100 && s.Datei == a_.L().Einstellungen.DateiName.get();
}

void RanoraForm::ZustandSetzen() {
    // Login inputs and the group fetch are open only while no call runs and nobody is logged in,
    // the division box only when logged in; Anmelden serves both states, as login or logout.
    const bool frei = !verbindung.Laeuft();
    const bool angemeldet = Angemeldet();
    verbindung.Gruppe.Enabled = frei && !angemeldet;
    Benutzer.Enabled = frei && !angemeldet;
    Passwort.Enabled = frei && !angemeldet;
    verbindung.GruppenHolen.Enabled = frei && !angemeldet;
    Anmelden.Caption = angemeldet ? "Abmelden" : "Am Server anmelden";
    Anmelden.Enabled = frei;
    Staffel.Enabled = frei && angemeldet;
}

void RanoraForm::AnmeldenClick() {
    if (verbindung.Laeuft()) return;
    if (Angemeldet()) {
        // Only this side forgets the login; the server is not told.
        anmeldung_ = {};
        // Together with the reset of anmeldung_ above, Nummer is 0 again, which is all
        // Angemeldet() tests.
        angemeldeteGruppe_.clear();
        // Hiding Holen also blocks Abgleichen, which returns when Holen is not visible.
        Holen.Visible = false;
        Schicken.Visible = false;
        DatenSichtbar = false;
        ZustandSetzen();
        a_.benutzer.Information("Sie sind jetzt wieder abgemeldet !");
        return;
    }
    // The box texts are copied here on the window's thread; the worker only sees these copies,
    // never the controls.
    const std::string gruppe = verbindung.Gruppe.Text;
    const std::string benutzer = Benutzer.Text;
    const std::string passwort = Passwort.Text;
    auto antwort = std::make_shared<DienstAntwort>();
    verbindung.Auftrag(
        [antwort, gruppe, benutzer, passwort](RanoraDienst& d) {
            *antwort = d.CheckLogIn(gruppe, benutzer, passwort);
        },
        [this, antwort, gruppe] {
            if (!antwort->Erreicht) {
                a_.benutzer.Fehler(RanoraVerbindung::kNichtGefunden);
                return;
            }
            RanoraAnmeldung anmeldung;
            std::string meldung;
            if (!AnmeldungLesen(antwort->Text, anmeldung, meldung)) {
                a_.benutzer.Fehler(meldung);
                return;
            }
            // Login number 0 is the server's No: logged in is only what it numbered.
            if (anmeldung.Nummer == 0) {
                a_.benutzer.Fehler(std::string("Achtung es trat folgender Fehler auf :\r") +
                                   antwort->Text);
                return;
            }
            anmeldung_ = std::move(anmeldung);
            // The group copied when the call started is the one every synchronisation of this
            // login uses.
            angemeldeteGruppe_ = gruppe;
            Staffel.Items.clear();
            StaffelFarben.clear();
            for (const RanoraStaffel& s : anmeldung_.Staffeln) {
                Staffel.Items.push_back(s.Name);
                // Green marks a division ready to synchronise, black one the user manages but
                // whose file differs from the current league, silver one without manager rights.
                StaffelFarben.push_back(Passend(s)       ? farbe::Gruen
                                        : s.Recht == 100 ? farbe::Schwarz
                                                         : farbe::Silber);
            }
            ZustandSetzen();
            a_.benutzer.Information(
                "Sie sind jetzt am Server angemeldet !\rBitte wählen Sie eine Staffel für den "
                "Abgleich aus !");
            AktiveSeite = Seite::Datenabgleich;
            // Preselection starts at the first division, moves to each one with any right above 0,
            // and stops at the first that fits. Example: rights 0, 100 (other file), 100
            // (fitting), 50 give index 2; without a fitting one the last division with a right
            // wins; no divisions give -1.
            int wahl = anmeldung_.Staffeln.empty() ? -1 : 0;
            for (std::size_t i = 0; i < anmeldung_.Staffeln.size(); ++i) {
                const RanoraStaffel& s = anmeldung_.Staffeln[i];
                if (s.Recht > 0) wahl = static_cast<int>(i);
                if (Passend(s)) break;
            }
            // StaffelChange also sets the state text, the buttons and the direction hint for the
            // chosen division.
            StaffelChange(wahl);
        });
}

void RanoraForm::StaffelChange(int index) {
    // Everything is hidden first, so each early return below leaves the buttons hidden and the
    // data empty.
    Staffel.waehlen(index);
    Holen.Visible = false;
    Schicken.Visible = false;
    DatenSichtbar = false;
    ZustandText.clear();
    // Index -1, as for an empty list, leaves the page blank.
    if (Staffel.ItemIndex < 0) return;
    const RanoraStaffel& s = anmeldung_.Staffeln[static_cast<std::size_t>(Staffel.ItemIndex)];
    // Red is the colour for both refusals below; only the fitting case turns it green.
    ZustandFarbe = farbe::Rot;
    if (s.Recht != 100) {
        ZustandText = "Sie haben keine Staffelleiterberechtigung für diese Staffel";
        return;
    }
    if (!Passend(s)) {
        ZustandText = "Die Ranora-Staffel ist mit Ihrer ZEMO-Staffel nicht kompatibel";
        return;
    }
    ZustandText = "Die Daten können jetzt synchronisiert werden";
    ZustandFarbe = farbe::Gruen;
    Holen.Visible = true;
    Schicken.Visible = true;
    DatenSichtbar = true;
    Daten = s.ZemoAbgleich + "\r" + s.NutzerAenderung;
    // Online changes not older than the last synchronisation are what the manager lacks.
    const auto nutzer = Zeitpunkt(s.NutzerAenderung);
    const auto abgleich = Zeitpunkt(s.ZemoAbgleich);
    Vorzug = nutzer.value_or(0) >= abgleich.value_or(0) ? RanoraRichtung::VomServer
                                                        : RanoraRichtung::ZumServer;
}

void RanoraForm::Abgleichen(RanoraRichtung r) {
    // Holen is visible only for a fitting division of this login, so this guard also refuses
    // divisions StaffelChange rejected.
    if (verbindung.Laeuft() || !Holen.Visible || Staffel.ItemIndex < 0) return;
    // A copy, not a reference: the worker gets the division's values and does not read anmeldung_,
    // which the dialog may change meanwhile.
    const RanoraStaffel staffel = anmeldung_.Staffeln[static_cast<std::size_t>(Staffel.ItemIndex)];
    const std::string gruppe = angemeldeteGruppe_;
    // Hiding both buttons for the duration keeps a second synchronisation from being started.
    Holen.Visible = false;
    Schicken.Visible = false;
    gleicht_ = true;
    // The synchronisation talks to the user itself; from the window's own thread or not,
    // a.benutzer is the one port (the view's port waits for the window's thread).
    verbindung.Auftrag([this, r, gruppe,
                        staffel](RanoraDienst& d) { RanoraAbgleichen(a_, d, r, gruppe, staffel); },
                       [this] {
                           gleicht_ = false;
                           // Rerunning StaffelChange on the same index restores the buttons, the
                           // state text and the direction hint.
                           StaffelChange(Staffel.ItemIndex);
                       });
}

void RanoraForm::FormClose() {
    // While a call runs nothing is written and Geschlossen stays false, so the dialog remains
    // open.
    if (verbindung.Laeuft()) return;
    // The login data is saved before the dialog marks itself closed.
    LoginDatenSchreiben();
    Geschlossen = true;
}

// --- the administration page -----------------------------------------------------------------

Ranora2AdminForm::Ranora2AdminForm(Anwendung& a, Hintergrund& hintergrund, RanoraAdressen adressen)
    : verbindung(a, hintergrund, std::move(adressen)), a_(a) {
    // Only group and user are read; this dialog needs no password.
    const IniDatei ini = IniDatei::Lesen(DataIni(a_));
    verbindung.Gruppe.setzen(ini.wert(kAbschnitt, "Gruppe").value_or(""));
    benutzer_ = ini.wert(kAbschnitt, "Benutzer").value_or("");
    // The admin dialog has no login state, so its controls depend only on whether a call runs.
    verbindung.Zustand = [this] {
        verbindung.Gruppe.Enabled = !verbindung.Laeuft();
        verbindung.GruppenHolen.Enabled = !verbindung.Laeuft();
        Oeffnen.Enabled = !verbindung.Laeuft();
    };
    // Called once so the controls start enabled.
    verbindung.Zustand();
}

std::string Ranora2AdminForm::Adresse() const {
    return "http://" + verbindung.Adressen().Admin + "/Live/" + AdressTeil(verbindung.Gruppe.Text) +
           "/Admin/Default.asp?Username=" + AdressTeil(benutzer_);
}

// The address uses the group as it stands in the box at click time, not as read at start.
void Ranora2AdminForm::OeffnenClick() { a_.benutzer.Oeffnen(Adresse()); }

}  // namespace zemo
