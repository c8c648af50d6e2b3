/*
 * Holds the state of the statistics dialog, which the view draws and feeds clicks into. The dialog
 * has three parts: the mode buttons, the nine category buttons and the panel of check boxes,
 * option list and export buttons. ModusClick and KategorieClick change modus and bereich and then
 * call PanelLaden, which rebuilds every caption, visibility and enabled state from modus, bereich,
 * Laeuft and the league settings. In HTML mode the check boxes read and write the category's
 * option set in the league record. In PDF mode they use pdfBoxen_, which lives only as long as the
 * dialog. The exports run synchronously; Zwischenstand lets the view redraw before and after the
 * blocking call.
 */
#include "shell/statistik1.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "shell/haupt_menue.h"
#include "stats/statistik_optionen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// Indexed like StatistikModus; the leading space of " Daten" is kept in the caption only.
constexpr const char* kModusNamen[] = {"Intern", "Word", "PDF", "HTML", " Daten"};

using Beschriftung = std::array<const char*, Statistik1::kHakenAnzahl>;

// The check box labels of each category in the HTML mode, box by box; nullptr: the box is not
// shown. "Anschriften" has no site pages.
// clang-format off
constexpr Beschriftung kHakenTexte[] = {
    // Tabelle
    {"Tabelle", "Tabelle (Heimspiele)", "Tabelle (Auswärtsspiele)", "Hinrundentabelle",
     "Hinrundentabelle (Heimspiele)", "Hinrundentabelle (Auswärtsspiele)", "Rückrundentabelle",
     "Rückrundentabelle (Heimspiele)", "Rückrundentabelle (Auswärtsspiele)"},
    // Spielplan
    {"Hinrunde", "Rückrunde", nullptr, "Detailierte Spielberichte", nullptr, nullptr, nullptr,
     "Extra Übersicht für geschrieben Spielberichte", "Spielplan nach Teams sortiert"},
    // Anschriften
    {},
    // Einzel Rangliste
    {"Gesamt", "Hinrunde", "Rückrunde", "Nicht nach Paarkreuz getrennt",
     "Nicht nach Paarkreuz getrennt (Hin)", "Nicht nach Paarkreuz getrennt (Rück)",
     "Nach Bilanzpunkten", "Nach Bilanzpunkten (Hin)", "Nach Bilanzpunkten (Rück)"},
    // Doppel Rangliste
    {"Gesamt", "Hinrunde", "Rückrunde", nullptr, "Nach Doppelpaarkreuz getrennt"},
    // Team Statistiken
    {"Standardteamstatistik", "+ Adressdaten und Sporthalle",
     "+ Spielerbilanzen im Einzel und Doppel", "Extra Seiten für Hin-/Rückrunde",
     "Seite mit besonderen Teamstatistiken", "Übersicht Spiele zu gegenerischen Vereinen",
     nullptr, "Übersichtsseite (alle Teams)", "Anschriften aller Teams", nullptr,
     "Detaillierte Spieler-/Doppelstatistiken"},
    // Sonstiges
    {"Liste der Jugendspieler", "Liste der Ersatzspieler", "Liste der Spieler mit Sperrvermerk",
     "Allgemeine Statistiken zur Liga", "Tabellen der Teams nach Paarkreuzergebnissen",
     "Geburtstagsliste (Nach Alter sortiert)", "Geburtstagsliste (Jahresübersicht)",
     "Altersdurchschnitt"},
    // Kastentabelle
    {"Kastentabelle", "Kastentabelle (Hin-/Rückrunde)", "Kastentabelle zusammen addiert"},
    // HTML Frame
    {"Allgemein mit Staffelleiteradresse", "Tabelle", "Spielplan",
     "Spielerbilanzen Einzel+Doppel", "Paarkreuzrangliste", "Doppelrangliste",
     "Viererwertung der besten 4 Teams", "Viererwertung der letzten 4 Teams", "Kastentabelle",
     "Sonstige Statistiken"},
};
// clang-format on

// The caption of the export button per category.
constexpr const char* kErstellenTexte[] = {
    "Tabelle erstellen",   "Plan erstellen",      "HTML Seite(n) erstellen",
    "Rangliste erstellen", "Rangliste erstellen", "Bilanzen erstellen",
    "Listen erstellen",    "Tabelle erstellen",   "Nur Navigation erstellen",
};

