// An archive from the results service of any content: the check either refuses it with a
// reason, or gives exactly the two expected entries within their bound; the unpack writes
// nothing but those two files, and nothing at all for a refused archive.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "anzeige.h"
#include "exchange/ranora_archiv.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// One folder for the whole run, emptied after every input.
const fs::path& Ordner() {
    static const fs::path ordner = [] {
        char muster[] = "/tmp/zemo-fuzz-archiv-XXXXXX";
        if (!::mkdtemp(muster)) std::abort();
        return fs::path(muster) / "Temp";
    }();
    return ordner;
}

std::size_t Dateien(const fs::path& wurzel) {
    std::size_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(wurzel.parent_path())) {
        fuzz::Pruefen(e.path().parent_path() == wurzel || e.path() == wurzel);
        if (e.is_regular_file()) ++n;
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view zip(reinterpret_cast<const char*>(daten), groesse);
    RanoraArchivInhalt inhalt;
    std::string grund;
    const bool gut = RanoraArchivPruefen(zip, "Liga", inhalt, grund);
    fuzz::Pruefen(gut == grund.empty());
    if (gut)
        fuzz::Pruefen(inhalt.Lga.size() <= kRanoraEintragHoechstens &&
                      inhalt.Ssy.size() <= kRanoraEintragHoechstens);

    const fs::path& ordner = Ordner();
    fs::create_directories(ordner);
    std::string grund2;
    const bool entpackt = RanoraArchivEntpacken(zip, "Liga", ordner, grund2);
    fuzz::Pruefen(entpackt == gut);
    fuzz::Pruefen(Dateien(ordner) == (entpackt ? 2u : 0u));
    if (entpackt)
        fuzz::Pruefen(fs::file_size(ordner / "Liga.Lga") == inhalt.Lga.size() &&
                      fs::file_size(ordner / "Liga.ssy") == inhalt.Ssy.size());
    fs::remove_all(ordner);
    return 0;
}
