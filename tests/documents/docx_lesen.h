#pragma once
// Reading a written .docx back the way other programs read it: its structure through
// python-docx, its pages through LibreOffice (converted to PDF) and pdftotext.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hilfe/testhilfe.h"

namespace zemo::test {
// Each test file has its own copy: the readers of other documents have helpers of the same
// names.
namespace {

struct GeleseneDocxZelle {
    int spalten = 1;
    std::string fuellung;  // "C0C0C0", "-" for none
    bool fett = false;
    double groesse = 0;
    std::string ausrichtung, schrift, text;
};

struct GeleseneDocxZeile {
    double hoehe = 0;
    std::string gitter;  // the cell python-docx finds in each grid column: "0,0,0,1,1"
    std::vector<GeleseneDocxZelle> zellen;
};

struct GeleseneDocxTabelle {
    std::string breiten;  // "120,50,110,50,110"
    std::string rahmen;   // "single,single,single,single,nil,nil"
    std::vector<GeleseneDocxZeile> zeilen;
};

struct GelesenesDocx {
    std::string
        bloecke;  // one letter a body block: P empty paragraph, X text, B page break, T table
    std::vector<GeleseneDocxTabelle> tabellen;
};

inline std::string Ausgabe(const std::string& befehl) {
    std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
    std::string ausgabe;
    char puffer[4096];
    std::size_t n;
    while (rohr && (n = std::fread(puffer, 1, sizeof puffer, rohr.get())) > 0)
        ausgabe.append(puffer, n);
    return ausgabe;
}

inline std::vector<std::string> Tabfelder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t tab = zeile.find('\t', anfang);
        f.push_back(zeile.substr(anfang, tab - anfang));
        if (tab == std::string::npos) return f;
        anfang = tab + 1;
    }
}

inline std::string Entschluesseln(const std::string& s) {
    std::string t;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            t += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            t += s[i];
        }
    }
    return t;
}

inline GelesenesDocx DocxLesen(const std::filesystem::path& datei) {
    const std::filesystem::path skript =
        std::filesystem::path(ZEMO_TESTDATEN).parent_path() / "documents/docx_lesen.py";
    const std::string ausgabe =
        Ausgabe("/usr/bin/python3 '" + skript.string() + "' '" + datei.string() + "' 2>&1");
    GelesenesDocx d;
    std::stringstream zeilen(ausgabe);
    std::string zeile;
    while (std::getline(zeilen, zeile)) {
        const std::vector<std::string> f = Tabfelder(zeile);
        if (f.size() == 2 && f[0] == "K") {
            d.bloecke += f[1];
        } else if (f.size() == 4 && f[0] == "T") {
            d.tabellen.push_back({f[2], f[3], {}});
        } else if (f.size() == 5 && f[0] == "R" && !d.tabellen.empty()) {
            d.tabellen.back().zeilen.push_back({std::stod(f[3]), f[4], {}});
        } else if (f.size() == 11 && f[0] == "C" && !d.tabellen.empty() &&
                   !d.tabellen.back().zeilen.empty()) {
            d.tabellen.back().zeilen.back().zellen.push_back({std::stoi(f[4]), f[5], f[6] == "1",
                                                              std::stod(f[7]), f[8], f[9],
                                                              Entschluesseln(f[10])});
        } else {
            ADD_FAILURE() << "unerwartete Ausgabe des Lesers: " << zeile;
        }
    }
    return d;
}

// The pages of the document as LibreOffice lays them out, as text.
inline std::vector<std::string> DocxSeiten(const std::filesystem::path& datei,
                                           const TempOrdner& arbeit) {
    const std::filesystem::path profil = arbeit / "lo";
    const std::filesystem::path aus = arbeit / "pdf";
    std::filesystem::create_directories(aus);
    Ausgabe("soffice -env:UserInstallation=file://" + profil.string() +
            " --headless --convert-to pdf --outdir '" + aus.string() + "' '" + datei.string() +
            "' 2>&1");
    const std::filesystem::path pdf = aus / (datei.stem().string() + ".pdf");
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    const std::string text = Ausgabe("pdftotext -layout '" + pdf.string() + "' - 2>&1");
    std::vector<std::string> seiten;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ff = text.find('\f', anfang);
        if (ff == std::string::npos) break;
        seiten.push_back(text.substr(anfang, ff - anfang));
        anfang = ff + 1;
    }
    return seiten;
}

// How often `teil` occurs in `text`.
inline int Vorkommen(const std::string& text, const std::string& teil) {
    int n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

}  // namespace
}  // namespace zemo::test
