// zemo-cli commands on the league file itself: neu, info, json, konvertieren.

#include <iostream>

#include "app/cli.h"
#include "core/dateien.h"
#include "core/liga_datei.h"
#include "core/liga_json.h"
#include "shell/verwaltung.h"

namespace zemo::cli {
namespace {

int Neu(Anwendung& a, const Aufruf& aufruf) {
    // The "new league" dialog is driven as the GUI does: type the name, check whether accepting is
    // enabled, then click.
    LigaName dialog(a);
    dialog.LigaNChange(aufruf.argumente[0]);
    // The dialog enables accepting only for a usable name; otherwise the command fails with the
    // dialog's rule as the message.
    if (!dialog.UebernehmenAktiv()) {
        a.benutzer.Fehler("Der Projektname muss mindestens 3 erlaubte Zeichen haben.");
        return kFehler;
    }
    if (!dialog.UebernehmenClick()) return kFehler;
    std::cout << a.LigaDatei.string() << "\n";
    // A successful click is not enough: the command succeeds only if the league file now exists at
    // the printed path.
    return IstDatei(a.LigaDatei) ? kErfolg : kFehler;
}

int Info(Anwendung& a, const Aufruf& aufruf) {
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    const LigaDaten& l = a.L();
    const LigaEinstellungen& e = l.Einstellungen;
    int teams = 0, spieler = 0, spiele[2] = {0, 0};
    // Counts add the bool of belegt() over the 1-based slots, so only occupied slots count.
    for (int t = 1; t <= kTeams; ++t) teams += l.team(t).belegt();
    for (int p = 1; p <= kSpielerSlots; ++p) spieler += l.spieler(p).belegt();
    // Games of the first half are counted in spiele[0], those of the second half in spiele[1].
    for (int h = 1; h <= kRunden; ++h)
        for (int s = 1; s <= kSpielSlots; ++s) spiele[h - 1] += l.spiel(h, s).belegt();
    // The league's system number may be missing from the catalogue, or name a slot that is empty;
    // either case prints a placeholder instead of a name.
    const Spielsystem* system = a.katalog.system(e.Spielsystem);
    const std::string systemName = system && system->belegt()
                                       ? system->Name.get() + " (" + system->Kurzname.get() + ")"
                                       : "(nicht im Katalog)";
    // A season S prints as "S/S+1".
    const int saison = e.Saison.get();
    std::cout << "Datei:       " << a.LigaDatei.string() << "\n"
              << "Liga:        " << e.Liga.get() << "\n"
              << "Region:      " << e.Region.get() << "\n"
              << "Saison:      " << saison << "/" << saison + 1 << "\n"
              << "Spielsystem: " << int(e.Spielsystem) << " " << systemName << "\n"
              << "Teams:       " << teams << "\n"
              << "Spieler:     " << spieler << "\n"
              << "Spiele:      " << spiele[0] << " Hinrunde, " << spiele[1] << " Rückrunde\n";
    return kErfolg;
}

int Json(Anwendung& a, const Aufruf& aufruf) {
    if (!Laden(a, aufruf.argumente[0], false)) return kFehler;
    // The whole league as JSON, indented by two spaces.
    std::cout << LigaAlsJson(a.L()).dump(2) << "\n";
    return kErfolg;
}

int Konvertieren(Anwendung& a, const Aufruf& aufruf) {
    // The only effect is the load itself with true as its third argument; the exit code reports
    // whether it succeeded.
    return Laden(a, aufruf.argumente[0], true) ? kErfolg : kFehler;
}

}  // namespace

std::vector<Befehl> LigaBefehle() {
    // clang-format off
    return {
        {"neu", 1, {}, Neu,
         "neu NAME              legt eine neue Liga an (wie \"Neue Liga anlegen\") und\n"
         "                        gibt den Pfad der neuen Ligadatei aus"},
        {"info", 1, {}, Info,
         "info DATEI            zeigt Liga, Region, Saison, Spielsystem und die Anzahl\n"
         "                        der Teams, Spieler und Spiele"},
        {"json", 1, {}, Json, "json DATEI            gibt die ganze Ligadatei als JSON (UTF-8) aus"},
        {"konvertieren", 1, {}, Konvertieren,
         "konvertieren DATEI    lädt eine Ligadatei wie das Programm; eine Datei einer\n"
         "                        älteren Version wird dabei umgewandelt (mit --ja)"},
    };
    // clang-format on
}

}  // namespace zemo::cli