// The page category the export writes for a category button.
constexpr HtmlKategorie kSeitenKategorie[] = {
    HtmlKategorie::Tabelle,  HtmlKategorie::Spielplan, HtmlKategorie::Frame,
    HtmlKategorie::Einzel,   HtmlKategorie::Doppel,    HtmlKategorie::Team,
    HtmlKategorie::Sonstige, HtmlKategorie::Kreuz,     HtmlKategorie::Frame,
};

// The enum value indexes the nine-entry tables, so the enum order must match kHakenTexte,
// kErstellenTexte, kSeitenKategorie, the catalogue and pdfBoxen_.
std::size_t Index(StatistikBereich b) { return static_cast<std::size_t>(b); }

// The document a category button writes in the PDF mode; the other lists and the frame have
// none.
std::optional<PdfArt> PdfKategorie(StatistikBereich b) {
    // Seven categories have a PDF document; Sonstiges and Frame have none, so PDF mode neither
    // offers nor enables them.
    switch (b) {
        case StatistikBereich::Tabelle: return PdfArt::Tabelle;
        case StatistikBereich::Spielplan: return PdfArt::Spielplan;
        case StatistikBereich::Anschriften: return PdfArt::Anschriften;
        case StatistikBereich::EinzelRangliste: return PdfArt::Einzel;
        case StatistikBereich::DoppelRangliste: return PdfArt::Doppel;
        case StatistikBereich::Bilanzen: return PdfArt::Teams;
        case StatistikBereich::Kastentabelle: return PdfArt::Kreuz;
        case StatistikBereich::Sonstiges:
        case StatistikBereich::Frame: return std::nullopt;
    }
    // Reached only for a value outside the named enumerators.
    return std::nullopt;
}

}  // namespace

Statistik1::Statistik1(Anwendung& a, Zufallsquelle& zufall) : a_(a), zufall_(zufall) {
    for (std::size_t i = 0; i < Modi.size(); ++i) {
        Modi[i].Caption = kModusNamen[i];
        // " Daten" gets the Name "Daten"; every other mode's Name equals its caption.
        Modi[i].Name = Modi[i].Caption[0] == ' ' ? Modi[i].Caption.substr(1) : Modi[i].Caption;
    }
    for (std::size_t i = 0; i < Kategorien.size(); ++i) {
        Kategorien[i].Caption = StatistikKategorien()[i].name;
        Kategorien[i].Name = Kategorien[i].Caption;
        // The Name is the catalogue name with every space removed, so "A B" becomes "AB".
        std::erase(Kategorien[i].Name, ' ');
    }
    // Builds the panel for the starting state, the internal mode and the Tabelle category.
    PanelLaden();
}

void Statistik1::ModusClick(StatistikModus m) {
    // Daten only raises the flag: modus, bereich and the panel stay as they were.
    if (m == StatistikModus::Daten) {
        DatenExportOeffnen = true;
        return;
    }
    if (m == StatistikModus::Word) {
        // The word-processor statistics are still to come: the mode that is down stays down.
        a_.benutzer.Information(Main::kNichtVerfuegbar);
        return;
    }
    modus = m;
    // A category the mode has no panel for gives way to the first one.
    if (!Angeboten(bereich)) bereich = StatistikBereich::Tabelle;
    PanelLaden();
}

bool Statistik1::Angeboten(StatistikBereich b) const {
    // Only Intern, PDF and HTML ever become modus, because ModusClick returns early for Daten and
    // Word, so the default case is the internal mode. There a category is offered when the
    // catalogue gives it an internal report.
    switch (modus) {
        case StatistikModus::HTML: return b != StatistikBereich::Anschriften;
        case StatistikModus::PDF: return PdfKategorie(b).has_value();
        default: return StatistikKategorien()[Index(b)].art.has_value();
    }
}

void Statistik1::KategorieClick(StatistikBereich b) {
    if (!Angeboten(b)) {
        // In HTML and PDF mode the buttons of categories that are not offered are disabled, so
        // only the internal mode reaches this with a click and explains it.
        if (modus == StatistikModus::Intern) a_.benutzer.Information(Main::kNichtVerfuegbar);
        return;
    }
    bereich = b;
    PanelLaden();
}

