#pragma once
// Two divisions in the league folder for the framework's tests: "Nord" (a two-team division
// with a withdrawn team whose name needs escaping) and "Sued" (a league name that needs
// escaping), written as league files, while the open league holds changes nobody saved.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/liga_datei.h"
#include "core/liga_reset.h"
#include "hilfe/system_bau.h"
#include "hilfe/testhilfe.h"
#include "html/framework.h"
#include "html/seiten_hilfe.h"
#include "stats/liga_bauer.h"

namespace zemo::test {

// Doubles first, then singles; four games win the match.
inline SystemBau Kurzsystem() {
    return {"Kurz", {{11, 11}, {1, 2}, {2, 1}, {3, 3}, {1, 1}, {2, 2}}, 3, 1, 4, 2};
}

struct ZweiStaffeln {
    Umgebung u;
    ErsteAdresse zufall;
    int nord = 0, sued = 0, ab = 0;  // the teams of "Nord"
    int post = 0, tus = 0;           // the teams of "Sued"

    ZweiStaffeln() {
        SystemEintragen(u.a(), 1, Kurzsystem());
        Staffel("Nord", "Kreisliga Nord", [&](LigaBauer& b) {
            nord = b.Team("TTC Nord");
            sued = b.Team("SV Süd", "SV Süd", 2);
            ab = b.Team("A & B <i>");
            u.liga().team(ab).Zurueckgezogen = 1;
            SpielDaten& h1 = b.Spiel(1, 1, nord, sued, "10.01.2026");
            h1.Uhrzeit.set("19:30");
            LigaBauer::Schnell(h1, 9, 5);
            b.Spiel(2, 1, sued, nord, "11.01.2026").Uhrzeit.set("18:00");
            SpielDaten& r2 = b.Spiel(2, 2, sued, nord, "21.01.2026");
            r2.Kampflos = 1;
        });
        Staffel("Sued", "Bezirksklasse <Süd>", [&](LigaBauer& b) {
            post = b.Team("Post SV");
            tus = b.Team("TuS", "TuS", 3);
            LigaBauer::Schnell(b.Spiel(2, 1, tus, post, "13.01.2026"), 8, 2);
        });
        // The open league: named, with a change that was never saved.
        LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
        u.liga().Einstellungen.DateiName.set("Offen");
        u.liga().Einstellungen.Saison.set(2025);
        u.liga().team(1).Name.set("Ungespeichert");
        u.a().Gespeichert = false;
    }

    void Staffel(const std::string& name, const std::string& liga,
                 const std::function<void(LigaBauer&)>& bauen) {
        LigaReset(u.liga(), u.a().pfade, u.uhr.heute());
        LigaEinstellungen& e = u.liga().Einstellungen;
        e.DateiName.set(name);
        e.Liga.set(liga);
        e.Saison.set(2025);
        e.Spielsystem = 1;
        e.Nummerierung = 0;
        e.LetzteHinSpiel = 1;
        for (FarbEintrag& f : e.Farben) f.PlatzVon = 0;
        LigaBauer b(u.a());
        bauen(b);
        DateiSchreiben(u.a().pfade.Pfad_Files / (name + ".Lga"), LigaBytes(u.liga()));
    }

    // Both divisions taken: Nord in group 2, Sued in group 5; weeks from Wednesday 07.01.2026
    // to Tuesday 20.01.2026, as the dialog's pickers leave them.
    FrameworkVorgaben Vorgaben() {
        FrameworkVorgaben v;
        v.zeilen = {{"Nord", "Nord & Co", true, 2}, {"Sued", "", true, 5}};
        v.titel = "Bezirk <Mitte>";
        v.wochen = true;
        v.zeitraum = EndeGeaendert(StartGeaendert({DatumWert(2026, 1, 7), DatumWert(2026, 1, 20)}));
        v.zufall = &zufall;
        return v;
    }

    std::filesystem::path Html() { return u.a().pfade.Pfad_HTML; }
    std::string Seite(const std::string& name) { return DateiInhalt(Html() / name); }
};

}  // namespace zemo::test
