// zemo-cli framework: the site that joins the divisions of a league folder, as the dialog
// "HTML Framework" writes it with its stored settings.

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/cli.h"
#include "core/zahlen.h"
#include "html/framework.h"
#include "html/zufall.h"

namespace zemo::cli {
namespace {

std::optional<std::filesystem::path> OrdnerOption(const Aufruf& aufruf, const std::string& name,
                                                  bool& gueltig) {
    const auto wert = aufruf.wert(name);
    if (wert && wert->empty()) {
        std::cerr << "--" << name << " erwartet einen Ordner.\n";
        gueltig = false;
    }
    return wert ? std::optional<std::filesystem::path>(*wert) : std::nullopt;
}

int FrameworkAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    bool gueltig = true;
    const auto files = OrdnerOption(aufruf, "files", gueltig);
    const auto ziel = OrdnerOption(aufruf, "ziel", gueltig);
    if (!gueltig) return kAufruffehler;
    if (aufruf.hat("von") != aufruf.hat("bis")) {
        std::cerr << "--von und --bis gehören zusammen.\n";
        return kAufruffehler;
    }
    const std::optional<double> von = TextZuDatum(aufruf.wert("von").value_or(""));
    const std::optional<double> bis = TextZuDatum(aufruf.wert("bis").value_or(""));
    if (aufruf.hat("von") && (!von || !bis)) {
        std::cerr << "--von und --bis erwarten ein Datum TT.MM.JJJJ.\n";
        return kAufruffehler;
    }

    // The run gets its own folders; the program's start-up state stays as it was.
    const auto lauf = std::make_unique<Anwendung>(a.benutzer, a.uhr, a.pfade);
    lauf->katalog = a.katalog;
    if (files) lauf->pfade.Pfad_Files = *files;
    if (ziel) lauf->pfade.Pfad_HTML = *ziel;

    FrameworkVorgaben vorgaben = FrameworkVorgabenAusDatei(*lauf);
    if (von) {
        vorgaben.wochen = true;
        vorgaben.zeitraum = EndeGeaendert(StartGeaendert({*von, *bis}));
    }
    vorgaben.alleStatistiken = aufruf.hat("alle-statistiken");
    MersenneZufall zufall;
    vorgaben.zufall = &zufall;
    const std::vector<std::filesystem::path> geschrieben = FrameworkErstellen(*lauf, vorgaben);
    if (geschrieben.empty()) return kFehler;
    for (const std::filesystem::path& datei : geschrieben) std::cout << datei.string() << "\n";
    return kErfolg;
}

}  // namespace

std::vector<Befehl> FrameworkBefehle() {
    return {{"framework",
             0,
             {{"files", true},
              {"ziel", true},
              {"von", true},
              {"bis", true},
              {"alle-statistiken", false}},
             FrameworkAusfuehren,
             "framework [--files ORDNER] [--ziel ORDNER] [--von tt.mm.jjjj --bis tt.mm.jjjj]\n"
             "          [--alle-statistiken]\n"
             "                        schreibt das Framework über die Ligen in ORDNER (sonst\n"
             "                        Pfad_Files) mit den gespeicherten Einstellungen nach\n"
             "                        --ziel (sonst Pfad_HTML) und nennt jede Datei; ohne\n"
             "                        Frame.wrk werden alle Ligen genommen; --von/--bis gibt\n"
             "                        die Wochenübersicht; --alle-statistiken schreibt auch\n"
             "                        jede Liga ganz (--ja beantwortet deren Zählfragen)"}};
}

}  // namespace zemo::cli
