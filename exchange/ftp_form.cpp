/*
 * Dialog that drives one FtpVerbindung through ten stored profiles: the selected profile (profil_)
 * is shown in the fields, and ProfilUebernehmen writes the fields back before a profile switch, a
 * login, an upload or a close. Every server action goes through Auftrag, where the work function
 * uses the connection and fills a shared Ausgang, and the completion function shows the result.
 * laeuft_ and verbunden_ decide which controls Zustand enables, and the handlers return at once
 * while a job runs. The log is guarded by protokollSperre_ because the work functions append to
 * it.
 */
#include "exchange/ftp_form.h"

#include <algorithm>
#include <memory>

#include "core/dateien.h"
#include "core/zahlen.h"

namespace zemo {

namespace fs = std::filesystem;

FtpForm::FtpForm(Anwendung& a, Schluesselbund& schluesselbund, Hintergrund& hintergrund)
    : a_(a), schluesselbund_(schluesselbund), hintergrund_(hintergrund) {
    einstellungen_ = FtpEinstellungenLaden(Datei(), a_.benutzer);
    ProfilNamenSetzen();
    ProfilZeigen();
    Zustand();
}

fs::path FtpForm::Datei() const { return a_.pfade.Pfad_Files / kFtpDateiName; }

void FtpForm::ProfilNamenSetzen() {
    Profil.Items.clear();
    for (int i = 0; i < kFtpProfile; ++i) {
        const std::string server = einstellungen_.Profil[i].Servername.get();
        // Example: the third profile with server "host" is listed as "3 : host", without a server
        // as "3".
        Profil.Items.push_back(std::to_string(i + 1) + (server.empty() ? "" : " : " + server));
    }
    Profil.ItemIndex = profil_;
}

void FtpForm::ProfilZeigen() {
    const FtpProfil& p = einstellungen_.Profil[profil_];
    Servername.Text = p.Servername.get();
    Benutzername.Text = p.Benutzername.get();
    Startverzeichnis.Text = p.Startverzeichnis.get();
    ZemoDaten.Text = p.ZemoDaten.get();
    if (ZemoDaten.Text.empty()) {
        // The site of the open league is what is normally uploaded.
        const std::string liga = a_.L().Einstellungen.DateiName.get();
        ZemoDaten.Text = (liga.empty() ? a_.pfade.Pfad_HTML : a_.pfade.Pfad_HTML / liga).string();
    }
    Port.Text = std::to_string(p.Port.get());
    Passivmode = p.Passiv != 0;
    Tls = p.Tls != 0;
    Uebertragung.ItemIndex = p.Uebertragung == 1 ? 1 : 0;
    // The password field is filled from the keyring, since the file never holds one.
    Passwort.Text = FtpZugangAus(p, schluesselbund_).Passwort;
}

void FtpForm::ProfilUebernehmen() {
    FtpProfil& p = einstellungen_.Profil[profil_];
    p.Servername.set(Servername.Text);
    p.Benutzername.set(Benutzername.Text);
    p.Startverzeichnis.set(Startverzeichnis.Text);
    p.ZemoDaten.set(ZemoDaten.Text);
    const int port = TextZuZahl(Port.Text);
    // A port outside 1 to 65535 is stored as 21; for example "70000" becomes 21, and the field is
    // then set to what was stored.
    p.Port.set(static_cast<std::uint16_t>(port >= 1 && port <= 65535 ? port : 21));
    p.Passiv = Passivmode ? 1 : 0;
    p.Tls = Tls ? 1 : 0;
    p.Uebertragung = Uebertragung.ItemIndex == 1 ? 1 : 0;
    Port.Text = std::to_string(p.Port.get());
}

FtpZugang FtpForm::Zugang() const {
    FtpZugang z = FtpZugangAus(einstellungen_.Profil[profil_], schluesselbund_);
    // The typed password wins over the keyring, so a new password is tried before it is stored.
    z.Passwort = Passwort.Text;
    return z;
}

void FtpForm::ProfilChange(int index) {
    // The fields are written into the old profile before profil_ changes, otherwise edits to it
    // would be lost; the names are rebuilt because the server name may have changed.
    if (laeuft_ || index < 0 || index >= kFtpProfile || index == profil_) return;
    ProfilUebernehmen();
    profil_ = index;
    ProfilNamenSetzen();
    ProfilZeigen();
}

std::vector<std::string> FtpForm::Protokoll() const {
    std::lock_guard sperre(protokollSperre_);
    return protokoll_;
}

void FtpForm::Protokollieren(const std::string& zeile) {
    {
        std::lock_guard sperre(protokollSperre_);
        protokoll_.push_back(zeile);
    }
    if (Neuigkeit) Neuigkeit();
}

// While a job runs only the cancel button is enabled; while connected the login fields and the
// profile choice stay locked, but the upload folder and the transfer mode can still be changed.
void FtpForm::Zustand() {
    const bool frei = !laeuft_;
    for (Eingabefeld* e : {&Benutzername, &Passwort, &Servername, &Startverzeichnis, &Port})
        e->Enabled = frei && !verbunden_;
    ZemoDaten.Enabled = frei;
    Profil.Enabled = frei && !verbunden_;
    Uebertragung.Enabled = frei;
    Anmelden.Enabled = frei;
    Abmelden.Enabled = frei && verbunden_;
    DateienLoeschen.Enabled = frei && verbunden_;
    VerzeichnisHochladen.Enabled = frei && verbunden_;
    TransferAbbrechen.Enabled = laeuft_;
}

void FtpForm::Auftrag(std::function<void()> arbeit, std::function<void()> danach) {
    // laeuft_ is set before the start so every handler refuses a second job; abbrechen_ is reset
    // so an earlier cancel cannot stop this job.
    laeuft_ = true;
    abbrechen_ = false;
    Zustand();
    // laeuft_ is cleared before danach runs, and Zustand comes after it so the controls follow the
    // verbunden_ value danach may set.
    hintergrund_.Starten(std::move(arbeit), [this, danach = std::move(danach)] {
        laeuft_ = false;
        danach();
        Zustand();
    });
}

void FtpForm::ListeZeigen(const std::optional<std::vector<FtpEintrag>>& neu) {
    ServerOrdner = FtpPfadText(verbindung_.Ordner());
    // Without a new listing the previous entries stay shown. Row 0 is always "<..>", so entry i
    // sits in row i+1, which the double click and the delete subtract again; old marks are cleared
    // because they named rows of the old list.
    if (neu) eintraege_ = *neu;
    ++ListenStand;
    Zeilen.clear();
    Markiert.clear();
    Zeilen.push_back({"<..>", "Directory"});
    for (const FtpEintrag& e : eintraege_)
        Zeilen.push_back({FtpAnzeigeName(e.Name), e.Ordner ? "Directory" : "File"});
}

void FtpForm::VerbindungsFehler(const std::string& text) {
    Protokollieren(text);
    a_.benutzer.Fehler(kFtpVerbindungFehlt + text);
}

void FtpForm::AnmeldenClick() {
    if (laeuft_) return;
    ProfilUebernehmen();
    ProfilNamenSetzen();
    // The profile is saved, without its password, before the login, also when the login then
    // fails.
    FtpEinstellungenSpeichern(Datei(), einstellungen_, a_.benutzer);
    const FtpZugang zugang = Zugang();
    const std::string start = Startverzeichnis.Text;
    struct Ausgang {
        bool angemeldet = false;
        std::string fehler;
        std::optional<std::vector<FtpEintrag>> liste;
    };
    // Both functions hold the same Ausgang, which is how the work's results reach the completion.
    auto aus = std::make_shared<Ausgang>();
    Auftrag(
        [this, zugang, start, aus] {
            if (!verbindung_.Verbinden(zugang)) {
                aus->fehler = verbindung_.Fehlertext();
                return;
            }
            aus->angemeldet = true;
            // A start folder the server refuses is only logged; the listing then shows the folder
            // the login started in.
            if (!start.empty()) {
                if (verbindung_.Wechseln(verbindung_.Aufloesen(start)))
                    Protokollieren("Verzeichnis gewechselt : " + start);
                else
                    Protokollieren("Verzeichnis nicht gewechselt : " + start);
            }
            aus->liste = verbindung_.Auflisten(verbindung_.Ordner());
            if (!aus->liste) aus->fehler = verbindung_.Fehlertext();
        },
        [this, zugang, aus] {
            verbunden_ = aus->angemeldet;
            if (!aus->angemeldet) {
                VerbindungsFehler(aus->fehler);
                return;
            }
            // Only a password the server took is kept.
            if (!zugang.Passwort.empty())
                schluesselbund_.Schreiben(FtpSchluessel(einstellungen_.Profil[profil_]),
                                          zugang.Passwort);
            // The old entries are cleared so a failed listing after a new login shows no folder of
            // an earlier session.
            eintraege_.clear();
            ListeZeigen(aus->liste);
            if (!aus->liste) VerbindungsFehler(aus->fehler);
        });
}

void FtpForm::AbmeldenClick() {
    if (laeuft_) return;
    verbindung_.Trennen();
    verbunden_ = false;
    eintraege_.clear();
    Zeilen.clear();
    Markiert.clear();
    ServerOrdner.clear();
    ++ListenStand;
    Zustand();
}

void FtpForm::ZeileDoppelklick(int zeile) {
    if (laeuft_ || !verbunden_ || zeile < 0 || zeile >= static_cast<int>(Zeilen.size())) return;
    std::optional<FtpPfad> ziel;
    std::string name = "..";
    // Row 0 goes up from the current folder; other rows act only for folders, and Unter gives
    // nothing for a name that is not usable, which is then only logged.
    if (zeile == 0) {
        ziel = verbindung_.Aufloesen("..");
    } else {
        const FtpEintrag& e = eintraege_[static_cast<std::size_t>(zeile - 1)];
        if (!e.Ordner) return;
        name = FtpAnzeigeName(e.Name);
        ziel = verbindung_.Unter(e.Name);
    }
    if (!ziel) {
        Protokollieren("Verzeichnis nicht gewechselt : " + name);
        return;
    }
    struct Ausgang {
        bool gewechselt = false;
        bool verloren = false;
        std::string fehler;
        std::optional<std::vector<FtpEintrag>> liste;
    };
    auto aus = std::make_shared<Ausgang>();
    Auftrag(
        [this, ziel = *ziel, name, aus] {
            aus->gewechselt = verbindung_.Wechseln(ziel);
            Protokollieren((aus->gewechselt ? "Verzeichnis gewechselt : "
                                            : "Verzeichnis nicht gewechselt : ") +
                           name);
            // A refused change counts as lost only when the connection failed; a change whose
            // listing then fails is always treated as lost.
            aus->verloren = !aus->gewechselt && verbindung_.VerbindungVerloren();
            if (aus->gewechselt) aus->liste = verbindung_.Auflisten(verbindung_.Ordner());
            if (aus->gewechselt && !aus->liste) aus->verloren = true;
            aus->fehler = verbindung_.Fehlertext();
        },
        [this, aus] {
            if (aus->gewechselt) ListeZeigen(aus->liste);
            if (aus->verloren) VerbindungsFehler(aus->fehler);
        });
}

void FtpForm::ZeilenMarkieren(std::vector<int> zeilen) {
    // Row 0 and rows outside the list are dropped, then the rows are sorted and made unique; for
    // example {3, 0, 3, 1} becomes {1, 3}.
    std::erase_if(zeilen, [this](int z) { return z < 1 || z >= static_cast<int>(Zeilen.size()); });
    std::sort(zeilen.begin(), zeilen.end());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    Markiert = std::move(zeilen);
}

void FtpForm::DateienLoeschenClick() {
    if (laeuft_ || !verbunden_ || Markiert.empty()) return;
    if (a_.benutzer.Frage("Sollen die Dateien wirklich gelöscht werden ?", Knoepfe::JaNein) !=
        Antwort::Ja)
        return;
    std::vector<FtpEintrag> weg;
    // The marked entries are copied now, so the work deletes a fixed list.
    for (int z : Markiert) weg.push_back(eintraege_[static_cast<std::size_t>(z - 1)]);
    struct Ausgang {
        std::vector<std::string> meldungen;
        std::optional<std::vector<FtpEintrag>> liste;
    };
    auto aus = std::make_shared<Ausgang>();
    Auftrag(
        [this, weg, aus] {
            for (const FtpEintrag& e : weg) {
                std::string meldung;
                // A failed entry does not stop the others; its message is shown after the job.
                if (!FtpLoeschen(verbindung_, e, meldung)) aus->meldungen.push_back(meldung);
            }
            aus->liste = verbindung_.Auflisten(verbindung_.Ordner());
        },
        [this, aus] {
            for (const std::string& m : aus->meldungen) a_.benutzer.Fehler(m);
            ListeZeigen(aus->liste);
        });
}

void FtpForm::VerzeichnisHochladenClick() {
    if (laeuft_ || !verbunden_) return;
    ProfilUebernehmen();
    const fs::path ordner = ZemoDaten.Text;
    if (!IstOrdner(ordner)) {
        a_.benutzer.Fehler("Das Verzeichnis \"" + ZemoDaten.Text + "\" wurde nicht gefunden !");
        return;
    }
    // FtpDateienZaehlen counts the files FtpHochladen sends, so the position reaches the maximum
    // on a full upload.
    FortschrittMaximum = FtpDateienZaehlen(ordner);
    FortschrittPosition = 0;
    FortschrittSichtbar = true;
    struct Ausgang {
        FtpErgebnis ergebnis = FtpErgebnis::Fertig;
        std::string fehler;
        std::optional<std::vector<FtpEintrag>> liste;
    };
    auto aus = std::make_shared<Ausgang>();
    Auftrag(
        [this, ordner, aus] {
            FtpRueckmeldung r;
            r.protokoll = [this](const std::string& zeile) { Protokollieren(zeile); };
            r.dateiFertig = [this] {
                ++FortschrittPosition;
                if (Neuigkeit) Neuigkeit();
            };
            // TransferAbbrechenClick sets abbrechen_, and FtpHochladen checks it between files.
            r.abbrechen = &abbrechen_;
            aus->ergebnis = FtpHochladen(verbindung_, ordner, r);
            aus->fehler = verbindung_.Fehlertext();
            // FtpHochladen leaves the current folder as it was, so listing it shows the result
            // after any outcome.
            aus->liste = verbindung_.Auflisten(verbindung_.Ordner());
        },
        [this, aus] {
            FortschrittSichtbar = false;
            ListeZeigen(aus->liste);
            switch (aus->ergebnis) {
                case FtpErgebnis::Fertig:
                    a_.benutzer.Information("Der Upload ist abgeschlossen !");
                    break;
                case FtpErgebnis::Abgebrochen:
                    Protokollieren("Transfer manuell abgebrochen");
                    a_.benutzer.Information("Der Upload wurde abgebrochen !");
                    break;
                case FtpErgebnis::OrdnerFehlt:
                    a_.benutzer.Fehler("Das Verzeichnis konnte nicht erstellt werden !");
                    break;
                case FtpErgebnis::Fehler: VerbindungsFehler(aus->fehler); break;
            }
        });
}

void FtpForm::TransferAbbrechenClick() { abbrechen_ = true; }

void FtpForm::ZemoDatenWaehlenClick() {
    if (laeuft_) return;
    if (const auto ordner = a_.benutzer.OrdnerWaehlen(ZemoDaten.Text))
        ZemoDaten.setzen(ordner->string());
}

void FtpForm::FormClose() {
    // The cancel request comes first so a running upload stops; while a job still runs nothing is
    // saved or closed and Geschlossen stays false.
    abbrechen_ = true;
    if (laeuft_) return;
    ProfilUebernehmen();
    FtpEinstellungenSpeichern(Datei(), einstellungen_, a_.benutzer);
    verbindung_.Trennen();
    verbunden_ = false;
    Geschlossen = true;
}

}  // namespace zemo
