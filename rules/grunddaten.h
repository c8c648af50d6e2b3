#pragma once
// The base-data dialog: names and season of the division, its game system and scoring,
// display options and the division manager's address. Every control shows one field of the
// league settings; closing stores them all and writes the autosave copy.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class VarSystemForm;

constexpr int kSaisonMin = 2001;
constexpr int kSaisonMax = 2098;

// The "?" buttons beside the controls (the quotient box has its own, see QuotHilfeClick).
enum class GrunddatenHilfe {
    Ligabezeichnung,
    Region,
    Saison,
    PersDaten,
    Nummerierung,
    Spielernummern,
    Spielnummern,
    Spielsystem,
    Punkterechnung,
    Basispunkte,
    Tabellensortierung,
    AlteHTMLDateien,
    Einzelergebnisse,
    Trennlinie,
    Geburtsdatum,
    Ersatzspieler,
    Terminkalender,
    Gebuehr,
    Staffelleiter,
    Homepage,
};

class Grunddaten {
public:
    explicit Grunddaten(Anwendung& a);
    ~Grunddaten();

    // --- what the view shows ------------------------------------------------------------
    std::string Caption = "ZEMO - Stammdaten";
    std::vector<std::string> Seiten{"Ligadaten", "Spielsystem", "Optionen", "Staffelleiter"};
    int Seite = 0;             // index into Seiten
    std::string Fokus;         // Name of the control that has the focus
    bool Geschlossen = false;  // the dialog should close now
    bool Enabled = true;       // false while the systems dialog or the calendar is open

    // Ligadaten
    Eingabefeld Liga, Region;
    std::string SaisonCaption = "Saison";
    std::string SaisonText;  // "2026/2027"
    bool SaisonSpinVisible = true;
    Auswahlbox PersHTMLBox, Nummerierungbox, SplNummerBox, SpielNrBox, ErgebeingabeBox;
    Eingabefeld SplNummerPrefix, SpielNrEdit;

    // Spielsystem
    Auswahlbox SpielSystem;
    std::vector<int> SystemNummern;  // catalogue slot of each entry of SpielSystem
    Optionsfeld DirekteWahl, Variabel;
    Schaltflaeche SystemeAuswaehlen;
    Auswahlbox PunkteBox, TabSortBox, ExtraQuotient;
    Eingabefeld QuotientBasisEdit;
    bool QuotPanelVisible = false;  // the three factors, for quotient kind 11 only
    Eingabefeld QuotErfolgEdit, QuotSiegEdit, QuotPosEdit;

    // Optionen
    Auswahlbox HTMLLoschBox, SplNamenBox, EinzelErgebWertenBox, TrennlinieBox, GebDatBox,
        ErsatzPktWertenBox;
    std::string FeiertagCaption = "Terminkalender";
    std::string FeiertagLab;
    Schaltflaeche ListeEditieren;
    Eingabefeld GebuehrEdit;

    // Staffelleiter
    Eingabefeld LName, LVName, LStrasse, LOrt, LTelefon, LFax, LMobil, LEmail, LDienst, Homepage,
        LKonto, LBLZ, LBank, LInhaber;

    Schaltflaeche DatenImportieren;

    // The systems dialog while it is open or after it closed, until the next opening.
    VarSystemForm* varSystemForm() { return varSystemForm_.get(); }
    bool KalenderOffen = false;

    // --- handlers -----------------------------------------------------------------------
    void FormShow();
    // Stores every field, then writes the autosave copy. False when a factor is not a
    // number: the dialog stays open and nothing is saved.
    void FormClose();  // stores the fields; a wrong factor keeps the dialog open
    void ZuruckClick() { FormClose(); }

    // The spin buttons change the league's season at once (2001..2098).
    void SaisonSpinUpClick();
    void SaisonSpinDownClick();

    // The user enters the system box: the warning about existing pairings, once per opening.
    void SpielSystemEnter();
    void DirekteWahlClick();
    void VariabelClick();
    void SystemeAuswaehlenClick();  // opens the systems dialog; see varSystemForm()

    void ExtraQuotientChange(int index);
    void QuotHilfeClick();
    // True when the key goes into the base-points edit. Keys that type nothing (the cursor
    // keys, Home, End, Tab) always do; what they could not refuse, QuotientBasisZulaessig does.
    bool QuotientBasisEditKeyPress(const Taste& taste);
    // Whether the base-points edit may hold `text`: empty or a whole number. Every change of
    // the edit (typed, pasted, dropped) must leave such a text, so that closing never stores
    // the mark of a non-number.
    static bool QuotientBasisZulaessig(std::string_view text);

    // Return in an edit of the "Staffelleiter" page moves on to the next one; the key is
    // swallowed then (false).
    bool StaffelleiterKeyPress(std::string_view name, const Taste& taste);

    void ListeEditierenClick();  // the calendar dialog opens; KalenderOffen until it closes
    void KalenderGeschlossen();

    void DatenImportierenClick();

    void HilfeClick(GrunddatenHilfe h);

    // --- called by the systems dialog ---------------------------------------------------
    void SystemWaehlen(int slot);  // selects the entry of catalogue slot `slot`
    void VarSystemFormGeschlossen();

    // --- texts --------------------------------------------------------------------------
    static std::string HilfeText(GrunddatenHilfe h);
    static std::string QuotientBeschreibung(int art);
    // "- Keine Einträge vorhanden -" or "<n> Einträge vorhanden".
    static std::string FeiertagText(const LigaEinstellungen& e);
    // The edits of the "Staffelleiter" page in focus order.
    std::vector<Eingabefeld*> StaffelleiterFelder();

private:
    void SteuerelementeLaden();
    void SystemBoxZustand();
    void Saisonschritt(int schritt);

    Anwendung& a;
    bool saisonHinweisGezeigt_ = false;
    bool systemHinweisGezeigt_ = false;
    std::unique_ptr<VarSystemForm> varSystemForm_;
};

// A factor as the user writes it: decimal "," as separator, optional sign and exponent,
// blanks around it allowed. Nothing for any other text.
std::optional<double> DezimalZahl(std::string_view text);
// A number in general format with `stellen` significant digits and "," ("2,4", "0,04",
// "1,235E5").
std::string ZahlAllgemein(double wert, int stellen = 4);

}  // namespace zemo
