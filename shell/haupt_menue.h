#pragma once
// The main window's picture menu: which highlight shows, what each click prepares, the
// service panel, the project plate and the online labels.

#include <array>
#include <string>

#include "core/anwendung.h"

namespace zemo {

enum class Bereich { Datei, Grunddaten, Teams, Ergebnisse, Statistik };
constexpr int kBereiche = 5;

struct BereichInfo {
    Bereich bereich;
    const char* titel;
    const char* hinweis;
    int links, oben;  // in the client area of 792 x 543
};
inline constexpr BereichInfo kBereichInfos[kBereiche] = {
    {Bereich::Datei, "Datei", "Laden, Speichern, Hilfe, Beenden", 13, 109},
    {Bereich::Grunddaten, "Grunddaten", "Ligagrunddaten, Staffelleiterdaten", 271, 11},
    {Bereich::Teams, "Mannschaften", "Vereinsdaten, Spielerdaten, Mannschaftsführer", 525, 122},
    {Bereich::Ergebnisse, "Ergebnisse", "Paarungen erstellen, Ergebnisse eintragen", 403, 337},
    {Bereich::Statistik, "Statistik", "Statistiken erstellen, MS Word-export", 115, 333},
};
inline constexpr int kBereichBreite = 236;
inline constexpr int kBereichHoehe = 177;

// The maker's addresses: shipped in Files/Hersteller.ini beside the program, section
// "Hersteller" (Homepage, Update, EMail); a key of the same section in Setting.ini takes
// precedence. An empty address is one the program does not offer.
struct Hersteller {
    std::string Homepage;
    std::string Update;
    std::string EMail;
};
Hersteller HerstellerLesen(const Pfade& pfade);

class Main {
public:
    explicit Main(Anwendung& a);

    static constexpr const char* kHerstellerHinweis = "ORBQ Homepage besuchen";
    static constexpr const char* kAbgleichHinweis = "Datenabgleich mit RanoraNetz";
    static constexpr const char* kNichtVerfuegbar = "Dieser Bereich ist noch nicht verfügbar.";

    // --- highlights ---
    void AllesVerbergen();
    void MausUeberBereich(Bereich b);
    void MausUeberHersteller() { HerstellerHervorgehoben = true; }
    void MausUeberAbgleich() { AbgleichHervorgehoben = true; }
    void MausUeberHintergrund() { AllesVerbergen(); }

    std::array<bool, kBereiche> Hervorgehoben{};
    bool HerstellerHervorgehoben = false;
    bool AbgleichHervorgehoben = false;

    // --- the service panel unfolds in steps of 10 pixels every 10 milliseconds ---
    void MausUeberService();
    // One tick of the panel's timer; false when the timer stops.
    bool ServiceTimerTick();
    bool ServiceSichtbar = false;
    int ServiceHoehe = 30;

    // --- clicks ---
    // Prepares opening an area; the view then opens its dialog.
    void BereichClick(Bereich b);
    int AktuelleRunde = 1;     // the half the results dialogs start with
    int AktuellerSpieler = 1;  // the player the teams dialog starts with
    int MailModus = 0;         // 1 support request, 2 fault report

    // The project plate: opens the league folder after the question.
    void ProjektClick();
    // The maker's pages, after the question; without an address there is nothing to ask.
    void HerstellerClick();
    void UpdateClick();
    void SupportClick() { MailModus = 1; }
    void FehlerMeldenClick() { MailModus = 2; }
    // The lock label: its text names the end of the online lock; a click explains the lock.
    std::string SperrLabelText() const;
    void SperrLabelClick();

    // The online label follows IsLive.
    bool OnlineLabelSichtbar() const { return a_.L().Einstellungen.IsLive == 1; }
    static constexpr const char* kOnlineText = "Diese Staffel wurde über RanoraAdmin erstellt!";

private:
    void SeiteOeffnen(const char* frage, const std::string& adresse);
    Anwendung& a_;
    Hersteller hersteller_;
};

// The information window behind "Kontakt" of the service panel: the version, the maker's
// logo and contact details. The logo leads to the maker's home page, the mail address to a
// new mail; the address turns blue under the mouse.
class Credits {
public:
    explicit Credits(Anwendung& a);

    static constexpr const char* kTitel = "ZEMO 7.00c";
    static constexpr const char* kVersion = "ZEMO Version 7.00c vom 17.12.2008";

    const Hersteller hersteller;
    bool EMailHervorgehoben = false;

    void LogoClick();
    void EMailClick();
    void MausUeberEMail(bool darueber) { EMailHervorgehoben = darueber; }

private:
    Anwendung& a_;
};

// The window behind "Credits" of the file management: the program, its version and what it
// is made with.
struct ProgrammInfo {
    static constexpr const char* kTitel = "Credits";
    static constexpr const char* kText =
        "ZEMO - Staffelverwaltung für Tischtennis\r"
        "Mannschaften, Spieler, Spielplan, Ergebnisse, Tabellen und Ranglisten einer Staffel.\r"
        "\r"
        "Erstellt mit Qt 6 (The Qt Company, LGPL) und\r"
        "JSON for Modern C++ (Niels Lohmann, MIT-Lizenz).";
};

// The path settings dialog "Allgemeine Einstellungen".
class SettingForm {
public:
    explicit SettingForm(Anwendung& a);

    static constexpr const char* kTitel = "Allgemeine Einstellungen";
    static constexpr int kZeilen = 5;
    static constexpr const char* kBeschriftung[kZeilen] = {
        "Speicherort Liga Dateien", "Speicherort Exporte", "Speicherort HTML-Export",
        "Speicherort Temp-Dateien", "Speicherort Bericht-Dateien"};

    std::array<std::string, kZeilen> Pfad;  // the edits, as typed

    // "Durchsuchen" of row z (0..4): the chooser panel opens on that row's folder.
    void DurchsuchenClick(int z);
    bool AuswahlSichtbar = false;
    std::string AuswahlOrdner;  // the tree's current folder
    // "Übernehmen" / "Abbrechen" of the chooser panel.
    void AuswahlUebernehmen(const std::string& ordner);
    void AuswahlAbbrechen() { AuswahlSichtbar = false; }

    // The back picture: the edits become the folders and Setting.ini is written.
    void ZurueckClick();

private:
    Anwendung& a_;
    int zeile_ = 0;
};

}  // namespace zemo
