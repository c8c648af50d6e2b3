/*
 * Implements the helpers declared in testhilfe.h. Each TempOrdner makes a folder of its own under
 * the system temp folder and removes it again when it goes. Umgebung lays out the program folders
 * inside its TempOrdner, builds the Anwendung on them and then resets the league. Members are
 * built in declaration order, so the folder, user and clock already exist when the constructor
 * body runs.
 */
#include "hilfe/testhilfe.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/liga_reset.h"

namespace zemo::test {
namespace fs = std::filesystem;

TempOrdner::TempOrdner() {
    // The process id and a counter shared by all threads keep folder names apart across parallel
    // test processes and within one process.
    static std::atomic<int> zaehler{0};
    pfad_ = fs::temp_directory_path() /
            ("zemo-test-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++));
    fs::remove_all(pfad_);
    fs::create_directories(pfad_);
}

// The error_code overloads keep the destructor from throwing; a failed permission change or
// removal is passed over.
TempOrdner::~TempOrdner() {
    std::error_code fehler;
    // Tests make files read-only; give the owner write rights back so everything goes.
    for (auto it = fs::recursive_directory_iterator(pfad_, fehler);
         it != fs::recursive_directory_iterator(); it.increment(fehler))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, fehler);
    fs::remove_all(pfad_, fehler);
}

void DateiSchreiben(const fs::path& datei, const std::string& inhalt) {
    fs::create_directories(datei.parent_path());
    std::ofstream aus(datei, std::ios::binary);
    aus << inhalt;
    if (!aus) throw std::runtime_error("kann nicht schreiben: " + datei.string());
}

std::string DateiInhalt(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw std::runtime_error("kann nicht lesen: " + datei.string());
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

fs::path Testdatei(const std::string& name) { return fs::path(ZEMO_TESTDATEN) / name; }
fs::path Quelldatei(const std::string& name) { return fs::path(ZEMO_QUELLDATEN) / name; }

Umgebung::Umgebung() {
    const fs::path p = ordner.pfad();
    for (const char* o : {"Files", "Export", "Temp", "Bericht", "HTML/Vorlage"})
        fs::create_directories(p / o);
    DateiSchreiben(p / "HTML/Vorlage/index.htm", "<html></html>\r\n");
    DateiSchreiben(p / "HTML/Vorlage/Style.css", "body { }\r\n");
    if (fs::exists(Quelldatei("Files/SplSystem.ssy")))
        fs::copy_file(Quelldatei("Files/SplSystem.ssy"), p / "Files/SplSystem.ssy");
    anwendung = std::make_unique<Anwendung>(benutzer, uhr, StandardPfade(p));
    // The league is reached through anwendung, so it can only be reset after anwendung exists.
    LigaReset(liga(), anwendung->pfade, uhr.heute());
}

}  // namespace zemo::test
