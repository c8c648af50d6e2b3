#pragma once
// The match report dialog "Spiel bearbeiten": a new pairing or one match slot of a half with
// its date, time and flags, both rosters with line-up and doubles, the results grid, walkover
// and quick score ("Meldekopf"), the report text, and saving everything into the match slot.
// The dialog works on the record: what it shows lives here as plain data until it is saved.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "results/ergebnis_raster.h"
#include "teams/team.h"

namespace zemo {

class NeuerSpieler;
class SpielerNeuSort;

enum class SpielEigModus {
    NeuePaarung,     // slot 0: the pairing is created when the dialog is saved
    Eingeschraenkt,  // a team without players: only "Spieldaten"
    Voll,
};

// The four tabs.
enum SpielEigSeite : int {
    kSeiteSpieldaten = 0,
    kSeiteAufstellung = 1,
    kSeiteErgebnisse = 2,
    kSeiteBericht = 3,
};

inline constexpr const char* kSpielEigHilfeTitel[4] = {
    "Spielpaarung editieren - Spieldaten", "Spielpaarung editieren - Aufstellung",
    "Spielpaarung editieren - Ergebnisse", "Spielpaarung editieren - Spielbericht"};

inline constexpr const char* kSpielEigHilfe[4] = {
    "Spielpaarung editieren - Spieldaten\r\r"
    "Hier werden Heim- und Gastmannschaft, Datum und Uhrzeit der Paarung festgelegt.\r"
    "Kampflos gegen : Wird das ganze Spiel kampflos gewertet, hier die Mannschaft wählen,\r"
    "     die nicht angetreten ist. Aufstellung und Ergebnisse sind dann gesperrt.\r"
    "Meldekopf : Steht nur das Endergebnis fest, kann es hier eingetragen werden.\r"
    "Heimrecht tauschen : Tauscht Heim- und Gastmannschaft; Aufstellung und Ergebnis\r"
    "     werden dabei zurückgesetzt.",
    "Spielpaarung editieren - Aufstellung\r\r"
    "Die markierten Spieler bilden in der Reihenfolge der Liste die Aufstellung\r"
    "(Position 1, 2, 3, ...). Darunter werden die Doppel gewählt.\r"
    "Optionen : Neue Spieler, Kampflosspieler, Spieler neu einlesen und die\r"
    "     Reihenfolge der Spieler für dieses Spiel.",
    "Spielpaarung editieren - Ergebnisse\r\r"
    "Je Spiel wird das Ergebnis in Sätzen (z.B. 3:1) oder Satz für Satz eingetragen\r"
    "(+9 = Satz für das Heimteam, der Gegner hat 9 Punkte; -9 = Satz für das Gastteam).\r"
    "KL : Das Spiel wird kampflos gewertet.   Agg : Das Spiel wurde aufgegeben.\r"
    "Optionen : Ein abgebrochenes Spiel kann mit dem aktuellen Stand gewertet werden.",
    "Spielpaarung editieren - Spielbericht\r\r"
    "Hier können Spielbeginn, Spielende, die Unterschriften und ein freier Text zum\r"
    "Spiel erfasst werden. Der Text wird mit \"Bericht speichern\" gesichert.\r"
    "Bestätigung vom Staffelleiter : Der Spielbericht wurde geprüft."};

// The messages of the dialog.
namespace spiel_eig_text {
inline constexpr const char* kKeineSpieler =
    "Bei mindestens einem der Vereine sind noch keine Spieler eingetragen !";
inline constexpr const char* kBereichGesperrt =
    "Dieser Bereich steht nur zur Verfügung für :\r\r- Gespeicherte Spiele\r- Teams mit "
    "mindestens einem Spieler";
inline constexpr const char* kDatumMin =
    "Das Datum unterschritt das minimale Datum und wurde zurückgesetzt !";
inline constexpr const char* kDatumMax =
    "Das Datum überschritt das maximale Datum und wurde zurückgesetzt !";
inline constexpr const char* kUhrzeitUngueltig = "Die Uhrzeit ist nicht gültig !";
inline constexpr const char* kKeinePaarung = "Es konnte keine neue Paarung aufgenommen werden !!";
inline constexpr const char* kMehrfach =
    "Achtung ! Diese Paarungen gibt es jetzt mehrfach im Datenbestand !";
inline constexpr const char* kNochEinePaarung =
    "Der Paarung wurde aufgenommen.\rWollen sie noch eine Paarung hinzufügen ?";
inline constexpr const char* kSpielLoeschen = "Soll die Paarung wirklich gelöscht werden ?";
inline constexpr const char* kErgebnisLoeschen = "Sollen die Punkte wieder zurückgesetzt werden ?";
inline constexpr const char* kNeuEinlesen =
    "Wollen sie die Spieler neu einlesen ?\rDadurch wird die aktuelle Aufstellung "
    "zurückgesetzt.";
inline constexpr const char* kKampflosFrage =
    "Soll diesem Team ein neuer Kampflosspieler hinzugefügt werden ?";
inline constexpr const char* kKampflosHinzu = "Der Kampflosspieler wurde hinzugefügt !";
inline constexpr const char* kKaderVoll =
    "Leider ist kein Platz mehr frei (Max 30 Spieler pro Team) !";
inline constexpr const char* kSlotsVoll = "Leider ist kein Platz mehr frei (Max. 250 Spieler) !";
inline constexpr const char* kHeimrechtFrage =
    "Wollen Sie wirklich das Heimrecht tauschen ?\rHierbei werden die Aufstellung und das "
    "Ergebnis dieses Spieles zurück gesetzt !";
inline constexpr const char* kWochentagFrage =
    "Soll der Wochentag an das neue Heimteam angepasst werden ?";
inline constexpr const char* kDatumFehler = "Es trat ein Fehler beim Setzen des neuen Datums auf !";
inline constexpr const char* kHeimrechtGetauscht = "Das Heimrecht wurde getauscht !";
inline constexpr const char* kRueckspielGetauscht = "Auch das Rückspiel wurde getauscht !";
inline constexpr const char* kBerichtGespeichert = "Der Bericht wurde gespeichert !";
inline constexpr const char* kBerichtNichtGespeichert =
    "Der Bericht konnte nicht gespeichert werden !";
inline constexpr const char* kBerichtLoeschen = "Soll der Bericht wirklich gelöscht werden ?";
inline constexpr const char* kAbbruch = "Das Spiel wird hiermit mit dem aktuellen Stand gewertet !";
inline constexpr const char* kStandard = "Die Werte werden nun standardmäßig angewendet.";
inline constexpr const char* kKampflosVorRegulaer =
    "Ein Kampflosspieler darf  normalerweise nicht vor einem regulären Spieler stehen !";
inline constexpr const char* kKampflosHinweis = "Eingetragene Einzelergebnisse werden gewertet !";
inline constexpr const char* kUnbekannterFehler = "Es liegt ein unbekannter Fehler vor !";
}  // namespace spiel_eig_text

// The postponement-fee letter the caller writes: match, side (1 home, 2 away) and recipient
// (0 "Mannschaftsführer", 1 "Abteilungsleiter").
struct GebuehrAnforderung {
    int runde = 0;
    int slot = 0;
    int seite = 0;
    int empfaenger = 0;
};

// A disabled panel that covers the line-up and results tabs of a walkover or quick score.
struct AbdeckPanel {
    bool Sichtbar = false;
    std::string Titel;  // "Kampflos" / "Meldekopf"
    std::string Text;
};

// One side's match roster and its selectors.
struct KaderSeite {
    // The roster list: player slots in list order, packed, 0 ends it. Its order is the
    // players' strength order for this match.
    u8 Einsatz[kKaderPlaetze] = {};
    bool Gespeichert = false;  // taken from the roster stored with the match
    // The list as the lines show it; the re-sort dialog writes Einsatz before it says so.
    u8 Angezeigt[kKaderPlaetze] = {};