// Called after every change of mode, category or running state; it derives the whole panel again
// and keeps no state of its own.
void Statistik1::PanelLaden() {
    const bool html = modus == StatistikModus::HTML;
    const bool pdf = modus == StatistikModus::PDF;
    const bool intern = modus == StatistikModus::Intern;
    for (std::size_t i = 0; i < Modi.size(); ++i) Modi[i].Enabled = true;
    // Only the label changes with the mode; the category stays the same.
    Kategorien[Index(StatistikBereich::Bilanzen)].Caption = html ? "Team Statistiken" : "Bilanzen";
    Kategorien[Index(StatistikBereich::Anschriften)].Enabled = !html;
    for (StatistikBereich b : {StatistikBereich::Sonstiges, StatistikBereich::Frame})
        Kategorien[Index(b)].Enabled = !pdf;
    PanelTitel = html ? "HTML Export" : pdf ? "PDF Export" : "Interne Statistik";

    const StatistikKategorie& k = StatistikKategorien()[Index(bereich)];
    Optionen.Items.assign(k.optionen.begin(), k.optionen.end());
    // Each reload starts again at the first option, or at -1 when the catalogue gives none.
    Optionen.ItemIndex = Optionen.Items.empty() ? -1 : 0;
    Optionen.Visible = intern && !Optionen.Items.empty();
    StatistikenErstellen.Visible = !html;
    StatistikenErstellen.Enabled = !Laeuft;
    BriefkopfDesigner.Visible = pdf;

    // Null for Anschriften; in the internal mode the boxes are filled from it but stay hidden.
    const u8* satz = OptionsSatz();
    const std::optional<PdfArt> art = PdfKategorie(bereich);
    const std::array<std::string, kHakenAnzahl> pdfTexte =
        pdf && art ? PdfBoxTexte(*art) : std::array<std::string, kHakenAnzahl>{};
    const std::array<bool, kHakenAnzahl>& pdfAn = pdfBoxen_[Index(bereich)];
    for (int i = 0; i < kHakenAnzahl; ++i) {
        const auto j = static_cast<std::size_t>(i);
        Haken& h = CheckBox[j];
        if (pdf) {
            h.Caption = pdfTexte[j];
            h.Checked = pdfAn[j];
        } else {
            h.Caption = HakenText(i);
            // A null option set leaves every box unticked.
            h.Checked = satz && satz[i] != 0;
        }
        // The internal mode never shows boxes; in the other modes a box with an empty caption
        // stays hidden.
        h.Visible = (html || pdf) && !h.Caption.empty();
    }
    const bool frame = bereich == StatistikBereich::Frame;
    HTMLExportExe.Caption = kErstellenTexte[Index(bereich)];
    HTMLExportExe.Visible = html;
    HTMLGenerateAll.Visible = html && frame;
    HilfeKnopf.Visible = html;
    FrameHilfeKnopf.Visible = html && frame;
    HTMLExportExe.Enabled = HTMLGenerateAll.Enabled = !Laeuft;
}

std::optional<Statistik1::InternerBericht> Statistik1::InternerBerichtGewaehlt() const {
    const StatistikKategorie& k = StatistikKategorien()[Index(bereich)];
    if (modus != StatistikModus::Intern || !k.art) return std::nullopt;
    // An empty option list has index -1, which becomes option 0.
    return InternerBericht{*k.art, Optionen.ItemIndex < 0 ? 0 : Optionen.ItemIndex};
}

// The pointer goes into the league's own settings, so changes to it change the league record
// directly.
u8* Statistik1::OptionsSatz() {
    LigaEinstellungen& e = a_.L().Einstellungen;
    switch (bereich) {
        case StatistikBereich::Tabelle: return e.HTMLTabelle;
        case StatistikBereich::Spielplan: return e.HTMLSpielplan;
        case StatistikBereich::Anschriften: return nullptr;
        case StatistikBereich::EinzelRangliste: return e.HTMLEinzel;
        case StatistikBereich::DoppelRangliste: return e.HTMLDoppel;
        case StatistikBereich::Bilanzen: return e.HTMLTeam;
        case StatistikBereich::Sonstiges: return e.HTMLSonstige;
        case StatistikBereich::Kastentabelle: return e.HTMLKreuz;
        case StatistikBereich::Frame: return e.HTMLFrame;
    }
    return nullptr;
}

std::string Statistik1::HakenText(int i) const {
    const LigaEinstellungen& e = a_.L().Einstellungen;
    // The quotient rankings exist only with a quotient, the birthday lists and ages only
    // where birth dates are kept.
    if (bereich == StatistikBereich::EinzelRangliste && i >= 6 && e.ExtraQuotient == 0) return {};
    if (bereich == StatistikBereich::Sonstiges && i >= 5 && e.GebDatumPflicht != 1) return {};
    // Entries left out of a row of kHakenTexte are null pointers through aggregate initialisation;
    // Anschriften's {} makes all twelve null, so each gives "".
    const char* text = kHakenTexte[Index(bereich)][static_cast<std::size_t>(i)];
    return text ? text : "";
}

