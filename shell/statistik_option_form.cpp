/*
 * Fills the statistics options dialog from the league settings and writes its edits back when it
 * closes. The constructor copies the colour rows, the link fields, the script snippet file and the
 * minimum-game boxes into controls. While the dialog is open only the controls change. FormClose
 * stores everything into LigaEinstellungen, then writes or deletes the snippet file. HalbZustand
 * ties the four half-season minimum boxes to the manual choice; it runs at start and on each click
 * of the two choices.
 */
#include "shell/statistik_option_form.h"

#include <cstddef>
#include <filesystem>

#include "core/dateien.h"
#include "core/text.h"
#include "html/seite.h"

namespace zemo {

namespace {

// The page routines have a function of the same name.
using Box = struct Auswahlbox;

// The row index matches e.Farben; row 0 has no upper place.
constexpr const char* kFarbZeilen[] = {"Meister", "Aufsteiger", "Relegation Aufstieg",
                                       "Relegation Abstieg", "Absteiger"};

// "Alle", "1 Spiel", "2 Spiele", ... up to `bis` games.
std::vector<std::string> SpieleListe(int bis) {
    // With bis 3 the items are "Alle", "1 Spiel", "2 Spiele", "3 Spiele", so the index equals the
    // number of games and 0 means all.
    std::vector<std::string> liste = {"Alle", "1 Spiel"};
    for (int n = 2; n <= bis; ++n) liste.push_back(std::to_string(n) + " Spiele");
    return liste;
}

Box MindestBox(const char* name, int bis, u8 wert) {
    Box b;
    b.Name = name;
    b.Items = SpieleListe(bis);
    b.waehlen(wert);
    return b;
}

// The stored index, or "-" when it is no number the box offers.
Box PlatzBox(const std::vector<std::string>& plaetze, u8 wert) {
    Box b;
    b.Items = plaetze;
    b.waehlen(wert);
    // Index 0 is "-", which Wert later stores as 0.
    if (b.ItemIndex < 0) b.ItemIndex = 0;
    return b;
}

// No selection (-1) is stored as 0.
u8 Wert(const Box& b) { return static_cast<u8>(b.ItemIndex < 0 ? 0 : b.ItemIndex); }

// The record keeps Windows colour values: red in the low byte.
Farbe AusWindows(std::int32_t w) {
    const auto v = static_cast<std::uint32_t>(w);
    // Swaps the lowest and the third byte and drops the top byte: Windows red 0x000000FF becomes
    // 0xFF0000.
    return Farbe{((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF)};
}

std::int32_t ZuWindows(Farbe f) {
    // The same swap in reverse, so a value survives a round trip through both functions.
    return static_cast<std::int32_t>(((f.rgb & 0xFF) << 16) | (f.rgb & 0xFF00) |
                                     ((f.rgb >> 16) & 0xFF));
}

std::string MemoText(const std::vector<std::string>& zeilen) {
    std::string text;
    // Lines are joined with "\n" and no newline follows the last one.
    for (std::size_t i = 0; i < zeilen.size(); ++i) text += (i ? "\n" : "") + zeilen[i];
    return text;
}

// The field's lines as the file keeps them: Windows-1252, each line ended by CR LF.
std::string DateiText(std::string_view memo) {
    std::string bytes;
    while (!memo.empty()) {
        const std::size_t ende = memo.find('\n');
        std::string_view zeile = memo.substr(0, ende);
        // A CR is stripped before CR LF is added, so "a\r\nb" gives "a\r\nb\r\n" rather than a
        // doubled CR; an empty memo gives an empty file text.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        bytes += Utf8ZuCp1252(zeile) + "\r\n";
        if (ende == std::string_view::npos) break;
        memo.remove_prefix(ende + 1);
    }
    return bytes;
}

}  // namespace

StatistikOptionForm::StatistikOptionForm(Anwendung& a) : a_(a) {
    const LigaDaten& liga = a.L();
    const LigaEinstellungen& e = liga.Einstellungen;

    std::vector<std::string> plaetze = {"-"};
    for (int t = 1; t <= kTeams; ++t)
        if (liga.team(t).belegt()) plaetze.push_back(std::to_string(plaetze.size()));
    for (std::size_t i = 0; i < Farben.size(); ++i) {
        FarbZeile& z = Farben[i];
        z.Caption = kFarbZeilen[i];
        z.Von = PlatzBox(plaetze, e.Farben[i].PlatzVon);
        z.Bis = PlatzBox(plaetze, e.Farben[i].PlatzBis);
        // Only the Meister row lacks an upper place.
        z.MitBis = i > 0;
        z.Wert = AusWindows(e.Farben[i].Farbe.get());
    }
    // Any stored value other than 1 shows as unticked.
    HTMLLinkCheck = e.HTMLLinkAktiv == 1;
    // The limits hold for typing; a longer stored text is shown and kept whole.
    HTMLinkBezeichnungEdit.Text = e.HTMLLinkText.get();
    HTMLinkLinkEdit.Text = e.HTMLLinkAdresse.get();

    HTMLScriptCheck = e.HTMLScriptAktiv == 1;
    const std::filesystem::path snippet = SnippetDatei(a.pfade, liga);
    // Without a snippet path the memo keeps its empty default.
    if (!snippet.empty()) HTMLScriptMemo = MemoText(SeitenDateiZeilen(snippet));

    MinEinzel = MindestBox("MinEinzel", 12, e.MinEinzel);
    MinDoppel = MindestBox("MinDoppel", 8, e.MinDoppel);
    MinEinzelHin = MindestBox("MinEinzelHin", 12, e.MinEinzelHin);
    MinEinzelRueck = MindestBox("MinEinzelRueck", 12, e.MinEinzelRueck);
    MinDoppelHin = MindestBox("MinDoppelHin", 8, e.MinDoppelHin);
    MinDoppelRueck = MindestBox("MinDoppelRueck", 8, e.MinDoppelRueck);
    MinManuell.Checked = e.MinManuell == 1;
    // The two choices are exclusive; anything but 1 means automatic.
    MinAutomatisch.Checked = !MinManuell.Checked;
    HalbZustand();
}

void StatistikOptionForm::FarbeGewaehlt(int zeile, Farbe f) {
    // Rows outside 0..4 are ignored.
    if (zeile >= 0 && zeile < static_cast<int>(Farben.size()))
        Farben[static_cast<std::size_t>(zeile)].Wert = f;
}

void StatistikOptionForm::MinAutomatischClick() {
    MinAutomatisch.Checked = true;
    MinManuell.Checked = false;
    HalbZustand();
}

void StatistikOptionForm::MinManuellClick() {
    MinManuell.Checked = true;
    MinAutomatisch.Checked = false;
    HalbZustand();
}

void StatistikOptionForm::HalbZustand() {
    for (Box* b : {&MinEinzelHin, &MinEinzelRueck, &MinDoppelHin, &MinDoppelRueck})
        b->Enabled = MinManuell.Checked;
}

void StatistikOptionForm::FormClose() {
    LigaDaten& liga = a_.L();
    LigaEinstellungen& e = liga.Einstellungen;
    for (std::size_t i = 0; i < Farben.size(); ++i) {
        e.Farben[i].PlatzVon = Wert(Farben[i].Von);
        // The Meister row's stored PlatzBis is left untouched.
        if (Farben[i].MitBis) e.Farben[i].PlatzBis = Wert(Farben[i].Bis);
        e.Farben[i].Farbe.set(ZuWindows(Farben[i].Wert));
    }
    e.HTMLLinkAktiv = HTMLLinkCheck ? 1 : 0;
    e.HTMLLinkText.set(HTMLinkBezeichnungEdit.Text);
    e.HTMLLinkAdresse.set(HTMLinkLinkEdit.Text);
    e.HTMLScriptAktiv = HTMLScriptCheck ? 1 : 0;
    e.MinEinzel = Wert(MinEinzel);
    e.MinDoppel = Wert(MinDoppel);
    e.MinManuell = MinManuell.Checked ? 1 : 0;
    e.MinEinzelHin = Wert(MinEinzelHin);
    e.MinEinzelRueck = Wert(MinEinzelRueck);
    e.MinDoppelHin = Wert(MinDoppelHin);
    e.MinDoppelRueck = Wert(MinDoppelRueck);

    // The new text replaces the old file in one step, so a failed write keeps the old snippet.
    const std::filesystem::path snippet = SnippetDatei(a_.pfade, liga);
    // An empty memo deletes the snippet file; a failed delete is not reported.
    if (!snippet.empty()) {
        std::error_code fehler;
        if (HTMLScriptMemo.empty())
            std::filesystem::remove(snippet, fehler);
        else if (!AtomarSchreiben(snippet, DateiText(HTMLScriptMemo)))
            a_.benutzer.Fehler("Fehler beim Schreiben in die Datei " + snippet.string());
    }
    // Set even after a failed write, so the dialog closes with the settings already stored.
    Geschlossen = true;
}

}  // namespace zemo
