// A game-systems catalogue of any content: every slot applied, including numbers outside the
// catalogue, and the list of systems.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

#include "anzeige.h"
#include "core/anwendung.h"
#include "core/liga_reset.h"
#include "rules/spielsysteme.h"

namespace {
using namespace zemo;

struct Umfeld {
    StillerBenutzer benutzer;
    FesteUhr uhr{DatumWert(2026, 3, 15)};
    Anwendung a{benutzer, uhr, StandardPfade("/zemo-fuzz-gibt-es-nicht")};
};

// The environment is built on the first call and reused for every later input, so each input
// overwrites the catalogue left by the one before.
Umfeld& U() {
    static Umfeld u;
    return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto katalog =
        KatalogAusBytes(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    if (!katalog) {
        // Bytes that fail to parse must be shorter than a catalogue, so any input of full size is
        // accepted.
        fuzz::Pruefen(groesse < kKatalogGroesse);
        return 0;
    }
    Umfeld& u = U();
    u.a.katalog = *katalog;
    // n runs from 0 to one past the last slot, so both out-of-range numbers are applied too.
    for (int n = 0; n <= kSystemSlots + 1; ++n) {
        u.benutzer.protokoll.clear();
        u.a.L().Einstellungen.Spielsystem = static_cast<u8>(n);
        SystemAnwenden(u.a, n);
        const SystemParameter& p = u.a.system;
        const Spielsystem* s = u.a.katalog.system(n);
        const bool belegt = s && s->belegt();
        // An empty or missing slot falls back to system 1, both in the parameters and in the
        // league setting.
        fuzz::Pruefen(p.SystemNr == (belegt ? n : 1));
        fuzz::Pruefen(u.a.L().Einstellungen.Spielsystem == (belegt ? n : 1));
        fuzz::Pruefen(p.SpielAnzahl >= 0 && p.SpielAnzahl <= kSpieleJeSpiel);
        fuzz::Pruefen(p.KampflosSpiele >= p.SiegGrenze && p.KampflosSpiele >= p.MindestGrenze);
        fuzz::Pruefen(p.MaxEinzelHeim < 10 && p.MaxEinzelGast < 10);
        // Positions past SpielAnzahl must stay zero.
        for (int k = p.SpielAnzahl; k < kSpieleJeSpiel; ++k)
            fuzz::Pruefen(p.PosHeim[k] == 0 && p.PosGast[k] == 0);
        fuzz::Pruefen(u.benutzer.protokoll.size() <= 2);
    }
    std::size_t vorige = 0;
    for (const SystemEintrag& e : SystemListe(u.a.katalog)) {
        // List numbers rise strictly, stay within the slots and name only occupied systems.
        fuzz::Pruefen(e.nr > static_cast<int>(vorige) && e.nr <= kSystemSlots);
        fuzz::Pruefen(u.a.katalog.system(e.nr)->belegt());
        fuzz::Pruefen(e.text.size() >= 3 && e.text.back() == ')');
        vorige = static_cast<std::size_t>(e.nr);
    }
    return 0;
}
