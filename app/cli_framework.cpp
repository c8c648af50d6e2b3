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

int FrameworkAusfuehren(Anwendung& a, const Aufruf& aufruf) {
    // Both folders are optional; a given empty value is a usage error.
    const OrdnerOption files = OrdnerLesen(aufruf, "files");
    const OrdnerOption ziel = OrdnerLesen(aufruf, "ziel");
    if (!files.gueltig || !ziel.gueltig) return kAufruffehler;
    // A date range needs both ends, so one without the other is refused.
    if (aufruf.hat("von") != aufruf.hat("bis")) {
        std::cerr << "--von und --bis gehören zusammen.\n";
        return kAufruffehler;
    }
    // Both are parsed even when missing, from empty text; the result is only tested when --von was
    // given.
    const std::optional<double> von = TextZuDatum(aufruf.wert("von").value_or(""));
    const std::optional<double> bis = TextZuDatum(aufruf.wert("bis").value_or(""));
    if (aufruf.hat("von") && (!von || !bis)) {
        std::cerr << "--von und --bis erwarten ein Datum TT.MM.JJJJ.\n";
        return kAufruffehler;
    }

    // The run gets its own folders; the program's start-up state stays as it was.
    const auto lauf = std::make_unique<Anwendung>(a.benutzer, a.uhr, a.pfade);
    // `lauf` starts from the user, clock and paths of `a` and takes a copy of its catalogue, so
    // the folder overrides below change only this run.
    lauf->katalog = a.katalog;
    if (files.wert) lauf->pfade.Pfad_Files = *files.wert;
    if (ziel.wert) lauf->pfade.Pfad_HTML = *ziel.wert;

    // The stored settings are read after the overrides, so `FrameworkVorgabenAusDatei` sees this
    // run's folders.
    FrameworkVorgaben vorgaben = FrameworkVorgabenAusDatei(*lauf);
    // A given range switches on the week overview and replaces the stored period; the start is
    // adjusted first, then the end.
    if (von) {
        vorgaben.wochen = true;
        vorgaben.zeitraum = EndeGeaendert(StartGeaendert({*von, *bis}));
    }
    // Always overwritten: without the switch it is false, whatever the stored settings said.
    vorgaben.alleStatistiken = aufruf.hat("alle-statistiken");
    // `zufall` stays alive until `FrameworkErstellen` returns, since `vorgaben` holds only its
    // address.
    MersenneZufall zufall;
    vorgaben.zufall = &zufall;
    return DateienNennen(FrameworkErstellen(*lauf, vorgaben));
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
