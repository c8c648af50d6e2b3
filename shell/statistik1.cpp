#include "shell/statistik1.h"

#include <cstddef>

#include "shell/haupt_menue.h"
#include "stats/statistik_optionen.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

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

std::size_t Index(StatistikBereich b) { return static_cast<std::size_t>(b); }

}  // namespace

Statistik1::Statistik1(Anwendung& a, Zufallsquelle& zufall) : a_(a), zufall_(zufall) {
    for (std::size_t i = 0; i < Modi.size(); ++i) {
        Modi[i].Caption = kModusNamen[i];
        Modi[i].Name = Modi[i].Caption[0] == ' ' ? Modi[i].Caption.substr(1) : Modi[i].Caption;
    }
    for (std::size_t i = 0; i < Kategorien.size(); ++i) {
        Kategorien[i].Caption = StatistikKategorien()[i].name;
        Kategorien[i].Name = Kategorien[i].Caption;
        std::erase(Kategorien[i].Name, ' ');
    }
    PanelLaden();
}

void Statistik1::ModusClick(StatistikModus m) {
    if (m == StatistikModus::Daten) {
        DatenExportOeffnen = true;
        return;
    }
    if (m != StatistikModus::Intern && m != StatistikModus::HTML) {
        // The other exports are still to come: the mode that is down stays down.
        a_.benutzer.Information(Main::kNichtVerfuegbar);
        return;
    }
    modus = m;
    // "Anschriften" has no pages and the cross table and frame no internal report: the first
    // category stands in for them.
    const bool html = modus == StatistikModus::HTML;
    if ((html && bereich == StatistikBereich::Anschriften) ||
        (!html && !StatistikKategorien()[Index(bereich)].art))
        bereich = StatistikBereich::Tabelle;
    PanelLaden();
}

void Statistik1::KategorieClick(StatistikBereich b) {
    if (modus == StatistikModus::Intern && !StatistikKategorien()[Index(b)].art) {
        a_.benutzer.Information(Main::kNichtVerfuegbar);
        return;
    }
    if (modus == StatistikModus::HTML && b == StatistikBereich::Anschriften) return;
    bereich = b;
    PanelLaden();
}

void Statistik1::PanelLaden() {
    const bool html = modus == StatistikModus::HTML;
    for (std::size_t i = 0; i < Modi.size(); ++i) Modi[i].Enabled = true;
    Kategorien[Index(StatistikBereich::Bilanzen)].Caption = html ? "Team Statistiken" : "Bilanzen";
    Kategorien[Index(StatistikBereich::Anschriften)].Enabled = !html;
    PanelTitel = html ? "HTML Export" : "Interne Statistik";

    const StatistikKategorie& k = StatistikKategorien()[Index(bereich)];
    Optionen.Items.assign(k.optionen.begin(), k.optionen.end());
    Optionen.ItemIndex = Optionen.Items.empty() ? -1 : 0;
    Optionen.Visible = !html && !Optionen.Items.empty();
    StatistikenErstellen.Visible = !html;

    const u8* satz = OptionsSatz();
    for (int i = 0; i < kHakenAnzahl; ++i) {
        Haken& h = CheckBox[static_cast<std::size_t>(i)];
        h.Caption = HakenText(i);
        h.Visible = html && !h.Caption.empty();
        h.Checked = satz && satz[i] != 0;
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
    return InternerBericht{*k.art, Optionen.ItemIndex < 0 ? 0 : Optionen.ItemIndex};
}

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
    const char* text = kHakenTexte[Index(bereich)][static_cast<std::size_t>(i)];
    return text ? text : "";
}

void Statistik1::CheckBox1Click(int i, bool an) {
    u8* satz = OptionsSatz();
    if (!satz || i < 0 || i >= kHakenAnzahl) return;
    Haken& h = CheckBox[static_cast<std::size_t>(i)];
    if (!h.Visible) return;
    h.Checked = an;
    // Every category but the frame always writes its first page.
    if (bereich != StatistikBereich::Frame) CheckBox[0].Checked = true;
    for (int k = 0; k < kHakenAnzahl; ++k) satz[k] = CheckBox[static_cast<std::size_t>(k)].Checked;
}

void Statistik1::Exportieren(const std::function<std::optional<fs::path>()>& lauf) {
    Laeuft = true;
    Fortschritt.Visible = true;
    PanelLaden();
    if (Zwischenstand) Zwischenstand();
    a_.benutzer.Beschaeftigt(true);
    const std::optional<fs::path> seite = lauf();
    a_.benutzer.Beschaeftigt(false);
    Laeuft = false;
    PanelLaden();
    if (Zwischenstand) Zwischenstand();
    if (!seite) return;
    if (a_.benutzer.Frage("Wollen Sie die die Datei jetzt ansehen ?", Knoepfe::JaNein) ==
        Antwort::Ja)
        a_.benutzer.Oeffnen(seite->string());
}

void Statistik1::HTMLExportExeClick() {
    if (modus != StatistikModus::HTML || Laeuft) return;
    const HtmlExportVorgaben vorgaben{kSeitenKategorie[Index(bereich)], zufall_};
    Exportieren([&] { return HtmlKategorieExport(a_, vorgaben); });
}

void Statistik1::HTMLGenerateAllClick() {
    if (modus != StatistikModus::HTML || bereich != StatistikBereich::Frame || Laeuft) return;
    const HtmlExportVorgaben vorgaben{HtmlKategorie::Frame, zufall_};
    Exportieren([&] { return HtmlAllesErzeugen(a_, vorgaben); });
}

void Statistik1::HilfeClick() { a_.benutzer.Information(kHilfe); }

void Statistik1::FrameHilfeClick() { a_.benutzer.Information(kFrameHilfe); }

}  // namespace zemo
