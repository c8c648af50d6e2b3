#pragma once
// Reading a written PDF back as a reader shows it: pdftotext's page layout, one string per
// page, and the rows of a listing found in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/anwendung.h"
#include "core/spielsystem.h"
#include "core/team_nr_text.h"
#include "documents/pdf_export.h"
#include "docx_lesen.h"
#include "hilfe/beispielliga.h"
#include "hilfe/testhilfe.h"
#include "rules/spielsysteme.h"

namespace zemo::test {

// The pages of the file, as pdftotext lays them out.
inline std::vector<std::string> PdfSeiten(const std::filesystem::path& pdf) {
    const std::string text = Ausgabe("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
    std::vector<std::string> seiten;
    std::size_t anfang = 0;
    for (std::size_t ff; (ff = text.find('\f', anfang)) != std::string::npos; anfang = ff + 1)
        seiten.push_back(text.substr(anfang, ff - anfang));
    if (anfang < text.size() && text.find_first_not_of(" \n", anfang) != std::string::npos)
        seiten.push_back(text.substr(anfang));
    return seiten;
}

// A line with its runs of blanks made one blank and without blanks at either end, so that
// cells can be compared whatever the column positions.
inline std::string Kompakt(const std::string& zeile) {
    std::string k;
    for (const char c : zeile) {
        if (c == ' ' || c == '\t') {
            if (!k.empty() && k.back() != ' ') k += ' ';
        } else {
            k += c;
        }
    }
    while (!k.empty() && k.back() == ' ') k.pop_back();
    return k;
}

// Without any blank: pdftotext sets the blanks between cells by their distance, and may drop
// the ones inside a centred cell ("9:3" for "9 : 3"), so texts are compared without them.
inline std::string OhneLeer(const std::string& text) {
    std::string k;
    for (const char c : text)
        if (c != ' ' && c != '\t') k += c;
    return k;
}

inline std::vector<std::string> KompakteZeilen(const std::string& seite) {
    std::vector<std::string> zeilen;
    std::stringstream s(seite);
    std::string zeile;
    while (std::getline(s, zeile)) zeilen.push_back(Kompakt(zeile));
    return zeilen;
}

// In reading order over all pages (blanks aside): for each line that holds one of the expected
// rows, that row's index. A listing with every row once and in order gives 0, 1, 2, ...
inline std::vector<int> GefundeneZeilen(const std::vector<std::string>& seiten,
                                        const std::vector<std::string>& erwartet) {
    std::vector<std::string> gesucht;
    for (const std::string& e : erwartet) gesucht.push_back(OhneLeer(e));
    std::vector<int> folge;
    for (const std::string& seite : seiten)
        for (const std::string& zeile : KompakteZeilen(seite))
            for (std::size_t i = 0; i < gesucht.size(); ++i)
                if (OhneLeer(zeile).find(gesucht[i]) != std::string::npos) {
                    folge.push_back(static_cast<int>(i));
                    break;
                }
    return folge;
}

inline std::vector<int> Folge(int n) {
    std::vector<int> f;
    for (int i = 0; i < n; ++i) f.push_back(i);
    return f;
}

inline bool Enthaelt(const std::string& text, const std::string& teil) {
    return OhneLeer(text).find(OhneLeer(teil)) != std::string::npos;
}

// The footer of every page: the manager, the page number and the season.
inline void FusszeilenPruefen(const std::vector<std::string>& seiten, const LigaDaten& liga) {
    const int saison = liga.Einstellungen.Saison.get();
    const std::string saisonText =
        "Saison " + std::to_string(saison) + "/" + std::to_string(saison + 1);
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        SCOPED_TRACE("Seite " + std::to_string(i + 1));
        EXPECT_TRUE(Enthaelt(seiten[i], "Seite " + std::to_string(i + 1)));
        EXPECT_TRUE(Enthaelt(seiten[i], "Staffelleiter"));
        EXPECT_TRUE(Enthaelt(seiten[i], saisonText));
    }
}

// The sample league loaded into a test environment; a copy of it for the computations the
// documents are compared with.
struct PdfUmgebung {
    PdfUmgebung() { Beispielliga(u); }

    Anwendung& Kopie() {
        kopie = std::make_unique<Anwendung>(u.benutzer, u.uhr, u.a().pfade);
        *kopie->liga = u.liga();
        kopie->katalog = u.a().katalog;
        kopie->system = u.a().system;
        return *kopie;
    }

    PdfOptionen Optionen(PdfArt art, std::initializer_list<int> boxen) const {
        PdfOptionen o;
        o.Art = art;
        for (const int b : boxen) o.Boxen[static_cast<std::size_t>(b - 1)] = true;
        o.Ziel = ordner.pfad();
        return o;
    }

    const LigaDaten& L() const { return u.anwendung->L(); }

    // "Verein II": the club with the numeral of team numbers above 1.
    std::string Verein(int t) const {
        const TeamDaten& team = L().team(t);
        const std::string name = team.Vereinsname.leer() ? team.Name.get() : team.Vereinsname.get();
        if (team.TeamNr <= 1) return name;
        return name + " " + TeamNrEintrag(NummerierungsZeile(L()), team.TeamNr);
    }
    std::string Kurzname(int t) const {
        const TeamDaten& team = L().team(t);
        if (team.TeamNr <= 1) return team.Name.get();
        return team.Name.get() + " " + TeamNrEintrag(NummerierungsZeile(L()), team.TeamNr);
    }
    std::string Name(int p) const {
        const SpielerDaten& s = L().spieler(p);
        return s.Vorname.get() + " " + s.Nachname.get();
    }

    Umgebung u;
    TempOrdner ordner;
    std::unique_ptr<Anwendung> kopie;
};

}  // namespace zemo::test
