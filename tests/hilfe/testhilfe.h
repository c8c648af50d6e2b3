#pragma once
// Shared test helpers: a temporary folder per test, a program folder laid out as the
// program expects it, and an application state wired to a scripted user and a fixed clock.

#include <filesystem>
#include <memory>
#include <string>

#include "core/anwendung.h"
#include "core/zahlen.h"

namespace zemo::test {

// A fresh folder, removed again when the object goes.
class TempOrdner {
public:
    TempOrdner();
    ~TempOrdner();
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;
    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

// A program folder with Files/, HTML/Vorlage/ (index.htm, Style.css), Export/, Temp/,
// Bericht/ and the shipped catalogue, plus an application state on it: a scripted user, a
// clock at 15.03.2026 10:00 and a freshly reset league.
struct Umgebung {
    Umgebung();
    TempOrdner ordner;
    SkriptBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15) + 10.0 / 24};
    std::unique_ptr<Anwendung> anwendung;

    Anwendung& a() { return *anwendung; }
    LigaDaten& liga() { return anwendung->L(); }
};

void DateiSchreiben(const std::filesystem::path& datei, const std::string& inhalt);
std::string DateiInhalt(const std::filesystem::path& datei);

// Path of a fixture in tests/data.
std::filesystem::path Testdatei(const std::string& name);
// Path of a file shipped in data/ (the catalogue, the sample league, ...).
std::filesystem::path Quelldatei(const std::string& name);

}  // namespace zemo::test
