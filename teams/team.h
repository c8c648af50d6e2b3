#pragma once
// The teams-and-players dialog: the team list and the current team, its data, status flags
// and remarks, and its roster with the player operations.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"

namespace zemo {

class NeuTeam;
class MaFu1;
class Sperrspieler;
class SplListImportform;
class SplHinRuckForm;
class TeamsCheck;
class NeuerSpieler;
class SpielerEditieren;

// The colours of the roster lines, beside the common ones.
namespace farbe {
inline constexpr Farbe Auswahl{0xC1C1C1};
inline constexpr Farbe Kampflos{0xFF8000};
inline constexpr Farbe JES{0x6581A3};
inline constexpr Farbe Jugend{0x1A46BD};
inline constexpr Farbe Ersatz{0x808080};
inline constexpr Farbe Sperrvermerk{0x800000};
inline constexpr Farbe Weiblich{0x910F91};
}  // namespace farbe

// A roster line of entry k of team t and its text colour.
std::string KaderZeileText(const Anwendung& a, int t, int k);
Farbe KaderZeileFarbe(const LigaDaten& liga, int t, int k);

// A time as typed into a team's time field, normalised ("1930" -> "19:30"); nothing when it
// is no valid time. An empty text stays empty.
std::optional<std::string> UhrzeitNormalisieren(const std::string& eingabe);

inline constexpr const char* kTeamHilfe =
    "Sie befinden sich bei \"Teams und Spieler\". In diesem Menü können Mannschaften\r"
    "und Spieler hinzugefügt, bearbeitet und wieder gelöscht werden.\r"
    "\r"
    "Anschriften : Bitte Details Kontaktdaten der Mannschaft ein. Dies beinhaltet\r"
    "     u.a. Mannschaftsführer, Halle und Abteilungsleiter\r"
    "Spieltag/Spielzeit : Bitte tragen Sie hier den bevorzugten Spieltag und die\r"
    "     bevorzugte Uhrzeit ein. Diese werden bei der automatischen Erstellung des\r"
    "     Spielplans berücksichtigt, können aber später geändert/angepaßt werden.\r"
    "Kampflos Spieler : Der Kampflos-Spieler ist ein besonderer Spieler. Hiermit können\r"
    "     Sie einen oder mehrere Kampflos Spieler anlegen und später aufstellen, wenn\r"
    "     das Team in einem Spiel mit zuwenig Spieler antritt.\r"
    "Gesperrte Spieler : Hier befindet sich eine Liste für Spieler, die für dieses Team\r"
    "     gesperrt sind. Diese Spieler werden in den Statistiken mit ausgegeben.";

// What the teams dialog shows of the current team. Showing another team starts from an
// empty one, so a field added here cannot keep the previous team's value.
struct TeamAnsicht {
    std::string Kopf;
    Farbe KopfFarbe = farbe::Schwarz;

    // tab "Teamdaten"
    int SpieltagIndex = 0;   // "Montag" .. "Sonntag"
    int Spieltag2Index = 0;  // "", "Montag" .. "Sonntag"
    std::string Zeit, Zeit2, Ballfarbe;
    bool Zurueckgezogen = false, Gestrichen = false, VerlegBefreit = false;
    Farbe ZurueckgezogenFarbe = farbe::Schwarz;
    Farbe GestrichenFarbe = farbe::Schwarz;
    Farbe VerlegBefreitFarbe = farbe::Schwarz;
    std::vector<std::string> Anschriften;

    // tab "Spieler"
    std::vector<Zelle> Kader;  // line i is roster position i+1
    std::string SperrZeile;

    // tab "Vermerke"
    std::string VermerkOffiziell, VermerkIntern;
};

class Team : public TeamAnsicht {
public:
    explicit Team(Anwendung& a);
    ~Team();

    // --- what the view shows -----------------------------------------------------------
    std::string Titel = "ZEMO - Teams und Spieler";
    std::string Seite = "Spieler";  // the tab shown: "Spieler", "Teamdaten", "Vermerke"
    int aktuell = 0;                // current team slot, 0 = none

    Liste TeamListe;                      // "Liste aller Teams", one line per occupied slot
    std::vector<std::string> SlotSpalte;  // the slot numbers beside it

    int KaderPosition = 1;  // selected roster position
    std::string SpielerBearbeitenText = "Spieler bearbeiten";

    Steuerung NeuesTeamKnopf, Importieren, Exportieren, TeamLoeschenKnopf, VereinsnameAendern,
        TeamHoch, TeamRunter, Quittungen, Teamcheck, NeuerSpielerKnopf, KampflosSpieler,
        SpielerBearbeiten, SpielerLoeschen, SpielerHoch, SpielerRunter, KaderListe,
        ListeImportieren, SperrAendern, AnschriftenAendern, HinRueckrunde, AenderungenUebernehmen,
        TeamSteuerung;  // the controls of the tabs "Teamdaten" and "Vermerke"
    bool TeamListeDoppelklick = true;
    bool offen = false;

    // --- lifecycle ---------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- teams -------------------------------------------------------------------------
    void TeamListeClick(int index);
    std::unique_ptr<NeuTeam> TeamListeDblClick(int index);
    void TeamHochClick();
    void TeamRunterClick();
    std::unique_ptr<NeuTeam> NeuesTeamClick();
    std::unique_ptr<NeuTeam> VereinsnameAendernClick();
    void TeamLoeschenClick();
    void HilfeClick();

    void SpieltagChange(int index);
    void Spieltag2Change(int index);
    void ZeitChange(const std::string& text);
    void ZeitExit();
    void Zeit2Change(const std::string& text);
    void Zeit2Exit();
    void BallfarbeChange(const std::string& text);
    void ZurueckgezogenClick();
    void GestrichenClick();
    void VerlegBefreitClick();

    void VermerkOffiziellChange(const std::string& text);
    void VermerkInternChange(const std::string& text);
    void AenderungenUebernehmenClick();

    // --- players -----------------------------------------------------------------------
    void KaderListeClick(int position);
    std::unique_ptr<NeuerSpieler> NeuerSpielerClick();
    std::unique_ptr<SpielerEditieren> SpielerBearbeitenClick();  // also the double click
    void SpielerLoeschenClick();                                 // also Backspace
    void KampflosSpielerClick();
    void SpielerHochClick();
    void SpielerRunterClick();

    // --- the dialogs and files reached from the team dialog ------------------------------
    void ExportierenClick();
    void ImportierenClick();
    std::unique_ptr<MaFu1> AnschriftenAendernClick();
    std::unique_ptr<Sperrspieler> SperrAendernClick();
    std::unique_ptr<SplListImportform> ListeImportierenClick();
    std::unique_ptr<SplHinRuckForm> HinRueckrundeClick();
    std::unique_ptr<TeamsCheck> TeamcheckClick();

    // Makes team t current (0: the first, when there is one) and shows it; the roster
    // selection goes to `position`.
    void TeamZeigen(int t, int position = 1);
    // Rebuilds every list and state from the record, keeping the current team.
    void Aktualisieren();

private:
    Anwendung& a;
    void ListenAufbauen();
    void TeamAnzeigen();
    void KaderAufbauen();
    void KnoepfeSetzen();
    void ZeitVerlassen(std::string& feld, Text<5>& ziel);
    // A time field was typed in and not left since.
    bool zeitGetippt_ = false, zeit2Getippt_ = false;
    void StatusGeklickt(bool zurueckgezogen);
    void TeamTauschen(int x, int y);
};

}  // namespace zemo