    std::vector<std::string> Zeilen;  // line i shows entry i+1
    std::vector<bool> Ausgewaehlt;    // the multi-selection: the line-up in list order
    // Doubles d (0..2), player i (0..1): the selector's item, 0 the blank item, p >= 1
    // roster entry p.
    std::array<std::array<int, 2>, 3> Doppel{};
    std::vector<std::string> DoppelItems;  // the blank item followed by the lines

    bool OptionenOffen = false;
    std::string OptionenCaption;  // "Optionen >>" / "Schließen <<", mirrored for the away side
    Steuerung NeuerSpielerKnopf, KampflosKnopf, NeuEinlesenKnopf, NeuSortierenKnopf;

    int Anzahl() const;  // number of roster entries
    // The player slots of the selected entries, in list order.
    std::vector<int> Aufstellung() const;
    // The player chosen in a doubles selector; 0 for the blank item.
    int DoppelSpieler(int d, int i) const;
};

// What the match report dialog shows. The dialog starts afresh by assigning an empty one,
// so every field added here is reset when the dialog opens again.
struct SpielEigAnsicht {
    std::string Caption;
    SpielEigModus Modus = SpielEigModus::NeuePaarung;
    int Slot = 0;  // 0 while the pairing is new
    int Seite = kSeiteSpieldaten;
    bool Geschlossen = false;  // the view closes and the results overview refreshes

