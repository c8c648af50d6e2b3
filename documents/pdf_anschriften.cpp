/*
 * Builds Anschriften.pdf: for each occupied team slot, in slot order, a grey band with the team
 * name and homepage, then a match-day line and, for each address with a name, a line of name,
 * street and town plus smaller lines of numbers and e-mail. Zeilen collects a team's lines first,
 * so their count can decide the page break before anything is drawn.
 */
#include "documents/pdf_anschriften.h"

#include <utility>

#include "core/wochentag.h"
#include "documents/pdf_dokument.h"
#include "documents/pdf_liste.h"
#include "stats/interne_stat.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The vertical step of one block line, in page units.
constexpr double kZeile = 18;

std::string Spieltag(const TeamDaten& team) {
    std::string text = "Spieltag : " + WochentagName(team.Spieltag);
    if (!team.Zeit.leer()) text += ", " + team.Zeit.get();
    // Only Spieltag2 values 1 to 7 add an alternative day; the value is passed one lower to
    // WochentagName.
    if (team.Spieltag2 >= 1 && team.Spieltag2 <= 7)
        text += " (alternativ " + WochentagName(team.Spieltag2 - 1) + ")";
    if (!team.Ballfarbe.leer()) text += " - Ballfarbe " + team.Ballfarbe.get();
    return text;
}

// The lines of a team's block below its heading, each with its font kind.
std::vector<std::pair<std::string, int>> Zeilen(const LigaDaten& liga, const TeamDaten& team) {
    std::vector<std::pair<std::string, int>> zeilen = {{Spieltag(team), 1}};
    for (int i = 0; i < kAnschriften; ++i) {
        const AnschriftDaten& an = team.Anschriften[i];
        // An address with neither first name nor name is left out, together with all its numbers.
        if (an.Name.leer() && an.Vorname.leer()) continue;
        zeilen.emplace_back(liga.Einstellungen.AnschriftTitel[i].get() + " : " +
                                Verbinden({{"", an.Vorname.get() + " " + an.Name.get()},
                                           {"", an.Strasse.get()},
                                           {"", an.Ort.get()}}),
                            1);
        const std::string telefon = Verbinden({{"Tel: ", an.Telefon.get()},
                                               {"Mobil: ", an.Mobil.get()},
                                               {"Fax: ", an.Fax.get()},
                                               {"Dienst: ", an.Dienst.get()}});
        // Kind 3 is PdfDokument's smaller 10-unit font, used for the contact details below the
        // address line.
        if (!telefon.empty()) zeilen.emplace_back("    " + telefon, 3);
        if (!an.EMail.leer()) zeilen.emplace_back("    E-Mail: " + an.EMail.get(), 3);
    }
    return zeilen;
}

}  // namespace

std::array<std::string, 12> PdfAnschriftenBoxen() { return {}; }

std::vector<fs::path> PdfAnschriften(Anwendung& a, const PdfOptionen& o) {
    const LigaDaten& liga = a.L();
    const fs::path datei = PdfOrdner(a, o) / "Anschriften.pdf";
    PdfDokument d(a, "Anschriften");
    d.Beginnen(datei);
    PdfListe liste(d);
    liste.Titel("Komplettes Anschriftenverzeichnis");
    for (int t = 1; t <= kTeams; ++t) {
        const TeamDaten& team = liga.team(t);
        if (!team.belegt()) continue;
        const auto zeilen = Zeilen(liga, team);
        // A team's block stays on one page when it fits on one.
        const double block = kZeile * static_cast<double>(zeilen.size());
        // Reserves the whole block after the heading line: ten lines give 180, so 188 more units
        // must fit below or a new page starts. A block of 600 or more reserves only one line and
        // runs across pages.
        d.Zeile(kZeile, block < 600 ? block + 8 : kZeile);
        d.Band(40, 524, 20);
        std::string kopf = StatTeamName(liga, t);
        if (!team.Homepage.leer()) kopf += "    (Internet : " + team.Homepage.get() + ")";
        d.Text(44, 520, 0, kopf, 2);
        d.y += 6;
        for (const auto& [text, art] : zeilen) liste.Textzeile(text, art);
        d.y += 8;
    }
    std::vector<fs::path> dateien;
    PdfAbschliessen(a, d, datei, dateien);
    return dateien;
}

}  // namespace zemo
