/*
 * Both entry points first resolve the league's site folder through OrdnerBereiten, which refuses a
 * league name that is unsafe as a folder name before anything is deleted, then clears the old site
 * if asked and prepares the folder. The category export hands the work to exactly one page writer
 * and returns the page that writer gives. The full generation writes the table, schedule and
 * statistics groups by their HTMLFrame entries and writes the frame pages last.
 * AlleHtmlOptionenSetzen only changes settings in memory.
 */
#include "html/export.h"

#include <algorithm>

#include "html/bericht_seiten.h"
#include "html/frame_seiten.h"
#include "html/kreuz_seiten.h"
#include "html/ordner.h"
#include "html/rangliste_seiten.h"
#include "html/seite.h"
#include "html/sonstige_seiten.h"
#include "html/tabellen_seiten.h"
#include "html/team_seiten.h"

namespace zemo {

namespace fs = std::filesystem;

namespace {

// The first two steps both exports share. Nothing when the league's name could lead out of
// the HTML folder: then not even the deletion may run.
std::optional<fs::path> OrdnerBereiten(Anwendung& a) {
    // SeitenOrdner gives nothing for a name that cannot serve as a folder; this check comes first
    // so no deletion can reach outside the HTML folder.
    const std::optional<fs::path> ordner = SeitenOrdner(a.pfade, a.L());
    if (!ordner) {
        a.benutzer.Fehler("Der Dateiname der Liga \"" + a.L().Einstellungen.DateiName.get() +
                          "\" ist als Ordnername nicht erlaubt. Es wurden keine Seiten "
                          "erstellt !");
        return std::nullopt;
    }
    // The deletion runs only for the value 1, and it runs before preparation, so whatever
    // SeitenOrdnerVorbereiten puts into the folder is not removed again.
    if (a.L().Einstellungen.HTMLLoeschen == 1) AlteSeiteLoeschen(*ordner);
    SeitenOrdnerVorbereiten(*ordner, a.pfade, a.benutzer);
    return ordner;
}

// These are the entries behind the navigation's "Tabelle", "Top4" and "Last4" links, which all
// point to pages of the table group.
bool TabellenGewuenscht(const LigaEinstellungen& e) {
    return e.HTMLFrame[1] || e.HTMLFrame[6] || e.HTMLFrame[7];
}

// The groups of the full generation in their order, each with its entry of HTMLFrame.
void StatistikGruppenSchreiben(Anwendung& a, Zufallsquelle& zufall, const fs::path& ordner) {
    const LigaEinstellungen& e = a.L().Einstellungen;
    // Progress is reported for every step, skipped groups included, so the count always runs 1 to
    // 6 whatever the settings are.
    const auto gruppe = [&](int schritt, bool gewuenscht, const auto& schreiben) {
        a.benutzer.Fortschritt(schritt, 6);
        if (gewuenscht) schreiben();
    };
    // An aborted count question skips only its group; the other groups follow.
    gruppe(1, e.HTMLFrame[3], [&] { TeamGruppeSchreiben(a, zufall, ordner); });
    gruppe(2, e.HTMLFrame[4], [&] { EinzelSeitenSchreiben(a, zufall, ordner); });
    gruppe(3, e.HTMLFrame[5], [&] { DoppelSeitenSchreiben(a, zufall, ordner); });
    gruppe(4, e.HTMLFrame[8], [&] { KreuzSeitenSchreiben(a, zufall, ordner); });
    gruppe(5, e.HTMLFrame[9], [&] { SonstigeSeitenSchreiben(a, zufall, ordner); });
    a.benutzer.Fortschritt(6, 6);
}

}  // namespace

// Spielplan and Team writers only report success, so the page to show is built here. The other
// writers give their page themselves.
std::optional<fs::path> HtmlKategorieExport(Anwendung& a, const HtmlExportVorgaben& vorgaben) {
    const std::optional<fs::path> ordner = OrdnerBereiten(a);
    if (!ordner) return std::nullopt;
    // One buffer serves the table and frame writers; the other groups are called without it.
    Seitenpuffer puffer(a.benutzer);
    switch (vorgaben.kategorie) {
        case HtmlKategorie::Tabelle:
            return TabellenSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
        case HtmlKategorie::Spielplan:
            if (!SpielplanGruppeSchreiben(a, vorgaben.zufall, *ordner)) return std::nullopt;
            return *ordner / "Spielplan.htm";
        case HtmlKategorie::Frame: return FrameSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
        case HtmlKategorie::Einzel: return EinzelSeitenSchreiben(a, vorgaben.zufall, *ordner);
        case HtmlKategorie::Doppel: return DoppelSeitenSchreiben(a, vorgaben.zufall, *ordner);
        case HtmlKategorie::Team:
            if (!TeamGruppeSchreiben(a, vorgaben.zufall, *ordner)) return std::nullopt;
            return *ordner / "Vereine.htm";
        case HtmlKategorie::Sonstige: return SonstigeSeitenSchreiben(a, vorgaben.zufall, *ordner);
        case HtmlKategorie::Kreuz: return KreuzSeitenSchreiben(a, vorgaben.zufall, *ordner);
    }
    // Reached only by a category value outside the listed enumerators.
    return std::nullopt;
}

std::optional<fs::path> HtmlAllesErzeugen(Anwendung& a, const HtmlExportVorgaben& vorgaben) {
    const std::optional<fs::path> ordner = OrdnerBereiten(a);
    if (!ordner) return std::nullopt;
    const LigaEinstellungen& e = a.L().Einstellungen;
    Seitenpuffer puffer(a.benutzer);
    // Results are ignored here, so a group that was aborted or failed does not stop the groups
    // after it.
    if (TabellenGewuenscht(e)) TabellenSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
    if (e.HTMLFrame[2]) SpielplanGruppeSchreiben(a, vorgaben.zufall, *ordner);
    StatistikGruppenSchreiben(a, vorgaben.zufall, *ordner);
    // The frame pages come last; their index path is what the caller shows.
    return FrameSeitenSchreiben(a, puffer, vorgaben.zufall, *ordner);
}

void AlleHtmlOptionenSetzen(LigaEinstellungen& e) {
    // Writes 12 entries of 1 into each of the eight sets, so each array must hold at least 12
    // entries.
    for (u8* satz : {e.HTMLTabelle, e.HTMLSpielplan, e.HTMLEinzel, e.HTMLDoppel, e.HTMLTeam,
                     e.HTMLSonstige, e.HTMLKreuz, e.HTMLFrame})
        std::fill(satz, satz + 12, u8{1});
}

}  // namespace zemo