    Steuerung SpielLoeschen, ErgebnisLoeschen, HeimrechtTauschen, Speichern, BerichtLoeschen,
        BerichtMemo, Gebuehr;

    // Game system (with variable systems only).
    bool VarSystemSichtbar = false;
    std::vector<std::string> VarSystemItems;
    int VarSystemIndex = -1;

    // Date picker and time.
    double Datum = 0, DatumMin = 0, DatumMax = 0;
    std::string Wochentag;      // "Montag," ...
    std::string FeiertagArt;    // "Achtung Feiertag !", "Achtung Ferien !", ...; "" none
    std::string FeiertagZeile;  // red: "Diese Paarung und ... liegen auf einem Tag !"
    bool DatumKorrigiert = false;
    std::string UhrZeit;  // at most 5 characters

    // Teams: the blank item and every occupied team slot.
    std::vector<std::string> TeamItems;
    int HeimIndex = 0, GastIndex = 0;
    Steuerung HeimVrnBox, AuswVrnBox;

    // Walkover and quick score.
    std::vector<std::string> KampflosItems{" ", "Heimteam", "Auswärtsteam", "Beide Mannschaften"};
    int KampflosIndex = 0;
    std::string KampflosHinweis = spiel_eig_text::kKampflosHinweis;
    std::vector<std::string> MeldekopfItems;  // blank, "0" .. KampflosSpiele
    int MeldekopfHIndex = 0, MeldekopfAIndex = 0;

    // Flags and fields stored with the match.
    bool Verlegt = false, VerlegtUnbekannt = false, HeimrechtGetauscht = false,
         SpielstaetteGewechselt = false, NichtAngetreten = false, Umgewertet = false;
    bool AbbruchBox = false;  // "Das Spiel so werten, wie es jetzt steht"
    std::string SpielNr;      // at most 3 characters
    std::string SpielNrPrefix;
    Steuerung SpielNrBox;
    double Spielbeginn = 0, Spielende = 0;
    bool EinheitTrikotHeim = false, EinheitTrikotGast = false, Spielfeldbanden = false,
         Zaehlgeraete = false;
    bool Bestaetigt = false;  // "Bestätigung vom Staffelleiter"
    std::string BerichtUnterHeim, BerichtUnterGast, BerichtUnterSR;  // at most 30 characters
    std::string BerichtAcceptHeim, BerichtAcceptGast;                // read-only
    std::string BerichtText;                                         // the report memo

    // Line-up tab.
    std::array<KaderSeite, 2> Kader;  // index 0 home, 1 away
    std::array<bool, 3> DoppelSichtbar{};
    bool DoppelAuswahlOeffnen = false;  // "Doppel automatisch einstellen" was clicked

    // Results tab.
    ErgebnisRaster Raster;
    bool ErgebnisOptionenOffen = false;
    std::string InputTypeCaption;  // "Satzergebnisse >>" / "Endergebnis >>"
    std::string SatzKopf;          // shown with the set panel

    AbdeckPanel Abdeckung;  // over the line-up and results tabs

    // Fee panel "Gebühr für Verlegung einfordern".
    bool GebuehrOffen = false;
    std::string GebuehrBetrag;  // at most 5 characters
    std::vector<std::string> EmpfaengerItems{"Mannschaftsführer", "Abteilungsleiter"};
    int EmpfaengerIndex = 0;

    // Working flags.
    bool TeamsHabenSpieler = false;
    bool AufstellungUnvollstaendig = false;
    bool ErgebnisUnvollstaendig = false;
};

class SpielEig : public SpielEigAnsicht {
public:
    // runde 1 Hinrunde / 2 Rückrunde (for a new pairing the half the results overview shows),
    // slot 1..140 or 0 for a new pairing. Opens the dialog.
    SpielEig(Anwendung& a, int runde, int slot);
    ~SpielEig();
    SpielEig(const SpielEig&) = delete;
    SpielEig& operator=(const SpielEig&) = delete;

    int Runde = 1;  // kept when the dialog opens again on another slot

    // --- handlers --------------------------------------------------------------------------
    void TabClick(int seite);  // the four tab buttons; refused outside the full mode
    void HilfeClick();

