#pragma once
// The file-management dialog (new league, load, save, backup), the naming dialog of a new
// league and the backup dialog.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/anwendung.h"

namespace zemo {

class Verwaltung {
public:
    explicit Verwaltung(Anwendung& a) : a_(a) {}

    // Shown from the main menu: everything available.
    void ZeigenAusMenue();
    // Shown at start without a league: the user must create or load one.
    void ZeigenBeimStart();

    // "Neue Liga anlegen": true when the naming dialog opens.
    bool NeueLigaClick();
    // "Liga laden": true when a league was loaded (the dialog then closes). A load that
    // leaves no league (a refused conversion) makes the dialog insist as at start-up.
    bool LigaLadenClick();
    // "Liga speichern".
    void LigaSpeichernClick();
    // The dialog closes: the league's game system is applied.
    void FormClose();
    // No league in memory: at start-up, or after a refused conversion emptied it. The dialog
    // may not be left then.
    bool OhneLiga() const;

    // What the view shows.
    bool ZurueckSichtbar = true;
    bool SpeichernAktiv = true;
    bool BackupAktiv = true;
    bool Geschlossen = false;  // the dialog should close now

    // The help text of the naming dialog.
    static constexpr const char* kLigaNameHilfe =
        "Unter diesem Namen werden die Daten abgespeichert.\r"
        "Wegen des Exports zum HTML Format darf der Projektname\r"
        "keine Leerzeichen und sonstige Umlaute enthalten.";

private:
    bool DatenVerwerfen();
    Anwendung& a_;
};

// The naming dialog "Projektname definieren".
class LigaName {
public:
    explicit LigaName(Anwendung& a) : a_(a) {}

    static constexpr const char* kTitel = "Projektname definieren";
    static constexpr const char* kAufforderung =
        "Bitte geben Sie Ihrer Liga einen kurzen\rund eindeutigen Namen (z.B. BezLiga2001) :";
    static constexpr int kMaxLaenge = 20;

    // The characters a league name may not hold, removed while typing.
    static std::string Gefiltert(std::string_view text);

    // The edit changed; the text becomes its filtered form.
    void LigaNChange(std::string_view text);
    const std::string& text() const { return text_; }
    bool UebernehmenAktiv() const;

    // "Übernehmen" (also Return in the edit): true when the league was created and saved;
    // the dialog and the file management then close.
    bool UebernehmenClick();

private:
    Anwendung& a_;
    std::string text_;
};

// The backup dialog "Daten-Backup".
class BackupForm {
public:
    explicit BackupForm(Anwendung& a);

    static constexpr const char* kTitel = "Daten-Backup";
    static constexpr const char* kHilfe =
        "Durch das Backup werden alle wichtigen Daten (die Dateien im Files Unterverzeichnis) in "
        "ein\randeres Verzeichnis gesichert. Das Verzeichnis kann vom User frei gewählt werden.\r";

    // The folder chosen in the drive and folder lists.
    void OrdnerGewaehlt(const std::filesystem::path& ordner);
    const std::filesystem::path& Ziel() const { return ziel_; }  // shown read-only
    // "Backup starten": true when done (the dialog closes).
    bool BackupStartenClick();

private:
    Anwendung& a_;
    std::filesystem::path ziel_;
};

}  // namespace zemo
