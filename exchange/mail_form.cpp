/*
 * Drives the mail dialog. The constructor fills the fields from the [Support] settings, the
 * keyring and the open league. Sending is split in two: SendenVorbereiten checks the input and
 * builds an Auftrag, and SendenFertig reports MailSenden's outcome, so the transfer can run
 * elsewhere in between. While Sendet is set, every input is disabled and the other handlers do
 * nothing.
 */
#include "exchange/mail_form.h"

#include "core/dateien.h"
#include "rules/spielsysteme.h"

namespace zemo {
namespace fs = std::filesystem;

std::string MailAnfang(MailModus modus) {
    return modus == MailModus::Support
               ? "Hallo ORBQ-Team !\nIch habe eine Supportanfrage zu ZEMO :\n"
               : "Hallo ORBQ-Team !\nIch möchte eine Fehlfunktion von ZEMO melden :\n";
}

std::string MailBetreff(MailModus modus) {
    return modus == MailModus::Support ? "Supportanfrage zu ZEMO" : "Fehlfunktion von ZEMO melden";
}

MailForm::MailForm(Anwendung& a, MailModus modus, Schluesselbund& schluesselbund)
    : Modus(modus), a_(a), schluesselbund_(schluesselbund) {
    std::string fehler;
    const MailEinstellungen e = MailEinstellungenLesen(a.pfade, fehler);
    // The password field shows only when Setting.ini names a login. The keyring key stored then
    // also lets SendenFertig save the password.
    Passwort.Visible = !e.Benutzer.empty();
    if (Passwort.Visible) {
        schluessel_ = MailSchluessel(e);
        Passwort.Text = schluesselbund_.Lesen(schluessel_).value_or("");
    }
    Betreff.Text = MailBetreff(modus);
    Text = MailAnfang(modus) + "\n";
    const std::string liga = a.L().Einstellungen.DateiName.get();
    // An open league is attached by default, as its .Lga file in Pfad_Files.
    if (!liga.empty()) Anhang.Text = (a.pfade.Pfad_Files / (liga + ".Lga")).string();
    ZustandSetzen();
}

void MailForm::ModusClick(MailModus modus) {
    if (Sendet) return;
    const MailModus vorher = Modus;
    Modus = modus;
    const std::string alterAnfang = MailAnfang(vorher);
    // Greeting lines the user has edited are kept as they are, and a subject that was changed
    // stays as typed.
    if (Text.starts_with(alterAnfang)) Text = MailAnfang(modus) + Text.substr(alterAnfang.size());
    if (Betreff.Text == MailBetreff(vorher)) Betreff.Text = MailBetreff(modus);
    ZustandSetzen();
}

void MailForm::DurchsuchenClick() {
    if (Sendet) return;
    const auto datei = a_.benutzer.DateiOeffnen(
        a_.pfade.Pfad_Files, "Tischtennis Liga Daten (*.Lga)|*.Lga|Alle Dateien (*.*)|*");
    if (datei) Anhang.Text = datei->string();
}

void MailForm::Fehlgeschlagen(const std::string& fehler) {
    a_.benutzer.Fehler(
        "Die Anfrage konnte nicht versand werden. Es trat folgender Fehler auf : \r" + fehler);
}

std::optional<MailForm::Auftrag> MailForm::SendenVorbereiten() {
    if (Sendet) return std::nullopt;
    Auftrag auftrag;
    std::string fehler;
    // Settings are read afresh on each send, so a corrected Setting.ini takes effect without
    // reopening the dialog.
    auftrag.einstellungen = MailEinstellungenLesen(a_.pfade, fehler);
    auftrag.einstellungen.Passwort = Passwort.Text;
    // An empty e-mail address is allowed. A bad one is passed through KopfWert so the message
    // stays on one line.
    if (fehler.empty() && !EMail.Text.empty() && !GueltigeMailAdresse(EMail.Text))
        fehler = "Die E-Mail-Adresse \"" + KopfWert(EMail.Text) + "\" ist ungültig.";

    MailNachricht& n = auftrag.nachricht;
    n.AbsenderName = Name.Text;
    n.AntwortAdresse = EMail.Text;
    n.Betreff = Betreff.Text;
    n.Text = Text;
    if (!n.Text.empty() && n.Text.back() != '\n' && n.Text.back() != '\r') n.Text += '\n';
    // The system lines go below a line of 58 hyphens, after a line end is added when the text
    // lacks one.
    n.Text += std::string(58, '-') + "\nZEMO Version : 7.00c\n" + SystemZeile(OsRelease) + "\n";
    if (fehler.empty() && !Anhang.Text.empty()) {
        // With the league goes the catalogue the program reads its game systems from.
        for (const fs::path& datei : {fs::path(Anhang.Text), KatalogDatei(a_.pfade)}) {
            const auto inhalt = DateiLesen(datei);
            if (!inhalt) {
                fehler = "Die Datei \"" + datei.string() + "\" konnte nicht gelesen werden.";
                // The first file that cannot be read stops the loop, and the mail is not sent.
                break;
            }
            n.Anhaenge.push_back({datei.filename().string(), *inhalt});
        }
    }
    if (!fehler.empty()) {
        Fehlgeschlagen(fehler);
        return std::nullopt;
    }
    a_.benutzer.Information("Ihre Anfrage wir jetzt verschickt !");
    // Sendet locks the dialog until the caller passes the transfer's outcome to SendenFertig.
    Sendet = true;
    ZustandSetzen();
    return auftrag;
}

void MailForm::SendenFertig(const std::string& fehler) {
    Sendet = false;
    ZustandSetzen();
    if (!fehler.empty()) {
        Fehlgeschlagen(fehler);  // the dialog stays open with everything typed
        return;
    }
    // The server took the password: it is kept for the next mail.
    if (!schluessel_.empty() && !Passwort.Text.empty())
        schluesselbund_.Schreiben(schluessel_, Passwort.Text);
    a_.benutzer.Information(
        "Vielen Dank für Ihre Anfrage. Wir werden diese schnellstmöglich bearbeiten.");
    Geschlossen = true;
}

void MailForm::SendenClick() {
    const auto auftrag = SendenVorbereiten();
    if (auftrag) SendenFertig(MailSenden(auftrag->einstellungen, auftrag->nachricht));
}

void MailForm::ZurueckClick() {
    // Closing is refused while a mail is on its way.
    if (!Sendet) Geschlossen = true;
}

void MailForm::ZustandSetzen() {
    Support.Checked = Modus == MailModus::Support;
    Fehler.Checked = Modus == MailModus::Fehler;
    for (Optionsfeld* o : {&Support, &Fehler}) o->Enabled = !Sendet;
    for (Eingabefeld* e : {&Name, &EMail, &Betreff, &Anhang, &Passwort}) e->Enabled = !Sendet;
    for (Schaltflaeche* k : {&Durchsuchen, &Senden}) k->Enabled = !Sendet;
}

}  // namespace zemo
