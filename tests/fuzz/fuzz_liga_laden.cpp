// A league file of any content through LigaLaden, then everything the program shows of it,
// the game systems of the league and its matches, the whole statistics site with every page
// ticked, and a new league on top.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "anzeige.h"
#include "core/anwendung.h"
#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "html/export.h"
#include "html/zufall.h"
#include "rules/spielsysteme.h"

namespace {
namespace fs = std::filesystem;
using namespace zemo;

// Answers every question as the input's last bit says, so both ways through the conversion
// of older files are taken. A count question of the site ("Es werden jetzt ... generiert")
// is always answered OK, so that every page group is written.
class BitBenutzer final : public SkriptBenutzer {
public:
    bool ja = false;
    using Benutzer::Frage;
    Antwort Frage(std::string_view text, Knoepfe knoepfe, MeldungsArt art) override {
        protokoll.push_back({art, std::string(text), knoepfe});
        if (knoepfe == Knoepfe::OkAbbrechen) return Antwort::Ok;
        return ja ? Antwort::Ja : Antwort::Nein;
    }
};

// The site of a large league takes long to write; past this size an input only goes through
// loading, so that the fuzzer keeps its pace on the loader.
constexpr std::size_t kSeiteBisGroesse = 2 * kLigaGroesse;

struct Umfeld {
    fs::path ordner;
    BitBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15) + 0.5};
    std::unique_ptr<Anwendung> a;

    Umfeld() {
        char muster[] = "/tmp/zemo-fuzz-XXXXXX";
        if (!::mkdtemp(muster)) std::abort();
        ordner = muster;
        for (const char* o : {"Files", "Bericht", "Temp", "HTML/Vorlage"})
            fs::create_directories(ordner / o);
        std::ofstream(ordner / "HTML/Vorlage/index.htm", std::ios::binary) << "<html></html>\r\n";
        std::ofstream(ordner / "HTML/Vorlage/Style.css", std::ios::binary) << "body { }\r\n";
        a = std::make_unique<Anwendung>(benutzer, uhr, StandardPfade(ordner));
        // Deep below the folder of the run, so that a page written a few levels too high
        // still lands where the check below sees it.
        a->pfade.Pfad_HTML = ordner / "Web" / "Seiten";
        // A small catalogue: a six-player system in slot 1, a four-player one in slot 3.
        std::string k(kKatalogGroesse, '\0');
        k.replace(0, 6, "\x05Sechs");
        for (int i = 0; i < 12; ++i) {
            k[42 + i] = char(i < 3 ? 11 + i : i % 6 + 1);
            k[62 + i] = char(i < 3 ? 11 + i : (i + 2) % 6 + 1);
        }
        k[82] = 12, k[83] = 6, k[84] = 3, k[85] = 7;
        k.replace(2 * 92, 5, "\x04Vier");
        for (int i = 0; i < 6; ++i) k[2 * 92 + 42 + i] = k[2 * 92 + 62 + i] = char(i % 4 + 1);
        k[2 * 92 + 82] = 6, k[2 * 92 + 83] = 4, k[2 * 92 + 85] = 4, k[2 * 92 + 86] = 1;
        a->katalog = *KatalogAusBytes(k);
        LigaReset(a->L(), a->pfade, uhr.heute());
    }
    ~Umfeld() {
        std::error_code f;
        fs::remove_all(ordner, f);
    }
};

Umfeld& U() {
    static Umfeld u;
    return u;
}

// Every file and folder below the run's folder except the site folder, with the file sizes.
std::set<std::string> Bestand(const fs::path& ordner, const fs::path& ausgenommen) {
    std::set<std::string> b;
    std::error_code f;
    for (auto i = fs::recursive_directory_iterator(ordner, f);
         !f && i != fs::recursive_directory_iterator(); i.increment(f)) {
        if (i->path() == ausgenommen) {
            i.disable_recursion_pending();
            continue;
        }
        std::error_code g;
        const auto groesse = i->is_regular_file(g) ? i->file_size(g) : 0;
        b.insert(i->path().string() + " " + std::to_string(groesse));
    }
    return b;
}

