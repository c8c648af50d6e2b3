/*
 * Builds the listing layout of PdfListe on the shared PdfDokument. Each method draws at the
 * document's y and moves it on. Page breaks come from PdfDokument::Zeile with the room that must
 * stay together. Tabelle stores the columns; Zeile redraws their band after each break it causes.
 * leer_ tracks whether anything is on page 1 yet, so NeueSeite never leaves that page blank.
 * PdfOrdner, PdfAbschliessen and PdfSaisonText are shared helpers of the document writers.
 */
#include "documents/pdf_liste.h"

#include <system_error>

namespace zemo {

namespace fs = std::filesystem;

namespace {

constexpr double kZeilenhoehe = 18;
constexpr double kBandHoehe = 20;
// Left x of all bands and of the text lines, headings and notes.
constexpr double kBandLinks = 40;

}  // namespace

void PdfListe::Titel(std::string_view text) {
    d_.Text(0, 600, 1, text, 0);
    // Moves y directly, with no page-break check, so a title belongs at the top of a page.
    d_.y += 40;
    leer_ = false;
}

void PdfListe::Untertitel(std::string_view text) {
    // Pulls the sub-title up under the title: a title at T puts the sub-title at T + 24 and the
    // listing at T + 50.
    d_.y -= 16;
    d_.Text(0, 600, 1, text, 2);
    d_.y += 26;
}

void PdfListe::Ueberschrift(std::string_view text) {
    // The heading, the band below it and one row must fit, or all move to the next page.
    d_.Zeile(kZeilenhoehe + 8, 22 + kZeilenhoehe + kZeilenhoehe);
    d_.Text(kBandLinks, 520, 0, text, 2);
    // The band of the following Tabelle starts 22 below the heading line.
    d_.y += 22;
    leer_ = false;
}

void PdfListe::Tabelle(std::vector<PdfSpalte> spalten) {
    spalten_ = std::move(spalten);
    // A band alone at the foot of a page is no use: it goes with the first row.
    d_.Zeile(0, 2 * kZeilenhoehe);
    Kopf();
}

void PdfListe::Kopf() {
    // Without columns there is no band, and leer_ stays as it was.
    if (spalten_.empty()) return;
    // The band ends 4 units past the last column's right edge and starts at x 40.
    const double rechts = spalten_.back().links + spalten_.back().breite;
    d_.Band(kBandLinks, rechts - kBandLinks + 4, kBandHoehe);
    for (const PdfSpalte& s : spalten_) d_.Text(s.links, s.breite, s.ausrichtung, s.kopf, 2);
    leer_ = false;
}

void PdfListe::Zeile(const std::vector<std::string>& zellen, bool grau) {
    // Page detection by count, as in the cross table: after a break, the band is repeated and the
    // row moves one row further down.
    const int seite = d_.Seite();
    d_.Zeile(kZeilenhoehe);
    if (d_.Seite() != seite) {
        Kopf();
        d_.y += kZeilenhoehe;
    }
    if (grau && !spalten_.empty()) {
        const double rechts = spalten_.back().links + spalten_.back().breite;
        d_.Band(kBandLinks, rechts - kBandLinks + 4, kZeilenhoehe);
    }
    // Cells beyond the columns are dropped, and missing cells leave their columns blank.
    for (std::size_t i = 0; i < zellen.size() && i < spalten_.size(); ++i)
        d_.Text(spalten_[i].links, spalten_[i].breite, spalten_[i].ausrichtung, zellen[i], 1);
}

void PdfListe::Textzeile(std::string_view text, int art) {
    d_.Zeile(kZeilenhoehe);
    d_.Text(kBandLinks, 530, 0, text, art);
    leer_ = false;
}

void PdfListe::Hinweis(std::string_view text) {
    d_.Zeile(28);
    d_.Text(kBandLinks, 530, 0, text, 3);
}

void PdfListe::NeueSeite() {
    // Zeile and Hinweis do not clear leer_; only Titel, Ueberschrift, Kopf and Textzeile mark the
    // page as used.
    if (!leer_) d_.NeueSeite();
    leer_ = true;
}

fs::path PdfOrdner(const Anwendung& a, const PdfOptionen& o) {
    const fs::path ordner =
        o.Ziel.empty() ? a.pfade.Pfad_Export / ("PDF_" + a.L().Einstellungen.DateiName.get())
                       : o.Ziel;
    std::error_code fehler;
    // The error_code overload does not throw, and its result is not inspected; the path is
    // returned either way.
    fs::create_directories(ordner, fehler);
    return ordner;
}

bool PdfAbschliessen(const Anwendung& a, PdfDokument& d, const fs::path& datei,
                     std::vector<fs::path>& dateien) {
    std::string fehler;
    if (!d.Beenden(fehler)) {
        a.benutzer.Fehler("Es trat ein Fehler auf  : \r" + fehler);
        return false;
    }
    // Only a finished document adds its file.
    dateien.push_back(datei);
    return true;
}

std::string PdfSaisonText(const LigaDaten& liga) {
    const int saison = liga.Einstellungen.Saison.get();
    // For example, Saison 2026 gives "2026/2027".
    return std::to_string(saison) + "/" + std::to_string(saison + 1);
}

}  // namespace zemo