    void DatumChange(double datum);
    void UhrZeitChange(const std::string& text);
    void UhrZeitExit();
    void HeimVrnBoxChange(int index);
    void AuswVrnBoxChange(int index);
    void VarSystemBoxChange(int index);
    void KampflosBoxChange(int index);
    void MeldekopfBoxHChange(int index);
    void MeldekopfBoxAChange(int index);
    void SpielNrChange(const std::string& text);

    // Line-up (seite 0 home, 1 away; zeile 0-based).
    void KaderListeClick(int seite, int zeile, bool ausgewaehlt);
    void DoppelChange(int seite, int d, int i, int item);  // d 0..2, i 0..1
    void OptionenClick(int seite);
    std::unique_ptr<NeuerSpieler> NeuerSpielerClick(int seite);
    void KampflosspielerClick(int seite);
    void SpielerNeuEinlesenClick(int seite);
    std::unique_ptr<SpielerNeuSort> NeuSortierenClick(int seite);
    void DoppelAutomatischClick();
    // Sets side seite's (1 home, 2 away) doubles selectors to the roster entries holding the
    // given players; a player not in the roster leaves its selector as it is.
    void DoppelUebernehmen(int seite, const std::array<std::array<int, 2>, 3>& paare);

    // Results grid.
    void ErgebnisChange(int k, const std::string& text);
    void SatzChange(int k, int j, const std::string& text);
    void KLClick(int k, bool angehakt);
    void AggClick(int k, bool angehakt);
    void ChangeInputTypeButtonClick();
    void AutoSaetzeClick(bool an);
    void FreieReihenfolgeClick(bool an);
    void AbbruchBoxClick(bool angehakt);
    void ErgebnisOptionenClick();
    void AlsStandardSpeichernClick();

    // Buttons below the tabs.
    void Zuruck2Click();       // save and close
    void SpeedButton1Click();  // "Abbrechen"
    void SpieLoschClick();
    void ErgebLoschButClick();
    void HeimrechtButClick();

    // Fee.
    void GebuehrClick();
    std::optional<GebuehrAnforderung> VonHeimteamClick();
    std::optional<GebuehrAnforderung> VonAuswaertsteamClick();
    void GebuehrAbbrechenClick();

    // Report text.
    void BerichtSpeichernClick();
    void BerichtLoeschenClick();

    // The team label of a side (0 home, 1 away) as the team lists show it.
    std::string TeamLabel(int seite) const;
    // Team slot of a team list item; 0 for the blank item.
    int TeamSlot(int index) const;

private:
    Anwendung& a;
    SystemParameter sys_;         // the system of this dialog; a.system changes under it
    std::vector<int> teamSlots_;  // team slot of each team list item
    std::vector<int> systemNr_;   // catalogue slot of each VarSystemBox item
    bool laden_ = false;          // the dialog fills its controls; change handlers wait
    int letzteTeamListe_ = 0;

    // Opening, tabs and the buttons below them (spiel_eig.cpp).
    void Oeffnen(int slot);
    void SystemLaden(int n);
    void TeamListenFuellen();
    void SpeichernSichtbar();
    void AbdeckungPruefen();
    int TeamDerSeite(int seite) const;
    bool MeldekopfKomplett() const;
    void HeimrechtTauschenIn(int h, int s);

    // "Spieldaten" and the fee (spiel_eig_spieldaten.cpp).
    double DatumKlemmen(double d) const;
    void DatumZeigen();
    void FelderLaden(const SpielDaten& m);
    bool UhrzeitPruefen();
    std::optional<GebuehrAnforderung> GebuehrEinfordern(int seite);

    // "Aufstellung" (spiel_eig_aufstellung.cpp).
    void KaderAufbauen(int seite, bool meldenWechsel);
    void KaderAusKader(int seite);
    void ZeilenAufbauen(int seite);
    void Vorauswahl(int seite, const SpielDaten* m);
    void DoppelPruefen(int seite);
    std::string NameText(int p) const;
    std::string KaderZeile(int seite, int p) const;

    // "Ergebnisse" (spiel_eig_ergebnisse.cpp).
    void LabelsSetzen();
    void KLAutomatisch();
    bool SpielBekannt(int k);  // a grid row the handlers can name

    // Saving (spiel_eig_speichern.cpp).
    void NeuePaarungSpeichern();
    void SpielSpeichern();
    void SpielFelderSpeichern(SpielDaten& m, bool vorhandenes);
    void AufstellungSpeichern(SpielDaten& m);
    void GemeinsamSpeichern(int slot, bool eingeschraenkt);
};

}  // namespace zemo