// The whole site with every page of every category ticked and the old site deleted first.
// It writes into its own folder, which is gone afterwards, and nowhere else.
void SeiteErzeugen(Umfeld& u) {
    Anwendung& a = *u.a;
    LigaEinstellungen& e = a.L().Einstellungen;
    AlleHtmlOptionenSetzen(e);
    e.HTMLLoeschen = 1;
    // The site goes to its own folder below Pfad_HTML, named as the league; a name that is no
    // single plain folder name may write nothing at all.
    const std::string name = e.DateiName.get();
    const bool schlicht = !name.empty() && name != "." && name != ".." &&
                          name.find('/') == std::string::npos &&
                          name.find('\0') == std::string::npos;
    const fs::path web = a.pfade.Pfad_HTML.parent_path();
    const fs::path site = schlicht ? a.pfade.Pfad_HTML / name : fs::path();
    std::error_code f;
    fs::create_directories(a.pfade.Pfad_HTML, f);
    const std::set<std::string> vorher = Bestand(u.ordner, site);
    static MersenneZufall zufall(20260315);
    const std::optional<fs::path> seite = HtmlAllesErzeugen(a, {.zufall = zufall});
    if (seite) {
        fuzz::Pruefen(schlicht && seite->parent_path() == site);
        fuzz::Pruefen(fs::exists(*seite, f));
    }
    fuzz::Pruefen(Bestand(u.ordner, site) == vorher);
    fs::remove_all(web, f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Umfeld& u = U();
    Anwendung& a = *u.a;
    u.benutzer.protokoll.clear();
    u.benutzer.ja = groesse > 0 && (daten[groesse - 1] & 1) != 0;
    std::error_code fehler;
    fs::remove_all(a.pfade.Pfad_Files, fehler);  // also the copies a conversion keeps
    fs::create_directories(a.pfade.Pfad_Files, fehler);
    const fs::path datei = a.pfade.Pfad_Files / "Fuzz.Lga";
    {
        std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
    }
    const std::string vorher = LigaBytes(a.L());
    a.LigaDatei = datei;
    const LadeErgebnis e = LigaLaden(a, true);
    const std::string nachher = LigaBytes(a.L());

    if (e == LadeErgebnis::Geladen) {
        // The record is the file's first bytes, apart from the name and the one-day entries.
        fuzz::Pruefen(groesse >= kLigaGroesse);
        fuzz::Pruefen(a.L().Einstellungen.DateiName.get() == "Fuzz");
        fuzz::Pruefen(nachher.compare(0, 211722, reinterpret_cast<const char*>(daten), 211722) ==
                      0);
    } else if (e == LadeErgebnis::Konvertiert) {
        // The old file is now a current league file holding the league in memory.
        fuzz::Pruefen(fs::file_size(datei, fehler) == kLigaGroesse);
        LigaDaten& l = a.L();
        fuzz::Pruefen(LigaDateiLesen(datei, l) == Lesestatus::Ok);
    } else if (u.benutzer.protokoll.empty() ||
               u.benutzer.protokoll.front().art != MeldungsArt::Frage) {
        // Not a league file and no conversion offered: what was in memory stays (apart from
        // the one-day entries). A declined conversion empties the league on purpose.
        fuzz::Pruefen(nachher.compare(0, 211722, vorher, 0, 211722) == 0);
    }
    fuzz::Pruefen(a.LiveHinweisSichtbar == (a.L().Einstellungen.IsLive == 1));

    fuzz::LigaZeigen(a.L());

    SystemAnwenden(a, a.L().Einstellungen.Spielsystem);
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s)
            if (a.L().spiel(h, s).belegt()) {
                SystemAnwenden(a, SpielsystemDesSpiels(a.L(), h, s));
                fuzz::Pruefen(a.system.SystemNr == 1 || a.system.SystemNr == 3);
            }
    fuzz::Pruefen(LetztesHinSpiel(a.L()) <= kSpielSlots);

    if ((e == LadeErgebnis::Geladen || e == LadeErgebnis::Konvertiert) &&
        groesse <= kSeiteBisGroesse)
        SeiteErzeugen(u);

    // A new league on top of whatever was loaded. The reset deletes report texts in the
    // league's folder; the name is pinned so that a run never reaches outside its own folder.
    a.L().Einstellungen.DateiName.set("Fuzz");
    LigaReset(a.L(), a.pfade, u.uhr.heute());
    fuzz::Pruefen(a.L().Einstellungen.LetzteHinSpiel == 0);
    fuzz::Pruefen(a.L().ersterFreierTeamSlot() == 1);
    return 0;
}
