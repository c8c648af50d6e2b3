/*
 * Edits a league's basic settings in a dialog. FormShow copies the settings of a.L() into edit
 * fields and selection boxes through SteuerelementeLaden. The event handlers (season spin, game
 * system choice, quotient kind, key filters, calendar, import) act on those controls, and
 * FormClose writes them back and calls AutoSpeichern. DezimalZahl and ZahlAllgemein turn the
 * factor texts, written with a decimal comma, into doubles and back. While the variable-systems
 * form or the calendar is open, Enabled stays false, and the handler that ends that state sets it
 * true again. Help and quotient texts are lines joined by carriage returns.
 */
#include "rules/grunddaten.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/liga_datei.h"
#include "core/zahlen.h"
#include "rules/spielsysteme.h"
#include "rules/var_system_form.h"

namespace zemo {

namespace {

// Puts '\r' between the lines but not after the last one. An empty list gives an empty string, and
// an empty element gives a blank line: {"a", "", "b"} becomes "a\r\rb".
std::string Zeilen(std::initializer_list<std::string_view> zeilen) {
    std::string text;
    bool erste = true;
    for (std::string_view z : zeilen) {
        if (!erste) text += '\r';
        text += z;
        erste = false;
    }
    return text;
}

// Sets the name, caption and maximum length. Name is also the identifier that Fokus is set to when
// a field should get the focus.
void Feld(Eingabefeld& f, const char* name, const char* caption, int max) {
    f.Name = name;
    f.Caption = caption;
    f.MaxLength = max;
}

// Replaces any earlier entries of the box with the given list, in order, so an entry's position is
// its ItemIndex.
void Box(Auswahlbox& b, const char* name, const char* caption,
         std::initializer_list<const char*> items) {
    b.Name = name;
    b.Caption = caption;
    b.Items.assign(items.begin(), items.end());
}

// A box of two entries shows 0 as its first entry and every other value as its second.
int ZweiWerteIndex(u8 wert) { return wert == 0 ? 0 : 1; }
// Is the reverse of ZweiWerteIndex, but index -1 (no selection) counts as the second entry and
// stores 1, like every index other than 0.
u8 ZweiWerte(const Auswahlbox& b) { return b.ItemIndex == 0 ? 0 : 1; }

// A box without a selection (a stored value no entry stands for) leaves its field alone:
// storing the missing selection would write 255 into the record.
void IndexSpeichern(const Auswahlbox& b, u8& feld, int versatz = 0) {
    // versatz shifts the index into the stored value. PunkteBox uses 1, so its index 2 is stored
    // as Punkte 3.
    if (b.ItemIndex >= 0) feld = static_cast<u8>(b.ItemIndex + versatz);
}

// Shows the start year and the following one. A stored value n appears as "n/n+1".
std::string SaisonAnzeige(int saison) {
    return std::to_string(saison) + "/" + std::to_string(saison + 1);
}

// Counts from the start only up to the first entry with an empty name, at most kFeiertage. Names
// "A", "", "B" give 1.
int EintraegeAmStueck(const LigaEinstellungen& e) {
    int n = 0;
    while (n < kFeiertage && !e.Feiertage[n].Name.leer()) ++n;
    return n;
}

// Counts every entry that has a name, wherever it sits. The same names "A", "", "B" give 2.
int EintraegeBenutzt(const LigaEinstellungen& e) {
    int n = 0;
    for (const auto& f : e.Feiertage)
        if (!f.Name.leer()) ++n;
    return n;
}

// No entries gives a fixed text instead of "0 Einträge vorhanden".
std::string FeiertagAnzahlText(int n) {
    return n == 0 ? "- Keine Einträge vorhanden -" : std::to_string(n) + " Einträge vorhanden";
}

// The three lines of the TTVWH figures, shared by two descriptions.
constexpr std::string_view kTTVWH1 = "    (Siege 1.PK * 3) - (Nied. 1.PK * 1)";
constexpr std::string_view kTTVWH2 = "+ (Siege 2.PK * 2) - (Nied. 2.PK * 1)";
constexpr std::string_view kTTVWH3 = "+ (Siege 3.PK * 1) - (Nied. 3.PK * 1)";

// Used by quotient kinds 8 and 9. The result is already joined by '\r', so when it is passed to
// Zeilen as one element its line breaks stay.
std::string BezirkIIZeilen() {
    return Zeilen({"2 Paarkreuze :", "    (Siege 1.PK * 3) - (Nied. 1.PK * 1)",
                   "+ (Siege 2.PK * 2) - (Nied. 2.PK * 2)", "",
                   "Berechnung nach Gegnerposition :", "    (Siege 1.Pos * 3) - (Nied. 1.Pos * 1)",
                   "+ (Siege 2.Pos * 3) - (Nied. 2.Pos * 1)",
                   "+ (Siege 3.Pos * 2) - (Nied. 3.Pos * 2)",
                   "+ (Siege 4.Pos * 2) - (Nied. 4.Pos * 2)"});
}

// Trailing zeros are removed only when a point is present, so "100" keeps its zeros. "1.500"
// becomes "1,5", "2.000" becomes "2", and the remaining point turns into a comma.
std::string OhneNullen(std::string s) {
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

// --- numbers of the factor edits ---------------------------------------------------------

std::optional<double> DezimalZahl(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Builds a copy in the form std::from_chars reads: a point instead of the comma and a
    // lowercase 'e'. For example, " -1,5E3 " becomes "-1.5e3", which is -1500.
    std::string zahl;
    std::size_t i = 0;
    // A leading '+' is accepted but not copied, because std::from_chars does not take a leading
    // plus sign.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') zahl += '-';
        ++i;
    }
    // Counts the digits before and after the comma together. "5," reads as 5 and ",5" as 0.5,
    // while a lone "," or a bare sign is rejected.
    int ziffern = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++ziffern) zahl += text[i];
    if (i < text.size() && text[i] == ',') {
        zahl += '.';
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++ziffern)
            zahl += text[i];
    }
    if (ziffern == 0) return std::nullopt;
    // The exponent may carry its own sign, which is copied, since from_chars accepts a sign after
    // the 'e'.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        zahl += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) zahl += text[i++];
        int exponent = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++exponent)
            zahl += text[i];
        // An 'E' without digits, as in "1E" or "1E+", makes the whole text invalid.
        if (exponent == 0) return std::nullopt;
    }
    // Any leftover character rejects the text: a point, a second comma, an inner space or letters.
    // "1.5" therefore fails, and only the comma counts as the decimal mark.
    if (i != text.size()) return std::nullopt;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // Values beyond the range of a double, such as "1E400", fail through the error code of
    // from_chars or through the finiteness check.
    if (fehler != std::errc() || ende != zahl.data() + zahl.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

// Formats like printf's %g with stellen significant digits, but with a decimal comma and an
// uppercase "E". It first prints in %e form to learn the exponent after rounding, then picks
// exponent or fixed form from it.
std::string ZahlAllgemein(double wert, int stellen) {
    if (std::isnan(wert)) return "NAN";
    if (std::isinf(wert)) return wert > 0 ? "INF" : "-INF";
    // Also catches -0.0, because it compares equal to 0, so negative zero shows as "0" and not as
    // "-0".
    if (wert == 0) return "0";
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*e", stellen - 1, wert);
    const std::string s = puffer;
    const std::size_t e = s.find('e');
    // Reads the exponent from the text after 'e'. "2.50e-01" gives -1, because stoi accepts the
    // sign and the leading zero.
    const int exponent = std::stoi(s.substr(e + 1));
    if (exponent >= stellen || exponent < -5)
        return OhneNullen(s.substr(0, e)) + "E" + std::to_string(exponent);
    // Fixed form keeps stellen significant digits. With stellen 15, 0.25 has exponent -1, gets 15
    // decimals ("0.250000000000000") and ends as "0,25".
    std::snprintf(puffer, sizeof puffer, "%.*f", std::max(0, stellen - 1 - exponent), wert);
    return OhneNullen(puffer);
}

// --- the dialog --------------------------------------------------------------------------

Grunddaten::Grunddaten(Anwendung& anwendung) : a(anwendung) {
    // Sets each control's name and caption once. The shown values are filled in later by
    // SteuerelementeLaden each time the dialog is shown.
    Feld(Liga, "Liga", "Ligabezeichnung", 60);
    Feld(Region, "Region", "Verband / Region", 60);
    Box(PersHTMLBox, "PersHTMLBox", "Pers. Daten (HTML)",
        {"Alles preisgeben", "Nur Name", "Name und Email", "Name und Email und Tel.",
         "Name und Email und Anschrift"});
    Box(Nummerierungbox, "Nummerierungbox", "Nummerierung", {"Römisch", "Alpha-Numerisch"});
    Box(SplNummerBox, "SplNummerBox", "Spielernummern", {"Nein", "Ja"});
    Feld(SplNummerPrefix, "SplNummerPrefix", "Präfix", 10);
    Box(SpielNrBox, "SpielNrBox", "Spielnummern", {"Nein", "Ja"});
    Feld(SpielNrEdit, "SpielNrEdit", "Präfix", 4);
    Box(ErgebeingabeBox, "ErgebeingabeBox", "Ergebniseingabe (Standardwert)",
        {"Spielergebnisse (3:1)", "Einzelne Sätze (+4, -9)"});

    // The catalogue does not change while the program runs: the list is built once.
    SpielSystem.Name = "SpielSystem";
    SpielSystem.Caption = "Spielsystem";
    // SystemNummern runs parallel to the box entries: entry i stands for system number
    // SystemNummern[i]. Loading, saving and SystemWaehlen all translate through this list.
    for (const SystemEintrag& s : SystemListe(a.katalog)) {
        SpielSystem.Items.push_back(s.text);
        SystemNummern.push_back(s.nr);
    }
    // These flag values hold only until SteuerelementeLaden and SystemBoxZustand set Checked and
    // Enabled from the stored settings.
    DirekteWahl = {"DirekteWahl", "Direkte Wahl", true, true};
    Variabel = {"Variabel", "Variabel", false, true};
    SystemeAuswaehlen = {"SystemeAuswaehlen", "Systeme auswählen", false, true};
    // The entry order matters: index i is stored as Punkte i + 1 on closing and read back as
    // Punkte - 1.
    Box(PunkteBox, "PunkteBox", "Punkterechnung",
        {"S=2      U=1      N=0      Kl=0", "S=3      U=1      N=0      Kl=0",
         "S=3      U=2      N=1      Kl=0", "S=3-4  U=2      N=0-1  (Bundessystem)"});
    Box(TabSortBox, "TabSortBox", "Tabellensort.",
        {"Pl.Pkt > Diff.Pkt > Diff.Spl > Pl.Spl", "Diff.Pkt > Pl.Pkt > Diff.Spl > Pl.Spl",
         "Pl.Pkt > Diff.Pkt > Diff.Spl > Dir.Vgl.", "Diff.Pkt > Pl.Pkt > Diff.Spl > Dir.Vgl.",
         "Pl.Pkt > Diff.Pkt > Dir.Vgl. > Diff.Spl", "Diff.Pkt > Pl.Pkt > Dir.Vgl. > Diff.Spl",
         "Diff.Pkt > Pl.Pkt > Diff.Spl > Diff. Satz", "Diff.Pkt > Dir.Vgl. > Pl. Pkt > Diff Spl",
         "Pl.Pkt > Diff.Pkt > Diff.Spl > Diff. Satz"});
    // The index is stored as ExtraQuotient without any offset. It also chooses the text in
    // QuotientBeschreibung and the state of the base edit, and index 11 alone shows the factor
    // panel.
    Box(ExtraQuotient, "ExtraQuotient", "Quotienten",
        {"-- Keine Angabe --", "Prozentualer Spielgewinn", "Bayrischer Quotient (9-6-4)",
         "TTVWH Bilanzzahlen", "TTVSH - Schleswig Holstein", "Hessisches PKSystem",
         "Bayrischer Quotient (10-6-3)", "9-6-4 / 10-8-6-4 Quotient",
         "DEAKTIVIERT - TTVSH - Bezirk II Jugend", "Süddeutscher TTV",
         "DEAKTIVIERT - TTVSH - Bezirk IV", "Niedersächsicher Quotient"});
    Feld(QuotientBasisEdit, "QuotientBasisEdit", "Basispunkte für Quotient", 8);
    // The three factor edits are shown through ZahlAllgemein and read back through DezimalZahl, so
    // their text uses a decimal comma.
    Feld(QuotErfolgEdit, "QuotErfolgEdit", "Erfolg", 0);
    Feld(QuotSiegEdit, "QuotSiegEdit", "Sieg/Ndl.", 0);
    Feld(QuotPosEdit, "QuotPosEdit", "Posfkt", 0);

    // Like the other boxes with two entries, this one goes through ZweiWerteIndex and ZweiWerte.
    Box(HTMLLoschBox, "HTMLLoschBox", "Alte HTML Dateien",
        {"nicht löschen", "bei neuer Erstellung löschen"});
    Box(SplNamenBox, "SplNamenBox", "Spielernamen", {"Vorname Nachname", "Nachname, Vorname"});
    Box(EinzelErgebWertenBox, "EinzelErgebWertenBox",
        "Einzelergebnisse ... wenn das ganze Spiel kampflos gewertet wird",
        {"nicht werten", "werten"});
    // It has three entries, so it uses its index directly and not ZweiWerte.
    Box(TrennlinieBox, "TrennlinieBox", "Trennlinie ...",
        {"im Spielplan nicht anzeigen", "im Spielplan (wochenweise)",
         "im Spielplan (monatsweise)"});
    Box(GebDatBox, "GebDatBox", "Geburtsdatum", {"Keine Eingabe", "Eingabepflicht"});
    ListeEditieren = {"ListeEditieren", "Liste editieren", true, true};
    Feld(GebuehrEdit, "GebuehrEdit", "Gebühr", 5);
    Box(ErsatzPktWertenBox, "ErsatzPktWertenBox",
        "Ersatzspieler Bei Stammspieler in gleicher Staffel",
        {"Punkte werten", "Punkte nicht werten"});

    Feld(LName, "LName", "Name", 25);
    Feld(LVName, "LVName", "Vorname", 25);
    Feld(LStrasse, "LStrasse", "Strasse", 35);
    Feld(LOrt, "LOrt", "Plz/Ort", 25);
    Feld(LTelefon, "LTelefon", "Telefon", 25);
    Feld(LFax, "LFax", "Fax", 25);
    Feld(LMobil, "LMobil", "Mobil", 15);
    Feld(LEmail, "LEmail", "Email", 50);
    Feld(LDienst, "LDienst", "Dienst", 15);
    Feld(Homepage, "Homepage", "Homep.", 80);
    Feld(LKonto, "LKonto", "KontoNr", 12);
    Feld(LBLZ, "LBLZ", "BLZ", 8);
    Feld(LBank, "LBank", "Bank", 25);
    Feld(LInhaber, "LInhaber", "Inhaber", 25);

    DatenImportieren = {"DatenImportieren", "Daten importieren", true, true};
}

Grunddaten::~Grunddaten() = default;

// The order is the order in which the Enter key moves the focus in StaffelleiterKeyPress. After
// the last field, LInhaber, it wraps to LName.
std::vector<Eingabefeld*> Grunddaten::StaffelleiterFelder() {
    return {&LName,  &LVName,  &LStrasse, &LOrt,   &LTelefon, &LFax,  &LMobil,
            &LEmail, &LDienst, &Homepage, &LKonto, &LBLZ,     &LBank, &LInhaber};
}

// Fills every control from the current settings. It runs when the dialog is shown and again after
// an import, and it changes none of the settings.
void Grunddaten::SteuerelementeLaden() {
    const LigaEinstellungen& e = a.L().Einstellungen;

    Liga.Text = e.Liga.get();
    Region.Text = e.Region.get();
    SaisonText = SaisonAnzeige(e.Saison.get());
    PersHTMLBox.waehlen(e.PersHTML);
    Nummerierungbox.waehlen(ZweiWerteIndex(e.Nummerierung));
    SplNummerBox.waehlen(ZweiWerteIndex(e.SplNummer));
    SplNummerPrefix.Text = e.SplNummerPrefix.get();
    SpielNrBox.waehlen(ZweiWerteIndex(e.SpielNrAnzeigen));
    SpielNrEdit.Text = e.SpielNrPrefix.get();
    ErgebeingabeBox.waehlen(ZweiWerteIndex(e.Ergebniseingabe));

    // If the stored system is not in the list, the first entry is selected. Index -1 is used only
    // when the list is empty, and if a number is listed twice the later entry wins.
    int systemIndex = SystemNummern.empty() ? -1 : 0;
    for (std::size_t i = 0; i < SystemNummern.size(); ++i)
        if (SystemNummern[i] == e.Spielsystem) systemIndex = static_cast<int>(i);
    SpielSystem.waehlen(systemIndex);
    // Any non-zero SystemVariabel counts as variable.
    DirekteWahl.Checked = e.SystemVariabel == 0;
    Variabel.Checked = !DirekteWahl.Checked;
    // Must come after both Checked flags are set, because it reads DirekteWahl.Checked.
    SystemBoxZustand();
    // Punkte is stored counting from 1. A stored 0 asks for index -1, and IndexSpeichern then
    // leaves Punkte unchanged on closing.
    PunkteBox.waehlen(e.Punkte - 1);
    TabSortBox.waehlen(e.TabSort);
    QuotientBasisEdit.Text = std::to_string(e.QuotientBasis.get());
    // The edit is enabled first. ExtraQuotientChange then disables it only for kinds 0 and 1, so
    // kind 11 or no selection leaves it enabled.
    QuotientBasisEdit.Enabled = true;
    ExtraQuotientChange(e.ExtraQuotient);
    QuotErfolgEdit.Text = ZahlAllgemein(e.QuotErfolg.get());
    QuotSiegEdit.Text = ZahlAllgemein(e.QuotSieg.get());
    QuotPosEdit.Text = ZahlAllgemein(e.QuotPos.get());

    HTMLLoschBox.waehlen(ZweiWerteIndex(e.HTMLLoeschen));
    SplNamenBox.waehlen(ZweiWerteIndex(e.SplNamen));
    EinzelErgebWertenBox.waehlen(ZweiWerteIndex(e.EinzelErgebWerten));
    TrennlinieBox.waehlen(e.Trennlinie);
    GebDatBox.waehlen(ZweiWerteIndex(e.GebDatumPflicht));
    // Counts entries only up to the first free one, while KalenderGeschlossen counts every used
    // entry.
    FeiertagLab = FeiertagText(e);
    GebuehrEdit.Text = e.Gebuehr.get();
    ErsatzPktWertenBox.waehlen(ZweiWerteIndex(e.ErsatzPktWerten));

    const AnschriftDaten& l = e.Staffelleiter;
    LName.Text = l.Name.get();
    LVName.Text = l.Vorname.get();
    LStrasse.Text = l.Strasse.get();
    LOrt.Text = l.Ort.get();
    LTelefon.Text = l.Telefon.get();
    LFax.Text = l.Fax.get();
    LMobil.Text = l.Mobil.get();
    LEmail.Text = l.EMail.get();
    LDienst.Text = l.Dienst.get();
    Homepage.Text = e.Homepage.get();
    LKonto.Text = l.Konto.get();
    LBLZ.Text = l.BLZ.get();
    LBank.Text = l.Bank.get();
    LInhaber.Text = e.Kontoinhaber.get();
}

// Controls are loaded before SystemAnwenden gets the stored system. Both hint flags are reset, so
// each showing warns at most once about the season and once about the game system.
void Grunddaten::FormShow() {
    SteuerelementeLaden();
    SystemAnwenden(a, a.L().Einstellungen.Spielsystem);
    // A league with IsLive equal to 1 gets no season spin, and Saisonschritt then ignores clicks.
    SaisonSpinVisible = a.L().Einstellungen.IsLive != 1;
    saisonHinweisGezeigt_ = false;
    systemHinweisGezeigt_ = false;
    Seite = 0;
    Fokus = Liga.Name;
    Enabled = true;
    KalenderOffen = false;
    Geschlossen = false;
}

// Writes the controls back in a fixed order. An invalid factor returns early, leaving Geschlossen
// false and skipping AutoSpeichern, while the fields stored before it are already changed.
void Grunddaten::FormClose() {
    LigaEinstellungen& e = a.L().Einstellungen;

    e.Liga.set(Liga.Text);
    e.Region.set(Region.Text);
    // Saison was stored by the spin buttons already.
    IndexSpeichern(PersHTMLBox, e.PersHTML);
    // ZweiWerte always stores 0 or 1, even when the box has no selection.
    e.Nummerierung = ZweiWerte(Nummerierungbox);
    e.SplNummer = ZweiWerte(SplNummerBox);
    e.SplNummerPrefix.set(SplNummerPrefix.Text);
    e.SpielNrAnzeigen = ZweiWerte(SpielNrBox);
    e.SpielNrPrefix.set(SpielNrEdit.Text);
    e.Ergebniseingabe = ZweiWerte(ErgebeingabeBox);

    // The system is stored only when the selection maps into SystemNummern. With no selection, the
    // stored system stays as it was.
    if (SpielSystem.ItemIndex >= 0 &&
        SpielSystem.ItemIndex < static_cast<int>(SystemNummern.size()))
        e.Spielsystem = static_cast<u8>(SystemNummern[SpielSystem.ItemIndex]);
    // Stores exactly 0 or 1, so a stored non-zero value other than 1 becomes 1.
    e.SystemVariabel = DirekteWahl.Checked ? 0 : 1;
    IndexSpeichern(PunkteBox, e.Punkte, 1);
    IndexSpeichern(TabSortBox, e.TabSort);
    IndexSpeichern(ExtraQuotient, e.ExtraQuotient);
    // An empty edit stores 0. Otherwise the value from TextZuZahl is stored.
    e.QuotientBasis.set(QuotientBasisEdit.Text.empty() ? 0 : TextZuZahl(QuotientBasisEdit.Text));
    // A factor that is no number stops here, with what came before already stored: the
    // dialog stays open for the correction, and the next closing stores the rest.
    for (auto [feld, ziel] :
         {std::pair{&QuotErfolgEdit, &e.QuotErfolg}, std::pair{&QuotSiegEdit, &e.QuotSieg},
          std::pair{&QuotPosEdit, &e.QuotPos}}) {
        // The factors are checked in the order Erfolg, Sieg, Pos, and each is stored as soon as it
        // parses.
        const auto wert = DezimalZahl(feld->Text);
        if (!wert) {
            a.benutzer.Fehler("'" + feld->Text + "' ist kein gültiger Gleitkommawert");
            // Moves the focus to the edit that failed, so the user can correct that text before
            // closing again.
            Fokus = feld->Name;
            return;
        }
        ziel->set(*wert);
    }

    e.HTMLLoeschen = ZweiWerte(HTMLLoschBox);
    e.SplNamen = ZweiWerte(SplNamenBox);
    e.EinzelErgebWerten = ZweiWerte(EinzelErgebWertenBox);
    IndexSpeichern(TrennlinieBox, e.Trennlinie);
    e.GebDatumPflicht = ZweiWerte(GebDatBox);
    e.Gebuehr.set(GebuehrEdit.Text);
    e.ErsatzPktWerten = ZweiWerte(ErsatzPktWertenBox);

    AnschriftDaten& l = e.Staffelleiter;
    l.Name.set(LName.Text);
    l.Vorname.set(LVName.Text);
    l.Strasse.set(LStrasse.Text);
    l.Ort.set(LOrt.Text);
    l.Telefon.set(LTelefon.Text);
    l.Fax.set(LFax.Text);
    l.Mobil.set(LMobil.Text);
    l.EMail.set(LEmail.Text);
    l.Dienst.set(LDienst.Text);
    e.Homepage.set(Homepage.Text);
    l.Konto.set(LKonto.Text);
    l.BLZ.set(LBLZ.Text);
    l.Bank.set(LBank.Text);
    e.Kontoinhaber.set(LInhaber.Text);

    // Reached only after every field has been stored, so Geschlossen and the automatic save happen
    // only for a complete write-back.
    Geschlossen = true;
    AutoSpeichern(a);
}

// --- season ------------------------------------------------------------------------------

void Grunddaten::Saisonschritt(int schritt) {
    if (!SaisonSpinVisible) return;  // a league kept online takes its season from there
    // The warning appears on the first step after each showing, because FormShow resets the flag.
    if (!saisonHinweisGezeigt_) {
        saisonHinweisGezeigt_ = true;
        a.benutzer.Meldung(
            "Achtung ! Durch das Ändern des Saisonjahres müssen sie auch\r"
            "das Datum bei allen Paarungen anpassen !");
    }
    // The season is changed in the settings right away, not through a control. FormClose skips it
    // for that reason, and cancelling would not undo the step.
    LeI32& saison = a.L().Einstellungen.Saison;
    const int jetzt = saison.get();
    // A step past kSaisonMin or kSaisonMax is ignored, but the text is still refreshed below.
    if ((schritt > 0 && jetzt < kSaisonMax) || (schritt < 0 && jetzt > kSaisonMin))
        saison.set(jetzt + schritt);
    SaisonText = SaisonAnzeige(saison.get());
}

void Grunddaten::SaisonSpinUpClick() { Saisonschritt(+1); }
void Grunddaten::SaisonSpinDownClick() { Saisonschritt(-1); }

// --- game system -------------------------------------------------------------------------

void Grunddaten::SpielSystemEnter() {
    // While variable systems are chosen, the box is disabled, and entering it neither takes the
    // focus nor warns.
    if (!SpielSystem.Enabled) return;
    Fokus = SpielSystem.Name;
    // The warning is for the user's first entry into the box; the focus coming back from the
    // warning itself would otherwise raise it again.
    if (systemHinweisGezeigt_) return;
    const LigaDaten& l = a.L();
    // Only spiel(1, 1) and spiel(2, 1) are checked. If neither is occupied, the flag stays unset,
    // so a later entry into the box checks again.
    if (!l.spiel(1, 1).belegt() && !l.spiel(2, 1).belegt()) return;
    systemHinweisGezeigt_ = true;
    a.benutzer.Meldung(
        "Achtung ! Bei Änderung des Spielsystems kommt es zu Fehlern bei vorhandenen "
        "Paarungen !");
}

// Keeps the two choices opposite: the system box works only for a direct choice, and the selection
// button only for variable systems. Grey text marks the disabled box.
void Grunddaten::SystemBoxZustand() {
    const bool direkt = DirekteWahl.Checked;
    SpielSystem.Enabled = direkt;
    SpielSystem.Schriftfarbe = direkt ? farbe::Schwarz : farbe::Grau;
    SystemeAuswaehlen.Enabled = !direkt;
}

// Both flags are set by hand, so exactly one of the two choices is checked, and the box state
// follows at once.
void Grunddaten::DirekteWahlClick() {
    DirekteWahl.Checked = true;
    Variabel.Checked = false;
    SystemBoxZustand();
}

// Mirrors DirekteWahlClick. The stored setting changes only when FormClose runs.
void Grunddaten::VariabelClick() {
    Variabel.Checked = true;
    DirekteWahl.Checked = false;
    SystemBoxZustand();
}

void Grunddaten::SystemeAuswaehlenClick() {
    if (!SystemeAuswaehlen.Enabled) return;
    // A new form replaces any earlier one held in varSystemForm_. This dialog stays disabled until
    // VarSystemFormGeschlossen runs.
    varSystemForm_ = std::make_unique<VarSystemForm>(a, this);
    Enabled = false;
    varSystemForm_->FormShow();
}

// Selects the box entry whose system number equals slot. With no match the selection stays as it
// was, and with a number listed twice the later entry wins.
void Grunddaten::SystemWaehlen(int slot) {
    for (std::size_t i = 0; i < SystemNummern.size(); ++i)
        if (SystemNummern[i] == slot) SpielSystem.waehlen(static_cast<int>(i));
}

void Grunddaten::VarSystemFormGeschlossen() { Enabled = true; }

// --- quotient ----------------------------------------------------------------------------

void Grunddaten::ExtraQuotientChange(int index) {
    ExtraQuotient.waehlen(index);
    const int art = ExtraQuotient.ItemIndex;
    // Percentages and "none" have no base points; kind 11 keeps the edit as it is.
    if (art == 0 || art == 1)
        QuotientBasisEdit.Enabled = false;
    else if (art >= 2 && art <= 10)
        QuotientBasisEdit.Enabled = true;
    // Only kind 11 shows the factor panel. Every other kind, including no selection, hides it.
    QuotPanelVisible = art == 11;
}

// Index -1 (no selection) and 0 both give the request to choose a calculation.
void Grunddaten::QuotHilfeClick() {
    a.benutzer.Meldung(QuotientBeschreibung(ExtraQuotient.ItemIndex));
}

// Returns whether the key may act on the edit, so that only digits get in. Ctrl+C is allowed,
// Ctrl+V only when TextZuZahl reads the clipboard text as a number, and every other Ctrl
// combination is blocked.
bool Grunddaten::QuotientBasisEditKeyPress(const Taste& t) {
    const bool ziffer = t.zeichen >= '0' && t.zeichen <= '9';
    // Cursor movement, selection and leaving the edit change no text.
    if (t.art == Taste::Andere) return true;
    if (t.strg) {
        if (t.art != Taste::Zeichen) return false;
        if (t.zeichen == 'c' || t.zeichen == 'C') return true;
        if (t.zeichen == 'v' || t.zeichen == 'V')
            return TextZuZahl(a.benutzer.Zwischenablage()) != kKeineZahl;
        return false;
    }
    switch (t.art) {
        case Taste::Zeichen:
        // A key-pad key is judged by its character, the same as a typed key, so only '0' to '9'
        // pass.
        case Taste::Ziffernblock: return ziffer;
        case Taste::Ruecktaste:
        case Taste::Eingabetaste:
        case Taste::Entfernen: return true;
        default: return false;
    }
}

// An empty text is allowed, because FormClose stores it as 0.
bool Grunddaten::QuotientBasisZulaessig(std::string_view text) {
    return text.empty() || TextZuZahl(text) != kKeineZahl;
}

// --- manager page ------------------------------------------------------------------------

bool Grunddaten::StaffelleiterKeyPress(std::string_view name, const Taste& taste) {
    // Every key except Enter passes unchanged. Enter moves the focus to the next field in
    // StaffelleiterFelder and is swallowed. A name that is not in the list lets Enter through.
    if (taste.art != Taste::Eingabetaste) return true;
    const auto felder = StaffelleiterFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (felder[i]->Name == name) {
            Fokus = felder[(i + 1) % felder.size()]->Name;
            return false;
        }
    return true;
}

// --- calendar ----------------------------------------------------------------------------

std::string Grunddaten::FeiertagText(const LigaEinstellungen& e) {
    return FeiertagAnzahlText(EintraegeAmStueck(e));
}

// The dialog stays disabled while the calendar is open. KalenderGeschlossen reverses both flags.
void Grunddaten::ListeEditierenClick() {
    KalenderOffen = true;
    Enabled = false;
}

// Opening counts the entries up to the first free one; the calendar hands back the count of
// every used entry, as it lists them.
void Grunddaten::KalenderGeschlossen() {
    KalenderOffen = false;
    Enabled = true;
    // With names "A", "", "B", opening shows 1 entry and closing the calendar shows 2.
    FeiertagLab = FeiertagAnzahlText(EintraegeBenutzt(a.L().Einstellungen));
}

// --- import ------------------------------------------------------------------------------

void Grunddaten::DatenImportierenClick() {
    // Only the answer Ja continues. Any other answer leaves everything unchanged.
    if (a.benutzer.Frage("Wollen Sie die Stammdaten aus einer\randeren Liga importieren ?",
                         Knoepfe::JaNein) != Antwort::Ja)
        return;
    // No chosen file returns without a change.
    const auto datei = a.benutzer.DateiOeffnen(a.pfade.Pfad_Files, "*.Lga (Liga Datei)|*.Lga");
    if (!datei) return;
    // The other league goes into a buffer of its own; the current one changes only after
    // the whole file was read as a league.
    auto andere = std::make_unique<LigaDaten>();
    // Any status other than Ok aborts before a single setting of the current league is touched.
    if (LigaDateiLesen(*datei, *andere) != Lesestatus::Ok) {
        a.benutzer.Fehler("Die Datei konnte nicht geladen werden !");
        return;
    }
    const LigaEinstellungen& q = andere->Einstellungen;
    LigaEinstellungen& z = a.L().Einstellungen;
    // Only the listed settings are taken over. The holidays, Ergebniseingabe, the three quotient
    // factors, ErsatzPktWerten, Kontoinhaber and IsLive keep their current values.
    z.Staffelleiter = q.Staffelleiter;
    z.Region = q.Region;
    z.Liga = q.Liga;
    z.Saison = q.Saison;
    z.MinEinzel = q.MinEinzel;
    z.MinDoppel = q.MinDoppel;
    z.Spielsystem = q.Spielsystem;
    z.LigaMarke1 = q.LigaMarke1;
    z.SystemVariabel = q.SystemVariabel;
    std::copy(std::begin(q.VarSysteme), std::end(q.VarSysteme), std::begin(z.VarSysteme));
    z.AutoSaetze = q.AutoSaetze;
    z.FreieReihenfolge = q.FreieReihenfolge;
    z.Homepage = q.Homepage;
    z.GebDatumPflicht = q.GebDatumPflicht;
    z.MatrixDatei = q.MatrixDatei;
    z.PersHTML = q.PersHTML;
    z.Nummerierung = q.Nummerierung;
    z.ExtraQuotient = q.ExtraQuotient;
    z.LigaMarke2 = q.LigaMarke2;
    z.Punkte = q.Punkte;
    z.Trennlinie = q.Trennlinie;
    z.TabSort = q.TabSort;
    z.QuotientBasis = q.QuotientBasis;
    z.SplNummer = q.SplNummer;
    z.HTMLLoeschen = q.HTMLLoeschen;
    z.SplNamen = q.SplNamen;
    z.EinzelErgebWerten = q.EinzelErgebWerten;
    z.SpielNrAnzeigen = q.SpielNrAnzeigen;
    z.SplNummerPrefix = q.SplNummerPrefix;
    z.SpielNrPrefix = q.SpielNrPrefix;
    z.Gebuehr = q.Gebuehr;
    // Reloads the controls so they show the imported values. Without this, FormClose would write
    // the old control contents back over the import.
    SteuerelementeLaden();
    a.benutzer.Meldung("Die Daten wurden erfolgreich importiert !");
}

// --- help texts --------------------------------------------------------------------------

void Grunddaten::HilfeClick(GrunddatenHilfe h) { a.benutzer.Meldung(HilfeText(h)); }

// Each case returns its lines joined by '\r'. A value outside the listed cases falls out of the
// switch and gives an empty string.
std::string Grunddaten::HilfeText(GrunddatenHilfe h) {
    switch (h) {
        case GrunddatenHilfe::Ligabezeichnung:
            return Zeilen({"Die Angabe der Ligabezeichnung erscheint bei den",
                           "Ausdrucken im Formularkopf. Beispiel :", "",
                           "-->     Schüler - Kreisliga Ost"});
        case GrunddatenHilfe::Region:
            return Zeilen({"Die Angabe der Region, bzw. des Bezirks erscheint bei",
                           "den Ausdrucken im Formularkopf. Beispiel :", "",
                           "-->     Bezirk Braunschweig - Northeim/Osterode"});
        case GrunddatenHilfe::Saison:
            return Zeilen({"Die Angabe der aktuellen Saison erscheint bei",
                           "den Ausdrucken im Formularkopf."});
        case GrunddatenHilfe::PersDaten:
            return Zeilen(
                {"Hier kann ausgewählt werden, welche persönlichen Daten des Staffelleiters",
                 "und der Mannschaftsführer in den HTML-Seiten angezeigt werden sollen."});
        case GrunddatenHilfe::Nummerierung:
            return Zeilen({"Bitte geben Sie hier an, wie die Teams nummeriert werden sollen.", "",
                           "z.B. TUS Bergfelden IV", "oder  TUS Bergfelden 4"});
        case GrunddatenHilfe::Spielernummern:
            return Zeilen({"Wenn Sie die offiziellen Spielernummern (Spielerpass) für die",
                           "Spieler eingeben wollen, muss diese Option eingeschaltet sein.", "",
                           "Der Präfix dient als Vorbelegung für die Nummerneingabe."});
        case GrunddatenHilfe::Spielnummern:
            return Zeilen(
                {"Mit dieser Funktion haben Sie die Möglichkeit, die Spielnummern nicht standard-",
                 "mäßig mit 1, 2, 3, ... zu nummerieren, sondern eine individuelle Nummerierung",
                 "anzugeben", "", "So ist zum Beispiel eine Spielnummer wie KlWe001 möglich."});
        case GrunddatenHilfe::Spielsystem:
            return Zeilen(
                {"Die richtige Angabe des Spielsystems ist wichtig.",
                 "Sie kann später nicht mehr ohne Datenverlust geändert werden.", "",
                 "Es besteht grundsätzlich die Wahl zwischen einem festen Spielsystem (Direkte "
                 "Wahl)",
                 "und einem dynamischen System (Variables System) :", "",
                 "Direkte Wahl : Das ausgewählte System wird unveränderbar für alle Spiele "
                 "verwendet",
                 "",
                 "Variabel : Über diese Option steht Ihnen eine Liste zur Verfügung, über die Sie "
                 "auswählen",
                 "  können, welche Systeme für welche Paarung zur Auswahl stehen sollen. Diese Art "
                 "der Systemwahl",
                 "  wird beispielsweise im Bezirksverband Braunschweig verwendet (für Schüler), in "
                 "dem einer",
                 "  Mannschaft frei gestellt ist, ob Sie zu einem Spiel mit 3 oder 4 Spielern "
                 "antritt."});
        case GrunddatenHilfe::Punkterechnung:
            return Zeilen({"An dieser Stelle hat man die Möglichkeit verschiedene",
                           "Punkterechnungen für die Spielergebnisse auszuwählen.", "",
                           "Sieg / Unentschieden / Niederlage / Kampflos"});
        case GrunddatenHilfe::Basispunkte:
            return Zeilen({"Bitte wählen sie hier aus, ob bei den Teamstatistiken für",
                           "jeden Spieler ein bestimmter Quotient ermittelt werden soll.", "",
                           "Die Basispunkte werden hinzu addiert."});
        case GrunddatenHilfe::Tabellensortierung:
            return Zeilen(
                {"Mit dieser Option kann eingestellt werden wie die Tabelle sortiert werden "
                 "soll : ",
                 "", "Pl.Pkt -> Pluspunkte", "Diff.Pkt -> Differenz Punkte",
                 "Pl.Spl -> Gewonnene Spiele", "Diff.Spl -> Differenz Spiele",
                 "Dir.Vgl. -> Direkte Vergleich", "Diff.Satz -> Satzdifferenz"});
        case GrunddatenHilfe::AlteHTMLDateien:
            return Zeilen({"Wenn Sie möchten, daß vor jedem erstellen von HTML Seiten die",
                           "alten Seiten gelöscht werden, wählen Sie diese Option."});
        case GrunddatenHilfe::Einzelergebnisse:
            return Zeilen(
                {"Wenn Einzelergebnisse trotz Kampfloswertung eines kompletten Spieles",
                 "gewertet werden sollen, muss dies hier ausgewählt werden.", "",
                 "Achtung ! Die Ergebnisse werden nur gewertet, wenn das eigentliche Spiel",
                 "mit einem gültigen Ergebnis abgeschlossen wird (oder \"Spiel so werten\") !"});
        case GrunddatenHilfe::Trennlinie:
            return Zeilen(
                {"Mit dieser Funktion kann eine Trennung innerhalb der Spielplänen eingefügt",
                 "werden. Die Trennung kann entwerder für jede Woche oder für jeden Monat",
                 "erfolgen.", "",
                 "Achtung !! Diese Funktion kann unter Word und der Internen-Statistikausgabe",
                 "zu Fehldarstellungen kommen (bei Spielverlegungen)."});
        case GrunddatenHilfe::Geburtsdatum:
        case GrunddatenHilfe::Ersatzspieler:
            return Zeilen(
                {"Mit dieser Option können Sie einstellen, dass die Spiele von Ersatzspielern,",
                 "die in der gleichen Staffel auch Stammspieler sind, in den Statistiken",
                 "gewertet werden sollen (Standard), oder ob diese ausgeblendet werden sollen.", "",
                 "Wenn diese ausgeblendet werden, beachten Sie bitte, dass es bei den Team-",
                 "statistiken des Teams, wo der Spieler Ersatz spielt zu Fehlern kommt, da der "
                 "Spieler",
                 "dort auch ausgeblendet wird."});
        case GrunddatenHilfe::Terminkalender:
            return Zeilen(
                {"Mit dieser Funktion haben Sie die Möglichkeit, relevante Feiertage, Ferien und "
                 "sonstige",
                 "Termine einzutragen. Diese Tage werden dann beim Spielplan mit angezeigt."});
        case GrunddatenHilfe::Gebuehr:
            return Zeilen(
                {"Tragen Sie hier den Betrag ein, der für Spielverlegungen angesetzt ist.",
                 "Der Betrag wird automatisch beim Generieren des entsprechenden "
                 "Dokumentes eingesetzt."});
        case GrunddatenHilfe::Staffelleiter:
            return Zeilen({"Die persönlichen Daten des Staffelleiters erscheint",
                           "automatisch bei den Ausdrucken im Formularkopf.", "",
                           "Die Bankdaten werden nur für die Generierung des Briefes für",
                           "die Spielverlegungsgebühr benötigt."});
        case GrunddatenHilfe::Homepage:
            return Zeilen({"Bitte tragen Sie hier die Adresse ein, unter der die Statistiken",
                           "im Internet zu finden sind. Sollten Sie keinen Export für das",
                           "Internet machen, lassen Sie das Feld bitte frei."});
    }
    return {};
}

// art is the ExtraQuotient index, where -1 means no selection.
std::string Grunddaten::QuotientBeschreibung(int art) {
    switch (art) {
        case -1:
        case 0: return "Bitte wählen sie eine Berechnung aus !";
        case 1:
            return Zeilen({"Prozentualer Spielgewinn", "",
                           "Über diese Einstellung wird der prozentuale",
                           "Spielgewinn jedes Spielers errechnet."});
        case 2:
            return Zeilen(
                {"Bayrischer Quotient (9-6-4)", "",
                 "2 Paarkreuze :", "(Siege 1.PK * 8) + (Siege 2.PK * 5)", "",
                 "3 Paarkreuze :", "(Siege 1.PK * 9) + (Siege 2.PK * 6) + (Siege 2.PK * 4)", "",
                 "Berechnung nach Gegnerposition :",
                 "(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"});
        // Kind 3 and the 3-Paarkreuze part of kind 4 share the kTTVWH lines, so a change to them
        // shows in both texts.
        case 3: return Zeilen({"TTVWH Bilanzzahlen", "", kTTVWH1, kTTVWH2, kTTVWH3});
        case 4:
            return Zeilen(
                {"Schleswig Holstein", "", "2 Paarkreuze :",
                 "    (Siege 1.PK * 2) - (Nied. 1.PK * 1)", "+ (Siege 2.PK * 1) - (Siege 2.PK * 1)",
                 "", "3 Paarkreuze :", kTTVWH1, kTTVWH2, kTTVWH3, "",
                 "Berechnung nach Gegnerposition :", "    (Siege 1.Pos * 4) - (Nied. 1.Pos * 1)",
                 "+ (Siege 2.Pos * 3) - (Nied. 2.Pos * 1)",
                 "+ (Siege 3.Pos * 2) - (Nied. 3.Pos * 1)",
                 "+ (Siege 4.Pos * 1) - (Nied. 4.Pos * 1)", "",
                 "Zusätzlich : (*20)  (/Anzahl Spiele)", "Zusätzlich bei Gegnerposition : *(2/3)"});
        case 5:
            return Zeilen({"Hessisches PKSystem", "",
                           "3 Paarkreuze :", "    (Siege 1.PK * 3) - (Nied. 1.PK * 1)",
                           "+ (Siege 2.PK * 2) - (Nied. 2.PK * 1)",
                           "+ (Siege 3.PK * 2) - (Nied. 3.PK * 2)"});
        case 6:
            return Zeilen(
                {"Bayrischer Quotient (10-6-3)", "",
                 "2 Paarkreuze :", "(Siege 1.PK * 8) + (Siege 2.PK * 5)", "",
                 "3 Paarkreuze :", "(Siege 1.PK * 10) + (Siege 2.PK * 6) + (Siege 2.PK * 3)", "",
                 "Berechnung nach Gegnerposition :",
                 "(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"});
        case 7:
            return Zeilen({"9-6-4 / 10-8-6-4 Quotient", "", "3 Paarkreuze :",
                           "(Siege 1.PK * 9) + (Siege 2.PK * 6) + (Siege 2.PK * 4)", "",
                           "Berechnung nach Gegnerposition :",
                           "(Pos1 * 10) + (Pos2 * 8) + (Pos3 * 6) + (Pos3 * 4)"});
        // Kinds 8 and 9 differ only in their title line and share BezirkIIZeilen for everything
        // below it.
        case 8: return Zeilen({"TTVSH - Bezirk II Jugend", "", BezirkIIZeilen()});
        case 9: return Zeilen({"Süddeutscher TTV", "", BezirkIIZeilen()});
        case 10:
            return Zeilen(
                {"TTVSH - Bezirk IV", "", "2 Paarkreuze :",
                 "   (Siege 1.PK * 2) - (Nied. 1.PK * 1) + (Siege 2.PK * 1) - (Nied. 2.PK * 2)", "",
                 "4 Positionen (Werner-Scheffler) :",
                 "   (Siege gegen ob.PK * 2) - (Nied. gegen ob.PK * 1) + (Siege gegen un.PK * 1) "
                 "- (Nied. gegen un.PK * 2)",
                 "", "3 Paarkreuze :",
                 "   (Siege 1.PK * 3) - (Nied. 1.PK * 1) + (Siege 2.PK * 2) - (Nied. 2.PK * 2) + "
                 "(Siege 3.PK * 1) - (Nied. 3.PK * 3)",
                 "->   * (Anzahl Spiele) / 20     ->     + Grundpunktzahl"});
        // Kind 11 and any value outside 0 to 10 get this text.
        default: return "-- Keine Informationen zu diesem Quotienten vorhanden --";
    }
}

}  // namespace zemo
