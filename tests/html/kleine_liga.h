#pragma once
// A small league for the schedule and report pages: three teams (one with a name that needs
// escaping), a game system of six games with a doubles, both halves with walkovers, a
// postponed match, own match numbers, holidays of every kind and comment files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/liga_reset.h"
#include "core/text.h"
#include "hilfe/testhilfe.h"
#include "html/ordner.h"
#include "html/seite.h"
#include "html/seiten_hilfe.h"
#include "rules/spielsysteme.h"
#include "stats/liga_bauer.h"

namespace zemo::test {

// Doubles first, then singles by position; the last single is never reached by the score.
inline SystemBau Mini() {
    return {"Mini", {{11, 11}, {1, 2}, {2, 1}, {3, 3}, {1, 1}, {2, 2}}, 3, 1, 4, 2};
}

inline void Feiertag(LigaDaten& liga, int k, int typ, double von, const std::string& name,
                     double bis = 0) {
    FeiertagDaten& f = liga.Einstellungen.Feiertage[k];
    f.Typ = static_cast<u8>(typ);
    f.Von.set(von);
    f.Bis.set(bis);
    f.Name.set(name);
}

struct KleineLiga {
    Umgebung u;
    ErsteAdresse zufall;
    LigaBauer bau{u.a()};
    int nord = 0, sued = 0, ab = 0;

    KleineLiga() {
        std::filesystem::create_directories(Ordner());
        LigaDaten& L = u.liga();
        LigaEinstellungen& e = L.Einstellungen;
        e.DateiName.set("Kreisliga");
        e.Staffelleiter.Vorname.set("Hans");
        e.Staffelleiter.Name.set("Meier");
        e.Saison.set(2025);
        e.Spielsystem = 1;
        e.SystemVariabel = 0;
        e.Trennlinie = 1;
        e.SpielNrAnzeigen = 1;
        e.SpielNrPrefix.set("K-");
        e.LetzteHinSpiel = 4;
        for (u8& x : e.HTMLSpielplan) x = 0;
        for (FeiertagDaten& f : e.Feiertage) f.Name.set("");
        SystemEintragen(u.a(), 1, Mini());

        nord = bau.Team("TTC Nord");
        sued = bau.Team("SV Süd", "Sportverein Süd", 2);
        ab = bau.Team("A & B <i>");

        SpielDaten& h1 = bau.Spiel(1, 1, nord, sued, "12.09.2025");
        h1.Uhrzeit.set("19:30");
        h1.Status = 0;
        h1.SpieleHeim = 3;
        h1.SpieleGast = 1;
        SpielDaten& h2 = bau.Spiel(1, 2, ab, nord, "20.09.2025");
        h2.Kampflos = 2;
        SpielDaten& h3 = bau.Spiel(1, 3, sued, ab, "04.10.2025");
        h3.Uhrzeit.set("20:00");
        h3.Verlegt = 1;
        h3.SpielNr.set("A7");
        SpielDaten& h4 = bau.Spiel(1, 4, nord, ab, "15.09.2025");
        h4.Uhrzeit.set("19:00");
        LigaBauer::Schnell(h4, 7, 3);

        SpielDaten& r1 = bau.Spiel(2, 1, sued, nord, "10.01.2026");
        r1.Uhrzeit.set("18:00");
        bau.Spiel(2, 2, nord, ab, "17.01.2026");
        SpielDaten& r3 = bau.Spiel(2, 3, ab, sued, "24.01.2026");
        r3.Uhrzeit.set("19:30");
        LigaBauer::Schnell(r3, 5, 5);
        SpielDaten& r4 = bau.Spiel(2, 4, ab, nord, "31.01.2026");
        r4.Status = 0;
        r4.SpieleHeim = 2;
        r4.SpieleGast = 4;

        Feiertag(L, 0, 0, DatumWert(2025, 9, 1), "Vor Saisonbeginn");
        Feiertag(L, 1, 2, DatumWert(2025, 9, 13), "Kreismeisterschaft");
        Feiertag(L, 2, 0, DatumWert(2025, 9, 14), "");
        Feiertag(L, 3, 1, DatumWert(2025, 9, 25), "Herbstferien", DatumWert(2025, 10, 2));
        Feiertag(L, 4, 0, DatumWert(2025, 10, 3), "Tag der Deutschen Einheit");
        Feiertag(L, 5, 2, DatumWert(2025, 10, 18), "Nach dem letzten Spiel");
        Feiertag(L, 6, 2, DatumWert(2026, 1, 20), "Karneval");
    }

    // A comment file, given as it lies on disk (Windows-1252).
    void Kommentar(int h, int m, const std::string& bytes) {
        const std::filesystem::path datei = BerichtDatei(u.liga(), u.a().pfade, h, m);
        std::filesystem::create_directories(datei.parent_path());
        DateiSchreiben(datei, bytes);
    }

    std::filesystem::path Ordner() { return u.ordner / "Seite"; }
    std::string Seite(const std::string& name) { return DateiInhalt(Ordner() / name); }
};

// The shipped sample league with its real teams, players and results, and the shipped
// catalogue of game systems.
inline void MusterLigaLaden(Umgebung& u) {
    const std::string bytes = DateiInhalt(Quelldatei("Files/Test.Lga"));
    ASSERT_EQ(bytes.size(), sizeof(LigaDaten));
    std::memcpy(static_cast<void*>(&u.liga()), bytes.data(), bytes.size());
    u.a().katalog = *KatalogAusBytes(DateiInhalt(Quelldatei("Files/SplSystem.ssy")));
}

// The lines as they lie on disk: Windows-1252, each ended by CR LF.
inline std::string Datei(const std::vector<std::string>& zeilen) {
    return Utf8ZuCp1252(Seitenbild(zeilen));
}

// The footer of every page of this league: stamp and the first credit address.
inline std::string Fuss() {
    return "<br>\r\n"
           "<div align=\"right\" class=\"kleinBold\">\r\n"
           "Stand vom 15.03.2026 (Hans Meier)<br>\r\n"
           "Statistiken erstellt mit <a href=\"http://" +
           std::string(Werbeadressen[0].adresse) +
           "\" target=_Blank><font color=\"red\">ZEMO</Font></a>\r\n"
           "</div>\r\n"
           "</body>\r\n"
           "</html>\r\n";
}

}  // namespace zemo::test
