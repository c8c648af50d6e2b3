#pragma once
// The statistics dialog: a mode (the internal view or an export), a category of statistics
// and, per mode, the panel of that category. The internal mode chooses one report of the
// catalogue for the internal view; the HTML mode shows the category's option set as check
// boxes and writes the site; the PDF mode shows the category's option boxes and writes its
// printable documents.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/anwendung.h"
#include "core/steuerelemente.h"
#include "documents/pdf_export.h"
#include "html/export.h"
#include "html/zufall.h"
#include "stats/interne_stat.h"

namespace zemo {

enum class StatistikModus { Intern, Word, PDF, HTML, Daten };

// The category buttons, in the order of the catalogue (stats/statistik_optionen.h).
enum class StatistikBereich {
    Tabelle,
    Spielplan,
    Anschriften,
    EinzelRangliste,
    DoppelRangliste,
    Bilanzen,
    Sonstiges,
    Kastentabelle,
    Frame,
};

// One check box of the HTML or the PDF panel.
struct Haken {
    std::string Caption;
    bool Checked = false;
    bool Visible = false;
};

struct Fortschrittsbalken {
    bool Visible = false;  // hidden until an export uses it
};

class Statistik1 {
public:
    Statistik1(Anwendung& a, Zufallsquelle& zufall);

    static constexpr int kHakenAnzahl = 12;

    std::array<Schaltflaeche, 5> Modi;        // "Intern", "Word", "PDF", "HTML", " Daten"
    std::array<Schaltflaeche, 9> Kategorien;  // the catalogue's names; one is down
    StatistikModus modus = StatistikModus::Intern;
    StatistikBereich bereich = StatistikBereich::Tabelle;

    void ModusClick(StatistikModus m);
    // " Daten" opens the data export dialog over this one; the mode that is down stays down.
    // The view opens it and clears the flag.
    bool DatenExportOeffnen = false;
    void KategorieClick(StatistikBereich b);

    // The internal panel: the category's options and the one chosen.
    Liste Optionen;
    Schaltflaeche StatistikenErstellen{"StatistikenErstellen", "Statistiken erstellen"};
    // The report "Statistiken erstellen" opens in the internal view; nothing when the category
    // has none there.
    struct InternerBericht {
        Statistik art;
        int option;
    };
    std::optional<InternerBericht> InternerBerichtGewaehlt() const;

    // The heading of the panel: "Interne Statistik", "PDF Export" or "HTML Export".
    std::string PanelTitel;

    // The HTML panel.
    std::array<Haken, kHakenAnzahl> CheckBox;
    Schaltflaeche HTMLExportExe{"HTMLExportExe", "HTML Seite(n) erstellen"};
    Schaltflaeche HTMLGenerateAll{"HTMLGenerateAll",
                                  "Navigation und alle benötigten Seiten erstellen"};
    Schaltflaeche HilfeKnopf{"Hilfe", "?"};
    Schaltflaeche FrameHilfeKnopf{"FrameHilfe", "?"};
    Fortschrittsbalken Fortschritt;
    bool Laeuft = false;  // an export runs: the export buttons are disabled

    // Box i is now ticked or not. HTML: box 0 stays ticked (except in the frame category), and
    // all twelve boxes are stored into the category's option set. PDF: the boxes are kept per
    // category while the dialog is open.
    void CheckBox1Click(int i, bool an);
    void HTMLExportExeClick();
    void HTMLGenerateAllClick();
    void HilfeClick();
    void FrameHilfeClick();

    // The view draws the state again while an export runs (the progress bar is the view's).
    std::function<void()> Zwischenstand;

    // The PDF panel: the category's option boxes (CheckBox), "Statistiken erstellen" and the
    // letterhead designer.
    static constexpr const char* kWarten = "Bitte warten - Der Export läuft !!";
    static constexpr const char* kKeineAuswahl = "Es wurde keine Auswahl getroffen !";
    Schaltflaeche BriefkopfDesigner{"BriefkopfDesigner", "Briefkopf-Designer"};
    // The designer opens over this dialog; the view opens it and clears the flag.
    bool DesignerOeffnen = false;
    bool WartenSichtbar = false;  // the notice while the documents are written
    // PDF mode: writes the category's documents and opens each file written.
    void StatistikenErstellenClick();
    void BriefkopfDesignerClick();

    static constexpr const char* kHilfe =
        "Statistiken - HTML-Export\r\r"
        "Wählen Sie links eine Kategorie und haken Sie rechts die Seiten an, die erstellt\r"
        "werden sollen. \"... erstellen\" schreibt die Seiten dieser Kategorie in den Ordner\r"
        "des HTML-Exports (Allgemeine Einstellungen).\r"
        "Die Auswahl wird mit der Liga gespeichert.";
    static constexpr const char* kFrameHilfe =
        "Der NavFrame ist die Steuerungsleiste auf den Internetseiten.\r\r"
        "Angehakte Einträge erscheinen dort als Link. \"Nur Navigation erstellen\" schreibt\r"
        "nur die Rahmenseiten; die verlinkten Seiten müssen vorher erstellt worden sein.\r"
        "\"Navigation und alle benötigten Seiten erstellen\" schreibt zuerst alle Seiten,\r"
        "die die Leiste verlinkt, und dann die Rahmenseiten.";

private:
    Anwendung& a_;
    Zufallsquelle& zufall_;

    // The option set of the category in the HTML mode; none for "Anschriften".
    u8* OptionsSatz();
    // Whether the mode has a panel for the category.
    bool Angeboten(StatistikBereich b) const;
    // The label of box i in the category, "" when the box is not offered.
    std::string HakenText(int i) const;
    void PanelLaden();
    void Exportieren(const std::function<std::optional<std::filesystem::path>()>& lauf);

    // The PDF boxes of each category, by category; not part of the league record.
    std::array<std::array<bool, kHakenAnzahl>, 9> pdfBoxen_{};
};

}  // namespace zemo
