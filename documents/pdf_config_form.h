#pragma once
// The letterhead designer ("PDF Briefkopf-Designer"): the standard or the individual letterhead,
// and for the individual one the place, size, weight, alignment, width and visibility of each
// of its twelve elements, the logo file, and the take-over of these settings from the
// defaults or from another league file. Everything is stored into the league record at once.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/steuerelemente.h"
#include "documents/pdf_briefkopf.h"

namespace zemo {

class PdfConfigForm {
public:
    explicit PdfConfigForm(Anwendung& a);

    static constexpr const char* kTitel = "PDF Briefkopf-Designer";
    static constexpr const char* kStandardwerte = "-Standardwerte-";
    static constexpr const char* kStandardFrage =
        "Sollen die Standardwerte wiederhergestellt werden?";
    static constexpr const char* kNichtGeoeffnet =
        "Die Datei konnte nicht korrekt geöffnet werden!";
    static constexpr const char* kLogoHinweis = "JPG-Format, maximal 200*100 Bildpunkte empfohlen";
    static constexpr const char* kLogoFilter = "JPG-Dateien (*.jpg;*.jpeg)|*.jpg;*.jpeg";
    static constexpr const char* kVorschauDatei = "Briefkopf-Vorschau.pdf";
    // The strip of page 1 the letterhead may take; the documents begin below it.
    static constexpr int kStreifenHoehe = 130;
    static constexpr int kSeitenBreite = 600;

    static constexpr std::array<int, 9> kSchriftgroessen{8, 9, 10, 11, 12, 14, 16, 18, 20};
    static constexpr std::array<int, 12> kFeldbreiten{50,  75,  100, 125, 150, 200,
                                                      250, 300, 350, 400, 500, 600};
    static constexpr int kLogo = 11;  // the element index of "Wappen/Logo"

    Optionsfeld Standard{"Standard", "Standard Briefkopf"};
    Optionsfeld Individuell{"Individuell", "Individueller Briefkopf"};
    Liste Elemente;  // the twelve elements; the selected one is edited below
    Auswahlbox Anzeigen{"Anzeigen", "Anzeigen", {"Nein", "Ja"}};
    Auswahlbox Schriftgroesse{"Schriftgroesse", "Schriftgröße", {}};
    Auswahlbox SchriftFett{"SchriftFett", "Schrift fett", {"Nein", "Ja"}};
    Optionsfeld Linksbuendig{"Linksbuendig", "Links"};
    Optionsfeld Zentriert{"Zentriert", "Mitte"};
    Optionsfeld Rechtsbuendig{"Rechtsbuendig", "Rechts"};
    Auswahlbox Feldbreite{"Feldbreite", "Feldbreite", {}};
    Schaltflaeche Hoch{"Hoch", "Hoch"};
    Schaltflaeche Links{"Links", "Links"};
    Schaltflaeche Runter{"Runter", "Runter"};
    Schaltflaeche Rechts{"Rechts", "Rechts"};
    Eingabefeld LogoPfad{"LogoPfad", "Wappen/Logo Pfadangabe :", "", 100};
    Schaltflaeche LogoWaehlen{"LogoWaehlen", "..."};
    Auswahlbox Uebernehmen{"Uebernehmen", "Einstellungen übernehmen von :", {}};
    Schaltflaeche TestVorschau{"TestVorschau", "Test-Vorschau"};
    bool Geschlossen = false;

    void StandardClick();
    void IndividuellClick();
    void ElementeClick(int element);  // 0-based
    void AnzeigenChange();
    void SchriftgroesseChange();
    void SchriftFettChange();
    void FeldbreiteChange();
    void AusrichtungClick(int ausrichtung);  // 0 left, 1 centred, 2 right
    // One step each; the view repeats them while the button is held.
    void HochClick() { Schieben(0, -1); }
    void RunterClick() { Schieben(0, 1); }
    void LinksClick() { Schieben(-1, 0); }
    void RechtsClick() { Schieben(1, 0); }
    void LogoPfadExit();
    void LogoWaehlenClick();
    // The entry of Uebernehmen just chosen: the defaults or a league file.
    void UebernehmenChange();
    void TestVorschauClick();
    void ZurueckClick() { Geschlossen = true; }

    // The letterhead as the PDF draws it, for the preview.
    BriefkopfBild Vorschau(double punkteProEinheit) const;

    // The values the designer's "-Standardwerte-" stores: the new league's letterhead with its
    // eleven text elements shown, the lines below the name not bold.
    static void Standardwerte(LigaEinstellungen& e);

private:
    PDFKopfElement& Element();
    void Schieben(int dx, int dy);
    void Laden();
    void DateiUebernehmen(const std::string& datei);

    Anwendung& a_;
    std::vector<std::string> dateien_;  // the league files Uebernehmen offers after the defaults
};

}  // namespace zemo
