#pragma once
// The report catalogue: the categories of the statistics dialog in the order of its buttons and
// the options each offers for the internal view, in the order the internal statistics take
// them (the label at index i is option i). The dialog, the internal statistics and the command
// line all read their reports from here.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "stats/interne_stat.h"

namespace zemo {

struct StatistikKategorie {
    const char* name;                   // the category button's caption
    std::optional<Statistik> art;       // none: the internal view does not produce it
    std::vector<const char*> optionen;  // empty: the statistic has no options (option 0)
};

inline const std::vector<StatistikKategorie>& StatistikKategorien() {
    static const std::vector<StatistikKategorie> kategorien = {
        {"Tabelle",
         Statistik::Tabelle,
         {"Tabelle", "Tabelle (Heimspiele)", "Tabelle (Auswärtsspiele)", "Hinrundentabelle",
          "Hinrundentabelle (Heimspiele)", "Hinrundentabelle (Auswärtsspiele)", "Rückrundentabelle",
          "Rückrundentabelle (Heimspiele)", "Rückrundentabelle (Auswärtsspiele)",
          "Viererwertung der ersten 4", "Viererwertung der letzten 4"}},
        {"Spielplan",
         Statistik::Spielplan,
         {"Spielplan", "Spielplan Hinrunde", "Spielplan Rückrunde", "Spielplan nach Teams sortiert",
          "Spielplan Hinrunde nach Teams sortiert", "Spielplan Rückrunde nach Teams sortiert"}},
        {"Anschriften", Statistik::Anschriften, {}},
        {"Einzel Rangliste",
         Statistik::EinzelRangliste,
         {"Gesamt", "Hinrunde", "Rückrunde", "Nicht nach Paarkreuz getrennt",
          "Nicht nach Paarkreuz getrennt (Hin)", "Nicht nach Paarkreuz getrennt (Rück)",
          "Nach Bilanzpunkten", "Nach Bilanzpunkten (Hin)", "Nach Bilanzpunkten (Rück)"}},
        {"Doppel Rangliste",
         Statistik::DoppelRangliste,
         {"Gesamt", "Hinrunde", "Rückrunde", "Gesamt (Nach DoppelPK getrennt)",
          "Hinrunde (Nach DoppelPK getrennt)", "Rückrunde (Nach DoppelPK getrennt)"}},
        {"Bilanzen",
         Statistik::Bilanzen,
         {"Spielerliste", "Spielerliste mit Spielerbilanzen",
          "Spielerliste mit Spielerbilanzen (Hin)", "Spielerliste mit Spielerbilanzen (Rück)",
          "Spielerliste mit Geburtsdatum", "Aufstellung Hinrunde (nur wenn eingetragen)",
          "Aufstellung Rückrunde (nur wenn eingetragen)"}},
        {"Sonstiges",
         Statistik::Sonstiges,
         {"Liste der Jugendspieler (JFG/JES)", "Liste der Jugendspieler (mit Bilanzen)",
          "Liste der Ersatzspieler", "Liste der Ersatzspieler (mit Bilanzen)",
          "Liste der Spieler mit Sperrvermerk", "Liste der Spieler mit Sperrvermerk (mit Bilanzen)",
          "Geburtstagsliste (Nach Alter sortiert)", "Geburtstagsliste (Jahresübersicht)",
          "Durchschnittsalter"}},
        // The cross table is published by the exports only.
        {"Kastentabelle", std::nullopt, {}},
        // The navigation frame of the HTML site; the internal view has no report of it.
        {"HTML Frame", std::nullopt, {}},
    };
    return kategorien;
}

// The category of a statistic of the internal view.
inline const StatistikKategorie& KategorieDer(Statistik art) {
    for (const StatistikKategorie& k : StatistikKategorien())
        if (k.art == art) return k;
    return StatistikKategorien().front();
}

// One report of the internal view: a category and one of its options.
struct InternerBericht {
    const StatistikKategorie* kategorie;
    int option;
    // The option's label; the category's name for a category without options.
    std::string Name() const {
        return kategorie->optionen.empty() ? kategorie->name
                                           : kategorie->optionen[static_cast<std::size_t>(option)];
    }
};

// Every report of the internal view, category by category in the order of the catalogue.
inline const std::vector<InternerBericht>& InterneBerichte() {
    static const std::vector<InternerBericht> berichte = [] {
        std::vector<InternerBericht> liste;
        for (const StatistikKategorie& k : StatistikKategorien()) {
            if (!k.art) continue;
            const std::size_t n = std::max<std::size_t>(k.optionen.size(), 1);
            for (std::size_t i = 0; i < n; ++i) liste.push_back({&k, static_cast<int>(i)});
        }
        return liste;
    }();
    return berichte;
}

}  // namespace zemo