void Statistik1::CheckBox1Click(int i, bool an) {
    // Clicks on out-of-range or hidden boxes are ignored.
    if (i < 0 || i >= kHakenAnzahl || !CheckBox[static_cast<std::size_t>(i)].Visible) return;
    if (modus == StatistikModus::PDF) {
        CheckBox[static_cast<std::size_t>(i)].Checked = an;
        // PDF choices go to the per-category array and never to the league.
        pdfBoxen_[Index(bereich)][static_cast<std::size_t>(i)] = an;
        return;
    }
    u8* satz = OptionsSatz();
    if (!satz) return;
    Haken& h = CheckBox[static_cast<std::size_t>(i)];
    h.Checked = an;
    // Every category but the frame always writes its first page.
    if (bereich != StatistikBereich::Frame) CheckBox[0].Checked = true;
    // All twelve entries are written as 0 or 1, including hidden boxes, which still carry the
    // value PanelLaden read from the set.
    for (int k = 0; k < kHakenAnzahl; ++k) satz[k] = CheckBox[static_cast<std::size_t>(k)].Checked;
}

void Statistik1::Exportieren(const std::function<std::optional<fs::path>()>& lauf) {
    // Laeuft is set before PanelLaden so that the export buttons are drawn disabled while lauf
    // runs.
    Laeuft = true;
    Fortschritt.Visible = true;
    PanelLaden();
    // The view redraws now, because lauf blocks until the export ends.
    if (Zwischenstand) Zwischenstand();
    a_.benutzer.Beschaeftigt(true);
    const std::optional<fs::path> seite = lauf();
    a_.benutzer.Beschaeftigt(false);
    Laeuft = false;
    PanelLaden();
    if (Zwischenstand) Zwischenstand();
    // A run that returns no page asks nothing.
    if (!seite) return;
    if (a_.benutzer.Frage("Wollen Sie die die Datei jetzt ansehen ?", Knoepfe::JaNein) ==
        Antwort::Ja)
        a_.benutzer.Oeffnen(seite->string());
}

void Statistik1::HTMLExportExeClick() {
    if (modus != StatistikModus::HTML || Laeuft) return;
    // The lambda captures vorgaben by reference; this is valid because Exportieren calls it before
    // this function returns.
    const HtmlExportVorgaben vorgaben{kSeitenKategorie[Index(bereich)], zufall_};
    // Anschriften maps to the Frame page category, but HTML mode never offers Anschriften.
    Exportieren([&] { return HtmlKategorieExport(a_, vorgaben); });
}

void Statistik1::HTMLGenerateAllClick() {
    if (modus != StatistikModus::HTML || bereich != StatistikBereich::Frame || Laeuft) return;
    const HtmlExportVorgaben vorgaben{HtmlKategorie::Frame, zufall_};
    Exportieren([&] { return HtmlAllesErzeugen(a_, vorgaben); });
}

void Statistik1::StatistikenErstellenClick() {
    const std::optional<PdfArt> art = PdfKategorie(bereich);
    if (modus != StatistikModus::PDF || !art || Laeuft) return;
    const std::array<bool, kHakenAnzahl>& boxen = pdfBoxen_[Index(bereich)];
    // Only the schedule insists on a ticked box; every other document category exports with none
    // ticked.
    if (*art == PdfArt::Spielplan && std::none_of(boxen.begin(), boxen.end(), std::identity{})) {
        a_.benutzer.Meldung(kKeineAuswahl);
        return;
    }
    Laeuft = WartenSichtbar = true;
    PanelLaden();
    if (Zwischenstand) Zwischenstand();
    a_.benutzer.Beschaeftigt(true);
    const std::vector<fs::path> dateien = PdfExport(a_, PdfOptionen{*art, boxen, {}});
    a_.benutzer.Beschaeftigt(false);
    Laeuft = WartenSichtbar = false;
    PanelLaden();
    if (Zwischenstand) Zwischenstand();
    // Every file written is opened; an empty result opens nothing.
    for (const fs::path& datei : dateien) a_.benutzer.Oeffnen(datei.string());
}

void Statistik1::BriefkopfDesignerClick() {
    // Only raises the flag; the view opens the designer and clears it.
    if (modus == StatistikModus::PDF && !Laeuft) DesignerOeffnen = true;
}

void Statistik1::HilfeClick() { a_.benutzer.Information(kHilfe); }

void Statistik1::FrameHilfeClick() { a_.benutzer.Information(kFrameHilfe); }

}  // namespace zemo
