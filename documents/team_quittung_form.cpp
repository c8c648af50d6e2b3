/*
 * The receipts dialog: FormShow loads the stored entries from the league settings, the Euro and
 * Cent change handlers pass typed text through BetragAendern so those fields hold only whole
 * numbers, QuittungenErstellenClick hands the current entries to QuittungenSchreiben and opens the
 * written document, and ZurueckClick stores the entries back. euroZuletzt_ and centZuletzt_ hold
 * the last accepted amount texts; FormShow seeds them, so it has to run before the change
 * handlers.
 */
#include "documents/team_quittung_form.h"

#include "documents/quittungen.h"

namespace zemo {

namespace {

// An optional sign and at least one digit, nothing else.
bool GanzeZahl(const std::string& text) {
    // A lone sign or an empty text ends with i equal to the size and is rejected: "-" gives i = 1
    // = size, "" gives i = 0 = size.
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

void BetragAendern(Eingabefeld& feld, std::string& zuletzt, const std::string& text,
                   const char* ersatz) {
    // A remembered text that is not a number, such as an empty stored setting, is replaced by the
    // fallback "0" or "00", so the field never goes back to a non-number.
    if (!GanzeZahl(zuletzt)) zuletzt = ersatz;
    feld.setzen(text);
    // Example: Euro holds "10" and the user types "1a"; the check fails and the field shows "10"
    // again.
    if (!GanzeZahl(feld.Text)) feld.Text = zuletzt;
    zuletzt = feld.Text;
}

}  // namespace

TeamQuittungForm::TeamQuittungForm(Anwendung& a) : Datum(a.uhr.heute()), a(a) {}

void TeamQuittungForm::FormShow() {
    const LigaEinstellungen& e = a.L().Einstellungen;
    Art.setzen(e.QuittungArt.get());
    Euro.setzen(e.QuittungEuro.get());
    Cent.setzen(e.QuittungCent.get());
    Ort.setzen(e.QuittungOrt.get());
    Datum = e.QuittungDatum.get();
    if (Ort.Text.empty()) Ort.setzen(e.Staffelleiter.Ort.get());
    euroZuletzt_ = Euro.Text;
    centZuletzt_ = Cent.Text;
}

void TeamQuittungForm::EuroChange(const std::string& text) {
    BetragAendern(Euro, euroZuletzt_, text, "0");
}

void TeamQuittungForm::CentChange(const std::string& text) {
    BetragAendern(Cent, centZuletzt_, text, "00");
}

void TeamQuittungForm::QuittungenErstellenClick() {
    Datei = QuittungenSchreiben(a, {.Art = Art.Text,
                                    .Euro = Euro.Text,
                                    .Cent = Cent.Text,
                                    .Ort = Ort.Text,
                                    .Datum = Datum,
                                    .Ziel = {}});
    if (!Datei.empty()) a.benutzer.Oeffnen(Datei.string());
}

void TeamQuittungForm::HilfeClick() { a.benutzer.Meldung(kQuittungHilfe); }

void TeamQuittungForm::ZurueckClick() {
    LigaEinstellungen& e = a.L().Einstellungen;
    e.QuittungArt.set(Art.Text);
    e.QuittungEuro.set(Euro.Text);
    e.QuittungCent.set(Cent.Text);
    e.QuittungOrt.set(Ort.Text);
    e.QuittungDatum.set(Datum);
    Geschlossen = true;
}

}  // namespace zemo
